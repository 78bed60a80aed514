// The middle of the Norwegian Arial page: the line table, the rebate line
// with the rule under the table and the VAT basis, and the totals.
//
// Totals are the document's: with öre rounding off the standard page's
// amount to pay is the exact total including VAT, and its rounding row
// shows nothing rounded. The VAT bases are the line sums by rate after the
// document rebate.
#include "invoicing/print/line_table.h"
#include "invoicing/print/norwegian_arial_blocks.h"
#include "invoicing/print/page_blocks.h"
#include "invoicing/print/vat_basis.h"
#include "settings/company_settings.h"
#include "settings/settings_window.h"

#include <vector>

namespace zk::invoicing::norwegian_arial {

namespace {

using printing::Tab;

// The two limits place the caption of the total in the unrounded totals row: it starts a column
// further left from 1000 and another from 10000, which leaves room for the longer amount.
const rt::Currency kThousand = rt::Currency::fromInt(1000), kTenThousand = rt::Currency::fromInt(10000);

// The document rebate as a row under the table, its amounts negated.
void rebateRow(Page& a)
{
    // The row borrows Label38 and Label41, which totals later prints as the VAT and the total
    // excluding VAT, so it has to run before totalsToWorkFields.
    WorkFields& work = a.work;
    const rt::Currency exVat = -requiredAmount(a.doc.rebateExVat, "Rabatt exkl. moms");
    const rt::Currency incVat = -requiredAmount(a.doc.rebateIncVat, "Rabatt inkl. moms");
    work.Label38 = rt::format(exVat, "######.00");
    work.Label41 = rt::format(incVat, "######.00");
    // Columns 111 and 131 are the right edges of the line sums in the item rows, so the negated
    // rebate stands in line with the amounts it reduces.
    a.p.print(Tab(3), a.text("Rabatt ", "Rebate "), a.doc.rebate, " %", Tab(75), a.text("Rabatt kr", "Rebate"),
              Tab(hoyreKolumn(exVat, 111, true)), work.Label38, Tab(hoyreKolumn(incVat, 131, true)), work.Label41);
}

// The VAT basis row: the standard rate and 0 %, and 12 % and 15 % where
// the document has lines at them. A document with lines at 8 % gets no
// VAT basis row.
void vatBasisRow(Page& a)
{
    WorkFields& work = a.work;
    const std::string& mva = a.company.Text4.text();
    // With one of these rates in the company settings the first rate becomes 25, otherwise it is
    // the company's own. With "12", for instance, the rates are 25, 0, 12, 8 and 15; taking 12 as
    // the first as well would list it twice.
    const bool reduced = mva == "15" || mva == "12" || mva == "0" || mva == "8";
    // The order is fixed by position: sums[0] is the standard rate, then 0, 12, 8 and 15 %. A
    // change here must be followed in each index below.
    const rt::Currency rates[] = {reduced ? rt::Currency::fromInt(25) : rt::Currency::fromDouble(rt::val(mva)),
                                  rt::Currency::fromInt(0), rt::Currency::fromInt(12), rt::Currency::fromInt(8),
                                  rt::Currency::fromInt(15)};
    std::vector<int> unreadable;
    const std::vector<rt::Currency> sums = vatSums(a.doc, rates, unreadable);
    for (int j : unreadable)
        a.page.skip(lineName(j, a.doc.lines[static_cast<std::size_t>(j)]));
    // The fields are filled before the 8 % return below, so they hold the sums even when no row
    // prints. Label53 takes the 15 % sum, sums[4]; the 8 % sum has no field.
    work.Label45 = amountCell(sums[0]);
    work.Label50 = amountCell(sums[1]);
    work.Label51 = amountCell(sums[2]);
    work.Label53 = amountCell(sums[4]);
    const rt::Currency none;
    // The test looks at the sum, not at the lines: lines at 8 % that add up to 0 do not stop the
    // row.
    if (sums[3] != none)
        return;

    const char* kr = a.text("%: kr ", "%: ");
    const bool standard = sums[0] != none, zero = sums[1] != none, twelve = sums[2] != none, fifteen = sums[4] != none;
    Row row{Tab(3), a.text("Grunnlag mva sats:", "VAT basis:"), Tab(27)};
    // The row is collected as a list and printed in one go, because which rates appear, and at
    // which columns, depends on the sums.
    auto item = [&row](const std::string& label, const std::string& amount) {
        row.insert(row.end(), {label, amount});
    };
    // When the rate is the company's own, the label shows the text of the setting, while the sum
    // was taken for the number read from it.
    auto standardItem = [&] { item((reduced ? std::string("25") : mva) + kr, work.Label45); };
    auto zeroItem = [&] { item(std::string("0") + kr, work.Label50); };
    // As soon as 12 or 15 % occurs, the standard and 0 % items print even when their sums are
    // zero. Lines at 25 and 15 % give 25 at column 27, 0 at 59 and 15 at 98; with 12 % as well, 12
    // takes 98 and 15 moves to 117.
    if (twelve || fifteen) {
        standardItem();
        row.emplace_back(Tab(59));
        zeroItem();
        if (twelve) {
            row.emplace_back(Tab(98));
            item(std::string("12") + kr, work.Label51);
        }
        if (fifteen) {
            row.emplace_back(Tab(twelve ? 117 : 98));
            item(std::string("15") + kr, work.Label53);
        }
    } else if (standard && zero) {
        standardItem();
        row.emplace_back(Tab(59));
        zeroItem();
    } else if (standard) {
        standardItem();
    } else if (zero) {
        zeroItem();
    } else {
        // With no sum at any of the rates the caption goes too, and printRow gets an empty row.
        row.clear();
    }
    a.p.printRow(row);
}

} // namespace

void itemTable(Page& a)
{
    printing::Printer& p = a.p;
    p.print();
    if (a.standard)
        p.print();
    // documentData leaves its red colour set for the due-date row, so the heading needs black
    // again.
    p.setForeColor(forms::kBlack);
    p.setFontSize(9);
    Row heading{Tab(3), a.text("Produkt / Tjeneste", "Product / Service"), Tab(64), a.text("Antall", "Quantity"),
                Tab(75), a.text("Enhetspris", "Unit price")};
    // The percent title goes in between the unit price and the line sums, which keeps the tab
    // columns of the row ascending: 75, 90, 102.
    if (anyLinePercent(a.doc))
        heading.insert(heading.end(), {Tab(90), a.doc.percentMode == "1" ? a.text("Påslag %", "Markup %")
                                                                          : a.text("Rabatt %", "Rebate %")});
    heading.insert(heading.end(), {Tab(102), a.text("Totalt eks. mva", "Total ex. VAT"), Tab(122),
                                   a.text("Totalt inkl. mva", "Total incl.VAT")});
    p.printRow(heading);

    tableRule(a.page);
    if (a.standard)
        emptyLine(p, 3);
    p.setForeColor(forms::kBlack);
    // Kinds 7 and 8 get text and quantity without amounts. The 6-point spacer stretches the rows
    // on the standard page; the giro page gets none.
    printItemRows(a.page, {9, isKind(a.kind, 7, 8), a.standard ? 6.0 : 0.0});
}

// On the giro page one row prints in each case, the rebate or an empty one, so that the rule and
// the form below keep their height. On the standard page a document with amounts but no rebate
// gets no row here, and what follows moves up.
void rebateAndVat(Page& a)
{
    printing::Printer& p = a.p;
    const bool amounts = !isKind(a.kind, 7, 8);
    if (!amounts) {
        p.print();
    } else if (hasDocumentRebate(a.doc)) {
        rebateRow(a);
        if (a.standard)
            emptyLine(p, 6);
    } else if (!a.standard) {
        p.print();
    }

    // This comes after rebateRow, which uses some of the same fields, and before totals, which
    // prints them. The standard page asks for grouped thousands, the giro page for plain digits.
    totalsToWorkFields(a.page, a.standard ? "##,###0.00" : "#####0.00");

    tableRule(a.page);
    p.setForeColor(forms::kBlack);
    if (a.standard)
        emptyLine(p, 5);
    p.setFontSize(9);
    if (amounts)
        vatBasisRow(a);
}

// Needs the work fields that rebateAndVat filled. On the giro page with rounding on it also writes
// Label43, which giroPart reads afterwards.
void totals(Page& a)
{
    printing::Printer& p = a.p;
    WorkFields& work = a.work;
    const bool rounding = settings::oreRounding(a.page.app());
    if (a.standard) {
        printStandardTotals(a, {a.text("Totalt eks. mva kr ", "Totally ex. VAT "), a.text("Mva kr ", "VAT "),
                                a.text("Øreavrunding ", "Round off "), a.text("Totalt inkl. mva kr ", "Totally incl. VAT "),
                                {3, 11, 26, 42}});
        return;
    }

    emptyLine(p, 5);
    p.setFontSize(10);
    if (!rounding) {
        const rt::Currency total = requiredAmount(work.Label42, "Summa inkl. moms");
        // A total of 999.00 puts the caption at column 85, 1234.50 at 84 and 25000.00 at 83; the
        // English page adds 3, so 1234.50 stands at 87.
        const int column = (total < kThousand ? 85 : total < kTenThousand ? 84 : 83) + (a.english ? 3 : 0);
        p.print(Tab(3), a.text("Mva kr: ", "VAT: "), work.Label38, Tab(36),
                a.text("Totalt eks. mva kr ", "Total ex. VAT: "), work.Label41, Tab(column),
                a.text("Totalt å betale inkl. mva kr ", "Total to pay incl. VAT "), work.Label42);
        return;
    }
    const rt::Currency toPay = requiredAmount(a.doc.toPayKronor, "Att betala");
    work.Label43 = rt::format(toPay, "#####0.00");
    // Larger amounts push the later captions to the right. 250000 falls in band 1 and uses columns
    // 53, 83 and 104; from 10000000 band 2 applies, where the Norwegian caption of the amount to
    // pay is also the shorter "Totalt kr ".
    const int band = toPay < rt::Currency::fromInt(100000) ? 0 : toPay < rt::Currency::fromInt(10000000) ? 1 : 2;
    const int columns[3][3] = {{52, 80, 103}, {53, 83, 104}, {54, 84, 105}};
    const char* toPayLabel = a.text(band == 2 ? "Totalt kr " : "Å betale kr ", "To pay: ");
    p.print(Tab(3), a.text("Mva kr ", "VAT: "), work.Label38, Tab(24), a.text("Totalt eks. mva ", "Total ex. VAT: "),
            work.Label41, Tab(columns[band][0]), a.text("Totalt inkl. mva ", "Total incl. VAT: "), work.Label42,
            Tab(columns[band][1]), a.text("Øreavrunding ", "Round off: "), a.doc.roundingWhenOn,
            Tab(columns[band][2]), toPayLabel, work.Label43);
}

} // namespace zk::invoicing::norwegian_arial
