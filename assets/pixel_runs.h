#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ravo {

// The pictures drawn at build time are flat colour with antialiased edges,
// and most of their rows repeat the row above: packed as runs they take a
// tenth of their size or less, and unpack in a few microseconds, fast
// enough to do at every paint.
//
// The packing is a sequence of records, each a 16-bit little-endian word,
// its top two bits the kind and the rest a count n (1 to 16383), then the
// record's pixels as 32-bit little-endian words: n pixels as they are
// (kind 0), n pixels each the one a row above it (kind 1, no pixels
// follow), or one pixel repeated n times (kind 2).
std::vector<std::uint8_t> packPixelRuns(std::span<const std::uint32_t> pixels, std::size_t width);

// Fills `pixels`, rows of `width`, from `packed`; false, with `pixels` left
// partly written, unless the packing is well formed and gives exactly that
// many pixels.
bool unpackPixelRuns(std::span<const std::uint8_t> packed, std::span<std::uint32_t> pixels, std::size_t width);

}  // namespace ravo
