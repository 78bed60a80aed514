// The quote editor in the real Qt front end, offscreen: opened from the main
// menu, a new quote typed and saved with "Tillbaka", every control inside
// the window; a quote printed as a PDF file, mailed, and made an invoice.
#include "gui/program.h"
#include "gui/program_on_screen.h"
#include "gui/qt_test_app.h"
#include "invoicing/editor/invoice_editor.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"
#include "platform/printing/printer.h"
#include "platform/printing/qt_output.h"
#include "platform/system/paths.h"
#include "platform/system/shell.h"
#include "quotes/quote_editor.h"

#include <filesystem>
#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace zk;
using namespace zk::test;

namespace {

// Drives the quote editor through its Qt widgets and checks the outcome in the widgets, in the
// form model, in the database or on disk. openQuotes goes through the main menu and hands back the
// window; its argument is not used, and the tests assert the pointer before going on. Clicks go in
// by button caption, and the windows they open are looked up by title. The print and mail tests
// put in their own printer sink and scripted dialogs before they click.
QWidget* openQuotes(gui::Program& program)
{
    (void)program;
    return openFromMainMenu("Offert", "Offert");
}

} // namespace

using QuoteEditorOnScreen = test::ProgramOnScreen;

TEST_F(QuoteEditorOnScreen, ANewQuoteIsTypedAndSavedWithItsCustomer)
{
    QWidget* window = openQuotes(program);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(childWithText<QLineEdit>(window, QString::fromUtf8("Café Solrosen")), nullptr);
    for (QWidget* child : window->findChildren<QWidget*>()) {
        // geometry() is in the parent's coordinates, so it can be compared with window->rect() for
        // direct children only; hidden controls may lie anywhere.
        if (!child->isVisible() || child->parentWidget() != window)
            continue;
        EXPECT_TRUE(window->rect().contains(child->geometry())) << child->metaObject()->className();
    }

    click(window, "Ny Offert");
    auto& model = program.application().form<quotes::Form3005>();
    EXPECT_EQ(model.Text8.text(), "10003");
    // The focus is set in the model; the event loop then runs so that Qt's focus widget is the
    // name box when it is read.
    program.application().dispatch([&] { model.Text1.setFocus(); });
    QCoreApplication::processEvents();
    auto* nameField = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(nameField, nullptr);
    QTest::keyClicks(nameField, QString::fromUtf8("Bageriet Solen"));
    // This Return leaves the name box, and the fourteen below make fifteen in all. focusWidget()
    // is read anew for each because the focus moves; a header field added or taken away changes
    // the count.
    QTest::keyClick(nameField, Qt::Key_Return);
    // Enter walks the header down to the first line.
    for (int field = 0; field < 14; ++field)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The cells of the first line: 2 x 45 = 90, and with a quarter added (22,50) the line shows
    // 112,50.
    for (const char* cell : {"Limpa", "2", "45"}) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(cell));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(model.g[0].text(), "Limpa");
    EXPECT_EQ(model.f[0].caption(), "112,50");

    click(window, "Tillbaka");
    EXPECT_EQ(shownWindow(QStringLiteral("Offert")), nullptr);
    // Read from the database, so the check does not lean on the text the model was given.
    auto rows = data::openWindowsPath("C:\\Tavrino\\Tilbud.mdb")
                    ->query("SELECT Navn, \"Pris inkl\" FROM fakt WHERE Fakturanr = 10003");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(data::displayText(rows[0][0]), "Bageriet Solen");
    EXPECT_EQ(data::displayText(rows[0][1]), "112,50");
}

TEST_F(QuoteEditorOnScreen, AQuoteIsPrintedAsAPdf)
{
    const std::filesystem::path pdf = drive.root() / "Offert 10002.pdf";
    printing::resetPrinter(std::make_shared<printing::QtPrintSink>(drive.root()));
    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    program.application().setDialogs(dialogs);
    // The answer must be waiting before the click, as the dialog is asked for while the click is
    // handled; its second value is the file to write.
    dialogs->printerAnswers.push_back({"PDF", pdf.string(), 1, false});

    QWidget* window = openQuotes(program);
    ASSERT_NE(window, nullptr);
    QWidget* choice = openWindow(window, "Skriv Ut", "Skriv Ut Offert");
    ASSERT_NE(choice, nullptr);
    click(choice, "Vanlig");
    EXPECT_EQ(dialogs->printerDialogs, 1);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    EXPECT_EQ(shownWindow(QStringLiteral("Skriv Ut Offert")), nullptr);
}

TEST_F(QuoteEditorOnScreen, AQuoteBecomesAnInvoiceWithTheSameLinesAndTotals)
{
    QWidget* window = openQuotes(program);
    ASSERT_NE(window, nullptr);
    QWidget* dialog = openWindow(window, "Skapa Faktura", "Skapa Faktura");
    ASSERT_NE(dialog, nullptr);
    QWidget* invoiceWindow = openWindow(dialog, "Skapa Faktura", "Order och Faktura");
    ASSERT_NE(invoiceWindow, nullptr);
    EXPECT_EQ(shownWindow(QStringLiteral("Offert")), nullptr);
    EXPECT_NE(childWithText<QLineEdit>(invoiceWindow, QString::fromUtf8("Café Solrosen")), nullptr);
    EXPECT_NE(childWithText<QLineEdit>(invoiceWindow, QStringLiteral("Espressomaskin")), nullptr);
    auto& invoice = program.application().form<invoicing::Form5>();
    EXPECT_EQ(invoice.Label26.caption(), "7400,00");
    EXPECT_EQ(invoice.f[1].caption(), "900,00");
}

TEST_F(QuoteEditorOnScreen, AQuoteIsMailedAsAPdfInTheDocumentsFolder)
{
    const std::filesystem::path documents = drive.root() / "Dokument";
    std::filesystem::create_directories(documents);
    sys::setDocumentsFolder(documents);
    auto mailProgram = std::make_shared<sys::RecordingShell>();
    sys::setShell(mailProgram);
    printing::resetPrinter(std::make_shared<printing::QtPrintSink>(drive.root()));
    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    program.application().setDialogs(dialogs);

    QWidget* window = openQuotes(program);
    ASSERT_NE(window, nullptr);
    click(window, "Skriv Ut");
    click(shownWindow(QStringLiteral("Skriv Ut Offert")), "Email");
    QWidget* mail = shownWindow(QStringLiteral("Skriv Ut Offert och Skicka per Email"));
    ASSERT_NE(mail, nullptr);
    EXPECT_NE(childWithText<QLineEdit>(mail, QStringLiteral("Offert 10002")), nullptr);
    click(mail, "Skriv Ut");
    EXPECT_TRUE(std::filesystem::exists(documents / "Offert 10002.pdf"));
    ASSERT_EQ(mailProgram->urls.size(), 1u);
    // rfind from position 0 matches at the very start or not at all, so this tests a prefix and
    // leaves the rest of the body open. %20 is a space and %0D%0A the line break after the
    // greeting.
    EXPECT_EQ(mailProgram->urls[0].rfind("mailto:?subject=Offert%2010002&body=Hej.%0D%0A", 0), 0u)
        << mailProgram->urls[0];
    EXPECT_EQ(shownWindow(QStringLiteral("Skriv Ut Offert och Skicka per Email")), nullptr);
    // Folder and shell were set through free functions, not on the fixture's program, so they are
    // handed back here.
    sys::setDocumentsFolder({});
    sys::setShell(nullptr);
}
