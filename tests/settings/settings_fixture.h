// A delivered installation on a temporary drive C, a running application with
// scripted dialogs and a user, for the settings and logo windows. The file's
// contents are read back over a connection of the test's own, so a value
// counts as saved only when it is in the file.
#pragma once

#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/driver.h"
#include "settings/settings_window.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

namespace zk::test {

// The window the settings are opened from (the main menu in the program).
// It stays on the screen, as the menu does, so that hiding the settings
// does not take away the last window shown and end the program.
class Opener : public forms::Form {
public:
    explicit Opener(forms::Application& app) : Form(app, "Opener") {}
};

class SettingsTest : public ::testing::Test {
protected:
    SettingsTest()
    {
        data::installIfMissing(drive.root());
        app.setDialogs(dialogs);
        app.screen().dpi = 96;
        app.screen().twipsPerPixel = 15;
        app.show<Opener>();
    }
    ~SettingsTest() override { data::closeAll(); }

    // One field of every vardat record, in the table's order, as stored.
    std::vector<std::string> stored(const std::string& field)
    {
        return column(drive.root() / "Tavrino" / "Varedata.mdb", "SELECT " + field + " FROM vardat ORDER BY rowid");
    }
    std::string stored(const std::string& field, int record) { return stored(field).at(record - 1); }

    // The settings shown on the first company, its name typed anew.
    settings::Form6& openWithNewName(const std::string& name)
    {
        app.dispatch([&] {
            auto& s = app.show<settings::Form6>();
            s.Data1.recordset().edit();
        });
        auto& settings = app.form<settings::Form6>();
        user.focus(settings.Text14);
        user.select(settings.Text14, 0, 100);
        user.type(settings.Text14, name);
        return settings;
    }

    // Values of the first column of a query, read over a fresh connection.
    static std::vector<std::string> column(const std::filesystem::path& file, const std::string& sql)
    {
        sqlite3* db = nullptr;
        std::vector<std::string> out;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
                while (sqlite3_step(st) == SQLITE_ROW) {
                    auto text = sqlite3_column_text(st, 0);
                    out.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
                }
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return out;
    }

    TempDrive drive;
    forms::Application app;
    std::shared_ptr<forms::ScriptedDialogs> dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::Driver user{app};
};

} // namespace zk::test
