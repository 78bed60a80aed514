// The small windows beside the journal: going to a document by its number
// from the customer register, removing the demonstration documents from
// the settings window, and taking a number out of a customer's list.
#include "journal_fixture.h"

#include "app/menu_actions.h"
#include "customers/customer_register.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/journal/document_dialogs.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"

#include <functional>

using namespace zk;
using invoicing::Form16;
using invoicing::Form17;
using invoicing::Form4000;

namespace {

// Drives the small dialogs with clicks and keystrokes and reads the outcome from the open forms
// and from the stored records. The go-to window is reached through the main menu and the register,
// so both windows are open together when a test begins to type. DemoRemoval, derived from this
// class, takes another path: it replaces the stored documents, opens the editor and reaches the
// removal through the settings window. Forms outlive a loop round, so tests that repeat a scenario
// close the editor, dialog or notice they opened before the next round checks whether it is
// loaded.
class DocumentDialogs : public test::JournalTest {
protected:
    customers::Form8& openRegister()
    {
        user.click(openMenu().Command4);
        return app.form<customers::Form8>();
    }
    Form16& openGoTo()
    {
        user.click(openRegister().Command3);
        return app.form<Form16>();
    }
    bool editorLoaded() const { return app.isLoaded<invoicing::Form5>(); }
};

// ------------------------------------------------------------- Form16

TEST_F(DocumentDialogs, GaTillFakturaOpensTheDocumentBesideTheRegister)
{
    struct Case { const char* typed; bool enter; };
    // The three rounds cover a plain number, a number with blanks on both sides, and Enter in
    // place of the button.
    for (Case c : {Case{"3", false}, Case{" 3 ", false}, Case{"3", true}}) {
        SCOPED_TRACE(std::string(c.typed) + (c.enter ? " Enter" : " OK"));
        Form16& goTo = openGoTo();
        EXPECT_TRUE(goTo.visible());
        EXPECT_EQ(goTo.caption(), "Gå till Faktura");
        if (c.enter) {
            // The carriage return is typed in the same go as the digits, so Enter arrives when the
            // number already stands in the field.
            user.type(goTo.Text1, std::string(c.typed) + "\r");
        } else {
            user.type(goTo.Text1, c.typed);
            user.click(goTo.Command1);
        }
        EXPECT_FALSE(app.isLoaded<Form16>());
        auto& editor = app.form<invoicing::Form5>();
        EXPECT_TRUE(editor.visible());
        EXPECT_EQ(editor.Text8.text(), "3");
        // Further values of document 3 are checked beside its number, so an editor that shows the
        // right number over empty fields fails.
        EXPECT_EQ(editor.f[0].caption(), "3000,00");
        EXPECT_EQ(editor.Label37.caption(), "Rabatt %");
        EXPECT_TRUE(app.form<customers::Form8>().visible()) << "the register stays open";
        // Left open, the editor would still stand on document 3, and its checks in the next round
        // would pass even if the dialog did nothing.
        app.dispatch([&] { app.unload<invoicing::Form5>(); });
    }
}

TEST_F(DocumentDialogs, GaTillFakturaWithoutANumberLeavesEverythingAsItWas)
{
    // 3000000000 exceeds 2147483647, the largest signed 32-bit integer. It is treated like text,
    // as no number at all, and so does not raise the notice for a number that no document carries.
    for (const char* typed : {"abc", "", "3000000000", "-"}) {
        SCOPED_TRACE(typed);
        Form16& goTo = openGoTo();
        user.type(goTo.Text1, typed);
        user.click(goTo.Command1);
        EXPECT_TRUE(app.isLoaded<Form16>());
        EXPECT_FALSE(editorLoaded());
        EXPECT_FALSE(app.isLoaded<messages::FormMsgF52>());
        // Escape closes the window that the refused input left open, so each round starts with a
        // new one.
        user.press(forms::key::Escape);
        EXPECT_FALSE(app.isLoaded<Form16>());
    }
}

// Enter brings the editor to the front before the number is read.
TEST_F(DocumentDialogs, EnterWithoutANumberBringsTheEditorForwardAndKeepsTheWindow)
{
    // The editor is loaded before the go-to window so that there is something to bring forward; it
    // opens on document 4, the last.
    app.dispatch([&] { app::visFakturor(app); });
    Form16& goTo = openGoTo();
    user.type(goTo.Text1, "abc\r");
    auto& editor = app.form<invoicing::Form5>();
    EXPECT_EQ(app.activeForm(), &editor);
    EXPECT_EQ(editor.Text8.text(), "4");
    EXPECT_TRUE(app.isLoaded<Form16>());
    EXPECT_EQ(goTo.Text1.text(), "abc");
}

TEST_F(DocumentDialogs, ANumberNoDocumentCarriesIsToldAndTheEditorStays)
{
    // With the editor already on document 4, the test can tell "stays where it was" from "was
    // never opened".
    app.dispatch([&] { app::visFakturor(app); });
    for (bool enter : {false, true}) {
        SCOPED_TRACE(enter ? "Enter" : "OK");
        Form16& goTo = openGoTo();
        // The number is set without keystrokes, so Enter and the button start from the same field
        // content and differ just in the way of confirming.
        goTo.Text1.setText("99");
        if (enter)
            user.type(goTo.Text1, "\r");
        else
            user.click(goTo.Command1);
        auto& notice = app.form<messages::FormMsgF52>();
        EXPECT_TRUE(notice.visible());
        EXPECT_EQ(notice.caption(), "Fakturanumret finns inte");
        EXPECT_EQ(notice.Label7.caption(), "Det finns ingen faktura eller order med nummer 99.");
        EXPECT_EQ(app.form<invoicing::Form5>().Text8.text(), "4");
        EXPECT_TRUE(app.isLoaded<Form16>()) << "left open for another number";
        // Notice and window are both closed here; otherwise the second round would find the first
        // round's windows and prove nothing.
        user.click(notice.Command2);
        app.dispatch([&] { app.unload<Form16>(); });
    }
}

TEST_F(DocumentDialogs, ADoubleClickOnTheRegistersNumberClosesTheWindowToo)
{
    // The window merely has to be open; the cast keeps the compiler from warning about the unused
    // reference.
    Form16& goTo = openGoTo();
    (void)goTo;
    auto& reg = app.form<customers::Form8>();
    // The double click is expected to lead to document 1, which holds just while this customer is
    // the one shown, so another customer stops the test here.
    ASSERT_EQ(reg.Text1.text(), "Andersson Bygg AB");
    user.dblClick(reg.a[0]);
    EXPECT_FALSE(app.isLoaded<Form16>());
    EXPECT_EQ(app.form<invoicing::Form5>().Text8.text(), "1");
}

// The document open in the editor is written before the editor goes to
// another one; a value its file refuses keeps the editor on it with the
// notice of the field, the way there left open, and nothing typed is lost.
TEST_F(DocumentDialogs, TheOpenDocumentIsWrittenFirstAndARefusedValueKeepsTheEditorOnIt)
{
    // Each way to document 1 is a function that looks up its form when it is called, because a new
    // go-to window is opened in each round.
    struct Case {
        const char* how;
        std::function<void()> go;    // to document 1, with Form16 open
    };
    const Case cases[] = {
        {"Gå till Faktura", [&] {
             app.form<Form16>().Text1.setText("1");
             user.click(app.form<Form16>().Command1);
         }},
        {"the register's list", [&] { user.dblClick(app.form<customers::Form8>().a[0]); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        app.dispatch([&] { app::visFakturor(app); });
        auto& editor = app.form<invoicing::Form5>();
        ASSERT_EQ(editor.Text8.text(), "4");
        // Opened for both ways: the double click in the register must also leave this window open
        // when the value is refused, and close it when the move succeeds.
        openGoTo();
        // With its blanks this text has 12 characters, two more than the 10 that the notice
        // allows.
        app.dispatch([&] { editor.Text4.setText("123 45 678 9"); });
        c.go();
        EXPECT_EQ(editor.Text8.text(), "4") << "still on its document";
        EXPECT_EQ(editor.Text4.text(), "123 45 678 9");
        // Position 10 lies right after "123 45 678", where the surplus characters begin.
        EXPECT_EQ(editor.Text4.selStart(), 10);
        auto& notice = app.form<messages::FormMsgF53>();
        EXPECT_TRUE(notice.visible());
        EXPECT_EQ(notice.Label7.caption(), "Fältet Postnr kan ha 10 tecken inkl. mellanslag.");
        EXPECT_TRUE(app.isLoaded<Form16>());

        app.dispatch([&] {
            app.unload<messages::FormMsgF53>();
            editor.Text4.setText("123 45");
        });
        // The same way is taken again without reopening the go-to window, which shows that the
        // refusal left it usable.
        c.go();
        EXPECT_EQ(editor.Text8.text(), "1");
        // Read from the database, since the editor has moved on to document 1 and can no longer
        // show what was written for document 4.
        EXPECT_EQ(stored(4, "Postnr"), "123 45");
        EXPECT_FALSE(app.isLoaded<Form16>());
        app.dispatch([&] { app.unload<invoicing::Form5>(); });
    }
}

// ------------------------------------------------------------- Form4000

class DemoRemoval : public DocumentDialogs {
protected:
    Form4000& openRemoval()
    {
        // The editor is opened first so that a test can see the settings window close it.
        app.dispatch([&] { app::visFakturor(app); });
        auto& settings = app.show<settings::Form6>();
        user.click(settings.Command4);
        return app.form<Form4000>();
    }
    // The demonstration documents and `own` documents of the user's own.
    void setDemoAnd(int own, std::vector<int> demo = {1, 2, 3, 4})
    {
        // The documents are stored in the order given by `demo`, which lets a case put the
        // demonstration documents in another row order.
        std::vector<test::JournalDocument> docs;
        for (int n : demo)
            docs.push_back({n, "Demo", "1,00", "1,25", "2026-01-01"});
        for (int i = 0; i < own; ++i)
            docs.push_back({10001 + i, "Egen", "1,00", "1,25", "2026-03-01"});
        // This replaces the whole table, so nothing from an earlier case is counted.
        setDocuments(docs);
    }
};

TEST_F(DemoRemoval, TheSettingsWindowClosesTheEditorAndItselfBehindTheRemoval)
{
    Form4000& removal = openRemoval();
    EXPECT_TRUE(removal.visible());
    EXPECT_EQ(removal.caption(), "Ta bort demo fakturorna");
    EXPECT_FALSE(editorLoaded());
    EXPECT_FALSE(app.isLoaded<settings::Form6>());
}

TEST_F(DemoRemoval, RemovesTheFourOnlyWhileThreeDocumentsRemainAfterwards)
{
    struct Case {
        int own;
        std::vector<int> demo;
        std::vector<std::string> left;
        bool notice;
    };
    // With 2 + 4 = 6 documents a removal would leave 2, so nothing goes and the notice appears;
    // with 3 + 4 = 7 it leaves 3 and goes ahead. In the last case 1 and 2 are removed, but the
    // missing 3 ends the removal and 4 survives.
    const Case cases[] = {
        {2, {1, 2, 3, 4}, {"1", "2", "3", "4", "10001", "10002"}, true},
        {3, {1, 2, 3, 4}, {"10001", "10002", "10003"}, false},
        {3, {4, 2, 1, 3}, {"10001", "10002", "10003"}, false},
        {7, {}, {"10001", "10002", "10003", "10004", "10005", "10006", "10007"}, false},   // removed before
        {5, {1, 2, 4}, {"4", "10001", "10002", "10003", "10004", "10005"}, false},          // stops at 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left.size());
        setDemoAnd(c.own, c.demo);
        Form4000& removal = openRemoval();
        user.click(removal.Command2);
        // The window closes in both outcomes, whether the documents went or the notice came.
        EXPECT_FALSE(app.isLoaded<Form4000>());
        EXPECT_EQ(storedNumbers(), c.left);
        EXPECT_EQ(app.isLoaded<messages::FormMsgF54>(), c.notice);
        if (c.notice) {
            auto& notice = app.form<messages::FormMsgF54>();
            EXPECT_EQ(notice.caption(), "Vänligen lägg in fler fakturor");
            EXPECT_EQ(notice.Label7.caption(), "Av tekniska orsaker måste det alltid finnas minst 3 fakturor i "
                                               "registret. Vänligen lägg därför in fler");
            EXPECT_EQ(notice.Label1.caption(), "fakturor innan du tar bort demo fakturorna.");
            // The notice has to go before the next case, which expects that none is loaded.
            user.click(notice.Command2);
        }
    }
}

TEST_F(DemoRemoval, GaTillbakaClosesTheWindowAndTheEditor)
{
    Form4000& removal = openRemoval();
    // The way through the settings window has closed the editor, so it is opened again to give
    // this button something to close.
    app.dispatch([&] { app::visFakturor(app); });
    user.click(removal.Command3);
    EXPECT_FALSE(app.isLoaded<Form4000>());
    EXPECT_FALSE(editorLoaded());
    EXPECT_EQ(storedNumbers().size(), 4u);
}

// ------------------------------------------------------------- Form17

// The emptied places reach the customer's record as no number when the
// register writes it; nothing is written before.
TEST_F(DocumentDialogs, RaderaFakturaTakesTheNumberOutOfTheShownCustomersList)
{
    struct Case {
        std::vector<std::string> list;
        const char* typed;
        std::vector<std::string> after;
    };
    // In the fourth case both 10009 are emptied, leaving 10001, empty, empty, 10002; then 10002
    // moves up one place and stops in the third, with a gap before it. In the last case the
    // leading blank keeps " 10002" from matching, although the go-to window accepts blanks around
    // its number.
    const Case cases[] = {
        {{"1", "", "", ""}, "1", {"", "", "", ""}},
        {{"10001", "10002", "10003", ""}, "10002", {"10001", "10003", "", ""}},
        {{"10002", "10001", "10002", ""}, "10002", {"10001", "", "", ""}},
        {{"10001", "10009", "10009", "10002"}, "10009", {"10001", "", "10002", ""}},   // one pass: one place
        {{"10001", "10002", "", ""}, " 10002", {"10001", "10002", "", ""}},
    };
    // The test uses the customer database directly to prepare the record and to see what is really
    // stored, apart from what the register shows.
    auto kunder = data::openWindowsPath("C:\\Tavrino\\kunder.mdb");
    auto storedList = [&] {
        std::vector<std::string> out;
        auto rows = kunder->query("SELECT a0, a1, a2, a3 FROM Kunde WHERE Navn = 'Andersson Bygg AB'");
        for (const data::Value& v : rows.at(0))
            out.push_back(data::displayText(v));
        return out;
    };
    customers::Form8& reg = openRegister();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::vector<data::Value> values;
        // A place without a number is stored as an empty value, not as empty text.
        for (const std::string& n : c.list)
            values.push_back(n.empty() ? data::Value() : data::Value(std::int64_t{std::stoll(n)}));
        kunder->execute("UPDATE Kunde SET a0 = ?, a1 = ?, a2 = ?, a3 = ? WHERE Navn = 'Andersson Bygg AB'", values);
        // The record was changed past the register, so it must be read again before the shown list
        // matches the case. The edit that follows opens the record, so the removal stays a pending
        // change of the register.
        app.dispatch([&] {
            reg.Data1.refresh();
            reg.Data1.recordset().edit();
        });
        ASSERT_EQ(reg.Text1.text(), "Andersson Bygg AB");

        auto& removal = app.show<Form17>();
        user.type(removal.Text1, c.typed);
        user.click(removal.Command1);
        EXPECT_FALSE(app.isLoaded<Form17>());
        std::vector<std::string> shown;
        for (int i = 0; i < 4; ++i)
            shown.push_back(reg.a[i].caption());
        EXPECT_EQ(shown, c.after);
        EXPECT_EQ(storedList(), c.list) << "nothing is written before the register writes";
        // This refresh makes the register write its pending change; the two reads of the stored
        // list around it must therefore differ whenever a number was removed.
        app.dispatch([&] { reg.Data1.refresh(); });
        EXPECT_EQ(storedList(), c.after);
    }
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(storedNumbers().size(), 4u) << "no document is deleted";
}

// The list to change belongs to the customer shown in the register. Without that form the window
// just closes, and the last check makes sure that the register is not loaded as a side effect.
TEST_F(DocumentDialogs, RaderaFakturaWithoutTheRegisterChangesNoCustomer)
{
    auto& removal = app.show<Form17>();
    user.type(removal.Text1, "1");
    user.click(removal.Command1);
    EXPECT_FALSE(app.isLoaded<Form17>());
    EXPECT_FALSE(app.isLoaded<customers::Form8>());
}

} // namespace
