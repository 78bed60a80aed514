// The editor's commands that act whatever the status, and those that act at
// once on a printed document.
#include "editor_fixture.h"

#include "customers/customer_picker.h"
#include "invoicing/editor/save_dialogs.h"
#include "invoicing/journal/cash_on_delivery_letter.h"
#include "invoicing/journal/document_chooser.h"
#include "invoicing/journal/interest_calculation.h"
#include "pricelist/product_picker.h"
#include "statistics/statistics_windows.h"

#include <functional>

namespace zk::test {
namespace {

using invoicing::Form5;

// Label59 carries the outcome of each print. With the setting at "Ja" it ends up empty, and with
// "Nei", "ja" or an empty setting it ends up as "Nei", so the comparison is exact and
// case-sensitive.
TEST_F(EditorTest, SkrivUtMerPrintsWithTheGiroFormOnlyForBankgiro)
{
    Form5& e = openEditor();
    struct Case { const char* giro; const char* utenGiro; };
    for (const Case& c : {Case{"Ja", ""}, Case{"Nei", "Nei"}, Case{"ja", "Nei"}, Case{"", "Nei"}}) {
        SCOPED_TRACE(c.giro);
        app.dispatch([&] {
            settings().Text19.setText(c.giro);
            // The marker "x" is neither expected value, so a click that left the caption alone
            // would fail. Without it, the "ja" round would pass on the "Nei" left by the round
            // before.
            e.Label59.setCaption("x");
        });
        user.click(e.Command2);
        EXPECT_EQ(e.Label59.caption(), c.utenGiro);
    }
}

// The editor's menu bar reaches the windows over the open document that no
// button opens, and the sales statistics' chooser; each shows over the
// editor, which stays as it was.
TEST_F(EditorTest, TheMenuVerktygOpensTheChooserTheLetterTheInterestCalculationAndTheStatistics)
{
    Form5& e = openEditor();
    EXPECT_EQ(e.mnuVerktyg.caption(), "&Verktyg");
    struct Case {
        forms::Menu* entry;
        const char* caption;
        // Kept as a function so that the form is looked up after the click, not while the table is
        // being built.
        std::function<forms::Form&()> window;
    };
    const Case cases[] = {
        {&e.mnuFakturere, "&Fakturere...", [&]() -> forms::Form& { return app.form<invoicing::Form23>(); }},
        {&e.mnuBrevoppkrav, "&Brevoppkrav...", [&]() -> forms::Form& { return app.form<invoicing::Form24>(); }},
        {&e.mnuRenteberegning, "&Renteberegning...", [&]() -> forms::Form& { return app.form<invoicing::Form52>(); }},
        {&e.mnuSalgsstatistikk, "&Salgsstatistikk...",
         [&]() -> forms::Form& { return app.form<statistics::Form48>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.entry->caption(), c.caption);
        EXPECT_EQ(c.entry->parentMenu(), &e.mnuVerktyg);
        user.click(*c.entry);
        forms::Form& window = c.window();
        EXPECT_TRUE(window.visible());
        EXPECT_EQ(app.activeForm(), &window);
        EXPECT_TRUE(e.visible());
        EXPECT_EQ(e.Text8.text(), "4");
        // Each window is closed before the next entry is tried, so the active form checked in a
        // round comes from that round's click. It also means the interest calculation below is
        // opened afresh.
        app.dispatch([&] { window.unload(); });
    }
    // The interest calculation opens on the open document's due date and total.
    user.click(e.mnuRenteberegning);
    // Compared with what the editor shows rather than with fixed text, so the check holds whatever
    // date and total the fixture's document has.
    EXPECT_EQ(app.form<invoicing::Form52>().Text2.text(), e.Text7.text());
    EXPECT_EQ(app.form<invoicing::Form52>().Text1.text(), e.Label26.caption());
}

TEST_F(EditorTest, TillbakaOnAPrintedDocumentClosesTheEditorAndTheSettingsAndKeepsWhatWasTyped)
{
    Form5& e = openEditor();   // a reminder: printed
    app.dispatch([&] {
        e.Text13.setText("Eva");
        e.g[0].setText("");    // a line emptied: its cells are stored as "0"
        e.d[0].setText("");
        e.c[0].setText("");
    });
    user.click(e.Command9);
    EXPECT_FALSE(app.isLoaded<Form5>());
    EXPECT_FALSE(app.isLoaded<settings::Form6>());
    EXPECT_FALSE(app.isLoaded<invoicing::Form75>());
    // The editor is already unloaded here, so these values come from the stored row and show that
    // the typed text was written on the way out.
    EXPECT_EQ(stored(4, "vref"), "Eva");
    EXPECT_EQ(stored(4, "c0"), "0");
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(EditorTest, CommandsThatNeverAskActAtOnceOnADocumentNotYetPrinted)
{
    Form5& e = openEditor();
    user.click(e.Command11);   // the order
    // The order status matters: on a printed document commands act without asking anyway, so the
    // loop below would prove nothing if "<-" had landed on one.
    ASSERT_EQ(e.Text17.text(), "O");
    for (forms::CommandButton* b : {&e.Command15, &e.Command2, &e.Command7, &e.Command4, &e.Command5}) {
        SCOPED_TRACE(b->caption());
        user.click(*b);
        // Looked up by name among the loaded forms, where null means that the dialog was not
        // opened. Windows opened by earlier buttons stay open, so each round also covers the
        // clicks before it.
        for (const char* dialog : {"Form75", "Form76", "Form77", "Form78", "Form79"})
            EXPECT_EQ(app.findLoaded(dialog), nullptr) << dialog;
        EXPECT_TRUE(e.visible());
    }
}

TEST_F(EditorTest, ThePickersOpenWithTheirHelpWhenHelpTextsAreOn)
{
    Form5& e = openEditor();
    user.click(e.Command4);
    auto& customers = app.form<customers::Form7>();
    EXPECT_TRUE(customers.visible());
    EXPECT_TRUE(customers.Text20.visible());
    EXPECT_EQ(customers.Text20.top(), 3680);
    EXPECT_EQ(customers.Text20.left(), 525);
    EXPECT_EQ(customers.Text20.height(), 1120);
    EXPECT_EQ(customers.Text20.width(), 3500);
    EXPECT_EQ(customers.Text20.text(), "Skriv in de första bokstäverna i kundens namn för att finna kunden. Du kan "
                                       "också bläddra mellan kunderna med knapparna.");
    user.click(e.Command5);
    auto& products = app.form<pricelist::Form10>();
    EXPECT_TRUE(products.Text20.visible());
    EXPECT_EQ(products.Text20.top(), 1800);
    EXPECT_EQ(products.Text20.left(), 1560);
    EXPECT_EQ(products.Text20.height(), 600);
    EXPECT_EQ(products.Text20.width(), 3650);
    EXPECT_EQ(products.Text20.text(), "Skriv in de första bokstäverna i produkten / tjänsten för att finna den.");

    // Help off: the pickers' help boxes are as the pickers left them.
    app.dispatch([&] {
        // The customer picker is still open from the first click with its help showing. It has to
        // go first, so that the next click loads a new one under the changed setting.
        app.unload<customers::Form7>();
        // "ja" in this field turns the help texts off, not on.
        settings().Text34.setText("ja");
    });
    user.click(e.Command4);
    EXPECT_FALSE(app.form<customers::Form7>().Text20.visible());
}

} // namespace
} // namespace zk::test
