// The stock questions printing the editor's open document through the print
// dispatcher, and the stock decrement after a completed print.
#include "pricelist/pricelist_fixture.h"

#include "invoicing/editor/invoice_editor.h"
#include "messages/message_windows.h"
#include "pricelist/stock_questions.h"
#include "support/child_program.h"
#include "support/small_disk.h"

using namespace zk;
using namespace zk::pricelist;
using test::Product;

namespace {

// The editor on the last document, its lines replaced, in this program or a
// child.
void fillEditor(forms::Application& app, const std::vector<std::array<std::string, 3>>& lines)
{
    app.dispatch([&] { app::visFakturor(app); });
    auto& e = app.form<invoicing::Form5>();
    app.dispatch([&] {
        // Every row is rewritten, not only the given ones, because the opened document brings
        // lines of its own. Rows past the end of the list are blanked; entries beyond kLines would
        // be ignored. Percent and VAT are left empty for the recalculation.
        for (int row = 0; row < invoicing::kLines; ++row) {
            const bool filled = row < static_cast<int>(lines.size());
            e.g[row].setText(filled ? lines[row][0] : "");
            e.d[row].setText(filled ? lines[row][1] : "");
            e.c[row].setText(filled ? lines[row][2] : "");
            e.b[row].setText("");
            e.a[row].setText("");
        }
        // Runs once after the last cell is set, so that the amounts belong to the new lines before
        // anything is printed or saved.
        e.regne();
    });
}

class StockQuestions : public test::PriceListTest {
protected:
    // The stocks cover the kinds the decrement has to deal with: a number, an empty stock and a
    // text that is no number. The apostrophe in "O'Neill lim" tests the lookup by name.
    StockQuestions()
    {
        setProducts({{"Färg", "1", "100", "12"}, {"Pensel", "1", "20", ""}, {"O'Neill lim", "1", "30", "5"},
                     {"Trasig", "1", "10", "tio"}});
    }
    // The editor on the last delivered document, its lines replaced.
    invoicing::Form5& openEditor(const std::vector<std::array<std::string, 3>>& lines)
    {
        fillEditor(app, lines);
        return app.form<invoicing::Form5>();
    }
    // Gives "Status/Betalt" as stored for the document whose number the editor shows, for example
    // "F/Nej". It reads the database, so a status that is only displayed does not count. An
    // unknown number makes at(0) throw and fails the test.
    std::string storedStatus(invoicing::Form5& e)
    {
        auto rows = data::openWindowsPath("C:\\Tavrino\\fakt.mdb")
                        ->query("SELECT Status, Betalt FROM fakt WHERE Fakturanr = ?",
                                {std::int64_t{std::stoll(e.Text8.text())}});
        return data::displayText(rows.at(0).at(0)) + "/" + data::displayText(rows.at(0).at(1));
    }
    // Shows the question window directly, as the step that precedes the print; the caller then
    // answers with Command1 for "Ja" or Command2 for "Nej".
    template <typename Question>
    Question& ask()
    {
        app.dispatch([&] { app.show<Question>(); });
        return app.form<Question>();
    }
};


} // namespace

// The child: "Ja" of the invoice's stock question (which saves) or of the
// order confirmation's (which does not), on a document of two products.
TEST(StockQuestionChild, DISABLED_Answer)
{
    // The DISABLED_ prefix keeps GoogleTest from running this on its own. The test below starts it
    // in a separate process, because a print that is cut off ends the whole process. Without the
    // two settings it skips.
    const auto drive = test::childSetting("ZK_CHILD_DRIVE");
    const auto question = test::childSetting("ZK_CHILD_QUESTION");
    if (!drive || !question)
        GTEST_SKIP() << "run by the stock question tests only";
    // The drive and the recording printer are set before the application is created, so the child
    // works on the parent's temporary drive and prints nothing on a real printer.
    sys::DriveC::setRoot(*drive);
    printing::resetPrinter(std::make_shared<printing::RecordingSink>());
    forms::Application app;
    app.setDialogs(std::make_shared<forms::ScriptedDialogs>());
    forms::Driver user{app};
    fillEditor(app, {{"Färg", "3", "100"}, {"O'Neill lim", "2", "30"}});
    // The window is chosen at run time, so it is held through the common base class, which carries
    // Command1.
    StockQuestion* q = nullptr;
    app.dispatch([&] {
        if (*question == "Form12")
            q = &app.show<Form12>();
        else
            q = &app.show<Form43>();
    });
    user.click(q->Command1);
    // Reached only when the run was not cut off; a killed child leaves its files without this
    // closing.
    data::closeAll();
}

