// The register card: one record of a card register (kund of Kunde.mdb for
// the customer follow-up, kund of Medlem.mdb for the members) at a time, in
// 37 bound boxes, with everything the two cards do alike:
//
//   - browsing, a new card with its "Spara", storing the card on "Tillbaka",
//     deleting the shown card down to the register's minimum, and the
//     save-first rule that keeps the other buttons from leaving a new card;
//   - the field rules: "|" and "'" swallowed and Enter moving along the
//     seventeen contact fields, the length notice of every bound box, the
//     date test of the two date boxes, the town or post code completed from
//     the card's copy of the post-code book;
//   - the three panels (notes, document list, the address block for the
//     clipboard), the calendar that fills the next contact or invoice date,
//     the count of the register, the help box;
//   - the search panel: the type-ahead name search, the exact search on any
//     other field that steps from match to match while the user answers
//     yes, and the collecting of a search's matches into the work table
//     Folgupp, which the card's list window shows;
//   - the printed card.
//
// A card window derives from RegisterCard, hands it its texts (CardTexts:
// file, field codes, captions, notices) and adds its own buttons, windows
// and rules through the hooks below:
//
//     class Form1001 : public followup::RegisterCard {
//     public:
//         explicit Form1001(forms::Application& app) : RegisterCard(app, "Form1001", kFollowUpTexts) { ... }
//     protected:
//         void showSaveError() override { app().show<FormMsgF1008>(); }
//         void showDeleteQuestion() override { app().show<Form1003>(); }
//         ...
//     };
//
// The two states, told apart only by the visibility of "Spara" (Command32):
//
//     browsing ──"Ny"──▶ new card ──"Spara"──▶ browsing (on the card stored)
//        │                   │
//        └──── "Tillbaka" stores the card shown and closes the window
//
// The record shown is always in editing: every handler that moves Data1
// ends by starting an edit of the record reached, and Data1 writes the
// changed boxes when it moves on or the window closes.
//
// A step of another window that moves Data1 while a new card is entered
// (a list beside the card going to a card, a run into the register) has
// the card stored as "Spara" stores it first; when "Spara" refuses it, the
// card stays new and the other window's step stops.
#pragma once

#include "common/help_box.h"
#include "customers/post_code_book.h"
#include "platform/data/changed_elsewhere.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <array>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace zk::followup {

// A notice of the generic notice window FormMsgF55: caption and text.
struct Notice {
    const char* caption;
    const char* text;
};

// The two-line notice FormMsgF54.
struct TwoLineNotice {
    const char* caption;
    const char* line1;
    const char* line2;
};

// What a search on one option says when nothing, or nothing further,
// matches.
struct SearchNotices {
    Notice none;
    Notice noFurther;
};

class RegisterCard;

// How the printed card sets its lines. Both print the same fields at the
// same columns; they differ in how a line is ended and in the rules.
struct CardPrintStyle {
    // The rules are flat boxes 15 twips high rather than lines.
    bool boxRules = false;
    // A print zone is stepped after each caption, and the post code's line
    // and the lines from the next contact date's on are left open by a zone
    // step, each closed by the tab of the line after it.
    bool zonedFields = false;
};

// Everything one card names or says otherwise than the other.
struct CardTexts {
    const char* caption;            // of the window
    const char* database;           // "c:\\Tavrino\\Kunde.mdb"
    customers::PostCodeBook postCodes;
    const char* codePrefix;         // "1001-": the feltkode is the prefix and the box's number
    const char* typeName;           // "Kundtyp": caption, option and notice name of Kundetype
    const char* browseCaption;      // Label42
    const char* countCaption;       // Label24
    const char* newButton;          // Command1
    const char* deleteButton;       // Command2
    const char* searchButton;       // Command4
    const char* overviewButton;     // Command27
    const char* printTitle;         // the printed card's heading
    // The message box of Data1's own failures (the close box, a file that
    // cannot be opened), before the data control's own message.
    const char* dataErrorText;

    // Hover help (shown only with the company's help texts on).
    const char* newHelp;            // Command1
    const char* transferHelp;       // Command14, Command16
    const char* transferBoxHelp;    // Text18
    const char* searchHelp;         // Command4

