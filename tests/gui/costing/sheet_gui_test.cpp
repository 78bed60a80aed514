// The calculation sheet in the real Qt front end, offscreen, tried as a new
// user would from the main menu's "Kalkylering": a calculation made, lines
// taken from a product calculation and the product list and typed in, a
// fixed cost, new prices for a wanted profit, a copy, the refresh, the
// printouts of the sheet and the product list as PDF files, and deleting.
// With ZK_SCREENSHOTS set to a folder, the windows are saved there as PNG
// pictures and the PDF files copied there.
#include "costing/launcher.h"
#include "costing/sheet/calculation_sheet.h"
#include "costing/sheet/product_list.h"
#include "costing/sheet/sheet_dialogs.h"
#include "gui/control_view.h"
#include "gui/form_window.h"
#include "gui/front_end.h"
#include "gui/program.h"
#include "gui/qt_test_app.h"
#include "platform/data/database.h"
#include "platform/forms/dialogs.h"
#include "platform/printing/printer.h"
#include "platform/printing/qt_output.h"
#include "support/temp_drive.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace zk;
using namespace zk::test;

namespace {

// Types as the keyboard does: a letter outside ASCII (å ä ö) as the key
// event of its key with its text, "\r" as Enter.
void typeKeys(const QString& text)
{
    for (QChar ch : text) {
        // The focus is looked up again for each character, because Enter can move it to another
        // box in the middle of a text.
        QWidget* target = QApplication::focusWidget();
        if (ch == QLatin1Char('\r')) {
            QTest::keyClick(target, Qt::Key_Return);
        } else if (ch.unicode() < 128) {
            QTest::keyClicks(target, QString(ch));
        } else {
            // Qt's codes for the letter keys of Latin-1 equal the code of the capital letter: ä
            // (U+00E4) becomes U+00C4, which is Qt::Key_Adiaeresis. The event's text keeps the
            // letter as written, so a small ä still arrives small.
            const auto key = static_cast<Qt::Key>(ch.toUpper().unicode());
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(target, &press);
            QApplication::sendEvent(target, &release);
        }
    }
}

// Holds one running program for the test, with its own temporary drive. The order of the members
// matters: the QApplication must exist before any widget, and the program is built from the
// drive's root. Destruction goes the other way, so the program is gone before its drive.
// Constructing the struct does not start the program; start() must be called and checked first.
struct OnScreen {
    QApplication& qt = test::qtTestApp();
    test::TempDrive drive;
    gui::Program program{drive.root()};
    std::shared_ptr<forms::ScriptedDialogs> dialogs = std::make_shared<forms::ScriptedDialogs>();
    QWidget* menu = nullptr;

    // Brings the program as far as the main menu: it starts, gets the PDF sink and the scripted
    // dialogs, the welcome window is answered with "Ja", and the main menu is opened through the
    // menu of the window behind it. False means that the program did not start or that the main
    // menu never appeared.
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
    // Goes from a control of the model to the Qt widget that shows it, or null when the form has
    // no window. The helpers below cast the result to the widget class they need and assert on it,
    // which catches both a missing window and a control of another kind.
    QWidget* widget(const forms::Form& form, forms::Control& c)
    {
        gui::FormWindow* view = program.frontEnd().windowFor(form);
        return view ? view->viewFor(&c)->widget() : nullptr;
    }
    // Clicks into a box, erases what it holds and types, Enter written as
    // "\r".
    void typeInto(const forms::Form& form, forms::Control& c, const QString& text)
    {
        auto* box = qobject_cast<QLineEdit*>(widget(form, c));
        // A failed ASSERT in a helper returns from the helper alone; the test that called it goes
        // on and is marked as failed.
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton);
        // With the cursor behind the last character, one Backspace for each character empties the
        // box. The length is read once before the loop, so "650" gets three Backspaces whatever
        // the box does to its text meanwhile.
        QTest::keyClick(box, Qt::Key_End);
        for (int n = static_cast<int>(box->text().size()); n > 0; --n)
            QTest::keyClick(box, Qt::Key_Backspace);
        typeKeys(text);
    }
    void chooseOption(const forms::Form& form, forms::Control& option)
    {
        auto* radio = qobject_cast<QRadioButton*>(widget(form, option));
        ASSERT_NE(radio, nullptr);
        QTest::mouseClick(radio, Qt::LeftButton);
    }
    // Runs a query with one parameter on the calculation database and gives one string per row,
    // the values joined by "|", such as "Kontorsstol|40000|p". No bar is written while the string
    // is still empty. Reading the file's tables directly shows what was stored, not just what the
    // window displays.
    std::vector<std::string> stored(const std::string& sql, const std::string& name)
    {
        std::vector<std::string> out;
        for (const auto& r : data::openWindowsPath("c:\\ZK_Kalk\\calc.mdb")->query(sql, {name})) {
            std::string row;
            for (const auto& v : r)
                row += (row.empty() ? "" : "|") + data::displayText(v);
            out.push_back(row);
        }
        return out;
    }
};

} // namespace

