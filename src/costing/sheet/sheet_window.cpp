// Form502: its design, loading, the list of calculations, reading the
// lines and fixed costs of one, the row display, and adding a line from a
// source (another calculation, a product calculation, the product list),
// directly or through "Välj källa".
#include "costing/sheet/calculation_sheet.h"

#include "common/look.h"
#include "costing/launcher.h"
#include "costing/store.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/text.h"

#include <deque>
#include <exception>
#include <set>
#include <utility>

namespace zk::costing {

namespace {

// A row's top is kRowTop + kRowStep * i, so row 2 stands at 1110 + 420 = 1530. The step is 15 more
// than the height, which is the space between rows.
constexpr int kRowTop = 1110;
constexpr int kRowStep = 210;
constexpr int kRowHeight = 195;
constexpr int kFixedTop = 4380;

// The product columns: left, width, heading.
struct Column {
    int left;
    int width;
    const char* heading;
};
// Each column starts 30 past the end of the one before: 90 + 2040 + 30 = 2160. A changed width
// therefore means moving every column to its right. The index is also the column number that
// designRows and designTotals use to place cells and sums.
constexpr Column kColumns[] = {{90, 2040, "Produkt"}, {2160, 825, "Antal"},   {3015, 840, "Kostnad"},
                               {3885, 1035, "Totalt"}, {4950, 855, "Pris"},   {5835, 1035, "Totalt"},
                               {6900, 750, "i kr"},   {7680, 600, "i %"},     {8310, 840, "Totalt"}};

// The raw value counts ten-thousandths, so 12 is 120000 with remainder 0, while 12.5 is 125000
// with remainder 5000 and not whole.
bool isWhole(rt::Currency v) { return v.raw() % 10000 == 0; }

// A cell of the rows: "0" for zero, the whole or the decimal pattern.
std::string cell(rt::Currency v, const char* whole, const char* fraction)
{
    // Zero is answered first because the whole pattern is made of # signs only, which do not call
    // for a digit.
    if (v == rt::Currency{})
        return "0";
    // With "#######" and "#######.00", 12 takes the first and 12.5 the second. A caller that
    // passes the same pattern twice gets whole numbers for both.
    return rt::format(v, isWhole(v) ? whole : fraction);
}

} // namespace

// Places the controls first and then connects them. The three data controls get their database and
// tables later, in Form_Load.
Form502::Form502(forms::Application& app) : Form(app, "Form502")
{
    design();
    wireRows();
    wireFixedCosts();
    wireMenus();
}

// Sets up the window's fixed look. Produktbox takes tab index 0, and designRows numbers its cells
// from 1, so a new control in the tab order has to fit into that sequence.
void Form502::design()
{
    setCaption("Kalkyl");
    setClientSize(9495, 6720);
    setFont(common::arial());
    setBackColor(common::kLightBlue);
    maxButton = false;

    messages::placeLabel(Label13, 90, 150, 700, 255, "Kalkyl:");
    Label13.setFontBold(true);
    Produktbox.move(840, 120, 3255, 315);
    Produktbox.setTabIndex(0);

    mny.setShortcut("Ctrl+N");
    mopp.setShortcut("Ctrl+U");
    mskriv.setShortcut("Ctrl+P");
    mavsluta.setShortcut("Ctrl+T");

    designRows();
    designTotals();
    designSourcePanel();

    common::placeButton(update, "Update", 6720, 6180, 855, 375);
    common::placeButton(slett, "Delete", 7620, 6180, 855, 375);
    common::placeButton(Command1, "Tillbaka", 8520, 6180, 885, 375);
    common::placeButton(Command3, "Simulate", 6720, 5760, 855, 375);
    Command3.setVisible(false);
    messages::placeLabel(Label1, 0, 0, 100, 100, "");
    Label1.setVisible(false);
    messages::placeLabel(Label11, 0, 0, 100, 100, "Totalt");
    Label11.setVisible(false);
}

void Form502::designRows()
{
    for (int k = 0; k < 9; ++k) {
        messages::placeLabel(Label8[k], kColumns[k].left, 870, kColumns[k].width, 225, kColumns[k].heading);
        Label8[k].setFontBold(true);
        if (k > 0)
            Label8[k].setAlignment(1);
    }
    messages::placeLabel(Label9, 6900, 630, 2280, 225, "Täckningsbidrag");
    Label9.setFontBold(true);
    Label9.setAlignment(2);

    // One counter runs through both grids: the first product row takes 1 to 4, the second 5 to 8,
    // and the fixed-cost cells go on from there, name before amount.
    int tab = 1;
    for (int i = 0; i < kProductRows; ++i) {
        const int top = kRowTop + kRowStep * i;
        // The null keeps the place of column 3, a computed total shown in a label, so that k is
        // both the index here and the column number.
        forms::TextBox* boxes[] = {&arute[i], &drute[i], &crute[i], nullptr, &grute[i]};
        for (int k = 0; k < 5; ++k) {
            if (!boxes[k])
                continue;
            boxes[k]->move(kColumns[k].left, top, kColumns[k].width - 15, kRowHeight);
            boxes[k]->setFontSize(8);
            boxes[k]->setTabIndex(tab++);
            // Enter or Tab into a cell selects its text, so typing replaces it.
            boxes[k]->setSelectedOnKeyEntry(true);
            if (k > 0)
                boxes[k]->setAlignment(1);
        }
        // The computed cells are labels, so they cannot be typed in. They are made opaque and
        // white to stand out from the blue window. Entry k of columnOf is the column of labels[k],
        // so the two arrays must change together.
        forms::Label* labels[] = {&erute[i], &irute[i], &jrute[i], &mrute[i], &krute[i]};
        const int columnOf[] = {3, 5, 6, 7, 8};
        for (int k = 0; k < 5; ++k) {
            labels[k]->move(kColumns[columnOf[k]].left, top, kColumns[columnOf[k]].width - 15, kRowHeight);
            labels[k]->setFontSize(8);
            labels[k]->setAlignment(1);
            labels[k]->setTransparent(false);
            labels[k]->setBackColor(forms::kWhite);
        }
    }
    // The height ends level with the bottom of the last row, since a step is 15 more than a row's
    // height. The range set here only holds until lasProduktrader sets one from the number of
    // lines.
    Samlingscroll.move(9180, kRowTop, 255, kRowStep * kProductRows - 15);
    Samlingscroll.setRange(0, 1);
    Samlingscroll.setSmallChange(1);
    Samlingscroll.setLargeChange(11);

    messages::placeLabel(Label6, 3240, kFixedTop - 270, 2700, 255, "Fasta kostnader");
    Label6.setFontBold(true);
    for (int i = 0; i < kFixedCostRows; ++i) {
        const int top = kFixedTop + kRowStep * i;
        nrute[i].move(3240, top, 1995, kRowHeight);
        nrute[i].setFontSize(8);
        nrute[i].setTabIndex(tab++);
        nrute[i].setSelectedOnKeyEntry(true);
        lrute[i].move(5250, top, 825, kRowHeight);
        lrute[i].setFontSize(8);
        lrute[i].setAlignment(1);
        lrute[i].setTabIndex(tab++);
        lrute[i].setSelectedOnKeyEntry(true);
    }
    kostnadscroll.move(6090, kFixedTop, 255, kRowStep * kFixedCostRows - 15);
    kostnadscroll.setRange(0, 1);
    kostnadscroll.setSmallChange(1);
    kostnadscroll.setLargeChange(6);
}

void Form502::designTotals()
{
    const int sumTop = kRowTop + kRowStep * kProductRows + 45;
    messages::placeLabel(Label5[0], 3015, sumTop, 855, 225, "Summa");
    Label5[0].setFontBold(true);
    // The two sums stand under the "Totalt" columns for cost and price, taking their place from
    // the same table as the cells above, so they follow if a column moves.
    for (auto [label, column] : {std::pair{&Label7, 3}, std::pair{&Label10, 5}}) {
        messages::placeLabel(*label, kColumns[column].left, sumTop, kColumns[column].width - 15, 225, "");
        label->setAlignment(1);
        label->setFontBold(true);
    }
    messages::placeLabel(Label34[1], 6900, sumTop, 1300, 225, "Tb i kr:");
    messages::placeLabel(Label34[0], 6900, sumTop + 270, 1300, 225, "Tb i %:");
    // Index 1, the amount in kronor, is the upper line and index 0, the percentage, stands 270
    // below it. Label34 above pairs its captions by the same indexes.
    for (int k : {1, 0}) {
        messages::placeLabel(Label35[k], 8130, sumTop + (k == 1 ? 0 : 270), 1020, 225, "");
        Label35[k].setAlignment(1);
        Label35[k].setFontBold(true);
    }

    const int fixedSum = kFixedTop + kRowStep * kFixedCostRows + 45;
    messages::placeLabel(Label5[1], 3240, fixedSum, 1995, 225, "Summa");
    Label5[1].setFontBold(true);
    messages::placeLabel(Label4, 5250, fixedSum, 825, 225, "");
    Label4.setAlignment(1);
    Label4.setFontBold(true);

    const char* captions[] = {"Totala Kostnader", "Totala Inkomster", "Förtjänst"};
    forms::Label* values[] = {&Label28, &Label32, &Label30};
    // Captions and values are paired by position: Label28 is costs, Label32 income and Label30
    // profit. Each pair stands 420 below the last.
    for (int k = 0; k < 3; ++k) {
        const int top = kFixedTop + 420 * k;
        messages::placeLabel(Label27[k], 6540, top, 1600, 225, captions[k]);
        Label27[k].setFontBold(k == 2);
        messages::placeLabel(*values[k], 8130, top, 1020, 225, "");
        values[k]->setAlignment(1);
        values[k]->setFontBold(true);
    }
}

void Form502::designSourcePanel()
{
    // Caption k goes into Label2[k + 1]: the headings into 1 to 3, one "Tryck" for each source
    // into 4 to 6, and the closing words into 7.
    const char* captions[] = {"Lägg till Produkt", "Produkt", "Från", "Tryck", "Tryck", "Tryck",
                              "för att lägga till"};
    messages::placeLabel(Label2[1], 90, kFixedTop - 270, 2900, 255, captions[0]);
    Label2[1].setFontBold(true);
    messages::placeLabel(Label2[2], 90, kFixedTop, 1400, 225, captions[1]);
    messages::placeLabel(Label2[3], 2130, kFixedTop, 1000, 225, captions[2]);
    struct Source {
        data::DataControl* data;
        forms::TextBox* field;
        forms::Label* key;
        const char* caption;
        const char* keyText;
    };
    const Source sources[] = {{&kalkyledata, &kalkylefelt, &kalkylelabel, "        Kalkyl", "F12"},
                              {&produktdata, &produktlistefelt, &produktlabel, "   Produkt Lista", "F11"},
                              {&kostnaddata, &kostnadsfelt, &kostnadslabel, " Produkt Kalkyl", "F9"}};
    // The column each source's field shows, in the same order as sources: entry k here belongs to
    // sources[k].
    const char* fields[] = {"navn", "produkt", "Produkt"};
    // Each source: the entry it stands at, its key, and its arrows under them.
    for (int k = 0; k < 3; ++k) {
        // Each source takes a block 600 high: the second starts at 4380 + 255 + 600 = 5235, with
        // its field at the top and its arrows 270 below.
        const int top = kFixedTop + 255 + 600 * k;
        const Source& s = sources[k];
        s.field->move(90, top, 1995, 255);
        // The field only shows the record its data control stands at. Locked, it cannot be typed
        // in, and without a tab stop it stays out of the way when tabbing through the cells.
        s.field->setLocked(true);
        s.field->setTabStop(false);
        s.field->bind(*s.data, fields[k]);
        messages::placeLabel(Label2[4 + k], 2130, top + 30, 500, 195, captions[3 + k]);
        Label2[4 + k].setFontSize(7);
        messages::placeLabel(*s.key, 2640, top + 30, 450, 195, s.keyText);
        s.key->setFontSize(7);
        s.key->setFontBold(true);
        s.data->move(90, top + 270, 3090, 285);
        s.data->setCaption(s.caption);
    }
    messages::placeLabel(Label2[7], 90, kFixedTop + 255 + 600 * 3, 3000, 195, captions[6]);
    Label2[7].setFontSize(7);
    showSourcePanel(false);
}

// Shows or hides the whole source panel at once. A control added to designSourcePanel has to be
// listed here too, or it stays on screen when the panel is hidden.
void Form502::showSourcePanel(bool on)
{
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &kalkylefelt, &produktlistefelt, &kostnadsfelt, &kalkyledata, &produktdata, &kostnaddata, &kalkylelabel,
             &produktlabel, &kostnadslabel, &Label2[1], &Label2[2], &Label2[3], &Label2[4], &Label2[5], &Label2[6],
             &Label2[7]})
        c->setVisible(on);
}

