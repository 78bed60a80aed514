// The older versions' Jet files walked through data controls: every table
// of the two Jet test files (tests/data/jet), each record made
// current in turn with every field in a bound text box, against libmdb's
// own row loop over the same rows (every column bound, then row by row)
// in the same run. The tables are small, so each figure walks them all.
// The figures are the "ratio" counters:
//
//   JetWalkAgain   the files are open, their rows held in memory as the
//                  program holds them once it read a file: each walk
//                  refreshes every data control and moves through its
//                  records; the baseline holds the rows libmdb read in an
//                  in-memory SQLite database and walks each table with a
//                  prepared SELECT, every column read
//   JetWalk        each walk opens the files anew (the program's first look
//                  at an old file): the data controls read the files, libmdb
//                  opens them, reads their catalogs and table definitions
//
// The result of each side is the number of rows walked.
#include "platform/data/data_control.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/system/paths.h"
#include "stock_items.h"

#include <benchmark/benchmark.h>

#include <glib.h>
#include <iconv.h>
#include <mdbtools.h>

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using zk::bench::versus;
namespace data = zk::data;
namespace forms = zk::forms;
namespace fs = std::filesystem;

const char* const kFiles[] = {"testV1997.mdb", "testUnicodeCompV2003.mdb"};

// A drive C of its own with the two files where an older version kept its
// data; both walks read these copies.
struct OldDrive {
    fs::path root = fs::temp_directory_path() / ("zk-jet-bench-" + std::to_string(::getpid()));
    fs::path folder = root / "dovozezo" / "sornel";
    OldDrive()
    {
        fs::create_directories(folder);
        for (const char* name : kFiles)
            fs::copy_file(fs::path(ZK_TEST_DATA_DIR) / "jet" / name, folder / name,
                          fs::copy_options::overwrite_existing);
        zk::sys::DriveC::setRoot(root);
    }
    ~OldDrive()
    {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

struct TableWindowSetup {
    std::string file, table;
};
TableWindowSetup nextTable;

// A window with a data control on one table and a text box on every field.
class TableWindow : public forms::Form {
public:
    explicit TableWindow(forms::Application& app) : Form(app, "TableWindow" + nextTable.table)
    {
        Data1.setDatabaseName(nextTable.file);
        Data1.setRecordSource(nextTable.table);
        for (const auto& field : data::openWindowsPath(nextTable.file)->fields(nextTable.table)) {
            boxes.push_back(std::make_unique<forms::TextBox>(*this, "Text" + std::to_string(boxes.size())));
            boxes.back()->bind(Data1, field.name);
        }
    }
    data::DataControl Data1{*this, "Data1"};
    std::vector<std::unique_ptr<forms::TextBox>> boxes;
};
template <int N>
class TableWindowN : public TableWindow {
public:
    using TableWindow::TableWindow;
};

// Every table of the two files in a window of its own.
struct Windows {
    OldDrive drive;
    const fs::path& kFolder = drive.folder;
    forms::Application app;
    std::vector<TableWindow*> windows;
    std::size_t rows = 0;
    Windows()
    {
        app.setDialogs(std::make_shared<forms::ScriptedDialogs>());
        app.dispatch([&] {
            for (const char* name : kFiles) {
                const fs::path file = kFolder / name;
                for (const auto& table : data::open(file)->tables()) {
                    nextTable = {std::string("c:\\dovozezo\\sornel\\") + name, table};
                    windows.push_back(&open(windows.size()));
                }
            }
        });
    }
    ~Windows() { data::closeAll(); }
    TableWindow& open(std::size_t n)
    {
        switch (n) {
        case 0: return app.form<TableWindowN<0>>();
        case 1: return app.form<TableWindowN<1>>();
        case 2: return app.form<TableWindowN<2>>();
        case 3: return app.form<TableWindowN<3>>();
        default: return app.form<TableWindowN<4>>();
        }
    }
    // Each window's records in turn, every box read.
    std::size_t walk()
    {
        std::size_t seen = 0;
        for (TableWindow* w : windows) {
            w->Data1.refresh();
            for (; !w->Data1.recordset().eof(); w->Data1.moveNext()) {
                for (const auto& box : w->boxes)
                    benchmark::DoNotOptimize(box->text().data());
                ++seen;
            }
        }
        return seen;
    }
};

// libmdb's own row loop over a table read before: every column bound, then
// row by row.
std::size_t mdbRows(MdbHandle* mdb, MdbTableDef* table, std::vector<std::vector<char>>& buffers)
{
    buffers.resize(table->num_cols);
    for (unsigned c = 0; c < table->num_cols; ++c) {
        buffers[c].resize(mdb->bind_size);
        mdb_bind_column(table, static_cast<int>(c) + 1, buffers[c].data(), nullptr);
    }
    mdb_rewind_table(table);
    std::size_t rows = 0;
    while (mdb_fetch_row(table)) {
        for (const auto& b : buffers)
            benchmark::DoNotOptimize(b.data());
        ++rows;
    }
    return rows;
}

// The same loop over a table whose definition is read first.
std::size_t mdbWalk(MdbHandle* mdb, MdbCatalogEntry* entry, std::vector<std::vector<char>>& buffers)
{
    MdbTableDef* table = mdb_read_table(entry);
    mdb_read_columns(table);
    const std::size_t rows = mdbRows(mdb, table, buffers);
    mdb_free_tabledef(table);
    return rows;
}

std::vector<MdbCatalogEntry*> userTables(MdbHandle* mdb)
{
    mdb_read_catalog(mdb, MDB_TABLE);
    std::vector<MdbCatalogEntry*> out;
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type == MDB_TABLE && mdb_is_user_table(entry))
            out.push_back(entry);
    }
    return out;
}

