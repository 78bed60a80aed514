// Form515: its design, loading, the list of product calculations, choosing
// one, reading its stored results and its cost lines, and the row display.
#include "costing/product/product_calculation.h"

#include "app/menu_actions.h"
#include "common/look.h"
#include "costing/launcher.h"
#include "costing/module_windows.h"
#include "costing/product/cost_dialogs.h"
#include "costing/product/currency_table.h"
#include "costing/store.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/text.h"

#include <exception>

namespace zk::costing {

namespace {

// Row i has its top at 945 + 225 * i, so row 2 stands at 1395. The step exceeds the height by 30,
// which is the gap between neighbouring rows; a height above the step would make the cells
// overlap.
constexpr int kFirstRowTop = 945;
constexpr int kRowStep = 225;
constexpr int kRowHeight = 195;

// Where each column of the rows stands: left, width.
struct Column {
    int left;
    int width;
    const char* heading;
};
// Each Column places both a heading and the cells below it, so a change here moves the two
// together. Left plus width has to stay below the next column's left: the name column ends at 2310
// and the quantity starts at 2385.
constexpr Column kName{105, 2205, "Kostnad"};
constexpr Column kQuantity{2385, 765, "Antal"};
constexpr Column kUnit{3195, 375, "Enhet"};
constexpr Column kPrice{3600, 915, "Pris"};
constexpr Column kSum{4560, 1095, "Summa"};
constexpr Column kFactor{5760, 375, "Faktor"};

// The captions of the result panel (Label1), by index.
constexpr const char* kPanelCaptions[] = {"Antal:",    "Svinn:",      "%",       "Material",    "Emballage",
                                          "Arbete",    "Svinn",       "Summa kr:", "Tb i kr:",  "Tb i %:",
                                          "exkl. moms:", "Moms %:",   "inkl. moms:", "%",       "Avslag",
                                          "Försäljningspris 2"};

constexpr int kPanelLeft = 6720;
constexpr int kPanelBoxLeft = 8100;
constexpr int kPanelBoxWidth = 1335;

// The raw value counts ten-thousandths, so a remainder means decimals: 12.5 is 125000 raw and
// leaves 5000, while 12 is 120000 and leaves 0. vis_kostrader picks its number formats by this
// test.
bool isWhole(rt::Currency v) { return v.raw() % 10000 == 0; }

} // namespace

// ---------------------------------------------------------------- design

Form515::Form515(forms::Application& app) : Form(app, "Form515")
{
    setCaption("Produkt Kalkyl");
    setClientSize(12420, 7020);
    setFont(common::arial());
    keyPreview = true;
    design();
    wireRows();
    wireFields();
    wireMenus();
}

void Form515::design()
{
    messages::placeLabel(Label2, 105, 180, 855, 255, "Produkt:");
    Label2.setFontBold(true);
    Produktbox.move(990, 120, 3255, 315);
    designRows();
    designPanel();

    Check1.move(105, 5940, 1455, 255);
    Check1.setCaption("Kommentarer");
    Text9.move(105, 6240, 5760, 660);
    Text9.setMultiLine(true);
    Text9.setScrollBars(2);
    Text9.setVisible(false);

    common::placeButton(Command3, "Kostnads Listan", 10200, 5520, 1815, 375);
    common::placeButton(Command1, "Budget", 10200, 5940, 1815, 375);
    common::placeButton(Command9, "Simulera", 10200, 6360, 1815, 375);
    common::placeButton(Command5, "Tillbaka", 8220, 6360, 1815, 375);

    // Hidden holders.
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &Text15, &Text8, &Text4, &Text3, &Text5, &Label21, &Label4, &Label11, &Label15, &Label53, &Label54,
             &Label55, &Label56})
        c->setVisible(false);
    // These hidden labels carry settings from the row of Data11. Label4 gives vis_kostrader the
    // number of decimals for quantities, while Label11 and Label15 tell Form_Activate whether to
    // show sales price 2 and the factor column.
    Label4.bind(Data11, "info");
    Label11.bind(Data11, "salg2");
    Label15.bind(Data11, "fakt");
    Data11.setVisible(false);

    // The three help boxes over the factor column.
    for (forms::TextBox* box : {&Text41, &Text16, &Text20}) {
        box->setVisible(false);
        box->setMultiLine(true);
        box->setLocked(true);
        box->setTabStop(false);
        box->setBackColor(common::kLightBlue);
        box->setForeColor(common::kDarkRed);
        box->setFont(common::arial(9));
    }
    mskrprod.setVisible(false);
    mny.setShortcut("Ctrl+N");
    mskriv.setShortcut("Ctrl+P");
}

