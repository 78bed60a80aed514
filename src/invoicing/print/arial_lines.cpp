// The line table of the Arial page and the block that closes it: the
// document rebate as a row of its own, the separator bar, and the VAT and
// the two totals formatted into the work fields for the totals block.
#include "invoicing/print/arial_blocks.h"
#include "invoicing/print/page_blocks.h"

namespace zk::invoicing::arial {

namespace {

using printing::Tab;

const LineTableTexts kSwedishHeadings{"Produkt / Tjänst", "Antal",    "Enhetspris",        "Rabatt %",
                                      "Påslag %",         "Totalt exkl. moms", "Totalt inkl. moms"};
const LineTableTexts kEnglishHeadings{"Product / Service", "Quantity", "Unit price",    "Rebate %",
                                      "Markup %",          "Total ex. VAT", "Total incl.VAT"};

// The document rebate as a row under the table, its two amounts negated.
void rebateRow(ArialPage& a)
{
    WorkFields& work = a.work;
    work.Label38 = work.Label41 = "";
    const rt::Currency exVat = requiredAmount(a.doc.rebateExVat, "Rabatt exkl. moms");
    work.Label38 = rt::format(-exVat, "######.00");
    const rt::Currency incVat = requiredAmount(a.doc.rebateIncVat, "Rabatt inkl. moms");
    work.Label41 = rt::format(-incVat, "######.00");
    const int exVatColumn = hoyreKolumn(rt::ccur(work.Label38), a.twin.rebateExVatEdge, true);
    const int incVatColumn = hoyreKolumn(rt::ccur(work.Label41), a.twin.rebateIncVatEdge, true);
    a.p.print(Tab(a.twin.rebateText), a.english ? "Rebate " : "Rabatt ", a.doc.rebate, " %",
              Tab(a.twin.rebateLabel), a.english ? "Rebate" : "Rabatt kr", Tab(exVatColumn), work.Label38,
              Tab(incVatColumn), work.Label41);
}

} // namespace

void lineTable(ArialPage& a)
{
    LineTableColumns columns = a.twin.table;
    columns.ruleLeft = a.barLeft();
    columns.ruleWidth = a.barWidth();
    printLineTable(a.page, columns, a.english ? kEnglishHeadings : kSwedishHeadings);
}

void rebateLine(ArialPage& a)
{
    printing::Printer& p = a.p;
    if (a.kind == 7 || a.kind == 8) {
        p.print();
    } else if (hasDocumentRebate(a.doc)) {
        rebateRow(a);
        if (a.standard) {
            emptyLine(p, 6);
            p.setFontSize(9);
        }
    } else if (!a.standard) {
        p.print();
    }

    totalsToWorkFields(a.page, a.standard ? "##,###0.00" : "#####0.00");

    tableRule(a.page, a.barWidth(), a.barLeft());
    p.setFontSize(9);
    p.setForeColor(forms::kBlack);
    if (a.standard) {
        emptyLine(p, 5);
        p.setFontSize(9);
    }
}

} // namespace zk::invoicing::arial
