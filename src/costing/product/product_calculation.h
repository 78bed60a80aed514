// The product calculation "Produkt Kalkyl" (Form515): what one piece of a
// product costs to make and sells for. Its cost lines take the costs of the
// cost list (Kostndb) with their prices, discounts and factor codes,
// converted by the currency rows of Form541, and are summed into material,
// packaging and labour; waste is added, the cost per piece follows from the
// produced quantity, and the sales prices from the TB percent, or the TB
// percent from a typed price.
//
// The lines are a store of up to 251 (kost_navn ... kost_faktor), shown in
// twenty rows from the line the scroll bar Samlingscroll names. Every
// change of a line is written at once through tmp_query (the module's
// statement runner, costing/store.h) and the lines are read again
// (lesinn), which recomputes (regne) and redraws (vis_kostrader). The
// calculation's own row of Produkt is written when another calculation is
// chosen, when a new one is made and by "Tillbaka" (lagre_produkt), from
// the module values regne left.
//
// Other windows use: current_prod, har_produkt, Produktbox and its text,
// lesinn_form, lesinn, tmp_query, Text2, Text12 and Text25. The launcher
// opens it (Form510 "Produkt Kalkyl"); "Tillbaka" hides it and shows the
// launcher; closing it closes the currency window and the simulation.
//
// Failures: a statement that fails is told in Swedish and the window shows
// what is stored; a computation that meets a field it cannot read stops
// there silently, keeping what it wrote.
#pragma once

#include "common/help_box.h"
#include "common/key_filters.h"
#include "costing/kept_typing.h"
#include "costing/shown_rows.h"
#include "platform/data/data_control.h"
#include "platform/data/shown_by_statements.h"
#include "platform/data/statements.h"
#include "platform/forms/application.h"
#include "platform/system/runtime.h"

#include <array>
#include <exception>
#include <functional>
#include <cstdint>
#include <string>
#include <vector>

namespace zk::costing {

// The store holds lines 0 to 250; twenty rows show them.
inline constexpr int kMaxLines = 251;
inline constexpr int kRows = 20;

// The price of one unit of a cost line in kronor, from its cost list row
// (Pris for Antall units, the discount Rabatt, the factor code) and the
// twenty currency rows (factor text and rate text of each): Pris / Antall,
// less a discount above 0 and below 99 percent, times the rate of every
// row whose factor text is the factor written out. Each step is rounded to
// four decimals, a half to the even digit. Raises when a number cannot be
// read or Antall is 0.
struct CurrencyRow {
    std::string factor;
    std::string rate;
};
rt::Currency unitPrice(const std::string& pris, const std::string& antall, const std::string& rabatt,
                       std::int16_t faktor, const std::vector<CurrencyRow>& currencies);

// The cost group of a factor code: 1 Material (1, 100-199, 1000-1999), 2
// Emballage (2, 200-299, 2000-2999), 3 Arbete (3-98, 300-399, 3000-3999),
// 0 none.
int costGroup(int factor);

// The columns of a product calculation's row of Produkt after its name, in
// the table's order.
const std::vector<std::string>& produktKolumner();

class Form515 : public forms::Form {
public:
    explicit Form515(forms::Application& app);

    // ---------------------------------------------------------------- head
    forms::Label Label2{*this, "Label2"};                 // "Produkt:"
    forms::ComboBox Produktbox{*this, "Produktbox"};

    // ---------------------------------------------------------------- cost rows
    forms::ControlArray<forms::Label> Label18{*this, "Label18", 6};   // 0 "Faktor", then the other headings
    forms::ControlArray<forms::TextBox> arute{*this, "arute", kRows};  // cost name
    forms::ControlArray<forms::TextBox> brute{*this, "brute", kRows};  // quantity
    forms::ControlArray<forms::TextBox> crute{*this, "crute", kRows};  // unit
    forms::ControlArray<forms::TextBox> drute{*this, "drute", kRows};  // price per unit
    forms::ControlArray<forms::TextBox> erute{*this, "erute", kRows};  // sum
    forms::ControlArray<forms::TextBox> frute{*this, "frute", kRows};  // factor
    forms::VScrollBar Samlingscroll{*this, "Samlingscroll"};
    forms::ControlArray<forms::Line> Line11{*this, "Line11", 1};
    forms::ControlArray<forms::Line> Line9{*this, "Line9", 1};
    forms::ControlArray<forms::Line> Line14{*this, "Line14", 3};

