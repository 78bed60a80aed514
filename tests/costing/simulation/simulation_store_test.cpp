// The free simulations: opened from the launcher, stored, switched, made
// and deleted, all or nothing, and the window's buttons.
#include "costing/simulation/simulation_fixture.h"

#include "platform/data/changed_elsewhere.h"
#include "platform/system/paths.h"
#include "support/storage_faults.h"

using namespace zk;
using costing::Form530;

namespace {

// Works the free simulation window as a user would and compares the sheet on screen with what then
// lies in the database. The constructor stores two simulations; a test opens the window with
// openSimulation, types or clicks, and reads back through storedBase and storedRows. Stored
// numbers are the shown ones times 10000, so 600000 is 60,00. Tillbaka, choosing another name and
// Ny store the open simulation first, while the close box and unload drop what was typed, and many
// of the expected values follow from that difference.
class SimulationStore : public test::SimulationTest {
protected:
    SimulationStore()
    {
        // Cost, price and quantity, then the scenario lines as price, quantity and cost. Stol
        // costs 60 and sells 1000 pieces at 100, a contribution of 40 × 1000 = 40000; at 90 a
        // piece earns 30, so its line needs 40000 / 30 = 1333,3333 pieces, stored as 13333333.
        // Stol goes in before Bord, so the order of insertion differs from the list's order by
        // name.
        setSimulations({{"Stol", 600000, 1000000, 10000000, {{900000, 13333333, 600000}}},
                        {"Bord", 1000000, 1500000, 200000}});
    }
    // "name|cost|price|quantity" typed into ny_produkt, then "OK".
    costing::ny_produkt& create(const std::string& name, const std::string& cost, const std::string& price,
                                const std::string& quantity)
    {
        // Ny is pressed in the window, so Form530 has to be open before the call. After a refusal
        // the dialog is still loaded and the returned reference can be read; after a success it
        // has closed, and the callers leave the reference alone.
        auto& w = app.form<Form530>();
        user.click(w.Command11);
        auto& dialog = app.form<costing::ny_produkt>();
        app.dispatch([&] {
            dialog.nytt_navn.setText(name);
            dialog.innpris.setText(cost);
            dialog.utpris.setText(price);
            dialog.antall.setText(quantity);
        });
        user.click(dialog.ok);
        return dialog;
    }
};

} // namespace

TEST_F(SimulationStore, SimuleringOpensTheFirstSimulationByName)
{
    auto& w = openSimulation();
    ASSERT_TRUE(shown<Form530>());
    EXPECT_EQ(w.caption(), "Simulering");
    EXPECT_EQ(w.Produktbox.items(), (std::vector<std::string>{"Bord", "Stol"}));
    EXPECT_TRUE(w.har_produkt);
    EXPECT_EQ(w.current_prod, "Bord");
    // The columns are cost, price, quantity, change in percent, total contribution, contribution
    // per piece, total cost and turnover. For Bord that is 50 × 20 = 1000, 150 − 100 = 50, 100 ×
    // 20 = 2000 and 150 × 20 = 3000. The change is blank because row 0 is the base the other rows
    // are measured against.
    EXPECT_EQ(row(w, 0), "100,00|150,00|20,0||1000,00|50,00|2000,00|3000,00");
    EXPECT_TRUE(w.skal_lagre);
    EXPECT_EQ(w.Command11.caption(), "Ny");
    EXPECT_EQ(w.Command1.caption(), "Skriv Ut");
    EXPECT_EQ(w.slett.caption(), "Ta Bort");
    EXPECT_EQ(w.Command2.caption(), "Tillbaka");
    EXPECT_TRUE(question(w).empty());

    // Without any simulation the sheet stays empty until "Ny".
    app.dispatch([&] { w.unload(); });
    setSimulations({});
    auto& empty = openSimulation();
    EXPECT_FALSE(empty.har_produkt);
    EXPECT_EQ(empty.current_prod, "");
    EXPECT_EQ(row(empty, 0), "|||||||");
}

