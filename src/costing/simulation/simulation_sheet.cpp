/*
 * Runs the simulation grid from typing to storage. An entry box that changed is sent on Enter or
 * on losing the focus to the regne_ method of its column; a scenario row's new price or quantity
 * is computed at once from total_tb, while a new cost or a change of row 0 waits behind a question
 * whose buttons finish the work. The vectors kostnad, pris and antall hold the figures, and
 * regne_hoyreside draws a row from them. For storage, readStored must come before writeStored,
 * which compares against the rows read, and shownAsLoaded marks the values that count as
 * untouched.
 */
#include "costing/simulation/simulation_sheet.h"

#include "common/key_filters.h"
#include "costing/number_keys.h"
#include "costing/store.h"
#include "messages/notice_look.h"
#include "platform/system/errors.h"

#include <cmath>

namespace zk::costing {

namespace {

// Boxes show two decimals while the values keep four, so a figure read back from a box can differ
// from the one behind it: 12.3456 shows as 12.35.
std::string money(rt::Currency v) { return rt::format(v, "#####.00"); }
// Below 1, zero included, the pattern with a fixed leading digit applies, so a half shows as 0.5.
std::string quantity(rt::Currency v) { return rt::format(v, v < rt::Currency::fromInt(1) ? "0.0" : "#####.0"); }

// Runs a step of the sheet that ends, without a message, at the first
// value it cannot read or compute.
template <typename Fn>
void quietly(Fn&& step)
{
    // Only RuntimeError ends here; other exceptions pass on. Nothing is rolled back, so a step
    // that must not leave half a change has to read and compute before it assigns. A return inside
    // the step leaves the step only, not the method around it.
    try {
        step();
    } catch (const RuntimeError&) {
    }
}

} // namespace

// The control arrays take their size from rader in their default initialisers, so rader must stay
// declared before them in the class.
SimulationSheet::SimulationSheet(forms::Application& app, const std::string& name, int rows, const SheetTexts& texts)
    : Form(app, name), rader(rows), kostnad(static_cast<std::size_t>(rows)), pris(static_cast<std::size_t>(rows)),
      antall(static_cast<std::size_t>(rows)), texts_(texts)
{
    Command3.setCaption("Ja");
    Command4.setCaption(texts.priceNo);
    Command5.setCaption("Ja");
    Command7.setCaption("Nei");
    Command6.setCaption(texts.costYes);
    Command8.setCaption(texts.costNo);
    Command10.setCaption("Pris");
    Command9.setCaption(texts.quantityAnswer);
    Text1.setMultiLine(true);
    Text1.setLocked(true);
    Text1.setTabStop(false);
    hideQuestion();

    for (int r = 0; r < rader; ++r)
        wireRow(r);
    // The answers to row 0 share confirmBase, which gets the value to replace by reference, and
    // dropBase, which gets the text of the unchanged value, formatted at the click.
    Command3.Click.set([this] { confirmBase(pris[0], &erute[0]); });
    Command5.Click.set([this] { confirmBase(antall[0], nullptr); });
    Command6.Click.set([this] { confirmBase(kostnad[0], nullptr); });
    Command4.Click.set([this] { dropBase(drute[0], money(pris[0])); });
    Command7.Click.set([this] { dropBase(erute[0], rt::format(antall[0], "#####.0")); });
    Command8.Click.set([this] { dropBase(brute[0], money(kostnad[0])); });
    Command10.Click.set([this] { answerPrice(); });
    Command9.Click.set([this] { answerQuantity(); });
}

void SimulationSheet::placeColumns(const std::array<SheetColumn, 8>& columns, int headingTop, int twoLineTop,
                                   int boxHeight, const std::function<int(int, int)>& rowTop)
{
    static const char* const headings[8] = {"Kostnad",  "Pris",     "Antal",         "Skillnad i %",
                                            "Total tb", "Tb / st.", "Total Kostnad", "Total Inkomst"};
    // Headings, boxes and the caller's columns are matched by position alone; a reordering must be
    // made in all three.
    forms::ControlArray<forms::TextBox>* boxes[8] = {&brute, &drute, &erute, &frute, &grute, &hrute, &irute, &jrute};
    for (int c = 0; c < 8; ++c) {
        const SheetColumn& col = columns[static_cast<std::size_t>(c)];
        const bool twoLines = c == 3;
        const int top = twoLines ? twoLineTop : headingTop;
        // The heading ends 15 twips above the first box: with rowTop(0, 0) at 600 and top at 300
        // it is 285 high.
        messages::placeLabel(Label2[c], col.left, top, col.width, rowTop(0, 0) - top - 15, headings[c]);
        Label2[c].setFontBold(true);
        Label2[c].setWordWrap(twoLines);
        Label2[c].setAlignment(1);
        for (int r = 0; r < rader; ++r) {
            forms::TextBox& box = (*boxes[c])[r];
            box.move(col.left, rowTop(r, c), col.width, boxHeight);
            box.setAlignment(1);
            box.setFontSize(8);
            box.setFontBold(r == 0);
            if (c >= 3) {
                // Result boxes are locked here for good: laas_ruter and aapne_ruter touch only the
                // three entry columns.
                box.setLocked(true);
                box.setTabStop(false);
            } else {
                // Three entry boxes to a row: the price box of row 2 gets 3 * 2 + 1 = 7.
                box.setTabIndex(3 * r + c);   // along the row, then the next row
                box.setSelectedOnKeyEntry(true);
            }
        }
    }
}

// ---------------------------------------------------------------- entry boxes

void SimulationSheet::wireRow(int r)
{
    const std::pair<forms::TextBox*, Column> entries[] = {
        {&brute[r], Column::Cost}, {&drute[r], Column::Price}, {&erute[r], Column::Quantity}};
    for (const auto& [box, column] : entries) {
        // The handlers outlive this loop. b refers to the box itself, which belongs to the form,
        // and column and row are captured by value; a reference into the local entries array would
        // dangle.
        forms::TextBox& b = *box;
        const Column c = column;
        // One string serves the whole sheet, since only one box has the focus at a time; it is
        // what tells an edited box from one merely passed through.
        b.GotFocus.set([this, &b] { forrige_tekst = b.text(); });
        b.KeyDown.set([this](int&, int) { Text1.setVisible(false); });
        common::checkPastes(b, numberKeys(app()));
        b.KeyPress.set([this, c, r, rule = numberKeys(app())](int& key) {
            common::filterKey(rule, key);
            if (key != common::kEnterKey)
                return;
            // A zeroed key swallows the Enter, so the box does not handle it as typed input as
            // well.
            key = 0;
            enterIn(c, r);
        });
        b.LostFocus.set([this, &b, c, r] {
            if (b.text() != forrige_tekst)
                process(c, r);
            // What the user meets next is selected whole, so that typing
            // replaces it; a button has nothing to select.
            if (auto* next = dynamic_cast<forms::TextBox*>(app().focused()))
                next->selectAll();
        });
    }
}

// Enter processes a changed box, then moves on: cost, price, quantity, the
// next row's cost, and from the last row to the base. It moves also when
// the processing has just given the focus to a question's button.
void SimulationSheet::enterIn(Column column, int r)
{
    forms::TextBox& box = column == Column::Cost ? brute[r] : column == Column::Price ? drute[r] : erute[r];
    if (box.text() != forrige_tekst)
        process(column, r);
    forms::TextBox& next = column == Column::Cost      ? drute[r]
                           : column == Column::Price   ? erute[r]
                           : r + 1 < rader             ? brute[r + 1]
                                                       : brute[0];
    // Passed as a keyboard move, the kind of entry for which placeColumns asks the boxes to select
    // their text.
    next.setFocus(forms::FocusBy::Key);
}

void SimulationSheet::process(Column column, int r)
{
    // Here the figure was typed, so it is read from the box; false would take the base's price or
    // quantity instead.
    switch (column) {
    case Column::Cost: regne_brad(r); break;
    case Column::Price: regne_drad(r, true); break;
    case Column::Quantity: regne_erad(r, true); break;
    }
}

rt::Currency SimulationSheet::number(const forms::TextBox& box)
{
    if (box.text().empty())
        return {};
    return rt::ccur(box.text());
}

// ---------------------------------------------------------------- a row's results

void SimulationSheet::regne_hoyreside(int i)
{
    quietly([&] {
        // Boxes are written in this order until a product overflows. If antall × pris does, the
        // total income, the quantity and the percentage keep their old text beside new costs and
        // prices.
        const auto r = static_cast<std::size_t>(i);
        brute[i].setText(money(kostnad[r]));
        drute[i].setText(money(pris[r]));
        // The target the row is computed to earn, not a product of the row's own figures.
        grute[i].setText(money(total_tb));
        hrute[i].setText(money(pris[r] - kostnad[r]));
        irute[i].setText(money(antall[r] * kostnad[r]));
        jrute[i].setText(money(antall[r] * pris[r]));
        erute[i].setText(quantity(antall[r]));

        // Without a positive contribution per piece no quantity can earn total_tb, and a zero one
        // could not be divided by.
        const rt::Currency margin = pris[r] - kostnad[r];
        if (margin <= rt::Currency{})
            return;     // "Skillnad i %" keeps what it showed
        // The quantity at which the row's contribution per piece earns total_tb.
        double needed = total_tb.toDouble() / margin.toDouble();
        // Row 0 is what the others are compared with, so its percentage is blank.
        if (i == 0) {
            frute[0].setText("");
            return;
        }
        // A base quantity of 0 gives nothing to take a percentage of.
        const double base = antall[0].toDouble();
        if (base == 0)
            return;
        double difference;
        if (texts_.roundsNeededQuantity) {
            // Rounding first also decides the sign below: a needed quantity of 100.00004 against a
            // base of 100 becomes 100 and counts as no increase.
            needed = rt::roundTo(needed, 4);
            difference = needed / base * 100 - 100;
        } else {
            difference = rt::roundTo(100 * needed / base - 100, 4);
        }
        // With total_tb 4000 and a base quantity of 100, a margin of 32 needs 125 and shows 25
        // with a plus; a margin of 50 needs 80 and shows -20, the minus coming from the number
        // itself.
        frute[i].setText(rt::format(difference, needed > base ? "+##.0" : "##.0"));
    });
}

rt::Currency SimulationSheet::totalContribution(rt::Currency kostnad, rt::Currency pris, rt::Currency antall)
{
    // Every figure the row shows must be held, its total cost and income as
    // well as the contribution: a product past the range raises.
    [[maybe_unused]] const rt::Currency totalCost = antall * kostnad;
    [[maybe_unused]] const rt::Currency income = antall * pris;
    // Cost 60, price 100 and quantity 100 give 4000. With a large cost and price but a small
    // margin this product can fit where the two above do not, hence their separate computation.
    return antall * (pris - kostnad);
}

// ---------------------------------------------------------------- new values

void SimulationSheet::regne_drad(int Index, bool read)
{
    quietly([&] {
        const auto r = static_cast<std::size_t>(Index);
        const rt::Currency p = read ? number(drute[Index]) : pris[0];
        ny_verdi = p;
        // Equality is refused too, which keeps the divisor below above zero. The values are
        // untouched so far, so the old price can be put back in the box.
        if (p <= kostnad[r]) {
            refuse(kPriceRefused, drute[Index], money(pris[r]));
            return;
        }
        if (Index > 0) {
            pris[r] = p;
            // With total_tb 4000 and cost 60, a price of 110 gives 4000 / 50 = 80 pieces.
            antall[r] = total_tb / (p - kostnad[r]);
            regne_hoyreside(Index);
            return;
        }
        // pris[0] stays as it was; the new price waits in ny_verdi until Command3 confirms it.
        ask(kPriceQuestion, Command3, Command4);
    });
}

void SimulationSheet::regne_erad(int Index, bool read)
{
    quietly([&] {
        const auto r = static_cast<std::size_t>(Index);
        const rt::Currency q = read ? number(erute[Index]) : antall[0];
        ny_verdi = q;
        // The typed figure is already rounded to four places, so 0.00004 counts as 0 and is
        // refused. This also guards the division below.
        if (q <= rt::Currency{}) {
            refuse(kQuantityRefused, erute[Index], rt::format(antall[r], "#####.0"));
            return;
        }
        if (Index > 0) {
            antall[r] = q;
            // The inverse of regne_drad: 80 pieces at cost 60 need 60 + 4000 / 80 = 110.
            pris[r] = kostnad[r] + total_tb / q;
            regne_hoyreside(Index);
            return;
        }
        ask(texts_.quantityQuestion, Command5, Command7);
    });
}

void SimulationSheet::regne_brad(int r)
{
    quietly([&] {
        // An empty box or a text that is no number asks nothing.
        ny_verdi = rt::ccur(brute[r].text());
        // Command10 and Command9 serve all scenario rows, so the row must be remembered for them.
        // They read the cost from its box again, whereas the buttons of row 0 use ny_verdi.
        valgt_rad = r;
        if (r > 0)
            ask(kScenarioCostQuestion, Command10, Command9);
        else
            ask(kCostQuestion, Command6, Command8);
    });
}

void SimulationSheet::refuse(const char* message, forms::TextBox& box, const std::string& shown)
{
    Text1.setText(message);
    Text1.setVisible(true);
    // Callers pass the text of the value still held, so box and value agree again before the user
    // retypes.
    box.setText(shown);
    box.setFocus();
    box.selectAll();
}

void SimulationSheet::ask(const char* question, forms::CommandButton& yes, forms::CommandButton& no)
{
    Text1.setText(question);
    Text1.setVisible(true);
    // The buttons are shown before one is given the focus, since a hidden control cannot take it.
    yes.setVisible(true);
    no.setVisible(true);
    yes.setFocus();
    // Locking keeps the typed text as it is until the answer, which may read it again.
    laas_ruter();
}

// ---------------------------------------------------------------- the answers

// Yes to a new value of row 0: the base takes it, total_tb follows, and the
// scenario rows start again from the base's cost.
void SimulationSheet::confirmBase(rt::Currency& value, forms::Control* focusAfter)
{
    rt::Currency tb;
    // value is an element of kostnad, pris or antall, and totalContribution reads all three; it
    // must therefore be set before the sum and put back if that fails.
    const rt::Currency before = value;
    try {
        value = ny_verdi;
        tb = totalContribution(kostnad[0], pris[0], antall[0]);
    } catch (const RuntimeError& e) {
        // A total contribution beyond what the sheet can hold: the question
        // stays open for "Nei".
        value = before;
        reportFailure(app(), e);
        return;
    }
    // Set before the drawing, because regne_hoyreside writes total_tb into the row.
    total_tb = tb;
    regne_hoyreside(0);
    nullstill_linjer(1);
    // After the emptying, which would clear these costs again. The text is the one regne_hoyreside
    // has just formatted in row 0.
    costFromBase(1, brute[0].text());
    if (focusAfter)
        focusAfter->setFocus();
    hideQuestion();
    aapne_ruter();
}

void SimulationSheet::dropBase(forms::TextBox& box, const std::string& shown)
{
    // No value changed while the question was open, so restoring the text is enough.
    box.setText(shown);
    hideQuestion();
    aapne_ruter();
}

// "Pris": the new cost keeps the row's quantity and contribution per piece.
void SimulationSheet::answerPrice()
{
    quietly([&] {
        const int r = valgt_rad;
        const auto k = static_cast<std::size_t>(r);
        const rt::Currency c = number(brute[r]);
        // The box still shows the margin from before the new cost, as the row has not been
        // redrawn. At cost 60 and price 110 it is 50, so a new cost of 65 gives price 115. In an
        // emptied row it is blank and reads 0, making the price equal to the cost.
        const rt::Currency shownMargin = number(hrute[r]);
        pris[k] = c + shownMargin;
        kostnad[k] = c;
        regne_hoyreside(r);
        hideQuestion();
        aapne_ruter();
    });
}

// "Antal": the new cost keeps the row's price; the quantity follows. A cost
// equal to the price or above it leaves no contribution to divide by:
// nothing changes, and the question stays open for "Pris".
void SimulationSheet::answerQuantity()
{
    quietly([&] {
        const int r = valgt_rad;
        const auto k = static_cast<std::size_t>(r);
        const rt::Currency c = number(brute[r]);
        const rt::Currency p = number(drute[r]);
        if (p - c <= rt::Currency{})
            return;
        // With total_tb 4000, price 110 and a new cost of 70 the quantity becomes 100. A quotient
        // out of range raises before either value is changed.
        antall[k] = total_tb / (p - c);
        kostnad[k] = c;
        // Failures in drawing end inside regne_hoyreside, so the question still closes and the
        // boxes are unlocked.
        regne_hoyreside(r);
        hideQuestion();
        aapne_ruter();
    });
}

void SimulationSheet::hideQuestion()
{
    // Hides the buttons of whichever question was open. It does not unlock the entry boxes; an
    // answer must call aapne_ruter as well.
    for (forms::CommandButton* b : {&Command3, &Command4, &Command5, &Command7, &Command6, &Command8, &Command10,
                                    &Command9})
        b->setVisible(false);
    Text1.setVisible(false);
}

// ---------------------------------------------------------------- rows

void SimulationSheet::nullstill_linjer(int first)
{
    // From row 0 this would empty the base too; total_tb is left alone in either case.
    for (int r = first; r < rader; ++r) {
        const auto k = static_cast<std::size_t>(r);
        kostnad[k] = pris[k] = antall[k] = {};
        for (auto* column : {&brute, &drute, &erute, &frute, &grute, &hrute, &irute, &jrute})
            (*column)[r].setText("");
    }
}

void SimulationSheet::costFromBase(int first, const std::string& shown)
{
    for (int r = first; r < rader; ++r) {
        brute[r].setText(shown);
        // The value is copied at full precision; only the text in the box is the rounded one.
        kostnad[static_cast<std::size_t>(r)] = kostnad[0];
    }
}

SimulationSheet::StoredRows SimulationSheet::readStored(const StoreForm& form, const std::string& name,
                                                        bool linesWithoutBase)
{
    StoredRows rows;
    // The first column of both tables is the name, so neither column list may be empty.
    const std::string key = data::sqlIdentifier(form.baseColumns.front()) + " = ?";
    rows.base = storedBase_.read(form.baseTable, form.baseColumns, key, {name});
    if (!rows.base.empty() || linesWithoutBase)
        rows.lines = storedLines_.read(form.linesTable, form.linesColumns,
                                       data::sqlIdentifier(form.linesColumns.front()) + " = ?", {name});
    else
        storedLines_.forget();
    // showLines fills rows without a bounds check and relies on this cut: a sheet of 10 rows takes
    // at most 9 lines.
    if (rows.lines.size() > static_cast<std::size_t>(rader - 1))
        rows.lines.resize(static_cast<std::size_t>(rader - 1));
    // The converted numbers are thrown away; the calls are made so that an unreadable one raises
    // now, before the sheet changes. Column 0 is the name and is skipped.
    for (const auto* table : {&rows.base, &rows.lines})
        for (const auto& row : *table)
            for (std::size_t c = 1; c < row.size(); ++c)
                fromStored(row[c]);
    return rows;
}

namespace {

// "INSERT INTO table VALUES (?, ...)", a value for each column, in order.
std::string insertSql(const char* table, const std::vector<std::string>& columns)
{
    std::string marks;
    for (std::size_t c = 0; c < columns.size(); ++c)
        marks += c == 0 ? "?" : ", ?";
    // No column names are given, so the values must follow the table's own order.
    return std::string("INSERT INTO ") + data::sqlIdentifier(table) + " VALUES (" + marks + ")";
}

} // namespace

void SimulationSheet::writeStored(const StoreForm& form, const std::string& name, const std::vector<data::Value>& base,
                                  const std::vector<std::vector<data::Value>>& lines)
{
    ShownRows::Fields baseFields;
    // base comes without the name, so column c takes base[c - 1]; a list that is too short raises
    // through at().
    for (std::size_t c = 1; c < form.baseColumns.size(); ++c)
        baseFields.emplace_back(form.baseColumns[c], base.at(c - 1));
    // With no base row read there is nothing to compare, and the row counts as changed so that it
    // gets added.
    bool baseChanged = storedBase_.empty();
    for (std::size_t c = 0; !baseChanged && c < baseFields.size(); ++c)
        baseChanged = storedBase_.value(0, baseFields[c].first) != baseFields[c].second;
    // The count is compared first; only with equal counts is r valid in both lists.
    bool linesChanged = lines.size() != storedLines_.size();
    for (std::size_t r = 0; !linesChanged && r < lines.size(); ++r)
        for (std::size_t c = 1; !linesChanged && c < form.linesColumns.size(); ++c)
            linesChanged = storedLines_.value(r, form.linesColumns[c]) != lines[r].at(c - 1);
    if (!baseChanged && !linesChanged)
        return;

    // Nobody else's simulation, or change of it, is written over; values
    // the user changed nothing of give way to it unasked.
    const bool loaded = kostnad == loadedKostnad_ && pris == loadedPris_ && antall == loadedAntall_;
    const auto over = loaded ? ShownRows::OverOthers::WriteNothing : ShownRows::OverOthers::Raise;
    // Both tables are checked before the first write, so a conflict in the scenario rows cannot
    // leave a new base behind.
    if (!storedBase_.checkAll(over) || !storedLines_.checkAll(over))
        return;
    if (storedBase_.empty()) {
        std::vector<data::Value> row{name};
        row.insert(row.end(), base.begin(), base.end());
        mustWrite(tmp_query(insertSql(form.baseTable, form.baseColumns), row));
    } else {
        storedBase_.write(0, baseFields);
    }
    if (!linesChanged)
        return;
    // The lines are replaced as a whole. Until the last insert the table holds only part of them,
    // so the caller's scope must cover the delete and the inserts together.
    mustRun(tmp_query(std::string("DELETE FROM ") + data::sqlIdentifier(form.linesTable) + " WHERE " +
                          data::sqlIdentifier(form.linesColumns.front()) + " = ?",
                      {name}));
    for (const auto& line : lines) {
        std::vector<data::Value> row{name};
        row.insert(row.end(), line.begin(), line.end());
        mustWrite(tmp_query(insertSql(form.linesTable, form.linesColumns), row));
    }
}

void SimulationSheet::shownAsLoaded()
{
    // Until this has been called the loaded lists are empty and never equal the sheet's, so
    // writeStored treats the values as changed by the user.
    loadedKostnad_ = kostnad;
    loadedPris_ = pris;
    loadedAntall_ = antall;
}

int SimulationSheet::showLines(const std::vector<std::vector<data::Value>>& lines, StoredColumns columns)
{
    // total_tb and the base quantity must be set beforehand, since drawing a row uses both. Rows
    // past the last line keep their contents; three lines fill rows 1 to 3 and return 4.
    int r = 1;
    for (const auto& line : lines) {
        const auto k = static_cast<std::size_t>(r);
        kostnad[k] = fromStored(line[columns.cost]);
        pris[k] = fromStored(line[columns.price]);
        antall[k] = fromStored(line[columns.quantity]);
        regne_hoyreside(r);
        ++r;
    }
    return r;
}

void SimulationSheet::laas_ruter()
{
    for (int r = 0; r < rader; ++r)
        for (auto* column : {&brute, &drute, &erute})
            (*column)[r].setLocked(true);
}

void SimulationSheet::aapne_ruter()
{
    // Only the entry columns are opened; unlocking the result boxes would let the user type over
    // computed figures.
    for (int r = 0; r < rader; ++r)
        for (auto* column : {&brute, &drute, &erute})
            (*column)[r].setLocked(false);
}

} // namespace zk::costing
