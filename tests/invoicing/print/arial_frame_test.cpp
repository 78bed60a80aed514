// The frame of the Arial page: first empty lines, the title of each kind in
// both languages and colours, and the logo.
#include "invoicing/print/arial_page.h"
#include "print_fixture.h"
#include "settings/logo_store.h"
#include "settings/logo_window.h"
#include "support/pictures.h"

namespace zk::test {
namespace {

using invoicing::FaktArialSEm;
using invoicing::FaktArialSEo;

// Prints the page with varying kinds, languages, switches and layout numbers, and checks what
// frames the text: the height of the first line, the title with its font and colour, and the logo.
// The settings go in as texts of the company form, and the cases show which of them are matched
// letter by letter and which are read as numbers. For the logo, a picture is written to the test
// drive and added to the logo store before printing, and the drawn picture is compared with the
// image on Form61.
class ArialFrameTest : public PrintTest {};

TEST_F(ArialFrameTest, EachKindPrintsItsTitleInItsLanguage)
{
    struct Case { const char* kind; const char* swedish; const char* english; };
    const Case cases[] = {
        {"1", "FAKTURA", "INVOICE"},           {"2", "PÅMINNELSE", "REMINDER"},
        {"3", "SISTA PÅMINNELSE", "FINAL NOTICE"}, {"4", "KONTANTFAKTURA", "CASH INVOICE"},
        {"5", "FAKTURA", "INVOICE"},           {"6", "ORDERBEKRÄFTELSE", "ORDERCONFIRMATION"},
        {"7", "ARBETSORDER", "WORKORDER"},     {"8", "FÖLJESEDEL", "LIST OF CONTENTS"},
        {"9", "KREDITFAKTURA", "CREDITNOTE"},  {"10", "OFFERT", "QUOTATION"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        doc.kind = c.kind;
        company().Text28.setText("Nei");
        // Swedish is checked on FaktArialSEo and English on FaktArialSEm, so the ten kinds pass
        // through both layouts. Comparing the whole row also shows that the title stands alone on
        // it.
        const auto& swedish = print(FaktArialSEo);
        EXPECT_EQ(rowWith(swedish, c.swedish), std::string("5:") + c.swedish);
        EXPECT_TRUE(run(swedish, c.swedish).font.bold);
        EXPECT_EQ(run(swedish, c.swedish).font.size, 18);
        company().Text28.setText("Ja");
        const auto& english = print(FaktArialSEm);
        EXPECT_EQ(rowWith(english, c.english), std::string("5:") + c.english);
    }
}

TEST_F(ArialFrameTest, CollectionNoticeTitleFollowsItsSettingOnlyInSwedish)
{
    doc.kind = "3";
    struct Case { const char* res9; const char* eng; const char* title; };
    // INKASSOVARSEL needs exactly Ja; with ja the ordinary title prints. The language is matched
    // exactly here too: JA does not count as English, so the Swedish title and its setting still
    // apply.
    const Case cases[] = {{"Ja", "Nei", "INKASSOVARSEL"}, {"ja", "Nei", "SISTA PÅMINNELSE"},
                          {"Nei", "Nei", "SISTA PÅMINNELSE"}, {"Ja", "Ja", "FINAL NOTICE"},
                          {"Ja", "JA", "INKASSOVARSEL"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.res9) + "/" + c.eng);
        company().Text48.setText(c.res9);
        company().Text28.setText(c.eng);
        EXPECT_NE(print(FaktArialSEo).findText(c.title), nullptr);
    }
}

TEST_F(ArialFrameTest, TitleColourFollowsTheColourSwitch)
{
    struct Case { const char* kind; const char* colourSwitch; forms::Color colour; };
    // The switch is read as a number: "1", " 1" and "1.0" turn the colour off, while an empty
    // text, 0 and 2 leave it on.
    const Case cases[] = {{"1", "2", forms::qbColor(1)}, {"1", "", forms::qbColor(1)},
                          {"1", "1", forms::kBlack},     {"1", " 1", forms::kBlack},
                          {"1", "1.0", forms::kBlack},   {"3", "0", forms::qbColor(4)},
                          {"3", "1", forms::kBlack}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " switch '" + c.colourSwitch + "'");
        doc.kind = c.kind;
        company().Text6.setText(c.colourSwitch);
        const auto& page = print(FaktArialSEo);
        EXPECT_EQ(run(page, c.kind == std::string("1") ? "FAKTURA" : "SISTA PÅMINNELSE").color, c.colour);
    }
}

TEST_F(ArialFrameTest, LayoutNumberSetsTheEmptyLinesAndWhetherATitlePrints)
{
    struct Case { const char* skriver; int emptyLines; bool title; };
    const Case cases[] = {{"1", 6, true}, {"2", 6, true}, {"3", 5, false}, {"", 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skriver);
        company().Text18.setText(c.skriver);
        const auto& page = print(FaktArialSEo);
        const auto& texts = page.texts();
        ASSERT_FALSE(texts.empty());
        // The first text is the title where one prints and the start of the address block
        // otherwise, so one check covers both: six 12 point lines for layout 1, five for layout 3.
        EXPECT_DOUBLE_EQ(texts.front()->y, c.emptyLines * lineHeight(12));
        EXPECT_EQ(page.findText("FAKTURA") != nullptr, c.title);
        // Bold 18 pt is set either way; the address rows set their own size.
        EXPECT_EQ(texts.front()->font.size, c.title ? 18 : 11);
    }
}

TEST_F(ArialFrameTest, KindsOutsideTheTenPrintNoTitleButTheRestOfThePage)
{
    // 0 and 11 lie just outside the range 1 to 10; the other two are not numbers at all.
    for (const char* kind : {"", "0", "11", "x"}) {
        SCOPED_TRACE(kind);
        doc.kind = kind;
        const auto& page = print(FaktArialSEo);
        EXPECT_EQ(page.findText("FAKTURA"), nullptr);
        EXPECT_EQ(rowWith(page, "Kund AB"), "8:Storgatan 12|70:Kund AB");
    }
}

TEST_F(ArialFrameTest, TheStoredLogoIsDrawnAtItsSizeWithoutMovingTheText)
{
    const auto file = drive.root() / "firma.jpg";
    writePicture(file, PictureKind::Jpeg, 300, 60, 96);
    settings::LogoStore::open().add(fileBytes(file), "firma.jpg", "1");
    struct Case { const char* res10; const char* hadr2; bool drawn; double left; };
    // Exactly Nei leaves the logo out, while an empty text and nei still draw it. In the second
    // setting, exactly Ja goes with the left position 56.7, and JA with 708.75.
    const Case cases[] = {{"Ja", "Nei", true, 708.75}, {"", "JA", true, 708.75}, {"nei", "Ja", true, 56.7},
                          {"Nei", "Ja", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.res10) + "/" + c.hadr2);
        company().Text49.setText(c.res10);
        company().Text50.setText(c.hadr2);
        const auto& page = print(FaktArialSEm);
        const auto pictures = page.pictures();
        // This has to be an assert, because pictures[0] is read below; the case without a logo
        // leaves the pass before that.
        ASSERT_EQ(pictures.size(), c.drawn ? 1u : 0u);
        EXPECT_EQ(page.texts().front()->y, 6 * lineHeight(12));
        if (!c.drawn)
            continue;
        const auto& logo = app.form<settings::Form61>().Image1;
        EXPECT_DOUBLE_EQ(pictures[0]->x, c.left);
        EXPECT_DOUBLE_EQ(pictures[0]->y, 0);
        EXPECT_DOUBLE_EQ(pictures[0]->width, logo.width());
        EXPECT_DOUBLE_EQ(pictures[0]->height, logo.height());
        // A logo that came out with no size at all would otherwise pass the two comparisons above.
        EXPECT_GT(logo.width(), 0);
    }
}

TEST_F(ArialFrameTest, WithoutAStoredLogoThePagePrintsAsItIs)
{
    company().Text49.setText("Ja");
    const auto& page = print(FaktArialSEo);
    EXPECT_TRUE(page.pictures().empty());
    // The absent logo is not reported as a skipped item either, although the setting asks for one.
    EXPECT_TRUE(result.skipped.empty());
}

} // namespace
} // namespace zk::test
