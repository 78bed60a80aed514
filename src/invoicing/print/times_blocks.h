// The two halves of the Times pages (times_page.h). The head ends at 10
// points, not bold, black, with the line table to follow.
#pragma once

#include "invoicing/print/print_page.h"

namespace zk::settings { class Form6; }

namespace zk::invoicing::times {

struct Page {
    Page(PrintPage& page, bool english);

    // The Norwegian text, or the English one on the English page.
    const char* text(const char* no, const char* en) const { return english ? en : no; }

    PrintPage& page;
    printing::Printer& p;
    const DocumentTexts& doc;
    settings::Form6& company;
    WorkFields& work;
    const bool english;
    const double layout;       // skriver read as a number
    const double kind;         // dokumenttype read as a number
};

void head(Page& a);
void body(Page& a);

} // namespace zk::invoicing::times
