// A delivered installation on a temporary drive C, a running application
// with scripted dialogs and a user, and the main menu opened as the user
// opens it. Stand-in windows carry the names of module windows that the
// menu closes, so that closing lists can be watched before those modules
// exist.
#pragma once

#include "app/main_menu.h"
#include "app/main_menu_entry.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/driver.h"
#include "platform/system/runtime.h"
#include "settings/settings_window.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace zk::test {

// A window that is nothing but its name.
template <std::size_t N>
struct WindowName {
    char text[N];
    constexpr WindowName(const char (&s)[N]) { std::copy_n(s, N, text); }
};
template <WindowName Name>
class StandInWindow : public forms::Form {
public:
    explicit StandInWindow(forms::Application& app) : Form(app, Name.text) {}
};

class MenuTest : public ::testing::Test {
protected:
    MenuTest()
    {
        data::installIfMissing(drive.root());
        app.setDialogs(dialogs);
        rt::setClock(rt::dateSerial(2026, 3, 10) + 0.5);
    }
    ~MenuTest() override
    {
        rt::resetClock();
        data::closeAll();
    }

    app::Form9& openMenu()
    {
        app.dispatch([&] { app::openMainMenu(app); });
        return app.form<app::Form9>();
    }
    std::shared_ptr<data::Database> invoices() { return data::openWindowsPath("C:\\Tavrino\\fakt.mdb"); }

    std::vector<std::string> loadedNames() const
    {
        std::vector<std::string> names;
        for (forms::Form* f : app.loadedForms())
            names.push_back(f->name());
        std::sort(names.begin(), names.end());
        return names;
    }
    bool loaded(const std::string& name) const { return app.findLoaded(name) != nullptr; }

    TempDrive drive;
    forms::Application app;
    std::shared_ptr<forms::ScriptedDialogs> dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::Driver user{app};
};

} // namespace zk::test
