// Interest for a period: worked out by hand for the table below (days x
// amount x rate / 36500, kept to four decimals, shown with two), then the
// window's recomputation and its notice.
#include "reminders_fixture.h"

#include "invoicing/reminders/interest.h"
#include "platform/forms/driver.h"
#include "platform/system/errors.h"

namespace zk::test {
namespace {

using invoicing::Form83;
using invoicing::interestText;
using messages::FormMsgF54;

// Each row goes in as the text a window field would hold, with a decimal comma, and the result is
// compared as text. That pins the shown format too: two decimals and no zero before the comma.
TEST(InterestForPeriod, ActualDaysOverA365DayYear)
{
    // The from date itself is not counted, so equal dates give 0 days and 1 to 31 March gives 30.
    // The longest row spans 32767 days: 32767 x 1 x 1 / 36500 = 0,8977, shown ,90.
    struct Case {
        const char* why;
        const char *from, *to, *amount, *rate;
        const char* shown;
    } cases[] = {
        {"the same day", "2026-03-01", "2026-03-01", "1000", "8,5", ",00"},
        // 30 x 1000 x 8,5 / 36500 = 6,9863
        {"a month of 30 days", "2026-03-01", "2026-03-31", "1000", "8,5", "6,99"},
        {"nothing overdue yet: no interest, never a negative one", "2026-03-31", "2026-03-01", "1000", "8,5", ",00"},
        {"one day before the due date", "2026-03-02", "2026-03-01", "1000", "8,5", ",00"},
        // 31 x 9 x 8,5 / 36500 = 0,064972..., kept as 0,0650: shown ,07 (not ,06)
        {"kept to four decimals before two", "2026-01-01", "2026-02-01", "9", "8,5", ",07"},
        // 2024-02-01 to 2024-03-01 is 29 days: 29 x 1000 x 10 / 36500 = 7,9452
        {"a leap-year February counts its 29 days", "2024-02-01", "2024-03-01", "1000", "10", "7,95"},
        // 2024 has 366 days, still over 365: 366 x 1000 x 10 / 36500 = 100,2740
        {"a whole leap year is more than the rate", "2024-01-01", "2025-01-01", "1000", "10", "100,27"},
        // 2025-12-15 to 2026-01-15 is 31 days: 31 x 2000 x 8,5 / 36500 = 14,4384
        {"a period over the year end", "2025-12-15", "2026-01-15", "2000", "8,5", "14,44"},
        {"an empty amount is 0", "2026-01-01", "2026-02-01", "", "8,5", ",00"},
        {"an empty rate is 0", "2026-01-01", "2026-02-01", "1000", "", ",00"},
        {"the longest period", "1900-01-01", "1989-09-18", "1", "1", ",90"},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the trace names
    // the row that failed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(interestText(c.from, c.to, c.amount, c.rate), c.shown);
    }
}

// An empty amount or rate counts as 0 in the table above, but a single blank in the same place
// throws. An empty date throws as well, since no day count can be made from it.
TEST(InterestForPeriod, WhatCannotBeReadFails)
{
    // The two 1900 rows sit just past the limits. 1989-09-19 makes 32768 days, one more than the
    // longest accepted period. In the last row 32767 days x 9 x 10^14 x 900 / 36500 comes to about
    // 7,3 x 10^17.
    struct Case {
        const char* why;
        const char *from, *to, *amount, *rate;
    } cases[] = {
        {"an empty from date", "", "2026-02-01", "1000", "8,5"},
        {"an empty to date", "2026-01-01", "", "1000", "8,5"},
        {"a blank amount", "2026-01-01", "2026-02-01", " ", "8,5"},
        {"a blank rate", "2026-01-01", "2026-02-01", "1000", " "},
        {"a rate with a word", "2026-01-01", "2026-02-01", "1000", "8,5 %"},
        {"one day too long", "1900-01-01", "1989-09-19", "1", "1"},
        {"beyond the currency range", "1900-01-01", "1989-09-18", "900000000000000", "900"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_THROW(interestText(c.from, c.to, c.amount, c.rate), RuntimeError);
    }
}

class InterestWindowTest : public RemindersTest {
protected:
    InterestWindowTest()
    {
        // The document must exist before openOn can bring it up. Its due date lies before the
        // fixture's clock, so the tests start from an overdue document.
        addDocument({.number = 10001, .dueDate = "2026-02-09"});
        openOn(10001);
    }
    // Answers yes to the interest question. The interest box is hidden after load, and the tests
    // need the row shown before they can enter and leave its fields.
    Form83& withInterest()
    {
        Form83& w = showDialog<Form83>();
        user.click(w.Option1);
        return w;
    }
};

// Text6 and Text4 bound the period and Text2 is the amount. The rate in Text3 keeps the 8,5 preset
// at load, so the expected value is 30 x 1000 x 8,5 / 36500 = 6,9863.
TEST_F(InterestWindowTest, LeavingAnyOfTheFourFieldsWorksTheInterestOutAgain)
{
    Form83& w = withInterest();
    w.Text6.setText("2026-03-01");
    w.Text4.setText("2026-03-31");
    w.Text2.setText("1000");
    for (forms::TextBox* field : {&w.Text2, &w.Text3, &w.Text4, &w.Text6}) {
        SCOPED_TRACE(field->name());
        // Written anew in every round; otherwise the 6,99 left by the previous field would let a
        // field that recomputes nothing pass.
        w.Text5.setText("500");   // typed by hand
        user.focus(*field);
        // Leaving the field is what starts the recomputation. Text12 is outside the four fields,
        // so moving there adds no second trigger.
        user.focus(w.Text12);
        EXPECT_EQ(w.Text5.text(), "6,99");
    }
    w.Text5.setText("500");
    user.focus(w.Text5);
    user.focus(w.Text12);
    EXPECT_EQ(w.Text5.text(), "500") << "leaving the interest itself keeps what was typed";
}

TEST_F(InterestWindowTest, AReminderBeforeTheDueDateOwesNoInterestAndBillsNone)
{
    // Due 2026-04-09, the clock at 2026-03-10: the period runs backwards.
    app.unload<invoicing::Form5>();
    addDocument({.number = 10002, .dueDate = "2026-04-09"});
    openOn(10002);
    Form83& w = withInterest();
    // The period starts the day after the due date. From 2026-04-10 back to 2026-03-10 is -31
    // days, which is shown as ,00 and not as a negative amount.
    EXPECT_EQ(w.Text6.text(), "2026-04-10");
    EXPECT_EQ(w.Text5.text(), ",00");
    w.Text14.setText("2026-03-10");
    w.Text1.setText("2026-03-24");
    // The answer has to be waiting before the click, because the print asks for a printer while
    // the click is still being handled.
    answerPrinter();
    user.click(w.Command2);
    EXPECT_EQ(storedLines(10002), (std::vector<std::string>{"Konsulttimmar;10;800;25", "Påminnelseavgift;1;60;0"}))
        << "the fee, no interest line";
    // 10 x 800 plus 25 % VAT is 10000, and the fee adds 60 at 0 % VAT, giving 10060,00.
    EXPECT_EQ(stored(10002, "Pris inkl"), "10060,00");
}

TEST_F(InterestWindowTest, AFieldThatCannotBeReadIsReportedAndTheInterestStays)
{
    Form83& w = withInterest();
    // Kept for the comparison after the failed recomputation, which must leave the earlier result
    // standing instead of clearing it.
    const std::string before = w.Text5.text();
    w.Text2.setText(" ");
    user.focus(w.Text2);
    user.focus(w.Text3);
    // ASSERT, because the caption checks that follow mean nothing unless the notice is open.
    ASSERT_TRUE(messages::isShown<FormMsgF54>(app));
    FormMsgF54& n = app.form<FormMsgF54>();
    EXPECT_EQ(n.caption(), "Datum, belopp eller procent är inte lagt in på rätt sätt");
    EXPECT_EQ(n.Label7.caption(),
              "Datum, belopp eller procent är inte lagt in på rätt sätt. Använd samma datumformat som på PCen.");
    EXPECT_EQ(n.Label1.caption(), "Normalt YYYY-MM-DD (t.ex. 2030-10-10), och samma talformat som på PCen.");
    EXPECT_EQ(w.Text5.text(), before);

    // Corrected while the notice is still open: the interest is written and
    // the notice stays as it was.
    w.Text2.setText("1000");
    w.Text6.setText("2026-03-01");
    w.Text4.setText("2026-03-31");
    // Focus had moved on to Text3, so Text2 must be entered again before leaving it can start a
    // new attempt.
    user.focus(w.Text2);
    user.focus(w.Text3);
    EXPECT_EQ(w.Text5.text(), "6,99");
    EXPECT_TRUE(messages::isShown<FormMsgF54>(app));
}

} // namespace
} // namespace zk::test