// ---------------------------------------------------------------- load

void Form502::Form_Load()
{
    tryEach([this] {
        const std::string& file = app().form<Form510>().databasenavn;
        // All three controls read the same file, whose name Form510 holds. Each is sorted by the
        // column its field is bound to, so the arrows step through the names in order.
        kostnaddata.setDatabaseName(file);
        kostnaddata.setRecordSource("Produkt");
        kostnaddata.setOrderBy("Produkt");
        produktdata.setDatabaseName(file);
        produktdata.setRecordSource("produktliste");
        produktdata.setOrderBy("produkt");
        kalkyledata.setDatabaseName(file);
        kalkyledata.setRecordSource("kalk");
        kalkyledata.setOrderBy("navn");
    });
    centre();
}

// ---------------------------------------------------------------- the list and loading

void Form502::lesinn_form()
{
    try {
        // The names are read before the list is cleared, so a read that throws leaves both the
        // list and har_produkt untouched.
        const auto names = readCalc("SELECT navn FROM kalk ORDER BY navn");
        Produktbox.clear();
        har_produkt = !names.empty();
        // With no calculation in the table there is nothing a line could belong to, so the name
        // cells of both grids are locked. They open again when this runs and finds one.
        for (int i = 0; i < kProductRows; ++i)
            arute[i].setLocked(!har_produkt);
        for (int i = 0; i < kFixedCostRows; ++i)
            nrute[i].setLocked(!har_produkt);
        for (const auto& row : names)
            Produktbox.addItem(data::displayText(row[0]));
    } catch (const std::exception&) {
        // The list stays as it was.
    }
}

