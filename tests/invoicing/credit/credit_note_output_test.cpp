// A credit note out of the editor: the output choice Form3d, the print
// dialog Form73 and the e-mail window Form88b, with their checks, the save
// with the customer, the print as a credit note and the mail after it.
#include "invoicing/output/output_fixture.h"

#include "invoicing/credit/credit_note_dialogs.h"
#include "invoicing/credit/credit_note_mail.h"
#include "invoicing/credit/credit_note_output.h"
#include "invoicing/output/invoice_mail.h"
#include "messages/message_windows.h"
#include "platform/system/shell.h"

namespace zk::test {
namespace {

using invoicing::Form3d;
using invoicing::Form73;
using invoicing::Form88b;

// Starts from an unprinted credit note, status KO, with one line of -2 at 100 and 25 % VAT, which
// makes -200 plus -50, a total of -250. That passes the checks of name, status and total, so a
// test spoils just what it wants refused.
class CreditNoteOutput : public OutputTest {
protected:
    CreditNoteOutput()
    {
        // The empty second row blanks that line, so that nothing but the cable counts in the
        // total.
        fillLines({{"Kabel 5 m", "-2", "100", "", "25"}, {"", "", "", "", ""}});
        editor().Text17.setText("KO");
        editor().regne();
    }
    Form3d& openChoice()
    {
        user.click(editor().Command15);
        user.click(app.form<invoicing::Form69>().Command2);
        return app.form<Form3d>();
    }
    Form73& openPrintDialog()
    {
        user.click(openChoice().Command1);
        return app.form<Form73>();
    }
    Form88b& openMailWindow()
    {
        user.click(openChoice().Command3);
        return app.form<Form88b>();
    }
};

// Of the four settings "Ja", spelt exactly so, leaves the mark empty; "Nei", a blank and a small
// "ja" give "Nei", on both ways out.
TEST_F(CreditNoteOutput, TheChoiceSetsTheGiroMarkFromTheGiroSettingAlone)
{
    const std::pair<const char*, const char*> cases[] = {{"Ja", ""}, {"Nei", "Nei"}, {"", "Nei"}, {"ja", "Nei"}};
    for (bool email : {false, true}) {
        for (const auto& [giro, mark] : cases) {
            SCOPED_TRACE(std::string(giro) + (email ? " Email" : " Vanlig"));
            settings().Text19.setText(giro);
            settings().Text18.setText("1");
            // A value that neither outcome produces, so an empty caption must have been written by
            // the choice and cannot be left from before.
            editor().Label59.setCaption("x");
            user.click(email ? openChoice().Command3 : openChoice().Command1);
            EXPECT_EQ(editor().Label59.caption(), mark);
            EXPECT_FALSE(app.isLoaded<Form3d>());
            EXPECT_TRUE(email ? shown<Form88b>() : shown<Form73>());
            app.unload<Form73>();
            app.unload<Form88b>();
        }
    }
}

TEST_F(CreditNoteOutput, EmailClosesTheOtherMailWindows)
{
    app.show<invoicing::Form88>();
    openMailWindow();
    EXPECT_FALSE(app.isLoaded<invoicing::Form88>());
    EXPECT_TRUE(shown<Form88b>());
}

TEST_F(CreditNoteOutput, SaveAndPrintSavesPrintsAsACreditNoteAndSavesTheNewStatus)
{
    for (const char* status : {"KO", "O", "FS", "KF"}) {
        SCOPED_TRACE(status);
        editor().Text17.setText(status);
        // The sink gathers documents over the rounds, so the count is compared with the one before
        // the click.
        const std::size_t before = sink->documents.size();
        user.click(openPrintDialog().Command2);
        EXPECT_EQ(sink->documents.size(), before + 1);
        EXPECT_NE(sink->documents.back().pages.at(0).findText("KREDITFAKTURA"), nullptr);
        EXPECT_EQ(editor().Text17.text(), "KF");
        // Read back from the store: the status after the print has to be saved as well, not just
        // shown in the editor.
        EXPECT_EQ(stored(number(), "Status"), "KF");
        EXPECT_FALSE(app.isLoaded<Form73>());
    }
    // Four saves of the same customer leave a single entry under the name.
    EXPECT_EQ(customerNumbers("Kund AB"), std::vector<std::string>{editor().Text8.text()});
}

TEST_F(CreditNoteOutput, ACancelledPrintLeavesTheStatusOfTheSavedCreditNote)
{
    editor().Text2.setText("Ny väg 5");
    // Makes the printer choice come back cancelled. The save comes before it, so the new address
    // is stored, but KF is set after a completed print and the status stays KO.
    answerPrinter(1, true);
    user.click(openPrintDialog().Command2);
    EXPECT_TRUE(sink->documents.empty());
    EXPECT_EQ(stored(number(), "Status"), "KO");
    EXPECT_EQ(stored(number(), "Adresse"), "Ny väg 5");
    EXPECT_FALSE(app.isLoaded<Form73>());
}

// The checks of both save-and-print buttons, in the order they are made.
TEST_F(CreditNoteOutput, SaveAndPrintRefusesABlankNameAStatusAndATotalAboveZero)
{
    struct Case {
        const char* why;
        const char* name;
        const char* status;
        const char* quantity;
        const char* price;
        const char* caption;   // "" when nothing is refused
        // Whether the dialog is still loaded after a refusal: a refused status keeps it, a blank
        // name and a total above zero close it. Not looked at when nothing is refused.
        bool windowStays;
    };
    const char* blank = "Namnet på kunden verkar vara blankt";
    const char* onlyCredit = "Endast en Kreditfaktura Order kan skrivas ut som Kreditfaktura";
    // Two rows fail two checks at once and so fix the order: blank name before status, status
    // before total. The small amounts show that the total is not rounded to whole kronor first: 1
    // x 0,32 plus 25 % VAT is 0,40 and is refused, though a total of 0 passes; -1 x 0,40 gives
    // -0,50 and passes.
    const Case cases[] = {
        {"blank name, before the status", "", "F", "-2", "100", blank, false},
        {"a printed invoice", "Kund AB", "F", "-2", "100", onlyCredit, true},
        {"a reminder", "Kund AB", "P", "-2", "100", onlyCredit, true},
        {"credit note in small letters", "Kund AB", "ko", "-2", "100", onlyCredit, true},
        {"a refused status before the total", "Kund AB", "I", "2", "100", onlyCredit, true},
        {"a total above zero", "Kund AB", "KO", "2", "100", "positive", false},
        {"forty öre above zero", "Kund AB", "KO", "1", "0,32", "positive", false},
        {"a total of 0", "Kund AB", "KO", "0", "100", "", false},
        {"fifty öre below zero", "Kund AB", "OB", "-1", "0,40", "", false},
    };
    for (bool email : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(email ? "Form88b: " : "Form73: ") + c.why);
            invoicing::Form5& e = editor();
            e.Text1.setText(c.name);
            e.Text17.setText(c.status);
            fillLines({{"Vara", c.quantity, c.price, "", "25"}});
            e.regne();
            const std::size_t printed = sink->documents.size();
            if (email)
                user.click(openMailWindow().Command1);
            else
                user.click(openPrintDialog().Command2);
            // The caption for a total above zero differs by one letter between the two windows, so
            // the table says "positive" and the text is picked here.
            const std::string refusedCaption = std::string(c.caption) != "positive" ? c.caption
                                               : email ? "Beloppet måsta vara negativt på en Kreditfaktura"
                                                       : "Beloppet måste vara negativt på en Kreditfaktura";
            if (refusedCaption.empty()) {
                EXPECT_EQ(sink->documents.size(), printed + 1);
                EXPECT_EQ(e.Text17.text(), "KF");
            } else {
                EXPECT_EQ(sink->documents.size(), printed);
                EXPECT_EQ(app.form<messages::FormMsgF52>().caption(), refusedCaption);
                EXPECT_EQ(email ? app.isLoaded<Form88b>() : app.isLoaded<Form73>(), c.windowStays);
                app.unload<messages::FormMsgF52>();
            }
            app.unload<Form73>();
            app.unload<Form88b>();
        }
    }
}

