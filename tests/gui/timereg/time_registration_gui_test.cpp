// The time registration in the real Qt front end, offscreen: opened from
// the main menu, customers fetched from the invoicing register into its own
// and one of its own taken the other way, and the activity register's
// columns under their headings.
#include "gui/front_end.h"
#include "gui/program.h"
#include "gui/program_on_screen.h"
#include "gui/qt_test_app.h"
#include "platform/data/database.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace zk;
using namespace zk::test;

using TimeRegistrationOnScreen = test::ProgramOnScreen;

// The two halves check their results differently: the fetch into the time register by a field on
// the screen, the transfer back by reading the database files, kunde2.mdb for the time register
// and kunder.mdb for the invoicing one.
TEST_F(TimeRegistrationOnScreen, CustomersGoBothWaysBetweenTheRegisters)
{
    QWidget* menu = openMainMenu(acceptTerms());
    ASSERT_NE(menu, nullptr);
    QWidget* main = openWindow(menu, "Tids Registrering", "ZK Time");
    ASSERT_NE(main, nullptr);
    QWidget* reg = openWindow(main, "Kundregister", "Tids Registrering - Kundregister");
    ASSERT_NE(reg, nullptr);

    // From the invoicing register into this one, all at once.
    click(reg, "Tavrino");
    // Each click opens the window that the next line looks up by its title, so the order of the
    // steps is fixed. "Hämta in" is a button's caption in one step and a window's title in the
    // next.
    click(shownWindow(QString::fromUtf8("Hämta in och Uppdatera")), "Hämta in");
    click(shownWindow(QString::fromUtf8("Hämta in")), "Hämta in alla");
    click(shownWindow(QString::fromUtf8("Hämta in alla")), "Hämta in");
    QWidget* done = shownWindow(QString::fromUtf8("Överföringen är färdig"));
    ASSERT_NE(done, nullptr);
    click(done, "Tillbaka");
    EXPECT_NE(childWithText<QLineEdit>(reg, QStringLiteral("Andersson Bygg AB")), nullptr)
        << "the register shows its first customer";

    // A customer of its own, taken into the invoicing register.
    QApplication::setActiveWindow(reg);
    click(reg, "Ny");
    // The name is typed wherever "Ny" left the focus, so the test also requires that the focus
    // lands in a line edit. The cast gives null for any other widget and for no focus at all.
    auto* name = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, QString::fromUtf8("Tidskund AB"));
    click(reg, "Tillbaka");
    // Without this row in the time register's file the transfer below would have nothing to carry,
    // so the test stops here if it is missing.
    ASSERT_EQ(data::openWindowsPath("C:\\Tavrino\\kunde2.mdb")
                  ->query("SELECT Navn FROM Kunde WHERE Navn = ?", {std::string("Tidskund AB")})
                  .size(),
              1u);
    QWidget* invoicing = openWindow(menu, "Kundregister", "Kundregister");
    ASSERT_NE(invoicing, nullptr);
    click(invoicing, "Hämta in");
    click(shownWindow(QString::fromUtf8("Hämta in från Tids Registrering  &  Kund Uppföljning")), "Tids Registrering");
    click(shownWindow(QString::fromUtf8("Hämta in / Uppdatera från Tids Registrering")), "Hämta in");
    click(shownWindow(QString::fromUtf8("Hämta in från Tids Registrering")), "Hämta in alla");
    click(shownWindow(QString::fromUtf8("Hämta in alla")), "Hämta in");
    ASSERT_NE(shownWindow(QString::fromUtf8("Överföring färdig")), nullptr);
    auto rows = data::openWindowsPath("C:\\Tavrino\\kunder.mdb")
                    ->query("SELECT Navn FROM Kunde WHERE Navn = ?", {std::string("Tidskund AB")});
    // Exactly one row: 0 means the customer was not carried over, 2 that it was added twice.
    EXPECT_EQ(rows.size(), 1u);
}

TEST_F(TimeRegistrationOnScreen, TheActivitiesStandUnderTheirHeadings)
{
    QWidget* window =
        openWindow(openFromMainMenu("Tids Registrering", "ZK Time"), "Aktivitets Register", "Aktivitets Register");
    ASSERT_NE(window, nullptr);
    auto* grid = window->findChild<QTableView*>();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->model()->rowCount(), 4);
    const char* headings[] = {"Aktivitet", "Typ", "Information"};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(headings[c]);
        // The column's position counts from the grid's viewport, so it and the label's are both
        // mapped to the window before they are compared.
        const int start = grid->columnViewportPosition(c);
        const int columnLeft = grid->viewport()->mapTo(window, QPoint(start, 0)).x();
        QLabel* heading = nullptr;
        // Only a label above the grid counts as a heading; if several carry the text, the last one
        // found is used.
        for (QLabel* l : window->findChildren<QLabel*>())
            if (l->text() == QString::fromUtf8(headings[c]) && l->y() < grid->y())
                heading = l;
        ASSERT_NE(heading, nullptr);
        const int headingLeft = heading->mapTo(window, QPoint(0, 0)).x();
        // The heading must start within its own column: with the column at 100 and 80 wide, 100 to
        // 179 pass and 180, where the next column begins, fails.
        EXPECT_GE(headingLeft, columnLeft);
        EXPECT_LT(headingLeft, columnLeft + grid->columnWidth(c));
    }
}
