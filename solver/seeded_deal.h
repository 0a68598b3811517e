#pragma once

#include <cstdint>
#include <random>

#include "table/card_grid.h"
#include "table/deal.h"

namespace ravo::solver {

// The deal's chance from a fixed seed, so that a run of deals can be repeated.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    void seedFromClock() override {}
    double uniform() override;

private:
    std::mt19937_64 engine_;
};

// The deck that the game's own deal draws from this seed.
CardGrid<std::int16_t> seededDeck(std::uint64_t seed);

}  // namespace ravo::solver
