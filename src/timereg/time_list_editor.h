// The time-list editor "Tidlistor", Form105: one time list of timer in
// time.mdb at a time, its header, its 18 activity lines and its hours and
// amounts per work type, kept open for editing as the current record of
// Data1, which is also the browse bar between the lists.
//
// The window is the shared record of the time lists. The pickers (Form100,
// Form107, Form142), the overviews and the time registration's windows
// write into its controls, position it through timereg::visTidlista
// (time_list_windows.h) and call regne5; none repeats the opening steps.
//
//   not loaded --touch--> loaded (Data1 on the first list, recomputed)
//   --visTidlista: the list shown written first, Data1 moved, in editing,
//   nullstillTimer, regne5--> open list --browse / Sök / Ny Tidlista /
//   Kopiera (each writes the open list first)--> another open list ...
//   --Tillbaka / Gå till Kund (save first)--> not loaded
//
// Every write of a list first fills the empty dates and work types of its
// 18 lines (NollAut4, from Data1's Validate) and refuses a number typed into
// Text8 that another list carries. A data error shows FormMsgF105, then the
// data control's own message.
//
// Errors: regne5 and the field handlers stop silently at their first failure
// and keep what they wrote. lagreTidlista raises on any failure; the save
// sites then run lagringFeilet (the line repair and FormMsgF105).
#pragma once

#include "common/help_box.h"
#include "common/line_delete_question.h"
#include "platform/data/changed_elsewhere.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zk::timereg {

// The number of activity lines of a time list.
inline constexpr int kTimeLines = 18;

// What a save does once the list is written and its customer registered.
enum class AfterSave { Stay, Close, ShowCustomer };

class Form105 : public forms::Form {
public:
    explicit Form105(forms::Application& app);

    // ---------------------------------------------------------------- data
    data::DataControl Data1{*this, "Data1"};   // timer of c:\Tavrino\time.mdb, "Bläddra Mellan Listorna"
    data::DataControl Data6{*this, "Data6"};   // the post-code book POSTNR6.MDB, read only

    // ------------------------------------------------------ header (bound)
    forms::TextBox Text8{*this, "Text8"};     // Listenr ("#####")
    forms::TextBox Text9{*this, "Text9"};     // Fakturert, "Ja" or "Nej", read only
    forms::CheckBox Check1{*this, "Check1"};  // Check1: invoiced
    forms::TextBox Text12{*this, "Text12"};   // Utforer, the performer
    forms::TextBox Text31{*this, "Text31"};   // Interntid, "Ja" or "Nej", read only
    forms::CheckBox Check3{*this, "Check3"};  // Internch: an internal-time list
    forms::TextBox Text13{*this, "Text13"};   // Oppdrag, the assignment
    forms::TextBox Text1{*this, "Text1"};     // Navn
    forms::TextBox Text2{*this, "Text2"};     // Adr
    forms::TextBox Text3{*this, "Text3"};     // Adr2
    forms::TextBox Text4{*this, "Text4"};     // Postnr
    forms::TextBox Text11{*this, "Text11"};   // Sted
    forms::TextBox Text15{*this, "Text15"};   // ref, the customer's reference
    forms::TextBox Text16{*this, "Text16"};   // knr, shown when customer numbers are used
    // The fixed-price block.
    forms::CheckBox Check2{*this, "Check2"};  // Check2: the block shown
    forms::TextBox Text6{*this, "Text6"};     // Fastpris
    forms::TextBox Text7{*this, "Text7"};     // Gjest, outstanding before this list
    forms::TextBox Text18{*this, "Text18"};   // Gjenstetter, outstanding after it
    // The summary block.
    forms::TextBox Text14{*this, "Text14"};   // Timeprko, hourly price of type 1
    forms::TextBox Text22{*this, "Text22"};   // Timeprku, type 2
    forms::TextBox Text23{*this, "Text23"};   // Timeprre, type 3
    forms::TextBox Text24{*this, "Text24"};   // Sumkontor, amount of type 1, read only
    forms::TextBox Text25{*this, "Text25"};   // Sumkunde, type 2, read only
    forms::TextBox Text26{*this, "Text26"};   // Sumreise, type 3, read only
    forms::TextBox Text27{*this, "Text27"};   // Totsum, read only
    forms::TextBox Text21{*this, "Text21"};   // Timer, whole hours in total
    forms::TextBox Text30{*this, "Text30"};   // Minutter
    forms::Label Label38{*this, "Label38"};   // timerdecko, decimal hours of type 1; hidden
    forms::Label Label41{*this, "Label41"};   // timedecku, type 2; hidden
    forms::Label Label43{*this, "Label43"};   // timedecre, type 3; hidden
    forms::Label Label45{*this, "Label45"};   // Tottimer; hidden

