// The simulation of the open product calculation "Simulera" (Form531),
// which the product calculation's "Simulera" shows: the sheet with the
// calculation's own cost and price per piece and a quantity in row 0 and
// six scenario rows. One simulation is kept per product calculation in
// calc.mdb: row 0 in Samenligne_kalk (Produkt, price, Amount, our_cost),
// the scenario rows in sam_kalk_linjer (navn, our_cost, price, amount),
// every number times 10,000.
//
// Opening loads the stored simulation of the calculation Form515 shows, or
// starts one from its cost (Text12) and price (Text25) with quantity 100.
// The simulation belongs to that calculation from then on: "Uppdatera"
// brings its present cost and price into row 0 (from Form515 while it
// shows it, else as stored) and reprices the scenario rows so that each
// keeps its quantity; "Avsluta" stores the simulation under its name in
// one transaction (a scenario row only when its cost, price and quantity
// are all other than 0) and closes. Form515 choosing another calculation
// stores and closes it first (lagreOgStang). A store that fails is told
// and the window stays. Closing it otherwise, and leaving or closing the
// product calculation, stores nothing.
#pragma once

#include "costing/simulation/simulation_sheet.h"
#include "platform/data/shown_by_statements.h"

#include <string>

namespace zk::costing {

inline constexpr int kProductSimulationRows = 7;

class Form531 : public SimulationSheet {
public:
    explicit Form531(forms::Application& app);

    forms::CommandButton Command2{*this, "Command2"};    // "Uppdatera"
    forms::CommandButton lagre{*this, "lagre"};          // "Avsluta"

    // The product calculation the simulation was opened on.
    const std::string& kalkyle() const { return kalkyle_; }
    // "Avsluta": stored under kalkyle() and closed. False, told and still
    // open, when it cannot be stored.
    bool lagreOgStang();

protected:
    void Form_Load() override;

private:
    void load();
    void Command2_Click();
    // The present cost and price per piece of kalkyle(), as Form515 shows
    // them; false when the calculation is no longer stored.
    bool kalkylensKostnadOchPris(rt::Currency& kostnad, rt::Currency& pris);

    std::string kalkyle_;
    // The files put anew in place (a restore): the simulation as stored in them.
    data::ShownByStatements shownByStatements_{*this, [this] { load(); }};
};

} // namespace zk::costing
