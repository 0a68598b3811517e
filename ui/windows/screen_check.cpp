/*
 * Measures a screen in twips and refuses it only when both sides are short.
 */
#include "ui/windows/screen_check.h"

#include "ui/toolkit/twips.h"

namespace ravo {

namespace {
constexpr int kNeededWidthTwips = 12000;
constexpr int kNeededHeightTwips = 9000;
}  // namespace

bool screenLargeEnough(int widthPx, int heightPx)
{
    const int width = toTwips(widthPx);
    const int height = toTwips(heightPx);
    // At 15 twips a pixel, 640 x 480 gives 9600 x 7200: refused.
    return !(width < kNeededWidthTwips && height < kNeededHeightTwips);
}

}  // namespace ravo
