// Output through Qt: a recorded document becomes a PDF whose text and
// geometry are those of the display list (read back with poppler-utils),
// a PNG of a page, and the PDF file names of the program's sink.
#include "platform/printing/qt_output.h"

#include "printer_fixture.h"
#include "support/file_helpers.h"
#include "support/small_disk.h"
#include "support/temp_drive.h"

#include "platform/forms/types.h"
#include "platform/system/errors.h"

#include <QImage>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace zk::printing::testing {
namespace {

namespace fs = std::filesystem;

// Returns what the command writes to its standard output. The exit status is not passed on, and a
// pipe that cannot be opened gives an empty string, so callers have to judge by the output or by
// the files they expect.
std::string shell(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    // pclose waits for the command to end, so files it writes, such as the page images of
    // pdftoppm, are complete when shell() returns.
    pclose(pipe);
    return out;
}

// The quotes keep a path with blanks or parentheses together as one argument of the shell command.
std::string quoted(const fs::path& p)
{
    return "'" + p.string() + "'";
}

struct Word {
    double xMin, yMin, xMax, yMax;
};

// The words of one PDF page with their boxes, in points from the paper's
// top-left corner, as pdftotext finds them.
std::multimap<std::string, Word> wordsOf(const fs::path& pdf, int page)
{
    // The page counts from 1, and the same number as first and last limits the output to that
    // page. Messages are discarded, so a PDF that cannot be read simply yields no words.
    std::string html = shell("pdftotext -bbox -f " + std::to_string(page) + " -l " +
                           std::to_string(page) + " " + quoted(pdf) + " - 2>/dev/null");
    // Groups 1 to 4 are the box and group 5 the word. The expression is static so that it is
    // compiled once and not for each page read.
    static const std::regex word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    // A word may stand on a page more than once, and each occurrence keeps its own box.
    std::multimap<std::string, Word> words;
    for (std::sregex_iterator it(html.begin(), html.end(), word), end; it != end; ++it)
        words.insert({(*it)[5].str(), Word{std::stod((*it)[1]), std::stod((*it)[2]),
                                           std::stod((*it)[3]), std::stod((*it)[4])}});
    return words;
}

// The display list measures in twips, 20 to a point, and the PDF tools in points: 240 twips are 12
// points.
double points(double twips)
{
    return twips / 20.0;
}

// Adds a temporary folder of its own to each test, on top of the recording printer. Tests record a
// document with p, take it from the sink and hand it to the Qt output, then read the written file
// back with outside tools or QImage.
class QtOutputTest : public PrinterTest {
protected:
    QtOutputTest() { tmp.create(); }
    test::TempDrive tmp;

