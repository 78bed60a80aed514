// The calculation sheet's dialogs, each shown over the sheet without
// blocking:
//   Form514 "Skapa en ny Kalkyl": a new calculation, empty or starting as a
//           copy of the open one's lines, fixed costs or both.
//   Form524 "Lägg Till Produkt": where an added line comes from; Form523
//           and Form525 find a product of the product list or a product
//           calculation as the user types and add it as a line ("p", "o"),
//           staying open for more.
//   Form506 "Beräkna": which recalculation; Form505, Form511 and Form528
//           take its goal and run it, staying open for another goal.
// "Avbryt" answers Esc in each.
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"

namespace zk::costing {

class Form514 : public forms::Form {
public:
    explicit Form514(forms::Application& app);

    forms::Label Label2{*this, "Label2"};                  // "Skapa en ny Kalkyl"
    forms::ControlArray<forms::Label> Label3{*this, "Label3", 5};
    forms::TextBox Ny_kalkyle{*this, "Ny_kalkyle"};
    forms::OptionButton new_button{*this, "new_button"};            // "Ny"
    forms::OptionButton copy_button{*this, "copy_button"};          // "Kopiera Produkterna"
    forms::OptionButton expences_button{*this, "expences_button"};  // "Kopiera de Fasta Kostnaderna"
    forms::OptionButton copyall_button{*this, "copyall_button"};    // "Kopiera allt"
    forms::CommandButton ok_knapp{*this, "ok_knapp"};               // "OK"
    forms::CommandButton Command5{*this, "Command5"};               // "Avbryt"

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void ok_knapp_Click();
};

class Form524 : public forms::Form {
public:
    explicit Form524(forms::Application& app);

    forms::OptionButton Option1{*this, "Option1"};     // from the product list, by a search
    forms::OptionButton Option2{*this, "Option2"};     // the product list itself
    forms::OptionButton Option3{*this, "Option3"};     // from a product calculation, by a search
    forms::CommandButton Command1{*this, "Command1"};  // "OK"
    forms::CommandButton Command2{*this, "Command2"};  // "Avbryt"

protected:
    void Form_Load() override;

private:
    void Command1_Click();
};

class Form523 : public forms::Form {
public:
    explicit Form523(forms::Application& app);

    forms::ControlArray<forms::Label> Label1{*this, "Label1", 5};   // "Sök:", "Produkt:" ... captions
    forms::ControlArray<forms::Label> Label2{*this, "Label2", 1};   // the product found
    forms::Label Label3{*this, "Label3"};              // the instruction
    forms::TextBox Text1{*this, "Text1"};              // "Sök:"
    forms::TextBox Text2{*this, "Text2"};              // innpris
    forms::TextBox Text3{*this, "Text3"};              // utpris
    forms::TextBox Text4{*this, "Text4"};              // infor
    data::DataControl Data1{*this, "Data1"};           // produktliste
    forms::CommandButton command1{*this, "command1"};  // "Lägg Till"
    forms::CommandButton command2{*this, "command2"};  // "Avbryt"

protected:
    void Form_Load() override;

private:
    void leggTil();
};

class Form525 : public forms::Form {
public:
    explicit Form525(forms::Application& app);

    forms::ControlArray<forms::Label> Label1{*this, "Label1", 5};   // captions
    // 0 the product calculation found; 1 cost, 2 price, 3 quantity as
    // shown; 4, 5, 6 hidden: the stored Antall, Salgxmva, Prstk.
    forms::ControlArray<forms::Label> Label2{*this, "Label2", 7};
    forms::Label Label3{*this, "Label3"};              // the instruction
    forms::TextBox Text1{*this, "Text1"};              // "Sök:"
    data::DataControl Data1{*this, "Data1"};           // Produkt
    forms::CommandButton command1{*this, "command1"};  // "Lägg Till"
    forms::CommandButton command2{*this, "command2"};  // "Avbryt"

protected:
    void Form_Load() override;

private:
    void visVerdier();
    void leggTil();
};

class Form506 : public forms::Form {
public:
    explicit Form506(forms::Application& app);

    forms::ControlArray<forms::Label> Label1{*this, "Label1", 2};   // 0 the explanation, 1 "Välj vad du vill beräkna:"
    forms::OptionButton Option1{*this, "Option1"};     // a new sales price
    forms::OptionButton Option3{*this, "Option3"};     // new prices for a new TB %
    forms::OptionButton Option4{*this, "Option4"};     // new quantities
    forms::CommandButton Command1{*this, "Command1"};  // "OK"
    forms::CommandButton Command2{*this, "Command2"};  // "Avbryt"

protected:
    void Form_Load() override;

private:
    void Command1_Click();
};

// The goal dialogs: Text1 holds the goal, the sheet's procedure reads it;
// each names its buttons "Beräkna" and "Avbryt" in its own way.
class GoalDialog : public forms::Form {
public:
    GoalDialog(forms::Application& app, const char* name) : Form(app, name) {}
    forms::ControlArray<forms::Label> Label1{*this, "Label1", 4};
    forms::ControlArray<forms::Label> Label2{*this, "Label2", 1};
    forms::TextBox Text1{*this, "Text1"};

protected:
    void Form_Load() override { centre(); }
};

class Form505 : public GoalDialog {
public:
    explicit Form505(forms::Application& app);
    forms::CommandButton Command1{*this, "Command1"};  // "Beräkna"
    forms::CommandButton Command2{*this, "Command2"};  // "Avbryt"
};

class Form511 : public GoalDialog {
public:
    explicit Form511(forms::Application& app);
    forms::CommandButton Command3{*this, "Command3"};  // "Beräkna"
    forms::CommandButton Command2{*this, "Command2"};  // "Avbryt"
};

class Form528 : public GoalDialog {
public:
    explicit Form528(forms::Application& app);
    forms::CommandButton Command2{*this, "Command2"};  // "Beräkna"
    forms::CommandButton Command3{*this, "Command3"};  // "Avbryt"
};

} // namespace zk::costing
