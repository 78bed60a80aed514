// The field-code table against the field rules written out here on their
// own: every code with its window, control, limit and what "Tillbaka" does
// there. A limit changed in the table alone, or an entry lost, changed or
// added, shows here.
#include "messages/field_codes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace zk;

namespace {

// The six things "Tillbaka" can do, in this test's own words. FieldCode splits the same choice
// over two fields, action and test, and kindOf() folds them into one value so that a rule can be
// compared in a single step. The last three belong to entries that search a row of lines, and
// differ in what makes a line the one to stop at.
enum Kind { Excess, WholeText, FocusOnly, LongLine, DateLine, NumberLine };

// One expected entry. The member order matters, since the rows of kRules are filled in by
// position: code, window, control, limit, kind.
struct Rule {
    // Held as std::string because it is the search key for the map in the test below, where codes
    // must match by content and not by address.
    std::string code;
    // The window's name as text, suffix letter included: "88a-1" belongs to "Form88a" and "88-1"
    // to "Form88", which are separate windows.
    const char* window;
    // The control is not always the one the code suggests. "83a-1" expects Text13, and both
    // "1001-12" and "1001-17" expect MonthView1. Line entries have an upper-case letter in the
    // code and the lower-case one here, as in "105-G" with "g".
    const char* control;
    int limit;   // 0: none
    // Goes together with the limit: Excess and LongLine rows carry a limit above 0, while
    // WholeText, FocusOnly, DateLine and NumberLine rows carry 0, because those four do not
    // measure a length.
    Kind kind;
};

// The limits are typed out and not read from the table, so a deliberate change to a field has to
// be made in both places before the test passes again. The same box may appear under two codes:
// "3005-8" selects all of Text8, while "3005-8a" selects only what lies beyond 9 characters. The
// two mail codes that come from constants are compared by window, control, limit and kind, but
// their spelling is not fixed here. The order of the rows is free, since the test looks each one
// up by its code.
const Rule kRules[] = {
    // The order and invoice editor.
    {"1", "Form5", "Text1", 50, Excess},
    {"2", "Form5", "Text2", 30, Excess},
    {"3", "Form5", "Text3", 30, Excess},
    {"4", "Form5", "Text4", 10, Excess},
    {"11", "Form5", "Text11", 30, Excess},
    {"15", "Form5", "Text15", 30, Excess},
    {"16", "Form5", "Text16", 10, Excess},
    {"19", "Form5", "Text19", 30, Excess},
    {"21", "Form5", "Text21", 10, Excess},
    {"18", "Form5", "Text18", 30, Excess},
    {"13", "Form5", "Text13", 30, Excess},
    {"25", "Form5", "Text25", 40, Excess},
    {"24", "Form5", "Text24", 15, Excess},
    {"G", "Form5", "g", 50, LongLine},
    // The customer register.
    {"8-1", "Form8", "Text1", 50, Excess},
    {"8-2", "Form8", "Text2", 30, Excess},
    {"8-3", "Form8", "Text3", 30, Excess},
    {"8-4", "Form8", "Text4", 10, Excess},
    {"8-5", "Form8", "Text5", 30, Excess},
    {"8-15", "Form8", "Text15", 30, Excess},
    {"8-13", "Form8", "Text13", 30, Excess},
    {"8-11", "Form8", "Text11", 10, Excess},
    {"8-17", "Form8", "Text17", 10, Excess},
    {"8-18", "Form8", "Text18", 30, Excess},
    {"8-9", "Form8", "Text9", 40, Excess},
    {"8-6", "Form8", "Text6", 20, Excess},
    {"8-8", "Form8", "Text8", 15, Excess},
    {"8-7", "Form8", "Text7", 20, Excess},
    // The company settings.
    {"6-14", "Form6", "Text14", 50, Excess},
    {"6-13", "Form6", "Text13", 30, Excess},
    {"6-12", "Form6", "Text12", 30, Excess},
    {"6-11", "Form6", "Text11", 12, Excess},
    {"6-10", "Form6", "Text10", 35, Excess},
    {"6-7", "Form6", "Text7", 30, Excess},
    {"6-3", "Form6", "Text3", 18, Excess},
    {"6-2", "Form6", "Text2", 18, Excess},
    {"6-31", "Form6", "Text31", 40, Excess},
    {"6-9", "Form6", "Text9", 35, Excess},
    {"6-1", "Form6", "Text1", 25, Excess},
    {"6-29", "Form6", "Text29", 60, Excess},
    {"6-17", "Form6", "Text17", 100, Excess},
    {"6-16", "Form6", "Text16", 100, Excess},
    {"6-15", "Form6", "Text15", 100, Excess},
    {"6-22", "Form6", "Text22", 100, Excess},
    {"6-23", "Form6", "Text23", 100, Excess},
    {"6-24", "Form6", "Text24", 100, Excess},
    {"6-25", "Form6", "Text25", 100, Excess},
    {"6-37", "Form6", "Text37", 50, Excess},
    {"6-36", "Form6", "Text36", 30, Excess},
    {"6-35", "Form6", "Text35", 30, Excess},
    {"6-33", "Form6", "Text33", 30, Excess},
    {"6-4", "Form6", "Text4", 10, Excess},
    {"6-21", "Form6", "Text21", 10, Excess},
    {"6-30", "Form6", "Text30", 10, Excess},
    {"6-46", "Form6", "Text46", 20, Excess},
    // The stock receipt.
    {"11-1", "Form11", "Text1", 50, Excess},
    {"11-7", "Form11", "Text7", 50, Excess},
    // The price list.
    {"13-1", "Form13", "Text1", 50, Excess},
    {"13-14", "Form13", "Text14", 50, Excess},
    {"13-4", "Form13", "Text4", 0, FocusOnly},
    {"13-3", "Form13", "Text3", 0, FocusOnly},
    {"13-5", "Form13", "Text5", 0, FocusOnly},
    // The e-mail windows of invoices, quotes, order confirmations, credit notes, reminders and collection notices.
    {"88-1", "Form88", "Text1", 1500, Excess},
    {messages::kQuoteMailCode, "Form3008", "Text1", 1500, Excess},
    {"88a-1", "Form88a", "Text1", 1500, Excess},
    {"88b-1", "Form88b", "Text1", 1500, Excess},
    {"83a-1", "Form83a", "Text13", 1500, Excess},
    {"85a-1", "Form85a", "Text13", 1500, Excess},
    // The follow-up card.
    {"1001-1", "Form1001", "Text1", 50, Excess},
    {"1001-2", "Form1001", "Text2", 30, Excess},
    {"1001-3", "Form1001", "Text3", 30, Excess},
    {"1001-4", "Form1001", "Text4", 10, Excess},
    {"1001-5", "Form1001", "Text5", 30, Excess},
    {"1001-15", "Form1001", "Text15", 30, Excess},
    {"1001-9", "Form1001", "Text9", 40, Excess},
    {"1001-6", "Form1001", "Text6", 20, Excess},
    {"1001-8", "Form1001", "Text8", 15, Excess},
    {"1001-7", "Form1001", "Text7", 20, Excess},
    {"1001-12", "Form1001", "MonthView1", 0, FocusOnly},
    {"1001-17", "Form1001", "MonthView1", 0, FocusOnly},
    {"1001-24", "Form1001", "Text24", 20, Excess},
    {"1001-25", "Form1001", "Text25", 20, Excess},
    {"1001-26", "Form1001", "Text26", 20, Excess},
    {"1001-39", "Form1001", "Text39", 20, Excess},
    {"1001-43", "Form1001", "Text43", 20, Excess},
    {"1001-10", "Form1001", "Text10", 250, Excess},
    {"1001-11", "Form1001", "Text11", 250, Excess},
    {"1001-13", "Form1001", "Text13", 250, Excess},
    {"1001-14", "Form1001", "Text14", 250, Excess},
    {"1001-28", "Form1001", "Text28", 13, Excess},
    {"1001-30", "Form1001", "Text30", 13, Excess},
    {"1001-32", "Form1001", "Text32", 13, Excess},
    {"1001-34", "Form1001", "Text34", 13, Excess},
    {"1001-36", "Form1001", "Text36", 13, Excess},
    {"1001-38", "Form1001", "Text38", 13, Excess},
    {"1001-20", "Form1001", "Text20", 13, Excess},
    {"1001-23", "Form1001", "Text23", 13, Excess},
    {"1001-27", "Form1001", "Text27", 25, Excess},
    {"1001-29", "Form1001", "Text29", 25, Excess},
    {"1001-31", "Form1001", "Text31", 25, Excess},
    {"1001-33", "Form1001", "Text33", 25, Excess},
    {"1001-35", "Form1001", "Text35", 25, Excess},
    {"1001-37", "Form1001", "Text37", 25, Excess},
    {"1001-19", "Form1001", "Text19", 25, Excess},
    {"1001-21", "Form1001", "Text21", 25, Excess},
    // The to-do list.
    {"1012-10", "Form1012", "Text10", 250, Excess},
    {"1012-11", "Form1012", "Text11", 250, Excess},
    {"1012-13", "Form1012", "Text13", 250, Excess},
    {"1012-6", "Form1012", "Text6", 0, FocusOnly},
    // The member card.
    {"2003-1", "Form2003", "Text1", 50, Excess},
    {"2003-2", "Form2003", "Text2", 30, Excess},
    {"2003-3", "Form2003", "Text3", 30, Excess},
    {"2003-4", "Form2003", "Text4", 10, Excess},
    {"2003-5", "Form2003", "Text5", 30, Excess},
    {"2003-15", "Form2003", "Text15", 30, Excess},
    {"2003-9", "Form2003", "Text9", 40, Excess},
    {"2003-6", "Form2003", "Text6", 20, Excess},
    {"2003-8", "Form2003", "Text8", 15, Excess},
    {"2003-7", "Form2003", "Text7", 20, Excess},
    {"2003-12", "Form2003", "MonthView1", 0, FocusOnly},
    {"2003-17", "Form2003", "MonthView1", 0, FocusOnly},
    {"2003-24", "Form2003", "Text24", 20, Excess},
    {"2003-25", "Form2003", "Text25", 20, Excess},
    {"2003-26", "Form2003", "Text26", 20, Excess},
    {"2003-39", "Form2003", "Text39", 20, Excess},
    {"2003-43", "Form2003", "Text43", 20, Excess},
    {"2003-10", "Form2003", "Text10", 250, Excess},
    {"2003-11", "Form2003", "Text11", 250, Excess},
    {"2003-13", "Form2003", "Text13", 250, Excess},
    {"2003-14", "Form2003", "Text14", 250, Excess},
    {"2003-28", "Form2003", "Text28", 13, Excess},
    {"2003-30", "Form2003", "Text30", 13, Excess},
    {"2003-32", "Form2003", "Text32", 13, Excess},
    {"2003-34", "Form2003", "Text34", 13, Excess},
    {"2003-36", "Form2003", "Text36", 13, Excess},
    {"2003-38", "Form2003", "Text38", 13, Excess},
    {"2003-20", "Form2003", "Text20", 13, Excess},
    {"2003-23", "Form2003", "Text23", 13, Excess},
    {"2003-27", "Form2003", "Text27", 25, Excess},
    {"2003-29", "Form2003", "Text29", 25, Excess},
    {"2003-31", "Form2003", "Text31", 25, Excess},
    {"2003-33", "Form2003", "Text33", 25, Excess},
    {"2003-35", "Form2003", "Text35", 25, Excess},
    {"2003-37", "Form2003", "Text37", 25, Excess},
    {"2003-19", "Form2003", "Text19", 25, Excess},
    {"2003-21", "Form2003", "Text21", 25, Excess},
    // The quote editor.
    {"3005-1", "Form3005", "Text1", 50, Excess},
    {"3005-2", "Form3005", "Text2", 30, Excess},
    {"3005-3", "Form3005", "Text3", 30, Excess},
    {"3005-4", "Form3005", "Text4", 10, Excess},
    {"3005-11", "Form3005", "Text11", 30, Excess},
    {"3005-15", "Form3005", "Text15", 30, Excess},
    {"3005-19", "Form3005", "Text19", 30, Excess},
    {"3005-21", "Form3005", "Text21", 10, Excess},
    {"3005-18", "Form3005", "Text18", 30, Excess},
    {"3005-13", "Form3005", "Text13", 30, Excess},
    {"3005-25", "Form3005", "Text25", 40, Excess},
    {"3005-G", "Form3005", "g", 50, LongLine},
    {"3005-6", "Form3005", "Text6", 15, Excess},
    {"3005-7", "Form3005", "Text7", 15, Excess},
    {"3005-22", "Form3005", "Text22", 15, Excess},
    {"3005-8", "Form3005", "Text8", 0, WholeText},
    {"3005-8a", "Form3005", "Text8", 9, Excess},
    // Member invoicing with e-mail, and with printing.
    {"2002-9", "Form2002", "Text9", 0, WholeText},
    {"2002-11", "Form2002", "Text11", 0, WholeText},
    {messages::kMemberMailCode, "Form2002", "Text23", 1500, Excess},
    {"2001-9", "Form2001", "Text9", 0, WholeText},
    {"2001-11", "Form2001", "Text11", 0, WholeText},
    // The time list.
    {"105-1", "Form105", "Text1", 50, Excess},
    {"105-2", "Form105", "Text2", 30, Excess},
    {"105-3", "Form105", "Text3", 30, Excess},
    {"105-4", "Form105", "Text4", 10, Excess},
    {"105-11", "Form105", "Text11", 30, Excess},
    {"105-15", "Form105", "Text15", 30, Excess},
    {"105-16", "Form105", "Text16", 10, Excess},
    {"105-8", "Form105", "Text8", 0, FocusOnly},
    {"105-8a", "Form105", "Text8", 9, Excess},
    {"105-12", "Form105", "Text12", 30, Excess},
    {"105-13", "Form105", "Text13", 50, Excess},
    {"105-6", "Form105", "Text6", 0, WholeText},
    {"105-7", "Form105", "Text7", 0, WholeText},
    {"105-G", "Form105", "g", 50, LongLine},
    {"105-C", "Form105", "c", 0, DateLine},
    {"105-D", "Form105", "d", 0, DateLine},
    {"105-B", "Form105", "b", 0, DateLine},
    {"105-E", "Form105", "e", 0, NumberLine},
    {"105-A", "Form105", "a", 0, DateLine},
    // The customer register of the time registration.
    {"108-1", "Form108", "Text1", 50, Excess},
    {"108-2", "Form108", "Text2", 30, Excess},
    {"108-3", "Form108", "Text3", 30, Excess},
    {"108-4", "Form108", "Text4", 10, Excess},
    {"108-5", "Form108", "Text5", 30, Excess},
    {"108-15", "Form108", "Text15", 30, Excess},
    {"108-11", "Form108", "Text11", 10, Excess},
    {"108-9", "Form108", "Text9", 30, Excess},
    {"108-6", "Form108", "Text6", 20, Excess},
    {"108-8", "Form108", "Text8", 15, Excess},
    {"108-7", "Form108", "Text7", 20, Excess},
    // The settings of the time registration.
    {"106-14", "Form106", "Text14", 50, Excess},
    {"106-13", "Form106", "Text13", 30, Excess},
    {"106-12", "Form106", "Text12", 30, Excess},
    {"106-11", "Form106", "Text11", 12, Excess},
    {"106-10", "Form106", "Text10", 35, Excess},
    {"106-3", "Form106", "Text3", 18, Excess},
    {"106-2", "Form106", "Text2", 18, Excess},
    {"106-9", "Form106", "Text9", 35, Excess},
    {"106-1", "Form106", "Text1", 25, Excess},
    {"106-8", "Form106", "Text8", 40, Excess},
    {"106-16", "Form106", "Text16", 50, Excess},
    {"106-7", "Form106", "Text7", 30, Excess},
    {"106-15", "Form106", "Text15", 50, Excess},
    {"106-21", "Form106", "Text21", 50, Excess},
    {"106-20", "Form106", "Text20", 50, Excess},
    {"106-22", "Form106", "Text22", 50, Excess},
    {"106-37", "Form106", "Text37", 50, Excess},
    {"106-36", "Form106", "Text36", 30, Excess},
    {"106-35", "Form106", "Text35", 30, Excess},
    {"106-33", "Form106", "Text33", 30, Excess},
    {"106-4", "Form106", "Text4", 0, FocusOnly},
    {"106-6", "Form106", "Text6", 0, FocusOnly},
    {"106-18", "Form106", "Text18", 0, FocusOnly},
    // The activity register.
    {"113-1", "Form113", "Text1", 50, Excess},
    {"113-4", "Form113", "Text4", 0, FocusOnly},
    {"113-4a", "Form113", "Text4", 1, Excess},
    {"113-14", "Form113", "Text14", 50, Excess},
};

// Translates a table entry into a Kind. Three of the actions map one to one, and only LineArray
// needs the entry's test as well. An entry with action LineArray and test NotDate, for example,
// leaves the switch and comes out as DateLine.
Kind kindOf(const messages::FieldCode& e)
{
    using messages::FieldAction;
    using messages::LineTest;
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // here when a new FieldAction is added. Such an action would otherwise drop through to the
    // line tests below and be taken for one of the line kinds.
    switch (e.action) {
    case FieldAction::Excess: return Excess;
    case FieldAction::WholeText: return WholeText;
    case FieldAction::FocusOnly: return FocusOnly;
    case FieldAction::LineArray: break;
    }
    // Only reached for LineArray. TooLong and NotDate are asked for by name and whatever remains
    // counts as NumberLine, so a further LineTest would need its own branch here. That a LineArray
    // entry has a test at all is checked by EveryCodeOnceAndEveryEntryComplete, not here.
    return e.test == LineTest::TooLong ? LongLine : e.test == LineTest::NotDate ? DateLine : NumberLine;
}

} // namespace

