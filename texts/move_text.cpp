/*
 * Words a move as a card and a destination, such as "2 of spades" and "onto its ace". The position
 * before the move goes through the solver's move generator, since the move itself names only a
 * card and a target, not how many cards travel. Catalogue patterns then join the two halves in
 * either language.
 */
#include "texts/move_text.h"

#include <vector>

#include "table/places.h"
#include "texts/text_catalogue.h"

namespace ravo {

using solver::Move;
using solver::Position;
using solver::Successor;
using solver::indexOf;
using solver::spotStacked;

namespace {

// Move words name number ranks in digits; Russian puts the card a move
// lands on in the accusative: "на короля".
std::string cardWords(CardId card, Language language, GrammarCase grammarCase)
{
    return cardText(card, grammarCase, language, Numerals::Digits);
}

// How the selected card travels, found among the moves of the position.
enum class Company { Alone, WithStack, WithoutStack };

Company companyOf(const Move& move, const Position& before)
{
    std::vector<Successor> moves;
    generateMoves(before, moves);
    for (const Successor& s : moves) {
        // The same move in the generated list tells how many cards go: more than one is a stack,
        // and a single card from a stacked spot leaves its stack behind. A move that is not in the
        // list reads as the card alone.
        if (!(s.move == move)) continue;
        if (s.movedCards > 1) return Company::WithStack;
        if (spotStacked(before.spot[indexOf(move.first)])) return Company::WithoutStack;
        return Company::Alone;
    }
    return Company::Alone;
}

std::string destinationWords(const Move& move, Language language)
{
    const Hit& t = move.second;
    if (t.kind == Hit::Kind::Card) {
        if (t.card.isAce()) return std::string(textOf(TextId::OntoItsAce, language));
        return filled(TextId::OntoCard, language, {cardWords(t.card, language, GrammarCase::Accusative)});
    }
    if (t.place == kCentreCellPlace) return std::string(textOf(TextId::ToCentreCell, language));
    const Place& cell = placeNumber(t.place);
    const bool left = cell.left < geo::kAceColumnLeft;
    // The row is found by Top, so a free cell must share its Top with a row.
    int row = 1;
    while (geo::rowTop(row) != cell.top) ++row;
    return filled(left ? TextId::ToLeftFreeCell : TextId::ToRightFreeCell, language, {std::to_string(row)});
}
}  // namespace

std::string moveWords(const Move& move, const Position& before, Language language)
{
    std::string card = cardWords(move.first, language, GrammarCase::Nominative);
    switch (companyOf(move, before)) {
    case Company::WithStack: card = filled(TextId::MoveWithStack, language, {card}); break;
    case Company::WithoutStack: card = filled(TextId::MoveWithoutStack, language, {card}); break;
    case Company::Alone: break;
    }
    return filled(TextId::MoveOnto, language, {card, destinationWords(move, language)});
}

}  // namespace ravo
