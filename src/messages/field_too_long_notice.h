// The program-wide notice of a text field that holds more characters than
// its field may store, FormMsgF53. The checking window shows it, writes the
// field's name and limit and the count of characters used, and hands it the
// field's feltkode in the hidden Label3. "Tillbaka" looks the code up in the
// field-code table (field_codes.h), selects the characters beyond the limit
// in that window's box, gives the box the focus and closes the notice.
//
// With other texts the same window carries the notices of a box that must
// hold a number or a date, and of a number or date box that refuses a typed
// key. The functions below write each kind in the order the callers use
// (caption, Label7, Label1, Label2, Label3, each only where the kind has a
// text); a window whose wording differs writes the labels itself after
// showing the notice.
//
//     // in the LostFocus handler of Form8.Text1 (prefer common::checkLength):
//     messages::reportTooLong(app, messages::tooLongText("Namn", 50), length, "8-1");
//
// The notice is not modal: the caller goes on, and while the notice is open
// every further report writes over its texts and code. A code whose window
// is not loaded when "Tillbaka" is pressed touches nothing and loads nothing.
#pragma once

#include "platform/forms/application.h"

#include <string>

namespace zk::messages {

class FormMsgF53 : public forms::Form {
public:
    explicit FormMsgF53(forms::Application& app);

    forms::Label Label7{*this, "Label7"};   // the field and its limit
    forms::Label Label1{*this, "Label1"};   // the characters used
    forms::Label Label2{*this, "Label2"};   // "Vänligen korrigera detta."
    forms::Label Label3{*this, "Label3"};   // hidden: the feltkode
    forms::CommandButton Command2{*this, "Command2"};

    static constexpr const char* kCaption = "För många tecken har använts";
    // Label3 of a notice that names no field: "Tillbaka" only closes.
    static constexpr const char* kNoField = "Other";

protected:
    void Form_Load() override;

private:
    void Command2_Click();
};

// "Fältet Namn kan ha 50 tecken inkl. mellanslag."
std::string tooLongText(const std::string& fieldName, int limit);
// "Du har nu använt: 52 tecken."
std::string usedText(int length);

// A text longer than its limit: shows the notice, then Label7 := label7,
// Label1 := usedText(length), Label3 := code. Caption and Label2 stay.
FormMsgF53& reportTooLong(forms::Application& app, const std::string& label7, int length,
                          const std::string& code);

// A box that must hold a number does not, found when the focus leaves it:
// Label7 names the field ("Fältet Inpris måste vara ett tal."), Label1 "Du
// har nu använt andra tecken.", Label3 the box's code. An empty caption
// leaves the caption as it is.
FormMsgF53& reportNotNumber(forms::Application& app, const std::string& label7, const std::string& code,
                            const std::string& caption = {});

// A number box refused a typed key: caption (normally kNumberKeyCaption),
// Label7 ("Fältet Inpris kan endast innehålla tal och decimal tecken."),
// Label1 "Du har nu använt andra tecken.", Label3 "Other".
inline constexpr const char* kNumberKeyCaption = "Endast tal kan användas här.";
FormMsgF53& reportNumberKey(forms::Application& app, const std::string& caption, const std::string& label7);

// A date box refused a typed key: the fixed date-key texts, no code.
inline constexpr const char* kDateKeyCaption = "Endast datum kan användas här.";
FormMsgF53& reportDateKey(forms::Application& app);

// A date box holds no date: caption, Label7 "Datum är inte lagt in på rätt
// sätt.", Label1 "Använd samma datumformat som på PCen.", Label2 "Normalt
// YYYY-MM-DD (t.ex. 2030-10-10).", and Label3 := code when code is not empty.
inline constexpr const char* kNoDateCaption = "Datum är inte lagt in på rätt sätt";
FormMsgF53& reportNoDate(forms::Application& app, const std::string& code = {},
                         const std::string& caption = kNoDateCaption);

} // namespace zk::messages
