#include "invoicing/journal/unpaid_list.h"

#include "common/control_lists.h"
#include "common/look.h"
#include "common/printouts.h"
#include "common/work_tables.h"
#include "invoicing/journal/list_look.h"
#include "invoicing/journal/open_document.h"
#include "platform/forms/window_registry.h"
#include "platform/printing/printer.h"
#include "platform/system/runtime.h"

#include <exception>

namespace zk::invoicing {

namespace {

constexpr const char* kGoToHelp =
    "Klicka här för att se mer på fakturan som är markerad med pil. Tänk på att du också kan markera en faktura "
    "och därefter dubbelklicka på den i listan, så kommer du direkt till den.";

} // namespace

Form41::Form41(forms::Application& app) : Form(app, "Form41")
{
    setCaption("Obetalda Fakturor");
    setClientSize(9345, 6495);
    borderStyle = 3;
    maxButton = false;

    Data1.setDatabaseName("C:\\Tavrino\\FAKT.MDB");
    Data1.setRecordSource("Forfallet");
    Data1.setVisible(false);

    // One column per field of Forfallet, in the table's order; the labels
    // above stand in for the grid's own headings.
    DBGrid1.move(90, 250, 9165, kDesignedGridHeight);
    DBGrid1.setSource(&Data1);
    DBGrid1.columnHeaders = false;
    DBGrid1.defaultColumnWidth = fillingColumnWidth(DBGrid1, 6);
    DBGrid1.setFont({"Segoe UI", 9});
    DBGrid1.setTabIndex(0);
    DBGrid1.DblClick.set([this] { goToDocument(); });
    placeColumnHeadings(DBGrid1, DBGrid1.defaultColumnWidth, 30,
                        {{&Label12, "Faktura nr"}, {&Label9, "Namn"}, {&Label8, "Belopp inkl. moms"},
                         {&Label5, "Förfall"}, {&Label7, "Fakturadatum"}, {&Label6, "Status"}});

    common::bindHiddenFields(Data1, {{&Text1, "Fakturanr"}, {&Text2, "Navn"}, {&Text3, "Sum"},
                                     {&Text4, "Forfallsdato"}, {&Text5, "Fakturadato"}, {&Text6, "Status"},
                                     {&Label3, "Fakturanr"}});

    Label1.move(1000, 5970, 1800, 255);
    Label1.setCaption("Totalt Utestående:");
    Label1.setFont(common::arial(9.75, true));
    Label4.move(2880, 5950, 1700, 255);
    Label4.setFont(common::arial(9.75, true));

    Command4.move(4710, 5880, 1500, 420);
    Command4.setCaption("Tillbaka");
    Command4.setCancel(true);
    Command4.setTabIndex(1);
    Command4.Click.set([this] { unload(); });
    Command3.move(6210, 5880, 1500, 420);
    Command3.setCaption("Gå till Faktura");
    Command3.setTabIndex(2);
    Command3.Click.set([this] { goToDocument(); });
    Command2.move(7710, 5880, 1500, 420);
    Command2.setCaption("Skriv Ut");
    Command2.setTabIndex(3);
    Command2.Click.set([this] { Command2_Click(); });

    help.add(Command3, {4340, 4650, 4800, 1100}, kGoToHelp);
    help.hideOver(*this);
}

void Form41::Form_Load() { centre(0); }

void Form41::goToDocument()
{
    try {
        const std::int32_t number = rt::clng(Label3.caption());
        // A document gone since the list was made is told, and the list
        // stays for another row.
        if (visDokument(app(), number))
            unload();
    } catch (const std::exception&) {
        // A row without a number, or a failure on the way: what was done stays.
    }
}

void Form41::Command2_Click()
{
    using printing::Spc;
    using printing::Tab;
    using printing::Zone;
    forms::Application& program = app();
    program.setMousePointer(forms::kPointerHourglass);
    try {
        common::printCopies(program, [&](printing::Printer& p) {
            common::printTitle(p, {Zone, Spc(9), "Obetalda Fakturor"});
            common::rule(p, 12100, 50);
            p.print();

            common::printHeadings(p, 9,
                                  {Tab(4), "Faktura", Tab(15), "Namn", Tab(72), "Summa", Tab(92), "Förfallodag",
                                   Tab(110), "Fakturadatum", Tab(129), "Status"});
            auto boxRule = [&p] {
                p.setForeColor(forms::qbColor(10));
                p.setDrawWidth(1);
                common::ruleBox(p, 12100);
                common::emptyLine(p, 1);
            };
            boxRule();

            p.setFontSize(9);
            p.setForeColor(forms::qbColor(0));
            common::walkRecords(Data1, [&] {
                p.print(Tab(1), " ", Tab(4), Text1.text(), Tab(15), Text2.text(), Tab(72), Text3.text(), Tab(92),
                        Text4.text(), Tab(110), Text5.text(), Tab(129), Text6.text());
            });

            boxRule();
            common::emptyLine(p, 10);
            p.setForeColor(forms::qbColor(0));
            p.print(Tab(4), "Totalt utestående: " + Label4.caption());
        });
    } catch (const std::exception&) {
        // Cancelled, or a failure: the copies printed stay printed.
    }
    program.setMousePointer(forms::kPointerDefault);
}

// Every way of closing the list (its "Tillbaka", the title bar, or another
// window unloading it) ends here: the list disappears first, then the work
// table goes back to its one kept row.
void Form41::Form_Unload()
{
    hide();
    try {
        common::keepFirstRow(Data1.recordset());
    } catch (const std::exception&) {
        // The rows deleted so far stay deleted; the next fill removes
        // whatever rows it finds before it starts.
    }
}

ZK_WINDOW(Form41);

} // namespace zk::invoicing
