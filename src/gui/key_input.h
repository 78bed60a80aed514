// What a key pressed on the real keyboard means to the forms model: typed
// text (which the driver sends as KeyDown, KeyPress, insertion, Change,
// KeyUp per character) or a key with a key code and shift mask (Enter, Esc,
// Tab, Backspace, Delete, the arrows and page keys, F-keys, Ctrl+letters).
#pragma once

#include <QString>
#include <Qt>

#include <string>

namespace zk::gui {

struct KeyInput {
    enum class Kind {
        None,       // nothing for the model (a key of its own, such as Print)
        Modifier,   // Shift, Ctrl or Alt alone: left to Qt (menu bar Alt)
        Text,
        Key
    };
    Kind kind = Kind::None;
    std::string text;       // Kind::Text
    int keyCode = 0;        // Kind::Key
    int shift = 0;
};

KeyInput keyInputFor(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

} // namespace zk::gui
