#include "table/slots.h"

#include <array>

namespace ravo {

namespace {
// Rows 1 to 4 skip the ace column; the bottom row also skips both ends.
constexpr std::array<Twips, 10> kUpperLefts{120, 1080, 2040, 3000, 3960, 5880, 6840, 7800, 8760, 9720};
constexpr std::array<Twips, 8> kBottomLefts{1080, 2040, 3000, 3960, 5880, 6840, 7800, 8760};

bool isSlot(int n) { return n >= 1 && n <= kSlotCount; }
}  // namespace

Twips ztop1(int nomkart)
{
    if (!isSlot(nomkart)) return 0;
    return geo::rowTop((nomkart - 1) / 10 + 1);
}

Twips zleft1(int nomkart)
{
    if (!isSlot(nomkart)) return 0;
    if (nomkart <= 40) return kUpperLefts[(nomkart - 1) % 10];
    return kBottomLefts[nomkart - 41];
}

}  // namespace ravo
