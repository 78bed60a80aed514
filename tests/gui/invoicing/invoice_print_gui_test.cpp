// Printing an invoice from the editor in the real Qt front end, offscreen:
// the editor opened from the main menu, "Skriv Ut - Faktura" pressed, and
// the invoice written as a PDF file by the program's own printer.
#include "gui/program.h"
#include "gui/qt_test_app.h"
#include "invoicing/editor/invoice_editor.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"
#include "platform/printing/printer.h"
#include "platform/printing/qt_output.h"
#include "support/temp_drive.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace zk;
using namespace zk::test;

TEST(InvoicePrintOnScreen, ThePrintButtonWritesTheInvoiceAsAPdf)
{
    test::qtTestApp();
    test::TempDrive drive;
    gui::Program program(drive.root());
    ASSERT_TRUE(program.start());
    const std::filesystem::path pdf = drive.root() / "Faktura.pdf";
    printing::resetPrinter(std::make_shared<printing::QtPrintSink>(drive.root()));
    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    program.application().setDialogs(dialogs);
    dialogs->printerAnswers.push_back({"PDF", pdf.string(), 1, false});

    click(shownWindow(QString::fromUtf8("Välkommen till Tavrino")), "Ja");
    menuEntry(shownWindow(QStringLiteral("ZK Zazid Erudiziduze")), QStringLiteral("&Moduler"),
              QStringLiteral("&Huvudmeny"))
        ->trigger();
    click(shownWindow(QStringLiteral("Tavrino")), "Fakturor");
    QWidget* editor = shownWindow(QStringLiteral("Order och Faktura"));
    ASSERT_NE(editor, nullptr);
    auto& model = program.application().form<invoicing::Form5>();
    ASSERT_FALSE(model.Text1.text().empty());

    click(editor, "Skriv Ut - Faktura");
    EXPECT_EQ(dialogs->printerDialogs, 1);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    EXPECT_EQ(model.Text17.text(), "F");

}
