// The follow-up list "Uppföljningslista": the planned contacts of Folgopp
// in the order they were filed, each a copy of a card's contact data under
// its next contact date. From it the user goes to an entry's card, prints
// the list, and removes an entry through the question Form1014 (never below
// three entries; the grid's own delete key removes a row at once). Its
// cells are edited in place; the date cell takes a date only. The card
// fills it ("Skicka till Uppföljning") and opens it; the module's opening
// loads it hidden, on its first entry of today, for today's notice.
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"

namespace zk::followup {

class Form1007 : public forms::Form {
public:
    explicit Form1007(forms::Application& app);

    data::DataControl Data1{*this, "Data1"};   // Folgopp
    forms::DataGrid DBGrid1{*this, "DBGrid1"};
    forms::ControlArray<forms::Label> Label2{*this, "Label2", 6};
    forms::CommandButton Command2{*this, "Command2"};   // "Ta Bort"
    forms::CommandButton Command3{*this, "Command3"};   // "Gå till Kund"
    forms::CommandButton Command4{*this, "Command4"};   // "Skriv Ut"
    forms::CommandButton Command1{*this, "Command1"};   // "Tillbaka"
    // The current entry, for the printout and "Gå till Kund".
    forms::TextBox Text1{*this, "Text1"};      // Dato
    forms::TextBox Text2{*this, "Text2"};      // Navn
    forms::TextBox Text3{*this, "Text3"};      // Kontakt
    forms::TextBox Text4{*this, "Text4"};      // Telefon
    forms::TextBox Text5{*this, "Text5"};      // Mobil
    forms::TextBox Text6{*this, "Text6"};      // Email
    forms::Label Label3{*this, "Label3"};      // Navn

    static constexpr int kDesignedGridHeight = 7230;

    // The list's own height rule: 260 for one entry, 240 × n + 30 for 2 to
    // 30; any other count keeps the height and scrolls.
    void fitGrid();
    // The height today's notice gives the list (its own table, 1 to 28
    // entries); any other count keeps the height and scrolls.
    void fitGridFromNotice();

protected:
    void Form_Load() override;

private:
    void goToCard();
    void Command4_Click();
};

// "Ta Bort Uppföljning": removes the list's current entry.
class Form1014 : public forms::Form {
public:
    explicit Form1014(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};   // "Ta Bort"
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

protected:
    void Form_Load() override;

private:
    void Command1_Click();
};

} // namespace zk::followup
