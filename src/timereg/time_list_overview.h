// The windows over many time lists:
//
//   Form129  "Tidlista Översikt": every list of timer in a grid; a list
//            found by its number, opened in the editor, or all printed.
//            Each activation stands on the last list. The grid's Delete key
//            deletes the selected list from timer, and nothing else.
//   Form141  the lists of a fill (the uninvoiced, the internal ones, or a
//            search by field) from the work table Forfallet, with their
//            total hours and amount; a list opened in the editor, or the
//            selection printed under the window's caption. Closing through
//            its buttons empties the work table down to its first row.
//   Form231  "Tidlistor Översikt": the lists whose chosen field equals the
//            search text, gathered by the list fill into Form141.
//
// They open through the functions of time_list_windows.h.
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"

namespace zk::timereg {

class Form129 : public forms::Form {
public:
    explicit Form129(forms::Application& app);

    data::DataControl Data1{*this, "Data1"};   // timer of time.mdb
    forms::DataGrid DBGrid1{*this, "DBGrid1"};
    forms::ControlArray<forms::Label> Label12{*this, "Label12", 6};
    forms::Label Label9{*this, "Label9"};     // "Sökfönster:"
    forms::TextBox Text9{*this, "Text9"};     // a list number
    forms::CommandButton Command2{*this, "Command2"};   // "Skriv Ut"
    forms::CommandButton Command3{*this, "Command3"};   // "Gå till Lista"
    forms::CommandButton Command1{*this, "Command1"};   // "Tillbaka"
    // The current list, for the printout and "Gå till Lista"; hidden.
    forms::TextBox Text1{*this, "Text1"};     // Listenr
    forms::TextBox Text4{*this, "Text4"};     // Utforer
    forms::TextBox Text3{*this, "Text3"};     // Oppdrag
    forms::TextBox Text7{*this, "Text7"};     // Tottimer
    forms::TextBox Text5{*this, "Text5"};     // Totsum
    forms::TextBox Text2{*this, "Text2"};     // Navn
    forms::Label Label3{*this, "Label3"};     // Listenr

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void goToList();
    void Command2_Click();
};

class Form141 : public forms::Form {
public:
    explicit Form141(forms::Application& app);

    data::DataControl Data1{*this, "Data1"};   // Forfallet of time.mdb
    forms::DataGrid DBGrid1{*this, "DBGrid1"};
    forms::ControlArray<forms::Label> Label12{*this, "Label12", 6};
    forms::Label Label20{*this, "Label20"};   // the instruction
    forms::Label Label5{*this, "Label5"};     // "Totalt timmar:"
    forms::Label Label2{*this, "Label2"};     // the total hours
    forms::Label Label1{*this, "Label1"};     // "Totalt kr:"
    forms::Label Label4{*this, "Label4"};     // the total amount
    forms::CommandButton Command3{*this, "Command3"};   // "Gå till Tidlista"
    forms::CommandButton Command2{*this, "Command2"};   // "Skriv Ut"
    forms::CommandButton Command4{*this, "Command4"};   // "Tillbaka"
    forms::TextBox Text1{*this, "Text1"};     // Listenr; hidden like the five below
    forms::TextBox Text2{*this, "Text2"};     // Utforer
    forms::TextBox Text3{*this, "Text3"};     // Oppdrag
    forms::TextBox Text4{*this, "Text4"};     // Tottimer
    forms::TextBox Text5{*this, "Text5"};     // Totsum
    forms::TextBox Text6{*this, "Text6"};     // Navn
    forms::Label Label3{*this, "Label3"};     // Listenr

    static constexpr const char* kCaption = "Aktiva / Ofakturerade Listor";

protected:
    void Form_Load() override;

private:
    void goToList();
    void emptyAndClose();
    void Command2_Click();
};

class Form231 : public forms::Form {
public:
    explicit Form231(forms::Application& app);

    forms::Label Label2{*this, "Label2"};     // the instruction
    forms::Frame Frame5{*this, "Frame5"};
    forms::Label Label23{*this, "Label23"};   // "Sök på:"
    forms::OptionButton Option1{*this, "Option1"};   // "Utförare"
    forms::OptionButton Option2{*this, "Option2"};   // "Uppdrag"
    forms::OptionButton Option3{*this, "Option3"};   // "Kund"
    forms::OptionButton Option6{*this, "Option6"};   // "Postnr"
    forms::OptionButton Option4{*this, "Option4"};   // "Ort"
    forms::OptionButton Option7{*this, "Option7"};   // "Referens"
    forms::OptionButton Option8{*this, "Option8"};   // "Kundnummer"
    forms::Label Label1{*this, "Label1"};     // "Söktext:"
    forms::TextBox Text12{*this, "Text12"};
    forms::CommandButton Command20{*this, "Command20"};   // "Sök"
    forms::CommandButton Command11{*this, "Command11"};   // "Tillbaka"

protected:
    void Form_Load() override;

private:
    void Command20_Click();
};

} // namespace zk::timereg
