// Closing the main menu, or leaving it through "Backup" or "Avsluta", while
// a field of the company settings holds more than its field can store: the
// action stops, the field-too-long notice names the field, and nothing the
// user typed is lost.
#include "menu_fixture.h"

#include "backup/backup_window.h"
#include "invoicing/editor/invoice_editor.h"
#include "messages/field_too_long_notice.h"
#include "settings/settings_window.h"
#include "support/file_helpers.h"

#include <sqlite3.h>

#include <functional>
#include <string>

using namespace zk;
using app::Form9;
using messages::FormMsgF53;
using settings::Form6;

namespace {

class RefusedClose : public test::MenuTest {
protected:
    // "Mitt Företag", then the user's typing into the settings.
    Form6& editSettings(const std::function<void(Form6&)>& typing)
    {
        auto& menu = openMenu();
        user.click(menu.Command5);
        auto& settings = app.form<Form6>();
        typing(settings);
        return settings;
    }
    std::string stored(const std::string& field)
    {
        data::closeAll();
        sqlite3* db = nullptr;
        std::string value = "?";
        sqlite3_open_v2((drive.root() / "Tavrino" / "Varedata.mdb").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, ("SELECT " + field + " FROM vardat ORDER BY rowid LIMIT 1").c_str(), -1, &st,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        sqlite3_close(db);
        return value;
    }
    bool shown(const std::string& name) const
    {
        forms::Form* f = app.findLoaded(name);
        return f && f->visible();
    }
    void expectNoticeFor(const std::string& field, int limit, int used)
    {
        ASSERT_TRUE(shown("FormMsgF53"));
        auto& notice = app.form<FormMsgF53>();
        EXPECT_EQ(notice.Label7.caption(), "Fältet " + field + " kan ha " + std::to_string(limit) +
                                               " tecken inkl. mellanslag.");
        EXPECT_EQ(notice.Label1.caption(), "Du har nu använt: " + std::to_string(used) + " tecken.");
    }
};

const std::string k101(101, 'x');

TEST_F(RefusedClose, ClosingTheMenuStopsAtTheTooLongFieldAndKeepsEveryEdit)
{
    auto& settings = editSettings([&](Form6& s) {
        user.focus(s.Text14);
        user.select(s.Text14, 0, 100);
        user.type(s.Text14, "Nya Namnet AB");
        user.focus(s.Text17);
        user.select(s.Text17, 0, 200);
        user.type(s.Text17, k101);   // the focus stays in the field
    });
    auto& menu = app.form<Form9>();
    user.closeByTitleBar(menu);

    ASSERT_TRUE(app.isLoaded<Form9>()) << "the close stopped";
    ASSERT_TRUE(app.isLoaded<Form6>());
    EXPECT_TRUE(menu.visible());
    EXPECT_TRUE(settings.visible());
    expectNoticeFor("Faktura text", 100, 101);
    EXPECT_TRUE(dialogs->messages.empty()) << "no engine text: " << dialogs->messages.front().prompt;
    EXPECT_EQ(settings.Text17.text(), k101);
    EXPECT_EQ(settings.Text14.text(), "Nya Namnet AB");

    // "Tillbaka" of the notice selects the excess; the user deletes it and
    // closes again: everything typed is stored.
    user.click(app.form<FormMsgF53>().Command2);
    EXPECT_EQ(app.focused(), &settings.Text17);
    EXPECT_EQ(settings.Text17.selStart(), 100);
    EXPECT_EQ(settings.Text17.selLength(), 1);
    user.press(forms::key::Delete);
    user.closeByTitleBar(menu);
    EXPECT_FALSE(app.isLoaded<Form9>());
    EXPECT_FALSE(app.isLoaded<Form6>());
    EXPECT_EQ(stored("Navn"), "Nya Namnet AB");
    EXPECT_EQ(stored("ftext"), std::string(100, 'x'));
}

// With the stock window closed the menu is the last window: leaving it
// through "Backup" or "Avsluta" must neither lose the edits nor leave the
// program running without a window, with the help texts on or off.
TEST_F(RefusedClose, BackupAndAvslutaStopAtTheTooLongFieldWithAWindowOnTheScreen)
{
    struct Case {
        forms::CommandButton Form9::*button;
        bool helpTexts;
        bool menuMode;
    };
    const Case cases[] = {
        {&Form9::Command11, false, true}, {&Form9::Command11, true, true},
        {&Form9::Command6, false, false}, {&Form9::Command6, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.menuMode ? "Backup" : "Avsluta") + (c.helpTexts ? ", help on" : ", help off"));
        auto& settings = editSettings([&](Form6& s) {
            user.click(c.helpTexts ? s.Option1 : s.Option2);
            user.focus(s.Text30);
            user.select(s.Text30, 0, 10);
            user.type(s.Text30, "12345678901");
        });
        auto& menu = app.form<Form9>();
        user.click(menu.*c.button);

        ASSERT_TRUE(app.isLoaded<Form9>()) << "the action stopped";
        ASSERT_TRUE(app.isLoaded<Form6>());
        EXPECT_TRUE(menu.visible());
        EXPECT_TRUE(settings.visible());
        EXPECT_FALSE(app.isLoaded<backup::Form53>()) << "no backup window, shown or hidden";
        expectNoticeFor("Giro justering", 10, 11);
        EXPECT_EQ(settings.Text30.text(), "12345678901");

        // Once the field fits, the same button goes on and the edits are kept.
        user.focus(settings.Text30);
        user.select(settings.Text30, 0, 11);
        user.type(settings.Text30, "-3");
        user.click(menu.*c.button);
        ASSERT_TRUE(app.isLoaded<backup::Form53>());
        EXPECT_TRUE(app.form<backup::Form53>().visible());
        EXPECT_EQ(app.form<backup::Form53>().isMenuMode(), c.menuMode);
        EXPECT_FALSE(app.isLoaded<Form6>());
        EXPECT_EQ(stored("just"), "-3");
        EXPECT_EQ(stored("res1"), c.helpTexts ? "Ja" : "Nei");
        app.dispatch([&] {
            for (forms::Form* f : app.loadedForms())
                app.unloadForm(*f);
        });
    }
}

// The menu's buttons that close the editors first: a record that cannot be
// written is told in Swedish, and no error is left for the program's last
// resort. (The editor itself keeps no refused value from closing.)
TEST_F(RefusedClose, AButtonThatClosesTheEditorTellsARecordThatCannotBeWritten)
{
    struct Case {
        const char* button;
        forms::CommandButton Form9::*press;
    };
    const Case cases[] = {{"Mitt Företag", &Form9::Command5}, {"Offert", &Form9::Command14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        struct Listener : forms::Observer {
            int uncaught = 0;
            void uncaughtError(const std::exception&) override { ++uncaught; }
        } listener;
        app.addObserver(&listener);
        auto& menu = openMenu();
        user.click(menu.Command1);
        ASSERT_TRUE(app.isLoaded<invoicing::Form5>());
        app.dispatch([&] { app.form<invoicing::Form5>().d[14].setText("12-3-"); });
        dialogs->messages.clear();
        user.click(menu.*c.press);
        app.removeObserver(&listener);
        EXPECT_EQ(listener.uncaught, 0);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt, "Fältet kan bara innehålla tal.");
        EXPECT_FALSE(app.isLoaded<invoicing::Form5>());
        app.dispatch([&] {
            for (forms::Form* f : app.loadedForms())
                app.unloadForm(*f);
        });
    }
}

} // namespace
