#include "platform/printing/printer.h"

#include "platform/forms/application.h"
#include "platform/printing/qt_output.h"
#include "platform/system/errors.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zk::printing {

namespace {

constexpr int kZoneColumns = 14;

std::string numberText(const std::string& plain)
{
    // A number prints with room for its sign in front and one blank after.
    return (plain.starts_with("-") ? "" : " ") + plain + " ";
}

} // namespace

Item::Item(rt::Currency v) : kind_(Kind::Text), text_(numberText(rt::cstr(v))) {}

Item::Item(double v, int) : kind_(Kind::Text), text_(numberText(rt::cstr(rt::roundTo(v, 4)))) {}

Printer::Printer(std::shared_ptr<PrintSink> sink) : sink_(std::move(sink)) {}

void Printer::setFontSize(double points)
{
    if (!(points > 0))
        throw RuntimeError(err::InvalidCall, "Ogiltig teckenstorlek");
    font_.size = points;
}

void Printer::setOrientation(Orientation o)
{
    orientation_ = o;
    // A page that has nothing on it yet still takes the new orientation.
    if (open_ && doc_.pages.back().drawings.empty())
        doc_.pages.back().orientation = o;
}

void Printer::openIfNeeded()
{
    if (open_)
        return;
    open_ = true;
    doc_ = Document{};
    doc_.printer = current_.printer;
    doc_.pdfFile = current_.pdfFile;
    doc_.sequence = ++sequence_;
    doc_.pages.push_back(Page{orientation_, {}});
}

void Printer::newPage()
{
    doc_.pages.push_back(Page{orientation_, {}});
    y_ = 0;
}

// A line that would end below the printable area goes to the top of a new
// page. At the top of a page it stays, however high it is.
void Printer::fitLine()
{
    double bottom = page_geometry::printableHeight(doc_.pages.back().orientation);
    if (y_ > 0 && y_ + metrics().lineHeight() > bottom)
        newPage();
}

void Printer::lineEnd()
{
    x_ = 0;
    y_ += metrics().lineHeight();
    lineOpen_ = false;
}

void Printer::emptyLine()
{
    fitLine();
    lineEnd();
}

void Printer::printText(const std::string& text)
{
    if (text.empty())
        return;
    fitLine();
    FontMetrics m = metrics();
    TextRun run{x_, y_, text, font_, color_, m.width(text)};
    x_ += run.width;
    lineOpen_ = true;
    doc_.pages.back().drawings.push_back(std::move(run));
}

void Printer::printRow(std::span<const Item> items, LineEnd end)
{
    openIfNeeded();
    for (const Item& item : items) {
        switch (item.kind()) {
        case Item::Kind::Text:
            printText(item.text());
            break;
        case Item::Kind::Tab: {
            double column = (std::max(item.count(), 1) - 1) * metrics().averageCharWidth();
            if (x_ > column)
                lineEnd();
            x_ = column;
            lineOpen_ = true;
            break;
        }
        case Item::Kind::Spc:
            if (item.count() > 0)
                x_ += item.count() * metrics().width(" ");
            lineOpen_ = true;
            break;
        case Item::Kind::Zone: {
            double zone = kZoneColumns * metrics().averageCharWidth();
            x_ = (std::floor(x_ / zone) + 1) * zone;
            lineOpen_ = true;
            break;
        }
        }
    }
    bool trailingZone = !items.empty() && items.back().kind() == Item::Kind::Zone;
    if (end == LineEnd::Stay || trailingZone)
        return;
    if (lineOpen_)
        lineEnd();
    else
        emptyLine();
}

void Printer::draw(Point from, Point to, bool box)
{
    openIfNeeded();
    double x1 = from.step ? x_ + from.x : from.x;
    double y1 = from.step ? y_ + from.y : from.y;
    double x2 = to.step ? x1 + to.x : to.x;
    double y2 = to.step ? y1 + to.y : to.y;
    doc_.pages.back().drawings.push_back(LineDrawing{x1, y1, x2, y2, color_, drawWidth_, box});
    x_ = x2;
    y_ = y2;
    lineOpen_ = true;
}

