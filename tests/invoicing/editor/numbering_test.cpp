// New documents: "Ny" on a printed document, the number series, unique
// numbers, and the presets of a new order.
#include "editor_fixture.h"

#include "invoicing/editor/save_dialogs.h"

namespace zk::test {
namespace {

using invoicing::Form5;

// Drives the invoice editor through its own commands and checks the number and the presets that a
// new document receives. The series state is kept in two settings boxes: setSeries fills them,
// newDocument clicks "Ny" on a printed document, and save stores the result. Number and mark are
// read before saving and the boxes on both sides of it, because opening a new document must leave
// the series untouched. Tests that create several documents unload the editor in between.
class NumberingTest : public EditorTest {
protected:
    // "Ny" on the last document (status "P": printed, so no question).
    Form5& newDocument()
    {
        Form5& e = openEditor();
        user.click(e.Command1);
        return e;
    }
    void setSeries(const std::string& res3, const std::string& res4)
    {
        app.dispatch([&] {
            settings().Text42.setText(res3);
            settings().Text43.setText(res4);
        });
    }
    // Saves the open document as "->" does.
    void save(Form5& e)
    {
        // A new order starts with an empty name; this one is later looked up in the table under
        // the expected number.
        app.dispatch([&] { e.Text1.setText("Ny Kund AB"); });
        user.click(e.Command10);
    }
};

TEST_F(NumberingTest, TheSeriesNumbersANewDocumentAndMovesOnWhenItIsSaved)
{
    // res3 picks the rule. "0" starts at 10001 and "2" at the chosen number in res4; both put a
    // mark in Label62 that becomes res3 on saving. "1" and "3" run on from the last record, leave
    // the mark empty and keep res3.
    struct Case {
        const char* why;
        std::string res3, res4;
        std::string number, mark;
        std::string res3After, res4After;
    };
    // The last document in table order is number 4.
    const Case cases[] = {
        {"nothing numbered yet", "0", "", "10001", "1", "1", "10001"},
        {"a chosen start above the last number", "2", "20000", "20000", "3", "3", "20000"},
        {"a chosen start below the last number", "2", "3", "5", "3", "3", "5"},
        {"a chosen start equal to the last number", "2", "4", "5", "3", "3", "5"},
        {"the default series", "1", "17", "5", "", "1", "5"},
        {"the chosen series", "3", "17", "5", "", "3", "5"},
    };
    // A chosen 3 or 4 is not above the last number 4, so the document gets 4 + 1 = 5. In the
    // running series the 17 in res4 plays no part and is overwritten with 5 on saving.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        setSeries(c.res3, c.res4);
        Form5& e = newDocument();
        EXPECT_EQ(e.Text8.text(), c.number);
        EXPECT_EQ(e.Label62.caption(), c.mark);
        // The series moves on only when the document is first saved.
        EXPECT_EQ(settings().Text42.text(), c.res3);
        save(e);
        EXPECT_EQ(settings().Text42.text(), c.res3After);
        EXPECT_EQ(settings().Text43.text(), c.res4After);
        EXPECT_EQ(stored(std::stoi(c.number), "Navn"), "Ny Kund AB");
        // Each case needs number 4 as the last record again. If 20000 were left behind, the next
        // case would not give 5.
        app.dispatch([&] {
            app.unload<Form5>();
            invoices()->execute("DELETE FROM fakt WHERE Fakturanr > 4");
        });
    }
}

TEST_F(NumberingTest, TheNewNumberFollowsTheLastRecordNotTheHighest)
{
    // The record keeps its place in the table, so the last one is still 4 and gives 5. Counting
    // from the highest would give 31.
    invoices()->execute("UPDATE fakt SET Fakturanr = 30 WHERE Fakturanr = 3");
    setSeries("1", "");
    EXPECT_EQ(newDocument().Text8.text(), "5");
}

TEST_F(NumberingTest, ANumberAnotherDocumentCarriesIsPassedOver)
{
    // The last record is number 4, but 5 is taken: the next above the
    // highest is used.
    invoices()->execute("UPDATE fakt SET Fakturanr = 5 WHERE Fakturanr = 2");
    // 4 + 1 = 5 is taken and the highest is now 12, hence 12 + 1 = 13.
    invoices()->execute("UPDATE fakt SET Fakturanr = 12 WHERE Fakturanr = 1");
    setSeries("1", "");
    EXPECT_EQ(newDocument().Text8.text(), "13");

    // A chosen start number that is taken likewise.
    app.dispatch([&] {
        // The unsaved 13 is dropped, so the second half meets the same table.
        editor().forkastEndringer();
        app.unload<Form5>();
    });
    // 12 is above the last number 4 and would be used as it stands if no document carried it.
    setSeries("2", "12");
    EXPECT_EQ(newDocument().Text8.text(), "13");
}

TEST_F(NumberingTest, ANewOrderIsPresetFromTheSettings)
{
    app.dispatch([&] {
        settings().Text7.setText("Eva Ek");
        settings().Text21.setText("20");
    });
    Form5& e = newDocument();
    EXPECT_EQ(e.Text13.text(), "Eva Ek");
    EXPECT_EQ(e.Text12.text(), "20");
    EXPECT_EQ(e.Text17.text(), "O");
    EXPECT_EQ(e.Text9.text(), "Nej");
    EXPECT_EQ(e.Check1.value(), 0);
    EXPECT_EQ(e.Text1.text(), "");
    EXPECT_EQ(e.g[0].text(), "");
    EXPECT_EQ(e.e[0].caption(), "");
    EXPECT_EQ(e.Text6.text(), "2026-03-10");
    EXPECT_EQ(e.Text7.text(), "2026-03-30");
    // The record is only being added: nothing is in the table until the first save. The due date
    // above is 10 March plus the 20 payment days from the settings.
    EXPECT_EQ(e.Data1.recordset().editMode(), data::EditMode::AddNew);
}

TEST_F(NumberingTest, PaymentDaysArePresetUnlessTheSettingSaysNo)
{
    struct Case { const char* betbet; bool preset; };
    // The setting is matched against particular words for no. "Nej" is not among them and presets
    // the days, as an empty setting does.
    for (const Case& c : {Case{"Nei", false}, Case{"N", false}, Case{"no", false}, Case{"Nej", true},
                          Case{"Ja", true}, Case{"", true}}) {
        SCOPED_TRACE(c.betbet);
        app.dispatch([&] { settings().Text20.setText(c.betbet); });
        Form5& e = newDocument();
        EXPECT_EQ(e.Text12.text(), c.preset ? "30" : "");
        app.dispatch([&] {
            e.forkastEndringer();
            app.unload<Form5>();
        });
    }
}

TEST_F(NumberingTest, NyOnADocumentNotYetPrintedAsksFirst)
{
    for (const char* status : {"O", "KO", "OB", "AO", "FS", ""}) {
        SCOPED_TRACE(status);
        Form5& e = openEditor();
        // The status is changed only in the open editor, so the question depends on what the box
        // shows.
        app.dispatch([&] { e.Text17.setText(status); });
        const int before = documentCount();
        user.click(e.Command1);
        EXPECT_TRUE(app.isLoaded<invoicing::Form77>());
        EXPECT_EQ(e.Text8.text(), "4");
        EXPECT_EQ(documentCount(), before);
        app.dispatch([&] { app.unload<invoicing::Form77>(); });
    }
}

} // namespace
} // namespace zk::test
