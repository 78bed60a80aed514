// The data control in a small window: bound fields filled from the current
// record, written when the record is left, refusals raised in program code
// and reported through the Error event for the user's own actions.
#include "data_fixture.h"

#include "platform/data/changed_elsewhere.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"
#include "platform/forms/driver.h"
#include "platform/system/paths.h"
#include "support/file_helpers.h"
#include "support/storage_faults.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>
#include <algorithm>
#include <functional>
#include <set>
#include <sstream>

namespace zk::test {
namespace {

using data::Criteria;

class TestForm : public forms::Form {
public:
    explicit TestForm(forms::Application& a) : Form(a, "TestForm")
    {
        Data1.setDatabaseName("C:\\Tavrino\\KUNDER.MDB");
        Data1.setRecordSource("Kunde");
        Text1.bind(Data1, "Navn");
        Text2.bind(Data1, "Tlf");
        Label1.bind(Data1, "Antall");
        Text3.bind(Data1, "pris");
        DBGrid1.setSource(&Data1);
        DBGrid1.allowUpdate = true;
        DBGrid1.allowDelete = true;
        Data1.Validate.set([this](int action, int& save) {
            log.push_back("Validate " + std::to_string(action) + " " + std::to_string(save));
            if (dropChanges)
                save = 0;
        });
        Data1.Reposition.set([this] { log.push_back("Reposition " + Text1.text()); });
        Data1.Error.set([this](int number, int& response) {
            log.push_back("Error " + std::to_string(number));
            if (silenceErrors)
                response = 0;
        });
        DBGrid1.Error.set([this](int number, int&) { log.push_back("GridError " + std::to_string(number)); });
    }

    data::DataControl Data1{*this, "Data1"};
    forms::TextBox Text1{*this, "Text1"};
    forms::TextBox Text2{*this, "Text2"};
    forms::Label Label1{*this, "Label1"};
    forms::TextBox Text3{*this, "Text3"};
    forms::DataGrid DBGrid1{*this, "DBGrid1"};

    std::vector<std::string> log;
    bool dropChanges = false;
    bool silenceErrors = false;
    std::function<void()> onLoad;

protected:
    void Form_Load() override
    {
        if (onLoad)
            onLoad();
    }
};

class DataControlTest : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        app = std::make_unique<forms::Application>();
        app->setDialogs(dialogs);
        user = std::make_unique<forms::Driver>(*app);
    }
    void TearDown() override
    {
        user.reset();
        app.reset();
        DataTest::TearDown();
    }
    // Loads the window as touching it does; onLoad runs as its Load handler.
    TestForm& load(std::function<void()> onLoad = {})
    {
        pendingLoad = std::move(onLoad);
        TestForm* f = nullptr;
        app->dispatch([&] { f = &app->form<LoadingForm>(); });
        return *f;
    }

    // A TestForm whose Load handler is the one the test gave.
    class LoadingForm : public TestForm {
    public:
        explicit LoadingForm(forms::Application& a) : TestForm(a) { onLoad = std::move(pendingLoad); }
    };

    std::vector<std::string> messages() const
    {
        std::vector<std::string> out;
        for (const auto& m : dialogs->messages)
            out.push_back(m.prompt);
        return out;
    }

    static inline std::function<void()> pendingLoad;
    std::shared_ptr<forms::ScriptedDialogs> dialogs = std::make_shared<forms::ScriptedDialogs>();
    std::unique_ptr<forms::Application> app;
    std::unique_ptr<forms::Driver> user;
};

using Log = std::vector<std::string>;

TEST_F(DataControlTest, OpensAfterLoadOnTheFirstRecord)
{
    TestForm& f = load();
    EXPECT_TRUE(f.Data1.isOpen());
    EXPECT_EQ(f.Text1.text(), "Zebra");
    EXPECT_EQ(f.Text2.text(), "111");
    EXPECT_EQ(f.Label1.caption(), "3");
    EXPECT_EQ(f.Text3.text(), "2,5");
    EXPECT_FALSE(f.Text1.binding()->dataChanged);
    EXPECT_EQ(f.log, (Log{"Reposition Zebra"}));
}

// A walk of program code: its moves leave the bound controls and Reposition
// alone until it fills them for a record itself; at its end they show the
// record it stands on.
TEST_F(DataControlTest, QuietMovesFillTheBoundControlsOnlyWhenAskedAndAtTheEnd)
{
    TestForm& f = load();
    f.log.clear();
    {
        data::DataControl::QuietMoves quiet(f.Data1);
        f.Data1.moveNext();
        EXPECT_EQ(f.Text1.text(), "Zebra") << "not filled by the move";
        f.Data1.moveNext();
        f.Data1.updateControls();
        EXPECT_EQ(f.Text1.text(), "Banan");
        f.Data1.moveNext();
        EXPECT_EQ(f.log, (Log{"Validate 3 0", "Validate 3 0", "Validate 3 0"})) << "each record left is validated";
    }
    EXPECT_EQ(f.Text1.text(), "O'Hara");
    EXPECT_FALSE(f.Text1.binding()->dataChanged);
    EXPECT_EQ(f.log.back(), "Reposition O'Hara");
}

// A walk that reads some bound fields of each record (BoundFields) reads
// those fields alone: each as the window's field shows it, whatever their
// order; a field it does not read, whole; a record another program changed
// or deleted meanwhile as stored now, as every walk meets it. The record it ends on is read whole
// when it ends: the window shows it, and a write of it is checked against
// what it shows.
TEST_F(DataControlTest, AWalkOfSomeBoundFieldsReadsThemAloneAndTheRecordItEndsOnWhole)
{
    TestForm& f = load();
    auto asShown = [](const data::ShownField& s) {
        std::ostringstream out;
        if (s.number)
            out << "=" << *s.number;
        else
            out << s.text;
        return out.str();
    };
    std::vector<std::string> seen;
    {
        data::DataControl::QuietMoves quiet(f.Data1);
        data::DataControl::BoundFields fields(f.Data1, {&f.Text3, &f.Text2, &f.Label1});
        auto& rs = f.Data1.recordset();
        auto visit = [&] {
            rs.edit();
            const auto item = fields.read();
            seen.push_back(asShown(item[0]) + "|" + asShown(item[1]) + "|" + asShown(item[2]) + "|" +
                           f.Data1.boundText(f.Text1));
        };
        // As a walk goes: the records held when it begins, the last one
        // current again at the end.
        rs.moveFirst();
        const int held = rs.recordCount();
        visit();
        {
            OtherProgram other(file);
            ASSERT_EQ(other.run("DELETE FROM Kunde WHERE Navn = 'Apple'"), SQLITE_OK);
            ASSERT_EQ(other.run("UPDATE Kunde SET Tlf = '008', Pris = 0.5 WHERE Navn = 'Banan'"), SQLITE_OK);
        }
        for (int visited = 1; visited < held; ++visited) {
            rs.moveNext();
            if (rs.eof()) {
                rs.moveLast();
                break;
            }
            visit();
        }
        rs.edit();
    }
    // The record deleted before the walk reached it is not met.
    EXPECT_EQ(seen, (std::vector<std::string>{"=2.5|111|=3|Zebra", "=0.5|008|=2|Banan", "| ||O'Hara"}));
    EXPECT_EQ(f.Text1.text(), "O'Hara");
    EXPECT_EQ(f.Text2.text(), " ");

    // Another program's change of the record the walk ended on, after it
    // ended, is not overwritten by what the window shows.
    {
        OtherProgram other(file);
        ASSERT_EQ(other.run("UPDATE Kunde SET Tlf = '555' WHERE Navn = 'O''Hara'"), SQLITE_OK);
    }
    f.Text2.setText("444");
    EXPECT_EQ(errorOf([&] { f.Data1.moveFirst(); }), err::ChangedElsewhere);
    EXPECT_EQ(stored("O'Hara", "Tlf"), "555");
}

