/*
 * Lays the time list out on paper row by row: each p.print call makes one row, Tab picks the
 * column within it, and style sets the size, weight and colour of the rows after it.
 * tidlisteUtskrift takes the editor and the settings window once and passes both to printPage
 * through common::printCopies. The font settings stay in the printer between calls, so the order
 * of style, greenRule and print decides how a row looks. Amounts and hours go out as the text of
 * their boxes, with no number formatting here.
 */
#include "timereg/time_list_printout.h"

#include "common/printouts.h"
#include "platform/printing/printer.h"
#include "timereg/time_list_editor.h"
#include "timereg/time_settings.h"

#include <exception>

namespace zk::timereg {

namespace {

using printing::Tab;

// The colour is a QBColor index, not an RGB value: 0 is black, 1 blue and 10 light green.
void style(printing::Printer& p, double size, bool bold, int colour)
{
    p.setFontSize(size);
    p.setFontBold(bold);
    p.setForeColor(forms::qbColor(colour));
}

// The light-green rule 12100 twips long, and the empty row at 1 point
// that brings the print position back to the left edge below it.
void greenRule(printing::Printer& p)
{
    // Bold stays off after the rule, so a caller sets its style again before the next text, as
    // printPage does after each rule.
    p.setFontBold(false);
    common::setPen(p, 10, 1);
    common::ruleBox(p, 12100);
    common::emptyLine(p, 1);
}

void printPage(forms::Application& app, printing::Printer& p, Form105& list, Form106& company)
{
    p.setFontName("Arial");
    style(p, 11, true, 1);
    common::emptyLine(p, 11, 3);
    common::emptyLine(p, 5);
    common::emptyLine(p, 11, 3);
    style(p, 18, true, 1);
    p.print(Tab(5), "TID LISTA");

    style(p, 11, false, 0);
    p.print(Tab(8), company.Text14.text());
    p.print(Tab(8), company.Text13.text(), Tab(70), list.Text1.text());
    p.print(Tab(8), company.Text12.text(), Tab(70), list.Text2.text());
    p.print(Tab(8), company.Text11.text(), " ", company.Text10.text(), Tab(70), list.Text3.text());
    p.print(Tab(8), "Telefon  ", company.Text3.text(), Tab(70), list.Text4.text(), " ", list.Text11.text());
    const bool fax = !company.Text2.text().empty();
    const bool customerNumbers = timeCustomerNumbersUsed(app);
    // "Kundnr." keeps column 37 with or without a fax number. With neither, an empty row is
    // printed so that the "Org nr." row below does not move up.
    if (fax && customerNumbers)
        p.print(Tab(8), "Telefax  ", company.Text2.text(), Tab(37), "Kundnr. ", list.Text16.text());
    else if (fax)
        p.print(Tab(8), "Telefax  ", company.Text2.text());
    else if (customerNumbers)
        p.print(Tab(37), "Kundnr. ", list.Text16.text());
    else
        p.print();
    p.print(Tab(8), "Org nr.  ", company.Text1.text(), Tab(37), "Er ref.  ", list.Text15.text(), Tab(70),
            "Tidlista nr.   ", list.Text8.text());
    // "Uppdrag" and "Utförare" stand on the same two rows in both branches. The F-tax text takes
    // the first left-hand place, which pushes Text8 down one row and gives Text16 a row of its
    // own, so this header is one row longer.
    if (!timeFTaxPrinted(app)) {
        p.print(Tab(8), company.Text8.text(), Tab(70), "Uppdrag   ", list.Text13.text());
        p.print(Tab(8), company.Text16.text(), Tab(70), "Utförare  ", list.Text12.text());
    } else {
        p.print(Tab(8), "Godkänd för F-Skatt", Tab(70), "Uppdrag   ", list.Text13.text());
        p.print(Tab(8), company.Text8.text(), Tab(70), "Utförare  ", list.Text12.text());
        p.print(Tab(8), company.Text16.text());
    }
    if (!company.Text9.text().empty())
        p.print(Tab(8), "Bankgiro  ", company.Text9.text());

    style(p, 10, false, 0);
    p.print();
    p.print(Tab(8), "Datum", Tab(22), "Aktivitet", Tab(84), "Från kl.", Tab(92), "Till kl.", Tab(104), "Typ", Tab(113),
            "Timmar");
    greenRule(p);
    style(p, 10, false, 0);
    // Empty lines are printed too, so the table has the same number of rows for every list.
    for (int j = 0; j < kTimeLines; ++j)
        p.print(Tab(8), list.c[j].text(), Tab(22), list.g[j].text(), Tab(84), list.d[j].text(), Tab(92),
                list.b[j].text(), Tab(105), list.e[j].text(), Tab(114), list.a[j].text());
    greenRule(p);

    style(p, 11, true, 1);
    p.print();
    struct Type {
        const forms::TextBox &name, &price, &hours, &minutes, &amount;
    };
    // The box numbers follow no pattern, so each row must be matched by hand: name, price, hours,
    // minutes, amount. The order is that of types 1, 2 and 3 in the explanation at the foot of the
    // page.
    const Type types[] = {{company.Text21, list.Text14, list.Text5, list.Text17, list.Text24},
                          {company.Text20, list.Text22, list.Text19, list.Text28, list.Text25},
                          {company.Text22, list.Text23, list.Text20, list.Text29, list.Text26}};
    for (const Type& t : types)
        p.print(Tab(8), t.name.text(), Tab(50), t.hours.text(), " h  ", t.minutes.text(), " min", Tab(63), "á kr:  ",
                t.price.text(), ":-", Tab(84), "Summa kr:  ", t.amount.text(), ":-");
    p.print();
    style(p, 11, false, 10);
    greenRule(p);
    style(p, 11, true, 1);
    p.print();
    p.print(Tab(8), "Totalt denna tidlista:", Tab(50), list.Text21.text(), " h  ", list.Text30.text(), " min", Tab(84),
            "Summa kr:  ", list.Text27.text(), ":-");
    // Only the value 1, ticked, prints the fixed-price block between its two rules. Otherwise
    // seven empty rows keep the explanation from moving up under the total.
    if (list.Check2.value() == 1) {
        p.print();
        p.print();
        greenRule(p);
        style(p, 11, true, 1);
        p.print();
        p.print(Tab(8), "Fast pris / Avtalat pris:", Tab(84), "kr:  ", list.Text6.text(), ":-");
        p.print(Tab(8), "Utestående innan denna lista:", Tab(84), "kr:  ", list.Text7.text(), ":-");
        p.print(Tab(8), "Utestående efter denna lista:", Tab(84), "kr:  ", list.Text18.text(), ":-");
        p.print();
        p.print();
        greenRule(p);
    } else {
        common::emptyLine(p, 11, 7);
    }
    style(p, 12, true, 0);
    common::emptyLine(p, 12, 3);
    style(p, 10, true, 0);
    p.print(Tab(9), "Förklaring:");
    p.print(Tab(9), "Typ beskriver vilken typ av arbete som är utfört.");
    p.print(Tab(9), "1 = ", company.Text21.text());
    p.print(Tab(9), "2 = ", company.Text20.text());
    p.print(Tab(9), "3 = ", company.Text22.text());
}

} // namespace

void tidlisteUtskrift(forms::Application& app)
{
    Form105& list = app.form<Form105>();
    Form106& company = app.form<Form106>();
    // A std::exception thrown while a page is printed ends here as a message and does not reach
    // the caller.
    try {
        common::printCopies(app, [&](printing::Printer& p) { printPage(app, p, list, company); });
    } catch (const std::exception& e) {
        common::reportPrintFailure(app, e, "Tidlistan kunde inte skrivas ut");
    }
}

} // namespace zk::timereg