    // The search over the cost list shown in a new row.
    forms::TextBox display{*this, "display"};
    forms::Label kalkylelabel{*this, "kalkylelabel"};
    data::DataControl leggtildata{*this, "leggtildata"};

    // ---------------------------------------------------------------- results
    forms::Shape Shape1{*this, "Shape1"};
    forms::Label Label3{*this, "Label3"};                 // "Produktions Kostnad"
    forms::OptionButton Option1{*this, "Option1"};        // "Per st."
    forms::OptionButton Option2{*this, "Option2"};        // "Totalt"
    // Captions of the result panel, in the order of kPanelCaptions.
    forms::ControlArray<forms::Label> Label1{*this, "Label1", 16};
    forms::TextBox Text2{*this, "Text2"};                 // "Antal:"
    forms::TextBox Text29{*this, "Text29"};               // "Svinn:" %
    // Per piece.
    forms::TextBox Text50{*this, "Text50"};               // Material
    forms::TextBox Text30{*this, "Text30"};               // Emballage
    forms::TextBox Text49{*this, "Text49"};               // Arbete
    forms::TextBox Text31{*this, "Text31"};               // Svinn
    forms::TextBox Text12{*this, "Text12"};               // "Summa kr:"
    forms::TextBox Text14{*this, "Text14"};               // "Tb i kr:"
    forms::TextBox Text7{*this, "Text7"};                 // "Tb i %:"
    forms::TextBox Text25{*this, "Text25"};               // "exkl. moms:"
    forms::TextBox Text26{*this, "Text26"};               // "Moms %:"
    forms::TextBox Text13{*this, "Text13"};               // "inkl. moms:"
    // Whole quantity.
    forms::TextBox Text1{*this, "Text1"};
    forms::TextBox Text17{*this, "Text17"};
    forms::TextBox Text10{*this, "Text10"};
    forms::TextBox Text11{*this, "Text11"};
    forms::TextBox Text6{*this, "Text6"};
    forms::TextBox Text23{*this, "Text23"};
    forms::TextBox Text18{*this, "Text18"};
    forms::TextBox Text22{*this, "Text22"};
    forms::TextBox Text19{*this, "Text19"};
    forms::TextBox Text21{*this, "Text21"};

    // Sales price 2.
    forms::Shape Shape4{*this, "Shape4"};
    forms::Line Line4{*this, "Line4"};
    forms::Label Label38{*this, "Label38"};               // "Försäljningspris exkl.:"
    forms::ControlArray<forms::Label> Label9{*this, "Label9", 12};  // 4, 11 of the panel; 0, 1, 3, 7, 8, 10 the labour line
    forms::TextBox Text35{*this, "Text35"};               // "Avslag" %
    forms::TextBox Text34{*this, "Text34"};               // "Tb i kr:"
    forms::TextBox Text32{*this, "Text32"};               // "Tb i %:"
    forms::TextBox Text33{*this, "Text33"};               // sales price 2

    // The print quantities, a panel no control shows.
    forms::Label Label57{*this, "Label57"};               // "Antall - for utskrift"
    forms::Label Label58{*this, "Label58"};               // "Antall 1 "
    forms::Label Label59{*this, "Label59"};
    forms::Label Label60{*this, "Label60"};
    forms::TextBox Text46{*this, "Text46"};
    forms::TextBox Text47{*this, "Text47"};
    forms::TextBox Text48{*this, "Text48"};

    // Comment.
    forms::CheckBox Check1{*this, "Check1"};              // "Kommentarer"
    forms::TextBox Text9{*this, "Text9"};