void Form515::designRows()
{
    // The headings of the number columns stand over their right-aligned
    // numbers; the narrow unit and factor columns' run on to the right.
    const Column* headings[] = {&kFactor, &kName, &kQuantity, &kUnit, &kPrice, &kSum};
    // The factor heading comes first in the array because Form_Load hides it as Label18[0]. The
    // array has six entries, so Label18 must not hold more than six labels.
    for (int h = 0; h < Label18.count(); ++h) {
        const Column& col = *headings[h];
        // The comparison is by address, which works because the array points at the constants
        // themselves and not at copies of them.
        const bool narrow = &col == &kUnit || &col == &kFactor;
        messages::placeLabel(Label18[h], col.left, kFirstRowTop - 270, narrow ? 600 : col.width, 225, col.heading);
        Label18[h].setFontBold(true);
        if (&col == &kQuantity || &col == &kPrice || &col == &kSum)
            Label18[h].setAlignment(1);
    }
    for (int i = 0; i < kRows; ++i) {
        const int top = kFirstRowTop + kRowStep * i;
        arute[i].move(kName.left, top, kName.width, kRowHeight);
        brute[i].move(kQuantity.left, top, kQuantity.width, kRowHeight);
        crute[i].move(kUnit.left, top, kUnit.width, kRowHeight);
        drute[i].move(kPrice.left, top, kPrice.width, kRowHeight);
        erute[i].move(kSum.left, top, kSum.width, kRowHeight);
        frute[i].move(kFactor.left, top, kFactor.width, kRowHeight);
        for (forms::TextBox* cell : {&brute[i], &drute[i], &erute[i]})
            cell->setAlignment(1);
        // The sum cell shows kost_sum, a worked-out figure, so it takes no typing and the Tab key
        // passes it by.
        erute[i].setLocked(true);
        erute[i].setTabStop(false);
        for (forms::TextBox* cell : {&arute[i], &brute[i], &crute[i], &drute[i], &erute[i], &frute[i]})
            cell->setFontSize(8);
    }
    const int rowsBottom = kFirstRowTop + kRowStep * kRows;
    // The bar covers 5720 to 5975 and the factor column starts at 5760, so the two cannot be shown
    // together at these places. That fits the start state, where Form_Load hides the factor
    // column.
    Samlingscroll.move(5720, kFirstRowTop, 255, rowsBottom - kFirstRowTop);
    // A provisional range, until lesinn sets it from the number of lines it has loaded.
    Samlingscroll.setRange(0, 1);
    Samlingscroll.setSmallChange(1);
    Samlingscroll.setLargeChange(18);
    Line11[0].setPoints(6000, kFirstRowTop - 300, 6000, rowsBottom);
    Line9[0].setPoints(105, kFirstRowTop - 30, 6000, kFirstRowTop - 30);
    Line14[0].setPoints(105, rowsBottom + 15, 6000, rowsBottom + 15);
    Line14[1].setVisible(false);
    Line14[2].setPoints(105, rowsBottom + 420, 6465, rowsBottom + 420);

    // The search over the cost list, shown in a new row's turn.
    display.move(105, rowsBottom + 90, kName.width, 285);
    display.setLocked(true);
    display.setTabStop(false);
    display.bind(leggtildata, "Kostnad");
    leggtildata.move(2385, rowsBottom + 90, 2190, 300);
    leggtildata.setCaption("  Sök - Nästa");
    messages::placeLabel(kalkylelabel, 4620, rowsBottom + 120, 1950, 255, "Tryck F12 för att lägga till");
    for (forms::Control* c : std::initializer_list<forms::Control*>{&display, &leggtildata, &kalkylelabel})
        c->setVisible(false);

    // The labour-factor line, which nothing shows.
    const char* labour[] = {"Arbeidsfaktor Totalt:", "x", "", "=", "", "", "", "kr", "kr", "", "Arbeidskostnad"};
    for (int k = 0; k < 11; ++k) {
        messages::placeLabel(Label9[k], 105 + 560 * k, rowsBottom + 450, 555, 225, labour[k]);
        Label9[k].setVisible(false);
    }
}

