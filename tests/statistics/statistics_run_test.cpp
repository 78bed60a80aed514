// "Finn" in the criteria windows: the result of one product in the window,
// every product into the work table and the result list, per product and
// per customer, by dates and by numbers, against the fixture's totals
// worked out by hand; and what a run does with what it cannot read.
#include "statistics_fixture.h"

#include "messages/message_windows.h"
#include "support/storage_faults.h"

#include <algorithm>

using namespace zk;
using statistics::Form47;
using statistics::Form49;
using statistics::Form50;
using statistics::Form51;
using statistics::SalesCriteria;

namespace {

// Sets a range and perhaps a customer, runs "Finn" for one product or for all of them, and
// compares the figures as text. A one-product run fills the window's own boxes; a run over all
// products fills the Statistikk table and opens Form50 on it with the totals. Form49 is loaded
// only while a run lasts, and the tests check that it is gone and the mouse pointer restored, also
// after runs that failed. The work table is expected to hold one row between runs, so tests that
// start several runs close the list before they count its rows again.
const std::string nb = "\u00A0";   // the grouping sign of "###,###,###.00"

class StatisticsRun : public test::StatisticsTest {
protected:
    // The window to run in: Form47, or Form51 on a customer.
    SalesCriteria& window(const std::string& customer)
    {
        // Both forms derive from SalesCriteria, so a caller can fill in and run either one through
        // the same reference.
        if (customer.empty())
            return perProduct();
        return perCustomer(customer);
    }
};

TEST_F(StatisticsRun, OneProductFillsAndShowsTheResultArea)
{
    // One run and its expected result. The strings from and to are dates when byDate is set and
    // document numbers otherwise.
    struct Case {
        const char* customer;   // "" for Form47
        bool byDate;
        const char* from;
        const char* to;
        const char* product;
        std::string expected;
    };
    // The expected text holds name, quantity, price, purchase price, profit per piece, sales, cost
    // and profit. For Täckpapp the profit per piece is 149 - 89,50 = 59,50, the cost 1,50 x 89,50
    // = 134,25 and the profit 212,33 - 134,25 = 78,08. The boxes group thousands, and a zero
    // prints as ",00". A range that matches no document still shows the product's prices.
    const Case cases[] = {
        {"", true, "2026-03-01", "2026-03-15", "Pensel 50 mm", "Pensel 50 mm|12,00|69,00|35,00|34,00|807,00|420,00|387,00"},
        {"", true, "2026-03-01", "2026-03-15", "Täckpapp", "Täckpapp|1,50|149,00|89,50|59,50|212,33|134,25|78,08"},
        {"", true, "2026-03-01", "2026-03-15", "Konsultation",
         "Konsultation|2,00|650,00|,00|650,00|1" + nb + "300,00|,00|1" + nb + "300,00"},
        {"", false, "10002", "10005", "Målarfärg 10 l", "Målarfärg 10 l|1,00|890,00|520,00|370,00|890,00|520,00|370,00"},
        {"", false, "10005 x", "", "Pensel 50 mm", "Pensel 50 mm|,00|69,00|35,00|34,00|,00|,00|,00"},
        {"Alfa AB", true, "2026-03-01", "2026-03-15", "Pensel 50 mm",
         "Pensel 50 mm|2,00|69,00|35,00|34,00|138,00|70,00|68,00"},
        {"Beta AB", false, "10001", "10005", "Målarfärg 10 l",
         "Målarfärg 10 l|1,00|890,00|520,00|370,00|890,00|520,00|370,00"},
    };
    for (const Case& c : cases) {
        SalesCriteria& w = window(c.customer);
        // The result area starts hidden, which holds for each case only because the previous one
        // closed its window at the end of the loop.
        EXPECT_FALSE(w.Text5.visible());
        c.byDate ? dates(w, c.from, c.to) : numbers(w, c.from, c.to);
        findOne(w, c.product);
        EXPECT_EQ(result(w), c.expected) << c.customer << " " << c.product;
        // The array mixes labels, text boxes and buttons, so it holds pointers to their common
        // base class.
        for (const forms::Control* shown : std::initializer_list<const forms::Control*>{
                 &w.Label5, &w.Text13, &w.Label13, &w.Text5, &w.Text10, &w.Label17, &w.Command6, &w.Command3})
            EXPECT_TRUE(shown->visible()) << shown->name();
        EXPECT_FALSE(app.isLoaded<Form49>()) << "the holder lives for one run";
        EXPECT_FALSE(app.isLoaded<Form50>());
        EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);
        EXPECT_TRUE(messages().empty());
        user.click(w.Command2);
    }
}

