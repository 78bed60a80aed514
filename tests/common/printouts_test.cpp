// The walk of the list printouts over a data control: the first record and
// at most bound + 1 further ones, ending on the last record, and how far it
// came when the bound stopped it.
#include "common/data_window.h"

#include "common/printouts.h"

using namespace zk;

namespace {

class PrintoutWalk : public test::DataWindowTest {};

TEST_F(PrintoutWalk, VisitsTheFirstRecordAndAtMostTheBoundPlusOneMore)
{
    struct Case { int bound; std::vector<std::string> visited; int cutAfter; };
    const Case cases[] = {
        {10, {"Skruv", "O'Brien", "äpple", "Bult"}, 0},
        {2, {"Skruv", "O'Brien", "äpple", "Bult"}, 0},      // the fourth record is the last move
        {1, {"Skruv", "O'Brien", "äpple"}, 3},
        {0, {"Skruv", "O'Brien"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bound);
        forms::Application app;
        auto& w = app.form<test::StockWindow>();
        std::vector<std::string> visited;
        const int cutAfter = common::walkRecords(w.Data1, c.bound, [&] { visited.push_back(w.Text1.text()); });
        EXPECT_EQ(visited, c.visited);
        EXPECT_EQ(cutAfter, c.cutAfter);
        if (c.cutAfter == 0) {
            EXPECT_EQ(w.Text1.text(), "Bult") << "the walk ends on the last record";
        }
    }
}

} // namespace
