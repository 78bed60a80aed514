// The save-before dialogs: what each choice stores, drops and does next,
// the blank-name refusal, the error path, their hover help and placement,
// and the commands that open them.
#include "editor_fixture.h"

#include "invoicing/editor/save_dialogs.h"
#include "messages/message_windows.h"
#include "platform/forms/window_registry.h"

namespace zk::test {
namespace {

using invoicing::Form5;

// Opens each save-before dialog over a changed document and follows its buttons: Command1 goes on
// without saving, Command2 saves first, and Command3 goes back. What the editor shows is compared
// with what the table holds, which tells a stored change from a dropped one. Most tests begin with
// openOrderWithChange, whose change exists only in the editor. Choices that end the editor unload
// it, so a test must open it again before going on.
class SaveDialogsTest : public EditorTest {
protected:
    // The order "Café Solrosen" (document 3, not printed) open, with a
    // change typed into its reference.
    Form5& openOrderWithChange()
    {
        Form5& e = openEditor();
        // The editor opens on the last document, number 4; this button steps back to number 3.
        user.click(e.Command11);
        app.dispatch([&] { e.Text15.setText("Ändrad"); });
        return e;
    }
    // The reference the table holds for document 3. Finding it there after a choice means that the
    // typed "Ändrad" was not stored.
    static constexpr const char* kStoredReference = "Anna Lind";
};

TEST_F(SaveDialogsTest, TheCommandsOfADocumentNotYetPrintedOpenTheirDialog)
{
    // Pairs a button of the editor with the dialog it opens. The member pointer lets one loop
    // click them all on the same open editor.
    struct Case { forms::CommandButton Form5::*button; const char* dialog; const char* caption; };
    const Case cases[] = {
        {&Form5::Command9, "Form75", "Avsluta"},
        {&Form5::Command8, "Form76", "Vill du Spara innan du söker ?"},
        {&Form5::Command1, "Form77", "Skapa Ny Faktura"},
        {&Form5::Command14, "Form78", "Vill du Spara innan du kopierar fakturan ?"},
        {&Form5::Command6, "Form79", "Vill du Spara innan du går till Kunden ?"},
    };
    Form5& e = openOrderWithChange();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        user.click(e.*c.button);
        forms::Form* dialog = app.findLoaded(c.dialog);
        // The lines below use the dialog, so the test must end here if it was not opened.
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->visible());
        EXPECT_EQ(dialog->caption(), c.caption);
        EXPECT_TRUE(e.visible());
        EXPECT_EQ(stored(3, "Kontakt"), kStoredReference);
        // "Gå Tillbaka" leaves the document as the user left it.
        user.click(*static_cast<forms::CommandButton*>(dialog->control("Command3")));
        // The dialog is gone but the typed change remains, which lets the next case go on with the
        // same document.
        EXPECT_EQ(app.findLoaded(c.dialog), nullptr);
        EXPECT_EQ(e.Text15.text(), "Ändrad");
    }
}

TEST_F(SaveDialogsTest, AvslutaWithoutSavingDropsTheChangesAndClosesTheEditor)
{
    Form5& e = openOrderWithChange();
    user.click(e.Command9);
    user.click(app.form<invoicing::Form75>().Command1);
    EXPECT_FALSE(app.isLoaded<Form5>());
    // The settings window is closed together with the editor.
    EXPECT_FALSE(app.isLoaded<settings::Form6>());
    EXPECT_FALSE(app.isLoaded<invoicing::Form75>());
    EXPECT_EQ(stored(3, "Kontakt"), kStoredReference);
}

TEST_F(SaveDialogsTest, AvslutaWithoutSavingDropsANewDocumentNeverStored)
{
    Form5& e = openEditor();
    user.click(e.Command1);   // a new order
    // Counted after "Ny": the new order is not yet a record, so dropping it must leave this number
    // as it is.
    const int before = documentCount();
    user.click(e.Command9);
    user.click(app.form<invoicing::Form75>().Command1);
    EXPECT_FALSE(app.isLoaded<Form5>());
    EXPECT_EQ(documentCount(), before);
}

