// What the sales statistics count: the lines of the documents of fakt whose
// text is a product's name, over the documents chosen by invoice date or by
// number (and, per customer, by the customer's name), each line adding its
// quantity and its sales (quantity times the unit price less the line's
// percent). One walk over the documents serves any number of products: it
// adds up every line whose text is among the names asked for, so a run over
// the whole price list costs one reading of the documents, and two products
// of one name get the same totals.
//
//     statistics::DocumentRange range = statistics::byInvoiceDate(from, to);
//     statistics::SalesTotals totals = statistics::sumDocuments(rows, range, {"Pensel 50 mm"});
//     const statistics::LineTotals* t = totals.of("Pensel 50 mm");   // quantity, sales
//
// Rules of a line (as the editor stores its documents):
// - its text equals the name exactly: letter case and blanks count, the
//   store's case-free comparison is not used;
// - quantity d, unit price c and percent b are numbers; a value never
//   written (Null) counts 0; each becomes a four-decimal Currency, rounded
//   to the even digit; the percent is always taken as a rebate:
//       net = c * (100 - b) / 100           rounded to four decimals
//       sales += net * d                    rounded to four decimals
// - nothing else of the document is read: not its status, VAT or totals,
//   so orders and credit notes count like invoices (a credit note's negative
//   quantities reduce the sums).
//
// A document that cannot be read (an invoice date that is no date when
// documents are chosen by date, a counted line whose figures are no numbers
// or pass the Currency range) is left out whole and named in `unreadable`;
// the walk goes on. A name whose sums pass the Currency range is marked
// `overflow`, its sums then meaningless.
#pragma once

#include "platform/data/recordset.h"
#include "platform/system/runtime.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zk::statistics {

// Which documents a run counts. Both bounds count; a lower bound above the
// upper one chooses none.
struct DocumentRange {
    enum class By { InvoiceDate, Number };
    By by = By::InvoiceDate;
    rt::DateSerial fromDate = 0, toDate = 0;
    double fromNumber = 0, toNumber = 0;
    // Only the documents whose customer name (Navn) is exactly this.
    std::optional<std::string> customer;
};

DocumentRange byInvoiceDate(rt::DateSerial from, rt::DateSerial to);
DocumentRange byNumber(double from, double to);

struct LineTotals {
    rt::Currency quantity;
    rt::Currency sales;
    bool overflow = false;
};

// Names looked up by a text without copying it.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <typename T>
using ByText = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

struct SalesTotals {
    ByText<LineTotals> byName;
    // The documents left out, by their number as stored ("" when none), in
    // the table's order.
    std::vector<std::string> unreadable;

    // The totals of a name that was asked for (zero when no line held it).
    const LineTotals& of(std::string_view name) const;
};

// Walks every row of `documents` (fakt, or a query over it, with at least
// Fakturanr, Navn, Fakturadato and the line fields i, d, c, b 0 to 17)
// once, in its order, reading each row as it stands, and adds up the lines
// of the chosen documents whose text is one of `names`. The current record
// is left as it was. Raises when a field is missing or the file cannot be
// read.
SalesTotals sumDocuments(data::Recordset& documents, const DocumentRange& range,
                         const std::vector<std::string>& names);

// The net unit price of a line: price less percent, rounded to four
// decimals (to the even digit). Raises Overflow beyond the Currency range.
rt::Currency netPrice(rt::Currency price, rt::Currency percent);

// A number field of a document or a price as the statistics read it: Null
// and the empty text count 0; a text is read with the regional reader; a
// number is rounded to four decimals. Raises TypeMismatch for a text that
// is no number and Overflow beyond the Currency range.
rt::Currency amountOf(const data::Value& v);

} // namespace zk::statistics
