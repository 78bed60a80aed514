// Runtime conversions: number reading, Currency, whole numbers, Format
// patterns and dates, all under the locale held here.
//
// Decimal work is done on digit strings, never by scaling doubles: a Currency
// is formatted from its exact value and a double from its shortest
// round-trip form (the digits a user typed or sees), so 1.005 rounds to 1.01
// and 12.34565 counts as a tie, as the numbers read.
#include "platform/system/runtime.h"

#include "platform/system/errors.h"
#include "platform/system/text.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <iterator>
#include <ctime>
#include <limits>
#include <optional>
#include <vector>

namespace zk::rt {

namespace {

[[noreturn]] void fail(int number)
{
    switch (number) {
    case err::Overflow: throw RuntimeError(number, "Overflow");
    case err::DivisionByZero: throw RuntimeError(number, "Division by zero");
    case err::TypeMismatch: throw RuntimeError(number, "Type mismatch");
    default: throw RuntimeError(number, "Invalid procedure call or argument");
    }
}

Locale& current()
{
    static Locale l;
    return l;
}

std::uint64_t g_localeGeneration = 0;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// ---------------------------------------------------------------------------
// Decimal digit strings

struct Decimal {
    bool negative = false;
    std::string whole;      // no leading zeros; "" for a zero whole part
    std::string fraction;   // may end in zeros
};

enum class Ties { ToEven, AwayFromZero };

void stripLeadingZeros(std::string& s)
{
    const auto first = s.find_first_not_of('0');
    s.erase(0, first == std::string::npos ? s.size() : first);
}

// The shortest decimal form that reads back as v.
Decimal decimalOf(double v)
{
    if (!std::isfinite(v)) fail(err::Overflow);
    char buf[512];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
    Decimal d;
    if (!s.empty() && s.front() == '-') {
        d.negative = true;
        s.remove_prefix(1);
    }
    const auto point = s.find('.');
    d.whole = std::string(s.substr(0, point));
    if (point != std::string_view::npos) d.fraction = std::string(s.substr(point + 1));
    stripLeadingZeros(d.whole);
    return d;
}

Decimal decimalOf(Currency c)
{
    Decimal d;
    std::int64_t raw = c.raw();
    d.negative = raw < 0;
    // Work on the magnitude as unsigned so the most negative value is fine.
    std::uint64_t mag = d.negative ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    d.whole = std::to_string(mag / 10000);
    std::string frac = std::to_string(mag % 10000);
    d.fraction = std::string(4 - frac.size(), '0') + frac;
    stripLeadingZeros(d.whole);
    return d;
}

// Rounds to exactly `decimals` fraction digits.
void roundDecimal(Decimal& d, int decimals, Ties ties)
{
    const auto n = static_cast<std::size_t>(decimals);
    if (d.fraction.size() <= n) {
        d.fraction.append(n - d.fraction.size(), '0');
        return;
    }
    const char next = d.fraction[n];
    const bool restNonZero = d.fraction.find_first_not_of('0', n + 1) != std::string::npos;
    d.fraction.resize(n);
    bool up = false;
    if (next > '5' || (next == '5' && restNonZero)) {
        up = true;
    } else if (next == '5') {
        if (ties == Ties::AwayFromZero) {
            up = true;
        } else {
            const char last = !d.fraction.empty() ? d.fraction.back()
                              : !d.whole.empty() ? d.whole.back() : '0';
            up = (last - '0') % 2 == 1;
        }
    }
    if (!up) return;
    std::string digits = d.whole + d.fraction;
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0; --i) {
        if (digits[static_cast<std::size_t>(i)] == '9') {
            digits[static_cast<std::size_t>(i)] = '0';
        } else {
            ++digits[static_cast<std::size_t>(i)];
            break;
        }
    }
    if (i < 0) digits.insert(digits.begin(), '1');
    d.whole = digits.substr(0, digits.size() - n);
    d.fraction = digits.substr(digits.size() - n);
    stripLeadingZeros(d.whole);
}

// The Currency of a decimal, rounded to 4 places (ties to even).
Currency currencyOf(Decimal d)
{
    roundDecimal(d, 4, Ties::ToEven);
    if (d.whole.size() > 15) fail(err::Overflow);
    std::uint64_t mag = 0;
    for (char c : d.whole) mag = mag * 10 + static_cast<std::uint64_t>(c - '0');
    for (char c : d.fraction) mag = mag * 10 + static_cast<std::uint64_t>(c - '0');
    const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (mag > limit + (d.negative ? 1 : 0)) fail(err::Overflow);
    if (d.negative) return Currency::fromRaw(static_cast<std::int64_t>(0 - mag));
    return Currency::fromRaw(static_cast<std::int64_t>(mag));
}

// The double nearest to a decimal; too large for a double raises Overflow.
double doubleOf(const Decimal& d)
{
    std::string s = (d.whole.empty() ? "0" : d.whole) + "." + d.fraction + "0";
    double v = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        if (!d.whole.empty()) fail(err::Overflow);
        v = 0;   // too small to hold: reads as zero
    }
    return d.negative && v != 0 ? -v : v;
}

// ---------------------------------------------------------------------------
// The regional number reader

bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

constexpr std::string_view Nbsp = "\u00A0";

std::string_view trimBlanks(std::string_view s)
{
    for (;;) {
        if (startsWith(s, " ") || startsWith(s, "\t")) s.remove_prefix(1);
        else if (startsWith(s, Nbsp)) s.remove_prefix(Nbsp.size());
        else break;
    }
    for (;;) {
        if (s.ends_with(' ') || s.ends_with('\t')) s.remove_suffix(1);
        else if (s.ends_with(Nbsp)) s.remove_suffix(Nbsp.size());
        else break;
    }
    return s;
}

