// Number reading, Currency arithmetic, whole numbers and number-to-text.
#include "platform/system/runtime.h"

#include "platform/system/error_number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

using namespace zk;
using namespace zk::rt;
using zk::test::errorNumberOf;

namespace {

// Checks how texts become numbers, how numbers are rounded and calculated with, and how they
// become text again. val reads the number a text begins with, takes "." as decimal sign and
// ignores what follows, whereas ccur, cdbl, cint and clng need the whole text to be a number in
// the current locale and raise TypeMismatch otherwise. Currency holds a signed 64-bit count of
// ten-thousandths, so its sums are exact, and its products, quotients and conversions round ties
// to even. The locale outlives a test, so TearDown restores it.
class NumbersTest : public ::testing::Test {
protected:
    void TearDown() override { resetLocale(); }
};

// Makes an amount straight from its ten-thousandths, without going through a text reader: cur(1)
// is 0,0001.
Currency cur(std::int64_t tenThousandths) { return Currency::fromRaw(tenThousandths); }

TEST_F(NumbersTest, ValReadsTheLeadingNumber)
{
    // The same line that files_test.cpp writes as the flag file; its first 50 characters are read
    // below.
    const std::string flagFile = "1" + std::string(113, ' ') + "\r\n";
    struct Case { std::string text; double value; };
    // val does not follow the locale, so the comma in "12,5" ends the number at 12. An exponent
    // without digits is dropped, as in "1e", and a text with no number in front gives 0 instead of
    // an error. A number too small for a double, such as 1e-400, also becomes 0.
    const Case cases[] = {
        {"", 0}, {"12,5", 12}, {"0,75", 0},
        {" 1", 1}, {"1.0", 1}, {"01", 1},
        {"1 2", 12}, {"10 005", 10005},
        {"1abc", 1}, {"14 dagar", 14},
        {"-1", -1}, {"abc", 0}, {"-,5", 0},
        {"1e3", 1000}, {"3abc", 3},
        // blanks, tabs and line feeds are passed over anywhere
        {"\t1\n2", 12}, {"- 5", -5}, {"1 e 3", 1000}, {"+7", 7},
        {".5", 0.5}, {"1.5.3", 1.5}, {"1e", 1}, {"1e-2", 0.01}, {"2E+2x", 200},
        // a carriage return ends the number
        {"1\r2", 1}, {flagFile.substr(0, 50), 1}, {"1e-400", 0},
        {"&H10", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_DOUBLE_EQ(val(c.text), c.value);
    }
}

TEST_F(NumbersTest, ValOverflowsOnlyWhenTooLargeForADouble)
{
    EXPECT_EQ(errorNumberOf([] { val("1e400"); }), err::Overflow);
    EXPECT_EQ(errorNumberOf([] { val("-" + std::string(400, '9')); }), err::Overflow);
    // The largest double is about 1.8e308, so this one still fits and nothing is raised.
    EXPECT_EQ(errorNumberOf([] { val("1e308"); }), 0);
}

TEST_F(NumbersTest, RegionalReadersTakeLocaleNumbers)
{
    // raw is what ccur makes of the text, rounded to four places, and dbl what cdbl makes of it
    // with every decimal: "12,34565" gives 123456 but 12.34565.
    struct Case { const char* text; std::int64_t raw; double dbl; };
    const Case cases[] = {
        {"12,5", 125000, 12.5}, {",5", 5000, 0.5}, {"-,5", -5000, -0.5},
        {"1 234,50", 12345000, 1234.5}, {"1\u00A0234,50", 12345000, 1234.5},
        {"12,34565", 123456, 12.34565}, {"12,34575", 123458, 12.34575},   // ties to even
        {"12,34566", 123457, 12.34566}, {"-12,34565", -123456, -12.34565},
        {"12.5", 125000, 12.5},                                           // "." when no ","
        {"  7 ", 70000, 7}, {"5,", 50000, 5}, {"0012", 120000, 12},
        {"922337203685477,5807", INT64_MAX, 922337203685477.5807},
        {"-922337203685477,5808", INT64_MIN, -922337203685477.5808},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ccur(c.text).raw(), c.raw);
        EXPECT_DOUBLE_EQ(cdbl(c.text), c.dbl);
        // What the readers accept, isNumeric has to accept as well.
        EXPECT_TRUE(isNumeric(c.text));
    }
}

// Numbers as fields hold them, at the edges of what a 64-bit whole number
// and a double hold exactly: long whole parts, long fractions, ties.
TEST_F(NumbersTest, RegionalReadersAreExactAtTheEdgesOfLongNumbers)
{
    // A marker, not an amount: no text in the table has this raw value. INT64_MIN itself would be
    // a poor choice, as it is the valid smallest amount.
    constexpr std::int64_t kOverflows = INT64_MIN + 1;   // ccur raises Overflow
    struct Case { const char* text; std::int64_t raw; double dbl; };
    // "0,000050000000000001" lies just above a tie and rounds up to 1, so digits far beyond the
    // fifth decimal still count. 1234567890123456789 fits in 64 bits by itself, but not once it is
    // multiplied by 10000, hence the overflow in ccur.
    const Case cases[] = {
        {"0,1", 1000, 0.1}, {"-0", 0, 0.0}, {"5.", 50000, 5}, {"-,25", -2500, -0.25},
        {"99999999999999,9999", 999999999999999999, 99999999999999.9999},
        {"100000000000000", 1000000000000000000, 1e14},
        {"922337203685477", 9223372036854770000, 922337203685477.0},
        // rounding to four places, ties to even
        {"0,00005", 0, 0.00005}, {"0,00015", 2, 0.00015}, {"-0,00025", -2, -0.00025},
        {"0,000050000000000001", 1, 0.000050000000000001}, {"0,000049999999999999", 0, 0.000049999999999999},
        {",0000000000000000001", 0, 1e-19}, {"0,1000000000000000000001", 1000, 0.1},
        // beyond 2^53 a double holds every other whole number, ties to even
        {"9007199254740992", kOverflows, 9007199254740992.0}, {"9007199254740993", kOverflows, 9007199254740992.0},
        {"9007199254740995", kOverflows, 9007199254740996.0}, {"9007199254740993,0", kOverflows, 9007199254740992.0},
        {"1234567890123456789", kOverflows, 1234567890123456789.0},
        {"12345678901234567890", kOverflows, 12345678901234567890.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.raw == kOverflows)
            EXPECT_EQ(errorNumberOf([&] { ccur(c.text); }), err::Overflow);
        else
            EXPECT_EQ(ccur(c.text).raw(), c.raw);
        // Compared exactly, since EXPECT_DOUBLE_EQ would let a result pass that is up to four
        // doubles away.
        EXPECT_EQ(cdbl(c.text), c.dbl);
    }
    // -0.0 equals 0.0 in a comparison, so the table cannot see the sign; signbit can.
    EXPECT_FALSE(std::signbit(cdbl("-0")));
}

TEST_F(NumbersTest, RegionalReadersRefuseNonNumbers)
{
    // Several of these are numbers to val, such as "1e3" and "- 5", but not to the regional
    // readers. "1.234,5" fails because "." stands for the decimal sign just when the text has no
    // comma.
    const char* cases[] = {"", " ", "abc", "-", ",", "1,2,5", "12.5.1", "1.234,5",
                           "1e3", "12a", "- 5", "5-", "1  2", " ,", "12,5 kr"};
    for (const char* text : cases) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        EXPECT_FALSE(isNumeric(text));
        EXPECT_EQ(errorNumberOf([&] { ccur(text); }), err::TypeMismatch);
        EXPECT_EQ(errorNumberOf([&] { cdbl(text); }), err::TypeMismatch);
    }
}

