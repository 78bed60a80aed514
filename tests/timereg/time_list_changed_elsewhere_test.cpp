// Two programs on one time list: another program changes the field typed
// here, changes another field or deletes the list while the editor has
// typing in it, and the user, back from another window of the program,
// leaves the editor by "Spara", a move (a list searched by its number),
// "Ny Tidlista", "Tillbaka" or the close box. The other program's change
// is never overwritten; the editor asks the one question and does as
// answered: the typing stored as a new list, dropped for the list as
// stored now (a search and "Ny Tidlista" stop there, so that the user sees
// it), or kept in the editor, which then stays. With no other program,
// nothing is asked.
#include "timereg_fixture.h"

#include "messages/message_windows.h"
#include "messages/storage_failure.h"
#include "platform/data/changed_elsewhere.h"
#include "platform/data/data_control.h"
#include "platform/system/runtime.h"
#include "support/storage_faults.h"
#include "support/thinking_user.h"
#include "support/two_programs_on_one_record.h"
#include "timereg/time_customers.h"
#include "timereg/time_list_editor.h"
#include "timereg/time_list_pickers.h"
#include "timereg/time_list_windows.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace zk::test {
namespace {

using timereg::Form105;

// The close box asks through the list's data control, which asks the same
// question once it answers with the ways on (data::WayOn).
constexpr bool kCloseBoxAsks =
    std::is_same_v<decltype(std::declval<data::DataControl&>().tellChangedElsewhere(std::declval<const std::exception&>())),
                   data::WayOn>;

class TimeListChangedElsewhere : public TimeRegTest {
protected:
    TimeListChangedElsewhere() { rt::setClock(rt::dateSerial(2026, 12, 18) + 10.5 / 24); }
    ~TimeListChangedElsewhere() override { rt::resetClock(); }

