// Controls of the headless forms model. A window owns its controls as
// members; each control registers with its window on construction. Property
// setters raise the events the original toolkit raised for a change made by
// code (Text -> Change, CheckBox.Value -> Click, ...), and tell the observers
// (the Qt front end) that something is to be redrawn.
#pragma once

#include "platform/forms/event.h"
#include "platform/forms/types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zk::forms {

class Form;
class Application;

enum class ControlKind {
    TextBox, Label, CommandButton, OptionButton, CheckBox, ComboBox, Frame, PictureBox,
    Image, Line, Shape, VScrollBar, Menu, DataGrid, MonthView, Data
};

class Control;

// What a data control offers the controls bound to it. Implemented by
// zk::data::DataControl; the forms model knows only this.
class DataSource {
public:
    virtual ~DataSource() = default;
    virtual void attach(Control& bound) = 0;
    virtual void detach(Control& bound) = 0;
};

// Binding of a text box, label or check box to a field of a data control.
struct Binding {
    DataSource* source = nullptr;
    std::string field;
    bool dataChanged = false;   // set by every change of the value until written
};

class Control {
public:
    Control(Form& owner, ControlKind kind, std::string name, int index = -1);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    ControlKind kind() const { return kind_; }
    Form& form() const { return *form_; }
    Application& app() const;
    const std::string& name() const { return name_; }
    int index() const { return index_; }      // -1 when not in an array
    std::string fullName() const;             // "Text1", "g(3)"

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void move(int left, int top, int width, int height);
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int v) { tabIndex_ = v; }
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool v) { tabStop_ = v; }
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    void setFontName(const std::string& n);
    void setFontSize(double s);
    void setFontBold(bool b);
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color c);
    Color backColor() const { return backColor_; }
    void setBackColor(Color c);
    const std::string& toolTip() const { return toolTip_; }
    void setToolTip(std::string t) { toolTip_ = std::move(t); }
    // The frame or picture box the control sits in (option groups are per
    // container); null for the window itself.
    Control* container() const { return container_; }
    void setContainer(Control* c) { container_ = c; }
    // A control that only shows something over the others (a help box):
    // it never takes a click, a key or the focus, and the mouse acts on
    // what lies beneath it.
    bool inputTransparent() const { return inputTransparent_; }
    void setInputTransparent(bool v);

    // Whether the control can hold the focus at all (its kind), and whether
    // it can take it now (visible and enabled, window shown, not input
    // transparent).
    virtual bool focusable() const { return false; }
    bool canTakeFocusNow() const;
    // SetFocus: raises RuntimeError(InvalidCall) when the control or its
    // window is hidden or disabled; a control of another shown window
    // activates that window. The LostFocus/GotFocus pair runs after the
    // current handler returns. A handler that moves on because of the
    // user's key (Enter in a chain of fields) says so with FocusBy::Key.
    void setFocus(FocusBy by = FocusBy::Code);
    bool hasFocus() const;

    // Bound controls (text box, label, check box).
    Binding* binding() { return binding_.get(); }
    const Binding* binding() const { return binding_.get(); }
    void bind(DataSource& source, std::string field);
    // The value as the data control reads and writes it.
    virtual std::string boundValue() const { return {}; }
    // Fills the control from its field (fires the change events) and clears
    // DataChanged.
    void setBoundValue(std::string_view v);

    // Hooks of the window's life: after its Load handler has run (data
    // controls open here unless the handler opened them), and when it is
    // unloaded, after its Unload handler (data controls write their record;
    // byUser tells a close from the title bar).
    virtual void afterFormLoad() {}
    virtual void beforeFormUnload(bool /*byUser*/) {}
    // Asked before the window closes, once the window's QueryUnload has
    // let it close and before its Unload handler runs (byUser for its close
    // box): false keeps the window open, the control having told the user
    // why (a data control whose record its file refuses, or whose user kept
    // the typing over a record another program changed).
    virtual bool mayUnloadForm(bool /*byUser*/) { return true; }

    // Events every kind may raise.
    Event<int /*button*/, int /*shift*/, double /*x*/, double /*y*/> MouseMove, MouseDown, MouseUp;
    // The mouse moved off the control: onto another control, the window's
    // background, or out of the window.
    Event<> MouseLeave;
    Event<> GotFocus, LostFocus;
    Event<int& /*keyCode*/, int /*shift*/> KeyDown, KeyUp;
    Event<int& /*keyAscii*/> KeyPress;
    Event<> Click, DblClick;

