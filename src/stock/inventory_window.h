// The inventory window: the items of one stock location in a list with a
// detail panel, the search by the first letters of an item's name, new
// items, the value of the current item's holding, and the way to the
// location's dialogs, totals, printouts and transfers.
//
// The window binds its list (Data1) to the location's table LagerN of the
// stock database when it loads, from valgtLager in the holder Form4001, and
// its name field to record N of the table Navn (Data2) each time it becomes
// active. Closing it stores the name. The stock window reopens it when the
// user chooses another location while it is open.
//
// The detail panel (six labels and fields) has three states:
//
//     list ──"Visa detaljer", double click──▶ viewing ──"Tillbaka" (saves)──▶ list
//       │                                        │
//       └───────────────"Ny"──────▶ new item ◀───┘"Ny"
//                                   │  "OK" (saves), "Avbryt" (keeps the
//                                   ▼   typed item pending, written by the
//                                  list  next move or the close)
//
// A step that leaves the new item (the search, the list, "Ny", the sum, the
// printouts, the zeroing and emptying questions, the transfer's
// "Tillbaka") stores it first as "OK" does and goes on from the list; when
// "OK" refuses it the step stops and the new item stays open.
//
// Errors: the window's own handlers stop silently at their first failure
// and keep what they did, except the sum and the holding list, which open
// FormMsgF52, and the saves of the detail panel ("OK", "Tillbaka"): an
// item another program changed or deleted meanwhile is asked about (read it
// anew, store the typing as a new item, or keep the typing in the panel), a
// failure of the disk or the file is told as what it is, and any other
// refusal opens the notice FormMsgF4013. A broken stock database is reported once in
// an opening of the window; a value refused at the close is reported once,
// naming its field, and dropped.
#pragma once

#include "platform/data/changed_elsewhere.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace zk::stock {

struct PrintLayout;

class Form4013 : public forms::Form {
public:
    explicit Form4013(forms::Application& app);

    // What was typed into the shown item, written before a step off it ("Ny",
    // a run over the items): typing the user keeps at the question of
    // another program's change stays, and so does the item read anew; false
    // then, and when the write failed, which is told as what it is.
    bool shownItemWritten();

    forms::Label Label18{*this, "Label18"};
    forms::TextBox Text2{*this, "Text2"};        // the location's name (Navn of Data2)
    forms::Label Label1{*this, "Label1"};        // "Lager N"
    forms::Label Label13{*this, "Label13"};      // the list's column headings
    forms::Label Label14{*this, "Label14"};
    forms::Label Label10{*this, "Label10"};
    forms::Label Label15{*this, "Label15"};
    forms::Label Label16{*this, "Label16"};
    forms::Label Label11{*this, "Label11"};
    forms::DataGrid DBGrid1{*this, "DBGrid1"};
    forms::Label Label9{*this, "Label9"};
    forms::TextBox Text9{*this, "Text9"};        // search
    forms::CommandButton Command2{*this, "Command2"};    // "Skriv Ut för Inventering"
    forms::CommandButton Command10{*this, "Command10"};  // "Skriv Ut Behållning"
    forms::CommandButton Command11{*this, "Command11"};  // "Summera på skärm"
    forms::Label Label19{*this, "Label19"};
    forms::TextBox Text11{*this, "Text11"};      // the location's total value
    forms::CommandButton Delete{*this, "Delete"};
    forms::CommandButton Command4{*this, "Command4"};    // "Ny"
    forms::CommandButton Command8{*this, "Command8"};    // "Visa detaljer"
    // The detail panel.
    forms::Label Label2{*this, "Label2"};
    forms::TextBox Text1{*this, "Text1"};        // Vare
    forms::Label Label4{*this, "Label4"};
    forms::TextBox Text3{*this, "Text3"};        // Info
    forms::Label Label8{*this, "Label8"};
    forms::TextBox Text17{*this, "Text17"};      // Beholdning
    forms::Label Label6{*this, "Label6"};
    forms::TextBox Text4{*this, "Text4"};        // Pris
    forms::Label Label3{*this, "Label3"};
    forms::TextBox Text5{*this, "Text5"};        // Antall
    forms::Label Label7{*this, "Label7"};
    forms::TextBox Text14{*this, "Text14"};      // Enhet
    forms::Label Label22{*this, "Label22"};
    forms::TextBox Text6{*this, "Text6"};        // value of the current item's holding
    forms::CommandButton Command1{*this, "Command1"};    // "OK"
    forms::CommandButton Command6{*this, "Command6"};    // "Avbryt"
    forms::CommandButton Command3{*this, "Command3"};    // "Tillbaka"
    forms::CommandButton Command7{*this, "Command7"};    // "Huvud Menyn"
    forms::CommandButton Add{*this, "Add"};              // transfer
    forms::CommandButton Command9{*this, "Command9"};    // "Nollställ behållningen"
    forms::CommandButton Command5{*this, "Command5"};    // "Töm lagret"
    // Defaults of the next new item: the last item saved with "OK".
    forms::Label Label5{*this, "Label5"};        // Enhet
    forms::Label Label12{*this, "Label12"};      // Beholdning
    forms::Label Label20{*this, "Label20"};      // Pris
    forms::Label Label21{*this, "Label21"};      // Antall
    forms::Label Label17{*this, "Label17"};      // an item's value on its way to the holding list
    data::DataControl Data1{*this, "Data1"};     // the location's items
    data::DataControl Data2{*this, "Data2"};     // the location names

