// The running program: its windows, the screen, focus and activation, the
// system dialogs, and the end of the program when no window is loaded.
//
// Windows are reached by type: app.form<Form6>() loads Form6 hidden when it
// is not loaded (its Load handler runs) and returns it, as touching a window
// did in the original toolkit. isLoaded<T>() asks without loading.
#pragma once

#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace zk::forms {

// Told of everything the front end must show.
class Observer {
public:
    virtual ~Observer() = default;
    virtual void formLoaded(Form&) {}
    virtual void formShown(Form&) {}
    virtual void formHidden(Form&) {}
    virtual void formUnloaded(Form&) {}       // before the instance is freed
    virtual void formChanged(Form&) {}
    virtual void controlChanged(Control&) {}
    virtual void focusChanged(Control*) {}
    virtual void mousePointerChanged(int) {}
    virtual void programEnded() {}
    // An error that no handler caught, before it is shown.
    virtual void uncaughtError(const std::exception&) {}
};

struct Screen {
    int width = 1920 * 15;      // twips; 15 twips a pixel at 96 dpi
    int height = 1080 * 15;
    int twipsPerPixel = 15;
    int dpi = 96;
    int mousePointer = kPointerDefault;
    std::string clipboard;
};

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application in force (there is one at a time).
    static Application& current();
    // The same, or null when none is.
    static Application* currentOrNull();

    std::string title = "ZKLagerInventering";

    template <typename T>
    T& form()
    {
        auto it = forms_.find(std::type_index(typeid(T)));
        if (it != forms_.end() && it->second && !it->second->retired())
            return static_cast<T&>(*it->second);
        auto instance = std::make_unique<T>(*this);
        T& ref = *instance;
        adopt(std::type_index(typeid(T)), std::move(instance));
        return ref;
    }
    template <typename T>
    bool isLoaded() const
    {
        auto it = forms_.find(std::type_index(typeid(T)));
        return it != forms_.end() && it->second && it->second->loaded();
    }
    template <typename T> T& show() { T& f = form<T>(); showForm(f); return f; }
    template <typename T> void load() { (void)form<T>(); }
    // Unloading a window that is not loaded does nothing and loads nothing.
    template <typename T>
    void unload()
    {
        auto it = forms_.find(std::type_index(typeid(T)));
        if (it != forms_.end() && it->second && it->second->loaded())
            unloadForm(*it->second);
    }

    void showForm(Form& f);
    // Shows a window in front without making it the active one: the focus
    // stays with the control that has it, so that a notice opened while the
    // user types takes none of the keys meant for the field. The window is
    // activated when the user turns to it, or first when the active window
    // goes. With no active window it is shown as showForm shows it.
    void showFormWithoutFocus(Form& f);
    void hideForm(Form& f);
    // Closes a loaded window unless it refuses (mayUnload); false when the
    // window stays open.
    bool unloadForm(Form& f, bool byUser = false);
    // Asks a window whether it may close now, without closing it: its
    // QueryUnload and its controls (a data control writes its record then,
    // and refuses when its file refuses a value of it, or, at the close box
    // too, when the user kept the typing over a record another program
    // changed). A window that is not loaded may. A window that refuses has
    // told the user why.
    bool mayUnload(Form& f, bool byUser = false);
    // The same for the loaded windows among names, in their order; stops at
    // the first that refuses. An action that closes several windows asks
    // first, so that a refusal stops it before anything is closed.
    bool mayUnloadAll(const std::vector<std::string>& names);
    // Unloads a window by name when it is loaded; a name that is not loaded
    // (or that the program has no window for) does nothing.
    void unloadByName(const std::string& name, bool byUser = false);
    // A loaded window by name ("Form6"), or null; never loads.
    Form* findLoaded(const std::string& name) const;
    std::vector<Form*> loadedForms() const;
    std::vector<Form*> shownForms() const;     // front first
    Form* activeForm() const { return active_; }
    // Makes a shown window the active one; Activate runs when it changes.
    void activate(Form& f);

    // True while any window is loaded, shown or hidden.
    bool running() const;

    Screen& screen() { return screen_; }
    void setMousePointer(int p);

    Dialogs& dialogs() { return *dialogs_; }
    void setDialogs(std::shared_ptr<Dialogs> d) { dialogs_ = std::move(d); }
    // Message box; a box without a title of its own carries the app title.
    int msgBox(const std::string& prompt, int buttons = mb::OKOnly, const std::string& title = {});
    // Whether the user has been told the text (a failure's words) already:
    // in a message box of the outermost action under way (or of the last
    // moments before it, as the start's report), or in a notice on the
    // screen (a window with staysAboveOpener whose labels show it). A
    // failure met twice in one action is told once.
    bool told(const std::string& text) const;
    // Runs the step once the outermost action under way has done its work
    // (its handlers and focus events); at once when no action runs.
    void afterAction(std::function<void()> step);
    std::string inputBox(const std::string& prompt, const std::string& title = {},
                         const std::string& defaultText = {});

    void addObserver(Observer* o);
    void removeObserver(Observer* o);

    // Runs one user action at the top level: handlers run inside it, focus
    // events queued by SetFocus run after it, an uncaught RuntimeError shows
    // in a message box, and retired windows are freed when the outermost
    // action ends. The driver and the front end use it for every input.
    // The program never runs on without a window on the screen: when the
    // outermost action takes away the last window shown, the windows still
    // loaded hidden are closed (their records written), so that the program
    // ends, unless one of them refuses and shows itself.
    void dispatch(const std::function<void()>& action);
    int dispatchDepth() const { return depth_; }
    // The outermost action under way: a number that changes with each one
    // (0 while none runs), so that what a user answered within one action
    // (a click, a key) can hold for the rest of it.
    std::uint64_t actionUnderWay() const { return depth_ > 0 ? actions_ : 0; }

    // Focus. requestFocus moves the focus at once for key routing and queues
    // LostFocus of the old control and GotFocus of the new one. A focus
    // that a key brings (Tab, or Enter moving on in a chain of fields)
    // selects the whole text of a text box that asks for it
    // (TextBox::setSelectedOnKeyEntry), after the LostFocus of the control
    // left (which may rewrite the box) and before the box's GotFocus.
    Control* focused() const { return focused_; }
    void requestFocus(Control& c, FocusBy by = FocusBy::Code);

    // The control the mouse is over, as the moves of the mouse tell it (null
    // over a window's background or outside the windows). A move onto
    // another place raises MouseLeave of the control left.
    Control* mouseOver() const { return mouseOver_; }
    void moveMouseOver(Control* c);
    // A move of the mouse over a control: MouseLeave of the control left,
    // then the control's MouseMove, during which mouseMoveOf() names it.
    void mouseMoveOver(Control& c, double x, double y);
    Control* mouseMoveOf() const { return mouseMoveOf_; }
    void runPendingFocusEvents();

    // Observers' hooks, called by forms and controls.
    void notifyControlChanged(Control& c);
    void notifyFormChanged(Form& f);
    void forgetControl(Control& c);

private:
    void adopt(std::type_index type, std::unique_ptr<Form> f);
    void loadInstance(Form& f);
    void activateNext();
    void endWithoutWindows();
    void freeRetired();
    void giveFirstFocus(Form& f);

    std::map<std::type_index, std::unique_ptr<Form>> forms_;
    std::vector<std::unique_ptr<Form>> retired_;
    std::vector<Form*> zOrder_;      // shown windows, front first
    Form* active_ = nullptr;
    Control* focused_ = nullptr;
    Control* mouseOver_ = nullptr;
    Control* mouseMoveOf_ = nullptr;
    struct FocusEvent { Control* lost; Control* got; FocusBy by; };
    std::vector<FocusEvent> pendingFocus_;
    std::vector<Observer*> observers_;
    std::shared_ptr<Dialogs> dialogs_;
    Screen screen_;
    int depth_ = 0;
    std::uint64_t actions_ = 0;   // outermost actions begun
    std::vector<std::string> toldInBoxes_;               // until the outermost action under way ends
    std::vector<std::function<void()>> afterAction_;     // of the outermost action under way
    bool ended_ = false;
    Application* previous_;   // the application in force before this one
};

// Shorthand for Application::current().
inline Application& app() { return Application::current(); }

} // namespace zk::forms
