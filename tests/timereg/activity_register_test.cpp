// The activity register Form113: the grid fitted to the activities, new and
// changed activities, the field checks, the search, the deletion that keeps
// three, closing and the printout.
#include "timereg_fixture.h"

#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "platform/system/paths.h"
#include "support/dropped_typing.h"
#include "support/storage_faults.h"
#include "timereg/activity_register.h"

using namespace zk;
using timereg::Form113;
using timereg::FormMsgF59a;

namespace {

// Drives the activity register as a user would, by clicks, typing and grid moves, and then
// compares the window with what is stored in the table Produkter. Each test opens the register
// from the main window, so the activities must be set before that: the grid is fitted as the
// window opens. Controls tell what is shown and names() and timeDb() what was written, and most
// tests check both, since an activity can be pending in the window without being stored. Tests
// that run several rounds unload their windows between them.
class Activities : public test::TimeRegTest {
protected:
    Form113& openRegister()
    {
        auto& main = openMainWindow();
        user.click(main.Command19);
        return app.form<Form113>();
    }
    // The register on "Målning" (of "Målning" and "Tapetsering"), its
    // details shown and "Skrivet här" typed into the information; another
    // program then stores its own information, when `otherChanges`.
    void typeIntoMaalning(bool otherChanges)
    {
        // Målning comes first by name, so the register opens on it without a move. Neither
        // activity has any information yet, so the field holds just the typed text afterwards.
        setActivities({{{"Aktivitet", "Målning"}, {"Type", "1"}}, {{"Aktivitet", "Tapetsering"}, {"Type", "1"}}});
        auto& w = openRegister();
        user.click(w.Command5);
        // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore
        // wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(w.Text1.text(), "Målning");
        user.type(w.Text14, "Skrivet här");
        if (otherChanges) {
            // The change must come after the typing: the window then holds text based on a record
            // that has since become another. The second connection lives only in this block and is
            // gone before the test takes its next step.
            test::OtherProgram other(sys::DriveC::map("C:\\Tavrino\\time.mdb"));
            ASSERT_EQ(other.run("UPDATE Produkter SET Informasjon = 'Andra programmet' WHERE Aktivitet = 'Målning'"),
                      SQLITE_OK);
        }
    }
    void setActivityNames(int count)
    {
        // The letter runs through A to Z and the number goes up after each round, so no name comes
        // twice: 0 gives "Akt A0", 19 gives "Akt T0" and 26 would give "Akt A1".
        std::vector<test::Fields> rows;
        for (int i = 0; i < count; ++i)
            rows.push_back({{"Aktivitet", "Akt " + std::string(1, static_cast<char>('A' + i % 26)) +
                                              std::to_string(i / 26)},
                            {"Type", "1"}});
        setActivities(rows);
    }
    // Read from the table and not from the window, so a new activity that is still pending is not
    // among them. Tests take back() as the activity added last.
    std::vector<std::string> names() { return column(*timeDb(), "Produkter", "Aktivitet"); }
};

} // namespace

TEST_F(Activities, TheGridIsFittedToUpToNineteenActivities)
{
    struct Case {
        int activities;
        int height;
        int scrollBars = 0;
    };
    // The expected heights follow 30 + 240 for each activity: 1 gives 270, 3 gives 750 and 19
    // gives 4590. The twentieth adds no height but brings the scroll bar, so 19 and 20 test both
    // sides of the limit.
    const Case cases[] = {{1, 270}, {3, 750}, {19, 4590}, {20, 4590, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activities);
        setActivityNames(c.activities);
        auto& w = openRegister();
        EXPECT_EQ(w.DBGrid1.height(), c.height);
        EXPECT_EQ(w.DBGrid1.scrollBars(), c.scrollBars);
        // The next round changes the table and needs a register that is opened, and so fitted,
        // anew.
        app.dispatch([&] { w.unload(); });
    }
}

