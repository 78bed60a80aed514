// Documents and copies, a failing layout, orientation, the printer dialog
// and the program's one printer.
#include "printer_fixture.h"

#include "platform/forms/dialogs.h"
#include "platform/system/errors.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace zk::printing::testing {
namespace {

// A layout of one page as the stock lists print it.
void printPage(Printer& p, const std::string& title)
{
    p.setFontName("Arial");
    p.setFontSize(18);
    p.print(Zone, Spc(4), title);
    // The second Step counts from the first corner, not from the print position. At 12100 twips
    // the box is wider than the portrait page, so what is drawn stops at the printable edge.
    p.box(Step(0, 15), Step(12100, 15));
    p.setFontSize(10);
    // The box leaves the position at its lower right corner. This empty print ends that line at
    // size 10, so the column row below starts clear of the box.
    p.print();
    p.print(Tab(4), "Vara", Tab(34), "Information");
}

// printPage never ends its document, so the caller must call endDoc, and each call delivers one
// document. The same printer serves all three rounds, which shows that nothing of one document
// leaks into the next.
TEST_F(PrinterTest, EachEndedDocumentReachesTheSinkOnItsOwn)
{
    for (int copy = 1; copy <= 3; ++copy) {
        printPage(p, "Lager " + std::to_string(copy));
        p.endDoc();
    }
    ASSERT_EQ(sink->documents.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const Document& d = sink->documents[i];
        ASSERT_EQ(d.pages.size(), 1u);
        const TextRun* title = d.pages[0].findText("Lager " + std::to_string(i + 1));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->y, 0) << "every document starts at the top of a page";
        // The sequence counts from one while the index counts from zero: documents[2] carries
        // sequence 3.
        EXPECT_EQ(d.sequence, i + 1);
    }
    // Ending a document also puts the print position back at the origin, before anything new is
    // printed.
    EXPECT_FALSE(p.hasOpenDocument());
    EXPECT_EQ(p.currentX(), 0);
    EXPECT_EQ(p.currentY(), 0);
}

// Font, weight and colour belong to the printer and outlive endDoc. Orientation goes back to
// portrait there, so a landscape list must set it again for each document.
TEST_F(PrinterTest, StateCarriesOverFromDocumentToDocumentExceptTheOrientation)
{
    p.setFontSize(14);
    p.setFontBold(true);
    p.setForeColor(forms::qbColor(1));
    p.setOrientation(Orientation::Landscape);
    p.print("first");
    p.endDoc();
    p.print("second");
    p.endDoc();
    const TextRun* second = sink->documents.at(1).pages.at(0).findText("second");
    ASSERT_NE(second, nullptr);
    // The extra parentheses keep the commas of the braced font inside one macro argument.
    EXPECT_EQ(second->font, (forms::Font{"Arial", 14, true, false, false}));
    EXPECT_EQ(second->color, forms::qbColor(1));
    EXPECT_EQ(sink->documents.at(0).pages.at(0).orientation, Orientation::Landscape);
    EXPECT_EQ(sink->documents.at(1).pages.at(0).orientation, Orientation::Portrait);
    EXPECT_EQ(p.orientation(), Orientation::Portrait);
}

