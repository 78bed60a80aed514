// The time customer register's printouts: "Skriv ut" prints the card of the
// shown customer as the window shows it (what was typed and not yet saved
// included) with the numbers of its time lists, "Skriv ut Kundlista" the
// landscape list of every time customer in the register's order
// (customers::printCustomerList). Each copy of the printer dialog is a
// document of its own; a cancelled dialog prints nothing and says nothing,
// a failure discards the copy it cut short and is told.
#include "timereg/time_customers.h"

#include "common/printouts.h"
#include "customers/customer_list_printout.h"
#include "platform/printing/printer.h"

#include <exception>

namespace zk::timereg {

namespace {

using printing::Spc;
using printing::Tab;
using printing::Zone;

} // namespace

void Form108::Command5_Click()
{
    struct Row {
        const char* caption;
        const forms::TextBox* box;
    };
    const Row rows[] = {
        {"Namn:", &Text1},   {"Kundnr:", &Text11}, {"Adress:", &Text2},   {"Adress 2:", &Text3},
        {"Postnr:", &Text4}, {"Ort:", &Text5},     {"Kontakt:", &Text15}, {"Telefon:", &Text6},
        {"Telefax:", &Text7}, {"Mobil:", &Text8},  {"Email:", &Text9},
    };
    try {
        common::printCopies(app(), [&](printing::Printer& p) {
            p.setFontName("arial");
            p.setFontBold(true);
            p.setForeColor(forms::qbColor(1));
            p.setFontSize(24);
            p.print(Zone, Spc(5), "Kund Utskrift");
            p.setDrawWidth(10);
            p.setForeColor(forms::qbColor(4));
            common::rule(p, 12100);
            common::emptyLine(p, 1);
            common::emptyLine(p, 11);

            p.setForeColor(forms::qbColor(0));
            p.setFontBold(false);
            p.setFontSize(11);
            // The first three end their line; the others end in a zone step,
            // so that the next row's Tab(15) starts the next line.
            for (std::size_t i = 0; i < std::size(rows); ++i) {
                if (i < 3)
                    p.print(Tab(15), rows[i].caption, Zone, rows[i].box->text());
                else
                    p.print(Tab(15), rows[i].caption, Zone, rows[i].box->text(), Zone);
            }
            p.print();
            p.print();
            p.setFontSize(11);
            p.print(Tab(15), "Tidlistor:");
            p.setFontSize(9);
            for (int j = 0; j < a.count(); ++j) {
                if (!a[j].caption().empty())
                    p.print(Tab(19), a[j].caption());
            }
        });
    } catch (const std::exception& e) {
        common::reportPrintFailure(app(), e, "Kundkortet kunde inte skrivas ut");
    }
}

void Form108::Command7_Click()
{
    try {
        customers::printCustomerList(app(), Data1.recordset(), {Text1, Text11, Text2, Text4, Text5, Text15, Text6});
    } catch (const std::exception& e) {
        common::reportPrintFailure(app(), e, "Kundlistan kunde inte skrivas ut");
    }
}

} // namespace zk::timereg
