// Two programs on one calc.mdb: the product calculation open here while
// another program stores the same calculation. Leaving it by "Tillbaka" or
// by choosing another calculation never writes over the other program's
// change; the one question tells it, and the typing stays unless the user
// chose to read the calculation anew. Without another program nothing is
// asked, and a calculation nothing was typed into is not written.
#include "costing/costing_fixture.h"

#include "platform/data/changed_elsewhere.h"
#include "platform/system/paths.h"
#include "support/storage_faults.h"
#include "support/what_came_before.h"

#include <algorithm>

using namespace zk;
using costing::Form515;

namespace {

enum class Leave { Tillbaka, OtherCalculation };
enum class Other { Nothing, ChangesTheTypedField, ChangesAnotherField, Deletes };

class ProductTwoPrograms : public test::CostingTest {
protected:
    ProductTwoPrograms() { storeBoth(); }
    // The costs, and two calculations each stored as the window computes
    // it; the window closed.
    void storeBoth()
    {
        if (app.isLoaded<Form515>())
            app.dispatch([&] { app.unload<Form515>(); });
        setCosts({{"Skruv", "189", "200", "st", "0", 1}, {"Montering", "450", "1", "tim", "0", 3}});
        setCalculations({{"Bord", {{"Montering", 10000}}}, {"Hylla", {{"Skruv", 100000}, {"Montering", 5000}}}});
        auto& w = openCalculation();
        app.dispatch([&] { w.Produktbox.setText("Hylla"); });
        user.click(w.Command5);
        app.dispatch([&] { app.unload<Form515>(); });
        messages();
    }
    test::OtherProgram& other()
    {
        if (!other_)
            other_ = std::make_unique<test::OtherProgram>(sys::DriveC::map("c:\\ZK_Kalk\\calc.mdb"));
        return *other_;
    }
    // The rows the program has written so far.
    std::string rowsWritten() { return data::displayText(calc()->query("SELECT total_changes()").front().front()); }
    void otherDoes(Other what)
    {
        auto& o = other();
        switch (what) {
        case Other::Nothing:
            break;
        case Other::ChangesTheTypedField:
            ASSERT_EQ(o.run("UPDATE Produkt SET Svinn = 50000 WHERE Produkt = 'Hylla'"), 0);
            break;
        case Other::ChangesAnotherField:
            ASSERT_EQ(o.run("UPDATE Produkt SET Komentar = 'Annan' WHERE Produkt = 'Hylla'"), 0);
            break;
        case Other::Deletes:
            ASSERT_EQ(o.run("DELETE FROM Produktsamling WHERE Produkt = 'Hylla'"), 0);
            ASSERT_EQ(o.run("DELETE FROM Produkt WHERE Produkt = 'Hylla'"), 0);
            break;
        }
    }
    // "Hylla" open in the window.
    Form515& openHylla()
    {
        auto& w = openCalculation();
        app.dispatch([&] { w.Produktbox.setText("Hylla"); });
        return w;
    }
    // The leaving went on: the other calculation open, or the window hidden.
    static void expectLeft(Form515& w, Leave how)
    {
        if (how == Leave::OtherCalculation)
            EXPECT_EQ(w.current_prod, "Bord");
        else
            EXPECT_FALSE(w.visible());
    }
    void leave(Form515& w, Leave how)
    {
        if (how == Leave::Tillbaka)
            user.click(w.Command5);
        else
            user.chooseCombo(w.Produktbox, 0);   // "Bord"
    }
    std::unique_ptr<test::OtherProgram> other_;
    std::string row(const std::string& name)
    {
        return other().text("SELECT group_concat(v, '|') FROM (SELECT Antall AS v FROM Produkt WHERE Produkt = '" +
                            name +
                            "' UNION ALL SELECT Prstk FROM Produkt WHERE Produkt = '" + name +
                            "' UNION ALL SELECT Svinn FROM Produkt WHERE Produkt = '" + name +
                            "' UNION ALL SELECT Komentar FROM Produkt WHERE Produkt = '" + name +
                            "' UNION ALL SELECT Salgxmva FROM Produkt WHERE Produkt = '" + name + "')");
    }
};

struct Case {
    Other other;
    Leave leave;
    bool readAnew;
};

std::string describe(const Case& c)
{
    const char* others[] = {"nothing", "the typed field", "another field", "deletes"};
    return std::string("other: ") + others[static_cast<int>(c.other)] +
           (c.leave == Leave::Tillbaka ? ", Tillbaka" : ", other calculation") +
           (c.readAnew ? ", read anew" : ", kept");
}

} // namespace

