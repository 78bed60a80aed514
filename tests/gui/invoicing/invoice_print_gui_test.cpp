// Sending documents out from the editor in the real Qt front end,
// offscreen: an invoice, an order confirmation, a work order, a delivery
// note and a credit note printed as PDF files by the program's own
// printer, and an invoice mailed: printed to the suggested PDF file in the
// documents folder and handed to the mail program (a recording one here).
#include "output_on_screen.h"

#include "gui/program.h"
#include "gui/qt_test_app.h"
#include "invoicing/editor/invoice_editor.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"
#include "platform/printing/printer.h"
#include "platform/printing/qt_output.h"
#include "platform/system/paths.h"
#include "platform/system/shell.h"
#include "support/temp_drive.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

using namespace zk;
using namespace zk::test;

namespace {

// Clicks through the editor's output windows by their captions and reads the results back: the PDF
// on disk as text and, for the printed documents, the code then held in Text17. The fixture has
// already tried to start the program and open the editor, which is why started is asserted first.
// Each test sets Text17 to its starting code; where a named file is to answer the printer dialog,
// printTo has to queue it before the click that prints. Windows are looked up one at a time, as
// each step brings up the next.
TEST_F(DocumentOutputOnScreen, AnInvoiceIsPrintedAfterTheOutputChoiceAndTheStockQuestion)
{
    ASSERT_TRUE(started);
    ASSERT_NE(editor, nullptr);
    ASSERT_FALSE(model().Text1.text().empty());
    // A code other than F to begin with, so that the F checked at the end shows that printing
    // changed it.
    model().Text17.setText("O");
    const fs::path pdf = printTo("Faktura");

    click(editor, "Skriv Ut - Faktura");
    click(window(" Skriv Ut - Faktura"), "Vanlig");
    click(window("Skriv Ut Faktura på vanlig skrivare"), "Spara och Skriv Ut");
    click(window("Faktura - Lagerstyrning"), "Nej");
    EXPECT_EQ(dialogs->printerDialogs, 1);
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_NE(pdfText(pdf).find("FAKTURA"), std::string::npos);
    EXPECT_EQ(model().Text17.text(), "F");
}

// One editor prints three documents in a row, each starting from the code the one before left: O
// becomes OB, then AO, then FS. Only the confirmation passes an output choice and a stock
// question.
TEST_F(DocumentOutputOnScreen, OrderConfirmationsWorkOrdersAndDeliveryNotesPrintFromSkrivUtMer)
{
    ASSERT_TRUE(started);
    model().Text17.setText("O");

    const fs::path confirmation = printTo("Orderbekräftelse");
    click(editor, "Skriv Ut - Mer");
    click(window("Skriv Ut - Mer"), "Orderbekräftelse");
    click(window("Skriv Ut - Orderbekräftelse"), "Vanlig");
    click(window("Orderbekräftelse - Lagerstyrning"), "Nej");
    ASSERT_TRUE(fs::exists(confirmation));
    EXPECT_NE(pdfText(confirmation).find("ORDERBEKRÄFTELSE"), std::string::npos);
    EXPECT_EQ(model().Text17.text(), "OB");

    const fs::path workOrder = printTo("Arbetsorder");
    click(editor, "Skriv Ut - Mer");
    click(window("Skriv Ut - Mer"), "Arbetsorder");
    ASSERT_TRUE(fs::exists(workOrder));
    EXPECT_NE(pdfText(workOrder).find("ARBETSORDER"), std::string::npos);
    EXPECT_EQ(model().Text17.text(), "AO");

    const fs::path deliveryNote = printTo("Följesedel");
    click(editor, "Skriv Ut - Mer");
    click(window("Skriv Ut - Mer"), "Följesedel");
    ASSERT_TRUE(fs::exists(deliveryNote));
    EXPECT_NE(pdfText(deliveryNote).find("FÖLJESEDEL"), std::string::npos);
    EXPECT_EQ(model().Text17.text(), "FS");
    EXPECT_EQ(shownWindow(QStringLiteral("Skriv Ut - Mer")), nullptr);
}

TEST_F(DocumentOutputOnScreen, ACreditNoteOfThePrintedInvoiceIsPrinted)
{
    ASSERT_TRUE(started);
    model().Text17.setText("F");
    click(editor, "Kreditfaktura");
    click(window("Kreditfaktura"), "Skapa Kreditfaktura");
    // The same caption and button come twice in a row, so the window is looked up afresh for the
    // second click.
    click(window("Kreditfaktura"), "Skapa Kreditfaktura");
    click(window("Kreditfaktura med utgångspunkt i fakturan som ska krediteras"), "Nästa");
    // The caption differs from the one before only in "skall" for "ska". The pointer is kept
    // because this window first makes the credit note (KO) and then starts its printing (KF).
    QWidget* step = window("Kreditfaktura med utgångspunkt i fakturan som skall krediteras");
    click(step, "Skapa Kreditfaktura");
    EXPECT_EQ(model().Text17.text(), "KO");
    const fs::path pdf = printTo("Kreditfaktura");
    click(step, "Skriv Ut");
    click(window("Skriv Ut - Kreditfaktura"), "Vanlig");
    click(window("Skriv Ut Kreditfaktura"), "Spara och Skriv Ut");
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_NE(pdfText(pdf).find("KREDITFAKTURA"), std::string::npos);
    EXPECT_EQ(model().Text17.text(), "KF");
}

TEST_F(DocumentOutputOnScreen, AnInvoiceIsMailedAsAPdfInTheDocumentsFolder)
{
    ASSERT_TRUE(started);
    auto mailProgram = std::make_shared<sys::RecordingShell>();
    sys::setShell(mailProgram);
    model().Text25.setText("kund@example.se");
    model().Text17.setText("O");

    click(editor, "Skriv Ut - Faktura");
    click(window(" Skriv Ut - Faktura"), "Email");
    QWidget* mail = window("Skriv Ut Faktura och Skicka per email");
    ASSERT_NE(mail, nullptr);
    click(mail, "Spara och Skriv Ut");
    click(window("Faktura - Lagerstyrning"), "Nej");   // the printer dialog takes the suggested file

    // The number goes into both the file name and the subject: 7 would give "Faktura 7.pdf" and
    // "Faktura%207".
    const std::string number = model().Text8.text();
    const fs::path pdf = documents / ("Faktura " + number + ".pdf");
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_NE(pdfText(pdf).find("FAKTURA"), std::string::npos);
    ASSERT_EQ(mailProgram->urls.size(), 1u);
    const std::string& link = mailProgram->urls[0];
    EXPECT_TRUE(link.starts_with("mailto:kund@example.se?subject=Faktura%20" + number + "&body=Hej.%0D%0A"));
    // The link is percent-encoded UTF-8, so ä stands as the two bytes %C3%A4.
    EXPECT_NE(link.find("Med%20V%C3%A4nliga%20H%C3%A4lsningar"), std::string::npos);
    EXPECT_EQ(shownWindow(QStringLiteral("Skriv Ut Faktura och Skicka per email")), nullptr);
    // The fixture's destructor resets the printer and the documents folder but not the shell, so
    // the test does it.
    sys::setShell(nullptr);
}

} // namespace
