/*
 * Adds up quantity and sales per product name in one pass over the documents. sumDocuments seeds
 * the result's map with the names asked for, resolves the field positions once, then takes each
 * row through the customer test, the date or number test and a reading of its lines into a scratch
 * list. The scratch list reaches the sums only after the whole document has been read, so a
 * failure halfway leaves no part of it behind. amountOf and netPrice work in four-decimal
 * Currency, and a RuntimeError raised while a line is read makes its document unreadable.
 */
#include "statistics/sales_totals.h"

#include "platform/system/errors.h"

#include <array>
#include <cstdint>
#include <limits>

namespace zk::statistics {

namespace {

constexpr int kLines = 18;

// Where the fields a document is read by stand among the recordset's fields.
struct Columns {
    std::size_t number, name, date;
    std::array<std::size_t, kLines> text, quantity, price, percent;
};

// Resolves the names once per walk, so the row loop can index the row's values directly. A missing
// field raises before a row is read, even a date field that a run by number would not look at.
Columns columnsOf(const data::Recordset& rs)
{
    const auto& fields = rs.fields();
    auto indexOf = [&](const std::string& name) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (fields[i].name == name)
                return i;
        throw RuntimeError(err::ObjectNotFound, "Item not found in this collection: " + name);
    };
    Columns c{indexOf("Fakturanr"), indexOf("Navn"), indexOf("Fakturadato"), {}, {}, {}, {}};
    for (int j = 0; j < kLines; ++j) {
        const std::string n = std::to_string(j);
        c.text[j] = indexOf("i" + n);
        c.quantity[j] = indexOf("d" + n);
        c.price[j] = indexOf("c" + n);
        c.percent[j] = indexOf("b" + n);
    }
    return c;
}

// The result refers into v when v holds text, otherwise into scratch. It is good only until v goes
// away or scratch is written again, so use it before the next call with the same scratch.
const std::string& textOf(const data::Value& v, std::string& scratch)
{
    if (const auto* s = std::get_if<std::string>(&v))
        return *s;
    scratch = data::displayText(v);
    return scratch;
}

// The document number as the holder's number box shows it, read as the
// numeric value of that text: Null reads 0.
double numberOf(const data::Value& v)
{
    if (const auto* i = std::get_if<std::int64_t>(&v))
        return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    if (const auto* s = std::get_if<std::string>(&v))
        return rt::val(*s);
    return 0;
}

// Invoice dates repeat from document to document: each text is read once.
class DateReader {
public:
    // False for a text that is no date (the empty text included).
    bool read(const std::string& text, rt::DateSerial& date)
    {
        auto known = dates_.find(text);
        if (known == dates_.end()) {
            std::optional<rt::DateSerial> d;
            if (!text.empty() && rt::isDate(text))
                d = rt::cdate(text);
            // A text that is no date is stored too, as an empty optional, so its repeats are not
            // parsed again.
            known = dates_.emplace(text, d).first;
        }
        if (!known->second)
            return false;
        date = *known->second;
        return true;
    }

private:
    ByText<std::optional<rt::DateSerial>> dates_;
};

// Rounds a / b to the nearest whole number, a half to the even one.
std::int64_t divideToEven(__int128 a, __int128 b)
{
    // The division truncates toward zero and the remainder decides the correction; b must be
    // positive. With b = 1000000, a = 2500000 gives q = 2 and an exact half, and the even 2 stays;
    // a = 3500000 gives 3, which becomes 4.
    __int128 q = a / b, r = a % b;
    if (r < 0)
        r = -r;
    // The direction comes from a, not q, because q may be 0: a = -600000 gives q = 0 and must
    // become -1.
    if (2 * r > b || (2 * r == b && q % 2 != 0))
        q += a < 0 ? -1 : 1;
    // Checked after rounding, since the correction itself can step past the limit.
    if (q > std::numeric_limits<std::int64_t>::max() || q < std::numeric_limits<std::int64_t>::min())
        throw RuntimeError(err::Overflow, "Overflow");
    return static_cast<std::int64_t>(q);
}

// A line read but not yet added. The pointer into byName holds because elements of an
// unordered_map stay in place and none is erased during the walk.
struct CountedLine {
    LineTotals* totals;
    rt::Currency quantity, sales;
};

} // namespace

DocumentRange byInvoiceDate(rt::DateSerial from, rt::DateSerial to)
{
    DocumentRange r;
    r.by = DocumentRange::By::InvoiceDate;
    r.fromDate = from;
    r.toDate = to;
    return r;
}

