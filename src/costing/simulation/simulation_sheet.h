// The simulation sheet that the free simulation "Simulering" (Form530) and
// the simulation of a product calculation "Simulera" (Form531) share: a
// base row 0 (cost, price and quantity of a product as they are today) and
// scenario rows, each computed to earn the base's total contribution
// total_tb. A new price of a scenario row gives the quantity that must be
// sold at it, a new quantity the price that is needed; a new cost asks
// whether the price ("Pris") or the quantity ("Antal") is to follow. A
// change of row 0 asks first, since confirming it empties every scenario
// row.
//
// Each row has eight boxes: brute cost, drute price and erute quantity,
// which the user types into, and the results frute "Skillnad i %" (how
// much the quantity needed at the row's price and cost differs from the
// base quantity), grute total_tb, hrute contribution per piece, irute total
// cost and jrute total income. The values behind them are four-decimal
// numbers; what is typed is read in the regional format.
//
// Questions and refusals are shown in the sheet's own message box Text1;
// while a question is open its two buttons show and the entry boxes are
// locked (they still take the focus). A window derives from the sheet, lays
// out its controls and sets its own captions through SheetTexts.
//
// Failures: a procedure of the sheet that meets a text it cannot read, or a
// number too large, ends there without a message, keeping what it did; a
// question stays open.
#pragma once

#include "costing/shown_rows.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"
#include "platform/system/runtime.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zk::costing {

// What the two sheets do differently.
struct SheetTexts {
    const char* priceNo;            // Command4
    const char* costYes;            // Command6
    const char* costNo;             // Command8
    const char* quantityAnswer;     // Command9
    const char* quantityQuestion;   // a new quantity of row 0
    // The product calculation's sheet rounds the quantity needed to four
    // places before it is compared and used, and not the percentage.
    bool roundsNeededQuantity;
};

inline constexpr const char* kPriceRefused = "Priset är samma eller mindre än kostnaden. Kan inte simulera.";
inline constexpr const char* kQuantityRefused = "Antal är 0 eller mindre. Kan inte simulera.";
inline constexpr const char* kPriceQuestion =
    "Om du ändrar detta fält så kommer alla linjer nedanför att bli borttagna. Vill du fortsätta?";
inline constexpr const char* kCostQuestion =
    "Om du ändrar detta fält så kommer alla linjer nedanfor att bli borttagna. Vill du fortsätta?";
inline constexpr const char* kScenarioCostQuestion =
    "Vill du rekalkylera priset och behålla antalet, välj Pris. För att rekalkylera antalet och behålla priset, "
    "välj Antal.";

// Where a column of the sheet stands: left and width, in twips.
struct SheetColumn {
    int left;
    int width;
};

// Where a simulation is kept: its base table and its scenario table, each
// with every column in the table's order, the first the name.
struct SimulationStore {
    const char* baseTable;
    std::vector<std::string> baseColumns;
    const char* linesTable;
    std::vector<std::string> linesColumns;
};

class SimulationSheet : public forms::Form {
public:
    SimulationSheet(forms::Application& app, const std::string& name, int rows, const SheetTexts& texts);

    // The number of rows, the base included.
    const int rader;

    forms::ControlArray<forms::TextBox> brute{*this, "brute", rader};   // "Kostnad"
    forms::ControlArray<forms::TextBox> drute{*this, "drute", rader};   // "Pris"
    forms::ControlArray<forms::TextBox> erute{*this, "erute", rader};   // "Antal"
    forms::ControlArray<forms::TextBox> frute{*this, "frute", rader};   // "Skillnad i %"
    forms::ControlArray<forms::TextBox> grute{*this, "grute", rader};   // "Total tb"
    forms::ControlArray<forms::TextBox> hrute{*this, "hrute", rader};   // "Tb / st."
    forms::ControlArray<forms::TextBox> irute{*this, "irute", rader};   // "Total Kostnad"
    forms::ControlArray<forms::TextBox> jrute{*this, "jrute", rader};   // "Total Inkomst"

    forms::ControlArray<forms::Label> Label2{*this, "Label2", 8};   // the column headings
    forms::TextBox Text1{*this, "Text1"};                  // refusals and questions
    forms::CommandButton Command3{*this, "Command3"};      // "Ja": a new price of row 0
    forms::CommandButton Command4{*this, "Command4"};      // no to it
    forms::CommandButton Command5{*this, "Command5"};      // "Ja": a new quantity of row 0
    forms::CommandButton Command7{*this, "Command7"};      // "Nei" to it
    forms::CommandButton Command6{*this, "Command6"};      // yes to a new cost of row 0
    forms::CommandButton Command8{*this, "Command8"};      // no to it
    forms::CommandButton Command10{*this, "Command10"};    // "Pris": a new scenario cost keeps the quantity
    forms::CommandButton Command9{*this, "Command9"};      // "Antal": it keeps the price