TEST_F(ProductTwoPrograms, AnotherProgramsChangeIsNeverWrittenOverAndTheTypingStaysUnlessReadAnew)
{
    const Case cases[] = {
        {Other::ChangesTheTypedField, Leave::Tillbaka, false}, {Other::ChangesTheTypedField, Leave::Tillbaka, true},
        {Other::ChangesTheTypedField, Leave::OtherCalculation, false},
        {Other::ChangesTheTypedField, Leave::OtherCalculation, true},
        {Other::ChangesAnotherField, Leave::Tillbaka, false}, {Other::ChangesAnotherField, Leave::Tillbaka, true},
        {Other::ChangesAnotherField, Leave::OtherCalculation, false},
        {Other::ChangesAnotherField, Leave::OtherCalculation, true},
        {Other::Deletes, Leave::Tillbaka, false}, {Other::Deletes, Leave::Tillbaka, true},
        {Other::Deletes, Leave::OtherCalculation, false}, {Other::Deletes, Leave::OtherCalculation, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c));
        auto& w = openHylla();
        retype(w.Text29, "7\r");
        ASSERT_EQ(w.Text29.text(), "7");
        otherDoes(c.other);
        const std::string storedByOther = row("Hylla");
        messages();
        dialogs->messageAnswers.push_back(c.readAnew ? forms::mb::Yes : forms::mb::No);
        leave(w, c.leave);

        const bool removed = c.other == Other::Deletes;
        EXPECT_EQ(messages(), std::vector<std::string>{data::changedElsewhereQuestion(removed, false)});
        EXPECT_EQ(row("Hylla"), storedByOther) << "the other program's change stays";
        EXPECT_TRUE(w.visible()) << "the window stays";
        if (!c.readAnew) {
            EXPECT_EQ(w.current_prod, "Hylla");
            EXPECT_EQ(w.Produktbox.text(), "Hylla");
            EXPECT_EQ(w.Text29.text(), "7") << "the typing stays";
        } else if (removed) {
            EXPECT_EQ(w.Produktbox.text(), "Bord") << "what is stored now";
            EXPECT_EQ(w.current_prod, "Bord");
        } else {
            EXPECT_EQ(w.Produktbox.text(), "Hylla");
            EXPECT_EQ(w.Text29.text(), c.other == Other::ChangesTheTypedField ? "5" : "0") << "as stored now";
            if (c.other == Other::ChangesAnotherField) {
                EXPECT_EQ(w.Text9.text(), "Annan");
            }
            // Left again, it goes without a question: nothing was typed since.
            leave(w, c.leave);
            EXPECT_EQ(messages(), std::vector<std::string>{});
            EXPECT_EQ(stored("Hylla", "Svinn"), c.other == Other::ChangesTheTypedField ? "50000" : "0");
            EXPECT_EQ(stored("Hylla", "Komentar"), c.other == Other::ChangesAnotherField ? "Annan" : "");
        }
        storeBoth();
    }
}

// Nothing typed: leaving writes nothing, so another program's change, or
// its removal, stays and nothing is asked. So too where the window works
// out results other than those stored (the cost list changed since they
// were stored): they give way to the other program's row, and only alone
// does the window store them.
TEST_F(ProductTwoPrograms, NothingTypedLeavesAnotherProgramsChangeWithoutAQuestion)
{
    for (bool costChanged : {false, true}) {
        for (Other what : {Other::Nothing, Other::ChangesTheTypedField, Other::ChangesAnotherField, Other::Deletes}) {
            for (Leave how : {Leave::Tillbaka, Leave::OtherCalculation}) {
                if (what == Other::Nothing && !costChanged)
                    continue;   // nothing to write: AloneTheTypingIsStored...
                SCOPED_TRACE(describe({what, how, false}) + (costChanged ? ", the cost changed since" : ""));
                if (costChanged) {
                    ASSERT_EQ(other().run("UPDATE Kostndb SET Pris = '500' WHERE Kostnad = 'Montering'"), 0);
                }
                const std::string prstkBefore = stored("Hylla", "Prstk");
                auto& w = openHylla();
                otherDoes(what);
                const std::string storedByOther = row("Hylla");
                messages();
                leave(w, how);
                EXPECT_EQ(messages(), std::vector<std::string>{});
                if (what == Other::Nothing)
                    EXPECT_NE(stored("Hylla", "Prstk"), prstkBefore) << "the results of the lines as they cost now";
                else
                    EXPECT_EQ(row("Hylla"), storedByOther);
                expectLeft(w, how);
                storeBoth();
            }
        }
    }
}