TEST_F(StatisticsRun, AllProductsPerProductListEveryProductWithTheTotalsOfTheRowsAsShown)
{
    Form47& w = perProduct();
    dates(w, "2026-03-01", "2026-03-15");
    findAll(w);
    ASSERT_TRUE(app.isLoaded<Form50>());
    Form50& list = app.form<Form50>();
    EXPECT_TRUE(list.visible());
    EXPECT_EQ(list.Label1.caption(), "A");
    // The table keeps plain figures: 1300,00 here is shown with a grouping sign in the window's
    // boxes and in the totals.
    EXPECT_EQ(workTable(), (std::vector<std::string>{
                               "Konsultation|2,00|650,00|,00|650,00|1300,00|,00|1300,00",
                               "Målarfärg 10 l|2,00|890,00|520,00|370,00|1602,00|1040,00|562,00",
                               "Pensel 50 mm|12,00|69,00|35,00|34,00|807,00|420,00|387,00",
                               "Täckpapp|1,50|149,00|89,50|59,50|212,33|134,25|78,08",
                           }));
    // Quantity, sales, cost and profit, each the sum of its column above: 2 + 2 + 12 + 1,50 =
    // 17,50 and 1300 + 1602 + 807 + 212,33 = 3921,33.
    EXPECT_EQ(totals(), "17,50|3" + nb + "921,33|1" + nb + "594,25|2" + nb + "327,08");
    EXPECT_EQ(list.Data1.recordset().recordCount(), 4);
    // The window's boxes hold the last product's figures; the price list
    // stands on its last product, the picker still hidden.
    EXPECT_EQ(w.Text13.text(), "Täckpapp");
    EXPECT_FALSE(w.Text5.visible());
    // The run moves through the price list in Form10, which it loads without showing. Unlike
    // Form49, that form stays loaded afterwards, standing on the last product read.
    ASSERT_TRUE(app.isLoaded<pricelist::Form10>());
    EXPECT_FALSE(app.form<pricelist::Form10>().visible());
    EXPECT_EQ(app.form<pricelist::Form10>().Text1.text(), "Täckpapp");
    EXPECT_FALSE(app.isLoaded<Form49>());
    EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);
    EXPECT_TRUE(messages().empty());
}