void Form515::designPanel()
{
    Shape1.move(kPanelLeft - 120, 60, 2940, 5400);
    messages::placeLabel(Label3, kPanelLeft, 120, 2600, 285, "Produktions Kostnad");
    Label3.setFont(common::arial(11, true));
    Option1.move(kPanelLeft, 480, 1095, 255);
    Option1.setCaption("Per st.");
    Option2.move(kPanelLeft + 1320, 480, 1095, 255);
    Option2.setCaption("Totalt");
    // Per piece is the starting choice, and it has to agree with the boxes: the row helper below
    // leaves the per-piece boxes visible and hides the totals.
    Option1.setValueSilently(true);

    for (int k = 0; k < Label1.count(); ++k)
        Label1[k].setCaption(kPanelCaptions[k]);
    // Places one line of the panel. The per-piece box and the total box get the same position and
    // only one of them is meant to be seen at a time, so the total starts hidden. Quantity and
    // waste have no separate total and pass nullptr.
    auto row = [&](int caption, forms::TextBox* perPiece, forms::TextBox* total, int top) {
        messages::placeLabel(Label1[caption], kPanelLeft, top + 30, 1380, 225, kPanelCaptions[caption]);
        perPiece->move(kPanelBoxLeft, top, kPanelBoxWidth, 285);
        perPiece->setAlignment(1);
        if (total) {
            total->move(kPanelBoxLeft, top, kPanelBoxWidth, 285);
            total->setAlignment(1);
            total->setVisible(false);
        }
    };
    row(0, &Text2, nullptr, 900);
    row(1, &Text29, nullptr, 1230);
    Text29.setWidth(735);
    messages::placeLabel(Label1[2], kPanelBoxLeft + 780, 1260, 255, 225, "%");
    row(3, &Text50, &Text1, 1680);
    row(4, &Text30, &Text17, 1980);
    row(5, &Text49, &Text10, 2280);
    row(6, &Text31, &Text11, 2580);
    row(7, &Text12, &Text6, 2940);
    row(8, &Text14, &Text23, 3360);
    row(9, &Text7, &Text18, 3660);
    row(10, &Text25, &Text22, 3960);
    row(11, &Text26, &Text19, 4260);
    row(12, &Text13, &Text21, 4560);
    for (forms::TextBox* result : {&Text50, &Text30, &Text49, &Text31, &Text12, &Text1, &Text17, &Text10, &Text11,
                                   &Text6, &Text33, &Text34, &Text32})
        result->setLocked(true);
    for (forms::Label* caption : {&Label1[7], &Label1[12]})
        caption->setFontBold(true);

    // Sales price 2.
    const int left2 = 9720;
    Shape4.move(left2 - 60, 840, 2640, 2100);
    messages::placeLabel(Label1[15], left2, 900, 2200, 255, "Försäljningspris 2");
    Label1[15].setFontBold(true);
    messages::placeLabel(Label1[14], left2, 1290, 1000, 225, "Avslag");
    Text35.move(left2 + 1380, 1260, 735, 285);
    messages::placeLabel(Label1[13], left2 + 2160, 1290, 255, 225, "%");
    Line4.setPoints(left2, 1620, left2 + 2520, 1620);
    messages::placeLabel(Label9[11], left2, 1740, 1300, 225, "Tb i kr:");
    Text34.move(left2 + 1380, 1710, 1095, 285);
    // Label9[4] was already placed and hidden as an empty part of the labour line in designRows.
    // design() runs designRows first, so the position and caption given here are the ones that
    // last; in the opposite order the label would end up back in the labour line.
    messages::placeLabel(Label9[4], left2, 2070, 1300, 225, "Tb i %:");
    Text32.move(left2 + 1380, 2040, 1095, 285);
    messages::placeLabel(Label38, left2, 2400, 1340, 435, "Försäljningspris exkl.:");
    Text33.move(left2 + 1380, 2400, 1095, 285);
    for (forms::TextBox* box : {&Text35, &Text34, &Text32, &Text33})
        box->setAlignment(1);
    // Sales price 2 starts hidden, after its controls have been placed. Form_Activate brings it
    // out when the salg2 setting is 2.
    skjul_salgspris2();

    // The print quantities, hidden from the start.
    messages::placeLabel(Label57, left2, 3240, 2200, 225, "Antall - for utskrift");
    // Each pair ties a caption to its box so that the loop can place and hide them together. The
    // boxes are filled from Printer1 to Printer3 in lesinn_alt even while they are hidden.
    const std::pair<forms::Label*, forms::TextBox*> quantities[] = {
        {&Label58, &Text46}, {&Label59, &Text47}, {&Label60, &Text48}};
    const char* captions[] = {"Antall 1 ", "Antall 2", "Antall 3"};
    for (int k = 0; k < 3; ++k) {
        messages::placeLabel(*quantities[k].first, left2, 3570 + 330 * k, 1000, 225, captions[k]);
        quantities[k].second->move(left2 + 1380, 3540 + 330 * k, 1095, 285);
        quantities[k].first->setVisible(false);
        quantities[k].second->setVisible(false);
    }
    Label57.setVisible(false);
}

