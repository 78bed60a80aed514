// The takeover of an older calculation product's data: the launcher's
// "Uppgradering" (hidden in its design) opens the chooser Form543; a
// version button opens its confirmation (Form544b for 7.89, Form544c for
// 7.67), whose "Fortsätt" closes the calculation windows and opens the
// start window (Form545b, Form545c). "Starta Överföring" takes the
// version's database files over whole (upgrade/older_files.h): calc.mdb
// and val.mdb, and with 7.89 arbeid.mdb, each checked or converted first,
// all put in place or none, the previous ones kept; then the launcher comes
// back and the user is told what was done.
//
// The files take the places of "c:\Tavrino\calc.mdb", "val.mdb" and
// "arbeid.mdb"; by the drive mapping the first two are the calculation
// module's own files in c:\ZK_Kalk\, the third the labour-cost file.
#pragma once

#include "platform/forms/application.h"
#include "upgrade/older_files.h"

#include <string>
#include <vector>

namespace zk::upgrade {

// An older calculation version: its number, folder and files.
struct OlderCalculationVersion {
    const char* number;       // "7.89"
    const char* folder;       // "c:\dovozezo\tessimar"
    std::vector<OlderFile> files;
};
const OlderCalculationVersion& calculationVersion789();
const OlderCalculationVersion& calculationVersion767();

// Takes the version's files over; never raises.
OlderFilesTakeover upgradeCalculationData(const OlderCalculationVersion& version);

class Form543 : public forms::Form {
public:
    explicit Form543(forms::Application& app);
    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    forms::Label Label3{*this, "Label3"};
    forms::CommandButton Command2{*this, "Command2"};   // "Uppgradera från version 7.89"
    forms::CommandButton Command3{*this, "Command3"};   // "Uppgradera från version 7.67"
    forms::CommandButton Command1{*this, "Command1"};   // "Tillbaka", also Esc

protected:
    void Form_Load() override;
};

// The confirmation "Uppgradera från Version N".
class CalculationUpgradeConfirmation : public forms::Form {
public:
    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};   // "Fortsätt"
    forms::CommandButton Command3{*this, "Command3"};   // "Tillbaka"

    // The windows "Fortsätt" closes, in their order.
    static const std::vector<std::string>& closedWindows();

protected:
    CalculationUpgradeConfirmation(forms::Application& app, std::string name, const OlderCalculationVersion& version);
    void Form_Load() override;
    virtual void showStart() = 0;
};

// The start window "Överföring av data från Version N".
class CalculationUpgradeStart : public forms::Form {
public:
    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    forms::Label Label3{*this, "Label3"};
    forms::CommandButton Command3{*this, "Command3"};   // "Starta Överföring"
    forms::CommandButton Command2{*this, "Command2"};   // back to the launcher

protected:
    CalculationUpgradeStart(forms::Application& app, std::string name, const OlderCalculationVersion& version,
                            const char* backCaption);
    void Form_Load() override;

private:
    void Command3_Click();
    void Command2_Click();
    const OlderCalculationVersion& version_;
};

class Form545b : public CalculationUpgradeStart {
public:
    explicit Form545b(forms::Application& app)
        : CalculationUpgradeStart(app, "Form545b", calculationVersion789(), "Tilbaka")
    {
    }
};
class Form545c : public CalculationUpgradeStart {
public:
    explicit Form545c(forms::Application& app)
        : CalculationUpgradeStart(app, "Form545c", calculationVersion767(), "Tillbaka")
    {
    }
};

class Form544b : public CalculationUpgradeConfirmation {
public:
    explicit Form544b(forms::Application& app)
        : CalculationUpgradeConfirmation(app, "Form544b", calculationVersion789())
    {
    }

protected:
    void showStart() override { app().show<Form545b>(); }
};
class Form544c : public CalculationUpgradeConfirmation {
public:
    explicit Form544c(forms::Application& app)
        : CalculationUpgradeConfirmation(app, "Form544c", calculationVersion767())
    {
    }

protected:
    void showStart() override { app().show<Form545c>(); }
};

} // namespace zk::upgrade
