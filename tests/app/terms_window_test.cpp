// The terms window: the acceptance flag file decides whether the user sees
// the terms or goes straight to the stock window.
#include "app/terms_window.h"
#include "platform/forms/driver.h"
#include "stock/stock_window.h"
#include "support/file_helpers.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

using namespace zk;
using zk::app::sikkerhet_form;
using zk::stock::Form4009;

namespace {

// Drives the windows of an application whose drive is a temporary folder, so what one run writes
// to the flag file can be read back by the test or by a second application.
class TermsWindow : public ::testing::Test {
protected:
    // The folder has to exist before Yes is clicked: without it the answer is not stored, as
    // TermsWindowWithoutEditionFolder shows.
    void SetUp() override
    {
        drive.createFolder("ZK_Lager");
        app.setDialogs(dialogs);
    }
    std::filesystem::path flagFile() const { return drive.root() / "ZK_Lager" / "control.cfg"; }
    void start() { app.dispatch([&] { app::start(app); }); }

    // The order of the members matters: user holds on to app and must come after it, and drive
    // comes first so that it is removed last, after the application is gone.
    test::TempDrive drive;
    forms::Application app;
    std::shared_ptr<forms::ScriptedDialogs> dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::Driver user{app};
};

} // namespace

TEST_F(TermsWindow, FirstStartShowsTheTermsWithTheFocusInTheAgreement)
{
    start();
    ASSERT_TRUE(app.isLoaded<sikkerhet_form>());
    auto& terms = app.form<sikkerhet_form>();
    EXPECT_TRUE(terms.visible());
    EXPECT_EQ(terms.caption(), "Välkommen till Tavrino");
    EXPECT_EQ(app.focused(), &terms.Text2);
    EXPECT_EQ(terms.Command1.caption(), "Ja");
    EXPECT_EQ(terms.Command2.caption(), "Nej");
    EXPECT_EQ(terms.Label1.caption(), "Tryck Page down för att läsa hela licensavtalet.");
    EXPECT_EQ(terms.Label2.caption(), "Godtar du villkoren i licensavtalet ?");
    // The agreement cannot be edited, but Page Down scrolls it.
    std::string text = terms.Text2.text();
    // The typed letter must leave the text as it was, while the key after it must still reach the
    // box and move its first shown line below 0.
    user.type(terms.Text2, "x");
    user.press(forms::key::PageDown);
    EXPECT_EQ(terms.Text2.text(), text);
    EXPECT_GT(terms.Text2.scrollLine(), 0);
    EXPECT_FALSE(app.isLoaded<Form4009>());
}

TEST_F(TermsWindow, YesWritesTheFlagLineAndOpensTheStockWindow)
{
    start();
    user.click(app.form<sikkerhet_form>().Command1);
    // One digit, 113 blanks and the line end make 116 bytes, well over the 50 characters that a
    // start needs to accept the flag.
    EXPECT_EQ(test::fileText(flagFile()), "1" + std::string(113, ' ') + "\r\n");
    EXPECT_FALSE(app.isLoaded<sikkerhet_form>());
    ASSERT_TRUE(app.isLoaded<Form4009>());
    EXPECT_TRUE(app.form<Form4009>().visible());
}

TEST_F(TermsWindow, TheNextStartGoesStraightToTheStockWindow)
{
    test::putFile(flagFile(), "1" + std::string(113, ' ') + "\r\n");
    start();
    EXPECT_FALSE(app.isLoaded<sikkerhet_form>());
    EXPECT_TRUE(app.form<Form4009>().visible());
    EXPECT_EQ(app.activeForm(), &app.form<Form4009>());
}

