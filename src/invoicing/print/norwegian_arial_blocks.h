// The blocks of the Norwegian Arial page (norwegian_arial_page.h), in the
// order they print. Each goes on at the print position and with the printer
// settings that the block before leaves:
//
//   after            size  bold  colour
//   frame            18    yes   black
//   addressBlock     10    no    black
//   documentData     10    no    red (black when all prints black)
//   itemTable        9     no    black
//   rebateAndVat     9     no    black
//   totals           10    no    black
#pragma once

#include "invoicing/print/print_page.h"

namespace zk::settings { class Form6; }

namespace zk::invoicing::norwegian_arial {

struct Page {
    explicit Page(PrintPage& page);

    // The Norwegian text, or the English one with English printouts.
    const char* text(const char* no, const char* en) const { return english ? en : no; }

    PrintPage& page;
    printing::Printer& p;
    const DocumentTexts& doc;
    settings::Form6& company;
    WorkFields& work;
    const bool english;
    const bool standard;       // skriver reads 1
    const double layout;       // skriver read as a number
    const double kind;         // dokumenttype read as a number
};

bool isKind(double kind, int first, int last);

void frame(Page& a);
void addressBlock(Page& a);
void documentData(Page& a);
void itemTable(Page& a);
void rebateAndVat(Page& a);
void totals(Page& a);
void paymentAndGiro(Page& a);

} // namespace zk::invoicing::norwegian_arial
