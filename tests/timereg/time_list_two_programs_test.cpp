// Two programs on one drive make time lists: each editor stands on the list
// it made, whatever the other program added meanwhile, so that its typing,
// its save and its customer's registration go into its own list. The other
// program is a plain connection to the file, or this program started again.
#include "timereg_fixture.h"

#include "app/start_up.h"
#include "platform/data/backup_copy.h"
#include "platform/data/changed_elsewhere.h"
#include "platform/system/runtime.h"
#include "support/child_program.h"
#include "support/kill_campaign.h"
#include "support/rename_kills.h"
#include "support/storage_faults.h"
#include "timereg/time_list_editor.h"
#include "timereg/time_list_windows.h"
#include "messages/message_windows.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace zk::test {
namespace {

using timereg::Form105;

// "Ny Tidlista" on the editor's list, a name typed, "Spara".
void newList(forms::Application& app, forms::Driver& user, const std::string& name)
{
    Form105& e = app.form<Form105>();
    user.click(e.Command113);
    user.type(e.Text1, name);
    user.click(e.Command15);
}

// A list saved, written down in the log (on the disk) with the number the
// editor shows then: "number<tab>name".
void writeDown(const std::string& log, const std::string& number, const std::string& name)
{
    const std::string line = number + "\t" + name + "\n";
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    (void)!::write(fd, line.data(), line.size());
    ::fsync(fd);
    ::close(fd);
}

// The child: another program making lists on the parent's drive, each
// written down (on the disk) once its save returned, with the number the
// editor shows then.
TEST(TimeListChild, DISABLED_NewLists)
{
    const auto drive = childSetting("ZK_CHILD_DRIVE");
    const auto count = childSetting("ZK_CHILD_COUNT");
    if (!drive || !count)
        GTEST_SKIP() << "run by the time-list tests only";
    const std::string tag = childSetting("ZK_CHILD_TAG").value_or("B");
    sys::DriveC::setRoot(*drive);
    forms::Application app;
    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    app.setDialogs(dialogs);
    forms::Driver user{app};
    armRenameKills();
    app.dispatch([&] { timereg::visTidlista(app, timereg::WhichList::last()); });
    // Its editor is open: the parent may begin.
    if (const auto ready = childSetting("ZK_CHILD_READY"))
        std::ofstream(*ready) << "ja";
    const auto log = childSetting("ZK_CHILD_LOG");
    for (int i = 0; i < std::stoi(*count); ++i) {
        const std::string name = "Tid " + tag + " " + std::to_string(i);
        newList(app, user, name);
        if (log)
            writeDown(*log, app.form<Form105>().Text8.text(), name);
    }
    app.dispatch([&] {
        for (forms::Form* f : app.loadedForms())
            app.unloadForm(*f);
    });
    writeRenameCount();
    // Its failures are written where the parent's report shows them.
    for (const auto& told : dialogs->messages) {
        std::cerr << "the other program was told: " << told.prompt << "\n";
        ADD_FAILURE() << "told: " << told.prompt;
    }
    if (app.isLoaded<timereg::FormMsgF105>()) {
        std::cerr << "a save of the other program failed\n";
        ADD_FAILURE() << "a save failed";
    }
}

// The child: one list saved, its customer's header typed into a new list
// ("Ny Tidlista") and saved by the button ZK_CHILD_SAVE names ("Spara",
// "Tillbaka", "Gå till Kund"); or, with "Kopiera Tidlista", the last list
// copied and the copy saved by "Spara" with nothing typed.
TEST(TimeListChild, DISABLED_OneSave)
{
    const auto drive = childSetting("ZK_CHILD_DRIVE");
    const auto save = childSetting("ZK_CHILD_SAVE");
    if (!drive || !save)
        GTEST_SKIP() << "run by the time-list tests only";
    sys::DriveC::setRoot(*drive);
    forms::Application app;
    app.setDialogs(std::make_shared<forms::ScriptedDialogs>());
    forms::Driver user{app};
    app.dispatch([&] { timereg::visTidlista(app, timereg::WhichList::last()); });
    Form105& e = app.form<Form105>();
    if (*save == "Kopiera Tidlista") {
        user.click(e.Command112);
        user.click(e.Command15);
    } else {
        user.click(e.Command113);
        app.dispatch([&] {
            e.Text1.setText(childSetting("ZK_CHILD_NAME").value_or(""));
            e.Text2.setText("Storgatan 7");
            e.Text3.setText("Box 12");
            e.Text4.setText("722 10");
            e.Text11.setText("Västerås");
            e.Text15.setText("Lena Ek");
            e.Text16.setText("K-17");
        });
        const std::map<std::string, forms::CommandButton*> buttons = {
            {"Spara", &e.Command15}, {"Tillbaka", &e.Command18}, {"Gå till Kund", &e.Command5}};
        user.click(*buttons.at(*save));
    }
    data::closeAll();
}

// The child: another program making lists as a user makes them, on a
// drive another program uses at the same time: "Ny Tidlista", the
// customer's name, address and reference typed, "Spara". A notice is read
// and closed, and the user goes on as the editor then shows: "Ny Tidlista"
// again while it shows the list it came from, "Spara" again while the
// list is not saved. Each list is written down (on the disk) once saved,
// with the number the editor shows. ZK_CHILD_QUICK_WAIT makes the program
// wait only that many milliseconds for a file the other holds before it
// asks, so that waits are given up as on a loaded machine; what else the
// user is told is a failure.
TEST(TimeListChild, DISABLED_ListsMadeAsAUserMakesThem)
{
    const auto drive = childSetting("ZK_CHILD_DRIVE");
    const auto count = childSetting("ZK_CHILD_COUNT");
    const auto tag = childSetting("ZK_CHILD_TAG");
    const auto log = childSetting("ZK_CHILD_LOG");
    if (!drive || !count || !tag || !log)
        GTEST_SKIP() << "run by the time-list tests only";
    sys::DriveC::setRoot(*drive);
    if (const auto ask = childSetting("ZK_CHILD_QUICK_WAIT"))
        data::setBusyTimes({std::chrono::milliseconds(0), std::chrono::milliseconds(std::stoi(*ask))});
    forms::Application app;
    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    app.setDialogs(dialogs);
    forms::Driver user{app};
    // The editor as it stands: a window closed and opened again is another.
    auto editor = [&]() -> Form105& { return app.form<Form105>(); };
    int failed = 0;
    std::string lastTold;
    // Its failures are written where the parent's report shows them.
    // The last steps, with what the editor showed after each.
    std::vector<std::string> trace;
    auto note = [&](const std::string& what) {
        std::string row;
        try {
            data::Recordset& rs = editor().Data1.recordset();
            row = rs.editMode() == data::EditMode::AddNew ? "new"
                  : rs.hasCurrent()                       ? "row " + std::to_string(rs.bookmark())
                                                          : "none";
        } catch (const std::exception&) {
            row = "unread";
        }
        trace.push_back(what + ": list " + editor().Text8.text() + " \"" + editor().Text1.text() + "\" (" + row +
                        ") " + lastTold);
        if (trace.size() > 30)
            trace.erase(trace.begin());
    };
    auto fail = [&](const std::string& what) {
        for (auto& t : trace) std::cerr << "   " << t << "\n";
        std::cerr << "program " << *tag << ": " << what << "\n";
        ADD_FAILURE() << what;
    };
    // The notices shown, read and closed; the questions asked, every one
    // but the question whether to wait for the file a failure.
    auto toldSomething = [&] {
        bool told = false;
        for (forms::Form* f : app.loadedForms()) {
            if (!f->visible() || !f->staysAboveOpener)
                continue;
            told = true;
            if (auto* notice = dynamic_cast<messages::FormMsgF54*>(f))
                lastTold = notice->Label7.caption();
            if (f->caption() != "Ändringar kan inte sparas" && f->caption() != "Kunden kunde inte registreras")
                fail("told: " + f->caption());
        }
        app.dispatch([&] {
            for (forms::Form* f : app.loadedForms())
                if (f->visible() && f->staysAboveOpener)
                    app.unloadForm(*f);
        });
        // The question whether to wait for the file, and the file held told
        // as what it is, are what a failure tells.
        for (const auto& asked : dialogs->messages)
            if (asked.prompt.find("används just nu av ett annat program") == std::string::npos &&
                !asked.prompt.ends_with(".mdb används av ett annat program."))
                fail("asked: " + asked.prompt);
        told = told || !dialogs->messages.empty();
        dialogs->messages.clear();
        failed += told;
        return told;
    };
    constexpr int kTries = 1000;
    // "Tidlistor": the editor on the last list; opened again while the
    // file held kept it from showing one.
    for (int tries = 0; tries < kTries; ++tries) {
        app.dispatch([&] { timereg::visTidlista(app, timereg::WhichList::last()); });
        note(toldSomething() ? "Tidlistor told" : "Tidlistor");
        if (editor().Data1.isOpen() && !editor().Text8.text().empty())
            break;
        app.dispatch([&] { app.unloadForm(editor()); });
    }
    for (int i = 0; i < std::stoi(*count); ++i) {
        const std::string n = *tag + " " + std::to_string(i);
        int tries = 0;
        do {
            lastTold.clear();
            user.click(editor().Command113);
            const bool t = toldSomething();
            note("Ny " + std::string(t ? "told" : ""));
        } while (!editor().Text1.text().empty() && ++tries < kTries);
        if (!editor().Text1.text().empty())
            return fail("no new list for " + n);
        user.type(editor().Text1, "Tid " + n);
        user.type(editor().Text2, "Gata " + n);
        user.type(editor().Text15, n);
        tries = 0;
        lastTold.clear();
        user.click(editor().Command15);
        note("Spara");
        while (toldSomething() && ++tries < kTries) {
            note("told");
            lastTold.clear();
            user.click(editor().Command15);
            note("Spara");
        }
        if (tries == kTries)
            return fail("list " + n + " not saved");
        writeDown(*log, editor().Text8.text(), "Tid " + n);
    }
    app.dispatch([&] {
        for (forms::Form* f : app.loadedForms())
            app.unloadForm(*f);
    });
    toldSomething();
    std::cerr << "program " << *tag << ": " << failed << " failures told and tried again\n";
}

// What the start tells when it registers the customer of a list whose save
// was cut off.
constexpr const char* kListCustomerRegistered =
    "Sparandet av en tidlista avbröts efter att tidlistorna hade sparats, innan deras kunder hade lagts in i "
    "kundregistret i Tids Registrering. Kunden till tidlistan har nu lagts in i kundregistret i Tids Registrering.";

class TimeListsOfTwoPrograms : public TimeRegTest {
protected:
    std::filesystem::path timeFile() { return drive.root() / "ZK_Time" / "time.mdb"; }
    std::string stored(std::int64_t list, const std::string& field)
    {
        auto rows = timeDb()->query("SELECT " + data::sqlIdentifier(field) + " FROM timer WHERE Listenr = ?",
                                    {data::Value(list)});
        return rows.empty() ? "<none>" : data::displayText(rows.at(0).at(0));
    }
    // How many lists carry each number.
    std::map<std::string, int> numberCounts()
    {
        std::map<std::string, int> counts;
        for (const std::string& n : column(*timeDb(), "timer", "Listenr"))
            ++counts[n];
        return counts;
    }
    // The data files as they are, and back to them, the program's
    // connections closed.
    void keepDataFiles()
    {
        data::closeAll();
        for (const auto& file : {timeFile(), drive.root() / "Tavrino" / "kunde2.mdb"})
            std::filesystem::copy_file(file, file.string() + "-kept", std::filesystem::copy_options::overwrite_existing);
    }
    void restoreDataFiles()
    {
        data::closeAll();
        for (const auto& file : {timeFile(), drive.root() / "Tavrino" / "kunde2.mdb"})
            std::filesystem::copy_file(file.string() + "-kept", file, std::filesystem::copy_options::overwrite_existing);
    }
    // Another program adds list `number` the moment the editor has written
    // its new list, before the editor reads the table again. The editor
    // holds the file from the write until its list is found again: the
    // other program's write waits, and is made once the command is done
    // (addListHeldOff). Whether it was held off.
    std::shared_ptr<bool> addListAfterTheWrite(Form105& e, std::int64_t number)
    {
        auto editorsOwn = e.Data1.Validate.handler();
        auto heldOff = std::make_shared<bool>(false);
        auto tried = std::make_shared<bool>(false);
        const std::filesystem::path file = timeFile();
        e.Data1.Validate.set([=](int action, int& save) {
            if (!*tried && action == data::action::Close) {
                *tried = true;
                *heldOff = OtherProgram(file).run("INSERT INTO timer (Listenr, Navn) VALUES (" +
                                                  std::to_string(number) + ", 'Annan')") == SQLITE_BUSY;
            }
            editorsOwn(action, save);
        });
        return heldOff;
    }
    void addListHeldOff(std::int64_t number)
    {
        ASSERT_EQ(OtherProgram(timeFile()).run("INSERT INTO timer (Listenr, Navn) VALUES (" + std::to_string(number) +
                                               ", 'Annan')"),
                  SQLITE_OK);
    }
};

// "Ny Tidlista" and "Kopiera Tidlista" with another program adding a list
// between the write of the new list and its finding again: its write waits
// until the editor has found its list, the editor stands on its own list,
// what is typed is saved into it, and its customer carries its number.
TEST_F(TimeListsOfTwoPrograms, TheEditorStandsOnTheListItMadeNotOnOneAddedMeanwhile)
{
    struct Case {
        const char* command;
        bool copy;
        const char* name;      // typed into the new list ("" keeps the copied one)
        const char* expected;  // the new list's name once saved
    };
    const Case cases[] = {{"Ny Tidlista", false, "Min kund", "Min kund"},
                          {"Kopiera Tidlista", true, "", "Berg"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.command);
        setLists({{{"Listenr", "4"}, {"Navn", "Berg"}, {"Utforer", "Eva"}}});
        setTimeCustomers({});
        Form105& e = app.form<Form105>();
        app.dispatch([&] { timereg::visTidlista(app, timereg::WhichList::last()); });
        const auto heldOff = addListAfterTheWrite(e, 6);
        user.click(k.copy ? e.Command112 : e.Command113);
        EXPECT_TRUE(*heldOff) << "the other program's write waited";
        addListHeldOff(6);
        EXPECT_EQ(e.Text8.text(), "5");
        EXPECT_EQ(e.Text1.text(), k.copy ? "Berg" : "");
        EXPECT_EQ(stored(6, "Navn"), "Annan") << "the other program's list is there";
        if (*k.name)
            user.type(e.Text1, k.name);
        user.click(e.Command15);
        EXPECT_EQ(stored(5, "Navn"), k.expected);
        EXPECT_EQ(stored(6, "Navn"), "Annan") << "nothing went into the other program's list";
        EXPECT_EQ(fieldOf(*timeCustomerDb(), "Kunde", k.expected, "a0"), "5");
        EXPECT_FALSE(shown<timereg::FormMsgF105>());
        app.dispatch([&] { app.unload<Form105>(); });
    }
}

// Another program's "Ny Tidlista" writes its new list at once, before its
// customer is typed: "Tidlistor" here passes over that list (the editor's
// "Ny Tidlista" is not refused for a blank name, and the other program's
// list is left alone). A list the other program changed since the editor
// read it is never overwritten: the save tells it and offers the way on,
// "Ja" the typing stored as a new list, "Nej" the list read anew, "Avbryt"
// the typing kept in the editor.
TEST_F(TimeListsOfTwoPrograms, TheLastListIsNeverAnotherProgramsNewListAndItsChangesAreNotOverwritten)
{
    const std::string told = data::changedElsewhereQuestion(false, true);
    struct Case {
        int answer;
        const char* shownAfter;     // the editor's customer after the answer
        const char* list6After;     // list 6's stored customer
        const char* list7After;     // a list 7 (the typing stored as new)
    };
    const Case cases[] = {{forms::mb::Yes, "Min kund", "Annan kund", "Min kund"},
                          {forms::mb::No, "Annan kund", "Annan kund", "<none>"},
                          {forms::mb::Cancel, "Min kund", "Annan kund", "<none>"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.answer);
        setLists({{{"Listenr", "4"}, {"Navn", "Berg"}, {"Utforer", "Eva"}}});
        setTimeCustomers({});
        dialogs->messages.clear();
        // The other program's new list, its customer not yet typed.
        {
            OtherProgram other(timeFile());
            ASSERT_EQ(other.run("INSERT INTO timer (Listenr, Navn) VALUES (5, '')"), SQLITE_OK);
        }
        Form105& e = app.form<Form105>();
        bool opened = false;
        app.dispatch([&] { opened = timereg::visTidlista(app, timereg::WhichList::last()); });
        EXPECT_TRUE(opened);
        EXPECT_EQ(e.Text8.text(), "4") << "the editor stands on the last list with a customer";
        user.click(e.Command113);
        EXPECT_FALSE(shown<messages::FormMsgF52>()) << "no blank name refused";
        EXPECT_EQ(e.Text8.text(), "6");
        EXPECT_EQ(stored(5, "Navn"), "") << "the other program's list is left alone";
        user.type(e.Text1, "Min kund");
        user.click(e.Command15);
        EXPECT_EQ(stored(6, "Navn"), "Min kund");

        // The other program changes list 6 while the editor has it open.
        user.type(e.Text2, "Storgatan 1");
        {
            OtherProgram other(timeFile());
            ASSERT_EQ(other.run("UPDATE timer SET Navn = 'Annan kund' WHERE Listenr = 6"), SQLITE_OK);
        }
        dialogs->messageAnswers = {k.answer};
        user.click(e.Command15);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt, told);
        EXPECT_FALSE(shown<timereg::FormMsgF105>()) << "told once, as what it is";
        EXPECT_EQ(stored(6, "Navn"), k.list6After) << "the other program's change stays";
        EXPECT_EQ(stored(6, "Adr"), "") << "nothing of the typing went into it";
        EXPECT_EQ(stored(7, "Navn"), k.list7After);
        EXPECT_EQ(e.Text1.text(), k.shownAfter);
        if (k.answer == forms::mb::Yes) {
            EXPECT_EQ(e.Text8.text(), "7");
            EXPECT_EQ(stored(7, "Adr"), "Storgatan 1");
            EXPECT_EQ(fieldOf(*timeCustomerDb(), "Kunde", "Min kund", "a0"), "6");
            EXPECT_EQ(fieldOf(*timeCustomerDb(), "Kunde", "Min kund", "a1"), "7") << "the new list's customer";
        }
        if (k.answer == forms::mb::Cancel) {
            EXPECT_EQ(e.Text2.text(), "Storgatan 1") << "the typing stays";
            dialogs->messageAnswers = {forms::mb::No};
            user.click(e.Command15);          // told again: read anew
            EXPECT_EQ(e.Text1.text(), "Annan kund");
        }
        app.dispatch([&] { app.unload<Form105>(); });
        EXPECT_EQ(stored(6, "Navn"), "Annan kund");
    }
}

