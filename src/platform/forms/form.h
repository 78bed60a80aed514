// A window of the forms model. Each window of the program is a class derived
// from Form: its controls are members, its constructor is the window's design
// (places, captions, wiring of events), its handlers are methods. A window
// is loaded once per Application; unloading it retires the instance and the
// next touch builds a fresh one in its design state.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/event.h"
#include "platform/forms/types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zk::forms {

class Application;

class Form {
public:
    Form(Application& app, std::string name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    Application& app() const { return *app_; }
    const std::string& name() const { return name_; }

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    // Outer size and place in twips.
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void move(int left, int top);
    // Inner (client) area; the outer size follows with the border and title.
    int scaleWidth() const;
    int scaleHeight() const;
    void setClientSize(int width, int height);

    Color backColor() const { return backColor_; }
    void setBackColor(Color c);
    const Picture& picture() const { return picture_; }
    void setPicture(Picture p);
    const Font& font() const { return font_; }
    void setFont(const Font& f) { font_ = f; }
    bool controlBox = true, minButton = true, maxButton = true;
    int borderStyle = 2;     // 1 fixed single, 2 sizable, 3 fixed dialog
    bool keyPreview = false;
    // The window stays above the window it was opened from (the one active
    // when it was shown) for as long as both are shown: the program's own
    // notices and questions, which take no input away from other windows.
    bool staysAboveOpener = false;

    bool visible() const { return visible_; }
    // Whether the window was last shown without taking the focus
    // (Application::showFormWithoutFocus) and has not been active since.
    bool shownWithoutFocus() const { return shownWithoutFocus_; }
    bool loaded() const { return state_ == State::Loading || state_ == State::Loaded; }
    bool retired() const { return state_ == State::Retired; }

    // The window's own actions (as the program calls them on itself).
    void show();
    void hide();
    void unload();

    // Centring of the load handlers: only when the screen is wider than
    // 11000 twips; topOffset is subtracted from the exact middle (250 for
    // main windows and their dialogs).
    void centre(int topOffset = 0);

    // Puts the control above the window's other controls (as the toolkit's
    // ZOrder 0): a design that adds controls after its help box lays the
    // box over them so. Before the window is first shown.
    void bringToFront(Control& c);

    Control* activeControl() const { return activeControl_; }
    const std::vector<Control*>& controls() const { return controls_; }
    // Counts the controls added and removed: what was found among them
    // holds while it stays the same.
    std::uint64_t controlsVersion() const { return controlsVersion_; }
    Control* control(std::string_view name, int index = -1) const;
    // Controls that can take the focus, in tab order.
    std::vector<Control*> tabOrder() const;
    Control* defaultButton() const;
    Control* cancelButton() const;

    // Events of the window itself.
    Event<int, int, double, double> MouseMove, MouseDown;
    Event<int& /*keyCode*/, int /*shift*/> KeyDown;
    Event<int& /*keyAscii*/> KeyPress;
    Event<> Click;

protected:
    // Handlers. Load runs when the window is loaded (before it is shown),
    // Activate when it becomes the active window, Unload when it is closed
    // (before its data controls write their records).
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload() {}
    // Asked before the window closes, by the close box (byUser) or by program
    // code. Setting cancel keeps the window open and stops the close; a
    // window that refuses tells the user why itself. A window refuses only
    // where closing would lose what the user typed.
    virtual void Form_QueryUnload(bool& /*cancel*/, bool /*byUser*/) {}

private:
    friend class Application;
    friend class Control;
    enum class State { Created, Loading, Loaded, Retired };

    void addControl(Control* c);
    void removeControl(Control* c);
    void changed();

    Application* app_;
    std::string name_;
    std::string caption_;
    int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    Color backColor_ = kButtonFace;
    Picture picture_;
    Font font_;
    bool visible_ = false;
    bool shownWithoutFocus_ = false;
    State state_ = State::Created;
    Control* activeControl_ = nullptr;
    std::vector<Control*> controls_;
    std::uint64_t controlsVersion_ = 0;
};

} // namespace zk::forms
