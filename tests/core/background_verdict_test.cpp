/*
 * Checks that BackgroundVerdict answers from another thread with the same verdict as a direct
 * solve, and that a newer question replaces one still waiting. Questions carry a generation
 * number, which comes back with the verdict and shows what was answered. The callbacks write to a
 * shared list under a mutex, and the tests wait on condition variables instead of sleeping.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "solver_fixture.h"

#include "solver/background_verdict.h"

namespace ravo::solver {
namespace {

// Declared before the BackgroundVerdict in both tests, so it is destroyed after it and the
// callback's references stay valid.
struct Answers {
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::pair<std::uint64_t, Verdict>> list;

    // Returns true once the newest answer has this generation, even if it came before the call,
    // and false after 20 seconds. It suits only the last question asked, since a later answer
    // would hide an earlier one.
    bool waitFor(std::uint64_t generation)
    {
        std::unique_lock lock(mutex);
        return arrived.wait_for(lock, std::chrono::seconds(20), [&] {
            return !list.empty() && list.back().first == generation;
        });
    }
};

TEST(BackgroundVerdict, AnswersTheLatestQuestionAsTheSearchDoes)
{
    Answers answers;
    BackgroundVerdict verdicts(
        [&](std::uint64_t generation, Verdict verdict) {
            {
                // The lock ends before the notification, so the woken test thread can take the
                // mutex at once.
                const std::lock_guard lock(answers.mutex);
                answers.list.emplace_back(generation, verdict);
            }
            answers.arrived.notify_all();
        },
        testing::kTestLimits);

    std::vector<Verdict> truth;
    // Solving each position here as well takes time between questions, so how many get answered
    // varies; the checks below hold for any number that includes the last.
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        const Position p = positionOfDeck(seededDeck(seed));
        truth.push_back(solve(p, testing::kTestLimits).verdict);
        verdicts.ask(seed, p);
    }
    ASSERT_TRUE(answers.waitFor(30));
    const std::lock_guard lock(answers.mutex);
    // Questions overtaken while waiting are skipped, never answered late.
    for (std::size_t i = 1; i < answers.list.size(); ++i) EXPECT_LT(answers.list[i - 1].first, answers.list[i].first);
    // Generations start at 1 and truth at index 0, hence the - 1.
    for (const auto& [generation, verdict] : answers.list) EXPECT_EQ(verdict, truth[generation - 1]);
    // Makes sure that the answer which must arrive is a real verdict, not just a search that gave
    // up.
    EXPECT_NE(truth.back(), Verdict::Undecided);
}

TEST(BackgroundVerdict, ATableOffTheSpotsIsUndecidedAndStoppingWhileBusyReturns)
{
    Answers answers;
    // The answer to generation 2 is held until the test has asked again, so
    // that the later questions surely wait while a search is under way.
    bool holding = false;
    bool released = false;
    std::condition_variable held;
    // Waiting on held releases the mutex, so the test can read the list while the callback for
    // generation 2 is still blocked.
    auto report = [&](std::uint64_t generation, Verdict verdict) {
        std::unique_lock lock(answers.mutex);
        answers.list.emplace_back(generation, verdict);
        answers.arrived.notify_all();
        if (generation != 2) return;
        holding = true;
        held.notify_all();
        held.wait(lock, [&] { return released; });
    };
    {
        BackgroundVerdict verdicts(report, testing::kTestLimits);
        Position off = positionOfDeck(seededDeck(2));
        // One card off the table is enough to make the position unsolvable for the search, so the
        // answer is Undecided.
        off.spot[0] = kOffTable;
        verdicts.ask(1, off);
        ASSERT_TRUE(answers.waitFor(1));
        {
            const std::lock_guard lock(answers.mutex);
            EXPECT_EQ(answers.list.back().second, Verdict::Undecided);
        }
        verdicts.ask(2, positionOfDeck(seededDeck(2)));
        {
            std::unique_lock lock(answers.mutex);
            ASSERT_TRUE(held.wait_for(lock, std::chrono::seconds(20), [&] { return holding; }));
        }
        // Seven questions, 3 to 9, are asked while the callback is blocked; each replaces the one
        // before, leaving 9.
        for (std::uint64_t seed = 3; seed < 10; ++seed) verdicts.ask(seed, positionOfDeck(seededDeck(seed)));
        {
            const std::lock_guard lock(answers.mutex);
            released = true;
        }
        held.notify_all();
    }
    // The destructor waited for the search under way; of the questions that
    // waited meanwhile only the latest may have been taken, never an older one.
    const std::lock_guard lock(answers.mutex);
    // Answers 1 and 2 are certain; a third depends on whether question 9 was taken before the
    // destructor stopped the work.
    ASSERT_GE(answers.list.size(), 2u);
    ASSERT_LE(answers.list.size(), 3u);
    EXPECT_EQ(answers.list[1].first, 2u);
    if (answers.list.size() == 3) {
        EXPECT_EQ(answers.list[2].first, 9u);
    }
}

}  // namespace
}  // namespace ravo::solver
