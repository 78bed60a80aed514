// Which page layout the company settings choose.
#include "invoicing/print/arial_page.h"
#include "invoicing/print/layout_choice.h"
#include "print_fixture.h"

namespace zk::test {
namespace {

using Layout = void (*)(invoicing::PrintPage&);

class LayoutChoiceTest : public PrintTest {
protected:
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

// The per-document layouts are not built: every kind prints the live page.
TEST_F(LayoutChoiceTest, LayoutFourPrintsTheLivePageUntilThePerDocumentLayoutsExist)
{
    for (const char* kind : {"1", "2", "3", "4", "5", "9"}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(chosen("4", "Nei", kind), invoicing::FaktArialSEo);
    }
}

} // namespace
} // namespace zk::test