void Form502::lesinn_produkt(const std::string& les_produkt)
{
    // On a failed read the store is unchanged, so there is nothing to work out or redraw.
    // Otherwise räkna has to come before the display, because lasProduktrader leaves the line
    // totals at zero.
    if (!lasProduktrader(les_produkt))
        return;
    räkna();
    vis_produktrader(Samlingscroll.value());
}

void Form502::lesinn_kostnad(const std::string& les_produkt)
{
    // The same order as lesinn_produkt: load, work out, show. The rows are drawn from where the
    // scroll bar stands after the load has set its range.
    if (!lasFastkostnader(les_produkt))
        return;
    räkna();
    vis_fastkostrader(kostnadscroll.value());
}

void Form502::lesinn_kalkyl(const std::string& les_produkt)
{
    // The totals worked out once over both.
    const bool lines = lasProduktrader(les_produkt);
    // Both loads run whatever the first one gives, so a failure in one table does not keep the
    // other from loading. Only a half that loaded is redrawn below.
    const bool costs = lasFastkostnader(les_produkt);
    if (!lines && !costs)
        return;
    räkna();
    if (lines)
        vis_produktrader(Samlingscroll.value());
    if (costs)
        vis_fastkostrader(kostnadscroll.value());
}

// Reads the lines of one calculation into the store, in three steps: read, clear, move in. It
// returns false only when the read throws; a name without lines gives true and an empty store.
// Totals and margins are left at zero, so the caller must run räkna before showing the rows.
bool Form502::lasProduktrader(const std::string& les_produkt)
{
    // Everything is read and converted first: a load that fails leaves the
    // store as it was. A table of more than 251 lines loads its first 251.
    struct Read {
        std::string name, type;
        rt::Currency antall, kost, pris;
    };
    std::vector<Read> lines;
    try {
        for (const auto& r : linjer_.read("kalk_produkt", {"produkt", "amount", "Type", "cost", "price"}, "navn = ?",
                                          {les_produkt})) {
            if (lines.size() == static_cast<std::size_t>(kSheetLines))
                break;
            // The order follows the fields of Read, not the columns asked for: Type is r[2] but
            // goes second, before the quantity in r[1].
            lines.push_back({data::displayText(r[0]), data::displayText(r[2]), fromStored(r[1]), fromStored(r[3]),
                             fromStored(r[4])});
        }
    } catch (const std::exception&) {
        return false;
    }
    // The cells show what is stored: no typing waits any more.
    kept_.shownAsStored();
    // Every place is cleared, not just those about to be filled, so a short calculation loaded
    // after a long one keeps none of its lines.
    for (int n = 0; n < kSheetLines; ++n) {
        linje_produkt[n].clear();
        linje_type[n].clear();
        linje_antall[n] = linje_kost[n] = linje_pris[n] = linje_totkost[n] = linje_totpris[n] = {};
        linje_tb[n] = linje_tbprosent[n] = linje_tottb[n] = {};
    }
    int n = 0;
    for (Read& r : lines) {
        linje_produkt[n] = std::move(r.name);
        linje_type[n] = std::move(r.type);
        linje_antall[n] = r.antall;
        linje_kost[n] = r.kost;
        linje_pris[n] = r.pris;
        ++n;
    }
    ant_kostnader = n;
    // The range ends one past the number of lines, up to a cap of 238: 12 lines give 13, 237 give
    // 238, and 250 still give 238.
    Samlingscroll.setRange(0, n > 237 ? 238 : n + 1);
    return true;
}