TEST_F(SimulationStore, StoredRowsComeBackClosedUpAndOnlyRowsWithPriceAndQuantityAreStored)
{
    auto& w = openSimulation();
    user.chooseCombo(w.Produktbox, 1);
    ASSERT_EQ(w.current_prod, "Stol");
    EXPECT_EQ(row(w, 1), "60,00|90,00|1333,3|+33,3|40000,00|30,00|80000,00|120000,00")
        << "a stored row is shown as stored";
    EXPECT_EQ(row(w, 2), "60,00|||||||");

    // Rows 3 and 7 filled, row 5 with a cost only; row 1 emptied.
    app.dispatch([&] {
        // The values are set directly, past the sheet's own calculation; typed, a price of 12,50
        // would be refused under a cost of 60. Row 1 loses its price but keeps its quantity, which
        // is not enough for it to be stored.
        w.pris[1] = {};
        w.pris[3] = rt::ccur("12,5");
        w.antall[3] = rt::ccur("1,5");
        w.kostnad[5] = rt::Currency::fromInt(99);
        w.pris[7] = rt::Currency::fromInt(200);
        w.antall[7] = rt::Currency::fromInt(1000000);
    });
    user.click(w.Command2);
    EXPECT_FALSE(app.isLoaded<Form530>());
    EXPECT_EQ(storedBase("Stol"), "600000|1000000|10000000");
    EXPECT_EQ(storedRows("Stol"), (std::vector<std::string>{"125000|15000|600000", "2000000|10000000000|600000"}))
        << "a quantity of a million passes 32 bits";

    auto& again = openSimulation();
    user.chooseCombo(again.Produktbox, 1);
    // A stored line has a name, a price, a quantity and a cost but no row number, so rows 3 and 7
    // come back as rows 1 and 2.
    EXPECT_EQ(again.pris[1], rt::ccur("12,5"));
    EXPECT_EQ(again.antall[1], rt::ccur("1,5"));
    EXPECT_EQ(again.antall[2], rt::Currency::fromInt(1000000));
    EXPECT_EQ(row(again, 3), "60,00|||||||");
    // The cost of 99 set in row 5 was lost with that row; rows without a stored line take the base
    // cost again, here looked at as far down as row 18.
    EXPECT_EQ(again.kostnad[18], rt::Currency::fromInt(60));
}

TEST_F(SimulationStore, ChoosingStoresTheOpenOneAndChoosingItAgainDropsItsChanges)
{
    auto& w = openSimulation();
    // Enter makes the sheet work out the quantity that keeps the base contribution of 1000: at 160
    // a piece earns 60, and 1000 / 60 = 16,6667, stored as 166667.
    user.type(w.drute[1], "160\r");
    user.chooseCombo(w.Produktbox, 1);
    EXPECT_EQ(storedRows("Bord"), (std::vector<std::string>{"1600000|166667|1000000"})) << "Bord stored first";
    EXPECT_EQ(w.current_prod, "Stol");

    // The open one chosen again is read anew: nothing stored, the change gone.
    user.type(w.drute[2], "95\r");
    user.chooseCombo(w.Produktbox, 1);
    EXPECT_EQ(storedRows("Stol").size(), 1u);
    EXPECT_EQ(row(w, 2), "60,00|||||||");

    // The close box stores nothing.
    user.type(w.drute[2], "95\r");
    user.closeByTitleBar(w);
    EXPECT_EQ(storedRows("Stol").size(), 1u);
}

TEST_F(SimulationStore, ANameWithAnApostropheIsStoredFoundAndDeletedLikeAnyOther)
{
    // By name the list reads Bord, Bänk, Rock'n'roll-stol, which gives the last one index 2. An
    // apostrophe ends a quoted SQL text too early if the name is pasted in as it stands, so
    // storing, finding and deleting are all tried with it.
    setSimulations({{"Rock'n'roll-stol", 600000, 1000000, 10000000}, {"Bord", 1000000, 1500000, 200000},
                    {"Bänk", 1, 2, 3}});
    auto& w = openSimulation();
    user.chooseCombo(w.Produktbox, 2);
    ASSERT_EQ(w.current_prod, "Rock'n'roll-stol");
    EXPECT_EQ(row(w, 0).substr(0, 13), "60,00|100,00|");
    user.type(w.drute[1], "90\r");
    user.chooseCombo(w.Produktbox, 0);
    EXPECT_EQ(storedRows("Rock'n'roll-stol").size(), 1u);

    user.chooseCombo(w.Produktbox, 2);
    user.click(w.slett);
    user.click(app.form<costing::slett_produkt_form>().yepp);
    EXPECT_EQ(simulationNames(), (std::vector<std::string>{"Bord", "Bänk"}));
    EXPECT_TRUE(storedRows("Rock'n'roll-stol").empty());
}

