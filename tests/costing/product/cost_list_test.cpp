// The cost list with its detail panel, the price change, the currency
// table and the dialogs that add costs to a product calculation.
#include "costing/costing_fixture.h"

#include "costing/product/cost_dialogs.h"
#include "messages/message_windows.h"
#include "platform/data/changed_elsewhere.h"
#include "platform/system/paths.h"
#include "settings/settings_window.h"
#include "support/dropped_typing.h"
#include "support/storage_faults.h"

using namespace zk;
using costing::Form513;
using costing::Form515;
using costing::Form519;
using costing::Form520;
using costing::Form540;
using costing::Form541;

namespace {

// Shared stock of costs for the list, the dialogs and the price change. In name order it reads
// Bult, Mutter, O'Hara, Skruv, unlike the order of insertion, so "first cost" means Bult and grid
// row 1 means Mutter. Two costs share factor 1001, which gives the price change a group to work
// on.
class CostList : public test::CostingTest {
protected:
    CostList()
    {
        setCosts({{"Skruv", "10", "1", "st", "0", 1001},
                  {"Bult", "0,40", "1", "st", "0", 1001},
                  {"Mutter", "10", "1", "st", "0", 1002},
                  {"O'Hara", "7", "1", "st", "0", 1}});
    }
    // Reads the name from the list's current record and not from a text box, so it tells where the
    // list stands even while the panel is closed.
    std::string current(Form513& list) { return list.Data1.recordset().text("Kostnad"); }
};

} // namespace

TEST_F(CostList, TheSearchFindsTheFirstNameNotLessThanTheText)
{
    auto& list = openCostList();
    EXPECT_EQ(current(list), "Bult") << "in name order";
    // No name begins with "n", so the search lands on the next one in order, O'Hara. "o'h" finds
    // the same cost, which takes both a comparison that ignores case and an apostrophe handled as
    // plain text.
    const std::pair<const char*, const char*> cases[] = {{"Sk", "Skruv"}, {"n", "O'Hara"}, {"o'h", "O'Hara"},
                                                         {"", "Bult"},    {"m", "Mutter"}};
    for (const auto& [typed, found] : cases) {
        retype(list.Text9, typed);
        // For the empty text the box is also set directly, so that the search has seen it emptied
        // before the list's place is read; an empty text puts the list on its first cost.
        if (std::string(typed).empty())
            app.dispatch([&] { list.Text9.setText(""); });
        EXPECT_EQ(current(list), found) << typed;
    }
}

TEST_F(CostList, NyPresetsTheNewCostAndOkAsksForWhatIsMissing)
{
    auto& list = openCostList();
    user.click(list.Command4);
    EXPECT_EQ(list.Text13.text(), "0");
    EXPECT_EQ(list.Text17.text(), "1");
    EXPECT_EQ(list.Text5.text(), "1");
    EXPECT_EQ(list.Text14.text(), "") << "no unit stored yet in this opening";
    EXPECT_EQ(app.focused(), &list.Text1);
    user.type(list.Text1, "Lim");
    user.type(list.Text4, "45");
    // The unit was never typed and the factor is now emptied, so "OK" has two things to ask for.
    // The first answer supplies the unit; the second is blank, which leaves the factor missing and
    // the cost unstored.
    app.dispatch([&] { list.Text17.setText(""); });
    dialogs->inputAnswers = {"burk", ""};
    user.click(list.Command1);
    EXPECT_EQ(dialogs->inputPrompts, (std::vector<std::string>{"Enhet måste skrivas in.", "Faktor måste skrivas in."}));
    EXPECT_EQ(storedCost("Lim", "Kostnad"), "<none>") << "the factor asked for first";
    // Only the factor is filled in by hand. The unit stored below is "burk", so the answer given
    // in the first, unsuccessful round was kept in the panel.
    app.dispatch([&] { list.Text17.setText("3"); });
    user.click(list.Command1);
    EXPECT_EQ(storedCost("Lim", "Enhet"), "burk");
    EXPECT_EQ(storedCost("Lim", "Faktor"), "3");
    EXPECT_FALSE(list.Text1.visible()) << "the panel closed";
    EXPECT_EQ(current(list), "Bult") << "the list read again, on its first cost";
    EXPECT_EQ(list.DBGrid1.height(), 1140);

    user.click(list.Command4);
    EXPECT_EQ(list.Text14.text(), "burk") << "the unit of the last cost stored";
    // Differs from the stored "Skruv" only in case and is still refused as taken, so names are
    // compared without regard to case.
    user.type(list.Text1, "skruv");
    user.type(list.Text4, "1");
    user.click(list.Command1);
    EXPECT_EQ(messages(), (std::vector<std::string>{costing::kCostNotAdded}));
    EXPECT_TRUE(list.Text1.visible()) << "the panel keeps what was typed";
    EXPECT_EQ(list.Text1.text(), "skruv");
}

