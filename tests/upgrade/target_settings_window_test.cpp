// The takeover's second window over the company settings, Form38_6_ZK: its
// field entry (limits, notices with the settings window's codes selecting
// in this window, Enter chains, refused keys, empty number boxes), its
// activation and option groups, its hover help and its buttons.
#include "upgrade_fixture.h"

#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "settings/settings_window.h"
#include "settings/start_number_window.h"
#include "upgrade/target_settings_window.h"

using namespace zk;
using upgrade::Form38_6_ZK;

namespace {

// Drives one window the way a user would, through `app.dispatch` and the simulated `user`, and
// checks the outcome in control properties, in the notice windows and in the stored company
// record. Tests that depend on a field of that record write it with `setFirstCompany` before
// showing the window. Box rules run when focus leaves a box, so `fillAndLeave` is the usual way to
// trigger them, and `noticeShown` tells whether one of them objected.
class TargetSettingsTest : public test::UpgradeTest {
protected:
    Form38_6_ZK& w() { return app.form<Form38_6_ZK>(); }
    Form38_6_ZK& shownWindow()
    {
        app.dispatch([&] { w().show(); });
        return w();
    }
    // The text is set directly instead of typed, so key refusal plays no part and only the rule
    // for leaving the box is exercised. Focus normally moves on to Text14; when Text14 is itself
    // the box under test it goes to Text13, since focusing the same box again would leave nothing.
    void fillAndLeave(forms::TextBox& box, const std::string& text)
    {
        user.focus(box);
        app.dispatch([&] { box.setText(text); });
        user.focus(&box == &w().Text14 ? w().Text13 : w().Text14);
    }
    // Being loaded is checked first, so the notice is only asked for its visibility once it
    // exists.
    bool noticeShown() { return app.isLoaded<messages::FormMsgF53>() && app.form<messages::FormMsgF53>().visible(); }
    // Writes to the record with the lowest rowid, the same one `firstCompany` reads back.
    void setFirstCompany(const std::string& field, const std::string& value)
    {
        present("Varedata.mdb")
            ->execute("UPDATE vardat SET " + data::sqlIdentifier(field) +
                          " = ? WHERE rowid = (SELECT min(rowid) FROM vardat)",
                      {value});
    }
};

} // namespace

TEST_F(TargetSettingsTest, ALongTextIsReportedWithTheSettingsCodeAndKept)
{
    shownWindow();
    // The boxes are held as member pointers and resolved against `w()` inside the loop.
    struct Case { forms::TextBox Form38_6_ZK::*box; int limit; const char* label7; const char* code; };
    const Case cases[] = {
        {&Form38_6_ZK::Text14, 50, "Fältet Namn kan ha 50 tecken inkl. mellanslag.", "6-14"},
        {&Form38_6_ZK::Text31, 40, "Fältet Email kan ha 40 tecken inkl. mellanslag.", "6-31"},
        {&Form38_6_ZK::Text23, 100, "Fältet Offerttext kan ha 100 tecken inkl. mellanslag.", "6-23"},
        {&Form38_6_ZK::Text24, 100, "Fältet Orderb. text kan ha 100 tecken inkl. mellanslag.", "6-24"},
        {&Form38_6_ZK::Text4, 10, "Fältet Standard moms kan ha 10 tecken inkl. mellanslag.", "6-4"},
        {&Form38_6_ZK::Text30, 10, "Fältet Giro justering kan ha 10 tecken inkl. mellanslag.", "6-30"},
    };
    for (const Case& c : cases) {
        forms::TextBox& box = w().*c.box;
        SCOPED_TRACE(box.name());
        const std::string exact(static_cast<std::size_t>(c.limit), 'x');
        fillAndLeave(box, exact);
        EXPECT_FALSE(noticeShown()) << "a text of exactly the limit passes";
        // One character over: for Text14 that is 50 + 1 = 51, the number Label1 must show. In
        // UTF-8 the added letter takes two bytes, so a count of bytes would give 52 and fail here.
        fillAndLeave(box, exact + "ö");
        ASSERT_TRUE(noticeShown());
        auto& n = app.form<messages::FormMsgF53>();
        EXPECT_EQ(n.Label7.caption(), c.label7);
        EXPECT_EQ(n.Label1.caption(), "Du har nu använt: " + std::to_string(c.limit + 1) + " tecken.");
        EXPECT_EQ(n.Label3.caption(), c.code);
        EXPECT_EQ(box.text(), exact + "ö") << "neither cut nor refused";
        app.dispatch([&] { app.unload<messages::FormMsgF53>(); });
        // Text14 is also where focus goes after the other boxes. Left at 51 characters, it would
        // break its own limit when the next case moves focus away from it, and the notice would
        // then be about the wrong box.
        app.dispatch([&] { box.setText(""); });
    }
}

