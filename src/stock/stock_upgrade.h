// The takeover of an older version's stock data, a chain of small windows:
// the version chooser Form4043, the confirmation of the chosen version
// (Form4044b for 2.89, Form4044c for 2.67) and the start of the copy
// (Form4045b, Form4045c). Each window closes itself when it opens the next;
// "Tillbaka" only closes its own window. "Starta Överföring" copies the
// version's stock file over the stock database and then tells the user
// whether the takeover succeeded.
#pragma once

#include "platform/forms/application.h"

#include <string>

namespace zk::stock {

class Form4043 : public forms::Form {
public:
    explicit Form4043(forms::Application& app);

    forms::Label Label3{*this, "Label3"};
    forms::Label Label1{*this, "Label1"};
    forms::Label Label4{*this, "Label4"};
    forms::CommandButton Command2{*this, "Command2"};    // version 2.89
    forms::CommandButton Command3{*this, "Command3"};    // version 2.67
    forms::CommandButton Command1{*this, "Command1"};    // "Tillbaka"

protected:
    void Form_Load() override;
};

// An older version: its number as the windows write it and its stock file.
struct OlderVersion {
    const char* number;       // "2.89"
    const char* stockFile;    // "c:\dovozezo\sornel\lager.mdb"
};
inline constexpr OlderVersion kVersion289{"2.89", "c:\\dovozezo\\sornel\\lager.mdb"};
inline constexpr OlderVersion kVersion267{"2.67", "c:\\morvik\\sornel\\lager.mdb"};

class UpgradeConfirmation : public forms::Form {
public:
    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};    // "Fortsätt"
    forms::CommandButton Command3{*this, "Command3"};    // "Tillbaka"

protected:
    UpgradeConfirmation(forms::Application& app, std::string name, const OlderVersion& version, int clientWidth,
                        int labelWidth);
    void Form_Load() override;
    virtual void showStart() = 0;
};

class UpgradeStart : public forms::Form {
public:
    forms::Label Label3{*this, "Label3"};
    forms::Label Label2{*this, "Label2"};
    forms::Label Label4{*this, "Label4"};
    forms::CommandButton Command3{*this, "Command3"};    // "Starta Överföring"
    forms::CommandButton Command2{*this, "Command2"};    // "Tillbaka"

protected:
    UpgradeStart(forms::Application& app, std::string name, const OlderVersion& version);
    void Form_Load() override;

private:
    void Command3_Click();
    OlderVersion version_;
};

class Form4044b : public UpgradeConfirmation {
public:
    explicit Form4044b(forms::Application& app);

protected:
    void showStart() override;
};

class Form4044c : public UpgradeConfirmation {
public:
    explicit Form4044c(forms::Application& app);

protected:
    void showStart() override;
};

class Form4045b : public UpgradeStart {
public:
    explicit Form4045b(forms::Application& app) : UpgradeStart(app, "Form4045b", kVersion289) {}
};

class Form4045c : public UpgradeStart {
public:
    explicit Form4045c(forms::Application& app) : UpgradeStart(app, "Form4045c", kVersion267) {}
};

} // namespace zk::stock
