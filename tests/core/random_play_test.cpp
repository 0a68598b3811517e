/*
 * Drives the game's own click, deal and load functions with random events and tests the table
 * against rules spelled out here. RandomPlayer::step draws one event; clicks of every kind end in
 * clickAt, which runs hitTest and onTableClick and compares the table with a copy taken before.
 * After an event, checked calls brokenRule, which inspects positions, stacks, frames and states. A
 * fault is kept as text while false travels back up to the test, which stops there. One Tally
 * gathers the counts of all games in a shard and also decides when the shard ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "play/table_click.h"
#include "solver/moves.h"
#include "solver/play_move.h"
#include "solver/position.h"
#include "solver/search.h"
#include "table/deal.h"
#include "table/deal_random.h"
#include "table/deal_text.h"
#include "table/design_layout.h"
#include "table/loaded_deal.h"
#include "table/places.h"
#include "table/slots.h"
#include "targets/click_points.h"
#include "targets/hits.h"

// A player who clicks anywhere, deals, deals anew and loads at any moment,
// and now and then plays the solver's moves so that games go deep. After
// every event the table must still be one the rules can produce.
//
// RAVO_RANDOM_PLAY_EVENTS sets the events per shard (the sanitizer build
// runs many more); a failure names its shard, game and event, and replays
// alike from them.

namespace ravo {
namespace {

constexpr int kShards = 16;
constexpr long kDefaultEventsPerShard = 10'000;
// Counts calls of step. Each call adds at least one event to the tally, so a default shard of
// 10,000 events plays at most five games.
constexpr long kEventsPerGame = 2'000;
// Goes with every solve in playToTheEnd. A search that ends with any verdict but Won is no fault
// there: the event becomes a click on a card.
constexpr solver::Limits kPlanLimits{100'000, 0};

// strtol gives 0 for text that does not start with a number, so such a value, like zero or a
// negative one, falls back to the default.
long eventsPerShard()
{
    if (const char* text = std::getenv("RAVO_RANDOM_PLAY_EVENTS")) {
        const long n = std::strtol(text, nullptr, 10);
        if (n > 0) return n;
    }
    return kDefaultEventsPerShard;
}

// ---- what every table must be ----------------------------------------------

std::optional<int> gridColumnOf(int left)
{
    // Only an exact match counts, so a card that is off by a single unit is reported as lying at
    // no place.
    for (int c = 0; c < geo::kGridColumns; ++c)
        if (geo::gridLeft(c) == left) return c;
    return std::nullopt;
}

// 0..9: row tops and stacked tops alternating, as a card can lie.
std::optional<int> heightOf(int top)
{
    // The row index is doubled to make room for the stacked top between two row tops: the second
    // row top gives 2 and the second stacked top 3. Even heights are thus row tops, and the base
    // of a stack at odd height h lies at h - 1.
    for (int r = 0; r < geo::kGridRows; ++r) {
        if (geo::kRowTops[static_cast<std::size_t>(r)] == top) return 2 * r;
        if (geo::kStackedTops[static_cast<std::size_t>(r)] == top) return 2 * r + 1;
    }
    return std::nullopt;
}

std::string nameOf(CardId card) { return cardName(card); }

// The suit number doubles as the number of the foundation's row. Only the position is looked at
// here; that the run below the king is unbroken is left to brokenRule.
bool kingHome(const TableModel& m, int suit)
{
    const CardId king = CardId::of(suit, Rank::King);
    return m.left(king) == geo::kAceColumnLeft && m.top(king) == geo::stackedTop(suit);
}

int cardsHome(const TableModel& m)
{
    int home = 0;
    forEachDealtCard([&](CardId card) {
        home += m.left(card) == geo::kAceColumnLeft && m.top(card) == geo::stackedTop(card.row) ? 1 : 0;
    });
    return home;
}

bool allKingsHome(const TableModel& m)
{
    for (int s = 1; s <= kSuitCount; ++s)
        if (!kingHome(m, s)) return false;
    return true;
}

// The first rule the table breaks, or nothing.
std::string brokenRule(const TableModel& m)
{
    std::ostringstream why;
    // Cards by place: grid column, then height.
    std::array<std::array<std::vector<CardId>, 2 * geo::kGridRows>, geo::kGridColumns> at;
    // The callback cannot end the walk over the cards, so its return skips just one card. The flag
    // keeps the message to the first misplaced card and makes the function leave right after the
    // walk, before the incomplete grid is used.
    bool offTable = false;
    forEachCard([&](CardId card) {
        const auto column = gridColumnOf(m.left(card));
        const auto height = heightOf(m.top(card));
        if (!column || !height) {
            if (!offTable)
                why << nameOf(card) << " lies at Left " << m.left(card) << " Top " << m.top(card) << ", no place";
            offTable = true;
            return;
        }
        at[static_cast<std::size_t>(*column)][static_cast<std::size_t>(*height)].push_back(card);
    });
    if (offTable) return why.str();

    for (int s = 1; s <= kSuitCount; ++s) {
        const CardId ace = CardId::of(s, Rank::Ace);
        if (m.left(ace) != geo::kAceColumnLeft || m.top(ace) != geo::rowTop(s))
            return nameOf(ace) + " has moved";
    }

    for (int c = 0; c < geo::kGridColumns; ++c) {
        for (int h = 0; h < 2 * geo::kGridRows; ++h) {
            const std::vector<CardId>& here = at[static_cast<std::size_t>(c)][static_cast<std::size_t>(h)];
            if (here.empty()) continue;
            const std::string where = "Left " + std::to_string(geo::gridLeft(c)) + " height " + std::to_string(h);
            // A row top holds one card at most. Empty heights were skipped above, so here[0]
            // exists from this point on.
            if (h % 2 == 0) {
                if (here.size() > 1)
                    return nameOf(here[0]) + " and " + nameOf(here[1]) + " share the place at " + where;
                continue;
            }
            // An odd height is at least 1, so h - 1 is a valid index. Two cards at the row top
            // were already reported one round earlier, so what is caught here is a stack with no
            // base under it.
            const std::vector<CardId>& below = at[static_cast<std::size_t>(c)][static_cast<std::size_t>(h - 1)];
            if (below.size() != 1) return nameOf(here[0]) + " lies stacked at " + where + " on no base card";
            const CardId base = below[0];
            // A foundation runs up from its ace; any other stack away from
            // its base in one direction, its front card the farthest.
            std::vector<int> ranks;
            CardId front = here[0];
            for (CardId card : here) {
                if (card.row != base.row)
                    return nameOf(card) + " lies on the stack of " + nameOf(base) + ", another suit";
                ranks.push_back(card.col);
                // The highest stacking value marks the card that lies in front. The order of the
                // cards in the list says nothing about that, since they were collected in the
                // order of the walk.
                if (m.stacking[card] > m.stacking[front]) front = card;
            }
            std::sort(ranks.begin(), ranks.end());
            // The lowest rank settles the direction. On a base 9, the cards 6, 7 and 8 give step
            // -1 and the run 8, 7, 6, which matches once sorted. Cards 8 and 10 also give step -1,
            // but the run is then 8, 7, so a stack that goes both ways fails, as does one with a
            // gap.
            const bool upwards = ranks.front() > base.col;
            const int step = upwards ? 1 : -1;
            if (base.isAce() && !upwards) return "a card below the ace on " + nameOf(base);
            std::vector<int> run;
            for (std::size_t k = 1; k <= here.size(); ++k) run.push_back(base.col + step * static_cast<int>(k));
            std::sort(run.begin(), run.end());
            if (ranks != run) return "the stack on " + nameOf(base) + " is no unbroken run of its suit";
            // With three cards on a base 9 going down, the front card must be 9 - 3 = 6.
            if (front.col != base.col + step * static_cast<int>(here.size()))
                return "the front card of the stack on " + nameOf(base) + " is " + nameOf(front) + ", not the farthest";
        }
    }

    int frames = 0;
    CardId framedCard;
    forEachCard([&](CardId card) {
        if (m.framed[card]) {
            ++frames;
            framedCard = card;
        }
    });
    if (frames > 1) return std::to_string(frames) + " cards are framed";
    // The rule holds in one direction only: a framed card must be the selected one, but a selected
    // card may have no frame, which is how a new deal leaves it.
    if (frames == 1 && (m.selState != kCardSelected || framedCard != m.selected()))
        return nameOf(framedCard) + " is framed but not selected";
    if (m.selState != kNothingSelected && m.selState != kCardSelected)
        return "selState is " + std::to_string(m.selState);
    if (m.gameState != kNoDealYet && m.gameState != kDealMade) return "gameState is " + std::to_string(m.gameState);
    return {};
}

// What a player can see change, and the deal.
struct Visible {
    // The selected card itself is not among these fields, so a caller that cares about it has to
    // compare selected() as well. The equality below covers every field listed, and visibleOf
    // fills them by position, so both lists must keep the same order.
    CardGrid<Twips> cardLeft;
    CardGrid<Twips> cardTop;
    CardGrid<std::uint32_t> stacking;
    CardGrid<bool> framed;
    CardGrid<std::int16_t> deck;
    std::int16_t selState;
    int gameState;
    std::string dealText;
    std::array<int, kSuitCount> kingOut;
    friend bool operator==(const Visible&, const Visible&) = default;
};

Visible visibleOf(const TableModel& m)
{
    return {m.cardLeft, m.cardTop, m.stacking, m.framed, m.deck, m.selState, m.gameState, m.dealText, m.kingOut};
}

// The table as the game lays this deal out, positions only.
bool laidOutAsDealt(const TableModel& m)
{
    bool ok = true;
    forEachDealtCard([&](CardId card) {
        // Works the position out from the slot number in the deck, so it needs a deck that has
        // been dealt; dealAnew looks for an empty deck before it gets here.
        ok = ok && m.left(card) == zleft1(m.deck[card]) && m.top(card) == ztop1(m.deck[card]);
    });
    return ok;
}

// ---- the player ---------------------------------------------------------------

struct Tally {
    // Also grows by one for each move of a line played by playToTheEnd, on top of the one that
    // step counts: a line of 40 moves adds 41.
    long events = 0;
    long clicks = 0;
    long refused = 0;
    long moves = 0;
    // A part of moves, not an addition to it, as these moves are made by the same clicks.
    long solverMoves = 0;
    long deals = 0;
    long loads = 0;
    long victories = 0;
    int mostCardsHome = 0;
};

class RandomPlayer {
public:
    // Every random choice of a game comes from this one seeded generator, including the seeds of
    // its deals, so adding or reordering a pick changes the whole game after it. The tally is held
    // by reference and must outlive the player.
    RandomPlayer(std::uint64_t seed, Tally& tally) : chance_(seed), tally_(tally) { start(m_); }

    // Runs one event and checks the table after it; false on the first fault.
    bool step()
    {
        ++tally_.events;
        // The limits add up, so an event's share is the gap to the limit before it: 30 in 100 for
        // a click anywhere, 20 for a card, 6 for a place, 32 for a solver move, 3 for a new deal,
        // 2 for dealing anew, 4 for a load, 1 for playing to the end, and the last 2 for a click
        // inside the window.
        const int roll = pick(100);
        // The range reaches 600 beyond the client area on every side, so some clicks carry
        // negative or too large coordinates and must be borne like any other.
        if (roll < 30) return clickAt(pick(geo::kClientWidth + 1200) - 600, pick(geo::kClientHeight + 1200) - 600);
        if (roll < 50) return clickOnCard();
        if (roll < 56) return clickOnPlace();
        if (roll < 88) return solverMove();
        if (roll < 91) return newDeal();
        if (roll < 93) return dealAnew();
        if (roll < 97) return load();
        if (roll < 98) return playToTheEnd();
        return clickAt(pick(geo::kClientWidth), pick(geo::kClientHeight));
    }

    const std::string& fault() const { return fault_; }
    const TableModel& table() const { return m_; }

private:
    // Gives 0 to n - 1. n must be above 0, which is why solverMove and load look for an empty list
    // before they pick from it.
    int pick(int n) { return static_cast<int>(chance_() % static_cast<std::uint64_t>(n)); }

    bool failed(const std::string& what)
    {
        fault_ = what;
        return false;
    }

    bool checked(const std::string& event)
    {
        // Runs after the event's own checks, so a more exact message from those comes first. The
        // record of cards home is raised only for a table that passed.
        const std::string broken = brokenRule(m_);
        if (!broken.empty()) return failed(event + ": " + broken);
        tally_.mostCardsHome = std::max(tally_.mostCardsHome, cardsHome(m_));
        return true;
    }

    std::string describe(const Hit& hit) const
    {
        switch (hit.kind) {
        case Hit::Kind::Card: return nameOf(hit.card);
        case Hit::Kind::Place: return "Image" + std::to_string(hit.place);
        case Hit::Kind::Nothing: break;
        }
        return "nothing";
    }

    // One click as the window hands it on, with what it must and must not do.
    bool clickAt(int x, int y, Outcome* result = nullptr)
    {
        ++tally_.clicks;
        const Hit hit = hitTest(m_, x, y);
        const std::string event = "click at " + std::to_string(x) + "," + std::to_string(y) + " on " + describe(hit);
        // onTableClick changes the table in place, so the copy has to be taken before it; all the
        // comparisons below rest on it.
        const TableModel before = m_;
        const Outcome outcome = onTableClick(m_, hit);
        if (result) *result = outcome;

        if (hit.kind == Hit::Kind::Nothing) {
            if (outcome != Outcome{}) return failed(event + ": a click on nothing answered something");
            if (!(visibleOf(before) == visibleOf(m_)) || before.selected() != m_.selected())
                return failed(event + ": a click on nothing changed the table");
        }
        if (outcome.notice != Notice::None) {
            ++tally_.refused;
            if (outcome.moved || outcome.won) return failed(event + ": refused, yet it moved");
            // A refused click must leave everything visible as it was, with one exception. The
            // expected state is adjusted only if the selection had no frame before and is gone
            // now, so keeping such a selection passes as well.
            Visible expected = visibleOf(before);
            // A selection whose frame a new deal took is dropped by the refusal.
            const bool lost = before.selState == kCardSelected && !before.framed[before.selected()];
            if (lost && m_.selState == kNothingSelected) expected.selState = kNothingSelected;
            if (!(expected == visibleOf(m_))) return failed(event + ": refused, yet the table changed");
        }
        if (outcome.moved) {
            ++tally_.moves;
            // The default grid has no frame set, so one comparison shows that no card on the table
            // is still framed.
            if (m_.selState != kNothingSelected || !(m_.framed == CardGrid<bool>{}))
                return failed(event + ": a move left a card selected or framed");
        }
        // Victory must be reported exactly when this click moved something and every king is home
        // afterwards. A click that moves nothing on a finished table must therefore not report it
        // a second time.
        if (outcome.won != (outcome.moved && allKingsHome(m_)))
            return failed(event + (outcome.won ? ": victory reported with a king out"
                                               : ": every king is home, no victory"));
        if (outcome.won) ++tally_.victories;
        // Selecting a card or letting it go may change frames and selState but not which card lies
        // in front.
        if (!outcome.moved && before.cardLeft == m_.cardLeft && before.cardTop == m_.cardTop &&
            !(before.stacking == m_.stacking))
            return failed(event + ": nothing moved, yet the stacking changed");
        return checked(event);
    }

    bool clickOn(const Hit& wanted, Outcome* result = nullptr)
    {
        const std::optional<ClickPoint> p = pointReaching(m_, wanted);
        // Looks for a point where hitTest would find the wanted target, so covered parts are
        // avoided. Having no such point is a fault, because the callers ask only for targets that
        // a player must be able to click.
        if (!p) return failed(describe(wanted) + " cannot be reached by any click");
        return clickAt(p->x, p->y, result);
    }

    bool clickOnCard()
    {
        const CardId card{1 + pick(kSuitCount), 1 + pick(kRankCount)};
        // The point lies within the chosen card's rectangle, but another card may cover it there.
        // clickAt asks hitTest again, so the event is judged by what was really hit.
        return clickAt(m_.left(card) + pick(geo::kCardWidth), m_.top(card) + pick(geo::kCardHeight));
    }

    bool clickOnPlace()
    {
        const Place& place = places()[static_cast<std::size_t>(pick(kPlaceCount))];
        return clickAt(place.left + pick(geo::kCardWidth), place.top + pick(geo::kCardHeight));
    }

    // A legal move from the solver's list, played by the game's own clicks;
    // the table must reach the position the solver worked out.
    bool playSolverMove(const solver::Successor& next)
    {
        if (m_.selState == kCardSelected) {
            // A click on the selected card lets it go. A selection that lost
            // its frame to a new deal may lie covered now: a click on another
            // card drops it.
            const Hit selected = Hit::onCard(m_.selected());
            // If the selected card is covered, the first card of the coming move is clicked
            // instead. That click only drops the old selection; the move proper still starts with
            // its own first click below.
            if (!clickOn(pointReaching(m_, selected) ? selected : Hit::onCard(next.move.first))) return false;
            if (m_.selState != kNothingSelected) return failed("the selection was not let go");
        }
        const std::string event = "solver move " + nameOf(next.move.first) + " to " + describe(next.move.second);
        if (!clickOn(Hit::onCard(next.move.first))) return false;
        if (m_.selState != kCardSelected) return failed(event + ": the first click selected nothing");
        Outcome outcome;
        if (!clickOn(next.move.second, &outcome)) return false;
        if (!outcome.moved) return failed(event + ": the game refused a move the solver lists");
        // An accepted move is not yet a correct one: the position read back from the table must
        // equal the one the solver computed, which holds the solver's rules and the game's
        // together.
        if (!(solver::positionOf(m_) == next.after)) return failed(event + ": the table is not where the solver said");
        ++tally_.solverMoves;
        return true;
    }

    bool solverMove()
    {
        if (m_.gameState != kDealMade) return clickOnCard();
        std::vector<solver::Successor> moves;
        solver::generateMoves(solver::positionOf(m_), moves);
        // A table without any move left would hold the game up, so a new deal takes its place.
        if (moves.empty()) return newDeal();
        // Half the time the move that brings most home, so that games go deep.
        std::size_t chosen = static_cast<std::size_t>(pick(static_cast<int>(moves.size())));
        if (pick(2) == 0) {
            // Starting at -1 lets the first trial win even with no card home, and the strict
            // comparison keeps the earliest of equals: trials that bring 5, 7 and 7 cards home
            // choose the second. Each trial is played on a copy, so the real table is changed only
            // by the clicks that follow.
            int most = -1;
            for (std::size_t k = 0; k < moves.size(); ++k) {
                TableModel trial = m_;
                solver::playMove(trial, moves[k].move);
                if (cardsHome(trial) > most) {
                    most = cardsHome(trial);
                    chosen = k;
                }
            }
        }
        return playSolverMove(moves[chosen]);
    }

    // When the solver finds a win from here, plays it all: the victory must
    // come with the last move and not before.
    bool playToTheEnd()
    {
        if (m_.gameState != kDealMade) return newDeal();
        const solver::Position from = solver::positionOf(m_);
        const solver::SolveResult line = solver::solve(from, kPlanLimits);
        if (line.verdict != solver::Verdict::Won) return clickOnCard();
        solver::Position p = from;
        std::vector<solver::Successor> moves;
        for (const solver::Move& move : line.moves) {
            moves.clear();
            solver::generateMoves(p, moves);
            // The line holds bare moves, while playSolverMove also needs the position after each
            // one. That is found by listing the moves from p again and taking the entry with the
            // same move.
            const auto next =
                std::find_if(moves.begin(), moves.end(), [&](const solver::Successor& s) { return s.move == move; });
            if (next == moves.end()) return failed("the solver's line holds a move it does not list");
            const long victoriesBefore = tally_.victories;
            if (!playSolverMove(*next)) return false;
            // Compares addresses and not values, since an equal move could stand earlier in the
            // line.
            const bool last = &move == &line.moves.back();
            if ((tally_.victories > victoriesBefore) != last)
                return failed(last ? "no victory after the solver's last move" : "victory before the last move");
            // next points into moves, so the position must be copied out before the next round
            // clears that list.
            p = next->after;
            ++tally_.events;
        }
        return true;
    }

    bool newDeal()
    {
        ++tally_.deals;
        DealRandom random(chance_());
        rasklad(m_, random);
        if (m_.gameState != kDealMade) return failed("new deal: the deal is not in play");
        if (!laidOutAsDealt(m_)) return failed("new deal: a card is not on its slot");
        // Only the frames must be gone. A selection may outlive the deal, which is the case that
        // clickAt and playSolverMove make room for.
        if (!(m_.framed == CardGrid<bool>{})) return failed("new deal: a frame is left");
        if (m_.dealText != formatDealText(m_.deck)) return failed("new deal: dealText is not the deck");
        // Kept so that load can hand a deal of this same game back later.
        deals_.push_back(m_.dealText);
        return checked("new deal");
    }

    bool dealAnew()
    {
        // A deck of zeros means that nothing has been dealt in this game, so there is no deal to
        // lay out again.
        if (m_.deck == CardGrid<std::int16_t>{}) return clickOnCard();
        Visible expected = visibleOf(m_);
        rasklzan(m_);
        // Has to come before the comparison below, which takes the new positions over from the
        // table and so can no longer tell whether they are right.
        if (!laidOutAsDealt(m_)) return failed("deal anew: the deal is not laid out again");
        // Only the positions change: a selected card stays selected and framed.
        expected.cardLeft = m_.cardLeft;
        expected.cardTop = m_.cardTop;
        if (!(expected == visibleOf(m_))) return failed("deal anew changed more than the positions");
        return checked("deal anew");
    }

    // The load dialog hands back a saved deal, nothing, or a torn line.
    bool load()
    {
        ++tally_.loads;
        // Kind 0 is a saved deal, 1 an empty text and 2 a torn line. Without a saved deal the
        // choice is between 1 and 2.
        const int kind = deals_.empty() ? 1 + pick(2) : pick(3);
        const TableModel before = m_;
        if (kind == 0) {
            const std::string& text = deals_[static_cast<std::size_t>(pick(static_cast<int>(deals_.size())))];
            const LoadedDeal loaded = takeLoadedDeal(m_, text);
            if (loaded.result != LoadedDealResult::LaidOut) return failed("load of a dealt deal: not laid out");
            if (m_.dealText != text || m_.gameState != kDealMade || !laidOutAsDealt(m_))
                return failed("load of a dealt deal: the table is not that deal");
            return checked("load of a saved deal");
        }
        std::string text;
        if (kind == 2) {
            text = deals_.empty() ? std::string(" 1, 2, 3") : deals_.back();
            // pick stays below the size, so at least one character is lost. Cutting \" 1, 2, 3\"
            // to five characters leaves \" 1, 2\", and with the added number the text reads \" 1,
            // 2, 1\".
            text.resize(static_cast<std::size_t>(pick(static_cast<int>(text.size()))));
            text += pick(2) == 0 ? ", 1" : "";
        }
        const LoadedDeal loaded = takeLoadedDeal(m_, text);
        if (loaded.result == LoadedDealResult::LaidOut) return failed("a torn line was laid out: '" + text + "'");
        // A refused load must not leave half of the text behind: positions, deck, dealText and
        // selection state have to be what they were before.
        if (!(visibleOf(before) == visibleOf(m_)))
            return failed("a load of '" + text + "' that was refused changed the table");
        return checked("load of '" + text + "'");
    }

    std::mt19937_64 chance_;
    Tally& tally_;
    TableModel m_;
    std::string fault_;
    std::vector<std::string> deals_;
};

class RandomPlay : public ::testing::TestWithParam<int> {};

TEST_P(RandomPlay, KeepsEveryRuleAfterEveryEvent)
{
    const long events = eventsPerShard();
    Tally tally;
    const int shard = GetParam();
    for (long game = 0; tally.events < events; ++game) {
        // Shard 2, game 3 gives 2,000,009. The factor keeps the seeds of two shards apart until
        // one of them has played more than a million games.
        const std::uint64_t seed = static_cast<std::uint64_t>(shard) * 1'000'003 + static_cast<std::uint64_t>(game);
        // Each game gets a new player, with its own table and list of deals, while the tally runs
        // on through the shard.
        RandomPlayer player(seed, tally);
        for (long e = 0; e < kEventsPerGame && tally.events < events; ++e)
            ASSERT_TRUE(player.step()) << "shard " << shard << ", game seed " << seed << ", event " << e << ": "
                                       << player.fault();
    }
    std::cout << "random play, shard " << shard << ": " << tally.events << " events, " << tally.clicks << " clicks ("
              << tally.refused << " refused), " << tally.moves << " moves (" << tally.solverMoves << " the solver's), "
              << tally.deals << " deals, " << tally.loads << " loads, " << tally.victories << " victories, at most "
              << tally.mostCardsHome << " cards home\n";
    // Without these a full run proved little: games must go deep and be won.
    if (events >= kDefaultEventsPerShard) {
        // Asked only of runs of at least the default length, as a short run set through the
        // environment may well end without a victory.
        EXPECT_GT(tally.victories, 0);
        EXPECT_GT(tally.refused, 0);
        EXPECT_GT(tally.solverMoves, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomPlay, ::testing::Range(0, kShards),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Shard" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace ravo
