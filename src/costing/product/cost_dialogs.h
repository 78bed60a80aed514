// The product calculation's small dialogs:
//   Form519 "Lägg Till från Kostnads Listan": add a cost by a search
//           (Form520) or by picking from the whole cost list (Form513 in its
//           pick mode); "OK" with neither option set opens the whole list.
//   Form520 the search as you type over the cost list; Enter or "Lägg Till"
//           adds the cost shown as a line of quantity 1 and the window stays
//           for more. Its boxes edit the cost shown, written when the search
//           moves on or the window closes.
//   Form521 "Ny Produkt Kalkyl": the name of a new product calculation and
//           whether it starts empty ("Ny") or as a copy of the open one
//           ("Kopiera"); "OK" runs Form515::nyprodukt.
// "Avbryt" answers Esc in each.
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"

namespace zk::costing {

class Form519 : public forms::Form {
public:
    explicit Form519(forms::Application& app);

    forms::OptionButton Option1{*this, "Option1"};     // by a search
    forms::OptionButton Option2{*this, "Option2"};     // the whole list
    forms::CommandButton Command1{*this, "Command1"};  // "OK"
    forms::CommandButton Command2{*this, "Command2"};  // "Avbryt"

protected:
    void Form_Load() override;

private:
    void Command1_Click();
};

class Form520 : public forms::Form {
public:
    explicit Form520(forms::Application& app);

    forms::Label Label1{*this, "Label1"};              // the instruction
    forms::ControlArray<forms::Label> Label2{*this, "Label2", 4};   // 0..2 captions; 3 the cost shown
    forms::ControlArray<forms::Label> Label3{*this, "Label3", 6};   // the captions of Text2 ... Text7
    forms::TextBox Text1{*this, "Text1"};              // "Sök:"
    forms::TextBox Text2{*this, "Text2"};              // leverandoer
    forms::TextBox Text3{*this, "Text3"};              // Pris
    forms::TextBox Text4{*this, "Text4"};              // Antall
    forms::TextBox Text5{*this, "Text5"};              // Enhet
    forms::TextBox Text6{*this, "Text6"};              // Rabatt
    forms::TextBox Text7{*this, "Text7"};              // Faktor
    data::DataControl leggtildata{*this, "leggtildata"};
    forms::CommandButton Add{*this, "Add"};            // "Lägg Till"
    forms::CommandButton command2{*this, "command2"};  // "Avbryt"

protected:
    void Form_Load() override;

private:
    void legg_til_kost();
};

class Form521 : public forms::Form {
public:
    explicit Form521(forms::Application& app);

    forms::Label Label1{*this, "Label1"};              // "Skapa en ny Produkt Kalkyl"
    forms::ControlArray<forms::Label> Label3{*this, "Label3", 4, 3};   // 3, 4, 6 the explanations
    forms::TextBox Ny_kalkyle{*this, "Ny_kalkyle"};
    forms::OptionButton new_button{*this, "new_button"};    // "Ny"
    forms::OptionButton copy_button{*this, "copy_button"};  // "Kopiera"
    forms::CommandButton ok_knapp{*this, "ok_knapp"};       // "OK"
    forms::CommandButton Command2{*this, "Command2"};       // "Avbryt"

protected:
    void Form_Load() override;
    void Form_Activate() override;
};

// The message every window of the module shows with no product calculation
// open to add a cost to.
inline constexpr const char* kNoCalculationOpen = "Du måste skapa en kalkyl innan du lägger in produkter i den.";

} // namespace zk::costing
