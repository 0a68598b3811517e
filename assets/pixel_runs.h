#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ravo {

// The pictures drawn at build time are flat colour with antialiased edges:
// packed as runs of equal 32-bit pixels they take a fifth of their size or
// less, and unpack in a few microseconds, fast enough to do at every paint.
//
// The packing is a sequence of records, each a 16-bit little-endian count
// n (1 to 32767) and its pixels as 32-bit little-endian words: with the top
// bit of the count set, one pixel repeated n times; without it, n pixels.
std::vector<std::uint8_t> packPixelRuns(std::span<const std::uint32_t> pixels);

// Fills `pixels` from `packed`; false, with `pixels` left partly written,
// unless the packing is well formed and gives exactly that many pixels.
bool unpackPixelRuns(std::span<const std::uint8_t> packed, std::span<std::uint32_t> pixels);

}  // namespace ravo
