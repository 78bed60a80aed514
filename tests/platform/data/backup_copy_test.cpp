// Copying a database file that the program holds open: the copy is the
// committed content of one moment, it replaces the target whole, and a
// failed copy leaves the target as it was.
#include "data_fixture.h"

#include "platform/data/backup_copy.h"
#include "support/child_program.h"
#include "support/file_helpers.h"

#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

namespace zk::test {
namespace {

namespace fs = std::filesystem;

class BackupCopyTest : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        drive.createFolder("Tavrino_Backup/Backup1");
        target = drive.root() / "Tavrino_Backup" / "Backup1" / "kunder.mdb";
    }

    std::vector<std::string> namesIn(const fs::path& copy)
    {
        std::vector<std::string> out;
        for (const auto& row : data::open(copy)->query("SELECT Navn FROM Kunde ORDER BY rowid"))
            out.push_back(data::displayText(row[0]));
        return out;
    }
    static std::string integrityOf(const fs::path& copy)
    {
        return data::displayText(data::open(copy)->query("PRAGMA integrity_check")[0][0]);
    }
    static int entriesIn(const fs::path& folder)
    {
        return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path target;
};

TEST_F(BackupCopyTest, CopyHoldsWhatWasCommittedWhileTheFileIsOpenAndBeingWritten)
{
    db->execute("UPDATE Kunde SET Tlf = ? WHERE Navn = ?", {std::string("222"), std::string("Apple")});
    db->execute("BEGIN");
    db->execute("INSERT INTO Kunde (Navn) VALUES (?)", {std::string("Halvskriven")});
    data::backupFile(file, target);
    db->execute("ROLLBACK");

    EXPECT_EQ(namesIn(target), (std::vector<std::string>{"Zebra", "Apple", "Banan", "O'Hara"}));
    EXPECT_EQ(data::open(target)->query("SELECT Tlf FROM Kunde WHERE Navn = 'Apple'")[0][0],
              data::Value(std::string("222")));
    EXPECT_EQ(integrityOf(target), "ok");
    // The source connection goes on as before.
    EXPECT_TRUE(db->isOpen());
    EXPECT_EQ(db->query("SELECT count(*) FROM Kunde")[0][0], data::Value(std::int64_t{4}));
}

TEST_F(BackupCopyTest, ReplacesAnOlderTargetWholeAndLeavesNoOtherFile)
{
    std::ofstream(target) << "an older file in the backup folder";
    data::backupFile(file, target);
    EXPECT_EQ(namesIn(target).size(), 4u);
    EXPECT_EQ(integrityOf(target), "ok");
    EXPECT_EQ(entriesIn(target.parent_path()), 1);

    // A second copy over the first, read again by a connection that holds
    // the first copy open.
    db->execute("DELETE FROM Kunde WHERE Navn = ?", {std::string("Zebra")});
    data::closeFile(target);
    data::backupFile(file, target);
    EXPECT_EQ(namesIn(target), (std::vector<std::string>{"Apple", "Banan", "O'Hara"}));
    EXPECT_EQ(entriesIn(target.parent_path()), 1);
}

TEST_F(BackupCopyTest, FailuresLeaveTheTargetAsItWas)
{
    std::ofstream(target) << "old";
    std::ofstream(drive.root() / "Tavrino" / "text.mdb") << "not a database, just some text\n";
    const fs::path backup1 = target.parent_path();
    struct Case {
        fs::path from;
        fs::path to;
        int error;
        const char* why;
    };
    const Case cases[] = {
        {drive.root() / "Tavrino" / "Medlem.mdb", target, err::FileNotFound, "missing source"},
        {drive.root() / "Saknas" / "kunder.mdb", target, err::PathNotFound, "missing source folder"},
        {file, drive.root() / "Tavrino_Backup" / "Backup6" / "kunder.mdb", err::PathNotFound,
         "missing backup folder"},
        {drive.root() / "Tavrino", target, err::FileAccess, "source is a folder"},
        {file, backup1, err::FileAccess, "target is a folder"},
        {drive.root() / "Tavrino" / "text.mdb", target, err::DatabaseOpen, "source is no database"},
    };
    for (const auto& c : cases) {
        for (bool checked : {false, true}) {
            SCOPED_TRACE(std::string(c.why) + (checked ? ", copied with its check" : ""));
            EXPECT_EQ(errorOf([&] {
                          if (checked)
                              data::backupCheckedFile(c.from, c.to);
                          else
                              data::backupFile(c.from, c.to);
                      }),
                      c.error);
            std::ifstream in(target);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
            EXPECT_EQ(entriesIn(backup1), 1) << "no temporary file is left";
        }
    }
    EXPECT_FALSE(fs::exists(drive.root() / "Tavrino_Backup" / "Backup6"));
}

// A copy made with its check: the file is checked in the same read as it
// is copied, so the copy holds the committed content the check passed (or
// found damaged), byte for byte.
TEST_F(BackupCopyTest, ACopyWithItsCheckIsTheCheckedContentByteForByte)
{
    auto bytesOf = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    db->execute("UPDATE Kunde SET Tlf = ? WHERE Navn = ?", {std::string("222"), std::string("Apple")});
    const std::string committed = bytesOf(file);
    db->execute("BEGIN");
    db->execute("INSERT INTO Kunde (Navn) VALUES (?)", {std::string("Halvskriven")});
    const data::FileCheck check = data::backupCheckedFile(file, target);
    db->execute("ROLLBACK");
    EXPECT_TRUE(check.ok());
    EXPECT_EQ(check.tables, std::vector<std::string>{"Kunde"});
    EXPECT_EQ(bytesOf(target), committed);
    EXPECT_EQ(namesIn(target), (std::vector<std::string>{"Zebra", "Apple", "Banan", "O'Hara"}));
    EXPECT_EQ(entriesIn(target.parent_path()), 1);

    // A damaged file is copied as it is and its check says so.
    const fs::path damaged = drive.root() / "Tavrino" / "skadad.mdb";
    fs::copy_file(file, damaged);
    {
        std::fstream f(damaged, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4096);   // the head of the second page, a table's
        f << std::string(100, '\x7f');
    }
    const fs::path copy = target.parent_path() / "skadad.mdb";
    EXPECT_EQ(data::backupCheckedFile(damaged, copy).fault, data::FileFault::Damaged);
    EXPECT_EQ(bytesOf(copy), bytesOf(damaged));

    // An empty file is copied and its copy found no database.
    const fs::path empty = drive.root() / "Tavrino" / "tom.mdb";
    std::ofstream(empty).close();
    EXPECT_EQ(data::backupCheckedFile(empty, target.parent_path() / "tom.mdb").fault, data::FileFault::NotADatabase);

    // In write-ahead-log mode the copy, made page by page, is checked.
    db->execute("PRAGMA journal_mode = WAL");
    db->execute("INSERT INTO Kunde (Navn) VALUES (?)", {std::string("I loggen")});
    data::closeFile(target);
    EXPECT_TRUE(data::backupCheckedFile(file, target).ok());
    EXPECT_EQ(namesIn(target), (std::vector<std::string>{"Zebra", "Apple", "Banan", "O'Hara", "I loggen"}));
}

// A copy checked before spares the check of a file only when the file holds
// its very bytes: a commit, a damaged page that leaves the size and the
// change counter as they were, the same damage written into the earlier
// copy after its check, and the same bytes in a copy no check marked are
// all checked again.
TEST_F(BackupCopyTest, OnlyTheBytesOfACheckedCopySpareTheCheck)
{
    auto damagePage = [](const fs::path& p) {
        std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4096);   // the head of the second page, a table's
        f << std::string(100, '\x7f');
    };
    struct Case {
        const char* what;
        std::function<void(const fs::path& source, const fs::path& earlier)> change;
        bool checkedBefore;
        data::FileFault fault;
    };
    const Case cases[] = {
        {"unchanged", [](const fs::path&, const fs::path&) {}, true, data::FileFault::None},
        {"a commit",
         [](const fs::path& source, const fs::path&) {
             data::open(source)->execute("UPDATE Kunde SET Tlf = '9' WHERE Navn = 'Apple'");
             data::closeAll();
         },
         false, data::FileFault::None},
        {"a damaged page", [&](const fs::path& source, const fs::path&) { damagePage(source); }, false,
         data::FileFault::Damaged},
        {"the same damage in the earlier copy",
         [&](const fs::path& source, const fs::path& earlier) {
             // A write a clock tick after the check, as any later write is.
             std::this_thread::sleep_for(std::chrono::milliseconds(20));
             damagePage(source);
             damagePage(earlier);
         },
         false, data::FileFault::Damaged},
        {"the same bytes in a copy no check marked",
         [](const fs::path& source, const fs::path& earlier) {
             fs::remove(earlier);
             fs::copy_file(source, earlier);
         },
         false, data::FileFault::None},
    };
    data::closeAll();
    const std::string original = test::fileText(file);
    const fs::path earlier = target;
    const fs::path copy = target.parent_path() / "ny.mdb";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::putFile(file, original);
        fs::remove(earlier);
        const data::FileCheck first = data::backupCheckedFile(file, earlier);
        ASSERT_TRUE(first.ok());
        EXPECT_FALSE(first.checkedBefore);
        c.change(file, earlier);
        const data::FileCheck check = data::backupCheckedFile(file, copy, data::Flush::Now, earlier);
        EXPECT_EQ(check.checkedBefore, c.checkedBefore);
        EXPECT_EQ(check.fault, c.fault);
        EXPECT_EQ(check.tables, check.ok() ? std::vector<std::string>{"Kunde"} : std::vector<std::string>{});
        EXPECT_EQ(test::fileText(copy), test::fileText(file));
    }
}

