// The look the message windows share: Arial, a fixed dialog frame, and the
// light-blue "Tillbaka" button that Esc presses. A window with this look
// stays above the window that opened it.
#pragma once

#include "platform/forms/form.h"

#include <functional>
#include <string>

namespace zk::messages {

void lookAsNotice(forms::Form& window, const std::string& caption, int clientWidth, int clientHeight);
void placeLabel(forms::Label& label, int left, int top, int width, int height, const std::string& text);
void backButton(forms::CommandButton& button, int left, int top);

// The look of the small windows of the register synchronisation, the
// transfers and the upgrades: a button 420 twips high in the suite's button
// look, and a visible explanatory text, both in Arial 9.
void placeNoticeButton(forms::CommandButton& b, const std::string& caption, int left, int top, int width = 1245);
void placeNoticeText(forms::Label& label, int left, int top, int width, int height, const std::string& caption);

// A chooser's button that shows another window and closes the chooser.
void opens(forms::CommandButton& button, forms::Form& chooser, std::function<void()> open);

} // namespace zk::messages
