// The interest calculation over the editor's open document: its presets,
// the interest for a table of dates, amounts and rates, the line "Legg Til"
// writes, and the due date that regneForfall computes.
#include "journal_fixture.h"

#include "app/menu_actions.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/journal/interest_calculation.h"
#include "invoicing/reminders/interest.h"
#include "messages/message_windows.h"

using namespace zk;
using invoicing::Form52;

namespace {

// Checks the interest window against results worked out by hand, with the editor as both its
// source and its target. The window takes its presets from the editor when it opens, so a test
// must load and change the document before calling openInterest(). Tests of the arithmetic alone
// open the window without an editor and fill its four input fields themselves. The shared rule is
// days * amount * rate / 36500, rounded to two decimals. "Legg Til" changes the open document in
// the editor and not the stored one.
class Interest : public test::JournalTest {
protected:
    // The editor on demonstration document 1 (due 2026-02-11, 7062,50
    // including VAT, two lines); the clock stands at 2026-03-10.
    invoicing::Form5& openDocument()
    {
        app.dispatch([&] { app::visFakturor(app); });
        auto& editor = app.form<invoicing::Form5>();
        // The editor opens on the last document, so it has to be moved to document 1 explicitly.
        app.dispatch([&] { editor.hentDokument(1); });
        return editor;
    }
    Form52& openInterest() { return app.show<Form52>(); }
};

// 27 days of 7062,50 at 12 %: 27 * 7062,50 * 12 / 36500 = 62,69.
TEST_F(Interest, OpensWithTheDocumentsDueDateTodayItsTotalAndTwelvePercent)
{
    openDocument();
    Form52& w = openInterest();
    EXPECT_EQ(w.caption(), "Renteberegning");
    // From 11 February to 10 March 2026 there are 17 + 10 = 27 days, the count on which the
    // expected interest rests.
    EXPECT_EQ(w.Text2.text(), "2026-02-11");
    EXPECT_EQ(w.Text4.text(), "2026-03-10");
    EXPECT_EQ(w.Text1.text(), "7062,50");
    EXPECT_EQ(w.Text3.text(), "12");
    EXPECT_EQ(w.Text5.text(), "62,69");
}

TEST_F(Interest, ADocumentWithoutADueDateOpensWithAnEmptyResult)
{
    auto& editor = openDocument();
    // The date is cleared between loading the document and opening the window, because the presets
    // are taken at that moment.
    editor.Text7.setText("");
    Form52& w = openInterest();
    EXPECT_EQ(w.Text2.text(), "");
    EXPECT_EQ(w.Text4.text(), "2026-03-10");
    EXPECT_EQ(w.Text1.text(), "7062,50");
    EXPECT_EQ(w.Text5.text(), "");
}

TEST_F(Interest, BeregneComputesTheInterestForAYearOf365Days)
{
    struct Case { const char* from; const char* to; const char* amount; const char* rate; const char* shown; };
    // The divisor stays 36500 in a leap year too: 10000 * 8,5 * 366 / 36500 = 852,33. An empty
    // amount or rate counts as zero and gives ",00", unlike a text that cannot be read. The 32507
    // days of the last case are still within the limit of 32767.
    const Case cases[] = {
        {"2024-01-01", "2024-01-31", "1000", "12", "9,86"},         // 1000 * 12 * 30 / 36500
        {"2024-01-01", "2024-01-01", "1000", "12", ",00"},
        {"2024-01-31", "2024-01-01", "1000", "12", ",00"},          // not overdue: no interest
        {"2024-01-01", "2024-01-02", "1000", "12", ",33"},
        {"2024-01-01", "2024-01-02", "182,50", "1", ",01"},         // ,005 rounds up
        {"2024-02-01", "2024-03-01", "1000", "", ",00"},            // 29 days, no rate
        {"2024-01-01", "2025-01-01", "", "8", ",00"},
        {"2024-01-01", "2025-01-01", "10000", "8,5", "852,33"},     // 366 days
        {"1950-01-01", "2039-01-01", "100", "1", "89,06"},          // 32507 days
    };
    Form52& w = openInterest();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.to + " " + c.amount + " " + c.rate);
        w.Text2.setText(c.from);
        w.Text4.setText(c.to);
        w.Text1.setText(c.amount);
        w.Text3.setText(c.rate);
        user.click(w.Command3);
        EXPECT_EQ(w.Text5.text(), c.shown);
    }
}

