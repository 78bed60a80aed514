// The calculation sheet's product list "Produkt Lista" (Form503): the
// products of produktliste with their cost and sales price as typed (not
// scaled) in a grid, found by the first letters of their names, made,
// shown and changed in a panel, deleted and printed. The launcher opens it
// with "Tillbaka" (back to the launcher), the sheet's "Lägg Till" with
// "Kalkyl" (back to the sheet).
//
// The panel: closed; new ("Ny Produkt": a new record; "OK" asks for a
// missing name, cost or price and writes it); details ("Visa detaljer" or
// a double click: the current product, written by the panel's "Tillbaka").
// A record the file refuses keeps the panel open with what was typed.
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"

namespace zk::costing {

class Form503 : public forms::Form {
public:
    explicit Form503(forms::Application& app);

    forms::Label Label5{*this, "Label5"};                 // "Produkt Lista"
    forms::Label Label7{*this, "Label7"};                 // the grid's headings
    forms::Label Label3{*this, "Label3"};
    forms::Label Label1{*this, "Label1"};
    forms::Label Label8{*this, "Label8"};
    forms::DataGrid DBGrid1{*this, "DBGrid1"};
    data::DataControl Data1{*this, "Data1"};              // produktliste

    forms::Label Label9{*this, "Label9"};                 // "Sök:"
    forms::TextBox Text9{*this, "Text9"};

    forms::CommandButton Command2{*this, "Command2"};     // "Ta Bort"
    forms::CommandButton Command4{*this, "Command4"};     // "Ny Produkt"
    forms::CommandButton Command9{*this, "Command9"};     // "Visa detaljer"
    forms::CommandButton Command8{*this, "Command8"};     // "Skriv Ut"
    forms::CommandButton Command7{*this, "Command7"};     // "Tillbaka", the launcher's
    forms::CommandButton Command5{*this, "Command5"};     // "Kalkyl", the sheet's
    forms::CommandButton Command3{*this, "Command3"};     // "Add", never shown

    // The panel.
    forms::Label Label2{*this, "Label2"};                 // "Produkt:"
    forms::TextBox Text1{*this, "Text1"};                 // produkt
    forms::Label Label4{*this, "Label4"};                 // "Kostnad:"
    forms::TextBox Text3{*this, "Text3"};                 // innpris
    forms::Label Label6{*this, "Label6"};                 // "Pris:"
    forms::TextBox Text4{*this, "Text4"};                 // utpris
    forms::Label Label10{*this, "Label10"};               // "Information:"
    forms::TextBox Text2{*this, "Text2"};                 // infor
    forms::CommandButton Command1{*this, "Command1"};     // "OK"
    forms::CommandButton Command6{*this, "Command6"};     // "Avbryt"
    forms::CommandButton Command10{*this, "Command10"};   // the panel's "Tillbaka"

    // The grid's height for the number of products (1 to 13).
    void tilpassGrid();
    // The printout of the whole list.
    void skriv();

protected:
    void Form_Load() override;

private:
    void setFieldsVisible(bool visible);
    void Command4_Click();
    bool newProductStored();
    bool shownProductWritten();
    void Command10_Click();
    void Command2_Click();
};

} // namespace zk::costing
