// The suite's main menu "Tavrino": seventeen buttons that open the modules,
// a help box that explains a button while the mouse rests on it, and the
// version with today's date. It stays open beneath the windows it opens.
//
// The two hidden data controls over fakt.mdb and their bound labels are the
// work area of the unpaid-invoice fill (byggObetalda); the window itself
// never reads them, and says nothing of a file they cannot open (the fill
// tells it).
//
// Lifecycle: loaded when first shown; closing it, by its title bar or by the
// backup and exit entries, closes its list of the suite's windows first.
#pragma once

#include "common/help_box.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <string>
#include <vector>

namespace zk::app {

class Form9 : public forms::Form {
public:
    explicit Form9(forms::Application& app);

    // Background picture; the band behind rows 3 and 4 and the title lie on it.
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::Label Label18{*this, "Label18"};
    forms::Label Label1{*this, "Label1"};

    // Row 1.
    forms::CommandButton Command1{*this, "Command1"};     // "Fakturor"
    forms::CommandButton Command5{*this, "Command5"};     // "Mitt Företag"
    forms::CommandButton Command7{*this, "Command7"};     // "Fakturajournal"
    forms::CommandButton Command2{*this, "Command2"};     // "Prislista"
    // Row 2.
    forms::CommandButton Command4{*this, "Command4"};     // "Kundregister"
    forms::CommandButton Command9{*this, "Command9"};     // "Mängd Fakturering"
    forms::CommandButton Command8{*this, "Command8"};     // "Obetalda Fakturor"
    forms::CommandButton Command11{*this, "Command11"};   // "Backup"
    // Row 3.
    forms::CommandButton Command14{*this, "Command14"};   // "Offert"
    forms::CommandButton Command13{*this, "Command13"};   // "Medlems Fakturering"
    forms::CommandButton Command3{*this, "Command3"};     // "Lagerstyrning"
    forms::CommandButton Command17{*this, "Command17"};   // "Kalkylering"
    // Row 4.
    forms::CommandButton Command15{*this, "Command15"};   // "Tids Registrering"
    forms::CommandButton Command12{*this, "Command12"};   // "Kund Uppföljning"
    forms::CommandButton Command16{*this, "Command16"};   // "Zazid Erudiziduze"
    forms::CommandButton Command6{*this, "Command6"};     // "Avsluta"
    // Below the grid.
    forms::CommandButton Command21{*this, "Command21"};   // "Support"

    forms::Label Label16{*this, "Label16"};   // version
    forms::Label Label34{*this, "Label34"};   // today's date, set at load
    forms::TextBox Text41{*this, "Text41"};   // help box
    common::HoverHelp help{Text41};

    // Work area of the unpaid-invoice fill.
    data::DataControl Data1{*this, "Data1"};  // Forfallet
    data::DataControl Data2{*this, "Data2"};  // fakt
    forms::Label Label2{*this, "Label2"};     // Data1: Fakturanr
    forms::Label Label3{*this, "Label3"};     // Data1: Navn
    forms::Label Label4{*this, "Label4"};     // Data1: Sum
    forms::Label Label5{*this, "Label5"};     // Data1: Forfallsdato
    forms::Label Label6{*this, "Label6"};     // Data1: Fakturadato
    forms::Label Label7{*this, "Label7"};     // Data1: Status
    forms::Label Label8{*this, "Label8"};     // Data2: Fakturanr
    forms::Label Label9{*this, "Label9"};     // Data2: Navn
    forms::Label Label10{*this, "Label10"};   // Data2: Pris inkl
    forms::Label Label11{*this, "Label11"};   // Data2: Forfallsdato
    forms::Label Label12{*this, "Label12"};   // Data2: Fakturadato
    forms::Label Label13{*this, "Label13"};   // Data2: Status

    // The windows this window closes as it closes, in their order.
    static const std::vector<std::string>& unloadList();
    // The windows "Avsluta" closes after the menu itself, in their order.
    static const std::vector<std::string>& exitList();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, bool byUser) override;
    void Form_Unload() override;

private:
    void layOutButtons();
    void wireHelp();

    void Command3_Click();
    void Command5_Click();
    void Command6_Click();
    void Command12_Click();
    void Command14_Click();
    void Command15_Click();
    void Command16_Click();
    void Command17_Click();
    void Command21_Click();
};

} // namespace zk::app
