// The inventory window's questions: deleting an item while more than three
// remain, zeroing every holding, emptying a location down to its first item.
#include "stock_fixture.h"

#include "messages/message_windows.h"
#include "stock/inventory_dialogs.h"

using namespace zk;
using stock::Form4013;
using stock::FormMsgF64;
using stock::FormMsgF65;
using stock::FormMsgF66;

namespace {

// The tests press the window's own buttons and then read the stored rows back, so a window that
// looks right over a wrongly changed table still fails.
class InventoryDialogs : public test::StockTest {
protected:
    // The rows are stored first, so that the window opens on them. They are called "Vara 1", "Vara
    // 2" and so on, which is the naming that names() builds its expected lists from.
    Form4013& openWith(int items)
    {
        setManyItems(1, items);
        return openLocation(1);
    }
    // The question is a modeless form that the click has loaded, so it is fetched by type and its
    // "Ja", Command2, is clicked.
    template <typename Question>
    void answerYes(forms::CommandButton& opener)
    {
        user.click(opener);
        // A failed ASSERT leaves this helper but not the test that called it: the failure is
        // recorded and the caller's next checks still run.
        ASSERT_TRUE(shown<Question>());
        user.click(app.form<Question>().Command2);
    }
    // Builds the expected order of names from their numbers: names({1, 3, 4}) is "Vara 1", "Vara
    // 3", "Vara 4".
    static std::vector<std::string> names(std::initializer_list<int> numbers)
    {
        std::vector<std::string> out;
        for (int n : numbers)
            out.push_back("Vara " + std::to_string(n));
        return out;
    }
};

} // namespace

TEST_F(InventoryDialogs, TheQuestionsAskWithTheirOwnTexts)
{
    auto& w = openWith(4);
    struct Case { forms::CommandButton* opener; const char* window; const char* caption; const char* question; };
    const Case cases[] = {
        {&w.Delete, "FormMsgF64", "Vill du Ta Bort ?", "Vill du ta bort varan ?"},
        {&w.Command9, "FormMsgF65", "Nollställ Behållningen ?", "Vill du nollställa behållningen ?"},
        {&w.Command5, "FormMsgF66", "Vill du tömma lagret ?", "Vill du tömma lagret ?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        user.click(*c.opener);
        // The three questions are looked up by window name and reached through their common base,
        // which gives one loop access to the labels and buttons of them all. The cast also yields
        // null when the window is not loaded, so the ASSERT below has to come before the first use
        // of q.
        auto* q = dynamic_cast<stock::InventoryQuestion*>(app.findLoaded(c.window));
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->caption(), c.caption);
        EXPECT_EQ(q->Label7.caption(), c.question);
        EXPECT_EQ(q->Command2.caption(), "Ja");
        EXPECT_EQ(q->Command1.caption(), "Nej");
        // Esc is "Nej": nothing happens.
        user.activate(*q);
        user.press(forms::key::Escape);
        EXPECT_EQ(app.findLoaded(c.window), nullptr);
    }
    EXPECT_EQ(storedItems(1).size(), 4u);
    // The fields run name, information, holding, price, quantity, unit. The holding is still 1, so
    // the dismissed zeroing question did not touch it.
    EXPECT_EQ(storedItems(1)[0], "Vara 1||1|10|1|st");
}

TEST_F(InventoryDialogs, DeletingStopsAtThreeItems)
{
    auto& w = openWith(4);
    // Grid rows count from 0, so row 1 is "Vara 2", the name missing from the list expected below.
    user.selectGridRow(w.DBGrid1, 1);
    answerYes<FormMsgF64>(w.Delete);
    EXPECT_EQ(storedNames(1), names({1, 3, 4}));
    EXPECT_EQ(w.Text1.text(), "Vara 3") << "the following item becomes current";
    // The grid shrinks with its rows: 30 plus 210 for each of the three left, 660 in all.
    EXPECT_EQ(w.DBGrid1.height(), 30 + 210 * 3);
    EXPECT_FALSE(app.isLoaded<FormMsgF64>());

    // The limit is applied after "Ja", not when "Delete" is clicked: the question still comes up
    // with three items left, and the answer is then refused.
    answerYes<FormMsgF64>(w.Delete);
    EXPECT_EQ(storedNames(1), names({1, 3, 4})) << "three items always remain";
    ASSERT_TRUE(shown<messages::FormMsgF54>());
    auto& refusal = app.form<messages::FormMsgF54>();
    EXPECT_EQ(refusal.caption(), "Vänligen lägg in fler varor");
    // The refusal is one sentence split over two labels, Label7 and then Label1, so both have to
    // be checked to cover it.
    EXPECT_EQ(refusal.Label7.caption(),
              "Av tekniska orsaker måste det alltid vara minst 3 varor i registret. Vänligen lägg");
    EXPECT_EQ(refusal.Label1.caption(), "därför in fler varor innan du tar bort denna vara.");
    EXPECT_FALSE(app.isLoaded<FormMsgF64>());
}

TEST_F(InventoryDialogs, DeletingTheLastItemMakesTheNewLastCurrent)
{
    auto& w = openWith(5);
    // Row 4 is the fifth and last item. No item follows it, so the one before it has to become
    // current.
    user.selectGridRow(w.DBGrid1, 4);
    answerYes<FormMsgF64>(w.Delete);
    EXPECT_EQ(storedNames(1), names({1, 2, 3, 4}));
    EXPECT_EQ(w.Text1.text(), "Vara 4");
}

