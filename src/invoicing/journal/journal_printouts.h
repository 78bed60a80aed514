// The journal's print selection " Välj vad du vill skriva ut" and its three
// printouts: every document of the journal, the documents whose invoice
// date lies in a range, or those whose number lies in a range. Each walks
// the journal's Data1 from its first record, prints one row per chosen
// document with its amounts excluding and including VAT, and ends with the
// totals of the chosen documents and their VAT.
//
//     journal "Skriv Ut Fakturajournal" --> Form46 (dates ticked, today
//     in both) --"Skriv ut"--> hidden, the ticked printout, closed
//                --"Tillbaka" / Esc--> closed
//
// A printout asks for the printer and prints one document per copy, each
// with its own totals. A chosen document whose amount, or in the date
// printout any document whose invoice date, cannot be read is left out; the
// printout ends with its foot and totals all the same, and the user is told
// afterwards which documents were left out. A range date that cannot be
// read prints nothing and is told. The printouts walk every record the
// journal held when they began.
//
// Errors: a cancelled printer dialog prints nothing; any other failure ends
// the printout quietly, the copy it cut short discarded; the window closes
// after "Skriv ut" whatever happened.
#pragma once

#include "platform/forms/application.h"
#include "platform/system/runtime.h"

#include <string>
#include <vector>

namespace zk::invoicing {

class Form29;

class Form46 : public forms::Form {
public:
    explicit Form46(forms::Application& app);

    forms::Label Label1{*this, "Label1"};     // "Välj vad du vill skriva ut:"
    forms::CheckBox Check6{*this, "Check6"};  // invoice dates
    forms::Label Label3{*this, "Label3"};     // "Från datum"
    forms::TextBox Text2{*this, "Text2"};
    forms::Label Label4{*this, "Label4"};     // "till datum"
    forms::TextBox Text4{*this, "Text4"};
    forms::CheckBox Check5{*this, "Check5"};  // numbers
    forms::Label Label6{*this, "Label6"};     // "Från nr"
    forms::TextBox Text3{*this, "Text3"};
    forms::Label Label2{*this, "Label2"};     // "till nr"
    forms::TextBox Text1{*this, "Text1"};
    forms::CheckBox Check1{*this, "Check1"};  // the whole list
    forms::Label Label5{*this, "Label5"};     // "Hela listan"
    forms::CommandButton Command1{*this, "Command1"};   // "Skriv ut"
    forms::CommandButton Command2{*this, "Command2"};   // "Tillbaka"

    // Hidden holders: the row's amounts ("######.00") and the totals
    // ("###,###,###.00") as they are printed.
    forms::TextBox Text5{*this, "Text5"};     // excluding VAT
    forms::TextBox Text6{*this, "Text6"};     // including VAT
    forms::Label Label7{*this, "Label7"};     // total excluding VAT
    forms::Label Label8{*this, "Label8"};     // total including VAT
    forms::Label Label9{*this, "Label9"};     // VAT

    // The three printouts.
    void skrivHelaListan();
    void skrivPeriod();
    void skrivNummer();
    // Prints the row of the journal's current document from Text5, Text6
    // and the journal's hidden fields.
    void skrivJournalrad();

protected:
    void Form_Load() override;

private:
    struct JournalRow;
    struct Printout;
    void print(const Printout& printout);
    void printRow(const JournalRow& row, const std::string& excluding, const std::string& including);
    void tick(forms::CheckBox& box);
    void Command1_Click();
};

} // namespace zk::invoicing
