// The print dispatcher of the editor, Form5::Fakt and Form5::faktdeskjet,
// on the real editor: the printer dialog, one page per copy, the status
// step, and how a print that did not complete leaves the document.
#include "editor_print_fixture.h"
#include "invoicing/output/invoice_output.h"
#include "invoicing/print/layout_choice.h"
#include "platform/printing/printer.h"
#include "pricelist/stock_questions.h"

namespace zk::test {
namespace {

using invoicing::PrintOutcome;

// Drives the editor either by calling Fakt and faktdeskjet directly or, for the print button, by
// the clicks of printOnPaper.
class DispatcherTest : public EditorPrintTest {
protected:
    // "Skriv Ut - Faktura", "Vanlig", "Spara och Skriv Ut" and the stock
    // question's "Nej": the way a user prints an invoice on paper.
    void printOnPaper()
    {
        user.click(editor().Command7);
        user.click(app.form<invoicing::Form3>().Command1);
        user.click(app.form<invoicing::Form80>().Command2);
        // The stock question does not have to appear, so it is answered only if its window is
        // open.
        if (app.isLoaded<pricelist::Form12>())
            user.click(app.form<pricelist::Form12>().Command2);
    }
};

// Three copies make three documents of one page each, but there is one printer dialog and one
// status step, from "O" to "F".
TEST_F(DispatcherTest, EachCopyIsADocumentOfItsOwnAndTheStatusMovesOnce)
{
    answerPrinter(3);
    EXPECT_EQ(editor().Fakt(), PrintOutcome::Printed);
    ASSERT_EQ(sink->documents.size(), 3u);
    for (const auto& document : sink->documents) {
        ASSERT_EQ(document.pages.size(), 1u);
        EXPECT_NE(document.pages[0].findText("FAKTURA"), nullptr);
        EXPECT_NE(document.pages[0].findText("Konsulttimmar"), nullptr);
    }
    EXPECT_EQ(editor().Text17.text(), "F");
    EXPECT_EQ(dialogs->printerDialogs, 1);
    EXPECT_TRUE(messages().empty());
    // The page's work fields stay in the editor's labels.
    EXPECT_EQ(editor().Label43.caption(), rt::format(rt::ccur(editor().Label31.caption()), "##,###0.00"));
}

TEST_F(DispatcherTest, CancelPrintsNothingAndLeavesTheDocumentAsItWas)
{
    // The copy mark is set so that the last check means something: a cancelled print clears the
    // mark even though status and sink are untouched.
    editor().Label63.setCaption("P");
    answerPrinter(1, true);
    EXPECT_EQ(editor().Fakt(), PrintOutcome::Cancelled);
    EXPECT_TRUE(sink->documents.empty());
    EXPECT_EQ(editor().Text17.text(), "O");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(editor().Label63.caption(), "");

    // Zero copies counts as a cancelled print, not as a completed print of nothing, so the status
    // step is not taken.
    answerPrinter(0);
    EXPECT_EQ(editor().Fakt(), PrintOutcome::Cancelled);
    EXPECT_EQ(editor().Text17.text(), "O");
}

// Each row gives the kind, the status and copy mark before the print, and the status and paid
// field after it. A copy marked "P" or "I" leaves the status alone. Otherwise the step depends on
// both kind and status: kind 6 turns "O" and "AO" into "OB" but leaves "F", and kind 8 turns "OB"
// into "FS" but leaves "KO". Kind 4 alone sets paid to "Ja".
TEST_F(DispatcherTest, TheStatusStepByKind)
{
    struct Case { const char* kind; const char* status; const char* copy; const char* after; const char* paid; };
    // The last two rows show that the kind is compared as exact text: " 1" and "01" are printed,
    // but neither moves the status.
    const Case cases[] = {
        {"1", "O", "", "F", "Nej"},    {"1", "P", "P", "P", "Nej"},  {"1", "I", "I", "I", "Nej"},
        {"2", "F", "", "P", "Nej"},    {"3", "P", "", "I", "Nej"},   {"4", "O", "", "F", "Ja"},
        {"5", "O", "", "O", "Nej"},    {"6", "O", "", "OB", "Nej"},  {"6", "F", "", "F", "Nej"},
        {"6", "AO", "", "OB", "Nej"},  {"7", "PS", "", "AO", "Nej"}, {"8", "OB", "", "FS", "Nej"},
        {"8", "KO", "", "KO", "Nej"},  {"9", "KO", "", "KF", "Nej"}, {"10", "O", "", "O", "Nej"},
        {" 1", "O", "", "O", "Nej"},   {"01", "O", "", "O", "Nej"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.kind + "' " + c.status + " " + c.copy);
        editor().Label30.setCaption(c.kind);
        // Status, paid field and copy mark are set again for each case because the print before
        // may have changed them; kind 4, for one, leaves "Ja" behind.
        editor().Text17.setText(c.status);
        editor().Text9.setText("Nej");
        editor().Label63.setCaption(c.copy);
        answerPrinter(1);
        EXPECT_EQ(editor().Fakt(), PrintOutcome::Printed);
        EXPECT_EQ(editor().Text17.text(), c.after);
        EXPECT_EQ(editor().Text9.text(), c.paid);
        EXPECT_EQ(editor().Label63.caption(), "");
    }
}

// Only "Nei" with that capital gives the table that starts at column 3; "nei" and "Ja" both give
// column 10.
TEST_F(DispatcherTest, HadrThreeExactlyNeiPrintsTheFullWidthTwin)
{
    struct Case { const char* hadr3; int tableColumn; };
    const Case cases[] = {{"Nei", 3}, {"nei", 10}, {"Ja", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hadr3);
        settings().Text33.setText(c.hadr3);
        answerPrinter(1);
        editor().Fakt();
        const std::string row = rowWith(sink->documents.back().pages[0], "Konsulttimmar");
        // A row reads "3:Konsulttimmar|...", so the part before the first colon is the column
        // where the table starts.
        EXPECT_EQ(row.substr(0, row.find(':')), std::to_string(c.tableColumn));
    }
}

// Nothing is printed for a layout setting that names no layout; the user is
// told, and the document does not become an invoice.
TEST_F(DispatcherTest, ASettingThatNamesNoLayoutIsReportedAndPrintsNothing)
{
    for (const char* skriver : {"0", "", "5", "abc"}) {
        SCOPED_TRACE(skriver);
        // The whole message list is compared below, so the message of the previous setting has to
        // go first.
        dialogs->messages.clear();
        settings().Text18.setText(skriver);
        EXPECT_EQ(editor().Fakt(), PrintOutcome::Failed);
        EXPECT_EQ(messages(), std::vector<std::string>{invoicing::kNoLayoutMessage});
        // No dialog has been opened, so the layout is settled before the user is asked about
        // printer and copies.
        EXPECT_EQ(dialogs->printerDialogs, 0);
        EXPECT_TRUE(sink->documents.empty());
        EXPECT_EQ(editor().Text17.text(), "O");
    }
    // The same document then prints with setting 4, so the failures above left nothing behind that
    // blocks a later print.
    settings().Text18.setText("4");
    answerPrinter(1);
    EXPECT_EQ(editor().Fakt(), PrintOutcome::Printed);
    EXPECT_EQ(editor().Text17.text(), "F");
}

// An unreadable total stops the print at once: copy 1 of 2 fails, copy 2 is not tried, and there
// is one message. The document already begun must be closed as well, or the printer would still
// hold it open.
TEST_F(DispatcherTest, ACopyThatFailsIsDiscardedReportedAndStopsThePrint)
{
    editor().Label26.setCaption("ej belopp");
    answerPrinter(2);
    EXPECT_EQ(editor().Fakt(), PrintOutcome::Failed);
    EXPECT_TRUE(sink->documents.empty());
    EXPECT_FALSE(printing::printer().hasOpenDocument());
    EXPECT_EQ(editor().Text17.text(), "O");
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Kopia 1 av 2 skrevs inte ut.\n\nSumma inkl. moms är inget belopp: \"ej belopp\"."});
}

