// The 18 lines of a document as the two document editors hold them, the
// invoice editor Form5 and the quote editor Form3005: five arrays of cells
// (text g, quantity d, unit price c, percent b, VAT percent a) and two of
// line-sum labels (e excluding VAT, f including VAT). Both editors tidy,
// save, repair, sum and delete their lines by the same rules, and wire the
// same keys to them; those rules live here once.
//
// The number cells are stored as numbers, which take no empty text: before
// a write every empty cell becomes "0" (zeroEmptyCells), and the next
// recalculation, or the repair after a failed write, takes those zeros back
// (removeSavedZeros), so the user sees the cells as typed.
//
//     common::DocumentLines lines{g, d, c, b, a, e, f};
//     common::zeroEmptyCells(lines);
#pragma once

#include "common/document_amounts.h"
#include "common/key_filters.h"
#include "platform/data/recordset.h"
#include "platform/forms/control.h"
#include "platform/system/errors.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zk::common {

// The number of document lines.
inline constexpr int kDocumentLines = 18;

struct DocumentLines {
    forms::ControlArray<forms::TextBox>& g;   // text
    forms::ControlArray<forms::TextBox>& d;   // quantity
    forms::ControlArray<forms::TextBox>& c;   // unit price
    forms::ControlArray<forms::TextBox>& b;   // rebate or mark-up percent
    forms::ControlArray<forms::TextBox>& a;   // VAT percent
    forms::ControlArray<forms::Label>& e;     // line sum excluding VAT
    forms::ControlArray<forms::Label>& f;     // line sum including VAT
};

// Where the line table stands in a window, in twips: a left edge and width
// for each column, the top of the first row, the step from row to row and
// the height of a row.
struct LineColumn {
    int left;
    int width;
};
struct LineTable {
    LineColumn text, quantity, price, percent, sumExcl, vat, sumIncl;
    int firstTop;
    int step;
    int height;
};
// Places the 18 rows; the number cells and sums are right-aligned, the sums
// white boxes with a border, empty.
void layOutLines(const DocumentLines& lines, const LineTable& table);
// Binds the cells to a document record: text i0..i17, quantity d0..d17,
// price c0..c17, percent b0..b17 and VAT d20..d37.
void bindLines(const DocumentLines& lines, forms::DataSource& record);
// Gives the cells tab indexes row by row (text, quantity, price, percent,
// VAT) from `first` on; returns the next free index.
int setLinesTabOrder(const DocumentLines& lines, int first);

// Every empty quantity, price, percent and VAT cell becomes "0"; a cell of
// blanks keeps them. The texts are not touched. Given the record the cells
// are bound to, a cell whose stored field holds 0 (a zero the recalculation
// took back) shows it as stored, unchanged, so a document that was only
// looked at is not written again.
void zeroEmptyCells(const DocumentLines& lines, data::Recordset* record = nullptr);

// The zeros a write left go again. A line without text loses each of its
// quantity, price, percent and VAT cells that reads exactly "0"; a line with
// text whose quantity and price both read "0" is a text line and loses all
// four numbers and both sums. A zero emptied as it was read from the record
// is not a change (it is still stored), so a document only looked at has
// nothing to write; a number emptied that the record stores otherwise is.
void removeSavedZeros(const DocumentLines& lines);

// A line with text, quantity and price but no VAT takes the default VAT:
// the leading number of `defaultVat` as a whole number, or "0" when that is
// empty (zero or no number).
void fillDefaultVat(const DocumentLines& lines, const std::string& defaultVat);

// A line without text and without quantity loses its price, VAT and sums;
// its percent stays.
void clearIdleLines(const DocumentLines& lines);

// The 36 line-sum labels emptied.
void clearLineSums(const DocumentLines& lines);

// The sums of the lines with text, quantity and price, in order. Each such
// line has its percent cell rewritten (a whole percent as "######", "0" when
// that is empty, any other as "######.00"); then, with a price basis, its
// sums are computed and shown ("######.00") and taken for the totals as
// shown. Without a price basis (a setting in neither list) the lines get no
// sums, the labels keep what they showed, and the totals are 0. A cell that
// is no number, or a sum beyond the money range, raises after the lines
// before it were done; the totals are then the caller's to leave.
struct LineTotals {
    std::optional<PriceBasis> basis;
    std::vector<SummedLine> lines;
    std::vector<int> rows;          // the row of each summed line
};
LineTotals sumLines(const DocumentLines& lines, std::optional<PriceBasis> basis, PercentMode mode);

