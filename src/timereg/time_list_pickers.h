// The small windows that write into the open time list of the editor
// Form105, and the one that writes a time list into the open invoice:
//
//   Form107  "Hämta in Kund": a time customer into the list's header
//   Form100  "Lägg till Aktivitet": an activity into the first free line
//   Form142  "Kopiera en Aktivitet": a line into the first free line of
//            another list, which the editor then shows
//   Form210  "Lägg till Tidlista": a list's total as one line of the invoice
//
// A line goes into the first line, 0 to 17, whose text cell (the activity,
// or the invoice line's text) is exactly empty; with none free nothing is
// written and nothing said (firstFreeLine). A window whose editor was closed
// while it stood open writes nothing and closes; it never loads the editor
// to write into its first list or document.
#pragma once

#include "common/help_box.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"

namespace zk::timereg {

// The first line whose text cell is exactly empty, or -1.
int firstFreeLine(const forms::ControlArray<forms::TextBox>& texts);

class Form107 : public forms::Form {
public:
    explicit Form107(forms::Application& app);

    forms::Label Label7{*this, "Label7"};     // "Sök Kund:"
    forms::TextBox Text4{*this, "Text4"};     // the name search
    forms::Label Label10{*this, "Label10"};   // "Sök Kund nummer:"
    forms::TextBox Text9{*this, "Text9"};     // the number search
    forms::Label Label6{*this, "Label6"};
    forms::TextBox Text1{*this, "Text1"};     // Navn
    forms::Label Label1{*this, "Label1"};
    forms::TextBox Text3{*this, "Text3"};     // Adr1
    forms::Label Label2{*this, "Label2"};
    forms::TextBox Text6{*this, "Text6"};     // Adr2
    forms::Label Label3{*this, "Label3"};
    forms::TextBox Text7{*this, "Text7"};     // Postnr
    forms::Label Label4{*this, "Label4"};
    forms::TextBox Text5{*this, "Text5"};     // Sted
    forms::Label Label9{*this, "Label9"};
    forms::TextBox Text8{*this, "Text8"};     // Kontakt
    forms::Label Label8{*this, "Label8"};
    forms::TextBox Text2{*this, "Text2"};     // Felt1, the customer number
    data::DataControl Data1{*this, "Data1"};  // Kunde of kunde2.mdb, in name order
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"
    forms::CommandButton Command1{*this, "Command1"};   // "Hämta in"

protected:
    void Form_Load() override;

private:
    void Command1_Click();
};

class Form100 : public forms::Form {
public:
    explicit Form100(forms::Application& app);

    forms::Label Label4{*this, "Label4"};     // "Sök Aktivitet:"
    forms::TextBox Text4{*this, "Text4"};
    forms::Label Label1{*this, "Label1"};
    forms::TextBox Text1{*this, "Text1"};     // Aktivitet
    forms::Label Label3{*this, "Label3"};
    forms::TextBox Text3{*this, "Text3"};     // Type
    forms::Label Label7{*this, "Label7"};
    forms::TextBox Text7{*this, "Text7"};     // Informasjon
    data::DataControl Data1{*this, "Data1"};  // Produkter of time.mdb, in Aktivitet order
    forms::CommandButton Command1{*this, "Command1"};   // "Lägg Till"
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

protected:
    void Form_Load() override;

private:
    void Command1_Click();
};

class Form142 : public forms::Form {
public:
    explicit Form142(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    forms::ControlArray<forms::Label> Label3{*this, "Label3", 7};
    forms::TextBox Text6{*this, "Text6"};     // the target list's number
    forms::ControlArray<forms::TextBox> c{*this, "c", 1};
    forms::ControlArray<forms::TextBox> g{*this, "g", 1};
    forms::ControlArray<forms::TextBox> d{*this, "d", 1};
    forms::ControlArray<forms::TextBox> b{*this, "b", 1};
    forms::ControlArray<forms::TextBox> e{*this, "e", 1};
    forms::ControlArray<forms::TextBox> a{*this, "a", 1};
    forms::CommandButton Command1{*this, "Command1"};   // "Kopiera"
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

protected:
    void Form_Load() override;

private:
    void Command1_Click();
};

class Form210 : public forms::Form {
public:
    explicit Form210(forms::Application& app);

    data::DataControl Data2{*this, "Data2"};  // timer of time.mdb
    forms::Label Label1{*this, "Label1"};
    forms::TextBox Text1{*this, "Text1"};     // Listenr
    forms::Label Label2{*this, "Label2"};
    forms::TextBox Text2{*this, "Text2"};     // Utforer
    forms::Label Label3{*this, "Label3"};
    forms::TextBox Text3{*this, "Text3"};     // Oppdrag
    forms::Label Label6{*this, "Label6"};
    forms::TextBox Text6{*this, "Text6"};     // Tottimer
    forms::Label Label7{*this, "Label7"};
    forms::TextBox Text7{*this, "Text7"};     // Totsum
    forms::Label Label4{*this, "Label4"};     // "Sök Tidlista:"
    forms::TextBox Text4{*this, "Text4"};
    forms::CommandButton Command1{*this, "Command1"};   // "Lägg Till"
    forms::CommandButton Command3{*this, "Command3"};   // "Tillbaka"
    forms::TextBox Text20{*this, "Text20"};   // help box
    common::HoverHelp help{Text20};

protected:
    void Form_Load() override;

private:
    bool search();
    void Command1_Click();
};

// "Lägg till Tidlista" of the product picker: Form210 shown.
void visLaggTillTidlista(forms::Application& app);

} // namespace zk::timereg
