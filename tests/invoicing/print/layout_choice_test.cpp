// Which page layout the company settings choose.
#include "invoicing/print/arial_page.h"
#include "invoicing/print/layout_choice.h"
#include "print_fixture.h"

namespace zk::test {
namespace {

using Layout = void (*)(invoicing::PrintPage&);

class LayoutChoiceTest : public PrintTest {
protected:
    // Unwraps the plain function from the chosen layout, so that a test can compare it with a
    // layout function by address. It returns nullptr in two cases: chooseLayout gives no layout,
    // or the layout holds something other than a function of exactly this type. A test that must
    // tell the two apart has to call chooseLayout itself.
    Layout chosen(const char* skriver, const char* hadr3, const std::string& kind = "1")
    {
        company().Text18.setText(skriver);
        company().Text33.setText(hadr3);
        auto layout = invoicing::chooseLayout(app, kind);
        if (!layout)
            return nullptr;
        Layout* target = layout->target<Layout>();
        return target ? *target : nullptr;
    }
};

TEST_F(LayoutChoiceTest, TheLayoutNumberAndTheHolePunchChoicePickTheTwin)
{
    struct Case { const char* skriver; const char* hadr3; Layout layout; };
    // The layout number is read as a value: " 2" is layout 2 and "1.0" is layout 1, while 0, 5,
    // 2.5, "abc" and an empty setting choose nothing. The hole-punch setting is compared as text:
    // "Nei" gives FaktArialSEo, but "nei" and "" give FaktArialSEm like "Ja".
    const Case cases[] = {
        {"1", "Ja", invoicing::FaktArialSEm},   {"2", "Nei", invoicing::FaktArialSEo},
        {"3", "nei", invoicing::FaktArialSEm},  {" 2", "", invoicing::FaktArialSEm},
        {"1.0", "Nei", invoicing::FaktArialSEo}, {"0", "Ja", nullptr},
        {"", "Ja", nullptr},                    {"5", "Nei", nullptr},
        {"abc", "Nei", nullptr},                {"2.5", "Nei", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.skriver) + "/" + c.hadr3);
        EXPECT_EQ(chosen(c.skriver, c.hadr3), c.layout);
    }
}

// Layout 4 prints kinds 1 to 5 on the pages of their per-document
// procedures, and every other kind on the live page.
TEST_F(LayoutChoiceTest, LayoutFourPrintsThePerDocumentPagesOfKindsOneToFive)
{
    struct Case { const char* kind; const char* title; };
    const Case cases[] = {{"1", "FAKTURA"}, {"2", "PURRING"}, {"3", "INKASSOVARSEL"}, {"4", "KVITTERING"},
                          {"5", "FAKTURA"}, {" 3", "INKASSOVARSEL"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // nullptr means here that layout 4 is no plain function; the assertion on the layout below
        // shows that one was chosen all the same.
        EXPECT_EQ(chosen("4", "Nei", c.kind), nullptr);
        company().Text18.setText("4");
        const auto layout = invoicing::chooseLayout(app, c.kind);
        ASSERT_TRUE(layout);
        doc.kind = c.kind;
        const auto& page = print(*layout);
        EXPECT_EQ(rowWith(page, c.title), std::string("54:") + c.title);
        EXPECT_EQ(run(page, c.title).font.name, "times new roman");
    }
    for (const char* kind : {"6", "9", "10", "0"}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(chosen("4", "Nei", kind), invoicing::FaktArialSEo);
    }
}

} // namespace
} // namespace zk::test
