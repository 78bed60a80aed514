// The overview of every member and the three printouts (the card, the list
// of a search and the overview, the two lists in one layout), read on the
// printer's display list.
#include "member_fixture.h"

#include "platform/forms/dialogs.h"
#include "platform/printing/display_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace zk;
using members::Form2003;
using members::Form2004;
using members::Form2006;

namespace {

// The tests queue an answer for the printer dialog, click a print button and read the document the
// sink recorded. The helpers turn its display list into texts with columns, whole lines and rules,
// so that a test can state the layout without measuring positions itself.
class MemberPrintouts : public test::MembersTest {
protected:
    // The texts of a document's pages as "text@column" (columns from 1).
    static std::vector<std::string> textsOf(const printing::Document& d)
    {
        std::vector<std::string> out;
        for (const printing::Page& page : d.pages) {
            // The column is rounded to the nearest whole one, so 29.6 and 30.4 both read as 30.
            // The pages run together in one list: a match does not tell which page the text stands
            // on.
            for (const printing::TextRun* t : page.texts())
                out.push_back(t->text + "@" + std::to_string(static_cast<int>(std::lround(printing::columnOf(*t)))));
        }
        return out;
    }
    static bool has(const std::vector<std::string>& texts, const std::string& t)
    {
        // The whole entry has to match, text and column: "Namn:@5" is found neither by "Namn@5"
        // nor by "Namn:@6".
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    }
    // The texts on the line of `text`, left to right, joined by "|".
    static std::string lineOf(const printing::Page& page, const std::string& text)
    {
        const printing::TextRun* at = page.findText(text);
        // A missing text gives a value of its own, so a failed comparison shows that the text was
        // not printed at all.
        if (!at)
            return "<none>";
        std::vector<const printing::TextRun*> line;
        for (const printing::TextRun* t : page.texts())
            if (std::abs(t->y - at->y) < 1)
                line.push_back(t);
        // Sorted by position, so the result does not depend on the order in which the runs were
        // printed.
        std::sort(line.begin(), line.end(), [](auto* a, auto* b) { return a->x < b->x; });
        std::string out;
        for (const printing::TextRun* t : line)
            out += (out.empty() ? "" : "|") + t->text;
        return out;
    }
    // The rules of a page: flat boxes of `width` (ending at the printable
    // width at the most), in their colours.
    static void expectBars(const printing::Page& page, double width, std::vector<forms::Color> colours)
    {
        // The counts must agree before the loop uses one index for both lists. A failure here
        // leaves only this helper; the calling test goes on.
        ASSERT_EQ(page.lines().size(), colours.size());
        const double drawn = std::min(width, printing::page_geometry::printableWidth(page.orientation));
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const auto* l = page.lines()[i];
            EXPECT_TRUE(l->box) << i;
            EXPECT_DOUBLE_EQ(l->x2 - l->x1, drawn) << i;
            EXPECT_DOUBLE_EQ(std::abs(l->y2 - l->y1), 15) << i;
            EXPECT_EQ(l->color, colours[i]) << i;
        }
    }
};

} // namespace

