// The company settings beside another program writing the same company:
// its change is never overwritten, the user is asked the one question with
// its ways on (read the company anew, or keep the typing), and no question
// comes when no other program wrote.
#include "settings_fixture.h"

#include "messages/message_windows.h"
#include "messages/storage_failure.h"
#include "platform/data/changed_elsewhere.h"
#include "settings/settings_window.h"
#include "support/storage_faults.h"
#include "support/thinking_user.h"
#include "support/two_programs_on_one_record.h"

#include <sqlite3.h>

#include <memory>
#include <string>

using namespace zk;
using settings::Form6;

namespace {

// What the other program does to the first company; the round's number in
// the value stored, so that every round changes what the last one left.
const std::string kTypedField = "Navn";
const std::string kOtherField = "Adr1";
std::string otherValue(const std::string& field, int round)
{
    return (field == kTypedField ? "Annat AB " : "Annan väg ") + std::to_string(round);
}

class SettingsTwoPrograms : public test::SettingsTest {
protected:
    SettingsTwoPrograms()
    {
        dialogs = thinking;
        app.setDialogs(dialogs);
    }

    std::shared_ptr<test::ThinkingDialogs> thinking = std::make_shared<test::ThinkingDialogs>();

    std::filesystem::path settingsFile() { return drive.root() / "Tavrino" / "Varedata.mdb"; }

    void meanwhile(const std::string& field, int round)
    {
        if (field.empty())
            return;
        test::OtherProgram other(settingsFile());
        ASSERT_EQ(other.run("UPDATE vardat SET " + field + " = '" + otherValue(field, round) +
                            "' WHERE rowid = (SELECT MIN(rowid) FROM vardat)"),
                  SQLITE_OK);
    }
};

} // namespace

TEST_F(SettingsTwoPrograms, TillbakaAndBrowsingAskOfACompanyChangedMeanwhileAndDoAsAnswered)
{
    const std::string question = data::changedElsewhereQuestion(false, false);
    struct Case {
        std::string meanwhile;
        int answer;          // 0: no question is to come
        bool browse;
    };
    const Case cases[] = {
        {"", 0, false},
        {"", 0, true},
        {kTypedField, forms::mb::No, false},
        {kTypedField, forms::mb::No, true},
        {kOtherField, forms::mb::No, false},
        {kOtherField, forms::mb::Yes, false},
        {kTypedField, forms::mb::Yes, true},
    };
    int round = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.meanwhile + (k.browse ? ", browsing" : ", Tillbaka") + ", answered " +
                     std::to_string(k.answer));
        const std::string name = "Företag " + std::to_string(++round);
        const std::string storedName = stored("Navn", 1);
        const std::string storedAdr1 = stored("Adr1", 1);
        auto& s = openWithNewName(name);
        meanwhile(k.meanwhile, round);
        dialogs->messages.clear();
        if (k.answer)
            dialogs->messageAnswers = {k.answer};
        user.click(k.browse ? s.Command15 : s.Command1);
        EXPECT_FALSE(messages::isShown<messages::FormMsg2>(app)) << "nothing was too long";
        EXPECT_FALSE(messages::isShown<messages::FormMsgF54>(app)) << "told once, with its ways on";
        if (!k.answer) {
            EXPECT_TRUE(dialogs->messages.empty()) << "no other program, no question";
            EXPECT_EQ(stored("Navn", 1), name);
            app.dispatch([&] { s.unload(); });
            continue;
        }
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt, question);
        EXPECT_TRUE(s.visible()) << "the window stays";
        const std::string otherName = k.meanwhile == kTypedField ? otherValue(kTypedField, round) : storedName;
        const std::string otherAdr1 = k.meanwhile == kOtherField ? otherValue(kOtherField, round) : storedAdr1;
        EXPECT_EQ(stored("Navn", 1), otherName) << "the other program's change stays";
        EXPECT_EQ(stored("Adr1", 1), otherAdr1);
        if (k.answer == forms::mb::No) {
            EXPECT_EQ(s.Text14.text(), name) << "the typing stays";
            EXPECT_EQ(s.Text13.text(), storedAdr1);
            // Asked again at the next try, until the user reads it anew.
            dialogs->messages.clear();
            dialogs->messageAnswers = {forms::mb::Yes};
            user.click(s.Command1);
            EXPECT_EQ(dialogs->messages.size(), 1u) << "asked again";
        }
        EXPECT_EQ(s.Text14.text(), otherName) << "read anew";
        EXPECT_EQ(s.Text13.text(), otherAdr1);
        // Read anew, the window writes again without a question.
        dialogs->messages.clear();
        user.click(s.Command1);
        EXPECT_TRUE(dialogs->messages.empty());
        EXPECT_FALSE(s.visible());
        EXPECT_EQ(stored("Navn", 1), otherName);
        app.dispatch([&] { s.unload(); });
    }
}

