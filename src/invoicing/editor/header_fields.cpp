// The entry rules of the editor's header: the keys each field takes, where
// Enter moves, the length checked on leaving, the post-code book that fills
// an empty town or post code, the rebate and the date fields, and Enter in
// the number search.
//
// Enter walks the header: delivery date, name, customer number (when
// shown), address, address 2, post code, town, reference, e-mail, our
// reference, the delivery address, post code and town, the rebate, and on
// to the first line. Payment days, invoice date and due date form a chain of
// their own ending in the delivery date; the reminder dates end in "Skriv
// Ut - Mer".
//
// Every notice opens without blocking and the field keeps its text: a text
// too long, a wrong key or a wrong date is reported, never cut or refused.
#include "invoicing/editor/invoice_editor.h"

#include "common/key_filters.h"
#include "common/length_check.h"
#include "customers/post_code_book.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "messages/number_only_notices.h"
#include "platform/system/runtime.h"

#include <exception>

namespace zk::invoicing {

namespace {

struct Limited {
    forms::TextBox Form5::*field;
    int limit;
    const char* name;      // as the notice names the field
    const char* code;      // its feltkode
};

// The fields whose length is checked on leaving, with their notices.
constexpr Limited kLimited[] = {
    {&Form5::Text1, 50, "Namn", "1"},        {&Form5::Text16, 10, "Kundnr", "16"},
    {&Form5::Text2, 30, "Adress", "2"},      {&Form5::Text3, 30, "Adress 2", "3"},
    {&Form5::Text4, 10, "Postnr", "4"},      {&Form5::Text11, 30, "Ort", "11"},
    {&Form5::Text15, 30, "Referens", "15"},  {&Form5::Text25, 40, "Email", "25"},
    {&Form5::Text13, 30, "Vår ref", "13"},   {&Form5::Text19, 30, "Adress", "19"},
    {&Form5::Text21, 10, "Postnr", "21"},    {&Form5::Text18, 30, "Ort", "18"},
    {&Form5::Text24, 15, "Betalad", "24"},
};

common::FieldLimit limitOf(const Limited& l)
{
    return {l.limit, messages::tooLongText(l.name, l.limit), l.code};
}

bool lengthChecked(Form5& editor, forms::TextBox& field)
{
    for (const Limited& l : kLimited)
        if (&(editor.*l.field) == &field)
            return common::checkLength(field, limitOf(l));
    return false;
}

bool isDateOrEmpty(const std::string& text) { return text.empty() || rt::isDate(text); }

constexpr const char* kDateFormatCaption = "Fel datum format har använts";

void reportDateFormat(forms::Application& app)
{
    messages::showMsgF52(app, kDateFormatCaption,
                         "Tänk på att använda samma datumformat som på PCen. Normalt YYYY-MM-DD (t.ex. 2030-10-10).");
}

} // namespace

void Form5::wireFields()
{
    // Plain text fields: "|" and "'" never go in, Enter moves on.
    Text1.KeyDown.set([this](int& keyCode, int shift) { ctrlKeys_.keyDown(keyCode, shift); });
    Text1.KeyPress.set([this](int& keyAscii) { Text1_KeyPress(keyAscii); });
    common::entryChain({&Text16, &Text2, &Text3, &Text4, &Text11, &Text15, &Text25, &Text13, &Text19, &Text21, &Text18},
                       &Text5);

    for (const Limited& l : kLimited) {
        forms::TextBox& field = this->*l.field;
        field.LostFocus.set([this, &field] { lengthChecked(*this, field); });
        common::checkPastedLength(field, limitOf(l));
    }
    common::checkPastes(Text1, {});
    Text1.LostFocus.set([this] {
        regne();
        lengthChecked(*this, Text1);
    });
    Text4.LostFocus.set([this] {
        lengthChecked(*this, Text4);
        customers::completeTown(app(), Data6, Text4, Text11);
    });
    Text11.LostFocus.set([this] {
        lengthChecked(*this, Text11);
        customers::completePostCode(app(), Data6, Text4, Text11);
    });

    // The document rebate.
    common::applyKeys(Text5, {.accepts = common::Accepts::Number,
                              .shortcuts = &ctrlKeys_,
                              .next = &g[0],
                              .refused = [this] { messages::reportNumberCell<messages::FormMsgF53a>(app(), "5-5", -1); }});
    Text5.LostFocus.set([this] { Text5_LostFocus(); });

    // The delivery date and the two reminder dates.
    Text22.KeyDown.set([this](int& keyCode, int shift) { ctrlKeys_.keyDown(keyCode, shift); });
    Text22.KeyPress.set([this](int& keyAscii) { dateKeyPress(Text22, &Text1, true, true, keyAscii); });
    Text22.LostFocus.set([this] { Text22_LostFocus(); });
    Text14.KeyPress.set([this](int& keyAscii) { dateKeyPress(Text14, &Text23, false, false, keyAscii); });
    Text23.KeyPress.set([this](int& keyAscii) { dateKeyPress(Text23, &Command2, false, false, keyAscii); });
    for (forms::TextBox* field : {&Text22, &Text14, &Text23, &Text6, &Text7})
        common::checkPastes(*field, {.dropBarAndQuote = field != &Text14 && field != &Text23,
                                     .accepts = common::Accepts::Date,
                                     .refused = [this] { messages::reportDateKey(app()); }});

    // Payment days, invoice date and due date.
    for (forms::TextBox* field : {&Text12, &Text6, &Text7})
        field->KeyDown.set([this](int& keyCode, int shift) { ctrlKeys_.keyDown(keyCode, shift); });
    Text12.KeyPress.set([this](int& keyAscii) { Text12_KeyPress(keyAscii); });
    common::checkPastes(Text12, {.accepts = common::Accepts::Digits, .refused = [this] {
                                     messages::reportNumberKey(app(), messages::kNumberKeyCaption,
                                                               "Fältet Betalningstid kan endast innehålla tal.");
                                 }});
    Text12.LostFocus.set([this] { Text12_LostFocus(); });
    Text6.KeyPress.set([this](int& keyAscii) { dateKeyPress(Text6, &Text7, true, false, keyAscii); });
    Text6.LostFocus.set([this] { Text6_LostFocus(); });
    Text7.KeyPress.set([this](int& keyAscii) { dateKeyPress(Text7, &Text22, true, false, keyAscii); });
    Text7.LostFocus.set([this] { Text7_LostFocus(); });

    // The number search runs on Enter; every other key goes in.
    Text10.KeyPress.set([this](int& keyAscii) {
        if (keyAscii != common::kEnterKey)
            return;
        keyAscii = 0;
        sokFaktura(SearchStart::Enter);
    });
}

void Form5::Text1_KeyPress(int& keyAscii)
{
    if (keyAscii == common::kEnterKey) {
        keyAscii = 0;
        common::moveFocus(Text16.visible() ? static_cast<forms::Control*>(&Text16) : &Text2);
    }
    if (common::isBarOrQuote(keyAscii))
        keyAscii = 0;
    ctrlKeys_.consume();
}

void Form5::Text5_LostFocus()
{
    if (Text5.text().empty())
        Text5.setText("0");
    if (messages::reportIfNotNumber(app(), Text5, "5-5", -1))
        return;
    regne();
}

// The date filter of Text22, Text14, Text23, Text6 and Text7. `filtered`
// fields swallow "|" and "'" and honour the Ctrl flags; Enter passes an
// empty field, a date, and for the delivery date one blank.
void Form5::dateKeyPress(forms::TextBox& field, forms::Control* next, bool filtered, bool emptyOrBlankPasses,
                         int& keyAscii)
{
    try {
        const int typed = keyAscii;
        if (filtered) {
            if (common::isBarOrQuote(typed))
                keyAscii = 0;
            if (ctrlKeys_.consume())
                return;
        }
        if (common::isEditingKey(typed))
            return;
        if (!common::isDateKey(typed)) {
            messages::reportDateKey(app());
            return;
        }
        if (typed != common::kEnterKey)
            return;
        keyAscii = 0;
        const std::string& text = field.text();
        if (isDateOrEmpty(text) || (emptyOrBlankPasses && text == " "))
            common::moveFocus(next);
        else
            reportDateFormat(app());
    } catch (const std::exception&) {
    }
}

bool Form5::datoMeldingVises()
{
    forms::Application& program = app();
    return (messages::isShown<messages::FormMsgF53>(program) &&
            program.form<messages::FormMsgF53>().caption() == messages::kDateKeyCaption) ||
           (messages::isShown<messages::FormMsgF52>(program) &&
            program.form<messages::FormMsgF52>().caption() == kDateFormatCaption);
}

void Form5::Text22_LostFocus()
{
    const std::string& text = Text22.text();
    if (text == " ")
        return;
    if (!text.empty() && !rt::isDate(text) && !messages::isShown<messages::FormMsgF53>(app())) {
        reportDateFormat(app());
        return;
    }
    if (Text22.text().empty())
        Text22.setText(" ");
}

// ------------------------------------------------------------ dates and payment days

void Form5::Text12_KeyPress(int& keyAscii)
{
    try {
        const int typed = keyAscii;
        if (common::isBarOrQuote(typed))
            keyAscii = 0;
        if (ctrlKeys_.consume() || common::isEditingKey(typed))
            return;
        if (!common::isDigitKey(typed)) {
            messages::reportNumberKey(app(), messages::kNumberKeyCaption, "Fältet Betalningstid kan endast innehålla tal.");
            return;
        }
        if (typed != common::kEnterKey)
            return;
        keyAscii = 0;
        if (Text12.text().empty()) {
            Text12.setText("14");
            common::moveFocus(&Text6);
        } else if (rt::isNumeric(Text12.text())) {
            common::moveFocus(&Text6);
        } else {
            messages::showMsgF52(app(), "Fel format har använts",
                                 "Fel format har använts. Tänk på att endast använda tal, (t.ex 14). Vänligen "
                                 "korrigera detta.");
        }
    } catch (const std::exception&) {
    }
}

void Form5::Text12_LostFocus()
{
    if (Text12.text().empty())
        Text12.setText("14");
    if (!rt::isNumeric(Text12.text()) && !messages::isShown<messages::FormMsgF53>(app())) {
        messages::showMsgF52(app(), "Fel format har använts",
                             "Fel tal format har använts. Tänk på att endast använda tal, (t.ex 14). Vänligen "
                             "korrigera detta.");
        return;
    }
    regne();
    regne2();
}

void Form5::Text6_LostFocus()
{
    if (!isDateOrEmpty(Text6.text()) && !messages::isShown<messages::FormMsgF53>(app())) {
        reportDateFormat(app());
        return;
    }
    regne2();
}

void Form5::Text7_LostFocus()
{
    if (!isDateOrEmpty(Text7.text()) && !messages::isShown<messages::FormMsgF53>(app())) {
        reportDateFormat(app());
        return;
    }
    try {
        if (rt::isDate(Text7.text())) {
            const auto days = rt::dayDiff(rt::cdate(Text6.text()), rt::cdate(Text7.text()));
            Text12.setText(std::to_string(days));
        } else if (Text7.text().empty()) {
            regne2();
        }
    } catch (const std::exception&) {
        // An invoice date that is empty or no date leaves the payment days.
    }
}

} // namespace zk::invoicing
