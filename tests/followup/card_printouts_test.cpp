// The overview of every card, and the four printouts (the card, the list of
// a search, the overview and the follow-up list), read on the printer's
// display list.
#include "followup_fixture.h"

#include "followup/customer_overview.h"
#include "followup/followup_list.h"
#include "followup/search_list.h"
#include "platform/printing/display_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace zk;
using followup::Form1001;
using followup::Form1005;

namespace {

// Drives the card, the overview and the two list forms with simulated clicks and typing, and reads
// what they print from the documents collected in the sink. The static helpers turn a printed
// document into plain strings, so that a test can check a text together with its column or count
// the printed lines. The tests also follow the way between the forms, since the overview and the
// card replace each other and a form has to be fetched again after it was unloaded. Answers for
// the printer dialog go into a queue before the click that prints.
class CardPrintouts : public test::FollowUpTest {
protected:
    // The texts of a document's pages as "text@column" (columns from 1).
    static std::vector<std::string> textsOf(const printing::Document& d)
    {
        // The texts of all pages end up in one flat list, and columns are rounded to the nearest
        // whole number: a text at 29.6 reads as "@30". Which page a text came from is lost here.
        std::vector<std::string> out;
        for (const printing::Page& page : d.pages) {
            for (const printing::TextRun* t : page.texts())
                out.push_back(t->text + "@" + std::to_string(static_cast<int>(std::lround(printing::columnOf(*t)))));
        }
        return out;
    }
    static bool has(const std::vector<std::string>& texts, const std::string& t)
    {
        // The whole string has to match, so a right text in a wrong column fails just like a
        // missing one.
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    }
    // The lines of the first page that hold text, top down, each as its texts joined by "|".
    static std::vector<std::string> rowsOf(const printing::Page& page)
    {
        // Texts less than one unit apart in height count as one line, measured from the text that
        // opened the row: 100 and 100.6 join, 101 starts a new row. Nothing is sorted; the rows
        // keep the order in which the page hands out its texts.
        std::vector<std::pair<double, std::string>> rows;
        for (const printing::TextRun* t : page.texts()) {
            auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return std::abs(r.first - t->y) < 1; });
            if (it == rows.end())
                rows.push_back({t->y, t->text});
            else
                it->second += "|" + t->text;
        }
        std::vector<std::string> out;
        for (auto& r : rows)
            out.push_back(r.second);
        return out;
    }
};

} // namespace

TEST_F(CardPrintouts, TheCardPrintsWhatItShowsOnePagePerCopy)
{
    setCards({{{"Navn", "Alm AB"}, {"Adresse", "Gatan 1"}, {"Postnr", "111 22"}, {"Sted", "Stockholm"},
               {"Kundetype", "Bygg"}, {"Felt4", "Röd"}, {"Huske2", "Ring i maj"}, {"d3", "2026-01-05"},
               {"e3", "Offert 7"}},
              {{"Navn", "Berg"}},
              {{"Navn", "Ceder"}}});
    Form1001& c = openCard();
    user.type(c.Text15, "Eva");                  // not stored yet: printed all the same
    // The answer has to wait in the queue before Command5 is clicked. Its 2 asks for two copies,
    // which reach the sink as two documents.
    dialogs->printerAnswers.push_back({"PDF", "", 2, false});
    user.click(c.Command5);
    ASSERT_EQ(sink->documents.size(), 2u) << "one document per copy";
    const printing::Page& page = sink->documents[0].pages.at(0);
    EXPECT_EQ(page.orientation, printing::Orientation::Portrait) << "the card sets none";
    const printing::TextRun* title = page.findText("Kund Uppföljning");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font.size, 18);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->color, forms::qbColor(1));
    // Most fields print as two texts, the label at column 5 and the value at 30, but "Ort:
    // Stockholm" is a single text. The notes and the document list put their content at column 6,
    // under a label of their own.
    auto texts = textsOf(sink->documents[0]);
    for (const char* t : {"Datum:@80", "2026-03-10@90", "Namn:@5", "Alm AB@30", "Postnr:@5", "111 22@30",
                          "Ort: Stockholm@43", "Kontakt:@5", "Eva@30", "Kundtyp:@5", "Bygg@30", "Val 4:@5", "Röd@30",
                          "Anteckningar 2:@5", "Ring i maj@6", "Dokumentlista:@5", "2026-01-05@6", "Offert 7@30"})
        EXPECT_TRUE(has(texts, t)) << t;
    EXPECT_EQ(page.findText("Ring i maj")->font.size, 10);
    EXPECT_EQ(page.findText("Anteckningar 2:")->font.size, 12);
    EXPECT_FALSE(page.findText("Namn:")->font.bold);
    ASSERT_EQ(page.lines().size(), 3u) << "red under the title, green under the notes and the list";
    EXPECT_EQ(page.lines()[0]->color, forms::qbColor(4));
    EXPECT_DOUBLE_EQ(page.lines()[0]->x2 - page.lines()[0]->x1, printing::page_geometry::printableWidth(page.orientation))
        << "12 100 twips, ending at the printable width";
    EXPECT_EQ(page.lines()[2]->color, forms::qbColor(10));
    EXPECT_EQ(cardField("Alm AB", "Kontakt"), "") << "printing stores nothing";

    // A new card prints nothing; a cancelled dialog neither.
    user.click(c.Command1);
    // The count must still be the 2 of the first print: for an unsaved card the button gives a
    // notice and no document.
    user.click(c.Command5);
    EXPECT_EQ(notice55(), "Kunden måste först sparas | Den nya kunden behöver sparas innan du väljer att Skriva Ut.");
    EXPECT_EQ(sink->documents.size(), 2u);
}

