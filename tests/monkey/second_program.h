// The walk of two programs (monkey.h): the other program on the drive, which
// acts between the walk's events, and the ledger that checks the files and
// the windows against what it committed after every event.
//
//     FileLook look(drive);                 // the walk's own eyes on the files
//     SecondProgram other(look);
//     Ledger ledger(app, look, true);
//     if (auto action = other.next(rng, app, events)) {
//         const auto outcome = other.perform(*action);
//         ledger.performed(*action, outcome, events);
//     }
//     ledger.beforeEvent(e);  ... perform e ...  auto failure = ledger.afterEvent(e, events);
#pragma once

#include "monkey/monkey.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

struct sqlite3;

namespace zk::data {
class DataControl;
}
namespace zk::test {
class OtherProgram;
}

namespace zk::monkey {

// The walk's own look at the data files of the drive: a connection of its
// own to each file, apart from the program's and the other program's,
// which reads only what is committed, and is opened anew when another file
// took the file's place (a restore). Files are named relative to the
// drive's root, in any letter case ("Tavrino/FAKT.MDB").
class FileLook {
public:
    explicit FileLook(std::filesystem::path root);
    ~FileLook();
    FileLook(const FileLook&) = delete;
    FileLook& operator=(const FileLook&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // The file's name as the ledger keys it (lower case, '/').
    static std::string key(const std::string& file);
    // The key of an absolute path on the drive, "" for one outside it.
    std::string keyOf(const std::filesystem::path& path) const;
    // The file's path as its folders and name are spelled on the disk.
    std::filesystem::path path(const std::string& file) const;

    // Changes whenever a commit reached the file, or another file took its
    // place, since the last look; {0, 0} for a file that is not there.
    using Version = std::pair<std::uint64_t, std::int64_t>;   // openings, SQLite's data_version
    Version version(const std::string& file);
    // Counts the openings of the file by this look: another number means
    // another file stands in its place.
    std::uint64_t opening(const std::string& file);

    // Rows of a query with bound values; empty when the file is not there
    // or the query fails.
    std::vector<std::vector<data::Value>> query(const std::string& file, const std::string& sql,
                                                const std::vector<data::Value>& args = {});

    struct Column {
        std::string name;
        enum class Kind { Text, Date, Whole, SmallWhole, Real, Bytes, Counter } kind = Kind::Text;
        int size = 255;            // characters of a text
        bool unique = false;
        bool required = false;     // may not be empty
        bool big = false;          // BIGINT: amounts times 10000
    };
    const std::vector<Column>& columns(const std::string& file, const std::string& table);
    // The files with data of the program: every .mdb under the root that
    // this look can open, except the post-code books.
    std::vector<std::string> dataFiles();
    // Whether a text stands in a text field of any table of the files,
    // other than the one field of the one row named (file, table, row,
    // field); for telling a text copied from a record from one typed.
    bool standsElsewhere(const std::string& text, const std::string& file, const std::string& table, std::int64_t row,
                         const std::string& field);

private:
    struct Connection {
        std::filesystem::path path;
        sqlite3* db = nullptr;
        dev_t device = 0;
        ino_t inode = 0;
        std::uint64_t opening = 0;
        std::map<std::string, std::vector<Column>> columns;   // by table in capitals
    };
    Connection* connection(const std::string& file);
    std::filesystem::path root_;
    std::map<std::string, Connection> files_;
    std::uint64_t openings_ = 0;
};

// A record a window shows through a data control, as the walk sees it after
// an event: the window, the control, the file, the table and the row.
struct ShownRecord {
    forms::Form* form = nullptr;
    data::DataControl* control = nullptr;
    std::string file;            // FileLook::key
    std::string table;
    std::int64_t row = 0;        // 0 when the control stands on no stored row
    bool typing = false;         // the control holds changes not yet written
};
std::vector<ShownRecord> shownRecords(forms::Application& app, const FileLook& look);

// The other program: a process of its own with a connection to each file it
// uses (test::OtherProgram), whose actions are chosen by the walk's random
// numbers from the tables the open windows show and performed between the
// walk's events, each waited for.
class SecondProgram {
public:
    explicit SecondProgram(FileLook& look);
    ~SecondProgram();
    SecondProgram(const SecondProgram&) = delete;
    SecondProgram& operator=(const SecondProgram&) = delete;

    // What it does before the walk's next event (`events` performed so far),
    // nothing most of the time. It works in stretches and does nothing for
    // long stretches; a file it holds it keeps for a while, doing nothing
    // else meanwhile.
    std::optional<OtherAction> next(std::mt19937_64& rng, forms::Application& app, std::size_t events);

