// A reminder or collection notice by e-mail: the mail part of Form83a and
// Form85a (stored text, activation, help, length), their own field texts,
// and their print buttons, which print to the suggested PDF file and hand
// the mail over only after a completed print.
#include "reminders_fixture.h"

#include "invoicing/reminders/reminder_mail_dialog.h"
#include "platform/forms/driver.h"

namespace zk::test {
namespace {

using invoicing::Form83a;
using invoicing::Form85a;
using messages::FormMsgF53;
using messages::FormMsgF55;

// The signature lines repeat the name and company that the fixture below puts into the settings,
// so a change there must be made here too. Line ends are \r\n, as in the text box.
const std::string kReminderText = "Hej.\r\nVi saknar tyvärr betalningen för denna faktura.\r\n\r\nSe bifogad "
                                  "påminnelse.\r\n\r\nMed Vänliga Hälsningar\r\nAnna Berg\r\nDitt Företag AB";

class ReminderMailTest : public RemindersTest {
protected:
    ReminderMailTest()
    {
        addDocument({.number = 10001, .dueDate = "2026-02-09", .email = "kund@example.se"});
        openOn(10001);
        // Both settings end up in the standard text, so they must be set before a mail window is
        // shown.
        settings().Text7.setText("Anna Berg");
        settings().Text14.setText("Ditt Företag AB");
    }
    // Encodes through the same function as the program would use, so a comparison with it checks
    // the recipient, subject and text handed over, not the encoding. The copy test at the end
    // spells part of an encoded link out.
    std::string link(const std::string& subject, const std::string& body)
    {
        return sys::mailtoLink("kund@example.se", subject, body);
    }
};

TEST_F(ReminderMailTest, EachActivationFillsTheMailFromTheDocumentAndTheStandardText)
{
    Form83a& w = showDialog<Form83a>();
    EXPECT_EQ(w.Text10.text(), "Påminnelse 10001");
    EXPECT_EQ(w.Text11.text(), "kund@example.se");
    EXPECT_EQ(w.Text13.text(), kReminderText);
    // Text9 is the hidden mark for whose text this is: "0" for the standard text, "1" once the
    // user has taken it over.
    EXPECT_EQ(w.Text9.text(), "0");
    EXPECT_FALSE(w.Text9.visible());

    // Edited subject and recipient last until the window is active again;
    // the standard text follows the company's name while it is not the
    // user's own.
    w.Text10.setText("Annat ämne");
    w.Text11.setText("");
    settings().Text14.setText("Nytt Namn AB");
    // The window has to lose its active state first, because it is the return to it that fills the
    // mail again.
    user.click(editor().Command13);   // another window active, then back
    user.activate(w);
    EXPECT_EQ(w.Text10.text(), "Påminnelse 10001");
    EXPECT_EQ(w.Text11.text(), "kund@example.se");
    EXPECT_TRUE(w.Text13.text().ends_with("\r\nNytt Namn AB"));

    // The collection notice has its own subject word and its own sentence about the attachment.
    Form85a& c = showDialog<Form85a>();
    EXPECT_EQ(c.Text10.text(), "Inkassovarsel 10001");
    EXPECT_NE(c.Text13.text().find("\r\nSe bifogat inkassovarsel.\r\n"), std::string::npos);
}

TEST_F(ReminderMailTest, TypingOrClickingInTheTextMakesItTheUsersOwnAndClosingStoresIt)
{
    Form83a& w = showDialog<Form83a>();
    // Nothing is typed here, so the mark changes on the press alone and the stored body is still
    // the standard text.
    user.mouseDown(w.Text13);
    EXPECT_EQ(w.Text9.text(), "1") << "a click alone takes the text over";
    user.click(w.Command3);
    EXPECT_EQ(storedMail("sjekk3"), "1");
    EXPECT_EQ(storedMail("body3"), kReminderText);

    // With the standard text this change would show in the signature, as in the test above. The
    // stored mark "1" keeps the old name in place.
    settings().Text14.setText("Nytt Namn AB");
    Form83a& again = showDialog<Form83a>();
    EXPECT_EQ(again.Text13.text(), kReminderText) << "the user's text is never replaced";
    user.type(again.Text13, "Tack!");
    // Closed by unload instead of the button, to show that the text is stored however the window
    // goes.
    again.unload();
    EXPECT_NE(storedMail("body3").find("Tack!"), std::string::npos);
    // Each kind has its own stored mark and body, so taking over the reminder's text must not mark
    // the collection notice's.
    EXPECT_EQ(storedMail("sjekk4"), "0") << "the collection notice keeps its own";
}

TEST_F(ReminderMailTest, TheStepsCoverTheTextAtEveryActivationWhileHelpIsOn)
{
    // The help is switched by the exact text "Ja"; the "ja" at the end of the test leaves it off.
    settings().Text34.setText("Ja");
    Form85a& w = showDialog<Form85a>();
    ASSERT_TRUE(w.Text41.visible());
    EXPECT_EQ(w.Text41.left(), 1600);
    EXPECT_EQ(w.Text41.top(), 5280);
    EXPECT_EQ(w.Text41.width(), 9670);
    EXPECT_EQ(w.Text41.height(), 2350);
    EXPECT_TRUE(w.Text41.text().starts_with("För att skicka ut inkassovarsel per email.\r\n1. Välj Lägg till, "
                                            "Spara och Skriv Ut.\r\n"));
    EXPECT_TRUE(w.Text41.text().ends_with("\r\n*Av naturliga orsaker fungerar inte detta med webbaserad mail. Följ "
                                          "då steg 1-4 och gör så 5-7 i er webmail."));
    // Moving the mouse over the form uncovers the mail text, and typing does the same further
    // down. Activating the window again brings the steps back in between.
    user.mouseMove(w);
    EXPECT_FALSE(w.Text41.visible());
    user.activate(editor());
    user.activate(w);
    EXPECT_TRUE(w.Text41.visible());
    user.type(w.Text13, "x");
    EXPECT_FALSE(w.Text41.visible());

    settings().Text34.setText("ja");
    Form83a& off = showDialog<Form83a>();
    EXPECT_FALSE(off.Text41.visible());
}

TEST_F(ReminderMailTest, ATextOverItsLimitIsReportedAndKept)
{
    Form83a& w = showDialog<Form83a>();
    w.Text9.setText("1");   // the user's own text, which no activation replaces
    // Exactly at the limit: 1500 characters pass without a notice, and one more is reported.
    w.Text13.setText(std::string(1500, 'a'));
    user.focus(w.Text13);
    user.focus(w.Text10);
    EXPECT_FALSE(messages::isShown<FormMsgF53>(app));
    w.Text13.setText(std::string(1501, 'a'));
    user.focus(w.Text13);
    user.focus(w.Text10);
    ASSERT_TRUE(messages::isShown<FormMsgF53>(app));
    FormMsgF53& n = app.form<FormMsgF53>();
    EXPECT_EQ(n.Label7.caption(), "Ni kan här skriva 1500 tecken inkl. mellanslag.");
    EXPECT_EQ(n.Label1.caption(), "Du har nu använt: 1501 tecken.");
    EXPECT_EQ(n.Label3.caption(), "83a-1");
    // The notice's button puts the cursor where the surplus begins, after character 1500. Nothing
    // is cut, so all 1501 characters are still there for the user to shorten.
    user.click(n.Command2);
    EXPECT_EQ(w.Text13.selStart(), 1500);
    EXPECT_EQ(w.Text13.text().size(), 1501u);
}

TEST_F(ReminderMailTest, TheTwinsTestTheirFieldsWithTheirOwnWords)
{
    struct Case {
        bool collection;
        const char* field;
        std::string expected;
    } cases[] = {
        {false, "Text5", "Vänligen korrigera räntan. | Endast tal kan användas i räntebelopp fältet. Vänligen "
                         "korrigera detta."},
        {false, "Text8", "Vänligen korrigera belopp. | Endast tal kan användas i fältet Belopp. Vänligen korrigera "
                         "detta."},
        {true, "Text7", "Vänligen korrigera antal | Antal ska normalt vara 1. Endast tal kan användas. Vänligen "
                        "korrigera detta."},
        {true, "Text8", "Vänligen korrigera belopp. | Endast tal kan användas i fältet belopp. Vänligen korrigera "
                        "detta."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.collection ? "Form85a " : "Form83a ") + c.field);
        // The common base of the two mail windows gives the conditional one type and the loop one
        // way to reach the fields.
        invoicing::MailedReminderDialog& w =
            c.collection ? static_cast<invoicing::MailedReminderDialog&>(showDialog<Form85a>())
                         : showDialog<Form83a>();
        user.click(w.Option1);
        auto& box = static_cast<forms::TextBox&>(*w.control(c.field));
        box.setText("x");
        user.focus(box);
        user.focus(w.Text12);
        EXPECT_EQ(notice<FormMsgF55>(), c.expected);
        app.unload<FormMsgF55>();
        w.unload();
    }

