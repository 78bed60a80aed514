// The calculation sheet "Kalkyl" (Form502): one calculation at a time, a
// named set of product lines and fixed costs in calc.mdb (kalk,
// kalk_produkt, kalk_kostnad), with the cost, income, contribution margin
// (TB) and profit of the whole.
//
// A line comes from another calculation ("k", its stored totals), a product
// calculation ("o", Produkt), the product list ("p", produktliste) or the
// user's typing ("e"). The sheet holds the open calculation in the line
// store (251 lines) and the fixed-cost store (101), shown in twelve product
// rows and seven fixed-cost rows from the positions of their scroll bars.
// Every change is written at once through tmp_query and the lines (or the
// fixed costs) are read again, which recomputes (räkna) and redraws
// (vis_produktrader, vis_fastkostrader).
//
// Other windows use: current_prod, har_produkt, ant_kostnader,
// ant_fastkost, Produktbox, the totals labels, lesinn_form, lesinn_produkt,
// lesinn_kostnad, blanke, lagre_produkt, kopiere_prod, kopiere_kost and
// the three recalculations the dialogs of "&Beräkna" start.
//
// Failures: a statement that fails is told in Swedish and the sheet shows
// what is stored; the writes of one action (a recalculation, the refresh,
// deleting, creating with copies) are stored together or not at all.
#pragma once

#include "costing/kept_typing.h"
#include "costing/shown_rows.h"
#include "platform/data/data_control.h"
#include "platform/data/shown_by_statements.h"
#include "platform/forms/application.h"
#include "platform/system/runtime.h"

#include <array>
#include <functional>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zk::costing {

// The sheet holds lines 0 to 250 and fixed costs 0 to 100; twelve and seven
// rows show them.
inline constexpr int kSheetLines = 251;
inline constexpr int kSheetFixedCosts = 101;
inline constexpr int kProductRows = 12;
inline constexpr int kFixedCostRows = 7;

class Form502 : public forms::Form {
public:
    explicit Form502(forms::Application& app);

    // ---------------------------------------------------------------- head
    forms::Label Label13{*this, "Label13"};               // "Kalkyl:"
    forms::ComboBox Produktbox{*this, "Produktbox"};

    // ---------------------------------------------------------------- product rows
    forms::ControlArray<forms::Label> Label8{*this, "Label8", 9};     // the column headings
    forms::Label Label9{*this, "Label9"};                 // "Täckningsbidrag"
    forms::ControlArray<forms::TextBox> arute{*this, "arute", kProductRows};   // name
    forms::ControlArray<forms::TextBox> drute{*this, "drute", kProductRows};   // quantity
    forms::ControlArray<forms::TextBox> crute{*this, "crute", kProductRows};   // unit cost
    forms::ControlArray<forms::Label> erute{*this, "erute", kProductRows};     // total cost
    forms::ControlArray<forms::TextBox> grute{*this, "grute", kProductRows};   // unit price
    forms::ControlArray<forms::Label> irute{*this, "irute", kProductRows};     // total price
    forms::ControlArray<forms::Label> jrute{*this, "jrute", kProductRows};     // TB per unit
    forms::ControlArray<forms::Label> mrute{*this, "mrute", kProductRows};     // TB %
    forms::ControlArray<forms::Label> krute{*this, "krute", kProductRows};     // TB of the line
    forms::VScrollBar Samlingscroll{*this, "Samlingscroll"};

    // ---------------------------------------------------------------- fixed costs
    forms::Label Label6{*this, "Label6"};                 // "Fasta kostnader"
    forms::ControlArray<forms::TextBox> nrute{*this, "nrute", kFixedCostRows};  // name
    forms::ControlArray<forms::TextBox> lrute{*this, "lrute", kFixedCostRows};  // amount
    forms::VScrollBar kostnadscroll{*this, "kostnadscroll"};

    // ---------------------------------------------------------------- totals
    forms::ControlArray<forms::Label> Label5{*this, "Label5", 2};     // "Summa" under the lines, the fixed costs
    forms::Label Label7{*this, "Label7"};                 // sum of the total costs, "####"
    forms::Label Label10{*this, "Label10"};               // sum of the total prices, "####"
    forms::ControlArray<forms::Label> Label34{*this, "Label34", 2};   // "Tb i %", "Tb i kr"
    forms::ControlArray<forms::Label> Label35{*this, "Label35", 2};   // 0 TB %, 1 TB in kronor
    forms::Label Label4{*this, "Label4"};                 // sum of the fixed costs
    forms::ControlArray<forms::Label> Label27{*this, "Label27", 3};   // "Totala Kostnader" ...
    forms::Label Label28{*this, "Label28"};               // total costs
    forms::Label Label32{*this, "Label32"};               // total income
    forms::Label Label30{*this, "Label30"};               // profit
    forms::Label Label1{*this, "Label1"};                 // hidden: a new quantity formatted
    forms::Label Label11{*this, "Label11"};               // hidden "Totalt" of a comparison

