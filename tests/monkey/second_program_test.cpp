// The checks of the walk of two programs, tried on small cases: a window over
// the customer register's records, the other program's actions, and what a
// faulty window would do (a write over the other's change, typing dropped,
// a record deleted or written twice) done by hand through the program's own
// connection. Each unfair case must be reported, its fair twin must not.
#include "monkey/second_program.h"

#include "app/menu_actions.h"
#include "invoicing/editor/invoice_editor.h"

#include "platform/data/changed_elsewhere.h"
#include "platform/data/data_control.h"
#include "platform/data/install.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/driver.h"
#include "pricelist/price_list.h"
#include "support/temp_drive.h"
#include "timereg/time_list_editor.h"
#include "timereg/time_list_windows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>

using namespace zk;
using monkey::Event;
using monkey::OtherAction;

namespace {

class CustomerWindow : public forms::Form {
public:
    explicit CustomerWindow(forms::Application& app) : Form(app, "CustomerWindow")
    {
        Data1.setDatabaseName("C:\\Tavrino\\KUNDER.MDB");
        Data1.setRecordSource("Kunde");
        Text1.bind(Data1, "Navn");
        Text2.bind(Data1, "Adr1");
        Text3.bind(Data1, "Adr2");
        DBGrid1.setSource(&Data1);
        DBGrid1.allowUpdate = true;
    }
    data::DataControl Data1{*this, "Data1"};
    forms::TextBox Text1{*this, "Text1"};
    forms::TextBox Text2{*this, "Text2"};
    forms::TextBox Text3{*this, "Text3"};
    forms::TextBox Text9{*this, "Text9"};   // a search box, bound to nothing
    forms::DataGrid DBGrid1{*this, "DBGrid1"};
};

// Scripted answers, each told to the ledger as the walk's answers are.
class AnsweringDialogs : public forms::ScriptedDialogs {
public:
    int messageBox(const std::string& prompt, int buttons, const std::string& title) override
    {
        const int answer = ScriptedDialogs::messageBox(prompt, buttons, title);
        if (ledger)
            ledger->asked(prompt, buttons, answer);
        return answer;
    }
    monkey::Ledger* ledger = nullptr;
};

class TwoProgramsLedger : public ::testing::Test {
protected:
    void SetUp() override
    {
        data::installIfMissing(drive.root());
        look = std::make_unique<monkey::FileLook>(drive.root());
        other = std::make_unique<monkey::SecondProgram>(*look);
        ledger = std::make_unique<monkey::Ledger>(app, *look, true);
        dialogs->ledger = ledger.get();
        app.setDialogs(dialogs);
        app.addObserver(ledger.get());
        app.dispatch([&] { window = &app.show<CustomerWindow>(); });
        window->Data1.recordset().edit();
    }
    void TearDown() override
    {
        app.dispatch([&] {
            for (forms::Form* f : app.loadedForms())
                app.unloadForm(*f);
        });
        app.removeObserver(ledger.get());
        dialogs->ledger = nullptr;
        data::closeAll();
    }

    std::int64_t row() { return window->Data1.recordset().bookmark(); }
    // The other program's action, performed and logged between events.
    void othersDo(OtherAction a)
    {
        if (a.file.empty())
            a.file = "Tavrino/kunder.mdb";
        if (a.table.empty())
            a.table = "Kunde";
        const auto outcome = other->perform(a);
        ASSERT_TRUE(outcome.committed);
        Event e;
        e.kind = Event::Kind::Other;
        e.other = a;
        ledger->performed(a, outcome, ++events);
    }
    void othersChange(const std::string& field, const std::string& value)
    {
        othersDo({OtherAction::Kind::Change, "", "", row(), field, data::Value{value}});
    }
    // A user's event (or a faulty window's work) and the ledger's check after it.
    std::optional<monkey::Failure> event(const std::function<void()>& what, Event e = {})
    {
        ledger->beforeEvent(e);
        app.dispatch(what);
        return ledger->afterEvent(e, ++events);
    }
    std::optional<monkey::Failure> type(forms::TextBox& box, const std::string& text)
    {
        Event e;
        e.kind = Event::Kind::Type;
        e.form = box.form().name();
        e.control = box.name();
        e.text = text;
        return event(
            [&] {
                user.focus(box);
                user.select(box, 0, 1000);
                user.type(box, text);
            },
            e);
    }
    // A write through the program's connection that checks nothing.
    void writeUnchecked(const std::string& field, const std::string& value, std::int64_t at)
    {
        data::open(drive.root() / "Tavrino" / "kunder.mdb")
            ->execute("UPDATE Kunde SET " + data::sqlIdentifier(field) + " = ? WHERE rowid = ?", {value, at});
    }
    std::string kind(const std::optional<monkey::Failure>& f) { return f ? f->kind : "none"; }
    // The window read again and moved to a customer, as a user finds one.
    void standOn(const std::string& name)
    {
        ASSERT_FALSE(event([&] {
            window->Data1.refresh();
            window->Data1.findFirst(data::Criteria("Navn", "=", name));
        }));
        ASSERT_EQ(window->Text1.text(), name);
    }