TEST_F(InventoryDialogs, ZeroingSetsEveryHoldingAndTouchesNothingElse)
{
    // The holdings are a whole number, a blank and a negative decimal. All three must end as 0,
    // while blank fields elsewhere, such as the quantity and unit of B, must stay blank and not
    // turn into 0.
    setItems(1, {{"A", "x", "5", "10", "2", "st"}, {"B", "", "", "3", "", ""}, {"C", "", "-2,5", "1", "1", "kg"}});
    auto& w = openLocation(1);
    answerYes<FormMsgF65>(w.Command9);
    EXPECT_EQ(storedItems(1), (std::vector<std::string>{"A|x|0|10|2|st", "B||0|3||", "C||0|1|1|kg"}));
    EXPECT_EQ(w.Text1.text(), "C") << "the last item is current";
    EXPECT_FALSE(app.isLoaded<FormMsgF65>());
}

TEST_F(InventoryDialogs, ZeroingAnEmptyLocationChangesNothingAndStaysOpen)
{
    auto& w = openWith(0);
    answerYes<FormMsgF65>(w.Command9);
    // With no item to zero the question stays loaded after "Ja", whereas the test above expects it
    // gone once items were zeroed.
    EXPECT_TRUE(shown<FormMsgF65>());
    EXPECT_TRUE(storedItems(1).empty());
}

TEST_F(InventoryDialogs, EmptyingKeepsOnlyTheFirstItem)
{
    struct Case { int items; };
    // One item means there is nothing to remove, two is the smallest real removal, and ten goes
    // well past the limit of three that binds single deletion.
    for (Case c : {Case{1}, Case{2}, Case{10}}) {
        SCOPED_TRACE(c.items);
        auto& w = openWith(c.items);
        answerYes<FormMsgF66>(w.Command5);
        EXPECT_EQ(storedNames(1), names({1}));
        // One row is left: 30 + 210 × 1.
        EXPECT_EQ(w.DBGrid1.height(), 240);
        EXPECT_FALSE(app.isLoaded<FormMsgF66>());
        // Closes the window before the next round stores a new set of items and opens the location
        // again.
        user.click(w.Command7);
    }
}

TEST_F(InventoryDialogs, AfterEmptyingDeletingIsRefusedUntilFourItemsExist)
{
    auto& w = openWith(10);
    answerYes<FormMsgF66>(w.Command5);
    // Emptying may go below three items, but deleting may not: with one item left, "Ja" brings the
    // same refusal as with three.
    answerYes<FormMsgF64>(w.Delete);
    EXPECT_TRUE(shown<messages::FormMsgF54>());
    EXPECT_EQ(storedItems(1).size(), 1u);
}

TEST_F(InventoryDialogs, EmptyingAnEmptyLocationJustCloses)
{
    auto& w = openWith(0);
    answerYes<FormMsgF66>(w.Command5);
    // Unlike zeroing, emptying with no items unloads its question.
    EXPECT_FALSE(app.isLoaded<FormMsgF66>());
    EXPECT_TRUE(storedItems(1).empty());
}

// "Ja" after the inventory window closed used to load it unseen and change
// a location nobody was looking at.
TEST_F(InventoryDialogs, AQuestionLeftOpenAfterTheInventoryClosedChangesNothing)
{
    auto& w = openWith(10);
    user.click(w.Command5);
    user.click(w.Command7);
    // The inventory window has been closed by the click before, so from here on the test works
    // through the question and the stored rows and leaves w alone.
    user.click(app.form<FormMsgF66>().Command2);
    EXPECT_EQ(storedItems(1).size(), 10u);
    EXPECT_FALSE(app.isLoaded<Form4013>());
    EXPECT_FALSE(app.isLoaded<FormMsgF66>());
}

// A question belongs to the opening of the inventory window it was asked
// in: once that window has been closed, by another location or by "Huvud
// Menyn", "Ja" must not act on whatever location is open by then.
TEST_F(InventoryDialogs, AQuestionOfAClosedLocationLeavesTheNextLocationAlone)
{
    struct Case {
        const char* question;
        // A pointer to member, because the window is opened anew in each round and no button
        // exists yet when the table is built.
        forms::CommandButton Form4013::*opener;
        bool throughStockWindow;   // "Huvud Menyn" first, then the other location
    };
    const Case cases[] = {
        {"FormMsgF64", &Form4013::Delete, false},   {"FormMsgF65", &Form4013::Command9, false},
        {"FormMsgF66", &Form4013::Command5, false}, {"FormMsgF64", &Form4013::Delete, true},
        {"FormMsgF65", &Form4013::Command9, true},  {"FormMsgF66", &Form4013::Command5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.question) + (c.throughStockWindow ? " after Huvud Menyn" : ""));
        setManyItems(3, 10);
        setManyItems(5, 10);
        // Location 5 is read before anything is asked, to be compared whole afterwards: zeroing
        // would leave ten rows too, so a count would not show it.
        auto before = storedItems(5);
        auto& w = openLocation(3);
        user.click(w.*c.opener);
        ASSERT_NE(app.findLoaded(c.question), nullptr);
        if (c.throughStockWindow)
            user.click(w.Command7);
        auto& other = openLocation(5);
        // The question may have closed together with its window or may still be open. "Ja" is
        // pressed in the second case, and either way the question must be gone afterwards.
        if (auto* q = dynamic_cast<stock::InventoryQuestion*>(app.findLoaded(c.question)))
            user.click(q->Command2);
        EXPECT_EQ(app.findLoaded(c.question), nullptr) << "the question has gone";
        EXPECT_EQ(storedItems(5), before);
        EXPECT_EQ(storedItems(3).size(), 10u);
        EXPECT_EQ(other.Label1.caption(), "Lager 5");
        user.click(other.Command7);
    }
}
