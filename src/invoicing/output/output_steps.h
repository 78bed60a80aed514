// What the windows that send a document out share: the save before output
// (lagreForUtskrift) with its error path, the refusals of the print and
// e-mail dialogs, the layout choice written into the company settings, and
// closing the windows that give way to another.
//
// A print or e-mail action runs, under one error handler:
//
//     if (refuseBlankName(*this))                   // closes this window, says why
//         return;
//     if (!statusIn(editor.Text17.text(), kInvoiceStatuses)) { ...refusal...; return; }
//     try {
//         lagreForUtskrift(editor, SaveForm::Whole);
//         ...print, and only after a completed print what follows it...
//     } catch (const std::exception&) {
//         utskriftFeilet(*this);                     // repairs the lines, closes, FormMsgF5
//     }
#pragma once

#include "platform/forms/application.h"
#include "platform/system/runtime.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace zk::invoicing {

class Form5;

// The whole save moves the number series on and registers the document's
// customer in the customer register; the short one stores the document
// only. Both write the open document, find it again by its number (a
// document that is not found again raises), edit it and recalculate it.
enum class SaveForm { Whole, Short };

// Stores the open document before or after it is printed. Raises on any
// failure; what was written stays written.
void lagreForUtskrift(Form5& editor, SaveForm form);

// Prints the open document as `kind` (dokumenttype) and, after a completed
// print only, stores it again in the short form. Raises on failure.
void printAndSave(Form5& editor, const char* kind);

// The editor while it is loaded, or null: an output window left open after
// the editor closed acts on no document.
Form5* loadedEditor(forms::Application& app);

// The error path of a print or e-mail action, where its error is caught:
// the window closed, then the editor's own error path (Form5::lagringFeilet:
// the 18 lines repaired and FormMsgF5, "Ändringar kan inte sparas", or the
// notice of a number another document carries).
void utskriftFeilet(forms::Form& window);

// The statuses an action accepts, compared exactly.
using Statuses = std::span<const std::string_view>;
inline constexpr std::string_view kInvoiceStatuses[] = {"O", "F", "OB", "AO", "FS", "KO", "PS"};
inline constexpr std::string_view kInvoiceCopyStatuses[] = {"F", "P", "I"};
inline constexpr std::string_view kCreditNoteStatuses[] = {"O", "KO", "KF", "OB", "AO", "FS", "PS"};
bool statusIn(const std::string& status, Statuses accepted);

// A document without a customer name is not printed: the window closes and
// the narrow notice "Namnet på kunden verkar vara blankt" says why. True
// when it refused.
bool refuseBlankName(forms::Form& window);

// The document's total including VAT (Label26) read as an amount, so that
// "-0,50" is below zero and "0,40" above it. An empty total is 0; a total
// that is no amount raises.
rt::Currency totalInklMoms(const Form5& editor);

// The refusal of an invoice copy of a document that is neither an invoice,
// a reminder nor a collection notice; `caption` as the window words it.
void refuseInvoiceCopy(forms::Application& app, const std::string& caption);

// The three invoice layouts of the print and e-mail dialogs. Choosing one
// writes the company settings and the editor's giro mark at once:
//   Standard  skriver "1"
//   Bankgiro  skriver "2", giro "Ja",  utenGiro ""
//   Plusgiro  skriver "2", giro "Nei", utenGiro "Nei"
enum class InvoiceLayout { Standard, Bankgiro, Plusgiro };
void chooseInvoiceLayout(forms::Application& app, InvoiceLayout layout);
// The layout the settings hold, as the output choice presets it: Standard
// for skriver "1", otherwise Bankgiro for giro "Ja", else Plusgiro.
InvoiceLayout presetInvoiceLayout(forms::Application& app);
// The editor's giro mark from the giro setting alone: "" for exactly "Ja",
// otherwise "Nei".
void utenGiroFromGiro(forms::Application& app);

// Closes the windows that are loaded among `names`, in their order; the
// others are left alone. Closing an e-mail window writes its stored text.
void closeWindows(forms::Application& app, std::initializer_list<const char*> names);

} // namespace zk::invoicing