// A number of a line, or a line whose sums, or with whose sums the
// document's totals, pass the money range (rt::Currency): row is that line,
// the last line summed when only the totals pass it, -1 for the document
// rebate; cell names the line's cell ('d', 'c', 'b', 'a') whose own number
// is beyond the range, 0 when a sum is. sumLines and showTotals raise it
// instead of a plain overflow.
class AmountTooLarge : public RuntimeError {
public:
    explicit AmountTooLarge(int row, char cell = 0);
    int row() const { return row_; }
    char cell() const { return cell_; }

private:
    int row_;
    char cell_;
};

// An amount as the editors show it: "######.00" (",50" below one krona).
std::string amountText(rt::Currency amount);

// The totals of a document under its lines (common::documentTotals): the
// total excluding VAT, the VAT and the total including VAT, which always
// add up. Without a document rebate (an empty rebate text) the rebate
// amounts are empty; with one, the totals after it and the amounts it takes
// off. Returns the total including VAT. A rebate text that is no number, or
// a total beyond the money range, raises before anything is written.
struct TotalLabels {
    forms::Label& rebateExcl;
    forms::Label& rebateIncl;
    forms::Label& totalExcl;
    forms::Label& totalIncl;
    forms::Label& vat;
};
rt::Currency showTotals(const TotalLabels& labels, const LineTotals& sums, const std::string& rebate);

// The amount to pay of a total, as the editors show it: the whole kronor
// ("#####0"), the öre (two digits; "00" when rounded), and the rounding
// ("#####0.00", empty without öre rounding). Returns the amount worked out.
struct AmountLabels {
    forms::Label& kronor;
    forms::Label& ore;
    forms::Label& rounding;
};
AmountToPay showAmountToPay(const AmountLabels& labels, rt::Currency total, bool oreRounding);

// What a recalculation does with figures beyond the money range: the
// totals, the rebate amounts and the amount to pay are emptied (no figure
// is shown that does not belong to the lines), and the first recalculation
// that meets them tells the user in FormMsgF53c which line or cell
// (messages::reportAmountTooLarge, with the cells' code prefix). Later ones
// tell nothing while the figures stay beyond the range, so that leaving
// cells to put them right brings no notice back; a recalculation that gets
// through ends that.
//
//     } catch (const common::AmountTooLarge& e) {
//         tooLarge_.met({Label19, Label22, Label17, Label26, Label11}, {Label31, Label33, Label44}, e);
//     }
class TooLargeFigures {
public:
    explicit TooLargeFigures(std::string codePrefix) : codePrefix_(std::move(codePrefix)) {}
    void met(const TotalLabels& totals, const AmountLabels& toPay, const AmountTooLarge& error);
    void passed() { told_ = false; }

private:
    std::string codePrefix_;
    bool told_ = false;
};

// For the write of a document: when the figures of its lines pass the
// money range (sumLines and showTotals would raise AmountTooLarge), tells
// the user as showAmountTooLarge does and refuses the write with
// RuntimeError(Overflow) for the field of the line's quantity (the document
// rebate for row -1), so that no total that does not belong to the lines is
// stored and the data control brings the user to the line. Cells that are
// no number are left to the checks of the write itself. Touches no cell.
void refuseAmountTooLarge(const DocumentLines& lines, std::optional<PriceBasis> basis, PercentMode mode,
                          const std::string& rebate, forms::TextBox& rebateBox, const std::string& codePrefix);

// Deletes line `row`: its cells and sums are emptied, then one pass from
// the top moves every line with text that stands directly below a line
// without text up by one place (a line is empty when its text is), so the
// lines below the first gap close up by one and no line moves twice.
void deleteLine(const DocumentLines& lines, int row);

// The key and focus rules of the line cells. Enter walks a line as text,
// quantity, price and percent, then on to the next line's text; the VAT
// cells form a chain of their own down their column; after the last line
// Enter stays. A cell that Enter or Tab brings the focus into has its whole
// text selected once the cell left has recalculated, so that what is typed
// replaces it (a "0" the recalculation wrote included). Number cells take digits, backspace, Enter, "," "-" "."; any
// other key opens the key notice FormMsgF53a with the cell's code and still
// goes in ("|" and "'" never do), and the key after Ctrl+A, C, V, X, Y or Z
// passes. Leaving a number cell with a text that is no number opens
// FormMsgF53b (unless the key notice shows) and skips the recalculation;
// otherwise leaving recalculates. Leaving a text recalculates and then
// reports a text over 50 characters. A double click on a text runs
// askDelete with its row.
struct LineEntry {
    // The cells' codes are prefix + "d", "c", "b", "a" ("5-d", "3005-d").
    std::string codePrefix;
    // The field code of the texts ("G", "3005-G").
    std::string textCode;
    CtrlShortcuts* shortcuts = nullptr;
    std::function<void()> recalculate;
    std::function<void(int row)> askDelete;
};
void wireLineEntry(const DocumentLines& lines, const LineEntry& entry);

} // namespace zk::common
