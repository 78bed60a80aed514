// The inventory window's detail panel beside another program writing the
// same items: "Tillbaka" stores the typing, an item changed or deleted
// meanwhile is never overwritten, the user is asked the one question with
// its ways on, and a failure that is no conflict is told as what it is.
#include "stock/stock_fixture.h"

#include "messages/message_windows.h"
#include "messages/storage_failure.h"
#include "platform/data/changed_elsewhere.h"
#include "stock/inventory_dialogs.h"
#include "stock/transfer_windows.h"
#include "support/dropped_typing.h"
#include "support/storage_faults.h"
#include "support/thinking_user.h"
#include "support/two_programs_on_one_record.h"

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace zk;
using stock::Form4013;

namespace {

class InventoryTwoPrograms : public test::StockTest {
protected:
    InventoryTwoPrograms()
    {
        dialogs = thinking;
        app.setDialogs(dialogs);
    }

    std::shared_ptr<test::ThinkingDialogs> thinking = std::make_shared<test::ThinkingDialogs>();

    std::filesystem::path stockFile() { return drive.root() / "ZK_Lager" / "LAGER.MDB"; }
    bool panelShown(Form4013& w) { return w.Text1.visible(); }

    // Location 8 with "Golvmodell" typed as the information of Ställ in the
    // panel "Visa detaljer" opened.
    Form4013& typedInfo()
    {
        setItems(8, {{"Skylt", "Akryl", "2", "180", "1", "st"}, {"Ställ", "", "1", "1450", "1", "st"}});
        auto& w = openLocation(8);
        user.selectGridRow(w.DBGrid1, 1);
        user.click(w.Command8);
        app.dispatch([&] { w.Text3.setText("Golvmodell"); });
        return w;
    }
};

const std::string kTypedField = "UPDATE Lager8 SET Info = 'Vägg' WHERE Vare = 'Ställ'";
const std::string kOtherField = "UPDATE Lager8 SET Pris = 2000 WHERE Vare = 'Ställ'";
const std::string kDeleted = "DELETE FROM Lager8 WHERE Vare = 'Ställ'";

} // namespace

