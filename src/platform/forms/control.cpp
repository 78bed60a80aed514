/*
 * Holds the out-of-line behaviour of the controls: a setter stores its value, tells the
 * application through changed() and then, where the kind has one, raises its event, so handlers
 * see the new state. Values of bound controls arrive by two paths that meet in showValue: the
 * program's setters mark the field changed first, while the data source comes through
 * setBoundValue, which clears that mark. The user's edits of a text box take a third path,
 * replaceSelection and undo, which also keep the edit history. Focus is not stored here; controls
 * ask the application for it and pass it on when they can no longer hold it.
 */
#include "platform/forms/control.h"

#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "platform/system/text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zk::forms {

// ---------------------------------------------------------------- Control

Control::Control(Form& owner, ControlKind kind, std::string name, int index)
    : form_(&owner), kind_(kind), name_(std::move(name)), index_(index)
{
    // Runs before the derived part exists: a virtual call made on the control from here would
    // reach Control's own versions, so focusable() would answer false for a text box.
    form_->addControl(this);
}

Control::~Control()
{
    // The derived part is already gone here, so a source that asks for boundValue() during detach
    // gets Control's empty one. The form is used by the steps below and must outlive its controls.
    if (binding_ && binding_->source)
        binding_->source->detach(*this);
    form_->app().forgetControl(*this);
    form_->removeControl(this);
}

Application& Control::app() const { return form_->app(); }

std::string Control::fullName() const
{
    if (index_ < 0)
        return name_;
    return name_ + "(" + std::to_string(index_) + ")";
}

void Control::changed() { form_->app().notifyControlChanged(*this); }

void Control::markDataChanged()
{
    if (binding_)
        binding_->dataChanged = true;
}

void Control::setVisible(bool v)
{
    // Writing the same state again neither redraws nor moves the focus. The flag is stored before
    // passFocusOn, so whoever handles the focus request already finds the control hidden.
    if (visible_ == v)
        return;
    visible_ = v;
    changed();
    if (!v)
        passFocusOn();
}

void Control::setEnabled(bool v)
{
    if (enabled_ == v)
        return;
    enabled_ = v;
    changed();
    if (!v)
        passFocusOn();
}

void Control::passFocusOn()
{
    // A control that is hidden or disabled while it has the focus hands it
    // to the next control in tab order, as the system does.
    if (!hasFocus() && form_->activeControl() != this)
        return;
    std::vector<Control*> order = form_->tabOrder();
    if (order.empty())
        return;
    // The first entry is the fallback when no index is higher, so the search wraps round. With
    // indices 0, 2 and 5, a control at 2 hands over to 5, and one at 5 to 0. This counts on the
    // form returning the order by rising tabIndex.
    Control* next = order.front();
    for (Control* c : order) {
        if (c->tabIndex() > tabIndex_) {
            next = c;
            break;
        }
    }
    form_->app().requestFocus(*next);
}

// The geometry, font and colour setters do not compare with the old value, so each call notifies,
// even for an equal value.
void Control::setLeft(int v) { left_ = v; changed(); }
void Control::setTop(int v) { top_ = v; changed(); }
void Control::setWidth(int v) { width_ = v; changed(); }
void Control::setHeight(int v) { height_ = v; changed(); }

void Control::move(int left, int top, int width, int height)
{
    // All four are stored before the single notification, so an observer never sees a half-moved
    // control, as it would with four separate setter calls.
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed();
}

void Control::setFont(const Font& f) { font_ = f; changed(); }

void Control::setInputTransparent(bool v)
{
    inputTransparent_ = v;
    changed();
    if (v)
        passFocusOn();
}
void Control::setFontName(const std::string& n) { font_.name = n; changed(); }
void Control::setFontSize(double s) { font_.size = s; changed(); }
void Control::setFontBold(bool b) { font_.bold = b; changed(); }
void Control::setForeColor(Color c) { foreColor_ = c; changed(); }
void Control::setBackColor(Color c) { backColor_ = c; changed(); }

bool Control::canTakeFocusNow() const
{
    if (!focusable() || inputTransparent_ || !form_->visible() || !form_->loaded())
        return false;
    // The walk starts at the control itself and climbs its containers: a box whose own flags are
    // true is still refused inside a hidden or disabled frame. The container chain must end in
    // null, or the loop would not.
    for (const Control* c = this; c; c = c->container()) {
        if (!c->visible() || !c->enabled())
            return false;
    }
    return true;
}

