// The quote editor in the real Qt front end, offscreen: opened from the main
// menu, a new quote typed, saved with "Tillbaka", and every control inside
// the window.
#include "gui/program.h"
#include "gui/qt_test_app.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"
#include "quotes/quote_editor.h"
#include "support/temp_drive.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace zk;
using namespace zk::test;

namespace {

QWidget* openQuotes(gui::Program& program)
{
    click(shownWindow(QString::fromUtf8("Välkommen till Tavrino")), "Ja");
    menuEntry(shownWindow(QStringLiteral("ZK Zazid Erudiziduze")), QStringLiteral("&Moduler"),
              QStringLiteral("&Huvudmeny"))
        ->trigger();
    click(shownWindow(QStringLiteral("Tavrino")), "Offert");
    (void)program;
    return shownWindow(QStringLiteral("Offert"));
}

} // namespace

TEST(QuoteEditorOnScreen, ANewQuoteIsTypedAndSavedWithItsCustomer)
{
    test::qtTestApp();
    test::TempDrive drive;
    gui::Program program(drive.root());
    ASSERT_TRUE(program.start());
    QWidget* window = openQuotes(program);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(childWithText<QLineEdit>(window, QString::fromUtf8("Café Solrosen")), nullptr);
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isVisible() || child->parentWidget() != window)
            continue;
        EXPECT_TRUE(window->rect().contains(child->geometry())) << child->metaObject()->className();
    }

    click(window, "Ny Offert");
    auto& model = program.application().form<quotes::Form3005>();
    EXPECT_EQ(model.Text8.text(), "10003");
    program.application().dispatch([&] { model.Text1.setFocus(); });
    QCoreApplication::processEvents();
    auto* nameField = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(nameField, nullptr);
    QTest::keyClicks(nameField, QString::fromUtf8("Bageriet Solen"));
    QTest::keyClick(nameField, Qt::Key_Return);
    // Enter walks the header down to the first line.
    for (int field = 0; field < 14; ++field)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    for (const char* cell : {"Limpa", "2", "45"}) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(cell));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(model.g[0].text(), "Limpa");
    EXPECT_EQ(model.f[0].caption(), "112,50");

    click(window, "Tillbaka");
    EXPECT_EQ(shownWindow(QStringLiteral("Offert")), nullptr);
    auto rows = data::openWindowsPath("C:\\Tavrino\\Tilbud.mdb")
                    ->query("SELECT Navn, \"Pris inkl\" FROM fakt WHERE Fakturanr = 10003");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(data::displayText(rows[0][0]), "Bageriet Solen");
    EXPECT_EQ(data::displayText(rows[0][1]), "112,50");
}
