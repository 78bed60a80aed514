// Batch printing of reminders: a run of "Mängd Fakturering" over n unpaid
// invoices of which every tenth is overdue, each overdue one printed as a
// reminder with its fee line into one PDF file and stored, against printing
// the same reminders through the print dispatcher one by one (the editor on
// each of them, Form5::Fakt with its printer dialog, a PDF file each).
//
//   ReminderBatch/n     n = 2,500, 5,000 and 10,000 unpaid invoices,
//                       n / 10 reminders printed
//
// The figure is the "ratio" counter; "us_per_invoice" is the run's time
// over the invoices it walked, which must stay flat as n grows: the walk
// finds each next unpaid invoice after the one before, so it visits every
// invoice once.
#include "app/menu_actions.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/reminders/batch_printing_window.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/data/recordset.h"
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
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace zk;
using bench::Statement;
using Plain = bench::StockItems::Plain;

constexpr int kFirstNumber = 10001;

// n unpaid invoices of two lines; every tenth is overdue on the run's day.
class UnpaidInvoices {
public:
    explicit UnpaidInvoices(int n) : count_(n)
    {
        data::installIfMissing(drive_.root());
        Plain db(file());
        sqlite3_exec(db, "BEGIN; DELETE FROM fakt;", nullptr, nullptr, nullptr);
        Statement st(db, "INSERT INTO fakt (Fakturanr, Navn, Adresse, Postnr, Sted, Forfallsdato, Betalt, "
                         "Fakturadato, Status, Betbet, \"Rabatt inkl\", \"Rabatt eks\", i0, d0, c0, b0, d20, "
                         "i1, d1, c1, b1, d21) VALUES (?, ?, 'Storgatan 12', '111 22', 'Stockholm', ?, 'Nej', "
                         "'2026-01-01', 'F', '30', '0', '0', 'Konsulttimmar', 10, 850, 0, 25, 'Kabel 5 m', 2.5, "
                         "149.5, 10, 25)");
        for (int i = 0; i < n; ++i) {
            const std::string name = "Kund " + std::to_string(i);
            sqlite3_bind_int(st, 1, kFirstNumber + i);
            sqlite3_bind_text(st, 2, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, i % 10 == 0 ? "2026-02-01" : "2026-12-31", -1, SQLITE_STATIC);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }

    static UnpaidInvoices& use(int n)
    {
        static std::map<int, std::unique_ptr<UnpaidInvoices>> made;
        auto& slot = made[n];
        if (!slot)
            slot = std::make_unique<UnpaidInvoices>(n);
        sys::DriveC::setRoot(slot->drive_.root());
        return *slot;
    }

    int count() const { return count_; }
    std::filesystem::path root() const { return drive_.root(); }
    std::filesystem::path file() const { return drive_.root() / "Tavrino" / "fakt.mdb"; }

    // Every invoice back to unprinted, without the fee line a run added.
    void reset() const
    {
        Plain db(file());
        sqlite3_exec(db, "UPDATE fakt SET Status = 'F', Purredato = '', Ladr2 = '', i2 = ''", nullptr, nullptr,
                     nullptr);
    }

private:
    test::TempDrive drive_;
    int count_;
};

void BM_ReminderBatch(benchmark::State& state)
{
    UnpaidInvoices& invoices = UnpaidInvoices::use(static_cast<int>(state.range(0)));
    rt::setClock(rt::dateSerial(2026, 3, 10) + 0.5);
    auto sink = std::make_shared<printing::QtPrintSink>(invoices.root() / "pdf");
    printing::resetPrinter(sink);
    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::Application app;
    app.setDialogs(dialogs);
    forms::Driver user{app};
    app.form<settings::Form6>().Text18.setText("1");
    forms::PrinterChoice toPdf{"PDF", "Påminnelser", 1, false};

    std::vector<std::int64_t> overdue;
    for (int i = 0; i < invoices.count(); i += 10)
        overdue.push_back(kFirstNumber + i);
    // Before each: the invoices as they were, the windows closed.
    auto setup = [&] {
        app.unloadByName("Form40");
        app.unloadByName("Form5");
        invoices.reset();
    };
    // The run of "Skriv ut" in Mängd Fakturering.
    double batchSeconds = 0;
    auto batch = [&] {
        const auto start = std::chrono::steady_clock::now();
        app.dispatch([&] { app::visMangdFakturering(app); });
        dialogs->printerAnswers.push_back(toPdf);
        user.click(app.form<invoicing::Form40>().Command1);
        batchSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (app.form<invoicing::Form40>().Text5.text() != std::to_string(overdue.size()))
            state.SkipWithError("the run did not print every overdue invoice");
    };
    // The same reminders, each found in the editor and printed on its own.
    auto oneByOne = [&] {
        invoicing::Form5& editor = app.form<invoicing::Form5>();
        data::Recordset& rs = editor.Data1.recordset();
        for (std::int64_t number : overdue) {
            rs.findFirst(data::Criteria("Fakturanr", "=", data::Value(number)));
            rs.edit();
            editor.Text14.setText("2026-03-10");
            editor.Text23.setText("2026-03-24");
            editor.Label30.setCaption("2");
            dialogs->printerAnswers.push_back(toPdf);
            editor.Fakt();
        }
    };
    bench::versus(state, setup, batch, oneByOne);
    const double walked = static_cast<double>(invoices.count()) * static_cast<double>(state.iterations());
    state.counters["us_per_invoice"] = walked > 0 ? batchSeconds * 1e6 / walked : 0;
    state.counters["reminders"] = static_cast<double>(overdue.size());
    app.unloadByName("Form40");
    app.unloadByName("Form5");
    printing::resetPrinter(std::make_shared<printing::RecordingSink>());
    rt::resetClock();
    data::closeAll();
}
BENCHMARK(BM_ReminderBatch)->Arg(2500)->Arg(5000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
