// The calculation module's store: the stored forms of its numbers, the
// statement runner on calc.mdb, the files as they are delivered, and the
// modules that read them (the stock transfer, the price list's line).
#include "costing_fixture.h"

#include "app/menu_actions.h"
#include "costing/shown_rows.h"
#include "invoicing/editor/invoice_editor.h"
#include "platform/data/install.h"
#include "pricelist/cost_calculation_line.h"
#include "pricelist/product_picker.h"
#include "stock/inventory_window.h"
#include "stock/stock_window.h"
#include "stock/transfer_windows.h"

using namespace zk;
using costing::Scale;
using rt::Currency;

namespace {

// Checks how the calculation module keeps its numbers and who can read them afterwards. The first
// tests take single values through toStored and fromStored, with errorOf turning a thrown
// RuntimeError into its number and giving 0 when nothing is thrown. The Store tests then work on
// installed databases: the delivered records, an upgrade, statements through tmp_query and
// CalcScope, costs and calculations carried on into the stock and the price list, and rows that
// ShownRows ties to their records by rowid. Other kinds of exception pass through errorOf and fail
// the test.
int errorOf(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(StoredForms, ValuesAreKeptAsWholeNumbersTimesTheirScale)
{
    struct Case {
        const char* value;
        Scale scale;
        std::int64_t stored;
    };
    // The stored form is the value times the scale: 2,5 × 10000 = 25000 and 37,5 × 1000000000 =
    // 37500000000. 92233720368,5477 gives 922337203685477, the largest stored form accepted here;
    // one ten-thousandth more must overflow.
    const Case cases[] = {
        {"1", Scale::TenThousand, 10000},
        {"25", Scale::TenThousand, 250000},
        {"2,5", Scale::TenThousand, 25000},
        {"-0,0001", Scale::TenThousand, -1},
        {"92233720368,5477", Scale::TenThousand, 922337203685477},
        {"37,5", Scale::Billion, 37500000000},
        {"-42,953", Scale::Billion, -42953000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(costing::toStored(rt::ccur(c.value), c.scale), c.stored);
        EXPECT_EQ(costing::fromStored(c.stored, c.scale), rt::ccur(c.value)) << "and back";
    }
    // Past the range a stored form can hold: an error, never a wrong number.
    EXPECT_EQ(errorOf([] { costing::toStored(rt::ccur("92233720368,5478")); }), err::Overflow);
    EXPECT_EQ(errorOf([] { costing::toStored(rt::ccur("-92233720368,5478")); }), err::Overflow);
    // 922338 × 1000000000 = 922338000000000 is past 922337203685477, so the larger scale runs out
    // at a far smaller value.
    EXPECT_EQ(errorOf([] { costing::toStored(rt::ccur("922338"), Scale::Billion); }), err::Overflow);
}

TEST(StoredForms, AreReadBackToFourDecimalsAHalfToTheEvenDigit)
{
    struct Case {
        data::Value stored;
        Scale scale;
        const char* shown;
    };
    // Four decimals are all that is left after reading. -250000 is -0,00025, halfway between
    // -0,0002 and -0,0003, and goes to the even 2, so a half may move towards zero as well as away
    // from it.
    const Case cases[] = {
        {std::int64_t{42953020134}, Scale::Billion, "42,953"},      // 42,953020134
        {std::int64_t{50000}, Scale::Billion, "0"},                 // 0,00005: a half, to the even 0
        {std::int64_t{150000}, Scale::Billion, "0,0002"},           // 0,00015: to the even 2
        {std::int64_t{-250000}, Scale::Billion, "-0,0002"},
        {std::string("25000"), Scale::TenThousand, "2,5"},          // digits as text
        {12345.0, Scale::TenThousand, "1,2345"},                     // a floating number
        {data::Value{}, Scale::TenThousand, "0"},                    // never written
        {std::string(""), Scale::TenThousand, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(costing::storedText(c.stored, c.scale), c.shown);
    }
    // Text that is no number is an error, unlike a value never written, which reads as 0; a
    // damaged record must not pass for a cost of nothing.
    EXPECT_EQ(errorOf([] { costing::fromStored(data::Value(std::string("tolv"))); }), err::TypeMismatch);
}

namespace {

class Store : public test::CostingTest {};

} // namespace

TEST_F(Store, TheDeliveredFilesHoldTheModulesTablesAndRecords)
{
    EXPECT_EQ(storedNames(), (std::vector<std::string>{"Bokhylla ek", "Skåp vitt"}));
    EXPECT_EQ(storedLines("Bokhylla ek"), (std::vector<std::string>{"Plywood 12 mm|10000", "Träskruv 4x40|400000",
                                                                     "Kartong 60x40|10000", "Montering|10000"}));
    EXPECT_EQ(storedLines("Skåp vitt").size(), 4u);
    // The text before the bar is the name of the part. Each part must have a record in the cost
    // list, or the delivered calculation would point at a cost that does not exist.
    for (const std::string& line : storedLines("Skåp vitt"))
        EXPECT_NE(storedCost(line.substr(0, line.find('|')), "Kostnad"), "<none>") << "a delivered cost: " << line;
    auto options = calc()->query("SELECT fakt, salg2, info FROM egne");
    ASSERT_EQ(options.size(), 1u);
    EXPECT_EQ(options[0], (std::vector<data::Value>{std::string("1"), std::string("1"), std::string("1")}));
    EXPECT_TRUE(calc()->hasTable("Samenligne_kalk"));
    EXPECT_TRUE(calc()->hasTable("sam_kalk_linjer"));
    auto currency = data::openWindowsPath("c:\\ZK_Kalk\\val.mdb")->query("SELECT * FROM Valuta");
    ASSERT_EQ(currency.size(), 1u) << "one record";
    ASSERT_EQ(currency[0].size(), 60u);
    for (const data::Value& field : currency[0])
        EXPECT_EQ(data::displayText(field), "") << "without currency rows";
}

TEST_F(Store, AnInstallationFromBeforeGetsTheTablesWithTheirRecordsAndKeepsItsOwn)
{
    auto db = calc();
    for (const char* table : {"Produktsamling", "egne", "Samenligne_kalk", "sam_kalk_linjer"})
        db->execute(std::string("DROP TABLE ") + table);
    // Produkt is not among the dropped tables, so the installation must leave Egen in it and must
    // not add the two delivered products a second time.
    db->execute("INSERT INTO Produkt VALUES ('Egen', 10000, '0', '0', '0', 0, 0, 0, 0, 0, 250000, 0, '', 0)");
    // The lower version number makes the database look like an earlier installation. It is closed
    // before install works on it, so db is not used again and calc() is asked anew below.
    db->execute("PRAGMA user_version = 1");
    data::closeAll();
    ASSERT_TRUE(data::install(drive.root()).ok());
    EXPECT_EQ(storedNames(), (std::vector<std::string>{"Bokhylla ek", "Skåp vitt", "Egen"}));
    EXPECT_EQ(storedLines("Bokhylla ek").size(), 4u);
    EXPECT_EQ(calc()->query("SELECT count(*) FROM egne")[0][0], data::Value(std::int64_t{1}));
}

TEST_F(Store, TheRunnerWritesCalcMdbAndAScopeWritesAllOrNothing)
{
    // "DELETE * FROM" is how Access writes it and SQLite does not accept the star, so the runner
    // has to translate the statement before it can run.
    auto outcome = costing::tmp_query("DELETE * FROM [Produktsamling] WHERE [Produkt] = ?", {std::string("Skåp vitt")});
    EXPECT_TRUE(outcome.ran());
    EXPECT_EQ(outcome.changed, 4);
    EXPECT_TRUE(storedLines("Skåp vitt").empty());

    // A statement that cannot run is told in Swedish.
    outcome = costing::tmp_query("DELETE * FROM Produktsamlingar WHERE Produkt = ?", {std::string("x")});
    // A failing statement does not throw here: its error number comes back in the outcome. The
    // user is told the general database text, not that a table is missing.
    EXPECT_EQ(outcome.error, err::ObjectNotFound);
    EXPECT_FALSE(costing::reportFailure(app, outcome));
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt, errorText(err::Database));

    try {
        // Here mustRun turns a failed outcome into a RuntimeError, which skips commit. The scope
        // is destroyed while the exception leaves the block, and that undoes the first delete
        // before the names are read again.
        costing::CalcScope scope;
        costing::mustRun(costing::tmp_query("DELETE FROM Produkt WHERE Produkt = ?", {std::string("Bokhylla ek")}));
        costing::mustRun(costing::tmp_query("DELETE FROM Saknas WHERE Produkt = ?", {std::string("Bokhylla ek")}));
        scope.commit();
        FAIL() << "the second statement fails";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::ObjectNotFound);
    }
    EXPECT_EQ(storedNames(), (std::vector<std::string>{"Bokhylla ek", "Skåp vitt"})) << "the first undone";
}

TEST_F(Store, ACostOfTheCostListReachesTheStockTransfer)
{
    auto& list = openCostList();
    user.click(list.Command4);
    user.type(list.Text1, "Lim 5 l");
    user.type(list.Text4, "245,50");
    user.type(list.Text14, "burk");
    user.click(list.Command1);
    ASSERT_EQ(storedCost("Lim 5 l", "Pris"), "245,50");

    app.dispatch([&] { app.show<stock::Form4009>(); });
    user.click(app.form<stock::Form4009>().locationButton(1));
    auto& inventory = app.form<stock::Form4013>();
    user.click(inventory.Add);
    user.click(app.form<stock::Form4042>().Command2);      // "Kalkylering"
    user.click(app.form<stock::Form4037>().Add);
    auto items = data::openWindowsPath("c:\\ZK_Lager\\LAGER.MDB")->query(
        "SELECT Vare, Pris, Enhet FROM Lager1 WHERE Vare = ?", {std::string("Lim 5 l")});
    ASSERT_EQ(items.size(), 1u);
    // The stock shows 245,5 where the cost list shows 245,50: the value is what is carried over,
    // not the text as typed.
    EXPECT_EQ(data::displayText(items[0][1]), "245,5");
    EXPECT_EQ(data::displayText(items[0][2]), "burk");
}

TEST_F(Store, ASavedProductCalculationIsFoundByThePriceListsLine)
{
    setCosts({{"Ek 20 mm", "400"}});
    // With the delivered calculations gone, Pall is the one the price list's search can find; "pa"
    // reaches it without regard to case.
    setCalculations({});
    auto& w = openCalculation();
    user.click(w.mny);
    auto& dialog = app.form<costing::Form521>();
    user.type(dialog.Ny_kalkyle, "Pall");
    user.click(dialog.ok_knapp);
    user.type(w.arute[0], "Ek 20 mm\r");
    retype(w.Text7, "20\r");           // TB 20 %: 400 / 0,8 = 500
    user.click(w.Command5);               // "Tillbaka" stores it
    ASSERT_EQ(stored("Pall", "Salgxmva"), "5000000");

    app.dispatch([&] { app::visFakturor(app); });
    user.click(app.form<invoicing::Form5>().Command5);     // "Lägg till Produkt"
    user.click(app.form<pricelist::Form10>().Command6);    // "Lägg till Kostnads Kalkyl"
    auto& line = app.form<pricelist::Form25>();
    user.type(line.Text1, "pa");
    EXPECT_EQ(line.Label2[0].caption(), "Pall");
    EXPECT_EQ(line.Label2[1].caption(), "400,00");
    EXPECT_EQ(line.Label2[2].caption(), "500,00");
    EXPECT_EQ(line.Label2[3].caption(), "1,00");
}

TEST_F(Store, RowsAsReadAreEachStoredRowOnceAndWriteBackToTheirOwnRecord)
{
    auto db = calc();
    const auto rowids = [&](const std::string& name) {
        std::vector<data::Value> ids;
        for (const auto& r : db->query("SELECT rowid FROM Produktsamling WHERE Produkt = ? ORDER BY rowid", {name}))
            ids.push_back(r[0]);
        return ids;
    };
    const auto skap = rowids("Skåp vitt"), bokhylla = rowids("Bokhylla ek");
    ASSERT_EQ(skap.size(), 4u);
    ASSERT_EQ(bokhylla.size(), 4u);

    // A statement of the window's own: rows out of rowid order, one twice,
    // one without a record.
    costing::ShownRows taken;
    // Each row given here starts with its rowid, followed by the named columns. The second skap[2]
    // and skap[0] and the row without a rowid are dropped, so six rows become three, in the order
    // they first came: skap[2], skap[0], skap[1].
    taken.take(costing::ShownRows::beginReading(), "Produktsamling", {"Antall"}, "Produkt = ?",
               {std::string("Skåp vitt")},
               {{skap[2], std::int64_t{30000}}, {skap[0], std::int64_t{10000}}, {skap[2], std::int64_t{30000}},
                {std::monostate{}, std::int64_t{0}}, {skap[1], std::int64_t{20000}}, {skap[0], std::int64_t{10000}}});
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken.value(0, "Antall"), data::Value(std::int64_t{30000}));
    EXPECT_EQ(taken.value(1, "Antall"), data::Value(std::int64_t{10000}));
    EXPECT_EQ(taken.value(2, "Antall"), data::Value(std::int64_t{20000}));
    taken.forget();

    // Read again over fewer rows, a read that fails keeping them: each row
    // writes to its own record.
    costing::ShownRows shown;
    ASSERT_EQ(shown.read("Produktsamling", {"Produktlistedel", "Antall"}, "Produkt = ?", {std::string("Bokhylla ek")})
                  .size(),
              4u);
    // Leaving out skap[1] makes row 1 of the result skap[2], so a position counted over all the
    // stored rows would hit the wrong record. The columns also come in another order than in the
    // read before, so a value looked up by the old column places would be wrong. The rowid is not
    // part of the returned rows, which have two values.
    const auto& rows = shown.read("Produktsamling", {"Antall", "Produktlistedel"}, "Produkt = ? AND rowid <> ?",
                                  {std::string("Skåp vitt"), skap[1]});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].size(), 2u);
    // The failed read must leave the rows, their columns and their rowids together as they were,
    // since the write below relies on all three.
    EXPECT_THROW(shown.read("Saknas", {"Antall"}, "Produkt = ?", {std::string("Skåp vitt")}), std::exception);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown.value(1, "Produktlistedel"),
              db->query("SELECT Produktlistedel FROM Produktsamling WHERE rowid = ?", {skap[2]})[0][0]);
    EXPECT_TRUE(shown.write(1, {{"Antall", std::int64_t{70000}}}));
    EXPECT_EQ(db->query("SELECT Antall FROM Produktsamling WHERE rowid = ?", {skap[2]})[0][0],
              data::Value(std::int64_t{70000}));
    EXPECT_FALSE(shown.write(1, {{"Antall", std::int64_t{70000}}})) << "nothing changed, nothing written";
    // The first read showed these records in the same positions. Their delivered quantities are
    // 10000 and 400000, so a 70000 here could come from nothing but a write through an old rowid.
    for (const data::Value& id : bokhylla)
        EXPECT_NE(db->query("SELECT Antall FROM Produktsamling WHERE rowid = ?", {id})[0][0],
                  data::Value(std::int64_t{70000}));
}
