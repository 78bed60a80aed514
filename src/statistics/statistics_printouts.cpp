// The printouts of the sales statistics: the page of one product from the
// criteria windows, and the list of all products from the result list. Both
// print in Times New Roman, in colour, one document per copy the printer
// dialog asks for, and print the texts of the windows' boxes as they stand;
// nothing is computed again.
#include "common/printouts.h"
#include "platform/printing/printer.h"
#include "statistics/criteria_window.h"
#include "statistics/result_list.h"
#include "statistics/statistics_windows.h"

#include <exception>

namespace zk::statistics {

namespace {

using printing::Spc;
using printing::Tab;
using printing::Zone;

constexpr const char* kFont = "times new roman";
constexpr double kRuleLength = 12100;

void colour(printing::Printer& p, int paletteEntry) { p.setForeColor(forms::qbColor(paletteEntry)); }

// The bar under a title or the column headings, and the thin gap after it.
void bar(printing::Printer& p)
{
    common::ruleBox(p, kRuleLength);
    common::emptyLine(p, 1);
}

// The period line of a printout: the dates or the numbers of the run.
void periodLine(printing::Printer& p, int column, const RunCriteria& c)
{
    if (c.range == RunCriteria::Range::Dates)
        p.print(Tab(column), "Gjelder Periode:  ", c.from, "  til  ", c.to);
    else if (c.range == RunCriteria::Range::Numbers)
        p.print(Tab(column), "Gjelder Faktura nr:  ", c.from, "  til  ", c.to);
}

} // namespace

// "Skriv Ut" of the criteria windows: the result of one product as the
// result boxes show it, under the criteria the window shows.
void SalesCriteria::Command3_Click()
{
    const bool perCustomer = kind_ == Kind::PerCustomer;
    RunCriteria criteria;
    if (Check6.value() == 1)
        criteria = {RunCriteria::Range::Dates, Text2.text(), Text4.text(), {}};
    else if (Check5.value() == 1)
        criteria = {RunCriteria::Range::Numbers, Text3.text(), Text1.text(), {}};
    try {
        common::printCopies(app(), [&](printing::Printer& p) {
            p.setFontBold(true);
            colour(p, 1);
            p.setFontSize(18);
            p.setFontName(kFont);
            p.print(Zone, Spc(perCustomer ? 6 : 5),
                    perCustomer ? "Salgsstatistikk per Kunde" : "Salgsstatistikk per Produkt");
            p.setDrawWidth(10);
            colour(p, 4);
            if (perCustomer) {
                bar(p);
                common::emptyLine(p, 10);
            } else {
                common::rule(p, kRuleLength, 50);
                p.print();
            }
            colour(p, 0);
            p.setFontBold(true);
            p.setFontSize(14);
            periodLine(p, 15, criteria);
            p.print();
            if (perCustomer) {
                p.print(Tab(15), "Kunde:", Zone, customer().value_or(""));
                p.print();
            }
            p.print(Tab(15), "Produkt:", Zone, Text13.text());
            p.print();
            p.print(Tab(15), "Antall solgt:", Zone, Zone, Text5.text(), Zone);
            p.print(Tab(15), "Innpris:", Zone, Zone, Text9.text());
            p.print(Tab(15), "Pris:", Zone, Zone, Text7.text());
            p.print(Tab(15), "Fortjeneste per produkt:", Zone, Text8.text(), Zone);
            p.print();
            p.print();
            p.print(Tab(15), "Totale kostnader:", Zone, Text11.text(), Zone);
            p.print(Tab(15), "Totalt salg:", Zone, Zone, Text12.text(), Zone);
            p.print(Tab(15), "Total fortjeneste:", Zone, Text10.text(), Zone);
            p.print();
        });
    } catch (const std::exception&) {
        // Cancelled, or a failure: the copies printed stay printed.
    }
}

// "Skriv Ut" of the result list: every row of the work table, from the
// first, with the run's criteria and totals.
void Form50::Command1_Click()
{
    forms::Application& program = app();
    program.setMousePointer(forms::kPointerHourglass);
    try {
        common::printCopies(program, [&](printing::Printer& p) {
            // A table emptied in the grid prints nothing.
            if (Data1.recordset().recordCount() == 0)
                return;
            Data1.moveFirst();
            p.setFontName(kFont);
            p.setFontBold(true);
            colour(p, 1);
            p.setFontSize(18);
            const std::string mode = Label1.caption();
            if (mode == "A")
                p.print(Tab(20), "Salgsstatistikk per Produkt - Alle produkter");
            else if (mode == "B")
                p.print(Tab(20), "Salgsstatistikk per Kunde - Alle produkter");
            p.setDrawWidth(10);
            colour(p, 4);
            bar(p);
            common::emptyLine(p, 10);
            colour(p, 1);
            p.setFontSize(14);
            if (mode == "B")
                p.print(Tab(15), "Kunde:", Zone, criteria.customer);
            if (mode == "A" || mode == "B")
                periodLine(p, 10, criteria);
            p.setFontBold(false);
            common::emptyLine(p, 10);
            p.printStay(Tab(4), "Produkt", Tab(59), "Antall", Tab(77), "Totalsalg", Tab(95), "Totalkostnad", Tab(113),
                        "Totalfortjeneste", Tab(131), "Pris/stk");
            p.print();
            colour(p, 10);
            p.setDrawWidth(1);
            bar(p);
            p.setFontSize(10);
            colour(p, 0);
            common::walkRecords(Data1, [this] { skrivRad(); });
            colour(p, 10);
            p.setDrawWidth(1);
            bar(p);
            common::emptyLine(p, 10, 2);
            colour(p, 1);
            p.setFontBold(true);
            p.setFontSize(12);
            p.printStay(Tab(12), "Totalt antall solgt denne perioden:  ", Tab(50), Text5.text());
            p.printStay(Tab(12), "Total fortjeneste: ", Tab(50), Text10.text());
            p.printStay(Tab(12), "Totale kostnader: ", Tab(50), Text11.text());
            p.printStay(Tab(12), "Totalt salg: ", Tab(50), Text12.text());
        });
    } catch (const std::exception&) {
        // Cancelled, or a failure: the copies printed stay printed.
    }
    program.setMousePointer(forms::kPointerDefault);
}

void Form50::skrivRad()
{
    printing::printer().print(Tab(1), " ", Tab(4), Label2.caption(), Tab(59), Label3.caption(), Tab(77),
                              Label4.caption(), Tab(95), Label5.caption(), Tab(113), Label6.caption(), Tab(131),
                              Label7.caption());
}

} // namespace zk::statistics
