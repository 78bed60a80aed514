// The calculation module in the real Qt front end, offscreen: opened from
// the main menu's "Kalkylering", a cost entered in the cost list, a product
// calculation made from the menu, a cost line typed, priced and stored.
#include "costing/launcher.h"
#include "costing/product/product_calculation.h"
#include "gui/front_end.h"
#include "gui/program.h"
#include "gui/program_on_screen.h"
#include "gui/qt_test_app.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace zk;
using namespace zk::test;

using CalculationOnScreen = test::ProgramOnScreen;

namespace {

// Keys typed at the focused widget carry a cost from one window to the next and at last to the
// database. The first test enters a cost in the cost list, names it on a line of a product
// calculation, sets the price and reads the stored row back. This order matters, because the line
// finds its price by the cost's name. The second test checks that typing replaces a quantity the
// program wrote by itself. Both read the form's model beside the widgets and end by requiring that
// no message box came up.
void typeInto(QWidget* box, const QString& text)
{
    QTest::keyClicks(box, text);
}

} // namespace

TEST_F(CalculationOnScreen, ACostAndAProductCalculationAreMadeFromKalkylering)
{
    // Stands before the first window opens, so that the check at the end covers message boxes from
    // the whole test.
    MessageBoxAnswers answers;
    QWidget* launcher = openFromMainMenu("Kalkylering", "ZK Kalkylering");
    ASSERT_NE(launcher, nullptr);

    // A cost in the cost list.
    QWidget* list = openWindow(launcher, "Kostnads Lista", "Kostnads Lista");
    ASSERT_NE(list, nullptr);
    auto* grid = list->findChild<QTableView*>();
    ASSERT_NE(grid, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->model()->rowCount(), 4);
    click(list, "Ny");
    typeInto(QApplication::focusWidget(), QStringLiteral("Ek 20 mm"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Two Returns separate the fields typed into. The focused widget is asked for anew before each
    // key, because Return moves the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    typeInto(QApplication::focusWidget(), QStringLiteral("400"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    typeInto(QApplication::focusWidget(), QStringLiteral("skiva"));
    click(list, "OK");
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->model()->rowCount(), 5);
    click(list, "Tillbaka");
    ASSERT_EQ(shownWindow(QStringLiteral("Kostnads Lista")), nullptr);

    // A product calculation from the menu, a line typed into its first row.
    QWidget* window = openWindow(launcher, "Produkt Kalkyl", "Produkt Kalkyl");
    ASSERT_NE(window, nullptr);
    auto& model = program.application().form<costing::Form515>();
    QAction* ny = menuEntry(window, QStringLiteral("&Fil"), QStringLiteral("Ny Produkt Kalkyl"));
    ASSERT_NE(ny, nullptr);
    // The call returns with the dialog still open, which lets the test go on and fill it in.
    ny->trigger();
    QWidget* dialog = shownWindow(QStringLiteral("Ny Produkt Kalkyl"));
    ASSERT_NE(dialog, nullptr);
    typeInto(QApplication::focusWidget(), QStringLiteral("Pall"));
    click(dialog, "OK");
    ASSERT_EQ(shownWindow(QStringLiteral("Ny Produkt Kalkyl")), nullptr);
    EXPECT_EQ(model.current_prod, "Pall");
    auto* list2 = window->findChild<QComboBox*>();
    ASSERT_NE(list2, nullptr);
    EXPECT_EQ(list2->currentText(), QStringLiteral("Pall"));

    program.frontEnd().input([&](forms::Driver& user) { user.focus(model.arute[0]); });
    typeInto(QApplication::focusWidget(), QStringLiteral("Ek 20 mm"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Return completes the line: the name matches the cost entered above, so its price of 400
    // appears in the same row.
    EXPECT_EQ(model.ant_kostnader, 1);
    EXPECT_EQ(model.drute[0].text(), "400");
    program.frontEnd().input([&](forms::Driver& user) {
        user.focus(model.Text7);
        // With the whole text selected, the typed 20 replaces what is there instead of being added
        // to it.
        user.select(model.Text7, 0, static_cast<int>(model.Text7.text().size()));
    });
    typeInto(QApplication::focusWidget(), QStringLiteral("20"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // 400 / (1 - 0.20) = 500, so the 20 is a share of the resulting price; 20 per cent on top of
    // the cost would give 480.
    EXPECT_EQ(model.Text25.text(), "500,00");
    click(window, "Tillbaka");
    EXPECT_NE(shownWindow(QStringLiteral("ZK Kalkylering")), nullptr);
    auto rows = data::openWindowsPath("c:\\ZK_Kalk\\calc.mdb")
                    ->query("SELECT Salgxmva FROM Produkt WHERE Produkt = ?", {std::string("Pall")});
    ASSERT_EQ(rows.size(), 1u);
    // The stored value is the price times 10000: 500 becomes 5000000.
    EXPECT_EQ(data::displayText(rows[0][0]), "5000000");
    EXPECT_TRUE(answers.texts().isEmpty()) << answers.texts().join(" | ").toStdString();
}

TEST_F(CalculationOnScreen, AClickIntoTheQuantityANewLineWroteLetsTypingReplaceIt)
{
    MessageBoxAnswers answers;
    QWidget* launcher = openFromMainMenu("Kalkylering", "ZK Kalkylering");
    ASSERT_NE(launcher, nullptr);
    QWidget* window = openWindow(launcher, "Produkt Kalkyl", "Produkt Kalkyl");
    ASSERT_NE(window, nullptr);
    auto& model = program.application().form<costing::Form515>();
    // Rows count from 0, so the number of lines in use is also the index of the first free row.
    const int row = model.ant_kostnader;
    program.frontEnd().input([&](forms::Driver& user) { user.focus(model.arute[row]); });
    typeInto(QApplication::focusWidget(), QStringLiteral("Montering"));
    // The click lands to the right of the (still empty) cell, where Qt puts
    // its caret; the line's quantity 1 comes as the focus arrives.
    QWidget* cell = widget(model, model.brute[row]);
    ASSERT_NE(cell, nullptr);
    // Three pixels in from the right edge and half way down, clear of any text at the left. No
    // Return was typed, so it is this click that leaves the name cell.
    QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(cell->width() - 3, cell->height() / 2));
    ASSERT_EQ(QApplication::focusWidget(), cell);
    typeInto(cell, QStringLiteral("0,2"));
    // Had the quantity 1 stayed, the cell would hold both, such as "10,2" or "0,21", depending on
    // the caret.
    EXPECT_EQ(model.brute[row].text(), "0,2");
    EXPECT_TRUE(answers.texts().isEmpty()) << answers.texts().join(" | ").toStdString();
}
