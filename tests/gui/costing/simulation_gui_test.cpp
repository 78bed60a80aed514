// The simulations, the budget and the labour cost in the real Qt front
// end, offscreen, from the main menu's "Kalkylering" as a user goes: a
// simulation made, changed through a question of row 0, printed, switched
// to and deleted; a product calculation simulated, brought up to date and
// stored; budget periods and labour costs entered, copied and deleted down
// to two; and the data there after a restart. With ZK_SCREENSHOTS set,
// the windows and the printed page are written there as PNG pictures.
#include "costing/launcher.h"
#include "costing/product/product_calculation.h"
#include "costing/simulation/budget.h"
#include "costing/simulation/labour_cost.h"
#include "costing/simulation/product_simulation.h"
#include "costing/simulation/simulation_window.h"
#include "costing/store.h"
#include "gui/control_view.h"
#include "gui/form_window.h"
#include "gui/front_end.h"
#include "gui/program.h"
#include "gui/qt_test_app.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/printing/printer.h"
#include "platform/printing/qt_output.h"
#include "support/temp_drive.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace zk;
using namespace zk::test;

namespace {

// Starts a program on a fresh temporary drive for each test, with scripted dialogs and a sink that
// records printed documents in memory. Input goes through the Qt widgets and results are read from
// the model's forms or the database files. The QApplication and the drive are declared before the
// program, which needs both when it is built.
class SimulationOnScreen : public ::testing::Test {
protected:
    SimulationOnScreen()
    {
        // A fatal assertion cannot be used in a constructor, so the result is kept and each test
        // asserts on it first.
        started = program.start();
        program.application().setDialogs(dialogs);
        printing::resetPrinter(sink);
    }
    // The printer is shared by the whole process. A new sink is put in its place, so that nothing
    // printed later ends up in this test's documents.
    ~SimulationOnScreen() override { printing::resetPrinter(std::make_shared<printing::RecordingSink>()); }

    forms::Application& model() { return program.application(); }
    // The user clicks into the box, selects what it holds and types.
    void typeInto(forms::TextBox& box, const QString& text, bool enter = true)
    {
        // Null when no window shows the control; the message then names the box.
        QWidget* field = widgetOf(box);
        ASSERT_NE(field, nullptr) << box.fullName();
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, 4));
        // The selection is made through the front end's driver and covers the whole text, so the
        // first key typed replaces it. An empty box gives a selection of length 0.
        program.frontEnd().input(
            [&](forms::Driver& user) { user.select(box, 0, static_cast<int>(box.text().size())); });
        QTest::keyClicks(field, text);
        // Without Enter the cursor stays in the box, and the entry is finished by whatever takes
        // the focus next. The labour cost steps rely on this.
        if (enter)
            QTest::keyClick(field, Qt::Key_Return);
    }
    // The widget that shows a control of the model.
    static QWidget* widgetOf(forms::Control& control)
    {
        // Goes through the top-level widgets of the application and not one program's windows, so
        // it needs no form. Widgets that are not form windows are skipped by the cast.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* window = dynamic_cast<gui::FormWindow*>(top))
                if (gui::ControlView* view = window->viewFor(&control))
                    return view->widget();
        return nullptr;
    }
    void typeHere(const QString& text)
    {
        // The focus is read once for the text and again for Enter. Since Enter passes it on, calls
        // in a row fill the boxes of a dialog in their order.
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // A window as the user sees it, kept when pictures are asked for.
    void shot(QWidget* window, const char* name)
    {
        // Checked here so that a window that did not open is reported under the picture's name and
        // not handed on as null.
        ASSERT_NE(window, nullptr) << name;
        screenshot(window, name);
    }
    QWidget* window(const char* title) { return shownWindow(QString::fromUtf8(title)); }
    // One of the data control's arrows: 0 first, 1 previous, 2 next, 3 last.
    void arrow(QWidget* window, int which)
    {
        // The buttons are told apart by their arrow signs alone, in the order of the numbers
        // above.
        const QString texts[] = {QStringLiteral("|\u25C0"), QStringLiteral("\u25C0"), QStringLiteral("\u25B6"),
                                 QStringLiteral("\u25B6|")};
        // Hidden buttons are passed over, as a click on them would do nothing. If none matches,
        // the failure is reported without ending the test.
        for (QToolButton* b : window->findChildren<QToolButton*>())
            if (b->text() == texts[which] && b->isVisible()) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no arrow " << which;
    }
    // An entry of a list chosen with the mouse in its open list.
    void choose(QComboBox* list, int row)
    {
        // The list must be open before its rows have a place on the screen. visualRect gives that
        // place in the coordinates of the viewport, which is why the click goes to the viewport
        // and not to the view.
        list->showPopup();
        QAbstractItemView* view = list->view();
        const QRect place = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
        QCoreApplication::processEvents();
    }
    // Hands over the prompts shown so far and empties the record, so the next call tells just what
    // has come since.
    std::vector<std::string> told()
    {
        std::vector<std::string> out;
        for (const auto& m : dialogs->messages)
            out.push_back(m.prompt);
        dialogs->messages.clear();
        return out;
    }

    QApplication& qt = qtTestApp();
    TempDrive drive;
    gui::Program program{drive.root()};
    bool started = false;
    std::shared_ptr<forms::ScriptedDialogs> dialogs = std::make_shared<forms::ScriptedDialogs>();
    std::shared_ptr<printing::RecordingSink> sink = std::make_shared<printing::RecordingSink>();
};

} // namespace

