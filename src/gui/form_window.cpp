#include "gui/form_window.h"

#include "gui/control_view.h"
#include "gui/conversions.h"
#include "gui/front_end.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace zk::gui {

// The client area: the window's back colour and picture, and the place of
// every control that sits on the window itself. A click on it is a click
// on the window.
class FormWindow::Client : public QWidget {
public:
    explicit Client(FormWindow& window) : QWidget(&window), window_(window)
    {
        setAutoFillBackground(true);
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        forms::Form* f = window_.form();
        if (!f || f->picture().empty())
            return;
        // The picture is drawn at its own size from the top left corner,
        // not stretched.
        QPainter p(this);
        p.drawImage(0, 0, pictures_.image(f->picture(), size()));
    }

    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        forms::Form* f = window_.form();
        if (f && !f->picture().empty())
            decodeAhead(f->picture().path, size());
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        forms::Form* f = window_.form();
        int button = mouseButton(e->button());
        if (f)
            window_.input([f, button](forms::Driver& d) { d.mouseDownForm(*f, button); });
    }

    void mouseReleaseEvent(QMouseEvent* e) override
    {
        forms::Form* f = window_.form();
        if (f && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            window_.input([f](forms::Driver& d) { d.clickForm(*f); });
    }

private:
    FormWindow& window_;
    PictureCache pictures_;
};

FormWindow::FormWindow(FrontEnd& frontEnd, forms::Form& form)
    : QWidget(nullptr), frontEnd_(frontEnd), form_(&form), client_(new Client(*this))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    applyWindowFlags();
    build();
}

FormWindow::~FormWindow() = default;

QWidget* FormWindow::clientArea() const { return client_; }

int FormWindow::px(int twips) const
{
    int tpp = frontEnd_.twipsPerPixel();
    return static_cast<int>(std::lround(static_cast<double>(twips) / tpp));
}

int FormWindow::twips(int pixels) const { return pixels * frontEnd_.twipsPerPixel(); }

void FormWindow::input(const std::function<void(forms::Driver&)>& action)
{
    if (form_)
        frontEnd_.input(action);
}

// ------------------------------------------------------------- building

void FormWindow::build()
{
    for (forms::Control* c : form_->controls())
        makeView(*c);
    stackGraphicalControlsBelow();
    buildMenus();
    // Every widget reports mouse moves, for MouseMove events.
    setMouseTracking(true);
    for (QWidget* w : findChildren<QWidget*>())
        w->setMouseTracking(true);
}

// Makes the view of a control, and first those of the frames and picture
// boxes it sits in.
ControlView* FormWindow::makeView(forms::Control& c)
{
    if (ControlView* v = viewFor(&c))
        return v;
    if (c.kind() == forms::ControlKind::Menu)
        return nullptr;
    QWidget* parent = client_;
    if (forms::Control* container = c.container()) {
        if (ControlView* outer = makeView(*container))
            parent = outer->childArea();
    }
    ControlView* view = createView(*this, c, parent);
    if (!view)
        return nullptr;
    views_[&c] = view;
    byWidget_[view->widget()] = view;
    // Qt moves no focus by itself: the model's focus is shown (showFocus).
    view->widget()->setFocusPolicy(Qt::NoFocus);
    for (QWidget* part : view->widget()->findChildren<QWidget*>())
        part->setFocusPolicy(Qt::NoFocus);
    view->sync();
    return view;
}

// Labels, images, lines and shapes lie under the windowed controls of the
// same container, as they did in the original toolkit; within each layer a
// control made later lies above one made earlier.
void FormWindow::stackGraphicalControlsBelow()
{
    for (bool graphical : {true, false}) {
        for (forms::Control* c : form_->controls()) {
            ControlView* v = viewFor(c);
            if (v && v->isGraphical() == graphical)
                v->widget()->raise();
        }
    }
}

void FormWindow::applyWindowFlags()
{
    // A window that stays above its opener is a dialog to the system, the
    // only kind a window manager is told the owner of (WM_TRANSIENT_FOR):
    // it then keeps it above its owner, also when it opens without the
    // focus and when the owner comes forward. It stays non-modal.
    Qt::WindowFlags flags = form_->staysAboveOpener ? Qt::Dialog : Qt::Window;
    if (form_->borderStyle == 0) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (form_->controlBox) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            bool sizable = form_->borderStyle == 2;
            if (form_->minButton && form_->borderStyle != 3)
                flags |= Qt::WindowMinimizeButtonHint;
            if (form_->maxButton && sizable)
                flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    if (windowFlags() != flags) {
        bool wasVisible = isVisible();
        setWindowFlags(flags);
        if (wasVisible)
            show();
    }
}

