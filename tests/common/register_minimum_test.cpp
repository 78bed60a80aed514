// The minimum size of a register.
#include "common/register_minimum.h"
#include "messages/message_windows.h"
#include "messages/stand_ins.h"

using namespace zk;

namespace {

// The texts are, in order, the notice's caption, its Label7 and its Label1. The limit atMost is
// not given here; the test sets it for each case.
const common::RegisterMinimum kItems{
    "Vänligen lägg in fler varor",
    "Av tekniska orsaker måste det alltid vara minst 3 varor i registret. Vänligen lägg",
    "därför in fler varor innan du tar bort denna vara."};

class RegisterMinimum : public test::WindowsTest {};

} // namespace

TEST_F(RegisterMinimum, ThreeOrFewerRecordsRefuseWithTheNotice)
{
    struct Case {
        int count, atMost;
        bool allowed;
    };
    // The count is the one before the deletion, and atMost itself is refused: with atMost 3, a
    // register of 4 may lose one and a register of 3 may not. An empty register is refused too.
    const Case cases[] = {{4, 3, true}, {3, 3, false}, {0, 3, false}, {7, 6, true}, {6, 6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // A copy for each case, since kItems is constant and atMost changes.
        common::RegisterMinimum rule = kItems;
        rule.atMost = c.atMost;
        bool allowed = true;
        app.dispatch([&] { allowed = rule.allowsDeletion(app, c.count); });
        EXPECT_EQ(allowed, c.allowed);
        EXPECT_EQ(messages::isShown<messages::FormMsgF54>(app), !c.allowed);
        if (!c.allowed) {
            auto& n = app.form<messages::FormMsgF54>();
            EXPECT_EQ(n.caption(), "Vänligen lägg in fler varor");
            EXPECT_EQ(n.Label7.caption(),
                      "Av tekniska orsaker måste det alltid vara minst 3 varor i registret. Vänligen lägg");
            EXPECT_EQ(n.Label1.caption(), "därför in fler varor innan du tar bort denna vara.");
            // Without this the notice from {0, 3} would still be shown when {7, 6} expects none.
            app.dispatch([&] { n.unload(); });
        }
    }
}