    // ------------------------------------------------------ unbound
    forms::TextBox Text5{*this, "Text5"};     // hours of type 1
    forms::TextBox Text17{*this, "Text17"};   // minutes of type 1
    forms::TextBox Text19{*this, "Text19"};   // hours of type 2
    forms::TextBox Text28{*this, "Text28"};   // minutes of type 2
    forms::TextBox Text20{*this, "Text20"};   // hours of type 3
    forms::TextBox Text29{*this, "Text29"};   // minutes of type 3
    forms::Label Label24{*this, "Label24"};   // finnListenr: the number of the list being saved; hidden
    forms::Label Label63{*this, "Label63"};   // today's date while NollAut4 runs; hidden
    forms::Label Label54{*this, "Label54"};   // Data6: Postnr; hidden
    forms::Label Label61{*this, "Label61"};   // Data6: Sted; hidden
    // The search by number, hidden until "Sök".
    forms::Label Label13{*this, "Label13"};   // "Sök nummer:"
    forms::TextBox Text10{*this, "Text10"};
    forms::Label Label55{*this, "Label55"};   // "Tryck Enter"

    // ------------------------------------------------------ the 18 lines
    forms::ControlArray<forms::TextBox> c{*this, "c", kTimeLines};   // date, c0..c17
    forms::ControlArray<forms::TextBox> g{*this, "g", kTimeLines};   // activity, i0..i17
    forms::ControlArray<forms::TextBox> d{*this, "d", kTimeLines};   // from, d0..d17
    forms::ControlArray<forms::TextBox> b{*this, "b", kTimeLines};   // to, b0..b17
    forms::ControlArray<forms::TextBox> e{*this, "e", kTimeLines};   // work type, a0..a17
    forms::ControlArray<forms::TextBox> a{*this, "a", kTimeLines};   // hours, not stored

    // ------------------------------------------------------ captions
    forms::Label Label1{*this, "Label1"};     // "Tidlista nr:"
    forms::Label Label2{*this, "Label2"};     // "Fakturerad:"
    forms::Label Label3{*this, "Label3"};     // "Utförare:"
    forms::Label Label4{*this, "Label4"};     // "Intern tid:"
    forms::Label Label57{*this, "Label57"};   // "Klicka här för att skapa en lista för Intern tid"
    forms::Label Label5{*this, "Label5"};     // "Uppdrag:"
    forms::Label Label6{*this, "Label6"};     // "Kund:"
    forms::Label Label8{*this, "Label8"};     // "Namn:"
    forms::Label Label9{*this, "Label9"};     // "Adress:"
    forms::Label Label10{*this, "Label10"};   // "Adress 2:"
    forms::Label Label12{*this, "Label12"};   // "Postnr:"
    forms::Label Label14{*this, "Label14"};   // "Ort:"
    forms::Label Label15{*this, "Label15"};   // "Referens:"
    forms::Label Label36{*this, "Label36"};   // "Kundnr:", shown with Text16
    forms::ControlArray<forms::Label> Label16{*this, "Label16", 6};   // the line columns' headings
    forms::Label Label58{*this, "Label58"};   // the note above the type column
    forms::Label Label25{*this, "Label25"};   // "Fast pris / Avtalat pris" beside Check2
    forms::Label Label7{*this, "Label7"};     // "Fast pris / Avtalat pris:"
    forms::Label Label11{*this, "Label11"};   // "Utestående innan denna:"
    forms::Label Label17{*this, "Label17"};   // "Utestående efter denna:"
    forms::ControlArray<forms::Label> Label26{*this, "Label26", 4};   // "Summa timmar Typ 1" … "Totalt"
    forms::ControlArray<forms::Label> Label33{*this, "Label33", 8};   // "h" and "min" of each row
    forms::Label Label30{*this, "Label30"};   // "Timpris:"
    forms::Label Label31{*this, "Label31"};   // "Summa:"
    forms::Label Label32{*this, "Label32"};   // "Totalsumma"
    forms::ControlArray<forms::Label> Label35{*this, "Label35", 4};   // "kr" after each amount

    // ------------------------------------------------------ buttons
    forms::CommandButton Command113{*this, "Command113"};   // "Ny Tidlista"
    forms::CommandButton Command112{*this, "Command112"};   // "Kopiera Tidlista"
    forms::CommandButton Command16{*this, "Command16"};     // "Sök"
    forms::CommandButton Command15{*this, "Command15"};     // "Spara"
    forms::CommandButton Command1{*this, "Command1"};       // "Lägg till Aktivitet"
    forms::CommandButton Command2{*this, "Command2"};       // "Hämta in Kund"
    forms::CommandButton Command17{*this, "Command17"};     // "Skriv ut"
    forms::CommandButton Command5{*this, "Command5"};       // "Gå till Kund"
    forms::CommandButton Command18{*this, "Command18"};     // "Tillbaka"

