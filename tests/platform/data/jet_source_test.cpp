// An older version's Jet database file as a read-only source: its kind told
// by its first bytes, its tables walked through a data control in stored
// order with the values the old program stored, every write refused, and
// damaged or foreign files told in Swedish without a crash.
#include "data_fixture.h"
#include "jet_files.h"
#include "support/file_helpers.h"

#include "platform/data/data_control.h"
#include "platform/forms/application.h"
#include "platform/forms/driver.h"
#include "platform/system/text.h"

#include <functional>
#include <random>

namespace zk::test {
namespace {

namespace fs = std::filesystem;

// What the next OldDataForm shows: a file by its Windows path, a table and
// the fields of its boxes.
struct OldData {
    std::string file, table;
    std::vector<std::string> fields;
};
OldData nextOldData;

// A window over an older version's file, as the takeovers show one.
class OldDataForm : public forms::Form {
public:
    explicit OldDataForm(forms::Application& a) : Form(a, "OldDataForm")
    {
        Data1.setDatabaseName(nextOldData.file);
        Data1.setRecordSource(nextOldData.table);
        for (const auto& field : nextOldData.fields) {
            boxes.push_back(std::make_unique<forms::TextBox>(*this, "Text" + std::to_string(boxes.size() + 1)));
            boxes.back()->bind(Data1, field);
        }
    }
    // The bound boxes' texts, joined by "|".
    std::string shown() const
    {
        std::string out;
        for (const auto& b : boxes)
            out += (out.empty() ? "" : "|") + b->text();
        return out;
    }
    data::DataControl Data1{*this, "Data1"};
    std::vector<std::unique_ptr<forms::TextBox>> boxes;
};

class JetSourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        drive.create();
        app = std::make_unique<forms::Application>();
        app->setDialogs(dialogs);
        user = std::make_unique<forms::Driver>(*app);
    }
    void TearDown() override
    {
        user.reset();
        app.reset();
        data::closeAll();
    }

    // The shared file copied where an older version kept its data.
    std::string place(const fs::path& file, const std::string& windowsPath)
    {
        const fs::path to = sys::DriveC::map(windowsPath);
        fs::create_directories(to.parent_path());
        fs::copy_file(file, to);
        return windowsPath;
    }

    OldDataForm& show(const std::string& file, const std::string& table, const std::vector<std::string>& fields)
    {
        nextOldData = {file, table, fields};
        OldDataForm* f = nullptr;
        app->dispatch([&] {
            f = &app->form<OldDataForm>();
            f->show();
        });
        return *f;
    }

    // Every row of the data control, walked with its own moves.
    std::vector<std::string> walk(OldDataForm& f)
    {
        std::vector<std::string> rows;
        f.Data1.moveFirst();
        while (!f.Data1.recordset().eof()) {
            rows.push_back(f.shown());
            f.Data1.moveNext();
        }
        return rows;
    }

    TempDrive drive;
    std::shared_ptr<forms::ScriptedDialogs> dialogs = std::make_shared<forms::ScriptedDialogs>();
    std::unique_ptr<forms::Application> app;
    std::unique_ptr<forms::Driver> user;
};

TEST_F(JetSourceTest, AFileIsToldByItsFirstBytes)
{
    const fs::path folder = drive.root() / "filer";
    fs::create_directories(folder);
    data::createFromScript(folder / "egen.mdb", "CREATE TABLE T (A LONG);");
    putFile(folder / "text.mdb", "not a database, just some text\n");
    putFile(folder / "tom.mdb", "");
    putFile(folder / "kort.mdb", std::string("\0\1\0\0Standard Jet DB", 19));
    putFile(folder / "bild.mdb", "\x89PNG\r\n\x1a\n0000000000000000000000000000");
    struct Case {
        fs::path file;
        data::FileKind kind;
    };
    const Case cases[] = {
        {jet3File(), data::FileKind::Jet},          {jet4File(), data::FileKind::Jet},
        {folder / "egen.mdb", data::FileKind::Sqlite}, {folder / "text.mdb", data::FileKind::Neither},
        {folder / "tom.mdb", data::FileKind::Sqlite}, {folder / "kort.mdb", data::FileKind::Neither},
        {folder / "bild.mdb", data::FileKind::Neither}, {folder / "saknas.mdb", data::FileKind::Missing},
        {folder, data::FileKind::Neither},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(data::fileKind(c.file), c.kind);
    }
}

