// Member invoicing in the real Qt front end, offscreen, as a new user tries
// it on the delivered data: from the main menu and the module's menu the
// editor becomes the template, "Vanlig" makes, saves and prints the invoices
// of the members of one type into one PDF file; "Email" makes them once
// more, each its own PDF file named by its number, and opens one prepared
// message per member (a recording mail program here). The editor, the
// customer register and the number series agree afterwards.
#include "gui/front_end.h"
#include "gui/program.h"
#include "gui/program_on_screen.h"
#include "gui/qt_test_app.h"
#include "invoicing/editor/invoice_editor.h"
#include "members/member_invoicing.h"
#include "members/member_mail.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"
#include "platform/printing/printer.h"
#include "platform/printing/qt_output.h"
#include "platform/system/shell.h"
#include "settings/settings_window.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace zk;
using namespace zk::test;

namespace {

namespace fs = std::filesystem;

class MemberInvoicingOnScreen : public ProgramOnScreen {
protected:
    void SetUp() override
    {
        ProgramOnScreen::SetUp();
        printing::resetPrinter(std::make_shared<printing::QtPrintSink>(drive.root()));
        program.application().setDialogs(dialogs);
        sys::setShell(mailProgram);
    }
    void TearDown() override
    {
        sys::setShell(nullptr);
        printing::resetPrinter(std::make_shared<printing::RecordingSink>());
    }
    forms::Application& app() { return program.application(); }
    QWidget* windowOf(const forms::Form& form)
    {
        QCoreApplication::processEvents();
        return program.frontEnd().windowFor(form);
    }
    void choose(const forms::Form& form, forms::Control& option)
    {
        auto* radio = qobject_cast<QRadioButton*>(widget(form, option));
        ASSERT_NE(radio, nullptr);
        QTest::mouseClick(radio, Qt::LeftButton);
    }
    int invoiceCount()
    {
        return static_cast<int>(std::get<std::int64_t>(
            data::openWindowsPath("C:\\Tavrino\\fakt.mdb")->query("SELECT COUNT(*) FROM fakt").front().front()));
    }
    std::string customerList(const std::string& name)
    {
        auto rows = data::openWindowsPath("C:\\Tavrino\\kunder.mdb")->query("SELECT a0, a1 FROM Kunde WHERE Navn = ?", {name});
        return rows.empty() ? "<none>" : data::displayText(rows[0][0]) + "," + data::displayText(rows[0][1]);
    }

    std::shared_ptr<forms::ScriptedDialogs> dialogs = std::make_shared<forms::ScriptedDialogs>();
    std::shared_ptr<sys::RecordingShell> mailProgram = std::make_shared<sys::RecordingShell>();
};

TEST_F(MemberInvoicingOnScreen, TheInvoicesOfAMemberTypeArePrintedAndThenMailedAsFilesOfTheirOwn)
{
    QWidget* module = openFromMainMenu("Medlems Fakturering", "Medlems Register och Fakturering");
    ASSERT_NE(module, nullptr);
    click(module, "Medlems Fakturering");
    auto& editor = app().form<invoicing::Form5>();
    const int before = invoiceCount();
    const std::string status = editor.Text17.text();
    const bool templateReused = status == "O" || status == "AO" || status == "OB" || status == "FS" || status == "PS";
    QWidget* choice = windowOf(app().form<members::Form2000>());
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(choice->isVisible());
    screenshot(choice, "member-choice");

    // On paper: the three members of type "Senior" into one PDF file.
    click(choice, "Vanlig");
    auto& paper = app().form<members::Form2001>();
    QWidget* paperWindow = windowOf(paper);
    ASSERT_NE(paperWindow, nullptr);
    choose(paper, paper.Option4);
    retype(paper, paper.Text10, "Senior");
    screenshot(paperWindow, "member-paper");
    const fs::path pdf = drive.root() / "Medlemsavgifter.pdf";
    dialogs->printerAnswers.push_back({"PDF", pdf.string(), 1, false});
    click(paperWindow, "Spara och Skriv ut");
    EXPECT_EQ(paper.Text5.text(), "3");
    screenshot(paperWindow, "member-paper-done");
    ASSERT_TRUE(fs::exists(pdf));
    keepPrinted(pdf);
    const std::string text = pdfText(pdf);
    EXPECT_NE(text.find("FAKTURA"), std::string::npos) << text;
    EXPECT_EQ(invoiceCount(), before + (templateReused ? 2 : 3)) << "an unprinted template is the first member's";
    const std::string last = editor.Text8.text();
    EXPECT_EQ(editor.Text17.text(), "F");
    EXPECT_EQ(customerList(editor.Text1.text()).substr(0, last.size()), last);
    // The number series has moved on to the last invoice.
    const std::string series = app().form<settings::Form6>().Text42.text() + app().form<settings::Form6>().Text43.text();
    EXPECT_NE(series.find(last), std::string::npos) << series;
    click(paperWindow, "Tillbaka");

    // By e-mail: each invoice a file of its own, one message per member.
    click(windowOf(editor), "Medlems Fakturering");
    choice = windowOf(app().form<members::Form2000>());
    ASSERT_NE(choice, nullptr);
    click(choice, "Email");
    auto& mail = app().form<members::Form2002>();
    QWidget* mailWindow = windowOf(mail);
    ASSERT_NE(mailWindow, nullptr);
    choose(mail, mail.Option4);
    retype(mail, mail.Text10, "Senior");
    screenshot(mailWindow, "member-mail");
    dialogs->printerAnswers.push_back({"PDF", (drive.root() / ("Faktura " + last + ".pdf")).string(), 1, false});
    click(mailWindow, "Spara och Skriv ut");
    EXPECT_EQ(mail.Text5.text(), "3");
    const std::string newest = editor.Text8.text();
    const fs::path newestPdf = drive.root() / ("Faktura " + newest + ".pdf");
    ASSERT_TRUE(fs::exists(newestPdf)) << newestPdf;
    keepPrinted(newestPdf);
    EXPECT_NE(pdfText(newestPdf).find(editor.Text1.text()), std::string::npos);
    ASSERT_EQ(mailProgram->urls.size(), 3u);
    EXPECT_TRUE(mailProgram->urls[0].starts_with("mailto:")) << mailProgram->urls[0];
    EXPECT_NE(mailProgram->urls[0].find("subject=Faktura%20medlemsavgift&body=Hej."), std::string::npos)
        << mailProgram->urls[0];
    click(mailWindow, "Tillbaka");
}

} // namespace
