// The header of the time-list editor: the key filter, the length and number
// checks as a box is left, the amounts that recompute the list, the town
// and post code from the post-code book, and the three ticks: invoiced,
// the fixed-price block and the internal-time list.
#include "timereg/time_list_editor.h"

#include "common/document_editor.h"
#include "common/key_filters.h"
#include "common/length_check.h"
#include "customers/post_code_book.h"
#include "messages/field_too_long_notice.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "platform/system/text.h"

namespace zk::timereg {

void Form105::wireHeader()
{
    // "|" and "'" never reach a header box; Enter moves on only along the
    // prices and from the fixed price to the outstanding amount.
    for (forms::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text7, &Text8, &Text9, &Text11, &Text12,
                              &Text13, &Text15, &Text16, &Text17, &Text18, &Text19, &Text20, &Text21, &Text23,
                              &Text24, &Text25, &Text26, &Text27, &Text28, &Text29, &Text30, &Text31})
        common::applyKeys(*t, {.enter = common::Enter::Pass});
    common::applyKeys(Text14, {.next = &Text22});
    common::applyKeys(Text22, {.next = &Text23});
    common::applyKeys(Text6, {.next = &Text7});

    struct Limit {
        forms::TextBox* box;
        int limit;
        const char* field;
        const char* code;
    };
    const Limit limits[] = {{&Text1, 50, "Namn", "105-1"},     {&Text2, 30, "Adress", "105-2"},
                            {&Text3, 30, "Adress 2", "105-3"}, {&Text12, 30, "Utförare", "105-12"},
                            {&Text13, 50, "Uppdrag", "105-13"}, {&Text15, 30, "Referens", "105-15"},
                            {&Text16, 10, "Kundnr", "105-16"}};
    for (const Limit& l : limits)
        common::lengthOnLeave(*l.box, {l.limit, messages::tooLongText(l.field, l.limit), l.code});
    common::checkPastedLength(Text4, {10, messages::tooLongText("Postnr", 10), "105-4"});
    common::checkPastedLength(Text11, {30, messages::tooLongText("Ort", 30), "105-11"});
    Text4.LostFocus.set([this] {
        common::checkLength(Text4, {10, messages::tooLongText("Postnr", 10), "105-4"});
        customers::completeTown(app(), Data6, Text4, Text11);
    });
    Text11.LostFocus.set([this] {
        common::checkLength(Text11, {30, messages::tooLongText("Ort", 30), "105-11"});
        customers::completePostCode(app(), Data6, Text4, Text11);
    });
    Text8.LostFocus.set([this] {
        const std::string& number = Text8.text();
        if (!rt::isNumeric(number))
            messages::reportNotNumber(app(), "Fältet Tidlista nr måste vara ett tal.", "105-8");
        else if (text::length(number) > 9)
            messages::reportTooLong(app(), "Fältet Tidlista nr kan ha 9 tecken.", text::length(number), "105-8a");
    });

    for (forms::TextBox* t : {&Text6, &Text7, &Text18, &Text14, &Text22, &Text23, &Text24, &Text25, &Text26,
                              &Text21, &Text30})
        t->LostFocus.set([this, t] { amountLeft(*t); });

    Check1.Click.set([this] { tryEach([this] { Check1_Click(); }); });
    Check2.Click.set([this] { tryEach([this] { Check2_Click(); }); });
    Check3.Click.set([this] { tryEach([this] { Check3_Click(); }); });
    Text31.Change.set([this] { tryEach([this] { Text31_Change(); }); });
}

// An amount or number box left: empty becomes "0" (not the computed
// amounts), the fixed price and the amount outstanding before must be
// numbers, and the list is recomputed where the box counts in it.
void Form105::amountLeft(forms::TextBox& box)
{
    const bool computedAmount = &box == &Text24 || &box == &Text25 || &box == &Text26;
    if (!computedAmount && box.text().empty())
        box.setText("0");
    if (&box == &Text6 || &box == &Text7) {
        if (!rt::isNumeric(box.text())) {
            messages::reportNotNumber(app(),
                                      &box == &Text6 ? "Fältet Fast pris / Avtalat pris måste vara ett tal."
                                                     : "Fältet Utestående innan denna måste vara ett tal.",
                                      &box == &Text6 ? "105-6" : "105-7");
            return;
        }
    }
    if (&box == &Text21 || &box == &Text30)
        return;
    regne5();
}

// The invoiced tick: "Ja" in black, or "Nej" in red.
void Form105::Check1_Click() { common::showYesNo(Text9, Check1.value() == 1); }

void Form105::showFixedPrice(bool shown)
{
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Text7, &Text18, &Text6, &Label7, &Label11,
                                                                   &Label17})
        c->setVisible(shown);
}

void Form105::Check2_Click() { showFixedPrice(Check2.value() == 1); }

void Form105::Check3_Click() { Text31.setText(Check3.value() == 1 ? "Ja" : "Nej"); }

// An internal-time list is invoiced, named and assigned when it has no
// name or assignment yet, and has no fixed price.
void Form105::Text31_Change()
{
    if (Text31.text() != "Ja")
        return;
    Text9.setText("Ja");
    Check1.setValue(1);
    if (Text13.text().empty())
        Text13.setText("Intern tid den " + todayText());
    if (Text1.text().empty())
        Text1.setText("Intern Tid Lista " + rt::formatDate(rt::today(), "mmm yyyy"));
    showFixedPrice(false);
    Check2.setValue(0);
}

} // namespace zk::timereg
