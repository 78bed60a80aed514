// The company settings window "Mitt Företag". Loaded hidden, it is also the
// holder of the current company's settings record: every window that prints,
// numbers or prefills documents reads the settings from its text boxes (see
// company_settings.h for the yes/no readings of the switches).
//
// Data1 stands on one of the five vardat records, the current company: record
// 1 after every load, another one only after the user browsed to it. Values
// written into the boxes, by this window or any other, reach the file when
// Data1 next writes: a browse move, "Tillbaka", or the window closing.
//
//   not loaded --touch--> loaded hidden --Mitt Företag--> shown (Activate:
//   SettOptions) --Tillbaka--> hidden, same record --shown again--> Activate
//   ... --closed--> not loaded (the next touch starts on record 1)
//
// Errors: a failure in a browse button or in "Tillbaka" stops it and shows
// FormMsg2 when a field is too long, says what went wrong with the disk or
// the file, or asks of a company another program changed meanwhile (read
// it anew, or keep the typing); a failure of the data control's own (opening the file at load,
// writing on close) raises its Error event, answered by FormMsgF55. A field
// over its limit keeps the window from closing (Form_QueryUnload).
#pragma once

#include "common/help_box.h"
#include "common/length_check.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <utility>
#include <vector>

namespace zk::settings {

class Form6 : public forms::Form {
public:
    explicit Form6(forms::Application& app);

    data::DataControl Data1{*this, "Data1"};

    // Typed fields.
    forms::TextBox Text14{*this, "Text14"};   // Navn
    forms::TextBox Text13{*this, "Text13"};   // Adr1
    forms::TextBox Text12{*this, "Text12"};   // Adr2
    forms::TextBox Text11{*this, "Text11"};   // Postnr
    forms::TextBox Text10{*this, "Text10"};   // Sted
    forms::TextBox Text7{*this, "Text7"};     // varref
    forms::TextBox Text3{*this, "Text3"};     // Tlf
    forms::TextBox Text2{*this, "Text2"};     // Fax
    forms::TextBox Text31{*this, "Text31"};   // Email
    forms::TextBox Text9{*this, "Text9"};     // Konto
    forms::TextBox Text46{*this, "Text46"};   // res7
    forms::TextBox Text1{*this, "Text1"};     // Org
    forms::TextBox Text4{*this, "Text4"};     // mva
    forms::TextBox Text21{*this, "Text21"};   // dager
    forms::TextBox Text30{*this, "Text30"};   // just
    forms::TextBox Text17{*this, "Text17"};   // ftext
    forms::TextBox Text16{*this, "Text16"};   // ptext
    forms::TextBox Text15{*this, "Text15"};   // itext
    forms::TextBox Text22{*this, "Text22"};   // ktext
    forms::TextBox Text23{*this, "Text23"};   // ttext
    forms::TextBox Text24{*this, "Text24"};   // otext
    forms::TextBox Text25{*this, "Text25"};   // patext
    forms::TextBox Text29{*this, "Text29"};   // engtext
    // Switches (hidden, set through the option groups).
    forms::TextBox Text8{*this, "Text8"};     // mvainst
    forms::TextBox Text20{*this, "Text20"};   // betbet
    forms::TextBox Text18{*this, "Text18"};   // skriver
    forms::TextBox Text19{*this, "Text19"};   // giro
    forms::TextBox Text27{*this, "Text27"};   // ore
    forms::TextBox Text38{*this, "Text38"};   // Freg
    forms::TextBox Text32{*this, "Text32"};   // emfa
    forms::TextBox Text45{*this, "Text45"};   // res6
    forms::TextBox Text5{*this, "Text5"};     // knr
    forms::TextBox Text47{*this, "Text47"};   // res8
    forms::TextBox Text34{*this, "Text34"};   // res1: help texts
    forms::TextBox Text48{*this, "Text48"};   // res9
    forms::TextBox Text28{*this, "Text28"};   // eng
    forms::TextBox Text49{*this, "Text49"};   // res10
    forms::TextBox Text33{*this, "Text33"};   // hadr3
    forms::TextBox Text50{*this, "Text50"};   // hadr2
    // Other fields.
    forms::TextBox Text39{*this, "Text39"};   // skriadrhk
    forms::TextBox Text40{*this, "Text40"};   // res2
    forms::TextBox Text42{*this, "Text42"};   // res3: number series state
    forms::TextBox Text43{*this, "Text43"};   // res4
    // Values of the window, not stored.
    forms::TextBox Text6{*this, "Text6"};     // print colour
    forms::TextBox Text35{*this, "Text35"};   // head-office block, three lines
    forms::TextBox Text36{*this, "Text36"};
    forms::TextBox Text37{*this, "Text37"};

