// The widget of one control. Every kind of control has a view class that is
// a Qt widget and a ControlView: sync() redraws it from the model, and the
// user's input on it becomes driver calls. A view never changes the model
// itself, and never keeps a state the model does not have.
//
// A view lives as long as its window's widget. When the window is unloaded
// the model frees the control; detach() is called first, and from then on
// control() is null and the view does nothing.
#pragma once

#include "platform/forms/control.h"

#include <QImage>
#include <QPalette>
#include <QPixmap>

#include <functional>
#include <memory>

class QWidget;

namespace zk::forms {
class Driver;
}

namespace zk::gui {

class FormWindow;

class ControlView {
public:
    ControlView(FormWindow& window, forms::Control& control);
    virtual ~ControlView() = default;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    virtual QWidget* widget() = 0;
    forms::Control* control() const { return control_; }
    FormWindow& formWindow() const { return window_; }

    // Redraws place, size, visibility, enabled state, font and tool tip,
    // then what the kind shows.
    void sync();
    void detach() { control_ = nullptr; }

    // Whether this view can still show the control after a change of its
    // properties (a text box that became multi-line needs another widget).
    virtual bool fits(const forms::Control&) const { return true; }
    // The widget that holds Qt's keyboard focus while the control has the
    // model's focus.
    virtual QWidget* focusTarget() { return widget(); }
    // The default action of a key that the driver leaves to the control
    // (moving in a grid or a list), run after the key's events.
    virtual void keyAction(int /*keyCode*/, int /*shift*/) {}
    // Typed text the control takes instead of the driver (a grid starts its
    // cell editor); true when taken.
    virtual bool takeText(const QString&) { return false; }
    // Whether keys sent to this widget are left to Qt (an open cell editor).
    virtual bool takesOwnKeys(const QWidget* /*receiver*/) const { return false; }
    // Ends an edit under way in the view (a grid's open cell editor) and
    // writes it, before the user acts elsewhere; false when it was refused.
    virtual bool finishEdit() { return true; }
    // Labels, images, lines and shapes are drawn under the other controls.
    virtual bool isGraphical() const { return false; }
    // Where the controls contained in this one go (frames, picture boxes).
    virtual QWidget* childArea() { return widget(); }

protected:
    virtual void syncGeometry();
    virtual void syncContent() = 0;

    int px(int twips) const;
    int twips(int pixels) const;
    // A user action through the driver.
    void input(const std::function<void(forms::Driver&)>& action);
    // Sets the back and text colours on the roles the kind paints with;
    // fill paints the background.
    void setColours(QPalette::ColorRole backRole, QPalette::ColorRole foreRole, bool fill);

    forms::Control* control_;
    FormWindow& window_;
};

// Creates the view of a control as a child of parent; null for kinds that
// are no widget of their own (menu entries).
ControlView* createView(FormWindow& window, forms::Control& control, QWidget* parent);

// Names a picture file of the program's own (the common background), which
// never changes while it runs: it is decoded once for every window that
// shows it, on a worker thread as soon as the first such window is made, so
// that the window finds it decoded at its first paint.
void preloadPicture(const std::string& path);
// A view about to show a picture: one of the program's own is decoded ahead
// as far as the view needs. A view that draws the picture from its top left
// corner at its own size needs the part its size covers (part); an empty
// part is the whole picture. Other pictures are left to PictureCache.
void decodeAhead(const std::string& path, QSize part);
// Waits for the decodings started ahead; the program calls it before Qt's
// application object, which the decoders use, goes.
void finishPreloads();

// The model's pictures, loaded once and again when the picture changes;
// each as a pixmap, or as the image decoded where it is drawn as it is
// (the same pixels, without a copy made for the pixmap).
class PictureCache {
public:
    // The whole picture.
    const QPixmap& pixmap(const forms::Picture& picture);
    const QPixmap& pixmap(const std::string& path);
    // At least the part of the picture that a view of the size shown covers
    // when it draws the picture from its top left corner at its own size.
    const QPixmap& pixmap(const forms::Picture& picture, QSize shown);
    const QImage& image(const forms::Picture& picture, QSize shown);

private:
    // Loads the picture, or what a view of the size shown needs of it, when
    // what is loaded is not that; true when it loaded.
    bool load(const forms::Picture& picture, QSize shown);

    std::string path_;
    std::vector<unsigned char> bytes_;
    bool loaded_ = false;
    bool whole_ = false;     // image_ holds the whole picture, not a part
    QImage image_;
    QPixmap pixmap_;         // made from image_ when asked for
};

} // namespace zk::gui
