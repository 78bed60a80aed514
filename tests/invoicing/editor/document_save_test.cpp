// Saving, browsing and searching: the arrows save what was typed and move
// without wrapping, a blank name stops them, a failed save repairs the lines
// and says so, the save finds its own document again, and the number search
// opens a document or reports the number.
#include "editor_fixture.h"

#include "invoicing/editor/save_dialogs.h"
#include "messages/message_windows.h"
#include "support/file_helpers.h"
#include "support/storage_faults.h"

#include <functional>

namespace zk::test {
namespace {

using invoicing::Form5;

TEST_F(EditorTest, TheArrowsSaveWhatWasTypedAndStopAtEitherEnd)
{
    Form5& e = openEditor();
    user.select(e.Text15, 11, 0);
    user.type(e.Text15, " AB");
    user.click(e.Command10);   // "->" on the last document: saved, stays
    EXPECT_EQ(e.Text8.text(), "4");
    EXPECT_EQ(stored(4, "Kontakt"), "Per Nilsson AB");
    EXPECT_EQ(stored(4, "d1"), "0");

    user.click(e.Command11);   // "<-"
    EXPECT_EQ(e.Text8.text(), "3");
    user.click(e.Command13);   // "<<-"
    EXPECT_EQ(e.Text8.text(), "1");
    user.click(e.Command11);   // "<-" on the first: stays
    EXPECT_EQ(e.Text8.text(), "1");
    user.click(e.Command12);   // "->>"
    EXPECT_EQ(e.Text8.text(), "4");
    EXPECT_EQ(e.Text15.text(), "Per Nilsson AB");
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF5>());
    EXPECT_TRUE(dialogs->messages.empty()) << (dialogs->messages.empty() ? std::string() : dialogs->messages.front().prompt + "/" + dialogs->messages.front().title);
}

// The worked example of docs/architecture.md.
TEST_F(EditorTest, ADocumentTypedThroughTheDriverIsSavedWithItsTotals)
{
    app.dispatch([&] { app::visFakturor(app); });
    auto& editor = app.form<invoicing::Form5>();
    user.click(editor.Command1);
    user.type(editor.Text1, "Kund AB\r");
    user.type(editor.g[0], "Konsulttimme\r");
    user.type(editor.d[0], "2\r");
    user.type(editor.c[0], "650\r");
    EXPECT_EQ(editor.a[0].text(), "25");
    EXPECT_EQ(editor.f[0].caption(), "1625,00");
    user.click(editor.Command10);

    EXPECT_EQ(stored(10001, "Navn"), "Kund AB");
    EXPECT_EQ(stored(10001, "i0"), "Konsulttimme");
    EXPECT_EQ(stored(10001, "c0"), "650");
    EXPECT_EQ(stored(10001, "d20"), "25");
    EXPECT_EQ(stored(10001, "Pris inkl"), "1625,00");
    EXPECT_EQ(stored(10001, "Status"), "O");
    EXPECT_EQ(stored(10001, "d1"), "0");
}

TEST_F(EditorTest, ABlankNameStopsTheArrowsWithTheirNotice)
{
    struct Case { forms::CommandButton Form5::*arrow; const char* caption; };
    const Case cases[] = {
        {&Form5::Command10, "Namnet på kunden verkar vara blankt"},
        {&Form5::Command11, "Namnet på kunden verkar vara blankt."},
        {&Form5::Command12, "Namnet på kunden verkar vara blankt."},
        {&Form5::Command13, "Namnet på kunden verkar vara blankt."},
    };
    Form5& e = openEditor();
    user.click(e.Command11);   // document 3
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        app.dispatch([&] { e.Text1.setText(""); });
        user.click(e.*c.arrow);
        auto& notice = app.form<messages::FormMsgF52>();
        EXPECT_TRUE(notice.visible());
        EXPECT_EQ(notice.caption(), c.caption);
        EXPECT_EQ(notice.Label7.caption(),
                  "Namnet på kunden kan inte vara blankt. Vänligen korrigera detta innan du sparar.");
        EXPECT_EQ(notice.width(), 7500);
        EXPECT_EQ(notice.Command2.left(), 3000);
        EXPECT_EQ(e.Text8.text(), "3");
        EXPECT_EQ(stored(3, "Navn"), "Café Solrosen");
        app.dispatch([&] { app.unload<messages::FormMsgF52>(); });
    }
}

