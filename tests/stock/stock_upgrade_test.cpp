// The takeover of an older version's stock file: the chain of windows, the
// copy over the stock database with the previous file kept, and the report.
#include "stock_fixture.h"

#include "messages/message_windows.h"
#include "platform/data/install.h"
#include "platform/data/jet_files.h"
#include "platform/system/runtime.h"
#include "stock/stock_upgrade.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace zk;
using stock::Form4043;
using stock::Form4044b;
using stock::Form4044c;
using stock::Form4045b;
using stock::Form4045c;

namespace {

// Reads the file in binary mode, so line ends are not translated and two results are equal only
// when the files match byte for byte. A file that cannot be opened gives an empty string, not an
// error.
std::string bytesOf(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Works on two files: the older one that makeOlderStockFile writes, and the live one at
// stockFile(). startTakeover289 drives the windows between them, and items() and keptFiles() then
// read the outcome from the disk rather than from a window.
class StockUpgrade : public test::StockTest {
protected:
    std::filesystem::path stockFile() { return sys::DriveC::map(stock::kStockDatabase); }

    // An older version's stock file: the delivered layout with other items.
    std::filesystem::path makeOlderStockFile(const std::string& windowsPath, const std::string& item)
    {
        auto file = sys::DriveC::map(windowsPath);
        std::filesystem::create_directories(file.parent_path());
        // A file left from an earlier call goes first, so the script builds on nothing. Removing a
        // file that is not there is no error.
        std::filesystem::remove(file);
        std::ifstream script(data::schemaDir() / "ZK_Lager" / "LAGER.MDB.sql");
        std::stringstream text;
        text << script.rdbuf();
        data::createFromScript(file, text.str());
        auto db = data::open(file);
        // Only Lager1 is emptied; whatever else the script creates stays as delivered. The new
        // item has holding 7, price 3 and quantity 1, while Info and Enhet are left to their
        // defaults.
        db->execute("DELETE FROM Lager1");
        db->execute("INSERT INTO Lager1 (Vare, Beholdning, Pris, Antall) VALUES (?, 7, 3, 1)", {item});
        // Our own handle is dropped before the file is closed, so the takeover starts from a
        // finished file that this helper no longer holds.
        db.reset();
        data::closeFile(file);
        return file;
    }

    // The items of the first location in the live stock file.
    std::vector<std::string> items()
    {
        std::vector<std::string> out;
        // Reads the names as strings without conversion, so blanks and empty names come back as
        // stored. A null name would throw here and fail the test.
        for (const auto& row : data::open(stockFile())->query("SELECT Vare FROM Lager1 ORDER BY rowid"))
            out.push_back(std::get<std::string>(row[0]));
        return out;
    }

    // Through the chain to "Starta Överföring" of version 2.89.
    void startTakeover289()
    {
        // Each click replaces the window with the next one, so every form is fetched only after
        // the click before it. Command2 leads to the b windows of version 2.89; Command3 would
        // lead to the c windows of 2.67.
        app.dispatch([&] { app.show<Form4043>(); });
        user.click(app.form<Form4043>().Command2);
        user.click(app.form<Form4044b>().Command1);
        user.click(app.form<Form4045b>().Command3);
    }

    // The kept earlier stock files in C:\ZK_Lager, by name.
    std::vector<std::string> keptFiles()
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(stockFile().parent_path())) {
            const std::string name = entry.path().filename().string();
            // Leaves out the live file by its exact name and takes everything else that begins
            // with it, so a stray file with that beginning would be counted too.
            if (name != stockFile().filename().string() && name.starts_with("LAGER.MDB"))
                names.push_back(name);
        }
        // A directory is listed in no fixed order; sorting lets the tests compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }

    messages::FormMsgF54& report()
    {
        // app.form also hands out a window that nobody has shown, as the placement test relies on,
        // so its captions alone would not prove that a report appeared. The check is an EXPECT
        // because an ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(shown<messages::FormMsgF54>());
        return app.form<messages::FormMsgF54>();
    }
};

} // namespace