TEST_F(DataControlTest, ALoadHandlerThatOpensAndMovesKeepsItsRecord)
{
    TestForm* self = nullptr;
    TestForm& f = load([&] {
        self = &app->form<LoadingForm>();
        self->Data1.recordset().findFirst(Criteria("Navn", "=", std::string("banan")));
    });
    EXPECT_EQ(&f, self);
    EXPECT_EQ(f.Text1.text(), "Banan");
    EXPECT_EQ(f.Text2.text(), "007");
}

TEST_F(DataControlTest, LeavingARecordWritesOnlyTheChangedFields)
{
    TestForm& f = load();
    // Another window changes the phone number of the shown record.
    db->execute("UPDATE Kunde SET Tlf = '999' WHERE Navn = 'Zebra'");
    f.Text1.setText("Zebra AB");
    f.log.clear();
    f.Data1.recordset().moveNext();
    EXPECT_EQ(f.log, (Log{"Validate 3 1", "Reposition Apple"}));
    EXPECT_EQ(stored("Zebra AB", "Tlf"), "999");   // the stale "111" was not written
    EXPECT_EQ(f.Text1.text(), "Apple");
    EXPECT_FALSE(f.Text1.binding()->dataChanged);

    // Moving without a change writes nothing.
    db->execute("UPDATE Kunde SET Navn = 'Apple 2' WHERE Navn = 'Apple'");
    f.log.clear();
    f.Data1.moveNext();
    EXPECT_EQ(f.log, (Log{"Validate 3 0", "Reposition Banan"}));
    EXPECT_EQ(stored("Apple 2", "Navn"), "Apple 2");
}

TEST_F(DataControlTest, ValidateWithSaveZeroDropsTheChanges)
{
    TestForm& f = load();
    f.dropChanges = true;
    f.Text2.setText("123");
    f.Data1.moveNext();
    EXPECT_EQ(stored("Zebra", "Tlf"), "111");
    f.Data1.moveFirst();
    EXPECT_EQ(f.Text2.text(), "111");
}