// Without another program: what was typed is stored, nothing is asked, and
// a calculation nothing was typed into is not written at all.
TEST_F(ProductTwoPrograms, AloneTheTypingIsStoredWithoutAQuestionAndNothingTypedWritesNothing)
{
    for (Leave how : {Leave::Tillbaka, Leave::OtherCalculation}) {
        SCOPED_TRACE(how == Leave::Tillbaka ? "Tillbaka" : "other calculation");
        auto& w = openHylla();
        messages();
        const std::string before = rowsWritten();
        leave(w, how);
        EXPECT_EQ(messages(), std::vector<std::string>{});
        EXPECT_EQ(rowsWritten(), before) << "nothing typed, nothing written"; 

        auto& again = openHylla();
        retype(again.Text29, "7\r");
        leave(again, how);
        EXPECT_EQ(messages(), std::vector<std::string>{});
        EXPECT_EQ(stored("Hylla", "Svinn"), "70000");
        expectLeft(again, how);
        storeBoth();
    }
}

// A failed disk or file at the leaving is told as what it is, never as
// another program's change: the window stays with what was typed, and the
// next try stores it.
TEST_F(ProductTwoPrograms, AFailedDiskOrFileIsToldAsWhatItIsAndTheWindowKeepsTheTyping)
{
    const bool faulted = forEveryStorageFault([&](const test::StorageFault& fault) {
        for (Leave how : {Leave::Tillbaka, Leave::OtherCalculation}) {
            SCOPED_TRACE(how == Leave::Tillbaka ? "Tillbaka" : "other calculation");
            auto& w = openHylla();
            retype(w.Text29, "7\r");
            messages();
            fault.fail();
            leave(w, how);
            ASSERT_NO_FATAL_FAILURE(expectToldAsWhatFailed(fault.told));
            EXPECT_TRUE(w.visible());
            EXPECT_EQ(w.current_prod, "Hylla");
            EXPECT_EQ(w.Produktbox.text(), "Hylla");
            EXPECT_EQ(w.Text29.text(), "7");
            fault.mend();
            app.dispatch([&] { app.unload<messages::FormMsgF54>(); });
            leave(w, how);
            EXPECT_EQ(messages(), std::vector<std::string>{});
            EXPECT_EQ(stored("Hylla", "Svinn"), "70000");
            storeBoth();
        }
    });
    if (!faulted)
        GTEST_SKIP() << test::SmallDisk::whyNot();
}

