// The page layout on which the editor's documents print, as the company
// settings choose it:
//
//   skriver 1, 2 or 3   the live Arial page: FaktArialSEo when hadr3 is
//                       exactly "Nei", FaktArialSEm (hole-punched paper)
//                       otherwise
//   skriver 4           the per-document layout of the kind where one
//                       exists (perDocumentLayout: the pages of fakturer2,
//                       fpurr2, finkasso2, fkontant2 and foppkrav2 for
//                       kinds 1 to 5, per_document.h); the live Arial page
//                       for every other kind
//   anything else       no layout: the document cannot be printed
//
// skriver is read by its numeric value (" 2" is 2), hadr3 as its exact text.
#pragma once

#include "invoicing/print/print_page.h"

#include <optional>

namespace zk::invoicing {

// kind: the document kind (dokumenttype) as the editor holds it.
std::optional<PageLayout> chooseLayout(forms::Application& app, const std::string& kind);

// The per-document layout that skriver 4 picks for a kind (1 invoice, 2
// reminder, 3 collection notice, 4 cash invoice, 5 cash on delivery), or
// nothing where the kind has none.
std::optional<PageLayout> perDocumentLayout(double kind);

// What the user is told when the settings choose no layout.
extern const char* const kNoLayoutMessage;

} // namespace zk::invoicing
