// The printer object: the one printer of the program, with the state and
// operations the page layouts and list printouts draw with.
//
// State that holds until changed, from block to block, document to document
// and printout to printout (layouts never save or restore it): font name,
// size, bold, italic, text colour, line width, and the print position
// CurrentX/CurrentY in twips from the top-left corner of the printable area.
// The orientation is the one exception: every document starts in portrait,
// and a landscape that a list sets holds for that document only, so that an
// invoice or a card printed after a landscape list is never put on
// landscape paper.
//
// Text. A print statement prints its items from the print position:
//   text          printed unchanged; the position moves past it
//   number        " 5 ", "-1,5 ": a blank before a number that is not
//                 negative, the plain regional form, one blank after
//   Tab(n)        to column n; a column is the average character width of
//                 the font in force (FontMetrics), column 1 the left edge.
//                 Before column n: go there; exactly at it: stay; past it:
//                 column n of the next line. n < 1 counts as 1.
//   Spc(n)        n blanks in the font in force
//   Zone          to the next print zone (zones start every 14 columns at
//                 columns 1, 15, 29 ...); it always advances
// print(...) then ends the line, unless its last item is Zone (a trailing
// ","); printStay(...) leaves the line open (a trailing ";").
//
// Room. No text is cut by the edge of the printable area. The texts and
// blanks that follow one another directly in a statement (a chain) are
// placed together, when the statement ends its line or ends:
//   - the chains at the end of the line that would pass the edge move left,
//     the last to end at the edge, each one in front of it to end a blank
//     before the next; they start no earlier than a blank after the texts
//     in front of them on the line, and where that leaves too little room
//     they close up towards the edge and print smaller, all alike (with no
//     room at all they go to a line of their own);
//   - every other chain keeps its column.
// A Tab past its column goes to that column of the next line. With rows
// kept on their lines (setKeepRowsOnTheirLines, the pages of documents) a
// Tab is past its column only when the column lies at or before the start
// of the chain in front of it in the statement; a chain that merely runs
// into the column of the next one prints smaller, from where it stands, a
// blank clear of it, so that the rows of a block keep their lines. A line end
// moves CurrentX to the left edge and CurrentY down by the line height of
// the font in force at that moment. An empty print(), or print(""), ends the
// open line or, when no line is open, prints an empty line of the current
// size: the layouts' vertical spacer.
//
// Example, the head of a stock list:
//   Printer& p = printing::printer();
//   p.setFontName("Arial");
//   p.setFontSize(18);
//   p.print(Zone, Spc(4), "Lager 3", Zone, "Huvudlager");  // Print , Spc(4); ...; , ...
//   p.setDrawWidth(10);
//   p.box(Step(0, 15), Step(12100, 15));                    // Line Step(0,15)-Step(12100,15),,B
//   p.setFontSize(10);
//   p.print(Tab(4), "Vara", Tab(34), "Information");
//   p.endDoc();
//
// Lines and boxes: line(from, to) and box(from, to) take absolute points
// {x, y} or Step(dx, dy); a first Step point is relative to the print
// position, a second one to the first point. They draw in the text colour
// and line width in force and leave the print position at the second point
// with the line open, so that a following Tab item moves to the next line
// and an empty print only ends the line. Boxes are outlines, never filled.
// What is drawn ends at the printable area: a rule longer than the
// printable width ends at its edge.
//
// Pages. A text item or empty line that would end below the bottom of the
// printable area first starts a new page: CurrentY goes to 0, CurrentX
// stays. Lines and pictures never start a page. A page takes the
// orientation in force at its first output; a later change applies from the
// next page.
//
// Documents. The first output after the previous document ended opens a new
// document at the top of a page. endDoc() hands the open document to the
// sink (one call per copy: every copy is a document of its own).
//
// Jobs. A batch that prints many documents on one choice of the printer
// dialog opens a job around them (PrintJob): the documents still end one by
// one, and each reaches the sink at its endDoc(), but the sink puts them
// one after the other into one output, each from a new page: one PDF file,
// or one job of a system printer. A document that cannot be put there fails
// at its endDoc(), as without a job; the output is finished when the job
// ends. A layout
// that fails leaves its document open; a DocumentGuard around the layout
// discards it instead (killDoc) and lets the failure go on to the caller,
// so nothing half-printed reaches the printer or a later document.
//
// Complete output. A print is complete only when its output is whole: a
// PDF file written to the end and on the disk, a system printer's job
// accepted. Until then a PDF file is written under a working name beside
// its place and takes its name only when whole, so a file that could not
// be written whole (a full disk) never stands under its name, and the
// failure names the file and the cause. What a batch stores of its
// documents (statuses, dates, fees) is stored with the completion of its
// job, in one step (PrintJob::finish with a data::Transaction): cut off
// before, nothing of it is stored and no PDF stands under its name; cut off
// after, a start of the program gives the file its name.
//
// Errors: a cancelled printer dialog raises RuntimeError(err::CancelPressed);
// a font size that is not above 0 raises RuntimeError(err::InvalidCall);
// failures of the sink (a PDF file that cannot be written, an unknown
// printer) reach the caller of endDoc().
#pragma once

