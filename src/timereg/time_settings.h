// The time registration's settings: the one vardat record of
// c:\Tavrino\Varedata2.mdb (company data printed on time lists, the names
// and hourly prices of the three work types, the default performer,
// assignment and work type, and the switches), edited in the Swedish window
// Form106 and its Norwegian twin Form106a.
//
// Loaded hidden, Form106 is the holder of the time settings: every window of
// the time registration reads them from its boxes (reading one loads it
// hidden). Its record is in editing whenever the window is shown; typed
// values and the option buttons' values reach the file at "Tillbaka" (or
// when the window closes), never before.
//
//   not loaded --touch--> loaded hidden --"Mitt Företag"--> shown, in editing
//   (Activate: the option buttons follow the stored values) --"Tillbaka"--> saved,
//   hidden, in editing again ... --closed--> not loaded
//
// Leaving a box checks it: a text over its limit, or an hourly price that is
// no number, opens FormMsgF53 with the box's rule and code ("106-14" …); the
// text stays as typed. An empty price becomes "0". A save that fails keeps
// the window open with what was typed: FormMsg2a names the limits (FormMsg2
// in Form106a), a disk or file failure is told as what it is.
#pragma once

#include "common/help_box.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <array>
#include <exception>
#include <functional>
#include <string>

namespace zk::timereg {

// The words of one of the two settings windows.
inline constexpr int kTypedFields = 23;   // 19 fields and the head-office block

struct SettingsWords {
    const char* caption;
    const char* captions[kTypedFields];        // of the typed fields, in the order of the members
    const char* defaultsNote;        // Label17
    const char* typesHeading;        // Label18
    const char* groupCaptions[8];    // Label21 … Label28
    const char* no;                  // the caption of the "no" buttons
    const char* back;                // Command1
    const char* upgrade;             // Command2
    const char* fieldNames[kTypedFields];      // in the too-long notice
    // "Fältet Namn kan ha 50 tecken inkl. mellanslag."
    std::string (*tooLong)(const std::string& name, int limit);
    // "Fältet Timpris Typ 1 måste vara ett tal."
    std::string (*notNumber)(const std::string& name);
    // The count line of the notice, and its line for a text that is no number.
    std::string (*used)(int length);
    const char* usedOther;
};

// What the two settings windows share: the record, its boxes, the option
// groups and the buttons. Each window gives its own words and wiring.
class TimeSettingsWindow : public forms::Form {
public:
    data::DataControl Data1{*this, "Data1"};

    // Typed fields, top to bottom of the left column, then the right one.
    forms::TextBox Text14{*this, "Text14"};   // Navn
    forms::TextBox Text13{*this, "Text13"};   // Adr1
    forms::TextBox Text12{*this, "Text12"};   // Adr2
    forms::TextBox Text11{*this, "Text11"};   // Postnr
    forms::TextBox Text10{*this, "Text10"};   // Sted
    forms::TextBox Text3{*this, "Text3"};     // Tlf
    forms::TextBox Text2{*this, "Text2"};     // Fax
    forms::TextBox Text9{*this, "Text9"};     // Konto, the Bankgiro account
    forms::TextBox Text1{*this, "Text1"};     // Org
    forms::TextBox Text8{*this, "Text8"};     // Email
    forms::TextBox Text16{*this, "Text16"};   // itext, the web page
    forms::TextBox Text7{*this, "Text7"};     // ptext, the default performer
    forms::TextBox Text15{*this, "Text15"};   // ftext, the default assignment
    forms::TextBox Text21{*this, "Text21"};   // ktext, work type 1
    forms::TextBox Text20{*this, "Text20"};   // ttext, work type 2
    forms::TextBox Text22{*this, "Text22"};   // otext, work type 3
    forms::TextBox Text4{*this, "Text4"};     // mva, hourly price of type 1
    forms::TextBox Text6{*this, "Text6"};     // farge, hourly price of type 2
    forms::TextBox Text18{*this, "Text18"};   // skriver, hourly price of type 3
    // Switches, hidden; the option buttons write them.
    forms::TextBox Text5{*this, "Text5"};     // mvainst: the fixed-price block
    forms::TextBox Text17{*this, "Text17"};   // knr: customer numbers
    forms::TextBox Text19{*this, "Text19"};   // Dager: the standard work type
    forms::TextBox Text38{*this, "Text38"};   // Freg: "Godkänd för F-Skatt"
    forms::TextBox Text39{*this, "Text39"};   // skriadrhk: the head-office block
    forms::TextBox Text34{*this, "Text34"};   // res1: the main window's help texts
    forms::TextBox Text46{*this, "Text46"};   // res7: the logo on the lists
    forms::TextBox Text47{*this, "Text47"};   // res8: the logo at the far left
    // The head-office block: name and three address lines.
    forms::TextBox Text37{*this, "Text37"};
    forms::TextBox Text36{*this, "Text36"};
    forms::TextBox Text35{*this, "Text35"};
    forms::TextBox Text33{*this, "Text33"};

    // Captions of the typed fields, in the order above.
    forms::ControlArray<forms::Label> Caption{*this, "Caption", kTypedFields};
    forms::Label Label17{*this, "Label17"};   // what the two default texts are for
    forms::Label Label18{*this, "Label18"};   // "Beskrivelse av de olika typerna arbete:"
    forms::Label Label19{*this, "Label19"};   // the head-office heading (Form106a)
    forms::Label Label20{*this, "Label20"};   // the head-office note (Form106a)

