// The blocks of the Arial invoice page (arial_page.h), for the files that
// make up its two twins. Each block prints with the printer settings the
// block before it left, changes what it says, and goes on at the print
// position it finds.
#pragma once

#include "invoicing/print/line_table.h"
#include "invoicing/print/page_blocks.h"
#include "invoicing/print/print_page.h"

namespace zk::settings { class Form6; }

namespace zk::invoicing::arial {

// Where the twins differ.
struct Twin {
    bool holePunch;
    LineTableColumns table;          // with the rule of the standard layout
    int rebateText;                  // Tab of "Rabatt 10 %"
    int rebateLabel;                 // Tab of "Rabatt kr"
    int rebateExVatEdge, rebateIncVatEdge;
    int vatRow[4];                   // standard totals: "Moms kr ", VAT, "Öresavrundning ", rounding
    int payment[3];                  // payment information columns
    int paymentEmptyLines;           // empty lines after the payment information
};

extern const Twin kHolePunch;
extern const Twin kFullWidth;

// One run of an Arial layout: the page, the readings every block uses
// (page_blocks.h) and the twin.
struct ArialPage : LayoutPage {
    ArialPage(PrintPage& page, const Twin& twin);

    const Twin& twin;

    // The standard layout's bar under the line table and the rebate line:
    // narrower on hole-punched paper. Left end and width in twips.
    double barLeft() const;
    double barWidth() const;
};

void frameStart(ArialPage& a);            // logo, empty lines, title
void addressBlock(ArialPage& a);          // addresses and contact rows
void referenceBlock(ArialPage& a);        // reference row, date row
void tableSpacing(ArialPage& a);          // the gap of the giro height
void lineTable(ArialPage& a);
void rebateLine(ArialPage& a);            // rebate row, separator, totals in work fields
void vatBasis(ArialPage& a);              // BeskattU of the hole-punch twin
void totals(ArialPage& a);
void paymentInformation(ArialPage& a);
void documentText(ArialPage& a);
void footerOrGiroForm(ArialPage& a);
void footerLine(ArialPage& a);            // SignaturP of the hole-punch twin

} // namespace zk::invoicing::arial
