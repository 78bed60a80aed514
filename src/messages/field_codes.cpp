/*
 * Leads the user from a short field code to the field it stands for. One constant table ties each
 * code to a window, a control and an action; findFieldCode looks the code up, and actOnField
 * carries out the entry on the window if it is loaded. The action selects the text past a limit,
 * selects the whole text, just moves the focus, or searches a control array for the first line
 * that fails the entry's test. Nothing is stored between calls, so the outcome depends on the
 * entry, the windows loaded at that moment and the texts in their boxes.
 */
#include "messages/field_codes.h"

#include "common/text_selection.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "platform/system/text.h"

namespace zk::messages {

namespace {

// The line arrays hold one element per line, 0 to 17.
constexpr int kLines = 18;

// Finds a control by name and turns a missing one into a RuntimeError, so callers need no null
// test. The index picks an element of a control array; the default of -1 is for a control that
// stands alone. A misspelt control name in the table therefore shows up only when its code is
// acted on.
forms::Control& controlOf(forms::Form& window, const std::string& name, int index = -1)
{
    forms::Control* c = window.control(name, index);
    if (!c)
        throw RuntimeError(err::InvalidCall, "The window " + window.name() + " has no control " + name);
    return *c;
}

// Narrows controlOf to text boxes, for the actions that select text. Fields that need only the
// focus go through controlOf itself, since some of them, such as MonthView1 of Form1001, are not
// text boxes.
forms::TextBox& textBoxOf(forms::Form& window, const std::string& name, int index = -1)
{
    forms::Control& c = controlOf(window, name, index);
    // The kind must be tested before the cast: static_cast checks nothing at run time, and using
    // another control as a TextBox would be undefined behaviour.
    if (c.kind() != forms::ControlKind::TextBox)
        throw RuntimeError(err::TypeMismatch, c.fullName() + " of " + window.name() + " is no text box");
    return static_cast<forms::TextBox&>(c);
}

// The user is sent back to the field with the text from `start` selected.
void selectFrom(forms::TextBox& box, int start)
{
    // The namespace must be written out: a bare selectFrom would find this very function and call
    // it without end.
    common::selectFrom(box, start);
    box.setFocus();
}

// Tells whether one line's text is the kind of line that the entry's code complains about. Only
// walkLines asks this; for the other actions the code alone names the field, and the entry's test
// is not looked at.
bool failsTest(const FieldCode& entry, const std::string& text)
{
    switch (entry.test) {
    // A text of exactly the limit passes. With the limit 50 of code 105-G, 50 characters are
    // accepted and 51 fail.
    case LineTest::TooLong: return text::length(text) > entry.limit;
    // Used by the codes 105-A, 105-B, 105-C and 105-D, whose limit of 0 plays no part in the test.
    case LineTest::NotDate: return !rt::isDate(text);
    case LineTest::NotNumber: return !rt::isNumeric(text);
    // Without a test no line can fail, so a LineArray entry that has LineTest::None would walk all
    // the lines and leave the focus where it was. Such an entry needs a test of its own.
    case LineTest::None: break;
    }
    return false;
}

// The code names a whole control array but not the line, so the line is found by testing the texts
// again, from element 0 upwards. The first one that fails gets the selection and the focus. If the
// user has corrected the text in the meantime and no line fails, nothing is selected and the focus
// does not move.
void walkLines(forms::Form& window, const FieldCode& entry)
{
    for (int i = 0; i < kLines; ++i) {
        // An element missing from the array ends the walk with the RuntimeError of controlOf, so
        // an array named in the table must have all the elements from 0 to 17.
        forms::TextBox& element = textBoxOf(window, entry.control, i);
        if (!failsTest(entry, element.text()))
            continue;
        // For a line that is too long only the excess is selected: with the limit 50 and a text of
        // 56 characters the selection starts at 50 and covers the last six. A wrong date or number
        // has no part worth keeping apart, so it is selected from 0.
        selectFrom(element, entry.test == LineTest::TooLong ? entry.limit : 0);
        // Stops at the first failing line; going on would let each later one take the focus from
        // it.
        return;
    }
}

// The Norwegian time settings report the codes of the Swedish window.
constexpr const char* kTimeSettingsTwin = "Form106a";
// The second window over the company settings, with the settings window's
// box names.
constexpr const char* kSettingsTwin = "Form38_6_ZK";

// Each row gives code, window, control and limit, then, where needed, action, test and twin; what
// a row leaves out takes the defaults of FieldCode. The limit is the length at which the excess
// begins, and 0 stands in rows that select no excess. Codes must be unique, since the first match
// wins, but a control may have several: 3005-8 selects the whole of Text8, while 3005-8a carries
// the limit 9 for the same box. A limit changed here must follow the length that the reporting
// window allows.
const std::vector<FieldCode> kTable = {
        // The order and invoice editor: bare box numbers, "G" the line texts.
        {"1", "Form5", "Text1", 50},
        {"2", "Form5", "Text2", 30},
        {"3", "Form5", "Text3", 30},
        {"4", "Form5", "Text4", 10},
        {"11", "Form5", "Text11", 30},
        {"15", "Form5", "Text15", 30},
        {"16", "Form5", "Text16", 10},
        {"19", "Form5", "Text19", 30},
        {"21", "Form5", "Text21", 10},
        {"18", "Form5", "Text18", 30},
        {"13", "Form5", "Text13", 30},
        {"25", "Form5", "Text25", 40},
        {"24", "Form5", "Text24", 15},
        {"G", "Form5", "g", 50, FieldAction::LineArray, LineTest::TooLong},
        // The customer register.
        {"8-1", "Form8", "Text1", 50},
        {"8-2", "Form8", "Text2", 30},
        {"8-3", "Form8", "Text3", 30},
        {"8-4", "Form8", "Text4", 10},
        {"8-5", "Form8", "Text5", 30},
        {"8-15", "Form8", "Text15", 30},
        {"8-13", "Form8", "Text13", 30},
        {"8-11", "Form8", "Text11", 10},
        {"8-17", "Form8", "Text17", 10},
        {"8-18", "Form8", "Text18", 30},
        {"8-9", "Form8", "Text9", 40},
        {"8-6", "Form8", "Text6", 20},
        {"8-8", "Form8", "Text8", 15},
        {"8-7", "Form8", "Text7", 20},
        // The company settings (also reported by the takeover's copy of the window).
        {"6-14", "Form6", "Text14", 50, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-13", "Form6", "Text13", 30, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-12", "Form6", "Text12", 30, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-11", "Form6", "Text11", 12, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-10", "Form6", "Text10", 35, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-7", "Form6", "Text7", 30, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-3", "Form6", "Text3", 18, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-2", "Form6", "Text2", 18, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-31", "Form6", "Text31", 40, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-9", "Form6", "Text9", 35, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-1", "Form6", "Text1", 25, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-29", "Form6", "Text29", 60, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-17", "Form6", "Text17", 100, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-16", "Form6", "Text16", 100, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-15", "Form6", "Text15", 100, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-22", "Form6", "Text22", 100, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-23", "Form6", "Text23", 100, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-24", "Form6", "Text24", 100, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-25", "Form6", "Text25", 100, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-37", "Form6", "Text37", 50, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-36", "Form6", "Text36", 30, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-35", "Form6", "Text35", 30, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-33", "Form6", "Text33", 30, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-4", "Form6", "Text4", 10, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-21", "Form6", "Text21", 10, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-30", "Form6", "Text30", 10, FieldAction::Excess, LineTest::None, kSettingsTwin},
        {"6-46", "Form6", "Text46", 20, FieldAction::Excess, LineTest::None, kSettingsTwin},
        // The stock receipt.
        {"11-1", "Form11", "Text1", 50},
        {"11-7", "Form11", "Text7", 50},
        // The price list; its number boxes report a text that is not a number.
        {"13-1", "Form13", "Text1", 50},
        {"13-14", "Form13", "Text14", 50},
        {"13-4", "Form13", "Text4", 0, FieldAction::FocusOnly},
        {"13-3", "Form13", "Text3", 0, FieldAction::FocusOnly},
        {"13-5", "Form13", "Text5", 0, FieldAction::FocusOnly},
        // The e-mail window of invoices.
        {"88-1", "Form88", "Text1", 1500},
        // The e-mail window of quotes.
        {kQuoteMailCode, "Form3008", "Text1", 1500},
        // The e-mail window of order confirmations.
        {"88a-1", "Form88a", "Text1", 1500},
        // The e-mail window of credit notes.
        {"88b-1", "Form88b", "Text1", 1500},
        // The e-mail window of reminders.
        {"83a-1", "Form83a", "Text13", 1500},
        // The e-mail window of collection notices.
        {"85a-1", "Form85a", "Text13", 1500},
        // The follow-up card; its two date checks put the focus on the calendar.
        {"1001-1", "Form1001", "Text1", 50},
        {"1001-2", "Form1001", "Text2", 30},
        {"1001-3", "Form1001", "Text3", 30},
        {"1001-4", "Form1001", "Text4", 10},
        {"1001-5", "Form1001", "Text5", 30},
        {"1001-15", "Form1001", "Text15", 30},
        {"1001-9", "Form1001", "Text9", 40},
        {"1001-6", "Form1001", "Text6", 20},
        {"1001-8", "Form1001", "Text8", 15},
        {"1001-7", "Form1001", "Text7", 20},
        {"1001-12", "Form1001", "MonthView1", 0, FieldAction::FocusOnly},
        {"1001-17", "Form1001", "MonthView1", 0, FieldAction::FocusOnly},
        {"1001-24", "Form1001", "Text24", 20},
        {"1001-25", "Form1001", "Text25", 20},
        {"1001-26", "Form1001", "Text26", 20},
        {"1001-39", "Form1001", "Text39", 20},
        {"1001-43", "Form1001", "Text43", 20},
        {"1001-10", "Form1001", "Text10", 250},
        {"1001-11", "Form1001", "Text11", 250},
        {"1001-13", "Form1001", "Text13", 250},
        {"1001-14", "Form1001", "Text14", 250},
        {"1001-28", "Form1001", "Text28", 13},
        {"1001-30", "Form1001", "Text30", 13},
        {"1001-32", "Form1001", "Text32", 13},
        {"1001-34", "Form1001", "Text34", 13},
        {"1001-36", "Form1001", "Text36", 13},
        {"1001-38", "Form1001", "Text38", 13},
        {"1001-20", "Form1001", "Text20", 13},
        {"1001-23", "Form1001", "Text23", 13},
        {"1001-27", "Form1001", "Text27", 25},
        {"1001-29", "Form1001", "Text29", 25},
        {"1001-31", "Form1001", "Text31", 25},
        {"1001-33", "Form1001", "Text33", 25},
        {"1001-35", "Form1001", "Text35", 25},
        {"1001-37", "Form1001", "Text37", 25},
        {"1001-19", "Form1001", "Text19", 25},
        {"1001-21", "Form1001", "Text21", 25},
        // The to-do list.
        {"1012-10", "Form1012", "Text10", 250},
        {"1012-11", "Form1012", "Text11", 250},
        {"1012-13", "Form1012", "Text13", 250},
        {"1012-6", "Form1012", "Text6", 0, FieldAction::FocusOnly},
        // The member card.
        {"2003-1", "Form2003", "Text1", 50},
        {"2003-2", "Form2003", "Text2", 30},
        {"2003-3", "Form2003", "Text3", 30},
        {"2003-4", "Form2003", "Text4", 10},
        {"2003-5", "Form2003", "Text5", 30},
        {"2003-15", "Form2003", "Text15", 30},
        {"2003-9", "Form2003", "Text9", 40},
        {"2003-6", "Form2003", "Text6", 20},
        {"2003-8", "Form2003", "Text8", 15},
        {"2003-7", "Form2003", "Text7", 20},
        {"2003-12", "Form2003", "MonthView1", 0, FieldAction::FocusOnly},
        {"2003-17", "Form2003", "MonthView1", 0, FieldAction::FocusOnly},
        {"2003-24", "Form2003", "Text24", 20},
        {"2003-25", "Form2003", "Text25", 20},
        {"2003-26", "Form2003", "Text26", 20},
        {"2003-39", "Form2003", "Text39", 20},
        {"2003-43", "Form2003", "Text43", 20},
        {"2003-10", "Form2003", "Text10", 250},
        {"2003-11", "Form2003", "Text11", 250},
        {"2003-13", "Form2003", "Text13", 250},
        {"2003-14", "Form2003", "Text14", 250},
        {"2003-28", "Form2003", "Text28", 13},
        {"2003-30", "Form2003", "Text30", 13},
        {"2003-32", "Form2003", "Text32", 13},
        {"2003-34", "Form2003", "Text34", 13},
        {"2003-36", "Form2003", "Text36", 13},
        {"2003-38", "Form2003", "Text38", 13},
        {"2003-20", "Form2003", "Text20", 13},
        {"2003-23", "Form2003", "Text23", 13},
        {"2003-27", "Form2003", "Text27", 25},
        {"2003-29", "Form2003", "Text29", 25},
        {"2003-31", "Form2003", "Text31", 25},
        {"2003-33", "Form2003", "Text33", 25},
        {"2003-35", "Form2003", "Text35", 25},
        {"2003-37", "Form2003", "Text37", 25},
        {"2003-19", "Form2003", "Text19", 25},
        {"2003-21", "Form2003", "Text21", 25},
        // The quote editor; "3005-8" a quote number that is not a number, "3005-8a" one too long.
        {"3005-1", "Form3005", "Text1", 50},
        {"3005-2", "Form3005", "Text2", 30},
        {"3005-3", "Form3005", "Text3", 30},
        {"3005-4", "Form3005", "Text4", 10},
        {"3005-11", "Form3005", "Text11", 30},
        {"3005-15", "Form3005", "Text15", 30},
        {"3005-19", "Form3005", "Text19", 30},
        {"3005-21", "Form3005", "Text21", 10},
        {"3005-18", "Form3005", "Text18", 30},
        {"3005-13", "Form3005", "Text13", 30},
        {"3005-25", "Form3005", "Text25", 40},
        {"3005-G", "Form3005", "g", 50, FieldAction::LineArray, LineTest::TooLong},
        {"3005-6", "Form3005", "Text6", 15},
        {"3005-7", "Form3005", "Text7", 15},
        {"3005-22", "Form3005", "Text22", 15},
        {"3005-8", "Form3005", "Text8", 0, FieldAction::WholeText},
        {"3005-8a", "Form3005", "Text8", 9},
        // Member invoicing with e-mail: two date criteria and the mail text.
        {"2002-9", "Form2002", "Text9", 0, FieldAction::WholeText},
        {"2002-11", "Form2002", "Text11", 0, FieldAction::WholeText},
        {kMemberMailCode, "Form2002", "Text23", 1500},
        // Member invoicing with printing: two date criteria.
        {"2001-9", "Form2001", "Text9", 0, FieldAction::WholeText},
        {"2001-11", "Form2001", "Text11", 0, FieldAction::WholeText},
        // The time list: header fields and the six activity-line arrays.
        {"105-1", "Form105", "Text1", 50},
        {"105-2", "Form105", "Text2", 30},
        {"105-3", "Form105", "Text3", 30},
        {"105-4", "Form105", "Text4", 10},
        {"105-11", "Form105", "Text11", 30},
        {"105-15", "Form105", "Text15", 30},
        {"105-16", "Form105", "Text16", 10},
        {"105-8", "Form105", "Text8", 0, FieldAction::FocusOnly},
        {"105-8a", "Form105", "Text8", 9},
        {"105-12", "Form105", "Text12", 30},
        {"105-13", "Form105", "Text13", 50},
        {"105-6", "Form105", "Text6", 0, FieldAction::WholeText},
        {"105-7", "Form105", "Text7", 0, FieldAction::WholeText},
        {"105-G", "Form105", "g", 50, FieldAction::LineArray, LineTest::TooLong},
        {"105-C", "Form105", "c", 0, FieldAction::LineArray, LineTest::NotDate},
        {"105-D", "Form105", "d", 0, FieldAction::LineArray, LineTest::NotDate},
        {"105-B", "Form105", "b", 0, FieldAction::LineArray, LineTest::NotDate},
        {"105-E", "Form105", "e", 0, FieldAction::LineArray, LineTest::NotNumber},
        {"105-A", "Form105", "a", 0, FieldAction::LineArray, LineTest::NotDate},
        // The customer register of the time registration.
        {"108-1", "Form108", "Text1", 50},
        {"108-2", "Form108", "Text2", 30},
        {"108-3", "Form108", "Text3", 30},
        {"108-4", "Form108", "Text4", 10},
        {"108-5", "Form108", "Text5", 30},
        {"108-15", "Form108", "Text15", 30},
        {"108-11", "Form108", "Text11", 10},
        {"108-9", "Form108", "Text9", 30},
        {"108-6", "Form108", "Text6", 20},
        {"108-8", "Form108", "Text8", 15},
        {"108-7", "Form108", "Text7", 20},
        // The settings of the time registration (also reported by its Norwegian twin).
        {"106-14", "Form106", "Text14", 50, FieldAction::Excess, LineTest::None, kTimeSettingsTwin},
        {"106-13", "Form106", "Text13", 30, FieldAction::Excess, LineTest::None, kTimeSettingsTwin},
        {"106-12", "Form106", "Text12", 30, FieldAction::Excess, LineTest::None, kTimeSettingsTwin},
        {"106-11", "Form106", "Text11", 12, FieldAction::Excess, LineTest::None, kTimeSettingsTwin},
        {"106-10", "Form106", "Text10", 35, FieldAction::Excess, LineTest::None, kTimeSettingsTwin},
        {"106-3", "Form106", "Text3", 18, FieldAction::Excess, LineTest::None, kTimeSettingsTwin},
        {"106-2", "Form106", "Text2", 18, FieldAction::Excess, LineTest::None, kTimeSettingsTwin},
        {"106-9", "Form106", "Text9", 35, FieldAction::Excess, LineTest::None, kTimeSettingsTwin},
        {"106-1", "Form106", "Text1", 25, FieldAction::Excess, LineTest::None, kTimeSettingsTwin},
        {"106-8", "Form106", "Text8", 40, FieldAction::Excess, LineTest::None, kTimeSettingsTwin},
        {"106-16", "Form106", "Text16", 50, FieldAction::Excess, LineTest::None, kTimeSettingsTwin},
        {"106-7", "Form106", "Text7", 30, FieldAction::Excess, LineTest::None, kTimeSettingsTwin},
        {"106-15", "Form106", "Text15", 50, FieldAction::Excess, LineTest::None, kTimeSettingsTwin},
        {"106-21", "Form106", "Text21", 50, FieldAction::Excess, LineTest::None, kTimeSettingsTwin},
        {"106-20", "Form106", "Text20", 50, FieldAction::Excess, LineTest::None, kTimeSettingsTwin},
        {"106-22", "Form106", "Text22", 50, FieldAction::Excess, LineTest::None, kTimeSettingsTwin},
        {"106-37", "Form106", "Text37", 50, FieldAction::Excess, LineTest::None, kTimeSettingsTwin},
        {"106-36", "Form106", "Text36", 30, FieldAction::Excess, LineTest::None, kTimeSettingsTwin},
        {"106-35", "Form106", "Text35", 30, FieldAction::Excess, LineTest::None, kTimeSettingsTwin},
        {"106-33", "Form106", "Text33", 30, FieldAction::Excess, LineTest::None, kTimeSettingsTwin},
        {"106-4", "Form106", "Text4", 0, FieldAction::FocusOnly, LineTest::None, kTimeSettingsTwin},
        {"106-6", "Form106", "Text6", 0, FieldAction::FocusOnly, LineTest::None, kTimeSettingsTwin},
        {"106-18", "Form106", "Text18", 0, FieldAction::FocusOnly, LineTest::None, kTimeSettingsTwin},
        // The activity register.
        {"113-1", "Form113", "Text1", 50},
        {"113-4", "Form113", "Text4", 0, FieldAction::FocusOnly},
        {"113-4a", "Form113", "Text4", 1},
        {"113-14", "Form113", "Text14", 50},
};

} // namespace

// Hands out the same table that findFieldCode searches, by reference. The vector is filled during
// static initialisation, so initialisers of static objects in other source files must not rely on
// it.
const std::vector<FieldCode>& fieldCodeTable() { return kTable; }

// Gives the entry for a code, or null when the table has none, which the caller must test before
// passing the entry to actOnField by reference. The pointer leads into the constant table, so it
// stays valid while the program runs and must not be deleted.
const FieldCode* findFieldCode(std::string_view code)
{
    // An empty code names no field and is answered without a search.
    if (code.empty())
        return nullptr;
    for (const FieldCode& entry : kTable) {
        // The whole code must agree, including upper and lower case: 13-4 does not find 113-4, and
        // 105-g does not find 105-G.
        if (code == entry.code)
            return &entry;
    }
    return nullptr;
}

// Works in two steps: first it settles which loaded window is meant, then it carries out the
// entry's action there. With no such window loaded it returns quietly, but a loaded window that
// lacks the control, or has another kind of control where text is to be selected, raises a
// RuntimeError.
void actOnField(forms::Application& app, const FieldCode& entry)
{
    // May be null here even though the code was reported, as the twin can be the only one of the
    // two that is loaded.
    forms::Form* window = app.findLoaded(entry.window);
    if (entry.twin) {
        // Of the window and its twin, the one in front reported the code.
        forms::Form* twin = app.findLoaded(entry.twin);
        // The first match in the list decides, so the order of shownForms matters. If Form6 and
        // Form38_6_ZK are both shown and the latter comes first, code 6-14 selects in Text14 of
        // Form38_6_ZK, although the entry names Form6.
        for (forms::Form* shown : app.shownForms()) {
            // The twin is tested for null first, so that one that is not loaded can never count as
            // a match.
            if (shown == window || (twin && shown == twin)) {
                window = shown;
                // Without this stop a window further down the list would replace the one just
                // found.
                break;
            }
        }
        // Reached with null only when the entry's own window is not loaded and the twin was not
        // among the shown windows. A twin that is loaded but not shown is then still used. If the
        // entry's own window is loaded and neither is shown, that window is kept.
        if (!window)
            window = twin;
    }
    if (!window)
        return;     // closed meanwhile: nothing to select, and nothing is loaded
    switch (entry.action) {
    case FieldAction::Excess:
        // Leaves the permitted part unselected, so that typing or deleting removes just the
        // excess. For code 6-4, with the limit 10, a text of 14 characters has its last four
        // selected.
        selectFrom(textBoxOf(*window, entry.control), entry.limit);
        break;
    case FieldAction::WholeText:
        // Starts at 0 because the text is wrong as a whole, as with the date criteria 2001-9 and
        // 2001-11; the entry's limit is not used.
        selectFrom(textBoxOf(*window, entry.control), 0);
        break;
    case FieldAction::FocusOnly:
        // Needs no text box, which lets the codes 1001-12 and 1001-17 put the focus on a calendar.
        // In a text box this action makes no selection of its own.
        controlOf(*window, entry.control).setFocus();
        break;
    case FieldAction::LineArray:
        // Here the control name stands for an array, and walkLines finds the element. It is the
        // one action that may end without moving the focus on a loaded window.
        walkLines(*window, entry);
        break;
    }
}

} // namespace zk::messages
