// The first-start installation and the delivered stock database.
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/data/recordset.h"
#include "platform/system/errors.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zk::test {
namespace {

namespace fs = std::filesystem;

class Install : public ::testing::Test {
protected:
    void TearDown() override { data::closeAll(); }
    TempDrive drive;
};

TEST_F(Install, LaysOutTheDeliveredFoldersAndFilesOnANewDrive)
{
    ASSERT_TRUE(data::installIfMissing(drive.root()));
    for (const char* folder : {"Tavrino", "ZK_Lager", "ZK_Kalk", "ZK_Time", "Tavrino_Backup/Backup1",
                               "Tavrino_Backup/Backup5"}) {
        SCOPED_TRACE(folder);
        EXPECT_TRUE(fs::is_directory(drive.root() / folder));
    }
    EXPECT_TRUE(fs::is_regular_file(drive.root() / "ZK_Lager" / "LAGER.MDB"));
    EXPECT_FALSE(fs::exists(drive.root() / "ZK_Lager" / "control.cfg"));   // the terms are not accepted
    // Nothing is left beside the root.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(drive.root().parent_path()))
        if (e.path().filename().string().find(drive.root().filename().string() + ".install") != std::string::npos)
            ++entries;
    EXPECT_EQ(entries, 0);
}

TEST_F(Install, TouchesNothingWhenTheRootExists)
{
    drive.create();
    std::ofstream(drive.root() / "mine.txt") << "user data";
    EXPECT_FALSE(data::installIfMissing(drive.root()));
    EXPECT_FALSE(fs::exists(drive.root() / "ZK_Lager"));
    EXPECT_FALSE(fs::exists(drive.root() / "Tavrino"));
    EXPECT_TRUE(fs::exists(drive.root() / "mine.txt"));
}

TEST_F(Install, AFailingScriptLeavesNoRoot)
{
    fs::path scripts = fs::temp_directory_path() / (drive.root().filename().string() + "-scripts");
    fs::create_directories(scripts / "Tavrino");
    std::ofstream(scripts / "Tavrino" / "good.mdb.sql") << "CREATE TABLE t (a LONG);";
    std::ofstream(scripts / "Tavrino" / "bad.mdb.sql") << "CREATE TABLE t (a LONG); INSERT INTO u VALUES (1);";
    try {
        data::installIfMissing(drive.root(), scripts);
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::Database);
    }
    EXPECT_FALSE(fs::exists(drive.root()));
    fs::remove_all(scripts);
}

TEST_F(Install, TheStockDatabaseHasTenLocationsWithTheirItemFields)
{
    ASSERT_TRUE(data::installIfMissing(drive.root()));
    auto db = data::openWindowsPath("c:\\ZK_Lager\\LAGER.MDB");

    struct Field {
        const char* name;
        data::FieldType type;
        int size;
    };
    const Field itemFields[] = {
        {"Vare", data::FieldType::Text, 50},   {"Info", data::FieldType::Text, 50},
        {"Beholdning", data::FieldType::Double, 0}, {"Pris", data::FieldType::Currency, 0},
        {"Antall", data::FieldType::Double, 0}, {"Enhet", data::FieldType::Text, 10},
    };
    for (int n = 1; n <= 10; ++n) {
        std::string table = "Lager" + std::to_string(n);
        SCOPED_TRACE(table);
        const auto& fields = db->fields(table);
        ASSERT_EQ(fields.size(), std::size(itemFields));
        for (std::size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(fields[i].name, itemFields[i].name);
            EXPECT_EQ(fields[i].type, itemFields[i].type);
            EXPECT_EQ(fields[i].size, itemFields[i].size);
            EXPECT_FALSE(fields[i].required);
        }
        // More items than the register minimum of three, each with a name.
        data::Recordset items(db, table);
        EXPECT_GE(items.recordCount(), 4);
        for (int row = 0; row < items.recordCount(); ++row) {
            items.moveTo(row);
            EXPECT_FALSE(items.text("Vare").empty());
            EXPECT_NO_THROW(items.number("Pris"));
        }
    }
    data::Recordset names(db, "Navn");
    ASSERT_EQ(names.fields().size(), 1u);
    EXPECT_EQ(names.fields()[0].size, 50);
    EXPECT_EQ(names.recordCount(), 10);
    for (int row = 0; row < 10; ++row) {
        names.moveTo(row);
        EXPECT_FALSE(names.text("Navn").empty());
    }
    // The product folder's name of the file is the same file.
    EXPECT_EQ(data::openWindowsPath("c:\\Tavrino\\lager.mdb").get(), db.get());
}

TEST_F(Install, AnInventoryWriteBehavesAsTheLocationExpects)
{
    ASSERT_TRUE(data::installIfMissing(drive.root()));
    data::Recordset items(data::openWindowsPath("c:\\ZK_Lager\\LAGER.MDB"), "Lager1");
    items.addNew();
    items.setText("Vare", "Ny vara");
    items.setText("Beholdning", "3");
    items.setText("Pris", "2,50");
    items.setText("Antall", "0");
    items.update();
    EXPECT_EQ(items.text("Pris"), "2,5");
    EXPECT_EQ(items.text("Enhet"), "");
    items.edit();
    items.setText("Enhet", "12345678901");
    EXPECT_THROW(items.update(), RuntimeError);
    items.cancelUpdate();
    items.edit();
    items.setText("Beholdning", "");
    EXPECT_THROW(items.update(), RuntimeError);
}

} // namespace
} // namespace zk::test
