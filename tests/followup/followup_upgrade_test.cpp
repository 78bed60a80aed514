// The upgrade of the follow-up data from the card's "Uppgradering": the
// chain of windows, every way back to the card, and the takeover of the
// older Kunde.mdb and Husk.mdb with the e-mail addresses moved into place.
#include "followup_fixture.h"

#include "app/start_up.h"
#include "followup/followup_card.h"
#include "followup/followup_upgrade.h"
#include "followup/older_merge.h"
#include "platform/data/jet_files.h"
#include "platform/system/runtime.h"
#include "platform/data/backup_copy.h"
#include "support/child_program.h"
#include "support/kill_campaign.h"
#include "support/rename_kills.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

using namespace zk;
using followup::Form1001;
using followup::Form1038a;
using followup::Form1038b;
using followup::Form1042;
using followup::Form1042b;
using followup::Form1042c;

namespace {

namespace fs = std::filesystem;

// The child: another run of the program on the parent's drive, which starts
// the takeover of version 3.89 ("Starta Överföring").
TEST(FollowUpTakeoverChild, DISABLED_Run)
{
    // The disabled name keeps this out of ordinary runs, and without a drive from the parent it
    // skips. A run by hand therefore cannot touch anything.
    const auto drive = test::childSetting("ZK_CHILD_DRIVE");
    if (!drive)
        GTEST_SKIP() << "run by the takeover tests only";
    // The drive is set before the application exists, so that everything it opens is found on the
    // parent's drive.
    sys::DriveC::setRoot(*drive);
    forms::Application app;
    app.setDialogs(std::make_shared<forms::ScriptedDialogs>());
    forms::Driver user{app};
    app.dispatch([&] { app.show<Form1038a>(); });
    // The kills are armed only once the window is up, just before the click, so that the renames
    // concerned are those of the takeover itself.
    test::armRenameKills();
    user.click(app.form<Form1038a>().Command3);
    // Reached only when the child was not killed. The parent reads the number back to learn how
    // many renames there are to kill at.
    test::writeRenameCount();
}

// Reads in binary mode, so that line ends are not translated and two results are equal only when
// the files are equal byte for byte. A file that cannot be opened gives an empty string.
std::string bytesOf(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each test starts with the three cards Alm, Berg and Ceder. They are the state before an upgrade,
// so finding them afterwards means that nothing was taken over. The helpers build the older
// version's files and walk the windows up to the takeover.
class FollowUpUpgrade : public test::FollowUpTest {
protected:
    FollowUpUpgrade() { setCardNames({"Alm", "Berg", "Ceder"}); }

    fs::path older(const char* name) { return sys::DriveC::map(std::string("c:\\dovozezo\\Ferrolin\\") + name); }

    // The older version's files: cards with the e-mail address in Email
    // (and an Over of their own), and a to-do list.
    void olderFiles(const std::vector<std::tuple<std::string, std::string, std::string>>& cards)
    {
        fs::create_directories(older("Kunde.mdb").parent_path());
        // The older table has no unique index on Navn, so a test can put in the same name twice or
        // an empty one, which the takeover then has to deal with.
        data::createFromScript(older("Kunde.mdb"),
                               "CREATE TABLE kund (Navn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH, Adresse "
                               "TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH, Over TEXT(40) NOT NULL DEFAULT '' "
                               "COLLATE SWEDISH, Email TEXT(40) NOT NULL DEFAULT '' COLLATE SWEDISH);");
        auto db = data::open(older("Kunde.mdb"));
        // The tuples are name, Over, Email, in that order. The older version keeps the address in
        // Email, while Over holds some other text that the takeover must replace.
        for (const auto& [name, over, email] : cards)
            db->execute("INSERT INTO kund (Navn, Over, Email) VALUES (?, ?, ?)", {name, over, email});
        data::createFromScript(older("Husk.mdb"),
                               "CREATE TABLE Huske (Dato TEXT NOT NULL DEFAULT '' COLLATE SWEDISH, text1 TEXT(250) "
                               "NOT NULL DEFAULT '' COLLATE SWEDISH, Text2 TEXT(250) NOT NULL DEFAULT '' COLLATE "
                               "SWEDISH, Text3 TEXT(250) NOT NULL DEFAULT '' COLLATE SWEDISH);"
                               "INSERT INTO Huske VALUES ('2019-05-05', 'Gammal sak', '', '');");
        // Closing here puts the files in their final state on disk and leaves them free to be
        // replaced, deleted or opened by a child program.
        data::closeAll();
    }

    // The card's "Uppgradering", then version 3.89 through to its takeover window.
    Form1038a& toTakeover()
    {
        // Needs an open card, since the chain starts from its button. The card closes as the menu
        // opens, so references to it taken earlier must not be used afterwards.
        user.click(card().Command30);
        user.click(app.form<Form1042>().Command2);
        user.click(app.form<Form1042b>().Command1);
        // An EXPECT and not an ASSERT, because googletest's ASSERT macros return without a value
        // and cannot stand in a function that returns a reference.
        EXPECT_TRUE(shown<Form1038a>());
        return app.form<Form1038a>();
    }
    // The card with its search panel; the focus in the empty search box,
    // or in the notice over it.
    void expectCardForUse()
    {
        // The ASSERT leaves only this helper and not the test that called it, so a caller goes on
        // even when no card is shown.
        ASSERT_TRUE(shown<Form1001>());
        EXPECT_TRUE(card().Text16.visible());
        EXPECT_EQ(card().Text16.text(), "");
        // A notice takes the focus while it is open, so the focus is checked only when none is
        // shown.
        if (!shown<messages::FormMsgF54>()) {
            EXPECT_EQ(app.focused(), &card().Text16);
        }
        EXPECT_EQ(card().Data1.recordset().editMode(), data::EditMode::Edit);
        EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);
    }
};

} // namespace

