// The stand-alone start window "ZK Kunde Oppfølging": its two exits and the
// way to the maker's web page.
#include "followup_fixture.h"

#include "followup/start_window.h"
#include "platform/system/shell.h"
#include "stock/location.h"
#include "stock/stock_upgrade.h"

#include <gtest/gtest.h>

using namespace zk;
using followup::Form1000;

namespace {

class StartWindow : public test::FollowUpTest {
protected:
    Form1000& open()
    {
        // Form4001 is loaded without being shown, before the start window, so the tests can check
        // that each exit also unloads a window the user does not see.
        app.dispatch([&] {
            app.load<stock::Form4001>();
            app.show<Form1000>();
        });
        return app.form<Form1000>();
    }
};

} // namespace

TEST_F(StartWindow, AvsluttEndsTheProgramWhenNothingElseIsOpen)
{
    Form1000& w = open();
    EXPECT_EQ(w.caption(), "ZK Kunde Oppfølging");
    EXPECT_EQ(w.Label16.caption(), "Versjon 15");
    user.click(w.Command6);
    EXPECT_FALSE(app.running());
}

TEST_F(StartWindow, AvsluttClosesTheSuitesWindowsItNames)
{
    Form1000& w = open();
    openCard();
    // Loaded but not shown: the exit has to reach this window too, or the program would keep
    // running.
    app.dispatch([&] { app.load<settings::Form6>(); });
    user.click(w.Command6);
    EXPECT_FALSE(app.isLoaded<followup::Form1001>());
    EXPECT_FALSE(app.isLoaded<settings::Form6>());
    EXPECT_FALSE(app.isLoaded<stock::Form4001>());
    EXPECT_FALSE(app.running());
}

TEST_F(StartWindow, OppgraderingLeavesOnlyTheTakeoverChooser)
{
    Form1000& w = open();
    user.click(w.Command13);
    EXPECT_TRUE(shown<stock::Form4043>());
    EXPECT_FALSE(app.isLoaded<Form1000>());
    EXPECT_FALSE(app.isLoaded<stock::Form4001>());
}

TEST_F(StartWindow, TheWebPageOpensWithTheDesktopsHandlerOrIsTold)
{
    // The recording shell takes the place of the desktop's, so the address is only noted in urls
    // and no browser starts.
    auto shell = std::make_shared<sys::RecordingShell>();
    sys::setShell(shell);
    Form1000& w = open();
    app.dispatch([&] { w.visNettside(); });
    ASSERT_EQ(shell->urls.size(), 1u);
    EXPECT_EQ(shell->urls[0], Form1000::kWebPage);
    EXPECT_TRUE(dialogs->messages.empty());

    // From here the shell reports failure, and the same call must end in a message.
    shell->answer = false;
    app.dispatch([&] { w.visNettside(); });
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt, "Could not find associated Browser");
    EXPECT_EQ(dialogs->messages[0].title, "Browser Not Found");
    // The shell is shared by the whole process, so a new recorder replaces the one that answers
    // false before other tests run.
    sys::setShell(std::make_shared<sys::RecordingShell>());
}
