// The invoice editor in the real Qt front end, offscreen: opened from the
// main menu's "Fakturor" on the last document, a line typed into a new
// order and recalculated on leaving it, and the order saved by browsing.
#include "gui/program.h"
#include "gui/program_on_screen.h"
#include "gui/qt_test_app.h"
#include "invoicing/editor/invoice_editor.h"
#include "platform/data/database.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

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
    QWidget* editor = openFromMainMenu("Fakturor", kEditorTitle);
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

// The help box lies over the lines: it goes when the mouse leaves the button
// it was shown for, and while it shows, a click at a cell beneath it and
// the typing after reach the cell, not the box.
TEST_F(InvoiceEditorOnScreen, TheHelpBoxTakesNoClickOrKeyAndGoesWithItsButton)
{
    QWidget* editor = openFromMainMenu("Fakturor", kEditorTitle);
    ASSERT_NE(editor, nullptr);
    auto& model = program.application().form<invoicing::Form5>();
    QWindow* window = editor->windowHandle();
    ASSERT_NE(window, nullptr);
    auto centreOf = [&](QWidget* w) { return w->mapTo(editor, w->rect().center()); };

    QPushButton* ny = button(editor, QStringLiteral("Ny"));
    ASSERT_NE(ny, nullptr);
    scrollIntoView(ny);
    QTest::mouseMove(window, centreOf(ny));
    QCoreApplication::processEvents();
    ASSERT_TRUE(model.Text20.visible()) << "the button's help";
    QPushButton* back = button(editor, QStringLiteral("Tillbaka"));
    ASSERT_NE(back, nullptr);
    scrollIntoView(back);
    QTest::mouseMove(window, centreOf(back) + QPoint(0, 1));
    QTest::mouseMove(window, centreOf(back));
    QCoreApplication::processEvents();
    EXPECT_FALSE(model.Text20.visible()) << "gone with the mouse leaving its button";

    // A help text standing over the lines, and a click at a cell beneath it.
    program.application().dispatch([&] { model.help.show({3193, 4500, 5500, 1600}, "Hjälp över raderna."); });
    QCoreApplication::processEvents();
    QPlainTextEdit* box = nullptr;
    for (auto* edit : editor->findChildren<QPlainTextEdit*>())
        if (edit->isVisible() && edit->toPlainText() == QStringLiteral("Hjälp över raderna."))
            box = edit;
    ASSERT_NE(box, nullptr);
    scrollIntoView(box);
    const QRect boxAt(box->mapTo(editor, QPoint(0, 0)), box->size());
    QLineEdit* beneath = nullptr;
    QPoint at;
    for (QLineEdit* cell : editor->findChildren<QLineEdit*>()) {
        const QRect cellAt(cell->mapTo(editor, QPoint(0, 0)), cell->size());
        if (!cell->isVisible() || !cellAt.intersects(boxAt))
            continue;
        at = cellAt.intersected(boxAt).center();
        if (editor->childAt(at) == cell) {
            beneath = cell;
            break;
        }
    }
    ASSERT_NE(beneath, nullptr) << "the mouse reaches a cell beneath the box";
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    auto* clicked = dynamic_cast<forms::TextBox*>(program.application().focused());
    ASSERT_NE(clicked, nullptr);
    EXPECT_NE(clicked, &model.Text20);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("99"));
    EXPECT_NE(clicked->text().find("99"), std::string::npos);
    EXPECT_EQ(beneath->text().toStdString(), clicked->text());
    EXPECT_EQ(model.Text20.text(), "Hjälp över raderna.");
    data::closeAll();
}

// The editor's menu bar reaches the three windows no button opens, in the
// real front end; the editor's own controls keep their places.
TEST_F(InvoiceEditorOnScreen, TheMenuBarReachesTheChooserTheLetterAndTheInterestCalculation)
{
    QWidget* editor = openFromMainMenu("Fakturor", kEditorTitle);
    ASSERT_NE(editor, nullptr);
    QPushButton* ny = button(editor, QStringLiteral("Ny"));
    ASSERT_NE(ny, nullptr);
    auto& model = program.application().form<invoicing::Form5>();
    const int twips = program.application().screen().twipsPerPixel;
    EXPECT_EQ(ny->geometry().topLeft(), QPoint(model.Command1.left() / twips, model.Command1.top() / twips))
        << "the buttons stand where the design puts them, under the menu bar";

    const std::pair<const char*, const char*> entries[] = {
        {"&Fakturere...", "Fakturere"}, {"&Brevoppkrav...", "Brevoppkrav"}, {"&Renteberegning...", "Renteberegning"}};
    for (const auto& [entry, title] : entries) {
        SCOPED_TRACE(entry);
        QAction* action = menuEntry(editor, QStringLiteral("&Verktyg"), QString::fromUtf8(entry));
        ASSERT_NE(action, nullptr);
        action->trigger();
        QWidget* window = shownWindow(QString::fromUtf8(title));
        ASSERT_NE(window, nullptr);
        click(window, "Tilbake");
        EXPECT_EQ(shownWindow(QString::fromUtf8(title)), nullptr);
        EXPECT_NE(shownWindow(kEditorTitle), nullptr);
    }
    data::closeAll();
}