    // The location the window was loaded on, 1 to 10; 0 when valgtLager
    // named none.
    int location() const { return location_; }
    // Which opening of the window this is: every load counts one up, so a
    // dialog asked in one opening can tell that the window it asked about
    // has been closed, even when the window is open again.
    int opening() const { return opening_; }

    // tilpassListe: the list's height follows the number of items, 30 + 210
    // twips an item for 1 to 16 items; otherwise it keeps its height and
    // scrolls.
    void tilpassListe();
    // One row of the holding list from the current item and Label17.
    void skrivBeholdningslinje();
    // One row of the count sheet from the current item.
    void skrivTellelinje();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, bool byUser) override;
    void Form_Unload() override;

private:
    void setDetailVisible(bool visible);
    // One write of the close; a refusal is reported, naming its field, and
    // the source's unwritten values are dropped.
    void writeOnClose(data::DataControl& source, const std::function<void()>& write);
    // A data failure of load, activation or close, in the data control's
    // own words; each failure is reported once in an opening of the window,
    // not again at every activation.
    // Each class of failure once; its message, or else the data control's
    // text of its class.
    void reportDataFailure(int errorNumber, const std::string& message = {});
    void showValue();
    data::WayOn carryOutChangedItem(const std::exception& e);
    // Moves Data2 to the location's record of Navn, in editing.
    void moveToName();
    // The name typed over the location's record of Navn, which another
    // program changed or deleted since it was read: the one question,
    // without a store as new (Navn holds one record per location), and the
    // way chosen carried out; read anew, the name shows the record as
    // stored. OtherFailure, and nothing asked, for any other failure; a
    // failure while reading anew raises.
    data::WayOn carryOutChangedName(const std::exception& e);
    void reportSaveFailure(const std::exception& e);
    bool panelDoneAfter(const std::exception& e);
    bool newItemStored();
    void Command3_Click();
    void Command4_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void DBGrid1_DblClick();
    void Text9_GotFocus();
    // Totals and printouts (inventory_totals.cpp).
    void Command2_Click();
    void Command10_Click();
    void Command11_Click();
    // Walks the location's items in the list's order, each current in turn
    // and shown in the bound fields; every item the location held.
    void walk(const std::function<void()>& process);
    // Prints one document per copy chosen in the printer dialog: the page
    // head before the first item, a row per item, the end. Raises on a
    // failure; a cancelled dialog raises CancelPressed.
    void printCopies(const PrintLayout& layout);
    // The message of a sum or holding list stopped by an item's values.
    void reportBlankValues();
    // The message of a count sheet that could not be printed.
    void reportPrintFailure(const std::exception& e);

    int location_ = 0;
    int opening_ = 0;
    std::set<int> reportedFailures_;
    std::exception_ptr closeFailure_;   // the close's write of the item, refused (Form_QueryUnload)
    std::exception_ptr nameFailure_;    // the close's write of the name, refused (Form_QueryUnload)
    bool nameKept_ = false;             // brought back by the close over a name kept: no move at activation
    // The value box's last computation: the two texts, the regional settings
    // it was made under, and its text (none when they were no amounts).
    struct ValueComputed {
        bool made = false;
        std::string holding;
        std::string price;
        std::uint64_t locale = 0;
        std::optional<std::string> text;
    };
    ValueComputed value_;
};

// Closes the inventory window when it is open. Its close writes the item
// being edited or added and the location's name; a value that the store
// refuses is reported, naming its field, and dropped, and the window closes
// all the same, so that whatever closes it goes on. Of an item another
// program changed or deleted meanwhile the user is asked; the typing kept,
// the window stays open and the answer is false.
bool closeInventory(forms::Application& app);

} // namespace zk::stock
