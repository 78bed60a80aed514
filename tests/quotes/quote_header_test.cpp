// The quote's header fields: their length checks against the field-code
// table, the Enter chain, the post-code book, the rebate, the quote number
// and the delivery date.
#include "quotes_fixture.h"

#include "messages/field_codes.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "messages/number_only_notices.h"

namespace zk::test {
namespace {

using quotes::Form3005;

// Checks that three things agree for a field: its entry in the field-code table, the length at
// which leaving it is refused, and the text and selection of the notice.
TEST_F(QuoteTest, EachHeaderFieldReportsATextOverItsLimitAndTheNoticeSelectsTheExcess)
{
    struct Case {
        forms::TextBox Form3005::*field;
        int limit;
        const char* label7;
        const char* code;
    };
    // The postal and delivery addresses share the names Adress, Postnr and Ort, so Label7 cannot
    // tell them apart. The code can, as its last part is the number of the control.
    const Case cases[] = {
        {&Form3005::Text1, 50, "Fältet Namn kan ha 50 tecken inkl. mellanslag.", "3005-1"},
        {&Form3005::Text2, 30, "Fältet Adress kan ha 30 tecken inkl. mellanslag.", "3005-2"},
        {&Form3005::Text3, 30, "Fältet Adress 2 kan ha 30 tecken inkl. mellanslag.", "3005-3"},
        {&Form3005::Text4, 10, "Fältet Postnr kan ha 10 tecken inkl. mellanslag.", "3005-4"},
        {&Form3005::Text11, 30, "Fältet Ort kan ha 30 tecken inkl. mellanslag.", "3005-11"},
        {&Form3005::Text15, 30, "Fältet Referens kan ha 30 tecken inkl. mellanslag.", "3005-15"},
        {&Form3005::Text25, 40, "Fältet Email kan ha 40 tecken inkl. mellanslag.", "3005-25"},
        {&Form3005::Text13, 30, "Fältet Vår ref kan ha 30 tecken inkl. mellanslag.", "3005-13"},
        {&Form3005::Text6, 15, "Fältet Offert datum kan ha 15 tecken inkl. mellanslag.", "3005-6"},
        {&Form3005::Text7, 15, "Fältet Giltig till kan ha 15 tecken inkl. mellanslag.", "3005-7"},
        {&Form3005::Text22, 15, "Fältet Leveransdatum kan ha 15 tecken inkl. mellanslag.", "3005-22"},
        {&Form3005::Text19, 30, "Fältet Adress kan ha 30 tecken inkl. mellanslag.", "3005-19"},
        {&Form3005::Text21, 10, "Fältet Postnr kan ha 10 tecken inkl. mellanslag.", "3005-21"},
        {&Form3005::Text18, 30, "Fältet Ort kan ha 30 tecken inkl. mellanslag.", "3005-18"},
    };
    Form3005& e = openEditor();
    for (const Case& c : cases) {
        forms::TextBox& field = e.*c.field;
        SCOPED_TRACE(field.name());
        const messages::FieldCode* entry = messages::findFieldCode(c.code);
        // The entry is read on the next lines, so a missing code has to end the test here.
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(entry->window, "Form3005");
        EXPECT_EQ(entry->control, field.name());
        EXPECT_EQ(entry->limit, c.limit);

        // The town and post code are filled, so that no lookup runs.
        app.dispatch([&] {
            e.Text4.setText("1");
            e.Text11.setText("A");
            // Set after the two fillers, because the field under test may be Text4 or Text11
            // itself and must end up with its own text.
            field.setText(std::string(static_cast<std::size_t>(c.limit), '9'));
        });
        user.focus(field);
        // Leaving the field is what runs the check, so the focus has to go somewhere else. The
        // cast gives both arms of the conditional a common type.
        user.focus(e.Text10.visible() ? static_cast<forms::Control&>(e.Text10) : e.Command1);
        EXPECT_FALSE(app.isLoaded<messages::FormMsgF53>()) << "the limit itself passes";

        // One character over, for instance 51 for the name or 11 for the post code, so the excess
        // is one character starting at the limit.
        app.dispatch([&] { field.setText(std::string(static_cast<std::size_t>(c.limit) + 1, '9')); });
        user.focus(field);
        user.focus(e.Command1);
        auto& notice = app.form<messages::FormMsgF53>();
        ASSERT_TRUE(notice.visible());
        EXPECT_EQ(notice.Label7.caption(), c.label7);
        EXPECT_EQ(notice.Label1.caption(), "Du har nu använt: " + std::to_string(c.limit + 1) + " tecken.");
        EXPECT_EQ(notice.Label3.caption(), c.code);
        user.click(notice.Command2);
        EXPECT_EQ(app.focused(), &field);
        EXPECT_EQ(field.selStart(), c.limit);
        EXPECT_EQ(field.selLength(), 1);
        // Emptied so that the long text is not still there to be reported while the next field is
        // tested.
        app.dispatch([&] { field.setText(""); });
    }
}

TEST_F(QuoteTest, EnterWalksTheHeaderAndTheFieldsKeepBarsAndApostrophesOut)
{
    Form3005& e = openEditor();
    // The order Enter must follow. The loop presses Enter in one field and expects the next; the
    // last one, the rebate in Text5, leads on to the first quote line, g[0].
    const std::vector<forms::TextBox*> chain = {&e.Text1,  &e.Text2,  &e.Text3,  &e.Text4,  &e.Text11, &e.Text15,
                                                &e.Text25, &e.Text13, &e.Text6,  &e.Text7,  &e.Text22, &e.Text19,
                                                &e.Text21, &e.Text18, &e.Text5};
    user.focus(*chain.front());
    for (std::size_t i = 1; i < chain.size(); ++i) {
        user.press(forms::key::Return);
        EXPECT_EQ(app.focused(), chain[i]) << chain[i - 1]->name();
    }
    user.press(forms::key::Return);
    EXPECT_EQ(app.focused(), &e.g[0]);

    // With customer numbers the name leads to the customer number first.
    app.dispatch([&] {
        // The editor is unloaded so that it opens again with the new setting. From here on the old
        // reference is invalid and the new one must be used.
        settings().Text5.setText("Ja");
        app.unload<Form3005>();
    });
    Form3005& numbered = openEditor();
    user.focus(numbered.Text1);
    user.press(forms::key::Return);
    EXPECT_EQ(app.focused(), &numbered.Text16);
    user.press(forms::key::Return);
    EXPECT_EQ(app.focused(), &numbered.Text2);

    app.dispatch([&] { numbered.Text15.setText(""); });
    // Just the two forbidden characters are dropped. The blanks on both sides of the bar stay,
    // which gives two in a row.
    user.type(numbered.Text15, "O'Hara | AB");
    EXPECT_EQ(numbered.Text15.text(), "OHara  AB");
    // A paste holding them loses them as typing does, in the name as in the
    // others, and says so.
    for (forms::TextBox* box : {&numbered.Text1, &numbered.Text15}) {
        // The pastes land before "Ab", the second one after the "OHara" already there. The notice
        // is unloaded between them, so that its absence after the second shows that a paste with
        // nothing to remove is not reported.
        app.dispatch([&] { box->setText("Ab"); });
        user.paste(*box, "O'Hara");
        EXPECT_EQ(box->text(), "OHaraAb") << box->name();
        EXPECT_TRUE(messages::isShown<messages::FormMsgF55>(app)) << box->name();
        app.dispatch([&] { app.unload<messages::FormMsgF55>(); });
        user.paste(*box, "Hara");
        EXPECT_EQ(box->text(), "OHaraHaraAb") << box->name();
        EXPECT_FALSE(messages::isShown<messages::FormMsgF55>(app)) << box->name();
    }
}

TEST_F(QuoteTest, ThePostCodeBookFillsAnEmptyTownOrPostCode)
{
    Form3005& e = openEditor();
    // The lookup runs when the field is left, so the helper empties the field, types the text and
    // moves on to the reference, which has no lookup of its own.
    auto typeInto = [&](forms::TextBox& field, const std::string& text) {
        app.dispatch([&] { field.setText(""); });
        user.type(field, text);
        user.focus(e.Text15);
    };
    app.dispatch([&] { e.Text11.setText(""); });
    typeInto(e.Text4, "753 20");
    EXPECT_EQ(e.Text11.text(), "Uppsala");

    // A filled town starts no lookup.
    app.dispatch([&] { e.Text11.setText("Någonstans"); });
    typeInto(e.Text4, "111 22");
    EXPECT_EQ(e.Text11.text(), "Någonstans");

    app.dispatch([&] { e.Text4.setText(""); });
    typeInto(e.Text11, "Uppsala");
    // The test asks merely for some post code, not a given one, since a town can have several.
    EXPECT_FALSE(e.Text4.text().empty());

    // A post code the book does not hold, and over its length: both notices.
    app.dispatch([&] { e.Text11.setText(""); });
    // Eleven digits against a limit of 10 that are also not in the book, so leaving the field once
    // raises the length notice and the not-found notice together. The town stays empty.
    typeInto(e.Text4, "99999999999");
    EXPECT_TRUE(app.form<messages::FormMsgF53>().visible());
    auto& notFound = app.form<messages::FormMsgF60>();
    EXPECT_TRUE(notFound.visible());
    EXPECT_EQ(notFound.caption(), "Finns inte");
    EXPECT_EQ(notFound.Label7.caption(), "Detta postnummer finns inte.");
    EXPECT_EQ(e.Text11.text(), "");
    // Removed so that the last check of this test can tell whether the delivery fields opened it
    // again.
    app.dispatch([&] { app.unload<messages::FormMsgF60>(); });

    // The delivery post code and town never look anything up.
    app.dispatch([&] { e.Text18.setText(""); });
    typeInto(e.Text21, "753 20");
    EXPECT_EQ(e.Text18.text(), "");
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF60>());
}

TEST_F(QuoteTest, TheRebateTakesNumbersRecalculatesAndBecomesZeroWhenEmptied)
{
    Form3005& e = openEditor();
    ASSERT_EQ(e.Label26.caption(), "7400,00");
    app.dispatch([&] { e.Text5.setText(""); });
    // Ten percent of 7400,00 is 740,00, which leaves 6660,00. Enter recalculates as it moves on to
    // the first line.
    user.type(e.Text5, "10\r");
    EXPECT_EQ(app.focused(), &e.g[0]);
    EXPECT_EQ(e.Label26.caption(), "6660,00");
    EXPECT_EQ(e.Label22.caption(), "740,00");

    // A letter is reported and goes in; leaving to the notice recalculates
    // without a second notice; leaving later with the letter is refused.
    user.type(e.Text5, "x");
    auto& keyNotice = app.form<messages::FormMsgF53a>();
    EXPECT_TRUE(keyNotice.visible());
    EXPECT_EQ(keyNotice.Label7.caption(), "Fältet Rabatt kan endast innehålla tal, minus och decimal tecken.");
    EXPECT_EQ(keyNotice.Label3.caption(), "3005-5");
    EXPECT_EQ(e.Text5.text(), "10x");
    user.focus(e.g[0]);
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF53b>());
    // Closing the key notice returns to the field with its whole text selected, the three
    // characters of "10x", ready to be typed over.
    user.click(keyNotice.Command2);
    EXPECT_EQ(app.focused(), &e.Text5);
    EXPECT_EQ(e.Text5.selLength(), 3);
    // The second departure with the same letter is the one that is reported, by another form than
    // the key notice. The total keeps the 6660,00 of the ten percent meanwhile.
    user.focus(e.g[0]);
    auto& leaveNotice = app.form<messages::FormMsgF53b>();
    EXPECT_TRUE(leaveNotice.visible());
    EXPECT_EQ(leaveNotice.Label3.caption(), "3005-5");
    EXPECT_EQ(e.Label26.caption(), "6660,00");
    app.dispatch([&] { app.unload<messages::FormMsgF53b>(); });

