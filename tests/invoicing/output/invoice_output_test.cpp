// An invoice on paper: the output choice Form3 with its layout preset, the
// print dialog Form80 with its checks, the save with the customer, the
// stock question that prints, and copies of printed documents.
#include "output_fixture.h"

#include "invoicing/credit/credit_note_mail.h"
#include "invoicing/output/invoice_mail.h"
#include "invoicing/output/invoice_output.h"
#include "messages/message_windows.h"
#include "pricelist/stock_questions.h"

namespace zk::test {
namespace {

using invoicing::Form3;
using invoicing::Form80;
using invoicing::Form88;

// GoogleTest builds a new fixture for each test, so settings and editor fields changed in one test
// do not reach the next. Cases looped inside one test do share them, and have to set or unload
// what they depend on.
class InvoiceOutput : public OutputTest {
protected:
    // "Skriv Ut - Faktura" and "Vanlig".
    Form80& openPrintDialog()
    {
        user.click(editor().Command7);
        user.click(app.form<Form3>().Command1);
        return app.form<Form80>();
    }
};

// Each case runs through both windows, Form88 for e-mail and Form80 for paper, since both have to
// preset the layout alike. The preset also writes the settings back in a normal form: "3" with
// "Ja" selects Bankgiro and leaves "2" in Text18.
TEST_F(InvoiceOutput, TheChoiceSelectsTheLayoutTheSettingsHoldAndWritesItAgain)
{
    struct Case {
        const char* skriver;
        const char* giro;
        const char* selected;
        const char* skriverAfter;
        const char* utenGiroAfter;   // "x": as it was
    };
    // Case matters in the giro setting: "2" with "ja" gives Plusgiro and "Nei" in Label59, where
    // "Ja" leads to Bankgiro. An empty skriver with "Ja" ends as "2". "1" selects Standard and
    // leaves Label59 alone.
    const Case cases[] = {
        {"1", "Nei", "Standard", "1", "x"},
        {"2", "Nei", "Plusgiro", "2", "Nei"},
        {"3", "Ja", "Bankgiro", "2", ""},
        {"", "Ja", "Bankgiro", "2", ""},
        {"2", "ja", "Plusgiro", "2", "Nei"},
    };
    for (bool email : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(email ? "Email, " : "Vanlig, ") + "skriver '" + c.skriver + "' giro '" + c.giro +
                         "'");
            settings().Text18.setText(c.skriver);
            settings().Text19.setText(c.giro);
            // A marker that no layout writes, so "x" afterwards proves that Label59 was left
            // untouched.
            editor().Label59.setCaption("x");
            user.click(editor().Command7);
            user.click(email ? app.form<Form3>().Command3 : app.form<Form3>().Command1);
            EXPECT_FALSE(app.isLoaded<Form3>());
            forms::OptionButton* options[3];
            std::string company;
            if (email) {
                auto& w = app.form<Form88>();
                options[0] = &w.Option7, options[1] = &w.Option6, options[2] = &w.Option5;
                company = w.Text5.text();
                EXPECT_TRUE(w.visible());
            } else {
                auto& w = app.form<Form80>();
                options[0] = &w.Option7, options[1] = &w.Option6, options[2] = &w.Option5;
                company = w.Text1.text();
                EXPECT_TRUE(w.visible());
            }
            std::string selected;
            // Joins the captions of the options that are set. None gives "" and two would give a
            // run-together text, so the comparison also proves that exactly one is selected.
            for (forms::OptionButton* o : options)
                if (o->value())
                    selected += o->caption();
            EXPECT_EQ(selected, c.selected);
            EXPECT_EQ(settings().Text18.text(), c.skriverAfter);
            EXPECT_EQ(editor().Label59.caption(), c.utenGiroAfter);
            EXPECT_EQ(company, "Ditt Företag AB");
            app.unload<Form80>();
            app.unload<Form88>();
        }
    }
}

