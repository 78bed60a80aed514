// The customer follow-up in the real Qt front end, offscreen: opened from
// the main menu's "Kund Uppföljning", a customer searched by name, the
// panels and the calendar on the screen, and the lists opened from the card.
#include "followup/followup_card.h"
#include "followup/todo_list.h"
#include "gui/program.h"
#include "gui/program_on_screen.h"
#include "gui/qt_test_app.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QStyle>
#include <QTableView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace zk;
using namespace zk::test;

using FollowUpOnScreen = test::ProgramOnScreen;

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

// The weekday headings of every shown calendar are read whole: each fits its
// column beside the margins its cell draws the text within.
void expectHeadingsWhole(QWidget* window)
{
    int calendars = 0;
    for (auto* calendar : window->findChildren<QCalendarWidget*>()) {
        if (!calendar->isVisible())
            continue;
        ++calendars;
        auto* days = calendar->findChild<QTableView*>();
        ASSERT_NE(days, nullptr);
        const int margin = days->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, days) + 1;
        for (int column = 0; column < 7; ++column) {
            const QString heading = days->model()->index(0, column).data().toString();
            EXPECT_FALSE(heading.isEmpty());
            EXPECT_LE(days->fontMetrics().horizontalAdvance(heading) + 2 * margin, days->columnWidth(column))
                << heading.toStdString();
        }
    }
    EXPECT_GT(calendars, 0);
}

} // namespace

TEST_F(FollowUpOnScreen, OpenedFromTheMenuItFindsACustomerAndOpensItsLists)
{
    QWidget* window = openFromMainMenu("Kund Uppföljning", "Kund Uppföljning");
    ASSERT_NE(window, nullptr);
    expectInside(window);
    EXPECT_NE(childWithText<QLineEdit>(window, QStringLiteral("Andersson Bygg AB")), nullptr);

    // The search box has the focus: typing finds the customer.
    auto* search = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(search, nullptr);
    QTest::keyClicks(search, QStringLiteral("Ca"));
    auto& card = program.application().form<followup::Form1001>();
    EXPECT_EQ(card.Text1.text(), "Café Solrosen");
    EXPECT_NE(childWithText<QLineEdit>(window, QString::fromUtf8("Café Solrosen")), nullptr);

    click(window, "Dokumentlista");
    click(window, "Överföring");
    expectInside(window);
    click(window, "Ny");
    EXPECT_TRUE(card.MonthView1.visible());
    expectHeadingsWhole(window);
    screenshot(window, "followup_card_calendar");
    click(window, "Avbryt");

    QWidget* toDo = openWindow(window, "Att Göra", "Att Göra");
    ASSERT_NE(toDo, nullptr);
    expectHeadingsWhole(toDo);
    screenshot(toDo, "followup_todo_list");
    expectInside(toDo);
    click(toDo, "Tillbaka");
    QWidget* list = openWindow(window, "Uppföljningslista", "Uppföljningslista");
    ASSERT_NE(list, nullptr);
    expectInside(list);
    click(list, "Tillbaka");

    QWidget* overview = openWindow(window, "Kund Översikt", "Kund Översikt");
    ASSERT_NE(overview, nullptr);
    expectInside(overview);
    click(overview, "Tillbaka");
    window = shownWindow(QStringLiteral("Kund Uppföljning"));
    ASSERT_NE(window, nullptr);
    click(window, "Tillbaka");
    EXPECT_FALSE(program.application().isLoaded<followup::Form1001>());
}

TEST_F(FollowUpOnScreen, RaknaAntalKunderShowsTheCountOnTheCard)
{
    QWidget* window = openFromMainMenu("Kund Uppföljning", "Kund Uppföljning");
    ASSERT_NE(window, nullptr);
    auto& card = program.application().form<followup::Form1001>();
    click(window, "Räkna Antal Kunder");
    ASSERT_FALSE(card.Text40.text().empty());
    // The count and its caption are seen: nothing lies over them.
    auto* count = qobject_cast<QLineEdit*>(widget(card, card.Text40));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text().toStdString(), card.Text40.text());
    for (QWidget* w : {widget(card, card.Text40), widget(card, card.Label24)}) {
        ASSERT_TRUE(w->isVisible());
        const QPoint middle = w->mapTo(window, w->rect().center());
        QWidget* seen = window->childAt(middle);
        EXPECT_TRUE(seen == w || w->isAncestorOf(seen)) << (seen ? seen->metaObject()->className() : "nothing");
    }
    screenshot(window, "followup_card_count");
}