TEST_F(FollowUpUpgrade, EveryTillbakaOfTheChainOpensTheCardForUseAndChangesNothing)
{
    const std::string before = bytesOf(sys::DriveC::map("c:\\Tavrino\\Kunde.mdb"));
    struct Case {
        const char* why;
        std::function<void()> back;
    };
    // Each way back begins at the menu Form1042, already open, and must end at the card. The
    // windows between are pressed through inside the function, so the loop below needs to know
    // nothing about the route.
    const Case cases[] = {
        {"the menu", [&] { user.click(app.form<Form1042>().Command1); }},
        {"the confirmation of 3.89",
         [&] {
             user.click(app.form<Form1042>().Command2);
             user.click(app.form<Form1042b>().Command3);
         }},
        {"the confirmation of 3.67",
         [&] {
             user.click(app.form<Form1042>().Command3);
             EXPECT_EQ(app.form<Form1042c>().Label1.caption(),
                       "Alla data i Kund Uppföljning ersätts nu med dina kunder m.m. från  Version 3.67.");
             user.click(app.form<Form1042c>().Command3);
         }},
        {"the takeover window of 3.67",
         [&] {
             user.click(app.form<Form1042>().Command3);
             user.click(app.form<Form1042c>().Command1);
             EXPECT_EQ(app.form<Form1038b>().caption(), "Överföring av kunder m.m. från Version 3.67");
             user.click(app.form<Form1038b>().Command2);
         }},
    };
    openCard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Text is left in the search box on purpose: an empty box and the first card afterwards
        // show that the card was opened anew and not merely brought back.
        user.type(card().Text16, "Berg");
        user.click(card().Command30);
        EXPECT_FALSE(app.isLoaded<Form1001>()) << "the card closes as the menu opens";
        ASSERT_TRUE(shown<Form1042>());
        c.back();
        for (const char* name : {"Form1042", "Form1042b", "Form1042c", "Form1038a", "Form1038b"})
            EXPECT_EQ(app.findLoaded(name), nullptr) << name;
        expectCardForUse();
        EXPECT_EQ(card().Text1.text(), "Alm") << "anew, on the first card";
    }
    // The databases are closed first, so that the comparison sees the file as it is finally left
    // on disk.
    data::closeAll();
    // The comparison is made inside EXPECT_TRUE, because EXPECT_EQ would print two whole database
    // files when it fails.
    EXPECT_TRUE(bytesOf(sys::DriveC::map("c:\\Tavrino\\Kunde.mdb")) == before);
}