// The rows' cells write their line, or their cost in the cost list, at
// once, and the quantity rescales the lines: each only over what was read.
// Another program's change is told with the one question as the cell is
// left; the window stays with the typing, which leaving tries again,
// unless the user reads anew.
TEST_F(ProductTwoPrograms, ACellsWriteBackNeverWritesOverAnotherProgramsChange)
{
    struct Case {
        const char* what;
        std::vector<std::string> otherSql;
        bool removed;
        const char* typed;
        const char* storedSql;          // what the other program stored stays
        const char* storedByOther;
    };
    const Case cases[] = {
        {"the line's quantity",
         {"UPDATE Produktsamling SET Antall = 200000 WHERE Produktlistedel = 'Skruv'"},
         false, "12", "SELECT Antall FROM Produktsamling WHERE Produktlistedel = 'Skruv'", "200000"},
        {"the line removed",
         {"DELETE FROM Produktsamling WHERE Produkt = 'Hylla' AND Produktlistedel = 'Skruv'"},
         true, "12", "SELECT count(*) FROM Produktsamling WHERE Produktlistedel = 'Skruv'", "0"},
        {"the cost's price", {"UPDATE Kostndb SET Pris = '250' WHERE Kostnad = 'Skruv'"}, false, "2",
         "SELECT Pris FROM Kostndb WHERE Kostnad = 'Skruv'", "250"},
        {"a line under a new quantity",
         {"UPDATE Produktsamling SET Antall = 300000 WHERE Produktlistedel = 'Skruv'"},
         false, "2", "SELECT Antall FROM Produktsamling WHERE Produktlistedel = 'Skruv'", "300000"},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        for (bool readAnew : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (readAnew ? ", read anew" : ", kept"));
            auto& w = openHylla();
            ASSERT_EQ(w.arute[0].text(), "Skruv");
            // Row 0's quantity, row 0's price, the calculation's quantity.
            forms::TextBox& box = k == 2 ? w.drute[0] : k == 3 ? w.Text2 : w.brute[0];
            for (const std::string& sql : c.otherSql)
                ASSERT_EQ(other().run(sql), 0);
            messages();
            dialogs->messageAnswers.push_back(readAnew ? forms::mb::Yes : forms::mb::No);
            if (k == 3) {
                retype(box, std::string(c.typed) + "\r");   // Enter rescales
            } else {
                retype(box, c.typed);
                user.click(w.Command5);   // "Tillbaka" leaves the cell first
            }
            EXPECT_EQ(messages(), std::vector<std::string>{data::changedElsewhereQuestion(c.removed, false)});
            EXPECT_EQ(other().text(c.storedSql), c.storedByOther);
            EXPECT_TRUE(w.visible()) << "the window stays";
            if (!readAnew) {
                EXPECT_EQ(box.text(), c.typed) << "the typing stays";
                // Left again, it is tried again and asked again.
                dialogs->messageAnswers.push_back(forms::mb::No);
                user.click(w.Command5);
                EXPECT_EQ(messages(), std::vector<std::string>{data::changedElsewhereQuestion(c.removed, false)});
                EXPECT_TRUE(w.visible());
                EXPECT_EQ(other().text(c.storedSql), c.storedByOther);
            } else {
                EXPECT_NE(box.text(), c.typed) << "as stored now";
                user.click(w.Command5);
                EXPECT_EQ(messages(), std::vector<std::string>{});
                EXPECT_FALSE(w.visible());
                EXPECT_EQ(other().text(c.storedSql), c.storedByOther);
            }
            storeBoth();
        }
    }
}

// A line's quantity typed while another program changed the calculation
// elsewhere (another line with the results of its lines, or the comment):
// the typing is stored unasked, the other program's change stays, and the
// results stored are those of the calculation as stored now, so that
// opened again and left, it writes nothing.
TEST_F(ProductTwoPrograms, AnotherProgramsChangeBesideATypedLineIsNoConflictAndTheResultsAreThoseOfWhatIsStored)
{
    struct Case {
        const char* what;
        std::vector<std::string> otherSql;
        const char* storedSql;
        const char* storedByOther;
    };
    const Case cases[] = {
        {"another line and its results",
         {"UPDATE Produktsamling SET Antall = 8000 WHERE Produkt = 'Hylla' AND Produktlistedel = 'Montering'",
          "UPDATE Produkt SET Prstk = 2272000, Salgxmva = 2272000, salginkmva = 2840000 WHERE Produkt = 'Hylla'"},
         "SELECT Antall FROM Produktsamling WHERE Produkt = 'Hylla' AND Produktlistedel = 'Montering'", "8000"},
        {"the comment", {"UPDATE Produkt SET Komentar = 'Annan' WHERE Produkt = 'Hylla'"},
         "SELECT Komentar FROM Produkt WHERE Produkt = 'Hylla'", "Annan"},
    };
    for (const Case& c : cases) {
        for (Leave how : {Leave::Tillbaka, Leave::OtherCalculation}) {
            SCOPED_TRACE(std::string(c.what) + (how == Leave::Tillbaka ? ", Tillbaka" : ", other calculation"));
            auto& w = openHylla();
            ASSERT_EQ(w.arute[0].text(), "Skruv");
            retype(w.brute[0], "12");
            for (const std::string& sql : c.otherSql)
                ASSERT_EQ(other().run(sql), 0);
            messages();
            dialogs->messageAnswers = {forms::mb::No};
            leave(w, how);
            EXPECT_EQ(messages(), std::vector<std::string>{});
            expectLeft(w, how);
            EXPECT_EQ(other().text("SELECT Antall FROM Produktsamling WHERE Produkt = 'Hylla' AND "
                                   "Produktlistedel = 'Skruv'"),
                      "120000")
                << "the typing is stored";
            EXPECT_EQ(other().text(c.storedSql), c.storedByOther) << "the other program's change stays";
            const std::string results = row("Hylla");
            if (how == Leave::OtherCalculation)
                leave(w, Leave::Tillbaka);
            auto& again = openHylla();
            const std::string before = rowsWritten();
            leave(again, how);
            EXPECT_EQ(messages(), std::vector<std::string>{});
            EXPECT_EQ(rowsWritten(), before) << "the results stored are those of what is stored";
            EXPECT_EQ(row("Hylla"), results);
            storeBoth();
        }
    }
}

