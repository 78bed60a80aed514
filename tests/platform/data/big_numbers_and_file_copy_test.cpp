// Fields and file operations the later modules stand on: a 64-bit whole
// number kept exact, and a whole-file copy over a database file the program
// has open.
#include "data_fixture.h"

#include "platform/system/files.h"

#include <cstdint>
#include <limits>

namespace zk::test {
namespace {

class WholeNumbers64 : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        db->execute("CREATE TABLE Kalkyl (Belopp BIGINT)");
    }
};

TEST_F(WholeNumbers64, KeepEveryDigitAndRefuseWhatIsNoWholeNumberOfTheirRange)
{
    EXPECT_EQ(db->fields("Kalkyl")[0].type, data::FieldType::BigInt);
    EXPECT_TRUE(db->fields("Kalkyl")[0].isNumeric());
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* what;
        data::Value written;
        std::string stored;     // "" when refused
        int error;
    } cases[] = {
        {"beyond a double's digits", std::int64_t{9007199254740993}, "9007199254740993", 0},
        {"the largest", most, "9223372036854775807", 0},
        {"as typed text", std::string(" -9223372036854775808 "), "-9223372036854775808", 0},
        {"regional decimals round to a whole", std::string("12,5"), "12", 0},
        {"text past the range", std::string("9223372036854775808"), "", err::Overflow},
        {"a double past the range", 1e19, "", err::Overflow},
        {"not a number", std::string("tolv"), "", err::DataTypeConversion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data::Recordset rs(db, "Kalkyl");
        rs.addNew();
        int error = errorOf([&] {
            rs.setValue("Belopp", c.written);
            rs.update();
        });
        EXPECT_EQ(error, c.error);
        if (error != 0) {
            rs.cancelUpdate();
            continue;
        }
        rs.moveLast();
        EXPECT_EQ(rs.text("Belopp"), c.stored);
        EXPECT_EQ(data::displayText(db->query("SELECT Belopp FROM Kalkyl ORDER BY rowid DESC LIMIT 1")[0][0]),
                  c.stored);
    }
}

// A file copied over an open database file: the program's connection is
// closed by the copy itself, and the next read sees the new file.
TEST_F(DataTest, ACopyOverAnOpenDatabaseFileIsReadFreshAfterwards)
{
    std::filesystem::path other = drive.root() / "Tavrino" / "annan.mdb";
    data::createFromScript(other, "CREATE TABLE Kunde (Navn TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH);"
                                  "INSERT INTO Kunde VALUES ('Ny kund');");
    data::Recordset before(db, "Kunde");
    EXPECT_EQ(before.recordCount(), 4);
    ASSERT_TRUE(db->isOpen());

    sys::copyFile(other, file);

    EXPECT_FALSE(db->isOpen());
    EXPECT_EQ(db->query("SELECT Navn FROM Kunde"), (std::vector<std::vector<data::Value>>{{std::string("Ny kund")}}));
    EXPECT_EQ(db->query("PRAGMA integrity_check")[0][0], data::Value(std::string("ok")));
}

} // namespace
} // namespace zk::test
