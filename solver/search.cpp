#include "solver/search.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>

#include "solver/seen_set.h"
#include "table/places.h"

namespace ravo::solver {

namespace {

using Clock = std::chrono::steady_clock;

// A stable insertion sort by priority: the lists are short.
void order(Step* first, Step* last)
{
    for (Step* i = first + 1; i < last; ++i) {
        const int p = i->priority;
        if ((i - 1)->priority <= p) continue;
        const Step moving = *i;
        Step* j = i;
        for (; j > first && (j - 1)->priority > p; --j) *j = *(j - 1);
        *j = moving;
    }
}

// The moves of one position on the search line: a stretch of a shared list.
struct Frame {
    std::size_t first;
    std::size_t end;
    std::size_t next;
};

// Eight cards' spots, mixed so that a sum of them names a position well: the
// sum of a position one step on is then that of the one before with the
// terms of the words the moved cards lie in exchanged.
std::uint64_t wordTerm(const Position& p, int word)
{
    __extension__ using Wide = unsigned __int128;
    std::uint64_t spots;
    std::memcpy(&spots, p.spot.data() + 8 * word, sizeof spots);
    const Wide product = static_cast<Wide>(spots ^ (0xA0761D6478BD642Full * static_cast<std::uint64_t>(word + 1))) *
                         0xE7037ED1A0B428DBull;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

std::uint64_t positionHash(const Position& p)
{
    std::uint64_t h = 0;
    for (int w = 0; w < kCards / 8; ++w) h += wordTerm(p, w);
    return h;
}

std::uint64_t hashAfter(std::uint64_t h, const Position& before, const Position& after, const Step& step)
{
    const std::uint64_t moved = movedCards(step);
    for (int w = std::countr_zero(moved) / 8; w <= (63 - std::countl_zero(moved)) / 8; ++w)
        h += wordTerm(after, w) - wordTerm(before, w);
    return h;
}

// A depth-first line can wander; wherever a later position of the line can be
// reached from an earlier one in one move, the moves between are left out.
// The line's positions are all different: the search enters none twice.
// boards[0] is the board of start, boards[k + 1] that of line[k], but for the
// last position, whose moves are never listed.
std::vector<Move> shortcut(const Position& start, const std::vector<Move>& moves, const std::vector<Position>& line,
                           const std::vector<Board>& boards)
{
    std::vector<std::uint64_t> hashes(line.size());
    std::size_t slotCount = 16;
    while (slotCount < 2 * line.size()) slotCount *= 2;
    const std::size_t mask = slotCount - 1;
    std::vector<std::uint32_t> slots(slotCount, 0);  // 0: empty; else an index into line, plus one
    for (std::size_t j = 0; j < line.size(); ++j) {
        hashes[j] = positionHash(line[j]);
        std::size_t at = hashes[j] & mask;
        while (slots[at] != 0) at = (at + 1) & mask;
        slots[at] = static_cast<std::uint32_t>(j + 1);
    }
    std::vector<Move> shorter;
    std::vector<Step> next;
    Position at = start;
    std::uint64_t atHash = positionHash(start);
    std::size_t k = 0;  // line[k] is the position after moves[k]
    while (k < moves.size()) {
        next.clear();
        generateSteps(at, boards[k], next);
        std::size_t best = k;
        Move bestMove = moves[k];
        for (const Step& step : next) {
            Position after = at;
            apply(after, step);
            const std::uint64_t h = hashAfter(atHash, at, after, step);
            for (std::size_t slot = h & mask; slots[slot] != 0; slot = (slot + 1) & mask) {
                const std::size_t j = slots[slot] - 1;
                if (hashes[j] != h || line[j] != after) continue;
                if (j > best) {
                    best = j;
                    bestMove = moveOf(step);
                }
                break;
            }
        }
        shorter.push_back(bestMove);
        at = line[best];
        atHash = hashes[best];
        k = best + 1;
    }
    return shorter;
}

}  // namespace

namespace {

// What a search works in, kept by each thread from one search to the next
// so that a run of many deals does not ask the allocator for it each time;
// whatever an unusually large search grew is given back after it.
struct Workspace {
    SeenSet seen;
    std::vector<Step> lists;  // the move lists of the whole line, end to end
    std::vector<Frame> line;
    std::vector<Position> at;  // at[k]: the position line[k] lists the moves of
    std::vector<KeyParts> parts;  // parts[k]: what the key of at[k] is made of
    std::vector<Board> boards;  // boards[k]: the board of at[k]