protected:
    void changed();           // tell the observers to redraw
    void passFocusOn();
    void markDataChanged();
    // Shows a value as a change by code would (the change event fires when
    // it differs), without marking the field changed.
    virtual void showValue(std::string_view) {}

private:
    Form* form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    bool visible_ = true;
    bool enabled_ = true;
    int left_ = 0, top_ = 0, width_ = 1215, height_ = 375;
    int tabIndex_ = 0;
    bool tabStop_ = true;
    Font font_;
    Color foreColor_ = kWindowText;
    Color backColor_ = kWhite;
    std::string toolTip_;
    Control* container_ = nullptr;
    bool inputTransparent_ = false;
    std::unique_ptr<Binding> binding_;
};

class TextBox : public Control {
public:
    TextBox(Form& owner, std::string name, int index = -1);
    bool focusable() const override { return true; }

    const std::string& text() const { return text_; }
    // Writing a different text fires Change (and marks a bound field changed).
    void setText(const std::string& t);
    // Character positions; a CR LF counts 2. A start past the end clamps.
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelStart(int s);
    void setSelLength(int n);
    std::string selText() const;
    void selectAll();
    // The selection as the keyboard makes it: it runs from the anchor,
    // where it began, to the caret, which Shift with an arrow, Home or End
    // moves (either side of the anchor). SelStart/SelLength set the caret
    // at the end.
    int anchor() const { return caretAtStart_ ? selStart_ + selLength_ : selStart_; }
    int caret() const { return caretAtStart_ ? selStart_ : selStart_ + selLength_; }
    void selectRange(int anchor, int caret);
    // Counts every change of the selection or the text, by code or by the
    // user: a view tells by it whether handlers set the selection while an
    // input of its own ran.
    std::uint64_t selectionChanges() const { return selectionChanges_; }
    // Whether Enter or Tab bringing the focus into the box selects its whole
    // text, so that what is typed next replaces it (the cells of a line
    // table). A click or the program's own SetFocus leaves the selection.
    bool selectedOnKeyEntry() const { return selectedOnKeyEntry_; }
    void setSelectedOnKeyEntry(bool v) { selectedOnKeyEntry_ = v; }
    // Replaces the selection as typing or pasting would (fires Change and
    // UserChange): the user's own edits of the text come through here. Each
    // is kept for undo (a run of characters typed one after the other as
    // one step) until the text is written by code or from a record.
    void replaceSelection(const std::string& t);
    // Takes back the last of the user's edits kept, with the selection it
    // replaced (fires Change and UserChange); false when none is kept.
    bool undo();
    bool canUndo() const { return !undo_.empty(); }
    // A paste is taken as the same text typed. It first becomes text the
    // box can hold (pastable): bytes that are no UTF-8 and control
    // characters (a NUL among them) are dropped, as typing never enters
    // them, and a tab becomes a blank; a multi-line box keeps each line
    // break as a CR LF, a one-line box joins the lines with one blank
    // (empty lines add none). Then each check set (in the order of their
    // slots) may refuse it, having told the user why, or drop characters
    // from it that the field does not take. Cutting (an empty paste) is
    // checked too; a paste with nothing left to enter is refused. Setting a
    // slot again replaces its check.
    using PasteCheck = std::function<bool(const TextBox& box, std::string& pasted)>;
    void setPasteCheck(int slot, PasteCheck check);
    std::string pastable(std::string_view pasted) const;
    // The text a paste of `pasted` enters, or nothing when it is refused.
    std::optional<std::string> checkedPaste(std::string_view pasted) const;

