// "Obetalda Fakturor": the fill of the work table Forfallet from the unpaid
// documents of fakt, the total, the list window's grid height, and the one
// row the work table keeps when the list closes; the printout of the list,
// going to a document and the hover help.
#include "journal_fixture.h"

#include "app/menu_actions.h"
#include "invoicing/journal/unpaid_list.h"
#include "invoicing/editor/invoice_editor.h"
#include "messages/message_windows.h"
#include "platform/system/errors.h"
#include "support/file_helpers.h"

using namespace zk;
namespace fs = std::filesystem;
using zk::invoicing::Form41;
using zk::app::Form9;

namespace {

// One row to be put into fakt. Amounts are text with a decimal comma, and paid is compared as text
// too: "Nej" puts the document on the list, while "Ja" and an empty text keep it off.
struct Document {
    int number;
    std::string name;
    std::string total;     // Pris inkl
    std::string paid;      // Betalt
    // Rows that name no status get "F", so a case spells out a status only where it matters.
    std::string status = "F";
};

class UnpaidList : public test::JournalTest {
protected:
    void setDocuments(const std::vector<Document>& docs)
    {
        // Rows go in exactly as given, not sorted by number, and the list is expected in that same
        // order. Due date and invoice date are the same for every row, and row() repeats them, so
        // the two must be changed together. Forfallet is not touched here.
        auto db = invoices();
        db->execute("DELETE FROM fakt");
        for (const Document& d : docs)
            db->execute("INSERT INTO fakt (Fakturanr, Navn, \"Pris inkl\", Forfallsdato, Fakturadato, Status, Betalt)"
                        " VALUES (?, ?, ?, ?, ?, ?, ?)",
                        {std::int64_t{d.number}, d.name, d.total, "2026-04-01", "2026-03-01", d.status, d.paid});
    }
    // n unpaid invoices numbered 10001 ... of 100,00 each.
    void setUnpaid(int n)
    {
        std::vector<Document> docs;
        // Both name and number run from i: i = 0 gives 10001 "Kund 1", i = 2 gives 10003 "Kund 3".
        for (int i = 0; i < n; ++i)
            docs.push_back({10001 + i, "Kund " + std::to_string(i + 1), "100,00", "Nej"});
        setDocuments(docs);
    }
    // The rows of Forfallet in table order: "Fakturanr|Navn|Sum|Forfallsdato|Fakturadato|Status".
    std::vector<std::string> workTable()
    {
        std::vector<std::string> rows;
        // Sorting by rowid gives the rows as they lie in the table, so a fill that changed their
        // order would show up in the comparisons.
        for (const auto& r : invoices()->query(
                 "SELECT Fakturanr, Navn, Sum, Forfallsdato, Fakturadato, Status FROM Forfallet ORDER BY rowid")) {
            std::string line;
            // The bar goes before every column except the first, so an empty column still holds
            // its place: a document without an amount reads "10006|Utan Belopp||2026-04-01|...".
            for (std::size_t c = 0; c < r.size(); ++c)
                line += (c ? "|" : "") + data::displayText(r[c]);
            rows.push_back(line);
        }
        return rows;
    }
    // Runs the list from the menu, reusing the menu if it is already open, and gives null when no
    // list came up. The pointer is good only until the list is unloaded, so the tests ask for a
    // new one after every close.
    Form41* fill()
    {
        auto& menu = app.isLoaded<Form9>() ? app.form<Form9>() : openMenu();
        user.click(menu.Command8);
        return app.isLoaded<Form41>() ? &app.form<Form41>() : nullptr;
    }
};

// Builds the text workTable() gives for a document stored by setDocuments(). The sum is the stored
// text, ungrouped: "1250,00", not the form with a no-break space that the total uses.
std::string row(int number, const std::string& name, const std::string& sum, const std::string& status = "F")
{
    return std::to_string(number) + "|" + name + "|" + sum + "|2026-04-01|2026-03-01|" + status;
}

} // namespace

// Uses the invoices the fixture comes with, without setDocuments(). Their sums are 7062,50 +
// 3437,50 + 3337,50 = 13837,50, shown with a no-break space between the thousands.
TEST_F(UnpaidList, TheDeliveredDemonstrationInvoicesGiveAListOfThree)
{
    Form41* list = fill();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->visible());
    EXPECT_EQ(list->caption(), "Obetalda Fakturor");
    EXPECT_EQ(list->Data1.recordset().recordCount(), 3);
    EXPECT_EQ(list->Label4.caption(), "13\u00A0837,50");
    EXPECT_EQ(list->DBGrid1.height(), 760);
    EXPECT_TRUE(app.form<Form9>().visible()) << "the menu stays open beneath";
}