TEST_F(StockQuestions, APrintCutOffWhileItsStockIsReducedStoresNeitherTheDocumentNorAnyStock)
{
    // The editor is opened only to learn the number of the document that the child will open too.
    // It is then unloaded and the databases are closed, so that the parent holds nothing while the
    // child writes.
    const auto number = openEditor({}).Text8.text();
    app.dispatch([&] { app.unload<invoicing::Form5>(); });
    data::closeAll();
    struct Case {
        const char* question;
        const char* killAt;       // "" runs to the end
        // Empty means that the status must still be the 'O' set before the run. That holds for
        // runs that are cut off and also for a completed Form43, which reduces the stock but does
        // not save the document.
        const char* status;       // stored afterwards
        // A full run takes 3 from 12 and 2 from 5, leaving 9 and 3. A run that is cut off must
        // leave 12 and 5 at either stopping point, so a partly reduced stock is never kept.
        const char* paint;        // Färg, 12 before
        const char* glue;         // O'Neill lim, 5 before
    } cases[] = {
        {"Form12", "lager-minskat:1", "", "12", "5"},
        {"Form12", "lager-minskat:2", "", "12", "5"},
        {"Form12", "", "F/Nej", "9", "3"},
        {"Form43", "lager-minskat:1", "", "12", "5"},
        {"Form43", "", "", "9", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.question) + " " + c.killAt);
        // Stock and status are put back for each case, since the completed runs change them.
        setProducts({{"Färg", "1", "100", "12"}, {"O'Neill lim", "1", "30", "5"}});
        productDb()->execute("UPDATE fakt SET Status = 'O' WHERE Fakturanr = ?", {std::int64_t{std::stoll(number)}});
        // Closes the parent's connections again after the reset, before the child opens the same
        // files.
        data::closeAll();
        std::map<std::string, std::string> env = {{"ZK_CHILD_DRIVE", drive.root().string()},
                                                  {"ZK_CHILD_QUESTION", c.question}};
        if (*c.killAt)
            env["ZK_KILL_AT"] = c.killAt;
        const test::ChildEnd end = test::runChild("StockQuestionChild.DISABLED_Answer", env);
        // Without this check a child that never reached its stopping point, or one that died when
        // it should have finished, could be mistaken for the case under test.
        EXPECT_EQ(end.killed, *c.killAt != '\0');
        auto rows = productDb()->query("SELECT Status FROM fakt WHERE Fakturanr = ?",
                                       {std::int64_t{std::stoll(number)}});
        // Stops the test here if the document is gone, because rows[0] is read next.
        ASSERT_EQ(rows.size(), 1u);
        const std::string stored = data::displayText(rows[0][0]);
        if (*c.status)
            EXPECT_EQ(stored + "/" + data::displayText(productDb()->query(
                                         "SELECT Betalt FROM fakt WHERE Fakturanr = ?",
                                         {std::int64_t{std::stoll(number)}})[0][0]),
                      c.status);
        else
            EXPECT_EQ(stored, "O") << "the document as before the print";
        EXPECT_EQ(storedStock("Färg"), c.paint);
        EXPECT_EQ(storedStock("O'Neill lim"), c.glue);
        data::closeAll();
    }
}