void BM_JetWalk(benchmark::State& state)
{
    Windows w;
    std::vector<std::vector<char>> buffers;
    std::size_t rows = 0;
    versus(
        state,
        [&] {
            for (const char* name : kFiles)
                data::closeFile(w.kFolder / name);
            return rows = w.walk();
        },
        [&] {
            std::size_t theirs = 0;
            for (const char* name : kFiles) {
                MdbHandle* mdb = mdb_open((w.kFolder / name).c_str(), MDB_NOFLAGS);
                for (MdbCatalogEntry* entry : userTables(mdb))
                    theirs += mdbWalk(mdb, entry, buffers);
                mdb_close(mdb);
            }
            return theirs;
        });
    if (rows == 0 && !state.error_occurred())
        state.SkipWithError("no rows walked");
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_JetWalk)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The rows of every table of the files, read by libmdb into an in-memory
// SQLite database, a table of text columns for each; a prepared SELECT for
// each table walks it.
class RowsInMemory {
public:
    explicit RowsInMemory(const fs::path& folder)
    {
        sqlite3_open(":memory:", &db_);
        std::vector<std::vector<char>> buffers;
        int n = 0;
        for (const char* name : kFiles) {
            MdbHandle* mdb = mdb_open((folder / name).c_str(), MDB_NOFLAGS);
            for (MdbCatalogEntry* entry : userTables(mdb)) {
                MdbTableDef* table = mdb_read_table(entry);
                mdb_read_columns(table);
                const std::string t = "t" + std::to_string(n++);
                std::string columns, marks;
                for (unsigned c = 0; c < table->num_cols; ++c) {
                    columns += (c ? ", c" : "c") + std::to_string(c);
                    marks += c ? ", ?" : "?";
                }
                sqlite3_exec(db_, ("CREATE TABLE " + t + " (" + columns + ")").c_str(), nullptr, nullptr, nullptr);
                sqlite3_stmt* insert = nullptr;
                sqlite3_prepare_v2(db_, ("INSERT INTO " + t + " VALUES (" + marks + ")").c_str(), -1, &insert,
                                   nullptr);
                buffers.assign(table->num_cols, std::vector<char>(mdb->bind_size));
                for (unsigned c = 0; c < table->num_cols; ++c)
                    mdb_bind_column(table, static_cast<int>(c) + 1, buffers[c].data(), nullptr);
                mdb_rewind_table(table);
                while (mdb_fetch_row(table)) {
                    for (unsigned c = 0; c < table->num_cols; ++c)
                        sqlite3_bind_text(insert, static_cast<int>(c) + 1, buffers[c].data(), -1, SQLITE_TRANSIENT);
                    sqlite3_step(insert);
                    sqlite3_reset(insert);
                }
                sqlite3_finalize(insert);
                mdb_free_tabledef(table);
                sqlite3_stmt* select = nullptr;
                sqlite3_prepare_v2(db_, ("SELECT * FROM " + t).c_str(), -1, &select, nullptr);
                selects_.push_back(select);
            }
            mdb_close(mdb);
        }
    }
    ~RowsInMemory()
    {
        for (sqlite3_stmt* st : selects_)
            sqlite3_finalize(st);
        sqlite3_close(db_);
    }
    RowsInMemory(const RowsInMemory&) = delete;
    RowsInMemory& operator=(const RowsInMemory&) = delete;

    // Every row of every table, every column read; returns the rows.
    std::size_t walk()
    {
        std::size_t rows = 0;
        for (sqlite3_stmt* st : selects_) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    benchmark::DoNotOptimize(sqlite3_column_text(st, c));
                ++rows;
            }
            sqlite3_reset(st);
        }
        return rows;
    }

private:
    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> selects_;
};

void BM_JetWalkAgain(benchmark::State& state)
{
    Windows w;
    RowsInMemory plain(w.kFolder);
    std::size_t rows = 0;
    versus(state, [&] { return rows = w.walk(); }, [&] { return plain.walk(); });
    if (rows == 0 && !state.error_occurred())
        state.SkipWithError("no rows walked");
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_JetWalkAgain)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