#include "platform/forms/dialogs.h"
#include "platform/forms/types.h"
#include "platform/printing/display_list.h"
#include "platform/printing/font_metrics.h"
#include "platform/system/runtime.h"

#include <concepts>
#include <exception>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zk::forms { class Application; }
namespace zk::data { class Transaction; }

namespace zk::printing {

struct Tab {
    explicit Tab(int n) : column(n) {}
    int column;
};

struct Spc {
    explicit Spc(int n) : count(n) {}
    int count;
};

struct ZoneStep {};
inline constexpr ZoneStep Zone{};

// One item of a print statement.
class Item {
public:
    enum class Kind { Text, Tab, Spc, Zone };

    Item(const char* text) : kind_(Kind::Text), text_(text) {}
    Item(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    Item(std::string_view text) : kind_(Kind::Text), text_(text) {}
    Item(Tab t) : kind_(Kind::Tab), n_(t.column) {}
    Item(Spc s) : kind_(Kind::Spc), n_(s.count) {}
    Item(ZoneStep) : kind_(Kind::Zone) {}
    Item(rt::Currency v);
    template <typename N>
        requires(std::is_arithmetic_v<N> && !std::same_as<N, bool> && !std::same_as<N, char>)
    Item(N v) : Item(static_cast<double>(v), 0)
    {
    }

    Kind kind() const { return kind_; }
    const std::string& text() const { return text_; }
    int count() const { return n_; }   // the column of a Tab, the blanks of a Spc

private:
    Item(double v, int);
    Kind kind_;
    std::string text_;
    int n_ = 0;
};

struct Point {
    double x = 0, y = 0;
    bool step = false;
};
inline Point Step(double dx, double dy) { return {dx, dy, true}; }

// Receives each ended document.
class PrintSink {
public:
    virtual ~PrintSink() = default;
    virtual void deliver(Document document) = 0;
    // The file a PDF document without a chosen name would be written to,
    // which the printer dialog shows; "" when the sink writes no files.
    virtual std::string proposedPdfFile() const { return {}; }
    // The documents delivered between beginJob and endJob go into one
    // output. endJob completes it (written whole and on the disk, or
    // accepted by the printer) and raises when it cannot, keeping nothing
    // of it then. A completed PDF waits under its working name
    // (completedPdf) until publishJob gives it its name or discardJob
    // removes it.
    virtual void beginJob() {}
    virtual void endJob() {}
    struct CompletedPdf {
        std::string working;   // where the whole file waits
        std::string file;      // the name it takes
    };
    virtual std::optional<CompletedPdf> completedPdf() const { return std::nullopt; }
    virtual void publishJob() {}
    virtual void discardJob() {}
};

// Keeps the ended documents, for tests, and counts the jobs.
class RecordingSink : public PrintSink {
public:
    void deliver(Document document) override
    {
        documents.push_back(std::move(document));
        if (inJob)
            ++documentsInJobs;
    }
    void beginJob() override
    {
        inJob = true;
        ++jobs;
    }
    void endJob() override { inJob = false; }
    std::vector<Document> documents;
    int jobs = 0;
    int documentsInJobs = 0;
    bool inJob = false;
};

class Printer {
public:
    explicit Printer(std::shared_ptr<PrintSink> sink);

    // Defaults: Arial 10 pt, not bold, not italic, black, line width 1,
    // portrait, position (0, 0), printer "" (the system's default printer).
    const forms::Font& font() const { return font_; }
    void setFontName(std::string name) { font_.name = std::move(name); }
    void setFontSize(double points);
    void setFontBold(bool on) { font_.bold = on; }
    void setFontItalic(bool on) { font_.italic = on; }
    FontMetrics metrics() const { return FontMetrics(font_); }

