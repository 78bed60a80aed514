// The fixed metric table: the numbers every layout is placed by.
#include "platform/printing/font_metrics.h"

#include <gtest/gtest.h>

namespace zk::printing {
namespace {

// Keeps the tables below short by fixing the fifth field of the font at false. The name passes
// through as written, so differences in case reach the code under test.
forms::Font font(const char* name, double size, bool bold = false, bool italic = false)
{
    return forms::Font{name, size, bold, italic, false};
}

// Each expected value is font units times twips per em, divided by 2048. Arial at 10 points gives
// 2288 * 200 / 2048 = 223.4375 twips. Dividing by a power of two is exact in a double, so the test
// can compare with EXPECT_EQ, and any rounding to whole twips would fail it.
TEST(FontMetricsTest, LineHeightAndColumnWidthPerFontAndSize)
{
    // 2048 font units to the em, size * 20 twips to the em.
    struct Case {
        forms::Font font;
        double lineHeight;
        double averageWidth;
    };
    // Weight and slant change the average width (904 to 980 for bold Arial) but leave the line
    // height of a family as it is.
    const Case cases[] = {
        {font("Arial", 10), 2288 * 200 / 2048.0, 904 * 200 / 2048.0},
        {font("arial", 10), 2288 * 200 / 2048.0, 904 * 200 / 2048.0},
        {font("Arial", 1), 2288 * 20 / 2048.0, 904 * 20 / 2048.0},
        {font("Arial", 23), 2288 * 460 / 2048.0, 904 * 460 / 2048.0},
        {font("Arial", 10, true), 2288 * 200 / 2048.0, 980 * 200 / 2048.0},
        {font("times new roman", 12), 2268 * 240 / 2048.0, 822 * 240 / 2048.0},
        {font("Times New Roman", 12, true), 2268 * 240 / 2048.0, 874 * 240 / 2048.0},
        {font("times new roman", 12, false, true), 2268 * 240 / 2048.0, 824 * 240 / 2048.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font.name + " " + std::to_string(c.font.size));
        FontMetrics m(c.font);
        EXPECT_EQ(m.lineHeight(), c.lineHeight);
        EXPECT_EQ(m.averageCharWidth(), c.averageWidth);
    }
}

TEST(FontMetricsTest, TextWidthIsTheSumOfTheAdvanceWidths)
{
    struct Case {
        const char* text;
        int units;      // Arial regular
    };
    // Widths count characters, not bytes: "å ä ö" is three letters and two spaces, though each
    // letter takes two bytes in UTF-8. Tab, carriage return and line feed add nothing.
    const Case cases[] = {
        {"Vara", 1366 + 1139 + 682 + 1139},
        {"å ä ö", 1139 + 569 + 1139 + 569 + 1139},
        {"", 0},
        {"1234,50", 5 * 1139 + 569 + 1139},
        {"\t\r\n", 0},
        {"€", 1139},
    };
    FontMetrics m(font("Arial", 10));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(m.width(c.text), c.units * 200 / 2048.0);
    }
    // Holds exactly because widths scale linearly with size and are not rounded: "Vara" is 4326
    // units, 422.4609375 twips at size 10.
    EXPECT_EQ(FontMetrics(font("Arial", 20)).width("Vara"), 2 * m.width("Vara"));
    EXPECT_GT(FontMetrics(font("Arial", 10, true)).width("Vara"), m.width("Vara"));
    EXPECT_NE(FontMetrics(font("times new roman", 10)).width("Vara"), m.width("Vara"));
}

TEST(FontMetricsTest, EveryNameButTimesNewRomanPrintsAsArial)
{
    // The comparison ignores case; a name that is not matched, the empty one included, falls back
    // to Sans.
    EXPECT_EQ(familyOf("times new roman"), FontFamily::Serif);
    EXPECT_EQ(familyOf("TIMES NEW ROMAN"), FontFamily::Serif);
    EXPECT_EQ(familyOf("Arial"), FontFamily::Sans);
    EXPECT_EQ(familyOf("MS Sans Serif"), FontFamily::Sans);
    EXPECT_EQ(familyOf(""), FontFamily::Sans);
    EXPECT_STREQ(renderFamily(FontFamily::Serif), "Liberation Serif");
}

} // namespace
} // namespace zk::printing
