// The recalculation of a document: a table of documents with their sums,
// totals and amount to pay worked out by hand, then the rules around them
// (zero cells, default VAT, the per-document flags, dates, paid flag).
#include "common/document_amounts.h"
#include "editor_fixture.h"
#include "platform/system/errors.h"

namespace zk::test {
namespace {

using invoicing::Form5;

struct Expected {
    std::string excl, gross;
};

struct Document {
    const char* why;
    std::string pricesIncludeVat;   // Form6.Text8
    std::string markup;             // Form6.Text45
    std::string oreRounding;        // Form6.Text27
    std::vector<Line> lines;
    std::string rebate;             // Text5
    std::vector<Expected> sums;     // e and f of each line
    std::vector<std::string> percents;   // b of each line after the recalculation
    std::string rebateExcl, rebateIncl, totalExcl, totalIncl, vat;
    std::string kronor, ore, roundingShown, rounding;   // Label31, Label33, Label44, Label66
};

const Document kDocuments[] = {
    {"prices excluding VAT, a line rebate and two VAT rates, öre rounding on",
     "Nei", "Nei", "Ja",
     {{"Konsult", "2", "100", "10", "25"}, {"Resa", "3", "19,90", "", "12"}}, "",
     // 100 × 90 % × 2 = 180, × 1,25 = 225; 19,90 × 3 = 59,70, × 1,12 = 66,864
     {{"180,00", "225,00"}, {"59,70", "66,86"}}, {"10", "0"},
     "", "", "239,70", "291,86", "52,16", "292", "00", "0,14", "0,14"},
    {"the same line as a mark-up",
     "Nei", "Ja", "Ja",
     {{"Konsult", "2", "100", "10", "25"}}, "",
     {{"220,00", "275,00"}}, {"10"},
     "", "", "220,00", "275,00", "55,00", "275", "00", "0,00", "0,00"},
    {"prices including VAT, öre rounding off",
     "Ja", "Nei", "Nei",
     {{"Stol", "1", "125", "", "25"}, {"Bord", "3", "99,90", "", "25"}}, "",
     // 299,70 / 1,25 = 239,76
     {{"100,00", "125,00"}, {"239,76", "299,70"}}, {"0", "0"},
     "", "", "339,76", "424,70", "84,94", "424", "70", "", "0,30"},
    {"a document rebate of 10 % on 500 and 625",
     "Nei", "Nei", "Ja",
     {{"Vara", "5", "100", "", "25"}}, "10",
     {{"500,00", "625,00"}}, {"0"},
     "50,00", "62,50", "450,00", "562,50", "112,50", "563", "00", "0,50", "0,50"},
    {"a document rebate on two VAT rates, öre rounding off",
     "Nei", "Nei", "Nei",
     {{"A", "1", "1000", "", "25"}, {"B", "2", "45,50", "", "6"}}, "5",
     // Sx 1091, Si 1346,46; X 1036,45, I 1279,137
     {{"1000,00", "1250,00"}, {"91,00", "96,46"}}, {"0", "0"},
     "54,55", "67,32", "1036,45", "1279,14", "242,69", "1279", "14", "", "-0,14"},
    {"a mark-up of 12,5 % rounded once to four decimals",
     "Nei", "Ja", "Nei",
     // 19,99 × 112,5 / 100 = 22,48875 -> 22,4888; × 3 = 67,4664; × 1,25 = 84,333
     {{"Färg", "3", "19,99", "12,5", "25"}}, "",
     {{"67,47", "84,33"}}, {"12,50"},
     "", "", "67,47", "84,33", "16,87", "84", "33", "", "-0,33"},
    {"prices including VAT with a line rebate",
     "Ja", "Nei", "Ja",
     {{"Lampa", "2", "250", "20", "25"}}, "",
     {{"320,00", "400,00"}}, {"20"},
     "", "", "320,00", "400,00", "80,00", "400", "00", "0,00", "0,00"},
    {"a credit line: a negative total rounds toward zero",
     "Nei", "Nei", "Ja",
     {{"Kredit", "-1", "12,70", "", "0"}}, "",
     {{"-12,70", "-12,70"}}, {"0"},
     "", "", "-12,70", "-12,70", ",00", "-12", "00", "0,70", "0,70"},
    {"half an öre of VAT is shown rounded away from zero",
     "Nei", "Nei", "Ja",
     {{"Knapp", "1", "0,02", "", "25"}}, "",
     {{",02", ",03"}}, {"0"},
     "", "", ",02", ",03", ",01", "0", "00", "-0,03", "-0,03"},
    {"five öre with rounding off",
     "Nei", "Nei", "Nei",
     {{"Porto", "1", "123,05", "", "0"}}, "",
     {{"123,05", "123,05"}}, {"0"},
     "", "", "123,05", "123,05", ",00", "123", "05", "", "-0,05"},
    {"a rebate of half a percent is written with two decimals",
     "Nei", "Nei", "Nei",
     {{"Vara", "1", "100", "0,5", "0"}}, "",
     {{"99,50", "99,50"}}, {",50"},
     "", "", "99,50", "99,50", ",00", "99", "50", "", "0,50"},
    {"a price setting outside both lists sums nothing",
     "Kanske", "Nei", "Ja",
     {{"Vara", "1", "100", "", "25"}}, "",
     {{"", ""}}, {"0"},
     "", "", ",00", ",00", ",00", "0", "00", "0,00", "0,00"},
};

TEST_F(EditorTest, DocumentsAreRecalculatedToTheOre)
{
    openEditor();
    for (const Document& doc : kDocuments) {
        SCOPED_TRACE(doc.why);
        app.dispatch([&] {
            settings().Text8.setText(doc.pricesIncludeVat);
            settings().Text45.setText(doc.markup);
            settings().Text27.setText(doc.oreRounding);
            Form5& e = editor();
            e.tildelFakturanr();
            e.nyFakturaStandard("O");
            fillLines(doc.lines);
            e.Text5.setText(doc.rebate);
            e.regne();
        });
        Form5& e = editor();
        for (std::size_t i = 0; i < doc.sums.size(); ++i) {
            const int row = static_cast<int>(i);
            EXPECT_EQ(e.e[row].caption(), doc.sums[i].excl) << "row " << row;
            EXPECT_EQ(e.f[row].caption(), doc.sums[i].gross) << "row " << row;
            EXPECT_EQ(e.b[row].text(), doc.percents[i]) << "row " << row;
        }
        EXPECT_EQ(e.Label19.caption(), doc.rebateExcl);
        EXPECT_EQ(e.Label22.caption(), doc.rebateIncl);
        EXPECT_EQ(e.Label17.caption(), doc.totalExcl);
        EXPECT_EQ(e.Label26.caption(), doc.totalIncl);
        EXPECT_EQ(e.Label11.caption(), doc.vat);
        EXPECT_EQ(e.Label31.caption(), doc.kronor);
        EXPECT_EQ(e.Label33.caption(), doc.ore);
        EXPECT_EQ(e.Label44.caption(), doc.roundingShown);
        EXPECT_EQ(e.Label66.caption(), doc.rounding);
    }
}

TEST(DocumentAmounts, ProductsAndQuotientsRoundOnceToFourDecimalsTiesToEven)
{
    using common::mulDiv;
    const auto cur = [](double v) { return rt::Currency::fromDouble(v); };
    struct Case { double a, b, divisor, expected; const char* why; };
    const Case cases[] = {
        {19.99, 112.5, 100, 22.4888, "22,48875: the tie goes up to the even 8"},
        {0.0001, 0.5, 1, 0.0000, "0,00005: the tie goes down to the even 0"},
        {0.0003, 0.5, 1, 0.0002, "0,00015: the tie goes up to the even 2"},
        {-0.0003, 0.5, 1, -0.0002, "a negative tie goes to the even digit as well"},
        {10, 1, 3, 3.3333, "a third"},
        {299.70, 100, 125, 239.76, "an amount including VAT back to excluding"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(mulDiv(cur(c.a), cur(c.b), cur(c.divisor)).raw(), cur(c.expected).raw());
    }
    EXPECT_THROW(mulDiv(cur(1), cur(1), cur(0)), RuntimeError);
    EXPECT_THROW(mulDiv(rt::Currency::fromRaw(INT64_MAX / 2), cur(10), cur(1)), RuntimeError);
}

TEST_F(EditorTest, ZeroCellsOfSavedLinesAreEmptiedAgain)
{
    Form5& e = openEditor();
    app.dispatch([&] {
        fillLines({{"Rubrik", "0", "0", "0", "0"}, {"", "0", "0", "0", "0"}, {"Vara", "0", "10", "0", "25"}});
        e.e[0].setCaption("1,00");
        e.regne();
    });
    // A text line with quantity and price "0" keeps only its text.
    EXPECT_EQ(e.g[0].text(), "Rubrik");
    for (forms::TextBox* cell : {&e.d[0], &e.c[0], &e.b[0], &e.a[0], &e.d[1], &e.c[1], &e.b[1], &e.a[1]})
        EXPECT_EQ(cell->text(), "") << cell->fullName();
    EXPECT_EQ(e.e[0].caption(), "");
    // Quantity "0" with a price is a line like any other.
    EXPECT_EQ(e.d[2].text(), "0");
    EXPECT_EQ(e.e[2].caption(), ",00");
}

TEST_F(EditorTest, ALineWithoutVatTakesTheDefaultAsAWholeNumber)
{
    Form5& e = openEditor();
    struct Case { std::string setting, vat; };
    for (const Case& c : {Case{"25", "25"}, Case{"12.5", "13"}, Case{"", "0"}, Case{"moms", "0"}}) {
        SCOPED_TRACE(c.setting);
        app.dispatch([&] {
            settings().Text4.setText(c.setting);
            fillLines({{"Vara", "1", "100", "", ""}, {"Utan pris", "1", "", "", ""}});
            e.regne();
        });
        EXPECT_EQ(e.a[0].text(), c.vat);
        EXPECT_EQ(e.a[1].text(), "");
    }
}

TEST_F(EditorTest, TheDocumentFlagsAreTakenOnceFromTheSettings)
{
    Form5& e = openEditor();
    app.dispatch([&] {
        settings().Text8.setText("Ja");
        settings().Text45.setText("Ja");
        e.tildelFakturanr();
        e.nyFakturaStandard("O");
        e.TextPaaslag();
    });
    EXPECT_EQ(e.Label64.caption(), "1");
    EXPECT_EQ(e.Label67.caption(), "1");
    EXPECT_EQ(e.Label37.caption(), "Påslag %");

    // Later changes of the settings leave the document's flags.
    app.dispatch([&] {
        settings().Text8.setText("Nei");
        settings().Text45.setText("Nei");
        e.regne();
    });
    EXPECT_EQ(e.Label64.caption(), "1");
    EXPECT_EQ(e.Label67.caption(), "1");

    // An invoice that has no mark-up flag yet gets a rebate, whatever the
    // setting says.
    app.dispatch([&] {
        settings().Text45.setText("Ja");
        e.Label67.setCaption("");
        e.Text17.setText("F");
        e.regne();
        e.TextPaaslag();
    });
    EXPECT_EQ(e.Label67.caption(), "0");
    EXPECT_EQ(e.Label37.caption(), "Rabatt %");
}

TEST_F(EditorTest, DatesFollowTheInvoiceDateAndPaymentDays)
{
    Form5& e = openEditor();
    app.dispatch([&] {
        e.Text6.setText("");
        e.Text7.setText("");
        e.Text12.setText("30");
        e.regne();
    });
    EXPECT_EQ(e.Text6.text(), "2026-03-10");
    EXPECT_EQ(e.Text7.text(), "2026-04-09");

    // regne keeps a due date; regne2 always replaces it.
    app.dispatch([&] {
        e.Text6.setText("2026-02-01");
        e.Text12.setText("10");
        e.regne();
    });
    EXPECT_EQ(e.Text7.text(), "2026-04-09");
    app.dispatch([&] { e.regne2(); });
    EXPECT_EQ(e.Text7.text(), "2026-02-11");
}

TEST_F(EditorTest, ThePaidFlagTicksThePaidBoxAndDatesThePayment)
{
    Form5& e = openEditor();
    app.dispatch([&] {
        e.Text9.setText("j");
        e.Text24.setText("");
        e.regne();
    });
    EXPECT_EQ(e.Check1.value(), 1);
    EXPECT_EQ(e.Text9.text(), "Ja");
    EXPECT_TRUE(e.Text24.visible());
    EXPECT_EQ(e.Text24.text(), "2026-03-10");

    app.dispatch([&] {
        e.Text9.setText("nej");
        e.regne();
    });
    EXPECT_EQ(e.Check1.value(), 0);
    EXPECT_EQ(e.Text9.text(), "Nej");
    EXPECT_FALSE(e.Text24.visible());
    EXPECT_EQ(e.Text24.text(), "");
}

TEST_F(EditorTest, ACellThatIsNoNumberStopsTheRecalculationBeforeTheTotals)
{
    Form5& e = openEditor();
    app.dispatch([&] {
        fillLines({{"Vara", "2", "100", "", "25"}});
        e.regne();
    });
    ASSERT_EQ(e.Label26.caption(), "250,00");
    app.dispatch([&] {
        e.d[0].setText("två");
        e.regne();
    });
    EXPECT_EQ(e.Label26.caption(), "250,00");
    EXPECT_EQ(e.Label17.caption(), "200,00");
}

} // namespace
} // namespace zk::test
