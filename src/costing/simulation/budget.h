// The budget "Budget" (Form533): budget periods in the table budget of
// calc.mdb, each with its costs, other expenses and wished profit, and the
// TB percent a product calculation must use so that the period's income
// covers them (Tb % = 100 x (Totalt - costs) / Totalt). The data control
// Data1 reads, writes and browses the periods; the numbers are kept as the
// boxes show them, unscaled. Form529 ("Ta Bort") asks before the period on
// screen is deleted; two periods always remain.
//
// The launcher's "Budget" and the product calculation's "Budget" show it;
// the latter hides its "Uppgradera" (Command5), which is hidden from the
// design on and does nothing.
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"

namespace zk::costing {

class Form533 : public forms::Form {
public:
    explicit Form533(forms::Application& app);

    forms::Label Label1{*this, "Label1"};          // "Budget"
    forms::Label Label8{*this, "Label8"};          // what the window is for
    forms::Label Label9{*this, "Label9"};          // "(Används i Produkt Kalkylen)."
    forms::CommandButton Command1{*this, "Command1"};   // "Ny"
    forms::CommandButton Command3{*this, "Command3"};   // "Ta Bort"
    forms::CommandButton Command4{*this, "Command4"};   // "Beskrivelse"
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"
    forms::CommandButton Command5{*this, "Command5"};   // "Uppgradera", hidden
    forms::ControlArray<forms::Label> Label2{*this, "Label2", 7};   // the captions of the fields
    forms::TextBox Text1{*this, "Text1"};          // Period
    forms::TextBox Text2{*this, "Text2"};          // Cost
    forms::TextBox Text3{*this, "Text3"};          // Expenses
    forms::TextBox Text6{*this, "Text6"};          // Sum
    forms::TextBox Text4{*this, "Text4"};          // Profit
    forms::TextBox Text7{*this, "Text7"};          // Tot
    forms::TextBox Text5{*this, "Text5"};          // profpr
    forms::Label Label10{*this, "Label10"};        // the description
    forms::CommandButton Command6{*this, "Command6"};   // "Stäng"
    data::DataControl Data1{*this, "Data1"};

    // Summa, Totalt and Tb % of the period on screen, from its boxes.
    void regn();

protected:
    void Form_Load() override;
    void Form_Activate() override { regn(); }

private:
    void Command1_Click();
};

// "Ta Bort": deletes the budget window's current period when three or more
// are stored.
class Form529 : public forms::Form {
public:
    explicit Form529(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};   // "Ja"
    forms::CommandButton Command2{*this, "Command2"};   // "Nej"

protected:
    void Form_Load() override { centre(); }
};

} // namespace zk::costing
