// The entry rules of the quote's header: the keys each field takes, where
// Enter moves, the length checked on leaving, the post-code book that fills
// an empty town or post code, the rebate, the quote number and the delivery
// date.
//
// Enter walks the header: name, customer number (when shown), address,
// address 2, post code, town, reference, e-mail, our reference, quote date,
// valid until, delivery date, the delivery address, post code and town,
// the rebate, and on to the first line. Every field but the rebate, the
// number and the accepted flag swallows "|" and "'"; the dates and post
// codes take any other character and are checked for their length only.
//
// Every notice opens without blocking and the field keeps its text: a text
// too long or not a number is reported, never cut or refused.
#include "quotes/quote_editor.h"

#include "common/key_filters.h"
#include "common/length_check.h"
#include "customers/post_code_book.h"
#include "messages/field_too_long_notice.h"
#include "messages/number_only_notices.h"
#include "platform/system/runtime.h"
#include "platform/system/text.h"

namespace zk::quotes {

namespace {

struct Limited {
    forms::TextBox Form3005::*field;
    int limit;
    const char* name;   // as the notice names the field
    const char* code;   // its feltkode
};

// The fields whose length is checked on leaving, with their notices.
constexpr Limited kLimited[] = {
    {&Form3005::Text1, 50, "Namn", "3005-1"},          {&Form3005::Text2, 30, "Adress", "3005-2"},
    {&Form3005::Text3, 30, "Adress 2", "3005-3"},      {&Form3005::Text4, 10, "Postnr", "3005-4"},
    {&Form3005::Text11, 30, "Ort", "3005-11"},         {&Form3005::Text15, 30, "Referens", "3005-15"},
    {&Form3005::Text25, 40, "Email", "3005-25"},       {&Form3005::Text13, 30, "Vår ref", "3005-13"},
    {&Form3005::Text6, 15, "Offert datum", "3005-6"},  {&Form3005::Text7, 15, "Giltig till", "3005-7"},
    {&Form3005::Text22, 15, "Leveransdatum", "3005-22"}, {&Form3005::Text19, 30, "Adress", "3005-19"},
    {&Form3005::Text21, 10, "Postnr", "3005-21"},      {&Form3005::Text18, 30, "Ort", "3005-18"},
};

constexpr int kNumberLimit = 9;

} // namespace

void Form3005::wireFields()
{
    // Text fields: "|" and "'" never go in, Enter moves on.
    Text1.KeyPress.set([this](int& keyAscii) {
        common::filterKey({.next = Text16.visible() ? static_cast<forms::Control*>(&Text16) : &Text2}, keyAscii);
    });
    common::checkPastes(Text1, {});
    common::entryChain({&Text16, &Text2, &Text3, &Text4, &Text11, &Text15, &Text25, &Text13, &Text6, &Text7, &Text22,
                        &Text19, &Text21, &Text18},
                       &Text5);

    for (const Limited& l : kLimited) {
        forms::TextBox& field = this->*l.field;
        common::lengthOnLeave(field, {l.limit, messages::tooLongText(l.name, l.limit), l.code});
    }
    // The post-code book fills an empty town or post code after the check.
    Text4.LostFocus.set([this] {
        common::checkLength(Text4, {10, messages::tooLongText("Postnr", 10), "3005-4"});
        customers::completeTown(app(), Data6, Text4, Text11);
    });
    Text11.LostFocus.set([this] {
        common::checkLength(Text11, {30, messages::tooLongText("Ort", 30), "3005-11"});
        customers::completePostCode(app(), Data6, Text4, Text11);
    });
    Text22.LostFocus.set([this] { Text22_LostFocus(); });

    // The rebate on the whole quote.
    common::applyKeys(Text5, {.accepts = common::Accepts::Number,
                              .shortcuts = &ctrlKeys_,
                              .next = &g[0],
                              .refused = [this] {
                                  messages::reportNumberCell<messages::FormMsgF53a>(app(), "3005-5", -1);
                              }});
    Text5.LostFocus.set([this] { Text5_LostFocus(); });

    Text8.LostFocus.set([this] { Text8_LostFocus(); });

    // The number search runs on Enter; every other key goes in.
    common::applyKeys(Text10, {.dropBarAndQuote = false, .enter = common::Enter::Run, .onEnter = [this] { sok(); }});
}

void Form3005::Text22_LostFocus()
{
    common::checkLength(Text22, {15, messages::tooLongText("Leveransdatum", 15), "3005-22"});
    if (Text22.text().empty())
        Text22.setText(" ");
}

void Form3005::Text5_LostFocus()
{
    if (Text5.text().empty())
        Text5.setText("0");
    if (messages::reportIfNotNumber(app(), Text5, "3005-5", -1))
        return;
    regne2();
}

void Form3005::Text8_LostFocus()
{
    const std::string& number = Text8.text();
    if (!rt::isNumeric(number)) {
        messages::reportNotNumber(app(), "Fältet Offert nr måste vara ett tal.", "3005-8", "Här kan endast tal användas");
        return;
    }
    const int length = text::length(number);
    if (length > kNumberLimit)
        messages::reportTooLong(app(), "Fältet Offert nr kan ha 9 tecken.", length, "3005-8a");
}

} // namespace zk::quotes