// Grammar: blanks, ["-"], digits with grouping signs between them,
// [decimal sign, digits], blanks; at least one digit.
std::optional<Decimal> readRegional(std::string_view text)
{
    const Locale& loc = current();
    std::string_view s = trimBlanks(text);
    Decimal d;
    if (startsWith(s, "-")) {
        d.negative = true;
        s.remove_prefix(1);
    }
    std::string_view decimal = loc.decimal;
    if (decimal.empty() || s.find(decimal) == std::string_view::npos) {
        const auto dot = s.find('.');
        if (dot != std::string_view::npos && s.find('.', dot + 1) == std::string_view::npos)
            decimal = ".";
    }
    auto groupSignAt = [&](std::string_view rest) -> std::size_t {
        for (std::string_view g : {std::string_view(" "), Nbsp, std::string_view(loc.grouping)}) {
            if (!g.empty() && g != decimal && startsWith(rest, g)) return g.size();
        }
        return 0;
    };
    bool inFraction = false;
    bool anyDigit = false;
    while (!s.empty()) {
        if (isDigit(s.front())) {
            (inFraction ? d.fraction : d.whole) += s.front();
            anyDigit = true;
            s.remove_prefix(1);
        } else if (!inFraction && !decimal.empty() && startsWith(s, decimal)) {
            inFraction = true;
            s.remove_prefix(decimal.size());
        } else if (std::size_t g = inFraction ? 0 : groupSignAt(s);
                   g != 0 && !d.whole.empty() && isDigit(d.whole.back()) && g < s.size() && isDigit(s[g])) {
            s.remove_prefix(g);
        } else {
            return std::nullopt;
        }
    }
    if (!anyDigit) return std::nullopt;
    stripLeadingZeros(d.whole);
    return d;
}

Decimal requireRegional(std::string_view text)
{
    auto d = readRegional(text);
    if (!d) fail(err::TypeMismatch);
    return *d;
}

// ---------------------------------------------------------------------------
// Quick paths. Most numbers read and shown are plain: a field's "12,5", an
// amount of a few digits. These are read and rounded in whole numbers here;
// anything else, and any case these cannot be sure of, goes to the digit
// strings above, so that both ways give the same.

constexpr std::uint64_t kPow10[] = {1ULL,
                                    10ULL,
                                    100ULL,
                                    1000ULL,
                                    10000ULL,
                                    100000ULL,
                                    1000000ULL,
                                    10000000ULL,
                                    100000000ULL,
                                    1000000000ULL,
                                    10000000000ULL,
                                    100000000000ULL,
                                    1000000000000ULL,
                                    10000000000000ULL,
                                    100000000000000ULL,
                                    1000000000000000ULL,
                                    10000000000000000ULL,
                                    100000000000000000ULL,
                                    1000000000000000000ULL,
                                    10000000000000000000ULL};

// Powers of ten a double holds exactly.
constexpr double kPow10Exact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A plain number: ["-"] digits, at most one decimal sign, nothing else, and
// at most 19 digits in all.
struct PlainNumber {
    bool negative = false;
    std::uint64_t digits = 0;     // all digits as one whole number
    std::uint64_t whole = 0;
    std::uint64_t fraction = 0;   // the fraction's digits as a whole number
    int fractionDigits = 0;
};

// The regional reader's result for a plain number, or nothing for any other
// text. The decimal sign is the locale's, or "." when the text holds no
// other (a text with both is not plain).
std::optional<PlainNumber> readPlain(std::string_view s)
{
    const std::string& decimal = current().decimal;
    if (decimal.size() != 1 || isDigit(decimal[0]) || decimal[0] == '-')
        return std::nullopt;
    PlainNumber n;
    std::size_t i = 0;
    if (!s.empty() && s[0] == '-') {
        n.negative = true;
        i = 1;
    }
    bool point = false;
    int count = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (isDigit(c)) {
            if (++count > 19)
                return std::nullopt;
            const auto digit = static_cast<std::uint64_t>(c - '0');
            n.digits = n.digits * 10 + digit;
            if (point) {
                n.fraction = n.fraction * 10 + digit;
                ++n.fractionDigits;
            } else {
                n.whole = n.whole * 10 + digit;
            }
        } else if (!point && (c == decimal[0] || c == '.')) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0)
        return std::nullopt;
    return n;
}

// The Currency of a plain number, rounded to 4 places with ties to even;
// nothing when its whole part is too long for the quick way.
std::optional<Currency> currencyOfPlain(const PlainNumber& n)
{
    if (n.whole >= kPow10[14])
        return std::nullopt;
    std::uint64_t raw = n.whole * 10000;
    if (n.fractionDigits <= 4) {
        raw += n.fraction * kPow10[4 - n.fractionDigits];
    } else {
        const std::uint64_t unit = kPow10[n.fractionDigits - 4];
        const std::uint64_t rest = n.fraction % unit;
        raw += n.fraction / unit;
        if (2 * rest > unit || (2 * rest == unit && raw % 2 == 1))
            ++raw;
    }
    const auto v = static_cast<std::int64_t>(raw);
    return Currency::fromRaw(n.negative ? -v : v);
}

// The double nearest to a plain number, when both its digits and the power
// of ten are exact in a double: one correctly rounded division then gives
// the nearest, as the digit-string reading does.
std::optional<double> doubleOfPlain(const PlainNumber& n)
{
    if (n.digits > (1ULL << 53) || n.fractionDigits >= static_cast<int>(std::size(kPow10Exact)))
        return std::nullopt;
    double v = static_cast<double>(n.digits);
    if (n.fractionDigits > 0)
        v /= kPow10Exact[n.fractionDigits];
    return n.negative && v != 0 ? -v : v;
}

