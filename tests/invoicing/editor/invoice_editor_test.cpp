// The editor window: opening from the main menu, its load, and its three
// check boxes.
#include "editor_fixture.h"

namespace zk::test {
namespace {

using invoicing::Form5;

// Opens through the menu action, so loading, moving to the last document and recalculating are
// checked together.
TEST_F(EditorTest, FakturorOpensTheLastDocumentRecalculated)
{
    Form5& e = openEditor();
    EXPECT_TRUE(e.visible());
    EXPECT_EQ(e.caption(), "Order och Faktura");
    EXPECT_EQ(e.Text8.text(), "4");
    EXPECT_EQ(e.Text1.text(), "Nilssons Måleri");
    EXPECT_EQ(e.e[0].caption(), "2670,00");
    EXPECT_EQ(e.f[0].caption(), "3337,50");
    // The saved zeros of the empty lines are gone again.
    EXPECT_EQ(e.d[1].text(), "");
    EXPECT_EQ(e.Data1.recordset().editMode(), data::EditMode::Edit);
}

// The window stays loaded between the two openings, so captions from the first document survive
// unless they are cleared. Document 1 fills row 1, while document 4 leaves it empty, which makes a
// leftover sum visible there.
TEST_F(EditorTest, FakturorAgainLeavesNoLineSumOfTheDocumentShownBefore)
{
    Form5& e = openEditor();
    user.click(e.Command13);   // the first document has two lines
    ASSERT_EQ(e.Text8.text(), "1");
    ASSERT_EQ(e.f[1].caption(), "562,50");
    app.dispatch([&] { app::visFakturor(app); });
    EXPECT_EQ(e.Text8.text(), "4");
    EXPECT_EQ(e.f[1].caption(), "");
}

TEST_F(EditorTest, TheCustomerNumberShowsOnlyForTheYesSpellings)
{
    struct Case { const char* knr; bool shown; };
    for (const Case& c : {Case{"JA", true}, Case{"ja", true}, Case{"j", true}, Case{"Ja", true}, Case{"J", true},
                          Case{"Y", false}, Case{"Nei", false}, Case{"", false}}) {
        SCOPED_TRACE(c.knr);
        // The setting has to be in place before editor() loads the window.
        app.dispatch([&] { settings().Text5.setText(c.knr); });
        Form5& e = editor();
        EXPECT_EQ(e.Text16.visible(), c.shown);
        EXPECT_EQ(e.Label36.visible(), c.shown);
        // Unloading makes the next case load the window afresh with its own setting.
        app.dispatch([&] { app.unload<Form5>(); });
    }
}

// The limit is exclusive: a width of 11000 keeps the design position, 11001 centres the window.
TEST_F(EditorTest, TheWindowIsCentredAboveTheMiddleOnlyOnAWideScreen)
{
    app.screen().width = 11000;
    Form5& narrow = editor();
    // Copied as numbers, because the window is unloaded before they are compared.
    const int designLeft = narrow.left(), designTop = narrow.top();
    app.dispatch([&] { app.unload<Form5>(); });

    app.screen().width = 11001;
    Form5& wide = editor();
    EXPECT_EQ(wide.left(), (11001 - wide.width()) / 2);
    // 250 units above the vertical middle.
    EXPECT_EQ(wide.top(), (app.screen().height - wide.height()) / 2 - 250);
    app.screen().width = 11000;
    app.dispatch([&] { app.unload<Form5>(); });
    EXPECT_EQ(editor().left(), designLeft);
    EXPECT_EQ(editor().top(), designTop);
}

TEST_F(EditorTest, ThePaidBoxSetsThePaidFlagAndTheDateOfPayment)
{
    Form5& e = openEditor();
    // Emptied first, since a date already present would be kept and the clock's day would not
    // show.
    app.dispatch([&] { e.Text24.setText(""); });
    user.click(e.Check1);
    EXPECT_EQ(e.Text9.text(), "Ja");
    EXPECT_EQ(e.Text9.foreColor(), forms::qbColor(0));
    EXPECT_TRUE(e.Text24.visible());
    EXPECT_EQ(e.Text24.text(), "2026-03-10");

    // A date already there stays; taking the tick away empties and hides it.
    user.click(e.Check1);
    // Set while the box is unticked, so the next click is the one that ticks it.
    app.dispatch([&] { e.Text24.setText("2026-01-01"); });
    user.click(e.Check1);
    EXPECT_EQ(e.Text24.text(), "2026-01-01");
    user.click(e.Check1);
    EXPECT_EQ(e.Text9.text(), "Nej");
    EXPECT_EQ(e.Text9.foreColor(), forms::qbColor(12));
    EXPECT_FALSE(e.Text24.visible());
    EXPECT_EQ(e.Text24.text(), "");
}

TEST_F(EditorTest, TheSameAddressBoxCopiesThePostalAddressEachTimeItIsTicked)
{
    Form5& e = openEditor();
    user.click(e.Check2);
    EXPECT_EQ(e.Text19.text(), "Verkstadsvägen 8");
    EXPECT_EQ(e.Text21.text(), "211 19");
    EXPECT_EQ(e.Text18.text(), "Malmö");

    app.dispatch([&] { e.Text19.setText("Lagret"); });
    user.click(e.Check2);   // the tick goes: nothing changes
    EXPECT_EQ(e.Text19.text(), "Lagret");
    user.click(e.Check2);   // ticked again: the typed delivery address goes
    EXPECT_EQ(e.Text19.text(), "Verkstadsvägen 8");
}

// The date filled in is the document's own invoice date, 2026-01-05, not the clock's 2026-03-10.
TEST_F(EditorTest, TheDeliveryDateBoxAlternatesBetweenTheInvoiceDateAndABlank)
{
    Form5& e = openEditor();
    ASSERT_EQ(e.Text22.text(), " ");
    user.click(e.Check3);
    EXPECT_EQ(e.Text22.text(), "2026-01-05");
    user.click(e.Check3);
    EXPECT_EQ(e.Text22.text(), " ");
    // A wholly empty field, unlike the single blank that unticking leaves, must also give way to
    // the date on the next tick.
    app.dispatch([&] { e.Text22.setText(""); });
    user.click(e.Check3);
    EXPECT_EQ(e.Text22.text(), "2026-01-05");
}

} // namespace
} // namespace zk::test
