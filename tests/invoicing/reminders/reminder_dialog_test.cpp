// The reminder and collection-notice windows themselves: what their load
// presets from the open document, the yes/no and layout options, the Enter
// chain and the tests made when a field is left.
#include "reminders_fixture.h"

#include "invoicing/editor/invoice_editor.h"
#include "platform/forms/driver.h"

namespace zk::test {
namespace {

using invoicing::Form83;
using invoicing::Form85;
using messages::FormMsgF55;

class ReminderDialogTest : public RemindersTest {
protected:
    ReminderDialogTest()
    {
        // One line of 1 x 800 with 25 % VAT makes the total 1000, the amount on which the interest
        // below is worked out.
        addDocument({.number = 10001, .dueDate = "2026-02-09", .lines = {{"Konsulttimmar", "1", "800", "0", "25"}}});
        openOn(10001);
    }
};

TEST_F(ReminderDialogTest, LoadPresetsTheDatesThePeriodAndTheInterestOfTheOpenDocument)
{
    // The 0.4 sets the clock to 09:36 that day. The presets must come out as whole dates, with the
    // time of day adding nothing to the period.
    rt::setClock(rt::dateSerial(2030, 11, 1) + 0.4);
    // Changed in the editor without saving, so the presets are shown to come from the open
    // document's fields and not from the stored record.
    editor().Text7.setText("2030-10-10");
    Form83& w = showDialog<Form83>();
    // The period starts the day after the due date and ends today: 11 October to 1 November is 21
    // days. The new due date is today plus the 14 days in Text12.
    EXPECT_EQ(w.Text6.text(), "2030-10-11");
    EXPECT_EQ(w.Text4.text(), "2030-11-01");
    EXPECT_EQ(w.Text14.text(), "2030-11-01");
    EXPECT_EQ(w.Text12.text(), "14");
    EXPECT_EQ(w.Text1.text(), "2030-11-15");
    EXPECT_EQ(w.Text2.text(), "1000,00");
    EXPECT_EQ(w.Text3.text(), "8,5");
    EXPECT_EQ(w.Text5.text(), "4,89");   // 21 days x 1000 x 8,5 / 36500
    EXPECT_EQ(w.Text7.text(), "1");
    EXPECT_EQ(w.Text8.text(), "60");
    EXPECT_EQ(w.Text10.text(), "25");
    // The starting answers are yes to the fee, no to the part payment, no to interest and the
    // Standard layout.
    EXPECT_TRUE(w.Option9.value() && w.Option4.value() && w.Option2.value() && w.Option7.value());
    EXPECT_TRUE(w.Text7.visible());
    EXPECT_FALSE(w.Text9.visible());
    // The interest is worked out at load even though its row is hidden, so the value is ready when
    // the user answers yes.
    EXPECT_FALSE(w.Text5.visible());
    EXPECT_EQ(app.activeForm()->activeControl(), &w.Option9) << "the fee's Ja is first";
}

TEST_F(ReminderDialogTest, LoadKeepsTheDesignTextsFromWhereTheDocumentCannotBeRead)
{
    // What was filled in before the unreadable value stays. A bad due date leaves all three texts
    // empty, while a bad total comes after the dates and days and costs only the interest. Due on
    // 9 March, the period starts on the 10th, which is today: 0 days, shown ,00.
    struct Case {
        const char* why;
        std::string dueDate;
        std::string total;
        std::string from, days, interest;
    } cases[] = {
        {"no due date: no date, days or interest", "", "1000,00", "", "", ""},
        {"a due date that is no date", "snart", "1000,00", "", "", ""},
        {"a total that is no number: no interest", "2026-02-09", "mycket", "2026-02-10", "14", ""},
        {"due yesterday: 0 days, no leading zero", "2026-03-09", "1000,00", "2026-03-10", "14", ",00"},
        {"due later: no interest, never a negative one", "2026-03-20", "1000,00", "2026-03-21", "14", ",00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The due date and the total are read from the editor when the window loads, so both must
        // be in place before it is shown.
        editor().Text7.setText(c.dueDate);
        editor().Label26.setCaption(c.total);
        Form83& w = showDialog<Form83>();
        EXPECT_EQ(w.Text6.text(), c.from);
        EXPECT_EQ(w.Text12.text(), c.days);
        EXPECT_EQ(w.Text5.text(), c.interest);
        EXPECT_EQ(w.Text7.text(), "1");
        // Unloading makes the next round go through load again; a window still open would keep
        // this round's texts.
        app.unload<Form83>();
    }
}

TEST_F(ReminderDialogTest, YesNoOptionsShowAndHideTheirRowsAndKeepWhatWasTyped)
{
    Form83& w = showDialog<Form83>();
    // Option3 and Option4 are the part payment's yes and no, Option1 and Option2 the interest's,
    // Option9 and Option10 the fee's.
    user.click(w.Option3);
    EXPECT_TRUE(w.Text9.visible() && w.Text10.visible() && w.Label23.visible() && w.Label12.visible());
    user.type(w.Text9, "125");
    user.click(w.Option4);
    EXPECT_FALSE(w.Text9.visible());
    // Hiding a row must not clear it: the 125 typed before the no is back after the second yes.
    user.click(w.Option3);
    EXPECT_EQ(w.Text9.text(), "125");

    user.click(w.Option1);
    // The element type is spelled out because the list mixes text boxes and labels, whose pointers
    // share no type that could be deduced.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&w.Text2, &w.Text3, &w.Text4, &w.Text5, &w.Text6,
                                                                    &w.Label21, &w.Label13})
        EXPECT_TRUE(c->visible()) << c->name();
    user.click(w.Option2);
    EXPECT_FALSE(w.Text5.visible());

