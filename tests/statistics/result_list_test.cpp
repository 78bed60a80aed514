// The result list: what its grid shows and lets the user do, and the one
// row of the work table it keeps however it closes.
#include "statistics_fixture.h"

using namespace zk;
using statistics::Form47;
using statistics::Form50;

namespace {

// Runs the statistics for all products from Form47 and examines the Form50 list that opens,
// comparing its grid with the rows of the work table behind it. Deleting a row in the grid takes
// it out of the table, and closing the list cuts the table down to its first row. Each run fills
// the table anew, so a test can call list() again after closing.
class ResultList : public test::StatisticsTest {
protected:
    // The list of an all-products run over the fixture's March.
    Form50& list()
    {
        Form47& w = perProduct();
        dates(w, "2026-03-01", "2026-03-15");
        findAll(w);
        return app.form<Form50>();
    }
};

TEST_F(ResultList, TheGridShowsTheRowsAndLetsThemBeDeletedOnly)
{
    Form50& l = list();
    EXPECT_EQ(l.caption(), "Salgsstatistikk");
    EXPECT_EQ(l.DBGrid1.source()->gridFields(),
              (std::vector<std::string>{"Produkt", "Antall", "Pris", "Innpris", "Fortjeneste", "Totalsalg",
                                        "Totalkostnad", "Totalfortjeneste"}));
    EXPECT_EQ(l.DBGrid1.source()->gridRowCount(), 4);
    EXPECT_FALSE(l.DBGrid1.allowUpdate);
    EXPECT_FALSE(l.DBGrid1.allowAddNew);
    EXPECT_FALSE(user.editGridCell(l.DBGrid1, 0, 1, "99"));
    EXPECT_EQ(workTable().front(), "Konsultation|2,00|650,00|,00|650,00|1300,00|,00|1300,00");

    // Row 1 is Målarfärg, so Pensel moves up into its place. The 13 characters compared below
    // include the separator, which makes the match cover the whole name.
    user.deleteGridRow(l.DBGrid1, 1);
    EXPECT_EQ(workTable().size(), 3u);
    EXPECT_EQ(workTable()[1].substr(0, 13), "Pensel 50 mm|");
}

TEST_F(ResultList, EveryWayOfClosingKeepsTheFirstRowOnly)
{
    struct Case {
        const char* how;
        std::function<void(Form50&)> close;
    };
    // The last case unloads the list without any user action, so trimming the table cannot depend
    // on a button or key handler alone.
    const Case cases[] = {
        {"Tilbake", [&](Form50& l) { user.click(l.Command4); }},
        {"Esc", [&](Form50& l) {
             user.activate(l);
             user.press(forms::key::Escape);
         }},
        {"the close box", [&](Form50& l) { user.closeByTitleBar(l); }},
        {"closed by code", [&](Form50&) { app.dispatch([&] { app.unload<Form50>(); }); }},
    };
    for (const Case& c : cases) {
        Form50& l = list();
        // The pass before left one row behind; four here, not five, shows that a run replaces the
        // old rows.
        ASSERT_EQ(workTable().size(), 4u);
        c.close(l);
        EXPECT_FALSE(app.isLoaded<Form50>()) << c.how;
        EXPECT_EQ(workTable(), (std::vector<std::string>{"Konsultation|2,00|650,00|,00|650,00|1300,00|,00|1300,00"}))
            << c.how;
        app.dispatch([&] { app.unload<Form47>(); });
    }
}

TEST_F(ResultList, AListWhoseRowsWereAllDeletedClosesWithNothingToDelete)
{
    Form50& l = list();
    // Deleting always at index 0 works because the remaining rows move up, until closing finds no
    // first row to keep.
    while (l.DBGrid1.source()->gridRowCount() > 0)
        user.deleteGridRow(l.DBGrid1, 0);
    user.click(l.Command4);
    EXPECT_FALSE(app.isLoaded<Form50>());
    EXPECT_TRUE(workTable().empty());

    // The next run fills the empty table as any other.
    Form47& w = app.form<Form47>();
    // Nothing is set again: the run uses the dates and the tick that list() left in the criteria
    // window.
    user.click(w.Command1);
    EXPECT_EQ(workTable().size(), 4u);
}

TEST_F(ResultList, TheListSitsInTheMiddleOfTheScreen)
{
    // The screen size is set before the list opens, so that its placing is worked out from these
    // measures.
    app.screen().width = 28800;
    app.screen().height = 16200;
    Form50& l = list();
    EXPECT_EQ(l.left(), (28800 - l.width()) / 2);
    EXPECT_EQ(l.top(), (16200 - l.height()) / 2);
}

} // namespace