TEST_F(Interest, BeregneWithSomethingUnreadableKeepsTheResult)
{
    struct Case { const char* from; const char* to; const char* amount; const char* rate; };
    // Each of the first three cases spoils one field and leaves the others readable. In the last
    // all fields are readable, but the dates lie 45290 days apart.
    const Case cases[] = {
        {"igår", "2024-01-31", "1000", "12"},
        {"2024-01-01", "2024-01-31", "tusen", "12"},
        {"2024-01-01", "2024-01-31", "1000", "tolv"},
        {"1900-01-01", "2024-01-01", "1000", "12"},     // beyond 32767 days
    };
    Form52& w = openInterest();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.amount + " " + c.rate);
        // A value set in advance shows whether the click cleared or replaced the result; an empty
        // field could not show that.
        w.Text5.setText("1,23");
        w.Text2.setText(c.from);
        w.Text4.setText(c.to);
        w.Text1.setText(c.amount);
        w.Text3.setText(c.rate);
        user.click(w.Command3);
        EXPECT_EQ(w.Text5.text(), "1,23");
    }
    // "Beregne" refuses silently, whereas "Legg Til" tells the user why nothing was written.
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(Interest, LeggTilWritesTheInterestLineRecalculatesAndCloses)
{
    auto& editor = openDocument();
    Form52& w = openInterest();
    user.click(w.Command1);
    EXPECT_FALSE(app.isLoaded<Form52>());
    // The document has two lines, at index 0 and 1, so the new one is expected at index 2.
    EXPECT_EQ(editor.g[2].text(), "Rente for 27 dager av kr 7062,50");
    EXPECT_EQ(editor.d[2].text(), "1");
    EXPECT_EQ(editor.c[2].text(), "62,69");
    EXPECT_EQ(editor.a[2].text(), "25") << "the default VAT of the settings";
    // 62,69 with 25 % added: 62,69 * 1,25 = 78,3625, shown as 78,36.
    EXPECT_EQ(editor.f[2].caption(), "78,36");
    EXPECT_EQ(stored(1, "i2"), "") << "the document is not saved";
}

// The line's price is the interest of the days and amount its text names,
// also when the amount was changed without "Beregne".
TEST_F(Interest, LeggTilComputesThePriceForTheAmountItWrites)
{
    auto& editor = openDocument();
    Form52& w = openInterest();
    // The result field was filled with 62,69 for the old amount when the window opened. The price
    // must not be taken from there but worked out again for 1000.
    w.Text1.setText("1000");
    user.click(w.Command1);
    EXPECT_EQ(editor.g[2].text(), "Rente for 27 dager av kr 1000");
    EXPECT_EQ(editor.c[2].text(), "8,88");   // 27 * 1000 * 12 / 36500
}

TEST_F(Interest, LeggTilWithAllLinesInUseOnlyRecalculates)
{
    auto& editor = openDocument();
    // The document occupies the first two lines, so filling from index 2 up to kLines leaves no
    // line free.
    for (int row = 2; row < invoicing::kLines; ++row)
        editor.g[row].setText("Rad " + std::to_string(row));
    // The caption is emptied so that the expected 5200,00 can come just from a new calculation.
    editor.e[0].setCaption("");
    Form52& w = openInterest();
    user.click(w.Command1);
    EXPECT_FALSE(app.isLoaded<Form52>());
    EXPECT_EQ(editor.g[17].text(), "Rad 17");
    EXPECT_EQ(editor.e[0].caption(), "5200,00") << "recalculated";
}