TEST_F(InvoiceOutput, EmailClosesTheOtherMailWindowsWhichKeepTheirTexts)
{
    app.show<invoicing::Form88b>();
    // The added text tells the user's wording from the preset one, so finding it in body5 proves
    // that closing the window stored it.
    user.type(app.form<invoicing::Form88b>().Text1, " Mvh");
    user.click(editor().Command7);
    user.click(app.form<Form3>().Command3);
    EXPECT_FALSE(app.isLoaded<invoicing::Form88b>());
    EXPECT_TRUE(shown<Form88>());
    EXPECT_EQ(storedMail("sjekk5"), "1");
    EXPECT_NE(storedMail("body5").find("Mvh"), std::string::npos);
}

TEST_F(InvoiceOutput, SaveAndPrintSavesWithTheCustomerAndTheStockQuestionPrints)
{
    setProduct("Kabel 5 m", "10");
    Form80& dialog = openPrintDialog();
    user.click(dialog.Command2);
    EXPECT_FALSE(app.isLoaded<Form80>());
    ASSERT_TRUE(shown<pricelist::Form12>());
    // At this point the save is done but nothing is printed: the document is stored as an order
    // "O" with its customer, and the printing waits for the answer in Form12.
    EXPECT_TRUE(sink->documents.empty());
    EXPECT_EQ(stored(number(), "Navn"), "Kund AB");
    EXPECT_EQ(stored(number(), "Status"), "O");
    EXPECT_EQ(customerNumbers("Kund AB"), std::vector<std::string>{editor().Text8.text()});

    // The answer has to be in place before the click, which runs the print to its end. Two copies
    // arrive as two documents.
    answerPrinter(2);
    user.click(app.form<pricelist::Form12>().Command1);   // "Ja"
    EXPECT_EQ(sink->documents.size(), 2u);
    EXPECT_EQ(stored(number(), "Status"), "F");
    EXPECT_EQ(stored(number(), "Betalt"), "Nej");
    EXPECT_EQ(stock("Kabel 5 m"), "8");   // 10 less 2,5, whole
}

TEST_F(InvoiceOutput, TheCashChoicePrintsACashInvoice)
{
    Form80& dialog = openPrintDialog();
    // The cash choice is made in Form80 but takes effect after Form12 is answered, so it has to
    // outlast the dialog. It shows as Betalt "Ja", where a plain invoice stores "Nej".
    user.click(dialog.Option1);
    user.click(dialog.Command2);
    answerPrinter(1);
    user.click(app.form<pricelist::Form12>().Command2);
    EXPECT_EQ(editor().Text17.text(), "F");
    EXPECT_EQ(stored(number(), "Betalt"), "Ja");
}

