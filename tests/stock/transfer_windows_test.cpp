// The transfer of items and prices into a stock location from the price
// list and from the cost list.
#include "stock_fixture.h"

#include "stock/transfer_windows.h"

using namespace zk;
using stock::Form4013;
using stock::Form4037;
using stock::Form4038;
using stock::Form4042;

namespace {

// One row for Produkter, held as plain text throughout so that a test can store an empty stock or
// a price that is no number, such as "tio".
struct Product {
    std::string produkt, pris, antall, informasjon;
};
// The members stand in the order in which setCosts passes them to its INSERT, which names no
// columns. Reordering the one without the other would put values in the wrong columns.
struct Cost {
    std::string kostnad, leverandoer, pris, antall, enhet;
};

class Transfer : public test::StockTest {
protected:
    void setProducts(const std::vector<Product>& products)
    {
        auto db = data::openWindowsPath("C:\\Tavrino\\FAKT.MDB");
        // The table is emptied first, so each call replaces the whole price list. A test can
        // therefore call this again to swap a bad list for a good one between two runs.
        db->execute("DELETE FROM Produkter");
        for (const Product& p : products)
            db->execute("INSERT INTO Produkter (Produkt, Innpris, Pris, Antall, Informasjon) VALUES (?, '', ?, ?, ?)",
                        {p.produkt, p.pris, p.antall, p.informasjon});
    }
    // Written where the calculation module keeps its cost list.
    void setCosts(const std::vector<Cost>& costs)
    {
        auto db = data::openWindowsPath("c:\\ZK_Kalk\\calc.mdb");
        db->execute("DELETE FROM Kostndb");
        // The five texts go in by column position, and the fixed '0' and 1 fill the last two
        // columns of each row.
        for (const Cost& c : costs)
            db->execute("INSERT INTO Kostndb VALUES (?, ?, ?, ?, ?, '0', 1)",
                        {c.kostnad, c.leverandoer, c.pris, c.antall, c.enhet});
    }
    // The chooser from the inventory window, then one of its sources.
    template <typename Window>
    Window& openTransfer(Form4013& inventory)
    {
        user.click(inventory.Add);
        auto& chooser = app.form<Form4042>();
        // Any Window other than Form4038 takes the Command2 branch, so a third kind of transfer
        // would need its own case here. The click also closes the chooser, so its reference must
        // not be used afterwards.
        user.click(std::is_same_v<Window, Form4038> ? chooser.Command4 : chooser.Command2);
        EXPECT_FALSE(app.isLoaded<Form4042>());
        return app.form<Window>();
    }
};

} // namespace

TEST_F(Transfer, TheChooserOffersBothSourcesAndBack)
{
    auto& inventory = openLocation(1);
    user.click(inventory.Add);
    auto& chooser = app.form<Form4042>();
    EXPECT_EQ(chooser.caption(), "Överför");
    EXPECT_EQ(chooser.Label1.caption(), "Hämta in och uppdatera produkterna från:");
    EXPECT_EQ(chooser.Command4.caption(), "Tavrino");
    EXPECT_EQ(chooser.Command2.caption(), "Kalkylering");
    // The key press names no window, so the chooser is made the active one first.
    user.activate(chooser);
    user.press(forms::key::Escape);
    EXPECT_FALSE(app.isLoaded<Form4042>());
    EXPECT_FALSE(app.isLoaded<Form4038>());

    auto& prices = openTransfer<Form4038>(inventory);
    EXPECT_EQ(prices.Label37.caption(), "Överföring av data från Tavrino.");
    EXPECT_FALSE(prices.Label2.visible());
    // The inventory's Add is used again here while the price transfer is still loaded.
    auto& costs = openTransfer<Form4037>(inventory);
    EXPECT_EQ(costs.Label37.caption(), "Överföring av data från Kalkylering.");
    EXPECT_FALSE(costs.Label12.visible());
}

TEST_F(Transfer, NewProductsBecomeItemsAndItemsOfTheSameNameStayUntouched)
{
    setItems(4, {{"skruv", "egen", "5", "1", "2", "ask"}});
    setProducts({{"Skruv", "99", "100", "Annan"},          // the same name in other letters
                 {"Spik", "64,5", "8", "Varmförzinkad"},
                 {"O'Hara", "10", "", ""},                  // stock 0 is written empty
                 {"Spik", "1", "1", "den andra"}});
    auto& inventory = openLocation(4);
    auto& w = openTransfer<Form4038>(inventory);
    user.click(w.Add);
    // The fields run name, information, stock, price, then two that this source leaves empty.
    // "skruv" keeps its stock 5 and price 1 although the source has 100 and 99. The second "Spik"
    // is skipped because the first was stored earlier in the same run, and the apostrophe in
    // "O'Hara" must survive both lookup and insert.
    EXPECT_EQ(storedItems(4), (std::vector<std::string>{"skruv|egen|5|1|2|ask", "Spik|Varmförzinkad|8|64,5||",
                                                        "O'Hara|||10||"}));
    EXPECT_TRUE(w.Label2.visible());
    EXPECT_EQ(w.Label2.caption(), Form4038::kDone);
    EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);
    EXPECT_EQ(inventory.DBGrid1.height(), 240) << "sized for the items the inventory still shows";

    user.click(w.Add);
    EXPECT_EQ(storedItems(4).size(), 3u) << "a second run adds nothing";

    // "Tillbaka" shows the new items in the inventory.
    user.click(w.Command2);
    EXPECT_FALSE(app.isLoaded<Form4038>());
    // One old item plus "Spik" and "O'Hara" make 3.
    EXPECT_EQ(inventory.DBGrid1.source()->gridRowCount(), 3);
}

