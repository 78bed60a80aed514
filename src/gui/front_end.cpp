#include "gui/front_end.h"

#include "gui/control_view.h"
#include "gui/conversions.h"
#include "gui/form_window.h"
#include "gui/key_input.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace zk::gui {

FrontEnd::FrontEnd(forms::Application& app) : app_(app), driver_(app)
{
    app_.addObserver(this);
    qApp->installEventFilter(this);
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, [this] { clipboardChanged_ = true; });
}

FrontEnd::~FrontEnd()
{
    qApp->removeEventFilter(this);
    app_.removeObserver(this);
    for (auto& [form, window] : windows_) {
        window->detach();
        delete window;
    }
    windows_.clear();
    for (const QPointer<FormWindow>& w : retired_)
        delete w.data();
    if (waitCursor_)
        QGuiApplication::restoreOverrideCursor();
}

int FrontEnd::twipsPerPixel() const
{
    int tpp = app_.screen().twipsPerPixel;
    return tpp > 0 ? tpp : 15;
}

FormWindow* FrontEnd::windowFor(const forms::Form& f) const
{
    auto it = windows_.find(&f);
    return it == windows_.end() ? nullptr : it->second;
}

void FrontEnd::input(const std::function<void(forms::Driver&)>& action)
{
    forms::Form* activeBefore = app_.activeForm();
    importClipboard();
    {
        struct Depth {
            int& n;
            explicit Depth(int& d) : n(d) { ++n; }
            ~Depth() { --n; }
        } depth(inputDepth_);
        action(driver_);
    }
    exportClipboard();
    if (app_.activeForm() != activeBefore)
        scheduleActivation();
    if (inputDepth_ == 0 && endPending_) {
        endPending_ = false;
        endWhenNoWindow();
    }
}

QWidget* FrontEnd::dialogOwner() const
{
    if (forms::Form* active = app_.activeForm()) {
        if (FormWindow* w = windowFor(*active); w && w->isVisible())
            return w;
    }
    return QApplication::activeWindow();
}

// ------------------------------------------------------------- observer

void FrontEnd::formShown(forms::Form& f)
{
    FormWindow* w = windowFor(f);
    if (!w) {
        w = new FormWindow(*this, f);
        windows_[&f] = w;
    }
    w->syncForm();
    // The window it opens from is the model's active one until it shows;
    // a window shown without the focus stands above the window that keeps
    // it, all the same.
    if (f.staysAboveOpener || f.shownWithoutFocus()) {
        forms::Form* opener = app_.activeForm();
        FormWindow* ow = opener && opener != &f ? windowFor(*opener) : nullptr;
        w->setOwner(ow && ow->isVisible() ? ow : nullptr);
    }
    w->setAttribute(Qt::WA_ShowWithoutActivating, f.shownWithoutFocus());
    w->show();
    w->showFocus(app_.focused());
    scheduleActivation();
}

void FrontEnd::formHidden(forms::Form& f)
{
    if (FormWindow* w = windowFor(f)) {
        releaseOwned(*w);
        w->hide();
    }
    scheduleActivation();
}

void FrontEnd::releaseOwned(const FormWindow& w)
{
    for (auto& [form, other] : windows_)
        if (other != &w && other->owner() == &w)
            other->setOwner(nullptr);
}

void FrontEnd::formUnloaded(forms::Form& f)
{
    // The model tells of the end once; a window shown again after it ends
    // the program when it closes too.
    if (!app_.running())
        endWhenNoWindow();
    auto it = windows_.find(&f);
    if (it == windows_.end())
        return;
    FormWindow* w = it->second;
    windows_.erase(it);
    releaseOwned(*w);
    // The window may be unloaded from a handler run by one of its own
    // widgets, which is still on the stack: it goes when Qt is back in its
    // event loop.
    w->detach();
    w->hide();
    w->deleteLater();
    retired_.erase(std::remove_if(retired_.begin(), retired_.end(),
                                  [](const QPointer<FormWindow>& p) { return p.isNull(); }),
                   retired_.end());
    retired_.emplace_back(w);
    scheduleActivation();
}

void FrontEnd::formChanged(forms::Form& f)
{
    if (FormWindow* w = windowFor(f))
        w->syncForm();
}