TEST_F(StatisticsRun, AllProductsByNumberAndPerCustomer)
{
    struct Case {
        const char* customer;
        bool byDate;
        const char* from;
        const char* to;
        std::vector<std::string> rows;
        std::string totals;
    };
    // Both ends of a number range count: Beta AB has no Målarfärg row up to 10004, while the
    // one-product case above finds one piece when the range ends at 10005. A customer's list holds
    // only products with a quantity; when there are none, a single "Fant Ingen" row with plain
    // zeros takes their place and the totals are zero.
    const Case cases[] = {
        {"",
         false,
         "10002",
         "10005",
         {"Konsultation|2,00|650,00|,00|650,00|1300,00|,00|1300,00",
          "Målarfärg 10 l|1,00|890,00|520,00|370,00|890,00|520,00|370,00",
          "Pensel 50 mm|9,00|69,00|35,00|34,00|581,00|315,00|266,00",
          "Täckpapp|1,50|149,00|89,50|59,50|212,33|134,25|78,08"},
         "13,50|2" + nb + "983,33|969,25|2" + nb + "014,08"},
        {"Beta AB",
         false,
         "10001",
         "10004",
         {"Pensel 50 mm|10,00|69,00|35,00|34,00|650,00|350,00|300,00"},
         "10,00|650,00|350,00|300,00"},
        {"Alfa AB",
         true,
         "2026-03-01",
         "2026-03-15",
         {"Konsultation|2,00|650,00|,00|650,00|1300,00|,00|1300,00",
          "Målarfärg 10 l|2,00|890,00|520,00|370,00|1602,00|1040,00|562,00",
          "Pensel 50 mm|2,00|69,00|35,00|34,00|138,00|70,00|68,00",
          "Täckpapp|1,50|149,00|89,50|59,50|212,33|134,25|78,08"},
         "7,50|3" + nb + "252,33|1" + nb + "244,25|2" + nb + "008,08"},
        // Quantities that cancel give no row, whatever the sales.
        {"Delta AB", false, "10001", "10007", {"Fant Ingen|0|0|0|0|0|0|0"}, ",00|,00|,00|,00"},
        {"Gamma AB", true, "2026-03-01", "2026-03-15", {"Fant Ingen|0|0|0|0|0|0|0"}, ",00|,00|,00|,00"},
    };
    for (const Case& c : cases) {
        // The casts give both branches one type; without them the conditional operator could not
        // join references to two different forms.
        SalesCriteria& w = c.customer[0] ? static_cast<SalesCriteria&>(perCustomer(c.customer))
                                         : static_cast<SalesCriteria&>(perProduct());
        c.byDate ? dates(w, c.from, c.to) : numbers(w, c.from, c.to);
        findAll(w);
        EXPECT_EQ(workTable(), c.rows) << c.customer;
        ASSERT_TRUE(app.isLoaded<Form50>());
        EXPECT_EQ(totals(), c.totals) << c.customer;
        // The mode tells the list which window filled it: "A" for Form47 and "B" for Form51.
        EXPECT_EQ(app.form<Form50>().Label1.caption(), c.customer[0] ? "B" : "A");
        user.click(app.form<Form50>().Command4);
        EXPECT_EQ(workTable().size(), 1u) << "the list keeps one row when it closes";
        user.click(w.Command2);
    }
}

TEST_F(StatisticsRun, EveryRunReplacesEveryRowItFindsAndAnOpenListClosesFirst)
{
    // Starts with three stale rows, more than the single row the next run finds, so a run that
    // only overwrote rows would leave two of them behind.
    invoices()->execute("DELETE FROM Statistikk");
    for (const char* old : {"Gammal 1", "Gammal 2", "Gammal 3"})
        invoices()->execute("INSERT INTO Statistikk (Produkt) VALUES (?)", {std::string(old)});
    Form51& w = perCustomer("Beta AB");
    numbers(w, "10001", "10004");
    findAll(w);
    EXPECT_EQ(workTable(), (std::vector<std::string>{"Pensel 50 mm|10,00|69,00|35,00|34,00|650,00|350,00|300,00"}));

    // A second run while the list is open: the list shows the new rows only.
    w.Text22.setText("Alfa AB");
    // The list from the first run is still open here. The checks below fetch Form50 anew, because
    // the run closes the old list and opens another.
    findAll(w);
    EXPECT_EQ(workTable().size(), 4u) << "Alfa AB bought four products in 10001 to 10004";
    EXPECT_EQ(app.form<Form50>().Data1.recordset().recordCount(), 4);
    EXPECT_TRUE(app.form<Form50>().visible());

    // Closed by its window's close box, the list still empties the table.
    user.closeByTitleBar(app.form<Form50>());
    // Of the four rows the first one stays, with its figures, and the other three are deleted.
    EXPECT_EQ(workTable(), (std::vector<std::string>{"Konsultation|2,00|650,00|,00|650,00|1300,00|,00|1300,00"}));
}

