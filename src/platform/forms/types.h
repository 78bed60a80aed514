// Small value types shared by the forms model: colours, fonts, key codes.
#pragma once

#include <cstdint>
#include <string>

namespace zk::forms {

// A colour as the original kept it: red + green*256 + blue*65536.
using Color = std::uint32_t;
constexpr Color rgb(int r, int g, int b)
{
    return static_cast<Color>(r & 0xff) | (static_cast<Color>(g & 0xff) << 8) |
           (static_cast<Color>(b & 0xff) << 16);
}
constexpr int red(Color c) { return c & 0xff; }
constexpr int green(Color c) { return (c >> 8) & 0xff; }
constexpr int blue(Color c) { return (c >> 16) & 0xff; }
// The standard 16-colour palette (0 black ... 15 white).
Color qbColor(int n);

inline constexpr Color kBlack = rgb(0, 0, 0);
inline constexpr Color kWhite = rgb(255, 255, 255);
inline constexpr Color kButtonFace = rgb(240, 240, 240);
inline constexpr Color kWindowText = rgb(0, 0, 0);

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

// Key codes of KeyDown/KeyUp, and the shift mask.
namespace key {
inline constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Escape = 27,
                     Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37,
                     Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46, F1 = 112,
                     F9 = 120, F10 = 121, F11 = 122, F12 = 123;
inline constexpr int A = 65, C = 67, V = 86, X = 88, Y = 89, Z = 90;
inline constexpr int ShiftMask = 1, CtrlMask = 2, AltMask = 4;
} // namespace key

// What moved the focus: program code (SetFocus, a click), or a key of the
// user's (Tab, or Enter moving on to the next field of a chain).
enum class FocusBy { Code, Key };

// Mouse pointers of Screen.MousePointer.
inline constexpr int kPointerDefault = 0;
inline constexpr int kPointerHourglass = 11;

// Message box buttons and answers.
namespace mb {
inline constexpr int OKOnly = 0, OKCancel = 1, YesNoCancel = 3, YesNo = 4;
inline constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
inline constexpr int DefaultButton2 = 256;
inline constexpr int OK = 1, Cancel = 2, Yes = 6, No = 7;
} // namespace mb

} // namespace zk::forms
