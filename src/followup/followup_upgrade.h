// The upgrade of the follow-up data from the older customer-control
// product, version 3.89 or 3.67, from the card's "Uppgradering":
//
//   Form1042 "Uppgradering" -> Form1042b / Form1042c (confirmation)
//                           -> Form1038a / Form1038b "Starta Överföring"
//
// The card closes when the menu opens; every "Tillbaka" and the end of the
// takeover open it again for use (cardInUse), with its search panel.
//
// The takeover puts the older Kunde.mdb and Husk.mdb in the places of the
// product folder's, both or neither (backup::takeOverFiles: each checked for
// kund with Navn and Email and Huske with its four fields, an older Windows
// file converted, a file of this program's format brought up to the
// current tables and fields, the previous files kept beside them). The
// merge window (Form1023a / Form1023b) moves each card's e-mail address
// from the older Email into Over in the older register's copy before it
// takes its place, so that the files put in place are the whole outcome
// and a start that finishes a takeover cut off has every address in its
// card. The user is told the outcome:
// done with the kept files named, or what stopped it with nothing changed.
#pragma once

#include "platform/forms/application.h"

#include <string>

namespace zk::followup {

class MergeWindow;

// An older version: its number as the windows write it and its folder.
struct FollowUpVersion {
    const char* number;     // "3.89"
    const char* folder;     // "c:\dovozezo\Ferrolin"
};
inline constexpr FollowUpVersion kFollowUp389{"3.89", "c:\\dovozezo\\Ferrolin"};
inline constexpr FollowUpVersion kFollowUp367{"3.67", "c:\\morvik\\Ferrolin"};

class Form1042 : public forms::Form {
public:
    explicit Form1042(forms::Application& app);
    forms::Label Label4{*this, "Label4"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command2{*this, "Command2"};   // version 3.89
    forms::CommandButton Command3{*this, "Command3"};   // version 3.67
    forms::CommandButton Command1{*this, "Command1"};   // "Tillbaka"

protected:
    void Form_Load() override;
};

class FollowUpConfirmation : public forms::Form {
public:
    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};   // "Fortsätt"
    forms::CommandButton Command3{*this, "Command3"};   // "Tillbaka"

protected:
    FollowUpConfirmation(forms::Application& app, std::string name, const FollowUpVersion& version,
                         const char* text);
    void Form_Load() override;
    virtual void showStart() = 0;
};

class FollowUpTakeover : public forms::Form {
public:
    forms::Label Label2{*this, "Label2"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label4{*this, "Label4"};
    forms::CommandButton Command3{*this, "Command3"};   // "Starta Överföring"
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

protected:
    FollowUpTakeover(forms::Application& app, std::string name, const FollowUpVersion& version);
    void Form_Load() override;
    // The version's merge window, loaded without being shown.
    virtual MergeWindow& mergeWindow() = 0;
    virtual void closeMergeWindow() = 0;

private:
    void start();
    FollowUpVersion version_;
};

class Form1042b : public FollowUpConfirmation {
public:
    explicit Form1042b(forms::Application& app);

protected:
    void showStart() override;
};

class Form1042c : public FollowUpConfirmation {
public:
    explicit Form1042c(forms::Application& app);

protected:
    void showStart() override;
};

class Form1038a : public FollowUpTakeover {
public:
    explicit Form1038a(forms::Application& app) : FollowUpTakeover(app, "Form1038a", kFollowUp389) {}

protected:
    MergeWindow& mergeWindow() override;
    void closeMergeWindow() override;
};

class Form1038b : public FollowUpTakeover {
public:
    explicit Form1038b(forms::Application& app) : FollowUpTakeover(app, "Form1038b", kFollowUp367) {}

protected:
    MergeWindow& mergeWindow() override;
    void closeMergeWindow() override;
};

} // namespace zk::followup