    std::filesystem::path timeFile() { return drive.root() / "ZK_Time" / "time.mdb"; }
    std::string stored(std::int64_t list, const std::string& field)
    {
        auto rows = timeDb()->query("SELECT " + data::sqlIdentifier(field) + " FROM timer WHERE Listenr = ?",
                                    {data::Value(list)});
        return rows.empty() ? "<none>" : data::displayText(rows.at(0).at(0));
    }
    int listsWithAddress(const std::string& address)
    {
        return static_cast<int>(
            timeDb()->query("SELECT 1 FROM timer WHERE Adr = ?", {data::Value(address)}).size());
    }
};

enum class Other { Nothing, ChangesTheFieldTyped, ChangesAnotherField, DeletesTheList };
enum class Leave { Spara, Search, NyTidlista, Tillbaka, GaTillKund, CloseBox };

const char* nameOf(Other o)
{
    switch (o) {
    case Other::Nothing: return "no other program";
    case Other::ChangesTheFieldTyped: return "the field typed changed";
    case Other::ChangesAnotherField: return "another field changed";
    case Other::DeletesTheList: return "the list deleted";
    }
    return "";
}

const char* nameOf(Leave l)
{
    switch (l) {
    case Leave::Spara: return "Spara";
    case Leave::Search: return "a list searched";
    case Leave::NyTidlista: return "Ny Tidlista";
    case Leave::Tillbaka: return "Tillbaka";
    case Leave::GaTillKund: return "Gå till Kund";
    case Leave::CloseBox: return "the close box";
    }
    return "";
}

TEST_F(TimeListChangedElsewhere, AnotherProgramsChangeStandsAndTheTypingGoesAsTheUserAnswers)
{
    const Other others[] = {Other::Nothing, Other::ChangesTheFieldTyped, Other::ChangesAnotherField,
                            Other::DeletesTheList};
    const Leave leaves[] = {Leave::Spara,    Leave::Search,     Leave::NyTidlista,
                            Leave::Tillbaka, Leave::GaTillKund, Leave::CloseBox};
    const int answers[] = {forms::mb::Yes, forms::mb::No, forms::mb::Cancel};
    const std::string typed = "Storgatan 1";
    for (const Other other : others) {
        for (const Leave leave : leaves) {
            for (const int answer : answers) {
                if (other == Other::Nothing && answer != forms::mb::Yes)
                    continue;   // nothing is asked: one row
                if (leave == Leave::CloseBox && !kCloseBoxAsks)
                    continue;
                const char* way = other == Other::Nothing  ? ""
                                  : answer == forms::mb::Yes ? ", stored as new"
                                  : answer == forms::mb::No  ? ", read anew"
                                                             : ", kept";
                SCOPED_TRACE(std::string(nameOf(other)) + ", " + nameOf(leave) + way);
                app.dispatch([&] {
                    app.unload<timereg::Form100>();
                    app.unload<timereg::Form108>();
                    app.unload<Form105>();
                });
                setLists({{{"Listenr", "4"}, {"Navn", "Berg"}}, {{"Listenr", "5"}, {"Navn", "Dahl"}}});
                setTimeCustomers({});
                dialogs->messages.clear();
                dialogs->messageAnswers = {answer};

                bool opened = false;
                app.dispatch([&] { opened = timereg::visTidlista(app, timereg::WhichList::number(4)); });
                ASSERT_TRUE(opened);
                Form105& e = app.form<Form105>();
                user.type(e.Text2, typed);
                {
                    OtherProgram program(timeFile());
                    switch (other) {
                    case Other::Nothing: break;
                    case Other::ChangesTheFieldTyped:
                        ASSERT_EQ(program.run("UPDATE timer SET Adr = 'Annan väg' WHERE Listenr = 4"), SQLITE_OK);
                        break;
                    case Other::ChangesAnotherField:
                        ASSERT_EQ(program.run("UPDATE timer SET ref = 'Lena Ek' WHERE Listenr = 4"), SQLITE_OK);
                        break;
                    case Other::DeletesTheList:
                        ASSERT_EQ(program.run("DELETE FROM timer WHERE Listenr = 4"), SQLITE_OK);
                        break;
                    }
                }
                // The user turns to the activity picker and back first:
                // coming back leaves no typing behind.
                user.click(e.Command1);
                ASSERT_TRUE(shown<timereg::Form100>());
                user.activate(e);
                EXPECT_TRUE(dialogs->messages.empty());
                EXPECT_EQ(e.Text2.text(), typed);
                switch (leave) {
                case Leave::Spara: user.click(e.Command15); break;
                case Leave::Search:
                    user.click(e.Command16);
                    user.type(e.Text10, "5\r");
                    break;
                case Leave::NyTidlista: user.click(e.Command113); break;
                case Leave::Tillbaka: user.click(e.Command18); break;
                case Leave::GaTillKund: user.click(e.Command5); break;
                case Leave::CloseBox: user.closeByTitleBar(e); break;
                }

                EXPECT_FALSE(shown<timereg::FormMsgF105>()) << "no other failure told";
                EXPECT_FALSE(shown<messages::FormMsgF55>()) << "no list left without a word on the typing";
                const bool leaves = leave == Leave::Tillbaka || leave == Leave::GaTillKund || leave == Leave::CloseBox;
                // "Gå till Kund" ends in the customer register unless the typing was kept.
                EXPECT_EQ(shown<timereg::Form108>(), leave == Leave::GaTillKund && answer != forms::mb::Cancel);
                if (other == Other::Nothing) {
                    EXPECT_TRUE(dialogs->messages.empty()) << "nothing asked";
                    EXPECT_EQ(stored(4, "Adr"), typed);
                    EXPECT_EQ(app.isLoaded<Form105>(), !leaves);
                    if (leave == Leave::Search) {
                        EXPECT_EQ(e.Text8.text(), "5");
                    }
                    if (leave == Leave::NyTidlista) {
                        EXPECT_EQ(e.Text8.text(), "6");
                    }
                    continue;
                }

                const bool deleted = other == Other::DeletesTheList;
                ASSERT_EQ(dialogs->messages.size(), 1u);
                EXPECT_EQ(dialogs->messages[0].prompt, data::changedElsewhereQuestion(deleted, true));
                // The other program's change stands, nothing of the typing in it.
                switch (other) {
                case Other::ChangesTheFieldTyped: EXPECT_EQ(stored(4, "Adr"), "Annan väg"); break;
                case Other::ChangesAnotherField:
                    EXPECT_EQ(stored(4, "ref"), "Lena Ek");
                    EXPECT_EQ(stored(4, "Adr"), "");
                    break;
                case Other::DeletesTheList: EXPECT_EQ(stored(4, "Navn"), "<none>"); break;
                case Other::Nothing: break;
                }
                EXPECT_EQ(stored(5, "Adr"), "") << "nothing went into another list";

                if (answer == forms::mb::Yes) {
                    // The typing is a list of its own, and the way goes on.
                    EXPECT_EQ(stored(6, "Adr"), typed);
                    EXPECT_EQ(stored(6, "Navn"), "Berg");
                    EXPECT_EQ(listsWithAddress(typed), 1);
                    EXPECT_EQ(app.isLoaded<Form105>(), !leaves);
                    if (!leaves) {
                        EXPECT_EQ(e.Text8.text(), leave == Leave::Search       ? "5"
                                                  : leave == Leave::NyTidlista ? "7"
                                                                               : "6");
                    }
                    if (leave != Leave::CloseBox && leave != Leave::Search && leave != Leave::NyTidlista) {
                        EXPECT_EQ(fieldOf(*timeCustomerDb(), "Kunde", "Berg", "a0"), "6")
                            << "the new list's customer";
                    }
                } else if (answer == forms::mb::No) {
                    // The typing dropped, the list as stored now; a way out of
                    // the editor goes on, a search and "Ny Tidlista" stop
                    // on the list as stored now.
                    EXPECT_EQ(listsWithAddress(typed), 0);
                    EXPECT_EQ(stored(6, "Navn"), "<none>");
                    EXPECT_EQ(app.isLoaded<Form105>(), !leaves);
                    if (!leaves) {
                        EXPECT_EQ(e.Text8.text(), deleted ? "5" : "4");
                        EXPECT_EQ(e.Text2.text(), other == Other::ChangesTheFieldTyped ? "Annan väg" : "");
                        if (other == Other::ChangesAnotherField) {
                            EXPECT_EQ(e.Text15.text(), "Lena Ek");
                        }
                    }
                } else {
                    // Kept: the editor stays on the list with the typing,
                    // unwritten; a second try asks again.
                    EXPECT_EQ(listsWithAddress(typed), 0);
                    EXPECT_EQ(stored(6, "Navn"), "<none>");
                    ASSERT_TRUE(app.isLoaded<Form105>()) << "the editor stays open";
                    EXPECT_EQ(e.Text8.text(), "4");
                    EXPECT_EQ(e.Text2.text(), typed);
                    dialogs->messageAnswers = {forms::mb::No};
                    user.click(e.Command15);
                    EXPECT_EQ(dialogs->messages.size(), 2u) << "asked again";
                    EXPECT_EQ(listsWithAddress(typed), 0);
                }
            }
        }
    }
}

// A way on that fails in its turn is told once, as what it is, and the
// typing stays in the editor: the list read anew while another program
// holds the file, the typing stored as a new list on a full disk. Once the
// file is free again, the next "Spara" asks again, or stores the new list
// the failed store left in the editor.
TEST_F(TimeListChangedElsewhere, AWayOnThatFailsIsToldAsWhatItIsAndTheTypingStays)
{
    auto thinking = std::make_shared<ThinkingDialogs>();
    dialogs = thinking;
    app.setDialogs(dialogs);
    ShortBusyWait shortWait;
    data::closeAll();
    auto disk = SmallDisk::over(drive.root() / "ZK_Time");
    if (!disk)
        GTEST_SKIP() << SmallDisk::whyNot();
    const std::string typed = "Storgatan 1";
    for (const FailingWayOn& f : failingWaysOn(timeFile(), disk.get())) {
        SCOPED_TRACE(f.what);
        const bool asNew = f.way == data::WayOn::StoredAsNew;
        app.dispatch([&] { app.unload<Form105>(); });
        setLists({{{"Listenr", "4"}, {"Navn", "Berg"}}, {{"Listenr", "5"}, {"Navn", "Dahl"}}});
        setTimeCustomers({});
        app.dispatch([&] { timereg::visTidlista(app, timereg::WhichList::number(4)); });
        Form105& e = app.form<Form105>();
        user.type(e.Text2, typed);
        {
            OtherProgram program(timeFile());
            ASSERT_EQ(program.run("UPDATE timer SET ref = 'Lena Ek' WHERE Listenr = 4"), SQLITE_OK);
        }
        dialogs->messages.clear();
        dialogs->messageAnswers = {asNew ? forms::mb::Yes : forms::mb::No};
        thinking->whileAsked = f.fail;
        user.click(e.Command15);
        f.mend();
        EXPECT_FALSE(shown<timereg::FormMsgF105>()) << "nothing was too long";
        expectToldOnceByTheStorageNotice(app, *dialogs, data::changedElsewhereQuestion(false, true), f.told, f.way);
        ASSERT_TRUE(app.isLoaded<Form105>());
        EXPECT_EQ(e.Text2.text(), typed) << "the typing stays";
        EXPECT_EQ(e.Text15.text(), "");
        EXPECT_EQ(listsWithAddress(typed), 0);
        EXPECT_EQ(stored(4, "ref"), "Lena Ek");

        dialogs->messages.clear();
        dialogs->messageAnswers = {forms::mb::No};
        user.click(e.Command15);
        EXPECT_EQ(dialogs->messages.size(), asNew ? 0u : 1u) << "asked again only of the list changed";
        EXPECT_FALSE(shown<messages::FormMsgF54>());
        EXPECT_EQ(listsWithAddress(typed), asNew ? 1 : 0);
        EXPECT_EQ(stored(6, "Adr"), asNew ? typed : "<none>");
        EXPECT_EQ(stored(4, "ref"), "Lena Ek");
        EXPECT_EQ(stored(4, "Adr"), "");
        EXPECT_EQ(e.Text2.text(), asNew ? typed : "") << (asNew ? "the new list" : "read anew");
    }
}

// A date typed into a line that has no activity yet, over a list another
// program changed: kept at the question ("Spara", "Ny Tidlista"), the date
// stays in its box with the rest of the typing, as any typing does.
TEST_F(TimeListChangedElsewhere, ADateTypedIntoALineWithoutAnActivityStaysWhenKept)
{
    for (forms::CommandButton Form105::*step : {&Form105::Command15, &Form105::Command113}) {
        app.dispatch([&] { app.unload<Form105>(); });
        setLists({{{"Listenr", "4"}, {"Navn", "Berg"}}, {{"Listenr", "5"}, {"Navn", "Dahl"}}});
        app.dispatch([&] { timereg::visTidlista(app, timereg::WhichList::number(4)); });
        Form105& e = app.form<Form105>();
        ASSERT_EQ(e.g[8].text(), "");
        user.type(e.c[8], "10:30");
        {
            OtherProgram program(timeFile());
            ASSERT_EQ(program.run("UPDATE timer SET ref = 'Lena Ek' WHERE Listenr = 4"), SQLITE_OK);
        }
        dialogs->messages.clear();
        dialogs->messageAnswers = {forms::mb::Cancel};
        user.click(e.*step);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt, data::changedElsewhereQuestion(false, true));
        EXPECT_EQ(e.c[8].text(), "10:30") << "the date typed stays";
        EXPECT_EQ(e.Text8.text(), "4");
        EXPECT_EQ(stored(4, "ref"), "Lena Ek");
    }
}

