// Entry in the quote lines: the codes the number-only notices get, the
// Enter chain, the length of a line text, and deleting a line.
#include "quotes_fixture.h"

#include "messages/field_too_long_notice.h"
#include "messages/number_only_notices.h"

namespace zk::test {
namespace {

using quotes::Form3005;

// Drives the quote editor the way a user does: keys, clicks and focus changes go through the
// fixture's user object, while app.dispatch writes controls directly where the checks made on keys
// must be bypassed. Each test starts from emptyQuote, so every figure it expects comes from the
// cells it filled itself. A row index counts from 0 to 17 and means the same line in each control
// array. The notices and the delete question are separate forms, read through app.form once the
// action that raises them is done.
class QuoteLinesTest : public QuoteTest {
protected:
    // The last quote with its lines emptied.
    Form3005& emptyQuote()
    {
        Form3005& e = openEditor();
        // Filling and recalculating share one dispatch, with regne2 last, so the captions belong
        // to the emptied lines and not to the quote that was loaded.
        app.dispatch([&] {
            fillLines(std::vector<QuoteLine>(quotes::kLines));
            e.regne2();
        });
        return e;
    }
    // The texts of the first lines, the rest empty: "A B -" becomes 18 texts.
    static std::string allLines(const std::string& first)
    {
        std::string out = first + " ";
        // Works for one-character texts parted by single blanks. "A B -" has 5 characters, (5 + 1)
        // / 2 gives 3 texts, and the loop adds the other 15. A longer text would be counted as
        // several lines and the result would come out too short.
        for (int shown = static_cast<int>((first.size() + 1) / 2); shown < quotes::kLines; ++shown)
            out += "- ";
        return out;
    }
    // The texts of the 18 lines, "-" for an empty one.
    std::string texts()
    {
        std::string out;
        // Each entry ends with a blank, the last one too, to match allLines. Writing "-" for an
        // empty line keeps gaps in place, so a line that moved too far shows up in the comparison.
        for (int row = 0; row < quotes::kLines; ++row)
            out += (editor().g[row].text().empty() ? std::string("-") : editor().g[row].text()) + " ";
        return out;
    }
};

TEST_F(QuoteLinesTest, AWrongKeyInANumberCellIsReportedWithTheQuotesCodeAndStaysInTheCell)
{
    struct Case {
        // A pointer to member picks the column, so one loop body can run the same checks on four
        // control arrays of the form.
        forms::ControlArray<forms::TextBox> Form3005::*cells;
        const char* code;
        const char* message;
    };
    const Case cases[] = {
        {&Form3005::d, "3005-d", "Fältet Antal kan endast innehålla tal, minus och decimal tecken."},
        {&Form3005::c, "3005-c", "Fältet Pris kan endast innehålla tal, minus och decimal tecken."},
        {&Form3005::b, "3005-b", "Fältet Rabatt kan endast innehålla tal, minus och decimal tecken."},
        {&Form3005::a, "3005-a", "Fältet Moms kan endast innehålla tal, minus och decimal tecken."},
    };
    Form3005& e = emptyQuote();
    app.dispatch([&] { e.g[4].setText("Vara"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        forms::TextBox& cell = (e.*c.cells)[4];
        // The digit passes and the letter raises the notice, yet both stay. The two characters are
        // what the selection length of 2 is checked against further down.
        user.type(cell, "1a");
        auto& notice = app.form<messages::FormMsgF53a>();
        EXPECT_TRUE(notice.visible());
        EXPECT_EQ(notice.Label7.caption(), c.message);
        EXPECT_EQ(notice.Label3.caption(), c.code);
        // The notice gives the row as the index counted from 0, so "4" stands for the fifth line.
        EXPECT_EQ(notice.Label4.caption(), "4");
        EXPECT_EQ(cell.text(), "1a");
        user.type(cell, "|");
        EXPECT_EQ(cell.text(), "1a") << "a bar is reported but stays out";

        // "Tillbaka" selects the whole cell with the focus.
        user.click(notice.Command2);
        EXPECT_EQ(app.focused(), &cell);
        EXPECT_EQ(cell.selStart(), 0);
        EXPECT_EQ(cell.selLength(), 2);
        // The cell is emptied before the loop moves to the next column. Left holding "1a" it would
        // be a cell with no number, which is reported on leaving.
        app.dispatch([&] { cell.setText(""); });
    }
}

TEST_F(QuoteLinesTest, ACellThatEnterOrTabBringsTheFocusIntoIsTypedOver)
{
    // Enter and Tab are tried on a row each, so the second round does not meet the first round's
    // figures.
    const std::pair<const char*, int> moves[] = {{"Enter", forms::key::Return}, {"Tab", forms::key::Tab}};
    Form3005& e = emptyQuote();
    int row = 0;
    for (const auto& [how, key] : moves) {
        SCOPED_TRACE(how);
        user.type(e.g[row], "Vara\r");
        user.type(e.d[row], "1\r");
        // Typed without "\r", unlike the cells before it, because the key under test has to make
        // this move itself.
        user.type(e.c[row], "100");
        user.press(key);
        ASSERT_EQ(app.focused(), &e.b[row]);
        // With the whole content selected on arrival, the next typed character replaces it.
        // Otherwise "10" would be added to whatever the cell already held.
        EXPECT_EQ(e.b[row].selText(), e.b[row].text());
        user.type(e.b[row], "10\r");
        EXPECT_EQ(e.b[row].text(), "10");
        // 1 times 100 less 10 percent is 90,00.
        EXPECT_EQ(e.e[row].caption(), "90,00");
        ++row;
    }
}

TEST_F(QuoteLinesTest, ACellLeftWithNoNumberIsReportedAndNotRecalculated)
{
    Form3005& e = emptyQuote();
    user.type(e.g[0], "Vara\r");
    user.type(e.d[0], "2\r");
    user.type(e.c[0], "10\r");
    // 2 times 10. This sum is the mark for the checks below: it must still stand after the bad
    // entry.
    ASSERT_EQ(e.e[0].caption(), "20,00");

    user.focus(e.c[0]);
    user.press('V', forms::key::CtrlMask);
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF53a>()) << "the clipboard keys pass";
    user.paste(e.c[0], "tio");
    EXPECT_EQ(e.c[0].text(), "10") << "a paste of letters is refused whole";
    EXPECT_TRUE(app.isLoaded<messages::FormMsgF53a>());
    app.dispatch([&] { app.unload<messages::FormMsgF53a>(); });
    // Letters the cell holds however they came are reported on leaving.
    user.focus(e.c[0]);
    // setText goes round both the key check and the paste check, which is how the cell comes to
    // hold letters at all.
    app.dispatch([&] { e.c[0].setText("tio"); });
    user.focus(e.b[0]);
    auto& notice = app.form<messages::FormMsgF53b>();
    EXPECT_TRUE(notice.visible());
    EXPECT_EQ(notice.Label3.caption(), "3005-c");
    EXPECT_EQ(notice.Label4.caption(), "0");
    // Still the sum from 2 times 10: leaving a cell that holds no number keeps the old result
    // instead of counting the cell as zero.
    EXPECT_EQ(e.e[0].caption(), "20,00");

    // Corrected, the cell recalculates when it is left.
    app.dispatch([&] { app.unload<messages::FormMsgF53b>(); });
    user.focus(e.c[0]);
    app.dispatch([&] { e.c[0].setText("15"); });
    user.focus(e.b[0]);
    // 2 times 15, worked out by the move of focus alone, since setText was followed by no key.
    EXPECT_EQ(e.e[0].caption(), "30,00");
}

TEST_F(QuoteLinesTest, EnterWalksALineAndTheVatColumnHasAChainOfItsOwn)
{
    Form3005& e = emptyQuote();
    const struct {
        forms::TextBox* from;
        forms::TextBox* to;
    } steps[] = {
        {&e.g[3], &e.d[3]}, {&e.d[3], &e.c[3]}, {&e.c[3], &e.b[3]}, {&e.b[3], &e.g[4]},
        {&e.a[3], &e.a[4]}, {&e.b[17], &e.b[17]}, {&e.a[17], &e.a[17]},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.from->fullName());
        // The focus is set afresh for each step, so one broken link in the chain does not make the
        // later steps fail too.
        user.focus(*s.from);
        user.press(forms::key::Return);
        EXPECT_EQ(app.focused(), s.to);
        EXPECT_EQ(s.from->text(), "");
    }
    // Enter is a key like any other to the number cells, so this makes sure it is not reported as
    // a wrong one.
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF53a>());
}

TEST_F(QuoteLinesTest, ALineTextOfMoreThanFiftyCharactersIsReportedAfterTheRecalculation)
{
    Form3005& e = emptyQuote();
    // Exactly 50 characters is still within the limit, so leaving the cell gives no notice.
    user.type(e.g[2], std::string(50, 'x'));
    user.focus(e.d[2]);
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF53>());