    test::TempDrive drive;
    forms::Application app;
    forms::Driver user{app};
    std::shared_ptr<AnsweringDialogs> dialogs = std::make_shared<AnsweringDialogs>();
    std::unique_ptr<monkey::FileLook> look;
    std::unique_ptr<monkey::SecondProgram> other;
    std::unique_ptr<monkey::Ledger> ledger;
    CustomerWindow* window = nullptr;
    std::size_t events = 0;
};

const std::string kWrittenOver = "a change of the other program is written over";
const std::string kTypingLeaves = "typing leaves a window without a save or a read anew";

} // namespace

// A window that held the record while the other program changed it writes
// what it showed (its typing) over the change: reported. Read anew first,
// or writing another field only, it loses nothing: not reported.
TEST_F(TwoProgramsLedger, AWriteOverTheOtherProgramsChangeIsToldFromAFairOne)
{
    ASSERT_FALSE(type(window->Text2, "Skrivet här"));
    othersChange("Adr1", "Annat 1");
    EXPECT_EQ(kind(event([&] { writeUnchecked("Adr1", "Skrivet här", row()); })), kWrittenOver)
        << "the typing of a window that did not read the change";

    othersChange("Adr1", "Annat 2");
    dialogs->messageAnswers = {forms::mb::Yes};   // read anew
    ASSERT_FALSE(event([&] {
        if (data::askChangedElsewhere(app, false, false) == data::WayOn::ReadAnew)
            window->Data1.readAnew();
    }));
    ASSERT_FALSE(type(window->Text2, "Läst och skrivet"));
    EXPECT_FALSE(event([&] { window->Data1.updateRecord(); })) << "typed over the change read anew";

    othersChange("Adr2", "Annat 3");
    ASSERT_FALSE(type(window->Text2, "Bara Adr1"));
    EXPECT_FALSE(event([&] { writeUnchecked("Adr1", "Bara Adr1", row()); })) << "a merge that loses nothing";

    // A run over the whole register that read the change writes the text
    // the window holds, and the window, asked about the record, keeps it.
    ASSERT_FALSE(type(window->Text2, "Kvarngatan 4"));
    othersChange("Adr1", "Annat 13");
    dialogs->messageAnswers = {forms::mb::No};   // kept
    EXPECT_FALSE(event([&] {
        writeUnchecked("Adr1", "Kvarngatan 4", row());
        data::askChangedElsewhere(app, false, false);
    })) << "the window asked wrote nothing";
}

// A window that still holds its typing of the field after the event did not
// write it: the value another writer stored is not laid to the window (a
// number, which windows work out, proves nothing of a typing either).
TEST_F(TwoProgramsLedger, AWindowStillHoldingItsTypingWroteNone)
{
    ASSERT_FALSE(type(window->Text2, "22"));
    othersChange("Adr1", "Annat 24");
    EXPECT_FALSE(event([&] { writeUnchecked("Adr1", "22", row()); })) << "the typing is still the window's";
    othersChange("Adr1", "Annat 25");
    EXPECT_EQ(kind(event([&] {
                  writeUnchecked("Adr1", "22", row());
                  window->Data1.updateControls();
              })),
              kWrittenOver)
        << "the window's typing gone with the write";
}

