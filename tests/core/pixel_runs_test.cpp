// Pictures packed at build time must come back pixel for pixel, and a
// damaged packing must be refused rather than read past its end.
#include "assets/pixel_runs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "case_name.h"

namespace {

using ravo::packPixelRuns;
using ravo::unpackPixelRuns;
using Pixels = std::vector<std::uint32_t>;

struct Picture {
    const char* name;
    std::size_t width;
    std::function<Pixels()> make;
};
using ravo::testing::PrintTo;

Pixels same(std::size_t count, std::uint32_t pixel) { return Pixels(count, pixel); }
Pixels allDifferent(std::size_t count)
{
    Pixels p(count);
    // The multiplier is odd, so multiplying by it modulo 2^32 sends different k to different
    // pixels: 0 gives 0, 1 gives 2654435761. An even one could give two k the same pixel.
    for (std::size_t k = 0; k < count; ++k) p[k] = static_cast<std::uint32_t>(k * 2654435761u);
    return p;
}
// `rows` rows of `width`, each the same antialiased edge of no two alike.
Pixels repeatedRows(std::size_t width, std::size_t rows)
{
    const Pixels row = allDifferent(width);
    Pixels p;
    for (std::size_t k = 0; k < rows; ++k) p.insert(p.end(), row.begin(), row.end());
    return p;
}

// Sizes sit around 16383, the most pixels one record counts: 16384 equal pixels need a second
// record and 100000 need seven. A row of 20000 is itself longer than a record, so copying the row
// above has to carry on across records.
const Picture kPictures[] = {
    {"nothing", 50, [] { return Pixels{}; }},
    {"one_pixel", 1, [] { return Pixels{0xff102030}; }},
    {"two_equal", 2, [] { return same(2, 0x80808080); }},
    {"a_record_full_of_one_colour", 16383, [] { return same(16383, 0xffffffff); }},
    {"one_more_than_a_record_holds", 16384, [] { return same(16384, 0xffffffff); }},
    {"many_records_of_one_colour", 50, [] { return same(100000, 0); }},
    {"no_two_alike_over_several_records", 700, [] { return allDifferent(70000); }},
    {"rows_that_repeat_the_one_above", 50, [] { return repeatedRows(50, 75); }},
    {"rows_longer_than_a_record_repeating", 20000, [] { return repeatedRows(20000, 3); }},
    {"a_row_of_one_pixel_repeating", 1, [] { return repeatedRows(1, 40); }},
    {"top_bits_and_every_byte_kept", 5, [] { return Pixels{0x80000000, 0x00000001, 0xfedcba98, 0xfedcba98, 0x7fffffff}; }},
    {"runs_between_single_pixels", 37,
     [] {
         // Each single pixel is followed by k % 7 white ones, so the runs go 0, 1, up to 6 and
         // start again. The 1197 pixels in all leave the last row of 37 unfinished.
         Pixels p;
         for (int k = 0; k < 300; ++k) {
             p.push_back(0xff000000u + static_cast<std::uint32_t>(k));
             p.insert(p.end(), static_cast<std::size_t>(k % 7), 0xffffffffu);
         }
         return p;
     }},
};

class PixelRunsRoundTrip : public ::testing::TestWithParam<Picture> {};

TEST_P(PixelRunsRoundTrip, GivesBackEveryPixel)
{
    const Picture& picture = GetParam();
    const Pixels pixels = picture.make();
    const std::vector<std::uint8_t> packed = packPixelRuns(pixels, picture.width);
    // Filled beforehand so that a pixel never written shows as a mismatch; zeros would hide it in
    // the all-zero picture.
    Pixels back(pixels.size(), 0x12345678);
    ASSERT_TRUE(unpackPixelRuns(packed, back, picture.width));
    EXPECT_EQ(back, pixels);
    // Never larger than the pixels and a record word per 16383 of them.
    EXPECT_LE(packed.size(), pixels.size() * 4 + 2 * (pixels.size() / 16383 + 1));
}

INSTANTIATE_TEST_SUITE_P(Pictures, PixelRunsRoundTrip, ::testing::ValuesIn(kPictures), ravo::testing::CaseName());

// With repeated rows the first costs a record word and 200 bytes. The other 74 rows are 3700
// pixels, few enough for one record of two bytes, so 204 bytes in all.
TEST(PixelRuns, FlatAndRepeatingPicturesTakeLittleRoom)
{
    // A card's white face: one record of six bytes per 16383 pixels.
    EXPECT_EQ(packPixelRuns(same(50 * 75, 0xffffffff), 50).size(), 6u);
    // The width makes this a single row, so the pixel left over after 16383 has no row above it to
    // copy and takes six bytes of its own.
    EXPECT_EQ(packPixelRuns(same(16384, 0xffffffff), 16384).size(), 12u);
    // An edge down a card: its first row as it is, then one record.
    EXPECT_EQ(packPixelRuns(repeatedRows(50, 75), 50).size(), 2u + 50 * 4 + 2u);
}

TEST(PixelRuns, RefusesWhatDoesNotGiveExactlyThePicture)
{
    // Packs into six bytes for the 40 equal pixels and a second record for the two unlike ones. A
    // cut after six bytes therefore falls between records, where only the number of pixels gives
    // the loss away.
    const Pixels pixels = [] {
        Pixels p = same(40, 0xff00ff00);
        p.push_back(1);
        p.push_back(2);
        return p;
    }();
    const std::vector<std::uint8_t> packed = packPixelRuns(pixels, 42);
    struct Damage {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::size_t pixels;
        std::size_t width;
    };
    // The record of no pixels is asked for zero pixels, so its count would match and the empty
    // record itself must be the reason to refuse. In the case that reaches before the picture,
    // pixel 1 at width 2 would be copied from index -1.
    const Damage damaged[] = {
        {"cut inside a pixel", {packed.begin(), packed.end() - 1}, pixels.size(), 42},
        {"cut inside a record word", {packed.begin(), packed.begin() + 1}, pixels.size(), 42},
        {"a whole record missing", {packed.begin(), packed.begin() + 6}, pixels.size(), 42},
        {"more pixels than the picture has", packed, pixels.size() - 1, 42},
        {"fewer pixels than the picture has", packed, pixels.size() + 1, 42},
        {"a record of no pixels", {0x00, 0x80, 1, 2, 3, 4}, 0, 1},
        {"a record of an unknown kind", {0x01, 0xc0, 1, 2, 3, 4}, 1, 1},
        {"a row above the first row", {0x01, 0x40}, 1, 1},
        {"a row above reaching before the picture", {0x01, 0x00, 1, 2, 3, 4, 0x01, 0x40}, 2, 2},
        {"a picture but no packing", {}, 1, 1},
    };
    for (const Damage& d : damaged) {
        Pixels out(d.pixels);
        EXPECT_FALSE(unpackPixelRuns(d.bytes, out, d.width)) << d.what;
    }
}

}  // namespace
