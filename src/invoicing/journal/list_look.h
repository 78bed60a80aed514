// What the journal and the unpaid list share on screen: a grid without a
// header row of its own, headed by labels above it, and the grid's height
// fitted to its rows by the opener.
#pragma once

#include "platform/forms/control.h"

#include <initializer_list>

namespace zk::invoicing {

struct ColumnHeading {
    forms::Label* label;
    const char* caption;
};

// Places the labels in one row at `top`, each above the text of its column
// (the columns all `columnWidth` wide, beside the grid's record selector).
void placeColumnHeadings(const forms::DataGrid& grid, int columnWidth, int top,
                         std::initializer_list<ColumnHeading> headings);

// The width of each of `columns` columns that together fill the grid beside
// its record selector and frame, in whole screen pixels.
int fillingColumnWidth(const forms::DataGrid& grid, int columns);

} // namespace zk::invoicing
