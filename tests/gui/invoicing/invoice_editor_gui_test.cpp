// The invoice editor in the real Qt front end, offscreen: opened from the
// main menu's "Fakturor" on the last document, a line typed into a new
// order and recalculated on leaving it, and the order saved by browsing.
#include "gui/program.h"
#include "gui/program_on_screen.h"
#include "gui/qt_test_app.h"
#include "platform/data/database.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace zk;
using namespace zk::test;

namespace {

const QString kEditorTitle = QStringLiteral("Order och Faktura");

// The line edit of the editor standing right of the label with that text.
QLineEdit* fieldBeside(QWidget* window, const QString& caption)
{
    QLabel* label = childWithText<QLabel>(window, caption);
    if (!label)
        return nullptr;
    const QRect at = label->geometry();
    QLineEdit* nearest = nullptr;
    for (auto* edit : window->findChildren<QLineEdit*>()) {
        const QRect g = edit->geometry();
        if (!edit->isVisible() || g.left() < at.left() || std::abs(g.center().y() - at.center().y()) > 6)
            continue;
        if (!nearest || g.left() < nearest->geometry().left())
            nearest = edit;
    }
    return nearest;
}

} // namespace

using InvoiceEditorOnScreen = test::ProgramOnScreen;

TEST_F(InvoiceEditorOnScreen, FakturorOpensTheLastDocumentAndANewOrderIsTypedAndSaved)
{
    QWidget* stockWindow = acceptTerms();
    ASSERT_NE(stockWindow, nullptr);
    QWidget* menu = openMainMenu(stockWindow);
    ASSERT_NE(menu, nullptr);

    click(menu, "Fakturor");
    QWidget* editor = shownWindow(kEditorTitle);
    ASSERT_NE(editor, nullptr);
    QLineEdit* name = fieldBeside(editor, QStringLiteral("Namn:"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("Nilssons Måleri"));
    EXPECT_NE(childWithText<QLabel>(editor, QStringLiteral("3337,50")), nullptr);
    for (const char* caption : {"Ny", "Kopiera", "Kreditfaktura", "Skriv Ut - Faktura", "Skriv Ut - Mer",
                                "Hämta in Kund", "Lägg till Produkt", "Gå till Kund", "Sök", "Tillbaka", "<<-",
                                "<-", "->", "->>"})
        EXPECT_NE(button(editor, QString::fromUtf8(caption)), nullptr) << caption;

    // "Ny" on the printed reminder makes a new order at once.
    click(editor, "Ny");
    name = fieldBeside(editor, QStringLiteral("Namn:"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QString());
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClicks(name, QStringLiteral("Kund AB"));
    QTest::keyClick(name, Qt::Key_Return);

    // The first line's cells stand under the column captions, left to right.
    QLabel* heading = childWithText<QLabel>(editor, QStringLiteral("Produkt / Tjänst"));
    ASSERT_NE(heading, nullptr);
    QLineEdit* firstText = nullptr;
    for (auto* edit : editor->findChildren<QLineEdit*>()) {
        const QRect g = edit->geometry();
        if (g.left() == heading->geometry().left() && g.top() > heading->geometry().bottom() &&
            (!firstText || g.top() < firstText->geometry().top()))
            firstText = edit;
    }
    ASSERT_NE(firstText, nullptr);
    QTest::mouseClick(firstText, Qt::LeftButton);
    QTest::keyClicks(firstText, QStringLiteral("Konsulttimme"));
    QTest::keyClick(firstText, Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("650"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_NE(childWithText<QLabel>(editor, QStringLiteral("1625,00")), nullptr);

    click(editor, "->");
    auto stored = data::openWindowsPath("C:\\Tavrino\\fakt.mdb")
                      ->query("SELECT Navn, i0, \"Pris inkl\" FROM fakt WHERE Fakturanr = 10001");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(data::displayText(stored[0][0]), "Kund AB");
    EXPECT_EQ(data::displayText(stored[0][1]), "Konsulttimme");
    EXPECT_EQ(data::displayText(stored[0][2]), "1625,00");
    data::closeAll();
}
