/*
 * Prints the 18 line slots of a document as right-aligned columns, in two styles: printLineTable
 * with heading and rule, printItemRows with rows alone. Both read a slot's cells into numbers,
 * write them formatted to the work fields and print the row from those fields. The work fields are
 * cleared at each slot, while the numbers of the last readable slot are kept to place the columns.
 * A slot whose cells cannot be read is noted on the page and printed as an empty row, so the rows
 * below stay in place.
 */
#include "invoicing/print/line_table.h"

#include "invoicing/print/page_blocks.h"
#include "invoicing/print/print_page.h"

namespace zk::invoicing {

namespace {

using printing::Tab;

// The five cell values of the last line that had cells; every line's
// columns follow from them, also the columns of a line without cells.
struct CellValues {
    rt::Currency quantity, price, percent, net, gross;
};

// Stops at the first cell that fails, which leaves cells partly filled. Callers therefore read
// into a local and copy it to kept only on success.
bool readCells(const DocumentLine& line, CellValues& cells)
{
    return readAmount(line.quantity, cells.quantity) && readAmount(line.price, cells.price) &&
           readAmount(line.percent, cells.percent) && readAmount(line.net, cells.net) &&
           readAmount(line.gross, cells.gross);
}

void writeCells(WorkFields& work, const CellValues& cells)
{
    work.Label38 = quantityCell(cells.quantity);
    work.Label39 = quantityCell(cells.price);
    work.Label40 = percentCell(cells.percent);
    work.Label41 = amountCell(cells.net);
    work.Label42 = amountCell(cells.gross);
}

// Without this, a line that has text but no amounts would print the amounts of the line above it.
void clearCells(WorkFields& work)
{
    work.Label38 = work.Label39 = work.Label40 = work.Label41 = work.Label42 = "";
}

// A line of the Norwegian and English pages has cells when its text,
// quantity and unit price are filled; its percent and line sums may be
// empty and then count as 0.
enum class ItemCells { None, Read, Unreadable };

ItemCells readItemCells(const DocumentLine& line, CellValues& cells)
{
    if (line.text.empty() || line.quantity.empty() || line.price.empty())
        return ItemCells::None;
    // Sets the value to zero before reading, so an empty percent or sum counts as 0, while a
    // filled one that is no number makes the whole line unreadable.
    auto optional = [](const std::string& text, rt::Currency& value) {
        value = {};
        return text.empty() || readAmount(text, value);
    };
    const bool read = readAmount(line.quantity, cells.quantity) && readAmount(line.price, cells.price) &&
                      optional(line.percent, cells.percent) && optional(line.net, cells.net) &&
                      optional(line.gross, cells.gross);
    return read ? ItemCells::Read : ItemCells::Unreadable;
}

} // namespace

void printLineTable(PrintPage& page, const LineTableColumns& col, const LineTableTexts& texts)
{
    printing::Printer& p = page.printer();
    const DocumentTexts& doc = page.document();
    WorkFields& work = page.work();
    const bool standard = page.layoutNumber() == 1;

    // The percentage column has a heading only when the lines carry rebates
    // or mark-ups that do not cancel out.
    rt::Currency percentSum;
    // Percents that cannot be read are passed over. Lines of 10 and -10 sum to 0 and give no
    // heading, though their rows still print the percents.
    for (const DocumentLine& line : doc.lines) {
        rt::Currency percent;
        if (readAmount(line.percent, percent))
            percentSum += percent;
    }

    p.setFontSize(9);
    Row heading{Tab(col.text), texts.text, Tab(col.quantity), texts.quantity, Tab(col.price), texts.price};
    if (percentSum != rt::Currency{}) {
        heading.emplace_back(Tab(col.percent));
        heading.emplace_back(doc.percentMode == "1" ? texts.markup : texts.rebate);
    }
    heading.insert(heading.end(), {Tab(col.totalExVat), texts.totalExVat, Tab(col.totalIncVat), texts.totalIncVat});
    p.printRow(heading);

    tableRule(page, col.ruleWidth, col.ruleLeft);
    if (standard)
        emptyLine(p, 3);
    // Set again because the rule and the spacer may have left another size or colour.
    p.setFontSize(9);
    p.setForeColor(forms::kBlack);

    const bool textAndQuantityOnly = doc.kind != "1" && (page.kind() == 7 || page.kind() == 8);
    CellValues kept;
    for (int slot = 0; slot < kDocumentLines; ++slot) {
        const DocumentLine& line = doc.lines[static_cast<std::size_t>(slot)];
        clearCells(work);
        bool unreadable = false;
        // The percent must be filled here, unlike in printItemRows: a line with an empty percent
        // prints its text with empty amounts. Price and sums are not tested for being filled, but
        // readCells must be able to read them.
        if (!line.text.empty() && !line.quantity.empty() && !line.percent.empty()) {
            CellValues cells;
            if (readCells(line, cells)) {
                kept = cells;
                writeCells(work, cells);
            } else {
                unreadable = true;
                page.skip(lineName(slot, line));
            }
        }
        // The columns follow from kept, not from this slot: after a line with quantity 12, a line
        // of text alone gets the columns for 12 with empty cells in them. The last argument tells
        // whether the number has decimals, which is fixed to true for the two sums.
        const int quantityColumn = hoyreKolumn(kept.quantity, col.quantityEdge, !isWhole(kept.quantity));
        const int priceColumn = hoyreKolumn(kept.price, col.priceEdge, !isWhole(kept.price));
        const int rateColumn =
            percentColumn(kept.percent, col.percentEdge, col.percentLongColumn, !isWhole(kept.percent));
        const int netColumn = hoyreKolumn(kept.net, col.totalExVatEdge, true);
        const int grossColumn = hoyreKolumn(kept.gross, col.totalIncVatEdge, true);

        // An unreadable line loses its text as well, and kept still holds the numbers of the line
        // before it.
        if (unreadable)
            p.print();
        else if (textAndQuantityOnly)
            p.print(Tab(col.text), line.text, Tab(quantityColumn), work.Label38);
        else
            p.print(Tab(col.text), line.text, Tab(quantityColumn), work.Label38, Tab(priceColumn), work.Label39,
                    Tab(rateColumn), work.Label40, Tab(netColumn), work.Label41, Tab(grossColumn),
                    work.Label42);
        if (standard) {
            emptyLine(p, 6);
            p.setFontSize(9);
        }
    }
}

// Prints the rows at fixed columns. A line needs text, quantity and price to have cells, and may
// lack the percent and the sums. After the last slot the font is back at the style's size.
void printItemRows(PrintPage& page, const ItemRows& style)
{
    printing::Printer& p = page.printer();
    const DocumentTexts& doc = page.document();
    WorkFields& work = page.work();
    CellValues kept;
    for (int slot = 0; slot < kDocumentLines; ++slot) {
        const DocumentLine& line = doc.lines[static_cast<std::size_t>(slot)];
        clearCells(work);
        CellValues cells;
        const ItemCells read = readItemCells(line, cells);
        if (read == ItemCells::Read) {
            kept = cells;
            writeCells(work, cells);
        }
        // Set for each slot, since the spacer after the previous row changes the size.
        p.setFontSize(style.fontSize);
        if (read == ItemCells::Unreadable) {
            page.skip(lineName(slot, line));
            p.print();
        } else {
            const int quantityColumn = hoyreKolumn(kept.quantity, 67, !isWhole(kept.quantity));
            // The price and the sums are left off the paper in this style, but writeCells has
            // still put them in the work fields.
            if (style.textAndQuantityOnly) {
                p.print(Tab(3), line.text, Tab(quantityColumn), work.Label38);
            } else {
                p.print(Tab(3), line.text, Tab(quantityColumn), work.Label38,
                        Tab(hoyreKolumn(kept.price, 82, !isWhole(kept.price))), work.Label39,
                        Tab(hoyreKolumn(kept.percent, 94, !isWhole(kept.percent))), work.Label40,
                        Tab(hoyreKolumn(kept.net, 111, true)), work.Label41, Tab(hoyreKolumn(kept.gross, 131, true)),
                        work.Label42);
            }
        }
        if (style.spacer > 0)
            emptyLine(p, style.spacer);
    }
    p.setFontSize(style.fontSize);
}

// Looks at the lines one by one, so 10 and -10 give true here, while the sum in printLineTable
// would be 0. A line with an unreadable cell, or without quantity or price, does not count even
// when its percent is filled.
bool anyLinePercent(const DocumentTexts& document)
{
    for (const DocumentLine& line : document.lines) {
        CellValues cells;
        if (readItemCells(line, cells) == ItemCells::Read && cells.percent != rt::Currency{})
            return true;
    }
    return false;
}

} // namespace zk::invoicing
