// The customer register in the real Qt front end, offscreen: opened from the
// main menu, a new customer typed and saved, and every control inside the
// window.
#include "customers/customer_register.h"
#include "gui/front_end.h"
#include "gui/program.h"
#include "gui/program_on_screen.h"
#include "gui/qt_test_app.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace zk;
using namespace zk::test;

using CustomerRegisterOnScreen = test::ProgramOnScreen;

// Follows a new customer from the keyboard to the stored row, on the delivered register. The boxes
// are reached through the focus alone, so the order in which Enter moves between them is tested
// too.
TEST_F(CustomerRegisterOnScreen, OpenedFromTheMenuItSavesANewCustomer)
{
    QWidget* window = openFromMainMenu("Kundregister", "Kundregister");
    ASSERT_NE(window, nullptr);
    EXPECT_NE(childWithText<QLineEdit>(window, QStringLiteral("Andersson Bygg AB")), nullptr);

    // Every shown control lies inside the window.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        // Just the window's direct children are measured: geometry() is relative to the parent, so
        // for deeper widgets it could not be compared with the window's rectangle.
        if (!child->isVisible() || child->parentWidget() != window)
            continue;
        QRect r = child->geometry();
        EXPECT_TRUE(window->rect().contains(r)) << child->metaObject()->className();
    }

    click(window, "Skapa Ny Kund");
    // "Skapa Ny Kund" must leave the cursor in the box for the name.
    auto* name = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, QString::fromUtf8("Ekssons Bageri"));
    QTest::keyClick(name, Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8("Bagargatan 2"));
    // The address has not been finished with Enter, so saving must take it along.
    click(window, "Spara");
    auto& model = program.application().form<customers::Form8>();
    EXPECT_EQ(model.Text1.text(), "Ekssons Bageri");
    EXPECT_FALSE(model.Command6.visible());
    auto rows = data::openWindowsPath("C:\\Tavrino\\kunder.mdb")
                    ->query("SELECT Adr1 FROM Kunde WHERE Navn = ?", {std::string("Ekssons Bageri")});
    // Exactly one row: the customer was stored, and not twice.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(data::displayText(rows[0][0]), "Bagargatan 2");
}
