#pragma once

#include <cstdint>
#include <random>

#include "table/card_grid.h"
#include "table/deal.h"
#include "table/deal_number.h"

namespace ravo {

// The deal's chance, the one draw for play and for study alike: either
// seeded at every deal with a deal number drawn from the clock, as a new
// game wants, or started from a fixed seed, so that a run of deals can be
// repeated. Deal N of the clock is the deal of seed N.
class DealRandom : public RandomSource {
public:
    static DealRandom fromClock() { return DealRandom(Seeding::Clock, 0); }
    explicit DealRandom(std::uint64_t seed) : DealRandom(Seeding::Fixed, seed) {}

    void seedFromClock() override;
    double uniform() override;  // always below 1, which the slot draw relies on
    std::optional<std::uint32_t> dealNumber() const override { return number_; }

private:
    enum class Seeding { Clock, Fixed };
    DealRandom(Seeding seeding, std::uint64_t seed);

    Seeding seeding_;
    std::mt19937_64 engine_;
    std::optional<DealNumber> number_;
};

// The deck that the game's own deal draws from this seed.
CardGrid<std::int16_t> seededDeck(std::uint64_t seed);

}  // namespace ravo
