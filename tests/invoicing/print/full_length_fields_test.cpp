// Every page layout of a document, printed with every field of the document
// and of the company at its full length: no text passes the printable area
// or covers another, no rule passes the printable width, and each document
// stays on one page.
#include "invoicing/print/arial_page.h"
#include "invoicing/print/cash_on_delivery.h"
#include "invoicing/print/norwegian_arial_page.h"
#include "invoicing/print/older_page.h"
#include "invoicing/print/per_document.h"
#include "invoicing/print/times_page.h"
#include "norwegian_fixture.h"
#include "platform/printing/qt_output.h"
#include "platform/system/text.h"
#include "quotes/quote_page.h"

#include <cstdlib>
#include <filesystem>

namespace zk::test {
namespace {

using invoicing::PerDocument;

// A text of exactly `length` characters, from a pattern such as a user
// might type.
std::string ofLength(int length, const std::string& pattern)
{
    // The pattern must not be empty, or the loop would never end. Length is counted in characters
    // and not in bytes, which matters for letters such as Å. A 31 character pattern is repeated to
    // 62 and cut to give 50.
    std::string text;
    while (zk::text::length(text) < length)
        text += pattern;
    return zk::text::left(text, length);
}

// Texts that cover one another anywhere on the page (not only on one row),
// texts outside the printable area, and rules past its width.
std::vector<std::string> faults(const printing::Page& page)
{
    // Collects the faults instead of stopping at the first, so that one failure lists everything
    // wrong with the page.
    std::vector<std::string> out;
    const double width = printing::page_geometry::printableWidth(page.orientation);
    const double height = printing::page_geometry::printableHeight(page.orientation);
    const auto texts = page.texts();
    // The height of a text is the line height of its own font, so a large text reaches further
    // down than a small one on the same row.
    auto bottom = [](const printing::TextRun& r) { return r.y + printing::FontMetrics(r.font).lineHeight(); };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const printing::TextRun& a = *texts[i];
        // The small margin absorbs rounding in the sums: a text that ends exactly at the edge is
        // accepted.
        if (a.x < 0 || a.x + a.width > width + 1e-6 || bottom(a) > height + 1e-6)
            out.push_back("outside: " + a.text);
        // Starting after i visits each pair once and never compares a text with itself.
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const printing::TextRun& b = *texts[j];
            // Two stretches overlap when each begins before the other ends. A text from 0 to 50
            // and one that starts at 50 only touch, which is allowed. Both directions must overlap
            // for one text to cover the other.
            const bool across = a.x < b.x + b.width - 1e-6 && b.x < a.x + a.width - 1e-6;
            const bool down = a.y < bottom(b) - 1e-6 && b.y < bottom(a) - 1e-6;
            if (across && down)
                out.push_back("covers: " + a.text + " / " + b.text);
        }
    }
    // A rule may be drawn from right to left, so the larger and smaller ends are taken first. Only
    // its horizontal extent is tested.
    for (const printing::LineDrawing* line : page.lines())
        if (std::max(line->x1, line->x2) > width + 1e-6 || std::min(line->x1, line->x2) < 0)
            out.push_back("rule past the width");
    return out;
}

// Fills the company and the document with the longest texts and then prints. The company is filled
// once for each pattern, the document anew for each page, and check comes last.
class FullLengthFieldsTest : public NorwegianPrintTest {
protected:
    // Every text field of the company at its full length.
    void companyAtFullLength(const std::string& pattern)
    {
        settings::Form6& c = company();
        struct Field {
            forms::TextBox* box;
            int length;
        };
        // Pairs each box with its full length in characters. Text18 and Text28 are absent because
        // the tests use them as switches; a long text there would destroy the choice of layout or
        // language.
        const Field fields[] = {
            {&c.Text14, 50}, {&c.Text13, 30}, {&c.Text12, 30}, {&c.Text11, 12},  {&c.Text10, 35},
            {&c.Text7, 30},  {&c.Text3, 18},  {&c.Text2, 18},  {&c.Text31, 40},  {&c.Text9, 35},
            {&c.Text46, 20}, {&c.Text1, 25},  {&c.Text29, 60}, {&c.Text17, 100}, {&c.Text16, 100},
            {&c.Text15, 100}, {&c.Text22, 100}, {&c.Text23, 100}, {&c.Text24, 100}, {&c.Text25, 100},
            {&c.Text37, 50}, {&c.Text36, 30}, {&c.Text35, 30},
        };
        for (const Field& f : fields)
            f.box->setText(ofLength(f.length, pattern));
        // These two are yes or no settings, so they get "Ja" and not a long text; both add content
        // to the page and so make it fuller.
        c.Text39.setText("Ja");   // the head-office block
        c.Text5.setText("Ja");    // customer numbers
    }

