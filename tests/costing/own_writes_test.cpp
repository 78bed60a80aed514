// One program, several windows on calc.mdb: what this program wrote itself
// (by another of its windows, the restore of a backup among them) is no
// other program's change. The calculation windows write back without a
// question over it, and still ask about another program's change that
// comes after it.
#include "costing/sheet/sheet_fixture.h"

#include "backup/backup_messages.h"
#include "backup/backup_window.h"
#include "costing/simulation/simulation_window.h"
#include "platform/data/changed_elsewhere.h"
#include "platform/system/paths.h"
#include "support/storage_faults.h"

#include <functional>
#include <memory>

using namespace zk;
using costing::Form502;
using costing::Form513;
using costing::Form515;
using costing::Form530;

namespace {

class OwnWrites : public test::SheetTest {
protected:
    OwnWrites()
    {
        setCosts({{"Skruv", "189", "200", "st", "0", 1}, {"Montering", "450", "1", "tim", "0", 3}});
        setCalculations({{"Bord", {{"Montering", 10000}}}, {"Hylla", {{"Skruv", 100000}, {"Montering", 5000}}}});
        setSheets({{"Alfa", {{"Frakt", 10000, "e", 50000, 80000}, {"Montör", 20000, "e", 450000, 650000}}, {},
                    950000, 1380000}});
        auto db = calc();
        db->execute("DELETE FROM Samenligne_produkt");
        db->execute("DELETE FROM Samenligne_linjer");
        db->execute("INSERT INTO Samenligne_produkt VALUES ('Bänk', 600000, 1000000, 10000000)");
        db->execute("INSERT INTO Samenligne_produkt VALUES ('Stol', 600000, 1000000, 10000000)");
        db->execute("INSERT INTO Samenligne_linjer VALUES ('Stol', 900000, 13333333, 600000)");
    }
    test::OtherProgram& other()
    {
        if (!other_)
            other_ = std::make_unique<test::OtherProgram>(sys::DriveC::map("c:\\ZK_Kalk\\calc.mdb"));
        return *other_;
    }
    backup::Form53& backupWindow()
    {
        if (!app.isLoaded<backup::Form53>())
            app.dispatch([&] { app.show<backup::Form53>().setMenuMode(); });
        return app.form<backup::Form53>();
    }
    void backUp()
    {
        user.click(backupWindow().backupButton(1));
        user.click(app.form<backup::FormMsgF57>().Command2);
    }
    void restore()
    {
        user.click(backupWindow().restoreButton(1));
        user.click(app.form<backup::FormMsgF61>().Command2);
        ASSERT_EQ(app.form<backup::FormMsgF57>().caption(), "Återupprättningen är klar");
        user.click(app.form<backup::FormMsgF57>().Command2);
    }
    std::string sql(const std::string& query) { return data::displayText(calc()->query(query).front().front()); }

    std::unique_ptr<test::OtherProgram> other_;
};

} // namespace

// A backup restored while the calculation windows are open puts this
// program's own files in place: each window shows what they hold, writes
// back over it without a question, and still asks about another program's
// change made after it. The walk once asked "Ett annat program har ändrat
// posten" in the product calculation after such a restore.
TEST_F(OwnWrites, ARestoreIsThisProgramsOwnWriteAndAnotherProgramsLaterChangeIsStillAsked)
{
    struct Window {
        const char* what;
        std::function<void()> open;
        // Types into the line's quantity and leaves the cell: it is written back.
        std::function<void(const std::string& typed)> typeAndLeave;
        std::function<std::string()> shown;   // the quantity as the window shows it
        std::string query;                    // the quantity as stored
        std::string otherChange;              // another program's change of the line
        std::string restored;                 // the quantity shown as the backup holds it
    };
    const Window windows[] = {
        {"product calculation",
         [&] {
             auto& w = openCalculation();
             app.dispatch([&] { w.Produktbox.setText("Hylla"); });
         },
         [&](const std::string& typed) {
             auto& w = app.form<Form515>();
             retype(w.brute[0], typed);
             user.focus(w.brute[1]);
         },
         [&] { return app.form<Form515>().brute[0].text(); },
         "SELECT Antall FROM Produktsamling WHERE Produkt = 'Hylla' AND Produktlistedel = 'Skruv'",
         "UPDATE Produktsamling SET Antall = 200000 WHERE Produktlistedel = 'Skruv'", "10"},
        {"calculation sheet", [&] { openSheet(); },
         [&](const std::string& typed) {
             auto& w = app.form<Form502>();
             retype(w.drute[0], typed);
             user.focus(w.drute[1]);
         },
         [&] { return app.form<Form502>().drute[0].text(); },
         "SELECT amount FROM kalk_produkt WHERE navn = 'Alfa' AND produkt = 'Frakt'",
         "UPDATE kalk_produkt SET amount = 200000 WHERE produkt = 'Frakt'", "1"},
    };
    for (const Window& window : windows) {
        SCOPED_TRACE(window.what);
        window.open();
        backUp();
        window.typeAndLeave("3");
        ASSERT_EQ(messages(), std::vector<std::string>{});
        ASSERT_EQ(sql(window.query), "30000");

        ASSERT_NO_FATAL_FAILURE(restore());
        EXPECT_EQ(window.shown(), window.restored) << "the window shows the file restored";
        window.typeAndLeave("4");
        EXPECT_EQ(messages(), std::vector<std::string>{}) << "the restore was this program's own";
        EXPECT_EQ(sql(window.query), "40000");

        ASSERT_EQ(other().run(window.otherChange), 0);
        dialogs->messageAnswers.push_back(forms::mb::No);
        window.typeAndLeave("5");
        EXPECT_EQ(messages(), std::vector<std::string>{data::changedElsewhereQuestion(false, false)});
        EXPECT_EQ(sql(window.query), "200000") << "the other program's line stays";
        EXPECT_EQ(window.shown(), "5") << "and so does the typing";

        other_.reset();
        app.dispatch([&] {
            app.unload<Form515>();
            app.unload<Form502>();
        });
        messages();
    }
}

