/*
 * Rates a won deal by how forgiving its winning line is. At each position along the line the other
 * moves are solved too, and the share of decided moves that still win is averaged over the line.
 * That average is then mapped to a difficulty band, a higher share being easier. When the searches
 * exceed their budget or are stopped, there is no share and the difficulty stays unknown.
 */
#include "solver/difficulty.h"

#include <atomic>

namespace ravo::solver {

Difficulty bandOf(double aliveShare)
{
    if (aliveShare >= kEasyFrom) return Difficulty::Easy;
    if (aliveShare >= kMediumFrom) return Difficulty::Medium;
    return Difficulty::Hard;
}

std::optional<double> aliveShare(const Position& start, const std::vector<Move>& line, std::uint64_t budget,
                                 std::uint64_t successorNodes, const std::atomic<bool>* stop)
{
    Position p = start;
    std::vector<Successor> next, every;
    std::uint64_t spent = 0;
    double shares = 0;
    int counted = 0;
    for (const Move& m : line) {
        next.clear();
        generateMoves(p, next, CellChoice::OneUpperCell);
        int alive = 0, dead = 0;
        const Position* played = nullptr;
        for (const Successor& n : next) {
            if (n.move == m) {
                // The line itself is won by construction.
                ++alive;
                played = &n.after;
                continue;
            }
            if (stop && stop->load(std::memory_order_relaxed)) return std::nullopt;
            const SolveResult r = solve(n.after, Limits{successorNodes, 0});
            // The budget covers the whole line, not one position, and is checked after each solve,
            // so the last search may overshoot it before the result is given up.
            spent += r.nodes;
            if (spent > budget) return std::nullopt;
            if (r.verdict == Verdict::Won) ++alive;
            else if (r.verdict == Verdict::Lost) ++dead;
        }
        if (!played) {
            // The line may use another of the upper free cells, all alike.
            every.clear();
            generateMoves(p, every, CellChoice::EveryCell);
            for (const Successor& n : every)
                if (n.move == m) played = &n.after;
            if (!played) return std::nullopt;  // not a line of this deal
        }
        // Undecided moves count on neither side: the line's move, one other win, two losses and
        // one undecided give 2 / 4 = 0.5. With nothing decided the position counts as 1.
        if (alive + dead > 0) shares += static_cast<double>(alive) / (alive + dead);
        else shares += 1.0;
        ++counted;
        // Copied before the next round clears the vector that played points into.
        p = *played;
    }
    return counted ? shares / counted : 1.0;
}

DealStudy studyDeal(const Position& start, const Limits& limits, std::uint64_t budget)
{
    DealStudy study;
    const SolveResult r = solve(start, limits);
    study.verdict = r.verdict;
    if (r.verdict != Verdict::Won) return study;
    study.aliveShare = aliveShare(start, r.moves, budget);
    if (study.aliveShare) study.difficulty = bandOf(*study.aliveShare);
    return study;
}

}  // namespace ravo::solver