    // The save-first rule: what each refused button says while a new card
    // is unsaved.
    Notice saveFirstNew;
    Notice saveFirstDelete;
    Notice saveFirstSearch;
    Notice saveFirstPrint;
    Notice saveFirstCount;
    Notice saveFirstOverview;
    Notice blankName;               // "Tillbaka" with an empty name

    common::HelpPlace helpPlace;
    TwoLineNotice tooFewToDelete;   // the register's minimum

    // The stepping search: the notices of each option but "Namn", in the
    // order of the options (Option2 "Adress" ... Option18 "Val 4", as
    // kSearchOptions lists them), and the question asked after each match
    // (for the last option, Option18, lastQuestion).
    std::array<SearchNotices, 16> searchNotices;
    const char* question;
    const char* lastQuestion;

    // "Sök och Lista": the notice of an option that cannot share values,
    // the notice of no match, and which box of the found card goes into
    // Folgupp's Kontakt (the contact, or the member's mobile number).
    TwoLineNotice listOnlyShared;
    Notice listNoMatch;
    forms::TextBox RegisterCard::*listSecondBox;

    CardPrintStyle printStyle{};
};

class RegisterCard : public forms::Form {
public:
    RegisterCard(forms::Application& app, std::string name, const CardTexts& texts);

    const CardTexts& texts() const { return texts_; }

    // The record, bound to Data1, each box with its caption.
    forms::Label Label44{*this, "Label44"};
    forms::TextBox Text1{*this, "Text1"};      // Navn
    forms::Label Label45{*this, "Label45"};
    forms::TextBox Text2{*this, "Text2"};      // Adresse
    forms::Label Label46{*this, "Label46"};
    forms::TextBox Text3{*this, "Text3"};      // Adresse2
    forms::Label Label47{*this, "Label47"};
    forms::TextBox Text4{*this, "Text4"};      // Postnr
    forms::Label Label48{*this, "Label48"};
    forms::TextBox Text5{*this, "Text5"};      // Sted
    forms::Label Label49{*this, "Label49"};
    forms::TextBox Text15{*this, "Text15"};    // Kontakt
    forms::Label Label50{*this, "Label50"};
    forms::TextBox Text9{*this, "Text9"};      // Over, the e-mail address
    forms::Label Label51{*this, "Label51"};
    forms::TextBox Text6{*this, "Text6"};      // Telefon
    forms::Label Label52{*this, "Label52"};
    forms::TextBox Text8{*this, "Text8"};      // Mobil
    forms::Label Label53{*this, "Label53"};
    forms::TextBox Text7{*this, "Text7"};      // Fax
    forms::Label Label54{*this, "Label54"};
    forms::TextBox Text12{*this, "Text12"};    // Kontaktdato
    forms::CommandButton Command19{*this, "Command19"};   // "Ny": the calendar for Text12
    forms::Label Label55{*this, "Label55"};
    forms::TextBox Text17{*this, "Text17"};    // Fakturedato
    forms::CommandButton Command24{*this, "Command24"};   // "Ny": the calendar for Text17
    forms::Label Label56{*this, "Label56"};
    forms::TextBox Text24{*this, "Text24"};    // Kundetype
    forms::Label Label57{*this, "Label57"};
    forms::TextBox Text25{*this, "Text25"};    // Felt1
    forms::Label Label58{*this, "Label58"};
    forms::TextBox Text26{*this, "Text26"};    // Felt2
    forms::Label Label59{*this, "Label59"};
    forms::TextBox Text39{*this, "Text39"};    // Felt3
    forms::Label Label60{*this, "Label60"};
    forms::TextBox Text43{*this, "Text43"};    // Felt4

