/*
 * Keeps the forms of a running program through their life: loaded hidden, shown, activated,
 * hidden, unloaded, and freed at the end of an action. An action enters through dispatch, which
 * runs its handlers, then the focus events they queued, then the steps left with afterAction, and
 * closes what is still loaded if no window remains shown. The front-first zOrder_ decides which
 * window is activated when the active one goes. Unloading moves a form to retired_ rather than
 * deleting it, since its own handlers may still be on the call stack; dispatch frees that list
 * once its depth is back to 0.
 */
#include "platform/forms/application.h"

#include "platform/system/errors.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace zk::forms {

namespace {
Application* g_current = nullptr;
}

// Remembers the application in force before the body replaces it. With A alive, creating B makes B
// current, and destroying B puts A back.
Application::Application() : dialogs_(std::make_shared<ScriptedDialogs>()), previous_(g_current)
{
    g_current = this;
}

Application::~Application()
{
    // Observers go first, so nothing is reported to them while the windows are torn down, and the
    // raw pointers are dropped before the forms they point into. g_current still names this object
    // while the forms are destroyed, so a destructor that asks for the current application finds
    // it.
    observers_.clear();
    pendingFocus_.clear();
    focused_ = nullptr;
    active_ = nullptr;
    zOrder_.clear();
    retired_.clear();
    forms_.clear();
    // Restores the earlier application only when this one is still in force; a later one that has
    // taken over stays.
    if (g_current == this)
        g_current = previous_;
}

Application* Application::currentOrNull() { return g_current; }

Application& Application::current()
{
    if (!g_current)
        throw std::logic_error("no Application");
    return *g_current;
}

void Application::adopt(std::type_index type, std::unique_ptr<Form> f)
{
    Form& ref = *f;
    // The slot can still hold an instance when an observer's formUnloaded asks for the same type,
    // because unloadForm tells observers before it empties the slot. That instance is kept in
    // retired_, as unloadForm is still using it.
    auto it = forms_.find(type);
    if (it != forms_.end() && it->second)
        retired_.push_back(std::move(it->second));
    // Stored before Load runs, so that a Load handler reaching for its own type gets this instance
    // instead of creating a second one.
    forms_[type] = std::move(f);
    loadInstance(ref);
}

void Application::loadInstance(Form& f)
{
    f.state_ = Form::State::Loading;
    // A window is loaded again, so the end of the program may be announced once more.
    ended_ = false;
    for (Observer* o : observers_)
        o->formLoaded(f);
    try {
        f.Form_Load();
    } catch (...) {
        // A Load handler that fails leaves its window loaded: the controls get their hook all the
        // same and the error goes on to the caller. A window that was unloaded before the failure
        // is left as it is.
        if (f.state_ == Form::State::Loading) {
            f.state_ = Form::State::Loaded;
            for (Control* c : f.controls())
                c->afterFormLoad();
        }
        throw;
    }
    if (f.state_ != Form::State::Loading)
        return;     // the window unloaded itself in its Load handler
    f.state_ = Form::State::Loaded;
    // Copy: a control's hook must not invalidate the walk.
    std::vector<Control*> controls = f.controls();
    for (Control* c : controls)
        c->afterFormLoad();
}

void Application::showForm(Form& f)
{
    if (!f.loaded())
        return;     // unloaded in its own Load: the pending Show is dropped
    bool wasVisible = f.visible_;
    f.visible_ = true;
    f.shownWithoutFocus_ = false;
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &f), zOrder_.end());
    zOrder_.insert(zOrder_.begin(), &f);
    if (!wasVisible) {
        for (Observer* o : observers_)
            o->formShown(f);
    }
    activate(f);
    // Form_Activate may have hidden or unloaded the window or set a focus itself, so all three are
    // looked at again. This comes after activate because requestFocus only remembers the control
    // while another window is active.
    if (f.loaded() && f.visible_ && !f.activeControl_)
        giveFirstFocus(f);
}

void Application::showFormWithoutFocus(Form& f)
{
    if (!f.loaded())
        return;
    // Without another visible active window there is no focus to protect, so this becomes an
    // ordinary show.
    if (!active_ || active_ == &f || !active_->visible_) {
        showForm(f);
        return;
    }
    bool wasVisible = f.visible_;
    f.visible_ = true;
    f.shownWithoutFocus_ = true;
    // Next after the active window: the one activated when that goes.
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &f), zOrder_.end());
    // With A active in front of B, showing C gives A, C, B; when A goes, activateNext finds C
    // first. If the active window is not in the list, C goes to the back.
    auto active = std::find(zOrder_.begin(), zOrder_.end(), active_);
    zOrder_.insert(active == zOrder_.end() ? zOrder_.end() : active + 1, &f);
    // Its first control takes the focus when the window is activated.
    if (!f.activeControl_) {
        std::vector<Control*> order = f.tabOrder();
        if (!order.empty())
            f.activeControl_ = order.front();
    }
    if (!wasVisible) {
        for (Observer* o : observers_)
            o->formShown(f);
    }
}

