// The quote shown in the editor while another program changes or deletes
// it: never overwritten, told by the one question, what was typed kept
// until the user reads the quote anew; stored as a new quote it gets a
// number no other quote carries.
#include "quotes_fixture.h"

#include "support/two_programs_on_one_record.h"

namespace zk::test {
namespace {

using quotes::Form3005;

// The editor on quote 10002, with the contact typed, as the tables of two
// programs on one record take it.
RecordWindow quote10002(forms::Application& app, const std::filesystem::path& root, std::function<forms::Form&()> open)
{
    return {root / "Tavrino" / "Tilbud.mdb", "fakt", "Fakturanr = 10002", "Kontakt", "Adresse", "Fakturanr", true,
            std::move(open), [&app]() -> forms::TextBox& { return app.form<Form3005>().Text15; },
            [&app] {
                Form3005& e = app.form<Form3005>();
                return std::array{&e.Command1, &e.Command11, &e.Command9};   // "Ny Offert" writes the open quote
            },
            [&app] { return "Fakturanr = " + app.form<Form3005>().Text8.text(); }};
}

TEST_F(QuoteTest, AQuoteAnotherProgramChangedOrDeletedIsNeverOverwrittenAndTheTypingStaysUntilDropped)
{
    TwoProgramsOnOneRecord table(app, dialogs, user,
                                 quote10002(app, drive.root(), [&]() -> forms::Form& { return openEditor(); }));
    table.runAll();
}

// Whatever the editor did before (its own write of the quote, the quotes
// deleted and added again, its files opened again, an earlier conflict
// answered each way), the check holds at every way out.
TEST_F(QuoteTest, AfterItsOwnWritesAQuoteAnotherProgramChangedOrDeletedIsAskedAboutAndNeverOverwritten)
{
    TwoProgramsOnOneRecord table(app, dialogs, user,
                                 quote10002(app, drive.root(), [&]() -> forms::Form& { return openEditor(); }));
    table.runAfterEveryHistory(Histories::OwnWrites);
}

TEST_F(QuoteTest, AfterAnEarlierConflictAQuoteAnotherProgramChangedOrDeletedIsAskedAboutAndNeverOverwritten)
{
    TwoProgramsOnOneRecord table(app, dialogs, user,
                                 quote10002(app, drive.root(), [&]() -> forms::Form& { return openEditor(); }));
    table.runAfterEveryHistory(Histories::EarlierConflicts);
}

} // namespace
} // namespace zk::test
