// The value of an item, the sum on the screen, the holding list and the
// count sheet, read from the printer's display list.
#include "stock_fixture.h"

#include "messages/message_windows.h"
#include "platform/printing/qt_output.h"
#include "platform/system/errors.h"
#include "stock/stock_value.h"
#include "support/file_helpers.h"

#include <cmath>
#include <filesystem>

using namespace zk;
using printing::columnOf;
using printing::Document;
using printing::Page;
using printing::TextRun;
using stock::Form4013;

namespace {

// The value is holding × price / quantity: 10 × 50 / 5 = 100. A blank quantity counts as 1, giving
// 500, and a blank holding counts as 0.
TEST(StockValue, IsHoldingTimesThePriceOfAntallUnits)
{
    struct Case { const char* beholdning; const char* pris; const char* antall; double value; };
    // Both decimal signs are read, so "2.5" with quantity 4 gives 3 × 2,5 / 4 = 1,875. A space may
    // group thousands, and a negative holding gives a negative value.
    const Case cases[] = {
        {"10", "50", "5", 100},   {"10", "50", "", 500},  {"", "50", "5", 0},
        {"3", "2,5", "", 7.5},    {"3", "2.5", "4", 1.875}, {"-2", "10", "1", -20},
        {"1 000", "1,5", "", 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.beholdning) + " " + c.pris + " " + c.antall);
        EXPECT_DOUBLE_EQ(stock::vareverdi(c.beholdning, c.pris, c.antall), c.value);
    }
}

// A blank price is an error although a blank holding or quantity is not. The error number tells
// unreadable text from a division by zero.
TEST(StockValue, FailsOnAnEmptyPriceANonNumberOrAZeroQuantity)
{
    struct Case { const char* beholdning; const char* pris; const char* antall; int error; };
    const Case cases[] = {
        {"1", "", "1", err::TypeMismatch},  {"1", "tio", "1", err::TypeMismatch},
        {"x", "1", "1", err::TypeMismatch}, {"1", "5", "0", err::DivisionByZero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.beholdning) + " " + c.pris + " " + c.antall);
        try {
            stock::vareverdi(c.beholdning, c.pris, c.antall);
            // Reached when the call returns normally; without this line a case that stopped
            // failing would pass unnoticed.
            ADD_FAILURE() << "no failure";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error);
        }
    }
}

// There is no zero before the comma and no grouping of thousands: 0.25 is ",25", 0 is ",00" and
// 123456.7 is "123456,70".
TEST(StockValue, ShowsTwoDecimalsWithoutALeadingZero)
{
    struct Case { double value; const char* shown; };
    for (Case c : {Case{12.5, "12,50"}, Case{0.25, ",25"}, Case{0, ",00"}, Case{123456.7, "123456,70"},
                   Case{-3, "-3,00"}}) {
        EXPECT_EQ(stock::formatValue(c.value), c.shown);
        // A double and a Currency of the same amount must give the same text.
        EXPECT_EQ(stock::formatValue(rt::Currency::fromDouble(c.value)), c.shown);
    }
    EXPECT_EQ(stock::holdingValueText("3", "2,50"), "7,50");
    // The total is rounded to four decimals at every item.
    rt::Currency total;
    // 1/3 is added as 0,3333, and raw() counts ten-thousandths, so three rounds make 9999 and not
    // the 10000 that rounding once at the end would give.
    for (int i = 0; i < 3; ++i)
        total = stock::addToTotal(total, 1.0 / 3);
    EXPECT_EQ(total.raw(), 3 * 3333);
}