// A window that read its record anew after the change (its activation reads
// it again) and then took typing over the field writes that fairly.
TEST_F(TwoProgramsLedger, TypingOverTheFieldOfARecordReadAnewSinceIsAFairWrite)
{
    othersChange("Adr1", "Annat 22");
    ASSERT_FALSE(event([&] {
        window->Data1.readAnew();
        window->Data1.recordset().edit();
        user.focus(window->Text2);
        user.select(window->Text2, 0, 1000);
        user.type(window->Text2, "Nytt namn");
    }));
    EXPECT_FALSE(event([&] { writeUnchecked("Adr1", "Nytt namn", row()); })) << "typed over the change read";
}

// A text typed before the other program's change, written by a statement of
// a window that shows no bound field of it: reported unless the text stands
// elsewhere in the files (copied from a record, not typed over the change).
TEST_F(TwoProgramsLedger, ATextTypedBeforeTheChangeWrittenOverItIsTold)
{
    ASSERT_FALSE(type(window->Text9, "Sökt före ändringen"));
    const std::int64_t second = row() + 1;
    othersDo({OtherAction::Kind::Change, "", "", second, "Kontakt", data::Value{"Annat 4"}});
    EXPECT_EQ(kind(event([&] { writeUnchecked("Kontakt", "Sökt före ändringen", second); })), kWrittenOver);

    othersDo({OtherAction::Kind::Change, "", "", second, "Kontakt", data::Value{"Annat 5"}});
    writeUnchecked("Ladr", "Sökt före ändringen", second);   // a copy of a record's text stands elsewhere
    EXPECT_FALSE(event([&] { writeUnchecked("Kontakt", "Sökt före ändringen", second); }));

    // Typing a box refused (a date box given letters) leaves the text it
    // showed: that text is the record's, not typed, and a window that
    // works it out again after reading the change writes it fairly.
    app.dispatch([&] { window->Text3.setText("2031-07-19"); });
    Event refused;
    refused.kind = Event::Kind::Type;
    refused.form = "CustomerWindow";
    refused.control = "Text3";
    refused.text = "Annat 79";
    ASSERT_FALSE(event([] {}, refused));
    othersDo({OtherAction::Kind::Change, "", "", second, "Kontakt", data::Value{"2026-10-24"}});
    EXPECT_FALSE(event([&] { writeUnchecked("Kontakt", "2031-07-19", second); })) << "never typed";

    // A text typed into a box of another field, and the same text written
    // into this one by a window that read the change.
    ASSERT_FALSE(type(window->Text2, "Skrivet i Adr1"));
    othersDo({OtherAction::Kind::Change, "", "", second, "Kontakt", data::Value{"Annat 21"}});
    EXPECT_FALSE(event([&] { writeUnchecked("Kontakt", "Skrivet i Adr1", second); })) << "typed into Adr1";

    // A number typed into a box of none, and the same number a window
    // worked out (a document's number, moved on in the series).
    ASSERT_FALSE(type(window->Text9, "110006"));
    othersDo({OtherAction::Kind::Change, "", "", second, "Kontakt", data::Value{"6129"}});
    EXPECT_FALSE(event([&] { writeUnchecked("Kontakt", "110006", second); })) << "a number proves nothing";
}

// A grid's cell typed over the other program's value as the grid shows it
// is a fair write, also beside typing the window keeps elsewhere.
TEST_F(TwoProgramsLedger, ACellTypedOverTheOtherProgramsValueShownIsAFairWrite)
{
    ASSERT_FALSE(type(window->Text3, "Skrivet i Adr2"));
    othersChange("Adr1", "Annat 20");
    const auto fields = window->Data1.gridFields();
    const int column = static_cast<int>(std::find(fields.begin(), fields.end(), "Adr1") - fields.begin());
    ASSERT_LT(column, static_cast<int>(fields.size()));
    const int at = window->Data1.gridCurrentRow();
    ASSERT_EQ(window->Data1.gridRow(at)[static_cast<std::size_t>(column)], "Annat 20") << "the grid shows it";
    Event edit;
    edit.kind = Event::Kind::EditCell;
    edit.form = "CustomerWindow";
    edit.control = "DBGrid1";
    edit.a = at;
    edit.b = column;
    edit.text = "Ny väg 1";
    EXPECT_FALSE(event([&] { writeUnchecked("Adr1", "Ny väg 1", row()); }, edit));
}

