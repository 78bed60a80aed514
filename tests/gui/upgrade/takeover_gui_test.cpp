// The takeover of an older invoicing version in the real Qt front end,
// offscreen: reached from the main menu's "Mitt Företag" and its
// "Uppgradering", through the chooser and the confirmation to the transfer
// window, whose "Starta Överföring" takes the old invoices over and brings
// the main menu back with the report.
#include "gui/program_on_screen.h"
#include "gui/qt_test_app.h"
#include "gui/upgrade/old_invoicing_version.h"
#include "platform/data/database.h"
#include "platform/system/paths.h"
#include "support/file_helpers.h"

#include "../../platform/data/jet_files.h"

#include <QFontMetrics>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

using namespace zk;

namespace {

// From the main menu as the user goes: "Mitt Företag", "Uppgradering", the
// chooser's version 4.89 (`chosen` is called with the chooser first) and
// "Fortsätt": the transfer window, or null (a failure of the test when a
// step finds nothing).
QWidget* openTransfer(QWidget* menu, const std::function<void(QWidget* chooser)>& chosen = nullptr)
{
    if (!menu) {
        ADD_FAILURE() << "no main menu";
        return nullptr;
    }
    QWidget* chooser = test::openWindow(test::openWindow(menu, "Mitt Företag", QStringLiteral("Mitt Företag")),
                                        "Uppgradering", QStringLiteral("Uppgradering"));
    if (!chooser)
        return nullptr;
    if (chosen)
        chosen(chooser);
    QWidget* confirmation = test::openWindow(chooser, "Uppgradera från Version 4.89",
                                             QString::fromUtf8("Uppgradera från Version 4.89"));
    return test::openWindow(confirmation, "Fortsätt",
                            QString::fromUtf8("Överföring av Fakturor m.m. från Version 4.89"));
}

// The kinds of damage a data file meets (a disk that failed, a copy cut
// short, another program's file in its place), each with what a window
// that opens the file says of it after its name; an older version's whole
// Jet file as wholeJetSays.
struct Damage {
    const char* what;
    std::function<void()> spoil;
    std::string says;
};
std::vector<Damage> damages(const std::filesystem::path& file, const std::string& wholeJetSays)
{
    const std::string damaged = "är skadad och kan inte öppnas. En backup av dina data kan läggas tillbaka";
    const std::string noDatabase = "är varken en databasfil av programmets format eller en äldre versions Jet-databas";
    return {
        {"half a file", [=] { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); }, damaged},
        {"a zeroed page 2", [=] { test::overwriteAt(file, 4096, std::string(4096, '\0')); }, damaged},
        {"a page size of 0x7fff", [=] { test::overwriteAt(file, 16, "\x7f\xff"); }, damaged},
        {"random bytes",
         [=] {
             std::string bytes(std::filesystem::file_size(file), '\0');
             for (std::size_t i = 0; i < bytes.size(); ++i)
                 bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
             test::putFile(file, bytes);
         },
         noDatabase},
        {"a zeroed header", [=] { test::overwriteAt(file, 0, std::string(100, '\0')); }, noDatabase},
        {"a line of text", [=] { test::putFile(file, "text\n"); }, noDatabase},
        {"half a Jet file",
         [=] { test::writeCut(test::jet3File(), file, std::filesystem::file_size(test::jet3File()) / 2); },
         "är skadad: "},
        {"an empty file", [=] { std::filesystem::resize_file(file, 0); }, damaged},
        {"a whole Jet file",
         [=] {
             std::filesystem::copy_file(test::jet3File(), file, std::filesystem::copy_options::overwrite_existing);
         },
         wholeJetSays},
    };
}

} // namespace

using TakeoverOnScreen = test::ProgramOnScreen;

TEST_F(TakeoverOnScreen, ReachedFromMittForetagAndRunToTheEnd)
{
    auto& app = program.application();
    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    app.setDialogs(dialogs);
    test::layOutOldVersion();

    QWidget* transfer = openTransfer(test::openMainMenu(test::acceptTerms()), [](QWidget* chooser) {
        // The version buttons show their captions on one line.
        for (const char* caption : {"Uppgradera från Version 4.89", "Uppgradera från Version 4.67"}) {
            QPushButton* b = test::button(chooser, QString::fromUtf8(caption));
            ASSERT_NE(b, nullptr) << caption;
            EXPECT_LT(b->fontMetrics().horizontalAdvance(QString::fromUtf8(caption)), b->width()) << caption;
        }
    });
    ASSERT_NE(transfer, nullptr);
    EXPECT_EQ(test::shownWindow(QStringLiteral("Tavrino")), nullptr) << "the main menu closed";
    test::click(transfer, "Starta Överföring");

    EXPECT_NE(test::shownWindow(QStringLiteral("Tavrino")), nullptr) << "the main menu is back";
    EXPECT_EQ(test::shownWindow(QString::fromUtf8("Överföring av Fakturor m.m. från Version 4.89")), nullptr);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_NE(dialogs->messages[0].prompt.find("Fakturor: 1 tillagda. Fanns redan och fördes inte över (1): 1."),
              std::string::npos)
        << dialogs->messages[0].prompt;
    auto rows = data::openWindowsPath("C:\\Tavrino\\fakt.mdb")->query("SELECT Navn FROM fakt WHERE Fakturanr = 7001");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(data::displayText(rows[0][0]), "Gammal Kund AB");
}