// ---------------------------------------------------------------- load, activate, unload

void Form515::Form_Load()
{
    centre();
    // The factor column and the labour line hidden; the scroll bar and the
    // row lines at their narrow places.
    tryEach([this] {
        for (int i = 0; i < kRows; ++i)
            frute[i].setVisible(false);
        Label18[0].setVisible(false);
        Text4.setText("");
        Text5.setVisible(false);
        Text3.setVisible(false);
        Samlingscroll.setLeft(5720);
        Line11[0].setPoints(6000, Line11[0].y1(), 6000, Line11[0].y2());
        Line9[0].setPoints(Line9[0].x1(), Line9[0].y1(), 6000, Line9[0].y2());
        Line14[0].setPoints(Line14[0].x1(), Line14[0].y1(), 6000, Line14[0].y2());
        Line14[2].setVisible(false);
        const std::string& file = app().form<Form510>().databasenavn;
        leggtildata.setDatabaseName(file);
        leggtildata.setRecordSource("Kostndb");
        // In name order: the search finds the first name not less than the typed text.
        leggtildata.setOrderBy("Kostnad");
        Data11.setDatabaseName(file);
        Data11.setRecordSource("egne");
    });
}

void Form515::Form_Activate()
{
    // The settings arrive as label text, so a caption that does not convert to a number ends in
    // the message below. A failure at the first setting also skips the second, and the factor
    // column then stays as it was.
    try {
        if (rt::cdbl(Label11.caption()) == 2)
            vis_salgspris2();
        if (rt::cdbl(Label15.caption()) == 2)
            vis_faktor();
    } catch (const std::exception&) {
        app().msgBox("Hittar inte databasen.");
    }
}

