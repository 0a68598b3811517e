#pragma once

#include <vector>

#include "solver/position.h"
#include "targets/hits.h"

namespace ravo::solver {

// A pair of clicks that moves something: first the card to select, then
// its destination (a card, an ace included, or a place image).
struct Move {
    CardId first;
    Hit second;
    friend bool operator==(const Move&, const Move&) = default;
};

struct Successor {
    Move move;
    Position after;
    int movedCards = 1;  // more than one when a stack went along
};

// A move as the search keeps it on its line, eight bytes rather than a whole
// position after it: the card clicked, the other end of the run of its
// suit that goes along, the spots of the card and of the rest of the run,
// what the second click names and how early the search tries it.
struct Step {
    CardIndex card;
    std::uint8_t runTo;   // the rank of the run's other end, the card's own when it goes alone
    Spot first;           // where the card goes
    Spot rest;            // where the rest of the run goes
    std::uint8_t target;  // a dealt card's index, kAceTarget + suit row, or kPlaceTarget + place number
    std::uint8_t priority;
    static constexpr std::uint8_t kAceTarget = 64;
    static constexpr std::uint8_t kPlaceTarget = 128;
};

Move moveOf(const Step& step);
// What a move's second click names, coded as a Step's target: moveOf's inverse.
std::uint8_t targetOf(const Hit& second);
// The cards a step moves: bit i for card i.
std::uint64_t movedCards(const Step& step);
// The position a step leads to from the one it was listed for.
void apply(Position& p, const Step& step);

// What the move checks ask of a position. The search keeps one beside each
// position on its line and works out the next one's from it: a move changes
// a few spots only, and building it from nothing cost half of listing moves.
inline constexpr int kTopCount = geo::kGridRows * 2;
struct Board {
    std::array<CardIndex, kSpotCount> front;  // the card a click on the spot reaches, kNoCard where none lies
    std::array<std::uint16_t, kTopCount> columns;  // of the dealt cards at each Top, bit c for column c
    std::uint64_t fronts = 0;  // bit i: card i is the front card of its spot
    std::uint64_t stacked = 0;  // bit i: card i lies at a stacked spot
    friend bool operator==(const Board&, const Board&) = default;
};

Board boardOf(const Position& p);
// The board of `after`, which `step` made of `before`, whose board is `was`.
void boardAfter(const Board& was, const Position& before, const Position& after, const Step& step, Board& out);

// Which moves to list. The empty free cells of the upper rows are all alike
// (see StateKey), so a search needs only one of them for each card.
enum class CellChoice { EveryCell, OneUpperCell };

// Every click pair that the click handlers carry out from this position,
// with the position each one leads to. Worked out on the spots alone; the
// tests hold it against the handlers themselves.
void generateMoves(const Position& p, std::vector<Successor>& out, CellChoice cells = CellChoice::EveryCell);
// The same moves as steps, in the same order, appended to `out`.
void generateSteps(const Position& p, std::vector<Step>& out, CellChoice cells = CellChoice::EveryCell);
// The same, with the position's board at hand.
void generateSteps(const Position& p, const Board& b, std::vector<Step>& out, CellChoice cells = CellChoice::EveryCell);

// A card lies on the centre-cell card: neither can ever be selected again,
// so that suit can never be completed.
bool isHopeless(const Position& p);

}  // namespace ravo::solver