// What cannot be read writes nothing, keeps the window, and says why.
TEST_F(Interest, LeggTilWithSomethingUnreadableWritesNothingStaysAndSaysWhy)
{
    struct Case {
        // A pointer to member lets each case name the field it spoils, so one loop serves all
        // three.
        forms::TextBox Form52::*field;
        const char* text;
    };
    const Case cases[] = {
        {&Form52::Text4, "i morgon"},
        {&Form52::Text1, "sjutusen"},
        {&Form52::Text3, "tolv"},
    };
    auto& editor = openDocument();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each round opens a new window with fresh presets, which keeps the spoiled field the
        // single unreadable one.
        Form52& w = openInterest();
        app.dispatch([&] { (w.*c.field).setText(c.text); });
        user.click(w.Command1);
        EXPECT_TRUE(app.isLoaded<Form52>());
        EXPECT_EQ(editor.g[2].text(), "");
        ASSERT_TRUE(app.isLoaded<messages::FormMsgF54>());
        auto& notice = app.form<messages::FormMsgF54>();
        EXPECT_TRUE(notice.visible());
        EXPECT_EQ(notice.caption(), invoicing::InterestFields::kCaption);
        EXPECT_EQ(notice.Label7.caption(), invoicing::InterestFields::kLine1);
        user.click(notice.Command2);
        // The notice has left the window open; closing it with its other button must not write a
        // line either.
        user.click(w.Command2);
        EXPECT_FALSE(app.isLoaded<Form52>());
        EXPECT_EQ(editor.g[2].text(), "");
    }
}

TEST_F(Interest, WithoutTheEditorNothingIsPresetOrWritten)
{
    Form52& w = openInterest();
    EXPECT_EQ(w.Text2.text(), "");
    EXPECT_EQ(w.Text1.text(), "");
    user.click(w.Command1);
    EXPECT_FALSE(app.isLoaded<Form52>());
    // The click must not load an editor just to have somewhere to write.
    EXPECT_FALSE(app.isLoaded<invoicing::Form5>());
}

TEST_F(Interest, RegneForfallPutsTheDueDateThePaymentDaysAfterTheInvoiceDate)
{
    // The third member is what the invoice date field must hold afterwards, since an empty one is
    // filled with the clock's date.
    struct Case { const char* invoiceDate; const char* days; const char* afterDate; const char* due; };
    // A half day goes to the even neighbour: 14.5 counts as 14 and gives 29 January, 15.5 counts
    // as 16 and gives 31 January. Days that cannot be read count as 0, so the due date equals the
    // invoice date. An unreadable invoice date leaves both fields alone.
    const Case cases[] = {
        {"2026-03-10", "30", "2026-03-10", "2026-04-09"},    // today
        {"2026-01-15", "30", "2026-01-15", "2026-02-14"},
        {"", "10", "2026-03-10", "2026-03-20"},
        {"2026-01-15", "14.5", "2026-01-15", "2026-01-29"},  // ties to even
        {"2026-01-15", "15.5", "2026-01-15", "2026-01-31"},
        {"2026-01-15", "trettio", "2026-01-15", "2026-01-15"},
        {"den femte", "30", "den femte", "2026-02-11"},      // left as it was
    };
    auto& editor = openDocument();
    Form52& w = openInterest();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.invoiceDate) + " + " + c.days);
        editor.Text6.setText(c.invoiceDate);
        // The due date is reset in each round so that the last case can recognise it as untouched
        // and not as left over from the case before.
        editor.Text7.setText("2026-02-11");
        editor.Text12.setText(c.days);
        app.dispatch([&] { w.regneForfall(); });
        EXPECT_EQ(editor.Text6.text(), c.afterDate);
        EXPECT_EQ(editor.Text7.text(), c.due);
    }
}

} // namespace
