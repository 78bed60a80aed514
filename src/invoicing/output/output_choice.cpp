/*
 * Lays out the shared question window and guards its buttons. A derived window passes its texts to
 * the constructor and then hands its buttons' actions to choice(), which puts the test for a
 * loaded editor in front of them; an empty company line switches off the lower row for the
 * window's whole life.
 */
#include "invoicing/output/output_choice.h"

#include "common/look.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/output/output_steps.h"
#include "messages/notice_look.h"
#include "settings/settings_window.h"

namespace zk::invoicing {

OutputChoice::OutputChoice(forms::Application& app, std::string name, const std::string& caption,
                           const std::string& companyLine)
    : Form(app, std::move(name)), companyShown_(!companyLine.empty())
{
    // The company row ends at 1425 + 315 = 1740, hence the greater height when it is shown.
    messages::lookAsNotice(*this, caption, 6900, companyShown_ ? 2100 : 1500);
    messages::placeLabel(Label1, 240, 240, 6420, 255, "Vill du skriva ut på vanlig skrivare eller skicka per email ?");
    Label1.setFont(common::arial(9.75, true));
    Label1.setAlignment(2);
    // Centred as a pair in the width of 6900: 1560 is free at the left, and 3645 + 1695 = 5340
    // leaves 1560 at the right.
    common::placeButton(Command1, "Vanlig", 1560, 720, 1695, 420);
    common::placeButton(Command3, "Email", 3645, 720, 1695, 420);
    Command1.setTabIndex(0);
    Command3.setTabIndex(1);
    messages::placeLabel(Label15, 240, 1470, 3120, 255, companyLine);
    Text1.move(3480, 1425, 3180, 315);
    Text1.setLocked(true);
    Text1.setAlignment(2);
    Text1.setTabStop(false);
    Label15.setVisible(companyShown_);
    Text1.setVisible(companyShown_);
}

void OutputChoice::Form_Load() { centre(); }

void OutputChoice::Form_Activate()
{
    if (companyShown_)
        Text1.setText(app().form<settings::Form6>().Text14.text());
}

void OutputChoice::hideEditorHelpOnMouseMove()
{
    MouseMove.set([this](int, int, double, double) {
        // Looked up on every move, because the editor may have closed while this window stayed
        // open.
        if (Form5* editor = loadedEditor(app()))
            editor->help.hide();
    });
}

void OutputChoice::choice(forms::CommandButton& button, std::function<void()> action)
{
    button.Click.set([this, action = std::move(action)] {
        if (!loadedEditor(app())) {
            unload();
            return;
        }
        action();
    });
}

} // namespace zk::invoicing