    bool locked() const { return locked_; }
    void setLocked(bool v) { locked_ = v; changed(); }
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool v) { multiLine_ = v; changed(); }
    int maxLength() const { return maxLength_; }   // 0 = no limit
    void setMaxLength(int v) { maxLength_ = v; }
    int alignment() const { return alignment_; }   // 0 left, 1 right, 2 centre
    void setAlignment(int v) { alignment_ = v; changed(); }
    int scrollBars() const { return scrollBars_; } // 0 none, 2 vertical
    void setScrollBars(int v) { scrollBars_ = v; changed(); }
    // First visible line of a multi-line box (PageDown scrolls it).
    int scrollLine() const { return scrollLine_; }
    void setScrollLine(int v) { scrollLine_ = v < 0 ? 0 : v; changed(); }

    std::string boundValue() const override { return text_; }

    Event<> Change;
    // A change the user made to the text (typing, deleting, cutting,
    // pasting, the context menu), after its Change; changes made by code
    // and by the data control do not raise it.
    Event<> UserChange;

protected:
    void showValue(std::string_view v) override;

private:
    // One edit of the user's: at `start`, `removed` gave way to `inserted`;
    // the selection before it.
    struct Edit {
        int start = 0;
        std::string removed, inserted;
        int selStart = 0, selLength = 0;
        bool caretAtStart = false;
    };
    void selectionMoved();

    std::string text_;
    int selStart_ = 0, selLength_ = 0;
    bool caretAtStart_ = false;
    std::uint64_t selectionChanges_ = 0;
    std::vector<Edit> undo_;
    int typingAt_ = -1;        // the caret after a typed character, while typing runs on
    std::vector<std::pair<int, PasteCheck>> pasteChecks_;
    bool locked_ = false, multiLine_ = false, selectedOnKeyEntry_ = false;
    int maxLength_ = 0, alignment_ = 0, scrollBars_ = 0, scrollLine_ = 0;
};

class Label : public Control {
public:
    Label(Form& owner, std::string name, int index = -1);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);    // fires Change when different
    int alignment() const { return alignment_; }
    void setAlignment(int v) { alignment_ = v; changed(); }
    bool transparent() const { return transparent_; }
    void setTransparent(bool v) { transparent_ = v; changed(); }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v) { wordWrap_ = v; changed(); }
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int v) { borderStyle_ = v; changed(); }

    std::string boundValue() const override { return caption_; }

    Event<> Change;

protected:
    void showValue(std::string_view v) override;

private:
    std::string caption_;
    int alignment_ = 0;
    bool transparent_ = true;
    bool wordWrap_ = true;
    int borderStyle_ = 0;
};

class CommandButton : public Control {
public:
    CommandButton(Form& owner, std::string name, int index = -1);
    bool focusable() const override { return true; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c) { caption_ = c; changed(); }
    bool isDefault() const { return default_; }
    void setDefault(bool v) { default_ = v; }
    bool isCancel() const { return cancel_; }
    void setCancel(bool v) { cancel_ = v; }
    // Picture shown on a graphical button (a file path).
    const std::string& picture() const { return picture_; }
    void setPicture(const std::string& p) { picture_ = p; changed(); }

private:
    std::string caption_;
    bool default_ = false, cancel_ = false;
    std::string picture_;
};

class OptionButton : public Control {
public:
    OptionButton(Form& owner, std::string name, int index = -1);
    bool focusable() const override { return true; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c) { caption_ = c; changed(); }
    bool value() const { return value_; }
    // True on a button not yet selected: selects it, clears the others of its
    // container and fires Click. False just clears it.
    void setValue(bool v);
    // Selects without Click (the settings window's own rule).
    void setValueSilently(bool v);

private:
    void selectAlone();
    std::string caption_;
    bool value_ = false;
};

class CheckBox : public Control {
public:
    CheckBox(Form& owner, std::string name, int index = -1);
    bool focusable() const override { return true; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c) { caption_ = c; changed(); }
    int value() const { return value_; }    // 0 unchecked, 1 checked, 2 grey
    void setValue(int v);                   // fires Click when it changes

    std::string boundValue() const override;

protected:
    // A numeric field: 0 unticked, any other number ticked.
    void showValue(std::string_view v) override;

private:
    void show(int v);
    std::string caption_;
    int value_ = 0;
};

class ComboBox : public Control {
public:
    ComboBox(Form& owner, std::string name, int index = -1);
    bool focusable() const override { return true; }
    void addItem(const std::string& item);
    void clear();
    int listCount() const { return static_cast<int>(items_.size()); }
    const std::string& list(int i) const;
    int listIndex() const { return listIndex_; }
    void setListIndex(int i);                // fires Click
    std::string text() const;
    // A drop-down list takes only texts of its list (InvalidListText).
    void setText(const std::string& t);
    const std::vector<std::string>& items() const { return items_; }

