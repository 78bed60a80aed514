// The document chooser and the cash-on-delivery letter over the editor's
// open document: what each button prints by the company's layout number,
// the status it leaves, the document stored afterwards, and the windows
// they hand over to.
#include "journal_fixture.h"

#include "app/menu_actions.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/journal/cash_on_delivery_letter.h"
#include "invoicing/journal/document_chooser.h"
#include "invoicing/journal/interest_calculation.h"
#include "invoicing/print/layout_choice.h"
#include "platform/system/errors.h"
#include "pricelist/stock_questions.h"

using namespace zk;
using invoicing::Form23;
using invoicing::Form24;

namespace {

// A printer that cannot take any document.
class BrokenSink : public printing::PrintSink {
public:
    // The error is thrown only once a finished document reaches the sink, so a test using it
    // follows a print that started and then failed, not one the user cancelled.
    void deliver(printing::Document) override { throw RuntimeError(err::DeviceIO, "Skrivaren svarar inte."); }
};

// Tests act on document 3 in two steps: openOrder loads it into the editor with a layout number,
// then a chooser button is clicked over it. The outcome is read from the editor, the stored row
// and the collected prints.
class Chooser : public test::JournalTest {
protected:
    // The editor on demonstration document 3, an order; the layout number
    // as given.
    invoicing::Form5& openOrder(const char* layout)
    {
        // The editor has to be up before hentDokument is called on its form. Loading 3 again also
        // makes a loop's next case start from the stored row.
        app.dispatch([&] { app::visFakturor(app); });
        auto& editor = app.form<invoicing::Form5>();
        app.dispatch([&] { editor.hentDokument(3); });
        // The layout goes straight into the settings form's text box, so a case can give any text,
        // an empty one included.
        app.form<settings::Form6>().Text18.setText(layout);
        return editor;
    }
    Form23& chooser() { return app.show<Form23>(); }
};

// Layouts 1 to 3 print through Form5::Fakt, which moves the status on by
// the kind; the document is stored and the chooser closes.
TEST_F(Chooser, EachPrintButtonPrintsItsKindAndStoresTheDocument)
{
    // The button is held as a member pointer because the chooser closes after each print; every
    // case applies it to the chooser shown for that case.
    struct Case {
        forms::CommandButton Form23::*button;
        const char* kind;
        const char* status;
    };
    // For example, Command9 must leave kind "7" in Label30 and move the status from "O" to "AO".
    // The last row expects the "O" it started from, so there the kind and the print count carry
    // the proof.
    const Case cases[] = {
        {&Form23::Command1, "1", "F"},  {&Form23::Command3, "2", "P"},   {&Form23::Command4, "3", "I"},
        {&Form23::Command9, "7", "AO"}, {&Form23::Command6, "8", "FS"},  {&Form23::Command10, "9", "KF"},
        {&Form23::Command7, "10", "O"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The case before stored its own status in document 3, "F" after the first row, so the
        // order is restored in the file before openOrder reads it.
        invoices()->execute("UPDATE fakt SET Status = 'O' WHERE Fakturanr = 3");
        printed->documents.clear();
        auto& editor = openOrder("2");
        editor.Text15.setText("Anna Lind, inköp");
        user.click(chooser().*c.button);
        EXPECT_FALSE(app.isLoaded<Form23>());
        EXPECT_EQ(printed->documents.size(), 1u);
        EXPECT_EQ(editor.Label30.caption(), c.kind);
        EXPECT_EQ(editor.Text17.text(), c.status);
        EXPECT_EQ(stored(3, "Status"), c.status);
        EXPECT_EQ(stored(3, "Kontakt"), "Anna Lind, inköp") << "the document is stored";
        // The number is unchanged, so the document was stored in place and not as a new one.
        EXPECT_EQ(editor.Text8.text(), "3");
        EXPECT_TRUE(dialogs->messages.empty());
    }
}

// A credit note printed through the chooser as an invoice, a reminder or a
// collection notice is printed and stored, and stays a credit note: the
// journal never lists it as an invoice.
TEST_F(Chooser, ACreditNotePrintedAsAnotherKindStaysACreditNote)
{
    for (forms::CommandButton Form23::*button : {&Form23::Command1, &Form23::Command3, &Form23::Command4}) {
        // Written to the file before openOrder, so that the editor loads document 3 as a credit
        // note.
        invoices()->execute("UPDATE fakt SET Status = 'KF' WHERE Fakturanr = 3");
        printed->documents.clear();
        auto& editor = openOrder("2");
        // Without this precondition a document that was never a credit note could confuse the
        // checks after the print.
        ASSERT_EQ(editor.Text17.text(), "KF");
        user.click(chooser().*button);
        // The trace is set after the click because the click is what puts this turn's kind into
        // Label30.
        SCOPED_TRACE(editor.Label30.caption());
        EXPECT_EQ(printed->documents.size(), 1u);
        EXPECT_EQ(editor.Text17.text(), "KF");
        EXPECT_EQ(stored(3, "Status"), "KF");
    }
}

// Layout 4 prints the per-document pages of invoices, reminders and
// collection notices and leaves the status; the other kinds have no page
// there. Any other layout prints nothing. Where nothing prints the user is
// told, and the document is stored all the same, a credit note included
// without its status moving on.
TEST_F(Chooser, WhatTheLayoutNumberPrintsAndWhatIsToldWhenNothingPrints)
{
    // A null message means that the user must be told nothing.
    struct Case {
        const char* layout;
        forms::CommandButton Form23::*button;
        std::size_t documents;
        const char* message;
    };
    const char* const none = invoicing::kNoLayoutMessage;
    const char* const noPage = "Dokumentet skrevs inte ut, eftersom Faktura layout 4 inte skriver ut denna dokumenttyp.";
    // An unknown layout is told as such whatever the button: Command10 gives noPage under layout
    // "4" but none under "0".
    const Case cases[] = {
        {"4", &Form23::Command1, 1, nullptr},   {"4", &Form23::Command3, 1, nullptr},
        {"4", &Form23::Command4, 1, nullptr},   {"4", &Form23::Command9, 0, noPage},
        {"4", &Form23::Command6, 0, noPage},    {"4", &Form23::Command10, 0, noPage},
        {"4", &Form23::Command7, 0, noPage},    {"", &Form23::Command1, 0, none},
        {"0", &Form23::Command10, 0, none},     {"5", &Form23::Command3, 0, none},
    };
    for (const Case& c : cases) {
        // Reading the caption already shows the chooser, before openOrder sets this row's layout.
        // The row therefore passes only if the number is read later than that.
        SCOPED_TRACE(std::string(c.layout) + " " + (chooser().*c.button).caption());
        printed->documents.clear();
        dialogs->messages.clear();
        auto& editor = openOrder(c.layout);
        // The layout is part of the text, so row "5" must replace the "Kontakt 0" stored by the
        // row before it.
        editor.Text15.setText(std::string("Kontakt ") + c.layout);
        user.click(chooser().*c.button);
        EXPECT_FALSE(app.isLoaded<Form23>());
        EXPECT_EQ(printed->documents.size(), c.documents);
        if (c.message) {
            ASSERT_EQ(dialogs->messages.size(), 1u);
            EXPECT_EQ(dialogs->messages[0].prompt, c.message);
        } else {
            EXPECT_TRUE(dialogs->messages.empty());
        }
        // This holds for the rows that print as well, which is why the loop needs no reset of the
        // status between rows.
        EXPECT_EQ(stored(3, "Status"), "O");
        EXPECT_EQ(stored(3, "Kontakt"), std::string("Kontakt ") + c.layout);
    }
}

TEST_F(Chooser, ACancelledPrinterDialogStoresTheDocumentAsItWas)
{
    for (auto button : {&Form23::Command10, &Form23::Command1}) {
        auto& editor = openOrder("1");
        // The last field cancels the dialog. One answer serves one print, so each turn queues its
        // own.
        dialogs->printerAnswers.push_back({"PDF", "", 1, true});
        user.click(chooser().*button);
        EXPECT_FALSE(app.isLoaded<Form23>());
        EXPECT_TRUE(printed->documents.empty());
        EXPECT_EQ(editor.Text17.text(), "O") << "a credit note's status moves on only with a print";
        EXPECT_EQ(stored(3, "Status"), "O");
    }
}

TEST_F(Chooser, AFailedPrintStoresNothingAndKeepsTheChooser)
{
    auto& editor = openOrder("1");
    editor.Text15.setText("Ändrad");
    // The sink is swapped after the editor is open and before the click, so only the print itself
    // can fail.
    printing::resetPrinter(std::make_shared<BrokenSink>());
    user.click(chooser().Command1);
    EXPECT_TRUE(app.isLoaded<Form23>());
    ASSERT_EQ(dialogs->messages.size(), 1u) << "the print dispatcher tells why";
    EXPECT_EQ(editor.Text17.text(), "O");
    // This is the contact from before the edit. Finding "Ändrad" here would mean that the document
    // was stored before the print had succeeded.
    EXPECT_EQ(stored(3, "Kontakt"), "Anna Lind");
}

TEST_F(Chooser, TheGiroBoxesSetUtenGiroWhicheverWayTheyTurn)
{
    auto& editor = openOrder("1");
    // A marker that neither box writes, so any change made while the chooser loads would show.
    editor.Label59.setCaption("x");
    Form23& w = chooser();
    EXPECT_EQ(editor.Label59.caption(), "x") << "loading changes nothing";
    user.click(w.Check5);
    EXPECT_EQ(editor.Label59.caption(), "Nei");
    EXPECT_EQ(app.focused(), &w.Command1);
    // Ticking Check6 unticks Check5, and the caption must end empty: the unticking must not leave
    // "Nei" behind.
    user.click(w.Check6);
    EXPECT_EQ(w.Check5.value(), 0);
    EXPECT_EQ(editor.Label59.caption(), "");
    user.click(w.Check5);
    // The second click leaves Check5 at 0, yet the caption stays "Nei". The caption follows the
    // last box clicked, not whether it is ticked.
    user.click(w.Check5);     // ticked and unticked: still without the giro form
    EXPECT_EQ(w.Check5.value(), 0);
    EXPECT_EQ(editor.Label59.caption(), "Nei");
}

TEST_F(Chooser, KvitteringOrdrebekreftelseAndTheInterestHandOverAndClose)
{
    openOrder("1");
    user.click(chooser().Command5);
    EXPECT_FALSE(app.isLoaded<Form23>());
    EXPECT_TRUE(app.form<pricelist::Form27>().visible());
    app.dispatch([&] { app.unload<pricelist::Form27>(); });

    user.click(chooser().Command8);
    EXPECT_FALSE(app.isLoaded<Form23>());
    EXPECT_TRUE(app.form<pricelist::Form43>().visible());
    app.dispatch([&] { app.unload<pricelist::Form43>(); });

    // The interest calculation is reached by calling the method directly; it must close the
    // chooser just as the two buttons do.
    app.dispatch([&] { chooser().visRenteberegning(); });
    EXPECT_FALSE(app.isLoaded<Form23>());
    EXPECT_TRUE(app.form<invoicing::Form52>().visible());
    EXPECT_TRUE(printed->documents.empty());
}

TEST_F(Chooser, WithoutTheEditorAPrintButtonOnlyCloses)
{
    // No editor is open here, so there is no document to print, and the button must not load an
    // editor to get one.
    user.click(chooser().Command1);
    EXPECT_FALSE(app.isLoaded<Form23>());
    EXPECT_FALSE(app.isLoaded<invoicing::Form5>());
    user.click(chooser().Command2);
    EXPECT_FALSE(app.isLoaded<Form23>());
}

// ------------------------------------------------------------- Form24

class CashOnDelivery : public Chooser {
protected:
    Form24& letter() { return app.show<Form24>(); }
};

TEST_F(CashOnDelivery, OppkravPrintsOneLetterPerCopyAndLeavesTheDocument)
{
    auto& editor = openOrder("1");
    Form24& w = letter();
    EXPECT_EQ(app.focused(), &w.Text1);
    user.type(w.Text1, "Ordre 4711");
    // The third field is the number of copies: 3 gives three separate documents, each checked
    // below for the reference and the invoice number.
    dialogs->printerAnswers.push_back({"PDF", "", 3, false});
    user.click(w.Command4);
    EXPECT_TRUE(app.isLoaded<Form24>());
    ASSERT_EQ(printed->documents.size(), 3u);
    for (const printing::Document& d : printed->documents) {
        // findText gives a null pointer when the text is not on the page, and at(0) throws if a
        // document has no page.
        EXPECT_NE(d.pages.at(0).findText("Ordre 4711"), nullptr);
        EXPECT_NE(d.pages.at(0).findText("Faktura nr.: 3"), nullptr);
    }
    EXPECT_EQ(editor.Text17.text(), "O");

    printed->documents.clear();
    w.Text1.setText("");
    // No answer is queued for this print, and a single letter comes out: the three copies applied
    // to the earlier print only.
    user.click(w.Command4);
    EXPECT_EQ(printed->documents.size(), 1u) << "an empty reference prints all the same";

    printed->documents.clear();
    dialogs->printerAnswers.push_back({"PDF", "", 1, true});
    user.click(w.Command4);
    EXPECT_TRUE(printed->documents.empty());
    // Unlike the chooser, the letter window stays open after a print and after a cancelled one.
    EXPECT_TRUE(app.isLoaded<Form24>());
    EXPECT_EQ(stored(3, "Status"), "O");
}

TEST_F(CashOnDelivery, FakturaHandsOverToTheStockQuestionAndTilbakeCloses)
{
    openOrder("1");
    user.type(letter().Text1, "Ref");
    user.click(letter().Command5);
    EXPECT_FALSE(app.isLoaded<Form24>());
    EXPECT_TRUE(app.form<pricelist::Form26>().visible());
    EXPECT_TRUE(printed->documents.empty());

    app.dispatch([&] { app.unload<pricelist::Form26>(); });
    // Command5 closed the letter, so this call opens it anew before Command2 is tried.
    user.click(letter().Command2);
    EXPECT_FALSE(app.isLoaded<Form24>());
}

} // namespace