TEST_F(SimulationStore, TaBortDeletesTheOpenSimulationWhateverTheListShows)
{
    auto& w = openSimulation();
    user.click(w.slett);
    auto& question = app.form<costing::slett_produkt_form>();
    EXPECT_EQ(question.caption(), "Ta Bort");
    EXPECT_EQ(question.tekst.caption(), "Är du säker på att du vill ta bort denna produkt ?");
    user.click(question.nope);
    EXPECT_FALSE(app.isLoaded<costing::slett_produkt_form>());
    EXPECT_EQ(simulationNames().size(), 2u);

    // The dialog does not block: the user switches to Stol meanwhile, and
    // "Ja" deletes Stol, the open one.
    user.click(w.slett);
    user.chooseCombo(w.Produktbox, 1);
    user.click(app.form<costing::slett_produkt_form>().yepp);
    EXPECT_EQ(simulationNames(), (std::vector<std::string>{"Bord"}));
    EXPECT_TRUE(storedRows("Stol").empty());
    EXPECT_EQ(w.current_prod, "Bord") << "the first one left is opened";
    EXPECT_EQ(w.Produktbox.items(), (std::vector<std::string>{"Bord"}));

    // The last one gone: an empty list and an empty sheet; "Tillbaka" stores nothing.
    user.click(w.slett);
    user.click(app.form<costing::slett_produkt_form>().yepp);
    EXPECT_TRUE(simulationNames().empty());
    EXPECT_FALSE(w.har_produkt);
    EXPECT_EQ(w.current_prod, "");
    EXPECT_EQ(row(w, 0), "|||||||");
    EXPECT_EQ(row(w, 1), "|||||||");
    // With no simulation open there is no name to store under, so Tillbaka must not write a
    // record. The query over the whole table also shows that the deletions left no lines behind.
    user.click(w.Command2);
    EXPECT_TRUE(simulationNames().empty());
    EXPECT_TRUE(calc()->query("SELECT * FROM Samenligne_linjer").empty());
}

TEST_F(SimulationStore, NyMakesTheSimulationAfterStoringTheOpenOne)
{
    auto& w = openSimulation();
    user.type(w.drute[1], "160\r");
    auto& dialog = create("Soffa", "12,5", "20", "300");
    EXPECT_FALSE(app.isLoaded<costing::ny_produkt>());
    EXPECT_EQ(storedRows("Bord").size(), 1u) << "the open simulation is stored first";
    EXPECT_EQ(storedBase("Soffa"), "125000|200000|3000000");
    EXPECT_EQ(w.current_prod, "Soffa");
    EXPECT_EQ(w.Produktbox.text(), "Soffa");
    EXPECT_EQ(w.Produktbox.items(), (std::vector<std::string>{"Bord", "Soffa", "Stol"}));
    // 20 − 12,50 = 7,50 a piece and 7,50 × 300 = 2250, the contribution that the scenario rows
    // below then keep.
    EXPECT_EQ(row(w, 0), "12,50|20,00|300,0||2250,00|7,50|3750,00|6000,00");
    EXPECT_EQ(row(w, 1), "12,50|||||||");
    EXPECT_EQ(app.focused(), &w.drute[1]);
    (void)dialog;

    // A price of 0 is taken; the sheet then refuses prices not above the cost.
    create("Gratis", "10", "0", "5");
    EXPECT_EQ(storedBase("Gratis"), "100000|0|50000");
    user.type(w.drute[1], "5\r");
    EXPECT_EQ(w.Text1.text(), "Priset är samma eller mindre än kostnaden. Kan inte simulera.");

    // A name of 30 characters is the longest taken.
    create("Abcdefghijklmnopqrstuvwxyzåäö1", "10", "20", "5");
    // The 26 letters, åäö and a digit are 30 characters but 33 bytes in UTF-8, so the limit has to
    // count characters.
    EXPECT_EQ(storedBase("Abcdefghijklmnopqrstuvwxyzåäö1"), "100000|200000|50000");
}

