#include "play/checks.h"

namespace ravo {

namespace {
constexpr int kSplitLeft = 5000;

template <typename Pred>
bool anyDealtCard(const TableModel& m, Pred pred)
{
    bool found = false;
    forEachDealtCard([&](CardId x) { found = found || pred(m.left(x), m.top(x)); });
    return found;
}

template <typename Pred>
bool anyCard(const TableModel& m, Pred pred)
{
    bool found = false;
    forEachCard([&](CardId x) { found = found || pred(m.left(x), m.top(x)); });
    return found;
}

CardId target(const TableModel& m) { return CardId{m.tgtRow, m.tgtCol}; }
}  // namespace

int prov1(const TableModel& m)
{
    const CardId s = m.selected();
    const int ls = m.left(s);
    const int ps = m.top(s);
    return anyDealtCard(m, [&](int lx, int px) {
        if (px == ps + geo::kStackOffset && lx == ls) return true;
        if (ls < geo::kAceColumnLeft && lx < ls && px == ps) return true;
        if (ls > geo::kAceColumnLeft && lx > ls && px == ps) return true;
        return false;
    }) ? 1 : 0;
}

int prov7(const TableModel& m)
{
    const CardId s = m.selected();
    const int ls = m.left(s);
    const int ps = m.top(s);
    if (ls != geo::kAceColumnLeft) return 0;
    const bool right = anyDealtCard(m, [&](int lx, int px) { return lx > ls && px == ps; });
    const bool left = anyDealtCard(m, [&](int lx, int px) { return lx < ls && px == ps; });
    return right && left ? 1 : 0;
}

int prov10(const TableModel& m)
{
    const CardId t = target(m);
    const int lt = m.left(t);
    const int pt = m.top(t);
    return anyDealtCard(m, [&](int lx, int px) { return px - geo::kStackOffset == pt && lx == lt; }) ? 1 : 0;
}

int prov4(const TableModel& m) { return m.selCol != m.tgtCol - 1 && m.selCol != m.tgtCol + 1 ? 1 : 0; }

int prov2(const TableModel& m)
{
    const CardId t = target(m);
    const int lt = m.left(t);
    const int pt = m.top(t);
    // The split is at 5000, not at the ace column: a destination in the ace
    // column (a foundation, the centre cell) is judged against the left half.
    const bool someFurtherOut = anyCard(m, [&](int lx, int px) {
        if (px != pt) return false;
        return lt < kSplitLeft ? lx < lt : lx > lt;
    });
    if (!someFurtherOut) return 0;
    // Foundations of rows 1 to 4 are built whatever lies at their height.
    const bool upperStackedTop = pt == 360 || pt == 1920 || pt == 3480 || pt == 5040;
    return upperStackedTop ? 0 : 1;
}

int prov5(const TableModel& m)
{
    const int ps = m.top(m.selected());
    const int pt = m.top(target(m));
    return ps < geo::kBottomRowTop && pt == geo::kBottomRowTop ? 1 : 0;
}

Twips prov3(const TableModel& m)
{
    const int pt = m.top(m.tgtCard);
    for (int row = 1; row <= geo::kGridRows; ++row)
        if (pt == geo::rowTop(row) || pt == geo::stackedTop(row)) return geo::stackedTop(row);
    return 0;
}

}  // namespace ravo
