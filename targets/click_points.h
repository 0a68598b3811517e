#pragma once

#include <optional>

#include "table/table_model.h"
#include "targets/hits.h"

namespace ravo {

struct ClickPoint {
    int x = 0;  // twips of the client area
    int y = 0;
};

// A point whose click reaches the card (or place image) named by `wanted`,
// as the window's hit test decides it; none when it is covered everywhere.
std::optional<ClickPoint> pointReaching(const TableModel& model, const Hit& wanted);

}  // namespace ravo
