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

int fillingColumnWidth(const forms::DataGrid& grid, int columns)
{
    return (grid.width() - 2 * kFrame - kRecordSelector) / columns / 10 * 10;
}

} // namespace zk::invoicing