// The refusals of "Spara och Skriv Ut", in the order they are tested.
TEST_F(InvoiceOutput, SaveAndPrintRefusesABlankNameAStatusAndANegativeTotal)
{
    struct Case {
        const char* why;
        const char* name;
        const char* status;
        const char* quantity;   // the one line
        const char* price;
        const char* notice;     // the notice window; "" when nothing is refused
        const char* caption;
        // Whether Form80 is still loaded after the click: a refused status leaves it open, while a
        // blank name, a negative total and an accepted print close it.
        bool dialogStays;
    };
    const char* blank = "Namnet på kunden verkar vara blankt";
    const char* onlyInvoices = "Endast Faktura eller Order kan skrivas ut som Faktura";
    const char* positive = "Beloppet måste vara positivt på en Faktura";
    // The first case has a refusable status as well, so FormMsgF52 proves that the name is tested
    // first. In the sixth, -1 times 0,40 with 25 % added is -0,50, which still counts as negative,
    // while 0 passes. The status is compared as written: "o" is refused where "O" goes on to the
    // total.
    const Case cases[] = {
        {"blank name, before the status", "", "P", "1", "100", "FormMsgF52", blank, false},
        {"a reminder", "Kund AB", "P", "1", "100", "FormMsgF54", onlyInvoices, true},
        {"an empty status", "Kund AB", "", "1", "100", "FormMsgF54", onlyInvoices, true},
        {"status in small letters", "Kund AB", "o", "1", "100", "FormMsgF54", onlyInvoices, true},
        {"a negative total", "Kund AB", "O", "-1", "100", "FormMsgF54", positive, false},
        {"fifty öre below zero", "Kund AB", "O", "-1", "0,40", "FormMsgF54", positive, false},
        {"a total of 0", "Kund AB", "PS", "0", "100", "", "", false},
        {"an unprinted credit note", "Kund AB", "KO", "1", "100", "", "", false},
    };
    // Read before the loop as the value a refusal must leave in place. The two accepted cases save
    // a name themselves, so they have to stand after the refusals.
    const std::string storedName = stored(number(), "Navn");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        invoicing::Form5& e = editor();
        e.Text1.setText(c.name);
        e.Text17.setText(c.status);
        fillLines({{"Arbete", c.quantity, c.price, "", "25"}, {"", "", "", "", ""}});
        // Works the total out from the new lines before the print button tests its sign.
        e.regne();
        Form80& dialog = openPrintDialog();
        user.click(dialog.Command2);
        EXPECT_EQ(app.isLoaded<Form80>(), c.dialogStays);
        if (*c.notice) {
            forms::Form* notice = app.findLoaded(c.notice);
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->caption(), c.caption);
            EXPECT_FALSE(app.isLoaded<pricelist::Form12>());
            EXPECT_EQ(stored(number(), "Navn"), storedName);
            // Closed so that the next case cannot find this notice and take it for its own.
            notice->unload();
        } else {
            EXPECT_TRUE(shown<pricelist::Form12>());
            EXPECT_EQ(stored(number(), "Navn"), "Kund AB");
            app.unload<pricelist::Form12>();
        }
        app.unload<Form80>();
    }
}

TEST_F(InvoiceOutput, TheRefusalsSayWhy)
{
    editor().Text1.setText("");
    user.click(openPrintDialog().Command2);
    auto& blank = app.form<messages::FormMsgF52>();
    EXPECT_EQ(blank.Label7.caption(),
              "Namnet på kunden kan inte vara blankt. Vänligen korrigera detta innan du skriver ut.");
    EXPECT_EQ(blank.width(), 7500);
    EXPECT_EQ(blank.Command2.left(), 3000);
    blank.unload();

    editor().Text1.setText("Kund AB");
    // Minus ten of the first line outweighs the second line, so the total falls below zero once
    // regne has run.
    editor().d[0].setText("-10");
    editor().regne();
    user.click(openPrintDialog().Command2);
    auto& negative = app.form<messages::FormMsgF54>();
    EXPECT_EQ(negative.Label7.caption(), "Totalsumman måste vara positiv på en Faktura. Vänligen korrigera detta "
                                         "genom att sätta antal i plus.");
    EXPECT_EQ(negative.Label1.caption(), "Om du vill skriva ut med negativ totalsumma, välj Kreditfaktura.");
}

TEST_F(InvoiceOutput, ACopyOfAReminderPrintsAsAnInvoiceCopyAndKeepsTheStatus)
{
    editor().Text17.setText("P");
    answerPrinter(2);
    user.click(openPrintDialog().Command1);
    ASSERT_EQ(sink->documents.size(), 2u);
    EXPECT_EQ(editor().Text17.text(), "P");
    // Label63 holds the copy mark, which has to be empty again once the copy is printed.
    EXPECT_EQ(editor().Label63.caption(), "");
    EXPECT_EQ(stored(number(), "Status"), "P");
    EXPECT_FALSE(app.isLoaded<Form80>());
    EXPECT_TRUE(customerNumbers("Kund AB").empty());   // a copy registers no customer
}

TEST_F(InvoiceOutput, ACopyAsCashInvoiceMarksThePaidInvoice)
{
    // With a status other than "F", "P" or "I" the copy would be refused. A copy saves the
    // document too, and the cash choice makes that stored record a paid one.
    editor().Text17.setText("F");
    Form80& dialog = openPrintDialog();
    user.click(dialog.Option1);
    user.click(dialog.Command1);
    EXPECT_EQ(stored(number(), "Status"), "F");
    EXPECT_EQ(stored(number(), "Betalt"), "Ja");
}

