// Day serials, date reading, day arithmetic and the clock.
#include "platform/system/runtime.h"

#include "platform/system/error_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <string>

using namespace zk;
using namespace zk::rt;
using zk::test::errorNumberOf;

namespace {

// Checks how dates become day serials, are read from text, are moved by whole days and are shown
// again as short date and time texts. A serial counts days from 30 December 1899 and holds the
// time of day as its fraction, so 46373.75 is 17 December 2026 at 18:00. The locale and the clock
// outlive a single test: some tests replace them with setLocale and setClock, and TearDown puts
// both back so that the next test starts from the defaults.
class DatesTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // gtest runs this after a failed assertion too, so a changed locale or a fixed clock does
        // not leak into later tests.
        resetLocale();
        resetClock();
    }
};

// One minute as a fraction of a day: 510 * kMinute is 510 / 1440, or 8:30.
constexpr double kMinute = 1.0 / 1440.0;

TEST_F(DatesTest, SerialsCountDaysFromTheEpoch)
{
    struct Case { int y, m, d; double serial; };
    // 1 January 1900 is 2 and 1 March 1900 is 61, that is 2 + 31 + 28, so February 1900 has 28
    // days here. Months and days outside their range roll over into the neighbouring month or
    // year.
    const Case cases[] = {
        {1899, 12, 30, 0}, {1900, 1, 1, 2}, {1900, 3, 1, 61}, {2026, 12, 17, 46373},
        {2027, 1, 1, 46388}, {100, 1, 1, -657434}, {9999, 12, 31, 2958465},
        {2026, 13, 1, 46388},          // month 13 is January next year
        {2027, 0, 1, 46357},           // month 0 is December before
        {2024, 3, 0, 45351},           // day 0 is the last of February
        {26, 12, 17, 46373},           // two-digit year
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
        EXPECT_EQ(dateSerial(c.y, c.m, c.d), c.serial);
    }
    int y = 0, m = 0, d = 0;
    splitDate(46373.75, y, m, d);
    // The three parts are folded into one number so that a single comparison covers them: 2026 *
    // 10000 + 12 * 100 + 17.
    EXPECT_EQ(y * 10000 + m * 100 + d, 20261217);
    // The whole part is cut toward zero: -1.25 is day -1, 29 December, at a quarter of a day.
    // Rounding down would give the 28th.
    splitDate(-1.25, y, m, d);   // before the epoch the time is a positive fraction
    EXPECT_EQ(y * 10000 + m * 100 + d, 18991229);
    EXPECT_EQ(shortTime(-1.25), "06:00");
}

TEST_F(DatesTest, YearsOutside100To9999Overflow)
{
    EXPECT_EQ(errorNumberOf([] { dateSerial(10000, 1, 1); }), err::Overflow);
    // The range applies after the roll-over: 9999-12-32 would be 1 January 10000, and 100-1-0
    // below would be the last day of year 99, though both name a year within the range.
    EXPECT_EQ(errorNumberOf([] { dateSerial(9999, 12, 32); }), err::Overflow);
    EXPECT_EQ(errorNumberOf([] { addDays(dateSerial(9999, 12, 31), 1); }), err::Overflow);
    EXPECT_EQ(errorNumberOf([] { dateSerial(100, 1, 0); }), err::Overflow);
}