    Form83a& w = showDialog<Form83a>();
    user.click(w.Option3);
    // In this window the part payment's VAT rate is in Text15, since Text10 holds the mail
    // subject. 13 and unreadable or empty texts become 25. The first pair is written out to give
    // the list its element type.
    for (const auto& [typed, kept] : {std::pair{"12", "12"}, {"0", "0"}, {"13", "25"}, {"abc", "25"}, {"", "25"}}) {
        w.Text15.setText(typed);
        user.focus(w.Text15);
        user.focus(w.Text12);
        EXPECT_EQ(w.Text15.text(), kept) << typed;
    }
    // The amount is not tested as a field is left here but when Command2 is pressed, which reports
    // it and stops before printing.
    w.Text16.setText("tio");
    w.Text15.setText("25");
    user.click(w.Command2);
    EXPECT_EQ(notice<FormMsgF55>(), "Vänligen korrigera Belopp | Belopp måste vara ett tal. Vänligen korrigera detta.");
    app.unload<FormMsgF55>();
    // An empty amount gets past the number test, so the next press reaches the date test.
    w.Text16.setText("");
    w.Text14.setText("i morgon");
    user.click(w.Command2);
    EXPECT_EQ(notice<FormMsgF55>(),
              "Vänligen korrigera Datumet | Påminnelsesdatumet måste vara ett tal. Vänligen korrigera detta.");
    app.unload<FormMsgF55>();

