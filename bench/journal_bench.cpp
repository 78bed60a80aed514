// The invoice journal over 100,000 documents: opening it on the last
// document, the number search as the user types, and its three printouts
// (the whole list, a period, a number range), each against the same work
// on SQLite directly over the same file. The figures are the "ratio"
// counters. The printouts go into a PDF file; their baseline reads the
// same rows with one SELECT and draws them with Qt's PDF writer into a PDF
// file, and "ratio_read" compares with the walk that only reads them. Each
// figure's result is checked: the document shown, the rows printed.
#include "app/main_menu.h"
#include "app/menu_actions.h"
#include "bench_support.h"
#include "invoicing/journal/invoice_journal.h"
#include "invoicing/journal/journal_printouts.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/driver.h"
#include "platform/printing/printer.h"
#include "platform/printing/qt_output.h"
#include "plain_pdf.h"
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
class BigJournal : public zk::bench::InstalledDrive {
public:
    BigJournal()
    {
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
        zk::bench::exec(db, sql);
    }

    static BigJournal& use() { return zk::bench::madeOnce<BigJournal>(); }

    std::filesystem::path file() const { return root() / "Tavrino" / "fakt.mdb"; }
};

std::filesystem::path programPdf() { return BigJournal::use().file().parent_path() / "journal.pdf"; }
std::filesystem::path baselinePdf() { return BigJournal::use().file().parent_path() / "baseline.pdf"; }

// The benchmarks' program with the journal, its printouts written as PDF.
// The main menu is on the screen, as when the user chooses "Fakturajournal"
// in it: closing the journal leaves the program running with its settings
// window loaded.
struct Program : zk::bench::Program {
    std::shared_ptr<zk::bench::PdfFile> printed = std::make_shared<zk::bench::PdfFile>(programPdf());
    Program()
    {
        zk::printing::resetPrinter(printed);
        app.dispatch([&] { app.show<zk::app::Form9>(); });
    }
    Form29& journal()
    {
        app.dispatch([&] { zk::app::visFakturajournal(app); });
        return app.form<Form29>();
    }
};

// ---------------------------------------------------------------- opening

// The rows of the journal's grid on the screen.
constexpr int kShownRows = 20;

// The main menu's "Fakturajournal": the window shown, the grid fitted, the
// last document current. The baseline counts the documents and reads the
// last screenful of rows, the journal's columns of each. The result is the
// number of the document shown.
void BM_JournalOpen(benchmark::State& state)
{
    BigJournal& big = BigJournal::use();
    Program p;
    Plain plain(big.file());
    Statement count(plain, "SELECT COUNT(*) FROM fakt");
    Statement last(plain, "SELECT Fakturanr, Navn, \"Pris inkl\", Forfallsdato, Betalt, Fakturadato, Status, "
                          "\"Pris eks\" FROM fakt ORDER BY rowid DESC LIMIT ?");
    versus(
        state,
        [&] {
            Form29& journal = p.journal();
            const std::string shown = journal.Text1.text();
            p.app.dispatch([&] { p.app.unload<Form29>(); });
            return shown;
        },
        [&] {
            if (sqlite3_step(count) == SQLITE_ROW)
                benchmark::DoNotOptimize(sqlite3_column_int64(count, 0));
            sqlite3_reset(count);
            std::string shown;
            sqlite3_bind_int(last, 1, kShownRows);
            while (sqlite3_step(last) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(last); ++c)
                    benchmark::DoNotOptimize(sqlite3_column_text(last, c));
                if (shown.empty())
                    shown = reinterpret_cast<const char*>(sqlite3_column_text(last, 0));
            }
            sqlite3_reset(last);
            return shown;
        });
}
BENCHMARK(BM_JournalOpen)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- number search

