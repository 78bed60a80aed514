// The budget periods (Form533, Form529), as the launcher's "Budget" opens
// them, over the three delivered periods.
#include "costing/simulation/simulation_fixture.h"

using namespace zk;
using costing::Form529;
using costing::Form533;
using Arrow = data::DataControl::Arrow;

namespace {

// Drives the budget window as a user would, by typing, clicking and browsing, and compares what it
// shows with the rows of the budget table. Each test enters through openBudget, which lands on the
// first delivered period, 2024. Leaving an amount box computes the totals; browsing away or
// beginning a new period writes the one on screen, and a refused write keeps it there. A deletion
// passes through the question form before it reaches the table. Typed values stay in the window,
// so the steps within a test build on the ones before them.
class Budget : public test::SimulationTest {
protected:
    Form533& openBudget()
    {
        user.click(openLauncher().Command3);
        return app.form<Form533>();
    }
    std::vector<std::string> periods()
    {
        std::vector<std::string> out;
        // The rows come in rowid order, so a period written last stands last, and the comparisons
        // below check the order as well as the names.
        for (const auto& r : calc()->query("SELECT Period FROM budget ORDER BY rowid"))
            out.push_back(data::displayText(r[0]));
        return out;
    }
    void browse(Form533& w, Arrow arrow)
    {
        app.dispatch([&] { w.Data1.browse(arrow); });
    }
    void remove(Form533& w, bool yes = true)
    {
        // The click has to come first: it brings up the Form529 question that the next lines take
        // hold of. Command1 there confirms, Command2 declines.
        user.click(w.Command3);
        auto& question = app.form<Form529>();
        user.click(yes ? question.Command1 : question.Command2);
    }
};

} // namespace

TEST_F(Budget, TheFirstPeriodOpensWithItsTotalsComputed)
{
    auto& w = openBudget();
    ASSERT_TRUE(shown<Form533>());
    EXPECT_EQ(w.caption(), "Budget");
    EXPECT_EQ(w.Label8.caption(), "Se vilken tb i % du behöver för att täcka alla dina utgifter.");
    EXPECT_EQ(w.Label9.caption(), "(Används i Produkt Kalkylen).");
    EXPECT_EQ(w.Data1.caption(), " Bläddra / Spara");
    EXPECT_FALSE(w.Command5.visible()) << "Uppgradera is hidden from the design on";
    EXPECT_EQ(w.Text1.text(), "2024");
    EXPECT_EQ(w.Text6.text(), "400000");
    EXPECT_EQ(w.Text7.text(), "500000");
    EXPECT_EQ(w.Text5.text(), "40,0");

    // Browsing shows a period's stored totals until something recomputes.
    app.dispatch([&] { calc()->execute("UPDATE budget SET Tot = 1 WHERE Period = '2025 kvartal 1'"); });
    // The UPDATE went to the table directly, so the records are read again before browsing. The 1
    // it planted differs from what the amounts would add up to, so a recomputation would show.
    w.Data1.refresh();
    browse(w, Arrow::Next);
    EXPECT_EQ(w.Text1.text(), "2025 kvartal 1");
    EXPECT_EQ(w.Text7.text(), "1");
    user.click(w.Command4);
    EXPECT_TRUE(w.Label10.visible());
    EXPECT_TRUE(w.Command6.visible());
    EXPECT_EQ(w.Label10.caption().rfind("Totala kostnader är alla kostnader du har haft i perioden", 0), 0u);
    user.click(w.Command6);
    EXPECT_FALSE(w.Label10.visible());
    EXPECT_FALSE(w.Command6.visible());
}