TEST_F(DatesTest, DateTexts)
{
    const double dec17 = 46373;
    struct Case { const char* text; bool isDate; double serial; };
    // Unlike dateSerial, reading does not roll over: 2026-02-30 and 2026-13-01 are refused. A
    // month name and year without a day mean the first of that month, and a time alone gives a
    // serial below 1.
    const Case cases[] = {
        {"2026-12-17", true, dec17}, {"2026/12/17", true, dec17}, {"2026.12.17", true, dec17},
        {" 2026-12-17 ", true, dec17}, {"26-12-17", true, dec17}, {"2026-1-5", true, 46027},
        {"17-12-2026", true, dec17},
        {"2026-12-17 8:30", true, dec17 + 510 * kMinute},
        {"2026-12-17 16:05:30", true, dec17 + (16 * 3600 + 5 * 60 + 30) / 86400.0},
        {"8:30", true, 510 * kMinute}, {"16:05", true, 965 * kMinute}, {"0:00", true, 0},
        {"17 dec 2026", true, dec17}, {"17 december 2026", true, dec17}, {"17-DEC-2026", true, dec17},
        {"2026 dec 17", true, dec17}, {"dec 17 2026", true, dec17}, {"dec 2026", true, 46357},
        {"2024-02-29", true, 45351},
        {"25:00", false, 0}, {"12:60", false, 0}, {"8:30:60", false, 0}, {"8:", false, 0},
        {"abc", false, 0}, {" ", false, 0}, {"", false, 0}, {"5", false, 0}, {"2026", false, 0},
        {"2026-12", false, 0}, {"2026-02-30", false, 0}, {"2025-02-29", false, 0},
        {"2026-13-01", false, 0}, {"2026-00-10", false, 0}, {"2026-12-17x", false, 0},
        {"2026--12-17", false, 0}, {"2026-12-17-", false, 0}, {"17dec2026", false, 0},
        {"17 foo 2026", false, 0}, {"2026-12-17 8:30 x", false, 0}, {"12345-01-01", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        // isDate and cdate must agree: what isDate refuses, cdate answers with TypeMismatch.
        EXPECT_EQ(isDate(c.text), c.isDate);
        if (c.isDate) EXPECT_NEAR(cdate(c.text), c.serial, 1e-9);
        else EXPECT_EQ(errorNumberOf([&] { cdate(c.text); }), err::TypeMismatch);
    }
}

TEST_F(DatesTest, ShortForms)
{
    const DateSerial d = 46373 + 510 * kMinute;
    EXPECT_EQ(shortDate(d), "2026-12-17");
    EXPECT_EQ(shortTime(d), "08:30");
    EXPECT_EQ(shortDate(dateSerial(2026, 1, 5)), "2026-01-05");
    EXPECT_EQ(shortDate(dateSerial(100, 1, 1)), "0100-01-01");
    EXPECT_EQ(shortTime(46373 + (86400 - 0.4) / 86400.0), "00:00");   // rounds to the next day
    EXPECT_EQ(shortTime(cdate("16:05")), "16:05");
}

TEST_F(DatesTest, ShortFormsFollowTheLocale)
{
    Locale norwegian;
    norwegian.dateOrder = "DMY";
    norwegian.dateSeparator = ".";
    norwegian.timeSeparator = ".";
    setLocale(norwegian);
    EXPECT_EQ(shortDate(46373), "17.12.2026");
    EXPECT_EQ(cdate("17.12.2026"), 46373);
    EXPECT_EQ(cdate("2026-12-17"), 46373);   // a four-digit year first is always Y-M-D
    EXPECT_EQ(shortTime(46373 + 510 * kMinute), "08.30");
}

TEST_F(DatesTest, DayArithmetic)
{
    const DateSerial d = dateSerial(2026, 12, 17);
    EXPECT_EQ(shortDate(addDays(d, 30)), "2027-01-16");
    EXPECT_EQ(shortDate(addDays(d, -17)), "2026-11-30");
    EXPECT_NEAR(addDays(d + 0.5, 1), d + 1.5, 1e-9);   // keeps the time of day
    // Counted from the first argument to the second, hence the minus sign when they are swapped.
    EXPECT_EQ(dayDiff(d, dateSerial(2027, 1, 1)), 15);
    EXPECT_EQ(dayDiff(dateSerial(2027, 1, 1), d), -15);
    // These are 0.2 of a day apart, but midnight lies between them, so their whole parts differ by
    // 1.
    EXPECT_EQ(dayDiff(d + 0.9, d + 1.1), 1);           // whole days, times ignored
    EXPECT_EQ(dayDiff(d, d + 0.99), 0);
}

TEST_F(DatesTest, ClockCanBeFixedAndFreed)
{
    setClock(46373 + 510 * kMinute);
    // today() drops the time of the fixed clock, now() keeps it.
    EXPECT_EQ(today(), 46373);
    EXPECT_NEAR(now(), 46373 + 510 * kMinute, 1e-9);
    resetClock();

    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0, while dateSerial takes the full year and months
    // from 1.
    const DateSerial systemToday = dateSerial(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    EXPECT_NEAR(today(), systemToday, 1.0);   // a midnight may pass between the calls
    EXPECT_EQ(today(), std::floor(today()));
    EXPECT_GE(now(), today());
}

} // namespace
