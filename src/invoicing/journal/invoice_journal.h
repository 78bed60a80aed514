// The invoice journal "Fakturajournal / Översikt": every document of fakt
// (c:\Tavrino\fakt.mdb), whatever its kind, status or paid flag, in a grid
// in the table's order. The user finds a document by its number as they
// type, opens it in the invoice editor, edits or deletes rows in place, and
// prints the journal through the print selection Form46, whose printouts
// walk this window's Data1 and read its hidden bound fields.
//
//     main menu "Fakturajournal" --> shown, on the last document
//       --activated again--> on the last document again
//       --"Gå till Faktura" / double click--> the editor on the document;
//                                             the journal closes
//       --"Skriv Ut Fakturajournal"--> Form46 over it
//       --"Tillbaka" / Esc--> closed
//
// Errors: the handlers that move the records end silently at their first
// failure; a grid edit or deletion that cannot be written shows FormMsgF5
// beside the data control's own message.
#pragma once

#include "common/help_box.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"

namespace zk::invoicing {

class Form29 : public forms::Form {
public:
    explicit Form29(forms::Application& app);

    data::DataControl Data1{*this, "Data1"};   // fakt: the journal's current document
    forms::DataGrid DBGrid1{*this, "DBGrid1"};
    // Column headings above the grid.
    forms::Label Label12{*this, "Label12"};
    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    forms::Label Label5{*this, "Label5"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label7{*this, "Label7"};
    forms::Label Label6{*this, "Label6"};

    // Hidden fields of the current document, read by the printouts.
    forms::TextBox Text1{*this, "Text1"};     // Fakturanr
    forms::TextBox Text2{*this, "Text2"};     // Navn
    forms::TextBox Text3{*this, "Text3"};     // Pris inkl
    forms::TextBox Text4{*this, "Text4"};     // Forfallsdato
    forms::TextBox Text5{*this, "Text5"};     // Betalt
    forms::TextBox Text6{*this, "Text6"};     // Fakturadato
    forms::TextBox Text7{*this, "Text7"};     // Status
    forms::TextBox Text8{*this, "Text8"};     // Pris eks
    forms::Label Label3{*this, "Label3"};     // Fakturanr, read by going to a document

    forms::Label Label9{*this, "Label9"};               // "Sök Faktura:"
    forms::TextBox Text9{*this, "Text9"};               // the number search
    forms::CommandButton Command1{*this, "Command1"};   // "Tillbaka"
    forms::CommandButton Command3{*this, "Command3"};   // "Gå till Faktura"
    forms::CommandButton Command2{*this, "Command2"};   // "Skriv Ut Fakturajournal"

    forms::TextBox Text41{*this, "Text41"};
    common::HoverHelp help{Text41};

    static constexpr int kDesignedGridHeight = 5560;

    // Prints the current document's line on the printer in its current
    // font, without opening or ending a document.
    void skrivOversiktsrad();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void Text9_Change();
    void goToDocument();
};

} // namespace zk::invoicing
