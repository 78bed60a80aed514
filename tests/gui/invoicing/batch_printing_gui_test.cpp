// Batch printing in the real Qt front end, offscreen: "Mängd Fakturering"
// opened from the main menu, "Skriv ut" pressed, and the reminders of the
// overdue invoices written into one PDF file by the program's own printer.
#include "gui/program.h"
#include "gui/program_on_screen.h"
#include "gui/qt_test_app.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/reminders/batch_printing_window.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"
#include "platform/printing/printer.h"
#include "platform/printing/qt_output.h"
#include "platform/system/runtime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace zk;
using namespace zk::test;

using BatchPrintingOnScreen = test::ProgramOnScreen;

TEST_F(BatchPrintingOnScreen, RemindersOfTheOverdueInvoicesGoIntoOnePdf)
{
    rt::setClock(rt::dateSerial(2026, 3, 10) + 0.5);
    // Two overdue invoices: the delivered one and a second.
    auto invoices = data::openWindowsPath("C:\\Tavrino\\fakt.mdb");
    invoices->execute("INSERT INTO fakt (Fakturanr, Navn, Forfallsdato, Betalt, Fakturadato, Status, Betbet, "
                      "i0, d0, c0, d20) VALUES (5, 'Ek & Björk AB', '2026-02-20', 'Nej', '2026-01-21', 'F', '30', "
                      "'Trädfällning', 6, 950, 25)");
    const std::filesystem::path pdf = drive.root() / "Påminnelser.pdf";
    printing::resetPrinter(std::make_shared<printing::QtPrintSink>(drive.root()));
    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    program.application().setDialogs(dialogs);
    dialogs->printerAnswers.push_back({"PDF", pdf.string(), 1, false});

    QWidget* batch = openFromMainMenu("Mängd Fakturering", "Mängd utskrift av Fakturor, Påminnelser osv.");
    ASSERT_NE(batch, nullptr);
    click(batch, "Skriv ut");

    EXPECT_EQ(dialogs->printerDialogs, 1);
    EXPECT_EQ(program.application().form<invoicing::Form40>().Text5.text(), "2");
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = pdfText(pdf);
    EXPECT_NE(text.find("Andersson Bygg AB"), std::string::npos);
    EXPECT_NE(text.find("Ek & Björk AB"), std::string::npos);
    EXPECT_NE(text.find("PÅMINNELSE"), std::string::npos);
    EXPECT_NE(text.find("Påminnelseavgift"), std::string::npos);
    EXPECT_NE(text.find('\f'), std::string::npos) << "two pages";
    EXPECT_FALSE(std::filesystem::exists(drive.root() / "Påminnelser (2).pdf"));
    click(batch, "Tillbaka");
    rt::resetClock();
}
