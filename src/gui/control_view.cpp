#include "gui/control_view.h"

#include "gui/browse_bar.h"
#include "gui/calendar_view.h"
#include "gui/conversions.h"
#include "gui/form_window.h"
#include "gui/grid_view.h"
#include "gui/jpeg_reader.h"
#include "gui/simple_views.h"
#include "gui/text_box_view.h"

#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>
#include <QWidget>

#include <future>
#include <map>
#include <mutex>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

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
    // A help box lets the mouse act on what lies beneath it.
    if (w->testAttribute(Qt::WA_TransparentForMouseEvents) != control_->inputTransparent())
        w->setAttribute(Qt::WA_TransparentForMouseEvents, control_->inputTransparent());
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

// A decoding of a picture file: the image, and whether it is the whole
// picture or only its top left part.
struct Decoded {
    QImage image;
    bool whole = false;
};

// The program's own pictures, by file, and their decodings started ahead.
// They never change while it runs, so one decoding serves every window.
struct Decoding {
    std::shared_future<Decoded> result;   // none until a view asks
    QSize part;                           // what was asked for; empty for the whole picture
};
std::mutex preloadedMutex;
std::map<std::string, Decoding> preloaded;
std::vector<std::shared_future<Decoded>> replaced;   // decodings still to finish

// The top left part of a picture file: the whole picture when part is
// empty or covers it, or when the file turns its picture (its parts would
// move).
Decoded decodeFile(const std::string& path, QSize part)
{
    // A JPEG file straight from the JPEG library, which is quicker and
    // loads no image plugin; other files through Qt's readers.
    if (std::optional<JpegPart> jpeg = readJpegPart(path, part))
        return {jpeg->image, jpeg->image.size() == jpeg->full};
    if (part.isEmpty())
        return {QImage(qs(path)), true};
    QImageReader reader(qs(path));
    const QSize full = reader.size();
    if (!full.isValid() || (part.width() >= full.width() && part.height() >= full.height()) ||
        reader.transformation() != QImageIOHandler::TransformationNone)
        return {QImage(qs(path)), true};
    reader.setClipRect(QRect(QPoint(0, 0), part));
    return {reader.read(), false};
}

bool covers(QSize has, QSize wanted) { return has.width() >= wanted.width() && has.height() >= wanted.height(); }

// The CPU the calling thread runs on; -1 where that is not known.
int currentCpu()
{
#ifdef __linux__
    return sched_getcpu();
#else
    return -1;
#endif
}

// Keeps the calling thread off the given CPU, where the process may use
// another. A new thread tends to be started on the CPU of the thread that
// made it: a decoding started by the window thread would then take turns
// with it instead of running beside it.
void keepOffCpu(int cpu)
{
#ifdef __linux__
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (cpu < 0 || cpu >= CPU_SETSIZE || sched_getaffinity(0, sizeof allowed, &allowed) != 0 ||
        !CPU_ISSET(cpu, &allowed) || CPU_COUNT(&allowed) < 2)
        return;
    CPU_CLR(cpu, &allowed);
    pthread_setaffinity_np(pthread_self(), sizeof allowed, &allowed);
#else
    (void)cpu;
#endif
}

// Whether the file is one of the program's own, and its decoding so far.
bool ownPicture(const std::string& path, std::shared_future<Decoded>& decoding)
{
    std::lock_guard lock(preloadedMutex);
    auto it = preloaded.find(path);
    if (it == preloaded.end())
        return false;
    decoding = it->second.result;
    return true;
}

// A whole picture of the program's own that a view decoded, kept for the
// views to come.
void keepWhole(const std::string& path, const QImage& image)
{
    std::promise<Decoded> done;
    done.set_value({image, true});
    std::lock_guard lock(preloadedMutex);
    Decoding& d = preloaded[path];
    if (d.result.valid())
        replaced.push_back(d.result);
    d = {done.get_future().share(), {}};
}

} // namespace

void preloadPicture(const std::string& path)
{
    std::lock_guard lock(preloadedMutex);
    preloaded.try_emplace(path);
}

void decodeAhead(const std::string& path, QSize part)
{
    std::lock_guard lock(preloadedMutex);
    auto it = preloaded.find(path);
    if (it == preloaded.end())
        return;
    Decoding& d = it->second;
    if (d.result.valid()) {
        // Asked for already; or only a part was, and now the whole picture
        // is decoded.
        if (d.part.isEmpty() || (!part.isEmpty() && covers(d.part, part)))
            return;
        part = {};
        replaced.push_back(d.result);
    }
    // Decoded beside the window thread, which goes on building the window.
    const int windowCpu = currentCpu();
    d = {std::async(std::launch::async,
                    [path, part, windowCpu] {
                        keepOffCpu(windowCpu);
                        return decodeFile(path, part);
                    })
             .share(),
         part};
}

void finishPreloads()
{
    std::lock_guard lock(preloadedMutex);
    for (auto& [path, decoding] : preloaded) {
        if (decoding.result.valid())
            decoding.result.wait();
    }
    for (auto& decoding : replaced)
        decoding.wait();
}

const QPixmap& PictureCache::pixmap(const forms::Picture& picture) { return pixmap(picture, QSize()); }

const QPixmap& PictureCache::pixmap(const forms::Picture& picture, QSize shown)
{
    if (load(picture, shown) || pixmap_.isNull())
        pixmap_ = QPixmap::fromImage(image_);
    return pixmap_;
}

const QImage& PictureCache::image(const forms::Picture& picture, QSize shown)
{
    load(picture, shown);
    return image_;
}

bool PictureCache::load(const forms::Picture& picture, QSize shown)
{
    // The part needed; the whole picture where its size is not known.
    const QSize full(picture.pixelWidth, picture.pixelHeight);
    const bool wantWhole = shown.isEmpty() || full.isEmpty();
    const QSize needed = shown.boundedTo(full);
    if (loaded_ && picture.path == path_ && picture.bytes == bytes_ &&
        (whole_ || (!wantWhole && covers(image_.size(), needed))))
        return false;
    path_ = picture.path;
    bytes_ = picture.bytes;
    loaded_ = true;
    whole_ = true;
    QImage image;
    std::shared_future<Decoded> ahead;
    const bool own = ownPicture(path_, ahead);
    if (ahead.valid() && !ahead.get().image.isNull() &&
        (ahead.get().whole || (!wantWhole && covers(ahead.get().image.size(), needed)))) {
        image = ahead.get().image;
        whole_ = ahead.get().whole;
    } else {
        if (own)
            image = decodeFile(path_, {}).image;
        else if (!bytes_.empty())
            image.loadFromData(bytes_.data(), static_cast<int>(bytes_.size()));
        else if (!path_.empty())
            image.load(qs(path_));
        if (own && !image.isNull())
            keepWhole(path_, image);
    }
    image_ = image;
    pixmap_ = QPixmap();
    return true;
}

const QPixmap& PictureCache::pixmap(const std::string& path)
{
    forms::Picture p;
    p.path = path;
    return pixmap(p);
}

} // namespace zk::gui
