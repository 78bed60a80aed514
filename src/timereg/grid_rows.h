// The time registration's grids are fitted to their records at 240 twips a
// row under a border of 30: 270 twips for one record, 510 for two, and so on
// up to each grid's own number of rows (app::fitGrid fits them).
#pragma once

#include <array>
#include <cstddef>

namespace zk::timereg {

template <std::size_t Rows>
constexpr std::array<int, Rows> rowHeights()
{
    std::array<int, Rows> heights{};
    for (std::size_t n = 1; n <= Rows; ++n)
        heights[n - 1] = 30 + 240 * static_cast<int>(n);
    return heights;
}

// The activity register (19 rows), the overview of all lists (28) and the
// list window of a fill (27).
inline constexpr std::array<int, 19> kActivityGridHeights = rowHeights<19>();
inline constexpr std::array<int, 28> kOverviewGridHeights = rowHeights<28>();
inline constexpr std::array<int, 27> kListWindowGridHeights = rowHeights<27>();

} // namespace zk::timereg
