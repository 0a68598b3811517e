#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "table/table_model.h"
#include "table_fixture.h"

namespace ravo::testing {

// What a refused click must leave exactly as it was.
inline void expectSameTable(const TableModel& before, const TableModel& after)
{
    EXPECT_EQ(after.cardLeft, before.cardLeft);
    EXPECT_EQ(after.cardTop, before.cardTop);
    EXPECT_EQ(after.stacking, before.stacking);
    EXPECT_EQ(after.framed, before.framed);
}

}  // namespace ravo::testing
