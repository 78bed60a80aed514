// The generic and fixed notices: design texts, what callers write, the
// narrow FormMsgF52 and its focus code, placement.
#include "messages/message_windows.h"
#include "messages/stand_ins.h"

using namespace zk;
using namespace zk::messages;

namespace {

// Opens notice windows the way a handler would, inside app.dispatch, and checks them once the
// dispatch has returned. Texts go in through the showMsg helpers or straight into the form's
// caption and labels. The checks read them back through app.form, which hands out the loaded
// window or else loads a fresh one with its design texts. Because of that second effect, whether a
// notice has closed is asked with app.isLoaded. In FormMsgF52 the labels can also carry a focus
// code and a row, which take effect when the notice closes.
class Notices : public test::WindowsTest {};

} // namespace

TEST_F(Notices, GenericNoticesShowWhatTheCallerWrote)
{
    app.dispatch([&] {
        showMsgF55(app, "Hittar inte", "Det finns ingen kund med detta namn.");
        showMsgF54(app, "Vänligen lägg in fler varor", "första raden", "andra raden");
        showMsgF60(app, FormMsgF60::kNoTown);
    });
    auto& f55 = app.form<FormMsgF55>();
    EXPECT_TRUE(f55.visible());
    EXPECT_EQ(f55.caption(), "Hittar inte");
    EXPECT_EQ(f55.Label7.caption(), "Det finns ingen kund med detta namn.");
    auto& f54 = app.form<FormMsgF54>();
    EXPECT_EQ(f54.caption(), "Vänligen lägg in fler varor");
    EXPECT_EQ(f54.Label7.caption(), "första raden");
    EXPECT_EQ(f54.Label1.caption(), "andra raden");
    auto& f60 = app.form<FormMsgF60>();
    // The call passes only kNoTown, so this caption is not an argument as it is for the two
    // notices above.
    EXPECT_EQ(f60.caption(), "Finns inte");
    EXPECT_EQ(f60.Label7.caption(), "Det finns inte någon ort med denna stavning.");
}

TEST_F(Notices, TwoReportsInOneHandlerGiveOneWindowWithTheSecond)
{
    app.dispatch([&] {
        showMsgF55(app, "Första", "första texten");
        showMsgF55(app, "Andra", "andra texten");
    });
    // app.form would return one window even if two were open, so the shown windows are counted by
    // name. Each comparison adds 0 or 1, and a second FormMsgF55 would make the sum 2.
    int shown = 0;
    for (forms::Form* f : app.shownForms())
        shown += f->name() == "FormMsgF55";
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(app.form<FormMsgF55>().caption(), "Andra");
    EXPECT_EQ(app.form<FormMsgF55>().Label7.caption(), "andra texten");
}

TEST_F(Notices, WritingBeforeShowingShowsTheTextsWritten)
{
    app.dispatch([&] {
        // app.form loads the notice without showing it. The texts are in place before show, so
        // showing must not put the design texts back.
        auto& n = app.form<FormMsgF55>();
        n.setCaption("Först texten");
        n.Label7.setCaption("sedan visas den");
        n.show();
    });
    EXPECT_TRUE(isShown<FormMsgF55>(app));
    EXPECT_EQ(app.form<FormMsgF55>().Label7.caption(), "sedan visas den");
}

TEST_F(Notices, MessageOnlyKeepsTheCaptionOfTheWindowItFinds)
{
    app.dispatch([&] { showMsgF52(app, "Kopierad"); });
    EXPECT_EQ(app.form<FormMsgF52>().caption(), "En existerande faktura / order verkar vara blank");
    EXPECT_EQ(app.form<FormMsgF52>().Label7.caption(), "Kopierad");

    // This call sets the caption, and the notice stays loaded between the dispatches, so the
    // message-only call finds "Fel datum". A newly loaded window would have the design caption
    // checked above.
    app.dispatch([&] { showMsgF52(app, "Fel datum", "Datumet är fel."); });
    app.dispatch([&] { showMsgF52(app, "Ny text"); });
    EXPECT_EQ(app.form<FormMsgF52>().caption(), "Fel datum");
    EXPECT_EQ(app.form<FormMsgF52>().Label7.caption(), "Ny text");
}

