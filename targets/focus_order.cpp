/*
 * Finds what a click can reach on the table and moves a focus among those targets. focusRows asks
 * pointReaching about each card and place, measures how much of it shows, and groups the reachable
 * ones by grid row, left to right. The stepping, routing and keeping functions work on these rows
 * alone and match targets by their Hit, so the rows have to be built again once the table has
 * changed.
 */
#include "targets/focus_order.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

#include "table/places.h"

namespace ravo {

namespace {
struct Box {
    int left, top, right, bottom;
    // Strict comparisons: boxes that only share an edge do not overlap.
    bool overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

Box cardBox(int left, int top) { return {left, top, left + geo::kCardWidth, top + geo::kCardHeight}; }

// Picks the last row starting at or above this Top, so a stacked card belongs to the row it hangs
// from: 6600 gives row 5, which starts at 6360. A Top above the first row counts as row 1.
int gridRowOf(int top)
{
    int row = 1;
    for (int r = 1; r <= geo::kGridRows; ++r)
        if (top >= geo::rowTop(r)) row = r;
    return row;
}

// Cuts away the bands that cards in front cover across the whole width or
// height; odd overlaps leave the rest as it is, which errs towards showing
// too much rather than nothing.
Box visiblePart(Box own, const std::vector<Box>& inFront)
{
    Box v = own;
    for (const Box& f : inFront) {
        if (!f.overlaps(v)) continue;
        // A card at the same Left but 240 twips lower spans the width and the bottom edge, so only
        // the upper 240 twips stay visible.
        if (f.left <= v.left && f.right >= v.right) {
            if (f.top <= v.top) v.top = std::max(v.top, f.bottom);
            else if (f.bottom >= v.bottom) v.bottom = std::min(v.bottom, f.top);
        } else if (f.top <= v.top && f.bottom >= v.bottom) {
            if (f.left <= v.left) v.left = std::max(v.left, f.right);
            else if (f.right >= v.right) v.right = std::min(v.right, f.left);
        }
    }
    // Several bands together may remove everything; the whole box is then returned, so width and
    // height stay positive.
    if (v.right <= v.left || v.bottom <= v.top) return own;
    return v;
}

FocusTarget targetFor(const TableModel& model, const Hit& hit, int left, int top, ClickPoint point)
{
    FocusTarget t;
    t.hit = hit;
    t.left = static_cast<Twips>(left);
    t.top = static_cast<Twips>(top);
    t.gridRow = gridRowOf(top);
    t.point = point;
    const Box own = cardBox(left, top);
    std::vector<Box> inFront;
    forEachCard([&](CardId c) {
        // Only cards stacked higher can hide a card. For a place no card is skipped, since places
        // lie under them all.
        if (hit.kind == Hit::Kind::Card && (c == hit.card || model.stacking[c] <= model.stacking[hit.card])) return;
        const Box b = cardBox(model.left(c), model.top(c));
        if (b.overlaps(own)) inFront.push_back(b);
    });
    t.covered = hit.kind == Hit::Kind::Card && !inFront.empty();
    const Box v = visiblePart(own, inFront);
    t.visibleLeft = v.left;
    t.visibleTop = v.top;
    t.visibleWidth = v.right - v.left;
    t.visibleHeight = v.bottom - v.top;
    return t;
}

struct RowPlace {
    std::size_t row, index;
};

std::optional<RowPlace> positionOf(const FocusRows& rows, const Hit& hit)
{
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t i = 0; i < rows[r].size(); ++i)
            if (rows[r][i].hit == hit) return RowPlace{r, i};
    return std::nullopt;
}

// The target of `row` nearest below or above `from`: nearest column first,
// then the nearer height.
Hit nearestInRow(const std::vector<FocusTarget>& row, const FocusTarget& from)
{
    const FocusTarget* best = nullptr;
    auto key = [&](const FocusTarget& t) {
        // The column difference decides first: a target straight below at 960 twips beats one 480
        // aside at no height difference. On a full tie the earlier target in the row stays.
        return std::pair{std::abs(t.left - from.left), std::abs(t.top - from.top)};
    };
    for (const FocusTarget& t : row)
        if (!best || key(t) < key(*best)) best = &t;
    return best->hit;
}
}  // namespace

FocusRows focusRows(const TableModel& model)
{
    std::vector<FocusTarget> all;
    auto consider = [&](const Hit& hit, int left, int top) {
        if (const auto point = pointReaching(model, hit)) all.push_back(targetFor(model, hit, left, top, *point));
    };
    forEachCard([&](CardId c) { consider(Hit::onCard(c), model.left(c), model.top(c)); });
    for (const Place& p : places()) consider(Hit::onPlace(p.number), p.left, p.top);

    // The grouping below compares a target only with the last row made, so gridRow has to be the
    // first sort key.
    std::stable_sort(all.begin(), all.end(), [](const FocusTarget& a, const FocusTarget& b) {
        return std::tuple{a.gridRow, a.left, a.top} < std::tuple{b.gridRow, b.left, b.top};
    });
    FocusRows rows;
    for (const FocusTarget& t : all) {
        if (rows.empty() || rows.back().front().gridRow != t.gridRow) rows.emplace_back();
        rows.back().push_back(t);
    }
    return rows;
}

const FocusTarget* findTarget(const FocusRows& rows, const Hit& hit)
{
    const auto at = positionOf(rows, hit);
    return at ? &rows[at->row][at->index] : nullptr;
}

Hit focusStep(const FocusRows& rows, const Hit& from, FocusMove move)
{
    if (rows.empty()) return Hit{};
    const auto at = positionOf(rows, from);
    // A focus whose target is gone restarts at the first target of the top row.
    if (!at) return rows.front().front().hit;
    const std::vector<FocusTarget>& row = rows[at->row];
    switch (move) {
    // Left and Right stop at the ends of the row instead of wrapping; the test for 0 keeps the
    // unsigned index from going below zero.
    case FocusMove::Left: return row[at->index == 0 ? 0 : at->index - 1].hit;
    case FocusMove::Right: return row[std::min(at->index + 1, row.size() - 1)].hit;
    case FocusMove::Home: return row.front().hit;
    case FocusMove::End: return row.back().hit;
    case FocusMove::Up:
        return at->row == 0 ? from : nearestInRow(rows[at->row - 1], row[at->index]);
    case FocusMove::Down:
        return at->row + 1 == rows.size() ? from : nearestInRow(rows[at->row + 1], row[at->index]);
    }
    return from;
}

std::vector<FocusMove> focusRoute(const FocusRows& rows, const Hit& from, const Hit& to)
{
    if (from == to || !findTarget(rows, to) || !findTarget(rows, from)) return {};
    // Breadth first over the targets: a table has at most 63 of them.
    struct Step {
        Hit at;
        std::size_t cameFrom;
        FocusMove move;
    };
    // Serves as both queue and record of visited targets. The move in entry 0 is a filler, as the
    // walk back stops before reading it.
    std::vector<Step> seen{{from, 0, FocusMove::Left}};
    constexpr std::array kMoves{FocusMove::Left, FocusMove::Right, FocusMove::Up,
                                FocusMove::Down, FocusMove::Home, FocusMove::End};
    for (std::size_t k = 0; k < seen.size(); ++k) {
        for (FocusMove move : kMoves) {
            const Hit next = focusStep(rows, seen[k].at, move);
            // Moves that stay put return a target already seen, so they drop out here and the
            // search ends.
            if (std::any_of(seen.begin(), seen.end(), [&](const Step& s) { return s.at == next; })) continue;
            seen.push_back({next, k, move});
            if (!(next == to)) continue;
            std::vector<FocusMove> route;
            // Follows cameFrom from the goal to the start, which collects the moves last first;
            // hence the reversal.
            for (std::size_t at = seen.size() - 1; at != 0; at = seen[at].cameFrom) route.push_back(seen[at].move);
            std::reverse(route.begin(), route.end());
            return route;
        }
    }
    return {};
}

// The caller passes the old position because a target that has vanished can no longer be looked up
// in rows.
Hit focusKept(const FocusRows& rows, const Hit& was, int wasLeft, int wasTop)
{
    if (rows.empty()) return Hit{};
    if (findTarget(rows, was)) return was;
    const FocusTarget* best = nullptr;
    long bestDistance = std::numeric_limits<long>::max();
    for (const auto& row : rows)
        for (const FocusTarget& t : row) {
            const long dx = t.left - wasLeft, dy = t.top - wasTop;
            // Squares are enough for comparing: 960 across (921600) is nearer than 1200 down
            // (1440000). The first of equally near targets wins.
            const long d = dx * dx + dy * dy;
            if (d < bestDistance) {
                bestDistance = d;
                best = &t;
            }
        }
    return best->hit;
}

}  // namespace ravo
