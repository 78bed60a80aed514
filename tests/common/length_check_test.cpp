// The field-length check on leaving a field, and the way back from the
// notice to the excess characters.
#include "common/length_check.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "messages/stand_ins.h"

using namespace zk;
using messages::FormMsgF53;

namespace {

// The customer register's name and post-code fields.
class Register : public test::StandIn {
public:
    // The two boxes differ in limit and code, so a test can tell from the notice which field it is
    // about.
    explicit Register(forms::Application& app) : StandIn(app, "Form8")
    {
        // Tab from Text1 has to land on Text4; the test where both fields are too long relies on
        // this order.
        Text1.setTabIndex(0);
        Text4.setTabIndex(1);
        // The limit comes first, then the sentence the notice shows in Label7, then the code it
        // shows in Label3.
        common::lengthOnLeave(Text1, {50, messages::tooLongText("Namn", 50), "8-1"});
        common::lengthOnLeave(Text4, {10, messages::tooLongText("Postnr", 10), "8-4"});
    }
    forms::TextBox Text1{*this, "Text1"};
    forms::TextBox Text4{*this, "Text4"};
};

class LengthCheck : public test::WindowsTest {};

} // namespace

TEST_F(LengthCheck, OnlyATextLongerThanTheLimitIsReported)
{
    struct Case {
        std::string text;
        bool reported;
        const char* used;
    };
    // The limit itself is still allowed: 50 characters pass and 51 are reported. Fifty "ö" take
    // 100 bytes in UTF-8 yet pass, so the check has to count characters, not bytes.
    const Case cases[] = {
        {std::string(50, 'a'), false, ""},
        {std::string(51, 'a'), true, "Du har nu använt: 51 tecken."},
        {[] { std::string s; for (int i = 0; i < 50; ++i) s += "ö"; return s; }(), false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto& w = app.show<Register>();
        w.Text1.setText(c.text);
        user.focus(w.Text1);
        user.press(forms::key::Tab);
        EXPECT_EQ(app.isLoaded<FormMsgF53>(), c.reported);
        if (c.reported) {
            auto& n = app.form<FormMsgF53>();
            EXPECT_EQ(n.Label7.caption(), "Fältet Namn kan ha 50 tecken inkl. mellanslag.");
            EXPECT_EQ(n.Label1.caption(), c.used);
            EXPECT_EQ(n.Label3.caption(), "8-1");
            // The notice is unloaded before the next case, since isLoaded would otherwise still be
            // true for a text that is not reported.
            app.dispatch([&] { n.unload(); });
        }
        EXPECT_EQ(w.Text1.text(), c.text) << "the text is neither cut nor refused";
    }
}

TEST_F(LengthCheck, TheNoticeNamesTheFieldLeftLast)
{
    auto& w = app.show<Register>();
    w.Text1.setText(std::string(52, 'n'));
    w.Text4.setText("123 45 67890");
    user.focus(w.Text1);
    user.press(forms::key::Tab);     // name reported, then the post code as the notice takes the focus
    // Both reports use the same notice window, so the later one overwrites the texts of the first.
    // The post code counts 12 because its two spaces are included: 3 + 1 + 2 + 1 + 5.
    auto& n = app.form<FormMsgF53>();
    EXPECT_EQ(n.Label7.caption(), "Fältet Postnr kan ha 10 tecken inkl. mellanslag.");
    EXPECT_EQ(n.Label1.caption(), "Du har nu använt: 12 tecken.");
    EXPECT_EQ(n.Label3.caption(), "8-4");
}

TEST_F(LengthCheck, TillbakaSelectsTheExcessAndTypingReplacesIt)
{
    auto& w = app.show<Register>();
    w.Text4.setText("123 45 67890");
    user.focus(w.Text4);
    user.press(forms::key::Tab);
    // Command2 closes the notice and returns to the field with the part beyond the limit selected:
    // from position 10, 12 - 10 = 2 characters, here "90".
    user.click(app.form<FormMsgF53>().Command2);
    EXPECT_FALSE(app.isLoaded<FormMsgF53>());
    EXPECT_EQ(app.focused(), &w.Text4);
    EXPECT_EQ(w.Text4.selStart(), 10);
    EXPECT_EQ(w.Text4.selLength(), 2);
    user.type(w.Text4, "x");
    // The typed x replaces "90" and gives 11 characters, still one over. Typing is not held to the
    // limit, unlike a paste; the check comes on leaving the field.
    EXPECT_EQ(w.Text4.text(), "123 45 678x");
}

TEST_F(LengthCheck, CheckLengthTellsWhetherItReported)
{
    auto& w = app.show<Register>();
    w.Text4.setText("12345678901");
    bool reported = false;
    app.dispatch([&] { reported = common::checkLength(w.Text4, {10, "x", "8-4"}); });
    EXPECT_TRUE(reported);
    EXPECT_TRUE(messages::isShown<FormMsgF53>(app));
    // The same 11 characters against a limit of 11 are not reported. The first notice has not been
    // unloaded, so the return value is what tells the two calls apart.
    app.dispatch([&] { reported = common::checkLength(w.Text4, {11, "x", "8-4"}); });
    EXPECT_FALSE(reported);
}

TEST_F(LengthCheck, APasteOverTheLimitIsRefusedWithTheNotice)
{
    struct Case {
        const char* why;
        std::string before;
        int selStart, selLength;
        std::string pasted;
        std::string after;
        const char* used;      // the notice's count; "" for none
    };
    // What counts is the length after the paste: text before, minus selection, plus pasted text.
    // One over is 6 - 0 + 5 = 11 and is refused. The third case gives 11 - 3 + 1 = 9, though 12
    // without the subtraction. The last pastes nothing over four characters, 12 - 4 = 8.
    const Case cases[] = {
        {"up to the limit", "123 45", 6, 0, "6789", "123 456789", ""},
        {"one over", "123 45", 6, 0, "67890", "123 45", "Du har nu använt: 11 tecken."},
        {"over the limit only without what it replaces", "123 45 6789", 0, 3, "1", "1 45 6789", ""},
        {"cutting from a text over the limit", "123 45 67890", 0, 4, "", "45 67890", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto& w = app.show<Register>();
        w.Text4.setText(c.before);
        user.focus(w.Text4);
        user.select(w.Text4, c.selStart, c.selLength);
        user.paste(w.Text4, c.pasted);
        // A refused paste leaves the old text whole; it is not filled up to the limit with the
        // first part of what was pasted.
        EXPECT_EQ(w.Text4.text(), c.after);
        EXPECT_EQ(messages::isShown<FormMsgF53>(app), *c.used != 0);
        if (*c.used) {
            auto& n = app.form<FormMsgF53>();
            EXPECT_EQ(n.Label7.caption(), "Fältet Postnr kan ha 10 tecken inkl. mellanslag.");
            EXPECT_EQ(n.Label1.caption(), c.used);
            EXPECT_EQ(n.Label3.caption(), "8-4");
            app.dispatch([&] { n.unload(); });
        }
        app.dispatch([&] { w.unload(); });
    }
}
