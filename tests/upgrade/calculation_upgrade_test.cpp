// The takeover of an older calculation product's files: the launcher's
// hidden button, the chooser, confirmations and start windows; the files
// of each version checked first, put in place together and the previous
// ones kept; a file that cannot be read changes nothing.
#include "upgrade_fixture.h"

#include "app/start_up.h"
#include "costing/launcher.h"
#include "costing/module_windows.h"
#include "support/child_program.h"
#include "support/file_helpers.h"
#include "upgrade/calculation_upgrade.h"

#include "../platform/data/jet_files.h"

#include <functional>

using namespace zk;
namespace fs = std::filesystem;

namespace {

class CalculationUpgradeTest : public test::UpgradeTest {
protected:
    static fs::path folder(const char* windowsFolder) { return sys::DriveC::map(windowsFolder); }
    static std::shared_ptr<data::Database> calc() { return data::openWindowsPath("c:\\ZK_Kalk\\calc.mdb"); }
    static std::shared_ptr<data::Database> val() { return data::openWindowsPath("c:\\ZK_Kalk\\val.mdb"); }
    static std::vector<std::string> costs()
    {
        std::vector<std::string> out;
        for (const auto& row : calc()->query("SELECT Kostnad FROM Kostndb ORDER BY rowid"))
            out.push_back(data::displayText(row.at(0)));
        return out;
    }
    // The currency record added last (the file is delivered with one, empty).
    static std::string lastCurrency()
    {
        auto rows = val()->query("SELECT a1 FROM Valuta ORDER BY rowid DESC LIMIT 1");
        return rows.empty() ? "<none>" : data::displayText(rows.at(0).at(0));
    }
    // The older version's files as this program's format kept them, each
    // with a mark of its own.
    void layOutOldFiles(const char* windowsFolder, std::initializer_list<const char*> names,
                        const std::string& mark = "Gammal")
    {
        fs::create_directories(folder(windowsFolder));
        for (const char* name : names) {
            const std::string file = name;
            const fs::path live = sys::DriveC::map("c:\\Tavrino\\" + file);
            const fs::path old = folder(windowsFolder) / name;
            data::closeFile(live);
            fs::copy_file(live, old, fs::copy_options::overwrite_existing);
            auto db = data::open(old);
            if (file == "calc.mdb")
                db->execute("INSERT INTO Kostndb (Kostnad) VALUES (?)", {mark + " kostnad"});
            if (file == "val.mdb")
                db->execute("INSERT INTO Valuta (a1) VALUES (?)", {mark});
            if (file == "arbeid.mdb") {
                db->execute("CREATE TABLE IF NOT EXISTS arbe (navn)");
                db->execute("INSERT INTO arbe (navn) VALUES (?)", {mark});
            }
            data::closeFile(old);
        }
    }
    // The older cost list as an older version kept it, holding these
    // records of (Kostnad, leverandoer, Pris).
    static void olderCosts(const fs::path& oldCalc, const std::string& records)
    {
        auto db = data::open(oldCalc);
        db->execute("DROP TABLE Kostndb");
        db->execute("CREATE TABLE Kostndb (Kostnad, leverandoer, Pris)");
        db->execute("INSERT INTO Kostndb VALUES " + records);
        db.reset();
        data::closeFile(oldCalc);
    }
    static bool arbeidHas(const std::string& mark)
    {
        auto db = data::openWindowsPath("c:\\Tavrino\\arbeid.mdb");
        return db->hasTable("arbe") && !db->query("SELECT 1 FROM arbe WHERE navn = ?", {mark}).empty();
    }
    // The launcher's "Uppgradering", the version, "Fortsätt", "Starta Överföring".
    void upgrade(bool version789)
    {
        app.dispatch([&] { app.show<costing::Form510>(); });
        auto& launcher = app.form<costing::Form510>();
        launcher.Command11.setVisible(true);   // hidden in the launcher's design
        user.click(launcher.Command11);
        auto& chooser = app.form<upgrade::Form543>();
        if (version789) {
            user.click(chooser.Command2);
            user.click(app.form<upgrade::Form544b>().Command1);
            dialogs->messages.clear();
            user.click(app.form<upgrade::Form545b>().Command3);
        } else {
            user.click(chooser.Command3);
            user.click(app.form<upgrade::Form544c>().Command1);
            dialogs->messages.clear();
            user.click(app.form<upgrade::Form545c>().Command3);
        }
    }
    std::string told()
    {
        EXPECT_EQ(dialogs->messages.size(), 1u);
        return dialogs->messages.empty() ? std::string() : dialogs->messages.back().prompt;
    }
};

} // namespace