// The code names the settings window's box; the notice selects in this
// window, whose box was left, and leaves the settings window's alone.
TEST_F(TargetSettingsTest, TheNoticesTillbakaSelectsInThisWindowNeverInTheSettingsWindow)
{
    // Both windows have a Text14 and the code "6-14" fits either, so the settings window must be
    // loaded for a selection in the wrong one to be noticed.
    app.load<settings::Form6>();
    const std::string settingsName = app.form<settings::Form6>().Text14.text();
    shownWindow();
    fillAndLeave(w().Text14, std::string(60, 'n'));
    user.click(app.form<messages::FormMsgF53>().Command2);
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF53>());
    EXPECT_EQ(app.focused(), &w().Text14);
    // The selection covers just the excess: 60 characters against a limit of 50 selects 10,
    // starting at position 50.
    EXPECT_EQ(w().Text14.selStart(), 50);
    EXPECT_EQ(w().Text14.selLength(), 10);
    EXPECT_EQ(app.form<settings::Form6>().Text14.selLength(), 0);
    EXPECT_EQ(app.form<settings::Form6>().Text14.text(), settingsName);
}

TEST_F(TargetSettingsTest, EnterKeysAndEmptyNumberBoxes)
{
    shownWindow();
    // `expected` holds addresses of controls in the window, so the table is built after the window
    // is shown.
    struct Case { forms::TextBox Form38_6_ZK::*box; forms::Control* expected; };
    const Case cases[] = {
        {&Form38_6_ZK::Text1, &w().Text17},   {&Form38_6_ZK::Text29, &w().Text17},
        {&Form38_6_ZK::Text2, &w().Text31},   {&Form38_6_ZK::Text25, &w().Text25},   // Text37 is hidden
        {&Form38_6_ZK::Text30, &w().Command1}, {&Form38_6_ZK::Text4, &w().Text21},
    };
    for (const Case& c : cases) {
        forms::TextBox& box = w().*c.box;
        SCOPED_TRACE(box.name());
        user.type(box, "\r");
        EXPECT_EQ(app.focused(), c.expected);
    }
    EXPECT_TRUE(w().visible()) << "Enter on Tillbaka's box does not press it";

    // Emptied first so that the result holds nothing but the keys typed next: four are sent and
    // two arrive.
    app.dispatch([&] { w().Text4.setText(""); });
    user.type(w().Text4, "a|'1");
    EXPECT_EQ(w().Text4.text(), "a1") << "letters pass, | and ' are refused";
    struct Empty { forms::TextBox Form38_6_ZK::*box; const char* becomes; };
    // Only the first element names `Empty`; the loop deduces the list's element type from it.
    // Text4 and Text21 get a default on being left empty, while Text30 stays empty.
    for (const Empty& e : {Empty{&Form38_6_ZK::Text4, "0"}, {&Form38_6_ZK::Text21, "10"}, {&Form38_6_ZK::Text30, ""}}) {
        fillAndLeave(w().*e.box, "");
        EXPECT_EQ((w().*e.box).text(), e.becomes) << (w().*e.box).name();
        EXPECT_FALSE(noticeShown());
    }
}

