// Entry in the document lines: the number cells' key notice and leave
// notice, the clipboard flags, the Enter chain, the length of a line text,
// and the deletion of a line.
#include "editor_fixture.h"

#include "invoicing/editor/line_deletion.h"
#include "messages/field_too_long_notice.h"
#include "messages/number_only_notices.h"

namespace zk::test {
namespace {

using invoicing::Form5;

class LineEntryTest : public EditorTest {
protected:
    // A new order, so that the lines start empty.
    Form5& newOrder()
    {
        Form5& e = openEditor();
        user.click(e.Command1);
        return e;
    }
};

TEST_F(LineEntryTest, ADecimalCommaPriceIsTakenAndLeavingRecalculates)
{
    Form5& e = newOrder();
    user.type(e.g[0], "Vara\r");
    user.type(e.d[0], "2\r");
    user.type(e.c[0], "12,50\r");
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF53a>());
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF53b>());
    EXPECT_EQ(e.e[0].caption(), "25,00");
    EXPECT_EQ(e.f[0].caption(), "31,25");
}

// The recalculation that leaving the price runs writes "0" into the empty
// percent cell; the Enter or Tab that moved on selects it, so that "10"
// typed next is a rebate of 10 %, not "100".
TEST_F(LineEntryTest, ACellThatEnterOrTabBringsTheFocusIntoIsTypedOver)
{
    const std::pair<const char*, int> moves[] = {{"Enter", forms::key::Return}, {"Tab", forms::key::Tab}};
    Form5& e = newOrder();
    int row = 0;
    for (const auto& [how, key] : moves) {
        SCOPED_TRACE(how);
        user.type(e.g[row], "Vara\r");
        user.type(e.d[row], "1\r");
        user.type(e.c[row], "100");
        user.press(key);
        ASSERT_EQ(app.focused(), &e.b[row]);
        EXPECT_EQ(e.b[row].text(), "0");
        EXPECT_EQ(e.b[row].selLength(), 1);
        user.type(e.b[row], "10\r");
        EXPECT_EQ(e.b[row].text(), "10");
        EXPECT_EQ(e.e[row].caption(), "90,00");
        ++row;
    }
    // Enter into a cell that holds a text selects it too.
    user.focus(e.g[0]);
    user.press(forms::key::Return);
    EXPECT_EQ(e.d[0].selText(), "1");
}