TEST_F(EditorTest, AFailedSaveRepairsTheLinesAndSaysSo)
{
    Form5& e = openEditor();
    app.dispatch([&] {
        fillLines({{"Rubrik", "", "", "", ""}, {"Vara", "0", "10", "", ""}, {"", "", "", "", "5"}});
        e.Text2.setText(std::string(31, 'x'));   // longer than the field
    });
    user.click(e.Command11);
    EXPECT_TRUE(app.form<messages::FormMsgF5>().visible());
    EXPECT_EQ(e.Text8.text(), "4");
    // The text line with quantity and price "0" loses its zeros; a line with
    // a price keeps both; a line without text keeps what is not "0".
    EXPECT_EQ(e.d[0].text(), "");
    EXPECT_EQ(e.c[0].text(), "");
    EXPECT_EQ(e.d[1].text(), "0");
    EXPECT_EQ(e.c[1].text(), "10");
    EXPECT_EQ(e.a[2].text(), "5");
    EXPECT_EQ(e.d[2].text(), "");
    EXPECT_EQ(e.d[5].text(), "");
    EXPECT_EQ(stored(4, "Adresse"), "Verkstadsvägen 8");
}

// Two documents carrying one number: the save stays with the document it
// wrote, so the arrow moves on from that one.
TEST_F(EditorTest, TheSaveFindsItsOwnDocumentAgainWhenTheNumberIsShared)
{
    invoices()->execute("UPDATE fakt SET Fakturanr = 1 WHERE Navn = 'Café Solrosen'");
    Form5& e = openEditor();
    user.click(e.Command11);
    ASSERT_EQ(e.Text1.text(), "Café Solrosen");
    app.dispatch([&] { e.Text15.setText("Anna Lind-Berg"); });
    user.click(e.Command10);
    EXPECT_EQ(e.Text1.text(), "Nilssons Måleri");
    EXPECT_EQ(invoices()->query("SELECT Kontakt FROM fakt WHERE Navn = 'Café Solrosen'").front().front(),
              data::Value(std::string("Anna Lind-Berg")));
}

// A number typed into "Faktura nr" that another document carries is refused
// by every save, named in the notice, and nothing typed is lost; a free
// number is then saved.
TEST_F(EditorTest, ATypedNumberAnotherDocumentCarriesIsRefusedAtTheSave)
{
    struct Case {
        const char* how;
        forms::CommandButton Form5::*button;
    };
    const Case cases[] = {
        {"->", &Form5::Command10},
        {"<-", &Form5::Command11},
        {"Sök", &Form5::Command8},
        {"Ny", &Form5::Command1},
    };
    Form5& e = openEditor();   // document 4, printed
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        user.select(e.Text13, 0, static_cast<int>(e.Text13.text().size()));
        user.type(e.Text13, "Eva");
        user.select(e.Text8, 0, 1);
        user.type(e.Text8, "3");
        user.click(e.*c.button);
        auto& notice = app.form<messages::FormMsgF52>();
        ASSERT_TRUE(notice.visible());
        EXPECT_EQ(notice.caption(), "Fakturanumret finns redan");
        EXPECT_EQ(notice.Label7.caption(),
                  "Det finns redan en faktura eller order med nummer 3. Vänligen skriv in ett annat nummer.");
        EXPECT_FALSE(app.isLoaded<messages::FormMsgF5>());
        EXPECT_EQ(numbers(), (std::vector<std::string>{"1", "2", "3", "4"}));
        EXPECT_EQ(e.Text8.text(), "3");
        EXPECT_EQ(e.Text13.text(), "Eva");
        EXPECT_EQ(e.activeControl(), &e.Text8);
        EXPECT_EQ(e.Text8.selText(), "3");
        user.click(notice.Command2);
        app.dispatch([&] {
            e.forkastEndringer();
            e.Data1.recordset().edit();
        });
        ASSERT_EQ(e.Text8.text(), "4");
    }

    user.select(e.Text8, 0, 1);
    user.type(e.Text8, "7");
    user.click(e.Command10);
    EXPECT_EQ(numbers(), (std::vector<std::string>{"1", "2", "3", "7"}));
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF52>());
}