// |v| x 10^places rounded to a whole number, when that is sure to be the
// rounding of v's shortest decimal form whichever way its ties go. That form
// lies within half a unit in the last place of v's exact binary value, which
// is worked with here; values that close to a tie are left to the digit
// strings, and so are those too large, too small or too precise for the
// quick way.
std::optional<std::uint64_t> roundedScaled(double v, int places)
{
    if (v == 0)
        return 0;
    const auto bits = std::bit_cast<std::uint64_t>(v);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    if (biased == 0 || biased == 0x7ff || places < 0 || places > 18)
        return std::nullopt;   // subnormal, infinite or not a number
    using Wide = unsigned __int128;
    const std::uint64_t mantissa = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    const int shift = 1075 - biased;   // |v| = mantissa / 2^shift
    if (shift < 2 || shift > 120)
        return std::nullopt;
    const Wide scaled = static_cast<Wide>(mantissa) * kPow10[places];
    const Wide whole = scaled >> shift;
    const Wide rest = scaled - (whole << shift);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    // Half a unit in v's last place, in the units of rest, rounded up.
    const Wide reach = kPow10[places] / 2 + 1;
    if (2 * reach >= half || (rest + reach >= half && rest <= half + reach))
        return std::nullopt;
    const Wide n = whole + (rest > half ? 1 : 0);
    if (n >= (static_cast<Wide>(1) << 62))
        return std::nullopt;
    return static_cast<std::uint64_t>(n);
}

// ---------------------------------------------------------------------------
// Fixed point helpers

using Wide = __int128;

Currency checked(Wide raw)
{
    if (raw > std::numeric_limits<std::int64_t>::max() || raw < std::numeric_limits<std::int64_t>::min())
        fail(err::Overflow);
    return Currency::fromRaw(static_cast<std::int64_t>(raw));
}

// n / d rounded to the nearest whole number, ties to even.
Wide divideRounded(Wide n, Wide d)
{
    Wide q = n / d;
    Wide r = n % d;
    if (r < 0) r = -r;
    const Wide ad = d < 0 ? -d : d;
    if (2 * r > ad || (2 * r == ad && q % 2 != 0)) q += ((n < 0) != (d < 0)) ? -1 : 1;
    return q;
}

double roundWholeToEven(double v)
{
    const double r = std::round(v);   // halves away from zero
    if (std::fabs(v - std::trunc(v)) == 0.5) return 2.0 * std::round(v / 2.0);
    return r;
}

// v rounded half to even into Int; out of its range raises Overflow.
template <typename Int>
Int wholeOf(double v)
{
    if (!std::isfinite(v)) fail(err::Overflow);
    const double r = roundWholeToEven(v);
    if (r < static_cast<double>(std::numeric_limits<Int>::min()) || r > static_cast<double>(std::numeric_limits<Int>::max()))
        fail(err::Overflow);
    return static_cast<Int>(r);
}

// ---------------------------------------------------------------------------
// Dates

std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, int& y, int& m, int& d)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

const std::int64_t kEpoch = daysFromCivil(1899, 12, 30);
const std::int64_t kFirstDay = daysFromCivil(100, 1, 1) - kEpoch;
const std::int64_t kLastDay = daysFromCivil(9999, 12, 31) - kEpoch;

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

// A serial's day and time of day. Serials before the epoch keep the day in
// the whole part and the time as a positive fraction (-1.25 is 1899-12-29
// 06:00), the way stored dates hold them.
struct DayTime {
    std::int64_t day;
    double time;
};

DayTime splitSerial(DateSerial s)
{
    if (!std::isfinite(s)) fail(err::Overflow);
    const double day = std::trunc(s);
    return {static_cast<std::int64_t>(day), std::fabs(s - day)};
}

DateSerial joinSerial(std::int64_t day, double time)
{
    if (day < kFirstDay || day > kLastDay) fail(err::Overflow);
    return day >= 0 ? static_cast<double>(day) + time : static_cast<double>(day) - time;
}

// Whole seconds of the day (rounded); a time that rounds to midnight
// moves to the next day.
void clockOf(DateSerial s, std::int64_t& day, int& h, int& mi, int& sec)
{
    DayTime dt = splitSerial(s);
    auto secs = static_cast<std::int64_t>(std::llround(dt.time * 86400.0));
    if (secs >= 86400) {
        secs -= 86400;
        dt.day += 1;
    }
    day = dt.day;
    h = static_cast<int>(secs / 3600);
    mi = static_cast<int>(secs / 60 % 60);
    sec = static_cast<int>(secs % 60);
}

int twoDigitYear(int y) { return y < 30 ? 2000 + y : 1900 + y; }

std::string pad(int v, int width)
{
    std::string s = std::to_string(v);
    return s.size() < static_cast<std::size_t>(width) ? std::string(static_cast<std::size_t>(width) - s.size(), '0') + s : s;
}

// Words of a date text: runs of digits and runs of letters; separators
// between them are blanks and at most one of "-", "/", ".", ",".
struct DateWord {
    std::string text;
    bool number;
};

std::optional<std::vector<DateWord>> dateWords(std::string_view s)
{
    auto isLetter = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x80 || std::isalpha(u);
    };
    std::vector<DateWord> words;
    std::size_t i = 0;
    for (;;) {
        if (i >= s.size()) return std::nullopt;   // empty, or ends in a separator
        DateWord w;
        w.number = isDigit(s[i]);
        while (i < s.size() && (w.number ? isDigit(s[i]) : isLetter(s[i]))) w.text += s[i++];
        if (w.text.empty()) return std::nullopt;
        words.push_back(std::move(w));
        if (i == s.size()) return words;
        bool blank = false;
        int marks = 0;
        for (; i < s.size(); ++i) {
            const char c = s[i];
            if (c == ' ' || c == '\t') blank = true;
            else if (c == '-' || c == '/' || c == '.' || c == ',') ++marks;
            else break;
        }
        // "17dec" or a stray sign between the words is no date.
        if (marks > 1 || (marks == 0 && !blank)) return std::nullopt;
    }
}