// The same for a simulation, which is written back as a whole when it is
// left: after the restore it shows the simulation restored and stores over
// it unasked.
TEST_F(OwnWrites, ASimulationOpenAtARestoreStoresOverTheRestoredOneUnasked)
{
    user.click(openLauncher().Command9);
    auto& w = app.form<Form530>();
    user.chooseCombo(w.Produktbox, 1);
    ASSERT_EQ(w.current_prod, "Stol");
    backUp();
    // Stol stored with another scenario price as another simulation is
    // chosen, then opened again.
    app.dispatch([&] { w.pris[1] = rt::Currency::fromInt(95); });
    user.chooseCombo(w.Produktbox, 0);
    user.chooseCombo(w.Produktbox, 1);
    ASSERT_EQ(sql("SELECT utpris FROM Samenligne_linjer WHERE navn = 'Stol'"), "950000");

    ASSERT_NO_FATAL_FAILURE(restore());
    EXPECT_EQ(w.current_prod, "Stol");
    EXPECT_EQ(w.drute[1].text(), "90,00") << "the simulation restored";
    app.dispatch([&] { w.pris[1] = rt::Currency::fromInt(97); });
    user.click(w.Command2);   // "Tillbaka" stores it
    EXPECT_EQ(messages(), std::vector<std::string>{});
    EXPECT_FALSE(shown<Form530>());
    EXPECT_EQ(sql("SELECT utpris FROM Samenligne_linjer WHERE navn = 'Stol'"), "970000");
}

// The cost list writing a cost that the product calculation shows is this
// program's own write: a price typed over it afterwards is stored unasked.
// It does not stop the check of another program's change that comes after
// it: that is asked about and stays as stored, and so does the typing.
TEST_F(OwnWrites, ACostTheCostListWroteIsStillCheckedForAnotherProgramsLaterChange)
{
    for (bool otherChanges : {false, true}) {
        SCOPED_TRACE(otherChanges ? "another program changes the cost next" : "no other program");
        auto& w = openCalculation();
        app.dispatch([&] { w.Produktbox.setText("Hylla"); });
        ASSERT_EQ(w.arute[0].text(), "Skruv");
        auto& list = openCostList();
        user.dblClickGridRow(list.DBGrid1, 1);   // in name order: Montering, Skruv
        ASSERT_EQ(list.Text1.text(), "Skruv");
        retype(list.Text14, "ask");
        user.click(list.Command3);               // the panel's "Tillbaka" writes it
        ASSERT_EQ(storedCost("Skruv", "Enhet"), "ask");
        messages();
        if (otherChanges) {
            ASSERT_EQ(other().run("UPDATE Kostndb SET Pris = '250' WHERE Kostnad = 'Skruv'"), 0);
        }

        dialogs->messageAnswers.push_back(forms::mb::No);
        retype(w.drute[0], "2");
        user.focus(w.drute[1]);
        if (otherChanges) {
            EXPECT_EQ(messages(), std::vector<std::string>{data::changedElsewhereQuestion(false, false)});
            EXPECT_EQ(storedCost("Skruv", "Pris"), "250") << "the other program's price stays";
            EXPECT_EQ(w.drute[0].text(), "2") << "and so does the typing";
        } else {
            EXPECT_EQ(messages(), std::vector<std::string>{});
            EXPECT_EQ(storedCost("Skruv", "Pris"), "2");
        }
        EXPECT_EQ(storedCost("Skruv", "Enhet"), "ask") << "the cost list's write stays";
        other_.reset();
        app.dispatch([&] {
            app.unload<Form515>();
            app.unload<Form513>();
        });
        setCosts({{"Skruv", "189", "200", "st", "0", 1}, {"Montering", "450", "1", "tim", "0", 3}});
    }
}
