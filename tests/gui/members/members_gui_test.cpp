// The member register in the real Qt front end, offscreen: opened from the
// main menu's "Medlems Fakturering" and the module's menu, a member searched
// by name, the panels and the calendar on the screen, a search listed, the
// overview, and the editor turned into the template of member invoicing.
#include "gui/front_end.h"
#include "gui/program.h"
#include "gui/program_on_screen.h"
#include "gui/qt_test_app.h"
#include "invoicing/editor/invoice_editor.h"
#include "members/member_card.h"
#include "platform/forms/application.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace zk;
using namespace zk::test;

using MembersOnScreen = test::ProgramOnScreen;

namespace {

// Every shown control lies inside the window.
void expectInside(QWidget* window)
{
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isVisible() || child->parentWidget() != window)
            continue;
        EXPECT_TRUE(window->rect().contains(child->geometry())) << child->metaObject()->className();
    }
}

} // namespace

TEST_F(MembersOnScreen, TheRegisterFromTheMenuFindsListsAndPrintsMembers)
{
    QWidget* menu = openMainMenu(acceptTerms());
    ASSERT_NE(menu, nullptr);
    QWidget* module = openWindow(menu, "Medlems Fakturering", "Medlems Register och Fakturering");
    ASSERT_NE(module, nullptr);
    expectInside(module);
    click(module, "Medlems Register");
    EXPECT_EQ(shownWindow(QStringLiteral("Medlems Register och Fakturering")), nullptr);
    QWidget* window = shownWindow(QStringLiteral("Medlems Register"));
    ASSERT_NE(window, nullptr);
    expectInside(window);
    EXPECT_NE(childWithText<QLineEdit>(window, QString::fromUtf8("Bergström, Karin")), nullptr);

    // The search box has the focus: typing finds the member.
    auto* search = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(search, nullptr);
    QTest::keyClicks(search, QStringLiteral("Ny"));
    auto& card = program.application().form<members::Form2003>();
    EXPECT_EQ(card.Text1.text(), "Nyström, Erik");
    EXPECT_NE(childWithText<QLineEdit>(window, QString::fromUtf8("Nyström, Erik")), nullptr);

    click(window, "Dokumentlista");
    click(window, "Överföring");
    expectInside(window);
    click(window, "Räkna");
    EXPECT_EQ(card.Text40.text(), "5");
    click(window, "Ny");
    EXPECT_TRUE(card.MonthView1.visible());
    click(window, "Avbryt");

    // The members of one member type, listed.
    QRadioButton* type = childWithText<QRadioButton>(window, QStringLiteral("Medlemstyp"));
    ASSERT_NE(type, nullptr);
    QTest::mouseClick(type, Qt::LeftButton);
    QTest::mouseClick(search, Qt::LeftButton);
    QTest::keyClick(search, Qt::Key_End);
    QTest::keyClick(search, Qt::Key_Backspace);
    QTest::keyClick(search, Qt::Key_Backspace);
    QTest::keyClicks(search, QStringLiteral("Senior"));
    EXPECT_EQ(card.Text16.text(), "Senior");
    EXPECT_TRUE(card.Option14.value());
    QWidget* list = openWindow(window, "Sök och Lista", "Sök och Lista");
    ASSERT_NE(list, nullptr);
    expectInside(list);
    auto* rows = list->findChild<QTableView*>();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->model()->rowCount(), 3);
    click(list, "Tillbaka");

    QWidget* overview = openWindow(window, "Medlems Översikt", "Medlems Översikt");
    ASSERT_NE(overview, nullptr);
    expectInside(overview);
    click(overview, "Tillbaka");
    window = shownWindow(QStringLiteral("Medlems Register"));
    ASSERT_NE(window, nullptr);
    click(window, "Tillbaka");
    EXPECT_FALSE(program.application().isLoaded<members::Form2003>());

    // Member invoicing starts from the last document in the editor.
    click(menu, "Medlems Fakturering");
    module = shownWindow(QStringLiteral("Medlems Register och Fakturering"));
    ASSERT_NE(module, nullptr);
    click(module, "Medlems Fakturering");
    // The editor and the member invoicing dialog Form2000 both bear the
    // caption "Medlems Fakturering".
    QWidget* editor = program.frontEnd().windowFor(program.application().form<invoicing::Form5>());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_NE(button(editor, QStringLiteral("Medlems Fakturering")), nullptr);
    EXPECT_EQ(button(editor, QStringLiteral("Skriv Ut - Mer")), nullptr);
    expectInside(editor);
}
