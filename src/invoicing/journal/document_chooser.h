// The document chooser "Fakturere": the document open in the invoice editor
// printed as one of nine kinds, one button a kind, with or without the giro
// payment form on the page. A print button prints, stores the document and
// closes the chooser; "Kvittering" and "Ordrebekreftelse" hand the work to
// their stock questions instead. The editor's menu "Verktyg", "Fakturere..."
// opens it (visDokumentvelger).
//
// What prints, by the company's page-layout number skriver (Form6.Text18,
// read by its numeric value):
//   1, 2, 3   Form5::Fakt with the button's kind in dokumenttype, which
//             moves the status on after a completed print
//   4         the per-document procedure of the kind ("Faktura",
//             "Purring", "Inkassovarsel"); the other kinds have none and
//             print nothing
//   other     nothing
// When nothing prints the user is told why; the document is stored and the
// chooser closes all the same. A cancelled printer dialog prints nothing
// and the document is stored as it was; a print that failed (the user has
// been told) stores nothing and leaves the chooser open. The status of a
// credit note moves on only with a completed print.
//
// The store is the short one of the output windows: the document written
// and found again by its number, without the number series or the customer
// register. A store that fails repairs the lines, shows FormMsgF5 and
// leaves the chooser open.
#pragma once

#include "invoicing/print/print_outcome.h"
#include "platform/forms/application.h"

namespace zk::invoicing {

class Form23 : public forms::Form {
public:
    explicit Form23(forms::Application& app);

    forms::Label Label2{*this, "Label2"};     // "Velg alternativ !"
    forms::CheckBox Check6{*this, "Check6"};  // an ordinary printer: with the giro form
    forms::Label Label3{*this, "Label3"};
    forms::CheckBox Check5{*this, "Check5"};  // a PDF printer: without it
    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};     // "Faktura"
    forms::CommandButton Command3{*this, "Command3"};     // "Purring"
    forms::CommandButton Command4{*this, "Command4"};     // "Inkassovarsel"
    forms::CommandButton Command5{*this, "Command5"};     // "Kvittering"
    forms::CommandButton Command10{*this, "Command10"};   // "Kreditnota"
    forms::CommandButton Command7{*this, "Command7"};     // "Tilbud"
    forms::CommandButton Command8{*this, "Command8"};     // "Ordrebekreftelse"
    forms::CommandButton Command9{*this, "Command9"};     // "Arbeidsordre"
    forms::CommandButton Command6{*this, "Command6"};     // "Pakkseddel"
    forms::CommandButton Command2{*this, "Command2"};     // "Tilbake"

    // Shows the interest calculation Form52 and closes the chooser.
    void visRenteberegning();

protected:
    void Form_Load() override;

private:
    using PerDocumentPrint = PrintOutcome (*)(forms::Application&);
    void skrivUt(const char* kind, PerDocumentPrint perDocument);
    // The giro boxes: `utenGiro` is what the editor's utenGiro becomes.
    void giroChoice(forms::CheckBox& box, forms::CheckBox& other, const char* utenGiro);
    // "Kvittering" and "Ordrebekreftelse".
    template <typename Question>
    void handOver();
};

} // namespace zk::invoicing
