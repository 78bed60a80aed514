// Printing a document made up in the test on the real settings window of a
// delivered installation, into a recording printer, and reading the page
// back as rows of "column:text" items.
//
// A row is one line of the page, its items in drawing order: "3:Rabatt " is
// a text that starts at Tab column 3, "+10" a text that follows the one
// before it directly. So the row printed by
//     Tab(3) "Rabatt " "10" " %" Tab(75) "Rabatt kr"
// reads "3:Rabatt |+10|+ %|75:Rabatt kr".
#pragma once

#include "invoicing/print/document_texts.h"
#include "invoicing/print/print_page.h"
#include "platform/data/database.h"
#include "platform/printing/font_metrics.h"
#include "platform/printing/printer.h"
#include "settings/settings_window.h"
#include "sample_documents.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zk::test {

// The rows of a page, top down.
inline std::vector<std::string> rows(const printing::Page& page)
{
    std::map<double, std::string> byY;
    for (const printing::TextRun* run : page.texts()) {
        std::string& row = byY[run->y];
        double column = printing::columnOf(*run);
        std::string item = std::abs(column - std::round(column)) < 1e-6
                               ? std::to_string(static_cast<int>(std::lround(column))) + ":" + run->text
                               : "+" + run->text;
        row += (row.empty() ? "" : "|") + item;
    }
    std::vector<std::string> out;
    for (auto& [y, row] : byY)
        out.push_back(row);
    return out;
}
// The row at height y.
inline std::string rowAt(const printing::Page& page, double y)
{
    printing::Page one;
    for (const printing::TextRun* run : page.texts())
        if (run->y == y)
            one.drawings.push_back(*run);
    auto r = rows(one);
    return r.empty() ? "" : r.front();
}
// The row holding a run whose text is exactly text; "" when none.
inline std::string rowWith(const printing::Page& page, const std::string& text)
{
    const printing::TextRun* run = page.findText(text);
    if (!run)
        return "";
    return rowAt(page, run->y);
}
inline const printing::TextRun& run(const printing::Page& page, const std::string& text)
{
    const printing::TextRun* r = page.findText(text);
    if (!r)
        throw std::runtime_error("not printed: " + text);
    return *r;
}
// The last run whose text is exactly text.
inline const printing::TextRun& lastRun(const printing::Page& page, const std::string& text)
{
    const printing::TextRun* found = nullptr;
    for (const printing::TextRun* r : page.texts())
        if (r->text == text)
            found = r;
    if (!found)
        throw std::runtime_error("not printed: " + text);
    return *found;
}
// Runs that cover one another on a row, or reach outside the printable
// area, as "text/text" and "text": what a reader would see as overlapping
// or cut.
inline std::vector<std::string> clashes(const printing::Page& page)
{
    std::vector<std::string> out;
    const auto texts = page.texts();
    const double width = printing::page_geometry::printableWidth(page.orientation);
    const double height = printing::page_geometry::printableHeight(page.orientation);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const printing::TextRun& a = *texts[i];
        if (a.x < 0 || a.x + a.width > width || a.y + printing::FontMetrics(a.font).lineHeight() > height)
            out.push_back(a.text);
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const printing::TextRun& b = *texts[j];
            if (a.y == b.y && a.x < b.x + b.width && b.x < a.x + a.width)
                out.push_back(a.text + "/" + b.text);
        }
    }
    return out;
}
inline double lineHeight(double points)
{
    return printing::FontMetrics(forms::Font{"Arial", points, false, false, false}).lineHeight();
}

class PrintTest : public ProgramTest {
protected:
    settings::Form6& company() { return app.form<settings::Form6>(); }

    // Prints one copy of doc with the layout; the copy must print.
    const printing::Page& print(const invoicing::PageLayout& layout)
    {
        result = invoicing::printCopy(app, doc, work, layout);
        EXPECT_EQ(result.outcome, invoicing::PrintOutcome::Printed) << result.failure;
        if (sink->documents.empty())
            throw std::runtime_error("nothing printed: " + result.failure);
        return sink->documents.back().pages.at(0);
    }

    invoicing::DocumentTexts doc = sampleInvoice();
    invoicing::WorkFields work;
    invoicing::CopyResult result;
};

} // namespace zk::test