    // The option groups: caption, picture box, buttons.
    forms::Label Label21{*this, "Label21"};
    forms::PictureBox Picture3{*this, "Picture3"};     // Dager
    forms::OptionButton Option5{*this, "Option5"};     // "1"
    forms::OptionButton Option6{*this, "Option6"};     // "2"
    forms::OptionButton Option24{*this, "Option24"};   // "3"
    forms::Label Label22{*this, "Label22"};
    forms::PictureBox Picture1{*this, "Picture1"};     // mvainst
    forms::OptionButton Option1{*this, "Option1"};     // "Ja"
    forms::OptionButton Option2{*this, "Option2"};     // "Nej" / "Nei"
    forms::Label Label23{*this, "Label23"};
    forms::PictureBox Picture2{*this, "Picture2"};     // knr
    forms::OptionButton Option3{*this, "Option3"};
    forms::OptionButton Option4{*this, "Option4"};
    forms::Label Label24{*this, "Label24"};
    forms::PictureBox Picture4{*this, "Picture4"};     // Freg
    forms::OptionButton Option7{*this, "Option7"};
    forms::OptionButton Option8{*this, "Option8"};
    forms::Label Label25{*this, "Label25"};
    forms::PictureBox Picture5{*this, "Picture5"};     // skriadrhk
    forms::OptionButton Option9{*this, "Option9"};
    forms::OptionButton Option10{*this, "Option10"};
    forms::Label Label26{*this, "Label26"};
    forms::PictureBox Picture6{*this, "Picture6"};     // "Hjelpetekster:"
    forms::OptionButton Option12{*this, "Option12"};   // "På"
    forms::OptionButton Option11{*this, "Option11"};   // "Av"
    forms::Label Label27{*this, "Label27"};
    forms::PictureBox Picture12{*this, "Picture12"};   // "Bruk logo på listene?:"
    forms::OptionButton Option25{*this, "Option25"};   // "Ja"
    forms::OptionButton Option15{*this, "Option15"};   // "Nei"
    forms::Label Label28{*this, "Label28"};
    forms::PictureBox Picture13{*this, "Picture13"};   // "Logo lengst til venstre?:"
    forms::OptionButton Option26{*this, "Option26"};   // "Ja"
    forms::OptionButton Option27{*this, "Option27"};   // "Nei"

    forms::CommandButton Command5{*this, "Command5"};  // "Velg logo"
    forms::CommandButton Command1{*this, "Command1"};  // "Tillbaka" / "Tilbake"
    forms::CommandButton Command2{*this, "Command2"};  // "Uppgradering" / "Oppgradering"

    // The help box, made last so that it lies over every other control.
    forms::TextBox Text41{*this, "Text41"};
    common::HoverHelp help;

protected:
    TimeSettingsWindow(forms::Application& app, std::string name, const SettingsWords& words, int clientHeight,
                       std::function<bool()> helpOn);

    void Form_Activate() override;
    // The option buttons that the window's Activate selects beyond the common ones.
    virtual void selectMoreOptions() {}

    // "Tillbaka": the record written and put into editing again, the window
    // hidden. False, the window staying, when the write failed (told by
    // reportSaveFailure).
    bool saveAndHide();
    virtual void reportSaveFailure(const std::exception& e) = 0;

    // The typed fields in the order of SettingsWords::captions.
    std::array<forms::TextBox*, kTypedFields> typedFields();

private:
    void layOut(const SettingsWords& words);
    void wireFields(const SettingsWords& words);
    void wireOptionGroups();
};

class Form106 : public TimeSettingsWindow {
public:
    explicit Form106(forms::Application& app);

protected:
    void Form_Load() override;

private:
    void reportSaveFailure(const std::exception& e) override;
};

// The Norwegian settings window: the same record, with the head-office
// block and the switches of the help texts and the logo in use. No window
// of the program opens it.
class Form106a : public TimeSettingsWindow {
public:
    explicit Form106a(forms::Application& app);

protected:
    void Form_Load() override;
    void selectMoreOptions() override;

private:
    void reportSaveFailure(const std::exception& e) override;
};

// The switches as the time registration's windows read them, from Form106
// (loaded hidden when it is not loaded), each with its own spellings.
//
// res1 (Text34) exactly "Ja": the help texts of the main windows Form109 and
// Form109a and of Form106a.
bool timeHelpTextsOn(forms::Application& app);
// knr (Text17): customer numbers are used. Yes: "JA", "ja", "j", "Ja", "J".
bool timeCustomerNumbersUsed(forms::Application& app);
// The no-words of the time settings: "NO", "no", "No", "NEI", "Nei", "nei",
// "n", "N".
bool isTimeNoWord(const std::string& text);
// mvainst (Text5) no no-word, empty included: a new or copied time list
// shows its fixed-price block.
bool timeFixedPriceUsed(forms::Application& app);
// Freg (Text38) neither empty nor a no-word: the time list prints
// "Godkänd för F-Skatt".
bool timeFTaxPrinted(forms::Application& app);

} // namespace zk::timereg
