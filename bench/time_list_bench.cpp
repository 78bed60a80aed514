// The time lists at size, 100,000 and 1,000,000 lists and 100,000 time
// customers: opening the editor on the last list, "Ny Tidlista", "Spara"
// with the customer's registration, the overview's opening, its number
// search and (at 100,000 lists) its printout, each against the same work on
// SQLite directly, over the same files, in turn. The figures are the
// "ratio" counters; each checks its result against the baseline's.
#include "bench_support.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/forms/driver.h"
#include "platform/printing/qt_output.h"
#include "platform/printing/printer.h"
#include "platform/system/paths.h"
#include "platform/system/runtime.h"
#include "plain_pdf.h"
#include "stock_items.h"
#include "support/temp_drive.h"
#include "timereg/time_list_editor.h"
#include "timereg/time_list_overview.h"
#include "timereg/time_list_windows.h"
#include "timereg/time_main_window.h"
#include "timereg/time_settings.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace data = zk::data;
using Plain = zk::bench::StockItems::Plain;
using zk::bench::exec;
using zk::bench::Statement;
using zk::bench::versus;

constexpr int kLists = 100000;   // the size of the printout's figure
constexpr int kCustomers = 100000;

std::string customerName(int i)
{
    return zk::bench::scrambledName("Kund", i, kCustomers);
}

