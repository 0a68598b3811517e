#pragma once

#include <random>

#include "table/deal.h"

namespace ravo {

// The deal's chance for real play: reseeded from the clock at every deal.
class ClockRandom : public RandomSource {
public:
    void seedFromClock() override;
    double uniform() override;

private:
    std::mt19937_64 engine_{std::random_device{}()};
};

}  // namespace ravo
