// A member invoice run on paper into one PDF file, against a program that
// does the least work for the same result on SQLite and Qt.
//
//   MemberInvoiceRun    1,000 of 100,000 members (the member type "Senior"),
//                       one invoice each copied from a printed template
//
// The baseline reads the 1,000 members with one SELECT, writes their 1,000
// invoice rows (the template's fields with the member's name, address and
// the run's dates, numbered on from the template) and their customers, draws
// each invoice's page with QPdfWriter into one PDF file (the page the
// program laid out for the first member, with each member's own texts),
// and stores the invoices' status, all in one transaction. The figure is
// the "ratio" counter.
#include "app/menu_actions.h"
#include "bench_support.h"
#include "invoicing/editor/invoice_editor.h"
#include "members/member_invoicing.h"
#include "members/member_menu.h"
#include "plain_pdf.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/driver.h"
#include "platform/printing/printer.h"
#include "platform/printing/qt_output.h"
#include "platform/system/paths.h"
#include "platform/system/runtime.h"
#include "settings/settings_window.h"
#include "stock_items.h"
#include "support/temp_drive.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace zk;
using bench::rowTexts;
using bench::Statement;
using Plain = bench::StockItems::Plain;

// The run picks kMembers / kEvery members, 100,000 / 100 = 1,000. kTemplate is also written out as
// 10001 in the SQL texts below, so the two must change together.
constexpr int kMembers = 100000;
constexpr int kEvery = 100;   // every 100th member is a "Senior"
constexpr int kTemplate = 10001;