TEST_F(MemberPrintouts, TheCardPrintsWhatItShowsEachFieldOnItsLineOnePagePerCopy)
{
    // Only the first member is filled in, and the card opens on it. The line break in "Huske2" is
    // there on purpose: the printout must show the note as one run, "Betalt för 2026".
    setMembers({{{"Navn", "Alm, Eva"}, {"Adresse", "Gatan 1"}, {"Postnr", "903 29"}, {"Sted", "Umeå"},
                 {"Kontaktdato", "2026-04-01"}, {"Fakturedato", "2026-05-01"}, {"Kundetype", "Senior"},
                 {"Felt4", "Röd"}, {"Huske2", "Betalt\r\nför 2026"}, {"d3", "2026-01-05"}, {"e3", "Faktura 7"}},
                {{"Navn", "Berg"}},
                {{"Navn", "Ceder"}}});
    Form2003& c = openCard();
    user.type(c.Text8, "070-1");                 // not stored yet: printed all the same
    // Queued before the click, because the dialog is answered while the click is handled. The 2 is
    // the number of copies and the last value tells whether the user cancelled.
    dialogs->printerAnswers.push_back({"PDF", "", 2, false});
    user.click(c.Command5);
    ASSERT_EQ(sink->documents.size(), 2u) << "one document per copy";
    const printing::Page& page = sink->documents[0].pages.at(0);
    EXPECT_EQ(sink->documents[0].pages.size(), 1u);
    EXPECT_EQ(page.orientation, printing::Orientation::Portrait) << "the card sets none";
    const printing::TextRun* title = page.findText("Medlems Register");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font.size, 18);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->color, forms::qbColor(1));
    EXPECT_GT(printing::columnOf(*title), 15) << "a print zone and ten blanks";
    auto texts = textsOf(sink->documents[0]);
    // Captions stand at column 5 and their values at 30, but the place is printed together with
    // its caption as one text, "Ort: Umeå". The date 2026-03-10 is not set in this test; it is the
    // day the fixture runs on.
    for (const char* t : {"Datum:@80", "2026-03-10@90", "Namn:@5", "Alm, Eva@30", "Adress 2:@5", "Postnr:@5",
                          "903 29@30", "Ort: Umeå@43", "Mobil:@5", "070-1@30", "Nästa Kontakt datum:@5",
                          "2026-04-01@30", "Medlemstyp:@5", "Senior@30", "Val 4:@5", "Röd@30",
                          "Anteckningar 2:@5", "Betalt för 2026@6", "Dokumentlista:@5", "2026-01-05@6",
                          "Faktura 7@30"})
        EXPECT_TRUE(has(texts, t)) << t;
    // The zone step after each caption and after the open lines keeps every
    // value on its caption's line.
    for (const char* caption : {"Namn:", "Postnr:", "Nästa Kontakt datum:", "Nästa Faktura datum:", "Medlemstyp:",
                                "Val 4:"}) {
        const printing::TextRun* label = page.findText(caption);
        ASSERT_NE(label, nullptr) << caption;
        // lineOf gives back the bare caption when nothing else stands at its height, so any
        // difference means that a value shares the line.
        EXPECT_NE(lineOf(page, caption), caption) << caption << " stands with its value";
    }
    EXPECT_EQ(lineOf(page, "Postnr:"), "Postnr:|903 29|Ort: Umeå");
    EXPECT_EQ(lineOf(page, "Nästa Faktura datum:"), "Nästa Faktura datum:|2026-05-01");
    EXPECT_GT(page.findText("Kontakt:")->y, page.findText("Postnr:")->y);
    // The step from "Val 3:" to "Val 4:" measures one line. If it were 240, the next line would
    // lie 240 further down and fail the limit of 360, while one empty line between makes 480 and
    // passes.
    EXPECT_GT(page.findText("Anteckningar 1:")->y - page.findText("Val 4:")->y,
              1.5 * (page.findText("Val 4:")->y - page.findText("Val 3:")->y))
        << "one empty line after the open \"Val 4:\" line";
    EXPECT_EQ(page.findText("Betalt för 2026")->font.size, 10);
    EXPECT_FALSE(page.findText("Namn:")->font.bold);
    expectBars(page, 12100, {forms::qbColor(4), forms::qbColor(10), forms::qbColor(10)});
    // The number typed above was printed from the window, so the empty field in the table shows
    // that printing did not save the card on the way.
    EXPECT_EQ(memberField("Alm, Eva", "Mobil"), "") << "printing stores nothing";

    // A cancelled dialog prints nothing; a new member neither.
    dialogs->printerAnswers.push_back({"PDF", "", 1, true});
    user.click(c.Command5);
    EXPECT_EQ(sink->documents.size(), 2u);
    EXPECT_TRUE(dialogs->messages.empty());
    // Command1 starts a new member, which has no stored record yet. The print is turned away with
    // a notice, and the count of documents stays at the two from the first print.
    user.click(c.Command1);
    user.click(c.Command5);
    EXPECT_EQ(notice55(), "Medlemmen måste först sparas. | Den nya medlemmen måste sparas innan du skriver ut.");
    EXPECT_EQ(sink->documents.size(), 2u);
}

