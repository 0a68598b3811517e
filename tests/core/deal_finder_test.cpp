/*
 * Checks the search for a deal that fits a wish, and the preparer that keeps such deals ready. The
 * numbers come from a fixed script, so each test knows which deals come up and in which order. A
 * winnable deal from findDeal is proved by replaying the solver's line on a dealt table. The
 * preparer is given its wish first and then polled under a deadline.
 */
#include "solver/deal_finder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "solver/play_move.h"
#include "table/deal.h"
#include "table/deal_random.h"

namespace ravo::solver {
namespace {

// Numbers handed out in turn, round and round.
class ScriptedNumbers {
public:
    explicit ScriptedNumbers(std::vector<DealNumber> numbers) : numbers_(std::move(numbers)) {}
    DealNumber operator()()
    {
        // The lock makes draws from several threads take turns. The tests read drawn without it,
        // which holds because findDeal has returned by then.
        const std::lock_guard lock(mutex_);
        ++drawn;
        // Wraps at the end: with 2, 7, 1 the fourth draw computes 3 % 3 and gives 2 again. An
        // empty list would divide by zero.
        return numbers_[next_++ % numbers_.size()];
    }
    int drawn = 0;

private:
    std::vector<DealNumber> numbers_;
    std::size_t next_ = 0;
    std::mutex mutex_;
};

// The proof that a deal can be won: the solver's line, played through the
// click handlers from the deal, ends in the victory.
bool provedWinnable(DealNumber number)
{
    const CardGrid<std::int16_t> deck = seededDeck(number);
    const SolveResult result = solve(positionOfDeck(deck), kDealSearchLimits);
    if (result.verdict != Verdict::Won) return false;
    TableModel table = dealtTable(deck);
    Outcome last;
    for (const Move& move : result.moves) {
        last = playMove(table, move);
        // One refused move breaks the proof, since the later moves assume the table it would have
        // left.
        if (!last.moved) return false;
    }
    return last.won;
}

TEST(DealWish, WhatFits)
{
    const DealStudy won{Verdict::Won, 0.9, Difficulty::Easy};
    const DealStudy wonUnmeasured{Verdict::Won, std::nullopt, std::nullopt};
    const DealStudy lost{Verdict::Lost, std::nullopt, std::nullopt};
    const DealStudy undecided{Verdict::Undecided, std::nullopt, std::nullopt};
    const DealWish any{};
    const DealWish winnable{true, std::nullopt};
    const DealWish easy{true, Difficulty::Easy};
    const DealWish hard{true, Difficulty::Hard};
    for (const DealStudy& s : {won, wonUnmeasured, lost, undecided}) EXPECT_TRUE(fits(any, s));
    EXPECT_TRUE(fits(winnable, won));
    EXPECT_TRUE(fits(winnable, wonUnmeasured));
    EXPECT_FALSE(fits(winnable, lost));
    EXPECT_FALSE(fits(winnable, undecided));
    EXPECT_TRUE(fits(easy, won));
    EXPECT_FALSE(fits(hard, won));
    // A won deal whose difficulty was not measured cannot meet a wish for a band.
    EXPECT_FALSE(fits(easy, wonUnmeasured));
    // A difficulty alone asks nothing: it goes with winnable deals only.
    EXPECT_TRUE(fits(DealWish{false, Difficulty::Hard}, lost));
}

TEST(FindDeal, PassesOverLostDealsToOneItProves)
{
    // Seeds 2 and 7 cannot be won; 1 can.
    ScriptedNumbers numbers({2, 7, 1});
    const std::atomic<bool> stop{false};
    // std::ref hands over the object itself: its mutex makes it impossible to copy, and drawn is
    // read from it afterwards.
    const std::optional<FoundDeal> found = findDeal(DealWish{true, std::nullopt}, std::ref(numbers), stop);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->number, 1U);
    EXPECT_EQ(found->verdict, Verdict::Won);
    EXPECT_EQ(numbers.drawn, 3);
    EXPECT_TRUE(provedWinnable(found->number));
}

TEST(FindDeal, AnyDealIsTheFirstDrawn)
{
    ScriptedNumbers numbers({2, 1});
    const std::atomic<bool> stop{false};
    const std::optional<FoundDeal> found = findDeal(DealWish{}, std::ref(numbers), stop);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->number, 2U);
    EXPECT_EQ(numbers.drawn, 1);
}

