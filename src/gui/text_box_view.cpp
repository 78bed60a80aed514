/*
 * Shows a text box of the model in a QLineEdit or a QPlainTextEdit, and sends the user's mouse
 * actions and selections back. The model owns the text, anchor and caret: syncContent copies them
 * into the widget with its signals blocked, and selectionMoved returns what Qt's mouse handling
 * changed, translated into model positions. On a press or double click the model's input runs
 * first, and Qt then works on the state it left; on a release Qt comes first. The control may be
 * gone after an input, so it is fetched or tested again before further use.
 */
#include "gui/text_box_view.h"

#include "gui/conversions.h"
#include "gui/form_window.h"
#include "platform/forms/driver.h"
#include "platform/system/text.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>

#include <cstdint>

namespace zk::gui {

using forms::Driver;
using forms::TextBox;

namespace {

// Mouse down: the focus moves to the box first (its GotFocus, or the
// LostFocus of the box left, may select the text), then MouseDown; Qt
// places the caret after. True when the press brought the focus and the
// program selected text meanwhile: the press then keeps that selection,
// so that what is typed next replaces it, and places no caret.
bool pressed(ControlView& view, QMouseEvent* e)
{
    auto* box = static_cast<TextBox*>(view.control());
    if (!box)
        return false;
    // Both values must be read before the input, which moves the focus and may run code that
    // selects text.
    const bool hadFocus = box->hasFocus();
    const std::uint64_t selectionBefore = box->selectionChanges();
    int button = mouseButton(e->button());
    view.formWindow().input([box, button](Driver& d) {
        d.focus(*box);
        d.mouseDown(*box, button);
    });
    box = static_cast<TextBox*>(view.control());
    // The counter tells a selection made during this press from an older one: if the box still
    // holds three selected characters from before and nothing selects anew, the count is unchanged
    // and Qt places the caret as usual.
    return box && !hadFocus && box->hasFocus() && box->selLength() > 0 &&
           box->selectionChanges() != selectionBefore;
}

void released(ControlView& view, QMouseEvent* e)
{
    // A release outside the box, after dragging out of it, is no click.
    forms::Control* c = view.control();
    if (c && e->button() == Qt::LeftButton && view.widget()->rect().contains(e->position().toPoint()))
        view.formWindow().input([c](Driver& d) { d.click(*c); });
}

void doubleClicked(ControlView& view)
{
    if (forms::Control* c = view.control())
        view.formWindow().input([c](Driver& d) { d.dblClick(*c); });
}

// The selection the user made in the widget (from its anchor to the
// caret), in model positions.
void selectInModel(ControlView& view, int qtAnchor, int qtCaret)
{
    auto* box = static_cast<TextBox*>(view.control());
    if (!box)
        return;
    int anchor = modelPosition(box->text(), qtAnchor);
    int caret = modelPosition(box->text(), qtCaret);
    // One change in the widget can emit both selectionChanged and cursorPositionChanged; once the
    // model has the new positions, the comparison stops the repeat. Anchor and caret are kept
    // apart, not sorted, so the direction of the selection survives.
    if (anchor != box->anchor() || caret != box->caret())
        view.formWindow().input([box, anchor, caret](Driver& d) { d.selectRange(*box, anchor, caret); });
}

void showContextMenu(ControlView& view, QWidget* owner, QPoint globalPos)
{
    auto* box = static_cast<TextBox*>(view.control());
    if (!box)
        return;
    QMenu menu(owner);
    bool selected = box->selLength() > 0;
    bool editable = !box->locked();
    // Read once, before the menu opens: this is the text that Paste inserts, even if the clipboard
    // changes while the menu is up.
    QString clip = QGuiApplication::clipboard() ? QGuiApplication::clipboard()->text() : QString();
    QAction* cut = menu.addAction(QStringLiteral("Klipp ut"));
    cut->setEnabled(selected && editable);
    QAction* copy = menu.addAction(QStringLiteral("Kopiera"));
    copy->setEnabled(selected);
    QAction* paste = menu.addAction(QStringLiteral("Klistra in"));
    paste->setEnabled(editable && !clip.isEmpty());
    menu.addSeparator();
    QAction* all = menu.addAction(QStringLiteral("Markera allt"));
    QAction* chosen = menu.exec(globalPos);
    box = static_cast<TextBox*>(view.control());     // the menu ran the event loop
    if (!chosen || !box)
        return;
    // Cut shares this step with Copy. It must come before the input below, which changes the
    // selection it reads.
    if (chosen == cut || chosen == copy)
        QGuiApplication::clipboard()->setText(gui::displayText(box->selText()));
    if (chosen == cut)
        view.formWindow().input([box](Driver& d) { d.paste(*box, ""); });
    else if (chosen == paste) {
        std::string text = modelText(clip);
        view.formWindow().input([box, text](Driver& d) { d.paste(*box, text); });
    } else if (chosen == all) {
        int length = text::length(box->text());
        view.formWindow().input([box, length](Driver& d) { d.select(*box, 0, length); });
    }
}


} // namespace

// The two kinds need different widget classes, so a view cannot follow a change of multiLine; fits
// reports when the class no longer matches the control.
ControlView* createTextBoxView(FormWindow& window, TextBox& box, QWidget* parent)
{
    if (box.multiLine())
        return new MultiLineTextView(window, box, parent);
    return new LineTextView(window, box, parent);
}

// ------------------------------------------------------------- single line

LineTextView::LineTextView(FormWindow& window, TextBox& box, QWidget* parent)
    : QLineEdit(parent), ControlView(window, box)
{
    // Text dragged out of or dropped into the widget would change it without any input to the
    // model.
    setDragEnabled(false);
    setAcceptDrops(false);
    connect(this, &QLineEdit::selectionChanged, this, [this] { selectionMoved(); });
    // Moving the caret with nothing selected emits only this signal, so watching selectionChanged
    // alone would miss it.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { selectionMoved(); });
}

bool LineTextView::fits(const forms::Control& c) const { return !static_cast<const TextBox&>(c).multiLine(); }

void LineTextView::syncContent()
{
    auto& box = static_cast<TextBox&>(*control_);
    // setText puts the cursor at the end; unblocked, that would reach selectionMoved and overwrite
    // the model's caret before it is read below.
    QSignalBlocker block(this);
    QString want = gui::displayText(box.text());
    // setText also drops the selection, so it is called only for a real difference, and the
    // positions are compared after it.
    if (text() != want)
        setText(want);
    const int anchor = qtPosition(box.text(), box.anchor());
    const int caret = qtPosition(box.text(), box.caret());
    if (shownAnchor() != anchor || cursorPosition() != caret) {
        // Anchor 5 and caret 2 give setSelection(5, -3), which leaves the cursor at 2. Without a
        // selection, setCursorPosition also clears any old one.
        if (anchor != caret)
            setSelection(anchor, caret - anchor);    // from the anchor to the caret, either way
        else
            setCursorPosition(caret);
    }
    setAlignment(horizontalAlignment(box.alignment()) | Qt::AlignVCenter);
    setColours(QPalette::Base, QPalette::Text, true);
    // Must follow setColours, because the hidden selection is painted in the Base and Text colours
    // set there.
    showSelectionWithFocusOnly();
}

void LineTextView::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    showSelectionWithFocusOnly();
}

