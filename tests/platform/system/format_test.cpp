// Format patterns for numbers and dates.
#include "platform/system/runtime.h"

#include "platform/system/error_number.h"
#include "platform/system/text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace zk;
using namespace zk::rt;

namespace {

class FormatTest : public ::testing::Test {
protected:
    void TearDown() override { resetLocale(); }
};

// Expected texts below write the grouping sign as a plain blank.
std::string grouped(const std::string& expected)
{
    return text::replaceAll(expected, " ", locale().grouping);
}

struct Case {
    const char* pattern;
    double value;
    const char* expected;
};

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
        EXPECT_EQ(format(Currency::fromDouble(c.value), c.pattern), grouped(c.expected));
    }
}

TEST_F(FormatTest, CurrencyIsFormattedFromItsExactValue)
{
    EXPECT_EQ(format(ccur("1,005"), "#####0.00"), "1,01");
    EXPECT_EQ(format(ccur("-1,005"), "#####0.00"), "-1,01");
    EXPECT_EQ(format(ccur("15,5833"), "#####.00"), "15,58");
    EXPECT_EQ(format(ccur("9,3970"), "#####.00"), "9,40");
    EXPECT_EQ(format(Currency::fromRaw(INT64_MAX), "###,###,###.00"),
              grouped("922 337 203 685 477,58"));
    EXPECT_EQ(format(Currency::fromRaw(INT64_MIN), "#"), "-922337203685478");
}

TEST_F(FormatTest, FormatThenReadBack)
{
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
}

TEST_F(FormatTest, DatePatterns)
{
    const DateSerial d = dateSerial(2026, 12, 17) + (8 * 60 + 30) / 1440.0;
    struct DateCase { const char* pattern; const char* expected; };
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
    EXPECT_EQ(formatDate(dateSerial(2026, 5, 1), "mmm yyyy"), "maj 2026");
}

TEST_F(FormatTest, EmptyPatternIsPlainText)
{
    EXPECT_EQ(format(1.5, ""), "1,5");
    EXPECT_EQ(format(ccur("2,50"), ""), "2,5");
}

TEST_F(FormatTest, UnformattableDoubleRaises)
{
    EXPECT_EQ(zk::test::errorNumberOf([] { format(std::numeric_limits<double>::infinity(), "#"); }), err::Overflow);
}

} // namespace
