/*
 * Lets the user pick, once per company, the number an invoice series starts on. The typed number
 * passes through check, reached from the "Välj" button or the Enter key, which either shows a
 * notice or reveals the confirm button. Confirming puts the number and a "chosen" mark into the
 * boxes of Form6 and closes the window. Nothing is kept here between openings: the state that
 * decides whether a choice is still open lives in Text42 and Text43 of Form6.
 */
#include "settings/start_number_window.h"

#include "common/key_filters.h"
#include "messages/message_windows.h"
#include "platform/forms/window_registry.h"
#include "platform/system/runtime.h"
#include "platform/system/text.h"
#include "settings/settings_window.h"

namespace zk::settings {

namespace {

constexpr const char* kAlreadyChosenText = "Startnummer är redan valt och kan därför inte väljas på nytt.";
constexpr const char* kNotANumberText = "Startnumret måste vara ett äkta tal. Vänligen korrigera detta.";
constexpr const char* kTooLowText = "Startnumret kan inte vara lägre än det nummer du har använt fram till nu.";
constexpr const char* kOnlyNumbersText = "Endast tal kan användas här. Vänligen korrigera detta.";

} // namespace

Form86::Form86(forms::Application& app) : Form(app, "Form86")
{
    setCaption("Välj fakturanummer serie");
    setClientSize(6600, 3000);
    borderStyle = 3;
    minButton = false;
    maxButton = false;

    Label2.move(120, 120, 6360, 255);
    Label2.setCaption("Fakturanummer serien startar som standard på 10001.");
    Label4.move(120, 450, 6360, 255);
    Label4.setCaption("Om ni önskar att starta på ett annat nummer, välj det här.");
    Label1.move(120, 930, 2000, 255);
    Label1.setCaption("Nummer att starta på:");
    Text7.move(2200, 900, 1800, 315);
    Text7.setTabIndex(0);
    Text7.KeyPress.set([this](int& keyAscii) { Text7_KeyPress(keyAscii); });
    // Pasted text does not arrive key by key through KeyPress, so it has its own digit rule with
    // the same notice.
    common::checkPastes(Text7, {.accepts = common::Accepts::Digits, .refused = [this] {
                                    messages::showMsgF55(this->app(), "Startnumret måste vara ett äkta tal", kOnlyNumbersText);
                                }});
    Label5.move(120, 1380, 6360, 480);
    Label5.setCaption(
        "Nummer serien ska huvudsakligen inte ändras, och kan därfor inte ändras efter detta.");

    Command2.move(120, 2100, 1400, 420);
    Command2.setCaption("Välj");
    Command2.setTabIndex(1);
    Command2.Click.set([this] {
        // Only the notice titles are passed in, because the button and Enter word them
        // differently; check supplies the bodies.
        check({"Startnummer är redan valt", "Startnumret måste vara ett äkta tal", "Startnumret är för lågt"});
    });
    Command1.move(1640, 2100, 1400, 420);
    Command1.setCaption("Bekräfta");
    Command1.setTabIndex(2);
    // Stays hidden until check accepts a number, because its Click writes without testing.
    Command1.setVisible(false);
    Command1.Click.set([this] { Command1_Click(); });
    Command3.move(5080, 2100, 1400, 420);
    Command3.setCaption("Gå Tillbaka");
    Command3.setTabIndex(3);
    Command3.setCancel(true);
    Command3.Click.set([this] { unload(); });
}

void Form86::Form_Load() { centre(250); }

// A start can be chosen once per company, and only above the number the
// series has reached.
void Form86::check(const Wording& wording)
{
    Form6& settings = app().form<Form6>();
    const std::string& res3 = settings.Text42.text();
    // "2" is the mark Command1_Click leaves; any other value except "3", an empty one included,
    // lets the choice go on.
    if (res3 == "2" || res3 == "3") {
        messages::showMsgF55(app(), wording.alreadyChosen, kAlreadyChosenText);
        unload();
        return;
    }
    if (!rt::isNumeric(Text7.text())) {
        messages::showMsgF55(app(), wording.notANumber, kNotANumberText);
        return;
    }
    // Compared as numbers, since as text "9999" would rank above "10001". The test is strict: with
    // 10001 stored, 10001 is refused and 10002 accepted.
    if (rt::val(Text7.text()) > rt::val(settings.Text43.text()))
        Command1.setVisible(true);
    else
        messages::showMsgF55(app(), wording.tooLow, kTooLowText);
}

void Form86::Text7_KeyPress(int& keyAscii)
{
    if (common::isEditingKey(keyAscii))
        return;
    // The character is tested alone, without the text around it: "7" passes, "a" brings the
    // notice. Backspace and Enter are exempt because they are not digits.
    if (keyAscii != common::kBackspaceKey && keyAscii != common::kEnterKey &&
        !rt::isNumeric(text::fromCodePoint(static_cast<char32_t>(keyAscii))))
        messages::showMsgF55(app(), "Startnumret måste vara ett äkta tal", kOnlyNumbersText);
    if (keyAscii == common::kEnterKey) {
        keyAscii = 0;
        check({"Startnumret är redan valt", "Startnumret måste vare ett äkta tal", "Startnumret är för lågt."});
        return;
    }
    if (common::isBarOrQuote(keyAscii))
        keyAscii = 0;
}

// Written without a further test; the values belong to the company current
// in Form6 and reach the file when Form6 next writes.
void Form86::Command1_Click()
{
    Form6& settings = app().form<Form6>();
    settings.Text43.setText(Text7.text());
    // This mark makes check refuse another choice for the same company, so it must be set together
    // with the number.
    settings.Text42.setText("2");
    unload();
}


ZK_WINDOW(Form86, forms::Reach::Registry);

} // namespace zk::settings