TEST_F(Transfer, PricesComeFromTheSourceForEveryItemOfTheSameName)
{
    setItems(4, {{"Skruv", "", "5", "1", "1", "st"}, {"Mutter", "", "2", "3", "1", "st"},
                 {"skruv", "dubblett", "1", "1", "1", "st"}});
    setProducts({{"SKRUV", "7,5", "1", ""}, {"Bricka", "2", "1", ""}, {"Skruv", "8", "1", ""}});
    auto& w = openTransfer<Form4038>(openLocation(4));
    user.click(w.Command5);
    // Item 1 goes from price 1 to 7,5 with "SKRUV" and then to 8 with "Skruv". "Mutter" has no
    // source record and keeps 3, and "Bricka" is not added, since this button only changes items
    // that exist.
    EXPECT_EQ(storedItems(4), (std::vector<std::string>{"Skruv||5|8|1|st", "Mutter||2|3|1|st",
                                                        "skruv|dubblett|1|1|1|st"}))
        << "the later source record wins, and only the first item of a name is found";
    EXPECT_EQ(w.Label2.caption(), Form4038::kDone);
}

TEST_F(Transfer, CostsComeFromWhereTheCalculationModuleKeepsThem)
{
    setItems(2, {{"Plywood", "", "3", "400", "1", "skiva"}});
    setCosts({{"Plywood", "Byggvaruhuset", "385", "1", "skiva"}, {"Kartong 60x40", "Förpackningar", "12.5", "10", "st"}});
    auto& w = openTransfer<Form4037>(openLocation(2));
    user.click(w.Add);
    // Unlike the price list, the cost list leaves the stock field empty: its quantity 10 goes into
    // the fifth field and its unit into the sixth. The supplier takes the information field, and
    // 12.5 is stored with a decimal comma. "Plywood" keeps 400 until the price button is used.
    EXPECT_EQ(storedItems(2), (std::vector<std::string>{"Plywood||3|400|1|skiva",
                                                        "Kartong 60x40|Förpackningar||12,5|10|st"}));
    EXPECT_TRUE(w.Label12.visible());
    user.click(w.Command5);
    EXPECT_EQ(storedItems(2)[0], "Plywood||3|385|1|skiva");
}

TEST_F(Transfer, AFailureIsShownAndKeepsWhatWasStoredBeforeIt)
{
    setItems(4, {{"A", "", "1", "1", "1", ""}});
    // The bad price stands in the middle on purpose: "Först" shows that earlier rows stay stored,
    // and the absence of "Sist" that the run stops at the failure.
    setProducts({{"Först", "1", "1", ""}, {"Fel pris", "tio", "1", ""}, {"Sist", "1", "1", ""}});
    auto& w = openTransfer<Form4038>(openLocation(4));
    user.click(w.Add);
    EXPECT_EQ(storedNames(4), (std::vector<std::string>{"A", "Först"}));
    EXPECT_TRUE(w.Label2.visible());
    EXPECT_EQ(w.Label2.caption(), Form4038::kFailed);
    // The pointer must be restored on the failing path too, not only after a finished run.
    EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);
    EXPECT_TRUE(w.visible());

    // A later run that succeeds says so, not the earlier failure.
    setProducts({{"Sist", "1", "1", ""}});
    user.click(w.Add);
    EXPECT_EQ(w.Label2.caption(), Form4038::kDone);
}

// A source without rows counts as a failure, not as a run with nothing to do. One window is tried
// with its Add and the other with its price button.
TEST_F(Transfer, AnEmptySourceFailsAtOnce)
{
    setProducts({});
    setCosts({});
    auto& inventory = openLocation(4);
    auto before = storedItems(4);
    auto& prices = openTransfer<Form4038>(inventory);
    user.click(prices.Add);
    EXPECT_EQ(prices.Label2.caption(), Form4038::kFailed);
    auto& costs = openTransfer<Form4037>(inventory);
    user.click(costs.Command5);
    EXPECT_EQ(costs.Label2.caption(), Form4037::kFailed) << "written over the waiting notice";
    EXPECT_TRUE(costs.Label2.visible());
    // In this window a finished run shows Label12, while a failure is told in Label2 and leaves
    // Label12 hidden.
    EXPECT_FALSE(costs.Label12.visible());
    EXPECT_EQ(storedItems(4), before);
}

TEST_F(Transfer, WithNoLocationChosenNothingIsWritten)
{
    auto before = storedItems(1);
    // The window is shown directly instead of through openTransfer, so no inventory window is open
    // and no location button has been pressed. Location 1 is compared before and after to show
    // that the run does not fall back on it.
    app.dispatch([&] { app.show<Form4038>(); });
    auto& w = app.form<Form4038>();
    user.click(w.Add);
    EXPECT_EQ(w.Label2.caption(), Form4038::kFailed);
    EXPECT_EQ(storedItems(1), before);
    user.click(w.Command2);
    EXPECT_FALSE(app.isLoaded<Form4013>()) << "no inventory window is loaded for it";
}