int monthOfName(const std::string& word)
{
    const std::string w = text::lower(word);
    for (int m = 0; m < 12; ++m) {
        const std::string_view abbrev = current().monthAbbrev[m];
        if (w.size() >= abbrev.size() && startsWith(w, abbrev) && w.size() <= 9) return m + 1;
    }
    return 0;
}

std::optional<std::int64_t> readDay(std::string_view s)
{
    auto words = dateWords(s);
    if (!words || words->size() < 2 || words->size() > 3) return std::nullopt;
    const auto& w = *words;
    auto num = [](const DateWord& x) { return x.number && x.text.size() <= 4 ? std::stoi(x.text) : -1; };
    int y = -1;
    int m = -1;
    int d = -1;
    bool yearWritten4 = false;   // a year of 3 or 4 digits is taken as written
    if (w.size() == 3 && w[0].number && w[1].number && w[2].number) {
        const std::string& order = current().dateOrder;
        std::string use = order;
        if (w[0].text.size() >= 3) use = "YMD";
        else if (w[2].text.size() >= 3 && order == "YMD") use = "DMY";
        for (std::size_t k = 0; k < 3; ++k) {
            const int v = num(w[k]);
            switch (use[k]) {
            case 'Y': y = v; yearWritten4 = w[k].text.size() >= 3; break;
            case 'M': m = v; break;
            default: d = v; break;
            }
        }
    } else if (w.size() == 3 && !w[1].number && w[0].number && w[2].number) {
        m = monthOfName(w[1].text);
        const bool yearFirst = w[0].text.size() >= 3;
        y = num(yearFirst ? w[0] : w[2]);
        d = num(yearFirst ? w[2] : w[0]);
        yearWritten4 = (yearFirst ? w[0] : w[2]).text.size() >= 3;
    } else if (w.size() == 3 && !w[0].number && w[1].number && w[2].number) {
        m = monthOfName(w[0].text);
        d = num(w[1]);
        y = num(w[2]);
        yearWritten4 = w[2].text.size() >= 3;
    } else if (w.size() == 2 && !w[0].number && w[1].number && w[1].text.size() == 4) {
        m = monthOfName(w[0].text);
        d = 1;
        y = num(w[1]);
        yearWritten4 = true;
    } else {
        return std::nullopt;
    }
    if (y < 0 || m < 1 || m > 12 || d < 1) return std::nullopt;
    if (!yearWritten4) y = twoDigitYear(y);
    if (y < 100 || y > 9999 || d > daysInMonth(y, m)) return std::nullopt;
    return daysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) - kEpoch;
}

// "h:mm" or "h:mm:ss", 24 hours.
std::optional<double> readTime(std::string_view s)
{
    const std::string& sep = current().timeSeparator;
    std::vector<int> parts;
    for (const auto& p : text::split(s, sep)) {
        if (p.empty() || p.size() > 2) return std::nullopt;
        for (char c : p)
            if (!isDigit(c)) return std::nullopt;
        parts.push_back(std::stoi(p));
    }
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    const int h = parts[0];
    const int mi = parts[1];
    const int sec = parts.size() == 3 ? parts[2] : 0;
    if (h > 23 || mi > 59 || sec > 59) return std::nullopt;
    return (h * 3600 + mi * 60 + sec) / 86400.0;
}

std::optional<DateSerial> readDate(std::string_view text)
{
    std::string_view s = trimBlanks(text);
    if (s.empty()) return std::nullopt;
    // A time, when there is one, is the last word.
    const auto lastBlank = s.find_last_of(" \t");
    const std::string_view lastWord = lastBlank == std::string_view::npos ? s : s.substr(lastBlank + 1);
    double time = 0;
    std::string_view datePart = s;
    if (auto t = readTime(lastWord)) {
        time = *t;
        datePart = lastBlank == std::string_view::npos ? std::string_view() : trimBlanks(s.substr(0, lastBlank));
    }
    std::int64_t day = 0;
    if (!datePart.empty()) {
        auto d = readDay(datePart);
        if (!d) return std::nullopt;
        day = *d;
    }
    return joinSerial(day, time);
}

// ---------------------------------------------------------------------------
// Format patterns

struct Token {
    enum Kind { Zero, Hash, Point, Literal } kind;
    std::string text;   // for literals
};

struct NumberPattern {
    std::vector<Token> whole;      // before the decimal point
    std::vector<Token> fraction;   // after it
    bool point = false;
    bool grouping = false;
    int fractionPlaces = 0;        // placeholders after the point
    int wholePlaceholders = 0;
    int minWhole = 0;              // whole digits always shown ("0" from the first on)
    int minFraction = 0;           // fraction digits always shown (up to the last "0")
    std::size_t wholeLiteralBytes = 0;
    std::size_t fractionLiteralBytes = 0;
    bool plain = false;            // placeholders only, no grouping: "#####.00"
};

bool isPlaceholder(const Token& t) { return t.kind == Token::Zero || t.kind == Token::Hash; }