TEST_F(StatisticsRun, ProductsOfOneNameGetTheSameTotalsAndTheOneProductTakesTheFirstsPrices)
{
    // Sales are matched by name, so both entries count the same 12 pieces and 807 in sales. Each
    // uses its own purchase price: 12 x 35 = 420 and 12 x 30 = 360, giving profits of 387 and 447.
    setProducts({{"Pensel 50 mm", "35", "69"}, {"Pensel 50 mm", "30", "75"}});
    Form47& w = perProduct();
    dates(w, "2026-03-01", "2026-03-15");
    findAll(w);
    std::vector<std::string> rows = workTable();
    ASSERT_EQ(rows.size(), 2u);
    // Copied before the sort, which may move the row. The sort makes the comparison independent of
    // which entry the table lists first.
    const std::string first = rows[0];
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"Pensel 50 mm|12,00|69,00|35,00|34,00|807,00|420,00|387,00",
                                              "Pensel 50 mm|12,00|75,00|30,00|45,00|807,00|360,00|447,00"}));
    user.click(app.form<Form50>().Command4);

    // The picker stands on the last product of the name; the one-product
    // run reads the first.
    EXPECT_EQ(first.find("|" + app.form<pricelist::Form10>().Text3.text() + ",00|"), std::string::npos) << first;
    user.click(w.Check3);
    findOne(w, "Pensel 50 mm");
    // A box and a table row can be compared directly here because every figure is below 1000 and
    // so has no grouping sign.
    EXPECT_EQ(result(w), first);
}

TEST_F(StatisticsRun, AProductThePriceListLacksIsCountedAtPriceZeroAndTold)
{
    addDocument({10010, "Alfa AB", "2026-03-10", {{"Okänd vara", 2, 100, 0}}});
    Form47& w = perProduct();
    // No dates are set because a criteria window opens on 2026-03-10, the date of the added
    // document.
    findOne(w, "Okänd vara");
    // Sales still come from the document, 2 x 100 = 200. With the purchase price taken as 0 the
    // cost is 0, and all of the sales count as profit.
    EXPECT_EQ(result(w), "Okänd vara|2,00|,00|,00|,00|200,00|,00|200,00");
    EXPECT_EQ(messages(),
              (std::vector<std::string>{
                  "Produktet \"Okänd vara\" finnes ikke i prislisten. Pris og innpris er regnet som 0."}));
}

TEST_F(StatisticsRun, WhatCannotBeReadIsLeftEmptyOutOfTheTotalsAndTold)
{
    // Two of the prices are words instead of numbers, one in each price column, so each column's
    // failure can be seen alone.
    setProducts({{"Bra vara", "10", "20"}, {"Trasig innpris", "tio", "20"}, {"Trasig pris", "10", "tjugo"}});
    // Only document 1 can be counted. The quantity 1e300 is a valid number but far too large to
    // total, and "mars" is not a date.
    setDocuments({{1, "Kund", "2026-03-10", {{"Bra vara", 1, 20, 0}, {"Trasig pris", 2, 20, 0}, {"Trasig innpris", 3, 20, 0}}},
                  {2, "Kund", "", {{"Bra vara", 100, 20, 0}}},
                  {3, "Kund", "2026-03-11", {{"Bra vara", 1e300, 1, 0}}},
                  {std::nullopt, "Kund", "mars", {{"Bra vara", 1, 20, 0}}}});
    Form47& w = perProduct();
    dates(w, "2026-03-01", "2026-03-31");
    findAll(w);
    // Only figures that depend on the unreadable price go empty. Without a purchase price there is
    // no cost or profit, but sales remain 3 x 20 = 60. Without a list price the price and the
    // profit per piece are empty, while sales of 40 less a cost of 2 x 10 still give a profit of
    // 20.
    EXPECT_EQ(workTable(), (std::vector<std::string>{"Bra vara|1,00|20,00|10,00|10,00|20,00|10,00|10,00",
                                                     "Trasig innpris|3,00|20,00|||60,00||",
                                                     "Trasig pris|2,00||10,00||40,00|20,00|20,00"}));
    // Each column is summed by itself, so the profit total need not equal sales less cost: 120 -
    // 30 is 90, but the profits that could be computed are 10 + 20 = 30.
    EXPECT_EQ(totals(), "6,00|120,00|30,00|30,00") << "the empty figures are left out";
    // A single message covers both the documents and the products. The count must be right before
    // the first message is read.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "Disse dokumentene kunne ikke leses og er ikke med i statistikken: 2, 3, uten nummer.\n\n"
                             "For disse produktene kunne ikke alle tall leses eller beregnes. Tallene som mangler "
                             "står tomme og er ikke med i summene: Trasig innpris, Trasig pris.");
}

