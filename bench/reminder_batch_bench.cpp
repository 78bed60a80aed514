// Batch printing ("Mängd Fakturering") into one PDF file, against a
// program that does the least work for the same result on SQLite and Qt:
// the documents read with one SELECT, their pages drawn with Qt's PDF
// writer into one PDF file, and their new statuses and fields stored in one
// transaction.
//
//   ReminderBatch/n     n = 2,500, 5,000 and 10,000 unpaid invoices, every
//                       tenth overdue: n / 10 reminders with a fee line
//   ThousandInvoices    1,000 orders printed as invoices
//
// The figure is the "ratio" counter. The baseline draws each document's
// page as the program laid out the first one (untimed, before the run),
// with the texts of the document's own fields taken from its row.
// "us_per_invoice" is the run's time over the documents it walked, which
// must stay flat as n grows: the walk finds each next unpaid document after
// the one before, so it visits every document once.
#include "app/menu_actions.h"
#include "bench_support.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/reminders/batch_printing_window.h"
#include "plain_pdf.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/driver.h"
#include "platform/printing/printer.h"
#include "platform/printing/qt_output.h"
#include "platform/system/runtime.h"
#include "settings/settings_window.h"
#include "stock_items.h"
#include "support/temp_drive.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace zk;
using bench::rowTexts;
using bench::Statement;
using Plain = bench::StockItems::Plain;

constexpr int kFirstNumber = 10001;

// n unpaid documents of two lines with the status given; every
// overdueEvery-th is due before the run's day, the others at the year's end.
class UnpaidInvoices : public zk::bench::InstalledDrive {
public:
    UnpaidInvoices(int n, const char* status, int overdueEvery)
        : count_(n), status_(status), overdueEvery_(overdueEvery)
    {
        Plain db(file());
        bench::exec(db, "BEGIN; DELETE FROM fakt;");
        Statement st(db, "INSERT INTO fakt (Fakturanr, Navn, Adresse, Postnr, Sted, Forfallsdato, Betalt, "
                         "Fakturadato, Status, Betbet, \"Rabatt inkl\", \"Rabatt eks\", i0, d0, c0, b0, d20, "
                         "i1, d1, c1, b1, d21) VALUES (?, ?, 'Storgatan 12', '111 22', 'Stockholm', ?, 'Nej', "
                         "'2026-01-01', ?, '30', '0', '0', 'Konsulttimmar', 10, 850, 0, 25, 'Kabel 5 m', 2.5, "
                         "149.5, 10, 25)");
        for (int i = 0; i < n; ++i) {
            const std::string name = "Kund " + std::to_string(i);
            sqlite3_bind_int(st, 1, kFirstNumber + i);
            sqlite3_bind_text(st, 2, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, i % overdueEvery == 0 ? "2026-02-01" : "2026-12-31", -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 4, status, -1, SQLITE_STATIC);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        bench::exec(db, "COMMIT");
    }

    static UnpaidInvoices& use(int n, const char* status = "F", int overdueEvery = 10)
    {
        return bench::madeOnceFor<UnpaidInvoices>(std::make_pair(n, std::string(status)), n, status, overdueEvery);
    }

    int count() const { return count_; }
    std::filesystem::path file() const { return root() / "Tavrino" / "fakt.mdb"; }

    // Every document back as it was made, without the fee line a run added.
    void reset() const
    {
        Plain db(file());
        Statement st(db, "UPDATE fakt SET Status = ?, Purredato = '', Ladr2 = '', i2 = '', d2 = 0, c2 = 0, "
                         "b2 = 0, d22 = 0, Fakturadato = '2026-01-01', Forfallsdato = CASE WHEN "
                         "(Fakturanr - ?) % ? = 0 THEN '2026-02-01' ELSE '2026-12-31' END");
        sqlite3_bind_text(st, 1, status_.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, kFirstNumber);
        sqlite3_bind_int(st, 3, overdueEvery_);
        sqlite3_step(st);
    }

private:
    int count_;
    std::string status_;
    int overdueEvery_;
};

// What a run left stored, read untimed: the documents by status.
std::string statuses(const UnpaidInvoices& documents)
{
    std::string held;
    Plain db(documents.file());
    Statement st(db, "SELECT Status, COUNT(*) FROM fakt GROUP BY Status ORDER BY Status");
    while (sqlite3_step(st) == SQLITE_ROW)
        held += std::to_string(sqlite3_column_int(st, 1)) + " " +
                reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) + ", ";
    return held;
}

// The least work for a run's result: the documents read with one SELECT,
// each drawn into one PDF file from the template page with its own fields,
// and every document's new fields stored in one transaction.
struct PlainRun {
    const char* select;                     // the run's documents, the rowid last
    const char* store;                      // their new fields; the rowid bound last
    std::vector<std::string> storeTexts;    // bound first

