#include "common/help_box.h"

#include "common/look.h"
#include "settings/settings_window.h"

namespace zk::common {

bool helpTextsOn(forms::Application& app) { return settings::helpTextsOn(app); }

HoverHelp::HoverHelp(forms::TextBox& box, std::function<bool()> helpOn) : box_(box), helpOn_(std::move(helpOn))
{
    if (!helpOn_) {
        forms::Application* app = &box.app();
        helpOn_ = [app] { return helpTextsOn(*app); };
    }
    // The box lies over other controls: it takes no click, key or focus,
    // which go to what lies beneath.
    box_.setInputTransparent(true);
    box_.setTabStop(false);
    box_.setVisible(false);
    box_.setMultiLine(true);
    box_.setBackColor(kLightBlue);
    box_.setForeColor(kDarkRed);
    box_.setFont(arial(9.75));
}

void HoverHelp::add(forms::Control& control, HelpPlace place, std::string text)
{
    control.MouseMove.set([this, place, text = std::move(text)](int, int, double, double) { show(place, text); });
}

void HoverHelp::add(std::initializer_list<forms::Control*> controls, HelpPlace place, const std::string& text)
{
    for (forms::Control* control : controls)
        add(*control, place, text);
}

void HoverHelp::add(HelpPlace place, std::initializer_list<Text> texts)
{
    for (const Text& t : texts)
        add(t.controls, place, t.text);
}

void HoverHelp::hideOver(forms::Form& form)
{
    form.MouseMove.set([this](int, int, double, double) { hide(); });
}

void HoverHelp::hideOver(forms::Control& control)
{
    control.MouseMove.set([this](int, int, double, double) { hide(); });
}

bool HoverHelp::isOn() const { return helpOn_(); }

bool HoverHelp::show(const HelpPlace& place, const std::string& text)
{
    if (!isOn())
        return false;
    showAlways(place, text);
    return true;
}

void HoverHelp::showAlways(const HelpPlace& place, const std::string& text)
{
    // A text shown for the control under the mouse goes when the mouse
    // leaves that control; one shown as a window opens stays until a move
    // over the background hides it.
    if (forms::Control* over = box_.app().mouseMoveOf())
        over->MouseLeave.set([this] { hide(); });
    box_.setVisible(true);
    box_.setTop(place.top);
    box_.setLeft(place.left);
    box_.setHeight(place.height);
    box_.setWidth(place.width);
    box_.setText(text);
}

void HoverHelp::hide() { box_.setVisible(false); }

} // namespace zk::common