    // The document with every text field at its full length, 18 lines of
    // 50 characters, a ten-digit number and amounts of eleven and twelve
    // whole digits.
    void documentAtFullLength(const std::string& kind, const std::string& pattern)
    {
        // Starting from the sample each time drops what the previous page left in the document.
        doc = sampleInvoice();
        doc.kind = kind;
        // The largest signed 32-bit number, ten digits long.
        doc.number = "2147483647";
        doc.customerName = ofLength(50, pattern);
        doc.address1 = ofLength(30, pattern);
        doc.address2 = ofLength(30, pattern);
        doc.postCode = ofLength(10, "1234567890");
        doc.town = ofLength(30, pattern);
        doc.contact = ofLength(30, pattern);
        doc.ourReference = ofLength(30, pattern);
        doc.deliveryAddress = ofLength(30, pattern);
        doc.deliveryPostCode = ofLength(10, "1234567890");
        doc.deliveryTown = ofLength(30, pattern);
        doc.deliveryDate = "2026-01-10";
        doc.customerNumber = ofLength(10, "1234567890");
        doc.reminderDate = "2026-03-10";
        doc.newDueDate = "2026-03-24";
        // The amounts are set as finished texts and not calculated from quantity and price, so
        // they needn't agree with them; it is their width that counts.
        for (auto& line : doc.lines)
            line = {ofLength(50, pattern), "99999", "999999,99", "12,5", "25", "8749912499,13", "10937390623,91"};
        withDocumentRebate(doc, "12,5");
        // Set after withDocumentRebate, so that these long values are the ones that stand.
        doc.rebateExVat = "-21874781248,25";
        doc.rebateIncVat = "-27343476560,32";
        doc.totalExVat = "153123468746,75";
        doc.vat = "38280867186,69";
        // The totals do agree with each other: 153123468746,75 plus 38280867186,69 is
        // 191404335933,44, and the rounding of -0,44 leaves 191404335933 kronor and 00 öre.
        doc.totalIncVat = "191404335933,44";
        doc.toPayKronor = "191404335933";
        doc.toPayOre = "00";
        doc.roundingWhenOn = doc.rounding = "-0,44";
    }

    // Prints and checks one page; with ZK_PAGE_PICTURES set, also writes it
    // there as a PNG for a person to look at.
    void check(const std::string& name, const invoicing::PageLayout& layout)
    {
        SCOPED_TRACE(name);
        const printing::Page& page = print(layout);
        EXPECT_EQ(sink->documents.back().pages.size(), 1u);
        // An EXPECT lets the function go on, so a faulty page is still written as a picture below.
        EXPECT_EQ(faults(page), std::vector<std::string>{});
        // Without the variable getenv gives null and nothing is written to disk.
        if (const char* folder = std::getenv("ZK_PAGE_PICTURES")) {
            std::filesystem::create_directories(folder);
            printing::writePng(sink->documents.back(), 0, std::filesystem::path(folder) / (name + ".png"), 72);
        }
    }
};

// One pattern in mixed case and one in capitals with several wide letters: equal numbers of
// characters, but the capitals take more room across.
const char* const kPatterns[] = {"Långholmens Bygg och Måleri AB ", "ÅKESSONS MASKINUTHYRNING WWM "};

