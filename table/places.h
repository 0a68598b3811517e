#pragma once

#include <array>
#include <string>
#include <vector>

#include "table/geometry.h"

namespace ravo {

// The eleven place images that lie under the cards: ten free cells and the
// centre cell (Image9), numbered as their widgets are.
enum class PlaceKind { FreeCell, BottomFreeCell, CentreCell };

struct Place {
    int number;  // 1..11, the N of ImageN
    PlaceKind kind;
    Twips left;
    Twips top;
};

inline constexpr int kPlaceCount = 11;
inline constexpr int kCentreCellPlace = 9;

const std::array<Place, kPlaceCount>& places();  // indexed by number - 1
const Place& placeNumber(int number);
std::string placeName(int number);  // "Image9"

// Outlines under the slots that have no free cell; drawn only.
struct SlotFrame {
    int gridRow;
    int n;  // marks slot 10 * (gridRow - 1) + n
    Twips left;
    Twips top;
};
const std::vector<SlotFrame>& slotFrames();
std::string slotFrameName(const SlotFrame& frame);  // "r2_7"

}  // namespace ravo
