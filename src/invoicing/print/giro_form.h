// The giro payment form at the foot of an invoice page: the document
// number, the customer number, the due date, the payer and the payee side
// by side, and the amount with the account it goes to, placed so that they
// land on a pre-printed form.
//
//   Faktura nr. 10001                 (11 pt, after seven empty lines)
//   Kund nr.   l  4711                (only when customer numbers are used)
//   Förfallodag 2026-01-31            (in the due-date colour)
//
//   Betalare:        Mottagare:       (captioned variant only)
//   payer lines      payee lines      (Tab 15 and Tab 68)
//
//   the amount row                    (red in the captioned variant)
//
// The captioned variant names payer and payee and prints its amount row in
// red; the fill-in variant prints values only, into the boxes of the form.
// The form ends at 11 pt, black.
#pragma once

#include "invoicing/print/page_blocks.h"
#include "platform/forms/types.h"

#include <string>
#include <vector>

namespace zk::invoicing {

struct GiroParty {
    std::string name, address1, address2, postCode, town;
};

struct GiroForm {
    std::string numberLabel;             // "Faktura nr. "
    std::string number;
    bool customerNumberShown = false;
    std::string customerNumberLabel;     // "Kund nr.   l  "
    std::string customerNumber;
    std::string dueDateLabel;            // "Förfallodag "
    std::string dueDate;
    forms::Color dueDateColour = forms::kBlack;
    GiroParty payer, payee;
    bool captioned = false;
    std::string payerCaption, payeeCaption;   // "Betalare:", "Mottagare:"
    Row amountRow;                       // amount and account, with their Tabs
};

void printGiroForm(printing::Printer& p, const GiroForm& form);

// Payer and payee side by side, the payer at Tab payerTab and the payee at
// Tab payeeTab, one row each for the names, the first address lines, the
// second address lines (only with secondLines) and the post codes with the
// towns.
void printPartyRows(printing::Printer& p, int payerTab, int payeeTab, const GiroParty& payer, const GiroParty& payee,
                    bool secondLines);

// The giro part at the foot of the Times pages and of the older pages: the
// values of a pre-printed giro form, each brought to its box by empty lines
// at 12 points and spacers of other sizes, printed at 12 points in the
// colour and weight in force. A row without items is left out; a spacer
// list names the size of each empty line, and the size goes back to 12
// after each.
//
//   top spacers, account row, spacers, due-date row, number row, spacers,
//   payer and payee (Tab 15 and Tab 70), spacers, amount row
struct GiroRows {
    enum class Parties {
        FourRows,             // name, address, second address, post code and town
        BlanksForNoSecond,    // as FourRows, but when neither party has a second
                              // address line a row of two blanks comes first and
                              // the second address row is left out
    };
    std::vector<double> top;
    Row accountRow;
    std::vector<double> afterAccount;
    Row dueRow;
    Row numberRow;
    std::vector<double> afterNumber;
    GiroParty payer, payee;
    Parties parties = Parties::FourRows;
    std::vector<double> afterParties;
    Row amountRow;
};

void printGiroRows(printing::Printer& p, const GiroRows& rows);

} // namespace zk::invoicing
