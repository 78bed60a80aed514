// The start-number window "Välj fakturanummer serie": the user chooses, once,
// the number from which the current company's invoice-number series starts.
// It checks the number against the series in Form6 (res3, res4) and, when
// confirmed, writes both; the values reach the file when Form6 next writes.
// Every answer is a notice in FormMsgF55.
#pragma once

#include "platform/forms/application.h"

#include <string>

namespace zk::settings {

class Form86 : public forms::Form {
public:
    explicit Form86(forms::Application& app);

    forms::Label Label2{*this, "Label2"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label1{*this, "Label1"};
    forms::TextBox Text7{*this, "Text7"};               // the start number
    forms::Label Label5{*this, "Label5"};
    forms::CommandButton Command2{*this, "Command2"};   // "Välj": check
    forms::CommandButton Command1{*this, "Command1"};   // "Bekräfta": hidden until a check passes
    forms::CommandButton Command3{*this, "Command3"};   // "Gå Tillbaka"

protected:
    void Form_Load() override;

private:
    // The notices' wording differs slightly between "Välj" and Enter.
    struct Wording {
        const char* alreadyChosen;
        const char* notANumber;
        const char* tooLow;
    };
    void check(const Wording& wording);
    void Text7_KeyPress(int& keyAscii);
    void Command1_Click();
};

} // namespace zk::settings
