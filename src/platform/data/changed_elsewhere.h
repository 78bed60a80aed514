// A write refused because another program changed or removed the record
// since this window read it (err::ChangedElsewhere). Every window that
// writes a record it has shown, bound or by a statement, tells it with this
// one question, over the window it serves, and goes on as the user answers:
//   - read the record anew, as stored now: the only answer that drops what
//     was typed;
//   - store what was typed as a new record, where the window makes records;
//   - back to the window with the typing as it was (a save, a move,
//     "Tillbaka" and the close box then stay where they are).
//
// The windows carry out the answer with one piece (answerChangedElsewhere),
// bound windows through their data control, windows that write by
// statements themselves; each gives only its own steps (ChangedElsewhereWays).
#pragma once

#include <exception>
#include <functional>
#include <string>

namespace zk {
class RuntimeError;
}

namespace zk::forms {
class Application;
class Form;
}

namespace zk::data {

enum class WayOn {
    OtherFailure,   // no conflict: tell the failure as what it is
    Kept,           // the typing stays in the window, unwritten
    ReadAnew,       // the typing is dropped, the record shown as stored now
    StoredAsNew,    // the typing is to be stored as a new record
};

// What a step that met the question does once the record was read anew: a
// step of the user's that stays in the window (a move, a find, "Ny") stops
// there, so that the user sees the record as stored now; a step that
// leaves the window ("Tillbaka", the close box, code of another window that
// takes it elsewhere) goes on.
enum class AfterReadAnew { Stop, GoOn };
// Whether the step goes on after the answer `way`: stored as new, or read
// anew where the step goes on then; never with the typing kept.
bool stepGoesOn(WayOn way, AfterReadAnew afterReadAnew);
// The write of a step of the user's that writes the record shown and then
// goes elsewhere (another record, a new one, a search, another window):
// runs `write`. A write that fails is told by `tell`, called while the
// failure is handled (another program's change: the one question, and the
// answer carried out), which gives the way on. True when the step goes
// on: the record was written, or the answer lets it (stepGoesOn); the
// caller then takes the rest of the step.
bool writtenForStep(const std::function<void()>& write, const std::function<WayOn(const std::exception&)>& tell,
                    AfterReadAnew afterReadAnew);

// The words of the notice for a record changed or removed elsewhere.
std::string changedElsewhereQuestion(bool removed, bool canStoreAsNew);

// Asks the question; the caller carries out the answer.
WayOn askChangedElsewhere(forms::Application& app, bool removed, bool canStoreAsNew);
// The same for a failure at hand: OtherFailure, and nothing asked, when it
// is not ChangedElsewhere.
WayOn askChangedElsewhere(forms::Application& app, const std::exception& e, bool canStoreAsNew);

// A window's own steps for the answers; each raises when it fails.
struct ChangedElsewhereWays {
    // Stores what the window shows as a new record; unset where the window
    // makes no records (the question does not offer it then).
    std::function<void()> storeAsNew = {};
    // Drops what was typed and shows the record as stored now; `removed`:
    // another program removed it, and the window shows what stands in its
    // place. Unset: nothing to do but drop the typing (the caller's part).
    std::function<void(bool removed)> readAnew = {};
    // The window's own notice of a value its file refuses (too long, not a
    // number, a second of a unique key); unset: the data control's message.
    std::function<void(const RuntimeError&)> tellRefused = {};
    // For records no two of which share a name that the typing keeps (the
    // cards): only a record another program removed may be stored as new.
    bool newOnlyWhenRemoved = false;
};

// For a write that failed with e: when another program changed or removed
// the record (err::ChangedElsewhere), the one question over `window` (shown
// first if it was hidden), and the answer carried out by the window's
// steps. A step that fails is told as what it is (tellWayOnFailure), and
// Kept returned: the typing stays in the window, unwritten. OtherFailure,
// and nothing asked or told, for any other failure.
WayOn answerChangedElsewhere(forms::Form& window, const std::exception& e, const ChangedElsewhereWays& ways);

// A failure met while the way on `tried` is carried out, told once as what
// it is: a value its file refuses by the window's notice (tellRefused, when
// given), a failure of the disk or of the data file by the storage notice
// (when one is set), anything else, or all of it without them, by the data
// control's message for it.
void tellWayOnFailure(forms::Application& app, const std::exception& e, WayOn tried,
                      const std::function<void(const RuntimeError&)>& tellRefused = {});

// The program's notice of a failure of the disk or the data files (a full
// disk, a folder that cannot be written, a file that cannot be read or that
// another program holds) met while the way on `tried` was carried out, with
// what was typed kept in the window. True when e is such a failure and was
// told. Set once, by the module of the program's notices.
using StorageNotice = std::function<bool(forms::Application& app, const std::exception& e, WayOn tried)>;
void setStorageNotice(StorageNotice notice);

} // namespace zk::data
