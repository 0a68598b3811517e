#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "long_search.h"
#include "solver_fixture.h"

#include "solver/background_hint.h"
#include "solver/background_verdict.h"

namespace ravo::solver {
namespace {

// What a worker reported, from its thread, in order.
template <typename Answer = TableVerdict>
struct Answers {
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::pair<std::uint64_t, Answer>> list;

    auto report()
    {
        return [this](std::uint64_t generation, const Answer& answer) {
            {
                const std::lock_guard lock(mutex);
                list.emplace_back(generation, answer);
            }
            arrived.notify_all();
        };
    }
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
    BackgroundVerdict verdicts(answers.report(), testing::kTestLimits);

    std::vector<SolveResult> truth;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        const Position p = positionOfDeck(seededDeck(seed));
        truth.push_back(solve(p, testing::kTestLimits));
        verdicts.ask(seed, p);
    }
    ASSERT_TRUE(answers.waitFor(30));
    const std::lock_guard lock(answers.mutex);
    // Questions overtaken while waiting are skipped, never answered late.
    for (std::size_t i = 1; i < answers.list.size(); ++i) EXPECT_LT(answers.list[i - 1].first, answers.list[i].first);
    for (const auto& [generation, answer] : answers.list) {
        EXPECT_EQ(answer.verdict, truth[generation - 1].verdict);
        // The winning line comes with the verdict; a lost table has none.
        EXPECT_EQ(answer.line, truth[generation - 1].moves);
    }
    EXPECT_NE(truth.back().verdict, Verdict::Undecided);
}

TEST(BackgroundVerdict, ATableOffTheSpotsIsUndecidedAndStoppingWhileBusyReturns)
{
    Answers answers;
    // The answer to generation 2 is held until the test has asked again, so
    // that the later questions surely wait while a search is under way.
    bool holding = false;
    bool released = false;
    std::condition_variable held;
    auto report = [&](std::uint64_t generation, const TableVerdict& answer) {
        std::unique_lock lock(answers.mutex);
        answers.list.emplace_back(generation, answer);
        answers.arrived.notify_all();
        if (generation != 2) return;
        holding = true;
        held.notify_all();
        held.wait(lock, [&] { return released; });
    };
    {
        BackgroundVerdict verdicts(report, testing::kTestLimits);
        Position off = positionOfDeck(seededDeck(2));
        off.spot[0] = kOffTable;
        verdicts.ask(1, off);
        ASSERT_TRUE(answers.waitFor(1));
        {
            const std::lock_guard lock(answers.mutex);
            EXPECT_EQ(answers.list.back().second.verdict, Verdict::Undecided);
        }
        verdicts.ask(2, positionOfDeck(seededDeck(2)));
        {
            std::unique_lock lock(answers.mutex);
            ASSERT_TRUE(held.wait_for(lock, std::chrono::seconds(20), [&] { return holding; }));
        }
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
    ASSERT_GE(answers.list.size(), 2u);
    ASSERT_LE(answers.list.size(), 3u);
    EXPECT_EQ(answers.list[1].first, 2u);
    if (answers.list.size() == 3) {
        EXPECT_EQ(answers.list[2].first, 9u);
    }
}

// With no limit the long table's search would take millions of positions:
// nothing below waits for it, so only a stop can let these tests end.
constexpr Limits kNoLimit{};

TEST(BackgroundVerdict, ANewQuestionStopsTheSearchUnderWayWhichIsNeverAnswered)
{
    Answers answers;
    BackgroundVerdict verdicts(answers.report(), kNoLimit);
    verdicts.ask(1, positionOf(ravo::testing::longSearchTable()));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const Position deal = positionOfDeck(seededDeck(1));
    verdicts.ask(2, deal);
    ASSERT_TRUE(answers.waitFor(2));
    const std::lock_guard lock(answers.mutex);
    ASSERT_EQ(answers.list.size(), 1u);
    EXPECT_EQ(answers.list[0].second.verdict, solve(deal, testing::kTestLimits).verdict);
}

TEST(BackgroundVerdict, AStopOrTheEndStopsTheSearchUnderWayWithNoAnswer)
{
    Answers answers;
    const Position longTable = positionOf(ravo::testing::longSearchTable());
    {
        BackgroundVerdict verdicts(answers.report(), kNoLimit);
        verdicts.ask(1, longTable);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        verdicts.stop();
        // Still there for the next question.
        verdicts.ask(2, positionOfDeck(seededDeck(1)));
        ASSERT_TRUE(answers.waitFor(2));
        verdicts.ask(3, longTable);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const std::lock_guard lock(answers.mutex);
    ASSERT_EQ(answers.list.size(), 1u);
    EXPECT_EQ(answers.list[0].first, 2u);
}

// The hint's searches run the same way: the newest question alone is
// answered, and with the move the guide would give.
TEST(BackgroundHint, ANewQuestionStopsTheSearchUnderWayAndOnlyItIsAnswered)
{
    Answers<Hint> answers;
    BackgroundHint hints(answers.report(), kNoLimit);
    const TableModel longTable = ravo::testing::longSearchTable();
    History longGame;
    longGame.begin(longTable);
    hints.ask(1, longTable, longGame);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

    const TableModel deal = dealtTable(seededDeck(1));
    History dealt;
    dealt.begin(deal);
    const SolveResult line = solve(positionOfDeck(seededDeck(1)), testing::kTestLimits);
    ASSERT_EQ(line.verdict, Verdict::Won);
    hints.ask(2, deal, dealt);
    ASSERT_TRUE(answers.waitFor(2));
    const std::lock_guard lock(answers.mutex);
    ASSERT_EQ(answers.list.size(), 1u);
    EXPECT_EQ(answers.list[0].second.kind, HintKind::Move);
    EXPECT_EQ(answers.list[0].second.move, line.moves.front());
}

}  // namespace
}  // namespace ravo::solver
