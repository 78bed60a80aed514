// Typing in a cell of the calculation windows that its write back could
// not store (another program changed or removed the record and the user
// kept the typing, or the disk or file failed) and that stays in the
// window. Leaving the window ("Tillbaka", another calculation) tries it
// again first and does not go on while it is not stored. A question asked
// as the cell was left stops the click that left it, as a message box in
// a cell's leaving does.
//
//     } catch (const std::exception& e) {
//         if (!kept_.failed(app(), e, [this, row] { storeCell(row); }))
//             showStored();     // read anew, or a value that is refused
//     }
//     ...
//     if (!kept_.nothingWaits())   // in "Tillbaka"
//         return;
#pragma once

#include "platform/data/changed_elsewhere.h"

#include <exception>
#include <functional>
#include <utility>

namespace zk::forms {
class Application;
}

namespace zk::costing {

class KeptTyping {
public:
    // A cell's write back failed as it was left (or Enter was pressed):
    // told as tellWriteFailure tells it. True when the typing stays
    // (the user kept it, or the disk or file failed), `again` writing it
    // again; false when the window is to show what is stored (`way` says
    // whether it was read anew).
    bool failed(forms::Application& app, const std::exception& e, std::function<void()> again,
                data::WayOn* way = nullptr);
    // A failed write was told (asked or shown); asLeft when the cell's
    // leaving told it.
    void told(bool asLeft)
    {
        ++told_;
        if (asLeft)
            justTold_ = true;
    }
    // The typing stays unstored; `again` writes it again.
    void keep(std::function<void()> again)
    {
        waiting_ = true;
        again_ = std::move(again);
    }
    // The cells show what is stored: nothing waits.
    void shownAsStored() { waiting_ = false; }
    // The user went on in the window after what was told.
    void focusMoved() { justTold_ = false; }
    // Whether leaving the window goes on: not right after a cell's leaving
    // told a failure, and not while kept typing cannot be stored (tried
    // again, and told again, here).
    bool nothingWaits()
    {
        if (std::exchange(justTold_, false))
            return false;
        if (!waiting_ || !again_)
            return true;
        const int before = told_;
        again_();
        justTold_ = false;
        return !waiting_ && told_ == before;
    }

private:
    bool waiting_ = false;
    bool justTold_ = false;
    int told_ = 0;
    std::function<void()> again_;
};

} // namespace zk::costing