    struct Outcome {
        bool committed = false;                 // the action's change is in the file
        bool held = false;                      // a Hold holds its file
        bool refusedBusy = false;               // the file was held by the walk's program
        std::int64_t row = 0;                   // of a row added
        std::map<std::string, data::Value> before;   // the changed row's fields as they stood
        std::optional<OtherAction> change;      // the change committed (a Change, or the Hold a Release commits)
    };
    Outcome perform(const OtherAction& action);
    bool holding() const { return held_.has_value(); }
    // Goes on over another drive that performs the events again: a process
    // of its own there, holding nothing until a Hold is performed again;
    // what it chooses next goes on as before.
    void restartOn(FileLook& look);

private:
    std::optional<OtherAction> choose(std::mt19937_64& rng, forms::Application& app);
    std::optional<data::Value> newValue(std::mt19937_64& rng, const std::string& file, const std::string& table,
                                        const FileLook::Column& column, const data::Value& now);
    test::OtherProgram& process();

    FileLook* look_;
    std::unique_ptr<test::OtherProgram> process_;
    bool busy_ = false;              // in a stretch of work, not of rest
    std::size_t stretchEnds_ = 0;
    std::size_t holdEnds_ = 0;
    std::optional<OtherAction> held_;   // the Hold whose change waits for its release
    std::map<std::string, data::Value> heldBefore_;
    std::uint64_t opened_ = 0;         // the held file's opening when it was held
    int made_ = 0;                     // texts made new, for keys and values
};

// What the other program committed, and the checks of the files and the
// windows against it after every event (monkey.h says what they hold and
// why they are sound). A forms::Observer of the application, for the
// windows' loading.
class Ledger : public forms::Observer {
public:
    // twoPrograms false: a walk of one program, where every question of a
    // record changed elsewhere is a failure.
    Ledger(forms::Application& app, FileLook& look, bool twoPrograms);
    ~Ledger() override;

    // The program starts: every window is new, and nothing is held.
    void programStarted();
    void performed(const OtherAction& action, const SecondProgram::Outcome& outcome, std::size_t events);
    // A message box shown in the event under way, and its answer.
    void asked(const std::string& prompt, int buttons, int answer);
    void beforeEvent(const Event& e);
    std::optional<Failure> afterEvent(const Event& e, std::size_t events);
    // The other program's statement found a file the program held after
    // its event: a failure of its own.
    std::optional<Failure> heldBetweenEvents(const OtherAction& action, std::size_t events) const;

    void formLoaded(forms::Form& f) override;
    void formUnloaded(forms::Form& f) override;

    // Where the typing stood that the last failure of typing leaving a
    // window found gone, and the row whose change by the other program the
    // window met: for trying the same events without that change.
    struct DroppedTyping {
        std::string form, control;   // the control's name and index, "Text3" or "c(8)"
        std::string file, table;
        std::int64_t row = 0;
    };
    const std::optional<DroppedTyping>& droppedTyping() const { return dropped_; }

private:
    struct Question;
    struct Stale;
    struct Expected;
    struct Made;
    std::optional<Failure> checkQuestions(const Event& e, std::size_t events);
    std::optional<Failure> checkOverwrites(const Event& e, std::size_t events, const std::set<std::string>& changed);
    std::optional<Failure> checkTyping(const Event& e, std::size_t events);
    std::optional<Failure> checkRecords(const Event& e, std::size_t events, const std::set<std::string>& changed);
    void forgetFile(const std::string& file);
    void refreshStale();
    bool wayChosen(int way) const;

    forms::Application& app_;
    FileLook& look_;
    bool twoPrograms_;
    std::map<const forms::Form*, std::pair<std::uint64_t, std::chrono::steady_clock::time_point>> loaded_;
    std::uint64_t loads_ = 0;
    std::chrono::steady_clock::time_point lastCommit_{};
    bool committedOnce_ = false;
    std::vector<Question> questions_;                // of the event under way
    std::vector<Stale> stale_;
    std::vector<Expected> expected_;
    std::vector<Made> made_;                         // records it added, and records it deleted
    std::map<std::string, FileLook::Version> versions_;
    std::map<std::string, std::uint64_t> openings_;
    std::map<std::string, std::size_t> typed_;       // texts typed, and the event of their last typing
    std::map<std::string, std::set<std::string>> typedInto_;   // the fields they were typed into ("": none)
    std::set<std::tuple<std::string, std::string, std::int64_t>> currentBefore_;   // the windows' records before the event
    std::set<std::tuple<std::string, std::string, std::int64_t>> heldBefore_;   // what a window emptied held then
    std::set<std::string> shownTextsBefore_;         // what the boxes of the windows on the screen showed then
    std::set<const forms::Form*> noticesBefore_;     // notices on the screen before the event
    std::string abandonedBy_;                        // a window whose step drops its typing by its own rule
    std::string typedBoxBefore_;                     // the text of the box the event types into, before it
    std::optional<std::string> cellShownBefore_;     // the grid cell an edit types over, as shown before it
    std::optional<DroppedTyping> dropped_;
};

} // namespace zk::monkey