class ProductTwoProgramsHistory : public ProductTwoPrograms {
protected:
    // Whatever the window did before (historiesOf(which)), another
    // program's change is never written over, the one question tells it,
    // the typing stays unless read anew, and with the other program idle
    // nothing is asked.
    void whateverCameBefore(test::Histories which)
    {
        using test::Before;
        // The window stores no calculation as new.
        for (const std::vector<Before>& history : test::historiesStoringNothingAsNew(which)) {
            for (Other what :
                 {Other::ChangesTheTypedField, Other::ChangesAnotherField, Other::Deletes, Other::Nothing}) {
                for (Leave how : {Leave::Tillbaka, Leave::OtherCalculation}) {
                    SCOPED_TRACE(test::nameOf(history) + ", " + describe({what, how, false}));
                    auto& w = openHylla();
                    retype(w.Text29, "7\r");
                    bool kept = false;
                    const auto ownWrite = [&] {
                        calc()->execute("UPDATE Produkt SET Salgxmva = 990000 WHERE Produkt = 'Hylla'");
                    };
                    const auto earlierConflict = [&](Before before) {
                        ASSERT_EQ(other().run("UPDATE Produkt SET Komentar = 'Förra' WHERE Produkt = 'Hylla'"), 0);
                        messages();
                        dialogs->messageAnswers = {before == Before::Kept ? forms::mb::No : forms::mb::Yes};
                        leave(w, how);
                        ASSERT_EQ(messages().size(), 1u) << "the earlier conflict is asked about";
                        ASSERT_TRUE(w.visible());
                        ASSERT_EQ(w.current_prod, "Hylla");
                        kept = kept || before == Before::Kept;
                        if (before == Before::ReadAnew)
                            retype(w.Text29, "7\r");
                    };
                    if (!test::takeHistory(history, *calc(), "Produkt", ownWrite, earlierConflict))
                        return;
                    otherDoes(what);
                    const std::string storedByOther = row("Hylla");
                    messages();
                    dialogs->messageAnswers = {forms::mb::No};
                    leave(w, how);
                    if (what == Other::Nothing && !kept) {
                        EXPECT_EQ(messages(), std::vector<std::string>{});
                        EXPECT_EQ(stored("Hylla", "Svinn"), "70000") << "the typing is stored";
                        expectLeft(w, how);
                    } else {
                        const bool removed = what == Other::Deletes;
                        EXPECT_EQ(messages(), std::vector<std::string>{data::changedElsewhereQuestion(removed, false)});
                        EXPECT_EQ(row("Hylla"), storedByOther) << "the other program's change stays";
                        EXPECT_TRUE(w.visible()) << "the window stays";
                        EXPECT_EQ(w.current_prod, "Hylla");
                        EXPECT_EQ(w.Text29.text(), "7") << "the typing stays";
                        // Read anew, the typing goes.
                        dialogs->messageAnswers = {forms::mb::Yes};
                        leave(w, how);
                        EXPECT_EQ(messages().size(), 1u);
                        EXPECT_EQ(row("Hylla"), storedByOther) << "the other program's change stays";
                    }
                    storeBoth();
                }
            }
        }
    }
};

// Whatever the window did before (this program's own write of the
// calculation, its calculations deleted and added again, its files opened
// again, an earlier conflict kept or read anew), another program's change
// is never written over, the one question tells it, the typing stays unless
// read anew, and with the other program idle nothing is asked.
TEST_F(ProductTwoProgramsHistory, AfterItsOwnWritesAnotherProgramsChangeIsNeverWrittenOver)
{
    whateverCameBefore(test::Histories::OwnWrites);
}

TEST_F(ProductTwoProgramsHistory, AfterAnEarlierConflictAnotherProgramsChangeIsNeverWrittenOver)
{
    whateverCameBefore(test::Histories::EarlierConflicts);
}