class InventoryTotals : public test::StockTest {
protected:
    void SetUp() override
    {
        // The three items are one with all fields filled, one with a blank holding, valued at 0,
        // and one with a blank quantity, valued as if it were 1. None of them stops a sum.
        setItems(2, {{"Skruv", "Ask om 100 st", "10", "50", "5", "ask"},
                     {"Bult", "", "", "6,25", "1", "st"},
                     {"Mutter", "Förzinkad", "4", "2,5", "", "st"}});
        window = &openLocation(2);
    }
    const Document& onlyDocument()
    {
        // An EXPECT does not stop the test, so at(0) is used below: with no document it throws and
        // fails the test instead of reading past the end.
        EXPECT_EQ(sink->documents.size(), 1u);
        return sink->documents.at(0);
    }
    // The runs of a page in printing order, as "text@column".
    static std::vector<std::string> runsOn(const Page& page)
    {
        std::vector<std::string> out;
        for (const TextRun* r : page.texts())
            out.push_back(r->text + "@" + std::to_string(static_cast<int>(std::lround(columnOf(*r)))));
        return out;
    }
    static bool contains(const std::vector<std::string>& runs, const std::string& run)
    {
        return std::find(runs.begin(), runs.end(), run) != runs.end();
    }
    // Answers whether the notice is up and, if it is, checks its wording and layout too. When it
    // is not up nothing is recorded as a failure, so the tests can also use this to expect its
    // absence.
    bool blankValuesShown()
    {
        if (!shown<messages::FormMsgF52>())
            return false;
        auto& n = app.form<messages::FormMsgF52>();
        EXPECT_EQ(n.caption(), "Behållning är blank på en eller flera varor.");
        EXPECT_EQ(n.Label7.caption(),
                  "Behållning, pris eller antal är blank på en eller flera varor. Vänligen korrigera detta.");
        EXPECT_EQ(n.width(), 7500);
        EXPECT_EQ(n.Command2.left(), 3000);
        return true;
    }

    // Set in SetUp. A test that closes this window and opens another must set it again before
    // clicking through it.
    Form4013* window = nullptr;
};

} // namespace

TEST_F(InventoryTotals, TheSumShowsTheLocationsValueAndLeavesTheLastItemCurrent)
{
    user.click(window->Command11);
    EXPECT_TRUE(window->Label19.visible());
    EXPECT_TRUE(window->Text11.visible());
    EXPECT_EQ(window->Text11.text(), "110,00");   // 10 × 50 / 5 + 0 + 4 × 2,5
    EXPECT_EQ(window->Text1.text(), "Mutter");
    EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);
    // Bult's holding counted as 0 in the sum, but its stored field must stay blank.
    EXPECT_TRUE(storedItems(2)[1].starts_with("Bult||"));   // nothing written
}

TEST_F(InventoryTotals, AnItemThatCannotBeValuedStopsTheSumThere)
{
    struct Case { const char* why; test::StockItem bad; };
    // The causes differ, a division by zero in the first case and unreadable or blank text in the
    // others, but all must lead to the same notice.
    const Case cases[] = {{"quantity 0", {"Noll", "", "1", "5", "0", ""}},
                          {"no price", {"Utan pris", "", "1", "", "1", ""}},
                          {"not a number", {"Text", "", "tre", "5", "1", ""}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The bad item stands between two good ones: the run has already added "Först" when it
        // stops, and it must not go on to "Sist".
        setItems(3, {{"Först", "", "1", "1", "1", ""}, c.bad, {"Sist", "", "1", "1", "1", ""}});
        auto& w = openLocation(3);
        user.click(w.Command11);
        EXPECT_TRUE(blankValuesShown());
        EXPECT_FALSE(w.Text11.visible()) << "no total is shown";
        EXPECT_EQ(w.Text1.text(), c.bad.vare) << "the item stays current for correcting";
        EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);
        // Removes the notice, so that the next round cannot mistake it for its own.
        app.unload<messages::FormMsgF52>();
        user.click(w.Command7);
    }
}

