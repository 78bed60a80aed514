// The real window of one window of the forms model: a top-level widget with
// the window's menu bar and its client area, on which every control is a
// child widget at its place in twips. It is made when the model first shows
// the window and deleted when the model unloads it; closing it by the title
// bar asks the model, which decides.
#pragma once

#include "platform/forms/form.h"

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QScrollArea;

namespace zk::forms {
class Driver;
class Menu;
}

namespace zk::gui {

class ControlView;
class FrontEnd;

class FormWindow : public QWidget {
public:
    FormWindow(FrontEnd& frontEnd, forms::Form& form);
    ~FormWindow() override;

    // The window of the model; null once it is unloaded.
    forms::Form* form() const { return form_; }
    FrontEnd& frontEnd() const { return frontEnd_; }
    QWidget* clientArea() const;

    int px(int twips) const;
    int twips(int pixels) const;
    void input(const std::function<void(forms::Driver&)>& action);

    void syncForm();
    void syncControl(forms::Control& c);
    // Gives Qt's keyboard focus to the control holding the model's focus.
    void showFocus(forms::Control* c);

    ControlView* viewFor(const forms::Control* c) const;
    // The view a widget of this window belongs to, or null for the client
    // area, the menu bar and the window itself.
    ControlView* viewAt(const QWidget* w) const;
    bool isInClientArea(const QWidget* w) const;
    // Whether keys sent to this widget are left to Qt (menu bar, cell editors).
    bool takesOwnKeys(const QWidget* receiver) const;
    // Ends and writes the edits under way in the controls (an open cell
    // editor) before the user acts on receiver, except in the editor that
    // receiver belongs to; false when one was refused.
    bool finishEdits(const QWidget* receiver);

    // The window stays above owner (null: above none), as the system keeps a
    // window above the one that owns it.
    void setOwner(FormWindow* owner);
    FormWindow* owner() const;

    // The model unloaded the window: forget it and every control.
    void detach();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    class Client;

    void build();
    ControlView* makeView(forms::Control& c);
    void stackGraphicalControlsBelow();
    void applyWindowFlags();
    void placeMenuBarAndClient();
    void takeUsersPlacement();
    // The size and place the window is shown at: the model's, or, for a
    // window larger than the screen's free area, that area's with scroll
    // bars over the client area.
    QSize frameExtra() const;
    QSize shownSize(QSize modelSize);
    QPoint shownPlace(QPoint modelPlace) const;

    void buildMenus();
    void syncMenu(forms::Menu& m);
    void syncMenuBarVisibility();

    FrontEnd& frontEnd_;
    forms::Form* form_;
    Client* client_;
    QMenuBar* menuBar_ = nullptr;
    // Made when the window first is larger than the screen's free area.
    QScrollArea* scroller_ = nullptr;
    QSize shown_;           // the size applied while scroller_ is there
    QSize frameUsed_;       // the frame's size that shown_ allowed for
    std::map<const forms::Control*, ControlView*> views_;
    std::map<const QWidget*, ControlView*> byWidget_;
    std::map<const forms::Menu*, QAction*> menuActions_;
    std::map<const forms::Menu*, QMenu*> subMenus_;
    // What was last applied from the model; the user may move and resize
    // the window, and only a change in the model moves it again.
    int appliedLeft_ = -1, appliedTop_ = -1, appliedWidth_ = -1, appliedHeight_ = -1;
    bool syncing_ = false;
};

} // namespace zk::gui
