// The labour-cost calculation "Arbetskostnadsberäkning" (Form542): one
// record of arbe in c:\Tavrino\arbeid.mdb per piece of work, with the time
// it took (minutes and hours), up to 17 cost lines with a description each,
// and from them the total cost and the costs per minute and per hour. The
// data control Data1 reads, writes and browses the calculations; the
// numbers are kept as the boxes show them, unscaled. Two calculations
// always remain.
//
// The cost boxes are bound out of row order, as stored calculations have
// them: row 1 to b0, rows 2 to 16 to b2 ... b16, row 17 to b1. The cost per
// minute is kept in perh and the cost per hour in permin.
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <array>

namespace zk::costing {

inline constexpr const char* kLabourDatabase = "c:\\Tavrino\\arbeid.mdb";
inline constexpr int kLabourLines = 17;

class Form542 : public forms::Form {
public:
    explicit Form542(forms::Application& app);

    forms::Label Label1{*this, "Label1"};          // "Arbete / Uppgift:"
    forms::TextBox Text6{*this, "Text6"};          // Navn
    forms::Label Label2{*this, "Label2"};          // "Medgått tid:"
    forms::TextBox Text1{*this, "Text1"};          // tidm, minutes
    forms::Label Label3{*this, "Label3"};          // "min   ="
    forms::TextBox Text2{*this, "Text2"};          // tidh, hours
    forms::Label Label4{*this, "Label4"};          // "timmar"
    forms::Label Label5{*this, "Label5"};          // "Beskrivelse"
    forms::Label Label6{*this, "Label6"};          // "Kostnad"
    forms::ControlArray<forms::TextBox> g{*this, "g", kLabourLines};   // a0 ... a16
    forms::TextBox Text7{*this, "Text7"};
    forms::TextBox Text8{*this, "Text8"};
    forms::TextBox Text9{*this, "Text9"};
    forms::TextBox Text10{*this, "Text10"};
    forms::TextBox Text11{*this, "Text11"};
    forms::TextBox Text12{*this, "Text12"};
    forms::TextBox Text13{*this, "Text13"};
    forms::TextBox Text14{*this, "Text14"};
    forms::TextBox Text15{*this, "Text15"};
    forms::TextBox Text16{*this, "Text16"};
    forms::TextBox Text17{*this, "Text17"};
    forms::TextBox Text18{*this, "Text18"};
    forms::TextBox Text19{*this, "Text19"};
    forms::TextBox Text20{*this, "Text20"};
    forms::TextBox Text21{*this, "Text21"};
    forms::TextBox Text22{*this, "Text22"};
    forms::TextBox Text23{*this, "Text23"};
    forms::Label Label7{*this, "Label7"};          // "Total kostnad"
    forms::TextBox Text3{*this, "Text3"};          // totkost
    forms::Label Label8{*this, "Label8"};          // "Kostnad per tim"
    forms::TextBox Text5{*this, "Text5"};          // permin: the cost per hour
    forms::Label Label9{*this, "Label9"};          // "Kostnad per min"
    forms::TextBox Text4{*this, "Text4"};          // perh: the cost per minute
    forms::CommandButton Command1{*this, "Command1"};   // "Ny"
    forms::CommandButton Command4{*this, "Command4"};   // "Kopiera"
    forms::CommandButton Command3{*this, "Command3"};   // "Ta Bort"
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"
    data::DataControl Data1{*this, "Data1"};

    // The cost boxes of rows 1 to 17.
    std::array<forms::TextBox*, kLabourLines> costBoxes();

protected:
    void Form_Load() override;

private:
    void regne_arbeid();
    void minutesLeft();
    void hoursLeft();
    void Command1_Click();
    void Command4_Click();
    void Command3_Click();
};

} // namespace zk::costing
