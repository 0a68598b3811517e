/*
 * Packs pixels greedily from left to right and replays the records to get them back. At each pixel
 * the packer measures how far it repeats and how far the row above matches, writes the longer as
 * one record, and gathers what fits neither into literal records. Unpacking copies from rows it
 * has already written, so records must be read in order and with the width they were packed with.
 */
#include "assets/pixel_runs.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace ravo {

namespace {

// These values are stored in the packed data, so changing one makes existing packings unreadable.
enum class Kind : std::uint16_t { AsTheyAre = 0, AsAbove = 1, Repeated = 2 };
constexpr int kKindShift = 14;
constexpr std::size_t kMostInRecord = (1u << kKindShift) - 1;

// The count must not exceed kMostInRecord, or it would spill into the kind bits. Repeated with
// count 5 gives 0x8005, written as the bytes 05 80.
void putRecord(std::vector<std::uint8_t>& out, Kind kind, std::size_t count)
{
    const auto word = static_cast<std::uint16_t>(count | static_cast<std::size_t>(kind) << kKindShift);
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

std::vector<std::uint8_t> packPixelRuns(std::span<const std::uint32_t> pixels, std::size_t width)
{
    std::vector<std::uint8_t> out;
    // Pixels from here up to i have been passed over but not yet written.
    std::size_t literalFrom = 0;
    auto flushLiterals = [&](std::size_t upTo) {
        while (literalFrom < upTo) {
            const std::size_t count = std::min(upTo - literalFrom, kMostInRecord);
            putRecord(out, Kind::AsTheyAre, count);
            for (std::size_t k = 0; k < count; ++k) putPixel(out, pixels[literalFrom + k]);
            literalFrom += count;
        }
    };
    const std::size_t n = pixels.size();
    std::size_t i = 0;
    // With width 3, the rows A B B and A B B become one literal A, B repeated twice, then three as
    // above: 14 bytes instead of 24.
    while (i < n) {
        std::size_t run = i + 1;
        while (run < n && pixels[run] == pixels[i] && run - i < kMostInRecord) ++run;
        std::size_t above = i;
        if (width > 0 && i >= width)
            while (above < n && pixels[above] == pixels[above - width] && above - i < kMostInRecord) ++above;
        // Two pixels already pack smaller as either record than as they are.
        if (std::max(run, above) - i >= 2) {
            // The pending pixels come earlier in the picture, so their record has to go first.
            flushLiterals(i);
            // A tie goes to the row above, whose record is 2 bytes against 6.
            if (above >= run) {
                putRecord(out, Kind::AsAbove, above - i);
                i = above;
            } else {
                putRecord(out, Kind::Repeated, run - i);
                putPixel(out, pixels[i]);
                i = run;
            }
            literalFrom = i;
        } else {
            ++i;
        }
    }
    flushLiterals(n);
    return out;
}

bool unpackPixelRuns(std::span<const std::uint8_t> packed, std::span<std::uint32_t> pixels, std::size_t width)
{
    std::size_t in = 0;
    std::size_t out = 0;
    while (in < packed.size()) {
        if (packed.size() - in < 2) return false;
        const auto word = static_cast<std::uint16_t>(packed[in] | packed[in + 1] << 8);
        in += 2;
        const std::size_t count = word & kMostInRecord;
        const auto kind = static_cast<Kind>(word >> kKindShift);
        // out never passes pixels.size(), so the subtraction cannot wrap.
        if (count == 0 || count > pixels.size() - out) return false;
        switch (kind) {
        case Kind::AsTheyAre:
            if (4 * count > packed.size() - in) return false;
            if constexpr (std::endian::native == std::endian::little)
                std::memcpy(&pixels[out], &packed[in], 4 * count);
            else
                for (std::size_t k = 0; k < count; ++k) pixels[out + k] = pixelAt(&packed[in + 4 * k]);
            in += 4 * count;
            break;
        case Kind::AsAbove:
            if (width == 0 || out < width) return false;
            // A row at a time: a record may reach into its own pixels, but
            // never within one row.
            for (std::size_t k = out; k < out + count;) {
                // At most one row, so that source and target do not overlap, as memcpy requires.
                // With width 4 a count of 10 is copied as 4, 4 and 2.
                const std::size_t chunk = std::min(out + count - k, width);
                std::memcpy(&pixels[k], &pixels[k - width], 4 * chunk);
                k += chunk;
            }
            break;
        case Kind::Repeated:
            if (packed.size() - in < 4) return false;
            std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(out), count, pixelAt(&packed[in]));
            in += 4;
            break;
        default:
            return false;
        }
        out += count;
    }
    // Too many pixels were refused above; too few show only here.
    return out == pixels.size();
}

}  // namespace ravo
