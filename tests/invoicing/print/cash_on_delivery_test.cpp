// The cash-on-delivery forms: the letter of three like parts, the giro form
// in its printer variants, and the procedures that ask for the copies.
#include "editor_print_fixture.h"
#include "invoicing/print/cash_on_delivery.h"
#include "norwegian_fixture.h"

namespace zk::test {
namespace {

using invoicing::PrintOutcome;

// Holds the tests that hand a layout straight to print; the input is whatever company(), doc and
// work contain at that moment, so a test changes them before it prints.
class CashOnDeliveryTest : public NorwegianPrintTest {};

// Expected y of a run, built from the lines above it: each pair is a font size and a number of
// lines, so {{12, 4}, {11, 1}} is four 12 point line heights plus one of 11 points. The results
// are compared by EXPECT_EQ, which allows doubles no tolerance, so one line of a wrong size is
// enough to fail.
double sizes(std::initializer_list<std::pair<double, int>> runs)
{
    double sum = 0;
    for (const auto& [size, count] : runs)
        sum += count * lineHeightOf("times new roman", size);
    return sum;
}

TEST_F(CashOnDeliveryTest, LetterPrintsThreeLikeParts)
{
    const auto& page = print(invoicing::OppkravLA("Ref 123"));
    // One string is one row: column, colon, text, with the runs of a row joined by a bar. The
    // amount row has kronor, öre and account number as three runs.
    const std::vector<std::string> part{"11:Nordlys Handel AS", "11:Storgata 5", "11:0155 Oslo", "10:Ref 123",
                                        "9:11164|18:00|26:1234.56.78903", "36:Faktura nr.: 10001", "10:Kund AB",
                                        "10:Kundvägen 1", "10:Postboks 7", "10:123 45 Kundby", "10:Att.: Karl Kund"};
    std::vector<std::string> three;
    // The whole page is compared with the part repeated three times, so a row too many fails as
    // well as a missing one.
    for (int i = 0; i < 3; ++i)
        three.insert(three.end(), part.begin(), part.end());
    EXPECT_EQ(rows(page), three);
    for (const printing::TextRun* text : page.texts()) {
        EXPECT_EQ(text->font.name, "times new roman");
        EXPECT_TRUE(text->font.bold);
        EXPECT_EQ(text->color, forms::kBlack);
    }
    EXPECT_EQ(run(page, "11164").font.size, 16);
    // Printing also writes to the work data: the form shows kronor and öre as separate runs, while
    // Label43 gets them as one amount.
    EXPECT_EQ(work.Label43, "11164,00");
    // The first part starts a line lower and its parts are otherwise alike,
    // but for a 5 point line where the others have a 6 point one.
    std::vector<double> numbers;
    for (const printing::TextRun* text : page.texts())
        if (text->text == "Faktura nr.: 10001")
            numbers.push_back(text->y);
    // Must stop the test here, since the next lines index the three positions.
    ASSERT_EQ(numbers.size(), 3u);
    // Subtracting one gap from the other cancels what the parts have in common. What remains is
    // the one differing line: 6 points between the second and third number, 5 points between the
    // first and second.
    EXPECT_EQ((numbers[2] - numbers[1]) - (numbers[1] - numbers[0]), sizes({{6, 1}}) - sizes({{5, 1}}));
    // Twelve lines stand above the first invoice number; the 16 point one is the amount row.
    EXPECT_EQ(numbers[0], sizes({{12, 4}, {11, 1}, {12, 4}, {6, 1}, {16, 1}, {6, 1}}));
}

TEST_F(CashOnDeliveryTest, EveryPartKeepsItsHeightWhateverTheSecondAddressLines)
{
    // Zero means not measured yet. The first round, with both second address lines empty, sets the
    // height and the other three rounds must match it. A real position can't be zero, as there are
    // lines above the number.
    double expected = 0;
    for (const char* companyLine2 : {"", "Pb 3"}) {
        for (const char* customerLine2 : {"", "Postboks 7"}) {
            SCOPED_TRACE(std::string(companyLine2) + "/" + customerLine2);
            company().Text12.setText(companyLine2);
            doc.address2 = customerLine2;
            const auto& page = print(invoicing::OppkravLA("Ref 123"));
            const double last = lastRun(page, "Faktura nr.: 10001").y;
            if (expected == 0)
                expected = last;
            EXPECT_EQ(last, expected);
            EXPECT_EQ(rowWith(page, "Att.: Karl Kund"), "10:Att.: Karl Kund");
        }
    }
    // An empty line inside a block lets the next one take its place.
    company().Text13.setText("");
    // Text12 still holds "Pb 3" from the last round of the loop, which is why that line moves up
    // to follow the name.
    const auto& page = print(invoicing::OppkravLA(""));
    EXPECT_EQ(rowsFrom(page, "Nordlys Handel AS", 2), (std::vector<std::string>{"11:Nordlys Handel AS", "11:Pb 3"}));
    // The company block of each part loses one 12 point line, and all three blocks stand above the
    // last invoice number, hence three lines.
    EXPECT_EQ(lastRun(page, "Faktura nr.: 10001").y, expected - 3 * lineHeightOf("times new roman", 12));
}

// x of Tab column n in the font of the run `text`.
double columnX(const printing::Page& page, const std::string& text, int n)
{
    // Columns count from 1, so column 1 is at x 0 and column 60 is 59 average character widths in.
    // The width depends on the font, so the same column number lies further right in a larger
    // size.
    return (n - 1) * printing::FontMetrics(run(page, text).font).averageCharWidth();
}

TEST_F(CashOnDeliveryTest, LetterAmountColumnsAndTheRoundedAmount)
{
    // From 100 000 kronor the account stands at column 76, where at 16
    // points it would pass the printable area: it ends at its edge instead.
    struct Case { const char* kronor; int kronorColumn; int accountColumn; };   // 0: at the edge
    // The kronor move one column left at 10 000 and again at 1 000 000, while the öre stay at
    // column 18. A negative amount takes the columns of the small ones.
    const Case cases[] = {{"9999", 10, 26}, {"10000", 9, 26}, {"100000", 9, 0}, {"1000000", 8, 0}, {"-250", 10, 26}};
    company().Text27.setText("Nei");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kronor);
        doc.toPayKronor = c.kronor;
        // A marker set anew before each print: with rounding off the letter must leave Label43
        // alone, so the word has to survive.
        work.Label43 = "kvar";
        const auto& page = print(invoicing::OppkravLA(""));
        const std::string amount = std::to_string(c.kronorColumn) + ":" + c.kronor + "|18:00|";
        if (c.accountColumn > 0) {
            EXPECT_EQ(rowWith(page, c.kronor), amount + std::to_string(c.accountColumn) + ":1234.56.78903");
        } else {
            // A plus sign stands where a run has no column number, here because the account number
            // is placed from the right edge.
            EXPECT_EQ(rowWith(page, c.kronor), amount + "+1234.56.78903");
            const printing::TextRun& account = run(page, "1234.56.78903");
            // The end of the text, not its start, is fixed to the edge. The size check after it
            // shows that the number was moved and not shrunk.
            EXPECT_EQ(account.x + account.width, printing::page_geometry::printableWidth(page.orientation));
            EXPECT_EQ(account.font.size, 16);
            EXPECT_GT(account.x, columnX(page, "00", 60));
        }
        EXPECT_EQ(work.Label43, "kvar");
    }
    // With öre rounding the kronor must be an amount: without one nothing
    // of the letter is printed.
    company().Text27.setText("Ja");
    doc.toPayKronor = "";
    // The sink still holds the letters from the loop, so the count before and after is compared
    // instead of expecting an empty sink.
    const std::size_t printed = sink->documents.size();
    result = invoicing::printCopy(app, doc, work, invoicing::OppkravLA(""));
    EXPECT_EQ(result.outcome, PrintOutcome::Failed);
    EXPECT_EQ(sink->documents.size(), printed);
}

