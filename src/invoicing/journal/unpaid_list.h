// The list of unpaid invoices "Obetalda Fakturor": a read-only grid over the
// work table Forfallet of fakt.mdb, which the main menu's byggObetalda fills
// with the documents whose paid flag is "Nej" before it shows the window,
// with the total outstanding beneath it. The list is a snapshot: what
// changes in fakt while it is open does not reach it, and the window never
// recomputes the total the opener wrote.
//
//     byggObetalda --> shown --"Skriv Ut"--> printed, still shown
//       --"Gå till Faktura" / double click--> the editor on the document
//       --"Tillbaka" / Esc / close box--> closed
//
// Forfallet always keeps one row: every way of closing the window deletes
// all rows but the first, and the next fill deletes that kept row.
//
// Errors: printing ends quietly at its first failure (a cancelled printer
// dialog included); going to a document ends silently, and a document gone
// since the list was made is told; the emptying keeps what it deleted.
#pragma once

#include "common/help_box.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"

namespace zk::invoicing {

class Form41 : public forms::Form {
public:
    explicit Form41(forms::Application& app);

    data::DataControl Data1{*this, "Data1"};
    forms::DataGrid DBGrid1{*this, "DBGrid1"};
    // Column headings above the grid.
    forms::Label Label12{*this, "Label12"};
    forms::Label Label9{*this, "Label9"};
    forms::Label Label8{*this, "Label8"};
    forms::Label Label5{*this, "Label5"};
    forms::Label Label7{*this, "Label7"};
    forms::Label Label6{*this, "Label6"};
    // Hidden fields of the current row, read by the printout.
    forms::TextBox Text1{*this, "Text1"};     // Fakturanr
    forms::TextBox Text2{*this, "Text2"};     // Navn
    forms::TextBox Text3{*this, "Text3"};     // Sum
    forms::TextBox Text4{*this, "Text4"};     // Forfallsdato
    forms::TextBox Text5{*this, "Text5"};     // Fakturadato
    forms::TextBox Text6{*this, "Text6"};     // Status
    forms::Label Label3{*this, "Label3"};     // Fakturanr, read by going to a document
    forms::Label Label1{*this, "Label1"};     // "Totalt Utestående:"
    forms::Label Label4{*this, "Label4"};     // the total, written by the opener
    forms::CommandButton Command4{*this, "Command4"};   // "Tillbaka"
    forms::CommandButton Command3{*this, "Command3"};   // "Gå till Faktura"
    forms::CommandButton Command2{*this, "Command2"};   // "Skriv Ut"

    forms::TextBox Text41{*this, "Text41"};
    common::HoverHelp help{Text41};

    static constexpr int kDesignedGridHeight = 5560;

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    // "Gå till Faktura" and a double click on a row: the row's document in
    // the invoice editor, and the list closes.
    void goToDocument();
    // "Skriv Ut": the list with its total, one document per copy.
    void Command2_Click();
};

} // namespace zk::invoicing
