/*
 * Draws numbers with 53 random bits from one engine, which seedFromClock restarts from the current
 * tick count.
 */
#include "table/clock_random.h"

#include <chrono>

namespace ravo {

void ClockRandom::seedFromClock()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint64_t>(now));
}

double ClockRandom::uniform() { return std::generate_canonical<double, 53>(engine_); }

}  // namespace ravo