// ------------------------------------------------------------- menus

void FormWindow::buildMenus()
{
    std::vector<forms::Menu*> menus;
    for (forms::Control* c : form_->controls()) {
        if (c->kind() == forms::ControlKind::Menu)
            menus.push_back(static_cast<forms::Menu*>(c));
    }
    if (menus.empty())
        return;
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    auto hasEntries = [&](const forms::Menu* m) {
        return std::any_of(menus.begin(), menus.end(), [m](const forms::Menu* x) { return x->parentMenu() == m; });
    };
    // A parent entry is made before its entries: the model makes it first.
    for (forms::Menu* m : menus) {
        forms::Menu* parent = m->parentMenu();
        QWidget* owner = parent ? static_cast<QWidget*>(subMenus_[parent]) : menuBar_;
        if (!owner)
            continue;
        QAction* action = nullptr;
        if (hasEntries(m)) {
            auto* sub = new QMenu(owner);
            subMenus_[m] = sub;
            action = sub->menuAction();
            // The entry's own Click runs as its list opens, so that the
            // handler can prepare the entries.
            QObject::connect(sub, &QMenu::aboutToShow, this,
                             [this, m] { input([m](forms::Driver& d) { d.click(*m); }); });
        } else {
            action = new QAction(owner);
            QObject::connect(action, &QAction::triggered, this,
                             [this, m] { input([m](forms::Driver& d) { d.click(*m); }); });
        }
        owner->addAction(action);
        menuActions_[m] = action;
        syncMenu(*m);
    }
    syncMenuBarVisibility();
}

void FormWindow::syncMenu(forms::Menu& m)
{
    auto it = menuActions_.find(&m);
    if (it == menuActions_.end())
        return;
    QAction* a = it->second;
    a->setSeparator(m.caption() == "-");
    a->setText(qs(m.caption()));
    a->setVisible(m.visible());
    a->setEnabled(m.enabled());
    a->setCheckable(m.checked());
    a->setChecked(m.checked());
    QKeySequence shortcut(qs(m.shortcut()));
    if (a->shortcut() != shortcut)
        a->setShortcut(shortcut);
}

void FormWindow::syncMenuBarVisibility()
{
    if (!menuBar_)
        return;
    bool any = false;
    for (auto& [m, action] : menuActions_) {
        if (!m->parentMenu() && m->visible())
            any = true;
    }
    if (menuBar_->isVisibleTo(this) != any) {
        menuBar_->setVisible(any);
        appliedWidth_ = appliedHeight_ = -1;    // the window grows or shrinks by the bar
        if (form_)
            syncForm();
    }
}

// ------------------------------------------------------------- syncing

void FormWindow::syncForm()
{
    if (!form_)
        return;
    // Moving and resizing from the model is no placement by the user.
    QScopedValueRollback<bool> syncing(syncing_, true);
    setWindowTitle(qs(form_->caption()));
    applyWindowFlags();

    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, qcolor(form_->backColor()));
    client_->setPalette(pal);
    client_->update();

    if (form_->width() != appliedWidth_ || form_->height() != appliedHeight_) {
        appliedWidth_ = form_->width();
        appliedHeight_ = form_->height();
        int menuHeight = menuBar_ && menuBar_->isVisibleTo(this) ? menuBar_->sizeHint().height() : 0;
        const QSize size = shownSize(QSize(px(form_->scaleWidth()), px(form_->scaleHeight()) + menuHeight));
        if (form_->borderStyle == 2) {
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            resize(size);
        } else {
            setFixedSize(size);
        }
        placeMenuBarAndClient();
    }
    if (form_->left() != appliedLeft_ || form_->top() != appliedTop_) {
        appliedLeft_ = form_->left();
        appliedTop_ = form_->top();
        move(shownPlace(QPoint(px(form_->left()), px(form_->top()))));
    }
}

// What the window's frame (title bar and borders) adds to its size: as the
// window manager has it once the window is shown, an estimate before.
QSize FormWindow::frameExtra() const
{
    if (isVisible()) {
        const QSize frame = frameGeometry().size() - geometry().size();
        if (frame != QSize(0, 0) || form_->borderStyle == 0)
            return frame.expandedTo(QSize(0, 0));
    }
    return form_->borderStyle == 0 ? QSize(0, 0) : QSize(12, 36);
}

