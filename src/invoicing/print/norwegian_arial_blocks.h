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

#include "invoicing/print/page_blocks.h"
#include "invoicing/print/print_page.h"

namespace zk::invoicing::norwegian_arial {

// The readings of the page; English texts when the settings ask for them.
struct Page : LayoutPage {
    explicit Page(PrintPage& page);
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