TEST_F(PrinterTest, EveryDocumentStartsInPortraitHoweverTheOneBeforeItEnded)
{
    struct Case {
        const char* name;
        // Lambdas without captures convert to plain function pointers, so each case can carry its
        // own way of ending the document.
        void (*end)(Printer&);
    } cases[] = {
        {"ended", [](Printer& q) { q.print("landscape list"); q.endDoc(); }},
        {"discarded", [](Printer& q) { q.print("landscape list"); q.killDoc(); }},
        {"ended with nothing printed", [](Printer& q) { q.endDoc(); }},
        {"ended on its second page", [](Printer& q) {
             q.print("one");
             // Puts the position at the bottom of the printable area, so that the next print has
             // no room and opens a second page.
             q.setCurrentY(q.scaleHeight());
             q.print("two");
             q.endDoc();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.setOrientation(Orientation::Landscape);
        c.end(p);
        // Checked before the invoice prints: the width must already be the portrait one, since a
        // layout may read it to place its columns.
        EXPECT_EQ(p.scaleWidth(), page_geometry::printableWidth(Orientation::Portrait));
        p.print("invoice");
        p.endDoc();
        // The page count guards against leftovers: had the discarded or ended document stayed
        // open, its pages would be delivered together with the invoice.
        ASSERT_EQ(sink->documents.back().pages.size(), 1u);
        EXPECT_EQ(sink->documents.back().pages.at(0).orientation, Orientation::Portrait);
    }
}

TEST_F(PrinterTest, EndDocWithNothingPrintedDeliversNothing)
{
    // Setting a font is not output and opens no document, so endDoc has nothing to hand to the
    // sink and raises no error.
    p.setFontSize(12);
    p.endDoc();
    EXPECT_TRUE(sink->documents.empty());
}

TEST_F(PrinterTest, OpenLineLeftAtEndDocIsPrinted)
{
    // printStay keeps the line open for more items. endDoc must therefore flush the pending line,
    // or the last text of a layout would be lost.
    p.printStay(Tab(10), "Oppkrav");
    p.endDoc();
    ASSERT_EQ(sink->documents.size(), 1u);
    EXPECT_NE(sink->documents[0].pages[0].findText("Oppkrav"), nullptr);
}

TEST_F(PrinterTest, WithoutAGuardAFailedLayoutLeavesItsDocumentOpenForTheNextPrint)
{
    // The exception is swallowed here without killDoc, so the half page stays in the printer. The
    // next print adds to it, and a single document arrives holding both texts.
    try {
        printPage(p, "half");
        throw RuntimeError(err::TypeMismatch, "Typerna matchar inte");
    } catch (const RuntimeError&) {
    }
    EXPECT_TRUE(p.hasOpenDocument());
    EXPECT_TRUE(sink->documents.empty());
    p.print("continued");
    p.endDoc();
    ASSERT_EQ(sink->documents.size(), 1u);
    EXPECT_NE(sink->documents[0].pages[0].findText("half"), nullptr);
    EXPECT_NE(sink->documents[0].pages[0].findText("continued"), nullptr);
}

TEST_F(PrinterTest, GuardDiscardsTheDocumentOfAFailedLayoutAndLetsTheFailureThrough)
{
    auto failingLayout = [this] {
        // The guard must be declared before the first print. When the exception unwinds the
        // lambda, its destructor discards the open document, and the exception itself still
        // reaches the caller.
        DocumentGuard guard(p);
        printPage(p, "half");
        throw RuntimeError(err::TypeMismatch, "Typerna matchar inte");
    };
    EXPECT_THROW(failingLayout(), RuntimeError);
    EXPECT_FALSE(p.hasOpenDocument());
    EXPECT_EQ(p.currentY(), 0);

    // The next document starts afresh and holds nothing of the failed one.
    {
        // On the normal path the layout calls endDoc itself before the guard goes out of scope;
        // the guard then finds no open document and does nothing.
        DocumentGuard guard(p);
        printPage(p, "whole");
        p.endDoc();
    }
    ASSERT_EQ(sink->documents.size(), 1u);
    const Page& page = sink->documents[0].pages[0];
    EXPECT_EQ(page.findText("half"), nullptr);
    ASSERT_NE(page.findText("whole"), nullptr);
    // A title at the top of the page shows that the discard also reset the print position, not
    // just the page contents.
    EXPECT_EQ(page.findText("whole")->y, 0);
}

TEST_F(PrinterTest, GuardLeavesAnEndedDocumentAlone)
{
    {
        DocumentGuard guard(p);
        printPage(p, "ok");
        p.endDoc();
    }
    // The second guard is unwound by an exception while no document is open. It must neither
    // deliver an empty document nor touch the one already in the sink, so the count stays at one.
    try {
        DocumentGuard guard(p);
        throw std::runtime_error("after the end");
    } catch (const std::exception&) {
    }
    EXPECT_EQ(sink->documents.size(), 1u);
}

TEST_F(PrinterTest, AJobTellsTheSinkWhereItBeginsAndEndsAndDocumentsStillEndOneByOne)
{
    {
        PrintJob job(p);
        EXPECT_TRUE(p.inJob());
        // Jobs do not nest: beginning a second one while the first is open raises an error, and
        // the first goes on undisturbed.
        EXPECT_THROW(p.beginJob(), RuntimeError);
        p.print("Ett");
        p.endDoc();
        p.print("Två");
        p.endDoc();
        // A job groups documents but does not hold them back; both are in the sink before finish()
        // is called.
        EXPECT_EQ(sink->documents.size(), 2u) << "each document reaches the sink at its end";
        job.finish();
        EXPECT_FALSE(p.inJob());
    }
    {
        // The destructor closes a job that was never finished, so an error between begin and end
        // cannot leave the printer or the sink inside a job.
        PrintJob left(p);   // left without finish(), as on an error
    }
    EXPECT_FALSE(p.inJob());
    EXPECT_FALSE(sink->inJob);
    // Both jobs count, the empty one too, while the two documents come from the first job alone.
    EXPECT_EQ(sink->jobs, 2);
    EXPECT_EQ(sink->documentsInJobs, 2);
}

TEST_F(PrinterTest, OrientationIsTakenByAPageAtItsFirstOutput)
{
    // The first print fixes page one as landscape. The later change to portrait waits for the next
    // page, because a page that already holds output cannot turn.
    p.setOrientation(Orientation::Landscape);
    p.print("landscape");
    p.setOrientation(Orientation::Portrait);
    p.print("still landscape");
    // Prints rows until one of them opens page two, which makes that page take the portrait
    // setting. page() counts from one, openPage() from zero.
    while (p.page() == 1)
        p.print("row");
    EXPECT_EQ(openPage(0).orientation, Orientation::Landscape);
    EXPECT_EQ(openPage(1).orientation, Orientation::Portrait);
}

// Scripted answers are used up in the order they were pushed; a dialog with no answer left accepts
// what it was offered. Each test gets its own fixture object, so no answers carry over between
// tests.
class PrinterDialogTest : public PrinterTest {
protected:
    forms::ScriptedDialogs dialogs;
};

TEST_F(PrinterDialogTest, ChosenPrinterStaysForLaterDocuments)
{
    // An answer holds the printer, the PDF file, the number of copies and whether the dialog was
    // cancelled.
    dialogs.printerAnswers.push_back({"Laser_3", "", 2, false});
    forms::PrinterChoice chosen = p.showDialog(dialogs);
    EXPECT_EQ(chosen.copies, 2);
    EXPECT_EQ(p.currentPrinter().printer, "Laser_3");
    // The printer does not repeat a document by itself. The caller runs its layout once per copy
    // and ends each one, so two copies give two documents.
    for (int copy = 0; copy < chosen.copies; ++copy) {
        p.print("copy");
        p.endDoc();
    }
    // A printout without a dialog uses the same printer.
    p.print("later");
    p.endDoc();
    ASSERT_EQ(sink->documents.size(), 3u);
    for (const Document& d : sink->documents)
        EXPECT_EQ(d.printer, "Laser_3");
    // No new dialog came in between, so the numbering runs on across copies and later printouts:
    // 1, 2, 3.
    EXPECT_EQ(sink->documents[2].sequence, 3);
}

TEST_F(PrinterDialogTest, DialogOffersTheCurrentPrinterAndOneCopy)
{
    dialogs.printerAnswers.push_back({"PDF", "Faktura 10001", 3, false});
    p.showDialog(dialogs);
    // Printer and file are offered again, but the three copies are not: the number goes back to
    // one each time, so an earlier choice cannot multiply a later printout.
    forms::PrinterChoice again = p.showDialog(dialogs);   // unscripted: takes what is offered
    EXPECT_EQ(again.printer, "PDF");
    EXPECT_EQ(again.pdfFile, "Faktura 10001");
    EXPECT_EQ(again.copies, 1);
    EXPECT_EQ(dialogs.printerDialogs, 2);
}

TEST_F(PrinterDialogTest, NewChoiceNumbersItsDocumentsFromOne)
{
    dialogs.printerAnswers.push_back({"PDF", "Faktura 1", 1, false});
    dialogs.printerAnswers.push_back({"PDF", "Faktura 2", 1, false});
    p.showDialog(dialogs);
    p.print("a");
    p.endDoc();
    p.showDialog(dialogs);
    p.print("b");
    p.endDoc();
    ASSERT_EQ(sink->documents.size(), 2u);
    EXPECT_EQ(sink->documents[1].pdfFile, "Faktura 2");
    // Each choice restarts the sequence even when the printer is the same. Without that, "Faktura
    // 2" would be numbered 2 although it is the first document for its file.
    EXPECT_EQ(sink->documents[1].sequence, 1);
}

// A run that prints many documents on one choice names each document's
// file, beside the chosen file; copies of one name are numbered, and the
// next dialog ends the naming.
TEST_F(PrinterDialogTest, NamedDocumentsGoEachToAFileOfTheirOwnBesideTheChosenOne)
{
    struct Case {
        const char* chosenFile;
        std::vector<const char*> names;   // one document each
        std::vector<std::string> files;
        std::vector<int> sequences;
    };
    // The name replaces the last part of the chosen path and the directory is kept; the names come
    // out without an extension. A repeated name gets a higher sequence: the second "Faktura 10002"
    // is 2. With no chosen file the name stands alone. Slashes within a name become dashes, so
    // "../Faktura 1/2" stays a single file name inside /tmp.
    const Case cases[] = {
        {"/home/anna/Dokument/Faktura 10001.pdf",
         {"Faktura 10001", "Faktura 10002", "Faktura 10002"},
         {"/home/anna/Dokument/Faktura 10001", "/home/anna/Dokument/Faktura 10002", "/home/anna/Dokument/Faktura 10002"},
         {1, 1, 2}},
        {"", {"Faktura 7"}, {"Faktura 7"}, {1}},
        {"/tmp/x.pdf", {"../Faktura 1/2"}, {"/tmp/..-Faktura 1-2"}, {1}},
    };
    for (const Case& c : cases) {
        // The sink gathers documents across cases, and the checks below index from zero, so each
        // case must start with an empty one.
        sink->documents.clear();
        dialogs.printerAnswers.push_back({"PDF", c.chosenFile, 1, false});
        p.showDialog(dialogs);
        for (const char* name : c.names) {
            // Must come before the document's first output here; the name then applies to the
            // document that the following endDoc delivers.
            p.nameDocuments(name);
            p.print("a");
            p.endDoc();
        }
        ASSERT_EQ(sink->documents.size(), c.files.size()) << c.chosenFile;
        for (std::size_t i = 0; i < c.files.size(); ++i) {
            EXPECT_EQ(sink->documents[i].pdfFile, c.files[i]) << c.chosenFile;
            EXPECT_EQ(sink->documents[i].sequence, c.sequences[i]) << c.chosenFile;
        }
    }
    // The next dialog ends the naming.
    sink->documents.clear();
    // No name is given after this dialog, so the chosen file has to come through unchanged.
    dialogs.printerAnswers.push_back({"PDF", "Eget", 1, false});
    p.showDialog(dialogs);
    p.print("b");
    p.endDoc();
    EXPECT_EQ(sink->documents.at(0).pdfFile, "Eget");
}

TEST_F(PrinterDialogTest, CancelRaisesAndKeepsTheCurrentPrinter)
{
    dialogs.printerAnswers.push_back({"Laser_3", "", 1, false});
    // The cancelled answer also names another printer and four copies. None of that may be taken
    // over, since the cancel flag decides first.
    dialogs.printerAnswers.push_back({"Other", "", 4, true});
    p.showDialog(dialogs);
    try {
        p.showDialog(dialogs);
        // Reached only if showDialog returns normally; without it a missing exception would go
        // unnoticed.
        FAIL() << "cancel raised nothing";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::CancelPressed);
    }
    EXPECT_EQ(p.currentPrinter().printer, "Laser_3");
    EXPECT_TRUE(sink->documents.empty());
}

TEST_F(PrinterDialogTest, ASuggestedPdfFileIsOfferedOnceAndNeverBecomesTheUsualChoice)
{
    dialogs.printerAnswers.push_back({"Laser_3", "", 1, false});
    p.showDialog(dialogs);

    // Taken as offered: the pages go to the suggested file, and the next
    // dialog offers the printer chosen before it.
    p.proposePdfFile("/home/anna/Dokument/Faktura 10001.pdf");
    // No answer is scripted, so the suggestion is accepted as offered. It then serves as the
    // printer for this choice only.
    p.showDialog(dialogs);
    EXPECT_EQ(dialogs.printerOffers.back().printer, "PDF");
    EXPECT_EQ(dialogs.printerOffers.back().pdfFile, "/home/anna/Dokument/Faktura 10001.pdf");
    p.print("mailed");
    p.endDoc();
    ASSERT_EQ(sink->documents.size(), 1u);
    EXPECT_EQ(sink->documents[0].pdfFile, "/home/anna/Dokument/Faktura 10001.pdf");
    p.showDialog(dialogs);
    // Laser_3 returns as the offer even though the last pages went to a PDF: an accepted
    // suggestion does not replace the user's own choice.
    EXPECT_EQ(dialogs.printerOffers.back().printer, "Laser_3");

    // Changed by the user, the choice stays as any other choice does.
    p.proposePdfFile("Faktura 10002.pdf");
    // The file differs from the suggested one, and that makes this a choice of the user's own,
    // which later dialogs offer again.
    dialogs.printerAnswers.push_back({"PDF", "Eget namn.pdf", 1, false});
    p.showDialog(dialogs);
    p.showDialog(dialogs);
    EXPECT_EQ(dialogs.printerOffers.back().pdfFile, "Eget namn.pdf");

    // A cancelled dialog uses up the suggestion and keeps the printer.
    p.proposePdfFile("Faktura 10003.pdf");
    // The cancelled answer repeats the suggestion. The following dialog must offer "Eget
    // namn.pdf", which shows that the suggestion was dropped and not kept for another try.
    dialogs.printerAnswers.push_back({"PDF", "Faktura 10003.pdf", 1, true});
    EXPECT_THROW(p.showDialog(dialogs), RuntimeError);
    p.showDialog(dialogs);
    EXPECT_EQ(dialogs.printerOffers.back().pdfFile, "Eget namn.pdf");
}

TEST_F(PrinterDialogTest, CopiesAreNeverNegative)
{
    dialogs.printerAnswers.push_back({"PDF", "", -2, false});
    forms::PrinterChoice chosen = p.showDialog(dialogs);
    // Minus two is raised to zero, so a caller looping over the copies prints nothing.
    EXPECT_EQ(chosen.copies, 0);
}

TEST(ProgramPrinterTest, ResetGivesAFreshPrinterWithTheSink)
{
    auto sink = std::make_shared<RecordingSink>();
    Printer& p = resetPrinter(sink);
    // The returned reference and printer() are the same object, so code that uses either one sees
    // the same state.
    EXPECT_EQ(&p, &printer());
    EXPECT_EQ(p.font(), (forms::Font{"Arial", 10, false, false, false}));
    {
        // Without an argument the guard takes the program's printer, so resetPrinter must have
        // installed the sink before this line.
        DocumentGuard guard;   // guards the program's printer
        printer().print("via the program's printer");
        printer().endDoc();
    }
    ASSERT_EQ(sink->documents.size(), 1u);
    // Replacing the printer delivers nothing more to the old sink. The local shared pointer keeps
    // that sink alive, so it can still be inspected afterwards.
    resetPrinter(std::make_shared<RecordingSink>());
    EXPECT_EQ(sink->documents.size(), 1u);
}

} // namespace
} // namespace zk::printing::testing