// The other program of AnotherProgramsCommitsWait...: it commits into the
// table Rad again and again, each time a few rows removed and others of
// other lengths added, so that every commit moves some of the table's
// pages, and counts its commits in Steg. It asks for the lock again every
// millisecond and stops when the file "stopp" appears beside the file.
TEST(BackupCopyWriter, DISABLED_Child)
{
    const auto file = childSetting("ZK_CHILD_FILE");
    if (!file)
        GTEST_SKIP();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file->c_str(), &db), SQLITE_OK);
    sqlite3_busy_handler(
        db,
        [](void*, int tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return tries < 60000 ? 1 : 0;
        },
        nullptr);
    const fs::path stop = fs::path(*file).parent_path() / "stopp";
    for (int round = 1; !fs::exists(stop); ++round) {
        const std::string sql =
            "BEGIN IMMEDIATE; DELETE FROM Rad WHERE rowid IN (SELECT rowid FROM Rad ORDER BY random() LIMIT 200); "
            "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 200) "
            "INSERT INTO Rad (Text) SELECT substr(hex(randomblob(1000)), 1, 100 + (i * " +
            std::to_string(round) + ") % 1900) FROM c; UPDATE Steg SET n = n + 1; COMMIT;";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    }
    sqlite3_close(db);
}

