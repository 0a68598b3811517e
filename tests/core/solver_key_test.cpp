#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "case_name.h"
#include "reference_moves.h"
#include "solver/search.h"
#include "solver/state_key.h"
#include "solver_fixture.h"
#include "table/deal_random.h"

namespace ravo::solver {
namespace {

// What a table can lead to, named by keys: equal for tables that play alike.
struct Play {
    std::vector<StateKey> next;
    bool won;
    bool hopeless;
    friend bool operator==(const Play&, const Play&) = default;
};

// Any strict order would do: it is there so that equal collections of keys sort into equal
// vectors.
bool keyLess(const StateKey& a, const StateKey& b) { return a.words < b.words; }

Play playOf(const TableModel& table)
{
    Play play{{}, positionOf(table).won(), isHopeless(positionOf(table))};
    // Successors go in by key, so moves that differ by exchanged lines count as equal. Repeated
    // keys stay, so the number of moves has to agree too.
    for (const Successor& s : referenceMoves(table)) play.next.push_back(stateKey(s.after));
    std::sort(play.next.begin(), play.next.end(), keyLess);
    return play;
}

// An upper half-line: grid row 1..4 and side.
struct Line {
    int row;
    bool right;
};

// Numbers the half-lines from 0: row 1 left is 0, row 3 right is (3 - 1) * 2 + 1 = 5. The bottom
// row and the ace column give -1, which swapLines leaves in place.
int lineOf(Spot s)
{
    if (spotRow(s) == kBottomGridRow || spotColumn(s) == kAceGridColumn) return -1;
    return (spotRow(s) - 1) * 2 + (spotColumn(s) > kAceGridColumn ? 1 : 0);
}

// Counts from 0 for the column next to the aces, on either side. The ace column itself would give
// -1, so lineOf has to rule it out first.
int distanceOf(Spot s)
{
    const int c = spotColumn(s);
    return c < kAceGridColumn ? kAceGridColumn - 1 - c : c - kAceGridColumn - 1;
}

Spot inLine(int line, int distance, bool stacked)
{
    const bool right = line % 2 == 1;
    return spotAt(line / 2 + 1, right ? kAceGridColumn + 1 + distance : kAceGridColumn - 1 - distance, stacked);
}

// The table with the contents of two upper half-lines exchanged, each card
// keeping its distance from the ace column, its level and its stacking.
TableModel swapLines(const TableModel& table, int a, int b)
{
    TableModel swapped = table;
    for (int i = 0; i < kCards; ++i) {
        const CardId card = cardOf(i);
        const Spot s = spotOfPosition(table.left(card), table.top(card));
        const int line = lineOf(s);
        if (line != a && line != b) continue;
        const Spot moved = inLine(line == a ? b : a, distanceOf(s), spotStacked(s));
        swapped.cardLeft[card] = spotLeft(moved);
        swapped.cardTop[card] = spotTop(moved);
    }
    return swapped;
}

TEST(SolverKey, TablesWithOneKeyLeadToTheSameSituations)
{
    std::map<std::vector<std::uint64_t>, std::pair<Position, Play>> byKey;
    int samePlace = 0;   // met again by another order of moves
    int otherLines = 0;  // met again with half-lines exchanged
    testing::forEachPlayedTable(
        24, 25, 202,
        [&](const TableModel& table) {
            const Position p = positionOf(table);
            const StateKey k = stateKey(p);
            const std::vector<std::uint64_t> key(k.words.begin(), k.words.end());
            auto it = byKey.find(key);
            if (it == byKey.end()) {
                byKey.emplace(key, std::make_pair(p, playOf(table)));
                return;
            }
            ASSERT_TRUE(it->second.second == playOf(table)) << "two tables of one key play differently";
            ++(it->second.first == p ? samePlace : otherLines);
        },
        6);
    EXPECT_GT(samePlace, 500);
    EXPECT_GT(otherLines, 20);
}

TEST(SolverKey, ExchangingTwoUpperHalfLinesChangesNeitherKeyNorPlay)
{
    std::mt19937 chance(3);
    int exchanged = 0;
    testing::forEachPlayedTable(25, 40, 303, [&](const TableModel& table) {
        const int a = static_cast<int>(chance() % 8);
        // Adds 1 to 7 round a circle of 8, so b never equals a: a = 6 and a draw of 4 give 11 % 8
        // = 3.
        const int b = (a + 1 + static_cast<int>(chance() % 7)) % 8;
        const TableModel swapped = swapLines(table, a, b);
        if (positionOf(swapped) == positionOf(table)) return;  // both lines empty
        ++exchanged;
        ASSERT_EQ(stateKey(positionOf(swapped)), stateKey(positionOf(table)));
        ASSERT_TRUE(playOf(swapped) == playOf(table)) << "lines " << a << " and " << b;
    });
    EXPECT_GT(exchanged, 800);
}

TEST(SolverKey, ADifferentSituationGetsADifferentKey)
{
    std::map<std::vector<std::uint64_t>, testing::LongForm> formOfKey;
    std::map<testing::LongForm, std::vector<std::uint64_t>> keyOfForm;
    testing::forEachPlayedTable(60, 60, 404, [&](const TableModel& table) {
        const Position p = positionOf(table);
        const StateKey pk = stateKey(p);
        const std::vector<std::uint64_t> key(pk.words.begin(), pk.words.end());
        const testing::LongForm form = testing::longForm(p);
        // emplace keeps an entry already there, so the checks below compare with the first one
        // met; a new entry just meets itself.
        const auto [k, newKey] = formOfKey.emplace(key, form);
        const auto [f, newForm] = keyOfForm.emplace(form, key);
        ASSERT_TRUE(k->second == form) << "one key for two situations";
        ASSERT_TRUE(f->second == key) << "two keys for one situation";
    });
    EXPECT_GT(formOfKey.size(), 3000u);
}

// The search builds each key from the one of the position a move before;
// along lines of play (a part of the winning line, then random moves),
// carried on from key to key, that must agree with the key built from the
// spots alone for every move listed, those that move a whole stack or
// change the order of the upper half-lines included.
TEST(SolverKey, AKeyBuiltFromThePreviousOneIsTheKeyBuiltAnew)
{
    int lineOrderChanged = 0, stacksMoved = 0;
    KeyParts parts;
    testing::forEachLineStep(
        400, 505, [&](const Position& dealt) { parts = keyParts(dealt); },
        [&](const Position& p, const std::vector<Step>& steps) {
            KeyParts next;
            for (const Step& step : steps) {
                Position after = p;
                apply(after, step);
                keyPartsAfter(parts, after, movedCards(step), next);
                ASSERT_EQ(keyOf(next), stateKey(after));
                lineOrderChanged += next.lineBase != parts.lineBase;
                stacksMoved += step.runTo != cardOf(step.card).col;
            }
        },
        [&](const Position&, const Step& step, const Position& after) {
            KeyParts next;
            keyPartsAfter(parts, after, movedCards(step), next);
            parts = next;
        });
    // The lines walked reach the cases the shortcut has to get right.
    EXPECT_GT(lineOrderChanged, 10000);
    EXPECT_GT(stacksMoved, 10000);
}

}  // namespace
}  // namespace ravo::solver

