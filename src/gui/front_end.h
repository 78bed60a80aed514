// The Qt front end: shows the windows of the forms model and turns the
// user's input into driver calls.
//
// It observes the Application: a window gets its FormWindow when it is
// first shown, loses it when unloaded; each property change redraws its
// control at once. One event filter on the Qt application takes every key
// meant for one of our windows, so that no Qt widget edits a text itself:
// typed text goes through Driver::type, other keys through Driver::press,
// both to the control holding the model's focus, and the window is redrawn
// from the model. Mouse moves become MouseMove events of the control under
// the pointer (or of the window's background).
//
// A window the user turns to (a click or key in a window that is not the
// model's active one) is activated through the driver before the input is
// delivered. The Qt event loop is left when no window is loaded once the
// user's action has run: a handler may close the last window and then show
// another.
#pragma once

#include "platform/forms/application.h"
#include "platform/forms/driver.h"

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <functional>
#include <map>
#include <vector>

namespace zk::gui {

class FormWindow;

class FrontEnd : public QObject, public forms::Observer {
public:
    explicit FrontEnd(forms::Application& app);
    ~FrontEnd() override;

    forms::Application& application() const { return app_; }
    forms::Driver& driver() { return driver_; }
    int twipsPerPixel() const;

    // Runs one user action through the driver. The desktop clipboard is
    // handed to the model before and taken back after.
    void input(const std::function<void(forms::Driver&)>& action);

    // The window showing a form; null when it has none (never shown, or unloaded).
    FormWindow* windowFor(const forms::Form& f) const;
    // The window that owns a system dialog asked for now: the one of the
    // model's active window, which is the window that asked or, when that
    // has just closed, the window shown in its place. Qt's active window
    // when the model has none on the screen.
    QWidget* dialogOwner() const;
    bool ended() const { return ended_; }

    // forms::Observer
    void formShown(forms::Form& f) override;
    void formHidden(forms::Form& f) override;
    void formUnloaded(forms::Form& f) override;
    void formChanged(forms::Form& f) override;
    void controlChanged(forms::Control& c) override;
    void focusChanged(forms::Control* c) override;
    void mousePointerChanged(int pointer) override;
    void programEnded() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(FormWindow& window, QWidget* receiver, QEvent* event);
    bool textEntered(FormWindow& window, QWidget* receiver, const QString& text);
    void mouseMoved(FormWindow& window, QWidget* receiver, QEvent* event);
    void mouseLeft(FormWindow& window, QWidget* receiver);
    void turnTo(FormWindow& window);
    // Writes the edits under way in every window before a click elsewhere;
    // false when one was refused.
    bool finishEdits(const QWidget* receiver);
    void scheduleActivation();
    void showActiveWindow();
    // The windows owned by w stay above none once w is off the screen.
    void releaseOwned(const FormWindow& w);
    void importClipboard();
    void exportClipboard();
    // Ends the program when no window is loaded, after the user's action
    // under way, if any.
    void endWhenNoWindow();

    forms::Application& app_;
    forms::Driver driver_;
    std::map<const forms::Form*, FormWindow*> windows_;
    // Windows of unloaded forms, waiting for Qt to delete them.
    std::vector<QPointer<FormWindow>> retired_;
    bool ended_ = false;
    int inputDepth_ = 0;            // user actions under way (a modal box nests them)
    bool endPending_ = false;       // the last window closed during one
    bool waitCursor_ = false;
    bool activationPending_ = false;
    std::string clipboardSeen_;     // the clipboard text last exchanged
    bool clipboardChanged_ = true;
    // The last mouse move handled: Qt hands a move the widget ignored on to
    // its parent, and that is still the same move.
    qint64 lastMoveTime_ = -1;
    QPointF lastMovePos_;
};

} // namespace zk::gui
