// Window lifetime: load on touch, show, hide, unload, activation and the end
// of the program.
#include "platform/forms/application.h"
#include "platform/forms/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace zk::forms;

namespace {

// Follows windows from their first touch to the end of the program. Window handlers write to this
// one log, a global so that it outlives the windows; the fixture empties it before each of its
// tests. app.form, show and load bring a window in when it is not loaded, so a test asks isLoaded
// or findLoaded when it must not cause that. An action run through Driver or app.dispatch also
// settles the program's end: if it took the last shown window away, the hidden ones are asked to
// close too.
std::vector<std::string> g_log;

// Stays hidden in these tests and stands for a window that keeps state. Form_Load writes the
// caption, so a caption set by a test lasts until the window is loaded again.
class Holder : public Form {
public:
    explicit Holder(Application& a) : Form(a, "Holder") {}
    Label Label1{*this, "Label1"};

protected:
    void Form_Load() override
    {
        g_log.push_back("Holder.Load");
        Label1.setCaption("Label1");
    }
    void Form_Unload() override { g_log.push_back("Holder.Unload"); }
};

class Main : public Form {
public:
    explicit Main(Application& a) : Form(a, "Main")
    {
        Close.setCaption("Stäng");
        // Calls app() through this window after unload(), so the object must live until its
        // running handler has returned.
        Close.Click.set([this] {
            unload();
            // The handler goes on after its window was unloaded; touching
            // another window still works.
            app().form<Holder>().Label1.setCaption("after");
        });
    }
    CommandButton Close{*this, "Close"};
    int activations = 0;

protected:
    void Form_Load() override { g_log.push_back("Main.Load"); }
    void Form_Activate() override
    {
        ++activations;
        g_log.push_back("Main.Activate");
    }
    void Form_Unload() override { g_log.push_back("Main.Unload"); }
};

// Logs its activation but neither load nor unload, so those leave no entry in the logs compared
// below.
class Dialog : public Form {
public:
    explicit Dialog(Application& a) : Form(a, "Dialog") {}
    CommandButton Back{*this, "Back"};

protected:
    void Form_Activate() override { g_log.push_back("Dialog.Activate"); }
};

// Opens Main and closes itself inside its own Load handler.
class Starter : public Form {
public:
    explicit Starter(Application& a) : Form(a, "Starter") {}

protected:
    void Form_Load() override
    {
        // Main is on the screen before this window goes, so the program is not left without one.
        app().show<Main>();
        unload();
    }
};

class WindowLifetime : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    Application app;
    Driver drive{app};
};

} // namespace

TEST_F(WindowLifetime, TouchingAWindowLoadsItHiddenOnce)
{
    EXPECT_FALSE(app.isLoaded<Holder>());
    EXPECT_EQ(app.form<Holder>().Label1.caption(), "Label1");
    app.form<Holder>().Label1.setCaption("7");
    EXPECT_TRUE(app.isLoaded<Holder>());
    EXPECT_FALSE(app.form<Holder>().visible());
    // A single Load, though the window has been touched several times by now.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Holder.Load"}));
    EXPECT_EQ(app.form<Holder>().Label1.caption(), "7");
}

TEST_F(WindowLifetime, UnloadingAWindowThatIsNotLoadedDoesNothing)
{
    app.unload<Holder>();
    app.unloadByName("Holder");
    app.unloadByName("Form515");   // a window the program does not have
    EXPECT_FALSE(app.isLoaded<Holder>());
    EXPECT_TRUE(g_log.empty());
}

TEST_F(WindowLifetime, ReloadStartsFromTheDesignState)
{
    app.form<Holder>().Label1.setCaption("3");
    app.unload<Holder>();
    EXPECT_FALSE(app.isLoaded<Holder>());
    // The touch loads the window again, which is the second Load below and brings the caption back
    // from 3.
    EXPECT_EQ(app.form<Holder>().Label1.caption(), "Label1");
    EXPECT_EQ(g_log, (std::vector<std::string>{"Holder.Load", "Holder.Unload", "Holder.Load"}));
}