    // Hidden holders.
    forms::TextBox Text15{*this, "Text15"};               // the TB percent at full precision
    forms::TextBox Text8{*this, "Text8"};                 // Text7 when it got the focus
    forms::TextBox Text4{*this, "Text4"};                 // "1" while the factor column shows
    forms::TextBox Text3{*this, "Text3"};
    forms::TextBox Text5{*this, "Text5"};
    forms::Label Label21{*this, "Label21"};               // Text2 when it got the focus
    forms::Label Label4{*this, "Label4"};                 // egne.info
    forms::Label Label11{*this, "Label11"};               // egne.salg2
    forms::Label Label15{*this, "Label15"};               // egne.fakt
    forms::Label Label53{*this, "Label53"};               // the production printout's cells
    forms::Label Label54{*this, "Label54"};
    forms::Label Label55{*this, "Label55"};
    forms::Label Label56{*this, "Label56"};
    data::DataControl Data11{*this, "Data11"};            // egne

    // Buttons.
    forms::CommandButton Command3{*this, "Command3"};     // "Kostnads Listan"
    forms::CommandButton Command1{*this, "Command1"};     // "Budget"
    forms::CommandButton Command9{*this, "Command9"};     // "Simulera"
    forms::CommandButton Command5{*this, "Command5"};     // "Tillbaka"

    // Help boxes over the factor column.
    forms::TextBox Text41{*this, "Text41"};
    forms::TextBox Text16{*this, "Text16"};
    forms::TextBox Text20{*this, "Text20"};

    // ---------------------------------------------------------------- menus
    forms::Menu mfil{*this, "mfil", "&Fil"};
    forms::Menu mny{*this, "mny", "Ny Produkt Kalkyl", &mfil};
    forms::Menu mdel{*this, "mdel", "Ta Bort Kalkylen", &mfil};
    forms::Menu mskriv{*this, "mskriv", "Skriv Ut Kalkylen", &mfil};
    forms::Menu mskrprod{*this, "mskrprod", "Skriv Ut Kalkyle for produksjon", &mfil};   // never shown
    forms::Menu minst{*this, "minst", "&Inställningar"};
    forms::Menu marbeidvis{*this, "marbeidvis", "Visa Faktor", &minst};
    forms::Menu marbeiddold{*this, "marbeiddold", "Dölj Faktor", &minst};
    forms::Menu msalgvis{*this, "msalgvis", "Visa Försäljningspris 2", &minst};
    forms::Menu msalgskjul{*this, "msalgskjul", "Dölj Försäljningspris 2", &minst};
    forms::Menu mantal1{*this, "mantal1", "Visa antal med 1 decimal", &minst};
    forms::Menu mantal2{*this, "mantal2", "Visa antal med 3 decimaler", &minst};

    // ---------------------------------------------------------------- public state
    std::string current_prod;
    bool har_produkt = false;
    int ant_kostnader = 0;

    // The cost-line store.
    std::array<std::string, kMaxLines> kost_navn;
    std::array<rt::Currency, kMaxLines> kost_antall{};
    std::array<std::string, kMaxLines> kost_enhet;
    std::array<rt::Currency, kMaxLines> kost_pris{};
    std::array<rt::Currency, kMaxLines> kost_sum{};
    std::array<std::int16_t, kMaxLines> kost_faktor{};

    // The module values the computation sets and lagre_produkt stores.
    rt::Currency svinn_pst, sum_material, sum_emballage, sum_arbete, sum_svinn, sum_kost, ant_st, kost_per_st;
    double material_st = 0, emballage_st = 0, arbete_st = 0, svinn_st = 0;
    rt::Currency db_pst, db_belop, pris_eks, moms_pst, pris_inkl, avslag_pst, pris2, pris2_db_belop, pris2_db_pst;

    // The text of the cell or field that last got the focus.
    std::string gammel_verdi;

    // ---------------------------------------------------------------- procedures
    // One statement on calc.mdb (costing::tmp_query).
    data::StatementOutcome tmp_query(const std::string& sql, const std::vector<data::Value>& params = {});
    void lesinn_form();
    void lesinn_alt(const std::string& navn);
    void lesinn(const std::string& navn);
    void regne();
    // Stores the open calculation's row, the fields that differ from the
    // row as read. Returns whether the caller goes on (to another
    // calculation, out of the window, to a new one): false when another
    // program changed or removed the row since it was read and the user
    // kept the window's values or had it read anew.
    bool lagre_produkt();
    void nyprodukt();
    // Copies the loaded lines under another name; raises when a copy fails.
    void kopiere_kost(const std::string& navn);
    void vis_kostrader(int start);
    void blanke_hode();
    void skriv();
    void skrivprod();
    void skrivall() {}
    void skrivallprod() {}
    void skrivline() {}