// A window only loaded runs no activation; shown, it selects its options
// from the record, and a selection runs the button's rule.
TEST_F(TargetSettingsTest, TheActivationSelectsTheOptionsFromTheRecord)
{
    struct Case {
        const char* skriver;
        const char* giro;
        const char* res3;
        forms::OptionButton Form38_6_ZK::*layout;
        const char* skriverAfter;
        const char* giroAfter;
        bool choiceShown;
    };
    // The stored values need not survive as they are: a skriver of "3" or an empty one ends as "2"
    // in Text18, and an empty giro ends as "Nei" in Text19.
    const Case cases[] = {
        {"1", "Nei", "0", &Form38_6_ZK::Option24, "1", "Nei", true},
        {"3", "Ja", "2", &Form38_6_ZK::Option10, "2", "Ja", false},
        {"", "", "", &Form38_6_ZK::Option9, "2", "Nei", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("skriver '") + c.skriver + "', giro '" + c.giro + "'");
        setFirstCompany("skriver", c.skriver);
        setFirstCompany("giro", c.giro);
        setFirstCompany("res3", c.res3);
        // The same for all three cases, so the Option6 expectation needs no column in the table.
        setFirstCompany("mvainst", "Ja");
        app.load<Form38_6_ZK>();
        EXPECT_FALSE(w().Text29.visible()) << "no activation before it is shown";
        EXPECT_TRUE(w().Option5.value()) << "the design default";
        shownWindow();
        EXPECT_TRUE(w().Text29.visible());
        EXPECT_TRUE(w().Option6.value());
        EXPECT_TRUE((w().*c.layout).value());
        EXPECT_EQ(w().Text18.text(), c.skriverAfter);
        EXPECT_EQ(w().Text19.text(), c.giroAfter);
        EXPECT_EQ(w().Command3.visible(), c.choiceShown);
        // The next case must start from an unloaded window, or its checks before showing would see
        // the options this activation selected.
        app.dispatch([&] { app.unload<Form38_6_ZK>(); });
    }
}

TEST_F(TargetSettingsTest, HoverHelpFollowsTheCurrentCompanysSwitch)
{
    // Only the exact spelling "Ja" turns the help on; "ja" and an empty value leave it off. This
    // window stays loaded between the passes, so a changed res1 has to take effect without
    // reloading it.
    for (const char* res1 : {"ja", "", "Ja"}) {
        SCOPED_TRACE(res1);
        setFirstCompany("res1", res1);
        // Keeps a settings window loaded under the previous res1 from carrying over into this
        // pass.
        app.dispatch([&] { app.unload<settings::Form6>(); });
        shownWindow();
        user.mouseMove(w().Text17);
        if (std::string(res1) != "Ja") {
            EXPECT_FALSE(w().Text41.visible());
            continue;
        }
        ASSERT_TRUE(w().Text41.visible());
        EXPECT_EQ(w().Text41.top(), 4650);
        EXPECT_EQ(w().Text41.left(), 4000);
        EXPECT_EQ(w().Text41.height(), 1200);
        EXPECT_EQ(w().Text41.width(), 5300);
        user.mouseMove(w().Text30);
        // The taller help grows upwards and its bottom edge stays put: 4650 + 1200 and 4350 + 1500
        // both give 5850.
        EXPECT_EQ(w().Text41.top(), 4350);
        EXPECT_EQ(w().Text41.height(), 1500);
        user.mouseMove(w());
        EXPECT_FALSE(w().Text41.visible()) << "the background hides it";
    }
}

TEST_F(TargetSettingsTest, TillbakaSavesTheRecordAndValjKnowsAChosenStartNumber)
{
    setFirstCompany("res3", "1");
    shownWindow();
    user.type(w().Text14, " Ändrat");
    user.click(w().Command1);
    EXPECT_FALSE(w().visible());
    // Looks only for the typed part, so the test does not depend on the company name already
    // stored.
    EXPECT_NE(firstCompany("Navn").find(" Ändrat"), std::string::npos);

    shownWindow();
    user.click(w().Command3);
    EXPECT_TRUE(app.isLoaded<settings::Form86>());
    // Unloaded so that the last check proves the second click did not open it again.
    app.dispatch([&] { app.unload<settings::Form86>(); });
    // With a number in Text42 the same button answers with a notice instead of opening the start
    // number window.
    app.dispatch([&] { w().Text42.setText("3"); });
    user.click(w().Command3);
    EXPECT_EQ(app.form<messages::FormMsgF55>().caption(), "Startnummer är redan valt.");
    EXPECT_FALSE(app.isLoaded<settings::Form86>());
}