TEST_F(SaveDialogsTest, AvslutaAndSaveStoresAndClosesTheEditor)
{
    Form5& e = openOrderWithChange();
    user.click(e.Command9);
    user.click(app.form<invoicing::Form75>().Command2);
    EXPECT_FALSE(app.isLoaded<Form5>());
    EXPECT_FALSE(app.isLoaded<settings::Form6>());
    EXPECT_EQ(stored(3, "Kontakt"), "Ändrad");
    // Saving from this dialog goes through without a message.
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(SaveDialogsTest, SavingABlankNameIsRefusedAndNothingIsStored)
{
    for (const char* dialog : {"Form75", "Form76", "Form77", "Form78", "Form79"}) {
        SCOPED_TRACE(dialog);
        // The editor is opened again for each dialog, since every round ends by unloading it.
        Form5& e = openOrderWithChange();
        app.dispatch([&] { e.Text1.setText(""); });
        const int before = documentCount();
        // Shows the dialog by its name, without the command that belongs to it, so all five can
        // share one loop.
        app.dispatch([&] { forms::registeredWindow(dialog)->show(app); });
        user.click(*static_cast<forms::CommandButton*>(app.findLoaded(dialog)->control("Command2")));
        // A refused save closes the dialog too; the user is left with the notice and the editor.
        EXPECT_EQ(app.findLoaded(dialog), nullptr);
        auto& notice = app.form<messages::FormMsgF52>();
        EXPECT_EQ(notice.caption(), "Namnet på kunden verkar vara blankt");
        EXPECT_TRUE(e.visible());
        // The number search stays hidden: after a refusal the dialog's next step, which for Form76
        // is the search, is not taken.
        EXPECT_FALSE(e.Text10.visible());
        EXPECT_EQ(documentCount(), before);
        EXPECT_EQ(stored(3, "Navn"), "Café Solrosen");
        EXPECT_EQ(e.Text15.text(), "Ändrad");
        // The blank name is discarded before the editor is unloaded, so the next round finds
        // document 3 unchanged.
        app.dispatch([&] {
            app.unload<messages::FormMsgF52>();
            e.forkastEndringer();
            app.unload<Form5>();
        });
    }
}

TEST_F(SaveDialogsTest, AFailedSaveRepairsTheLinesShowsTheNoticeAndKeepsTheEditor)
{
    Form5& e = openOrderWithChange();
    // A text of 31 characters makes the record fail to store, which leads into the error path.
    app.dispatch([&] { e.Text2.setText(std::string(31, 'x')); });
    const int before = documentCount();
    user.click(e.Command1);
    user.click(app.form<invoicing::Form77>().Command2);
    EXPECT_TRUE(app.form<messages::FormMsgF5>().visible());
    EXPECT_FALSE(app.isLoaded<invoicing::Form77>());
    EXPECT_EQ(documentCount(), before);
    // Still document 3: the new document that was asked for is not begun when the save before it
    // fails.
    EXPECT_EQ(e.Text8.text(), "3");
    // The unused line shows an empty cell again, not the "0" that a stored document holds there.
    EXPECT_EQ(e.d[5].text(), "");
}

TEST_F(SaveDialogsTest, SearchingWithOrWithoutSavingShowsTheNumberSearch)
{
    Form5& e = openOrderWithChange();
    user.click(e.Command8);
    user.click(app.form<invoicing::Form76>().Command1);
    // Without saving, the editor itself goes back to the stored text, so screen and table agree
    // before the search begins.
    EXPECT_EQ(e.Text15.text(), kStoredReference);
    EXPECT_EQ(stored(3, "Kontakt"), kStoredReference);
    EXPECT_TRUE(e.Text10.visible());
    EXPECT_TRUE(e.Command3.visible());
    EXPECT_EQ(app.focused(), &e.Text10);

    // The first change was dropped, so another is needed to see the saving choice store something.
    app.dispatch([&] { e.Text15.setText("Ändrad"); });
    user.click(e.Command8);
    // The search was open from the first round. The command hides it again until the dialog has
    // been answered.
    EXPECT_FALSE(e.Text10.visible());
    user.click(app.form<invoicing::Form76>().Command2);
    EXPECT_EQ(stored(3, "Kontakt"), "Ändrad");
    EXPECT_TRUE(e.Text10.visible());
    EXPECT_EQ(app.focused(), &e.Text10);
}

TEST_F(SaveDialogsTest, ANewInvoiceWithoutSavingStoresTheDocumentAsItWasBefore)
{
    Form5& e = openOrderWithChange();
    user.click(e.Command1);
    user.click(app.form<invoicing::Form77>().Command1);
    EXPECT_FALSE(app.isLoaded<invoicing::Form77>());
    EXPECT_EQ(stored(3, "Kontakt"), kStoredReference);
    EXPECT_EQ(stored(3, "d5"), "0");
    // The series in the settings stands at "0", nothing numbered yet, so the new order gets the
    // first number, 10001.
    EXPECT_EQ(e.Text8.text(), "10001");
    EXPECT_EQ(e.Text17.text(), "O");
    EXPECT_EQ(e.Text9.text(), "Nej");
    // The reference typed into the old document does not follow into the new one.
    EXPECT_EQ(e.Text15.text(), "");
    EXPECT_EQ(e.Data1.recordset().editMode(), data::EditMode::AddNew);
}

TEST_F(SaveDialogsTest, ANewInvoiceAfterSavingKeepsTheChanges)
{
    Form5& e = openOrderWithChange();
    user.click(e.Command1);
    user.click(app.form<invoicing::Form77>().Command2);
    EXPECT_EQ(stored(3, "Kontakt"), "Ändrad");
    EXPECT_EQ(e.Text8.text(), "10001");
    // The series moves on only when the new document is saved.
    EXPECT_EQ(settings().Text42.text(), "0");
}

TEST_F(SaveDialogsTest, WithoutSavingADocumentStoredWithoutANameMakesNothingNew)
{
    for (const char* dialog : {"Form77", "Form78", "Form79"}) {
        SCOPED_TRACE(dialog);
        // The name is blanked in the table before the editor opens. Dropping the typed name
        // therefore brings back a blank one, and the dialog must stop there.
        invoices()->execute("UPDATE fakt SET Navn = '' WHERE Fakturanr = 3");
        Form5& e = openEditor();
        user.click(e.Command11);
        app.dispatch([&] { e.Text1.setText("Namn som inte är sparat"); });
        const int before = documentCount();
        app.dispatch([&] { forms::registeredWindow(dialog)->show(app); });
        user.click(*static_cast<forms::CommandButton*>(app.findLoaded(dialog)->control("Command1")));
        auto& notice = app.form<messages::FormMsgF52>();
        // The caption differs from the one for a refused save, because here it is the stored
        // document that is blank, not the text about to be saved.
        EXPECT_EQ(notice.caption(), "En existerande faktura / order verkar vara blank");
        EXPECT_EQ(app.findLoaded(dialog), nullptr);
        EXPECT_TRUE(e.visible());
        // The typed name is gone: the changes were dropped before the blank name was found.
        EXPECT_EQ(e.Text1.text(), "");
        EXPECT_EQ(documentCount(), before);
        app.dispatch([&] {
            app.unload<messages::FormMsgF52>();
            app.unload<Form5>();
        });
    }
}

TEST_F(SaveDialogsTest, GoingToTheCustomerClosesTheEditor)
{
    Form5& e = openOrderWithChange();
    user.click(e.Command6);
    user.click(app.form<invoicing::Form79>().Command2);
    EXPECT_FALSE(app.isLoaded<Form5>());
    EXPECT_EQ(stored(3, "Kontakt"), "Ändrad");

    // The first round unloaded the editor, so the reference e is no longer valid and a new one is
    // taken.
    Form5& again = openOrderWithChange();
    user.click(again.Command6);
    user.click(app.form<invoicing::Form79>().Command1);
    EXPECT_FALSE(app.isLoaded<Form5>());
    EXPECT_EQ(stored(3, "Kontakt"), "Ändrad");
}

TEST_F(SaveDialogsTest, ACreditNoteIsANewDocumentWithStatusKO)
{
    Form5& e = openOrderWithChange();
    // The heading of the percent column is kept for comparison: a credit note has the same one as
    // the document it was made from.
    const std::string column = e.Label37.caption();
    app.dispatch([&] { app.show<invoicing::Form82>(); });
    user.click(app.form<invoicing::Form82>().Command2);
    EXPECT_FALSE(app.isLoaded<invoicing::Form82>());
    EXPECT_EQ(stored(3, "Kontakt"), "Ändrad");
    EXPECT_EQ(e.Text17.text(), "KO");
    EXPECT_EQ(e.Text8.text(), "10001");
    // The mark shows that the first number of the series was taken, as for an ordinary new
    // document.
    EXPECT_EQ(e.Label62.caption(), "1");
    EXPECT_EQ(e.Label37.caption(), column);

    // Without saving, from a printed document's neighbour: the same series.
    app.dispatch([&] {
        e.Text1.setText("Kreditkund");
        settings().Text42.setText("1");
    });
    // Once stored, 10001 is the last record, and with the series at "1" the next credit note gets
    // 10002.
    user.click(e.Command10);   // stores the credit note, 10001
    app.dispatch([&] { app.show<invoicing::Form82>(); });
    user.click(app.form<invoicing::Form82>().Command1);
    EXPECT_EQ(e.Text8.text(), "10002");
    EXPECT_EQ(e.Text17.text(), "KO");
}

TEST_F(SaveDialogsTest, TheCreditNoteSearchChoosesThenWidensForTheNumber)
{
    Form5& e = openOrderWithChange();
    app.dispatch([&] {
        // Puts the dialog into its first stage by hand: narrow, with the button for the number
        // hidden.
        auto& search = app.show<invoicing::Form84>();
        search.setWidth(invoicing::Form84::kNarrowWidth);
        search.placeAgain();
        search.Command4.setVisible(false);
    });
    auto& search = app.form<invoicing::Form84>();
    user.click(search.Command1);
    EXPECT_EQ(search.width(), invoicing::Form84::kWideWidth);
    EXPECT_TRUE(search.Command4.visible());
    EXPECT_EQ(app.focused(), &search.Text10);
    // This choice drops the change, as the other dialogs do with Command1.
    EXPECT_EQ(e.Text15.text(), kStoredReference);

    // A second choice does nothing now.
    app.dispatch([&] { e.Text15.setText("Igen"); });
    // If the second choice still worked, "Igen" would now be stored.
    user.click(search.Command2);
    EXPECT_EQ(stored(3, "Kontakt"), kStoredReference);

    // A number no document carries: the editor stays, so does the dialog;
    // the button and Enter word it differently.
    user.type(search.Text10, "777");
    user.click(search.Command4);
    EXPECT_EQ(app.form<messages::FormMsgF52>().Label7.caption(),
              "Fakturanumret finns inte. Vänligen prova på nytt genom att skriva in ett annat nummer och sen trycka "
              "Enter.");
    // A number that is not found leaves the editor on its document.
    EXPECT_EQ(e.Text8.text(), "3");
    // Enter alone is typed, so the same 777 is looked up again, this time by way of the keyboard.
    user.type(search.Text10, "\r");
    EXPECT_EQ(app.form<messages::FormMsgF52>().Label7.caption(),
              "Fakturanumret finns inte. Vänligen försök på nytt genom att skriva in ett annat nummmer och sen "
              "trycka Enter.");
    EXPECT_EQ(app.form<messages::FormMsgF52>().caption(), "Fakturanumret finns inte");
    EXPECT_TRUE(search.visible());

    // Replaces the 777 with a number that exists; now the dialog closes and the editor moves to
    // that document.
    app.dispatch([&] { search.Text10.setText("1"); });
    user.type(search.Text10, "\r");
    EXPECT_FALSE(app.isLoaded<invoicing::Form84>());
    EXPECT_EQ(e.Text1.text(), "Andersson Bygg AB");
}

TEST_F(SaveDialogsTest, HelpShowsOverTheTwoChoicesAndTheBackgroundHidesIt)
{
    // The help box stands further to the right in Form75 than in the others; its top and size are
    // the same in all of them.
    struct Case { const char* dialog; int left; };
    openOrderWithChange();
    for (const Case& c : {Case{"Form75", 720}, Case{"Form76", 225}, Case{"Form77", 225}, Case{"Form78", 225},
                          Case{"Form79", 225}, Case{"Form82", 225}}) {
        SCOPED_TRACE(c.dialog);
        app.dispatch([&] { forms::registeredWindow(c.dialog)->show(app); });
        auto& dialog = *static_cast<invoicing::SaveBeforeDialog*>(app.findLoaded(c.dialog));
        auto& box = *static_cast<forms::TextBox*>(dialog.control("Text20"));
        // The setting must read exactly "Ja". In lower case the help stays off.
        app.dispatch([&] { settings().Text34.setText("ja"); });
        user.mouseMove(*dialog.control("Command1"));
        EXPECT_FALSE(box.visible());
        app.dispatch([&] { settings().Text34.setText("Ja"); });
        user.mouseMove(*dialog.control("Command2"));
        EXPECT_TRUE(box.visible());
        EXPECT_EQ(box.left(), c.left);
        EXPECT_EQ(box.top(), 525);
        EXPECT_EQ(box.width(), 3500);
        EXPECT_EQ(box.height(), 2500);
        user.mouseMove(*dialog.control("Label4"));
        EXPECT_FALSE(box.visible()) << "the text goes as the mouse leaves its button";
        user.mouseMove(*dialog.control("Command2"));
        // The help is brought up again first, because the label has already hidden it and the
        // background would have nothing left to hide.
        user.mouseMove(dialog);
        EXPECT_FALSE(box.visible());
        app.dispatch([&] { dialog.unload(); });
    }
}

TEST_F(SaveDialogsTest, ADialogLeftOpenAfterTheEditorClosedDoesNotOpenItAgain)
{
    Form5& e = openOrderWithChange();
    user.click(e.Command1);
    user.closeByTitleBar(e);
    // From here e refers to a closed window and must not be used; the dialog is still open by
    // itself.
    ASSERT_FALSE(app.isLoaded<Form5>());
    const int before = documentCount();
    // The choice would normally begin a new document. With the editor gone it only closes the
    // dialog: no window comes back and no record is added.
    user.click(app.form<invoicing::Form77>().Command1);
    EXPECT_FALSE(app.isLoaded<Form5>());
    EXPECT_FALSE(app.isLoaded<invoicing::Form77>());
    EXPECT_EQ(documentCount(), before);
}

TEST_F(SaveDialogsTest, TheDialogsStandAboveTheMiddleOfAWideScreenOnly)
{
    // One unit above the limit. From 11001 the dialog is centred and then moved up by 250; at
    // 11000 it goes to the upper left corner.
    app.screen().width = 11001;
    auto& wide = app.show<invoicing::Form77>();
    EXPECT_EQ(wide.left(), (11001 - wide.width()) / 2);
    EXPECT_EQ(wide.top(), (app.screen().height - wide.height()) / 2 - 250);
    // The dialog is unloaded first, so that it is placed anew for the changed screen width.
    app.dispatch([&] { wide.unload(); });
    app.screen().width = 11000;
    auto& narrow = app.show<invoicing::Form77>();
    EXPECT_EQ(narrow.left(), 0);
    EXPECT_EQ(narrow.top(), 0);
}

} // namespace
} // namespace zk::test
