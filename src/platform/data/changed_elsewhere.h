// A write refused because another program changed or removed the record
// since this window read it (err::ChangedElsewhere). Every window that
// writes a record it has shown, bound or by a statement, tells it with this
// one question, over the window it serves, and goes on as the user answers:
//   - read the record anew, as stored now: the only answer that drops what
//     was typed;
//   - store what was typed as a new record, where the window makes records;
//   - back to the window with the typing as it was (a save, a move,
//     "Tillbaka" and the close box then stay where they are).
#pragma once

#include <exception>
#include <string>

namespace zk::forms {
class Application;
}

namespace zk::data {

enum class WayOn {
    OtherFailure,   // no conflict: tell the failure as what it is
    Kept,           // the typing stays in the window, unwritten
    ReadAnew,       // the typing is dropped, the record shown as stored now
    StoredAsNew,    // the typing is to be stored as a new record
};

// The words of the notice for a record changed or removed elsewhere.
std::string changedElsewhereQuestion(bool removed, bool canStoreAsNew);

// Asks the question; the caller carries out the answer.
WayOn askChangedElsewhere(forms::Application& app, bool removed, bool canStoreAsNew);
// The same for a failure at hand: OtherFailure, and nothing asked, when it
// is not ChangedElsewhere.
WayOn askChangedElsewhere(forms::Application& app, const std::exception& e, bool canStoreAsNew);

} // namespace zk::data