    // Browsing and the card's buttons.
    forms::Label Label42{*this, "Label42"};
    forms::CommandButton Command31{*this, "Command31"};   // "<<-"
    forms::CommandButton Command26{*this, "Command26"};   // "<-"
    forms::CommandButton Command10{*this, "Command10"};   // "->"
    forms::CommandButton Command29{*this, "Command29"};   // "->>"
    forms::CommandButton Command1{*this, "Command1"};     // new card
    forms::CommandButton Command2{*this, "Command2"};     // delete
    forms::CommandButton Command4{*this, "Command4"};     // search
    forms::CommandButton Command5{*this, "Command5"};     // "Skriv Ut"
    forms::CommandButton Command27{*this, "Command27"};   // overview
    forms::CommandButton Command9{*this, "Command9"};     // "Tillbaka"
    forms::CommandButton Command32{*this, "Command32"};   // "Spara", a new card only

    // The panels and their buttons, in pairs at one place each.
    forms::Frame Frame2{*this, "Frame2"};
    forms::CommandButton Command6{*this, "Command6"};     // "Anteckningar"
    forms::CommandButton Command7{*this, "Command7"};     // "Dölj Anteckningar"
    forms::CommandButton Command12{*this, "Command12"};   // "Dokumentlista"
    forms::CommandButton Command11{*this, "Command11"};   // "Dölj Dokumentlista"
    forms::CommandButton Command14{*this, "Command14"};   // "Överföring"
    forms::CommandButton Command13{*this, "Command13"};   // "Dölj Överföring"
    forms::Label Label1{*this, "Label1"};      // "Anteckningar"
    forms::TextBox Text10{*this, "Text10"};    // Huske1
    forms::TextBox Text11{*this, "Text11"};    // Huske2
    forms::TextBox Text13{*this, "Text13"};    // Huske3
    forms::TextBox Text14{*this, "Text14"};    // Huske4
    forms::Label Label19{*this, "Label19"};    // "Dokumentlista"
    forms::Label Label20{*this, "Label20"};    // "Datum:"
    forms::Label Label21{*this, "Label21"};    // "Dokument:"
    forms::TextBox Text28{*this, "Text28"};    // d1, e1
    forms::TextBox Text27{*this, "Text27"};
    forms::TextBox Text30{*this, "Text30"};    // d2, e2
    forms::TextBox Text29{*this, "Text29"};
    forms::TextBox Text32{*this, "Text32"};    // d3, e3
    forms::TextBox Text31{*this, "Text31"};
    forms::TextBox Text34{*this, "Text34"};    // d4, e4
    forms::TextBox Text33{*this, "Text33"};
    forms::TextBox Text36{*this, "Text36"};    // d5, e5
    forms::TextBox Text35{*this, "Text35"};
    forms::TextBox Text38{*this, "Text38"};    // d6, e6
    forms::TextBox Text37{*this, "Text37"};
    forms::TextBox Text20{*this, "Text20"};    // d7, e7
    forms::TextBox Text19{*this, "Text19"};
    forms::TextBox Text23{*this, "Text23"};    // d8, e8
    forms::TextBox Text21{*this, "Text21"};
    forms::Label Label22{*this, "Label22"};    // "För Överföring"
    forms::TextBox Text18{*this, "Text18"};    // the address block, bound to nothing
    forms::CommandButton Command16{*this, "Command16"};   // "Kopiera"

    // The count.
    forms::Label Label24{*this, "Label24"};
    forms::TextBox Text40{*this, "Text40"};

    // The search panel. The frames come before what they frame.
    forms::Frame Frame4{*this, "Frame4"};
    forms::Frame Frame5{*this, "Frame5"};
    forms::Label Label37{*this, "Label37"};    // "Söktext:"
    forms::TextBox Text16{*this, "Text16"};    // the search text
    forms::CommandButton Command18{*this, "Command18"};   // "Sök och Lista"
    forms::CommandButton Command8{*this, "Command8"};     // "Sök"
    forms::CommandButton Command17{*this, "Command17"};   // "Stäng"
    forms::Label Label23{*this, "Label23"};    // "Sök på:"
    forms::OptionButton Option1{*this, "Option1"};
    forms::OptionButton Option2{*this, "Option2"};
    forms::OptionButton Option3{*this, "Option3"};
    forms::OptionButton Option6{*this, "Option6"};
    forms::OptionButton Option4{*this, "Option4"};
    forms::OptionButton Option7{*this, "Option7"};
    forms::OptionButton Option11{*this, "Option11"};
    forms::OptionButton Option8{*this, "Option8"};
    forms::OptionButton Option10{*this, "Option10"};
    forms::OptionButton Option9{*this, "Option9"};
    forms::OptionButton Option12{*this, "Option12"};
    forms::OptionButton Option13{*this, "Option13"};
    forms::OptionButton Option14{*this, "Option14"};
    forms::OptionButton Option15{*this, "Option15"};
    forms::OptionButton Option16{*this, "Option16"};
    forms::OptionButton Option17{*this, "Option17"};
    forms::OptionButton Option18{*this, "Option18"};