    // Whether a text that runs into the column of the next text of its
    // statement prints smaller to keep the row on its line (the pages of
    // documents), or pushes the rest of the row to the next line (list
    // printouts, the default). See Room above.
    bool keepsRowsOnTheirLines() const { return keepRows_; }
    void setKeepRowsOnTheirLines(bool on) { keepRows_ = on; }

    forms::Color foreColor() const { return color_; }
    void setForeColor(forms::Color c) { color_ = c; }
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation o);

    double currentX() const { return x_; }
    double currentY() const { return y_; }
    void setCurrentX(double x) { x_ = x; }
    void setCurrentY(double y) { y_ = y; }
    // The printable area in the orientation in force.
    double scaleWidth() const { return page_geometry::printableWidth(orientation_); }
    double scaleHeight() const { return page_geometry::printableHeight(orientation_); }

    // Auto ends the line unless the last item is Zone.
    enum class LineEnd { Auto, Stay };
    template <typename... Items>
    void print(const Items&... items)
    {
        printItems(LineEnd::Auto, items...);
    }
    template <typename... Items>
    void printStay(const Items&... items)
    {
        printItems(LineEnd::Stay, items...);
    }
    void printRow(std::span<const Item> items, LineEnd end = LineEnd::Auto);
    void printRow(std::initializer_list<Item> items, LineEnd end = LineEnd::Auto)
    {
        printRow(std::span<const Item>(items.begin(), items.size()), end);
    }

    void line(Point from, Point to) { draw(from, to, false); }
    void box(Point from, Point to) { draw(from, to, true); }
    // Draws the picture scaled into the rectangle; the print position stays.
    // An empty picture draws nothing.
    void paintPicture(const forms::Picture& picture, double x, double y, double width,
                      double height);

    bool hasOpenDocument() const { return open_; }
    // The document being printed (pages so far); empty when none is open.
    const Document& openDocument() const { return doc_; }
    // Page number within the open document, 1 when none is open.
    int page() const { return open_ ? static_cast<int>(doc_.pages.size()) : 1; }
    // Hands the open document to the sink; nothing is handed on when none is
    // open. The next document starts at (0, 0) of a new portrait page.
    void endDoc();
    // Discards the open document; the next one starts as after endDoc().
    void killDoc();

    // Shows the printer dialog with the current printer. The PDF file offered
    // is the one last typed, or else the file an unnamed PDF would be
    // written to now (a new name each time, so no earlier printout is
    // replaced unasked). OK makes the chosen
    // printer (or the PDF destination with its file name) the current
    // printer for every later document, also those printed without a dialog,
    // and returns the choice; copies are never below 0 and the caller prints
    // one document per copy. Cancel keeps the current printer and raises
    // RuntimeError(err::CancelPressed). The orientation is left as it is.
    forms::PrinterChoice showDialog(forms::Dialogs& dialogs);
    forms::PrinterChoice showDialog(forms::Application& app);
    const forms::PrinterChoice& currentPrinter() const { return current_; }
    // The next printer dialog offers the PDF destination with this file (a
    // name a window suggests, such as "Faktura 10001.pdf"), once. When the
    // user takes it as offered, the dialogs after it offer again what they
    // offered before it, so a suggested file never becomes the usual choice.
    // An empty name withdraws a suggestion not yet shown.
    void proposePdfFile(std::string file) { proposedPdf_ = std::move(file); }
    // Names the documents that open from now on: each one that goes to the
    // PDF destination becomes a file of this name (".pdf" added) in the
    // folder of the file chosen in the printer dialog (the PDF folder when
    // the choice names none), a second and later document of the same name
    // " (2)", " (3)" ... So a run that prints many documents on one printer
    // choice gives each its own file ("Faktura 10002.pdf"). A "/" or "\" in
    // the name becomes "-", so the file stays in that folder. An empty name,
    // and the next printer dialog, end the naming.
    void nameDocuments(std::string name);

    PrintSink& sink() { return *sink_; }