    void clear()
    {
        seen.clear();
        constexpr std::size_t kKeptSteps = 1 << 14;
        constexpr std::size_t kKeptDepth = 1 << 10;
        lists.clear();
        line.clear();
        at.clear();
        parts.clear();
        boards.clear();
        if (lists.capacity() > kKeptSteps) std::vector<Step>().swap(lists);
        if (line.capacity() > kKeptDepth) std::vector<Frame>().swap(line);
        if (at.capacity() > kKeptDepth) std::vector<Position>().swap(at);
        if (parts.capacity() > kKeptDepth) std::vector<KeyParts>().swap(parts);
        if (boards.capacity() > kKeptDepth) std::vector<Board>().swap(boards);
    }
};

// The thread's workspace, cleared when the search leaves it, an exception
// included: a key left behind would pass a new position off as met.
class Borrowed {
public:
    Borrowed() : space_(space()) {}
    ~Borrowed() { space_.clear(); }
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;
    Workspace& operator*() const { return space_; }

private:
    static Workspace& space()
    {
        thread_local Workspace kept;
        return kept;
    }
    Workspace& space_;
};

// Neither the workspace's set nor `known` (when given) holds a position that
// can be won; `known` is only read.
SolveResult search(const Position& start, const Limits& limits, Workspace& w, const SeenSet* known)
{
    const Clock::time_point began = Clock::now();
    SolveResult result;
    SeenSet& seen = w.seen;
    auto finish = [&](Verdict verdict) {
        result.verdict = verdict;
        result.seenBytes = seen.bytes();
        result.peakBytes = seen.bytes() + w.lists.capacity() * sizeof(Step) + w.line.capacity() * sizeof(Frame) +
                           w.at.capacity() * sizeof(Position) + w.parts.capacity() * sizeof(KeyParts) +
                           w.boards.capacity() * sizeof(Board);
        result.positionsSeen = seen.size();
        result.seconds = std::chrono::duration<double>(Clock::now() - began).count();
        return result;
    };
    auto stopped = [&] { return limits.stop && limits.stop->load(std::memory_order_relaxed); };
    if (stopped()) return finish(Verdict::Stopped);
    if (start.won()) return finish(Verdict::Won);

    // A table play cannot make has no key: no claim either way.
    bool irregular = false;
    auto isNew = [&](const StateKey& key) {
        if (key.irregular()) {
            irregular = true;
            return false;
        }
        return !(known && known->contains(key)) && seen.insert(key);
    };
    KeyParts parts = keyParts(start);
    if (!isNew(keyOf(parts))) return finish(irregular ? Verdict::Undecided : Verdict::Lost);
    auto expand = [&](const Position& p, const Board& b) {
        const std::size_t first = w.lists.size();
        generateSteps(p, b, w.lists, CellChoice::OneUpperCell);
        order(w.lists.data() + first, w.lists.data() + w.lists.size());
        w.line.push_back(Frame{first, w.lists.size(), first});
        w.at.push_back(p);
        w.parts.push_back(parts);
        w.boards.push_back(b);
        ++result.nodes;
    };
    expand(start, boardOf(start));

    Position after;
    Board board;
    while (!w.line.empty()) {
        Frame& frame = w.line.back();
        if (frame.next == frame.end) {
            w.lists.resize(frame.first);
            w.line.pop_back();
            w.at.pop_back();
            w.parts.pop_back();
            w.boards.pop_back();
            continue;
        }
        const Step step = w.lists[frame.next++];
        // The search never enters a hopeless position, so only the card just
        // moved can have made one.
        if (step.first == kOnCentreSpot) continue;
        after = w.at.back();
        apply(after, step);
        keyPartsAfter(w.parts.back(), after, movedCards(step), parts);
        if (!isNew(keyOf(parts))) {
            if (irregular) return finish(Verdict::Undecided);
            continue;
        }
        if (step.priority == 0 && after.won()) {
            std::vector<Position> positions;
            for (std::size_t k = 0; k < w.line.size(); ++k) {
                result.moves.push_back(moveOf(w.lists[w.line[k].next - 1]));
                positions.push_back(k + 1 < w.at.size() ? w.at[k + 1] : after);
            }
            result.moves = shortcut(start, result.moves, positions, w.boards);
            return finish(Verdict::Won);
        }
        if (limits.maxNodes != 0 && result.nodes >= limits.maxNodes) break;
        if ((result.nodes & 255) == 0) {
            if (stopped()) return finish(Verdict::Stopped);
            if (limits.maxSeconds > 0 &&
                std::chrono::duration<double>(Clock::now() - began).count() > limits.maxSeconds)
                break;
        }
        boardAfter(w.boards.back(), w.at.back(), after, step, board);
        expand(after, board);
    }
    return finish(w.line.empty() ? Verdict::Lost : Verdict::Undecided);
}

}  // namespace

SolveResult solve(const Position& start, const Limits& limits)
{
    const Borrowed w;
    return search(start, limits, *w, nullptr);
}

SolveResult solve(const Position& start, const Limits& limits, SeenSet& provedLost)
{
    // Read where it is and extended only by a search that proves its start
    // lost, never copied: the set can hold millions of positions.
    const Borrowed w;
    SolveResult result = search(start, limits, *w, &provedLost);
    result.positionsSeen += provedLost.size();
    if (result.verdict == Verdict::Lost) provedLost.insertAll((*w).seen);
    return result;
}

}  // namespace ravo::solver