// Both programs make lists at the same time, the other program opening
// "Tidlistor" while this one makes its first lists (its new list written
// before its customer is typed): each list carries the name its program
// typed, once, each customer the number of its own list, and neither
// program is told of a list changed under it. ZK_TIME_LIST_ROUNDS and
// ZK_TIME_LIST_COUNT run it longer.
TEST_F(TimeListsOfTwoPrograms, WorkingAtTheSameTimeEachSaveGoesIntoItsOwnList)
{
    const char* rounds = std::getenv("ZK_TIME_LIST_ROUNDS");
    const char* count = std::getenv("ZK_TIME_LIST_COUNT");
    const int kRounds = rounds ? std::stoi(rounds) : 2;
    const int kEach = count ? std::stoi(count) : 30;
    setTimeCustomers({});
    keepDataFiles();
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        restoreDataFiles();
        app.dispatch([&] { timereg::visTidlista(app, timereg::WhichList::last()); });
        Child other("TimeListChild.DISABLED_NewLists", {{"ZK_CHILD_DRIVE", drive.root().string()},
                                                        {"ZK_CHILD_COUNT", std::to_string(kEach)}});
        for (int i = 0; i < kEach; ++i)
            newList(app, user, "Tid A " + std::to_string(i));
        EXPECT_EQ(other.wait().exitCode, 0) << "the other program was told nothing";
        EXPECT_TRUE(dialogs->messages.empty()) << "this program was told nothing";
        const std::vector<std::string> numbers = column(*timeDb(), "timer", "Listenr");
        const std::vector<std::string> names = column(*timeDb(), "timer", "Navn");
        std::map<std::string, int> named;
        int lost = 0;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            ++named[names[i]];
            if (names[i].starts_with("Tid ")) {
                EXPECT_EQ(fieldOf(*timeCustomerDb(), "Kunde", names[i], "a0"), numbers[i]) << names[i];
                lost += fieldOf(*timeCustomerDb(), "Kunde", names[i], "a0") != numbers[i];
            }
        }
        for (const char* tag : {"A", "B"}) {
            for (int i = 0; i < kEach; ++i) {
                EXPECT_EQ(named[std::string("Tid ") + tag + " " + std::to_string(i)], 1) << tag << i;
                lost += named[std::string("Tid ") + tag + " " + std::to_string(i)] != 1;
            }
        }
        EXPECT_EQ(named[""], 0) << "no list is left without the name typed into it";
        for (const auto& [number, count] : numberCounts())
            EXPECT_EQ(count, 1) << "list " << number;
        ASSERT_EQ(lost, 0);
        app.dispatch([&] { app.unload<Form105>(); });
    }
}