// A refused write in program code: the error reaches the code, the record is
// not left, the typed values stay, and no message or Error event appears.
TEST_F(DataControlTest, RefusedWritesRaiseInProgramCode)
{
    struct Case {
        const char* what;
        std::function<void(TestForm&)> type;
        int error;
    };
    const Case cases[] = {
        {"text too long", [](TestForm& f) { f.Text1.setText(std::string(21, 'z')); }, err::FieldTooSmall},
        {"letters in a number", [](TestForm& f) { f.Label1.setCaption("tre"); }, err::DataTypeConversion},
        {"empty number", [](TestForm& f) { f.Label1.setCaption(""); }, err::DataTypeConversion},
        {"empty required name", [](TestForm& f) { f.Text1.setText(""); }, err::RequiredField},
        {"duplicate name", [](TestForm& f) { f.Text1.setText("APPLE"); }, err::DuplicateValue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestForm& f = load();
        c.type(f);
        std::string typed = f.Text1.text() + "|" + f.Label1.caption();
        f.log.clear();
        EXPECT_EQ(errorOf([&] { f.Data1.recordset().moveNext(); }), c.error);
        EXPECT_EQ(f.Data1.recordset().position(), 0);
        EXPECT_EQ(f.Text1.text() + "|" + f.Label1.caption(), typed);
        EXPECT_EQ(f.log, (Log{"Validate 3 1"}));
        EXPECT_EQ(stored("Zebra", "Antall"), "3");
        EXPECT_TRUE(messages().empty());
        // Dropping the changes lets the window go.
        f.Data1.updateControls();
        app->unloadForm(f);
    }
}

TEST_F(DataControlTest, ExplicitUpdateWritesTheBoundFields)
{
    TestForm& f = load();
    auto& rs = f.Data1.recordset();
    rs.edit();
    f.Label1.setCaption("12,5");
    f.Text2.setText("O'Neil 1");
    rs.update();
    EXPECT_EQ(stored("Zebra", "Antall"), "12");
    EXPECT_FALSE(f.Label1.binding()->dataChanged);
    EXPECT_EQ(rs.editMode(), data::EditMode::None);
    EXPECT_EQ(f.Text1.text(), "Zebra");

    rs.edit();
    f.Text2.setText("12345678901");
    EXPECT_EQ(errorOf([&] { rs.update(); }), err::FieldTooSmall);
    EXPECT_EQ(rs.editMode(), data::EditMode::Edit);
    EXPECT_TRUE(f.Text2.binding()->dataChanged);
    f.Text2.setText("1234567890");
    rs.update();
    EXPECT_EQ(stored("Zebra", "Tlf"), "1234567890");
}

TEST_F(DataControlTest, AddNewIsWrittenByUpdateOrAMoveAndDroppedWhenUntouched)
{
    TestForm& f = load();
    auto& rs = f.Data1.recordset();
    rs.moveTo(1);
    rs.addNew();
    EXPECT_EQ(f.Text1.text(), "");
    EXPECT_EQ(f.Label1.caption(), "");
    f.Text1.setText("Fikon");
    f.Label1.setCaption("0");
    rs.update();
    EXPECT_EQ(rs.recordCount(), 5);
    EXPECT_EQ(rs.text("Navn"), "Fikon");
    EXPECT_EQ(f.Text1.text(), "Fikon");

    // Typed and left by a move: stored.
    rs.addNew();
    f.Text1.setText("Grapefrukt");
    rs.moveFirst();
    EXPECT_EQ(stored("Grapefrukt", "Navn"), "Grapefrukt");
    EXPECT_EQ(rs.recordCount(), 6);

    // Untouched and left by a move: dropped.
    rs.addNew();
    rs.moveFirst();
    EXPECT_EQ(rs.recordCount(), 6);
    EXPECT_EQ(db->query("SELECT count(*) FROM Kunde")[0][0], data::Value(std::int64_t{6}));

    // Cancelled: the record before it comes back to the fields.
    rs.moveTo(2);
    rs.addNew();
    f.Text1.setText("Hallon");
    rs.cancelUpdate();
    EXPECT_EQ(f.Text1.text(), "Banan");
    EXPECT_FALSE(f.Text1.binding()->dataChanged);
    EXPECT_EQ(stored("Hallon", "Navn"), "<none>");
}

TEST_F(DataControlTest, FindsWriteFirstAndTakeNamesWithApostrophes)
{
    TestForm& f = load();
    f.Text2.setText("222");
    f.log.clear();
    f.Data1.findFirst(Criteria::parse("Navn >= 'O''Hara'"));
    EXPECT_EQ(f.log, (Log{"Validate 8 1", "Reposition Zebra"}));
    EXPECT_EQ(stored("Zebra", "Tlf"), "222");

    f.Data1.recordset().moveTo(1);
    f.Data1.findFirst(Criteria("Navn", "=", std::string("o'hara")));
    EXPECT_FALSE(f.Data1.recordset().noMatch());
    EXPECT_EQ(f.Text1.text(), "O'Hara");
    EXPECT_EQ(f.Text2.text(), " ");

    f.Data1.findNext(Criteria("Navn", ">=", std::string("Ö")));
    EXPECT_TRUE(f.Data1.recordset().noMatch());
    EXPECT_EQ(f.Text1.text(), "O'Hara");
}

TEST_F(DataControlTest, DeleteDropsTheChangesWithTheRecord)
{
    TestForm& f = load();
    auto& rs = f.Data1.recordset();
    rs.moveTo(1);
    f.Text2.setText("ändrad");
    rs.remove();
    EXPECT_FALSE(f.Text2.binding()->dataChanged);
    EXPECT_EQ(f.log.back(), "Validate 7 1");
    rs.moveNext();
    EXPECT_EQ(f.Text1.text(), "Banan");
    EXPECT_EQ(stored("Apple", "Navn"), "<none>");
}

TEST_F(DataControlTest, RefreshWritesFirstThenReadsTheRowsAgain)
{
    TestForm& f = load();
    data::Recordset& rs = f.Data1.recordset();   // held across the Refresh
    rs.moveTo(2);
    f.Text2.setText("333");
    db->execute("INSERT INTO Kunde (Navn) VALUES ('Kiwi')");
    f.log.clear();
    f.Data1.refresh();
    EXPECT_EQ(f.log, (Log{"Validate 10 1", "Reposition Zebra"}));
    EXPECT_EQ(stored("Banan", "Tlf"), "333");
    EXPECT_EQ(rs.recordCount(), 5);
    EXPECT_EQ(&rs, &f.Data1.recordset());
    EXPECT_EQ(f.Text1.text(), "Zebra");

    // A run-time binding: another table, then Refresh.
    db->execute("CREATE TABLE Navn (Navn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH)");
    db->execute("INSERT INTO Navn VALUES ('Lager A')");
    f.Data1.setRecordSource("SELECT Navn FROM Navn WHERE Navn = ?", {std::string("lager a")});
    f.Data1.refresh();
    EXPECT_EQ(f.Text1.text(), "Lager A");
    EXPECT_EQ(f.Text2.text(), "");   // no such field here
}

// A refresh keeps the row ids it read while they are still every row of the
// table, and reads them again after any write it did not make itself.
TEST_F(DataControlTest, RefreshSeesEveryRowAfterItsOwnAndOtherWrites)
{
    TestForm& f = load();
    data::Recordset& rs = f.Data1.recordset();
    auto refreshed = [&] {
        f.Data1.refresh();
        return names(rs);
    };
    EXPECT_EQ(refreshed(), (std::vector<std::string>{"Zebra", "Apple", "Banan", "O'Hara"}));

    rs.addNew();
    rs.setValue("Navn", std::string("Kiwi"));
    rs.update();
    rs.moveTo(1);
    rs.remove();
    EXPECT_EQ(refreshed(), (std::vector<std::string>{"Zebra", "Banan", "O'Hara", "Kiwi"}));

    // Another recordset of the same file.
    data::Recordset other(db, "Kunde");
    other.addNew();
    other.setValue("Navn", std::string("Mango"));
    other.update();
    EXPECT_EQ(refreshed(), (std::vector<std::string>{"Zebra", "Banan", "O'Hara", "Kiwi", "Mango"}));

    // Another program on the same file, a moment ago.
    sqlite3* outside = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &outside), SQLITE_OK);
    data::addSwedishCollation(outside);
    ASSERT_EQ(sqlite3_exec(outside, "DELETE FROM Kunde WHERE Navn = 'Zebra'", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(outside);
    EXPECT_EQ(refreshed(), (std::vector<std::string>{"Banan", "O'Hara", "Kiwi", "Mango"}));
    EXPECT_EQ(f.Text1.text(), "Banan");

    // A field another program changed a moment ago, in a row read before.
    ASSERT_EQ(sqlite3_open(file.c_str(), &outside), SQLITE_OK);
    data::addSwedishCollation(outside);
    ASSERT_EQ(sqlite3_exec(outside, "UPDATE Kunde SET Tlf = '555' WHERE Navn = 'Banan'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(outside);
    f.Data1.refresh();
    EXPECT_EQ(f.Text2.text(), "555");
}

// The opening reads the last record with the first, for the windows that
// move to it at once; another program's change a moment later is read
// again all the same.
TEST_F(DataControlTest, TheLastRecordReadAtTheOpeningIsReadAgainOnceAnotherProgramChangedIt)
{
    TestForm& f = load();
    data::Recordset& rs = f.Data1.recordset();
    app->dispatch([&] { rs.moveLast(); });
    EXPECT_EQ(f.Text1.text(), "O'Hara");
    EXPECT_EQ(f.Text2.text(), " ");
    app->dispatch([&] { rs.moveFirst(); });

    sqlite3* outside = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &outside), SQLITE_OK);
    data::addSwedishCollation(outside);
    ASSERT_EQ(sqlite3_exec(outside, "UPDATE Kunde SET Tlf = '777' WHERE Navn = 'O''Hara'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(outside);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    app->dispatch([&] { rs.moveLast(); });
    EXPECT_EQ(f.Text1.text(), "O'Hara");
    EXPECT_EQ(f.Text2.text(), "777");
}

// A bound control shows its own field whatever else changes: bound to
// another field, the file's fields rearranged, its field gone.
TEST_F(DataControlTest, BoundControlsFollowTheirFieldsAsTheFieldsChange)
{
    TestForm& f = load();
    f.Text2.bind(f.Data1, "Antall");
    EXPECT_EQ(f.Text2.text(), "3");
    f.Data1.recordset().moveNext();
    EXPECT_EQ(f.Text2.text(), "1");
    EXPECT_EQ(f.Text3.text(), "10");

    db->execute("ALTER TABLE Kunde DROP COLUMN Tlf");
    db->execute("ALTER TABLE Kunde ADD COLUMN Tlf TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH");
    db->execute("ALTER TABLE Kunde DROP COLUMN Antall");
    db->close();   // as when the file is replaced: its fields are read again
    f.Data1.recordset().movePrevious();
    EXPECT_EQ(f.Text1.text(), "Zebra");
    EXPECT_EQ(f.Text3.text(), "2,5") << "Pris is the second field now";
    EXPECT_EQ(f.Text2.text(), "") << "no such field";
    f.Text2.bind(f.Data1, "Tlf");
    f.Data1.refresh();
    f.Data1.recordset().moveNext();
    EXPECT_EQ(f.Text1.text(), "Apple");
    EXPECT_EQ(f.Text3.text(), "10");
    EXPECT_EQ(f.Text2.text(), "");
}

TEST_F(DataControlTest, ClosingByTheUserWritesTheRecord)
{
    TestForm& f = load();
    f.Text2.setText("444");
    user->closeByTitleBar(f);
    EXPECT_FALSE(app->isLoaded<LoadingForm>());
    EXPECT_EQ(stored("Zebra", "Tlf"), "444");
    EXPECT_TRUE(messages().empty());
}

TEST_F(DataControlTest, ARefusedWriteAtCloseIsReportedAndTheWindowStillCloses)
{
    for (bool silence : {false, true}) {
        SCOPED_TRACE(silence ? "response 0" : "response 1");
        dialogs->messages.clear();
        TestForm& f = load();
        f.silenceErrors = silence;
        f.Text1.setText("");
        f.Text2.setText("555");
        Log seen;
        f.Data1.Error.set([&](int number, int& response) {
            seen.push_back("Error " + std::to_string(number));
            if (silence)
                response = 0;
        });
        user->closeByTitleBar(f);
        EXPECT_FALSE(app->isLoaded<LoadingForm>());
        EXPECT_EQ(seen, (Log{"Error " + std::to_string(err::RequiredField)}));
        if (silence) {
            EXPECT_TRUE(dialogs->messages.empty());
        } else {
            ASSERT_EQ(dialogs->messages.size(), 1u);
            EXPECT_EQ(dialogs->messages[0].prompt, data::DataControl::messageFor(err::RequiredField));
            EXPECT_EQ(dialogs->messages[0].title, "ZKLagerInventering");
        }
        EXPECT_EQ(stored("Zebra", "Tlf"), "111");
    }
}

// Closed by program code (another window's action, or a button of its own),
// a window whose record its file refuses stays open and shows where: it
// comes to the front, the box of the field gets the focus with the refused
// part selected, and the window's own check of that box tells the user;
// where the window has no such check (or the field no box), the control's
// Error event and message do. Nothing typed is dropped, and once the value
// fits the same close goes through and writes it.
TEST_F(DataControlTest, AValueItsFileRefusesKeepsTheWindowOpenWhenCodeClosesIt)
{
    class Notice : public forms::Form {
    public:
        explicit Notice(forms::Application& a) : Form(a, "Notice") {}
    };
    struct Case {
        const char* what;
        std::function<void(TestForm&)> type;
        std::function<void(TestForm&)> mend;
        int error;
        forms::TextBox* (*box)(TestForm&);
        int selStart, selLength;
        bool ownCheck;   // the box's LostFocus tells the user
    };
    const Case cases[] = {
        {"a name longer than its field", [](TestForm& f) { f.Text1.setText("Zebra " + std::string(20, 'z')); },
         [](TestForm& f) { f.Text1.setText("Zebra"); }, err::FieldTooSmall, [](TestForm& f) { return &f.Text1; },
         20, 6, true},
        {"a price that is no number", [](TestForm& f) { f.Text3.setText("tio"); },
         [](TestForm& f) { f.Text3.setText("10"); }, err::DataTypeConversion, [](TestForm& f) { return &f.Text3; },
         0, 3, false},
        {"a number in a label", [](TestForm& f) { f.Label1.setCaption("x"); },
         [](TestForm& f) { f.Label1.setCaption("4"); }, err::DataTypeConversion, nullptr, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->messages.clear();
        TestForm& f = load();                  // loaded hidden, as a holder is
        Log seen;
        f.Text1.LostFocus.set([&] {     // the window's length check of the name
            if (f.Text1.text().size() <= 20)
                return;
            seen.push_back("check");
            app->show<Notice>();
        });
        f.Data1.Error.set([&](int number, int&) { seen.push_back("Error " + std::to_string(number)); });
        c.type(f);
        f.Text2.setText("444");

        bool closed = true;
        app->dispatch([&] { closed = app->unloadForm(f); });
        EXPECT_FALSE(closed);
        ASSERT_TRUE(app->isLoaded<LoadingForm>());
        EXPECT_TRUE(f.visible()) << "a hidden window shows itself";
        EXPECT_EQ(stored("Zebra", "Tlf"), "111");
        EXPECT_EQ(f.Text2.text(), "444") << "nothing is dropped";
        if (c.box) {
            forms::TextBox& box = *c.box(f);
            EXPECT_EQ(box.selStart(), c.selStart);
            EXPECT_EQ(box.selLength(), c.selLength);
            EXPECT_EQ(f.activeControl(), &box);
        }
        if (c.ownCheck) {
            ASSERT_FALSE(seen.empty());
            EXPECT_EQ(seen.front(), "check");
            EXPECT_EQ(std::count(seen.begin(), seen.end(), "Error " + std::to_string(c.error)), 0);
            EXPECT_TRUE(dialogs->messages.empty());
        } else {
            EXPECT_EQ(seen, (Log{"Error " + std::to_string(c.error)}));
            EXPECT_EQ(messages(), (std::vector<std::string>{data::DataControl::messageFor(c.error)}));
        }

        app->dispatch([&] { app->unload<Notice>(); });
        c.mend(f);
        app->dispatch([&] { closed = app->unloadForm(f); });
        EXPECT_TRUE(closed);
        EXPECT_FALSE(app->isLoaded<LoadingForm>());
        EXPECT_EQ(stored("Zebra", "Tlf"), "444");
        db->execute("UPDATE Kunde SET Tlf = '111', Antall = 3, Pris = 2.5 WHERE Navn = 'Zebra'");
    }
}

// A window that code closes ("Tillbaka", another window's action) over a
// file another program holds: once the user gives up waiting, the failure is
// told as what it is, once, and the window stays open with the typing; no
// error goes unhandled. With the file free again the close writes it.
TEST_F(DataControlTest, AFileHeldByAnotherProgramKeepsAWindowThatCodeClosesOpenWithTheTyping)
{
    TestForm& f = load();
    f.Data1.recordset().edit();
    f.Text2.setText("444");
    data::setBusyTimes({std::chrono::milliseconds(5), std::chrono::milliseconds(20)});
    OtherProgram other(file);
    ASSERT_EQ(other.run("BEGIN IMMEDIATE"), SQLITE_OK);
    dialogs->messageAnswers = {forms::mb::No};
    bool uncaught = false;
    bool closed = true;
    app->dispatch([&] {
        try {
            closed = app->mayUnload(f) && app->unloadForm(f);
        } catch (const std::exception&) {
            uncaught = true;
            throw;
        }
    });
    data::setBusyTimes({});
    EXPECT_FALSE(uncaught);
    EXPECT_FALSE(closed);
    ASSERT_TRUE(app->isLoaded<LoadingForm>());
    EXPECT_EQ(f.Text2.text(), "444") << "nothing is dropped";
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_NE(messages()[0].find("används just nu av ett annat program"), std::string::npos) << "asked whether to wait";
    EXPECT_EQ(messages()[1], "Filen kunder.mdb används av ett annat program.");
    ASSERT_EQ(other.run("ROLLBACK"), SQLITE_OK);
    EXPECT_EQ(stored("Zebra", "Tlf"), "111");
    app->dispatch([&] { closed = app->mayUnload(f) && app->unloadForm(f); });
    EXPECT_TRUE(closed);
    EXPECT_EQ(stored("Zebra", "Tlf"), "444");
}

// Asked first (mayUnload, as an action that closes several windows asks),
// the window writes its record and keeps editing it, since another window
// may still refuse and keep them all open; code that moves the record of
// another window writes it the same way first.
TEST_F(DataControlTest, AskingToCloseOrToLeaveWritesTheRecordAndKeepsItInEditing)
{
    TestForm& f = load();
    f.Data1.recordset().edit();
    f.Text2.setText("444");
    EXPECT_TRUE(app->mayUnload(f));
    EXPECT_TRUE(app->isLoaded<LoadingForm>());
    EXPECT_EQ(stored("Zebra", "Tlf"), "444");
    EXPECT_EQ(f.Data1.recordset().editMode(), data::EditMode::Edit);
    EXPECT_TRUE(app->mayUnload(f, true)) << "nothing left to write";

    f.Text2.setText("555");
    EXPECT_TRUE(f.Data1.writeBeforeLeaving());
    EXPECT_EQ(stored("Zebra", "Tlf"), "555");
    EXPECT_EQ(f.Data1.recordset().editMode(), data::EditMode::Edit);

    f.Text3.setText("mycket");
    EXPECT_FALSE(f.Data1.writeBeforeLeaving());
    EXPECT_EQ(f.Text3.text(), "mycket");
    EXPECT_EQ(f.Text1.text(), "Zebra") << "still on its record";
    EXPECT_EQ(messages(), (std::vector<std::string>{data::DataControl::messageFor(err::DataTypeConversion)}));
}

// A record deleted meanwhile by another window or program has nothing left
// to write to: leaving it, or closing its window, writes nothing and raises
// nothing, as for a record deleted through the control itself.
TEST_F(DataControlTest, ARecordDeletedElsewhereIsLeftWithoutWriting)
{
    for (bool close : {false, true}) {
        SCOPED_TRACE(close ? "closed" : "moved away");
        db->execute("INSERT INTO Kunde (Navn, Tlf) VALUES ('Mango', '111')");
        TestForm& f = load();
        f.Data1.recordset().findFirst(Criteria("Navn", "=", std::string("Mango")));
        f.Text2.setText("444");
        data::Recordset other(db, "Kunde");
        other.findFirst(Criteria("Navn", "=", std::string("Mango")));
        other.remove();
        if (close) {
            EXPECT_EQ(errorOf([&] { app->unloadForm(f); }), 0);
            EXPECT_FALSE(app->isLoaded<LoadingForm>());
        } else {
            EXPECT_EQ(errorOf([&] { f.Data1.moveFirst(); }), 0);
            EXPECT_EQ(f.Text1.text(), "Zebra");
            app->unloadForm(f);
        }
        EXPECT_EQ(stored("Mango", "Tlf"), "<none>");
        EXPECT_TRUE(messages().empty());
    }
}

// A window whose Unload handler writes the record itself keeps the close
// going: a refusal left for the data control raises to the code that closed
// it, and the window is closed.
TEST_F(DataControlTest, ARecordWrittenByTheUnloadHandlerLetsTheCloseGoOn)
{
    TestForm& f = load();
    f.Data1.setWrittenByUnloadHandler(true);
    f.Label1.setCaption("x");
    EXPECT_EQ(errorOf([&] { app->unloadForm(f); }), err::DataTypeConversion);
    EXPECT_FALSE(app->isLoaded<LoadingForm>());
    EXPECT_TRUE(messages().empty());
}

// The record shown was deleted by another window since: its edits have
// nothing left to go to, and the window closes without an error.
TEST_F(DataControlTest, AWindowWhoseRecordWasDeletedElsewhereClosesQuietly)
{
    for (bool byUser : {false, true}) {
        SCOPED_TRACE(byUser ? "close box" : "program");
        TestForm& f = load();
        app->dispatch([&] { f.Data1.recordset().edit(); });
        const std::string name = f.Text1.text();
        f.Text2.setText("999");
        db->execute("DELETE FROM Kunde WHERE Navn = ?", {name});
        if (byUser)
            user->closeByTitleBar(f);
        else
            EXPECT_EQ(errorOf([&] { app->unloadForm(f); }), 0);
        EXPECT_FALSE(app->isLoaded<LoadingForm>());
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(stored(name, "Tlf"), "<none>");
    }
}

TEST_F(DataControlTest, TheBrowseBarStaysAtTheEndsAndReportsRefusals)
{
    TestForm& f = load();
    using Arrow = data::DataControl::Arrow;
    f.Data1.browse(Arrow::Previous);
    EXPECT_EQ(f.Text1.text(), "Zebra");
    f.Data1.browse(Arrow::Last);
    EXPECT_EQ(f.Text1.text(), "O'Hara");
    f.Data1.browse(Arrow::Next);
    EXPECT_EQ(f.Text1.text(), "O'Hara");
    EXPECT_FALSE(f.Data1.recordset().eof());
    f.Text2.setText("666");
    f.Data1.browse(Arrow::Next);               // stays, writing the record
    EXPECT_EQ(stored("O'Hara", "Tlf"), "666");

    f.Data1.browse(Arrow::Previous);
    EXPECT_EQ(f.Text1.text(), "Banan");
    f.Text1.setText("Zebra");
    f.log.clear();
    f.Data1.browse(Arrow::Next);
    EXPECT_EQ(f.log, (Log{"Validate 3 1", "Error " + std::to_string(err::DuplicateValue)}));
    EXPECT_EQ(messages(), (std::vector<std::string>{data::DataControl::messageFor(err::DuplicateValue)}));
    EXPECT_EQ(f.Data1.recordset().position(), 2);
}

TEST_F(DataControlTest, TheGridShowsTheRowsAndWritesCellEdits)
{
    TestForm& f = load();
    EXPECT_EQ(f.Data1.gridFields(), (std::vector<std::string>{"Navn", "Tlf", "Antall", "Pris", "Vekt", "Kort", "Notat"}));
    EXPECT_EQ(f.Data1.gridRowCount(), 4);
    EXPECT_EQ(f.Data1.gridCell(0, 3), "2,5");
    EXPECT_EQ(f.Data1.gridCell(2, 1), "007");
    EXPECT_EQ(f.Data1.gridCell(3, 2), "");

    // Selecting a row writes the record left.
    f.Text2.setText("777");
    user->selectGridRow(f.DBGrid1, 2);
    EXPECT_EQ(f.Data1.gridCurrentRow(), 2);
    EXPECT_EQ(f.Text1.text(), "Banan");
    EXPECT_EQ(stored("Zebra", "Tlf"), "777");

    user->editGridCell(f.DBGrid1, 1, 2, "8");
    EXPECT_EQ(stored("Apple", "Antall"), "8");
    EXPECT_EQ(f.Label1.caption(), "8");

    f.log.clear();
    user->editGridCell(f.DBGrid1, 1, 2, "åtta");
    EXPECT_EQ(f.log, (Log{"Validate 6 0", "GridError " + std::to_string(err::DataTypeConversion)}));
    EXPECT_EQ(messages(), (std::vector<std::string>{data::DataControl::messageFor(err::DataTypeConversion)}));
    EXPECT_EQ(stored("Apple", "Antall"), "8");
    EXPECT_EQ(f.Data1.recordset().editMode(), data::EditMode::None);
    user->selectGridRow(f.DBGrid1, 0);     // nothing left pending to refuse
    EXPECT_EQ(f.Text1.text(), "Zebra");

    user->deleteGridRow(f.DBGrid1, 1);
    EXPECT_EQ(f.Data1.gridRowCount(), 3);
    EXPECT_EQ(f.Text1.text(), "Banan");
    EXPECT_EQ(stored("Apple", "Navn"), "<none>");
}

// A window's own save of a record being added (setFinishNewRecord) may read
// the rows again, and the record the user chose in the grid then stands at
// another row: the grid's move, cell edit and deletion go on with the record
// chosen, never with the one that came to stand at its row. A save refused
// stops them, the record being added still open.
TEST_F(DataControlTest, AGridStepOverARecordBeingAddedGoesOnWithTheRecordChosen)
{
    enum class Step { Move, Edit, Delete };
    const std::pair<Step, const char*> steps[] = {{Step::Move, "move"}, {Step::Edit, "cell edit"},
                                                  {Step::Delete, "deletion"}};
    for (const auto& [step, what] : steps) {
        for (bool accepted : {true, false}) {
            SCOPED_TRACE(std::string(what) + (accepted ? ", the new record stored" : ", the new record refused"));
            TestForm& f = load();
            f.Data1.setOrderBy("Navn");
            f.Data1.refresh();
            auto& rs = f.Data1.recordset();
            ASSERT_EQ(names(rs), (std::vector<std::string>{"Apple", "Banan", "O'Hara", "Zebra"}));
            int asked = 0;
            f.Data1.setFinishNewRecord([&] {
                ++asked;
                if (!accepted)
                    return false;
                rs.update();
                f.Data1.refresh();   // the new record sorts first: every row moves one down
                return true;
            });
            rs.addNew();
            f.Text1.setText("Aaa");
            // The user chooses the row that shows "Banan".
            if (step == Step::Move)
                user->selectGridRow(f.DBGrid1, 1);
            else if (step == Step::Edit)
                user->editGridCell(f.DBGrid1, 1, 1, "555");
            else
                user->deleteGridRow(f.DBGrid1, 1);
            EXPECT_GE(asked, 1);
            if (accepted) {
                EXPECT_EQ(stored("Aaa", "Navn"), "Aaa");
                EXPECT_EQ(f.Text1.text(), step == Step::Delete ? "O'Hara" : "Banan");
                EXPECT_EQ(stored("Banan", "Tlf"), step == Step::Delete ? "<none>" : step == Step::Edit ? "555" : "007");
                EXPECT_EQ(stored("Aaa", "Tlf"), "");
                EXPECT_EQ(stored("Apple", "Tlf"), "");
            } else {
                EXPECT_EQ(rs.editMode(), data::EditMode::AddNew) << "the record being added stays open";
                EXPECT_EQ(f.Text1.text(), "Aaa");
                EXPECT_EQ(stored("Aaa", "Navn"), "<none>");
                EXPECT_EQ(stored("Banan", "Tlf"), "007");
                EXPECT_EQ(rs.recordCount(), 4);
                rs.cancelUpdate();
            }
            app->dispatch([&] { app->unloadForm(f); });
            db->execute("DELETE FROM Kunde WHERE Navn = 'Aaa'");
            if (stored("Banan", "Navn") == "<none>")
                db->execute("INSERT INTO Kunde (Navn, Tlf, Antall, Pris) VALUES ('Banan', '007', 2, 0.25)");
            db->execute("UPDATE Kunde SET Tlf = '007' WHERE Navn = 'Banan'");
        }
    }
}

// A file that cannot be opened as the window loads is told by the control
// itself, naming the file; the window's Error event (for its records) is
// not raised for it.
TEST_F(DataControlTest, AMissingDatabaseFileIsReportedAtLoad)
{
    std::filesystem::remove(file);
    db.reset();
    data::closeAll();
    TestForm& f = load();
    EXPECT_FALSE(f.Data1.isOpen());
    EXPECT_EQ(f.log, Log{});
    EXPECT_EQ(messages(), (std::vector<std::string>{"Databasfilen " + sys::DriveC::map("C:\\Tavrino\\KUNDER.MDB").string() +
                                                    " kan inte öppnas."}));
    EXPECT_EQ(f.Text1.text(), "");
    EXPECT_EQ(errorOf([&] { f.Data1.recordset(); }), err::DatabaseOpen);
}

// A damaged page under the records (the table's root zeroed) is told by
// the window's first reading, once, naming the file in the words of a
// damaged file: not an empty card said nothing of. Filling the boxes again
// tells nothing more.
TEST_F(DataControlTest, ADamagedTableUnderTheRecordIsToldOnceAtTheFirstReading)
{
    // In the order of the names the rows are found in the index of the
    // names, whole: only the record's own read meets the damage.
    class ByName : public TestForm {
    public:
        explicit ByName(forms::Application& a) : TestForm(a) { Data1.setOrderBy("Navn"); }
    };
    db.reset();
    data::closeAll();
    overwriteAt(file, 4096, std::string(4096, '\0'));
    ByName* f = nullptr;
    app->dispatch([&] { f = &app->form<ByName>(); });
    EXPECT_TRUE(f->Data1.isOpen());
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              damagedText(sys::DriveC::map("C:\\Tavrino\\KUNDER.MDB").string())}));
    EXPECT_EQ(f->Text1.text(), "");
    dialogs->messages.clear();
    app->dispatch([&] { f->Data1.updateControls(); });
    EXPECT_TRUE(messages().empty()) << "told once";
}

// A window whose file another program holds as the window first opens it:
// the program asks whether to wait, and given up ("Nej") the window tells
// the file in use, naming it, as every other held file is told, not as a
// change the database refused.
TEST_F(DataControlTest, AWindowWhoseFileIsHeldAsItOpensTellsTheFileInUse)
{
    data::setBusyTimes({std::chrono::milliseconds(5), std::chrono::milliseconds(20)});
    db.reset();
    data::closeAll();
    OtherProgram other(file);
    ASSERT_EQ(other.run("BEGIN EXCLUSIVE"), SQLITE_OK);
    ASSERT_EQ(other.run("UPDATE Kunde SET Tlf = 'annan' WHERE Navn = 'Zebra'"), SQLITE_OK);
    dialogs->messageAnswers = {forms::mb::No};
    TestForm& f = load();
    other.run("ROLLBACK");
    data::setBusyTimes({});
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_NE(messages()[0].find("Filen kunder.mdb används just nu av ett annat program."), std::string::npos)
        << "asked whether to wait";
    EXPECT_EQ(messages()[1], "Filen kunder.mdb används av ett annat program.");
    EXPECT_EQ(f.Text1.text(), "");
    EXPECT_EQ(data::DataControl::messageFor(err::Locked), "Filen används av ett annat program.");
}

TEST(DataControlMessages, OneSwedishTextPerClassOfFailure)
{
    const int numbers[] = {err::FieldTooSmall, err::DataTypeConversion, err::RequiredField, err::DuplicateValue,
                           err::DatabaseOpen, err::Database};
    std::set<std::string> texts;
    for (int n : numbers)
        texts.insert(data::DataControl::messageFor(n));
    EXPECT_EQ(texts.size(), std::size(numbers));
    EXPECT_EQ(data::DataControl::messageFor(err::NoCurrentRecord), data::DataControl::messageFor(err::Database));
}

} // namespace
} // namespace zk::test

