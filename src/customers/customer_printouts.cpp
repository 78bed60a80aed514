// The customer register's printouts: "Skriv ut" prints the card of the
// shown customer as the window shows it (unsaved edits included) with all
// hundred document numbers, "Skriv ut Kundlista" a landscape list of every
// customer in the register's order. Each copy the printer dialog asks for is
// a document of its own; a cancelled dialog or any failure ends the printout
// quietly, and a copy cut short by a failure is discarded, not printed in
// part. Neither printout has page handling of its own beyond the printer
// continuing on a new page.
#include "customers/customer_register.h"

#include "common/printouts.h"
#include "customers/customer_list_printout.h"
#include "common/record_walk.h"
#include "messages/message_windows.h"
#include "platform/printing/printer.h"

#include <exception>

namespace zk::customers {

namespace {

using common::emptyLine;
using common::printCopies;
using common::printHeadings;
using common::printTitle;
using common::rule;
using printing::Spc;
using printing::Tab;
using printing::Zone;

} // namespace

void Form8::Command5_Click()
{
    if (isNewCustomer()) {
        messages::showMsgF55(app(), "Kunden måste först sparas",
                             "Den nya kunden måste sparas innan du väljer att skriva ut.");
        return;
    }
    try {
        printCard();
    } catch (const std::exception&) {
        // Cancelled or failed: nothing more is printed, nothing is said.
    }
}

void Form8::Command7_Click()
{
    if (isNewCustomer()) {
        messages::showMsgF55(app(), "Kunden behöver först sparas",
                             "Den nya kunden behöver sparas innan du väljer att skriva ut.");
        return;
    }
    // The list walks the register: what was typed into the shown customer
    // is written first, and typing kept at the question of another
    // program's change, or the customer read anew, stops it.
    if (!userStep([this] { return Data1.writeBeforeLeaving(data::AfterReadAnew::Stop); }, true,
                  data::AfterReadAnew::Stop))
        return;
    try {
        printList();
    } catch (const std::exception&) {
    }
}

void Form8::printCard()
{
    struct Row {
        const char* caption;
        const forms::TextBox* box;
    };
    const Row rows[] = {
        {"Namn:", &Text1},      {"Kundnr:", &Text11},  {"Adress:", &Text2},  {"Adress 2:", &Text3},
        {"Postnr:", &Text4},    {"Ort:", &Text5},      {"Kontakt:", &Text15}, {"Email:", &Text9},
        {"Telefon:", &Text6},   {"Mobil:", &Text8},    {"Telefax:", &Text7}, {"Betbeting.:", &Text10},
    };
    printCopies(app(), [&](printing::Printer& p) {
        printTitle(p, {Zone, Spc(10), "Kundregister"});
        rule(p, 12100);
        emptyLine(p, 1);
        emptyLine(p, 10);

        p.setForeColor(forms::qbColor(0));
        p.setFontBold(false);
        p.setFontSize(12);
        for (const Row& r : rows)
            p.print(Tab(15), r.caption, Zone, r.box->text());
        p.print();
        p.print();
        p.print(Tab(15), "Fakturor:");
        p.setFontSize(10);
        for (int j = 0; j < a.count(); ++j) {
            if (!a[j].caption().empty())
                p.print(Tab(18), a[j].caption());
        }
    });
}

void Form8::printList()
{
    printCustomerList(app(), Data1.recordset(), {Text1, Text11, Text2, Text4, Text5, Text15, Text6});
}

void printCustomerList(forms::Application& app, data::Recordset& customers, const CustomerRowBoxes& row)
{
    printCopies(app, [&](printing::Printer& p) {
        p.setOrientation(printing::Orientation::Landscape);
        printTitle(p, {Zone, Spc(25), "Kund Översikt"});
        rule(p, 16500);
        emptyLine(p, 1);
        emptyLine(p, 10);

        printHeadings(p, 9,
                      {Tab(3), "Namn", Tab(60), "Kundnr", Tab(70), "Adress", Tab(105), "Postnr", Tab(115), "Ort",
                       Tab(158), "Kontakt", Tab(190), "Telefon"});
        rule(p, 16500);
        emptyLine(p, 1);

        p.setFontSize(9);
        p.setForeColor(forms::qbColor(0));
        // A register without customers prints its list without rows.
        if (!(customers.bof() && customers.eof())) {
            common::walkEditing(customers, [&] {
                p.print(Tab(1), " ", Tab(3), row.name.text(), Tab(60), row.number.text(), Tab(70),
                        row.address.text(), Tab(105), row.postCode.text(), Tab(115), row.town.text(), Tab(158),
                        row.contact.text(), Tab(190), row.phone.text());
            });
        }

        p.setForeColor(forms::qbColor(10));
        p.setDrawWidth(1);
        rule(p, 16500);
        emptyLine(p, 1);
        emptyLine(p, 10);
    });
}

} // namespace zk::customers
