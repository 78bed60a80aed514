// The customer register: one customer of Kunde at a time, with new
// customers, browsing, the search by name or customer number, the first free
// customer number, the town or post code completed from the post-code book,
// the delivery address copied from the postal address, the customer's
// document numbers, the customer card and list, and the way to deletion.
//
// The window is also the suite's shared customer record: every save of a
// document or quote registers its customer through Data1, loading the window
// hidden when it is not open, and the deletion window and the printouts work
// on Data1's current record. Whatever the window shows is that record, and
// every opener leaves it in editing, on which the window's explicit writes
// rely.
//
// The register is presented in the order of the customers' names, so that
// browsing, the name search and the finds of the openers ("Navn >= " the
// name) land on the customer a user means.
//
//     browse ──"Skapa Ny Kund"──▶ new customer ──"Spara"──▶ browse (on it)
//        ▲                            │
//        └─────── "Tillbaka" with a name writes it and closes the window
//
// While a new customer is entered the browse buttons and the search are
// hidden, and "Skapa Ny Kund", "Sök Kund", "Ta Bort", "Gå till Faktura" and
// the printouts refuse with a notice; "Spara" is visible exactly then.
// Another window's step that moves Data1 meanwhile (a transfer or a list run
// into the register, an editor's save or its way to the customer) has the
// new customer stored as "Spara" stores it first; when "Spara" refuses it,
// it stays entered, and the other window's step stops there (an editor's
// customer registration goes beside it, as beside kept typing).
//
// Errors: the writes and moves the user starts ("Skapa Ny Kund", "Spara",
// "Tillbaka", the browse buttons, "Sök Kund", the name search as typed) show
// FormMsgF8 and keep what they did; the other handlers end silently. A data
// error of the close box shows the register's own message, followed by the
// data control's, and the window stays open over what was typed. A name
// another customer carries is told as that alone, and a full disk or a file
// that cannot be used as what it is. A customer another program changed or
// removed since the window read it is asked about at every one of these
// steps, the close box included (changed_customer.h): read anew (the
// register then shows it as stored now, and only "Tillbaka" and the close
// box go on), stored as a new customer (the step then goes on), or kept in
// the window, unwritten.
#pragma once

#include "common/help_box.h"
#include "common/key_filters.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zk::customers {

class Form8 : public forms::Form {
public:
    explicit Form8(forms::Application& app);

    // The customer, bound to Data1, with the captions beside the fields.
    forms::Label Label1{*this, "Label1"};
    forms::TextBox Text1{*this, "Text1"};          // Navn
    forms::Label Label12{*this, "Label12"};
    forms::TextBox Text11{*this, "Text11"};        // Felt1, the customer number
    forms::CommandButton Command10{*this, "Command10"};   // "Finn 1:a lediga nr"
    forms::Label Label2{*this, "Label2"};
    forms::TextBox Text2{*this, "Text2"};          // Adr1
    forms::Label Label3{*this, "Label3"};
    forms::TextBox Text3{*this, "Text3"};          // Adr2
    forms::Label Label4{*this, "Label4"};
    forms::TextBox Text4{*this, "Text4"};          // Postnr
    forms::Label Label5{*this, "Label5"};
    forms::TextBox Text5{*this, "Text5"};          // Sted
    forms::Label Label6{*this, "Label6"};
    forms::TextBox Text15{*this, "Text15"};        // Kontakt
    forms::Label Label7{*this, "Label7"};
    forms::TextBox Text9{*this, "Text9"};          // Email
    forms::Label Label8{*this, "Label8"};
    forms::TextBox Text6{*this, "Text6"};          // Tlf
    forms::Label Label9{*this, "Label9"};
    forms::TextBox Text8{*this, "Text8"};          // Mob
    forms::Label Label10{*this, "Label10"};
    forms::TextBox Text7{*this, "Text7"};          // Fax
    forms::Label Label11{*this, "Label11"};
    forms::TextBox Text10{*this, "Text10"};        // Betbet, payment days
    forms::Label Label13{*this, "Label13"};        // "dagar"
    forms::Label Label14{*this, "Label14"};        // "Leveransadress:"
    forms::CheckBox Check1{*this, "Check1"};       // the postal address as delivery address
    forms::Label Label17{*this, "Label17"};
    forms::Label Label18{*this, "Label18"};
    forms::TextBox Text13{*this, "Text13"};        // Ladr
    forms::Label Label19{*this, "Label19"};
    forms::TextBox Text17{*this, "Text17"};        // Lpostnr
    forms::Label Label20{*this, "Label20"};
    forms::TextBox Text18{*this, "Text18"};        // Lsted