void Form515::Form_Unload()
{
    // Closing this way stores nothing.
    app().unloadByName("Form531");
    app().unload<Form541>();
}

// ---------------------------------------------------------------- statements

data::StatementOutcome Form515::tmp_query(const std::string& sql, const std::vector<data::Value>& params)
{
    // The costing:: qualifier is needed. Without it the name would resolve to this member
    // function, which would then call itself without end.
    return costing::tmp_query(sql, params);
}

// ---------------------------------------------------------------- the list

void Form515::lesinn_form()
{
    try {
        // The names are read before the box is cleared, so a failed read leaves the old list
        // standing instead of an empty one.
        const auto names = readCalc("SELECT Produkt FROM Produkt ORDER BY Produkt");
        Produktbox.clear();
        har_produkt = !names.empty();
        // Without any calculation there is nothing a cost line could belong to, so the name cells
        // are locked until a later call finds at least one.
        for (int i = 0; i < kRows; ++i)
            arute[i].setLocked(!har_produkt);
        for (const auto& row : names)
            Produktbox.addItem(data::displayText(row[0]));
    } catch (const std::exception&) {
        // The list stays as it was.
    }
}

void Form515::Produktbox_Click()
{
    // choosing_ is set while the code itself changes the box, so that a click event raised by that
    // change does not store or load anything.
    if (choosing_)
        return;
    const std::string chosen = Produktbox.text();
    if (chosen != current_prod) {
        // Storing comes first, while current_prod still names the calculation being left. Choosing
        // the name that is already open skips this whole block and simply reads the calculation
        // again.
        if (!lagre_produkt()) {
            // The open calculation stays, as the user answered.
            choosing_ = true;
            tryEach([this] { Produktbox.setText(current_prod); });
            choosing_ = false;
            return;
        }
        lagreProduktSimulering(app());
        current_prod = chosen;
        // lesinn draws the rows from the bar's current value, so the reset must come before the
        // load for a new calculation to open at its first line.
        Samlingscroll.setValue(0);
    }
    blanke_hode();
    lesinn_alt(current_prod);
    // lesinn_alt normally loads the lines itself, but it returns before that when the header
    // cannot be read or converted. This call still brings in the cost lines in those cases.
    lesinn(current_prod);
}

// The columns of Produkt after its name, in the table's order.
const std::vector<std::string>& produktKolumner()
{
    // The order is a contract with lesinn_alt, which picks the values by position: index 0 is
    // Antall for Text2 and index 12 is Svinn for Text29. A column inserted in the middle shifts
    // every index after it.
    static const std::vector<std::string> columns{"Antall",     "Printer1",      "Printer2",       "Printer3", "Prstk",
                                                  "Db_kr",      "Db_prosent",    "Salgxmva",       "salginkmva",
                                                  "Moms_prosent", "Avslag_prosent", "Komentar",     "Svinn"};
    return columns;
}

void Form515::lesinn_alt(const std::string& navn)
{
    std::vector<std::vector<data::Value>> rows;
    try {
        // shownName_ follows only a successful read, so after a failure it still matches the rows
        // that were read before.
        rows = shown_.read("Produkt", produktKolumner(), "Produkt = ?", {navn});
        shownName_ = navn;
    } catch (const std::exception&) {
        return;
    }
    if (!rows.empty()) {
        const auto& r = rows.front();
        try {
            Text2.setText(storedText(r[0]));
            Text46.setText(data::displayText(r[1]));
            Text47.setText(data::displayText(r[2]));
            Text48.setText(data::displayText(r[3]));
            Text12.setText(storedText(r[4]));
            Text14.setText(storedText(r[5]));
            // This percentage is read at its own scale, unlike the other figures. The one text
            // goes to the per-piece box, the total box and the hidden Text15, so all three start
            // out equal.
            const std::string tb = storedText(r[6], Scale::Billion);
            Text7.setText(tb);
            Text15.setText(tb);
            Text18.setText(tb);
            Text25.setText(storedText(r[7]));
            Text13.setText(storedText(r[8]));
            Text26.setText(storedText(r[9]));
            Text35.setText(storedText(r[10]));
            Text9.setText(data::displayText(r[11]));
            Text29.setText(storedText(r[12]));
        } catch (const std::exception&) {
            return;
        }
    }
    lesinn(navn);
    // The snapshot is taken after lesinn because lesinn ends by recalculating the figures.
    // Clearing it first means that a failure in storedRow leaves it empty and not filled with the
    // previous calculation's values.
    workedOutAtRead_.clear();
    if (!rows.empty())
        tryEach([this] { workedOutAtRead_ = storedRow(); });
}

