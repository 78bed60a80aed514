// Typing in the settings window: the Enter chains, the refused characters,
// the length check on leaving a box and the defaults of two boxes.
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "settings/settings_window.h"
#include "settings_fixture.h"

using namespace zk;
using messages::FormMsgF53;
using settings::Form6;

namespace {

// Works in the settings window Form6 and watches the focus, the text and the notice FormMsgF53.
// The fixture shows the window before each test body runs. The tests of lengths and defaults go
// through fillAndLeave, because those rules act when a box loses the focus, not while the text
// goes in. The notice is one form shared by the boxes, so a later report takes the place of an
// earlier one. The last test also saves and reads the defaults back from the file.
class SettingsFields : public test::SettingsTest {
protected:
    SettingsFields() { app.dispatch([&] { app.show<Form6>(); }); }
    Form6& f() { return app.form<Form6>(); }
    // Puts a text into the box and leaves it for another box.
    void fillAndLeave(forms::TextBox& box, const std::string& text)
    {
        // The box must hold the focus before it can lose it. The text is then set whole, without
        // key presses, so the refusal of single characters plays no part.
        user.focus(box);
        app.dispatch([&] { box.setText(text); });
        // Text14 is the box to go to, except when it is the one being left, since staying in it
        // would start no check. What stands in the target is checked in turn when the next call
        // leaves it.
        user.focus(&box == &f().Text14 ? f().Text13 : f().Text14);
    }
    bool noticeShown() { return messages::isShown<FormMsgF53>(app); }
    void closeNotice()
    {
        // Unloads the notice directly instead of clicking its Command2, which would move the focus
        // back and select text in the box. It is also called when no notice is up.
        app.dispatch([&] { app.unload<FormMsgF53>(); });
    }
};

} // namespace

TEST_F(SettingsFields, EnterMovesAlongTheChainsNotTheTabOrder)
{
    struct Case { forms::TextBox Form6::*from; forms::Control* to; };
    // Enter and Tab part after Text1: Enter goes on to Text17, while Tab visits Text4, Text21 and
    // Text30 first. Those three form a chain of their own that ends on Command1, and Text29 joins
    // the long chain at Text17.
    const Case cases[] = {
        {&Form6::Text14, &f().Text13}, {&Form6::Text13, &f().Text12}, {&Form6::Text12, &f().Text11},
        {&Form6::Text11, &f().Text10}, {&Form6::Text10, &f().Text7},  {&Form6::Text7, &f().Text3},
        {&Form6::Text3, &f().Text2},   {&Form6::Text2, &f().Text31},  {&Form6::Text31, &f().Text9},
        {&Form6::Text9, &f().Text46},  {&Form6::Text46, &f().Text1},  {&Form6::Text1, &f().Text17},
        {&Form6::Text17, &f().Text16}, {&Form6::Text16, &f().Text15}, {&Form6::Text15, &f().Text22},
        {&Form6::Text22, &f().Text23}, {&Form6::Text23, &f().Text24}, {&Form6::Text24, &f().Text25},
        {&Form6::Text25, &f().Text25}, // its target is hidden: the focus stays
        {&Form6::Text29, &f().Text17}, {&Form6::Text4, &f().Text21},  {&Form6::Text21, &f().Text30},
        {&Form6::Text30, &f().Command1},
    };
    for (const Case& c : cases) {
        forms::TextBox& from = f().*c.from;
        SCOPED_TRACE(from.name());
        const std::string before = from.text();
        user.focus(from);
        user.press(forms::key::Return);
        EXPECT_EQ(app.focused(), c.to);
        EXPECT_EQ(from.text(), before);     // Enter inserts nothing
    }
}

TEST_F(SettingsFields, EnterOnTillbakaAfterTheNumbersPressesIt)
{
    // The first Return follows the chain from Text30 to Command1 and leaves the window open; the
    // second goes to the button, which hides the window.
    user.focus(f().Text30);
    user.press(forms::key::Return);
    EXPECT_TRUE(f().visible());
    user.press(forms::key::Return);
    EXPECT_FALSE(f().visible());
}

