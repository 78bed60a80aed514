/*
 * Tells the user that a number cell of a document line holds something unusable, and leads back to
 * that cell afterwards. A cell code such as "5-d" is looked up in one table that gives the editor
 * window, the control and the words of the message. The report functions show a notice and store
 * code and row in its hidden labels; when the notice closes, backToCell reads them to find and
 * select the cell. The labels are the only link between report and closing, so they must be
 * written after the notice is shown.
 */
#include "messages/number_only_notices.h"

#include "common/text_selection.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"

#include <array>

namespace zk::messages {

namespace {

// Ties a cell code to its control and words: "5-c" leads to the line array c of Form5 and the
// field name Pris.
struct Cell {
    const char* code;
    const char* window;
    const char* control;    // a line array, or "Text5" (row not used)
    const char* message;
    const char* field;      // the field's name in the too-large message
};

// In the order of comparison.
const std::array<Cell, 10> kCells = {{
    {"5-d", "Form5", "d", "Fältet Antal kan endast innehålla tal, minus och decimal tecken.", "Antal"},
    {"5-c", "Form5", "c", "Fältet Pris kan endast innehålla tal, minus och decimal tecken.", "Pris"},
    {"5-b", "Form5", "b", "Fältet Rabatt kan endast innehålla tal, minus og decimal tecken.", "Rabatt"},
    {"5-a", "Form5", "a", "Fältet Moms kan endast innehålla tal, minus och decimal tecken.", "Moms"},
    {"5-5", "Form5", "Text5", "Fältet Rabatt kan endast innehålla tal, minus och decimal tecken.", "Rabatt"},
    {"3005-d", "Form3005", "d", "Fältet Antal kan endast innehålla tal, minus och decimal tecken.", "Antal"},
    {"3005-c", "Form3005", "c", "Fältet Pris kan endast innehålla tal, minus och decimal tecken.", "Pris"},
    {"3005-b", "Form3005", "b", "Fältet Rabatt kan endast innehålla tal, minus och decimal tecken.", "Rabatt"},
    {"3005-a", "Form3005", "a", "Fältet Moms kan endast innehålla tal, minus och decimal tecken.", "Moms"},
    {"3005-5", "Form3005", "Text5", "Fältet Rabatt kan endast innehålla tal, minus och decimal tecken.", "Rabatt"},
}};

// Begins with a space because it is appended straight after a sentence's full stop.
constexpr const char* kTooLarge = " Talet är för stort.";
constexpr const char* kTooLargeExplanation =
    "Ett belopp kan vara högst 922337203685477 kronor. Allt blåmarkeras nu så att du lättare kan rätta talet.";

// Whether a text is a number by the regional rules that lies beyond the
// money range.
bool beyondMoneyRange(const std::string& text)
{
    // The converted value is thrown away; only the kind of failure matters. A RuntimeError other
    // than Overflow gives false, so such a text is told as not being a number.
    try {
        rt::ccur(text);
        return false;
    } catch (const RuntimeError& e) {
        return e.number() == err::Overflow;
    }
}

// Codes must match exactly. The pointer leads into the constant table and stays valid; nullptr
// means the text is no cell code, which callers must check.
const Cell* findCell(std::string_view code)
{
    for (const Cell& c : kCells) {
        if (code == c.code)
            return &c;
    }
    return nullptr;
}

bool isTextFive(const Cell& c) { return std::string_view(c.control) == "Text5"; }

} // namespace

std::string numberCellMessage(std::string_view code)
{
    const Cell* c = findCell(code);
    return c ? c->message : "";
}

// For "5-c" the parts join to "Fältet Pris kan inte innehålla så stora tal. Talet är för stort."
std::string tooLargeCellMessage(std::string_view code)
{
    const Cell* c = findCell(code);
    return c ? std::string("Fältet ") + c->field + " kan inte innehålla så stora tal." + kTooLarge : "";
}

void reportAmountTooLarge(forms::Application& app, const std::string& codePrefix, int row, char cell)
{
    // With a named cell the code is prefix plus letter: "5-" and 'c' give "5-c". For '5' the row
    // is passed as -1, since Text5 is a single control without rows.
    if (cell != 0) {
        const std::string code = codePrefix + cell;
        FormMsgF53c& n = reportNumberCell<FormMsgF53c>(app, code, cell == '5' ? -1 : row);
        n.Label7.setCaption(tooLargeCellMessage(code));
        return;
    }
    // Without a cell, the row picks what gets selected: with prefix "5-", row 2 gives "5-d" and
    // the message says "rad 3", as users count from 1; row -1 gives "5-5", the document rebate.
    const std::string code = codePrefix + (row < 0 ? "5" : "d");
    FormMsgF53c& n = reportNumberCell<FormMsgF53c>(app, code, row);
    n.Label7.setCaption(row < 0 ? "Med den här rabatten blir beloppen för stora att räkna med." + std::string(kTooLarge)
                                : "Beloppet på rad " + std::to_string(row + 1) + " blir för stort att räkna med." +
                                      kTooLarge);
}

NumberOnlyNotice::NumberOnlyNotice(forms::Application& app, std::string name, const std::string& caption)
    : Form(app, std::move(name))
{
    lookAsNotice(*this, caption, 5235, 2745);
    placeLabel(Label7, 240, 240, 4935, 500, "Fältet Antal kan endast innehålla tal, minus och decimal tecken.");
    placeLabel(Label1, 240, 990, 4935, 700,
               "Andra tecken har nu använts. Tänk på att mellanslag inte kan användas. Mellanslag kommer ju "
               "vara osynligt, men allt blåmarkeras nu så att du lättare kan hitta felet.");
    placeLabel(Label3, 120, 2160, 1335, 375, "");
    Label3.setVisible(false);
    // Starts as a number because backToCell converts this caption even for Text5 codes, where
    // reportNumberCell writes no row.
    placeLabel(Label4, 3600, 2160, 1335, 375, "1");
    Label4.setVisible(false);
    backButton(Command2, 1800, 2160);
    Command2.Click.set([this] { Command2_Click(); });
}

void NumberOnlyNotice::Form_Load() { centre(250); }

// The cell is selected before unloading, while the window's labels still hold its code and row.
void NumberOnlyNotice::Command2_Click()
{
    backToCell();
    unload();
}

// Closing by the close box, by Esc or by another window selects the cell as
// "Tillbaka" does; after "Tillbaka" the code is empty and nothing happens.
void NumberOnlyNotice::Form_Unload() { backToCell(); }

void NumberOnlyNotice::backToCell()
{
    // Failures are swallowed so that a cell that cannot take the focus does not stop the notice
    // from closing.
    try {
        const int row = rt::cint(Label4.caption());
        if (const Cell* cell = findCell(Label3.caption())) {
            // The editor is reached only while it is loaded: a notice that
            // outlives its editor must not load it again.
            if (forms::Form* editor = app().findLoaded(cell->window)) {
                forms::Control* c = isTextFive(*cell) ? editor->control(cell->control)
                                                      : editor->control(cell->control, row);
                // The control is found by name, so its kind is checked before the cast, which is
                // valid only for a text box.
                if (c && c->kind() == forms::ControlKind::TextBox) {
                    auto& box = static_cast<forms::TextBox&>(*c);
                    common::selectAll(box);
                    box.setFocus();
                }
            }
        }
    } catch (const std::exception&) {
    }
    // Stands outside the try block so that the code is emptied even after a failure; otherwise the
    // unload that follows "Tillbaka" would try the same cell again.
    Label3.setCaption("");
}

bool reportIfNotNumber(forms::Application& app, const forms::TextBox& cell, const std::string& code, int row)
{
    // Showing FormMsgF53a takes the focus from the cell, so this check runs
    // while it is shown; the key notice is then the one the user sees.
    if (isShown<FormMsgF53a>(app))
        return false;
    if (cell.text().empty() || rt::isNumeric(cell.text()))
        return false;
    // Only a text that rt::isNumeric refuses gets this far. The range is tested before the general
    // report, so that a number that is too large is not told as wrong characters.
    if (beyondMoneyRange(cell.text())) {
        FormMsgF53c& n = reportNumberCell<FormMsgF53c>(app, code, row);
        // Must follow reportNumberCell, which has just written the cell's ordinary message into
        // Label7.
        n.Label7.setCaption(tooLargeCellMessage(code));
        return true;
    }
    reportNumberCell<FormMsgF53b>(app, code, row);
    return true;
}

FormMsgF53a::FormMsgF53a(forms::Application& app) : NumberOnlyNotice(app, "FormMsgF53a", "Här kan endast tal användas") {}

FormMsgF53b::FormMsgF53b(forms::Application& app) : NumberOnlyNotice(app, "FormMsgF53b", "Endast tal kan användas här") {}

FormMsgF53c::FormMsgF53c(forms::Application& app) : NumberOnlyNotice(app, "FormMsgF53c", "Talet är för stort")
{
    // Runs after the base constructor and replaces its text about wrong characters and spaces,
    // which does not fit a number that is too large.
    Label1.setCaption(kTooLargeExplanation);
}


ZK_WINDOW(FormMsgF53a, forms::Reach::Registry);
ZK_WINDOW(FormMsgF53b, forms::Reach::Registry);
ZK_WINDOW(FormMsgF53c, forms::Reach::Registry);

} // namespace zk::messages