void Application::giveFirstFocus(Form& f)
{
    std::vector<Control*> order = f.tabOrder();
    if (!order.empty())
        requestFocus(*order.front());
}

void Application::activate(Form& f)
{
    if (!f.visible_ || !f.loaded())
        return;
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &f), zOrder_.end());
    zOrder_.insert(zOrder_.begin(), &f);
    // The window is brought to the front even when it is already active, but Form_Activate runs
    // only on a change.
    if (active_ == &f)
        return;
    active_ = &f;
    f.shownWithoutFocus_ = false;
    // Returning to a window puts the focus back on the control it remembers. Observers hear of it,
    // but no LostFocus or GotFocus is queued, unlike in requestFocus.
    if (f.activeControl_ && focused_ != f.activeControl_) {
        focused_ = f.activeControl_;
        for (Observer* o : observers_)
            o->focusChanged(focused_);
    }
    f.Form_Activate();
}

void Application::activateNext()
{
    // activate reorders zOrder_, which would invalidate this walk, so the function returns right
    // after the call.
    for (Form* f : zOrder_) {
        if (f->visible_ && f->loaded()) {
            activate(*f);
            return;
        }
    }
}

void Application::hideForm(Form& f)
{
    if (!f.visible_)
        return;
    f.visible_ = false;
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &f), zOrder_.end());
    if (focused_ && &focused_->form() == &f)
        focused_ = nullptr;
    for (Observer* o : observers_)
        o->formHidden(f);
    if (active_ == &f) {
        // Cleared before the next window is chosen, and the form is already out of zOrder_, so it
        // cannot be picked again.
        active_ = nullptr;
        activateNext();
    }
}

bool Application::mayUnload(Form& f, bool byUser)
{
    if (!f.loaded())
        return true;
    bool cancel = false;
    f.Form_QueryUnload(cancel, byUser);
    if (cancel)
        return false;
    // The QueryUnload handler may have closed the window itself, which leaves nothing to ask the
    // controls.
    if (!f.loaded())
        return true;
    // Copy: a control that refuses shows its window and moves the focus.
    std::vector<Control*> controls = f.controls();
    for (Control* c : controls) {
        if (!c->mayUnloadForm(byUser))
            return false;
    }
    return true;
}

bool Application::mayUnloadAll(const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        if (Form* f = findLoaded(name); f && !mayUnload(*f))
            return false;
    }
    return true;
}

bool Application::unloadForm(Form& f, bool byUser)
{
    if (!f.loaded())
        return true;
    if (!mayUnload(f, byUser))
        return false;
    if (!f.loaded())
        return true;    // its QueryUnload closed it
    // A failing Unload handler or control does not keep the window open. The first failure is
    // held, the close is completed, and the failure is rethrown at the end, so a caller that
    // catches it finds the window closed.
    std::exception_ptr failure;
    try {
        f.Form_Unload();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!f.loaded())
        return true;    // the Unload handler unloaded it already
    // The controls' hooks run while the form still counts as loaded, before its state becomes
    // Retired.
    std::vector<Control*> controls = f.controls();
    for (Control* c : controls) {
        try {
            c->beforeFormUnload(byUser);
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }

    f.visible_ = false;
    f.state_ = Form::State::Retired;
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &f), zOrder_.end());
    if (focused_ && &focused_->form() == &f)
        focused_ = nullptr;
    // Queued focus events outlive the window, so the half that concerns it is blanked while the
    // other control still gets its event.
    for (auto& e : pendingFocus_) {
        if (e.lost && &e.lost->form() == &f)
            e.lost = nullptr;
        if (e.got && &e.got->form() == &f)
            e.got = nullptr;
    }
    for (Observer* o : observers_)
        o->formUnloaded(f);
    for (auto& [type, instance] : forms_) {
        if (instance.get() == &f) {
            retired_.push_back(std::move(instance));
            break;
        }
    }
    if (active_ == &f) {
        active_ = nullptr;
        activateNext();
    }
    // ended_ makes programEnded go out once, even when handlers unload further windows inside this
    // call; loading a window resets it.
    if (!running() && !ended_) {
        ended_ = true;
        for (Observer* o : observers_)
            o->programEnded();
    }
    if (failure)
        std::rethrow_exception(failure);
    return true;
}

