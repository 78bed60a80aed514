/*
 * Turns one Qt key press into the KeyInput the forms model works with. The tests in keyInputFor
 * run in a fixed order: bare modifier keys, keys with a code of their own, Ctrl or Alt with a
 * letter or digit, and last the typed text. Named keys must come before the text, since Qt
 * attaches control characters to some of them, such as a carriage return to Enter.
 */
#include "gui/key_input.h"

#include "gui/conversions.h"
#include "platform/forms/types.h"

namespace zk::gui {

namespace {

int shiftMask(Qt::KeyboardModifiers m)
{
    int mask = 0;
    if (m & Qt::ShiftModifier)
        mask |= forms::key::ShiftMask;
    if (m & Qt::ControlModifier)
        mask |= forms::key::CtrlMask;
    if (m & Qt::AltModifier)
        mask |= forms::key::AltMask;
    return mask;
}

// Keys with a key code of their own, whatever text the keyboard attaches.
int namedKeyCode(int qtKey)
{
    namespace key = forms::key;
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return key::Return;
    case Qt::Key_Escape: return key::Escape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return key::Tab;
    case Qt::Key_Backspace: return key::Back;
    case Qt::Key_Delete: return key::Delete;
    case Qt::Key_Insert: return key::Insert;
    case Qt::Key_Home: return key::Home;
    case Qt::Key_End: return key::End;
    case Qt::Key_PageUp: return key::PageUp;
    case Qt::Key_PageDown: return key::PageDown;
    case Qt::Key_Left: return key::Left;
    case Qt::Key_Up: return key::Up;
    case Qt::Key_Right: return key::Right;
    case Qt::Key_Down: return key::Down;
    default: break;
    }
    // Relies on the model's F-key codes being consecutive: F5 gives key::F1 + 4. F13 and above
    // fall through to 0, which means no code.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return key::F1 + (qtKey - Qt::Key_F1);
    return 0;
}

bool isModifierKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

// One control character (below 0x20, or 0x7F) rejects the whole text. The loop runs over UTF-16
// units, so both halves of a surrogate pair pass.
bool printable(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

} // namespace

KeyInput keyInputFor(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
{
    KeyInput in;
    if (isModifierKey(qtKey)) {
        in.kind = KeyInput::Kind::Modifier;
        return in;
    }
    int shift = shiftMask(modifiers);
    // Qt reports Shift+Tab as Key_Backtab, which namedKeyCode folds into Tab; the mask set here
    // keeps it apart from plain Tab even when the modifiers lack Shift.
    if (qtKey == Qt::Key_Backtab)
        shift |= forms::key::ShiftMask;
    if (int code = namedKeyCode(qtKey)) {
        in.kind = KeyInput::Kind::Key;
        in.keyCode = code;
        in.shift = shift;
        return in;
    }
    // Ctrl+Alt together is how some keyboards give AltGr: its characters
    // ("@", "{", "€") are typed text.
    bool ctrl = modifiers & Qt::ControlModifier;
    bool alt = modifiers & Qt::AltModifier;
    bool altGr = ctrl && alt;
    if ((ctrl || alt) && !altGr) {
        if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
            in.kind = KeyInput::Kind::Key;
            in.keyCode = qtKey;     // Qt's letter keys are the letters' codes
            in.shift = shift;
        } else if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
            in.kind = KeyInput::Kind::Key;
            in.keyCode = qtKey;
            in.shift = shift;
        }
        // Ctrl or Alt with another key, such as Ctrl+comma, leaves here as Kind::None, so its text
        // is not typed.
        return in;
    }
    if (printable(text)) {
        in.kind = KeyInput::Kind::Text;
        in.text = utf8(text);
    }
    return in;
}

} // namespace zk::gui
