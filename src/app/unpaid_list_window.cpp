#include "app/unpaid_list_window.h"

#include "common/look.h"
#include "common/work_tables.h"
#include "invoicing/editor/invoice_editor.h"
#include "messages/message_windows.h"
#include "platform/forms/window_registry.h"
#include "platform/system/runtime.h"

#include <exception>

namespace zk::app {

namespace {

struct Heading {
    forms::Label Form41::*label;
    const char* caption;
};

// The six columns fill the grid beside its record selector (240 twips) and
// frame; each heading starts where its column's text starts.
constexpr int kGridLeft = 90;
constexpr int kGridWidth = 9165;
constexpr int kColumnWidth = 1470;
constexpr int kFirstColumnLeft = kGridLeft + 15 + 240;
constexpr int kCellIndent = 45;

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
    DBGrid1.move(kGridLeft, 250, kGridWidth, kDesignedGridHeight);
    DBGrid1.setSource(&Data1);
    DBGrid1.columnHeaders = false;
    DBGrid1.defaultColumnWidth = kColumnWidth;
    DBGrid1.setFont({"Segoe UI", 9});
    DBGrid1.setTabIndex(0);

    const Heading headings[] = {
        {&Form41::Label12, "Faktura nr"}, {&Form41::Label9, "Namn"},
        {&Form41::Label8, "Belopp inkl. moms"}, {&Form41::Label5, "Förfall"},
        {&Form41::Label7, "Fakturadatum"}, {&Form41::Label6, "Status"},
    };
    int left = kFirstColumnLeft + kCellIndent;
    for (const Heading& h : headings) {
        forms::Label& label = this->*h.label;
        label.move(left, 30, kColumnWidth - kCellIndent, 225);
        label.setCaption(h.caption);
        left += kColumnWidth;
    }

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

    Label3.bind(Data1, "Fakturanr");
    Label3.setVisible(false);
    Command3.move(6210, 5880, 1500, 420);
    Command3.setCaption("Gå till Faktura");
    Command3.setTabIndex(2);
    Command3.Click.set([this] { goToDocument(); });
    DBGrid1.DblClick.set([this] { goToDocument(); });
    // The printout goes with the journal's printouts and arrives with them.
    Command2.move(7710, 5880, 1500, 420);
    Command2.setCaption("Skriv Ut");
    Command2.setTabIndex(3);
}

void Form41::Form_Load() { centre(0); }

void Form41::goToDocument()
{
    try {
        const std::int32_t number = rt::clng(Label3.caption());
        auto& editor = app().show<invoicing::Form5>();
        if (!editor.hentDokument(number)) {
            // The document went after the list was made: the editor stays
            // where it was, and the list stays for another row.
            messages::showMsgF52(app(), "Fakturanumret finns inte", "Fakturanumret finns inte.");
            return;
        }
        unload();
    } catch (const std::exception&) {
        // A row without a number, or a failure on the way: what was done stays.
    }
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

} // namespace zk::app
