// Form530: its design, the store of the simulations, the list, the buttons
// and the printout.
#include "costing/simulation/simulation_window.h"

#include "common/look.h"
#include "common/printouts.h"
#include "costing/simulation/simulation_dialogs.h"
#include "costing/store.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/images.h"

#include <exception>
#include <filesystem>

namespace zk::costing {

namespace {

// navn, innpris, utpris, antall; navn, utpris, antall, innpris.
const SimulationStore kFreeStore{"Samenligne_produkt",
                                            {"navn", "innpris", "utpris", "antall"},
                                            "Samenligne_linjer",
                                            {"navn", "utpris", "antall", "innpris"}};

constexpr SheetTexts kFreeSheet{.priceNo = "Nei",
                                .costYes = "Ja ",
                                .costNo = "Nej",
                                .quantityAnswer = "Antal",
                                .quantityQuestion = "Om du ändrar detta så fält kommer alla linjer nedanför att bli "
                                                    "borttagna. Vill du fortsätta?",
                                .roundsNeededQuantity = false};

// Row r starts at 1080 + 225 * r and is 195 high, which leaves 30 free between rows. Row 18 runs
// from 5130 to 5325.
constexpr int kFirstRowTop = 1080;
constexpr int kRowStep = 225;
constexpr int kRowHeight = 195;

// Left edge and width of each column, 30 apart inside a frame: 120 + 1095 + 30 gives 1245. The
// first four lie in Shape1 and the last four in Shape2, so a changed width moves its neighbours
// and perhaps the frames.
constexpr std::array<SheetColumn, 8> kColumns = {
    {{120, 1095}, {1245, 1320}, {2595, 1095}, {3720, 645}, {4545, 1200}, {5775, 1095}, {6900, 1200}, {8130, 1200}}};

// The picture of ny_Image, delivered with the program; without it the
// picture box stays empty and still opens "Ny".
const forms::Picture& newPicture()
{
    // Loaded at the first call and kept for the rest of the run. A failed load is kept as well, as
    // an empty picture, and is not tried again.
    static const forms::Picture picture = [] {
        try {
            return sys::loadDeliveredPicture(std::filesystem::path(ZK_PICTURE_DIR) / "ny.bmp");
        } catch (const std::exception&) {
            return forms::Picture{};
        }
    }();
    return picture;
}

} // namespace

// Lays out the controls and connects the clicks, but chooses no simulation: current_prod stays
// empty until lesinn_form has filled the list and a choice in it reaches Produktbox_Click.
Form530::Form530(forms::Application& app) : SimulationSheet(app, "Form530", kSimulationRows, kFreeSheet)
{
    setCaption("Simulering");
    setClientSize(9480, 6435);
    setFont(common::arial());
    borderStyle = 3;
    maxButton = false;

    messages::placeLabel(Label1, 120, 120, 1150, 255, "Produkt");
    Label1.setFontBold(true);
    Produktbox.move(1335, 60, 2580, 315);
    common::placeButton(Command11, "Ny", 3990, 60, 795, 315);
    common::placeButton(Command1, "Skriv Ut", 4830, 60, 1005, 315);
    common::placeButton(slett, "Ta Bort", 5880, 60, 855, 315);
    common::placeButton(Command2, "Tillbaka", 6780, 60, 1005, 315);

    // The frames follow the number of rows: with 19 rows this is 1080 + 225 * 18 + 195 = 5325, and
    // the frames end 90 lower at 5415, just above Text1 at 5490.
    const int rowsBottom = kFirstRowTop + kRowStep * (rader - 1) + kRowHeight;
    Shape1.move(60, 420, 4425 - 60, rowsBottom + 90 - 420);
    Shape2.move(4485, 420, 9390 - 4485, rowsBottom + 90 - 420);
    placeColumns(kColumns, 720, 480, kRowHeight, [](int r, int) { return kFirstRowTop + kRowStep * r; });
    for (int r = 0; r < rader; ++r)
        erute[r].setForeColor(forms::rgb(255, 0, 0));

    Text1.move(120, 5490, 8775, 495);
    Text1.setBackColor(common::kLightBlue);
    Text1.setFont(common::arial(9, true));
    for (forms::CommandButton* b : {&Command10, &Command9, &Command3, &Command5, &Command6, &Command4, &Command7,
                                    &Command8})
        b->setBackColor(common::kLightBlue);
    Command10.move(510, 6000, 915, 375);
    Command9.move(1440, 6000, 915, 375);
    // The three yes buttons share one place, and so do the three no buttons below, so just one
    // pair can be in view at a time.
    for (forms::CommandButton* yes : {&Command3, &Command5, &Command6})
        yes->move(3360, 6000, 915, 375);
    for (forms::CommandButton* no : {&Command4, &Command7, &Command8})
        no->move(4290, 6000, 915, 375);

    Picture1.move(8640, 6000, 600, 450);
    Picture1.setTabStop(false);
    ny_Image.move(60, 30, 480, 390);
    ny_Image.setContainer(&Picture1);
    ny_Image.setPicture(newPicture());
    ny_Image.setStretch(true);

    Produktbox.Click.set([this] { Produktbox_Click(); });
    Command11.Click.set([this] { openNew(); });
    ny_Image.Click.set([this] { openNew(); });
    slett.Click.set([this] { tryEach([this] { this->app().show<slett_produkt_form>(); }); });
    Command2.Click.set([this] { Command2_Click(); });
    Command1.Click.set([this] { skriv_ut(); });
}

void Form530::Form_Load() { centre(); }

// ---------------------------------------------------------------- the store

void Form530::lesinn_form()
{
    // The names are read in full before the list is touched, so a failed read leaves both
    // Produktbox and har_produkt as they were.
    std::vector<std::vector<data::Value>> names;
    try {
        names = readCalc("SELECT navn FROM Samenligne_produkt ORDER BY [navn]");
    } catch (const std::exception& e) {
        reportFailure(app(), e);
        return;
    }
    // Should emptying the list raise Click, Produktbox_Click returns at once while choosing_ is
    // set. Otherwise it could store the open simulation or load one without a name.
    choosing_ = true;
    Produktbox.clear();
    choosing_ = false;
    har_produkt = !names.empty();
    for (const auto& row : names)
        Produktbox.addItem(data::displayText(row[0]));
}

bool Form530::lesinn(const std::string& les_produkt)
{
    // Read first: a simulation that cannot be read leaves the sheet as it was.
    StoredRows stored;
    try {
        stored = readStored(kFreeStore, les_produkt, true);
    } catch (const std::exception& e) {
        reportFailure(app(), e);
        return false;
    }

    // From here on the sheet is overwritten. A name without a base record keeps what the reset of
    // row 0 leaves.
    total_tb = {};
    nullstill_linjer(0);
    if (!stored.base.empty()) {
        // navn, innpris, utpris, antall
        kostnad[0] = fromStored(stored.base[0][1]);
        pris[0] = fromStored(stored.base[0][2]);
        antall[0] = fromStored(stored.base[0][3]);
    }
    try {
        // Quantity times margin per piece: 10 pieces at price 100 and cost 60 give 400. A result
        // past the Currency range raises, and the total is then 0 while the loading goes on.
        total_tb = antall[0] * (pris[0] - kostnad[0]);
    } catch (const RuntimeError&) {
        total_tb = {};
    }
    regne_hoyreside(0);
    // navn, utpris, antall, innpris
    const int next = showLines(stored.lines, {.cost = 3, .price = 1, .quantity = 2});
    costFromBase(next, brute[0].text());
    shownAsLoaded();
    // Set last, after the read has succeeded, so a first load that fails does not make the next
    // choice store a sheet that was never filled.
    skal_lagre = true;
    return true;
}

// Gathers the sheet from the number arrays, not from the boxes' texts: row 0 becomes the base
// record and the later rows become lines. It opens no transaction itself, so the caller must hold
// a CalcScope if the statements are to stand or fall together.
void Form530::lagreInside()
{
    if (current_prod.empty())
        return;
    std::vector<std::vector<data::Value>> lines;
    for (int r = 1; r < rader; ++r) {
        const auto k = static_cast<std::size_t>(r);
        // A row skipped here leaves no gap in the store: with rows 1 and 3 filled, row 3 comes
        // back as row 2 at the next load.
        if (antall[k] == rt::Currency{} || pris[k] == rt::Currency{})
            continue;
        // The order must match the line fields of kFreeStore after navn: utpris, antall, innpris.
        // Price 100, quantity 10 and cost 60 go in as 1000000, 100000 and 600000.
        lines.push_back({toStored(pris[k]), toStored(antall[k]), toStored(kostnad[k])});
    }
    // The base has another order than the lines, with the cost first. All lines are converted by
    // now, so an amount too large to store in one of them raises before the first statement.
    writeStored(kFreeStore, current_prod, {toStored(kostnad[0]), toStored(pris[0]), toStored(antall[0])}, lines);
}

bool Form530::lagre()
{
    // With no simulation open there is nothing to lose, so the answer is true and the caller may
    // go on to close the window or load another.
    if (current_prod.empty())
        return true;
    try {
        // An exception before commit leaves the scope uncommitted, so neither the base nor a line
        // is written.
        CalcScope scope;
        lagreInside();
        scope.commit();
        return true;
    } catch (const std::exception& e) {
        // Told; the simulation stays, or shows what is stored.
        if (tellWriteFailure(app(), e) == data::WayOn::ReadAnew)
            lesinn(current_prod);
        // False even after the stored values were read anew, so that the caller stays on this
        // simulation and the user sees them.
        return false;
    }
}

void Form530::clear2()
{
    for (int r = 1; r < rader; ++r) {
        const auto k = static_cast<std::size_t>(r);
        // Number and text are set together in each row: lagreInside reads the arrays and skriv_ut
        // the boxes, so changing just one would make the store and the printout differ.
        kostnad[k] = kostnad[0];
        pris[k] = antall[k] = {};
        brute[r].setText(brute[0].text());
        for (auto* column : {&drute, &erute, &frute, &grute, &hrute, &irute, &jrute})
            (*column)[r].setText("");
    }
}

bool Form530::Slett_produkt(const std::string&)
{
    try {
        CalcScope scope;
        // tmp_query returns a failure instead of raising it. mustRun raises it, so a failed
        // deletion skips the commit and the base and its lines are removed together or not at all.
        mustRun(tmp_query("DELETE * FROM [samenligne_produkt] WHERE [navn]=?", {current_prod}));
        mustRun(tmp_query("DELETE * FROM [samenligne_linjer] WHERE [navn]=?", {current_prod}));
        scope.commit();
    } catch (const std::exception& e) {
        reportFailure(app(), e);
        return false;
    }
    // Must come before the first one left is chosen: that choice runs Produktbox_Click, which
    // stores the open simulation and would write the deleted one back. With an empty name lagre
    // stores nothing.
    current_prod.clear();
    lesinn_form();
    if (har_produkt)
        Produktbox.setListIndex(0);
    else
        nullstill_linjer(0);
    return true;
}

// ---------------------------------------------------------------- the list

// Choosing a simulation stores the open one first (once a simulation was
// loaded) and loads the chosen one; choosing the open one again loads it
// anew, dropping what was not stored. A store or load that fails keeps the
// open simulation, in the list too.
void Form530::Produktbox_Click()
{
    if (choosing_)
        return;
    const std::string chosen = Produktbox.text();
    // Kept so that a failed store or load can put both the name and the list's choice back.
    const std::string open = current_prod;
    if (chosen != current_prod) {
        // current_prod must still name the old simulation here, because lagre writes the sheet
        // under that name. Changed earlier, the old numbers would be stored under the chosen one.
        if (skal_lagre && !lagre()) {
            showChoice(open);
            return;
        }
        current_prod = chosen;
    }
    if (!lesinn(current_prod)) {
        current_prod = open;
        showChoice(open);
    }
}

void Form530::showStoredAfterReplacement()
{
    lesinn_form();
    if (!current_prod.empty()) {
        showChoice(current_prod);
        // The text equals the name only when the list could show it. If so, the simulation is
        // loaded directly, since showChoice kept the Click from doing it.
        if (Produktbox.text() == current_prod) {
            lesinn(current_prod);
            return;
        }
    }
    // The open simulation is not in the files: the first one there opens,
    // nothing stored over the file put in place.
    current_prod.clear();
    if (har_produkt)
        tryEach([this] { Produktbox.setListIndex(0); });
    else
        nullstill_linjer(0);
}

void Form530::showChoice(const std::string& name)
{
    // Setting the choice in code raises Click as a user's choice does. The flag makes
    // Produktbox_Click ignore it, so nothing is stored or loaded.
    choosing_ = true;
    tryEach([&] {
        if (name.empty())
            Produktbox.setListIndex(-1);
        else
            Produktbox.setText(name);
    });
    choosing_ = false;
}

// ---------------------------------------------------------------- buttons

void Form530::openNew()
{
    tryEach([this] {
        auto& dialog = app().show<ny_produkt>();
        dialog.nytt_navn.setFocus();
    });
}

// "Tillbaka": the open simulation stored and the window closed; a store
// that fails keeps it open.
void Form530::Command2_Click()
{
    if (lagre())
        unload();
}

// ---------------------------------------------------------------- the printout

void Form530::skriv_ut()
{
    using printing::Spc;
    using printing::Tab;
    using printing::Zone;
    forms::Application& program = app();
    try {
        // Prints what the boxes show at this moment, including typing that is not stored yet.
        common::printCopies(program, [this](printing::Printer& p) {
            common::printTitle(p, {Zone, Spc(14), "Simulering"});
            common::ruleBox(p, 12100);
            common::emptyLine(p, 1);
            p.setFontBold(false);
            p.setForeColor(forms::qbColor(1));
            p.setFontSize(12);
            p.print(Zone, Zone, Zone, Zone, Zone, "Datum:", Zone, rt::shortDate(rt::today()));
            p.print(Tab(13), "Namn:   ", current_prod);
            p.setForeColor(forms::qbColor(0));
            p.setFontBold(false);
            common::emptyLine(p, 9);
            p.print(Tab(2), "Kostnad", Tab(17), "Pris", Tab(34), "Antal", Tab(49), "Skillnad i %", Tab(64),
                    "Total Förtjänst", Tab(84), "Förtjänst", Tab(104), "Total Kostnad", Tab(124), "Total Inkomst");
            p.setForeColor(forms::qbColor(10));
            p.setDrawWidth(1);
            common::ruleBox(p, 12100);
            common::emptyLine(p, 1);
            p.setFontSize(9);
            p.setForeColor(forms::qbColor(0));
            for (int r = 0; r < rader; ++r) {
                // Rows without a cost or price text are left out. Scenario rows fresh from clear2
                // have just a cost, so they do not print, while a row lacking only its quantity
                // does.
                if (brute[r].text().empty() || drute[r].text().empty())
                    continue;
                p.print(Tab(2), brute[r].text(), Tab(17), drute[r].text(), Tab(34), erute[r].text(), Tab(51),
                        frute[r].text(), Tab(64), grute[r].text(), Tab(84), hrute[r].text(), Tab(104),
                        irute[r].text(), Tab(124), jrute[r].text());
            }
            p.print();
            p.print();
            p.setFontSize(10);
            p.setForeColor(forms::qbColor(10));
            p.setDrawWidth(1);
            common::ruleBox(p, 12100);
            common::emptyLine(p, 1);
            p.setFontSize(10);
        });
    } catch (const std::exception& e) {
        common::reportPrintFailure(program, e, "Simuleringen kunde inte skrivas ut");
    }
}

ZK_WINDOW(Form530);

} // namespace zk::costing