TEST_F(StockQuestions, TheDecrementFollowsTheLinesAsWritten)
{
    struct Case {
        std::vector<std::array<std::string, 3>> lines;
        std::vector<std::string> stocks;   // Färg, Pensel, O'Neill lim
        const char* why;
    };
    // The stocks start at 12, empty and 5. Quantities are rounded before they are subtracted: 0,4
    // becomes 0 and leaves 12, while 1,6 becomes 2 and leaves 3. A result of 0 is stored as an
    // empty stock, which counts as 0 the next time: 5 less 5 is empty, and 2 more gives -2. A
    // quantity of -2 gives 12 + 2 = 14.
    const Case cases[] = {
        {{{"Färg", "3", "100"}}, {"9", "", "5"}, "the stock less the quantity"},
        {{{"färg", "3", "100"}}, {"9", "", "5"}, "letter case does not matter"},
        {{{"Färg", "", "100"}, {"Färg", "3", ""}}, {"12", "", "5"}, "a line without quantity or price"},
        {{{"Frakt", "1", "50"}}, {"12", "", "5"}, "a line that names no product"},
        {{{"Pensel", "3", "20"}}, {"12", "-3", "5"}, "an empty stock counts 0"},
        {{{"O'Neill lim", "5", "30"}, {"Pensel", "0", "20"}}, {"12", "", ""}, "zero stock is empty; 0 rewrites"},
        {{{"O'Neill lim", "5", "30"}, {"O'Neill lim", "2", "30"}}, {"12", "", "-2"}, "each line from the last"},
        {{{"Färg", "0,4", "100"}, {"O'Neill lim", "1,6", "30"}}, {"12", "", "3"}, "whole numbers, rounded"},
        {{{"Färg", "-2", "100"}}, {"14", "", "5"}, "a credit line raises the stock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        setProducts({{"Färg", "1", "100", "12"}, {"Pensel", "1", "20", ""}, {"O'Neill lim", "1", "30", "5"}});
        openEditor(c.lines);
        // Calls the decrement by itself, without question, print or save. Form11 must be loaded
        // first because the decrement uses it as its work area; it is unloaded after the checks so
        // that the next case starts with a fresh one.
        app.dispatch([&] {
            app.load<Form11>();
            minskeLager(app);
        });
        EXPECT_EQ(storedStock("Färg"), c.stocks[0]);
        EXPECT_EQ(storedStock("Pensel"), c.stocks[1]);
        EXPECT_EQ(storedStock("O'Neill lim"), c.stocks[2]);
        app.dispatch([&] { app.unload<Form11>(); });
    }
}

TEST_F(StockQuestions, JaAfterAPrintReducesTheStockAndSavesTheInvoice)
{
    auto& editor = openEditor({{"Färg", "3", "100"}, {"Pensel", "2", "20"}});
    auto& question = ask<Form12>();
    EXPECT_EQ(question.caption(), "Faktura - Lagerstyrning");
    // This one click prints, reduces the stock, saves the invoice and closes the question. Form11
    // must be gone as well, although the test never opened it.
    user.click(question.Command1);
    EXPECT_FALSE(app.isLoaded<Form12>());
    EXPECT_FALSE(app.isLoaded<Form11>());
    ASSERT_EQ(sink->documents.size(), 1u);
    EXPECT_EQ(editor.Label30.caption(), "1");
    EXPECT_EQ(storedStock("Färg"), "9");
    EXPECT_EQ(storedStock("Pensel"), "-2");
    EXPECT_EQ(storedStatus(editor), "F/Nej") << "printed as an invoice and saved";

    // Printed again, the stock goes down again.
    user.click(ask<Form12>().Command1);
    // Nothing remembers that this document has already reduced the stock: 12 less 3 is 9, and the
    // second print takes 3 more.
    EXPECT_EQ(storedStock("Färg"), "6");
}

TEST_F(StockQuestions, NothingMovesWhenThePrinterDialogIsCancelled)
{
    auto& editor = openEditor({{"Färg", "3", "100"}});
    const std::string before = storedStatus(editor);
    // Queues the answer that the scripted printer dialog will give, a cancelled one, so it must be
    // in place before the click.
    dialogs->printerAnswers.push_back({"PDF", "", 1, true});
    user.click(ask<Form12>().Command1);
    EXPECT_FALSE(app.isLoaded<Form12>());
    EXPECT_TRUE(sink->documents.empty());
    EXPECT_EQ(storedStock("Färg"), "12");
    EXPECT_EQ(storedStatus(editor), before);
    // The part before the slash is the status, "P" in "P/Nej". The editor must show it too, not
    // the status that a completed print would have set.
    EXPECT_EQ(editor.Text17.text(), before.substr(0, before.find('/')));
}

TEST_F(StockQuestions, EachQuestionPrintsItsKindAndMovesTheDocumentItsWay)
{
    struct Case {
        // A function, not a window, so that each question opens only after its case has been set
        // up. The lambdas below spell out their return type because they would otherwise return a
        // copy instead of a reference.
        std::function<StockQuestion&()> open;
        bool yes;
        const char* kind;
        const char* stock;
        const char* stored;   // status/paid as stored after the answer
        const char* why;
    };
    const Case cases[] = {
        {[&]() -> StockQuestion& { return ask<Form12>(); }, false, "1", "12", "F/Nej", "Nej prints and saves"},
        {[&]() -> StockQuestion& {
             // The window is fetched before it is shown, so that it already knows it is asking
             // about a cash invoice when it appears.
             auto& q = app.form<Form12>();
             q.setCashInvoice(true);
             app.dispatch([&] { q.show(); });
             return q;
         },
         true, "4", "9", "F/Ja", "a cash invoice is paid"},
        {[&]() -> StockQuestion& { return ask<Form43>(); }, true, "6", "9", "O/Nej",
         "an order confirmation saves nothing"},
        {[&]() -> StockQuestion& { return ask<Form26>(); }, false, "5", "12", "F/Nej", "cash on delivery"},
        {[&]() -> StockQuestion& { return ask<Form27>(); }, true, "4", "9", "F/Ja", "a receipt is paid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        setProducts({{"Färg", "1", "100", "12"}});
        // An editor left open would still hold the previous case's document. Unloading it makes
        // openEditor() read the row again after the reset. Starting from 'O' and 'Nej' makes a
        // save visible, as F, and so is a document marked as paid, as Ja.
        app.dispatch([&] { app.unload<invoicing::Form5>(); });
        data::openWindowsPath("C:\\Tavrino\\fakt.mdb")
            ->execute("UPDATE fakt SET Status = 'O', Betalt = 'Nej' WHERE Fakturanr = 4");
        auto& editor = openEditor({{"Färg", "3", "100"}});
        StockQuestion& q = c.open();
        user.click(c.yes ? q.Command1 : q.Command2);
        EXPECT_EQ(editor.Label30.caption(), c.kind);
        EXPECT_EQ(storedStock("Färg"), c.stock);
        EXPECT_EQ(storedStatus(editor), c.stored);
    }
}

TEST_F(StockQuestions, TheStockReceiptServesAsWorkAreaAndCloses)
{
    openEditor({{"Pensel", "1", "20"}});
    auto& receipt = openStockReceipt();
    // The receipt stands on Färg while the invoice names only Pensel, so the decrement has to move
    // away from a product with unsaved text.
    app.dispatch([&] { receipt.Text5.setText("7"); });   // typed into its first product, not yet written
    user.click(ask<Form12>().Command1);
    EXPECT_FALSE(app.isLoaded<Form11>()) << "the open stock receipt closes at the end";
    EXPECT_EQ(storedStock("Pensel"), "-1");
    // Färg is the first stored row and had cost 1; the typed 7 must survive the move.
    EXPECT_EQ(storedProducts()[0].innpris, "7") << "what was typed was written as the work area moved";
}

// A product whose stock is no number is passed over: the others are
// reduced, the document is saved, the question and the work area close, and
// the product is named afterwards.
TEST_F(StockQuestions, AProductWhoseStockIsNoNumberIsPassedOverAndNamed)
{
    // Trasig stands between two ordinary products, so the test can tell passing it over from
    // stopping there: Färg goes from 12 to 9, and Pensel from empty to -1.
    auto& editor = openEditor({{"Färg", "3", "100"}, {"Trasig", "1", "10"}, {"Pensel", "1", "20"}});
    auto& question = ask<Form12>();
    user.click(question.Command1);
    EXPECT_EQ(storedStock("Färg"), "9");
    EXPECT_EQ(storedStock("Trasig"), "tio");
    EXPECT_EQ(storedStock("Pensel"), "-1") << "the products after it are reduced too";
    EXPECT_FALSE(app.isLoaded<Form12>());
    EXPECT_FALSE(app.isLoaded<Form11>());
    EXPECT_EQ(storedStatus(editor), "F/Nej") << "the document is saved";
    ASSERT_TRUE(shown<messages::FormMsgF54>());
    auto& notice = app.form<messages::FormMsgF54>();
    EXPECT_EQ(notice.caption(), "Lagret har inte minskats för alla produkter");
    EXPECT_EQ(notice.Label7.caption(), "Lagret har inte minskats för: Trasig (lagret är inget tal).");
    EXPECT_EQ(notice.Label1.caption(), "Lagret för övriga produkter har minskats.");
}

// After a completed print a save that fails is told as what it is, and
// nothing else follows the print: the stock stays, and the status shown is
// the one stored.
TEST_F(StockQuestions, ASaveThatFailsAfterThePrintIsToldAndTheStockStays)
{
    // A small disk under the data folder makes the save fail for a real reason. Where one cannot
    // be set up, the test is skipped.
    auto disk = test::SmallDisk::over(drive.root() / "Tavrino");
    if (!disk)
        GTEST_SKIP() << test::SmallDisk::whyNot();
    data::closeAll();   // the files are opened again on the small disk
    auto& editor = openEditor({{"Färg", "3", "100"}});
    const std::string before = storedStatus(editor);
    // The status must differ from the "F/Nej" of a successful save, or an unchanged status would
    // prove nothing.
    ASSERT_EQ(before, "P/Nej");
    auto& question = ask<Form12>();
    // Filled only now, since opening the editor and the question must still succeed, and emptied
    // right after the click so that the checks can use the database normally.
    disk->fill();
    user.click(question.Command1);
    disk->empty();
    // The print is counted as done although the save failed, which shows that printing comes
    // before saving. The stock is still 12, because it is not reduced when the save fails.
    EXPECT_EQ(sink->documents.size(), 1u);
    EXPECT_EQ(storedStock("Färg"), "12");
    EXPECT_EQ(storedStatus(editor), before);
    EXPECT_EQ(editor.Text17.text(), "P");
    EXPECT_FALSE(app.isLoaded<Form12>());
    EXPECT_FALSE(app.isLoaded<Form11>());
    ASSERT_TRUE(shown<messages::FormMsgF54>());
    auto& notice = app.form<messages::FormMsgF54>();
    EXPECT_EQ(notice.caption(), "Fakturan är utskriven men kunde inte sparas");
    // The expected text comes from the program's own wording for a full disk, so the notice must
    // name the actual cause.
    EXPECT_EQ(notice.Label7.caption(), storageFailureText(err::DiskFull));
    EXPECT_EQ(notice.Label1.caption(), "Status och lager är oförändrade.");
}

TEST_F(StockQuestions, WithTheEditorClosedNothingIsPrinted)
{
    // No editor is open, so there is no document to print. The answer must only close the
    // question, without loading an editor to get one.
    auto& question = ask<Form43>();
    user.click(question.Command1);
    EXPECT_FALSE(app.isLoaded<Form43>());
    EXPECT_FALSE(app.isLoaded<invoicing::Form5>());
    EXPECT_TRUE(sink->documents.empty());
}
