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

#include <QFontMetrics>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace zk;

namespace {

} // namespace

using TakeoverOnScreen = test::ProgramOnScreen;

TEST_F(TakeoverOnScreen, ReachedFromMittForetagAndRunToTheEnd)
{
    auto& app = program.application();
    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    app.setDialogs(dialogs);
    test::layOutOldVersion();

    QWidget* menu = test::openMainMenu(test::acceptTerms());
    ASSERT_NE(menu, nullptr);
    test::click(menu, "Mitt Företag");
    QWidget* settings = test::shownWindow(QStringLiteral("Mitt Företag"));
    ASSERT_NE(settings, nullptr);
    test::click(settings, "Uppgradering");
    QWidget* chooser = test::shownWindow(QStringLiteral("Uppgradering"));
    ASSERT_NE(chooser, nullptr);
    // The version buttons show their captions on one line.
    for (const char* caption : {"Uppgradera från Version 4.89", "Uppgradera från Version 4.67"}) {
        QPushButton* b = test::button(chooser, QString::fromUtf8(caption));
        ASSERT_NE(b, nullptr) << caption;
        EXPECT_LT(b->fontMetrics().horizontalAdvance(QString::fromUtf8(caption)), b->width()) << caption;
    }
    test::click(chooser, "Uppgradera från Version 4.89");
    QWidget* confirmation = test::shownWindow(QString::fromUtf8("Uppgradera från Version 4.89"));
    ASSERT_NE(confirmation, nullptr);
    test::click(confirmation, "Fortsätt");
    QWidget* transfer = test::shownWindow(QString::fromUtf8("Överföring av Fakturor m.m. från Version 4.89"));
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
