// "Skriv Ut Offert": printing the open quote from the editor, once per copy,
// and what a cancelled dialog, a line that cannot be read and a failed copy
// do.
#include "quotes_fixture.h"

#include "platform/printing/printer.h"
#include "quotes/quote_print_choice.h"

namespace zk::test {
namespace {

using quotes::Form3000;
using quotes::Form3005;

// Prints into a recording sink instead of a printer, so that finished copies can be read back page
// by page. openChoice() reaches Form3000 through the editor's Command7; a test then queues an
// answer in printerAnswers where it needs one and clicks Command1. The outcome is read from the
// documents in the sink, the messages collected by the dialogs, and whether Form3000 is still
// open.
class QuotePrintTest : public QuoteTest {
protected:
    // The member initializer of sink has run before this body starts, although the member is
    // declared further down.
    QuotePrintTest() { printing::resetPrinter(sink); }

    Form3000& openChoice()
    {
        Form3005& e = openEditor();
        user.click(e.Command7);
        Form3000& choice = app.form<Form3000>();
        // EXPECT and not ASSERT, since a failing ASSERT returns without a value and cannot be used
        // in a function that returns a reference.
        EXPECT_TRUE(choice.visible());
        return choice;
    }

    std::shared_ptr<printing::RecordingSink> sink = std::make_shared<printing::RecordingSink>();
};

TEST_F(QuotePrintTest, VanligPrintsEachCopyAsADocumentOfItsOwnAndCloses)
{
    Form3000& choice = openChoice();
    EXPECT_EQ(choice.caption(), "Skriv Ut Offert");
    EXPECT_EQ(choice.Label1.caption(), "Vill du skriva ut på vanlig skrivare eller skicka per email ?");
    // The third field is the number of copies and the last one says that the dialog was cancelled.
    // The answer has to be queued before the click that opens the dialog.
    dialogs->printerAnswers.push_back({"PDF", "", 3, false});
    user.click(choice.Command1);
    ASSERT_EQ(sink->documents.size(), 3u);
    for (const printing::Document& d : sink->documents)
        EXPECT_NE(d.pages.at(0).findText("Espressomaskin"), nullptr);
    EXPECT_NE(sink->documents[0].pages[0].findText("10002"), nullptr);
    EXPECT_FALSE(app.isLoaded<Form3000>());
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(storedQuote(10002, "Kontakt"), "Anna Lind") << "nothing is saved";
}

TEST_F(QuotePrintTest, ACancelledPrinterDialogPrintsNothingAndKeepsTheChoiceOpen)
{
    Form3000& choice = openChoice();
    dialogs->printerAnswers.push_back({"PDF", "", 1, true});
    user.click(choice.Command1);
    EXPECT_TRUE(sink->documents.empty());
    EXPECT_TRUE(choice.visible());
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(QuotePrintTest, ALineThatCannotBeReadIsNamedAfterThePrint)
{
    Form3000& choice = openChoice();
    // "nio" is no number, so the row with index 1 is left off the page and named in the message by
    // its place counted from 1, "rad 2".
    app.dispatch([&] { editor().c[1].setText("nio"); });
    user.click(choice.Command1);
    // No answer was queued, and the print still goes through with one copy.
    ASSERT_EQ(sink->documents.size(), 1u);
    EXPECT_EQ(sink->documents[0].pages[0].findText("Installation"), nullptr);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt,
              "Dokumentet är utskrivet, men detta kunde inte läsas och finns inte med: rad 2 (Installation).");
    EXPECT_FALSE(app.isLoaded<Form3000>());
}

TEST_F(QuotePrintTest, AFailedCopyIsDiscardedReportedAndTheChoiceStaysOpen)
{
    Form3000& choice = openChoice();
    // Label17 holds the total excluding VAT. With "?" in place of an amount the copy cannot be
    // finished, and nothing of it may reach the sink.
    app.dispatch([&] { editor().Label17.setCaption("?"); });
    dialogs->printerAnswers.push_back({"PDF", "", 2, false});
    user.click(choice.Command1);
    EXPECT_TRUE(sink->documents.empty());
    ASSERT_EQ(dialogs->messages.size(), 1u);
    // rfind from position 0 compares the start of the prompt and leaves the wording of the cause
    // open. Two copies were asked for, but the first failure ends the run: one message, no
    // document.
    EXPECT_EQ(dialogs->messages[0].prompt.rfind("Kopia 1 av 2 skrevs inte ut.", 0), 0u) << dialogs->messages[0].prompt;
    EXPECT_TRUE(choice.visible());
}

TEST_F(QuotePrintTest, TheChoiceStandsInTheMiddleAndHidesTheEditorsHelp)
{
    // Set before openChoice(), so that the form is placed by this width. Both sides of the check
    // below divide whole numbers, so an odd remainder is dropped.
    app.screen().width = 11001;
    Form3000& choice = openChoice();
    EXPECT_EQ(choice.left(), (11001 - choice.width()) / 2);
    EXPECT_EQ(choice.top(), (app.screen().height - choice.height()) / 2);
    app.dispatch([&] { settings().Text34.setText("Ja"); });
    user.mouseMove(editor().Command7);
    ASSERT_TRUE(editor().Text20.visible());
    // The pointer moves on to another form, so the editor gets no move of its own that could hide
    // Text20; the choice has to do it.
    user.mouseMove(choice);
    EXPECT_FALSE(editor().Text20.visible());
}

} // namespace
} // namespace zk::test