TEST_F(CalculationUpgradeTest, TheWayThroughItsWindows)
{
    app.dispatch([&] { app.show<costing::Form510>(); });
    auto& launcher = app.form<costing::Form510>();
    EXPECT_FALSE(launcher.Command11.visible());
    launcher.Command11.setVisible(true);
    user.click(launcher.Command11);
    ASSERT_TRUE(shown<upgrade::Form543>());
    EXPECT_FALSE(app.isLoaded<costing::Form510>()) << "the launcher closes";
    EXPECT_EQ(app.form<upgrade::Form543>().caption(), "Uppgradering av er data");
    user.press(forms::key::Escape);
    EXPECT_FALSE(app.isLoaded<upgrade::Form543>()) << "Esc is its Tillbaka";

    // "Tillbaka" of a confirmation opens nothing; Esc there does nothing.
    app.dispatch([&] { costing::visUppgradering(app); });
    user.click(app.form<upgrade::Form543>().Command3);
    EXPECT_FALSE(app.isLoaded<upgrade::Form543>());
    EXPECT_EQ(app.form<upgrade::Form544c>().Label1.caption(), "Alla data ersätts nu med era data från Version 7.67.");
    user.press(forms::key::Escape);
    EXPECT_TRUE(shown<upgrade::Form544c>());
    user.click(app.form<upgrade::Form544c>().Command3);
    EXPECT_FALSE(app.isLoaded<upgrade::Form544c>());
    EXPECT_FALSE(app.isLoaded<costing::Form510>());

    // "Fortsätt" with none of its windows open still opens the start window;
    // its back button brings the launcher without copying anything.
    app.dispatch([&] { costing::visUppgradering(app); });
    user.click(app.form<upgrade::Form543>().Command2);
    user.click(app.form<upgrade::Form544b>().Command1);
    ASSERT_TRUE(shown<upgrade::Form545b>());
    EXPECT_FALSE(app.isLoaded<upgrade::Form544b>());
    EXPECT_EQ(app.form<upgrade::Form545b>().Command2.caption(), "Tilbaka");
    user.click(app.form<upgrade::Form545b>().Command2);
    EXPECT_FALSE(app.isLoaded<upgrade::Form545b>());
    EXPECT_TRUE(shown<costing::Form510>());
    EXPECT_TRUE(dialogs->messages.empty());
}

