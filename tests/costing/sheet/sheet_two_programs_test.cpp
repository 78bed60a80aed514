// Two programs on one calc.mdb: the calculation sheet open here while
// another program changes the same calculation. A line typed into is
// written only over the line as read, the totals are those of the lines
// as stored, and leaving by "Tillbaka" or by choosing another calculation
// never writes over the other program's change; the one question tells a
// conflict, and the typing stays unless the user chose to read anew.
#include "sheet_fixture.h"

#include "platform/data/changed_elsewhere.h"
#include "platform/system/paths.h"
#include "support/storage_faults.h"
#include "support/what_came_before.h"

#include <algorithm>
#include <memory>

using namespace zk;
using costing::Form502;

namespace {

enum class Leave { Tillbaka, OtherCalculation };
enum class Other { Nothing, ChangesTheTypedField, ChangesAnotherField, Deletes, StoresOtherTotals, RemovesTotals };

class SheetTwoPrograms : public test::SheetTest {
protected:
    SheetTwoPrograms() { storeBoth(); }
    // "Alfa": Frakt 1 × 5 / 8 kr and Montör 2 × 45 / 65 kr, totals 95 and
    // 138 kr; "Beta" one line. The sheet closed.
    void storeBoth()
    {
        if (app.isLoaded<Form502>())
            app.dispatch([&] { app.unload<Form502>(); });
        setSheets({{"Alfa", {{"Frakt", 10000, "e", 50000, 80000}, {"Montör", 20000, "e", 450000, 650000}}, {},
                    950000, 1380000},
                   {"Beta", {{"Lim", 10000, "e", 10000, 20000}}, {}, 10000, 20000}});
        messages();
    }
    test::OtherProgram& other()
    {
        if (!other_)
            other_ = std::make_unique<test::OtherProgram>(sys::DriveC::map("c:\\ZK_Kalk\\calc.mdb"));
        return *other_;
    }
    // The other program's change, with the totals it stores for its lines.
    void otherDoes(Other what)
    {
        switch (what) {
        case Other::Nothing:
            break;
        case Other::ChangesTheTypedField:   // Frakt 3 ×
            ASSERT_EQ(other().run("UPDATE kalk_produkt SET amount = 30000 WHERE produkt = 'Frakt'"), 0);
            ASSERT_EQ(other().run("UPDATE kalk SET totcost = 1050000, totprice = 1540000 WHERE navn = 'Alfa'"), 0);
            break;
        case Other::ChangesAnotherField:    // Frakt at 9 kr
            ASSERT_EQ(other().run("UPDATE kalk_produkt SET price = 90000 WHERE produkt = 'Frakt'"), 0);
            ASSERT_EQ(other().run("UPDATE kalk SET totprice = 1390000 WHERE navn = 'Alfa'"), 0);
            break;
        case Other::Deletes:
            ASSERT_EQ(other().run("DELETE FROM kalk_produkt WHERE produkt = 'Frakt'"), 0);
            ASSERT_EQ(other().run("UPDATE kalk SET totcost = 900000, totprice = 1300000 WHERE navn = 'Alfa'"), 0);
            break;
        case Other::StoresOtherTotals:      // Frakt 3 ×, and totals not those of its lines
            ASSERT_EQ(other().run("UPDATE kalk_produkt SET amount = 30000 WHERE produkt = 'Frakt'"), 0);
            ASSERT_EQ(other().run("UPDATE kalk SET totcost = 1, totprice = 2 WHERE navn = 'Alfa'"), 0);
            break;
        case Other::RemovesTotals:
            ASSERT_EQ(other().run("DELETE FROM kalk WHERE navn = 'Alfa'"), 0);
            break;
        }
    }
    void leave(Form502& w, Leave how)
    {
        if (how == Leave::Tillbaka)
            user.click(w.Command1);
        else
            user.chooseCombo(w.Produktbox, 1);   // "Beta"
    }
    // The leaving went on: the other calculation open, or the sheet closed.
    void expectLeft(Form502& w, Leave how)
    {
        if (how == Leave::OtherCalculation)
            EXPECT_EQ(w.current_prod, "Beta");
        else
            EXPECT_FALSE(shown<Form502>());
    }
    std::vector<std::string> stored() { return storedSheetLines("Alfa"); }
    std::string rowsWritten() { return data::displayText(calc()->query("SELECT total_changes()").front().front()); }

