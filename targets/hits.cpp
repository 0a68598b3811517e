/*
 * Finds what a table point reaches by testing one card-sized rectangle per card and keeping the
 * highest stacking value; place images count just when no card lies there.
 */
#include "targets/hits.h"

#include "table/places.h"

namespace ravo {

namespace {
bool covers(int left, int top, int x, int y)
{
    // Right and bottom edges are outside, so images laid edge to edge share no point.
    return x >= left && x < left + geo::kCardWidth && y >= top && y < top + geo::kCardHeight;
}
}  // namespace

Hit hitTest(const TableModel& model, int xTwips, int yTwips)
{
    Hit hit;
    std::uint32_t best = 0;
    forEachCard([&](CardId card) {
        if (!covers(model.left(card), model.top(card), xTwips, yTwips)) return;
        // The kind test lets a first card of stacking 0 win too.
        if (hit.kind == Hit::Kind::Nothing || model.stacking[card] > best) {
            hit.kind = Hit::Kind::Card;
            hit.card = card;
            best = model.stacking[card];
        }
    });
    if (hit.kind == Hit::Kind::Card) return hit;

    for (const Place& place : places()) {
        if (covers(place.left, place.top, xTwips, yTwips)) {
            hit.kind = Hit::Kind::Place;
            hit.place = place.number;
            return hit;
        }
    }
    return hit;
}

}  // namespace ravo
