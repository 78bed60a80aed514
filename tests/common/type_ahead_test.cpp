// Type-ahead search: the first record not less than the typed text, in the
// order the data control holds the table.
#include "common/type_ahead.h"
#include "common/data_window.h"

using namespace zk;

namespace {

class TypeAhead : public test::DataWindowTest {};

} // namespace

TEST_F(TypeAhead, EachChangeFindsTheFirstRecordNotLessThanTheText)
{
    auto& w = app.show<test::StockWindow>();
    struct Case {
        const char* typed;
        const char* current;
        const char* why;
    };
    // Skruv is stored before Bult, so "b" stops at Skruv although Bult is nearer in the alphabet.
    // For "T" both are less, and the find goes on to äpple.
    const Case cases[] = {
        {"b", "Skruv", "the first record in stored order that is not less than b"},
        {"S", "Skruv", "letter case does not matter"},
        {"T", "äpple", "å ä ö sort after z"},
        {"ö", "Skruv", "nothing matches: the record stays"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case starts from Skruv, the first record. The "T" case leaves äpple current, so
        // without this step the "ö" case could not show that a find without a match stays where it
        // was.
        app.dispatch([&] { w.Data1.recordset().moveFirst(); });
        w.Text9.setText("");
        user.type(w.Text9, c.typed);
        EXPECT_EQ(w.Text1.text(), c.current);
    }
}

TEST_F(TypeAhead, QuotesInTheTextCannotEndTheCriterion)
{
    auto& w = app.show<test::StockWindow>();
    w.Text9.setText("");
    app.dispatch([&] { w.Data1.recordset().moveLast(); });
    // If the apostrophe ended the text, the added condition would hold for any record with a name,
    // and the find would stop at Skruv, first in stored order, instead of äpple.
    user.paste(w.Text9, "x' OR Vare <> '");
    EXPECT_EQ(w.Text1.text(), "äpple") << "'x'' OR ...' is a text; only äpple is not less than it";
    EXPECT_EQ(w.finds.back(), true);
    user.type(w.Text9, "'");
    EXPECT_EQ(w.Text9.text(), "x' OR Vare <> ''") << "a search field takes apostrophes";
}

TEST_F(TypeAhead, EnterSearchesAndIsSwallowed)
{
    auto& w = app.show<test::StockWindow>();
    user.type(w.Text9, "bu");
    app.dispatch([&] { w.Data1.recordset().moveFirst(); });
    std::size_t before = w.finds.size();
    user.type(w.Text9, "\r");
    EXPECT_EQ(w.Text1.text(), "Skruv");
    // Skruv was already current after moveFirst, so the name alone does not prove a search. The
    // one new entry in finds does, and the unchanged "bu" shows that Enter is not put into the
    // text.
    EXPECT_EQ(w.finds.size(), before + 1);
    EXPECT_EQ(w.Text9.text(), "bu");
    EXPECT_EQ(app.focused(), &w.Text9);
}

TEST_F(TypeAhead, NoMatchReportsNothingAndAFailureEndsSilently)
{
    auto& w = app.show<test::StockWindow>();
    user.type(w.Text9, "zz");
    EXPECT_EQ(w.finds.back(), true) << "äpple sorts after zz";
    w.Text9.setText("");
    user.type(w.Text9, "öö");
    EXPECT_EQ(w.finds.back(), false);
    EXPECT_TRUE(dialogs->messages.empty());

    // A location whose file is missing: the find fails and the search ends.
    app.dispatch([&] { app.unload<test::StockWindow>(); });
    std::filesystem::remove(drive.root() / "ZK_Lager" / "LAGER.MDB");
    // Closing the open databases makes the next window open the file anew and meet its absence,
    // rather than go on with a connection from before.
    data::closeAll();
    auto& broken = app.show<test::StockWindow>();
    // Messages from opening the broken window are dropped, so the check below concerns the search
    // alone.
    dialogs->messages.clear();
    user.type(broken.Text9, "a");
    // A find without a match leaves a false in finds, while a find that fails leaves no entry at
    // all.
    EXPECT_TRUE(broken.finds.empty()) << "the failed find ends the search";
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(broken.Text9.text(), "a");
}

TEST_F(TypeAhead, FindEqualTakesAValue)
{
    auto& w = app.show<test::StockWindow>();
    bool found = false;
    // Letter case is ignored, so "bult" finds Bult, but the whole value must match: "Bul" finds
    // nothing, and the current record stays Bult.
    app.dispatch([&] { found = common::findEqual(w.Data1, "Vare", data::Value(std::string("bult"))); });
    EXPECT_TRUE(found);
    EXPECT_EQ(w.Text1.text(), "Bult");
    app.dispatch([&] { found = common::findEqual(w.Data1, "Vare", data::Value(std::string("Bul"))); });
    EXPECT_FALSE(found);
    EXPECT_EQ(w.Text1.text(), "Bult");
}