namespace zk::test {
namespace {

// Validated with its write, a data control holds the file from its
// Validate until the record is written: another program cannot store
// anything in between (what Validate found still holds), by a move, a save
// of program code or the recordset's own update; without it, it can.
TEST_F(DataControlTest, ValidatedWithItsWriteNoOtherProgramWritesBetweenTheCheckAndTheWrite)
{
    data::setBusyTimes({std::chrono::milliseconds(5), std::chrono::milliseconds(20)});
    auto& f = load();
    struct Way {
        const char* what;
        std::function<void()> write;
    } ways[] = {
        {"a move", [&] { f.Data1.moveNext(); }},
        {"updateRecord", [&] { f.Data1.updateRecord(); }},
        {"the recordset's update",
         [&] {
             f.Data1.recordset().edit();
             f.Data1.recordset().update();
         }},
    };
    int written = 0;
    for (bool together : {true, false}) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(way.what) + (together ? ", validated with the write" : ""));
            f.Data1.setValidatedWithWrite(together);
            int otherWrote = -1;
            // The other program writes as this one's write is validated;
            // a Validate with nothing to write (the move to the first
            // record) leaves the file alone, or the window would read the
            // record after the other program changed it.
            f.Data1.Validate.set([&](int, int& save) {
                if (save == 0)
                    return;
                sqlite3* other = nullptr;
                sqlite3_open(file.c_str(), &other);
                data::addSwedishCollation(other);
                otherWrote = sqlite3_exec(other, "UPDATE Kunde SET Antall = Antall + 1 WHERE Navn = 'Zebra'",
                                          nullptr, nullptr, nullptr);
                sqlite3_close(other);
            });
            f.Data1.moveFirst();
            app->dispatch([&] { f.Text2.setText(std::to_string(++written)); });
            // The other program's write that got in changed the record the
            // window read: it is not overwritten.
            EXPECT_EQ(errorOf(way.write), together ? 0 : err::ChangedElsewhere);
            EXPECT_EQ(otherWrote, together ? SQLITE_BUSY : SQLITE_OK);
            if (!together) {
                EXPECT_NE(stored("Zebra", "Tlf"), std::to_string(written));
                f.Data1.readAnew();
            }
        }
    }
    data::setBusyTimes({});
}

