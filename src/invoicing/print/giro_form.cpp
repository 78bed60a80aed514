/*
 * Prints the giro part of a page as rows from top to bottom, so the place of each value depends on
 * the rows and spacers printed before it. printGiroForm builds the 11-point form in its two
 * variants, and printGiroRows the 12-point one from spacer lists. Both end up in printPartyRows
 * for the payer and payee, and both make up for a missing second address line so that the amount
 * row stays at its height.
 */
#include "invoicing/print/giro_form.h"

namespace zk::invoicing {

namespace {

using printing::Tab;

constexpr int kPayerTab = 15;
constexpr int kPayeeTab = 68;

// Payer and payee side by side. When neither has a second address line the
// form keeps its height with an empty line after the post codes.
void printParties(printing::Printer& p, const GiroParty& payer, const GiroParty& payee)
{
    // One party's second address line is enough to print the row for both. Either way four rows
    // are used: four party rows, or three and the empty one below.
    const bool line2 = !isBlank(payer.address2) || !isBlank(payee.address2);
    printPartyRows(p, kPayerTab, kPayeeTab, payer, payee, line2);
    if (!line2)
        p.print();
}

} // namespace

void printGiroForm(printing::Printer& p, const GiroForm& form)
{
    emptyLine(p, 11, 7);
    p.print(Tab(kPayerTab), form.numberLabel, form.number);
    // The customer number's row stays open: the due date comes two lines
    // below the number either way.
    if (form.customerNumberShown)
        p.printStay(Tab(kPayerTab), form.customerNumberLabel, form.customerNumber);
    else
        p.print("   ");
    p.setForeColor(form.dueDateColour);
    // The Tab back to column 15 ends a customer-number row that was left open; the blank row
    // printed otherwise takes the same height.
    p.print(Tab(kPayerTab), form.dueDateLabel, form.dueDate);
    p.setForeColor(forms::kBlack);
    p.print();
    emptyLine(p, 4);
    // The spacer above changes the font size, so it has to be set again before text follows.
    p.setFontSize(11);

    if (form.captioned) {
        p.print(Tab(kPayerTab), form.payerCaption, Tab(kPayeeTab), form.payeeCaption);
        emptyLine(p, 4);
        p.setFontSize(11);
        printParties(p, form.payer, form.payee);
        p.print();
        p.setForeColor(forms::qbColor(4));
        p.printRow(form.amountRow);
        p.setForeColor(forms::kBlack);
    } else {
        p.print();
        p.print();
        printParties(p, form.payer, form.payee);
        p.print();
        p.print();
        p.printRow(form.amountRow);
    }
}

void printPartyRows(printing::Printer& p, int payerTab, int payeeTab, const GiroParty& payer, const GiroParty& payee,
                    bool secondLines)
{
    auto row = [&](const std::string& left, const std::string& right) {
        p.print(Tab(payerTab), left, Tab(payeeTab), right);
    };
    row(payer.name, payee.name);
    row(payer.address1, payee.address1);
    if (secondLines)
        row(payer.address2, payee.address2);
    p.print(Tab(payerTab), payer.postCode, " ", payer.town, Tab(payeeTab), payee.postCode, " ", payee.town);
}

void printGiroRows(printing::Printer& p, const GiroRows& rows)
{
    // Sizes {4, 8} give one empty line at 4 points and one at 8; an empty list prints nothing and
    // leaves the size alone.
    auto spacers = [&p](const std::vector<double>& sizes) {
        for (double size : sizes) {
            emptyLine(p, size);
            p.setFontSize(12);
        }
    };
    auto row = [&p](const Row& items) {
        if (!items.empty())
            p.printRow(items);
    };
    p.setFontSize(12);
    spacers(rows.top);
    row(rows.accountRow);
    spacers(rows.afterAccount);
    row(rows.dueRow);
    row(rows.numberRow);
    spacers(rows.afterNumber);
    bool secondLines = true;
    if (rows.parties == GiroRows::Parties::BlanksForNoSecond && isBlank(rows.payer.address2) &&
        isBlank(rows.payee.address2)) {
        // This row stands in for the second address row and comes before the names: one blank row
        // and three party rows are again four, so what follows does not move up.
        p.print("  ");
        secondLines = false;
    }
    printPartyRows(p, 15, 70, rows.payer, rows.payee, secondLines);
    spacers(rows.afterParties);
    row(rows.amountRow);
}

} // namespace zk::invoicing