    // Captions of the typed fields.
    forms::Label Label2{*this, "Label2"};     // "Namn:"
    forms::Label Label3{*this, "Label3"};     // "Adress:"
    forms::Label Label5{*this, "Label5"};     // "Adress 2:"
    forms::Label Label6{*this, "Label6"};     // "Postnr:"
    forms::Label Label7{*this, "Label7"};     // "Ort:"
    forms::Label Label8{*this, "Label8"};     // "Vår ref.:"
    forms::Label Label9{*this, "Label9"};     // "Telefon:"
    forms::Label Label10{*this, "Label10"};   // "Telefax:"
    forms::Label Label11{*this, "Label11"};   // "Email:"
    forms::Label Label12{*this, "Label12"};   // "Bankgiro:"
    forms::Label Label13{*this, "Label13"};   // "Plusgiro:"
    forms::Label Label15{*this, "Label15"};   // "Org. nr:"
    forms::Label Label4{*this, "Label4"};     // "Stand. moms:"
    forms::Label Label16{*this, "Label16"};   // "%"
    forms::Label Label24{*this, "Label24"};   // "Antal dagar:"
    forms::Label Label33{*this, "Label33"};   // "Giro justering:"
    forms::Label Label19{*this, "Label19"};   // "Faktura Text:"
    forms::Label Label17{*this, "Label17"};   // "Påmin. Text:"
    forms::Label Label18{*this, "Label18"};   // "Inkasso Text:"
    forms::Label Label20{*this, "Label20"};   // "Kreditf. Text:"
    forms::Label Label25{*this, "Label25"};   // "Offert Text:"
    forms::Label Label26{*this, "Label26"};   // "Orderbek. Text:"
    forms::Label Label27{*this, "Label27"};   // "Följesed. Text:"
    forms::Label Label30{*this, "Label30"};   // "Engelsk Text:"

    // Option groups: a picture box each, with its caption beside it.
    forms::Label Label1{*this, "Label1"};     // "Hjälptexter:"
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::OptionButton Option1{*this, "Option1"};     // "På"
    forms::OptionButton Option2{*this, "Option2"};     // "Av"
    forms::Label Label23{*this, "Label23"};   // "Standard betalningstid?:"
    forms::PictureBox Picture2{*this, "Picture2"};
    forms::OptionButton Option3{*this, "Option3"};     // "Ja"
    forms::OptionButton Option4{*this, "Option4"};     // "Nej"
    forms::Label Label14{*this, "Label14"};   // "Priser inkl. moms?:"
    forms::PictureBox Picture3{*this, "Picture3"};
    forms::OptionButton Option6{*this, "Option6"};     // "Ja"
    forms::OptionButton Option5{*this, "Option5"};     // "Nej"
    forms::Label Label28{*this, "Label28"};   // "Använd kundnummer?:"
    forms::PictureBox Picture4{*this, "Picture4"};
    forms::OptionButton Option8{*this, "Option8"};     // "Ja"
    forms::OptionButton Option7{*this, "Option7"};     // "Nej"
    forms::Label Label22{*this, "Label22"};   // "Faktura layout:"
    forms::PictureBox Picture5{*this, "Picture5"};
    forms::OptionButton Option24{*this, "Option24"};   // "Standard"
    forms::OptionButton Option10{*this, "Option10"};   // "Bankgiro"
    forms::OptionButton Option9{*this, "Option9"};     // "Plusgiro"
    forms::Label Label31{*this, "Label31"};   // "Använd på fakturan:"
    forms::PictureBox Picture6{*this, "Picture6"};
    forms::OptionButton Option11{*this, "Option11"};   // "Email"
    forms::OptionButton Option12{*this, "Option12"};   // "Fax"
    forms::Label Label58{*this, "Label58"};   // "Använd Påslag / Rabatt:"
    forms::PictureBox Picture7{*this, "Picture7"};
    forms::OptionButton Option13{*this, "Option13"};   // "Påslag"
    forms::OptionButton Option14{*this, "Option14"};   // "Rabatt"
    forms::Label Label38{*this, "Label38"};   // "Godkänd för F-Skatt?:"
    forms::PictureBox Picture8{*this, "Picture8"};
    forms::OptionButton Option17{*this, "Option17"};   // "Ja"
    forms::OptionButton Option16{*this, "Option16"};   // "Nej"
    forms::Label Label39{*this, "Label39"};   // "Bankgiro eller Plusgiro?:"
    forms::PictureBox Picture9{*this, "Picture9"};
    forms::OptionButton Option18{*this, "Option18"};   // "Bank"
    forms::OptionButton Option19{*this, "Option19"};   // "Plus"
    forms::Label Label56{*this, "Label56"};   // "Engelsk fakturatext:"
    forms::Label Label54{*this, "Label54"};   // "Använd engelsk text?:"
    forms::PictureBox Picture10{*this, "Picture10"};
    forms::OptionButton Option20{*this, "Option20"};   // "Ja"
    forms::OptionButton Option21{*this, "Option21"};   // "Nej"
    forms::Label Label21{*this, "Label21"};   // "Öresavrundning?:"
    forms::PictureBox Picture11{*this, "Picture11"};
    forms::OptionButton Option22{*this, "Option22"};   // "Ja"
    forms::OptionButton Option23{*this, "Option23"};   // "Nej"
    forms::Label Label32{*this, "Label32"};   // "Använd Inkassovarsel som överskrift?:"
    forms::PictureBox Picture12{*this, "Picture12"};
    forms::OptionButton Option15{*this, "Option15"};   // "Ja"
    forms::OptionButton Option25{*this, "Option25"};   // "Nej"
    forms::Label Label29{*this, "Label29"};   // "Använd Logga?:"
    forms::PictureBox Picture13{*this, "Picture13"};
    forms::OptionButton Option27{*this, "Option27"};   // "Ja"
    forms::OptionButton Option26{*this, "Option26"};   // "Nej"
    forms::Label Label36{*this, "Label36"};   // "Layout för hålslag?:"
    forms::PictureBox Picture14{*this, "Picture14"};
    forms::OptionButton Option29{*this, "Option29"};   // "Ja"
    forms::OptionButton Option28{*this, "Option28"};   // "Nej"
    forms::Label Label40{*this, "Label40"};   // "Loggan längst till vänster?:"
    forms::PictureBox Picture15{*this, "Picture15"};
    forms::OptionButton Option30{*this, "Option30"};   // "Ja"
    forms::OptionButton Option31{*this, "Option31"};   // "Nej"

