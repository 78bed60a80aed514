// The customer card and the customer list, read on the printer's display
// list.
#include "customers/customers_fixture.h"

#include "platform/printing/display_list.h"

#include <cmath>

using namespace zk;

namespace {

// Prints a customer's card and the whole customer list through the register window and checks what
// reached the sink, where the printed documents collect. The tests click Command5 for the card and
// Command7 for the list, with answers to the printer dialog queued beforehand where a test needs
// them. The printing tests then read the first page, and the last test checks that a cancelled
// dialog leaves the sink empty. Two helpers turn a page into "text@column" strings, so that one
// comparison covers both wording and position.
class Printouts : public test::CustomersTest {
protected:
    // The texts of a page with their Tab columns, "text@column".
    static std::vector<std::string> textsOf(const printing::Page& page)
    {
        std::vector<std::string> out;
        // The column is rounded to a whole number, so a text at 28.7 and one at 29.2 both read
        // "@29".
        for (const printing::TextRun* t : page.texts())
            out.push_back(t->text + "@" + std::to_string(static_cast<int>(std::lround(printing::columnOf(*t)))));
        return out;
    }
    static bool has(const std::vector<std::string>& texts, const std::string& t)
    {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    }
};

} // namespace

TEST_F(Printouts, TheCardPrintsTheShownFieldsAndEveryDocumentNumber)
{
    test::CustomerFields a{{"Navn", "Andersson Bygg AB"}, {"Adr1", "Storgatan 12"}, {"Postnr", "111 22"},
                           {"Sted", "Stockholm"}, {"Betbet", "30"}};
    // Fills the last ten places, a90 to a99, with 20090 to 20099, so the checks on 20090 and 20099
    // show that the card reaches the end of the numbers.
    for (int i = 90; i < 100; ++i)
        a["a" + std::to_string(i)] = std::to_string(20000 + i);
    setCustomers({a, {{"Navn", "B"}}, {{"Navn", "C"}}});
    auto& w = openRegister();
    user.type(w.Text15, "Eva");      // not saved: the card shows it all the same
    // The answer has to be queued before the click that opens the dialog. Its third value is the
    // number of copies, here 3, which gives three documents; the last tells whether the dialog was
    // cancelled.
    dialogs->printerAnswers.push_back({"PDF", "", 3, false});
    user.click(w.Command5);

    ASSERT_EQ(sink->documents.size(), 3u) << "one document per copy";
    const printing::Page& page = sink->documents[0].pages.at(0);
    auto texts = textsOf(page);
    const printing::TextRun* title = page.findText("Kundregister");
    ASSERT_NE(title, nullptr);
    EXPECT_GT(printing::columnOf(*title), 15) << "after the first print zone and ten blanks";
    EXPECT_EQ(title->font.size, 18);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->color, forms::qbColor(1));
    for (const char* t : {"Namn:@15", "Andersson Bygg AB@29", "Kontakt:@15", "Eva@29", "Betbeting.:@15", "30@29",
                          "Fakturor:@15", "20090@18", "20099@18"})
        EXPECT_TRUE(has(texts, t)) << t;
    EXPECT_EQ(page.findText("Namn:")->font.size, 12);
    EXPECT_EQ(page.findText("20099")->font.size, 10);
    // The red rule under the title.
    ASSERT_FALSE(page.lines().empty());
    const printing::LineDrawing* rule = page.lines().front();
    EXPECT_EQ(rule->color, forms::qbColor(4));
    EXPECT_EQ(rule->drawWidth, 10);
    EXPECT_DOUBLE_EQ(rule->x2 - rule->x1, printing::page_geometry::printableWidth(printing::Orientation::Portrait))
        << "12 100 twips, ending at the printable width";
    EXPECT_EQ(storedOf("Andersson Bygg AB", "Kontakt"), "") << "the card writes nothing";
}

TEST_F(Printouts, TheListPrintsEveryCustomerInTheRegistersOrderInLandscape)
{
    // The customers are stored out of name order, so the order checked below can come only from
    // sorting by name.
    setCustomers({{{"Navn", "Cedergren"}, {"Felt1", "3"}, {"Tlf", "08-1"}},
                  {{"Navn", "Andersson"}, {"Adr1", "Gatan 1"}, {"Kontakt", "Eva"}},
                  {{"Navn", "Berg"}, {"Sted", "Visby"}}});
    auto& w = openRegister();
    user.click(w.Command7);
    ASSERT_EQ(sink->documents.size(), 1u);
    const printing::Page& page = sink->documents[0].pages.at(0);
    EXPECT_EQ(page.orientation, printing::Orientation::Landscape);
    auto texts = textsOf(page);
    const printing::TextRun* title = page.findText("Kund Översikt");
    ASSERT_NE(title, nullptr);
    EXPECT_GT(printing::columnOf(*title), 15) << "after the first print zone and 25 blanks";
    for (const char* t : {"Namn@3", "Kundnr@60", "Adress@70", "Postnr@105", "Ort@115",
                          "Kontakt@158", "Telefon@190", "Andersson@3", "Gatan 1@70", "Eva@158", "Visby@115",
                          "Cedergren@3", "3@60", "08-1@190"})
        EXPECT_TRUE(has(texts, t)) << t;
    std::vector<std::string> names;
    // Column 3 holds the heading "Namn" as well as the names, so the heading is left out. What
    // remains keeps the order in which page.texts() gives it.
    for (const printing::TextRun* t : page.texts())
        if (std::lround(printing::columnOf(*t)) == 3 && t->text != "Namn")
            names.push_back(t->text);
    EXPECT_EQ(names, (std::vector<std::string>{"Andersson", "Berg", "Cedergren"}));
    EXPECT_EQ(w.Text1.text(), "Cedergren") << "the list leaves the register on the last customer";
    EXPECT_EQ(w.Data1.recordset().editMode(), data::EditMode::Edit);
}

TEST_F(Printouts, ACancelledPrinterDialogPrintsNothing)
{
    auto& w = openRegister();
    // One cancelled answer for each of the two buttons clicked below.
    dialogs->printerAnswers.push_back({"PDF", "", 1, true});
    dialogs->printerAnswers.push_back({"PDF", "", 1, true});
    user.click(w.Command5);
    user.click(w.Command7);
    EXPECT_TRUE(sink->documents.empty());
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_FALSE(printing::printer().hasOpenDocument());
}