// The constructor fills the member file and stores the template; reset() touches only the invoice
// and customer files, so the 100,000 members are written once and serve each run.
class Members : public bench::InstalledDrive {
public:
    Members()
    {
        {
            Plain db(memberFile());
            // One transaction around all the inserts; without it SQLite would commit each of the
            // 100,000 rows on its own.
            bench::exec(db, "BEGIN; DELETE FROM kund;");
            Statement st(db, "INSERT INTO kund (Navn, Adresse, Postnr, Sted, Kontakt, Over, Kundetype) VALUES "
                             "(?, 'Storgatan 12', '111 22', 'Visby', '070-123 45 67', ?, ?)");
            for (int i = 0; i < kMembers; ++i) {
                // Names run from "Medlem 100000" to "Medlem 199999", all of one length. reset()
                // and stored() find the run's customers by the prefix "Medlem ", so it must stay
                // the same in all three places.
                const std::string name = "Medlem " + std::to_string(100000 + i);
                const std::string mail = "medlem" + std::to_string(i) + "@example.se";
                // SQLite copies these two texts because the strings end with this pass of the
                // loop; the type below is a literal and can be bound without a copy.
                sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(st, 2, mail.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(st, 3, i % kEvery == 0 ? "Senior" : "Junior", -1, SQLITE_STATIC);
                sqlite3_step(st);
                // A statement that has been stepped takes new bindings only after a reset.
                sqlite3_reset(st);
            }
            bench::exec(db, "COMMIT");
        }
        Plain db(invoiceFile());
        // The template's dates, 2026-03-10 and 30 days later 2026-04-09, are those plainRun()
        // writes as literals, and the first is also the day the benchmark sets the clock to.
        sqlite3_exec(db,
                     "DELETE FROM fakt; INSERT INTO fakt (Fakturanr, Navn, Status, Betalt, Fakturadato, Betbet, "
                     "Forfallsdato, \"Rabatt inkl\", \"Rabatt eks\", i0, d0, c0, b0, d20, i1, d1, c1, b1, d21) "
                     "VALUES (10001, 'Mall', 'F', 'Nej', '2026-03-10', '30', '2026-04-09', '0', '0', "
                     "'Medlemsavgift 2026', 1, 300, 0, 25, 'Tidningen', 1, 120, 0, 6)",
                     nullptr, nullptr, nullptr);
    }

    std::filesystem::path memberFile() const { return root() / "Tavrino" / "Medlem.mdb"; }
    std::filesystem::path invoiceFile() const { return root() / "Tavrino" / "fakt.mdb"; }
    std::filesystem::path customerFile() const { return root() / "Tavrino" / "kunder.mdb"; }

    // The template alone again, and no customer but the delivered ones.
    void reset() const
    {
        // Invoices of an earlier run must go first, since the baseline numbers from 10002 again
        // each time.
        Plain invoices(invoiceFile());
        sqlite3_exec(invoices, "DELETE FROM fakt WHERE Fakturanr <> 10001", nullptr, nullptr, nullptr);
        Plain customers(customerFile());
        sqlite3_exec(customers, "DELETE FROM Kunde WHERE Navn LIKE 'Medlem %'", nullptr, nullptr, nullptr);
    }
};

// What a run left stored, read untimed: the invoices after the template by
// status, and the members registered as customers.
std::string stored(const Members& m)
{
    // For 1,000 invoices with status F and as many customers the text reads "1000 invoices F, 1000
    // customers". An invoice left at another status adds an entry of its own, so a half-finished
    // run gives a different text.
    std::string held;
    Plain invoices(m.invoiceFile());
    Statement byStatus(invoices, "SELECT Status, COUNT(*) FROM fakt WHERE Fakturanr > 10001 GROUP BY Status");
    while (sqlite3_step(byStatus) == SQLITE_ROW)
        held += std::to_string(sqlite3_column_int(byStatus, 1)) + " invoices " +
                reinterpret_cast<const char*>(sqlite3_column_text(byStatus, 0)) + ", ";
    Plain customers(m.customerFile());
    Statement registered(customers, "SELECT COUNT(*) FROM Kunde WHERE Navn LIKE 'Medlem %'");
    if (sqlite3_step(registered) == SQLITE_ROW)
        held += std::to_string(sqlite3_column_int(registered, 0)) + " customers";
    return held;
}

// The least work for the run's result.
void plainRun(const Members& m, const printing::Page& page, const bench::FieldRuns& fields, benchmark::State& state)
{
    Plain members(m.memberFile());
    Plain invoices(m.invoiceFile());
    Plain customers(m.customerFile());
    // The template's whole row as texts, in the table's column order. The row must exist: its
    // first two cells are overwritten for each member further down.
    std::vector<std::string> templateRow;
    {
        Statement st(invoices, "SELECT * FROM fakt WHERE Fakturanr = 10001");
        if (sqlite3_step(st) == SQLITE_ROW)
            templateRow = rowTexts(st);
    }
    // Each file has its own connection and so its own transaction; the two are committed one after
    // the other at the end.
    sqlite3_exec(invoices, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(customers, "BEGIN", nullptr, nullptr, nullptr);
    int written = 0;
    {
        // The block ends before the commits, so the PDF object and the statements are destroyed
        // first, within the baseline's work.
        bench::PlainPdf pdf(m.root() / "baseline.pdf");
        // Rowid order ties the numbers to the members: "Medlem 100000" gets 10002, "Medlem 100100"
        // gets 10003, and the last one 11001.
        Statement read(members, "SELECT Navn, Adresse, Adresse2, Postnr, Sted, Kontakt, Over FROM kund "
                                "WHERE Kundetype = 'Senior' ORDER BY rowid");
        // Parameter 1 is the number and 2 to 8 are the member's seven texts, with Over stored as
        // Email; the other fields come from the template's row. The row starts with status O and
        // is set to F once its page is drawn.
        Statement insert(invoices,
                         "INSERT INTO fakt (Fakturanr, Navn, Adresse, Adresse2, Postnr, Sted, Kontakt, Email, Status, "
                         "Betalt, Fakturadato, Betbet, Forfallsdato, \"Rabatt inkl\", \"Rabatt eks\", \"Pris eks\", "
                         "\"Pris inkl\", Moms, i0, d0, c0, b0, d20, i1, d1, c1, b1, d21) SELECT ?, ?, ?, ?, ?, ?, ?, "
                         "?, 'O', Betalt, '2026-03-10', Betbet, '2026-04-09', \"Rabatt inkl\", \"Rabatt eks\", "
                         "\"Pris eks\", \"Pris inkl\", Moms, i0, d0, c0, b0, d20, i1, d1, c1, b1, d21 FROM fakt "
                         "WHERE Fakturanr = 10001");
        Statement status(invoices, "UPDATE fakt SET Status = 'F' WHERE Fakturanr = ?");
        Statement customer(customers, "INSERT INTO Kunde (Navn, Adr1, Adr2, Postnr, Sted, Kontakt, Email, Tlf, a0) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ' ', ?)");
        std::vector<std::string> row = templateRow;
        while (sqlite3_step(read) == SQLITE_ROW) {
            const int number = kTemplate + 1 + written;
            const std::string numberText = std::to_string(number);
            sqlite3_bind_int(insert, 1, number);
            // The same seven columns feed both inserts, shifted by one in the invoice because its
            // number comes first. A NULL column, such as an address line never filled in, gives a
            // null pointer, which SQLite binds as NULL. The texts are copied since the next step
            // of the read statement invalidates them.
            for (int c = 0; c < 7; ++c) {
                sqlite3_bind_text(insert, c + 2, reinterpret_cast<const char*>(sqlite3_column_text(read, c)), -1,
                                  SQLITE_TRANSIENT);
                sqlite3_bind_text(customer, c + 1, reinterpret_cast<const char*>(sqlite3_column_text(read, c)), -1,
                                  SQLITE_TRANSIENT);
            }
            sqlite3_step(insert);
            sqlite3_reset(insert);
            sqlite3_bind_text(customer, 8, numberText.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(customer);
            sqlite3_reset(customer);
            // The page: the template's texts, the member's where the
            // template's own stood.
            row[0] = numberText;
            row[1] = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
            // The PDF starts with a page open, so only the second invoice onwards asks for a new
            // one: 999 calls for 1,000 invoices.
            if (written > 0)
                pdf.newPage();
            // Called for each text of the page with its index. The declared reference return
            // avoids copying a string per text, which a plain lambda would do.
            pdf.page(page, [&](std::size_t i, const std::string& text) -> const std::string& {
                return fields.text(i, text, row);
            });
            sqlite3_bind_int(status, 1, number);
            sqlite3_step(status);
            sqlite3_reset(status);
            ++written;
        }
    }
    // Results of the single steps are not looked at here; a row that failed to be stored shows in
    // the counts of stored().
    if (sqlite3_exec(invoices, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(customers, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        state.SkipWithError("the baseline did not store its invoices");
}

void BM_MemberInvoiceRun(benchmark::State& state)
{
    Members& members = bench::madeOnce<Members>();
    // Noon on 10 March 2026, so the program's dates can agree with the baseline's literals.
    rt::setClock(rt::dateSerial(2026, 3, 10) + 0.5);
    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::Application app;
    app.setDialogs(dialogs);
    forms::Driver user{app};
    app.form<settings::Form6>().Text18.setText("1");
    // Set anew by each setup, because unloading the windows ends the form it pointed to.
    members::Form2001* window = nullptr;
    // Windows of the former run are unloaded before the files are reset, then the path from the
    // menu to the invoicing window is clicked through again. The text typed last must match the
    // Kundetype the constructor stored.
    auto setup = [&] {
        for (const char* name : {"Form2001", "Form2000", "Form2005", "Form5", "Form8"})
            app.unloadByName(name);
        members.reset();
        app.dispatch([&] { app::visMedlemsFakturering(app); });
        user.click(app.form<members::Form2005>().Command13);
        user.click(app.form<members::Form2000>().Command1);
        window = &app.form<members::Form2001>();
        user.click(window->Option4);
        window->Text10.setText("Senior");
    };
    auto run = [&] {
        dialogs->printerAnswers.push_back({"PDF", "Medlemsavgifter", 1, false});
        user.click(window->Command1);
        // The window's own count has to read "1000". If it doesn't, the last dialog message is
        // added to the error, as it may tell why the run stopped; an earlier error is kept.
        if (window->Text5.text() != std::to_string(kMembers / kEvery) && !state.error_occurred())
            state.SkipWithError(("the run made " + window->Text5.text() + " invoices" +
                                 (dialogs->messages.empty() ? std::string() : ": " + dialogs->messages.back().prompt))
                                    .c_str());
    };

    // One run on a printer that keeps its pages gives the baseline its page.
    const std::optional<printing::Page> page = bench::templatePage(state, members.root(), [&] {
        setup();
        run();
    });
    if (!page)
        return;
    // This must come before the timed pairs: it reads invoice 10002, which the run above left
    // stored and the next setup deletes.
    const bench::FieldRuns fields(*page, bench::documentRow(members.invoiceFile(), kTemplate + 1));

    // Both sides return this function instead of its result, so that the files can be read back
    // outside the measured time.
    auto check = [&] { return stored(members); };
    bench::versus(
        state, setup,
        [&] {
            run();
            return check;
        },
        [&] {
            plainRun(members, *page, fields, state);
            return check;
        });
    state.counters["invoices"] = static_cast<double>(kMembers / kEvery);
    // Printer, clock and open databases are shared by the whole process, so they are put back for
    // the benchmarks that follow.
    for (const char* name : {"Form2001", "Form2000", "Form2005", "Form5", "Form8"})
        app.unloadByName(name);
    printing::resetPrinter(std::make_shared<printing::RecordingSink>());
    rt::resetClock();
    data::closeAll();
}
// The iteration count is fixed at two, so the library doesn't repeat these long runs until its own
// minimum time is reached.
BENCHMARK(BM_MemberInvoiceRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