TEST_F(LineEntryTest, AWrongKeyInANumberCellIsReportedAndStaysInTheCell)
{
    struct Case {
        forms::ControlArray<forms::TextBox> Form5::*cells;
        const char* code;
        const char* message;
    };
    const Case cases[] = {
        {&Form5::d, "5-d", "Fältet Antal kan endast innehålla tal, minus och decimal tecken."},
        {&Form5::c, "5-c", "Fältet Pris kan endast innehålla tal, minus och decimal tecken."},
        {&Form5::b, "5-b", "Fältet Rabatt kan endast innehålla tal, minus og decimal tecken."},
        {&Form5::a, "5-a", "Fältet Moms kan endast innehålla tal, minus och decimal tecken."},
    };
    Form5& e = newOrder();
    // A line with a text: a line without one loses its price and VAT on
    // every recalculation.
    app.dispatch([&] { e.g[3].setText("Vara"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        forms::TextBox& cell = (e.*c.cells)[3];
        user.type(cell, "1x");
        auto& notice = app.form<messages::FormMsgF53a>();
        EXPECT_TRUE(notice.visible());
        EXPECT_EQ(notice.caption(), "Här kan endast tal användas");
        EXPECT_EQ(notice.Label7.caption(), c.message);
        EXPECT_EQ(notice.Label3.caption(), c.code);
        EXPECT_EQ(notice.Label4.caption(), "3");
        EXPECT_EQ(cell.text(), "1x");

        // "|" and "'" are reported too, but never go in.
        user.type(cell, "'|");
        EXPECT_EQ(cell.text(), "1x");

        // Leaving while the key notice is open gives no second notice.
        user.focus(e.g[0]);
        EXPECT_FALSE(app.isLoaded<messages::FormMsgF53b>());
        app.dispatch([&] {
            app.unload<messages::FormMsgF53a>();
            cell.setText("");
        });
    }
}

TEST_F(LineEntryTest, PastedLettersAreRefusedAndLettersInACellAreReportedOnLeaving)
{
    Form5& e = newOrder();
    user.type(e.g[0], "Vara\r");
    user.type(e.d[0], "2\r");
    user.type(e.c[0], "10\r");
    ASSERT_EQ(e.e[0].caption(), "20,00");

    user.focus(e.d[0]);
    user.press('V', forms::key::CtrlMask);
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF53a>());
    // A paste is checked as typed: refused whole, with the key notice.
    user.paste(e.d[0], "tre");
    EXPECT_EQ(e.d[0].text(), "2");
    EXPECT_TRUE(app.isLoaded<messages::FormMsgF53a>());
    app.dispatch([&] { app.unload<messages::FormMsgF53a>(); });

    // Letters the cell holds however they came are reported on leaving.
    user.focus(e.d[0]);
    app.dispatch([&] { e.d[0].setText("tre"); });
    user.focus(e.g[1]);
    auto& notice = app.form<messages::FormMsgF53b>();
    EXPECT_TRUE(notice.visible());
    EXPECT_EQ(notice.caption(), "Endast tal kan användas här");
    EXPECT_EQ(notice.Label3.caption(), "5-d");
    EXPECT_EQ(notice.Label4.caption(), "0");
    EXPECT_EQ(e.e[0].caption(), "20,00");

    // Its "Tillbaka" selects the cell for typing over.
    user.click(notice.Command2);
    EXPECT_EQ(app.focused(), &e.d[0]);
    EXPECT_EQ(e.d[0].selLength(), static_cast<int>(e.d[0].text().size()));
}

TEST_F(LineEntryTest, CtrlWithShiftIsNoTypedKeyAndSetsNoFlag)
{
    Form5& e = newOrder();
    user.focus(e.d[0]);
    user.press('V', forms::key::CtrlMask | forms::key::ShiftMask);
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF53a>());
    user.type(e.d[0], "x");
    EXPECT_TRUE(app.isLoaded<messages::FormMsgF53a>()) << "no flag let the x pass unchecked";
}

TEST_F(LineEntryTest, LeavingAnEmptyNumberCellRecalculatesWithoutANotice)
{
    Form5& e = newOrder();
    app.dispatch([&] { fillLines({{"Vara", "1", "40", "", "25"}}); });
    user.focus(e.b[0]);
    user.focus(e.a[0]);
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF53b>());
    EXPECT_EQ(e.f[0].caption(), "50,00");
}

TEST_F(LineEntryTest, EnterWalksTheLineAndTheVatColumn)
{
    struct Case {
        forms::ControlArray<forms::TextBox> Form5::*from;
        int row;
        forms::ControlArray<forms::TextBox> Form5::*to;
        int toRow;
    };
    const Case cases[] = {
        {&Form5::g, 5, &Form5::d, 5}, {&Form5::d, 5, &Form5::c, 5},  {&Form5::c, 5, &Form5::b, 5},
        {&Form5::b, 5, &Form5::g, 6}, {&Form5::a, 5, &Form5::a, 6},  {&Form5::a, 17, &Form5::a, 17},
        {&Form5::b, 17, &Form5::b, 17},
    };
    Form5& e = newOrder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        forms::TextBox& from = (e.*c.from)[c.row];
        user.type(from, "\r");
        EXPECT_EQ(app.focused(), &(e.*c.to)[c.toRow]);
        EXPECT_EQ(from.text(), "");
    }
}