TEST_F(InvoiceOutput, ACopyOfAnOrderIsRefusedAndNothingIsSaved)
{
    // An unsaved change in the editor: if the refused copy had saved, the new address would be in
    // the stored record.
    editor().Text2.setText("Ändrad väg 1");
    Form80& dialog = openPrintDialog();
    user.click(dialog.Command1);
    EXPECT_TRUE(dialog.visible());
    auto& notice = app.form<messages::FormMsgF52>();
    EXPECT_EQ(notice.caption(), "Fakturakopia kan endast skrivas ut av en Faktura, Påminnelse eller Inkassovarsel.");
    EXPECT_EQ(notice.Label7.caption(), "Dvs. status måste vara F (Faktura), P (Påminnelse) eller I (Inkassovarsel). "
                                       "Om status är O (Order), välj Spara och Skriv Ut.");
    EXPECT_NE(stored(number(), "Adresse"), "Ändrad väg 1");
    EXPECT_EQ(dialogs->printerDialogs, 0);
}

TEST_F(InvoiceOutput, ACancelledCopyPrintsNothingLeavesTheStatusAndClearsTheCopyMark)
{
    editor().Text17.setText("I");
    // The second argument cancels the printer dialog. The copy stops there, yet Form80 closes as
    // it does after a finished print.
    answerPrinter(1, true);
    user.click(openPrintDialog().Command1);
    EXPECT_TRUE(sink->documents.empty());
    EXPECT_EQ(editor().Text17.text(), "I");
    EXPECT_EQ(editor().Label63.caption(), "");
    EXPECT_EQ(stored(number(), "Status"), "I");   // saved before the print
    EXPECT_FALSE(app.isLoaded<Form80>());
}

TEST_F(InvoiceOutput, AFailedSaveRepairsTheLinesClosesTheDialogAndSaysSo)
{
    // An emptied third line gets "0" from NollAut during the save. When the over-long name makes
    // the save fail, that "0" has to go again, or the user would see a quantity never typed.
    editor().g[2].setText("");
    editor().d[2].setText("");
    editor().Text1.setText(std::string(60, 'K'));   // longer than the name field
    user.click(openPrintDialog().Command2);
    EXPECT_FALSE(app.isLoaded<Form80>());
    EXPECT_TRUE(shown("FormMsgF5"));
    EXPECT_FALSE(app.isLoaded<pricelist::Form12>());
    EXPECT_EQ(editor().d[2].text(), "");   // NollAut's "0" taken back
    EXPECT_EQ(editor().a[2].text(), "");
}

TEST_F(InvoiceOutput, TheLayoutOptionsWriteTheSettingsAtOnceAndExplainThemselves)
{
    Form80& dialog = openPrintDialog();
    // "2" with "Nei" is the pair that preselects Plusgiro when the dialog opens. The option writes
    // it on its own; neither the save nor the copy button is clicked.
    user.click(dialog.Option5);
    user.click(dialog.Command3);
    EXPECT_EQ(settings().Text18.text(), "2");
    EXPECT_EQ(settings().Text19.text(), "Nei");
    EXPECT_EQ(editor().Label59.caption(), "Nei");

    // Text34 turns the explanations on, and of these values just the exact "Ja" does so; "ja" and
    // an empty text leave them hidden.
    for (const char* res1 : {"Ja", "ja", ""}) {
        SCOPED_TRACE(res1);
        settings().Text34.setText(res1);
        Form80& again = openPrintDialog();
        user.mouseMove(again.Option6);
        EXPECT_EQ(again.Text20.visible(), std::string(res1) == "Ja");
        if (again.Text20.visible()) {
            EXPECT_EQ(again.Text20.top(), 2500);
            EXPECT_EQ(again.Text20.left(), 1000);
            EXPECT_TRUE(again.Text20.text().starts_with("Välj om du vill använda Standard, Bankgiro"));
            // Moving on to the dialog itself takes the explanation away again.
            user.mouseMove(again);
            EXPECT_FALSE(again.Text20.visible());
        }
        app.unload<Form80>();
    }
}

} // namespace
} // namespace zk::test
