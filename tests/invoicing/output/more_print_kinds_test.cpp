// "Skriv Ut - Mer" and the order confirmation on paper and by e-mail: work
// orders, delivery notes and order confirmations print from the document as
// it stands and move an order's status on in the editor only.
#include "output_fixture.h"

#include "invoicing/output/invoice_mail.h"
#include "invoicing/output/more_print_kinds.h"
#include "invoicing/output/order_confirmation.h"
#include "messages/message_windows.h"
#include "platform/system/shell.h"
#include "pricelist/stock_questions.h"

namespace zk::test {
namespace {

using invoicing::Form3a;
using invoicing::Form43a;
using invoicing::Form81;
using invoicing::Form88a;

// Form81 is opened from the editor and the order confirmation's Form3a from Form81, so
// openOrderConfirmation builds on openMore and the tests enter where a user would.
class MorePrintKinds : public OutputTest {
protected:
    Form81& openMore()
    {
        user.click(editor().Command2);
        return app.form<Form81>();
    }
    // "Skriv Ut - Mer" and "Orderbekräftelse".
    Form3a& openOrderConfirmation()
    {
        user.click(openMore().Command9);
        return app.form<Form3a>();
    }
};

TEST_F(MorePrintKinds, WorkOrdersAndDeliveryNotesMoveAnOrderOnInTheEditorOnly)
{
    struct Case {
        const char* before;
        bool workOrder;
        const char* after;
    };
    // A work order takes "O" and "PS" to "AO", and a delivery note takes "AO" to "FS". Invoice,
    // reminder, credit note, empty and small-letter statuses stay as they are.
    const Case cases[] = {
        {"O", true, "AO"},  {"AO", false, "FS"}, {"PS", true, "AO"}, {"F", true, "F"},
        {"P", false, "P"},  {"KO", true, "KO"},  {"KF", false, "KF"}, {"", true, ""},
        {"o", false, "o"},
    };
    // No case may save, so one reading before the loop holds for all of them.
    const std::string storedStatus = stored(number(), "Status");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + (c.workOrder ? " as a work order" : " as a delivery note"));
        editor().Text17.setText(c.before);
        // The sink keeps the documents of earlier cases, so each round counts from where it
        // starts.
        const std::size_t printedBefore = sink->documents.size();
        Form81& more = openMore();
        user.click(c.workOrder ? more.Command10 : more.Command8);
        EXPECT_EQ(sink->documents.size(), printedBefore + 1);
        EXPECT_EQ(editor().Text17.text(), c.after);
        EXPECT_EQ(stored(number(), "Status"), storedStatus);
        EXPECT_FALSE(app.isLoaded<Form81>());
    }
    const printing::Page& page = sink->documents.back().pages.at(0);
    EXPECT_NE(page.findText("FÖLJESEDEL"), nullptr);
}

TEST_F(MorePrintKinds, ACancelledWorkOrderKeepsTheStatusAndClosesTheWindow)
{
    // The status moves on only after a finished print: cancelled, the order stays "O", though
    // Form81 closes as it does after printing.
    answerPrinter(1, true);
    user.click(openMore().Command10);
    EXPECT_TRUE(sink->documents.empty());
    EXPECT_EQ(editor().Text17.text(), "O");
    EXPECT_FALSE(app.isLoaded<Form81>());
}

TEST_F(MorePrintKinds, RemindersAndCollectionNoticesOpenOnlyFromTheirStatuses)
{
    struct Case {
        const char* status;
        bool reminder;
        bool accepted;
    };
    // A reminder is accepted from "F" and "P", a collection notice from "F", "P" and "I". So "I"
    // is accepted by one button and refused by the other, and "f" is not taken for "F".
    const Case cases[] = {
        {"F", true, true},   {"P", true, true},    {"I", true, false},  {"O", true, false},
        {"KF", true, false}, {"f", true, false},   {"F", false, true},  {"P", false, true},
        {"I", false, true},  {"OB", false, false}, {"KO", false, false}, {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + (c.reminder ? " Påminnelse" : " Inkassovarsel"));
        editor().Text17.setText(c.status);
        Form81& more = openMore();
        user.click(c.reminder ? more.Command2 : more.Command1);
        EXPECT_EQ(app.isLoaded<Form81>(), !c.accepted);
        if (!c.accepted) {
            // Each button has a notice window of its own. A refusal also leaves Form81 open, where
            // an accepted click closes it.
            forms::Form* notice = app.findLoaded(c.reminder ? "FormMsgF55" : "FormMsgF52");
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->caption(), c.reminder ? "Påminnelse kan endast skrivas ut av en Faktura eller Påminnelse"
                                                    : "Inkassovarsel kan endast skrivas ut av en Faktura eller "
                                                      "Påminnelse");
            notice->unload();
        }
        app.unload<Form81>();
    }
    EXPECT_EQ(dialogs->printerDialogs, 0);
}