    void operator()(const UnpaidInvoices& documents, const printing::Page& page, const bench::FieldRuns& fields,
                    int expected, benchmark::State& state) const
    {
        Plain db(documents.file());
        std::vector<std::int64_t> ids;
        {
            bench::PlainPdf pdf(documents.root() / "baseline.pdf");
            Statement st(db, select);
            std::vector<std::string> row;
            while (sqlite3_step(st) == SQLITE_ROW) {
                row = rowTexts(st);
                ids.push_back(sqlite3_column_int64(st, sqlite3_column_count(st) - 1));
                if (ids.size() > 1)
                    pdf.newPage();
                pdf.page(page, [&](std::size_t i, const std::string& text) -> const std::string& {
                    return fields.text(i, text, row);
                });
            }
        }
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        {
            Statement st(db, store);
            for (std::int64_t id : ids) {
                int k = 1;
                for (const std::string& text : storeTexts)
                    sqlite3_bind_text(st, k++, text.c_str(), -1, SQLITE_STATIC);
                sqlite3_bind_int64(st, k, id);
                sqlite3_step(st);
                sqlite3_reset(st);
            }
        }
        if ((sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK ||
             static_cast<int>(ids.size()) != expected) &&
            !state.error_occurred())
            state.SkipWithError("the baseline did not store every document");
    }
};

// A run of "Skriv ut" in Mängd Fakturering against the plain run, each on
// the documents as they were made; choose sets the window's options. Before
// the measuring, one run prints on a printer that keeps its pages, to give
// the plain run its template: the first document's page and its row.
template <typename Choose>
void batchBenchmark(benchmark::State& state, UnpaidInvoices& documents, int expected, Choose choose,
                    const PlainRun& plain)
{
    rt::setClock(rt::dateSerial(2026, 3, 10) + 0.5);
    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::Application app;
    app.setDialogs(dialogs);
    forms::Driver user{app};
    app.form<settings::Form6>().Text18.setText("1");
    forms::PrinterChoice toPdf{"PDF", "Mängdutskrift", 1, false};
    auto setup = [&] {
        app.unloadByName("Form40");
        app.unloadByName("Form5");
        documents.reset();
    };
    double batchSeconds = 0;
    auto batch = [&] {
        const auto start = std::chrono::steady_clock::now();
        app.dispatch([&] { app::visMangdFakturering(app); });
        choose(app.form<invoicing::Form40>(), user);
        dialogs->printerAnswers.push_back(toPdf);
        user.click(app.form<invoicing::Form40>().Command1);
        batchSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (app.form<invoicing::Form40>().Text5.text() != std::to_string(expected) && !state.error_occurred())
            state.SkipWithError(("the run printed " + app.form<invoicing::Form40>().Text5.text() + " documents" +
                                 (dialogs->messages.empty() ? std::string() : ": " + dialogs->messages.back().prompt))
                                    .c_str());
    };

    const std::optional<printing::Page> page = bench::templatePage(state, documents.root(), [&] {
        setup();
        batch();
    });
    if (!page)
        return;
    const bench::FieldRuns fields(*page, bench::documentRow(documents.file(), kFirstNumber));
    batchSeconds = 0;

    auto check = [&] { return statuses(documents); };
    bench::versus(
        state, setup,
        [&] {
            batch();
            return check;
        },
        [&] {
            plain(documents, *page, fields, expected, state);
            return check;
        });
    const double walked = static_cast<double>(documents.count()) * static_cast<double>(state.iterations());
    state.counters["us_per_invoice"] = walked > 0 ? batchSeconds * 1e6 / walked : 0;
    state.counters["documents"] = static_cast<double>(expected);
    app.unloadByName("Form40");
    app.unloadByName("Form5");
    printing::resetPrinter(std::make_shared<printing::RecordingSink>());
    rt::resetClock();
    data::closeAll();
}

// Reminders of the overdue invoices: the reminder date, its due date, the
// fee line and the status.
void BM_ReminderBatch(benchmark::State& state)
{
    UnpaidInvoices& invoices = UnpaidInvoices::use(static_cast<int>(state.range(0)));
    const PlainRun plain{"SELECT *, rowid FROM fakt WHERE Betalt = 'Nej' AND Status = 'F' "
                         "AND Forfallsdato <= '2026-03-10' ORDER BY rowid",
                         "UPDATE fakt SET Purredato = ?, Ladr2 = ?, i2 = ?, d2 = 1, c2 = 60, b2 = 0, d22 = 0, "
                         "Status = 'P' WHERE rowid = ?",
                         {"2026-03-10", "2026-03-24", "Påminnelseavgift"}};
    batchBenchmark(state, invoices, (invoices.count() + 9) / 10, [](invoicing::Form40&, forms::Driver&) {}, plain);
}
BENCHMARK(BM_ReminderBatch)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// 1,000 orders printed as invoices: their invoice and due dates and the
// status.
void BM_ThousandInvoices(benchmark::State& state)
{
    UnpaidInvoices& orders = UnpaidInvoices::use(1000, "O", 1);
    const PlainRun plain{"SELECT *, rowid FROM fakt WHERE Betalt = 'Nej' AND Status = 'O' ORDER BY rowid",
                         "UPDATE fakt SET Fakturadato = ?, Forfallsdato = ?, Status = 'F' WHERE rowid = ?",
                         {"2026-03-10", "2026-03-24"}};
    batchBenchmark(
        state, orders, 1000,
        [](invoicing::Form40& w, forms::Driver& user) {
            user.click(w.Option1);
            w.app().dispatch([&] { w.Text3.setText("2026-03-10"); });
        },
        plain);
}
BENCHMARK(BM_ThousandInvoices)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