TEST_F(WindowLifetime, AWindowMayCloseItselfInItsLoadHandler)
{
    // show has to cope with a window that is already unloaded when its Load handler returns.
    app.show<Starter>();
    EXPECT_FALSE(app.isLoaded<Starter>());
    EXPECT_TRUE(app.isLoaded<Main>());
    EXPECT_TRUE(app.form<Main>().visible());
    EXPECT_EQ(app.activeForm(), &app.form<Main>());
    EXPECT_TRUE(app.running());
}

TEST_F(WindowLifetime, ShowActivatesAndTheWindowBelowIsActivatedWhenTheTopCloses)
{
    Main& m = app.show<Main>();
    EXPECT_EQ(m.activations, 1);
    app.show<Main>();   // already active: no second Activate
    EXPECT_EQ(m.activations, 1);
    app.load<Dialog>();   // loaded only: no Activate
    app.show<Dialog>();
    EXPECT_EQ(app.activeForm(), &app.form<Dialog>());
    app.unload<Dialog>();
    EXPECT_EQ(m.activations, 2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Main.Load", "Main.Activate", "Dialog.Activate",
                                               "Main.Activate"}));
}

TEST_F(WindowLifetime, HidingKeepsStateAndTheProgramEndsWithItsLastWindow)
{
    Main& m = app.show<Main>();
    app.form<Holder>().Label1.setCaption("5");
    // Called directly, not through app.dispatch, so the hidden Holder is not closed with it. The
    // same call inside a dispatch ends the program, as TheLastWindowShownTakesTheHiddenOnesWithIt
    // shows.
    m.hide();
    EXPECT_TRUE(app.isLoaded<Main>());
    EXPECT_FALSE(m.visible());
    EXPECT_EQ(app.activeForm(), nullptr);
    app.unload<Main>();
    EXPECT_TRUE(app.running());   // the hidden holder keeps it alive
    EXPECT_EQ(app.form<Holder>().Label1.caption(), "5");
    app.unload<Holder>();
    EXPECT_FALSE(app.running());
}

TEST_F(WindowLifetime, AHandlerThatUnloadsItsOwnWindowRunsOnSafely)
{
    // With Main as the only window shown, its closing would unload Holder too, and reading the
    // caption would load it anew as Label1.
    app.show<Dialog>();   // stays on the screen
    Main& m = app.show<Main>();
    drive.click(m.Close);
    EXPECT_FALSE(app.isLoaded<Main>());
    EXPECT_EQ(app.form<Holder>().Label1.caption(), "after");
    EXPECT_EQ(app.findLoaded("Main"), nullptr);
    EXPECT_NE(app.findLoaded("Holder"), nullptr);
}

TEST_F(WindowLifetime, CloseByTitleBarRunsTheUnloadHandler)
{
    Main& m = app.show<Main>();
    drive.closeByTitleBar(m);
    EXPECT_FALSE(app.isLoaded<Main>());
    EXPECT_EQ(g_log.back(), "Main.Unload");
    EXPECT_FALSE(app.running());
}

TEST_F(WindowLifetime, SetFocusIntoAnotherShownWindowActivatesItAndKeysGoThere)
{
    Main& m = app.show<Main>();
    app.show<Dialog>();
    std::string typedInto;
    m.Close.KeyDown.set([&](int&, int) { typedInto = "Main.Close"; });
    // Focus and active window have changed by the time setFocus returns; the checks stand inside
    // the dispatch to show this.
    app.dispatch([&] {
        m.Close.setFocus();
        EXPECT_EQ(app.activeForm(), &m);
        EXPECT_EQ(app.focused(), &m.Close);
    });
    drive.press(key::F9);
    EXPECT_EQ(typedInto, "Main.Close");
    EXPECT_EQ(g_log, (std::vector<std::string>{"Main.Load", "Main.Activate", "Dialog.Activate",
                                               "Main.Activate"}));
}