    Event<> Change;

private:
    std::vector<std::string> items_;
    int listIndex_ = -1;
};

class Frame : public Control {
public:
    Frame(Form& owner, std::string name, int index = -1);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c) { caption_ = c; changed(); }

private:
    std::string caption_;
};

// A picture shown by a picture box or image: a file, or bytes of one.
struct Picture {
    std::string path;
    std::vector<unsigned char> bytes;
    int pixelWidth = 0, pixelHeight = 0;
    bool empty() const { return path.empty() && bytes.empty(); }
};

class PictureBox : public Control {
public:
    PictureBox(Form& owner, std::string name, int index = -1);
    const Picture& picture() const { return picture_; }
    void setPicture(Picture p) { picture_ = std::move(p); changed(); }
    bool autoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool v) { autoRedraw_ = v; }
    // A picture drawn scaled into (x, y, w, h) twips of the box; kept.
    struct Drawn { Picture picture; int x, y, w, h; };
    void paintPicture(const Picture& p, int x, int y, int w, int h);
    void cls();
    const std::vector<Drawn>& drawn() const { return drawn_; }

private:
    Picture picture_;
    bool autoRedraw_ = false;
    std::vector<Drawn> drawn_;
};

class Image : public Control {
public:
    Image(Form& owner, std::string name, int index = -1);
    const Picture& picture() const { return picture_; }
    void setPicture(Picture p) { picture_ = std::move(p); changed(); }
    bool stretch() const { return stretch_; }
    void setStretch(bool v) { stretch_ = v; changed(); }

private:
    Picture picture_;
    bool stretch_ = false;
};

class Line : public Control {
public:
    Line(Form& owner, std::string name, int index = -1);
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    void setPoints(int x1, int y1, int x2, int y2);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int w) { borderWidth_ = w; changed(); }

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0, borderWidth_ = 1;
};

class Shape : public Control {
public:
    Shape(Form& owner, std::string name, int index = -1);
    int shape() const { return shape_; }      // 0 rectangle, 2 oval, 4 rounded ...
    void setShape(int s) { shape_ = s; changed(); }
    bool filled() const { return filled_; }
    void setFilled(bool f) { filled_ = f; changed(); }
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int w) { borderWidth_ = w; changed(); }

private:
    int shape_ = 0;
    bool filled_ = false;
    int borderWidth_ = 1;
};

class VScrollBar : public Control {
public:
    VScrollBar(Form& owner, std::string name, int index = -1);
    bool focusable() const override { return true; }
    int min() const { return min_; }
    int max() const { return max_; }
    int value() const { return value_; }
    // A value outside the new range moves to its nearest end (Change fires).
    void setRange(int min, int max);
    void setValue(int v);                  // fires Change when it changes
    int smallChange() const { return smallChange_; }
    int largeChange() const { return largeChange_; }
    void setSmallChange(int v) { smallChange_ = v; }
    void setLargeChange(int v) { largeChange_ = v; }

    Event<> Change, Scroll;

private:
    int min_ = 0, max_ = 32767, value_ = 0, smallChange_ = 1, largeChange_ = 1;
};

// A menu entry. Top-level entries have no parent; sub-entries name theirs.
class Menu : public Control {
public:
    Menu(Form& owner, std::string name, std::string caption, Menu* parent = nullptr, int index = -1);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c) { caption_ = c; changed(); }
    Menu* parentMenu() const { return parent_; }
    bool checked() const { return checked_; }
    void setChecked(bool v) { checked_ = v; changed(); }
    const std::string& shortcut() const { return shortcut_; }   // "Ctrl+N"
    void setShortcut(std::string s) { shortcut_ = std::move(s); }

private:
    std::string caption_;
    Menu* parent_;
    bool checked_ = false;
    std::string shortcut_;
};