// Unlike an unreadable total, an unreadable line does not stop the print. It is left out, the
// status moves on, and one message covers both copies. Index 1 is the second line, hence "rad 2".
TEST_F(DispatcherTest, APrintThatLeftLinesOutSaysWhichAfterThePrint)
{
    editor().e[1].setCaption("?");
    answerPrinter(2);
    EXPECT_EQ(editor().Fakt(), PrintOutcome::Printed);
    EXPECT_EQ(sink->documents.size(), 2u);
    EXPECT_EQ(editor().Text17.text(), "F");
    EXPECT_EQ(messages(), std::vector<std::string>{
                              "Dokumentet är utskrivet, men detta kunde inte läsas och finns inte med: rad 2 (Kabel 5 m)."});
}

// A value a message quotes is shortened to what a message box can show,
// however long the line or amount that could not be read.
TEST_F(DispatcherTest, AQuotedValueIsShortenedToWhatAMessageBoxCanShow)
{
    // Of these 100005 characters the message keeps the first 40, "Kabel" and 35 times x, followed
    // by an ellipsis.
    const std::string longText = "Kabel" + std::string(100000, 'x');
    editor().g[1].setText(longText);
    editor().e[1].setCaption("?");
    answerPrinter(1);
    EXPECT_EQ(editor().Fakt(), PrintOutcome::Printed);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "Dokumentet är utskrivet, men detta kunde inte läsas och finns inte med: rad 2 (" +
                                 longText.substr(0, 40) + "…).");

    dialogs->messages.clear();
    // The final x makes the value unreadable as an amount, but it lies beyond the 40 characters
    // quoted. With a single copy the message speaks of the document and does not number the copy.
    editor().Label26.setCaption(std::string(100000, '9') + "x");
    answerPrinter(1);
    EXPECT_EQ(editor().Fakt(), PrintOutcome::Failed);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "Dokumentet skrevs inte ut.\n\nSumma inkl. moms är inget belopp: \"" +
                                 std::string(40, '9') + "…\".");
}

