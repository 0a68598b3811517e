#pragma once

#include <array>

#include "table/card.h"

namespace ravo {

// A value per card, indexed (row, column) from 1 as the rules count them.
template <typename T>
class CardGrid {
public:
    T& operator()(int row, int col) { return cells_[index(row, col)]; }
    const T& operator()(int row, int col) const { return cells_[index(row, col)]; }
    T& operator[](CardId card) { return (*this)(card.row, card.col); }
    const T& operator[](CardId card) const { return (*this)(card.row, card.col); }

    void fill(const T& value) { cells_.fill(value); }
    friend bool operator==(const CardGrid&, const CardGrid&) = default;

private:
    static constexpr std::size_t index(int row, int col)
    {
        return static_cast<std::size_t>((row - 1) * kRankCount + (col - 1));
    }
    std::array<T, kSuitCount * kRankCount> cells_{};
};

// Visits the 52 cards, or the 48 dealt ones, in deal order.
template <typename F>
void forEachCard(F&& f)
{
    for (int r = 1; r <= kSuitCount; ++r)
        for (int c = 1; c <= kRankCount; ++c) f(CardId{r, c});
}

template <typename F>
void forEachDealtCard(F&& f)
{
    for (int r = 1; r <= kSuitCount; ++r)
        for (int c = 2; c <= kRankCount; ++c) f(CardId{r, c});
}

}  // namespace ravo
