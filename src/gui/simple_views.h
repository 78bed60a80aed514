// Views of the plain controls: labels, buttons, option buttons, check boxes,
// drop-down lists, frames, picture boxes, images, lines, shapes and scroll
// bars.
#pragma once

#include "gui/control_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace zk::gui {

// Mouse clicks of a control that has no click of its own in Qt (labels,
// frames, pictures): a release is a Click, a double click a DblClick.
class ClickRelay {
public:
    explicit ClickRelay(ControlView& view) : view_(view) {}
    void released(QMouseEvent* e);
    void doubleClicked(QMouseEvent* e);

private:
    ControlView& view_;
    bool afterDoubleClick_ = false;
};

class LabelView : public QLabel, public ControlView {
public:
    LabelView(FormWindow& window, forms::Label& label, QWidget* parent);
    QWidget* widget() override { return this; }
    bool isGraphical() const override { return true; }

protected:
    void syncContent() override;
    void mouseReleaseEvent(QMouseEvent* e) override { clicks_.released(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { clicks_.doubleClicked(e); }

private:
    ClickRelay clicks_{*this};
};

class ButtonView : public QPushButton, public ControlView {
public:
    ButtonView(FormWindow& window, forms::CommandButton& button, QWidget* parent);
    QWidget* widget() override { return this; }

protected:
    void syncContent() override;

private:
    PictureCache picture_;
};

class OptionView : public QRadioButton, public ControlView {
public:
    OptionView(FormWindow& window, forms::OptionButton& option, QWidget* parent);
    QWidget* widget() override { return this; }
    // The arrow keys select the next or previous button of the group.
    void keyAction(int keyCode, int shift) override;

protected:
    void syncContent() override;
    // The whole control takes the click, not only its circle and caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class CheckView : public QCheckBox, public ControlView {
public:
    CheckView(FormWindow& window, forms::CheckBox& check, QWidget* parent);
    QWidget* widget() override { return this; }

protected:
    void syncContent() override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class ComboView : public QComboBox, public ControlView {
public:
    ComboView(FormWindow& window, forms::ComboBox& combo, QWidget* parent);
    QWidget* widget() override { return this; }
    void keyAction(int keyCode, int shift) override;

protected:
    void syncContent() override;
    void mousePressEvent(QMouseEvent* e) override;
    // The wheel would change the shown entry behind the model's back.
    void wheelEvent(QWheelEvent* e) override;
};

// A frame as the original drew it: an etched border from half the
// caption's height down, the caption on the border, filled with the back
// colour the controls in it share.
class FrameView : public QWidget, public ControlView {
public:
    FrameView(FormWindow& window, forms::Frame& frame, QWidget* parent);
    QWidget* widget() override { return this; }
    QString caption() const { return caption_; }

protected:
    void syncContent() override;
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override { clicks_.released(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { clicks_.doubleClicked(e); }

private:
    ClickRelay clicks_{*this};
    QString caption_;
};

class PictureBoxView : public QWidget, public ControlView {
public:
    PictureBoxView(FormWindow& window, forms::PictureBox& box, QWidget* parent);
    QWidget* widget() override { return this; }

protected:
    void syncContent() override;
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override { clicks_.released(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { clicks_.doubleClicked(e); }

private:
    ClickRelay clicks_{*this};
    PictureCache picture_;
    std::vector<PictureCache> drawn_;
};

class ImageView : public QWidget, public ControlView {
public:
    ImageView(FormWindow& window, forms::Image& image, QWidget* parent);
    QWidget* widget() override { return this; }
    bool isGraphical() const override { return true; }

protected:
    void syncContent() override { update(); }
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override { clicks_.released(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { clicks_.doubleClicked(e); }

private:
    ClickRelay clicks_{*this};
    PictureCache picture_;
};

// A line between two points of its container; the widget covers the
// line's bounding box and lets the mouse through.
class LineView : public QWidget, public ControlView {
public:
    LineView(FormWindow& window, forms::Line& line, QWidget* parent);
    QWidget* widget() override { return this; }
    bool isGraphical() const override { return true; }

protected:
    void syncGeometry() override;
    void syncContent() override { update(); }
    void paintEvent(QPaintEvent*) override;
};

class ShapeView : public QWidget, public ControlView {
public:
    ShapeView(FormWindow& window, forms::Shape& shape, QWidget* parent);
    QWidget* widget() override { return this; }
    bool isGraphical() const override { return true; }

protected:
    void syncContent() override { update(); }
    void paintEvent(QPaintEvent*) override;
};

class ScrollBarView : public QScrollBar, public ControlView {
public:
    ScrollBarView(FormWindow& window, forms::VScrollBar& bar, QWidget* parent);
    QWidget* widget() override { return this; }
    void keyAction(int keyCode, int shift) override;

protected:
    void syncContent() override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void scrollTo(int value);
    bool syncing_ = false;
};

// A caption as a label shows it: "&&" is "&", a single "&" marks the
// access key and is not shown.
QString withoutAccessMarks(const QString& caption);
// A caption broken into lines between words so that each line fits the
// width; a word longer than the width stays whole.
QString wrappedCaption(const QString& caption, const QFontMetrics& metrics, int width);

} // namespace zk::gui