TEST_F(CreditNoteOutput, OnlyAPrintedCreditNoteIsPrintedAgainAsACopy)
{
    Form73& dialog = openPrintDialog();
    user.click(dialog.Command1);
    EXPECT_TRUE(dialog.visible());
    auto& notice = app.form<messages::FormMsgF52>();
    EXPECT_EQ(notice.caption(), "Kopia kan endast skrivas ut av en Kreditfaktura");
    EXPECT_EQ(notice.Label7.caption(), "Dvs. status måste vara KF (Kreditfaktura). Om status är KO (Kreditfaktura "
                                       "Order), välj Spara och Skriv Ut.");
    notice.unload();
    app.unload<Form73>();

    editor().Text17.setText("KF");
    editor().Text1.setText("");   // a copy checks neither the name nor the total
    // 2 at 100 plus VAT is 250, a total that the save-and-print button would refuse.
    fillLines({{"Vara", "2", "100", "", "25"}});
    editor().regne();
    user.click(openPrintDialog().Command1);
    ASSERT_EQ(sink->documents.size(), 1u);
    // KF was typed into the editor, so finding it in the store shows that the document was saved
    // on the way to the copy.
    EXPECT_EQ(stored(number(), "Status"), "KF");
    EXPECT_FALSE(app.isLoaded<Form73>());
}