// Another program commits into the file while it is copied with its check:
// its commits wait until the copy is made, compared and checked, so every
// copy is sound and no copy is refused because the file moved under it.
TEST_F(BackupCopyTest, AnotherProgramsCommitsWaitUntilTheCopyIsCheckedAndCompared)
{
    const fs::path written = drive.root() / "Tavrino" / "fakt.mdb";
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(written.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE Rad (Text TEXT); CREATE INDEX RadText ON Rad (Text); "
                                   "CREATE TABLE Steg (n INTEGER); INSERT INTO Steg VALUES (0); "
                                   "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 10000) "
                                   "INSERT INTO Rad (Text) SELECT hex(randomblob(200 + i % 300)) FROM c;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    auto rounds = [&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(written.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_busy_timeout(db, 20000);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT n FROM Steg", -1, &st, nullptr);
        const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_finalize(st);
        sqlite3_close(db);
        return n;
    };
    Child writer("BackupCopyWriter.DISABLED_Child", {{"ZK_CHILD_FILE", written.string()}});
    ASSERT_TRUE(writer.started());
    const fs::path copy = target.parent_path() / "fakt.mdb";
    for (int i = 0; i < 8; ++i) {
        // Each copy starts once the writer is at work.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (rounds() < 1 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        SCOPED_TRACE("copy " + std::to_string(i));
        data::FileCheck check;
        EXPECT_NO_THROW(check = data::backupCheckedFile(written, copy));
        EXPECT_TRUE(check.ok());
        EXPECT_EQ(data::checkDatabase(copy).fault, data::FileFault::None);
    }
    EXPECT_GT(rounds(), 0);
    std::ofstream(written.parent_path() / "stopp").close();
    EXPECT_EQ(writer.waitOrKillAfter(std::chrono::seconds(60)).exitCode, 0);
}

