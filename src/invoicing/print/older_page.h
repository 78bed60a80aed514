// The older Norwegian page in Times New Roman, which prints invoices,
// reminders, collection notices, receipts of cash invoices and
// cash-on-delivery invoices (kinds 1 to 5), from the top down:
//
//   top margin, title of the kind
//   customer and company side by side, the company's telephone and telefax
//   date row, number row, due-date row (red)
//   the 18 lines as the editor holds them, between two light green rules
//   rebate line, totals line, standard text of the kind
//   the values of a pre-printed giro form (not on receipts and
//   cash-on-delivery invoices)
//
// faktcanon and faktlaserjet differ only in the top margin and in the
// spacing and columns of the giro part, for the paper feed of a Canon and a
// LaserJet printer. A kind outside 1 to 5 prints no title, due date or
// text line, but the giro part.
//
// The per-document procedures (per_document.h) print the same page with
// their own kind, sentences and spacing.
//
// Page layouts of the print engine (print_page.h); nothing in the program
// chooses them yet.
#pragma once

#include "invoicing/print/giro_form.h"
#include "invoicing/print/print_page.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zk::invoicing {

void faktcanon(PrintPage& page);
void faktlaserjet(PrintPage& page);

// What the variants of the older page choose.
struct OlderPage {
    int setUpColour = 1;                  // palette entry of the page set-up and the title
    int titleColour = 1;
    std::vector<double> topMargin;        // empty lines before the title, by size
    const char* title = nullptr;          // none: no title line
    bool customerNumber = false;          // "Kundenr. " on the last address row
    bool ourReferenceFirst = false;       // our reference on the date row, the customer's on the number row
    std::optional<std::string> dueLine;   // in red at Tab 9; none: no due-date row
    bool emptyLineBeforeTable = true;
    bool boxRules = false;                // the table's rules as boxes with a 1-point line, not straight lines
    std::function<void(PrintPage&)> documentText;   // what follows the totals line
    std::function<GiroRows(PrintPage&)> giroPart;   // none: no giro part
};

void printOlderPage(PrintPage& page, const OlderPage& variant);

// The giro party rows of a document: the customer pays the company.
GiroParty payerOf(const DocumentTexts& document);
GiroParty payeeOf(PrintPage& page);

} // namespace zk::invoicing