// Loads the fixed costs in the same three steps as lasProduktrader and with the same meaning of
// the result. Rows past kSheetFixedCosts are not loaded.
bool Form502::lasFastkostnader(const std::string& les_produkt)
{
    std::vector<std::pair<std::string, rt::Currency>> costs;
    try {
        for (const auto& r : fastkost_.read("kalk_kostnad", {"kostnad", "price"}, "navn = ?", {les_produkt})) {
            if (costs.size() == static_cast<std::size_t>(kSheetFixedCosts))
                break;
            costs.emplace_back(data::displayText(r[0]), fromStored(r[1]));
        }
    } catch (const std::exception&) {
        return false;
    }
    kept_.shownAsStored();
    for (int n = 0; n < kSheetFixedCosts; ++n) {
        fast_kostnad[n].clear();
        fast_pris[n] = {};
    }
    int n = 0;
    for (auto& [name, amount] : costs) {
        fast_kostnad[n] = std::move(name);
        fast_pris[n] = amount;
        ++n;
    }
    ant_fastkost = n;
    // The same rule as for the lines with its own cap: 5 costs give 6, and from 92 upwards the end
    // stays at 93.
    kostnadscroll.setRange(0, n > 92 ? 93 : n + 1);
    return true;
}

void Form502::blanke()
{
    // Empties the captions of the fixed-cost sum, the contribution and the overall totals. Label7
    // and Label10, the sums under the line columns, keep their text.
    for (forms::Label* label : {&Label4, &Label35[0], &Label35[1], &Label30, &Label32, &Label28})
        label->setCaption("");
}

