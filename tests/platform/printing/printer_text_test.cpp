// Print statements: Tab columns, zones, blanks, numbers, line ends, empty
// lines and the automatic new page, read back from the display list.
#include "printer_fixture.h"

#include "platform/forms/types.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"

#include <vector>

namespace zk::printing::testing {
namespace {

using Row = std::vector<Item>;

// The cases share one Printer, so each starts with killDoc, which clears what the case before it
// printed. X is then found by its text, and its x and y tell which column and which line the Tab
// chose.
TEST_F(PrinterTest, TabMovesToItsColumnOrToThatColumnOfTheNextLine)
{
    struct Case {
        const char* why;
        Row before;          // printed first, line left open
        int tab;
        int expectedColumn;
        int linesDown;
    };
    // Column n starts at (n - 1) average character widths, so Tab(5) stands at 4 widths. A Spc(1)
    // after it puts the position past that point, and a second Tab(5) can only be met one line
    // down, at y = 1 * lineHeight().
    const Case cases[] = {
        {"before the column", {Tab(3), "ab"}, 10, 10, 0},
        {"exactly at the column stays", {Tab(5)}, 5, 5, 0},
        {"one blank past the column wraps", {Tab(5), Spc(1)}, 5, 5, 1},
        {"text running past the column wraps", {Tab(4), "A long item name that runs far"}, 10, 10, 1},
        {"column 0 is column 1", {}, 0, 1, 0},
        {"a negative column is column 1, and wraps when past it", {Tab(3)}, -2, 1, 1},
        {"at the left edge column 1 stays", {}, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        p.killDoc();
        p.printRow(c.before, Printer::LineEnd::Stay);
        // The position left by the open line decides whether this Tab wraps, so nothing may end
        // the line between the two prints.
        p.printStay(Tab(c.tab), "X");
        EXPECT_EQ(run("X").x, column(c.expectedColumn));
        EXPECT_EQ(run("X").y, c.linesDown * lineHeight());
    }
}

// No text passes the printable area: texts that would pass its edge move
// left, and print smaller only when the line lacks room for them.
TEST_F(PrinterTest, TextsThatWouldPassTheEdgeMoveLeftToEndAtIt)
{
    const double edge = p.scaleWidth();
    const std::string wide(140, 'x');   // wider than the whole line at 10 pt
    struct Case {
        const char* why;
        Row row;
        const char* text;       // the run looked at
        double x;               // where it starts (-1: not looked at)
        double end;             // where it ends
        bool smaller;
    };
    // In the fourth case P is moved to start at edge - width("P"), and the date must end one blank
    // before that. In the fifth both x and end are given, so the smaller text has to fill exactly
    // the room from one blank after the 95 letters up to the edge.
    const Case cases[] = {
        {"within the edge: where its Tab puts it", {Tab(100), "Kvarngatan 12"}, "Kvarngatan 12", column(100), -1, false},
        {"past it: moved left to end at the edge", {Tab(130), "Kvarngatan 12"}, "Kvarngatan 12", -1, edge, false},
        {"the texts before it keep their columns", {Tab(3), "Kund AB", Tab(130), "Kvarngatan 12"}, "Kund AB", column(3),
         -1, false},
        {"two past it: the one in front ends a blank before the last", {Tab(3), "A", Tab(120), "2026-01-05", Tab(135), "P"},
         "2026-01-05", -1, edge - p.metrics().width("P") - p.metrics().width(" "), false},
        {"no room beside the text in front: smaller, a blank after it",
         {Tab(1), std::string(95, 'o'), Tab(125), "Kvarngatan 12"}, "Kvarngatan 12",
         p.metrics().width(std::string(95, 'o')) + p.metrics().width(" "), edge, true},
        {"wider than the line: smaller, from the left edge", {Tab(5), wide}, wide.c_str(), 0, edge, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        p.killDoc();
        p.printRow(c.row);
        const TextRun& r = run(c.text);
        // The mark for "not looked at" is negative because 0 is a real expectation: the text wider
        // than the line starts at x 0.
        if (c.x >= 0) {
            EXPECT_DOUBLE_EQ(r.x, c.x);
        }
        if (c.end >= 0) {
            EXPECT_DOUBLE_EQ(r.x + r.width, c.end);
        }
        // The printer's font stays at its initial 10 pt throughout this test, so a run below 10
        // was shrunk by the row layout.
        EXPECT_EQ(r.font.size < 10, c.smaller);
        for (const TextRun* t : openPage().texts()) {
            EXPECT_EQ(t->y, 0) << "the row keeps its line: " << t->text;
            // The run's start and width are rounded separately, so their sum may pass the edge by
            // a trace; 1e-9 allows for that and nothing visible.
            EXPECT_LE(t->x + t->width, edge + 1e-9) << t->text;
        }
    }
}

// A text that runs into the column of the next text of its statement pushes
// the rest of the row to the next line (list printouts); on a document page,
// where rows keep their lines, it prints smaller instead. A Tab at or before
// the start of the text in front goes to the next line either way.
TEST_F(PrinterTest, WhereRowsKeepTheirLinesATextRunningIntoTheNextColumnPrintsSmaller)
{
    // Between Tab(4) and Tab(10) lie six average widths, far too few for the 30 characters of the
    // name, so the row has to either wrap or shrink.
    const Row row{Tab(4), "A long item name that runs far", Tab(10), "X"};
    p.printRow(row);
    EXPECT_EQ(run("X").y, lineHeight());
    EXPECT_EQ(run("A long item name that runs far").font.size, 10);

    p.killDoc();
    p.setKeepRowsOnTheirLines(true);
    p.printRow(row);
    const TextRun& name = run("A long item name that runs far");
    EXPECT_EQ(run("X").y, 0);
    EXPECT_EQ(run("X").x, column(10));
    EXPECT_EQ(name.x, column(4));
    EXPECT_LT(name.font.size, 10);
    // The gap is one blank of the printer's own 10 pt font: metrics() follows the font in force,
    // not the reduced font of the run.
    EXPECT_LE(name.x + name.width, column(10) - p.metrics().width(" ") + 1e-9);

    p.killDoc();
    p.printRow({Tab(15), "a", Tab(15), "b", Tab(12), "c"});
    EXPECT_EQ(run("b").y, lineHeight());
    EXPECT_EQ(run("c").y, 2 * lineHeight());
    p.setKeepRowsOnTheirLines(false);
}

TEST_F(PrinterTest, TabColumnIsTheAverageWidthOfTheFontInForce)
{
    p.setFontSize(10);
    p.printStay(Tab(11), "small");
    p.setFontSize(20);
    // The Tab has to be worked out with the 20 pt widths. With those of 10 pt, column 11 would be
    // where "small" starts, the position would be past it, and "big" would wrap to the next line.
    p.printStay(Tab(11), "big");
    EXPECT_EQ(run("big").x, 10 * p.metrics().averageCharWidth());
    EXPECT_EQ(run("big").x, 2 * run("small").x) << "Arial 20 pt columns are twice as wide as 10 pt ones";
    EXPECT_EQ(run("big").y, 0) << "column 11 at 20 pt lies past the small text";
}

// Zones start at columns 1, 15, 29 and so on. From column 3 the next start is 15; from 15 itself
// the step still moves, to 29, so two steps in a row never collapse into one.
TEST_F(PrinterTest, ZoneStepGoesToTheStartOfTheNextFourteenColumnZone)
{
    struct Case {
        const char* why;
        Row row;
        int expectedColumn;
    };
    const Case cases[] = {
        {"from the left edge", {Zone, "X"}, 15},
        {"from inside the first zone", {Tab(3), Zone, "X"}, 15},
        {"from a zone start it still advances", {Tab(15), Zone, "X"}, 29},
        {"just past a zone start", {Tab(16), Zone, "X"}, 29},
        {"two steps skip a zone", {Zone, Zone, "X"}, 29},
        {"after a text", {"Datum:", Zone, "X"}, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        p.killDoc();
        p.printRow(c.row, Printer::LineEnd::Stay);
        EXPECT_EQ(run("X").x, column(c.expectedColumn));
        EXPECT_EQ(run("X").y, 0);
    }
}

TEST_F(PrinterTest, ItemsWithoutSeparatorFollowEachOtherDirectly)
{
    // The label ends in two blanks of its own. Its width includes them, so the number starts after
    // them; trimming the label would pull the number to the left.
    p.print(Tab(4), "Total lagerbehållning i kr  ", "1234,50");
    const TextRun& label = run("Total lagerbehållning i kr  ");
    EXPECT_EQ(run("1234,50").x, label.x + label.width);
    EXPECT_EQ(label.width, p.metrics().width("Total lagerbehållning i kr  "))
        << "texts print unchanged, trailing blanks included";
}

TEST_F(PrinterTest, SpcAddsBlanksOfTheFontInForce)
{
    p.print(Zone, Spc(4), "Lager 3");
    // Spc counts real blanks of the font, not Tab columns: the zone step reaches column 15, and
    // four times the width of a blank is added to that.
    EXPECT_EQ(run("Lager 3").x, column(15) + 4 * p.metrics().width(" "));
}

TEST_F(PrinterTest, NumbersPrintWithRoomForTheSignAndOneBlankAfter)
{
    struct Case {
        const char* why;
        Item item;
        const char* printed;
    };
    // A number of zero or more gets a blank where a minus sign would stand, and every number is
    // followed by one blank. Decimals use a comma and are rounded to four places, so 2.123456
    // becomes 2,1235. Raw currency counts ten-thousandths: 125000 is 12,5.
    const Case cases[] = {
        {"whole", 51, " 51 "},
        {"negative", -1.5, "-1,5 "},
        {"zero", 0, " 0 "},
        {"four decimals at most", 2.123456, " 2,1235 "},
        {"no trailing zeros", 12.50, " 12,5 "},
        {"currency", rt::Currency::fromRaw(125000), " 12,5 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        p.killDoc();
        p.print(c.item);
        // This must stop the test on failure, because the next line takes the first text without a
        // check.
        ASSERT_EQ(openPage().texts().size(), 1u);
        EXPECT_EQ(openPage().texts()[0]->text, c.printed);
    }
}

TEST_F(PrinterTest, LineEndStepsByTheHeightOfTheFontInForceWhenItEnds)
{
    p.setFontSize(10);
    p.printStay("ten");
    p.setFontSize(18);
    p.printStay("eighteen");
    // With a line open, the empty print only ends it, and the step is taken with the 18 pt font
    // now in force.
    p.print();
    p.print("next");
    EXPECT_EQ(run("ten").y, run("eighteen").y) << "items of one line share its top";
    EXPECT_EQ(run("next").y, FontMetrics({"Arial", 18}).lineHeight());
    EXPECT_EQ(run("next").x, 0);
}

TEST_F(PrinterTest, EmptyPrintEndsAnOpenLineOrPrintsAnEmptyLineOfTheCurrentSize)
{
    struct Case {
        const char* why;
        std::vector<double> sizesOfEmptyLines;
        double expectedY;
    };
    // The heights come from metrics built here and not from the printer, which by the end of a
    // case knows only the last size set.
    auto h = [](double size) { return FontMetrics({"Arial", size}).lineHeight(); };
    const Case cases[] = {
        {"five 12 pt lines", {12, 12, 12, 12, 12}, 5 * h(12)},
        {"spacers of 1 and 2 pt", {1, 2, 1}, 2 * h(1) + h(2)},
        {"sizes up to 23 pt", {23}, h(23)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        p.killDoc();
        for (double size : c.sizesOfEmptyLines) {
            p.setFontSize(size);
            p.print();
        }
        p.print("after");
        // A run's y is the top of its line, so the size "after" is printed in plays no part. For
        // sizes 1, 2, 1 it is h(1) + h(2) + h(1).
        EXPECT_EQ(run("after").y, c.expectedY);
    }

    p.killDoc();
    p.setFontSize(10);
    p.printStay("open");
    p.print();          // ends the open line: one line down, not two
    p.print("");        // an empty text is an empty line too
    p.print("third");
    EXPECT_EQ(run("third").y, 2 * lineHeight());
}

TEST_F(PrinterTest, TrailingZoneOrStayKeepsTheLineOpen)
{
    // The zone at the end moves to column 15 and leaves the line open there, so the next statement
    // goes on from it and then ends the line.
    p.print("Namn", Zone);
    p.print("Kontakt");
    EXPECT_EQ(run("Kontakt").x, column(15));
    EXPECT_EQ(run("Kontakt").y, 0);

    p.printStay("A");
    p.print("B");
    p.print("C");
    EXPECT_EQ(run("B").y, run("A").y);
    EXPECT_EQ(run("C").y, run("A").y + lineHeight());
}

TEST_F(PrinterTest, RunsCarryFontSizeBoldItalicAndColourInForce)
{
    p.setFontName("times new roman");
    p.setFontSize(14);
    p.setFontBold(true);
    p.setFontItalic(true);
    p.setForeColor(forms::qbColor(4));
    p.print("Rubrik");
    const TextRun& r = run("Rubrik");
    EXPECT_EQ(r.font, (forms::Font{"times new roman", 14, true, true, false}));
    EXPECT_EQ(r.color, forms::qbColor(4));
    EXPECT_EQ(r.width, FontMetrics(r.font).width("Rubrik"));
    EXPECT_EQ(columnOf(r), 1);
}

TEST_F(PrinterTest, LineThatDoesNotFitStartsANewPageAtTheTop)
{
    p.setFontSize(10);
    double h = lineHeight();
    // The cast drops the fraction of a line. After perPage rows less than one line height is left,
    // so the next row is the first that cannot fit.
    int perPage = static_cast<int>(p.scaleHeight() / h);
    for (int i = 0; i < perPage; ++i)
        p.print(Tab(4), "row " + std::to_string(i));
    // The page is not changed when the last row ends but when the next text is printed; otherwise
    // a document that exactly fills its page would gain an empty one.
    ASSERT_EQ(p.openDocument().pages.size(), 1u) << "as many lines as fit stay on the page";
    p.print(Tab(4), "over", Tab(30), "same line");
    ASSERT_EQ(p.openDocument().pages.size(), 2u);
    EXPECT_EQ(p.page(), 2);
    EXPECT_EQ(run("over", 1).y, 0);
    EXPECT_EQ(run("over", 1).x, column(4)) << "the column is kept";
    EXPECT_EQ(run("same line", 1).y, 0);
    EXPECT_EQ(p.currentY(), h);
    EXPECT_TRUE(openPage(1).lines().empty()) << "no heading is repeated";
    EXPECT_EQ(openPage(1).texts().size(), 2u);
}

TEST_F(PrinterTest, TextGoesToANewPageOnlyWhenItsLineWouldEndBelowTheBottom)
{
    struct Case {
        const char* why;
        double size;
        double startY;      // from the bottom of the printable area, in lines of the size
        int expectedPage;
    };
    // A start of -1 puts the line's end exactly on the bottom edge, which still fits. At -0.5 half
    // the line would hang below, so it moves to page 2 and starts at y 0.
    const Case cases[] = {
        {"ends exactly at the bottom", 10, -1, 1},
        {"ends below the bottom", 10, -0.5, 2},
        {"starts below the bottom", 10, 0.5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        p.killDoc();
        p.setFontSize(c.size);
        p.setCurrentY(p.scaleHeight() + c.startY * lineHeight());
        p.printStay("X");
        EXPECT_EQ(p.page(), c.expectedPage);
        // Page numbers count from 1, while run() takes an index from 0.
        EXPECT_EQ(run("X", c.expectedPage - 1).y,
                  c.expectedPage == 1 ? p.scaleHeight() + c.startY * lineHeight() : 0);
    }

    p.killDoc();
    // A new page would give such a line no more room than this one, so the height rule does not
    // apply at the top of a page.
    p.setFontSize(2000);
    p.print("taller than the page");
    EXPECT_EQ(p.page(), 1) << "at the top of a page a line stays, however high";
}

TEST_F(PrinterTest, EmptyLineThatDoesNotFitGoesToTheNextPage)
{
    p.setFontSize(10);
    p.setCurrentY(p.scaleHeight() - lineHeight() / 2);
    p.print();
    EXPECT_EQ(p.page(), 2);
    // The empty line is spent on the new page, so the position there is already one line down and
    // not at 0.
    EXPECT_EQ(p.currentY(), lineHeight());
}

TEST_F(PrinterTest, LandscapePageIsWiderAndLower)
{
    p.setOrientation(Orientation::Landscape);
    // The sizes are A4 in twips, 1440 to the inch, with the long side across. The 480 is a border
    // of 240 on each of two sides.
    EXPECT_EQ(p.scaleWidth(), 16838 - 480);
    EXPECT_EQ(p.scaleHeight(), 11906 - 480);
    int perPage = static_cast<int>(p.scaleHeight() / lineHeight());
    for (int i = 0; i <= perPage; ++i)
        p.print("row");
    EXPECT_EQ(p.page(), 2);
    EXPECT_EQ(openPage(1).orientation, Orientation::Landscape);
}

TEST_F(PrinterTest, FontSizeMustBeAboveZero)
{
    try {
        p.setFontSize(0);
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::InvalidCall);
    }
    // The refused call must leave the font as it was, at the initial 10 pt.
    EXPECT_EQ(p.font().size, 10);
}

} // namespace
} // namespace zk::printing::testing
