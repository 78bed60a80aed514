/*
 * Gives small dialog windows and their labels and buttons one shared look by setting properties on
 * objects the caller owns; no state is kept here. NumberOnlyNotice shows the usual path: its
 * constructor calls lookAsNotice for the frame, then places labels and the button.
 */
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
    window.staysAboveOpener = true;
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

void placeNoticeButton(forms::CommandButton& b, const std::string& caption, int left, int top, int width)
{
    common::placeButton(b, caption, left, top, width, 420);
    b.setFont(common::arial(9));
}

// The font is set after placeLabel, which would otherwise put its default Arial size back.
void placeNoticeText(forms::Label& label, int left, int top, int width, int height, const std::string& caption)
{
    placeLabel(label, left, top, width, height, caption);
    label.setFont(common::arial(9));
    label.setVisible(true);
}

// The handler keeps a reference to chooser, so chooser must outlive it. Unloading comes last: if
// open throws, the chooser stays.
void opens(forms::CommandButton& button, forms::Form& chooser, std::function<void()> open)
{
    button.Click.set([&chooser, open = std::move(open)] {
        open();
        chooser.unload();
    });
}

} // namespace zk::messages