TEST_F(NumbersTest, CurrencyOutOfRangeOverflowsAndIsNoNumber)
{
    // One ten-thousandth above the largest amount. The text is well formed, so ccur raises
    // Overflow and not TypeMismatch, yet isNumeric answers false for it.
    EXPECT_EQ(errorNumberOf([] { ccur("922337203685477,5808"); }), err::Overflow);
    EXPECT_EQ(errorNumberOf([] { ccur("99999999999999999999"); }), err::Overflow);
    EXPECT_FALSE(isNumeric("922337203685477,5808"));
    EXPECT_DOUBLE_EQ(cdbl("99999999999999999999"), 1e20);   // a double holds it
}

TEST_F(NumbersTest, WholeTestComparesRegionalAndLeadingReading)
{
    struct Case { const char* text; bool whole; };
    const Case cases[] = {{"2", true}, {"2,00", true}, {"2,5", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Comparing the two readings tells whether a typed number is whole: "2,5" is 2.5 to ccur
        // but 2 to val, which stops at the comma, while "2,00" is 2 to both.
        EXPECT_EQ(ccur(c.text).toDouble() == val(c.text), c.whole);
    }
}

TEST_F(NumbersTest, ReadersFollowASwitchedLocale)
{
    Locale english;
    english.decimal = ".";
    english.grouping = ",";
    setLocale(english);
    EXPECT_EQ(ccur("1,234.50").raw(), 12345000);
    // Under the English signs the comma comes after the decimal point here, where no grouping is
    // allowed.
    EXPECT_FALSE(isNumeric("1.234,50"));
    EXPECT_EQ(cstr(1.5), "1.5");
    EXPECT_EQ(cdbl("-1.5"), -1.5);
    EXPECT_EQ(cstr(ccur("-0.25")), "-0.25");
    EXPECT_EQ(cdbl("1,5"), 15);   // a grouping sign
    // A decimal sign of more than one byte.
    Locale dotted;
    // The middle dot takes two bytes in UTF-8, so the readers and cstr have to treat the sign as a
    // text. "." is still accepted when the sign itself is absent.
    dotted.decimal = "\u00B7";
    setLocale(dotted);
    EXPECT_EQ(ccur("1\u00B75").raw(), 15000);
    EXPECT_EQ(cdbl("-1\u00B725"), -1.25);
    EXPECT_EQ(cdbl("1.5"), 1.5);
    EXPECT_EQ(cstr(ccur("2\u00B75")), "2\u00B75");
    resetLocale();
    EXPECT_EQ(cstr(1.5), "1,5");
}

TEST_F(NumbersTest, CurrencySumsAreExactAndOverflowRaises)
{
    // 1000 + 2000 is exactly 3000 ten-thousandths, whereas 0.1 + 0.2 in doubles is not equal to
    // 0.3.
    EXPECT_EQ(ccur("0,1") + ccur("0,2"), ccur("0,3"));
    EXPECT_EQ(ccur("0,3") - ccur("0,1"), ccur("0,2"));
    EXPECT_EQ(-cur(5), cur(-5));
    EXPECT_EQ(errorNumberOf([] { cur(INT64_MAX) + cur(1); }), err::Overflow);
    EXPECT_EQ(errorNumberOf([] { cur(INT64_MIN) - cur(1); }), err::Overflow);
    // The smallest amount has no positive counterpart in 64 bits, so turning its sign has to raise
    // instead of wrapping round.
    EXPECT_EQ(errorNumberOf([] { -cur(INT64_MIN); }), err::Overflow);
    // 10^15 times 10000 is 10^19, above the 64-bit limit of about 9.22 * 10^18.
    EXPECT_EQ(errorNumberOf([] { Currency::fromInt(1000000000000000); }), err::Overflow);
    EXPECT_EQ(Currency::fromInt(-3).raw(), -30000);
}

TEST_F(NumbersTest, CurrencyProductsAndQuotientsRoundToEven)
{
    struct Case { Currency result; std::int64_t raw; const char* why; };
    // 935 / 60 is 15.58333, kept as 155833. 15,5833 * 1,25 is 194791.25 ten-thousandths and rounds
    // to 194791. For 100000000 * 100000 the raw values multiply to 10^21 before the division by
    // 10000 brings the result back to 10^17, so the product in between needs more than 64 bits.
    const Case cases[] = {
        {ccur("935") / ccur("60"), 155833, "15,58333..."},
        {ccur("15,5833") * ccur("1,25"), 194791, "19,479125"},
        {cur(1) * ccur("0,5"), 0, "0,00005 tie to even 0"},
        {cur(3) * ccur("0,5"), 2, "0,00015 tie to even 0,0002"},
        {cur(-3) * ccur("0,5"), -2, "negative tie"},
        {ccur("10") * 0.1, 10000, "times a double"},
        {ccur("1") / 3.0, 3333, "by a double"},
        {ccur("-2") / ccur("3"), -6667, "negative quotient"},
        {cur(1) / ccur("2"), 0, "0,00005 tie to even"},
        {ccur("100000000") * ccur("100000"), 100000000000000000, "a product beyond 64 bits"},
        {ccur("-100000000,0005") * ccur("100000"), -100000000000500000, "and negative"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.result.raw(), c.raw);
    }
    // Dividing by a zero amount and by a zero double raise the same error; the double does not
    // give infinity.
    EXPECT_EQ(errorNumberOf([] { ccur("1") / ccur("0"); }), err::DivisionByZero);
    EXPECT_EQ(errorNumberOf([] { ccur("1") / 0.0; }), err::DivisionByZero);
    EXPECT_EQ(errorNumberOf([] { ccur("922337203685477") * ccur("2"); }), err::Overflow);
}

TEST_F(NumbersTest, CurrencyFromDoubleRoundsItsDecimalFormToEven)
{
    struct Case { double v; std::int64_t raw; };
    // The decimal text decides what is a tie: 2.00005 is 20000.5 ten-thousandths and goes to the
    // even 20000, 2.00015 is 20001.5 and goes to 20002, although neither is stored exactly as a
    // double.
    const Case cases[] = {{12.34565, 123456}, {12.34575, 123458}, {2.00005, 20000},
                          {2.00015, 20002}, {-2.00015, -20002}, {0.1 + 0.2, 3000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(Currency::fromDouble(c.v).raw(), c.raw);
        EXPECT_EQ(ccur(c.v).raw(), c.raw);
    }
    EXPECT_EQ(errorNumberOf([] { Currency::fromDouble(1e15); }), err::Overflow);
    // NaN is no amount and is reported as Overflow, like a value out of range.
    EXPECT_EQ(errorNumberOf([] { Currency::fromDouble(std::nan("")); }), err::Overflow);
    EXPECT_EQ(Currency::fromDouble(-0.0).raw(), 0);
    // The smallest double above zero; its hundreds of leading zeros have to end as plain 0.
    EXPECT_EQ(Currency::fromDouble(5e-324).raw(), 0);
    EXPECT_EQ(Currency::fromDouble(-1e-300).raw(), 0);
    EXPECT_EQ(Currency::fromDouble(1234567.00005).raw(), 12345670000);
    EXPECT_EQ(Currency::fromDouble(-1234567.00015).raw(), -12345670002);
}

// A double becomes the amount its shortest decimal text reads as: checked
// on every tie of four places in runs of amounts small and large, and on the
// nearest doubles either side of each.
TEST_F(NumbersTest, CurrencyFromDoubleIsTheAmountOfItsShortestText)
{
    int compared = 0;
    for (std::int64_t whole : {0LL, 7LL, 1234567LL, 98765432101LL}) {
        for (int k = 0; k < 2000; ++k) {
            // Adding 10000 and dropping the first digit pads k * 5 to four places: k = 1 gives
            // "0005" and, with the last 5, the tie "0,00055". The fourth decimal is thus 0 or 5,
            // so ties that go down to an even digit and ties that go up both occur.
            const std::string tie = std::to_string(whole) + "," + std::to_string(10000 + k * 5).substr(1) + "5";
            for (double sign : {1.0, -1.0}) {
                double v = sign * cdbl(tie);
                double up = v, down = v;
                // In the first step up and down still equal v; the next two steps move to the
                // first and second double on either side.
                for (int step = 0; step < 3; ++step) {
                    for (double x : {v, up, down}) {
                        char text[64];
                        // Without a precision, to_chars writes the shortest text that reads back
                        // as the same double. It uses ".", which ccur accepts as there is no
                        // comma, and adds no ending zero byte, so the string is built from the two
                        // pointers.
                        auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed).ptr;
                        const std::string shortest(text, end);
                        if (Currency::fromDouble(x).raw() != ccur(shortest).raw())
                            ADD_FAILURE() << shortest;
                        ++compared;
                    }
                    up = std::nextafter(up, INFINITY);
                    down = std::nextafter(down, -INFINITY);
                }
            }
        }
    }
    // Guards against loops that hardly run: 4 whole parts * 2000 ties * 2 signs * 9 comparisons
    // make 144000.
    EXPECT_GT(compared, 100000);
}

TEST_F(NumbersTest, WholeNumberConversionsRoundHalfToEven)
{
    struct Case { double v; int expected; };
    // The value is rounded before the range matters, so 32767.4 is still a valid cint.
    const Case cases[] = {{2.5, 2}, {-2.5, -2}, {3.5, 4}, {2.4999, 2}, {2.51, 3}, {-0.5, 0}, {32767.4, 32767}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(cint(c.v), c.expected);
        EXPECT_EQ(clng(c.v), c.expected);
    }
    struct TextCase { const char* text; int expected; };
    // Texts are read by the locale first and then rounded the same way: "12,5" goes to 12 and
    // "13,5" to 14.
    const TextCase texts[] = {{"12,5", 12}, {"13,5", 14}, {"0012", 12}, {" 12", 12}, {"12.5", 12}};
    for (const auto& c : texts) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cint(c.text), c.expected);
        EXPECT_EQ(clng(c.text), c.expected);
    }
}

