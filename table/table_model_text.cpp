/*
 * Prints a table as short text that leaves out what is as expected: each card is compared with the
 * place and the stacking it has when just laid out, and matching cards are not named. The stream
 * operator writes the state and the deal, then the moved cards, the frames and the stacking, and
 * ends with the remembered clicks. The model is only read.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "table/deal_text.h"
#include "table/design_layout.h"
#include "table/slots.h"
#include "table/table_model.h"

namespace ravo {

namespace {

struct Point {
    Twips left, top;
    friend bool operator==(Point, Point) = default;
};

// Where the deal puts a card, or, before the first deal, the ordered layout;
// the aces stand on their column throughout.
Point homeOf(const TableModel& m, CardId card)
{
    // Aces have no slot, so they are answered before the deck is read.
    if (card.isAce()) return {geo::kAceColumnLeft, geo::rowTop(card.row)};
    // Slots count from 1, so a 0 in the deck means that this card has been given none.
    const int slot = m.deck[card] != 0 ? m.deck[card] : designSlot(card);
    return {zleft1(slot), ztop1(slot)};
}

// The value start() gives: the cards stacked in the order they are visited.
std::uint32_t laidOutStacking(CardId card)
{
    // Im1_1 gives 1, Im2_1 gives 14 and Im4_13 gives 52.
    return static_cast<std::uint32_t>((card.row - 1) * kRankCount + card.col);
}

std::string nameOrNone(CardId card) { return card == CardId{} ? std::string("none") : cardName(card); }

bool noDeck(const TableModel& m)
{
    // One filled slot is enough for the deck to count as present.
    bool none = true;
    forEachDealtCard([&](CardId card) { none = none && m.deck[card] == 0; });
    return none;
}

// The cards away from home, those sharing a place named together:
// "Im1_3 1080,360; Im1_2 Im1_4 30000,30000".
void printMoved(std::ostream& os, const TableModel& m)
{
    std::vector<std::pair<Point, std::string>> places;
    forEachCard([&](CardId card) {
        const Point at{m.left(card), m.top(card)};
        if (at == homeOf(m, card)) return;
        // The search keeps places in the order their first card is visited, so equal tables print
        // alike.
        auto same = std::find_if(places.begin(), places.end(), [&](const auto& p) { return p.first == at; });
        if (same == places.end()) places.push_back({at, cardName(card)});
        else same->second += " " + cardName(card);
    });
    os << "  moved:";
    if (places.empty()) os << " none";
    for (std::size_t k = 0; k < places.size(); ++k)
        os << (k == 0 ? " " : "; ") << places[k].second << ' ' << places[k].first.left << ',' << places[k].first.top;
    os << '\n';
}

void printStacking(std::ostream& os, const TableModel& m)
{
    std::vector<std::pair<std::uint32_t, CardId>> changed;
    forEachCard([&](CardId card) {
        if (m.stacking[card] != laidOutStacking(card)) changed.push_back({m.stacking[card], card});
    });
    // Listed from back to front; the stable sort leaves cards with equal values in deal order.
    std::stable_sort(changed.begin(), changed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    os << "  stacking, where not as laid out:";
    if (changed.empty()) os << " none";
    for (std::size_t k = 0; k < changed.size(); ++k)
        os << (k == 0 ? " " : ", ") << cardName(changed[k].second) << ' ' << changed[k].first;
    os << '\n';
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const TableModel& m)
{
    os << '{';
    if (m.gameState == kDealMade) os << "dealt";
    else if (m.gameState == kNoDealYet) os << "no deal yet";
    else os << "gameState " << m.gameState;
    // This name comes from selRow and selCol, while selCard is printed with the last clicks, so a
    // disagreement between them shows.
    if (m.selState == kCardSelected) os << ", selected " << cardName(m.selected());
    else if (m.selState == kNothingSelected) os << ", nothing selected";
    else os << ", selState " << m.selState;
    os << ", front " << m.frontmost << ", kings out";
    for (int k : m.kingOut) os << ' ' << k;
    os << "\n  deal \"" << m.dealText << "\"";
    if (noDeck(m)) os << ", no deck";
    else if (formatDealText(m.deck) != m.dealText) os << ", deck \"" << formatDealText(m.deck) << "\"";
    os << '\n';

    printMoved(os, m);
    os << "  framed:";
    bool any = false;
    forEachCard([&](CardId card) {
        if (!m.framed[card]) return;
        os << ' ' << cardName(card);
        any = true;
    });
    os << (any ? "\n" : " none\n");
    printStacking(os, m);

    // What the click handlers keep between the two clicks of a move.
    os << "  last clicks: selection " << m.selRow << ',' << m.selCol << " card " << nameOrNone(m.selCard)
       << "; clicked " << nameOrNone(m.clickCard) << " col " << m.clickCol << "; target " << nameOrNone(m.tgtCard)
       << ' ' << m.tgtRow << ',' << m.tgtCol << " left " << m.tgtLeft << '}';
    return os;
}

}  // namespace ravo
