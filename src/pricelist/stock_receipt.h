// The stock receipt "Lagerstyrning": goods received are added to the stock
// (Antall) of a product of the price list. The user finds the product by the
// first letters of its name or browses to it, types the quantity received
// and presses "Lägg Till" (or Enter); a negative quantity takes stock away.
// The product's other fields can be corrected in the same window; they are
// written when the record is left, when the window closes, or with the next
// receipt.
//
// The window is also the work area of the stock questions: they load it
// hidden (or use it while it is open), reduce the stock of each product on
// a printed document through Data1, Text6 and Label5, and unload it again.
//
// Errors: a receipt, the search and the field rules end silently; browsing
// shows FormMsgF6; a data error outside them (the close box) shows the
// window's own message, followed by the data control's.
#pragma once

#include "common/help_box.h"
#include "common/key_filters.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"

namespace zk::pricelist {

class Form11 : public forms::Form {
public:
    explicit Form11(forms::Application& app);

    forms::Label Label8{*this, "Label8"};          // "Lagerstyrning"
    forms::Label Label9{*this, "Label9"};          // "Sök Produkt:"
    forms::TextBox Text4{*this, "Text4"};          // search
    forms::Label Label1{*this, "Label1"};
    forms::TextBox Text1{*this, "Text1"};          // Produkt
    forms::Label Label2{*this, "Label2"};
    forms::TextBox Text5{*this, "Text5"};          // Innpris
    forms::Label Label3{*this, "Label3"};
    forms::TextBox Text3{*this, "Text3"};          // Pris
    forms::Label Label4{*this, "Label4"};
    forms::TextBox Text6{*this, "Text6"};          // Antall, the stock
    forms::Label Label6{*this, "Label6"};
    forms::TextBox Text7{*this, "Text7"};          // Informasjon
    forms::Label Label7{*this, "Label7"};
    forms::TextBox Text2{*this, "Text2"};          // the quantity received
    forms::CommandButton Command1{*this, "Command1"};     // "Lägg Till"
    forms::CommandButton Command2{*this, "Command2"};     // "Tillbaka", Esc
    forms::Label Label10{*this, "Label10"};        // "Bläddra mellan produkter"
    forms::CommandButton Command13{*this, "Command13"};   // "<<-"
    forms::CommandButton Command14{*this, "Command14"};   // "<-"
    forms::CommandButton Command15{*this, "Command15"};   // "->"
    forms::CommandButton Command12{*this, "Command12"};   // "->>"
    forms::Label Label5{*this, "Label5"};          // hidden: the stock questions' work area

    forms::TextBox Text41{*this, "Text41"};        // help box
    common::HoverHelp help{Text41};

    data::DataControl Data1{*this, "Data1"};       // Produkter of fakt.mdb

    // Where the help box stands, in twips.
    static constexpr common::HelpPlace kHelpPlace{1800, 1910, 4000, 1100};

protected:
    void Form_Load() override;

private:
    void wireFields();
    void Command1_Click();
    void browse(data::DataControl::Arrow arrow);

    common::CtrlShortcuts ctrlKeys_;
};

} // namespace zk::pricelist