    // Written directly, without entering or leaving these cells. The 10,00 expected below
    // therefore shows that leaving the long text recalculated the line, even though the same move
    // raised the notice.
    app.dispatch([&] { e.d[2].setText("1"); e.c[2].setText("10"); });
    user.type(e.g[2], "y");
    user.focus(e.d[2]);
    auto& notice = app.form<messages::FormMsgF53>();
    EXPECT_TRUE(notice.visible());
    EXPECT_EQ(notice.Label7.caption(), "Fältet Produkt / Tjänst kan ha 50 tecken inkl. mellanslag.");
    EXPECT_EQ(notice.Label1.caption(), "Du har nu använt: 51 tecken.");
    EXPECT_EQ(notice.Label3.caption(), "3005-G");
    EXPECT_EQ(e.e[2].caption(), "10,00") << "recalculated first";
    // The text is reported but not cut: all 51 characters remain for the user to shorten.
    EXPECT_EQ(e.g[2].text().size(), 51u);

    user.click(notice.Command2);
    EXPECT_EQ(app.focused(), &e.g[2]);
    // The caret lands behind the 50th character, just before the first one too many.
    EXPECT_EQ(e.g[2].selStart(), 50);
}

TEST_F(QuoteLinesTest, DeletingALineClosesUpTheLinesBelowItByOnePlace)
{
    const struct {
        const char* why;
        std::vector<std::string> filled;   // texts of lines 0.. ("" empty)
        int row;
        const char* after;
    } cases[] = {
        {"line 2 of six", {"A", "B", "C", "D", "E", "F"}, 2, "A B D E F -"},
        {"line 0 with a gap below", {"A", "B", "", "", "E"}, 0, "B - - E -"},
        {"an empty line", {"A", "", "C"}, 1, "A C - -"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Emptied again for each case, or lines from a longer case would remain below those of a
        // shorter one.
        Form3005& e = emptyQuote();
        app.dispatch([&] {
            for (std::size_t i = 0; i < c.filled.size(); ++i) {
                const int row = static_cast<int>(i);
                e.g[row].setText(c.filled[i]);
                if (!c.filled[i].empty()) {
                    e.d[row].setText("1");
                    // Each filled line gets a figure of its own, 10 for row 0 up to 60 for row 5,
                    // while an empty line gets no numbers.
                    e.c[row].setText(std::to_string(10 * (row + 1)));
                }
            }
            e.regne2();
        });
        user.dblClick(e.g[c.row]);
        auto& question = app.form<quotes::FormMsgF56a>();
        ASSERT_TRUE(question.visible());
        EXPECT_EQ(question.caption(), "Vill du Ta Bort ?");
        EXPECT_EQ(question.Label7.caption(), "Vill du ta bort Produkten / Tjänsten ?");
        EXPECT_EQ(question.Label2.caption(), std::to_string(c.row));
        user.click(question.Command2);
        EXPECT_FALSE(app.isLoaded<quotes::FormMsgF56a>());
        EXPECT_EQ(texts(), allLines(c.after));
    }
}

TEST_F(QuoteLinesTest, ADeletedLineTakesItsNumbersAndSumsWithItAndTheQuoteIsRecalculated)
{
    Form3005& e = emptyQuote();
    app.dispatch([&] {
        fillLines({{"A", "1", "100", "", "25"}, {"B", "2", "50", "10", "25"}});
        e.regne2();
    });
    // 1 times 100 is 100, and 2 times 50 less 10 percent is 90. The total is 190,00, so the 25
    // percent VAT is not in it.
    ASSERT_EQ(e.Label17.caption(), "190,00");
    user.dblClick(e.g[0]);
    user.click(app.form<quotes::FormMsgF56a>().Command2);
    EXPECT_EQ(e.g[0].text(), "B");
    EXPECT_EQ(e.d[0].text(), "2");
    EXPECT_EQ(e.b[0].text(), "10");
    EXPECT_EQ(e.e[0].caption(), "90,00");
    // The place the line moved from has to be cleared, texts and sum alike, or B would stand on
    // two lines and be counted twice.
    EXPECT_EQ(e.g[1].text(), "");
    EXPECT_EQ(e.c[1].text(), "");
    EXPECT_EQ(e.e[1].caption(), "");
    EXPECT_EQ(e.Label17.caption(), "90,00");

    // "Nej" changes nothing.
    user.dblClick(e.g[0]);
    user.click(app.form<quotes::FormMsgF56a>().Command1);
    EXPECT_EQ(e.g[0].text(), "B");
}

TEST_F(QuoteLinesTest, FiguresBeyondTheMoneyRangeAreToldAndNeverStored)
{
    Form3005& e = emptyQuote();
    const std::int64_t number = std::stoll(e.Text8.text());
    // Read before the large figure is entered, as the value the refused save must leave in the
    // database.
    const std::string storedTotal = storedQuote(number, "Pris inkl");
    app.dispatch([&] {
        e.g[0].setText("Vara");
        e.d[0].setText("1000");
        e.a[0].setText("25");
    });
    user.focus(e.c[0]);
    // 1000 times 900000000000 is 900 000 000 000 000, and 1 125 000 000 000 000 with 25 percent
    // VAT. The calculation starts when the focus moves on.
    app.dispatch([&] { e.c[0].setText("900000000000"); });
    user.focus(e.b[0]);
    ASSERT_TRUE(messages::isShown<messages::FormMsgF53c>(app));
    // The message counts lines from 1, so row 0 is "rad 1", unlike the index shown by the number
    // notices.
    EXPECT_EQ(app.form<messages::FormMsgF53c>().Label7.caption(),
              "Beloppet på rad 1 blir för stort att räkna med. Talet är för stort.");
    EXPECT_EQ(app.form<messages::FormMsgF53c>().Label3.caption(), "3005-d");
    // The totals are emptied, so no sum from before the failed calculation can be taken for the
    // current one.
    EXPECT_EQ(e.Label26.caption(), "");
    EXPECT_EQ(e.Label17.caption(), "");

    user.click(e.Command10);   // "->" saves first: refused
    // The same number is still shown, so the editor did not move on to another quote, and the
    // user's figure stays in its cell to be corrected.
    EXPECT_EQ(e.Text8.text(), std::to_string(number));
    EXPECT_EQ(storedQuote(number, "Pris inkl"), storedTotal);
    EXPECT_EQ(e.c[0].text(), "900000000000");
}

} // namespace
} // namespace zk::test
