// The line table of a document page: a heading row with the column titles,
// a rule under it, and one row for each of the 18 lines of the document,
// with the line text and five right-aligned number cells (quantity, unit
// price, rebate or mark-up percent, line sums excluding and including VAT).
//
// The table always takes 18 rows, so what follows it stands at the same
// height whatever the number of filled lines. A line has cells when its
// text, quantity and percent are filled; it prints its cells as the editor
// holds them (quantities, prices and percents as typed, the line sums as the
// recalculation wrote them) in the cell formats of page_blocks.h, each at
// the column the column rule gives. Work orders and delivery notes print the
// text and the quantity only.
//
// A line whose cells are no numbers is left out (an empty row in its place)
// and noted on the page; the rest of the table prints.
//
// On entry the font is Arial, not bold, black, at the left edge; on exit the
// font size is 9, the line width 1, black, at the left edge below the last
// row. The work fields Label38 to Label42 hold the cells of the last line
// (empty when it has none).
#pragma once

#include "invoicing/print/document_texts.h"

namespace zk::invoicing {

class PrintPage;

struct LineTableColumns {
    // Tab columns of the line text and of the headings.
    int text, quantity, price, percent, totalExVat, totalIncVat;
    // Right edges of the number cells (the column rule, page_blocks.h); the
    // percent column of values of three and more digits.
    int quantityEdge, priceEdge, percentEdge, percentLongColumn, totalExVatEdge, totalIncVatEdge;
    // The rule under the heading: left end and width in twips.
    double ruleLeft, ruleWidth;
};

struct LineTableTexts {
    const char* text;
    const char* quantity;
    const char* price;
    const char* rebate;        // the percent title in rebate mode
    const char* markup;        // the percent title in mark-up mode
    const char* totalExVat;
    const char* totalIncVat;
};

void printLineTable(PrintPage& page, const LineTableColumns& columns, const LineTableTexts& texts);

// The item rows of the Norwegian and English pages: one row for each of the
// 18 lines, the text at Tab 3 and the five number cells right-aligned by
// the column rule (quantity ending at column 67, unit price 82, percent 94,
// the line sums at 111 and 131 with their decimals). A line prints its
// cells when its text, quantity and unit price are filled, as the
// recalculation counts a line; an empty percent or line sum of such a line
// is 0. A line without cells prints its text alone; a line whose cells are
// no numbers prints as an empty row and is noted on the page. The work
// fields Label38 to Label42 hold the cells of the last line.
struct ItemRows {
    double fontSize;             // of every row
    bool textAndQuantityOnly;    // work orders and delivery notes
    double spacer;               // an empty line of this size after each row; 0: none
};
void printItemRows(PrintPage& page, const ItemRows& rows);

// Whether a line that prints its cells carries a rebate or mark-up: the
// percent column then has a heading.
bool anyLinePercent(const DocumentTexts& document);

} // namespace zk::invoicing
