/*
 * Checks the words, in English and in Russian, that describe a solver move to the player. Each
 * case places a few cards on a table, and the test turns that table into a position and asks for
 * the words of one move from it. The position matters because the move itself holds just a card
 * and a target, while the words also tell whether a stack goes along or stays behind.
 */
#include <gtest/gtest.h>

#include "case_name.h"
#include "table_fixture.h"
#include "texts/move_text.h"

namespace ravo::solver {
namespace {

using ravo::testing::Placed;
using ravo::testing::tableWith;
using ravo::testing::PrintTo;

struct WordsCase {
    const char* name;
    // Listed from back to front where cards overlap, since the test raises them in this order.
    std::vector<Placed> table;
    Move move;
    std::string english;
    std::string russian;
};

class MoveWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(MoveWords, ReadForThePlayer)
{
    const WordsCase& c = GetParam();
    // Cards that a case does not list keep the places given here, such as the ace of spades that
    // the 2 is moved onto.
    TableModel m = tableWith({});
    for (const Placed& p : c.table) {
        m.cardLeft[p.card] = static_cast<Twips>(p.left);
        m.cardTop[p.card] = static_cast<Twips>(p.top);
        // Cards of a stack can share the same left and top, so the order in front decides which
        // one is the front card. In StackOntoItsAce the 3 and the 2 both lie at 120, 1920; the 2
        // is raised last and ends up in front.
        m.bringToFront(p.card);
    }
    EXPECT_EQ(moveWords(c.move, positionOf(m), Language::English), c.english);
    EXPECT_EQ(moveWords(c.move, positionOf(m), Language::Russian), c.russian);
}

// The two cases with the 5 of diamonds start from the same stack: moved onto the 4 it goes with
// its stack, moved to the centre cell it goes without it. In Russian the target takes another case
// than the moved card, so a king reads "король" when it moves and "короля" when it is moved onto.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoveWords,
    ::testing::Values(WordsCase{"DownInRank",
                                {{{1, 7}, 120, 120}, {{1, 8}, 9720, 1680}},
                                {{1, 7}, Hit::onCard({1, 8})},
                                "7 of hearts onto 8 of hearts",
                                "7 червей на 8 червей"},
                      WordsCase{"OntoAKing",
                                {{{3, 12}, 120, 120}, {{3, 13}, 9720, 1680}},
                                {{3, 12}, Hit::onCard({3, 13})},
                                "queen of diamonds onto king of diamonds",
                                "дама бубен на короля бубен"},
                      WordsCase{"TwoOntoItsAce",
                                {{{2, 2}, 120, 120}},
                                {{2, 2}, Hit::onCard({2, 1})},
                                "2 of spades onto its ace",
                                "2 пик на своего туза"},
                      WordsCase{"StackOntoItsAce",
                                {{{2, 4}, 120, 1680}, {{2, 3}, 120, 1920}, {{2, 2}, 120, 1920}},
                                {{2, 2}, Hit::onCard({2, 1})},
                                "2 of spades with its stack onto its ace",
                                "2 пик со своей стопкой на своего туза"},
                      WordsCase{"StackOntoACard",
                                {{{3, 7}, 120, 1680}, {{3, 6}, 120, 1920}, {{3, 5}, 120, 1920}, {{3, 4}, 9720, 120}},
                                {{3, 5}, Hit::onCard({3, 4})},
                                "5 of diamonds with its stack onto 4 of diamonds",
                                "5 бубен со своей стопкой на 4 бубен"},
                      WordsCase{"UpperFreeCell",
                                {{{4, 13}, 120, 4800}},
                                {{4, 13}, Hit::onPlace(5)},
                                "king of clubs to the free cell left of row 3",
                                "король треф в левую свободную клетку ряда 3"},
                      WordsCase{"BottomFreeCell",
                                {{{4, 11}, 8760, 6360}},
                                {{4, 11}, Hit::onPlace(11)},
                                "jack of clubs to the free cell right of row 5",
                                "валет треф в правую свободную клетку ряда 5"},
                      WordsCase{"CentreCellOffAStack",
                                {{{3, 7}, 120, 1680}, {{3, 6}, 120, 1920}, {{3, 5}, 120, 1920}},
                                {{3, 5}, Hit::onPlace(9)},
                                "5 of diamonds without its stack to the centre cell",
                                "5 бубен без своей стопки в центральную клетку"},
                      WordsCase{"CentreCell",
                                {{{1, 10}, 9720, 120}},
                                {{1, 10}, Hit::onPlace(9)},
                                "10 of hearts to the centre cell",
                                "10 червей в центральную клетку"}),
    ravo::testing::CaseName());

}  // namespace
}  // namespace ravo::solver