    // The calendar, over the card.
    forms::MonthView MonthView1{*this, "MonthView1"};
    forms::CommandButton Command28{*this, "Command28"};   // "Avbryt"
    forms::Label Label18{*this, "Label18"};    // hidden: the calendar's mode

    forms::TextBox Text41{*this, "Text41"};    // help box
    common::HoverHelp help{Text41};

    // The data controls and their hidden carriers.
    data::DataControl Data1{*this, "Data1"};   // kund, in the order of the names
    data::DataControl Data2{*this, "Data2"};   // Folgupp, the search's matches
    data::DataControl Data6{*this, "Data6"};   // the card's copy of the post-code book
    forms::Label Label34{*this, "Label34"};    // Folgupp.Variabel
    forms::Label Label39{*this, "Label39"};    // Folgupp.Navn
    forms::Label Label41{*this, "Label41"};    // Folgupp.Kontakt
    forms::Label Label43{*this, "Label43"};    // Folgupp.Telefon
    forms::Label Label38{*this, "Label38"};    // Postnrba.Postnr
    forms::Label Label17{*this, "Label17"};    // Postnrba.Sted

    // The calendar's modes.
    static constexpr const char* kNextContact = "NKD";
    static constexpr const char* kNextInvoice = "NFD";

    // A new card is entered and not stored yet ("Spara" is visible).
    bool isNewCard() const { return Command32.visible(); }

    // The search: one run with the chosen option and the search text.
    void soke();
    // Prints one line of the card (name, contact, telephone) on the printer.
    void skrivlinje();
    // Shows the search panel with an empty search box that has the focus
    // (emptying a box that held text runs the name search).
    void showSearchPanel();
    // The opening every way into the card ends with: the search panel, and
    // the records of the card's data controls in editing.
    void openForUse();
    // The new card (the card's "Ny" button).
    void newCard();
    // Deletes the shown card unless the register holds three cards or
    // fewer (then the refusal); closes `question` either way.
    void deleteShown(forms::Form& question);
    // Opens the calendar in a mode, at its place, with "Avbryt".
    void openCalendar(const char* mode);
    // The card's own report of a failed write or move: a card another
    // program changed or removed since it was read by the one question,
    // the answer carried out (data::answerChangedElsewhere; a removed card
    // may be stored as a new card: a changed one keeps its name, which no
    // two cards share) and returned; a storage failure as what it is,
    // anything else as the card's save-error notice (OtherFailure).
    data::WayOn reportSaveFailure(const std::exception& e);
    // The write of a step of the card that goes elsewhere: `write`, a
    // failure told by reportSaveFailure. True when the step goes on: the
    // card written, or, after another program's change, stored as a new
    // card or (AfterReadAnew::GoOn: "Tillbaka", the close box) read anew
    // (data::stepGoesOn); otherwise the card stays as the answer left it.
    bool writtenForStep(const std::function<void()>& write,
                        data::AfterReadAnew afterReadAnew = data::AfterReadAnew::Stop);
    // The same for a step whose move, find or refresh (`action`) would
    // write what was typed: it is written first (DataControl::writeBefore).
    bool writtenBefore(int action);