// Only the text in Betalt decides: "Nej" is listed whatever the status, "Ja" and empty are not.
// The order follows the inserts, so 10005 comes before 10001. The empty amount is listed but adds
// nothing: 1250,00 + 200,50 - 250,00 = 1200,50.
TEST_F(UnpaidList, ListsEveryUnpaidDocumentWithItsStatusInTableOrder)
{
    setDocuments({
        {10005, "Ek AB", "1250,00", "Nej"},
        {10002, "Betald AB", "500,00", "Ja"},
        {10003, "Tom AB", "80,00", ""},
        {10001, "Order AB", "200,50", "Nej", "O"},
        {10004, "Kredit AB", "-250,00", "Nej", "KF"},
        {10006, "Utan Belopp", "", "Nej", "KO"},
    });
    Form41* list = fill();
    ASSERT_TRUE(list);
    EXPECT_EQ(workTable(), (std::vector<std::string>{
                               row(10005, "Ek AB", "1250,00"),
                               row(10001, "Order AB", "200,50", "O"),
                               row(10004, "Kredit AB", "-250,00", "KF"),
                               row(10006, "Utan Belopp", "", "KO"),
                           }));
    EXPECT_EQ(list->Label4.caption(), "1\u00A0200,50");
    EXPECT_EQ(list->DBGrid1.source()->gridRowCount(), 4);
    // Row and column count from zero: this is the second row and its second column, the name.
    EXPECT_EQ(list->DBGrid1.source()->gridCell(1, 1), "Order AB");
}

// Covers the edges of the total's format. A whole part of zero is not written, so nothing at all
// gives ",00" and 0,40 gives ",40". A negative sum keeps its sign: 100,00 - 350,25 = -250,25.
// Grouping has to follow the sum and not the parts: 999999,99 + 1 gets two separators.
TEST_F(UnpaidList, TheTotalIsGroupedWithTwoDecimals)
{
    struct Case { std::vector<std::string> sums; const char* total; };
    const Case cases[] = {
        {{"7062,50"}, "7\u00A0062,50"},
        {{"", ""}, ",00"},
        {{"", "0,40"}, ",40"},
        {{"0,10", "0,20"}, ",30"},
        {{"100,00", "-350,25"}, "-250,25"},
        {{"999999,99", "1"}, "1\u00A0000\u00A0000,99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        std::vector<Document> docs;
        for (std::size_t i = 0; i < c.sums.size(); ++i)
            docs.push_back({static_cast<int>(10001 + i), "Kund", c.sums[i], "Nej"});
        setDocuments(docs);
        Form41* list = fill();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->Label4.caption(), c.total);
        // Closing the list leaves one row in the work table, so each later case also shows that a
        // kept row does not enter the next total.
        user.click(list->Command4);
    }
}

// The height grows by about 240 a row with a small extra: 1 row gives 240 + 20, 6 rows 1440 + 30,
// 22 rows 5280 + 40. The step from 22 to 23 rows is the limit: the height still grows, to 5520 +
// 40, but the scroll bar setting changes from 0 to 2.
TEST_F(UnpaidList, TheGridFitsUpTo22RowsAndScrollsBeyond)
{
    struct Case { int rows; int height; int scrollBars; };
    for (Case c : {Case{1, 260, 0}, Case{6, 1470, 0}, Case{16, 3880, 0}, Case{22, 5320, 0}, Case{23, 5560, 2}}) {
        SCOPED_TRACE(c.rows);
        setUnpaid(c.rows);
        Form41* list = fill();
        ASSERT_TRUE(list);
        EXPECT_EQ(static_cast<int>(workTable().size()), c.rows);
        EXPECT_EQ(list->DBGrid1.height(), c.height);
        EXPECT_EQ(list->DBGrid1.scrollBars(), c.scrollBars);
        user.click(list->Command4);
    }
}