TEST_F(Activities, ANewActivityIsSavedWithOkAndAnEmptyNameIsRefused)
{
    auto& w = openRegister();
    EXPECT_FALSE(w.detailsShown());
    user.click(w.Command4);
    EXPECT_TRUE(w.detailsShown());
    // Two buttons save: Command1 stores a new activity and Command3 the changes to one that
    // exists. Only the one that fits the entry is visible, and later tests tell the two states
    // apart by it.
    EXPECT_TRUE(w.Command1.visible());
    EXPECT_FALSE(w.Command3.visible());
    EXPECT_EQ(app.focused(), &w.Text1);
    EXPECT_EQ(w.Text4.text(), "") << "nothing filled in";

    // The name is still empty here. The refusal must leave the entry open, so that the same new
    // activity can be completed below.
    user.click(w.Command1);
    ASSERT_TRUE(shown<messages::FormMsgF55>());
    EXPECT_EQ(app.form<messages::FormMsgF55>().caption(), "Aktivitets namn kan inte vara blankt");
    user.click(app.form<messages::FormMsgF55>().Command2);
    EXPECT_TRUE(w.detailsShown());

    // The carriage return stands for the Enter key, which moves on to the next field. The second
    // one leaves the type field while it is empty, and this is what fills in the 1.
    user.type(w.Text1, "Målning\r");
    EXPECT_EQ(app.focused(), &w.Text4);
    user.type(w.Text4, "\r");
    EXPECT_EQ(w.Text4.text(), "1") << "an empty type becomes 1 when it is left";
    // An apostrophe ends a text literal in SQL, so this information would not come back whole if
    // it were pasted into a statement unescaped.
    user.type(w.Text14, "O'Neill|s färg");
    user.click(w.Command1);
    EXPECT_FALSE(w.detailsShown());
    // 30 + 5 * 240 = 1230: the four activities the fixture starts with and the new one.
    EXPECT_EQ(w.DBGrid1.height(), 1230) << "five activities";
    auto rows = timeDb()->query("SELECT Type, Informasjon FROM Produkter WHERE Aktivitet = 'Målning'");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(data::displayText(rows[0][0]), "1");
    EXPECT_EQ(data::displayText(rows[0][1]), "O'Neill|s färg") << "every character is kept";
}

// "Avbryt" hides the entry but keeps the new activity pending: the next move
// writes it all the same. A move while the entry is still open stores the
// new activity as "OK" does and closes the entry: it does not stay open over
// the activity moved to.
TEST_F(Activities, AnActivityLeftWithAvbrytIsWrittenByTheNextMove)
{
    auto& w = openRegister();
    user.click(w.Command4);
    user.type(w.Text1, "Avbruten");
    user.click(w.Command6);
    EXPECT_FALSE(w.detailsShown());
    // Choosing a row is the move that writes the pending activity. Without it the name would not
    // yet be in the table.
    user.selectGridRow(w.DBGrid1, 0);
    EXPECT_EQ(names().back(), "Avbruten");

    user.click(w.Command4);
    user.type(w.Text1, "Flyttad");
    // This time the entry is still open when the row is chosen, so the move has to store the
    // activity and also hide the entry and its OK button.
    user.selectGridRow(w.DBGrid1, 0);
    EXPECT_EQ(names().back(), "Flyttad");
    EXPECT_FALSE(w.detailsShown());
    EXPECT_FALSE(w.Command1.visible());
    EXPECT_FALSE(shown<messages::FormMsgF113>());
    // 30 + 6 * 240 = 1470: the four from the start, "Avbruten" and "Flyttad".
    EXPECT_EQ(w.DBGrid1.height(), 1470) << "fitted to six activities, as after OK";
}

