// The follow-up card "Kund Uppföljning": the register card (register_card.h)
// over kund of Kunde.mdb, with the buttons of the rest of the module: the
// follow-up list ("Skicka till Uppföljning" files the customer under its
// next contact date, "Uppföljningslista" opens the list), the to-do list
// ("Att Göra"), the count, the overview, and the address update and the
// upgrade of the register synchronisation.
//
// The card opens from the main menu (openFollowUp, module_entry.h), from
// the overview and after the upgrade, always through openForUse: anew, on
// the first customer in name order, with the search panel and an empty
// search box that has the focus.
//
// "Skicka till Uppföljning" with a next contact date that is not a date
// opens the date notice and the calendar in its own mode "NKDS": the date
// picked there becomes the next contact date and files the customer under
// it. A filing that cannot be stored is reported; the card stays as it was.
#pragma once

#include "followup/register_card.h"

namespace zk::followup {

class Form1001 : public RegisterCard {
public:
    explicit Form1001(forms::Application& app);

    forms::Frame Frame3{*this, "Frame3"};      // around the buttons below
    forms::CommandButton Command20{*this, "Command20"};   // "Att Göra"
    forms::CommandButton Command22{*this, "Command22"};   // "Skicka till Uppföljning"
    forms::CommandButton Command23{*this, "Command23"};   // "Uppföljningslista"
    forms::CommandButton Command25{*this, "Command25"};   // "Räkna Antal Kunder"
    forms::CommandButton Command21{*this, "Command21"};   // "Uppdatera"
    forms::CommandButton Command30{*this, "Command30"};   // "Uppgradering"
    forms::CommandButton Command3{*this, "Command3"};     // "->": the address block again

    // The follow-up list, written through hidden labels.
    data::DataControl Data3{*this, "Data3"};   // Folgopp of Folgopp.mdb
    forms::Label Label12{*this, "Label12"};    // Dato
    forms::Label Label15{*this, "Label15"};    // Navn
    forms::Label Label27{*this, "Label27"};    // Kontakt
    forms::Label Label30{*this, "Label30"};    // Telefon
    forms::Label Label31{*this, "Label31"};    // Mobil
    forms::Label Label32{*this, "Label32"};    // Email

    // The calendar's mode of "Skicka till Uppföljning".
    static constexpr const char* kSendToList = "NKDS";

protected:
    void showSaveError() override;
    void showDeleteQuestion() override;
    void openOverview() override;
    void showSearchList(const std::string& heading) override;
    void closeCompanions() override;
    void dateInMode(const std::string& mode, const std::string& date) override;
    void editOwnRecords() override;

private:
    void Command22_Click();
    void Command23_Click();
    void Command20_Click();
    // Adds the card's customer to the follow-up list under the date in
    // Text12; the mobile number and e-mail address only when `full`.
    // Reports an entry that cannot be stored.
    void fileOnList(bool full);
};

// "Ny Kund" of the card.
void nyUppfolgingKunde(forms::Application& app);

// Closing the card on the way into the module or out of the overview,
// and opening it for use, are the module entry's (module_entry.h).

// The delete question "Ta Bort Kund" over the card: "Ta Bort" deletes the
// customer shown at the moment of the click, down to three customers.
class Form1003 : public forms::Form {
public:
    explicit Form1003(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    forms::CommandButton Command1{*this, "Command1"};   // "Ta Bort"
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

protected:
    void Form_Load() override;
};

// "Ändringar kan inte sparas": the card could not write or move.
class FormMsgF1008 : public forms::Form {
public:
    explicit FormMsgF1008(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label4{*this, "Label4"};
    forms::CommandButton Command2{*this, "Command2"};

protected:
    void Form_Load() override;
};

// Where the card's "Uppdatera" and "Uppgradering" lead: the address update
// from the customer register Form1020 (address_updates.h), shown over the
// card, and the upgrade of older follow-up data Form1042 (upgrade.h).
void visAdresseOppdatering(forms::Application& app);
void visOppgradering(forms::Application& app);

} // namespace zk::followup
