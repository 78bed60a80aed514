// The invoice journal over 100,000 documents: opening it on the last
// document, the number search as the user types, and its three printouts
// (the whole list, a period, a number range), each against the same work
// on SQLite directly over the same file. The figures are the "ratio"
// counters; the printouts' baseline is the walk on SQLite printing the same
// rows, and "ratio_read" compares with the walk that only reads them.
#include "app/menu_actions.h"
#include "invoicing/journal/invoice_journal.h"
#include "invoicing/journal/journal_printouts.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/driver.h"
#include "platform/printing/printer.h"
#include "platform/system/paths.h"
#include "platform/system/runtime.h"
#include "settings/settings_window.h"
#include "stock_items.h"
#include "support/temp_drive.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace data = zk::data;
namespace forms = zk::forms;
namespace rt = zk::rt;
using Plain = zk::bench::StockItems::Plain;
using zk::bench::Statement;
using zk::bench::versus;
using zk::invoicing::Form29;
using zk::invoicing::Form46;

constexpr int kDocuments = 100000;

// A drive whose fakt holds 100,000 documents numbered 10001 on, made from
// the first demonstration document: invoice dates over the year 2025,
// amounts of their own, every fifth an order.
class BigJournal {
public:
    BigJournal()
    {
        data::installIfMissing(drive_.root());
        Plain db(file());
        const std::string sql =
            "BEGIN; CREATE TEMP TABLE n(i); "
            "WITH RECURSIVE c(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM c WHERE i + 1 < " +
            std::to_string(kDocuments) +
            ") INSERT INTO n SELECT i FROM c; "
            "CREATE TEMP TABLE demo AS SELECT * FROM fakt WHERE Fakturanr = 1; "
            "UPDATE demo SET Fakturanr = NULL; "
            "DELETE FROM fakt; "
            "INSERT INTO fakt SELECT demo.* FROM demo, n; "
            "UPDATE fakt SET Fakturanr = 10001 + rowid - (SELECT MIN(rowid) FROM fakt), "
            "  Navn = 'Kund ' || (rowid % 977), "
            "  \"Pris eks\" = ((rowid * 37) % 90000) || ',' || substr('0' || (rowid % 100), -2), "
            "  \"Pris inkl\" = ((rowid * 37) % 90000 + 100) || ',' || substr('0' || (rowid % 100), -2), "
            "  Fakturadato = date('2025-01-01', '+' || (rowid % 365) || ' days'), "
            "  Forfallsdato = date('2025-01-31', '+' || (rowid % 365) || ' days'), "
            "  Status = CASE WHEN rowid % 5 = 0 THEN 'O' ELSE 'F' END; "
            "COMMIT;";
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }

    static BigJournal& use()
    {
        static BigJournal made;
        zk::sys::DriveC::setRoot(made.drive_.root());
        return made;
    }

    std::filesystem::path file() const { return drive_.root() / "Tavrino" / "fakt.mdb"; }

private:
    zk::test::TempDrive drive_;
};

// Ended documents go nowhere: the printouts are laid out, not kept.
class Discard : public zk::printing::PrintSink {
public:
    void deliver(zk::printing::Document) override {}
};

// The benchmarks' program with the journal, its printouts laid out on a
// printer whose documents go nowhere.
struct Program : zk::bench::Program {
    Program() { zk::printing::resetPrinter(std::make_shared<Discard>()); }
    Form29& journal()
    {
        app.dispatch([&] { zk::app::visFakturajournal(app); });
        return app.form<Form29>();
    }
};

// ---------------------------------------------------------------- opening

// The main menu's "Fakturajournal": the window shown, the grid fitted, the
// last document current. The baseline reads the table's row ids in order,
// as a recordset fixes its rows, and the last document whole.
void BM_JournalOpen(benchmark::State& state)
{
    BigJournal& big = BigJournal::use();
    Program p;
    Plain plain(big.file());
    Statement ids(plain, "SELECT rowid FROM fakt ORDER BY rowid");
    Statement last(plain, "SELECT * FROM fakt WHERE rowid = ?");
    versus(
        state,
        [&] {
            Form29& journal = p.journal();
            if (journal.Text1.text() != std::to_string(10000 + kDocuments))
                state.SkipWithError(("wrong document " + journal.Text1.text()).c_str());
            p.app.dispatch([&] { p.app.unload<Form29>(); });
        },
        [&] {
            sqlite3_int64 id = 0;
            while (sqlite3_step(ids) == SQLITE_ROW)
                id = sqlite3_column_int64(ids, 0);
            sqlite3_reset(ids);
            sqlite3_bind_int64(last, 1, id);
            if (sqlite3_step(last) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(last); ++c)
                    benchmark::DoNotOptimize(sqlite3_column_text(last, c));
            sqlite3_reset(last);
        });
}
BENCHMARK(BM_JournalOpen)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- number search