    // Whether a line can still be added (the store holds 251 at most); tells
    // the user when not. For the windows that add a line.
    bool kanLeggeTilLinje();
    // The number of a field as the computation reads it (regional, four
    // decimals); raises for an empty field or one that is not a number.
    static rt::Currency tall(const forms::TextBox& field);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

private:
    friend struct Form515Test;
    void design();
    void designRows();
    void designPanel();
    void wireRows();
    void wireFields();
    void wireMenus();

    // Computation.
    struct CostStep {
        rt::Currency material, emballage, arbete, svinn, kost, perPiece;
    };
    CostStep kostnadssteg(bool forward);
    void regne_salginkmva();
    void regne_db_kr();
    void regne_salgxmva();
    void regne_db_prosent();
    void salgspris2(rt::Currency eks, rt::Currency perPiece, bool forward);
    rt::Currency medMoms(rt::Currency eks);

    // Rows.
    int lineOf(int row) const { return Samlingscroll.value() + row; }
    bool isNewRow(int row) const { return lineOf(row) >= ant_kostnader; }
    void showSearch(bool on);
    void lagre_antall(int i);
    void legg_til_linje(int i);
    void lagre_enhet(int i);
    void lagre_pris(int i);
    void sjekk_ny_rad(int i);
    void ny_kostnad(int i);
    void finn_kostnad(int i, int key);
    void taBortLinje(int i);
    void storeQuantity(int i);
    void storeUnit(int i);
    void storePrice(int i);
    void downOneRow(int i);
    void sidaNer();
    void sidaUpp();
    void Command5_Click();

    // Header fields.
    void skalaOmLinjer();
    void perStyck(forms::TextBox& total, forms::TextBox& perPiece);
    void fromDerivation(forms::TextBox& field, void (Form515::*derive)());

    // Menus.
    void storeOption(forms::Label& option, const std::string& value);
    void skjul_faktor();
    void vis_faktor();
    void skjul_salgspris2();
    void vis_salgspris2();
    void slett_kalkyle();
    void mdel_Click();
    void byttVisning();
    void visFaktorHjelp();

    void Produktbox_Click();
    void rescaleThrough();

    // The calculation shown as stored, its typing dropped.
    void visLagrad();
    // The open calculation's values in the column order of Produkt after
    // its name: the stored forms of the module values, the print
    // quantities and the comment as typed. Raises Overflow for a value that
    // cannot be stored.
    std::vector<data::Value> storedRow() const;
    // The fields of the row to write for values (storedRow()): a value
    // shown as read stays as read.
    ShownRows::Fields fieldsToStore(const std::vector<data::Value>& values) const;
    // Whether values differ from those worked out at the read only in the
    // results the lines give.
    bool onlyLinesChanged(const std::vector<data::Value>& values) const;
    bool storeResultsOfStored();

    common::HoverHelp help_{Text41};
    // The list shows the open calculation again after a choice that did not go on.
    bool choosing_ = false;
    // The open calculation's row of Produkt as read (for current_prod when
    // shownName_ is it).
    ShownRows shown_;
    std::string shownName_;
    // The row's values as the window worked them out from the row and
    // lines it read: while it would store these, the user changed nothing
    // (no field, no line), and they give way to what another program
    // stored meanwhile. Empty when they could not be worked out.
    std::vector<data::Value> workedOutAtRead_;
    // The lines as read (Produktsamling) and their costs (Kostndb), which
    // the rows' cells write back.
    ShownRows linjer_;
    ShownRows kostnader_;
    // A cell's typing that could not be stored and stays.
    KeptTyping kept_;
    // A cell's write back failed: told, and the typing kept (`again`
    // storing it at the next try) or the lines shown as stored.
    void radFel(const std::exception& e, std::function<void()> again);
    // The files put anew in place (a restore): the list, the open
    // calculation and its lines as stored in them, nothing typed kept.
    void showStoredAfterReplacement();
    data::ShownByStatements shownByStatements_{*this, [this] { showStoredAfterReplacement(); }};
};

} // namespace zk::costing
