// The runtime conversions the windows rely on: number reading, the
// fixed-point Currency, whole-number conversions, Format patterns, dates.
// All of them follow the regional settings held here, never the host's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zk::rt {

// Regional settings. Default: Swedish (decimal comma, blank grouping,
// YYYY-MM-DD). Tests may switch them with setLocale.
struct Locale {
    std::string decimal = ",";
    std::string grouping = "\u00A0";     // written; U+0020 and U+00A0 both read
    std::string dateOrder = "YMD";        // order of the short date
    std::string dateSeparator = "-";
    std::string timeSeparator = ":";
    const char* monthAbbrev[12] = {"jan", "feb", "mar", "apr", "maj", "jun",
                                   "jul", "aug", "sep", "okt", "nov", "dec"};
};
const Locale& locale();
void setLocale(const Locale& l);
void resetLocale();
// Counts the switches of the settings: a text made under them may be kept
// for as long as this stays the same.
std::uint64_t localeGeneration();

// Signed 64-bit count of 1/10000. Sums and differences are exact; products
// and quotients round to 4 decimals, ties to even (two Currency values from
// their exact result, a Currency and a double through double). Overflow and
// division by zero raise RuntimeError.
class Currency {
public:
    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t raw) { Currency c; c.raw_ = raw; return c; }
    static Currency fromDouble(double v);   // rounds to 4 decimals, ties to even
    static Currency fromInt(std::int64_t v);
    std::int64_t raw() const { return raw_; }
    double toDouble() const { return static_cast<double>(raw_) / 10000.0; }

    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency operator-() const;
    Currency operator*(Currency o) const;
    Currency operator*(double o) const;
    Currency operator/(Currency o) const;
    Currency operator/(double o) const;
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    auto operator<=>(const Currency&) const = default;

private:
    std::int64_t raw_ = 0;
};

// Plain leading-number reader (Val): blanks, tabs and line feeds are skipped
// anywhere, "." is the only decimal point, an exponent is taken, reading stops
// at the first other character; no number reads 0. Overflow raises.
double val(std::string_view text);

// Regional readers: the whole text must be a number in the locale (blanks
// around, leading "-", grouping signs, one decimal sign; a single "." is read
// as the decimal point when the text holds no decimal comma). "" and
// non-numbers raise TypeMismatch.
Currency ccur(std::string_view text);
Currency ccur(double v);
double cdbl(std::string_view text);
bool isNumeric(std::string_view text);
// What cdbl reads a number's shown text as, worked out without the text,
// for a reader that has the number the text was made of: a whole number's
// digits, and cstr of an amount. Nothing where the quick reading cannot be
// sure of giving what reading the text gives; the text is read then.
std::optional<double> cdblOfDigits(std::int64_t n);
std::optional<double> cdblOfCstr(Currency c);

// Whole numbers: round half to even; out of range raises Overflow. A text is
// read with the regional reader.
std::int16_t cint(double v);
std::int16_t cint(std::string_view text);
std::int32_t clng(double v);
std::int32_t clng(std::string_view text);
double fix(double v);                 // toward zero
double roundTo(double v, int decimals); // ties to even (Round)
// Division that raises DivisionByZero instead of giving Inf or NaN.
double divide(double a, double b);

// Number to text.
std::string cstr(double v);           // regional, no grouping, no trailing zeros
std::string cstr(Currency v);
std::string str(std::int64_t v);      // " 51", "-3"

// Format patterns ("#####", "######.00", "#####0.00", "###,###,###.00",
// "00", "+##.0", "mmm yyyy" for dates, ...). Rounds half away from zero.
std::string format(double v, std::string_view pattern);
std::string format(Currency v, std::string_view pattern);

// Dates are day serials as the original kept them: whole days since
// 1899-12-30, the fraction is the time of day.
using DateSerial = double;
DateSerial dateSerial(int year, int month, int day);
void splitDate(DateSerial d, int& year, int& month, int& day);
bool isDate(std::string_view text);
DateSerial cdate(std::string_view text);           // raises TypeMismatch
std::string shortDate(DateSerial d);               // "2026-12-17"
// A day as "yyyy-mm-dd" whatever the regional settings, for dates kept in
// that form and compared as text (in SQL, those for which the data layer's
// iso_date(x) is 1); readsIsoDates says whether cdate reads that form as
// the day it names, as such a comparison assumes.
std::string isoDate(DateSerial d);
bool readsIsoDates();
std::string shortTime(DateSerial d);               // "08:30"
std::string formatDate(DateSerial d, std::string_view pattern); // "mmm yyyy"
DateSerial addDays(DateSerial d, int days);
std::int64_t dayDiff(DateSerial from, DateSerial to);  // to - from, whole days

// The PC's clock. Tests freeze it with setToday / setNow.
DateSerial today();
DateSerial now();
void setClock(DateSerial fixedNow);   // fixes both today and now
void resetClock();

} // namespace zk::rt
