// A backup of the seventeen data files against `cp` of the same files, in
// one run over one drive: 100,000 items in a stock location and 5,000
// documents, the rest as delivered.
//
//   BM_BackupCopy       the copies alone (data::backupFile of each file),
//                       each flushed to the disk
//   BM_BackupCopyUnflushed  the same, leaving the flush to the disk
//   BM_BackupWhole      "Backup 1": copies, their checks, the swap of folders
//   BM_CopyPageByPage   the copies through SQLite's online backup, page by
//                       page, as the program copied before
//   BM_BaselineCp       /bin/cp of the seventeen files into a folder
//   BM_BaselineCpFlushed    the same, each copy then flushed to the disk
//
// The copying itself: BM_BackupCopyUnflushed / BM_BaselineCp. A whole
// backup, which must be on the disk before it replaces the last one:
// BM_BackupWhole / BM_BaselineCpFlushed.
#include "backup/backup_files.h"
#include "platform/data/backup_copy.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/system/paths.h"
#include "support/temp_drive.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The drive, made once for all the benchmarks.
struct Drive {
    zk::test::TempDrive drive;
    std::vector<fs::path> files;
    fs::path target;
    Drive()
    {
        zk::data::installIfMissing(drive.root());
        auto stock = zk::data::openWindowsPath("c:\\ZK_Lager\\LAGER.MDB");
        stock->execute("BEGIN");
        for (int i = 0; i < 100000; ++i)
            stock->execute("INSERT INTO Lager1 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES (?, ?, ?, ?, ?, ?)",
                           {"Vara " + std::to_string(i), std::string("Förpackning om tio styck"),
                            static_cast<double>(i % 50), 12.5 + i % 100, 1.0, std::string("st")});
        stock->execute("COMMIT");
        auto invoices = zk::data::openWindowsPath("c:\\Tavrino\\fakt.mdb");
        invoices->execute("BEGIN");
        for (int i = 0; i < 5000; ++i)
            invoices->execute("INSERT INTO fakt (Fakturanr, Navn, Status, Betalt) VALUES (?, ?, ?, ?)",
                              {std::int64_t{20000 + i}, "Kund " + std::to_string(i), std::string("F"),
                               std::string("Nej")});
        invoices->execute("COMMIT");
        zk::data::closeAll();
        for (const char* name : zk::backup::kDataFiles)
            files.push_back(zk::sys::DriveC::map(zk::backup::productFile(name)));
        target = drive.root() / "Kopia";
        fs::create_directories(target);
    }
};

Drive& drive()
{
    static Drive d;
    return d;
}

void setBytes(benchmark::State& state)
{
    std::uintmax_t bytes = 0;
    for (const fs::path& f : drive().files)
        bytes += fs::file_size(f);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_BackupCopy(benchmark::State& state)
{
    Drive& d = drive();
    for (auto _ : state)
        for (const fs::path& f : d.files)
            zk::data::backupFile(f, d.target / f.filename());
    setBytes(state);
}
BENCHMARK(BM_BackupCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BackupCopyUnflushed(benchmark::State& state)
{
    Drive& d = drive();
    for (auto _ : state)
        for (const fs::path& f : d.files)
            zk::data::backupFile(f, d.target / f.filename(), zk::data::Flush::Later);
    setBytes(state);
}
BENCHMARK(BM_BackupCopyUnflushed)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BackupWhole(benchmark::State& state)
{
    drive();
    for (auto _ : state)
        zk::backup::backUp(1);
    setBytes(state);
}
BENCHMARK(BM_BackupWhole)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CopyPageByPage(benchmark::State& state)
{
    Drive& d = drive();
    for (auto _ : state) {
        for (const fs::path& f : d.files) {
            sqlite3* from = nullptr;
            sqlite3* to = nullptr;
            sqlite3_open_v2(f.c_str(), &from, SQLITE_OPEN_READONLY, nullptr);
            const fs::path copy = d.target / ("page-" + f.filename().string());
            fs::remove(copy);
            sqlite3_open_v2(copy.c_str(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
            sqlite3_exec(to, "PRAGMA journal_mode = OFF", nullptr, nullptr, nullptr);
            sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
            sqlite3_backup_step(b, -1);
            sqlite3_backup_finish(b);
            sqlite3_close(to);
            sqlite3_close(from);
        }
    }
    setBytes(state);
}
BENCHMARK(BM_CopyPageByPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// /bin/cp of the seventeen files into the target folder; false when cp
// cannot be run.
bool copyWithCp(Drive& d)
{
    std::vector<std::string> args = {"cp", "-f"};
    for (const fs::path& f : d.files)
        args.push_back(f.string());
    args.push_back(d.target.string());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, "/bin/cp", nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_BaselineCp(benchmark::State& state)
{
    Drive& d = drive();
    for (auto _ : state) {
        if (!copyWithCp(d)) {
            state.SkipWithError("cannot run /bin/cp");
            return;
        }
    }
    setBytes(state);
}
BENCHMARK(BM_BaselineCp)->Unit(benchmark::kMillisecond)->UseRealTime();

// cp, then each copy flushed to the disk, as a backup must be before it
// replaces the one before it.
void BM_BaselineCpFlushed(benchmark::State& state)
{
    Drive& d = drive();
    std::vector<fs::path> copies;
    for (const fs::path& f : d.files)
        copies.push_back(d.target / f.filename());
    for (auto _ : state) {
        if (!copyWithCp(d)) {
            state.SkipWithError("cannot run /bin/cp");
            return;
        }
        zk::data::flushFiles(copies);
    }
    setBytes(state);
}
BENCHMARK(BM_BaselineCpFlushed)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