    // A stock list head and two rows, in colour, with rules.
    Document stockList()
    {
        p.setFontName("Arial");
        p.setFontBold(true);
        p.setForeColor(forms::qbColor(1));
        p.setFontSize(18);
        p.print(Zone, Spc(4), "Lager", Zone, "Huvudlager");
        p.setDrawWidth(10);
        p.setForeColor(forms::qbColor(4));
        // The corners are given relative to the current position, so the box follows the heading
        // whatever height its font has.
        p.box(Step(0, 15), Step(12100, 15));
        p.setFontSize(1);
        // The empty line is printed at 1 pt and so serves as a narrow spacer before the column
        // heads.
        p.print();
        p.setFontSize(10);
        p.setFontBold(false);
        p.setForeColor(forms::qbColor(0));
        p.print(Tab(4), "Vara", Tab(34), "Information", Tab(55), "Summa", Tab(71), "Behållning");
        p.setDrawWidth(1);
        p.line(Step(0, 50), Step(11000, 0));
        p.print();
        p.print(Tab(1), " ", Tab(4), "Skruvar", Tab(34), "M8x40", Tab(55), "1234,50");
        p.print(Tab(1), " ", Tab(4), "Muttrar", Tab(34), "M8", Tab(55), ",25");
        p.endDoc();
        // endDoc has handed the finished document to the sink; the caller gets a copy that it may
        // change, as the default printer test does with the printer name.
        return sink->documents.back();
    }
};

TEST_F(QtOutputTest, PdfHoldsTheTextOfTheDisplayListWhereTheListPutsIt)
{
    Document doc = stockList();
    fs::path pdf = tmp.root() / "lista.pdf";
    writePdf(doc, pdf);

    auto words = wordsOf(pdf, 1);
    ASSERT_FALSE(words.empty()) << "pdftotext found no text";
    for (const TextRun* text : doc.pages[0].texts()) {
        const TextRun& r = *text;
        // pdftotext reports words only, so a run holding a single blank has no counterpart to look
        // for.
        if (r.text == " ")
            continue;
        SCOPED_TRACE(r.text);
        // Every other text of the stock list is a single word that occurs once, so the first entry
        // found is the right one. A text with a blank inside would be split by pdftotext and not
        // be found here.
        auto it = words.find(r.text);
        ASSERT_NE(it, words.end());
        const Word& w = it->second;
        FontMetrics m(r.font);
        // Positions in the display list start at the printable area, those of pdftotext at the
        // paper's corner, hence the added border. The tolerance of half a point is 10 twips.
        EXPECT_NEAR(w.xMin, points(page_geometry::kBorder + r.x), 0.5);
        EXPECT_NEAR(w.xMax - w.xMin, points(r.width), 0.5) << "drawn as wide as measured";
        // pdftotext boxes a word from ascent to descent around its baseline.
        EXPECT_NEAR(w.yMin, points(page_geometry::kBorder + r.y), 1.0);
        EXPECT_NEAR(w.yMax, points(page_geometry::kBorder + r.y + m.lineHeight()), 1.0);
    }
}

TEST_F(QtOutputTest, PdfDrawsTheRulesWhereTheDisplayListPutsThem)
{
    Document doc = stockList();
    fs::path pdf = tmp.root() / "lista.pdf";
    writePdf(doc, pdf);
    // 144 dpi: 10 twips a pixel.
    shell("pdftoppm -r 144 -f 1 -l 1 -png " + quoted(pdf) + " " + quoted(tmp.root() / "sida"));
    // pdftoppm adds the page number to the name it is given, so the prefix sida becomes
    // sida-1.png.
    QImage page((tmp.root() / "sida-1.png").string().c_str());
    ASSERT_FALSE(page.isNull()) << "pdftoppm wrote no page";
    // Takes a place in the printable area in twips, moves it by the border to the paper's corner
    // and divides by the 10 twips of a pixel.
    auto pixel = [&](double x, double y) {
        return page.pixelColor(qRound((page_geometry::kBorder + x) / 10),
                               qRound((page_geometry::kBorder + y) / 10));
    };

    const auto lines = doc.pages[0].lines();
    // The drawings come in the order they were made, the box before the thin rule, and both are
    // taken by index below.
    ASSERT_EQ(lines.size(), 2u);
    const LineDrawing& box = *lines[0];
    QColor edge = pixel(box.x1 + 3000, box.y1);
    EXPECT_GT(edge.red(), 100) << "the box edge is red";
    EXPECT_LT(edge.blue(), 100);
    EXPECT_EQ(pixel(box.x1 + 3000, box.y1 - 200), QColor(Qt::white)) << "white above the box";

    const LineDrawing& rule = *lines[1];
    // A thin line may be smoothed into grey when the page is turned into pixels, so it is asked to
    // be dark rather than black.
    EXPECT_LT(pixel(rule.x1 + 5000, rule.y1).lightness(), 160) << "the thin rule is dark";
    EXPECT_EQ(pixel(rule.x2 + 300, rule.y1), QColor(Qt::white)) << "the rule ends where it should";
}

TEST_F(QtOutputTest, PdfPagesTakeTheirOrientation)
{
    p.print("portrait");
    // Page 1 has already begun, so it stays upright, and the new orientation shows from page 2.
    // The loop prints rows until that page is reached.
    p.setOrientation(Orientation::Landscape);
    while (p.page() == 1)
        p.print("row");
    p.endDoc();
    fs::path pdf = tmp.root() / "sidor.pdf";
    writePdf(sink->documents.back(), pdf);
    std::string info = shell("pdfinfo -f 1 -l 2 " + quoted(pdf));
    EXPECT_NE(info.find("Page    1 size:  595 x 842 pts (A4)"), std::string::npos) << info;
    EXPECT_NE(info.find("Page    2 size:  842 x 595 pts (A4)"), std::string::npos) << info;
    // Page 2 holds nothing but "row", so whichever word comes first will do. A top border of 240
    // twips puts it at about 12 points, under the limit of 20.
    EXPECT_EQ(wordsOf(pdf, 2).begin()->second.yMin < 20, true) << "page 2 starts at the top";
}

TEST_F(QtOutputTest, PngShowsAPageForAPersonToLookAt)
{
    Document doc = stockList();
    // The folder lies outside the test's temporary drive, so that the picture is still there to
    // open when the test has ended.
    fs::path folder = fs::temp_directory_path() / "zk-printing";
    fs::create_directories(folder);
    fs::path png = folder / "lagerlista.png";
    writePng(doc, 0, png, 100);
    QImage image(png.string().c_str());
    ASSERT_FALSE(image.isNull());
    // At 100 dots per inch the 11906 twips of the width become 826.8, rounded to 827 pixels, and
    // the height of 16838 becomes 1169.
    EXPECT_EQ(image.width(), qRound(11906 * 100 / 1440.0));
    EXPECT_EQ(image.height(), qRound(16838 * 100 / 1440.0));
    const TextRun* vara = doc.pages[0].findText("Vara");
    ASSERT_NE(vara, nullptr);
    int dark = 0;
    // A pixel is 1440 / 100 = 14.4 twips here. The loops scan the whole width of the word and ten
    // rows of pixels, starting two below the top of its line, and count the dark ones.
    for (int dx = 0; dx < qRound(vara->width / 14.4); ++dx)
        for (int dy = 0; dy < 10; ++dy) {
            QColor c = image.pixelColor(qRound((240 + vara->x) / 14.4) + dx,
                                        qRound((240 + vara->y) / 14.4) + 2 + dy);
            dark += c.lightness() < 128;
        }
    EXPECT_GT(dark, 10) << "the word is drawn where the list says";

    // Pages are counted from 0 here, so 1 asks for a second page of a document that has one.
    EXPECT_THROW(writePng(doc, 1, png), RuntimeError) << "there is no second page";
}

TEST_F(QtOutputTest, PictureIsDrawnScaledIntoItsPlace)
{
    QImage red(4, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    fs::path file = tmp.root() / "logo.png";
    ASSERT_TRUE(red.save(file.string().c_str()));
    // The 4 by 2 pixel picture goes one inch in and one inch down, and is stretched to 2880 by
    // 1440 twips, which is 288 by 144 pixels at 144 dots per inch.
    p.paintPicture(forms::Picture{file.string(), {}, 4, 2}, 1440, 1440, 2880, 1440);
    p.print("text");
    p.endDoc();
    fs::path png = tmp.root() / "logo-sida.png";
    writePng(sink->documents.back(), 0, png, 144);   // 10 twips a pixel
    QImage page(png.string().c_str());
    auto at = [&](double x, double y) {
        return page.pixelColor(qRound((240 + x) / 10), qRound((240 + y) / 10));
    };
    // The two red points lie 100 twips inside opposite corners of the picture. The two white ones
    // lie 100 twips beyond its right edge and below its bottom edge, so both a missing and an
    // excessive stretch would show.
    EXPECT_EQ(at(1440 + 100, 1440 + 100), QColor(Qt::red));
    EXPECT_EQ(at(1440 + 2780, 1440 + 1340), QColor(Qt::red)) << "stretched to its width and height";
    EXPECT_EQ(at(1440 + 2980, 1440 + 700), QColor(Qt::white));
    EXPECT_EQ(at(1440 + 1000, 1440 + 1540), QColor(Qt::white));
}

TEST_F(QtOutputTest, AFileThatCannotBeWrittenIsNamedForTheUser)
{
    Document doc = stockList();
    std::ofstream(tmp.root() / "fil") << "a file, not a folder";
    // The two causes are told apart: a missing parent folder has its own error number and an extra
    // sentence, while a target that is itself a folder gives the general file access error.
    struct Case {
        fs::path file;
        int number;
        std::string message;
    } cases[] = {
        {tmp.root() / "saknas" / "x.pdf", err::PathNotFound,
         "Filen " + (tmp.root() / "saknas" / "x.pdf").string() + " kan inte skrivas. Mappen finns inte."},
        {tmp.root(), err::FileAccess, "Filen " + tmp.root().string() + " kan inte skrivas."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        try {
            writePdf(doc, c.file);
            // Unlike FAIL this does not leave the test, so the remaining case still runs.
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

// The printer dialog shows the whole path of the PDF that will be written:
// the sink's new file each time, so an earlier printout is never replaced
// unasked, or the name the user typed.
TEST_F(QtOutputTest, ThePrinterDialogOffersTheFileThePdfWillBeWrittenTo)
{
    // Notes the file name the dialog is shown and then lets the scripted dialogs answer, so the
    // test can compare what was offered with what was written.
    struct Offers : forms::ScriptedDialogs {
        forms::PrinterChoice showPrinter(const forms::PrinterChoice& current) override
        {
            offered.push_back(current.pdfFile);
            return ScriptedDialogs::showPrinter(current);
        }
        std::vector<std::string> offered;
    } dialogs;
    fs::path folder = tmp.root() / "ZK-utskrifter";
    auto pdfSink = std::make_shared<QtPrintSink>(folder);
    // resetPrinter gives the printer the program itself uses a new sink. It outlives this test,
    // which is why the tests that call it put a recording sink back at the end.
    Printer& program = resetPrinter(pdfSink);

    program.showDialog(dialogs);
    program.print("Första");
    program.endDoc();
    ASSERT_EQ(dialogs.offered.size(), 1u);
    EXPECT_EQ(fs::path(dialogs.offered[0]).parent_path(), folder);
    EXPECT_EQ(pdfSink->lastPdfFile(), fs::path(dialogs.offered[0]));

    program.showDialog(dialogs);
    program.print("Andra");
    program.endDoc();
    EXPECT_NE(dialogs.offered[1], dialogs.offered[0]);
    EXPECT_EQ(pdfSink->lastPdfFile(), fs::path(dialogs.offered[1]));
    // The first file is read again after the second printout to show that its text is still there.
    EXPECT_NE(shell("pdftotext " + quoted(fs::path(dialogs.offered[0])) + " -").find("Första"), std::string::npos);

    dialogs.printerAnswers.push_back({"PDF", (folder / "Lager.pdf").string(), 1, false});
    program.showDialog(dialogs);
    // The first of these two calls takes the typed name from the queued answer, and only the
    // second can offer it. It is the fourth dialog of the test, hence index 3.
    program.showDialog(dialogs);
    EXPECT_EQ(dialogs.offered[3], (folder / "Lager.pdf").string());
    // Without this the program's printer would keep a sink that writes into this test's temporary
    // folder.
    resetPrinter(std::make_shared<RecordingSink>());
}

TEST_F(QtOutputTest, SinkNamesThePdfFilesOfAChoice)
{
    QtPrintSink pdfSink(tmp.root());
    struct Case {
        const char* why;
        const char* chosen;
        int sequence;
        fs::path expected;
    };
    // Only .pdf, in capitals or not, counts as an extension. "Offert 7.2" as the third document
    // therefore becomes "Offert 7.2 (3).pdf", with the .2 kept as part of the name; the first
    // document gets no number.
    const Case cases[] = {
        {"a name gets .pdf in the folder", "Faktura 10001", 1, tmp.root() / "Faktura 10001.pdf"},
        {"a further copy gets its number", "Faktura 10001", 2, tmp.root() / "Faktura 10001 (2).pdf"},
        {"a name with .pdf keeps it", "Offert 7.PDF", 1, tmp.root() / "Offert 7.PDF"},
        {"a dot in the name is not an extension", "Offert 7.2", 3, tmp.root() / "Offert 7.2 (3).pdf"},
        {"a full path stays where it is", "/var/tmp/x.pdf", 1, "/var/tmp/x.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Document d;
        d.printer = "PDF";
        d.pdfFile = c.chosen;
        d.sequence = c.sequence;
        EXPECT_EQ(pdfSink.pdfPathFor(d), c.expected);
    }
}

TEST_F(QtOutputTest, SinkNamesAnUnnamedPdfForTheMomentAndNeverReplacesOne)
{
    QtPrintSink pdfSink(tmp.root());
    Document d;
    d.printer = "PDF";
    fs::path first = pdfSink.pdfPathFor(d);
    EXPECT_EQ(first.parent_path(), tmp.root());
    EXPECT_TRUE(std::regex_match(first.filename().string(),
                                 std::regex(R"(\d{4}-\d{2}-\d{2}_\d{6}\.pdf)")))
        << first;
    // The stream is a temporary, so the file is written and closed before the next line asks for a
    // name. Within the same second the clock alone would give the same name again, so the existing
    // file has to be noticed.
    std::ofstream(first) << "taken";
    EXPECT_NE(pdfSink.pdfPathFor(d), first);
}

TEST_F(QtOutputTest, NoPrinterChosenPrintsOnTheDefaultPrinterOrElseToPdf)
{
    // With a default printer present the document would really be sent to it, so the fallback to
    // PDF can only be tried on a machine without one.
    if (!defaultSystemPrinter().empty())
        GTEST_SKIP() << "this machine has a default printer";
    QtPrintSink programSink(tmp.root());
    Document doc = stockList();
    doc.printer = "";
    programSink.deliver(doc);
    EXPECT_EQ(programSink.lastPdfFile().parent_path(), tmp.root());
    EXPECT_TRUE(fs::exists(programSink.lastPdfFile()));
}

TEST_F(QtOutputTest, SinkWritesEveryDocumentOnAPdfChoiceToAFileOfItsOwn)
{
    fs::path folder = tmp.root() / "ZK-utskrifter";
    auto pdfSink = std::make_shared<QtPrintSink>(folder);
    Printer& program = resetPrinter(pdfSink);
    forms::ScriptedDialogs dialogs;
    dialogs.printerAnswers.push_back({"PDF", "", 2, false});
    forms::PrinterChoice choice = program.showDialog(dialogs);
    fs::path first;
    // The dialog only returns the number of copies. The caller prints each one and ends it as a
    // document of its own, and both come from the same choice.
    for (int copy = 0; copy < choice.copies; ++copy) {
        program.print("Kopia " + std::to_string(copy + 1));
        program.endDoc();
        if (copy == 0)
            first = pdfSink->lastPdfFile();
    }
    EXPECT_EQ(first.parent_path(), folder) << "the folder is made when needed";
    EXPECT_NE(first, pdfSink->lastPdfFile());
    EXPECT_TRUE(fs::exists(first));
    EXPECT_TRUE(fs::exists(pdfSink->lastPdfFile()));
    EXPECT_NE(shell("pdftotext " + quoted(pdfSink->lastPdfFile()) + " -").find("Kopia 2"),
              std::string::npos);
    resetPrinter(std::make_shared<RecordingSink>());
}

// A job puts every document of the choice into one file, each from a new
// page, whatever the documents' own names would have been; the file is the
// one the first document would have gone to.
TEST_F(QtOutputTest, AJobPutsItsDocumentsIntoOnePdfEachFromANewPage)
{
    fs::path folder = tmp.root() / "ZK-utskrifter";
    auto pdfSink = std::make_shared<QtPrintSink>(folder);
    Printer& program = resetPrinter(pdfSink);
    forms::ScriptedDialogs dialogs;
    dialogs.printerAnswers.push_back({"PDF", "Påminnelser", 1, false});
    program.showDialog(dialogs);
    {
        PrintJob job(program);
        for (int n = 1; n <= 3; ++n) {
            // The orientation is set before anything of the document is printed, so it holds for
            // that document's first page. The middle page must come out landscape between two
            // portrait ones.
            program.setOrientation(n == 2 ? Orientation::Landscape : Orientation::Portrait);
            program.print("Dokument " + std::to_string(n));
            program.endDoc();
        }
        // The shared file is completed here, and the block then ends the job before the file is
        // read and before anything further is printed.
        job.finish();
    }
    const fs::path file = folder / "Påminnelser.pdf";
    EXPECT_EQ(pdfSink->lastPdfFile(), file);
    EXPECT_FALSE(fs::exists(folder / "Påminnelser (2).pdf"));
    const std::string info = shell("pdfinfo -f 1 -l 3 " + quoted(file) + " 2>/dev/null");
    // pdfinfo pads its columns with blanks, so the expressions accept any number of them.
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Pages: +3\n)"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Page +1 size: +595 x 842)"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Page +2 size: +842 x 595)"))) << info;
    // "Dokument 2" is read back as two words, so the number alone identifies the page. Exactly one
    // match on each page shows that no document spilled over or shared a page.
    for (int page = 1; page <= 3; ++page)
        EXPECT_EQ(wordsOf(file, page).count(std::to_string(page)), 1u) << "page " << page;

    // After the job the documents go to files of their own again.
    program.print("Efter");
    program.endDoc();
    // The three documents of the job count in the numbering of the choice although they shared one
    // file, so the next one is the fourth.
    EXPECT_EQ(pdfSink->lastPdfFile(), folder / "Påminnelser (4).pdf");
    resetPrinter(std::make_shared<RecordingSink>());
}

// A job whose file cannot be opened fails each of its documents at its end,
// so the caller learns which were not printed; the job itself then ends
// without a file.
TEST_F(QtOutputTest, AJobWhoseFileCannotBeOpenedFailsEachDocument)
{
    auto pdfSink = std::make_shared<QtPrintSink>(tmp.root());
    Printer& program = resetPrinter(pdfSink);
    forms::ScriptedDialogs dialogs;
    dialogs.printerAnswers.push_back({"PDF", (tmp.root() / "saknas" / "x.pdf").string(), 1, false});
    program.showDialog(dialogs);
    // The job stays open over both failures: the file is missed when a document ends, and each
    // endDoc has to report it, not just the first.
    PrintJob job(program);
    for (int n = 0; n < 2; ++n) {
        program.print("Dokument");
        try {
            program.endDoc();
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::PathNotFound);
        }
    }
    EXPECT_NO_THROW(job.finish());
    // The missing folder of a typed path is not created, in contrast to the sink's own folder,
    // which is made when needed.
    EXPECT_FALSE(fs::exists(tmp.root() / "saknas"));
    EXPECT_TRUE(pdfSink->lastPdfFile().empty());
    resetPrinter(std::make_shared<RecordingSink>());
}

// A PDF that cannot be written whole (a full disk, from the start or part
// way) fails with the file's name and the cause, never stands under its
// name, leaves a file of that name as it was and no working file behind;
// with room again the same print completes.
TEST_F(QtOutputTest, APdfThatCannotBeWrittenWholeNeverTakesItsName)
{
    const fs::path folder = tmp.root() / "utskrifter";
    fs::create_directories(folder);
    // The disk has to be in place before the old printout is written, so that this file lies on it
    // too. 256 << 10 is 256 KiB. Where such a disk cannot be set up the test is skipped.
    auto disk = test::SmallDisk::over(folder, 256 << 10);
    if (!disk)
        GTEST_SKIP() << test::SmallDisk::whyNot();
    const fs::path file = folder / "Påminnelser.pdf";
    std::ofstream(file) << "förra utskriften";
    auto pdfSink = std::make_shared<QtPrintSink>(folder);
    Printer& program = resetPrinter(pdfSink);
    forms::ScriptedDialogs dialogs;
    // Every case makes a new choice, which starts the numbering afresh; the documents would
    // otherwise go to numbered names and not to the file that the expected message gives.
    auto choosePdf = [&] {
        dialogs.printerAnswers.push_back({"PDF", file.string(), 1, false});
        program.showDialog(dialogs);
    };
    // A document of full pages of text, more than the room left part way.
    auto printDocument = [&](int pages) {
        for (int line = 0; line < pages * 70; ++line)
            program.print("Rad " + std::to_string(line) + ": Storgatan 12, 111 22 Stockholm, 1 234,50 kr");
        program.endDoc();
    };
    // The .filler file belongs to the disk's own means of taking up room and is left out. Anything
    // else beside the old printout would be a working file left behind.
    auto leftInFolder = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename() != ".filler")
                names.push_back(entry.path().filename().string());
        return names;
    };
    struct Case {
        const char* what;
        std::size_t roomLeft;    // bytes the disk keeps free
        bool job;
    } cases[] = {{"one document, full disk", 0, false},
                 {"one document, room for a part", 20 << 10, false},
                 {"a job, full disk", 0, true},
                 {"a job, room for a part", 20 << 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        disk->fill();
        // Room is made by shortening the filler: 20 << 10 frees 20480 bytes, enough to begin
        // writing but not to finish.
        if (c.roomLeft > 0)
            fs::resize_file(folder / ".filler", fs::file_size(folder / ".filler") - c.roomLeft);
        choosePdf();
        try {
            if (c.job) {
                // The job lives inside the try block, so when a document or finish() throws, it is
                // already gone by the time the folder is looked at.
                PrintJob job(program);
                for (int n = 0; n < 30; ++n)
                    printDocument(2);
                job.finish();
            } else {
                printDocument(60);
            }
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::DiskFull);
            EXPECT_EQ(e.message(), "Filen " + file.string() + " kan inte skrivas. Disken är full.");
        }
        EXPECT_EQ(test::fileText(file), "förra utskriften");
        // Looked at before the disk is emptied, while the folder is still as the failed print left
        // it.
        EXPECT_EQ(leftInFolder(), std::vector<std::string>{"Påminnelser.pdf"});
        // Gives the room back, so the next case starts from the same state and the last print
        // below can succeed.
        disk->empty();
    }
    choosePdf();
    {
        PrintJob job(program);
        for (int n = 0; n < 30; ++n)
            printDocument(2);
        job.finish();
    }
    const std::string info = shell("pdfinfo " + quoted(file) + " 2>/dev/null");
    // Thirty documents of two pages each make 60. The same printer and sink are used as in the
    // failed cases, so nothing of those may linger in them.
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Pages: +60\n)"))) << info;
    resetPrinter(std::make_shared<RecordingSink>());
}

TEST_F(QtOutputTest, SinkReportsAPrinterThatDoesNotExist)
{
    QtPrintSink systemSink(tmp.root());
    Document doc = stockList();
    doc.printer = "Ingen_sadan_skrivare";
    // A printer that was named but does not exist is an error. The fallback to PDF applies only
    // when no printer was chosen.
    EXPECT_THROW(systemSink.deliver(doc), RuntimeError);
}

} // namespace
} // namespace zk::printing::testing
