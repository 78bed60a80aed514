#include "messages/notice_look.h"

#include "common/look.h"

namespace zk::messages {

void lookAsNotice(forms::Form& window, const std::string& caption, int clientWidth, int clientHeight)
{
    window.borderStyle = 3;
    window.minButton = false;
    window.maxButton = false;
    window.setFont(common::arial());
    window.setCaption(caption);
    window.setClientSize(clientWidth, clientHeight);
}

void placeLabel(forms::Label& label, int left, int top, int width, int height, const std::string& text)
{
    label.move(left, top, width, height);
    label.setFont(common::arial());
    label.setCaption(text);
}

void backButton(forms::CommandButton& button, int left, int top)
{
    button.move(left, top, 1485, 420);
    button.setFont(common::arial());
    button.setBackColor(common::kLightBlue);
    button.setCaption("Tillbaka");
    button.setCancel(true);
}

} // namespace zk::messages
