// The small windows around the free simulation Form530: ny_produkt
// ("Simulera") makes a new simulation from a name and the product's cost,
// price and quantity (refusing figures whose total contribution the sheet
// cannot hold) and opens it in Form530, shown again if it was closed; slett_produkt_form ("Ta Bort") asks
// before the open simulation is deleted; Recalculate_form ("Rekalkylere
// Antal eller Pris") lets a sheet compute a row again from the base's price
// or quantity, for a caller that sets Index and hvem and shows it (no window
// of the program does). None of them blocks the simulation beneath.
#pragma once

#include "platform/forms/application.h"

#include <string>

namespace zk::costing {

class ny_produkt : public forms::Form {
public:
    explicit ny_produkt(forms::Application& app);

    forms::ControlArray<forms::Label> Label1{*this, "Label1", 1, 1};   // what to type
    forms::Label name{*this, "name"};                 // "Namn:"
    forms::TextBox nytt_navn{*this, "nytt_navn"};
    forms::Label innprislabel{*this, "innprislabel"}; // "Kostnad:"
    forms::TextBox innpris{*this, "innpris"};
    forms::Label utprislabel{*this, "utprislabel"};   // "Pris:"
    forms::TextBox utpris{*this, "utpris"};
    forms::Label antallabel{*this, "antallabel"};     // "Antal:"
    forms::TextBox antall{*this, "antall"};
    forms::CommandButton ok{*this, "ok"};             // "OK"
    forms::CommandButton cancel{*this, "cancel"};     // "Avbryt"

protected:
    void Form_Load() override { centre(); }

private:
    void ok_Click();
};

class slett_produkt_form : public forms::Form {
public:
    explicit slett_produkt_form(forms::Application& app);

    forms::Label tekst{*this, "tekst"};
    forms::CommandButton yepp{*this, "yepp"};         // "Ja"
    forms::CommandButton nope{*this, "nope"};         // "Nej"

protected:
    void Form_Load() override { centre(); }
};

class Recalculate_form : public forms::Form {
public:
    explicit Recalculate_form(forms::Application& app);

    forms::Label textlabel{*this, "textlabel"};
    forms::CommandButton amount{*this, "amount"};     // "Rekalkylera Antal"
    forms::CommandButton price{*this, "price"};       // "Rekalkylera Pris"

    // The row to compute again, and which sheet asks: "form531" for the
    // product calculation's simulation, "Form30" for the free one (compared
    // exactly; anything else reaches neither).
    int Index = 0;
    std::string hvem;

protected:
    void Form_Load() override { centre(); }

private:
    void recompute(bool quantity);
};

} // namespace zk::costing
