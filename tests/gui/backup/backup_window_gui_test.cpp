// The backup window in the real Qt front end, offscreen: its help box shows
// every help text whole, in both modes.
#include "gui/front_end.h"
#include "gui/program.h"
#include "gui/qt_test_app.h"
#include "platform/forms/application.h"
#include "settings/settings_window.h"
#include "support/temp_drive.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

using namespace zk;
using namespace zk::test;

namespace {

// The help box shows its text whole: the end of the text lies inside the
// box, and the box inside the window.
void expectWholeText(QWidget* window, QPlainTextEdit* help)
{
    QCoreApplication::processEvents();
    ASSERT_TRUE(help->isVisible());
    QTextCursor end(help->document());
    end.movePosition(QTextCursor::End);
    EXPECT_LE(help->cursorRect(end).bottom(), help->viewport()->rect().bottom()) << help->toPlainText().toStdString();
    EXPECT_LE(help->geometry().bottom(), window->rect().bottom());
}

// The backup window as the main menu's "Backup" or "Avsluta" opens it, with
// the help texts switched on.
QWidget* openBackupWindow(gui::Program& program, const char* menuButton)
{
    QWidget* terms = shownWindow(QStringLiteral("Välkommen till Tavrino"));
    if (terms)
        click(terms, "Ja");
    QWidget* menu = openMainMenu(shownWindow(QStringLiteral("ZK Zazid Erudiziduze")));
    auto& app = program.application();
    app.dispatch([&] { app.form<settings::Form6>().Text34.setText("Ja"); });
    click(menu, menuButton);
    return shownWindow(QStringLiteral("Backup"));
}

} // namespace

TEST(BackupWindowOnScreen, TheHelpBoxShowsEveryHelpTextWhole)
{
    struct Case {
        const char* opener;
        std::vector<const char*> buttons;
    };
    const Case cases[] = {
        {"Backup",
         {"Backup 1", "Backup 2", "Backup 3", "Backup 4", "Backup 5", "Restore 1", "Restore 2", "Restore 3",
          "Restore 4", "Restore 5", "Tillbaka"}},
        {"Avsluta", {"Backup 1", "Backup 5"}},
    };
    qtTestApp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        TempDrive drive;
        gui::Program program(drive.root());
        ASSERT_TRUE(program.start());
        QWidget* window = openBackupWindow(program, c.opener);
        ASSERT_NE(window, nullptr);
        auto* help = window->findChild<QPlainTextEdit*>();
        ASSERT_NE(help, nullptr);
        expectWholeText(window, help);   // the opener's text
        for (const char* caption : c.buttons) {
            SCOPED_TRACE(caption);
            moveMouseOver(button(window, QString::fromUtf8(caption)));
            expectWholeText(window, help);
        }
    }
}