TEST_F(FollowUpUpgrade, TheTakeoverShowsTheOlderCardsWithTheirEmailAddresses)
{
    setFollowUps({{{"Dato", "2026-01-01"}, {"Navn", "Ceder"}}});
    // One card has an address in Email alone, one has only an older Over, and one has a name with
    // a Swedish letter. The middle one shows that the empty Email wins over the text already in
    // Over.
    olderFiles({{"Gamla Firman", "", "info@gamla.se"}, {"O'Hara", "gammal@ohara.se", ""}, {"Äng", "", "a@ang.se"}});
    openCard();
    // Half a day past midnight is noon, and that is where 120000 in the names of the backup files
    // below comes from.
    rt::setClock(rt::dateSerial(2026, 3, 10) + 0.5);
    user.click(toTakeover().Command3);
    rt::resetClock();

    EXPECT_FALSE(app.isLoaded<Form1038a>());
    EXPECT_FALSE(app.isLoaded<followup::Form1023a>()) << "the merge window is gone";
    expectCardForUse();
    EXPECT_EQ(card().Text1.text(), "Gamla Firman");
    EXPECT_EQ(card().Text9.text(), "info@gamla.se") << "the card's e-mail field shows the older address";
    EXPECT_EQ(cardNames(), (std::vector<std::string>{"Gamla Firman", "O'Hara", "Äng"}));
    EXPECT_EQ(cardField("O'Hara", "Over"), "") << "an empty older address empties the card's";
    EXPECT_EQ(cardField("Äng", "Over"), "a@ang.se");
    EXPECT_EQ(column(*toDos(), "Huske", "text1"), std::vector<std::string>{"Gammal sak"});
    // The follow-up list is no part of the takeover: Ceder's entry stays even though the card
    // Ceder is gone.
    EXPECT_EQ(column(*followUps(), "Folgopp", "Navn"), std::vector<std::string>{"Ceder"})
        << "the follow-up list keeps its entries";
    const std::string folder = sys::DriveC::shown("C:\\Tavrino");
    EXPECT_EQ(notice54(), "Uppgraderingen är klar | Kunder m.m. har nu förts över från Version 3.89. | Tidigare "
                          "Kunde.mdb och Husk.mdb finns kvar som .bak-filer i " + folder + ".");
    EXPECT_TRUE(fs::exists(sys::DriveC::map("c:\\Tavrino\\Kunde.mdb.2026-03-10_120000.bak")));
    EXPECT_TRUE(fs::exists(sys::DriveC::map("c:\\Tavrino\\Husk.mdb.2026-03-10_120000.bak")));
}

// Older cards this version refuses (a second of one name, one without a
// name) are left out and named in the report; the other cards, their
// addresses and the to-do list are taken over.
TEST_F(FollowUpUpgrade, OlderCardsThisVersionRefusesAreLeftOutAndNamed)
{
    // The second Gamla Firman is row 2 and the nameless card row 3, counted from 1. Äng comes
    // after both, so its card and address show that the takeover goes on past a refusal.
    olderFiles({{"Gamla Firman", "", "info@gamla.se"}, {"Gamla Firman", "", "andra@gamla.se"}, {"", "", "x@y.se"},
                {"Äng", "", "a@ang.se"}});
    openCard();
    // Earlier messages are cleared, so that the count of one below is about the takeover alone.
    dialogs->messages.clear();
    user.click(toTakeover().Command3);
    EXPECT_EQ(cardNames(), (std::vector<std::string>{"Gamla Firman", "Äng"}));
    EXPECT_EQ(cardField("Äng", "Over"), "a@ang.se");
    EXPECT_EQ(column(*toDos(), "Huske", "text1"), std::vector<std::string>{"Gammal sak"});
    EXPECT_FALSE(shown<messages::FormMsgF54>()) << "one report, not two";
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "Uppgraderingen är klar");
    const std::string where = "Filen Kunde.mdb i " + sys::DriveC::shown("c:\\dovozezo\\Ferrolin") + ": ";
    // Each piece is looked for by itself in the message, so the wording between them may change.
    // The "(2)" is the number of cards left out, and the two lines give their rows in the older
    // file.
    for (const std::string& line : {std::string("Kunder m.m. har nu förts över från Version 3.89."),
                                    "(2):\n" + where + "tabellen kund, fältet Navn, rad 2. ",
                                    "\n" + where + "tabellen kund, fältet Navn, rad 3. "})
        EXPECT_NE(dialogs->messages[0].prompt.find(line), std::string::npos) << line << "\n"
                                                                             << dialogs->messages[0].prompt;
}