TEST_F(InventoryTwoPrograms, TillbakaStoresThePanelAndAsksOfAnItemChangedOrDeletedMeanwhile)
{
    const std::string changedQuestion = data::changedElsewhereQuestion(false, true);
    const std::string removedQuestion = data::changedElsewhereQuestion(true, true);
    struct Case {
        std::string meanwhile;
        int answer;                       // 0: no question is to come
        const std::string* asked;
        bool panelOpen;
        std::string shownInfo;            // in the panel afterwards, when open
        std::string shownPrice;
        std::vector<std::string> stored;
    };
    const std::string skylt = "Skylt|Akryl|2|180|1|st";
    const Case cases[] = {
        {"", 0, nullptr, false, "", "", {skylt, "Ställ|Golvmodell|1|1450|1|st"}},
        // Avbryt: the panel stays open with the typing, nothing written.
        {kTypedField, forms::mb::Cancel, &changedQuestion, true, "Golvmodell", "1450",
         {skylt, "Ställ|Vägg|1|1450|1|st"}},
        {kOtherField, forms::mb::Cancel, &changedQuestion, true, "Golvmodell", "1450",
         {skylt, "Ställ||1|2000|1|st"}},
        {kDeleted, forms::mb::Cancel, &removedQuestion, true, "Golvmodell", "1450", {skylt}},
        // Nej: the panel shows the item as the other program stored it.
        {kTypedField, forms::mb::No, &changedQuestion, true, "Vägg", "1450", {skylt, "Ställ|Vägg|1|1450|1|st"}},
        {kOtherField, forms::mb::No, &changedQuestion, true, "", "2000", {skylt, "Ställ||1|2000|1|st"}},
        {kDeleted, forms::mb::No, &removedQuestion, false, "", "", {skylt}},
        // Ja: the typing stored as a new item beside the other's.
        {kOtherField, forms::mb::Yes, &changedQuestion, false, "", "",
         {skylt, "Ställ||1|2000|1|st", "Ställ|Golvmodell|1|1450|1|st"}},
        {kDeleted, forms::mb::Yes, &removedQuestion, false, "", "", {skylt, "Ställ|Golvmodell|1|1450|1|st"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.meanwhile + ", answered " + std::to_string(k.answer));
        auto& w = typedInfo();
        if (!k.meanwhile.empty()) {
            test::OtherProgram other(stockFile());
            ASSERT_EQ(other.run(k.meanwhile), SQLITE_OK);
        }
        dialogs->messages.clear();
        if (k.answer)
            dialogs->messageAnswers = {k.answer};
        user.click(w.Command3);
        EXPECT_FALSE(app.isLoaded<stock::FormMsgF4013>()) << "nothing was refused";
        if (k.asked) {
            ASSERT_EQ(dialogs->messages.size(), 1u);
            EXPECT_EQ(dialogs->messages[0].prompt, *k.asked);
        } else {
            EXPECT_TRUE(dialogs->messages.empty()) << "no other program, no question";
        }
        EXPECT_EQ(panelShown(w), k.panelOpen);
        EXPECT_EQ(w.Command3.visible(), k.panelOpen);
        if (k.panelOpen) {
            EXPECT_EQ(w.Text1.text(), "Ställ");
            EXPECT_EQ(w.Text3.text(), k.shownInfo);
            EXPECT_EQ(w.Text4.text(), k.shownPrice);
        } else {
            EXPECT_EQ(app.focused(), &w.Text9);
        }
        EXPECT_EQ(storedItems(8), k.stored);

        // Kept, the typing is asked about again at the next "Tillbaka".
        if (k.answer == forms::mb::Cancel) {
            dialogs->messages.clear();
            dialogs->messageAnswers = {forms::mb::Cancel};
            user.click(w.Command3);
            EXPECT_EQ(dialogs->messages.size(), 1u) << "asked again";
            EXPECT_TRUE(panelShown(w));
            EXPECT_EQ(storedItems(8), k.stored);
            // The way on: read anew, the typing dropped at the user's word.
            dialogs->messageAnswers = {forms::mb::No};
            user.click(w.Command3);
            EXPECT_EQ(storedItems(8), k.stored) << "reading anew writes nothing";
        }
        dialogs->messageAnswers.clear();
        dialogs->messages.clear();
        app.dispatch([&] { stock::closeInventory(app); });
        EXPECT_FALSE(app.isLoaded<Form4013>());
    }
}

// A file another program holds while "Tillbaka" writes is told as the held
// file; the panel keeps the typing, and the next "Tillbaka" stores it.
TEST_F(InventoryTwoPrograms, AHeldFileAtTillbakaIsToldAsWhatItIs)
{
    test::ShortBusyWait shortWait;
    auto& w = typedInfo();
    {
        test::OtherProgram other(stockFile());
        ASSERT_EQ(other.run("BEGIN IMMEDIATE"), SQLITE_OK);
        user.click(w.Command3);
    }
    EXPECT_FALSE(app.isLoaded<stock::FormMsgF4013>()) << "nothing was refused";
    ASSERT_TRUE(shown<messages::FormMsgF54>());
    EXPECT_EQ(app.form<messages::FormMsgF54>().Label7.caption(), "Filen används av ett annat program.");
    app.dispatch([&] { app.form<messages::FormMsgF54>().unload(); });
    EXPECT_TRUE(panelShown(w));
    EXPECT_EQ(w.Text3.text(), "Golvmodell");
    user.click(w.Command3);
    EXPECT_FALSE(panelShown(w));
    EXPECT_EQ(storedItems(8)[1], "Ställ|Golvmodell|1|1450|1|st");
}

// The window's close writes the typing too: of an item another program
// changed or deleted the user is asked, and the typing kept keeps the
// window open, from the close box and from "Huvud Menyn" alike.
TEST_F(InventoryTwoPrograms, TheCloseDoesNotCloseOverTheTypingOfAnItemChangedMeanwhile)
{
    const std::string skylt = "Skylt|Akryl|2|180|1|st";
    struct Case {
        std::string meanwhile;
        bool byCloseBox;
        int answer;                       // 0: no question is to come
        std::vector<std::string> stored;  // once closed
    };
    const Case cases[] = {
        {"", true, 0, {skylt, "Ställ|Golvmodell|1|1450|1|st"}},
        {"", false, 0, {skylt, "Ställ|Golvmodell|1|1450|1|st"}},
        {kTypedField, true, forms::mb::No, {skylt, "Ställ|Vägg|1|1450|1|st"}},
        {kOtherField, false, forms::mb::No, {skylt, "Ställ||1|2000|1|st"}},
        {kDeleted, true, forms::mb::Yes, {skylt, "Ställ|Golvmodell|1|1450|1|st"}},
        {kOtherField, true, forms::mb::Yes, {skylt, "Ställ||1|2000|1|st", "Ställ|Golvmodell|1|1450|1|st"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.meanwhile + (k.byCloseBox ? ", close box" : ", Huvud Menyn") + ", answered " +
                     std::to_string(k.answer));
        auto& w = typedInfo();
        if (!k.meanwhile.empty()) {
            test::OtherProgram other(stockFile());
            ASSERT_EQ(other.run(k.meanwhile), SQLITE_OK);
        }
        const auto close = [&] {
            if (k.byCloseBox)
                user.closeByTitleBar(w);
            else
                user.click(w.Command7);
        };
        dialogs->messages.clear();
        if (k.answer) {
            // First back to the window: the typing stays, nothing written.
            const std::vector<std::string> before = storedItems(8);
            dialogs->messageAnswers = {forms::mb::Cancel};
            close();
            ASSERT_EQ(dialogs->messages.size(), 1u);
            EXPECT_EQ(dialogs->messages[0].prompt, data::changedElsewhereQuestion(k.meanwhile == kDeleted, true));
            ASSERT_TRUE(app.isLoaded<Form4013>()) << "the window stays with the typing";
            EXPECT_TRUE(w.visible());
            EXPECT_EQ(w.Text3.text(), "Golvmodell");
            EXPECT_EQ(storedItems(8), before);
            EXPECT_EQ(app.activeForm(), &w) << "in front, not the stock window";
            dialogs->messages.clear();
            dialogs->messageAnswers = {k.answer};
        }
        close();
        EXPECT_EQ(dialogs->messages.size(), k.answer ? 1u : 0u);
        EXPECT_FALSE(app.isLoaded<Form4013>());
        EXPECT_EQ(storedItems(8), k.stored);
        dialogs->messageAnswers.clear();
    }
}

// The transfer window's "Tillbaka" shows the inventory as it stands: the
// typing of an item another program changed meanwhile is asked about over
// the inventory window first, never written over the other program's
// change; kept, it stays in the panel.
TEST_F(InventoryTwoPrograms, ATransferShownInTheWindowAsksOfTheTypingOfAnItemChangedMeanwhile)
{
    const std::vector<std::string> othersChange = {"Skylt|Akryl|2|180|1|st", "Ställ|Vägg|1|1450|1|st"};
    for (int answer : {forms::mb::Cancel, forms::mb::No}) {
        SCOPED_TRACE(answer);
        auto& w = typedInfo();
        {
            test::OtherProgram other(stockFile());
            ASSERT_EQ(other.run(kTypedField), SQLITE_OK);
        }
        user.click(w.Add);
        user.click(app.form<stock::Form4042>().Command4);
        dialogs->messages.clear();
        dialogs->messageAnswers = {answer};
        user.click(app.form<stock::Form4038>().Command2);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt, data::changedElsewhereQuestion(false, true));
        EXPECT_FALSE(app.isLoaded<stock::Form4038>());
        EXPECT_EQ(storedItems(8), othersChange);
        if (answer == forms::mb::Cancel)
            EXPECT_EQ(w.Text3.text(), "Golvmodell") << "the typing stays";
        else
            EXPECT_NE(w.Text3.text(), "Golvmodell");
        dialogs->messageAnswers = {forms::mb::No};
        app.dispatch([&] { stock::closeInventory(app); });
        EXPECT_EQ(storedItems(8), othersChange);
        dialogs->messageAnswers.clear();
    }
}

// Another location chosen while the typing of an item another program
// changed is kept: the window stays on its location with the typing.
TEST_F(InventoryTwoPrograms, AnotherLocationChosenOverKeptTypingLeavesTheWindowOnItsLocation)
{
    auto& w = typedInfo();
    {
        test::OtherProgram other(stockFile());
        ASSERT_EQ(other.run(kTypedField), SQLITE_OK);
    }
    dialogs->messageAnswers = {forms::mb::Cancel};
    user.click(app.form<stock::Form4009>().locationButton(2));
    ASSERT_TRUE(app.isLoaded<Form4013>());
    EXPECT_EQ(w.location(), 8);
    EXPECT_EQ(stock::chosenLocationText(app), "8");
    EXPECT_EQ(w.Text3.text(), "Golvmodell");
    // Read anew, the other location opens.
    dialogs->messageAnswers = {forms::mb::No};
    user.click(app.form<stock::Form4009>().locationButton(2));
    ASSERT_TRUE(app.isLoaded<Form4013>());
    EXPECT_EQ(app.form<Form4013>().location(), 2);
    EXPECT_EQ(storedItems(8)[1], "Ställ|Vägg|1|1450|1|st");
}

// A way on that fails in its turn is told once, as what it is, and the
// typing stays in the panel: the item read anew while another program holds
// the file, the typing stored as a new item on a full disk. Once the file
// is free again, the next "Tillbaka" asks again, or stores the new item the
// failed store left in the panel.
TEST_F(InventoryTwoPrograms, AWayOnThatFailsIsToldAsWhatItIsAndTheTypingStays)
{
    test::ShortBusyWait shortWait;
    data::closeAll();
    auto disk = test::SmallDisk::over(drive.root() / "ZK_Lager");
    if (!disk)
        GTEST_SKIP() << test::SmallDisk::whyNot();
    const std::vector<std::string> asChanged = {"Skylt|Akryl|2|180|1|st", "Ställ||1|2000|1|st"};
    for (const test::FailingWayOn& f : test::failingWaysOn(stockFile(), disk.get())) {
        SCOPED_TRACE(f.what);
        const bool asNew = f.way == data::WayOn::StoredAsNew;
        auto& w = typedInfo();
        {
            test::OtherProgram other(stockFile());
            ASSERT_EQ(other.run(kOtherField), SQLITE_OK);
        }
        dialogs->messages.clear();
        dialogs->messageAnswers = {asNew ? forms::mb::Yes : forms::mb::No};
        thinking->whileAsked = f.fail;
        user.click(w.Command3);
        f.mend();
        EXPECT_FALSE(app.isLoaded<stock::FormMsgF4013>()) << "nothing was too long";
        test::expectToldOnceByTheStorageNotice(app, *dialogs, data::changedElsewhereQuestion(false, true), f.told,
                                               f.way);
        EXPECT_TRUE(panelShown(w)) << "the panel stays";
        EXPECT_EQ(w.Text3.text(), "Golvmodell") << "the typing stays";
        EXPECT_EQ(storedItems(8), asChanged);

        dialogs->messages.clear();
        dialogs->messageAnswers = {forms::mb::No};
        user.click(w.Command3);
        EXPECT_EQ(dialogs->messages.size(), asNew ? 0u : 1u) << "asked again only of the item changed";
        EXPECT_FALSE(shown<messages::FormMsgF54>());
        std::vector<std::string> stored = asChanged;
        if (asNew)
            stored.push_back("Ställ|Golvmodell|1|1450|1|st");
        EXPECT_EQ(storedItems(8), stored);
        dialogs->messageAnswers.clear();
        app.dispatch([&] { stock::closeInventory(app); });
        EXPECT_FALSE(app.isLoaded<Form4013>());
    }
}

// A cell typed into the list over an item another program changed or
// deleted, and "Ja" (store as new): the new item holds everything the list
// showed of the item, the typed cell included; the other program's item
// stays as it stored it.
TEST_F(InventoryTwoPrograms, ACellStoredAsANewItemKeepsWhatWasTypedIntoIt)
{
    const std::string skylt = "Skylt|Akryl|2|180|1|st";
    struct Case {
        std::string meanwhile;
        int column;
        std::string typed;
        std::vector<std::string> stored;
    };
    const Case cases[] = {
        {kOtherField, 1, "AvalInf", {skylt, "Ställ||1|2000|1|st", "Ställ|AvalInf|1|1450|1|st"}},
        {kTypedField, 1, "AvalInf", {skylt, "Ställ|Vägg|1|1450|1|st", "Ställ|AvalInf|1|1450|1|st"}},
        {kDeleted, 1, "AvalInf", {skylt, "Ställ|AvalInf|1|1450|1|st"}},
        {kOtherField, 2, "7", {skylt, "Ställ||1|2000|1|st", "Ställ||7|1450|1|st"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.meanwhile + ", column " + std::to_string(k.column));
        setItems(8, {{"Skylt", "Akryl", "2", "180", "1", "st"}, {"Ställ", "", "1", "1450", "1", "st"}});
        auto& w = openLocation(8);
        user.selectGridRow(w.DBGrid1, 1);
        {
            test::OtherProgram other(stockFile());
            ASSERT_EQ(other.run(k.meanwhile), SQLITE_OK);
        }
        dialogs->messages.clear();
        dialogs->messageAnswers = {forms::mb::Yes};
        user.editGridCell(w.DBGrid1, 1, k.column, k.typed);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt, data::changedElsewhereQuestion(k.meanwhile == kDeleted, true));
        EXPECT_FALSE(app.isLoaded<stock::FormMsgF4013>());
        EXPECT_EQ(storedItems(8), k.stored);
        dialogs->messageAnswers.clear();
        app.dispatch([&] { stock::closeInventory(app); });
        EXPECT_EQ(storedItems(8), k.stored) << "the close writes nothing more";
    }
}

// The location's name typed while another program stored another name for
// the location: the window's close, the choice of another location and the
// window's activation (which moves to the name's record again) ask the one
// question, without a store as new; the typing kept keeps the window open
// on it, and read anew the name shows what the other program stored.
TEST_F(InventoryTwoPrograms, ANameTypedOverANameAnotherProgramStoredIsAskedAbout)
{
    enum class Leave { CloseBox, MainMenu, OtherLocation, Activation };
    const std::string question = data::changedElsewhereQuestion(false, false);
    const std::string others = "UPDATE Navn SET Navn = 'Lagret' WHERE rowid = (SELECT rowid FROM Navn LIMIT 1 OFFSET 7)";
    for (Leave leave : {Leave::CloseBox, Leave::MainMenu, Leave::OtherLocation, Leave::Activation}) {
        SCOPED_TRACE(static_cast<int>(leave));
        auto& w = openLocation(8);
        user.focus(w.Text2);
        user.select(w.Text2, 0, 1000);
        user.type(w.Text2, "Butiken");
        {
            test::OtherProgram other(stockFile());
            ASSERT_EQ(other.run(others), SQLITE_OK);
        }
        const auto go = [&] {
            switch (leave) {
            case Leave::CloseBox: user.closeByTitleBar(w); break;
            case Leave::MainMenu: user.click(w.Command7); break;
            case Leave::OtherLocation: user.click(app.form<stock::Form4009>().locationButton(2)); break;
            case Leave::Activation:
                user.activate(app.form<stock::Form4009>());
                user.activate(w);
                break;
            }
        };
        const auto storedName = [&] {
            return test::OtherProgram(stockFile()).text("SELECT Navn FROM Navn LIMIT 1 OFFSET 7");
        };
        dialogs->messages.clear();
        dialogs->messageAnswers = {forms::mb::No};
        go();
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt, question);
        ASSERT_TRUE(app.isLoaded<Form4013>()) << "the window stays with the typing";
        EXPECT_EQ(app.form<Form4013>().location(), 8);
        EXPECT_EQ(w.Text2.text(), "Butiken");
        EXPECT_EQ(storedName(), "Lagret");
        dialogs->messages.clear();
        dialogs->messageAnswers = {forms::mb::Yes};
        go();
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt, question);
        EXPECT_EQ(storedName(), "Lagret");
        if (leave == Leave::Activation) {
            EXPECT_EQ(w.Text2.text(), "Lagret") << "read anew";
            user.closeByTitleBar(w);
        } else {
            EXPECT_TRUE(!app.isLoaded<Form4013>() || app.form<Form4013>().location() == 2);
        }
        EXPECT_EQ(storedName(), "Lagret");
        dialogs->messageAnswers.clear();
        if (app.isLoaded<Form4013>())
            user.closeByTitleBar(app.form<Form4013>());
        ASSERT_FALSE(app.isLoaded<Form4013>());
        test::OtherProgram(stockFile()).run("UPDATE Navn SET Navn = '' WHERE rowid = (SELECT rowid FROM Navn LIMIT 1 OFFSET 7)");
    }
}

