// The company settings window "Mitt Företag". Loaded hidden, it is also the
// holder of the current company's settings record: every window that prints,
// numbers or prefills documents reads the settings from its text boxes.
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"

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
    forms::TextBox Text35{*this, "Text35"};
    forms::TextBox Text36{*this, "Text36"};
    forms::TextBox Text37{*this, "Text37"};

protected:
    void Form_Load() override;
};

// Help texts are shown only when the current company's res1 is exactly "Ja".
bool helpTextsOn(forms::Application& app);

} // namespace zk::settings
