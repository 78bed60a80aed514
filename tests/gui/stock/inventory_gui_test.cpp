// The stock inventory in the real Qt front end, offscreen: from the terms to
// a location's list, a search by the first letters, a new item and the sum.
#include "gui/front_end.h"
#include "gui/program.h"
#include "gui/qt_test_app.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"
#include "stock/inventory_window.h"
#include "stock/location.h"
#include "support/temp_drive.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace zk;
using namespace zk::test;

TEST(InventoryOnScreen, TheStartLeadsToAWorkingLocation)
{
    test::qtTestApp();
    test::TempDrive drive;
    gui::Program program(drive.root());
    ASSERT_TRUE(program.start());
    click(shownWindow(QString::fromUtf8("Välkommen till Tavrino")), "Ja");
    QWidget* stockWindow = shownWindow(QStringLiteral("ZK Zazid Erudiziduze"));
    ASSERT_NE(stockWindow, nullptr);

    click(stockWindow, "Lager 1");
    QWidget* inventory = shownWindow(QStringLiteral("Zazid Erudiziduze"));
    ASSERT_NE(inventory, nullptr);
    auto& model = program.application().form<stock::Form4013>();
    auto* list = inventory->findChild<QTableView*>();
    ASSERT_NE(list, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->model()->rowCount(), 5);
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), QStringLiteral("Skruv 4x40"));

    // The search field has the focus: the first letters find the item.
    auto* search = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(search, nullptr);
    QTest::keyClicks(search, QStringLiteral("vi"));
    EXPECT_EQ(model.Text1.text(), "Vinkeljärn 90x90");

    // A new item, typed and saved with OK.
    click(inventory, "Ny");
    auto* name = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, QString::fromUtf8("Hammare stål"));
    QTest::keyClick(name, Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("149,50"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
    click(inventory, "OK");
    QCoreApplication::processEvents();   // the list redraws after the click
    EXPECT_EQ(list->model()->rowCount(), 6);
    auto rows = data::openWindowsPath(stock::kStockDatabase)
                    ->query("SELECT Vare, Beholdning, Pris, Antall FROM Lager1 WHERE Vare = ?", {std::string("Hammare stål")});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(data::displayText(rows[0][1]), "3");
    EXPECT_EQ(data::displayText(rows[0][2]), "149,5");
    EXPECT_EQ(data::displayText(rows[0][3]), "1");

    click(inventory, "Summera på skärm");
    EXPECT_EQ(model.Text11.text(), "6459,75");
    bool shownTotal = false;
    for (auto* edit : inventory->findChildren<QLineEdit*>())
        shownTotal = shownTotal || (edit->isVisible() && edit->text() == QStringLiteral("6459,75"));
    EXPECT_TRUE(shownTotal);

    click(inventory, "Huvud Menyn");
    EXPECT_EQ(shownWindow(QStringLiteral("Zazid Erudiziduze")), nullptr);
    click(shownWindow(QStringLiteral("ZK Zazid Erudiziduze")), "Avsluta");
    EXPECT_TRUE(program.frontEnd().ended());
}

// The stock window closed by its title bar leaves the inventory window open;
// its "Huvud Menyn" closes it, the last window, and shows the stock window
// again: the program goes on.
TEST(InventoryOnScreen, HuvudMenynBringsBackAStockWindowClosedByItsTitleBar)
{
    test::qtTestApp();
    test::TempDrive drive;
    gui::Program program(drive.root());
    ASSERT_TRUE(program.start());
    click(shownWindow(QString::fromUtf8("Välkommen till Tavrino")), "Ja");
    QWidget* stockWindow = shownWindow(QStringLiteral("ZK Zazid Erudiziduze"));
    ASSERT_NE(stockWindow, nullptr);
    click(stockWindow, "Lager 4");
    stockWindow->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(shownWindow(QStringLiteral("ZK Zazid Erudiziduze")), nullptr);
    QWidget* inventory = shownWindow(QStringLiteral("Zazid Erudiziduze"));
    ASSERT_NE(inventory, nullptr);

    click(inventory, "Huvud Menyn");
    QCoreApplication::processEvents();
    EXPECT_FALSE(program.frontEnd().ended());
    stockWindow = shownWindow(QStringLiteral("ZK Zazid Erudiziduze"));
    ASSERT_NE(stockWindow, nullptr);

    // Its exit is then the end.
    click(stockWindow, "Avsluta");
    EXPECT_TRUE(program.frontEnd().ended());
}