    // The sheet's values, rows 0 to rader - 1.
    std::vector<rt::Currency> kostnad, pris, antall;
    rt::Currency total_tb;
    rt::Currency ny_verdi;          // the new value a question waits with
    int valgt_rad = 0;              // the row whose new cost waits for "Pris" or "Antal"
    std::string forrige_tekst;      // the text of the entry box when it got the focus

    // Writes the eight boxes of row i from the values.
    void regne_hoyreside(int i);
    // The total contribution of a base row, antall × (pris − kostnad).
    // Raises RuntimeError(Overflow) when it, or the row's total cost or
    // income, passes what the sheet can hold and show.
    static rt::Currency totalContribution(rt::Currency kostnad, rt::Currency pris, rt::Currency antall);
    // A new price of row Index: read from its box, or (read false) the
    // base's price. Row 0 asks; a scenario row takes it at once.
    void regne_drad(int Index, bool read);
    // A new quantity of row Index, likewise.
    void regne_erad(int Index, bool read);

protected:
    // The entry boxes of row r, as the user meets them.
    void regne_brad(int r);
    void nullstill_linjer(int first);
    void laas_ruter();
    void aapne_ruter();

    // The rows from `first` on take the base's cost, in their values and
    // in their cost boxes, shown as `shown`.
    void costFromBase(int first, const std::string& shown);

    // A stored simulation, read before the sheet changes: its base row and
    // at most rader - 1 scenario rows in stored order (the statements bind
    // the name), every number checked readable. The rows are not read when
    // there is no base and linesWithoutBase is false. Raises when they
    // cannot be read.
    struct StoredRows {
        std::vector<std::vector<data::Value>> base, lines;
    };
    using StoreForm = SimulationStore;
    // The rows read are the rows as read for writeStored.
    StoredRows readStored(const StoreForm& form, const std::string& name, bool linesWithoutBase);
    // Writes the simulation back under `name`, inside the caller's scope:
    // the base row's values and the scenario rows (each without the name,
    // in the order of the columns) in place of the stored ones. Nothing is
    // written when nothing differs from what was read; nothing either, and
    // ChangedElsewhere raised, when another program changed, removed or
    // added one of them since they were read, unless the sheet's values
    // are still those it was loaded with (shownAsLoaded): nothing typed,
    // they give way to the other program's unasked. A base row that was not
    // stored when read is added.
    void writeStored(const StoreForm& form, const std::string& name, const std::vector<data::Value>& base,
                     const std::vector<std::vector<data::Value>>& lines);
    // The columns of a stored row that hold the cost, the price and the
    // quantity.
    struct StoredColumns {
        std::size_t cost, price, quantity;
    };
    // The stored scenario rows into rows 1, 2, 3 and on, each drawn; returns
    // the row after the last one filled.
    int showLines(const std::vector<std::vector<data::Value>>& lines, StoredColumns columns);
    // The sheet's values as it was just loaded with them: what the user
    // changes after is what writeStored asks about over another program's
    // change.
    void shownAsLoaded();
    // One box read as the sheet reads it: a regional number, rounded to four
    // places; an empty box reads 0. Raises for a text that is no number.
    static rt::Currency number(const forms::TextBox& box);

    // Places the headings and the boxes of the eight columns: the headings
    // from headingTop ("Skillnad i %", two lines, from twoLineTop), row r of
    // column c at rowTop(r, c). The result columns take no typing; row 0
    // is bold.
    void placeColumns(const std::array<SheetColumn, 8>& columns, int headingTop, int twoLineTop, int boxHeight,
                      const std::function<int(int, int)>& rowTop);
    void hideQuestion();

private:
    enum class Column { Cost, Price, Quantity };
    void wireRow(int r);
    void process(Column column, int r);
    void enterIn(Column column, int r);
    void ask(const char* question, forms::CommandButton& yes, forms::CommandButton& no);
    void refuse(const char* message, forms::TextBox& box, const std::string& shown);
    void confirmBase(rt::Currency& value, forms::Control* focusAfter);
    void dropBase(forms::TextBox& box, const std::string& shown);
    void answerPrice();
    void answerQuantity();

    const SheetTexts texts_;
    // The stored simulation as read: its base row, its scenario rows.
    ShownRows storedBase_;
    ShownRows storedLines_;
    // The values the sheet was loaded with.
    std::vector<rt::Currency> loadedKostnad_, loadedPris_, loadedAntall_;
};

} // namespace zk::costing
