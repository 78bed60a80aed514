// The quote by e-mail: the window opened from the print choice, its subject,
// address and stored text, the quote printed to the suggested PDF file and
// the mail handed over only after a completed print, the length notice, the
// compact layout and the hover help.
#include "quotes_fixture.h"

#include "messages/field_too_long_notice.h"
#include "platform/printing/printer.h"
#include "platform/system/paths.h"
#include "platform/system/shell.h"
#include "quotes/quote_mail.h"
#include "quotes/quote_print_choice.h"

#include <filesystem>

namespace zk::test {
namespace {

using quotes::Form3000;
using quotes::Form3005;
using quotes::Form3008;

// Runs the mail window against a recording printer and a recording shell, so a test can read what
// was printed and which link was handed over without either leaving the process. openMail follows
// the user's path from the editor through the print choice. Closing the window or sending stores
// the text and a flag, Sjekk2, that tells an own text from the standard one, and the next opening
// goes by that flag.
class QuoteMailTest : public QuoteTest {
protected:
    QuoteMailTest()
    {
        printing::resetPrinter(sink);
        sys::setShell(mailProgram);
        // Made under the same name that the documents member points to; the two have to be changed
        // together.
        drive.createFolder("Dokument");
        sys::setDocumentsFolder(documents);
    }
    ~QuoteMailTest() override
    {
        // Folder and shell are set through free functions and so outlive this object. They are put
        // back here, or the next test would get a folder and a recorder that belong to this one.
        sys::setDocumentsFolder({});
        sys::setShell(nullptr);
    }

    // "Skriv Ut", then "Email".
    Form3008& openMail()
    {
        Form3005& e = openEditor();
        // The address has to be in the editor before the window opens, because the window takes it
        // from there.
        app.dispatch([&] { e.Text25.setText("anna@solrosen.se"); });
        user.click(e.Command7);
        user.click(app.form<Form3000>().Command3);
        return app.form<Form3008>();
    }
    std::string storedMail(const std::string& field)
    {
        // The field name is joined into the SQL because a parameter can stand for a value but not
        // for a column. The callers pass fixed column names.
        auto rows = data::openWindowsPath("C:\\Tavrino\\Mailut2.mdb")->query("SELECT \"" + field + "\" FROM mail");
        return rows.empty() ? "<none>" : data::displayText(rows.front().front());
    }

