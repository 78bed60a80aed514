// Reading one table through our database layer against the same query on
// SQLite directly, in one run over the same file.
#include "platform/data/database.h"
#include "support/temp_drive.h"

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

void BM_QueryThroughLayer(benchmark::State& state)
{
    SmallTable t;
    auto db = zk::data::open(t.file);
    for (auto _ : state)
        benchmark::DoNotOptimize(db->query("SELECT a, b FROM t"));
    zk::data::closeAll();
}
BENCHMARK(BM_QueryThroughLayer);

void BM_QueryBaselineSqlite(benchmark::State& state)
{
    SmallTable t;
    sqlite3* db = nullptr;
    sqlite3_open(t.file.c_str(), &db);
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT a, b FROM t", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
            benchmark::DoNotOptimize(sqlite3_column_text(st, 1));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
}
BENCHMARK(BM_QueryBaselineSqlite);

} // namespace