void FrontEnd::controlChanged(forms::Control& c)
{
    if (FormWindow* w = windowFor(c.form()))
        w->syncControl(c);
}

void FrontEnd::focusChanged(forms::Control* c)
{
    if (!c)
        return;
    if (FormWindow* w = windowFor(c->form()))
        w->showFocus(c);
}

void FrontEnd::mousePointerChanged(int pointer)
{
    bool wait = pointer == forms::kPointerHourglass;
    if (wait && !waitCursor_)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else if (!wait && waitCursor_)
        QGuiApplication::restoreOverrideCursor();
    waitCursor_ = wait;
}

void FrontEnd::programEnded() { endWhenNoWindow(); }

void FrontEnd::endWhenNoWindow()
{
    if (inputDepth_ > 0) {
        endPending_ = true;
        return;
    }
    if (ended_ || app_.running())
        return;
    ended_ = true;
    QCoreApplication::exit(0);
}

// ------------------------------------------------------------- activation

void FrontEnd::scheduleActivation()
{
    if (activationPending_)
        return;
    activationPending_ = true;
    QTimer::singleShot(0, this, [this] {
        activationPending_ = false;
        showActiveWindow();
    });
}

// Brings the model's active window to the front when the model changed it
// (a window shown, hidden or closed). A window the user turned to without
// input yet stays as it is until the user's first click or key there.
void FrontEnd::showActiveWindow()
{
    forms::Form* active = app_.activeForm();
    if (!active)
        return;
    FormWindow* w = windowFor(*active);
    if (!w || !w->isVisible())
        return;
    // A system dialog holds the input: the window comes forward after it.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && !dynamic_cast<FormWindow*>(modal)) {
        connect(modal, &QObject::destroyed, this, &FrontEnd::scheduleActivation, Qt::UniqueConnection);
        return;
    }
    if (!w->isActiveWindow()) {
        // The offscreen platform of the tests has no stacking order.
        if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
            w->raise();
        w->activateWindow();
    }
    w->showFocus(app_.focused());
}

void FrontEnd::turnTo(FormWindow& window)
{
    forms::Form* f = window.form();
    if (f && f != app_.activeForm() && f->visible())
        input([f](forms::Driver& d) { d.activate(*f); });
}

bool FrontEnd::finishEdits(const QWidget* receiver)
{
    std::vector<QPointer<FormWindow>> windows;
    for (auto& [f, w] : windows_)
        windows.emplace_back(w);
    bool written = true;
    for (const QPointer<FormWindow>& w : windows) {
        if (w && w->form())
            written = w->finishEdits(receiver) && written;
    }
    return written;
}

// ------------------------------------------------------------- clipboard

void FrontEnd::importClipboard()
{
    // Reading the clipboard may ask another program for it: only after it
    // changed.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || !clipboardChanged_)
        return;
    clipboardChanged_ = false;
    std::string text = modelText(clipboard->text());
    if (text != clipboardSeen_) {
        clipboardSeen_ = text;
        app_.screen().clipboard = text;
    }
}

void FrontEnd::exportClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const std::string& text = app_.screen().clipboard;
    if (!clipboard || text == clipboardSeen_)
        return;
    clipboardSeen_ = text;
    clipboard->setText(displayText(text));
}

// ------------------------------------------------------------- input