TEST_F(CostList, DetailsAreWrittenByThePanelsTillbaka)
{
    auto& list = openCostList();
    // Opens the panel on the list's current cost, Bult. The typing reaches the database when
    // Command3 closes the panel, not while it is being typed.
    user.click(list.Command8);
    EXPECT_TRUE(list.Command3.visible());
    retype(list.Text3, "Järnhandeln");
    user.click(list.Command3);
    EXPECT_EQ(storedCost("Bult", "leverandoer"), "Järnhandeln");
    EXPECT_FALSE(list.Text1.visible());

    user.dblClickGridRow(list.DBGrid1, 1);
    // Eleven characters, one too many. The write is refused as a whole and the panel stays open,
    // so the text can be corrected.
    retype(list.Text14, "förpackning");       // more than the unit's 10 characters
    user.click(list.Command3);
    EXPECT_EQ(messages(), (std::vector<std::string>{costing::kCostNotChanged}));
    EXPECT_TRUE(list.Text1.visible());
}

// "Ny" over typing in the shown cost writes it first, unasked alone; over
// another program's change the user is asked ("Ja" reads it anew, "Nej"
// keeps the typing, the list storing no cost as new), and either stops "Ny"
// on the cost.
TEST_F(CostList, NyWritesTheTypingFirstAndStopsWhereTheAnswerLeavesIt)
{
    struct Case {
        bool otherChanges;
        int answer;
        std::string shown;
        std::string stored;
    };
    // An answer of 0 stands for "no question expected". With "Nej" the box and the database end up
    // different: the typing remains on screen while the other program's value remains stored.
    const Case cases[] = {{false, 0, "", "Järnhandeln"},
                          {true, forms::mb::No, "Järnhandeln", "Andra programmet"},
                          {true, forms::mb::Yes, "Andra programmet", "Andra programmet"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.answer));
        // The rounds share one database, and the round before leaves a supplier name behind.
        // Without this reset the next round would not start from an empty one.
        calc()->execute("UPDATE Kostndb SET leverandoer = '' WHERE Kostnad = 'Bult'");
        auto& list = openCostList();
        user.click(list.Command8);
        retype(list.Text3, "Järnhandeln");
        if (k.otherChanges) {
            // The change has to come after the typing and before "Ny": the list has then read the
            // old record and finds a different one when it tries to write.
            test::OtherProgram other(sys::DriveC::map(costing::kCalcDatabase));
            ASSERT_EQ(other.run("UPDATE Kostndb SET leverandoer = 'Andra programmet' WHERE Kostnad = 'Bult'"),
                      SQLITE_OK);
        }
        messages();
        if (k.answer)
            dialogs->messageAnswers = {k.answer};
        user.click(list.Command4);
        EXPECT_EQ(messages().size(), k.answer ? 1u : 0u);
        EXPECT_EQ(storedCost("Bult", "leverandoer"), k.stored);
        // The record is in AddNew only if "Ny" got through. After a question, whichever way it was
        // answered, the list remains on Bult and no new cost is begun.
        EXPECT_EQ(list.Data1.recordset().editMode() == data::EditMode::AddNew, !k.otherChanges);
        EXPECT_EQ(list.Text3.text(), k.shown);
        dialogs->messageAnswers.clear();
        // The typing is dropped before the windows are unloaded. After "Nej" it is still pending,
        // and unloading over it could write it or ask again.
        app.dispatch([&] {
            test::dropTyping(list.Data1);
            for (forms::Form* f : app.loadedForms())
                app.unloadForm(*f);
        });
    }
}

