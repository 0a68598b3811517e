#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "solver/moves.h"
#include "solver/search.h"

namespace ravo::solver {

// How hard a winnable deal is for a person: along the solver's winning
// line, the share of the legal moves after which the deal can still be
// won. A narrow path (few moves keep the game alive) is hard, whatever the
// machine spent finding it: over seeds 1 to 4 000 this share and the
// positions searched hardly agree (rank correlation 0.07).
enum class Difficulty { Easy, Medium, Hard };

// The band limits cut the winnable deals of seeds 1 to 4 000 (3 087 of
// them) into three of about equal size.
inline constexpr double kEasyFrom = 0.8870;    // a share this high or higher is easy
inline constexpr double kMediumFrom = 0.8375;  // below it, hard

Difficulty bandOf(double aliveShare);

// Each move's successors are searched this far: further searches changed
// the band of no deal in 600, and a new game can afford it.
inline constexpr std::uint64_t kSuccessorNodes = 5'000;

// The share for `line`, played from `start`; each successor searched to
// `successorNodes`, one left undecided counting for neither side. None when
// the searches together would pass `budget` positions, or `stop` is raised.
std::optional<double> aliveShare(const Position& start, const std::vector<Move>& line, std::uint64_t budget,
                                 std::uint64_t successorNodes = kSuccessorNodes,
                                 const std::atomic<bool>* stop = nullptr);

// All a new game wants to know of a deal.
struct DealStudy {
    Verdict verdict = Verdict::Undecided;
    std::optional<double> aliveShare;     // when won and measured within the budget
    std::optional<Difficulty> difficulty;  // the same, as a band
};

// The deal searched within `limits`; when won, its difficulty measured
// within `budget` positions.
DealStudy studyDeal(const Position& start, const Limits& limits, std::uint64_t budget);

inline constexpr std::uint64_t kDifficultyBudget = 50'000'000;

}  // namespace ravo::solver
