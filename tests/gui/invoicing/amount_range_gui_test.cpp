// Figures beyond the money range in the real Qt front end, offscreen: a
// line whose VAT takes its sum past the range is told in the notice "Talet
// är för stort", the totals show nothing, and the document is not stored
// by browsing until the line is put right.
#include "gui/program.h"
#include "gui/program_on_screen.h"
#include "gui/qt_test_app.h"
#include "invoicing/editor/invoice_editor.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace zk;
using namespace zk::test;

namespace {

// The first line's cell of the column whose heading is `heading`.
QLineEdit* firstCell(QWidget* editor, const QString& heading)
{
    QLabel* label = childWithText<QLabel>(editor, heading);
    if (!label)
        return nullptr;
    QLineEdit* first = nullptr;
    for (auto* edit : editor->findChildren<QLineEdit*>()) {
        const QRect g = edit->geometry();
        if (g.left() == label->geometry().left() && g.top() > label->geometry().bottom() &&
            (!first || g.top() < first->geometry().top()))
            first = edit;
    }
    return first;
}

} // namespace

using AmountRangeOnScreen = test::ProgramOnScreen;

TEST_F(AmountRangeOnScreen, ALineBeyondTheMoneyRangeIsToldAndTheDocumentNotStored)
{
    QWidget* editor = openFromMainMenu("Fakturor", "Order och Faktura");
    ASSERT_NE(editor, nullptr);
    click(editor, "Ny");
    const std::string number = program.application().form<invoicing::Form5>().Text8.text();

    program.application().dispatch([&] { program.application().form<invoicing::Form5>().Text1.setText("Kund AB"); });
    QLineEdit* text = firstCell(editor, QStringLiteral("Produkt / Tjänst"));
    ASSERT_NE(text, nullptr);
    QTest::mouseClick(text, Qt::LeftButton);
    QTest::keyClicks(text, QStringLiteral("Maskin"));
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1000"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("900000000000"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QWidget* notice = shownWindow(QStringLiteral("Talet är för stort"));
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(childWithText<QLabel>(notice, QStringLiteral("Beloppet på rad 1 blir för stort att räkna med. Talet är för stort.")),
              nullptr);
    if (const char* folder = std::getenv("ZK_PAGE_PICTURES")) {
        editor->grab().save(QString::fromUtf8(folder) + "/editor-too-large.png");
        notice->grab().save(QString::fromUtf8(folder) + "/notice-too-large.png");
    }
    click(notice, "Tillbaka");

    // Browsing saves first: refused, nothing of the line's figures stored.
    click(editor, "->");
    EXPECT_EQ(program.application().form<invoicing::Form5>().Text8.text(), number) << "the editor stays";
    EXPECT_NE(shownWindow(QStringLiteral("Talet är för stort")), nullptr);
    auto stored = data::openWindowsPath("C:\\Tavrino\\fakt.mdb")
                      ->query("SELECT \"Pris inkl\" FROM fakt WHERE Fakturanr = ?", {data::Value(std::stoll(number))});
    for (const auto& row : stored)
        EXPECT_NE(data::displayText(row[0]), ",00");
    data::closeAll();
}