void Form515::visLagrad()
{
    // shown_ is empty after the read when no row is stored under current_prod. Only then, and only
    // if a name was set at all, does the window move on to the first stored calculation.
    blanke_hode();
    lesinn_alt(current_prod);
    if (!shown_.empty() || current_prod.empty())
        return;
    visForstaLagrade(*this);
}

void Form515::showStoredAfterReplacement()
{
    // The order matters: the list is refilled first, its answer decides whether the simulation
    // closes, and the stored figures are shown last. choosing_ goes along because Produktbox_Click
    // ignores clicks while it is set.
    kept_.shownAsStored();
    // The simulation of a calculation the files no longer hold closes
    // unstored: there is nothing left to store it under. The first one
    // stored is chosen below.
    if (!listStoredKeepingOpen(*this, choosing_))
        stangProduktSimulering(app(), current_prod);
    visLagrad();
}

bool Form515::kanLeggeTilLinje()
{
    // The store arrays have kMaxLines places, with indexes 0 to kMaxLines - 1, so one more line is
    // allowed only while the count is below that limit.
    if (ant_kostnader < kMaxLines)
        return true;
    app().msgBox("Produktkalkylen har redan " + std::to_string(kMaxLines) +
                 " kostnader. Fler kostnader kan inte läggas till.");
    return false;
}

