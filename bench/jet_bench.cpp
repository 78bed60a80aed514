// The older versions' Jet files walked through data controls: every table
// of the two Jet test files (tests/data/jet), each record made
// current in turn with every field in a bound text box, against libmdb's
// own row loop over the same rows (every column bound, then row by row)
// in the same run. The tables are small, so each figure walks them all.
// The figures are the "ratio" counters:
//
//   JetWalkAgain   the files are open: each walk refreshes every data
//                  control and moves through its records; libmdb binds
//                  every column of each table read before and fetches its
//                  rows
//   JetWalk        each walk opens the files anew (the program's first look
//                  at an old file): the data controls read the files, libmdb
//                  opens them, reads their catalogs and table definitions
#include "platform/data/data_control.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/system/paths.h"
#include "stock_items.h"

#include <benchmark/benchmark.h>

#include <glib.h>
#include <iconv.h>
#include <mdbtools.h>

#include <filesystem>
#include <memory>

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
    std::size_t ours = 0, theirs = 0;
    versus(
        state,
        [&] {
            for (const char* name : kFiles)
                data::closeFile(w.kFolder / name);
            ours = w.walk();
        },
        [&] {
            theirs = 0;
            for (const char* name : kFiles) {
                MdbHandle* mdb = mdb_open((w.kFolder / name).c_str(), MDB_NOFLAGS);
                for (MdbCatalogEntry* entry : userTables(mdb))
                    theirs += mdbWalk(mdb, entry, buffers);
                mdb_close(mdb);
            }
        });
    if (ours != theirs || ours == 0)
        state.SkipWithError("the walks saw different rows");
    state.counters["rows"] = static_cast<double>(ours);
}
BENCHMARK(BM_JetWalk)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_JetWalkAgain(benchmark::State& state)
{
    Windows w;
    std::vector<std::vector<char>> buffers;
    std::vector<MdbHandle*> handles;
    std::vector<std::pair<MdbHandle*, MdbTableDef*>> tables;
    for (const char* name : kFiles) {
        handles.push_back(mdb_open((w.kFolder / name).c_str(), MDB_NOFLAGS));
        for (MdbCatalogEntry* entry : userTables(handles.back())) {
            MdbTableDef* table = mdb_read_table(entry);
            mdb_read_columns(table);
            tables.emplace_back(handles.back(), table);
        }
    }
    std::size_t ours = 0, theirs = 0;
    versus(
        state, [&] { ours = w.walk(); },
        [&] {
            theirs = 0;
            for (auto [mdb, table] : tables)
                theirs += mdbRows(mdb, table, buffers);
        });
    for (auto [mdb, table] : tables)
        mdb_free_tabledef(table);
    for (MdbHandle* mdb : handles)
        mdb_close(mdb);
    if (ours != theirs || ours == 0)
        state.SkipWithError("the walks saw different rows");
    state.counters["rows"] = static_cast<double>(ours);
}
BENCHMARK(BM_JetWalkAgain)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
