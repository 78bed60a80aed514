// The view of a data control: its browse bar, four arrows (first, previous,
// next, last) around its caption. An arrow is the data control's own action
// (DataControl::browse), run as one user action.
#pragma once

#include "gui/control_view.h"

#include <QWidget>

class QLabel;
class QToolButton;

namespace zk::gui {

class BrowseBar : public QWidget, public ControlView {
public:
    BrowseBar(FormWindow& window, forms::Control& dataControl, QWidget* parent);
    QWidget* widget() override { return this; }

protected:
    void syncContent() override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QToolButton* arrow(const QString& text, int which);
    void placeParts();

    QToolButton* arrows_[4] = {};
    QLabel* caption_;
};

} // namespace zk::gui