void Form515::lesinn(const std::string& navn)
{
    // The lines with their costs, read in one statement before anything
    // changes: a load that fails leaves the store as it was. A line whose
    // cost the list no longer holds comes with Null in the cost's columns.
    std::vector<std::vector<data::Value>> lines;
    try {
        // The lines and their costs, as the cells write them back: the
        // line's and the cost's row ids come last.
        ShownRows::Reading reading = ShownRows::beginReading();
        // The subquery picks a single cost row by its rowid. A plain join on the name would repeat
        // a line whenever two costs share that name, and the repeated line would be counted twice.
        lines = readCalc("SELECT s.Produktlistedel, s.Antall, k.Kostnad, k.Enhet, k.Pris, k.Antall, k.Rabatt, "
                         "k.Faktor, s.rowid, k.rowid FROM Produktsamling AS s LEFT JOIN Kostndb AS k ON k.rowid = "
                         "(SELECT rowid FROM Kostndb WHERE Kostnad = s.Produktlistedel LIMIT 1) "
                         "WHERE s.Produkt = ? ORDER BY s.rowid",
                         {navn});
        std::vector<std::vector<data::Value>> lineRows, costRows;
        for (const auto& l : lines) {
            // Both row lists start with the row id, followed by values in the order of the column
            // names given to take below. For costs that means name, price, quantity, unit, factor,
            // hence the indexes 2, 4, 5, 3, 7. The discount, index 6, is used for the price but
            // not kept here.
            lineRows.push_back({l[8], l[0], l[1]});
            costRows.push_back({l[9], l[2], l[4], l[5], l[3], l[7]});
        }
        // The same reading serves both calls, so the one that moves it away has to come second.
        linjer_.take(reading, "Produktsamling", {"Produktlistedel", "Antall"}, "Produkt = ?", {navn},
                     std::move(lineRows));
        kostnader_.take(std::move(reading), "Kostndb", {"Kostnad", "Pris", "Antall", "Enhet", "Faktor"},
                        "Kostnad IN (SELECT Produktlistedel FROM Produktsamling WHERE Produkt = ?)", {navn},
                        std::move(costRows));
    } catch (const std::exception&) {
        return;
    }
    // The loop below writes to arrays of fixed size, so surplus lines are cut off here. linjer_
    // and kostnader_ were filled before the cut and hold the rows as they were read.
    if (lines.size() > static_cast<std::size_t>(kMaxLines))
        lines.resize(kMaxLines);
    const std::vector<CurrencyRow> currencies = app().form<Form541>().rows();

    // The whole store is cleared, not just the part about to be filled. vis_kostrader takes an
    // empty name as an empty row, so leftovers from a longer calculation would otherwise appear
    // below the new lines.
    for (int j = 0; j < kMaxLines; ++j) {
        kost_navn[j].clear();
        kost_enhet[j].clear();
        kost_antall[j] = kost_pris[j] = kost_sum[j] = {};
        kost_faktor[j] = 0;
    }
    int j = 0;
    for (const auto& line : lines) {
        const std::string name = data::displayText(line[0]);
        kost_navn[j] = name;
        try {
            // A quantity that cannot be converted becomes zero, so the line keeps its place and
            // name instead of ending the load.
            kost_antall[j] = fromStored(line[1]);
        } catch (const std::exception&) {
            kost_antall[j] = {};
        }
        // Index 2 is the cost's own name, which is Null when the join found no match. The line
        // keeps its name and quantity, with price and factor left at the zeros set above.
        if (data::isNull(line[2])) {
            app().msgBox(" Kostnaden " + name +
                         " är borttagen eller har bytt namn i Kostnads Listan. Ta bort den här också eller "
                         "korrigera Kostnads Listen");
        } else {
            // A cost whose price cannot be worked out loads as a missing one
            // does: the line counts, without price, unit or factor.
            try {
                const std::int16_t faktor = rt::cint(rt::cdbl(data::displayText(line[7])));
                // The price is worked out before unit and factor are stored, so if it fails those
                // two are still empty and zero from the clearing above.
                kost_pris[j] = unitPrice(data::displayText(line[4]), data::displayText(line[5]),
                                         data::displayText(line[6]), faktor, currencies);
                kost_enhet[j] = data::displayText(line[3]);
                kost_faktor[j] = faktor;
            } catch (const std::exception&) {
                kost_pris[j] = {};
                app().msgBox(" Kostnaden " + name +
                             " har ett pris som inte kan räknas ut. Rätta pris, antal, rabatt och faktor i Kostnads "
                             "Listan eller kursen i Valuta.");
            }
        }
        ++j;
    }
    ant_kostnader = j;
    kept_.shownAsStored();
    // With 12 lines the bar runs to 13, past the last line at index 11, so empty rows can be
    // scrolled into view. From 250 lines on, the end is fixed at 230.
    Samlingscroll.setRange(0, j < 250 ? j + 1 : 230);
    // kost_sum was reset above and the rows display it, so the recalculation has to come before
    // the drawing.
    regne();
    vis_kostrader(Samlingscroll.value());
}

// ---------------------------------------------------------------- rows

