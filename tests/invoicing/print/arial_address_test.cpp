// The address and contact block of the Arial page.
#include "invoicing/print/arial_page.h"
#include "print_fixture.h"

namespace zk::test {
namespace {

using invoicing::FaktArialSEm;
using invoicing::FaktArialSEo;

// Prints the Arial page from company texts and document fields and compares the address block, the
// contact rows and the organisation row with expected strings. A row is written as column:text
// pieces joined by |, with + in place of the column for a piece that has none of its own.
// addressRows cuts out the address rows; the other tests find a row by its text or step to the row
// after it. Texts stay set from one loop pass to the next, so a loop sets again whatever its cases
// vary.
class ArialAddressTest : public PrintTest {
protected:
    // The four address rows: the rows after the company name's.
    std::vector<std::string> addressRows(const printing::Page& page)
    {
        auto all = rows(page);
        auto first = std::find_if(all.begin(), all.end(),
                                  [](const std::string& r) { return r.starts_with("8:Firma"); });
        // A missing Firma row gives a distance of 0, so one check covers both "not found" and "too
        // few rows". The empty result then fails the comparison instead of reading past the end.
        if (std::distance(first, all.end()) < 4)
            return {};
        return {first, first + 4};
    }
};

TEST_F(ArialAddressTest, CompanyStartsAtTheTopCustomerEndsAtTheBottomDeliveryInBetween)
{
    company().Text14.setText("Firma");
    company().Text13.setText("Gata 1");
    company().Text11.setText("111 11");
    company().Text10.setText("Stad");
    doc.customerName = "Kund";
    doc.address1 = "Väg 2";
    doc.postCode = "222 22";
    doc.town = "By";
    doc.deliveryAddress = "Lager 3";
    doc.deliveryPostCode = "333 33";
    struct Case { bool delivery, companyLine2, customerLine2; std::vector<std::string> rows; };
    // The customer's lines end on the fourth row: without a second address line, Kund moves from
    // row one to row two. A shorter company address leaves row four to the others. The delivery
    // column takes rows two to four at column 40. Pieces holding just a blank are compared too.
    const Case cases[] = {
        {false, true, true, {"8:Firma|70:Kund", "8:Gata 1|70:Väg 2", "8:Box 9|70:Port 4", "8:111 11 Stad|70:222 22 By"}},
        {false, true, false, {"8:Firma", "8:Gata 1|70:Kund", "8:Box 9|70:Väg 2", "8:111 11 Stad|70:222 22 By"}},
        {false, false, true, {"8:Firma|70:Kund", "8:Gata 1|70:Väg 2", "8:111 11 Stad|70:Port 4", "8: |70:222 22 By"}},
        {false, false, false, {"8:Firma", "8:Gata 1|70:Kund", "8:111 11 Stad|70:Väg 2", "8: |70:222 22 By"}},
        {true, true, true,
         {"8:Firma|70:Kund", "8:Gata 1|40:Leveransadr.|70:Väg 2", "8:Box 9|40:Lager 3|70:Port 4",
          "8:111 11 Stad|40:333 33 Lagerby|70:222 22 By"}},
        {true, true, false,
         {"8:Firma", "8:Gata 1|40:Leveransadr.|70:Kund", "8:Box 9|40:Lager 3|70:Väg 2",
          "8:111 11 Stad|40:333 33 Lagerby|70:222 22 By"}},
        {true, false, true,
         {"8:Firma|70:Kund", "8:Gata 1|40:Leveransadr.|70:Väg 2", "8:111 11 Stad|40:Lager 3|70:Port 4",
          "40:333 33 Lagerby|70:222 22 By"}},
        {true, false, false,
         {"8:Firma", "8:Gata 1|+ |40:Leveransadr.|70:Kund", "8:111 11 Stad|40:Lager 3|70:Väg 2",
          "8: |40:333 33 Lagerby|70:222 22 By"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delivery << c.companyLine2 << c.customerLine2);
        // The town alone switches the delivery column; street and postcode stay filled in the
        // cases without one.
        doc.deliveryTown = c.delivery ? "Lagerby" : "";
        company().Text12.setText(c.companyLine2 ? "Box 9" : "");
        doc.address2 = c.customerLine2 ? "Port 4" : "";
        EXPECT_EQ(addressRows(print(FaktArialSEo)), c.rows);
    }
}

// Fields of blanks are empty on paper: a delivery town of blanks prints no
// delivery column, a second address line of blanks no empty row.
TEST_F(ArialAddressTest, FieldsOfBlanksCountAsEmpty)
{
    company().Text14.setText("Firma");
    company().Text12.setText("  ");
    doc.address2 = " ";
    doc.deliveryAddress = "Lager 3";
    doc.deliveryTown = " ";
    const auto& page = print(FaktArialSEm);
    EXPECT_EQ(page.findText("Leveransadr."), nullptr);
    EXPECT_EQ(page.findText("Lager 3"), nullptr);
    // With the blank second line left out the customer has three lines and starts on row two,
    // beside the street. Counted as text, it would have started beside Firma.
    EXPECT_EQ(rowWith(page, "Kund AB"), "8:Storgatan 12|70:Kund AB");
}

TEST_F(ArialAddressTest, ContactRowsFollowTheEmailAndCustomerNumberChoices)
{
    company().Text3.setText("08-1");
    company().Text2.setText("08-2");
    company().Text31.setText("a@b.se");
    struct Case { const char* emfa; const char* knr; const char* eng; const char* first; const char* second; };
    // Email, when chosen, takes the first row and moves the telephone to the second, where the fax
    // stands otherwise. The customer number joins the second row in both arrangements. Upper or
    // lower case makes no difference, j alone is a yes, and an empty text is a no.
    const Case cases[] = {
        {"Ja", "Nei", "Nei", "9:Email|20:a@b.se", "9:Telefon|20:08-1"},
        {"j", "ja", "Nei", "9:Email|20:a@b.se", "9:Telefon|20:08-1|45:Kund nr.|55:4711"},
        {"Nei", "J", "Nei", "9:Telefon|20:08-1", "9:Telefax|20:08-2|45:Kund nr.|55:4711"},
        {"", "Nej", "Nei", "9:Telefon|20:08-1", "9:Telefax|20:08-2"},
        {"JA", "JA", "Ja", "9:Email|20:a@b.se", "9:Phone|20:08-1|45:Customer nr.|60:4711"},
        {"nej", "Ja", "Ja", "9:Phone|20:08-1", "9:Telefax|20:08-2|45:Customer nr.|60:4711"},
        {"nej", "nej", "Ja", "9:Phone|20:08-1", "9:Telefax|20:08-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.emfa) + "/" + c.knr + "/" + c.eng);
        company().Text32.setText(c.emfa);
        company().Text5.setText(c.knr);
        company().Text28.setText(c.eng);
        const auto all = rows(print(FaktArialSEo));
        auto first = std::find(all.begin(), all.end(), c.first);
        // Both asserts must hold before the row after first is read.
        ASSERT_NE(first, all.end());
        ASSERT_NE(first + 1, all.end());
        EXPECT_EQ(*(first + 1), c.second);
    }
}

TEST_F(ArialAddressTest, OrganisationRowCarriesTheDateOfTheKind)
{
    company().Text1.setText("556677-8899");
    doc.reminderDate = "2026-03-01";
    struct Case { const char* kind; const char* eng; const char* tail; };
    // Kinds 2 and 3 take the reminder date, the others the invoice date. Kind " 1" gets the plain
    // date label instead of the invoice's, so the kind is matched as exact text, without trimming.
    const Case cases[] = {
        {"1", "Nei", "91:Fakturadatum|109:2026-01-15"}, {"4", "Ja", "91:Invoice date|109:2026-01-15"},
        {"2", "Nei", "91:Utskriven|109:2026-03-01"},    {"3", "Ja", "91:Printed|109:2026-03-01"},
        {"6", "Nei", "91:Datum|109:2026-01-15"},        {"", "Ja", "91:Date|109:2026-01-15"},
        {" 1", "Nei", "91:Datum|109:2026-01-15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.kind + "' " + c.eng);
        doc.kind = c.kind;
        company().Text28.setText(c.eng);
        const std::string ref = c.eng == std::string("Ja") ? "45:Your ref." : "45:Er ref.";
        EXPECT_EQ(rowWith(print(FaktArialSEo), "Org nr."),
                  "9:Org nr.|20:556677-8899|" + ref + "|55:Karl Kund|" + c.tail);
    }
}

TEST_F(ArialAddressTest, StandardLayoutLeavesAnEmptyLineBeforeTheContactRows)
{
    for (const char* skriver : {"1", "2"}) {
        SCOPED_TRACE(skriver);
        company().Text18.setText(skriver);
        const auto& page = print(FaktArialSEo);
        double gap = run(page, "Email").y - run(page, "123 45 Kundby").y;
        // From the 11 point town row to the contact rows is one 11 point line; layout 1 adds an
        // empty 10 point line.
        EXPECT_DOUBLE_EQ(gap, lineHeight(11) + (skriver == std::string("1") ? lineHeight(10) : 0));
        EXPECT_EQ(run(page, "Email").font.size, 10);
        EXPECT_EQ(run(page, "Kund AB").font.size, 11);
        EXPECT_FALSE(run(page, "Kund AB").font.bold);
        EXPECT_EQ(run(page, "Kund AB").color, forms::kBlack);
    }
}

} // namespace
} // namespace zk::test