// The sum reads each item as its fields show it, not as stored: a holding
// stored as 0.00001 shows "1E-05", which is no number to the reader, and
// one stored as 0.1 + 0.2 shows "0,3".
TEST_F(InventoryTotals, TheSumTakesEachItemAsItsFieldsShowIt)
{
    // The rows are written with SQL because the test needs exact binary numbers, which the text
    // fields of setItems do not express.
    auto db = stockDb();
    db->execute("DELETE FROM Lager3");
    const std::string insert = "INSERT INTO Lager3 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES (?, '', ?, ?, ?, '')";
    // 0.1 + 0.2 is slightly more than 0.3 as a double. The std::monostate leaves the quantity
    // blank, so this item counts as 0,3 × 100000000000.
    db->execute(insert, {std::string("Tre tiondelar"), 0.1 + 0.2, 1e15 / 10000, std::monostate{}});
    db->execute(insert, {std::string("Helt"), std::int64_t{4}, 2.5, 2.0});
    auto& w = openLocation(3);
    user.click(w.Command11);
    EXPECT_FALSE(blankValuesShown());
    EXPECT_EQ(w.Text11.text(), "30000000005,00");   // 0,3 × 100000000000 + 4 × 2,5 / 2
    user.click(w.Command7);
    // Added while the window is closed. The two items before it could be summed, so the notice
    // that follows is due to this row.
    db->execute(insert, {std::string("Liten"), 1e-5, 10.0, 1.0});
    auto& again = openLocation(3);
    user.click(again.Command11);
    EXPECT_TRUE(blankValuesShown());
    EXPECT_EQ(again.Text1.text(), "Liten");
    app.unload<messages::FormMsgF52>();
    user.click(again.Command7);
}

TEST_F(InventoryTotals, TheHoldingListPrintsEveryItemWithItsValueAndTheTotal)
{
    user.click(window->Command10);
    // One dialog per printout, and the test stops here if it did not come, as there would be no
    // document to look into.
    ASSERT_EQ(dialogs->printerDialogs, 1);
    const Document& doc = onlyDocument();
    ASSERT_EQ(doc.pages.size(), 1u);
    const Page& page = doc.pages[0];
    auto runs = runsOn(page);

    const TextRun* title = page.findText("Lager 2");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font, (forms::Font{"Arial", 18, true, false, false}));
    EXPECT_EQ(title->color, forms::qbColor(1));
    EXPECT_NE(page.findText(storedLocationName(2)), nullptr);

    // The number after @ is the column. The cells below are expected at the same columns as their
    // headings.
    for (const char* heading : {"Vara@4", "Information@34", "Summa i kr@55", "Behållning@71", "Pris@88",
                                "Antal@100", "Enhet@112"})
        EXPECT_TRUE(contains(runs, heading)) << heading;
    // Bult's blank holding still gives a printed value, ",00", in the column of sums.
    for (const char* cell : {"Skruv@4", "Ask om 100 st@34", "100,00@55", "10@71", "50@88", "5@100", "ask@112",
                             "Bult@4", ",00@55", "6,25@88", "Mutter@4", "10,00@55", "2,5@88"})
        EXPECT_TRUE(contains(runs, cell)) << cell;
    const TextRun* row = page.findText("Skruv");
    EXPECT_EQ(row->font, (forms::Font{"Arial", 10, false, false, false}));
    EXPECT_EQ(row->color, forms::qbColor(0));

    ASSERT_NE(page.findText("Total lagerbehållning i kr  "), nullptr);
    // The last run of the page is the total, so nothing may be printed after it.
    EXPECT_EQ(page.texts().back()->text, "110,00") << "the total directly after its text";
    EXPECT_EQ(page.texts().back()->color, forms::qbColor(1));
    // The same total is also left in a label of the window.
    EXPECT_EQ(window->Label17.caption(), "110,00");

    // A red rule under the title, a green one under the headings and one
    // under the rows.
    auto lines = page.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->color, forms::qbColor(4));
    EXPECT_EQ(lines[0]->drawWidth, 10);
    EXPECT_EQ(lines[0]->x2 - lines[0]->x1, printing::page_geometry::printableWidth(printing::Orientation::Portrait));
    EXPECT_EQ(lines[1]->color, forms::qbColor(10));
    EXPECT_EQ(lines[2]->color, forms::qbColor(10));
    // y grows down the page, so the rule under the headings lies above the first row and the
    // closing rule lies below the last one.
    EXPECT_LT(lines[1]->y1, row->y);
    EXPECT_GT(lines[2]->y1, page.findText("Mutter")->y);
}

