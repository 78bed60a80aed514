// Walking a stock location of many items through a recordset against the
// same walk as one SQLite cursor over the same file: every record made
// current in turn, and every record meeting a criterion found with
// FindFirst/FindNext. The figures are the "ratio" counters.
#include "platform/data/recordset.h"
#include "stock_items.h"

#include <benchmark/benchmark.h>

namespace {

using zk::bench::Statement;
using zk::bench::StockItems;
using zk::bench::versus;
namespace data = zk::data;

constexpr int kItems = 100000;
const char* const kFields[] = {"Vare", "Info", "Beholdning", "Pris", "Antall", "Enhet"};

// The recordset is open; each walk starts at its first record and reads
// every field of every record. The baseline reads every column of every
// row of the table. The result is the number of records read.
void BM_MoveThroughAllRecords(benchmark::State& state)
{
    StockItems& items = StockItems::use(kItems);
    auto db = data::open(items.file());
    data::Recordset rs(db, "Lager1");
    StockItems::Plain plain(items.file());
    versus(
        state,
        [&] {
            int read = 0;
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                for (const char* field : kFields)
                    benchmark::DoNotOptimize(rs.value(field));
                ++read;
            }
            return read;
        },
        [&] {
            int read = 0;
            Statement st(plain, "SELECT * FROM Lager1");
            while (sqlite3_step(st) == SQLITE_ROW) {
                for (int c = 0; c < 6; ++c) {
                    if (sqlite3_column_type(st, c) == SQLITE_TEXT)
                        benchmark::DoNotOptimize(sqlite3_column_text(st, c));
                    else
                        benchmark::DoNotOptimize(sqlite3_column_double(st, c));
                }
                ++read;
            }
            return read;
        });
    db.reset();
    data::closeAll();
}
BENCHMARK(BM_MoveThroughAllRecords)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every fourth item has Antall 2, every fourth Antall 3; the walks take
// turns with the two, so that no walk finds what the one before learnt.
// Each found item's name is read. The baseline walks the rows the same
// criterion selects and reads their names. The result is the number of
// items found.
void BM_FindNextWalk(benchmark::State& state)
{
    StockItems& items = StockItems::use(static_cast<int>(state.range(0)));
    auto db = data::open(items.file());
    data::Recordset rs(db, "Lager1");
    StockItems::Plain plain(items.file());
    const data::Criteria criteria[] = {{"Antall", "=", std::int64_t{2}}, {"Antall", "=", std::int64_t{3}}};
    const char* const sql[] = {"SELECT rowid, * FROM Lager1 WHERE Antall = 2 ORDER BY rowid",
                               "SELECT rowid, * FROM Lager1 WHERE Antall = 3 ORDER BY rowid"};
    int walk = 0, baselineWalk = 0;
    versus(
        state,
        [&] {
            const data::Criteria& c = criteria[walk++ % 2];
            int found = 0;
            for (rs.findFirst(c); !rs.noMatch(); rs.findNext(c)) {
                benchmark::DoNotOptimize(rs.value("Vare"));
                ++found;
            }
            return found;
        },
        [&] {
            int found = 0;
            Statement st(plain, sql[baselineWalk++ % 2]);
            while (sqlite3_step(st) == SQLITE_ROW) {
                benchmark::DoNotOptimize(sqlite3_column_text(st, 1));
                ++found;
            }
            return found;
        });
    db.reset();
    data::closeAll();
}
BENCHMARK(BM_FindNextWalk)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(kItems)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