// The parts share one program and its data and run in a fixed order: the budget is opened from the
// product calculation left open by the part before it, and the counts of rows and messages build
// on what was entered and deleted earlier.
TEST_F(SimulationOnScreen, SimulationsBudgetAndLabourCostFromKalkylering)
{
    ASSERT_TRUE(started);
    QWidget* launcher = openFromMainMenu("Kalkylering", "ZK Kalkylering");
    ASSERT_NE(launcher, nullptr);

    // ---------------------------------------------------------------- Simulering
    QWidget* sheet = openWindow(launcher, "Simulering", "Simulering");
    ASSERT_NE(sheet, nullptr);
    auto& sim = model().form<costing::Form530>();
    EXPECT_EQ(sim.current_prod, "Bokhylla ek");
    shot(sheet, "simulering");

    QWidget* dialog = openWindow(sheet, "Ny", "Simulera");
    ASSERT_NE(dialog, nullptr);
    shot(dialog, "ny_simulering");
    // Name, cost, price and amount, each finished with Enter, which moves on to the next box.
    typeHere(QStringLiteral("Soffa"));
    typeHere(QStringLiteral("500"));
    typeHere(QStringLiteral("900"));
    typeHere(QStringLiteral("100"));
    click(dialog, "OK");
    EXPECT_EQ(sim.current_prod, "Soffa");
    EXPECT_EQ(sheet->findChild<QComboBox*>()->currentText(), QStringLiteral("Soffa"));
    EXPECT_EQ(model().focused(), &sim.drute[1]) << "the focus waits in the first scenario's price";
    typeInto(sim.drute[1], QStringLiteral("800"));
    // The amount that gives the base row's profit at the new price: (900 - 500) x 100 = 40000, and
    // at 800 each piece leaves 300, so 40000 / 300 = 133,3.
    EXPECT_EQ(sim.erute[1].text(), "133,3");

    // A new base price asks first; "Ja" empties the scenarios.
    typeInto(sim.drute[0], QStringLiteral("950"));
    EXPECT_TRUE(sim.Text1.visible());
    shot(sheet, "simulering_fraga");
    // The question is shown in the sheet itself and not in a window of its own, so the button is
    // looked for there.
    click(sheet, "Ja");
    EXPECT_EQ(sim.drute[0].text(), "950,00");
    EXPECT_EQ(sim.drute[1].text(), "");
    // One scenario is entered by its price and the next by its amount; these are the two lines
    // looked for in the database below.
    typeInto(sim.drute[1], QStringLiteral("850"));
    typeInto(sim.erute[2], QStringLiteral("150"));
    shot(sheet, "simulering_rader");

    click(sheet, "Skriv Ut");
    // Asserted, because the first document is read right after.
    ASSERT_EQ(sink->documents.size(), 1u);
    if (const char* folder = std::getenv("ZK_SCREENSHOTS"))
        printing::writePng(sink->documents[0], 0, std::filesystem::path(folder) / "simulering_utskrift.png");

    // Switching stores the open one; deleting takes the open one.
    auto* list = sheet->findChild<QComboBox*>();
    choose(list, 0);
    EXPECT_EQ(sim.current_prod, "Bokhylla ek");
    auto stored = data::openWindowsPath(costing::kCalcDatabase)
                      ->query("SELECT count(*) FROM Samenligne_linjer WHERE navn = 'Soffa'");
    // Read after the switch to the other simulation, with no separate step to save, so the switch
    // itself stored both scenarios.
    EXPECT_EQ(data::displayText(stored[0][0]), "2");
    QWidget* question = openWindow(sheet, "Ta Bort", "Ta Bort");
    ASSERT_NE(question, nullptr);
    click(question, "Ja");
    // "Bokhylla ek" was open and is the one deleted; the simulation left over is opened in its
    // place.
    EXPECT_EQ(sim.current_prod, "Soffa");
    EXPECT_EQ(sim.Produktbox.items(), (std::vector<std::string>{"Soffa"}));
    click(sheet, "Tillbaka");
    EXPECT_EQ(window("Simulering"), nullptr);

    // ---------------------------------------------------------------- the product calculation's simulation
    QWidget* calculation = openWindow(launcher, "Produkt Kalkyl", "Produkt Kalkyl");
    ASSERT_NE(calculation, nullptr);
    auto& product = model().form<costing::Form515>();
    // The window's title carries the name of the product, so finding it also shows that the right
    // product was handed over.
    QWidget* productSheet = openWindow(calculation, "Simulera", "Simulera - Bokhylla ek");
    ASSERT_NE(productSheet, nullptr);
    auto& psim = model().form<costing::Form531>();
    // Row 0 takes its value from the open product calculation, so the two are compared with each
    // other and not with a fixed number.
    EXPECT_EQ(psim.brute[0].text(), product.Text12.text());
    typeInto(psim.erute[1], QStringLiteral("50"));
    shot(productSheet, "produkt_simulering");
    click(productSheet, "Uppdatera");
    click(productSheet, "Avsluta");
    EXPECT_EQ(window("Simulera - Bokhylla ek"), nullptr);
    auto kept = data::openWindowsPath(costing::kCalcDatabase)
                    ->query("SELECT amount FROM sam_kalk_linjer WHERE navn = 'Bokhylla ek'");
    ASSERT_EQ(kept.size(), 1u);
    // 50 in ten-thousandths, the unit the calculation database uses for amounts.
    EXPECT_EQ(data::displayText(kept[0][0]), "500000");

    // ---------------------------------------------------------------- Budget
    QWidget* budget = openWindow(calculation, "Budget", "Budget");
    ASSERT_NE(budget, nullptr);
    EXPECT_EQ(button(budget, QStringLiteral("Uppgradera")), nullptr);
    auto& periods = model().form<costing::Form533>();
    EXPECT_EQ(periods.Text5.text(), "40,0");
    // The new period is filled by typing alone: the cursor must start in its first box, and the
    // result in Text5 must follow the last Enter without a button being pressed.
    click(budget, "Ny");
    typeHere(QStringLiteral("2026"));
    typeHere(QStringLiteral("200000"));
    typeHere(QStringLiteral("50000"));
    typeHere(QStringLiteral("50000"));
    EXPECT_EQ(periods.Text5.text(), "33,3");
    click(budget, "Beskrivelse");
    shot(budget, "budget");
    click(budget, "Stäng");
    // Back to the oldest period, so that the deletions start there and the new one, 2026, is among
    // those left.
    arrow(budget, 0);
    EXPECT_EQ(periods.Text1.text(), "2024");
    // There are four periods, the new one included. Two deletions leave two, and the third try is
    // refused although it was confirmed.
    for (int k = 0; k < 3; ++k) {
        QWidget* confirm = openWindow(budget, "Ta Bort", "Ta Bort");
        ASSERT_NE(confirm, nullptr);
        click(confirm, "Ja");
    }
    // The first call of told() in this test, so the single message also shows that none came up in
    // the parts before.
    EXPECT_EQ(told().size(), 1u) << "the third is refused";
    auto left = data::openWindowsPath(costing::kCalcDatabase)->query("SELECT Period FROM budget ORDER BY rowid");
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(data::displayText(left[1][0]), "2026");
    click(budget, "Tillbaka");
    click(calculation, "Tillbaka");

    // ---------------------------------------------------------------- Arbets Kalkyl
    QWidget* labour = openWindow(launcher, "Arbets Kalkyl", "Arbetskostnadsberäkning");
    ASSERT_NE(labour, nullptr);
    auto& work = model().form<costing::Form542>();
    EXPECT_EQ(work.Text6.text(), "Montering bokhylla");
    click(labour, "Kopiera");
    // The copy keeps the figures but not the name, which has to be entered anew.
    EXPECT_EQ(work.Text6.text(), "");
    EXPECT_EQ(work.Text7.text(), "120");
    typeInto(work.Text6, QStringLiteral("Montering skåp"), false);
    typeInto(work.Text1, QStringLiteral("120"), false);
    // Typing the name once more takes the focus out of Text1, so the figures worked out from it
    // can be checked.
    typeInto(work.Text6, QStringLiteral("Montering skåp"), false);
    EXPECT_EQ(work.Text2.text(), "2,00");
    EXPECT_EQ(work.Text5.text(), "75,00");
    shot(labour, "arbetskostnad");
    arrow(labour, 0);
    click(labour, "Ny");
    typeInto(work.Text6, QStringLiteral("Slipning"), false);
    typeInto(work.g[0], QStringLiteral("Slippapper"), false);
    typeInto(work.Text7, QStringLiteral("40"), false);
    typeInto(work.Text6, QStringLiteral("Slipning"), false);
    // Moving to another record stores the new one; the database is read right after.
    arrow(labour, 0);
    auto names = data::openWindowsPath(costing::kLabourDatabase)->query("SELECT Navn FROM arbe ORDER BY rowid");
    EXPECT_EQ(names.size(), 5u);
    // Five records, and the last two cannot be deleted: three tries succeed and the fourth brings
    // a message. Unlike the budget, no window asks first, so the button is simply clicked again.
    for (int k = 0; k < 4; ++k)
        click(labour, "Ta Bort");
    EXPECT_EQ(told().size(), 1u) << "the fourth is refused";
    names = data::openWindowsPath(costing::kLabourDatabase)->query("SELECT Navn FROM arbe ORDER BY rowid");
    // Asserted before the two names are read by index. Left are the copy and the new record, the
    // last two made.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(data::displayText(names[0][0]), "Montering skåp");
    EXPECT_EQ(data::displayText(names[1][0]), "Slipning");
    click(labour, "Tillbaka");
    EXPECT_TRUE(told().empty());
}