// Compares in two directions. The size check finds codes that the table has beyond the rules, and
// the loop over kRules finds codes that are missing or whose window, control, limit or kind
// differs. Neither is enough alone: a renamed code leaves the size at 225 but fails the lookup,
// and an added one passes every lookup but makes the size 226.
TEST(FieldCodeTable, HoldsEveryFieldWithItsWindowControlLimitAndKind)
{
    // Keeps pointers to the entries, not copies, and uses them after the filling loop has ended.
    // The entries that fieldCodeTable() hands out must therefore outlive that loop.
    std::map<std::string, const messages::FieldCode*> table;
    // emplace() keeps the first entry for a code and ignores a later one, so a second "6-14" would
    // leave the map's size unchanged. Repeated codes are caught by the set in
    // EveryCodeOnceAndEveryEntryComplete.
    for (const messages::FieldCode& e : messages::fieldCodeTable())
        table.emplace(e.code, &e);
    // Distinct codes on the left, rows on the right, so a code typed twice in kRules shows here
    // too. EXPECT lets the test go on, and the loop can then name the codes that are missing.
    EXPECT_EQ(table.size(), std::size(kRules));
    // Walks the rules and not the table: a table entry without a rule is not visited here and
    // shows only in the size check above.
    for (const Rule& r : kRules) {
        // The checks below are the same lines for every rule, so without this trace a failure
        // would not tell which code it belongs to.
        SCOPED_TRACE(r.code);
        auto found = table.find(r.code);
        // Must be ASSERT, as the next line dereferences the iterator. The price is that the first
        // missing code ends the test and the rules after it are not compared in that run.
        ASSERT_NE(found, table.end());
        const messages::FieldCode& e = *found->second;
        // STREQ compares the characters. EXPECT_EQ on two char pointers would compare addresses,
        // and equal names in two source files need not share one.
        EXPECT_STREQ(e.window, r.window);
        EXPECT_STREQ(e.control, r.control);
        EXPECT_EQ(e.limit, r.limit);
        // Compares action and line test at once. With the limit checked just above, a "105-G"
        // turned from TooLong into NotDate fails here even if its limit stays at 50.
        EXPECT_EQ(kindOf(e), r.kind);
    }
}
