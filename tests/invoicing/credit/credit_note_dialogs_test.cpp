// The way to a credit note: from the editor's "Kreditfaktura" through the
// credit-note windows to a credit note of the open invoice or an empty one,
// and on to its output choice.
#include "invoicing/output/output_fixture.h"

#include "invoicing/credit/credit_note_dialogs.h"
#include "invoicing/credit/credit_note_output.h"
#include "invoicing/editor/save_dialogs.h"
#include "messages/message_windows.h"

namespace zk::test {
namespace {

using invoicing::Form69;
using invoicing::Form70;
using invoicing::Form71;
using invoicing::Form72;
using invoicing::Form74;

// Puts a stored document with status F in the editor. The helpers reach the windows through their
// real buttons, so what those buttons close or reset on the way has happened too.
class CreditNoteDialogs : public OutputTest {
protected:
    CreditNoteDialogs()
    {
        editor().Text17.setText("F");
        user.click(editor().Command10);   // stored
        // The number is kept because the editor moves on to another document once a credit note is
        // made; the tests compare with it or load the invoice by it.
        invoice = editor().Text8.text();
    }
    Form71& openStepOne()
    {
        user.click(editor().Command15);
        user.click(app.form<Form69>().Command1);
        user.click(app.form<Form70>().Command1);
        return app.form<Form71>();
    }
    Form72& openStepTwo()
    {
        user.click(openStepOne().Command1);
        return app.form<Form72>();
    }
    Form74& openFromStart()
    {
        user.click(editor().Command15);
        user.click(app.form<Form69>().Command1);
        user.click(app.form<Form70>().Command2);
        return app.form<Form74>();
    }
    std::string invoice;
};

TEST_F(CreditNoteDialogs, FromTheInvoiceToItsCreditNoteAndOnToItsPrinting)
{
    Form72& step = openStepTwo();
    EXPECT_FALSE(app.isLoaded<Form69>());
    EXPECT_FALSE(app.isLoaded<Form70>());
    EXPECT_FALSE(app.isLoaded<Form71>());
    EXPECT_FALSE(step.Command2.visible());
    EXPECT_FALSE(step.Label3.visible());

    user.click(step.Command1);
    EXPECT_EQ(editor().Text17.text(), "KO");
    EXPECT_NE(editor().Text8.text(), invoice);
    EXPECT_EQ(editor().d[0].text(), "-10");
    EXPECT_TRUE(step.Command2.visible());
    EXPECT_TRUE(step.Label5.visible());

    // A second press finds the credit note open and makes no second one.
    const std::string credit = editor().Text8.text();
    // The open document now has status KO, which is none of F, P and I, so the press is refused
    // like that of an unprinted order.
    user.click(step.Command1);
    EXPECT_EQ(editor().Text8.text(), credit);
    EXPECT_EQ(app.form<messages::FormMsgF54>().caption(), "Utgångspunkt kan endast tas i en Faktura som är utskriven");
    app.unload<messages::FormMsgF54>();

    user.click(step.Command2);
    EXPECT_FALSE(app.isLoaded<Form72>());
    EXPECT_TRUE(shown<invoicing::Form3d>());
}

TEST_F(CreditNoteDialogs, OnlyAPrintedInvoiceReminderOrCollectionNoticeIsCredited)
{
    // The small f is refused although F is accepted, so the status is compared with regard to
    // case.
    for (const char* status : {"O", "OB", "AO", "FS", "KO", "KF", "f", "P", "I"}) {
        SCOPED_TRACE(status);
        // After a credited round the editor shows the new credit note, so the invoice is loaded
        // again by its number before the next status is set.
        app.dispatch([&] { editor().hentDokument(std::stoi(invoice)); });
        editor().Text17.setText(status);
        Form72& step = openStepTwo();
        user.click(step.Command1);
        const bool credited = std::string(status) == "P" || std::string(status) == "I";
        EXPECT_EQ(editor().Text17.text(), credited ? "KO" : status);
        // With status KO the field reads KO whether the press was accepted or refused; there it is
        // Command2, visible after a credit alone, that tells the two apart.
        EXPECT_EQ(step.Command2.visible(), credited);
        if (!credited) {
            auto& notice = app.form<messages::FormMsgF54>();
            EXPECT_EQ(notice.Label7.caption(), "Utgångspunkt kan endast tas i en Faktura som är utskriven - dvs. en "
                                               "med status F (Faktura),");
            EXPECT_EQ(notice.Label1.caption(), "P (Påminnelse) eller I (Inkassovarsel).");
            notice.unload();
        }
        app.unload<Form72>();
    }
}

TEST_F(CreditNoteDialogs, StepTwoStartsAgainEveryTimeStepOneLeadsThere)
{
    Form72& step = openStepTwo();
    step.showStepsThreeAndFour();
    // The test does not close Form72 first, so the hidden Command2 shows that step one's button
    // resets the window even after its later steps were shown.
    user.click(openStepOne().Command1);
    EXPECT_FALSE(app.form<Form72>().Command2.visible());
}

TEST_F(CreditNoteDialogs, SearchingForTheInvoiceKeepsStepOneOpen)
{
    Form71& step = openStepOne();
    // The search opens beside step one instead of replacing it, in its narrow form without
    // Command4, and step one is still shown after the search's Command3.
    user.click(step.Command2);
    auto& search = app.form<invoicing::Form84>();
    EXPECT_TRUE(search.visible());
    EXPECT_EQ(search.width(), invoicing::Form84::kNarrowWidth);
    EXPECT_FALSE(search.Command4.visible());
    EXPECT_TRUE(step.visible());
    user.click(search.Command3);
    EXPECT_TRUE(shown<Form71>());
}

// The new credit note is filled from the settings: Text7 goes to Text13, and Text21 to Text12. The
// empty caption of f[0] shows that the invoice's lines were left behind.
TEST_F(CreditNoteDialogs, FromStartAPrintedDocumentMakesWayForAnEmptyCreditNote)
{
    settings().Text7.setText("Per Ek");
    settings().Text21.setText("20");
    user.click(openFromStart().Command1);
    invoicing::Form5& e = editor();
    EXPECT_FALSE(app.isLoaded<Form74>());
    EXPECT_EQ(e.Text17.text(), "KO");
    EXPECT_NE(e.Text8.text(), invoice);
    EXPECT_EQ(e.Text13.text(), "Per Ek");
    EXPECT_EQ(e.Text12.text(), "20");
    EXPECT_EQ(e.Text9.text(), "Nej");
    EXPECT_EQ(e.f[0].caption(), "");
}

// A printed document that cannot be written keeps the window and is told
// as every save tells it; no credit note is started.
TEST_F(CreditNoteDialogs, FromStartADocumentThatCannotBeWrittenIsTold)
{
    Form74& w = openFromStart();
    // The text is made too long after Form74 is open, so the save that fails is the one its
    // Command1 makes and not one on the way there.
    app.dispatch([&] { editor().Text2.setText(std::string(31, 'x')); });   // longer than the field
    user.click(w.Command1);
    EXPECT_TRUE(shown<Form74>());
    EXPECT_TRUE(shown<messages::FormMsgF5>());
    EXPECT_EQ(editor().Text8.text(), invoice);
    EXPECT_EQ(editor().Text17.text(), "F");
}

TEST_F(CreditNoteDialogs, FromStartWithoutStandardPaymentDaysTheyAreLeftAlone)
{
    // With "Nei" in Text20 the 20 in Text21 is not carried to Text12, where the test of the
    // printed document above finds it.
    settings().Text20.setText("Nei");
    settings().Text21.setText("20");
    user.click(openFromStart().Command1);
    EXPECT_EQ(editor().Text17.text(), "KO");
    EXPECT_NE(editor().Text12.text(), "20");
}

TEST_F(CreditNoteDialogs, FromStartADocumentNotYetPrintedAsksWhetherToSaveItFirst)
{
    for (const char* status : {"KO", "O"}) {
        SCOPED_TRACE(status);
        editor().Text17.setText(status);
        user.click(openFromStart().Command1);
        EXPECT_FALSE(app.isLoaded<Form74>());
        EXPECT_TRUE(shown<invoicing::Form82>());
        EXPECT_EQ(editor().Text17.text(), status);
        app.unload<invoicing::Form82>();
    }
}

TEST_F(CreditNoteDialogs, EscPressesTheBackButtonOfEveryWindow)
{
    // The window's type is deduced from the argument and then used to ask whether a window of that
    // type is still loaded. The window is activated first, because the key press names no window
    // of its own.
    const auto escapeCloses = [&]<typename Window>(Window& window) {
        user.activate(window);
        user.press(forms::key::Escape);
        return !app.isLoaded<Window>();
    };
    user.click(editor().Command15);
    EXPECT_TRUE(escapeCloses(app.form<Form69>()));
    EXPECT_TRUE(escapeCloses(app.show<Form70>()));
    EXPECT_TRUE(escapeCloses(app.show<Form71>()));
    EXPECT_TRUE(escapeCloses(app.show<Form72>()));
    EXPECT_TRUE(escapeCloses(app.show<Form74>()));
    EXPECT_EQ(editor().Text8.text(), invoice);
}

// The open document has status F, yet the choice opens: the status is checked later, by the print
// buttons of Form73 and Form88b.
TEST_F(CreditNoteDialogs, PrintingAnExistingCreditNoteOpensItsOutputChoice)
{
    user.click(editor().Command15);
    user.click(app.form<Form69>().Command2);
    EXPECT_FALSE(app.isLoaded<Form69>());
    auto& choice = app.form<invoicing::Form3d>();
    EXPECT_TRUE(choice.visible());
    EXPECT_EQ(choice.Text1.text(), "Ditt Företag AB");
}

} // namespace
} // namespace zk::test
