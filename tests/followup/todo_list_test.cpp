// The to-do list: its opening on the first entry dated today or later, the
// marks of the browse calendar, the new entry through either calendar,
// "Spara", the field tests and deleting.
#include "followup_fixture.h"

#include "followup/todo_list.h"

#include <gtest/gtest.h>

using namespace zk;
using followup::Form1012;

namespace {

// The tests take 10 March 2026 as today: the browse calendar is expected on that day, and "today
// or later" is counted from it. Entries are given out of date order on purpose, because the list
// goes by its own order and not by the nearest date.
class ToDoList : public test::FollowUpTest {
protected:
    // The texts T0, T1 and so on give each entry's place in the list, so T1 is the second date
    // passed in.
    void dated(const std::vector<std::string>& dates)
    {
        std::vector<test::Fields> rows;
        for (std::size_t i = 0; i < dates.size(); ++i)
            rows.push_back({{"Dato", dates[i]}, {"text1", "T" + std::to_string(i)}});
        setToDos(rows);
    }
    Form1012& openList()
    {
        // The list is reached through the card's button, so the card is open as well and has to be
        // unloaded too when a test wants to start afresh.
        user.click(openCard().Command20);
        return app.form<Form1012>();
    }
    // Reads the column from the database in the list's order, so it shows what was saved and not
    // what the fields display.
    std::vector<std::string> stored(const std::string& field) { return column(*toDos(), "Huske", field); }
    static double day(int y, int m, int d) { return rt::dateSerial(y, m, d); }
};

} // namespace

TEST_F(ToDoList, OpensOnTheFirstEntryFromTodayAndMarksTheDaysAhead)
{
    dated({"2026-03-02", "2026-03-25", "2026-03-12", "2026-02-01", "2026-04-20", "2026-03-10"});
    Form1012& w = openList();
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.Text6.text(), "2026-03-25") << "the first in the list's order dated today or later";
    EXPECT_EQ(w.Data1.recordset().editMode(), data::EditMode::Edit);
    // The height follows the number of entries: 4800 for the six here, 3210 for four and 2420 for
    // three in the tests below.
    EXPECT_EQ(w.DBGrid1.height(), 4800);
    EXPECT_EQ(w.MonthView2.value(), day(2026, 3, 10));
    EXPECT_TRUE(w.MonthView2.dayBold(day(2026, 3, 25)));
    EXPECT_TRUE(w.MonthView2.dayBold(day(2026, 3, 12)));
    EXPECT_TRUE(w.MonthView2.dayBold(day(2026, 3, 10)));
    EXPECT_FALSE(w.MonthView2.dayBold(day(2026, 3, 2))) << "never a day before today";
    EXPECT_FALSE(w.MonthView2.dayBold(day(2026, 4, 20))) << "not among the days shown";
}

TEST_F(ToDoList, TheBrowseCalendarMarksOnlyDaysStrictlyInsideThe42ItShows)
{
    // March 2026 shows 23 February to 5 April; May shows 27 April to 7 June.
    dated({"2026-03-12", "2026-04-05", "2026-04-27", "2026-05-20", "2026-06-07"});
    Form1012& w = openList();
    // Paging adds the marks of May and keeps those of March, which is why 12 March is still
    // expected bold although it is no longer shown. The other dates lie on the first or last of
    // the 42 days, where no mark is set.
    user.pageMonth(w.MonthView2, 2026, 5);
    struct Case {
        double entry;
        bool bold;
        const char* why;
    };
    const Case cases[] = {
        {day(2026, 3, 12), true, "inside March"},
        {day(2026, 4, 5), false, "the last of the 42 days of March"},
        {day(2026, 4, 27), false, "the first of the 42 days of May"},
        {day(2026, 5, 20), true, "inside May"},
        {day(2026, 6, 7), false, "the last of the 42 days of May"},
    };
    EXPECT_EQ(w.MonthView2.visibleDay(1), day(2026, 4, 27));
    EXPECT_EQ(w.MonthView2.visibleDay(42), day(2026, 6, 7));
    for (const Case& k : cases)
        EXPECT_EQ(w.MonthView2.dayBold(k.entry), k.bold) << k.why;
}

TEST_F(ToDoList, WithOnlyPastEntriesItOpensOnTheLast)
{
    // No entry is today or later, so the last in the list's order is taken: 1 February, although 2
    // March is the later date.
    dated({"2026-03-02", "2026-01-01", "2026-02-01"});
    Form1012& w = openList();
    EXPECT_EQ(w.Text6.text(), "2026-02-01");
    EXPECT_EQ(w.DBGrid1.height(), 2420);
}

