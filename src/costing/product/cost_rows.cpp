// Form515's cost rows: a cell that is changed stores its line (or the cost
// of the cost list) at once, and the lines are read again; a new row finds
// its cost in the cost list as the user types, or creates the cost when it
// is not there; a double click removes a line; the page keys move the view.
#include "costing/product/product_calculation.h"

#include "app/menu_actions.h"
#include "common/text_selection.h"
#include "common/type_ahead.h"
#include "costing/launcher.h"
#include "costing/module_windows.h"
#include "costing/number_keys.h"
#include "costing/product/cost_dialogs.h"
#include "costing/product/cost_list.h"
#include "costing/product/currency_table.h"
#include "costing/store.h"
#include "platform/system/errors.h"
#include "platform/system/text.h"

#include <exception>

namespace zk::costing {

namespace {

// The quantity of a cell as it is stored (the text read as a regional
// number, times 10000). Raises for a text that is not a number.
std::int64_t storedQuantity(const forms::TextBox& cell) { return toStored(rt::ccur(cell.text())); }

// The factor of a cell as the cost list's 16-bit field takes it: the
// number its text begins with.
data::Value factorValue(const forms::TextBox& cell)
{
    const double v = rt::val(cell.text());
    if (v == static_cast<double>(static_cast<std::int64_t>(v)))
        return static_cast<std::int64_t>(v);
    return v;
}

} // namespace

void Form515::wireRows()
{
    for (int i = 0; i < kRows; ++i) {
        // Name.
        arute[i].GotFocus.set([this, i] {
            kept_.focusMoved();
            gammel_verdi = arute[i].text();
            if (isNewRow(i)) {
                tryEach([this] { leggtildata.refresh(); });
                showSearch(true);
            }
        });
        arute[i].Change.set([this, i] {
            if (arute[i].hasFocus())
                tryEach([this, i] { common::findFrom(leggtildata, "Kostnad", arute[i].text()); });
        });
        common::applyKeys(arute[i], {.next = &brute[i]});
        arute[i].KeyUp.set([this, i](int& key, int) {
            finn_kostnad(i, key);
            if (key == forms::key::F12 && isNewRow(i))
                arute[i].setText(display.text());
        });
        arute[i].LostFocus.set([this, i] {
            finn_kostnad(i, common::kEnterKey);
            showSearch(false);
        });
        arute[i].DblClick.set([this, i] { taBortLinje(i); });

        // Quantity.
        brute[i].GotFocus.set([this, i] {
            kept_.focusMoved();
            app::faa_fokus();
            gammel_verdi = brute[i].text();
        });
        common::checkPastes(brute[i], numberKeys(app()));
        brute[i].KeyPress.set([this, i, rule = numberKeys(app())](int& key) {
            common::filterKey(rule, key);
            if (key != common::kEnterKey)
                return;
            key = 0;
            storeQuantity(i);
            tryEach([this, i] {
                if (kost_pris.at(static_cast<std::size_t>(lineOf(i))) == rt::Currency{})
                    crute[i].setFocus();
                else
                    downOneRow(i);
            });
        });
        brute[i].LostFocus.set([this, i] {
            if (!arute[i].text().empty() && brute[i].text().empty())
                brute[i].setText("0");
            if (brute[i].text() != gammel_verdi)
                storeQuantity(i);
        });

        // Unit.
        crute[i].GotFocus.set([this, i] {
            kept_.focusMoved();
            app::faa_fokus();
            gammel_verdi = crute[i].text();
        });
        common::checkPastes(crute[i], {});
        crute[i].KeyPress.set([this, i](int& key) {
            if (common::isBarOrQuote(key)) {
                key = 0;
                return;
            }
            if (key != common::kEnterKey)
                return;
            key = 0;
            storeUnit(i);
            common::moveFocus(&drute[i]);
        });
        crute[i].LostFocus.set([this, i] {
            if (crute[i].text() != gammel_verdi)
                storeUnit(i);
        });

        // Price: "," is entered as ".".
        drute[i].GotFocus.set([this, i] {
            kept_.focusMoved();
            gammel_verdi = drute[i].text();
            app::faa_fokus();
        });
        common::checkPastes(drute[i], numberKeys(app()));
        drute[i].KeyPress.set([this, i, rule = numberKeys(app())](int& key) {
            common::filterKey(rule, key);
            if (key == ',')
                key = '.';
            if (key != common::kEnterKey)
                return;
            key = 0;
            tryEach([this, i] { downOneRow(i); });
        });
        drute[i].LostFocus.set([this, i] {
            if (!arute[i].text().empty() && drute[i].text().empty())
                drute[i].setText("0");
            if (drute[i].text() != gammel_verdi)
                storePrice(i);
        });

        // Factor.
        frute[i].GotFocus.set([this, i] {
            kept_.focusMoved();
            gammel_verdi = frute[i].text();
            app::faa_fokus();
        });
        common::checkPastes(frute[i], numberKeys(app()));
        frute[i].KeyPress.set([this, i, rule = numberKeys(app())](int& key) {
            common::filterKey(rule, key);
            if (key == common::kEnterKey && !isNewRow(i))
                lagre_enhet(i);
        });
        frute[i].LostFocus.set([this, i] {
            if (!arute[i].text().empty() && frute[i].text().empty())
                frute[i].setText("0");
            if (frute[i].text() != gammel_verdi && !isNewRow(i))
                lagre_enhet(i);
        });
        frute[i].MouseMove.set([this](int, int, double, double) { visFaktorHjelp(); });

        erute[i].MouseMove.set([this](int, int, double, double) {
            for (forms::TextBox* box : {&Text41, &Text16, &Text20})
                box->setVisible(false);
        });
    }
    Label18[0].MouseMove.set([this](int, int, double, double) { visFaktorHjelp(); });
    MouseMove.set([this](int, int, double, double) {
        for (forms::TextBox* box : {&Text41, &Text16, &Text20})
            box->setVisible(false);
    });
    Samlingscroll.Change.set([this] { vis_kostrader(Samlingscroll.value()); });
    Samlingscroll.Scroll.set([this] { vis_kostrader(Samlingscroll.value()); });
    KeyDown.set([this](int& key, int) {
        if (Produktbox.hasFocus())
            return;
        if (key == forms::key::PageDown)
            sidaNer();
        else if (key == forms::key::PageUp)
            sidaUpp();
    });

    Command1.Click.set([this] { visBudgetFranProduktKalkyl(app()); });
    Command9.Click.set([this] { visProduktSimulering(app()); });
    Command3.Click.set([this] { tryEach([this] { app().show<Form519>(); }); });
    Command5.Click.set([this] { Command5_Click(); });
    Check1.Click.set([this] { Text9.setVisible(Check1.value() == 1); });
    Produktbox.Click.set([this] { Produktbox_Click(); });
}

void Form515::showSearch(bool on)
{
    display.setVisible(on);
    leggtildata.setVisible(on);
    kalkylelabel.setVisible(on);
    if (on) {
        Text9.setVisible(false);
        Check1.setValue(0);
    }
}

// Enter at the end of a row: to the next row's name, or in the last row
// the view one line down (while it can go) and the same row's name.
void Form515::downOneRow(int i)
{
    if (i == kRows - 1) {
        if (Samlingscroll.value() < Samlingscroll.max())
            Samlingscroll.setValue(Samlingscroll.value() + 1);
        arute[kRows - 1].setFocus();
    } else {
        arute[i + 1].setFocus();
    }
}

// A cell of an existing row stores its line or cost; a new row checks
// whether its cost can be made.
void Form515::storeQuantity(int i)
{
    if (isNewRow(i))
        sjekk_ny_rad(i);
    else
        lagre_antall(i);
}

void Form515::storeUnit(int i)
{
    if (isNewRow(i))
        sjekk_ny_rad(i);
    else
        lagre_enhet(i);
}

void Form515::storePrice(int i)
{
    if (isNewRow(i))
        sjekk_ny_rad(i);
    else
        lagre_pris(i);
}

void Form515::lagre_antall(int i)
{
    std::int64_t quantity;
    try {
        quantity = storedQuantity(brute[i]);
    } catch (const std::exception&) {
        return;
    }
    try {
        linjer_.write(linjer_.rowsWith("Produktlistedel", arute[i].text()), {{"Antall", quantity}});
    } catch (const std::exception& e) {
        radFel(e, [this, i] { lagre_antall(i); });
        return;
    }
    lesinn(current_prod);
}

void Form515::radFel(const std::exception& e, std::function<void()> again)
{
    if (!kept_.failed(app(), e, std::move(again)))
        lesinn(current_prod);
}

void Form515::legg_til_linje(int i)
{
    if (!kanLeggeTilLinje())
        return;
    try {
        reportFailure(app(), tmp_query("INSERT INTO Produktsamling VALUES (?, ?, ?)",
                                       {Produktbox.text(), arute[i].text(), storedQuantity(brute[i])}));
    } catch (const std::exception&) {
        return;
    }
    lesinn(Produktbox.text());
}

void Form515::lagre_enhet(int i)
{
    try {
        kostnader_.write(kostnader_.rowsWith("Kostnad", arute[i].text()),
                         {{"Enhet", crute[i].text()}, {"Faktor", factorValue(frute[i])}});
    } catch (const std::exception& e) {
        radFel(e, [this, i] { lagre_enhet(i); });
        return;
    }
    lesinn(current_prod);
}

void Form515::lagre_pris(int i)
{
    try {
        kostnader_.write(kostnader_.rowsWith("Kostnad", arute[i].text()),
                         {{"Pris", drute[i].text()}, {"Antall", std::string("1")}});
    } catch (const std::exception& e) {
        radFel(e, [this, i] { lagre_pris(i); });
        return;
    }
    lesinn(current_prod);
}

void Form515::sjekk_ny_rad(int i)
{
    try {
        if (rt::val(drute[i].text()) != 0 && storedQuantity(brute[i]) != 0 && !crute[i].text().empty() &&
            !arute[i].text().empty())
            ny_kostnad(i);
    } catch (const std::exception&) {
        // A quantity that is no number yet: nothing to store.
    }
}

void Form515::ny_kostnad(int i)
{
    if (!kanLeggeTilLinje())
        return;
    // A name longer than the cost list takes would be stored cut, and the
    // line would name another cost: the cost is not made.
    if (text::length(arute[i].text()) > kNameLength) {
        app().msgBox(kCostNotAdded);
        return;
    }
    const data::StatementOutcome outcome =
        tmp_query("INSERT INTO Kostndb VALUES (?, '', ?, 1, ?, 0, ?)",
                  {arute[i].text(), drute[i].text(), crute[i].text(), factorValue(frute[i])});
    if (!reportFailure(app(), outcome))
        return;
    if (outcome.passedOver > 0) {
        // A cost of that name is there already, or a value the list cannot
        // take: no line for a cost that was not made.
        app().msgBox(kCostNotAdded);
        return;
    }
    legg_til_linje(i);
}

void Form515::finn_kostnad(int i, int key)
{
    if (arute[i].text().empty() || !isNewRow(i) || key != common::kEnterKey)
        return;
    std::vector<std::vector<data::Value>> found;
    try {
        found = readCalc("SELECT Kostnad FROM Kostndb WHERE Kostnad = ?", {arute[i].text()});
    } catch (const std::exception&) {
        return;
    }
    if (found.empty()) {
        frute[i].setText("1");
        sjekk_ny_rad(i);
    } else {
        brute[i].setText("1");
        legg_til_linje(i);
    }
    // The cell of the row the focus is going to shows what the row was just
    // given (a quantity of 1, the cost's price): typing replaces it.
    for (forms::TextBox* cell : {&brute[i], &crute[i], &drute[i], &frute[i]})
        if (app().focused() == cell)
            common::selectEntryDefault(*cell);
}

void Form515::taBortLinje(int i)
{
    const int k = lineOf(i);
    if (k > ant_kostnader || k >= kMaxLines)
        return;
    reportFailure(app(), tmp_query("DELETE FROM Produktsamling WHERE Produkt = ? AND Produktlistedel = ?",
                                   {Produktbox.text(), kost_navn[static_cast<std::size_t>(k)]}));
    lesinn(current_prod);
    if (k == ant_kostnader) {
        display.setVisible(true);
        leggtildata.setVisible(true);
    }
}

// PageDown and PageUp move the view 18 lines, never past line 55; a view
// past the scroll bar's maximum is not taken.
void Form515::sidaNer()
{
    const int v = Samlingscroll.value();
    const int next = v > 38 ? 55 : v + 18;
    if (next > Samlingscroll.max())
        return;
    Samlingscroll.setValue(next);
    vis_kostrader(next);
}

void Form515::sidaUpp()
{
    const int v = Samlingscroll.value();
    const int next = v < 18 ? 0 : v - 18;
    if (next > Samlingscroll.max())
        return;
    Samlingscroll.setValue(next);
    vis_kostrader(next);
}

// "Tillbaka": the calculation stored, the window hidden, the launcher shown,
// the simulation of the calculation closed. A row another program changed
// meanwhile keeps the window as the user answered.
void Form515::Command5_Click()
{
    forms::Application& program = app();
    bool goOn = true;
    tryEach([this, &goOn] { goOn = lagre_produkt(); });
    if (!goOn)
        return;
    tryEach([this] { hide(); },
            [&program] { program.show<Form510>(); },
            [&program] { program.unloadByName("Form531"); });
}

} // namespace zk::costing