// What a grid needs of its data control: rows in the recordset's order,
// the table's fields, and moving the current record. A grid reads only the
// rows it shows, one row at a time.
class GridSource {
public:
    virtual ~GridSource() = default;
    virtual std::vector<std::string> gridFields() const = 0;
    virtual int gridRowCount() const = 0;
    // A row's cells as shown; empty cells for a row that is gone.
    virtual std::vector<std::string> gridRow(int row) const = 0;
    std::string gridCell(int row, int col) const;
    virtual int gridCurrentRow() const = 0;           // -1 when none
    virtual void gridMoveTo(int row) = 0;              // writes the record left
    // Writes one cell of the row; false when the value was refused (the
    // grid's Error event was raised, the row keeps its stored values).
    virtual bool gridSetCell(int row, int col, const std::string& value) = 0;
    virtual void gridDeleteRow(int row) = 0;
};

class DataGrid : public Control {
public:
    DataGrid(Form& owner, std::string name, int index = -1);
    bool focusable() const override { return true; }
    GridSource* source() const { return source_; }
    void setSource(GridSource* s) { source_ = s; refreshView(); }
    bool allowUpdate = false, allowDelete = false, allowAddNew = false;
    bool columnHeaders = false;
    int rowHeight = 240;
    int defaultColumnWidth = 1460;
    // Widths of the first columns in twips, where they differ from the
    // default (a column of its own width under a heading of the window).
    std::vector<int> columnWidths;
    int scrollBars() const { return scrollBars_; }
    void setScrollBars(int v) { scrollBars_ = v; changed(); }
    // The current column (Col), 0 for the first. The current row is the
    // data control's current record.
    int col() const { return col_; }
    void setCol(int c);
    // The recordset behind the grid changed. refreshView: rows may have
    // been written, added, deleted or read again, and the rows shown are
    // read again. refreshCurrent: only the current record moved, and the
    // rows left and reached are read again (the current row shows the
    // record's edits not yet written).
    void refreshView();
    void refreshCurrent();
    // Count the calls of each, so that a view reads again only after one.
    std::uint64_t refreshes() const { return refreshes_; }
    std::uint64_t currentRefreshes() const { return currentRefreshes_; }

    Event<int /*dataError*/, int& /*response*/> Error;
    Event<> RowColChange;
    // A cell the user edited, before its value is written: a handler that
    // sets cancel to non-zero refuses the value (having told the user why);
    // nothing is written and the row shows what is stored.
    Event<int /*col*/, const std::string& /*value*/, int& /*cancel*/> BeforeColUpdate;

private:
    GridSource* source_ = nullptr;
    int scrollBars_ = 0;
    int col_ = 0;
    std::uint64_t refreshes_ = 0;
    std::uint64_t currentRefreshes_ = 0;
};

class MonthView : public Control {
public:
    MonthView(Form& owner, std::string name, int index = -1);
    bool focusable() const override { return true; }
    double value() const { return value_; }           // a date serial
    void setValue(double d) { value_ = d; changed(); }
    void setDayBold(double d, bool bold);
    bool dayBold(double d) const;
    double visibleDay(int n) const;   // 1..42: the days shown, from Monday
    // The first of the 42 days shown for a month (its day 1 is VisibleDays(1)).
    static double firstShownDay(int year, int month);
    // The day of the month of date in another month, the last day of that
    // month when it is shorter (31 January -> 29 February 2024).
    static double sameDayIn(double date, int year, int month);

    Event<double> DateClick, DateDblClick;

private:
    double value_ = 0;
    std::set<long> bold_;
};

// An array of controls indexed as the window indexes them (g(0) ... g(17)).
template <typename T>
class ControlArray {
public:
    ControlArray(Form& owner, const std::string& name, int count, int first = 0)
    {
        for (int i = 0; i < count; ++i)
            items_.push_back(std::make_unique<T>(owner, name, first + i));
        first_ = first;
    }
    T& operator[](int i) { return *items_.at(static_cast<std::size_t>(i - first_)); }
    const T& operator[](int i) const { return *items_.at(static_cast<std::size_t>(i - first_)); }
    int count() const { return static_cast<int>(items_.size()); }
    int lbound() const { return first_; }
    int ubound() const { return first_ + count() - 1; }
    // One handler for each event of every element, with the element's index.
    template <typename Fn>
    void each(Fn fn) { for (auto& c : items_) fn(*c, c->index()); }

private:
    std::vector<std::unique_ptr<T>> items_;
    int first_ = 0;
};

} // namespace zk::forms