TEST_F(ToDoList, AnEntryWhoseDateCannotBeReadIsPassedOver)
{
    dated({"2026-03-02", "2026-03-20", "2026-03-30"});
    // T1 is 20 March, the entry the list would otherwise open on; with its date unreadable the
    // next one, 30 March, is taken.
    toDos()->execute("UPDATE Huske SET Dato = 'snart' WHERE text1 = 'T1'");
    Form1012& w = openList();
    EXPECT_EQ(w.Text6.text(), "2026-03-30");
    EXPECT_TRUE(w.MonthView2.dayBold(day(2026, 3, 30)));
}

// Dates as the program writes them are compared as text; every other form
// a date is read in is read as before, for the marks and for the entry.
TEST_F(ToDoList, MarksAndOpensOnDatesWrittenInAnyFormTheyAreReadIn)
{
    struct Case {
        const char* what;
        std::vector<std::string> dates;
        const char* entry;
        std::vector<double> bold;
    };
    // Text comparison alone would fail here. "2026-3-2" sorts after "2026-03-10" because '3' is
    // greater than '0', yet it is a past day; "2026-03-32" also sorts after today but is no day at
    // all. A time of day does not matter: "2026-3-10 08:00" counts as today.
    const Case cases[] = {
        {"the program's form",
         {"2026-03-02", "2026-03-25", "2026-03-12", "2026-03-12", "2026-04-20"},
         "2026-03-25",
         {day(2026, 3, 12), day(2026, 3, 25)}},
        {"other forms first",
         {"2026-3-2", "2026-3-26", " 2026-03-14 ", "2026-03-13 10:00", "2026-03-11"},
         "2026-3-26",
         {day(2026, 3, 11), day(2026, 3, 13), day(2026, 3, 14), day(2026, 3, 26)}},
        {"today in another form",
         {"2026-03-01", "2026-3-10 08:00", "2026-03-10"},
         "2026-3-10 08:00",
         {day(2026, 3, 10)}},
        {"no such day, in the program's form",
         {"2026-02-30", "2026-03-32", "snart", "2026-03-20"},
         "2026-03-20",
         {day(2026, 3, 20)}},
        {"only past, in both forms", {"2026-03-09", "2026-3-9", "2026-02-28"}, "2026-02-28", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dated(c.dates);
        Form1012& w = openList();
        // The entry is shown as it was stored, not rewritten in the program's form.
        EXPECT_EQ(w.Text6.text(), c.entry);
        std::vector<double> bold;
        // A date is a number with one unit to the day, so the loop visits the 42 days shown.
        // Comparing the whole list also catches a mark too many, and two entries on 12 March give
        // one mark.
        for (double d = w.MonthView2.visibleDay(1); d <= w.MonthView2.visibleDay(42); ++d)
            if (w.MonthView2.dayBold(d))
                bold.push_back(d);
        EXPECT_EQ(bold, c.bold);
        // Both the list and the card are unloaded so that the next case opens on its own dates.
        app.unload<Form1012>();
        app.unload<followup::Form1001>();
    }
}

TEST_F(ToDoList, ClickingADayGoesToItsEntryOrTheNextOne)
{
    dated({"2026-03-12", "2026-03-20", "2026-03-15"});
    Form1012& w = openList();
    struct Case {
        double day;
        const char* entry;
    };
    // The 13th has no entry and leads to the 20th, the first in the list's order that is not
    // earlier, though the 15th is nearer. Nothing is as late as the 28th, so the last entry in the
    // list is taken.
    for (const Case& k : {Case{day(2026, 3, 13), "2026-03-20"}, Case{day(2026, 3, 12), "2026-03-12"},
                          Case{day(2026, 3, 28), "2026-03-15"}}) {
        user.clickDate(w.MonthView2, k.day);
        EXPECT_EQ(w.Text6.text(), k.entry);
        EXPECT_EQ(w.state(), Form1012::State::Browsing);
    }
    EXPECT_EQ(stored("Dato").size(), 3u) << "nothing is made";
}

TEST_F(ToDoList, ADoubleClickOnAnEmptyDayMakesItsEntry)
{
    dated({"2026-03-12", "2026-03-20", "2026-03-15"});
    Form1012& w = openList();
    // A double click comes after a single click, so both are sent. On the 17th the first click
    // only moves to the 20th, and the second makes the new entry.
    user.clickDate(w.MonthView2, day(2026, 3, 15));
    user.dblClickDate(w.MonthView2, day(2026, 3, 15));
    EXPECT_EQ(w.Text6.text(), "2026-03-15");
    EXPECT_EQ(w.state(), Form1012::State::Browsing) << "a day with an entry goes to it";

    user.clickDate(w.MonthView2, day(2026, 3, 17));
    user.dblClickDate(w.MonthView2, day(2026, 3, 17));
    EXPECT_EQ(w.state(), Form1012::State::Editing);
    EXPECT_EQ(w.Text6.text(), "2026-03-17");
    // While an entry is edited "Spara" is offered, and the grid and the button for a new entry are
    // hidden.
    EXPECT_TRUE(w.Command32.visible());
    EXPECT_FALSE(w.DBGrid1.visible());
    EXPECT_FALSE(w.Command1.visible());
    user.type(w.Text10, "Ring banken");
    user.click(w.Command32);                      // "Spara"
    EXPECT_EQ(w.state(), Form1012::State::Browsing);
    EXPECT_EQ(stored("text1").back(), "Ring banken");
    EXPECT_EQ(stored("Dato").back(), "2026-03-17");
    EXPECT_EQ(w.Text6.text(), "2026-03-12") << "back on the first entry dated today or later";
    EXPECT_TRUE(w.MonthView2.dayBold(day(2026, 3, 17)));
    EXPECT_EQ(w.DBGrid1.height(), 3210);
}

TEST_F(ToDoList, NyAttGoraGoesToTheDaysEntryOrMakesANewOne)
{
    dated({"2026-03-12", "2026-03-20", "2026-03-15"});
    // With the help texts on, Text41 guides the user through choosing and editing and goes away
    // after saving.
    helpTexts("Ja");
    Form1012& w = openList();
    user.click(w.Command1);
    EXPECT_EQ(w.state(), Form1012::State::Choosing);
    EXPECT_TRUE(w.MonthView1.visible());
    EXPECT_EQ(app.focused(), &w.MonthView1);
    EXPECT_TRUE(w.Text41.visible());
    // rfind from position 0 is a test of how the text begins; what follows that sentence is left
    // open.
    EXPECT_EQ(w.Text41.text().rfind("Välj önskat datum för Att Göra posten.", 0), 0u);
    user.clickDate(w.MonthView1, day(2026, 3, 20));
    EXPECT_EQ(w.state(), Form1012::State::Editing);
    EXPECT_EQ(w.Text6.text(), "2026-03-20") << "the day's own entry, no second one";
    EXPECT_EQ(w.Text41.text(), "Välj Spara för att spara posten.");
    EXPECT_EQ(app.focused(), &w.Text10);

    // Coming back to the window while editing moves nothing.
    user.type(w.Text11, "Kom ihåg");
    // Coming to the front normally sends the list to the first entry from today, which would here
    // be the 12th and would lose the text being typed.
    app.dispatch([&] { app.show<messages::FormMsgF55>(); });
    closeNotices();
    EXPECT_EQ(w.Text6.text(), "2026-03-20");
    EXPECT_EQ(w.Text11.text(), "Kom ihåg");
    user.click(w.Command32);
    // Only the second row has changed, so "Spara" wrote to the existing entry of the 20th.
    EXPECT_EQ(stored("Text2"), (std::vector<std::string>{"", "Kom ihåg", ""}));
    EXPECT_FALSE(w.Text41.visible());
    EXPECT_EQ(stored("Dato").size(), 3u);

    user.click(w.Command1);
    user.clickDate(w.MonthView1, day(2026, 3, 24));
    EXPECT_EQ(w.Text6.text(), "2026-03-24");
    user.click(w.Command32);
    EXPECT_EQ(stored("Dato").back(), "2026-03-24");
}

TEST_F(ToDoList, AttGoraOfTheCardLeavesADateBeingChosenOrAnEntryBeingEditedAsItIs)
{
    dated({"2026-03-12", "2026-03-20", "2026-03-15"});
    Form1012& w = openList();
    user.click(w.Command1);                       // "Ny - Att Göra"
    // The same button that opened the list is pressed again; it must not reset the choice of a
    // date.
    user.click(card().Command20);
    EXPECT_EQ(w.state(), Form1012::State::Choosing);
    EXPECT_TRUE(w.MonthView1.visible());

    user.clickDate(w.MonthView1, day(2026, 3, 24));
    // The text is typed in two parts with the card's button pressed between them; "Ring banken" in
    // the database shows that the first part survived.
    user.type(w.Text10, "Ring ");
    user.click(card().Command20);
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.state(), Form1012::State::Editing);
    EXPECT_TRUE(w.Command32.visible());
    EXPECT_EQ(w.Text6.text(), "2026-03-24");
    user.type(w.Text10, "banken");
    user.click(w.Command32);
    EXPECT_EQ(stored("Dato"), (std::vector<std::string>{"2026-03-12", "2026-03-20", "2026-03-15", "2026-03-24"}));
    EXPECT_EQ(stored("text1"), (std::vector<std::string>{"T0", "T1", "T2", "Ring banken"}));

    // Browsing, it goes back to the first entry from today.
    user.clickDate(w.MonthView2, day(2026, 3, 16));
    user.click(card().Command20);
    EXPECT_EQ(w.Text6.text(), "2026-03-12");
}

