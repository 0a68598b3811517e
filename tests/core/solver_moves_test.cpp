#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <tuple>

#include "reference_moves.h"
#include "solver/search.h"
#include "solver_fixture.h"
#include "table/deal_random.h"
#include "table/places.h"

namespace ravo::solver {
namespace {

// Orders by the move alone. The position after it and the number of cards stay out, so that
// differences can pair one move from both lists and then compare its results.
auto order(const Successor& s)
{
    const Hit& t = s.move.second;
    return std::make_tuple(s.move.first.row, s.move.first.col, t.kind, t.card.row, t.card.col, t.place);
}

std::vector<Successor> sorted(std::vector<Successor> moves)
{
    std::sort(moves.begin(), moves.end(), [](const Successor& a, const Successor& b) { return order(a) < order(b); });
    return moves;
}

std::string describe(const Successor& s)
{
    const Hit& t = s.move.second;
    std::string text = cardName(s.move.first) + " -> ";
    text += t.kind == Hit::Kind::Card ? cardName(t.card) : placeName(t.place);
    return text + " (" + std::to_string(s.movedCards) + " cards)";
}

// The kinds of move that the comparison must have met to mean something.
enum class Kind {
    UpInRank,
    DownInRank,
    RunOntoCard,
    OntoFoundation,
    TwoOntoAce,
    StackOntoAce,
    CardToFreeCell,
    StackToFreeCell,
    BottomFreeCell,
    CentreCell,
    FrontOfStackToCentreCell,
    FromCentreCell,
    OntoCentreCellCard,
};

// One move can count under several kinds: a single card going from the centre cell to a bottom
// free cell adds FromCentreCell, BottomFreeCell and CardToFreeCell.
std::vector<Kind> kindsOf(const Successor& s, const Position& before)
{
    std::vector<Kind> kinds;
    const Spot from = before.spot[indexOf(s.move.first)];
    const Spot to = s.after.spot[indexOf(s.move.first)];
    const Hit& t = s.move.second;
    if (from == kCentreSpot) kinds.push_back(Kind::FromCentreCell);
    if (t.kind == Hit::Kind::Card) {
        // The ace is asked for before the landing spot, so a move onto an ace never counts as
        // OntoFoundation.
        if (t.card.isAce())
            kinds.push_back(s.movedCards > 1 ? Kind::StackOntoAce : Kind::TwoOntoAce);
        else if (isFoundationSpot(to))
            kinds.push_back(Kind::OntoFoundation);
        else if (to == kOnCentreSpot)
            kinds.push_back(Kind::OntoCentreCellCard);
        else if (s.movedCards > 1)
            kinds.push_back(Kind::RunOntoCard);
        else
            kinds.push_back(t.card.col > s.move.first.col ? Kind::UpInRank : Kind::DownInRank);
    } else if (t.place == kCentreCellPlace) {
        // A stacked card that goes to the centre cell is told apart by the spot it left, since the
        // place it goes to is the same.
        kinds.push_back(spotStacked(from) ? Kind::FrontOfStackToCentreCell : Kind::CentreCell);
    } else {
        if (placeNumber(t.place).kind == PlaceKind::BottomFreeCell) kinds.push_back(Kind::BottomFreeCell);
        kinds.push_back(s.movedCards > 1 ? Kind::StackToFreeCell : Kind::CardToFreeCell);
    }
    return kinds;
}

// The differences between the handlers' moves and the generator's, sorted alike.
std::string differences(const std::vector<Successor>& expected, const std::vector<Successor>& found)
{
    // Walks both lists at once and needs them sorted by order(). The smaller head has no partner
    // on the other side: with A, C expected and A, B found, A pairs off, B is reported as refused,
    // then C as missed.
    std::string diff;
    std::size_t a = 0;
    std::size_t b = 0;
    while (a < expected.size() || b < found.size()) {
        // The end of found is tested first, so neither list is read past its end; the loop
        // condition then guarantees that expected still has a move.
        if (b == found.size() || (a < expected.size() && order(expected[a]) < order(found[b]))) {
            diff += "  missed " + describe(expected[a++]) + "\n";
        } else if (a == expected.size() || order(found[b]) < order(expected[a])) {
            diff += "  refused by the handlers: " + describe(found[b++]) + "\n";
        } else {
            // The same move on both sides must also leave the same position and carry the same
            // number of cards.
            if (!(expected[a].after == found[b].after) || expected[a].movedCards != found[b].movedCards)
                diff += "  lands elsewhere: " + describe(found[b]) + "\n";
            ++a;
            ++b;
        }
    }
    return diff;
}

TEST(SolverMoves, TheGeneratorFindsExactlyTheMovesTheClickHandlersAccept)
{
    // A kind never met reads as 0 through operator[], so the check at the end fails for it instead
    // of passing it over.
    std::map<Kind, int> met;
    int tables = 0;
    int hopeless = 0;
    // Compares the two on a table; answers the handlers' moves.
    auto compare = [&](const TableModel& table) {
        ++tables;
        const Position position = positionOf(table);
        const std::vector<Successor> expected = sorted(referenceMoves(table));
        std::vector<Successor> found;
        generateMoves(position, found);
        const std::string diff = differences(expected, sorted(found));
        // The lambda returns a value, which rules out ASSERT_TRUE; a mismatch is recorded and the
        // comparison goes on.
        EXPECT_TRUE(diff.empty()) << "table " << tables << ":\n" << diff;
        for (const Successor& s : expected)
            for (Kind k : kindsOf(s, position)) ++met[k];
        return expected;
    };
    testing::forEachPlayedTable(120, 60, 101, [&](const TableModel& table) {
        for (const Successor& s : compare(table)) {
            if (s.after.spot[indexOf(s.move.first)] != kOnCentreSpot) continue;
            // A card put on the centre-cell card: neither is ever clicked away again.
            TableModel doomed = table;
            // The move is played on a copy, because the loop still belongs to the table it was
            // listed for.
            ASSERT_TRUE(playMove(doomed, s.move).moved);
            ASSERT_TRUE(isHopeless(positionOf(doomed)));
            ++hopeless;
            // Tables after such a move are compared as well, and they add to tables and met like
            // the others.
            for (const Successor& later : compare(doomed)) {
                const Spot from = positionOf(doomed).spot[indexOf(later.move.first)];
                ASSERT_TRUE(from != kCentreSpot && from != kOnCentreSpot) << describe(later);
            }
        }
    });

    // Every kind of move must have come up often enough for the agreement to count.
    for (Kind k : {Kind::UpInRank, Kind::DownInRank, Kind::RunOntoCard, Kind::OntoFoundation, Kind::TwoOntoAce,
                   Kind::StackOntoAce, Kind::CardToFreeCell, Kind::StackToFreeCell, Kind::BottomFreeCell,
                   Kind::CentreCell, Kind::FrontOfStackToCentreCell, Kind::FromCentreCell, Kind::OntoCentreCellCard})
        EXPECT_GE(met[k], 20) << "move kind " << static_cast<int>(k) << " seldom met";
    EXPECT_GT(tables, 5000);
    EXPECT_GT(hopeless, 50);
}

// The search works out each position's board from the one a move before;
// along lines of play (a part of the winning line, then random moves),
// carried on from board to board, that must agree with the board built from
// the spots alone for every move listed: runs moved, stacks left with a new
// front card, bases taken from under a stack included.
TEST(SolverBoard, ABoardBuiltFromThePreviousOneIsTheBoardBuiltAnew)
{
    int runsMoved = 0, stacksLeft = 0;
    Board board;
    testing::forEachLineStep(
        400, 606, [&](const Position& dealt) { board = boardOf(dealt); },
        [&](const Position& p, const std::vector<Step>& steps) {
            Board next;
            for (const Step& step : steps) {
                Position after = p;
                apply(after, step);
                boardAfter(board, p, after, step, next);
                ASSERT_TRUE(next == boardOf(after));
                runsMoved += step.runTo != cardOf(step.card).col;
                const Spot from = p.spot[step.card];
                stacksLeft += spotStacked(from) && next.front[from] != kNoCard;
            }
        },
        [&](const Position& before, const Step& step, const Position& after) {
            Board next;
            boardAfter(board, before, after, step, next);
            board = next;
        });
    EXPECT_GT(runsMoved, 10000);
    EXPECT_GT(stacksLeft, 10000);
}

}  // namespace
}  // namespace ravo::solver
