/*
 * Keeps a window's place, look and list of controls, and passes showing, hiding and unloading on
 * to the Application. The setters here store the new value first and then call changed(), so the
 * Application hears of a window that already has it. The controls are plain pointers in one
 * ordered list, which the lookups by name and for the default or cancel button walk from the
 * front, so the earliest match wins.
 */
#include "platform/forms/form.h"

#include "platform/forms/application.h"

#include <algorithm>
#include <iterator>

namespace zk::forms {

namespace {
// Border and title bar of a sizable or fixed window, in twips.
constexpr int kFrameWidth = 120;
constexpr int kFrameHeight = 510;
} // namespace

Form::Form(Application& app, std::string name) : app_(&app), name_(std::move(name)) {}

Form::~Form() = default;

void Form::changed() { app_->notifyFormChanged(*this); }

void Form::setCaption(const std::string& c)
{
    caption_ = c;
    changed();
}

void Form::setLeft(int v) { left_ = v; changed(); }
void Form::setTop(int v) { top_ = v; changed(); }
void Form::setWidth(int v) { width_ = v; changed(); }
void Form::setHeight(int v) { height_ = v; changed(); }

void Form::move(int left, int top)
{
    // Both values are stored before the single notification; setLeft followed by setTop would send
    // two.
    left_ = left;
    top_ = top;
    changed();
}

int Form::scaleWidth() const { return width_ - (borderStyle == 0 ? 0 : kFrameWidth); }
int Form::scaleHeight() const { return height_ - (borderStyle == 0 ? 0 : kFrameHeight); }

void Form::setClientSize(int width, int height)
{
    // The frame depends on the borderStyle in force now, so the style must be set first: a client
    // area of 4680 by 3090 gives 4800 by 3600 with a border.
    width_ = width + (borderStyle == 0 ? 0 : kFrameWidth);
    height_ = height + (borderStyle == 0 ? 0 : kFrameHeight);
    changed();
}

void Form::setBackColor(Color c)
{
    backColor_ = c;
    changed();
}

void Form::setPicture(Picture p)
{
    picture_ = std::move(p);
    changed();
}

void Form::show() { app_->showForm(*this); }
void Form::hide() { app_->hideForm(*this); }
void Form::unload() { app_->unloadForm(*this); }

void Form::centre(int topOffset)
{
    const Screen& s = app_->screen();
    if (s.width <= 11000)
        return;
    // On a screen of 15360 by 11520, a window of 4800 by 3600 with topOffset 250 goes to 5280,
    // 3710.
    move((s.width - width_) / 2, (s.height - height_) / 2 - topOffset);
}

Control* Form::control(std::string_view name, int index) const
{
    for (Control* c : controls_) {
        if (c->name() == name && c->index() == index)
            return c;
    }
    return nullptr;
}

std::vector<Control*> Form::tabOrder() const
{
    std::vector<Control*> order;
    for (Control* c : controls_) {
        if (c->focusable() && c->tabStop() && c->canTakeFocusNow())
            order.push_back(c);
    }
    // Stable, so controls with equal tabIndex keep their order in the list.
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); });
    return order;
}

namespace {
Control* findButton(const std::vector<Control*>& controls, bool wantDefault)
{
    for (Control* c : controls) {
        if (c->kind() != ControlKind::CommandButton || !c->visible() || !c->enabled())
            continue;
        auto* b = static_cast<CommandButton*>(c);
        if (wantDefault ? b->isDefault() : b->isCancel())
            return c;
    }
    return nullptr;
}
} // namespace

Control* Form::defaultButton() const { return findButton(controls_, true); }
Control* Form::cancelButton() const { return findButton(controls_, false); }

void Form::addControl(Control* c)
{
    controls_.push_back(c);
    ++controlsVersion_;
}

void Form::bringToFront(Control& c)
{
    auto it = std::find(controls_.begin(), controls_.end(), &c);
    if (it == controls_.end())
        return;
    controls_.erase(it);
    controls_.push_back(&c);
    // A new order can change which control a search finds first, so it counts as a change too.
    ++controlsVersion_;
}

void Form::removeControl(Control* c)
{
    // A window's controls go in the reverse order of their making: the one
    // removed is looked for from the end.
    auto it = std::find(controls_.rbegin(), controls_.rend(), c);
    // base() of a reverse iterator lies one past the element it names, hence the step before
    // erasing.
    if (it != controls_.rend())
        controls_.erase(std::next(it).base());
    ++controlsVersion_;
    // Otherwise the window would keep pointing to a control it no longer has.
    if (activeControl_ == c)
        activeControl_ = nullptr;
}

} // namespace zk::forms
