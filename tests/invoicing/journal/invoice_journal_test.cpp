// The invoice journal: opened from the main menu on the last document, the
// number search as the user types, going to a document, the grid's edits
// and deletions, and the hover help.
#include "journal_fixture.h"

#include "invoicing/editor/invoice_editor.h"
#include "invoicing/journal/invoice_journal.h"
#include "invoicing/journal/journal_printouts.h"
#include "messages/message_windows.h"

using namespace zk;
using invoicing::Form29;

namespace {

// Works the journal as a user does, opened from the main menu, and compares the current document,
// the grid and the database. current() tells which document the journal stands on, and stored()
// and storedNumbers() tell what has reached the table. The journal opens on the last document, so
// tests first move it elsewhere when they need to see it return or choose another. Tests with
// several rounds close the journal or the editor in each, because row count and settings take
// effect on a journal opened afresh.
class Journal : public test::JournalTest {
protected:
    Form29& open()
    {
        user.click(openMenu().Command7);
        return app.form<Form29>();
    }
    // The journal's current document, by its hidden number field.
    std::string current() { return app.form<Form29>().Text1.text(); }
};

TEST_F(Journal, OpensFromTheMenuOnTheLastDocumentAndReturnsToItWhenActivatedAgain)
{
    Form29& journal = open();
    EXPECT_TRUE(journal.visible());
    EXPECT_EQ(journal.caption(), "Fakturajournal / Översikt");
    EXPECT_EQ(app.activeForm(), &journal);
    EXPECT_EQ(current(), "4");
    EXPECT_EQ(journal.DBGrid1.source()->gridRowCount(), 4);
    EXPECT_EQ(journal.DBGrid1.source()->gridCell(1, 1), "Berg & Söner HB");

    // The journal is moved to the first document, since a return to the last can be seen just from
    // somewhere else.
    user.selectGridRow(journal.DBGrid1, 0);
    EXPECT_EQ(current(), "1");
    user.click(journal.Command2);               // the print selection over it
    ASSERT_TRUE(app.isLoaded<invoicing::Form46>());
    // Closing the print selection makes the journal the active window again, and that activation
    // takes it back to document 4.
    user.click(app.form<invoicing::Form46>().Command2);
    EXPECT_EQ(app.activeForm(), &journal);
    EXPECT_EQ(current(), "4");
}

TEST_F(Journal, TheGridFitsUpTo22DocumentsAndScrollsOtherwise)
{
    struct Case { int documents; int height; int scrollBars; };
    // 22 and 23 documents stand on either side of the limit at which scroll bars appear. An empty
    // journal gets the same height and scroll bars as one that is too long.
    for (Case c : {Case{1, 260, 0}, Case{6, 1480, 0}, Case{10, 2430, 0}, Case{22, 5320, 0}, Case{23, 5560, 2},
                   Case{0, 5560, 2}}) {
        SCOPED_TRACE(c.documents);
        std::vector<test::JournalDocument> docs;
        for (int i = 0; i < c.documents; ++i)
            docs.push_back({10001 + i, "Kund", "100,00", "125,00", "2026-03-01"});
        setDocuments(docs);
        Form29& journal = open();
        EXPECT_EQ(journal.DBGrid1.height(), c.height);
        EXPECT_EQ(journal.DBGrid1.scrollBars(), c.scrollBars);
        // The journal is closed so that the next round opens a new one, sized for the new number
        // of documents.
        user.click(journal.Command1);
        EXPECT_FALSE(app.isLoaded<Form29>());
    }
}

// The search takes the first document in the table's order whose number is
// not below what has been typed so far, not the nearest number.
TEST_F(Journal, TheSearchMovesToTheFirstDocumentNotBelowTheTypedNumberAsTheUserTypes)
{
    // 10010 deliberately stands before 10005 in the table, so the first match and the nearest
    // number differ.
    setDocuments({{3, "Demo", "", "", ""},
                  {10003, "Tre", "", "", ""},
                  {10010, "Tio", "", "", ""},
                  {10005, "Fem", "", "", ""}});
    Form29& journal = open();
    struct Step { const char* typed; const char* current; };
    // Each step adds one character to the same field. "1" finds 3, the first number not below 1,
    // and "10" finds 10003. For "10005" the search meets 10010 before it reaches 10005 itself and
    // stops there.
    const Step steps[] = {{"1", "3"}, {"0", "10003"}, {"0", "10003"}, {"0", "10003"}, {"5", "10010"},
                          {"0", "10010"} /* 100050: above all, the row stays */};
    for (const Step& s : steps) {
        user.type(journal.Text9, s.typed);
        EXPECT_EQ(current(), s.current) << journal.Text9.text();
    }
    user.type(journal.Text9, "\r");
    EXPECT_EQ(current(), "10010") << "Enter does not search";

    // Neither an emptied field nor letters move the row, and no message or notice appears while
    // the user is typing.
    journal.Text9.setText("");
    EXPECT_EQ(current(), "10010");
    user.type(journal.Text9, "abc");
    EXPECT_EQ(current(), "10010");
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF52>());
}

