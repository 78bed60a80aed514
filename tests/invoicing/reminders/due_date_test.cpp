// The date, payment days and due date of the reminder windows, kept in step
// when one of them is left (the clock stands at 2026-03-10).
#include "reminders_fixture.h"

#include "platform/forms/driver.h"

namespace zk::test {
namespace {

using invoicing::Form83;
using invoicing::Form85;
using messages::FormMsgF53;
using messages::FormMsgF55;

// Checks how date, payment days and due date follow each other in the two reminder windows. The
// constructor stores one document and opens it, since the windows are shown over an open document.
// Each case then writes all three fields, moves focus out of one of them and compares the three
// texts as one string. Notices are read separately, so a case can tell a silent correction from a
// reported error.
class DueDateTest : public RemindersTest {
protected:
    DueDateTest()
    {
        addDocument({.number = 10001, .dueDate = "2026-02-09"});
        openOn(10001);
    }

    // Writes the three fields, leaves one of them (Tab onto the next
    // control) and gives the three texts as "date | days | due".
    std::string leave(invoicing::ReminderDialog& w, forms::TextBox& field, const std::string& date,
                      const std::string& days, const std::string& due)
    {
        // All three texts are set before any focus moves, so the calculation sees the complete
        // case and nothing remains from the one before. It starts only when focus goes on to
        // Text7, which is none of the three.
        w.Text14.setText(date);
        w.Text12.setText(days);
        w.Text1.setText(due);
        user.focus(field);
        user.focus(w.Text7);
        return w.Text14.text() + " | " + w.Text12.text() + " | " + w.Text1.text();
    }
    // Joins the caption and labels of the date notice into one string, or gives an empty one when
    // it is not shown, so "no notice" can be compared like any other result.
    std::string dateNotice()
    {
        if (!messages::isShown<FormMsgF53>(app))
            return "";
        FormMsgF53& n = app.form<FormMsgF53>();
        return n.caption() + " | " + n.Label7.caption() + " | " + n.Label1.caption() + " | " + n.Label2.caption() +
               " | code " + n.Label3.caption();
    }
};

TEST_F(DueDateTest, LeavingAFieldBringsTheThreeIntoStep)
{
    Form83& w = showDialog<Form83>();
    // Leaving the date or the days works out the due date; leaving the due date works out the
    // days. So 2030-10-01 and a due date of 2030-10-10 give 9, and 2030-09-26 gives -5. An emptied
    // due date is the exception and is filled from the days. Days from -9999 to 9999 are kept, and
    // 10000 either way becomes 14. "1,5" stays as typed but counts as 1.
    struct Case {
        const char* why;
        char field;   // 'd' date, 'n' days, 'f' due date
        const char *date, *days, *due;
        const char* expected;
    } cases[] = {
        {"an emptied date becomes today", 'd', "", "14", "x", "2026-03-10 | 14 | 2026-03-24"},
        {"today with a time is written anew", 'd', "2026-03-10 08:30", "14", "", "2026-03-10 | 14 | 2026-03-24"},
        {"another date stays as typed", 'd', "2030-10-10", "14", "", "2030-10-10 | 14 | 2030-10-24"},
        {"into a leap day's month", 'd', "2028-02-20", "14", "", "2028-02-20 | 14 | 2028-03-05"},
        {"over the year end", 'd', "2026-12-25", "14", "", "2026-12-25 | 14 | 2027-01-08"},
        {"emptied days become 14", 'n', "2026-04-01", "", "", "2026-04-01 | 14 | 2026-04-15"},
        {"9999 days stay", 'n', "2026-03-10", "9999", "", "2026-03-10 | 9999 | 2053-07-25"},
        {"-9999 days stay, before the date", 'n', "2026-03-10", "-9999", "", "2026-03-10 | -9999 | 1998-10-24"},
        {"10000 days become 14", 'n', "2026-03-10", "10000", "", "2026-03-10 | 14 | 2026-03-24"},
        {"-10000 days become 14", 'n', "2026-03-10", "-10000", "", "2026-03-10 | 14 | 2026-03-24"},
        {"1,5 days count by their leading number", 'n', "2026-03-10", "1,5", "", "2026-03-10 | 1,5 | 2026-03-11"},
        {"a typed due date becomes days", 'f', "2030-10-01", "14", "2030-10-10", "2030-10-01 | 9 | 2030-10-10"},
        {"a due date before the date", 'f', "2030-10-01", "14", "2030-09-26", "2030-10-01 | -5 | 2030-09-26"},
        {"an emptied due date is worked out", 'f', "2030-10-01", "20", "", "2030-10-01 | 20 | 2030-10-21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        forms::TextBox& field = c.field == 'd' ? w.Text14 : c.field == 'n' ? w.Text12 : w.Text1;
        EXPECT_EQ(leave(w, field, c.date, c.days, c.due), c.expected);
        EXPECT_EQ(dateNotice(), "");
        EXPECT_EQ(notice<FormMsgF55>(), "");
    }
    EXPECT_EQ(editor().Text14.text(), "") << "the document is not touched";
    EXPECT_EQ(editor().Text23.text(), "");
}

TEST_F(DueDateTest, WhatCannotBeReadIsReportedAndLeftAsTyped)
{
    // The part of the notice that is the same in each case. It ends after "code " because the last
    // label is expected to be empty.
    const std::string dateTexts = " | Datum är inte lagt in på rätt sätt. | Använd samma datumformat som på PCen. | "
                                  "Normalt YYYY-MM-DD (t.ex. 2030-10-10). | code ";
    // The captions differ by window: Form85 ends the one for a bad date with a full stop, Form83
    // does not, and for a bad due date neither does. The case with "idag" leaves a readable due
    // date, yet the date is reported, because the days cannot be worked out without it.
    struct Case {
        bool collection;
        char field;
        const char *date, *days, *due;
        const char* expected;
        std::string dateNoticeShown;
        std::string daysNoticeShown;
    } cases[] = {
        {false, 'd', "abc", "14", "2026-01-01", "abc | 14 | 2026-01-01", "Datum är inte lagt in på rätt sätt" + dateTexts, ""},
        {true, 'd', "abc", "14", "2026-01-01", "abc | 14 | 2026-01-01", "Datum är inte lagt in på rätt sätt." + dateTexts, ""},
        {false, 'f', "2026-03-10", "14", "snart", "2026-03-10 | 14 | snart", "Datum är inte lagt in på rätt sätt" + dateTexts, ""},
        {true, 'f', "2026-03-10", "14", "snart", "2026-03-10 | 14 | snart", "Datum är inte lagt in på rätt sätt" + dateTexts, ""},
        {false, 'f', "idag", "14", "2026-04-01", "idag | 14 | 2026-04-01", "Datum är inte lagt in på rätt sätt" + dateTexts, ""},
        {false, 'n', "2026-03-10", "14 dagar", "2026-01-01", "2026-03-10 | 14 dagar | 2026-01-01", "",
         "Vänligen korrigera antal dagar | Endast tal kan användas i fältet antal dagar. Vänligen korrigera detta."},
        {true, 'n', "2026-03-10", "abc", "2026-01-01", "2026-03-10 | abc | 2026-01-01", "",
         "Vänligen korrigera antal dagar. | Endast tal kan användas i fältet antal dagar. Vänligen korrigera detta."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.collection ? "Form85 " : "Form83 ") + c.expected);
        // The cast gives both branches the common base type, which the conditional needs to yield
        // a reference to the window itself.
        invoicing::ReminderDialog& w = c.collection ? static_cast<invoicing::ReminderDialog&>(showDialog<Form85>())
                                                    : showDialog<Form83>();
        forms::TextBox& field = c.field == 'd' ? w.Text14 : c.field == 'n' ? w.Text12 : w.Text1;
        // The expected text repeats the input: when one value cannot be read, none of the three
        // fields is rewritten.
        EXPECT_EQ(leave(w, field, c.date, c.days, c.due), c.expected);
        EXPECT_EQ(dateNotice(), c.dateNoticeShown);
        EXPECT_EQ(notice<FormMsgF55>(), c.daysNoticeShown);
        // Notices and window are closed after each case, so that no old notice is taken for a new
        // one and the next case may open the other window.
        app.unload<FormMsgF53>();
        app.unload<FormMsgF55>();
        w.unload();
    }
}

TEST_F(DueDateTest, DaysThatWereReportedCountByTheirLeadingNumberWhenTheDateIsLeft)
{
    Form83& w = showDialog<Form83>();
    // Leaving the days field reports "14 dagar" and works nothing out, so the due date stays
    // empty.
    EXPECT_EQ(leave(w, w.Text12, "2026-04-01", "14 dagar", ""), "2026-04-01 | 14 dagar | ");
    // Leaving the date does not stop at the same text but counts it as 14, giving 2026-04-15.
    // "abc" below has no leading number and counts as 0, so the due date equals the date.
    EXPECT_EQ(leave(w, w.Text14, "2026-04-01", "14 dagar", ""), "2026-04-01 | 14 dagar | 2026-04-15");
    EXPECT_EQ(leave(w, w.Text14, "2026-04-01", "abc", ""), "2026-04-01 | abc | 2026-04-01");
}

} // namespace
} // namespace zk::test
