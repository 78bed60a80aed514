// An invoice by e-mail: the stored text of the e-mail window Form88, the
// PDF print and the mail handed to the mail program after it, the e-mail
// stock question Form12a, and copies mailed at once.
#include "output_fixture.h"

#include "invoicing/output/document_mail.h"
#include "invoicing/output/invoice_mail.h"
#include "invoicing/output/invoice_output.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "platform/system/shell.h"
#include "platform/system/text.h"
#include "pricelist/stock_receipt.h"
#include "support/small_disk.h"

namespace zk::test {
namespace {

using invoicing::Form12a;
using invoicing::Form88;

// The text expected when the user has written nothing of their own. The last two lines come from
// the settings: the reference in Text7 and the company name in Text14. Tests that change either
// one change this text too.
const std::string kStandardText = "Hej.\r\nDet är trevligt att ha er som kund.\r\n\r\nFakturan är bifogad.\r\n\r\nHa "
                                  "en trevlig dag.\r\n\r\nMed Vänliga Hälsningar\r\nAnna Berg\r\nDitt Företag AB";

class InvoiceMail : public OutputTest {
protected:
    // "Skriv Ut - Faktura" and "Email".
    Form88& openMailWindow()
    {
        // The way to the mail window goes through the print window, so both clicks are needed, and
        // the invoice in the editor is the one that is mailed.
        user.click(editor().Command7);
        user.click(app.form<invoicing::Form3>().Command3);
        return app.form<Form88>();
    }
    // The link expected for the fixture's customer, built by the same function for subject and
    // body, so the tests compare whole links without spelling out the encoding.
    std::string link(const std::string& subject, const std::string& body)
    {
        return sys::mailtoLink("kund@example.se", subject, body);
    }
};

TEST_F(InvoiceMail, EveryActivationFillsTheMailFromTheInvoiceAndTheStandardText)
{
    Form88& w = openMailWindow();
    EXPECT_EQ(w.Text3.text(), "Faktura " + editor().Text8.text());
    EXPECT_EQ(w.Text2.text(), "kund@example.se");
    EXPECT_EQ(w.Text1.text(), kStandardText);
    // Text4 tells whose text is in Text1: "0" is the standard text, "1" the user's own. It is
    // stored in the column sjekk when the window closes.
    EXPECT_EQ(w.Text4.text(), "0");

    // Typed address and subject last until the window is active again; the
    // standard text follows the company's reference.
    user.type(w.Text2, "annan@example.se");
    // The new reference shows in the text only after the window has been left and activated again,
    // which is also when the typed address is overwritten.
    settings().Text7.setText("Per Ek");
    user.click(editor().Command1);   // another window active, then back
    user.activate(w);
    EXPECT_EQ(w.Text2.text(), "kund@example.se");
    // The line breaks on both sides make sure the name stands on a line of its own, in place of
    // the old one.
    EXPECT_NE(w.Text1.text().find("\r\nPer Ek\r\n"), std::string::npos);
}

// Each way of changing the text must set the flag, not only the keyboard. Once it is set, the text
// is stored as it is and comes back unchanged, even when a setting that the standard text is built
// from has changed.
TEST_F(InvoiceMail, AnyChangeByTheUserKeepsTheTextAsTheUsersOwn)
{
    struct Case {
        const char* why;
        std::function<void(Form88&)> change;
    };
    const Case cases[] = {
        {"typing", [&](Form88& w) { user.type(w.Text1, "X"); }},
        {"pasting with the mouse", [&](Form88& w) { user.paste(w.Text1, "Inklistrat. "); }},
        {"the Delete key", [&](Form88& w) {
             user.focus(w.Text1);
             // Takes out the first four characters, "Hej.".
             user.select(w.Text1, 0, 4);
             user.press(forms::key::Delete);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case must start from the standard text. Without this the user's text and the flag
        // "1" stored by the case before would come back.
        data::openWindowsPath("C:\\Tavrino\\mailut.mdb")->execute("UPDATE mail SET body = '', sjekk = '0'");
        Form88& w = openMailWindow();
        c.change(w);
        const std::string mine = w.Text1.text();
        EXPECT_NE(mine, kStandardText);
        EXPECT_EQ(w.Text4.text(), "1");
        user.click(w.Command3);   // closing stores it
        EXPECT_EQ(storedMail("body"), mine);
        EXPECT_EQ(storedMail("sjekk"), "1");
        // A new company name would change the standard text, so getting the same text back shows
        // that it was not built again.
        settings().Text14.setText("Nytt Namn AB");
        EXPECT_EQ(openMailWindow().Text1.text(), mine);   // never replaced again
        app.unload<Form88>();
        // Puts the name back so that the next case starts with the usual settings.
        settings().Text14.setText("Ditt Företag AB");
    }
}

// Tests both sides of the limit: 1500 characters pass without a word, 1501 are reported. Too long
// a text is never cut; the user gets it back with the excess marked.
TEST_F(InvoiceMail, ATextOverItsLimitIsReportedAndKept)
{
    for (int length : {1500, 1501}) {
        SCOPED_TRACE(length);
        Form88& w = openMailWindow();
        user.focus(w.Text1);
        // Selects everything so that the paste replaces the text, which makes the length exactly
        // 1500 whatever the window held.
        user.select(w.Text1, 0, text::length(w.Text1.text()));
        user.paste(w.Text1, std::string(1500, 'a'));
        if (length > 1500) {
            // A paste over the limit is refused with the notice; typed
            // characters go in, and leaving reports them.
            user.paste(w.Text1, "a");
            EXPECT_TRUE(shown<messages::FormMsgF53>());
            EXPECT_EQ(static_cast<int>(w.Text1.text().size()), 1500);
            // The notice from the refused paste is removed, so the one checked further down can
            // only come from leaving the field. The typed letter then makes 1500 + 1 = 1501.
            app.dispatch([&] { app.unload<messages::FormMsgF53>(); });
            user.type(w.Text1, "a");
        }
        ASSERT_EQ(static_cast<int>(w.Text1.text().size()), length);
        user.click(w.Text2);   // leaves the text
        const bool reported = shown<messages::FormMsgF53>();
        EXPECT_EQ(reported, length > 1500);
        if (reported) {
            auto& notice = app.form<messages::FormMsgF53>();
            EXPECT_EQ(notice.Label7.caption(), "Ni kan här skriva 1500 tecken inkl. mellanslag.");
            EXPECT_EQ(notice.Label1.caption(), "Du har nu använt: 1501 tecken.");
            EXPECT_EQ(notice.Label3.caption(), "88-1");
            user.click(notice.Command2);
            // Closing the notice selects what is over the limit: it starts at 1500 and is 1501 -
            // 1500 = 1 long.
            EXPECT_EQ(w.Text1.selStart(), 1500);
            EXPECT_EQ(w.Text1.selLength(), 1);
        }
        EXPECT_EQ(static_cast<int>(w.Text1.text().size()), length);
        app.unload<Form88>();
    }
}

// Follows the whole way: the button brings up the stock question, and only the answer leads on to
// the print, the stock, the status and the mail. The stock goes from 10 to 8, the status becomes
// "F", and both windows are closed at the end.
TEST_F(InvoiceMail, SaveAndPrintPrintsToThePdfFileThenReducesTheStockSavesAndMails)
{
    setProduct("Kabel 5 m", "10");
    Form88& w = openMailWindow();
    user.type(w.Text3, " från oss");
    // Read after the typing, so it holds the added words. They go into the mail's subject, while
    // the PDF file keeps its name from the invoice number alone.
    const std::string subject = w.Text3.text();
    user.click(w.Command2);
    ASSERT_TRUE(shown<Form12a>());
    EXPECT_TRUE(w.visible());   // stays behind the question
    EXPECT_EQ(stored(number(), "Navn"), "Kund AB");

    user.click(app.form<Form12a>().Command1);   // "Ja"
    EXPECT_EQ(offered().printer, "PDF");
    EXPECT_EQ(offered().pdfFile, suggested("Faktura " + editor().Text8.text()).string());
    ASSERT_EQ(sink->documents.size(), 1u);
    EXPECT_EQ(sink->documents[0].pdfFile, offered().pdfFile);
    EXPECT_EQ(stock("Kabel 5 m"), "8");
    EXPECT_EQ(stored(number(), "Status"), "F");
    EXPECT_EQ(mailProgram->urls, std::vector<std::string>{link(subject, kStandardText)});
    EXPECT_FALSE(app.isLoaded<Form88>());
    EXPECT_FALSE(app.isLoaded<Form12a>());
    EXPECT_FALSE(app.isLoaded<pricelist::Form11>());
    // Closing stores the untouched standard text with the flag "0", so it can still follow the
    // settings next time.
    EXPECT_EQ(storedMail("body"), kStandardText);
    EXPECT_EQ(storedMail("sjekk"), "0");

    // The next ordinary print offers what it offered before the mail.
    editor().Label30.setCaption("1");
    // The print is cancelled, since only the file name it offers is of interest here.
    answerPrinter(1, true);
    editor().Fakt();
    EXPECT_NE(offered().pdfFile, suggested("Faktura " + editor().Text8.text()).string());
}

// A save that fails after the PDF was printed is told as what it is, and
// neither the stock nor the mail follows the print.
TEST_F(InvoiceMail, ASaveThatFailsAfterThePrintIsToldAndNothingFollows)
{
    auto disk = test::SmallDisk::over(drive.root() / "Tavrino");
    // Without a small disk on this machine the test is skipped and does not fail.
    if (!disk)
        GTEST_SKIP() << test::SmallDisk::whyNot();
    data::closeAll();   // the files are opened again on the small disk
    setProduct("Kabel 5 m", "10");
    Form88& w = openMailWindow();
    user.click(w.Command2);
    // The disk is filled only once the question is up, so everything before it can still be
    // written and the first thing to fail is the save after the print. It is emptied again before
    // the stored values are read.
    disk->fill();
    user.click(app.form<Form12a>().Command1);
    disk->empty();
    ASSERT_EQ(sink->documents.size(), 1u);
    EXPECT_EQ(stock("Kabel 5 m"), "10");
    // The status must be unchanged both in the file and in the editor; if the two differed, the
    // window would show something that was never saved.
    EXPECT_EQ(stored(number(), "Status"), "O");
    EXPECT_EQ(editor().Text17.text(), "O");
    EXPECT_TRUE(mailProgram->urls.empty());
    EXPECT_FALSE(app.isLoaded<Form12a>());
    EXPECT_FALSE(app.isLoaded<pricelist::Form11>());
    ASSERT_TRUE(shown<messages::FormMsgF54>());
    auto& notice = app.form<messages::FormMsgF54>();
    EXPECT_EQ(notice.caption(), "Fakturan är utskriven men kunde inte sparas");
    EXPECT_EQ(notice.Label7.caption(), storageFailureText(err::DiskFull));
    EXPECT_EQ(notice.Label1.caption(), "Status och lager är oförändrade och mailen har inte öppnats.");
}

// Nothing may happen before the print is certain: with the dialog cancelled, stock, status and
// mail are as before, and the mail window is back so the user can try again.
TEST_F(InvoiceMail, ACancelledPrintReducesNothingSendsNothingAndShowsTheWindowAgain)
{
    setProduct("Kabel 5 m", "10");
    Form88& w = openMailWindow();
    user.click(w.Command2);
    // Must come before the click, because the printer dialog opens while the click is being
    // handled.
    answerPrinter(1, true);
    user.click(app.form<Form12a>().Command1);
    EXPECT_TRUE(sink->documents.empty());
    EXPECT_EQ(stock("Kabel 5 m"), "10");
    EXPECT_EQ(stored(number(), "Status"), "O");
    EXPECT_TRUE(mailProgram->urls.empty());
    EXPECT_FALSE(app.isLoaded<Form12a>());
    EXPECT_TRUE(shown<Form88>());
}

TEST_F(InvoiceMail, NoAnswerIsLeftBehindWhenTheMailWindowWasClosed)
{
    Form88& w = openMailWindow();
    user.click(w.Command2);
    // The question is now alone, without the window it was asked for. Answering it may only close
    // it: no printer dialog comes up.
    app.unload<Form88>();
    user.click(app.form<Form12a>().Command2);
    EXPECT_EQ(dialogs->printerDialogs, 0);
    EXPECT_FALSE(app.isLoaded<Form12a>());
}

// A copy skips the stock question: one click prints, mails and closes the window. The status stays
// "P" and does not turn into "F" as it does when the invoice itself is printed.
TEST_F(InvoiceMail, ACopyOfAReminderIsPrintedAndMailedAtOnce)
{
    editor().Text17.setText("P");
    Form88& w = openMailWindow();
    user.click(w.Command1);
    ASSERT_EQ(sink->documents.size(), 1u);
    EXPECT_EQ(editor().Text17.text(), "P");
    EXPECT_EQ(editor().Label63.caption(), "");
    EXPECT_EQ(stored(number(), "Status"), "P");
    EXPECT_EQ(mailProgram->urls.size(), 1u);
    EXPECT_FALSE(app.isLoaded<Form88>());
}

// The fixture's document is an order, status "O", and only an invoice, a reminder or a collection
// notice may be copied. The window stays open after the refusal.
TEST_F(InvoiceMail, ACopyOfAnOrderIsRefusedWithTheWindowsOwnCaption)
{
    Form88& w = openMailWindow();
    user.click(w.Command1);
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(app.form<messages::FormMsgF52>().caption(),
              "Fakturakopia kan endast skrivas ut av en Faktura, Påminnelse eller Inkassovarsel");
    EXPECT_TRUE(mailProgram->urls.empty());
}

TEST_F(InvoiceMail, ANegativeTotalClosesTheWindowWithItsNotice)
{
    editor().d[0].setText("-10");
    // The total has to be worked out again after the field is changed, before the mail window is
    // asked to print.
    editor().regne();
    user.click(openMailWindow().Command2);
    EXPECT_FALSE(app.isLoaded<Form88>());
    EXPECT_EQ(app.form<messages::FormMsgF54>().caption(), "Beloppet måste vara positiv på en Faktura");
    EXPECT_FALSE(app.isLoaded<Form12a>());
}

TEST_F(InvoiceMail, WhenNoMailProgramTakesTheMailTheUserIsTold)
{
    // Makes the mail program refuse the link. Status "F" lets the copy go through without the
    // stock question, so the one message expected is about the mail.
    mailProgram->answer = false;
    editor().Text17.setText("F");
    user.click(openMailWindow().Command1);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "Mailprogrammet kunde inte öppnas. Vänligen skicka dokumentet från ert mailprogram.");
}

// The compact window needs both conditions: "Nei" in the setting and the flag "1". An empty
// setting does not count as off, and with the standard text the labels stay even when help is off.
TEST_F(InvoiceMail, WithHelpTextsOffTheUsersOwnTextGetsTheCompactWindow)
{
    struct Case {
        const char* res1;
        const char* flag;
        bool compact;
    };
    for (const Case& c : {Case{"Nei", "1", true}, Case{"Nei", "0", false}, Case{"", "1", false},
                          Case{"Ja", "1", false}}) {
        SCOPED_TRACE(std::string(c.res1) + "/" + c.flag);
        settings().Text34.setText(c.res1);
        // The flag is written straight to the table before the window opens, so no typing is
        // needed to make the text the user's own.
        data::openWindowsPath("C:\\Tavrino\\mailut.mdb")->execute("UPDATE mail SET sjekk = ?", {std::string(c.flag)});
        Form88& w = openMailWindow();
        EXPECT_EQ(w.Label5.visible(), !c.compact);
        EXPECT_EQ(w.Label11.visible(), !c.compact);
        EXPECT_EQ(w.Label17.visible(), !c.compact);
        EXPECT_TRUE(w.Label23.visible());
        // Compares two truth values, so the button must stand at the compact place in the compact
        // case and must not stand there in the others.
        EXPECT_EQ(w.Command2.left() == Form88::kCompactButtonLeft, c.compact);
        EXPECT_EQ(w.Label1.left() == Form88::kCompactLabelLeft, c.compact);
        app.unload<Form88>();
    }
}

// The help shows on hovering, goes away at a mouse press in the text, and stays away while the
// mouse moves over it. Only passing over the window's background brings it back.
TEST_F(InvoiceMail, TheHelpOverTheTextGivesWayOnceTheUserWorksInIt)
{
    settings().Text34.setText("Ja");
    Form88& w = openMailWindow();
    user.mouseMove(w.Text1);
    EXPECT_TRUE(w.Text41.visible());
    EXPECT_EQ(w.Text41.top(), 760);
    EXPECT_EQ(w.Text41.left(), 6700);
    user.mouseDown(w.Text1);
    EXPECT_FALSE(w.Text41.visible());
    EXPECT_EQ(w.Text4.text(), "0");   // a click alone keeps the standard text
    user.mouseMove(w.Text1);
    EXPECT_FALSE(w.Text41.visible());
    user.mouseMove(w);   // the background forgets the click
    user.mouseMove(w.Text1);
    EXPECT_TRUE(w.Text41.visible());
    user.mouseMove(w.Text2);
    EXPECT_TRUE(w.Text41.text().starts_with("Emailen kommer att skickas till denna mailadress. Den hämtas från "
                                            "fakturan."));
}

} // namespace
} // namespace zk::test

namespace zk::test {
namespace {

// An address that is not one plain address is not handed to the mail
// program, and the user is told so before it opens without a recipient.
TEST_F(InvoiceMail, AnAddressThatIsNotOnePlainAddressIsToldAndLeftOut)
{
    // Three shapes that fail in different ways: two addresses in one field, an address with a name
    // around it, and a text without an at sign.
    for (const char* address : {"kund@example.se, chef@example.se", "Kund AB <kund@example.se>", "kund.example.se"}) {
        SCOPED_TRACE(address);
        // Both lists are cleared because one message and one link are counted in each round.
        dialogs->messages.clear();
        mailProgram->urls.clear();
        app.dispatch([&] { editor().Text25.setText(address); });
        Form88& w = openMailWindow();
        // The window shows the address exactly as the invoice has it; it is left out only when the
        // mail is handed over.
        ASSERT_EQ(w.Text2.text(), address);
        user.click(w.Command2);
        user.click(app.form<Form12a>().Command2);   // "Nej": no stock
        ASSERT_EQ(mailProgram->urls.size(), 1u);
        // The question mark right after "mailto:" means that the recipient is empty, while subject
        // and text still follow.
        EXPECT_EQ(mailProgram->urls[0].rfind("mailto:?subject=", 0), 0u) << "no recipient";
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt,
                  "E-postadressen \"" + std::string(address) +
                      "\" är inte en enda vanlig adress (som namn@firma.se) och kan inte lämnas till mailprogrammet. "
                      "Mailet öppnas utan mottagare: skriv in adressen där.");
    }
}

} // namespace
} // namespace zk::test