// A disk or file that fails "OK" or the panel's "Tillbaka" is told as what
// failed, not as the list's rules; the panel keeps what was typed, and the
// same button stores it once the disk can take it.
TEST_F(CostList, AFailedDiskIsToldAsWhatItIs)
{
    const std::filesystem::path file = sys::DriveC::map(costing::kCalcDatabase);
    // The faults need a small disk laid over the database's folder. Where the machine cannot
    // provide one the test is skipped, with the reason, instead of failing.
    auto disk = test::SmallDisk::over(file.parent_path());
    if (!disk)
        GTEST_SKIP() << test::SmallDisk::whyNot();
    test::ShortBusyWait shortWait;
    auto& list = openCostList();
    // Checks the message first, then mends the fault and closes the message window. Both must be
    // done before the caller presses the same button again and expects it to store.
    auto toldAsWhatFailed = [&](const test::StorageFault& fault) {
        ASSERT_NO_FATAL_FAILURE(expectToldAsWhatFailed(fault.told));
        fault.mend();
        app.dispatch([&] { app.unload<messages::FormMsgF54>(); });
    };
    int round = 0;
    for (const test::StorageFault& fault : test::storageFaults(*disk, file)) {
        SCOPED_TRACE(fault.what);
        // Each round leaves its cost stored, and a name already taken is refused, so the names are
        // numbered: "Lim 1", "Lim 2" and so on.
        const std::string name = "Lim " + std::to_string(++round);
        user.click(list.Command4);
        user.type(list.Text1, name);
        user.type(list.Text4, "45");
        // Replaces the text instead of adding to it: from the second round on, "Ny" presets the
        // unit of the last cost stored, and plain typing would give "burkburk", or eight
        // characters of the ten allowed.
        retype(list.Text14, "burk");
        // Empties the messages collected so far, so that what is read after the fault comes from
        // the fault alone.
        messages();
        fault.fail();
        user.click(list.Command1);
        toldAsWhatFailed(fault);
        EXPECT_TRUE(list.Text1.visible());
        EXPECT_EQ(list.Text1.text(), name);
        user.click(list.Command1);
        EXPECT_EQ(storedCost(name, "Pris"), "45");

        // Storing puts the list back on its first cost, so the new one has to be searched for
        // before its panel is opened for the change.
        retype(list.Text9, name);
        user.click(list.Command8);
        retype(list.Text4, "48");
        messages();
        fault.fail();
        user.click(list.Command3);
        toldAsWhatFailed(fault);
        EXPECT_EQ(list.Text4.text(), "48");
        user.click(list.Command3);
        EXPECT_EQ(storedCost(name, "Pris"), "48");
    }
}

TEST_F(CostList, PriceQuantityAndDiscountTakeOnlyNumbers)
{
    auto& list = openCostList();
    // A new cost: letters in any of the three are refused with the panel kept.
    const std::pair<forms::TextBox Form513::*, const char*> boxes[] = {
        {&Form513::Text4, "Pris"}, {&Form513::Text5, "Antall"}, {&Form513::Text13, "Rabatt"}};
    for (const auto& [box, field] : boxes) {
        SCOPED_TRACE(field);
        const std::string name = std::string("Lim ") + field;
        user.click(list.Command4);
        user.type(list.Text1, name);
        user.type(list.Text4, "45");
        retype(list.Text14, "burk");
        // Typed last, so that for the price box it replaces the valid 45. The other boxes hold
        // good values, which leaves this one as the only reason for the refusal.
        retype(list.*box, "tio");
        user.click(list.Command1);
        EXPECT_EQ(messages(), (std::vector<std::string>{costing::kCostNotAdded}));
        EXPECT_EQ(storedCost(name, "Kostnad"), "<none>");
        EXPECT_EQ((list.*box).text(), "tio") << "what was typed is kept";
        retype(list.*box, "2");
        user.click(list.Command1);
        EXPECT_EQ(storedCost(name, field), "2");
    }
    // A cell of the grid.
    user.editGridCell(list.DBGrid1, 0, 3, "en");
    EXPECT_EQ(messages().at(0), costing::kCostNotChanged);
    EXPECT_EQ(storedCost("Bult", "Antall"), "1");
}

TEST_F(CostList, DeletingAsksFirstAndLeavesTheLinesThatUseTheCost)
{
    // A calculation line refers to Mutter before it is deleted. The line must outlive the cost, so
    // deleting may not cascade into calculations.
    setCalculations({{"Hylla", {{"Mutter", 10000}}}});
    auto& list = openCostList();
    retype(list.Text9, "Mutter");
    dialogs->messageAnswers = {forms::mb::No};
    user.click(list.Delete);
    EXPECT_EQ(storedCost("Mutter", "Kostnad"), "Mutter");
    dialogs->messageAnswers = {forms::mb::Yes};
    user.click(list.Delete);
    EXPECT_EQ(storedCost("Mutter", "Kostnad"), "<none>");
    EXPECT_EQ(current(list), "O'Hara") << "the next cost";
    EXPECT_EQ(list.DBGrid1.height(), 690);
    EXPECT_EQ(storedLines("Hylla").size(), 1u);
}