// A company read anew while another program holds the file: told once, as
// the held file, and the typing stays in the window; once the file is free
// again, the next "Tillbaka" asks again.
TEST_F(SettingsTwoPrograms, AReadingAnewThatFailsIsToldAsWhatItIsAndTheTypingStays)
{
    test::ShortBusyWait shortWait;
    for (const test::FailingWayOn& f : test::failingWaysOn(settingsFile(), nullptr)) {
        SCOPED_TRACE(f.what);
        const std::string storedName = stored("Navn", 1);
        auto& s = openWithNewName("Företag 1");
        meanwhile(kOtherField, 1);
        dialogs->messages.clear();
        dialogs->messageAnswers = {forms::mb::Yes};
        thinking->whileAsked = f.fail;
        user.click(s.Command1);
        f.mend();
        EXPECT_FALSE(messages::isShown<messages::FormMsg2>(app)) << "nothing was too long";
        test::expectToldOnceByTheStorageNotice(app, *dialogs, data::changedElsewhereQuestion(false, false), f.told,
                                               f.way);
        EXPECT_TRUE(s.visible()) << "the window stays";
        EXPECT_EQ(s.Text14.text(), "Företag 1") << "the typing stays";
        EXPECT_EQ(stored("Navn", 1), storedName);
        EXPECT_EQ(stored("Adr1", 1), otherValue(kOtherField, 1));

        dialogs->messages.clear();
        dialogs->messageAnswers = {forms::mb::Yes};
        user.click(s.Command1);
        EXPECT_EQ(dialogs->messages.size(), 1u) << "asked again";
        EXPECT_FALSE(messages::isShown<messages::FormMsgF54>(app));
        EXPECT_EQ(s.Text14.text(), storedName) << "read anew";
        EXPECT_EQ(s.Text13.text(), otherValue(kOtherField, 1));
        app.dispatch([&] { s.unload(); });
    }
}

// The close box does not close over typing on a company another program
// changed: "Nej" keeps the window open with the typing, "Ja" reads the
// company anew and the window closes; no other program, no question.
TEST_F(SettingsTwoPrograms, TheCloseBoxDoesNotCloseOverTheTypingOfACompanyChangedMeanwhile)
{
    if (!test::kDataControlAsks)
        GTEST_SKIP() << "the close box does not ask yet";
    const std::string question = data::changedElsewhereQuestion(false, false);
    struct Case {
        std::string meanwhile;
        int answer;
    };
    const Case cases[] = {{"", 0}, {kTypedField, forms::mb::No}, {kOtherField, forms::mb::No},
                          {kOtherField, forms::mb::Yes}};
    int round = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.meanwhile + ", answered " + std::to_string(k.answer));
        const std::string name = "Stängt " + std::to_string(++round);
        const std::string before = stored("Navn", 1);
        auto& s = openWithNewName(name);
        meanwhile(k.meanwhile, round);
        dialogs->messages.clear();
        if (k.answer)
            dialogs->messageAnswers = {k.answer};
        user.closeByTitleBar(s);
        if (!k.answer) {
            EXPECT_TRUE(dialogs->messages.empty());
            EXPECT_FALSE(app.isLoaded<Form6>());
            EXPECT_EQ(stored("Navn", 1), name);
            continue;
        }
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt, question);
        EXPECT_EQ(stored("Navn", 1), k.meanwhile == kTypedField ? otherValue(kTypedField, round) : before);
        if (k.answer == forms::mb::No) {
            ASSERT_TRUE(app.isLoaded<Form6>()) << "the window stays with the typing";
            EXPECT_EQ(s.Text14.text(), name);
            dialogs->messageAnswers = {forms::mb::Yes};
            user.closeByTitleBar(s);
        }
        EXPECT_FALSE(app.isLoaded<Form6>());
        if (k.meanwhile == kOtherField) {
            EXPECT_EQ(stored("Adr1", 1), otherValue(kOtherField, round));
        }
    }
}

namespace {

// The settings on the first company, its name typed, as the tables of two
// programs on one record take them: "->" (the first way out that leaves it
// open, so the one an earlier conflict meets), "Tillbaka" and the close box.
test::RecordWindow firstCompany(forms::Application& app, forms::Driver& user, const std::filesystem::path& root)
{
    test::RecordWindow w{root / "Tavrino" / "Varedata.mdb",
                         "vardat",
                         "rowid = (SELECT MIN(rowid) FROM vardat)",
                         "Navn",
                         "Adr1",
                         "",
                         false,
                         [&app]() -> forms::Form& {
                             app.dispatch([&] {
                                 auto& s = app.show<Form6>();
                                 s.Data1.recordset().edit();
                             });
                             return app.form<Form6>();
                         },
                         [&app]() -> forms::TextBox& { return app.form<Form6>().Text14; },
                         {},
                         [&app] {
                             return "rowid = " + std::to_string(app.form<Form6>().Data1.recordset().bookmark());
                         }};
    const auto leaves = data::AfterReadAnew::GoOn;
    w.steps = {{.what = "\"->\"", .take = [&app, &user] { user.click(app.form<Form6>().Command15); }},
               {.what = "\"Tillbaka\"", .take = [&app, &user] { user.click(app.form<Form6>().Command1); },
                .afterReadAnew = leaves},
               {.what = "the close box", .take = [&app, &user] { user.closeByTitleBar(app.form<Form6>()); },
                .afterReadAnew = leaves}};
    w.storesDeletedAsNew = false;
    return w;
}

} // namespace

// Whatever the settings did before (their own write of the company, the
// companies deleted and added again, their files opened again, an earlier
// conflict answered each way), the check holds at every way out.
TEST_F(SettingsTwoPrograms, AfterItsOwnWritesACompanyAnotherProgramChangedOrDeletedIsAskedAboutAndNeverOverwritten)
{
    test::TwoProgramsOnOneRecord table(app, dialogs, user, firstCompany(app, user, drive.root()));
    table.runAfterEveryHistory(test::Histories::OwnWrites);
}

TEST_F(SettingsTwoPrograms,
       AfterAnEarlierConflictACompanyAnotherProgramChangedOrDeletedIsAskedAboutAndNeverOverwritten)
{
    test::TwoProgramsOnOneRecord table(app, dialogs, user, firstCompany(app, user, drive.root()));
    table.runAfterEveryHistory(test::Histories::EarlierConflicts);
}
