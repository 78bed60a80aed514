// The takeover of older data files: every source checked and made ready
// before anything is replaced, then all files in place with the previous
// ones kept, or none.
#include "backup/older_data.h"

#include "backup_fixture.h"

#include "platform/data/backup_copy.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/data/jet_files.h"
#include "platform/data/recordset.h"
#include "platform/system/paths.h"
#include "platform/system/runtime.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace zk::test {
namespace {

namespace fs = std::filesystem;
using backup::TakenOver;

// Makes two small older files, a customer register and a to-do list, in a folder of the temporary
// drive and has takeOverFiles() put them in place of the installed ones. The bytes of the live
// files are read before each attempt and compared afterwards: on success they must turn up
// unchanged in the kept files, on failure in the live files themselves. Further tests cover the
// records this version refuses, the reason told for each kind of unusable source, and live files
// that are already damaged. Connections are closed before files are spoilt, removed or compared
// byte by byte.
std::string bytesOf(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A fresh installation with an empty folder for the older files beside it. It does not build on
// BackupTest, since no window is involved. The drive is declared before the path of the older
// folder, because that path is mapped through it while the members are initialised.
class OlderData : public ::testing::Test {
protected:
    OlderData()
    {
        data::installIfMissing(drive.root());
        fs::create_directories(older);
    }
    // Closes the connections before the members are destroyed, and so before the temporary drive
    // goes.
    ~OlderData() override { data::closeAll(); }

    // An older follow-up register: kund with the e-mail address in Email
    // and without the fields and the work table later versions added.
    void olderCards(const std::vector<std::pair<std::string, std::string>>& cards)
    {
        data::createFromScript(older / "Kunde.mdb",
                               "CREATE TABLE kund (Navn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH, Adresse TEXT(30) "
                               "NOT NULL DEFAULT '' COLLATE SWEDISH, Email TEXT(40) NOT NULL DEFAULT '' COLLATE "
                               "SWEDISH);");
        auto db = data::open(older / "Kunde.mdb");
        // The values are bound as parameters, not written into the statement, so that a name such
        // as O'Hara arrives with its apostrophe.
        for (const auto& [name, email] : cards)
            db->execute("INSERT INTO kund (Navn, Email) VALUES (?, ?)", {name, email});
        // Closed after writing, so that the takeover, or damagePage(), meets a finished file that
        // the test itself no longer holds open.
        data::closeFile(older / "Kunde.mdb");
    }
    void olderToDo()
    {
        data::createFromScript(older / "Husk.mdb",
                               "CREATE TABLE Huske (Dato TEXT NOT NULL DEFAULT '' COLLATE SWEDISH, text1 TEXT(250) "
                               "COLLATE SWEDISH, Text2 TEXT(250) COLLATE SWEDISH, Text3 TEXT(250) COLLATE SWEDISH);"
                               "INSERT INTO Huske VALUES ('2020-02-02', 'Gammal anteckning', '', '');");
        data::closeFile(older / "Husk.mdb");
    }
    // Each entry gives the older file, the path it is to take, the tables and fields it must have,
    // and the name used for it in messages. The order matters to the tests: the kept files are
    // listed in it, and when both sources are unusable the reason told is that of the register,
    // which comes first.
    std::vector<backup::OlderFile> files()
    {
        return {{older / "Kunde.mdb", "c:\\Tavrino\\Kunde.mdb", {{"kund", {"Navn", "Email"}}}, "Filen Kunde.mdb"},
                {older / "Husk.mdb", "c:\\Tavrino\\Husk.mdb", {{"Huske", {"Dato", "text1", "Text2", "Text3"}}},
                 "Filen Husk.mdb"}};
    }
    // The table's first page overwritten, as a failing disk leaves it: the
    // file still opens and lists its tables.
    static void damagePage(const fs::path& file)
    {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        // The first 4096 bytes, with the header and the list of tables, stay as they are; bytes
        // 4096 to 7095 are overwritten. The damage therefore shows when the page is read or
        // checked, not when the file is opened.
        f.seekp(4096);
        f << std::string(3000, '\x5a');
    }
    static fs::path live(const char* name) { return sys::DriveC::map(std::string("c:\\Tavrino\\") + name); }
    // Files in the product folder other than the data files and the
    // program's claim: kept files and anything left behind.
    std::vector<std::string> besideTheFiles()
    {
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(live("Kunde.mdb").parent_path())) {
            const std::string name = e.path().filename().string();
            // Picks names that contain ".bak" anywhere or begin with a dot. The data files match
            // neither, so an empty result means the folder holds no kept file and no hidden
            // remnant.
            if (name.find(".bak") != std::string::npos || name[0] == '.')
                found.push_back(name);
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    TempDrive drive;
    fs::path older = sys::DriveC::map("c:\\dovozezo\\Ferrolin");
};

TEST_F(OlderData, BothFilesTakeTheirPlacesBroughtUpToTheSchemaAndThePreviousOnesAreKept)
{
    // One card with an address and one without, the second with an apostrophe in its name, which
    // must survive the copying.
    olderCards({{"Gamla Firman", "gamla@firman.se"}, {"O'Hara", ""}});
    olderToDo();
    const std::string cardsBefore = bytesOf(live("Kunde.mdb"));
    const std::string toDoBefore = bytesOf(live("Husk.mdb"));

    // The clock is stopped at a known day, and the added half day makes it noon. That gives the
    // "_120000" in the names of the kept files, which could not be foretold with a running clock.
    rt::setClock(rt::dateSerial(2026, 3, 10) + 0.5);
    const TakenOver t = backup::takeOverFiles(files(), "Uppgraderingen av Kund Uppföljning");
    // Set back before the first assertion, because an ASSERT that fails leaves the test at once
    // and would leave the stopped clock to the tests that follow.
    rt::resetClock();
    ASSERT_EQ(t.result, TakenOver::Result::Done) << t.reason;

    auto cards = data::open(live("Kunde.mdb"));
    // The query names Over, a field the older table was not made with. It can succeed only if the
    // register has been brought up to the present schema.
    EXPECT_EQ(cards->query("SELECT Navn, Over FROM kund ORDER BY Navn").size(), 2u);
    EXPECT_TRUE(cards->hasTable("Folgupp")) << "the work table later versions added";
    const std::vector<std::string> email{"Email"};
    // lacking() answers with the first of the given fields the table does not have, so "Email"
    // here means the old field was not carried over.
    EXPECT_EQ(backup::lacking(*cards, "kund", email), std::optional<std::string>("Email"))
        << "left behind: the merge reads it from the older file";
    auto toDo = data::open(live("Husk.mdb"));
    EXPECT_EQ(toDo->query("SELECT text1 FROM Huske").size(), 1u);

    ASSERT_EQ(t.kept.size(), 2u);
    // The kept files come in the order of files(), each with the full name of the file it was,
    // then the time, then ".bak".
    EXPECT_EQ(t.kept[0].filename(), "Kunde.mdb.2026-03-10_120000.bak");
    EXPECT_EQ(t.kept[1].filename(), "Husk.mdb.2026-03-10_120000.bak");
    // Compared inside EXPECT_TRUE, not with EXPECT_EQ, so that a failure does not print two whole
    // database files.
    EXPECT_TRUE(bytesOf(t.kept[0]) == cardsBefore);
    EXPECT_TRUE(bytesOf(t.kept[1]) == toDoBefore);
    // The same two names as above but sorted, so Husk.mdb comes first here.
    EXPECT_EQ(besideTheFiles(),
              (std::vector<std::string>{"Husk.mdb.2026-03-10_120000.bak", "Kunde.mdb.2026-03-10_120000.bak"}))
        << "nothing else left behind";
}

// The older register's table knows neither the required name nor its
// unique key; the register taken over keeps both as a fresh one does.
TEST_F(OlderData, TheTakenOverRegisterRefusesWhatAFreshOneRefuses)
{
    // Tries three cards in turn and notes 0 for each accepted one or the number of the error.
    // Running the same attempts on a fresh register and on one taken over makes the two
    // comparable.
    const auto refusals = [](const fs::path& file) {
        auto db = data::open(file);
        std::vector<int> out;
        // A new name, the same name again, and no name: the first must go in, the second breaks
        // the unique key and the third the required field.
        for (const char* name : {"Ny Kund", "Ny Kund", ""}) {
            // A new recordset for each attempt, so that a refused record still being edited does
            // not carry over into the next one.
            data::Recordset kund(db, "kund");
            try {
                kund.addNew();
                kund.setText("Navn", name);
                kund.update();
                out.push_back(0);
            } catch (const RuntimeError& e) {
                out.push_back(e.number());
            }
        }
        data::closeFile(file);
        return out;
    };
    const std::vector<int> fresh = refusals(live("Kunde.mdb"));
    // The expected numbers are checked on the fresh register first. Without this, two registers
    // that both accept everything would also count as equal.
    ASSERT_EQ(fresh, (std::vector<int>{0, err::DuplicateValue, err::RequiredField}));
    data::closeAll();
    // The trial run has written Ny Kund into the fresh register. It is deleted and installed
    // again, after its connections are closed, so that the takeover starts from a clean
    // installation.
    fs::remove(live("Kunde.mdb"));
    data::installIfMissing(drive.root());

    olderCards({{"Gamla Firman", "gamla@firman.se"}});
    olderToDo();
    ASSERT_EQ(backup::takeOverFiles(files(), "Uppgraderingen av Kund Uppföljning").result, TakenOver::Result::Done);
    EXPECT_EQ(refusals(live("Kunde.mdb")), fresh);
    auto cards = data::open(live("Kunde.mdb"));
    EXPECT_EQ(cards->query("SELECT Navn FROM kund ORDER BY rowid").size(), 2u) << "Gamla Firman and Ny Kund";
}

// Cards this version refuses (a second of one name, one without a name, a
// name longer than its field) are left out and named by file, table, field
// and row; every other card and the other file are taken over, and the
// older files stay as they are.
TEST_F(OlderData, ARecordThisVersionRefusesIsLeftOutAndNamedAndTheRestTakenOver)
{
    // Rows 2, 3 and 4 are the refused ones: a repeated name, an empty name, and 51 characters for
    // a field of 50. A good card follows them, which shows that the copying goes on after a
    // refusal.
    olderCards({{"Gamla Firman", "a@b.se"},
                {"Gamla Firman", ""},
                {"", "utan@namn.se"},
                {std::string(51, 'x'), ""},
                {"Nya Firman", "ny@firman.se"}});
    olderToDo();
    const std::string olderCardsBefore = bytesOf(older / "Kunde.mdb");
    const std::string olderToDoBefore = bytesOf(older / "Husk.mdb");

    const TakenOver t = backup::takeOverFiles(files(), "Uppgraderingen av Kund Uppföljning");
    ASSERT_EQ(t.result, TakenOver::Result::Done) << t.reason;
    std::vector<std::string> named;
    // told() gives the place first and the explanation after it. The text is cut behind the first
    // full stop that a space follows, leaving for example "tabellen kund, fältet Navn, rad 2.". If
    // there were no such full stop, npos + 1 would be 0 and the part left empty, which the
    // comparison would catch.
    for (const TakenOver::LeftOut& l : t.leftOut)
        named.push_back(l.where + ": " + l.row.told().substr(0, l.row.told().find(". ") + 1));
    EXPECT_EQ(named, (std::vector<std::string>{"Filen Kunde.mdb: tabellen kund, fältet Navn, rad 2.",
                                               "Filen Kunde.mdb: tabellen kund, fältet Navn, rad 3.",
                                               "Filen Kunde.mdb: tabellen kund, fältet Navn, rad 4."}));
    std::vector<std::string> cards;
    // Ordered by rowid, the order in which the cards were stored, so the accepted ones must also
    // keep their order from the older file.
    for (const auto& row : data::open(live("Kunde.mdb"))->query("SELECT Navn FROM kund ORDER BY rowid"))
        cards.push_back(data::displayText(row[0]));
    EXPECT_EQ(cards, (std::vector<std::string>{"Gamla Firman", "Nya Firman"}));
    EXPECT_EQ(data::open(live("Husk.mdb"))->query("SELECT text1 FROM Huske").size(), 1u);
    // Connections are closed before the older files are read again as bytes.
    data::closeAll();
    EXPECT_TRUE(bytesOf(older / "Kunde.mdb") == olderCardsBefore);
    EXPECT_TRUE(bytesOf(older / "Husk.mdb") == olderToDoBefore);

    const std::string report = backup::leftOutReport(t);
    // rfind() with position 0 can match at the very start and nowhere else, so this asks whether
    // the report begins with the text. The explanation of each row comes after that and is not
    // pinned here.
    EXPECT_EQ(report.rfind("\n\nDessa poster tar den här versionen inte emot; de har inte förts över men finns kvar i "
                           "de gamla filerna (3):\nFilen Kunde.mdb: tabellen kund, fältet Navn, rad 2. ",
                           0),
              0u)
        << report;
    // Nothing left out gives an empty text, without the heading or its two line breaks.
    EXPECT_EQ(backup::leftOutReport(std::vector<TakenOver::LeftOut>{}), "");
    // One record more than the report lists: 41 entries give 40 lines and "och 1 till.".
    std::vector<TakenOver::LeftOut> many(41, t.leftOut[0]);
    EXPECT_TRUE(backup::leftOutReport(many).ends_with("\noch 1 till.")) << "the first 40, and how many more";
}

// A refused record leaves the takeover one unit: a file that fails after
// it changes nothing of either file.
TEST_F(OlderData, ARefusedRecordBesideAFileThatFailsChangesNothing)
{
    // The second card is refused for its repeated name. That alone would still let the takeover
    // succeed; it is the damaged page in the to-do list that must stop both files.
    olderCards({{"Gamla Firman", ""}, {"Gamla Firman", ""}});
    olderToDo();
    damagePage(older / "Husk.mdb");
    data::closeAll();
    const std::string cardsBefore = bytesOf(live("Kunde.mdb"));
    const std::string toDoBefore = bytesOf(live("Husk.mdb"));
    const TakenOver t = backup::takeOverFiles(files(), "Uppgraderingen av Kund Uppföljning");
    EXPECT_EQ(t.result, TakenOver::Result::NotTheData);
    EXPECT_EQ(t.reason, "Filen Husk.mdb är skadad.");
    // With nothing taken over, nothing counts as left out, although the register had a card that
    // would have been refused.
    EXPECT_TRUE(t.leftOut.empty());
    EXPECT_TRUE(bytesOf(live("Kunde.mdb")) == cardsBefore);
    EXPECT_TRUE(bytesOf(live("Husk.mdb")) == toDoBefore);
    EXPECT_EQ(besideTheFiles(), std::vector<std::string>{});
}

TEST_F(OlderData, ASourceThatCannotBeTakenOverChangesNothing)
{
    // Each case spoils the sources in one way and gives the result and the exact sentence the user
    // is to read. `make` receives the paths of the older register and the older to-do list.
    struct Case {
        const char* why;
        std::function<void(const fs::path& cards, const fs::path& toDo)> make;
        TakenOver::Result result;
        std::string reason;
    };
    const Case cases[] = {
        {"the to-do file missing", [](const fs::path&, const fs::path& toDo) { fs::remove(toDo); },
         TakenOver::Result::Missing, "Filen Husk.mdb saknas."},
        {"no database", [](const fs::path& cards, const fs::path&) { std::ofstream(cards) << "inte en databas"; },
         TakenOver::Result::NotTheData, "Filen Kunde.mdb kan inte läsas: den är ingen databas som programmet känner."},
        {"no e-mail field",
         [](const fs::path& cards, const fs::path&) {
             // A readable database with the right table, which lacks one of the fields files()
             // asks for. The reason must name both the field and the table.
             data::createFromScript(cards, "CREATE TABLE kund (Navn TEXT(50) COLLATE SWEDISH);");
         },
         TakenOver::Result::NotTheData, "Filen Kunde.mdb saknar fältet Email i tabellen kund."},
        {"a Jet file of other tables",
         [](const fs::path& cards, const fs::path&) { fs::copy_file(jet3File(), cards); },
         TakenOver::Result::NotTheData, "Filen Kunde.mdb saknar tabellen kund."},
        // The pages are checked beside the rest of the run; what is told is
        // what a check of each source in turn would have met first.
        {"a damaged page in the cards",
         [this](const fs::path& cards, const fs::path&) {
             // The loop provides no register for this case, so a sound one is written first and
             // then damaged.
             olderCards({{"Gamla Firman", ""}});
             damagePage(cards);
         },
         TakenOver::Result::NotTheData, "Filen Kunde.mdb är skadad."},
        {"a damaged page in the to-do list",
         [this](const fs::path&, const fs::path& toDo) {
             olderCards({{"Gamla Firman", ""}});
             damagePage(toDo);
         },
         TakenOver::Result::NotTheData, "Filen Husk.mdb är skadad."},
        {"the cards damaged, the to-do file missing",
         [this](const fs::path& cards, const fs::path& toDo) {
             // Both sources are unusable. The damage in the first file is told, not the absence of
             // the second, though absence is the simpler thing to find.
             olderCards({{"Gamla Firman", ""}});
             damagePage(cards);
             fs::remove(toDo);
         },
         TakenOver::Result::NotTheData, "Filen Kunde.mdb är skadad."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Both sources are removed at the start of each round, so that nothing spoilt in one case
        // reaches the next. The Jet case also needs the place free, as copy_file() refuses an
        // existing target.
        fs::remove(older / "Kunde.mdb");
        fs::remove(older / "Husk.mdb");
        olderToDo();
        // The other cases write their own register. The one that removes the to-do list leaves the
        // register alone, so it gets a sound one here and the missing file is the sole obstacle.
        if (std::string(c.why) == "the to-do file missing")
            olderCards({{"Gamla Firman", ""}});
        c.make(older / "Kunde.mdb", older / "Husk.mdb");
        // Closed before the live files are read, so that the bytes noted are those of files no
        // connection is holding.
        data::closeAll();
        const std::string cardsBefore = bytesOf(live("Kunde.mdb"));
        const std::string toDoBefore = bytesOf(live("Husk.mdb"));

        const TakenOver t = backup::takeOverFiles(files(), "Uppgraderingen av Kund Uppföljning");
        EXPECT_EQ(t.result, c.result);
        EXPECT_EQ(t.reason, c.reason);
        EXPECT_TRUE(bytesOf(live("Kunde.mdb")) == cardsBefore);
        EXPECT_TRUE(bytesOf(live("Husk.mdb")) == toDoBefore);
        // A refused takeover must also clear away whatever it had prepared in the product folder,
        // and keep no copy of files it did not replace.
        EXPECT_EQ(besideTheFiles(), std::vector<std::string>{});
    }
}

// A present file that is damaged or no database blocks no takeover: it
// is replaced like any other and kept, with what may still be saved from it.
TEST_F(OlderData, ADamagedPresentFileIsReplacedAndKept)
{
    olderCards({{"Gamla Firman", "gamla@firman.se"}});
    olderToDo();
    // The fixture's list of damages is used in full, the empty file included. Its keptAside flag
    // is not looked at, because a takeover keeps the previous file in each of these cases.
    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.what);
        // From the second round on, the query below has left a connection to the live register. It
        // is closed before the file is spoilt underneath it.
        data::closeAll();
        damage.spoil(live("Kunde.mdb"));
        const std::string spoilt = bytesOf(live("Kunde.mdb"));

        const TakenOver t = backup::takeOverFiles(files(), "Uppgraderingen av Kund Uppföljning");
        ASSERT_EQ(t.result, TakenOver::Result::Done) << t.reason;
        // The single card of the older register: the new file is readable, and nothing of the
        // damaged one has been mixed into it.
        EXPECT_EQ(data::open(live("Kunde.mdb"))->query("SELECT Navn FROM kund").size(), 1u);
        ASSERT_EQ(t.kept.size(), 2u);
        // Kept byte for byte in its damaged state; no repair is attempted on the copy.
        EXPECT_TRUE(bytesOf(t.kept[0]) == spoilt);
        EXPECT_EQ(besideTheFiles().size(), 2u) << "the two kept files, nothing else";
        // Removed so that the next round again finds exactly two kept files. The older files stay
        // as they are and serve every round.
        for (const fs::path& kept : t.kept)
            fs::remove(kept);
    }
}

} // namespace
} // namespace zk::test