namespace {

FormWindow* formWindowOf(QObject* o)
{
    if (!o->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(o);
    auto* fw = dynamic_cast<FormWindow*>(w->window());
    return fw && fw->form() ? fw : nullptr;
}

} // namespace

bool FrontEnd::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Leave:
        break;
    case QEvent::WindowActivate:
        // A window shown without the focus, that the system made active
        // all the same, gives it back at once.
        if (auto* fw = dynamic_cast<FormWindow*>(watched);
            fw && fw->form() && fw->form()->shownWithoutFocus() && fw->form() != app_.activeForm())
            scheduleActivation();
        return false;
    default:
        return false;
    }
    FormWindow* window = formWindowOf(watched);
    if (!window)
        return false;
    auto* receiver = static_cast<QWidget*>(watched);
    // Keys that reach a window shown without the focus, before the user
    // turned to it, are meant for the window that has the focus.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
        event->type() == QEvent::InputMethod) {
        forms::Form* active = app_.activeForm();
        if (window->form()->shownWithoutFocus() && active && active != window->form()) {
            if (FormWindow* focusWindow = windowFor(*active); focusWindow && focusWindow->isVisible())
                window = focusWindow;
        }
    }

    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPressed(*window, receiver, event);
    case QEvent::KeyRelease: {
        // The driver sends KeyUp with each key; releases stay with us,
        // except those of keys Qt handles itself.
        auto* key = static_cast<QKeyEvent*>(event);
        if (window->takesOwnKeys(receiver))
            return false;
        return keyInputFor(key->key(), key->modifiers(), key->text()).kind != KeyInput::Kind::Modifier;
    }
    case QEvent::InputMethod: {
        if (window->takesOwnKeys(receiver))
            return false;
        auto* im = static_cast<QInputMethodEvent*>(event);
        if (!im->commitString().isEmpty())
            textEntered(*window, receiver, im->commitString());
        return true;
    }
    case QEvent::MouseMove:
        mouseMoved(*window, receiver, event);
        return false;
    case QEvent::Leave:
        mouseLeft(*window, receiver);
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A refused cell edit keeps the user where it was.
        if (!finishEdits(receiver))
            return true;
        turnTo(*window);
        return false;
    default:
        return false;
    }
}

bool FrontEnd::keyPressed(FormWindow& window, QWidget* receiver, QEvent* event)
{
    if (window.takesOwnKeys(receiver))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    KeyInput in = keyInputFor(key->key(), key->modifiers(), key->text());
    if (in.kind == KeyInput::Kind::Modifier)
        return false;
    if (in.kind == KeyInput::Kind::None)
        return true;
    // A key outside an open cell editor writes it first; a refusal keeps
    // the user there.
    if (!finishEdits(receiver))
        return true;
    if (in.kind == KeyInput::Kind::Text)
        return textEntered(window, receiver, key->text());

    turnTo(window);
    if (!window.form())
        return true;
    // The view is asked for the key's default action only while it still
    // shows the control that took the key.
    ControlView* view = window.viewFor(app_.focused());
    QPointer<QWidget> alive = view ? view->widget() : nullptr;
    forms::Control* target = view ? view->control() : nullptr;
    input([&](forms::Driver& d) { d.press(in.keyCode, in.shift); });
    if (alive && view->control() && view->control() == target && app_.focused() == target)
        view->keyAction(in.keyCode, in.shift);
    return true;
}

bool FrontEnd::textEntered(FormWindow& window, QWidget* /*receiver*/, const QString& text)
{
    turnTo(window);
    if (!window.form())
        return true;
    forms::Control* target = app_.focused();
    if (!target)
        return true;
    if (ControlView* view = window.viewFor(target); view && view->takeText(text))
        return true;
    std::string typed = utf8(text);
    input([&](forms::Driver& d) { d.type(*target, typed); });
    return true;
}

void FrontEnd::mouseMoved(FormWindow& window, QWidget* receiver, QEvent* event)
{
    auto* move = static_cast<QMouseEvent*>(event);
    if (static_cast<qint64>(move->timestamp()) == lastMoveTime_ && move->globalPosition() == lastMovePos_)
        return;
    lastMoveTime_ = static_cast<qint64>(move->timestamp());
    lastMovePos_ = move->globalPosition();

    int tpp = twipsPerPixel();
    if (ControlView* view = window.viewAt(receiver)) {
        forms::Control* c = view->control();
        if (!c)
            return;
        QPointF p = view->widget()->mapFromGlobal(move->globalPosition());
        input([&](forms::Driver& d) { d.mouseMove(*c, p.x() * tpp, p.y() * tpp); });
    } else if (window.isInClientArea(receiver)) {
        forms::Form* f = window.form();
        QPointF p = window.clientArea()->mapFromGlobal(move->globalPosition());
        input([&](forms::Driver& d) { d.mouseMove(*f, p.x() * tpp, p.y() * tpp); });
    }
}

void FrontEnd::mouseLeft(FormWindow& window, QWidget* receiver)
{
    // A control's own widget left, also for outside the window (moving into
    // a part of the widget leaves nothing).
    ControlView* view = window.viewAt(receiver);
    if (!view || view->widget() != receiver)
        return;
    if (forms::Control* c = view->control())
        input([c](forms::Driver& d) { d.mouseLeave(*c); });
}

} // namespace zk::gui
