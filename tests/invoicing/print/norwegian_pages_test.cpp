// Every page of the Norwegian and English layouts, the older page, the
// per-document procedures and the cash-on-delivery forms, printed for a
// document of each kind: one page, on which nothing covers anything else
// or runs off the paper.
#include "invoicing/print/cash_on_delivery.h"
#include "invoicing/print/norwegian_arial_page.h"
#include "invoicing/print/older_page.h"
#include "invoicing/print/per_document.h"
#include "invoicing/print/times_page.h"
#include "norwegian_fixture.h"

namespace zk::test {
namespace {

using invoicing::PerDocument;

class NorwegianPagesTest : public NorwegianPrintTest {
protected:
    // The sample invoice as a document of a kind: a reminder and a
    // collection notice with their dates and fee, a delivery address, a
    // document rebate.
    void asKind(const std::string& kind)
    {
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
    company().Text39.setText("Ja");
    company().Text37.setText("Nordlys Holding AS");
    company().Text36.setText("Hovedgata 1");
    company().Text35.setText("Postboks 1");
    company().Text12.setText("Pb 3");
    company().Text5.setText("Ja");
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
                    EXPECT_EQ(clashes(page), std::vector<std::string>{});
                }
            }
        }
    }
}

TEST_F(NorwegianPagesTest, ProcedurePagesAndCashOnDeliveryFormsFitTheirPage)
{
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
        SCOPED_TRACE(i++);
        const auto& page = print(layout);
        EXPECT_EQ(sink->documents.back().pages.size(), 1u);
        EXPECT_EQ(clashes(page), std::vector<std::string>{});
    }
}

} // namespace
} // namespace zk::test
