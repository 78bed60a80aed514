#include "platform/printing/printer.h"

#include "platform/data/backup_copy.h"
#include "platform/data/database.h"
#include "platform/data/statements.h"
#include "platform/forms/application.h"
#include "platform/printing/qt_output.h"
#include "platform/system/errors.h"
#include "platform/system/kill_points.h"
#include "platform/system/text.h"
#include "platform/system/work_files.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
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
    if (!documentName_.empty()) {
        doc_.pdfFile = (std::filesystem::path(current_.pdfFile).parent_path() / documentName_).string();
        doc_.sequence = ++nameSequence_;
    }
    doc_.pages.push_back(Page{orientation_, {}});
}

void Printer::newPage()
{
    doc_.pages.push_back(Page{orientation_, {}});
    y_ = 0;
    textEnd_ = 0;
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
    textEnd_ = 0;
}

void Printer::emptyLine()
{
    fitLine();
    lineEnd();
}

void Printer::printText(const std::string& text, double scale)
{
    if (text.empty())
        return;
    fitLine();
    forms::Font font = font_;
    font.size *= scale;
    FontMetrics m(font);
    TextRun run{x_, y_, text, font, color_, m.width(text)};
    x_ += run.width;
    lineOpen_ = true;
    textEnd_ = std::max(textEnd_, x_);
    doc_.pages.back().drawings.push_back(std::move(run));
}

namespace {

bool inChain(const Item& item) { return item.kind() == Item::Kind::Text || item.kind() == Item::Kind::Spc; }

} // namespace

double Printer::chainWidth(std::span<const Item> chain) const
{
    const FontMetrics m = metrics();
    double width = 0;
    for (const Item& item : chain) {
        if (item.kind() == Item::Kind::Text)
            width += m.width(item.text());
        else if (item.count() > 0)
            width += item.count() * m.width(" ");
    }
    return width;
}

void Printer::printLine(std::vector<Chain>& line)
{
    if (line.empty())
        return;
    const double edge = scaleWidth();
    const double blank = metrics().width(" ");
    const std::size_t n = line.size();
    std::vector<double> at(n), scale(n, 1.0);
    for (std::size_t k = 0; k < n; ++k)
        at[k] = line[k].column;

    // The chains at the end of the line that would pass the edge (from
    // `pushed` on) move left: the last to end at the edge, each one in front
    // of it to end a blank before the next one starts.
    std::size_t pushed = n;
    double limit = edge;
    while (pushed > 0 && line[pushed - 1].column + line[pushed - 1].width > edge) {
        --pushed;
        at[pushed] = limit - (limit < edge ? blank : 0) - line[pushed].width;
        limit = at[pushed];
    }

    // The chains in front keep their columns; one that runs into the column
    // of the chain after it (rows kept on their lines) prints smaller, a
    // blank clear of it where there is room for that.
    for (std::size_t k = 0; k < pushed; ++k) {
        at[k] = std::max(at[k], k == 0 ? textEnd_ : at[k - 1] + line[k - 1].width * scale[k - 1]);
        const double next = k + 1 < pushed ? at[k + 1] : edge;
        const double width = line[k].width;
        if (width > 0 && at[k] + width > next) {
            const double room = std::max(next - at[k], 0.0);
            scale[k] = (room > 3 * blank ? room - blank : room) / width;
        }
    }

    // The chains that moved start a blank after what stands in front of
    // them; when that leaves them too little room they close up towards the
    // edge and print smaller, all alike. With no room left at all they go
    // to a line of their own.
    if (pushed < n) {
        double before = pushed > 0 ? at[pushed - 1] + line[pushed - 1].width * scale[pushed - 1] : textEnd_;
        if (before > 0)
            before += blank;
        if (at[pushed] < before) {
            if (before >= edge - blank) {
                for (std::size_t k = 0; k < pushed; ++k)
                    emitChain(line[k], at[k], scale[k]);
                std::vector<Chain> rest(line.begin() + static_cast<std::ptrdiff_t>(pushed), line.end());
                lineEnd();
                printLine(rest);
                return;
            }
            const double factor = (edge - before) / (edge - at[pushed]);
            for (std::size_t k = pushed; k < n; ++k) {
                at[k] = edge - (edge - at[k]) * factor;
                scale[k] = factor;
            }
        }
    }

    for (std::size_t k = 0; k < n; ++k)
        emitChain(line[k], at[k], scale[k]);
}