NumberPattern parseNumberPattern(std::string_view p)
{
    NumberPattern out;
    bool placeholderSeen = false;
    for (std::size_t i = 0; i < p.size(); ++i) {
        auto& tokens = out.point ? out.fraction : out.whole;
        const char c = p[i];
        if (c == '0' || c == '#') {
            tokens.push_back({c == '0' ? Token::Zero : Token::Hash, {}});
            placeholderSeen = true;
        } else if (c == '.' && !out.point) {
            out.point = true;
        } else if (c == ',' && !out.point && placeholderSeen) {
            out.grouping = true;
        } else if (c == '\\' && i + 1 < p.size()) {
            tokens.push_back({Token::Literal, std::string(1, p[++i])});
        } else if (c == '"') {
            const auto end = p.find('"', i + 1);
            const auto stop = end == std::string_view::npos ? p.size() : end;
            tokens.push_back({Token::Literal, std::string(p.substr(i + 1, stop - i - 1))});
            i = stop;
        } else {
            tokens.push_back({Token::Literal, std::string(1, c)});
        }
    }
    // Without a whole-part placeholder the whole digits still show, just
    // before the decimal point (or at the end).
    if (std::none_of(out.whole.begin(), out.whole.end(), isPlaceholder))
        out.whole.push_back({Token::Hash, {}});
    bool zeroSeen = false;
    for (const auto& t : out.whole) {
        if (t.kind == Token::Zero) zeroSeen = true;
        if (isPlaceholder(t)) {
            ++out.wholePlaceholders;
            if (zeroSeen) ++out.minWhole;
        } else {
            out.wholeLiteralBytes += t.text.size();
        }
    }
    for (const auto& t : out.fraction) {
        if (!isPlaceholder(t)) {
            out.fractionLiteralBytes += t.text.size();
            continue;
        }
        ++out.fractionPlaces;
        if (t.kind == Token::Zero) out.minFraction = out.fractionPlaces;
    }
    out.plain = !out.grouping && std::all_of(out.whole.begin(), out.whole.end(), isPlaceholder) &&
                std::all_of(out.fraction.begin(), out.fraction.end(), isPlaceholder);
    return out;
}

// A pattern parsed once: patterns are the program's own few texts. The
// reference holds until the next call.
const NumberPattern& numberPattern(std::string_view pattern)
{
    thread_local std::vector<std::pair<std::string, NumberPattern>> parsed;
    for (const auto& [text, p] : parsed) {
        if (text == pattern) return p;
    }
    if (parsed.size() >= 64) parsed.clear();
    parsed.emplace_back(std::string(pattern), parseNumberPattern(pattern));
    return parsed.back().second;
}

// A number rounded to the pattern's fraction places, laid out in it: its
// whole digits without leading zeros ("" for none) and exactly as many
// fraction digits as the pattern has places.
std::string layOut(bool negative, std::string_view digits, std::string_view fraction, const NumberPattern& p)
{
    const Locale& loc = current();
    const bool zero = digits.empty() && fraction.find_first_not_of('0') == std::string_view::npos;
    // Trailing zeros beyond the last "0" placeholder are dropped.
    int keep = p.fractionPlaces;
    while (keep > p.minFraction && fraction[static_cast<std::size_t>(keep - 1)] == '0') --keep;
    if (p.plain) {
        // The sign, zeros the pattern forces, the digits, the kept fraction.
        std::string out;
        if (negative && !zero) out += '-';
        if (digits.size() < static_cast<std::size_t>(p.minWhole))
            out.append(static_cast<std::size_t>(p.minWhole) - digits.size(), '0');
        out += digits;
        if (p.point) {
            out += loc.decimal;
            out += fraction.substr(0, static_cast<std::size_t>(keep));
        }
        return out;
    }
    // The whole part is written backwards from its end, the fraction on
    // from there; room for both is counted first.
    const std::size_t shown = std::max(digits.size(), static_cast<std::size_t>(p.minWhole));
    const std::size_t wholeRoom = shown * (1 + loc.grouping.size()) + p.wholeLiteralBytes + 1;
    const std::size_t room = wholeRoom + loc.decimal.size() + p.fractionLiteralBytes + fraction.size();
    char onStack[128];
    std::string onHeap;
    char* buf = onStack;
    if (room > sizeof onStack) {
        onHeap.resize(room);
        buf = onHeap.data();
    }
    char* const wholeEnd = buf + wholeRoom;
    char* first = wholeEnd;
    auto put = [&first](std::string_view text) {
        first -= text.size();
        std::copy(text.begin(), text.end(), first);
    };

    // Whole part: digits fill the placeholders from the right; the leftmost
    // placeholder takes all digits left over. "0" placeholders from the
    // first one on force digits.
    const std::size_t padding = shown - digits.size();
    std::size_t left = shown;   // digits still to place
    std::size_t emitted = 0;
    auto emitDigit = [&]() {
        if (p.grouping && emitted > 0 && emitted % 3 == 0) put(loc.grouping);
        --left;
        *--first = left < padding ? '0' : digits[left - padding];
        ++emitted;
    };
    int placeholdersLeft = p.wholePlaceholders;
    for (auto it = p.whole.rbegin(); it != p.whole.rend(); ++it) {
        if (it->kind == Token::Literal) {
            put(it->text);
        } else if (--placeholdersLeft == 0) {
            while (left > 0) emitDigit();
        } else if (left > 0) {
            emitDigit();
        }
    }
    if (negative && !zero) *--first = '-';

    char* last = wholeEnd;
    if (p.point) {
        last = std::copy(loc.decimal.begin(), loc.decimal.end(), last);
        int i = 0;
        for (const auto& t : p.fraction) {
            if (t.kind == Token::Literal) last = std::copy(t.text.begin(), t.text.end(), last);
            else if (i < keep) *last++ = fraction[static_cast<std::size_t>(i++)];
        }
    }
    return std::string(first, last);
}

std::string layOut(const Decimal& d, const NumberPattern& p) { return layOut(d.negative, d.whole, d.fraction, p); }