// Enters one value in each of two windows, leaves the program as a user does and starts a second
// one on the same drive, which has to find both values in the files.
TEST_F(SimulationOnScreen, TheDataAreThereAfterARestart)
{
    ASSERT_TRUE(started);
    QWidget* menu = openMainMenu(acceptTerms());
    ASSERT_NE(menu, nullptr);
    QWidget* launcher = openWindow(menu, "Kalkylering", "ZK Kalkylering");
    QWidget* sheet = openWindow(launcher, "Simulering", "Simulering");
    ASSERT_NE(sheet, nullptr);
    auto& sim = model().form<costing::Form530>();
    typeInto(sim.drute[4], QStringLiteral("1190"));
    click(sheet, "Tillbaka");
    QWidget* labour = openWindow(launcher, "Arbets Kalkyl", "Arbetskostnadsberäkning");
    auto& work = model().form<costing::Form542>();
    // No Enter: the text must be stored even though the entry is still open when the window is
    // left.
    typeInto(work.g[2], QStringLiteral("Skruv"), false);
    click(labour, "Tillbaka");
    click(launcher, "Avsluta");
    click(menu, "Avsluta");
    // The backup window is answered if it comes up, and the test does not depend on it.
    if (QWidget* backup = shownWindow(QStringLiteral("Backup")))
        click(backup, "Avsluta");
    // Closes the open databases, so the second program has to open the files again and cannot go
    // on with the first one's connections.
    data::closeAll();

    gui::Program later{drive.root()};
    ASSERT_TRUE(later.start());
    later.application().setDialogs(dialogs);
    // The second start goes straight to this window: the terms accepted in the first run are not
    // asked for again.
    QWidget* stock = shownWindow(QStringLiteral("ZK Zazid Erudiziduze"));
    QWidget* menu2 = openMainMenu(stock);
    ASSERT_NE(menu2, nullptr);
    QWidget* launcher2 = openWindow(menu2, "Kalkylering", "ZK Kalkylering");
    click(launcher2, "Simulering");
    auto& again = later.application().form<costing::Form530>();
    // Typed as "1190" and shown with two decimals after being read back.
    EXPECT_EQ(again.drute[4].text(), "1190,00");
    click(launcher2, "Arbets Kalkyl");
    EXPECT_EQ(later.application().form<costing::Form542>().g[2].text(), "Skruv");
}