void Printer::emitChain(const Chain& chain, double x, double scale)
{
    const double blank = metrics().width(" ");
    x_ = x;
    for (const Item& item : chain.items) {
        if (item.kind() == Item::Kind::Text) {
            printText(item.text(), scale);
        } else {
            if (item.count() > 0)
                x_ += item.count() * blank * scale;
            lineOpen_ = true;
        }
    }
}

void Printer::printRow(std::span<const Item> items, LineEnd end)
{
    openIfNeeded();
    // The chains of texts and blanks of the current line, at the columns
    // their Tabs give them; they are placed together when the line ends.
    std::vector<Chain> line;
    double position = x_;
    bool afterChain = false;
    for (std::size_t i = 0; i < items.size();) {
        const Item& item = items[i];
        if (inChain(item)) {
            std::size_t j = i;
            while (j < items.size() && inChain(items[j]))
                ++j;
            const std::span<const Item> chain = items.subspan(i, j - i);
            line.push_back({chain, position, chainWidth(chain)});
            position += line.back().width;
            lineOpen_ = true;
            afterChain = true;
            i = j;
            continue;
        }
        if (item.kind() == Item::Kind::Tab) {
            const double column = (std::max(item.count(), 1) - 1) * metrics().averageCharWidth();
            // Past the column: that column of the next line. Where the rows
            // keep their lines, only a column at or before the start of the
            // text in front of it is past; one that the text merely runs
            // into leaves the text to make room.
            bool wraps = position > column;
            if (keepRows_ && !line.empty() && afterChain)
                wraps = column <= line.back().column;
            if (wraps) {
                printLine(line);
                line.clear();
                lineEnd();
            }
            position = column;
        } else if (item.kind() == Item::Kind::Zone) {
            const double zone = kZoneColumns * metrics().averageCharWidth();
            position = (std::floor(position / zone) + 1) * zone;
        }
        lineOpen_ = true;
        afterChain = false;
        ++i;
    }
    printLine(line);
    if (!afterChain)
        x_ = position;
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
    // The print position follows the points as given; what is drawn ends at
    // the printable area, and nothing of it lies outside.
    x_ = x2;
    y_ = y2;
    lineOpen_ = true;
    const double width = scaleWidth(), height = scaleHeight();
    auto inside = [](double v, double limit) { return std::clamp(v, 0.0, limit); };
    if ((x1 < 0 && x2 < 0) || (x1 > width && x2 > width) || (y1 < 0 && y2 < 0) || (y1 > height && y2 > height))
        return;
    doc_.pages.back().drawings.push_back(
        LineDrawing{inside(x1, width), inside(y1, height), inside(x2, width), inside(y2, height), color_, drawWidth_, box});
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
    if (!open_) {
        orientation_ = Orientation::Portrait;   // a printout that printed nothing
        return;
    }
    Document done = std::move(doc_);
    killDoc();
    sink_->deliver(std::move(done));
}

void Printer::nameDocuments(std::string name)
{
    for (char& c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32)
            c = '-';
    if (name == "." || name == "..")
        name.clear();
    if (name != documentName_)
        nameSequence_ = 0;
    documentName_ = std::move(name);
}

void Printer::killDoc()
{
    open_ = false;
    doc_ = Document{};
    orientation_ = Orientation::Portrait;
    x_ = 0;
    y_ = 0;
    lineOpen_ = false;
    textEnd_ = 0;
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
    documentName_.clear();
    nameSequence_ = 0;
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
    completeJob();
    publishJob();
}

void Printer::completeJob()
{
    if (!job_)
        return;
    job_ = false;
    sink_->endJob();
}