TEST_F(EditorTest, SokOnAPrintedDocumentSavesItAndShowsTheNumberSearch)
{
    Form5& e = openEditor();   // status "P"
    app.dispatch([&] { e.Text1.setText(""); });
    user.click(e.Command8);
    EXPECT_EQ(stored(4, "Navn"), "");
    EXPECT_TRUE(e.Text10.visible());
    EXPECT_TRUE(e.Label13.visible());
    EXPECT_TRUE(e.Command3.visible());
    EXPECT_EQ(app.focused(), &e.Text10);
}

TEST_F(EditorTest, SokOnADocumentNotYetPrintedAsksFirstAndHidesTheSearch)
{
    Form5& e = openEditor();
    user.click(e.Command11);   // document 3, an order
    app.dispatch([&] { e.Text1.setText("Ändrad"); });
    user.click(e.Command8);
    EXPECT_TRUE(app.form<invoicing::Form76>().visible());
    EXPECT_FALSE(e.Text10.visible());
    EXPECT_EQ(stored(3, "Navn"), "Café Solrosen");
}

TEST_F(EditorTest, TheNumberSearchOpensADocumentOrReportsTheNumber)
{
    Form5& e = openEditor();
    user.click(e.Command8);
    user.type(e.Text10, "2");
    user.click(e.Command3);
    EXPECT_EQ(e.Text1.text(), "Berg & Söner HB");
    EXPECT_EQ(e.f[0].caption(), "8000,00");
    EXPECT_FALSE(e.Text10.visible());

    // A number no document carries: the editor stays where it was, the
    // search stays, and "Tillbaka" puts the cursor back into it.
    user.click(e.Command8);
    app.dispatch([&] { e.Text10.setText("99999"); });
    user.click(e.Command3);
    auto& notice = app.form<messages::FormMsgF52>();
    EXPECT_TRUE(notice.visible());
    EXPECT_EQ(notice.caption(), "Fakturanumret finns inte.");
    EXPECT_EQ(notice.Label7.caption(), "Fakturanumret finns inte. Vänligen prova på nytt genom att skriva in ett "
                                       "annat nummer och tryck Enter.");
    EXPECT_EQ(e.Text1.text(), "Berg & Söner HB");
    EXPECT_TRUE(e.Text10.visible());
    user.click(notice.Command2);
    EXPECT_EQ(app.focused(), &e.Text10);

    // Enter: the notice without the full stop and without the way back.
    user.type(e.Text10, "\r");
    EXPECT_EQ(app.form<messages::FormMsgF52>().caption(), "Fakturanumret finns inte");
    EXPECT_EQ(app.form<messages::FormMsgF52>().Label1.caption(), "");
    app.dispatch([&] { app.unload<messages::FormMsgF52>(); });

    // Letters: nothing at all.
    app.dispatch([&] { e.Text10.setText("tio"); });
    user.click(e.Command3);
    EXPECT_FALSE(app.isLoaded<messages::FormMsgF52>());
    EXPECT_EQ(e.Text1.text(), "Berg & Söner HB");

    app.dispatch([&] { e.Text10.setText("3"); });
    user.type(e.Text10, "\r");
    EXPECT_EQ(e.Text1.text(), "Café Solrosen");
}