// A file kept in write-ahead-log mode holds committed pages outside its own
// file until they are written back: the copy holds them all the same.
TEST_F(BackupCopyTest, AFileInWriteAheadLogModeIsCopiedWithItsLog)
{
    db->execute("PRAGMA journal_mode = WAL");
    db->execute("INSERT INTO Kunde (Navn) VALUES (?)", {std::string("I loggen")});
    ASSERT_TRUE(fs::exists(file.string() + "-wal"));
    data::backupFile(file, target);
    EXPECT_EQ(namesIn(target), (std::vector<std::string>{"Zebra", "Apple", "Banan", "O'Hara", "I loggen"}));
    EXPECT_EQ(integrityOf(target), "ok");
}

// What a check tells apart before a file is copied over a live file or into
// a backup.
TEST_F(BackupCopyTest, ACheckTellsASoundDatabaseFromEverythingElse)
{
    const fs::path folder = drive.root() / "Tavrino";
    const fs::path big = folder / "fakt.mdb";
    data::createFromScript(big, "CREATE TABLE Rad (Text TEXT(200) NOT NULL DEFAULT '' COLLATE SWEDISH);"
                                "CREATE INDEX RadText ON Rad (Text);");
    {
        auto rows = data::open(big);
        rows->execute("BEGIN");
        for (int i = 0; i < 2000; ++i)
            rows->execute("INSERT INTO Rad (Text) VALUES (?)", {std::string(150, static_cast<char>('a' + i % 26))});
        rows->execute("COMMIT");
        data::closeFile(big);
    }
    const auto bytes = fs::file_size(big);
    auto copyOf = [&](const std::string& name, const std::function<void(std::fstream&)>& change) {
        fs::path p = folder / name;
        fs::copy_file(big, p);
        std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
        change(f);
        return p;
    };
    const fs::path damagedPage = copyOf("sida.mdb", [&](std::fstream& f) {
        f.seekp(static_cast<std::streamoff>(bytes / 2));
        f << std::string(300, '\x7f');
    });
    const fs::path cut = folder / "kort.mdb";
    fs::copy_file(big, cut);
    fs::resize_file(cut, bytes / 3);
    const fs::path empty = folder / "tom.mdb";
    std::ofstream(empty).close();
    const fs::path text = folder / "text.mdb";
    std::ofstream(text) << std::string(5000, 'x');

    struct Case {
        fs::path file;
        data::FileFault fault;
        std::vector<std::string> tables;
    };
    const Case cases[] = {
        {file, data::FileFault::None, {"Kunde"}},
        {big, data::FileFault::None, {"Rad"}},
        {folder / "Medlem.mdb", data::FileFault::Missing, {}},
        {folder, data::FileFault::Missing, {}},
        {empty, data::FileFault::NotADatabase, {}},
        {text, data::FileFault::NotADatabase, {}},
        {damagedPage, data::FileFault::Damaged, {}},
        {cut, data::FileFault::Damaged, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.filename().string());
        const data::FileCheck check = data::checkDatabase(c.file);
        EXPECT_EQ(check.fault, c.fault);
        EXPECT_EQ(check.tables, c.tables);
    }
}

} // namespace
} // namespace zk::test