TEST_F(MemberPrintouts, TheOverviewReplacesTheCardAndLeadsBackToIt)
{
    // Stored out of alphabetical order to tell the two windows apart: the card opens on Alm, while
    // the overview's rows follow the table, Ceder, O'Hara, Alm. The apostrophe has to survive the
    // way from the grid back to the card.
    setMembers({{{"Navn", "Ceder"}, {"Kontakt", "Eva"}}, {{"Navn", "O'Hara"}}, {{"Navn", "Alm"}}});
    Form2003& c = openCard();
    user.type(c.Text2, "Gatan 9");               // written as the card closes
    user.click(c.Command27);
    auto& overview = app.form<Form2004>();
    EXPECT_TRUE(overview.visible());
    EXPECT_EQ(overview.caption(), "Medlems Översikt");
    EXPECT_EQ(overview.Command3.caption(), "Gå till Medlem");
    EXPECT_FALSE(app.isLoaded<Form2003>());
    EXPECT_EQ(memberField("Alm", "Adresse"), "Gatan 9");
    EXPECT_EQ(overview.DBGrid1.height(), 750);
    std::vector<std::string> headings;
    overview.Label2.each([&](forms::Label& l, int) { headings.push_back(l.caption()); });
    EXPECT_EQ(headings, (std::vector<std::string>{"Namn", "Adress", "Postnr.", "Ort", "Kontakt", "Telefon"}));
    // Row and column count from 0: this is Ceder's row and the column under the fifth heading,
    // "Kontakt".
    EXPECT_EQ(overview.Data1.gridCell(0, 4), "Eva") << "the sixth field is the contact";

    user.dblClickGridRow(overview.DBGrid1, 1);
    // The card opened first was unloaded by the overview, so c must not be used from here on;
    // card() fetches the one that took its place.
    Form2003& again = card();
    EXPECT_TRUE(again.visible());
    EXPECT_FALSE(app.isLoaded<Form2004>());
    EXPECT_EQ(again.Text1.text(), "O'Hara");
    EXPECT_EQ(app.focused(), &again.Text16);
    EXPECT_EQ(again.Data2.recordset().editMode(), data::EditMode::Edit);

    user.click(again.Command27);
    // Leaving by the button chooses no row, so the card opens on Alm again and not on O'Hara, who
    // was shown before.
    user.click(app.form<Form2004>().Command1);   // "Tillbaka"
    EXPECT_EQ(card().Text1.text(), "Alm");
    EXPECT_TRUE(card().Text16.visible());
}

TEST_F(MemberPrintouts, TheOverviewsDeleteKeyDeletesNoMemberButItsCellsStillEdit)
{
    for (const std::vector<std::string>& names : {std::vector<std::string>{"Alm", "Berg", "Ceder"},
                                                  std::vector<std::string>{"Alm", "Berg", "Ceder", "Dahl"}}) {
        setMemberNames(names);
        user.click(openCard().Command27);
        auto& overview = app.form<Form2004>();
        // A middle row and the first are tried, in lists of three and of four members. Both the
        // table and the grid's own recordset are checked, since a row could vanish from one and
        // stay in the other.
        user.deleteGridRow(overview.DBGrid1, 1);
        user.deleteGridRow(overview.DBGrid1, 0);
        EXPECT_EQ(memberNames(), names);
        EXPECT_EQ(overview.Data1.recordset().recordCount(), static_cast<int>(names.size()));
        EXPECT_TRUE(dialogs->messages.empty());
        // The grid must refuse the deletion without being locked as a whole: a cell edited in it
        // still reaches the table.
        EXPECT_TRUE(user.editGridCell(overview.DBGrid1, 1, 1, "Gatan 2"));
        EXPECT_EQ(memberField("Berg", "Adresse"), "Gatan 2");
        user.click(overview.Command1);
        // Each pass leaves the overview and then the card, so that the next can put in other
        // members and open the card anew.
        user.click(card().Command9);
    }
}

TEST_F(MemberPrintouts, TheOverviewGridFitsItsMembers)
{
    struct Case {
        int members;
        int height;
        int scrollBars;
    };
    // From two members on, the heights fit 240 a row plus 30: 510 for 2, 750 for the three in the
    // test above, 7230 for 30. One member is the exception with 260 instead of 270. The 31st adds
    // no height but brings the scroll bar.
    for (const Case& k : {Case{1, 260, 0}, Case{2, 510, 0}, Case{30, 7230, 0}, Case{31, 7230, 2}}) {
        std::vector<std::string> names;
        for (int i = 0; i < k.members; ++i)
            names.push_back("M" + std::to_string(100 + i));
        setMemberNames(names);
        user.click(openCard().Command27);
        auto& overview = app.form<Form2004>();
        EXPECT_EQ(overview.DBGrid1.height(), k.height) << k.members;
        EXPECT_EQ(overview.DBGrid1.scrollBars(), k.scrollBars) << k.members;
        user.click(overview.Command1);
        user.click(card().Command9);
    }
}