// Two programs, each a process of its own, make 60 lists each on one
// drive, both waiting only moments for a file the other holds before they
// ask, and giving the wait up: as on a loaded machine, saves and new lists
// fail on the held file now and then, and the user tries again. Every list
// is stored once, under its own number, with the name, address and
// reference typed into it, and its customer carries its number; nothing
// went into another list, none is lost, and no customer is owed.
// ZK_TIME_LISTS_RUNS (3) and ZK_TIME_LISTS_EACH (60) run it more often or
// longer, ZK_TIME_LISTS_WAIT (1) sets the milliseconds a program waits
// before it asks (tools/time-lists-of-two-programs runs it 96 times on a
// loaded machine).
TEST_F(TimeListsOfTwoPrograms, SixtyListsEachInTwoProgramsAreEachStoredOnceWithItsOwnFieldsAndCustomer)
{
    const char* runs = std::getenv("ZK_TIME_LISTS_RUNS");
    const char* count = std::getenv("ZK_TIME_LISTS_EACH");
    const char* wait = std::getenv("ZK_TIME_LISTS_WAIT");
    const int kRuns = runs ? std::stoi(runs) : 3;
    const int kEach = count ? std::stoi(count) : 60;
    setTimeCustomers({});
    const std::vector<std::string> before = column(*timeDb(), "timer", "Listenr");
    keepDataFiles();
    int mixedOrLost = 0;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run + 1));
        restoreDataFiles();
        std::map<std::string, std::filesystem::path> logs;
        std::vector<std::unique_ptr<Child>> programs;
        for (const char* tag : {"A", "B"}) {
            logs[tag] = drive.root().string() + "-sparat-" + tag;
            std::filesystem::remove(logs[tag]);
            programs.push_back(std::make_unique<Child>(
                "TimeListChild.DISABLED_ListsMadeAsAUserMakesThem",
                std::map<std::string, std::string>{{"ZK_CHILD_DRIVE", drive.root().string()},
                                                   {"ZK_CHILD_COUNT", std::to_string(kEach)},
                                                   {"ZK_CHILD_TAG", tag},
                                                   {"ZK_CHILD_LOG", logs[tag].string()},
                                                   {"ZK_CHILD_QUICK_WAIT", wait ? wait : "1"}}));
        }
        int lost = 0;
        for (auto& program : programs) {
            const ChildEnd end = program->wait();
            EXPECT_EQ(end.exitCode, 0) << "a program was told what it should not be";
            lost += end.exitCode != 0;
        }
        const std::vector<std::string> numbers = column(*timeDb(), "timer", "Listenr");
        const std::vector<std::string> names = column(*timeDb(), "timer", "Navn");
        const std::vector<std::string> addresses = column(*timeDb(), "timer", "Adr");
        const std::vector<std::string> references = column(*timeDb(), "timer", "ref");
        std::map<std::string, int> named;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            ++named[names[i]];
            if (!names[i].starts_with("Tid "))
                continue;
            const std::string n = names[i].substr(4);
            EXPECT_EQ(addresses[i], "Gata " + n) << names[i];
            EXPECT_EQ(references[i], n) << names[i];
            EXPECT_EQ(fieldOf(*timeCustomerDb(), "Kunde", names[i], "a0"), numbers[i]) << names[i];
            EXPECT_EQ(fieldOf(*timeCustomerDb(), "Kunde", names[i], "a1"), "") << names[i];
            lost += addresses[i] != "Gata " + n || references[i] != n ||
                    fieldOf(*timeCustomerDb(), "Kunde", names[i], "a0") != numbers[i];
        }
        for (const char* tag : {"A", "B"}) {
            for (int i = 0; i < kEach; ++i) {
                const std::string name = std::string("Tid ") + tag + " " + std::to_string(i);
                EXPECT_EQ(named[name], 1) << name;
                lost += named[name] != 1;
            }
            std::ifstream saved(logs[tag]);
            int lines = 0;
            for (std::string line; std::getline(saved, line); ++lines) {
                const std::size_t tab = line.find('\t');
                EXPECT_EQ(stored(std::stoll(line.substr(0, tab)), "Navn"), line.substr(tab + 1)) << line;
                lost += stored(std::stoll(line.substr(0, tab)), "Navn") != line.substr(tab + 1);
            }
            EXPECT_EQ(lines, kEach) << tag;
        }
        EXPECT_EQ(numbers.size(), before.size() + 2 * static_cast<std::size_t>(kEach)) << "no list more, none fewer";
        for (const auto& [number, times] : numberCounts())
            EXPECT_EQ(times, 1) << "list " << number;
        // A mark whose removal met the held file may stay: its customer is
        // registered, and the next start finds nothing to do.
        if (timeDb()->hasTable("zk_kundregistrering")) {
            for (const auto& row : timeDb()->query("SELECT Navn, Listenr FROM zk_kundregistrering JOIN timer ON "
                                                   "Listenr = Fakturanr")) {
                EXPECT_EQ(fieldOf(*timeCustomerDb(), "Kunde", data::displayText(row.at(0)), "a0"),
                          data::displayText(row.at(1)))
                    << "no customer owed";
            }
        }
        mixedOrLost += lost != 0;
    }
    std::cerr << "time lists of two programs: " << kRuns << " runs of " << kEach << " lists each, " << mixedOrLost
              << " mixing or losing any\n";
}