// "Tillbaka" of a transfer window shows the inventory's items again, which
// writes the typing of the item first: over an item another program
// changed the user is asked the one question, and the typing kept stays.
TEST_F(InventoryTwoPrograms, TheTransfersTillbakaAsksOfAnItemChangedMeanwhile)
{
    for (int answer : {forms::mb::Cancel, forms::mb::No}) {
        SCOPED_TRACE(answer);
        auto& w = typedInfo();
        {
            test::OtherProgram other(stockFile());
            ASSERT_EQ(other.run(kOtherField), SQLITE_OK);
        }
        user.click(w.Add);
        user.click(app.form<stock::Form4042>().Command4);
        auto& transfer = app.form<stock::Form4038>();
        dialogs->messages.clear();
        dialogs->messageAnswers = {answer};
        user.click(transfer.Command2);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt, data::changedElsewhereQuestion(false, true));
        EXPECT_FALSE(app.isLoaded<stock::Form4038>());
        if (answer == forms::mb::Cancel)
            EXPECT_EQ(w.Text3.text(), "Golvmodell") << "kept";
        else
            EXPECT_FALSE(w.Data1.hasUnwrittenChanges()) << "read anew, and the items read again";
        EXPECT_EQ(storedItems(8)[1], "Ställ||1|2000|1|st");
        dialogs->messageAnswers = {forms::mb::No};
        user.closeByTitleBar(w);
        ASSERT_FALSE(app.isLoaded<Form4013>());
    }
}

