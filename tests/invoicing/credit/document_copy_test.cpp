// Copies of the open document and the credit note of an invoice: what the
// new document carries over, its number and status, and what a copy leaves
// of the source.
#include "invoicing/output/output_fixture.h"

#include "invoicing/editor/save_dialogs.h"
#include "messages/message_windows.h"

#include <algorithm>

namespace zk::test {
namespace {

// Starts from a document with status F whose fields a copy treats differently: the delivery
// address is carried over, the paid mark reset, the date in Text6 set anew. The values differ from
// the reset ones, so a test can tell these apart.
class DocumentCopy : public OutputTest {
protected:
    DocumentCopy()
    {
        invoicing::Form5& e = editor();
        e.Text19.setText("Lagervägen 9");
        e.Text21.setText("222 33");
        e.Text18.setText("Lagerby");
        e.Text22.setText("2026-02-01");
        e.Text6.setText("2026-02-01");
        e.Text12.setText("30");
        e.Text17.setText("F");
        e.Check1.setValue(1);   // paid
        e.regne();
        // The editor moves on to the new document when a copy is made, so the tests look the
        // source up in the store by this number.
        source = e.Text8.text();
    }
    void copy(bool member = false)
    {
        app.dispatch([&] { member ? editor().kopierMedlem() : editor().kopier(); });
    }
    void credit()
    {
        app.dispatch([&] { editor().KreditfakturaKopier(); });
    }
    std::string source;
};

TEST_F(DocumentCopy, ACopyIsANewOrderOfTheSameCustomerAndLinesDatedToday)
{
    invoicing::Form5& e = editor();
    // Saving puts a 0 in the emptied quantity of the source, as the stored d1 shows, but the copy
    // gives the field back empty.
    e.d[1].setText("");   // an empty quantity stays empty in the copy
    const int before = documentCount();
    copy();
    EXPECT_NE(e.Text8.text(), source);
    EXPECT_EQ(documentCount(), before);   // added, not yet stored
    EXPECT_EQ(stored(std::stoi(source), "d1"), "0");
    EXPECT_EQ(stored(std::stoi(source), "Status"), "F");
    EXPECT_EQ(e.Text17.text(), "O");
    EXPECT_EQ(e.Text1.text(), "Kund AB");
    EXPECT_EQ(e.Text19.text(), "Lagervägen 9");
    EXPECT_EQ(e.Text25.text(), "kund@example.se");
    EXPECT_EQ(e.Text22.text(), "2026-02-01");
    EXPECT_EQ(e.Text6.text(), "2026-03-10");
    // Text12 carries the 30 days over: 2026-03-10, the day taken as today, plus 30 is 2026-04-09.
    EXPECT_EQ(e.Text7.text(), "2026-04-09");
    EXPECT_EQ(e.Text9.text(), "Nej");
    EXPECT_EQ(e.Check1.value(), 0);
    EXPECT_EQ(e.g[0].text(), "Konsulttimmar");
    EXPECT_EQ(e.d[0].text(), "10");
    EXPECT_EQ(e.d[1].text(), "");
    EXPECT_EQ(e.b[1].text(), "10");
    EXPECT_FALSE(e.f[0].caption().empty());

    // Stored by the editor's next save.
    user.click(e.Command10);
    EXPECT_EQ(documentCount(), before + 1);
    EXPECT_EQ(stored(std::stoi(e.Text8.text()), "Navn"), "Kund AB");
}

TEST_F(DocumentCopy, TheCopyOfACreditNoteIsACreditNoteAndEveryOtherCopyAnOrder)
{
    const std::pair<const char*, const char*> cases[] = {
        {"F", "O"}, {"P", "O"}, {"I", "O"}, {"O", "O"},   {"OB", "O"},
        {"AO", "O"}, {"FS", "O"}, {"", "O"}, {"KF", "KO"}, {"KO", "KO"},
    };
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(from);
        // The editor is left on the new document, so a later round copies the result of the one
        // before, with the status set anew.
        editor().Text17.setText(from);
        copy();
        EXPECT_EQ(editor().Text17.text(), to);
    }
}

TEST_F(DocumentCopy, AMemberCopyLeavesOutTheDeliveryAddressAndTheEmail)
{
    copy(true);
    invoicing::Form5& e = editor();
    EXPECT_EQ(e.Text1.text(), "Kund AB");
    EXPECT_EQ(e.Text19.text(), "");
    EXPECT_EQ(e.Text21.text(), "");
    EXPECT_EQ(e.Text18.text(), "");
    EXPECT_EQ(e.Text25.text(), "");
}

TEST_F(DocumentCopy, CopiesAreNumberedFromTheSeriesOfTheSettings)
{
    struct Case {
        const char* res3;
        const char* res4;
        std::string number;
        const char* mark;
    };
    const std::string next = std::to_string(std::stoi(source) + 1);
    // With 0 the number is 10001. With 2 it is the one in Text43 if that is free, as 20000 is; the
    // source's own number is in use, so the copy gets the next. With 1 and 3 it follows the
    // source, and the 12 in Text43 goes unused. The x is the caption set before the copy, so those
    // two leave Label62 alone.
    const Case cases[] = {
        {"0", "", "10001", "1"},
        {"2", source.c_str(), next, "3"},
        {"2", "20000", "20000", "3"},
        {"1", "", next, "x"},
        {"3", "12", next, "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.res3) + "/" + c.res4);
        // From the second round on the editor holds a copy that was not stored. Discarding it
        // makes the source the last document again, which moveLast() finds and edit() opens for
        // changes; otherwise a round would count on from the former copy.
        app.dispatch([&] {
            editor().forkastEndringer();
            editor().Data1.recordset().moveLast();
            editor().Data1.recordset().edit();
        });
        ASSERT_EQ(editor().Text8.text(), source);
        settings().Text42.setText(c.res3);
        settings().Text43.setText(c.res4);
        editor().Label62.setCaption("x");
        copy();
        EXPECT_EQ(editor().Text8.text(), c.number);
        EXPECT_EQ(editor().Label62.caption(), c.mark);
    }
}

TEST_F(DocumentCopy, ACopyKeepsTheMeaningOfThePercentsAndThePricesAndSoItsTotal)
{
    // New documents would take mark-ups and prices excluding VAT; this one's
    // percents are rebates and its prices include VAT.
    settings().Text45.setText("Ja");
    settings().Text8.setText("Nei");
    for (bool member : {false, true}) {
        SCOPED_TRACE(member ? "kopierMedlem" : "kopier");
        editor().Label67.setCaption("0");
        editor().Label64.setCaption("1");
        editor().regne();
        // Taken after regne(), since the total depends on both marks: Label67 on whether the
        // percents are taken off or added, Label64 on whether VAT is already in the prices.
        const std::string total = editor().Label26.caption();
        copy(member);
        EXPECT_EQ(editor().Label67.caption(), "0");
        EXPECT_EQ(editor().Label37.caption(), "Rabatt %");
        EXPECT_EQ(editor().Label64.caption(), "1");
        EXPECT_EQ(editor().Label26.caption(), total);
    }
}

TEST_F(DocumentCopy, ADocumentWithoutACustomerIsNotCopied)
{
    editor().Text1.setText("");
    const int before = documentCount();
    copy();
    EXPECT_EQ(editor().Text8.text(), source);
    EXPECT_EQ(documentCount(), before);
    auto& notice = app.form<messages::FormMsgF52>();
    EXPECT_EQ(notice.caption(), "En existerande faktura / order verkar vara blank");
    EXPECT_EQ(notice.Label7.caption(), "En existerande faktura/order verkar vara blank. Vänligen korrigera detta "
                                       "innan du skapar ny faktura.");
}

TEST_F(DocumentCopy, TheCopyButtonCopiesAPrintedDocumentAtOnce)
{
    user.click(editor().Command14);
    EXPECT_EQ(editor().Text17.text(), "O");
    EXPECT_NE(editor().Text8.text(), source);
    EXPECT_FALSE(app.isLoaded<invoicing::Form78>());
}

TEST_F(DocumentCopy, ACreditNoteTurnsTheSignOfEveryQuantity)
{
    struct Case {
        const char* quantity;
        const char* credited;
    };
    // A positive quantity keeps its text behind the minus sign, so 2,00 becomes -2,00. A negative
    // one comes back in its shortest form, so -1,50 becomes 1,5. 0 and an empty field stay as they
    // are, so no -0 appears.
    const Case cases[] = {{"3", "-3"},  {"1,5", "-1,5"},   {"2,00", "-2,00"}, {"0", "0"},
                          {"-1", "1"}, {"-1,50", "1,5"}, {"", ""}};
    std::vector<Line> lines;
    for (const Case& c : cases)
        lines.push_back({"Vara", c.quantity, "100", "5", "12"});
    lines.push_back({"", "2", "", "", ""});   // a quantity without text
    fillLines(lines);
    editor().regne();
    credit();
    invoicing::Form5& e = editor();
    EXPECT_EQ(e.Text17.text(), "KO");
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        SCOPED_TRACE(cases[row].quantity);
        EXPECT_EQ(e.d[row].text(), cases[row].credited);
        EXPECT_EQ(e.c[row].text(), "100");
        EXPECT_EQ(e.b[row].text(), "5");
        EXPECT_EQ(e.a[row].text(), "12");
    }
    // The line without text comes right after the seven cases, at index 7. Its quantity is turned
    // too, and its empty price stays empty.
    EXPECT_EQ(e.d[std::size(cases)].text(), "-2");
    EXPECT_EQ(e.c[std::size(cases)].text(), "");
}

TEST_F(DocumentCopy, ACreditNoteCreditsWhatWasInvoicedDatedToday)
{
    invoicing::Form5& e = editor();
    e.Label64.setCaption("1");   // prices entered including VAT
    e.Label67.setCaption("1");   // the percents are mark-ups
    e.regne();
    const std::string invoiced = e.Label26.caption();
    // The setting is changed after the invoice was worked out, so the credit note must take its
    // marks from the invoice and not from the settings for its total to be the exact opposite.
    settings().Text8.setText("Nei");
    credit();
    EXPECT_EQ(e.Text17.text(), "KO");
    EXPECT_EQ(e.Label64.caption(), "1");
    EXPECT_EQ(e.Label67.caption(), "1");
    EXPECT_EQ(e.Label26.caption(), "-" + invoiced);
    EXPECT_EQ(e.Text9.text(), "Nej");
    EXPECT_EQ(e.Text24.text(), "");
    EXPECT_EQ(e.Text6.text(), "2026-03-10");
    EXPECT_EQ(e.Text7.text(), "2026-04-09");
    EXPECT_EQ(e.Text22.text(), "2026-02-01");
    EXPECT_EQ(e.Text19.text(), "Lagervägen 9");
    EXPECT_EQ(stored(std::stoi(source), "Status"), "F");
}

TEST_F(DocumentCopy, ACreditNoteNamesTheInvoiceItCreditsOnALineNobodyTyped)
{
    struct Case {
        const char* why;
        std::vector<int> used;   // rows with a line, the others wholly empty
        int named;               // the row that names the invoice, -1 none
    };
    // Both ends are included, and the extra rows are passed by value, so calls can be nested:
    // rows(0, 4, rows(6, 17)) gives 6 to 17 and then 0 to 4, leaving 5 free. The order does not
    // matter, as the rows are looked up with std::find.
    auto rows = [](int from, int to, std::vector<int> also = {}) {
        for (int row = from; row <= to; ++row)
            also.push_back(row);
        return also;
    };
    // The text goes below the last line used, so 0, 1 and 4 give 5 and not 2. If the last line,
    // 17, is used, the first gap serves, and with 18 lines used none does.
    const Case cases[] = {
        {"below the lines", rows(0, 1), 2},
        {"below a gap", rows(0, 1, {4}), 5},
        {"the last line", rows(0, 16), 17},
        {"the last line used: the first gap", rows(0, 4, rows(6, 17)), 5},
        {"no line free", rows(0, 17), -1},
    };
    invoicing::Form5& e = editor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        app.dispatch([&] {
            // A notice left from an earlier round would mislead the check on FormMsgF52 below.
            app.unload<messages::FormMsgF52>();
            e.hentDokument(std::stoi(source));
            // Full length, so that the unused rows are written empty and wipe what the round
            // before left in the invoice.
            std::vector<Line> lines(invoicing::kLines);
            for (int row : c.used)
                lines[static_cast<std::size_t>(row)] = {"Vara " + std::to_string(row), "1", "100", "", "25"};
            fillLines(lines);
            e.regne();
        });
        credit();
        ASSERT_EQ(e.Text17.text(), "KO");
        for (int row = 0; row < invoicing::kLines; ++row) {
            const bool used = std::find(c.used.begin(), c.used.end(), row) != c.used.end();
            if (row == c.named)
                EXPECT_EQ(e.g[row].text(), "Kredit av faktura " + source);
            else
                EXPECT_EQ(e.g[row].text(), used ? "Vara " + std::to_string(row) : "") << row;
            if (!used) {
                EXPECT_EQ(e.d[row].text(), "") << "a text line, no quantity";
            }
        }
        // A line of 1 at 100 with 25 % VAT comes to 125, so two lines credit 250; the line naming
        // the invoice adds nothing.
        EXPECT_EQ(e.Label26.caption(), "-" + rt::format(rt::Currency::fromInt(125 * static_cast<int>(c.used.size())),
                                                        "######.00"));
        EXPECT_EQ(shown("FormMsgF52"), c.named < 0);
        if (c.named < 0) {
            auto& notice = app.form<messages::FormMsgF52>();
            EXPECT_EQ(notice.caption(), "Ingen ledig rad för fakturans nummer");
            EXPECT_EQ(notice.Label7.caption(),
                      "Alla 18 rader används, så texten \"Kredit av faktura " + source +
                          "\" kunde inte skrivas på kreditfakturan. Skriv fakturans nummer på kreditfakturan innan "
                          "den skickas, till exempel i fältet Referens.");
        } else {
            // Stored with the credit note, as a text line.
            const std::string credit = e.Text8.text();
            user.click(e.Command10);
            EXPECT_EQ(stored(std::stoi(credit), "i" + std::to_string(c.named)), "Kredit av faktura " + source);
        }
    }
}

