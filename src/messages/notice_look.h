// The look the message windows share: Arial, a fixed dialog frame, and the
// light-blue "Tillbaka" button that Esc presses.
#pragma once

#include "platform/forms/form.h"

#include <string>

namespace zk::messages {

void lookAsNotice(forms::Form& window, const std::string& caption, int clientWidth, int clientHeight);
void placeLabel(forms::Label& label, int left, int top, int width, int height, const std::string& text);
void backButton(forms::CommandButton& button, int left, int top);

} // namespace zk::messages
