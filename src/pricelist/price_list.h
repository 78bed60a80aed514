// The price list and stock overview: the products and services of
// Produkter (fakt.mdb) in a read-only grid, a new product, a changed
// product, the search by the first letters of a name, the printout, and the
// way to deletion. The window reads no company settings and has no hover
// help.
//
//     browse ──"Ny Produkt"──▶ new product ──"OK" (stored)──▶ browse
//       │  ▲                        └──"Avbryt" (dropped)──────▲
//       │  └──"Uppdatera" (stored)── change ◀──"Ändra Pris", double click
//
// In browse mode the edit panel is hidden; a new product disables the grid
// and hides the left buttons; a change keeps the grid usable, and moving to
// another row writes what was typed into the product left. "Tillbaka"
// drops a pending new product or change, closes the window and shows the
// main menu; the close box only closes it.
//
// Errors: a value refused at a store ("OK", "Uppdatera", the grid) shows
// FormMsgF6 and keeps the panel open with what was typed; a product another
// program changed or deleted meanwhile is asked about (read it anew, store
// the typing as a new product, or keep the typing); a failure of the disk
// or the file is told as what it is. The other handlers end silently.
#pragma once

#include "common/key_filters.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <exception>

namespace zk::pricelist {

// The price list's file, as the windows over Produkter name it.
inline constexpr const char* kProductsDatabase = "C:\\Tavrino\\FAKT.MDB";
inline constexpr const char* kProductsTable = "Produkter";

// Binds a window's data control to the products, held in name order: the
// search of the price list, the product picker and the stock receipt takes
// the first product whose name is not less than the text typed, which is
// the one meant only in that order (a product added later stands last in
// the table).
void bindProducts(data::DataControl& data);

class Form13 : public forms::Form {
public:
    explicit Form13(forms::Application& app);

    forms::Label Label5{*this, "Label5"};          // "Prislista"
    forms::Label Label12{*this, "Label12"};        // the grid's headings
    forms::Label Label4{*this, "Label4"};
    forms::Label Label8{*this, "Label8"};
    forms::Label Label10{*this, "Label10"};
    forms::Label Label11{*this, "Label11"};
    forms::DataGrid DBGrid1{*this, "DBGrid1"};

    // The edit panel, bound to Data1.
    forms::Label Label2{*this, "Label2"};
    forms::TextBox Text1{*this, "Text1"};          // Produkt
    forms::Label Label1{*this, "Label1"};
    forms::TextBox Text3{*this, "Text3"};          // Innpris
    forms::Label Label6{*this, "Label6"};
    forms::TextBox Text4{*this, "Text4"};          // Pris
    forms::Label Label3{*this, "Label3"};
    forms::TextBox Text5{*this, "Text5"};          // Antall
    forms::Label Label7{*this, "Label7"};
    forms::TextBox Text14{*this, "Text14"};        // Informasjon

    forms::CommandButton Command4{*this, "Command4"};   // "Ny Produkt"
    forms::CommandButton Command2{*this, "Command2"};   // "Ta Bort Produkt"
    forms::CommandButton Command5{*this, "Command5"};   // "Ändra Pris"
    forms::CommandButton Command1{*this, "Command1"};   // "OK"
    forms::CommandButton Command6{*this, "Command6"};   // "Avbryt"
    forms::CommandButton Command3{*this, "Command3"};   // "Uppdatera"
    forms::CommandButton Command7{*this, "Command7"};   // "Tillbaka", Esc
    forms::CommandButton Command8{*this, "Command8"};   // "Skriv Ut"
    forms::Label Label9{*this, "Label9"};          // "Sök produkt"
    forms::TextBox Text9{*this, "Text9"};          // search

    data::DataControl Data1{*this, "Data1"};       // Produkter

    // The grid's height for the number of products: a table of heights for
    // 1 to 14, otherwise the height stays and a vertical scroll bar shows.
    void tilpassGrid();
    // Shows or hides the five labels and boxes of the edit panel.
    void setPanelVisible(bool visible);

protected:
    void Form_Load() override;

private:
    void wireFields();
    void Command4_Click();
    void Command6_Click();
    void Command5_Click();
    void DBGrid1_DblClick();
    void Command3_Click();
    void Command7_Click();
    void Command8_Click();
    void printPriceList();
    bool panelDoneAfter(const std::exception& e);
    bool shownProductWritten();
    bool newProductStored();
    void setBrowseButtons(bool visible);

    common::CtrlShortcuts ctrlKeys_;
};

} // namespace zk::pricelist
