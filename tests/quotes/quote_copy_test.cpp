// "Kopiera": the open quote written, and a new quote after the last one
// carrying its customer, delivery data, rebate, our reference and lines,
// with today's date, no validity date and not accepted.
#include "quotes_fixture.h"

#include "messages/message_windows.h"

namespace zk::test {
namespace {

using quotes::Form3005;

TEST_F(QuoteTest, ACopyCarriesTheQuoteWithTodaysDateAndANewNumber)
{
    Form3005& e = openEditor();
    // The copy is made from a quote that is not the last, so the new number shows where it comes
    // from: 10002 + 1 = 10003, not 10001 + 1.
    user.click(e.Command11);   // quote 10001, the last is 10002
    ASSERT_EQ(e.Text8.text(), "10001");
    // These edits are left unsaved, so finding them in the file later proves that copying wrote
    // them. The reference in the settings is made to differ from the quote's, to tell the two
    // sources apart.
    app.dispatch([&] {
        settings().Text7.setText("Någon Annan");
        e.Text7.setText("2026-04-30");
        e.Text22.setText("2026-04-02");
        e.Check1.setValue(1);   // accepted
        e.Text15.setText("Karin Ödman, inköp");
    });
    // Read before the click, because the copy takes over the same window and its captions.
    const std::string totalIncl = e.Label26.caption(), rebateIncl = e.Label22.caption();
    user.click(e.Command14);

    EXPECT_EQ(storedQuote(10001, "Kontakt"), "Karin Ödman, inköp") << "the open quote is written first";
    EXPECT_EQ(storedQuote(10001, "Betalt"), "Ja");
    EXPECT_EQ(e.Text8.text(), "10003");
    EXPECT_EQ(e.Data1.recordset().editMode(), data::EditMode::AddNew);
    EXPECT_EQ(e.Text1.text(), "Ödmans Trädgård");
    EXPECT_EQ(e.Text3.text(), "Box 12");
    EXPECT_EQ(e.Text15.text(), "Karin Ödman, inköp");
    EXPECT_EQ(e.Text16.text(), "5");
    EXPECT_EQ(e.Text25.text(), "info@odmanstradgard.se");
    EXPECT_EQ(e.Text13.text(), "Anna Berg") << "our reference of the quote, not of the settings";
    EXPECT_EQ(e.Text22.text(), "2026-04-02");
    EXPECT_EQ(e.Text5.text(), "10");
    EXPECT_EQ(e.Text6.text(), "2026-03-10");
    EXPECT_EQ(e.Text7.text(), "");
    EXPECT_EQ(e.Text9.text(), "Nej");
    EXPECT_EQ(e.Check1.value(), 0);
    EXPECT_EQ(e.g[0].text(), "Plattsättning per m²");
    EXPECT_EQ(e.d[0].text(), "30");
    EXPECT_EQ(e.a[1].text(), "25");
    EXPECT_EQ(e.d[5].text(), "") << "the zeros of an empty line are not carried";
    EXPECT_EQ(e.Label26.caption(), totalIncl);
    EXPECT_EQ(e.Label22.caption(), rebateIncl);
    // Still two rows: the copy exists only as a new record being edited until "Tillbaka" saves it,
    // and its customer's list gets the number at that point too.
    EXPECT_EQ(count(*quotesFile(), "fakt"), 2);
    EXPECT_EQ(storedCustomer("Ödmans Trädgård", "a0"), "") << "a copy registers no customer";

    // Saved with "Tillbaka", the copy reaches the file and its customer's list.
    user.click(e.Command9);
    EXPECT_EQ(storedQuote(10003, "Navn"), "Ödmans Trädgård");
    EXPECT_EQ(storedQuote(10003, "Fakturadato"), "2026-03-10");
    EXPECT_EQ(storedQuote(10003, "Forfallsdato"), "");
    EXPECT_EQ(storedQuote(10003, "Pris inkl"), totalIncl);
    EXPECT_EQ(storedCustomer("Ödmans Trädgård", "a0"), "10003");
}

TEST_F(QuoteTest, ACopyStoppedByALastQuoteWithoutANumberAddsNothing)
{
    Form3005& e = openEditor();
    user.click(e.Command11);
    // Without a number on the last quote there is none to count on from. The copy stops with a
    // notice, but the open quote has been written by then, so "Ändrad" is in the file while the
    // row count stays at 2.
    quotesFile()->execute("UPDATE fakt SET Fakturanr = NULL WHERE Fakturanr = 10002");
    app.dispatch([&] { e.Text15.setText("Ändrad"); });
    user.click(e.Command14);
    EXPECT_TRUE(app.form<messages::FormMsgF5>().visible());
    EXPECT_EQ(storedQuote(10001, "Kontakt"), "Ändrad");
    EXPECT_EQ(count(*quotesFile(), "fakt"), 2);
    // The number field is left empty, not showing 10001 or a made-up number.
    EXPECT_EQ(e.Text8.text(), "");
    EXPECT_EQ(e.d[3].text(), "") << "the lines are repaired";
}

} // namespace
} // namespace zk::test