// A record written back is the record the window read. Another program's
// change or deletion of it since is not overwritten: the write is refused
// with ChangedElsewhere, what was typed stays in the window, and the
// user's own action is told in Swedish with the way on. Another program's
// write of another record, and this program's own writes of the record
// through another recordset, keep the write going as before.
TEST_F(DataControlTest, ARecordAnotherProgramChangedOrDeletedSinceItWasReadIsNotOverwritten)
{
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        int error;
        const char* tlfAfter;       // Zebra's Tlf once the window tried to write "444"
    };
    auto outside = [&](const char* sql) {
        OtherProgram other(file);
        ASSERT_EQ(other.run(sql), SQLITE_OK);
    };
    const Case cases[] = {
        {"another program changed it", [&] { outside("UPDATE Kunde SET Antall = 9 WHERE Navn = 'Zebra'"); },
         err::ChangedElsewhere, "111"},
        {"another program deleted it", [&] { outside("DELETE FROM Kunde WHERE Navn = 'Zebra'"); },
         err::ChangedElsewhere, "<none>"},
        {"another program changed another record",
         [&] { outside("UPDATE Kunde SET Antall = 9 WHERE Navn = 'Apple'"); }, 0, "444"},
        {"another program wrote the same values", [&] { outside("UPDATE Kunde SET Antall = 3 WHERE Navn = 'Zebra'"); },
         0, "444"},
        {"this program changed it, another program wrote elsewhere",
         [&] {
             db->execute("UPDATE Kunde SET Antall = 8 WHERE Navn = 'Zebra'");
             outside("UPDATE Kunde SET Antall = 9 WHERE Navn = 'Apple'");
         },
         0, "444"},
    };
    for (const Case& c : cases) {
        for (bool byUser : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (byUser ? ", the browse bar" : ", program code"));
            data::closeAll();
            std::filesystem::remove(file);
            data::createFromScript(file, kCustomerSchema);
            db = data::open(file);
            dialogs->messages.clear();
            dialogs->messageAnswers = {forms::mb::No};
            TestForm& f = load();
            app->dispatch([&] { f.Data1.recordset().edit(); });
            ASSERT_EQ(f.Text1.text(), "Zebra");
            f.Text2.setText("444");
            c.meanwhile();
            int error = 0;
            if (byUser)
                f.Data1.browse(data::DataControl::Arrow::Next);
            else
                error = errorOf([&] { f.Data1.moveNext(); });
            EXPECT_EQ(stored("Zebra", "Tlf"), c.tlfAfter);
            if (c.error == 0) {
                EXPECT_EQ(error, 0);
                EXPECT_EQ(f.Text1.text(), "Apple");
                EXPECT_TRUE(messages().empty());
            } else {
                EXPECT_EQ(error, byUser ? 0 : c.error);
                EXPECT_EQ(f.Text1.text(), "Zebra") << "the window stays on the record it read";
                EXPECT_EQ(f.Text2.text(), "444") << "what was typed stays";
                if (byUser) {
                    ASSERT_EQ(messages().size(), 1u);
                    const bool removed = stored("Zebra", "Tlf") == "<none>";
                    EXPECT_EQ(messages()[0], data::changedElsewhereQuestion(removed, false));
                }
                f.Data1.readAnew();       // the way on: the record as stored now
                EXPECT_EQ(f.Text2.text(), stored("Zebra", "Tlf") == "<none>" ? "" : "111");
            }
            app->unloadForm(f);
        }
    }
}