// A present fakt.mdb that is damaged, no database, empty or an older
// version's Jet file, met by a user who opens the main menu and runs the
// takeover through "Mitt Företag" and "Uppgradering": one box from the
// menu's opening to the menu shown again after the run, the run's refusal,
// saying what is wrong with the file; no other window is left on the
// screen.
TEST_F(TakeoverOnScreen, ADamagedPresentInvoiceFileGivesOneNoticeForTheRun)
{
    auto& app = program.application();
    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    app.setDialogs(dialogs);
    test::layOutOldVersion();
    const auto fakt = sys::DriveC::map("C:\\Tavrino\\fakt.mdb");
    QWidget* stock = test::acceptTerms();
    ASSERT_NE(stock, nullptr);
    data::closeAll();
    const std::vector<Damage> cases =
        damages(fakt, "är en äldre versions databas och kan bara läsas, inte ändras.");
    const std::string whole = test::fileText(fakt);
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        data::closeAll();
        test::putFile(fakt, whole);
        c.spoil();
        dialogs->messages.clear();
        QWidget* menu = test::openMainMenu(stock);
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(dialogs->messages.empty()) << "the main menu shows nothing of the file and tells nothing of it";

        QWidget* transfer = openTransfer(menu);
        ASSERT_NE(transfer, nullptr);
        test::click(transfer, "Starta Överföring");

        std::string prompts;
        for (const auto& m : dialogs->messages)
            prompts += "[" + m.prompt + "] ";
        ASSERT_EQ(dialogs->messages.size(), 1u) << prompts;
        EXPECT_EQ(dialogs->messages[0].title, "Överföringen misslyckades");
        EXPECT_NE(dialogs->messages[0].prompt.find("len " + fakt.string() + " " + c.says), std::string::npos)
            << "names fakt.mdb itself and what is wrong with it: " << prompts;
        QWidget* back = test::shownWindow(QStringLiteral("Tavrino"));
        ASSERT_NE(back, nullptr) << "the main menu is back";
        std::vector<std::string> onScreen;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                onScreen.push_back(w->windowTitle().toStdString());
        std::sort(onScreen.begin(), onScreen.end());
        EXPECT_EQ(onScreen, (std::vector<std::string>{"Tavrino", "ZK Zazid Erudiziduze"})) << "no notice besides";
        // Back to the stock window for the next case.
        for (forms::Form* f : app.loadedForms())
            if (f->name() == "Form9")
                app.dispatch([&] { app.unloadForm(*f); });
        stock = test::shownWindow(QStringLiteral("ZK Zazid Erudiziduze"));
        ASSERT_NE(stock, nullptr);
    }
}

// A Varedata.mdb that is damaged, no database, empty or an older version's
// Jet file, met by a user who opens the main menu, moves the mouse over its
// buttons (which look at the help switch of the settings) and clicks "Mitt
// Företag": one box, naming the file and what is wrong with it, and no
// settings window, which would show and keep nothing; no run can start over
// the file.
TEST_F(TakeoverOnScreen, ADamagedSettingsFileIsToldOnceAndNoSettingsWindowOpens)
{
    auto& app = program.application();
    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    app.setDialogs(dialogs);
    const auto varedata = sys::DriveC::map("C:\\Tavrino\\Varedata.mdb");
    QWidget* stock = test::acceptTerms();
    ASSERT_NE(stock, nullptr);
    data::closeAll();
    const std::string whole = test::fileText(varedata);
    for (const Damage& c : damages(varedata, "saknar tabellen vardat, som programmet behöver.")) {
        SCOPED_TRACE(c.what);
        data::closeAll();
        test::putFile(varedata, whole);
        c.spoil();
        dialogs->messages.clear();
        QWidget* menu = test::openMainMenu(stock);
        ASSERT_NE(menu, nullptr);
        for (const char* caption : {"Fakturor", "Mitt Företag"})
            test::moveMouseOver(test::button(menu, QString::fromUtf8(caption)));
        EXPECT_TRUE(dialogs->messages.empty()) << "the menu and the mouse over it tell nothing";

        test::click(menu, "Mitt Företag");
        std::string prompts;
        for (const auto& m : dialogs->messages)
            prompts += "[" + m.prompt + "] ";
        ASSERT_EQ(dialogs->messages.size(), 1u) << prompts;
        EXPECT_NE(dialogs->messages[0].prompt.find("len " + varedata.string() + " " + c.says), std::string::npos)
            << "names Varedata.mdb and what is wrong with it: " << prompts;
        EXPECT_EQ(test::shownWindow(QString::fromUtf8("Mitt Företag")), nullptr) << "no settings window";
        EXPECT_NE(test::shownWindow(QStringLiteral("Tavrino")), nullptr) << "the main menu stays";
        for (forms::Form* f : app.loadedForms())
            if (f->name() == "Form9")
                app.dispatch([&] { app.unloadForm(*f); });
        stock = test::shownWindow(QStringLiteral("ZK Zazid Erudiziduze"));
        ASSERT_NE(stock, nullptr);
    }
    data::closeAll();
    test::putFile(varedata, whole);
}