// A number typed key by key: each change finds the first document, in the
// table's order, whose number is not below the text. The baseline is the
// query that answers it, its document read whole.
void BM_JournalNumberSearch(benchmark::State& state)
{
    BigJournal& big = BigJournal::use();
    Program p;
    Form29& journal = p.journal();
    Plain plain(big.file());
    Statement st(plain, "SELECT * FROM fakt WHERE Fakturanr >= ? ORDER BY rowid LIMIT 1");
    static const std::vector<std::string> typed = {"5", "50", "500", "5000", "50000", "500000",
                                                   "1", "10", "100", "1000", "10000", "100000", "100001"};
    std::size_t i = 0;
    versus(
        state,
        [&] {
            p.app.dispatch([&] { journal.Text9.setText(typed[i % typed.size()]); });
            benchmark::DoNotOptimize(journal.Text2.text());
        },
        [&] {
            sqlite3_bind_int64(st, 1, std::stoll(typed[i++ % typed.size()]));
            if (sqlite3_step(st) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    benchmark::DoNotOptimize(sqlite3_column_text(st, c));
            sqlite3_reset(st);
        });
}
BENCHMARK(BM_JournalNumberSearch)->UseManualTime()->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- printouts

// The walk of a printout on SQLite: the same records in the table's order,
// the same fields, the same test of each and the same reading, summing and
// formatting of the amounts of the chosen ones. With a printer it prints
// the chosen rows as the printout does, in one document.
template <typename Chosen>
void walkOnSqlite(sqlite3_stmt* st, int records, Chosen chosen, benchmark::State& state, int expectedRows,
                  zk::printing::Printer* printer)
{
    using zk::printing::Tab;
    rt::Currency excluding, including;
    int printedRows = 0;
    sqlite3_bind_int(st, 1, records);
    while (sqlite3_step(st) == SQLITE_ROW) {
        auto text = [&](int c) { return reinterpret_cast<const char*>(sqlite3_column_text(st, c)); };
        if (!chosen(text))
            continue;
        const rt::Currency rowExcluding = rt::ccur(text(7));
        const rt::Currency rowIncluding = rt::ccur(text(2));
        excluding += rowExcluding;
        including += rowIncluding;
        const std::string excludingText = rt::format(rowExcluding, "######.00");
        const std::string includingText = rt::format(rowIncluding, "######.00");
        if (printer) {
            printer->print(Tab(4), text(0), Tab(15), text(1), Tab(64), excludingText, Tab(82), includingText, Tab(97),
                           text(3), Tab(111), text(4), Tab(120), text(5), Tab(135), text(6));
        } else {
            benchmark::DoNotOptimize(excludingText);
            benchmark::DoNotOptimize(includingText);
            for (int c = 0; c < 7; ++c)
                benchmark::DoNotOptimize(text(c));
        }
        ++printedRows;
    }
    sqlite3_reset(st);
    benchmark::DoNotOptimize(rt::format(excluding, "###,###,###.00"));
    benchmark::DoNotOptimize(rt::format(including - excluding, "###,###,###.00"));
    if (printer)
        printer->endDoc();
    if (printedRows != expectedRows)
        state.SkipWithError(("baseline chose " + std::to_string(printedRows)).c_str());
}

// Ours against two baselines in turn: the walk on SQLite that prints the
// same rows on the same printer ("ratio"), and the walk that only reads and
// converts them ("ratio_read": what laying out the page adds is then ours).
template <typename Ours, typename Walk>
void versusWalks(benchmark::State& state, Ours&& ours, Walk&& walk)
{
    using Clock = std::chrono::steady_clock;
    double mine = 0, printed = 0, read = 0;
    zk::printing::Printer printer(std::make_shared<Discard>());
    printer.setFontSize(9);
    for (auto _ : state) {
        auto t0 = Clock::now();
        ours();
        auto t1 = Clock::now();
        walk(&printer);
        auto t2 = Clock::now();
        walk(nullptr);
        auto t3 = Clock::now();
        double once = std::chrono::duration<double>(t1 - t0).count();
        mine += once;
        printed += std::chrono::duration<double>(t2 - t1).count();
        read += std::chrono::duration<double>(t3 - t2).count();
        state.SetIterationTime(once);
    }
    auto n = static_cast<double>(state.iterations());
    state.counters["baseline_us"] = benchmark::Counter(n > 0 ? printed * 1e6 / n : 0);
    state.counters["ratio"] = benchmark::Counter(printed > 0 ? mine / printed : 0);
    state.counters["ratio_read"] = benchmark::Counter(read > 0 ? mine / read : 0);
}

constexpr const char* kWalk = "SELECT Fakturanr, Navn, \"Pris inkl\", Forfallsdato, Betalt, Fakturadato, Status, "
                              "\"Pris eks\" FROM fakt ORDER BY rowid LIMIT ?";

// "Skriv ut" of the print selection with one printout ticked, one copy.
void printOut(Program& p, forms::CheckBox Form46::*box, const std::string& from, const std::string& to)
{
    p.app.dispatch([&] {
        auto& selection = p.app.show<Form46>();
        (selection.*box).setValue(1);
        if (box == &Form46::Check6) {
            selection.Text2.setText(from);
            selection.Text4.setText(to);
        } else {
            selection.Text3.setText(from);
            selection.Text1.setText(to);
        }
    });
    p.user.click(p.app.form<Form46>().Command1);
}

// One printout of the journal against the walks on SQLite that choose the
// same `expected` records.
template <typename Chosen>
void printoutBenchmark(benchmark::State& state, forms::CheckBox Form46::*box, const std::string& from,
                       const std::string& to, int bound, Chosen chosen, int expected)
{
    BigJournal& big = BigJournal::use();
    Program p;
    p.journal();
    Plain plain(big.file());
    Statement st(plain, kWalk);
    versusWalks(
        state, [&] { printOut(p, box, from, to); },
        [&](zk::printing::Printer* printer) { walkOnSqlite(st, bound + 2, chosen, state, expected, printer); });
}

void BM_JournalPrintWholeList(benchmark::State& state)
{
    printoutBenchmark(state, &Form46::Check1, "", "", Form46::kWholeListBound, [](auto&&) { return true; },
                      kDocuments);
}
BENCHMARK(BM_JournalPrintWholeList)->UseManualTime()->Unit(benchmark::kMillisecond);

// January to June of 2025: about half of the 30,002 records the walk takes.
void BM_JournalPrintPeriod(benchmark::State& state)
{
    const rt::DateSerial from = rt::cdate("2025-01-01"), to = rt::cdate("2025-06-30");
    int expected = 0;
    {
        Plain plain(BigJournal::use().file());
        Statement count(plain, "SELECT COUNT(*) FROM (SELECT Fakturadato FROM fakt ORDER BY rowid LIMIT ?) "
                               "WHERE Fakturadato BETWEEN '2025-01-01' AND '2025-06-30'");
        sqlite3_bind_int(count, 1, Form46::kRangeBound + 2);
        sqlite3_step(count);
        expected = sqlite3_column_int(count, 0);
    }
    printoutBenchmark(
        state, &Form46::Check6, "2025-01-01", "2025-06-30", Form46::kRangeBound,
        [&](auto&& text) {
            const rt::DateSerial d = rt::cdate(text(5));
            return from <= d && d <= to;
        },
        expected);
}
BENCHMARK(BM_JournalPrintPeriod)->UseManualTime()->Unit(benchmark::kMillisecond);

// Numbers 20001 to 30000: 10,000 of the 30,002 records the walk takes.
void BM_JournalPrintNumberRange(benchmark::State& state)
{
    printoutBenchmark(
        state, &Form46::Check5, "20001", "30000", Form46::kRangeBound,
        [](auto&& text) {
            const double n = rt::val(text(0));
            return 20001 <= n && n <= 30000;
        },
        10000);
}
BENCHMARK(BM_JournalPrintNumberRange)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