TEST_F(CostList, InPickModeLaggTillAddsALineEachTime)
{
    setCalculations({{"Hylla", {}}});
    auto& w = openCalculation();
    user.click(w.Command3);
    auto& choice = app.form<Form519>();
    // Form519 is left without a choice, which opens the whole list, and it unloads itself on the
    // way. The list then shows the two buttons of pick mode, Add and Command5.
    user.click(choice.Command1);              // no option set: the whole list
    ASSERT_TRUE(shown<Form513>());
    auto& list = app.form<Form513>();
    EXPECT_TRUE(list.Command5.visible());
    EXPECT_TRUE(list.Add.visible());
    EXPECT_FALSE(app.isLoaded<Form519>());
    retype(list.Text9, "Skruv");
    // Two clicks on one cost give two separate lines of quantity 10000, that is 1 each, and not
    // one line of 2. The open calculation keeps count of them in ant_kostnader.
    user.click(list.Add);
    user.click(list.Add);
    EXPECT_EQ(storedLines("Hylla"), (std::vector<std::string>{"Skruv|10000", "Skruv|10000"}));
    EXPECT_EQ(w.ant_kostnader, 2);
    user.click(list.Command5);
    EXPECT_FALSE(app.isLoaded<Form513>());
    EXPECT_TRUE(shown<Form515>());
}

TEST_F(CostList, AddingWithNoCalculationOpenIsRefused)
{
    // With no calculation stored the window opens without one. Both ways of adding, the list's
    // button and Enter in the search dialog, must check for that themselves, each with its own
    // wording.
    setCalculations({});
    auto& w = openCalculation();
    EXPECT_FALSE(w.har_produkt);
    app.dispatch([&] { app.show<Form513>(); });
    user.click(app.form<Form513>().Add);
    app.dispatch([&] { app.show<Form520>(); });
    user.type(app.form<Form520>().Text1, "sk\r");
    EXPECT_EQ(messages(), (std::vector<std::string>{"You have to make a calculation before adding products to it",
                                                    "Du måste skapa en kalkyl innan du lägger in produkter i den."}));
    EXPECT_TRUE(calc()->query("SELECT * FROM Produktsamling").empty());
}

TEST_F(CostList, TheSearchDialogAddsTheCostShownAndStaysOpen)
{
    setCalculations({{"Hylla", {}}});
    auto& w = openCalculation();
    user.click(w.Command3);
    auto& choice = app.form<Form519>();
    // The option decides what Command1 opens: with Option1 set it is the search dialog, without a
    // choice it is the full list.
    user.click(choice.Option1);
    user.click(choice.Command1);
    auto& search = app.form<Form520>();
    ASSERT_TRUE(search.visible());
    user.type(search.Text1, "mu");
    EXPECT_EQ(search.Label2[3].caption(), "Mutter");
    EXPECT_EQ(search.Text7.text(), "1002");
    // Enter adds the cost found and keeps both it and the dialog, so the click on Add right after
    // stores a second line of the same cost.
    user.type(search.Text1, "\r");
    user.click(search.Add);
    EXPECT_EQ(storedLines("Hylla"), (std::vector<std::string>{"Mutter|10000", "Mutter|10000"}));
    EXPECT_TRUE(search.visible());
    user.click(search.command2);
    EXPECT_FALSE(app.isLoaded<Form520>());
}

TEST_F(CostList, TheFactorHelpShowsOnlyForExactlyJa)
{
    auto& list = openCostList();
    // The setting is changed while the list is open and takes effect at the next mouse move, so it
    // is read each time the mouse passes the label. Moving on to another label hides the help
    // again.
    app.dispatch([&] { app.form<settings::Form6>().Text34.setText("Nei"); });
    user.mouseMove(list.Label10);
    EXPECT_FALSE(list.Text41.visible());
    app.dispatch([&] { app.form<settings::Form6>().Text34.setText("Ja"); });
    user.mouseMove(list.Label10);
    EXPECT_TRUE(list.Text41.visible());
    EXPECT_TRUE(list.Text2.visible());
    EXPECT_EQ(list.Text20.top(), 3530);
    user.mouseMove(list.Label5);
    EXPECT_FALSE(list.Text20.visible());
}

// ---------------------------------------------------------------- price change

TEST(ChangedPrice, IsTheNewPriceRoundedOnceAHalfToEven)
{
    // The new price is rounded as a whole, not the increase by itself. 0,0003 plus 50 % is
    // 0,00045, which goes to the even 0,0004; rounding the increase of 0,00015 first would give
    // 0,0005. Likewise 0,00015 goes up to 0,0002.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"10", "5", "10,5"},  {"10", "2,5", "10,25"}, {"0,4", "5", "0,42"}, {"10", "-100", "0"},
        {"10,5", "5", "11,025"}, {"0,0001", "50", "0,0002"}, {"0,0003", "50", "0,0004"}, {"-10", "5", "-10,5"}};
    for (const auto& [price, percent, result] : cases)
        EXPECT_EQ(rt::cstr(costing::changedPrice(rt::ccur(price), rt::ccur(percent))), result) << price << " " << percent;
}

