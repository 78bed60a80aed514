// The quote shown in the editor while another program changes or deletes
// it: never overwritten, told by the one question, what was typed kept
// until the user reads the quote anew; stored as a new quote it gets a
// number no other quote carries. Every command that writes the quote
// before it goes elsewhere stops on the quote read anew, but "Tillbaka" and
// the close box, which leave the editor.
#include "quotes_fixture.h"

#include "customers/customer_register.h"
#include "invoicing/editor/invoice_editor.h"
#include "quotes/quote_to_invoice.h"
#include "support/two_programs_on_one_record.h"

namespace zk::test {
namespace {

using quotes::Form3005;

// The editor on quote 10002, between two others so that the first quote,
// the last and one stored as new are three, with the contact typed, as the
// tables of two programs on one record take it.
class QuoteChangedElsewhere : public QuoteTest {
protected:
    std::function<void()> click(forms::CommandButton Form3005::*button)
    {
        return [this, button] { user.click(editor().*button); };
    }
    bool addsNew() { return editor().Data1.recordset().editMode() == data::EditMode::AddNew; }
    bool closed() { return !app.isLoaded<Form3005>(); }
    bool onFirst() { return editor().Text8.text() == "10001"; }
    RecordWindow quote10002(std::vector<Step> steps)
    {
        quotesFile()->execute("INSERT INTO fakt (Fakturanr, Navn, Kontakt) VALUES (10003, 'Tredje AB', 'Ola')");
        return {drive.root() / "Tavrino" / "Tilbud.mdb", "fakt", "Fakturanr = 10002", "Kontakt", "Adresse",
                "Fakturanr", true,
                [&]() -> forms::Form& {
                    Form3005& e = openEditor();
                    user.click(e.Command11);
                    return e;
                },
                [&]() -> forms::TextBox& { return editor().Text15; }, std::move(steps),
                [&] { return "Fakturanr = " + editor().Text8.text(); }};
    }
    Step back() { return {.what = "\"Tillbaka\"", .take = click(&Form3005::Command9),
                          .afterReadAnew = data::AfterReadAnew::GoOn, .wentOn = [this] { return closed(); }}; }
    Step closeBox()
    {
        return {.what = "the close box", .take = [this] { user.closeByTitleBar(editor()); },
                .afterReadAnew = data::AfterReadAnew::GoOn, .wentOn = [this] { return closed(); }};
    }
    // Whatever the editor did before (its own write of the quote, the
    // quotes deleted and added again, its files opened again, an earlier
    // conflict answered each way), the check holds at every step.
    void runAfterEveryHistory(Histories which)
    {
        TwoProgramsOnOneRecord table(
            app, dialogs, user,
            quote10002({{.what = "\"<<-\"", .take = click(&Form3005::Command13), .wentOn = [this] { return onFirst(); }},
                        {.what = "\"->\"", .take = click(&Form3005::Command11)}, back(), closeBox()}));
        table.runAfterEveryHistory(which);
    }
};

TEST_F(QuoteChangedElsewhere, IsNeverOverwrittenAndTheTypingStaysUntilDropped)
{
    TwoProgramsOnOneRecord table(
        app, dialogs, user,
        quote10002({{.what = "\"Ny Offert\"", .take = click(&Form3005::Command1), .wentOn = [this] { return addsNew(); }},
                    {.what = "\"<<-\"", .take = click(&Form3005::Command13), .wentOn = [this] { return onFirst(); }},
                    {.what = "\"Kopiera\"", .take = click(&Form3005::Command14), .wentOn = [this] { return addsNew(); }},
                    {.what = "\"Gå till Kund\"", .take = click(&Form3005::Command6),
                     .wentOn = [this] { return closed() && app.form<customers::Form8>().visible(); }},
                    {.what = "\"Skapa Faktura\"",
                     .take =
                         [this] {
                             user.click(editor().Command2);
                             user.click(app.form<quotes::Form3002>().Command2);
                         },
                     .wentOn = [this] { return closed() && app.form<invoicing::Form5>().visible(); }},
                    {.what = "the search for a number", .before = click(&Form3005::Command8),
                     .take =
                         [this] {
                             app.dispatch([&] { editor().Text10.setText(""); });
                             user.type(editor().Text10, "10001\r");
                         },
                     .wentOn = [this] { return onFirst(); }},
                    back(), closeBox()}));
    table.runAll();
}

TEST_F(QuoteChangedElsewhere, AfterItsOwnWritesIsAskedAboutAndNeverOverwritten)
{
    runAfterEveryHistory(Histories::OwnWrites);
}

TEST_F(QuoteChangedElsewhere, AfterAnEarlierConflictIsAskedAboutAndNeverOverwritten)
{
    runAfterEveryHistory(Histories::EarlierConflicts);
}

} // namespace
} // namespace zk::test
