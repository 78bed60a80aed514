/*
 * Turns a text box into a number field in two stages: a key filter while typing, and a LostFocus
 * handler that fills an empty box and, if asked to, reports text that is not a number.
 */
#include "pricelist/product_fields.h"

#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "platform/system/runtime.h"

#include <string>

namespace zk::pricelist {

std::string numberKeyText(const char* name)
{
    return std::string("Fältet ") + name + " kan endast innehålla tal och decimal tecken.";
}

void wireNumberField(forms::Application& app, common::CtrlShortcuts& ctrlKeys, const ProductNumberField& field,
                     const char* keyCaption, NumberLeaveCheck leave)
{
    // The handlers run long after this call, so they hold a pointer and copies of the texts
    // instead of references to the parameters; a caller may pass a field description that is a
    // local. The application and ctrlKeys must outlive the box.
    forms::Application* program = &app;
    std::string keyText = numberKeyText(field.name);
    common::applyKeys(*field.box,
                      {.dropBarAndQuote = false,
                       .accepts = common::Accepts::Number,
                       .shortcuts = &ctrlKeys,
                       .enter = field.next ? common::Enter::MoveFocus : common::Enter::Pass,
                       .next = field.next,
                       .refused = [program, keyCaption, keyText] {
                           messages::reportNumberKey(*program, keyCaption, keyText);
                       }});
    forms::TextBox* box = field.box;
    std::string empty = field.emptyBecomes;
    std::string notNumber = std::string("Fältet ") + field.name + " måste vara ett tal.";
    std::string code = field.code;
    // Filling comes before the check, so an empty box is tested with its replacement, such as "0".
    // Text that fails is only reported; this handler leaves it in the box.
    box->LostFocus.set([program, box, empty, notNumber, code, leave] {
        if (box->text().empty())
            box->setText(empty);
        // The refused-key notice takes the focus from the field as it opens:
        // that notice, not this one, is what the user is to read.
        if (leave == NumberLeaveCheck::Report && !messages::isShown<messages::FormMsgF53>(*program) &&
            !rt::isNumeric(box->text()))
            messages::reportNotNumber(*program, notNumber, code);
    });
}

} // namespace zk::pricelist
