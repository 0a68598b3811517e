#pragma once

#include "table/table_model.h"

namespace ravo {

// The rules of selection and destination. Each refusing check answers 1,
// otherwise 0. S is the selected card (selRow, selCol), T the destination
// card (tgtRow, tgtCol).

// S at a row top is covered, or another card lies further out in its half-line.
int prov1(const TableModel& m);
// S on the centre cell has cards beside it on both sides of the bottom row.
int prov7(const TableModel& m);
// T has a card lying on it.
int prov10(const TableModel& m);
// The ranks of S and T are not adjacent.
int prov4(const TableModel& m);
// T is not the outermost card at a Top that requires it.
int prov2(const TableModel& m);
// S comes from the upper rows onto a card at the top of the bottom row.
int prov5(const TableModel& m);
// Top at which cards put onto T land; 0 for a Top that is not on the table.
Twips prov3(const TableModel& m);

}  // namespace ravo