void Application::unloadByName(const std::string& name, bool byUser)
{
    if (Form* f = findLoaded(name))
        unloadForm(*f, byUser);
}

Form* Application::findLoaded(const std::string& name) const
{
    for (const auto& [type, instance] : forms_) {
        if (instance && instance->loaded() && instance->name() == name)
            return instance.get();
    }
    return nullptr;
}

std::vector<Form*> Application::loadedForms() const
{
    std::vector<Form*> out;
    for (const auto& [type, instance] : forms_) {
        if (instance && instance->loaded())
            out.push_back(instance.get());
    }
    return out;
}

std::vector<Form*> Application::shownForms() const { return zOrder_; }

bool Application::running() const
{
    for (const auto& [type, instance] : forms_) {
        if (instance && instance->loaded())
            return true;
    }
    return false;
}

void Application::setMousePointer(int p)
{
    screen_.mousePointer = p;
    for (Observer* o : observers_)
        o->mousePointerChanged(p);
}

int Application::msgBox(const std::string& prompt, int buttons, const std::string& t)
{
    // Recorded before the box opens, so told already finds the text while the box is up.
    toldInBoxes_.push_back(prompt);
    return dialogs_->messageBox(prompt, buttons, t.empty() ? title : t);
}

bool Application::told(const std::string& text) const
{
    // An empty text would be found in every prompt and so count as told.
    if (text.empty())
        return false;
    for (const std::string& prompt : toldInBoxes_)
        if (prompt.find(text) != std::string::npos)
            return true;
    for (const Form* f : zOrder_) {
        if (!f->staysAboveOpener)
            continue;
        for (const Control* c : f->controls())
            if (c->kind() == ControlKind::Label &&
                static_cast<const Label*>(c)->caption().find(text) != std::string::npos)
                return true;
    }
    return false;
}

void Application::afterAction(std::function<void()> step)
{
    // Outside an action the step runs at once and its exception reaches the caller; within one,
    // dispatch runs it and reports the failure.
    if (depth_ == 0)
        step();
    else
        afterAction_.push_back(std::move(step));
}

std::string Application::inputBox(const std::string& prompt, const std::string& t, const std::string& defaultText)
{
    return dialogs_->inputBox(prompt, t.empty() ? title : t, defaultText);
}

void Application::addObserver(Observer* o) { observers_.push_back(o); }

void Application::removeObserver(Observer* o)
{
    observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

void Application::dispatch(const std::function<void()>& action)
{
    if (depth_++ == 0)
        ++actions_;
    // Taken before the action, so that one begun with no window on the screen, such as a start
    // that loads windows hidden, does not have them closed at its end.
    const bool windowShown = !zOrder_.empty();
    // An error no handler caught: report it in a short Swedish text and go
    // on, as the program's event loop did. What the engine said, with its
    // paths, goes to standard error only.
    auto run = [&](const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", title.c_str(), e.what());
            for (Observer* o : observers_)
                o->uncaughtError(e);
            // A failure a handler told before it let it go is not told again.
            try {
                if (!told(userMessage(e)))
                    msgBox(userMessage(e));
            } catch (...) {
            }
        }
    };
    run([&] {
        action();
        runPendingFocusEvents();
    });
    // What was left for the end of the action (also of one that failed
    // part-way), and what that leaves.
    if (depth_ == 1) {
        // Walks by index because a step may add further steps, which can reallocate the vector;
        // each is moved out before it runs for the same reason. depth_ is still 1 here, so a step
        // that queues another takes the size from 1 to 2 and the loop reaches it.
        for (std::size_t i = 0; i < afterAction_.size(); ++i) {
            std::function<void()> step = std::move(afterAction_[i]);
            run(step);
        }
        afterAction_.clear();
        // Delivers focus events the steps queued, and those left over when the action threw before
        // reaching its own call.
        run([&] { runPendingFocusEvents(); });
    }
    // Also after an action that failed part-way.
    if (depth_ == 1 && windowShown)
        run([&] { endWithoutWindows(); });
    --depth_;
    if (depth_ == 0) {
        afterAction_.clear();
        toldInBoxes_.clear();
        // Safe to delete here only because no handler of a dispatched action is running any more.
        freeRetired();
    }
}