void Control::setFocus(FocusBy by)
{
    if (!canTakeFocusNow())
        throw RuntimeError(err::InvalidCall, "Invalid procedure call or argument");
    // A control of another shown window takes the focus with its window,
    // which becomes the active one.
    form_->app().activate(*form_);
    form_->app().requestFocus(*this, by);
}

bool Control::hasFocus() const { return form_->app().focused() == this; }

void Control::setBoundValue(std::string_view v)
{
    // Shown first, cleared after: the change event may run handlers that write to the control and
    // set the mark again, and a value just read from the record must not count as an edit.
    showValue(v);
    if (binding_)
        binding_->dataChanged = false;
}

void Control::bind(DataSource& source, std::string field)
{
    // The old source must let go before its Binding is replaced, as the pointer to it is lost
    // then. attach comes last so that the new source finds source and field filled in. The source
    // is kept as a plain pointer that the destructor calls through, so it must outlive the control
    // or the pointer be reset to null.
    if (binding_ && binding_->source)
        binding_->source->detach(*this);
    binding_ = std::make_unique<Binding>();
    binding_->source = &source;
    binding_->field = std::move(field);
    source.attach(*this);
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(Form& owner, std::string name, int index)
    : Control(owner, ControlKind::TextBox, std::move(name), index)
{
}

void TextBox::setText(const std::string& t)
{
    // Checked before marking, so that writing an equal text leaves the field unmarked. showValue
    // compares again because setBoundValue reaches it directly.
    if (t == text_)
        return;
    markDataChanged();
    showValue(t);
}

void TextBox::showValue(std::string_view v)
{
    if (v == text_)
        return;
    text_.assign(v);
    selStart_ = 0;
    selLength_ = 0;
    caretAtStart_ = false;
    // What the user did to another text is no longer his to take back.
    undo_.clear();
    selectionMoved();
    changed();
    Change();
}

void TextBox::selectionMoved()
{
    // Any move of the caret ends the typing run, so the next character opens a new undo step.
    // replaceSelection sets typingAt_ again after calling this.
    ++selectionChanges_;
    typingAt_ = -1;
}

void TextBox::setSelStart(int s)
{
    int len = text::length(text_);
    selStart_ = std::clamp(s, 0, len);
    // Setting the start collapses the selection, so a caller wanting a range sets the start first
    // and the length second.
    selLength_ = 0;
    caretAtStart_ = false;
    selectionMoved();
    changed();
}

void TextBox::setSelLength(int n)
{
    int len = text::length(text_);
    // Keeps the selection inside the text: with 5 characters and a start of 3, a length of 10
    // becomes 2.
    selLength_ = std::clamp(n, 0, len - selStart_);
    caretAtStart_ = false;
    selectionMoved();
    changed();
}

void TextBox::selectRange(int anchor, int caret)
{
    int len = text::length(text_);
    anchor = std::clamp(anchor, 0, len);
    caret = std::clamp(caret, 0, len);
    // The start is always the lower end, and the flag records the direction. Anchor 5 and caret 2
    // give start 2, length 3 and caretAtStart_ true, from which anchor() and caret() return 5 and
    // 2 again.
    selStart_ = std::min(anchor, caret);
    selLength_ = std::abs(caret - anchor);
    caretAtStart_ = caret < anchor;
    selectionMoved();
    changed();
}

std::string TextBox::selText() const { return text::mid(text_, selStart_, selLength_); }

void TextBox::selectAll()
{
    // The start goes to 0 first, since setSelLength cuts the length to what follows the start.
    setSelStart(0);
    setSelLength(text::length(text_));
}

void TextBox::replaceSelection(const std::string& t)
{
    // Positions count characters, hence the text helpers instead of byte offsets. In "abcd" with
    // start 1 and length 2, typing "X" gives "aXd" and caret 2.
    std::string next = text::left(text_, selStart_) + t + text::mid(text_, selStart_ + selLength_);
    int caret = selStart_ + text::length(t);
    bool differs = next != text_;
    // The step is recorded while text_ and the selection still hold the old state, as selText()
    // reads them. Replacing a selection by the same text records nothing and raises no event, but
    // still moves the caret.
    if (differs) {
        // A character typed where the last one went in joins its step.
        const bool typedOn = typingAt_ == selStart_ && selLength_ == 0 && text::length(t) == 1 && !undo_.empty();
        // Typing "a", "b", "c" at 0 makes one Edit whose inserted grows to "abc", and one undo
        // removes all three.
        if (typedOn)
            undo_.back().inserted += t;
        else
            undo_.push_back({selStart_, selText(), t, selStart_, selLength_, caretAtStart_});
    }
    // A lone CR or LF may still join the step before it, but it ends the run: typingAt_ stays -1
    // and the next character starts a new step.
    const bool typing = text::length(t) == 1 && t != "\r" && t != "\n";
    text_ = std::move(next);
    selStart_ = caret;
    selLength_ = 0;
    caretAtStart_ = false;
    selectionMoved();
    // Must follow selectionMoved, which has just reset typingAt_ to -1.
    if (differs && typing)
        typingAt_ = caret;
    if (differs) {
        // The handlers run last, on finished state. One that writes the text by code clears the
        // history and resets the selection, and nothing below overrides that.
        markDataChanged();
        changed();
        Change();
        UserChange();
    } else {
        changed();
    }
}

bool TextBox::undo()
{
    if (undo_.empty())
        return false;
    // Taken off the stack before any event, because a Change handler that sets the text clears
    // undo_.
    Edit last = std::move(undo_.back());
    undo_.pop_back();
    // The recorded positions fit only because steps come back newest first and any write by code
    // empties the history. For "aXd" with start 1, removed "bc" and inserted "X", this rebuilds
    // "abcd".
    text_ = text::left(text_, last.start) + last.removed + text::mid(text_, last.start + text::length(last.inserted));
    const int len = text::length(text_);
    selStart_ = std::clamp(last.selStart, 0, len);
    selLength_ = std::clamp(last.selLength, 0, len - selStart_);
    caretAtStart_ = last.caretAtStart;
    selectionMoved();
    markDataChanged();
    changed();
    Change();
    UserChange();
    return true;
}

void TextBox::setPasteCheck(int slot, PasteCheck check)
{
    // The list stays sorted by slot: the search stops at the slot itself or at the place to insert
    // it, so 3 goes between 1 and 5. An empty check removes the slot's entry, or does nothing if
    // there is none.
    auto it = std::find_if(pasteChecks_.begin(), pasteChecks_.end(), [slot](const auto& c) { return c.first >= slot; });
    if (it != pasteChecks_.end() && it->first == slot) {
        if (check)
            it->second = std::move(check);
        else
            pasteChecks_.erase(it);
    } else if (check) {
        pasteChecks_.insert(it, {slot, std::move(check)});
    }
}

std::string TextBox::pastable(std::string_view pasted) const
{
    std::u32string out;
    bool lineBreak = false;   // one waits before the next character
    const std::u32string chars = text::toU32(text::validUtf8(pasted));
    for (std::size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i];
        // CR LF, a lone CR and a lone LF each count as one break. In a one-line box a break only
        // waits until a character follows, so breaks at either end vanish: "\nA\n\nB\n" becomes "A
        // B".
        if (c == U'\r' || c == U'\n') {
            if (c == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n')
                ++i;
            if (multiLine_)
                out += U"\r\n";
            else
                lineBreak = !out.empty();
            continue;
        }
        if (c == U'\t')
            c = U' ';
        // Comes after the breaks and the tab, which are below the blank too and would otherwise be
        // dropped here. A break still waiting survives a dropped character.
        if (c < U' ')
            continue;
        if (lineBreak)
            out += U' ';
        lineBreak = false;
        out += c;
    }
    return text::fromU32(out);
}

std::optional<std::string> TextBox::checkedPaste(std::string_view pasted) const
{
    std::string entered = pastable(pasted);
    // Tells a cut, which is empty from the start and goes on to the checks, from a paste of which
    // nothing usable is left.
    if (entered.empty() && !pasted.empty())
        return std::nullopt;
    // A copy, as a check may wire the box again.
    const auto checks = pasteChecks_;
    // Each check sees the text as the ones before it left it, and the first refusal stops the
    // rest.
    for (const auto& [slot, check] : checks)
        if (!check(*this, entered))
            return std::nullopt;
    // Asked again, since the checks may have removed the last characters.
    if (entered.empty() && !pasted.empty())
        return std::nullopt;
    return entered;
}

// ---------------------------------------------------------------- Label

Label::Label(Form& owner, std::string name, int index)
    : Control(owner, ControlKind::Label, std::move(name), index)
{
    setTabStop(false);
}

void Label::setCaption(const std::string& c)
{
    if (c == caption_)
        return;
    markDataChanged();
    showValue(c);
}

void Label::showValue(std::string_view v)
{
    if (v == caption_)
        return;
    caption_.assign(v);
    changed();
    Change();
}

// ---------------------------------------------------------------- buttons

CommandButton::CommandButton(Form& owner, std::string name, int index)
    : Control(owner, ControlKind::CommandButton, std::move(name), index)
{
    // Goes through changed(), so the application is notified while the constructor still runs; the
    // form must be able to reach its application by then.
    setBackColor(kButtonFace);
}

OptionButton::OptionButton(Form& owner, std::string name, int index)
    : Control(owner, ControlKind::OptionButton, std::move(name), index)
{
    setBackColor(kButtonFace);
}

void OptionButton::selectAlone()
{
    // The group is the option buttons of this form with the same container, those with none
    // forming a group too. The others are cleared before this one is set, so an observer notified
    // in between does not see two selected. They raise no Click.
    for (Control* c : form().controls()) {
        if (c != this && c->kind() == ControlKind::OptionButton && c->container() == container()) {
            auto* o = static_cast<OptionButton*>(c);
            if (o->value_) {
                o->value_ = false;
                o->changed();
            }
        }
    }
    value_ = true;
    changed();
}

void OptionButton::setValue(bool v)
{
    if (!v) {
        if (value_) {
            value_ = false;
            changed();
        }
        return;
    }
    if (value_)
        return;
    // The group is settled before Click, so a handler reading the other buttons finds them
    // cleared.
    selectAlone();
    Click();
}

void OptionButton::setValueSilently(bool v)
{
    // Unlike setValue, this selects again, and redraws, even when the button is already on.
    if (v)
        selectAlone();
    else if (value_) {
        value_ = false;
        changed();
    }
}

CheckBox::CheckBox(Form& owner, std::string name, int index)
    : Control(owner, ControlKind::CheckBox, std::move(name), index)
{
    setBackColor(kButtonFace);
}

void CheckBox::setValue(int v)
{
    if (v == value_)
        return;
    markDataChanged();
    show(v);
}

void CheckBox::show(int v)
{
    // Both the program's and the data source's values end here, so Click fires for either when the
    // value differs; only setValue marks the field.
    if (v == value_)
        return;
    value_ = v;
    changed();
    Click();
}

// Grey (2) is written as "0", and showValue turns any non-zero number into 1, so the grey state
// does not survive a round trip through a field.
std::string CheckBox::boundValue() const { return value_ == 1 ? "1" : "0"; }

void CheckBox::showValue(std::string_view v) { show(rt::val(v) != 0 ? 1 : 0); }

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(Form& owner, std::string name, int index)
    : Control(owner, ControlKind::ComboBox, std::move(name), index)
{
}

void ComboBox::addItem(const std::string& item)
{
    items_.push_back(item);
    changed();
}

void ComboBox::clear()
{
    items_.clear();
    // The selection is dropped with its items, without a Click, so that listIndex_ never points
    // past the list.
    listIndex_ = -1;
    changed();
}

const std::string& ComboBox::list(int i) const
{
    // The function returns a reference, so an index out of range needs a string that outlives the
    // call. A reference to a real item lasts only until the list changes.
    static const std::string empty;
    if (i < 0 || i >= listCount())
        return empty;
    return items_[static_cast<std::size_t>(i)];
}

void ComboBox::setListIndex(int i)
{
    // -1 is accepted and means no selection. Choosing the current index again raises no Click.
    if (i < -1 || i >= listCount())
        throw RuntimeError(err::InvalidCall, "Invalid property value");
    if (i == listIndex_)
        return;
    listIndex_ = i;
    changed();
    Click();
}

std::string ComboBox::text() const { return listIndex_ < 0 ? std::string() : list(listIndex_); }

void ComboBox::setText(const std::string& t)
{
    // The match is exact, and with duplicates the first one is selected. An empty text does not
    // clear the selection: it throws unless the list has an empty item.
    auto it = std::find(items_.begin(), items_.end(), t);
    if (it == items_.end())
        throw RuntimeError(err::InvalidListText, "'Text' property is read-only");
    setListIndex(static_cast<int>(it - items_.begin()));
}

// ---------------------------------------------------------------- others

Frame::Frame(Form& owner, std::string name, int index)
    : Control(owner, ControlKind::Frame, std::move(name), index)
{
    setTabStop(false);
    setBackColor(kButtonFace);
}

PictureBox::PictureBox(Form& owner, std::string name, int index)
    : Control(owner, ControlKind::PictureBox, std::move(name), index)
{
    setTabStop(false);
}

void PictureBox::paintPicture(const Picture& p, int x, int y, int w, int h)
{
    // Drawings pile up in call order until cls(), which leaves picture_ alone.
    drawn_.push_back({p, x, y, w, h});
    changed();
}

void PictureBox::cls()
{
    drawn_.clear();
    changed();
}

Image::Image(Form& owner, std::string name, int index)
    : Control(owner, ControlKind::Image, std::move(name), index)
{
    setTabStop(false);
}

Line::Line(Form& owner, std::string name, int index)
    : Control(owner, ControlKind::Line, std::move(name), index)
{
    setTabStop(false);
}

void Line::setPoints(int x1, int y1, int x2, int y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    changed();
}

Shape::Shape(Form& owner, std::string name, int index)
    : Control(owner, ControlKind::Shape, std::move(name), index)
{
    setTabStop(false);
}

VScrollBar::VScrollBar(Form& owner, std::string name, int index)
    : Control(owner, ControlKind::VScrollBar, std::move(name), index)
{
}

void VScrollBar::setRange(int min, int max)
{
    min_ = min;
    max_ = max;
    changed();
    // A value the new range leaves outside moves to its nearest end, as a
    // change: Change fires.
    int lo = std::min(min_, max_), hi = std::max(min_, max_);
    // The ends may be given in either order: min 100 and max 20 with value 5 give 20. The new
    // range is already stored, so setValue accepts the result.
    int clamped = std::clamp(value_, lo, hi);
    if (clamped != value_)
        setValue(clamped);
}

void VScrollBar::setValue(int v)
{
    int lo = std::min(min_, max_), hi = std::max(min_, max_);
    // Both ends are allowed. A value outside is refused here, where setRange would move it.
    if (v < lo || v > hi)
        throw RuntimeError(err::InvalidCall, "Invalid property value");
    if (v == value_)
        return;
    value_ = v;
    changed();
    Change();
}

Menu::Menu(Form& owner, std::string name, std::string caption, Menu* parent, int index)
    : Control(owner, ControlKind::Menu, std::move(name), index), caption_(std::move(caption)), parent_(parent)
{
    setTabStop(false);
}

std::string GridSource::gridCell(int row, int col) const
{
    // Fetches the whole row for one cell, so a caller needing several cells does better with
    // gridRow. A column out of range gives an empty text, as does a row that is gone.
    std::vector<std::string> cells = gridRow(row);
    return col >= 0 && col < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(col)] : std::string();
}