    // A job around the documents that follow (see Jobs above). Opening a
    // job inside a job raises RuntimeError(err::InvalidCall); endJob
    // outside one does nothing. endJob completes the output and gives it
    // its name; completeJob only completes it, for publishJob or
    // discardJob to follow. Both raise what the sink raises.
    void beginJob();
    void endJob();
    void completeJob();
    void publishJob();
    void discardJob();
    bool inJob() const { return job_; }

private:
    // The items of a print statement are made once, where they stand.
    template <typename... Items>
    void printItems(LineEnd end, const Items&... items)
    {
        if constexpr (sizeof...(Items) == 0) {
            printRow(std::span<const Item>(), end);
        } else {
            const Item row[] = {Item(items)...};
            printRow(row, end);
        }
    }
    void openIfNeeded();
    void newPage();
    void fitLine();
    void lineEnd();
    void emptyLine();
    // A text at the print position, its font size times scale.
    void printText(const std::string& text, double scale = 1);
    // Texts and blanks that follow one another directly in a statement, at
    // the column their Tab gives them.
    struct Chain {
        std::span<const Item> items;
        double column;
        double width;
    };
    double chainWidth(std::span<const Item> chain) const;
    // Places the chains of one line in the room they have (see Room above).
    void printLine(std::vector<Chain>& line);
    void emitChain(const Chain& chain, double x, double scale);
    void draw(Point from, Point to, bool box);

    std::shared_ptr<PrintSink> sink_;
    forms::Font font_{"Arial", 10, false, false, false};
    forms::Color color_ = forms::kBlack;
    int drawWidth_ = 1;
    Orientation orientation_ = Orientation::Portrait;
    double x_ = 0, y_ = 0;
    bool lineOpen_ = false;
    double textEnd_ = 0;              // the right end of the texts of the open line
    bool keepRows_ = false;
    bool open_ = false;
    Document doc_;
    forms::PrinterChoice current_;
    bool pdfFileProposed_ = false;    // current_.pdfFile is the sink's proposal
    std::string proposedPdf_;         // offered by the next dialog only
    // The usual choice while the current one is a suggested file taken as offered.
    std::optional<forms::PrinterChoice> beforeProposal_;
    bool beforeProposalProposed_ = false;
    int sequence_ = 0;
    std::string documentName_;        // nameDocuments
    int nameSequence_ = 0;
    bool job_ = false;
};

// A job on the program's printer for as long as it lives:
//   printing::PrintJob job;
//   for (...) { ...one document per endDoc()... }
//   job.finish();            // raises when the output cannot be completed
// A batch whose documents are stored as they print stores them with the
// job's completion, so that nothing is stored of a job that did not
// complete, and a completed job is never left with nothing stored:
//   data::Transaction tx(db);
//   printing::PrintJob job;
//   for (...) { ...one document per endDoc(), its record written... }
//   job.finish(tx);          // the output completed, tx committed with it,
//                            // then the PDF named; raises and commits
//                            // nothing when the output or the commit fails
// Left without finish() (an error on the way), it ends the job and keeps
// what was printed so far, whatever the sink then says.
class PrintJob {
public:
    PrintJob();
    explicit PrintJob(Printer& p);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;
    void finish();
    void finish(data::Transaction& records);
    // Ends the job and keeps nothing of it: for a batch whose records
    // cannot be stored.
    void discard();

private:
    Printer& printer_;
    bool open_ = true;
};

// Finishes the batches that a program cut off between storing a job's
// records and naming its PDF (the file takes its name), and tells of the
// prints that were cut off before they completed: one Swedish text each,
// for the user. Runs at start, before the leftovers are removed.
std::vector<std::string> finishInterruptedJobs();

// Discards the printer's open document when the scope is left by an
// exception, so a failing layout prints nothing; the exception goes on.
//   void Form5::FaktArialSEm() {
//       printing::DocumentGuard guard;
//       ...the page...
//       printing::printer().endDoc();
//   }
class DocumentGuard {
public:
    DocumentGuard();
    explicit DocumentGuard(Printer& p) : printer_(p), exceptions_(std::uncaught_exceptions()) {}
    ~DocumentGuard();
    DocumentGuard(const DocumentGuard&) = delete;
    DocumentGuard& operator=(const DocumentGuard&) = delete;

private:
    Printer& printer_;
    int exceptions_;
};

// The program's printer. Its sink writes PDF files and prints on system
// printers (QtPrintSink, qt_output.h).
Printer& printer();
// Replaces the program's printer by a fresh one with default state that
// delivers to sink; for tests.
Printer& resetPrinter(std::shared_ptr<PrintSink> sink);

} // namespace zk::printing
