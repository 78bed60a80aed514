// The customer picker "Hämta in Kund": the customer register one customer
// at a time, found by the first letters of the name or by the customer
// number, or browsed to; "Hämta In" writes the shown customer into the open
// document of the invoice editor, or of the quote editor in quote mode, and
// closes. The customer's payment days move the invoice's due date with them
// (the editor is not recalculated otherwise). The picker never changes a
// customer: its fields are locked.
//
// The mode is the caption of the hidden Label15: "Tilbud" (set by the quote
// editor after showing the picker) means quote mode; it lasts while the
// picker is open. An editor closed while the picker stayed open gets
// nothing: "Hämta In" then only closes the picker.
//
// Errors: copying, browsing and searching end silently, the picker staying
// open; a data error shows "Något gick fel - försök igen." before the data
// control's own message.
#pragma once

#include "common/help_box.h"
#include "customers/document_target.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"

namespace zk::customers {

class Form7 : public forms::Form {
public:
    explicit Form7(forms::Application& app);

    forms::Label Label7{*this, "Label7"};          // "Sök Kund:"
    forms::TextBox Text4{*this, "Text4"};          // name search
    forms::Label Label10{*this, "Label10"};        // "Sök Kund nummer:"
    forms::TextBox Text9{*this, "Text9"};          // customer-number search
    forms::Label Label1{*this, "Label1"};
    forms::TextBox Text1{*this, "Text1"};          // Navn
    forms::Label Label8{*this, "Label8"};
    forms::TextBox Text2{*this, "Text2"};          // Felt1
    forms::Label Label2{*this, "Label2"};
    forms::TextBox Text3{*this, "Text3"};          // Adr1
    forms::Label Label3{*this, "Label3"};
    forms::TextBox Text6{*this, "Text6"};          // Adr2
    forms::Label Label4{*this, "Label4"};
    forms::TextBox Text7{*this, "Text7"};          // Postnr
    forms::Label Label6{*this, "Label6"};
    forms::TextBox Text5{*this, "Text5"};          // Sted
    forms::Label Label9{*this, "Label9"};
    forms::TextBox Text8{*this, "Text8"};          // Kontakt
    forms::Label Label11{*this, "Label11"};
    forms::TextBox Text11{*this, "Text11"};        // Email
    forms::Label Label12{*this, "Label12"};        // "Leveransadress:"
    forms::Label Label13{*this, "Label13"};
    forms::TextBox Text13{*this, "Text13"};        // Ladr
    forms::Label Label14{*this, "Label14"};
    forms::TextBox Text10{*this, "Text10"};        // Lpostnr
    forms::Label Label16{*this, "Label16"};
    forms::TextBox Text12{*this, "Text12"};        // Lsted
    forms::Label Label5{*this, "Label5"};          // hidden: Betbet
    forms::Label Label15{*this, "Label15"};        // hidden: "Tilbud" in quote mode

    forms::Label Label17{*this, "Label17"};        // "Bläddra mellan kunder"
    forms::CommandButton Command13{*this, "Command13"};   // "<<-"
    forms::CommandButton Command14{*this, "Command14"};   // "<-"
    forms::CommandButton Command15{*this, "Command15"};   // "->"
    forms::CommandButton Command12{*this, "Command12"};   // "->>"
    forms::CommandButton Command2{*this, "Command2"};     // "Tillbaka"
    forms::CommandButton Command1{*this, "Command1"};     // "Hämta In"
    // "Hent Inn" of the sales statistics per customer, hidden until their
    // "Velg Kunde" shows it: the customer's name into Form51.
    forms::CommandButton Command3{*this, "Command3"};

    forms::TextBox Text20{*this, "Text20"};        // help box
    common::HoverHelp help{Text20};

    data::DataControl Data1{*this, "Data1"};       // Kunde of kunder.mdb

    static constexpr const char* kQuoteMode = customers::kQuoteMode;
    static constexpr common::HelpPlace kHelpPlace{525, 3680, 3500, 1120};

    bool quoteMode() const { return Label15.caption() == kQuoteMode; }

protected:
    void Form_Load() override;

private:
    void Command1_Click();
};

} // namespace zk::customers
