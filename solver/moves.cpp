#include "solver/moves.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "table/places.h"

namespace ravo::solver {

namespace {

int rankOf(int index) { return cardOf(index).col; }

bool held(const Board& b, Spot s) { return b.front[s] != kNoCard; }

}  // namespace

// Written without branches where the search can: whether a card lies at a
// stacked spot, or widens its Top, follows no pattern a processor can guess.
Board boardOf(const Position& p)
{
    Board b;
    b.front.fill(kNoCard);
    b.columns.fill(0);
    std::uint64_t stacked = 0;
    for (int i = 0; i < kCards; ++i) {
        const Spot s = p.spot[i];
        if (s == kOffTable) continue;
        b.columns[spotTopIndex(s)] |= static_cast<std::uint16_t>(1u << spotColumn(s));
        // A row top holds one card; the write is harmless for a stacked spot,
        // which the loop below settles.
        b.front[s] = static_cast<CardIndex>(i);
        stacked |= std::uint64_t{spotStacked(s)} << i;
    }
    // The stacking order puts in front the card farthest in rank from the
    // card underneath (the ace, for a foundation).
    std::array<std::int8_t, kSpotCount> bestDistance;
    for (std::uint64_t rest = stacked; rest != 0; rest &= rest - 1) {
        const Spot s = p.spot[std::countr_zero(rest)];
        bestDistance[s] = -1;
    }
    for (std::uint64_t rest = stacked; rest != 0; rest &= rest - 1) {
        const int i = std::countr_zero(rest);
        const Spot s = p.spot[i];
        int baseRank = number(Rank::Ace);
        if (!isFoundationSpot(s)) {
            const CardIndex base = b.front[rowTopSpot(s)];
            baseRank = base == kNoCard ? 0 : rankOf(base);
        }
        const int distance = std::abs(rankOf(i) - baseRank);
        if (distance > bestDistance[s]) {
            bestDistance[s] = static_cast<std::int8_t>(distance);
            b.front[s] = static_cast<CardIndex>(i);
        }
    }
    for (int i = 0; i < kCards; ++i) {
        const Spot s = p.spot[i];
        b.fronts |= std::uint64_t{s != kOffTable && b.front[s] == i} << i;
    }
    b.stacked = stacked;
    return b;
}

namespace {

// Bit i: card i lies at s. Eight cards a word, their spots compared at once.
std::uint64_t cardsAt(const Position& p, Spot s)
{
    static_assert(kCards % 8 == 0);
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    const std::uint64_t wanted = s * 0x0101010101010101ull;
    std::uint64_t cards = 0;
    for (int w = 0; w < kCards / 8; ++w) {
        std::uint64_t x;
        std::memcpy(&x, p.spot.data() + 8 * w, sizeof x);
        x ^= wanted;
        const std::uint64_t zero = ~(((x & kLow7) + kLow7) | x | kLow7);  // 0x80 in each byte that matched
        cards |= (((zero >> 7) * 0x0102040810204080ull) >> 56) << (8 * w);
    }
    return cards;
}

// The front card among `cards`, all at s, settled as boardOf does (the
// last of a row top, the first farthest from the base of a stack); the row
// top's own front must be settled already.
CardIndex frontOf(const Board& b, Spot s, std::uint64_t cards)
{
    if (cards == 0) return kNoCard;
    if (!spotStacked(s)) return static_cast<CardIndex>(63 - std::countl_zero(cards));
    int baseRank = number(Rank::Ace);
    if (!isFoundationSpot(s)) {
        const CardIndex base = b.front[rowTopSpot(s)];
        baseRank = base == kNoCard ? 0 : rankOf(base);
    }
    int best = -1;
    CardIndex front = kNoCard;
    for (; cards != 0; cards &= cards - 1) {
        const int i = std::countr_zero(cards);
        const int distance = std::abs(rankOf(i) - baseRank);
        if (distance > best) {
            best = distance;
            front = static_cast<CardIndex>(i);
        }
    }
    return front;
}

// The columns judged against the left half by the outer-end test: the ace
// column and those left of it.
constexpr int kSplitColumn = [] {
    int column = 0;
    while (column < geo::kGridColumns && spotReads(spotAt(1, column, false), kLeftOfOuterEndSplit)) ++column;
    return column;
}();
static_assert([] {
    for (int s = 0; s < kSpotCount; ++s)
        if (spotReads(static_cast<Spot>(s), kLeftOfOuterEndSplit) != (spotColumn(static_cast<Spot>(s)) < kSplitColumn))
            return false;
    return true;
}());

// The cards a selected card may be put on, as far as the destination decides
// alone, worked out once a position rather than asked for each card: the
// front card of each stack at the upper stacked tops; elsewhere at each Top,
// the outermost card of each side of the split, when nothing is stacked on
// it. A card from above the bottom row may not go to its row tops.
struct Targets {
    std::uint64_t any = 0;
    std::uint64_t fromAbove = 0;
};

// The card a click reaches at a spot, as a bit; none where no card lies.
std::uint64_t frontBit(const Board& b, Spot s)
{
    const CardIndex f = b.front[s];
    return (std::uint64_t{1} << (f & 63)) & (std::uint64_t{0} - (f != kNoCard));
}

Targets targetCards(const Board& b)
{
    Targets out;
    std::uint64_t lowerStacks = 0;  // the front cards of the stacked spots that the outer-end test applies to
    for (int t = 0; t < kTopCount; ++t) {
        const unsigned tops = b.columns[t];
        if (tops == 0) continue;
        const int row = t / 2 + 1;
        const bool stacked = t % 2 != 0;
        const Spot any = spotAt(row, 0, stacked);  // the readings used here are those of the Top
        if (spotReads(any, kUpperStackedTop)) continue;
        std::uint64_t cards = 0;
        auto take = [&](int column) {
            const Spot s = spotAt(row, column, stacked);
            if (stacked || !held(b, stackedSpot(s))) cards |= std::uint64_t{1} << b.front[s];
        };
        if (stacked)
            for (unsigned columns = tops; columns != 0; columns &= columns - 1)
                lowerStacks |= std::uint64_t{1} << b.front[spotAt(row, std::countr_zero(columns), true)];
        const unsigned left = tops & ((1u << kSplitColumn) - 1);
        const unsigned right = tops >> kSplitColumn;
        if (left != 0) take(std::countr_zero(left));
        if (right != 0) take(kSplitColumn + std::bit_width(right) - 1);
        out.any |= cards;
        if (!spotReads(any, kBottomRowTop)) out.fromAbove |= cards;
    }
    const std::uint64_t upperStacks = b.fronts & b.stacked & ~lowerStacks;
    out.any |= upperStacks;
    out.fromAbove |= upperStacks;
    return out;
}

// Ranks that go with the selected card: itself alone, or from it to the base
// card of its stack when it lies at a stacked top.
struct Run {
    int from;
    int to;
    int step;
};

Run runOf(const Board& b, const Position& p, int i)
{
    const CardId card = cardOf(i);
    const Spot s = p.spot[i];
    if (!spotStacked(s)) return {card.col, card.col, 1};
    const CardIndex base = b.front[rowTopSpot(s)];
    if (base == kNoCard || cardOf(base).row != card.row) return {card.col, card.col, 1};
    const int baseRank = rankOf(base);
    return {card.col, baseRank, card.col < baseRank ? 1 : -1};
}

struct Cell {
    int number;
    PlaceKind kind;
    Spot spot;
};

const std::array<Cell, kPlaceCount>& cells()
{
    static const std::array<Cell, kPlaceCount> all = [] {
        std::array<Cell, kPlaceCount> out{};
        for (std::size_t k = 0; k < out.size(); ++k) {
            const Place& place = places()[k];
            out[k] = {place.number, place.kind, spotOfPosition(place.left, place.top)};
        }
        return out;
    }();
    return all;
}

// Moves tried first: building the foundations, then onto cards, then into
// the free cells; the centre cell last, since a card there can be shut in.
constexpr std::uint8_t kHomePriority = 0;
std::uint8_t cardPriority(Spot onto) { return isFoundationSpot(onto) ? 0 : 1; }
std::uint8_t placePriority(int place) { return place == kCentreCellPlace ? 3 : 2; }

// The cards a click selects, in card order: the front card of every stack
// off the ace column; of the row tops, the outermost card of each half-line
// with nothing stacked on it, and the centre-cell card while a side of the
// bottom row is empty. The same as asking each front card, with no guess
// to get wrong for each card that cannot be selected.
std::uint64_t selectableCards(const Board& b)
{
    std::uint64_t aceColumnStacks = 0;
    for (int row = 1; row <= geo::kGridRows; ++row) aceColumnStacks |= frontBit(b, spotAt(row, kAceGridColumn, true));
    std::uint64_t cards = b.fronts & b.stacked & ~aceColumnStacks;
    auto take = [&](int row, int column) {
        const Spot s = spotAt(row, column, false);
        if (!held(b, stackedSpot(s))) cards |= std::uint64_t{1} << b.front[s];
    };
    for (int row = 1; row <= geo::kGridRows; ++row) {
        const int t = (row - 1) * 2;
        const unsigned tops = b.columns[t];
        const unsigned left = tops & ((1u << kAceGridColumn) - 1);
        const unsigned right = tops >> (kAceGridColumn + 1);
        if (left != 0) take(row, std::countr_zero(left));
        if (right != 0) take(row, kAceGridColumn + std::bit_width(right));
        if (spotAt(row, kAceGridColumn, false) == kCentreSpot && ((tops >> kAceGridColumn) & 1) != 0 &&
            !(left != 0 && right != 0))
            take(row, kAceGridColumn);
    }
    return cards;
}

// A free place a card can be sent to, its step's fields worked out once.
struct OpenCell {
    Spot spot;
    Spot rest;
    std::uint8_t target;
    std::uint8_t priority;
    bool alone;       // the centre cell: the card goes without its stack
    bool bottomOnly;  // a bottom-row free cell: for cards from the bottom row
};

void listMoves(const Position& p, const Board& b, std::vector<Step>& out, CellChoice choice)
{
    // The place images a click reaches: those no card covers.
    std::array<OpenCell, kPlaceCount> open;
    std::size_t openCount = 0;
    bool upperCellTaken = false;
    for (const Cell& cell : cells()) {
        if (held(b, cell.spot)) continue;
        if (cell.kind == PlaceKind::FreeCell) {
            if (upperCellTaken && choice == CellChoice::OneUpperCell) continue;
            upperCellTaken = true;
        }
        const bool alone = cell.kind == PlaceKind::CentreCell;
        open[openCount++] = OpenCell{cell.spot,
                                     alone ? cell.spot : stackedSpot(cell.spot),
                                     static_cast<std::uint8_t>(Step::kPlaceTarget + cell.number),
                                     placePriority(cell.number),
                                     alone,
                                     cell.kind == PlaceKind::BottomFreeCell};
    }
    const Targets targets = targetCards(b);
    for (std::uint64_t candidates = selectableCards(b); candidates != 0; candidates &= candidates - 1) {
        const int i = std::countr_zero(candidates);
        const CardId card = cardOf(i);
        const Spot from = p.spot[i];
        const auto runTo = static_cast<std::uint8_t>(runOf(b, p, i).to);
        const auto index = static_cast<CardIndex>(i);
        const std::uint64_t onto = spotReads(from, kAboveBottomRow) ? targets.fromAbove : targets.any;

        // The dealt cards of a suit have neighbouring indices in rank order.
        if (card.col > number(Rank::Two)) {
            const int target = i - 1;
            if ((onto >> target) & 1) {
                const Spot to = stackedSpot(p.spot[target]);
                out.push_back(Step{index, runTo, to, to, static_cast<std::uint8_t>(target), cardPriority(to)});
            }
        }
        if (card.col < number(Rank::King)) {
            const int target = i + 1;
            if ((onto >> target) & 1) {
                const Spot to = stackedSpot(p.spot[target]);
                out.push_back(Step{index, runTo, to, to, static_cast<std::uint8_t>(target), cardPriority(to)});
            }
        }
        if (card.rank() == Rank::Two) {
            const Spot home = foundationSpot(card.row);
            out.push_back(Step{index, runTo, home, home, static_cast<std::uint8_t>(Step::kAceTarget + card.row),
                               kHomePriority});
        }
        const bool fromBottomRow = spotReads(from, kFromBottomRow);
        for (std::size_t k = 0; k < openCount; ++k) {
            const OpenCell& cell = open[k];
            if (cell.bottomOnly && !fromBottomRow) continue;
            out.push_back(Step{index, cell.alone ? static_cast<std::uint8_t>(card.col) : runTo, cell.spot, cell.rest,
                               cell.target, cell.priority});
        }
    }
}

}  // namespace

bool isHopeless(const Position& p)
{
    for (Spot s : p.spot)
        if (s == kOnCentreSpot) return true;
    return false;
}

Move moveOf(const Step& step)
{
    Hit target;
    if (step.target >= Step::kPlaceTarget) target = Hit::onPlace(step.target - Step::kPlaceTarget);
    else if (step.target >= Step::kAceTarget) target = Hit::onCard(CardId::of(step.target - Step::kAceTarget, Rank::Ace));
    else target = Hit::onCard(cardOf(step.target));
    return Move{cardOf(step.card), target};
}

std::uint8_t targetOf(const Hit& second)
{
    if (second.kind == Hit::Kind::Place) return static_cast<std::uint8_t>(Step::kPlaceTarget + second.place);
    if (second.card.isAce()) return static_cast<std::uint8_t>(Step::kAceTarget + second.card.row);
    return indexOf(second.card);
}

std::uint64_t movedCards(const Step& step)
{
    // The dealt cards of a suit have neighbouring indices in rank order.
    const int last = step.card + step.runTo - cardOf(step.card).col;
    const int low = std::min<int>(step.card, last);
    const int count = std::abs(last - step.card) + 1;
    return ((std::uint64_t{1} << count) - 1) << low;
}

void apply(Position& p, const Step& step)
{
    // The dealt cards of a suit have neighbouring indices in rank order.
    const int from = cardOf(step.card).col;
    const int direction = step.runTo >= from ? 1 : -1;
    p.spot[step.card] = step.first;
    for (int k = 1; k <= (step.runTo - from) * direction; ++k) p.spot[step.card + k * direction] = step.rest;
}


void boardAfter(const Board& was, const Position& before, const Position& after, const Step& step, Board& out)
{
    out = was;
    // Every spot a moved card left or reached. The stack on a row top needs
    // no look when only the row top is among them: a base leaves with its
    // stack or from under none, and a free cell that takes a card has no
    // stack.
    std::array<Spot, 2 * 12> touched;
    int count = 0;
    auto touch = [&](Spot s) {
        if (s == kOffTable) return;
        for (int k = 0; k < count; ++k)
            if (touched[k] == s) return;
        touched[count++] = s;
    };
    const int from = cardOf(step.card).col;
    const int direction = step.runTo >= from ? 1 : -1;
    for (int k = 0; k <= (step.runTo - from) * direction; ++k) {
        const int i = step.card + k * direction;
        touch(before.spot[i]);
        touch(after.spot[i]);
        const std::uint64_t bit = std::uint64_t{1} << i;
        out.stacked = spotStacked(after.spot[i]) ? out.stacked | bit : out.stacked & ~bit;
    }
    for (int k = 0; k < count; ++k) {
        const CardIndex f = was.front[touched[k]];
        if (f != kNoCard) out.fronts &= ~(std::uint64_t{1} << f);
    }
    // Row tops first: the front card of a stack depends on its base.
    for (bool stacked : {false, true}) {
        for (int k = 0; k < count; ++k) {
            const Spot s = touched[k];
            if (spotStacked(s) != stacked) continue;
            const CardIndex f = frontOf(out, s, cardsAt(after, s));
            out.front[s] = f;
            const auto bit = static_cast<std::uint16_t>(1u << spotColumn(s));
            std::uint16_t& column = out.columns[spotTopIndex(s)];
            column = static_cast<std::uint16_t>(f == kNoCard ? column & ~bit : column | bit);
            if (f != kNoCard) out.fronts |= std::uint64_t{1} << f;
        }
    }
}

void generateSteps(const Position& p, std::vector<Step>& out, CellChoice choice)
{
    listMoves(p, boardOf(p), out, choice);
}

void generateSteps(const Position& p, const Board& b, std::vector<Step>& out, CellChoice choice)
{
    listMoves(p, b, out, choice);
}

void generateMoves(const Position& p, std::vector<Successor>& out, CellChoice choice)
{
    out.clear();
    thread_local std::vector<Step> steps;
    steps.clear();
    listMoves(p, boardOf(p), steps, choice);
    for (const Step& step : steps) {
        Successor next{moveOf(step), p, std::abs(step.runTo - cardOf(step.card).col) + 1};
        apply(next.after, step);
        out.push_back(next);
    }
}

}  // namespace ravo::solver
