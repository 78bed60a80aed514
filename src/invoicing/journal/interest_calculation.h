// The interest calculation "Renteberegning": the interest on an amount for
// the days between two dates at a yearly percentage (a year of 365 days),
// added as a line to the document open in the invoice editor. The editor's
// menu "Verktyg", "Renteberegning..." and the document chooser open it
// (visRenteberegning).
//
//     shown (due date, today, the document's total and 12 % preset, the
//     interest computed) --"Beregne"--> computed again
//       --"Legg Til"--> a line "Rente for <days> dager av kr <amount>" of
//                       quantity 1 and the interest as its price, the
//                       document recalculated, closed (not saved)
//       --"Tilbake"--> closed, the document unchanged
//
// "Legg Til" computes the interest again for the days and the amount it
// writes, so that the line's text and price always agree.
//
// Errors: a date that is no date, an amount or rate that is no number, or a
// day count beyond -32768 to 32767 ends the handler: the result keeps what
// it showed, no line is written and the window stays open; "Legg Til" then
// says why (the reminder windows' notice of dates, amounts and percents).
#pragma once

#include "platform/forms/application.h"
#include "platform/system/runtime.h"

namespace zk::invoicing {

class Form52 : public forms::Form {
public:
    explicit Form52(forms::Application& app);

    forms::Label Label1{*this, "Label1"};     // "Renteberegning"
    forms::Label Label2{*this, "Label2"};     // "Velg fra dato til dato."
    forms::Label Label3{*this, "Label3"};     // "Fra dato:"
    forms::TextBox Text2{*this, "Text2"};     // the first date
    forms::Label Label4{*this, "Label4"};     // "til dato:"
    forms::TextBox Text4{*this, "Text4"};     // the last date
    forms::Label Label5{*this, "Label5"};     // "Velg beløp."
    forms::TextBox Text1{*this, "Text1"};     // the amount
    forms::Label Label6{*this, "Label6"};     // "Velg prosentsats."
    forms::TextBox Text3{*this, "Text3"};     // the yearly rate in percent
    forms::Label Label7{*this, "Label7"};     // "%"
    forms::Label Label8{*this, "Label8"};     // "Renten blir:"
    forms::TextBox Text5{*this, "Text5"};     // the interest ("######.00")
    forms::Label Label9{*this, "Label9"};     // "Trykk Legg Til for å legge dette til fakturaen."
    forms::CommandButton Command3{*this, "Command3"};   // "Beregne"
    forms::CommandButton Command2{*this, "Command2"};   // "Tilbake"
    forms::CommandButton Command1{*this, "Command1"};   // "Legg Til"

    // The due date of the editor's open document from its invoice date (today
    // when it has none) and its payment days; an invoice date that is no date
    // leaves both dates as they were.
    void regneForfall();

protected:
    void Form_Load() override;

private:
    // The days from the first date to the last; raises when either is no
    // date or the count is out of range.
    int dayCount() const;
    // The interest for the fields as they stand, as it is shown.
    std::string interestText() const;
    void Command3_Click();
    void Command1_Click();
};

} // namespace zk::invoicing
