// The stock inventory in the real Qt front end, offscreen: from the terms to
// a location's list, a search by the first letters, a new item and the sum;
// the list's cells edited, refused and kept up to date.
#include "gui/front_end.h"
#include "gui/program.h"
#include "gui/program_on_screen.h"
#include "gui/qt_test_app.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"
#include "stock/inventory_window.h"
#include "stock/location.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace zk;
using namespace zk::test;

using InventoryOnScreen = test::ProgramOnScreen;

TEST_F(InventoryOnScreen, TheStartLeadsToAWorkingLocation)
{
    QWidget* stockWindow = acceptTerms();
    ASSERT_NE(stockWindow, nullptr);

    QWidget* inventory = openWindow(stockWindow, "Lager 1", "Zazid Erudiziduze");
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
TEST_F(InventoryOnScreen, HuvudMenynBringsBackAStockWindowClosedByItsTitleBar)
{
    QWidget* stockWindow = acceptTerms();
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

namespace {

// Location 1's list on screen, from a first start, with its five delivered
// items.
class InventoryList : public test::ProgramOnScreen {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProgramOnScreen::SetUp());
        click(acceptTerms(), "Lager 1");
        inventory = shownWindow(QStringLiteral("Zazid Erudiziduze"));
        ASSERT_NE(inventory, nullptr);
        list = inventory->findChild<QTableView*>();
        ASSERT_NE(list, nullptr);
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    stock::Form4013& window() { return program.application().form<stock::Form4013>(); }
    QString shown(int row, int col) { return list->model()->index(row, col).data().toString(); }
    void clickCell(int row, int col)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(list->model()->index(row, col)).center());
        settle();
    }
    // Types on the current cell, which opens its editor, and ends with Enter.
    void typeIntoCell(const QString& text)
    {
        QTest::keyClicks(list, text.left(1));
        QLineEdit* editor = test::cellEditor(list);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
    }
    std::string stored(const char* item, const char* field)
    {
        auto rows = data::openWindowsPath(stock::kStockDatabase)
                        ->query(std::string("SELECT ") + field + " FROM Lager1 WHERE Vare = ?", {std::string(item)});
        return rows.empty() ? "(none)" : data::displayText(rows[0][0]);
    }

    QWidget* inventory = nullptr;
    QTableView* list = nullptr;
};

const QString kOnlyNumbers = QString::fromUtf8("Fältet kan bara innehålla tal.");

} // namespace

// Letters typed into a number cell are refused with one message, from the
// real message box; the cell shows its stored value again and the list goes
// on. A refusal when the user clicks another row keeps the user on the row.
TEST_F(InventoryList, ARefusedCellEditIsReportedOnceAndTheListGoesOn)
{
    test::MessageBoxAnswers boxes;
    clickCell(1, 2);                        // Spik 75 mm: Beholdning 8,5
    typeIntoCell(QStringLiteral("xyz"));
    EXPECT_EQ(boxes.texts(), QStringList{kOnlyNumbers});
    EXPECT_EQ(shown(1, 2), QStringLiteral("8,5"));
    EXPECT_EQ(shown(1, 0), QStringLiteral("Spik 75 mm"));
    EXPECT_EQ(stored("Spik 75 mm", "Beholdning"), "8,5");

    QTest::keyClick(list, Qt::Key_Down);
    settle();
    EXPECT_EQ(window().Data1.gridCurrentRow(), 2);
    typeIntoCell(QStringLiteral("41"));
    EXPECT_EQ(shown(2, 2), QStringLiteral("41"));
    EXPECT_EQ(stored("Vinkeljärn 90x90", "Beholdning"), "41");

    QTest::keyClicks(list, QStringLiteral("a"));
    ASSERT_NE(test::cellEditor(list), nullptr);
    clickCell(0, 2);
    EXPECT_EQ(boxes.texts(), (QStringList{kOnlyNumbers, kOnlyNumbers}));
    EXPECT_EQ(window().Data1.gridCurrentRow(), 2);
    EXPECT_EQ(shown(2, 2), QStringLiteral("41"));
    EXPECT_EQ(stored("Vinkeljärn 90x90", "Beholdning"), "41");
}

// What the detail fields write with "Tillbaka", and an item begun with "Ny"
// and saved with "Tillbaka" after "Avbryt" and "Visa detaljer", are in the
// list at once.
TEST_F(InventoryList, EditsThroughTheDetailFieldsShowInTheListAtOnce)
{
    clickCell(1, 0);
    click(inventory, "Visa detaljer");
    auto& w = window();
    program.frontEnd().input([&](forms::Driver& d) {
        d.focus(w.Text1);
        d.select(w.Text1, 0, static_cast<int>(w.Text1.text().size()));
        d.type(w.Text1, "Spik 100 mm");
    });
    click(inventory, "Tillbaka");
    settle();
    EXPECT_EQ(shown(1, 0), QStringLiteral("Spik 100 mm"));

    click(inventory, "Ny");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Hammare"));
    click(inventory, "Avbryt");
    click(inventory, "Visa detaljer");
    click(inventory, "Tillbaka");
    settle();
    ASSERT_EQ(list->model()->rowCount(), 6);
    EXPECT_EQ(shown(5, 0), QStringLiteral("Hammare"));
    EXPECT_EQ(stored("Hammare", "Vare"), "Hammare");
}
