// The time registration's customer register "Tids Registrering -
// Kundregister", Form108: one customer of Kunde in kunde2.mdb at a time, with
// the numbers of its time lists (a0 … a99, twelve shown beside a scroll
// bar). The user adds customers, browses with the browse bar, finds a
// customer by name or customer number, has the first free customer number
// proposed, has the town or post code completed from the post-code book
// POSTNR7.MDB, opens one of the customer's lists with a double click, prints
// the card or the list of all customers, and opens the deletion, the list
// by number and the transfers from the invoicing register.
//
// The register is held in the order of the names, so that the name search
// (the first customer whose name is not less than the text) and a customer
// added later are found. It is also the time-list editor's shared record:
// every saved time list registers its customer here through Data1, loading
// the window hidden when it is not open.
//
// Browsing, adding and closing write the shown customer; no button saves. A
// write the file refuses (an empty name, a text over its column) shows
// FormMsgF108 and then the data control's own message; a name another
// customer carries is told by that message alone, and a full disk or a file
// that cannot be used as what it is. The customer keeps what was typed.
// "Ny", "Sök", the searches, the first free number, "Tillbaka", the double
// click on a list number and the close box write first, and a refused write
// keeps the register where it is. A customer another program changed or
// removed since the register read it is asked about (changed_customer.h):
// read anew, stored as a new customer, or kept in the window, unwritten.
#pragma once

#include "common/help_box.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"

namespace zk::timereg {

class Form108 : public forms::Form {
public:
    explicit Form108(forms::Application& app);

    forms::CommandButton Command1{*this, "Command1"};   // "Ny"
    forms::CommandButton Command4{*this, "Command4"};   // "Sök"
    forms::CommandButton Command3{*this, "Command3"};   // "Gå till tidlista"
    forms::CommandButton Command2{*this, "Command2"};   // "Ta Bort"
    forms::CommandButton Command5{*this, "Command5"};   // "Skriv ut"
    forms::CommandButton Command7{*this, "Command7"};   // "Skriv ut Kundlista"
    forms::CommandButton Command6{*this, "Command6"};   // "Tavrino"
    forms::CommandButton Command9{*this, "Command9"};   // "Tillbaka"

    // The search panel.
    forms::Label Label16{*this, "Label16"};             // "Sök på Namn:"
    forms::TextBox Text16{*this, "Text16"};             // the name search
    forms::CommandButton Command8{*this, "Command8"};   // "Stäng"
    forms::Label Label15{*this, "Label15"};             // "Sök på Kundnummer:"
    forms::TextBox Text12{*this, "Text12"};             // the number search

    // The customer, bound to Data1.
    forms::Label Label12{*this, "Label12"};             // "Kundnummer:"
    forms::TextBox Text11{*this, "Text11"};             // Felt1
    forms::CommandButton Command10{*this, "Command10"}; // "Finn 1:a lediga nr"
    forms::Label Label2{*this, "Label2"};
    forms::TextBox Text1{*this, "Text1"};               // Navn
    forms::Label Label3{*this, "Label3"};
    forms::TextBox Text2{*this, "Text2"};               // Adr1
    forms::Label Label4{*this, "Label4"};
    forms::TextBox Text3{*this, "Text3"};               // Adr2
    forms::Label Label5{*this, "Label5"};
    forms::TextBox Text4{*this, "Text4"};               // Postnr
    forms::Label Label14{*this, "Label14"};
    forms::TextBox Text5{*this, "Text5"};               // Sted
    forms::Label Label6{*this, "Label6"};
    forms::TextBox Text15{*this, "Text15"};             // Kontakt
    forms::Label Label7{*this, "Label7"};
    forms::TextBox Text9{*this, "Text9"};               // Annet, the e-mail address
    forms::Label Label8{*this, "Label8"};
    forms::TextBox Text6{*this, "Text6"};               // Tlf
    forms::Label Label9{*this, "Label9"};
    forms::TextBox Text8{*this, "Text8"};               // Mob
    forms::Label Label10{*this, "Label10"};
    forms::TextBox Text7{*this, "Text7"};               // Fax

    // The customer's time-list numbers.
    forms::ControlArray<forms::Label> Fakt{*this, "Fakt", 1};   // "Tidlistor:"
    forms::ControlArray<forms::Label> a{*this, "a", 100};
    forms::VScrollBar VScroll1{*this, "VScroll1"};
    forms::ControlArray<forms::Line> Line9{*this, "Line9", 3};
    forms::ControlArray<forms::Line> Line14{*this, "Line14", 1};

    data::DataControl Data1{*this, "Data1"};            // Kunde of kunde2.mdb, the browse bar
    data::DataControl Data6{*this, "Data6"};            // the post-code book POSTNR7.MDB
    forms::Label Label38{*this, "Label38"};             // Data6: Postnr
    forms::Label Label18{*this, "Label18"};             // Data6: Sted
    forms::Label Label13{*this, "Label13"};             // the shown name while the first free number is sought

    forms::TextBox Text41{*this, "Text41"};             // help box
    common::HoverHelp help{Text41};

    // The number list's view for a scroll value (customers::showNumberSlots).
    void showNumbers(int v);
    // A register without customers stands on a new one, so that what the
    // user types there is a customer.
    void standOnNewWhenEmpty();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, bool byUser) override;

private:
    // Writes the shown customer before a step of the user's leaves it; true
    // when the step may go on (customers::stepOverChangedCustomer).
    bool leaveShown(data::AfterReadAnew afterReadAnew = data::AfterReadAnew::Stop);
    void layOut();
    void wireFields();
    void Command1_Click();
    void Command4_Click();
    void Command9_Click();
    void Command10_Click();
    void a_DblClick(int index);
    void Data1_MouseMove();
    // Printouts (time_customer_printouts.cpp).
    void Command5_Click();
    void Command7_Click();
};

} // namespace zk::timereg
