/*
 * Shows one reusable notice window, fills it for five kinds of input error and, on its button,
 * leads the user back to the box concerned. Each report function shows the window first and then
 * writes its labels, so a report made while the notice is open overwrites what stands there. What
 * passes from a report to the click is the code in the hidden Label3: the click looks it up, acts
 * on the entry found, empties the label and unloads.
 */
#include "messages/field_too_long_notice.h"

#include "messages/field_codes.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"

namespace zk::messages {

namespace {
constexpr const char* kOtherCharacters = "Du har nu använt andra tecken.";
} // namespace

FormMsgF53::FormMsgF53(forms::Application& app) : Form(app, "FormMsgF53")
{
    lookAsNotice(*this, kCaption, 5235, 2310);
    // Label7 and Label1 hold sample texts here, since all five report functions write both. Label2
    // is different: only the two date reports replace it.
    placeLabel(Label7, 240, 240, 4935, 375, "Fältet Namn kan ha 50 tecken inkl. blankslag.");
    placeLabel(Label1, 240, 720, 4935, 375, "Det är nu använt 52 tecken.");
    placeLabel(Label2, 240, 1200, 4695, 375, "Vänligen korrigera detta.");
    placeLabel(Label3, 120, 1680, 1335, 375, "");
    Label3.setVisible(false);
    backButton(Command2, 1800, 1680);
    // The handler keeps a bare this; the button that stores it is a member of the same window.
    Command2.Click.set([this] { Command2_Click(); });
}

void FormMsgF53::Form_Load() { centre(250); }

void FormMsgF53::Command2_Click()
{
    // One error handler for the whole click: a control that cannot take the
    // focus ends the lookup, keeps the selection made, and the notice closes.
    try {
        if (const FieldCode* entry = findFieldCode(Label3.caption()))
            actOnField(app(), *entry);
    } catch (const std::exception&) {
    }
    Label3.setCaption("");
    unload();
}

std::string tooLongText(const std::string& fieldName, int limit)
{
    return "Fältet " + fieldName + " kan ha " + std::to_string(limit) + " tecken inkl. mellanslag.";
}

std::string usedText(int length) { return "Du har nu använt: " + std::to_string(length) + " tecken."; }

// Nothing here compares length with a limit: label7 arrives ready-made and length is only printed,
// so the caller must have made the test.
FormMsgF53& reportTooLong(forms::Application& app, const std::string& label7, int length, const std::string& code)
{
    FormMsgF53& n = app.show<FormMsgF53>();
    n.Label7.setCaption(label7);
    n.Label1.setCaption(usedText(length));
    n.Label3.setCaption(code);
    return n;
}

FormMsgF53& reportNotNumber(forms::Application& app, const std::string& label7, const std::string& code,
                            const std::string& caption)
{
    FormMsgF53& n = app.show<FormMsgF53>();
    if (!caption.empty())
        n.setCaption(caption);
    n.Label7.setCaption(label7);
    n.Label1.setCaption(kOtherCharacters);
    n.Label3.setCaption(code);
    return n;
}

FormMsgF53& reportNumberKey(forms::Application& app, const std::string& caption, const std::string& label7)
{
    FormMsgF53& n = app.show<FormMsgF53>();
    n.setCaption(caption);
    n.Label7.setCaption(label7);
    n.Label1.setCaption(kOtherCharacters);
    n.Label3.setCaption(FormMsgF53::kNoField);
    return n;
}

FormMsgF53& reportDateKey(forms::Application& app)
{
    FormMsgF53& n = app.show<FormMsgF53>();
    n.setCaption(kDateKeyCaption);
    // One sentence runs on from Label7 into Label1 ("samma" / "datumformat"), so the two texts
    // have to be changed together.
    n.Label7.setCaption("Du har nu använt andra tecken. Tänk på att använda samma");
    n.Label1.setCaption("datumformat som på PCen. Normalt YYYY-MM-DD");
    n.Label2.setCaption("(T.ex. 2030-10-10). Vänligen korrigera detta.");
    return n;
}

FormMsgF53& reportNoDate(forms::Application& app, const std::string& code, const std::string& caption)
{
    FormMsgF53& n = app.show<FormMsgF53>();
    n.setCaption(caption);
    n.Label7.setCaption("Datum är inte lagt in på rätt sätt.");
    n.Label1.setCaption("Använd samma datumformat som på PCen.");
    n.Label2.setCaption("Normalt YYYY-MM-DD (t.ex. 2030-10-10).");
    if (!code.empty())
        n.Label3.setCaption(code);
    return n;
}


ZK_WINDOW(FormMsgF53);

} // namespace zk::messages
