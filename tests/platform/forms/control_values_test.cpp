// Values of controls that follow from others: a scroll bar's value kept in
// its range, the days a month calendar shows, and the calendar's clicks.
#include "platform/forms/application.h"
#include "platform/forms/driver.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zk::forms;
namespace rt = zk::rt;

namespace {

class Panel : public Form {
public:
    explicit Panel(Application& a) : Form(a, "Panel")
    {
        VScroll1.setRange(0, 99);
        VScroll1.Change.set([this] { log.push_back("Change:" + std::to_string(VScroll1.value())); });
        MonthView1.DateClick.set([this](double d) { log.push_back("DateClick:" + rt::shortDate(d)); });
        MonthView1.DateDblClick.set([this](double d) { log.push_back("DateDblClick:" + rt::shortDate(d)); });
    }
    VScrollBar VScroll1{*this, "VScroll1"};
    MonthView MonthView1{*this, "MonthView1"};
    std::vector<std::string> log;
};

} // namespace

TEST(ScrollBarRange, AValueLeftOutsideANewRangeMovesToItsEndWithChange)
{
    Application app;
    Panel& p = app.form<Panel>();
    p.VScroll1.setValue(40);
    p.VScroll1.setRange(0, 12);       // the maximum drops below the value
    EXPECT_EQ(p.VScroll1.value(), 12);
    p.VScroll1.setRange(20, 30);      // the minimum rises above it
    EXPECT_EQ(p.VScroll1.value(), 20);
    p.VScroll1.setRange(0, 50);       // still inside: no change
    EXPECT_EQ(p.log, (std::vector<std::string>{"Change:40", "Change:12", "Change:20"}));
}

// The user's drag stops at either end; program code setting a value out of
// range gets the toolkit's error.
TEST(ScrollBarRange, TheUsersDragStopsAtTheEnds)
{
    Application app;
    Driver user{app};
    Panel& p = app.show<Panel>();
    user.scroll(p.VScroll1, 100);
    user.scroll(p.VScroll1, -1);
    EXPECT_EQ(p.log, (std::vector<std::string>{"Change:99", "Change:0"}));
    EXPECT_THROW(p.VScroll1.setValue(100), zk::RuntimeError);
}

TEST(MonthCalendar, ShowsSixWeeksFromTheMondayBeforeTheFirstOfTheMonth)
{
    struct Case { int year, month; const char* first; const char* last; };
    const Case cases[] = {
        {2026, 12, "2026-11-30", "2027-01-10"},   // the 1st is a Tuesday
        {2026, 6, "2026-05-25", "2026-07-05"},    // a Monday: the whole week before is shown
        {2026, 3, "2026-02-23", "2026-04-05"},    // a Sunday
    };
    Application app;
    Panel& p = app.form<Panel>();
    for (const Case& c : cases) {
        p.MonthView1.setValue(rt::dateSerial(c.year, c.month, 17));
        EXPECT_EQ(rt::shortDate(p.MonthView1.visibleDay(1)), c.first) << c.first;
        EXPECT_EQ(rt::shortDate(p.MonthView1.visibleDay(42)), c.last) << c.first;
    }
}

TEST(MonthCalendar, AClickAndADoubleClickOnADaySetTheValueFirst)
{
    Application app;
    Driver drive{app};
    Panel& p = app.show<Panel>();
    const double day = rt::dateSerial(2026, 12, 17);
    drive.clickDate(p.MonthView1, day);
    drive.dblClickDate(p.MonthView1, day);
    EXPECT_EQ(p.MonthView1.value(), day);
    EXPECT_EQ(app.focused(), &p.MonthView1);
    EXPECT_EQ(p.log, (std::vector<std::string>{"DateClick:2026-12-17", "DateDblClick:2026-12-17"}));
}

// Paging moves the date to the same day of the month paged to, and Click
// runs with the new month's days shown, so a handler marks days of that month.
TEST(MonthCalendar, PagingMovesTheDateToTheMonthShownAndRaisesClick)
{
    Application app;
    Driver drive{app};
    Panel& p = app.show<Panel>();
    p.MonthView1.Click.set([&] {
        p.log.push_back("Click:" + rt::shortDate(p.MonthView1.value()));
        p.MonthView1.setDayBold(p.MonthView1.visibleDay(20), true);
    });
    p.MonthView1.setValue(rt::dateSerial(2024, 1, 31));
    struct Step { int year, month; const char* value; const char* marked; };
    const Step steps[] = {
        {2024, 2, "2024-02-29", "2024-02-17"},    // a shorter month: its last day
        {2024, 3, "2024-03-29", "2024-03-16"},
        {2023, 12, "2023-12-29", "2023-12-16"},   // back over the turn of the year
    };
    for (const Step& s : steps) {
        drive.pageMonth(p.MonthView1, s.year, s.month);
        EXPECT_EQ(rt::shortDate(p.MonthView1.value()), s.value);
        EXPECT_TRUE(p.MonthView1.dayBold(rt::cdate(s.marked))) << s.marked;
    }
    EXPECT_EQ(p.log, (std::vector<std::string>{"Click:2024-02-29", "Click:2024-03-29", "Click:2023-12-29"}));
    EXPECT_EQ(app.focused(), &p.MonthView1);
}