    std::unique_ptr<test::OtherProgram> other_;
};

std::string describe(Other other, Leave leave, bool readAnew)
{
    const char* others[] = {"nothing", "the typed field", "another field", "deletes", "other totals",
                            "removes the totals"};
    return std::string("other: ") + others[static_cast<int>(other)] +
           (leave == Leave::Tillbaka ? ", Tillbaka" : ", other calculation") + (readAnew ? ", read anew" : ", kept");
}

} // namespace

TEST_F(SheetTwoPrograms, AnotherProgramsChangeIsNeverWrittenOverAndTheTypingStaysUnlessReadAnew)
{
    for (Other what : {Other::ChangesTheTypedField, Other::ChangesAnotherField, Other::Deletes}) {
        for (Leave how : {Leave::Tillbaka, Leave::OtherCalculation}) {
            for (bool readAnew : {false, true}) {
                SCOPED_TRACE(describe(what, how, readAnew));
                auto& w = openSheet();
                ASSERT_EQ(w.current_prod, "Alfa");
                ASSERT_EQ(w.arute[0].text(), "Frakt");
                retype(w.drute[0], "4");
                otherDoes(what);
                const auto linesByOther = stored();
                const std::string totalsByOther = storedTotals("Alfa");
                messages();
                dialogs->messageAnswers.push_back(readAnew ? forms::mb::Yes : forms::mb::No);
                leave(w, how);

                const bool removed = what == Other::Deletes;
                ASSERT_TRUE(app.isLoaded<Form502>());
                EXPECT_EQ(messages(), std::vector<std::string>{data::changedElsewhereQuestion(removed, false)});
                EXPECT_EQ(stored(), linesByOther) << "the other program's lines stay";
                EXPECT_EQ(storedTotals("Alfa"), totalsByOther) << "and its totals";
                EXPECT_TRUE(w.visible()) << "the sheet stays";
                EXPECT_EQ(w.current_prod, "Alfa");
                EXPECT_EQ(w.Produktbox.text(), "Alfa");
                if (!readAnew) {
                    EXPECT_EQ(w.drute[0].text(), "4") << "the typing stays";
                    // Left once more, it is asked again; read anew, the
                    // sheet shows what is stored and leaves unasked after.
                    dialogs->messageAnswers.push_back(forms::mb::Yes);
                    leave(w, how);
                    ASSERT_TRUE(app.isLoaded<Form502>());
                    EXPECT_EQ(messages(), std::vector<std::string>{data::changedElsewhereQuestion(removed, false)});
                }
                EXPECT_EQ(w.arute[0].text(), removed ? "Montör" : "Frakt") << "as stored now";
                if (!removed) {
                    EXPECT_EQ(w.drute[0].text(), what == Other::ChangesTheTypedField ? "3" : "1");
                    EXPECT_EQ(w.grute[0].text(), what == Other::ChangesAnotherField ? "9" : "8");
                }
                leave(w, how);
                EXPECT_EQ(messages(), std::vector<std::string>{});
                EXPECT_EQ(stored(), linesByOther);
                EXPECT_EQ(storedTotals("Alfa"), totalsByOther);
                expectLeft(w, how);
                storeBoth();
            }
        }
    }
}

