// Colours and fonts that the suite's windows share.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/types.h"

#include <filesystem>
#include <string>

namespace zk::common {

// Most buttons of the suite, and the background of the help boxes.
inline constexpr forms::Color kLightBlue = forms::rgb(168, 190, 255);
// Text of the help boxes.
inline constexpr forms::Color kDarkRed = forms::rgb(192, 0, 0);
// The emphasised lines of the fixed notices.
inline constexpr forms::Color kNavy = forms::rgb(0, 0, 128);

inline forms::Font arial(double size = 8.25, bool bold = false)
{
    forms::Font f;
    f.name = "Arial";
    f.size = size;
    f.bold = bold;
    return f;
}

// The suite's common background picture, delivered with the program: the
// windows that show it draw it from their top left corner at its own size,
// behind their transparent labels. It is light everywhere, so every text
// stays readable on it. An empty picture when the file cannot be read; the
// windows then open on their back colour.
const forms::Picture& backgroundPicture();
std::filesystem::path backgroundPictureFile();

// The editors' header fields: a text box 285 twips high, and its caption
// beside it, set 30 twips lower so that the texts stand on one line.
inline void placeField(forms::TextBox& box, int left, int top, int width) { box.move(left, top, width, 285); }
void placeFieldCaption(forms::Label& label, int left, int top, int width, const std::string& text);

// A button in the suite's usual look: light blue, Arial text.
inline void placeButton(forms::CommandButton& b, const std::string& caption, int left, int top, int width,
                        int height)
{
    b.move(left, top, width, height);
    b.setCaption(caption);
    b.setFont(arial());
    b.setBackColor(kLightBlue);
}

} // namespace zk::common
