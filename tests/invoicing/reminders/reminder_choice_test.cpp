// The output choices of reminders and collection notices, reached from the
// editor's "Skriv Ut - Mer": the window each button opens and what it
// presets there from the company settings, and the e-mail windows "Email"
// closes.
#include "reminders_fixture.h"

#include "invoicing/output/invoice_mail.h"
#include "invoicing/output/invoice_output.h"
#include "invoicing/output/more_print_kinds.h"
#include "invoicing/reminders/reminder_choice.h"
#include "invoicing/reminders/reminder_mail_dialog.h"
#include "platform/forms/driver.h"

namespace zk::test {
namespace {

using invoicing::Form3b;
using invoicing::Form3c;
using invoicing::Form83;
using invoicing::Form83a;
using invoicing::Form85;
using invoicing::Form85a;

// Starts every test with an overdue document open in the editor, since the output choices are
// reached from there.
class ReminderChoiceTest : public RemindersTest {
protected:
    ReminderChoiceTest()
    {
        addDocument({.number = 10001, .dueDate = "2026-02-09"});
        openOn(10001);
    }
    // "Skriv Ut - Mer" and its "Påminnelse" or "Inkassovarsel".
    invoicing::OutputChoice& choose(bool collection)
    {
        // Command2 of the editor opens Form81, whose two buttons lead to the collection or the
        // reminder choice. Both choices come back as the shared OutputChoice, so a test can press
        // Vanlig (Command1) or Email (Command3) without knowing which one it has.
        user.click(editor().Command2);
        auto& more = app.form<invoicing::Form81>();
        user.click(collection ? more.Command1 : more.Command2);
        // Form81 must close itself once a kind is picked; left open, it would still be there the
        // next time a test goes this way.
        EXPECT_FALSE(app.isLoaded<invoicing::Form81>());
        if (collection)
            return app.form<Form3c>();
        return app.form<Form3b>();
    }
};

TEST_F(ReminderChoiceTest, SkrivUtMerLeadsToTheChoicesAndEachButtonToItsWindow)
{
    // The four rows cover both kinds with both buttons; the caption tells which of the four
    // windows was opened.
    struct Case {
        bool collection;
        bool mail;
        const char* caption;
    } cases[] = {
        {false, false, "Påminnelse"},
        {false, true, "Skriv ut Påminnelse och Skicka per email"},
        {true, false, "lnkassovarsel"},
        {true, true, "Skriv ut lnkassovarsel och Skicka per email"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        invoicing::OutputChoice& choice = choose(c.collection);
        EXPECT_EQ(choice.caption(), c.collection ? "Skriv Ut - Inkassovarsel" : "Skriv Ut - Påminnelse");
        EXPECT_EQ(choice.Label1.caption(), "Vill du skriva ut på vanlig skrivare eller skicka per email ?");
        EXPECT_EQ(choice.Command1.caption(), "Vanlig");
        EXPECT_EQ(choice.Command3.caption(), "Email");
        user.click(c.mail ? choice.Command3 : choice.Command1);
        EXPECT_FALSE(app.isLoaded<Form3b>() || app.isLoaded<Form3c>());
        // ASSERT, because the pointer is dereferenced right after.
        ASSERT_NE(app.activeForm(), nullptr);
        EXPECT_EQ(app.activeForm()->caption(), c.caption);
        // Closes the opened window so that the next round's active form can only be the one its
        // own click opened.
        app.activeForm()->unload();
    }
}

// The setting is taken when its count is above 14, and the field then keeps the text as written.
// The due dates count from 2026-03-10 in whole days: 15,5 adds 15 and gives 25 March, "20 dagar"
// adds 20 and gives 30 March. 14,5 falls back to 14, as do an empty text and a word.
TEST_F(ReminderChoiceTest, TheCompanysPaymentDaysAreTakenWhenTheyAreMoreThan14)
{
    struct Case {
        const char* dager;
        const char* days;
        const char* due;
    } cases[] = {
        {"30", "30", "2026-04-09"},          {"14", "14", "2026-03-24"},      {"10", "14", "2026-03-24"},
        {"", "14", "2026-03-24"},            {"dagar", "14", "2026-03-24"},   {"14,5", "14", "2026-03-24"},
        {"15,5", "15,5", "2026-03-25"},      {"20 dagar", "20 dagar", "2026-03-30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dager);
        // Must be set before the button is clicked, since the click is what copies the presets
        // into the window.
        settings().Text21.setText(c.dager);
        user.click(choose(false).Command1);
        Form83& w = app.form<Form83>();
        EXPECT_EQ(w.Text12.text(), c.days);
        EXPECT_EQ(w.Text1.text(), c.due);
        w.unload();
    }
}

// "1" selects Option7 whatever giro says and leaves the flag alone. With any other value in the
// table, empty included, giro decides: "Ja" selects Option6 and empties the flag, anything else
// selects Option5 and writes "Nei". The comparison is exact, so "ja" counts as no.
TEST_F(ReminderChoiceTest, TheLayoutIsPresetFromTheSettings)
{
    struct Case {
        const char* skriver;
        const char* giro;
        const char* selected;
        const char* utenGiro;
    } cases[] = {
        {"1", "Ja", "Option7", "unchanged"}, {"1", "Nei", "Option7", "unchanged"}, {"2", "Ja", "Option6", ""},
        {"3", "Ja", "Option6", ""},          {"", "Ja", "Option6", ""},            {"2", "Nei", "Option5", "Nei"},
        {"4", "", "Option5", "Nei"},         {"2", "ja", "Option5", "Nei"},
    };
    for (const Case& c : cases) {
        for (bool mail : {false, true}) {
            SCOPED_TRACE(std::string(c.skriver) + "/" + c.giro + (mail ? " e-mail" : ""));
            settings().Text18.setText(c.skriver);
            settings().Text19.setText(c.giro);
            invoicing::OutputChoice& choice = choose(true);   // "Skriv Ut - Mer" sets the flag from giro
            // Planted after choose() and before the click, so the value found afterwards shows
            // what the button did and not what the way there did.
            editor().Label59.setCaption("unchanged");
            user.click(mail ? choice.Command3 : choice.Command1);
            // The cast is unchecked and relies on the click having made a reminder or collection
            // window the active one. The base type lets one loop serve the plain and the e-mail
            // windows.
            auto& w = *static_cast<invoicing::ReminderDialog*>(app.activeForm());
            EXPECT_TRUE(static_cast<forms::OptionButton&>(*w.control(c.selected)).value());
            EXPECT_EQ(editor().Label59.caption(), c.utenGiro);
            w.unload();
        }
    }
}

TEST_F(ReminderChoiceTest, TheCompanyNameAndThePlaceAreWrittenAgainIntoAnOpenWindow)
{
    settings().Text14.setText("Måleri & Bygg AB");
    settings().Text21.setText("30");
    user.click(choose(false).Command1);
    Form83& w = app.form<Form83>();
    EXPECT_EQ(w.Text11.text(), "Måleri & Bygg AB");
    // Centred across the screen, but 250 above the middle vertically.
    EXPECT_EQ(w.top(), (app.screen().height - w.height()) / 2 - 250);
    EXPECT_EQ(w.left(), (app.screen().width - w.width()) / 2);

    // Open already: what the user typed stays, the presets are written anew.
    w.Text8.setText("75");
    w.Text12.setText("20");
    // Moves the window off its place so that being placed again can be seen in top().
    w.move(0, 0);
    // An empty company name must overwrite the old one too, not be skipped as having nothing to
    // write.
    settings().Text14.setText("");
    user.click(choose(false).Command1);
    // Comparing addresses proves that the open window was reused and not replaced by a new one.
    EXPECT_EQ(&app.form<Form83>(), &w);
    EXPECT_EQ(w.Text8.text(), "75");
    EXPECT_EQ(w.Text12.text(), "30");
    EXPECT_EQ(w.Text11.text(), "");
    EXPECT_NE(w.top(), 0);
}

TEST_F(ReminderChoiceTest, EmailClosesTheOtherMailWindowsAndVanligNone)
{
    // The invoice e-mail window with an edited text.
    user.click(editor().Command7);
    // Form3 is the invoice's own output choice; its Command3 opens the e-mail window Form88.
    user.click(app.form<invoicing::Form3>().Command3);
    auto& invoiceMail = app.form<invoicing::Form88>();
    // The added words make the text differ from the standard one, so finding them in the store
    // proves that closing saved the edit.
    user.type(invoiceMail.Text1, "Egen text. ");

    user.click(choose(false).Command3);
    EXPECT_FALSE(app.isLoaded<invoicing::Form88>());
    EXPECT_NE(storedMail("body").find("Egen text. "), std::string::npos) << "its text was stored as it closed";
    EXPECT_EQ(storedMail("sjekk"), "1");
    ASSERT_TRUE(app.isLoaded<Form83a>());

    // Form83a is still open here, so this shows the plain window opening beside an e-mail window.
    user.click(choose(false).Command1);
    EXPECT_TRUE(app.isLoaded<Form83a>()) << "Vanlig closes nothing";
    EXPECT_TRUE(app.isLoaded<Form83>());

    // The exclusion is tried both ways: the collection mail window closes the reminder's, then the
    // reminder's closes the collection's.
    user.click(choose(true).Command3);
    EXPECT_FALSE(app.isLoaded<Form83a>());
    EXPECT_TRUE(app.isLoaded<Form85a>());
    user.click(choose(false).Command3);
    EXPECT_FALSE(app.isLoaded<Form85a>());
    EXPECT_TRUE(app.isLoaded<Form83a>());
}

} // namespace
} // namespace zk::test