namespace {

// Location 8 on Ställ with its information typed in the panel "Visa
// detaljer", as the tables of two programs on one record take it: the
// panel's "Tillbaka" (its save), "Huvud Menyn" and the close box.
test::RecordWindow stallInThePanel(forms::Application& app, forms::Driver& user, const std::filesystem::path& root,
                                   std::function<forms::Form&()> open)
{
    test::RecordWindow w{root / "ZK_Lager" / "LAGER.MDB",
                         "Lager8",
                         "Vare = 'Ställ'",
                         "Info",
                         "Enhet",
                         "",
                         true,
                         std::move(open),
                         [&app]() -> forms::TextBox& { return app.form<Form4013>().Text3; },
                         {},
                         [&app] {
                             return "rowid = " + std::to_string(app.form<Form4013>().Data1.recordset().bookmark());
                         }};
    const auto toPanel = [&app, &user] {
        Form4013& inventory = app.form<Form4013>();
        if (inventory.Text3.visible())
            return;
        user.selectGridRow(inventory.DBGrid1, 1);
        user.click(inventory.Command8);
    };
    const auto leaves = data::AfterReadAnew::GoOn;
    w.steps = {{.what = "the panel's \"Tillbaka\"", .before = toPanel,
                .take = [&app, &user] { user.click(app.form<Form4013>().Command3); }},
               {.what = "\"Huvud Menyn\"", .before = toPanel,
                .take = [&app, &user] { user.click(app.form<Form4013>().Command7); }, .afterReadAnew = leaves},
               {.what = "the close box", .before = toPanel,
                .take = [&app, &user] { user.closeByTitleBar(app.form<Form4013>()); }, .afterReadAnew = leaves}};
    return w;
}

} // namespace

