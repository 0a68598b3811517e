/*
 * Converts a screen's pixel size to twips and rejects it only when width and height are both below
 * their minimum.
 */
#include "ui/screen_check.h"

#include "table/geometry.h"

namespace ravo {

namespace {
constexpr int kNeededWidthTwips = 12000;
constexpr int kNeededHeightTwips = 9000;
}  // namespace

bool screenLargeEnough(int widthPx, int heightPx)
{
    const int width = widthPx * geo::kTwipsPerPixel;
    const int height = heightPx * geo::kTwipsPerPixel;
    return !(width < kNeededWidthTwips && height < kNeededHeightTwips);
}

}  // namespace ravo
