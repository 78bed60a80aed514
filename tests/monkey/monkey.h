// The program's own random test: a seeded walk of user events over every
// window of the program, through the Driver, on a drive C of its own.
//
// Each step looks at the windows on the screen and picks, by its random
// numbers, what a user could do there: click an enabled control, type text
// (å ä ö, very long and odd texts, Enter), press keys (Enter, Esc, Tab,
// Backspace, Ctrl combinations), move the mouse for the hover help, choose
// list and grid rows, edit grid cells, close or activate a window. The
// dialogs the program opens are answered at random as well. Windows are
// reached through the program's own windows and menus; those that no window
// opens (Reach::Registry in window_registry.h) are opened from the list of
// windows now and then. When the program has ended, it is started again on
// the same drive.
//
// After each event the walk checks what must always hold:
//   - no error went uncaught (with two programs, but a file the other
//     program holds that the user gave up waiting for, which gives up the
//     action and is told in Swedish as what it is),
//   - no message box or notice carries an engine's English text or a path
//     of this machine,
//   - while the program runs, a window is on the screen,
//   - every loaded window is in the list of windows,
//   - the mouse pointer is back to normal,
//   - no window asks the question of a record another program changed
//     ("Ett annat program har ändrat posten ..."): in a walk of one program
//     no other program changes anything.
// At the end (and at every end of the program) every database file on the
// drive passes SQLite's integrity check and no half-made file is left.
//
// The walk of two programs (Options::twoPrograms, second_program.h) has
// another program on the same drive, a process of its own, which between
// the walk's events changes, adds and deletes records of the tables the
// open windows show (mostly the record a window stands on, and a field it
// shows, but never a field worked out from others of its record, such as a
// document's totals, which a program stores only as the sums of its
// lines), holds a file for a while with a change under way, and does
// nothing for long stretches; the walk answers every question at random and
// now and then closes its files (backup, restore, "Ny Tidlista"). The other
// program's actions are events of the walk, chosen by its random numbers
// and waited for, so a seed walks the same way and a failing list is cut
// down as any other. What it committed is its log, which the walk reads
// together with the files through a connection of its own. After every
// event:
//   - No committed change of the other program is written over. A field it
//     committed may change afterwards only by a write of a window that read
//     the change: read anew (the answer to the question, or a move, a
//     requery, an opening), then typed over and stored. The walk cannot see
//     what the program read, so it tells an overwrite by its traces, which
//     only a window that did not read the change leaves: the field now
//     holds what a data control showed for it while it stood on the row
//     since the other program's commit without having shown the change (its
//     bound control's text, or the text of a grid edit on its window), or a
//     text the walk typed before the change that stands nowhere else in
//     the files. Anything else is a write over a change read, and ends the
//     watch of that field; a write of other fields of the row loses nothing
//     of either side. A data control stops counting as one that did not
//     read the change when it leaves the row, or shows the other program's
//     values, or holds typing over them.
//   - The question is asked only of a change: it is a failure when every
//     window loaded was loaded after the other program's last commit (and
//     the program noticed it, a few milliseconds on), and the question's
//     words in a notice that asks nothing are a failure too.
//   - Typing leaves a window only by a save, or by "read anew" the user
//     chose: kept ("Avbryt", or "Nej" where nothing is offered as new), the
//     window stays with every text box as it was when asked; stored as new,
//     the text boxes with changes not yet written stand in the table; and
//     the typing of a window that stood on a row the other program changed
//     or deleted stays in its box until it is stored (it then stands in the
//     table), the user reads anew or deletes the record, or the user changes
//     it. The window's own rules keep their ways: a value its file refuses
//     (too long, no number, empty where required), a notice of its own over
//     a value that is no number, a file held by the other program that the
//     user gave up waiting for, and, over a row the other program deleted,
//     a window that tells nothing of it. Typing found gone is tried once
//     more: the same events without the other program's changes of that
//     row, on a new drive; where the typing goes the same way there, it is
//     the window's own way (a "Tillbaka" that stores nothing) and the walk
//     goes on, on a drive that performed the events again.
//   - No record the other program made is lost or doubled: it stays unless
//     the user deletes it (a window stood on it, by its data control or, in
//     a window that shows its record through statements of its own, as the
//     key in one of its boxes; a grid row was deleted; or the register was
//     emptied), and its key stands once; a record it
//     deleted is not written again unless the user chose to store the
//     typing as a new record, typed its key, or the key stands elsewhere
//     (a copy between registers).
//   - The program holds no file between its events: the other program's
//     statements find the file free (waiting up to a second).
// A file another takes the place of (a restore the user chose) ends the
// watch of what the other program committed to it, and a start of the
// program that of every window's reads.
//
// An event is kept as a description by names (window, control, text, key),
// so a list of events can be performed again on a fresh drive; a failing
// walk is cut down to the shortest list that still fails the same way.
#pragma once

