// The result list "Salgsstatistikk": the rows an all-products run put into
// the work table Statistikk, one per product, in a grid, with the run's
// totals below it. Rows can be deleted in the grid (they leave the work
// table and the printout), not changed or added.
//
//     all-products run --> shown with its totals and its criteria
//       --"Skriv Ut"--> the list printed, still shown
//       --"Tilbake" / Esc / close box / closed by code--> closed
//
// Statistikk always keeps one row: every way of closing the list deletes
// all rows but the first, which the next run deletes. The printout prints
// the criteria of the run that filled the list, as they were when it ran.
//
// Errors: printing ends quietly at its first failure, a cancelled printer
// dialog included; the emptying keeps what it deleted.
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <string>

namespace zk::statistics {

// What the run that filled the list counted, as its criteria window showed
// it then.
struct RunCriteria {
    enum class Range { None, Dates, Numbers };
    Range range = Range::None;
    std::string from, to;       // the bounds as typed
    std::string customer;       // per customer: the customer's name
};

class Form50 : public forms::Form {
public:
    explicit Form50(forms::Application& app);

    data::DataControl Data1{*this, "Data1"};     // Statistikk of fakt.mdb
    forms::DataGrid DBGrid1{*this, "DBGrid1"};
    forms::Label Label1{*this, "Label1"};        // "A" per product, "B" per customer
    // The current row's fields, read by the printout.
    forms::Label Label2{*this, "Label2"};        // Produkt
    forms::Label Label3{*this, "Label3"};        // Antall
    forms::Label Label4{*this, "Label4"};        // Totalsalg
    forms::Label Label5{*this, "Label5"};        // Totalkostnad
    forms::Label Label6{*this, "Label6"};        // Totalfortjeneste
    forms::Label Label7{*this, "Label7"};        // Pris
    // The totals, written by the run ("###,###,###.00").
    forms::Label Label13{*this, "Label13"};
    forms::TextBox Text5{*this, "Text5"};        // quantity sold
    forms::Label Label17{*this, "Label17"};
    forms::TextBox Text10{*this, "Text10"};      // total profit
    forms::Label Label18{*this, "Label18"};
    forms::TextBox Text11{*this, "Text11"};      // total cost
    forms::Label Label19{*this, "Label19"};
    forms::TextBox Text12{*this, "Text12"};      // total sales
    forms::CommandButton Command1{*this, "Command1"};   // "Skriv Ut"
    forms::CommandButton Command4{*this, "Command4"};   // "Tilbake"

    // Set by the run that filled the list.
    RunCriteria criteria;

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    // "Skriv Ut": the list with its totals, one document per copy.
    void Command1_Click();
    // One row of the printout: the current record as the labels show it.
    void skrivRad();
};

} // namespace zk::statistics
