// Two programs on one drive make time lists: each editor stands on the list
// it made, whatever the other program added meanwhile, so that its typing,
// its save and its customer's registration go into its own list. The other
// program is a plain connection to the file, or this program started again.
#include "timereg_fixture.h"

#include "app/start_up.h"
#include "platform/data/backup_copy.h"
#include "platform/system/runtime.h"
#include "support/child_program.h"
#include "support/kill_campaign.h"
#include "support/storage_faults.h"
#include "timereg/time_list_editor.h"
#include "timereg/time_list_windows.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <map>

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
    app.setDialogs(std::make_shared<forms::ScriptedDialogs>());
    forms::Driver user{app};
    app.dispatch([&] { timereg::visTidlista(app, timereg::WhichList::last()); });
    const auto log = childSetting("ZK_CHILD_LOG");
    for (int i = 0; i < std::stoi(*count); ++i) {
        const std::string name = "Tid " + tag + " " + std::to_string(i);
        newList(app, user, name);
        if (log) {
            const std::string line = app.form<Form105>().Text8.text() + "\t" + name + "\n";
            const int fd = ::open(log->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
            (void)!::write(fd, line.data(), line.size());
            ::fsync(fd);
            ::close(fd);
        }
    }
    app.dispatch([&] {
        for (forms::Form* f : app.loadedForms())
            app.unloadForm(*f);
    });
}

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
    // Another program adds list `number` the moment the editor has written
    // its new list `own`, before the editor reads the table again.
    void addListAfterTheWrite(Form105& e, std::int64_t own, std::int64_t number)
    {
        auto editorsOwn = e.Data1.Validate.handler();
        auto done = std::make_shared<bool>(false);
        const std::filesystem::path file = timeFile();
        e.Data1.Validate.set([=](int action, int& save) {
            if (!*done && action == data::action::Close) {
                OtherProgram other(file);
                if (other.text("SELECT COUNT(*) FROM timer WHERE Listenr = " + std::to_string(own)) == "1") {
                    other.run("INSERT INTO timer (Listenr, Navn) VALUES (" + std::to_string(number) + ", 'Annan')");
                    *done = true;
                }
            }
            editorsOwn(action, save);
        });
    }
};

// "Ny Tidlista" and "Kopiera Tidlista" with another program's list added
// between the write of the new list and its finding again: the editor
// stands on its own list, what is typed is saved into it, and its customer
// carries its number.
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
        addListAfterTheWrite(e, 5, 6);
        user.click(k.copy ? e.Command112 : e.Command113);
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

// Both programs make lists at the same time: each list carries the name its
// program typed, once, and each customer the number of its own list.
TEST_F(TimeListsOfTwoPrograms, WorkingAtTheSameTimeEachSaveGoesIntoItsOwnList)
{
    constexpr int kEach = 20;
    setTimeCustomers({});
    app.dispatch([&] { timereg::visTidlista(app, timereg::WhichList::last()); });
    data::closeAll();
    Child other("TimeListChild.DISABLED_NewLists",
                {{"ZK_CHILD_DRIVE", drive.root().string()}, {"ZK_CHILD_COUNT", std::to_string(kEach)}});
    for (int i = 0; i < kEach; ++i)
        newList(app, user, "Tid A " + std::to_string(i));
    EXPECT_EQ(other.wait().exitCode, 0);
    const std::vector<std::string> numbers = column(*timeDb(), "timer", "Listenr");
    const std::vector<std::string> names = column(*timeDb(), "timer", "Navn");
    std::map<std::string, int> named;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        ++named[names[i]];
        if (names[i].starts_with("Tid ")) {
            EXPECT_EQ(fieldOf(*timeCustomerDb(), "Kunde", names[i], "a0"), numbers[i]) << names[i];
        }
    }
    for (const char* tag : {"A", "B"}) {
        for (int i = 0; i < kEach; ++i)
            EXPECT_EQ(named[std::string("Tid ") + tag + " " + std::to_string(i)], 1) << tag << i;
    }
    EXPECT_EQ(named[""], 0) << "no list is left without the name typed into it";
    for (const auto& [number, count] : numberCounts())
        EXPECT_EQ(count, 1) << "list " << number;
}

} // namespace
} // namespace zk::test
