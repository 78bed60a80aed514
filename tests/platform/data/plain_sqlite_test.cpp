// The delivered data files as a stock SQLite without the program's SWEDISH
// collation reads them, as the README's paragraph on the `sqlite3` shell
// tells it: which files refuse their integrity check, and that the ways
// it gives for reading, sorting, counting and checking records work.
#include "platform/data/install.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A connection of a plain SQLite, read-only, without the program's collation.
class Plain {
public:
    explicit Plain(const fs::path& file)
    {
        EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << file;
    }
    ~Plain() { sqlite3_close(db_); }
    Plain(const Plain&) = delete;
    Plain& operator=(const Plain&) = delete;

    // The first column of every row, joined by "|"; or "error: " and what
    // SQLite said.
    std::string run(const std::string& sql)
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            return std::string("error: ") + sqlite3_errmsg(db_);
        std::string out;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(st, 0);
            out += (out.empty() ? "" : "|") + std::string(text ? reinterpret_cast<const char*>(text) : "");
        }
        const std::string failed = rc == SQLITE_DONE ? "" : std::string("error: ") + sqlite3_errmsg(db_);
        sqlite3_finalize(st);
        return failed.empty() ? out : failed;
    }

private:
    sqlite3* db_ = nullptr;
};

std::string readme()
{
    std::ifstream in(fs::path(ZK_TEST_DATA_DIR).parent_path().parent_path() / "README.md");
    std::stringstream read;
    read << in.rdbuf();
    // Lines joined, each run of blanks one blank.
    std::string text;
    for (char c : read.str()) {
        if (c == '\n')
            c = ' ';
        if (c != ' ' || text.empty() || text.back() != ' ')
            text += c;
    }
    return text;
}

// The README's paragraph on the shell, lines joined.
std::string shellParagraph()
{
    const std::string text = readme();
    const std::size_t from = text.find("**The files in the `sqlite3` shell.**");
    EXPECT_NE(from, std::string::npos);
    return from == std::string::npos ? std::string() : text.substr(from, text.find("## ", from) - from);
}

const std::string kNoCollation = "error: no such collation sequence: SWEDISH";

} // namespace

// The files the README names are exactly those whose integrity check a
// plain SQLite refuses for want of the collation; every other file passes
// it there, and the program's own check passes them all.
TEST(PlainSqlite, TheFilesWhoseCheckNeedsTheCollationAreTheOnesTheReadmeNames)
{
    const std::string paragraph = shellParagraph();
    const std::size_t from = paragraph.find("in the 13 files");
    ASSERT_NE(from, std::string::npos) << paragraph;
    const std::string list = paragraph.substr(from, paragraph.find(") also", from) - from);
    std::set<std::string> named;
    const std::regex file("`([A-Za-z0-9]+\\.(mdb|MDB))`");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), file); it != std::sregex_iterator(); ++it)
        named.insert((*it)[1]);
    if (list.find("`POSTNR1.MDB` … `POSTNR7.MDB`") != std::string::npos)
        for (int n = 2; n < 7; ++n)
            named.insert("POSTNR" + std::to_string(n) + ".MDB");

    std::set<std::string> refused;
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(zk::data::deliveredDir())) {
        const std::string name = e.path().filename().string();
        if (!e.is_regular_file() || (!name.ends_with(".mdb") && !name.ends_with(".MDB")))
            continue;
        ++files;
        Plain db(e.path());
        const std::string checked = db.run("PRAGMA integrity_check");
        if (checked == kNoCollation) {
            refused.insert(name);
            EXPECT_EQ(db.run("PRAGMA quick_check"), kNoCollation) << name;
        } else {
            EXPECT_EQ(checked, "ok") << name;
        }
    }
    EXPECT_EQ(files, 25);
    EXPECT_EQ(refused.size(), 13u);
    EXPECT_EQ(refused, named) << list;
    EXPECT_NE(paragraph.find("on the other 12 files"), std::string::npos);
}

// What the README says a plain SQLite meets in a file with such an index,
// and the ways it gives that work there.
TEST(PlainSqlite, TheReadmesWaysOfReadingWorkWithoutTheCollation)
{
    const std::string paragraph = shellParagraph();
    Plain kunder(zk::data::deliveredDir() / "Tavrino" / "kunder.mdb");
    Plain fakt(zk::data::deliveredDir() / "Tavrino" / "fakt.mdb");
    // Met in every file, and in the files with an index over a text field.
    EXPECT_EQ(fakt.run("SELECT Navn FROM fakt ORDER BY Navn"), kNoCollation);
    EXPECT_EQ(fakt.run("SELECT Navn FROM fakt WHERE Navn = 'x'"), kNoCollation);
    EXPECT_EQ(kunder.run("SELECT count(*) FROM Kunde"), kNoCollation);
    // The ways on, as the README writes them.
    for (const char* way : {"'SELECT * FROM Kunde'", "ORDER BY Navn COLLATE NOCASE",
                            "WHERE Navn = 'berg & söner hb' COLLATE NOCASE", "SELECT count(*) FROM Kunde NOT INDEXED",
                            ".dump | grep 'CORRUPTION ERROR'"})
        EXPECT_NE(paragraph.find(way), std::string::npos) << way;
    const std::string all = kunder.run("SELECT Navn FROM Kunde");
    EXPECT_NE(all.find("Berg & Söner HB"), std::string::npos) << all;
    EXPECT_EQ(kunder.run("SELECT Navn FROM Kunde ORDER BY Navn COLLATE NOCASE").find("error"), std::string::npos);
    EXPECT_EQ(kunder.run("SELECT Navn FROM Kunde WHERE Navn = 'berg & söner hb' COLLATE NOCASE"), "Berg & Söner HB");
    EXPECT_EQ(kunder.run("SELECT count(*) FROM Kunde NOT INDEXED"),
              std::to_string(std::count(all.begin(), all.end(), '|') + 1));
    // NOCASE, as the README says, folds only A to Z and puts Ä before Å.
    EXPECT_EQ(kunder.run("SELECT n FROM (SELECT 'Åberg' AS n UNION ALL SELECT 'Ängel' UNION ALL SELECT 'adam') "
                         "ORDER BY n COLLATE NOCASE"),
              "adam|Ängel|Åberg");
}

// The shell's .dump reads every record and marks a table it cannot read;
// run where a stock `sqlite3` shell is installed.
TEST(PlainSqlite, TheShellsDumpMarksADamagedTable)
{
    if (std::system("command -v sqlite3 >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no sqlite3 shell on this machine";
    const fs::path dir = fs::temp_directory_path() / ("zk-plain-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path copy = dir / "POSTNR1.MDB";
    fs::copy_file(zk::data::deliveredDir() / "Tavrino" / "POSTNR1.MDB", copy, fs::copy_options::overwrite_existing);
    auto marks = [&] {
        const std::string command = "sqlite3 -readonly '" + copy.string() + "' .dump 2>/dev/null | grep -c 'CORRUPTION ERROR'";
        FILE* p = ::popen(command.c_str(), "r");
        char buffer[64] = {};
        const std::size_t got = p ? std::fread(buffer, 1, sizeof buffer - 1, p) : 0;
        if (p)
            ::pclose(p);
        return std::string(buffer, got);
    };
    EXPECT_EQ(marks(), "0\n") << "a sound file";
    {
        std::fstream f(copy, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(2 * 4096);
        f << std::string(3000, '\x5a');
    }
    EXPECT_NE(marks(), "0\n") << "a table page overwritten";
    fs::remove_all(dir);
}