// ---------------------------------------------------------------- rows

void Form502::vis_produktrader(int offset)
{
    for (int r = 0; r < kProductRows; ++r) {
        // Row r shows place offset + r of the store: scrolled to 10, row 2 shows place 12. The
        // check below stops at the end of the store rather than reading past it.
        const int p = offset + r;
        if (p < 0 || p >= kSheetLines)
            return;
        arute[r].setText(linje_produkt[p]);
        // An empty name means an empty line, so its other cells are blanked instead of showing a
        // row of zeros.
        if (linje_produkt[p].empty()) {
            for (forms::TextBox* box : {&drute[r], &crute[r], &grute[r]})
                box->setText("");
            for (forms::Label* label : {&erute[r], &irute[r], &jrute[r], &mrute[r], &krute[r]})
                label->setCaption("");
            continue;
        }
        drute[r].setText(cell(linje_antall[p], "#######", "#######.0"));
        crute[r].setText(cell(linje_kost[p], "#######", "#######.00"));
        // The totals get the same pattern twice and so show no decimals, whatever their value.
        // That touches only the text; the store keeps the full amount.
        erute[r].setCaption(cell(linje_totkost[p], "#######", "#######"));
        grute[r].setText(cell(linje_pris[p], "#######", "#######.00"));
        irute[r].setCaption(cell(linje_totpris[p], "#######", "#######"));
        jrute[r].setCaption(cell(linje_tb[p], "#######", "#######.00"));
        mrute[r].setCaption(rt::format(linje_tbprosent[p], "######.0"));
        krute[r].setCaption(cell(linje_tottb[p], "#######", "#######"));
    }
}

