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
#include "upgrade/upgrade_windows.h"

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

class Form543 : public UpgradeChooser {
public:
    explicit Form543(forms::Application& app);

protected:
    void showNewer() override;
    void showOlder() override;
};

// The confirmation "Uppgradera från Version N".
class CalculationUpgradeConfirmation : public UpgradeConfirmation {
public:
    // The windows "Fortsätt" closes, in their order.
    static const std::vector<std::string>& closedWindows();

protected:
    CalculationUpgradeConfirmation(forms::Application& app, std::string name, const OlderCalculationVersion& version);
};

// The start window "Överföring av data från Version N": "Starta Överföring"
// takes the files over, shows the launcher again and tells what was done;
// the back button shows the launcher and copies nothing.
class CalculationUpgradeStart : public UpgradeStart {
protected:
    CalculationUpgradeStart(forms::Application& app, std::string name, const OlderCalculationVersion& version,
                            const char* backCaption);
    void start() override;
    void back() override;

private:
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