// Two programs on one record, as a table over the ways a window leaves its
// record: its own save (writeBeforeLeaving, as "Spara" calls it), its own
// "Tillbaka" (written, then closed), the browse bar, the grid's move and the
// close box; the other program changes the field typed, changes another
// field, deletes the record, or does nothing. A change of the other
// program's is never overwritten; the window asks the one question, in the
// same words everywhere, and goes on as the user answers: kept, the typing
// stays in the window and the window stays open; read anew, the record as
// stored now is shown (a close goes on); stored as a new record (where the
// window makes records), the typing is stored as one. With the other program
// doing nothing, nothing is asked and the typing is stored.
TEST_F(DataControlTest, ARecordAnotherProgramChangedIsAskedAboutTheSameWayAtEveryWayOut)
{
    struct Other {
        const char* what;
        const char* sql;      // "" for nothing
        const char* tlf;      // Zebra's Tlf as the other program left it
    };
    const Other others[] = {
        {"changes the field typed", "UPDATE Kunde SET Tlf = '555' WHERE Navn = 'Zebra'", "555"},
        {"changes another field", "UPDATE Kunde SET Antall = 9 WHERE Navn = 'Zebra'", "111"},
        {"deletes the record", "DELETE FROM Kunde WHERE Navn = 'Zebra'", "<none>"},
        {"does nothing", "", "111"},
    };
    struct Leave {
        const char* what;
        bool closes;          // the window closes when the record is written
        std::function<void(TestForm&)> leave;
    };
    const Leave leaves[] = {
        {"its save", false, [this](TestForm& f) { app->dispatch([&] { f.Data1.writeBeforeLeaving(); }); }},
        {"its Tillbaka", true,
         [this](TestForm& f) {
             app->dispatch([&] {
                 if (f.Data1.writeBeforeLeaving())
                     app->unloadForm(f);
             });
         }},
        {"the browse bar", false,
         [this](TestForm& f) { app->dispatch([&] { f.Data1.browse(data::DataControl::Arrow::Next); }); }},
        {"the grid's move", false, [this](TestForm& f) { user->selectGridRow(f.DBGrid1, 2); }},
        {"the close box", true, [this](TestForm& f) { user->closeByTitleBar(f); }},
    };
    using data::WayOn;
    for (const Other& other : others) {
        for (const Leave& leave : leaves) {
            for (bool asNew : {false, true}) {
                const bool conflict = *other.sql != '\0';
                std::vector<WayOn> ways = {WayOn::Kept, WayOn::ReadAnew};
                if (asNew)
                    ways.push_back(WayOn::StoredAsNew);
                if (!conflict)
                    ways = {WayOn::OtherFailure};
                for (WayOn way : ways) {
                    SCOPED_TRACE(std::string("the other program ") + other.what + ", left by " + leave.what +
                                 (asNew ? ", a window that makes records" : "") + ", answer " +
                                 std::to_string(static_cast<int>(way)));
                    data::closeAll();
                    db.reset();
                    std::filesystem::remove(file);
                    data::createFromScript(file, kCustomerSchema);
                    db = data::open(file);
                    dialogs->messages.clear();
                    TestForm& f = load();
                    if (asNew)
                        f.Data1.setChangedElsewhereWords({[&f] { f.Data1.storeShownAsNew(); }});
                    ASSERT_EQ(f.Text1.text(), "Zebra");
                    f.Text1.setText("Zebra 2");
                    f.Text2.setText("444");
                    if (conflict) {
                        OtherProgram program(file);
                        ASSERT_EQ(program.run(other.sql), SQLITE_OK);
                    }
                    const bool removed = std::string(other.tlf) == "<none>";
                    const bool antall = std::string(other.sql).find("Antall") != std::string::npos;
                    if (asNew)
                        dialogs->messageAnswers = {way == WayOn::StoredAsNew ? forms::mb::Yes
                                                   : way == WayOn::ReadAnew  ? forms::mb::No
                                                                             : forms::mb::Cancel};
                    else
                        dialogs->messageAnswers = {way == WayOn::ReadAnew ? forms::mb::Yes : forms::mb::No};
                    leave.leave(f);

                    if (!conflict) {
                        EXPECT_TRUE(messages().empty()) << "no question without another program";
                        EXPECT_EQ(stored("Zebra 2", "Tlf"), "444");
                        EXPECT_EQ(app->isLoaded<LoadingForm>(), !leave.closes);
                    } else {
                        EXPECT_EQ(messages(), (std::vector<std::string>{data::changedElsewhereQuestion(removed, asNew)}))
                            << "one question, in the same words";
                        // The other program's change stays.
                        EXPECT_EQ(stored("Zebra", "Tlf"), other.tlf);
                        if (!removed) {
                            EXPECT_EQ(stored("Zebra", "Antall"), antall ? "9" : "3");
                        }
                        EXPECT_EQ(stored("Zebra 2", "Tlf"), way == WayOn::StoredAsNew ? "444" : "<none>");
                        const bool closed = leave.closes && way != WayOn::Kept;
                        EXPECT_EQ(app->isLoaded<LoadingForm>(), !closed);
                        if (!closed) {
                            EXPECT_TRUE(f.visible()) << "asked over the window, shown if it was hidden";
                            if (way == WayOn::Kept) {
                                EXPECT_EQ(f.Text1.text(), "Zebra 2") << "the typing stays";
                                EXPECT_EQ(f.Text2.text(), "444");
                            } else if (way == WayOn::ReadAnew) {
                                EXPECT_EQ(f.Text1.text(), removed ? "" : "Zebra") << "the record as stored now";
                                EXPECT_EQ(f.Text2.text(), removed ? "" : other.tlf);
                                if (!removed) {
                                    EXPECT_EQ(f.Label1.caption(), antall ? "9" : "3");
                                }
                            } else {
                                EXPECT_EQ(f.Text1.text(), "Zebra 2") << "on the new record";
                            }
                            // Kept, the next way out asks again and writes nothing.
                            if (way == WayOn::Kept) {
                                dialogs->messages.clear();
                                dialogs->messageAnswers = {asNew ? forms::mb::Cancel : forms::mb::No};
                                user->closeByTitleBar(f);
                                EXPECT_EQ(messages().size(), 1u) << "asked again";
                                EXPECT_TRUE(app->isLoaded<LoadingForm>());
                                EXPECT_EQ(stored("Zebra", "Tlf"), other.tlf);
                            }
                        }
                    }
                    if (app->isLoaded<LoadingForm>()) {
                        app->dispatch([&] { f.Data1.readAnew(); });
                        app->dispatch([&] { app->unloadForm(f); });
                    }
                    ASSERT_FALSE(app->isLoaded<LoadingForm>());
                }
            }
        }
    }
}

