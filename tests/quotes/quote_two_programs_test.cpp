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
        app, *dialogs, user,
        {drive.root() / "Tavrino" / "Tilbud.mdb", "fakt", "Fakturanr = 10002", "Kontakt", "Adresse", "Fakturanr",
         true, [&]() -> forms::Form& { return openEditor(); }, [&]() -> forms::TextBox& { return editor().Text15; },
         [&](Leave leave) {
             Form3005& e = editor();
             switch (leave) {
             case Leave::Save:
                 user.click(e.Command1);   // "Ny Offert" writes the open quote first
                 break;
             case Leave::Move:
                 user.click(e.Command11);
                 break;
             case Leave::Back:
                 user.click(e.Command9);
                 break;
             case Leave::CloseBox:
                 user.closeByTitleBar(e);
                 break;
             }
         }});
    table.runAll();
}

} // namespace
} // namespace zk::test
