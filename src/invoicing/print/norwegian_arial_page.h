// The Norwegian Arial page: the open document as any of the ten document
// kinds on one page in Arial, with Norwegian texts, or English ones when the
// settings ask for English printouts (eng exactly "Ja"). From the top down:
//
//   giro height line, head-office block, title of the kind   norwegian_arial_head.cpp
//   company, customer and delivery addresses; contact rows
//   date row, number row, due-date row
//   line table; rebate line, rule and VAT basis; totals      norwegian_arial_body.cpp
//   payment information, document text, giro part            norwegian_arial_foot.cpp
//
// The page layout number (skriver) chooses the arrangement: 1 is the
// standard page (grouped totals on three rows, payment information in blue,
// small empty lines between the rows of the table), any other value the
// giro page (totals on one row, the values of a pre-printed giro form at the
// foot of invoices, reminders and collection notices). utenGiro "Nei"
// prints that form's due date and amount row in red bold, the amount row
// with its caption.
//
// Work orders and delivery notes (kinds 7 and 8) carry no amounts: their
// rows show text and quantity, and the page has no rebate line, VAT basis,
// totals or payment information. An invoice printed as the copy of a
// reminder or collection notice leaves out the reminder's fee and interest
// lines and prints the totals of the lines that remain (invoice_copy.h).
//
// A page layout of the print engine (print_page.h); nothing in the program
// chooses it yet.
#pragma once

namespace zk::invoicing {

class PrintPage;

void FaktArial(PrintPage& page);

} // namespace zk::invoicing
