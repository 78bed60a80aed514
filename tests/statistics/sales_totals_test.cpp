// The walk that adds up the documents' lines per product: which documents
// and lines count, how a line's quantity, price and percent make its
// sales, and what happens to documents and sums that cannot be read.
#include "statistics_fixture.h"

#include "statistics/sales_totals.h"

using namespace zk;
using statistics::byInvoiceDate;
using statistics::byNumber;
using statistics::DocumentRange;
using statistics::SalesTotals;

namespace {

// Feeds documents from the fakt table to sumDocuments and compares the quantity and sales it
// returns for each name asked for. Most tests replace the fixture's documents with a few of their
// own, so that one rule at a time decides the figures. A document that cannot be read is listed in
// unreadable and adds nothing, whereas a sum that grows too large marks just its own name. The
// last two tests call netPrice and amountOf directly, for rounding and for reading single values.
const std::vector<std::string> kNames = {"Konsultation", "Målarfärg 10 l", "Pensel 50 mm", "Täckpapp"};

class SalesTotalsTest : public test::StatisticsTest {
protected:
    // The recordset covers the whole table, so choosing by range and customer is left entirely to
    // sumDocuments. It is opened on each call and therefore sees documents set just before.
    SalesTotals sum(const DocumentRange& range, const std::vector<std::string>& names = kNames)
    {
        data::Recordset documents(invoices(), "fakt");
        return statistics::sumDocuments(documents, range, names);
    }
    // "quantity/sales" of each name, in the order asked.
    static std::string figures(const SalesTotals& t, const std::vector<std::string>& names = kNames)
    {
        std::string out;
        for (const std::string& n : names) {
            const statistics::LineTotals& l = t.of(n);
            out += (out.empty() ? "" : " ") + rt::cstr(l.quantity) + "/" + rt::cstr(l.sales);
        }
        return out;
    }
    // Works on its own copy of the range, so a customer can be added to a date range or a number
    // range alike.
    static DocumentRange ofCustomer(DocumentRange r, const std::string& name)
    {
        r.customer = name;
        return r;
    }
};

rt::DateSerial march(int day) { return rt::dateSerial(2026, 3, day); }

TEST_F(SalesTotalsTest, TheRangesAndTheCustomerChooseTheDocumentsWorkedOutByHand)
{
    struct Case {
        const char* what;
        DocumentRange range;
        const char* expected;   // Konsultation, Målarfärg, Pensel, Täckpapp
    };
    // For Alfa AB the Pensel lines are 3 and -1 pieces at 69, giving 2 and 207 - 69 = 138. Delta
    // AB has 1 at 69 and -1 at 50, so the quantity is 0 while sales of 19 remain.
    const Case cases[] = {
        {"1 to 15 March, both bounds counted", byInvoiceDate(march(1), march(15)), "2/1300 2/1602 12/807 1,5/212,325"},
        {"one day", byInvoiceDate(march(15), march(15)), "0/0 0/0 -1/-69 0/0"},
        {"a lower bound above the upper", byInvoiceDate(march(15), march(1)), "0/0 0/0 0/0 0/0"},
        {"numbers 10002 to 10005", byNumber(10002, 10005), "2/1300 1/890 9/581 1,5/212,325"},
        {"a number range of one", byNumber(10006, 10006), "0/0 0/0 4/276 0/0"},
        {"upper number 0", byNumber(0, 0), "0/0 0/0 0/0 0/0"},
        {"Alfa AB in March", ofCustomer(byInvoiceDate(march(1), march(15)), "Alfa AB"), "2/1300 2/1602 2/138 1,5/212,325"},
        {"Beta AB by number", ofCustomer(byNumber(10001, 10005), "Beta AB"), "0/0 1/890 10/650 0/0"},
        {"a customer name in other letters", ofCustomer(byNumber(10001, 10007), "alfa ab"), "0/0 0/0 0/0 0/0"},
        {"Delta AB: the quantities cancel, the sales do not", ofCustomer(byNumber(10001, 10007), "Delta AB"),
         "0/0 0/0 0/19 0/0"},
    };
    for (const Case& c : cases) {
        const SalesTotals t = sum(c.range);
        EXPECT_EQ(figures(t), c.expected) << c.what;
        // Documents outside the range are passed over, not reported as unreadable.
        EXPECT_TRUE(t.unreadable.empty()) << c.what;
    }
}

TEST_F(SalesTotalsTest, ALineAddsItsQuantityAndItsPriceLessItsPercentTimesTheQuantity)
{
    struct Case {
        const char* what;
        test::StatLine line;
        const char* expected;
    };
    // The price less its percent is rounded before it is multiplied: 0,0003 less 50 % is 0,00015,
    // rounded to 0,0002, and three pieces make 0,0006. Multiplying first would give 0,00045 and
    // another result.
    const Case cases[] = {
        {"12,50 less 10 %, 3 pieces", {"Vara", 3, 12.5, 10}, "3/33,75"},
        {"no quantity written", {"Vara", std::nullopt, 12.5, 10}, "0/0"},
        {"no price written", {"Vara", 2, std::nullopt, 10}, "2/0"},
        {"no percent written: no rebate", {"Vara", 2, 12.5, std::nullopt}, "2/25"},
        {"100 %: no sales", {"Vara", 2, 12.5, 100}, "2/0"},
        {"150 %: negative sales", {"Vara", 2, 10, 150}, "2/-10"},
        {"a negative percent raises the price", {"Vara", 1, 10, -10}, "1/11"},
        {"a credit note's negative quantity", {"Vara", -2, 12.5, 0}, "-2/-25"},
        {"the net price rounded to four decimals, then the line", {"Vara", 3, 0.0003, 50}, "3/0,0006"},
        {"a half ten-thousandth of sales goes to the even digit", {"Vara", 0.5, 0.0003, 0}, "0,5/0,0002"},
    };
    for (const Case& c : cases) {
        setDocuments({{1, "Kund", "2026-03-10", {c.line}}});
        EXPECT_EQ(figures(sum(byNumber(1, 1), {"Vara"}), {"Vara"}), c.expected) << c.what;
    }
}

TEST_F(SalesTotalsTest, OnlyTheExactNameCountsAndEveryLineOfItCounts)
{
    // The quantities double from line to line, so a sum shows which lines went into it: 17 is 1 +
    // 16, with sales of 10 + 16 = 26.
    setDocuments({{1, "Kund", "2026-03-10",
                   {{"Vara", 1, 10, 0}, {"vara", 2, 10, 0}, {"Vara ", 4, 10, 0}, {" Vara", 8, 10, 0}, {"Vara", 16, 1, 0},
                    {"", 32, 1, 0}, {"Annan", 64, 1, 0}}}});
    // "Vara" is asked for twice, and its lines must still be added once only.
    const SalesTotals t = sum(byNumber(1, 1), {"Vara", "", "Vara"});
    EXPECT_EQ(figures(t, {"Vara", ""}), "17/26 32/32") << "the empty name counts the lines without text";
    EXPECT_EQ(t.byName.count("Annan"), 0u) << "a name not asked for is not added up";
}

TEST_F(SalesTotalsTest, ADocumentThatCannotBeReadIsLeftOutWholeAndNamed)
{
    // Doubling quantities again identify the documents: 1 + 16 = 17 by date, and 1 + 2 + 4 + 16 =
    // 23 by number. The 8 of document 4 is missing from both, although that line is readable by
    // itself.
    std::vector<test::StatDocument> docs = {
        {1, "Kund", "2026-03-10", {{"Vara", 1, 10, 0}}},
        {2, "Kund", "", {{"Vara", 2, 10, 0}}},                       // no invoice date
        {3, "Kund", "inget datum", {{"Vara", 4, 10, 0}}},                // no date
        {4, "Kund", "2026-03-10", {{"Vara", 8, 10, 0}, {"Vara", 1e300, 1, 0}}},   // beyond the money range
        {5, "Kund", "2026-03-10", {{"Annan", 1e300, 1, 0}, {"Vara", 16, 10, 0}}}, // only a line not counted
    };
    setDocuments(docs);
    const SalesTotals byDate = sum(byInvoiceDate(march(1), march(31)), {"Vara"});
    EXPECT_EQ(figures(byDate, {"Vara"}), "17/170") << "documents 1 and 5";
    EXPECT_EQ(byDate.unreadable, (std::vector<std::string>{"2", "3", "4"}));

    const SalesTotals byNumbers = sum(byNumber(1, 5), {"Vara"});
    EXPECT_EQ(figures(byNumbers, {"Vara"}), "23/230") << "the dates are not read: documents 1, 2, 3 and 5";
    EXPECT_EQ(byNumbers.unreadable, (std::vector<std::string>{"4"}));

    // Another customer's document is not looked at at all.
    const SalesTotals ofOther = sum(ofCustomer(byInvoiceDate(march(1), march(31)), "Annan kund"), {"Vara"});
    EXPECT_TRUE(ofOther.unreadable.empty());
}

TEST_F(SalesTotalsTest, SumsBeyondTheMoneyRangeMarkOnlyTheirName)
{
    // Each Stor line fits the money type, whose limit is about 922 337 203 685 477, but the two
    // together make 1 800 000 000 000 000. Both documents are thus readable, and their Vara lines
    // still count.
    setDocuments({{1, "Kund", "2026-03-10", {{"Stor", 1, 900000000000000.0, 0}, {"Vara", 1, 10, 0}}},
                  {2, "Kund", "2026-03-10", {{"Stor", 1, 900000000000000.0, 0}, {"Vara", 1, 10, 0}}}});
    const SalesTotals t = sum(byNumber(1, 2), {"Stor", "Vara"});
    EXPECT_TRUE(t.of("Stor").overflow);
    EXPECT_FALSE(t.of("Vara").overflow);
    EXPECT_EQ(figures(t, {"Vara"}), "2/20");
    EXPECT_TRUE(t.unreadable.empty());
}

TEST_F(SalesTotalsTest, DocumentNumbersAreReadAsTheNumbersTheyAre)
{
    setDocuments({{std::nullopt, "Kund", "2026-03-10", {{"Vara", 1, 1, 0}}},   // no number: 0
                  {10005, "Kund", "2026-03-10", {{"Vara", 2, 1, 0}}}});
    EXPECT_EQ(figures(sum(byNumber(0, 0), {"Vara"}), {"Vara"}), "1/1");
    EXPECT_EQ(figures(sum(byNumber(10005, 10005), {"Vara"}), {"Vara"}), "2/2");
    // Bounds need not be whole numbers: 10005 lies between these two and is found.
    EXPECT_EQ(figures(sum(byNumber(10004.5, 10005.5), {"Vara"}), {"Vara"}), "2/2");
}

TEST(NetPrice, IsThePriceLessThePercentRoundedOnceToFourDecimals)
{
    struct Case {
        const char* price;
        const char* percent;
        const char* net;
    };
    // Halves go to the even digit: 0,0001 less 50 % is 0,00005 and becomes 0, while 0,0003 gives
    // 0,00015 and becomes 0,0002. The largest price must come through unchanged at 0 %, although a
    // working step such as price times 100 would not fit the money type.
    const Case cases[] = {
        {"12,5", "10", "11,25"},   {"1,2345", "0,0001", "1,2345"}, {"0,0001", "50", "0"},
        {"0,0003", "50", "0,0002"}, {"-0,0003", "50", "-0,0002"}, {"100", "-50", "150"},
        {"922337203685477", "0", "922337203685477"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::cstr(statistics::netPrice(rt::ccur(c.price), rt::ccur(c.percent))), c.net)
            << c.price << " less " << c.percent << " %";
    // A negative percent raises the price, here by a tenth and past the limit, which must throw
    // and not wrap round.
    EXPECT_THROW(statistics::netPrice(rt::ccur("922337203685477"), rt::ccur("-10")), RuntimeError);
}

TEST(AmountOf, ReadsNullAndTheEmptyTextAsZeroAndRefusesWhatIsNoNumber)
{
    // Null and empty text become zero, which is why a line without a price still adds its
    // quantity. Comma and point are both taken as the decimal sign.
    EXPECT_EQ(statistics::amountOf(data::Value()), rt::Currency());
    EXPECT_EQ(statistics::amountOf(data::Value(std::string())), rt::Currency());
    EXPECT_EQ(statistics::amountOf(data::Value(std::string("12,5"))), rt::ccur("12,5"));
    EXPECT_EQ(statistics::amountOf(data::Value(std::string("12.5"))), rt::ccur("12,5"));
    // Money keeps four decimals, so 2.00005 falls between 2,0000 and 2,0001 and is read as 2.
    EXPECT_EQ(statistics::amountOf(data::Value(2.00005)), rt::ccur("2"));
    EXPECT_EQ(statistics::amountOf(data::Value(std::int64_t{7})), rt::ccur("7"));
    EXPECT_THROW(statistics::amountOf(data::Value(std::string("tre"))), RuntimeError);
    EXPECT_THROW(statistics::amountOf(data::Value(1e300)), RuntimeError);
}

} // namespace