TEST_F(MemberPrintouts, BothListsPrintInOneLayoutInLandscape)
{
    setMembers({{{"Navn", "Alm"}, {"Sted", "Umeå"}, {"Kontakt", "Eva"}, {"Telefon", "090-1"}, {"Mobil", "070-9"},
                 {"Over", "alm@exempel.se"}},
                {{"Navn", "Berg"}, {"Sted", "Umeå"}},
                {{"Navn", "Ceder"}, {"Sted", "Luleå"}}});
    Form2003& c = openCard();
    // Option4 makes the search go by place, so two of the three members are listed and Ceder in
    // Luleå is left out.
    user.click(c.Option4);
    user.type(c.Text16, "Umeå");
    user.click(c.Command18);
    auto& list = app.form<Form2006>();
    dialogs->printerAnswers.push_back({"PDF", "", 2, false});
    user.click(list.Command2);
    ASSERT_EQ(sink->documents.size(), 2u) << "one document per copy";
    const printing::Page& search = sink->documents[0].pages.at(0);
    EXPECT_EQ(search.orientation, printing::Orientation::Landscape);
    EXPECT_GT(printing::columnOf(*search.findText("Utskrift av sök")), 15) << "a print zone and 22 blanks";
    auto texts = textsOf(sink->documents[0]);
    for (const char* t : {"Datum:@150", "Ort:@6", "Namn@35", "Mobil@95", "Telefon@135", "Umeå@6", "Alm@35",
                          "070-9@95", "090-1@135", "Berg@35"})
        EXPECT_TRUE(has(texts, t)) << t;
    // Alm has both a contact and a mobile number, so a column filled from the wrong field would
    // show here.
    EXPECT_FALSE(has(texts, "Eva@95")) << "the mobile number, not the contact";
    EXPECT_EQ(search.findText("Mobil")->color, forms::qbColor(1));
    expectBars(search, 16100, {forms::qbColor(4), forms::qbColor(10), forms::qbColor(10)});
    // Positions count from 0: 1 is the second of the two members found. Printing walks the list's
    // own recordset and leaves it on the last record, open for editing.
    EXPECT_EQ(list.Data1.recordset().position(), 1) << "the last record after the walk";
    EXPECT_EQ(list.Data1.recordset().editMode(), data::EditMode::Edit);

    user.click(list.Command1);
    // The search list leaves the card loaded, unlike the overview, so c is still valid here. This
    // click is what unloads it.
    user.click(c.Command27);
    auto& overview = app.form<Form2004>();
    // No answer is queued for this print. It adds one document, so the two copies chosen for the
    // search list do not carry over.
    user.click(overview.Command2);
    ASSERT_EQ(sink->documents.size(), 3u);
    const printing::Page& all = sink->documents[2].pages.at(0);
    EXPECT_EQ(all.orientation, printing::Orientation::Landscape);
    EXPECT_GT(printing::columnOf(*all.findText("Medlems Översikt")), 15) << "a print zone and 25 blanks";
    texts = textsOf(sink->documents[2]);
    for (const char* t : {"Datum:@160", "2026-03-10@169", "Namn@2", "Kontakt@55", "Telefon@92", "Mobil@116",
                          "Email@136", "Alm@2", "Eva@55", "090-1@92", "070-9@116", "alm@exempel.se@136", "Ceder@2"})
        EXPECT_TRUE(has(texts, t)) << t;
    expectBars(all, 16102, {forms::qbColor(4), forms::qbColor(10), forms::qbColor(10)});
    EXPECT_EQ(overview.Data1.recordset().position(), 2) << "the last record after the walk";
    EXPECT_EQ(overview.Data1.recordset().editMode(), data::EditMode::Edit);

    // The card printed after a list is a portrait page: the list's landscape stays with the list.
    user.click(overview.Command1);
    // Fetched anew with card(), since the overview replaced the card that c referred to.
    user.click(card().Command5);
    ASSERT_EQ(sink->documents.back().pages.size(), 1u);
    EXPECT_EQ(sink->documents.back().pages[0].orientation, printing::Orientation::Portrait);
}

TEST_F(MemberPrintouts, AListLongerThanAPageGoesOnWithoutItsHeadings)
{
    std::vector<test::Fields> rows;
    for (int i = 0; i < 80; ++i)
        rows.push_back({{"Navn", "Medlem " + std::to_string(100 + i)}});
    setMembers(rows);
    user.click(openCard().Command27);
    user.click(app.form<Form2004>().Command2);
    ASSERT_EQ(sink->documents.size(), 1u);
    const printing::Document& d = sink->documents[0];
    // The exact number of pages does not matter, but a second one must exist before pages[1] is
    // read.
    ASSERT_GE(d.pages.size(), 2u);
    EXPECT_NE(d.pages[0].findText("Medlems Översikt"), nullptr);
    EXPECT_EQ(d.pages[1].findText("Medlems Översikt"), nullptr);
    EXPECT_EQ(d.pages[1].findText("Kontakt"), nullptr);
    // The numbers run from 100 to 179 for the 80 members, so this is the last one: the list is
    // printed to its end and not cut at a page break.
    EXPECT_NE(d.pages.back().findText("Medlem 179"), nullptr);
}
