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
    std::function<Pixels()> make;
};
using ravo::testing::PrintTo;

Pixels same(std::size_t count, std::uint32_t pixel) { return Pixels(count, pixel); }
Pixels allDifferent(std::size_t count)
{
    Pixels p(count);
    for (std::size_t k = 0; k < count; ++k) p[k] = static_cast<std::uint32_t>(k * 2654435761u);
    return p;
}

const Picture kPictures[] = {
    {"nothing", [] { return Pixels{}; }},
    {"one_pixel", [] { return Pixels{0xff102030}; }},
    {"two_equal", [] { return same(2, 0x80808080); }},
    {"a_record_full_of_one_colour", [] { return same(32767, 0xffffffff); }},
    {"one_more_than_a_record_holds", [] { return same(32768, 0xffffffff); }},
    {"many_records_of_one_colour", [] { return same(100000, 0); }},
    {"no_two_alike_over_several_records", [] { return allDifferent(70000); }},
    {"top_bits_and_every_byte_kept", [] { return Pixels{0x80000000, 0x00000001, 0xfedcba98, 0xfedcba98, 0x7fffffff}; }},
    {"runs_between_single_pixels",
     [] {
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
    const Pixels pixels = GetParam().make();
    const std::vector<std::uint8_t> packed = packPixelRuns(pixels);
    Pixels back(pixels.size(), 0x12345678);
    ASSERT_TRUE(unpackPixelRuns(packed, back));
    EXPECT_EQ(back, pixels);
    // Never larger than the pixels and a record header per 32767 of them.
    EXPECT_LE(packed.size(), pixels.size() * 4 + 2 * (pixels.size() / 32767 + 1));
}

INSTANTIATE_TEST_SUITE_P(Pictures, PixelRunsRoundTrip, ::testing::ValuesIn(kPictures), ravo::testing::CaseName());

TEST(PixelRuns, AFlatPictureTakesLittleRoom)
{
    // A card's white face: one record of six bytes per 32767 pixels.
    EXPECT_EQ(packPixelRuns(same(50 * 75, 0xffffffff)).size(), 6u);
    EXPECT_EQ(packPixelRuns(same(32768, 0xffffffff)).size(), 12u);
}

TEST(PixelRuns, RefusesWhatDoesNotGiveExactlyThePicture)
{
    const Pixels pixels = [] {
        Pixels p = same(40, 0xff00ff00);
        p.push_back(1);
        p.push_back(2);
        return p;
    }();
    const std::vector<std::uint8_t> packed = packPixelRuns(pixels);
    struct Damage {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::size_t pixels;
    };
    const std::vector<std::uint8_t> zeroCount{0x00, 0x80, 1, 2, 3, 4};
    const Damage damaged[] = {
        {"cut inside a pixel", {packed.begin(), packed.end() - 1}, pixels.size()},
        {"cut inside a count", {packed.begin(), packed.begin() + 1}, pixels.size()},
        {"a whole record missing", {packed.begin(), packed.begin() + 6}, pixels.size()},
        {"more pixels than the picture has", packed, pixels.size() - 1},
        {"fewer pixels than the picture has", packed, pixels.size() + 1},
        {"a record of no pixels", zeroCount, 0},
        {"a picture but no packing", {}, 1},
    };
    for (const Damage& d : damaged) {
        Pixels out(d.pixels);
        EXPECT_FALSE(unpackPixelRuns(d.bytes, out)) << d.what;
    }
}

}  // namespace