// Cells emptied by the recalculation stand in number fields, which take no
// empty text: every write of the open document, also the one the window's
// close makes, stores them as "0" and keeps what the user typed.
TEST_F(EditorTest, ClosingTheWindowKeepsWhatWasTyped)
{
    Form5& e = openEditor();
    user.type(e.Text13, "Eva");
    user.closeByTitleBar(e);
    EXPECT_FALSE(app.isLoaded<Form5>());
    EXPECT_TRUE(dialogs->messages.empty()) << (dialogs->messages.empty() ? std::string() : dialogs->messages.front().prompt + "/" + dialogs->messages.front().title);
    EXPECT_EQ(stored(4, "vref"), "Eva");
    EXPECT_EQ(stored(4, "d5"), "0");
}

// Leaving a document only looked at (its hidden zeros, its totals and dates
// as stored) neither writes it nor holds the file: while another program is
// writing to fakt.mdb the user browses on without being asked to wait, and
// the file stays as it was.
TEST_F(EditorTest, LeavingADocumentOnlyLookedAtDoesNotHoldTheFile)
{
    ShortBusyWait shortWait;
    const auto file = drive.root() / "Tavrino" / "fakt.mdb";
    Form5& e = openEditor();
    ASSERT_EQ(e.Text8.text(), "4");
    ASSERT_EQ(e.d[5].text(), "") << "the stored zeros are hidden";
    const std::string bytes = fileText(file);

    const struct {
        const char* way;
        std::function<void()> leave;
        const char* lands;
    } ways[] = {
        {"\"<-\"", [&] { user.click(e.Command11); }, "3"},
        {"\"<<-\"", [&] { user.click(e.Command13); }, "1"},
        {"another window opens a document", [&] { app.dispatch([&] { e.hentDokument(2); }); }, "2"},
        {"the data control moved", [&] { app.dispatch([&] { e.Data1.recordset().moveFirst(); }); }, "1"},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        openEditor();
        ASSERT_EQ(e.Text8.text(), "4");
        dialogs->messages.clear();
        {
            OtherProgram other(file);
            ASSERT_EQ(other.run("BEGIN IMMEDIATE"), 0);
            w.leave();
            for (const auto& m : dialogs->messages)
                ADD_FAILURE() << "asked: " << m.prompt;
            EXPECT_FALSE(messages::isShown<messages::FormMsgF54>(app));
            EXPECT_EQ(e.Text8.text(), w.lands);
        }
    }
    openEditor();
    EXPECT_TRUE(fileText(file) == bytes) << "fakt.mdb was written";
}

// What the recalculation really changes in a stored document (a total that
// does not match its lines, a text line's VAT) is written when the user
// leaves it.
TEST_F(EditorTest, LeavingADocumentWritesWhatTheRecalculationChanged)
{
    invoices()->execute("UPDATE fakt SET \"Pris inkl\" = 1, d21 = 25, i1 = 'Text', d1 = 0, c1 = 0 "
                        "WHERE Fakturanr = 4");
    Form5& e = openEditor();
    const std::string total = e.Label26.caption();
    ASSERT_NE(stored(4, "Pris inkl"), total);
    EXPECT_EQ(e.a[1].text(), "") << "a text line shows no VAT";
    user.click(e.Command11);   // "<-"
    ASSERT_EQ(e.Text8.text(), "3");
    EXPECT_EQ(stored(4, "Pris inkl"), total);
    EXPECT_EQ(stored(4, "d21"), "0");
}