TEST_F(SettingsFields, TabFollowsTheTabOrderFromTillbaka)
{
    const forms::Control* expected[] = {&f().Text14, &f().Text13, &f().Text12, &f().Text11, &f().Text10,
                                        &f().Text7,  &f().Text3,  &f().Text2,  &f().Text31, &f().Text9,
                                        &f().Text46, &f().Text1,  &f().Text4,  &f().Text21, &f().Text30,
                                        &f().Text29, &f().Text17, &f().Text16, &f().Text15, &f().Text22,
                                        &f().Text23, &f().Text24, &f().Text25};
    // The expected order counts from Command1, so the test stops here if the focus begins
    // elsewhere; the comparisons after it would be shifted.
    ASSERT_EQ(app.focused(), &f().Command1);
    for (const forms::Control* c : expected) {
        user.press(forms::key::Tab);
        EXPECT_EQ(app.focused(), c) << c->name();
    }
}

TEST_F(SettingsFields, BarAndQuoteAreRefusedEverythingElseIsTaken)
{
    for (forms::TextBox* box : {&f().Text14, &f().Text11, &f().Text4, &f().Text21, &f().Text30, &f().Text25,
                                &f().Text29}) {
        SCOPED_TRACE(box->name());
        // Emptied first so that the result is just what was typed. Of the eight characters two
        // drop out, and letters pass even in Text21, whose default is the number 10.
        app.dispatch([&] { box->setText(""); });
        user.type(*box, "a|b'c1,-");
        EXPECT_EQ(box->text(), "abc1,-");
        EXPECT_FALSE(noticeShown());
    }
}

TEST_F(SettingsFields, LeavingAnOverLongBoxReportsItsLimitCountAndCode)
{
    struct Case { forms::TextBox Form6::*box; int limit; const char* label7; const char* code; };
    const Case cases[] = {
        {&Form6::Text14, 50, "Fältet Namn kan ha 50 tecken inkl. mellanslag.", "6-14"},
        {&Form6::Text13, 30, "Fältet Adress kan ha 30 tecken inkl. mellanslag.", "6-13"},
        {&Form6::Text12, 30, "Fältet Adress 2 kan ha 30 tecken inkl. mellanslag.", "6-12"},
        {&Form6::Text11, 12, "Fältet Postnr kan ha 12 tecken inkl. mellanslag.", "6-11"},
        {&Form6::Text10, 35, "Fältet Ort kan ha 35 tecken inkl. mellanslag.", "6-10"},
        {&Form6::Text7, 30, "Fältet Vår ref kan ha 30 tecken inkl. mellanslag.", "6-7"},
        {&Form6::Text3, 18, "Fältet Telefon kan ha 18 tecken inkl. mellanslag.", "6-3"},
        {&Form6::Text2, 18, "Fältet Telefax kan ha 18 tecken inkl. mellanslag.", "6-2"},
        {&Form6::Text31, 40, "Fältet Email kan ha 40 tecken inkl. mellanslag.", "6-31"},
        {&Form6::Text9, 35, "Fältet Bankgiro kan ha 35 tecken inkl. mellanslag.", "6-9"},
        {&Form6::Text46, 20, "Fältet Plusgiro kan ha 20 tecken inkl. mellanslag.", "6-46"},
        {&Form6::Text1, 25, "Fältet Org. nr kan ha 25 tecken inkl. mellanslag.", "6-1"},
        {&Form6::Text17, 100, "Fältet Faktura text kan ha 100 tecken inkl. mellanslag.", "6-17"},
        {&Form6::Text16, 100, "Fältet Påminnelse text kan ha 100 tecken inkl. mellanslag.", "6-16"},
        {&Form6::Text15, 100, "Fältet Inkasso text kan ha 100 tecken inkl. mellanslag.", "6-15"},
        {&Form6::Text22, 100, "Fältet Kreditn. text kan ha 100 tecken inkl. mellanslag.", "6-22"},
        {&Form6::Text23, 100, "Fältet Offert text kan ha 100 tecken inkl. mellanslag.", "6-23"},
        {&Form6::Text24, 100, "Fältet Orderbek. text kan ha 100 tecken inkl. mellanslag.", "6-24"},
        {&Form6::Text25, 100, "Fältet Följesed. text kan ha 100 tecken inkl. mellanslag.", "6-25"},
        {&Form6::Text29, 60, "Fältet Eng. text kan ha 60 tecken inkl. mellanslag.", "6-29"},
        {&Form6::Text4, 10, "Fältet Standard moms kan ha 10 tecken inkl. mellanslag.", "6-4"},
        {&Form6::Text21, 10, "Fältet Antal dagar kan ha 10 tecken inkl. mellanslag.", "6-21"},
        {&Form6::Text30, 10, "Fältet Giro justering kan ha 10 tecken inkl. mellanslag.", "6-30"},
    };
    for (const Case& c : cases) {
        forms::TextBox& box = f().*c.box;
        SCOPED_TRACE(box.name());
        const std::string exact(static_cast<std::size_t>(c.limit), 'x');
        fillAndLeave(box, exact);
        EXPECT_FALSE(noticeShown()) << "a text of exactly the limit passes";

        // The ö takes two bytes in UTF-8 but has to count as one character: for Text14, 50 times x
        // and an ö must be reported as 51, not 52.
        const std::string over = exact + "ö";
        fillAndLeave(box, over);
        ASSERT_TRUE(noticeShown());
        auto& n = app.form<FormMsgF53>();
        EXPECT_EQ(n.Label7.caption(), c.label7);
        EXPECT_EQ(n.Label1.caption(), "Du har nu använt: " + std::to_string(c.limit + 1) + " tecken.");
        EXPECT_EQ(n.Label3.caption(), c.code);
        EXPECT_EQ(box.text(), over) << "reported, neither cut nor refused";
        // Closed before the next round, whose first check expects no notice.
        closeNotice();
        app.dispatch([&] { box.setText(""); });    // so that leaving it later reports nothing
    }
}

