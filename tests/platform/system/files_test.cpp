// File operations, the print line of sequential files and the flag file.
#include "platform/system/files.h"

#include "platform/system/error_number.h"
#include "platform/system/runtime.h"
#include "support/file_helpers.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <string>

using namespace zk;
using namespace zk::sys;
using zk::test::errorNumberOf;
using zk::test::fileText;
namespace fs = std::filesystem;

namespace {

// Works in a fresh temporary folder (the test drive's root).
class FilesTest : public ::testing::Test {
protected:
    // Runs before each test body; at() and put() build on the root folder made here.
    void SetUp() override { drive_.create(); }
    // An empty relative path gives the root folder itself, which ReadCharsFailures uses to try
    // reading a folder.
    fs::path at(const std::string& relative) const { return drive_.root() / relative; }
    // Returns the path so that a test can write a file and use it in one step. Tests pass names
    // such as src/a.mdb without making the folder first, so they count on putFile to create it.
    fs::path put(const std::string& relative, std::string_view content) const
    {
        test::putFile(at(relative), content);
        return at(relative);
    }

    test::TempDrive drive_;
};

TEST_F(FilesTest, ReadCharsReadsExactlyNCharacters)
{
    struct Case { std::string content; int n; std::string expected; };
    // The first text is 1 + 113 + 2 = 116 characters long, and reading 50 of them stops well
    // before the line end. The euro sign takes three bytes in UTF-8 but counts as one character.
    const Case cases[] = {
        {"1" + std::string(113, ' ') + "\r\n", 50, "1" + std::string(49, ' ')},
        {"ab\r\ncd", 4, "ab\r\n"},        // CR and LF count one each
        {"åäö\r\n", 4, "åäö\r"},          // characters, not bytes
        {"abc", 3, "abc"},
        {"abc", 0, ""},
        {"€x", 1, "€"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        const auto p = put("in.txt", c.content);
        EXPECT_EQ(readChars(p, c.n), c.expected);
    }
}

TEST_F(FilesTest, ReadCharsFailures)
{
    put("short.txt", "1\r\n");
    struct Case { std::string file; int n; int error; };
    // The file holds three characters, so asking for four already fails. A missing file in an
    // existing folder and a missing folder give different error numbers.
    const Case cases[] = {
        {"short.txt", 50, err::InputPastEnd},
        {"short.txt", 4, err::InputPastEnd},
        {"missing.txt", 1, err::FileNotFound},
        {"nofolder/control.cfg", 1, err::PathNotFound},
        {"", 1, err::FileAccess},   // the folder itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(errorNumberOf([&] { readChars(at(c.file), c.n); }), c.error);
    }
    // Reading exactly up to the end is allowed; one character more is the error above.
    EXPECT_EQ(readChars(at("short.txt"), 3), "1\r\n");
}

TEST_F(FilesTest, ReadCharsAcrossReadBuffers)
{
    // The two bytes of "ö" are bytes 4095 and 4096 counted from 0, so a reader that takes 4096
    // bytes at a time gets the character in two halves and has to join them.
    const std::string big = std::string(4095, 'a') + "ö" + std::string(10000, 'b');
    const auto p = put("big.txt", big);
    EXPECT_EQ(readChars(p, 4096), std::string(4095, 'a') + "ö");
    // 5000 characters are 5001 bytes here, as "ö" takes two.
    EXPECT_EQ(readChars(p, 5000).size(), 5001u);
}

TEST_F(FilesTest, PrintLineStepsToFourteenColumnZones)
{
    struct Case { std::vector<PrintItem> items; std::string expected; };
    // The flag of an item tells whether the line moves to the next zone after its text. Zones
    // start at columns 1, 15, 29 and so on: after 13 characters one blank is enough, but after 14
    // the line already stands at column 15 and a whole zone of 14 blanks follows.
    const Case cases[] = {
        {{{"1", true}, {std::string(100, ' '), false}}, "1" + std::string(113, ' ') + "\r\n"},
        {{{"", true}}, std::string(14, ' ') + "\r\n"},                  // at column 1 it still moves
        {{{std::string(13, 'x'), true}, {"y", false}}, std::string(13, 'x') + " y\r\n"},
        {{{std::string(14, 'x'), true}, {"y", false}}, std::string(14, 'x') + std::string(14, ' ') + "y\r\n"},
        {{{"a", true}, {"b", true}, {"c", false}}, "a" + std::string(13, ' ') + "b" + std::string(13, ' ') + "c\r\n"},
        {{{"å", true}, {"b", false}}, "å" + std::string(13, ' ') + "b\r\n"},   // columns are characters
        {{{"a", false}, {"b", false}}, "ab\r\n"},
        {{}, "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(printLine(c.items), c.expected);
    }
}

TEST_F(FilesTest, FlagFileWrittenThenReadIsAccepted)
{
    const auto p = at("control.cfg");
    // Joins the three steps: printLine builds the line, writeFile stores it unchanged and
    // readChars takes the first 50 characters back, "1" and 49 blanks, which val reads as 1.
    writeFile(p, printLine({{"1", true}, {std::string(100, ' '), false}}));
    EXPECT_EQ(fs::file_size(p), 116u);
    EXPECT_EQ(rt::val(readChars(p, 50)), 1);
}

TEST_F(FilesTest, WriteFileCreatesOrEmpties)
{
    const auto p = at("out.txt");
    writeFile(p, "first content");
    // The second text is shorter than the first, so bytes left over from an earlier write would
    // show.
    writeFile(p, "new");
    EXPECT_EQ(fileText(p), "new");
    writeFile(p, "");
    EXPECT_EQ(fs::file_size(p), 0u);
    EXPECT_EQ(errorNumberOf([&] { writeFile(at("nofolder/x.txt"), "x"); }), err::PathNotFound);
}

TEST_F(FilesTest, ExistsTests)
{
    put("a.txt", "x");
    EXPECT_TRUE(fileExists(at("a.txt")));
    EXPECT_FALSE(fileExists(at("b.txt")));
    // Each test answers for its own kind: a folder is no file, and a.txt below is no folder.
    EXPECT_FALSE(fileExists(drive_.root()));
    EXPECT_TRUE(folderExists(drive_.root()));
    EXPECT_FALSE(folderExists(at("a.txt")));
    EXPECT_FALSE(folderExists(at("none")));
}

TEST_F(FilesTest, MakeFolder)
{
    makeFolder(at("Logo"));
    EXPECT_TRUE(folderExists(at("Logo")));
    // An existing folder is an error, not a silent success, so callers have to ask folderExists
    // first. Missing parent folders are not created either.
    EXPECT_EQ(errorNumberOf([&] { makeFolder(at("Logo")); }), err::FileAccess);
    EXPECT_EQ(errorNumberOf([&] { makeFolder(at("none/Logo")); }), err::PathNotFound);
}

TEST_F(FilesTest, DeleteFile)
{
    put("logo.jpg", "x");
    deleteFile(at("logo.jpg"));
    EXPECT_FALSE(fileExists(at("logo.jpg")));
    EXPECT_EQ(errorNumberOf([&] { deleteFile(at("logo.jpg")); }), err::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { deleteFile(at("none/logo.jpg")); }), err::PathNotFound);
    // deleteFile refuses a folder with FileAccess, although it exists.
    EXPECT_EQ(errorNumberOf([&] { deleteFile(drive_.root()); }), err::FileAccess);
}

TEST_F(FilesTest, CopyFileReplacesTheTargetWhole)
{
    const std::string content(200000, 'k');
    put("src/LAGER.MDB", content);
    put("dst/LAGER.MDB", "old and longer than nothing");
    copyFile(at("src/LAGER.MDB"), at("dst/LAGER.MDB"));
    EXPECT_EQ(fileText(at("dst/LAGER.MDB")), content);
    // The same call creates a target that does not exist yet.
    copyFile(at("src/LAGER.MDB"), at("dst/new.mdb"));
    EXPECT_EQ(fileText(at("dst/new.mdb")), content);
    // nothing but the two targets is left beside them
    EXPECT_EQ(std::distance(fs::directory_iterator(at("dst")), fs::directory_iterator()), 2);
}

TEST_F(FilesTest, CopyFileFailuresLeaveTheTarget)
{
    put("src/a.mdb", "new");
    put("dst/a.mdb", "old");
    struct Case { const char* from; const char* to; int error; };
    // The first two cases fail at the source, the third at a missing target folder, which is not
    // created, and the last because the source is a folder.
    const Case cases[] = {
        {"src/lager.ldb", "dst/a.mdb", err::FileNotFound},
        {"nosrc/a.mdb", "dst/a.mdb", err::PathNotFound},
        {"src/a.mdb", "Backup1/a.mdb", err::PathNotFound},
        {"src", "dst/a.mdb", err::FileAccess},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        EXPECT_EQ(errorNumberOf([&] { copyFile(at(c.from), at(c.to)); }), c.error);
    }
    // A copy that emptied its target before it had opened the source would have lost "old" in the
    // cases above.
    EXPECT_EQ(fileText(at("dst/a.mdb")), "old");
    EXPECT_FALSE(folderExists(at("Backup1")));
}

} // namespace
