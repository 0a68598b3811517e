#pragma once

#include "table/geometry.h"

namespace ravo {

// Every window is laid out in twips and drawn at a fixed 15 twips to the
// pixel, whatever the screen: all that turns one into the other goes
// through here.
constexpr int toPixels(int twips) { return twips / geo::kTwipsPerPixel; }
constexpr int toTwips(int pixels) { return pixels * geo::kTwipsPerPixel; }

}  // namespace ravo