TEST_F(Notices, TillbakaAndEscCloseAndTheNextOpeningStartsFromTheDesign)
{
    app.dispatch([&] { showMsgF54(app, "Rubrik", "ett", "två"); });
    user.click(app.form<FormMsgF54>().Command2);
    EXPECT_FALSE(app.isLoaded<FormMsgF54>());

    app.dispatch([&] { showMsgF55(app, "Rubrik", "text"); });
    user.press(forms::key::Escape);
    EXPECT_FALSE(app.isLoaded<FormMsgF55>());

    // FormMsgF54 was unloaded, so this loads it anew. Had Command2 merely hidden it, "Rubrik" and
    // "två" would still be there.
    auto& fresh = app.form<FormMsgF54>();
    EXPECT_EQ(fresh.caption(), "Endast Faktura eller Order kan skrivas ut som Faktura");
    EXPECT_EQ(fresh.Label1.caption(),
              "vara F (Faktura), O (Order), OB (Orderbekräftelse), AO (Arbetsorder) eller FS (Följesedel).");
}

TEST_F(Notices, NarrowNoticeKeepsThePlaceOfTheDesignedWidth)
{
    // The screen size is set before app.form loads the notice, because the place is worked out on
    // load.
    app.screen().width = 20000;
    app.screen().height = 12000;
    app.dispatch([&] {
        auto& n = app.form<FormMsgF52>();
        n.setCaption("Kundnamn saknas");
        n.makeNarrow();
        n.Label7.setCaption("Kundnamnet är blankt.");
        n.show();
    });
    auto& n = app.form<FormMsgF52>();
    EXPECT_EQ(n.width(), 7500);
    EXPECT_EQ(n.Command2.left(), 3000);
    // A plain form of the designed client size supplies the outer width, frame included. Centring
    // again after makeNarrow would give (20000 - 7500) / 2 = 6250, while the designed width gives
    // at most (20000 - 9210) / 2 = 5395.
    forms::Form designed(app, "designed");
    designed.borderStyle = 3;
    designed.setClientSize(9210, 1335);
    EXPECT_EQ(n.left(), (20000 - designed.width()) / 2);
    // Label7 is not cut with the window: 240 + 8655 = 8895 reaches past the narrow width of 7500.
    EXPECT_EQ(n.Label7.left(), 240);
    EXPECT_EQ(n.Label7.width(), 8655);
}

TEST_F(Notices, FocusCodeGivesTheInvoiceSearchTheFocusAgain)
{
    auto& editor = app.show<test::InvoiceEditor>();
    // The focus starts on another box, so finding it on Text10 afterwards is the work of the code.
    user.focus(editor.Text1);
    app.dispatch([&] {
        auto& n = showMsgF52(app, "Finns inte", "Det finns ingen faktura med detta nummer.");
        // The notice is already shown when the code is written, so the code has to be read at
        // closing, not at opening.
        n.Label1.setCaption(FormMsgF52::kFocusInvoiceSearch);
    });
    user.click(app.form<FormMsgF52>().Command2);
    EXPECT_FALSE(app.isLoaded<FormMsgF52>());
    EXPECT_EQ(app.focused(), &editor.Text10);
}

TEST_F(Notices, QuantityCodeSelectsTheQuantityOfTheLineInLabel2)
{
    auto& editor = app.show<test::InvoiceEditor>();
    editor.d[4].setText("12x");
    user.focus(editor.Text1);
    // This loads the notice and shows that Label2 is "1" by design. The row written below is 4, so
    // falling back on the design value would select the wrong cell.
    EXPECT_EQ(app.form<FormMsgF52>().Label2.caption(), "1");
    app.dispatch([&] {
        auto& n = showMsgF52(app, "Fel antal", "Antalet kan inte användas.");
        n.Label1.setCaption(FormMsgF52::kFocusQuantity);
        n.Label2.setCaption("4");
    });
    user.click(app.form<FormMsgF52>().Command2);
    EXPECT_FALSE(app.isLoaded<FormMsgF52>());
    EXPECT_EQ(app.focused(), &editor.d[4]);
    EXPECT_EQ(editor.d[4].selStart(), 0);
    EXPECT_EQ(editor.d[4].selLength(), 3);
}

