// Hover help: moving the mouse over a control shows its help text in the
// help box of its window (a multi-line text box, Text41 in most windows,
// Text20 in the editors), at a place and size of its own, but only while
// the company setting res1 (Form6.Text34) is exactly "Ja". The text goes
// again when the mouse leaves the control it was shown for. Moving over the
// window's background, and over the controls a window names for it, hides
// the box whatever the setting. The box never takes a click, a key or the
// focus: they reach the control beneath it (it is input transparent).
//
// A window keeps one HoverHelp beside its controls and wires it in its
// constructor:
//
//     forms::TextBox Text41{*this, "Text41"};
//     common::HoverHelp help{Text41};
//     ...
//     help.add(Command1, {6320, 90, 5300, 930}, "Klicka här (Fakturor) för att ...");
//     help.hideOver(*this);          // the background
//     help.hideOver(Label1);
//
// Declare the HoverHelp after its box: it styles the box when it is made.
// The box is styled once (hidden, multi-line, light blue, dark-red Arial
// 9.75) when the HoverHelp is made. Each showing sets, in this order,
// Visible, Top, Left, Height, Width and then the text, every time the mouse
// moves, also when the box already shows the same. Reading res1 loads Form6
// hidden when it is not loaded.
//
// add() and hideOver() own the control's MouseMove event; a window whose
// control needs more than the help on a mouse move wires the event itself
// and calls show() or hide(). show() called from a control's MouseMove
// takes over that control's MouseLeave event.
#pragma once

#include "platform/forms/application.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace zk::common {

// Where a help text shows, in twips.
struct HelpPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The suite's help switch: Form6.Text34 is exactly "Ja".
bool helpTextsOn(forms::Application& app);

// The sentence many help texts end with.
inline constexpr const char* kHelpOffHint = "Om du inte vill ha hjälptexter - Stäng av dem på Mitt Företag.";

class HoverHelp {
public:
    // The switch defaults to helpTextsOn; a window that reads another
    // setting passes its own.
    explicit HoverHelp(forms::TextBox& box, std::function<bool()> helpOn = {});

    forms::TextBox& box() { return box_; }

    // Shows `text` at `place` on every mouse move over the control.
    void add(forms::Control& control, HelpPlace place, std::string text);
    // One text for several controls.
    void add(std::initializer_list<forms::Control*> controls, HelpPlace place, const std::string& text);
    // A window's table of texts, each for its controls, all at one place.
    struct Text {
        std::initializer_list<forms::Control*> controls;
        const char* text;
    };
    void add(HelpPlace place, std::initializer_list<Text> texts);
    // Mouse moves over the window's background or the control hide the box.
    void hideOver(forms::Form& form);
    void hideOver(forms::Control& control);

    // Shows the text when the help is on; otherwise leaves the box as it is.
    // Returns whether it showed.
    bool show(const HelpPlace& place, const std::string& text);
    // Shows whatever the setting (a window's own larger texts that it has
    // already decided to show).
    void showAlways(const HelpPlace& place, const std::string& text);
    void hide();
    bool isOn() const;

private:
    forms::TextBox& box_;
    std::function<bool()> helpOn_;
};

} // namespace zk::common