// One long run in which the steps depend on each other: the copy takes over the lines and the
// recalculated prices of "Mässa 2027", and the checks at the end count on both calculations having
// been handled in this order. The model's forms are read beside the widgets, so input goes in
// through Qt and the result is checked in the program's own state.
TEST(CalculationSheetOnScreen, ACalculationIsMadeFilledRecalculatedCopiedPrintedAndDeleted)
{
    OnScreen s;
    ASSERT_TRUE(s.start());
    forms::Application& app = s.program.application();
    click(s.menu, "Kalkylering");
    QWidget* launcher = shownWindow(QStringLiteral("ZK Kalkylering"));
    ASSERT_NE(launcher, nullptr);

    // The product list, as delivered, printed.
    QWidget* list = openWindow(launcher, "Produkt Lista", "Produkt Lista");
    ASSERT_NE(list, nullptr);
    auto* grid = list->findChild<QTableView*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 4);
    screenshot(list, "product-list");
    const std::filesystem::path listPdf = s.drive.root() / "Produkt Lista.pdf";
    // The answer must be queued before the click, since the printer dialog is answered from this
    // list while the click is being handled. The path in it decides where the PDF file lands.
    s.dialogs->printerAnswers.push_back({"PDF", listPdf.string(), 1, false});
    click(list, "Skriv Ut");
    ASSERT_TRUE(std::filesystem::exists(listPdf));
    keepPrinted(listPdf);
    click(list, "Tillbaka");

    // The sheet opens on the delivered calculation.
    QWidget* window = openWindow(launcher, "Kalkyl", "Kalkyl");
    ASSERT_NE(window, nullptr);
    // The reference to the form is kept for the whole test and read again after each step.
    auto& sheet = app.form<costing::Form502>();
    EXPECT_EQ(sheet.current_prod, "Inredning kontor");
    screenshot(window, "sheet-delivered");

    // A new, empty calculation.
    QAction* ny = menuEntry(window, QStringLiteral("&Fil"), QStringLiteral("Ny Kalkyl"));
    ASSERT_NE(ny, nullptr);
    ny->trigger();
    QWidget* dialog = shownWindow(QStringLiteral("Skapa en ny Kalkyl"));
    ASSERT_NE(dialog, nullptr);
    // The keys go to whatever has the focus, so this also shows that the dialog opens with the
    // cursor in the box for the name.
    typeKeys(QString::fromUtf8("Mässa 2027"));
    screenshot(dialog, "new-calculation");
    click(dialog, "OK");
    // Null here means that the dialog has closed, so the name was accepted.
    ASSERT_EQ(shownWindow(QStringLiteral("Skapa en ny Kalkyl")), nullptr);
    EXPECT_EQ(sheet.current_prod, "Mässa 2027");
    EXPECT_EQ(window->findChild<QComboBox*>()->currentText(), QString::fromUtf8("Mässa 2027"));

    // A product calculation, a product of the list and a typed line.
    s.typeInto(sheet, sheet.arute[0], QStringLiteral("Bok"));
    EXPECT_EQ(sheet.kostnadsfelt.text(), "Bokhylla ek") << "the source panel follows the letters";
    screenshot(window, "sheet-source-panel");
    typeKeys(QStringLiteral("hylla ek\r"));
    s.typeInto(sheet, sheet.arute[1], QStringLiteral("Kontorsstol\r"));
    s.typeInto(sheet, sheet.drute[1], QStringLiteral("4\r"));
    // "Montering" has no source to take figures from, so its cost and price are typed as well. The
    // two lines above it get theirs from the product calculation and the product list.
    s.typeInto(sheet, sheet.arute[2], QStringLiteral("Montering\r"));
    s.typeInto(sheet, sheet.drute[2], QStringLiteral("6\r"));
    s.typeInto(sheet, sheet.crute[2], QStringLiteral("450\r"));
    s.typeInto(sheet, sheet.grute[2], QStringLiteral("650\r"));
    // The fixed cost goes into rows of its own, and it is absent from the stored product lines
    // checked next.
    s.typeInto(sheet, sheet.nrute[0], QStringLiteral("Monterhyra\r"));
    s.typeInto(sheet, sheet.lrute[0], QStringLiteral("3000\r"));
    // Amounts and money are stored as whole numbers of ten-thousandths: 4 chairs are 40000 and a
    // cost of 450 is 4500000. Cost and price are per unit, so the chair's 12000000 is 1200 and its
    // four pieces cost 4800. The first line got the amount 1 without any being typed. The type
    // tells the source: "o" for the product calculation, "p" for the product list and "e" for the
    // typed line.
    EXPECT_EQ(s.stored("SELECT produkt, amount, Type, cost, price FROM kalk_produkt WHERE navn = ? ORDER BY rowid",
                       "Mässa 2027"),
              (std::vector<std::string>{"Bokhylla ek|10000|o|8500000|14900000", "Kontorsstol|40000|p|12000000|19950000",
                                        "Montering|60000|e|4500000|6500000"}));
    // Costs 850 + 4800 + 2700 = 8350, income 1490 + 7980 + 3900 = 13370.
    EXPECT_EQ(sheet.Label7.caption(), "8350");
    EXPECT_EQ(sheet.Label10.caption(), "13370");
    // The profit also bears the fixed cost: 13370 - 8350 - 3000 = 2020.
    EXPECT_EQ(sheet.Label30.caption(), "2020");
    screenshot(window, "sheet-filled");

    // New prices for a profit of 5000.
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // "&Beräkna" is an action on the menu bar itself and not an entry below a menu, so it is
    // looked up among the bar's own actions.
    for (QAction* a : bar->actions())
        if (a->text() == QString::fromUtf8("&Beräkna"))
            a->trigger();
    QWidget* chooser = shownWindow(QString::fromUtf8("Beräkna"));
    ASSERT_NE(chooser, nullptr);
    screenshot(chooser, "recalculate-chooser");
    // The option decides which window "OK" opens; Option1 leads to the one for a new sales price.
    s.chooseOption(app.form<costing::Form506>(), app.form<costing::Form506>().Option1);
    QWidget* goal = openWindow(chooser, "OK", "Beräkna nytt försäljningspris");
    ASSERT_NE(goal, nullptr);
    auto& goalForm = app.form<costing::Form505>();
    s.typeInto(goalForm, goalForm.Text1, QStringLiteral("5000"));
    screenshot(goal, "new-sales-price");
    click(goal, "Beräkna");
    // The profit shown is the wanted one, so the income has risen to 5000 + 8350 + 3000 = 16350
    // while the costs stay as they were.
    EXPECT_EQ(sheet.Label30.caption(), "5000");
    click(goal, "Avbryt");
    ASSERT_EQ(shownWindow(QString::fromUtf8("Beräkna nytt försäljningspris")), nullptr);
    screenshot(window, "sheet-recalculated");

    // A copy of everything, refreshed from the sources.
    ny->trigger();
    dialog = shownWindow(QStringLiteral("Skapa en ny Kalkyl"));
    ASSERT_NE(dialog, nullptr);
    typeKeys(QStringLiteral("Kopia"));
    s.chooseOption(app.form<costing::Form514>(), app.form<costing::Form514>().copyall_button);
    click(dialog, "OK");
    EXPECT_EQ(sheet.current_prod, "Kopia");
    // All was copied: the three product lines and the one fixed cost.
    EXPECT_EQ(sheet.ant_kostnader, 3);
    EXPECT_EQ(sheet.ant_fastkost, 1);
    menuEntry(window, QStringLiteral("&Fil"), QStringLiteral("Uppdatera Kalkylen"))->trigger();
    // The recalculation had raised this price; the refresh fetches it from the product calculation
    // anew.
    EXPECT_EQ(sheet.grute[0].text(), "1490") << "the product calculation's price again";
    // 794,89 is the price the recalculation made of the typed 650. The line has no source, so the
    // refresh has nothing to put in its place.
    EXPECT_EQ(sheet.grute[2].text(), "794,89") << "a typed line keeps its price";

    // The printout.
    const std::filesystem::path sheetPdf = s.drive.root() / "Kalkyl.pdf";
    s.dialogs->printerAnswers.push_back({"PDF", sheetPdf.string(), 1, false});
    menuEntry(window, QStringLiteral("&Fil"), QStringLiteral("Skriv Ut Kalkylen"))->trigger();
    ASSERT_TRUE(std::filesystem::exists(sheetPdf));
    // The size is a rough check that the file holds a page and is not just an empty shell.
    EXPECT_GT(std::filesystem::file_size(sheetPdf), 1000u);
    keepPrinted(sheetPdf);

    // Deleting the copy opens the first calculation left.
    s.dialogs->messageAnswers.push_back(forms::mb::Yes);
    // The question comes up while the click is handled, so its "Yes" had to be queued beforehand.
    click(window, "Delete");
    EXPECT_EQ(s.dialogs->messages.back().prompt, "Är du säker på att du vill ta bort denna kalkyl?");
    EXPECT_EQ(sheet.current_prod, "Inredning kontor");
    EXPECT_TRUE(s.stored("SELECT navn FROM kalk WHERE navn = ?", "Kopia").empty());
    click(window, "Tillbaka");
    EXPECT_NE(shownWindow(QStringLiteral("ZK Kalkylering")), nullptr);
    // 8350 and 16350 in ten-thousandths. The fixed cost of 3000 is not part of totcost: 16350 -
    // 8350 - 3000 gives the wanted 5000, so the new prices outlived the "Avbryt" that closed their
    // window.
    EXPECT_EQ(s.stored("SELECT totcost, totprice FROM kalk WHERE navn = ?", "Mässa 2027"),
              (std::vector<std::string>{"83500000|163500000"}))
        << "stored, in whole kronor, when the copy was made";
    // The question before the deletion is the one message of the whole run; an error message at
    // any earlier step would show up here.
    EXPECT_EQ(s.dialogs->messages.size(), 1u);
}