TEST_F(WindowLifetime, TheUserMovingOrSizingAWindowSetsItsPlaceAndSize)
{
    Main& m = app.show<Main>();
    drive.placeForm(m, 1500, 900, 6000, 4200);
    EXPECT_EQ(m.left(), 1500);
    EXPECT_EQ(m.top(), 900);
    EXPECT_EQ(m.width(), 6000);
    EXPECT_EQ(m.height(), 4200);
    int clicks = 0;
    // Adds the button's number, so one press of button 2 gives 2 and a press reported twice would
    // give 4.
    m.MouseDown.set([&](int button, int, double, double) { clicks += button; });
    // Puts another window in front, so the press has something to change.
    app.show<Dialog>();
    drive.mouseDownForm(m, 2);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(app.activeForm(), &m);    // a press on the background turns to the window
}

TEST(WindowPlacement, CentresOnlyOnScreensWiderThan11000Twips)
{
    struct Case { int screenWidth; int offset; int left; int top; };
    // The sums take a window of 4800 by 3600. At 11001 wide, 6201 / 2 is cut to 3100; on the last
    // screen left is 5100 and top 2700 - 250 = 2450, so the offset moves the window up.
    const Case cases[] = {
        {11000, 250, 100, 200},          // exactly 11000: design place kept
        {11001, 0, (11001 - 4800) / 2, (9000 - 3600) / 2},
        {15000, 250, (15000 - 4800) / 2, (9000 - 3600) / 2 - 250},
    };
    for (const Case& c : cases) {
        Application app;
        app.screen().width = c.screenWidth;
        app.screen().height = 9000;
        Form& f = app.form<Holder>();
        // A place that centring would not give, so a window left alone can be told from one that
        // was centred.
        f.move(100, 200);
        f.centre(c.offset);
        EXPECT_EQ(f.left(), c.left) << c.screenWidth;
        EXPECT_EQ(f.top(), c.top) << c.screenWidth;
    }
}

TEST(MessageBox, ABoxWithoutTitleCarriesTheApplicationTitle)
{
    Application app;
    auto dialogs = std::make_shared<ScriptedDialogs>();
    app.setDialogs(dialogs);
    // The answer must be waiting when msgBox asks, which then returns it.
    dialogs->messageAnswers.push_back(mb::No);
    EXPECT_EQ(app.msgBox("Vill du söka efter flera? ", mb::YesNo), mb::No);
    app.msgBox("Text", mb::OKOnly, "Egen titel");
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[0].title, "ZKLagerInventering");
    EXPECT_EQ(dialogs->messages[0].prompt, "Vill du söka efter flera? ");
    EXPECT_EQ(dialogs->messages[1].title, "Egen titel");
}

namespace {

// Refuses to close while its text holds something, as a window refuses
// that would lose what the user typed; hidden, it shows itself to say so.
class Guarded : public Form {
public:
    explicit Guarded(Application& a) : Form(a, "Guarded") {}
    TextBox Text1{*this, "Text1"};
    std::vector<bool> asked;   // byUser of each question

protected:
    void Form_QueryUnload(bool& cancel, bool byUser) override
    {
        // Recorded before the decision, so a refused question is counted as well.
        asked.push_back(byUser);
        cancel = !Text1.text().empty();
        // Shown only when it refuses: a hidden window that may close stays out of sight.
        if (cancel && !visible())
            show();
    }
    void Form_Unload() override { g_log.push_back("Guarded.Unload"); }
};

} // namespace