TEST_F(CardPrintouts, TheOverviewReplacesTheCardAndLeadsBackToIt)
{
    // The storing order differs from the name order on purpose of the checks below: the card opens
    // on Alm, first by name, while the overview starts with Ceder, first in the file. That is why
    // the typed address belongs to Alm.
    setCards({{{"Navn", "Ceder"}, {"Kontakt", "Eva"}}, {{"Navn", "O'Hara"}}, {{"Navn", "Alm"}}});
    Form1001& c = openCard();
    user.type(c.Text2, "Gatan 9");                // written as the card closes
    user.click(c.Command27);
    auto& overview = app.form<Form1005>();
    EXPECT_TRUE(overview.visible());
    EXPECT_FALSE(app.isLoaded<Form1001>());
    EXPECT_EQ(cardField("Alm", "Adresse"), "Gatan 9");
    EXPECT_EQ(overview.DBGrid1.height(), 750);
    EXPECT_EQ(overview.Data1.gridCell(0, 0), "Ceder") << "the file's order";
    EXPECT_EQ(overview.Data1.gridCell(0, 4), "Eva") << "Kontakt is the fifth column";

    // Grid rows count from 0, so row 1 is O'Hara. The card is then fetched anew, because the one
    // behind c was unloaded when the overview opened.
    user.dblClickGridRow(overview.DBGrid1, 1);
    Form1001& again = app.form<Form1001>();
    EXPECT_TRUE(again.visible());
    EXPECT_FALSE(app.isLoaded<Form1005>());
    EXPECT_EQ(again.Text1.text(), "O'Hara");
    EXPECT_TRUE(again.Text16.visible());
    EXPECT_EQ(app.focused(), &again.Text16);

    user.click(again.Command27);
    // Going back with the button lands on the first card by name, Alm, and not on the O'Hara that
    // was shown before.
    user.click(app.form<Form1005>().Command1);   // "Tillbaka"
    EXPECT_EQ(app.form<Form1001>().Text1.text(), "Alm");

    // A row deleted with the grid's key goes at once, below the minimum too.
    user.click(app.form<Form1001>().Command27);
    // Row 0 is deleted twice because the rows move up: Ceder goes first, O'Hara takes its place
    // and goes next, and Alm is left.
    user.deleteGridRow(app.form<Form1005>().DBGrid1, 0);
    user.deleteGridRow(app.form<Form1005>().DBGrid1, 0);
    EXPECT_EQ(cardNames(), (std::vector<std::string>{"Alm"}));
}

TEST_F(CardPrintouts, TheOverviewGridFitsItsRows)
{
    struct Case {
        int cards;
        int height;
        int scrollBars;
    };
    // From two rows on the height is 240 per row plus 30: 2 rows give 510 and 30 rows give 7230. A
    // single row gives 260, not 270. The 31st row no longer adds height, and the scroll bar
    // setting changes from 0 to 2 instead.
    for (const Case& k : {Case{1, 260, 0}, Case{2, 510, 0}, Case{30, 7230, 0}, Case{31, 7230, 2}}) {
        std::vector<std::string> names;
        for (int i = 0; i < k.cards; ++i)
            names.push_back("K" + std::to_string(100 + i));
        setCardNames(names);
        user.click(openCard().Command27);
        auto& overview = app.form<Form1005>();
        EXPECT_EQ(overview.DBGrid1.height(), k.height) << k.cards;
        EXPECT_EQ(overview.DBGrid1.scrollBars(), k.scrollBars) << k.cards;
        // Both forms are left before the next round, the overview first, as its button leads back
        // to the card that Command9 is clicked on.
        user.click(overview.Command1);
        user.click(card().Command9);
    }
}

