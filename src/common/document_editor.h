// What the two document editors, the invoice editor Form5 and the quote
// editor Form3005, do alike beyond their lines (common/document_lines.h):
// opening on the last document, the customer number, the delivery date,
// the yes/no flag of a document (paid, or accepted) with the box that shows
// it, the notice of a number another document carries, a date box that
// holds no date, a new document numbered, and an open document another
// program changed or removed meanwhile.
#pragma once

#include "common/document_lines.h"
#include "platform/data/changed_elsewhere.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"
#include "platform/forms/control.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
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
// document refuses it. A save site's error path (showRefusedDate), the
// editor's close (its Form_QueryUnload, the close box too) or the data
// control itself then brings the user to the box, whose own check tells the
// field's notice; the editor keeps what was typed. The control's message
// (as no date, kNoDateText) follows only where no notice of the box's own
// checks stands, so that the refusal is told once.
// OneBlank::Passes: one blank, the delivery date's "none", passes as an
// empty box does.
enum class OneBlank { IsNoDate, Passes };
void refuseNoDate(const forms::TextBox& box, const std::string& field, OneBlank blank = OneBlank::IsNoDate);
// Whether the failure (std::current_exception() of a save site) is such a
// refusal; if so the data control brings the user to the box and its
// notice (DataControl::reportRefused).
bool showRefusedDate(data::DataControl& data, std::exception_ptr failure);

// Adds a new document after the last one the data control presents, in
// editing, and gives it its number (giveNumber): `candidate` of the last
// document's number as the number box shows it (none in an empty table), or
// the next above the highest when another document carries that. The
// document open before is not written here: the caller writes it first, or
// drops it.
void addNumberedDocument(data::DataControl& data, forms::TextBox& numberBox, const std::string& numberField,
                         const std::function<std::int64_t(const std::optional<std::string>& lastNumber)>& candidate);

// A document editor's open document, as the answer to another program's
// change sees it.
struct OpenDocument {
    data::DataControl& data;
    forms::TextBox& numberBox;
    // A new document after the last, numbered as the editor's "Ny" numbers
    // one (addNumberedDocument); the document open before is not written.
    std::function<void()> addNumbered;
    // The line sums emptied and the document recalculated, once it shows
    // another record as stored.
    std::function<void()> recalculate;
    // The editor's save of its open document; raises on failure.
    std::function<void()> save;
    // The editor's error path for the failure being handled: a value its
    // file refuses where the answer could not be carried out.
    std::function<void()> failed;
};

// For the failure being handled (std::current_exception() of a save site,
// the close box's write): a write of the open document refused because
// another program changed or removed it since the editor read it is told
// over the editor with the one question (data::askChangedElsewhere), and
// the answer carried out:
//   - ReadAnew: the document shown as stored now, what was typed dropped;
//     a removed one leaves the editor on the last document;
//   - StoredAsNew: what the editor shows, header, lines and flags, becomes
//     a new document, numbered as "Ny" numbers one (never the number of a
//     document that another document may carry), and is saved by the
//     editor's own save;
//   - Kept: what was typed stays in the editor, unwritten.
// A save or a move that met it goes no further; "Tillbaka" and the close
// box close the editor once the answer is other than Kept (the caller's
// part). A failure while the answer is carried out is told as what it is
// (data::answerChangedElsewhere; a value its file refuses by the editor's
// error path, `failed`), what the editor shows stays, and Kept is
// returned. OtherFailure, and nothing asked, for any other failure: the
// save site tells it as what it is.
data::WayOn tellChangedDocument(const OpenDocument& document);
// The same answers as the editor's data control carries them out
// (DataControl::setChangedElsewhereWords): code of another window that
// writes the open document before it takes the editor elsewhere (the
// journal, "Gå till Faktura", "Skapa Faktura" of a quote, a run over the
// documents) tells another program's change by the editor's own question,
// over the editor, a document stored as new numbered as "Ny" numbers one.
data::ChangedElsewhereWays changedDocumentWays(const OpenDocument& document);

} // namespace zk::common