// Nothing typed: the sheet asks nothing and leaves the other program's
// lines and totals as stored, also totals that are not those of its lines.
TEST_F(SheetTwoPrograms, NothingTypedAsksNothingAndLeavesWhatAnotherProgramStored)
{
    for (Other what : {Other::ChangesTheTypedField, Other::ChangesAnotherField, Other::Deletes,
                       Other::StoresOtherTotals, Other::RemovesTotals}) {
        for (Leave how : {Leave::Tillbaka, Leave::OtherCalculation}) {
            SCOPED_TRACE(describe(what, how, false));
            auto& w = openSheet();
            otherDoes(what);
            const auto linesByOther = stored();
            const std::string totalsByOther = storedTotals("Alfa");
            messages();
            leave(w, how);
            EXPECT_EQ(messages(), std::vector<std::string>{});
            EXPECT_EQ(stored(), linesByOther);
            EXPECT_EQ(storedTotals("Alfa"), totalsByOther);
            expectLeft(w, how);
            storeBoth();
        }
    }
    // A line the other program stored without its totals: the totals left
    // are those of the lines.
    auto& w = openSheet();
    ASSERT_EQ(other().run("UPDATE kalk_produkt SET amount = 30000 WHERE produkt = 'Frakt'"), 0);
    leave(w, Leave::Tillbaka);
    EXPECT_EQ(messages(), std::vector<std::string>{});
    EXPECT_EQ(storedTotals("Alfa"), "1050000|1540000");
}

// Without another program: a cell typed is stored, the totals with it, and
// nothing is asked; a sheet left untouched writes nothing.
TEST_F(SheetTwoPrograms, AloneTheTypingIsStoredWithoutAQuestionAndNothingTypedWritesNothing)
{
    for (Leave how : {Leave::Tillbaka, Leave::OtherCalculation}) {
        SCOPED_TRACE(how == Leave::Tillbaka ? "Tillbaka" : "other calculation");
        auto& w = openSheet();
        messages();
        const std::string before = rowsWritten();
        leave(w, how);
        EXPECT_EQ(messages(), std::vector<std::string>{});
        EXPECT_EQ(rowsWritten(), before) << "nothing typed, nothing written";
        storeBoth();

        auto& again = openSheet();
        retype(again.drute[0], "4");
        leave(again, how);
        EXPECT_EQ(messages(), std::vector<std::string>{});
        EXPECT_EQ(stored()[0], "Frakt|40000|e|50000|80000");
        EXPECT_EQ(storedTotals("Alfa"), "1100000|1620000");
        storeBoth();
    }
}

// A failed disk or file as a typed cell is left is told as what it is,
// never as another program's change: the sheet stays with what was typed,
// and the next try stores it with its totals.
TEST_F(SheetTwoPrograms, AFailedDiskOrFileIsToldAsWhatItIsAndTheSheetKeepsTheTyping)
{
    const bool faulted = forEveryStorageFault([&](const test::StorageFault& fault) {
        for (Leave how : {Leave::Tillbaka, Leave::OtherCalculation}) {
            SCOPED_TRACE(how == Leave::Tillbaka ? "Tillbaka" : "other calculation");
            auto& w = openSheet();
            retype(w.drute[0], "4");
            messages();
            fault.fail();
            leave(w, how);
            ASSERT_NO_FATAL_FAILURE(expectToldAsWhatFailed(fault.told));
            ASSERT_TRUE(app.isLoaded<Form502>());
            EXPECT_TRUE(w.visible());
            EXPECT_EQ(w.current_prod, "Alfa");
            EXPECT_EQ(w.drute[0].text(), "4");
            fault.mend();
            app.dispatch([&] { app.unload<messages::FormMsgF54>(); });
            leave(w, how);
            EXPECT_EQ(messages(), std::vector<std::string>{});
            EXPECT_EQ(stored()[0], "Frakt|40000|e|50000|80000");
            EXPECT_EQ(storedTotals("Alfa"), "1100000|1620000");
            storeBoth();
        }
    });
    if (!faulted)
        GTEST_SKIP() << test::SmallDisk::whyNot();
}

