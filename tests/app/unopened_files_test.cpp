// A data file that cannot be opened, met through the main menu's buttons:
// whichever window or action opens it, the user is told once, in words that
// name the file and say what is wrong with it.
#include "app/main_menu.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/driver.h"
#include "platform/system/errors.h"
#include "settings/settings_window.h"
#include "support/file_helpers.h"
#include "support/temp_drive.h"

#include "../platform/data/jet_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace zk;
namespace fs = std::filesystem;

namespace {

// What the user is told, in message boxes and in the notices on the screen.
std::vector<std::string> toldTexts(forms::Application& app, const forms::ScriptedDialogs& dialogs)
{
    std::vector<std::string> told;
    for (const auto& m : dialogs.messages)
        told.push_back(m.prompt);
    for (forms::Form* f : app.shownForms()) {
        if (!f->name().starts_with("FormMsg"))
            continue;
        std::string labels;
        for (const forms::Control* c : f->controls())
            if (c->kind() == forms::ControlKind::Label)
                labels += static_cast<const forms::Label*>(c)->caption() + " ";
        told.push_back(f->name() + ": " + labels);
    }
    return told;
}

} // namespace

// An empty file (what a full disk or a copy cut short leaves) is told as a
// damaged one that a backup can replace, and an older version's Jet file
// in the place of one of the program's files with the table it lacks, as a
// file cut in half is: one notice naming the file, never a second one in
// other words, nor words that name no file. The settings window does not
// open over a Varedata.mdb it cannot open. The mouse over the menu's
// buttons first (which looks at the help switch of the settings) tells
// nothing, and takes nothing away from what the button then tells.
TEST(UnopenedFiles, AreToldOnceNamingTheFileByEveryWindowThatOpensThem)
{
    using Button = forms::CommandButton app::Form9::*;
    struct Way {
        const char* file;
        const char* caption;
        Button button;
    };
    const Way ways[] = {
        {"fakt.mdb", "Fakturor", &app::Form9::Command1},
        {"fakt.mdb", "Fakturajournal", &app::Form9::Command7},
        {"fakt.mdb", "Obetalda Fakturor", &app::Form9::Command8},
        {"fakt.mdb", "Prislista", &app::Form9::Command2},
        {"fakt.mdb", "Mängd Fakturering", &app::Form9::Command9},
        {"fakt.mdb", "Lagerstyrning", &app::Form9::Command3},
        {"Varedata.mdb", "Fakturor", &app::Form9::Command1},
        {"Varedata.mdb", "Mitt Företag", &app::Form9::Command5},
        {"Varedata.mdb", "Kundregister", &app::Form9::Command4},
        {"Varedata.mdb", "Offert", &app::Form9::Command14},
        {"kunder.mdb", "Kundregister", &app::Form9::Command4},
        {"kunder.mdb", "Kund Uppföljning", &app::Form9::Command12},
        {"Kunde.mdb", "Kund Uppföljning", &app::Form9::Command12},
        {"Tilbud.mdb", "Offert", &app::Form9::Command14},
    };
    struct Damage {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        std::function<std::string(const fs::path&)> toldStart;
    };
    const auto damaged = [](const fs::path& f) { return damagedText(f.string()); };
    const Damage damages[] = {
        {"half a file", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }, damaged},
        {"an empty file", [](const fs::path& f) { fs::resize_file(f, 0); }, damaged},
        {"an older version's whole Jet file",
         [](const fs::path& f) { fs::copy_file(test::jet3File(), f, fs::copy_options::overwrite_existing); },
         [](const fs::path& f) { return "Databasfilen " + f.string() + " saknar tabellen "; }},
    };
    test::TempDrive drive;
    data::installIfMissing(drive.root());
    for (const Way& way : ways) {
        const fs::path file = drive.root() / "Tavrino" / way.file;
        data::closeAll();
        const std::string whole = test::fileText(file);
        for (const Damage& d : damages)
        for (const bool mouseFirst : {false, true}) {
            SCOPED_TRACE(std::string(way.file) + ", " + d.what + ", " + (mouseFirst ? "the mouse over the menu, " : "") +
                         way.caption);
            data::closeAll();
            test::putFile(file, whole);
            d.spoil(file);
            {
                forms::Application app;
                auto dialogs = std::make_shared<forms::ScriptedDialogs>();
                app.setDialogs(dialogs);
                forms::Driver user{app};
                app.dispatch([&] { app.show<app::Form9>(); });
                auto& menu = app.form<app::Form9>();
                if (mouseFirst) {
                    user.mouseMove(menu.Command5);
                    user.mouseMove(menu.*way.button);
                    EXPECT_TRUE(dialogs->messages.empty()) << "the mouse over the menu tells nothing";
                }
                user.click(menu.*way.button);
                const std::vector<std::string> told = toldTexts(app, *dialogs);
                std::string all;
                for (const std::string& t : told)
                    all += "[" + t + "] ";
                EXPECT_EQ(told.size(), 1u) << all;
                if (!told.empty()) {
                    EXPECT_NE(told[0].find(d.toldStart(file)), std::string::npos) << all;
                }
                if (way.button == &app::Form9::Command5) {
                    EXPECT_FALSE(app.isLoaded<settings::Form6>()) << "no settings window over the file";
                }
                data::closeAll();
                test::putFile(file, whole);
                std::vector<std::string> loaded;
                for (forms::Form* f : app.loadedForms())
                    loaded.push_back(f->name());
                for (const std::string& name : loaded)
                    app.dispatch([&] { app.unloadByName(name); });
            }
        }
        data::closeAll();
        test::putFile(file, whole);
    }
}