    // Buttons.
    forms::CommandButton Command1{*this, "Command1"};     // "Tillbaka"
    forms::CommandButton Command2{*this, "Command2"};     // "Uppgradering"
    forms::CommandButton Command3{*this, "Command3"};     // "Välj fnr starta på", hidden
    forms::Label Label57{*this, "Label57"};               // "Startnummer", hidden
    forms::CommandButton Command4{*this, "Command4"};     // "Ta bort demo fakturorna"
    forms::CommandButton Command5{*this, "Command5"};     // "Välj Logga"
    forms::Label Label35{*this, "Label35"};               // "Spara och bläddra mellan företagen"
    forms::CommandButton Command13{*this, "Command13"};   // "<<-"
    forms::CommandButton Command14{*this, "Command14"};   // "<-"
    forms::CommandButton Command15{*this, "Command15"};   // "->"
    forms::CommandButton Command12{*this, "Command12"};   // "->>"

    // The help box, made last so that it lies over every other control.
    forms::TextBox Text41{*this, "Text41"};
    common::HoverHelp help{Text41};

    // Selects one button of each option group from the current record,
    // without running the buttons' Click: the fields keep what they hold.
    void SettOptions();

    // The text the browse buttons show in the help box.
    static const std::string& browseHelpText();

    // The first stored field whose text is longer than its limit, in the
    // order of the window's fields, or null.
    const std::pair<forms::TextBox*, common::FieldLimit>* fieldOverLimit() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    // A stored field over its limit cannot be written: the window refuses to
    // close, shows itself and reports the field in the field-too-long notice,
    // so that nothing typed is lost.
    void Form_QueryUnload(bool& cancel, bool byUser) override;

private:
    enum class Browse { First, Previous, Next, Last };

    void layOut();
    void wireFieldRules();
    void wireOptionGroups();
    void wireHoverHelp();
    void browse(Browse move);
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();   // "Ta bort demo fakturorna"
    void Data1_Error();
    // A save of "Tillbaka" or a browse button failed.
    void reportSaveFailure(const std::exception& e);

    // The limits of the typed fields, in the order of the window's fields.
    std::vector<std::pair<forms::TextBox*, common::FieldLimit>> limits_;
};

// Help texts are shown only when the current company's res1 is exactly "Ja".
// Loads the window hidden when it is not loaded; over a Varedata.mdb it
// cannot open it says nothing, is closed again and gives false.
bool helpTextsOn(forms::Application& app);

} // namespace zk::settings
