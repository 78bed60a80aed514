// The field-too-long notice: its texts, and what "Tillbaka" selects in the
// window that the code names.
#include "messages/field_codes.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "messages/stand_ins.h"

#include <set>

using namespace zk;
using messages::FormMsgF53;

namespace {

// Builds text from characters that may take more than one byte, which std::string(n, c) cannot do.
// "å" is two bytes in UTF-8, so repeat("å", 60) is 60 characters in 120 bytes, and a selection
// counted in bytes would give other numbers than the tests expect. Zero or a negative count gives
// an empty string.
std::string repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// The tests share one sequence: show a window, fill its boxes, report(), then back(), and look at
// selection and focus.
class TooLongNotice : public test::WindowsTest {
protected:
    // The length is only the number shown to the user. What gets selected depends on the text in
    // the box when "Tillbaka" is pressed, so a test must fill the box itself.
    void report(const std::string& label7, int length, const std::string& code)
    {
        app.dispatch([&] { messages::reportTooLong(app, label7, length, code); });
    }
    // Call report() first. form() hands out a notice even when none was reported, as the placement
    // test at the end uses, so the tests ask isLoaded() when they want to know whether the notice
    // has closed.
    void back() { user.click(app.form<FormMsgF53>().Command2); }
};

} // namespace

// Limit and count come from different arguments: 50 is part of the finished sentence from
// tooLongText(), while 52 is put into Label1 by the report. Label3 keeps the code on the window
// without showing it.
TEST_F(TooLongNotice, ReportWritesFieldLimitCountAndCodeOverTheDesign)
{
    report(messages::tooLongText("Namn", 50), 52, "6-14");
    ASSERT_TRUE(messages::isShown<FormMsgF53>(app));
    auto& n = app.form<FormMsgF53>();
    EXPECT_EQ(n.caption(), "För många tecken har använts");
    EXPECT_EQ(n.Label7.caption(), "Fältet Namn kan ha 50 tecken inkl. mellanslag.");
    EXPECT_EQ(n.Label1.caption(), "Du har nu använt: 52 tecken.");
    EXPECT_EQ(n.Label2.caption(), "Vänligen korrigera detta.");
    EXPECT_EQ(n.Label3.caption(), "6-14");
    EXPECT_FALSE(n.Label3.visible());
    EXPECT_TRUE(n.Command2.isCancel());
    EXPECT_EQ(n.Command2.caption(), "Tillbaka");
}

