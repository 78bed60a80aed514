// The quote page: one copy of the quote open in the quote editor, in Arial,
// as the print choice and the e-mail window print it. From the top: the
// title, the company's address beside the delivery address and the
// customer's, two contact lines, the organisation number with the
// references and the quote date, the quote number, the account and the
// delivery and validity dates, the 18 line slots, the document rebate, the
// totals and the company's quote text line.
//
// Two layouts print it: TilbudArialSE with Swedish texts, and TilbudArial
// with Norwegian ones, the columns of the head mirrored (the customer and
// the quote's own data on the left, the company on the right), a
// head-office block and totals of its own. Both print English texts when
// the settings ask for English (eng exactly "Ja").
//
// A layout reads the quote as the editor's recalculation left it (every
// amount is the editor's; nothing is computed here) and the company from
// the settings window. A line slot whose cells are no numbers is left out,
// the rest of the page printed and the line named to the user after the
// print; totals that are no amounts fail the copy, which is then discarded.
// With öre rounding off, the total including VAT is printed exactly, never
// cut to whole kronor.
#pragma once

#include "invoicing/print/document_texts.h"
#include "invoicing/print/print_page.h"

namespace zk::quotes {

class Form3005;

// The open quote as the layouts read it (dokumenttype "10"): the header,
// the lines with their sums and the totals as the editor shows them.
invoicing::DocumentTexts readQuote(const Form3005& editor);

void TilbudArialSE(invoicing::PrintPage& page);
void TilbudArial(invoicing::PrintPage& page);

// The start column of a right-aligned number whose column of ones is `base`:
// one column further left for each further whole digit, and for a minus
// sign. `regional` is the number's value, `leading` its leading number (the
// digits before the decimal comma), which the digits are counted by.
int numberColumn(double regional, double leading, int base);

} // namespace zk::quotes
