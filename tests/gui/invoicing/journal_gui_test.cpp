// The invoice journal in the real Qt front end, offscreen: opened from the
// main menu, printed for a period and for a number range to PDF files by
// the program's own printer, and an invoice opened by its number from the
// customer register.
#include "customers/customer_register.h"
#include "gui/control_view.h"
#include "gui/form_window.h"
#include "gui/front_end.h"
#include "gui/program.h"
#include "gui/qt_test_app.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/journal/document_dialogs.h"
#include "invoicing/journal/invoice_journal.h"
#include "invoicing/journal/journal_printouts.h"
#include "platform/forms/application.h"
#include "platform/printing/printer.h"
#include "platform/printing/qt_output.h"
#include "support/temp_drive.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableView>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace zk;
using namespace zk::test;

namespace {

// Brings the program up to its main menu on a fresh drive, from where the tests open windows by
// their buttons. start() has to succeed before anything else is used: it installs the PDF printer
// and the scripted dialogs, answers the welcome window and finds the menu. widget() and retype()
// go from a control of the form model to the Qt widget showing it, so input takes the user's way
// while checks can read either side. The drive is declared before the program, which is built on
// its root.
struct OnScreen {
    QApplication& qt = test::qtTestApp();
    test::TempDrive drive;
    gui::Program program{drive.root()};
    std::shared_ptr<forms::ScriptedDialogs> dialogs = std::make_shared<forms::ScriptedDialogs>();
    QWidget* menu = nullptr;

    bool start()
    {
        if (!program.start())
            return false;
        printing::resetPrinter(std::make_shared<printing::QtPrintSink>(drive.root()));
        program.application().setDialogs(dialogs);
        click(shownWindow(QString::fromUtf8("Välkommen till Tavrino")), "Ja");
        menuEntry(shownWindow(QStringLiteral("ZK Zazid Erudiziduze")), QStringLiteral("&Moduler"),
                  QStringLiteral("&Huvudmeny"))
            ->trigger();
        menu = shownWindow(QStringLiteral("Tavrino"));
        return menu != nullptr;
    }
    QWidget* widget(const forms::Form& form, forms::Control& c)
    {
        // A form without a window gives null, which retype() then reports as a failed cast; a
        // control of a form with a window must have a view there.
        gui::FormWindow* view = program.frontEnd().windowFor(form);
        return view ? view->viewFor(&c)->widget() : nullptr;
    }
    // Types text into a field over what it holds.
    void retype(const forms::Form& form, forms::Control& c, const char* text)
    {
        auto* edit = qobject_cast<QLineEdit*>(widget(form, c));
        ASSERT_NE(edit, nullptr);
        QTest::mouseClick(edit, Qt::LeftButton);
        // Selecting everything first makes the typed text replace the old: "3" typed into a field
        // holding "1" gives "3", not both digits.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
};

TEST(JournalOnScreen, OpenedFromTheMenuItPrintsAPeriodAndANumberRangeAsPdf)
{
    OnScreen s;
    ASSERT_TRUE(s.start());
    click(s.menu, "Fakturajournal");
    QWidget* journal = shownWindow(QString::fromUtf8("Fakturajournal / Översikt"));
    ASSERT_NE(journal, nullptr);
    auto* grid = journal->findChild<QTableView*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 4);
    auto& model = s.program.application().form<invoicing::Form29>();
    EXPECT_EQ(model.Text1.text(), "4");

    struct Printout {
        // A pointer to member names the box before any form is at hand; the form itself is fetched
        // in each pass, once its window is open.
        forms::CheckBox invoicing::Form46::*box;
        const char* from;
        const char* to;
        const char* file;
    };
    // The period pass clicks no box and relies on Check6 being the choice when the window opens;
    // the number pass has to choose Check5 itself.
    for (Printout p : {Printout{&invoicing::Form46::Check6, "2026-01-01", "2026-01-31", "Period.pdf"},
                       Printout{&invoicing::Form46::Check5, "2", "4", "Nummer.pdf"}}) {
        SCOPED_TRACE(p.file);
        QWidget* selection = openWindow(journal, "Skriv Ut Fakturajournal", " Välj vad du vill skriva ut");
        ASSERT_NE(selection, nullptr);
        auto& form = s.program.application().form<invoicing::Form46>();
        if (p.box == &invoicing::Form46::Check5) {
            auto* box = qobject_cast<QCheckBox*>(s.widget(form, form.Check5));
            ASSERT_NE(box, nullptr);
            QTest::mouseClick(box, Qt::LeftButton);
            // The two choices exclude each other: ticking Check5 has cleared Check6.
            EXPECT_EQ(form.Check6.value(), 0);
            s.retype(form, form.Text3, p.from);
            s.retype(form, form.Text1, p.to);
        } else {
            s.retype(form, form.Text2, p.from);
            s.retype(form, form.Text4, p.to);
        }
        const std::filesystem::path pdf = s.drive.root() / p.file;
        // One answer is queued for each pass, before the click that prints, so each printout gets
        // its own file.
        s.dialogs->printerAnswers.push_back({"PDF", pdf.string(), 1, false});
        click(selection, "Skriv ut");
        EXPECT_EQ(shownWindow(QString::fromUtf8(" Välj vad du vill skriva ut")), nullptr);
        ASSERT_TRUE(std::filesystem::exists(pdf));
        // The text is not read here; the size only rules out an empty or nearly empty file.
        EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    }
    // Checked after both passes, so neither printout may have brought up a message.
    EXPECT_TRUE(s.dialogs->messages.empty());
    click(journal, "Tillbaka");
    EXPECT_EQ(shownWindow(QString::fromUtf8("Fakturajournal / Översikt")), nullptr);
}

TEST(JournalOnScreen, GaTillFakturaOpensAnInvoiceByItsNumber)
{
    OnScreen s;
    ASSERT_TRUE(s.start());
    click(s.menu, "Kundregister");
    QWidget* customers = shownWindow(QStringLiteral("Kundregister"));
    ASSERT_NE(customers, nullptr);
    QWidget* goTo = openWindow(customers, "Gå till Faktura", "Gå till Faktura");
    ASSERT_NE(goTo, nullptr);
    auto& form = s.program.application().form<invoicing::Form16>();
    s.retype(form, form.Text1, "3");
    click(goTo, "OK");
    EXPECT_EQ(shownWindow(QString::fromUtf8("Gå till Faktura")), nullptr);
    QWidget* editor = shownWindow(QStringLiteral("Order och Faktura"));
    ASSERT_NE(editor, nullptr);
    // The number is read from the form model and the customer's name from a line edit on screen,
    // so both sides must have moved to invoice 3.
    EXPECT_EQ(s.program.application().form<invoicing::Form5>().Text8.text(), "3");
    EXPECT_NE(childWithText<QLineEdit>(editor, QString::fromUtf8("Café Solrosen")), nullptr);
}

} // namespace