    // Puts the current record of Data1 into editing (after a move or find);
    // in a register without cards, a blank new card.
    void editCurrent();
    // In a register without cards: the blank new card, which what is typed
    // into it makes the first card, begun unless it is; true. False, and
    // nothing done, when the register holds cards.
    bool standOnBlankCard();
    // The blank new card of an empty register, with nothing typed into it.
    bool isBlankFirstCard();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    // Every close writes the card first: one another program changed or
    // removed meanwhile is told by the one question, and the card stays
    // open while the user keeps what was typed. Another failure is told by
    // the data control's write as the window closes.
    void Form_QueryUnload(bool& cancel, bool byUser) override;

    // The card's own windows: the save-error notice, the delete question,
    // the list window of a search (shown with the heading of its first
    // column; it re-reads Folgupp when it was open already), and what
    // "Tillbaka" closes after the card.
    virtual void showSaveError() = 0;
    virtual void showDeleteQuestion() = 0;
    // The overview, which closes the card (after the save-first rule; a
    // failure ends it silently).
    virtual void openOverview() = 0;
    virtual void showSearchList(const std::string& heading) = 0;
    virtual void closeCompanions() = 0;
    // A date picked in a mode of the window's own (the card's are "NKD"
    // and "NFD"), before the calendar closes.
    virtual void dateInMode(const std::string& /*mode*/, const std::string& /*date*/) {}
    // The records of the window's own data controls put into editing, in
    // the opening (openForUse), after Data2's and before Data6's.
    virtual void editOwnRecords() {}

    // The card's own buttons that the panels and "Ny" show or hide: the
    // transfer block's "->" and "Uppgradering" (either may be null).
    void setPanelCompanions(forms::CommandButton* refreshTransfer, forms::CommandButton* upgrade);
    // The save-first rule: true, having shown the notice, while a new card
    // is unsaved.
    bool refuseWhileNew(const Notice& notice);

    // The count of the register: the card left written, every card of the
    // file counted, the card on its first card again.
    void countCards();
    // The count button's click: the count, and the blank card again in a
    // register without cards.
    void countButton();
    // Fills the address block from the boxes as they stand.
    void fillTransferBlock();

private:
    void designRecord();
    void designButtons();
    void designPanels();
    void designSearchPanel();
    void wireFieldRules();
    void wireButtons();

    // "Spara": the new card stored and found again among the names, the
    // card back in browsing. False, the card's notice told and the card
    // still new, when it is refused.
    bool save();
    // What the card shows, stored as a new card and shown in its place
    // among the names: the way on for a card another program deleted.
    void storeAsNewCard();
    void goBack();
    void browse(data::DataControl::Arrow arrow);
    void searchCard();
    void hideSearchPanel();
    void searchAndList();
    void printCard();
    void checkDate(forms::TextBox& box, const char* mode, const char* code);
    void datePicked();

    // The panels.
    void showNotes();
    void hideNotes();
    void showDocuments();
    void hideDocuments();
    void showTransfer();
    void hideTransfer();
    void copyTransfer();
    void setNotes(bool shown);
    void setDocuments(bool shown);
    void setTransfer(bool shown);

    std::vector<forms::Control*> searchPanel();
    std::vector<forms::Control*> browseRow();

    const CardTexts& texts_;
    forms::CommandButton* refreshTransfer_ = nullptr;
    forms::CommandButton* upgrade_ = nullptr;
};

// Puts the current record of a data control into editing; a table without
// records has none.
void editIfAny(data::DataControl& data);

// The search options in the order of the panel, top down: the button, its
// caption (null for the type option, whose caption is the card's type
// name), the field of kund, and the heading of the listed field in the
// list window of "Sök och Lista" (null: the option lists nothing; the type
// option's heading is the type name and ":").
struct SearchOption {
    forms::OptionButton RegisterCard::*button;
    const char* caption;
    const char* field;
    const char* listHeading;
};
extern const std::array<SearchOption, 17> kSearchOptions;

// The 37 bound boxes: field, caption on the card and in the notices, limit
// (0 for the two date boxes, which are tested as dates).
struct CardField {
    forms::TextBox RegisterCard::*box;
    const char* field;
    int number;             // of the box: the feltkode's number
    const char* noticeName; // null for the type field (the card's type name)
    int limit;
};
extern const std::array<CardField, 37> kCardFields;

} // namespace zk::followup