// Whatever the inventory window did before (its own write of the item, the
// items deleted and added again, its files opened again, an earlier
// conflict answered each way), the check holds at every way out.
TEST_F(InventoryTwoPrograms, AfterItsOwnWritesAnItemAnotherProgramChangedOrDeletedIsAskedAboutAndNeverOverwritten)
{
    setItems(8, {{"Skylt", "Akryl", "2", "180", "1", "st"}, {"Ställ", "", "1", "1450", "1", "st"}});
    test::TwoProgramsOnOneRecord table(app, dialogs, user,
                                       stallInThePanel(app, user, drive.root(),
                                                       [&]() -> forms::Form& { return openLocation(8); }));
    table.runAfterEveryHistory(test::Histories::OwnWrites);
}

TEST_F(InventoryTwoPrograms,
       AfterAnEarlierConflictAnItemAnotherProgramChangedOrDeletedIsAskedAboutAndNeverOverwritten)
{
    setItems(8, {{"Skylt", "Akryl", "2", "180", "1", "st"}, {"Ställ", "", "1", "1450", "1", "st"}});
    test::TwoProgramsOnOneRecord table(app, dialogs, user,
                                       stallInThePanel(app, user, drive.root(),
                                                       [&]() -> forms::Form& { return openLocation(8); }));
    table.runAfterEveryHistory(test::Histories::EarlierConflicts);
}