    // Emptied and left: "0", and the rebate rows show zero amounts.
    app.dispatch([&] { e.Text5.setText(""); });
    user.focus(e.Text5);
    user.focus(e.g[0]);
    EXPECT_EQ(e.Text5.text(), "0");
    EXPECT_EQ(e.Label26.caption(), "7400,00");
    // A zero amount is shown with no digit before the comma, so ",00" is the expected caption and
    // not "0,00".
    EXPECT_EQ(e.Label22.caption(), ",00");
}

TEST_F(QuoteTest, TheQuoteNumberMustBeANumberOfAtMostNineCharacters)
{
    Form3005& e = openEditor();
    // An empty number fails as not being a number, with the same notice that letters would get,
    // and not with one about its length.
    app.dispatch([&] { e.Text8.setText(""); });
    user.focus(e.Text8);
    user.focus(e.Text1);
    auto& notice = app.form<messages::FormMsgF53>();
    ASSERT_TRUE(notice.visible());
    EXPECT_EQ(notice.caption(), "Här kan endast tal användas");
    EXPECT_EQ(notice.Label7.caption(), "Fältet Offert nr måste vara ett tal.");
    EXPECT_EQ(notice.Label1.caption(), "Du har nu använt andra tecken.");
    EXPECT_EQ(notice.Label3.caption(), "3005-8");
    user.click(notice.Command2);

    // Ten digits are a number but one too many. The length has a code of its own, 3005-8a beside
    // 3005-8, and the selection starts at 9, on the excess digit.
    app.dispatch([&] { e.Text8.setText("1234567890"); });
    user.focus(e.Text8);
    user.focus(e.Text1);
    auto& tooLong = app.form<messages::FormMsgF53>();
    EXPECT_EQ(tooLong.Label7.caption(), "Fältet Offert nr kan ha 9 tecken.");
    EXPECT_EQ(tooLong.Label1.caption(), "Du har nu använt: 10 tecken.");
    EXPECT_EQ(tooLong.Label3.caption(), "3005-8a");
    user.click(tooLong.Command2);
    EXPECT_EQ(app.focused(), &e.Text8);
    EXPECT_EQ(e.Text8.selStart(), 9);

    // Nine digits are the longest number accepted. Finding no notice loaded also shows that the
    // button of the one before unloaded it.
    app.dispatch([&] { e.Text8.setText("123456789"); });
    user.focus(e.Text8);
    user.focus(e.Text1);
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF53>());
}

TEST_F(QuoteTest, AnEmptyDeliveryDateBecomesOneBlank)
{
    Form3005& e = openEditor();
    app.dispatch([&] { e.Text22.setText("2026-04-01"); });
    user.focus(e.Text22);
    // The key press goes through the field's own key handling; the text is then set to empty,
    // whatever the key left, so that leaving the field meets an empty date and turns it into one
    // blank.
    user.press(forms::key::Back);
    app.dispatch([&] { e.Text22.setText(""); });
    user.focus(e.Text1);
    EXPECT_EQ(e.Text22.text(), " ");
}

} // namespace
} // namespace zk::test