TEST_F(SettingsFields, TheNoticeNamesTheBoxLeftLast)
{
    fillAndLeave(f().Text14, std::string(51, 'n'));
    // The first notice is still up here. This call ends with the focus on Text14, which is too
    // long but has not been left again, so Text24 is the last box reported.
    fillAndLeave(f().Text24, std::string(101, 'o'));
    auto& n = app.form<FormMsgF53>();
    EXPECT_EQ(n.Label7.caption(), "Fältet Orderbek. text kan ha 100 tecken inkl. mellanslag.");
    EXPECT_EQ(n.Label1.caption(), "Du har nu använt: 101 tecken.");
    EXPECT_EQ(n.Label3.caption(), "6-24");
}

TEST_F(SettingsFields, TheNoticesTillbakaSelectsTheExcessInTheSettingsBox)
{
    fillAndLeave(f().Text14, std::string(60, 'n'));
    user.click(app.form<FormMsgF53>().Command2);
    EXPECT_FALSE(app.isLoaded<FormMsgF53>());
    EXPECT_EQ(app.focused(), &f().Text14);
    // The limit of Text14 is 50, so with 60 characters the selection starts after the fiftieth and
    // covers the remaining 10.
    EXPECT_EQ(f().Text14.selStart(), 50);
    EXPECT_EQ(f().Text14.selLength(), 10);
}

TEST_F(SettingsFields, VatAndPaymentDaysFillAnEmptyBoxOnLeaving)
{
    // The text in left is put into the box, and becomes is what must stand there afterwards.
    // Eleven digits exceed the limit of 10 for Text21, so that row gives the notice and keeps its
    // text.
    struct Case { forms::TextBox Form6::*box; const char* left; const char* becomes; bool notice; };
    const Case cases[] = {
        {&Form6::Text4, "", "0", false},
        {&Form6::Text21, "", "10", false},
        {&Form6::Text4, " ", " ", false},          // a blank is not empty
        {&Form6::Text21, "12345678901", "12345678901", true},
        {&Form6::Text30, "", "", false},           // no default
        {&Form6::Text14, "", "", false},
    };
    for (const Case& c : cases) {
        forms::TextBox& box = f().*c.box;
        SCOPED_TRACE(box.name() + " left as '" + c.left + "'");
        fillAndLeave(box, c.left);
        EXPECT_EQ(box.text(), c.becomes);
        EXPECT_EQ(noticeShown(), c.notice);
        closeNotice();
    }
    // The default is part of the record, saved with it.
    fillAndLeave(f().Text4, "");
    fillAndLeave(f().Text21, "");
    user.click(f().Command1);
    // Records are counted from 1 here. The value is read over a new connection to the file, so the
    // default must have been written by Command1 and not just shown in the box.
    EXPECT_EQ(stored("mva", 1), "0");
    EXPECT_EQ(stored("dager", 1), "10");
}