// A cell typed into the list over an item another program changed, kept at
// the question ("Avbryt"): the typed value waits on the item, unwritten.
// The window's close by its own code (another location, "Huvud Menyn")
// writes it first, so it asks the one question again rather than telling
// the change in a notice that asks nothing and closing over the typing;
// kept again, the window stays on its location, and read anew it closes
// with the other program's item as it stored it.
TEST_F(InventoryTwoPrograms, ACellKeptOverAnItemChangedMeanwhileIsAskedAboutAgainAtTheClose)
{
    const std::string question = data::changedElsewhereQuestion(false, true);
    const std::vector<std::string> asChanged = {"Skylt|Akryl|2|180|1|st", "Ställ||1|2000|1|st"};
    for (bool otherLocation : {true, false}) {
        SCOPED_TRACE(otherLocation ? "another location" : "\"Huvud Menyn\"");
        setItems(8, {{"Skylt", "Akryl", "2", "180", "1", "st"}, {"Ställ", "", "1", "1450", "1", "st"}});
        auto& w = openLocation(8);
        user.selectGridRow(w.DBGrid1, 1);
        {
            test::OtherProgram other(stockFile());
            ASSERT_EQ(other.run(kOtherField), SQLITE_OK);
        }
        dialogs->messages.clear();
        dialogs->messageAnswers = {forms::mb::Cancel};
        user.editGridCell(w.DBGrid1, 1, 1, "AvalInf");
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt, question);
        const auto close = [&] {
            if (otherLocation)
                user.click(app.form<stock::Form4009>().locationButton(2));
            else
                user.click(w.Command7);
        };
        dialogs->messages.clear();
        dialogs->messageAnswers = {forms::mb::Cancel};
        close();
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt, question) << "asked, not told";
        ASSERT_TRUE(app.isLoaded<Form4013>()) << "the window stays with the typing";
        EXPECT_EQ(app.form<Form4013>().location(), 8);
        EXPECT_TRUE(w.Data1.hasUnwrittenChanges());
        EXPECT_EQ(storedItems(8), asChanged);
        dialogs->messages.clear();
        dialogs->messageAnswers = {forms::mb::No};
        close();
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt, question);
        EXPECT_TRUE(!app.isLoaded<Form4013>() || app.form<Form4013>().location() == 2);
        EXPECT_EQ(storedItems(8), asChanged);
        dialogs->messageAnswers.clear();
        app.dispatch([&] { stock::closeInventory(app); });
        ASSERT_FALSE(app.isLoaded<Form4013>());
    }
}

