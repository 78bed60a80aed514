// Records delivered in a comma-separated file of their own, read by a schema
// script through delivered_csv, and the post-code books built that way.
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/system/errors.h"
#include "support/file_helpers.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

namespace zk::test {
namespace {

namespace fs = std::filesystem;

// The path in delivered_csv is relative to the folder given as createFromScript's third argument.
// Each element of the JSON array is one record, itself an array whose fields are picked by
// position, 0 into a and 1 into b.
constexpr const char* kScript =
    "CREATE TABLE t (a TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH, b TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH);"
    "INSERT INTO t (a, b) SELECT value ->> 0, value ->> 1 FROM json_each(delivered_csv('rows/t.csv'));";

// Rows come back in the order they were inserted, each as "a|b". The values are copied to strings
// before closeAll ends the use of the database.
std::vector<std::string> rowsOf(const fs::path& file)
{
    std::vector<std::string> out;
    for (const auto& r : data::open(file)->query("SELECT a, b FROM t ORDER BY rowid"))
        out.push_back(data::displayText(r[0]) + "|" + data::displayText(r[1]));
    data::closeAll();
    return out;
}

TEST(DeliveredRows, EveryLineAfterTheHeaderIsARowAsWritten)
{
    TempDrive drive;
    drive.create();
    // The header gives no row, nor does the blank line. CRLF and bare LF both end a line, while
    // quotes, backslashes and leading zeros reach the table unchanged: "0010,OSLO" becomes
    // "0010|OSLO".
    putFile(drive.root() / "data/rows/t.csv",
            "postnr,ort\r\n0010,OSLO\r\n111 22,\"Stockholm\"\r\n\r\n753 20,Upp\\sala\nÅre 1,Åre\n");
    data::createFromScript(drive.root() / "t.mdb", kScript, drive.root() / "data");
    EXPECT_EQ(rowsOf(drive.root() / "t.mdb"), (std::vector<std::string>{"0010|OSLO", "111 22|\"Stockholm\"",
                                                                         "753 20|Upp\\sala", "Åre 1|Åre"}));
}

TEST(DeliveredRows, AFileOutsideTheDataFolderOrMissingFailsTheScript)
{
    TempDrive drive;
    drive.create();
    putFile(drive.root() / "secret.csv", "a,b\nx,y\n");
    // One name steps up out of the data folder, one is absolute and one names no file there.
    for (const char* name : {"../secret.csv", "/etc/passwd", "rows/none.csv"}) {
        SCOPED_TRACE(name);
        std::string script = kScript;
        // 10 is the length of "rows/t.csv", so the SQL quotes around the name stay.
        script.replace(script.find("rows/t.csv"), 10, name);
        EXPECT_THROW(data::createFromScript(drive.root() / "t.mdb", script, drive.root() / "data"), zk::RuntimeError);
        // CREATE TABLE runs before the failing INSERT, yet no database may be left behind.
        EXPECT_FALSE(fs::exists(drive.root() / "t.mdb"));
    }
}

TEST(DeliveredRows, TheSevenPostCodeBooksHoldTheSwedishAndNorwegianCodes)
{
    TempDrive drive;
    data::installIfMissing(drive.root());
    for (int copy = 1; copy <= 7; ++copy) {
        SCOPED_TRACE(copy);
        auto book = data::open(drive.root() / "Tavrino" / ("POSTNR" + std::to_string(copy) + ".MDB"));
        auto count = book->query("SELECT count(*) FROM Postnrba");
        EXPECT_EQ(data::displayText(count.at(0).at(0)), "20585");
        auto first = book->query("SELECT Sted FROM Postnrba WHERE Postnr = ? ORDER BY rowid LIMIT 1", {"111 22"});
        EXPECT_EQ(data::displayText(first.at(0).at(0)), "Stockholm");
        // The lower-case name has to match through the collation, and the code must keep its
        // leading zeros.
        auto oslo = book->query("SELECT Postnr FROM Postnrba WHERE Sted = ? COLLATE SWEDISH ORDER BY rowid LIMIT 1",
                                {"oslo"});
        EXPECT_EQ(data::displayText(oslo.at(0).at(0)), "0001");
    }
    data::closeAll();
}

} // namespace
} // namespace zk::test