// With no "Nej" in fakt the fill must stop before it clears anything. The work table holds one row
// beforehand, and comparing it before and after shows that neither its count nor its content
// changed.
TEST_F(UnpaidList, NothingUnpaidShowsANoticeAndLeavesTheWorkTable)
{
    setDocuments({{10001, "Betald AB", "500,00", "Ja"}, {10002, "Tom AB", "80,00", ""}});
    const auto before = workTable();
    EXPECT_EQ(before.size(), 1u);
    EXPECT_FALSE(fill());
    ASSERT_TRUE(app.isLoaded<messages::FormMsgF55>());
    auto& notice = app.form<messages::FormMsgF55>();
    EXPECT_TRUE(notice.visible());
    EXPECT_EQ(notice.caption(), "Det finns inga obetalda fakturor");
    EXPECT_EQ(notice.Label7.caption(), "Det finns inga obetalda fakturor.");
    EXPECT_EQ(workTable(), before);
}

// The work table is cut down when the list goes away, whatever closes it, so the rule may not hang
// on the button alone. Every round starts from three rows, and the first, 10001, is the one that
// stays.
TEST_F(UnpaidList, EveryWayOfClosingTheListKeepsOnlyItsFirstRow)
{
    struct Case { const char* how; };
    for (Case c : {Case{"Tillbaka"}, Case{"title bar"}, Case{"Esc"}, Case{"another window"}}) {
        SCOPED_TRACE(c.how);
        setUnpaid(3);
        Form41* list = fill();
        ASSERT_TRUE(list);
        // Makes sure all three rows are there while the list is open, so that the single row found
        // later is the work of the closing.
        ASSERT_EQ(workTable().size(), 3u);
        const std::string how = c.how;
        if (how == "Tillbaka")
            user.click(list->Command4);
        else if (how == "title bar")
            user.closeByTitleBar(*list);
        else if (how == "Esc")
            user.press(forms::key::Escape);
        else
            app.dispatch([&] { app.unload<Form41>(); });
        EXPECT_FALSE(app.isLoaded<Form41>());
        EXPECT_EQ(workTable(), std::vector<std::string>{row(10001, "Kund 1", "100,00")});
    }
}

// The row kept from the first list, 10001 with 100,00, must be gone after the second fill. If it
// stayed, there would be two rows and the total would be 110,00 instead of 10,00.
TEST_F(UnpaidList, TheNextFillReplacesTheKeptRow)
{
    setUnpaid(2);
    user.click(fill()->Command4);
    setDocuments({{20001, "Ny Kund", "10,00", "Nej"}});
    Form41* list = fill();
    ASSERT_TRUE(list);
    EXPECT_EQ(workTable(), std::vector<std::string>{row(20001, "Ny Kund", "10,00")});
    EXPECT_EQ(list->Label4.caption(), "10,00");
}

// Here no closing has cut the work table down, so the second fill meets all three old rows. They
// must all go: two rows and 200,00 are left, not five rows and 500,00.
TEST_F(UnpaidList, RunningItAgainWhileTheListIsOpenShowsOnlyTheNewRows)
{
    setUnpaid(3);
    ASSERT_TRUE(fill());
    setUnpaid(2);
    Form41* list = fill();
    ASSERT_TRUE(list);
    EXPECT_EQ(workTable(), (std::vector<std::string>{row(10001, "Kund 1", "100,00"), row(10002, "Kund 2", "100,00")}));
    EXPECT_EQ(list->Data1.recordset().recordCount(), 2);
    EXPECT_EQ(list->Label4.caption(), "200,00");
}

// A work table that lost its kept row still lists every unpaid document.
TEST_F(UnpaidList, AnEmptyWorkTableLosesNoneOfTheNewRows)
{
    // The other tests start a fill with at least one old row in place. With none, a fill that
    // simply dropped the first row afterwards would lose one of the two new documents.
    invoices()->execute("DELETE FROM Forfallet");
    setUnpaid(2);
    Form41* list = fill();
    ASSERT_TRUE(list);
    EXPECT_EQ(workTable().size(), 2u);
    EXPECT_EQ(list->Label4.caption(), "200,00");
}

// A total that cannot be read ends the fill silently; the next fill works.
TEST_F(UnpaidList, AnUnreadableAmountEndsTheFillWithoutAMessage)
{
    // The first amount is readable and the second is not, so the fill breaks off with a good row
    // already in fakt ahead of the bad one. No notice may claim that nothing is unpaid either.
    setDocuments({{10001, "Kund 1", "100,00", "Nej"}, {10002, "Kund 2", "tio kronor", "Nej"}});
    EXPECT_FALSE(fill());
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF55>());

    // Replaces the bad amount. A total of exactly 100,00 shows that nothing of the broken fill is
    // counted again.
    setUnpaid(1);
    Form41* list = fill();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Label4.caption(), "100,00");
}

