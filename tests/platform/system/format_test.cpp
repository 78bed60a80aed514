// Format patterns for numbers and dates.
#include "platform/system/runtime.h"

#include "platform/system/error_number.h"
#include "platform/system/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace zk;
using namespace zk::rt;

namespace {

// Checks how format turns doubles, Currency amounts and date serials into text by a pattern. One
// table of number cases runs through both the double and the Currency form, so the two have to
// agree on it. The texts follow the default locale, with a comma as decimal sign and a no-break
// space between groups of thousands. Expected texts with plain blanks go through grouped(), which
// reads the current locale, and TearDown restores the locale after tests that switch it.
class FormatTest : public ::testing::Test {
protected:
    void TearDown() override { resetLocale(); }
};

// Expected texts below write the grouping sign as a plain blank.
std::string grouped(const std::string& expected)
{
    // Replaces every blank, so it suits expected texts whose blanks all stand for grouping. A text
    // with literal blanks, such as the "Summa" one below, has to spell the grouping sign out.
    return text::replaceAll(expected, " ", locale().grouping);
}

// DoublesRoundFromTheirShortestText declares a Case of its own, with the value first, which hides
// this one there.
struct Case {
    const char* pattern;
    double value;
    const char* expected;
};

// "#" shows a digit where there is one and "0" forces one: 0.5 is ",50" with "######.00" but
// "0,50" with "#####0.00", and zero with "#####" is an empty text. Whole digits beyond the
// pattern's width are kept. Ties round away from zero, so 2.5 gives 3. The values have at most
// four decimals, as Currency holds no more; a finer one would be rounded on the way in and could
// differ between the two tests.
const Case kNumberCases[] = {
    {"#####", 10005, "10005"}, {"#####", 0, ""}, {"#####", 9.6, "10"},
    {"#####", 2.5, "3"}, {"#####", -3, "-3"}, {"#####", 1234567, "1234567"},
    {"####", 0, ""}, {"######", 2.5, "3"}, {"#######", 1234567, "1234567"},
    {"#####0", 0, "0"}, {"#####0", 1234.5, "1235"}, {"#####0", 2.5, "3"}, {"######0", 0, "0"},
    {"######.00", 0.5, ",50"}, {"######.00", 0, ",00"}, {"######.00", 1234.5, "1234,50"},
    {"######.00", -0.25, "-,25"}, {"######.00", 0.125, ",13"},
    {"#####.00", 0.5, ",50"}, {"#######.00", 1234.5, "1234,50"}, {"####.00", 0, ",00"},
    {"#####0.00", 0, "0,00"}, {"#####0.00", 0.5, "0,50"}, {"#####0.00", -1.005, "-1,01"},
    {"####0.00", 0.5, "0,50"},
    {"##,###0.00", 1234567.5, "1 234 567,50"}, {"##,###0.00", 0, "0,00"},
    {"##,###0.00", 999.999, "1 000,00"},
    {"###,###,###.00", 1234.5, "1 234,50"}, {"###,###,###.00", 0.5, ",50"},
    {"###,###,###.00", 0, ",00"}, {"###,###,###.00", -1234, "-1 234,00"},
    {"###,###,###.00", 123456789012.5, "123 456 789 012,50"},
    {"#####.0", 12, "12,0"}, {"#####.0", 0, ",0"}, {"#####.0", 0.25, ",3"},
    {"######.0", 12, "12,0"}, {"#######.0", 0, ",0"}, {"####.0", 0.25, ",3"}, {"##.0", 12, "12,0"},
    {"+##.0", 12.34, "+12,3"},
    {"0.0", 0.5, "0,5"},
    {"####.000", 2.5, "2,500"}, {"####.000", 0.125, ",125"}, {"#######.000", 2.5, "2,500"},
    {"##.0000000000", 12.5, "12,5000000000"}, {"##.000000000000", 12.5, "12,500000000000"},
    {"########.0000000000", 12.5, "12,5000000000"},
    {"00", 5, "05"}, {"00", 0, "00"}, {"00", 99, "99"},
    // more zeros forced than most patterns ask for
    {"0000000000000000000000000000000000000000000000000000000000000000.00", 1.5,
     "0000000000000000000000000000000000000000000000000000000000000001,50"},
    {"000000000000000000000.00", 1.5, "000000000000000000001,50"},
    {"0000000000000000000000.0#", -0.25, "-0000000000000000000000,25"},
    // rounding to zero shows no sign; a "#" fraction drops its trailing zeros
    {"######.00", -0.001, ",00"}, {"#####", -0.4, ""}, {"0.0#", 1.5, "1,5"}, {"0.0#", 1.25, "1,25"},
};

TEST_F(FormatTest, NumberPatternsOfDoubles)
{
    for (const auto& c : kNumberCases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.value));
        EXPECT_EQ(format(c.value, c.pattern), grouped(c.expected));
    }
}