TEST_F(StatisticsRun, ADateRangeThatIsNoDateIsToldAndNothingIsComputed)
{
    Form47& w = perProduct();
    dates(w, "2026-03-01", "15 mars");
    findOne(w, "Pensel 50 mm");
    EXPECT_FALSE(w.Text5.visible());
    EXPECT_EQ(w.Text13.text(), "");
    findAll(w);
    EXPECT_FALSE(app.isLoaded<Form50>());
    // The range is checked before the table is touched, so its one row is still there.
    EXPECT_EQ(workTable().size(), 1u);
    // The same text twice, once for each of the two runs.
    EXPECT_EQ(messages(), (std::vector<std::string>(2, "Statistikken ble ikke beregnet, fordi \"15 mars\" ikke er en dato.")));
    EXPECT_FALSE(app.isLoaded<Form49>());
    EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);
}

TEST_F(StatisticsRun, EveryDocumentCountsHoweverManyThereAre)
{
    // 30,010 documents of one piece each, beyond the 30,002 the older
    // program looked at.
    invoices()->execute("DELETE FROM fakt");
    // The recursive query counts i from 1 to 30010 and uses it as the document number. One piece
    // at price 2 in each document gives 30 010 pieces and sales of 60 020.
    invoices()->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30010) "
                        "INSERT INTO fakt (Fakturanr, Navn, Fakturadato, i0, d0, c0, b0) "
                        "SELECT i, 'Kund', '2026-03-10', 'Pensel 50 mm', 1, 2, 0 FROM n");
    Form47& w = perProduct();
    numbers(w, "1", "40000");
    findOne(w, "Pensel 50 mm");
    EXPECT_EQ(w.Text5.text(), "30" + nb + "010,00");
    EXPECT_EQ(w.Text12.text(), "60" + nb + "020,00");
}

TEST_F(StatisticsRun, TheSummationTotalsThePriceListsCurrentProductInItsOwnFormat)
{
    Form47& w = perProduct();
    // Does by hand what a run prepares: the price list stands on a product and Form49 is loaded.
    // The summation takes its product from the price list's current row, not from the window's
    // product box.
    app.dispatch([&] {
        auto& picker = app.form<pricelist::Form10>();
        picker.Data1.moveLast();   // Täckpapp
        app.load<Form49>();
        w.summerProduktDato();
    });
    EXPECT_EQ(result(w), "Täckpapp|1,50|149,00|89,50|59,50|212,33|134,25|78,08");
    numbers(w, "10001", "10001");
    app.dispatch([&] { w.summerProduktNr(); });
    // The prices still come from the current product, while document 10001 holds no Täckpapp, so
    // the quantity and the sums are zero.
    EXPECT_EQ(result(w), "Täckpapp|,00|149,00|89,50|59,50|,00|,00|,00");
    EXPECT_FALSE(w.Text5.visible()) << "the summations leave the result area as it is";
}