// A fakt.mdb that cannot be read, whether it was so when the menu opened
// or became so since: the menu, which shows nothing of it, says nothing;
// the fill tells it once, naming the file, and opens no list.
TEST_F(UnpaidList, AnInvoiceFileThatCannotBeReadIsToldByTheFillNamingIt)
{
    const auto fakt = drive.root() / "Tavrino" / "fakt.mdb";
    // The databases are closed before the file's bytes are read, and again in each round before
    // they are written back, so that no open connection stands between the test and the file.
    data::closeAll();
    const std::string whole = test::fileText(fakt);
    for (const bool beforeTheMenu : {true, false}) {
        SCOPED_TRACE(beforeTheMenu ? "spoilt before the menu opened" : "spoilt under the open menu");
        // Each round starts without windows, with the whole file back in place and no old
        // messages. Otherwise the second round would begin with the file already cut and the first
        // round's message still counted.
        for (auto* f : app.loadedForms())
            app.unloadForm(*f);
        data::closeAll();
        test::putFile(fakt, whole);
        dialogs->messages.clear();
        if (beforeTheMenu)
            fs::resize_file(fakt, fs::file_size(fakt) / 2);
        auto& menu = openMenu();
        EXPECT_TRUE(dialogs->messages.empty()) << "the menu opens without a word";
        if (!beforeTheMenu)
            fs::resize_file(fakt, fs::file_size(fakt) / 2);
        // The one message has to come from this click: none was there after the menu opened, in
        // either round.
        user.click(menu.Command8);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt, damagedText(fakt.string()));
        EXPECT_FALSE(app.isLoaded<Form41>());
        EXPECT_FALSE(app.isLoaded<messages::FormMsgF55>());
    }
}

namespace {

// Button and double click must end the same way: list closed, editor in front with the document,
// and the work table back to one row. The second round starts with the editor already open.
TEST_F(UnpaidList, GoingToAnInvoiceOpensItInTheEditorAndClosesTheList)
{
    for (const char* how : {"Gå till Faktura", "double click"}) {
        SCOPED_TRACE(how);
        Form41* list = fill();
        ASSERT_NE(list, nullptr);
        // Rows count from zero over documents 1, 3 and 4, so row 1 is document 3.
        user.selectGridRow(list->DBGrid1, 1);   // document 3, the order
        if (std::string(how) == "double click")
            user.dblClickGridRow(list->DBGrid1, 1);
        else
            user.click(list->Command3);
        EXPECT_FALSE(app.isLoaded<Form41>());
        auto& editor = app.form<invoicing::Form5>();
        EXPECT_EQ(app.activeForm(), &editor);
        EXPECT_EQ(editor.Text8.text(), "3");
        EXPECT_EQ(editor.f[1].caption(), "437,50");
        EXPECT_EQ(workTable().size(), 1u);
    }
}

TEST_F(UnpaidList, AnInvoiceGoneSinceTheListWasMadeIsReportedAndTheEditorStays)
{
    Form41* list = fill();
    ASSERT_NE(list, nullptr);
    // Removes document 4 from fakt only. Its row is still in the work table and can be chosen as
    // row 2, so the lookup fails when the user goes to it. The list then stays open and the editor
    // keeps document 1.
    invoices()->execute("DELETE FROM fakt WHERE Fakturanr = 4");
    user.selectGridRow(list->DBGrid1, 2);
    user.click(list->Command3);
    EXPECT_TRUE(app.isLoaded<Form41>());
    EXPECT_EQ(app.form<messages::FormMsgF52>().caption(), "Fakturanumret finns inte");
    EXPECT_EQ(app.form<invoicing::Form5>().Text8.text(), "1");
}

} // namespace

