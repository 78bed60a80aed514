// An invoice printed as a copy of a reminder or a collection notice
// (dokumenttype "1" with kopiStatus "I" or "P") shows the invoice as it was
// before the reminder: the lines of the fees and interest the reminder added
// are left out, their slots empty, and the totals and the amount to pay are
// those of the lines that remain, worked out as the recalculation works them
// out. So the totals on the copy add up to the lines on it.
#pragma once

#include "invoicing/print/document_texts.h"
#include "invoicing/print/print_page.h"

#include <array>

namespace zk::invoicing {

using FeeTexts = std::array<const char*, 6>;

bool isReminderCopy(const DocumentTexts& document);

// The document as its invoice copy prints it. fees: the line texts of the
// reminder's fees, exactly as the reminder writes them. A line that is no
// number is left out of the totals, as the page leaves it out.
DocumentTexts reminderCopyOf(const DocumentTexts& document, const FeeTexts& fees, bool oreRounding);

// Prints a page with blocks: on the invoice copy of the document when it is
// one (with the settings' öre rounding), on the document itself otherwise.
// What the blocks leave out is noted on page.
void printDocumentOrCopy(PrintPage& page, const FeeTexts& fees, const PageLayout& blocks);

} // namespace zk::invoicing