DataGrid::DataGrid(Form& owner, std::string name, int index)
    : Control(owner, ControlKind::DataGrid, std::move(name), index)
{
}

void DataGrid::setCol(int c)
{
    if (c == col_)
        return;
    col_ = c;
    changed();
}

void DataGrid::refreshView()
{
    // Counted before notifying, so an observer that compares counts at once sees the new one.
    ++refreshes_;
    changed();
}

void DataGrid::refreshCurrent()
{
    ++currentRefreshes_;
    changed();
}

MonthView::MonthView(Form& owner, std::string name, int index)
    : Control(owner, ControlKind::MonthView, std::move(name), index)
{
}

void MonthView::setDayBold(double d, bool bold)
{
    // Any time of day is dropped, so 45000.75 marks day 45000; dayBold rounds the same way, or
    // lookups would miss. floor also rounds negative serials down, where a plain cast would go
    // towards zero.
    long day = static_cast<long>(std::floor(d));
    if (bold)
        bold_.insert(day);
    else
        bold_.erase(day);
    changed();
}

bool MonthView::dayBold(double d) const { return bold_.count(static_cast<long>(std::floor(d))) != 0; }

double MonthView::visibleDay(int n) const
{
    int y = 0, m = 0, d = 0;
    rt::splitDate(value_, y, m, d);
    // n is not checked; 1 gives the first day shown.
    return firstShownDay(y, m) + (n - 1);
}

double MonthView::sameDayIn(double date, int year, int month)
{
    int y = 0, m = 0, d = 0;
    rt::splitDate(date, y, m, d);
    double first = rt::dateSerial(year, month, 1);
    int y2 = 0, m2 = 0, d2 = 0;
    // For December this asks for month 13 and relies on dateSerial carrying it into the next year.
    // For 31 January moved to February 2024, d is 31 and d2 is 29, so the result is the first plus
    // 28 days. The time of day is lost.
    rt::splitDate(rt::dateSerial(year, month + 1, 1) - 1, y2, m2, d2);   // the month's last day
    return first + (std::min(d, d2) - 1);
}

double MonthView::firstShownDay(int year, int month)
{
    long first = static_cast<long>(rt::dateSerial(year, month, 1));
    // Serial 2 (1900-01-01) was a Monday; weeks start on Monday. The first
    // row always shows some days of the month before, a whole week of them
    // when the month begins on a Monday.
    long fromMonday = ((first + 5) % 7 + 7) % 7;
    // At most 7 days lead in, so even a month of 31 days ends by cell 38 of the 42.
    if (fromMonday == 0)
        fromMonday = 7;
    return static_cast<double>(first - fromMonday);
}

} // namespace zk::forms