// What the next start finds after a run of the editor cut off: every list
// whose save had returned (the log) is stored with its name and its
// customer carries its number, no number twice, both files whole and no
// file of the run left behind.
class TimeListSavesKilled : public TimeListsOfTwoPrograms {
protected:
    int lostAfter(const std::filesystem::path& log)
    {
        // A list stored with its customer owed and not yet registered (the
        // save may have been cut off after the registration, before the
        // mark was removed): the start registers it and says so, once.
        bool owed = false;
        if (timeDb()->hasTable("zk_kundregistrering"))
            for (const auto& row : timeDb()->query("SELECT Navn, Listenr FROM zk_kundregistrering JOIN timer ON "
                                                   "Listenr = Fakturanr WHERE Navn <> ''"))
                owed = owed || fieldOf(*timeCustomerDb(), "Kunde", data::displayText(row.at(0)), "a0") !=
                                   data::displayText(row.at(1));
        data::closeAll();
        const std::vector<std::string> told = app::finishInterruptedWork();
        int lost = 0;
        EXPECT_EQ(told, owed ? std::vector<std::string>{kListCustomerRegistered} : std::vector<std::string>{});
        lost += told != (owed ? std::vector<std::string>{kListCustomerRegistered} : std::vector<std::string>{});
        lost += timeDb()->hasTable("zk_kundregistrering");
        // Every list the editor stored with a customer, its save returned or
        // not, is registered with its customer.
        const std::vector<std::string> numbers = column(*timeDb(), "timer", "Listenr");
        const std::vector<std::string> names = column(*timeDb(), "timer", "Navn");
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (names[i].starts_with("Tid ")) {
                EXPECT_EQ(fieldOf(*timeCustomerDb(), "Kunde", names[i], "a0"), numbers[i]) << names[i];
                lost += fieldOf(*timeCustomerDb(), "Kunde", names[i], "a0") != numbers[i];
            }
        }
        std::ifstream saved(log);
        for (std::string line; std::getline(saved, line);) {
            const std::size_t tab = line.find('\t');
            const std::string number = line.substr(0, tab), name = line.substr(tab + 1);
            lost += stored(std::stoll(number), "Navn") != name;
            lost += fieldOf(*timeCustomerDb(), "Kunde", name, "a0") != number;
        }
        for (const auto& [number, count] : numberCounts())
            lost += count != 1;
        lost += !data::checkDatabase(timeFile()).ok();
        lost += !data::checkDatabase(drive.root() / "Tavrino" / "kunde2.mdb").ok();
        for (const char* folder : {"ZK_Time", "Tavrino"}) {
            for (const auto& entry : std::filesystem::directory_iterator(drive.root() / folder)) {
                const std::string file = entry.path().filename().string();
                lost += file[0] == '.' || file.ends_with("-journal");
            }
        }
        data::closeAll();
        return lost;
    }
    // Each run starts from the same lists and customers.
    void keepStart()
    {
        data::closeAll();
        for (const auto& file : dataFiles())
            std::filesystem::copy_file(file, file.string() + "-start", std::filesystem::copy_options::overwrite_existing);
    }
    void backToStart()
    {
        data::closeAll();
        for (const auto& file : dataFiles())
            std::filesystem::copy_file(file.string() + "-start", file, std::filesystem::copy_options::overwrite_existing);
    }
    // The customer's fields that hold a text, "" for none of that name.
    std::map<std::string, std::string> customerFields(const std::string& name)
    {
        std::map<std::string, std::string> out;
        const auto rows = timeCustomerDb()->query("SELECT * FROM Kunde WHERE Navn = ?", {name});
        if (rows.empty())
            return out;
        const std::vector<data::FieldInfo> fields = timeCustomerDb()->fields("Kunde");
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::string text = data::displayText(rows.front().at(i));
            if (!text.empty())
                out[fields[i].name] = text;
        }
        return out;
    }
    // The delivered lists again: list 10001 only.
    void backToList10001()
    {
        timeDb()->execute("DELETE FROM timer WHERE Listenr <> 10001");
    }
    std::vector<std::filesystem::path> dataFiles()
    {
        return {timeFile(), drive.root() / "Tavrino" / "kunde2.mdb"};
    }
    std::map<std::string, std::string> child(const std::filesystem::path& log, int run, int lists)
    {
        return {{"ZK_CHILD_DRIVE", drive.root().string()},
                {"ZK_CHILD_COUNT", std::to_string(lists)},
                {"ZK_CHILD_TAG", "r" + std::to_string(run)},
                {"ZK_CHILD_LOG", log.string()}};
    }
};