namespace {

class PriceChange : public CostList {
protected:
    // Goes through the cost list's own button, so the list stays loaded behind the price change.
    // Tests rely on that when they look at its current cost afterwards.
    Form540& open()
    {
        auto& list = openCostList();
        user.click(list.Command9);
        return app.form<Form540>();
    }
    // Fills in both boxes and sets the answer before the click, because the question comes up
    // during it. Assigning the whole list of answers also discards one left over from an earlier
    // call.
    void change(Form540& w, const char* factor, const char* percent, int answer = forms::mb::Yes)
    {
        retype(w.Text9, factor);
        retype(w.Text1, percent);
        dialogs->messageAnswers = {answer};
        user.click(w.Command9);
    }
    std::vector<std::string> prices()
    {
        std::vector<std::string> out;
        // A fixed order that is not the list's: index 2 is Mutter, the only cost of factor 1002.
        for (const char* c : {"Skruv", "Bult", "Mutter", "O'Hara"})
            out.push_back(storedCost(c, "Pris"));
        return out;
    }
};

} // namespace

TEST_F(PriceChange, ChangesThePricesOfOneFactorByAPercentage)
{
    auto& w = open();
    EXPECT_EQ(app.focused(), &w.Text9);
    change(w, "1001", "5", forms::mb::No);
    EXPECT_EQ(prices(), (std::vector<std::string>{"10", "0,40", "10", "7"})) << "no: nothing";
    messages();
    change(w, "1001", "5");
    EXPECT_EQ(messages(), (std::vector<std::string>{"Vill du ändra priset på alla dessa kostnader ?"}));
    EXPECT_EQ(prices(), (std::vector<std::string>{"10,50", ",42", "10", "7"}));
    // The second change starts from the prices as stored: 10,50 * 1,05 = 11,025 becomes 11,03, and
    // 0,42 * 1,05 = 0,441 becomes ,44. The factor typed with decimals still matches the stored
    // 1001.
    change(w, "1001,00", "5");
    EXPECT_EQ(prices(), (std::vector<std::string>{"11,03", ",44", "10", "7"})) << "twice, the factor as a number";
    change(w, "1002", "-100");
    EXPECT_EQ(prices()[2], ",00");
    // No cost has this factor. The change runs through without touching a price, and the list
    // still ends on its first cost with the normal pointer.
    change(w, "7777", "5");
    EXPECT_EQ(prices(), (std::vector<std::string>{"11,03", ",44", ",00", "7"}));
    EXPECT_EQ(app.form<Form513>().Data1.recordset().text("Kostnad"), "Bult") << "the list on its first cost";
    EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);
}

// Every cost of the factor, however many: the walk once stopped after
// 30,002 costs and left the rest unchanged.
TEST_F(PriceChange, ChangesThePriceOfEveryCostOfTheFactor)
{
    // The fixture's own costs must go first: two of them cost "10" and would spoil the count of
    // unchanged prices below.
    calc()->execute("DELETE FROM Kostndb");
    // The factor is 1 + i % 2, so odd numbers get 2 and even ones 1. Of 30003 costs 15002 are odd,
    // and the very last is among them, so a walk that ends early shows in both the count and that
    // cost.
    calc()->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30003) "
                    "INSERT INTO Kostndb SELECT printf('K%06d', i), '', '10', '1', 'st', '0', 1 + i % 2 FROM n");
    auto& w = open();
    change(w, "2", "10");
    EXPECT_EQ(calc()->wholeNumbers("SELECT COUNT(*) FROM Kostndb WHERE Pris = '11,00'"),
              (std::vector<std::int64_t>{15002}));
    EXPECT_EQ(calc()->wholeNumbers("SELECT COUNT(*) FROM Kostndb WHERE Pris = '10'"),
              (std::vector<std::int64_t>{15001}));
    EXPECT_EQ(storedCost("K030003", "Pris"), "11,00") << "the last cost";
}

// The new price is rounded to four decimals first, then written with two,
// a half away from zero.
TEST_F(PriceChange, TheNewPriceIsRoundedAsTheListWritesIt)
{
    // Two roundings in a row: 0,1 plus 4,995 % is 0,104995, which becomes 0,1050 and then ,11,
    // where a single rounding to two decimals would give ,10. A half goes away from zero on both
    // sides, so 0,125 gives ,13 and not the even ,12.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"0,125", "0", ",13"}, {"-0,125", "0", "-,13"}, {"0,1", "4,995", ",11"}, {"10,5", "5", "11,03"},
        {"1001,00", "0", "1001,00"}};
    auto& w = open();
    for (const auto& [price, percent, written] : cases) {
        // The price is put straight into the database in a form the list itself would not write.
        // Even a change of 0 percent then rewrites it with two decimals.
        calc()->execute("UPDATE Kostndb SET Pris = ? WHERE Kostnad IN ('Skruv', 'Bult')", {std::string(price)});
        change(w, "1001", percent);
        EXPECT_EQ(prices(), (std::vector<std::string>{written, written, "10", "7"})) << price << " " << percent;
    }
}

