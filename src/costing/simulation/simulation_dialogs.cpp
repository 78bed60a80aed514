/*
 * Three small dialogs that act on a simulation sheet owned elsewhere. The first checks a name and
 * three numbers, stores the open simulation together with the new one, and then turns the Form530
 * sheet over to the new one. The second asks before the open simulation is deleted. The third
 * recomputes one row of either sheet; hvem and Index tell it which sheet and row, so they must be
 * set before one of its buttons is pressed. In each, a failed action leaves the dialog open.
 */
#include "costing/simulation/simulation_dialogs.h"

#include "common/key_filters.h"
#include "common/look.h"
#include "costing/number_keys.h"
#include "costing/simulation/product_simulation.h"
#include "costing/simulation/simulation_window.h"
#include "costing/store.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/text.h"

#include <exception>

namespace zk::costing {

namespace {

constexpr const char* kFillEverything =
    "Alla fält måste fyllas i. Pris och Antal måste vara större än 0. Namnet kan ha max 30 tecken.";
constexpr const char* kNameTaken = "Namnet finns redan. Använd ett annat namn.";
constexpr const char* kNameTooLong = "Simuleringskalkylen kan inte skapas med det valda namnet. För många tecken har "
                                     "använts, det kan ha max 30 tecken.";
// Shown when a text does not convert; a number that is too large is told as an overflow instead.
constexpr const char* kNotNumbers = "Kostnad, pris och antal måste skrivas med siffror.";

} // namespace

// ---------------------------------------------------------------- ny_produkt

ny_produkt::ny_produkt(forms::Application& app) : Form(app, "ny_produkt")
{
    setCaption("Simulera");
    setClientSize(5160, 2820);
    setFont(common::arial());
    borderStyle = 3;
    maxButton = false;
    minButton = false;

    messages::placeLabel(Label1[1], 120, 120, 4920, 480,
                         "Skriv in namn, kostnad, pris och antal på produkten du vill göra simuleringskalkyl på.");
    Label1[1].setWordWrap(true);
    // Read with the same k as captions. Row k stands at 780 + 450 * k, so the buttons at 780 and
    // 1230 line up with the first two rows.
    const std::pair<forms::Label*, forms::TextBox*> rows[] = {
        {&name, &nytt_navn}, {&innprislabel, &innpris}, {&utprislabel, &utpris}, {&antallabel, &antall}};
    const char* captions[] = {"Namn:", "Kostnad:", "Pris:", "Antal:"};
    int tab = 0;
    for (int k = 0; k < 4; ++k) {
        const int top = 780 + 450 * k;
        common::placeFieldCaption(*rows[k].first, 120, top, 900, captions[k]);
        rows[k].first->setAlignment(1);
        common::placeField(*rows[k].second, 1140, top, k == 0 ? 2550 : 1335);
        rows[k].second->setTabIndex(tab++);
    }
    common::placeButton(ok, "OK", 3870, 780, 1095, 375);
    common::placeButton(cancel, "Avbryt", 3870, 1230, 1095, 375);
    ok.setTabIndex(tab++);
    cancel.setTabIndex(tab++);

    common::checkPastes(nytt_navn, {});
    // Setting key to 0 drops the key: typed bars and quotes are kept out of the name, and Enter
    // moves on to the cost.
    nytt_navn.KeyPress.set([this](int& key) {
        if (common::isBarOrQuote(key)) {
            key = 0;
        } else if (key == common::kEnterKey) {
            key = 0;
            innpris.setFocus();
        }
    });
    // Each box with the control Enter leads to: cost, price, quantity, then OK.
    const std::pair<forms::TextBox*, forms::Control*> numbers[] = {
        {&innpris, &utpris}, {&utpris, &antall}, {&antall, &ok}};
    for (const auto& [box, next] : numbers) {
        // The handler runs long after the numbers array is gone, so it keeps a copy of the pointer
        // and not a reference into the array.
        forms::Control* to = next;
        common::checkPastes(*box, numberKeys(app));
        box->KeyPress.set([this, to, rule = numberKeys(app)](int& key) {
            // The filter comes first, so the test for Enter sees what it left in key.
            common::filterKey(rule, key);
            if (key != common::kEnterKey)
                return;
            key = 0;
            to->setFocus();
        });
    }
    ok.Click.set([this] { ok_Click(); });
    cancel.Click.set([this] { unload(); });
}

// "OK": everything is checked before anything is written; the open
// simulation is stored and the new one made in one transaction, then
// opened. What cannot be done keeps the dialog open with what was typed.
void ny_produkt::ok_Click()
{
    forms::Application& program = app();
    const std::string navn = nytt_navn.text();
    for (forms::TextBox* box : {&nytt_navn, &innpris, &utpris, &antall}) {
        if (box->text().empty()) {
            program.msgBox(kFillEverything);
            return;
        }
    }
    // A longer name would be stored cut, and could be another simulation's.
    if (text::length(navn) > kNameLength) {
        program.msgBox(kNameTooLong);
        tryEach([this] { nytt_navn.setFocus(); });
        return;
    }
    // Filled in the order of the INSERT below, which names no columns: name, cost, price,
    // quantity. Changing the order of the loop would put numbers in the wrong columns.
    std::vector<data::Value> stored{navn};
    for (forms::TextBox* box : {&innpris, &utpris, &antall}) {
        try {
            stored.push_back(toStored(rt::ccur(box->text())));
        } catch (const RuntimeError& e) {
            // A text that overflows is still a number, so the message about digits would mislead.
            // Either way the focus goes to the box at fault and the boxes after it are not tried.
            if (e.number() == err::Overflow)
                reportFailure(program, e);
            else
                program.msgBox(kNotNumbers);
            tryEach([box] { box->setFocus(); });
            return;
        }
    }
    // A total contribution past what the sheet holds would show as 0.
    try {
        // Called only for the error it may throw; the result is not used.
        SimulationSheet::totalContribution(rt::ccur(innpris.text()), rt::ccur(utpris.text()), rt::ccur(antall.text()));
    } catch (const RuntimeError& e) {
        reportFailure(program, e);
        tryEach([this] { antall.setFocus(); });
        return;
    }
    // The store's own comparison: a name differing only in letter case is
    // taken too.
    std::vector<std::vector<data::Value>> existing;
    try {
        // Looked up before the transaction is opened, so a taken name is told without the open
        // simulation being stored.
        existing = readCalc("SELECT navn FROM Samenligne_produkt WHERE navn = ?", {navn});
    } catch (const std::exception& e) {
        reportFailure(program, e);
        return;
    }
    if (!existing.empty()) {
        program.msgBox(kNameTaken);
        tryEach([this] { nytt_navn.setFocus(); });
        return;
    }

    auto& sheet = program.form<Form530>();
    try {
        // Both writes share this scope and the commit comes last, so the open simulation is not
        // stored without the new one. The open one must be written now, because the sheet is about
        // to be filled with other figures.
        CalcScope scope;
        sheet.lagreInside();
        // A name another program stored meanwhile is passed over.
        mustWrite(tmp_query("INSERT INTO Samenligne_produkt VALUES (?,?,?,?)", stored));
        scope.commit();
    } catch (const RuntimeError& e) {
        // The name was free at the lookup but can be taken before the INSERT, so a duplicate is
        // still possible here and gets the same message.
        if (e.number() == err::DuplicateValue) {
            program.msgBox(kNameTaken);
            tryEach([this] { nytt_navn.setFocus(); });
        } else if (tellWriteFailure(program, e) == data::WayOn::ReadAnew) {
            // current_prod still names the previous simulation at this point, so that is the one
            // read again.
            sheet.lesinn(sheet.current_prod);
        }
        return;
    } catch (const std::exception& e) {
        reportFailure(program, e);
        return;
    }
    sheet.lesinn_form();
    // Changed only after the commit; the returns above leave the sheet on the simulation it had.
    sheet.current_prod = navn;
    sheet.lesinn(navn);
    tryEach([&] { sheet.Produktbox.setText(navn); });
    // What follows uses the references and the name held in local variables, not the members of
    // the dialog just closed.
    unload();
    // The sheet shows the new simulation, also after it was closed meanwhile.
    tryEach([&] { program.showForm(sheet); });
    // Row 1 is the first scenario row; row 0 holds the figures just entered.
    tryEach([&] { sheet.drute[1].setFocus(); });
    sheet.clear2();
}

// ---------------------------------------------------------------- slett_produkt_form

slett_produkt_form::slett_produkt_form(forms::Application& app) : Form(app, "slett_produkt_form")
{
    setCaption("Ta Bort");
    setClientSize(4680, 1560);
    setFont(common::arial());
    borderStyle = 3;
    maxButton = false;
    minButton = false;
    messages::placeLabel(tekst, 240, 240, 4200, 480, "Är du säker på att du vill ta bort denna produkt ?");
    tekst.setWordWrap(true);
    tekst.setAlignment(2);
    common::placeButton(yepp, "Ja", 960, 960, 1095, 375);
    common::placeButton(nope, "Nej", 2640, 960, 1095, 375);
    // The open simulation goes, whichever the list shows; a deletion that
    // fails is told, and the question stays.
    yepp.Click.set([this] {
        // Written with this-> because the constructor's parameter app hides the member function of
        // that name. The sheet is looked up at each click, so the name is the one in its box at
        // that moment.
        auto& sheet = this->app().form<Form530>();
        if (sheet.Slett_produkt(sheet.Produktbox.text()))
            unload();
    });
    nope.Click.set([this] { unload(); });
}

// ---------------------------------------------------------------- Recalculate_form

Recalculate_form::Recalculate_form(forms::Application& app) : Form(app, "Recalculate_form")
{
    setCaption("Rekalkylere Antal eller Pris");
    setClientSize(5400, 1680);
    setFont(common::arial());
    borderStyle = 3;
    maxButton = false;
    minButton = false;
    messages::placeLabel(textlabel, 240, 180, 4920, 660,
                         "Vill du rekalkylera antalet och behålla priserna eller rekalkylera Priserna och behålla "
                         "Antal ?");
    textlabel.setWordWrap(true);
    common::placeButton(amount, "Rekalkylera Antal", 600, 1020, 1935, 375);
    common::placeButton(price, "Rekalkylera Pris", 2865, 1020, 1935, 375);
    // The flag tells what the row takes over from the base: false the price, true the quantity.
    amount.Click.set([this] { recompute(false); });
    price.Click.set([this] { recompute(true); });
}

// "Rekalkylera Antal" gives the row the base's price (and so a new
// quantity), "Rekalkylera Pris" the base's quantity. Only a sheet that is
// open is asked.
void Recalculate_form::recompute(bool quantity)
{
    forms::Application& program = app();
    auto ask = [&](SimulationSheet& sheet) {
        // Checked against the sheet that is asked, since each has its own number of rows. With
        // seven rows, 6 is the last index allowed and 7 is refused; the error ends in the catch
        // below.
        if (Index < 0 || Index >= sheet.rader)
            throw RuntimeError(err::InvalidCall, "No such row");
        if (quantity)
            sheet.regne_erad(Index, false);
        else
            sheet.regne_drad(Index, false);
    };
    try {
        // The two names are compared exactly as spelt here, so whoever sets hvem must use the same
        // spelling. If neither matches, or the sheet is not loaded, nothing is recomputed and the
        // dialog closes.
        if (hvem == "form531" && program.isLoaded<Form531>())
            ask(program.form<Form531>());
        if (hvem == "Form30" && program.isLoaded<Form530>())
            ask(program.form<Form530>());
    } catch (const std::exception&) {
        // Skips unload, so the question stays on screen and the other choice can be tried; no
        // message is given.
        return;
    }
    unload();
}

ZK_WINDOW(ny_produkt);
ZK_WINDOW(slett_produkt_form);
ZK_WINDOW(Recalculate_form, forms::Reach::Registry);

} // namespace zk::costing
