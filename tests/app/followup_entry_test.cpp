// The search of a follow-up or to-do list for the first entry dated today,
// and the notice that names the lists holding one.
#include "app/followup_entry.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"
#include "platform/system/errors.h"
#include "platform/system/paths.h"
#include "platform/system/runtime.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zk;

namespace {

// A list window as the follow-up windows have it: a data control over the
// list and a text box bound to its date.
class ListWindow : public forms::Form {
public:
    explicit ListWindow(forms::Application& app) : Form(app, "ListWindow")
    {
        Data1.setDatabaseName("C:\\Tavrino\\Lista.mdb");
        Data1.setRecordSource("Lista");
        Text1.bind(Data1, "Dato");
    }
    data::DataControl Data1{*this, "Data1"};
    forms::TextBox Text1{*this, "Text1"};
};

class FollowUpScan : public ::testing::Test {
protected:
    FollowUpScan()
    {
        drive.createFolder("Tavrino");
        rt::setClock(rt::dateSerial(2026, 3, 10) + 0.25);
    }
    ~FollowUpScan() override
    {
        rt::resetClock();
        data::closeAll();
    }
    void makeList(const std::string& rows)
    {
        data::createFromScript(sys::DriveC::map("C:\\Tavrino\\Lista.mdb"),
                               "CREATE TABLE Lista (Dato TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH);" + rows);
    }
    void makeList(const std::vector<std::string>& dates)
    {
        std::string rows;
        for (const std::string& d : dates)
            rows += "INSERT INTO Lista VALUES ('" + d + "');";
        makeList(rows);
    }
    int current() { return list().Data1.recordset().position(); }
    ListWindow& list() { return app.form<ListWindow>(); }
    // A list of dates, whether today's search finds an entry, and the
    // record it leaves current.
    struct Case {
        const char* what;
        std::vector<std::string> dates;
        bool due;
        int current;
    };
    void scan(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            data::closeAll();
            std::filesystem::remove(sys::DriveC::map("C:\\Tavrino\\Lista.mdb"));
            makeList(c.dates);
            EXPECT_EQ(app::findFirstDue(list().Data1, list().Text1), c.due);
            EXPECT_EQ(current(), c.current);
            app.unload<ListWindow>();
        }
    }

    test::TempDrive drive;
    forms::Application app;
};

} // namespace

TEST_F(FollowUpScan, FindsTheFirstEntryDatedTodayAndLeavesItCurrent)
{
    scan({
        {"first record", {"2026-03-10", "2026-03-10"}, true, 0},
        {"first of several", {"2026-03-09", "2026-03-11", "2026-03-10", "2026-03-12", "2026-03-10"}, true, 2},
        {"a time of day", {"2026-03-09", "2026-03-10 16:45"}, true, 1},
        {"yesterday and tomorrow", {"2026-03-09", "2026-03-11", "2025-03-10"}, false, 2},
        {"one record, not today", {"2026-03-11"}, false, 0},
    });
}

// Dates as the program writes them are compared as text; every other form
// a date is read in is read as before.
TEST_F(FollowUpScan, FindsTodayWrittenInAnyFormTheDatesAreReadIn)
{
    scan({
        {"short month and day", {"2026-03-09", "2026-3-10", "2026-03-10"}, true, 1},
        {"blanks around it", {"2026-03-11", " 2026-03-10 ", "2026-03-10"}, true, 1},
        {"a time of day before the program's form", {"2026-03-10 08:00", "2026-03-10"}, true, 0},
        {"the program's form before another", {"2026-03-09", "2026-03-10", "2026-3-10"}, true, 1},
        {"no such day, in the program's form", {"2026-02-30", "2026-13-10", "2026-03-10"}, true, 2},
        {"other forms, none today", {"2026-3-9", " 2026-03-11", "2026-03-11 00:00", "snart", "2026-03-09"}, false,
         4},
        {"several today, in other forms only", {"2025-03-10", "2026-3-10 23:59", "2026-3-10"}, true, 1},
    });
}

TEST_F(FollowUpScan, ADateThatCannotBeReadIsPassedOver)
{
    // An entry changed into something that is no date (by the list's
    // grid, or in older data) hides nothing of today that follows it.
    makeList(std::vector<std::string>{"2026-03-09", "snart", "", "2026-03-10"});
    EXPECT_TRUE(app::findFirstDue(list().Data1, list().Text1));
    EXPECT_EQ(current(), 3);

    app.unload<ListWindow>();
    data::closeAll();
    std::filesystem::remove(sys::DriveC::map("C:\\Tavrino\\Lista.mdb"));
    makeList(std::vector<std::string>{"snart", "2026-03-11"});
    EXPECT_FALSE(app::findFirstDue(list().Data1, list().Text1));
    EXPECT_EQ(current(), 1) << "the walk ends on the last entry";
}

TEST_F(FollowUpScan, AnEmptyListHoldsNothingDue)
{
    makeList(std::vector<std::string>{});
    EXPECT_FALSE(app::findFirstDue(list().Data1, list().Text1));
}

// The scan once stopped after 30,002 entries.
TEST_F(FollowUpScan, LooksAtEveryEntryOfTheList)
{
    makeList("INSERT INTO Lista (Dato) WITH RECURSIVE n(x) AS (VALUES (1) UNION ALL SELECT x + 1 FROM n "
             "WHERE x < 30003) SELECT CASE WHEN x = 30003 THEN '2026-03-10' ELSE '2026-01-01' END FROM n;");
    EXPECT_TRUE(app::findFirstDue(list().Data1, list().Text1));
    EXPECT_EQ(current(), 30002) << "the last entry";
}

TEST(TodaysNotice, NamesTheListsThatHoldSomethingForToday)
{
    EXPECT_EQ(app::todaysNotice(false, false), nullptr) << "nothing due: no notice";
    struct Case {
        bool followUp, toDo;
        const char* caption;
        const char* line1;
        const char* line2;
        bool toDoButton;
        int toDoLeft;    // -1: the designed place
        bool listButton;
        int listLeft;
        int backLeft;
    };
    const Case cases[] = {
        {true, true, "Uppföljning och Att göra", "Det finns saker för Uppföljning och på Att Göra listan i dag.",
         "Klicka på önskad knapp nedanför för att gå till en av dem.", true, -1, true, -1, -1},
        {true, false, "Det finns saker för Uppföljning i dag",
         "Det finns saker på Uppföljnings listan för uppföljning i dag.",
         "Klicka på knappen nedanför för att gå till den.", false, -1, true, 500, 3000},
        // The to-do sentence runs on from the first line into the second.
        {false, true, "Det är saker Att göra i dag", "Det är saker på Att Göra listan för i dag. Klicka på",
         "knappen nedanför för att gå till den.", true, 600, false, -1, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const app::TodaysNotice* n = app::todaysNotice(c.followUp, c.toDo);
        ASSERT_NE(n, nullptr);
        EXPECT_STREQ(n->caption, c.caption);
        EXPECT_STREQ(n->line1, c.line1);
        EXPECT_STREQ(n->line2, c.line2);
        EXPECT_EQ(n->toDoButton, c.toDoButton);
        if (c.toDoButton) {
            EXPECT_EQ(n->toDoLeft, c.toDoLeft);
        }
        EXPECT_EQ(n->listButton, c.listButton);
        if (c.listButton) {
            EXPECT_EQ(n->listLeft, c.listLeft);
        }
        EXPECT_EQ(n->backLeft, c.backLeft);
    }
}
