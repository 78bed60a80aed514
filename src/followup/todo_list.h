// The to-do list "Att Göra": one entry per date in Huske of Husk.mdb, with
// three notes. The window shows one entry at a time beside a read-only grid
// of all of them, with a calendar that marks in bold the days from today on
// that hold an entry; it always opens on, and comes back to, the first entry
// dated today or later (the last entry when there is none).
//
//     browsing ──"Ny - Att Göra"──▶ choosing a date ──a day──▶ editing ──"Spara"──▶ browsing
//        └──── a double click on a day without an entry ──────────▲
//
// A day that already has an entry leads to it instead of to a second one.
// While a date is chosen or an entry edited, the window's return to the
// front only sets the calendars and marks the days: it never moves off the
// entry being edited. The walks pass over an entry whose date cannot be
// read; an empty list opens empty, and its first entry is made as any other.
#pragma once

#include "common/help_box.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <functional>
#include <optional>

namespace zk::followup {

class Form1012 : public forms::Form {
public:
    explicit Form1012(forms::Application& app);

    forms::Label Label7{*this, "Label7"};      // "Datum:"
    forms::TextBox Text6{*this, "Text6"};      // Dato
    forms::TextBox Text10{*this, "Text10"};    // text1
    forms::TextBox Text11{*this, "Text11"};    // Text2
    forms::TextBox Text13{*this, "Text13"};    // Text3
    forms::CommandButton Command31{*this, "Command31"};   // "<<-"
    forms::CommandButton Command26{*this, "Command26"};   // "<-"
    forms::CommandButton Command10{*this, "Command10"};   // "->"
    forms::CommandButton Command29{*this, "Command29"};   // "->>"
    forms::CommandButton Command32{*this, "Command32"};   // "Spara"
    forms::MonthView MonthView2{*this, "MonthView2"};     // the browse calendar
    forms::CommandButton Command1{*this, "Command1"};     // "Ny - Att Göra"
    forms::CommandButton Command4{*this, "Command4"};     // "Ta Bort"
    forms::CommandButton Command2{*this, "Command2"};     // "Tillbaka"
    forms::DataGrid DBGrid1{*this, "DBGrid1"};
    forms::MonthView MonthView1{*this, "MonthView1"};     // the date of a new entry
    forms::TextBox Text41{*this, "Text41"};
    common::HoverHelp help{Text41};
    data::DataControl Data1{*this, "Data1"};   // Huske

    static constexpr int kDesignedGridHeight = 7180;

    // Marks the days from today on that hold an entry, then goes to the
    // first entry dated today or later (the last when there is none) and
    // puts it into editing.
    void markerDager();
    // "Att Göra" of the card: the list read again, on the first entry dated
    // today or later, shown, the grid sized by the entries. While a date is
    // chosen or an entry edited, the window only comes to the front.
    void openFromCard();
    // The grid's height by the number of entries (1 to 9); other counts
    // keep it.
    void fitGrid();
    // Deletes the current entry unless three or fewer remain (the question
    // closes either way); a failure is told.
    void deleteCurrent(forms::Form& question);

    enum class State { Browsing, Choosing, Editing };
    State state() const { return state_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    // The marks alone; the current entry stays where it is. Returns the
    // first entry dated today or later, by its key or (when the dates were
    // read row by row) its row; neither when there is none.
    struct Entry {
        std::optional<data::Recordset::Bookmark> key;
        int row = -1;
    };
    Entry markDays();
    // The row of the first entry whose date meets `wanted` (entries whose
    // date cannot be read are passed over), reading the rows as they
    // stand; -1 when none does.
    int findRow(const std::function<bool(int row, double day)>& wanted);
    // To that row and into editing; to the last entry when there is none.
    void goToFirstFrom(double day);
    void setState(State s);
    void browse(data::DataControl::Arrow arrow, bool tell);
    void writeCurrent();
    // The entry left written, the list read again, then the entry of the
    // day made current (true), or a new entry of the day begun (false).
    bool goToOrAdd(double day);
    void reportFailure(const std::exception& e);

    void MonthView2_DateClick(double day);
    void MonthView2_DateDblClick(double day);
    void Command1_Click();
    void MonthView1_DateClick(double day);
    void Command32_Click();
    void checkDate();

    State state_ = State::Browsing;
};

// "Ta Bort Att Göra": removes the to-do list's current entry.
class Form1013 : public forms::Form {
public:
    explicit Form1013(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};   // "Ta Bort"
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

protected:
    void Form_Load() override;
};

// "Ändringar kan inte sparas": a to-do entry could not be written or moved.
class FormMsgF1012 : public forms::Form {
public:
    explicit FormMsgF1012(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    forms::CommandButton Command2{*this, "Command2"};

protected:
    void Form_Load() override;
};

} // namespace zk::followup