TEST(FindDeal, TakesOnlyADealOfTheDifficultyAsked)
{
    // Seed 6 is easy, 1 medium, 3 hard, 2 lost.
    struct Asked {
        Difficulty band;
        DealNumber expected;
    };
    for (const Asked& a : {Asked{Difficulty::Easy, 6}, Asked{Difficulty::Medium, 1}, Asked{Difficulty::Hard, 3}}) {
        // A fresh script each time, so each search starts at 2. Hard passes over 2 as lost, 6 as
        // easy and 1 as medium before it reaches 3.
        ScriptedNumbers numbers({2, 6, 1, 3});
        const std::atomic<bool> stop{false};
        const std::optional<FoundDeal> found = findDeal(DealWish{true, a.band}, std::ref(numbers), stop);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->number, a.expected);
        EXPECT_EQ(found->difficulty, a.band);
        EXPECT_TRUE(provedWinnable(found->number));
    }
}

TEST(FindDeal, StoppedFindsNothing)
{
    // Neither deal fits the wish and the script never runs out, so a search that ignored stop
    // would have nothing to end on.
    ScriptedNumbers lostOnly({2, 7});
    const std::atomic<bool> stop{true};
    EXPECT_FALSE(findDeal(DealWish{true, std::nullopt}, std::ref(lostOnly), stop));
}

std::optional<FoundDeal> takeWithin(DealPreparer& preparer, std::chrono::seconds time)
{
    // Running out of time gives nullopt, so a stuck preparer fails the caller's assertion instead
    // of hanging the test.
    const auto until = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < until) {
        if (std::optional<FoundDeal> deal = preparer.take()) return deal;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return std::nullopt;
}

TEST(DealPreparer, KeepsProvedDealsReadyForTheWishGiven)
{
    // Declared before the preparer, which is handed a reference to it, so that the numbers are
    // destroyed last.
    ScriptedNumbers numbers({2, 1, 7, 3});
    DealPreparer preparer(std::ref(numbers), 2);
    EXPECT_FALSE(preparer.take());  // nothing wished, nothing made
    preparer.want(DealWish{true, std::nullopt});
    for (int i = 0; i < 4; ++i) {
        const std::optional<FoundDeal> d = takeWithin(preparer, std::chrono::seconds(30));
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->number == 1 || d->number == 3) << d->number;
    }
}

TEST(DealPreparer, ANewWishDropsTheDealsOfTheOld)
{
    ScriptedNumbers numbers({6, 1, 3});
    DealPreparer preparer(std::ref(numbers), 3);
    preparer.want(DealWish{true, Difficulty::Easy});
    const std::optional<FoundDeal> easy = takeWithin(preparer, std::chrono::seconds(30));
    ASSERT_TRUE(easy);
    EXPECT_EQ(easy->number, 6U);
    preparer.want(DealWish{true, Difficulty::Hard});
    // Every deal taken from now on was found for the new wish.
    for (int i = 0; i < 3; ++i) {
        const std::optional<FoundDeal> hard = takeWithin(preparer, std::chrono::seconds(30));
        ASSERT_TRUE(hard);
        // Only 3 is hard in this script, so the same deal comes back each time the numbers go
        // round.
        EXPECT_EQ(hard->number, 3U);
        EXPECT_EQ(hard->difficulty, Difficulty::Hard);
    }
}

}  // namespace
}  // namespace ravo::solver
