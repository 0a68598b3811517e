/*
 * Translates enumeration values to the words kept in the file and back. One table per enumeration
 * holds the pairs, two templates search it from either side, and the public functions only choose
 * the table. A word once written to a file has to keep its spelling, or the rows that hold it can
 * no longer be read.
 */
#include "record/codes.h"

#include <array>
#include <utility>

namespace ravo::record {

namespace {

// The size is part of the type: a pair too many does not compile, but one too few leaves an entry
// with an empty word, which valueOf would then find for an empty text.
template <typename E, std::size_t N>
using Codes = std::array<std::pair<E, std::string_view>, N>;

// The SQL in game_record.cpp spells out 'in-play' and 'unfinished' itself, so those two change in
// both places or not at all.
constexpr Codes<Result, 7> kResults{{
    {Result::InPlay, "in-play"},
    {Result::Unfinished, "unfinished"},
    {Result::Won, "won"},
    {Result::WonByDemo, "won-by-demo"},
    {Result::GivenUpWinnable, "given-up-winnable"},
    {Result::GivenUpLost, "given-up-lost"},
    {Result::GivenUpUnknown, "given-up-unknown"},
}};
constexpr Codes<solver::Verdict, 4> kVerdicts{{
    {solver::Verdict::Won, "won"},
    {solver::Verdict::Lost, "lost"},
    {solver::Verdict::Undecided, "undecided"},
    {solver::Verdict::Stopped, "stopped"},
}};
constexpr Codes<solver::Difficulty, 3> kDifficulties{{
    {solver::Difficulty::Easy, "easy"},
    {solver::Difficulty::Medium, "medium"},
    {solver::Difficulty::Hard, "hard"},
}};
constexpr Codes<Step::Kind, 3> kStepKinds{{
    {Step::Kind::Move, "move"},
    {Step::Kind::Undo, "undo"},
    {Step::Kind::Redo, "redo"},
}};
constexpr Codes<Mover, 3> kMovers{{
    {Mover::Player, "player"},
    {Mover::Demo, "demo"},
    {Mover::AutoFinish, "auto-finish"},
}};

template <typename E, std::size_t N>
std::string_view codeOf(const Codes<E, N>& codes, E value)
{
    for (const auto& [v, code] : codes)
        if (v == value) return code;
    // A value without an entry gives an empty word, not an error.
    return {};
}

template <typename E, std::size_t N>
std::optional<E> valueOf(const Codes<E, N>& codes, std::string_view code)
{
    for (const auto& [v, c] : codes)
        if (c == code) return v;
    // The comparison is exact, so "Won" is as unknown as a word from elsewhere.
    return std::nullopt;
}

}  // namespace

std::string_view resultCode(Result result) { return codeOf(kResults, result); }
std::optional<Result> resultOfCode(std::string_view code) { return valueOf(kResults, code); }
std::string_view verdictCode(solver::Verdict verdict) { return codeOf(kVerdicts, verdict); }
std::optional<solver::Verdict> verdictOfCode(std::string_view code) { return valueOf(kVerdicts, code); }
std::string_view difficultyCode(solver::Difficulty difficulty) { return codeOf(kDifficulties, difficulty); }
std::optional<solver::Difficulty> difficultyOfCode(std::string_view code) { return valueOf(kDifficulties, code); }
std::string_view stepKindCode(Step::Kind kind) { return codeOf(kStepKinds, kind); }
std::optional<Step::Kind> stepKindOfCode(std::string_view code) { return valueOf(kStepKinds, code); }
std::string_view moverCode(Mover mover) { return codeOf(kMovers, mover); }
std::optional<Mover> moverOfCode(std::string_view code) { return valueOf(kMovers, code); }

}  // namespace ravo::record
