#include "gui/control_view.h"

#include "gui/browse_bar.h"
#include "gui/calendar_view.h"
#include "gui/conversions.h"
#include "gui/form_window.h"
#include "gui/grid_view.h"
#include "gui/simple_views.h"
#include "gui/text_box_view.h"

#include <QImage>
#include <QWidget>

#include <future>
#include <map>
#include <mutex>

namespace zk::gui {

ControlView::ControlView(FormWindow& window, forms::Control& control) : control_(&control), window_(window) {}

int ControlView::px(int twips) const { return window_.px(twips); }
int ControlView::twips(int pixels) const { return window_.twips(pixels); }

void ControlView::input(const std::function<void(forms::Driver&)>& action)
{
    if (control_)
        window_.input(action);
}

void ControlView::sync()
{
    if (!control_)
        return;
    QWidget* w = widget();
    syncGeometry();
    w->setVisible(control_->visible());
    w->setEnabled(control_->enabled());
    QFont font = qfont(control_->font());
    if (w->font() != font)
        w->setFont(font);
    w->setToolTip(qs(control_->toolTip()));
    syncContent();
}

void ControlView::syncGeometry()
{
    widget()->setGeometry(px(control_->left()), px(control_->top()), px(control_->width()),
                          px(control_->height()));
}

void ControlView::setColours(QPalette::ColorRole backRole, QPalette::ColorRole foreRole, bool fill)
{
    QWidget* w = widget();
    QPalette pal = w->palette();
    QColor back = qcolor(control_->backColor());
    QColor fore = qcolor(control_->foreColor());
    // Disabled controls keep Qt's greyed text.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(g, backRole, back);
        pal.setColor(g, foreRole, fore);
    }
    pal.setColor(QPalette::Disabled, backRole, back);
    if (pal != w->palette())
        w->setPalette(pal);
    w->setAutoFillBackground(fill);
}

ControlView* createView(FormWindow& window, forms::Control& c, QWidget* parent)
{
    using K = forms::ControlKind;
    switch (c.kind()) {
    case K::TextBox: return createTextBoxView(window, static_cast<forms::TextBox&>(c), parent);
    case K::Label: return new LabelView(window, static_cast<forms::Label&>(c), parent);
    case K::CommandButton: return new ButtonView(window, static_cast<forms::CommandButton&>(c), parent);
    case K::OptionButton: return new OptionView(window, static_cast<forms::OptionButton&>(c), parent);
    case K::CheckBox: return new CheckView(window, static_cast<forms::CheckBox&>(c), parent);
    case K::ComboBox: return new ComboView(window, static_cast<forms::ComboBox&>(c), parent);
    case K::Frame: return new FrameView(window, static_cast<forms::Frame&>(c), parent);
    case K::PictureBox: return new PictureBoxView(window, static_cast<forms::PictureBox&>(c), parent);
    case K::Image: return new ImageView(window, static_cast<forms::Image&>(c), parent);
    case K::Line: return new LineView(window, static_cast<forms::Line&>(c), parent);
    case K::Shape: return new ShapeView(window, static_cast<forms::Shape&>(c), parent);
    case K::VScrollBar: return new ScrollBarView(window, static_cast<forms::VScrollBar&>(c), parent);
    case K::DataGrid: return new GridView(window, static_cast<forms::DataGrid&>(c), parent);
    case K::MonthView: return new CalendarView(window, static_cast<forms::MonthView&>(c), parent);
    case K::Data: return new BrowseBar(window, c, parent);
    case K::Menu: return nullptr;
    }
    return nullptr;
}

// ------------------------------------------------------------- pictures

namespace {

// Pictures decoded ahead, by file. The program's own pictures never change
// while it runs, so one decoding serves every window.
std::mutex preloadedMutex;
std::map<std::string, std::shared_future<QImage>> preloaded;

std::shared_future<QImage> preloadedImage(const std::string& path)
{
    std::lock_guard lock(preloadedMutex);
    auto it = preloaded.find(path);
    return it == preloaded.end() ? std::shared_future<QImage>{} : it->second;
}

} // namespace

void preloadPicture(const std::string& path)
{
    std::lock_guard lock(preloadedMutex);
    if (!preloaded.contains(path))
        preloaded.emplace(path, std::async(std::launch::async, [path] { return QImage(qs(path)); }).share());
}

void finishPreloads()
{
    std::lock_guard lock(preloadedMutex);
    for (auto& [path, image] : preloaded)
        image.wait();
}

const QPixmap& PictureCache::pixmap(const forms::Picture& picture)
{
    if (loaded_ && picture.path == path_ && picture.bytes == bytes_)
        return pixmap_;
    path_ = picture.path;
    bytes_ = picture.bytes;
    loaded_ = true;
    QImage image;
    if (std::shared_future<QImage> ahead = preloadedImage(path_); ahead.valid() && !ahead.get().isNull())
        image = ahead.get();
    else if (!bytes_.empty())
        image.loadFromData(bytes_.data(), static_cast<int>(bytes_.size()));
    else if (!path_.empty())
        image.load(qs(path_));
    pixmap_ = QPixmap::fromImage(image);
    return pixmap_;
}

const QPixmap& PictureCache::pixmap(const std::string& path)
{
    forms::Picture p;
    p.path = path;
    return pixmap(p);
}

} // namespace zk::gui