TEST_F(StatisticsRun, NothingInTheDocumentsOrThePriceListChanges)
{
    // Sorted by rowid so that the later comparison sees the rows in the same order.
    const auto before = invoices()->query("SELECT * FROM fakt ORDER BY rowid");
    const auto prices = invoices()->query("SELECT * FROM Produkter ORDER BY rowid");
    Form51& w = perCustomer("Alfa AB");
    findOne(w, "Pensel 50 mm");
    findAll(w);
    // Typing into the holder's boxes writes nothing either.
    app.dispatch([&] {
        // Typing and then moving to another record is the moment a bound box would save its edit,
        // so the sequence tries just that before closing the form.
        auto& holder = app.show<Form49>();
        holder.g[0].setText("Ändrad");
        holder.Data1.moveLast();
        app.unload<Form49>();
    });
    EXPECT_EQ(invoices()->query("SELECT * FROM fakt ORDER BY rowid"), before);
    EXPECT_EQ(invoices()->query("SELECT * FROM Produkter ORDER BY rowid"), prices);
}

TEST_F(StatisticsRun, ARunTheDiskOrTheFileStoppedIsToldAsWhatStoppedItAndStoresNothing)
{
    // The disk is placed over the program's data directory. Where it cannot be set up the test is
    // skipped, not failed.
    auto disk = test::SmallDisk::over(drive.root() / "Tavrino");
    if (!disk)
        GTEST_SKIP() << test::SmallDisk::whyNot();
    test::ShortBusyWait shortWait;
    Form47& w = perProduct();
    dates(w, "2026-03-01", "2026-03-15");
    const std::string listed = "17,50|3" + nb + "921,33|1" + nb + "594,25|2" + nb + "327,08";
    // For each fault the run must fail with that fault's own text, and the same run must succeed
    // once the fault is mended.
    for (const test::StorageFault& fault : test::storageFaults(*disk, drive.root() / "Tavrino" / "fakt.mdb")) {
        SCOPED_TRACE(fault.what);
        fault.fail();
        findAll(w);
        ASSERT_TRUE(messages::isShown<messages::FormMsgF54>(app));
        EXPECT_EQ(app.form<messages::FormMsgF54>().caption(), "Statistiken kunde inte beräknas");
        EXPECT_EQ(app.form<messages::FormMsgF54>().Label1.caption(), "Försök igen när felet är åtgärdat.");
        EXPECT_EQ(app.form<messages::FormMsgF54>().Label7.caption(), fault.told);
        EXPECT_FALSE(app.isLoaded<Form50>());
        EXPECT_FALSE(app.isLoaded<Form49>());
        EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);
        // Closed before the second run, so that the later check for this window can only find a
        // new message.
        app.dispatch([&] { app.unload<messages::FormMsgF54>(); });
        fault.mend();
        // Read only after the mend, since the table lies in the file that was failing.
        EXPECT_EQ(workTable().size(), 1u) << "the work table keeps its one row";

        findAll(w);
        EXPECT_FALSE(messages::isShown<messages::FormMsgF54>(app));
        ASSERT_TRUE(app.isLoaded<Form50>());
        // The full totals show that the failed run left nothing behind that is counted twice or
        // missing.
        EXPECT_EQ(totals(), listed);
        // Closing the list brings the table back to one row, which the next fault's check relies
        // on.
        user.click(app.form<Form50>().Command4);
    }

    // A file that cannot be read stops the result of one product too.
    const test::StorageFault unreadable = test::storageFaults(*disk, drive.root() / "Tavrino" / "fakt.mdb").at(2);
    unreadable.fail();
    findOne(w, "Pensel 50 mm");
    ASSERT_TRUE(messages::isShown<messages::FormMsgF54>(app));
    EXPECT_EQ(app.form<messages::FormMsgF54>().Label7.caption(), unreadable.told);
    EXPECT_FALSE(w.Text5.visible());
    unreadable.mend();
}

} // namespace
