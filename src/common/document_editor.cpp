/*
 * Holds the steps that document editors share around a data control: opening on the last document,
 * checking dates, numbering a new document, and answering when a record was changed elsewhere. The
 * window's own work comes in as callbacks, such as recalculate, addNumbered and save. A date
 * refusal is thrown by refuseNoDate and later recognised by showRefusedDate through a common text
 * prefix. For a changed record, tellChangedDocument examines the exception being handled and
 * offers the ways built by changedDocumentWays, which store the shown values as a new document or
 * read the record again.
 */
#include "common/document_editor.h"

#include "common/document_numbers.h"
#include "common/text_selection.h"
#include "messages/message_windows.h"
#include "platform/data/recordset.h"
#include "platform/forms/application.h"
#include "platform/forms/types.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "settings/company_settings.h"

#include <utility>
#include <vector>

namespace zk::common {

void showLastDocument(forms::Form& editor, data::DataControl& data, const DocumentLines& lines,
                      const std::function<void()>& recalculate)
{
    // The form is shown before the records are looked at, so the editor comes up even when there
    // is no document.
    editor.app().showForm(editor);
    data::Recordset& rs = data.recordset();
    // No document: told without counting them.
    if (rs.bof() && rs.eof() && rs.editMode() != data::EditMode::AddNew)
        return;
    rs.moveLast();
    rs.edit();
    // Clearing has to come before recalculate, or it would wipe the sums just worked out.
    clearLineSums(lines);
    recalculate();
}

void showCustomerNumber(forms::Application& app, forms::TextBox& number, forms::Label& caption)
{
    // Only ever shows the controls. With the setting off they keep their state, so they have to
    // start out hidden.
    if (settings::customerNumbersUsed(app)) {
        number.setVisible(true);
        caption.setVisible(true);
    }
}

void toggleDeliveryDate(forms::TextBox& deliveryDate, const forms::TextBox& documentDate)
{
    // The switched-off state is written as one blank, and empty text counts as off too. Repeated
    // calls alternate between the document date and the blank, which refuseNoDate lets through
    // under OneBlank::Passes.
    if (deliveryDate.text().empty() || deliveryDate.text() == " ")
        deliveryDate.setText(documentDate.text());
    else
        deliveryDate.setText(" ");
}

void showYesNo(forms::TextBox& flag, bool yes)
{
    flag.setText(yes ? "Ja" : "Nej");
    // QBasic colour 0 is black and 12 is light red, so a "Nej" stands out.
    flag.setForeColor(forms::qbColor(yes ? 0 : 12));
}

void followYesFlag(forms::CheckBox& box, forms::TextBox& flag)
{
    const std::string& text = flag.text();
    // Only these five spellings count as yes; any other text, such as "jA" or an empty one, is
    // rewritten as "Nej". The answer is settled before setText, since text may refer to the box's
    // own string.
    const bool yes = text == "Ja" || text == "ja" || text == "JA" || text == "j" || text == "J";
    box.setValue(yes ? 1 : 0);
    flag.setText(yes ? "Ja" : "Nej");
}

void showTakenNumber(forms::TextBox& numberBox, const std::string& caption, const std::string& kind)
{
    // Focus is moved only if the box can take it now; the message follows in either case.
    if (numberBox.canTakeFocusNow()) {
        numberBox.setFocus();
        selectAll(numberBox);
    }
    messages::showMsgF52(numberBox.app(), caption,
                         "Det finns redan " + kind + " med nummer " + numberBox.text() +
                             ". Vänligen skriv in ett annat nummer.");
}

namespace {

// Type mismatches can have other causes, so showRefusedDate also looks for this prefix. Both
// functions must go on using the same text.
constexpr const char* kNoDate = "No date";

} // namespace

void refuseNoDate(const forms::TextBox& box, const std::string& field, OneBlank blank)
{
    const forms::Binding* binding = box.binding();
    // Only a changed, bound, non-empty text is checked, so an odd value already stored does not
    // block a user who never touched it.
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
    // rethrow_exception requires a non-null pointer.
    if (!failure)
        return false;
    try {
        std::rethrow_exception(failure);
    } catch (const RuntimeError& e) {
        // rfind with position 0 tests only the start of the text, so a result other than 0 means
        // the prefix is not there.
        if (e.number() != err::TypeMismatch || std::string(e.what()).rfind(kNoDate, 0) != 0)
            return false;
        data.reportRefused(e);
        return true;
    } catch (...) {
    }
    return false;
}


void addNumberedDocument(data::DataControl& data, forms::TextBox& numberBox, const std::string& numberField,
                         const std::function<std::int64_t(const std::optional<std::string>& lastNumber)>& candidate)
{
    data.refresh();
    data::Recordset& rs = data.recordset();
    std::optional<std::string> last;
    if (rs.recordCount() > 0) {
        rs.moveLast();
        // Read through the box while the set stands on the last record, before addNew replaces
        // what it shows. With no records, last stays empty and candidate has to choose a starting
        // number.
        last = numberBox.text();
    }
    rs.addNew();
    giveNumber(numberBox, freeDocumentNumber(rs.database(), data.recordSource(), numberField, candidate(last)));
}

namespace {

// What a bound control shows, put back as the program puts a value in.
void showAgain(forms::Control& control, const std::string& value)
{
    // The kind decides the cast, so each case must name the control's real type. A check box is
    // ticked only for "1", and kinds not listed are left as they are.
    switch (control.kind()) {
    case forms::ControlKind::TextBox:
        static_cast<forms::TextBox&>(control).setText(value);
        break;
    case forms::ControlKind::Label:
        static_cast<forms::Label&>(control).setCaption(value);
        break;
    case forms::ControlKind::CheckBox:
        static_cast<forms::CheckBox&>(control).setValue(value == "1" ? 1 : 0);
        break;
    default:
        break;
    }
}

// The open document read anew: as stored now, or, removed, the last
// document in its place.
void readDocumentAnew(const OpenDocument& document, bool removed)
{
    data::DataControl& data = document.data;
    if (!removed) {
        data.readAnew();
    } else {
        // Puts the record's values back into the controls first, so that the refresh does not meet
        // unsaved typing for a record that is gone.
        data.updateControls();
        data.refresh();
        data::Recordset& rs = data.recordset();
        if (rs.recordCount() > 0) {
            rs.moveLast();
            rs.edit();
        }
    }
    document.recalculate();
}

// What the editor shows, stored as a new document.
void storeDocumentAsNew(const OpenDocument& document)
{
    data::DataControl& data = document.data;
    // The values are copied out before updateControls and addNumbered overwrite the controls. The
    // number box is left out so that the new document keeps its newly given number, and controls
    // bound to other sources are not touched.
    std::vector<std::pair<forms::Control*, std::string>> shown;
    for (forms::Control* c : data.form().controls()) {
        const forms::Binding* binding = c->binding();
        if (binding && binding->source == &data && c != &document.numberBox)
            shown.emplace_back(c, c->boundValue());
    }
    // The record another program changed keeps what it holds.
    data.updateControls();
    document.addNumbered();
    for (const auto& [control, value] : shown)
        showAgain(*control, value);
    // Saved only once the shown values are back in the new record's controls.
    document.save();
}

} // namespace

data::WayOn tellChangedDocument(const OpenDocument& document)
{
    // Has to be called while an exception is being handled; elsewhere current_exception is null
    // and the answer is OtherFailure.
    const std::exception_ptr failure = std::current_exception();
    if (!failure)
        return data::WayOn::OtherFailure;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        // Anything this call throws goes on to the caller, because the catch (...) beside it
        // covers only the try block.
        return data::answerChangedElsewhere(document.data.form(), e, changedDocumentWays(document));
    } catch (...) {
    }
    return data::WayOn::OtherFailure;
}

data::ChangedElsewhereWays changedDocumentWays(const OpenDocument& document)
{
    // Each lambda copies document, so the ways do not depend on the caller's object, but the data
    // control and number box it refers to must still exist when one is run.
    return {.storeAsNew = [document] { storeDocumentAsNew(document); },
            .readAnew = [document](bool removed) { readDocumentAnew(document, removed); },
            // The editor's own notice of a value its file refuses, for the
            // failure at hand.
            .tellRefused = [document](const RuntimeError&) { document.failed(); }};
}

} // namespace zk::common