// The typing of a window over a record the other program changed or
// deleted leaves it only by a save or a read anew the user chose: not by a
// notice of the window's own over the deleted record, nor silently.
TEST_F(TwoProgramsLedger, TypingDroppedWithoutTheUsersChoiceIsTold)
{
    ASSERT_FALSE(type(window->Text2, "Skrivet här"));
    othersChange("Adr2", "Annat 12");
    EXPECT_EQ(kind(event([&] { window->Data1.updateControls(); })), kTypingLeaves);

    ASSERT_FALSE(type(window->Text2, "Skrivet här"));
    othersDo({OtherAction::Kind::Delete, "", "", row(), "", {}});
    EXPECT_EQ(kind(event([&] {
                  app.msgBox("Kunden finns inte längre.", forms::mb::OKOnly);
                  window->Data1.updateControls();
              })),
              kTypingLeaves);

    ASSERT_FALSE(event([&] { window->Data1.refresh(); }));
    window->Data1.recordset().edit();
    ASSERT_FALSE(type(window->Text2, "Skrivet igen"));
    othersDo({OtherAction::Kind::Delete, "", "", row(), "", {}});
    dialogs->messageAnswers = {forms::mb::No};   // read anew
    EXPECT_FALSE(event([&] {
        try {
            window->Data1.updateRecord();
        } catch (const std::exception& e) {
            if (data::askChangedElsewhere(app, e, true) == data::WayOn::ReadAnew) {
                window->Data1.recordset().cancelUpdate();
                window->Data1.refresh();
            }
        }
    })) << "read anew, as the user chose";
}

// The price list's "Tillbaka" drops what its open panel holds by the
// window's own rule: typing over a product the other program changed goes
// as it goes without the change. Dropped by another step it is told.
TEST_F(TwoProgramsLedger, TypingAWindowDropsByItsOwnRuleIsNoFailure)
{
    auto& list = app.show<pricelist::Form13>();
    auto changeInformation = [&](const std::string& text) {
        user.click(list.Command5);
        Event typed;
        typed.kind = Event::Kind::Type;
        typed.form = "Form13";
        typed.control = "Text14";
        ASSERT_FALSE(event([&] { user.type(list.Text14, text); }, typed));
        othersDo({OtherAction::Kind::Change, "Tavrino/fakt.mdb", "Produkter", list.Data1.recordset().bookmark(),
                  "Informasjon", data::Value{"Annan " + text}});
    };
    Event click;
    click.kind = Event::Kind::Click;
    click.form = "Form13";

    changeInformation("Skrivet 1");
    click.control = "Command8";
    EXPECT_EQ(kind(event([&] { list.Data1.updateControls(); }, click)), kTypingLeaves);

    changeInformation("Skrivet 2");
    click.control = "Command7";
    EXPECT_FALSE(event([&] { user.click(list.Command7); }, click)) << "\"Tillbaka\" with the panel open";
}

// "Avbryt" keeps the typing in the window: a window that drops it all the
// same is reported, as is the question's text in a notice that asks nothing.
TEST_F(TwoProgramsLedger, TheAnswersAreHeldToAndTheQuestionIsAskedAsOne)
{
    ASSERT_FALSE(type(window->Text2, "Skrivet här"));
    othersChange("Adr1", "Annat 6");
    dialogs->messageAnswers = {forms::mb::No};   // kept
    EXPECT_FALSE(event([&] { data::askChangedElsewhere(app, false, false); })) << "the typing stays";
    dialogs->messageAnswers = {forms::mb::No};
    EXPECT_EQ(kind(event([&] {
                  data::askChangedElsewhere(app, false, false);
                  window->Text2.setText("");
              })),
              "typing the user kept leaves the window");
    ASSERT_FALSE(type(window->Text2, "Skrivet igen"));
    dialogs->messageAnswers = {forms::mb::No};
    EXPECT_FALSE(event([&] {
        data::askChangedElsewhere(app, false, false);
        window->Text9.setText("0");
    })) << "an empty box given the window's zero";
    EXPECT_EQ(kind(event([&] { app.msgBox(kChangedElsewhereText, forms::mb::OKOnly); })),
              "a record changed elsewhere is told without the question");
}

