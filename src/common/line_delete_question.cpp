/*
 * Lays out the question window and carries out its answer: the row waits as the caption of the
 * hidden Label2 until "Ja" turns it into a number and hands it to the derived class's deleteLine.
 */
#include "common/line_delete_question.h"

#include "common/look.h"
#include "messages/notice_look.h"
#include "platform/system/runtime.h"

#include <exception>

namespace zk::common {

LineDeleteQuestion::LineDeleteQuestion(forms::Application& app, std::string name) : Form(app, std::move(name))
{
    messages::lookAsNotice(*this, "Vill du Ta Bort ?", 4200, 1545);
    messages::placeLabel(Label7, 240, 240, 4935, 375, "Vill du ta bort Produkten / Tjänsten ?");
    placeButton(Command2, "Ja", 240, 720, 1485, 420);
    placeButton(Command1, "Nej", 2280, 720, 1485, 420);
    Command1.setCancel(true);
    messages::placeLabel(Label2, 1680, 840, 615, 375, "");
    Label2.setVisible(false);

    Command2.Click.set([this] { Command2_Click(); });
    Command1.Click.set([this] { unload(); });
}

void LineDeleteQuestion::Form_Load() { centre(250); }

void LineDeleteQuestion::Command2_Click()
{
    try {
        deleteLine(rt::cint(Label2.caption()));
    } catch (const std::exception&) {
    }
    // Stands after the try block, so that the question closes also when the conversion or
    // deleteLine raises.
    unload();
}

} // namespace zk::common