    // Initialised before the constructor body runs, which is why the body can already pass it on.
    // It relies on drive, which is ready by then.
    std::filesystem::path documents = drive.root() / "Dokument";
    std::shared_ptr<printing::RecordingSink> sink = std::make_shared<printing::RecordingSink>();
    std::shared_ptr<sys::RecordingShell> mailProgram = std::make_shared<sys::RecordingShell>();
};

// The lines are parted by CR LF, as in the text box. The last two lines are the sender's name and
// company, and a test below changes the name in the settings to see it follow.
const char* kStandardText = "Hej.\r\nBifogad är offerten.\r\n\r\nVi hoppas att den är av intresse.\r\n\r\n"
                            "Ha en trevlig dag.\r\n\r\nMed Vänliga Hälsningar\r\nAnna Berg\r\nDitt Företag AB";

TEST_F(QuoteMailTest, TheWindowTakesTheQuotesNumberAddressAndTheStandardText)
{
    Form3008& mail = openMail();
    EXPECT_TRUE(mail.visible());
    EXPECT_EQ(mail.caption(), "Skriv Ut Offert och Skicka per Email");
    EXPECT_FALSE(app.isLoaded<Form3000>());
    EXPECT_EQ(mail.Text3.text(), "Offert 10002");
    EXPECT_EQ(mail.Text2.text(), "anna@solrosen.se");
    EXPECT_EQ(mail.Text1.text(), kStandardText);

    // A standard text follows the settings at the next opening.
    user.click(mail.Command3);
    // "0" marks the text as not changed by the user, which lets the next opening build it anew.
    EXPECT_EQ(storedMail("Sjekk2"), "0");
    app.dispatch([&] { settings().Text7.setText("Per Persson"); });
    user.click(editor().Command7);
    user.click(app.form<Form3000>().Command3);
    // Searching with the line breaks on both sides makes sure the new name fills a line of its own
    // and was not just added to the old one.
    EXPECT_NE(app.form<Form3008>().Text1.text().find("\r\nPer Persson\r\n"), std::string::npos);
}

TEST_F(QuoteMailTest, TheUsersOwnTextIsKeptWhateverWayItWasChanged)
{
    Form3008& mail = openMail();
    user.paste(mail.Text1, " Vi ses!");   // through the context menu, without a key
    const std::string own = mail.Text1.text();
    user.click(mail.Command3);
    // The flag is now "1", and the text itself is in body2. Both are needed for the next opening
    // to show it again.
    EXPECT_EQ(storedMail("Sjekk2"), "1");
    EXPECT_EQ(storedMail("body2"), own);

    // The same change of settings that renews a standard text must not touch an own one.
    app.dispatch([&] { settings().Text7.setText("Per Persson"); });
    user.click(editor().Command7);
    user.click(app.form<Form3000>().Command3);
    EXPECT_EQ(app.form<Form3008>().Text1.text(), own);
    EXPECT_EQ(storedMail("body"), "") << "the member invoices' text is left alone";
}

TEST_F(QuoteMailTest, SkrivUtPrintsToTheSuggestedPdfAndThenHandsTheMailOver)
{
    Form3008& mail = openMail();
    // One typed character turns the text into the user's own, so that there is a text to find in
    // body2 at the end.
    user.type(mail.Text1, "X");
    // Copied before the click, because a completed print unloads the window and its controls with
    // it.
    const std::string text = mail.Text1.text();
    user.click(mail.Command2);

    ASSERT_EQ(sink->documents.size(), 1u);
    // The name offered in the dialog and the file really printed to are checked apart, since the
    // user may change the first.
    EXPECT_EQ(dialogs->printerOffers.back().pdfFile, (documents / "Offert 10002.pdf").string());
    EXPECT_EQ(sink->documents[0].pdfFile, (documents / "Offert 10002.pdf").string());
    EXPECT_NE(sink->documents[0].pages[0].findText("Espressomaskin"), nullptr);
    ASSERT_EQ(mailProgram->urls.size(), 1u);
    EXPECT_EQ(mailProgram->urls[0], sys::mailtoLink("anna@solrosen.se", "Offert 10002", text));
    // The expected link is built by mailtoLink itself, so the encoded CR LF is looked for
    // separately to show that line breaks survive.
    EXPECT_NE(mailProgram->urls[0].find("%0D%0A"), std::string::npos);
    EXPECT_FALSE(app.isLoaded<Form3008>());
    EXPECT_EQ(storedMail("body2"), text);
}

TEST_F(QuoteMailTest, NothingIsMailedAfterACancelledOrFailedPrint)
{
    Form3008& mail = openMail();
    // Queued before the click, as the dialog is answered while the click is being handled. This is
    // the cancelled attempt.
    dialogs->printerAnswers.push_back({"PDF", "", 1, true});
    user.click(mail.Command2);
    EXPECT_TRUE(sink->documents.empty());
    EXPECT_TRUE(mailProgram->urls.empty());
    EXPECT_TRUE(mail.visible());

    // "fel" is no amount, so the page cannot be made and the second attempt fails after the dialog
    // instead of in it.
    app.dispatch([&] { editor().Label17.setCaption("fel"); });
    user.click(mail.Command2);
    EXPECT_TRUE(sink->documents.empty());
    EXPECT_TRUE(mailProgram->urls.empty());
    EXPECT_TRUE(mail.visible());
    // One message after two attempts: the failure is told, while the cancel, which the user chose,
    // gives none.
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt.rfind("Dokumentet skrevs inte ut.", 0), 0u);
}

TEST_F(QuoteMailTest, ATextOverFifteenHundredCharactersIsReportedAndKept)
{
    Form3008& mail = openMail();
    app.dispatch([&] {
        mail.Text4.setText("1");   // the user's own text
        mail.Text1.setText(std::string(1500, 'x'));
    });
    user.focus(mail.Text1);
    // The length is checked when the text loses the focus, so each round enters the field and
    // leaves it again. 1500 characters pass, 1501 do not.
    user.focus(mail.Text2);
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF53>());

