// The money type's own limits, 922337203685477,5807 and -922337203685477,5808,
// are stored and shown again as typed; a value beyond them is refused with
// the overflow message of its field.
#include "stock_fixture.h"

#include <functional>

using namespace zk;
using stock::Form4013;

namespace {

class CurrencyLimits : public test::StockTest {};

TEST_F(CurrencyLimits, ThePriceTakesTheLimitsAndRefusesWhatLiesBeyond)
{
    struct Case {
        const char* typed;
        const char* stored;    // "" when refused
    };
    const Case cases[] = {
        {"922337203685477,5807", "922337203685477,5807"},
        {"-922337203685477,5808", "-922337203685477,5808"},
        {"922337203685477,5808", ""},
        {"-922337203685477,5809", ""},
        {"1000000000000000", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        setItems(3, {{"Bult", "", "1", "1", "1", "st"}});
        auto& w = openLocation(3);
        user.click(w.Command8);
        w.Text4.setText(c.typed);
        dialogs->messages.clear();
        user.click(w.Command7);   // "Huvud Menyn" closes the window, writing the item
        if (*c.stored) {
            EXPECT_TRUE(dialogs->messages.empty());
            data::closeAll();   // read back from the file itself
            auto& again = openLocation(3);
            EXPECT_EQ(again.Text4.text(), c.stored) << "read back as typed";
            user.click(again.Command7);
        } else {
            ASSERT_EQ(dialogs->messages.size(), 1u);
            EXPECT_EQ(dialogs->messages[0].prompt, "Fältet Pris kunde inte sparas. Talet är för stort.");
            EXPECT_EQ(storedItems(3), std::vector<std::string>{"Bult||1|1|1|st"});
        }
    }
}

} // namespace