TEST_F(LineEntryTest, ALineTextOverFiftyCharactersIsRecalculatedThenReported)
{
    Form5& e = newOrder();
    app.dispatch([&] { fillLines({{"", "1", "10", "", "0"}}); });
    user.type(e.g[0], std::string(50, 'a'));
    user.focus(e.d[0]);
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF53>());

    user.type(e.g[0], "b|'");
    user.focus(e.d[0]);
    EXPECT_EQ(e.g[0].text(), std::string(50, 'a') + "b");
    EXPECT_EQ(e.e[0].caption(), "10,00");
    auto& notice = app.form<messages::FormMsgF53>();
    EXPECT_EQ(notice.Label7.caption(), "Fältet Produkt / Tjänst kan ha 50 tecken inkl. mellanslag.");
    EXPECT_EQ(notice.Label1.caption(), "Du har nu använt: 51 tecken.");
    EXPECT_EQ(notice.Label3.caption(), "G");
    user.click(notice.Command2);
    EXPECT_EQ(app.focused(), &e.g[0]);
    EXPECT_EQ(e.g[0].selStart(), 50);
}

TEST_F(LineEntryTest, ADoubleClickOnALineTextAsksToDeleteThatLine)
{
    Form5& e = newOrder();
    user.dblClick(e.g[7]);
    auto& question = app.form<invoicing::FormMsgF56>();
    EXPECT_TRUE(question.visible());
    EXPECT_EQ(question.caption(), "Vill du Ta Bort ?");
    EXPECT_EQ(question.Label7.caption(), "Vill du ta bort Produkten / Tjänsten ?");
    EXPECT_EQ(question.Label2.caption(), "7");
    user.dblClick(e.g[2]);
    EXPECT_EQ(question.Label2.caption(), "2");
    user.click(question.Command1);
    EXPECT_FALSE(app.isLoaded<invoicing::FormMsgF56>());
}

// Lines as "text:quantity", "" for an empty line.
std::vector<std::string> linesOf(Form5& e, int count)
{
    std::vector<std::string> out;
    for (int row = 0; row < count; ++row)
        out.push_back(e.g[row].text().empty() && e.d[row].text().empty() ? ""
                                                                         : e.g[row].text() + ":" + e.d[row].text());
    return out;
}

TEST_F(LineEntryTest, YesDeletesTheLineAndMovesEachBlockBelowAGapUpOnePlace)
{
    struct Case {
        const char* why;
        std::vector<Line> lines;
        int deleted;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"five lines, the second deleted",
         {{"A", "1", "1"}, {"B", "2", "1"}, {"C", "3", "1"}, {"D", "4", "1"}, {"E", "5", "1"}}, 1,
         {"A:1", "C:3", "D:4", "E:5", "", ""}},
        {"the last filled line: nothing moves",
         {{"A", "1", "1"}, {"B", "2", "1"}}, 1, {"A:1", "", "", "", "", ""}},
        {"one pass moves a block one place only",
         {{"A", "1", "1"}, {}, {}, {"D", "4", "1"}}, 1, {"A:1", "", "D:4", "", "", ""}},
        {"the gap between two blocks stays",
         {{"A", "1", "1"}, {"B", "2", "1"}, {}, {"D", "4", "1"}, {"E", "5", "1"}}, 0,
         {"B:2", "", "D:4", "E:5", "", ""}},
        {"an empty text with numbers is overwritten by the line below",
         {{"A", "1", "1"}, {"", "9", "9"}, {"C", "3", "1"}}, 0, {"", "C:3", "", "", "", ""}},
        {"an empty line deleted loses its numbers",
         {{"", "9", "9"}, {"B", "2", "1"}}, 0, {"B:2", "", "", "", "", ""}},
    };
    Form5& e = newOrder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        app.dispatch([&] {
            for (int row = 0; row < invoicing::kLines; ++row)
                for (forms::TextBox* cell : {&e.g[row], &e.d[row], &e.c[row], &e.b[row], &e.a[row]})
                    cell->setText("");
            fillLines(c.lines);
            e.regne();
        });
        user.dblClick(e.g[c.deleted]);
        user.click(app.form<invoicing::FormMsgF56>().Command2);
        EXPECT_EQ(linesOf(e, 6), c.after);
        EXPECT_FALSE(app.isLoaded<invoicing::FormMsgF56>());
    }
    // The totals follow the lines left.
    EXPECT_EQ(e.Label17.caption(), "2,00");
}