TEST_F(ToDoList, AnEmptyListOpensAndTakesItsFirstEntry)
{
    setToDos({});
    Form1012& w = openList();
    EXPECT_TRUE(w.visible());
    EXPECT_TRUE(w.Text6.text().empty());
    user.click(w.Command1);
    // There is no entry to go to, so the chosen day makes the first one. The 11th is not before
    // today, so the list also stays on it after saving.
    user.clickDate(w.MonthView1, day(2026, 3, 11));
    user.type(w.Text10, "Först");
    user.click(w.Command32);
    EXPECT_EQ(stored("Dato"), (std::vector<std::string>{"2026-03-11"}));
    EXPECT_EQ(w.Text10.text(), "Först");
}

TEST_F(ToDoList, TheNotesAndTheDateAreTestedWhenLeft)
{
    dated({"2026-03-12", "2026-03-20", "2026-03-15"});
    Form1012& w = openList();
    // The length is tested when the field loses the focus, so the text is set first and the focus
    // then moved in and out. 250 characters are still accepted and 251 are not.
    w.Text13.setText(std::string(250, 'x'));
    user.focus(w.Text13);
    user.focus(w.Text10);
    EXPECT_FALSE(shown<messages::FormMsgF53>());
    w.Text13.setText(std::string(251, 'x'));
    user.focus(w.Text13);
    user.focus(w.Text10);
    ASSERT_TRUE(shown<messages::FormMsgF53>());
    EXPECT_EQ(app.form<messages::FormMsgF53>().Label7.caption(), "Fältet Att Göra 3 kan ha 250 tecken inkl. mellanslag.");
    // Label3 tells which field failed: 1012-13 for Text13 and 1012-6 for Text6.
    EXPECT_EQ(app.form<messages::FormMsgF53>().Label3.caption(), "1012-13");
    // While it is open, leaving the date tests nothing.
    w.Text6.setText("");
    user.focus(w.Text6);
    user.focus(w.Text10);
    EXPECT_EQ(app.form<messages::FormMsgF53>().Label3.caption(), "1012-13");
    closeNotices();
    user.focus(w.Text6);
    user.focus(w.Text10);
    ASSERT_TRUE(shown<messages::FormMsgF53>());
    EXPECT_EQ(app.form<messages::FormMsgF53>().Label3.caption(), "1012-6");
    // The notice's button leads back to the field that failed, with nothing selected in it.
    user.click(app.form<messages::FormMsgF53>().Command2);
    EXPECT_EQ(app.focused(), &w.Text6);
    EXPECT_EQ(w.Text6.selLength(), 0);

    // An entry that cannot be stored stays in editing, told.
    w.Text6.setText("2026-03-12");
    w.Text13.setText("");
    user.click(w.Command1);
    user.clickDate(w.MonthView1, day(2026, 3, 26));
    // The calendar has filled in the date; emptying it makes the entry impossible to store. The
    // list must keep its three rows, and the window stays in editing so that the date can be
    // corrected.
    w.Text6.setText("");
    user.click(w.Command32);
    EXPECT_EQ(stored("Dato").size(), 3u);
    EXPECT_TRUE(shown<followup::FormMsgF1012>());
    EXPECT_EQ(w.state(), Form1012::State::Editing);
}