TEST_F(StockUpgrade, TheChainMovesForwardOneWindowAtATime)
{
    app.dispatch([&] { app.show<Form4043>(); });
    auto& chooser = app.form<Form4043>();
    EXPECT_EQ(chooser.caption(), "Uppgradering");
    EXPECT_EQ(chooser.Command2.caption(), "Uppgradera från Version 2.89");
    EXPECT_EQ(chooser.Command3.caption(), "Uppgradera från Version 2.67");
    user.click(chooser.Command3);
    EXPECT_FALSE(app.isLoaded<Form4043>());
    auto& confirm = app.form<Form4044c>();
    EXPECT_EQ(confirm.caption(), "Uppgradera från Version 2.67");
    EXPECT_EQ(confirm.Label1.caption(), "Alla data i Zazid Erudiziduze ersätts nu med era data från Version 2.67.");
    user.click(confirm.Command1);
    EXPECT_FALSE(app.isLoaded<Form4044c>());
    auto& start = app.form<Form4045c>();
    EXPECT_EQ(start.caption(), "Överföring av data från Version 2.67");
    EXPECT_EQ(start.Label3.caption(), "Tavrino kommer nu att överföra era data från Zazid Erudiziduze Version 2.67.");
    EXPECT_EQ(start.Command3.caption(), "Starta Överföring");
    // "Tillbaka" only closes its own window; with nothing else open the
    // program ends.
    user.activate(start);
    user.press(forms::key::Escape);
    EXPECT_FALSE(app.running());
}

TEST_F(StockUpgrade, TheWindowsSitExactlyInTheMiddleOfAWideScreen)
{
    // The size is set before the window is first asked for, so it is placed by these figures.
    app.screen().width = 28800;
    app.screen().height = 16200;
    auto& w = app.form<Form4045b>();
    EXPECT_EQ(w.left(), (28800 - w.width()) / 2);
    EXPECT_EQ(w.top(), (16200 - w.height()) / 2);
    // A separate application has its own screen and its own windows, untouched by the wide one
    // above. Only the width is changed, and the expected position is given as plain numbers
    // instead of being worked out from the window's size.
    forms::Application narrow;
    narrow.screen().width = 11000;
    auto& n = narrow.form<Form4044b>();
    EXPECT_EQ(n.left(), 720);
    EXPECT_EQ(n.top(), 4020);
}

TEST_F(StockUpgrade, TheOlderFileReplacesTheStockDatabaseAndThePreviousIsKept)
{
    auto source = makeOlderStockFile(stock::kVersion289.stockFile, "Gammal vara");
    auto& inventory = openLocation(1);
    // Must be read before the takeover, since the same path holds the older file's contents
    // afterwards.
    std::string previous = bytesOf(stockFile());

    // A date is a whole number of days and the time a fraction of one: 14:30:15 is 52215 seconds,
    // and 52215 / 86400 is about 0.604. The kept file's name shows the same moment as 143015.
    rt::setClock(rt::dateSerial(2026, 3, 10) + (14 * 3600 + 30 * 60 + 15) / 86400.0);
    startTakeover289();
    rt::resetClock();
    EXPECT_FALSE(app.isLoaded<Form4045b>());
    EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);
    EXPECT_EQ(items(), std::vector<std::string>{"Gammal vara"}) << "the older file's records";
    EXPECT_EQ(keptFiles(), std::vector<std::string>{"LAGER.MDB.2026-03-10_143015.bak"});
    // Compared inside EXPECT_TRUE, so a failure does not print the contents of two database files.
    EXPECT_TRUE(bytesOf(stockFile().parent_path() / "LAGER.MDB.2026-03-10_143015.bak") == previous);
    EXPECT_EQ(report().caption(), "Uppgraderingen är klar");
    EXPECT_EQ(report().Label7.caption(), "Lagerdata har nu förts över från Version 2.89.");
    EXPECT_EQ(report().Label1.caption(), "Den tidigare lagerfilen finns kvar som LAGER.MDB.2026-03-10_143015.bak i " +
                                             stockFile().parent_path().string() + ".")
        << "the real folder, not drive C's";

    // The open inventory window reads the new file from its next step on.
    user.click(inventory.Command7);
    auto& again = openLocation(1);
    EXPECT_EQ(again.Text1.text(), "Gammal vara");
}