void Form502::vis_fastkostrader(int offset)
{
    for (int r = 0; r < kFixedCostRows; ++r) {
        const int p = offset + r;
        if (p < 0 || p >= kSheetFixedCosts)
            return;
        nrute[r].setText(fast_kostnad[p]);
        // An amount appears only beside a name, and without decimals, while fast_pris keeps the
        // exact value.
        lrute[r].setText(fast_kostnad[p].empty() ? std::string() : rt::format(fast_pris[p], "#######"));
    }
}

// ---------------------------------------------------------------- adding a line from a source

bool Form502::kanLeggeTilLinje()
{
    // The count comes from lasProduktrader, which stops at kSheetLines, so a calculation with more
    // rows in its table also counts as full here.
    if (ant_kostnader < kSheetLines)
        return true;
    app().msgBox("Kalkylen har redan " + std::to_string(kSheetLines) +
                 " produkter. Fler produkter kan inte läggas till.");
    return false;
}

bool Form502::kanLeggeTilFastkost()
{
    if (ant_fastkost < kSheetFixedCosts)
        return true;
    app().msgBox("Kalkylen har redan " + std::to_string(kSheetFixedCosts) +
                 " fasta kostnader. Fler fasta kostnader kan inte läggas till.");
    return false;
}

// Writes one line to the open calculation and reloads the lines from the table. The vector must
// hold quantity, type, cost and price in that order: the INSERT names no columns, so the six
// values go in by position. Returns whether the INSERT ran.
bool Form502::leggTilLinje(const std::string& navn, const std::vector<data::Value>& amountTypeCostPrice)
{
    // The open calculation is tested first, so without one the call ends quietly and the message
    // about a full sheet cannot appear.
    if (current_prod.empty() || !kanLeggeTilLinje())
        return false;
    std::vector<data::Value> row{current_prod, navn};
    row.insert(row.end(), amountTypeCostPrice.begin(), amountTypeCostPrice.end());
    const bool ran = reportFailure(app(), tmp_query("INSERT INTO kalk_produkt VALUES (?, ?, ?, ?, ?, ?)", row));
    // Once set, the mark stays set: a later line that fails does not undo what an earlier one
    // changed.
    changedHere_ = changedHere_ || ran;
    lesinn_produkt(Produktbox.text());
    return ran;
}

