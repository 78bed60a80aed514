/*
 * Turns four arrow buttons into moves through a data control's records. One table pairs each
 * button with its caption and arrow, and both placing and wiring go through it. A click only calls
 * the window's own callback with its arrow; the callback then decides how to move, for instance
 * through moveAndEdit, and how to report a failure.
 */
#include "common/browse_buttons.h"

#include "common/look.h"

#include <array>

namespace zk::common {

void moveByButton(data::DataControl& data, data::DataControl::Arrow arrow)
{
    auto& rs = data.recordset();
    switch (arrow) {
    case data::DataControl::Arrow::First:
        rs.moveFirst();
        break;
    case data::DataControl::Arrow::Previous:
        rs.movePrevious();
        // Stepping back from the first record leaves the set before it, with no current record;
        // returning to the first keeps the window on one. Next does the same at the other end with
        // eof.
        if (rs.bof())
            rs.moveFirst();
        break;
    case data::DataControl::Arrow::Next:
        rs.moveNext();
        if (rs.eof())
            rs.moveLast();
        break;
    case data::DataControl::Arrow::Last:
        rs.moveLast();
        break;
    }
}

void moveAndEdit(data::DataControl& data, data::DataControl::Arrow arrow)
{
    // The move comes first because edit() applies to the current record. If the move throws, no
    // editing is begun.
    moveByButton(data, arrow);
    data.recordset().edit();
}

int moveAction(data::DataControl::Arrow arrow)
{
    switch (arrow) {
    case data::DataControl::Arrow::First:
        return data::action::MoveFirst;
    case data::DataControl::Arrow::Previous:
        return data::action::MovePrevious;
    case data::DataControl::Arrow::Next:
        return data::action::MoveNext;
    case data::DataControl::Arrow::Last:
        return data::action::MoveLast;
    }
    // Reached only by a value that matches none of the four cases.
    return data::action::MoveNext;
}

namespace {

using Arrow = data::DataControl::Arrow;

struct Move {
    forms::CommandButton* button;
    const char* caption;
    Arrow arrow;
};

// Holds pointers to the window's buttons, not copies. The range-for in each caller keeps the
// returned array alive for the whole loop.
std::array<Move, 4> movesOf(const BrowseButtons& buttons)
{
    return {{{&buttons.first, "<<-", Arrow::First},
             {&buttons.previous, "<-", Arrow::Previous},
             {&buttons.next, "->", Arrow::Next},
             {&buttons.last, "->>", Arrow::Last}}};
}

} // namespace

void wireBrowseButtons(const BrowseButtons& buttons, const std::function<void(data::DataControl::Arrow)>& browse)
{
    // Each handler keeps its own copy of browse and of the arrow, since m is gone long before a
    // click comes.
    for (const Move& m : movesOf(buttons))
        m.button->Click.set([browse, arrow = m.arrow] { browse(arrow); });
}

void placeBrowseButtons(const BrowseButtons& buttons, const BrowseRow& row,
                        const std::function<void(data::DataControl::Arrow)>& browse)
{
    int left = row.left;
    for (const Move& m : movesOf(buttons)) {
        placeButton(*m.button, m.caption, left, row.top, row.width, row.height);
        // With left 5400, width 495 and step 540 the buttons stand at 5400, 5940, 6480 and 7020,
        // with gaps of 45.
        left += row.step;
    }
    wireBrowseButtons(buttons, browse);
}

} // namespace zk::common
