/*
 * Puts a solver move into English or Russian words: the card, whether its stack travels along, and
 * the destination. moveWords joins these parts and needs the position from before the move,
 * because the company is read from the moves possible there. russianCount stands apart and picks
 * the noun form that agrees with a number.
 */
#include "solver/move_text.h"

#include <array>
#include <vector>

#include "table/places.h"

namespace ravo::solver {

namespace {
// Both tables are in the order of the card rows, 1 to 4, and are indexed by row - 1.
constexpr std::array<const char*, 4> kSuitsEnglish{"hearts", "spades", "diamonds", "clubs"};
constexpr std::array<const char*, 4> kSuitsRussian{"червей", "пик", "бубен", "треф"};

// Russian names the card a move lands on in the accusative: "на короля".
enum class Role { Moving, Destination };

std::string rankWords(int col, TextLanguage language, Role role)
{
    const bool ru = language == TextLanguage::Russian;
    const bool onto = role == Role::Destination;
    switch (static_cast<Rank>(col)) {
    case Rank::Ace: return ru ? (onto ? "туза" : "туз") : "ace";
    case Rank::Jack: return ru ? (onto ? "валета" : "валет") : "jack";
    case Rank::Queen: return ru ? (onto ? "даму" : "дама") : "queen";
    case Rank::King: return ru ? (onto ? "короля" : "король") : "king";
    default: return std::to_string(col);
    }
}

std::string cardWords(CardId card, TextLanguage language, Role role)
{
    const std::size_t suit = static_cast<std::size_t>(card.row - 1);
    if (language == TextLanguage::Russian) return rankWords(card.col, language, role) + " " + kSuitsRussian[suit];
    return rankWords(card.col, language, role) + " of " + kSuitsEnglish[suit];
}

// How the selected card travels, found among the moves of the position.
enum class Company { Alone, WithStack, WithoutStack };

// The move alone does not tell how many cards travel, so the position's moves are generated again
// and the matching one is asked. A move not found among them is worded as a lone card.
Company companyOf(const Move& move, const Position& before)
{
    std::vector<Successor> moves;
    generateMoves(before, moves);
    for (const Successor& s : moves) {
        if (!(s.move == move)) continue;
        // This test comes first: a card that takes its stack along lies at a stacked spot too. A 9
        // stacked on a 7 of its suit moves 3 cards, but goes to the centre cell as 1, "without its
        // stack".
        if (s.movedCards > 1) return Company::WithStack;
        if (spotStacked(before.spot[indexOf(move.first)])) return Company::WithoutStack;
        return Company::Alone;
    }
    return Company::Alone;
}

std::string destinationWords(const Move& move, TextLanguage language)
{
    const bool ru = language == TextLanguage::Russian;
    const Hit& t = move.second;
    if (t.kind == Hit::Kind::Card) {
        // The ace needs no name, as a card goes only to the foundation of its own suit.
        if (t.card.isAce()) return ru ? "на своего туза" : "onto its ace";
        return (ru ? "на " : "onto ") + cardWords(t.card, language, Role::Destination);
    }
    if (t.place == kCentreCellPlace) return ru ? "в центральную ячейку" : "to the centre cell";
    const Place& cell = placeNumber(t.place);
    const bool left = cell.left < geo::kAceColumnLeft;
    // Rows count from 1, and the search ends only on an exact match, so the cell's top must equal
    // the top of some row.
    int row = 1;
    while (geo::rowTop(row) != cell.top) ++row;
    if (ru) return std::string(left ? "в левую" : "в правую") + " свободную ячейку ряда " + std::to_string(row);
    return std::string("to the free cell ") + (left ? "left" : "right") + " of row " + std::to_string(row);
}
}  // namespace

std::string moveWords(const Move& move, const Position& before, TextLanguage language)
{
    const bool ru = language == TextLanguage::Russian;
    std::string text = cardWords(move.first, language, Role::Moving);
    switch (companyOf(move, before)) {
    case Company::WithStack: text += ru ? " со своей стопкой" : " with its stack"; break;
    case Company::WithoutStack: text += ru ? " без своей стопки" : " without its stack"; break;
    case Company::Alone: break;
    }
    return text + " " + destinationWords(move, language);
}

// The last two digits decide first: 11 to 14 take `many` whatever their last digit. So 21 takes
// `one`, 3 and 22 take `few`, and 0, 5, 11 and 112 take `many`.
std::string russianCount(long long n, const char* one, const char* few, const char* many)
{
    const long long tens = n % 100;
    const long long units = n % 10;
    const char* word = many;
    if (tens < 11 || tens > 14) {
        if (units == 1)
            word = one;
        else if (units >= 2 && units <= 4)
            word = few;
    }
    return std::to_string(n) + " " + word;
}

}  // namespace ravo::solver
