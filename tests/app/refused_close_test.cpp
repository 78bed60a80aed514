// Closing the main menu, or leaving it through "Backup" or "Avsluta", while
// a field of the company settings holds more than its field can store, and
// the menu's buttons that close or move a window whose record holds a value
// its file refuses: the action stops, the notice names the field, and
// nothing the user typed is lost.
#include "menu_fixture.h"

#include "backup/backup_window.h"
#include "customers/customer_register.h"
#include "invoicing/editor/invoice_editor.h"
#include "messages/field_too_long_notice.h"
#include "messages/number_only_notices.h"
#include "quotes/quote_editor.h"
#include "settings/settings_window.h"
#include "support/file_helpers.h"

#include <sqlite3.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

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

// Another window's action that would close a window or move its record
// away, or the window's own "Tillbaka", while it holds a value its file
// refuses: the action stops with nothing closed or moved, the window comes
// to the front with the notice of the field (the excess of a text selected,
// or the whole of a text that must be a number; the quote editor, closed,
// shows its own notice), and nothing is dropped or left for the program's
// last resort. Once the value fits, the same action
// goes on and the value is stored.
TEST_F(RefusedClose, AnotherWindowsActionStopsAtAValueTheFileRefuses)
{
    struct Field {
        const char* what;
        std::function<forms::TextBox&()> open;   // the window shown, the field returned
        std::string refused, fits;
        std::function<void()> expectNotice;
        int selStart;
        const char* file;       // where the value that fits is stored:
        const char* query;      // the field of the window's record
    };
    auto lineCellNotice = [&] {
        ASSERT_TRUE(shown("FormMsgF53b"));
        EXPECT_EQ(app.form<messages::FormMsgF53b>().Label3.caption(), "5-d");
        EXPECT_EQ(app.form<messages::FormMsgF53b>().Label4.caption(), "14");
    };
    const Field fields[] = {
        {"a quantity of the open invoice that is no number",
         [&]() -> forms::TextBox& {
             user.click(app.form<Form9>().Command1);
             return app.form<invoicing::Form5>().d[14];
         },
         "12-3-", "12", lineCellNotice, 0, "fakt.mdb", "SELECT d14 FROM fakt ORDER BY rowid DESC LIMIT 1"},
        {"a post code of the open invoice over its limit",
         [&]() -> forms::TextBox& {
             user.click(app.form<Form9>().Command1);
             return app.form<invoicing::Form5>().Text4;
         },
         "123 45 678 9", "123 45", [&] { expectNoticeFor("Postnr", 10, 12); }, 10, "fakt.mdb",
         "SELECT Postnr FROM fakt ORDER BY rowid DESC LIMIT 1"},
        {"a post code of the open quote over its limit",
         [&]() -> forms::TextBox& {
             user.click(app.form<Form9>().Command14);
             return app.form<quotes::Form3005>().Text4;
         },
         "123 45 678 9", "753 20", [&] { expectNoticeFor("Postnr", 10, 12); }, 10, "Tilbud.mdb",
         "SELECT Postnr FROM fakt ORDER BY rowid DESC LIMIT 1"},
        {"a customer's address over its limit",
         [&]() -> forms::TextBox& {
             user.click(app.form<Form9>().Command4);
             return app.form<customers::Form8>().Text2;
         },
         std::string(31, 'a'), "Ängsvägen 7", [&] { expectNoticeFor("Adress", 30, 31); }, 30, "kunder.mdb",
         "SELECT Adr1 FROM Kunde ORDER BY rowid LIMIT 1"},
    };
    struct Action {
        const char* what;
        forms::CommandButton Form9::*press;
        std::set<std::string> fields;     // the fields it leaves
    };
    const Action actions[] = {
        {"Fakturor", &Form9::Command1, {"a quantity of the open invoice that is no number",
                                        "a post code of the open invoice over its limit"}},
        {"Mitt Företag", &Form9::Command5, {"a quantity of the open invoice that is no number",
                                            "a customer's address over its limit"}},
        {"Offert", &Form9::Command14, {"a quantity of the open invoice that is no number",
                                       "a customer's address over its limit",
                                       "a post code of the open quote over its limit"}},
        {"Medlems Fakturering", &Form9::Command13, {"a post code of the open quote over its limit"}},
    };
    struct Listener : forms::Observer {
        int uncaught = 0;
        void uncaughtError(const std::exception&) override { ++uncaught; }
    } listener;
    app.addObserver(&listener);
    for (const Action& a : actions) {
        for (const Field& f : fields) {
            if (!a.fields.count(f.what))
                continue;
            SCOPED_TRACE(std::string(f.what) + ", " + a.what);
            auto& menu = openMenu();
            forms::TextBox& box = f.open();
            forms::Form& window = box.form();
            const std::string name = window.name();
            app.dispatch([&] { box.setText(f.refused); });
            const std::string number = name == "Form5" ? app.form<invoicing::Form5>().Text8.text() : "";
            dialogs->messages.clear();
            user.click(menu.*a.press);

            EXPECT_EQ(listener.uncaught, 0);
            EXPECT_TRUE(dialogs->messages.empty()) << dialogs->messages.front().prompt;
            ASSERT_NE(app.findLoaded(name), nullptr) << "the window stayed open";
            EXPECT_TRUE(window.visible());
            EXPECT_EQ(box.text(), f.refused);
            if (name == "Form3005" && a.press == &Form9::Command13) {
                // Closed, the quote editor tells it with its own notice of
                // a quote that cannot be written.
                EXPECT_TRUE(shown("FormMsgF5"));
            } else {
                EXPECT_EQ(box.selStart(), f.selStart);
                f.expectNotice();
            }
            EXPECT_FALSE(shown("Form6")) << "the settings did not open";
            if (name != "Form3005") {
                EXPECT_FALSE(loaded("Form3005")) << "the quotes did not open";
            }
            if (!number.empty()) {
                EXPECT_EQ(app.form<invoicing::Form5>().Text8.text(), number) << "still on its document";
            }

            app.dispatch([&] {
                for (const char* notice : {"FormMsgF5", "FormMsgF53", "FormMsgF53b"})
                    app.unloadByName(notice);
                box.setText(f.fits);
            });
            user.click(menu.*a.press);
            EXPECT_EQ(listener.uncaught, 0);
            data::closeAll();
            const auto rows = data::openWindowsPath(std::string("C:\\Tavrino\\") + f.file)->query(f.query);
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(data::displayText(rows[0][0]), f.fits);
            app.dispatch([&] {
                for (forms::Form* w : app.loadedForms())
                    app.unloadForm(*w);
            });
        }
    }
    app.removeObserver(&listener);
}

} // namespace
