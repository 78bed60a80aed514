// The Times pages: the open document as any of the ten document kinds on
// one page in Times New Roman, FaktTimes with Norwegian texts and
// FaktTimesEng with English ones (whatever the settings say). From the top
// down (times_head.cpp, times_body.cpp):
//
//   giro height line, head-office block, title of the kind
//   company, customer and delivery addresses; customer number and contact
//   date row, number row, due-date row
//   line table between two rules, rebate line, VAT basis, totals
//   standard text of the kind
//   the values of the pre-printed giro form of invoices, reminders and
//   collection notices, placed by the page layout number (skriver)
//
// The two pages differ in their texts, their titles, the address block
// (the Norwegian columns close up over an empty second address line, the
// English ones never move), the account (the Norwegian page prints
// "Foretaksregisteret" in its place when the register statement is on), the
// VAT rates of the basis (Norwegian 12, 8 and 15 %, English 7, 8 and 15 %),
// and what leaves out the giro part: utenGiro "Nei" on the Norwegian page,
// a no in the settings' giro choice on the English one.
//
// An invoice printed as the copy of a reminder or collection notice leaves
// out the reminder's fee and interest lines on the Norwegian page and
// prints the totals of the lines that remain (invoice_copy.h); the English
// page prints every line.
//
// Page layouts of the print engine (print_page.h); nothing in the program
// chooses them yet.
#pragma once

namespace zk::invoicing {

class PrintPage;

void FaktTimes(PrintPage& page);
void FaktTimesEng(PrintPage& page);

} // namespace zk::invoicing
