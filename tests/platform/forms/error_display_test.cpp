// An error no handler catches: the user sees a short Swedish text without
// the engine's words, naming the file it concerns as the user finds it,
// the details go to standard error, and the program goes on.
#include "platform/data/database.h"
#include "platform/forms/application.h"
#include "platform/forms/driver.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "support/temp_drive.h"
#include "support/unchangeable_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace zk::test {
namespace {

using namespace zk::forms;

// Throws failures out of a button's click handler and compares the message box, standard error and
// the window's state afterwards. The handler calls a function the test puts in, so one window
// serves for many kinds of failure. Driver clicks, the exception leaves the handler, the
// application turns it into a text, and ScriptedDialogs keeps the box for the checks. The failure
// has to be set between show and click.
class Failing : public Form {
public:
    explicit Failing(Application& a) : Form(a, "Failing")
    {
        // Looked up at the click, not when the window is built, so a test can set it after show; a
        // click with none set would throw std::bad_function_call.
        Go.Click.set([this] { failure(); });
    }
    CommandButton Go{*this, "Go"};
    std::function<void()> failure;
};

TEST(UncaughtError, IsShownAsAShortSwedishTextAndTheProgramGoesOn)
{
    TempDrive drive;
    drive.create();
    struct Case {
        const char* what;
        std::function<void()> failure;
        std::string shown;
    } cases[] = {
        {"a database file that is missing", [] { data::openWindowsPath("c:\\Tavrino\\Logo.mdb"); },
         "Databasfilen " + (drive.root() / "Tavrino" / "Logo.mdb").string() + " kan inte öppnas."},
        {"a database file cut short",
         [&] {
             const auto file = drive.root() / "kort.mdb";
             data::createFromScript(file, "CREATE TABLE Rad (Text TEXT(200) COLLATE SWEDISH);");
             // 2000 rows of 150 digits, about 300,000 characters, so that the half cut off below
             // holds rows.
             data::open(file)->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                                       "INSERT INTO Rad SELECT printf('%0150d', i) FROM n");
             // Closed before it is cut, so the next open starts from the shortened file and not
             // from a connection that had it whole.
             data::closeAll();
             std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
             // A pattern that starts with % must be tried against the text of every row, so the
             // count cannot finish without the missing half.
             data::open(file)->query("SELECT count(*) FROM Rad WHERE Text LIKE '%9%'");
         },
         damagedText((drive.root() / "kort.mdb").string())},
        {"a text that is no date", [] { rt::cdate("2027-02-29"); }, "Fältet kan bara innehålla ett datum."},
        {"a table the file lacks",
         [&] {
             data::createFromScript(drive.root() / "annan.mdb", "CREATE TABLE Annan (Navn TEXT(50) COLLATE SWEDISH);");
             data::open(drive.root() / "annan.mdb")->fields("Kunde");
         },
         "Databasfilen " + (drive.root() / "annan.mdb").string() + " saknar tabellen Kunde, som programmet behöver."},
        {"an empty file, as a full disk or a copy cut short leaves it",
         [&] {
             data::createFromScript(drive.root() / "tom.mdb", "");
             // Asks the same as the case before, but a file left empty is told as damaged, not as
             // lacking a table.
             data::open(drive.root() / "tom.mdb")->fields("Kunde");
         },
         damagedText((drive.root() / "tom.mdb").string())},
        {"a text that is not a number", [] { rt::ccur("tolv"); }, "Fältet kan bara innehålla tal."},
        {"an error that names its file for the user",
         [] { throw RuntimeError(err::FileAccess, "write failed: /tmp/x/Lista.pdf", "Filen Lista.pdf kan inte skrivas."); },
         "Filen Lista.pdf kan inte skrivas."},
        {"not a run-time error", [] { throw std::logic_error("vector::at"); }, "Ett oväntat fel inträffade."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new application and new dialogs for every case, so the one message counted below
        // belongs to this failure.
        Application app;
        auto dialogs = std::make_shared<ScriptedDialogs>();
        app.setDialogs(dialogs);
        Driver user{app};
        Failing& window = app.show<Failing>();
        window.failure = c.failure;
        ::testing::internal::CaptureStderr();
        user.click(window.Go);
        // Ends the capture before the first ASSERT, which leaves the test on failure and would
        // otherwise leave standard error redirected.
        std::string details = ::testing::internal::GetCapturedStderr();
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt, c.shown);
        EXPECT_EQ(dialogs->messages[0].title, "ZKLagerInventering");
        EXPECT_FALSE(details.empty());
        EXPECT_TRUE(app.running());
        EXPECT_TRUE(window.visible());
        data::closeAll();
    }
}

// A write the disk refuses (the file was made unchangeable while the
// program had it open) is told as a write that failed, naming the file, not
// as a file that cannot be read; the file keeps what it held.
TEST(UncaughtError, AWriteTheDiskRefusesSaysTheFileCannotBeWrittenAndNamesIt)
{
    TempDrive drive;
    drive.create();
    const auto file = drive.root() / "Tavrino" / "Lista.mdb";
    std::filesystem::create_directories(file.parent_path());
    data::createFromScript(file, "CREATE TABLE Rad (Text TEXT(50) COLLATE SWEDISH);");
    // Opened and written while this still works, so the refusal meets the UPDATE and not the
    // opening.
    auto db = data::open(file);
    db->execute("INSERT INTO Rad VALUES ('före')");
    UnchangeableFile locked(file);
    if (!locked.set())
        GTEST_SKIP() << locked.whyNot();

    Application app;
    auto dialogs = std::make_shared<ScriptedDialogs>();
    app.setDialogs(dialogs);
    Driver user{app};
    Failing& window = app.show<Failing>();
    window.failure = [&] { db->execute("UPDATE Rad SET Text = 'efter'"); };
    ::testing::internal::CaptureStderr();
    user.click(window.Go);
    ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt, "Filen " + file.string() + " kan inte skrivas.");
    locked.clear();
    data::closeAll();
    // Read through a new opening after closeAll, so the row comes from the file and shows that the
    // failed UPDATE left it alone.
    EXPECT_EQ(data::displayText(data::open(file)->query("SELECT Text FROM Rad").at(0).at(0)), "före");
    data::closeAll();
}

} // namespace
} // namespace zk::test