    app.dispatch([&] { mail.Text1.setText(std::string(1501, 'x')); });
    user.focus(mail.Text1);
    user.focus(mail.Text2);
    auto& notice = app.form<messages::FormMsgF53>();
    ASSERT_TRUE(notice.visible());
    EXPECT_EQ(notice.Label7.caption(), "Du kan här skriva 1500 tecken inkl. mellanslag.");
    EXPECT_EQ(notice.Label1.caption(), "Du har nu använt: 1501 tecken.");
    user.click(notice.Command2);
    EXPECT_EQ(app.focused(), &mail.Text1);
    // The caret stands behind the last character that fits, and the text keeps its full length.
    EXPECT_EQ(mail.Text1.selStart(), 1500);
    EXPECT_EQ(mail.Text1.text().size(), 1501u);
}

TEST_F(QuoteMailTest, WithHelpTextsOffAndAnOwnTextOnlyTheStepsNamingTheFileStay)
{
    const struct {
        const char* res1;
        const char* flag;
        bool compact;
    } cases[] = {{"Nei", "1", true}, {"Nei", "0", false}, {"nei", "1", false}, {"Ja", "1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.res1) + "/" + c.flag);
        // Written before the window opens, since the flag is read at opening.
        data::openWindowsPath("C:\\Tavrino\\Mailut2.mdb")->execute("UPDATE mail SET Sjekk2 = ?", {std::string(c.flag)});
        app.dispatch([&] { settings().Text34.setText(c.res1); });
        Form3008& mail = openMail();
        for (forms::Label* step : {&mail.Label5, &mail.Label11, &mail.Label6, &mail.Label7, &mail.Label8,
                                   &mail.Label9, &mail.Label10, &mail.Label16, &mail.Label17})
            EXPECT_EQ(step->visible(), !c.compact) << step->name();
        for (forms::Label* step : {&mail.Label21, &mail.Label19, &mail.Label20, &mail.Label22, &mail.Label23})
            EXPECT_TRUE(step->visible()) << step->name();
        // Comparing two truth values checks both ways: the button stands at 6500 in the compact
        // layout and somewhere else in the full one.
        EXPECT_EQ(mail.Command2.left() == 6500, c.compact);
        // Unloaded so that the next case opens a new window and lays it out by its own flag and
        // setting.
        app.dispatch([&] { app.unload<Form3008>(); });
    }
}

TEST_F(QuoteMailTest, HoverHelpExplainsTheFieldsUntilTheTextIsClicked)
{
    app.dispatch([&] { settings().Text34.setText("Ja"); });
    Form3008& mail = openMail();
    const struct {
        forms::Control* control;
        const char* starts;
    } cases[] = {
        {&mail.Label12, "Mailen kommer att skickas till denna mailadress."},
        {&mail.Text2, "Mailen kommer att skickas till denna mailadress."},
        {&mail.Label13, "Här kan du redigera texten"},
        {&mail.Text1, "Här kan du redigera texten"},
        {&mail.Label15, "Om du vill ändra ämnet så gör du det här."},
        {&mail.Text3, "Om du vill ändra ämnet så gör du det här."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->name());
        user.mouseMove(*c.control);
        ASSERT_TRUE(mail.Text41.visible());
        EXPECT_EQ(mail.Text41.text().rfind(c.starts, 0), 0u);
        // The help box has one fixed place, whichever control it explains, and a label and its
        // field share the same text.
        EXPECT_EQ(mail.Text41.left(), 6700);
        EXPECT_EQ(mail.Text41.top(), 760);
    }
    user.mouseDown(mail.Text1);
    EXPECT_FALSE(mail.Text41.visible());
    user.mouseMove(mail.Text1);
    EXPECT_FALSE(mail.Text41.visible()) << "no help over a text the user is working in";
    // Moving over the bare form ends the silence after the click, so the next move onto the text
    // shows the help again.
    user.mouseMove(mail);
    user.mouseMove(mail.Text1);
    EXPECT_TRUE(mail.Text41.visible());
}

} // namespace
} // namespace zk::test