// An older card whose name is only blanks is left out as one without a
// name is, and named; a name with text and blanks around it is taken over
// as it is, with its address, and so is every other card.
TEST_F(FollowUpUpgrade, AnOlderCardNamedOnlyBlanksIsLeftOutAndNamedAsOneWithoutAName)
{
    // Row 2 has three blanks as its name and row 3 has nothing, and both must be refused for the
    // same reason. The blanks around Ab show that names are not trimmed on the way in, only judged
    // by whether they hold any text.
    olderFiles({{"Gamla Firman", "", "info@gamla.se"}, {"   ", "", "blank@gamla.se"}, {"", "", "x@y.se"},
                {"  Ab  ", "", "ab@gamla.se"}, {"Äng", "", "a@ang.se"}});
    openCard();
    dialogs->messages.clear();
    user.click(toTakeover().Command3);
    EXPECT_EQ(cardNames(), (std::vector<std::string>{"Gamla Firman", "  Ab  ", "Äng"}));
    EXPECT_EQ(cardField("  Ab  ", "Over"), "ab@gamla.se");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "Uppgraderingen är klar");
    const std::string where = "Filen Kunde.mdb i " + sys::DriveC::shown("c:\\dovozezo\\Ferrolin") + ": ";
    for (const std::string& line : {"(2):\n" + where + "tabellen kund, fältet Navn, rad 2. Fältet får inte vara tomt.",
                                    "\n" + where + "tabellen kund, fältet Navn, rad 3. Fältet får inte vara tomt."})
        EXPECT_NE(dialogs->messages[0].prompt.find(line), std::string::npos) << line << "\n"
                                                                             << dialogs->messages[0].prompt;
}

