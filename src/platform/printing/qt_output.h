// Output of printed documents through Qt: PDF files, PNG pictures of a page
// and system printers (CUPS through Qt print support).
//
// All of them draw the display list as it stands, in twips, on A4 paper with
// the printable area 240 twips in from each edge (page_geometry); system
// printers get the same placement, whatever their own margins. Text is drawn
// in the Liberation fonts that the metric table was made from, without
// kerning, so it takes the widths the layout measured.
//
// They need a Qt GUI application; when none runs (tests, tools) they start a
// headless one. Failures raise RuntimeError: err::PathNotFound when the
// folder of a file does not exist, err::DiskFull, err::PermissionDenied,
// err::DeviceIO or err::FileAccess when a file cannot be written whole,
// err::InvalidCall for an unknown printer or one that refuses the job; the
// error's message names the file or printer for the user, and the cause
// ("Filen X kan inte skrivas. Disken är full.").
//
// A PDF file is written under a working name beside its place and takes
// its name only when it is whole and on the disk (printer.h, Complete
// output): a file of that name stays as it was when the new one fails.
#pragma once

#include "platform/printing/display_list.h"
#include "platform/printing/printer.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zk::printing {

// Writes every page of the document into one PDF file.
void writePdf(const Document& document, const std::filesystem::path& file);
// Writes one page (0-based) as a PNG picture at dpi dots per inch, white
// paper, the whole sheet; for looking at a page.
void writePng(const Document& document, int page, const std::filesystem::path& file,
              int dpi = 100);
// Prints the document on a system printer; "" is the system's default printer.
void printOnSystemPrinter(const Document& document, const std::string& printerName);
// The names of the system printers, and the default one ("" when none).
std::vector<std::string> systemPrinters();
std::string defaultSystemPrinter();

// The program's sink. A document for "PDF" becomes a PDF file:
//  - with no file name chosen, a new file named for the moment of printing,
//    "2026-12-17_083000.pdf" (with " (2)" ... when taken), in pdfFolder();
//  - with a file name, that file ("Faktura 10001" gets ".pdf"; a name without
//    a folder lands in pdfFolder()); it replaces a file of that name. The
//    second and later documents printed on the same choice (further copies)
//    get " (2)", " (3)" ... before ".pdf", so no copy overwrites another.
// Any other printer name prints on that system printer; "" prints on the
// system's default printer, or as a new PDF file when the system has none.
// Inside a job the first document opens the output (the file it would have
// gone to, or one job of its printer), every document is painted into it as
// it comes, and the end of the job closes it; a file that cannot be opened
// fails each document of the job.
class QtPrintSink : public PrintSink {
public:
    // pdfFolder defaults to $HOME/ZK-utskrifter; it is made when needed.
    explicit QtPrintSink(std::filesystem::path pdfFolder = {});
    ~QtPrintSink() override;
    void deliver(Document document) override;
    // The full path of the file a PDF without a chosen name would go to now.
    std::string proposedPdfFile() const override;
    void beginJob() override;
    void endJob() override;
    std::optional<CompletedPdf> completedPdf() const override;
    void publishJob() override;
    void discardJob() override;

    const std::filesystem::path& pdfFolder() const { return folder_; }
    // The PDF file the document goes to.
    std::filesystem::path pdfPathFor(const Document& document) const;
    // The last PDF file written, "" before the first.
    const std::filesystem::path& lastPdfFile() const { return lastPdf_; }

private:
    struct JobOutput;
    // The destination a document goes to: a system printer's name or "PDF".
    static std::string destinationOf(const Document& document);
    std::filesystem::path preparedPdfPath(const Document& document) const;

    std::filesystem::path folder_;
    std::filesystem::path lastPdf_;
    bool jobOpen_ = false;
    std::unique_ptr<JobOutput> job_;
    std::unique_ptr<JobOutput> completed_;    // whole, waiting for its name
};

} // namespace zk::printing
