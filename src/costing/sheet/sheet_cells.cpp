// Form502's cells: a product row's name finds its source as the user types
// and adds the line when it is left; a loaded row's number cells store
// their line at once; a new row becomes a line typed by hand ("e") once
// its four cells are filled; a double click removes a line. The fixed-cost
// rows store, add and remove fixed costs the same way.
#include "costing/sheet/calculation_sheet.h"

#include "app/menu_actions.h"
#include "common/key_filters.h"
#include "common/type_ahead.h"
#include "costing/number_keys.h"
#include "costing/store.h"
#include "platform/system/errors.h"

#include <exception>

namespace zk::costing {

namespace {

// The stored form of a cell: its text read as a regional number, times
// 10000. False for a text that is not a number (nothing to store), and,
// the user told, for one too large to store.
bool storedCell(forms::Application& app, const forms::TextBox& cell, std::int64_t& value)
{
    try {
        value = toStored(rt::ccur(cell.text()));
        return true;
    } catch (const std::exception& e) {
        const auto* r = dynamic_cast<const RuntimeError*>(&e);
        if (r && r->number() == err::Overflow)
            app.msgBox(kSheetCannotStore);
        return false;
    }
}

} // namespace

void Form502::wireRows()
{
    for (int i = 0; i < kProductRows; ++i) {
        // Name.
        arute[i].GotFocus.set([this, i] {
            kept_.focusMoved();
            gammel_verdi = arute[i].text();
            tryEach([this] { kostnaddata.refresh(); }, [this] { produktdata.refresh(); },
                    [this] { kalkyledata.refresh(); });
            if (isNewRow(i))
                showSourcePanel(true);
        });
        arute[i].Change.set([this, i] {
            if (!arute[i].hasFocus())
                return;
            try {
                const std::string typed = arute[i].text();
                common::findFrom(kostnaddata, "Produkt", typed);
                common::findFrom(produktdata, "produkt", typed);
                common::findFrom(kalkyledata, "navn", typed);
            } catch (const std::exception&) {
            }
        });
        common::applyKeys(arute[i], {.next = &drute[i]});
        arute[i].KeyUp.set([this, i](int& key, int) {
            if (!isNewRow(i))
                return;
            if (key == forms::key::F9)
                arute[i].setText(kostnadsfelt.text());
            else if (key == forms::key::F11)
                arute[i].setText(produktlistefelt.text());
            else if (key == forms::key::F12)
                arute[i].setText(kalkylefelt.text());
        });
        arute[i].LostFocus.set([this, i] {
            finn_kilde(i, common::kEnterKey);
            showSourcePanel(false);
        });
        arute[i].DblClick.set([this, i] { slettLinje(i); });

        // The number cells.
        struct NumberCell {
            forms::ControlArray<forms::TextBox>* cells;
            void (Form502::*write)(int);
            const char* refused;
        };
        const NumberCell numbers[] = {{&drute, &Form502::lagre_antall, "Använd endast siffror!"},
                                      {&crute, &Form502::lagre_kost, "Använd endast tal"},
                                      {&grute, &Form502::lagre_pris, "Använd endast siffror!"}};
        for (const NumberCell& n : numbers) {
            forms::TextBox& box = (*n.cells)[i];
            common::KeyRule rule = numberKeys(app());
            rule.refused = [this, text = std::string(n.refused)] { app().msgBox(text); };
            box.GotFocus.set([this, &box] {
                kept_.focusMoved();
                gammel_verdi = box.text();
            });
            common::checkPastes(box, rule);
            box.KeyPress.set([this, i, &box, rule, write = n.write, cells = n.cells](int& key) {
                common::filterKey(rule, key);
                if (key != common::kEnterKey)
                    return;
                key = 0;
                writeOrAdd(i, write);
                tryEach([&] {
                    if (cells == &drute && linje_kost.at(static_cast<std::size_t>(lineOf(i))) == rt::Currency{})
                        common::moveFocus(&crute[i]);
                    else if (cells == &crute)
                        common::moveFocus(&grute[i]);
                    else
                        nextRow(i);
                });
                // The cell shows what was stored, or the next line when the
                // rows moved on under it: leaving it writes nothing more.
                gammel_verdi = box.text();
            });
            box.LostFocus.set([this, i, &box, write = n.write] {
                if (!arute[i].text().empty() && box.text().empty())
                    box.setText("0");
                if (box.text() != gammel_verdi)
                    writeOrAdd(i, write);
            });
        }
    }
    Samlingscroll.Change.set([this] { vis_produktrader(Samlingscroll.value()); });
    Samlingscroll.Scroll.set([this] { vis_produktrader(Samlingscroll.value()); });
    Command1.Click.set([this] { Command1_Click(); });
}

// A loaded row stores its cell; a new row becomes a line once it is whole.
void Form502::writeOrAdd(int row, void (Form502::*write)(int))
{
    if (isNewRow(row))
        ny_linje(row);
    else
        (this->*write)(row);
}

// Enter at the end of a row: the next row's name; from the last row the
// rows move one line down first, while they can.
void Form502::nextRow(int row)
{
    if (row == kProductRows - 1) {
        if (Samlingscroll.value() < Samlingscroll.max())
            Samlingscroll.setValue(Samlingscroll.value() + 1);
        common::moveFocus(&arute[kProductRows - 1]);
    } else {
        common::moveFocus(&arute[row + 1]);
    }
}

void Form502::lagre_antall(int row) { storeCell(row, "amount"); }
void Form502::lagre_kost(int row) { storeCell(row, "cost"); }
void Form502::lagre_pris(int row) { storeCell(row, "price"); }

// Every stored line of the open calculation with the row's name takes the
// cell's value.
void Form502::storeCell(int row, const char* column)
{
    const forms::TextBox& box = std::string(column) == "amount" ? drute[row]
                                : std::string(column) == "cost" ? crute[row]
                                                                : grute[row];
    std::int64_t value;
    if (!storedCell(app(), box, value))
        return;
    try {
        if (linjer_.write(linjer_.rowsWith("produkt", arute[row].text()), {{column, value}}))
            changedHere_ = true;
    } catch (const std::exception& e) {
        skrivfel(e, true, [this, row, column] { storeCell(row, column); });
        return;
    }
    lesinn_produkt(current_prod);
}

void Form502::ny_linje(int row)
{
    if (arute[row].text().empty() || drute[row].text().empty() || crute[row].text().empty() ||
        grute[row].text().empty())
        return;
    if (!rt::isNumeric(crute[row].text()) || !rt::isNumeric(grute[row].text()))
        return;
    legg_til_linje(row, "e");
}

void Form502::legg_til_linje(int row, const std::string& type)
{
    std::int64_t a, c, p;
    if (!storedCell(app(), drute[row], a) || !storedCell(app(), crute[row], c) || !storedCell(app(), grute[row], p))
        return;
    leggTilLinje(arute[row].text(), {a, type, c, p});
}

// A double click on a loaded line's name removes every stored line of that
// name and type; on the row after the last line it only reads them again.
void Form502::slettLinje(int row)
{
    const int r = lineOf(row);
    if (r > ant_kostnader || r >= kSheetLines)
        return;
    if (reportFailure(app(), tmp_query("DELETE * FROM kalk_produkt WHERE navn = ? AND produkt = ? AND Type = ?",
                                       {current_prod, linje_produkt[r], linje_type[r]})))
        changedHere_ = true;
    lesinn_produkt(current_prod);
}

// ---------------------------------------------------------------- fixed costs

void Form502::wireFixedCosts()
{
    for (int i = 0; i < kFixedCostRows; ++i) {
        nrute[i].GotFocus.set([this, i] {
            kept_.focusMoved();
            gammel_verdi = nrute[i].text();
        });
        common::checkPastes(nrute[i], {});
        nrute[i].KeyPress.set([this, i](int& key) {
            if (common::isBarOrQuote(key)) {
                key = 0;
                return;
            }
            if (key != common::kEnterKey)
                return;
            key = 0;
            common::moveFocus(&lrute[i]);
            ny_fastkost(i);
        });
        nrute[i].LostFocus.set([this, i] { ny_fastkost(i); });
        nrute[i].DblClick.set([this, i] { slettFastkost(i); });

        lrute[i].GotFocus.set([this, i] {
            kept_.focusMoved();
            app::faa_fokus();
            gammel_verdi = lrute[i].text();
        });
        common::checkPastes(lrute[i], numberKeys(app()));
        lrute[i].KeyPress.set([this, i, rule = numberKeys(app())](int& key) {
            common::filterKey(rule, key);
            if (key != common::kEnterKey)
                return;
            key = 0;
            if (fixedOf(i) < ant_fastkost)
                lagre_fast_pris(i);
            else
                ny_fastkost(i);
            tryEach([this, i] {
                if (i == kFixedCostRows - 1) {
                    if (kostnadscroll.value() < kostnadscroll.max())
                        kostnadscroll.setValue(kostnadscroll.value() + 1);
                    common::moveFocus(&nrute[kFixedCostRows - 1]);
                } else {
                    common::moveFocus(&nrute[i + 1]);
                }
            });
        });
        lrute[i].LostFocus.set([this, i] {
            if (lrute[i].text() == gammel_verdi)
                return;
            if (fixedOf(i) < ant_fastkost)
                lagre_fast_pris(i);
            else
                ny_fastkost(i);
        });
    }
    kostnadscroll.Change.set([this] { vis_fastkostrader(kostnadscroll.value()); });
    kostnadscroll.Scroll.set([this] { vis_fastkostrader(kostnadscroll.value()); });
}

void Form502::lagre_fast_pris(int row)
{
    std::int64_t value;
    if (!storedCell(app(), lrute[row], value))
        return;
    try {
        if (fastkost_.write(fastkost_.rowsWith("kostnad", nrute[row].text()), {{"price", value}}))
            changedHere_ = true;
    } catch (const std::exception& e) {
        skrivfel(e, false, [this, row] { lagre_fast_pris(row); });
        return;
    }
    lesinn_kostnad(current_prod);
}

void Form502::ny_fastkost(int row)
{
    if (nrute[row].text().empty() || lrute[row].text().empty())
        return;
    legg_til_fastkost(row);
}

// A name the calculation holds already is refused by the table and passed
// over in silence: leaving a stored fixed cost's name asks for it again.
void Form502::legg_til_fastkost(int row)
{
    if (current_prod.empty())
        return;
    std::int64_t value;
    if (!storedCell(app(), lrute[row], value))
        return;
    if (ant_fastkost >= kSheetFixedCosts) {
        try {
            if (!readCalc("SELECT kostnad FROM kalk_kostnad WHERE navn = ? AND kostnad = ?",
                          {current_prod, nrute[row].text()})
                     .empty())
                return;
        } catch (const std::exception&) {
            return;
        }
        kanLeggeTilFastkost();
        return;
    }
    if (reportFailure(app(),
                      tmp_query("INSERT INTO kalk_kostnad VALUES (?, ?, ?)", {current_prod, nrute[row].text(), value})))
        changedHere_ = true;
    lesinn_kostnad(Produktbox.text());
}

void Form502::slettFastkost(int row)
{
    const int p = fixedOf(row);
    if (p > ant_fastkost || p >= kSheetFixedCosts)
        return;
    if (reportFailure(app(), tmp_query("DELETE * FROM kalk_kostnad WHERE navn = ? AND kostnad = ?",
                                       {current_prod, fast_kostnad[p]})))
        changedHere_ = true;
    lesinn_kostnad(current_prod);
}

} // namespace zk::costing
