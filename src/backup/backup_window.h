// The backup window "Backup": copies the seventeen main data files into one
// of five backup folders ("Backup 1" to "Backup 5") and, after a
// confirmation, back over the product folder ("Restore 1" to "Restore 5").
//
// The main menu opens it in one of two modes and sets the mode by hiding
// controls right after showing it; the window reads the mode back from the
// visibility of "Restore 5" alone:
//
//   menu mode (setMenuMode)  backup and restore; "Tillbaka" shows the main
//                            menu again and closes the window
//   exit mode (setExitMode)  backup only; the window closes after a backup,
//                            done or failed, and "Avsluta" closes it and
//                            the settings window without a copy, so the
//                            program ends once the last message is closed
//
// The help box Text41 is hidden unless the opener showed it with its text
// (showOpeningHelp, help texts on); from then on the mouse over a button
// shows that button's help, which goes again when the mouse leaves the
// button.
//
// Errors: a copy run that fails is reported in FormMsgF55, worded as a
// missing folder whatever the cause (backup_files.h).
#pragma once

#include "common/help_box.h"
#include "platform/forms/application.h"

namespace zk::backup {

class Form53 : public forms::Form {
public:
    explicit Form53(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command4{*this, "Command4"};     // "Avsluta"
    forms::Label Label2{*this, "Label2"};
    forms::Label Label3{*this, "Label3"};
    forms::CommandButton Command3{*this, "Command3"};     // "Backup 1"
    forms::CommandButton Command1{*this, "Command1"};     // "Restore 1"
    forms::Label Label4{*this, "Label4"};
    forms::CommandButton Command7{*this, "Command7"};     // "Backup 2"
    forms::CommandButton Command6{*this, "Command6"};     // "Restore 2"
    forms::Label Label5{*this, "Label5"};
    forms::CommandButton Command9{*this, "Command9"};     // "Backup 3"
    forms::CommandButton Command8{*this, "Command8"};     // "Restore 3"
    forms::Label Label6{*this, "Label6"};
    forms::Label Label11{*this, "Label11"};               // hidden: the chosen restore folder "1".."5"
    forms::CommandButton Command11{*this, "Command11"};   // "Backup 4"
    forms::CommandButton Command10{*this, "Command10"};   // "Restore 4"
    forms::Label Label8{*this, "Label8"};
    forms::CommandButton Command13{*this, "Command13"};   // "Backup 5"
    forms::CommandButton Command12{*this, "Command12"};   // "Restore 5": visible in menu mode only
    forms::Label Label9{*this, "Label9"};
    forms::Label Label7{*this, "Label7"};
    forms::CommandButton Command2{*this, "Command2"};     // "Tillbaka"
    forms::TextBox Text41{*this, "Text41"};               // help box
    forms::Label Label10{*this, "Label10"};
    common::HoverHelp help{Text41, [this] { return openedWithHelp_; }};
    // The opener's text in the help box, and the buttons' help from then on.
    void showOpeningHelp(const std::string& text);

    // The buttons of folder 1 to 5.
    forms::CommandButton& backupButton(int folder);
    forms::CommandButton& restoreButton(int folder);

    // Hide what the mode does not offer; called after showing the window.
    void setMenuMode();
    void setExitMode();
    bool isMenuMode() const { return Command12.visible(); }

    // The folder the last Restore button chose (Label11), or 0.
    int chosenFolder() const;

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    bool openedWithHelp_ = false;
    void layOut();
    void backUpClicked(int folder);
    void restoreClicked(int folder);
    void Command2_Click();
    void Command4_Click();
};

} // namespace zk::backup
