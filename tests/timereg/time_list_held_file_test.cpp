// The time-list file held by another program (a process of its own), or
// its disk full, from a moment of "Spara", "Ny Tidlista" and "Kopiera
// Tidlista" on: before the click, once the new list is begun, and once the
// list is written and the table is being read again; held by the other
// program's write, by its commit (no one may read then) or by a read (no
// one may commit then). Whatever the moment, the failure writes nothing
// into another list: the editor shows the list it worked on with what was
// typed, or, for a new list not yet begun, the list it came from as it is
// stored; the user, told once, tries again once the file is free, and
// every list is stored once, under its own number, with its own fields,
// its customer registered.
#include "timereg_fixture.h"

#include "messages/message_windows.h"
#include "platform/data/data_control.h"
#include "platform/system/runtime.h"
#include "support/storage_faults.h"
#include "timereg/time_list_editor.h"
#include "timereg/time_list_windows.h"

#include <memory>

namespace zk::test {
namespace {

using timereg::Form105;

enum class Command { Spara, NyTidlista, KopieraTidlista };
enum class Moment { BeforeTheClick, TheNewListBegun, TheTableReadAgain };
enum class Hold { AWrite, ACommit, ARead, AFullDisk };

const char* nameOf(Command c)
{
    switch (c) {
    case Command::Spara: return "Spara";
    case Command::NyTidlista: return "Ny Tidlista";
    case Command::KopieraTidlista: return "Kopiera Tidlista";
    }
    return "";
}

const char* nameOf(Moment m)
{
    switch (m) {
    case Moment::BeforeTheClick: return "held before the click";
    case Moment::TheNewListBegun: return "held once the new list is begun";
    case Moment::TheTableReadAgain: return "held once the list is written, as the table is read again";
    }
    return "";
}

const char* nameOf(Hold h)
{
    switch (h) {
    case Hold::AWrite: return "by a write";
    case Hold::ACommit: return "by a commit";
    case Hold::ARead: return "by a read";
    case Hold::AFullDisk: return "by a full disk";
    }
    return "";
}

class TimeListHeldFile : public TimeRegTest {
protected:
    TimeListHeldFile() { rt::setClock(rt::dateSerial(2026, 12, 18) + 10.5 / 24); }
    ~TimeListHeldFile() override { rt::resetClock(); }

