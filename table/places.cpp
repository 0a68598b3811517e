/*
 * Holds the fixed tables of what is drawn under the cards: the place images and the slot outlines.
 * Each table is built on first request and then handed out by reference; outlines take their
 * position from the slot functions, so they follow the slots.
 */
#include "table/places.h"

#include "table/slots.h"

namespace ravo {

const std::array<Place, kPlaceCount>& places()
{
    static const std::array<Place, kPlaceCount> all{{
        {1, PlaceKind::FreeCell, 3960, 120},
        {2, PlaceKind::FreeCell, 5880, 120},
        {3, PlaceKind::FreeCell, 3960, 1680},
        {4, PlaceKind::FreeCell, 5880, 1680},
        {5, PlaceKind::FreeCell, 3960, 3240},
        {6, PlaceKind::FreeCell, 5880, 3240},
        {7, PlaceKind::FreeCell, 3960, 4800},
        {8, PlaceKind::FreeCell, 5880, 4800},
        {9, PlaceKind::CentreCell, geo::kCentreCellLeft, geo::kCentreCellTop},
        {10, PlaceKind::BottomFreeCell, 3960, 6360},
        {11, PlaceKind::BottomFreeCell, 5880, 6360},
    }};
    return all;
}

// Number 1 reads index 0; 0 or 12 makes at() throw std::out_of_range, as 0 - 1 wraps to a huge
// index.
const Place& placeNumber(int number) { return places().at(static_cast<std::size_t>(number - 1)); }

std::string placeName(int number) { return std::string("Image").append(std::to_string(number)); }

const std::vector<SlotFrame>& slotFrames()
{
    static const std::vector<SlotFrame> frames = [] {
        std::vector<SlotFrame> out;
        auto add = [&out](int gridRow, int n) {
            const int slot = 10 * (gridRow - 1) + n;
            out.push_back({gridRow, n, zleft1(slot), ztop1(slot)});
        };
        // n 5 and 6 are left out because those slots lie over the free cells at Left 3960 and
        // 5880; in row 5 the same columns are n 4 and 5, so its last outline marks slot 48.
        for (int row = 1; row <= 4; ++row)
            for (int n : {1, 2, 3, 4, 7, 8, 9, 10}) add(row, n);
        for (int n : {1, 2, 3, 6, 7, 8}) add(5, n);
        return out;
    }();
    return frames;
}

std::string slotFrameName(const SlotFrame& frame)
{
    return std::string("r").append(std::to_string(frame.gridRow)).append("_").append(std::to_string(frame.n));
}

}  // namespace ravo