// A list another program deleted, with nothing typed into it: there is no
// typing to ask about; "Spara" says the list is no longer there, and the
// editor shows the last list.
TEST_F(TimeListChangedElsewhere, AListDeletedWithNothingTypedIsLeftWithAWord)
{
    setLists({{{"Listenr", "4"}, {"Navn", "Berg"}}, {{"Listenr", "5"}, {"Navn", "Dahl"}}});
    app.dispatch([&] { timereg::visTidlista(app, timereg::WhichList::number(4)); });
    Form105& e = app.form<Form105>();
    {
        OtherProgram program(timeFile());
        ASSERT_EQ(program.run("DELETE FROM timer WHERE Listenr = 4"), SQLITE_OK);
    }
    user.click(e.Command15);
    EXPECT_TRUE(dialogs->messages.empty()) << "no question without typing";
    ASSERT_TRUE(shown<messages::FormMsgF55>());
    EXPECT_EQ(app.form<messages::FormMsgF55>().Label7.caption(), "Tidlistan finns inte längre.");
    EXPECT_EQ(e.Text8.text(), "5");
    EXPECT_EQ(column(*timeDb(), "timer", "Listenr"), (std::vector<std::string>{"5"}));
}

} // namespace
} // namespace zk::test

namespace zk::test {
namespace {

// The editor on list 4 with its address typed, as the tables of two
// programs on one record take it: "Spara", a list searched by its number,
// "Tillbaka" and the close box.
RecordWindow listFour(forms::Application& app, forms::Driver& user, const std::filesystem::path& root)
{
    RecordWindow w{root / "ZK_Time" / "time.mdb",
                   "timer",
                   "Listenr = 4",
                   "Adr",
                   "ref",
                   "Listenr",
                   true,
                   [&app]() -> forms::Form& {
                       app.dispatch([&] { timereg::visTidlista(app, timereg::WhichList::number(4)); });
                       return app.form<Form105>();
                   },
                   [&app]() -> forms::TextBox& { return app.form<Form105>().Text2; },
                   {},
                   [&app] { return "Listenr = " + app.form<Form105>().Text8.text(); }};
    const auto leaves = data::AfterReadAnew::GoOn;
    w.steps = {{.what = "\"Spara\"", .take = [&app, &user] { user.click(app.form<Form105>().Command15); }},
               {.what = "a list searched",
                .take =
                    [&app, &user] {
                        Form105& e = app.form<Form105>();
                        user.click(e.Command16);
                        user.type(e.Text10, "5\r");
                    }},
               {.what = "\"Tillbaka\"", .take = [&app, &user] { user.click(app.form<Form105>().Command18); },
                .afterReadAnew = leaves},
               {.what = "the close box", .take = [&app, &user] { user.closeByTitleBar(app.form<Form105>()); },
                .afterReadAnew = leaves}};
    return w;
}

} // namespace

// Whatever the editor did before (its own write of the list, the lists
// deleted and added again, its files opened again, an earlier conflict
// answered each way), the check holds at every way out.
TEST_F(TimeListChangedElsewhere, AfterItsOwnWritesAListAnotherProgramChangedOrDeletedIsAskedAboutAndNeverOverwritten)
{
    setLists({{{"Listenr", "4"}, {"Navn", "Berg"}}, {{"Listenr", "5"}, {"Navn", "Dahl"}}});
    setTimeCustomers({});
    TwoProgramsOnOneRecord table(app, dialogs, user, listFour(app, user, drive.root()));
    table.runAfterEveryHistory(Histories::OwnWrites);
}

TEST_F(TimeListChangedElsewhere,
       AfterAnEarlierConflictAListAnotherProgramChangedOrDeletedIsAskedAboutAndNeverOverwritten)
{
    setLists({{{"Listenr", "4"}, {"Navn", "Berg"}}, {{"Listenr", "5"}, {"Navn", "Dahl"}}});
    setTimeCustomers({});
    TwoProgramsOnOneRecord table(app, dialogs, user, listFour(app, user, drive.root()));
    table.runAfterEveryHistory(Histories::EarlierConflicts);
}

} // namespace zk::test