// "Ny" over typing in the shown item writes it first, as a step off the
// item does: over another program's change the user is asked, and typing
// kept stays in the panel; read anew, the panel shows the item as stored
// now; stored as new, the new item goes on. Alone, "Ny" writes it unasked.
TEST_F(InventoryTwoPrograms, NyOverTypingInAnItemChangedMeanwhileAsksAndKeptTypingStays)
{
    const std::string skylt = "Skylt|Akryl|2|180|1|st";
    struct Case {
        std::string meanwhile;
        int answer;              // 0: no question is to come
        bool newItem;            // the new item's panel is open afterwards
        std::string shownInfo;   // of Ställ in the panel, when it stays on it
        std::vector<std::string> stored;
    };
    const Case cases[] = {
        {"", 0, true, "", {skylt, "Ställ|Golvmodell|1|1450|1|st"}},
        {kTypedField, forms::mb::Cancel, false, "Golvmodell", {skylt, "Ställ|Vägg|1|1450|1|st"}},
        {kTypedField, forms::mb::No, false, "Vägg", {skylt, "Ställ|Vägg|1|1450|1|st"}},
        {kOtherField, forms::mb::Yes, true, "", {skylt, "Ställ||1|2000|1|st", "Ställ|Golvmodell|1|1450|1|st"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.meanwhile + ", answered " + std::to_string(k.answer));
        auto& w = typedInfo();
        if (!k.meanwhile.empty()) {
            test::OtherProgram other(stockFile());
            ASSERT_EQ(other.run(k.meanwhile), SQLITE_OK);
        }
        dialogs->messages.clear();
        if (k.answer)
            dialogs->messageAnswers = {k.answer};
        user.click(w.Command4);
        EXPECT_EQ(dialogs->messages.size(), k.answer ? 1u : 0u);
        EXPECT_EQ(w.Data1.recordset().editMode() == data::EditMode::AddNew, k.newItem);
        EXPECT_TRUE(panelShown(w));
        EXPECT_EQ(w.Text1.text(), k.newItem ? "" : "Ställ");
        if (!k.newItem) {
            EXPECT_EQ(w.Text3.text(), k.shownInfo);
        }
        EXPECT_EQ(storedItems(8), k.stored);
        dialogs->messageAnswers.clear();
        app.dispatch([&] {
            test::dropTyping(w.Data1);
            stock::closeInventory(app);
        });
    }
}

// "Ny" that cannot write the typing first, the file held by another
// program: told once as what it is, and the panel stays with the typing.
TEST_F(InventoryTwoPrograms, NyOverTypingInAHeldFileTellsItAndKeepsTheTyping)
{
    test::ShortBusyWait shortWait;
    auto& w = typedInfo();
    {
        test::OtherProgram holder(stockFile());
        ASSERT_EQ(holder.run("BEGIN EXCLUSIVE"), SQLITE_OK);
        dialogs->messages.clear();
        user.click(w.Command4);
    }
    EXPECT_TRUE(shown<messages::FormMsgF54>()) << "the storage notice";
    EXPECT_FALSE(app.isLoaded<stock::FormMsgF4013>());
    EXPECT_NE(w.Data1.recordset().editMode(), data::EditMode::AddNew);
    EXPECT_EQ(w.Text1.text(), "Ställ");
    EXPECT_EQ(w.Text3.text(), "Golvmodell") << "the typing stays";
}

// The runs over the items ("Summera på skärm" and the two printouts) write
// the typing in the shown item first: alone unasked; over another program's
// change the user is asked: typing kept or the item read anew stops the run
// there, with the panel as the answer leaves it; stored as new, it goes on.
TEST_F(InventoryTwoPrograms, ARunOverTheItemsWritesTheTypingFirstAndStopsWhereTheAnswerLeavesIt)
{
    const std::string skylt = "Skylt|Akryl|2|180|1|st";
    struct Run {
        const char* what;
        forms::CommandButton Form4013::*button;
    };
    const Run runs[] = {{"Summera på skärm", &Form4013::Command11},
                        {"Skriv Ut Behållning", &Form4013::Command10},
                        {"Skriv Ut för Inventering", &Form4013::Command2}};
    struct Case {
        std::string meanwhile;
        int answer;   // 0: no question is to come
        bool ran;
        std::string shownInfo;
        std::vector<std::string> stored;
    };
    const Case cases[] = {
        {"", 0, true, "Golvmodell", {skylt, "Ställ|Golvmodell|1|1450|1|st"}},
        {kTypedField, forms::mb::Cancel, false, "Golvmodell", {skylt, "Ställ|Vägg|1|1450|1|st"}},
        {kTypedField, forms::mb::No, false, "Vägg", {skylt, "Ställ|Vägg|1|1450|1|st"}},
        {kTypedField, forms::mb::Yes, true, "", {skylt, "Ställ|Vägg|1|1450|1|st", "Ställ|Golvmodell|1|1450|1|st"}},
    };
    for (const Run& run : runs) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(run.what) + ", " + k.meanwhile + ", answered " + std::to_string(k.answer));
            auto& w = typedInfo();
            if (!k.meanwhile.empty()) {
                test::OtherProgram other(stockFile());
                ASSERT_EQ(other.run(k.meanwhile), SQLITE_OK);
            }
            dialogs->messages.clear();
            if (k.answer)
                dialogs->messageAnswers = {k.answer};
            const int printerDialogs = dialogs->printerDialogs;
            dialogs->printerAnswers.push_back({"", "", 1, true});   // a printout cancelled at its dialog
            user.click(w.*run.button);
            dialogs->printerAnswers.clear();
            EXPECT_EQ(dialogs->messages.size(), k.answer ? 1u : 0u);
            const bool ran = run.button == &Form4013::Command11 ? w.Text11.visible()
                                                                 : dialogs->printerDialogs > printerDialogs;
            EXPECT_EQ(ran, k.ran);
            EXPECT_EQ(storedItems(8), k.stored);
            if (!k.ran) {
                EXPECT_EQ(w.Text1.text(), "Ställ");
                EXPECT_EQ(w.Text3.text(), k.shownInfo);
            }
            dialogs->messageAnswers.clear();
            app.dispatch([&] {
                test::dropTyping(w.Data1);
                stock::closeInventory(app);
            });
        }
    }
}