// Tells whether navn is the open calculation or holds it at any depth, by walking its lines
// breadth first. With A open and B holding C, which holds A, the queue gives B, C, A and the
// answer is true. A failed read throws to kalk_lesinn, which then adds nothing.
bool Form502::innehallerApen(const std::string& navn)
{
    auto same = [](const std::string& a, const std::string& b) { return text::compareSwedish(a, b) == 0; };
    std::set<std::string> seen;
    std::deque<std::string> next{navn};
    while (!next.empty()) {
        // Upper case makes two spellings of a name one entry in seen, which compares strings
        // exactly.
        const std::string name = text::upper(next.front());
        next.pop_front();
        if (same(name, current_prod))
            return true;
        // A name already visited is not opened again. Without this, calculations that hold each
        // other would keep the queue filled for ever.
        if (!seen.insert(name).second)
            continue;
        // Only lines of type 'k' are calculations and can hold others; the 'o' and 'p' lines added
        // below end the walk.
        for (const auto& r : readCalc("SELECT produkt FROM kalk_produkt WHERE navn = ? AND Type = 'k'", {name}))
            next.push_back(data::displayText(r[0]));
    }
    return false;
}

void Form502::kalk_lesinn(const std::string& les_produkt)
{
    try {
        if (current_prod.empty())
            return;
        // A calculation that holds the open one would count itself, and its
        // totals would grow with every refresh.
        if (innehallerApen(les_produkt)) {
            app().msgBox("Kalkylen " + les_produkt +
                         " kan inte läggas till, eftersom den är eller innehåller den öppna kalkylen.");
            return;
        }
        // The added line takes its cost and price from the calculation's stored totals, not from
        // its separate lines.
        const auto rows = readCalc("SELECT totcost, totprice FROM kalk WHERE navn = ?", {les_produkt});
        if (rows.empty())
            return;
        // 10000 is a quantity of 1, as stored numbers count ten-thousandths.
        leggTilLinje(les_produkt, {std::int64_t{10000}, std::string("k"), toStored(fromStored(rows[0][0])),
                                   toStored(fromStored(rows[0][1]))});
    } catch (const std::exception&) {
    }
}

void Form502::kost_lesinn(const std::string& les_produkt)
{
    try {
        const auto rows = readCalc("SELECT Antall, Prstk, Salgxmva FROM Produkt WHERE Produkt = ?", {les_produkt});
        if (rows.empty())
            return;
        const auto& r = rows[0];
        // Unlike the other two sources, a product calculation brings its own quantity, from
        // Antall, instead of starting at 1.
        leggTilLinje(les_produkt, {toStored(fromStored(r[0])), std::string("o"), toStored(fromStored(r[1])),
                                   toStored(fromStored(r[2]))});
    } catch (const std::exception&) {
    }
}

void Form502::prod_lesinn(const std::string& les_produkt)
{
    try {
        const auto rows = readCalc("SELECT innpris, utpris FROM produktliste WHERE produkt = ?", {les_produkt});
        if (rows.empty())
            return;
        // The list's prices are handled as text and may not be numbers. listProductPrices has then
        // already told the user, so an empty result just means that no line is added.
        const auto prices =
            listProductPrices(app(), les_produkt, data::displayText(rows[0][0]), data::displayText(rows[0][1]));
        if (prices)
            leggTilLinje(les_produkt, {std::int64_t{10000}, std::string("p"), prices->cost, prices->price});
    } catch (const std::exception&) {
    }
}

// Turns a list product's two price texts into stored values. Both must be numeric and within
// range, or the user gets a message and the result is empty; there is never a result with only one
// of them.
std::optional<LineCostPrice> listProductPrices(forms::Application& app, const std::string& produkt,
                                               const std::string& innpris, const std::string& utpris)
{
    if (!rt::isNumeric(innpris) || !rt::isNumeric(utpris)) {
        app.msgBox("Produkten " + produkt +
                   " i Produkt Listan har en kostnad eller ett pris som inte är ett tal, så den kan inte räknas med. "
                   "Rätta kostnad och pris i Produkt Listan.");
        return std::nullopt;
    }
    // A number past what a line holds (an older file's) is told with the
    // sheet's limit.
    try {
        return LineCostPrice{toStored(rt::ccur(innpris)), toStored(rt::ccur(utpris))};
    } catch (const RuntimeError& e) {
        // Only an overflow is explained here. Other errors go on to the caller, so they are not
        // reported as a number that is too large.
        if (e.number() != err::Overflow)
            throw;
        app.msgBox(kSheetCannotStore);
        return std::nullopt;
    }
}