    user.click(w.Option10);
    EXPECT_FALSE(w.Text7.visible() || w.Text8.visible() || w.Label6.visible());
    EXPECT_TRUE(w.Label3.visible()) << "the question stays";
    user.click(w.Option9);
    EXPECT_TRUE(w.Text7.visible());
    // A yes in one group must not clear the yes in another; in a single group Option9 would have
    // switched Option3 off.
    EXPECT_TRUE(w.Option9.value() && w.Option3.value()) << "the groups select apart";
}

TEST_F(ReminderDialogTest, LayoutOptionsWriteTheSettingsAndTheGiroFlagAtOnce)
{
    settings().Text19.setText("Ja");
    // Emptied first, so the "Nei" found after the click must have been written by Option5.
    editor().Label59.setCaption("");
    Form83& w = showDialog<Form83>();
    user.click(w.Option5);
    EXPECT_EQ(settings().Text18.text(), "2");
    EXPECT_EQ(settings().Text19.text(), "Nei");
    EXPECT_EQ(editor().Label59.caption(), "Nei");
    // Option7 changes Text18 alone. It comes between the other two so that the later "2" is a real
    // change from "1".
    user.click(w.Option7);
    EXPECT_EQ(settings().Text18.text(), "1");
    EXPECT_EQ(settings().Text19.text(), "Nei") << "Standard leaves giro";
    EXPECT_EQ(editor().Label59.caption(), "Nei") << "and utenGiro";
    user.click(w.Option6);
    EXPECT_EQ(settings().Text18.text(), "2");
    EXPECT_EQ(settings().Text19.text(), "Ja");
    EXPECT_EQ(editor().Label59.caption(), "");
    user.click(w.Command3);
    EXPECT_FALSE(app.isLoaded<Form83>());
    EXPECT_EQ(settings().Text18.text(), "2") << "going back does not undo the layout";
}

// The number of fees stays at 9,5 but 10, 0 and -1 become 1; the fee stays at 9999,99 but 10000
// and -60 become 60. The interest keeps even 1000000. For VAT 0, 12 and 25 stay and 18 becomes 25.
// "25,00" is kept as typed, so the rate is compared as a number and not as text.
TEST_F(ReminderDialogTest, LeavingTheFeeAndVatFieldsKeepsOrReplacesTheirNumbers)
{
    Form83& w = showDialog<Form83>();
    user.click(w.Option3);
    struct Case {
        forms::TextBox* box;
        const char* typed;
        const char* after;
    } cases[] = {
        {&w.Text7, "9,5", "9,5"},    {&w.Text7, "10", "1"},        {&w.Text7, "0", "1"},
        {&w.Text7, "-1", "1"},       {&w.Text8, "9999,99", "9999,99"}, {&w.Text8, "10000", "60"},
        {&w.Text8, "-60", "60"},     {&w.Text5, "1000000", "1000000"}, {&w.Text10, "12", "12"},
        {&w.Text10, "25,00", "25,00"}, {&w.Text10, "0", "0"},        {&w.Text10, "18", "25"},
        {&w.Text10, "", "25"},       {&w.Text10, "abc", "25"},
    };
    // Shows the interest row, as Option3 did for the part payment, so that Text5 and Text10 can
    // take the focus.
    user.click(w.Option1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box->name()) + " " + c.typed);
        c.box->setText(c.typed);
        user.focus(*c.box);
        user.focus(w.Text12);
        EXPECT_EQ(c.box->text(), c.after);
        // The replacement is silent. An empty string means that no notice is open, and this holds
        // even for "abc" in the VAT field.
        EXPECT_EQ(notice<FormMsgF55>(), "");
    }
}