void LineTextView::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    showSelectionWithFocusOnly();
}

// Hides the selection of a box without the focus by giving the highlight the box's own background
// and text colours. The selection itself stays in widget and model, and shows again when the focus
// returns.
void LineTextView::showSelectionWithFocusOnly()
{
    QPalette pal = palette();
    // The normal colours come from the application, since the widget's own palette may still hold
    // the hiding ones from the last call.
    const QPalette normal = QApplication::palette(this);
    const bool focused = hasFocus();
    // A box without the focus in the active window is painted with the Active group, so changing
    // Inactive alone would not hide its selection.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(g, QPalette::Highlight, focused ? normal.color(g, QPalette::Highlight) : pal.color(g, QPalette::Base));
        pal.setColor(g, QPalette::HighlightedText,
                     focused ? normal.color(g, QPalette::HighlightedText) : pal.color(g, QPalette::Text));
    }
    // setPalette causes a change event and a repaint, so an equal palette is not set again.
    if (pal != palette())
        setPalette(pal);
}

int LineTextView::shownAnchor() const
{
    // QLineEdit does not tell its anchor, so it is taken as the end of the selection where the
    // cursor is not: with 2 to 5 selected and the cursor at 2, the anchor is 5. With nothing
    // selected selectionStart is -1, hence the early return.
    if (!hasSelectedText())
        return cursorPosition();
    return cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
}

