/*
 * Lays out, binds, tidies, sums and wires the grid of line cells two editors share. The cells' own
 * text is the working state: each step reads it and writes it back, so the order of calls matters,
 * and a cell reading "0" counts as filled while an empty one does not. sumLines turns complete
 * lines into LineTotals, showTotals turns those and the rebate into the document's totals, and
 * showAmountToPay splits a total into kronor and öre. The write path runs the same arithmetic
 * silently through refuseAmountTooLarge. An overflow on either path becomes AmountTooLarge, which
 * carries the row and cell to blame.
 */
#include "common/document_lines.h"

#include "common/control_lists.h"
#include "common/length_check.h"
#include "messages/number_only_notices.h"
#include "platform/forms/types.h"
#include "platform/system/runtime.h"

#include <exception>
#include <map>

namespace zk::common {

namespace {

// The notice text in wireLineEntry spells out 50 as well, so the two must change together.
constexpr int kLineTextLimit = 50;

// Visits quantity, price, percent and VAT in that order. The text cell is left out because an
// empty text is valid as it stands, while an empty number is not.
template <typename Fn>
void forEachNumberCell(const DocumentLines& lines, int row, Fn&& fn)
{
    fn(lines.d[row]);
    fn(lines.c[row]);
    fn(lines.b[row]);
    fn(lines.a[row]);
}

// An empty cell counts as zero, which in the summing matters for percent and VAT only, since lines
// lacking quantity or price are skipped before. Text that is no number raises from ccur.
rt::Currency cellNumber(const forms::TextBox& cell)
{
    return cell.text().empty() ? rt::Currency() : rt::ccur(cell.text());
}

// Empties through setText, not setBoundValue, so that the deletion counts as a change to store.
// The percent goes too, unlike in clearIdleLines.
void emptyLine(const DocumentLines& lines, int row)
{
    lines.g[row].setText("");
    lines.d[row].setText("");
    lines.c[row].setText("");
    lines.b[row].setText("");
    lines.e[row].setCaption("");
    lines.a[row].setText("");
    lines.f[row].setCaption("");
}

// Line `to` takes the cells of line `from`, which is emptied cell by cell.
void moveUp(const DocumentLines& lines, int to, int from)
{
    // The source is read before it is emptied, so the two must be different cells; with the same
    // cell the text would be lost.
    auto box = [](forms::TextBox& target, forms::TextBox& source) {
        target.setText(source.text());
        source.setText("");
    };
    auto label = [](forms::Label& target, forms::Label& source) {
        target.setCaption(source.caption());
        source.setCaption("");
    };
    box(lines.g[to], lines.g[from]);
    box(lines.d[to], lines.d[from]);
    box(lines.c[to], lines.c[from]);
    box(lines.b[to], lines.b[from]);
    label(lines.e[to], lines.e[from]);
    box(lines.a[to], lines.a[from]);
    label(lines.f[to], lines.f[from]);
}

} // namespace

void layOutLines(const DocumentLines& lines, const LineTable& table)
{
    auto place = [&table](forms::Control& cell, const LineColumn& column, int row) {
        // With firstTop 1000 and step 300, row 3 gets top 1000 + 3 * 300 = 1900.
        cell.move(column.left, table.firstTop + row * table.step, column.width, table.height);
    };
    for (int row = 0; row < kDocumentLines; ++row) {
        place(lines.g[row], table.text, row);
        place(lines.d[row], table.quantity, row);
        place(lines.c[row], table.price, row);
        place(lines.b[row], table.percent, row);
        place(lines.e[row], table.sumExcl, row);
        place(lines.a[row], table.vat, row);
        place(lines.f[row], table.sumIncl, row);
        forEachNumberCell(lines, row, [](forms::TextBox& cell) { cell.setAlignment(1); });
        for (forms::Label* sum : {&lines.e[row], &lines.f[row]}) {
            sum->setAlignment(1);
            sum->setBorderStyle(1);
            sum->setTransparent(false);
            sum->setBackColor(forms::kWhite);
            sum->setCaption("");
        }
    }
}

void bindLines(const DocumentLines& lines, forms::DataSource& record)
{
    for (int row = 0; row < kDocumentLines; ++row) {
        const std::string j = std::to_string(row);
        lines.g[row].bind(record, "i" + j);
        lines.d[row].bind(record, "d" + j);
        lines.c[row].bind(record, "c" + j);
        lines.b[row].bind(record, "b" + j);
        // VAT shares the "d" prefix with quantity, and the offset of 20 keeps them apart: row 5
        // has its quantity in d5 and its VAT in d25. More than 20 lines would make the two ranges
        // overlap.
        lines.a[row].bind(record, "d" + std::to_string(20 + row));
    }
}

int setLinesTabOrder(const DocumentLines& lines, int first)
{
    return setRowsTabOrder({&lines.g, &lines.d, &lines.c, &lines.b, &lines.a}, first);
}

namespace {

// Whether the record stores 0 in the cell's field.
bool storesZero(data::Recordset& record, const forms::TextBox& cell)
{
    if (!cell.binding())
        return false;
    try {
        const data::Value v = record.value(cell.binding()->field);
        // The field may come back as a whole number or as a real, so both are tried. A value of
        // another type matches neither and counts as not zero.
        const auto* whole = std::get_if<std::int64_t>(&v);
        const auto* real = std::get_if<double>(&v);
        return (whole && *whole == 0) || (real && *real == 0.0);
    } catch (const std::exception&) {
        // A field that cannot be read counts as not storing zero, so zeroEmptyCells falls back to
        // writing "0" as an ordinary change.
        return false;
    }
}

// Empties a cell. A zero read from the record and left as read is hidden
// only: the field still stores it, and the cell is not marked changed, so
// that a document only looked at is not written when the user leaves it
// (zeroEmptyCells shows it again before a write). Anything else emptied is
// a change to store.
void emptyCell(forms::TextBox& cell)
{
    // All three conditions are needed: a "0" the user typed has dataChanged set, and hiding it as
    // if it were unchanged would keep it from being stored.
    if (cell.text() == "0" && cell.binding() && !cell.binding()->dataChanged)
        cell.setBoundValue("");
    else
        cell.setText("");
}

} // namespace

void zeroEmptyCells(const DocumentLines& lines, data::Recordset* record)
{
    // A record being added has no stored values to compare with, and without a current record
    // there is nothing to read; in both cases each empty cell gets its "0" as a change.
    const bool stored = record && record->editMode() != data::EditMode::AddNew && record->hasCurrent();
    for (int row = 0; row < kDocumentLines; ++row)
        forEachNumberCell(lines, row, [&](forms::TextBox& cell) {
            if (!cell.text().empty())
                return;
            if (stored && storesZero(*record, cell))
                cell.setBoundValue("0");
            else
                cell.setText("0");
        });
}

void removeSavedZeros(const DocumentLines& lines)
{
    for (int row = 0; row < kDocumentLines; ++row) {
        if (lines.g[row].text().empty()) {
            forEachNumberCell(lines, row, [](forms::TextBox& cell) {
                // The comparison is with the exact text, so a "0,00" typed by the user stays.
                if (cell.text() == "0")
                    emptyCell(cell);
            });
        } else if (lines.d[row].text() == "0" && lines.c[row].text() == "0") {
            // All four cells go whatever they hold: with quantity and price "0", a percent of "10"
            // is emptied too, and as it is not "0" that counts as a change.
            forEachNumberCell(lines, row, emptyCell);
            lines.e[row].setCaption("");
            lines.f[row].setCaption("");
        }
    }
}

void fillDefaultVat(const DocumentLines& lines, const std::string& defaultVat)
{
    for (int row = 0; row < kDocumentLines; ++row) {
        // A VAT cell reading "0" is not empty, so a line deliberately set to no VAT keeps it.
        if (lines.g[row].text().empty() || lines.d[row].text().empty() || lines.c[row].text().empty() ||
            !lines.a[row].text().empty())
            continue;
        // The "####" format gives an empty text for zero, hence the fallback to "0". Left empty,
        // the cell would be filled again at each call.
        const std::string vat = rt::format(rt::val(defaultVat), "####");
        lines.a[row].setText(vat.empty() ? "0" : vat);
    }
}

void clearIdleLines(const DocumentLines& lines)
{
    for (int row = 0; row < kDocumentLines; ++row) {
        // Either one is enough to keep the line, so a quantity typed before its text does not cost
        // the user the price.
        if (!lines.g[row].text().empty() || !lines.d[row].text().empty())
            continue;
        lines.c[row].setText("");
        lines.a[row].setText("");
        lines.e[row].setCaption("");
        lines.f[row].setCaption("");
    }
}

// sumLines does not touch the labels of lines it skips, so a sum from an earlier record or an
// earlier state of the line stays visible until it is emptied here or by another step.
void clearLineSums(const DocumentLines& lines)
{
    for (int row = 0; row < kDocumentLines; ++row) {
        lines.e[row].setCaption("");
        lines.f[row].setCaption("");
    }
}

std::string amountText(rt::Currency amount) { return rt::format(amount, "######.00"); }

AmountTooLarge::AmountTooLarge(int row, char cell)
    : RuntimeError(err::Overflow, "An amount of the document is beyond the money range"), row_(row), cell_(cell)
{
}

namespace {

// What fn gives; a number beyond the money range on the way raises
// AmountTooLarge(row, cell) instead.
template <typename Fn>
auto orTooLarge(int row, char cell, Fn fn) -> decltype(fn())
{
    try {
        return fn();
    } catch (const RuntimeError& e) {
        // Only overflow is translated; a type mismatch, for one, passes on unchanged.
        // AmountTooLarge is itself an overflow, so nesting these calls would replace the inner row
        // and cell with the outer ones.
        if (e.number() == err::Overflow)
            throw AmountTooLarge(row, cell);
        throw;
    }
}

// The document's figures from the summed lines and the rebate as typed
// (none when empty); figures beyond the money range raise AmountTooLarge.
DocumentTotals totalsOf(const LineTotals& sums, const std::string& rebate, std::optional<rt::Currency>& percent)
{
    // Handed back through the reference so that showTotals can tell no rebate (empty text) from a
    // rebate of 0, which still shows its amounts.
    percent = orTooLarge(-1, '5', [&] {
        return rebate.empty() ? std::nullopt : std::optional<rt::Currency>(rt::ccur(rebate));
    });
    // Each line passed on its own by now, so the overflow belongs to the totals and is pinned on
    // the last summed row. With no summed rows it falls to -1, the rebate.
    return orTooLarge(sums.rows.empty() ? -1 : sums.rows.back(), 0, [&] {
        return documentTotals(sums.lines, sums.basis.value_or(PriceBasis::ExcludingVat), percent);
    });
}

} // namespace

rt::Currency showTotals(const TotalLabels& labels, const LineTotals& sums, const std::string& rebate)
{
    std::optional<rt::Currency> percent;
    // Worked out before the first caption is set, so a failure leaves all five labels as they
    // were.
    const DocumentTotals t = totalsOf(sums, rebate, percent);
    labels.rebateExcl.setCaption(percent ? amountText(t.rebateExcl) : "");
    labels.rebateIncl.setCaption(percent ? amountText(t.rebateIncl) : "");
    labels.totalExcl.setCaption(amountText(t.excl));
    labels.totalIncl.setCaption(amountText(t.incl));
    labels.vat.setCaption(amountText(t.vat));
    return t.incl;
}

AmountToPay showAmountToPay(const AmountLabels& labels, rt::Currency total, bool oreRounding)
{
    const AmountToPay pay = amountToPay(total, oreRounding);
    labels.rounding.setCaption(oreRounding ? rt::format(pay.difference, "#####0.00") : "");
    labels.kronor.setCaption(rt::format(static_cast<double>(pay.kronor), "#####0"));
    labels.ore.setCaption(oreText(pay, oreRounding));
    return pay;
}

namespace {

// The lines with text, quantity and price, summed; with `show` the percent
// cells are rewritten and the sums shown.
LineTotals summedLines(const DocumentLines& lines, std::optional<PriceBasis> basis, PercentMode mode, bool show)
{
    LineTotals totals{basis, {}, {}};
    totals.lines.reserve(kDocumentLines);
    totals.rows.reserve(kDocumentLines);
    for (int row = 0; row < kDocumentLines; ++row) {
        // "0" passes this test, so a text line still holding the zeros of a write would be summed
        // and shown as ",00". removeSavedZeros has to come first.
        if (lines.g[row].text().empty() || lines.d[row].text().empty() || lines.c[row].text().empty())
            continue;
        // A cell's own number beyond the range names the cell.
        auto number = [row](const forms::TextBox& cell, char name) {
            return orTooLarge(row, name, [&] { return cellNumber(cell); });
        };
        const rt::Currency quantity = number(lines.d[row], 'd');
        const rt::Currency price = number(lines.c[row], 'c');
        const rt::Currency percent = number(lines.b[row], 'b');
        if (show) {
            // A currency's raw value counts ten-thousandths: 25 is 250000, remainder 0, and shows
            // as "25"; 12.5 is 125000, remainder 5000, and shows with two decimals. Zero formats
            // to an empty text and becomes "0".
            const bool whole = percent.raw() % 10000 == 0;
            const std::string percentText = rt::format(percent, whole ? "######" : "######.00");
            lines.b[row].setText(percentText.empty() ? "0" : percentText);
        }
        const rt::Currency vat = number(lines.a[row], 'a');
        // Placed after the four cells are read, so that even without a price basis the percent is
        // tidied and a cell that is no number still raises.
        if (!basis)
            continue;
        // The rounded sums are what goes into the totals, so the document adds up from the figures
        // the user sees. A net sum of 10.004 counts as 10.00.
        const LineSums shown = orTooLarge(row, 0, [&] {
            const LineSums sums = lineSums(quantity, price, percent, vat, *basis, mode);
            return LineSums{roundedToOre(sums.net), roundedToOre(sums.gross)};
        });
        if (show) {
            lines.e[row].setCaption(amountText(shown.net));
            lines.f[row].setCaption(amountText(shown.gross));
        }
        // The two vectors grow together, so rows[i] is always the grid row of lines[i]; skipped
        // rows make the two indexes differ.
        totals.lines.push_back({vat, shown});
        totals.rows.push_back(row);
    }
    return totals;
}

} // namespace

LineTotals sumLines(const DocumentLines& lines, std::optional<PriceBasis> basis, PercentMode mode)
{
    return summedLines(lines, basis, mode, true);
}

void TooLargeFigures::met(const TotalLabels& totals, const AmountLabels& toPay, const AmountTooLarge& error)
{
    // Emptied on every call, before the check of told_, so that old figures do not stay even when
    // no notice is due.
    for (forms::Label* label : {&totals.rebateExcl, &totals.rebateIncl, &totals.totalExcl, &totals.totalIncl,
                                &totals.vat, &toPay.kronor, &toPay.ore, &toPay.rounding})
        label->setCaption("");
    if (told_)
        return;
    // Set before the notice opens, so a recalculation that runs while it shows does not open a
    // second one.
    told_ = true;
    messages::reportAmountTooLarge(totals.vat.app(), codePrefix_, error.row(), error.cell());
}

void refuseAmountTooLarge(const DocumentLines& lines, std::optional<PriceBasis> basis, PercentMode mode,
                          const std::string& rebate, forms::TextBox& rebateBox, const std::string& codePrefix)
{
    std::optional<AmountTooLarge> found;
    try {
        std::optional<rt::Currency> percent;
        // With show false no cell or label is rewritten; only the exception matters, and the
        // totals are thrown away.
        totalsOf(summedLines(lines, basis, mode, false), rebate, percent);
    } catch (const AmountTooLarge& e) {
        // This handler must stand before the general one, which would otherwise swallow the
        // overflow. The copy lets the notice open after the handler has ended.
        found = e;
    } catch (const std::exception&) {
        // A cell that is no number: the write's own checks tell it.
    }
    if (!found)
        return;
    const int row = found->row();
    messages::reportAmountTooLarge(rebateBox.app(), codePrefix, row, found->cell());
    const std::map<char, forms::ControlArray<forms::TextBox>*> cells = {
        {'d', &lines.d}, {'c', &lines.c}, {'b', &lines.b}, {'a', &lines.a}};
    const auto named = cells.find(found->cell());
    // The row is tested first because -1 must not index an array. Row 3 with cell 'c' gives the
    // price c[3]; row 3 with cell 0, a sum, is not in the map and gives the quantity d[3].
    const forms::TextBox& cell = row < 0 ? rebateBox : (named != cells.end() ? (*named->second)[row] : lines.d[row]);
    RuntimeError refused(err::Overflow, "The figures of the document are beyond the money range");
    // An unbound box has no field to name; the write is refused all the same.
    if (cell.binding())
        refused.setField(cell.binding()->field);
    throw refused;
}

void deleteLine(const DocumentLines& lines, int row)
{
    emptyLine(lines, row);
    // Each move empties the row below, which the next step then fills: with texts in rows 0 to 4
    // and row 2 deleted, 3 goes to 2 and 4 to 3. Where two empty rows adjoin, the line after them
    // moves up one place and a gap remains.
    for (int i = 0; i + 1 < kDocumentLines; ++i) {
        if (lines.g[i].text().empty() && !lines.g[i + 1].text().empty())
            moveUp(lines, i, i + 1);
    }
}

void wireLineEntry(const DocumentLines& lines, const LineEntry& entry)
{
    for (int row = 0; row < kDocumentLines; ++row) {
        const bool lastRow = row == kDocumentLines - 1;
        struct NumberCell {
            forms::TextBox& cell;
            std::string code;
            forms::Control* next;
        };
        // Percent leads to the next row's text, passing over VAT. On the last row there is no next
        // cell, and indexing row + 1 would run past the arrays.
        const NumberCell cells[] = {
            {lines.d[row], entry.codePrefix + "d", &lines.c[row]},
            {lines.c[row], entry.codePrefix + "c", &lines.b[row]},
            {lines.b[row], entry.codePrefix + "b", lastRow ? nullptr : &lines.g[row + 1]},
            {lines.a[row], entry.codePrefix + "a", lastRow ? nullptr : &lines.a[row + 1]},
        };
        for (const NumberCell& n : cells) {
            forms::TextBox& cell = n.cell;
            cell.setSelectedOnKeyEntry(true);
            // Handlers outlive this loop, so they take the code and the row by value and refer
            // only to the text box itself, which must live as long as they do.
            const std::string code = n.code;
            applyKeys(cell, {.accepts = Accepts::Number,
                             .shortcuts = entry.shortcuts,
                             .next = n.next,
                             .refused = [&cell, code, row] {
                                 messages::reportNumberCell<messages::FormMsgF53a>(cell.app(), code, row);
                             }});
            // The check comes first because recalculating with a text that is no number would
            // raise.
            cell.LostFocus.set([&cell, code, row, recalculate = entry.recalculate] {
                if (!messages::reportIfNotNumber(cell.app(), cell, code, row))
                    recalculate();
            });
        }

        forms::TextBox& text = lines.g[row];
        text.setSelectedOnKeyEntry(true);
        applyKeys(text, {.next = &lines.d[row]});
        const FieldLimit textLimit{kLineTextLimit, "Fältet Produkt / Tjänst kan ha 50 tecken inkl. mellanslag.",
                                   entry.textCode};
        checkPastedLength(text, textLimit);
        text.LostFocus.set([&text, textLimit, recalculate = entry.recalculate] {
            recalculate();
            checkLength(text, textLimit);
        });
        text.DblClick.set([row, askDelete = entry.askDelete] {
            try {
                askDelete(row);
            } catch (const std::exception&) {
            }
        });
    }
}

} // namespace zk::common
