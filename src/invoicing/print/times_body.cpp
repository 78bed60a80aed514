// The body of the Times pages: the line table between two rules, the rebate
// line, the VAT basis, the totals, the standard text of the kind and the
// giro part.
//
// Totals are the document's: the öre rounding is read as the recalculation
// reads it, so the amount to pay is the rounded one only when the
// recalculation rounded it; the VAT bases are the line sums by rate after
// the document rebate.
#include "invoicing/print/giro_form.h"
#include "invoicing/print/line_table.h"
#include "invoicing/print/page_blocks.h"
#include "invoicing/print/times_blocks.h"
#include "invoicing/print/vat_basis.h"
#include "settings/company_settings.h"
#include "settings/settings_window.h"

#include <vector>

namespace zk::invoicing::times {

namespace {

using printing::Tab;

// The rule under the heading and under the table; printing goes on at 10
// points in black.
void rule(Page& a)
{
    tableRule(a.page);
    a.p.setFontSize(10);
    a.p.setForeColor(forms::kBlack);
}

void lineTable(Page& a)
{
    const bool percent = anyLinePercent(a.doc);
    Row heading{Tab(3), a.text("Produkt:", "Product:"), Tab(62),
                a.english && !percent ? "Quantity" : a.text("Antall:", "Quantity:"), Tab(75),
                a.text("Enhetspris", "Unit price")};
    if (percent)
        heading.insert(heading.end(), {Tab(90), a.text("Rabatt:", "Rebate:")});
    heading.insert(heading.end(), {Tab(102), a.text("Totalt eks. mva.", "Total ex. VAT."), Tab(122),
                                   a.text("Totalt inkl. mva.", "Total incl.VAT.")});
    a.p.printRow(heading);
    rule(a);
    printItemRows(a.page, {10, false, 0});
    rule(a);
}

void rebateLine(Page& a)
{
    if (!hasDocumentRebate(a.doc)) {
        a.p.print();
        return;
    }
    WorkFields& work = a.work;
    work.Label38 = rt::format(requiredAmount(a.doc.rebateExVat, "Rabatt exkl. moms"), "######.00");
    work.Label41 = rt::format(requiredAmount(a.doc.rebateIncVat, "Rabatt inkl. moms"), "######.00");
    a.p.print(Tab(15), a.text("Rabatt ", "Rebate "), a.doc.rebate, " %", Tab(80), a.text("Rabatt kr", "Rebate"),
              Tab(105), work.Label38, Tab(129), work.Label41);
}

// The VAT basis: the standard rate, and 0 % and the reduced rates where
// the document has lines at them. Norwegian page: the standard rate is 25
// when the settings' VAT is one of the reduced rates, the reduced rates 12,
// 8 and 15 %; English page: the settings' VAT, and 7, 8 and 15 %.
void vatBasis(Page& a)
{
    WorkFields& work = a.work;
    totalsToWorkFields(a.page, "#####0.00");

    const std::string& mva = a.company.Text4.text();
    const bool fixedLabel = !a.english && (mva == "12" || mva == "0" || mva == "8" || mva == "15");
    const int second = a.english ? 7 : 12;
    const rt::Currency rates[] = {fixedLabel ? rt::Currency::fromInt(25) : rt::Currency::fromDouble(rt::val(mva)),
                                  rt::Currency::fromInt(0), rt::Currency::fromInt(second), rt::Currency::fromInt(8),
                                  rt::Currency::fromInt(15)};
    std::vector<int> unreadable;
    const std::vector<rt::Currency> sums = vatSums(a.doc, rates, unreadable);
    for (int j : unreadable)
        a.page.skip(lineName(j, a.doc.lines[static_cast<std::size_t>(j)]));
    std::string* labels[] = {&work.Label45, &work.Label50, &work.Label51, &work.Label52, &work.Label53};
    for (std::size_t i = 0; i < 5; ++i)
        *labels[i] = amountCell(sums[i]);

    const std::string heading = a.text("Grl. mva sats: ", "Vat. basis: ");
    const std::string kr = a.text("%:  kr ", "%:  ");
    auto item = [&](int rate, const std::string& amount) { return std::to_string(rate) + kr + amount; };
    const std::string standard =
        heading + (fixedLabel ? std::string("25") : mva) + kr + work.Label45;
    const rt::Currency none;
    const bool present[] = {sums[0] != none, sums[1] != none, sums[2] != none, sums[3] != none, sums[4] != none};

    Row row;
    if (!present[2] && !present[3] && !present[4]) {
        if (present[0])
            row = {Tab(3), standard};
        else if (present[1])
            row = {Tab(3), heading + item(0, work.Label50)};
        if (present[0] && present[1])
            row.insert(row.end(), {Tab(42), item(0, work.Label50)});
    } else {
        row = {Tab(3), standard, Tab(42), item(0, work.Label50)};
        // The reduced rates in their order, but 8 % first when all three are there.
        std::vector<int> order{2, 3, 4};
        if (present[2] && present[3] && present[4])
            order = {3, 2, 4};
        const int reduced[] = {0, 0, second, 8, 15};
        const int columns[] = {65, 89, 113};
        int next = 0;
        for (int i : order)
            if (present[i])
                row.insert(row.end(), {Tab(columns[next++]), item(reduced[i], *labels[i])});
    }
    a.p.printRow(row);
}

void totals(Page& a)
{
    printing::Printer& p = a.p;
    WorkFields& work = a.work;
    if (settings::oreRounding(a.page.app())) {
        work.Label43 = rt::format(requiredAmount(a.doc.toPayKronor, "Att betala"), "#####0.00");
        p.print(Tab(3), a.text("Mva. kr: ", "VAT.: "), work.Label38, Tab(27),
                a.text("Totalt eks. mva.: ", "Total ex. VAT.: "), work.Label41, Tab(59),
                a.text("Totalt inkl. mva.: ", "Total incl. VAT.: "), work.Label42, Tab(93),
                a.text("Øreavrunding: ", "Round off: "), a.doc.roundingWhenOn, Tab(115),
                a.text("Totalt kr: ", "Totally: "), work.Label43);
    } else {
        p.print(Tab(50), a.text("Mva kr: ", "VAT.: "), work.Label38, Tab(80), a.text("Totalt kr", "Totally :"),
                Tab(105), work.Label41, Tab(129), work.Label42);
    }
    emptyLine(p, 3);
    p.setFontSize(12);
}

// The giro part is left out for every kind but invoices, reminders and
// collection notices, and on the Norwegian page by utenGiro "Nei", on the
// English page by a no in the settings' giro choice.
bool giroPartPrinted(Page& a)
{
    for (int k = 4; k <= 10; ++k)
        if (a.kind == k)
            return false;
    if (a.english)
        return settings::giroPaymentPart(a.page.app());
    return a.doc.giroVariant != "Nei";
}

void giroPart(Page& a)
{
    const DocumentTexts& doc = a.doc;
    const settings::Form6& company = a.company;
    const std::string& account = company.Text9.text();
    const bool first = a.layout == 1 || a.layout == 2, third = a.layout == 3;
    GiroRows rows;
    rows.numberRow = {Tab(15), a.text("Faktura nr. ", "Invoice no. ") + doc.number};
    rows.payer = {doc.customerName, doc.address1, doc.address2, doc.postCode, doc.town};
    rows.payee = {company.Text14.text(), company.Text13.text(), company.Text12.text(), company.Text11.text(),
                  company.Text10.text()};
    rows.parties = a.english ? GiroRows::Parties::FourRows : GiroRows::Parties::BlanksForNoSecond;
    if (first || third) {
        const std::string& amount = settings::oreRounding(a.page.app()) ? a.work.Label43 : a.work.Label42;
        rows.top = {12, a.layout == 1 ? 12.0 : first ? 7.0 : 9.0, 12};
        rows.accountRow = {Tab(15), account, Tab(first ? 54 : 49), amount};
        rows.afterAccount = {12, first ? 5.0 : 6.0};
        rows.dueRow = {Tab(first ? 101 : 99), dueDateToPay(doc, a.kind)};
        rows.afterNumber = first ? std::vector<double>{12, 12, 4, 12, 12, 12} : std::vector<double>{12, 12, 11, 12, 12};
        rows.afterParties = {12, first ? 1.0 : 2.0, 12, 12, 12};
        const std::array<int, 6> kronor = first ? std::array<int, 6>{57, 56, 54, 53, 52, 50}
                                                : std::array<int, 6>{55, 54, 53, 52, 50, 49};
        rows.amountRow = {Tab(kronerColumn(doc.toPayKronor, kronor)), doc.toPayKronor, Tab(first ? 62 : 61),
                          doc.toPayOre, Tab(first ? 79 : 76), account};
    } else {
        rows.top = {12, 12};
        rows.afterAccount = {12};
        rows.afterNumber = {12, 12, 12, 12};
        rows.afterParties = {12, 12, 12, 12};
    }
    printGiroRows(a.p, rows);
}

} // namespace

void body(Page& a)
{
    lineTable(a);
    rebateLine(a);
    vatBasis(a);
    totals(a);
    documentTextLine(a.page, 5, false, true);
    if (giroPartPrinted(a))
        giroPart(a);
}

} // namespace zk::invoicing::times
