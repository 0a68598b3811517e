/*
 * Checks how a deal is rated easy, medium or hard from the share of moves that keep the game
 * alive. studyDeal solves a position and, when it is won, gives that share and its band.
 * aliveShare is also called directly with a winning line, to see that it gives no result rather
 * than a partial one when it cannot finish.
 */
#include "solver/difficulty.h"

#include <gtest/gtest.h>

#include <atomic>

#include "table/deal_random.h"

namespace ravo::solver {
namespace {

constexpr Limits kStudyLimits{2'000'000, 0};

DealStudy studySeed(std::uint64_t seed)
{
    return studyDeal(positionOfDeck(seededDeck(seed)), kStudyLimits, kDifficultyBudget);
}

TEST(DifficultyBand, LimitsCutTheShareOfMovesThatKeepTheGameAlive)
{
    EXPECT_EQ(bandOf(1.0), Difficulty::Easy);
    EXPECT_EQ(bandOf(kEasyFrom), Difficulty::Easy);
    // Each limit belongs to the easier band: the limit itself is Easy, and a billionth less is
    // already Medium.
    EXPECT_EQ(bandOf(kEasyFrom - 1e-9), Difficulty::Medium);
    EXPECT_EQ(bandOf(kMediumFrom), Difficulty::Medium);
    EXPECT_EQ(bandOf(kMediumFrom - 1e-9), Difficulty::Hard);
    EXPECT_EQ(bandOf(0.0), Difficulty::Hard);
}

// A deal of each band, measured as a new game measures it; a change to the
// measure or the search that moves one of them fails here.
TEST(DealDifficulty, DealsFallInTheirBands)
{
    struct Known {
        std::uint64_t seed;
        Difficulty band;
    };
    for (const Known& k : {Known{6, Difficulty::Easy}, Known{9, Difficulty::Easy}, Known{1, Difficulty::Medium},
                           Known{10, Difficulty::Medium}, Known{3, Difficulty::Hard}, Known{4, Difficulty::Hard}}) {
        const DealStudy study = studySeed(k.seed);
        ASSERT_EQ(study.verdict, Verdict::Won) << k.seed;
        ASSERT_TRUE(study.aliveShare) << k.seed;
        EXPECT_GT(*study.aliveShare, 0.0) << k.seed;
        EXPECT_LE(*study.aliveShare, 1.0) << k.seed;
        EXPECT_EQ(study.difficulty, k.band) << k.seed << " share " << *study.aliveShare;
    }
}

TEST(DealDifficulty, OnlyAWonDealHasOne)
{
    const DealStudy lost = studySeed(2);
    EXPECT_EQ(lost.verdict, Verdict::Lost);
    EXPECT_FALSE(lost.aliveShare);
    EXPECT_FALSE(lost.difficulty);
    // Ten positions are too few to decide seed 1, which is won under the full limits; a search cut
    // short must say Undecided, not Lost.
    const DealStudy cut = studyDeal(positionOfDeck(seededDeck(1)), Limits{10, 0}, kDifficultyBudget);
    EXPECT_EQ(cut.verdict, Verdict::Undecided);
    EXPECT_FALSE(cut.difficulty);
}

TEST(AliveShare, GivesUpOverItsBudgetOrWhenStoppedOrOffTheLine)
{
    const Position start = positionOfDeck(seededDeck(1));
    const SolveResult won = solve(start, kStudyLimits);
    ASSERT_EQ(won.verdict, Verdict::Won);
    EXPECT_TRUE(aliveShare(start, won.moves, kDifficultyBudget));
    EXPECT_FALSE(aliveShare(start, won.moves, 100));
    const std::atomic<bool> stop{true};
    // kSuccessorNodes is spelled out here because the stop flag comes after it.
    EXPECT_FALSE(aliveShare(start, won.moves, kDifficultyBudget, kSuccessorNodes, &stop));
    // The line of another deal is no line of this one.
    const SolveResult other = solve(positionOfDeck(seededDeck(3)), kStudyLimits);
    // The other line must be a real win, so that the refusal below comes from the wrong deal and
    // not from a missing line.
    ASSERT_EQ(other.verdict, Verdict::Won);
    EXPECT_FALSE(aliveShare(start, other.moves, kDifficultyBudget));
}

}  // namespace
}  // namespace ravo::solver
