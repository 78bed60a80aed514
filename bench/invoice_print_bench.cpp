// Printing invoices through the print engine against a program that draws
// the same texts and lines with Qt's PDF writer directly, in one run.
//
//   InvoicePage/Layout          one Arial page laid out into a display list
//   InvoicePage/LayoutAndPdf    the same page laid out and written as a PDF
//   InvoicePage/QtBaseline      the page's texts and rules drawn straight
//                               into a PDF with QPdfWriter
//   ThousandInvoices/...        1000 invoices, laid out one by one and
//                               written as one PDF, against 1000 pages drawn
//                               straight with QPdfWriter
//
// The baseline knows every position beforehand (it draws what the layout
// placed), so the ratio is the cost of the engine: reading the document and
// the settings, the Tab and line rules, the display list and its renderer.
#include "invoicing/print/arial_page.h"
#include "invoicing/print/sample_documents.h"
#include "invoicing/print/print_page.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/forms/application.h"
#include "platform/printing/font_metrics.h"
#include "platform/printing/qt_output.h"
#include "settings/settings_window.h"
#include "support/temp_drive.h"

#include <QFont>
#include <QPainter>
#include <QPdfWriter>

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

// The baseline's own drawing: fonts made once, every text and rule drawn at
// the place the layout gave it.
class DirectQtPage {
public:
    explicit DirectQtPage(const printing::Page& page) : page_(page) {}

    void draw(QPainter& painter)
    {
        painter.save();
        painter.translate(printing::page_geometry::kBorder, printing::page_geometry::kBorder);
        for (const printing::TextRun* run : page_.texts()) {
            painter.setFont(font(run->font));
            painter.setPen(QColor(forms::red(run->color), forms::green(run->color), forms::blue(run->color)));
            painter.drawText(QPointF(run->x, run->y + printing::FontMetrics(run->font).ascent()),
                             QString::fromStdString(run->text));
        }
        painter.setBrush(Qt::NoBrush);
        for (const printing::LineDrawing* line : page_.lines()) {
            painter.setPen(QPen(QColor(forms::red(line->color), forms::green(line->color), forms::blue(line->color)),
                                line->penWidth()));
            painter.drawRect(QRectF(QPointF(line->x1, line->y1), QPointF(line->x2, line->y2)).normalized());
        }
        painter.restore();
    }

private:
    const QFont& font(const forms::Font& f)
    {
        auto key = std::make_tuple(f.size, f.bold, f.italic);
        auto it = fonts_.find(key);
        if (it == fonts_.end()) {
            QFont q("Liberation Sans");
            q.setPixelSize(qRound(f.size * 20));
            q.setBold(f.bold);
            q.setItalic(f.italic);
            q.setKerning(false);
            it = fonts_.emplace(key, q).first;
        }
        return it->second;
    }

    const printing::Page& page_;
    std::map<std::tuple<double, bool, bool>, QFont> fonts_;
};

void writeDirect(const std::filesystem::path& file, const printing::Page& page, int pages)
{
    QPdfWriter writer(QString::fromStdString(file.string()));
    writer.setResolution(1440);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    DirectQtPage direct(page);
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        direct.draw(painter);
    }
}

void BM_InvoicePage_Layout(benchmark::State& state)
{
    PrintBench b;
    for (auto _ : state)
        benchmark::DoNotOptimize(b.printOne());
}
BENCHMARK(BM_InvoicePage_Layout)->Unit(benchmark::kMicrosecond);

void BM_InvoicePage_LayoutAndPdf(benchmark::State& state)
{
    PrintBench b;
    printing::writePdf(b.printOne(), b.pdf());   // starts Qt and loads the fonts once
    for (auto _ : state)
        printing::writePdf(b.printOne(), b.pdf());
}
BENCHMARK(BM_InvoicePage_LayoutAndPdf)->Unit(benchmark::kMicrosecond);

void BM_InvoicePage_QtBaseline(benchmark::State& state)
{
    PrintBench b;
    const printing::Document document = b.printOne();
    printing::writePdf(document, b.pdf());
    for (auto _ : state)
        writeDirect(b.pdf(), document.pages.at(0), 1);
}
BENCHMARK(BM_InvoicePage_QtBaseline)->Unit(benchmark::kMicrosecond);

void BM_ThousandInvoices_EngineToOnePdf(benchmark::State& state)
{
    PrintBench b;
    printing::writePdf(b.printOne(), b.pdf());
    for (auto _ : state) {
        printing::Document all;
        for (int i = 0; i < 1000; ++i)
            all.pages.push_back(b.printOne().pages.at(0));
        printing::writePdf(all, b.pdf());
    }
}
BENCHMARK(BM_ThousandInvoices_EngineToOnePdf)->Unit(benchmark::kMillisecond);

void BM_ThousandInvoices_QtBaseline(benchmark::State& state)
{
    PrintBench b;
    const printing::Document document = b.printOne();
    printing::writePdf(document, b.pdf());
    for (auto _ : state)
        writeDirect(b.pdf(), document.pages.at(0), 1000);
}
BENCHMARK(BM_ThousandInvoices_QtBaseline)->Unit(benchmark::kMillisecond);

} // namespace
