// The solver's verdicts on a fixed run of the game's own deals and on the ten
// hardest deals known, as ravo-solve measured them: a change in the search
// that turns a single verdict fails here, not only in the README's figures.
#include <gtest/gtest.h>

#include <string>

#include "bench/hardest_deals.h"
#include "case_name.h"
#include "solver/search.h"
#include "table/deal_random.h"
#include "table/deal_text.h"
#include "tools/replay.h"

namespace ravo::solver {
namespace {

using ravo::testing::PrintTo;

// Far beyond the 70 034 positions of the hardest deal: a search that needs
// more has gone wrong, and stops undecided rather than run on.
constexpr Limits kFigureLimits{.maxNodes = 1'000'000};

struct SeedRun {
    const char* name;
    std::uint64_t firstSeed;  // and the 99 after it
    int won;
    const char* lostSeeds;
};
constexpr int kSeedsPerRun = 100;

// Seeds 1 to 1000 (ravo-solve --stats 1000 --seed 1): 779 can be won, 221
// cannot, none undecided. The lost seeds are those of ravo-solve --seed S.
const SeedRun kSeedRuns[] = {
    {"seeds_1_to_100", 1, 76, "2 7 12 22 24 36 39 41 50 51 57 63 64 66 67 71 76 78 79 83 85 89 95 100"},
    {"seeds_101_to_200", 101, 76,
     "112 120 121 123 131 132 133 146 153 154 156 160 167 172 179 182 183 186 187 190 192 193 199 200"},
    {"seeds_201_to_300", 201, 86, "204 210 212 225 229 251 254 260 264 266 271 283 291 294"},
    {"seeds_301_to_400", 301, 78,
     "310 321 326 328 332 342 345 346 356 360 362 364 366 373 376 380 386 387 389 392 393 396"},
    {"seeds_401_to_500", 401, 72,
     "411 412 414 418 421 423 428 432 434 438 446 447 450 453 454 457 461 463 468 470 "
     "474 481 492 493 494 495 496 497"},
    {"seeds_501_to_600", 501, 74,
     "501 518 521 525 526 529 532 533 537 538 540 545 551 553 557 558 560 566 570 573 "
     "577 578 580 582 592 595"},
    {"seeds_601_to_700", 601, 76,
     "607 610 611 613 614 616 626 628 633 636 639 647 648 657 659 667 668 672 673 674 684 691 693 697"},
    {"seeds_701_to_800", 701, 79, "704 706 709 721 724 728 740 743 751 752 758 760 770 773 774 777 779 781 792 794 799"},
    {"seeds_801_to_900", 801, 82, "810 819 822 837 843 852 857 864 865 867 875 877 881 883 885 891 898 900"},
    {"seeds_901_to_1000", 901, 80, "906 924 935 936 937 938 941 942 945 954 957 962 964 974 978 979 980 984 989 991"},
};

class SolverFigures : public ::testing::TestWithParam<SeedRun> {};

TEST_P(SolverFigures, EverySeedKeepsItsVerdict)
{
    const SeedRun& run = GetParam();
    int won = 0;
    std::string lost;
    for (std::uint64_t seed = run.firstSeed; seed < run.firstSeed + kSeedsPerRun; ++seed) {
        const SolveResult r = solve(positionOfDeck(seededDeck(seed)), kFigureLimits);
        ASSERT_NE(r.verdict, Verdict::Undecided) << "seed " << seed << " after " << r.nodes << " positions";
        if (r.verdict == Verdict::Won) ++won;
        else lost += (lost.empty() ? "" : " ") + std::to_string(seed);
    }
    EXPECT_EQ(won, run.won);
    EXPECT_EQ(lost, run.lostSeeds) << "the seeds that cannot be won";
}

INSTANTIATE_TEST_SUITE_P(Runs, SolverFigures, ::testing::ValuesIn(kSeedRuns), ravo::testing::CaseName());

// Each of the hardest deals keeps its verdict from its text alone, and a win
// is one: its moves, clicked on the table, end the game.
class HardestDeal : public ::testing::TestWithParam<int> {};

TEST_P(HardestDeal, KeepsItsVerdict)
{
    const bench::HardestDeal& deal = bench::kHardestDeals[static_cast<std::size_t>(GetParam())];
    const ParsedDeal parsed = parseDealText(deal.text);
    ASSERT_TRUE(parsed.ok()) << deal.text;
    const SolveResult r = solve(positionOfDeck(parsed.deck), kFigureLimits);
    ASSERT_NE(r.verdict, Verdict::Undecided) << "after " << r.nodes << " positions";
    EXPECT_EQ(r.verdict, deal.won ? Verdict::Won : Verdict::Lost);
    if (r.verdict != Verdict::Won) return;
    const std::vector<PlayedMove> played = replayMoves(parsed.deck, r.moves, Language::English);
    ASSERT_EQ(played.size(), r.moves.size());
    for (std::size_t k = 0; k < played.size(); ++k) EXPECT_TRUE(played[k].accepted) << "move " << k + 1;
    EXPECT_TRUE(played.back().won);
}

INSTANTIATE_TEST_SUITE_P(Deals, HardestDeal, ::testing::Range(0, static_cast<int>(bench::kHardestDeals.size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "seed_" +
                                    std::to_string(bench::kHardestDeals[static_cast<std::size_t>(info.param)].seed);
                         });

}  // namespace
}  // namespace ravo::solver
