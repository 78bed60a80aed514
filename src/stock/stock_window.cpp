/*
 * Builds the start window that both language editions share and runs the way out of the program.
 * The base constructor lays out the ten location buttons from one loop and wires every button,
 * while the derived forms supply only their texts and, in Form4009, the menu. Loading brings in
 * the holder Form4001 and unloading takes it away again. The exit first asks whether the suite's
 * windows may go, then unloads this window and hands over to closeForExit, which works through the
 * same name list.
 */
#include "stock/stock_window.h"

#include "app/main_menu_entry.h"
#include "app/menu_actions.h"
#include "backup/support_window.h"
#include "common/look.h"
#include "platform/forms/window_registry.h"
#include "stock/inventory_window.h"
#include "stock/location.h"
#include "stock/stock_look.h"
#include "stock/stock_upgrade.h"

#include <iterator>
#include <string>
#include <vector>

namespace zk::stock {

namespace {

// The windows that "Avsluta" closes after the stock windows, in order.
constexpr const char* kSuiteWindows[] = {
    "Form515",  "Form106",     "Form105",     "Form108",    "Form100",  "Form109",
    "Form6",    "Form5",       "Form8",       "Form10",     "Form72",   "FormMsgF53",
    "FormMsgF53a", "FormMsgF53b", "FormMsgF52", "Form1012", "Form1007", "Form1009",
    "Form1001", "Form1005",    "Form1019",    "Form1020",   "Form1022", "Form2000",
    "Form61",   "Form62",
};

} // namespace

StockWindow::StockWindow(forms::Application& app, std::string name, const Texts& texts)
    : Form(app, std::move(name))
{
    setCaption(texts.caption);
    setClientSize(12135, 8325);
    setFont(common::arial());

    Picture1.move(0, 0, 12135, 8325);
    Picture1.setPicture(common::backgroundPicture());
    Picture1.setTabStop(false);
    Label1.setContainer(&Picture1);
    Label1.move(15, 45, 11670, 1230);
    Label1.setCaption(texts.title);
    Label1.setAlignment(2);
    Label1.setFont(common::arial(48, true));
    Label1.setForeColor(forms::rgb(192, 0, 0));
    Command21.setContainer(&Picture1);
    placeButton(Command21, "Support", 2585, 7050, 2025, 450);
    Label16.setContainer(&Picture1);
    Label16.move(9600, 7170, 1395, 270);
    Label16.setCaption(texts.version);
    Label16.setFont(common::arial());
    Label16.setForeColor(forms::rgb(0, 0, 255));

    // The columns lie 2305 apart: a button's width of 2025 plus a gap of 280.
    const int lefts[] = {280, 2585, 4890, 7195, 9500};
    for (int n = 1; n <= kLocationCount; ++n) {
        forms::CommandButton& b = locationButton(n);
        // Location 7 gives column (7 - 1) % 5 = 1, so its left is 2585, and its top is 4000 as it
        // lies in the second row.
        int column = (n - 1) % 5;
        int top = n <= 5 ? 2500 : 4000;
        placeButton(b, "Lager " + std::to_string(n), lefts[column], top, 2025, 765);
        b.setTabIndex(n - 1);
        // n is captured by value, because the click comes long after the loop variable is gone.
        b.Click.set([this, n] { openLocation(this->app(), n); });
    }

    placeButton(Command6, texts.exit, 9500, 5500, 2025, 765);
    Command6.setCancel(true);
    Command6.setTabIndex(10);
    Command6.Click.set([this] { Command6_Click(); });

    placeButton(Command13, texts.upgrade, 3360, 5010, 2025, 375);
    Command13.setVisible(false);
    Command13.Click.set([this] { Command13_Click(); });

    Command21.setTabIndex(11);
    Command21.Click.set([this] { Command21_Click(); });
}

// The location must be 1 to 10, as it indexes the array directly. Location 6 gives Command7,
// because Command6 is the exit button.
forms::CommandButton& StockWindow::locationButton(int location)
{
    forms::CommandButton* buttons[] = {&Command1, &Command2, &Command3, &Command4, &Command5,
                                       &Command7, &Command8, &Command9, &Command10, &Command11};
    return *buttons[location - 1];
}

void StockWindow::Form_Load()
{
    // A failure here goes unreported: the window opens all the same, and the
    // first location button loads the holder.
    try {
        centre(250);
        app().load<Form4001>();
    } catch (const std::exception&) {
    }
}

void StockWindow::Form_Unload() { app().unload<Form4001>(); }

// A window that would lose what the user typed stops the exit before
// anything closes, and tells why itself.
void StockWindow::Command6_Click()
{
    // Taken before unload(), so that closeForExit gets the application without going through a
    // window that has been unloaded.
    forms::Application& program = app();
    if (!program.mayUnloadAll(std::vector<std::string>(std::begin(kSuiteWindows), std::end(kSuiteWindows))))
        return;
    // closeStockWindows names Form4009 but not Form4009a, so this call is what closes the
    // Norwegian twin.
    unload();
    closeForExit(program);
}

void StockWindow::Command13_Click()
{
    // The chooser opens before this window closes, so that a window stays loaded and the program
    // does not end in between.
    app().show<Form4043>();
    unload();
    app().unload<Form4001>();
}

void StockWindow::Command21_Click()
{
    // A support window that fails to open is passed over silently, and the stock window stays as
    // it was.
    try {
        app().show<backup::FormMsgF10>();
    } catch (const std::exception&) {
    }
}

Form4009::Form4009(forms::Application& app)
    : StockWindow(app, "Form4009",
                  {"ZK Zazid Erudiziduze", "ZK Zazid Erudiziduze", "Avsluta", "Uppgradering", "Version 15.1"})
{
    mnuHuvudmeny.Click.set([this] { app::openMainMenu(this->app()); });
}

Form4009a::Form4009a(forms::Application& app)
    : StockWindow(app, "Form4009a",
                  {"ZK Lager Telling", "ZK Lager Telling", "Avslutt", "Oppgradering", "Versjon 15"})
{
}

void closeStockWindows(forms::Application& app)
{
    app.unload<Form4009>();
    // Unloading Form4009 takes the holder along through Form_Unload. This call covers a holder
    // that is loaded without that window.
    app.unload<Form4001>();
    closeInventory(app);
}

void closeForExit(forms::Application& app)
{
    closeStockWindows(app);
    app::WindowCloser closing(app);
    for (const char* name : kSuiteWindows)
        closing.close(name);
    // Called after the loop, so that a message about one window does not hold up the closing of
    // the rest.
    closing.reportFirstFailure();
}


ZK_WINDOW(Form4009);
ZK_WINDOW(Form4009a, forms::Reach::Registry);

} // namespace zk::stock