// The selection starts at the smaller of limit and text length and covers what lies beyond the
// limit. With limit 50, 60 characters give start 50 and length 10, and 30 characters give start 30
// and length 0. The box gets the focus even when nothing is left to select.
TEST_F(TooLongNotice, TillbakaSelectsTheExcessAndFocusesTheBox)
{
    struct Case {
        const char* code;
        int length;          // of the text in the box
        int selStart, selLength;
        const char* why;
    };
    const Case cases[] = {
        {"6-14", 60, 50, 10, "characters 51 to 60 of a 60-character name"},
        {"6-14", 52, 50, 2, "the two characters beyond 50"},
        {"6-14", 50, 50, 0, "shortened to the limit: cursor at the end, nothing selected"},
        {"6-14", 30, 30, 0, "a start beyond the end stands at the end"},
        {"6-4", 11, 10, 1, "another box of the same window"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto& settings = app.show<test::Settings>();
        // Compared as std::string because code is a char pointer, and == on two pointers would
        // compare addresses.
        forms::TextBox& box = std::string(c.code) == "6-4" ? settings.Text4 : settings.Text14;
        box.setText(repeat("å", c.length));
        report("x", c.length, c.code);
        back();
        EXPECT_FALSE(app.isLoaded<FormMsgF53>());
        EXPECT_EQ(box.selStart(), c.selStart);
        EXPECT_EQ(box.selLength(), c.selLength);
        EXPECT_EQ(app.focused(), &box);
        EXPECT_EQ(app.activeForm(), &settings);
    }
}

// The same excess rule with limit 1500, in two windows: 1600 characters give start 1500 and length
// 100. The quote code is taken from its constant because its box does not follow the usual naming.
TEST_F(TooLongNotice, MailTextsSelectBeyondFifteenHundred)
{
    for (const char* code : {"88a-1", messages::kQuoteMailCode}) {
        SCOPED_TRACE(code);
        forms::TextBox& box = std::string(code) == "88a-1" ? app.show<test::OrderMailWindow>().theBox()
                                                           : app.show<test::QuoteMailWindow>().theBox();
        box.setText(std::string(1600, 'm'));
        report("Ni kan här skriva 1500 tecken inkl. mellanslag.", 1600, code);
        back();
        EXPECT_EQ(box.selStart(), 1500);
        EXPECT_EQ(box.selLength(), 100);
        EXPECT_EQ(app.focused(), &box);
    }
}

// Lines are searched from the lowest index. The report speaks of the 70 characters in g[9], but
// g[2] with 55 is also too long and comes first, so it gets the focus and its 5 excess characters
// are selected.
TEST_F(TooLongNotice, LineTextsTakeTheFirstLongLineWhicheverWasReported)
{
    auto& editor = app.show<test::InvoiceEditor>();
    editor.g[2].setText(std::string(55, 'a'));
    editor.g[9].setText(std::string(70, 'b'));
    report("Fältet Produkt / Tjänst kan ha 50 tecken inkl. mellanslag.", 70, "G");
    back();
    EXPECT_EQ(app.focused(), &editor.g[2]);
    EXPECT_EQ(editor.g[2].selStart(), 50);
    EXPECT_EQ(editor.g[2].selLength(), 5);
    EXPECT_EQ(editor.g[9].selLength(), 0);
}

// Exactly 50 characters are still within the limit, so the search finds no line although 51 was
// reported. Unlike a single box, which is focused even without excess, the focus then stays where
// it was.
TEST_F(TooLongNotice, LineTextsWithNoLongLineSelectNothing)
{
    auto& editor = app.show<test::InvoiceEditor>();
    user.focus(editor.Text1);
    editor.g[4].setText(std::string(50, 'a'));
    report("x", 51, "G");
    back();
    EXPECT_EQ(app.focused(), &editor.Text1);
    EXPECT_EQ(editor.g[4].selLength(), 0);
}

TEST_F(TooLongNotice, TimeListDateColumnTakesTheFirstLineThatIsNoDate)
{
    auto& list = app.show<test::TimeList>();
    // All 18 lines get a date first, because an empty line counts as no date and would stop the
    // search before the lines under test.
    for (int i = 0; i < 18; ++i)
        list.c[i].setText("2030-10-10");
    list.c[3].setText("");
    list.c[5].setText("10/45/99x");
    report("Fältet Datum måste vara ett datum.", 0, "105-C");
    back();
    EXPECT_EQ(app.focused(), &list.c[3]) << "an empty element is no date";
    EXPECT_EQ(list.c[3].selLength(), 0);

    list.c[3].setText("2030-10-11");
    report("Fältet Datum måste vara ett datum.", 0, "105-C");
    back();
    EXPECT_EQ(app.focused(), &list.c[5]);
    EXPECT_EQ(list.c[5].selStart(), 0);
    EXPECT_EQ(list.c[5].selLength(), 9);
}

TEST_F(TooLongNotice, TimeListWorkTypeColumnTakesTheFirstLineThatIsNoNumber)
{
    auto& list = app.show<test::TimeList>();
    for (int i = 0; i < 18; ++i)
        list.e[i].setText("1");
    list.e[7].setText("x2");
    report("x", 0, "105-E");
    back();
    EXPECT_EQ(app.focused(), &list.e[7]);
    EXPECT_EQ(list.e[7].selLength(), 2);
}

// One box can have two codes with different results. "3005-8" selects all four characters of
// "12a4", while "3005-8a" with limit 9 selects only the tenth of "1234567890".
TEST_F(TooLongNotice, WholeTextAndFocusOnlyEntries)
{
    auto& quote = app.show<test::QuoteEditor>();
    quote.Text8.setText("12a4");
    report("Fältet Offert nr måste vara ett tal.", 0, "3005-8");
    back();
    EXPECT_EQ(quote.Text8.selStart(), 0);
    EXPECT_EQ(quote.Text8.selLength(), 4);
    EXPECT_EQ(app.focused(), &quote.Text8);

    quote.Text8.setText("1234567890");
    report("Fältet Offert nr kan ha 9 tecken.", 10, "3005-8a");
    back();
    EXPECT_EQ(quote.Text8.selStart(), 9);
    EXPECT_EQ(quote.Text8.selLength(), 1);

    auto& activities = app.show<test::ActivityRegister>();
    activities.theBox().setText("12");
    report("Fältet Typ skall ha 1 tecken. (1, 2 eller 3.)", 2, "113-4a");
    back();
    EXPECT_EQ(activities.theBox().selStart(), 1);
    EXPECT_EQ(activities.theBox().selLength(), 1);

    // A FocusOnly entry moves the focus and leaves the text unselected, even though the box holds
    // "abc".
    auto& times = app.show<test::TimeSettings>();
    times.theBox().setText("abc");
    report("x", 0, "106-4");
    back();
    EXPECT_EQ(app.focused(), &times.theBox());
    EXPECT_EQ(times.theBox().selLength(), 0);

    // The text stands in Text12, but the entry for "1001-12" names MonthView1, so the calendar
    // gets the focus and Text12 stays unselected.
    auto& card = app.show<test::FollowUpCard>();
    card.Text12.setText("not a date");
    report("x", 0, "1001-12");
    back();
    EXPECT_EQ(app.focused(), &card.MonthView1);
    EXPECT_EQ(card.Text12.selLength(), 0);
}

// The codes are near misses on purpose: "6-14 " has a space too many, "g" and "Text14" are control
// names. Text14 holds 60 characters, so a lookup that trimmed the space would show as a selection
// of 10. "Other" and the empty text are what the number-key and date-key notices leave in Label3.
TEST_F(TooLongNotice, TextsThatAreNoCodesOnlyClose)
{
    auto& settings = app.show<test::Settings>();
    settings.Text14.setText(std::string(60, 'x'));
    // Gives the focus a known place, so that the last check can tell that "Tillbaka" did not move
    // it.
    user.focus(settings.Text4);
    for (const char* code : {"", "Other", "6-14 ", "g", "99-1", "Text14"}) {
        SCOPED_TRACE(code);
        report("x", 60, code);
        back();
        EXPECT_FALSE(app.isLoaded<FormMsgF53>());
        EXPECT_EQ(settings.Text14.selLength(), 0);
        EXPECT_EQ(app.focused(), &settings.Text4);
    }
}

// The notice can outlive the window it was raised for. "Tillbaka" must look for a loaded Form6 and
// give up without one, since loading it again would bring back a window the user has closed. After
// unload() the test no longer uses the settings reference.
TEST_F(TooLongNotice, ClosedWindowIsNeitherTouchedNorLoaded)
{
    auto& settings = app.show<test::Settings>();
    settings.Text14.setText(std::string(60, 'x'));
    report("x", 60, "6-14");
    app.dispatch([&] { settings.unload(); });
    back();
    EXPECT_FALSE(app.isLoaded<test::Settings>());
    EXPECT_EQ(app.findLoaded("Form6"), nullptr);
    EXPECT_FALSE(app.isLoaded<FormMsgF53>());
}

// Hidden is not the same as closed: Form6 is still loaded, so its text is selected from 50 for 10
// characters, but it gets no focus and is not shown again.
TEST_F(TooLongNotice, HiddenWindowKeepsTheSelectionButGetsNoFocus)
{
    app.show<test::OtherWindow>();
    auto& settings = app.show<test::Settings>();
    settings.Text14.setText(std::string(60, 'x'));
    report("x", 60, "6-14");
    app.dispatch([&] { settings.hide(); });
    back();
    EXPECT_FALSE(app.isLoaded<FormMsgF53>());
    EXPECT_EQ(settings.Text14.selStart(), 50);
    EXPECT_EQ(settings.Text14.selLength(), 10);
    EXPECT_NE(app.focused(), &settings.Text14);
    EXPECT_FALSE(settings.visible());
}

// A disabled box cannot take the focus. The lookup must end quietly there, with the notice closed
// and no message box.
TEST_F(TooLongNotice, DisabledBoxEndsTheLookupAndTheNoticeCloses)
{
    auto& settings = app.show<test::Settings>();
    settings.Text14.setText(std::string(55, 'x'));
    settings.Text14.setEnabled(false);
    report("x", 55, "6-14");
    back();
    EXPECT_FALSE(app.isLoaded<FormMsgF53>());
    EXPECT_TRUE(dialogs->messages.empty()) << "no message on the way";
}

// The notice holds one code at a time, and the last report wins. Text14 is 5 characters too long
// as well, yet only the 2 excess characters of Text4 are selected.
TEST_F(TooLongNotice, SecondReportReplacesTextsAndCode)
{
    auto& settings = app.show<test::Settings>();
    settings.Text14.setText(std::string(55, 'x'));
    settings.Text4.setText(std::string(12, '1'));
    report(messages::tooLongText("Namn", 50), 55, "6-14");
    report(messages::tooLongText("Standard moms", 10), 12, "6-4");
    auto& n = app.form<FormMsgF53>();
    EXPECT_EQ(n.Label7.caption(), "Fältet Standard moms kan ha 10 tecken inkl. mellanslag.");
    EXPECT_EQ(n.Label1.caption(), "Du har nu använt: 12 tecken.");
    back();
    EXPECT_EQ(app.focused(), &settings.Text4);
    EXPECT_EQ(settings.Text4.selStart(), 10);
    EXPECT_EQ(settings.Text14.selLength(), 0);
}

// A length report writes Label7, Label1 and Label3 only. Caption and Label2 normally come from the
// design, so over an open date notice they keep the date texts.
TEST_F(TooLongNotice, LengthReportOverADateNoticeKeepsItsCaptionAndThirdLine)
{
    app.dispatch([&] { messages::reportNoDate(app); });
    report(messages::tooLongText("Namn", 50), 51, "8-1");
    auto& n = app.form<FormMsgF53>();
    EXPECT_EQ(n.caption(), "Datum är inte lagt in på rätt sätt");
    EXPECT_EQ(n.Label2.caption(), "Normalt YYYY-MM-DD (t.ex. 2030-10-10).");
    EXPECT_EQ(n.Label7.caption(), "Fältet Namn kan ha 50 tecken inkl. mellanslag.");
    EXPECT_EQ(n.Label1.caption(), "Du har nu använt: 51 tecken.");
    EXPECT_EQ(n.Label3.caption(), "8-1");
}

// Each back() closes the notice, and the next report starts from the design texts again. The
// reference is therefore fetched anew after each report, and the last caption is the design one
// although reportNotNumber() does not set it here.
TEST_F(TooLongNotice, OtherNoticesOfTheSameWindow)
{
    app.dispatch([&] {
        messages::reportNumberKey(app, messages::kNumberKeyCaption,
                                  "Fältet Inpris kan endast innehålla tal och decimal tecken.");
    });
    auto& n = app.form<FormMsgF53>();
    EXPECT_EQ(n.caption(), "Endast tal kan användas här.");
    EXPECT_EQ(n.Label1.caption(), "Du har nu använt andra tecken.");
    EXPECT_EQ(n.Label3.caption(), "Other");
    back();

    app.dispatch([&] { messages::reportDateKey(app); });
    auto& d = app.form<FormMsgF53>();
    EXPECT_EQ(d.caption(), "Endast datum kan användas här.");
    EXPECT_EQ(d.Label7.caption(), "Du har nu använt andra tecken. Tänk på att använda samma");
    EXPECT_EQ(d.Label1.caption(), "datumformat som på PCen. Normalt YYYY-MM-DD");
    EXPECT_EQ(d.Label2.caption(), "(T.ex. 2030-10-10). Vänligen korrigera detta.");
    EXPECT_EQ(d.Label3.caption(), "");
    back();

    app.dispatch([&] { messages::reportNotNumber(app, "Fältet Inpris måste vara ett tal.", "13-3"); });
    auto& m = app.form<FormMsgF53>();
    EXPECT_EQ(m.caption(), "För många tecken har använts") << "a fresh notice keeps its design caption";
    EXPECT_EQ(m.Label7.caption(), "Fältet Inpris måste vara ett tal.");
    EXPECT_EQ(m.Label3.caption(), "13-3");
}

TEST_F(TooLongNotice, PlacedAboveTheMiddleOnlyOnScreensWiderThan11000)
{
    app.screen().width = 11000;
    app.screen().height = 9000;
    auto& narrow = app.form<FormMsgF53>();
    // Copied before the unload below, because the narrow reference must not be used after it.
    const int designLeft = narrow.left(), designTop = narrow.top();
    // The notice must be loaded afresh to be placed for the new width. 11001 is the first width
    // that counts as wider than 11000.
    app.dispatch([&] { narrow.unload(); });

    app.screen().width = 11001;
    auto& wide = app.form<FormMsgF53>();
    EXPECT_EQ(wide.left(), (11001 - wide.width()) / 2);
    EXPECT_EQ(wide.top(), (9000 - wide.height()) / 2 - 250);
    EXPECT_NE(std::make_pair(designLeft, designTop), std::make_pair(wide.left(), wide.top()));
}

// Checks the entries for consistency without the separate rules. The count of 225 must be raised
// by hand when a field is added, together with a new row in kRules.
TEST(FieldCodeTable, EveryCodeOnceAndEveryEntryComplete)
{
    std::set<std::string> seen;
    for (const messages::FieldCode& e : messages::fieldCodeTable()) {
        SCOPED_TRACE(e.code);
        EXPECT_TRUE(seen.insert(e.code).second) << "code twice";
        EXPECT_NE(std::string(e.code), "");
        EXPECT_NE(std::string(e.code), "Other");
        // True only when the name begins with "Form". The next test relies on this when it cuts
        // off the first four characters.
        EXPECT_EQ(std::string(e.window).rfind("Form", 0), 0u);
        bool needsLimit = e.action == messages::FieldAction::Excess ||
                          (e.action == messages::FieldAction::LineArray && e.test == messages::LineTest::TooLong);
        // Works both ways: an Excess entry without a limit fails, and so does a FocusOnly entry
        // that has one.
        EXPECT_EQ(needsLimit, e.limit > 0);
        EXPECT_EQ(e.action == messages::FieldAction::LineArray, e.test != messages::LineTest::None);
    }
    EXPECT_EQ(seen.size(), 225u);
}

TEST(FieldCodeTable, CodesNameTheirBoxByTheRuleWhereTheRuleHolds)
{
    // "6-14" names Text14 of Form6; the table lists the exceptions.
    const std::set<std::string> exceptions = {"83a-1", "85a-1", "1001-12", "1001-17", "2003-12", "2003-17",
                                              messages::kQuoteMailCode, messages::kMemberMailCode};
    for (const messages::FieldCode& e : messages::fieldCodeTable()) {
        std::string code = e.code, window = e.window, control = e.control;
        // The skip has to come before substr(4), which throws on a control name shorter than four
        // characters such as "g". Form5 codes carry no window number: "1" stands for its Text1.
        if (window == "Form5" || exceptions.count(code) || e.action == messages::FieldAction::LineArray)
            continue;
        SCOPED_TRACE(code);
        // "Form88a" and "Text1" give "88a-1". The trailing "a" allowed below is for second codes
        // on the same box, such as "3005-8a".
        std::string expected = window.substr(4) + "-" + control.substr(4);
        EXPECT_TRUE(code == expected || code == expected + "a");
    }
}

// Case and spaces count: "G" is a code, while "g" is only the name of its control.
TEST(FieldCodeTable, LookupIsExact)
{
    ASSERT_NE(messages::findFieldCode("G"), nullptr);
    EXPECT_EQ(messages::findFieldCode("g"), nullptr);
    EXPECT_EQ(messages::findFieldCode("6-14 "), nullptr);
    EXPECT_EQ(messages::findFieldCode(""), nullptr);
    EXPECT_EQ(std::string(messages::findFieldCode("83a-1")->control), "Text13");
    EXPECT_EQ(messages::findFieldCode("113-4a")->limit, 1);
}
