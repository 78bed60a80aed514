// The time registration's main window "ZK Time", Form109, which the main
// menu's "Tids Registrering" opens, and its Norwegian twin Form109a, which no
// window opens. Their buttons open the time-list editor on the last list,
// the time settings, the overview of all lists, the activity register, the
// time customer register and the lists by field, and gather the uninvoiced
// or the internal-time lists into the list window (list_fill.h). Both keep
// no data of their own.
//
// The help box shows a button's text while the time settings' own help
// switch res1 (Form106.Text34) is exactly "Ja"; a move over the background
// hides it. Closing Form109 closes the company settings Form6 with it.
#pragma once

#include "common/help_box.h"
#include "platform/forms/application.h"

#include <string>
#include <vector>

namespace zk::timereg {

// What the two main windows share: the title, the buttons and the help box.
class TimeMainWindow : public forms::Form {
public:
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::Label Label17{*this, "Label17"};   // "ZK Time"
    forms::Label Label16{*this, "Label16"};   // the version

    forms::CommandButton Command12{*this, "Command12"};   // "Tidlistor"
    forms::CommandButton Command16{*this, "Command16"};   // "Mitt Företag"
    forms::CommandButton Command18{*this, "Command18"};   // "Tidlista Översikt"
    forms::CommandButton Command19{*this, "Command19"};   // "Aktivitets Register"
    forms::CommandButton Command13{*this, "Command13"};   // "Kundregister"
    forms::CommandButton Command17{*this, "Command17"};   // "Aktiva Listor / Ofakturerade Listor"
    forms::CommandButton Command20{*this, "Command20"};   // "Visa Intern Tid listor"
    forms::CommandButton Command23{*this, "Command23"};   // "Visa Olika Listor"
    forms::CommandButton Command11{*this, "Command11"};   // "Avsluta"
    forms::CommandButton Command21{*this, "Command21"};   // "Support"

    forms::TextBox Text41{*this, "Text41"};               // help box
    common::HoverHelp help;

    // The captions and help texts of one language, in the order of the
    // eight function buttons above.
    struct Words {
        const char* caption;
        const char* version;
        const char* buttons[8];
        const char* exitButton;
        const char* help[8];
        int helpTop;
    };

protected:
    TimeMainWindow(forms::Application& app, std::string name, const Words& words);
    void Form_Load() override;
};

class Form109 : public TimeMainWindow {
public:
    explicit Form109(forms::Application& app);

    // The windows "Avsluta" closes, in their order, itself first.
    static const std::vector<std::string>& exitList();

protected:
    void Form_Unload() override;
};

class Form109a : public TimeMainWindow {
public:
    explicit Form109a(forms::Application& app);

    // The windows its exit closes, in their order, itself first.
    static const std::vector<std::string>& exitList();

protected:
    void Form_Unload() override;

private:
    void exit();
    bool exiting_ = false;
};

} // namespace zk::timereg
