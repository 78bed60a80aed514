// The activity register "Aktivitets Register", Form113: the activities of
// Produkter in time.mdb (a name, a work type 1 to 3 and a line of
// information) from which time lists are filled. The grid lists them in the
// order of their names, so that the search field (the first activity whose
// name is not less than the text typed) and an activity added later are
// found; its cells are edited in place, and a row selected at its record
// selector goes with the Delete key.
//
//   browsing --"Ny Aktivitet"--> a new activity entered --"OK"--> saved, browsing
//                                         └--"Avbryt"--> browsing, the new one still pending
//   browsing --"Visa detaljer"/double click--> details --"Tillbaka"--> saved, browsing
//
// Every button stays usable in every view. A step that leaves the activity
// being entered (the search, the grid, "Skriv Ut", "Visa detaljer", "Ny
// Aktivitet") stores it first as "OK" does and closes the entry; when "OK"
// refuses it the step stops and the entry stays open. A new activity left
// with "Avbryt", and edits, reach the file when the current activity
// changes or the window closes, without "OK". "Ta Bort Aktivitet" asks
// FormMsgF59a, which never lets the register go below three activities.
//
// Errors: a save the file refuses shows FormMsgF113 and keeps what was
// typed; the data control's and the grid's own errors show it before their
// message. "Tillbaka" of the window writes first: a value the file refuses
// keeps the register open on it.
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"

namespace zk::timereg {

class Form113 : public forms::Form {
public:
    explicit Form113(forms::Application& app);

    forms::Label Label5{*this, "Label5"};                     // "Aktivitets Register"
    forms::ControlArray<forms::Label> Label12{*this, "Label12", 3};   // the grid's headings
    forms::DataGrid DBGrid1{*this, "DBGrid1"};
    forms::CommandButton Command4{*this, "Command4"};         // "Ny Aktivitet"
    forms::CommandButton Command2{*this, "Command2"};         // "Ta Bort Aktivitet"
    forms::CommandButton Command5{*this, "Command5"};         // "Visa detaljer"

    // The detail group, bound to the current activity.
    forms::Label Label2{*this, "Label2"};
    forms::TextBox Text1{*this, "Text1"};                     // Aktivitet
    forms::Label Label6{*this, "Label6"};
    forms::TextBox Text4{*this, "Text4"};                     // Type
    forms::Label Label7{*this, "Label7"};
    forms::TextBox Text14{*this, "Text14"};                   // Informasjon
    forms::CommandButton Command1{*this, "Command1"};         // "OK"
    forms::CommandButton Command6{*this, "Command6"};         // "Avbryt"
    forms::CommandButton Command3{*this, "Command3"};         // "Tillbaka" of the details

    forms::CommandButton Command7{*this, "Command7"};         // "Tillbaka" of the window
    forms::CommandButton Command8{*this, "Command8"};         // "Skriv Ut"
    forms::Label Label9{*this, "Label9"};                     // "Sökfönster:"
    forms::TextBox Text9{*this, "Text9"};                     // the search

    data::DataControl Data1{*this, "Data1"};                  // Produkter of time.mdb

    bool detailsShown() const { return Text1.visible(); }
    // Hides the detail group with "OK", "Avbryt" and "Tillbaka" of the details.
    void hideDetails();
    // The grid fitted to the number of activities.
    void fitGrid();

protected:
    void Form_Load() override;

private:
    void showDetails(bool on);
    void showCurrentDetails();
    void Command4_Click();
    bool newActivityStored();
    bool shownActivityWritten();
    void Command3_Click();
    void Command7_Click();
    void Command8_Click();
    void reportSaveFailure(const std::exception& e);
};

// "Vill du Ta Bort ?": "Ja" deletes the activity current in the register,
// unless three or fewer remain.
class FormMsgF59a : public forms::Form {
public:
    explicit FormMsgF59a(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command2{*this, "Command2"};   // "Ja"
    forms::CommandButton Command1{*this, "Command1"};   // "Nej"

protected:
    void Form_Load() override;

private:
    void Command2_Click();
};

} // namespace zk::timereg
