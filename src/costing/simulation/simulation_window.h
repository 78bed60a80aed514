// The free simulation "Simulering" (Form530): named simulations, each a
// product with its cost, price and quantity per piece (row 0 of the sheet)
// and up to 18 scenario rows, kept in calc.mdb: Samenligne_produkt one
// record per simulation (navn, innpris, utpris, antall), Samenligne_linjer
// one record per stored scenario row (navn, utpris, antall, innpris), every
// number times 10,000. A scenario row is stored only when its price and
// quantity are both other than 0, and the stored rows come back as rows 1,
// 2, 3 and on.
//
// The launcher opens it (costing::visSimulering): the list Produktbox
// refilled, nothing to store yet, the first simulation chosen. Choosing
// another simulation stores the open one first (skal_lagre, set by the
// first load), "Tillbaka" stores it and closes; the close box stores
// nothing. "Ny" opens ny_produkt, "Ta Bort" slett_produkt_form, "Skriv Ut"
// prints the sheet.
//
// Every store and deletion is one transaction on calc.mdb: a failure
// changes nothing, is told in Swedish, and the window stays on the values
// it showed. A simulation that cannot be read is told likewise and the
// sheet keeps what it showed.
#pragma once

#include "costing/simulation/simulation_sheet.h"
#include "platform/data/shown_by_statements.h"

#include <string>

namespace zk::costing {

inline constexpr int kSimulationRows = 19;

class Form530 : public SimulationSheet {
public:
    explicit Form530(forms::Application& app);

    forms::Label Label1{*this, "Label1"};                  // "Produkt"
    forms::ComboBox Produktbox{*this, "Produktbox"};
    forms::CommandButton Command11{*this, "Command11"};    // "Ny"
    forms::CommandButton Command1{*this, "Command1"};      // "Skriv Ut"
    forms::CommandButton slett{*this, "slett"};            // "Ta Bort"
    forms::CommandButton Command2{*this, "Command2"};      // "Tillbaka"
    forms::Shape Shape1{*this, "Shape1"};                  // around the entry columns
    forms::Shape Shape2{*this, "Shape2"};                  // around the result columns
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::Image ny_Image{*this, "ny_Image"};              // "Ny" as a picture

    std::string current_prod;      // the open simulation; empty while none is open
    bool skal_lagre = false;       // the open simulation is stored before another is loaded
    bool har_produkt = false;      // Samenligne_produkt holds a simulation

    // Refills Produktbox with every simulation in name order and sets
    // har_produkt. A list that cannot be read is told and stays as it was.
    void lesinn_form();
    // Loads the simulation named into the sheet (the caller sets
    // current_prod). False, told and with the sheet unchanged, when it
    // cannot be read.
    bool lesinn(const std::string& les_produkt);
    // Stores the open simulation (nothing while none is open) in one
    // transaction. False, told and nothing changed, when it cannot.
    bool lagre();
    // The statements of lagre, for a caller whose transaction holds them;
    // raises at the first that fails.
    void lagreInside();
    // Rows 1 to 18 of a new simulation: the base's cost, nothing else.
    void clear2();
    // Deletes the open simulation (not the one `navn` names) and opens the
    // first one left. False, told and nothing deleted, when it cannot.
    bool Slett_produkt(const std::string& navn);
    void skriv_ut();

protected:
    void Form_Load() override;

private:
    void Produktbox_Click();
    void Command2_Click();
    void openNew();
    // Shows `name` as the list's choice without loading it again.
    void showChoice(const std::string& name);
    bool choosing_ = false;
    // The files put anew in place (a restore): the list and the open
    // simulation as stored in them, nothing typed kept.
    void showStoredAfterReplacement();
    data::ShownByStatements shownByStatements_{*this, [this] { showStoredAfterReplacement(); }};
};

} // namespace zk::costing