DocumentRange byNumber(double from, double to)
{
    DocumentRange r;
    r.by = DocumentRange::By::Number;
    r.fromNumber = from;
    r.toNumber = to;
    return r;
}

const LineTotals& SalesTotals::of(std::string_view name) const
{
    // A name that was not asked for gets this shared zero entry, so a const lookup can return a
    // reference without inserting.
    static const LineTotals none;
    auto it = byName.find(name);
    return it == byName.end() ? none : it->second;
}

rt::Currency netPrice(rt::Currency price, rt::Currency percent)
{
    // A price of 12.50 less 10 percent: raw 125000 times raw 900000, divided by 1000000, is raw
    // 112500, or 11.25. The product is taken in 128 bits because two raw values can exceed 64. A
    // percent above 100 gives a negative net price.
    const rt::Currency rest = rt::Currency::fromInt(100) - percent;
    // price and rest in ten-thousandths: their product in 1e-8, over 100.
    return rt::Currency::fromRaw(
        divideToEven(static_cast<__int128>(price.raw()) * rest.raw(), static_cast<__int128>(1000000)));
}

rt::Currency amountOf(const data::Value& v)
{
    if (const auto* d = std::get_if<double>(&v))
        return rt::ccur(*d);
    if (const auto* i = std::get_if<std::int64_t>(&v))
        return rt::Currency::fromInt(*i);
    if (const auto* s = std::get_if<std::string>(&v))
        return s->empty() ? rt::Currency() : rt::ccur(*s);
    if (data::isNull(v))
        return {};
    // Reached by a value that is neither number, text nor Null; within a counted line it makes the
    // document unreadable.
    throw RuntimeError(err::TypeMismatch, "Type mismatch");
}

SalesTotals sumDocuments(data::Recordset& documents, const DocumentRange& range,
                         const std::vector<std::string>& names)
{
    SalesTotals out;
    out.byName.reserve(names.size());
    // A repeated name keeps its one entry. The keys also serve as the filter for the lines below.
    for (const std::string& n : names)
        out.byName.try_emplace(n);
    const Columns col = columnsOf(documents);
    DateReader dates;
    std::string scratch;
    std::vector<CountedLine> counted;
    counted.reserve(kLines);

    const int count = documents.recordCount();
    for (int row = 0; row < count; ++row) {
        const std::vector<data::Value> values = documents.rowValues(row);
        // Tested before the date, so another customer's document with a bad date is not reported
        // as unreadable.
        if (range.customer && textOf(values[col.name], scratch) != *range.customer)
            continue;
        if (range.by == DocumentRange::By::Number) {
            const double n = numberOf(values[col.number]);
            if (n < range.fromNumber || n > range.toNumber)
                continue;
        } else {
            rt::DateSerial date = 0;
            if (!dates.read(textOf(values[col.date], scratch), date)) {
                out.unreadable.push_back(data::displayText(values[col.number]));
                continue;
            }
            if (date < range.fromDate || date > range.toDate)
                continue;
        }

        // The document's counted lines are read first; a line that cannot
        // be read leaves the whole document out.
        counted.clear();
        bool readable = true;
        for (int j = 0; j < kLines && readable; ++j) {
            // Lines with other texts are skipped before their figures are read, so bad figures
            // there do not cost the document.
            auto it = out.byName.find(std::string_view(textOf(values[col.text[j]], scratch)));
            if (it == out.byName.end())
                continue;
            try {
                const rt::Currency q = amountOf(values[col.quantity[j]]);
                const rt::Currency net = netPrice(amountOf(values[col.price[j]]), amountOf(values[col.percent[j]]));
                counted.push_back({&it->second, q, net * q});
            } catch (const RuntimeError&) {
                readable = false;
            }
        }
        if (!readable) {
            out.unreadable.push_back(data::displayText(values[col.number]));
            continue;
        }
        for (const CountedLine& line : counted) {
            LineTotals& t = *line.totals;
            // An overflow stops the sums of this name only; the document's other lines are still
            // added, and the document is not listed as unreadable. If the sales addition raises,
            // quantity already includes the line.
            if (t.overflow)
                continue;
            try {
                t.quantity += line.quantity;
                t.sales += line.sales;
            } catch (const RuntimeError&) {
                t.overflow = true;
            }
        }
    }
    return out;
}

} // namespace zk::statistics
