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

#include <functional>
#include <string>

namespace zk::common {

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

} // namespace zk::common