void LineTextView::selectionMoved() { selectInModel(*this, shownAnchor(), cursorPosition()); }

void LineTextView::mousePressEvent(QMouseEvent* e)
{
    // Runs the model's focus and mouse-down input before Qt sees the press. Buttons other than the
    // left go no further than the model.
    keepSelection_ = pressed(*this, e);
    if (control_ && e->button() == Qt::LeftButton && !keepSelection_)
        QLineEdit::mousePressEvent(e);
}

void LineTextView::mouseMoveEvent(QMouseEvent* e)
{
    // Dragging on from a press that kept the selection selects nothing.
    if (!keepSelection_)
        QLineEdit::mouseMoveEvent(e);
}

void LineTextView::mouseReleaseEvent(QMouseEvent* e)
{
    // The middle button's paste of X11 is no input of the model.
    if (e->button() == Qt::LeftButton && !keepSelection_)
        QLineEdit::mouseReleaseEvent(e);
    // Cleared only after the test above: Qt never saw a press that kept the selection, so it must
    // not get the matching release either.
    keepSelection_ = false;
    released(*this, e);
}

void LineTextView::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The model gets its DblClick first; Qt then selects the word, which reaches the model through
    // selectionMoved.
    doubleClicked(*this);
    if (control_ && e->button() == Qt::LeftButton)
        QLineEdit::mouseDoubleClickEvent(e);
}

// Replaces Qt's own menu, whose commands would edit the widget directly and not the model.
void LineTextView::contextMenuEvent(QContextMenuEvent* e) { showContextMenu(*this, this, e->globalPos()); }

// ------------------------------------------------------------- multi-line

MultiLineTextView::MultiLineTextView(FormWindow& window, TextBox& box, QWidget* parent)
    : QPlainTextEdit(parent), ControlView(window, box)
{
    // The widget's document only mirrors the model, which keeps the user's
    // edits for Ctrl+Z: an undo history of its own would take in each
    // redraw from the model and could change the text behind its back.
    setUndoRedoEnabled(false);
    setAcceptDrops(false);
    // In a scroll area the drops arrive at the viewport, so refusing them on the outer widget is
    // not enough.
    viewport()->setAcceptDrops(false);
    // Tab moves on to the next widget; otherwise Qt would insert a tab character.
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::selectionChanged, this, [this] { selectionMoved(); });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { selectionMoved(); });
}

bool MultiLineTextView::fits(const forms::Control& c) const { return static_cast<const TextBox&>(c).multiLine(); }