// A window larger than the screen's free area would have buttons, and its
// close box, out of reach: it is shown at the size of that area, its client
// area scrolled (the menu bar stays above it), and the model keeps the size
// it has. One that fits is shown at the model's size.
QSize FormWindow::shownSize(QSize modelSize)
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return modelSize;
    const QSize frame = frameExtra();
    const QSize room = s->availableGeometry().size() - frame;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    bool wide = modelSize.width() > room.width(), tall = modelSize.height() > room.height();
    if (wide && !tall)
        tall = modelSize.height() + bar > room.height();
    if (tall && !wide)
        wide = modelSize.width() + bar > room.width();
    if ((wide || tall) && !scroller_) {
        scroller_ = new QScrollArea(this);
        scroller_->setFrameShape(QFrame::NoFrame);
        scroller_->setWidgetResizable(false);
        scroller_->setFocusPolicy(Qt::NoFocus);
        scroller_->setMouseTracking(true);
        scroller_->viewport()->setMouseTracking(true);
        for (QScrollBar* b : {scroller_->horizontalScrollBar(), scroller_->verticalScrollBar()})
            b->setFocusPolicy(Qt::NoFocus);
        scroller_->setWidget(client_);
        scroller_->show();
    }
    if (!scroller_)
        return modelSize;
    frameUsed_ = frame;
    shown_ = QSize(wide ? room.width() : modelSize.width() + (tall ? bar : 0),
                   tall ? room.height() : modelSize.height() + (wide ? bar : 0));
    return shown_;
}

// The place the model gives, kept on the screen's free area: a window
// larger than the screen, centred, would stand out on every side, so its
// title bar and left edge stay on the screen, and a window shown scrolled
// lies wholly on it.
QPoint FormWindow::shownPlace(QPoint place) const
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return place;
    const QRect room = s->availableGeometry();
    if (scroller_) {
        const QSize outer = size() + frameExtra();
        place.setX(std::min(place.x(), room.right() + 1 - outer.width()));
        place.setY(std::min(place.y(), room.bottom() + 1 - outer.height()));
    }
    place.setX(std::max(place.x(), room.left()));
    place.setY(std::max(place.y(), room.top()));
    return place;
}

void FormWindow::setOwner(FormWindow* owner)
{
    if (!windowHandle())
        create();
    QWindow* ownerWindow = owner ? owner->windowHandle() : nullptr;
    if (windowHandle() && windowHandle()->transientParent() != ownerWindow)
        windowHandle()->setTransientParent(ownerWindow);
}

FormWindow* FormWindow::owner() const
{
    QWindow* parent = windowHandle() ? windowHandle()->transientParent() : nullptr;
    if (!parent)
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == parent)
            return dynamic_cast<FormWindow*>(w);
    return nullptr;
}

void FormWindow::placeMenuBarAndClient()
{
    int top = 0;
    if (menuBar_ && menuBar_->isVisibleTo(this)) {
        top = menuBar_->sizeHint().height();
        menuBar_->setGeometry(0, 0, width(), top);
    }
    if (scroller_) {
        scroller_->setGeometry(0, top, width(), std::max(0, height() - top));
        if (form_)
            client_->resize(px(form_->scaleWidth()), px(form_->scaleHeight()));
        return;
    }
    client_->setGeometry(0, top, width(), std::max(0, height() - top));
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeMenuBarAndClient();
    takeUsersPlacement();
}

void FormWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // The window manager framed the window otherwise than estimated: a
    // window shown scrolled takes its size and place again.
    if (scroller_ && form_ && isVisible() && frameExtra() != frameUsed_) {
        appliedWidth_ = appliedLeft_ = -1;
        syncForm();
        return;
    }
    takeUsersPlacement();
}

// The user moved or resized the window: the model takes the new place and
// size. Each is compared in pixels with what the model holds, so that a
// place or size the model set, shown to the nearest pixel, stays exactly as
// the model has it.
void FormWindow::takeUsersPlacement()
{
    forms::Form* f = form_;
    if (!f || syncing_ || !isVisible() || isMinimized())
        return;
    int menuHeight = menuBar_ && menuBar_->isVisibleTo(this) ? menuBar_->sizeHint().height() : 0;
    int left = f->left(), top = f->top(), width = f->width(), height = f->height();
    if (x() != px(left))
        left = twips(x());
    if (y() != px(top))
        top = twips(y());
    // A window shown scrolled at the size it was given keeps the model's.
    const bool shownAsGiven = scroller_ && size() == shown_;
    if (!shownAsGiven && this->width() != px(f->scaleWidth()))
        width = twips(this->width()) + (f->width() - f->scaleWidth());
    if (!shownAsGiven && this->height() - menuHeight != px(f->scaleHeight()))
        height = twips(this->height() - menuHeight) + (f->height() - f->scaleHeight());
    if (left == f->left() && top == f->top() && width == f->width() && height == f->height())
        return;
    // Already where the model will have it: nothing to move back.
    appliedLeft_ = left;
    appliedTop_ = top;
    appliedWidth_ = width;
    appliedHeight_ = height;
    input([f, left, top, width, height](forms::Driver& d) { d.placeForm(*f, left, top, width, height); });
}