TEST_F(MorePrintKinds, TheWindowOpensOnPaminnelseWithTheGiroMarkOfTheSettings)
{
    settings().Text19.setText("Ja");
    Form81& more = openMore();
    // Focus changes are queued, so they have to be run before the focused control can be read.
    app.runPendingFocusEvents();
    EXPECT_EQ(app.focused(), &more.Command2);
    EXPECT_EQ(editor().Label59.caption(), "");
    // Label59 is set as Form81 opens, so the window has to be closed before the changed setting
    // can take effect. The exact "Ja" clears the mark; "ja" gives "Nei".
    app.unload<Form81>();
    settings().Text19.setText("ja");
    openMore();
    EXPECT_EQ(editor().Label59.caption(), "Nei");
}

TEST_F(MorePrintKinds, AnOrderConfirmationOnPaperAsksAboutTheStockAndSavesNothing)
{
    setProduct("Konsulttimmar", "20");
    Form3a& choice = openOrderConfirmation();
    EXPECT_FALSE(app.isLoaded<Form81>());
    EXPECT_EQ(choice.Text1.text(), "Ditt Företag AB");
    // Put there so that the empty text below can only come from the choice of paper.
    editor().Label59.setCaption("Nei");
    user.click(choice.Command1);
    EXPECT_EQ(editor().Label59.caption(), "");
    EXPECT_FALSE(app.isLoaded<Form3a>());
    user.click(app.form<pricelist::Form43>().Command1);   // "Ja"
    ASSERT_EQ(sink->documents.size(), 1u);
    EXPECT_NE(sink->documents[0].pages.at(0).findText("ORDERBEKRÄFTELSE"), nullptr);
    EXPECT_EQ(editor().Text17.text(), "OB");
    EXPECT_NE(stored(number(), "Status"), "OB");
    // 20 less the 10 on the order line.
    EXPECT_EQ(stock("Konsulttimmar"), "10");
}

TEST_F(MorePrintKinds, AnOrderConfirmationByEmailMailsBeforeTheStockIsReduced)
{
    // The mail program sees the stock as it was before the reduction.
    struct WatchingShell : sys::RecordingShell {
        std::function<std::string()> watch;
        std::string seen;
        // Reads the stock at the moment the mail is handed over, before the call is recorded.
        bool openUrl(const std::string& url) override
        {
            seen = watch();
            return RecordingShell::openUrl(url);
        }
    };
    auto watching = std::make_shared<WatchingShell>();
    watching->watch = [this] { return stock("Konsulttimmar"); };
    // Takes the place of the fixture's mailProgram, so what is opened lands in watching->urls; the
    // fixture's destructor removes it again.
    sys::setShell(watching);
    setProduct("Konsulttimmar", "20");
    app.show<invoicing::Form88>();

    Form3a& choice = openOrderConfirmation();
    user.click(choice.Command3);
    EXPECT_FALSE(app.isLoaded<invoicing::Form88>());
    // Paper clears this mark, while e-mail sets it to "Nei".
    EXPECT_EQ(editor().Label59.caption(), "Nei");
    Form88a& w = app.form<Form88a>();
    ASSERT_TRUE(w.visible());
    EXPECT_EQ(w.Text3.text(), "Order " + editor().Text8.text());
    EXPECT_TRUE(w.Text1.text().starts_with("Hej.\r\nTack för din order.\r\n\r\nOrderbekräftelsen är bifogad."));

    // This button sends nothing yet; it opens the stock question Form43a. The answer there prints
    // the PDF, hands over the mail and then reduces the stock, which is 20 during the mail and 10
    // after it.
    user.click(w.Command1);
    ASSERT_TRUE(app.isLoaded<Form43a>());
    user.click(app.form<Form43a>().Command1);
    EXPECT_EQ(offered().pdfFile, suggested("Orderbekräftelse " + editor().Text8.text()).string());
    ASSERT_EQ(watching->urls.size(), 1u);
    EXPECT_EQ(watching->seen, "20");
    EXPECT_EQ(stock("Konsulttimmar"), "10");
    EXPECT_EQ(editor().Text17.text(), "OB");
    EXPECT_FALSE(app.isLoaded<Form88a>());
    EXPECT_FALSE(app.isLoaded<Form43a>());
}

TEST_F(MorePrintKinds, AnOrderConfirmationWhosePrintIsCancelledIsNeitherMailedNorTakenFromStock)
{
    setProduct("Konsulttimmar", "20");
    user.click(openOrderConfirmation().Command3);
    user.click(app.form<Form88a>().Command1);
    // Scripted before the last click, which starts the print. The mail and the stock reduction
    // both depend on a finished print, so cancelling stops both, and the mail window stays open
    // for another try.
    answerPrinter(1, true);
    user.click(app.form<Form43a>().Command1);
    EXPECT_TRUE(mailProgram->urls.empty());
    EXPECT_EQ(stock("Konsulttimmar"), "20");
    EXPECT_EQ(editor().Text17.text(), "O");
    EXPECT_TRUE(shown<Form88a>());
}

} // namespace
} // namespace zk::test