void MultiLineTextView::syncContent()
{
    auto& box = static_cast<TextBox&>(*control_);
    // Blocks only the widget's own signals; those of the document still arrive, so the layout
    // follows the edit below.
    QSignalBlocker block(this);

    QString want = gui::displayText(box.text());
    if (want != shown_) {
        // Only the part that differs is replaced, so that the view keeps
        // its place while the user types.
        qsizetype prefix = 0;
        // shown_ must equal the document's text, as the positions come from it. From "abcd" to
        // "abXd" the prefix is 2 and the suffix 1, so only position 2 to 3 is replaced, by "X".
        qsizetype limit = std::min(want.size(), shown_.size());
        while (prefix < limit && want[prefix] == shown_[prefix])
            ++prefix;
        qsizetype suffix = 0;
        // Stopping at limit - prefix keeps the two parts from overlapping: from "aa" to "aaa" the
        // prefix takes both characters, the suffix stays 0, and one "a" is inserted at position 2.
        while (suffix < limit - prefix && want[want.size() - 1 - suffix] == shown_[shown_.size() - 1 - suffix])
            ++suffix;
        QTextCursor edit(document());
        edit.setPosition(static_cast<int>(prefix));
        edit.setPosition(static_cast<int>(shown_.size() - suffix), QTextCursor::KeepAnchor);
        edit.insertText(want.mid(prefix, want.size() - suffix - prefix));
        shown_ = want;
    }

    // Positions refer to the new text, so they are set only after the edit, which itself can move
    // the widget's cursor.
    const int anchor = qtPosition(box.text(), box.anchor());
    const int caret = qtPosition(box.text(), box.caret());
    QTextCursor shown = textCursor();
    if (shown.anchor() != anchor || shown.position() != caret) {
        QTextCursor c(document());
        // Setting the anchor first and then moving with KeepAnchor keeps the direction, also for a
        // caret before its anchor.
        c.setPosition(anchor);
        c.setPosition(caret, QTextCursor::KeepAnchor);
        setTextCursor(c);
    }

    // scrollBars is a set of bits: 1 is the horizontal bar, 2 the vertical one, 3 both.
    Qt::ScrollBarPolicy vertical = (box.scrollBars() & 2) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    Qt::ScrollBarPolicy horizontal = (box.scrollBars() & 1) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    setVerticalScrollBarPolicy(vertical);
    setHorizontalScrollBarPolicy(horizontal);
    // Without a horizontal scroll bar the lines wrap at the box's width.
    setLineWrapMode((box.scrollBars() & 1) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);

    // Applied only when the model's value changes; otherwise each sync would undo the user's own
    // scrolling. It comes after the text, because the bar's range depends on the number of lines.
    if (box.scrollLine() != appliedScrollLine_) {
        appliedScrollLine_ = box.scrollLine();
        verticalScrollBar()->setValue(box.scrollLine());
    }
    setColours(QPalette::Base, QPalette::Text, true);
}

void MultiLineTextView::selectionMoved()
{
    QTextCursor c = textCursor();
    selectInModel(*this, c.anchor(), c.position());
}

void MultiLineTextView::mousePressEvent(QMouseEvent* e)
{
    // Same order as in the single-line box: the model's input first, then Qt with the left button
    // only, and only while a control is still attached.
    keepSelection_ = pressed(*this, e);
    if (control_ && e->button() == Qt::LeftButton && !keepSelection_)
        QPlainTextEdit::mousePressEvent(e);
}

void MultiLineTextView::mouseMoveEvent(QMouseEvent* e)
{
    if (!keepSelection_)
        QPlainTextEdit::mouseMoveEvent(e);
}

void MultiLineTextView::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && !keepSelection_)
        QPlainTextEdit::mouseReleaseEvent(e);
    // Reset before released, whose click input may run the program's code, so that no member is
    // touched afterwards.
    keepSelection_ = false;
    released(*this, e);
}

void MultiLineTextView::mouseDoubleClickEvent(QMouseEvent* e)
{
    doubleClicked(*this);
    // The handler of the double click may have taken the control away; Qt then selects no word.
    if (control_ && e->button() == Qt::LeftButton)
        QPlainTextEdit::mouseDoubleClickEvent(e);
}

void MultiLineTextView::contextMenuEvent(QContextMenuEvent* e) { showContextMenu(*this, this, e->globalPos()); }

} // namespace zk::gui