    std::filesystem::path timeFile() { return drive.root() / "ZK_Time" / "time.mdb"; }
    std::string stored(std::int64_t list, const std::string& field)
    {
        const auto rows = timeDb()->query("SELECT " + data::sqlIdentifier(field) + " FROM timer WHERE Listenr = ?",
                                          {data::Value(list)});
        return rows.empty() ? "<none>" : data::displayText(rows.at(0).at(0));
    }
    // A list as the editor stored it on an earlier day, a date on every
    // line and its sums worked out: a list only passed over keeps it all.
    static Fields list(const std::string& number, const std::string& name)
    {
        Fields f{{"Listenr", number}, {"Navn", name},       {"Timer", "0"},        {"Minutter", "0"},
                 {"Sumkontor", "0"},  {"Sumkunde", "0"},    {"Sumreise", "0"},     {"Totsum", "0"},
                 {"Gjenstetter", "0"}, {"timerdecko", ",00"}, {"timedecku", ",00"}, {"timedecre", ",00"},
                 {"Tottimer", ",00"}};
        for (int j = 0; j < timereg::kTimeLines; ++j) {
            f["c" + std::to_string(j)] = "2026-01-05";
            f["a" + std::to_string(j)] = "1";
        }
        return f;
    }
    // The notices on the screen, by caption, each closed as the user reads it.
    std::vector<std::string> readNotices()
    {
        std::vector<std::string> out;
        for (forms::Form* f : app.loadedForms())
            if (f->visible() && f->staysAboveOpener)
                out.push_back(f->caption());
        app.dispatch([&] {
            for (forms::Form* f : app.loadedForms())
                if (f->visible() && f->staysAboveOpener)
                    app.unloadForm(*f);
        });
        return out;
    }
};

// Another program holding the file from a moment on, or the disk full,
// until released.
struct Holder {
    std::filesystem::path file;
    Hold hold;
    std::unique_ptr<OtherProgram> other;
    bool taken = false;
    SmallDisk* disk = nullptr;
    void take()
    {
        if (taken || other)
            return;
        if (hold == Hold::AFullDisk) {
            disk->fill();
            taken = true;
            return;
        }
        other = std::make_unique<OtherProgram>(file);
        switch (hold) {
        case Hold::AWrite: taken = other->run("BEGIN IMMEDIATE") == SQLITE_OK; break;
        case Hold::ACommit: taken = other->run("BEGIN EXCLUSIVE") == SQLITE_OK; break;
        case Hold::ARead:
            taken = other->run("BEGIN") == SQLITE_OK && !other->text("SELECT COUNT(*) FROM timer").empty();
            break;
        case Hold::AFullDisk: break;
        }
    }
    void release()
    {
        other.reset();
        if (hold == Hold::AFullDisk && taken)
            disk->empty();
    }
};

TEST_F(TimeListHeldFile, AFailedSaveOrNewListWritesNothingElsewhereAndTheNextTryStoresIt)
{
    ShortBusyWait quickly;
    // The full disk where the test may mount one of its own.
    data::closeAll();
    const std::unique_ptr<SmallDisk> disk = SmallDisk::over(drive.root() / "ZK_Time");
    std::vector<Hold> holds{Hold::AWrite, Hold::ACommit, Hold::ARead};
    if (disk)
        holds.push_back(Hold::AFullDisk);
    for (const Command command : {Command::Spara, Command::NyTidlista, Command::KopieraTidlista}) {
        for (const Moment moment : {Moment::BeforeTheClick, Moment::TheNewListBegun, Moment::TheTableReadAgain}) {
            if (command == Command::Spara && moment == Moment::TheNewListBegun)
                continue;
            for (const Hold hold : holds) {
                SCOPED_TRACE(std::string(nameOf(command)) + ", " + nameOf(moment) + " " + nameOf(hold));
                app.dispatch([&] {
                    for (forms::Form* f : app.loadedForms())
                        app.unloadForm(*f);
                });
                setLists({list("1", "Start"), list("17", "Tid A 9")});
                setTimeCustomers({{{"Navn", "Tid A 9"}, {"a0", "17"}}});
                dialogs->messages.clear();
                app.dispatch([&] { timereg::visTidlista(app, timereg::WhichList::last()); });
                Form105& e = app.form<Form105>();
                ASSERT_EQ(e.Text8.text(), "17");

                Holder holder{timeFile(), hold, nullptr, false, disk.get()};
                auto ownReposition = e.Data1.Reposition.handler();
                e.Data1.Reposition.set([&, ownReposition] {
                    if (moment == Moment::TheNewListBegun && e.Data1.recordset().editMode() == data::EditMode::AddNew)
                        holder.take();
                    ownReposition();
                });
                auto ownValidate = e.Data1.Validate.handler();
                e.Data1.Validate.set([&, ownValidate](int action, int& save) {
                    if (moment == Moment::TheTableReadAgain && action == data::action::Close)
                        holder.take();
                    ownValidate(action, save);
                });
                if (command == Command::Spara)
                    user.type(e.Text2, "Gata 9");
                if (moment == Moment::BeforeTheClick) {
                    holder.take();
                    ASSERT_TRUE(holder.taken);
                }
                forms::CommandButton& button = command == Command::Spara        ? e.Command15
                                               : command == Command::NyTidlista ? e.Command113
                                                                                : e.Command112;
                user.click(button);
                holder.release();
                e.Data1.Reposition.set(ownReposition);
                e.Data1.Validate.set(ownValidate);

                // Told once, as what it is, when anything failed.
                const std::vector<std::string> notices = readNotices();
                EXPECT_LE(notices.size(), 1u);
                for (const std::string& caption : notices)
                    EXPECT_EQ(caption, "Ändringar kan inte sparas");
                for (const auto& m : dialogs->messages)
                    EXPECT_EQ(m.prompt.rfind("Filen time.mdb används just nu av ett annat program.", 0), 0u)
                        << m.prompt;
                EXPECT_EQ(stored(1, "Navn"), "Start") << "nothing went into another list";
                EXPECT_EQ(stored(1, "c5"), "2026-01-05") << "a list passed over is not written";
                EXPECT_EQ(stored(1, "Adr"), "");

                // The user goes on as the editor shows.
                if (command == Command::Spara) {
                    EXPECT_EQ(e.Text8.text(), "17");
                    EXPECT_EQ(e.Text2.text(), "Gata 9") << "the typing stays";
                    user.click(e.Command15);
                } else {
                    if (e.Text8.text() == "17") {
                        // The new list not begun: the list it came from, as stored.
                        EXPECT_EQ(e.Text1.text(), "Tid A 9");
                        EXPECT_EQ(e.Text2.text(), "");
                        EXPECT_EQ(e.Data1.recordset().editMode(), data::EditMode::Edit);
                        user.click(button);
                    }
                    EXPECT_EQ(e.Text8.text(), "18") << "the new list";
                    EXPECT_EQ(e.Text1.text(), command == Command::NyTidlista ? "" : "Tid A 9");
                    EXPECT_EQ(e.Text2.text(), "");
                    if (command == Command::NyTidlista)
                        user.type(e.Text1, "Tid A 10");
                    user.type(e.Text2, "Gata 10");
                    user.click(e.Command15);
                }
                EXPECT_EQ(readNotices(), std::vector<std::string>{}) << "the next try stores it";

                // Every list once, with its own fields.
                const std::vector<std::string> numbers = column(*timeDb(), "timer", "Listenr");
                const std::vector<std::string> expected =
                    command == Command::Spara ? std::vector<std::string>{"1", "17"}
                                              : std::vector<std::string>{"1", "17", "18"};
                EXPECT_EQ(numbers, expected);
                EXPECT_EQ(stored(1, "Navn"), "Start");
                EXPECT_EQ(stored(1, "c5"), "2026-01-05");
                EXPECT_EQ(stored(17, "Navn"), "Tid A 9");
                EXPECT_EQ(stored(17, "Adr"), command == Command::Spara ? "Gata 9" : "");
                EXPECT_EQ(fieldOf(*timeCustomerDb(), "Kunde", "Tid A 9", "a0"), "17");
                if (command == Command::NyTidlista) {
                    EXPECT_EQ(stored(18, "Navn"), "Tid A 10");
                    EXPECT_EQ(fieldOf(*timeCustomerDb(), "Kunde", "Tid A 10", "a0"), "18");
                }
                if (command == Command::KopieraTidlista) {
                    EXPECT_EQ(stored(18, "Navn"), "Tid A 9");
                    EXPECT_EQ(fieldOf(*timeCustomerDb(), "Kunde", "Tid A 9", "a1"), "18");
                }
                if (command != Command::Spara) {
                    EXPECT_EQ(stored(18, "Adr"), "Gata 10");
                }
            }
        }
    }
}

// The typing meets the file held by another program's write as the editor
// is left by "Spara", the arrows, "Sök", "Tillbaka" or "Gå till Kund": told
// once, as what it is (the arrows' notice names the file as the data
// control does), the editor stays on the list with what was typed, and the
// same leave once the file is free stores it. So when another window opens
// the editor on another list.
TEST_F(TimeListHeldFile, AHeldFileAtALeaveIsToldOnceAndTheTypingStays)
{
    ShortBusyWait quickly;
    enum class Leave { Spara, Arrow, Search, Opened, Tillbaka, GaTillKund };
    struct Case {
        Leave leave;
        const char* name;
        const char* told;
        const char* listAfter;   // the list shown once the leave went on ("" for none)
    };
    const Case cases[] = {
        {Leave::Spara, "Spara", "Filen används av ett annat program.", "4"},
        {Leave::Arrow, "the arrow", "Filen time.mdb används av ett annat program.", "3"},
        {Leave::Search, "Sök", "Filen används av ett annat program.", "3"},
        {Leave::Opened, "another window opening list 3", "Filen används av ett annat program.", "3"},
        {Leave::Tillbaka, "Tillbaka", "Filen används av ett annat program.", ""},
        {Leave::GaTillKund, "Gå till Kund", "Filen används av ett annat program.", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        app.dispatch([&] {
            for (forms::Form* f : app.loadedForms())
                app.unloadForm(*f);
        });
        setLists({list("3", "Ahl"), list("4", "Berg")});
        setTimeCustomers({{{"Navn", "Berg"}, {"a0", "4"}}});
        dialogs->messages.clear();
        app.dispatch([&] { timereg::visTidlista(app, timereg::WhichList::number(4)); });
        Form105& e = app.form<Form105>();
        user.type(e.Text2, "Gata 4");
        auto leave = [&] {
            switch (k.leave) {
            case Leave::Spara: user.click(e.Command15); break;
            case Leave::Arrow: app.dispatch([&] { e.Data1.browse(data::DataControl::Arrow::Previous); }); break;
            case Leave::Search:
                user.click(e.Command16);
                user.select(e.Text10, 0, 100);
                user.type(e.Text10, "3\r");
                break;
            case Leave::Opened: app.dispatch([&] { timereg::visTidlista(app, timereg::WhichList::number(3)); }); break;
            case Leave::Tillbaka: user.click(e.Command18); break;
            case Leave::GaTillKund: user.click(e.Command5); break;
            }
        };
        Holder holder{timeFile(), Hold::AWrite, nullptr, false, nullptr};
        holder.take();
        leave();
        holder.release();
        ASSERT_TRUE(shown<messages::FormMsgF54>());
        EXPECT_EQ(app.form<messages::FormMsgF54>().Label7.caption(), k.told);
        EXPECT_EQ(readNotices(), std::vector<std::string>{"Ändringar kan inte sparas"}) << "one notice";
        ASSERT_EQ(dialogs->messages.size(), 1u) << "and the question whether to wait, no box after it";
        EXPECT_EQ(dialogs->messages[0].prompt.rfind("Filen time.mdb används just nu av ett annat program.", 0), 0u);
        ASSERT_TRUE(app.isLoaded<Form105>()) << "the editor stays";
        EXPECT_EQ(e.Text8.text(), "4");
        EXPECT_EQ(e.Text2.text(), "Gata 4") << "with the typing";
        EXPECT_EQ(stored(4, "Adr"), "");

        dialogs->messages.clear();
        leave();
        EXPECT_EQ(readNotices(), std::vector<std::string>{});
        EXPECT_TRUE(dialogs->messages.empty());
        EXPECT_EQ(stored(4, "Adr"), "Gata 4");
        EXPECT_EQ(stored(3, "Adr"), "");
        if (*k.listAfter) {
            EXPECT_EQ(e.Text8.text(), k.listAfter);
        } else {
            EXPECT_FALSE(shown<Form105>());
        }
    }
}

// The editor moved to a list ("Tidlistor" to the last list with a
// customer, another window to a list by its number, the list the overview
// deleted left for the last one) while another program's commit begins as
// the editor has made a first step: the editor finds the list in one read
// of the file, so that the commit waits, and it never stays half-way, on
// another list (another program's new list, its customer not yet typed,
// or the first list).
TEST_F(TimeListHeldFile, TheEditorMovesToAListInOneReadOfTheFile)
{
    ShortBusyWait quickly;
    enum class Way { LastList, ByNumber, DeletedInTheOverview };
    struct Case {
        Way way;
        const char* name;
        const char* holdOn;   // the list whose showing lets the other program begin its commit
        const char* shown;    // the list the editor ends on
    };
    const Case cases[] = {{Way::LastList, "Tidlistor", "18", "17"},
                          {Way::ByNumber, "a list opened by its number", "1", "4"},
                          {Way::DeletedInTheOverview, "the list shown deleted in the overview", "18", "17"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        app.dispatch([&] {
            for (forms::Form* f : app.loadedForms())
                app.unloadForm(*f);
        });
        // List 18: another program's "Ny Tidlista", its customer not yet typed.
        setLists({list("1", "Start"), list("4", "Berg"), list("17", "Tid A 9"), list("18", "")});
        dialogs->messages.clear();
        Form105& e = app.form<Form105>();
        if (k.way == Way::DeletedInTheOverview) {
            app.dispatch([&] { timereg::visTidlista(app, timereg::WhichList::number(4)); });
            e.deletingList(4);
            timeDb()->execute("DELETE FROM timer WHERE Listenr = 4");
            user.click(e.Command1);   // the activity picker over it, for a while
        } else {
            app.dispatch([&] { app.showForm(e); });
        }
        Holder holder{timeFile(), Hold::ACommit, nullptr, false, nullptr};
        auto ownReposition = e.Data1.Reposition.handler();
        e.Data1.Reposition.set([&, ownReposition] {
            if (e.Text8.text() == k.holdOn)
                holder.take();
            ownReposition();
        });
        switch (k.way) {
        case Way::LastList: app.dispatch([&] { timereg::visTidlista(app, timereg::WhichList::last()); }); break;
        case Way::ByNumber: app.dispatch([&] { timereg::visTidlista(app, timereg::WhichList::number(4)); }); break;
        case Way::DeletedInTheOverview: user.activate(e); break;   // back to the editor
        }
        holder.release();
        e.Data1.Reposition.set(ownReposition);
        EXPECT_FALSE(holder.taken) << "the commit waited";
        EXPECT_EQ(e.Text8.text(), k.shown);
        EXPECT_TRUE(dialogs->messages.empty());
        readNotices();
    }
}

// A list only looked at, stored on an earlier day, is left by the arrows
// and by "Sök" without being written: another program holding the file
// keeps no move from going on, and the list keeps what it stores.
TEST_F(TimeListHeldFile, AListOnlyLookedAtIsLeftWithoutWritingIt)
{
    ShortBusyWait quickly;
    setLists({list("3", "Ahl"), list("4", "Berg"), list("5", "Dahl")});
    app.dispatch([&] { timereg::visTidlista(app, timereg::WhichList::number(4)); });
    Form105& e = app.form<Form105>();
    EXPECT_EQ(e.c[5].text(), "") << "a line without an activity shows no date";
    Holder holder{timeFile(), Hold::AWrite, nullptr, false, nullptr};
    holder.take();
    ASSERT_TRUE(holder.taken);
    app.dispatch([&] { e.Data1.browse(data::DataControl::Arrow::Previous); });
    EXPECT_EQ(e.Text8.text(), "3");
    user.click(e.Command16);
    user.type(e.Text10, "5\r");
    EXPECT_EQ(e.Text8.text(), "5");
    app.dispatch([&] { e.Data1.browse(data::DataControl::Arrow::First); });
    EXPECT_EQ(e.Text8.text(), "3");
    holder.release();
    EXPECT_EQ(readNotices(), std::vector<std::string>{});
    EXPECT_TRUE(dialogs->messages.empty()) << "nothing waited for the file";
    for (const std::int64_t number : {3, 4, 5}) {
        EXPECT_EQ(stored(number, "c5"), "2026-01-05") << number;
        EXPECT_EQ(stored(number, "a5"), "1") << number;
    }
}

} // namespace
} // namespace zk::test