TEST_F(TermsWindow, TheFlagIsReadAsTheLeadingNumberOfItsFirst50Characters)
{
    // With 60 blanks added even a single digit gives 61 characters, so the padded cases are
    // decided by their number alone. The first case goes without: its 1 would be accepted, but it
    // has only 3 characters.
    const std::string pad(60, ' ');
    struct Case { std::string content; bool accepted; };
    const Case cases[] = {
        {"1\r\n", false},             // shorter than 50 characters
        {"01" + pad, true},
        {"1.0" + pad, true},
        {"1abc" + pad, true},
        {"  \t1" + pad, true},
        {"0" + pad, false},
        {"2" + pad, false},
        {"-1" + pad, false},
        {"abc" + pad, false},
        {"1 2" + pad, false},         // the blank is passed over: 12
        {"1e999" + pad, false},       // too large to hold
    };
    // Each case gets its own application, since a window loaded for one case would still count as
    // loaded in the next.
    for (const Case& c : cases) {
        forms::Application fresh;
        test::putFile(flagFile(), c.content);
        fresh.dispatch([&] { app::start(fresh); });
        EXPECT_EQ(fresh.isLoaded<sikkerhet_form>(), !c.accepted) << c.content.substr(0, 6);
        EXPECT_EQ(fresh.isLoaded<Form4009>(), c.accepted) << c.content.substr(0, 6);
    }
}

TEST_F(TermsWindow, AShortFlagFileIsRewrittenByYes)
{
    test::putFile(flagFile(), "1\r\n");
    start();
    user.click(app.form<sikkerhet_form>().Command1);
    // 1 + 113 + 2 bytes: the old 3 bytes are replaced. Had the line been added after them, the
    // size would be 119.
    EXPECT_EQ(test::fileText(flagFile()).size(), 116u);

    // A second application on the same drive stands for the next start; it knows of the answer
    // only through the file.
    forms::Application next;
    next.dispatch([&] { app::start(next); });
    EXPECT_FALSE(next.isLoaded<sikkerhet_form>());
    EXPECT_TRUE(next.isLoaded<Form4009>());
}

TEST_F(TermsWindow, NoAndTheCloseBoxEndTheProgramAndLeaveTheFlagAlone)
{
    // Long enough to be read, but with the number 0, so the terms are shown and a changed file
    // would be noticed.
    test::putFile(flagFile(), "0" + std::string(60, ' '));
    start();
    user.click(app.form<sikkerhet_form>().Command2);
    EXPECT_FALSE(app.running());
    EXPECT_EQ(test::fileText(flagFile()), "0" + std::string(60, ' '));

    // The first application has ended with No, so the close box needs a new one.
    forms::Application again;
    again.dispatch([&] { app::start(again); });
    forms::Driver user2(again);
    user2.closeByTitleBar(again.form<sikkerhet_form>());
    EXPECT_FALSE(again.running());
    EXPECT_EQ(test::fileText(flagFile()), "0" + std::string(60, ' '));
}

TEST(TermsWindowWithoutEditionFolder, YesOpensTheStockWindowAndCreatesNothing)
{
    test::TempDrive drive;
    drive.create();
    forms::Application app;
    forms::Driver user(app);
    app.dispatch([&] { app::start(app); });
    ASSERT_TRUE(app.isLoaded<sikkerhet_form>());
    user.click(app.form<sikkerhet_form>().Command1);
    EXPECT_TRUE(app.isLoaded<Form4009>());
    EXPECT_FALSE(app.isLoaded<sikkerhet_form>());
    EXPECT_FALSE(std::filesystem::exists(drive.root() / "ZK_Lager"));
}

TEST(TermsWindowPlacement, SitsExactlyInTheMiddleOfAWideScreen)
{
    test::TempDrive drive;
    struct Case { int screenWidth; bool moved; };
    // 11000 is the widest screen on which the window stays in the corner; one unit more centres
    // it. The height is the same in each case, so the width alone decides, for the top edge too.
    for (Case c : {Case{11000, false}, Case{11001, true}, Case{28800, true}}) {
        forms::Application app;
        // The size is set before the window is first asked for, so that its placement can go by
        // it.
        app.screen().width = c.screenWidth;
        app.screen().height = 16200;
        auto& f = app.form<sikkerhet_form>();
        if (c.moved) {
            EXPECT_EQ(f.left(), (c.screenWidth - f.width()) / 2);
            EXPECT_EQ(f.top(), (16200 - f.height()) / 2);
        } else {
            EXPECT_EQ(f.left(), 0);
            EXPECT_EQ(f.top(), 0);
        }
    }
}