#include "platform/data/database.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zk::monkey {

// What the other program of a walk of two programs does (second_program.h):
// a statement of its own on one file, committed at once, except a hold,
// which begins a write of its own and keeps the file held, with the change
// made in it, until its release commits it.
struct OtherAction {
    enum class Kind {
        Change,    // field of row set to value
        Add,       // a row added as a copy of row, its key (field) made new: value, or the next number
        Delete,    // row deleted
        Hold,      // the file held, with a change as Change makes
        Release,   // the held file's write committed
    };
    Kind kind = Kind::Change;
    std::string file;        // relative to the drive's root, "Tavrino/kunder.mdb"
    std::string table;
    std::int64_t row = 0;
    std::string field;
    data::Value value;       // Null for a key numbered as the next number
};

struct Event {
    enum class Kind {
        Start,        // the program is started (it was not running)
        Click,
        DblClick,
        Type,         // text typed into a control, character by character
        Paste,
        Key,          // a key pressed in the control, which gets the focus first
        MouseMove,    // over a control, or over the window when control is ""
        Close,        // the window's close box
        Activate,
        ChooseItem,   // a combo box's list item
        SelectRow,    // a grid row chosen
        DblClickRow,
        EditCell,
        DeleteRow,
        Scroll,
        ClickDate,
        Open,         // a window that nothing opens, from the list of windows
        Other,        // the other program's action between two events (other)
    };
    Kind kind = Kind::Click;
    std::string form;
    std::string control;
    int index = -1;          // of a control array
    std::string text;
    int a = 0;               // key code, row, item, value or day
    int b = 0;               // shift mask or column
    std::uint64_t answers = 0;   // seeds the answers of the dialogs this event opens
    OtherAction other;           // of Kind::Other

    std::string describe() const;
};

struct Failure {
    std::string kind;        // the rule that broke
    std::string detail;
    std::size_t after = 0;   // events performed when it showed
};

struct Walk {
    std::vector<Event> events;       // the user's and, between them, the other program's
    std::size_t otherActions = 0;
    std::optional<Failure> failure;
    std::set<std::string> windowsShown;
};

struct Options {
    // A second program on the drive acts between the events (second_program.h).
    bool twoPrograms = false;
};

// A walk of at most `events` events, stopping at the first failure or
// after `seconds` (0: no limit).
Walk walk(std::uint64_t seed, std::size_t events, double seconds = 0, const Options& options = {});

// Performs exactly these events on a fresh drive (events that find no
// window or control to act on are passed over); the first failure. The
// other program runs when the list holds its actions.
std::optional<Failure> replay(const std::vector<Event>& events);

// The shortest list found within `seconds` that fails the same way.
std::vector<Event> shrink(const std::vector<Event>& events, const Failure& failure, double seconds);
// The same for any test of a list: takes away ever smaller pieces while
// what is left still fails (delta debugging). A list that does not fail is
// returned whole.
std::vector<Event> shrink(const std::vector<Event>& events,
                          const std::function<bool(const std::vector<Event>&)>& fails, double seconds);

// Whether a text reads as an engine's or the system's own English words
// rather than the program's Swedish.
bool looksEnglish(const std::string& text);
// The text without what the walk types into fields, whole or in pieces,
// as a message may quote it.
std::string withoutTypedTexts(const std::string& text);

// The report of a failed walk: seed, rule, detail and the events to repeat it.
std::string report(std::uint64_t seed, const Failure& failure, const std::vector<Event>& shortest);

} // namespace zk::monkey