// An invoice copy of a reminder shows the invoice: the reminder's fee and
// interest lines are left out, and so are their amounts from the totals.
TEST_F(DispatcherTest, AnInvoiceCopyOfAReminderPrintsTheTotalsOfItsOwnLines)
{
    settings().Text18.setText("1");
    invoicing::Form5& e = editor();
    // The totals are kept before the fee and interest lines are added, as they are what the
    // invoice copy must show later.
    const std::string exVat = e.Label17.caption(), incVat = e.Label26.caption(), kronor = e.Label31.caption();
    fillLines({{"Konsulttimmar", "10", "850", "", "25"}, {"Kabel 5 m", "2,5", "149,50", "10", "25"},
               {"Påminnelseavgift", "1", "60", "", "0"}, {"Ränta", "1", "12,35", "", "0"}});
    e.regne();
    // If the added 60 and 12,35 had not changed the total, the copy would match the old amounts
    // whether or not the lines were left out.
    ASSERT_NE(e.Label26.caption(), incVat);
    const auto grouped = [](const std::string& amount) { return rt::format(rt::ccur(amount), "##,###0.00"); };

    e.Label63.setCaption("P");
    answerPrinter(1);
    ASSERT_EQ(e.Fakt(), PrintOutcome::Printed);
    const auto& copy = sink->documents.back().pages.at(0);
    EXPECT_EQ(copy.findText("Påminnelseavgift"), nullptr);
    EXPECT_EQ(copy.findText("Ränta"), nullptr);
    EXPECT_EQ(rowWith(copy, "Totalt exkl. moms kr "), "81:Totalt exkl. moms kr |102:" + grouped(exVat));
    EXPECT_EQ(rowWith(copy, "Totalt inkl. moms kr "), "81:Totalt inkl. moms kr |102:" + grouped(kronor));
    // The two added lines carry 0 % VAT, and the row expected here names just the 25 % base, equal
    // to the total before they were added.
    EXPECT_EQ(rowWith(copy, "Beskattningsunderlag moms:"),
              "10:Beskattningsunderlag moms:|40:25%: kr |+" + rt::format(rt::ccur(exVat), "#####0.00"));
    EXPECT_EQ(e.Text17.text(), "O");

    // The first print cleared the copy mark, so this one is the reminder itself and shows the
    // added lines and the editor's present total.
    e.Label30.setCaption("2");
    answerPrinter(1);
    ASSERT_EQ(e.Fakt(), PrintOutcome::Printed);
    const auto& reminder = sink->documents.back().pages.at(0);
    EXPECT_NE(reminder.findText("Ränta"), nullptr);
    EXPECT_EQ(rowWith(reminder, "Totalt inkl. moms kr "),
              "81:Totalt inkl. moms kr |102:" + grouped(e.Label31.caption()));
}

TEST_F(DispatcherTest, BatchPrintIsOneCopyWithoutDialogOrStatus)
{
    settings().Text18.setText("3");
    EXPECT_EQ(editor().faktdeskjet(), PrintOutcome::Printed);
    EXPECT_EQ(sink->documents.size(), 1u);
    EXPECT_EQ(dialogs->printerDialogs, 0);
    EXPECT_EQ(editor().Text17.text(), "O");

    // For a setting without a layout the batch print returns Failed but shows no message, where
    // Fakt would tell the user; the caller has only the outcome to go by.
    settings().Text18.setText("0");
    EXPECT_EQ(editor().faktdeskjet(), PrintOutcome::Failed);
    EXPECT_EQ(sink->documents.size(), 1u);
    EXPECT_TRUE(messages().empty());
}

TEST_F(DispatcherTest, ThePrintButtonSavesPrintsAndStoresTheNewStatus)
{
    invoicing::Form5& e = editor();
    answerPrinter(1);
    printOnPaper();
    ASSERT_EQ(sink->documents.size(), 1u);
    EXPECT_NE(sink->documents[0].pages.at(0).findText("FAKTURA"), nullptr);
    const int number = std::stoi(e.Text8.text());
    // The status is read from the database, not from the editor, so the step taken after the print
    // must have been stored as well.
    EXPECT_EQ(stored(number, "Status"), "F");
    EXPECT_EQ(stored(number, "Navn"), "Kund AB");

    // A cancelled print keeps the status; the document was saved first.
    e.Text17.setText("O");
    e.Text2.setText("Nya vägen 2");
    answerPrinter(1, true);
    printOnPaper();
    EXPECT_EQ(sink->documents.size(), 1u);
    // "O" has replaced the "F" stored by the first print, which shows that saving comes before the
    // dialog and writes the status the editor holds.
    EXPECT_EQ(stored(number, "Status"), "O");
    EXPECT_EQ(stored(number, "Adresse"), "Nya vägen 2");
}

// A blank name stops the chain before the printer dialog opens, and the user is left with the
// message window FormMsgF52.
TEST_F(DispatcherTest, ThePrintButtonPrintsNothingForABlankCustomerName)
{
    editor().Text1.setText("");
    printOnPaper();
    EXPECT_TRUE(sink->documents.empty());
    EXPECT_EQ(dialogs->printerDialogs, 0);
    EXPECT_TRUE(app.findLoaded("FormMsgF52") != nullptr);
}

} // namespace
} // namespace zk::test