TEST_F(FullLengthFieldsTest, EveryDocumentPageKeepsItsTextsOnThePaperAndApart)
{
    struct Layout {
        const char* name;
        invoicing::PageLayout layout;
    };
    const Layout layouts[] = {
        {"FaktArialSEo", invoicing::FaktArialSEo}, {"FaktArialSEm", invoicing::FaktArialSEm},
        {"FaktArial", invoicing::FaktArial},       {"FaktTimes", invoicing::FaktTimes},
        {"FaktTimesEng", invoicing::FaktTimesEng}, {"faktcanon", invoicing::faktcanon},
        {"faktlaserjet", invoicing::faktlaserjet},
    };
    // Number of the pattern, used in the page name so that the second round doesn't overwrite the
    // pictures of the first.
    int p = 0;
    for (const char* pattern : kPatterns) {
        companyAtFullLength(pattern);
        for (const char* skriver : {"1", "2", "3"}) {
            for (const char* english : {"Nei", "Ja"}) {
                // Set inside the loops, as companyAtFullLength touches neither of these two boxes.
                // Two patterns, three printer types, two languages, ten kinds and seven layouts
                // make 840 pages.
                company().Text18.setText(skriver);
                company().Text28.setText(english);
                for (int kind = 1; kind <= 10; ++kind) {
                    for (const Layout& l : layouts) {
                        // Rebuilt for each layout, so that no page depends on the one printed
                        // before it.
                        documentAtFullLength(std::to_string(kind), pattern);
                        check(std::string(l.name) + "-kind" + std::to_string(kind) + "-skriver" + skriver + "-" +
                                  english + "-" + std::to_string(p),
                              l.layout);
                    }
                }
            }
        }
        ++p;
    }
}

TEST_F(FullLengthFieldsTest, ProcedurePagesCashOnDeliveryFormsAndQuotesKeepTheirTextsOnThePaper)
{
    struct Layout {
        const char* name;
        invoicing::PageLayout layout;
        const char* kind;
    };
    // The reference is an argument of the layout and not a field of the document, so it is
    // lengthened here; 30 characters is the first pattern without its closing space.
    const std::string reference = ofLength(30, kPatterns[0]);
    // Built once, before the company is filled, and printed again for each setting. Each layout
    // has the one kind it belongs to, unlike the pages above, which are tried with all ten.
    const Layout layouts[] = {
        {"fakturer", invoicing::perDocumentPage(PerDocument::Fakturer), "1"},
        {"fakturer2", invoicing::perDocumentPage(PerDocument::Fakturer2), "1"},
        {"fpurr", invoicing::perDocumentPage(PerDocument::Fpurr), "2"},
        {"fpurr2", invoicing::perDocumentPage(PerDocument::Fpurr2), "2"},
        {"finkasso", invoicing::perDocumentPage(PerDocument::Finkasso), "3"},
        {"finkasso2", invoicing::perDocumentPage(PerDocument::Finkasso2), "3"},
        {"fkontant", invoicing::perDocumentPage(PerDocument::Fkontant), "4"},
        {"fkontant2", invoicing::perDocumentPage(PerDocument::Fkontant2), "4"},
        {"foppkrav", invoicing::perDocumentPage(PerDocument::Foppkrav), "5"},
        {"foppkrav2", invoicing::perDocumentPage(PerDocument::Foppkrav2), "5"},
        {"OppkravLA", invoicing::OppkravLA(reference), "5"},
        {"oppkrcanon", invoicing::oppkrcanon(reference), "5"},
        {"oppkrdeskjet", invoicing::oppkrdeskjet(reference), "5"},
        {"oppkrlaserjet", invoicing::oppkrlaserjet(reference), "5"},
        {"TilbudArialSE", quotes::TilbudArialSE, "10"},
        {"TilbudArial", quotes::TilbudArial, "10"},
    };
    int p = 0;
    for (const char* pattern : kPatterns) {
        companyAtFullLength(pattern);
        for (const char* skriver : {"1", "2", "3"}) {
            company().Text18.setText(skriver);
            for (const Layout& l : layouts) {
                // Sixteen layouts, three printer types and two patterns give 96 pages, each from a
                // fresh document of the layout's own kind.
                documentAtFullLength(l.kind, pattern);
                check(std::string(l.name) + "-skriver" + skriver + "-" + std::to_string(p), l.layout);
            }
        }
        ++p;
    }
}

} // namespace
} // namespace zk::test