TEST_F(JetSourceTest, ADataControlWalksAJet3TableInStoredOrder)
{
    OldDataForm& f = show(place(jet3File(), "c:\\dovozezo\\sornel\\testV1997.mdb"), "Table1",
                          {"A", "B", "C", "D", "E", "F", "G", "H", "I"});
    EXPECT_EQ(walk(f), (std::vector<std::string>{"a|b|0|0|0|0|1981-12-12|0|0",
                                                 "abcdefg|hijklmnop|2|222|333333333|444,555|1974-09-21|3,5|-1"}));
    // The values as stored: numbers as numbers, money exact, yes as -1.
    data::Recordset& rs = f.Data1.recordset();
    rs.moveLast();
    EXPECT_EQ(rs.value("E"), data::Value(std::int64_t{333333333}));
    EXPECT_EQ(rs.value("F"), data::Value(444.555));
    EXPECT_EQ(rs.value("H"), data::Value(3.5));
    EXPECT_EQ(rs.value("I"), data::Value(std::int64_t{-1}));
    // Its fields as the program declares its own.
    const auto& fields = rs.fields();
    ASSERT_EQ(fields.size(), 9u);
    EXPECT_EQ(fields[0].type, data::FieldType::Text);
    EXPECT_EQ(fields[1].size, 100);
    EXPECT_EQ(fields[6].type, data::FieldType::Date);
    EXPECT_EQ(fields[7].type, data::FieldType::Currency);
    EXPECT_EQ(fields[8].type, data::FieldType::Boolean);
    // Finds compare as in any file of the program.
    f.Data1.findFirst(data::Criteria("A", ">=", std::string("ABC")));
    EXPECT_EQ(f.boxes[1]->text(), "hijklmnop");
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(JetSourceTest, ADataControlWalksAJet4TableWithTextBeyondAscii)
{
    OldDataForm& f =
        show(place(jet4File(), "c:\\morvik\\olvenor\\testUnicodeCompV2003.mdb"), "Table", {"ID", "Unicode"});
    std::u32string everyCharacter;
    for (char32_t c = 0x01; c <= 0xFF; ++c)
        everyCharacter += c;
    const std::vector<std::string> expected = {
        "1|only ascii chars",
        "2|ääkkösiä",
        "3|Мир",
        "4|ϰαὶ τ\u1F79τ' ἐγὼ Κ\u1F7Bϰλωπα",
        "5|漢字仮名交じり文",
        "6|3L9\x1d" "52\x02_AB(¥\x05!!V",
        "7|ümlaut",
        "8|" + text::fromU32(everyCharacter),
    };
    const auto rows = walk(f);
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], expected[i]) << "row " << i + 1;
    for (const char* letter : {"å", "æ", "ø", "Å", "Æ", "Ø", "\t", "ÿ"})
        EXPECT_NE(rows.back().find(letter), std::string::npos) << letter;
    EXPECT_EQ(f.Data1.recordset().fields()[1].size, 255);
}

TEST_F(JetSourceTest, AFieldOfAKindThatIsNotReadIsToldByTableAndField)
{
    auto db = data::open(jet3File());
    ASSERT_EQ(db->unreadableFields().size(), 1u);
    EXPECT_EQ(db->unreadableFields()[0].table, "Table4");
    EXPECT_EQ(db->unreadableFields()[0].field, "data");
    EXPECT_EQ(db->unreadableFields()[0].kind, "Replikerings-ID");
    EXPECT_EQ(db->tables(), (std::vector<std::string>{"Table1", "Table2", "Table3", "Table4"}));

    // The table keeps its other fields; the field itself is told.
    data::Recordset rs(db, "Table4");
    ASSERT_EQ(rs.fields().size(), 1u);
    EXPECT_EQ(rs.fields()[0].name, "name");
    try {
        rs.value("DATA");
        ADD_FAILURE() << "read a Replication ID";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::ObjectNotFound);
        EXPECT_EQ(e.message(), "Fältet data i tabellen Table4 i filen " + fs::weakly_canonical(jet3File()).string() +
                                   " är av typen Replikerings-ID, som programmet inte kan läsa.");
    }

    // A window with a box on that field tells the user the same, and goes on.
    const std::string file = place(jet3File(), "c:\\dovozezo\\sornel\\KUNDER.MDB");
    show(file, "Table4", {"name", "data"});
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt, "Fältet data i tabellen Table4 i filen " +
                                               sys::DriveC::map(file).string() +
                                               " är av typen Replikerings-ID, som programmet inte kan läsa.");
    EXPECT_TRUE(app->isLoaded<OldDataForm>());
}