// A drive with n time lists of five activity lines each and 100,000 time
// customers, each the customer of a list; built once per size.
class BigTimeLists : public zk::bench::InstalledDrive {
public:
    explicit BigTimeLists(int n) : n_(n)
    {
        {
            Plain db(lists());
            exec(db, "BEGIN; DELETE FROM timer;");
            std::string sql = "INSERT INTO timer (Listenr, Navn, Adr, Postnr, Sted, Utforer, Oppdrag, Fakturert, "
                              "Interntid, Timeprko, Timeprku, Timeprre, Gjest, Check2";
            std::string values = "?, ?, 'Storgatan 12', '111 22', 'Stockholm', 'Eva Ek', 'Service', 'Nej', 'Nej', "
                                 "'500', '650', '300', '10000', 1";
            // Every line dated, as the editor stores a list (the empty lines
            // on the day it was written: today, so that a look at a list
            // writes nothing).
            const std::string today = zk::rt::shortDate(zk::rt::today());
            for (int j = 0; j < 18; ++j) {
                const std::string n = std::to_string(j);
                sql += ", c" + n + ", a" + n;
                values += ", '" + today + "', '1'";
                if (j < 5) {
                    sql += ", i" + n + ", d" + n + ", b" + n;
                    values += ", 'Arbete', '08:00', '16:30'";
                }
            }
            Statement st(db, (sql + ") VALUES (" + values + ")").c_str());
            for (int i = 0; i < n; ++i) {
                const std::string name = customerName(i);
                sqlite3_bind_int(st, 1, 10001 + i);
                sqlite3_bind_text(st, 2, name.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(st);
                sqlite3_reset(st);
            }
            exec(db, "COMMIT");
        }
        Plain db(customers());
        exec(db, "BEGIN; DELETE FROM Kunde;");
        Statement st(db, "INSERT INTO Kunde (Navn, Adr1, Postnr, Sted, Tlf, a0) "
                         "VALUES (?, 'Storgatan 12', '111 22', 'Stockholm', ' ', ?)");
        for (int i = 0; i < kCustomers; ++i) {
            const std::string name = customerName(i);
            const std::string number = std::to_string(10001 + i);
            sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, number.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        exec(db, "COMMIT");
    }
    static BigTimeLists& use(int n) { return zk::bench::madeOnceFor<BigTimeLists>(n, n); }
    int size() const { return n_; }
    int lastNumber() const { return 10000 + n_; }
    std::filesystem::path lists() const { return root() / "ZK_Time" / "time.mdb"; }
    std::filesystem::path customers() const { return root() / "Tavrino" / "kunde2.mdb"; }
    std::filesystem::path programPdf() const { return root() / "overview.pdf"; }
    std::filesystem::path baselinePdf() const { return root() / "baseline.pdf"; }

private:
    int n_;
};

// The sizes of the time lists measured.
void listSizes(benchmark::internal::Benchmark* b)
{
    b->Arg(kLists)->Arg(1000000);
}

struct Program : zk::bench::Program {
    Program()
    {
        app.dispatch([&] { app.show<zk::timereg::Form109>(); });
    }
    zk::timereg::Form105& editor()
    {
        app.dispatch([&] { zk::timereg::visTidlista(app, zk::timereg::WhichList::last()); });
        return app.form<zk::timereg::Form105>();
    }
};

// Reads every column of the statement's row, as a window showing it does;
// returns the text of its column `column` ("" without a row).
std::string readRow(sqlite3_stmt* st, int column = 0)
{
    std::string text;
    if (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        const unsigned char* value = sqlite3_column_text(st, column);
        text = value ? reinterpret_cast<const char*>(value) : "";
    }
    sqlite3_reset(st);
    return text;
}

// ---------------------------------------------------------------- the editor

// "Tidlistor" of the main window with the editor open on the first list:
// the last list shown, in editing, recomputed. The baseline reads the last
// list whole. The result is the number of the list shown.
void BM_TimeListOpenLast(benchmark::State& state)
{
    BigTimeLists& big = BigTimeLists::use(static_cast<int>(state.range(0)));
    Program p;
    Plain plain(big.lists());
    Statement last(plain, "SELECT Listenr, * FROM timer ORDER BY rowid DESC LIMIT 1");
    auto& w = p.editor();
    versus(
        state, [&] { p.app.dispatch([&] { w.Data1.browse(zk::data::DataControl::Arrow::First); }); },
        [&] { return p.editor().Text8.text(); }, [&] { return readRow(last); });
}
BENCHMARK(BM_TimeListOpenLast)->Apply(listSizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same with the editor closed, as on the first "Tidlistor" after a
// start: the window made, its table opened, the last list shown. The
// baseline prepares its statement and reads the last list. The result is
// the number of the list shown.
void BM_TimeListOpenLastInANewWindow(benchmark::State& state)
{
    BigTimeLists& big = BigTimeLists::use(static_cast<int>(state.range(0)));
    Program p;
    Plain plain(big.lists());
    p.editor();
    versus(
        state, [&] { p.app.dispatch([&] { p.app.unload<zk::timereg::Form105>(); }); },
        [&] { return p.editor().Text8.text(); },
        [&] {
            Statement last(plain, "SELECT Listenr, * FROM timer ORDER BY rowid DESC LIMIT 1");
            return readRow(last);
        });
}
BENCHMARK(BM_TimeListOpenLastInANewWindow)->Apply(listSizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A name typed and "Ny Tidlista": the list written, a new one numbered
// after the last with the settings' defaults, written and shown. The
// baseline writes a name of its own into its own list (the one it added in
// its run before, at first a list of the drive as built: the editor's list
// is the editor's, which another program's write would make it refuse),
// checks the next number is free, adds the new row and reads it: two
// durable commits, as ours. The result is whether the new list is numbered
// after the last one (the last number read untimed before each) and whether
// the list written holds the name typed, read untimed.
void BM_TimeListNew(benchmark::State& state)
{
    BigTimeLists& big = BigTimeLists::use(static_cast<int>(state.range(0)));
    Program p;
    auto& w = p.editor();
    Plain plain(big.lists());
    Statement write(plain, "UPDATE timer SET Navn = ? WHERE rowid = ?");
    Statement lastNumber(plain, "SELECT rowid, Listenr FROM timer ORDER BY rowid DESC LIMIT 1");
    Statement taken(plain, "SELECT 1 FROM timer WHERE Listenr = ?");
    Statement add(plain, "INSERT INTO timer (Listenr, Utforer, Oppdrag, Timeprko, Timeprku, Timeprre, Check2) "
                         "VALUES (?, '', '', '500', '650', '300', 0)");
    Statement read(plain, "SELECT Listenr, * FROM timer WHERE rowid = ?");
    Statement nameByRow(plain, "SELECT Navn FROM timer WHERE rowid = ?");
    Statement nameByNumber(plain, "SELECT Navn FROM timer WHERE Listenr = ?");
    Statement rowOf(plain, "SELECT rowid FROM timer WHERE Listenr = ?");
    // The baseline's own list: at first the one before the editor's.
    sqlite3_bind_int64(rowOf, 1, big.lastNumber() - 1);
    sqlite3_int64 ownRow = sqlite3_step(rowOf) == SQLITE_ROW ? sqlite3_column_int64(rowOf, 0) : 0;
    sqlite3_reset(rowOf);
    long long lastBefore = 0;
    std::string openList;   // the number of the list the editor shows before its run
    auto following = [&](const std::string& number) {
        return number == std::to_string(lastBefore + 1) ? std::string("the number after the last") : number;
    };
    // Whether the name read by the statement bound to the list is `typed`.
    auto named = [](sqlite3_stmt* st, const std::string& typed) {
        const std::string held = readRow(st);
        return held == typed ? std::string(", the name stored") : ", not stored: " + held;
    };
    int i = 0, j = 0;
    versus(
        state,
        [&] {
            p.app.dispatch([&] { w.Text1.setText("Kund " + std::to_string(i)); });
            openList = w.Text8.text();
            sqlite3_step(lastNumber);
            lastBefore = sqlite3_column_int64(lastNumber, 1);
            sqlite3_reset(lastNumber);
        },
        [&] {
            const std::string typed = "Kund " + std::to_string(i++);
            p.user.click(w.Command113);
            return [&, typed] {
                sqlite3_bind_int64(nameByNumber, 1, std::stoll(openList));
                return following(w.Text8.text()) + named(nameByNumber, typed);
            };
        },
        [&] {
            const std::string name = "Kund " + std::to_string(j++) + " direkt";
            sqlite3_step(lastNumber);
            const sqlite3_int64 number = sqlite3_column_int64(lastNumber, 1) + 1;
            sqlite3_reset(lastNumber);
            const sqlite3_int64 written = ownRow;
            sqlite3_bind_text(write, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(write, 2, written);
            sqlite3_step(write);
            sqlite3_reset(write);
            sqlite3_bind_int64(taken, 1, number);
            sqlite3_step(taken);
            sqlite3_reset(taken);
            sqlite3_bind_int64(add, 1, number);
            sqlite3_step(add);
            sqlite3_reset(add);
            ownRow = sqlite3_last_insert_rowid(plain);
            sqlite3_bind_int64(read, 1, ownRow);
            const std::string shown = readRow(read);
            return [&, shown, name, written] {
                sqlite3_bind_int64(nameByRow, 1, written);
                return following(shown) + named(nameByRow, name);
            };
        });
}
BENCHMARK(BM_TimeListNew)->Apply(listSizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A reference typed and "Spara": the list written and found again by its
// number, recomputed, its customer found by name among 100,000 and its
// number looked for in the customer's list. The baseline writes a change of
// its own (one durable commit, as ours) into the list before, which is
// another program's for the window (its own list, changed by another
// program, it would not overwrite), reads that list again by its number
// and reads the customer's hundred places. The result is whether the list
// holds the reference written, read untimed.
void BM_TimeListSave(benchmark::State& state)
{
    BigTimeLists& big = BigTimeLists::use(static_cast<int>(state.range(0)));
    Program p;
    const int kListNumber = big.lastNumber();   // a list of the drive as built
    p.app.dispatch([&] { zk::timereg::visTidlista(p.app, zk::timereg::WhichList::number(kListNumber)); });
    auto& w = p.app.form<zk::timereg::Form105>();
    const std::string name = w.Text1.text();
    Plain plain(big.lists());
    Statement write(plain, "UPDATE timer SET ref = ? WHERE Listenr = ?");
    Statement find(plain, "SELECT * FROM timer WHERE Listenr = ?");
    Plain customers(big.customers());
    std::string places = "SELECT rowid";
    for (int i = 0; i < 100; ++i)
        places += ", a" + std::to_string(i);
    Statement customer(customers, (places + " FROM Kunde WHERE Navn = ? LIMIT 1").c_str());
    Statement stored(plain, "SELECT ref FROM timer WHERE Listenr = ?");
    // Whether the list holds the reference written, read untimed.
    const int kOtherList = kListNumber - 1;      // the baseline's own list
    auto holds = [&](int number, std::string reference) {
        return [&, number, reference] {
            sqlite3_bind_int64(stored, 1, number);
            const std::string held = readRow(stored);
            return held == reference ? std::string("stored") : "not stored: " + held;
        };
    };
    p.user.click(w.Command15);   // the customer registered once, untimed
    int i = 0, j = 0;
    versus(
        state,
        [&] {
            const std::string reference = "Ref " + std::to_string(i++);
            p.app.dispatch([&] { w.Text15.setText(reference); });
            p.user.click(w.Command15);
            return holds(kListNumber, reference);
        },
        [&] {
            const std::string reference = "Ref " + std::to_string(j++) + " direkt";
            sqlite3_bind_text(write, 1, reference.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(write, 2, kOtherList);
            sqlite3_step(write);
            sqlite3_reset(write);
            sqlite3_bind_int64(find, 1, kOtherList);
            readRow(find);
            sqlite3_bind_text(customer, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            if (readRow(customer).empty() && !state.error_occurred())
                state.SkipWithError(("no customer: " + std::string(sqlite3_errmsg(customers)) + " " + name).c_str());
            return holds(kOtherList, reference);
        });
}
BENCHMARK(BM_TimeListSave)->Apply(listSizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- the overview

// "Tidlista Översikt": the window shown on the last list, its grid fitted.
// The baseline counts the lists and reads the last screenful of rows. The
// result is the number of the list shown.
void BM_TimeOverviewOpen(benchmark::State& state)
{
    BigTimeLists& big = BigTimeLists::use(static_cast<int>(state.range(0)));
    Program p;
    Plain plain(big.lists());
    Statement count(plain, "SELECT count(*) FROM timer");
    Statement rows(plain,
                   "SELECT Listenr, Utforer, Oppdrag, Tottimer, Totsum, Navn FROM timer ORDER BY rowid DESC LIMIT 28");
    versus(
        state, [&] { p.app.dispatch([&] { p.app.unload<zk::timereg::Form129>(); }); },
        [&] {
            p.app.dispatch([&] { zk::timereg::visTidlistaOversikt(p.app); });
            return p.app.form<zk::timereg::Form129>().Label3.caption();
        },
        [&] {
            readRow(count);
            std::string last;
            while (sqlite3_step(rows) == SQLITE_ROW) {
                for (int c = 0; c < 6; ++c)
                    benchmark::DoNotOptimize(sqlite3_column_text(rows, c));
                if (last.empty())
                    last = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
            }
            sqlite3_reset(rows);
            return last;
        });
}
BENCHMARK(BM_TimeOverviewOpen)->Apply(listSizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The overview's search box as numbers are typed, one run all of them: the
// first list numbered as typed or higher. The baseline reads that list's row. The result is the
// number of the list shown.
void BM_TimeOverviewNumberSearch(benchmark::State& state)
{
    BigTimeLists& big = BigTimeLists::use(static_cast<int>(state.range(0)));
    Program p;
    p.app.dispatch([&] { zk::timereg::visTidlistaOversikt(p.app); });
    auto& w = p.app.form<zk::timereg::Form129>();
    Plain plain(big.lists());
    // The first match in stored order is found by walking the rows from the
    // first: the plan for that result. Through the index on Listenr SQLite
    // would sort every match by rowid first.
    Statement find(plain, "SELECT Listenr, Utforer, Oppdrag, Tottimer, Totsum, Navn FROM timer NOT INDEXED "
                          "WHERE Listenr >= ? ORDER BY rowid LIMIT 1");
    const std::vector<int> typed = {1, 10, 100, 1000, 10001, 50000, 99999, 110000};
    versus(
        state,
        [&] {
            return zk::bench::inTurn(typed, [&](int number) {
                p.app.dispatch([&] { w.Text9.setText(std::to_string(number)); });
                return w.Label3.caption();
            });
        },
        [&] {
            return zk::bench::inTurn(typed, [&](int number) {
                sqlite3_bind_int(find, 1, number);
                return readRow(find);
            });
        });
}
BENCHMARK(BM_TimeOverviewNumberSearch)->Apply(listSizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

// "Skriv Ut" of the overview: every list's row into one PDF file. The
// baseline reads the same rows with one SELECT and draws them in the
// printout's font at its columns with Qt's PDF writer, page after page. The
// result is the number of rows printed. (Only at 100,000 lists: at a
// million, a run of both sides takes minutes, and the pages grow with the
// rows on both sides alike.)
void BM_TimeOverviewPrint(benchmark::State& state)
{
    namespace geometry = zk::printing::page_geometry;
    BigTimeLists& big = BigTimeLists::use(kLists);
    auto printed = std::make_shared<zk::bench::PdfFile>(big.programPdf());
    zk::printing::resetPrinter(printed);
    Program p;
    p.app.dispatch([&] { zk::timereg::visTidlistaOversikt(p.app); });
    auto& w = p.app.form<zk::timereg::Form129>();
    Plain plain(big.lists());
    Statement rows(plain, "SELECT Listenr, Utforer, Oppdrag, Tottimer, Totsum, Navn FROM timer ORDER BY rowid");
    const zk::forms::Font font{"Arial", 9};
    const zk::printing::FontMetrics metrics(font);
    const double column = metrics.averageCharWidth(), line = metrics.lineHeight();
    const double bottom = geometry::printableHeight(zk::printing::Orientation::Portrait) - line;
    static const int tabs[] = {4, 15, 42, 81, 91, 101};
    p.user.click(w.Command2);   // Qt started and the fonts loaded once, untimed
    versus(
        state,
        [&] {
            p.user.click(w.Command2);
            return zk::bench::wholeNumbersIn(printed->last(), 10001, std::numeric_limits<long long>::max());
        },
        [&] {
            int rowsPrinted = 0;
            zk::bench::PlainPdf pdf(big.baselinePdf());
            double y = 0;
            while (sqlite3_step(rows) == SQLITE_ROW) {
                if (y > bottom) {
                    pdf.newPage();
                    y = 0;
                }
                for (int c = 0; c < 6; ++c) {
                    const unsigned char* text = sqlite3_column_text(rows, c);
                    pdf.text(tabs[c] * column, y, font, text ? reinterpret_cast<const char*>(text) : "");
                }
                y += line;
                ++rowsPrinted;
            }
            sqlite3_reset(rows);
            return rowsPrinted;
        });
}
BENCHMARK(BM_TimeOverviewPrint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
