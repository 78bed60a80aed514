/*
 * Qt widgets that mirror form controls held in a separate model. State flows into a widget through
 * syncContent and syncGeometry, or is read from the control while painting. User actions flow back
 * as small functions given to input, which run against the Driver; the option, check, combo and
 * scroll bar views then sync again, so that they show the model's answer and not Qt's own change.
 * An input may leave a view without its control, so control_ is tested again before a sync that
 * follows one. The syncContent bodies that read the control do not test it, and need one attached.
 */
#include "gui/simple_views.h"

#include "gui/conversions.h"
#include "gui/form_window.h"
#include "platform/forms/driver.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QSignalBlocker>

#include <algorithm>

namespace zk::gui {

using forms::Driver;

// Each mark is skipped and the character after it copied unseen, which is how the second "&" of a
// pair survives: "&Save" gives "Save", "A&&B" gives "A&B".
QString withoutAccessMarks(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An "&" at the very end marks nothing and is kept; without the length test, i would step
        // past the end and the append would read outside the string.
        if (caption[i] == QChar('&') && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return out;
}

// Words are added to a line until the next one would overflow it. If "Print all" fits the width
// and "Print all pages" does not, the result is "Print all", a line break, "pages". Runs of spaces
// shrink to one. The access marks stay in the result, for QPushButton to make its shortcut from,
// and are left out only for measuring.
QString wrappedCaption(const QString& caption, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    // Line breaks already in the caption are kept, and an empty paragraph gives an empty line.
    for (const QString& paragraph : caption.split(QChar('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QChar(' '), Qt::SkipEmptyParts)) {
            QString longer = line.isEmpty() ? word : line + QChar(' ') + word;
            // The first word of a line is taken whatever its width; without the isEmpty test an
            // overlong word would put an empty line before itself.
            if (!line.isEmpty() && metrics.horizontalAdvance(withoutAccessMarks(longer)) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines.join(QChar('\n'));
}

// ------------------------------------------------------------- clicks

void ClickRelay::released(QMouseEvent* e)
{
    forms::Control* c = view_.control();
    // Qt sends a double click as press, release, double click, release. The first release has
    // already sent the Click, so the flag swallows the second. Qt also keeps sending mouse events
    // to the widget where the press began, so a release can lie outside it; that is no click.
    if (afterDoubleClick_ || !c || e->button() != Qt::LeftButton ||
        !view_.widget()->rect().contains(e->position().toPoint())) {
        afterDoubleClick_ = false;
        return;
    }
    view_.formWindow().input([c](Driver& d) { d.click(*c); });
}

void ClickRelay::doubleClicked(QMouseEvent* e)
{
    forms::Control* c = view_.control();
    if (!c || e->button() != Qt::LeftButton)
        return;
    // Set before the input runs, so that nothing of this object is touched after the program's
    // handler.
    afterDoubleClick_ = true;
    view_.formWindow().input([c](Driver& d) { d.dblClick(*c); });
}

// ------------------------------------------------------------- label

LabelView::LabelView(FormWindow& window, forms::Label& label, QWidget* parent)
    : QLabel(parent), ControlView(window, label)
{
    // By default QLabel guesses the format, and would render a caption that looks like HTML as
    // rich text.
    setTextFormat(Qt::PlainText);
    setMargin(0);
    // Left unset, the indent becomes half the width of an "x" once the label has a frame, and the
    // text would shift when syncContent turns the border on.
    setIndent(0);
}

void LabelView::syncContent()
{
    auto& label = static_cast<forms::Label&>(*control_);
    // A QLabel without a buddy draws "&" as an ordinary character, so the marks are taken out
    // here.
    setText(withoutAccessMarks(displayText(label.caption())));
    setAlignment(horizontalAlignment(label.alignment()) | Qt::AlignTop);
    setWordWrap(label.wordWrap());
    if (label.borderStyle() == 1) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    setColours(QPalette::Window, QPalette::WindowText, !label.transparent());
}

// ------------------------------------------------------------- buttons

ButtonView::ButtonView(FormWindow& window, forms::CommandButton& button, QWidget* parent)
    : QPushButton(parent), ControlView(window, button)
{
    // Inside a dialog, an auto-default button becomes the default when it gets the focus; here
    // only the model's isDefault, applied in syncContent, may decide that.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (forms::Control* c = control_)
            input([c](Driver& d) { d.click(*c); });
    });
}

// The line breaks are worked out from the font and width of this moment, so a change of either
// needs another sync. A button 88 pixels wide leaves 80 for the text.
void ButtonView::syncContent()
{
    auto& button = static_cast<forms::CommandButton&>(*control_);
    // A caption too long for one line breaks between words, as the
    // original's buttons did.
    setText(wrappedCaption(displayText(button.caption()), fontMetrics(), width() - 8));
    setDefault(button.isDefault());
    if (button.picture().empty()) {
        setIcon(QIcon());
    } else {
        const QPixmap& pixmap = picture_.pixmap(button.picture());
        setIcon(QIcon(pixmap));
        // The icon is shown at the picture's own size, with each side capped by the button: a 40
        // by 20 picture on a 30 by 30 button gets a 30 by 20 icon area.
        setIconSize(pixmap.size().boundedTo(size()));
    }
    setColours(QPalette::Button, QPalette::ButtonText, false);
}

OptionView::OptionView(FormWindow& window, forms::OptionButton& option, QWidget* parent)
    : QRadioButton(parent), ControlView(window, option)
{
    // The model keeps one selected per container; Qt's own grouping would
    // not know the containers.
    setAutoExclusive(false);
    connect(this, &QRadioButton::clicked, this, [this] {
        if (forms::Control* c = control_)
            input([c](Driver& d) { d.click(*c); });
        if (control_)
            syncContent();      // Qt toggled the button itself; the model decides
    });
}

void OptionView::syncContent()
{
    auto& option = static_cast<forms::OptionButton&>(*control_);
    setText(qs(option.caption()));
    // setChecked emits toggled; the blocker keeps a change that comes from the model from being
    // announced as if it were new.
    QSignalBlocker block(this);
    setChecked(option.value());
    setColours(QPalette::Window, QPalette::WindowText, true);
}

void OptionView::keyAction(int keyCode, int)
{
    namespace key = forms::key;
    int step = (keyCode == key::Down || keyCode == key::Right) ? 1 : (keyCode == key::Up || keyCode == key::Left) ? -1 : 0;
    if (step == 0 || !control_)
        return;
    // The group is collected anew for each key, in the order of the form's controls, so that
    // buttons which cannot take the focus now are passed over.
    std::vector<forms::Control*> group;
    for (forms::Control* c : control_->form().controls()) {
        if (c->kind() == forms::ControlKind::OptionButton && c->container() == control_->container() &&
            c->canTakeFocusNow())
            group.push_back(c);
    }
    auto it = std::find(group.begin(), group.end(), control_);
    // This button is missing from the group when it cannot take the focus itself; it then has no
    // position to step from.
    if (it == group.end() || group.size() < 2)
        return;
    auto n = static_cast<long>(group.size());
    // Adding n keeps the sum from going negative, so the step wraps both ways: of three buttons,
    // Up from the first gives (0 - 1 + 3) % 3 = 2, and Down from the last gives (2 + 1 + 3) % 3 =
    // 0.
    long i = ((it - group.begin()) + step + n) % n;
    forms::Control* next = group[static_cast<std::size_t>(i)];
    // The neighbour gets the same click input as from the mouse, so the model moves the selection
    // by one path only.
    input([next](Driver& d) { d.click(*next); });
}

CheckView::CheckView(FormWindow& window, forms::CheckBox& check, QWidget* parent)
    : QCheckBox(parent), ControlView(window, check)
{
    // With three states Qt's own click steps through the partly checked one too; the sync after
    // the click replaces that with the model's value.
    setTristate(true);
    connect(this, &QCheckBox::clicked, this, [this] {
        if (forms::Control* c = control_)
            input([c](Driver& d) { d.click(*c); });
        if (control_)
            syncContent();
    });
}

void CheckView::syncContent()
{
    auto& check = static_cast<forms::CheckBox&>(*control_);
    setText(qs(check.caption()));
    QSignalBlocker block(this);
    switch (check.value()) {
    case 1: setCheckState(Qt::Checked); break;
    case 2: setCheckState(Qt::PartiallyChecked); break;
    default: setCheckState(Qt::Unchecked); break;
    }
    setColours(QPalette::Window, QPalette::WindowText, true);
}

// ------------------------------------------------------------- combo box

ComboView::ComboView(FormWindow& window, forms::ComboBox& combo, QWidget* parent)
    : QComboBox(parent), ControlView(window, combo)
{
    setEditable(false);
    // activated comes only from the user, so setCurrentIndex in syncContent does not trigger it.
    // It also comes when the entry already shown is picked again, which still reaches the model.
    connect(this, &QComboBox::activated, this, [this](int index) {
        auto* c = static_cast<forms::ComboBox*>(control_);
        if (c)
            input([c, index](Driver& d) { d.chooseCombo(*c, index); });
        if (control_)
            syncContent();
    });
}

void ComboView::syncContent()
{
    auto& combo = static_cast<forms::ComboBox&>(*control_);
    QSignalBlocker block(this);
    // The entries are compared first, so that an unchanged list is not torn down and refilled at
    // each sync.
    bool same = count() == combo.listCount();
    for (int i = 0; same && i < count(); ++i)
        same = itemText(i) == qs(combo.list(i));
    if (!same) {
        clear();
        for (const std::string& item : combo.items())
            addItem(qs(item));
    }
    // Has to follow the filling, because Qt selects the first entry added to an empty box by
    // itself. An index of -1 shows no entry.
    setCurrentIndex(combo.listIndex());
    setColours(QPalette::Button, QPalette::ButtonText, false);
    setColours(QPalette::Base, QPalette::Text, false);
}

void ComboView::mousePressEvent(QMouseEvent* e)
{
    // The model's focus moves before Qt handles the press and opens the list.
    if (forms::Control* c = control_)
        input([c](Driver& d) { d.focus(*c); });
    QComboBox::mousePressEvent(e);
}

// An ignored event goes on to the parent widget.
void ComboView::wheelEvent(QWheelEvent* e) { e->ignore(); }

void ComboView::keyAction(int keyCode, int shift)
{
    namespace key = forms::key;
    auto* c = static_cast<forms::ComboBox*>(control_);
    if (!c)
        return;
    // The function keys have consecutive codes, so F4 is three after F1.
    constexpr int kF4 = key::F1 + 3;
    if (keyCode == kF4 || (keyCode == key::Down && (shift & key::AltMask))) {
        showPopup();
        return;
    }
    int step = keyCode == key::Down ? 1 : keyCode == key::Up ? -1 : 0;
    // With nothing chosen the index is -1, so Down picks entry 0 and Up gives -2, which the range
    // test drops. Unlike the option buttons, the list does not wrap at its ends.
    int next = c->listIndex() + step;
    if (step != 0 && next >= 0 && next < c->listCount())
        input([c, next](Driver& d) { d.chooseCombo(*c, next); });
}

// ------------------------------------------------------------- frame

FrameView::FrameView(FormWindow& window, forms::Frame& frame, QWidget* parent)
    : QWidget(parent), ControlView(window, frame)
{
}

void FrameView::syncContent()
{
    auto& frame = static_cast<forms::Frame&>(*control_);
    // Painting uses this copy and the palette, never the control, so a frame can be drawn while no
    // control is attached.
    caption_ = withoutAccessMarks(displayText(frame.caption()));
    setColours(QPalette::Window, QPalette::WindowText, true);
    update();
}

void FrameView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QFontMetrics metrics = fontMetrics();
    int top = caption_.isEmpty() ? 0 : metrics.height() / 2;
    // drawRect reaches one pixel beyond the rectangle's width and height. In a frame 100 pixels
    // wide the dark outline runs from column 0 to 98 and the light one from 1 to 99, so both stay
    // inside the widget.
    QRect box = rect().adjusted(0, top, -1, -1);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(box.adjusted(1, 1, 0, 0));
    if (caption_.isEmpty())
        return;
    QRect text(8, 0, metrics.horizontalAdvance(caption_) + 4, metrics.height());
    // Erases the border behind the caption, so it must come after both outlines. The 4 extra
    // pixels leave 2 free on each side of the centred text.
    p.fillRect(text, palette().color(QPalette::Window));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(text, Qt::AlignCenter, caption_);
}

// ------------------------------------------------------------- pictures

PictureBoxView::PictureBoxView(FormWindow& window, forms::PictureBox& box, QWidget* parent)
    : QWidget(parent), ControlView(window, box)
{
}

void PictureBoxView::syncContent()
{
    setColours(QPalette::Window, QPalette::WindowText, true);
    auto* box = static_cast<forms::PictureBox*>(control_);
    // The size is the one paintEvent asks for.
    if (!box->picture().empty())
        decodeAhead(box->picture().path, size());
    update();
}

void PictureBoxView::paintEvent(QPaintEvent*)
{
    auto* box = static_cast<forms::PictureBox*>(control_);
    if (!box)
        return;
    QPainter p(this);
    if (!box->picture().empty())
        p.drawImage(0, 0, picture_.image(box->picture(), size()));
    const auto& drawn = box->drawn();
    // Slot i caches the picture of drawn item i, and a shorter list drops the surplus slots. The
    // items are painted in list order over the box's own picture, so later ones cover earlier
    // ones.
    drawn_.resize(drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const auto& d = drawn[i];
        p.drawPixmap(QRect(px(d.x), px(d.y), px(d.w), px(d.h)), drawn_[i].pixmap(d.picture));
    }
}

ImageView::ImageView(FormWindow& window, forms::Image& image, QWidget* parent)
    : QWidget(parent), ControlView(window, image)
{
}

void ImageView::paintEvent(QPaintEvent*)
{
    auto* image = static_cast<forms::Image*>(control_);
    if (!image || image->picture().empty())
        return;
    QPainter p(this);
    // Stretching fills the whole widget without keeping the proportions; otherwise the picture
    // starts at the top left corner.
    if (image->stretch())
        p.drawPixmap(rect(), picture_.pixmap(image->picture()));
    else
        p.drawImage(0, 0, picture_.image(image->picture(), size()));
}

// ------------------------------------------------------------- line, shape

LineView::LineView(FormWindow& window, forms::Line& line, QWidget* parent)
    : QWidget(parent), ControlView(window, line)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineView::syncGeometry()
{
    auto& line = static_cast<forms::Line&>(*control_);
    int pen = std::max(1, line.borderWidth());
    QRect box = QRect(QPoint(px(line.x1()), px(line.y1())), QPoint(px(line.x2()), px(line.y2()))).normalized();
    // The margin keeps thick strokes from being clipped and gives an upright line some width: with
    // both x at 10 and a pen of 3 the widget covers columns 7 to 13. normalized is needed because
    // the end points may come in either order.
    setGeometry(box.adjusted(-pen, -pen, pen, pen));
}

void LineView::paintEvent(QPaintEvent*)
{
    auto* line = static_cast<forms::Line*>(control_);
    if (!line)
        return;
    QPainter p(this);
    p.setPen(QPen(qcolor(line->foreColor()), std::max(1, line->borderWidth())));
    // The end points are in the container's coordinates and painting is in the widget's own: in a
    // widget at 7, x 10 is drawn at 3.
    QPoint origin = pos();
    p.drawLine(QPoint(px(line->x1()), px(line->y1())) - origin, QPoint(px(line->x2()), px(line->y2())) - origin);
}

ShapeView::ShapeView(FormWindow& window, forms::Shape& shape, QWidget* parent)
    : QWidget(parent), ControlView(window, shape)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeView::paintEvent(QPaintEvent*)
{
    auto* shape = static_cast<forms::Shape*>(control_);
    if (!shape)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, shape->shape() >= 2);
    int pen = std::max(1, shape->borderWidth());
    p.setPen(QPen(qcolor(shape->foreColor()), pen));
    p.setBrush(shape->filled() ? QBrush(qcolor(shape->backColor())) : QBrush(Qt::NoBrush));
    // Moves the outline inwards so that the whole stroke stays inside the widget. A pen of 3 takes
    // 1 pixel at the left and 2 at the right, a pen of 1 takes 0 and 1, as drawRect reaches one
    // pixel further.
    QRect r = rect().adjusted(pen / 2, pen / 2, -(pen + 1) / 2, -(pen + 1) / 2);
    // 1 square, 3 circle, 5 rounded square: the figure keeps equal sides,
    // centred in the control.
    int kind = shape->shape();
    if (kind == 1 || kind == 3 || kind == 5) {
        int side = std::min(r.width(), r.height());
        r = QRect(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    // A square is a rectangle whose sides were made equal above, so 1 falls to the default
    // together with 0 and values outside the range.
    switch (kind) {
    case 2:
    case 3: p.drawEllipse(r); break;
    case 4:
    case 5: p.drawRoundedRect(r, 8, 8); break;
    default: p.drawRect(r); break;
    }
}

// ------------------------------------------------------------- scroll bar

ScrollBarView::ScrollBarView(FormWindow& window, forms::VScrollBar& bar, QWidget* parent)
    : QScrollBar(Qt::Vertical, parent), ControlView(window, bar)
{
    // valueChanged also comes from setRange and setValue in syncContent; syncing_ tells those from
    // the user's scrolling.
    connect(this, &QScrollBar::valueChanged, this, [this](int value) {
        if (!syncing_)
            scrollTo(value);
    });
}

void ScrollBarView::scrollTo(int value)
{
    auto* bar = static_cast<forms::VScrollBar*>(control_);
    if (bar && bar->value() != value)
        input([bar, value](Driver& d) { d.scroll(*bar, value); });
    // Runs even when no input was sent, and brings the bar back to the model's value if the
    // program changed it while handling the scroll.
    if (control_)
        syncContent();
}

void ScrollBarView::syncContent()
{
    auto& bar = static_cast<forms::VScrollBar&>(*control_);
    // Without the flag a narrower range would count as scrolling: with the bar at 50 and a new
    // range of 0 to 20, setRange moves it to 20 and that would be sent to the model.
    syncing_ = true;
    // The original allows Min above Max: the bar then runs upwards.
    setInvertedAppearance(bar.min() > bar.max());
    setRange(std::min(bar.min(), bar.max()), std::max(bar.min(), bar.max()));
    setSingleStep(bar.smallChange());
    setPageStep(bar.largeChange());
    // Comes after setRange, since Qt clamps the value to the range in force.
    setValue(bar.value());
    syncing_ = false;
}

void ScrollBarView::mousePressEvent(QMouseEvent* e)
{
    if (forms::Control* c = control_)
        input([c](Driver& d) { d.focus(*c); });
    QScrollBar::mousePressEvent(e);
}

void ScrollBarView::keyAction(int keyCode, int)
{
    namespace key = forms::key;
    auto* bar = static_cast<forms::VScrollBar*>(control_);
    if (!bar)
        return;
    int step = 0;
    switch (keyCode) {
    case key::Down: step = bar->smallChange(); break;
    case key::Up: step = -bar->smallChange(); break;
    case key::PageDown: step = bar->largeChange(); break;
    case key::PageUp: step = -bar->largeChange(); break;
    default: return;
    }
    // With Min 100, Max 0 and a small change of 5, Down at 100 must give 95, which lies lower on
    // the inverted bar.
    if (bar->min() > bar->max())
        step = -step;
    // std::clamp needs its bounds in order. At an end of the bar the clamped value equals the old
    // one, and scrollTo then sends no input.
    int lo = std::min(bar->min(), bar->max()), hi = std::max(bar->min(), bar->max());
    scrollTo(std::clamp(bar->value() + step, lo, hi));
}

} // namespace zk::gui
