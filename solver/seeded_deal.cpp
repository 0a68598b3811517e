#include "solver/seeded_deal.h"

#include "table/design_layout.h"

namespace ravo::solver {

double SeededRandom::uniform()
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
    SeededRandom random(seed);
    rasklad(m, random);
    return m.deck;
}

}  // namespace ravo::solver