void FormWindow::syncControl(forms::Control& c)
{
    if (!form_)
        return;
    if (c.kind() == forms::ControlKind::Menu) {
        syncMenu(static_cast<forms::Menu&>(c));
        syncMenuBarVisibility();
        return;
    }
    ControlView* view = viewFor(&c);
    if (view && !view->fits(c)) {
        // Another kind of widget is needed: the old one goes.
        views_.erase(&c);
        byWidget_.erase(view->widget());
        view->detach();
        view->widget()->hide();
        view->widget()->deleteLater();
        view = makeView(c);
        if (view) {
            view->widget()->setMouseTracking(true);
            for (QWidget* w : view->widget()->findChildren<QWidget*>())
                w->setMouseTracking(true);
            stackGraphicalControlsBelow();
            if (frontEnd_.application().focused() == &c)
                showFocus(&c);
        }
        return;
    }
    if (!view)
        view = makeView(c);     // a control made after the window
    else
        view->sync();
}

void FormWindow::showFocus(forms::Control* c)
{
    if (!form_)
        return;
    if (!c || &c->form() != form_) {
        setFocus(Qt::OtherFocusReason);
        return;
    }
    if (ControlView* v = viewFor(c)) {
        if (QWidget* target = v->focusTarget(); target && !target->hasFocus())
            target->setFocus(Qt::OtherFocusReason);
        // In a window shown scrolled, the control with the focus is in sight.
        if (scroller_ && v->widget()->isVisible())
            scroller_->ensureWidgetVisible(v->widget(), 8, 8);
    }
    // The focused control shows it (a button its focus frame) however the
    // focus came there, as in the original.
    setAttribute(Qt::WA_KeyboardFocusChange, true);
}

ControlView* FormWindow::viewFor(const forms::Control* c) const
{
    auto it = views_.find(c);
    return it == views_.end() ? nullptr : it->second;
}

ControlView* FormWindow::viewAt(const QWidget* w) const
{
    for (const QWidget* p = w; p && p != this; p = p->parentWidget()) {
        if (p == client_)
            return nullptr;
        auto it = byWidget_.find(p);
        if (it != byWidget_.end())
            return it->second;
    }
    return nullptr;
}

bool FormWindow::isInClientArea(const QWidget* w) const
{
    return w == client_ || client_->isAncestorOf(w);
}

bool FormWindow::takesOwnKeys(const QWidget* receiver) const
{
    if (menuBar_ && (receiver == menuBar_ || menuBar_->isAncestorOf(receiver)))
        return true;
    ControlView* v = viewAt(receiver);
    return v && v->takesOwnKeys(receiver);
}

bool FormWindow::finishEdits(const QWidget* receiver)
{
    ControlView* own = receiver ? viewAt(receiver) : nullptr;
    // Writing runs the program's handlers, which may close the window.
    std::vector<std::pair<ControlView*, QPointer<QWidget>>> views;
    for (auto& [c, v] : views_)
        views.emplace_back(v, v->widget());
    bool written = true;
    for (auto& [v, alive] : views) {
        if (!form_ || !alive || (v == own && v->takesOwnKeys(receiver)))
            continue;
        written = v->finishEdit() && written;
    }
    return written;
}

void FormWindow::detach()
{
    for (auto& [c, v] : views_)
        v->detach();
    views_.clear();
    byWidget_.clear();
    for (auto& [m, a] : menuActions_)
        a->setEnabled(false);
    menuActions_.clear();
    subMenus_.clear();
    form_ = nullptr;
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The model decides: when it unloads the window, the widget goes.
    event->ignore();
    if (!finishEdits(nullptr))
        return;
    if (forms::Form* f = form_)
        input([f](forms::Driver& d) { d.closeByTitleBar(*f); });
}

} // namespace zk::gui
