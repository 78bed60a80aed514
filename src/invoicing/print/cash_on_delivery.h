// The cash-on-delivery forms of the editor's open document, in Times New
// Roman with Norwegian texts, bold: the letter of three like parts
// (OppkravLA) and the giro form (oppkr, oppkrav). Each takes the reference
// the user typed in the cash-on-delivery letter window (Form24.Text1).
//
// The cash-on-delivery letter window prints the letter once per copy:
//
//     if (invoicing::printCopies(app, invoicing::OppkravLA(Text1.text())) != invoicing::PrintOutcome::Printed)
//         return;      // cancelled, or the user was told why not
//
// oppkr asks for the printer and the copies itself and prints the giro form
// in the variant of the printer type that the settings' page-layout number
// (skriver) names: 1 Canon, 2 DeskJet, 3 LaserJet. With any other number
// the user is told, and nothing is printed. oppkrav prints the simpler form
// once per copy, whatever skriver holds.
//
// With öre rounding on (ore, read as the recalculation reads it) the forms
// show the amount to pay in whole kronor, which they also leave in the work
// field Label43; without, the letter's amount is kronor and öre as the
// editor holds them and the giro form's is the total including VAT. None
// of them changes the document.
#pragma once

#include "invoicing/print/print_outcome.h"
#include "invoicing/print/print_page.h"
#include "platform/forms/application.h"

#include <string>

namespace zk::invoicing {

// The letter page, one copy.
PageLayout OppkravLA(std::string reference);

PrintOutcome oppkr(forms::Application& app, const std::string& reference);
PrintOutcome oppkrav(forms::Application& app, const std::string& reference);

// The giro form of one printer type, one copy.
PageLayout oppkrcanon(std::string reference);
PageLayout oppkrdeskjet(std::string reference);
PageLayout oppkrlaserjet(std::string reference);

// What the user is told when skriver names no printer type.
extern const char* const kNoPrinterTypeMessage;

} // namespace zk::invoicing
