#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include "table/deal.h"
#include "table/slots.h"

namespace ravo::testing {

// Uniform numbers that make the deal's draw give the listed slots in turn,
// round and round.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<int> drawn) : script(std::move(drawn)) {}

    // The next deal draws this script from its start.
    void restart(std::vector<int> drawn)
    {
        script = std::move(drawn);
        next_ = 0;
    }

    void seedFromClock() override { ++seeds; }
    double uniform() override
    {
        // An empty script would keep the rejection draw going for ever.
        if (script.empty()) throw std::logic_error("the deal drew from an empty script");
        const int slot = script[next_++ % script.size()];
        return (slot - 0.5) / kSlotCount;
    }

    std::vector<int> script;
    int seeds = 0;

private:
    std::size_t next_ = 0;
};

}  // namespace ravo::testing