// Typing in the list's panel over a cost another program changed
// meanwhile: the price change writes the list first and asks the one
// question over it. Kept, the typing stays, no price changes and the other
// program's change stands; read anew, the list shows the cost as stored and
// the prices change.
TEST_F(PriceChange, TypingInTheListOverACostChangedElsewhereIsAskedAboutFirst)
{
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "the typing kept" : "read anew");
        calc()->execute("UPDATE Kostndb SET leverandoer = '', Pris = '0,40' WHERE Kostnad = 'Bult'");
        auto& list = openCostList();
        user.click(list.Command8);
        retype(list.Text3, "Järnhandeln");
        // Opens the price change while the panel still holds unwritten typing. Nothing is asked at
        // this point; the question belongs to the click that carries out the change.
        user.click(list.Command9);
        auto& w = app.form<Form540>();
        {
            test::OtherProgram other(sys::DriveC::map(costing::kCalcDatabase));
            ASSERT_EQ(other.run("UPDATE Kostndb SET leverandoer = 'Andra programmet' WHERE Kostnad = 'Bult'"),
                      SQLITE_OK);
        }
        messages();
        retype(w.Text9, "1001");
        retype(w.Text1, "5");
        // The list stores no cost as new: "Ja" reads it anew, "Nej" keeps the typing.
        dialogs->messageAnswers = {forms::mb::Yes, keep ? forms::mb::No : forms::mb::Yes};
        // The first answer accepts the price change itself and the second goes to the question
        // about the changed cost, so with "Nej" the user has already agreed and the prices must
        // still stay.
        user.click(w.Command9);
        const std::vector<std::string> asked = messages();
        ASSERT_EQ(asked.size(), 2u);
        EXPECT_EQ(asked[1], data::changedElsewhereQuestion(false, false));
        EXPECT_EQ(storedCost("Bult", "leverandoer"), "Andra programmet") << "the other program's change stands";
        if (keep) {
            EXPECT_EQ(list.Text3.text(), "Järnhandeln") << "the typing stays";
            EXPECT_EQ(storedCost("Bult", "Pris"), "0,40") << "no price changed";
        } else {
            EXPECT_EQ(list.Text3.text(), "Andra programmet") << "the cost as stored";
            EXPECT_EQ(storedCost("Bult", "Pris"), ",42");
        }
        app.dispatch([&] {
            for (forms::Form* f : app.loadedForms())
                app.unloadForm(*f);
        });
        dialogs->messageAnswers.clear();
    }
}

TEST_F(PriceChange, NothingChangesWhenAnInputOrACostIsNoNumber)
{
    auto& w = open();
    change(w, "", "5");
    change(w, "1001", "fem");
    EXPECT_EQ(messages().size(), 4u) << "each: the question, then why nothing changed";
    EXPECT_EQ(prices(), (std::vector<std::string>{"10", "0,40", "10", "7"}));

    // In name order Bult comes before Skruv, so its new price has been worked out when the walk
    // meets "tio". That Bult keeps 0,40 shows the change to be all or nothing: one unreadable
    // price undoes the whole run.
    calc()->execute("UPDATE Kostndb SET Pris = 'tio' WHERE Kostnad = 'Skruv'");
    change(w, "1001", "5");
    const auto told = messages();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_NE(told[1].find("Skruv"), std::string::npos) << "the cost is named";
    EXPECT_EQ(prices(), (std::vector<std::string>{"tio", "0,40", "10", "7"})) << "Bult, changed before it, too";
}

// ---------------------------------------------------------------- a new cost and the steps that move the list

