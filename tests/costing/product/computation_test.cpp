// The product calculation's computation: the unit price of a cost line,
// the forward computation from the TB percent and the reverse ones from a
// typed price or TB amount, worked out by hand.
#include "costing/costing_fixture.h"

using namespace zk;
using costing::CurrencyRow;
using costing::Form515;

// The price is divided by the quantity it is quoted for, reduced by the discount, then multiplied
// by the rate of each currency row whose factor text matches. With 189 for 200 units that is 189 /
// 200 = 0,945. Inputs arrive as typed texts, so every case also goes through number parsing.
TEST(UnitPrice, FollowsTheCostListRowAndTheCurrencyRows)
{
    const std::vector<CurrencyRow> none;
    // The row with an empty factor text is there for the factor 0 case: if an empty text were read
    // as 0, that row's rate would turn 10 into 50 instead of leaving it at 10.
    const std::vector<CurrencyRow> dollar = {{"101", "9"}, {"", "5"}, {"201", "9"}};
    const std::vector<CurrencyRow> twice = {{"101", "2"}, {"101", "3"}};
    struct Case {
        const char* what;
        const char* pris;
        const char* antall;
        const char* rabatt;
        std::int16_t faktor;
        const std::vector<CurrencyRow>* rows;
        const char* price;
    };
    // The discount cases sit on both sides of the limit: 98,5 still applies, 200 * 1,5 % = 3,
    // while 99 leaves the full 200. In the last case 1 / 3 becomes 0,3333 and 10 % off that gives
    // 0,3 at four decimals.
    const Case cases[] = {
        {"a rate of 9 for factor 101", "10", "1", "0", 101, &dollar, "90"},
        {"the same for factor 201", "10", "1", "0", 201, &dollar, "90"},
        {"no row for the factor: unconverted", "10", "1", "0", 102, &dollar, "10"},
        {"two rows of one factor both apply", "10", "1", "0", 101, &twice, "60"},
        {"an empty factor text matches nothing", "10", "1", "0", 0, &dollar, "10"},
        {"the price is for Antall units", "189", "200", "0", 1, &none, "0,945"},
        {"a discount of 99 or more is ignored", "200", "1", "99", 1, &none, "200"},
        {"a discount of 98,5 leaves 1,5 %", "200", "1", "98,5", 1, &none, "3"},
        {"a negative discount is ignored", "200", "1", "-5", 1, &none, "200"},
        {"a price written with a point", "12.5", "1", "0", 1, &none, "12,5"},
        {"each step rounded to four decimals", "1", "3", "10", 1, &none, "0,3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rt::cstr(costing::unitPrice(c.pris, c.antall, c.rabatt, c.faktor, *c.rows)), c.price);
    }
    // Three inputs that have no unit price: a division by zero, a price that is a word, and an
    // empty quantity. They must throw rather than give 0, which would pass for a free item.
    for (const auto& [pris, antall] : std::vector<std::pair<const char*, const char*>>{{"10", "0"}, {"tio", "1"},
                                                                                         {"10", ""}}) {
        SCOPED_TRACE(std::string(pris) + "/" + antall);
        EXPECT_THROW(costing::unitPrice(pris, antall, "0", 1, none), RuntimeError);
    }
    // A rate that is no number throws only because its row matches the factor; 101 is used on both
    // sides so that the row is really read.
    EXPECT_THROW(costing::unitPrice("10", "1", "0", 101, {{"101", "nio"}}), RuntimeError);
}

TEST(CostGroups, ByFactorCode)
{
    // A group covers its own digit, its hundreds and its thousands: 2, 200 to 299 and 2000 to 2999
    // give group 2. The exception is 98, which counts as group 3, while its neighbour 99 gives 0,
    // the group that enters no sum.
    const std::pair<int, int> cases[] = {{1, 1},    {100, 1},  {199, 1},  {1000, 1}, {1999, 1}, {2, 2},
                                         {250, 2},  {2999, 2}, {3, 3},    {98, 3},   {300, 3},  {3999, 3},
                                         {0, 0},    {99, 0},   {400, 0},  {999, 0},  {4000, 0}, {-1, 0}};
    for (const auto& [factor, group] : cases)
        EXPECT_EQ(costing::costGroup(factor), group) << factor;
}

namespace {

class Computation : public test::CostingTest {
protected:
    // One calculation, "Exempel", with its header values stored as typed.
    struct Head {
        const char* antall = "1";
        const char* svinn = "0";
        const char* tb = "0";
        const char* moms = "25";
        const char* avslag = "0";
    };
    // The order matters: the calculation must exist before its header can be updated, and the
    // window is opened last so that it reads the stored values. The UPDATE has no WHERE, which
    // works because there is just one calculation.
    Form515& open(const std::vector<test::Line>& lines, Head head)
    {
        setCalculations({{"Exempel", lines}});
        auto db = calc();
        // The TB percent is stored at another scale than the other four header values, so it needs
        // the extra argument; the columns and the values must stay in the same order.
        db->execute("UPDATE Produkt SET Antall = ?, Svinn = ?, Db_prosent = ?, Moms_prosent = ?, Avslag_prosent = ?",
                    {costing::toStored(rt::ccur(head.antall)), costing::toStored(rt::ccur(head.svinn)),
                     costing::toStored(rt::ccur(head.tb), costing::Scale::Billion),
                     costing::toStored(rt::ccur(head.moms)), costing::toStored(rt::ccur(head.avslag))});
        return openCalculation();
    }
    // A calculation whose cost per piece is 9,35, VAT 25 %.
    Form515& nineThirtyFive()
    {
        // One line of quantity 10000, which is 1 in the stored scale of four decimals, with no
        // waste and a batch of 1. The cost per piece is then the typed price itself, and the tests
        // can work from 9,35.
        setCosts({{"Material", "9,35"}});
        return open({{"Material", 10000}}, {});
    }
    static std::vector<std::string> texts(std::initializer_list<const forms::TextBox*> boxes)
    {
        std::vector<std::string> out;
        for (const forms::TextBox* b : boxes)
            out.push_back(b->text());
        return out;
    }
};

} // namespace

TEST_F(Computation, TheWorkedExampleShowsWhatWasWorkedOutByHand)
{
    setCosts({{"Skivor", "10", "1", "st", "0", 1}, {"Kartong", "5", "1", "st", "0", 2},
              {"Montering", "20", "1", "tim", "0", 3}});
    // By hand: the lines give 2 * 10 + 1 * 5 + 3 * 20 = 85, waste of 10 % adds 8,50, and 93,50
    // over 10 pieces is 9,35. TB 40 % makes the price 9,35 / 0,6 = 15,5833, shown as 15,58, and
    // VAT of 25 % brings it to 19,48.
    auto& w = open({{"Skivor", 20000}, {"Kartong", 10000}, {"Montering", 30000}},
                   {.antall = "10", .svinn = "10", .tb = "40", .moms = "25", .avslag = "20"});
    // The batch prices are multiplied from the rounded price per piece: 10 * 15,58 = 155,80, where
    // the unrounded 15,5833 would give 155,83. The discounted price does start from 15,5833: 20 %
    // off is 12,4666, shown as 12,47, where 15,58 would give 12,46.
    const std::pair<const forms::TextBox*, const char*> fields[] = {
        {&w.Text6, "93,50"},  {&w.Text12, "9,35"},  {&w.Text7, "40,0"},  {&w.Text1, "20,00"},
        {&w.Text50, "2,00"},  {&w.Text14, "6,23"},  {&w.Text17, "5,00"}, {&w.Text30, ",50"},
        {&w.Text25, "15,58"}, {&w.Text10, "60,00"}, {&w.Text49, "6,00"}, {&w.Text13, "19,48"},
        {&w.Text11, "8,50"},  {&w.Text31, ",85"},   {&w.Text33, "12,47"}, {&w.Text23, "62,30"},
        {&w.Text22, "155,80"}, {&w.Text34, "3,12"}, {&w.Text21, "194,80"}, {&w.Text18, "40,0"},
        {&w.Text32, "25,00"}};
    for (const auto& [box, shows] : fields)
        EXPECT_EQ(box->text(), shows) << box->name();
    EXPECT_EQ(w.pris_eks, rt::ccur("15,58")) << "the prices as shown from step 11 on";
    EXPECT_EQ(w.db_belop, rt::ccur("6,23"));
    EXPECT_EQ(w.pris_inkl, rt::ccur("19,48"));
    EXPECT_EQ(w.kost_per_st, rt::ccur("9,35"));
    // The discount is rounded to 3,1167 first, which leaves 12,4666. The TB left in it is 3,1166 /
    // 12,4666 = 24,9996 %, not an even 25, so the value shows where the rounding takes place.
    EXPECT_EQ(w.pris2_db_pst, rt::ccur("24,9996"));
    EXPECT_EQ(rows(w), (std::vector<std::string>{"Skivor|2|st|10|20", "Kartong|1|st|5|5",
                                                 "Montering|3|tim|20|60"}));
}

TEST_F(Computation, EdgesOfTheForwardComputation)
{
    struct Case {
        const char* what;
        Head head;
        std::vector<std::string> shown;   // Text12, Text14, Text25, Text13, Text22
    };
    // With quantity 2 the cost is 4,675 and is only shown as 4,68; TB 50 % gives 4,675 / 0,5 =
    // 9,35, where the shown figure would have led to 9,36. With TB 0,5 the price is 9,35 / 0,995 =
    // 9,397, shown as 9,40.
    const Case cases[] = {
        {"TB 0: the price is the cost", {}, {"9,35", ",00", "9,35", "11,69", "9,35"}},
        {"TB 0,5 counts as above zero", {.tb = "0,5"}, {"9,35", ",05", "9,40", "11,75", "9,40"}},
        {"quantity 0: per piece is the batch, no batch prices", {.antall = "0", .tb = "0"},
         {"9,35", ",00", "9,35", "11,69", ",00"}},
        {"no VAT", {.moms = "0"}, {"9,35", ",00", "9,35", "9,35", "9,35"}},
        {"a quantity of 2 halves the cost per piece", {.antall = "2", .tb = "50"},
         {"4,68", "4,68", "9,35", "11,69", "18,70"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setCosts({{"Material", "9,35"}});
        auto& w = open({{"Material", 10000}}, c.head);
        EXPECT_EQ(texts({&w.Text12, &w.Text14, &w.Text25, &w.Text13, &w.Text22}), c.shown);
        app.dispatch([&] { w.unload(); });
    }
}

TEST_F(Computation, AnEmptyWasteBecomesZeroAndNoLineThatCountsGivesZeros)
{
    // Factor 99 belongs to group 0, and the other line has a quantity of -1, so both amounts are 0
    // and the total cost is zero. TB 30 % must then still give zeros in every price.
    setCosts({{"Okänd", "10", "1", "st", "0", 99}, {"Material", "9,35"}});
    auto& w = open({{"Okänd", 10000}, {"Material", -10000}}, {.tb = "30"});
    EXPECT_EQ(texts({&w.Text6, &w.Text12, &w.Text14, &w.Text25, &w.Text13}),
              (std::vector<std::string>{",00", ",00", ",00", ",00", ",00"}));
    EXPECT_EQ(rows(w), (std::vector<std::string>{"Okänd|1|st|10|0", "Material|-1|st|9,35|0"}))
        << "factor 99 enters no sum, nor does a negative quantity";
    // The zero is filled in when the focus leaves the box. It therefore has to be entered first,
    // emptied, and then left for another box.
    user.focus(w.Text29);
    app.dispatch([&] { w.Text29.setText(""); });
    user.focus(w.Text2);
    EXPECT_EQ(w.Text29.text(), "0");
}

TEST_F(Computation, ATypedPriceOrTbSetsTheTbPercentThatGivesIt)
{
    struct Case {
        const char* what;
        forms::TextBox Form515::*field;
        const char* typed;
        const char* tb;                    // Text15 after the reverse procedure
        std::vector<std::string> shown;    // Text7, Text14, Text25, Text13
    };
    // Each TB percent is the margin over the price. 24,00 without 25 % VAT is 19,20, and (19,20 -
    // 9,35) / 19,20 = 51,3021 %. A TB of 5,00 gives 5 / 14,35 = 34,8432 %, and a price of 8,50
    // gives -0,85 / 8,50 = -10 %.
    const Case cases[] = {
        {"price including VAT", &Form515::Text13, "24,00", "51,3021", {"51,3", "9,85", "19,20", "24,00"}},
        {"TB in kr", &Form515::Text14, "5,00", "34,8432", {"34,8", "5,00", "14,35", "17,94"}},
        {"price excluding VAT", &Form515::Text25, "18,70", "50", {"50,0", "9,35", "18,70", "23,38"}},
        {"TB percent", &Form515::Text7, "20", "20", {"20,0", "2,34", "11,69", "14,61"}},
        {"a price below the cost comes back", &Form515::Text25, "8,50", "-10", {"-10,0", "-,85", "8,50", "10,63"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& w = nineThirtyFive();
        // The closing Enter starts the reverse computation. The forward one then runs from the new
        // percent, so the shown texts check that the typed price survives the round trip through
        // four decimals.
        retype(w.*c.field, std::string(c.typed) + "\r");
        EXPECT_EQ(rt::ccur(w.Text15.text()), rt::ccur(c.tb));
        EXPECT_EQ(texts({&w.Text7, &w.Text14, &w.Text25, &w.Text13}), c.shown);
        EXPECT_TRUE(messages().empty());
        app.dispatch([&] { w.unload(); });
    }
}

TEST_F(Computation, ATbPercentOf100OrMoreIsToldTwiceAndThePricesStay)
{
    auto& w = nineThirtyFive();
    retype(w.Text7, "150\r");
    // Reading the messages also empties them, which is why the second half below can look at index
    // 0 again. The two texts name different limits, 99 % and 99.99 %, so their order is checked as
    // well.
    const auto told = messages();
    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(told[0], "Täckningsbidragsprocenten kan inte vara större än 99 %");
    EXPECT_EQ(told[1], "Täckningsbidragprocenten kan inte vara större än 99.99 %");
    EXPECT_EQ(texts({&w.Text7, &w.Text14, &w.Text25, &w.Text13}),
              (std::vector<std::string>{"150", ",00", "9,35", "11,69"}));

    // A price when no line counts: TB 100, the message, the typed price stays.
    setCosts({{"Okänd", "10", "1", "st", "0", 99}});
    // The only line has factor 99, so the cost is 0 and any price above zero consists wholly of
    // TB: (10 - 0) / 10 = 100 %, which is over the limit.
    auto& x = open({{"Okänd", 10000}}, {});
    retype(x.Text25, "10\r");
    EXPECT_EQ(messages().at(0), "Täckningsbidragprocenten kan inte vara större än 99.99 %");
    EXPECT_EQ(x.Text25.text(), "10") << "as typed";
    // The amount is still worked out although the percent is refused: 10 less a cost of 0.
    EXPECT_EQ(x.Text14.text(), "10,00");
}

TEST_F(Computation, TheNumberFieldsTakeDigitsAndCommaAndSwallowOtherKeys)
{
    struct Case {
        forms::TextBox Form515::*field;
        const char* typed;
        const char* shows;
        int told;
    };
    // A refused key is dropped and told once, and the keys around it stay, so "12.5" becomes 125.
    // Commas pass one by one, so "1,2,5" gets through the key check and is only found to be no
    // number at Enter.
    const Case cases[] = {
        {&Form515::Text13, "12x", "12", 1},
        {&Form515::Text25, "12.5", "125", 1},
        {&Form515::Text2, "-3", "3", 1},
        {&Form515::Text29, "2,5", "2,5", 0},
        {&Form515::Text25, "1,2,5\r", "9,35", 0},      // not a number: the prices of before come back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto& w = nineThirtyFive();
        retype(w.*c.field, c.typed);
        EXPECT_EQ((w.*c.field).text(), c.shows);
        const auto told = messages();
        EXPECT_EQ(told.size(), static_cast<std::size_t>(c.told));
        for (const std::string& m : told)
            EXPECT_EQ(m, "Använd endast siffror!");
        app.dispatch([&] { w.unload(); });
    }
}
