// A printer that records into a sink the test can read, and shorthands for
// the metrics of the font in force.
#pragma once

#include "platform/printing/printer.h"

#include <gtest/gtest.h>

#include <memory>

namespace zk::printing::testing {

class PrinterTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
    Printer p{sink};

    // x of Tab column n in the font in force.
    double column(int n) const { return (n - 1) * p.metrics().averageCharWidth(); }
    double lineHeight() const { return p.metrics().lineHeight(); }
    const Page& openPage(int index = 0) const { return p.openDocument().pages.at(index); }
    const TextRun& run(const std::string& text, int page = 0) const
    {
        const TextRun* r = openPage(page).findText(text);
        if (!r)
            throw std::runtime_error("not printed: " + text);
        return *r;
    }
};

} // namespace zk::printing::testing
