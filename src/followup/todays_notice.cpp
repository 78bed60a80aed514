#include "followup/todays_notice.h"

#include "common/look.h"
#include "followup/followup_list.h"
#include "followup/todo_list.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"

#include <exception>

namespace zk::followup {

Form1009::Form1009(forms::Application& app) : Form(app, "Form1009")
{
    messages::lookAsNotice(*this, "Uppföljning och Att Göra", 5205, 1620);
    setPicture(common::backgroundPicture());
    messages::placeLabel(Label1, 120, 240, 4965, 255, "Det är saker för Uppföljning och på Att Göra listan idag.");
    messages::placeLabel(Label2, 120, 600, 4965, 255, "Klicka på önskad knapp nedanför för att gå till en av dem.");
    common::placeButton(Command1, "Att Göra", 120, 1080, 1440, 420);
    common::placeButton(Command3, "Uppföljningslistan", 1680, 1080, 1800, 420);
    common::placeButton(Command2, "Tillbaka", 3600, 1080, 1440, 420);
    Command2.setCancel(true);
    Command1.Click.set([this] { Command1_Click(); });
    Command3.Click.set([this] { Command3_Click(); });
    Command2.Click.set([this] { unload(); });
}

void Form1009::Form_Load() { centre(); }

// "Uppföljningslistan": the follow-up list on its first entry of today.
void Form1009::Command3_Click()
{
    forms::Application& program = app();
    try {
        auto& list = program.show<Form1007>();
        unload();
        program.unload<Form1012>();
        list.fitGridFromNotice();
    } catch (const std::exception&) {
        // Stops where it is.
    }
}

// "Att Göra": the to-do list, which goes to its first entry dated today or
// later as it becomes active.
void Form1009::Command1_Click()
{
    forms::Application& program = app();
    try {
        program.show<Form1012>();
        unload();
        program.unload<Form1007>();
    } catch (const std::exception&) {
        // Stops where it is.
    }
}

ZK_WINDOW(Form1009);

} // namespace zk::followup