// The magnitude n / 10^places, rounded to the pattern's places already.
std::string layOutScaled(bool negative, std::uint64_t n, const NumberPattern& p)
{
    const int places = p.fractionPlaces;
    const std::uint64_t unit = kPow10[places];
    const Locale& loc = current();
    constexpr std::size_t kRoom = 64;
    if (p.plain && static_cast<std::size_t>(p.minWhole) + 20 + loc.decimal.size() + 20 + 1 <= kRoom) {
        // Placeholders only, as most amounts are shown: written backwards
        // from the end, the fraction without the zeros beyond the last "0"
        // placeholder, the decimal sign, the whole digits with the zeros the
        // pattern forces, the sign.
        char buf[kRoom];
        char* first = buf + kRoom;
        std::uint64_t whole = n / unit;
        std::uint64_t rest = n % unit;
        if (p.point) {
            int keep = places;
            while (keep > p.minFraction && rest % 10 == 0) {
                rest /= 10;
                --keep;
            }
            for (int i = 0; i < keep; ++i) {
                *--first = static_cast<char>('0' + rest % 10);
                rest /= 10;
            }
            first -= loc.decimal.size();
            std::copy(loc.decimal.begin(), loc.decimal.end(), first);
        }
        int shown = 0;
        for (; whole != 0; whole /= 10, ++shown)
            *--first = static_cast<char>('0' + whole % 10);
        for (; shown < p.minWhole; ++shown)
            *--first = '0';
        if (negative && n != 0)
            *--first = '-';
        return std::string(first, buf + kRoom);
    }
    char whole[24];
    char* end = whole;
    if (n / unit != 0) end = std::to_chars(whole, whole + sizeof whole, n / unit).ptr;
    char fraction[20];
    std::uint64_t rest = n % unit;
    for (int i = places - 1; i >= 0; --i) {
        fraction[i] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    return layOut(negative, std::string_view(whole, static_cast<std::size_t>(end - whole)),
                  std::string_view(fraction, static_cast<std::size_t>(places)), p);
}

bool isDatePattern(std::string_view p)
{
    if (p.find_first_of("#0") != std::string_view::npos) return false;
    return p.find_first_of("dDmMyYhHnNsS") != std::string_view::npos;
}

bool equalsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && text::lower(a) == text::lower(b);
}

// ---------------------------------------------------------------------------
// Clock

std::optional<DateSerial>& fixedClock()
{
    static std::optional<DateSerial> fixed;
    return fixed;
}

} // namespace

// ---------------------------------------------------------------------------

const Locale& locale() { return current(); }
std::uint64_t localeGeneration() { return g_localeGeneration; }
void setLocale(const Locale& l)
{
    current() = l;
    ++g_localeGeneration;
}
void resetLocale()
{
    current() = Locale{};
    ++g_localeGeneration;
}

// A double cannot hold the type's own limits: the double nearest to each
// (stored for it in a file) stands for it, and only what lies beyond
// overflows.
Currency Currency::fromDouble(double v)
{
    constexpr Currency most = fromRaw(std::numeric_limits<std::int64_t>::max());
    constexpr Currency least = fromRaw(std::numeric_limits<std::int64_t>::min());
    if (v == most.toDouble())
        return most;
    if (v == least.toDouble())
        return least;
    if (auto n = roundedScaled(v, 4)) {
        const auto raw = static_cast<std::int64_t>(*n);
        return fromRaw(std::signbit(v) ? -raw : raw);
    }
    return currencyOf(decimalOf(v));
}

Currency Currency::fromInt(std::int64_t v) { return checked(static_cast<Wide>(v) * 10000); }

Currency Currency::operator+(Currency o) const { return checked(static_cast<Wide>(raw_) + o.raw_); }
Currency Currency::operator-(Currency o) const { return checked(static_cast<Wide>(raw_) - o.raw_); }
Currency Currency::operator-() const { return checked(-static_cast<Wide>(raw_)); }

// Products and quotients of two Currency values are rounded from their exact
// value, which is what the double computation approximates.
Currency Currency::operator*(Currency o) const
{
    // Most products fit in 64 bits, where the division is quicker.
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(raw_, o.raw_, &product) && product != std::numeric_limits<std::int64_t>::min()) {
        std::int64_t q = product / 10000;
        std::int64_t r = product % 10000;
        if (r < 0) r = -r;
        if (2 * r > 10000 || (2 * r == 10000 && q % 2 != 0)) q += product < 0 ? -1 : 1;
        return fromRaw(q);
    }
    return checked(divideRounded(static_cast<Wide>(raw_) * o.raw_, 10000));
}

Currency Currency::operator*(double o) const { return fromDouble(toDouble() * o); }

Currency Currency::operator/(Currency o) const
{
    if (o.raw_ == 0) fail(err::DivisionByZero);
    return checked(divideRounded(static_cast<Wide>(raw_) * 10000, o.raw_));
}

Currency Currency::operator/(double o) const
{
    if (o == 0) fail(err::DivisionByZero);
    return fromDouble(toDouble() / o);
}

double val(std::string_view t)
{
    // Blanks, tabs and line feeds count for nothing, between digits too.
    auto skipBlanks = [&t](std::size_t& at) {
        while (at < t.size() && (t[at] == ' ' || t[at] == '\t' || t[at] == '\n')) ++at;
    };
    std::size_t i = 0;
    skipBlanks(i);
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        negative = t[i] == '-';
        ++i;
    }
    std::string whole;
    std::string fraction;
    bool point = false;
    for (;;) {
        skipBlanks(i);
        if (i < t.size() && isDigit(t[i])) {
            (point ? fraction : whole) += t[i++];
        } else if (i < t.size() && t[i] == '.' && !point) {
            point = true;
            ++i;
        } else {
            break;
        }
    }
    if (whole.empty() && fraction.empty()) return 0;

    long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        skipBlanks(j);
        bool expNegative = false;
        if (j < t.size() && (t[j] == '-' || t[j] == '+')) {
            expNegative = t[j] == '-';
            ++j;
        }
        bool anyDigit = false;
        for (;;) {
            skipBlanks(j);
            if (j >= t.size() || !isDigit(t[j])) break;
            if (exponent < 100000) exponent = exponent * 10 + (t[j] - '0');
            anyDigit = true;
            ++j;
        }
        if (anyDigit && expNegative) exponent = -exponent;
        if (!anyDigit) exponent = 0;
    }

    std::string s = (whole.empty() ? "0" : whole) + "." + fraction + "0e" + std::to_string(exponent);
    double v = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large overflows; too small reads as zero.
        stripLeadingZeros(whole);
        long magnitude = 0;
        if (!whole.empty()) {
            magnitude = static_cast<long>(whole.size()) + exponent;
        } else {
            const auto first = fraction.find_first_not_of('0');
            magnitude = exponent - static_cast<long>(first == std::string::npos ? 0 : first);
        }
        if (magnitude > 0) fail(err::Overflow);
        v = 0;
    }
    if (v == 0) return 0;
    return negative ? -v : v;
}