TEST_F(JetSourceTest, EveryWriteIsRefusedAndTheFileStaysAsItWas)
{
    const std::string file = place(jet3File(), "c:\\dovozezo\\sornel\\KUNDE.MDB");
    const fs::path path = sys::DriveC::map(file);
    const std::string before = bytesOf(path);
    auto db = data::openWindowsPath(file);
    data::Recordset rs(db, "Table1");
    const std::string told =
        "Filen " + path.string() + " är en äldre versions databas och kan bara läsas, inte ändras.";
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"AddNew", [&] { rs.addNew(); }},
        {"Edit", [&] { rs.edit(); }},
        {"Delete", [&] { rs.remove(); }},
        {"UPDATE", [&] { db->execute("UPDATE Table1 SET A = 'x'"); }},
        {"INSERT", [&] { db->query("INSERT INTO Table1 (A) VALUES ('x') RETURNING A"); }},
        {"CREATE", [&] { db->execute("CREATE TABLE Ny (A LONG)"); }},
    };
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        try {
            write();
            ADD_FAILURE() << "written";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::ReadOnlyDatabase);
            EXPECT_EQ(e.message(), told);
        }
    }
    EXPECT_EQ(db->query("SELECT count(*) FROM Table1")[0][0], data::Value(std::int64_t{2}));

    // A user who types into a bound box and moves on is told once, and the
    // record stays as stored.
    OldDataForm& f = show(file, "Table1", {"A"});
    f.boxes[0]->setText("ny text");
    app->dispatch([&] { f.Data1.browse(data::DataControl::Arrow::Next); });
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt, told);
    f.Data1.updateControls();
    EXPECT_EQ(f.boxes[0]->text(), "a");
    data::closeAll();
    EXPECT_TRUE(bytesOf(path) == before);
}

TEST_F(JetSourceTest, AFileThatIsNeitherIsToldInSwedishNamingIt)
{
    const fs::path file = drive.root() / "dovozezo" / "sornel" / "KUNDE.MDB";
    for (const std::string& content : {std::string("not a database, just some text\n"), std::string(100, '\0')}) {
        putFile(file, content);
        try {
            data::open(file);
            ADD_FAILURE() << "opened";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::DatabaseOpen);
            EXPECT_EQ(e.message(), "Filen " + file.string() +
                                       " är varken en databasfil av programmets format eller en äldre versions "
                                       "Jet-databas och kan inte öppnas.");
        }
        data::closeAll();
    }
}

// Copies of the shared files cut short at several places, as a copy that
// broke off leaves them: each is told as damaged, naming the file, and the
// program goes on.
TEST_F(JetSourceTest, AFileCutShortIsToldAsDamaged)
{
    for (const fs::path& original : {jet3File(), jet4File()}) {
        const std::size_t size = fs::file_size(original);
        for (std::size_t cut : {std::size_t{100}, std::size_t{2048}, std::size_t{5000}, size / 4, size / 2,
                                size - 4096, size - 100}) {
            SCOPED_TRACE(original.filename().string() + " cut at " + std::to_string(cut));
            const fs::path copy = drive.root() / "dovozezo" / "sornel" / "kort.mdb";
            writeCut(original, copy, cut);
            try {
                auto db = data::open(copy);
                // A cut that leaves every page of every table is no loss.
                EXPECT_EQ(cut, size - 4096);
            } catch (const RuntimeError& e) {
                EXPECT_EQ(e.number(), err::DatabaseOpen);
                EXPECT_EQ(e.message().rfind("Filen " + copy.string() + " ", 0), 0u) << e.message();
                EXPECT_NE(e.message().find("skadad"), std::string::npos) << e.message();
            }
            data::closeAll();
        }
    }
}

