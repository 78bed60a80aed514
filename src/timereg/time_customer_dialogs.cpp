/*
 * Builds the small dialogs opened from the time customer register and carries out their deletions
 * and jumps. Constructors place the controls and wire the clicks; the Form_Load methods only
 * position the window. Form103 is a fork that opens Form104 or Form117 and closes itself. Those
 * two keep no customer of their own: when pressed they reach into the loaded Form108 and work on
 * whatever customer its Data1 stands on at that moment. Form116 needs no register and hands a
 * typed number to visTidlista.
 */
#include "timereg/time_customer_dialogs.h"

#include "common/control_lists.h"
#include "common/key_filters.h"
#include "common/look.h"
#include "customers/number_list.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "timereg/time_customers.h"
#include "timereg/time_list_windows.h"

#include <exception>

namespace zk::timereg {

namespace {

// Centred on a screen wider than 11000 twips, `leftOfCentre` twips to the left.
void placeLeftOfCentre(forms::Form& window, int leftOfCentre)
{
    // The shift is taken from the left edge that centre() has just set, so the centring must come
    // first. With leftOfCentre 1000, a centred left of 3675 becomes 2675; on a screen of exactly
    // 11000 the window stays centred.
    window.centre();
    if (window.app().screen().width > 11000)
        window.setLeft(window.left() - leftOfCentre);
}

// Fixes the height at 420 and the font at Arial 9, so that the dialogs' buttons differ only in
// caption, place and width.
void dialogButton(forms::CommandButton& b, const char* caption, int left, int top, int width)
{
    common::placeButton(b, caption, left, top, width, 420);
    b.setFont(common::arial(9));
}

void redLabel(forms::Label& label, int left, int top, int width, int height, const char* text, double size,
              bool bold = false)
{
    messages::placeLabel(label, left, top, width, height, text);
    label.setFont(common::arial(size, bold));
    label.setForeColor(forms::rgb(255, 0, 0));
}

} // namespace

// ---------------------------------------------------------------- Form103

Form103::Form103(forms::Application& app) : Form(app, "Form103")
{
    messages::lookAsNotice(*this, "Ta Bort", 5355, 1470);
    redLabel(Label1, 360, 120, 4935, 495, "Önskar du att ta bort kunden eller en tidlista, kopplad till kunden ?",
             9.75);
    dialogButton(Command1, "Kunden", 600, 840, 1095);
    dialogButton(Command3, "Tidlista", 2100, 840, 1095);
    dialogButton(Command2, "Tillbaka", 3600, 840, 1095);
    Command2.setCancel(true);
    // "Tillbaka" leads the tab order here, ahead of the two buttons that go on towards a removal;
    // Form104 does the same.
    common::setTabOrder({&Command2, &Command1, &Command3});
    // The next dialog is shown first and this one unloaded last, because the handler still reaches
    // the application through this window.
    Command1.Click.set([this] {
        this->app().show<Form104>();
        unload();
    });
    Command3.Click.set([this] {
        this->app().show<Form117>();
        unload();
    });
    Command2.Click.set([this] { unload(); });
}

void Form103::Form_Load() { centre(); }

// ---------------------------------------------------------------- Form104

Form104::Form104(forms::Application& app) : Form(app, "Form104")
{
    messages::lookAsNotice(*this, "Ta Bort Kund", 3915, 1320);
    redLabel(Label1, 165, 75, 3525, 495, "Är du säker? Kunden blir borttagen permanent om du väljer Ta Bort!", 9.75);
    dialogButton(Command1, "Ta Bort", 480, 700, 1200);
    dialogButton(Command2, "Tillbaka", 2250, 700, 1200);
    Command2.setCancel(true);
    common::setTabOrder({&Command2, &Command1});
    Command1.Click.set([this] { Command1_Click(); });
    Command2.Click.set([this] { unload(); });
}

void Form104::Form_Load() { centre(); }

// The register's shown customer goes, the last one too; the register then
// shows the customer after it (the last, when it was the last), or a new
// one when none is left. Its time lists stay.
void Form104::Command1_Click()
{
    forms::Application& program = app();
    // This must be asked before form<Form108>() is called below; with no register open there is no
    // shown customer to delete, and the dialog just closes.
    if (!program.isLoaded<Form108>()) {
        unload();
        return;
    }
    try {
        Form108& reg = program.form<Form108>();
        data::Recordset& customers = reg.Data1.recordset();
        // The count is read after the removal, so 0 means that the last customer has just gone and
        // there is no record left to move to; the register then starts a new one.
        customers.remove();
        if (customers.recordCount() == 0) {
            reg.standOnNewWhenEmpty();
        } else {
            // With customers A, B and C, removing B moves on to C. Removing C runs past the end,
            // and moveLast brings the register back to B, so it never rests on eof.
            customers.moveNext();
            if (customers.eof())
                customers.moveLast();
        }
        unload();
    } catch (const std::exception&) {
        // What was done stays done; the dialog stays open.
    }
}

// ---------------------------------------------------------------- Form116

Form116::Form116(forms::Application& app) : Form(app, "Form116")
{
    messages::lookAsNotice(*this, "Gå till Tidlista", 4650, 2025);
    messages::placeLabel(Label1, 360, 30, 4185, 975,
                         "Skriv in numret på listan som du vill gå till i rutan under och tryck OK. Numret måste "
                         "skrivas in exakt som i listan. Du kan också dubbelklicka på numret i listan till höger.");
    Label1.setFont(common::arial(9));
    // The control array is declared with 1 and 7: its label is reached as index 7, not 0. Form117
    // uses the same numbering.
    redLabel(lblLabels[7], 630, 1060, 1155, 255, "Nummer", 9.75);
    Text1.move(1650, 1050, 2385, 285);
    dialogButton(Command1, "OK", 600, 1500, 1200);
    dialogButton(Command2, "Tillbaka", 2850, 1500, 1200);
    Command2.setCancel(true);
    common::setTabOrder({&Text1, &Command1, &Command2});
    Command1.Click.set([this] { Command1_Click(); });
    Command2.Click.set([this] { unload(); });
    // Enter in the box runs the same handler as "OK". The bar and the quote are not swallowed
    // here; the handler's isNumeric test is what turns such text away.
    common::applyKeys(Text1, {.dropBarAndQuote = false, .enter = common::Enter::Run,
                              .onEnter = [this] { Command1_Click(); }});
}

void Form116::Form_Load() { placeLeftOfCentre(*this, 1000); }

// The list of the typed whole number in the editor; a text that is no
// number does nothing, a number no list carries is told by the editor's
// opening and the dialog stays for another number.
void Form116::Command1_Click()
{
    tryEach([this] {
        // The test has to precede clng, so that text which is no number never reaches the
        // conversion.
        if (!rt::isNumeric(Text1.text()))
            return;
        const std::int32_t number = rt::clng(Text1.text());
        // The number alone selects the list here, whereas a double click in the register passes
        // the customer's name along with it. The result decides the closing: false keeps the
        // dialog and its typed text.
        if (visTidlista(app(), WhichList::number(number)))
            unload();
    });
}

// ---------------------------------------------------------------- Form117

Form117::Form117(forms::Application& app) : Form(app, "Form117")
{
    messages::lookAsNotice(*this, "Ta Bort Tidlista", 5295, 1800);
    messages::placeLabel(Label1, 45, 0, 5100, 855,
                         "Skriv in numret på tidlistan som du vill ta bort i rutan under och tryck OK. Numret måste "
                         "skrivas in exakt som i listan. OBS! Tidlistan blir endast borttagen i Kundregistret.");
    Label1.setFont(common::arial(9));
    redLabel(lblLabels[7], 720, 840, 1155, 255, "Nummer", 11.25, true);
    Text1.move(1710, 810, 2385, 285);
    dialogButton(Command1, "OK", 1470, 1230, 975);
    dialogButton(Command2, "Tillbaka", 2940, 1230, 975);
    Command2.setCancel(true);
    common::setTabOrder({&Text1, &Command1, &Command2});
    Command1.Click.set([this] { Command1_Click(); });
    Command2.Click.set([this] { unload(); });
}

void Form117::Form_Load() { placeLeftOfCentre(*this, 1500); }

// The typed number goes out of the register's shown customer's list; the
// time list itself stays.
void Form117::Command1_Click()
{
    forms::Application& program = app();
    try {
        if (program.isLoaded<Form108>()) {
            Form108& reg = program.form<Form108>();
            // The text goes on as typed, with no numeric test or conversion as in Form116. Data1
            // and the label array are both passed, since the numbers are columns of the shown
            // customer's record and the labels are bound to them.
            customers::removeListedNumber(reg.Data1, reg.a, Text1.text());
        }
        // Reached with the register closed as well, but not when the removal throws: the exception
        // skips it, so the typed number remains for another try.
        unload();
    } catch (const std::exception&) {
    }
}

// Each form class defined in this file has one such line.
ZK_WINDOW(Form103);
ZK_WINDOW(Form104);
ZK_WINDOW(Form116);
ZK_WINDOW(Form117);

} // namespace zk::timereg