Currency ccur(std::string_view text)
{
    if (auto plain = readPlain(text)) {
        if (auto c = currencyOfPlain(*plain)) return *c;
    }
    return currencyOf(requireRegional(text));
}

Currency ccur(double v) { return Currency::fromDouble(v); }

double cdbl(std::string_view text)
{
    if (auto plain = readPlain(text)) {
        if (auto v = doubleOfPlain(*plain)) return *v;
    }
    return doubleOf(requireRegional(text));
}

// The quick reading of the texts below: readPlain takes a text of digits,
// with a leading "-" and one decimal sign, as its digits, and doubleOfPlain
// gives what cdbl gives for it where it can. The same here from the digits
// the text would be written with.
namespace {

bool readsPlain()
{
    const std::string& decimal = current().decimal;
    return decimal.size() == 1 && !isDigit(decimal[0]) && decimal[0] != '-';
}

std::uint64_t magnitudeOf(std::int64_t n)
{
    return n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

} // namespace

std::optional<double> cdblOfDigits(std::int64_t n)
{
    // The text: ["-"] the digits of |n|, at most 19.
    if (!readsPlain())
        return std::nullopt;
    PlainNumber plain;
    plain.negative = n < 0;
    plain.digits = plain.whole = magnitudeOf(n);
    return doubleOfPlain(plain);
}

std::optional<double> cdblOfCstr(Currency c)
{
    // The text (cstr): ["-"] the whole digits, and the decimal sign and the
    // fraction's digits without their trailing zeros when there is a
    // fraction: the digits of |raw| without those zeros, at most 19.
    if (!readsPlain())
        return std::nullopt;
    const std::uint64_t magnitude = magnitudeOf(c.raw());
    PlainNumber plain;
    plain.negative = c.raw() < 0;
    plain.whole = magnitude / 10000;
    std::uint64_t fraction = magnitude % 10000;
    if (fraction == 0) {
        plain.digits = plain.whole;
    } else {
        std::uint64_t digits = magnitude;
        plain.fractionDigits = 4;
        while (fraction % 10 == 0) {
            fraction /= 10;
            digits /= 10;
            --plain.fractionDigits;
        }
        plain.digits = digits;
        plain.fraction = fraction;
    }
    return doubleOfPlain(plain);
}

bool isNumeric(std::string_view text)
{
    try {
        ccur(text);
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

std::int16_t cint(double v) { return wholeOf<std::int16_t>(v); }
std::int16_t cint(std::string_view text) { return cint(cdbl(text)); }
std::int32_t clng(double v) { return wholeOf<std::int32_t>(v); }
std::int32_t clng(std::string_view text) { return clng(cdbl(text)); }

double fix(double v) { return std::trunc(v); }

double roundTo(double v, int decimals)
{
    if (decimals < 0) fail(err::InvalidCall);
    if (!std::isfinite(v)) return v;
    Decimal d = decimalOf(v);
    roundDecimal(d, decimals, Ties::ToEven);
    return doubleOf(d);
}

double divide(double a, double b)
{
    if (b == 0) fail(err::DivisionByZero);
    const double q = a / b;
    if (!std::isfinite(q)) fail(err::Overflow);
    return q;
}

std::string cstr(double v)
{
    if (v == 0) return "0";
    // Fifteen significant digits, as the runtime always showed a double, so
    // 0.1 + 0.2 reads "0,3"; very large and very small values get an
    // exponent ("1E+20", "1E-05").
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    std::string s(buf, static_cast<std::size_t>(res.ptr - buf));
    std::string out;
    for (char c : s) {
        if (c == '.') out += current().decimal;
        else if (c == 'e') out += 'E';
        else out += c;
    }
    return out;
}

std::string cstr(Currency v)
{
    // The whole digits, and the fraction's without its trailing zeros.
    const std::int64_t raw = v.raw();
    const std::uint64_t magnitude = raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    char buf[32];
    char* end = buf;
    if (raw < 0) *end++ = '-';
    end = std::to_chars(end, buf + sizeof buf, magnitude / 10000).ptr;
    std::string out(buf, end);
    std::uint64_t fraction = magnitude % 10000;
    if (fraction != 0) {
        char digits[4];
        for (int i = 3; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        std::size_t length = 4;
        while (digits[length - 1] == '0') --length;
        out += current().decimal;
        out.append(digits, length);
    }
    return out;
}

std::string str(std::int64_t v)
{
    return v < 0 ? std::to_string(v) : " " + std::to_string(v);
}

std::string format(double v, std::string_view pattern)
{
    if (pattern.empty()) return cstr(v);
    if (isDatePattern(pattern) || equalsNoCase(pattern, "Short Date") || equalsNoCase(pattern, "Short Time"))
        return formatDate(v, pattern);
    const NumberPattern& p = numberPattern(pattern);
    if (auto n = roundedScaled(v, p.fractionPlaces))
        return layOutScaled(std::signbit(v), *n, p);
    Decimal d = decimalOf(v);
    roundDecimal(d, p.fractionPlaces, Ties::AwayFromZero);
    return layOut(d, p);
}

std::string format(Currency v, std::string_view pattern)
{
    if (pattern.empty()) return cstr(v);
    const NumberPattern& p = numberPattern(pattern);
    if (p.fractionPlaces <= 4) {
        // Ten-thousandths rounded to fewer places, halves away from zero.
        const std::int64_t raw = v.raw();
        const std::uint64_t magnitude = raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
        const std::uint64_t unit = kPow10[4 - p.fractionPlaces];
        std::uint64_t n = magnitude / unit;
        if (2 * (magnitude % unit) >= unit && unit > 1) ++n;
        return layOutScaled(raw < 0, n, p);
    }
    Decimal d = decimalOf(v);
    roundDecimal(d, p.fractionPlaces, Ties::AwayFromZero);
    return layOut(d, p);
}

DateSerial dateSerial(int year, int month, int day)
{
    if (year >= 0 && year < 100) year = twoDigitYear(year);
    // Months and days out of range roll over, so month 13 is January of the
    // next year and day 0 the last day of the month before.
    std::int64_t y = year + (month - 1) / 12;
    int m = (month - 1) % 12;
    if (m < 0) {
        m += 12;
        y -= 1;
    }
    if (y < 100 || y > 9999) fail(err::Overflow);
    const std::int64_t serial = daysFromCivil(y, static_cast<unsigned>(m + 1), 1) - kEpoch + (day - 1);
    return joinSerial(serial, 0);
}

void splitDate(DateSerial d, int& year, int& month, int& day)
{
    civilFromDays(splitSerial(d).day + kEpoch, year, month, day);
}

bool isDate(std::string_view text) { return readDate(text).has_value(); }

DateSerial cdate(std::string_view text)
{
    auto d = readDate(text);
    if (!d)
        throw RuntimeError(err::TypeMismatch, "Type mismatch (no date: " + std::string(text) + ")", kNoDateText);
    return *d;
}

std::string isoDate(DateSerial d)
{
    int y = 0;
    int m = 0;
    int day = 0;
    splitDate(d, y, m, day);
    return pad(y, 4) + "-" + pad(m, 2) + "-" + pad(day, 2);
}

bool readsIsoDates()
{
    for (const DateSerial d : {dateSerial(2001, 2, 3), dateSerial(2001, 12, 31), std::floor(today())}) {
        const std::string text = isoDate(d);
        if (!isDate(text) || cdate(text) != d)
            return false;
    }
    return true;
}

std::string shortDate(DateSerial d)
{
    const Locale& loc = current();
    int y = 0;
    int m = 0;
    int day = 0;
    splitDate(d, y, m, day);
    std::string out;
    for (char c : loc.dateOrder) {
        if (!out.empty()) out += loc.dateSeparator;
        if (c == 'Y') out += pad(y, 4);
        else if (c == 'M') out += pad(m, 2);
        else out += pad(day, 2);
    }
    return out;
}

std::string shortTime(DateSerial d)
{
    std::int64_t day = 0;
    int h = 0;
    int mi = 0;
    int s = 0;
    clockOf(d, day, h, mi, s);
    return pad(h, 2) + current().timeSeparator + pad(mi, 2);
}

std::string formatDate(DateSerial d, std::string_view pattern)
{
    if (equalsNoCase(pattern, "Short Date")) return shortDate(d);
    if (equalsNoCase(pattern, "Short Time")) return shortTime(d);
    const Locale& loc = current();
    std::int64_t day = 0;
    int h = 0;
    int mi = 0;
    int sec = 0;
    clockOf(d, day, h, mi, sec);
    int y = 0;
    int mo = 0;
    int dd = 0;
    civilFromDays(day + kEpoch, y, mo, dd);

    std::string out;
    bool afterHour = false;   // "m" right after an hour means minutes
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(pattern[i])));
        std::size_t run = 1;
        while (i + run < pattern.size() && std::tolower(static_cast<unsigned char>(pattern[i + run])) == c) ++run;
        switch (c) {
        case 'y':
            out += run >= 3 ? pad(y, 4) : pad(y % 100, 2);
            break;
        case 'm':
            if (afterHour && run <= 2) out += run == 2 ? pad(mi, 2) : std::to_string(mi);
            else if (run >= 3) out += loc.monthAbbrev[mo - 1];
            else out += run == 2 ? pad(mo, 2) : std::to_string(mo);
            break;
        case 'd':
            out += run >= 2 ? pad(dd, 2) : std::to_string(dd);
            break;
        case 'h':
            out += run >= 2 ? pad(h, 2) : std::to_string(h);
            break;
        case 'n':
            out += run >= 2 ? pad(mi, 2) : std::to_string(mi);
            break;
        case 's':
            out += run >= 2 ? pad(sec, 2) : std::to_string(sec);
            break;
        case '/':
            for (std::size_t k = 0; k < run; ++k) out += loc.dateSeparator;
            break;
        case ':':
            for (std::size_t k = 0; k < run; ++k) out += loc.timeSeparator;
            break;
        default:
            out.append(pattern.substr(i, run));
            break;
        }
        if (c == 'h') afterHour = true;
        else if (c != ':' && c != ' ') afterHour = false;
        i += run;
    }
    return out;
}

DateSerial addDays(DateSerial d, int days)
{
    const DayTime dt = splitSerial(d);
    return joinSerial(dt.day + days, dt.time);
}

std::int64_t dayDiff(DateSerial from, DateSerial to)
{
    return splitSerial(to).day - splitSerial(from).day;
}

DateSerial now()
{
    if (fixedClock()) return *fixedClock();
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&t, &tm);
    const std::int64_t day = daysFromCivil(tm.tm_year + 1900, static_cast<unsigned>(tm.tm_mon + 1),
                                           static_cast<unsigned>(tm.tm_mday)) - kEpoch;
    return joinSerial(day, (tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec) / 86400.0);
}

DateSerial today() { return static_cast<double>(splitSerial(now()).day); }

void setClock(DateSerial fixedNow) { fixedClock() = fixedNow; }
void resetClock() { fixedClock().reset(); }

} // namespace zk::rt
