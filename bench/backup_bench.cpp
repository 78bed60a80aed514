// A backup of the seventeen data files against `cp` of the same files, in
// turn in each benchmark, over one drive: 100,000 documents in fakt.mdb,
// the rest as delivered. The figure is the "ratio" counter.
//
//   BackupCopy          the copies alone (data::backupFile of each file),
//                       each flushed to the disk, against cp + sync
//   BackupCopyUnflushed the same, leaving the flush to the disk, against cp
//   BackupWhole         "Backup 1" into a folder without checked copies:
//                       copies, the check of every file, the swap of
//                       folders, against the least work that gives the same
//                       checked backup: the seventeen files copied and
//                       flushed, each under a read transaction whose bytes
//                       are checked beside the copy with PRAGMA
//                       integrity_check in plain SQLite, a thread for each
//                       file as the program has; cp + sync ("ratio_cp", a
//                       backup must be on the disk before it replaces the
//                       last one) measured in the same turns
//   BackupUnchanged     "Backup 1" again over its own checked copies, the
//                       files unchanged since: each copied and compared
//                       with the source and the checked copy, against
//                       cp + sync
//   CopyPageByPage      the copies through SQLite's online backup, page by
//                       page, as the program copied before, against cp
//
// The result of each side, checked untimed, is what its copies hold: each
// file's size and the number of documents in the copy of fakt.mdb, and for
// the checked backups whether every copy was found sound.
#include "backup/backup_files.h"
#include "platform/data/backup_copy.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/system/paths.h"
#include "stock_items.h"
#include "support/temp_drive.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <future>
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
        auto invoices = zk::data::openWindowsPath("c:\\Tavrino\\fakt.mdb");
        invoices->execute("BEGIN");
        for (int i = 0; i < 100000; ++i)
            invoices->execute("INSERT INTO fakt (Fakturanr, Navn, Adresse, Postnr, Sted, Status, Betalt, "
                              "Fakturadato, Forfallsdato, i0, d0, c0, d20, i1, d1, c1, d21) "
                              "VALUES (?, ?, 'Storgatan 12', '111 22', 'Stockholm', ?, ?, '2026-01-12', "
                              "'2026-02-11', 'Konsulttimmar', 10, 850, 25, 'Kabel 5 m', 2.5, 149.5, 25)",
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

// What the copies of the seventeen files in folder hold, each named prefix
// + the file's name (with backupNames, the name a backup folder gives it):
// each size, and the documents of fakt.mdb's copy.
std::string copies(const fs::path& folder, const std::string& prefix = "", bool backupNames = false)
{
    std::string held;
    for (std::size_t i = 0; i < drive().files.size(); ++i) {
        const fs::path& f = drive().files[i];
        const std::string name = zk::backup::kDataFiles.at(i);
        const fs::path copy = folder / (prefix + (backupNames ? name : f.filename().string()));
        std::error_code error;
        held += name + " " + std::to_string(fs::file_size(copy, error)) + " ";
        if (name == "fakt.mdb") {
            zk::bench::StockItems::Plain db(copy);
            zk::bench::Statement count(db, "SELECT COUNT(*) FROM fakt");
            held += std::to_string(sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1) + " ";
        }
    }
    return held;
}

// Each copy and then its folder flushed to the disk, as a backup must be
// before it replaces the one before it.
void syncCopies(Drive& d)
{
    for (const fs::path& f : d.files) {
        int fd = ::open((d.target / f.filename()).c_str(), O_RDONLY);
        if (fd >= 0) {
            ::fdatasync(fd);
            ::close(fd);
        }
    }
    int dir = ::open(d.target.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// Ours and cp (with sync when flushed) in turn; ours leaves its copies in
// `folder` under `prefix` + each file's name.
template <typename Ours>
void versusCp(benchmark::State& state, bool flushed, const fs::path& folder, const std::string& prefix, Ours&& ours,
              bool backupNames = false)
{
    Drive& d = drive();
    zk::bench::versus(
        state,
        [&] {
            ours();
            return [&] { return copies(folder, prefix, backupNames); };
        },
        [&] {
            const bool ran = copyWithCp(d);
            if (flushed)
                syncCopies(d);
            return [&, ran] { return ran ? copies(d.target) : std::string("cannot run /bin/cp"); };
        });
    setBytes(state);
}

// The copies alone, each flushed, against cp + sync.
void BM_BackupCopy(benchmark::State& state)
{
    Drive& d = drive();
    versusCp(state, true, d.target, "ours-", [&] {
        for (const fs::path& f : d.files)
            zk::data::backupFile(f, d.target / ("ours-" + f.filename().string()));
    });
}
BENCHMARK(BM_BackupCopy)->UseManualTime()->Unit(benchmark::kMillisecond);

// The copies alone, the flush left to the disk, against cp.
void BM_BackupCopyUnflushed(benchmark::State& state)
{
    Drive& d = drive();
    versusCp(state, false, d.target, "ours-", [&] {
        for (const fs::path& f : d.files)
            zk::data::backupFile(f, d.target / ("ours-" + f.filename().string()), zk::data::Flush::Later);
    });
}
BENCHMARK(BM_BackupCopyUnflushed)->UseManualTime()->Unit(benchmark::kMillisecond);

// The integrity check of a connection's file, with the collation the
// files' indexes are ordered by: whether it said "ok".
bool integrityOk(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    const bool ok = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
                    sqlite3_step(st) == SQLITE_ROW &&
                    std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
    sqlite3_finalize(st);
    return ok;
}

// The bytes of the open file `in` copied into `to` and flushed.
bool copyFlushed(int in, const fs::path& to)
{
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0)
        return false;
    ssize_t n = 0;
    while ((n = ::copy_file_range(in, nullptr, out, nullptr, std::size_t{1} << 30, 0)) > 0) {
    }
    const bool ok = n == 0 && ::fdatasync(out) == 0;
    return ::close(out) == 0 && ok;
}

// The checked backup in plain SQLite: each file, under one read
// transaction, copied into the target folder and flushed while the same
// bytes are checked in the source with PRAGMA integrity_check, a thread for
// each file and one for its check; then the folder flushed. The source is
// read through a descriptor opened before the transaction and closed after
// it (closing another descriptor of the file would drop the transaction's
// lock). The result is what the copies hold, and whether every check said
// "ok".
std::string copyAndCheck(Drive& d)
{
    std::vector<std::future<bool>> runs;
    for (const fs::path& f : d.files)
        runs.push_back(std::async(std::launch::async, [from = f, to = d.target / f.filename()] {
            const int in = ::open(from.c_str(), O_RDONLY);
            sqlite3* db = nullptr;
            bool ok = in >= 0 && sqlite3_open_v2(from.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
            if (ok) {
                zk::data::addSwedishCollation(db);
                ok = sqlite3_exec(db, "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) ==
                     SQLITE_OK;
            }
            if (ok) {
                auto check = std::async(std::launch::async, [db] { return integrityOk(db); });
                const bool copied = copyFlushed(in, to);
                ok = check.get() && copied;
                sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            }
            sqlite3_close(db);
            if (in >= 0)
                ::close(in);
            return ok;
        }));
    bool sound = true;
    for (auto& run : runs)
        sound = run.get() && sound;
    int dir = ::open(d.target.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return copies(d.target) + (sound ? "sound" : "not sound");
}

// "Backup 1"; the result is what its copies hold, and whether it was made.
std::string backUpOne()
{
    std::string made = "sound";
    try {
        zk::backup::backUp(1);
    } catch (const std::exception& e) {
        made = std::string("refused: ") + e.what();
    }
    return copies(zk::sys::DriveC::map(zk::backup::backupFolder(1)), "", true) + made;
}

// "Backup 1" into a folder that holds no checked copies (emptied untimed
// before each run), against the checked backup in plain SQLite, and cp +
// sync, in turn, the order turning from pair to pair.
void BM_BackupWhole(benchmark::State& state)
{
    Drive& d = drive();   // drive C is the benchmarks' drive
    const fs::path slot = zk::sys::DriveC::map(zk::backup::backupFolder(1));
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); };
    std::vector<double> ours, checked, cp;
    auto pair = [&] {
        std::string a, b;
        double tOurs = 0, tChecked = 0, tCp = 0;
        auto runOurs = [&] {
            for (const fs::path& f : d.files)
                fs::remove(slot / f.filename());
            const auto start = Clock::now();
            a = backUpOne();
            tOurs = seconds(start);
        };
        auto runChecked = [&] {
            const auto start = Clock::now();
            b = copyAndCheck(d);
            tChecked = seconds(start);
        };
        auto runCp = [&] {
            const auto start = Clock::now();
            const bool ran = copyWithCp(d);
            syncCopies(d);
            tCp = seconds(start);
            if (!ran && !state.error_occurred())
                state.SkipWithError("cannot run /bin/cp");
        };
        if (ours.size() % 2 == 0) {
            runOurs();
            runChecked();
            runCp();
        } else {
            runCp();
            runChecked();
            runOurs();
        }
        ours.push_back(tOurs);
        checked.push_back(tChecked);
        cp.push_back(tCp);
        if (a != b && !state.error_occurred())
            state.SkipWithError(zk::bench::difference(a, b).c_str());
        return tOurs;
    };
    for (auto _ : state)
        state.SetIterationTime(pair());
    while (!state.error_occurred() && ours.size() < zk::bench::kLeastPairs)
        pair();
    double mean = 0;
    for (double t : checked)
        mean += t / static_cast<double>(checked.size());
    state.counters["baseline_us"] = benchmark::Counter(mean * 1e6);
    state.counters["ratio"] = benchmark::Counter(zk::bench::Pairs::ratio(ours, checked));
    state.counters["ratio_cp"] = benchmark::Counter(zk::bench::Pairs::ratio(ours, cp));
    setBytes(state);
}
BENCHMARK(BM_BackupWhole)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Backup 1" again, over the copies the backup before it made and checked,
// the files unchanged since, against cp + sync.
void BM_BackupUnchanged(benchmark::State& state)
{
    drive();
    zk::backup::backUp(1);   // the checked copies, made once
    versusCp(state, true, zk::sys::DriveC::map(zk::backup::backupFolder(1)), "", [] { zk::backup::backUp(1); },
             true);
}
BENCHMARK(BM_BackupUnchanged)->UseManualTime()->Unit(benchmark::kMillisecond);

// The copies through SQLite's online backup, page by page, as the program
// copied before, against cp.
void BM_CopyPageByPage(benchmark::State& state)
{
    Drive& d = drive();
    versusCp(state, false, d.target, "page-", [&] {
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
    });
}
BENCHMARK(BM_CopyPageByPage)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
