// Batch printing: the window Form40 opened from the main menu, its linked
// choices, help and field tests, and runs over a table of unpaid documents
// (the clock stands at 2026-03-10).
#include "reminders_fixture.h"

#include "app/menu_actions.h"
#include "invoicing/reminders/batch_printing_window.h"
#include "platform/forms/driver.h"
#include "platform/printing/display_list.h"
#include "platform/system/errors.h"

#include <functional>

namespace zk::test {
namespace {

using invoicing::Form40;
using messages::FormMsgF53;
using messages::FormMsgF54;
using messages::FormMsgF55;

// Drives the batch window the way a user would and reads the outcome from outside it. A test fills
// the document table, opens the window through the menu action, clicks its options and starts a
// run. The outcome is then read from the window's counters, the stored rows, the recording printer
// and the recorded message boxes. Documents and settings have to be in place before the step that
// reads them, and the printer dialog's answer has to be queued before the click that starts the
// run.
class BatchPrintingTest : public RemindersTest {
protected:
    // Goes through the menu action, not straight to the window, because that action also loads the
    // hidden editor. A test that has unloaded the window calls this again and gets one with its
    // opening values.
    Form40& openBatch()
    {
        app.dispatch([&] { app::visMangdFakturering(app); });
        return app.form<Form40>();
    }

    // The overdue, the due, the not yet due, the paid, the earlier reminder,
    // the order and the document with a due date that is no date.
    void addTable()
    {
        // With the clock at 2026-03-10 the first three rows surround the limit: 10001 is 29 days
        // overdue, 10002 falls on the day itself and 10003 one day later. A reminder run must take
        // the first two and leave the third.
        addDocument({.number = 10001, .dueDate = "2026-02-09"});
        addDocument({.number = 10002, .dueDate = "2026-03-10"});
        addDocument({.number = 10003, .dueDate = "2026-03-11"});
        addDocument({.number = 10004, .dueDate = "2026-01-01", .paid = "Ja"});
        addDocument({.number = 10005, .dueDate = "2026-01-15", .status = "P"});
        // Overdue by its date, so only the status O keeps it out of a reminder run. The old
        // invoice date lets an invoice run show that it writes a new one.
        addDocument({.number = 10006, .dueDate = "2026-03-01", .status = "O", .invoiceDate = "2026-01-30"});
        addDocument({.number = 10007, .dueDate = "snart"});
    }

    // Runs "Skriv ut" with the printer dialog answered.
    void run(Form40& w, int copies = 1, bool cancel = false)
    {
        forms::PrinterChoice choice;
        choice.printer = "PDF";
        choice.copies = copies;
        choice.cancelled = cancel;
        // Queued before the click, since the click carries the run through the dialog to its end
        // before it returns.
        dialogs->printerAnswers.push_back(choice);
        user.click(w.Command1);
    }