TEST_F(CardPrintouts, TheListsPrintTheirRowsInLandscapeUnderTheirHeadings)
{
    setCards({{{"Navn", "Alm"}, {"Sted", "Visby"}, {"Kontakt", "Eva"}, {"Telefon", "0498-1"}, {"Mobil", "070-9"}},
              {{"Navn", "Berg"}, {"Sted", "Visby"}},
              {{"Navn", "Ceder"}, {"Over", "c@ceder.se"}}});
    Form1001& c = openCard();
    user.click(c.Option4);
    user.type(c.Text16, "Visby");
    user.click(c.Command18);
    user.click(app.form<followup::Form1006>().Command2);
    ASSERT_EQ(sink->documents.size(), 1u);
    const printing::Page& list = sink->documents[0].pages.at(0);
    EXPECT_EQ(list.orientation, printing::Orientation::Landscape);
    // Headings and values share their columns, so "Ort:" and "Visby" both stand at 6, and
    // "Telefon:" and "0498-1" at 135.
    auto texts = textsOf(sink->documents[0]);
    for (const char* t : {"Utskrift av sök@22", "Datum:@150", "Ort:@6", "Namn:@35", "Kontakt:@95", "Telefon:@135",
                          "Visby@6", "Alm@35", "Eva@95", "0498-1@135", "Berg@35"})
        EXPECT_TRUE(has(texts, t)) << t;
    EXPECT_EQ(rowsOf(list).size(), 5u) << "title, date, headings, two rows";

    user.click(app.form<followup::Form1006>().Command1);
    user.click(c.Command27);
    user.click(app.form<Form1005>().Command2);
    ASSERT_EQ(sink->documents.size(), 2u);
    texts = textsOf(sink->documents[1]);
    // A print zone is 14 columns wide, so the second one starts at column 15. The blanks push the
    // title past that, hence a lower bound and no exact column.
    EXPECT_GT(printing::columnOf(*sink->documents[1].pages[0].findText("Kund Översikt")), 15) << "a zone and blanks";
    // The overview prints the field Over under the heading Email, which is why Ceder's address is
    // expected at 136.
    for (const char* t : {"Datum:@160", "2026-03-10@169", "Namn@2", "Email@136", "Alm@2",
                          "070-9@116", "c@ceder.se@136"})
        EXPECT_TRUE(has(texts, t)) << t;
    EXPECT_EQ(sink->documents[1].pages[0].orientation, printing::Orientation::Landscape);
    // Positions count from 0, so 2 is the third and last card. Printing walks the grid's own
    // records and leaves them where the walk ended.
    EXPECT_EQ(app.form<Form1005>().Data1.recordset().position(), 2) << "the last record after the walk";

    // The card printed after a list is a portrait page: the list's landscape stays with the list.
    user.click(app.form<Form1005>().Command1);
    user.click(app.form<Form1001>().Command5);
    ASSERT_EQ(sink->documents.back().pages.size(), 1u);
    EXPECT_EQ(sink->documents.back().pages[0].orientation, printing::Orientation::Portrait);
}

TEST_F(CardPrintouts, TheFollowUpListPrintsItsColumnsFromTheMarginAsColumnZero)
{
    // The name column starts at 17 and the contact at 66, which leaves 49 columns. The 60 letters
    // of the second name run past that, so "Per" can only keep column 66 by moving down a line.
    setFollowUps({{{"Dato", "2026-04-01"}, {"Navn", "Alm"}, {"Kontakt", "Eva"}, {"Telefon", "1"}, {"Mobil", "2"},
                   {"Email", "a@b.se"}},
                  {{"Dato", "2026-04-02"}, {"Navn", std::string(60, 'N')}, {"Kontakt", "Per"}}});
    openCard();
    user.click(card().Command23);
    auto& list = app.form<followup::Form1007>();
    dialogs->printerAnswers.push_back({"PDF", "", 2, false});
    user.click(list.Command4);
    ASSERT_EQ(sink->documents.size(), 2u);
    auto texts = textsOf(sink->documents[0]);
    EXPECT_GT(printing::columnOf(*sink->documents[0].pages[0].findText("Uppföljningslista")), 15);
    for (const char* t : {"Datum:@151", "Datum@3", "Namn@17", "Email@138", "2026-04-01@3",
                          "Alm@17", "Eva@66", "a@b.se@138", "Per@66"})
        EXPECT_TRUE(has(texts, t)) << t;
    const printing::Page& page = sink->documents[0].pages[0];
    // A name wider than its column pushes the rest of its line to the next.
    EXPECT_GT(page.findText("Per")->y, page.findText(std::string(60, 'N'))->y);
    EXPECT_TRUE(page.lines().front()->box) << "the list's rules are flat boxes";
    // As in the overview, the walk ends on the last record, here the second of two.
    EXPECT_EQ(list.Data1.recordset().position(), 1);
}