// Copies with bytes overwritten at random past the first page, as a disk
// that failed leaves a file: each is read or told as damaged, never a
// crash or a read without end.
TEST_F(JetSourceTest, AFileWithDamagedPagesIsReadOrToldAsDamaged)
{
    for (const fs::path& original : {jet3File(), jet4File()}) {
        const std::string bytes = bytesOf(original);
        for (unsigned seed = 1; seed <= 50; ++seed) {
            SCOPED_TRACE(original.filename().string() + " seed " + std::to_string(seed));
            std::mt19937 random(seed);
            std::string damaged = bytes;
            for (int i = 0; i < 200; ++i)
                damaged[4096 + random() % (damaged.size() - 4096)] = static_cast<char>(random());
            const fs::path copy = drive.root() / "dovozezo" / "sornel" / "skadad.mdb";
            putFile(copy, damaged);
            try {
                auto db = data::open(copy);
                for (const auto& table : db->tables())
                    db->query("SELECT * FROM " + data::sqlIdentifier(table));
            } catch (const RuntimeError& e) {
                EXPECT_EQ(e.number(), err::DatabaseOpen) << e.what();
            }
            data::closeAll();
        }
    }
}

// Copies whose list of tables or table definition a disk damaged at one
// byte: each once read as a file with fewer tables or none. Each is told as
// damaged, naming what cannot be read; a list that is whole and names no
// table of the user's (every table a system table) reads as a file without
// tables.
TEST_F(JetSourceTest, ALostTableIsToldAsDamageNamingWhatCannotBeRead)
{
    const std::string list = "förteckningen över filens tabeller";
    const struct {
        const char* what;
        fs::path original;
        std::vector<std::pair<std::size_t, unsigned char>> bytes;
        std::string cannotBeRead;   // empty: read, without tables
    } cases[] = {
        {"Jet 3, a field of the list's definition", jet3File(), {{4169, 0xFF}}, list},
        {"Jet 4, a field of the list's definition", jet4File(), {{8350, 0xFF}}, list},
        {"Jet 3, the object type of Table1 in the list", jet3File(), {{37763, 192}}, list},
        {"Jet 3, the count of indexes of Table3's definition", jet3File(), {{102431, 121}}, "tabellen Table3"},
        {"Jet 3, every table a system table", jet3File(), {{37583, 0x80}, {37650, 0x80}, {37717, 0x80}, {37784, 0x80}}, ""},
        {"Jet 4, every table a system table", jet4File(), {{71323, 0x80}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = bytesOf(c.original);
        for (const auto& [at, value] : c.bytes)
            bytes.at(at) = static_cast<char>(value);
        const fs::path copy = drive.root() / "dovozezo" / "sornel" / "skadad.mdb";
        putFile(copy, bytes);
        try {
            auto db = data::open(copy);
            EXPECT_EQ(c.cannotBeRead, "") << "read with the tables " << testing::PrintToString(db->tables());
            EXPECT_TRUE(db->tables().empty());
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::DatabaseOpen);
            EXPECT_EQ(e.message(), "Filen " + copy.string() + " är skadad: " + c.cannotBeRead + " kan inte läsas.");
        }
        data::closeAll();
    }
}

TEST_F(JetSourceTest, AFileReplacedSinceItWasReadIsReadAgain)
{
    const fs::path file = drive.root() / "dovozezo" / "sornel" / "lager.mdb";
    fs::create_directories(file.parent_path());
    fs::copy_file(jet3File(), file);
    auto db = data::open(file);
    EXPECT_TRUE(db->hasTable("Table1"));
    fs::remove(file);
    fs::copy_file(jet4File(), file);
    db = data::open(file);
    EXPECT_TRUE(db->hasTable("Table"));
    EXPECT_FALSE(db->hasTable("Table1"));
    EXPECT_TRUE(db->unreadableFields().empty());
}

} // namespace
} // namespace zk::test
