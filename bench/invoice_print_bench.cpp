// Printing an invoice through the print engine against a program that draws
// the same texts and lines with Qt's PDF writer directly, in one run: one
// Arial page laid out and written as a PDF file. (A thousand invoices are
// printed by the batch run, bench/reminder_batch_bench.cpp.)
//
// The baseline knows every position beforehand (it draws what the layout
// placed), so the ratio is the cost of the engine: reading the document and
// the settings, the Tab and line rules, the display list and its renderer.
#include "invoicing/print/arial_page.h"
#include "plain_pdf.h"
#include "invoicing/print/sample_documents.h"
#include "invoicing/print/print_page.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/forms/application.h"
#include "platform/printing/font_metrics.h"
#include "platform/printing/qt_output.h"
#include "settings/settings_window.h"
#include "stock_items.h"
#include "support/temp_drive.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <tuple>

namespace {

using namespace zk;

// The sample invoice with a delivery address, a document rebate and twelve
// lines, so that every block of the page prints.
invoicing::DocumentTexts benchInvoice()
{
    invoicing::DocumentTexts d = test::sampleInvoice();
    d.deliveryAddress = "Lagervägen 3";
    d.deliveryPostCode = "333 33";
    d.deliveryTown = "Lagerby";
    for (std::size_t j = 0; j < 12; ++j)
        d.lines[j] = {"Artikel " + std::to_string(j + 1), "3", "149,50", "10", "25", "403,65", "504,56"};
    d.rebate = "5";
    d.rebateExVat = "242,19";
    d.rebateIncVat = "302,74";
    d.vat = "1150,48";
    d.totalExVat = "4601,61";
    d.totalIncVat = "5752,09";
    d.toPayKronor = "5752";
    d.roundingWhenOn = d.rounding = "-0,09";
    return d;
}

// A delivered installation with its settings window loaded, and a printer
// that keeps what it prints.
struct PrintBench {
    test::TempDrive drive;
    forms::Application app;
    std::shared_ptr<printing::RecordingSink> sink = std::make_shared<printing::RecordingSink>();
    invoicing::DocumentTexts doc = benchInvoice();
    invoicing::WorkFields work;

    PrintBench()
    {
        data::installIfMissing(drive.root());
        printing::resetPrinter(sink);
        app.form<settings::Form6>().Text18.setText("1");
    }
    ~PrintBench() { data::closeAll(); }

    const printing::Document& printOne()
    {
        sink->documents.clear();
        invoicing::printCopy(app, doc, work, invoicing::FaktArialSEm);
        return sink->documents.back();
    }
    std::filesystem::path pdf() const { return drive.root() / "bench.pdf"; }
};

// The page drawn `pages` times; returns the texts drawn.
std::size_t writeDirect(const std::filesystem::path& file, const printing::Page& page, int pages)
{
    bench::PlainPdf pdf(file);
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            pdf.newPage();
        pdf.page(page);
    }
    return page.texts().size() * static_cast<std::size_t>(pages);
}

// The page laid out and written as a PDF file, against its texts and rules
// drawn straight into a PDF file with QPdfWriter. The result is the number
// of texts on the pages written.
void BM_InvoicePage(benchmark::State& state)
{
    PrintBench b;
    const printing::Document document = b.printOne();
    printing::writePdf(document, b.pdf());   // starts Qt and loads the fonts once
    const std::filesystem::path direct = b.drive.root() / "direct.pdf";
    bench::versus(
        state,
        [&] {
            const printing::Document& printed = b.printOne();
            printing::writePdf(printed, b.pdf());
            std::size_t texts = 0;
            for (const printing::Page& page : printed.pages)
                texts += page.texts().size();
            return texts;
        },
        [&] { return writeDirect(direct, document.pages.at(0), 1); });
}
BENCHMARK(BM_InvoicePage)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