// Typed into the editor, kept through closing the program: the next start
// shows it.
TEST_F(EditorTest, WhatWasTypedSurvivesARestart)
{
    Form5& e = openEditor();
    user.type(e.Text19, "Lagret");
    user.type(e.g[1], "Pensel\r");
    user.type(e.d[1], "2\r");
    user.type(e.c[1], "69\r");
    app.dispatch([&] {
        for (forms::Form* f : app.loadedForms())
            app.unloadForm(*f);
    });
    data::closeAll();

    forms::Application again;
    again.setDialogs(dialogs);
    again.dispatch([&] { app::visFakturor(again); });
    Form5& reopened = again.form<Form5>();
    EXPECT_EQ(reopened.Text19.text(), "Lagret");
    EXPECT_EQ(reopened.g[1].text(), "Pensel");
    EXPECT_EQ(reopened.f[1].caption(), "172,50");
    EXPECT_EQ(reopened.Label26.caption(), "3510,00");
    again.dispatch([&] {
        for (forms::Form* f : again.loadedForms())
            again.unloadForm(*f);
    });
}

// Browsing over documents only looked at goes on from the table as it
// stands, whoever changed it since the editor read it: a statement of this
// program on its own connection to fakt.mdb, or another program. A document
// added after the last is reached by "->" from the last; with the document
// before the one shown removed, "<-" shows the one before that, never an
// empty document.
TEST_F(EditorTest, TheArrowsGoOnFromTheTableAsItStandsWhoeverChangedIt)
{
    const auto file = drive.root() / "Tavrino" / "fakt.mdb";
    const struct {
        const char* who;
        std::function<void(const std::string& sql)> run;
    } writers[] = {
        {"this program", [&](const std::string& sql) { invoices()->execute(sql); }},
        {"another program", [&](const std::string& sql) { ASSERT_EQ(OtherProgram(file).run(sql), 0); }},
    };
    int added = 100;
    for (const auto& w : writers) {
        SCOPED_TRACE(w.who);
        Form5& e = openEditor();
        std::vector<std::string> order = numbers();
        ASSERT_GE(order.size(), 4u);
        ASSERT_EQ(e.Text8.text(), order.back());
        user.click(e.Command11);   // "<-" and back: documents only looked at
        user.click(e.Command10);
        ASSERT_EQ(e.Text8.text(), order.back());

        const std::string number = std::to_string(++added);
        w.run("INSERT INTO fakt (Fakturanr, Navn, Status) VALUES (" + number + ", 'Ny Kund AB', 'O')");
        user.click(e.Command10);   // "->"
        EXPECT_EQ(e.Text8.text(), number);
        EXPECT_EQ(e.Text1.text(), "Ny Kund AB");

        user.click(e.Command11);
        user.click(e.Command11);
        const std::size_t at = order.size() - 2;
        ASSERT_EQ(e.Text8.text(), order[at]);
        w.run("DELETE FROM fakt WHERE Fakturanr = " + order[at - 1]);
        user.click(e.Command11);   // "<-"
        EXPECT_EQ(e.Text8.text(), order[at - 2]) << "the document before the one removed";
        EXPECT_FALSE(e.Text1.text().empty());
        EXPECT_TRUE(dialogs->messages.empty()) << dialogs->messages.front().prompt;
        EXPECT_FALSE(messages::isShown<messages::FormMsgF54>(app));
        EXPECT_FALSE(messages::isShown<messages::FormMsgF5>(app));
        app.dispatch([&] { app.unload<Form5>(); });
    }
}

// The zeros the recalculation hides are shown again as stored before the
// window writes: a document only looked at is not written again.
TEST_F(EditorTest, ClosingADocumentOnlyLookedAtWritesNothing)
{
    Form5& e = openEditor();
    ASSERT_EQ(e.d[5].text(), "");
    auto changes = [&] { return std::get<std::int64_t>(invoices()->query("SELECT total_changes()").front().front()); };
    const std::int64_t before = changes();
    user.closeByTitleBar(e);
    EXPECT_EQ(changes(), before);
    EXPECT_EQ(stored(4, "d5"), "0");
}

} // namespace
} // namespace zk::test
