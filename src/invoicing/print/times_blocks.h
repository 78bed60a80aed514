// The two halves of the Times pages (times_page.h). The head ends at 10
// points, not bold, black, with the line table to follow.
#pragma once

#include "invoicing/print/page_blocks.h"
#include "invoicing/print/print_page.h"

namespace zk::invoicing::times {

// The readings of the page; English texts on the English page.
struct Page : LayoutPage {
    Page(PrintPage& page, bool english) : LayoutPage(page, english) {}
};

void head(Page& a);
void body(Page& a);

} // namespace zk::invoicing::times
