// The currency table "Valuta" (Form541): the one record of Valuta in
// val.mdb, twenty rows of a factor code, a currency name and a rate. Its
// fields are also the live rate table of the product calculation, which
// reads the factor and rate of every row as they stand, saved or not; the
// launcher loads the window hidden for that, the cost list shows it.
//
// Enter moves along a row and on to the next; leaving a rate or factor
// field puts "0" into the empty rates (or factors) of the rows that have a
// name. "Tillbaka" writes the record and closes the window; a record the
// file refuses is told and the window stays open on what was typed.
#pragma once

#include "costing/product/product_calculation.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <vector>

namespace zk::costing {

inline constexpr int kCurrencyRows = 20;

class Form541 : public forms::Form {
public:
    explicit Form541(forms::Application& app);

    forms::Label Label1{*this, "Label1"};                 // "Faktor "
    forms::Label Label2{*this, "Label2"};                 // "Valutanamn"
    forms::Label Label3{*this, "Label3"};                 // "Kurs"
    forms::ControlArray<forms::TextBox> c{*this, "c", kCurrencyRows};          // factor, a1 ...
    forms::ControlArray<forms::TextBox> arute{*this, "arute", kCurrencyRows};  // name, b1 ...
    forms::ControlArray<forms::TextBox> brute{*this, "brute", kCurrencyRows};  // rate, c1 ...
    forms::CommandButton Command1{*this, "Command1"};     // "Tillbaka"
    data::DataControl Data2{*this, "Data2"};              // Valuta

    // The rows as the product calculation converts prices by them.
    std::vector<CurrencyRow> rows() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void zeroDefaults(forms::ControlArray<forms::TextBox>& column);
    void Command1_Click();
};

} // namespace zk::costing
