// The invoice-number series: the number of a new document and the state
// after a save, for every state of res3.
#include "settings/number_series.h"

#include <gtest/gtest.h>

using zk::settings::afterDocumentSaved;
using zk::settings::nextDocumentNumber;
using zk::settings::SeriesState;

// Checks how a new document gets its number and how saving it moves the series on.
// nextDocumentNumber turns the state and the last number into a number and a mark;
// afterDocumentSaved takes that mark and number and gives the state for the next document. Both
// work on the state handed to them, so no database is needed.
TEST(NumberSeries, NewDocumentsAreNumberedByTheState)
{
    // The last row turns on how res4 is read: of "10007,9" just 10007 counts, which equals the
    // last document, so the number is 10008. Read as a decimal it would lie above the last
    // document and be taken as a start.
    struct Case { SeriesState series; std::int64_t last; std::int64_t number; const char* mark; const char* why; };
    const Case cases[] = {
        {{"0", ""}, 4, 10001, "1", "nothing numbered yet"},
        {{"0", "123"}, 20000, 10001, "1", "10001 whatever the table holds"},
        {{"1", "10007"}, 10007, 10008, "", "the default series"},
        {{"3", "50000"}, 50000, 50001, "", "the chosen series"},
        {{"", ""}, 10007, 10008, "", "empty reads as the default series"},
        {{"x", ""}, 7, 8, "", "anything else too"},
        {{"2", "50000"}, 10007, 50000, "3", "the chosen start above the last document"},
        {{"2", "500"}, 10007, 10008, "3", "a start below the last document is passed over"},
        {{"2", "10007"}, 10007, 10008, "3", "equal is not above"},
        {{"2", ""}, 10007, 10008, "3", "no number in res4 counts 0"},
        {{"2", "abc"}, 10007, 10008, "3", "nor does a text"},
        {{"2", "10007,9"}, 10007, 10008, "3", "only the leading whole number counts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto n = nextDocumentNumber(c.series, c.last);
        EXPECT_EQ(n.number, c.number);
        EXPECT_EQ(n.mark, c.mark);
    }
}

TEST(NumberSeries, ASaveMovesTheStateOn)
{
    // The state moves from 0 to 1, or from 2 to 3, just when the mark fits. With state 2 and mark
    // "1" the start of 50000 is kept for a later document.
    struct Case { SeriesState before; const char* mark; const char* number; SeriesState after; const char* why; };
    const Case cases[] = {
        {{"0", ""}, "1", "10001", {"1", "10001"}, "the first document of the default series"},
        {{"0", ""}, "", "4", {"0", ""}, "a document numbered otherwise changes nothing"},
        {{"0", ""}, "3", "4", {"0", ""}, "nor does one marked for the chosen series"},
        {{"2", "50000"}, "3", "50000", {"3", "50000"}, "the first document of the chosen series"},
        {{"2", "50000"}, "1", "10008", {"2", "50000"}, "the chosen start waits for its own document"},
        {{"1", "10007"}, "", "10008", {"1", "10008"}, "the default series keeps the last number"},
        {{"3", "50000"}, "3", "50001", {"3", "50001"}, "so does the chosen one"},
        {{"", ""}, "", "12", {"", "12"}, "any other state just takes the number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(afterDocumentSaved(c.before, c.mark, c.number), c.after);
    }
}

// The worked example: a start of 50000 while the last document is 10007.
TEST(NumberSeries, AChosenStartIsUsedOnceThenTheSeriesGoesOn)
{
    SeriesState series{"2", "50000"};
    auto first = nextDocumentNumber(series, 10007);
    series = afterDocumentSaved(series, first.mark, std::to_string(first.number));
    // The 50000 just given out now counts as the last document, and state 3 adds one to it.
    auto second = nextDocumentNumber(series, first.number);
    EXPECT_EQ(first.number, 50000);
    EXPECT_EQ(series, (SeriesState{"3", "50000"}));
    EXPECT_EQ(second.number, 50001);
}