// Kept, the typing stays; a record of the same window with nothing typed
// into it shows what is stored, and the window may read it again (a list
// read anew as the window is activated). A box of the record with the
// typing changed all the same is reported.
TEST_F(TwoProgramsLedger, KeptTypingIsHeldToAndARecordWithNothingTypedMayBeReadAgain)
{
    class TwoRecords : public forms::Form {
    public:
        explicit TwoRecords(forms::Application& app) : Form(app, "TwoRecords")
        {
            for (data::DataControl* d : {&Data1, &Data2}) {
                d->setDatabaseName("C:\\Tavrino\\KUNDER.MDB");
                d->setRecordSource("Kunde");
            }
            Text1.bind(Data1, "Adr1");
            Text2.bind(Data1, "Adr2");
            Text3.bind(Data2, "Adr2");
        }
        data::DataControl Data1{*this, "Data1"};
        data::DataControl Data2{*this, "Data2"};
        forms::TextBox Text1{*this, "Text1"};
        forms::TextBox Text2{*this, "Text2"};
        forms::TextBox Text3{*this, "Text3"};
    };
    TwoRecords* two = nullptr;
    app.dispatch([&] { two = &app.show<TwoRecords>(); });
    two->Data1.recordset().edit();
    ASSERT_FALSE(type(two->Text1, "Skrivet här"));
    othersDo({OtherAction::Kind::Change, "", "", two->Data2.recordset().bookmark(), "Adr2", data::Value{"Annat 7"}});
    dialogs->messageAnswers = {forms::mb::No};   // kept
    EXPECT_FALSE(event([&] {
        data::askChangedElsewhere(app, false, false);
        two->Data2.refresh();
    })) << "the record with nothing typed read again";
    EXPECT_EQ(two->Text3.text(), "Annat 7");
    EXPECT_EQ(two->Text1.text(), "Skrivet här");
    dialogs->messageAnswers = {forms::mb::No};
    EXPECT_EQ(kind(event([&] {
                  data::askChangedElsewhere(app, false, false);
                  two->Text2.setText("Annat");
              })),
              "typing the user kept leaves the window")
        << "a box of the record with the typing";
}

// A record of the other program's that the user numbered anew is the
// user's to delete by its number: the demonstration invoices' removal takes
// invoice 2 whoever made it. One it did not number so is lost.
TEST_F(TwoProgramsLedger, ARecordTheUserNumberedAnewGoesWithTheNumbersAStepDeletes)
{
    auto fakt = data::open(drive.root() / "Tavrino" / "fakt.mdb");
    auto othersInvoice = [&] {
        othersDo({OtherAction::Kind::Add, "Tavrino/fakt.mdb", "fakt", 1, "Fakturanr", {}});
        return std::get<std::int64_t>(fakt->query("SELECT MAX(rowid) FROM fakt")[0][0]);
    };
    const std::int64_t renumbered = othersInvoice(), kept = othersInvoice();
    for (int i = 0; i < 2; ++i)
        othersInvoice();   // the register is not emptied
    ASSERT_FALSE(event([&] { fakt->execute("DELETE FROM fakt WHERE Fakturanr BETWEEN 1 AND 4"); }));
    Event removal;
    removal.kind = Event::Kind::Click;
    removal.form = "Form4000";
    removal.control = "Command2";
    ASSERT_FALSE(event([&] { fakt->execute("UPDATE fakt SET Fakturanr = 2 WHERE rowid = ?", {renumbered}); }));
    EXPECT_FALSE(event([&] { fakt->execute("DELETE FROM fakt WHERE Fakturanr BETWEEN 1 AND 4"); }, removal))
        << "numbered 2 by the user";

    EXPECT_EQ(kind(event([&] { fakt->execute("DELETE FROM fakt WHERE rowid = ?", {kept}); }, removal)),
              "a record the other program made is lost");
}

// The other program changes what a program stores on its own: never a
// document's totals, which go with its lines, nor the price or the VAT of a
// line with neither a text nor a quantity, which the editors store empty.
TEST_F(TwoProgramsLedger, TheOtherProgramChangesOnlyWhatAProgramStoresOnItsOwn)
{
    app.dispatch([&] {
        app.unloadForm(*window);
        app::visFakturor(app);
    });
    auto& editor = app.form<invoicing::Form5>();
    const std::int64_t shown = editor.Data1.recordset().bookmark();
    const auto lines = look->query("Tavrino/fakt.mdb", "SELECT i0, d0, i17, d17 FROM fakt WHERE rowid = ?", {shown});
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_FALSE(data::displayText(lines[0][0]).empty()) << "line 0 is used";
    ASSERT_TRUE(data::displayText(lines[0][2]).empty()) << "line 17 is idle";
    std::mt19937_64 rng(5102);
    std::set<std::string> changed;
    for (std::size_t i = 0; i < 20000; ++i)
        if (auto a = other->next(rng, app, i);
            a && (a->kind == OtherAction::Kind::Change || a->kind == OtherAction::Kind::Hold) && a->row == shown &&
            a->table == "fakt")
            changed.insert(a->field);
    for (const char* never : {"Pris eks", "Moms", "c17", "d37"})
        EXPECT_FALSE(changed.count(never)) << never;
    EXPECT_TRUE(changed.count("c0") || changed.count("d20")) << "the price or VAT of a line in use";
}

