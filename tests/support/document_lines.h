// The lines of an open document as the editor tests write them: into the
// cells of the invoice editor or of the quote editor, by code.
#pragma once

#include "common/document_lines.h"

#include <string>
#include <vector>

namespace zk::test {

// One line as the tests write it; "" for an empty cell. The percent is the
// line's rebate (or mark-up, in an invoice that uses one).
struct DocumentLine {
    std::string text;
    std::string quantity = {};
    std::string price = {};
    std::string percent = {};
    std::string vat = {};
};

// Writes the lines into the cells, row 0 on.
inline void fillLines(const common::DocumentLines& cells, const std::vector<DocumentLine>& lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int row = static_cast<int>(i);
        cells.g[row].setText(lines[i].text);
        cells.d[row].setText(lines[i].quantity);
        cells.c[row].setText(lines[i].price);
        cells.b[row].setText(lines[i].percent);
        cells.a[row].setText(lines[i].vat);
    }
}

} // namespace zk::test