TEST_F(CreditNoteOutput, ByEmailTheCreditNoteIsSavedPrintedToThePdfFileAndMailed)
{
    // The window fills in text and subject itself: the sender's name and company close the text,
    // and the number in Text8 ends the subject. The PDF file is suggested under the same words as
    // the subject.
    Form88b& w = openMailWindow();
    const std::string body = "Hej.\r\n\r\nKreditfaktura är bifogad.\r\n\r\nHa en trevlig dag.\r\n\r\nMed Vänliga "
                             "Hälsningar\r\nAnna Berg\r\nDitt Företag AB";
    EXPECT_EQ(w.Text1.text(), body);
    EXPECT_EQ(w.Text3.text(), "Kreditfaktura " + editor().Text8.text());
    user.click(w.Command1);
    EXPECT_EQ(offered().pdfFile, suggested("Kreditfaktura " + editor().Text8.text()).string());
    ASSERT_EQ(sink->documents.size(), 1u);
    EXPECT_EQ(stored(number(), "Status"), "KF");
    // One link and no more, carrying the customer's address, the subject and the same text the
    // window showed.
    EXPECT_EQ(mailProgram->urls,
              std::vector<std::string>{sys::mailtoLink("kund@example.se", "Kreditfaktura " + editor().Text8.text(),
                                                       body)});
    EXPECT_FALSE(app.isLoaded<Form88b>());
}

TEST_F(CreditNoteOutput, ByEmailACancelledPrintSendsNothingAndShowsTheWindowAgain)
{
    Form88b& w = openMailWindow();
    answerPrinter(1, true);
    user.click(w.Command1);
    EXPECT_TRUE(mailProgram->urls.empty());
    EXPECT_EQ(stored(number(), "Status"), "KO");
    EXPECT_EQ(stored(number(), "Navn"), "Kund AB");   // saved with its customer before the print
    EXPECT_EQ(customerNumbers("Kund AB"), std::vector<std::string>{editor().Text8.text()});
    // Unlike Form73, which is gone after a cancelled print, the mail window comes back and the
    // mailing can be tried again.
    EXPECT_TRUE(shown<Form88b>());
}

TEST_F(CreditNoteOutput, ByEmailACopyOfAPrintedCreditNoteIsMailedAtOnce)
{
    Form88b& w = openMailWindow();
    user.click(w.Command2);
    EXPECT_EQ(app.form<messages::FormMsgF52>().Label7.caption(),
              "Dvs. status måste vare KF (Kreditfaktura). Om status är KO (Kreditfaktura Order), välj Spara och Skriv "
              "Ut Kreditfaktura.");
    app.unload<messages::FormMsgF52>();
    EXPECT_TRUE(mailProgram->urls.empty());

    // The refusal left the window open, so w is still valid for the second press.
    editor().Text17.setText("KF");
    user.click(w.Command2);
    EXPECT_EQ(sink->documents.size(), 1u);
    EXPECT_EQ(editor().Text17.text(), "KF");
    EXPECT_EQ(mailProgram->urls.size(), 1u);
    EXPECT_FALSE(app.isLoaded<Form88b>());
}

} // namespace
} // namespace zk::test
