#include "targets/click_points.h"

#include <algorithm>
#include <vector>

#include "table/places.h"

namespace ravo {

namespace {
struct Rect {
    int left;
    int top;
};

// Cuts [from, from + size) at every edge of the other rectangles that falls
// inside it; along that axis each piece is covered alike. Answers the middle
// of each piece, which stays well inside it after a conversion to pixels.
std::vector<int> pieceMiddles(int from, int size, const std::vector<Rect>& others, int Rect::*edge, int otherSize)
{
    std::vector<int> at{from, from + size};
    for (const Rect& r : others) {
        for (int e : {r.*edge, r.*edge + otherSize})
            if (e > from && e < from + size) at.push_back(e);
    }
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    std::vector<int> middles;
    for (std::size_t k = 0; k + 1 < at.size(); ++k) middles.push_back((at[k] + at[k + 1]) / 2);
    return middles;
}
}  // namespace

std::optional<ClickPoint> pointReaching(const TableModel& model, const Hit& wanted)
{
    Rect own{};
    if (wanted.kind == Hit::Kind::Card) {
        own = {model.left(wanted.card), model.top(wanted.card)};
    } else if (wanted.kind == Hit::Kind::Place) {
        const Place& place = placeNumber(wanted.place);
        own = {place.left, place.top};
    } else {
        return std::nullopt;
    }
    std::vector<Rect> others;
    forEachCard([&](CardId c) { others.push_back({model.left(c), model.top(c)}); });
    for (const Place& place : places()) others.push_back({place.left, place.top});

    // Cards and place images share one size.
    for (int x : pieceMiddles(own.left, geo::kCardWidth, others, &Rect::left, geo::kCardWidth))
        for (int y : pieceMiddles(own.top, geo::kCardHeight, others, &Rect::top, geo::kCardHeight))
            if (hitTest(model, x, y) == wanted) return ClickPoint{x, y};
    return std::nullopt;
}

}  // namespace ravo