// A grid's cell edited on a record another program changed since the grid
// read it: the one question, not the grid's Error event; kept, the cell's
// value stays on the record unwritten and the next move or write of the
// record asks again; read
// anew, the grid and the bound controls show the record as stored now.
TEST_F(DataControlTest, AGridEditOfARecordAnotherProgramChangedAsksTheOneQuestion)
{
    for (bool readAnew : {false, true}) {
        SCOPED_TRACE(readAnew ? "read anew" : "kept");
        dialogs->messages.clear();
        TestForm& f = load();
        ASSERT_EQ(f.Label1.caption(), "3");
        {
            OtherProgram other(file);
            ASSERT_EQ(other.run("UPDATE Kunde SET Antall = 9 WHERE Navn = 'Zebra'"), SQLITE_OK);
        }
        f.log.clear();
        dialogs->messageAnswers = {readAnew ? forms::mb::Yes : forms::mb::No};
        EXPECT_FALSE(user->editGridCell(f.DBGrid1, 0, 1, "444"));
        EXPECT_EQ(messages(), (std::vector<std::string>{data::changedElsewhereQuestion(false, false)}));
        EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "GridError " + std::to_string(err::ChangedElsewhere)), 0);
        EXPECT_EQ(stored("Zebra", "Tlf"), "111");
        EXPECT_EQ(stored("Zebra", "Antall"), "9");
        if (readAnew) {
            EXPECT_EQ(f.Label1.caption(), "9") << "the bound controls show the record as stored now";
            EXPECT_EQ(f.Data1.gridCell(0, 2), "9");
            EXPECT_FALSE(f.Data1.hasUnwrittenChanges());
        } else {
            EXPECT_TRUE(f.Data1.hasUnwrittenChanges()) << "the cell's value kept, unwritten";
            dialogs->messages.clear();
            dialogs->messageAnswers = {forms::mb::No};
            user->selectGridRow(f.DBGrid1, 2);
            EXPECT_EQ(messages().size(), 1u) << "asked again at the next move";
            EXPECT_EQ(f.Data1.gridCurrentRow(), 0);
            EXPECT_EQ(stored("Zebra", "Tlf"), "111");
            // The window's own write of the record (its close, a button)
            // meets the change as the move does.
            EXPECT_EQ(errorOf([&] { f.Data1.updateRecord(); }), err::ChangedElsewhere);
            EXPECT_EQ(stored("Zebra", "Tlf"), "111");
            EXPECT_TRUE(f.Data1.hasUnwrittenChanges());
            app->dispatch([&] { f.Data1.readAnew(); });
        }
        app->dispatch([&] { app->unloadForm(f); });
        db->execute("UPDATE Kunde SET Antall = 3 WHERE Navn = 'Zebra'");
    }
}