    // The same field gives two different notices: FormMsgF55 when the print button meets an
    // unreadable date, FormMsgF53 when the field is left with one.
    w.Text14.setText("abc");
    user.focus(w.Text14);
    user.focus(w.Text12);
    ASSERT_TRUE(messages::isShown<FormMsgF53>(app));
    EXPECT_EQ(app.form<FormMsgF53>().caption(), "Datum är inte lagt in på rätt sätt ") << "ending in a blank";
}

TEST_F(ReminderMailTest, APrintedReminderIsMailedAfterItsPdfAndSaved)
{
    Form83a& w = showDialog<Form83a>();
    w.Text14.setText("2026-03-10");
    w.Text1.setText("2026-03-24");
    answerPrinter();
    user.click(w.Command2);

    // ASSERT, because the next check indexes into the list.
    ASSERT_EQ(printed->documents.size(), 1u);
    EXPECT_NE(printed->documents[0].pages.at(0).findText("PÅMINNELSE"), nullptr);
    // The suggested file name is the mail's subject with .pdf added, placed in the documents
    // folder.
    EXPECT_EQ(dialogs->printerOffers.back().pdfFile, (documents / "Påminnelse 10001.pdf").string());
    // Comparing the whole list also proves that just one mail was handed over.
    EXPECT_EQ(mailProgram->urls, std::vector<std::string>{link("Påminnelse 10001", kReminderText)});
    // A completed print moves the status from F to P and adds the fee as the last line.
    EXPECT_EQ(stored(10001, "Status"), "P");
    EXPECT_EQ(storedLines(10001).back(), "Påminnelseavgift;1;60;0");
    EXPECT_FALSE(app.isLoaded<Form83a>());
    EXPECT_EQ(storedMail("body3"), kReminderText) << "the window stored its text as it closed";
}

TEST_F(ReminderMailTest, ACancelledPrintSendsNothingAndLeavesTheDocumentAsItWas)
{
    Form85a& w = showDialog<Form85a>();
    // This answer cancels the printer dialog. The order matters in the code under test: mail,
    // status and fee line must all wait for a completed print.
    answerPrinter(1, true);
    user.click(w.Command2);
    EXPECT_TRUE(mailProgram->urls.empty());
    // The window stays open so that the user can try again.
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(stored(10001, "Status"), "F");
    EXPECT_EQ(storedLines(10001).size(), 1u);

    // A copy is refused because the document is still no collection notice: its status is F, while
    // the copy test below needs I.
    user.click(w.Command1);
    EXPECT_NE(notice<messages::FormMsgF52>().find("Kopia kan endast skrivas ut av ett Inkassovarsel."),
              std::string::npos);
}

TEST_F(ReminderMailTest, ACopyIsPrintedAndMailedAsItStands)
{
    // The status is set straight in the database, so the document must be opened again for the
    // editor to see it.
    invoices()->execute("UPDATE fakt SET Status = 'I' WHERE Fakturanr = 10001");
    openOn(10001);
    Form85a& w = showDialog<Form85a>();
    // Edited after the window was filled and with no activation since, so the mail must go to this
    // recipient and not to the document's own.
    w.Text11.setText("annan@example.se");
    answerPrinter();
    user.click(w.Command1);
    ASSERT_EQ(printed->documents.size(), 1u);
    EXPECT_NE(printed->documents[0].pages.at(0).findText("SISTA PÅMINNELSE"), nullptr);
    ASSERT_EQ(mailProgram->urls.size(), 1u);
    // The blank in the subject is encoded as %20. The body is left out of the comparison, as its
    // text is covered above.
    EXPECT_TRUE(mailProgram->urls[0].starts_with("mailto:annan@example.se?subject=Inkassovarsel%2010001&body="));
    // A copy adds no fee: the document still has the one line it started with.
    EXPECT_EQ(storedLines(10001).size(), 1u);
    EXPECT_FALSE(app.isLoaded<Form85a>());
}

} // namespace
} // namespace zk::test