    // Browsing and the search panel.
    forms::Label Label28{*this, "Label28"};        // "Spara och bläddra mellan kunder"
    forms::CommandButton Command13{*this, "Command13"};   // "<<-"
    forms::CommandButton Command14{*this, "Command14"};   // "<-"
    forms::CommandButton Command15{*this, "Command15"};   // "->"
    forms::CommandButton Command12{*this, "Command12"};   // "->>"
    forms::Label Label16{*this, "Label16"};        // "Skriv namn:"
    forms::TextBox Text16{*this, "Text16"};        // name search
    forms::CommandButton Command8{*this, "Command8"};     // "Stäng"
    forms::Label Label15{*this, "Label15"};        // "Sök på Kundnummer:"
    forms::TextBox Text12{*this, "Text12"};        // customer-number search

    forms::CommandButton Command1{*this, "Command1"};     // "Skapa Ny Kund"
    forms::CommandButton Command4{*this, "Command4"};     // "Sök Kund"
    forms::CommandButton Command2{*this, "Command2"};     // "Ta Bort"
    forms::CommandButton Command3{*this, "Command3"};     // "Gå till Faktura"
    forms::CommandButton Command16{*this, "Command16"};   // "Hämta in"
    forms::CommandButton Command5{*this, "Command5"};     // "Skriv ut"
    forms::CommandButton Command7{*this, "Command7"};     // "Skriv ut Kundlista"
    forms::CommandButton Command9{*this, "Command9"};     // "Tillbaka"
    forms::CommandButton Command6{*this, "Command6"};     // "Spara", new customers only
    forms::CommandButton Command11{*this, "Command11"};   // "Pellum", hidden: the transfer from the time register

    // The customer's document numbers a0 ... a99, twelve shown at a time.
    forms::ControlArray<forms::Label> Fakt{*this, "Fakt", 1};   // "Fakturanummer:"
    forms::ControlArray<forms::Label> a{*this, "a", 100};
    forms::VScrollBar VScroll1{*this, "VScroll1"};

    forms::TextBox Text41{*this, "Text41"};        // help box
    common::HoverHelp help{Text41};

    data::DataControl Data1{*this, "Data1"};       // Kunde of kunder.mdb
    data::DataControl Data6{*this, "Data6"};       // the post-code book POSTNR2.MDB

    // The number list's view for a scroll value: twelve places from v (from
    // 88 for v of 89 and more) in the twelve rows, every other place hidden.
    void showNumbers(int v);
    bool isNewCustomer() const { return Command6.visible(); }

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, bool byUser) override;

private:
    void designFields();
    void designButtons();
    void designNumbers();
    void wireFields();

    // Writes the shown customer (the record in editing, or the new one).
    void writeShown();
    // Puts the current customer into editing after a move or a find.
    void editCurrent();
    void setBrowsing(bool on);
    void setSearchPanel(bool on, bool numberSearch);
    // The notice of a button refused while a new customer is entered.
    bool refuseWhileNew(const std::string& text);
    void reportWriteFailure();
    // A step of the user's that writes or leaves the shown customer
    // (stepOverChangedCustomer); another failure is told by
    // reportWriteFailure, or ends the step silently.
    bool userStep(const std::function<bool()>& step, bool tellOtherFailures = true,
                  data::AfterReadAnew afterReadAnew = data::AfterReadAnew::Stop);

    void Command1_Click();
    // "Spara": the new customer written and found again in the order of
    // names, the window back in browsing on it. False, the register's
    // notice told and the customer still entered, when it is refused.
    bool newCustomerStored();
    void Command9_Click();
    void browse(data::DataControl::Arrow arrow);
    void Command4_Click();
    void Text16_Change();
    void Text16_KeyPress(int& keyAscii);
    void Text12_Change();
    void Command10_Click();
    void Command2_Click();
    void Command3_Click();
    void Check1_Click();
    void a_DblClick(int index);
    // Printouts (customer_printouts.cpp).
    void Command5_Click();
    void Command7_Click();
    void printCard();
    void printList();

    common::CtrlShortcuts ctrlKeys_;
};

// "Finn 1:a lediga nr": the first number that no customer holds, counting up
// by one from the number of the first customer in the register's order that
// has one (1 when none has), written into the shown customer's empty number
// field. The walk writes the shown customer when it leaves it.
void giveFirstFreeNumber(Form8& window);

// Whose the document numbered `number` in fakt is, for a customer of the
// register: its name, its customer number (Felt1) and its record's row in
// Kunde (0 for a customer not yet written). A document that carries a
// customer number (Kundnr) is the customer's with that number. One that
// carries none is the customer's of its name (letter case aside), or, when
// no other customer of the register carries that name (its customer was
// renamed since), the customer's whose list holds the number.
enum class DocumentOwner {
    None,        // no document carries the number
    Customer,    // the customer's own
    Another,     // another customer's (the list's number may be a quote's)
};
struct ListedCustomer {
    std::string name;
    std::string number;
    std::int64_t row = 0;
};
DocumentOwner documentOwner(std::int32_t number, const ListedCustomer& customer);

} // namespace zk::customers