    // ---------------------------------------------------------------- the source panel
    forms::ControlArray<forms::Label> Label2{*this, "Label2", 7, 1};  // its captions
    data::DataControl kalkyledata{*this, "kalkyledata"};  // kalk
    data::DataControl produktdata{*this, "produktdata"};  // produktliste
    data::DataControl kostnaddata{*this, "kostnaddata"};  // Produkt
    forms::TextBox kalkylefelt{*this, "kalkylefelt"};
    forms::TextBox produktlistefelt{*this, "produktlistefelt"};
    forms::TextBox kostnadsfelt{*this, "kostnadsfelt"};
    forms::Label kalkylelabel{*this, "kalkylelabel"};     // "F12"
    forms::Label produktlabel{*this, "produktlabel"};     // "F11"
    forms::Label kostnadslabel{*this, "kostnadslabel"};   // "F9"

    // ---------------------------------------------------------------- buttons
    forms::CommandButton update{*this, "update"};         // "Update"
    forms::CommandButton slett{*this, "slett"};           // "Delete"
    forms::CommandButton Command1{*this, "Command1"};     // "Tillbaka"
    forms::CommandButton Command3{*this, "Command3"};     // "Simulate", hidden, no action

    // ---------------------------------------------------------------- menus
    forms::Menu mfil{*this, "mfil", "&Fil"};
    forms::Menu mny{*this, "mny", "Ny Kalkyl", &mfil};
    forms::Menu mopp{*this, "mopp", "Uppdatera Kalkylen", &mfil};
    forms::Menu mdel{*this, "mdel", "Ta Bort Kalkylen", &mfil};
    forms::Menu mskriv{*this, "mskriv", "Skriv Ut Kalkylen", &mfil};
    forms::Menu mavsluta{*this, "mavsluta", "Tillbaka", &mfil};
    forms::Menu mlägg{*this, "mlägg", "&Lägg Till"};
    forms::Menu mberäkna{*this, "mberäkna", "&Beräkna"};

    // ---------------------------------------------------------------- public state
    int ant_kostnader = 0;
    int ant_fastkost = 0;
    std::string current_prod;
    bool har_produkt = false;

    // The line store (lines in use lie together from 0; an empty name ends
    // them) and the fixed-cost store.
    std::array<std::string, kSheetLines> linje_produkt;
    std::array<rt::Currency, kSheetLines> linje_antall{};
    std::array<rt::Currency, kSheetLines> linje_kost{};
    std::array<rt::Currency, kSheetLines> linje_totkost{};
    std::array<rt::Currency, kSheetLines> linje_pris{};
    std::array<rt::Currency, kSheetLines> linje_totpris{};
    std::array<rt::Currency, kSheetLines> linje_tb{};
    std::array<rt::Currency, kSheetLines> linje_tbprosent{};
    std::array<rt::Currency, kSheetLines> linje_tottb{};
    std::array<std::string, kSheetLines> linje_type;
    std::array<std::string, kSheetFixedCosts> fast_kostnad;
    std::array<rt::Currency, kSheetFixedCosts> fast_pris{};

    // ---------------------------------------------------------------- procedures
    void lesinn_form();
    void lesinn_produkt(const std::string& les_produkt);
    void lesinn_kostnad(const std::string& les_produkt);
    // Both of them, the totals worked out once.
    void lesinn_kalkyl(const std::string& les_produkt);
    void blanke();
    void kalk_lesinn(const std::string& les_produkt);
    void kost_lesinn(const std::string& les_produkt);
    void prod_lesinn(const std::string& les_produkt);

    void räkna();
    void beregne_antal();
    void beregne_db();
    void beregne_pris2();

    // Stores the totals of the open calculation, computed from its lines as
    // stored, when they are not the totals stored. Returns whether the
    // caller goes on (to another calculation, out of the sheet, to a new
    // one): false when a line typed into is not stored yet (another program
    // changed or removed it, and the user kept the typing), or when the
    // calculation's row was changed or removed by another program and the
    // user kept the sheet or had it read anew.
    bool lagre_produkt();
    // Copy the loaded lines (fixed costs) under another calculation; raise
    // when a row cannot be written, for the caller's scope to undo them all.
    void kopiere_prod(const std::string& target);
    void kopiere_kost(const std::string& target);

    void skriv();
    void skrivall();
    void skrivlinje() {}

