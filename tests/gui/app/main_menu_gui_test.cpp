// The main menu in the real Qt front end, offscreen: reached from the stock
// window's menu bar, its buttons and hover help on screen, the unpaid list
// opened and closed, and "Avsluta" through the backup window to the end.
#include "gui/front_end.h"
#include "gui/program.h"
#include "gui/program_on_screen.h"
#include "gui/qt_test_app.h"
#include "platform/forms/application.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace zk;
using namespace zk::test;

namespace {

const QString kStockTitle = QStringLiteral("ZK Zazid Erudiziduze");
const QString kMenuTitle = QStringLiteral("Tavrino");

} // namespace

using MainMenuOnScreen = test::ProgramOnScreen;

TEST_F(MainMenuOnScreen, ReachedFromTheStockWindowItOpensTheUnpaidListAndClosesAgain)
{
    QWidget* stockWindow = acceptTerms();
    ASSERT_NE(stockWindow, nullptr);

    QWidget* menu = openMainMenu(stockWindow);
    ASSERT_NE(menu, nullptr);
    for (const char* caption :
         {"Fakturor", "Mitt Företag", "Fakturajournal", "Prislista", "Kundregister", "Mängd Fakturering",
          "Obetalda Fakturor", "Backup", "Offert", "Medlems Fakturering", "Lagerstyrning", "Kalkylering",
          "Tids Registrering", "Kund Uppföljning", "Zazid Erudiziduze", "Avsluta", "Support"}) {
        auto* button = childWithText<QPushButton>(menu, QString::fromUtf8(caption));
        ASSERT_NE(button, nullptr) << caption;
        EXPECT_TRUE(button->isVisible()) << caption;
    }

    // The delivered company has help texts on.
    moveMouseOver(childWithText<QPushButton>(menu, QStringLiteral("Kalkylering")));
    auto* help = menu->findChild<QPlainTextEdit*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->toPlainText(), QStringLiteral("Här skapar du kalkyler."));

    QTest::mouseClick(childWithText<QPushButton>(menu, QStringLiteral("Obetalda Fakturor")), Qt::LeftButton);
    QWidget* list = shownWindow(QStringLiteral("Obetalda Fakturor"));
    ASSERT_NE(list, nullptr);
    EXPECT_NE(childWithText<QLabel>(list, QString::fromUtf8("13\u00A0837,50")), nullptr);
    auto* grid = list->findChild<QTableView*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 3);
    // Every column shows whole inside the grid, under its own heading.
    const char* headings[] = {"Faktura nr", "Namn", "Belopp inkl. moms", "Förfall", "Fakturadatum", "Status"};
    ASSERT_EQ(grid->model()->columnCount(), static_cast<int>(std::size(headings)));
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        SCOPED_TRACE(headings[c]);
        const int start = grid->columnViewportPosition(c);
        EXPECT_LE(start + grid->columnWidth(c), grid->viewport()->width());
        auto* heading = childWithText<QLabel>(list, QString::fromUtf8(headings[c]));
        ASSERT_NE(heading, nullptr);
        const int columnLeft = grid->viewport()->mapTo(list, QPoint(start, 0)).x();
        const int headingLeft = heading->mapTo(list, QPoint(0, 0)).x();
        EXPECT_GE(headingLeft, columnLeft);
        EXPECT_LT(headingLeft, columnLeft + grid->columnWidth(c) / 4);
    }
    QTest::mouseClick(childWithText<QPushButton>(list, QStringLiteral("Tillbaka")), Qt::LeftButton);
    EXPECT_EQ(shownWindow(QStringLiteral("Obetalda Fakturor")), nullptr);

    // "Avsluta" offers a last backup; the stock window goes with the menu,
    // so leaving the backup window ends the program.
    QTest::mouseClick(childWithText<QPushButton>(menu, QStringLiteral("Avsluta")), Qt::LeftButton);
    EXPECT_EQ(shownWindow(kMenuTitle), nullptr);
    EXPECT_EQ(shownWindow(kStockTitle), nullptr);
    QWidget* backupWindow = shownWindow(QStringLiteral("Backup"));
    ASSERT_NE(backupWindow, nullptr);
    EXPECT_FALSE(program.frontEnd().ended());
    QTest::mouseClick(childWithText<QPushButton>(backupWindow, QStringLiteral("Avsluta")), Qt::LeftButton);
    EXPECT_TRUE(program.frontEnd().ended());
}
