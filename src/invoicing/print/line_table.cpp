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

bool readCells(const DocumentLine& line, CellValues& cells)
{
    return readAmount(line.quantity, cells.quantity) && readAmount(line.price, cells.price) &&
           readAmount(line.percent, cells.percent) && readAmount(line.net, cells.net) &&
           readAmount(line.gross, cells.gross);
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

    p.setForeColor(page.colour(10));
    p.setFontBold(false);
    p.setDrawWidth(1);
    ruleBox(p, col.ruleWidth, col.ruleLeft);
    emptyLine(p, 1);
    if (standard)
        emptyLine(p, 3);
    p.setFontSize(9);
    p.setForeColor(forms::kBlack);

    const bool textAndQuantityOnly = doc.kind != "1" && (page.kind() == 7 || page.kind() == 8);
    CellValues kept;
    for (int slot = 0; slot < kDocumentLines; ++slot) {
        const DocumentLine& line = doc.lines[static_cast<std::size_t>(slot)];
        work.Label38 = work.Label39 = work.Label40 = work.Label41 = work.Label42 = "";
        bool unreadable = false;
        if (!line.text.empty() && !line.quantity.empty() && !line.percent.empty()) {
            CellValues cells;
            if (readCells(line, cells)) {
                kept = cells;
                work.Label38 = quantityCell(cells.quantity);
                work.Label39 = quantityCell(cells.price);
                work.Label40 = percentCell(cells.percent);
                work.Label41 = amountCell(cells.net);
                work.Label42 = amountCell(cells.gross);
            } else {
                unreadable = true;
                page.skip("rad " + std::to_string(slot + 1) + " (" + line.text + ")");
            }
        }
        const int quantityColumn = hoyreKolumn(kept.quantity, col.quantityEdge, !isWhole(kept.quantity));
        const int priceColumn = hoyreKolumn(kept.price, col.priceEdge, !isWhole(kept.price));
        const int rateColumn =
            percentColumn(kept.percent, col.percentEdge, col.percentLongColumn, !isWhole(kept.percent));
        const int netColumn = hoyreKolumn(kept.net, col.totalExVatEdge, true);
        const int grossColumn = hoyreKolumn(kept.gross, col.totalIncVatEdge, true);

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

} // namespace zk::invoicing
