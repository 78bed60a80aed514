// The stock window: the edition's start window with its ten stock locations,
// "Support", "Avsluta", and the menu entry to the suite's main menu. The
// Norwegian twin Form4009a has the same buttons and handlers with Norwegian
// texts and no menu.
//
// Lifecycle: loading the window loads the holder Form4001; closing it, by
// whatever means, closes the holder and nothing else, so an inventory window
// left open stays open. "Avsluta" closes the stock windows and a fixed list
// of the suite's windows; the program ends when no window is left loaded.
#pragma once

#include "platform/forms/application.h"

#include <string>

namespace zk::stock {

class StockWindow : public forms::Form {
public:
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command21{*this, "Command21"};
    forms::Label Label16{*this, "Label16"};
    // Locations 1 to 5, then 6 to 10 (the names skip Command6).
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::CommandButton Command4{*this, "Command4"};
    forms::CommandButton Command5{*this, "Command5"};
    forms::CommandButton Command7{*this, "Command7"};
    forms::CommandButton Command8{*this, "Command8"};
    forms::CommandButton Command9{*this, "Command9"};
    forms::CommandButton Command10{*this, "Command10"};
    forms::CommandButton Command11{*this, "Command11"};
    forms::CommandButton Command6{*this, "Command6"};     // the exit
    forms::CommandButton Command13{*this, "Command13"};   // the takeover, hidden

    // The button of location 1 to 10.
    forms::CommandButton& locationButton(int location);

protected:
    struct Texts {
        const char* caption;
        const char* title;
        const char* exit;
        const char* upgrade;
        const char* version;
    };
    StockWindow(forms::Application& app, std::string name, const Texts& texts);
    void Form_Load() override;
    void Form_Unload() override;

private:
    void Command6_Click();
    void Command13_Click();
    void Command21_Click();
};

class Form4009 : public StockWindow {
public:
    explicit Form4009(forms::Application& app);

    // The way from this edition to the suite's main menu.
    forms::Menu mnuModuler{*this, "mnuModuler", "&Moduler"};
    forms::Menu mnuHuvudmeny{*this, "mnuHuvudmeny", "&Huvudmeny", &mnuModuler};
};

class Form4009a : public StockWindow {
public:
    explicit Form4009a(forms::Application& app);
};

// "Avsluta": closes the stock windows and the suite's windows of the fixed
// exit list, in its order. A window whose record cannot be written does not
// keep the others open; the first such failure is told in Swedish once all
// are closed.
void closeForExit(forms::Application& app);

// Closes the stock window, the holder and the inventory window, in this
// order: the first part of the exit, and what the main menu's exit closes
// of the stock windows that stay open beneath it in this edition.
void closeStockWindows(forms::Application& app);

} // namespace zk::stock