TEST_F(InventoryTotals, TheCountSheetLeavesALineForTheCountedHolding)
{
    // The quantity 0 and the blank price would each stop a sum or a holding list. The count sheet
    // works out no values, so both items must be printed.
    setItems(2, {{"Skruv", "Ask", "10", "50", "0", "ask"}, {"Bult", "", "", "", "", "st"}});
    window = &app.form<Form4013>();
    // SetUp opened the window on the old items, so it is closed and opened again to show the new
    // ones.
    user.click(window->Command7);
    window = &openLocation(2);
    user.click(window->Command2);
    const Page& page = onlyDocument().pages.at(0);
    auto runs = runsOn(page);
    // Information stands at column 40 here and at 34 in the holding list, as this sheet has no
    // column of sums to make room for.
    for (const char* cell : {"Vara@4", "Information@40", "Behållning@71", "Pris@88", "Antal@100", "Enhet@112",
                             "Skruv@4", "Ask@40", "___________@71", "50@88", "0@100", "ask@112", "Bult@4", "st@112"})
        EXPECT_TRUE(contains(runs, cell)) << cell;
    // Two items, two lines to write on, including Bult, whose holding is blank.
    EXPECT_EQ(std::count(runs.begin(), runs.end(), "___________@71"), 2);
    EXPECT_FALSE(contains(runs, "10@71")) << "the holding is left to count";
    EXPECT_EQ(page.findText("Total lagerbehållning i kr  "), nullptr);
    // Title rule, heading rule, one black rule under each item, closing rule.
    auto lines = page.lines();
    // Two rules at the top, two for the items and one at the end make five.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2]->color, forms::qbColor(0));
    EXPECT_EQ(lines[3]->color, forms::qbColor(0));
    EXPECT_EQ(lines[4]->color, forms::qbColor(10));
    EXPECT_FALSE(shown<messages::FormMsgF52>());
}

TEST_F(InventoryTotals, EachCopyIsADocumentOfItsOwn)
{
    // The 3 is the number of copies and the last value says whether the dialog was cancelled.
    dialogs->printerAnswers.push_back({"PDF", "", 3, false});
    user.click(window->Command10);
    ASSERT_EQ(sink->documents.size(), 3u);
    for (const Document& d : sink->documents)
        EXPECT_EQ(d.pages.at(0).texts().back()->text, "110,00");
}

TEST_F(InventoryTotals, CancellingThePrinterDialogPrintsAndSaysNothing)
{
    for (forms::CommandButton* b : {&window->Command10, &window->Command2}) {
        // One answer is queued for each click, since both printouts ask for a printer.
        dialogs->printerAnswers.push_back({"", "", 1, true});
        user.click(*b);
    }
    EXPECT_TRUE(sink->documents.empty());
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF52>());
    EXPECT_TRUE(dialogs->messages.empty());
}

// A printout that cannot be written (a read-only or full disk) is told by
// the file's name, once, and is not taken for an item with blank values.
TEST_F(InventoryTotals, APrintoutThatCannotBeWrittenIsNamed)
{
    // Refuses whatever is delivered. The third argument of the error is the text the user is
    // expected to see, word for word.
    struct Unwritable : printing::PrintSink {
        void deliver(printing::Document) override
        {
            throw RuntimeError(err::FileAccess, "write failed", "Filen /hem/Lista.pdf kan inte skrivas.");
        }
    };
    printing::resetPrinter(std::make_shared<Unwritable>());
    for (forms::CommandButton* b : {&window->Command10, &window->Command2}) {
        SCOPED_TRACE(b->name());
        dialogs->messages.clear();
        // Two copies are asked for and any delivery throws, yet one message is expected: the
        // failure must not be told again for the second copy.
        dialogs->printerAnswers.push_back({"PDF", "/hem/Lista.pdf", 2, false});
        user.click(*b);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt, "Filen /hem/Lista.pdf kan inte skrivas.");
        EXPECT_FALSE(app.isLoaded<messages::FormMsgF52>());
    }
}

