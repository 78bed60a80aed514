#include "invoicing/journal/invoice_journal.h"

#include "common/control_lists.h"
#include "common/look.h"
#include "invoicing/journal/journal_printouts.h"
#include "invoicing/journal/list_look.h"
#include "invoicing/journal/open_document.h"
#include "messages/message_windows.h"
#include "messages/storage_failure.h"
#include "platform/forms/window_registry.h"
#include "platform/printing/printer.h"
#include "platform/system/runtime.h"

#include <exception>

namespace zk::invoicing {

namespace {

constexpr const char* kGoToHelp =
    "Klicka här för att se mer på fakturan som är markerad med pil. Tänk på att du också kan dubbelklicka på "
    "valfri faktura i listan, så kommer du direkt till den.";

} // namespace

Form29::Form29(forms::Application& app) : Form(app, "Form29")
{
    setCaption("Fakturajournal / Översikt");
    setClientSize(9345, 6435);
    borderStyle = 3;
    maxButton = false;

    // The journal's fields of fakt, in the table's order: the seven the grid
    // shows and the total excluding VAT that the printouts add up. The rest
    // of a document is not read: the journal walks the whole table.
    Data1.setDatabaseName("C:\\Tavrino\\FAKT.MDB");
    Data1.setRecordSource("SELECT Fakturanr, Navn, [Pris inkl], Forfallsdato, Betalt, Fakturadato, Status, "
                          "[Pris eks] FROM fakt");
    Data1.setVisible(false);

    // The first seven columns fill the visible width and the labels above
    // stand in for the grid's own headings.
    DBGrid1.move(90, 250, 9165, kDesignedGridHeight);
    DBGrid1.setSource(&Data1);
    DBGrid1.columnHeaders = false;
    DBGrid1.allowUpdate = true;
    DBGrid1.allowDelete = true;
    DBGrid1.allowAddNew = false;
    DBGrid1.defaultColumnWidth = fillingColumnWidth(DBGrid1, 7);
    DBGrid1.setFont({"Segoe UI", 9});
    DBGrid1.setTabIndex(0);
    DBGrid1.DblClick.set([this] { goToDocument(); });
    // The data control's own message is shown as well.
    DBGrid1.Error.set([this](int number, int&) {
        if (!messages::reportSaveFailure(this->app(), number))
            this->app().show<messages::FormMsgF5>();
    });
    placeColumnHeadings(DBGrid1, DBGrid1.defaultColumnWidth, 30,
                        {{&Label12, "Faktura nr"}, {&Label1, "Namn"}, {&Label2, "Belopp"},
                         {&Label5, "Förfallodag"}, {&Label4, "Betalad"}, {&Label7, "Fakturadatum"},
                         {&Label6, "Status"}});

    common::bindHiddenFields(Data1, {{&Text1, "Fakturanr"}, {&Text2, "Navn"}, {&Text3, "Pris inkl"},
                                     {&Text4, "Forfallsdato"}, {&Text5, "Betalt"}, {&Text6, "Fakturadato"},
                                     {&Text7, "Status"}, {&Text8, "Pris eks"}, {&Label3, "Fakturanr"}});

    Label9.move(1100, 5970, 1400, 255);
    Label9.setCaption("Sök Faktura:");
    Label9.setFont(common::arial(9.75, true));
    Text9.move(2520, 5950, 1260, 285);
    Text9.setTabIndex(1);
    Text9.Change.set([this] { Text9_Change(); });

    Command1.move(4340, 5880, 1290, 420);
    Command1.setCaption("Tillbaka");
    Command1.setCancel(true);
    Command1.setTabIndex(2);
    Command1.Click.set([this] { unload(); });
    Command3.move(5640, 5880, 1425, 420);
    Command3.setCaption("Gå till Faktura");
    Command3.setTabIndex(3);
    Command3.Click.set([this] { goToDocument(); });
    Command2.move(7075, 5880, 2200, 420);
    Command2.setCaption("Skriv Ut Fakturajournal");
    Command2.setTabIndex(4);
    Command2.Click.set([this] { this->app().show<Form46>(); });

    help.add(Command3, {4340, 4650, 4800, 1100}, kGoToHelp);
    help.hideOver(*this);
}

void Form29::Form_Load() { centre(0); }

// The last document is current whenever the user comes to the journal.
void Form29::Form_Activate()
{
    try {
        Data1.moveLast();
    } catch (const std::exception&) {
        // An empty table has no last document.
    }
}

// Each change finds the first document, in the table's order, whose number
// is not below the number typed so far; a text that is no number, or a
// number above every document's, leaves the current row.
void Form29::Text9_Change()
{
    try {
        const std::int32_t number = rt::clng(Text9.text());
        Data1.findFirst(data::Criteria("Fakturanr", ">=", data::Value(std::int64_t{number})));
    } catch (const std::exception&) {
    }
}

void Form29::goToDocument()
{
    try {
        if (!Data1.recordset().hasCurrent())
            return;
        const std::int32_t number = rt::clng(Label3.caption());
        if (visDokument(app(), number))
            unload();
    } catch (const std::exception&) {
        // What was done stays: the editor may be open, the journal stays.
    }
}

void Form29::skrivOversiktsrad()
{
    using printing::Tab;
    printing::printer().print(Tab(4), Text1.text(), Tab(15), Text2.text(), Tab(72), Text3.text(), Tab(92),
                              Text4.text(), Tab(107), Text5.text(), Tab(120), Text6.text(), Tab(135),
                              Text7.text());
}

ZK_WINDOW(Form29);

} // namespace zk::invoicing
