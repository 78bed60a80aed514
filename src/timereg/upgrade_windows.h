// The upgrade windows: the time settings' "Uppgradering" opens the chooser
// Form242, whose version buttons open the confirmation of that version
// (Form242a, b, c: 14, 12, 10); its "Fortsätt" opens the transfer window
// (Form238a, b, c) and closes the time registration's windows that hold
// the files; "Starta Överföring" takes the older version's files over
// (time_upgrade.h), tells the user what it did, and shows the main window
// again. Beside them stand two Norwegian windows "Oppgradering" that copy
// an older version's files from one old folder into another, Form239 for
// the invoicing product and Form241 for the time product; no window opens
// them.
#pragma once

#include "platform/forms/application.h"

#include <string>
#include <vector>

namespace zk::timereg {

class Form242 : public forms::Form {
public:
    explicit Form242(forms::Application& app);
    forms::Label Label3{*this, "Label3"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command4{*this, "Command4"};   // "Uppgradera från Version 14"
    forms::CommandButton Command2{*this, "Command2"};   // "Uppgradera från Version 12"
    forms::CommandButton Command3{*this, "Command3"};   // "Uppgradera från Version 10"
    forms::CommandButton Command1{*this, "Command1"};   // "Tillbaka"

protected:
    void Form_Load() override;
};

// An older version: its number as the windows write it and its folder.
struct OlderTimeVersion {
    const char* number;   // "14"
    const char* folder;   // "c:\varevivu14\olvenor"
};
inline constexpr OlderTimeVersion kTimeVersion14{"14", "c:\\varevivu14\\olvenor"};
inline constexpr OlderTimeVersion kTimeVersion12{"12", "c:\\morvikno12\\olvenor"};
inline constexpr OlderTimeVersion kTimeVersion10{"10", "c:\\morvik\\olvenor"};

// The confirmation "Uppgradera från Version N".
class TimeUpgradeConfirmation : public forms::Form {
public:
    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};   // "Fortsätt"
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

    // The windows "Fortsätt" closes, in their order, before the files are replaced.
    static const std::vector<std::string>& closedWindows();

protected:
    TimeUpgradeConfirmation(forms::Application& app, std::string name, const OlderTimeVersion& version);
    void Form_Load() override;
    virtual forms::Form& showTransfer() = 0;
};

// The transfer window "Överföring av Tidlistor m.m. från Version N".
class TimeUpgradeStart : public forms::Form {
public:
    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    forms::Label Label3{*this, "Label3"};
    forms::CommandButton Command1{*this, "Command1"};   // "Starta Överföring"
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

protected:
    TimeUpgradeStart(forms::Application& app, std::string name, const OlderTimeVersion& version);
    void Form_Load() override;

private:
    void Command1_Click();
    OlderTimeVersion version_;
};

class Form238a : public TimeUpgradeStart {
public:
    explicit Form238a(forms::Application& app) : TimeUpgradeStart(app, "Form238a", kTimeVersion14) {}
};
class Form238b : public TimeUpgradeStart {
public:
    explicit Form238b(forms::Application& app) : TimeUpgradeStart(app, "Form238b", kTimeVersion12) {}
};
class Form238c : public TimeUpgradeStart {
public:
    explicit Form238c(forms::Application& app) : TimeUpgradeStart(app, "Form238c", kTimeVersion10) {}
};

class Form242a : public TimeUpgradeConfirmation {
public:
    explicit Form242a(forms::Application& app) : TimeUpgradeConfirmation(app, "Form242a", kTimeVersion14) {}

protected:
    forms::Form& showTransfer() override { return app().show<Form238a>(); }
};
class Form242b : public TimeUpgradeConfirmation {
public:
    explicit Form242b(forms::Application& app) : TimeUpgradeConfirmation(app, "Form242b", kTimeVersion12) {}

protected:
    forms::Form& showTransfer() override { return app().show<Form238b>(); }
};
class Form242c : public TimeUpgradeConfirmation {
public:
    explicit Form242c(forms::Application& app) : TimeUpgradeConfirmation(app, "Form242c", kTimeVersion10) {}

protected:
    forms::Form& showTransfer() override { return app().show<Form238c>(); }
};

// "Oppgradering": copies files of an older version from one old folder into
// another, each file whole, and goes back to the main menu.
class OldFolderCopy : public forms::Form {
public:
    forms::Label Label37{*this, "Label37"};
    forms::Label Label13{*this, "Label13"};
    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command4{*this, "Command4"};   // "Start"
    forms::CommandButton Command1{*this, "Command1"};   // "Tilbake"

    struct Copy {
        const char* from;
        const char* to;
        bool lockFile;   // a .ldb lock file: there only while the old program runs, so passed over when missing
    };

protected:
    struct Words {
        const char* product;
        const char* note;
        std::vector<Copy> copies;
        const char* done;
        const char* failed;
    };
    OldFolderCopy(forms::Application& app, std::string name, Words words);
    void Form_Load() override;

private:
    void start();
    void back();
    Words words_;
};

class Form239 : public OldFolderCopy {
public:
    explicit Form239(forms::Application& app);
};

class Form241 : public OldFolderCopy {
public:
    explicit Form241(forms::Application& app);
};

} // namespace zk::timereg