    forms::TextBox Text32{*this, "Text32"};   // help box
    common::HoverHelp help{Text32};

    // ------------------------------------------------------ procedures
    // Recomputes the open list from its boxes (hours per line, per work type
    // and in total, amounts, the amount outstanding after it).
    void regne5();
    // Fills the empty dates (today) and work types ("1") of the 18 lines.
    void NollAut4();
    // Empties the hours cells and the six hour and minute boxes of the work
    // types before a recomputation after a positioning.
    void nullstillTimer();
    // Copies the open list into a new list numbered after the last one.
    void kopier();

    // A list stands in the editor (none while timer is empty).
    bool hasList();
    // The list the editor made last ("Ny Tidlista", "Kopiera Tidlista"), by
    // its row: "the last list" keeps to it while the editor stands on it,
    // its customer not yet typed. 0 for none.
    std::int64_t madeList = 0;
    // A new list after the last one (the first list of an empty register
    // is number 1), with the performer, assignment and prices of the time
    // settings, written and found again by its number, in editing. False,
    // with FormMsgF105 or the storage failure shown, when it cannot be.
    bool nyTidlista();
    // The first list of an empty register: numbered as "Ny Tidlista" numbers
    // (1), with the settings' presets, recomputed, and not yet written: it
    // is written, as any list, when it is saved or left with something typed
    // into it, and one left untouched is dropped as the editor closes, so
    // that the register stays empty. False, with the failure shown, when it
    // cannot be started.
    bool startFirstList();
    // The editor stands on such a first list, nothing typed into it.
    bool untouchedFirstList();
    // Something was typed into the list shown (or written into it by another
    // window) since the editor showed it as stored; what the editor fills in
    // itself (the date of a started line) is not.
    bool typedInto();
    // The save of "Spara", "Tillbaka" and "Gå till Kund": the name check,
    // the list written and found again (with a mark of its customer owed
    // while the customer is not registered with its number,
    // customers/owed_customers.h), recomputed, its customer registered in
    // Form108 and the mark removed, then what `after` says. False when the name was blank
    // (told) or the save failed (told: FormMsgF105, the empty lines'
    // dates and types emptied again).
    bool lagreTidlista(AfterSave after = AfterSave::Stay);
    // The open list written before the editor moves to another one; false,
    // with FormMsgF105 shown and what was typed kept, when it cannot be.
    // A list another program changed or removed meanwhile is asked about
    // (answerChangedElsewhere): true when the typing was stored as a new
    // list, or dropped for the list as stored now where the move goes on
    // then (AfterReadAnew::GoOn: another window takes the editor to a list;
    // the editor's own search stops, showing the list as stored now).
    bool skrivApenLista(data::AfterReadAnew afterReadAnew = data::AfterReadAnew::GoOn);
    // The failure path of the saves: lines without an activity lose their
    // date and type again, and FormMsgF105 is shown; a list another program
    // changed or removed since the editor read it is asked about instead
    // (answerChangedElsewhere). What it came to.
    data::WayOn lagringFeilet();
    // A write refused for a list another program changed or removed since
    // the editor read it: the one question, and its answer carried out:
    // the typing stored as a new list (storeAsNewList), or dropped and the
    // list shown as stored now (a list removed: the lists as stored now,
    // leaveForStoredLists), or kept in the editor, unwritten. OtherFailure,
    // and nothing asked, for any other failure. A failure carrying out the
    // answer is told as what it is, and the typing stays (Kept).
    data::WayOn answerChangedElsewhere(const std::exception& e);
    // The editor's ways on for its data control, so that every write of the
    // list shown (a save, a move, the close box, code of another window)
    // carries the answer out alike.
    data::ChangedElsewhereWays changedListWays();
    // What the editor shows stored as a new list with a number of its own,
    // in editing: the way on for a list another program changed or removed.
    void storeAsNewList();
    // The list shown was deleted meanwhile, in the overview (deletingList)
    // or by another program with nothing typed into it: the editor leaves
    // it for the stored lists (leaveForStoredLists). True when it moved; the
    // caller tells the user when the user is there to be told. A list
    // another program deleted under the typing stays, typing and all: the
    // next write asks what becomes of it (answerChangedElsewhere).
    bool leaveDeletedList();
    // What was typed into the list shown is dropped and the editor moves to
    // the last list (the last one with a customer, as "Tidlistor" opens on),
    // or starts the first list of an empty register.
    void leaveForStoredLists();
    // The overview deletes list `number`: when the editor shows it, it is
    // left as the user comes back (leaveDeletedList).
    void deletingList(std::int64_t number);

protected:
    void Form_Load() override;
    // Coming back to the editor: a list deleted under it is left, and the
    // user told so once.
    void Form_Activate() override;

private:
    void layOut();
    void bindFields();
    // NollAut4, where keepStored gives a cell the display blanked on a line
    // without an activity the date or type its field stores: for a list with
    // nothing changed, which then stays as stored.
    void fillEmptyLines(bool keepStored);
    void wireHeader();
    void wireLines();
    void wireCommands();
    void wireHelp();

