// The print engine: a copy either reaches the printer whole or not at all,
// and the caller learns which.
#include "invoicing/print/print_page.h"
#include "platform/system/errors.h"
#include "print_fixture.h"

namespace zk::test {
namespace {

// Runs invoicing::printCopy with small lambdas as layouts and checks the outcome, the failure text
// and what reached the sink. A layout that throws and a sink that throws on delivery both end as
// Failed; a part that the layout skips is reported but does not make the copy fail.
class PrintPageTest : public PrintTest {};

// A sink that refuses every document, as a PDF file that cannot be written.
class RefusingSink : public printing::PrintSink {
public:
    void deliver(printing::Document) override
    {
        // The two messages are worded differently so that the test can tell which one reaches
        // r.failure: it is the second.
        throw RuntimeError(err::FileAccess, "Filen kan inte skrivas: x.pdf", "Filen x.pdf kan inte skrivas.");
    }
};

TEST_F(PrintPageTest, ACopyThatFailsIsDiscardedAndTheNextCopyStartsAfresh)
{
    auto failing = [](invoicing::PrintPage& page) {
        page.printer().print(printing::Tab(5), "halv sida");
        page.work().Label43 = "kvar";
        throw RuntimeError(err::TypeMismatch, "Type mismatch");
    };
    auto r = invoicing::printCopy(app, doc, work, failing);
    EXPECT_EQ(r.outcome, invoicing::PrintOutcome::Failed);
    EXPECT_EQ(r.failure, "Fältet kan bara innehålla tal.");
    EXPECT_TRUE(sink->documents.empty());
    EXPECT_FALSE(printing::printer().hasOpenDocument());
    // Discarding covers the printer's document, not the work fields: Label43 keeps what the failed
    // layout wrote.
    EXPECT_EQ(work.Label43, "kvar");

    r = invoicing::printCopy(app, doc, work, [](invoicing::PrintPage& page) { page.printer().print("hel sida"); });
    EXPECT_EQ(r.outcome, invoicing::PrintOutcome::Printed);
    ASSERT_EQ(sink->documents.size(), 1u);
    const auto& page = sink->documents[0].pages.at(0);
    EXPECT_EQ(page.findText("halv sida"), nullptr);
    // A y of 0 shows that the discarded half page did not move the print position for the next
    // copy.
    EXPECT_EQ(page.texts().at(0)->y, 0);
}

TEST_F(PrintPageTest, ADocumentThePrinterCannotTakeIsAFailure)
{
    // The layout itself succeeds here; the error comes when the finished document is delivered.
    printing::resetPrinter(std::make_shared<RefusingSink>());
    auto r = invoicing::printCopy(app, doc, work, [](invoicing::PrintPage& page) { page.printer().print("sida"); });
    EXPECT_EQ(r.outcome, invoicing::PrintOutcome::Failed);
    EXPECT_EQ(r.failure, "Filen x.pdf kan inte skrivas.");
}

TEST_F(PrintPageTest, WhatALayoutLeftOutIsReportedWithAPrintedCopy)
{
    auto r = invoicing::printCopy(app, doc, work, [](invoicing::PrintPage& page) {
        page.skip("rad 2 (Kabel)");
        page.printer().print("sida");
    });
    EXPECT_EQ(r.outcome, invoicing::PrintOutcome::Printed);
    EXPECT_EQ(r.skipped, std::vector<std::string>{"rad 2 (Kabel)"});
}

} // namespace
} // namespace zk::test
