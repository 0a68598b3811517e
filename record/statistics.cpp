/*
 * Turns a list of games into totals, streaks and a list of recent results. One pass counts every
 * game overall and again under its difficulty when that is known, and collects pointers to the
 * finished ones. Those are then sorted by ending time, since streaks and recent results depend on
 * that order.
 */
#include "record/statistics.h"

#include <algorithm>

namespace ravo::record {

namespace {

bool finished(Result r) { return r != Result::InPlay && r != Result::Unfinished; }

void count(Figures& f, const GameSummary& g)
{
    ++f.played;
    const bool won = g.result == Result::Won;
    if (won) {
        ++f.won;
        // The game's own count stands in while no minimum exists: a first win in 90 moves stores
        // 90, and a later one in 70 lowers it to 70.
        f.fewestMoves = std::min(f.fewestMoves.value_or(g.moves), g.moves);
        if (g.ended) f.shortestWin = std::min(f.shortestWin.value_or(*g.ended - g.started), *g.ended - g.started);
    }
    if (finished(g.result) && g.deal.verdict == solver::Verdict::Won) {
        ++f.playedWinnable;
        if (won) ++f.wonWinnable;
    }
}

}  // namespace

Statistics statisticsOf(const std::vector<GameSummary>& games, int lastResultsShown)
{
    Statistics s;
    std::vector<const GameSummary*> ended;
    for (const GameSummary& g : games) {
        count(s.all, g);
        if (g.deal.difficulty) count(s.byDifficulty[static_cast<std::size_t>(*g.deal.difficulty)], g);
        if (finished(g.result)) ended.push_back(&g);
    }
    std::stable_sort(ended.begin(), ended.end(), [](const GameSummary* a, const GameSummary* b) {
        const UtcSeconds ea = a->ended.value_or(a->started);
        const UtcSeconds eb = b->ended.value_or(b->started);
        return ea != eb ? ea < eb : a->id < b->id;
    });
    for (const GameSummary* g : ended) {
        s.currentStreak = g->result == Result::Won ? s.currentStreak + 1 : 0;
        s.bestStreak = std::max(s.bestStreak, s.currentStreak);
    }
    // A negative request becomes 0 before the unsigned cast, and the cap keeps the subtraction
    // below from wrapping: 3 finished games with 50 asked for start at index 0.
    const std::size_t shown = std::min(ended.size(), static_cast<std::size_t>(std::max(lastResultsShown, 0)));
    for (std::size_t k = ended.size() - shown; k < ended.size(); ++k) s.lastResults.push_back(ended[k]->result);
    return s;
}

}  // namespace ravo::record