TEST_F(ReminderDialogTest, AFeeOrInterestThatIsNoNumberIsReportedAndStays)
{
    // The expected text is the notice's caption and message joined by " | ". The two windows word
    // their captions apart, down to the closing full stop, so they need separate rows.
    struct Case {
        bool collection;
        const char* field;
        std::string expected;
    } cases[] = {
        {false, "Text7", "Vänligen korrigera antal | Antal ska normalt vara 1. Endast tal kan användas. Vänligen "
                         "korrigera detta."},
        {false, "Text8", "Vänligen korrigera belopp | Endast tal kan användas i fältet belopp. Vänligen korrigera "
                         "detta."},
        {false, "Text5", "Vänligen korrigera Räntan | Endast tal kan användas i räntebelopp fältet. Vänligen "
                         "korrigera detta."},
        {true, "Text7", "Vänligen korrigera antal. | Antal ska normalt vara 1. Endast tal kan användas. Vänligen "
                        "korrigera detta."},
        {true, "Text5", "Vänligen korrigera Räntan. | Endast tal kan användas i räntebelopp fältet. Vänligen "
                        "korrigera detta."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.collection ? "Form85 " : "Form83 ") + c.field);
        // One arm is cast to the base class because the two window types are siblings, and the
        // conditional needs a common type for its result.
        invoicing::ReminderDialog& w = c.collection ? static_cast<invoicing::ReminderDialog&>(showDialog<Form85>())
                                                    : showDialog<Form83>();
        user.click(w.Option1);
        auto& box = static_cast<forms::TextBox&>(*w.control(c.field));
        box.setText("abc");
        user.focus(box);
        user.focus(w.Text12);
        EXPECT_EQ(notice<FormMsgF55>(), c.expected);
        EXPECT_EQ(box.text(), "abc");
        // The notice must go before the next round; otherwise its old text could be read as that
        // round's answer.
        app.unload<FormMsgF55>();
        w.unload();
    }
}

TEST_F(ReminderDialogTest, EnterMovesAlongTheChainAndNeverPressesAButtonOnItsWay)
{
    Form83& w = showDialog<Form83>();
    // Emptied because the preset 1 would otherwise mix with the typed characters.
    w.Text7.setText("");
    user.focus(w.Text7);
    // The closing \r is Enter, so this both filters the typed keys and moves the focus to the next
    // field.
    user.type(w.Text7, "2|'\r");
    EXPECT_EQ(w.Text7.text(), "2") << "| and ' are swallowed";
    EXPECT_EQ(w.activeControl(), &w.Text8);
    user.press(forms::key::Return);
    // Option2 is the interest's no, selected since load. The hidden interest fields are passed
    // over as well, and the next stop is the number of days.
    EXPECT_EQ(w.activeControl(), &w.Option2) << "Enter after the fee skips the part payment";
    user.press(forms::key::Return);
    EXPECT_EQ(w.activeControl(), &w.Text12);
    user.press(forms::key::Return);
    EXPECT_EQ(w.activeControl(), &w.Text14);
    user.press(forms::key::Return);
    EXPECT_EQ(w.activeControl(), &w.Text1);
    user.press(forms::key::Return);
    EXPECT_EQ(w.activeControl(), &w.Command2);
    EXPECT_TRUE(printed->documents.empty()) << "reaching the button does not press it";
    EXPECT_TRUE(app.isLoaded<Form83>());

    // The part payment must be shown before it can be typed in. Unlike in the fee's number field,
    // the | is kept here.
    user.click(w.Option3);
    user.type(w.Text9, "1|2\r");
    EXPECT_EQ(w.Text9.text(), "1|2") << "the part payment takes every key";
}

TEST_F(ReminderDialogTest, EscClosesTheWindowWithoutTouchingTheDocument)
{
    Form85& w = showDialog<Form85>();
    user.type(w.Text8, "75");
    user.press(forms::key::Escape);
    EXPECT_FALSE(app.isLoaded<Form85>());
    // The typed fee is dropped with the window: the stored status is still the F it had before.
    EXPECT_EQ(stored(10001, "Status"), "F");
    EXPECT_EQ(editor().g[1].text(), "");
}

TEST_F(ReminderDialogTest, CollectionNoticeWindowHasItsOwnCaptions)
{
    Form85& w = showDialog<Form85>();
    EXPECT_EQ(w.caption(), "lnkassovarsel");
    EXPECT_EQ(w.Label4.caption(), "Vilket datum vill du ha på inkassovarslet ?");
    EXPECT_EQ(w.Label5.caption(), "Inkassovarsel förfallodag");
    EXPECT_EQ(w.Label11.caption(), "Skriv ut Inkassovarsel");
    EXPECT_EQ(w.Label18.caption(), "Skriv ut kopia");
    EXPECT_EQ(w.Label22.caption(), "lnkassovarslet skrivs ut från");
    // The collection window has its own title and labels but asks about the same reminder fee.
    EXPECT_EQ(w.Label3.caption(), "Vill du lägga till Påminnelseavgift ?");
    // Opened while Form85 is still loaded, so the two sets of captions are read from two windows
    // that exist side by side.
    Form83& r = showDialog<Form83>();
    EXPECT_EQ(r.caption(), "Påminnelse");
    EXPECT_EQ(r.Label2.caption(), "Gå tillbaka till fakturan");
    EXPECT_EQ(r.Command2.caption(), "Lägg till, Spara och Skriv Ut");
}

} // namespace
} // namespace zk::test