// The search, the grid, the printout and the price change move the list
// themselves. Over a new cost they store it as "OK" does (its questions and
// its notice) and go on from the list, so that what is typed next goes into
// the cost the panel then shows; a new cost "OK" does not store stops the
// step and stays open, and "OK" then stores it. A new cost left with
// "Avbryt" stays the list's unsaved record, which the step stores as any
// changed record.
TEST_F(CostList, TheStepsThatMoveTheListStoreAnOpenNewCostAsOkDoes)
{
    // The order of the values matters: the step is used as an index into the list of expected
    // costs further down, so a new step needs its entry there at the same place.
    enum class Step { Search, Grid, Printout, PriceChange };
    enum class NewCost { Accepted, NameTaken, FactorMissing, LeftWithAvbryt };
    const std::pair<Step, const char*> steps[] = {
        {Step::Search, "search"}, {Step::Grid, "grid"}, {Step::Printout, "printout"},
        {Step::PriceChange, "price change"}};
    const std::pair<NewCost, const char*> kinds[] = {{NewCost::Accepted, "accepted"},
                                                     {NewCost::NameTaken, "name taken"},
                                                     {NewCost::FactorMissing, "factor missing"},
                                                     {NewCost::LeftWithAvbryt, "left with Avbryt"}};
    // Name, supplier, price and factor of every stored cost, in name order. Comparing the whole
    // table catches a cost stored twice or typing that ended up in the wrong one.
    const auto storedCosts = [&] {
        std::vector<std::string> out;
        for (const auto& r : calc()->query("SELECT Kostnad, leverandoer, Pris, Faktor FROM Kostndb ORDER BY Kostnad"))
            out.push_back(data::displayText(r[0]) + "|" + data::displayText(r[1]) + "|" + data::displayText(r[2]) +
                          "|" + data::displayText(r[3]));
        return out;
    };
    for (const auto& [step, stepName] : steps) {
        for (const auto& [kind, kindName] : kinds) {
            SCOPED_TRACE(std::string(stepName) + ", " + kindName);
            setCosts({{"Skruv", "10", "1", "st", "0", 1001},
                      {"Bult", "0,40", "1", "st", "0", 1001},
                      {"Mutter", "10", "1", "st", "0", 1002},
                      {"O'Hara", "7", "1", "st", "0", 1}});
            sink->documents.clear();
            dialogs->inputPrompts.clear();
            auto& list = openCostList();
            user.click(list.Command4);
            user.type(list.Text1, kind == NewCost::NameTaken ? "skruv" : "Tejp");
            user.type(list.Text4, "2");
            user.type(list.Text14, "st");
            // The factor is emptied and the coming question answered with "1". The answer fills
            // the box, but the step stops all the same; it takes a later "OK" to store the cost.
            if (kind == NewCost::FactorMissing) {
                app.dispatch([&] { list.Text17.setText(""); });
                dialogs->inputAnswers = {"1"};
            }
            if (kind == NewCost::LeftWithAvbryt)
                user.click(list.Command6);
            messages();
            // The counter runs on through all the rounds, so the round compares with its value
            // from before the step and not with zero.
            const int printerDialogs = dialogs->printerDialogs;

            switch (step) {
            case Step::Search:
                user.type(list.Text9, "S");
                break;
            case Step::Grid:
                user.selectGridRow(list.DBGrid1, 1);
                break;
            case Step::Printout:
                dialogs->printerAnswers.push_back({"PDF", "", 1, false});
                user.click(list.Command2);
                break;
            case Step::PriceChange: {
                user.click(list.Command9);
                auto& change = app.form<Form540>();
                retype(change.Text9, "1001");
                retype(change.Text1, "10");
                dialogs->messageAnswers = {forms::mb::Yes};
                user.click(change.Command9);
                break;
            }
            }
            const std::vector<std::string> told = messages();
            const bool changed = step == Step::PriceChange;

            if (kind == NewCost::Accepted || kind == NewCost::LeftWithAvbryt) {
                EXPECT_EQ(storedCosts(),
                          (std::vector<std::string>{changed ? "Bult||,44|1001" : "Bult||0,40|1001", "Mutter||10|1002",
                                                    "O'Hara||7|1", changed ? "Skruv||11,00|1001" : "Skruv||10|1001",
                                                    "Tejp||2|1"}));
                EXPECT_EQ(list.Data1.recordset().editMode(), data::EditMode::None);
                EXPECT_FALSE(list.Command1.visible()) << "the window is back on the list";
                EXPECT_FALSE(list.Text1.visible());
                EXPECT_TRUE(list.Command8.visible());
                // Where each step leaves the list: the search for "S" on Skruv, grid row 1 on
                // Mutter, the printout on the last cost, which is now Tejp, and the price change
                // on the first, Bult.
                const char* const on[] = {"Skruv", "Mutter", "Tejp", "Bult"};
                EXPECT_EQ(current(list), on[static_cast<int>(step)]) << "the step went on";
                if (step == Step::Printout) {
                    ASSERT_EQ(sink->documents.size(), 1u);
                    EXPECT_NE(sink->documents[0].pages.at(0).findText("Tejp"), nullptr);
                }
                // What is typed next goes into the cost the panel shows.
                const std::string shown = current(list);
                user.click(list.Command8);
                retype(list.Text3, "Skrivet");
                user.click(list.Command3);
                EXPECT_EQ(storedCost(shown, "leverandoer"), "Skrivet");
                EXPECT_EQ(storedCosts().size(), 5u);
            } else {
                if (kind == NewCost::NameTaken) {
                    EXPECT_EQ(told.empty() ? "" : told.back(), costing::kCostNotAdded) << "told why";
                } else {
                    EXPECT_EQ(dialogs->inputPrompts, (std::vector<std::string>{"Faktor måste skrivas in."}));
                    EXPECT_EQ(list.Text17.text(), "1");
                }
                EXPECT_EQ(storedCosts(), (std::vector<std::string>{"Bult||0,40|1001", "Mutter||10|1002",
                                                                   "O'Hara||7|1", "Skruv||10|1001"}))
                    << "nothing stored, and no price changed";
                EXPECT_EQ(list.Data1.recordset().editMode(), data::EditMode::AddNew) << "the new cost stays open";
                EXPECT_TRUE(list.Command1.visible());
                EXPECT_TRUE(list.Text1.visible());
                EXPECT_EQ(list.Text4.text(), "2");
                EXPECT_EQ(dialogs->printerDialogs, printerDialogs) << "nothing is printed";
                EXPECT_TRUE(sink->documents.empty());
                // Only a taken name needs correcting by hand. In the other case the answer already
                // given has filled in the factor, and "OK" can store the cost as it stands.
                if (kind == NewCost::NameTaken)
                    retype(list.Text1, "Tejp");
                user.click(list.Command1);
                EXPECT_FALSE(list.Command1.visible());
                EXPECT_EQ(storedCosts(), (std::vector<std::string>{"Bult||0,40|1001", "Mutter||10|1002",
                                                                   "O'Hara||7|1", "Skruv||10|1001", "Tejp||2|1"}));
            }
            // A step that was stopped never uses the answers laid out for it, such as the "Ja" for
            // the price change. Left in place they would answer a question of the next round.
            dialogs->printerAnswers.clear();
            dialogs->inputAnswers.clear();
            dialogs->messageAnswers.clear();
            app.dispatch([&] {
                for (forms::Form* f : app.loadedForms())
                    app.unloadForm(*f);
            });
        }
    }
}

