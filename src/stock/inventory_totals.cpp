// The inventory window's sum and printouts: "Summera på skärm" shows the
// location's total value, "Skriv Ut Behållning" prints the holding list with
// each item's value and the total, "Skriv Ut för Inventering" prints the
// count sheet with a line for the counted holding. All three walk the
// location through Data1 and read each item as the bound fields show it (the
// sum without showing each item there), so the window shows the last item
// visited when they end, or the item whose values stopped them.
#include "stock/inventory_window.h"

#include "common/printouts.h"
#include "common/record_walk.h"
#include "messages/message_windows.h"
#include "messages/storage_failure.h"
#include "platform/printing/printer.h"
#include "platform/system/errors.h"
#include "stock/stock_value.h"

#include <functional>
#include <span>

namespace zk::stock {

// A column of a printout: its Tab column and its heading.
struct PrintColumn {
    int tab;
    const char* heading;
};

// What one printout prints for each copy, around the page head.
struct PrintLayout {
    std::span<const PrintColumn> columns;
    std::function<void()> startCopy;                  // before the walk
    std::function<void(printing::Printer&)> item;     // the current item
    std::function<void(printing::Printer&)> end;      // after the last item
};

namespace {

using printing::Spc;
using printing::Tab;
using printing::Zone;

constexpr PrintColumn kHoldingColumns[] = {{4, "Vara"},        {34, "Information"}, {55, "Summa i kr"},
                                           {71, "Behållning"}, {88, "Pris"},        {100, "Antal"},
                                           {112, "Enhet"}};
constexpr PrintColumn kCountColumns[] = {{4, "Vara"},  {40, "Information"}, {71, "Behållning"},
                                         {88, "Pris"}, {100, "Antal"},      {112, "Enhet"}};
// The room for the counted holding on the count sheet.
constexpr const char* kCountLine = "___________";

// A rule across the page 15 twips below the print position, in the pen
// width and colour in force; printing goes on below it.
void rule(printing::Printer& p) { common::rule(p, 12100); }

void printHead(printing::Printer& p, const std::string& location, const std::string& name,
               std::span<const PrintColumn> columns)
{
    common::printTitle(p, {Zone, Spc(4), location, Zone, name});
    rule(p);
    p.setFontSize(1);
    p.print();
    p.setFontSize(10);
    p.print();
    std::vector<printing::Item> headings;
    for (const PrintColumn& c : columns) {
        headings.emplace_back(Tab(c.tab));
        headings.emplace_back(c.heading);
    }
    common::printHeadings(p, 10, headings);
    rule(p);
    p.setFontSize(1);
    p.print();
    p.setFontSize(10);
    p.setForeColor(forms::qbColor(0));
}

bool isCancel(const std::exception& e)
{
    auto* r = dynamic_cast<const RuntimeError*>(&e);
    return r && r->number() == err::CancelPressed;
}

} // namespace

void Form4013::walk(const std::function<void()>& process)
{
    common::walkEditing(Data1.recordset(), process);
}

void Form4013::reportBlankValues()
{
    auto& notice = app().form<messages::FormMsgF52>();
    notice.Label7.setCaption("Behållning, pris eller antal är blank på en eller flera varor. Vänligen korrigera detta.");
    notice.setCaption("Behållning är blank på en eller flera varor.");
    notice.makeNarrow();
    notice.show();
}

void Form4013::Command11_Click()
{
    if (!shownItemWritten())
        return;
    rt::Currency total;
    app().setMousePointer(forms::kPointerHourglass);
    try {
        {
            // Each item is read as the holding, price and quantity fields
            // would show it, without showing it there: the window shows the
            // item the walk ends on once, when it is done.
            data::DataControl::QuietMoves quiet(Data1);
            data::DataControl::BoundFields fields(Data1, {&Text17, &Text4, &Text5});
            walk([&] {
                const auto item = fields.read();
                total = addToTotal(total, vareverdi(item[0], item[1], item[2]));
            });
        }
        Label19.setVisible(true);
        Text11.setVisible(true);
        Text11.setText(formatValue(total));
        app().setMousePointer(forms::kPointerDefault);
    } catch (const std::exception&) {
        app().setMousePointer(forms::kPointerDefault);
        reportBlankValues();
    }
}

void Form4013::skrivBeholdningslinje()
{
    printing::printer().print(Tab(1), " ", Tab(4), Text1.text(), Tab(34), Text3.text(), Tab(55), Label17.caption(),
                              Tab(71), Text17.text(), Tab(88), Text4.text(), Tab(100), Text5.text(), Tab(112),
                              Text14.text());
}

void Form4013::skrivTellelinje()
{
    printing::printer().print(Tab(1), " ", Tab(4), Text1.text(), Tab(40), Text3.text(), Tab(71), kCountLine, Tab(88),
                              Text4.text(), Tab(100), Text5.text(), Tab(112), Text14.text());
}

void Form4013::printCopies(const PrintLayout& layout)
{
    auto& p = printing::printer();
    int copies = p.showDialog(app()).copies;
    for (int copy = 1; copy <= copies; ++copy) {
        // A copy stopped by a failure is discarded, not printed in part.
        printing::DocumentGuard guard(p);
        layout.startCopy();
        bool head = true;
        walk([&] {
            if (head) {
                printHead(p, Label1.caption(), Text2.text(), layout.columns);
                head = false;
            }
            layout.item(p);
        });
        layout.end(p);
        try {
            p.endDoc();
        } catch (const RuntimeError& e) {
            // The finished copy could not be written or printed: the user is
            // told which file or printer, and no further copy is tried.
            app().msgBox(e.message());
            return;
        }
    }
}

void Form4013::Command10_Click()
{
    if (!shownItemWritten())
        return;
    rt::Currency total;
    try {
        printCopies({kHoldingColumns, [&] { total = {}; },
                     [&](printing::Printer&) {
                         double value = vareverdi(Text17.text(), Text4.text(), Text5.text());
                         Label17.setCaption(formatValue(value));
                         total = addToTotal(total, value);
                         skrivBeholdningslinje();
                     },
                     [&](printing::Printer& p) {
                         Label17.setCaption(formatValue(total));
                         p.setForeColor(forms::qbColor(10));
                         p.setDrawWidth(1);
                         rule(p);
                         p.setFontSize(1);
                         p.print();
                         p.setFontSize(10);
                         p.setForeColor(forms::qbColor(1));
                         p.print();
                         p.print(Tab(4), "Total lagerbehållning i kr  ", Label17.caption());
                     }});
    } catch (const std::exception& e) {
        if (!isCancel(e))
            reportBlankValues();
    }
}

void Form4013::Command2_Click()
{
    if (!shownItemWritten())
        return;
    try {
        printCopies({kCountColumns, [] {},
                     [&](printing::Printer& p) {
                         p.setFontSize(2);
                         p.print();
                         p.setFontSize(10);
                         skrivTellelinje();
                         p.setDrawWidth(1);
                         rule(p);
                         p.setFontSize(1);
                         p.print();
                         p.setFontSize(2);
                         p.print();
                         p.setFontSize(10);
                     },
                     [](printing::Printer& p) {
                         p.setForeColor(forms::qbColor(10));
                         p.setDrawWidth(1);
                         rule(p);
                         p.setFontSize(1);
                         p.print();
                         p.setFontSize(10);
                         p.print();
                     }});
    } catch (const std::exception& e) {
        if (!isCancel(e))
            reportPrintFailure(e);
    }
}

// The count sheet has nothing of its own that can fail: a failure is the
// disk's, the file's or the printer's, and the user must know that no sheet
// came out.
void Form4013::reportPrintFailure(const std::exception& e)
{
    std::string what = messages::storageFailureText(e);
    if (what.empty())
        what = "Utskriften kunde inte göras.";
    messages::showMsgF54(app(), "Inventeringslistan kunde inte skrivas ut", what,
                         "Ingen lista skrevs ut. Försök igen när felet är åtgärdat.");
}

} // namespace zk::stock
