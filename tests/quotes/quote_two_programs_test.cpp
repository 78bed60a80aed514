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

TEST_F(QuoteTest, AQuoteAnotherProgramChangedOrDeletedIsNeverOverwrittenAndTheTypingStaysUntilDropped)
{
    // Quote 10002 between two others, so that the first quote, the last and
    // one stored as new are three.
    quotesFile()->execute("INSERT INTO fakt (Fakturanr, Navn, Kontakt) VALUES (10003, 'Tredje AB', 'Ola')");
    const auto click = [this](forms::CommandButton Form3005::*button) {
        return [this, button] { user.click(editor().*button); };
    };
    const auto addsNew = [this] { return editor().Data1.recordset().editMode() == data::EditMode::AddNew; };
    const auto closed = [this] { return !app.isLoaded<Form3005>(); };
    const auto onFirst = [this] { return editor().Text8.text() == "10001"; };
    TwoProgramsOnOneRecord table(
        app, dialogs, user,
        {drive.root() / "Tavrino" / "Tilbud.mdb", "fakt", "Fakturanr = 10002", "Kontakt", "Adresse", "Fakturanr",
         true,
         [&]() -> forms::Form& {
             Form3005& e = openEditor();
             user.click(e.Command11);
             return e;
         },
         [&]() -> forms::TextBox& { return editor().Text15; },
         {{.what = "\"Ny Offert\"", .take = click(&Form3005::Command1), .wentOn = addsNew},
          {.what = "\"<<-\"", .take = click(&Form3005::Command13), .wentOn = onFirst},
          {.what = "\"Kopiera\"", .take = click(&Form3005::Command14), .wentOn = addsNew},
          {.what = "\"Gå till Kund\"", .take = click(&Form3005::Command6),
           .wentOn = [&] { return closed() && app.form<customers::Form8>().visible(); }},
          {.what = "\"Skapa Faktura\"",
           .take =
               [&] {
                   user.click(editor().Command2);
                   user.click(app.form<quotes::Form3002>().Command2);
               },
           .wentOn = [&] { return closed() && app.form<invoicing::Form5>().visible(); }},
          {.what = "the search for a number", .before = click(&Form3005::Command8),
           .take =
               [&] {
                   app.dispatch([&] { editor().Text10.setText(""); });
                   user.type(editor().Text10, "10001\r");
               }, .wentOn = onFirst},
          {.what = "\"Tillbaka\"", .take = click(&Form3005::Command9), .afterReadAnew = data::AfterReadAnew::GoOn,
           .wentOn = closed},
          {.what = "the close box", .take = [&] { user.closeByTitleBar(editor()); },
           .afterReadAnew = data::AfterReadAnew::GoOn, .wentOn = closed}}});
    table.runAll();
}

} // namespace
} // namespace zk::test