// A fixed cost typed into is written back only over what was read: the
// one question, the other program's change stays, and so does the typing
// until the user reads anew.
TEST_F(SheetTwoPrograms, AFixedCostTypedNeverWritesOverAnotherProgramsChange)
{
    setSheets({{"Alfa", {{"Frakt", 10000, "e", 50000, 80000}}, {{"Hyra", 15000000}}, 50000, 80000}});
    auto& w = openSheet();
    ASSERT_EQ(w.nrute[0].text(), "Hyra");
    ASSERT_EQ(other().run("UPDATE kalk_kostnad SET price = 16000000 WHERE kostnad = 'Hyra'"), 0);
    messages();
    dialogs->messageAnswers.push_back(forms::mb::No);
    retype(w.lrute[0], "1700");
    user.click(w.Command1);
    EXPECT_EQ(messages(), std::vector<std::string>{data::changedElsewhereQuestion(false, false)});
    EXPECT_EQ(storedFixedCosts("Alfa"), std::vector<std::string>{"Hyra|16000000"});
    ASSERT_TRUE(shown<Form502>());
    EXPECT_EQ(w.lrute[0].text(), "1700") << "the typing stays";

    // Read anew at the next "Tillbaka": the stored amount shows.
    dialogs->messageAnswers.push_back(forms::mb::Yes);
    user.click(w.Command1);
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(w.lrute[0].text(), "1600");
    EXPECT_EQ(storedFixedCosts("Alfa"), std::vector<std::string>{"Hyra|16000000"});
}

// A line typed while another program changed another line and stored the
// totals of its lines: the typing is stored unasked, nothing of the other
// program's line is lost, and the totals stored are those of every line as
// stored now, both programs' changes in them.
TEST_F(SheetTwoPrograms, AnotherProgramsChangeOfAnotherLineIsNoConflictAndTheTotalsAreThoseOfEveryLine)
{
    struct Case {
        const char* what;
        std::vector<std::string> otherSql;
        const char* montor;   // the other line as the other program stored it
        const char* totals;   // Frakt 4 × 5 / 8 kr beside it
    };
    const Case cases[] = {
        {"its price",
         {"UPDATE kalk_produkt SET price = 700000 WHERE produkt = 'Montör'",
          "UPDATE kalk SET totprice = 1880000 WHERE navn = 'Alfa'"},
         "Montör|20000|e|450000|700000", "1100000|1720000"},
        {"its amount",
         {"UPDATE kalk_produkt SET amount = 30000 WHERE produkt = 'Montör'",
          "UPDATE kalk SET totcost = 1400000, totprice = 2030000 WHERE navn = 'Alfa'"},
         "Montör|30000|e|450000|650000", "1550000|2270000"},
    };
    for (const Case& c : cases) {
        for (Leave how : {Leave::Tillbaka, Leave::OtherCalculation}) {
            SCOPED_TRACE(std::string(c.what) + (how == Leave::Tillbaka ? ", Tillbaka" : ", other calculation"));
            auto& w = openSheet();
            ASSERT_EQ(w.arute[0].text(), "Frakt");
            retype(w.drute[0], "4");
            for (const std::string& sql : c.otherSql)
                ASSERT_EQ(other().run(sql), 0);
            messages();
            dialogs->messageAnswers = {forms::mb::No};
            leave(w, how);
            EXPECT_EQ(messages(), std::vector<std::string>{});
            EXPECT_EQ(stored(), (std::vector<std::string>{"Frakt|40000|e|50000|80000", c.montor}));
            EXPECT_EQ(storedTotals("Alfa"), c.totals);
            expectLeft(w, how);
            storeBoth();
        }
    }
}