// The editor making lists, killed at each rename(2) of its run and at each
// unlink(2) (the data files are written in place: a write becomes whole as
// its journal is removed), just before and just after each, then at random
// moments. Each run starts from the same lists and customers.
TEST_F(TimeListSavesKilled, KilledAtEachRenameAndUnlinkAndAtRandomMomentsNothingIsLost)
{
    KillCampaign campaign("tidlistor");
    const int lists = std::getenv("ZK_KILL_CAMPAIGN") ? 6 : 1;
    const std::filesystem::path log = drive.root().string() + "-sparat";
    const std::filesystem::path renames = drive.root().string() + "-renames";
    const std::filesystem::path unlinks = drive.root().string() + "-unlinks";
    keepStart();
    int run = 0;
    auto environment = [&](std::map<std::string, std::string> more) {
        std::filesystem::remove(log);
        backToStart();
        more.merge(child(log, ++run, lists));
        return more;
    };
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(runChild("TimeListChild.DISABLED_NewLists",
                       environment({{"ZK_CHILD_RENAMES", renames.string()}, {"ZK_CHILD_UNLINKS", unlinks.string()}}))
                  .exitCode,
              0);
    const auto span = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_EQ(lostAfter(log), 0) << "a run to its end";
    const int renamed = std::stoi(fileText(renames)), removed = std::stoi(fileText(unlinks));
    EXPECT_GE(removed, 3 * lists) << "each list is written twice and its customer once";

    const auto lost = [&] { return lostAfter(log); };
    campaign.killAtEachCall("TimeListChild.DISABLED_NewLists",
                            {{"ZK_KILL_AT_RENAME", renamed}, {"ZK_KILL_AT_UNLINK", removed}}, environment, lost);
    // Each list stored, its customer not yet registered.
    for (int n = 1; n <= lists; ++n) {
        const ChildEnd end = runChild("TimeListChild.DISABLED_NewLists",
                                      environment({{"ZK_KILL_AT", "tidlista-sparad:" + std::to_string(n)}}));
        EXPECT_TRUE(end.killed) << "list " << n << " stored";
        campaign.record(end.killed, lostAfter(log));
    }
    campaign.killAtRandomMoments("TimeListChild.DISABLED_NewLists", span, environment, lost);
    std::filesystem::remove(log);
}

