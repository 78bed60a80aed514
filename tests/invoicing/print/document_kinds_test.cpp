// One small document of each of the ten kinds, typed into the real editor
// and printed through Form5::Fakt on both twins: the title, the rows that
// make the kind, the status it moves to, and a page where nothing covers
// anything else or runs off the paper.
#include "editor_print_fixture.h"

namespace zk::test {
namespace {

using invoicing::PrintOutcome;

// Each test changes the settings and the editor first and calls printAs last, because Fakt reads
// both when it prints. The status in Text17 starts as "O", typed in by the fixture, and is read
// again after printing.
class DocumentKindsTest : public EditorPrintTest {
protected:
    // Prints the open document as kind on the twin hadr3 picks.
    const printing::Page& printAs(const char* kind, const char* hadr3 = "Ja")
    {
        settings().Text33.setText(hadr3);
        editor().Label30.setCaption(kind);
        // The answer must be queued before Fakt runs, as the dialog takes it during the call.
        answerPrinter(1);
        EXPECT_EQ(editor().Fakt(), PrintOutcome::Printed);
        // The page stays in the sink and only a reference is returned, so it must be read before
        // the sink is emptied.
        const printing::Page& page = sink->documents.back().pages.at(0);
        EXPECT_EQ(sink->documents.back().pages.size(), 1u);
        // Comparing with an empty list, not testing for emptiness, makes a failure name the texts
        // that clash.
        EXPECT_EQ(clashes(page), std::vector<std::string>{});
        return page;
    }
    // Has effect only if called before printAs.
    void useGiroLayout() { settings().Text18.setText("2"); }
};

TEST_F(DocumentKindsTest, Invoice)
{
    const auto& page = printAs("1");
    EXPECT_EQ(rowWith(page, "FAKTURA"), "5:FAKTURA");
    EXPECT_NE(page.findText("Fakturadatum"), nullptr);
    EXPECT_NE(page.findText("Betalningsinformation"), nullptr);
    EXPECT_EQ(editor().Text17.text(), "F");
}

TEST_F(DocumentKindsTest, ReminderWithItsFeeOnTheGiroLayout)
{
    useGiroLayout();
    invoicing::Form5& e = editor();
    e.Text14.setText("2026-03-10");
    e.Text23.setText("2026-03-24");
    // The fee is an ordinary third line with a VAT rate of 0, so it adds 60 to the total and
    // nothing to the VAT.
    fillLines({{"Konsulttimmar", "10", "850", "", "25"}, {"Kabel 5 m", "2,5", "149,50", "10", "25"},
               {"Påminnelseavgift", "1", "60", "", "0"}});
    // The lines have changed since the fixture calculated, so the totals must be worked out again
    // before printing.
    e.regne();
    e.Label59.setCaption("Nei");
    const auto& page = printAs("2", "Nei");
    EXPECT_EQ(rowWith(page, "PÅMINNELSE"), "5:PÅMINNELSE");
    // The row is searched for the date at its column, since other texts may share the row.
    EXPECT_NE(rowWith(page, "Utskriven").find("109:2026-03-10"), std::string::npos);
    EXPECT_NE(page.findText("Ursprunglig förfallodag "), nullptr);
    EXPECT_NE(page.findText("Påminnelseavgift"), nullptr);
    EXPECT_EQ(rowWith(page, "Betalare:"), "15:Betalare:|68:Mottagare:");
    // The label can occur more than once; the last one is in the payment part, which must carry
    // the new due date from Text23.
    EXPECT_EQ(rowAt(page, lastRun(page, "Förfallodag ").y), "15:Förfallodag |+2026-03-24");
    EXPECT_EQ(e.Text17.text(), "P");
}

TEST_F(DocumentKindsTest, CollectionNotice)
{
    settings().Text48.setText("Ja");
    editor().Text23.setText("2026-04-01");
    const auto& page = printAs("3");
    // QBColor 4 is the dark red of the old sixteen-colour set.
    EXPECT_EQ(run(page, "INKASSOVARSEL").color, forms::qbColor(4));
    // The new due date must stand on the same row as the company's collection text from the
    // settings.
    EXPECT_NE(rowWith(page, settings().Text15.text()).find("2026-04-01"), std::string::npos);
    EXPECT_EQ(editor().Text17.text(), "I");
}

TEST_F(DocumentKindsTest, CashInvoiceIsPaid)
{
    const auto& page = printAs("4", "Nei");
    EXPECT_EQ(rowWith(page, "KONTANTFAKTURA"), "5:KONTANTFAKTURA");
    EXPECT_NE(page.findText("Betalad"), nullptr);
    // A cash invoice counts as paid at once: the payment block is left out, Text9 turns to "Ja",
    // and the status is the same "F" as for an invoice.
    EXPECT_EQ(page.findText("Betalningsinformation"), nullptr);
    EXPECT_EQ(editor().Text17.text(), "F");
    EXPECT_EQ(editor().Text9.text(), "Ja");
}

TEST_F(DocumentKindsTest, CashOnDelivery)
{
    // Chosen on purpose for a kind without a giro payment: even on this layout the payment form
    // must stay away.
    useGiroLayout();
    const auto& page = printAs("5");
    EXPECT_EQ(rowWith(page, "FAKTURA"), "5:FAKTURA");
    EXPECT_EQ(page.findText("Förfallodag"), nullptr);
    EXPECT_EQ(page.findText("Faktura nr. "), nullptr);   // no giro payment form
    EXPECT_EQ(editor().Text17.text(), "O");
}

TEST_F(DocumentKindsTest, OrderConfirmation)
{
    const auto& page = printAs("6");
    EXPECT_EQ(rowWith(page, "ORDERBEKRÄFTELSE"), "5:ORDERBEKRÄFTELSE");
    EXPECT_NE(page.findText("Order nr."), nullptr);
    EXPECT_NE(page.findText(settings().Text24.text()), nullptr);
    EXPECT_EQ(editor().Text17.text(), "OB");
}

TEST_F(DocumentKindsTest, WorkOrderHasNoAmounts)
{
    const auto& page = printAs("7", "Nei");
    EXPECT_EQ(rowWith(page, "ARBETSORDER"), "5:ARBETSORDER");
    // The row ends after the quantity; price and amounts, which would follow at later columns, are
    // left out along with the totals.
    EXPECT_EQ(rowWith(page, "Konsulttimmar"), "3:Konsulttimmar|66:10");
    EXPECT_EQ(page.findText("Beskattningsunderlag moms:"), nullptr);
    EXPECT_EQ(page.findText("Totalt inkl. moms kr "), nullptr);
    EXPECT_EQ(editor().Text17.text(), "AO");
}

TEST_F(DocumentKindsTest, DeliveryNote)
{
    useGiroLayout();
    const auto& page = printAs("8");
    EXPECT_EQ(rowWith(page, "FÖLJESEDEL"), "5:FÖLJESEDEL");
    // The giro layout has its own columns, 10 and 70, and the quantity typed as "2,5" comes out
    // with two decimals.
    EXPECT_EQ(rowWith(page, "Kabel 5 m"), "10:Kabel 5 m|70:2,50");
    EXPECT_NE(page.findText(settings().Text25.text()), nullptr);
    EXPECT_EQ(editor().Text17.text(), "FS");
}

TEST_F(DocumentKindsTest, CreditNoteWithNegativeAmounts)
{
    invoicing::Form5& e = editor();
    // The credit note starts from status "KO" and printing must move it to "KF".
    e.Text17.setText("KO");
    fillLines({{"Kreditering konsult", "-2", "850", "", "25"}});
    e.regne();
    const auto& page = printAs("9", "Nei");
    EXPECT_EQ(rowWith(page, "KREDITFAKTURA"), "5:KREDITFAKTURA");
    EXPECT_NE(page.findText("Nummer"), nullptr);
    // Traced: -2 times 850 is -1700,00, and 25 percent VAT makes it -2125,00. The minus sign must
    // stay on the quantity and on both amounts, while the price is positive.
    EXPECT_EQ(rowWith(page, "Kreditering konsult"), "3:Kreditering konsult|66:-2|80:850|104:-1700,00|124:-2125,00");
    EXPECT_NE(page.findText(settings().Text22.text()), nullptr);
    EXPECT_EQ(e.Text17.text(), "KF");
}

TEST_F(DocumentKindsTest, QuoteInEnglish)
{
    // The language comes from this setting, not from the kind; kind 10 is then titled in English.
    settings().Text28.setText("Ja");
    const auto& page = printAs("10");
    EXPECT_EQ(rowWith(page, "QUOTATION"), "5:QUOTATION");
    EXPECT_NE(page.findText("Product / Service"), nullptr);
    EXPECT_NE(page.findText(settings().Text23.text()), nullptr);
    EXPECT_EQ(editor().Text17.text(), "O");
}

} // namespace
} // namespace zk::test