TEST_F(SimulationStore, NyAfterTheSimulationWasClosedOpensItOnTheNewOne)
{
    auto& w = openSimulation();
    user.click(w.Command11);
    user.closeByTitleBar(w);
    ASSERT_FALSE(app.isLoaded<Form530>());
    // The dialog outlives the window it was opened from. The create helper cannot be used here,
    // since it begins by pressing Ny in an open window.
    auto& dialog = app.form<costing::ny_produkt>();
    user.type(dialog.nytt_navn, "Soffa");
    user.type(dialog.innpris, "10");
    user.type(dialog.utpris, "20");
    user.type(dialog.antall, "5");
    user.click(dialog.ok);
    EXPECT_EQ(storedBase("Soffa"), "100000|200000|50000");
    ASSERT_TRUE(shown<Form530>());
    auto& again = app.form<Form530>();
    EXPECT_EQ(again.current_prod, "Soffa");
    EXPECT_EQ(row(again, 0), "10,00|20,00|5,0||50,00|10,00|50,00|100,00");
    EXPECT_EQ(app.focused(), &again.drute[1]);
}

TEST_F(SimulationStore, NyRefusesBeforeWritingAnything)
{
    struct Case {
        const char* name;
        const char* cost;
        const char* price;
        const char* quantity;
        const char* told;
    };
    // Names are compared without regard to case, so stol collides with Stol. The long name has 31
    // characters, one too many. 9999999999999 is past 92233720368,5477, the most that can be
    // stored times 10000. In the last case 90000000000 fits both as price and as quantity, but
    // their contribution, 89999999999 × 90000000000 or about 8,1 × 10^21, does not.
    const Case cases[] = {
        {"Soffa", "10", "20", "",
         "Alla fält måste fyllas i. Pris och Antal måste vara större än 0. Namnet kan ha max 30 tecken."},
        {"", "10", "20", "5",
         "Alla fält måste fyllas i. Pris och Antal måste vara större än 0. Namnet kan ha max 30 tecken."},
        {"stol", "10", "20", "5", "Namnet finns redan. Använd ett annat namn."},
        {"Bord", "10", "20", "5", "Namnet finns redan. Använd ett annat namn."},
        {"Abcdefghijklmnopqrstuvwxyzåäö12", "10", "20", "5",
         "Simuleringskalkylen kan inte skapas med det valda namnet. För många tecken har använts, det kan ha max 30 "
         "tecken."},
        {"Soffa", "1,2,3", "20", "5", "Kostnad, pris och antal måste skrivas med siffror."},
        {"Soffa", "10", "20", "9999999999999", "Talet är för stort."},
        {"Soffa", "1", "90000000000", "90000000000", "Talet är för stort."},   // its total contribution
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::string(" ") + c.quantity);
        auto& w = openSimulation();
        user.type(w.drute[1], "160\r");
        // Reading the messages also empties them, so this call makes room for the one message that
        // create must bring.
        messages();
        auto& dialog = create(c.name, c.cost, c.price, c.quantity);
        EXPECT_EQ(messages(), (std::vector<std::string>{c.told}));
        EXPECT_TRUE(shown<costing::ny_produkt>()) << "the dialog stays with what was typed";
        EXPECT_EQ(dialog.nytt_navn.text(), c.name);
        EXPECT_EQ(simulationNames(), (std::vector<std::string>{"Stol", "Bord"}));
        EXPECT_TRUE(storedRows("Bord").empty()) << "the open simulation is not stored either";
        EXPECT_EQ(w.current_prod, "Bord");
        EXPECT_EQ(row(w, 1).substr(0, 13), "100,00|160,00") << "and keeps its changes";
        user.click(dialog.cancel);
        EXPECT_FALSE(app.isLoaded<costing::ny_produkt>());
        // Unloading does not store, so the 160 is gone and the next round finds Bord without lines
        // again.
        app.dispatch([&] { w.unload(); });
    }
}