namespace ravo::solver {
namespace {

using ravo::testing::PrintTo;

struct StackCase {
    const char* name;
    // Cards stacked on the 5 of hearts at the top of grid row 2, column 1:
    // rank and suit row of each.
    std::vector<std::pair<int, int>> onIt;
    bool regular;
};

// A stack is a run of the base's suit going away from it; anything else is
// a table that play cannot make, which has no key and is not judged. (The
// other cards lie on their foundations, which the key does not look into.)
const StackCase kStacks[] = {
    {"a_run_going_up", {{6, 1}, {7, 1}}, true},
    {"a_run_going_down", {{4, 1}, {3, 1}}, true},
    {"another_suit", {{6, 2}}, false},
    {"a_gap_in_the_run", {{6, 1}, {8, 1}}, false},
};

class IrregularStacks : public ::testing::TestWithParam<StackCase> {};

TEST_P(IrregularStacks, HaveNoKeyAndNoVerdict)
{
    const StackCase& c = GetParam();
    Position p;
    for (int i = 0; i < kCards; ++i) p.spot[i] = foundationSpot(cardOf(i).row);
    const Spot base = spotAt(2, 1, false);
    p.spot[indexOf(CardId{1, 5})] = base;
    for (const auto& [rank, suit] : c.onIt) p.spot[indexOf(CardId{suit, rank})] = stackedSpot(base);
    EXPECT_EQ(stateKey(p).irregular(), !c.regular);
    if (!c.regular) {
        EXPECT_EQ(solve(p, testing::kTestLimits).verdict, Verdict::Undecided);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, IrregularStacks, ::testing::ValuesIn(kStacks), ravo::testing::CaseName());

}  // namespace
}  // namespace ravo::solver