TEST_F(Journal, GoingToADocumentOpensItRecalculatedAndClosesTheJournal)
{
    for (const char* how : {"Gå till Faktura", "double click"}) {
        SCOPED_TRACE(how);
        Form29& journal = open();
        // The row is selected for both ways, because the button goes to the current document.
        user.selectGridRow(journal.DBGrid1, 2);   // document 3, the order
        if (std::string(how) == "double click")
            user.dblClickGridRow(journal.DBGrid1, 2);
        else
            user.click(journal.Command3);
        EXPECT_FALSE(app.isLoaded<Form29>());
        auto& editor = app.form<invoicing::Form5>();
        EXPECT_TRUE(editor.visible());
        EXPECT_EQ(app.activeForm(), &editor);
        EXPECT_EQ(editor.Text8.text(), "3");
        EXPECT_EQ(editor.Text1.text(), "Café Solrosen");
        EXPECT_EQ(editor.f[0].caption(), "3000,00");
        EXPECT_EQ(editor.Label37.caption(), "Rabatt %");
        // The status is read from the database, as the recalculation must stay in the editor.
        EXPECT_EQ(stored(3, "Status"), "O") << "nothing is saved";
        // The editor is closed so that the second way has to open it itself.
        app.dispatch([&] { app.unload<invoicing::Form5>(); });
    }
}

TEST_F(Journal, AJournalWithoutDocumentsOpensNoEditor)
{
    setDocuments({});
    Form29& journal = open();
    user.click(journal.Command3);
    // Without a current document there is nowhere to go, so the button neither opens an editor nor
    // closes the journal.
    EXPECT_FALSE(app.isLoaded<invoicing::Form5>());
    EXPECT_TRUE(app.isLoaded<Form29>());
}

TEST_F(Journal, CellsAreWrittenAndRowsDeletedInPlaceButNoRowIsAdded)
{
    Form29& journal = open();
    EXPECT_TRUE(journal.DBGrid1.allowUpdate);
    EXPECT_TRUE(journal.DBGrid1.allowDelete);
    EXPECT_FALSE(journal.DBGrid1.allowAddNew);

    EXPECT_TRUE(user.editGridCell(journal.DBGrid1, 0, 4, "Ja"));   // Betalt of document 1
    // The stored value is read after another row has been selected, so that the edit has been left
    // and written.
    user.selectGridRow(journal.DBGrid1, 1);
    EXPECT_EQ(stored(1, "Betalt"), "Ja");

    // Row 1 is document 2. It must vanish from the table and from the grid alike, and the others
    // keep their order.
    user.deleteGridRow(journal.DBGrid1, 1);
    EXPECT_EQ(storedNumbers(), (std::vector<std::string>{"1", "3", "4"}));
    EXPECT_EQ(journal.DBGrid1.source()->gridRowCount(), 3);
}

TEST_F(Journal, AnEditThatCannotBeWrittenShowsTheSaveNotice)
{
    Form29& journal = open();
    // The refused edit is reported in three ways: the call returns false, the notice is shown and
    // the stored numbers stay as they were.
    EXPECT_FALSE(user.editGridCell(journal.DBGrid1, 0, 0, "tio"));   // Fakturanr takes numbers only
    EXPECT_TRUE(app.form<messages::FormMsgF5>().visible());
    EXPECT_EQ(storedNumbers(), (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(Journal, TheHoverHelpOfGaTillFakturaFollowsTheExactSetting)
{
    for (const char* res1 : {"Ja", "ja", "JA", ""}) {
        SCOPED_TRACE(res1);
        // The setting is put into the settings form before the journal is opened. Just the exact
        // spelling "Ja" turns the help on; "ja", "JA" and an empty text leave it off.
        app.form<settings::Form6>().Text34.setText(res1);
        Form29& journal = open();
        user.mouseMove(journal.Command3);
        const bool on = std::string(res1) == "Ja";
        EXPECT_EQ(journal.Text41.visible(), on);
        if (on) {
            EXPECT_EQ(journal.Text41.left(), 4340);
            EXPECT_EQ(journal.Text41.top(), 4650);
            // rfind() with position 0 compares the beginning of the text, so what follows the
            // first words may change without failing here.
            EXPECT_EQ(journal.Text41.text().rfind("Klicka här för att se mer på fakturan", 0), 0u);
            user.mouseMove(journal.Text9);
            EXPECT_FALSE(journal.Text41.visible()) << "the text goes with the mouse leaving the button";
            user.mouseMove(journal.Command3);
            // The help must also go when the mouse moves onto the bare form, and not just onto
            // another control.
            user.mouseMove(journal);
            EXPECT_FALSE(journal.Text41.visible());
        }
        user.press(forms::key::Escape);
        EXPECT_FALSE(app.isLoaded<Form29>());
    }
}

TEST_F(Journal, TheOverviewLineStandsAtItsColumns)
{
    Form29& journal = open();
    // The row is printed for the current document, 4, without the rest of a printout; the test
    // then ends the print document itself.
    app.dispatch([&] {
        journal.skrivOversiktsrad();
        printing::printer().endDoc();
    });
    ASSERT_EQ(printed->documents.size(), 1u);
    // Columns 120 and 135 lie past the printable width: the date of payment
    // and the status move left, the status to end at the edge, and the row
    // keeps its line.
    EXPECT_EQ(test::rows(page()),
              std::vector<std::string>{"4:4|15:Nilssons Måleri|72:3337,50|92:2026-02-04|107:Nej|+2026-01-05|+P"});
    // The last two texts of the page are the moved ones. The status must end exactly at the
    // printable width, and the date must end before the status begins.
    const auto texts = page().texts();
    const printing::TextRun& paid = *texts.at(texts.size() - 2);
    const printing::TextRun& status = *texts.back();
    EXPECT_EQ(status.x + status.width, printing::page_geometry::printableWidth(page().orientation));
    EXPECT_LT(paid.x + paid.width, status.x);
    EXPECT_EQ(paid.font.size, status.font.size) << "room enough at their own size";
    EXPECT_EQ(paid.font.size, texts.front()->font.size);
}

} // namespace
