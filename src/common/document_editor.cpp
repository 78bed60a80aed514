#include "common/document_editor.h"

#include "common/text_selection.h"
#include "messages/message_windows.h"
#include "platform/data/recordset.h"
#include "platform/forms/application.h"
#include "platform/forms/types.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "settings/company_settings.h"

namespace zk::common {

void showLastDocument(forms::Form& editor, data::DataControl& data, const DocumentLines& lines,
                      const std::function<void()>& recalculate)
{
    editor.app().showForm(editor);
    data::Recordset& rs = data.recordset();
    // No document: told without counting them.
    if (rs.bof() && rs.eof() && rs.editMode() != data::EditMode::AddNew)
        return;
    rs.moveLast();
    rs.edit();
    clearLineSums(lines);
    recalculate();
}

void showCustomerNumber(forms::Application& app, forms::TextBox& number, forms::Label& caption)
{
    if (settings::customerNumbersUsed(app)) {
        number.setVisible(true);
        caption.setVisible(true);
    }
}

void toggleDeliveryDate(forms::TextBox& deliveryDate, const forms::TextBox& documentDate)
{
    if (deliveryDate.text().empty() || deliveryDate.text() == " ")
        deliveryDate.setText(documentDate.text());
    else
        deliveryDate.setText(" ");
}

void showYesNo(forms::TextBox& flag, bool yes)
{
    flag.setText(yes ? "Ja" : "Nej");
    flag.setForeColor(forms::qbColor(yes ? 0 : 12));
}

void followYesFlag(forms::CheckBox& box, forms::TextBox& flag)
{
    const std::string& text = flag.text();
    const bool yes = text == "Ja" || text == "ja" || text == "JA" || text == "j" || text == "J";
    box.setValue(yes ? 1 : 0);
    flag.setText(yes ? "Ja" : "Nej");
}

void showTakenNumber(forms::TextBox& numberBox, const std::string& caption, const std::string& kind)
{
    if (numberBox.canTakeFocusNow()) {
        numberBox.setFocus();
        selectAll(numberBox);
    }
    messages::showMsgF52(numberBox.app(), caption,
                         "Det finns redan " + kind + " med nummer " + numberBox.text() +
                             ". Vänligen skriv in ett annat nummer.");
}

namespace {

constexpr const char* kNoDate = "No date";

} // namespace

void refuseNoDate(const forms::TextBox& box, const std::string& field, OneBlank blank)
{
    const forms::Binding* binding = box.binding();
    if (!binding || !binding->dataChanged || box.text().empty() || rt::isDate(box.text()))
        return;
    if (blank == OneBlank::Passes && box.text() == " ")
        return;
    RuntimeError refused(err::TypeMismatch, std::string(kNoDate) + ": " + field, kNoDateText);
    refused.setField(field);
    throw refused;
}

bool showRefusedDate(data::DataControl& data, std::exception_ptr failure)
{
    if (!failure)
        return false;
    try {
        std::rethrow_exception(failure);
    } catch (const RuntimeError& e) {
        if (e.number() != err::TypeMismatch || std::string(e.what()).rfind(kNoDate, 0) != 0)
            return false;
        data.reportRefused(e);
        return true;
    } catch (...) {
    }
    return false;
}

} // namespace zk::common
