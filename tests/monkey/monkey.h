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
//   - no error went uncaught,
//   - no message box or notice carries an engine's English text or a path
//     of this machine,
//   - while the program runs, a window is on the screen,
//   - every loaded window is in the list of windows,
//   - the mouse pointer is back to normal.
// At the end (and at every end of the program) every database file on the
// drive passes SQLite's integrity check and no half-made file is left.
//
// An event is kept as a description by names (window, control, text, key),
// so a list of events can be performed again on a fresh drive; a failing
// walk is cut down to the shortest list that still fails the same way.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zk::monkey {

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
    };
    Kind kind = Kind::Click;
    std::string form;
    std::string control;
    int index = -1;          // of a control array
    std::string text;
    int a = 0;               // key code, row, item, value or day
    int b = 0;               // shift mask or column
    std::uint64_t answers = 0;   // seeds the answers of the dialogs this event opens

    std::string describe() const;
};

struct Failure {
    std::string kind;        // the rule that broke
    std::string detail;
    std::size_t after = 0;   // events performed when it showed
};

struct Walk {
    std::vector<Event> events;
    std::optional<Failure> failure;
    std::set<std::string> windowsShown;
};

// A walk of at most `events` events, stopping at the first failure or
// after `seconds` (0: no limit).
Walk walk(std::uint64_t seed, std::size_t events, double seconds = 0);

// Performs exactly these events on a fresh drive (events that find no
// window or control to act on are passed over); the first failure.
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