TEST_F(ToDoList, DeletingKeepsThreeEntries)
{
    dated({"2026-03-12", "2026-03-20", "2026-03-15", "2026-03-30"});
    Form1012& w = openList();
    user.clickDate(w.MonthView2, day(2026, 3, 13));   // the first from then in the list's order: the 20th
    EXPECT_EQ(w.Text6.text(), "2026-03-20");
    user.click(w.Command4);
    // Deleting goes through Form1013, whose Command1 carries it out. With four entries one may go,
    // which leaves three.
    user.click(app.form<followup::Form1013>().Command1);
    EXPECT_EQ(stored("Dato"), (std::vector<std::string>{"2026-03-12", "2026-03-15", "2026-03-30"}));
    EXPECT_EQ(w.Text6.text(), "2026-03-12") << "back in front, the list goes to the first entry from today";
    EXPECT_EQ(w.DBGrid1.height(), 2420);
    EXPECT_FALSE(app.isLoaded<followup::Form1013>());
    // Now only three are left, so the same steps end in the notice and the row stays.
    user.click(w.Command4);
    user.click(app.form<followup::Form1013>().Command1);
    EXPECT_EQ(notice54(), "Vänligen lägg in fler poster | Av tekniska orsaker måste det alltid vara minst 3 poster "
                          "i registret. Vänligen lägg | därför in fler poster innan du tar bort denna post.");
    EXPECT_EQ(stored("Dato").size(), 3u);
}
