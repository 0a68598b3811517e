// Sending home: which cards go onto their foundations, in which order, and
// whether that alone wins the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "play/table_click.h"
#include "solver/moves.h"
#include "solver/play_move.h"
#include "solver/send_home.h"
#include "solver_fixture.h"
#include "suit_by_suit.h"
#include "table/deal.h"
#include "table/places.h"

using namespace ravo;
using namespace ravo::solver;
using namespace ravo::solver::testing;

namespace {

CardId card(int suit, int rank) { return CardId{suit, rank}; }

// Every rank from 2 to `last` of every suit, a rank at a time, suits in order:
// the order when nothing holds a card back behind another suit's.
std::vector<CardId> rankByRank(int last, std::array<int, 4> topOf = {13, 13, 13, 13})
{
    std::vector<CardId> cards;
    for (int rank = 2; rank <= last; ++rank)
        for (int suit = 1; suit <= 4; ++suit)
            if (rank <= topOf[static_cast<std::size_t>(suit - 1)]) cards.push_back(card(suit, rank));
    return cards;
}

std::vector<CardId> then(std::vector<CardId> a, const std::vector<CardId>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The suit-by-suit deal with the slots of pairs of cards swapped.
TableModel dealtWithSwaps(const std::vector<std::pair<CardId, CardId>>& swaps)
{
    CardGrid<std::int16_t> deck = ravo::testing::suitBySuitDeck();
    for (const auto& [a, b] : swaps) std::swap(deck[a], deck[b]);
    return dealtTable(deck);
}

struct SendHomeCase {
    const char* name;
    std::vector<std::pair<CardId, CardId>> swaps;
    std::vector<CardId> home;  // in the order they must go
    bool wins;
};

void PrintTo(const SendHomeCase& c, std::ostream* os) { *os << c.name; }

class SendHome : public ::testing::TestWithParam<SendHomeCase> {};

TEST_P(SendHome, SendsTheseCardsInThisOrderAndNothingElse)
{
    const SendHomeCase& c = GetParam();
    TableModel table = dealtWithSwaps(c.swaps);
    const Position dealt = positionOf(table);
    const std::vector<Move> line = sendHomeLine(dealt);

    std::vector<CardId> sent;
    for (const Move& m : line) sent.push_back(m.first);
    EXPECT_EQ(sent, c.home);

    // Played through the click handlers, each move puts its card home and
    // leaves every other card where it was.
    for (const Move& m : line) {
        const Position before = positionOf(table);
        const Outcome outcome = playMove(table, m);
        ASSERT_TRUE(outcome.moved) << cardName(m.first);
        const Position after = positionOf(table);
        for (int i = 0; i < kCards; ++i) {
            if (cardOf(i) == m.first) EXPECT_EQ(after.spot[i], foundationSpot(m.first.row)) << cardName(m.first);
            else EXPECT_EQ(after.spot[i], before.spot[i]) << cardName(cardOf(i)) << " moved with " << cardName(m.first);
        }
    }
    EXPECT_EQ(positionOf(table).won(), c.wins);
    EXPECT_EQ(finishesByItself(dealt), c.wins);
}

INSTANTIATE_TEST_SUITE_P(
    Deals, SendHome,
    ::testing::Values(
        SendHomeCase{"every suit in order", {}, rankByRank(13), true},
        // The 3 lies outside the 2: hearts cannot start.
        // The queen of hearts, outermost in the bottom row, then holds every
        // queen back, and the king of hearts every king.
        SendHomeCase{"hearts 2 under its 3", {{card(1, 2), card(1, 3)}}, rankByRank(11, {1, 11, 11, 11}), false},
        // Diamonds stop after the 3, the others go on round them until the
        // queen of diamonds holds back the queen of clubs behind it.
        SendHomeCase{"diamonds 4 under its 5", {{card(3, 4), card(3, 5)}}, rankByRank(13, {13, 13, 3, 11}), false},
        // The 6 waits on the other side of the row, outermost there.
        SendHomeCase{"spades 6 and 7 change sides", {{card(2, 6), card(2, 7)}}, rankByRank(13), true},
        // The queen of spades lies outside the queen of hearts: hearts wait
        // their turn behind spades.
        SendHomeCase{"the queen of spades outermost",
                     {{card(1, 12), card(2, 12)}},
                     then(rankByRank(11), {card(2, 12), card(1, 12), card(3, 12), card(4, 12), card(1, 13),
                                           card(2, 13), card(3, 13), card(4, 13)}),
                     true},
        // Two blocks in one deal: clubs never start, diamonds stop at the 3.
        SendHomeCase{"two suits held back",
                     {{card(4, 2), card(4, 3)}, {card(3, 4), card(3, 5)}},
                     rankByRank(13, {13, 13, 3, 1}),
                     false}),
    [](const ::testing::TestParamInfo<SendHomeCase>& info) {
        std::string name = info.param.name;
        std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return name;
    });

// The move that makes the rest forced, and the tables on either side of it.
TEST(FinishesByItself, StartsExactlyWhereTheRestIsForced)
{
    // The 7 of hearts lies outside the 3, the 2 outside the 8.
    TableModel table = dealtWithSwaps({{card(1, 2), card(1, 7)}});
    const auto findMove = [&](CardId moved, CardId onto) {
        std::vector<Successor> moves;
        generateMoves(positionOf(table), moves);
        const auto it = std::find_if(moves.begin(), moves.end(), [&](const Successor& s) {
            return s.move.first == moved && s.move.second == Hit::onCard(onto);
        });
        return it == moves.end() ? std::optional<Move>() : std::optional<Move>(it->move);
    };
    EXPECT_FALSE(finishesByItself(positionOf(table)));
    // The 2 goes home; the 7 still holds the hearts back: one move before.
    const std::optional<Move> twoHome = findMove(card(1, 2), card(1, 1));
    ASSERT_TRUE(twoHome);
    ASSERT_TRUE(playMove(table, *twoHome).moved);
    EXPECT_FALSE(finishesByItself(positionOf(table)));

    // The 7 onto the 8, now outermost: nothing is left to choose.
    const std::optional<Move> sevenAside = findMove(card(1, 7), card(1, 8));
    ASSERT_TRUE(sevenAside);
    ASSERT_TRUE(playMove(table, *sevenAside).moved);
    EXPECT_TRUE(finishesByItself(positionOf(table)));

    // Sent home to the last card it stays forced; once won there is nothing left.
    const std::vector<Move> line = sendHomeLine(positionOf(table));
    ASSERT_FALSE(line.empty());
    for (std::size_t k = 0; k < line.size(); ++k) {
        EXPECT_TRUE(finishesByItself(positionOf(table))) << k;
        const Outcome outcome = playMove(table, line[k]);
        ASSERT_TRUE(outcome.moved);
        EXPECT_EQ(outcome.won, k + 1 == line.size());
    }
    EXPECT_FALSE(finishesByItself(positionOf(table)));
}

// Over tables met in play of seeded deals: every move sent home is one the
// handlers accept and that lands its card on its foundation; at the end no
// card can go home; and "finishes by itself" says exactly whether that end is
// the victory.
TEST(FinishesByItself, AgreesWithPlayingTheCardsHomeThroughTheHandlers)
{
    int forced = 0;
    forEachPlayedTable(30, 120, 7, [&](const TableModel& seen) {
        if (seen.gameState != kDealMade || seen.selState == kCardSelected) return;
        TableModel table = seen;
        const Position start = positionOf(table);
        for (const Move& m : sendHomeLine(start)) {
            ASSERT_TRUE(playMove(table, m).moved);
            ASSERT_EQ(positionOf(table).spot[indexOf(m.first)], foundationSpot(m.first.row));
        }
        std::vector<Successor> moves;
        generateMoves(positionOf(table), moves);
        for (const Successor& s : moves)
            EXPECT_NE(s.after.spot[indexOf(s.move.first)], foundationSpot(s.move.first.row))
                << cardName(s.move.first) << " could still go home";
        EXPECT_EQ(finishesByItself(start), !start.won() && positionOf(table).won());
        if (finishesByItself(start)) ++forced;
    });
    // The walks follow the solver's line part of the way: some end games are met.
    EXPECT_GT(forced, 0);
}

}  // namespace
