// The member module's menu: the way in from the main menu, the card opened
// for use, the editor turned into the template of member invoicing, and
// where the module's windows stand on a wide screen.
#include "member_fixture.h"

#include "invoicing/editor/invoice_editor.h"
#include "quotes/quote_editor.h"
#include "followup/followup_card.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zk;
using members::Form2003;
using members::Form2004;
using members::Form2005;
using invoicing::Form5;

namespace {

// Adds to the member fixture only a way into the invoice database, so that a test can change the
// documents before the menu sends the editor to them.
class MemberMenu : public test::MembersTest {
protected:
    static std::shared_ptr<data::Database> documents() { return data::openWindowsPath("C:\\Tavrino\\fakt.mdb"); }
};

} // namespace

TEST_F(MemberMenu, TheMainMenuOpensItAfterClosingTheQuotesAndTheFollowUp)
{
    // Both windows have to be open before the menu is, or the two isLoaded checks after it would
    // pass without anything having been closed.
    app.dispatch([&] {
        app.show<quotes::Form3005>();
        app.show<followup::Form1001>();
    });
    Form2005& menu = openMenu();
    EXPECT_TRUE(menu.visible());
    EXPECT_EQ(app.activeForm(), &menu);
    EXPECT_FALSE(app.isLoaded<quotes::Form3005>());
    EXPECT_FALSE(app.isLoaded<followup::Form1001>());
    EXPECT_EQ(menu.Command1.caption(), "Medlems Register");
    EXPECT_EQ(menu.Command13.caption(), "Medlems Fakturering");
    user.closeByTitleBar(menu);
    EXPECT_FALSE(app.isLoaded<Form2005>());
}

TEST_F(MemberMenu, MedlemsFaktureringMakesTheLastDocumentTheTemplate)
{
    Form2003& c = openCard();
    // The selection makes the typing replace the stored address: the check at the end expects
    // exactly "Skrivet".
    user.select(c.Text2, 0, 100);
    user.type(c.Text2, "Skrivet");                // written as the card closes
    user.click(c.Command27);                      // the overview replaces the card
    ASSERT_TRUE(app.isLoaded<Form2004>());
    // The editor is already loaded, on another document than the last, with a mark in its second
    // line sum. The menu must therefore move an open editor and clear the mark, not merely load a
    // fresh window.
    app.dispatch([&] {
        Form5& editor = app.show<Form5>();        // on its first document
        editor.e[1].setCaption("kvar");
    });

    Form2005& menu = openMenu();
    user.click(menu.Command13);
    Form5& editor = app.form<Form5>();
    EXPECT_TRUE(editor.visible());
    EXPECT_EQ(editor.caption(), "Medlems Fakturering");
    EXPECT_EQ(editor.Command7.caption(), "Medlems Fakturering");
    EXPECT_EQ(editor.Command7.width(), 2870);
    EXPECT_FALSE(editor.Command2.visible());
    EXPECT_FALSE(editor.Text20.visible());
    EXPECT_EQ(editor.Text8.text(), "4") << "the last document of fakt";
    EXPECT_EQ(editor.Data1.recordset().editMode(), data::EditMode::Edit);
    EXPECT_EQ(editor.e[0].caption(), "2670,00") << "the line sums computed afresh";
    EXPECT_EQ(editor.e[1].caption(), "");
    EXPECT_TRUE(app.isLoaded<settings::Form6>());
    EXPECT_FALSE(app.form<settings::Form6>().visible());
    EXPECT_FALSE(app.isLoaded<Form2003>());
    EXPECT_FALSE(app.isLoaded<Form2004>());
    // Read from the table once the card is gone: the address was never saved by a button, so only
    // the closing can have stored it.
    EXPECT_EQ(memberField("Bergström, Karin", "Adresse"), "Skrivet");
    EXPECT_FALSE(app.isLoaded<Form2005>()) << "the menu closes after its work";
}

TEST_F(MemberMenu, WithoutDocumentsTheEditorStaysInMemberModeAndTheMenuOpen)
{
    // The rows go before the editor is loaded, so it has no last document to move to. The captions
    // are set ahead of that move and stay; the closing of the menu comes after it and is not
    // reached.
    documents()->execute("DELETE FROM fakt");
    Form2005& menu = openMenu();
    user.click(menu.Command13);
    Form5& editor = app.form<Form5>();
    EXPECT_TRUE(editor.visible());
    EXPECT_EQ(editor.Command7.caption(), "Medlems Fakturering");
    EXPECT_TRUE(menu.visible()) << "the move to the last document failed: the handler ended";
    EXPECT_TRUE(app.isLoaded<Form2005>());
}

TEST_F(MemberMenu, OnAWideScreenEachWindowStandsCentredAsItsOwn)
{
    struct Case {
        const char* name;
        std::function<forms::Form&()> open;
        // Example: a window 5000 high on the screen of 9000 stands at 2000 without a lift and at
        // 1750 with one of 250.
        int lift;                                 // twips above the middle
    };
    // Each lambda names its return type, since a deduced one would drop the reference and ask for
    // a copy of the form.
    const Case cases[] = {
        {"Form2005", [&]() -> forms::Form& { return app.show<Form2005>(); }, 250},
        {"Form2003", [&]() -> forms::Form& { return app.show<Form2003>(); }, 250},
        {"Form2004", [&]() -> forms::Form& { return app.show<Form2004>(); }, 250},
        {"Form2006", [&]() -> forms::Form& { return app.show<members::Form2006>(); }, 0},
        {"Form2007", [&]() -> forms::Form& { return app.show<members::Form2007>(); }, 0},
        {"FormMsgF2008", [&]() -> forms::Form& { return app.show<members::FormMsgF2008>(); }, 250},
    };
    app.screen().width = 11001;
    app.screen().height = 9000;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        app.dispatch([&] {
            forms::Form& w = k.open();
            EXPECT_EQ(w.left(), (11001 - w.width()) / 2);
            EXPECT_EQ(w.top(), (9000 - w.height()) / 2 - k.lift);
            // The name is more than a label for the trace: it unloads the window, so it has to
            // match the form opened in the same row.
            app.unloadByName(k.name);
        });
    }
}