TEST_F(Notices, FocusCodeWithoutAShownEditorOnlyCloses)
{
    struct Case {
        const char* code;
        bool editorLoaded, editorShown;
        const char* why;
    };
    // editorShown counts only together with editorLoaded; loaded but not shown means the editor
    // exists as a hidden window.
    const Case cases[] = {
        {"Text10", false, false, "the editor is not loaded and is not loaded by the notice"},
        {"Text10", true, false, "the editor is hidden"},
        {"Text1", true, true, "another code"},
        {"5-d", false, false, "a quantity code without the editor"},
        {"", true, true, "no code"},
    };
    // Some cases have no visible editor, and closing the notice there must not close the last
    // window shown.
    app.show<test::OtherWindow>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.editorLoaded) {
            auto& editor = app.form<test::InvoiceEditor>();
            if (c.editorShown) {
                app.dispatch([&] { editor.show(); });
                user.focus(editor.Text1);
            }
        }
        app.dispatch([&] {
            auto& n = showMsgF52(app, "x", "y");
            n.Label1.setCaption(c.code);
        });
        user.click(app.form<FormMsgF52>().Command2);
        EXPECT_FALSE(app.isLoaded<FormMsgF52>());
        // Looking for the editor must not load it, so in the cases without one it still has to be
        // absent here.
        EXPECT_EQ(app.isLoaded<test::InvoiceEditor>(), c.editorLoaded);
        if (c.editorShown) {
            EXPECT_EQ(app.focused(), &app.form<test::InvoiceEditor>().Text1);
        }
        app.dispatch([&] { app.unload<test::InvoiceEditor>(); });
    }
}

TEST_F(Notices, PlacementOnLoad)
{
    app.screen().width = 11000;
    app.screen().height = 9000;
    auto& same = app.form<FormMsgF60>();
    EXPECT_EQ(same.left(), 0) << "a screen of 11000 twips does not move the window";
    EXPECT_EQ(same.top(), 0);
    // Placement runs on load, so the window is unloaded to be placed again for the new screen
    // width.
    app.dispatch([&] { same.unload(); });

    // One twip more than 11000 is enough to move the window; the limit itself is not.
    app.screen().width = 11001;
    auto& moved = app.form<FormMsgF60>();
    EXPECT_EQ(moved.left(), (11001 - moved.width()) / 2);
    EXPECT_EQ(moved.top(), (9000 - moved.height()) / 2 - 250);
}

TEST_F(Notices, FixedNoticesShowTheirLinesExactly)
{
    struct Case {
        std::string window, label, text;
    };
    const Case cases[] = {
        {"FormMsg2", "Label1", "Ändringar kan inte sparas. Detta normlat pga. att för många tecken har använts."},
        {"FormMsg2", "Label2", "Antal dagar 10 tecken och justering 10 tecken. "},
        {"FormMsg2", "Label9", "Vänligen korrigera detta så kommer det att fungera : )"},
        {"FormMsgF5", "Label8",
         "Svensk PC inställning för decimal tecken är att använda komma (,) Med engelsk PC används punkt (.)"},
        {"FormMsgF5", "Label4",
         "Ort 30 tecken, Vår ref 30 tecken och Referens 30 tecken (Mellanslag räknas också som tecken.)"},
        {"FormMsgF6", "Label7", "Fälten Inpris, Pris och Antal kan ha 15 tecken. Information kan ha 50 tecken."},
        {"FormMsgF8", "Label4",
         "Tänk på att kundens namn måste vara ifyllt, unikt och kan ha upp till 50 tecken, inkluderat mellanslag."},
        {"FormMsgF8", "Label5", "Fältet Betalningsbetingelser kan endast innehålla tal."},
        {"FormMsgF108", "Label1", "Ändringar kan inte sparas.  Detta normalt pga. att för många tecken har använts."},
        {"FormMsgF108", "Label5", "Vänligen korrigera detta så kommer det fungera."},
    };
    // findLoaded below looks windows up by name among those loaded, so all five are opened first.
    app.dispatch([&] {
        app.show<FormMsg2>();
        app.show<FormMsgF5>();
        app.show<FormMsgF6>();
        app.show<FormMsgF8>();
        app.show<FormMsgF108>();
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window + "." + c.label);
        forms::Form* w = app.findLoaded(c.window);
        ASSERT_NE(w, nullptr);
        // The cast is not checked at run time, so each row of the table has to name a label.
        auto* label = static_cast<forms::Label*>(w->control(c.label));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->caption(), c.text);
    }
    EXPECT_EQ(app.form<FormMsg2>().caption(), "Kan inte Spara");
    EXPECT_EQ(app.form<FormMsgF5>().Label1.foreColor(), forms::rgb(0, 0, 128));
    EXPECT_EQ(app.form<FormMsgF108>().Label8.foreColor(), forms::rgb(0, 0, 0));
    user.click(app.form<FormMsg2>().Command1);
    EXPECT_FALSE(app.isLoaded<FormMsg2>());
}
