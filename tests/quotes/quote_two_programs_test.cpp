// The quote shown in the editor while another program changes or deletes
// it: never overwritten, told by the one question, what was typed kept
// until the user reads the quote anew; stored as a new quote it gets a
// number no other quote carries.
#include "quotes_fixture.h"

#include "support/two_programs_on_one_record.h"

namespace zk::test {
namespace {

using quotes::Form3005;

TEST_F(QuoteTest, AQuoteAnotherProgramChangedOrDeletedIsNeverOverwrittenAndTheTypingStaysUntilDropped)
{
    TwoProgramsOnOneRecord table(
        app, dialogs, user,
        {drive.root() / "Tavrino" / "Tilbud.mdb", "fakt", "Fakturanr = 10002", "Kontakt", "Adresse", "Fakturanr",
         true, [&]() -> forms::Form& { return openEditor(); }, [&]() -> forms::TextBox& { return editor().Text15; },
         [&] {
             Form3005& e = editor();
             return std::array{&e.Command1, &e.Command11, &e.Command9};   // "Ny Offert" writes the open quote
         }});
    table.runAll();
}

} // namespace
} // namespace zk::test