// Summa, Totalt and Tb %, worked out by hand; the amounts are read in the
// regional format, as they are stored.
TEST_F(Budget, TheTotalsAndTheTbPercent)
{
    struct Case {
        const char* cost;
        const char* expenses;
        const char* profit;
        const char* summa;
        const char* totalt;
        const char* tb;
    };
    // In the first row Summa is 300 + 100 = 400, Totalt 400 + 100 = 500 and Tb % (500 - 300) / 500
    // = 40,0. The boxes show whole numbers but the calculation keeps the decimals: 12,5 gives a
    // Summa of 13, yet Tb % is 2,5 / 15 = 16,7. A Totalt of 0 can't be divided by and gives a
    // plain 0, unlike the ,0 of a computed zero.
    const Case cases[] = {
        {"300", "100", "100", "400", "500", "40,0"},
        {"300", "0", "0", "300", "300", ",0"},                 // costs are everything
        {"500", "100", "-200", "600", "400", "-25,0"},         // a negative profit
        {"12,5", "0", "2,5", "13", "15", "16,7"},              // 12,5 counts 12.5, not 12
        {"1 500", "500", "0", "2000", "2000", "25,0"},         // a blank between digits
        {"100", "0", "-100", "100", "0", "0"},                 // nothing to come in
        {"", "", "", "0", "0", "0"},                           // a new, empty period
    };
    auto& w = openBudget();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cost) + "/" + c.expenses + "/" + c.profit);
        retype(w.Text2, c.cost);
        user.type(w.Text2, "\r");
        EXPECT_EQ(app.focused(), &w.Text3);
        retype(w.Text3, c.expenses);
        user.type(w.Text3, "\r");
        retype(w.Text4, c.profit);
        user.type(w.Text4, "\r");
        // Enter leaves a box and moves the focus on, after Text4 round to Text1, so by now all
        // three amounts have been left and count in the totals.
        EXPECT_EQ(app.focused(), &w.Text1);
        EXPECT_EQ(w.Text6.text(), c.summa);
        EXPECT_EQ(w.Text7.text(), c.totalt);
        EXPECT_EQ(w.Text5.text(), c.tb);
    }
    EXPECT_EQ(w.Text2.text(), "0") << "an emptied box becomes 0 as it is left";

    // A box holding letters stops the computation where it stands; the
    // table refuses it when the period is written.
    retype(w.Text3, "mycket");
    user.type(w.Text3, "\r");
    // The 0 is what the last case left behind, not a new sum.
    EXPECT_EQ(w.Text6.text(), "0");
    // messages() hands over what was told since the last call, so calling it here drops earlier
    // messages and the next call starts with what the browsing causes.
    messages();
    browse(w, Arrow::Next);
    EXPECT_EQ(messages().front().rfind("Ändringar kan inte sparas. Kontrollera att Fältet Period inte är tomt.", 0), 0u);
    EXPECT_EQ(w.Text1.text(), "2024") << "the period stays on screen";
}

TEST_F(Budget, ATbPercentOfZeroIsStoredWithThePeriod)
{
    auto& w = openBudget();
    retype(w.Text2, "100");
    user.type(w.Text2, "\r");
    retype(w.Text3, "0");
    user.type(w.Text3, "\r");
    retype(w.Text4, "-100");
    user.type(w.Text4, "\r");
    browse(w, Arrow::Next);
    EXPECT_TRUE(messages().empty());
    // Totalt is 100 + 0 - 100 = 0, so there is nothing to divide by, and the percent must still
    // reach the table as a value it accepts. Only profpr is compared.
    EXPECT_EQ(data::displayText(calc()->query("SELECT profpr, Tot FROM budget WHERE Period = '2024'")[0][0]), "0");
}

