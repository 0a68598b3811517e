#include "assets/pixel_runs.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace ravo {

namespace {

constexpr std::uint16_t kRepeated = 0x8000;
constexpr std::size_t kMostInRecord = 0x7fff;

void putCount(std::vector<std::uint8_t>& out, std::size_t count, bool repeated)
{
    const auto word = static_cast<std::uint16_t>(count | (repeated ? kRepeated : 0));
    out.push_back(static_cast<std::uint8_t>(word & 0xff));
    out.push_back(static_cast<std::uint8_t>(word >> 8));
}

void putPixel(std::vector<std::uint8_t>& out, std::uint32_t pixel)
{
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(pixel >> shift));
}

std::uint32_t pixelAt(const std::uint8_t* at)
{
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 | std::uint32_t(at[3]) << 24;
}

}  // namespace

std::vector<std::uint8_t> packPixelRuns(std::span<const std::uint32_t> pixels)
{
    std::vector<std::uint8_t> out;
    std::size_t i = 0;
    std::size_t literalFrom = 0;
    auto flushLiterals = [&](std::size_t upTo) {
        while (literalFrom < upTo) {
            const std::size_t count = std::min(upTo - literalFrom, kMostInRecord);
            putCount(out, count, false);
            for (std::size_t k = 0; k < count; ++k) putPixel(out, pixels[literalFrom + k]);
            literalFrom += count;
        }
    };
    while (i < pixels.size()) {
        std::size_t end = i + 1;
        while (end < pixels.size() && pixels[end] == pixels[i] && end - i < kMostInRecord) ++end;
        // Two equal pixels already pack smaller as a run (6 bytes against 8).
        if (end - i >= 2) {
            flushLiterals(i);
            putCount(out, end - i, true);
            putPixel(out, pixels[i]);
            literalFrom = end;
        }
        i = end;
    }
    flushLiterals(pixels.size());
    return out;
}

bool unpackPixelRuns(std::span<const std::uint8_t> packed, std::span<std::uint32_t> pixels)
{
    std::size_t in = 0;
    std::size_t out = 0;
    while (in < packed.size()) {
        if (packed.size() - in < 2) return false;
        const std::uint16_t word = static_cast<std::uint16_t>(packed[in] | packed[in + 1] << 8);
        in += 2;
        const std::size_t count = word & kMostInRecord;
        const bool repeated = (word & kRepeated) != 0;
        const std::size_t bytes = repeated ? 4 : 4 * count;
        if (count == 0 || count > pixels.size() - out || bytes > packed.size() - in) return false;
        if (repeated) {
            std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(out), count, pixelAt(&packed[in]));
        } else {
            if constexpr (std::endian::native == std::endian::little)
                std::memcpy(&pixels[out], &packed[in], bytes);
            else
                for (std::size_t k = 0; k < count; ++k) pixels[out + k] = pixelAt(&packed[in + 4 * k]);
        }
        in += bytes;
        out += count;
    }
    return out == pixels.size();
}

}  // namespace ravo
