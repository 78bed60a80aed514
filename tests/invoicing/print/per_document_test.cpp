// The per-document print procedures on the real editor: each prints the
// open document as its own kind, once per copy asked for, and changes
// nothing of the document; layout 4 prints their pages through Form5::Fakt.
#include "editor_print_fixture.h"
#include "invoicing/print/per_document.h"
#include "norwegian_fixture.h"

namespace zk::test {
namespace {

using invoicing::PrintOutcome;

// Runs the procedures against the open editor, with the printer dialog answered in advance and the
// pages collected in the sink.
class PerDocumentTest : public EditorPrintTest {
protected:
    // The answer must be in place before the call, because the procedure itself opens the dialog.
    // The page returned belongs to the sink's last document, so a caller compares it before
    // printing the next.
    const printing::Page& printOnce(invoicing::PrintOutcome (*procedure)(forms::Application&))
    {
        answerPrinter(1);
        EXPECT_EQ(procedure(app), PrintOutcome::Printed);
        return sink->documents.back().pages.at(0);
    }
};

TEST_F(PerDocumentTest, EachProcedurePrintsItsKindWithItsOwnDueLineAndText)
{
    invoicing::Form5& e = editor();
    settings::Form6& s = settings();
    const std::string due = e.Text7.text();
    // A reminder and a collection notice are due on their own new due date.
    const std::string newDue = e.Text23.text();
    // With an empty or equal date the expected due lines would be the same for both dates, and the
    // table could not show which of them was printed.
    ASSERT_FALSE(newDue.empty());
    ASSERT_NE(newDue, due);
    // The top margin counts 12 point lines above the title. An empty due line or text means that
    // the row is absent, and box tells whether the first drawing around the table is a box or a
    // straight rule.
    struct Case {
        invoicing::PrintOutcome (*procedure)(forms::Application&);
        const char* name;
        const char* title;
        int colour;                 // of the page set-up and the title
        int topMargin;
        std::string dueLine;        // "" none
        std::string text;           // the row of the text block, "" none
        int textColour;
        bool box;
        bool giro;
    };
    // The procedures come in pairs. The plain one starts four lines down and has a fixed sentence
    // or none; the one ending in 2 starts five lines down and takes its text from the settings:
    // Text17, Text16 for the reminder, Text15 for the collection notice. Boxes belong to
    // fakturer2, fkontant2 and foppkrav2, not to the reminder and collection pages.
    const Case cases[] = {
        {invoicing::fakturer, "fakturer", "FAKTURA", 1, 4, "9:Forfall  " + due, "", 0, false, true},
        {invoicing::fakturer2, "fakturer2", "FAKTURA", 1, 5, "9:Forfall  " + due, "5:" + s.Text17.text(), 0, true, true},
        {invoicing::fpurr, "fpurr", "PURRING", 1, 4, "9:Forfall  " + newDue,
         "15:Vi kan ikke se at ovenstående fakture er betald. Vennligst betal med medfølgende giro.", 4, false, true},
        {invoicing::fpurr2, "fpurr2", "PURRING", 1, 5, "9:Forfall  " + newDue, "5:" + s.Text16.text(), 4, false, true},
        {invoicing::finkasso, "finkasso", "INKASSOVARSEL", 4, 4, "9:Forfall  " + newDue,
         "15:Ovenstående faktura vil bli sendt til inkasso hvis ikke betaling skjer senest " + newDue, 4, false, true},
        {invoicing::finkasso2, "finkasso2", "INKASSOVARSEL", 4, 5, "9:Forfall  " + newDue,
         "5:" + s.Text15.text() + "|+  |+" + newDue, 4, false, true},
        {invoicing::fkontant, "fkontant", "KVITTERING", 1, 4, "", "", 0, false, false},
        {invoicing::fkontant2, "fkontant2", "KVITTERING", 1, 5, "", "5:" + s.Text17.text(), 0, true, false},
        {invoicing::foppkrav, "foppkrav", "FAKTURA", 1, 4, "9:Forfall:  Betalt per postoppkrav", "", 0, false, false},
        {invoicing::foppkrav2, "foppkrav2", "FAKTURA", 1, 5, "9:Forfall:  Betalt per oppkrav", "5:" + s.Text17.text(), 0,
         true, false},
    };
    e.Label30.setCaption("7");   // the procedures print their own kind
    e.Text13.setText("Anna Berg");
    e.Text15.setText("Karl Kund");
    // On the older page this value puts the customer number beside the telefax; here it is set to
    // show that these procedures do not follow it.
    s.Text5.setText("Ja");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& page = printOnce(c.procedure);
        const std::vector<std::string> all = rows(page);
        EXPECT_EQ(all.front(), std::string("54:") + c.title);
        EXPECT_EQ(run(page, c.title).color, forms::qbColor(c.colour));
        EXPECT_EQ(run(page, c.title).y, c.topMargin * lineHeightOf("times new roman", 12));
        // Our reference beside the date, the customer's beside the number.
        EXPECT_EQ(all.at(7), "9:Dato   " + e.Text6.text() + "|40:Vår ref.  Anna Berg|85:Org nr.  " + s.Text1.text());
        EXPECT_EQ(all.at(8), "9:Faktura nr.   " + e.Text8.text() + "|40:Deres ref.  Karl Kund|85:Konto  " + s.Text9.text());
        // No customer number on the last address row, whatever the settings.
        EXPECT_EQ(all.at(6), "85:Telefax  " + s.Text2.text());
        // A receipt has no due line, and an empty line gives no row, so the table heading moves up
        // to this place.
        const std::string third = all.at(9);
        if (c.dueLine.empty()) {
            EXPECT_EQ(third.substr(0, 10), "5:Produkt:");
        } else {
            EXPECT_EQ(third, c.dueLine);
            // Dropping the first two characters removes the "9:" of the column and leaves the
            // printed text itself.
            EXPECT_EQ(run(page, third.substr(2)).color, forms::qbColor(4));
        }
        if (!c.text.empty()) {
            EXPECT_EQ(std::count(all.begin(), all.end(), c.text), 1);
            // Cuts out the first run: what stands between the first colon and "|+". For "5:A|+
            // |+B" that is "A". When there is no "|+", find returns npos, the length becomes huge
            // and substr stops at the end of the string.
            const std::string first = c.text.substr(c.text.find(':') + 1, c.text.find("|+") - c.text.find(':') - 1);
            EXPECT_EQ(run(page, first).color, forms::qbColor(c.textColour));
        }
        ASSERT_EQ(page.lines().size(), 2u);
        EXPECT_EQ(page.lines()[0]->box, c.box);
        EXPECT_EQ(page.findText("Faktura nr. " + e.Text8.text()) != nullptr, c.giro);
        // The giro asks for the amount to pay on both its rows.
        const std::string toPay = e.Label31.caption() + "," + e.Label33.caption();
        // With a giro part the page ends in its amount row. Without one it ends in the closing
        // text or, when there is none, in the totals row that starts with "50:Moms kr: ".
        if (c.giro) {
            EXPECT_EQ(all.back(), "56:" + toPay + "|80:" + s.Text9.text());
            // The account number stands on both giro rows, and the upper one is expected here. In
            // the header it is part of a longer "Konto" text and does not match.
            EXPECT_EQ(rowWith(page, s.Text9.text() + ""), "15:" + s.Text9.text() + "|54:" + toPay);
        }
        else
            EXPECT_EQ(all.back().rfind("50:Moms kr: ", 0) == 0 || all.back() == c.text, true) << all.back();
    }
    // Called directly, the procedures leave the status at "O" after ten prints; moving it is the
    // dispatcher's work.
    EXPECT_EQ(e.Text17.text(), "O");
    EXPECT_EQ(e.Label30.caption(), "7");
    EXPECT_EQ(dialogs->printerDialogs, 10);
}

TEST_F(PerDocumentTest, OneDocumentPerCopyAndNothingWhenCancelled)
{
    answerPrinter(3);
    EXPECT_EQ(invoicing::fpurr2(app), PrintOutcome::Printed);
    ASSERT_EQ(sink->documents.size(), 3u);
    EXPECT_EQ(rows(sink->documents[0].pages.at(0)), rows(sink->documents[2].pages.at(0)));
    // The second argument cancels the dialog. The count stays at the three reminders already
    // printed, and the user gets no message.
    answerPrinter(1, true);
    EXPECT_EQ(invoicing::fakturer(app), PrintOutcome::Cancelled);
    EXPECT_EQ(sink->documents.size(), 3u);
    EXPECT_TRUE(messages().empty());
}

TEST_F(PerDocumentTest, BoxRulesKeepTheTotalsInPlaceStraightRulesDoNot)
{
    invoicing::Form5& e = editor();
    // Measures from the table heading to the VAT row, so the different top margins of the two
    // procedures do not enter the comparison.
    auto totalsBelowHeading = [&](invoicing::PrintOutcome (*procedure)(forms::Application&)) {
        const auto& page = printOnce(procedure);
        return gap(page, "Produkt:", "Moms kr: ");
    };
    const double box = totalsBelowHeading(invoicing::fakturer2);
    const double straight = totalsBelowHeading(invoicing::fakturer);
    e.Text5.setText("10");
    // The recalculation has to follow the new rebate, since the expected rebate row is read from
    // the labels it fills.
    e.regne();
    // The rebate line pushes the totals down by one 10 point line under straight rules, while
    // under a box they keep their place.
    EXPECT_EQ(totalsBelowHeading(invoicing::fakturer2), box);
    EXPECT_EQ(totalsBelowHeading(invoicing::fakturer), straight + lineHeightOf("times new roman", 10));
    const auto& page = sink->documents.back().pages.at(0);
    EXPECT_EQ(rowWith(page, "Rabatt kr"),
              "15:Rabatt |+10|+ %|80:Rabatt kr|105:" + e.Label19.caption() + "|129:" + e.Label22.caption());
}

TEST_F(PerDocumentTest, LayoutFourPrintsTheReceiptTwinThroughTheDispatcher)
{
    // Setting 4 sends Fakt to the per-document procedures, and kind 4 then picks the receipt among
    // them.
    settings().Text18.setText("4");
    editor().Label30.setCaption("4");
    answerPrinter(2);
    EXPECT_EQ(editor().Fakt(), PrintOutcome::Printed);
    ASSERT_EQ(sink->documents.size(), 2u);
    const auto& page = sink->documents.back().pages.at(0);
    EXPECT_EQ(rows(page).front(), "54:KVITTERING");
    EXPECT_EQ(run(page, "KVITTERING").font.name, "times new roman");
    // The dispatcher's own step for a cash invoice follows a completed print.
    EXPECT_EQ(editor().Text17.text(), "F");
    EXPECT_EQ(editor().Text9.text(), "Ja");
}

} // namespace
} // namespace zk::test
