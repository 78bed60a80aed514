// The print engine: how a page layout prints one copy of a document.
//
// A page layout is a function that draws one copy of the document on the
// printer and returns:
//
//     void FaktArialSEo(PrintPage& page);
//
// It reads the document from page.document() (the editor's controls as they
// stood when the copy started, document_texts.h) and the company settings
// from page.company() (the settings window Form6, read as its text boxes
// hold them), draws through page.printer() in the printer's own terms (rows
// of Tab items, empty lines, boxes, pictures; printer.h), and hands formatted
// amounts from block to block in page.work(). A line it cannot read it
// leaves out and notes with page.skip(); anything else it cannot do it
// throws (a conversion's RuntimeError, as a rule).
//
// The layout neither ends nor discards its document: printCopy does, and
// returns how the copy ended:
//
//     WorkFields work = readWorkFields(editor);
//     CopyResult r = printCopy(app, readOpenDocument(editor), work, FaktArialSEo);
//     // r.outcome: Printed (the document went to the printer) or Failed
//     // (nothing of it did; r.failure says why). r.skipped: what was left out.
//
// The printer's settings (font, size, bold, colour, line width) and its
// position carry over from copy to copy; a layout sets what it needs before
// it prints.
#pragma once

#include "invoicing/print/document_texts.h"
#include "invoicing/print/print_outcome.h"
#include "platform/forms/application.h"
#include "platform/printing/printer.h"

#include <functional>
#include <string>
#include <vector>

namespace zk::settings { class Form6; }

namespace zk::invoicing {

class PrintPage {
public:
    PrintPage(forms::Application& app, printing::Printer& printer, const DocumentTexts& document,
              WorkFields& work);

    forms::Application& app() const { return app_; }
    printing::Printer& printer() const { return printer_; }
    const DocumentTexts& document() const { return document_; }
    // The settings window, loaded hidden when it is not loaded.
    settings::Form6& company() const;
    WorkFields& work() const { return work_; }

    // Readings every layout of the suite shares.
    // The document kind: the numeric value of dokumenttype (0 when none).
    double kind() const;
    // The page-layout number: the numeric value of skriver (Form6.Text18).
    double layoutNumber() const;
    // English printed texts: eng (Form6.Text28) exactly "Ja".
    bool english() const;
    // Colour printing: the numeric value of the colour switch (Form6.Text6)
    // is not 1.
    bool colourPrinting() const;
    // Palette entry n with colour printing, black without.
    forms::Color colour(int paletteEntry) const;

    // Something of the document that could not be read and was left out;
    // the user is told after the print. Each thing is noted once.
    void skip(std::string what);
    const std::vector<std::string>& skipped() const { return skipped_; }

private:
    forms::Application& app_;
    printing::Printer& printer_;
    const DocumentTexts& document_;
    WorkFields& work_;
    std::vector<std::string> skipped_;
};

using PageLayout = std::function<void(PrintPage&)>;

struct CopyResult {
    PrintOutcome outcome = PrintOutcome::Printed;
    std::string failure;                 // why a failed copy failed
    std::vector<std::string> skipped;    // what a printed copy left out
};

// Prints one copy of the document with the layout on the program's printer
// and ends it as one print document. A layout that throws, or a document the
// printer cannot take, gives Failed: the unfinished document is discarded,
// nothing of it reaches the printer or a later document. The work fields
// hold what the layout left in them, also after a failure.
CopyResult printCopy(forms::Application& app, const DocumentTexts& document, WorkFields& work,
                     const PageLayout& layout);

// The same for the editor's open document: reads it, prints the copy and
// writes the work fields back into the editor.
CopyResult printOpenDocument(forms::Application& app, const PageLayout& layout);

// Shows the printer dialog and prints the editor's open document with the
// layout once per copy chosen, each copy a document of its own. Returns
//   Printed    every copy printed; the user has been told what the layout
//              left out, if anything
//   Cancelled  the dialog was cancelled, or no copy was asked for
//   Failed     the dialog could not be shown, or a copy failed: it was
//              discarded, no later copy is printed, and the user has been
//              told which copy and why
// The document itself is not changed: a status step is the caller's.
PrintOutcome printCopies(forms::Application& app, const PageLayout& layout);

// The same for any document: the printer dialog, then printOne once per
// copy chosen (a printCopy of the document, which ends or discards it).
PrintOutcome printEachCopy(forms::Application& app, const std::function<CopyResult()>& printOne);

} // namespace zk::invoicing