TEST_F(Budget, NyBeginsAPeriodThatIsWrittenWhenLeftAndRefusedWhenItCannotBe)
{
    auto& w = openBudget();
    user.click(w.Command1);
    EXPECT_EQ(app.focused(), &w.Text1);
    EXPECT_EQ(w.Text1.text(), "");
    user.type(w.Text1, "2026\r");
    user.type(w.Text2, "1000\r");
    user.type(w.Text3, "500\r");
    user.type(w.Text4, "500\r");
    EXPECT_EQ(w.Text5.text(), "50,0");
    // The second Ny first writes 2026 and then begins another empty period, the one the refused
    // names below are typed into.
    user.click(w.Command1);
    EXPECT_EQ(periods(), (std::vector<std::string>{"2024", "2025 kvartal 1", "2025 kvartal 2", "2026"}));
    auto row = calc()->query("SELECT Cost, Expenses, Sum, Profit, Tot, profpr FROM budget WHERE Period = '2026'");
    EXPECT_EQ(data::displayText(row[0][5]), "50");

    // A name that is taken, or too long, is refused when it is written;
    // "Ny" then starts nothing and the period stays on screen.
    const std::string refused[] = {"2024", std::string(51, 'x'), ""};
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        retype(w.Text1, name);
        retype(w.Text2, "7");
        messages();
        user.click(w.Command1);
        const auto told = messages();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], "Ändringar kan inte sparas. Kontrollera att Fältet Period inte är tomt. Kontrollera "
                           "också att samma namn inte redan har använts. Kontrollera också att inte för många "
                           "tecken har använts. Period kan ha 50 tecken, övriga 14. Bokstäver kan endast användas "
                           "i period.");
        EXPECT_EQ(w.Text1.text(), name);
        EXPECT_EQ(periods().size(), 4u);
    }
}

TEST_F(Budget, DeletingKeepsTwoPeriods)
{
    auto& w = openBudget();
    remove(w, false);
    EXPECT_FALSE(app.isLoaded<Form529>());
    EXPECT_EQ(periods().size(), 3u);

    // The last period in table order goes: the new last one shows.
    browse(w, Arrow::Last);
    // Clicked here instead of through remove(), since the question's text has to be read before it
    // is answered.
    user.click(w.Command3);
    auto& question = app.form<Form529>();
    EXPECT_EQ(question.Label1.caption(), "Är du säker på att du vill ta bort denna budget period ?");
    user.click(question.Command1);
    EXPECT_FALSE(app.isLoaded<Form529>());
    EXPECT_EQ(periods(), (std::vector<std::string>{"2024", "2025 kvartal 1"}));
    EXPECT_EQ(w.Text1.text(), "2025 kvartal 1");
    EXPECT_EQ(w.Text5.text(), "40,7");

    messages();
    remove(w);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "Minst 2 budget perioder måste finnas i datasystemet. Du kan inte ta bort de 2 sista "
                              "budget perioderna. Om du vill ta bort denna period, lägg då till en ny först, och ta "
                              "därefter bort denna."}));
    EXPECT_EQ(periods().size(), 2u);
    EXPECT_FALSE(app.isLoaded<Form529>());
}

TEST_F(Budget, ADeletionThatCannotBeDoneIsToldAndChangesNothing)
{
    auto& w = openBudget();
    // A file that refuses the deletion.
    calc()->execute("CREATE TRIGGER keep BEFORE DELETE ON budget BEGIN SELECT RAISE(FAIL, 'kept'); END");
    // RAISE(FAIL) in a BEFORE DELETE trigger ends the statement with an error before the row is
    // removed, so the refusal comes from the database itself.
    messages();
    remove(w);
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(periods().size(), 3u);
    EXPECT_EQ(w.Text1.text(), "2024");
    EXPECT_FALSE(app.isLoaded<Form529>());

    // A period begun and not yet written.
    calc()->execute("DROP TRIGGER keep");
    // With the trigger gone and three periods stored, neither the database nor the limit of two
    // stands in the way; only the unwritten state of the new period does.
    user.click(w.Command1);
    remove(w);
    EXPECT_EQ(messages(), (std::vector<std::string>{"Den nya perioden är inte sparad och kan inte tas bort. Gå till "
                                                    "en sparad period med pilknapparna först."}));
    EXPECT_EQ(periods().size(), 3u);
}
