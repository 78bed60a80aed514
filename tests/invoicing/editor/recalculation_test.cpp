// The recalculation of a document: a table of documents with their sums,
// totals and amount to pay worked out by hand, each built to meet a
// rounding edge, with the figures checked to add up in both editors and in
// the VAT bases every page prints; then the rules around them (zero cells,
// default VAT, the per-document flags, dates, paid flag).
#include "common/document_amounts.h"
#include "editor_fixture.h"
#include "invoicing/print/document_texts.h"
#include "invoicing/print/vat_basis.h"
#include "platform/system/errors.h"
#include "quotes/quote_editor.h"

#include <algorithm>

namespace zk::test {
namespace {

using invoicing::Form5;

// One line's two sums as the editor writes them. These strings belong to a table of documents that
// drives two tests: recalculate enters a document, the first test compares every caption with the
// table, and the second uses only the inputs and checks that the resulting figures agree with each
// other. Amounts are compared as text, so an amount below one krona has no leading zero, as in
// ",50".
struct Expected {
    std::string excl, gross;
};

// One document of the table: three settings, the lines and a rebate go in, the rest is expected
// back. sums and percents need one entry for each line, because the test loops over sums and reads
// percents with the same index.
struct Document {
    const char* why;
    // "Ja" and "Nei" are the two values that give sums; with another word the line sums stay empty
    // and the totals are ,00.
    std::string pricesIncludeVat;   // Form6.Text8
    // "Ja" adds the line percent instead of deducting it: 10 % on 2 × 100 gives 220, not 180.
    std::string markup;             // Form6.Text45
    std::string oreRounding;        // Form6.Text27
    std::vector<Line> lines;
    std::string rebate;             // Text5
    std::vector<Expected> sums;     // e and f of each line
    // The recalculation rewrites the percent: empty becomes "0", "12,5" becomes "12,50", and a
    // whole number such as "10" stays.
    std::vector<std::string> percents;   // b of each line after the recalculation
    // The rebates are the totals before it minus the totals after it, and stay empty without a
    // rebate. For 33,33 at 12,5 % that is 33,33 - 29,16 = 4,17 excluding VAT and 41,66 - 36,45 =
    // 5,21 including it.
    std::string rebateExcl, rebateIncl, totalExcl, totalIncl, vat;
    // rounding is the nearest whole krona minus the total, even when rounding is off: 424,70 gives
    // 425 - 424,70 = 0,30. roundingShown is the same figure with rounding on and empty with it
    // off. With rounding on, kronor is the rounded amount and ore is "00"; with it off they are
    // the two parts of the total, 424 and 70.
    std::string kronor, ore, roundingShown, rounding;   // Label31, Label33, Label44, Label66
};

// A line is written as text, quantity, price, percent and VAT rate. VAT is worked out for each
// rate on the sum of its rounded lines, not added up from the lines' gross sums. In the first
// document 180,00 × 25 % = 45,00 and 59,70 × 12 % = 7,164 -> 7,16 make 52,16; with 239,70 that is
// 291,86, and 0,14 brings it to 292. Both tests run over every row, so a new row's figures must
// also add up to the amount to pay.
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
    {"a mark-up of 12,5 % rounded once to four decimals; the VAT is the basis's",
     "Nei", "Ja", "Nei",
     // 19,99 × 112,5 / 100 = 22,48875 -> 22,4888; × 3 = 67,4664, shown 67,47;
     // × 1,25 = 84,333. The total is 67,47 + 25 % of it (16,8675 -> 16,87),
     // not the line's 84,33.
     {{"Färg", "3", "19,99", "12,5", "25"}}, "",
     {{"67,47", "84,33"}}, {"12,50"},
     "", "", "67,47", "84,34", "16,87", "84", "34", "", "-0,34"},
    {"prices including VAT with a line rebate",
     "Ja", "Nei", "Ja",
     {{"Lampa", "2", "250", "20", "25"}}, "",
     {{"320,00", "400,00"}}, {"20"},
     "", "", "320,00", "400,00", "80,00", "400", "00", "0,00", "0,00"},
    {"a credit line: a negative total rounds to the nearest krona too",
     "Nei", "Nei", "Ja",
     {{"Kredit", "-1", "12,70", "", "0"}}, "",
     {{"-12,70", "-12,70"}}, {"0"},
     "", "", "-12,70", "-12,70", ",00", "-13", "00", "-0,30", "-0,30"},
    {"an invoice of 987,76 pays 988",
     "Nei", "Nei", "Ja",
     {{"Vara", "1", "987,76", "", "0"}}, "",
     {{"987,76", "987,76"}}, {"0"},
     "", "", "987,76", "987,76", ",00", "988", "00", "0,24", "0,24"},
    {"its credit note of -987,76 pays -988",
     "Nei", "Nei", "Ja",
     {{"Vara", "-1", "987,76", "", "0"}}, "",
     {{"-987,76", "-987,76"}}, {"0"},
     "", "", "-987,76", "-987,76", ",00", "-988", "00", "-0,24", "-0,24"},
    {"minus half a krona rounds away from zero",
     "Nei", "Nei", "Ja",
     {{"Kredit", "-1", "0,50", "", "0"}}, "",
     {{"-,50", "-,50"}}, {"0"},
     "", "", "-,50", "-,50", ",00", "-1", "00", "-0,50", "-0,50"},
    {"minus 0,49 rounds to nothing",
     "Nei", "Nei", "Ja",
     {{"Kredit", "-1", "0,49", "", "0"}}, "",
     {{"-,49", "-,49"}}, {"0"},
     "", "", "-,49", "-,49", ",00", "0", "00", "0,49", "0,49"},
    {"a negative total without rounding shows its öre with their sign",
     "Nei", "Nei", "Nei",
     {{"Kredit", "-1", "12,07", "", "0"}}, "",
     {{"-12,07", "-12,07"}}, {"0"},
     "", "", "-12,07", "-12,07", ",00", "-12", "-7", "", "0,07"},
    {"three lines at one rate: the VAT of the rate, not of each line",
     "Nei", "Nei", "Nei",
     // each 0,02 + 0,005 VAT (shown ,03); the rate: ,06 × 25 % = ,015 -> ,02
     {{"Skruv", "1", "0,02", "", "25"}, {"Mutter", "1", "0,02", "", "25"}, {"Bricka", "1", "0,02", "", "25"}}, "",
     {{",02", ",03"}, {",02", ",03"}, {",02", ",03"}}, {"0", "0", "0"},
     "", "", ",06", ",08", ",02", "0", "08", "", "-0,08"},
    {"line sums of half an öre are billed as the rows show them",
     "Nei", "Nei", "Ja",
     {{"Spik", "1", "0,005", "", "0"}, {"Stift", "1", "0,005", "", "0"}}, "",
     {{",01", ",01"}, {",01", ",01"}}, {"0", "0"},
     "", "", ",02", ",02", ",00", "0", "00", "-0,02", "-0,02"},
    {"three rates, each rate's VAT rounded on its own basis",
     "Nei", "Nei", "Ja",
     // 25 %: 2,525 -> 2,53; 6 %: 0,606 -> ,61; 12 %: 1,212 -> 1,21
     {{"Arbete", "1", "10,10", "", "25"}, {"Bok", "1", "10,10", "", "6"}, {"Mat", "1", "10,10", "", "12"}}, "",
     {{"10,10", "12,63"}, {"10,10", "10,71"}, {"10,10", "11,31"}}, {"0", "0", "0"},
     "", "", "30,30", "34,65", "4,35", "35", "00", "0,35", "0,35"},
    {"prices including VAT: the gross sum stays, the basis is what the VAT leaves",
     "Ja", "Nei", "Nei",
     // each 1,01 / 1,25 = 0,808 (shown ,81); 3,03 × 25 / 125 = 0,606 -> ,61
     {{"Kaffe", "1", "1,01", "", "25"}, {"Te", "1", "1,01", "", "25"}, {"Kaka", "1", "1,01", "", "25"}}, "",
     {{",81", "1,01"}, {",81", "1,01"}, {",81", "1,01"}}, {"0", "0", "0"},
     "", "", "2,42", "3,03", ",61", "3", "03", "", "-0,03"},
    {"prices including VAT with a document rebate of half an öre",
     "Ja", "Nei", "Ja",
     // 299,85 × 90 % = 269,865 -> 269,87; VAT 53,974 -> 53,97; basis 215,90.
     // Before it: 299,85, VAT 59,97, basis 239,88.
     {{"Lampa", "3", "99,95", "", "25"}}, "10",
     {{"239,88", "299,85"}}, {"0"},
     "23,98", "29,98", "215,90", "269,87", "53,97", "270", "00", "0,13", "0,13"},
    {"a document rebate of 12,5 % rounded once to öre",
     "Nei", "Nei", "Nei",
     // 33,33 × 87,5 % = 29,16375 -> 29,16, VAT 7,29; before it 33,33 and 8,33
     {{"Tjänst", "1", "33,33", "", "25"}}, "12,5",
     {{"33,33", "41,66"}}, {"0"},
     "4,17", "5,21", "29,16", "36,45", "7,29", "36", "45", "", "-0,45"},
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

// Feeds the table to one editor that stays open for the whole run. Each document begins as a new
// order, so flags and lines do not carry over from the row before.
class DocumentTable : public EditorTest {
protected:
    // A new order in the editor with the document's settings, lines and
    // rebate, recalculated.
    void recalculate(const Document& doc)
    {
        // The order of the steps matters. A new order takes its price and mark-up flags from the
        // settings once, so the settings come first; changed afterwards, they would leave the
        // flags as they were. Lines and rebate follow, and regne comes last because it works on
        // what the editor then holds.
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
    }
};

TEST_F(DocumentTable, DocumentsAreRecalculatedToTheOre)
{
    openEditor();
    for (const Document& doc : kDocuments) {
        SCOPED_TRACE(doc.why);
        recalculate(doc);
        Form5& e = editor();
        // The lines are checked first: a wrong line sum also shifts the totals below, and the row
        // number in the message leads to the cause.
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
        // Kronor and öre are separate captions. For a negative total without rounding both carry
        // the sign: -12,07 is "-12" and "-7".
        EXPECT_EQ(e.Label31.caption(), doc.kronor);
        EXPECT_EQ(e.Label33.caption(), doc.ore);
        EXPECT_EQ(e.Label44.caption(), doc.roundingShown);
        EXPECT_EQ(e.Label66.caption(), doc.rounding);
    }
}

// The figures of every document of the table add up, in the invoice editor,
// in the quote editor over the same lines (prices and rounding from the
// settings, the percent a rebate) and in the VAT bases the pages print:
// excluding + VAT = including; including + rounding = the amount to pay;
// the bases by rate add up to the total excluding VAT.
TEST_F(DocumentTable, TheFiguresOfEveryDocumentAddUpInBothEditorsAndOnPaper)
{
    openEditor();
    // The quote editor is opened once and then reused for every document that has no mark-up.
    app.dispatch([&] { app::visOffert(app); });
    // Captions that are left empty, such as the rounding when it is off, count as zero in the
    // sums.
    auto amount = [](const std::string& text) { return text.empty() ? rt::Currency{} : rt::ccur(text); };
    // Checks one editor's captions against each other, not against the table, so the same check
    // serves the invoice and the quote. Raw values are compared: the sums must match exactly,
    // without a tolerance.
    auto addsUp = [&](const std::string& excl, const std::string& vat, const std::string& incl,
                      const std::string& rounding, const std::string& kronor, const std::string& ore, bool rounded) {
        EXPECT_EQ((amount(excl) + amount(vat)).raw(), amount(incl).raw()) << excl << " + " << vat << " = " << incl;
        // The öre caption holds whole öre, so it is divided by 100 to become kronor: "70" is 0,70,
        // and "-12" with "-7" gives -12,07. With rounding on, the kronor alone are the amount to
        // pay.
        const rt::Currency toPay =
            rt::Currency::fromRaw(amount(kronor).raw() + (rounded ? 0 : rt::ccur(ore).raw() / 100));
        // Without rounding the total itself is the amount to pay, so no difference is added:
        // 424,70 must equal 424 and 70 öre.
        EXPECT_EQ((amount(incl) + (rounded ? amount(rounding) : rt::Currency{})).raw(), toPay.raw())
            << incl << " + " << rounding << " = " << kronor << " " << ore;
    };
    for (const Document& doc : kDocuments) {
        SCOPED_TRACE(doc.why);
        const bool rounded = doc.oreRounding == "Ja";
        recalculate(doc);
        Form5& e = editor();
        addsUp(e.Label17.caption(), e.Label11.caption(), e.Label26.caption(), e.Label44.caption(),
               e.Label31.caption(), e.Label33.caption(), rounded);

        // The bases every page prints, at the rates the lines carry.
        const invoicing::DocumentTexts printed = invoicing::readOpenDocument(e);
        // Collects each rate once, in the order the lines bring them. A rate listed twice could
        // have its basis counted twice. The comparison is by amount, so two spellings of the same
        // rate are one.
        std::vector<rt::Currency> rates;
        for (const Line& line : doc.lines)
            if (std::find(rates.begin(), rates.end(), rt::ccur(line.vat)) == rates.end())
                rates.push_back(rt::ccur(line.vat));
        std::vector<int> unreadable;
        rt::Currency bases;
        for (rt::Currency basis : invoicing::vatSums(printed, rates, unreadable))
            bases += basis;
        // With a price setting outside "Ja" and "Nei" the editor sums nothing, so there is no
        // total the bases could be held against.
        if (doc.pricesIncludeVat == "Ja" || doc.pricesIncludeVat == "Nei") {
            EXPECT_EQ(bases.raw(), amount(e.Label17.caption()).raw()) << "the VAT bases";
        }

        // The quote takes the percent as a rebate. The mark-up document of 220,00 would come out
        // there as 180,00, so the two editors cannot agree on it.
        if (doc.markup == "Ja")
            continue;
        quotes::Form3005& q = app.form<quotes::Form3005>();
        app.dispatch([&] {
            std::vector<Line> lines = doc.lines;
            // The same quote window serves one document after another. Filling up with empty lines
            // clears rows that a longer document left behind, which would otherwise be summed
            // again.
            lines.resize(common::kDocumentLines);
            test::fillLines(q.lines(), lines);
            q.Text5.setText(doc.rebate);
            q.regne2();
        });
        // From the same lines and rebate both editors must write the same text, so a difference in
        // format fails here as well as one in amount.
        EXPECT_EQ(q.Label17.caption(), e.Label17.caption()) << "the quote";
        EXPECT_EQ(q.Label11.caption(), e.Label11.caption()) << "the quote";
        EXPECT_EQ(q.Label26.caption(), e.Label26.caption()) << "the quote";
        EXPECT_EQ(q.Label19.caption(), e.Label19.caption()) << "the quote";
        EXPECT_EQ(q.Label22.caption(), e.Label22.caption()) << "the quote";
        addsUp(q.Label17.caption(), q.Label11.caption(), q.Label26.caption(), q.Label44.caption(),
               q.Label31.caption(), q.Label33.caption(), rounded);
    }
}

// mulDiv works out a × b / divisor and rounds only the final result. Ties go to the even digit
// here, unlike the half öre in the document table, which are rounded away from zero.
TEST(DocumentAmounts, ProductsAndQuotientsRoundOnceToFourDecimalsTiesToEven)
{
    using common::mulDiv;
    // Turns a literal into an amount with four decimals, so that binary fractions such as 19.99 do
    // not disturb the comparison of raw values.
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
    // A divisor of zero raises an error instead of giving an amount.
    EXPECT_THROW(mulDiv(cur(1), cur(1), cur(0)), RuntimeError);
    // Half the largest raw value times 10 does not fit in the result even after division by 1.
    // This must raise an error, not wrap round to a wrong amount.
    EXPECT_THROW(mulDiv(rt::Currency::fromRaw(INT64_MAX / 2), cur(10), cur(1)), RuntimeError);
}

TEST_F(EditorTest, ZeroCellsOfSavedLinesAreEmptiedAgain)
{
    Form5& e = openEditor();
    app.dispatch([&] {
        // Three kinds of line: text with zeros, zeros without text, and a quantity of zero with a
        // price. The first two are emptied; the price makes the third a real line.
        fillLines({{"Rubrik", "0", "0", "0", "0"}, {"", "0", "0", "0", "0"}, {"Vara", "0", "10", "0", "25"}});
        // A sum left from earlier is planted here, so that the empty caption checked below proves
        // that regne clears it.
        e.e[0].setCaption("1,00");
        e.regne();
    });
    // A text line with quantity and price "0" keeps only its text.
    EXPECT_EQ(e.g[0].text(), "Rubrik");
    // The cells of both emptied rows are checked, the one with text and the one without; the
    // control's name tells which of them failed.
    for (forms::TextBox* cell : {&e.d[0], &e.c[0], &e.b[0], &e.a[0], &e.d[1], &e.c[1], &e.b[1], &e.a[1]})
        EXPECT_EQ(cell->text(), "") << cell->fullName();
    EXPECT_EQ(e.e[0].caption(), "");
    // Quantity "0" with a price is a line like any other.
    EXPECT_EQ(e.d[2].text(), "0");
    // 0 × 10 is a sum of nothing and is shown as ",00", while a text line has no sum at all.
    EXPECT_EQ(e.e[2].caption(), ",00");
}

TEST_F(EditorTest, ALineWithoutVatTakesTheDefaultAsAWholeNumber)
{
    Form5& e = openEditor();
    // The default is rounded to a whole number, with the half going up: 12.5 becomes 13. An empty
    // setting or a word gives 0.
    struct Case { std::string setting, vat; };
    for (const Case& c : {Case{"25", "25"}, Case{"12.5", "13"}, Case{"", "0"}, Case{"moms", "0"}}) {
        SCOPED_TRACE(c.setting);
        app.dispatch([&] {
            settings().Text4.setText(c.setting);
            // The lines are written again for every case, because the previous regne has filled in
            // the VAT and a filled cell would not take the new default. The line without a price
            // shows that the default goes only to lines with an amount.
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
        // The new order is made after the settings are changed, since this is the moment when the
        // flags are taken.
        e.tildelFakturanr();
        e.nyFakturaStandard("O");
        // Writes the column heading that belongs to the mark-up flag.
        e.TextPaaslag();
    });
    EXPECT_EQ(e.Label64.caption(), "1");
    EXPECT_EQ(e.Label67.caption(), "1");
    EXPECT_EQ(e.Label37.caption(), "Påslag %");

    // Later changes of the settings leave the document's flags.
    app.dispatch([&] {
        // Both settings are turned round, so a recalculation that read them again would change the
        // flags.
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
        // An empty flag means that nothing has been decided for the document. With status "F"
        // regne fills in "0", a rebate, although the setting says "Ja".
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
        // Both dates are emptied, so regne fills in the invoice date with the current day and
        // works out the due date: 10 March plus 30 days is 9 April.
        e.Text6.setText("");
        e.Text7.setText("");
        e.Text12.setText("30");
        e.regne();
    });
    EXPECT_EQ(e.Text6.text(), "2026-03-10");
    EXPECT_EQ(e.Text7.text(), "2026-04-09");

    // regne keeps a due date; regne2 always replaces it.
    app.dispatch([&] {
        // With these values the due date would be 11 February. That regne leaves 9 April standing
        // shows that a filled due date is kept.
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
        // A lower-case "j" is enough. The recalculation writes it out as "Ja" and ticks the box,
        // and an empty payment date becomes the current day.
        e.Text9.setText("j");
        e.Text24.setText("");
        e.regne();
    });
    EXPECT_EQ(e.Check1.value(), 1);
    EXPECT_EQ(e.Text9.text(), "Ja");
    EXPECT_TRUE(e.Text24.visible());
    EXPECT_EQ(e.Text24.text(), "2026-03-10");

    app.dispatch([&] {
        // Going back to unpaid both hides the payment date and empties it, so no old date stays
        // behind in the hidden box.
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
    // Stops here if the first recalculation failed: 2 × 100 = 200 and 25 % VAT makes 250. The
    // checks below expect the same figures and mean nothing unless these were there before.
    ASSERT_EQ(e.Label26.caption(), "250,00");
    app.dispatch([&] {
        // Taken as zero, the word would bring the totals down to ,00. Instead the recalculation
        // ends before it reaches them, and the last good figures stay.
        e.d[0].setText("två");
        e.regne();
    });
    EXPECT_EQ(e.Label26.caption(), "250,00");
    EXPECT_EQ(e.Label17.caption(), "200,00");
}

} // namespace
} // namespace zk::test
