// The member card "Medlems Register": the register card (followup/
// register_card.h) over kund of Medlem.mdb, one member at a time, with the
// card's own count "Räkna", its delete question and its save-error notice.
//
// The card opens from the module menu Form2005 ("Medlems Register") and
// from the overview Form2004, always through openForUse: the search panel
// with an empty search box that has the focus, the records in editing.
// "Sök och Lista" fills Folgupp with the matches, each with the member's
// mobile number in its Kontakt, for the list window Form2006.
//
// "Tillbaka" stores the member shown and closes the card, the list of a
// search and the overview. Member invoicing (Form2000 and its runs) reads
// kund through data controls of its own and never writes it.
#pragma once

#include "followup/register_card.h"

namespace zk::members {

class Form2003 : public followup::RegisterCard {
public:
    explicit Form2003(forms::Application& app);

    forms::CommandButton Command21{*this, "Command21"};   // "Räkna"
    forms::Label Label40{*this, "Label40"};                // hidden

protected:
    void showSaveError() override;
    void showDeleteQuestion() override;
    void openOverview() override;
    void showSearchList(const std::string& heading) override;
    void closeCompanions() override;

private:
    // Shows Label40; nothing calls it.
    void visLabel40();
};

// The member card for a window that moves it to a member: the open card,
// or the card opened anew for use when it is closed.
Form2003& cardInUse(forms::Application& app);

// The delete question "Ta Bort Medlem" over the card: "Ta Bort" deletes the
// member shown at the moment of the click, down to three members.
class Form2007 : public forms::Form {
public:
    explicit Form2007(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};   // "Ta Bort"
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

protected:
    void Form_Load() override;
};

// "Ändringar kan inte sparas": the card could not write or move.
class FormMsgF2008 : public forms::Form {
public:
    explicit FormMsgF2008(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    forms::Label Label3{*this, "Label3"};
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

protected:
    void Form_Load() override;
};

} // namespace zk::members