TEST_F(SimulationStore, AStoreThatFailsLosesNoLinesAndKeepsTheWindowOnItsValues)
{
    auto& w = openSimulation();
    user.chooseCombo(w.Produktbox, 1);
    user.type(w.drute[2], "95\r");
    // The lines' table no longer takes four values: the old line was
    // deleted before the new ones failed, and must come back.
    calc()->execute("ALTER TABLE Samenligne_linjer ADD COLUMN extra BIGINT");
    messages();
    user.click(w.Command2);
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_TRUE(shown<Form530>()) << "Tillbaka does not close";
    // The old line is back as it was and the new row at 95 is not there, which takes the delete
    // and the inserts in one transaction.
    EXPECT_EQ(storedRows("Stol"), (std::vector<std::string>{"900000|13333333|600000"}));

    // Choosing another name stores the open simulation first, so the same failure stops the
    // switch, and the box has to go back to the name still open.
    user.chooseCombo(w.Produktbox, 0);
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(w.current_prod, "Stol") << "the switch does not go away from the unsaved values";
    EXPECT_EQ(w.Produktbox.text(), "Stol");
    EXPECT_EQ(row(w, 2).substr(0, 11), "60,00|95,00");

    // Deleting and making fail all or nothing as well.
    calc()->execute("ALTER TABLE Samenligne_linjer RENAME TO gone");
    // With the lines' table gone the deletion fails, and Ny fails on storing the open simulation
    // with its typed 95. The list of names shows that no base record was removed or added on the
    // way.
    user.click(w.slett);
    user.click(app.form<costing::slett_produkt_form>().yepp);
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_TRUE(shown<costing::slett_produkt_form>());
    EXPECT_EQ(simulationNames(), (std::vector<std::string>{"Stol", "Bord"}));
    create("Soffa", "1", "2", "3");
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(simulationNames(), (std::vector<std::string>{"Stol", "Bord"}));
}

TEST_F(SimulationStore, ASimulationThatCannotBeReadIsToldAndTheSheetKeepsWhatItShowed)
{
    auto& w = openSimulation();
    user.type(w.drute[1], "160\r");
    // SQLite keeps a text like 'x' even in a column meant for numbers, so the update succeeds and
    // the error comes when the quantity is read.
    calc()->execute("UPDATE Samenligne_produkt SET antall = 'x' WHERE navn = 'Stol'");
    messages();
    user.chooseCombo(w.Produktbox, 1);
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(w.current_prod, "Bord");
    EXPECT_EQ(w.Produktbox.text(), "Bord");
    EXPECT_EQ(row(w, 0), "100,00|150,00|20,0||1000,00|50,00|2000,00|3000,00");
    EXPECT_EQ(storedRows("Bord").size(), 1u) << "the open one was stored before the other was read";
}

TEST_F(SimulationStore, SimuleringAgainShowsTheOpenWindowAsItStands)
{
    auto& w = openSimulation();
    user.type(w.drute[1], "160\r");
    // A second click on Simulering must neither read Bord anew, which would lose the 160, nor
    // store it.
    user.click(app.form<costing::Form510>().Command9);
    EXPECT_EQ(row(w, 1).substr(0, 13), "100,00|160,00");
    EXPECT_TRUE(storedRows("Bord").empty());
}