// Each version replaces its files together and keeps the previous ones;
// 7.67 has no labour-cost file and leaves the present one.
TEST_F(CalculationUpgradeTest, EachVersionReplacesItsFilesAndKeepsThePreviousOnes)
{
    struct Case {
        const char* folder;
        bool version789;
        std::initializer_list<const char*> files;
        const char* mark;
        bool arbeidTakenOver;
        std::size_t keptInTavrino;
    };
    const Case cases[] = {{"c:\\dovozezo\\tessimar", true, {"calc.mdb", "val.mdb", "arbeid.mdb"}, "V789", true, 1},
                          {"c:\\morvik\\tessimar", false, {"calc.mdb", "val.mdb", "arbeid.mdb"}, "V767", false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        layOutOldFiles(c.folder, c.files, c.mark);
        const std::size_t keptBefore = keptFiles(drive.root() / "ZK_Kalk").size();
        upgrade(c.version789);
        EXPECT_EQ(costs().back(), std::string(c.mark) + " kostnad");
        EXPECT_EQ(lastCurrency(), c.mark);
        EXPECT_EQ(arbeidHas(c.mark), c.arbeidTakenOver);
        EXPECT_EQ(keptFiles(drive.root() / "ZK_Kalk").size(), keptBefore + 2) << "calc.mdb and val.mdb kept";
        EXPECT_EQ(keptFiles(drive.root() / "Tavrino").size(), c.keptInTavrino);
        EXPECT_EQ(dialogs->messages.back().title, "Uppgraderingen är klar");
        EXPECT_NE(told().find("Kalkyler m.m. har nu förts över från Tessimar Version"), std::string::npos);
        EXPECT_TRUE(shown<costing::Form510>());
        EXPECT_FALSE(app.isLoaded<upgrade::Form545b>());
        EXPECT_FALSE(app.isLoaded<upgrade::Form545c>());
        app.dispatch([&] { app.unload<costing::Form510>(); });
        data::closeAll();
    }
}

TEST_F(CalculationUpgradeTest, OnlyTheSourcesPresentAreTakenOverAndTheMissingAreNamed)
{
    layOutOldFiles("c:\\dovozezo\\tessimar", {"val.mdb"});
    const auto before = costs();
    upgrade(true);
    EXPECT_EQ(lastCurrency(), "Gammal");
    EXPECT_EQ(costs(), before);
    EXPECT_NE(told().find("Dessa filer fanns inte i den gamla mappen och är som förut: calc.mdb, arbeid.mdb."),
              std::string::npos);
}

// An older register of costs that knew neither the required name nor its
// unique key: the costs this version refuses are left out and named in the
// report, every other is taken over with the other files.
TEST_F(CalculationUpgradeTest, ACostThisVersionRefusesIsLeftOutAndNamedInTheReport)
{
    layOutOldFiles("c:\\dovozezo\\tessimar", {"calc.mdb", "val.mdb"});
    const fs::path oldCalc = folder("c:\\dovozezo\\tessimar") / "calc.mdb";
    olderCosts(oldCalc, "('Lim', 'A', '10'), ('LIM', 'B', '11'), ('', 'C', '12'), ('Spik', 'D', '13')");
    const std::string oldBefore = test::fileText(oldCalc);
    upgrade(true);
    EXPECT_EQ(costs(), (std::vector<std::string>{"Lim", "Spik"}));
    EXPECT_EQ(lastCurrency(), "Gammal");
    EXPECT_EQ(dialogs->messages.back().title, "Uppgraderingen är klar");
    const std::string text = told();
    const std::string where = "Filen calc.mdb i " + sys::DriveC::shown("c:\\dovozezo\\tessimar") + ": ";
    for (const std::string& line :
         {std::string("Dessa poster tar den här versionen inte emot; de har inte förts över men finns kvar i de gamla filerna (2):"),
          "\n" + where + "tabellen Kostndb, fältet Kostnad, rad 2. ",
          "\n" + where + "tabellen Kostndb, fältet Kostnad, rad 3. "})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    data::closeAll();
    EXPECT_EQ(test::fileText(oldCalc), oldBefore) << "the older file stays as it is";
}

// A cost, or a labour-cost calculation, whose name is only blanks is left
// out as one without a name is, and named in the report; a name with text
// and blanks around it is taken over as it is, and so is every other one.
TEST_F(CalculationUpgradeTest, ANameOfBlanksIsLeftOutAndNamedAsAnEmptyOne)
{
    layOutOldFiles("c:\\dovozezo\\tessimar", {"calc.mdb", "val.mdb", "arbeid.mdb"});
    olderCosts(folder("c:\\dovozezo\\tessimar") / "calc.mdb",
               "('Lim', 'A', '10'), ('   ', 'B', '11'), ('', 'C', '12'), ('  Spik  ', 'D', '13'), ('Ek', 'E', '14')");
    const fs::path oldWork = folder("c:\\dovozezo\\tessimar") / "arbeid.mdb";
    data::open(oldWork)->execute("DELETE FROM arbe");
    data::open(oldWork)->execute("INSERT INTO arbe (navn) VALUES ('  '), ('Montage')");
    data::closeFile(oldWork);
    upgrade(true);
    EXPECT_EQ(costs(), (std::vector<std::string>{"Lim", "  Spik  ", "Ek"}));
    EXPECT_TRUE(arbeidHas("Montage"));
    EXPECT_FALSE(arbeidHas("  "));
    EXPECT_EQ(dialogs->messages.back().title, "Uppgraderingen är klar");
    const std::string text = told();
    const std::string folderShown = sys::DriveC::shown("c:\\dovozezo\\tessimar");
    for (const std::string& line :
         {std::string("Dessa poster tar den här versionen inte emot; de har inte förts över men finns kvar i de gamla "
                      "filerna (3):"),
          "\nFilen calc.mdb i " + folderShown + ": tabellen Kostndb, fältet Kostnad, rad 2. Fältet får inte vara tomt.",
          "\nFilen calc.mdb i " + folderShown + ": tabellen Kostndb, fältet Kostnad, rad 3. Fältet får inte vara tomt.",
          "\nFilen arbeid.mdb i " + folderShown + ": tabellen arbe, fältet Navn, rad 1. Fältet får inte vara tomt."})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

TEST_F(CalculationUpgradeTest, AFolderWithoutFilesOrAFileItCannotReadChangesNothing)
{
    struct Case {
        const char* what;
        std::function<void()> layOut;
        std::string told;
    };
    const fs::path old = sys::DriveC::map("c:\\dovozezo\\tessimar");
    const std::string where = "Filen calc.mdb i " + sys::DriveC::shown("c:\\dovozezo\\tessimar");
    const Case cases[] = {
        {"no files", [] {}, "Hittar inga kalkyler, valutor eller arbetskalkyler från Tessimar Version 7.89"},
        {"a Jet file of other data", [&] {
             layOutOldFiles("c:\\dovozezo\\tessimar", {"val.mdb"});
             fs::copy_file(test::jet3File(), old / "calc.mdb");
         }, where + " saknar tabellen Kostndb."},
        {"a Jet labour-cost file without the labour costs", [&] {
             layOutOldFiles("c:\\dovozezo\\tessimar", {"val.mdb"});
             fs::copy_file(test::jet3File(), old / "arbeid.mdb");
         }, "Filen arbeid.mdb i " + sys::DriveC::shown("c:\\dovozezo\\tessimar") + " saknar tabellen arbe."},
        {"no database", [&] {
             layOutOldFiles("c:\\dovozezo\\tessimar", {"val.mdb"});
             test::putFile(old / "calc.mdb", "text\n");
         }, where + " kan inte läsas"},
    };
    const auto before = costs();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(old);
        c.layOut();
        upgrade(true);
        const std::string text = told();
        EXPECT_NE(text.find(c.told), std::string::npos) << text;
        EXPECT_NE(text.find("Inget har ändrats."), std::string::npos);
        EXPECT_EQ(costs(), before);
        EXPECT_EQ(lastCurrency(), "") << "val.mdb is not taken over either";
        EXPECT_TRUE(keptFiles(drive.root() / "ZK_Kalk").empty());
        EXPECT_TRUE(shown<costing::Form510>());
        app.dispatch([&] { app.unload<costing::Form510>(); });
    }
}

// The child: the upgrade from version 7.89's folder on the parent's drive.
TEST(CalculationUpgradeChild, DISABLED_Run)
{
    const auto drive = test::childSetting("ZK_CHILD_DRIVE");
    if (!drive)
        GTEST_SKIP() << "run by the upgrade tests only";
    sys::DriveC::setRoot(*drive);
    upgrade::upgradeCalculationData(upgrade::calculationVersion789());
}

// The three files are taken over as one: an upgrade cut off while they are
// put in place is finished by the next start, which says so, and never
// leaves one file of the older version beside the present others.
TEST_F(CalculationUpgradeTest, AnUpgradeCutOffIsFinishedByTheNextStart)
{
    const char* const killPoints[] = {"aterstallning-journal:1", "aterstallning-flyttad:1", "aterstallning-flyttad:2",
                                      "aterstallning-klar:1"};
    for (std::size_t i = 0; i < std::size(killPoints); ++i) {
        const char* killAt = killPoints[i];
        SCOPED_TRACE(killAt);
        // Within the currency's ten characters.
        const std::string mark = "Avbrott " + std::to_string(i);
        layOutOldFiles("c:\\dovozezo\\tessimar", {"calc.mdb", "val.mdb", "arbeid.mdb"}, mark);
        data::closeAll();
        const test::ChildEnd end = test::runChild("CalculationUpgradeChild.DISABLED_Run",
                                                  {{"ZK_CHILD_DRIVE", drive.root().string()}, {"ZK_KILL_AT", killAt}});
        ASSERT_TRUE(end.killed) << "exit " << end.exitCode;

        const std::vector<std::string> started = app::finishInterruptedWork();
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0],
                  "Uppgraderingen av kalkyler m.m. avbröts medan datafilerna lades på plats. Den har nu slutförts.");
        EXPECT_EQ(costs().back(), mark + " kostnad");
        EXPECT_EQ(lastCurrency(), mark);
        EXPECT_TRUE(arbeidHas(mark));
        for (const fs::path& f : {drive.root() / "ZK_Kalk", drive.root() / "Tavrino"})
            for (const auto& e : fs::directory_iterator(f)) {
                const std::string name = e.path().filename().string();
                EXPECT_FALSE(name[0] == '.' && name.rfind(".zk-program-", 0) != 0) << "left behind: " << name;
            }
        data::closeAll();
    }
}
