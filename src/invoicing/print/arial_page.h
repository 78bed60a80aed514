// The live invoice page in Arial, in two twins: FaktArialSEm for paper with
// punched holes, which keeps the line table and the rebate line away from
// the left edge, and FaktArialSEo, which uses the whole width. Both print
// any of the ten document kinds, in Swedish or English, on one page, from
// the top down:
//
//   frame: logo, first empty lines, title of the kind    arial_frame.cpp
//   company, delivery and customer addresses; contacts   arial_address.cpp
//   reference row and date row; gap of the giro height   arial_reference.cpp
//   line table; rebate line and separator                 arial_lines.cpp
//   VAT basis; totals                                     arial_totals.cpp
//   payment information, document text, footer line or
//   giro payment form                                     arial_payment.cpp
//
// They are page layouts of the print engine (print_page.h): the dispatcher
// prints a copy with printCopy(app, document, work, FaktArialSEm).
//
// Two settings choose the arrangement: skriver (Form6.Text18) 1 is the
// standard layout (grouped amounts, three totals rows, payment information,
// footer line), any other value a giro layout (totals on one row, giro
// payment form at the foot of invoices, reminders and collection notices).
// The colour switch (Form6.Text6) prints titles, dates and rules in colour
// unless it is 1.
#pragma once

namespace zk::invoicing {

class PrintPage;

void FaktArialSEm(PrintPage& page);
void FaktArialSEo(PrintPage& page);

} // namespace zk::invoicing
