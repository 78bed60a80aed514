// The three small windows every takeover of older data leads the user
// through: the chooser of the older version, the confirmation of the
// version chosen and the start window whose "Starta Överföring" runs the
// takeover. The invoicing takeover (Form42, Form42b/c, Form38b/c) and the
// calculation upgrade (Form543, Form544b/c, Form545b/c) are these windows
// with their own words and actions.
#pragma once

#include "platform/forms/application.h"

#include <string>
#include <vector>

namespace zk::upgrade {

// "Detta ska endast göras ...", two version buttons and "Tillbaka".
class UpgradeChooser : public forms::Form {
public:
    forms::Label Label3{*this, "Label3"};   // "Detta ska endast göras om ..."
    forms::Label Label1{*this, "Label1"};   // "PS! Ta gärna Backup innan du uppgraderar."
    forms::Label Label4{*this, "Label4"};   // "Välj den version som du vill uppgradera från."
    forms::CommandButton Command2{*this, "Command2"};   // the newer version
    forms::CommandButton Command3{*this, "Command3"};   // the older version
    forms::CommandButton Command1{*this, "Command1"};   // "Tillbaka"

protected:
    // Each version button shows its confirmation and closes the chooser.
    UpgradeChooser(forms::Application& app, std::string name, const std::string& caption, const std::string& newer,
                   const std::string& older);
    void Form_Load() override;
    virtual void showNewer() = 0;
    virtual void showOlder() = 0;
};

// "Alla data ... ersätts nu ...", "Fortsätt" and "Tillbaka" (which opens
// nothing). Esc does nothing here.
class UpgradeConfirmation : public forms::Form {
public:
    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};   // "Fortsätt"
    forms::CommandButton Command3{*this, "Command3"};   // "Tillbaka"

protected:
    // "Fortsätt" shows the start window, then closes the windows `closed`
    // names (all asked first) and the confirmation (upgrade_flow.h).
    UpgradeConfirmation(forms::Application& app, std::string name, const std::string& caption,
                        const std::string& text, const std::vector<std::string>& closed);
    void Form_Load() override;
    virtual void showStart() = 0;
};

// "Tavrino kommer nu att överföra ...", "Starta Överföring" and the way
// back.
class UpgradeStart : public forms::Form {
public:
    forms::Label Label3{*this, "Label3"};   // "Tavrino kommer nu att överföra ..."
    forms::Label Label2{*this, "Label2"};   // "Detta gör du endast en gång."
    forms::Label Label4{*this, "Label4"};   // "Välj Starta Överföring för att starta överföringen."
    forms::CommandButton Command3{*this, "Command3"};   // "Starta Överföring"
    forms::CommandButton Command2{*this, "Command2"};   // back

protected:
    UpgradeStart(forms::Application& app, std::string name, const std::string& caption, const std::string& what,
                 const std::string& backCaption);
    void Form_Load() override;
    virtual void start() = 0;
    virtual void back() = 0;
};

} // namespace zk::upgrade
