// The product picker "Lägg till Produkt / Tjänst": the price list one
// product at a time, found by the first letters of its name or browsed to;
// "Lägg Till" writes the shown product with the chosen quantity into the
// first free line of the open document (invoice editor, or quote editor in
// quote mode) and recalculates it. The picker stays open, so that several
// products can be added; it never changes a product.
//
// The mode is the caption of the hidden Label15: "Tilbud" (set by the quote
// editor, which also hides "Lägg till Tidlista" and shortens the window so
// that "Lägg till Kalkyl" lies outside it) means quote mode, for as long as
// the picker stays loaded. An editor closed while the picker stayed open
// gets nothing: "Lägg Till" then only closes the picker.
//
// Errors: adding, browsing and searching end silently; a data error shows
// "Något gick fel - försök igen." before the data control's own message.
#pragma once

#include "common/help_box.h"
#include "customers/document_target.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"

namespace zk::pricelist {

class Form10 : public forms::Form {
public:
    explicit Form10(forms::Application& app);

    forms::Label Label9{*this, "Label9"};          // "Sök Produkt:"
    forms::TextBox Text4{*this, "Text4"};          // search
    forms::Label Label1{*this, "Label1"};
    forms::TextBox Text1{*this, "Text1"};          // Produkt
    forms::Label Label2{*this, "Label2"};
    forms::TextBox Text2{*this, "Text2"};          // Innpris
    forms::Label Label3{*this, "Label3"};
    forms::TextBox Text3{*this, "Text3"};          // Pris
    forms::Label Label4{*this, "Label4"};
    forms::TextBox Text6{*this, "Text6"};          // Antall
    forms::Label Label6{*this, "Label6"};
    forms::TextBox Text7{*this, "Text7"};          // Informasjon
    forms::Label Label10{*this, "Label10"};        // "Bläddra mellan produkter"
    forms::CommandButton Command13{*this, "Command13"};   // "<<-"
    forms::CommandButton Command14{*this, "Command14"};   // "<-"
    forms::CommandButton Command15{*this, "Command15"};   // "->"
    forms::CommandButton Command12{*this, "Command12"};   // "->>"
    forms::CommandButton Command3{*this, "Command3"};     // "Tillbaka"
    forms::CommandButton Command1{*this, "Command1"};     // "Lägg Till"
    forms::Label Label7{*this, "Label7"};          // "Välj antal att lägga till:"
    forms::TextBox Text5{*this, "Text5"};          // the quantity, "1" at first
    forms::CommandButton Command2{*this, "Command2"};     // "Lägg till Tidlista"
    forms::CommandButton Command6{*this, "Command6"};     // "Lägg till Kalkyl"
    forms::Label Label15{*this, "Label15"};        // hidden: "Tilbud" in quote mode
    // "Hent inn" of the sales statistics, hidden until their "Finn Produkt"
    // shows one: the product's name into Form47, or into Form51.
    forms::CommandButton Command4{*this, "Command4"};
    forms::CommandButton Command5{*this, "Command5"};

    forms::TextBox Text20{*this, "Text20"};        // help box
    common::HoverHelp help{Text20};

    data::DataControl Data1{*this, "Data1"};       // Produkter of fakt.mdb

    static constexpr const char* kQuoteMode = customers::kQuoteMode;
    static constexpr common::HelpPlace kHelpPlace{1560, 1800, 3650, 600};

    bool quoteMode() const { return Label15.caption() == kQuoteMode; }

protected:
    void Form_Load() override;

private:
    void Command1_Click();
    void Command6_Click();
};

} // namespace zk::pricelist