    // Gives the statuses in number order, so a whole run can be compared with one list. The fixed
    // range needs the seven rows of addTable.
    std::vector<std::string> statuses()
    {
        std::vector<std::string> out;
        for (int n = 10001; n <= 10007; ++n)
            out.push_back(stored(n, "Status"));
        return out;
    }
};

// ------------------------------------------------------------ the window

TEST_F(BatchPrintingTest, TheMainMenuOpensItOverTheHiddenEditorWithTheGiroFlagAndItsHelp)
{
    // Both settings are written before the window opens: the first shows up in the editor's
    // Label59, the second turns the help text on.
    settings().Text19.setText("Nei");
    settings().Text34.setText("Ja");
    Form40& w = openBatch();
    EXPECT_TRUE(w.visible());
    ASSERT_TRUE(app.isLoaded<invoicing::Form5>());
    EXPECT_FALSE(editor().visible());
    EXPECT_EQ(editor().Label59.caption(), "Nei");
    EXPECT_TRUE(w.Text41.visible());
    EXPECT_EQ(w.Text41.text(), Form40::kOpeningHelp);
    EXPECT_EQ(w.Text41.left(), 270);
    EXPECT_EQ(w.Text41.top(), 4500);

    // The opening choice is a reminder, of documents with status F, with a fee, limited by due
    // date and not by number.
    EXPECT_TRUE(w.Option2.value() && w.Option5.value() && w.Option9.value());
    EXPECT_EQ(w.Check5.value(), 1);
    EXPECT_EQ(w.Check6.value(), 0);
    EXPECT_EQ(w.Text3.text(), "2026-03-10");
    EXPECT_EQ(w.Text14.text(), "2026-03-10");
    EXPECT_EQ(w.Text12.text(), "14");
    // 14 days after 2026-03-10.
    EXPECT_EQ(w.Text1.text(), "2026-03-24");
    // The opening caption has a capital P in "Påminnelsen", while choosing the reminder by a click
    // gives a small one. Both spellings are pinned, here and in the test of the document kinds.
    EXPECT_EQ(w.Label13.caption(), "Vilket datum vill du ha på Påminnelsen ?");
    EXPECT_EQ(w.activeControl(), &w.Text3);

    user.click(w.Command3);
    EXPECT_FALSE(app.isLoaded<Form40>());
    EXPECT_FALSE(app.isLoaded<invoicing::Form5>()) << "Tillbaka closes the editor too";
}

TEST_F(BatchPrintingTest, HelpShowsOverTheChoicesOnlyWhenOnAndOnlyTheButtonsHideIt)
{
    // Only the exact text "Ja" turns help on. The lower-case "ja" counts as off, just like "Nei"
    // and an empty setting.
    for (const char* res1 : {"ja", "Nei", ""}) {
        settings().Text34.setText(res1);
        Form40& w = openBatch();
        user.mouseMove(w.Option1);
        EXPECT_FALSE(w.Text41.visible()) << res1;
        w.unload();
    }
    settings().Text34.setText("Ja");
    Form40& w = openBatch();
    // The window's opening text: the background and the labels leave it.
    EXPECT_TRUE(w.Text41.visible());
    user.mouseMove(w);
    user.mouseMove(w.Label13);
    EXPECT_TRUE(w.Text41.visible()) << "the background and the labels leave it";
    user.mouseMove(w.Option1);
    const std::string kindHelp = w.Text41.text();
    EXPECT_TRUE(kindHelp.starts_with("Här väljer du om du vill skriva ut fakturor"));
    // The same label that left the opening text alone now hides the text, because a choice's help
    // is showing. The result depends on which text is up, not only on where the mouse goes.
    user.mouseMove(w.Label13);
    EXPECT_FALSE(w.Text41.visible()) << "a choice's text goes as the mouse leaves the choice";
    user.mouseMove(w.Text4);
    EXPECT_TRUE(w.Text41.text().starts_with("Med detta val skrivs påminnelsen"));
    user.mouseMove(w.Command1);
    EXPECT_FALSE(w.Text41.visible());
}

TEST_F(BatchPrintingTest, TheDocumentKindSelectsItsStatusFeeAndDateCaption)
{
    Form40& w = openBatch();
    // The fee is set to Nej first, so that the later return to reminders can show it being put
    // back to Ja.
    user.click(w.Option10);
    user.click(w.Option1);
    EXPECT_TRUE(w.Option4.value());
    for (forms::Control* c : std::initializer_list<forms::Control*>{&w.Label14, &w.Picture5, &w.Option9, &w.Text7, &w.Label12})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_EQ(w.Label13.caption(), "Vilket datum vill du ha på fakturan ?");

    user.click(w.Option2);
    EXPECT_TRUE(w.Option5.value());
    EXPECT_TRUE(w.Option9.value()) << "the fee comes back as Ja";
    EXPECT_TRUE(w.Text7.visible() && w.Picture5.visible());
    EXPECT_EQ(w.Label13.caption(), "Vilket datum vill du ha på påminnelsen ?");

    // A collection notice preselects the reminders as status, but this is only a suggestion: the
    // click on Option5 below stays in force and brings no notice.
    user.click(w.Option3);
    EXPECT_TRUE(w.Option6.value());
    EXPECT_EQ(w.Label13.caption(), "Vilket datum vill du använda ?");
    user.click(w.Option5);
    EXPECT_TRUE(w.Option5.value() && w.Option3.value()) << "a collection notice of invoices is allowed";
    EXPECT_FALSE(messages::isShown<FormMsgF54>(app));

    // The link runs both ways: the kind picks a status, and the order status pulls the kind back
    // to invoices.
    user.click(w.Option4);
    EXPECT_TRUE(w.Option1.value()) << "Order selects invoices";
}

TEST_F(BatchPrintingTest, InvoicesAreOfOrdersOnlyAndAnotherStatusIsRefused)
{
    Form40& w = openBatch();
    user.click(w.Option1);
    struct Case {
        forms::OptionButton* status;
        std::string caption, line1, line2;
    } cases[] = {
        {&w.Option5, "Faktura kan inte väljas som status när det samtidigt är valt att skriva ut Faktura",
         "Faktura kan inte väljas som status när det samtidigt är valt att skriva ut Faktura. Om du vill",
         "skriva ut de som har status Faktura - välj då först att skriva ut Påminnelse eller Inkassovarsel."},
        {&w.Option6, "Påminnelse kan inte väljas som status när det samtidigt är valt att skriva ut Faktura",
         "Påminnelse kan inte väljas som status när det samtidigt är valt att skriva ut Faktura. Om du vill",
         "skriva ut de med status Påminnelse - välj då först att skriva ut Påminnelse eller Inkassovarsel."},
    };
    // A refused click leaves no trace in the options. The status falls back to orders and the kind
    // stays at invoices, so the second case starts from the same state as the first.
    for (const Case& c : cases) {
        user.click(*c.status);
        EXPECT_TRUE(w.Option4.value());
        EXPECT_TRUE(w.Option1.value());
        ASSERT_TRUE(messages::isShown<FormMsgF54>(app));
        FormMsgF54& n = app.form<FormMsgF54>();
        EXPECT_EQ(n.caption(), c.caption);
        EXPECT_EQ(n.Label7.caption(), c.line1);
        EXPECT_EQ(n.Label1.caption(), c.line2);
        // Without this the second case would find the first notice still shown and could not tell
        // whether its own click raised one.
        app.unload<FormMsgF54>();
    }
}

TEST_F(BatchPrintingTest, ExactlyOneLimitIsTickedAndItsFieldGetsTheFocus)
{
    Form40& w = openBatch();
    // The two boxes act as a pair. Clicking either one swaps them, from 1/0 to 0/1 and back, so
    // there is never a moment after a click with both or neither ticked.
    user.click(w.Check5);   // unticks the due date
    EXPECT_EQ(w.Check5.value(), 0);
    EXPECT_EQ(w.Check6.value(), 1);
    EXPECT_EQ(w.activeControl(), &w.Text4);
    user.click(w.Check6);   // unticks the number
    EXPECT_EQ(w.Check5.value(), 1);
    EXPECT_EQ(w.Check6.value(), 0);
    EXPECT_EQ(w.activeControl(), &w.Text3);
    user.click(w.Check6);   // ticks the number
    EXPECT_EQ(w.Check5.value(), 0);
    EXPECT_EQ(w.activeControl(), &w.Text4);
}

TEST_F(BatchPrintingTest, LeavingAFieldTestsIt)
{
    Form40& w = openBatch();
    // A number out of range is replaced without a word, while text that is no number stays as
    // typed and is reported. For the fee quantity 9,99 stays but 10 and -2 become 1, and a fee
    // amount of 0 becomes 60. An empty number limit is accepted, but an empty date limit is not.
    // The last two members hold the expected notices, empty when none may appear.
    struct Case {
        forms::TextBox* box;
        const char* typed;
        const char* after;
        std::string f55, f53;
    } cases[] = {
        {&w.Text7, "9,99", "9,99", "", ""},
        {&w.Text7, "10", "1", "", ""},
        {&w.Text7, "-2", "1", "", ""},
        {&w.Text7, "", "",
         "Vänligen korrigera antal | Antal ska normalt vara 1. Endast tal kan användas. Vänligen korrigera detta.",
         ""},
        {&w.Text8, "9999", "9999", "", ""},
        {&w.Text8, "0", "60", "", ""},
        {&w.Text8, "tio", "tio",
         "Vänligen korrigera belopp | Endast tal kan användas i Fältet belopp. Vänligen korrigera detta.", ""},
        {&w.Text4, "", "", "", ""},
        {&w.Text4, "10125", "10125", "", ""},
        {&w.Text4, "101a", "101a",
         "Vänligen korrigera fakturanumret | Endast tal kan användas i fältet fakturanummer. Vänligen korrigera "
         "detta.",
         ""},
        {&w.Text3, "2026-02-30", "2026-02-30", "", "Datum är inte lagt in på rätt sätt"},
        {&w.Text3, "", "", "", "Datum är inte lagt in på rätt sätt"},
        {&w.Text14, "idag", "idag", "", "Datum är inte lagt in på rätt sätt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box->name()) + " '" + c.typed + "'");
        c.box->setText(c.typed);
        user.focus(*c.box);
        // The test of a field runs when focus leaves it, not when its text is set. Text12 is not
        // among the fields tested, so this move is a real departure in each case.
        user.focus(w.Text12);
        EXPECT_EQ(c.box->text(), c.after);
        EXPECT_EQ(notice<FormMsgF55>(), c.f55);
        EXPECT_EQ(messages::isShown<FormMsgF53>(app) ? app.form<FormMsgF53>().caption() : "", c.f53);
        app.unload<FormMsgF55>();
        app.unload<FormMsgF53>();
    }
}

TEST_F(BatchPrintingTest, EnterMovesThroughTheDatesAndSwallowsBarAndQuote)
{
    Form40& w = openBatch();
    user.focus(w.Text12);
    user.press(forms::key::Return);
    EXPECT_EQ(w.activeControl(), &w.Text14);
    user.press(forms::key::Return);
    EXPECT_EQ(w.activeControl(), &w.Text1);
    // The bar and the quote are dropped and the date keeps its text. Return does nothing visible
    // either, as Text1 is the last stop of this chain, just as Text8 is the last stop after Text7.
    user.type(w.Text1, "|'\r");
    EXPECT_EQ(w.activeControl(), &w.Text1);
    EXPECT_EQ(w.Text1.text(), "2026-03-24");
    user.focus(w.Text7);
    user.press(forms::key::Return);
    EXPECT_EQ(w.activeControl(), &w.Text8);
    user.press(forms::key::Return);
    EXPECT_EQ(w.activeControl(), &w.Text8);
    // Emptied so that the text afterwards is exactly the key that was typed.
    w.Text3.setText("");
    user.type(w.Text3, "|");
    EXPECT_EQ(w.Text3.text(), "|") << "the limits take every key";
}

// ------------------------------------------------------------ the run

TEST_F(BatchPrintingTest, AReminderRunPrintsTheOverdueInvoicesIntoOneJobAndNamesWhatItLeftOut)
{
    addTable();
    Form40& w = openBatch();
    run(w);
    EXPECT_EQ(w.Text5.text(), "2");
    // Only 10001 and 10002 change. 10003 is due after the limit, 10004 is paid, 10005 and 10006
    // have another status and 10007 has a due date that cannot be read.
    EXPECT_EQ(statuses(), (std::vector<std::string>{"P", "P", "F", "F", "P", "O", "F"}));
    for (int n : {10001, 10002}) {
        EXPECT_EQ(stored(n, "Purredato"), "2026-03-10");
        // Ladr2 receives the new due date, 14 days after the reminder's date in Purredato.
        EXPECT_EQ(stored(n, "Ladr2"), "2026-03-24");
        EXPECT_EQ(storedLines(n), (std::vector<std::string>{"Konsulttimmar;10;800;25", "Påminnelseavgift;1;60;0"}));
    }
    EXPECT_EQ(stored(10003, "Purredato"), "");
    ASSERT_EQ(printed->documents.size(), 2u);
    // Both documents share one print job, so the user answers one dialog and gets one output.
    EXPECT_EQ(printed->jobs, 1);
    EXPECT_EQ(printed->documentsInJobs, 2);
    EXPECT_NE(printed->documents[0].pages.at(0).findText("PÅMINNELSE"), nullptr);
    EXPECT_NE(printed->documents[1].pages.at(0).findText("10002"), nullptr);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    // Only 10007 is named. Documents that simply do not match the choices are passed over
    // silently; the report is for those the run could not judge.
    EXPECT_EQ(dialogs->messages[0].prompt,
              "2 dokument skrevs ut.\n\nDessa dokument skrevs inte ut och är oförändrade:\n10007: förfallodagen kan "
              "inte läsas");
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);

    // Reminders once more, now of the reminders: the same documents and the
    // earlier one, each with a second fee.
    user.click(w.Option6);
    // Now 10001, 10002 and 10005 have status P, which makes three. The first two qualify although
    // their Ladr2 is 2026-03-24, so the limit does not go by that column. 10001 ends with its work
    // line and two fees, 10005 with its work line and one.
    run(w);
    EXPECT_EQ(w.Text5.text(), "3");
    EXPECT_EQ(storedLines(10001).size(), 3u);
    EXPECT_EQ(storedLines(10005).size(), 2u);
}

TEST_F(BatchPrintingTest, AnInvoiceRunDatesTheOrdersAndTakesThemOnce)
{
    addTable();
    Form40& w = openBatch();
    user.click(w.Option1);
    // The invoice date is taken from this field and the due date is worked out from it: 2024-03-01
    // plus 30 days gives 2024-03-31. The date put in Text1 below is ignored.
    w.Text14.setText("2024-03-01");
    w.Text1.setText("2024-12-24");   // the due date comes from the payment days
    run(w);
    EXPECT_EQ(w.Text5.text(), "1");
    EXPECT_EQ(stored(10006, "Status"), "F");
    EXPECT_EQ(stored(10006, "Fakturadato"), "2024-03-01");
    EXPECT_EQ(stored(10006, "Forfallsdato"), "2024-03-31");
    EXPECT_EQ(storedLines(10006), std::vector<std::string>{"Konsulttimmar;10;800;25"}) << "no fee on an invoice";
    EXPECT_NE(printed->documents.at(0).pages.at(0).findText("FAKTURA"), nullptr);
    EXPECT_TRUE(dialogs->messages.empty()) << "documents of another status are not read";

    // The first run turned the only order into an invoice, so nothing is left to take. The counter
    // shows "0" and the window stays, because unpaid documents still exist.
    run(w);
    EXPECT_EQ(w.Text5.text(), "0");
    EXPECT_EQ(printed->documents.size(), 1u);
}

TEST_F(BatchPrintingTest, TheNumberLimitTakesDocumentsUpToItsLeadingNumber)
{
    addTable();
    // Gives 10005 and 10006 the status being printed, so that the number alone decides between
    // them: the limit includes 10005 and stops before 10006.
    invoices()->execute("UPDATE fakt SET Status = 'F' WHERE Fakturanr IN (10005, 10006)");
    Form40& w = openBatch();
    user.click(w.Check6);
    // "10005,5" must select the same documents as "10005". Rounding it up would also take 10006.
    for (const char* limit : {"10005", "10005,5"}) {
        SCOPED_TRACE(limit);
        w.Text4.setText(limit);
        w.Option10.setValue(true);
        run(w);
        EXPECT_EQ(stored(10005, "Status"), "P");
        EXPECT_EQ(stored(10006, "Status"), "F");
        EXPECT_TRUE(dialogs->messages.empty()) << "the due dates are not read";
        // Puts 10005 back to F. Otherwise the second pass would find the P left by the first and
        // succeed without printing anything.
        invoices()->execute("UPDATE fakt SET Status = 'F'");
    }
}

TEST_F(BatchPrintingTest, EachCopyIsPrintedAndTheDocumentCountedOnce)
{
    addDocument({.number = 10001, .dueDate = "2026-02-09"});
    Form40& w = openBatch();
    user.click(w.Option3);
    // Has to come after the click on Option3, which moves the status to reminders.
    user.click(w.Option5);
    user.click(w.Option10);
    run(w, 2);
    // Two copies of one document reach the printer as two deliveries, yet Text5 counts the
    // document once.
    EXPECT_EQ(w.Text2.text(), "2");
    EXPECT_EQ(w.Text5.text(), "1");
    ASSERT_EQ(printed->documents.size(), 2u);
    EXPECT_NE(printed->documents[1].pages.at(0).findText("SISTA PÅMINNELSE"), nullptr);
    EXPECT_EQ(stored(10001, "Status"), "I");
    EXPECT_EQ(storedLines(10001).size(), 1u) << "no fee with Nej";
}

TEST_F(BatchPrintingTest, AFullDocumentIsPrintedWithoutAFeeLine)
{
    std::vector<Line> lines;
    // Eighteen lines fill the document, so the fee finds no free line. The run still prints it and
    // moves its status on; the last stored line remains the original one.
    for (int j = 0; j < 18; ++j)
        lines.push_back({"Rad " + std::to_string(j + 1), "1", "10", "0", "25"});
    addDocument({.number = 10001, .dueDate = "2026-02-09", .lines = lines});
    Form40& w = openBatch();
    run(w);
    EXPECT_EQ(w.Text5.text(), "1");
    EXPECT_EQ(stored(10001, "Status"), "P");
    EXPECT_EQ(storedLines(10001).back(), "Rad 18;1;10;25");
}

TEST_F(BatchPrintingTest, ADocumentThatFailsToPrintIsLeftAsItWasAndTheRunGoesOn)
{
    // A printer that refuses the second document it is given.
    struct Refusing : printing::RecordingSink {
        void deliver(printing::Document document) override
        {
            // Counts attempts, not successes. The refused document never reaches the base class
            // and so is not recorded.
            if (++delivered == 2)
                throw RuntimeError(err::FileAccess, "Filen kan inte skrivas.");
            RecordingSink::deliver(std::move(document));
        }
        int delivered = 0;
    };
    auto refusing = std::make_shared<Refusing>();
    // Replaces the fixture's printer, so it has to be done before the run.
    printing::resetPrinter(refusing);
    addTable();
    Form40& w = openBatch();
    run(w);
    EXPECT_EQ(w.Text5.text(), "1");
    // 10001 is the first delivery and goes through; 10002 is the second and is refused. Its
    // status, reminder date and lines must all be as before, with no fee line left behind.
    EXPECT_EQ(stored(10001, "Status"), "P");
    EXPECT_EQ(stored(10002, "Status"), "F");
    EXPECT_EQ(stored(10002, "Purredato"), "");
    EXPECT_EQ(storedLines(10002).size(), 1u);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_NE(dialogs->messages[0].prompt.find("10002: kunde inte skrivas ut"), std::string::npos);
    EXPECT_NE(dialogs->messages[0].prompt.find("10007: förfallodagen kan inte läsas"), std::string::npos);
}

// Several copies: when a later copy fails, the earlier ones are in the
// output already; the document stays as it was, and the report says which
// copies printed.
TEST_F(BatchPrintingTest, ACopyThatFailsAfterOthersPrintedIsToldAsItHappened)
{
    struct RefusingThird : printing::RecordingSink {
        void deliver(printing::Document document) override
        {
            // The attempts fall out like this with three copies each: 1 and 2 print 10001 and 3
            // fails, 4 prints 10002 and 5 fails, 6 to 8 print 10003. A failed copy ends its
            // document, as otherwise attempt 6 would be the third copy of 10002.
            if (++delivered == 3 || delivered == 5)
                throw RuntimeError(err::FileAccess, "Filen kan inte skrivas.");
            RecordingSink::deliver(std::move(document));
        }
        int delivered = 0;
    };
    auto refusing = std::make_shared<RefusingThird>();
    printing::resetPrinter(refusing);
    addDocument({.number = 10001, .dueDate = "2026-02-09"});
    addDocument({.number = 10002, .dueDate = "2026-02-10"});
    addDocument({.number = 10003, .dueDate = "2026-02-11"});
    Form40& w = openBatch();
    run(w, 3);
    // Only 10003 got all its copies, so a partly printed document is not counted.
    EXPECT_EQ(w.Text5.text(), "1");
    EXPECT_EQ(refusing->documents.size(), 6u) << "two copies of 10001, one of 10002, three of 10003";
    for (int n : {10001, 10002})
        EXPECT_EQ(stored(n, "Status"), "F");
    EXPECT_EQ(stored(10003, "Status"), "P");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt,
              "1 dokument skrevs ut.\n\nAv dessa dokument skrevs bara en del av exemplaren ut. De är oförändrade:\n"
              "10001: exemplar 1–2 av 3 skrevs ut, exemplar 3 kunde inte skrivas ut\n10002: exemplar 1 av 3 skrevs ut, "
              "exemplar 2 kunde inte skrivas ut");
}

TEST_F(BatchPrintingTest, NothingIsChangedBeforeThePrinterAndTheFieldsAreRightOrWhenTheDialogIsCancelled)
{
    addTable();
    Form40& w = openBatch();
    run(w, 1, true);
    // A cancelled dialog leaves the counter empty, which differs from the "0" of a run that found
    // nothing.
    EXPECT_EQ(w.Text5.text(), "");
    EXPECT_EQ(statuses(), (std::vector<std::string>{"F", "F", "F", "F", "P", "O", "F"}));

    // Each case spoils the opening values of a new window through set and names the one notice
    // that must stop the run.
    struct Case {
        const char* why;
        std::function<void(Form40&)> set;
        std::string expected;
    } cases[] = {
        {"the due-date limit", [](Form40& f) { f.Text3.setText("igår"); }, "Datum är inte lagt in på rätt sätt"},
        {"the number limit", [](Form40& f) { f.Check6.setValue(1); f.Text4.setText("nr 5"); },
         "Vänligen korrigera Fakturanummer | Fakturanummer måste vara ett tal. Vänligen korrigera detta."},
        {"the date", [](Form40& f) { f.Text14.setText("2026-13-01"); }, "Datum är inte lagt in på rätt sätt"},
        {"the due date", [](Form40& f) { f.Text1.setText(""); }, "Datum är inte lagt in på rätt sätt"},
        {"an empty fee quantity", [](Form40& f) { f.Text7.setText(""); },
         "Vänligen korrigera antal | Antal måste ha ett värde om påminnelseavgift ska skrives ut. Vänligen "
         "korrigera detta."},
        {"an empty fee amount", [](Form40& f) { f.Text8.setText(""); },
         "Vänligen korrigera belopp | Belopp måste ha ett värde om påminnelseavgift ska skrivas ut. Vänligen "
         "korrigera detta."},
        {"a hidden fee quantity that is empty", [](Form40& f) { f.Option10.setValue(true); f.Text7.setText(""); },
         "Vänligen korrigera antal | Antal ska normalt vara 1. Endast tal kan användas. Vänligen korrigera detta."},
        {"a fee amount of letters", [](Form40& f) { f.Text8.setText("sex"); },
         "Vänligen korrigera belopp | Endast tal kan användas i Fältet belopp. Vänligen korrigera detta."},
    };
    w.unload();
    // The fee quantity is tested even when the fee is switched off, but then with the general text
    // about numbers instead of the one saying that a fee needs a value.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Form40& fresh = openBatch();
        c.set(fresh);
        // Clicked directly and not through run, because no printer answer should be needed: the
        // fields are tested before the dialog.
        user.click(fresh.Command1);
        const std::string shown = messages::isShown<FormMsgF53>(app) ? app.form<FormMsgF53>().caption()
                                                                      : notice<FormMsgF55>();
        EXPECT_EQ(shown, c.expected);
        app.unload<FormMsgF53>();
        app.unload<FormMsgF55>();
        fresh.unload();
    }
    EXPECT_EQ(dialogs->printerDialogs, 1) << "only the cancelled run asked for a printer";

    // Settings that choose no layout are said before the printer dialog.
    settings().Text18.setText("9");
    Form40& fresh = openBatch();
    user.click(fresh.Command1);
    EXPECT_EQ(dialogs->printerDialogs, 1);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(statuses(), (std::vector<std::string>{"F", "F", "F", "F", "P", "O", "F"}));
}

TEST_F(BatchPrintingTest, WhenEverythingIsPaidTheWindowSaysSoAndCloses)
{
    addDocument({.number = 10001, .dueDate = "2026-02-09", .paid = "Ja"});
    Form40& w = openBatch();
    // With nothing unpaid in the table the window closes itself during the run, so w is not used
    // afterwards and the outcome is read from the notice and the application.
    run(w);
    EXPECT_EQ(notice<FormMsgF55>(),
              "Allt är betalat. | Allt är betalat, och det finns därför inga påminnelser att skriva ut.");
    EXPECT_FALSE(app.isLoaded<Form40>());
    EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);
}

} // namespace
} // namespace zk::test