// A time list's line without an activity stores no date, whatever the
// save: a date typed there and stored as a new list goes as it goes at any
// save. Typed into a line with an activity, it must be in the new list.
TEST_F(TwoProgramsLedger, TypingTheWindowsSaveLeavesOutIsNoFailureWhenStoredAsNew)
{
    app.dispatch([&] { timereg::visTidlista(app, timereg::WhichList::last()); });
    auto& list = app.form<timereg::Form105>();
    int line = 0;
    while (!list.g[line].text().empty())
        ++line;
    auto typeDate = [&](int j, const std::string& text) {
        Event typed;
        typed.kind = Event::Kind::Type;
        typed.form = "Form105";
        typed.control = "c";
        typed.index = j;
        ASSERT_FALSE(event([&] { user.type(list.c[j], text); }, typed));
        othersDo({OtherAction::Kind::Change, "zk_time/time.mdb", "timer", list.Data1.recordset().bookmark(), "ref",
                  data::Value{"Annan " + text}});
    };
    Event click;
    click.kind = Event::Kind::Click;
    click.form = "Form105";
    click.control = "Command113";

    typeDate(line, "10:30");
    dialogs->messageAnswers = {forms::mb::Yes};   // stored as new
    const auto leftOut = event([&] { user.click(list.Command113); }, click);
    EXPECT_FALSE(leftOut) << "a line without an activity: " << (leftOut ? leftOut->detail : "");

    ASSERT_FALSE(event([&] { timereg::visTidlista(app, timereg::WhichList::last()); }));
    app.dispatch([&] { list.g[line].setText("Möte"); });
    typeDate(line, "11:45");
    dialogs->messageAnswers = {forms::mb::Yes};
    EXPECT_EQ(kind(event([&] { data::askChangedElsewhere(app, false, true); }, click)),
              "typing chosen to be stored as a new record is not stored")
        << "a line with an activity, stored by no one";
}

// With the other program idle the question is a failure: in a walk of one
// program always, and with two when every window read its records after the
// other program's last commit.
TEST_F(TwoProgramsLedger, AQuestionWithTheOtherProgramIdleIsTold)
{
    const std::string idle = "a question of a record changed elsewhere with the other program idle";
    othersChange("Adr1", "Annat 7");
    dialogs->messageAnswers = {forms::mb::No};
    EXPECT_FALSE(event([&] { data::askChangedElsewhere(app, false, false); })) << "the window read before the change";

    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    app.dispatch([&] {
        app.unloadForm(*window);
        window = &app.show<CustomerWindow>();
    });
    dialogs->messageAnswers = {forms::mb::No};
    EXPECT_EQ(kind(event([&] { data::askChangedElsewhere(app, false, false); })), idle);

    monkey::Ledger alone(app, *look, false);
    dialogs->ledger = &alone;
    dialogs->messageAnswers = {forms::mb::No};
    alone.beforeEvent({});
    app.dispatch([&] { data::askChangedElsewhere(app, false, false); });
    EXPECT_EQ(kind(alone.afterEvent({}, ++events)), idle) << "a walk of one program";
    dialogs->ledger = ledger.get();
}