class SheetTwoProgramsHistory : public SheetTwoPrograms {
protected:
    // Whatever the window did before (historiesOf(which)), another
    // program's change is never written over, the one question tells it,
    // the typing stays unless read anew, and with the other program idle
    // nothing is asked.
    void whateverCameBefore(test::Histories which)
    {
        using test::Before;
        // The window stores no line as new.
        for (const std::vector<Before>& history : test::historiesStoringNothingAsNew(which)) {
            for (Other what :
                 {Other::ChangesTheTypedField, Other::ChangesAnotherField, Other::Deletes, Other::Nothing}) {
                for (Leave how : {Leave::Tillbaka, Leave::OtherCalculation}) {
                    SCOPED_TRACE(test::nameOf(history) + ", " + describe(what, how, false));
                    auto& w = openSheet();
                    ASSERT_EQ(w.arute[0].text(), "Frakt");
                    retype(w.drute[0], "4");
                    bool kept = false;
                    const auto ownWrite = [&] {
                        calc()->execute("UPDATE kalk_produkt SET Type = 'e', cost = 60000 WHERE produkt = 'Frakt'");
                    };
                    const auto earlierConflict = [&](Before before) {
                        ASSERT_EQ(other().run("UPDATE kalk_produkt SET cost = 70000 WHERE produkt = 'Frakt'"), 0);
                        messages();
                        dialogs->messageAnswers = {before == Before::Kept ? forms::mb::No : forms::mb::Yes};
                        leave(w, how);
                        ASSERT_EQ(messages().size(), 1u) << "the earlier conflict is asked about";
                        ASSERT_TRUE(w.visible());
                        ASSERT_EQ(w.current_prod, "Alfa");
                        kept = kept || before == Before::Kept;
                        if (before == Before::ReadAnew)
                            retype(w.drute[0], "4");
                    };
                    if (!test::takeHistory(history, *calc(), "kalk_produkt", ownWrite, earlierConflict))
                        return;
                    otherDoes(what);
                    const auto linesByOther = stored();
                    messages();
                    dialogs->messageAnswers = {forms::mb::No};
                    leave(w, how);
                    if (what == Other::Nothing && !kept) {
                        EXPECT_EQ(messages(), std::vector<std::string>{});
                        ASSERT_FALSE(stored().empty());
                        EXPECT_EQ(stored()[0].substr(0, 12), "Frakt|40000|") << "the typing is stored";
                        expectLeft(w, how);
                    } else {
                        const bool removed = what == Other::Deletes;
                        ASSERT_TRUE(app.isLoaded<Form502>());
                        EXPECT_EQ(messages(), std::vector<std::string>{data::changedElsewhereQuestion(removed, false)});
                        EXPECT_EQ(stored(), linesByOther) << "the other program's lines stay";
                        EXPECT_TRUE(w.visible()) << "the sheet stays";
                        EXPECT_EQ(w.current_prod, "Alfa");
                        EXPECT_EQ(w.drute[0].text(), "4") << "the typing stays";
                        // Read anew, the typing goes.
                        dialogs->messageAnswers = {forms::mb::Yes};
                        leave(w, how);
                        EXPECT_EQ(messages().size(), 1u);
                        EXPECT_EQ(stored(), linesByOther) << "the other program's lines stay";
                    }
                    storeBoth();
                }
            }
        }
    }
};

// Whatever the sheet did before (this program's own write of the line, its
// lines deleted and added again, its files opened again, an earlier
// conflict kept or read anew), another program's change is never written
// over, the one question tells it, the typing stays unless read anew, and
// with the other program idle nothing is asked.
TEST_F(SheetTwoProgramsHistory, AfterItsOwnWritesAnotherProgramsChangeIsNeverWrittenOver)
{
    whateverCameBefore(test::Histories::OwnWrites);
}

TEST_F(SheetTwoProgramsHistory, AfterAnEarlierConflictAnotherProgramsChangeIsNeverWrittenOver)
{
    whateverCameBefore(test::Histories::EarlierConflicts);
}