// An item this version refuses (a name longer than its field) is left out
// and named in the report; the others are taken over.
TEST_F(StockUpgrade, AnItemThisVersionRefusesIsLeftOutAndNamed)
{
    auto source = makeOlderStockFile(stock::kVersion289.stockFile, "Gammal vara");
    data::open(source)->execute("INSERT INTO Lager1 (Vare) VALUES (?)", {std::string(51, 'x')});
    data::open(source)->execute("INSERT INTO Lager1 (Vare) VALUES ('Sista vara')");
    data::closeFile(source);
    // Cleared so that the count below covers only what the takeover itself reports.
    dialogs->messages.clear();
    startTakeover289();
    // The extra parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(items(), (std::vector<std::string>{"Gammal vara", "Sista vara"}));
    EXPECT_FALSE(messages::isShown<messages::FormMsgF54>(app)) << "one report, not two";
    // Stops the test when the count is wrong, because the next lines index the first message.
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "Uppgraderingen är klar");
    const std::string& told = dialogs->messages[0].prompt;
    // Searching backwards from position 0 can only match at the start, so this checks how the text
    // begins.
    EXPECT_EQ(told.rfind("Lagerdata har nu förts över från Version 2.89.", 0), 0u) << told;
    // The overlong name was inserted second, after "Gammal vara", so the report must point to row
    // 2, counted from 1.
    EXPECT_NE(told.find("(1):\nFilen " + sys::DriveC::shown(stock::kVersion289.stockFile) +
                        ": tabellen Lager1, fältet Vare, rad 2. "),
              std::string::npos)
        << told;
}

// An item without a name is one the inventory keeps (its "Ny" and "OK"
// store one): an older item named "" and one named only blanks are taken
// over alike, as they stand, with their holdings; nothing is left out.
TEST_F(StockUpgrade, AnItemWithoutANameOrNamedOnlyBlanksIsTakenOverAsTheInventoryKeepsIt)
{
    auto source = makeOlderStockFile(stock::kVersion289.stockFile, "Gammal vara");
    data::open(source)->execute("INSERT INTO Lager1 (Vare, Beholdning) VALUES ('', 2), ('   ', 3), ('  Ab  ', 4)");
    data::closeFile(source);
    dialogs->messages.clear();
    startTakeover289();
    EXPECT_EQ(items(), (std::vector<std::string>{"Gammal vara", "", "   ", "  Ab  "}));
    // The three inserted names hold 2, 3 and 4, so a mix-up between the empty name and the blank
    // one would show as a wrong number.
    EXPECT_EQ(data::displayText(data::open(stockFile())->query("SELECT Beholdning FROM Lager1 WHERE Vare = '   '")
                                    .at(0)
                                    .at(0)),
              "3");
    EXPECT_EQ(report().caption(), "Uppgraderingen är klar");
    EXPECT_TRUE(dialogs->messages.empty()) << "nothing left out to report";
}