// A grid's cell typed over a record another program changed, stored as a
// new record ("Ja"): the new record holds what the window showed, the
// typed cell included. A new record its file refuses (a second of a unique
// name) is told once, as what it is, and the typing stays, unwritten.
TEST_F(DataControlTest, AGridCellStoredAsANewRecordKeepsWhatWasTypedIntoIt)
{
    struct Case {
        const char* what;
        int column;
        const char* typed;
        const char* newName;      // the new record's, "" when none is stored
        const char* newTlf;
    };
    const Case cases[] = {
        {"the name typed", 0, "Zebra 2", "Zebra 2", "111"},
        {"the phone typed", 1, "444", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->messages.clear();
        TestForm& f = load();
        f.Data1.setChangedElsewhereWords({.storeAsNew = [&f] { f.Data1.storeShownAsNew(); }});
        {
            OtherProgram other(file);
            ASSERT_EQ(other.run("UPDATE Kunde SET Antall = 9 WHERE Navn = 'Zebra'"), SQLITE_OK);
        }
        dialogs->messageAnswers = {forms::mb::Yes};
        user->editGridCell(f.DBGrid1, 0, c.column, c.typed);
        EXPECT_EQ(stored("Zebra", "Antall"), "9") << "the other program's change stays";
        EXPECT_EQ(stored("Zebra", "Tlf"), "111");
        if (*c.newName) {
            EXPECT_EQ(messages(), (std::vector<std::string>{data::changedElsewhereQuestion(false, true)}));
            EXPECT_EQ(stored(c.newName, "Tlf"), c.newTlf);
            EXPECT_EQ(stored(c.newName, "Pris"), stored("Zebra", "Pris")) << "as the window showed it";
            EXPECT_EQ(f.Text1.text(), c.newName) << "on the new record";
        } else {
            EXPECT_EQ(messages(), (std::vector<std::string>{data::changedElsewhereQuestion(false, true),
                                                            errorText(err::DuplicateValue)}))
                << "told once, as what it is";
            EXPECT_EQ(db->query("SELECT 1 FROM Kunde WHERE Tlf = '444'").size(), 0u);
            EXPECT_TRUE(f.Data1.hasUnwrittenChanges()) << "the typing stays";
            app->dispatch([&] { f.Data1.readAnew(); });
        }
        app->dispatch([&] { app->unloadForm(f); });
        db->execute("DELETE FROM Kunde WHERE Navn = 'Zebra 2'");
        db->execute("UPDATE Kunde SET Antall = 3 WHERE Navn = 'Zebra'");
    }
}

} // namespace
} // namespace zk::test