void Application::endWithoutWindows()
{
    // A window's close may load another one hidden (a notice putting the
    // cursor back into its window): each pass closes what is loaded then.
    // A window whose record could not be written closes all the same (as
    // it would by program code), and the first such failure is told last.
    std::exception_ptr failure;
    // Stops when a window shows itself or none is loaded; the limit of 8 ends it if closing
    // windows keeps loading new ones.
    for (int pass = 0; pass < 8 && running() && zOrder_.empty(); ++pass) {
        bool refused = false;
        // Walks a snapshot, as unloading changes forms_. Its pointers stay valid because closed
        // forms wait in retired_ until the action ends, and the loaded check skips those closed
        // along the way.
        for (Form* f : loadedForms()) {
            if (!zOrder_.empty() || refused)
                break;
            try {
                refused = f->loaded() && !unloadForm(*f);   // it shows itself with the reason
            } catch (...) {
                if (!failure)
                    failure = std::current_exception();
            }
        }
        runPendingFocusEvents();
        if (refused)
            break;
    }
    if (failure)
        std::rethrow_exception(failure);
}

void Application::requestFocus(Control& c, FocusBy by)
{
    Form& f = c.form();
    // Set before the early returns, so a window that is not active keeps the choice until activate
    // uses it.
    f.activeControl_ = &c;
    if (active_ && active_ != &f)
        return;     // remembered for when its window is active again
    if (focused_ == &c)
        return;
    Control* old = focused_;
    focused_ = &c;
    pendingFocus_.push_back({old, &c, by});
    for (Observer* o : observers_)
        o->focusChanged(&c);
}

void Application::runPendingFocusEvents()
{
    // A focus handler may move the focus again; those events queue behind.
    for (std::size_t guard = 0; !pendingFocus_.empty() && guard < 1000; ++guard) {
        // Copied and removed before the handlers run, since they may add to the queue. The limit
        // of 1000 events stops two controls that keep handing the focus to each other.
        FocusEvent e = pendingFocus_.front();
        pendingFocus_.erase(pendingFocus_.begin());
        if (e.lost && e.lost->form().loaded())
            e.lost->LostFocus();
        // Checked after LostFocus has run, because that handler may have closed the window about
        // to receive the focus.
        if (e.got && e.got->form().loaded()) {
            if (e.by == FocusBy::Key && e.got->kind() == ControlKind::TextBox) {
                auto& box = static_cast<TextBox&>(*e.got);
                if (box.selectedOnKeyEntry())
                    box.selectAll();
            }
            e.got->GotFocus();
        }
    }
}

void Application::notifyControlChanged(Control& c)
{
    for (Observer* o : observers_)
        o->controlChanged(c);
}

void Application::notifyFormChanged(Form& f)
{
    for (Observer* o : observers_)
        o->formChanged(f);
}

void Application::moveMouseOver(Control* c)
{
    if (mouseOver_ == c)
        return;
    Control* left = mouseOver_;
    // Updated before MouseLeave, so the handler sees the new place and a repeated move to it
    // raises nothing more.
    mouseOver_ = c;
    if (left && left->form().loaded())
        left->MouseLeave();
}

void Application::mouseMoveOver(Control& c, double x, double y)
{
    moveMouseOver(&c);
    // The MouseLeave just raised may have closed this control's window.
    if (!c.form().loaded())
        return;
    // The previous value is put back on both ways out, so a move raised from inside another
    // MouseMove leaves the outer one named correctly.
    Control* outer = mouseMoveOf_;
    mouseMoveOf_ = &c;
    try {
        c.MouseMove(0, 0, x, y);
    } catch (...) {
        mouseMoveOf_ = outer;
        throw;
    }
    mouseMoveOf_ = outer;
}

void Application::forgetControl(Control& c)
{
    // Drops the application's own pointers to the control. A focus event keeps its other half,
    // which is still delivered.
    if (focused_ == &c)
        focused_ = nullptr;
    if (mouseOver_ == &c)
        mouseOver_ = nullptr;
    if (mouseMoveOf_ == &c)
        mouseMoveOf_ = nullptr;
    for (auto& e : pendingFocus_) {
        if (e.lost == &c)
            e.lost = nullptr;
        if (e.got == &c)
            e.got = nullptr;
    }
}

void Application::freeRetired()
{
    // Freeing may not run handlers; take the list first.
    std::vector<std::unique_ptr<Form>> dead = std::move(retired_);
    retired_.clear();
    dead.clear();
}

} // namespace zk::forms