TEST_F(NumbersTest, WholeNumberConversionsRaiseOutOfRange)
{
    // The tie goes to the even 32768, one above the largest cint. In the same way -32768.5 below
    // goes to -32768 and still fits, while -32768.6 becomes -32769 and does not.
    EXPECT_EQ(errorNumberOf([] { cint(32767.5); }), err::Overflow);
    EXPECT_EQ(errorNumberOf([] { cint(-32768.6); }), err::Overflow);
    EXPECT_EQ(cint(-32768.5), -32768);
    EXPECT_EQ(errorNumberOf([] { clng(2147483647.5); }), err::Overflow);
    EXPECT_EQ(clng(-2147483648.0), INT32_MIN);
    EXPECT_EQ(errorNumberOf([] { cint("abc"); }), err::TypeMismatch);
    EXPECT_EQ(errorNumberOf([] { clng(""); }), err::TypeMismatch);
}

TEST_F(NumbersTest, FixRoundAndDivide)
{
    EXPECT_EQ(fix(12.7), 12);
    // fix cuts toward zero; rounding down would give -13.
    EXPECT_EQ(fix(-12.7), -12);
    struct Case { double v; int decimals; double expected; };
    // roundTo sends ties to even, unlike format, which makes 3 of 2.5. 2.675 counts as a tie by
    // its decimal text and goes to 2.68, though the stored double lies a little below it.
    const Case cases[] = {{2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {1.00005, 4, 1.0},
                          {1.00015, 4, 1.0002}, {15.58333, 4, 15.5833}, {2.675, 2, 2.68}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_DOUBLE_EQ(roundTo(c.v, c.decimals), c.expected);
    }
    EXPECT_DOUBLE_EQ(divide(1, 4), 0.25);
    EXPECT_EQ(errorNumberOf([] { divide(1, 0); }), err::DivisionByZero);
    // 0 / 0 is reported as a division by zero too, not returned as NaN.
    EXPECT_EQ(errorNumberOf([] { divide(0, 0); }), err::DivisionByZero);
    // The quotient would be about 1e616, so Overflow is raised instead of giving infinity.
    EXPECT_EQ(errorNumberOf([] { divide(1e308, 1e-308); }), err::Overflow);
}

TEST_F(NumbersTest, NumbersToText)
{
    struct Case { double v; const char* text; };
    // cstr gives fewer digits than a double can show: 0.1 + 0.2 is 0.30000000000000004 in its
    // shortest exact form but "0,3" here. Negative zero loses its sign.
    const Case cases[] = {{1.5, "1,5"}, {0.07, "0,07"}, {12, "12"}, {-1.5, "-1,5"},
                          {0.1 + 0.2, "0,3"}, {0, "0"}, {-0.0, "0"}, {1e20, "1E+20"},
                          {123456.789, "123456,789"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cstr(c.v), c.text);
    }
    struct CurCase { Currency v; const char* text; };
    // An amount is written without needless zeros at the end, and the smallest one has to come out
    // complete although its sign cannot be turned in 64 bits.
    const CurCase curCases[] = {{ccur("15,58"), "15,58"}, {ccur("-0,5"), "-0,5"}, {ccur("12"), "12"},
                                {cur(INT64_MIN), "-922337203685477,5808"}, {cur(1), "0,0001"}};
    for (const auto& c : curCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cstr(c.v), c.text);
    }
    // str puts a blank where a minus sign would stand, so the text before it ends without a blank
    // of its own. A negative number gets no blank.
    EXPECT_EQ("Du har nu använt:" + str(51) + " tecken.", "Du har nu använt: 51 tecken.");
    EXPECT_EQ(str(-3), "-3");
    EXPECT_EQ(str(0), " 0");
}

} // namespace
