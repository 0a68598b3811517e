#include "solver/search.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <unordered_map>

#include "solver/seen_set.h"
#include "table/places.h"

namespace ravo::solver {

namespace {

using Clock = std::chrono::steady_clock;

// Moves tried first: building the foundations, then onto cards, then into
// the free cells; the centre cell last, since a card there can be shut in.
int priority(const Successor& s)
{
    const Hit& t = s.move.second;
    if (t.kind == Hit::Kind::Card)
        return t.card.isAce() || isFoundationSpot(s.after.spot[indexOf(s.move.first)]) ? 0 : 1;
    return t.place == kCentreCellPlace ? 3 : 2;
}

// A stable insertion sort: the lists are short.
void order(Successor* first, Successor* last)
{
    for (Successor* i = first + 1; i < last; ++i) {
        const int p = priority(*i);
        if (priority(*(i - 1)) <= p) continue;
        Successor moving = *i;
        Successor* j = i;
        for (; j > first && priority(*(j - 1)) > p; --j) *j = *(j - 1);
        *j = moving;
    }
}

// The moves of one position on the search line: a stretch of a shared list.
struct Frame {
    std::size_t first;
    std::size_t end;
    std::size_t next;
};

std::uint64_t positionHash(const Position& p)
{
    StateKey raw;
    std::memcpy(raw.words.data(), p.spot.data(), sizeof p.spot);
    return StateKeyHash{}(raw);
}

// A depth-first line can wander; wherever a later position of the line can be
// reached from an earlier one in one move, the moves between are left out.
std::vector<Move> shortcut(const Position& start, const std::vector<Move>& moves, const std::vector<Position>& line)
{
    std::unordered_multimap<std::uint64_t, std::size_t> where;
    for (std::size_t j = 0; j < line.size(); ++j) where.emplace(positionHash(line[j]), j);
    std::vector<Move> shorter;
    std::vector<Successor> next;
    Position at = start;
    std::size_t k = 0;  // line[k] is the position after moves[k]
    while (k < moves.size()) {
        generateMoves(at, next);
        std::size_t best = k;
        Move bestMove = moves[k];
        for (const Successor& s : next) {
            const auto [from, to] = where.equal_range(positionHash(s.after));
            for (auto it = from; it != to; ++it) {
                if (it->second > best && line[it->second] == s.after) {
                    best = it->second;
                    bestMove = s.move;
                }
            }
        }
        shorter.push_back(bestMove);
        at = line[best];
        k = best + 1;
    }
    return shorter;
}

}  // namespace

namespace {

// Neither `seen` nor `known` (when given) holds a position that can be won;
// `known` is only read.
SolveResult search(const Position& start, const Limits& limits, SeenSet& seen, const SeenSet* known)
{
    const Clock::time_point began = Clock::now();
    SolveResult result;
    std::vector<Successor> lists;
    std::vector<Frame> line;
    auto finish = [&](Verdict verdict) {
        result.verdict = verdict;
        result.peakBytes = seen.bytes() + lists.capacity() * sizeof(Successor) + line.capacity() * sizeof(Frame);
        result.seconds = std::chrono::duration<double>(Clock::now() - began).count();
        return result;
    };
    auto stopped = [&] { return limits.stop && limits.stop->load(std::memory_order_relaxed); };
    if (stopped()) return finish(Verdict::Stopped);
    if (start.won()) return finish(Verdict::Won);

    auto isNew = [&](const StateKey& key) { return !(known && known->contains(key)) && seen.insert(key); };
    if (!isNew(stateKey(start))) return finish(Verdict::Lost);
    // The move lists of the whole line lie end to end in one list.
    std::vector<Successor> scratch;
    auto expand = [&](const Position& p) {
        generateMoves(p, scratch, CellChoice::OneUpperCell);
        const std::size_t first = lists.size();
        lists.insert(lists.end(), scratch.begin(), scratch.end());
        order(lists.data() + first, lists.data() + lists.size());
        line.push_back(Frame{first, lists.size(), first});
        ++result.nodes;
    };
    expand(start);

    while (!line.empty()) {
        Frame& frame = line.back();
        if (frame.next == frame.end) {
            lists.resize(frame.first);
            line.pop_back();
            continue;
        }
        const Successor step = lists[frame.next++];
        // The search never enters a hopeless position, so only the card just
        // moved can have made one.
        if (step.after.spot[indexOf(step.move.first)] == kOnCentreSpot) continue;
        if (!isNew(stateKey(step.after))) continue;
        if (priority(step) == 0 && step.after.won()) {
            std::vector<Position> positions;
            for (const Frame& f : line) {
                const Successor& taken = lists[f.next - 1];
                result.moves.push_back(taken.move);
                positions.push_back(taken.after);
            }
            result.moves = shortcut(start, result.moves, positions);
            result.positionsSeen = seen.size();
            return finish(Verdict::Won);
        }
        if (limits.maxNodes != 0 && result.nodes >= limits.maxNodes) break;
        if ((result.nodes & 255) == 0) {
            if (stopped()) {
                result.positionsSeen = seen.size();
                return finish(Verdict::Stopped);
            }
            if (limits.maxSeconds > 0 &&
                std::chrono::duration<double>(Clock::now() - began).count() > limits.maxSeconds)
                break;
        }
        expand(step.after);
    }
    result.positionsSeen = seen.size();
    return finish(line.empty() ? Verdict::Lost : Verdict::Undecided);
}

}  // namespace

SolveResult solve(const Position& start, const Limits& limits)
{
    SeenSet seen;
    return search(start, limits, seen, nullptr);
}

SolveResult solve(const Position& start, const Limits& limits, SeenSet& provedLost)
{
    // Read where it is and extended only by a search that proves its start
    // lost, never copied: the set can hold millions of positions.
    SeenSet seen;
    SolveResult result = search(start, limits, seen, &provedLost);
    result.positionsSeen += provedLost.size();
    if (result.verdict == Verdict::Lost) provedLost.insertAll(seen);
    return result;
}

}  // namespace ravo::solver
