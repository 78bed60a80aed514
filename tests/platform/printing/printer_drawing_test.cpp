// Lines, boxes and pictures: where they land and where they leave the print
// position.
#include "printer_fixture.h"

#include "platform/forms/types.h"

#include <vector>

namespace zk::printing::testing {
namespace {

TEST_F(PrinterTest, LinePointsAreAbsoluteOrRelative)
{
    struct Case {
        const char* why;
        Point from, to;
        LineDrawing expected;   // from the print position (100, 200)
    };
    // Step counts from the print position for the first point and from the first point for the
    // second. From (100, 200), Step(0, 15) gives (100, 215), and Step(10100, 15) then gives
    // (10200, 230). A plain point ignores both.
    const Case cases[] = {
        {"absolute", {0, 215}, {10102, 230}, {0, 215, 10102, 230}},
        {"first relative to the position, second to the first",
         Step(0, 15), Step(10100, 15), {100, 215, 10200, 230}},
        {"straight rule", Step(0, 50), Step(10100, 0), {100, 250, 10200, 250}},
        {"relative first, absolute second", Step(720, 15), {10450, 600}, {820, 215, 10450, 600}},
        {"absolute first, relative second", {50, 60}, Step(10, 20), {50, 60, 60, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Drops the line of the previous case, so that exactly one is found below. It also resets
        // the position, which is why the position is set after it and not before.
        p.killDoc();
        p.setCurrentX(100);
        p.setCurrentY(200);
        p.line(c.from, c.to);
        ASSERT_EQ(openPage().lines().size(), 1u);
        const LineDrawing& l = *openPage().lines()[0];
        EXPECT_EQ(l.x1, c.expected.x1);
        EXPECT_EQ(l.y1, c.expected.y1);
        EXPECT_EQ(l.x2, c.expected.x2);
        EXPECT_EQ(l.y2, c.expected.y2);
        EXPECT_FALSE(l.box);
        EXPECT_EQ(p.currentX(), c.expected.x2) << "the position is the second point";
        EXPECT_EQ(p.currentY(), c.expected.y2);
    }
}

TEST_F(PrinterTest, WhatIsDrawnEndsAtThePrintableAreaAndThePositionFollowsThePoints)
{
    const double width = p.scaleWidth();   // 11 426 twips in portrait
    struct Case {
        const char* why;
        Point from, to;
        bool drawn;
        LineDrawing expected;
        double positionX;
    };
    // Only the drawing is cut, never the position. The first rule runs from 100 to 12200: it is
    // drawn as far as 11426, yet the position ends at 12200. A line wholly outside leaves no
    // drawing but still moves the position.
    const Case cases[] = {
        {"a rule of 12 100 twips", Step(0, 15), Step(12100, 0), true, {100, 215, width, 215}, 12200},
        {"from beyond the left edge", {-50, 300}, {500, 300}, true, {0, 300, 500, 300}, 500},
        {"wholly beyond the right edge", {12000, 300}, {13000, 300}, false, {}, 13000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        p.killDoc();
        p.setCurrentX(100);
        p.setCurrentY(200);
        p.line(c.from, c.to);
        ASSERT_EQ(openPage().lines().size(), c.drawn ? 1u : 0u);
        if (c.drawn) {
            const LineDrawing& l = *openPage().lines()[0];
            EXPECT_EQ(l.x1, c.expected.x1);
            EXPECT_EQ(l.x2, c.expected.x2);
            EXPECT_EQ(l.y1, c.expected.y1);
        }
        EXPECT_EQ(p.currentX(), c.positionX);
    }
    // The open page has already taken portrait with its first output. It must be discarded before
    // landscape can apply to the next line.
    p.killDoc();
    p.setOrientation(Orientation::Landscape);
    p.line({0, 100}, {17000, 100});
    EXPECT_EQ(openPage().lines().at(0)->x2, page_geometry::printableWidth(Orientation::Landscape));
}

TEST_F(PrinterTest, BoxIsAnOutlineInTheColourAndWidthInForce)
{
    p.setForeColor(forms::qbColor(10));
    p.setDrawWidth(10);
    p.print("Rubrik");
    p.box(Step(0, 15), Step(12100, 15));
    const LineDrawing& l = *openPage().lines().at(0);
    EXPECT_TRUE(l.box);
    EXPECT_EQ(l.color, forms::qbColor(10));
    EXPECT_EQ(l.drawWidth, 10);
    EXPECT_EQ(l.penWidth(), 24) << "600 dpi pixels";
    // The printed row moved the position one line down from the top, and the box starts 15 twips
    // below that.
    EXPECT_EQ(l.y1, lineHeight() + 15);
    EXPECT_EQ(l.x2, p.scaleWidth()) << "a box as wide as a rule ends at the printable width";
}

TEST_F(PrinterTest, AfterALineTheNextRowStartsBelowIt)
{
    p.setFontSize(10);
    p.print("Rubrik");
    p.box(Step(0, 15), Step(12100, 15));
    // Fifteen twips down to the first corner and fifteen more to the second, added to the height
    // of the heading row.
    double bottom = lineHeight() + 30;

    // A Tab-led item lands on the next line, at its column.
    p.print(Tab(4), "tab after box");
    // The box leaves the position far to the right of column 4. The Tab therefore cannot be met on
    // the same line and moves down one full line height.
    EXPECT_EQ(run("tab after box").y, bottom + lineHeight());
    EXPECT_EQ(run("tab after box").x, column(4));

    // An empty print only ends the line: the next row is one line down.
    p.line(Step(0, 20), Step(12100, 0));
    double ruleY = p.currentY();
    // The height of an empty print follows the font in force. At size 1 the gap is 2288 * 20 /
    // 2048 = 22.34375 twips, a tenth of a row at size 10, so the size must be set before the print
    // and restored after it.
    p.setFontSize(1);
    p.print();
    p.setFontSize(10);
    p.print(Tab(4), "after spacer");
    EXPECT_EQ(run("after spacer").y, ruleY + FontMetrics({"Arial", 1}).lineHeight());
}

TEST_F(PrinterTest, PictureDrawsScaledAndLeavesThePositionAlone)
{
    forms::Picture logo{"/tmp/logo.png", {}, 200, 100};
    p.setFontSize(12);
    p.print();
    double y = p.currentY();
    // Coordinates are absolute: the picture lands at the top of the page although the print
    // position is already one line down. The target size is given in full, so the picture's own
    // 200 by 100 does not affect it.
    p.paintPicture(logo, 708.75, 0, 2835, 1417.5);
    EXPECT_EQ(p.currentX(), 0);
    EXPECT_EQ(p.currentY(), y);
    ASSERT_EQ(openPage().pictures().size(), 1u);
    const PictureDrawing& d = *openPage().pictures()[0];
    EXPECT_EQ(d.x, 708.75);
    EXPECT_EQ(d.y, 0);
    EXPECT_EQ(d.width, 2835);
    EXPECT_EQ(d.height, 1417.5);
    EXPECT_EQ(d.picture.path, "/tmp/logo.png");
}

TEST_F(PrinterTest, EmptyPictureDrawsNothing)
{
    // The call opens the document and its page even though no picture is recorded, so a missing
    // logo does not change whether a document exists.
    p.paintPicture(forms::Picture{}, 56.7, 0, 1000, 1000);
    EXPECT_TRUE(openPage().pictures().empty());
    EXPECT_TRUE(p.hasOpenDocument()) << "it is still output of the document";
}

TEST_F(PrinterTest, DrawingsKeepTheirOrder)
{
    p.paintPicture(forms::Picture{"logo.bmp", {}, 1, 1}, 0, 0, 10, 10);
    p.print("text");
    p.line({0, 0}, {10, 10});
    // Text, lines and pictures share one list of variants. Later entries are drawn over earlier
    // ones only if this order is kept, so they must not be sorted by kind.
    const auto& drawings = openPage().drawings;
    ASSERT_EQ(drawings.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<PictureDrawing>(drawings[0]));
    EXPECT_TRUE(std::holds_alternative<TextRun>(drawings[1]));
    EXPECT_TRUE(std::holds_alternative<LineDrawing>(drawings[2]));
}

TEST_F(PrinterTest, LinesNeverStartANewPage)
{
    // The line starts 500 twips below the printable area. Unlike text at the bottom edge, it must
    // not turn the page, or a rule under the last row would open a page of its own.
    p.line({0, p.scaleHeight() + 500}, Step(100, 0));
    EXPECT_EQ(p.page(), 1);
}

} // namespace
} // namespace zk::printing::testing
