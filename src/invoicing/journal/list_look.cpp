#include "invoicing/journal/list_look.h"

namespace zk::invoicing {

namespace {

constexpr int kFrame = 15;
constexpr int kRecordSelector = 240;
constexpr int kCellIndent = 45;

} // namespace

void placeColumnHeadings(const forms::DataGrid& grid, int columnWidth, int top,
                         std::initializer_list<ColumnHeading> headings)
{
    int left = grid.left() + kFrame + kRecordSelector + kCellIndent;
    for (const ColumnHeading& h : headings) {
        h.label->move(left, top, columnWidth - kCellIndent, 225);
        h.label->setCaption(h.caption);
        left += columnWidth;
    }
}

// Whole pixels of the screen (15 twips each), so that the columns shown
// side by side never add up to more than the grid's width.
int fillingColumnWidth(const forms::DataGrid& grid, int columns)
{
    constexpr int kPixel = 15;
    return (grid.width() - 2 * kFrame - kRecordSelector) / columns / kPixel * kPixel;
}

} // namespace zk::invoicing