void Form515::vis_kostrader(int start)
{
    for (int i = 0; i < kRows; ++i) {
        const int k = start + i;
        if (k < 0 || k >= kMaxLines)
            return;     // past the end of the store: the rows below keep what they show
        arute[i].setText(kost_navn[k]);
        if (kost_navn[k].empty()) {
            for (forms::TextBox* cell : {&brute[i], &crute[i], &drute[i], &erute[i], &frute[i]})
                cell->setText("");
            continue;
        }
        crute[i].setText(kost_enhet[k]);
        frute[i].setText(std::to_string(kost_faktor[k]));
        // Whole quantities are shown without decimals. Others follow the setting in Label4: 2.5
        // gets one decimal when it is 1 and three when it is 3.
        if (isWhole(kost_antall[k])) {
            brute[i].setText(rt::format(kost_antall[k], "#######"));
        } else {
            const double decimals = rt::val(Label4.caption());
            if (decimals == 1)
                brute[i].setText(rt::format(kost_antall[k], "#######.0"));
            else if (decimals == 3)
                brute[i].setText(rt::format(kost_antall[k], "#######.000"));
        }
        // The # placeholder prints nothing for a zero, so without this line a quantity of zero
        // would look like an empty cell. The money helper below treats zero the same way for price
        // and sum.
        if (kost_antall[k] == rt::Currency{})
            brute[i].setText("0");
        auto money = [](rt::Currency v) {
            if (v == rt::Currency{})
                return std::string("0");
            return rt::format(v, isWhole(v) ? "#######" : "#######.00");
        };
        drute[i].setText(money(kost_pris[k]));
        erute[i].setText(money(kost_sum[k]));
    }
}

void Form515::blanke_hode()
{
    // The boxes are emptied before a calculation is read, so a name with no stored row does not
    // show these figures from the one before.
    for (forms::TextBox* box : {&Text50, &Text31, &Text30, &Text49, &Text12, &Text14, &Text25, &Text13, &Text1,
                                &Text11, &Text17, &Text10, &Text6, &Text23, &Text22, &Text21, &Text18, &Text19,
                                &Text47, &Text48, &Text46, &Text35, &Text7, &Text26, &Text29})
        box->setText("");
}

// ---------------------------------------------------------------- prices

int costGroup(int factor)
{
    // Factors of three and four digits are grouped by their first digit: 150 and 1200 give 1, 250
    // gives 2, 3100 gives 3. Two-digit factors do not follow that pattern, since everything from 3
    // to 98 is group 3, 15 and 25 included. Factors outside the ranges, such as 0, 99 or 400, give
    // 0.
    if (factor == 1 || (factor >= 100 && factor <= 199) || (factor >= 1000 && factor <= 1999))
        return 1;
    if (factor == 2 || (factor >= 200 && factor <= 299) || (factor >= 2000 && factor <= 2999))
        return 2;
    if ((factor >= 3 && factor <= 98) || (factor >= 300 && factor <= 399) || (factor >= 3000 && factor <= 3999))
        return 3;
    return 0;
}

// Works out the price of one unit: price divided by quantity, less the discount, times the
// currency rate. A price of 200 for 4 gives 50, a 10 percent discount makes it 45, and a rate of
// 1.5 makes it 67.5. Conversion errors are left to the caller; lesinn catches them and reports the
// cost by name.
rt::Currency unitPrice(const std::string& pris, const std::string& antall, const std::string& rabatt,
                       std::int16_t faktor, const std::vector<CurrencyRow>& currencies)
{
    rt::Currency price = rt::ccur(pris) / rt::ccur(antall);
    const rt::Currency discount = rt::ccur(rabatt);
    const rt::Currency hundred = rt::Currency::fromInt(100);
    // Only a discount strictly between 0 and 99 counts. Zero, negative values and anything from 99
    // up leave the price unreduced, while 98 leaves 2 percent of it.
    if (discount > rt::Currency{} && discount < rt::Currency::fromInt(99))
        price = price * (hundred - discount) / hundred;
    const std::string code = std::to_string(faktor);
    // The factor doubles as the key to the currency table and is compared as text, so a row with
    // "07" does not match factor 7. Without a match the price stays as it is. The loop does not
    // stop at the first match, so two rows with the same factor would both multiply the price.
    for (const CurrencyRow& row : currencies)
        if (!row.factor.empty() && row.factor == code)
            price = price * rt::ccur(row.rate);
    return price;
}

ZK_WINDOW(Form515);

} // namespace zk::costing
