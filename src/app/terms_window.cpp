/*
 * Asks for acceptance of the licence terms and leads on to the stock window. As the window loads
 * it reads the flag file; a stored 1 opens the stock window at once and closes this one. Otherwise
 * the user answers: accepting writes the flag that later loads read, declining only closes the
 * window.
 */
#include "app/terms_window.h"

#include "common/look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/runtime.h"
#include "stock/stock_window.h"

namespace zk::app {

sikkerhet_form::sikkerhet_form(forms::Application& app) : Form(app, "sikkerhet_form")
{
    setCaption("Välkommen till Tavrino");
    setClientSize(6855, 6300);
    setPicture(common::backgroundPicture());
    borderStyle = 3;
    maxButton = false;
    minButton = false;

    Text2.move(60, 90, 6705, 5055);
    Text2.setMultiLine(true);
    Text2.setLocked(true);
    Text2.setScrollBars(2);
    // First in the tab order, so the text has the focus and Page Down scrolls it, as Label1 tells
    // the user.
    Text2.setTabIndex(0);
    Text2.setText(licenceText());

    Label1.move(2040, 5310, 4935, 345);
    Label1.setCaption("Tryck Page down för att läsa hela licensavtalet.");
    Label2.move(180, 5850, 3465, 345);
    Label2.setCaption("Godtar du villkoren i licensavtalet ?");

    Command1.move(3690, 5760, 1245, 400);
    Command1.setCaption("Ja");
    Command1.setTabIndex(1);
    Command1.Click.set([this] { Command1_Click(); });

    Command2.move(5130, 5760, 1245, 400);
    Command2.setCaption("Nej");
    Command2.setTabIndex(2);
    Command2.Click.set([this] { Command2_Click(); });
}

// The text is built on the first call and kept, so the returned reference stays valid afterwards.
const std::string& sikkerhet_form::licenceText()
{
    static const std::string text =
        "LICENSAVTAL\r\n\r\n"
        "Läs detta avtal noga innan du börjar använda programmet.\r\n\r\n"
        "1. Upplåtelse. Du får använda programmet på den arbetsplats där det är "
        "installerat, för ditt eget företags administration.\r\n\r\n"
        "2. Säkerhetskopior. Du ansvarar själv för att regelbundet ta säkerhetskopior "
        "av dina data. Programmet erbjuder säkerhetskopiering till fem backupmappar.\r\n\r\n"
        "3. Ansvar. Programmet levereras i befintligt skick. Leverantören ansvarar inte "
        "för förlust av data, utebliven vinst eller andra indirekta skador som uppstår "
        "genom användning av programmet.\r\n\r\n"
        "4. Kontroll. Du ansvarar för att kontrollera att fakturor, lagervärden och "
        "andra uppgifter som programmet tar fram är riktiga innan de används.\r\n\r\n"
        "5. Överlåtelse. Du får inte sälja, hyra ut eller på annat sätt överlåta "
        "programmet till någon annan utan leverantörens skriftliga medgivande.\r\n\r\n"
        "6. Giltighet. Avtalet gäller från det att du godtar villkoren och så länge "
        "du använder programmet.\r\n\r\n"
        "Genom att svara Ja godtar du villkoren i detta licensavtal.";
    return text;
}

void sikkerhet_form::Form_Load()
{
    centre(0);

    // Any failure from here on leaves the window to be shown, silently.
    double value = 0;
    try {
        // Only the start of the file matters: the accepted line is a 1 followed by 100 spaces, and
        // rt::val turns its first 50 characters into 1.
        std::string head = sys::readChars(sys::DriveC::map(kFlagFile), 50);
        value = rt::val(head);
    } catch (const std::exception&) {
        return;
    }
    // Any other value leaves this window open for an answer. The stock window is shown before this
    // one unloads, so one of them is open throughout.
    if (value == 1.0) {
        app().show<stock::Form4009>();
        unload();
    }
}

void sikkerhet_form::Command1_Click()
{
    // Each step is attempted; a failing one is skipped without a message.
    tryEach(
        [] {
            // If this write fails, the stock window still opens, but the acceptance is not stored
            // and the next start asks again.
            std::string line = sys::printLine({{"1", true}, {std::string(100, ' '), false}});
            sys::writeFile(sys::DriveC::map(kFlagFile), line);
        },
        [this] { app().show<stock::Form4009>(); },
        [this] { unload(); });
}

// Writes no flag, so the terms are shown again at the next start.
void sikkerhet_form::Command2_Click() { unload(); }

void start(forms::Application& app) { app.show<sikkerhet_form>(); }


ZK_WINDOW(sikkerhet_form);

} // namespace zk::app
