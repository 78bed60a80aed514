/*
 * Shows a data control as four arrow buttons around a caption and turns clicks into browsing. The
 * constructor builds the child widgets once; syncContent then copies caption, font and colours
 * from the model and lays the parts out, as a resize does too. Arrow clicks and presses on the bar
 * itself go through input(), so they reach the model as user actions.
 */
#include "gui/browse_bar.h"

#include "gui/conversions.h"
#include "gui/form_window.h"
#include "platform/data/data_control.h"
#include "platform/forms/driver.h"

#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>

namespace zk::gui {

using Arrow = data::DataControl::Arrow;

BrowseBar::BrowseBar(FormWindow& window, forms::Control& dataControl, QWidget* parent)
    : QWidget(parent), ControlView(window, dataControl), caption_(new QLabel(this))
{
    arrows_[0] = arrow(QStringLiteral("|\u25C0"), 0);
    arrows_[1] = arrow(QStringLiteral("\u25C0"), 1);
    arrows_[2] = arrow(QStringLiteral("\u25B6"), 2);
    arrows_[3] = arrow(QStringLiteral("\u25B6|"), 3);
    // Plain text keeps a caption that looks like markup from being rendered as rich text.
    caption_->setTextFormat(Qt::PlainText);
    caption_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    caption_->setAutoFillBackground(true);
    caption_->setIndent(3);
}

QToolButton* BrowseBar::arrow(const QString& text, int which)
{
    auto* button = new QToolButton(this);
    button->setText(text);
    // Without a focus policy the arrows leave the keyboard focus where it was when they are
    // clicked.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, which] {
        // The control is read at click time, not captured when the button is made, because
        // detach() may have set it to null while the button lives on.
        auto* dc = static_cast<data::DataControl*>(control_);
        if (!dc)
            return;
        static constexpr Arrow kArrows[] = {Arrow::First, Arrow::Previous, Arrow::Next, Arrow::Last};
        Arrow a = kArrows[which];
        input([dc, a](forms::Driver&) { dc->app().dispatch([dc, a] { dc->browse(a); }); });
    });
    return button;
}

void BrowseBar::syncContent()
{
    auto& dc = static_cast<data::DataControl&>(*control_);
    caption_->setText(qs(dc.caption()));
    caption_->setFont(font());
    QPalette pal = caption_->palette();
    pal.setColor(QPalette::Window, qcolor(dc.backColor()));
    pal.setColor(QPalette::WindowText, qcolor(dc.foreColor()));
    caption_->setPalette(pal);
    // A new caption or font changes the width the caption needs, so the arrows are placed again
    // even when the bar kept its size.
    placeParts();
}

void BrowseBar::placeParts()
{
    int h = height();
    int side = std::min(h, std::max(1, width() / 6));
    // Where square arrows leave the caption too little room, they narrow,
    // down to what their marks need, so that the caption is read whole.
    const int captionNeeds = caption_->sizeHint().width();
    if (width() - 4 * side < captionNeeds) {
        int marks = 0;
        for (QToolButton* a : arrows_)
            marks = std::max(marks, a->fontMetrics().horizontalAdvance(a->text()) + 6);
        // At width 200 and height 30, with a caption needing 120 and marks 14, side starts at 30
        // and becomes max(14, 80 / 4) = 20, leaving the caption exactly 120. If it needed 160,
        // side would stop at 14 and the caption would get 144.
        side = std::max(std::min(side, marks), (width() - captionNeeds) / 4);
    }
    arrows_[0]->setGeometry(0, 0, side, h);
    arrows_[1]->setGeometry(side, 0, side, h);
    arrows_[2]->setGeometry(width() - 2 * side, 0, side, h);
    arrows_[3]->setGeometry(width() - side, 0, side, h);
    caption_->setGeometry(2 * side, 0, std::max(0, width() - 4 * side), h);
}

void BrowseBar::resizeEvent(QResizeEvent*) { placeParts(); }

void BrowseBar::mousePressEvent(QMouseEvent* e)
{
    forms::Control* c = control_;
    int button = mouseButton(e->button());
    if (c)
        input([c, button](forms::Driver& d) { d.mouseDown(*c, button); });
}

} // namespace zk::gui