// A record the other program added stays, unless the user deletes it from a
// window that shows it, and stands once; one it deleted is not written again.
TEST_F(TwoProgramsLedger, RecordsTheOtherProgramMadeOrDeletedStayAsItLeftThem)
{
    auto db = data::open(drive.root() / "Tavrino" / "kunder.mdb");
    othersDo({OtherAction::Kind::Add, "", "", row(), "Navn", data::Value{"Annat 8"}});
    EXPECT_EQ(kind(event([&] { db->execute("DELETE FROM Kunde WHERE Navn = 'Annat 8'"); })),
              "a record the other program made is lost");

    othersDo({OtherAction::Kind::Add, "", "", row(), "Navn", data::Value{"Annat 9"}});
    standOn("Annat 9");
    EXPECT_FALSE(event([&] { window->Data1.recordset().remove(); })) << "deleted by the user from its window";
    ASSERT_FALSE(event([&] { window->Data1.moveFirst(); }));
    // A window that shows its record through statements of its own stands
    // on it as the name in its box.
    othersDo({OtherAction::Kind::Add, "", "", row(), "Navn", data::Value{"Annat 12"}});
    app.dispatch([&] { window->Text9.setText("Annat 12"); });
    EXPECT_FALSE(event([&] { db->execute("DELETE FROM Kunde WHERE Navn = 'Annat 12'"); }))
        << "deleted by the user from the window that showed it";

    othersDo({OtherAction::Kind::Add, "Tavrino/fakt.mdb", "Produkter", 1, "Produkt", data::Value{"Annat 10"}});
    EXPECT_EQ(kind(event([&] {
                  data::open(drive.root() / "Tavrino" / "fakt.mdb")
                      ->execute("INSERT INTO Produkter (Produkt) VALUES ('Annat 10')");
              })),
              "a record the other program made is doubled");
    othersDo({OtherAction::Kind::Add, "Tavrino/fakt.mdb", "Produkter", 1, "Produkt", data::Value{"Annat 14"}});
    dialogs->messageAnswers = {forms::mb::Yes};
    EXPECT_FALSE(event([&] {
        if (data::askChangedElsewhere(app, false, true) == data::WayOn::StoredAsNew)
            data::open(drive.root() / "Tavrino" / "fakt.mdb")
                ->execute("INSERT INTO Produkter (Produkt) VALUES ('Annat 14')");
    })) << "the typing over it stored as new, as the user chose";
    EXPECT_FALSE(event([&] {
        data::open(drive.root() / "Tavrino" / "fakt.mdb")->execute("INSERT INTO Produkter (Produkt) VALUES ('Skruv')");
    })) << "still the user's at a later write of the file";
    EXPECT_EQ(kind(event([&] {
                  data::open(drive.root() / "Tavrino" / "fakt.mdb")
                      ->execute("INSERT INTO Produkter (Produkt) VALUES ('Annat 14')");
              })),
              "a record the other program made is doubled")
        << "a further copy nobody chose";

    othersDo({OtherAction::Kind::Add, "", "", row(), "Navn", data::Value{"Annat 11"}});
    standOn("Annat 11");
    othersDo({OtherAction::Kind::Delete, "", "", row(), "", {}});
    EXPECT_EQ(kind(event([&] { db->execute("INSERT INTO Kunde (Navn) VALUES ('Annat 11')"); })),
              "a record the other program deleted is written again");
    const auto back = db->query("SELECT rowid FROM Kunde WHERE Navn = 'Annat 11'");
    ASSERT_EQ(back.size(), 1u);
    othersDo({OtherAction::Kind::Delete, "", "", std::get<std::int64_t>(back[0][0]), "", {}});
    ASSERT_FALSE(type(window->Text9, "Annat 11"));
    EXPECT_FALSE(event([&] { db->execute("INSERT INTO Kunde (Navn) VALUES ('Annat 11')"); })) << "the user typed it";

    // A step that empties a window's register deletes what the window
    // holds, the other program's record among them; one made since the
    // window read its register is not the user's to lose.
    othersDo({OtherAction::Kind::Add, "", "", row(), "Navn", data::Value{"Annat 15"}});
    ASSERT_FALSE(event([&] { window->Data1.refresh(); }));
    othersDo({OtherAction::Kind::Add, "", "", row(), "Navn", data::Value{"Annat 16"}});
    Event emptying;
    emptying.form = "FormMsgF66";
    emptying.control = "Command2";
    EXPECT_FALSE(event([&] { db->execute("DELETE FROM Kunde WHERE Navn = 'Annat 15'"); }, emptying))
        << "held by the window emptied";
    EXPECT_EQ(kind(event([&] { db->execute("DELETE FROM Kunde WHERE Navn = 'Annat 16'"); }, emptying)),
              "a record the other program made is lost");
}