TEST_F(Activities, TheTypeFieldWarnsOfAnythingButOneDigit)
{
    // A null label7 marks a text that must bring no notice; the other two pointers are then null
    // as well and are not read.
    struct Case {
        const char* typed;
        const char* label7;
        const char* label1;
        const char* code;
    };
    // "7" passes although the notice speaks of 1, 2 or 3: the field check asks only for a single
    // digit. "12" fails by its length and "x" by not being a number, each with its own texts and
    // code.
    const Case cases[] = {{"2", nullptr, nullptr, nullptr},
                          {"7", nullptr, nullptr, nullptr},
                          {"12", "Fältet Typ skall ha 1 tecken. (1, 2 eller 3.)", "Du har nu använt: 2 tecken.", "113-4a"},
                          {"x", "Fältet Typ måste vara ett tal.", "Du har nu använt andra tecken.", "113-4"}};
    auto& w = openRegister();
    user.click(w.Command5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        w.Text4.setText(c.typed);
        leave(w.Text4);
        // The check warns but does not correct: the text stays as typed, also when it is wrong.
        EXPECT_EQ(w.Text4.text(), c.typed);
        if (!c.label7) {
            // This holds only because the cases without a notice come first and each later notice
            // is closed before the next round.
            EXPECT_FALSE(app.isLoaded<messages::FormMsgF53>());
            continue;
        }
        auto& notice = app.form<messages::FormMsgF53>();
        EXPECT_EQ(notice.Label7.caption(), c.label7);
        EXPECT_EQ(notice.Label1.caption(), c.label1);
        EXPECT_EQ(notice.Label3.caption(), c.code);
        user.click(notice.Command2);
        EXPECT_EQ(app.focused(), &w.Text4);
        // After a text that is too long the cursor stands behind the one character allowed, and
        // after a text that is no number at the start. The code is made a std::string because
        // comparing two char pointers would compare addresses, not text.
        EXPECT_EQ(w.Text4.selStart(), std::string(c.code) == "113-4a" ? 1 : 0);
    }
    // One character more than the 50 the name may have, the shortest text that must be refused.
    w.Text1.setText(std::string(51, 'a'));
    leave(w.Text1);
    EXPECT_EQ(app.form<messages::FormMsgF53>().Label7.caption(), "Fältet Aktivitet kan ha 50 tecken inkl. mellanslag.");
    EXPECT_EQ(app.form<messages::FormMsgF53>().Label3.caption(), "113-1");
}

TEST_F(Activities, TheDetailsSaveTheCurrentActivityAndARefusalKeepsThemOpen)
{
    auto& w = openRegister();
    user.dblClickGridRow(w.DBGrid1, 2);
    EXPECT_TRUE(w.detailsShown());
    EXPECT_TRUE(w.Command3.visible());
    EXPECT_FALSE(w.Command1.visible());
    // The name is taken from the window, so the query further down finds the same activity
    // whatever the fixture has in row 2.
    const std::string name = w.Text1.text();
    // The text is set without leaving the field, so the refusal comes from the saving itself. It
    // must keep both the details and the refused text, so that the user can correct it.
    w.Text4.setText("tre");
    user.click(w.Command3);
    EXPECT_TRUE(shown<messages::FormMsgF113>());
    EXPECT_TRUE(w.detailsShown());
    EXPECT_EQ(w.Text4.text(), "tre");

    user.click(app.form<messages::FormMsgF113>().Command2);
    w.Text4.setText("3");
    user.click(w.Command3);
    EXPECT_FALSE(w.detailsShown());
    EXPECT_EQ(app.focused(), &w.Text9);
    // at() throws when no row is found, which fails the test at this point instead of reading past
    // the end of an empty result.
    EXPECT_EQ(data::displayText(
                  timeDb()->query("SELECT Type FROM Produkter WHERE Aktivitet = ?", {name}).at(0).at(0)),
              "3");
}