TEST_F(WindowLifetime, AWindowThatRefusesStaysOpenWhicheverWayItIsClosed)
{
    Guarded& g = app.show<Guarded>();
    g.Text1.setText("skrivet");
    drive.closeByTitleBar(g);
    // The title bar counts as the user, unloadForm and unloadByName as code, which gives true,
    // false, false below.
    EXPECT_FALSE(app.unloadForm(g));
    app.unloadByName("Guarded");
    EXPECT_TRUE(g.loaded());
    EXPECT_TRUE(g.visible());
    EXPECT_EQ(g.asked, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(g_log.empty()) << "no Unload handler ran";

    g.Text1.setText("");
    EXPECT_TRUE(app.unloadForm(g));
    EXPECT_FALSE(app.isLoaded<Guarded>());
    EXPECT_EQ(g_log, (std::vector<std::string>{"Guarded.Unload"}));
}

TEST_F(WindowLifetime, AskingFirstClosesNothingAndStopsAtTheFirstRefusal)
{
    app.show<Main>();
    Guarded& g = app.show<Guarded>();
    g.Text1.setText("skrivet");
    // Main agrees and is still loaded afterwards; Guarded is asked second and its refusal settles
    // the answer.
    EXPECT_FALSE(app.mayUnloadAll({"Main", "Guarded", "Form515"}));
    EXPECT_TRUE(app.isLoaded<Main>());
    EXPECT_TRUE(app.isLoaded<Guarded>());
    EXPECT_EQ(g.asked.size(), 1u);

    g.Text1.setText("");
    EXPECT_TRUE(app.mayUnloadAll({"Main", "Guarded"}));
    EXPECT_TRUE(app.isLoaded<Guarded>()) << "asking closes nothing";
    // Touching Holder loads it for the question; without a Form_QueryUnload of its own it does not
    // object.
    EXPECT_TRUE(app.mayUnload(app.form<Holder>())) << "a window without a question may close";
}

// The program never runs on without a window on the screen: the action that
// takes away the last window shown closes the windows still loaded hidden,
// and the program ends. A hidden window that refuses shows itself instead.
TEST_F(WindowLifetime, TheLastWindowShownTakesTheHiddenOnesWithIt)
{
    struct Case {
        const char* how;
        std::function<void(Main&)> act;
    };
    // Each act takes Main off the screen in its own way. The last one throws after the unload, so
    // closing the hidden windows must not hang on the handler ending normally.
    const Case cases[] = {
        {"the close box", [&](Main& m) { drive.closeByTitleBar(m); }},
        {"its own button, touching the holder after", [&](Main& m) { drive.click(m.Close); }},
        {"hidden", [&](Main& m) { app.dispatch([&] { m.hide(); }); }},
        {"its own button, failing after the close",
         [&](Main& m) {
             m.Close.Click.set([&m] {
                 m.unload();
                 throw std::runtime_error("lost");
             });
             drive.click(m.Close);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // The application and the log are shared by the cases, so the previous Holder.Unload would
        // otherwise satisfy the check at the end.
        g_log.clear();
        app.load<Holder>();
        Main& m = app.show<Main>();
        c.act(m);
        EXPECT_FALSE(app.running());
        EXPECT_NE(std::find(g_log.begin(), g_log.end(), "Holder.Unload"), g_log.end());
    }

    app.load<Holder>();
    // Touched but not shown, so it waits hidden beside Holder, and its text makes it refuse when
    // Main goes.
    app.form<Guarded>().Text1.setText("skrivet");
    drive.closeByTitleBar(app.show<Main>());
    EXPECT_TRUE(app.form<Guarded>().visible()) << "it refused and shows itself";
    EXPECT_FALSE(app.isLoaded<Main>());

    // Code that loads a window hidden while none is shown takes none away.
    app.form<Guarded>().Text1.setText("");
    drive.closeByTitleBar(app.form<Guarded>());   // the last window shown again
    EXPECT_FALSE(app.running());
    // No window was shown before the dispatch, so none was taken away by it and Holder may stay.
    app.dispatch([&] { app.load<Holder>(); });
    EXPECT_TRUE(app.isLoaded<Holder>());
}
