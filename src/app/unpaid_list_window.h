// The list of unpaid invoices "Obetalda Fakturor": a read-only grid over the
// work table Forfallet of fakt.mdb, which the main menu's byggObetalda fills
// before it shows the window, with the total outstanding beneath it.
//
// Forfallet always keeps one row: every way of closing the window deletes
// all rows but the first, and the next fill deletes that kept row.
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"

namespace zk::app {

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
    forms::Label Label1{*this, "Label1"};     // "Totalt Utestående:"
    forms::Label Label4{*this, "Label4"};     // the total, written by the opener
    forms::Label Label3{*this, "Label3"};     // hidden: Fakturanr of the current row
    forms::CommandButton Command4{*this, "Command4"};   // "Tillbaka"
    forms::CommandButton Command3{*this, "Command3"};   // "Gå till Faktura"
    forms::CommandButton Command2{*this, "Command2"};   // "Skriv Ut"

    static constexpr int kDesignedGridHeight = 5560;

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    // "Gå till Faktura" and a double click on a row: the row's document in
    // the invoice editor, and the list closes.
    void goToDocument();
};

} // namespace zk::app