TEST_F(InventoryTotals, AHoldingListStoppedByAnItemPrintsNothing)
{
    // "Först" can be valued and goes into the list before "Noll", with quantity 0, stops it. An
    // empty sink therefore shows that pages are not delivered until the whole list is done.
    setItems(3, {{"Först", "", "1", "1", "1", ""}, {"Noll", "", "1", "5", "0", ""}});
    auto& w = openLocation(3);
    user.click(w.Command10);
    EXPECT_TRUE(blankValuesShown());
    EXPECT_TRUE(sink->documents.empty()) << "the half-printed list is discarded";
    EXPECT_EQ(w.Text1.text(), "Noll");
}

TEST_F(InventoryTotals, AnEmptyLocationHasNoSumAndNoPrintout)
{
    setItems(3, {});
    auto& w = openLocation(3);
    // The count sheet passes over an empty location silently, while the sum and the holding list
    // below answer with the notice.
    user.click(w.Command2);
    EXPECT_TRUE(sink->documents.empty());
    EXPECT_FALSE(shown<messages::FormMsgF52>());
    user.click(w.Command11);
    EXPECT_TRUE(blankValuesShown());
    // Without this the notice left by the sum would also satisfy the check after the holding list.
    app.unload<messages::FormMsgF52>();
    user.click(w.Command10);
    EXPECT_TRUE(blankValuesShown());
    EXPECT_TRUE(sink->documents.empty());
}

TEST_F(InventoryTotals, ALongNameMovesTheRestOfItsRowToTheNextLine)
{
    // Starting at column 4, 45 wide letters run past column 34, where the information belongs. It
    // must then move down a line but keep its column.
    std::string name(45, 'W');
    setItems(3, {{name, "Info", "1", "2", "1", "st"}});
    auto& w = openLocation(3);
    user.click(w.Command10);
    const Page& page = onlyDocument().pages.at(0);
    const TextRun* vare = page.findText(name);
    const TextRun* info = page.findText("Info");
    ASSERT_TRUE(vare && info);
    EXPECT_GT(info->y, vare->y);
    EXPECT_EQ(std::lround(columnOf(*info)), 34);
}

TEST_F(InventoryTotals, ALongListRunsOnToFurtherPages)
{
    // Each item is worth 1 × 10 / 1, so 120 of them make the 1200,00 expected at the end of the
    // last page.
    setManyItems(4, 120);
    auto& w = openLocation(4);
    user.click(w.Command10);
    const Document& doc = onlyDocument();
    // An ASSERT, because pages[1] is read below.
    ASSERT_GT(doc.pages.size(), 1u);
    EXPECT_EQ(doc.pages.back().texts().back()->text, "1200,00");
    EXPECT_EQ(doc.pages[1].findText("Vara"), nullptr) << "no heading is repeated";
    // One page to look at.
    auto png = drive.root() / "holding-list.png";
    printing::writePng(doc, 0, png);
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

// The walk once stopped after 30,002 items.
TEST_F(InventoryTotals, TheTotalTakesEveryItemOfTheLocation)
{
    auto db = stockDb();
    db->execute("DELETE FROM Lager5");
    // SQL numbers the rows itself, from 1 to 30003, one more than the old stopping point. At 10
    // each they come to 300030,00, and a run that stopped early would fall short of it.
    db->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30003) "
                "INSERT INTO Lager5 (Vare, Info, Beholdning, Pris, Antall, Enhet) "
                "SELECT 'Vara ' || i, '', 1, 10, 1, 'st' FROM n");
    auto& w = openLocation(5);
    user.click(w.Command11);
    EXPECT_EQ(w.Text11.text(), "300030,00");
    EXPECT_EQ(w.Text1.text(), "Vara 30003") << "the last item";
}

