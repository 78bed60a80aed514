// Reading one table through our database layer against the same query on
// SQLite directly, in turn over the same file.
#include "platform/data/database.h"
#include "support/temp_drive.h"
#include "versus.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

struct SmallTable {
    zk::test::TempDrive drive;
    std::filesystem::path file;
    SmallTable()
    {
        drive.create();
        file = drive.root() / "bench.mdb";
        zk::data::createFromScript(file, "CREATE TABLE t (a INTEGER, b TEXT COLLATE SWEDISH);"
                                         "INSERT INTO t VALUES (1, 'ett'), (2, 'två'), (3, 'tre');");
    }
};

// The three rows through the layer against the same SELECT prepared and
// stepped on SQLite directly; the result is the rows read.
void BM_QueryThroughLayer(benchmark::State& state)
{
    SmallTable t;
    auto db = zk::data::open(t.file);
    sqlite3* plain = nullptr;
    sqlite3_open(t.file.c_str(), &plain);
    zk::bench::versus(
        state, [&] { return db->query("SELECT a, b FROM t").size(); },
        [&] {
            std::size_t rows = 0;
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(plain, "SELECT a, b FROM t", -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) {
                benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
                benchmark::DoNotOptimize(sqlite3_column_text(st, 1));
                ++rows;
            }
            sqlite3_finalize(st);
            return rows;
        });
    sqlite3_close(plain);
    zk::data::closeAll();
}
BENCHMARK(BM_QueryThroughLayer)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