// Every takeover keeps the file it replaces under a name of its own, so the
// data from before the first takeover are still there after the second,
// even within one second.
TEST_F(StockUpgrade, EveryTakeoverKeepsTheFileItReplaces)
{
    const std::string delivered = bytesOf(stockFile());
    std::vector<std::string> replaced = {delivered};
    // The fractions 0.5 and 0.25 are 12:00:00 and 06:00:00. The last two times are equal, so the
    // second and third takeover want the same name.
    const rt::DateSerial times[] = {rt::dateSerial(2026, 3, 10) + 0.5, rt::dateSerial(2026, 3, 11) + 0.25,
                                    rt::dateSerial(2026, 3, 11) + 0.25};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        makeOlderStockFile(stock::kVersion289.stockFile, "Vara " + std::to_string(i));
        rt::setClock(times[i]);
        startTakeover289();
        rt::resetClock();
        EXPECT_EQ(report().caption(), "Uppgraderingen är klar");
        // Unloaded so that the next round's report() cannot be satisfied by this round's window.
        app.unload<messages::FormMsgF54>();
        EXPECT_EQ(items(), std::vector<std::string>{"Vara " + std::to_string(i)});
        // Everything is closed before the bytes are read. Entry i of replaced is the live file as
        // takeover i finds it, and the last entry is the final state.
        data::closeAll();
        replaced.push_back(bytesOf(stockFile()));
    }
    // In sorted order, where "-" comes before ".": the "-2" file of the third takeover therefore
    // stands ahead of the second one's.
    const std::vector<std::string> kept = {"LAGER.MDB.2026-03-10_120000.bak", "LAGER.MDB.2026-03-11_060000-2.bak",
                                           "LAGER.MDB.2026-03-11_060000.bak"};
    ASSERT_EQ(keptFiles(), kept);
    const auto folder = stockFile().parent_path();
    EXPECT_TRUE(bytesOf(folder / kept[0]) == replaced[0]) << "the delivered file, from before the first";
    EXPECT_TRUE(bytesOf(folder / kept[2]) == replaced[1]);
    EXPECT_TRUE(bytesOf(folder / kept[1]) == replaced[2]);
    EXPECT_TRUE(bytesOf(stockFile()) == replaced[3]);
}

TEST_F(StockUpgrade, TheProductFoldersStockFileIsTheSameFile)
{
    // A different folder and lower-case letters must still map to the same path on the disk.
    EXPECT_EQ(sys::DriveC::map("c:\\Tavrino\\lager.mdb"), stockFile());
}

TEST_F(StockUpgrade, ASourceThatCannotBeTakenOverIsReportedAndNothingChanges)
{
    // make receives the path of the source after any earlier file there has been removed; line is
    // the exact text expected in the report.
    struct Case { const char* why; std::function<void(const std::filesystem::path&)> make; std::string line; };
    // The source as the user finds it on the disk.
    const std::string source = sys::DriveC::map(stock::kVersion289.stockFile).string();
    const Case cases[] = {
        {"missing", [](const std::filesystem::path&) {},
         "Hittar inga lagerdata från Version 2.89 i " + source + "."},
        {"not a database",
         [](const std::filesystem::path& f) { std::ofstream(f, std::ios::binary) << "Standard Jet DB"; },
         "Filen " + source + " kan inte läsas som lagerdata."},
        {"an older version's Jet file of other tables",
         [](const std::filesystem::path& f) { std::filesystem::copy_file(test::jet3File(), f); },
         "Filen " + source + " kan inte läsas som lagerdata."},
        {"no stock tables",
         [](const std::filesystem::path& f) {
             // A readable database, but with none of the stock tables, so being able to open the
             // file is not enough.
             data::createFromScript(f, "CREATE TABLE Kunde (Navn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH);");
             data::closeFile(f);
         },
         "Filen " + source + " kan inte läsas som lagerdata."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto source = sys::DriveC::map(stock::kVersion289.stockFile);
        std::filesystem::create_directories(source.parent_path());
        // Clears the previous case's file. The "missing" case depends on this, and copy_file would
        // fail on a file that already exists.
        std::filesystem::remove(source);
        c.make(source);
        std::string before = bytesOf(stockFile());
        startTakeover289();
        EXPECT_EQ(bytesOf(stockFile()), before);
        EXPECT_TRUE(keptFiles().empty());
        EXPECT_EQ(report().caption(), "Uppgraderingen misslyckades");
        EXPECT_EQ(report().Label7.caption(), c.line);
        EXPECT_EQ(report().Label1.caption(), "Inget har ändrats.");
        EXPECT_FALSE(app.isLoaded<Form4045b>());
        EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);
        // Without this the next case could read the report of this one.
        app.unload<messages::FormMsgF54>();
    }
}