TEST_F(DocumentCopy, NoCreditNoteFollowsABlankLastDocument)
{
    // Written straight to the store, past the editor. The credit then starts from the last
    // document, finds the blank name of 90 and stops there, with the editor on 90.
    invoices()->execute("INSERT INTO fakt (Fakturanr, Navn, Status) VALUES (90, '', 'O')");
    const int before = documentCount();
    credit();
    EXPECT_EQ(editor().Text8.text(), "90");
    EXPECT_EQ(documentCount(), before);
    EXPECT_EQ(stored(std::stoi(source), "Navn"), "Kund AB");   // the invoice was saved first
    EXPECT_EQ(app.form<messages::FormMsgF52>().Label7.caption(),
              "En existerande faktura/order verkar vara blank. Vänligen korrigera detta innan du skapar ny "
              "Kreditfaktura.");
}

TEST_F(DocumentCopy, AFailedCopyRepairsTheLinesAndSaysSo)
{
    // The word tre is not a number, which makes the credit fail halfway. The second line is left
    // empty because its quantity has been set to 0 by then and must be emptied again.
    fillLines({{"Vara", "tre", "100", "", "25"}, {"", "", "", "", ""}});
    const int before = documentCount();
    credit();
    EXPECT_EQ(documentCount(), before);
    EXPECT_EQ(editor().Text8.text(), source);
    EXPECT_TRUE(shown("FormMsgF5"));
    EXPECT_EQ(editor().d[1].text(), "");   // NollAut's "0" taken back
}

} // namespace
} // namespace zk::test
