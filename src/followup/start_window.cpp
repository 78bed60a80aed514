/*
 * Lays out a start window with two buttons and carries out their clicks. One button opens
 * stock::Form4043 in place of this window, the other closes it together with a fixed list of
 * windows. Both handlers also unload stock::Form4001, as Form_Unload() does, so it goes with this
 * window whichever way that closes.
 */
#include "followup/start_window.h"

#include "common/look.h"
#include "followup/card_lists.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/shell.h"
#include "stock/location.h"
#include "stock/stock_upgrade.h"

#include <exception>
#include <string>

namespace zk::followup {

namespace {

constexpr const char* kTitle = "ZK Kunde Oppfølging";

// The windows "Avslutt" closes after this one, in this order.
const char* const kClosedOnExit[] = {
    "Form515",  "Form106",  "Form105",  "Form108",  "Form100",     "Form109",     "Form6",      "Form5",
    "Form8",    "Form10",   "Form72",   "FormMsgF53", "FormMsgF53a", "FormMsgF53b", "FormMsgF52", "Form1012",
    "Form1007", "Form1009", "Form1001", "Form1005", "Form1019",    "Form1020",    "Form1022",   "Form2000",
    "Form61",   "Form62"};

} // namespace

Form1000::Form1000(forms::Application& app) : Form(app, "Form1000")
{
    lookAsModuleWindow(*this, kTitle, 6735, 4350);
    messages::placeLabel(Label2, 240, 240, 6255, 495, kTitle);
    Label2.setFont(common::arial(18, true));
    Label2.setAlignment(2);
    messages::placeLabel(Label4, 240, 840, 6255, 255, kTitle);
    Label4.setAlignment(2);
    Picture1.move(1320, 1320, 4095, 1455);
    Picture1.setBackColor(common::kLightBlue);
    // Placed to fit Picture1, made its container next: 120 + 3855 leaves 120 of the 4095 width on
    // the right.
    messages::placeLabel(Label5, 120, 240, 3855, 495, kTitle);
    Label5.setContainer(&Picture1);
    Label5.setFont(common::arial(14, true));
    Label5.setAlignment(2);
    messages::placeLabel(Label16, 120, 840, 3855, 255, "Versjon 15");
    Label16.setContainer(&Picture1);
    Label16.setAlignment(2);
    common::placeButton(Command13, "Oppgradering", 1320, 3360, 1935, 495);
    common::placeButton(Command6, "Avslutt", 3480, 3360, 1935, 495);
    Command13.Click.set([this] { Command13_Click(); });
    Command6.Click.set([this] { Command6_Click(); });
}

void Form1000::Form_Load()
{
    try {
        // Centring is not needed for the window to work, so a failure here does not stop the
        // loading.
        centre(250);
    } catch (const std::exception&) {
    }
}

void Form1000::Form_Unload() { app().unload<stock::Form4001>(); }

void Form1000::Command13_Click()
{
    forms::Application& program = app();
    // Shown before this window goes: if show() throws, unload() is not reached and the start
    // window stays.
    program.show<stock::Form4043>();
    unload();
    program.unload<stock::Form4001>();
}

void Form1000::Command6_Click()
{
    // Taken before unload(), so that the steps after it need nothing of this form.
    forms::Application& program = app();
    try {
        program.unload<stock::Form4001>();
    } catch (const std::exception&) {
        // If Form4001 does not unload, the exit is given up with this window and the listed ones
        // untouched.
        return;
    }
    tryEach([&] { unload(); });
    for (const char* name : kClosedOnExit)
        tryEach([&] { program.unloadByName(name); });
}

void Form1000::visNettside()
{
    if (!sys::shell().openUrl(kWebPage))
        app().msgBox("Could not find associated Browser", forms::mb::Exclamation, "Browser Not Found");
}

ZK_WINDOW(Form1000, forms::Reach::Registry);

} // namespace zk::followup
