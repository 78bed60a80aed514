// The ways a data file can fail a save, each made the way it happens and
// mended again, with the words the user must be told: a full disk, a disk
// that cannot be written, a file that cannot be read, and a file another
// program on the same drive holds (its write under way) while the user
// gives up waiting.
//
//     auto disk = test::SmallDisk::over(drive.root() / "Tavrino");
//     if (!disk) GTEST_SKIP() << test::SmallDisk::whyNot();
//     for (const test::StorageFault& f : test::storageFaults(*disk, file)) { f.fail(); ...; f.mend(); }
#pragma once

#include "platform/data/database.h"
#include "support/file_helpers.h"
#include "support/small_disk.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zk::test {

// Another program's connection to a file of the drive.
class OtherProgram {
public:
    explicit OtherProgram(const std::filesystem::path& file)
    {
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        data::addSwedishCollation(db_);
    }
    ~OtherProgram() { sqlite3_close_v2(db_); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    int run(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }
    // `sql` run as a program runs it that waits for the readers of the
    // file: a commit the engine keeps waiting while this program reads is
    // finished once the read is over, not refused at once.
    int runWaiting(const std::string& sql)
    {
        sqlite3_busy_timeout(db_, 10000);
        const int rc = run(sql);
        sqlite3_busy_timeout(db_, 0);
        return rc;
    }
    // The first column of the first row, "" when none.
    std::string text(const std::string& sql)
    {
        sqlite3_stmt* st = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW &&
            sqlite3_column_text(st, 0))
            out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

struct StorageFault {
    std::string what;
    std::function<void()> fail;
    std::function<void()> mend;
    std::string told;      // the failure's words in the notice
};

// The program waits a short while for a file another program holds, and
// asks soon: the tests answer as a user would, without waiting seconds.
class ShortBusyWait {
public:
    ShortBusyWait() { data::setBusyTimes({std::chrono::milliseconds(10), std::chrono::milliseconds(50)}); }
    ~ShortBusyWait() { data::setBusyTimes({}); }
};

// The four faults of `file` on `disk`. The locked file's question is left
// unanswered by the script, which gives up (its default button).
inline std::vector<StorageFault> storageFaults(SmallDisk& disk, const std::filesystem::path& file)
{
    auto kept = std::make_shared<std::string>();
    auto other = std::make_shared<std::unique_ptr<OtherProgram>>();
    return {
        {"full disk", [&disk] { disk.fill(); }, [&disk] { disk.empty(); }, "Disken är full."},
        {"read-only disk",
         [&disk] {
             data::closeAll();   // a disk with files open for writing cannot become read-only
             disk.makeReadOnly();
         },
         [&disk] { disk.makeWritable(); }, "Det går inte att skriva i mappen."},
        {"unreadable file",
         [file, kept] {
             data::closeAll();
             *kept = fileText(file);
             putFile(file, std::string(8192, 'Z'));
         },
         [file, kept] {
             data::closeAll();
             putFile(file, *kept);
         },
         "Filen " + file.string() +
             " är varken en databasfil av programmets format eller en äldre versions Jet-databas och kan inte öppnas."},
        {"file held by another program",
         [file, other] {
             *other = std::make_unique<OtherProgram>(file);
             (*other)->run("BEGIN IMMEDIATE");
         },
         [other] { other->reset(); }, "Filen används av ett annat program."},
    };
}

} // namespace zk::test
