// The reference and date block of the Arial page, and the gap of the giro
// height adjustment before the line table.
#include "invoicing/print/arial_page.h"
#include "print_fixture.h"

namespace zk::test {
namespace {

using invoicing::FaktArialSEo;

// Prints the page and compares the rows between the reference line and the heading of the line
// table, then the colours and the distance down to that table. block finds both ends by their
// Swedish or English labels. The F-tax note, the two accounts, the reference and the dates share
// these rows, so a change to one setting can move the others down a row. The cases therefore
// compare complete rows rather than single texts.
class ArialReferenceTest : public PrintTest {
protected:
    ArialReferenceTest()
    {
        company().Text9.setText("BG-1");
        company().Text46.setText("PG-2");
        // Set apart from the original due date, 2026-02-14, so the reminder cases show which date
        // went where.
        doc.newDueDate = "2026-03-15";
    }
    // The reference row and the rows below it up to the line table.
    std::vector<std::string> block(const printing::Page& page)
    {
        auto all = rows(page);
        auto ref = std::find_if(all.begin(), all.end(), [](const std::string& r) {
            return r.find("45:Vår ref.") != std::string::npos || r.find("45:Our ref.") != std::string::npos;
        });
        auto table = std::find_if(all.begin(), all.end(),
                                  [](const std::string& r) { return r.find("Produkt / Tjänst") != std::string::npos ||
                                                                    r.find("Product / Service") != std::string::npos; });
        // The end of the range is not included, so the table heading is not part of the block.
        return {ref, table};
    }
};

TEST_F(ArialReferenceTest, RowsFollowTheKindTheFTaxNoteTheAccountsAndTheLanguage)
{
    struct Case {
        const char* kind; const char* freg; const char* res8; const char* eng; const char* levdato;
        std::vector<std::string> rows;
    };
    const std::string ref = "45:Vår ref.|55:Anna Berg|";
    // Without the F-tax note the first account shares the reference row; with it the accounts move
    // down, as in the third case, which needs three rows. Nei, n and an empty text leave the note
    // out, while Nej prints it. On English pages one account at most is shown. Reminders put the
    // original due date where an invoice has its delivery date, and kind 4 prints Paid or Betalad
    // instead of a due date.
    const Case cases[] = {
        {"1", "Nei", "Ja", "Nei", "",
         {"9:Bankgiro|20:BG-1|" + ref + "91:Faktura nr.|109:10001", "9:Plusgiro|20:PG-2|91:Förfallodag|109:2026-02-14"}},
        {"1", "", "Nei", "Nei", "2026-01-20",
         {"9:Plusgiro|20:PG-2|" + ref + "91:Faktura nr.|109:10001",
          "9:Bankgiro|20:BG-1|45:Leveransdatum |+2026-01-20|91:Förfallodag|109:2026-02-14"}},
        {"1", "Ja", "Ja", "Nei", " ",
         {"9:Godkänd för F-Skatt|" + ref + "91:Faktura nr.|109:10001", "9:Bankgiro|20:BG-1|91:Förfallodag|109:2026-02-14",
          "9:Plusgiro|20:PG-2"}},
        {"2", "n", "Ja", "Nei", "2026-01-20",
         {"9:Bankgiro|20:BG-1|" + ref + "91:Faktura nr.|109:10001",
          "9:Plusgiro|20:PG-2|45:Ursprunglig förfallodag |+2026-02-14|91:Förfallodag|109:2026-03-15"}},
        {"3", "Nej", "Ja", "Ja", "",
         {"9:Godkänd för F-Skatt|45:Our ref.|55:Anna Berg|91:Invoice nr.|109:10001",
          "9:Account|20:BG-1|45:Original due date |+2026-02-14|91:Due date|109:2026-03-15"}},
        {"4", "Nei", "Ja", "Ja", "",
         {"9:Account|20:BG-1|45:Our ref.|55:Anna Berg|91:Invoice nr.|109:10001", "91:Due date|109:Paid"}},
        {"4", "Nei", "Ja", "Nei", "2026-01-20",
         {"9:Bankgiro|20:BG-1|" + ref + "91:Faktura nr.|109:10001",
          "9:Plusgiro|20:PG-2|45:Leveransdatum |+2026-01-20|91:Förfallodag|109:Betalad"}},
        {"9", "Nei", "Ja", "Nei", "", {"9:Bankgiro|20:BG-1|" + ref + "91:Nummer|109:10001"}},
        {"9", "Ja", "Nei", "Nei", "",
         {"9:Godkänd för F-Skatt|" + ref + "91:Nummer|109:10001", "9:Plusgiro|20:PG-2", "9:Bankgiro|20:BG-1"}},
        {"9", "Nei", "Ja", "Ja", "2026-01-20",
         {"9:Account|20:BG-1|45:Our ref.|55:Anna Berg|91:Number|109:10001", "45:Deliverydate |+2026-01-20"}},
        {"6", "Ja", "Ja", "Nei", "2026-01-20", {"9:Godkänd för F-Skatt|" + ref + "91:Order nr.|109:10001"}},
        {"8", "Nei", "Ja", "Ja", "", {"9:Account|20:BG-1|45:Our ref.|55:Anna Berg|91:Order nr.|109:10001"}},
        {"5", "Ja", "Ja", "Nei", "", {"9:Godkänd för F-Skatt|" + ref + "91:Faktura nr.|109:10001", "9:Plusgiro|20:PG-2"}},
        {"10", "Nei", "Ja", "Nei", "", {"9:Bankgiro|20:BG-1|" + ref + "91:Faktura nr.|109:10001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " Freg '" + c.freg + "' res8 " + c.res8 + " eng " + c.eng);
        doc.kind = c.kind;
        // A delivery date of one blank is among the cases and prints no delivery row.
        doc.deliveryDate = c.levdato;
        company().Text38.setText(c.freg);
        company().Text47.setText(c.res8);
        company().Text28.setText(c.eng);
        EXPECT_EQ(block(print(FaktArialSEo)), c.rows);
    }
}

TEST_F(ArialReferenceTest, ASecondAccountOfBlanksIsLeftOutAndAnEmptyFirstOneKeepsItsLabel)
{
    company().Text38.setText("Nei");
    company().Text9.setText("");
    company().Text46.setText("  ");
    // The Bankgiro label stands without a value, and the next piece follows at column 45. Plusgiro
    // with its two blanks is gone, label included.
    EXPECT_EQ(block(print(FaktArialSEo)),
              (std::vector<std::string>{"9:Bankgiro|45:Vår ref.|55:Anna Berg|91:Faktura nr.|109:10001",
                                        "91:Förfallodag|109:2026-02-14"}));
}

TEST_F(ArialReferenceTest, DateRowsAreRedWithColourPrintingAndTheTableStartsBlack)
{
    // With the F-tax note on, Plusgiro falls to a row below the due date, so the check on PG-2
    // covers a second coloured row.
    company().Text38.setText("Ja");
    for (const char* colourSwitch : {"2", "1"}) {
        SCOPED_TRACE(colourSwitch);
        company().Text6.setText(colourSwitch);
        const auto& page = print(FaktArialSEo);
        const forms::Color dates = colourSwitch == std::string("1") ? forms::kBlack : forms::qbColor(4);
        EXPECT_EQ(run(page, "Vår ref.").color, forms::kBlack);
        EXPECT_EQ(run(page, "Förfallodag").color, dates);
        EXPECT_EQ(run(page, "PG-2").color, dates);
        // The colour of the date rows must not carry over into the table.
        EXPECT_EQ(run(page, "Produkt / Tjänst").color, forms::kBlack);
    }
}

TEST_F(ArialReferenceTest, GiroHeightAdjustmentMovesTheLineTable)
{
    // Without the F-tax note the due date row is the last of the block, so the gap measured below
    // has no account row in it.
    company().Text38.setText("Nei");
    struct Case { const char* just; double adjustment; };
    // The gap is a line of 12 points plus the typed number: 11 gives 23 and -11 gives 1. An empty
    // or unreadable text counts as 0. At 12, -12 and 2.5 there is no extra line at all.
    const Case cases[] = {{"", 12}, {"0", 12}, {"abc", 12}, {"11", 23}, {"-11", 1}, {" 3", 15},
                          {"12", 0},  {"-12", 0}, {"2.5", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.just);
        company().Text30.setText(c.just);
        const auto& page = print(FaktArialSEo);
        double gap = run(page, "Produkt / Tjänst").y - run(page, "Förfallodag").y;
        // Two ordinary 10 point lines lie between the rows in every case; the adjustment comes on
        // top, and 0 stands for no line rather than one of no height.
        EXPECT_DOUBLE_EQ(gap, lineHeight(10) + lineHeight(10) + (c.adjustment ? lineHeight(c.adjustment) : 0));
    }
}

} // namespace
} // namespace zk::test