// The sum reads each item as the window's fields show it, without showing
// every item there: a price of 0,00456 is shown, and so counted, as
// 0,0046 (the stored sum would be 136 813,68), and the window shows the
// last item once, at the end.
TEST_F(InventoryTotals, TheTotalTakesEachItemAsTheFieldsShowItWithoutShowingEachOne)
{
    auto db = stockDb();
    db->execute("DELETE FROM Lager5");
    // With the price as shown, an item is worth 1000 × 0,0046 = 4,60, and 30003 of them make
    // 138013,80.
    db->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30003) "
                "INSERT INTO Lager5 (Vare, Info, Beholdning, Pris, Antall, Enhet) "
                "SELECT 'Vara ' || i, '', 1000, 0.00456, 1, 'st' FROM n");
    auto& w = openLocation(5);
    int shown = 0;
    // The window's own handler is kept and called from the counting one, as replacing it outright
    // would cut off what the window does at a move. The counter is put in after the window has
    // opened, so the moves made while opening are not counted.
    const auto reposition = w.Data1.Reposition.handler();
    w.Data1.Reposition.set([&] {
        ++shown;
        reposition();
    });
    user.click(w.Command11);
    EXPECT_EQ(w.Text11.text(), "138013,80");
    EXPECT_EQ(w.Text1.text(), "Vara 30003");
    EXPECT_EQ(w.Text4.text(), "0,0046");
    EXPECT_EQ(shown, 1) << "the last item shown once";
}

namespace {

// A printer whose output cannot be written.
class FullDiskSink : public printing::PrintSink {
public:
    // Unlike the sink above, this error carries no separate text for the user. The test below
    // expects "Disken är full." and not the wording given here.
    void deliver(Document) override { throw RuntimeError(err::DiskFull, "Disk full: Lista.pdf"); }
};

} // namespace

// A count sheet that cannot be printed says so and what went wrong, once; a
// cancelled printer dialog is still no failure (above).
TEST_F(InventoryTotals, ACountSheetThatCannotBePrintedIsReportedOnce)
{
    // The stock file cannot be read: the walk fails.
    data::closeAll();
    const auto stockFile = sys::DriveC::map(stock::kStockDatabase);
    // The contents are kept because the second half of the test needs a readable stock file again.
    const std::string kept = test::fileText(stockFile);
    // Overwritten after data::closeAll(), so that the next access has to open the file and meets
    // contents that are no database.
    test::putFile(stockFile, std::string(4096, '#'));
    user.click(window->Command2);
    ASSERT_TRUE(shown<messages::FormMsgF54>());
    auto& n = app.form<messages::FormMsgF54>();
    EXPECT_EQ(n.caption(), "Inventeringslistan kunde inte skrivas ut");
    EXPECT_EQ(n.Label7.caption(), "Filen " + stockFile.string() +
                                      " är varken en databasfil av programmets format eller en äldre versions "
                                      "Jet-databas och kan inte öppnas.");
    EXPECT_EQ(n.Label1.caption(), "Ingen lista skrevs ut. Försök igen när felet är åtgärdat.");
    EXPECT_TRUE(sink->documents.empty());
    // A failed walk is told in the notice window and must not raise a message box as well.
    EXPECT_TRUE(dialogs->messages.empty());
    // Closes the notice, so that its absence at the end of the test speaks for the second failure.
    user.click(n.Command2);

    // The printed sheet cannot be written: the printer's own report, and no
    // second one.
    test::putFile(stockFile, kept);
    // Closes the files once more, so that the restored contents are opened afresh and the walk
    // succeeds. What then fails is the delivery to the printer.
    data::closeAll();
    printing::resetPrinter(std::make_shared<FullDiskSink>());
    dialogs->messages.clear();
    user.click(window->Command2);
    // This failure comes as a message box, the reverse of the first half, where the notice window
    // told it.
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt, "Disken är full.");
    EXPECT_FALSE(shown<messages::FormMsgF54>());
}
