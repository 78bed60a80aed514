// Writes stored together or not at all, and the same file used by another
// program: its write keeps ours waiting (shown, named, given up or waited
// out), and a file it put in our file's place is read and written from the
// next use on.
#include "data_fixture.h"

#include "platform/data/statements.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "support/storage_faults.h"

#include <chrono>
#include <thread>

namespace zk::test {
namespace {

// Remembers what the wait told and answers as scripted.
struct RecordedWait : data::BusyWait {
    void started(const std::filesystem::path& file) override { events.push_back("started " + file.filename().string()); }
    bool keepWaiting(const std::filesystem::path& file) override
    {
        events.push_back("asked " + file.filename().string());
        return answers.empty() ? false : (answers.erase(answers.begin()), true);
    }
    void ended() override { events.push_back("ended"); }
    std::vector<std::string> events;
    std::vector<bool> answers;
};

class SharedFileTest : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        data::setBusyTimes({std::chrono::milliseconds(20), std::chrono::milliseconds(100)});
        data::setBusyWait(wait);
    }
    void TearDown() override
    {
        data::setBusyWait(nullptr);
        data::setBusyTimes({});
        DataTest::TearDown();
    }
    std::string phone(const std::string& name)
    {
        return data::displayText(db->query("SELECT Tlf FROM Kunde WHERE Navn = ?", {name}).at(0).at(0));
    }
    std::shared_ptr<RecordedWait> wait = std::make_shared<RecordedWait>();
};

TEST_F(SharedFileTest, ATransactionStoresItsWritesTogetherOrNone)
{
    {
        data::Transaction tx(*db);
        db->execute("UPDATE Kunde SET Tlf = '1' WHERE Navn = 'Apple'");
        {
            data::Transaction inner(*db);   // part of the outer one
            db->execute("UPDATE Kunde SET Tlf = '2' WHERE Navn = 'Banan'");
        }                                    // left without commit: its own write undone
        {
            data::Transaction inner(*db);
            db->execute("UPDATE Kunde SET Tlf = '3' WHERE Navn = 'Zebra'");
            inner.commit();
        }
        // Nothing reaches the file before the outer commit.
        OtherProgram other(file);
        EXPECT_EQ(other.run("UPDATE Kunde SET Tlf = 'x'"), SQLITE_BUSY) << "other programs' writes wait";
        tx.commit();
    }
    EXPECT_EQ(phone("Apple"), "1");
    EXPECT_EQ(phone("Banan"), "007");
    EXPECT_EQ(phone("Zebra"), "3");

    {
        data::Transaction tx(*db);
        db->execute("UPDATE Kunde SET Tlf = '4' WHERE Navn = 'Apple'");
    }
    EXPECT_EQ(phone("Apple"), "1") << "left without commit";
}

TEST_F(SharedFileTest, AWriteKeptWaitingIsShownNamedAndGivenUpWithoutAChange)
{
    OtherProgram other(file);
    ASSERT_EQ(other.run("BEGIN IMMEDIATE"), SQLITE_OK);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(errorOf([&] { db->execute("UPDATE Kunde SET Tlf = '5' WHERE Navn = 'Apple'"); }), err::Locked);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100)) << "it waited first";
    EXPECT_EQ(wait->events, (std::vector<std::string>{"started kunder.mdb", "asked kunder.mdb", "ended"}));
    try {
        data::Transaction tx(*db);
        FAIL() << "a transaction cannot open while the other program writes";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::Locked);
        EXPECT_EQ(e.message(), "Filen kunder.mdb används av ett annat program.");
        EXPECT_EQ(storageFailureText(e.number()), "Filen används av ett annat program.");
    }
    other.run("ROLLBACK");
    EXPECT_EQ(phone("Apple"), "");
}

TEST_F(SharedFileTest, AWriteWaitedForGoesOnWhenTheOtherProgramIsDone)
{
    OtherProgram other(file);
    ASSERT_EQ(other.run("BEGIN IMMEDIATE"), SQLITE_OK);
    ASSERT_EQ(other.run("UPDATE Kunde SET Tlf = 'annan' WHERE Navn = 'Zebra'"), SQLITE_OK);
    wait->answers.assign(20, true);
    std::thread done([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        other.runWaiting("COMMIT");
    });
    EXPECT_EQ(errorOf([&] { db->execute("UPDATE Kunde SET Tlf = '6' WHERE Navn = 'Apple'"); }), 0);
    done.join();
    EXPECT_EQ(phone("Apple"), "6");
    EXPECT_EQ(phone("Zebra"), "annan");
    ASSERT_GE(wait->events.size(), 3u);
    EXPECT_EQ(wait->events.front(), "started kunder.mdb");
    EXPECT_EQ(wait->events.back(), "ended");
}