    // Commands (time_list_commands.cpp).
    void Command113_Click();
    void Command112_Click();
    void Command16_Click();
    void searchByNumber();
    void registerCustomer(AfterSave after);
    void writeNewList();
    void presetFromSettings();

    // What the editor shows of the open list, taken before a write that
    // holds the file from the list's write until it is found again (and its
    // customer owed): the list (new, or its row), what its bound controls
    // show and whether each was changed since it was shown as stored.
    struct ShownList {
        bool adding = false;
        std::int64_t row = 0;
        struct Value {
            forms::Control* control;
            std::string value;
            bool changed;
        };
        std::vector<Value> values;
        std::optional<std::vector<std::string>> asShown;
        std::map<const forms::Control*, std::string> givenDates;
        std::map<const forms::TextBox*, std::string> givenDefaults;
    };
    ShownList shownList();
    // After such a write failed and was undone (written: the list had been
    // written when it failed): the editor shows the list again as it did,
    // in editing, what was typed into it still to be written (a new list
    // stays a new list, with its number). Nothing of it is written here.
    void showAgain(const ShownList& shown, bool written);

    // What the boxes bound to Data1 hold, a date the program gave a started
    // line (givenDates_) still there counted as the empty cell it was: what
    // the program fills in itself is no typing. As they stood when the list
    // was last shown as stored, or the first list of an empty register was
    // started (noteShown).
    std::vector<std::string> listValues();
    void noteShown();
    std::optional<std::vector<std::string>> asShown_;
    bool firstListStarted_ = false;
    // The list the overview deleted while the editor showed it, by its row;
    // 0 for none.
    std::int64_t deletedHere_ = 0;
    // The list shown is no longer stored.
    bool listGone();
    // The list shown put back into editing after a failure left it out of
    // it; nothing when it cannot be.
    void backInEditing();
    // The date cells the program gave today's date as the focus came to
    // their line, with the date given; for the list shown.
    std::map<const forms::Control*, std::string> givenDates_;

    // Lines (time_list_lines.cpp).
    struct LineCellCheck {
        enum class Test { Date, Number } test;
        const char* notice;
        const char* code;
        bool recompute;
    };
    void checkOnLeave(forms::TextBox& cell, const LineCellCheck& check);
    void lineDefaults(int j);
    void selectGivenDefault(forms::TextBox& cell);
    void lineCellEntered(forms::TextBox& cell);
    bool leftEmptied(const forms::TextBox& cell) const;
    void copyLine(int j);
    // Defaults given to line cells the focus had not reached, as given; the
    // line cell the focus came to last and what it held then.
    std::map<const forms::TextBox*, std::string> givenDefaults_;
    const forms::TextBox* enteredCell_ = nullptr;
    std::string enteredText_;

    // Header (time_list_header.cpp).
    void amountLeft(forms::TextBox& box);
    void Check1_Click();
    void Check2_Click();
    void Check3_Click();
    void Text31_Change();
    void showFixedPrice(bool shown);
};

// "Vill du Ta Bort ?" of an activity line: "Ja" empties the line whose number
// the hidden Label2 holds and closes up the lines below it.
class FormMsgF56b : public common::LineDeleteQuestion {
public:
    explicit FormMsgF56b(forms::Application& app);

protected:
    void deleteLine(int row) override;
};

// The pass that closes up a time list's lines after one was emptied: for
// each line i from 0 to 16 whose date is empty while line i + 1 has one,
// line i + 1 moves up into it. A line that still holds an activity is
// never overwritten.
void closeLineGaps(Form105& editor);

// "Ändringar kan inte sparas": a time list could not be saved, or its table
// reported an error. Fixed texts; callers only show it.
class FormMsgF105 : public forms::Form {
public:
    explicit FormMsgF105(forms::Application& app);

    forms::ControlArray<forms::Label> Label1{*this, "Label1", 8};
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

protected:
    void Form_Load() override;
};

// The editor a window acts on: null, having closed `window`, when the
// editor is not loaded (a picker left open after the editor closed writes
// nothing and never loads the editor to write into its first list).
Form105* timeEditorOrClose(forms::Form& window);

// Today's date and the time of day as the line cells take them.
std::string todayText();
std::string timeOfDayText();

} // namespace zk::timereg
