/*
 * Composes the sentences that tell a player what lies on the table and what a click, an undo, a
 * redo or a hint did. The functions read their tables as constant input and keep no state, so the
 * result depends on the arguments alone. Cards are worded by cardText, moves by moveWords, and the
 * catalogue's patterns join the pieces in the chosen language. Where a card lies is read back from
 * its Left, Top and stacking order, so the words hold only while cards are placed by the same geo
 * functions.
 */
#include "texts/access_words.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "solver/position.h"
#include "table/places.h"
#include "texts/move_text.h"
#include "texts/text_catalogue.h"

namespace ravo {

namespace {
std::string cardWords(CardId card, Language language) { return cardText(card, GrammarCase::Nominative, language); }

// The highest rank lying on the ace's foundation, 1 when none does.
int builtUpTo(const TableModel& model, CardId ace)
{
    int top = number(Rank::Ace);
    for (int c = 2; c <= kRankCount; ++c) {
        const CardId card{ace.row, c};
        // Cards of one foundation share a single Top, so position cannot rank them; the highest
        // col found counts. With the 2, 3 and 4 of the suit there the result is 4.
        if (model.left(card) == geo::kAceColumnLeft && model.top(card) == geo::stackedTop(ace.row)) top = std::max(top, c);
    }
    return top;
}

// The one move that leads from `earlier` to `later`, if there is one.
std::optional<solver::Move> moveBetween(const TableModel& earlier, const TableModel& later)
{
    const solver::Position from = solver::positionOf(earlier);
    const solver::Position to = solver::positionOf(later);
    std::vector<solver::Successor> moves;
    solver::generateMoves(from, moves);
    // The solver's moves are tried and the positions they lead to compared, so the search goes
    // forward only: for an undo too, `earlier` must be the table before the move was played.
    for (const solver::Successor& s : moves)
        if (s.after == to) return s.move;
    return std::nullopt;
}

int rowOfTop(int top)
{
    // Rows count from 1. A Top that matches no row ends at the last row, so pass a row top, not a
    // stacked one.
    int row = 1;
    while (row < geo::kGridRows && geo::rowTop(row) != top) ++row;
    return row;
}
// The card lying directly on or under `card` at the same Left: the next in
// stacking order among the cards at its own Top, else at the row's other Top.
std::optional<CardId> neighbour(const TableModel& model, CardId card, bool above)
{
    const int left = model.left(card), top = model.top(card);
    std::optional<CardId> best;
    // Nearest means the lowest stacking above and the highest below. With 3, 7 and 9 at one Top,
    // the card at 7 gets 9 above and 3 below.
    auto better = [&](CardId c) {
        if (!best) return true;
        return above ? model.stacking[c] < model.stacking[*best] : model.stacking[c] > model.stacking[*best];
    };
    forEachCard([&](CardId c) {
        if (c == card || model.left(c) != left || model.top(c) != top) return;
        const bool isAbove = model.stacking[c] > model.stacking[card];
        if (isAbove == above && better(c)) best = c;
    });
    if (best) return best;
    const int row = rowOfTop(geo::isRowTop(top) ? top : top - geo::kStackOffset);
    const int other = above ? geo::stackedTop(row) : geo::rowTop(row);
    // Only a card at the row top can have its upper neighbour at the stacked Top, and only a
    // stacked card its lower one at the row top; the other two cases end here.
    if (other == top || (above != geo::isRowTop(top))) return std::nullopt;
    forEachCard([&](CardId c) {
        if (model.left(c) == left && model.top(c) == other && better(c)) best = c;
    });
    return best;
}
}  // namespace

std::string placeWords(const TableModel& model, const FocusTarget& target, Language language)
{
    const Hit& hit = target.hit;
    if (hit.kind != Hit::Kind::Card) return {};
    const CardId card = hit.card;
    const int left = model.left(card), top = model.top(card);
    const TextId side = left < geo::kAceColumnLeft   ? TextId::AccessRowLeft
                        : left > geo::kAceColumnLeft ? TextId::AccessRowRight
                                                     : TextId::AccessRowAces;
    std::string words = filled(side, language, {std::to_string(target.gridRow)});
    // What a foundation holds, its name says.
    if (left == geo::kAceColumnLeft && card.isAce()) return words;
    // Stays empty when neither a card nor a place is found beneath, and the phrase is then left
    // out.
    std::string under;
    if (const std::optional<CardId> below = neighbour(model, card, false)) {
        under = cardWords(*below, language);
    } else {
        for (const Place& place : places())
            if (place.left == left && place.top == top)
                under = place.kind == PlaceKind::CentreCell ? std::string(textOf(TextId::AccessCentreCell, language))
                                                            : std::string(textOf(TextId::AccessAFreeCell, language));
    }
    if (!under.empty()) words.append(", ").append(filled(TextId::AccessLiesOn, language, {under}));
    if (const std::optional<CardId> above = neighbour(model, card, true))
        words.append(", ").append(filled(TextId::AccessLiesUnder, language, {cardWords(*above, language)}));
    return words;
}

std::string targetWords(const TableModel& model, const FocusTarget& target, Language language)
{
    const Hit& hit = target.hit;
    if (hit.kind == Hit::Kind::Place) {
        if (hit.place == kCentreCellPlace) return std::string(textOf(TextId::AccessCentreCell, language));
        const Place& cell = placeNumber(hit.place);
        const TextId side = cell.left < geo::kAceColumnLeft ? TextId::AccessLeftFreeCell : TextId::AccessRightFreeCell;
        return filled(side, language, {std::to_string(rowOfTop(cell.top))});
    }
    const std::string name = cardWords(hit.card, language);
    // This comes before the covered test, so an ace in its column is told by how far it is built,
    // not as covered. With the 5 on top Russian reads "туз червей, собрано до пятёрки", hence the
    // genitive.
    if (hit.card.isAce() && model.left(hit.card) == geo::kAceColumnLeft) {
        const int built = builtUpTo(model, hit.card);
        if (built == number(Rank::Ace)) return name;
        const CardId last{hit.card.row, built};
        return filled(TextId::AccessBuiltUpTo, language,
                      {name, rankName(last.rank(), GrammarCase::Genitive, language)});
    }
    if (target.covered) return filled(TextId::AccessCovered, language, {name});
    return name;
}

std::string outcomeWords(const TableModel& before, const TableModel& after, const Hit& hit, const Outcome& outcome,
                         Language language)
{
    switch (outcome.notice) {
    case Notice::NewGameFirst: return std::string(textOf(TextId::NewGameFirst, language));
    case Notice::WrongStep: return std::string(textOf(TextId::WrongStep, language));
    case Notice::NoSelect: return std::string(textOf(TextId::NoSelect, language));
    case Notice::None: break;
    }
    // Moves are settled before the selection states are compared, so a move that ends the
    // selection is not told as a card put back.
    if (outcome.moved) {
        std::string words = moveWords(solver::Move{before.selected(), hit}, solver::positionOf(before), language);
        if (outcome.won) words.append(". ").append(textOf(TextId::AccessVictory, language));
        return words;
    }
    const bool wasSelected = before.selState == kCardSelected;
    const bool isSelected = after.selState == kCardSelected;
    if (!wasSelected && isSelected) return filled(TextId::AccessSelected, language, {cardWords(after.selected(), language)});
    // The card comes from `before`, as `after` has no selected card any more.
    if (wasSelected && !isSelected) return filled(TextId::AccessDropped, language, {cardWords(before.selected(), language)});
    return {};
}

std::string stepWords(Step step, const TableModel& earlier, const TableModel& later, std::size_t moves, bool won,
                      Language language)
{
    // A jump of several moves, or a single step that no generated move explains, is told by its
    // count: "3 moves", "1 move".
    const std::optional<solver::Move> move = moves == 1 ? moveBetween(earlier, later) : std::nullopt;
    const std::string what = move ? moveWords(*move, solver::positionOf(earlier), language)
                                  : counted(static_cast<long long>(moves), TextId::MovesOne, language);
    std::string words = filled(step == Step::Undo ? TextId::AccessUndone : TextId::AccessRedone, language, {what});
    if (won) words.append(". ").append(textOf(TextId::AccessVictory, language));
    return words;
}

std::string hintWords(const solver::Move& move, const TableModel& table, Language language)
{
    return filled(TextId::AccessHint, language, {moveWords(move, solver::positionOf(table), language)});
}

}  // namespace ravo
