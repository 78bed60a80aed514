// Views of a text box: a line edit for a single-line box, a plain text edit
// for a multi-line one. Neither edits its text itself: keys reach the model
// through the front end's key filter (the model keeps the editing keys of a
// desktop text box: selecting with Shift, word moves, clipboard and undo),
// and the widget shows the model's text, selection from its anchor to its
// caret, and first visible line. A click that brings the focus keeps a
// selection the program made as the focus came. Selecting with the mouse
// sets the model's selection through the driver; the context menu copies,
// cuts and pastes as the model's paste does (no KeyPress, Change fires).
#pragma once

#include "gui/control_view.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace zk::gui {

ControlView* createTextBoxView(FormWindow& window, forms::TextBox& box, QWidget* parent);

class LineTextView : public QLineEdit, public ControlView {
public:
    LineTextView(FormWindow& window, forms::TextBox& box, QWidget* parent);
    QWidget* widget() override { return this; }
    bool fits(const forms::Control& c) const override;

protected:
    void syncContent() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dropEvent(QDropEvent*) override {}
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // Where the shown selection began (the caret when nothing is selected).
    int shownAnchor() const;
    void selectionMoved();
    bool keepSelection_ = false;   // a press that brought the focus kept the program's selection
    // The selection is shown only while the box has the focus: a box the
    // focus left keeps its selection unseen, as a box of the older
    // programs does.
    void showSelectionWithFocusOnly();
};

class MultiLineTextView : public QPlainTextEdit, public ControlView {
public:
    MultiLineTextView(FormWindow& window, forms::TextBox& box, QWidget* parent);
    QWidget* widget() override { return this; }
    bool fits(const forms::Control& c) const override;

protected:
    void syncContent() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dropEvent(QDropEvent*) override {}
    bool canInsertFromMimeData(const QMimeData*) const override { return false; }

private:
    void selectionMoved();
    bool keepSelection_ = false;   // a press that brought the focus kept the program's selection
    QString shown_;             // the text the widget holds, as set from the model
    int appliedScrollLine_ = -1;
};

} // namespace zk::gui
