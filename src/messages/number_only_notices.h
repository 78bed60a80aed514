// The number-only notices of the document lines of the invoice editor Form5
// and the quote editor Form3005: FormMsgF53a (caption "Här kan endast tal
// användas") answers a refused key in a number cell, FormMsgF53b (caption
// "Endast tal kan användas här") a cell left with a text that is not a
// number. The editors show the notice and write Label7 (the message), Label3
// (the cell's code, "5-d" ... "3005-5") and, for a line cell, Label4 (the
// row 0 to 17):
//
//     messages::reportNumberCell<messages::FormMsgF53a>(app, "5-d", row);
//
// "Tillbaka", and closing the notice in any other way (close box, Esc, an
// exit handler), selects the whole text of the named cell and gives it the
// focus, so the wrong text can be typed over; then Label3 is emptied. The
// cell is touched only while its editor is loaded: a notice left open after
// its editor closed touches nothing and loads nothing.
//
// FormMsgF53c (caption "Talet är för stort") answers a number beyond the
// money range: a cell that holds one ("Fältet Pris kan inte innehålla så
// stora tal. Talet är för stort."), or a line whose sums, or the document
// whose totals, would pass the range ("Beloppet på rad 3 blir för stort att
// räkna med. Talet är för stort."); its "Tillbaka" selects the cell, or the
// line's quantity, in the same way.
//
// The twins hold one cell each; opening an open twin again overwrites its
// message, code and row.
#pragma once

#include "messages/message_windows.h"
#include "platform/forms/application.h"

#include <string>
#include <string_view>

namespace zk::messages {

class NumberOnlyNotice : public forms::Form {
public:
    forms::Label Label7{*this, "Label7"};   // the message naming the field
    forms::Label Label1{*this, "Label1"};   // fixed explanation
    forms::Label Label3{*this, "Label3"};   // hidden: the cell's code
    forms::Label Label4{*this, "Label4"};   // hidden: the cell's row
    forms::CommandButton Command2{*this, "Command2"};

protected:
    NumberOnlyNotice(forms::Application& app, std::string name, const std::string& caption);
    void Form_Load() override;
    void Form_Unload() override;

private:
    void Command2_Click();
    // Selects and focuses the cell that Label3 and Label4 name; a failure
    // ends it silently. Empties Label3.
    void backToCell();
};

class FormMsgF53a : public NumberOnlyNotice {
public:
    explicit FormMsgF53a(forms::Application& app);
};

class FormMsgF53b : public NumberOnlyNotice {
public:
    explicit FormMsgF53b(forms::Application& app);
};

class FormMsgF53c : public NumberOnlyNotice {
public:
    explicit FormMsgF53c(forms::Application& app);
};

// The message of a cell code ("Fältet Antal kan endast innehålla tal, minus
// och decimal tecken." for "5-d"), or "" for a text that is no cell code.
std::string numberCellMessage(std::string_view code);

// Shows the notice, then writes Label7 (the code's message), Label3 (the
// code) and, for a line cell (row >= 0), Label4. Text5 codes ("5-5",
// "3005-5") pass row -1.
template <typename Notice>
Notice& reportNumberCell(forms::Application& app, const std::string& code, int row)
{
    Notice& n = app.show<Notice>();
    n.Label7.setCaption(numberCellMessage(code));
    n.Label3.setCaption(code);
    if (row >= 0)
        n.Label4.setCaption(std::to_string(row));
    return n;
}

// The message of a cell code for a number beyond the money range ("Fältet
// Pris kan inte innehålla så stora tal. Talet är för stort."), or "".
std::string tooLargeCellMessage(std::string_view code);

// FormMsgF53c for a number of a document beyond the money range. With a
// cell ('d', 'c', 'b', 'a', or '5' the document rebate) the cell's own
// number is, and the message names the field; without one (0) the sums of
// line `row` (0 to 17), or the totals with them, pass the range: the message
// names the line and "Tillbaka" selects its quantity cell (codePrefix +
// "d"). Row -1 with no cell: the totals with the document rebate.
void reportAmountTooLarge(forms::Application& app, const std::string& codePrefix, int row, char cell = 0);

// The leave check of a number cell: while FormMsgF53a is not shown, a text
// that is neither empty nor a number in the regional format opens
// FormMsgF53b for the cell, and a number beyond the money range FormMsgF53c,
// and returns true; the editor then leaves out its recalculation for this
// leave. Otherwise returns false and opens nothing.
//
//     d[row].LostFocus.set([this, row] {
//         if (!messages::reportIfNotNumber(app(), d[row], "5-d", row))
//             regne();
//     });
bool reportIfNotNumber(forms::Application& app, const forms::TextBox& cell, const std::string& code, int row);

} // namespace zk::messages
