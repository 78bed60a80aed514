// The per-document print procedures: each prints the editor's open document
// as one fixed kind on the older Norwegian page (older_page.h), whatever
// dokumenttype holds. Each shows the printer dialog and prints one document
// per copy chosen (printCopies, print_page.h): a cancelled dialog prints
// nothing, a copy that fails is discarded and the user is told. None of
// them changes the document: a status step, a paid flag or a stock
// reduction is the caller's, after a Printed outcome only.
//
//   procedure            kind                       text under the totals
//   fakturer             invoice "FAKTURA"          none
//   fpurr                reminder "PURRING"         a fixed reminder sentence
//   finkasso             collection "INKASSOVARSEL" a fixed collection sentence
//   fkontant             receipt "KVITTERING"       none, no due date
//   foppkrav             cash on delivery "FAKTURA" none, "Betalt per postoppkrav"
//   fakturer2 ... foppkrav2                         the settings' standard text
//
// The twins ending in 2 are what the page-layout number 4 prints: the
// document chooser and the cash-on-delivery windows call them when the
// settings' skriver reads 4 (and Form5::Fakt otherwise), and Form5::Fakt
// itself prints their pages for kinds 1 to 5 under layout 4
// (layout_choice.h):
//
//     if (rt::val(app.form<settings::Form6>().Text18.text()) == 4)
//         outcome = invoicing::fakturer2(app);
//     else
//         outcome = editor.Fakt();          // with dokumenttype "1"
//     if (outcome == invoicing::PrintOutcome::Printed)
//         editor.Text17.setText("F");
#pragma once

#include "invoicing/print/print_outcome.h"
#include "invoicing/print/print_page.h"
#include "platform/forms/application.h"

namespace zk::invoicing {

PrintOutcome fakturer(forms::Application& app);
PrintOutcome fakturer2(forms::Application& app);
PrintOutcome fpurr(forms::Application& app);
PrintOutcome fpurr2(forms::Application& app);
PrintOutcome finkasso(forms::Application& app);
PrintOutcome finkasso2(forms::Application& app);
PrintOutcome fkontant(forms::Application& app);
PrintOutcome fkontant2(forms::Application& app);
PrintOutcome foppkrav(forms::Application& app);
PrintOutcome foppkrav2(forms::Application& app);

// The page of a procedure, one copy: the layout that the page-layout
// number 4 chooses for a kind.
enum class PerDocument {
    Fakturer, Fakturer2, Fpurr, Fpurr2, Finkasso, Finkasso2, Fkontant, Fkontant2, Foppkrav, Foppkrav2,
};
PageLayout perDocumentPage(PerDocument procedure);

} // namespace zk::invoicing