TEST_F(LineEntryTest, NoLeavesTheDocumentAsItWas)
{
    Form5& e = newOrder();
    app.dispatch([&] { fillLines({{"A", "1", "1"}, {"B", "2", "1"}}); });
    user.dblClick(e.g[0]);
    user.click(app.form<invoicing::FormMsgF56>().Command1);
    EXPECT_EQ(linesOf(e, 2), (std::vector<std::string>{"A:1", "B:2"}));
}

// Figures beyond the money range (922337203685477,5807): a price typed
// beyond it, and a line whose VAT takes it beyond, are told as too large;
// the totals show nothing rather than figures of other lines, and the
// document is not stored until the line is put right.
TEST_F(LineEntryTest, FiguresBeyondTheMoneyRangeAreToldAndNeverStored)
{
    Form5& e = newOrder();
    const int number = std::stoi(e.Text8.text());
    user.type(e.Text1, "Kund AB\r");
    user.type(e.g[0], "Vara\r");
    user.type(e.d[0], "1\r");
    user.type(e.c[0], "1000000000000000\r");
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF53b>()) << "a number, not a wrong character";
    ASSERT_TRUE(messages::isShown<messages::FormMsgF53c>(app));
    auto notice = [this]() -> messages::FormMsgF53c& { return app.form<messages::FormMsgF53c>(); };
    EXPECT_EQ(notice().caption(), "Talet är för stort");
    EXPECT_EQ(notice().Label7.caption(), "Fältet Pris kan inte innehålla så stora tal. Talet är för stort.");
    user.click(notice().Command2);
    EXPECT_EQ(app.focused(), &e.c[0]) << app.focused()->fullName();
    EXPECT_EQ(e.c[0].selLength(), 16) << "the price selected to be typed over";

    // 1000 × 900 000 000 000 fits without VAT, not with 25 % of it.
    user.type(e.c[0], "900000000000");
    EXPECT_EQ(e.c[0].text(), "900000000000");
    user.focus(e.d[0]);
    app.dispatch([&] { e.d[0].setText("1000"); });
    user.focus(e.c[0]);
    ASSERT_TRUE(messages::isShown<messages::FormMsgF53c>(app));
    EXPECT_EQ(notice().Label7.caption(), "Beloppet på rad 1 blir för stort att räkna med. Talet är för stort.");
    for (forms::Label* total : {&e.Label17, &e.Label26, &e.Label11, &e.Label31, &e.Label33})
        EXPECT_EQ(total->caption(), "") << total->name();
    user.click(notice().Command2);
    EXPECT_EQ(app.focused(), &e.d[0]) << "the line's quantity";

    // Browsing saves first: the save is refused and the editor stays.
    const std::string storedTotal = stored(number, "Pris inkl");
    user.click(e.Command10);
    EXPECT_EQ(e.Text8.text(), std::to_string(number));
    EXPECT_TRUE(messages::isShown<messages::FormMsgF53c>(app));
    EXPECT_EQ(stored(number, "Pris inkl"), storedTotal);
    EXPECT_NE(stored(number, "Pris inkl"), ",00");
    EXPECT_EQ(e.d[0].text(), "1000") << "nothing typed is lost";

    // Put right, it is stored with its own figures.
    app.dispatch([&] {
        app.unload<messages::FormMsgF53c>();
        app.unload<messages::FormMsgF5>();
    });
    user.focus(e.d[0]);
    e.d[0].setText("1");
    user.focus(e.c[0]);
    EXPECT_EQ(e.Label26.caption(), "1125000000000,00");
    user.click(e.Command10);
    EXPECT_EQ(stored(number, "Pris inkl"), "1125000000000,00");
    EXPECT_EQ(stored(number, "Moms"), "225000000000,00");
}

} // namespace
} // namespace zk::test