namespace {

// The rows print their amounts as stored, "7062,50", while the total is taken over with its
// grouping from the list. Paying document 3 in the meantime proves that the print does not go back
// to fakt.
TEST_F(UnpaidList, ThePrintoutListsTheRowsUnderTheHeadingsWithTheTotalAsShown)
{
    Form41* list = fill();
    ASSERT_NE(list, nullptr);
    // Paid while the list is open: neither the list nor its total change.
    invoices()->execute("UPDATE fakt SET Betalt = 'Ja' WHERE Fakturanr = 3");
    user.click(list->Command2);
    ASSERT_EQ(printed->documents.size(), 1u);
    const printing::Page& p = page();
    EXPECT_EQ(test::rows(p), (std::vector<std::string>{
                                 "+Obetalda Fakturor",
                                 "4:Faktura|15:Namn|72:Summa|92:Förfallodag|110:Fakturadatum|129:Status",
                                 "1: |4:1|15:Andersson Bygg AB|72:7062,50|92:2026-02-11|110:2026-01-12|129:F",
                                 "1: |4:3|15:Café Solrosen|72:3437,50|92:2026-03-04|110:2026-02-02|129:O",
                                 "1: |4:4|15:Nilssons Måleri|72:3337,50|92:2026-02-04|110:2026-01-05|129:P",
                                 "4:Totalt utestående: 13\u00A0837,50",
                             }));
    const printing::TextRun& title = test::run(p, "Obetalda Fakturor");
    EXPECT_TRUE(title.font.bold);
    EXPECT_EQ(title.font.size, 18);
    EXPECT_EQ(title.color, forms::qbColor(1));
    const auto lines = p.lines();
    // The first line is a plain rule across the whole printable width of an upright page, and the
    // other two are thin boxes, 15 high.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FALSE(lines[0]->box);
    EXPECT_EQ(lines[0]->drawWidth, 10);
    EXPECT_EQ(lines[0]->color, forms::qbColor(4));
    EXPECT_EQ(lines[0]->x2 - lines[0]->x1, printing::page_geometry::printableWidth(printing::Orientation::Portrait));
    for (const auto* rule : {lines[1], lines[2]}) {
        EXPECT_TRUE(rule->box);
        EXPECT_EQ(rule->color, forms::qbColor(10));
        EXPECT_EQ(rule->y2 - rule->y1, 15);
    }
    EXPECT_EQ(list->Label3.caption(), "4") << "the last row is current after printing";
    EXPECT_TRUE(list->visible());
    // Printing must not cut the work table down as closing does.
    EXPECT_EQ(workTable().size(), 3u);
}

TEST_F(UnpaidList, EachCopyIsAPrintJobOfItsOwnAndACancelPrintsNothing)
{
    Form41* list = fill();
    ASSERT_NE(list, nullptr);
    // The answer waits in a queue until the print dialog asks for it, so it is added before the
    // click. Two copies give two documents with the same rows.
    dialogs->printerAnswers.push_back({"PDF", "", 2, false});
    user.click(list->Command2);
    ASSERT_EQ(printed->documents.size(), 2u);
    EXPECT_EQ(test::rows(page(0)), test::rows(page(1)));

    // The last value cancels the dialog although a copy is asked for, so the count stays at the
    // two documents from before, and no message is shown.
    dialogs->printerAnswers.push_back({"PDF", "", 1, true});
    user.click(list->Command2);
    EXPECT_EQ(printed->documents.size(), 2u);
    EXPECT_TRUE(list->visible());
    EXPECT_EQ(workTable().size(), 3u);
    EXPECT_TRUE(dialogs->messages.empty());
}

// The setting is compared with its capital letter: "ja" is not "Ja" and gives no help.
TEST_F(UnpaidList, TheHoverHelpOfGaTillFakturaShowsOnlyForJa)
{
    for (const char* res1 : {"ja", "Ja"}) {
        SCOPED_TRACE(res1);
        app.form<settings::Form6>().Text34.setText(res1);
        Form41* list = fill();
        ASSERT_NE(list, nullptr);
        user.mouseMove(list->Command3);
        EXPECT_EQ(list->Text41.visible(), std::string(res1) == "Ja");
        if (list->Text41.visible()) {
            // Finding the text at position 0 means that the help begins with it; what follows is
            // left open.
            EXPECT_EQ(list->Text41.text().rfind("Klicka här för att se mer på fakturan som är markerad med pil. "
                                                 "Tänk på att du också kan markera en faktura",
                                                 0),
                      0u);
            // Moving onto the window's background takes the help away again.
            user.mouseMove(*list);
            EXPECT_FALSE(list->Text41.visible());
        }
        user.click(list->Command4);
    }
}

} // namespace
