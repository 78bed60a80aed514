// The cost list "Kostnads Lista" (Form513): the costs of Kostndb in a grid,
// found by the first letters of their names, made, shown and changed in a
// detail panel, deleted and printed; it opens the currency table and the
// price change. It is opened in one of two modes: by the launcher to keep
// the list ("Tillbaka" visible, "Lägg Till" hidden), or from the product
// calculation to pick costs ("Produkt Kalkyl" visible), where "Lägg Till"
// adds the cost under the grid's current row as a line of quantity 1.
//
// The detail panel: closed; new ("Ny": a new record with the discount 0,
// the factor 1, the quantity 1 and the unit of the last cost stored; "OK"
// asks for what is missing and writes it); details ("Visa detaljer" or a
// double click: the current cost, written by the panel's "Tillbaka"). A
// record the file refuses keeps the panel open with what was typed.
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"
#include "platform/system/runtime.h"

namespace zk::costing {

class Form513 : public forms::Form {
public:
    explicit Form513(forms::Application& app);

    forms::Label Label5{*this, "Label5"};                 // "Kostnads Lista"
    forms::ControlArray<forms::Label> Label12{*this, "Label12", 6};   // the grid's headings but "Faktor"
    forms::Label Label10{*this, "Label10"};               // "Faktor" above the grid
    forms::DataGrid DBGrid1{*this, "DBGrid1"};

    // The detail panel, bound to Data1.
    forms::ControlArray<forms::Label> Label2{*this, "Label2", 6};     // "Kostnad:" ... "Rabatt:"
    forms::Label Label8{*this, "Label8"};                 // "Faktor:"
    forms::TextBox Text1{*this, "Text1"};                 // Kostnad
    forms::TextBox Text3{*this, "Text3"};                 // leverandoer
    forms::TextBox Text4{*this, "Text4"};                 // Pris
    forms::TextBox Text5{*this, "Text5"};                 // Antall
    forms::TextBox Text14{*this, "Text14"};               // Enhet
    forms::TextBox Text13{*this, "Text13"};               // Rabatt
    forms::TextBox Text17{*this, "Text17"};               // Faktor
    forms::Label Label17{*this, "Label17"};               // the unit of the last cost stored

    forms::Label Label3{*this, "Label3"};                 // "Sök:"
    forms::TextBox Text9{*this, "Text9"};                 // the search

    forms::CommandButton Delete{*this, "Delete"};         // "Ta Bort"
    forms::CommandButton Command4{*this, "Command4"};     // "Ny"
    forms::CommandButton Command8{*this, "Command8"};     // "Visa detaljer"
    forms::CommandButton Add{*this, "Add"};               // "Lägg Till"
    forms::CommandButton Command5{*this, "Command5"};     // "Produkt Kalkyl"
    forms::CommandButton Command2{*this, "Command2"};     // "Skriv Ut"
    forms::CommandButton Command9{*this, "Command9"};     // "Prisändring"
    forms::CommandButton Command10{*this, "Command10"};   // "Valuta"
    forms::CommandButton Command7{*this, "Command7"};     // "Tillbaka"
    forms::CommandButton Command1{*this, "Command1"};     // "OK"
    forms::CommandButton Command6{*this, "Command6"};     // "Avbryt"
    forms::CommandButton Command3{*this, "Command3"};     // the panel's "Tillbaka"

    forms::TextBox Text41{*this, "Text41"};               // help boxes
    forms::TextBox Text2{*this, "Text2"};
    forms::TextBox Text20{*this, "Text20"};

    data::DataControl Data1{*this, "Data1"};              // Kostndb

    // The grid's height for the number of costs (1 to 12).
    void tilpassGrid();
    void setPanelVisible(bool visible);
    // The printout of the whole list.
    void skriv();

protected:
    void Form_Load() override;

private:
    void Command4_Click();
    bool newCostStored();
    bool shownCostWritten();
    void Command3_Click();
    void Delete_Click();
    void Add_Click();
    void Command5_Click();
    void Command7_Click();
    void showHelp();
    void hideHelp();
};

// The price change "Prisändring" (Form540): the price of every cost whose
// factor equals a given one changes by a percentage. It walks the cost
// list's Data1 and its boxes Text17 (factor) and Text4 (price). The factor
// and the percentage are read first; the prices change together or not at
// all, and a cost whose factor or price is not a number is named.
class Form540 : public forms::Form {
public:
    explicit Form540(forms::Application& app);

    forms::Label Label1{*this, "Label1"};                 // "För varor med faktor:"
    forms::TextBox Text9{*this, "Text9"};
    forms::Label Label2{*this, "Label2"};                 // "Ändring i %:"
    forms::TextBox Text1{*this, "Text1"};
    forms::CommandButton Command9{*this, "Command9"};     // "Ändra Priset"
    forms::CommandButton Command1{*this, "Command1"};     // "Tillbaka"

    // The change, without the question.
    void andraPriset();

protected:
    void Form_Load() override;
};

// The price after a change of `percent`: price × (1 + percent / 100),
// rounded once to four decimals, a half to the even digit.
rt::Currency changedPrice(rt::Currency price, rt::Currency percent);

// The cost list's messages for a cost it cannot store: a new one, a changed
// one.
inline constexpr const char* kCostNotAdded =
    "Kostnaden kan inte läggas in. Detta pga. något av följande: Namnet på kostnaden måste vara unikt. Dvs. om "
    "exakt samma namn redan har använts så kan du inte lägga in en ny kostnad med samma namn. Kontrollera också "
    "följande: Fältet Kostnad kan ha max 30 tecken. Fältet Information 50 tecken. Fältet Enhet 10 tecken. Fältet "
    "Faktor 5 tecken. Övriga fält max 14 tecken. Endast fälten kostnad, information och enhet kan innehålla "
    "bokstäver. Alla andra fält endast siffror. Vänligen korrigera detta. OBS! Mellanslag är också ett tecken.";
inline constexpr const char* kCostNotChanged =
    "Ändringar kan inte sparas. Detta pga. något av det följande: Namnet på kostnaden måste vara unikt. Dvs. om "
    "exakt samma namn redan har använts så kan du inte lägga in en ny kostnad med samma namn. Kontrollera också "
    "följande: Fältet Kostnad kan ha max 30 tecken. Fältet Information 50 tecken. Fältet Enhet 10 tecken. Fältet "
    "Faktor 5 tecken. Övriga fält max 14 tecken. Endast fälten kostnad, information och enhet kan innehålla "
    "bokstäver. Alla andra fält endast siffror. Vänligen korrigera detta. OBS! Mellanslag är också ett tecken.";

} // namespace zk::costing
