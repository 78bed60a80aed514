// The sales statistics' windows: the chooser "Salgsstatistikk" (Form48)
// and the two criteria windows on SalesCriteria (criteria_window.h), per
// product (Form47) and per customer (Form51). The invoice editor's menu
// "Verktyg" opens the chooser ("Salgsstatistikk...").
//
//     Form48 --"Produkt"--> Form47, the chooser closed
//            --"Kunde"----> Form51, the chooser closed
//            --"Avbryt" / Esc--> closed
//
// The pickers hand their choice over through hentProdukt and hentKunde:
// their "Hent inn" buttons are hidden until a criteria window's "Finn
// Produkt" or "Velg Kunde" shows the one meant for it (and hides the product
// picker's button of the other window).
#pragma once

#include "platform/forms/application.h"
#include "statistics/criteria_window.h"

#include <string>

namespace zk::statistics {

class Form48 : public forms::Form {
public:
    explicit Form48(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};   // "Produkt"
    forms::CommandButton Command2{*this, "Command2"};   // "Kunde"
    forms::CommandButton Command3{*this, "Command3"};   // "Avbryt"

protected:
    void Form_Load() override;
};

// Per product: every document counts.
class Form47 : public SalesCriteria {
public:
    explicit Form47(forms::Application& app);
};

// Per customer: only the documents whose customer name is Text22's.
class Form51 : public SalesCriteria {
public:
    explicit Form51(forms::Application& app);

    forms::Label Label21{*this, "Label21"};      // "3."
    forms::Label Label20{*this, "Label20"};      // "Vis for alle produkter. NB! ..."
    forms::CommandButton Command4{*this, "Command4"};   // "Finn Produkt"
    forms::TextBox Text22{*this, "Text22"};      // the chosen customer

protected:
    std::optional<std::string> customer() const override { return Text22.text(); }
    void closePickers() override;
};

// The product picker's "Hent inn": the chosen product's name into Text6 of
// the criteria window of `kind`, when that window is open.
void hentProdukt(forms::Application& app, SalesCriteria::Kind kind, const std::string& name);
// The customer picker's "Hent Inn": the chosen customer's name into
// Form51.Text22, when Form51 is open.
void hentKunde(forms::Application& app, const std::string& name);

} // namespace zk::statistics
