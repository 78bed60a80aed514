// "Våra Data": the company-settings windows of the older invoicing product,
// Form38_6_489 (version 4.89) and Form38_6_467 (4.67), over the first record
// of egne in that version's FAKT.MDB. The transfer windows load them hidden
// as holders of the old company data; no window of the program shows them.
//
// The old file is only read: the data control drops whatever would be
// written into its record. A file it cannot open is not told here (the
// takeover tells it), and the limits of the fields only for a value refused. The two account check boxes exclude each other
// when the user ticks one; a record being read ticks them as it stands.
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <deque>

namespace zk::upgrade {

class OldCompanyForm : public forms::Form {
public:
    data::DataControl Data1{*this, "Data1"};

    forms::TextBox Text14{*this, "Text14"};   // Navn
    forms::TextBox Text13{*this, "Text13"};   // Adresse
    forms::TextBox Text12{*this, "Text12"};   // Adresse2
    forms::TextBox Text11{*this, "Text11"};   // Postnr
    forms::TextBox Text10{*this, "Text10"};   // Sted
    forms::TextBox Text7{*this, "Text7"};     // Ref
    forms::TextBox Text3{*this, "Text3"};     // Telefon
    forms::TextBox Text2{*this, "Text2"};     // Fax
    forms::TextBox Text1{*this, "Text1"};     // Org
    forms::TextBox Text32{*this, "Text32"};   // Oresavr
    forms::TextBox Text31{*this, "Text31"};   // Engelskt
    forms::TextBox Text30{*this, "Text30"};   // Res1
    forms::TextBox Text9{*this, "Text9"};     // Konto
    forms::CheckBox Check1{*this, "Check1"};  // Bgirokryss
    forms::TextBox Text27{*this, "Text27"};   // Postgiro
    forms::CheckBox Check2{*this, "Check2"};  // pgriokryss
    forms::TextBox Text28{*this, "Text28"};   // Valuta
    forms::TextBox Text4{*this, "Text4"};     // Moms
    forms::TextBox Text6{*this, "Text6"};     // Farge
    forms::TextBox Text18{*this, "Text18"};   // Skrivere
    forms::TextBox Text29{*this, "Text29"};   // Justering
    forms::TextBox Text8{*this, "Text8"};     // momsinst
    forms::TextBox Text5{*this, "Text5"};     // Kundenr
    forms::TextBox Text19{*this, "Text19"};   // Giro
    forms::TextBox Text20{*this, "Text20"};   // Betstand
    forms::TextBox Text21{*this, "Text21"};   // Dager
    forms::CheckBox Check4{*this, "Check4"};  // inkkryss
    forms::CheckBox Check3{*this, "Check3"};  // fsedelkryss
    forms::TextBox Text17{*this, "Text17"};   // Text1
    forms::TextBox Text16{*this, "Text16"};   // Text2
    forms::TextBox Text15{*this, "Text15"};   // Text3
    forms::TextBox Text22{*this, "Text22"};   // Textkred
    forms::TextBox Text23{*this, "Text23"};   // TextTilb
    forms::TextBox Text24{*this, "Text24"};   // Textordre
    forms::TextBox Text25{*this, "Text25"};   // Textpakk

    forms::Label Label1{*this, "Label1"};     // "Kryssa för det du vill använda"
    forms::CommandButton Command2{*this, "Command2"};   // "Uppgradering"
    forms::CommandButton Command1{*this, "Command1"};   // "Tillbaka", also Esc

    // The message of the data control's error event.
    static const char* const kErrorText;

protected:
    OldCompanyForm(forms::Application& app, std::string name, const char* database, bool version467);
    void Form_Load() override;

private:
    void layOut(bool version467);
    // A check box's rule acts on the user's tick, not on a record being read.
    bool tickedByUser(forms::CheckBox& box);
    void Command2_Click();
    std::deque<forms::Label> captions_;   // the captions of the fields
};

class Form38_6_489 : public OldCompanyForm {
public:
    explicit Form38_6_489(forms::Application& app)
        : OldCompanyForm(app, "Form38_6_489", "C:\\DOVOZEZO\\OLVENOR\\FAKT.MDB", false)
    {
    }
};

class Form38_6_467 : public OldCompanyForm {
public:
    explicit Form38_6_467(forms::Application& app)
        : OldCompanyForm(app, "Form38_6_467", "C:\\MORVIK\\OLVENOR\\FAKT.MDB", true)
    {
    }
};

} // namespace zk::upgrade