// ---------------------------------------------------------------- currency

TEST_F(CostList, ACurrencyRowConvertsItsFactorsPricesBeforeItIsStored)
{
    setCosts({{"Färg", "10", "1", "l", "0", 101}});
    setCalculations({{"Hylla", {{"Färg", 10000}}}});
    auto& w = openCalculation();
    EXPECT_EQ(rows(w), (std::vector<std::string>{"Färg|1|l|10|10"}));
    app.dispatch([&] { app.show<Form541>(); });
    auto& rates = app.form<Form541>();
    // Enter leads through a row as factor, name and rate, and then on to the factor of the next
    // row.
    user.type(rates.c[0], "101\r");
    EXPECT_EQ(app.focused(), &rates.arute[0]);
    user.type(rates.arute[0], "Dollar\r");
    EXPECT_EQ(app.focused(), &rates.brute[0]);
    user.type(rates.brute[0], "9\r");
    EXPECT_EQ(app.focused(), &rates.c[1]);
    // Choosing the same calculation again makes it compute anew, now with the rate of 9: 10 * 9 =
    // 90. The currency table has not been stored, so the rates must come from its open window.
    user.chooseCombo(w.Produktbox, 0);
    EXPECT_EQ(rows(w), (std::vector<std::string>{"Färg|1|l|90|90"})) << "unsaved rates count";
    EXPECT_EQ(w.Text50.text(), "90,00") << "still Material";
}

TEST_F(CostList, TheCurrencyTableFillsZerosAndIsStoredByTillbaka)
{
    auto& list = openCostList();
    user.click(list.Command10);
    auto& rates = app.form<Form541>();
    ASSERT_TRUE(rates.visible());
    // Only a name is typed in this row. Moving the focus on fills its empty rate and factor with
    // "0", while the row after it, which has no name, stays blank.
    user.type(rates.arute[3], "Euro");
    user.focus(rates.brute[3]);
    user.focus(rates.c[4]);
    user.focus(rates.arute[5]);
    EXPECT_EQ(rates.brute[3].text(), "0");
    EXPECT_EQ(rates.c[3].text(), "0");
    EXPECT_EQ(rates.brute[4].text(), "") << "a row without a name";
    // Index 19 is the last row, so Enter has no next row to go to and the focus must stay where it
    // is.
    user.type(rates.brute[19], "\r");
    EXPECT_EQ(app.focused(), &rates.brute[19]);
    user.click(rates.Command1);
    EXPECT_FALSE(app.isLoaded<Form541>());
    // Read back from the file itself, since the window is gone. The columns are numbered from 1
    // and the boxes from 0, so the row typed at index 3 is found in a4, b4 and c4, with its name
    // in b4.
    auto stored = data::openWindowsPath("c:\\ZK_Kalk\\val.mdb")->query("SELECT a4, b4, c4 FROM Valuta");
    EXPECT_EQ(stored[0], (std::vector<data::Value>{std::string("0"), std::string("Euro"), std::string("0")}));
}