// Numbers typed key by key, one run all of them: each change finds the first document, in the
// table's order, whose number is not below the text. The baseline is the
// query that answers it, its document read whole. The result is the number
// of the document shown (none found: the one shown before).
void BM_JournalNumberSearch(benchmark::State& state)
{
    BigJournal& big = BigJournal::use();
    Program p;
    Form29& journal = p.journal();
    Plain plain(big.file());
    Statement st(plain, "SELECT * FROM fakt WHERE Fakturanr >= ? ORDER BY rowid LIMIT 1");
    static const std::vector<std::string> typed = {"5", "50", "500", "5000", "50000", "500000",
                                                   "1", "10", "100", "1000", "10000", "100000", "100001"};
    std::string shown;
    versus(
        state,
        [&] {
            return zk::bench::inTurn(typed, [&](const std::string& text) {
                p.app.dispatch([&] { journal.Text9.setText(text); });
                benchmark::DoNotOptimize(journal.Text2.text());
                return journal.Text1.text();
            });
        },
        [&] {
            return zk::bench::inTurn(typed, [&](const std::string& text) {
                sqlite3_bind_int64(st, 1, std::stoll(text));
                if (sqlite3_step(st) == SQLITE_ROW) {
                    for (int c = 0; c < sqlite3_column_count(st); ++c)
                        benchmark::DoNotOptimize(sqlite3_column_text(st, c));
                    shown = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                }
                sqlite3_reset(st);
                return shown;
            });
        });
}
BENCHMARK(BM_JournalNumberSearch)->UseManualTime()->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- printouts

