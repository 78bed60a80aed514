// The start window of the follow-up as a program of its own, "ZK Kunde
// Oppfølging" (Norwegian): its "Oppgradering" leads to the stock takeover's
// version chooser, "Avslutt" closes it and the suite's windows. It also
// holds the way to the maker's web page. No window of this edition opens
// it.
#pragma once

#include "platform/forms/application.h"

namespace zk::followup {

class Form1000 : public forms::Form {
public:
    explicit Form1000(forms::Application& app);

    forms::Label Label2{*this, "Label2"};
    forms::Label Label4{*this, "Label4"};
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::Label Label5{*this, "Label5"};
    forms::Label Label16{*this, "Label16"};     // "Versjon 15"
    forms::CommandButton Command13{*this, "Command13"};   // "Oppgradering"
    forms::CommandButton Command6{*this, "Command6"};     // "Avslutt"

    // The maker's web page, opened with the desktop's handler; a failure is
    // told in a message box.
    static constexpr const char* kWebPage = "https://www.tavrino.se/";
    void visNettside();

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    void Command13_Click();
    void Command6_Click();
};

} // namespace zk::followup
