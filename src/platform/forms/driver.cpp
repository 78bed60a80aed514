/*
 * Plays a user's mouse, keyboard and grid actions against the forms model by calling the events
 * and setters that such an action leads to. Nearly all of it runs inside app_.dispatch; select and
 * selectRange set the selection directly. Typed and pressed keys meet in keyTo, which takes a key
 * through the form's preview, the default and cancel buttons, the focused control's events and
 * finally the built-in editing. Since a handler can move the focus or unload a form midway, focus
 * and loaded state are read again between steps. The free functions ahead of the Driver methods do
 * the caret and text work for keyTo and paste.
 */
#include "platform/forms/driver.h"

#include "platform/system/text.h"

#include <algorithm>

namespace zk::forms {

namespace {

// KeyDown code of a typed character, as the keyboard would give it.
int keyCodeFor(char32_t ch, int& shift)
{
    shift = 0;
    // Both cases of a letter share the capital's code and differ in shift alone: 'a' gives 65 with
    // shift 0, 'A' gives 65 with ShiftMask.
    if (ch >= 'a' && ch <= 'z')
        return static_cast<int>(ch - 'a' + 'A');
    if (ch >= 'A' && ch <= 'Z') {
        shift = key::ShiftMask;
        return static_cast<int>(ch);
    }
    if ((ch >= '0' && ch <= '9') || ch == ' ')
        return static_cast<int>(ch);
    switch (ch) {
    case ',': return 188;
    case '-': return 189;
    case '.': return 190;
    case '\'': return 191;
    case '+': return 187;
    case '|': return 220;
    default: return 0;
    }
}

bool isTextBox(const Control* c) { return c && c->kind() == ControlKind::TextBox; }

// Deletes the character before the caret (a CR LF pair goes as one).
void backspace(TextBox& t)
{
    if (t.selLength() > 0) {
        t.replaceSelection("");
        return;
    }
    int s = t.selStart();
    if (s == 0)
        return;
    // With the caret at 4 in "ab\r\n" the two characters from 2 are the pair, so n is 2 and both
    // go; a lone CR or LF would leave half a line break.
    int n = (s >= 2 && text::mid(t.text(), s - 2, 2) == "\r\n") ? 2 : 1;
    t.setSelStart(s - n);
    t.setSelLength(n);
    t.replaceSelection("");
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n'; }

// One character left or right of a position; a CR LF pair is one step.
int stepLeft(const std::u32string& s, int pos)
{
    if (pos <= 0)
        return 0;
    // In "a\r\nb" position 3 steps to 1, never to 2, which would put the caret inside the pair.
    // The pos >= 2 test keeps the index pos - 2 in range.
    if (pos >= 2 && s[static_cast<std::size_t>(pos - 2)] == U'\r' && s[static_cast<std::size_t>(pos - 1)] == U'\n')
        return pos - 2;
    return pos - 1;
}

int stepRight(const std::u32string& s, int pos)
{
    const int len = static_cast<int>(s.size());
    if (pos >= len)
        return len;
    if (pos + 1 < len && s[static_cast<std::size_t>(pos)] == U'\r' && s[static_cast<std::size_t>(pos + 1)] == U'\n')
        return pos + 2;
    return pos + 1;
}

// Ctrl+Left: the start of the word before the position (or the one it
// stands in); Ctrl+Right: the start of the next word, or the end.
int wordLeft(const std::u32string& s, int pos)
{
    // White space goes first, then the word: in "one two" position 4 skips the space and lands on
    // 0, while position 5 stops at 4.
    while (pos > 0 && isSpace(s[static_cast<std::size_t>(pos - 1)]))
        --pos;
    while (pos > 0 && !isSpace(s[static_cast<std::size_t>(pos - 1)]))
        --pos;
    return pos;
}

int wordRight(const std::u32string& s, int pos)
{
    const int len = static_cast<int>(s.size());
    // The reverse order of wordLeft: the rest of the word, then the space after it. In "one  two"
    // position 1 runs to 3 and then to 5.
    while (pos < len && !isSpace(s[static_cast<std::size_t>(pos)]))
        ++pos;
    while (pos < len && isSpace(s[static_cast<std::size_t>(pos)]))
        ++pos;
    return pos;
}

bool isLineEnd(char32_t c) { return c == U'\r' || c == U'\n'; }

// The start and the end of the line (of a multi-line box) a position
// stands in.
int lineStart(const std::u32string& s, int pos)
{
    while (pos > 0 && !isLineEnd(s[static_cast<std::size_t>(pos - 1)]))
        --pos;
    return pos;
}

int lineEnd(const std::u32string& s, int pos)
{
    while (pos < static_cast<int>(s.size()) && !isLineEnd(s[static_cast<std::size_t>(pos)]))
        ++pos;
    return pos;
}

// Up and Down in a multi-line box: the same column of the line before or
// after, or its end when it is shorter; from the first line to the start,
// from the last to the end.
int lineUp(const std::u32string& s, int caret)
{
    const int start = lineStart(s, caret);
    if (start == 0)
        return 0;
    // From the line's start one step left crosses the whole line break, which gives the end of the
    // line before. In "abcd\r\nef\r\nghij" a caret at 13 has start 10 and column 3; prevEnd is 8,
    // prevStart 6, and min(6 + 3, 8) puts it at 8. The column is not remembered: a second Up from
    // 8 counts column 2 and goes to 2.
    const int prevEnd = stepLeft(s, start);
    const int prevStart = lineStart(s, prevEnd);
    return std::min(prevStart + (caret - start), prevEnd);
}

int lineDown(const std::u32string& s, int caret)
{
    const int end = lineEnd(s, caret);
    if (end == static_cast<int>(s.size()))
        return end;
    // The mirror of lineUp, with stepRight crossing the line break. In the same text a caret at 3
    // has end 4 and nextStart 6, and min(6 + 3, 8) gives 8.
    const int nextStart = stepRight(s, end);
    return std::min(nextStart + (caret - lineStart(s, caret)), lineEnd(s, nextStart));
}

// The caret keys of a text box: Home, End, Left, Right, and in a
// multi-line box Up and Down; with Shift the selection runs from its
// anchor to where the caret goes, with Ctrl Left and Right go by words.
// Without Shift an arrow ends a selection at its own side. In a
// multi-line box Home and End keep to the caret's line, with Ctrl they go
// to the text's start and end.
void moveCaret(TextBox& t, int keyCode, int shift)
{
    // Decoded to one element per character, so that caret positions can index it; in the UTF-8
    // string a character may take several bytes.
    const std::u32string s = text::toU32(t.text());
    const bool extend = (shift & key::ShiftMask) != 0;
    const bool byWord = (shift & key::CtrlMask) != 0;
    // Ctrl switches off the line rule, so Ctrl+Home and Ctrl+End take the single-line path to 0
    // and to the text's length.
    const bool byLine = t.multiLine() && !byWord;
    const int caret = t.caret();
    int to = caret;
    switch (keyCode) {
    case key::Home: to = byLine ? lineStart(s, caret) : 0; break;
    case key::End: to = byLine ? lineEnd(s, caret) : static_cast<int>(s.size()); break;
    case key::Up:
        if (!t.multiLine())
            return;
        to = lineUp(s, caret);
        break;
    case key::Down:
        if (!t.multiLine())
            return;
        to = lineDown(s, caret);
        break;
    case key::Left:
        if (!extend && !byWord && t.selLength() > 0)
            to = t.selStart();
        else
            to = byWord ? wordLeft(s, caret) : stepLeft(s, caret);
        break;
    case key::Right:
        if (!extend && !byWord && t.selLength() > 0)
            to = t.selStart() + t.selLength();
        else
            to = byWord ? wordRight(s, caret) : stepRight(s, caret);
        break;
    default: return;
    }
    // The anchor stays and only the caret's end moves: with anchor 2 and caret 5, Shift+Left
    // selects from 2 to 4, and going on past 2 turns the selection round.
    if (extend)
        t.selectRange(t.anchor(), to);
    else
        t.setSelStart(to);
}

// A paste the box's checks let through replaces the selection, with what
// they left of it.
void pasteInto(TextBox& t, const std::string& pasted)
{
    if (t.locked())
        return;
    // No value from checkedPaste means the paste was refused, and the selection then stays as it
    // was. An empty string is a value and deletes the selection.
    if (std::optional<std::string> entered = t.checkedPaste(pasted))
        t.replaceSelection(*entered);
}

void deleteForward(TextBox& t)
{
    if (t.selLength() == 0) {
        // Without a selection, the character after the caret is selected first, or both halves of
        // a CR LF pair. At the end of the text there is nothing to select, hence the second length
        // test before replacing.
        int n = text::mid(t.text(), t.selStart(), 2) == "\r\n" ? 2 : 1;
        t.setSelLength(n);
    }
    if (t.selLength() > 0)
        t.replaceSelection("");
}

} // namespace

void Driver::click(Control& c)
{
    if (c.inputTransparent())
        return;
    app_.dispatch([&] {
        // The form comes forward even when the control turns out to be hidden or disabled; only
        // the control's own reaction is held back.
        if (c.form().visible())
            app_.activate(c.form());
        if (!c.visible() || !c.enabled())
            return;
        if (c.kind() != ControlKind::Menu && c.canTakeFocusNow()) {
            app_.requestFocus(c);
            // The focus events run before the click, so that handlers for leaving the old control
            // finish first. One of them may unload the form, and then the click is dropped.
            app_.runPendingFocusEvents();
            if (!c.form().loaded())
                return;
        }
        // Option buttons and check boxes are driven through their value; the other kinds get their
        // Click called directly.
        switch (c.kind()) {
        case ControlKind::OptionButton:
            static_cast<OptionButton&>(c).setValue(true);
            break;
        case ControlKind::CheckBox: {
            auto& box = static_cast<CheckBox&>(c);
            // Only 1 counts as checked here: 1 goes to 0, and whatever else the box holds goes to
            // 1.
            box.setValue(box.value() == 1 ? 0 : 1);
            break;
        }
        default:
            c.Click();
        }
    });
}

void Driver::dblClick(Control& c)
{
    if (c.inputTransparent())
        return;
    app_.dispatch([&] {
        if (!c.visible() || !c.enabled())
            return;
        if (c.canTakeFocusNow()) {
            app_.requestFocus(c);
            app_.runPendingFocusEvents();
        }
        c.DblClick();
    });
}

void Driver::mouseMove(Control& c, double x, double y)
{
    app_.dispatch([&] {
        // Over an input-transparent control the mouse is over what lies
        // beneath, which the model does not know: it has left the control
        // it was over.
        if (c.inputTransparent())
            app_.moveMouseOver(nullptr);
        else
            app_.mouseMoveOver(c, x, y);
    });
}

void Driver::mouseMove(Form& f, double x, double y)
{
    app_.dispatch([&] {
        // The bare form is no control, so the control the mouse was over is left before the form
        // gets its own MouseMove.
        app_.moveMouseOver(nullptr);
        if (f.loaded())
            f.MouseMove(0, 0, x, y);
    });
}

void Driver::mouseLeave(Control& c)
{
    app_.dispatch([&] {
        // A leave for a control the mouse is no longer over is ignored, or it would undo a later
        // move onto another control.
        if (app_.mouseOver() == &c)
            app_.moveMouseOver(nullptr);
    });
}

void Driver::mouseDown(Control& c, int button)
{
    if (c.inputTransparent())
        return;
    app_.dispatch([&] { c.MouseDown(button, 0, 0, 0); });
}

void Driver::mouseDownForm(Form& f, int button)
{
    app_.dispatch([&] {
        app_.activate(f);
        f.MouseDown(button, 0, 0, 0);
    });
}

void Driver::clickForm(Form& f)
{
    app_.dispatch([&] {
        app_.activate(f);
        f.Click();
    });
}

void Driver::focus(Control& c)
{
    app_.dispatch([&] {
        if (c.form().visible())
            app_.activate(c.form());
        if (c.canTakeFocusNow())
            app_.requestFocus(c);
    });
}

// The control is focused once, at the start. Each character then goes to whatever has the focus at
// that moment, so a handler that moves the focus sends the rest of the text elsewhere.
void Driver::type(Control& c, std::string_view chars)
{
    focus(c);
    for (char32_t ch : text::toU32(chars)) {
        app_.dispatch([&] {
            Control* target = app_.focused();
            // CR and LF each count as one Enter, so "\r\n" in the typed text presses it twice.
            if (ch == U'\r' || ch == U'\n') {
                keyTo(target, key::Return, 0, 13);
                return;
            }
            int shift = 0;
            int code = keyCodeFor(ch, shift);
            keyTo(target, code, shift, static_cast<int>(ch));
        });
    }
}

void Driver::press(int keyCode, int shift)
{
    app_.dispatch([&] {
        int ascii = 0;
        switch (keyCode) {
        case key::Return: ascii = 13; break;
        case key::Escape: ascii = 27; break;
        case key::Back: ascii = 8; break;
        case key::Space: ascii = 32; break;
        default:
            // Ctrl with a letter gives its control code, the letter's place in the alphabet:
            // Ctrl+C is 67 - 65 + 1 = 3 and Ctrl+V is 22, the values keyTo tests for. Other keys
            // keep 0 and bring no KeyPress, so a plain letter pressed here enters no text; type
            // does that.
            if ((shift & key::CtrlMask) && keyCode >= 'A' && keyCode <= 'Z')
                ascii = keyCode - 'A' + 1;
        }
        keyTo(app_.focused(), keyCode, shift, ascii);
    });
}

void Driver::keyTo(Control* target, int keyCode, int shift, int ascii)
{
    // Without a focused control the active form still gets its preview and its default and cancel
    // buttons.
    Form* f = target ? &target->form() : app_.activeForm();
    if (!f)
        return;

    // Tab is dealt with before any key event, so neither the form nor the control sees a KeyDown
    // for it.
    if (keyCode == key::Tab) {
        std::vector<Control*> order = f->tabOrder();
        if (order.empty())
            return;
        auto it = std::find(order.begin(), order.end(), target);
        std::size_t i = it == order.end() ? 0 : static_cast<std::size_t>(it - order.begin());
        std::size_t n = order.size();
        // Adding n before subtracting keeps the unsigned index from wrapping below 0: of three
        // controls, Shift+Tab on the first gives (0 + 3 - 1) % 3 = 2, and Tab on the last gives 0.
        // A target outside the tab order, or none, starts at the first control.
        std::size_t next = it == order.end() ? 0 : ((shift & key::ShiftMask) ? (i + n - 1) % n : (i + 1) % n);
        app_.requestFocus(*order[next], FocusBy::Key);
        return;
    }

    if (f->keyPreview) {
        // The form sees the key ahead of the control, and a code of 0 afterwards ends the key
        // here, before the default and cancel buttons.
        f->KeyDown(keyCode, shift);
        if (keyCode == 0)
            return;
    }

    // Enter and Esc press the window's default and cancel buttons.
    if (keyCode == key::Return && (!target || target->kind() != ControlKind::CommandButton)) {
        // A focused command button is excepted, so that Enter clicks that one further down. Once
        // the default button is pressed the control gets no event at all; a multi-line text box
        // therefore takes a line break from Enter only on a form without a default button.
        if (Control* b = f->defaultButton()) {
            b->Click();
            return;
        }
    }
    if (keyCode == key::Escape) {
        if (Control* b = f->cancelButton()) {
            b->Click();
            return;
        }
    }
    if (!target)
        return;

    target->KeyDown(keyCode, shift);
    // Matters only for keys without a character, such as the arrows: a code of 0 after KeyDown
    // stops their built-in effect. A character still goes on to KeyPress.
    bool keyKept = keyCode != 0;

    if (ascii != 0) {
        // KeyDown may have unloaded the form, hence the test. The form's KeyPress comes first, and
        // ascii is tested again after each handler, so that 0 stops both the next handler and the
        // built-in effect.
        if (f->keyPreview && f->loaded())
            f->KeyPress(ascii);
        if (ascii != 0)
            target->KeyPress(ascii);
        if (ascii != 0) {
            if (isTextBox(target)) {
                auto& t = static_cast<TextBox&>(*target);
                Screen& screen = app_.screen();
                if (ascii == 13) {
                    if (t.multiLine() && !t.locked())
                        t.replaceSelection("\r\n");
                } else if (ascii == 8) {
                    if (!t.locked())
                        backspace(t);
                } else if (ascii == 3) {
                    // Nothing selected, nothing copied: the clipboard stays.
                    if (t.selLength() > 0)
                        screen.clipboard = t.selText();
                } else if (ascii == 24) {
                    // Cutting copies first, and does so from a locked box too, where only the
                    // removal is left out. The removal is a paste of nothing, so it passes through
                    // the box's paste checks as well.
                    if (t.selLength() > 0) {
                        screen.clipboard = t.selText();
                        if (!t.locked())
                            pasteInto(t, "");
                    }
                } else if (ascii == 22) {
                    pasteInto(t, screen.clipboard);
                } else if (ascii == 1) {
                    t.selectAll();
                } else if (ascii == 26) {
                    if (!t.locked())
                        t.undo();
                } else if (ascii >= 32) {
                    // A maxLength of 0 sets no limit. Selected characters are about to be replaced
                    // and do not count: with a limit of 5, five characters and two of them
                    // selected, 5 - 2 = 3 leaves room; with none selected the character is
                    // dropped.
                    bool full = t.maxLength() > 0 &&
                                text::length(t.text()) - t.selLength() >= t.maxLength();
                    if (!t.locked() && !full)
                        t.replaceSelection(text::fromCodePoint(static_cast<char32_t>(ascii)));
                }
            } else if (target->kind() == ControlKind::CommandButton && (ascii == 13 || ascii == 32)) {
                target->Click();
            } else if (target->kind() == ControlKind::CheckBox && ascii == 32) {
                auto& box = static_cast<CheckBox&>(*target);
                box.setValue(box.value() == 1 ? 0 : 1);
            } else if (target->kind() == ControlKind::OptionButton && ascii == 32) {
                static_cast<OptionButton&>(*target).setValue(true);
            }
        }
    } else if (keyKept && isTextBox(target)) {
        // Keys that carry no character. Moving and scrolling work in a locked box; only Delete
        // asks for an unlocked one.
        auto& t = static_cast<TextBox&>(*target);
        switch (keyCode) {
        case key::Delete:
            if (!t.locked())
                deleteForward(t);
            break;
        case key::PageDown:
            if (t.multiLine())
                t.setScrollLine(t.scrollLine() + 10);
            break;
        case key::PageUp:
            if (t.multiLine())
                t.setScrollLine(t.scrollLine() - 10);
            break;
        case key::Home:
        case key::End:
        case key::Left:
        case key::Right:
        case key::Up:
        case key::Down:
            moveCaret(t, keyCode, shift);
            break;
        default: break;
        }
    }

    // The handlers above may have unloaded the form, and its controls then get no KeyUp.
    if (target->form().loaded())
        target->KeyUp(keyCode, shift);
}

void Driver::paste(TextBox& c, std::string_view chars)
{
    focus(c);
    // Takes the same path as Ctrl+V, with the same lock and checks, but the text comes from the
    // caller and the clipboard is left alone.
    app_.dispatch([&] { pasteInto(c, std::string(chars)); });
}

void Driver::select(TextBox& c, int start, int length)
{
    c.setSelStart(start);
    c.setSelLength(length);
}

void Driver::selectRange(TextBox& c, int anchor, int caret) { c.selectRange(anchor, caret); }

void Driver::closeByTitleBar(Form& f)
{
    app_.dispatch([&] {
        // A form without a controlBox has no title bar button to close it by, so the call does
        // nothing.
        if (f.loaded() && f.controlBox)
            app_.unloadForm(f, true);
    });
}

void Driver::activate(Form& f)
{
    app_.dispatch([&] { app_.activate(f); });
}

void Driver::placeForm(Form& f, int left, int top, int width, int height)
{
    app_.dispatch([&] {
        if (!f.loaded())
            return;
        // Only what differs is set, so placing a form where it already stands makes no move or
        // size call.
        if (f.left() != left || f.top() != top)
            f.move(left, top);
        if (f.width() != width)
            f.setWidth(width);
        if (f.height() != height)
            f.setHeight(height);
    });
}

void Driver::chooseCombo(ComboBox& c, int index)
{
    focus(c);
    // Choosing the entry the list shows is a choice too: its Click runs.
    app_.dispatch([&] {
        if (index == c.listIndex())
            c.Click();
        else
            c.setListIndex(index);
    });
}

void Driver::scroll(VScrollBar& s, int value)
{
    // The thumb stops at either end of the bar.
    const int lo = std::min(s.min(), s.max()), hi = std::max(s.min(), s.max());
    app_.dispatch([&] {
        // A bar may run backwards, with min above max, and std::clamp needs its bounds in order,
        // which is why they were sorted: min 10, max 0 and value 12 give 10. Scroll is called even
        // when the value stays the same.
        s.setValue(std::clamp(value, lo, hi));
        s.Scroll();
    });
}

void Driver::selectGridRow(DataGrid& g, int row) { selectGridCell(g, row, g.col()); }

void Driver::selectGridCell(DataGrid& g, int row, int col) { chooseGridCell(g, row, col); }

// Moves the grid to a cell and returns the row where the chosen record then stands, which can
// differ from the one asked for. Callers that go on to change the row must use the returned
// number. Without a source the row comes back unchanged and no event runs.
int Driver::chooseGridCell(DataGrid& g, int row, int col)
{
    focus(g);
    int chosen = row;
    app_.dispatch([&] {
        if (!g.source())
            return;
        // Read before the move, since a negative row tells that a record was being added. If row 3
        // is chosen then and storing the new record pushes the chosen one down, now is 4, chosen
        // becomes 4, and the column is set on that row.
        const int before = g.source()->gridCurrentRow();
        if (row != before)
            g.source()->gridMoveTo(row);
        // A record being added (no row current), stored before the move,
        // may have put the chosen record at another row: the move went there.
        const int now = g.source()->gridCurrentRow();
        if (before < 0 && now >= 0)
            chosen = now;
        // A refused move leaves the cell where it was.
        if (now == chosen)
            g.setCol(col);
        // Runs whether or not the row or column changed.
        g.RowColChange();
    });
    return chosen;
}

void Driver::dblClickGridRow(DataGrid& g, int row)
{
    selectGridRow(g, row);
    app_.dispatch([&] { g.DblClick(); });
}

bool Driver::editGridCell(DataGrid& g, int row, int col, std::string_view value)
{
    // The row is taken anew from the move, because storing a record being added can shift it; the
    // old number could write into a different record.
    row = chooseGridCell(g, row, col);
    bool written = false;
    app_.dispatch([&] {
        if (!g.source() || !g.allowUpdate)
            return;
        const std::string text(value);
        int cancel = 0;
        // The handler sees the new text before anything is written. A cancel other than 0 leaves
        // the source untouched, refreshes the view and makes the result false.
        g.BeforeColUpdate(col, text, cancel);
        if (cancel != 0) {
            g.refreshView();
            return;
        }
        written = g.source()->gridSetCell(row, col, text);
    });
    return written;
}

void Driver::deleteGridRow(DataGrid& g, int row)
{
    // As in editGridCell, the row returned by the move is the one to delete; g.col() keeps the
    // column where it is.
    row = chooseGridCell(g, row, g.col());
    app_.dispatch([&] {
        if (g.source() && g.allowDelete)
            g.source()->gridDeleteRow(row);
    });
}

void Driver::clickDate(MonthView& m, double date)
{
    focus(m);
    app_.dispatch([&] {
        // The value is set first, so that the DateClick handler finds the calendar already
        // changed.
        m.setValue(date);
        m.DateClick(date);
    });
}

void Driver::dblClickDate(MonthView& m, double date)
{
    focus(m);
    app_.dispatch([&] {
        m.setValue(date);
        m.DateDblClick(date);
    });
}

void Driver::pageMonth(MonthView& m, int year, int month)
{
    focus(m);
    app_.dispatch([&] {
        // Paging moves the selected date along with the month: sameDayIn works out the new value
        // from the present one. Click follows, not DateClick, as no day was picked.
        m.setValue(MonthView::sameDayIn(m.value(), year, month));
        m.Click();
    });
}

} // namespace zk::forms