TEST_F(CashOnDeliveryTest, GiroFormOnTheCanonPrinter)
{
    const auto& page = print(invoicing::oppkrcanon("Ref 123"));
    // The list covers the full page from top to bottom, left and right halves sharing rows. The
    // contact row has no counterpart on the right, and post code, space and town are three runs in
    // the lowest address blocks.
    EXPECT_EQ(rows(page), (std::vector<std::string>{
                              "47:11164,00|102:11164,00",
                              "5:Nordlys Handel AS|75:Nordlys Handel AS",
                              "5:Storgata 5|75:Storgata 5",
                              "5:0155 Oslo|75:0155 Oslo",
                              "75:Betales til Kontonr.: 1234.56.78903",
                              "5:Kund AB|75:Kund AB",
                              "5:Kundvägen 1|75:Kundvägen 1",
                              "5:Postboks 7|75:Postboks 7",
                              "5:123 45 Kundby|75:123 45 Kundby",
                              "5:Att.: Karl Kund",
                              "100:11164,00",
                              "60:Nordlys Handel AS",
                              "5:Deres ref.: Karl Kund|60:Storgata 5",
                              "5:Ref 123",
                              "60:Kund AB",
                              "60:Kundvägen 1",
                              "60:Postboks 7",
                              "60:123 45 Kundby",
                              "15:Kund AB|70:Nordlys Handel AS",
                              "15:Kundvägen 1|70:Storgata 5",
                              "15:Postboks 7",
                              "15:123 45|+ |+Kundby|70:0155|+ |+Oslo",
                              "53:11164|62:00|79:1234.56.78903",
                          }));
    EXPECT_TRUE(run(page, "Att.: Karl Kund").font.bold);
    // "Kund AB" occurs four times on the page, so the last one is asked for to reach the block
    // near the bottom.
    EXPECT_FALSE(lastRun(page, "Kund AB").font.bold);
    EXPECT_EQ(work.Label43, "11164,00");
    // Without öre rounding the amount to pay is the exact total, on every row.
    company().Text27.setText("ja");
    // The setting was given as "ja" in lower case, which leaves rounding off; the öre of 23
    // therefore show up in the joined amounts and in the separate öre run.
    doc.toPayOre = "23";
    const auto& exact = print(invoicing::oppkrcanon(""));
    EXPECT_EQ(rows(exact).front(), "47:11164,23|102:11164,23");
    EXPECT_EQ(rowAt(exact, lastRun(exact, "11164").y), "53:11164|62:23|79:1234.56.78903");
}