// "Nollställ Behållningen" walks every item: the typing in the shown item
// is written first, and typing kept at the question of another program's
// change stops the run before it zeroes anything.
TEST_F(InventoryTwoPrograms, ZeroingTheHoldingsWritesTheTypingFirstAndStopsOnTypingKept)
{
    for (bool otherChanges : {false, true}) {
        SCOPED_TRACE(otherChanges ? "another program changed the item" : "alone");
        auto& w = typedInfo();
        if (otherChanges) {
            test::OtherProgram other(stockFile());
            ASSERT_EQ(other.run(kTypedField), SQLITE_OK);
        }
        dialogs->messages.clear();
        dialogs->messageAnswers = {forms::mb::Cancel};
        user.click(w.Command9);
        user.click(app.form<stock::FormMsgF65>().Command2);   // "Ja"
        EXPECT_EQ(dialogs->messages.size(), otherChanges ? 1u : 0u);
        const std::vector<std::string> changed = {"Skylt|Akryl|2|180|1|st", "Ställ|Vägg|1|1450|1|st"};
        const std::vector<std::string> zeroed = {"Skylt|Akryl|0|180|1|st", "Ställ|Golvmodell|0|1450|1|st"};
        EXPECT_EQ(storedItems(8), otherChanges ? changed : zeroed);
        if (otherChanges) {
            EXPECT_EQ(w.Text3.text(), "Golvmodell") << "the typing stays";
        }
        dialogs->messageAnswers.clear();
        app.dispatch([&] {
            test::dropTyping(w.Data1);
            stock::closeInventory(app);
        });
    }
}
