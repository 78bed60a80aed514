// The sales statistics in the real Qt front end, offscreen: the chooser,
// the per-product window with the product picker's "Hent inn", a result of
// one product and the result list of all products, and the per-customer
// window with the customer picker's "Hent Inn". No window of the program
// opens the chooser, so the test shows it as the random walk does.
#include "customers/customer_picker.h"
#include "gui/program_on_screen.h"
#include "gui/qt_test_app.h"
#include "platform/forms/application.h"
#include "statistics/result_list.h"
#include "statistics/statistics_windows.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace zk;
using namespace zk::test;

namespace {

// Walks the sales statistics from the chooser to a result by product, and to the customer picker
// and back, clicking real widgets and reading the form models. The chooser is shown through
// dispatch once the terms are accepted. It has the same title as the result list, so the product
// test checks that the chooser is gone before it looks the list up by that title. expectLaidOut is
// run on the statistics windows, and again on the product window once a search has shown its
// result.
class StatisticsOnScreen : public ProgramOnScreen {
protected:
    // Every shown control lies inside its window, and none covers another.
    static void expectLaidOut(QWidget* window)
    {
        std::vector<QWidget*> shown;
        for (QWidget* child : window->findChildren<QWidget*>()) {
            // geometry() is relative to the parent, so only direct children share the window's
            // coordinates; hidden controls may overlap freely.
            if (!child->isVisible() || child->parentWidget() != window)
                continue;
            EXPECT_TRUE(window->rect().contains(child->geometry())) << child->metaObject()->className();
            // Compared with those already collected, so each pair is tested once: four controls
            // make six comparisons.
            for (QWidget* other : shown)
                EXPECT_FALSE(child->geometry().intersects(other->geometry()))
                    << child->metaObject()->className() << " over " << other->metaObject()->className();
            shown.push_back(child);
        }
    }
};

TEST_F(StatisticsOnScreen, APerProductRunFromTheChooserToTheResultList)
{
    ASSERT_NE(acceptTerms(), nullptr);
    forms::Application& app = program.application();
    app.dispatch([&] { app.show<statistics::Form48>(); });
    QWidget* chooser = shownWindow(QStringLiteral("Salgsstatistikk"));
    ASSERT_NE(chooser, nullptr);
    expectLaidOut(chooser);
    click(chooser, "Produkt");
    QWidget* window = shownWindow(QStringLiteral("Salgstatistikk per Produkt"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(shownWindow(QStringLiteral("Salgsstatistikk")), nullptr);
    expectLaidOut(window);

    auto& w = app.form<statistics::Form47>();
    click(window, "Finn Produkt");
    QWidget* picker = shownWindow(QString::fromUtf8("Lägg till Produkt / Tjänst"));
    ASSERT_NE(picker, nullptr);
    click(picker, "Hent inn");
    EXPECT_EQ(shownWindow(QString::fromUtf8("Lägg till Produkt / Tjänst")), nullptr);
    // Must hold first: with an empty text the lookup below could match some other empty box.
    EXPECT_FALSE(w.Text6.text().empty());
    EXPECT_NE(childWithText<QLineEdit>(window, QString::fromStdString(w.Text6.text())), nullptr);

    retype(w, w.Text2, "2026-01-01");
    retype(w, w.Text4, "2026-12-31");
    click(window, "Finn");
    EXPECT_TRUE(w.Text5.visible());
    EXPECT_TRUE(button(window, QStringLiteral("Skriv Ut")) != nullptr);
    // The result brings Text5 into view, which could now cover a neighbour.
    expectLaidOut(window);

    auto* all = qobject_cast<QCheckBox*>(widget(w, w.Check2));
    ASSERT_NE(all, nullptr);
    QTest::mouseClick(all, Qt::LeftButton);
    // Ticking Check2 by mouse must leave Check3 at 0 before the second search.
    EXPECT_EQ(w.Check3.value(), 0);
    click(window, "Finn");
    QWidget* list = shownWindow(QStringLiteral("Salgsstatistikk"));
    ASSERT_NE(list, nullptr);
    auto* grid = list->findChild<QTableView*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 4) << "the delivered price list";
    expectLaidOut(list);
    click(list, "Tilbake");
    EXPECT_EQ(shownWindow(QStringLiteral("Salgsstatistikk")), nullptr);
    click(window, "Tilbake");
    // Unloaded, not merely hidden: shownWindow could tell only that nothing is on screen.
    EXPECT_FALSE(app.isLoaded<statistics::Form47>());
}

TEST_F(StatisticsOnScreen, ThePerCustomerWindowTakesTheCustomerFromItsPicker)
{
    ASSERT_NE(acceptTerms(), nullptr);
    forms::Application& app = program.application();
    app.dispatch([&] { app.show<statistics::Form48>(); });
    click(shownWindow(QStringLiteral("Salgsstatistikk")), "Kunde");
    QWidget* window = shownWindow(QStringLiteral("Salgstatistikk per Kunde"));
    ASSERT_NE(window, nullptr);
    expectLaidOut(window);
    click(window, "Velg Kunde");
    QWidget* picker = shownWindow(QString::fromUtf8("Hämta in Kund"));
    ASSERT_NE(picker, nullptr);
    // The picker offers "Hent Inn" here; null from button() shows that "Hämta In" is not offered
    // beside it.
    EXPECT_EQ(button(picker, QString::fromUtf8("Hämta In")), nullptr);
    click(picker, "Hent Inn");
    auto& w = app.form<statistics::Form51>();
    EXPECT_FALSE(w.Text22.text().empty());
    EXPECT_EQ(shownWindow(QString::fromUtf8("Hämta in Kund")), nullptr);
    click(window, "Tilbake");
    // Leaving the statistics window must not leave customers::Form7 loaded out of sight.
    EXPECT_FALSE(app.isLoaded<customers::Form7>());
}

} // namespace
