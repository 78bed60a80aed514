// The calculation module's start window "ZK Kalkylering" (Form510), which
// the main menu's "Kalkylering" shows: one button for each part of the
// module and "Avsluta", which closes the suite's windows of its list. It
// holds the paths of the module's two files, which every window of the
// module reads (databasenavn, databasenavn2). Its help box explains a
// button while the mouse rests on it, whatever the help setting says.
//
// The module's windows show it again when they close ("Tillbaka"); its
// Activate does nothing, so it reappears as it was. The hidden
// "Uppgradering" closes it and the product calculation and opens the
// takeover of older calculation data.
#pragma once

#include "common/help_box.h"
#include "platform/forms/application.h"

#include <array>
#include <string>

namespace zk::costing {

class Form510 : public forms::Form {
public:
    explicit Form510(forms::Application& app);

    forms::PictureBox Picture1{*this, "Picture1"};       // the background
    forms::Label Label1{*this, "Label1"};                // "ZK Kalkylering"
    forms::CommandButton Command1{*this, "Command1"};    // "Kalkyl"
    forms::CommandButton Command8{*this, "Command8"};    // "Produkt Kalkyl"
    forms::CommandButton Command9{*this, "Command9"};    // "Simulering"
    forms::CommandButton Command2{*this, "Command2"};    // "Produkt Lista"
    forms::CommandButton Command7{*this, "Command7"};    // "Kostnads Lista"
    forms::CommandButton Command3{*this, "Command3"};    // "Budget"
    forms::CommandButton Command10{*this, "Command10"};  // "Arbets Kalkyl"
    forms::CommandButton Command6{*this, "Command6"};    // "Avsluta"
    forms::CommandButton Command11{*this, "Command11"};  // "Uppgradering", hidden
    forms::Label Label16{*this, "Label16"};              // "Version 15"
    forms::TextBox Text41{*this, "Text41"};              // the help box
    common::HoverHelp help{Text41, [] { return true; }};

    // The module's files, set when the window loads and never changed.
    std::string databasenavn;    // calc.mdb
    std::string databasenavn2;   // val.mdb
    void faa_navn();

protected:
    void Form_Load() override;

private:
    void Command8_Click();
    void Command7_Click();
    void Command6_Click();
    void Command11_Click();
};

// The face the start window and its Norwegian twin share: the background
// picture over the window, the title across the top, the eight module
// buttons in two rows of four (in tab order), the hidden upgrade button,
// the version label and the help box.
struct LauncherFace {
    const char* caption;
    forms::PictureBox& picture;
    forms::Label& title;
    forms::Font titleFont;
    std::array<forms::CommandButton*, 8> buttons;
    std::array<const char*, 8> captions;
    forms::Font buttonFont;
    forms::CommandButton& upgrade;
    const char* upgradeCaption;
    int upgradeLeft;
    int upgradeTop;
    forms::Label& version;
    const char* versionCaption;
    forms::TextBox& help;
};
void layOutLauncher(forms::Form& w, const LauncherFace& face);

// The grid heights of the module's lists for 1 to 13 records (the product
// list uses all 13, the cost list the first 12).
inline constexpr std::array<int, 13> kListGridHeights = {240,  470,  690,  910,  1140, 1370, 1590,
                                                         1810, 2040, 2270, 2490, 2710, 2940};

// The windows "Avsluta" closes, in this order.
extern const std::array<const char*, 27> kAvslutaWindows;

} // namespace zk::costing