TEST_F(Activities, TheSearchFindsTheFirstNameNotBeforeTheText)
{
    setActivities({{{"Aktivitet", "Resa"}}, {{"Aktivitet", "Bokföring"}}, {{"Aktivitet", "O'Neill-möte"}},
                   {{"Aktivitet", "Administration"}}});
    auto& w = openRegister();
    // By name the order is Administration, Bokföring, O'Neill-möte, Resa. "P" matches no beginning
    // and gives Resa, the first name after it; "S" lies behind them all and the register still
    // shows Resa; the empty text gives the first name. "o'" finds its name in spite of the small
    // letter and the apostrophe.
    const std::pair<const char*, const char*> cases[] = {
        {"B", "Bokföring"}, {"o'", "O'Neill-möte"}, {"P", "Resa"}, {"S", "Resa"}, {"", "Administration"}};
    for (const auto& [typed, found] : cases) {
        SCOPED_TRACE(typed);
        // Setting the whole text at once gives one search for each case, where typing would search
        // after every character.
        app.dispatch([&] { w.Text9.setText(typed); });
        EXPECT_EQ(w.Text1.text(), found);
    }
    // No search may bring up a message, neither the one with the apostrophe nor the one that finds
    // nothing.
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(Activities, DeletionKeepsAtLeastThreeActivities)
{
    auto& w = openRegister();
    user.click(w.Command2);
    ASSERT_TRUE(shown<FormMsgF59a>());
    EXPECT_EQ(app.focused(), &app.form<FormMsgF59a>().Command1) << "Nej first";
    user.click(app.form<FormMsgF59a>().Command2);
    EXPECT_FALSE(app.isLoaded<FormMsgF59a>());
    // Four activities became three, which is still allowed, and the grid was fitted again: 30 + 3
    // * 240 = 750.
    EXPECT_EQ(names().size(), 3u);
    EXPECT_EQ(w.DBGrid1.height(), 750);

    user.click(w.Command2);
    // At three activities the question is still asked. The minimum is checked only when it is
    // answered with yes: the question closes, the notice comes and nothing is deleted.
    user.click(app.form<FormMsgF59a>().Command2);
    ASSERT_TRUE(shown<messages::FormMsgF54>());
    EXPECT_EQ(app.form<messages::FormMsgF54>().caption(), "Vänligen lägg in fler Aktiviteter");
    EXPECT_EQ(names().size(), 3u);
    EXPECT_FALSE(app.isLoaded<FormMsgF59a>());

    // The grid's own Delete key knows no minimum, and the grid keeps its height.
    user.deleteGridRow(w.DBGrid1, 0);
    EXPECT_EQ(names().size(), 2u);
    // Two activities would fit in 510, but a deletion made in the grid itself does not go through
    // the fitting.
    EXPECT_EQ(w.DBGrid1.height(), 750);
}

// The question stays open beside the register; answered once a new
// activity is being entered, it deletes nothing and leaves that one open.
TEST_F(Activities, TheDeletionQuestionAnsweredOverANewActivityDeletesNothingAndLeavesItOpen)
{
    setActivityNames(5);
    auto& w = openRegister();
    // The question is opened first and the new activity begun behind it. When the answer comes,
    // the register is no longer on the activity the question was asked about.
    user.click(w.Command2);
    user.click(w.Command4);
    user.type(w.Text1, "Målning");
    user.click(app.form<FormMsgF59a>().Command2);
    EXPECT_FALSE(app.isLoaded<FormMsgF59a>());
    EXPECT_FALSE(shown<messages::FormMsgF113>());
    EXPECT_EQ(names().size(), 5u);
    EXPECT_TRUE(w.Command1.visible()) << "the new activity stays open";
    // The pending activity must also have survived in a state that can be stored: five become six.
    user.click(w.Command1);
    EXPECT_EQ(names().size(), 6u);
}

TEST_F(Activities, TillbakaWritesFirstAndBringsTheMainWindowForward)
{
    auto& w = openRegister();
    user.click(w.Command5);
    // The closing has to write the change first, and this type cannot be written. Closing all the
    // same would lose the typing without a word.
    w.Text4.setText("fyra");
    user.click(w.Command7);
    EXPECT_TRUE(w.visible()) << "a type the file refuses keeps the register";
    EXPECT_EQ(w.Text4.text(), "fyra");
    // The notice of the type field may have come up when the button took the focus. It is closed
    // only if it is there, since this test is about the closing and not about the notice.
    if (app.isLoaded<messages::FormMsgF53>())
        user.click(app.form<messages::FormMsgF53>().Command2);
    w.Text4.setText("2");
    user.click(w.Command7);
    EXPECT_FALSE(app.isLoaded<Form113>());
    EXPECT_EQ(app.activeForm(), &app.form<timereg::Form109>());
}

TEST_F(Activities, TheListPrintsEveryActivityOncePerCopy)
{
    auto& w = openRegister();
    // The third value is the number of copies. Each copy arrives in the sink as a document of its
    // own, so two are expected.
    dialogs->printerAnswers.push_back({"PDF", "", 2});
    user.click(w.Command8);
    ASSERT_EQ(sink->documents.size(), 2u);
    for (const printing::Document& d : sink->documents) {
        const printing::Page& page = d.pages.at(0);
        ASSERT_NE(page.findText("Aktivitets Register"), nullptr);
        for (const std::string& name : names())
            EXPECT_NE(page.findText(name), nullptr) << name;
    }
    // The printout moves the register's own position through the list and leaves it at the end, so
    // the window shows another activity than before.
    EXPECT_EQ(w.Text1.text(), "Resa") << "the last activity in the register's order is current";
}

// "Ny Aktivitet" over typing in the shown activity writes it first, unasked
// alone; typing kept at the question of another program's change stops it
// on the activity with the typing.
TEST_F(Activities, NyAktivitetWritesTheTypingFirstAndStopsOnTypingKept)
{
    for (bool otherChanges : {false, true}) {
        SCOPED_TRACE(otherChanges ? "another program changed the activity" : "alone");
        ASSERT_NO_FATAL_FAILURE(typeIntoMaalning(otherChanges));
        auto& w = app.form<Form113>();
        // Emptied after the preparation, so that the count below holds only what the click on
        // Command4 asks.
        dialogs->messages.clear();
        // Cancel is the answer that keeps the typing. In the round without another program no
        // question comes and the answer is not used.
        dialogs->messageAnswers = {forms::mb::Cancel};
        user.click(w.Command4);
        EXPECT_EQ(dialogs->messages.size(), otherChanges ? 1u : 0u);
        const auto stored = timeDb()->query("SELECT Informasjon FROM Produkter WHERE Aktivitet = 'Målning'");
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(data::displayText(stored[0][0]), otherChanges ? "Andra programmet" : "Skrivet här");
        // The new activity may begin only if the typing was written. Typing that was kept has to
        // hold the register on its activity.
        EXPECT_EQ(w.Data1.recordset().editMode() == data::EditMode::AddNew, !otherChanges);
        if (otherChanges) {
            EXPECT_EQ(w.Text14.text(), "Skrivet här") << "the typing stays";
        }
        dialogs->messageAnswers.clear();
        app.dispatch([&] {
            // In the second round the typing is still pending after the Cancel. It is dropped
            // before the windows are unloaded, so that closing them does not have to deal with it
            // again.
            test::dropTyping(w.Data1);
            for (forms::Form* f : app.loadedForms())
                app.unloadForm(*f);
        });
    }
}

// A step that leaves the new activity while its entry is open stores it as
// "OK" does and closes the entry, so that what is typed next goes into the
// activity the register shows; a new activity "OK" refuses (no name) stops
// the step and stays open. (Closed with "Avbryt" the entry is no longer
// open: AnActivityLeftWithAvbrytIsWrittenByTheNextMove.)
TEST_F(Activities, AStepOffANewActivityStoresItAsOkDoesOrStopsOnTheRefusal)
{
    enum class Step { Search, GridRow, CellEdit, Printout, Details, DoubleClick, NewActivity };
    const std::pair<Step, const char*> steps[] = {
        {Step::Search, "search"},      {Step::GridRow, "grid row"},         {Step::CellEdit, "cell edit"},
        {Step::Printout, "Skriv Ut"},  {Step::Details, "Visa detaljer"},    {Step::DoubleClick, "double click"},
        {Step::NewActivity, "Ny Aktivitet"}};
    for (const auto& [step, what] : steps) {
        for (bool named : {true, false}) {
            SCOPED_TRACE(std::string(what) + (named ? ", named" : ", no name"));
            // The table is set anew for every round, so that an activity stored or a cell written
            // by one step cannot make the next one pass.
            setActivities({{{"Aktivitet", "Målning"}, {"Type", "1"}}, {{"Aktivitet", "Tapetsering"}, {"Type", "1"}},
                           {{"Aktivitet", "Resa"}, {"Type", "1"}}});
            sink->documents.clear();
            auto& w = openRegister();
            user.click(w.Command4);
            if (named)
                user.type(w.Text1, "Ny");
            user.type(w.Text14, "Ek");
            // The grid shows Målning, Resa, Tapetsering; the row chosen is Resa's.
            switch (step) {
            case Step::Search: user.type(w.Text9, "T"); break;
            case Step::GridRow: user.selectGridRow(w.DBGrid1, 1); break;
            // Row 1 is Resa as the grid stood before the new activity was stored. Storing it puts
            // "Ny" between Målning and Resa, so the edit must follow the activity chosen and not
            // the row number.
            case Step::CellEdit: user.editGridCell(w.DBGrid1, 1, 2, "I cellen"); break;
            case Step::Printout:
                dialogs->printerAnswers.push_back({"PDF", "", 1, false});
                user.click(w.Command8);
                break;
            case Step::Details: user.click(w.Command5); break;
            case Step::DoubleClick: user.dblClickGridRow(w.DBGrid1, 1); break;
            case Step::NewActivity: user.click(w.Command4); break;
            }
            // Gives the information only when exactly one activity has the name. Otherwise it
            // gives the count in brackets, "<0>" or "<2>", which equals no expected text and shows
            // in the failure whether the activity is missing or stored twice.
            const auto stored = [&](const std::string& name) {
                const auto rows = timeDb()->query("SELECT Informasjon FROM Produkter WHERE Aktivitet = ?", {name});
                return rows.size() == 1 ? data::displayText(rows[0][0]) : "<" + std::to_string(rows.size()) + ">";
            };
            if (named) {
                EXPECT_EQ(stored("Ny"), "Ek") << "stored once, as OK stores it";
                EXPECT_FALSE(shown<messages::FormMsgF55>());
                EXPECT_FALSE(shown<messages::FormMsgF113>());
                // 30 + 4 * 240 = 990, the three activities and "Ny".
                EXPECT_EQ(w.DBGrid1.height(), 990) << "fitted to four activities, as after OK";
                // The search for "T" ends on Tapetsering, and so does the printout, as the last in
                // order. "Visa detaljer" names no activity and shows Målning, the first. The steps
                // that choose row 1 end on Resa.
                const char* current = step == Step::Search ? "Tapetsering"
                                      : step == Step::Printout ? "Tapetsering"
                                      : step == Step::Details || step == Step::NewActivity ? "Målning"
                                                                                            : "Resa";
                if (step == Step::NewActivity) {
                    EXPECT_TRUE(w.Command1.visible()) << "the entry of the next new activity";
                    EXPECT_EQ(w.Text1.text(), "");
                    // The step has opened a second, empty entry. It is closed and a row chosen, so
                    // that the typing below has a stored activity to go into, as after the other
                    // steps.
                    user.click(w.Command6);
                    user.selectGridRow(w.DBGrid1, 0);
                } else {
                    EXPECT_FALSE(w.Command1.visible()) << "the entry is closed";
                    EXPECT_FALSE(w.Command6.visible());
                    EXPECT_EQ(w.Text1.text(), current);
                }
                if (step == Step::Printout) {
                    EXPECT_EQ(sink->documents.size(), 1u);
                    if (!sink->documents.empty()) {
                        EXPECT_NE(sink->documents[0].pages.at(0).findText("Ny"), nullptr);
                    }
                }
                if (step == Step::CellEdit) {
                    EXPECT_EQ(stored("Resa"), "I cellen") << "the cell of the activity chosen";
                }
                // What is typed next goes into the activity shown, and is stored.
                const bool detailsView = step == Step::Details || step == Step::DoubleClick;
                EXPECT_EQ(w.Command3.visible(), detailsView);
                // Two of the steps open the details themselves. After the others they are opened
                // here, as Command3 is visible only with them.
                if (!detailsView)
                    user.click(w.Command5);
                user.type(w.Text14, " skrivet");
                const std::string typed = w.Text14.text();
                const std::string shownName = w.Text1.text();
                user.click(w.Command3);
                EXPECT_EQ(stored(shownName), typed);
                // Had the register still been on the new activity behind the window, the second
                // typing would have landed in "Ny".
                EXPECT_EQ(stored("Ny"), "Ek");
            } else {
                EXPECT_TRUE(shown<messages::FormMsgF55>());
                EXPECT_EQ(app.form<messages::FormMsgF55>().caption(), "Aktivitets namn kan inte vara blankt");
                EXPECT_TRUE(w.Command1.visible()) << "the new activity stays open";
                EXPECT_FALSE(w.Command3.visible());
                // The edit mode shows that the new activity itself is still pending, and not just
                // that its fields are still on the screen.
                EXPECT_EQ(w.Data1.recordset().editMode(), data::EditMode::AddNew);
                EXPECT_EQ(w.Text14.text(), "Ek");
                EXPECT_TRUE(sink->documents.empty()) << "nothing is printed";
                // An empty text means that Resa is there once and without information. After the
                // cell edit this proves that the refusal came before the cell was written.
                EXPECT_EQ(stored("Resa"), "") << "no cell of the activity chosen written";
                EXPECT_EQ(names().size(), 3u);
                user.click(app.form<messages::FormMsgF55>().Command2);
                // Named now, "OK" stores it.
                user.type(w.Text1, "Namngiven");
                user.click(w.Command1);
                EXPECT_EQ(stored("Namngiven"), "Ek");
                EXPECT_FALSE(w.Command1.visible());
            }
            app.dispatch([&] {
                for (forms::Form* f : app.loadedForms())
                    app.unloadForm(*f);
            });
        }
    }
}

// The printout walks the list: typing in the shown activity is written
// first, unasked alone; over another program's change the user is asked,
// and typing kept stops the printout with the typing in place.
TEST_F(Activities, ThePrintoutWritesTheTypingFirstAndStopsOnTypingKept)
{
    for (bool otherChanges : {false, true}) {
        SCOPED_TRACE(otherChanges ? "another program changed the activity" : "alone");
        sink->documents.clear();
        ASSERT_NO_FATAL_FAILURE(typeIntoMaalning(otherChanges));
        auto& w = app.form<Form113>();
        dialogs->messages.clear();
        dialogs->messageAnswers = {forms::mb::Cancel};
        // The printer answer is given in both rounds, so a printout that does not stop on the kept
        // typing would run through and show up in the sink.
        dialogs->printerAnswers.push_back({"PDF", "", 1, false});
        user.click(w.Command8);
        EXPECT_EQ(dialogs->messages.size(), otherChanges ? 1u : 0u) << "asked once";
        const auto stored = timeDb()->query("SELECT Informasjon FROM Produkter WHERE Aktivitet = 'Målning'");
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(data::displayText(stored[0][0]), otherChanges ? "Andra programmet" : "Skrivet här");
        EXPECT_EQ(sink->documents.size(), otherChanges ? 0u : 1u);
        if (otherChanges) {
            EXPECT_EQ(w.Text14.text(), "Skrivet här") << "the typing stays";
        }
        dialogs->messageAnswers.clear();
        // A printout that was stopped can leave its printer answer unused, and it must not be
        // there for a later one.
        dialogs->printerAnswers.clear();
        app.dispatch([&] {
            test::dropTyping(w.Data1);
            for (forms::Form* f : app.loadedForms())
                app.unloadForm(*f);
        });
    }
}