// The walk of a printout on SQLite: the records the printout chooses, in
// the table's order, chosen by the statement's own WHERE, the same fields,
// and the same reading, summing and formatting of their amounts. With a PDF it draws the
// chosen rows in the printout's font at its columns, a page after another.
int walkOnSqlite(sqlite3_stmt* st, benchmark::State& state, int expectedRows, zk::bench::PlainPdf* pdf)
{
    namespace geometry = zk::printing::page_geometry;
    const zk::forms::Font font{"Arial", 9};
    const zk::printing::FontMetrics metrics(font);
    const double column = metrics.averageCharWidth(), line = metrics.lineHeight();
    const double bottom = geometry::printableHeight(zk::printing::Orientation::Portrait) - line;
    static const int tabs[] = {4, 15, 64, 82, 97, 111, 120, 135};
    double y = 0;
    rt::Currency excluding, including;
    int printedRows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        auto text = [&](int c) { return reinterpret_cast<const char*>(sqlite3_column_text(st, c)); };
        const rt::Currency rowExcluding = rt::ccur(text(7));
        const rt::Currency rowIncluding = rt::ccur(text(2));
        excluding += rowExcluding;
        including += rowIncluding;
        const std::string excludingText = rt::format(rowExcluding, "######.00");
        const std::string includingText = rt::format(rowIncluding, "######.00");
        if (pdf) {
            if (y > bottom) {
                pdf->newPage();
                y = 0;
            }
            const char* cells[] = {text(0), text(1), excludingText.c_str(), includingText.c_str(),
                                   text(3),  text(4), text(5),              text(6)};
            for (int c = 0; c < 8; ++c)
                pdf->text(tabs[c] * column, y, font, cells[c] ? cells[c] : "");
            y += line;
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
    if (printedRows != expectedRows && !state.error_occurred())
        state.SkipWithError(("baseline chose " + std::to_string(printedRows)).c_str());
    return printedRows;
}

// Ours against two baselines, in pairs whose order alternates as in
// zk::bench::versus: the walk on SQLite that draws the same rows into a PDF
// file ("ratio"), and the walk that only reads and converts them
// ("ratio_read": what laying out and writing the pages adds is then ours).
// Each returns the rows it printed; a difference fails the benchmark.
template <typename Ours, typename Walk>
void versusWalks(benchmark::State& state, Ours&& ours, Walk&& walk)
{
    using Clock = std::chrono::steady_clock;
    zk::bench::Pairs pairs;
    std::vector<double> mine, read;
    auto pair = [&] {
        double once = 0, printed = 0, readOnly = 0;
        int ourRows = 0, theirRows = 0;
        auto runOurs = [&] {
            auto t0 = Clock::now();
            ourRows = ours();
            once = std::chrono::duration<double>(Clock::now() - t0).count();
        };
        auto runWalks = [&] {
            auto t1 = Clock::now();
            {
                zk::bench::PlainPdf pdf(baselinePdf());
                theirRows = walk(&pdf);
            }
            auto t2 = Clock::now();
            walk(nullptr);
            auto t3 = Clock::now();
            printed = std::chrono::duration<double>(t2 - t1).count();
            readOnly = std::chrono::duration<double>(t3 - t2).count();
        };
        if (pairs.oursFirst()) {
            runOurs();
            runWalks();
        } else {
            runWalks();
            runOurs();
        }
        pairs.add(once, printed);
        mine.push_back(once);
        read.push_back(readOnly);
        if (ourRows != theirRows && !state.error_occurred())
            state.SkipWithError(("the program printed " + std::to_string(ourRows) + " rows, the baseline " +
                                 std::to_string(theirRows))
                                    .c_str());
        return once;
    };
    for (auto _ : state)
        state.SetIterationTime(pair());
    while (!state.error_occurred() && pairs.size() < zk::bench::kLeastPairs)
        pair();
    pairs.report(state);
    state.counters["ratio_read"] = benchmark::Counter(zk::bench::Pairs::ratio(mine, read));
}

constexpr const char* kFields = "SELECT Fakturanr, Navn, \"Pris inkl\", Forfallsdato, Betalt, Fakturadato, Status, "
                                "\"Pris eks\" FROM fakt ";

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

// One printout of the journal against the walk on SQLite of the records one
// SELECT chooses (`where`, its parameters bound by `bind`): `expected` rows.
template <typename Bind>
void printoutBenchmark(benchmark::State& state, forms::CheckBox Form46::*box, const std::string& from,
                       const std::string& to, const std::string& where, Bind bind, int expected)
{
    BigJournal& big = BigJournal::use();
    Program p;
    p.journal();
    Plain plain(big.file());
    const std::string sql = std::string(kFields) + where;
    Statement st(plain, sql.c_str());
    bind(static_cast<sqlite3_stmt*>(st));
    printOut(p, box, from, to);   // Qt started and the fonts loaded once, untimed
    versusWalks(
        state,
        [&] {
            printOut(p, box, from, to);
            return zk::bench::wholeNumbersIn(p.printed->last(), 10001, 10000 + kDocuments);
        },
        [&](zk::bench::PlainPdf* pdf) { return walkOnSqlite(st, state, expected, pdf); });
}

void BM_JournalPrintWholeList(benchmark::State& state)
{
    printoutBenchmark(state, &Form46::Check1, "", "", "ORDER BY rowid", [](sqlite3_stmt*) {}, kDocuments);
}
BENCHMARK(BM_JournalPrintWholeList)->UseManualTime()->Unit(benchmark::kMillisecond);

// January to June of 2025: about half of the records.
void BM_JournalPrintPeriod(benchmark::State& state)
{
    int expected = 0;
    {
        Plain plain(BigJournal::use().file());
        Statement count(plain, "SELECT COUNT(*) FROM fakt WHERE Fakturadato BETWEEN '2025-01-01' AND '2025-06-30'");
        sqlite3_step(count);
        expected = sqlite3_column_int(count, 0);
    }
    printoutBenchmark(
        state, &Form46::Check6, "2025-01-01", "2025-06-30", "WHERE Fakturadato BETWEEN ? AND ? ORDER BY rowid",
        [](sqlite3_stmt* st) {
            sqlite3_bind_text(st, 1, "2025-01-01", -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 2, "2025-06-30", -1, SQLITE_STATIC);
        },
        expected);
}
BENCHMARK(BM_JournalPrintPeriod)->UseManualTime()->Unit(benchmark::kMillisecond);

// Numbers 20001 to 30000: 10,000 of the records.
void BM_JournalPrintNumberRange(benchmark::State& state)
{
    printoutBenchmark(
        state, &Form46::Check5, "20001", "30000", "WHERE Fakturanr BETWEEN ? AND ? ORDER BY rowid",
        [](sqlite3_stmt* st) {
            sqlite3_bind_int(st, 1, 20001);
            sqlite3_bind_int(st, 2, 30000);
        },
        10000);
}
BENCHMARK(BM_JournalPrintNumberRange)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
