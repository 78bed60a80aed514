// Acts as the user. Tests call it directly; the Qt front end turns real
// input into the same calls, so both run the same event semantics.
#pragma once

#include "platform/forms/application.h"

#include <string_view>

namespace zk::forms {

class Driver {
public:
    explicit Driver(Application& app) : app_(app) {}

    // Mouse: the focus moves first (the left field's LostFocus runs before
    // the button's Click), then Click.
    void click(Control& c);
    void dblClick(Control& c);
    // A move over a control raises MouseLeave of the control the mouse was
    // over before, when that is another; an input-transparent control takes
    // no mouse input (what lies beneath it does): a move over it only
    // leaves the control the mouse was over.
    void mouseMove(Control& c, double x = 0, double y = 0);
    void mouseMove(Form& f, double x = 0, double y = 0);   // over the background
    // The mouse left the control for somewhere no move tells (out of the
    // window): its MouseLeave, when it was the control under the mouse.
    void mouseLeave(Control& c);
    void mouseDown(Control& c, int button = 1);
    // Mouse down and click on the window's background; the window becomes
    // the active one first.
    void mouseDownForm(Form& f, int button = 1);
    void clickForm(Form& f);

    // Keyboard. type() focuses the control and sends each character as
    // KeyDown, KeyPress (which may swallow or replace it), insertion at the
    // caret, Change, KeyUp; "\r" or "\n" is the Enter key.
    void type(Control& c, std::string_view text);
    // A key to the focused control of the active window: Enter, Esc, Tab,
    // Backspace, Delete, PageDown, F-keys, Ctrl+letters (shift mask). A
    // text box takes the editing keys of a desktop text box: Home, End,
    // Left and Right move the caret, with Shift they select, with Ctrl the
    // arrows go by words; Ctrl+A, C, X, V and Z select all, copy, cut,
    // paste and undo, after their KeyPress with the control character.
    void press(int keyCode, int shift = 0);
    void focus(Control& c);
    // Pastes as the context menu would: no KeyPress, Change fires. A paste
    // the box's paste checks refuse leaves it as it was (as Ctrl+V does).
    void paste(TextBox& c, std::string_view text);
    void select(TextBox& c, int start, int length);
    // A selection the user made with the mouse, from where it began to
    // where the caret stands.
    void selectRange(TextBox& c, int anchor, int caret);

    void closeByTitleBar(Form& f);
    void activate(Form& f);
    // The user moved or resized the window on the screen: its outer place
    // and size in twips become the window's Left, Top, Width and Height.
    void placeForm(Form& f, int left, int top, int width, int height);
    // Chooses an entry of a list; choosing the one it shows runs its Click
    // again.
    void chooseCombo(ComboBox& c, int index);
    // Drags the thumb to a value; it stops at either end of the bar.
    void scroll(VScrollBar& s, int value);
    // Grids: choosing a cell moves the data control to its row (writing
    // the record left) and makes its column current, then RowColChange; a
    // refused move keeps the cell. A cell edit chooses the cell, asks the
    // grid's BeforeColUpdate and writes the value, false when it was
    // refused. The edit and the deletion act on the record the user chose:
    // when the move stored a record being added first and the rows were
    // read again, that record may stand at another row, where the move went.
    void selectGridRow(DataGrid& g, int row);
    void selectGridCell(DataGrid& g, int row, int col);
    void dblClickGridRow(DataGrid& g, int row);
    bool editGridCell(DataGrid& g, int row, int col, std::string_view value);
    void deleteGridRow(DataGrid& g, int row);
    // A day of the calendar clicked: it becomes the Value, then DateClick.
    void clickDate(MonthView& m, double date);
    // The second click of a double click on a day (the first came through
    // clickDate): the day becomes the Value, then DateDblClick.
    void dblClickDate(MonthView& m, double date);
    // The user pages the calendar to another month (its arrows or its month
    // and year menus). As the system's calendar moves the selection with the
    // page, the same day of that month (its last day when the month is
    // shorter) becomes the Value; then Click.
    void pageMonth(MonthView& m, int year, int month);

private:
    void keyTo(Control* target, int keyCode, int shift, int ascii);
    // Chooses a cell (selectGridCell); the row the chosen record stands at
    // after the move.
    int chooseGridCell(DataGrid& g, int row, int col);
    Application& app_;
};

} // namespace zk::forms