// The editor cut off once the list is stored, before its customer is
// registered in the time customer register: the next start registers the
// customer from the stored list as the save would have (a new customer
// with the list's header and the number in a0, a known one with the number
// in its first free place), says so once and leaves no mark. A customer
// listing the number already was owed nothing.
TEST_F(TimeListSavesKilled, CutOffBeforeTheCustomerIsRegisteredTheNextStartRegistersIt)
{
    struct Case {
        const char* save;           // how the child saves (TimeListChild.DISABLED_OneSave)
        const char* name;           // the list's customer
        std::vector<Fields> known;  // the time customer register before
        const char* place;          // where the list's number is expected
        bool owed;
    };
    const Case cases[] = {
        {"Spara", "Ny Kund AB", {}, "a0", true},
        {"Tillbaka", "Ny Kund AB", {}, "a0", true},
        {"Gå till Kund", "Ny Kund AB", {}, "a0", true},
        {"Spara", "Känd Kund AB", {{{"Navn", "Känd Kund AB"}, {"Adr1", "Gamla vägen 1"}, {"a0", "5"}, {"a2", "6"}}},
         "a1", true},
        {"Gå till Kund", "Känd Kund AB", {{{"Navn", "Känd Kund AB"}, {"a0", "5"}, {"a1", "6"}}}, "a2", true},
        // Its list is looked at in every place, past an empty one.
        {"Spara", "Känd Kund AB", {{{"Navn", "Känd Kund AB"}, {"a0", "5"}, {"a2", "10002"}}}, "a2", false},
        // The copy was stored by "Kopiera Tidlista"; "Spara" writes only the mark.
        {"Kopiera Tidlista", "Exempelkund AB", {}, "a0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.save) + " " + c.name);
        setTimeCustomers(c.known);
        const std::map<std::string, std::string> before = customerFields(c.name);
        data::closeAll();
        const ChildEnd end = runChild("TimeListChild.DISABLED_OneSave", {{"ZK_CHILD_DRIVE", drive.root().string()},
                                                                          {"ZK_CHILD_SAVE", c.save},
                                                                          {"ZK_CHILD_NAME", c.name},
                                                                          {"ZK_KILL_AT", "tidlista-sparad:1"}});
        ASSERT_TRUE(end.killed) << "exit " << end.exitCode;
        const std::int64_t number = std::stoll(column(*timeDb(), "timer", "Listenr").back());
        ASSERT_EQ(number, 10002);
        ASSERT_EQ(stored(number, "Navn"), c.name) << "the list was stored";
        EXPECT_EQ(customerFields(c.name), before) << "its customer not yet";
        data::closeAll();

        const std::vector<std::string> told = app::finishInterruptedWork();
        EXPECT_EQ(told, c.owed ? std::vector<std::string>{kListCustomerRegistered} : std::vector<std::string>{});
        std::map<std::string, std::string> expected = before;
        if (before.empty()) {
            // A new customer with the list's header.
            expected = {{"Navn", c.name},           {"Adr1", stored(number, "Adr")},
                        {"Adr2", stored(number, "Adr2")}, {"Postnr", stored(number, "Postnr")},
                        {"Sted", stored(number, "Sted")}, {"Kontakt", stored(number, "ref")},
                        {"Felt1", stored(number, "knr")}, {"Tlf", " "}};
        }
        expected[c.place] = std::to_string(number);
        std::erase_if(expected, [](const auto& field) { return field.second.empty(); });
        const std::map<std::string, std::string> registered = customerFields(c.name);
        EXPECT_EQ(registered, expected);
        if (c.save != std::string("Kopiera Tidlista")) {
            EXPECT_EQ(stored(number, "Sted"), "Västerås");
            EXPECT_EQ(stored(number, "knr"), "K-17");
        }
        EXPECT_FALSE(timeDb()->hasTable("zk_kundregistrering")) << "nothing owed any more";
        data::closeAll();
        EXPECT_TRUE(app::finishInterruptedWork().empty()) << "told once";

        // The same save run to its end owes nothing.
        backToList10001();
        setTimeCustomers(c.known);
        data::closeAll();
        const ChildEnd whole = runChild("TimeListChild.DISABLED_OneSave", {{"ZK_CHILD_DRIVE", drive.root().string()},
                                                                            {"ZK_CHILD_SAVE", c.save},
                                                                            {"ZK_CHILD_NAME", c.name}});
        EXPECT_EQ(whole.exitCode, 0);
        EXPECT_FALSE(timeDb()->hasTable("zk_kundregistrering"));
        EXPECT_EQ(customerFields(c.name), registered) << "the save registers as the start did";
        data::closeAll();
        EXPECT_TRUE(app::finishInterruptedWork().empty());
        backToList10001();
    }
}

} // namespace
} // namespace zk::test
