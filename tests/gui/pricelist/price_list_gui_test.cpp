// The price list and the stock receipt in the real Qt front end, offscreen:
// opened from the main menu, a new product stored with "OK" and found in the
// grid, and stock received for it.
#include "gui/front_end.h"
#include "gui/program.h"
#include "gui/program_on_screen.h"
#include "gui/qt_test_app.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"
#include "pricelist/price_list.h"
#include "pricelist/stock_receipt.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace zk;
using namespace zk::test;

using PriceListOnScreen = test::ProgramOnScreen;

TEST_F(PriceListOnScreen, ANewProductIsListedAndReceivesStock)
{
    QWidget* menu = openMainMenu(acceptTerms());
    ASSERT_NE(menu, nullptr);
    QWidget* list = openWindow(menu, "Prislista", "Prislista och Lager Översikt");
    ASSERT_NE(list, nullptr);
    auto* grid = list->findChild<QTableView*>();
    ASSERT_NE(grid, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->model()->rowCount(), 4);
    click(list, "Ny Produkt");
    auto* name = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, QStringLiteral("Spackel 1 kg"));
    QTest::keyClick(name, Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("45"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("79,50"));
    click(list, "OK");
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->model()->rowCount(), 5);
    // The list holds the products in name order: the new one before Täckpapp.
    EXPECT_EQ(grid->model()->index(3, 0).data().toString(), QStringLiteral("Spackel 1 kg"));
    EXPECT_EQ(grid->model()->index(3, 2).data().toString(), QStringLiteral("79,50"));
    EXPECT_EQ(grid->model()->index(4, 0).data().toString(), QString::fromUtf8("Täckpapp"));
    click(list, "Tillbaka");
    EXPECT_EQ(shownWindow(QString::fromUtf8("Prislista och Lager Översikt")), nullptr);

    menu = shownWindow(QStringLiteral("Tavrino"));
    ASSERT_NE(menu, nullptr);
    QWidget* receipt = openWindow(menu, "Lagerstyrning", "Uppdatera Lagret");
    ASSERT_NE(receipt, nullptr);
    auto& model = program.application().form<pricelist::Form11>();
    // The receipt holds the products in name order too: "sp" finds the new
    // product, though it stands last in the table.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("sp"));
    EXPECT_EQ(model.Text1.text(), "Spackel 1 kg");
    EXPECT_EQ(model.Text6.text(), "") << "no stock was typed";
    program.frontEnd().input([&](forms::Driver& user) { user.type(model.Text2, "11\r"); });
    EXPECT_EQ(model.Text6.text(), "11");
    auto rows = data::openWindowsPath("C:\\Tavrino\\fakt.mdb")
                    ->query("SELECT Antall FROM Produkter WHERE Produkt = ?", {std::string("Spackel 1 kg")});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(data::displayText(rows[0][0]), "11");
}