// A file another program holds whole (its write being committed) when this
// program first opens it keeps the opening waiting as it keeps any
// statement: shown, named and asked; given up, the opening fails as the
// file being in use, and waited on, the file opens once the other program
// is done.
TEST_F(SharedFileTest, TheFirstOpeningOfAHeldFileAsksWhetherToWait)
{
    struct Case {
        const char* what;
        bool waitOn;
        int error;
    } cases[] = {{"given up", false, err::Locked}, {"waited on", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data::closeAll();
        wait->events.clear();
        OtherProgram other(file);
        ASSERT_EQ(other.run("BEGIN EXCLUSIVE"), SQLITE_OK);
        ASSERT_EQ(other.run("UPDATE Kunde SET Tlf = 'annan' WHERE Navn = 'Zebra'"), SQLITE_OK);
        std::thread done;
        if (c.waitOn) {
            wait->answers.assign(50, true);
            done = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
                other.runWaiting("COMMIT");
            });
        }
        std::string message;
        int error = 0;
        try {
            data::open(file)->query("SELECT count(*) FROM Kunde");
        } catch (const RuntimeError& e) {
            error = e.number();
            message = e.message();
        }
        if (done.joinable())
            done.join();
        other.run("ROLLBACK");
        EXPECT_EQ(error, c.error) << message;
        ASSERT_GE(wait->events.size(), 3u);
        EXPECT_EQ(wait->events[0], "started kunder.mdb");
        EXPECT_EQ(wait->events[1], "asked kunder.mdb");
        EXPECT_EQ(wait->events.back(), "ended");
        if (c.waitOn)
            EXPECT_EQ(phone("Zebra"), "annan");
        else
            EXPECT_EQ(message, "Filen kunder.mdb används av ett annat program.");
        wait->answers.clear();
    }
}

// The program's own wait: the hourglass in the application, then the
// question naming the file; Nej gives up, Ja waits on.
TEST_F(SharedFileTest, TheProgramShowsTheHourglassAndAsksWhetherToWait)
{
    data::setBusyWait(nullptr);
    forms::Application app;
    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    app.setDialogs(dialogs);
    OtherProgram other(file);
    ASSERT_EQ(other.run("BEGIN IMMEDIATE"), SQLITE_OK);
    dialogs->messageAnswers = {forms::mb::No};
    EXPECT_EQ(errorOf([&] {
                  data::Recordset rs(db, "Kunde");
                  rs.edit();
                  rs.setValue("Tlf", std::string("7"));
                  rs.update();
              }),
              err::Locked);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_NE(dialogs->messages[0].prompt.find("Filen kunder.mdb används just nu av ett annat program."),
              std::string::npos);
    EXPECT_EQ(dialogs->messages[0].buttons & 7, forms::mb::YesNo);
    EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault) << "the pointer is back";

    dialogs->messageAnswers.assign(20, forms::mb::Yes);
    std::thread done([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        other.run("ROLLBACK");
    });
    EXPECT_EQ(errorOf([&] { db->execute("UPDATE Kunde SET Tlf = '8' WHERE Navn = 'Zebra'"); }), 0);
    done.join();
    EXPECT_EQ(phone("Zebra"), "8");
    EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);
}

// Another program replaced the file (its restore): the rows are read from
// the file now there, and a write lands in it, not in the one replaced.
TEST_F(SharedFileTest, AFileReplacedByAnotherProgramIsReadAndWrittenAnew)
{
    data::Recordset rs(db, "Kunde");
    EXPECT_EQ(names(rs), (std::vector<std::string>{"Zebra", "Apple", "Banan", "O'Hara"}));
    const auto copy = drive.root() / "Tavrino" / "kopia.mdb";
    data::createFromScript(copy, kCustomerSchema);
    {
        OtherProgram other(copy);
        other.run("DELETE FROM Kunde WHERE Navn = 'Zebra'");
    }
    std::filesystem::rename(copy, file);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    rs.moveFirst();
    EXPECT_EQ(rs.text("Navn"), "Apple");
    EXPECT_EQ(rs.recordCount(), 3);

    // A write right after the swap, before any read could notice it.
    const auto again = drive.root() / "Tavrino" / "igen.mdb";
    data::createFromScript(again, kCustomerSchema);
    std::filesystem::rename(again, file);
    db->execute("UPDATE Kunde SET Tlf = '9' WHERE Navn = 'Zebra'");
    EXPECT_EQ(OtherProgram(file).text("SELECT Tlf FROM Kunde WHERE Navn = 'Zebra'"), "9");
}

} // namespace
} // namespace zk::test
