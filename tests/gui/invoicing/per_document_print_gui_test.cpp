// Printing with the stored page-layout setting 4 in the real Qt front end,
// offscreen: batch printing from the main menu prints the reminders of the
// overdue invoices on the older Norwegian page of the reminder procedure,
// into one PDF file.
#include "gui/program.h"
#include "gui/program_on_screen.h"
#include "gui/qt_test_app.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"
#include "platform/printing/printer.h"
#include "platform/printing/qt_output.h"
#include "platform/system/runtime.h"
#include "settings/settings_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace zk;
using namespace zk::test;

using PerDocumentPrintOnScreen = test::ProgramOnScreen;

TEST_F(PerDocumentPrintOnScreen, LayoutFourPrintsBatchRemindersOnTheirOwnPage)
{
    rt::setClock(rt::dateSerial(2026, 3, 10) + 0.5);
    const std::filesystem::path pdf = drive.root() / "Purringer.pdf";
    printing::resetPrinter(std::make_shared<printing::QtPrintSink>(drive.root()));
    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    program.application().setDialogs(dialogs);
    dialogs->printerAnswers.push_back({"PDF", pdf.string(), 1, false});
    program.application().form<settings::Form6>().Text18.setText("4");

    QWidget* batch = openFromMainMenu("Mängd Fakturering", "Mängd utskrift av Fakturor, Påminnelser osv.");
    ASSERT_NE(batch, nullptr);
    click(batch, "Skriv ut");

    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = pdfText(pdf);
    EXPECT_NE(text.find("PURRING"), std::string::npos);
    EXPECT_EQ(text.find("PÅMINNELSE"), std::string::npos);
    EXPECT_NE(text.find("Pris/stk:"), std::string::npos);
    click(batch, "Tillbaka");
    rt::resetClock();
}
