// "ZK Kalkulering" (Form510a), the Norwegian twin of the calculation
// module's start window: Norwegian captions and help texts, a working
// "Support", and module buttons that each bring up the Swedish launcher
// Form510, whose own buttons open the windows. Its own paths (without the
// underscore of the module's folder) are read by no other window. No window
// of the program opens it.
#pragma once

#include "common/help_box.h"
#include "platform/forms/application.h"

#include <string>

namespace zk::costing {

class Form510a : public forms::Form {
public:
    explicit Form510a(forms::Application& app);

    forms::PictureBox Picture1{*this, "Picture1"};
    forms::Label Label1{*this, "Label1"};                // "ZK Kalkulering"
    forms::CommandButton Command1{*this, "Command1"};    // "Kalkyle"
    forms::CommandButton Command8{*this, "Command8"};    // "Produkt Kalkyle"
    forms::CommandButton Command9{*this, "Command9"};    // "Simulering"
    forms::CommandButton Command2{*this, "Command2"};    // "Produkt Liste"
    forms::CommandButton Command7{*this, "Command7"};    // "Kostnads Liste"
    forms::CommandButton Command3{*this, "Command3"};    // "Budsjett"
    forms::CommandButton Command10{*this, "Command10"};  // "Arbeidskalkyle"
    forms::CommandButton Command6{*this, "Command6"};    // "Avslutt"
    forms::CommandButton Command11{*this, "Command11"};  // "Oppgradering", hidden
    forms::CommandButton Command21{*this, "Command21"};  // "Support"
    forms::Label Label16{*this, "Label16"};              // "Versjon 15"
    forms::TextBox Text41{*this, "Text41"};              // the help box
    common::HoverHelp help{Text41, [] { return true; }};

    std::string databasenavn;    // "c:\ZKKalk\calc.mdb"
    std::string databasenavn2;   // "c:\ZKKalk\val.mdb"
    void faa_navn();

protected:
    void Form_Load() override;
    void Form_Unload() override;
};

} // namespace zk::costing