// The merge: the first card of a name takes the address of the last older
// card of that name (letter case aside), names and addresses with any
// character kept; an address longer than the card's field ends the merge
// at its card, the cards before it keeping theirs, and says so.
TEST_F(FollowUpUpgrade, EachCardTakesTheLastOlderAddressOfItsNameAndOneTooLongEndsTheMergeThere)
{
    const std::string tooLong(41, 'x');
    struct Case {
        const char* why;
        std::vector<std::tuple<std::string, std::string, std::string>> older;
        std::vector<std::pair<std::string, std::string>> over;   // each card's Over afterwards
        std::string told;                                        // the notice, "" for the report of left out cards
    };
    // In the first case ALM is refused as a second Alm, yet its address ends up in the card Alm,
    // so addresses are matched against the older file and not against the cards taken over. In the
    // second case Alm gets its address, Berg's is refused, and Ceder keeps its old Over although
    // its own address would fit, because the merge has stopped by then.
    const Case cases[] = {
        {"names alike but for letter case, and characters of every kind",
         {{"Alm", "", "forsta@alm.se"},
          {"Berg \"\\ \t", "", "b\"\\@berg.se"},
          {"ALM", "", "andra@alm.se"},
          {"Ceder", "gammal@ceder.se", ""}},
         {{"Alm", "andra@alm.se"}, {"Berg \"\\ \t", "b\"\\@berg.se"}, {"Ceder", ""}},
         ""},
        {"an address too long for the card",
         {{"Alm", "", "a@alm.se"}, {"Berg", "gammal@berg.se", tooLong}, {"Ceder", "gammal@ceder.se", "c@ceder.se"}},
         {{"Alm", "a@alm.se"}, {"Berg", "gammal@berg.se"}, {"Ceder", "gammal@ceder.se"}},
         "Uppgraderingen är inte färdig | E-postadresserna kunde inte föras över vid kunden Berg: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::error_code ec;
        // The previous case's older files are removed so that olderFiles can create its own.
        fs::remove_all(older("Kunde.mdb").parent_path(), ec);
        olderFiles(c.older);
        openCard();
        dialogs->messages.clear();
        user.click(toTakeover().Command3);
        for (const auto& [name, over] : c.over)
            EXPECT_EQ(cardField(name, "Over"), over) << name;
        // Left out cards are reported in a message box, while a merge that was cut short is told
        // in the notice, so the two cases are read from different places.
        if (c.told.empty()) {
            ASSERT_EQ(dialogs->messages.size(), 1u);
            EXPECT_EQ(dialogs->messages[0].title, "Uppgraderingen är klar");
        } else {
            const std::string told = notice54();
            // Searching backwards from position 0 can only match at the very start, so this tests
            // the beginning of the notice. What follows the name is the reason for the refusal,
            // which is left open here.
            EXPECT_EQ(told.rfind(c.told, 0), 0u) << told;
            // The 1 counts Alm, the only card before Berg.
            EXPECT_NE(told.find(" | Kunder m.m. har förts över, och 1 kunder fick sin e-postadress före det."),
                      std::string::npos)
                << told;
        }
        closeNotices();
        app.dispatch([&] { app.unload<Form1001>(); });
        data::closeAll();
        // The clock stands still, so the next case's backup files would get the same names as
        // these. The cards themselves are not put back, since the next takeover replaces them.
        for (const auto& entry : fs::directory_iterator(sys::DriveC::map("c:\\Tavrino")))
            if (entry.path().extension() == ".bak")
                fs::remove(entry.path());
    }
}

TEST_F(FollowUpUpgrade, OlderDataThatCannotBeTakenOverAreToldAndChangeNothing)
{
    const std::string shownFolder = sys::DriveC::shown("c:\\dovozezo\\Ferrolin");
    struct Case {
        const char* why;
        std::function<void()> make;
        std::string told;
    };
    // The faults lie at different depths: no file at all, a readable database without the table,
    // and a file that is no database. In the last one the older cards are sound and only the to-do
    // list is bad, and still the cards must not be taken over alone.
    const Case cases[] = {
        {"no older folder", [] {}, "Filen Kunde.mdb i " + shownFolder + " saknas."},
        {"an older Windows file without the cards",
         [&] {
             olderFiles({{"Gamla Firman", "", ""}});
             // The file is removed first because copy_file without options fails when its target
             // exists.
             fs::remove(older("Kunde.mdb"));
             fs::copy_file(test::jet3File(), older("Kunde.mdb"));
         },
         "Filen Kunde.mdb i " + shownFolder + " saknar tabellen kund."},
        {"a to-do file that is no database",
         [&] {
             olderFiles({{"Gamla Firman", "", ""}});
             std::ofstream(older("Husk.mdb"), std::ios::trunc) << "ingen databas";
         },
         "Filen Husk.mdb i " + shownFolder + " kan inte läsas: den är ingen databas som programmet känner."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::error_code ec;
        fs::remove_all(older("Kunde.mdb").parent_path(), ec);
        c.make();
        openCard();
        // The files are read only after the card has opened and the databases are closed, so that
        // nothing the opening may write is blamed on the takeover.
        data::closeAll();
        const std::string cards = bytesOf(sys::DriveC::map("c:\\Tavrino\\Kunde.mdb"));
        const std::string toDo = bytesOf(sys::DriveC::map("c:\\Tavrino\\Husk.mdb"));
        // The failure shows only at this last step, so the card has been closed by the chain and
        // must be opened again for use with the notice over it.
        user.click(toTakeover().Command3);
        expectCardForUse();
        EXPECT_EQ(notice54(), "Uppgraderingen misslyckades | " + c.told + " | Inget har ändrats.");
        EXPECT_EQ(cardNames(), (std::vector<std::string>{"Alm", "Berg", "Ceder"}));
        data::closeAll();
        EXPECT_TRUE(bytesOf(sys::DriveC::map("c:\\Tavrino\\Kunde.mdb")) == cards);
        EXPECT_TRUE(bytesOf(sys::DriveC::map("c:\\Tavrino\\Husk.mdb")) == toDo);
        closeNotices();
        app.dispatch([&] { app.unload<Form1001>(); });
    }
}

TEST_F(FollowUpUpgrade, TheImportCopiesTheCardsTheOlderRegisterLacksWithNameAndEmail)
{
    // This goes the other way from the takeover: the present cards are copied into the older
    // register. ALM is already there and matches Alm with letter case aside, so its address is
    // kept and only two cards are added.
    olderFiles({{"ALM", "", "gammal@alm.se"}});
    setCards({{{"Navn", "Alm"}, {"Over", "ny@alm.se"}}, {{"Navn", "Berg's"}, {"Over", "b@berg.se"}, {"Adresse", "X"}},
              {{"Navn", "Ceder"}}});
    auto& w = app.form<followup::Form1023a>();
    w.hentInnAlle();
    auto db = data::open(older("Kunde.mdb"));
    // Stored order puts the older register's own card first and the copies after it, which is what
    // the row numbers below rely on.
    const auto rows = db->query("SELECT Navn, Email, Adresse FROM kund ORDER BY rowid");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(data::displayText(rows[0][1]), "gammal@alm.se") << "a name the older register holds is left alone";
    EXPECT_EQ(data::displayText(rows[1][0]), "Berg's");
    EXPECT_EQ(data::displayText(rows[1][1]), "b@berg.se");
    EXPECT_EQ(data::displayText(rows[1][2]), "") << "only the name and the e-mail address";
    EXPECT_EQ(data::displayText(rows[2][0]), "Ceder");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt, "Överföringen av data är färdig.");
    EXPECT_FALSE(app.isLoaded<followup::Form1023a>());
}

// A takeover cut off once the files began to take their places: the next
// start finishes it, and every card has its e-mail address, as after a
// takeover that ran to its end.
TEST_F(FollowUpUpgrade, ATakeoverCutOffIsFinishedByTheNextStartWithEveryAddressInItsCard)
{
    std::vector<std::tuple<std::string, std::string, std::string>> older;
    for (int i = 0; i < 40; ++i)
        older.emplace_back("Kund " + std::to_string(i), "", "kund" + std::to_string(i) + "@example.se");
    // Each entry names a point in the replacing of the files and, after the colon, which pass of
    // that point ends the child. Between them they cut the work off early, in the middle and when
    // it is nearly done.
    for (const char* killAt : {"aterstallning-journal:1", "aterstallning-flyttad:1", "aterstallning-flyttad:2",
                               "aterstallning-klar:1"}) {
        SCOPED_TRACE(killAt);
        olderFiles(older);
        // The parent lets go of the databases before the child starts, since both work on the same
        // drive.
        data::closeAll();
        const test::ChildEnd end = test::runChild(
            "FollowUpTakeoverChild.DISABLED_Run", {{"ZK_CHILD_DRIVE", drive.root().string()}, {"ZK_KILL_AT", killAt}});
        // The child must really have been killed. If it ran to its end, the checks below would
        // pass without having tested any recovery.
        ASSERT_TRUE(end.killed) << "exit " << end.exitCode;

        // Stands in for the next start of the program. It must finish the takeover and report it
        // once, not undo it: the 40 older cards are expected whatever the point of the kill.
        const std::vector<std::string> told = app::finishInterruptedWork();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].rfind("Uppgraderingen av Kund Uppföljning avbröts", 0), 0u) << told[0];
        ASSERT_EQ(cardNames().size(), older.size());
        for (const auto& [name, over, email] : older)
            EXPECT_EQ(cardField(name, "Over"), email) << name;
        EXPECT_EQ(column(*toDos(), "Huske", "text1"), std::vector<std::string>{"Gammal sak"});
        data::closeAll();
        // The cards are set back, so that the next round cannot pass on the results of this one.
        // Below, the method is called through this, because the local vector older hides it.
        setCardNames({"Alm", "Berg", "Ceder"});
        std::error_code ec;
        fs::remove_all(this->older("Kunde.mdb").parent_path(), ec);
    }
}

