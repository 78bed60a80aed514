// The recalculation of a quote: a table of quotes with their sums, totals
// and total to pay worked out by hand, then the rules around them (zero
// cells, default VAT, the rebate cells, the quote date, the accepted flag)
// and a recalculation that meets a cell that is no number.
#include "quotes_fixture.h"

namespace zk::test {
namespace {

using quotes::Form3005;

// Checks regne2(), which turns the line cells, the rebate and the settings into captions for the
// sums and totals. The table test writes one entry of kQuotes after another into the same open
// editor, recalculates and compares the captions as text. The later tests give it cells to be
// tidied, filled with defaults or refused. Amounts use a decimal comma, and a sum or total of nil
// reads ",00" without a leading zero.
struct Sums {
    std::string excl, incl;
};

// One recalculation: the settings, lines and rebate go in, and the remaining strings are the exact
// texts expected in the editor.
struct Quote {
    const char* why;
    // "Ja" takes the VAT out of the price and "Nei" adds it. The Swedish "Nej" is neither, and
    // then no line is computed.
    std::string pricesIncludeVat;   // Form6.Text8
    // Read by another rule than the field above: "j" and "Ja" switch the rounding on, while both
    // "Nei" and "Nej" leave it off.
    std::string oreRounding;        // Form6.Text27
    std::vector<QuoteLine> lines;
    std::string rebate;             // Text5
    std::vector<Sums> sums;         // e and f of each line
    // Indexed with the same row as sums, so it must be at least as long; a shorter list would be
    // read past its end.
    std::vector<std::string> rebates;   // b of each line after the recalculation
    // The rebate pair stays empty without a rebate on the whole quote. With 10 % on 1000,00 and
    // 1250,00 it reads 100,00 and 125,00, leaving totals of 900,00 and 1125,00 and a VAT of
    // 225,00.
    std::string rebateExcl, rebateIncl, totalExcl, totalIncl, vat;   // Label19, Label22, Label17, Label26, Label11
    // The total to pay split in two. With rounding on, ore is "00" and rounding holds the
    // difference: 1234,50 gives 1235 and 0,50, and 1234,49 gives 1234 and -0,49, while totalIncl
    // keeps the unrounded amount. With rounding off, rounding is empty.
    std::string kronor, ore, rounding;                              // Label31, Label33, Label44
};

// In the first entry the lines add up to 239,70 and 291,86; the difference, 52,16, is the VAT, and
// 291,86 is split into 291 and 86. An empty rebate comes back as "0" on a line with numbers and
// stays empty on a line of text alone.
const Quote kQuotes[] = {
    {"prices excluding VAT, a line rebate and two VAT rates",
     "Nei", "Nei",
     // 100 × 90 % × 2 = 180, × 1,25 = 225; 19,90 × 3 = 59,70, × 1,12 = 66,864
     {{"Konsult", "2", "100", "10", "25"}, {"Resa", "3", "19,90", "", "12"}}, "",
     {{"180,00", "225,00"}, {"59,70", "66,86"}}, {"10", "0"},
     "", "", "239,70", "291,86", "52,16", "291", "86", ""},
    {"the same line with prices including VAT",
     "Ja", "Nei",
     // 180 including VAT, / 1,25 = 144
     {{"Konsult", "2", "100", "10", "25"}}, "",
     {{"144,00", "180,00"}}, {"10"},
     "", "", "144,00", "180,00", "36,00", "180", "00", ""},
    {"a rebate of 10 % on the whole quote",
     "Nei", "Nei",
     {{"Vara", "10", "100", "", "25"}}, "10",
     {{"1000,00", "1250,00"}}, {"0"},
     "100,00", "125,00", "900,00", "1125,00", "225,00", "1125", "00", ""},
    {"öre rounding on (the quote reads \"j\" as yes): 50 öre round up",
     "Nei", "j",
     {{"Vara", "1", "1234,50", "", "0"}}, "",
     {{"1234,50", "1234,50"}}, {"0"},
     "", "", "1234,50", "1234,50", ",00", "1235", "00", "0,50"},
    {"öre rounding on: 49 öre round down",
     "Nei", "Ja",
     {{"Vara", "1", "1234,49", "", "0"}}, "",
     {{"1234,49", "1234,49"}}, {"0"},
     "", "", "1234,49", "1234,49", ",00", "1234", "00", "-0,49"},
    {"öre rounding off (\"Nej\" is no yes): the öre are shown",
     "Nei", "Nej",
     {{"Vara", "1", "1234,50", "", "0"}}, "",
     {{"1234,50", "1234,50"}}, {"0"},
     "", "", "1234,50", "1234,50", ",00", "1234", "50", ""},
    {"five öre with rounding off",
     "Nei", "Nei",
     {{"Porto", "1", "1234,05", "", "0"}}, "",
     {{"1234,05", "1234,05"}}, {"0"},
     "", "", "1234,05", "1234,05", ",00", "1234", "05", ""},
    {"a rebate of 12,5 % is written with two decimals",
     "Nei", "Nei",
     // 200 × 87,5 % = 175, × 1,25 = 218,75
     {{"Vara", "1", "200", "12,5", "25"}}, "",
     {{"175,00", "218,75"}}, {"12,50"},
     "", "", "175,00", "218,75", "43,75", "218", "75", ""},
    {"a rebate in kronor as a line of its own with quantity -1",
     "Nei", "Nei",
     {{"Vara", "1", "100", "", "25"}, {"Rabatt", "-1", "50", "", "25"}}, "",
     {{"100,00", "125,00"}, {"-50,00", "-62,50"}}, {"0", "0"},
     "", "", "50,00", "62,50", "12,50", "62", "50", ""},
    {"a quote without computed lines",
     "Nei", "Nei",
     {{"Bara text"}}, "",
     {{"", ""}}, {""},
     "", "", ",00", ",00", ",00", "0", "00", ""},
    {"a price setting in neither list (\"Nej\") computes no line",
     "Nej", "Nei",
     {{"Vara", "1", "100", "", "25"}}, "",
     {{"", ""}}, {"0"},
     "", "", ",00", ",00", ",00", "0", "00", ""},
};

TEST_F(QuoteTest, QuotesAreRecalculatedToTheOre)
{
    openEditor();
    for (const Quote& q : kQuotes) {
        SCOPED_TRACE(q.why);
        app.dispatch([&] {
            settings().Text8.setText(q.pricesIncludeVat);
            settings().Text27.setText(q.oreRounding);
            Form3005& e = editor();
            std::vector<QuoteLine> lines = q.lines;
            // Padded with empty lines up to kLines, so that rows filled by the entry before are
            // blanked as well.
            lines.resize(quotes::kLines);
            fillLines(lines);
            // Empties the line sums, so that a sum found afterwards was written by this regne2()
            // and not left by the entry before.
            e.tomLinjesummer();
            e.Text5.setText(q.rebate);
            e.regne2();
        });
        // The name e stands for the editor here and also for its column of sums excluding VAT,
        // hence e.e[row].
        Form3005& e = editor();
        for (std::size_t i = 0; i < q.sums.size(); ++i) {
            const int row = static_cast<int>(i);
            EXPECT_EQ(e.e[row].caption(), q.sums[i].excl) << "row " << row;
            EXPECT_EQ(e.f[row].caption(), q.sums[i].incl) << "row " << row;
            EXPECT_EQ(e.b[row].text(), q.rebates[i]) << "row " << row;
        }
        EXPECT_EQ(e.Label19.caption(), q.rebateExcl);
        EXPECT_EQ(e.Label22.caption(), q.rebateIncl);
        EXPECT_EQ(e.Label17.caption(), q.totalExcl);
        EXPECT_EQ(e.Label26.caption(), q.totalIncl);
        EXPECT_EQ(e.Label11.caption(), q.vat);
        EXPECT_EQ(e.Label31.caption(), q.kronor);
        EXPECT_EQ(e.Label33.caption(), q.ore);
        EXPECT_EQ(e.Label44.caption(), q.rounding);
    }
}

TEST_F(QuoteTest, TheLinesAreTidiedBeforeTheyAreSummed)
{
    Form3005& e = openEditor();
    app.dispatch([&] {
        // The default VAT, which goes into a line that has text and numbers but an empty VAT cell.
        settings().Text4.setText("25");
        // The fields are text, quantity, price, rebate and VAT; trailing ones left out are empty.
        std::vector<QuoteLine> lines = {
            {"Rubrik", "0", "0", "0", "0"},    // a text line: its numbers go
            {"", "0", "0", "0", "0"},          // no text: the zeros go
            {"", "3", "100", "", "25"},        // no text: never computed
            {"", "", "100", "5", "25"},        // no text, no quantity: price and VAT go, the rebate stays
            {"Ny rad", "1", "80"},             // the default VAT
            {"Gratis prov", "0", "5", "", "25"},      // only the quantity "0": the line stays
            {"Fri frakt", "2", "0", "", "25"},        // only the price "0": the line stays
        };
        lines.resize(quotes::kLines);
        fillLines(lines);
        // Leftover sums on two rows that end up uncomputed. regne2() has to remove them, as
        // tomLinjesummer() is not called here.
        e.e[0].setCaption("9,00");
        e.e[3].setCaption("9,00");
        e.regne2();
    });
    struct Expected { std::string d, c, b, a, e; };
    // Row 2 keeps its numbers but gets no sum, because it has no text. Rows 5 and 6 are computed
    // and come to nil, 0 × 5 and 2 × 0, which is ",00" and not an empty caption.
    const Expected rows[] = {
        {"", "", "", "", ""}, {"", "", "", "", ""}, {"3", "100", "", "25", ""}, {"", "", "5", "", ""},
        {"1", "80", "0", "25", "80,00"}, {"0", "5", "0", "25", ",00"}, {"2", "0", "0", "25", ",00"},
    };
    for (int row = 0; row < static_cast<int>(std::size(rows)); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(e.d[row].text(), rows[row].d);
        EXPECT_EQ(e.c[row].text(), rows[row].c);
        EXPECT_EQ(e.b[row].text(), rows[row].b);
        EXPECT_EQ(e.a[row].text(), rows[row].a);
        EXPECT_EQ(e.e[row].caption(), rows[row].e);
    }
    // Row 4 alone contributes. The 3 × 100 of the line without text would make this 380,00 if it
    // were counted.
    EXPECT_EQ(e.Label17.caption(), "80,00");

    // An empty default VAT gives new lines "0".
    app.dispatch([&] {
        settings().Text4.setText("");
        // The first run put "25" in this cell, and the default is written to an empty cell, so it
        // has to be emptied to be filled anew.
        e.a[4].setText("");
        e.regne2();
    });
    EXPECT_EQ(e.a[4].text(), "0");
}

TEST_F(QuoteTest, TheQuoteDateAndTheAcceptedFlagAreKeptInForm)
{
    Form3005& e = openEditor();
    // regne2() rewrites the flag as "Ja" or "Nej" and makes the tick and the text colour follow
    // it. Case does not matter, "j" is enough for yes, and other input such as "Y" or an empty
    // cell becomes "Nej".
    const struct {
        const char* flag;
        const char* shown;
        int ticked;
    } flags[] = {{"Ja", "Ja", 1}, {"j", "Ja", 1}, {"JA", "Ja", 1}, {"Y", "Nej", 0}, {"", "Nej", 0}, {"Nej", "Nej", 0}};
    for (const auto& f : flags) {
        SCOPED_TRACE(f.flag);
        app.dispatch([&] {
            e.Text9.setText(f.flag);
            e.regne2();
        });
        EXPECT_EQ(e.Text9.text(), f.shown);
        EXPECT_EQ(e.Check1.value(), f.ticked);
        EXPECT_EQ(e.Text9.foreColor(), forms::qbColor(f.ticked ? 0 : 12));
    }

    app.dispatch([&] {
        // A date already in the cell is kept as typed; an empty one, as in the second step below,
        // is filled with the current day.
        e.Text6.setText("2026-01-02");
        e.regne2();
    });
    EXPECT_EQ(e.Text6.text(), "2026-01-02");
    const std::string validUntil = e.Text7.text();
    app.dispatch([&] {
        e.Text6.setText("");
        e.regne2();
    });
    EXPECT_EQ(e.Text6.text(), "2026-03-10");
    EXPECT_EQ(e.Text7.text(), validUntil) << "nothing computes the validity date";
}

TEST_F(QuoteTest, NollAut2FillsOnlyEmptyNumberCells)
{
    Form3005& e = openEditor();
    app.dispatch([&] {
        // A single blank in the price cell is not the same as an empty cell, which is what
        // NollAut2() looks for.
        fillLines({{"Vara", "", " ", "", "25"}});
        e.NollAut2();
    });
    EXPECT_EQ(e.g[0].text(), "Vara");
    EXPECT_EQ(e.d[0].text(), "0");
    EXPECT_EQ(e.c[0].text(), " ") << "a cell of blanks keeps them";
    EXPECT_EQ(e.b[0].text(), "0");
    EXPECT_EQ(e.a[0].text(), "25");
    EXPECT_EQ(e.g[17].text(), "");
    // Rows without text get zeros too. This is the opposite of regne2(), which takes the zeros off
    // such rows.
    EXPECT_EQ(e.d[17].text(), "0");
}

// An unreadable cell ends regne2() silently. Row 0 already has its new sum, while row 2 and the
// total keep what they showed, so the editor can hold a mix of new and old figures.
TEST_F(QuoteTest, ACellThatIsNoNumberStopsTheRecalculationWhereItStands)
{
    Form3005& e = openEditor();
    app.dispatch([&] {
        settings().Text8.setText("Nei");
        std::vector<QuoteLine> lines = {{"A", "1", "100", "", "25"}, {"B", "1", "x", "", "25"},
                                        {"C", "2", "10", "", "25"}};
        lines.resize(quotes::kLines);
        fillLines(lines);
        e.tomLinjesummer();
        // The markers are set after tomLinjesummer(), which would wipe this one. If they survive,
        // neither the later row nor the total was reached.
        e.e[2].setCaption("old");
        e.Label17.setCaption("old total");
        e.regne2();
    });
    EXPECT_EQ(e.e[0].caption(), "100,00");
    EXPECT_EQ(e.e[2].caption(), "old");
    EXPECT_EQ(e.Label17.caption(), "old total");
    EXPECT_TRUE(dialogs->messages.empty());
}

} // namespace
} // namespace zk::test