    // Whether one more line (fixed cost) can be added: the sheet holds 251
    // (101) at most. Tells the user when not.
    bool kanLeggeTilLinje();
    bool kanLeggeTilFastkost();
    // Adds a line to the open calculation through tmp_query and reads the
    // lines again; false (the user told) when it cannot be added.
    bool leggTilLinje(const std::string& navn, const std::vector<data::Value>& amountTypeCostPrice);

protected:
    void Form_Load() override;

private:
    friend struct Form502Test;
    void design();
    void designRows();
    void designTotals();
    void designSourcePanel();
    void wireRows();
    void wireFixedCosts();
    void wireMenus();

    // The lines and the fixed costs read into the sheet, without the
    // totals and the rows; false, with the sheet unchanged, when they
    // cannot be read.
    bool lasProduktrader(const std::string& les_produkt);
    bool lasFastkostnader(const std::string& les_produkt);

    // Rows.
    void vis_produktrader(int offset);
    void vis_fastkostrader(int offset);
    int lineOf(int row) const { return Samlingscroll.value() + row; }
    int fixedOf(int row) const { return kostnadscroll.value() + row; }
    bool isNewRow(int row) const { return lineOf(row) >= ant_kostnader; }
    void showSourcePanel(bool on);
    void finn_kilde(int row, int keyCode);
    void ny_linje(int row);
    void legg_til_linje(int row, const std::string& type);
    void lagre_antall(int row);
    void lagre_kost(int row);
    void lagre_pris(int row);
    void storeCell(int row, const char* column);
    void writeOrAdd(int row, void (Form502::*write)(int));
    void nextRow(int row);
    void slettLinje(int row);

    // Fixed costs.
    void lagre_fast_pris(int row);
    void ny_fastkost(int row);
    void legg_til_fastkost(int row);
    void slettFastkost(int row);

    // Menus.
    void Produktbox_Click();
    void oppdatere_prod();
    void taBortKalkyl();
    void slett_kalkyle();
    void tomArk();
    void Command1_Click();
    void aapne_faktura();
    void aapne_historik();

    // Recalculations: writes one column of every line in one scope.
    void lagreKolonne(const char* column);
    // Whether calculation `navn` is the open one or holds it through its
    // "k" lines.
    bool innehallerApen(const std::string& navn);

    // After a write back of a line or a fixed cost failed: the question
    // asked or the failure told; the cell keeps what was typed (`again`
    // storing it at the next try), or the sheet shows what is stored.
    void skrivfel(const std::exception& e, bool line, std::function<void()> again);
    // The sheet as stored: lines, fixed costs and the calculation's row.
    void lesinn_lagrad();

    // The rows as read: the calculation's row of kalk, its lines, its fixed costs.
    ShownRows kalkRad_;
    std::string kalkNavn_;
    ShownRows linjer_;
    ShownRows fastkost_;
    // Whether this window changed the calculation's lines or fixed costs
    // since it read its row of kalk: the totals then follow the user's
    // changes, and a row another program changed meanwhile is asked about;
    // without any, the totals are only those of the lines as stored, and
    // give way to what another program stored.
    bool changedHere_ = false;
    // A cell's typing that could not be stored and stays.
    KeptTyping kept_;
    void lesKalkRad();
    // The list shows the open calculation again after a choice that did not go on.
    bool valjerTillbaka_ = false;

    std::string gammel_verdi;
    std::int64_t verdi_totcost = 0;
    rt::Currency verdi_totprice;

    // The files put anew in place (a restore): the list and the open
    // calculation as stored in them, nothing typed kept.
    void showStoredAfterReplacement();
    data::ShownByStatements shownByStatements_{*this, [this] { showStoredAfterReplacement(); }};
};

// "Välj källa": the source of a name that two or more sources hold. The
// caller sets fra and the buttons shown; each button adds the line from
// its source and closes the dialog.
class velgdatabase_form : public forms::Form {
public:
    explicit velgdatabase_form(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::CommandButton produktliste{*this, "produktliste"};   // "Produkt Listan"
    forms::CommandButton kostnadskalk{*this, "kostnadskalk"};   // "Produkt Kalkyl"
    forms::CommandButton kalkyle{*this, "kalkyle"};             // "Kalkyl"

    std::string fra;

protected:
    void Form_Load() override;
};

// The cost and the price of a product of the product list as a line of a
// sheet stores them (times 10000), from the texts the list holds. A cost
// or price that is no number (an older file's) is told, naming the
// product, and gives nothing; so is one past what a line can hold, told
// with the sheet's limit (kSheetCannotStore).
struct LineCostPrice {
    std::int64_t cost;
    std::int64_t price;
};
std::optional<LineCostPrice> listProductPrices(forms::Application& app, const std::string& produkt,
                                               const std::string& innpris, const std::string& utpris);

// The sheet's messages.
inline constexpr const char* kSheetCannotStore =
    "Ändringar kan inte sparas. Tänk på att varje kalkyleringsfält kan ha ett maxvärde av kr 92.000.000.000 Kom "
    "också ihåg att endast använda siffror i alla fält förutom produkt.";

} // namespace zk::costing