void Printer::paintPicture(const forms::Picture& picture, double x, double y, double width,
                           double height)
{
    openIfNeeded();
    if (picture.empty())
        return;
    doc_.pages.back().drawings.push_back(PictureDrawing{x, y, width, height, picture});
}

void Printer::endDoc()
{
    if (!open_)
        return;
    Document done = std::move(doc_);
    killDoc();
    sink_->deliver(std::move(done));
}

void Printer::killDoc()
{
    open_ = false;
    doc_ = Document{};
    x_ = 0;
    y_ = 0;
    lineOpen_ = false;
}

forms::PrinterChoice Printer::showDialog(forms::Dialogs& dialogs)
{
    // What an ordinary dialog offers: the last choice, unless a suggested
    // file was shown since, which stands aside for the choice before it.
    const std::string proposal = std::exchange(proposedPdf_, {});
    forms::PrinterChoice usual = beforeProposal_ ? *beforeProposal_ : current_;
    const bool usualProposed = beforeProposal_ ? beforeProposalProposed_ : pdfFileProposed_;

    forms::PrinterChoice offered = usual;
    offered.copies = 1;
    offered.cancelled = false;
    bool proposing = false;
    if (!proposal.empty()) {
        offered.printer = "PDF";
        offered.pdfFile = proposal;
    } else {
        proposing = offered.pdfFile.empty() || usualProposed;
        if (proposing)
            offered.pdfFile = sink_->proposedPdfFile();
    }
    forms::PrinterChoice chosen = dialogs.showPrinter(offered);
    if (chosen.cancelled)
        throw RuntimeError(err::CancelPressed, "Utskriften avbröts.");
    if (chosen.copies < 0)
        chosen.copies = 0;
    if (!proposal.empty() && chosen.printer == "PDF" && chosen.pdfFile == proposal) {
        beforeProposal_ = usual;
        beforeProposalProposed_ = usualProposed;
    } else {
        beforeProposal_.reset();
        pdfFileProposed_ = proposing && !chosen.pdfFile.empty() && chosen.pdfFile == offered.pdfFile;
    }
    current_ = chosen;
    sequence_ = 0;
    return chosen;
}

forms::PrinterChoice Printer::showDialog(forms::Application& app)
{
    return showDialog(app.dialogs());
}

void Printer::beginJob()
{
    if (job_)
        throw RuntimeError(err::InvalidCall, "Printer job already open");
    sink_->beginJob();
    job_ = true;
}

void Printer::endJob()
{
    if (!job_)
        return;
    job_ = false;
    sink_->endJob();
}

PrintJob::PrintJob() : PrintJob(printer()) {}

PrintJob::PrintJob(Printer& p) : printer_(p) { printer_.beginJob(); }

PrintJob::~PrintJob()
{
    if (!open_)
        return;
    try {
        printer_.endJob();
    } catch (...) {
        // Left on an error that is already on its way: what was printed stays.
    }
}

void PrintJob::finish()
{
    open_ = false;
    printer_.endJob();
}

DocumentGuard::DocumentGuard() : DocumentGuard(printer()) {}

DocumentGuard::~DocumentGuard()
{
    if (std::uncaught_exceptions() > exceptions_)
        printer_.killDoc();
}

namespace {

std::unique_ptr<Printer>& theProgramPrinter()
{
    static std::unique_ptr<Printer> p;
    return p;
}

} // namespace

Printer& printer()
{
    auto& p = theProgramPrinter();
    if (!p)
        p = std::make_unique<Printer>(std::make_shared<QtPrintSink>());
    return *p;
}

Printer& resetPrinter(std::shared_ptr<PrintSink> sink)
{
    auto& p = theProgramPrinter();
    p = std::make_unique<Printer>(std::move(sink));
    return *p;
}

} // namespace zk::printing
