/*
 * Feeds the deal from one engine, seeded anew by the clock at each deal or once by the caller.
 */
#include "table/deal_random.h"

#include "table/design_layout.h"

namespace ravo {

DealRandom::DealRandom(Seeding seeding, std::uint64_t seed) : seeding_(seeding), engine_(seed)
{
    // A seed outside the deal numbers, such as 0, still draws but reports no number.
    if (seeding == Seeding::Fixed && seed >= kFirstDealNumber && seed <= kLastDealNumber)
        number_ = static_cast<DealNumber>(seed);
}

void DealRandom::seedFromClock()
{
    // A fixed source runs on, so its later deals continue the same sequence.
    if (seeding_ != Seeding::Clock) return;
    number_ = dealNumberFromClock();
    engine_.seed(*number_);
}

double DealRandom::uniform()
{
    // generate_canonical may round up to 1 on some libraries; the draw needs u < 1.
    double u = std::generate_canonical<double, 53>(engine_);
    while (u >= 1.0) u = std::generate_canonical<double, 53>(engine_);
    return u;
}

CardGrid<std::int16_t> seededDeck(std::uint64_t seed)
{
    TableModel m;
    start(m);
    DealRandom random(seed);
    rasklad(m, random);
    return m.deck;
}

}  // namespace ravo