void Printer::publishJob() { sink_->publishJob(); }

void Printer::discardJob() { sink_->discardJob(); }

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

void PrintJob::discard()
{
    open_ = false;
    try {
        printer_.completeJob();
    } catch (const std::exception&) {
        // Nothing of it is kept either way.
    }
    printer_.discardJob();
}

namespace {

// The mark of a completed job whose records are stored: a row in the file
// the records are in, written in their transaction. A start that finds the
// PDF still under its working name gives it its name when the mark is there.
constexpr const char* kJobTable = "zk_utskriftsjobb";

void markJob(data::Database& db, const PrintSink::CompletedPdf& pdf)
{
    db.execute(std::string("CREATE TABLE IF NOT EXISTS ") + kJobTable + " (Arbetsfil TEXT, Fil TEXT)");
    db.execute(std::string("INSERT INTO ") + kJobTable + " (Arbetsfil, Fil) VALUES (?, ?)", {pdf.working, pdf.file});
}

// Removes the mark, and the table with the last one.
void unmarkJob(data::Database& db, const std::string& working)
{
    data::Transaction tx(db);
    db.execute(std::string("DELETE FROM ") + kJobTable + " WHERE Arbetsfil = ?", {working});
    if (db.query(std::string("SELECT 1 FROM ") + kJobTable + " LIMIT 1").empty())
        db.execute(std::string("DROP TABLE ") + kJobTable);
    tx.commit();
}

} // namespace

void PrintJob::finish(data::Transaction& records)
{
    open_ = false;
    printer_.completeJob();
    const std::optional<PrintSink::CompletedPdf> pdf = printer_.sink().completedPdf();
    try {
        if (pdf) {
            sys::noteWork(pdf->working, "jobb\t" + pdf->file + "\t" + records.database().path().string());
            markJob(records.database(), *pdf);
        }
        sys::killPoint("utskrift-sparas");
        records.commit();
    } catch (...) {
        printer_.discardJob();
        throw;
    }
    sys::killPoint("utskrift-sparad");
    printer_.publishJob();
    if (pdf) {
        try {
            unmarkJob(records.database(), pdf->working);
        } catch (const std::exception&) {
            // A mark left behind is removed by the next start.
        }
    }
}

std::vector<std::string> finishInterruptedJobs()
{
    std::vector<std::string> told;
    for (const sys::WorkEntry& entry : sys::workOfEndedPrograms()) {
        const std::vector<std::string> note = text::split(entry.note, "\t");
        if (note.size() < 2 || (note[0] != "utskrift" && note[0] != "jobb"))
            continue;
        const std::string& file = note[1];
        const std::string name = std::filesystem::path(file).filename().string();
        std::error_code ec;
        const bool whole = std::filesystem::exists(entry.path, ec);
        if (note[0] == "jobb" && note.size() == 3) {
            // The records were stored when the mark is there: the file
            // takes its name, unless it has it already.
            bool stored = false;
            try {
                auto db = data::open(note[2]);
                stored = db->hasTable(kJobTable) &&
                         !db->query(std::string("SELECT 1 FROM ") + kJobTable + " WHERE Arbetsfil = ?",
                                    {entry.path.string()})
                              .empty();
                if (stored && whole) {
                    std::filesystem::rename(entry.path, file, ec);
                    if (!ec)
                        data::syncFolder(std::filesystem::path(file).parent_path());
                    told.push_back(ec ? "Utskriften till " + name + " avbröts när den var klar, men filen kunde "
                                            "inte få sitt namn. Det som skrevs ut är sparat."
                                      : "Utskriften till " + name + " avbröts när den var klar. Filen har nu fått "
                                            "sitt namn, och det som skrevs ut är sparat.");
                }
                if (stored)
                    unmarkJob(*db, entry.path.string());
            } catch (const std::exception&) {
            }
            if (stored)
                continue;
        }
        if (whole)
            told.push_back("Utskriften till " + name + " avbröts innan den var klar. Ingenting av den sparades; "
                           "skriv ut den på nytt.");
    }
    return told;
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