namespace {

// Takeovers killed at each of their renames (just before it and just after
// it) and at random moments: every time, after the next start, the
// follow-up register and the to-do list are both the older ones, every card
// with its e-mail address and the previous files kept, or both as they
// were; nothing half-made left, both files whole.
TEST_F(FollowUpUpgrade, KilledAtEachRenameAndAtRandomMomentsNothingIsLost)
{
    test::KillCampaign campaign("uppgradering av kund uppföljning");
    std::vector<std::tuple<std::string, std::string, std::string>> older;
    std::vector<std::string> olderNames;
    for (int i = 0; i < 200; ++i) {
        older.emplace_back("Kund " + std::to_string(i), "", "kund" + std::to_string(i) + "@example.se");
        olderNames.push_back("Kund " + std::to_string(i));
    }
    // The older files are made once for the whole campaign; reset puts back only the files of the
    // installation.
    olderFiles(older);
    const fs::path folder = sys::DriveC::map("c:\\Tavrino");
    const std::vector<std::string> cardsBefore = cardNames();
    const std::vector<std::string> toDosBefore = column(*toDos(), "Huske", "text1");
    data::closeAll();
    std::map<std::string, std::string> before;
    for (const char* file : {"Kunde.mdb", "Husk.mdb"})
        before[file] = bytesOf(folder / file);
    // Restores the state from which every killed run starts. The bytes are written back whole, and
    // the backup files go because their number is part of what lost judges.
    const auto reset = [&] {
        data::closeAll();
        for (const auto& [file, bytes] : before)
            std::ofstream(folder / file, std::ios::binary | std::ios::trunc) << bytes;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".bak")
                fs::remove(entry.path());
    };
    // What a start finds, one count per thing lost.
    const auto lost = [&] {
        int n = 0;
        const std::vector<std::string> names = cardNames();
        const std::vector<std::string> toDo = column(*toDos(), "Huske", "text1");
        int kept = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            kept += entry.path().extension() == ".bak";
            // Something is half-made when its name begins with a dot or ends in -journal. Names
            // beginning with .zk-program- are the exception and may stay.
            const bool left = (name[0] == '.' && name.rfind(".zk-program-", 0) != 0) || name.ends_with("-journal");
            EXPECT_FALSE(left) << name;
            n += left;
        }
        // Only two outcomes are allowed, and the backups tell them apart: none when all is as
        // before, two when both files were replaced. New cards beside the old to-do list match
        // neither and count as a loss.
        const bool old = names == cardsBefore && toDo == toDosBefore && kept == 0;
        bool taken = names == olderNames && toDo == std::vector<std::string>{"Gammal sak"} && kept == 2;
        // The addresses are looked up only when everything else fits the taken over state, since
        // this makes a query for each of the 200 cards.
        if (taken)
            for (const auto& [name, over, email] : older)
                taken = taken && cardField(name, "Over") == email;
        EXPECT_TRUE(old || taken);
        n += !old && !taken;
        // A file can give the right rows and still be damaged elsewhere, so both are also checked
        // as databases.
        for (const char* file : {"Kunde.mdb", "Husk.mdb"})
            n += !data::checkDatabase(folder / file).ok();
        data::closeAll();
        return n;
    };
    const std::map<std::string, std::string> child = {{"ZK_CHILD_DRIVE", drive.root().string()}};

    // The file for the count lies beside the drive's root and not inside it, so it does not mix
    // with the files on the drive.
    const fs::path count = drive.root().string() + "-namnbyten";
    auto counting = child;
    counting["ZK_CHILD_RENAMES"] = count.string();
    const auto start = std::chrono::steady_clock::now();
    // One run without any kill comes first. It yields the number of renames and the time a whole
    // run takes, which set the bounds for the kills below.
    ASSERT_EQ(test::runChild("FollowUpTakeoverChild.DISABLED_Run", counting).exitCode, 0);
    const auto span = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    const int renames = std::stoi(bytesOf(count));
    fs::remove(count);
    // The finished run has to pass the same judgement, or a count of losses after a kill would
    // mean nothing.
    ASSERT_EQ(lost(), 0);
    reset();
    const auto settings = [&](std::map<std::string, std::string> kill) {
        // Adds the drive to the settings for a kill. The insert leaves a key that is already there
        // alone, so the campaign's own settings win.
        kill.insert(child.begin(), child.end());
        return kill;
    };
    // The order matters: the interrupted work is finished first, then the outcome is judged, and
    // only then is the folder reset, which wipes out what was judged.
    const auto lostAfterStart = [&] {
        app::finishInterruptedWork();
        const int n = lost();
        reset();
        return n;
    };
    campaign.killAtEachCall("FollowUpTakeoverChild.DISABLED_Run", {{"ZK_KILL_AT_RENAME", renames}}, settings,
                            lostAfterStart);
    // The measured time includes the child's own start, so some of these kills may fall before the
    // takeover begins. In that case the files must simply be as they were.
    campaign.killAtRandomMoments("FollowUpTakeoverChild.DISABLED_Run", span, settings, lostAfterStart);
}

} // namespace