TEST_F(FormatTest, NumberPatternsOfCurrencyAgree)
{
    for (const auto& c : kNumberCases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.value));
        // -1.005 becomes 10050 ten-thousandths below zero, and must come out as "-1,01" just as
        // the double does.
        EXPECT_EQ(format(Currency::fromDouble(c.value), c.pattern), grouped(c.expected));
    }
}

// A double is formatted from its shortest decimal text: one whose text is a
// tie rounds away from zero, the doubles beside it the way their own texts
// go, at every size.
TEST_F(FormatTest, DoublesRoundFromTheirShortestText)
{
    struct Case { double value; const char* pattern; const char* expected; };
    // The double nearest 2.675 lies slightly below it, so rounding its binary value would give
    // 2,67; its text "2.675" is a tie and gives 2,68. The next double down has a text just under
    // the tie and gives 2,67. The literal 9007199254740993 is no double and is stored as the even
    // neighbour 9007199254740992.
    const Case cases[] = {
        {2.675, "0.00", "2,68"}, {std::nextafter(2.675, 3.0), "0.00", "2,68"},
        {std::nextafter(2.675, 0.0), "0.00", "2,67"}, {-2.675, "0.00", "-2,68"},
        {0.005, "0.00", "0,01"}, {0.0049999999999999, "0.00", "0,00"}, {-0.5, "0", "-1"},
        {123456789.125, "0.00", "123456789,13"}, {1e17, "0.00", "100000000000000000,00"},
        {9007199254740993.0, "0", "9007199254740992"},
        {1e-20, "0.00", "0,00"}, {-1e-20, "0.00", "0,00"}, {5e-324, "0.0", "0,0"}, {-0.0, "0.00", "0,00"},
        {12.5, "0.000000000000000000", "12,500000000000000000"}, {0.1, "0.0000000000000000000", "0,1000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.value));
        EXPECT_EQ(format(c.value, c.pattern), c.expected);
    }
}

// Each pattern formats the same whatever was formatted before it.
TEST_F(FormatTest, ManyPatternsInTurnEachFormatAsAlone)
{
    // In the second round each width comes back after the 99 others have been formatted, so
    // anything remembered from an earlier pattern would show.
    for (int round = 0; round < 2; ++round) {
        for (int width = 1; width <= 100; ++width)
            EXPECT_EQ(format(1234.5, std::string(static_cast<std::size_t>(width), '#') + ".00"), "1234,50");
    }
    EXPECT_EQ(format(ccur("0,5"), "#.0"), ",5");
    // Text within quotes is copied as it stands, without the quotes, and its blanks stay plain
    // blanks. The grouping sign is a no-break space.
    EXPECT_EQ(format(1234.5, "\"Summa \"##,###0.00\" kr\""), "Summa 1\u00A0234,50 kr");
}

TEST_F(FormatTest, CurrencyIsFormattedFromItsExactValue)
{
    EXPECT_EQ(format(ccur("1,005"), "#####0.00"), "1,01");
    EXPECT_EQ(format(ccur("-1,005"), "#####0.00"), "-1,01");
    EXPECT_EQ(format(ccur("15,5833"), "#####.00"), "15,58");
    EXPECT_EQ(format(ccur("9,3970"), "#####.00"), "9,40");
    // The largest amount is 922337203685477,5807, which rounds to ,58. The smallest, below, has no
    // positive counterpart in 64 bits, so its sign cannot simply be turned before the digits are
    // written.
    EXPECT_EQ(format(Currency::fromRaw(INT64_MAX), "###,###,###.00"),
              grouped("922 337 203 685 477,58"));
    EXPECT_EQ(format(Currency::fromRaw(INT64_MIN), "#"), "-922337203685478");
}

TEST_F(FormatTest, FormatThenReadBack)
{
    // val stops at a comma, so this pattern without decimals suits it, and 1234.5 has already
    // become "1235". cdbl reads both the grouping sign and the comma, so the full value comes
    // back.
    EXPECT_DOUBLE_EQ(val(format(1234.5, "######")), 1235);
    EXPECT_DOUBLE_EQ(cdbl(format(1234.5, "###,###,###.00")), 1234.5);
}

TEST_F(FormatTest, NumberPatternsUseTheLocale)
{
    Locale english;
    english.decimal = ".";
    english.grouping = ",";
    setLocale(english);
    EXPECT_EQ(format(1234.5, "###,###,###.00"), "1,234.50");
    EXPECT_EQ(format(0.5, "######.00"), ".50");
    // A decimal sign of more than one byte, in patterns of placeholders only.
    Locale dotted;
    // The middle dot takes two bytes in UTF-8, so the decimal sign cannot be handled as a single
    // char.
    dotted.decimal = "\u00B7";
    setLocale(dotted);
    for (const auto& [pattern, expected] : {std::pair{"#####.00", "-12\u00B750"}, {"0.0#", "-12\u00B75"}, {"#", "-13"}}) {
        SCOPED_TRACE(pattern);
        EXPECT_EQ(format(-12.5, pattern), expected);
        // -125000 ten-thousandths is -12.5, the same value as in the line above.
        EXPECT_EQ(format(Currency::fromRaw(-125000), pattern), expected);
    }
}

TEST_F(FormatTest, DatePatterns)
{
    const DateSerial d = dateSerial(2026, 12, 17) + (8 * 60 + 30) / 1440.0;
    struct DateCase { const char* pattern; const char* expected; };
    // "mm" is the month in "yyyy-mm-dd" but the minutes after an hour, while "nn" gives minutes
    // too. The "/" in "d/m/yy" stands for the locale's date separator, here "-".
    const DateCase cases[] = {
        {"mmm yyyy", "dec 2026"}, {"Short Date", "2026-12-17"}, {"Short Time", "08:30"},
        {"yyyy-mm-dd", "2026-12-17"}, {"d/m/yy", "17-12-26"}, {"hh:mm", "08:30"},
        {"h:mm:ss", "8:30:00"}, {"hh:nn", "08:30"}, {"dd mmm", "17 dec"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(format(d, c.pattern), c.expected);
        EXPECT_EQ(formatDate(d, c.pattern), c.expected);
    }
    // Month names come in the language of the default locale, where May is "maj".
    EXPECT_EQ(formatDate(dateSerial(2026, 5, 1), "mmm yyyy"), "maj 2026");
}

TEST_F(FormatTest, EmptyPatternIsPlainText)
{
    // Without a pattern the number is written with the digits it needs: 2,50 loses its last zero.
    EXPECT_EQ(format(1.5, ""), "1,5");
    EXPECT_EQ(format(ccur("2,50"), ""), "2,5");
}

TEST_F(FormatTest, UnformattableDoubleRaises)
{
    // Infinity has no digits to place in a pattern, so the call raises Overflow instead of
    // returning a text.
    EXPECT_EQ(zk::test::errorNumberOf([] { format(std::numeric_limits<double>::infinity(), "#"); }), err::Overflow);
}

} // namespace
