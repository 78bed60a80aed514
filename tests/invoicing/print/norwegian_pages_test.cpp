// Every page of the Norwegian and English layouts, the older page, the
// per-document procedures and the cash-on-delivery forms, printed for a
// document of each kind: one page, on which nothing covers anything else
// or runs off the paper.
#include "invoicing/print/arial_page.h"
#include "invoicing/print/cash_on_delivery.h"
#include "invoicing/print/norwegian_arial_page.h"
#include "invoicing/print/older_page.h"
#include "invoicing/print/per_document.h"
#include "invoicing/print/times_page.h"
#include "norwegian_fixture.h"

namespace zk::test {
namespace {

using invoicing::PerDocument;

// Prints whole documents through many layouts and checks rules that hold whatever the layout: one
// page without clashes, the right amount asked for, the right due date. Tests loop over layouts,
// kinds and settings, call asKind to build the document, print it and search the resulting rows.
// asKind replaces doc entirely, so changes to the document must come after it, whereas company
// settings last until the test sets them again.
class NorwegianPagesTest : public NorwegianPrintTest {
protected:
    // The sample invoice as a document of a kind: a reminder and a
    // collection notice with their dates and fee, a delivery address, a
    // document rebate.
    void asKind(const std::string& kind)
    {
        // This also discards the second address that the fixture's constructor set, so it is set
        // again below.
        doc = sampleInvoice();
        doc.kind = kind;
        doc.address2 = "Postboks 7";
        doc.deliveryAddress = "Bryggen 1";
        doc.deliveryPostCode = "5003";
        doc.deliveryTown = "Bergen";
        doc.deliveryDate = "2026-01-10";
        withDocumentRebate(doc, "10");
        if (kind == "2" || kind == "3") {
            doc.reminderDate = "2026-03-10";
            doc.newDueDate = "2026-03-24";
            // The fee is written to index 3, the fourth line of the sample, so the sample must
            // have at least four lines.
            doc.lines[3] = {"Purregebyr", "1", "60", "0", "0", "60,00", "60,00"};
        }
    }
};

TEST_F(NorwegianPagesTest, EachLayoutPrintsEachKindOnOnePageWithoutClashes)
{
    struct Layout { const char* name; invoicing::PageLayout layout; };
    const Layout layouts[] = {
        {"FaktArial", invoicing::FaktArial},
        {"FaktTimes", invoicing::FaktTimes},
        {"FaktTimesEng", invoicing::FaktTimesEng},
        {"faktcanon", invoicing::faktcanon},
        {"faktlaserjet", invoicing::faktlaserjet},
    };
    // These settings fill rows that would otherwise be empty or missing: the head-office block
    // with its three lines, the company's second address and the customer number. Together with
    // the delivery address from asKind they make the head as crowded as this test gets it.
    company().Text39.setText("Ja");
    company().Text37.setText("Nordlys Holding AS");
    company().Text36.setText("Hovedgata 1");
    company().Text35.setText("Postboks 1");
    company().Text12.setText("Pb 3");
    company().Text5.setText("Ja");
    // Three layout numbers, two languages, ten kinds and five layouts make 300 printed documents,
    // so the trace has to name all four to identify a failure.
    for (const char* skriver : {"1", "2", "3"}) {
        for (const char* english : {"Nei", "Ja"}) {
            company().Text18.setText(skriver);
            company().Text28.setText(english);
            for (int kind = 1; kind <= 10; ++kind) {
                for (const Layout& l : layouts) {
                    SCOPED_TRACE(std::string(l.name) + " kind " + std::to_string(kind) + " skriver " + skriver + " " +
                                 english);
                    asKind(std::to_string(kind));
                    const auto& page = print(l.layout);
                    EXPECT_EQ(sink->documents.back().pages.size(), 1u);
                    // Comparing with an empty list, rather than testing for emptiness, makes a
                    // failure show the clashes themselves.
                    EXPECT_EQ(clashes(page), std::vector<std::string>{});
                }
            }
        }
    }
}

TEST_F(NorwegianPagesTest, ProcedurePagesAndCashOnDeliveryFormsFitTheirPage)
{
    // One invoice serves all the layouts, the reminder, collection and cash-on-delivery pages
    // included, so what is checked here is the fit and not the wording for a kind.
    asKind("1");
    const invoicing::PageLayout layouts[] = {
        invoicing::perDocumentPage(PerDocument::Fakturer),  invoicing::perDocumentPage(PerDocument::Fakturer2),
        invoicing::perDocumentPage(PerDocument::Fpurr),     invoicing::perDocumentPage(PerDocument::Fpurr2),
        invoicing::perDocumentPage(PerDocument::Finkasso),  invoicing::perDocumentPage(PerDocument::Finkasso2),
        invoicing::perDocumentPage(PerDocument::Fkontant),  invoicing::perDocumentPage(PerDocument::Fkontant2),
        invoicing::perDocumentPage(PerDocument::Foppkrav),  invoicing::perDocumentPage(PerDocument::Foppkrav2),
        invoicing::OppkravLA("Ref 123"),                   invoicing::oppkrcanon("Ref 123"),
        invoicing::oppkrdeskjet("Ref 123"),                invoicing::oppkrlaserjet("Ref 123"),
    };
    int i = 0;
    for (const invoicing::PageLayout& layout : layouts) {
        // The trace is the place in the array counted from 0, so 10 is OppkravLA; inserting a
        // layout shifts the numbers after it.
        SCOPED_TRACE(i++);
        const auto& page = print(layout);
        EXPECT_EQ(sink->documents.back().pages.size(), 1u);
        EXPECT_EQ(clashes(page), std::vector<std::string>{});
    }
}

// Every page that asks for payment, for the kinds it prints.
struct PayingLayout {
    const char* name;
    invoicing::PageLayout layout;
    std::vector<int> kinds;
};
// Both payment tests below walk this list, so a layout added here is checked for its amount and,
// if it lists kind 2 or 3, for its due date.
std::vector<PayingLayout> payingLayouts()
{
    using invoicing::perDocumentPage;
    return {
        {"FaktArialSEo", invoicing::FaktArialSEo, {1, 2, 3}},
        {"FaktArialSEm", invoicing::FaktArialSEm, {1, 2, 3}},
        {"FaktArial", invoicing::FaktArial, {1, 2, 3}},
        {"FaktTimes", invoicing::FaktTimes, {1, 2, 3}},
        {"FaktTimesEng", invoicing::FaktTimesEng, {1, 2, 3}},
        {"faktcanon", invoicing::faktcanon, {1, 2, 3}},
        {"faktlaserjet", invoicing::faktlaserjet, {1, 2, 3}},
        {"fakturer", perDocumentPage(PerDocument::Fakturer), {1}},
        {"fakturer2", perDocumentPage(PerDocument::Fakturer2), {1}},
        {"fpurr", perDocumentPage(PerDocument::Fpurr), {2}},
        {"fpurr2", perDocumentPage(PerDocument::Fpurr2), {2}},
        {"finkasso", perDocumentPage(PerDocument::Finkasso), {3}},
        {"finkasso2", perDocumentPage(PerDocument::Finkasso2), {3}},
        {"oppkrcanon", invoicing::oppkrcanon(""), {5}},
        {"oppkrdeskjet", invoicing::oppkrdeskjet(""), {5}},
        {"oppkrlaserjet", invoicing::oppkrlaserjet(""), {5}},
        {"OppkravLA", invoicing::OppkravLA(""), {5}},
    };
}

// With öre rounding the amount to pay (11164,00) is not the total including
// VAT (11164,23): no row with the account to pay to, and no row of a
// cash-on-delivery form, asks for the total instead.
TEST_F(NorwegianPagesTest, EveryGiroRowAsksForTheAmountToPay)
{
    const std::string account = company().Text9.text();
    for (const char* skriver : {"2", "3"}) {
        company().Text18.setText(skriver);
        for (const PayingLayout& l : payingLayouts()) {
            for (int kind : l.kinds) {
                SCOPED_TRACE(std::string(l.name) + " kind " + std::to_string(kind) + " skriver " + skriver);
                asKind(std::to_string(kind));
                // Set after asKind, which would overwrite them. The figures agree with each other:
                // 11164,23 with a rounding of -0,23 is 11164 kronor and 00 öre.
                doc.totalIncVat = "11164,23";
                doc.toPayKronor = "11164";
                doc.toPayOre = "00";
                doc.roundingWhenOn = doc.rounding = "-0,23";
                const auto& page = print(l.layout);
                int asked = 0;
                for (const std::string& row : rows(page)) {
                    // On a cash-on-delivery form every row counts; on the other pages only rows
                    // that show the account number do, so the total may still stand in the
                    // summary.
                    const bool giroRow = kind == 5 || row.find(account) != std::string::npos;
                    if (!giroRow)
                        continue;
                    EXPECT_EQ(row.find("11164,23"), std::string::npos) << row;
                    // The search leaves out the öre, which may stand apart from the kronor. It
                    // would also match inside "11164,23", but such a row has already failed the
                    // check above.
                    if (row.find("11164") != std::string::npos)
                        ++asked;
                }
                // Without this a page that printed no giro row, or one without an amount, would
                // pass unnoticed.
                EXPECT_GT(asked, 0) << "the giro asks for an amount";
            }
        }
    }
}

// A reminder or collection notice asks to be paid by its new due date on
// every page; the passed due date prints only as the original one.
TEST_F(NorwegianPagesTest, AReminderPrintsItsNewDueDateOnEveryPage)
{
    for (const char* skriver : {"1", "2", "3"}) {
        company().Text18.setText(skriver);
        for (const PayingLayout& l : payingLayouts()) {
            for (int kind : l.kinds) {
                // Layouts that list neither kind, such as fakturer with 1 or OppkravLA with 5, add
                // nothing to this test.
                if (kind != 2 && kind != 3)
                    continue;
                SCOPED_TRACE(std::string(l.name) + " kind " + std::to_string(kind) + " skriver " + skriver);
                asKind(std::to_string(kind));
                const auto& page = print(l.layout);
                int newDue = 0;
                for (const std::string& row : rows(page)) {
                    if (row.find("2026-03-24") != std::string::npos)
                        ++newDue;
                    if (row.find(doc.dueDate) == std::string::npos)
                        continue;
                    // The label has to be on the same row as the old date. It is accepted in
                    // Norwegian, English or Swedish, because the list mixes layouts of different
                    // languages.
                    const bool original = row.find("Opprinnelig forfall") != std::string::npos ||
                                          row.find("Original due date") != std::string::npos ||
                                          row.find("Ursprunglig förfallodag") != std::string::npos;
                    EXPECT_TRUE(original) << row;
                }
                // A page that left out both dates would pass the row check, so the new date must
                // be found at least once.
                EXPECT_GT(newDue, 0);
            }
        }
    }
}

} // namespace
} // namespace zk::test