TEST_F(CashOnDeliveryTest, PrinterVariantsDifferInSpacingAndColumns)
{
    struct Case {
        const char* name;
        invoicing::PageLayout layout;
        std::string titleRow, bottomRow;
        double titleAt, bottomAt;
    };
    // The stretches that the three variants share, kept apart so that the cases below spell out
    // only what differs. The row numbers follow from the counts: 4 + 1 + 1 + 4 + 1 is the eleven
    // rows from 5 to 15.
    const double body = sizes({{12, 4}, {12, 1}, {12, 1}, {12, 4}, {12, 1}});   // rows 5 to 15
    const double middle = sizes({{12, 1}, {12, 1}, {12, 3}, {12, 2}, {12, 4}});  // rows 25 to 35
    const double pairs = sizes({{12, 2}, {12, 4}});                               // rows 48 to 53
    // Canon and deskjet have the same columns and differ in a 4 or 7 point line near the top and
    // in the closing 2 point line. Laserjet has its own columns, opens with a single 6 point line
    // and has 9 points and ten lines where the others have 6 points and eleven.
    const Case cases[] = {
        {"canon", invoicing::oppkrcanon(""), "47:11164,00|102:11164,00", "53:11164|62:00|79:1234.56.78903",
         sizes({{12, 1}, {4, 1}}),
         sizes({{12, 1}, {4, 1}, {12, 1}, {10, 1}}) + body + sizes({{12, 8}, {5, 1}}) + middle +
             sizes({{6, 1}, {12, 11}}) + pairs + sizes({{12, 4}, {2, 1}})},
        {"deskjet", invoicing::oppkrdeskjet(""), "47:11164,00|102:11164,00", "53:11164|62:00|79:1234.56.78903",
         sizes({{12, 1}, {7, 1}}),
         sizes({{12, 1}, {7, 1}, {12, 1}, {10, 1}}) + body + sizes({{12, 8}, {5, 1}}) + middle +
             sizes({{6, 1}, {12, 11}}) + pairs + sizes({{12, 4}})},
        {"laserjet", invoicing::oppkrlaserjet(""), "45:11164,00|101:11164,00", "52:11164|61:00|76:1234.56.78903",
         sizes({{6, 1}}),
         sizes({{6, 1}, {12, 1}, {10, 1}}) + body + sizes({{12, 8}, {5, 1}}) + middle + sizes({{9, 1}, {12, 10}}) +
             pairs + sizes({{12, 4}, {2, 1}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& page = print(c.layout);
        EXPECT_EQ(rows(page).front(), c.titleRow);
        EXPECT_EQ(rows(page).back(), c.bottomRow);
        // The texts are matched whole: "11164,00" finds the title row and "11164" the bottom row.
        // The bottom position adds up the spacing above it, so a changed line anywhere between
        // them shows there.
        EXPECT_EQ(run(page, "11164,00").y, c.titleAt);
        EXPECT_EQ(run(page, "11164").y, c.bottomAt);
    }
}

// Goes through the procedures instead of the layouts: the data comes from the open editor and the
// settings, and the number of copies from the scripted printer dialog.
class CashOnDeliveryEditorTest : public EditorPrintTest {};

TEST_F(CashOnDeliveryEditorTest, OppkrPrintsTheVariantOfThePrinterTypeForEachCopy)
{
    struct Case { const char* skriver; const char* titleColumn; };
    // The printer type is read as a leading number: a space before it, decimals after a comma and
    // trailing letters do no harm. The title column tells type 3 from the other two, but 1 and 2
    // share column 47.
    const Case cases[] = {{"1", "47:"}, {" 2", "47:"}, {"2,5", "47:"}, {"3abc", "45:"}, {"3", "45:"}};
    settings().Text27.setText("Ja");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skriver);
        settings().Text18.setText(c.skriver);
        // Emptied for each case, so that the two documents counted below are the two copies of
        // this case; each copy is a document of its own.
        sink->documents.clear();
        answerPrinter(2);
        EXPECT_EQ(invoicing::oppkr(app, "Ref 9"), PrintOutcome::Printed);
        ASSERT_EQ(sink->documents.size(), 2u);
        EXPECT_EQ(rows(sink->documents[1].pages.at(0)).front().substr(0, 3), c.titleColumn);
        EXPECT_NE(sink->documents[1].pages.at(0).findText("Ref 9"), nullptr);
    }
    EXPECT_EQ(editor().Label43.caption(), rt::format(rt::ccur(editor().Label31.caption()), "######.00"));
}

TEST_F(CashOnDeliveryEditorTest, OppkrTellsTheUserWhenTheSettingsNameNoPrinterType)
{
    // Neither a number outside the known types nor a text without a number may print anything.
    for (const char* skriver : {"4", "0", "", "x"}) {
        SCOPED_TRACE(skriver);
        settings().Text18.setText(skriver);
        EXPECT_EQ(invoicing::oppkr(app, ""), PrintOutcome::Failed);
    }
    EXPECT_EQ(messages(), std::vector<std::string>(4, invoicing::kNoPrinterTypeMessage));
    // The type is checked before the printer dialog opens, so the user isn't asked for copies of a
    // form that can't be printed.
    EXPECT_EQ(dialogs->printerDialogs, 0);
    EXPECT_TRUE(sink->documents.empty());

    settings().Text18.setText("1");
    // With a valid type the dialog does open, and cancelling it gives an outcome of its own,
    // distinct from Failed.
    answerPrinter(1, true);
    EXPECT_EQ(invoicing::oppkr(app, ""), PrintOutcome::Cancelled);
    EXPECT_TRUE(sink->documents.empty());
}

TEST_F(CashOnDeliveryEditorTest, OppkravPrintsTheSimplerFormWhateverTheLayout)
{
    invoicing::Form5& e = editor();
    // Not one of the types 1 to 3 that oppkr prints with; oppkrav prints all the same.
    settings().Text18.setText("7");
    settings().Text27.setText("Ja");
    e.Label43.setCaption("kvar");
    answerPrinter(2);
    EXPECT_EQ(invoicing::oppkrav(app, "Ref 9"), PrintOutcome::Printed);
    ASSERT_EQ(sink->documents.size(), 2u);
    const auto& page = sink->documents[0].pages.at(0);
    // The amount to pay, rounded to the krona, on every row.
    const std::string total = e.Label31.caption() + ",00", account = settings().Text9.text();
    // Were the two amounts equal, the rows below couldn't show which of them was printed.
    ASSERT_NE(total, e.Label26.caption());
    EXPECT_EQ(rows(page).front(), "47:" + total + "|102:" + total);
    EXPECT_EQ(rowWith(page, "Kontonr. " + account), "75:Kontonr. " + account);
    // The bottom row carries the amount as one run, unlike the printer variants, which split
    // kronor and öre.
    EXPECT_EQ(rows(page).back(), "56:" + total + "|80:" + account);
    EXPECT_EQ(run(page, total).y, sizes({{12, 1}}));
    // oppkr writes the amount to Label43; oppkrav must leave it as it was.
    EXPECT_EQ(e.Label43.caption(), "kvar");
}

} // namespace
} // namespace zk::test
