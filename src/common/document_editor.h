// What the two document editors, the invoice editor Form5 and the quote
// editor Form3005, do alike beyond their lines (common/document_lines.h):
// opening on the last document, the customer number, the delivery date,
// the yes/no flag of a document (paid, or accepted) with the box that shows
// it, and the notice of a number another document carries.
#pragma once

#include "common/document_lines.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"
#include "platform/forms/control.h"

#include <exception>
#include <functional>
#include <string>

namespace zk::common {

// The editor a window acts on: null, having closed `window`, when the
// editor is not loaded. A picker or dialog left open after its editor
// closed acts on no document, and never loads the editor hidden to act on
// its first record.
template <typename Editor>
Editor* editorOrClose(forms::Form& window)
{
    forms::Application& program = window.app();
    if (program.isLoaded<Editor>())
        return &program.form<Editor>();
    window.unload();
    return nullptr;
}

// An editor opened as the main menu opens it: the window shown, then the
// last document of `data` in editing, its line sums emptied and
// `recalculate` run. Without documents (and none being added) the editor
// stays as it is, and "Ny" makes the first.
void showLastDocument(forms::Form& editor, data::DataControl& data, const DocumentLines& lines,
                      const std::function<void()>& recalculate);

// The customer number and its caption, hidden by the design, shown when
// customer numbers are in use.
void showCustomerNumber(forms::Application& app, forms::TextBox& number, forms::Label& caption);

// Each click of the delivery-date box toggles the delivery date, whatever
// the tick shows: an empty one, or one blank, takes the document's date;
// any other becomes one blank.
void toggleDeliveryDate(forms::TextBox& deliveryDate, const forms::TextBox& documentDate);

// The flag field shows "Ja" in black or "Nej" in red.
void showYesNo(forms::TextBox& flag, bool yes);
// The recalculation's step: a flag of "Ja", "ja", "JA", "j" or "J" ticks
// the box and reads "Ja"; any other unticks it and reads "Nej". The box's
// click handling runs.
void followYesFlag(forms::CheckBox& box, forms::TextBox& flag);

// A save refused because another document carries the number typed into
// the editor's number box (common::refuseTakenNumber): FormMsgF52 with
// `caption` says "Det finns redan <kind> med nummer N. ...", and the box,
// with the number selected, has the focus when the notice closes. The
// editor keeps what was typed.
void showTakenNumber(forms::TextBox& numberBox, const std::string& caption, const std::string& kind);

// A date field holding something that is no date (0000-00-00, 31/04,
// 2027-02-29) is never stored: called from the data control's Validate,
// it raises RuntimeError(TypeMismatch) for the field when the box was
// changed and holds neither a date nor nothing, so that every write of the
// document refuses it. A save site's error path (showRefusedDate) or the
// data control itself then brings the user to the box, whose own check
// tells the field's notice; the editor keeps what was typed. A write with no
// box to go to (the close box) tells it in the data control's message, as
// no date (kNoDateText).
// OneBlank::Passes: one blank, the delivery date's "none", passes as an
// empty box does.
enum class OneBlank { IsNoDate, Passes };
void refuseNoDate(const forms::TextBox& box, const std::string& field, OneBlank blank = OneBlank::IsNoDate);
// Whether the failure (std::current_exception() of a save site) is such a
// refusal; if so the data control brings the user to the box and its
// notice (DataControl::reportRefused).
bool showRefusedDate(data::DataControl& data, std::exception_ptr failure);

} // namespace zk::common