void Form502::finn_kilde(int row, int keyCode)
{
    // A copy, because adding a line reloads the rows and overwrites this cell while the functions
    // called below still refer to the name.
    const std::string name = arute[row].text();
    if (name.empty() || !isNewRow(row) || keyCode != 13)
        return;
    // All three tables are asked before anything is decided. If one read throws, the method ends,
    // as an unfinished search must not pass for "not found" and start a new line.
    bool inKalk = false, inProdukt = false, inListe = false;
    try {
        inKalk = !readCalc("SELECT navn FROM kalk WHERE navn = ?", {name}).empty();
        inProdukt = !readCalc("SELECT Produkt FROM Produkt WHERE Produkt = ?", {name}).empty();
        inListe = !readCalc("SELECT produkt FROM produktliste WHERE produkt = ?", {name}).empty();
    } catch (const std::exception&) {
        return;
    }
    // A name in both kalk and produktliste gives 1 + 0 + 1 = 2 and opens the choice; a single hit
    // is added at once, and none goes to ny_linje.
    const int sources = int(inKalk) + int(inProdukt) + int(inListe);
    if (sources == 1) {
        if (inKalk)
            kalk_lesinn(name);
        else if (inProdukt)
            kost_lesinn(name);
        else
            prod_lesinn(name);
    } else if (sources > 1) {
        tryEach([&] {
            auto& choice = app().form<velgdatabase_form>();
            // The name and the buttons are set before the window is shown, and only the sources
            // that have the product can be chosen.
            choice.fra = name;
            choice.produktliste.setVisible(inListe);
            choice.kostnadskalk.setVisible(inProdukt);
            choice.kalkyle.setVisible(inKalk);
            app().showForm(choice);
        });
    } else {
        ny_linje(row);
    }
}

// ---------------------------------------------------------------- "Välj källa"

velgdatabase_form::velgdatabase_form(forms::Application& app) : Form(app, "velgdatabase_form")
{
    messages::lookAsNotice(*this, "Välj källa", 5535, 1230);
    messages::placeLabel(Label1, 240, 120, 5055, 435,
                         "Produkten finns 2 eller fler platser, varifrån vill du hämta den ?");
    common::placeButton(produktliste, "Produkt Listan", 240, 660, 1455, 405);
    common::placeButton(kostnadskalk, "Produkt Kalkyl", 1980, 660, 1575, 405);
    common::placeButton(kalkyle, "Kalkyl", 3840, 660, 1455, 405);
    // One handler serves all three buttons; they differ only in the Form502 method passed in. The
    // name and the application are fetched before the window unloads, and the line is added only
    // if Form502 is still loaded.
    auto choose = [this](void (Form502::*add)(const std::string&)) {
        forms::Application& program = this->app();
        const std::string name = fra;
        tryEach([&] {
            if (program.isLoaded<Form502>())
                (program.form<Form502>().*add)(name);
        });
        tryEach([this] { unload(); });
    };
    // choose is captured by value because the local one is gone when the constructor ends, long
    // before a click.
    kalkyle.Click.set([choose] { choose(&Form502::kalk_lesinn); });
    kostnadskalk.Click.set([choose] { choose(&Form502::kost_lesinn); });
    produktliste.Click.set([choose] { choose(&Form502::prod_lesinn); });
}

void velgdatabase_form::Form_Load() { centre(); }

ZK_WINDOW(Form502);
ZK_WINDOW(velgdatabase_form);

} // namespace zk::costing
