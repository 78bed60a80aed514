// What the installation delivers of the simulations, the budget periods and
// the labour costs, also to a drive laid out before they existed.
#include "costing/simulation/simulation_fixture.h"

using namespace zk;

namespace {

// Checks what data::install lays down: a simulation with its computed figures, the budget periods
// and the labour costs. Calculations and labour costs are in separate databases, reached through
// calc() and arbeid(), so an older drive is imitated by dropping tables and setting back the
// version in both before installing again.
class Delivered : public test::SimulationTest {
protected:
    std::shared_ptr<data::Database> arbeid() { return data::openWindowsPath(costing::kLabourDatabase); }
    std::int64_t count(data::Database& db, const std::string& table)
    {
        return std::get<std::int64_t>(db.query("SELECT count(*) FROM " + data::sqlIdentifier(table))[0][0]);
    }
};

} // namespace

TEST_F(Delivered, OneSimulationThreePeriodsAndThreeLabourCosts)
{
    auto& w = openSimulation();
    EXPECT_EQ(w.Produktbox.items(), (std::vector<std::string>{"Bokhylla ek"}));
    EXPECT_EQ(row(w, 0), "850,00|1490,00|200,0||128000,00|640,00|170000,00|298000,00");
    // At a price of 1390 each piece earns 540, so 128000 / 540 = 237,037 must be sold, 18,5 % more
    // than 200. The total cost uses that quantity, not the 237,0 shown: 850 * 237,037 = 201481,45.
    EXPECT_EQ(row(w, 1), "850,00|1390,00|237,0|+18,5|128000,00|540,00|201481,45|329481,43");
    EXPECT_EQ(row(w, 2), "850,00|1590,00|173,0|-13,5|128000,00|740,00|147027,05|275027,07");
    EXPECT_EQ(row(w, 3), "850,00|1362,00|250,0|+25,0|128000,00|512,00|212500,00|340500,00");
    EXPECT_EQ(count(*calc(), "budget"), 3);
    EXPECT_EQ(count(*arbeid(), "arbe"), 3);
}

TEST_F(Delivered, AnInstallationFromBeforeGetsTheTablesWithTheirRecordsAndKeepsItsOwn)
{
    auto db = calc();
    for (const char* table : {"Samenligne_produkt", "Samenligne_linjer", "budget"})
        db->execute(std::string("DROP TABLE ") + table);
    // user_version is a number SQLite keeps inside each database file for the application, so the
    // labour database needs its own reset below.
    db->execute("PRAGMA user_version = 1");
    auto labour = arbeid();
    labour->execute("DROP TABLE arbe");
    labour->execute("PRAGMA user_version = 1");
    data::closeAll();
    ASSERT_TRUE(data::install(drive.root()).ok());
    EXPECT_EQ(simulationNames(), (std::vector<std::string>{"Bokhylla ek"}));
    EXPECT_EQ(storedRows("Bokhylla ek").size(), 3u);
    EXPECT_EQ(count(*calc(), "budget"), 3);
    EXPECT_EQ(count(*arbeid(), "arbe"), 3);
    EXPECT_EQ(count(*calc(), "Produkt"), 2) << "the calculations stay";
}