TEST_F(SimulationStore, TheStoredSimulationsOutliveTheProgram)
{
    auto& w = openSimulation();
    user.type(w.drute[1], "160\r");
    create("Soffa", "12,5", "20", "300");
    user.type(w.erute[3], "400\r");
    user.click(w.Command2);
    // With the databases closed and a second Application started, the simulations can reach the
    // new window through the files alone.
    data::closeAll();

    forms::Application later;
    later.setDialogs(dialogs);
    forms::Driver user2{later};
    later.dispatch([&] { later.show<costing::Form510>(); });
    user2.click(later.form<costing::Form510>().Command9);
    auto& again = later.form<Form530>();
    EXPECT_EQ(again.Produktbox.items(), (std::vector<std::string>{"Bord", "Soffa", "Stol"}));
    user2.chooseCombo(again.Produktbox, 1);
    EXPECT_EQ(again.antall[1], rt::Currency::fromInt(400));
    // A typed quantity gives the price: 2250 / 400 = 5,625 on top of the cost of 12,50 is 18,125.
    // That value is stored in full and shown as 18,13, and the change is (400 − 300) / 300 = +33,3
    // %. Typed in row 3, it is read back into row 1.
    EXPECT_EQ(again.pris[1], rt::ccur("18,125"));
    EXPECT_EQ(row(again, 1).substr(0, 25), "12,50|18,13|400,0|+33,3|2");
}

// Another program changed or removed the open simulation meanwhile:
// neither "Tillbaka" nor choosing another writes over it; the one question
// tells it, and the window stays on its values unless read anew. Left
// untouched, nothing is written and nothing asked.
TEST_F(SimulationStore, AnotherProgramsChangeOfTheSimulationIsNeverWrittenOver)
{
    struct Case {
        const char* what;
        const char* sql;
        bool removed;
    };
    const Case cases[] = {
        {"its base", "UPDATE Samenligne_produkt SET antall = 300000 WHERE navn = 'Bord'", false},
        {"a scenario row", "INSERT INTO Samenligne_linjer VALUES ('Bord', 1700000, 100000, 1000000)", false},
        {"removed", "DELETE FROM Samenligne_produkt WHERE navn = 'Bord'", true},
    };
    for (const Case& c : cases) {
        for (bool tillbaka : {true, false}) {
            for (bool typed : {true, false}) {
                SCOPED_TRACE(std::string(c.what) + (tillbaka ? ", Tillbaka" : ", another chosen") +
                             (typed ? "" : ", nothing typed"));
                // The other program's change stays in the database, so both simulations are put
                // back at the start of each round.
                setSimulations({{"Stol", 600000, 1000000, 10000000, {{900000, 13333333, 600000}}},
                                {"Bord", 1000000, 1500000, 200000}});
                auto& w = openSimulation();
                ASSERT_EQ(w.current_prod, "Bord");
                if (typed)
                    user.type(w.drute[1], "160\r");
                // This has to happen after the window has read Bord and before it is left, so that
                // what the window read no longer matches the database.
                ASSERT_EQ(test::OtherProgram(sys::DriveC::map(costing::kCalcDatabase)).run(c.sql), 0);
                // Taken after the other program's change, so that equal values below mean the
                // window wrote nothing; for the removed case, that the record was not brought
                // back.
                const std::string base = storedBase("Bord");
                const auto rows = storedRows("Bord");
                messages();
                // No declines reading the simulation anew, so the typed values must stay. With
                // nothing typed no question comes, and an answer left over is the same No, which
                // changes nothing in a later round.
                dialogs->messageAnswers.push_back(forms::mb::No);
                if (tillbaka)
                    user.click(w.Command2);
                else
                    user.chooseCombo(w.Produktbox, 1);
                EXPECT_EQ(storedBase("Bord"), base);
                EXPECT_EQ(storedRows("Bord"), rows);
                if (typed) {
                    EXPECT_EQ(messages(), std::vector<std::string>{data::changedElsewhereQuestion(c.removed, false)});
                    ASSERT_TRUE(shown<Form530>());
                    EXPECT_EQ(w.current_prod, "Bord");
                    EXPECT_EQ(row(w, 1).substr(0, 13), "100,00|160,00") << "the typing stays";
                } else {
                    EXPECT_EQ(messages(), std::vector<std::string>{});
                }
                // Tillbaka with nothing typed has already closed the window. In the other rounds
                // it is dropped here without storing, so that the next one opens it on fresh
                // values.
                if (app.isLoaded<Form530>())
                    app.dispatch([&] { app.unload<Form530>(); });
            }
        }
    }
}
