// The journal's print selection and its three printouts, read back from the
// printer's display list: the rows chosen, their amounts, and the totals,
// checked against sums worked out by hand.
#include "journal_fixture.h"

#include "invoicing/journal/invoice_journal.h"
#include "invoicing/journal/journal_printouts.h"

using namespace zk;
using invoicing::Form29;
using invoicing::Form46;
using test::rows;
using test::rowWith;

namespace {

// The clock stands at 2026-03-10.
const std::vector<test::JournalDocument> kMarch = {
    {10001, "Alfa AB", "1000,00", "1250,00", "2026-03-01"},
    {10002, "Beta AB", "200,50", "250,63", "2026-02-28"},
    {10003, "Kredit AB", "-400,00", "-500,00", "2026-03-10", "KF"},
    {10004, "Noll AB", "0", "0", "2026-03-31", "O", "Ja"},
    {10005, "Sen AB", "99,99", "124,99", "2026-04-01"},
};

// Prints from the journal's selection window and reads the positioned text back from the recording
// printer. A test stores its documents, then printRange() ticks a box, fills in the range and
// clicks print; documentRows() and foot() cut the recorded page into its body and its totals. Both
// read a document's first page, so the test with very long printouts looks at the last page
// itself. Recorded documents and messages add up over several printouts, and a test that prints
// again clears them or addresses the documents by index.
class JournalPrintouts : public test::JournalTest {
protected:
    Form46& selection()
    {
        // A journal that is already open is used again. A test that replaces the documents between
        // printouts must therefore unload it first to have it read the new ones.
        if (!app.isLoaded<Form29>())
            user.click(openMenu().Command7);
        user.click(app.form<Form29>().Command2);
        return app.form<Form46>();
    }
    // Chooses one printout with its range and prints it.
    void printRange(forms::CheckBox Form46::*box, const std::string& from, const std::string& to)
    {
        Form46& s = selection();
        // A click on a ticked box clears it, and Check6 is ticked when the window opens. Clicking
        // it regardless would leave nothing ticked and print nothing.
        if ((s.*box).value() != 1)
            user.click(s.*box);
        // Each range printout has its own pair of fields. For the whole list, Check1, `from` and
        // `to` are ignored.
        if (box == &Form46::Check6) {
            s.Text2.setText(from);
            s.Text4.setText(to);
        } else if (box == &Form46::Check5) {
            s.Text3.setText(from);
            s.Text1.setText(to);
        }
        user.click(s.Command1);
    }
    // The printed rows between the column headings and the foot.
    std::vector<std::string> documentRows(std::size_t document = 0)
    {
        std::vector<std::string> all = rows(page(document));
        std::vector<std::string> out;
        // Collecting starts after the row of column headings and ends at the foot, so the title
        // and the range line above are not counted as documents. Empty rows are dropped.
        bool in = false;
        for (const std::string& r : all) {
            if (r.rfind("4:Faktura|", 0) == 0) {
                in = true;
                continue;
            }
            if (r.rfind("11:Totalt", 0) == 0)
                break;
            if (in && !r.empty())
                out.push_back(r);
        }
        return out;
    }
    // The four lines of the foot.
    std::vector<std::string> foot(std::size_t document = 0)
    {
        std::vector<std::string> all = rows(page(document));
        // Rows are removed from the top until the foot begins; a page without a foot gives an
        // empty list.
        while (!all.empty() && all.front().rfind("11:Totalt", 0) != 0)
            all.erase(all.begin());
        return all;
    }
};

std::string row(int number, const char* name, const char* excluding, const char* including, const char* date,
                const char* status = "F", const char* paid = "Nej")
{
    // The expected row in the form "column:text". The due date is fixed because the documents of
    // kMarch all keep the fixture's default, 2026-04-01.
    return "4:" + std::to_string(number) + "|15:" + name + "|64:" + excluding + "|82:" + including +
           "|97:2026-04-01|111:" + paid + "|120:" + date + "|135:" + status;
}

TEST_F(JournalPrintouts, TheSelectionOpensOnTodaysDatesAndKeepsOneBoxTicked)
{
    Form46& s = selection();
    EXPECT_TRUE(s.visible());
    EXPECT_EQ(s.caption(), " Välj vad du vill skriva ut");
    EXPECT_EQ(s.Text2.text(), "2026-03-10");
    EXPECT_EQ(s.Text4.text(), "2026-03-10");
    EXPECT_EQ(app.focused(), &s.Text2);
    EXPECT_EQ(s.Check6.value(), 1);
    EXPECT_EQ(s.Check5.value(), 0);
    EXPECT_EQ(s.Check1.value(), 0);

    // Ticking a box clears the one ticked before. A second click on the same box clears it as
    // well, so it is possible to end with none.
    user.click(s.Check5);
    EXPECT_EQ(std::vector<int>({s.Check6.value(), s.Check5.value(), s.Check1.value()}), std::vector<int>({0, 1, 0}));
    user.click(s.Check1);
    EXPECT_EQ(std::vector<int>({s.Check6.value(), s.Check5.value(), s.Check1.value()}), std::vector<int>({0, 0, 1}));
    user.click(s.Check1);
    EXPECT_EQ(std::vector<int>({s.Check6.value(), s.Check5.value(), s.Check1.value()}), std::vector<int>({0, 0, 0}));

    user.click(s.Command1);   // nothing ticked: nothing printed, the window closes
    EXPECT_FALSE(app.isLoaded<Form46>());
    EXPECT_EQ(dialogs->printerDialogs, 0);
    EXPECT_TRUE(printed->documents.empty());
}

TEST_F(JournalPrintouts, SkrivUtAtOncePrintsTodaysDocuments)
{
    setDocuments(kMarch);
    // The window is confirmed with its presets, today's date at both ends. Of kMarch just 10003
    // carries the clock's date, 2026-03-10.
    user.click(selection().Command1);
    EXPECT_FALSE(app.isLoaded<Form46>());
    ASSERT_EQ(printed->documents.size(), 1u);
    EXPECT_EQ(documentRows(), std::vector<std::string>{row(10003, "Kredit AB", "-400,00", "-500,00", "2026-03-10", "KF")});
    EXPECT_EQ(rowWith(page(), "Gäller Period:  2026-03-10  till  2026-03-10"),
              "14:Gäller Period:  2026-03-10  till  2026-03-10");
}

// Both ends of the range count; a credit note lowers the totals; the VAT is
// the difference of the totals: 1000 - 400 + 0 = 600, 1250 - 500 + 0 = 750.
TEST_F(JournalPrintouts, ThePeriodPrintoutListsTheInvoiceDatesInTheRangeWithTheirTotals)
{
    setDocuments(kMarch);
    // 10001 and 10004 lie exactly on the two ends and must be included; 10002 on 28 February and
    // 10005 on 1 April each miss the range by a day.
    printRange(&Form46::Check6, "2026-03-01", "2026-03-31");
    ASSERT_EQ(printed->documents.size(), 1u);
    EXPECT_EQ(documentRows(), (std::vector<std::string>{
                                  row(10001, "Alfa AB", "1000,00", "1250,00", "2026-03-01"),
                                  row(10003, "Kredit AB", "-400,00", "-500,00", "2026-03-10", "KF"),
                                  row(10004, "Noll AB", ",00", ",00", "2026-03-31", "O", "Ja"),
                              }));
    EXPECT_EQ(foot(), (std::vector<std::string>{"11:Totalt försäljning denna period", "11:Exkl. moms:  |40:600,00",
                                                "11:Inkl. moms: |40:750,00", "11:Moms denna period:  |40:150,00"}));
    const printing::TextRun& title = test::run(page(), "Faktura Journal / Översikt");
    EXPECT_TRUE(title.font.bold);
    EXPECT_EQ(title.font.size, 18);
    EXPECT_EQ(title.color, forms::qbColor(1));
    EXPECT_EQ(test::run(page(), "Alfa AB").font.size, 9);
    EXPECT_EQ(test::run(page(), "Alfa AB").color, forms::qbColor(0));
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(app.form<Form29>().Text1.text(), "10005") << "the walk ends on the last document";
}

TEST_F(JournalPrintouts, AnEmptyPeriodPrintsHeadAndFootWithZeroTotals)
{
    setDocuments(kMarch);
    // The range runs backwards. It is not turned round but matches no document, and the page is
    // printed all the same.
    printRange(&Form46::Check6, "2026-03-31", "2026-03-01");
    ASSERT_EQ(printed->documents.size(), 1u);
    EXPECT_TRUE(documentRows().empty());
    EXPECT_EQ(foot(), (std::vector<std::string>{"11:Totalt försäljning denna period", "11:Exkl. moms:  |40:,00",
                                                "11:Inkl. moms: |40:,00", "11:Moms denna period:  |40:,00"}));
}

// "10 002" reads as 10002 and a text that begins with a letter as 0; the
// number is read by its leading digits.
TEST_F(JournalPrintouts, TheNumberPrintoutReadsItsRangeByTheLeadingNumber)
{
    struct Case { const char* from; const char* to; std::vector<int> numbers; };
    // "10 003" and "10003x" both read as 10003, so the second case selects that one document.
    // "abc" reads as 0 and sets no lower limit in practice, and the reversed range of the last
    // case selects nothing.
    const Case cases[] = {
        {"10002", "10004", {10002, 10003, 10004}},
        {"10 003", "10003x", {10003}},
        {"abc", "10001", {10001}},
        {"10005", "10001", {}},
    };
    setDocuments(kMarch);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " - " + c.to);
        // The record is emptied so that document 0 belongs to this case.
        printed->documents.clear();
        printRange(&Form46::Check5, c.from, c.to);
        ASSERT_EQ(printed->documents.size(), 1u);
        std::vector<std::string> numbers;
        // Skips the "4:" of the column and takes five characters, which fits because the numbers
        // in kMarch have five digits.
        for (const std::string& r : documentRows())
            numbers.push_back(r.substr(2, 5));
        std::vector<std::string> expected;
        for (int n : c.numbers)
            expected.push_back(std::to_string(n));
        EXPECT_EQ(numbers, expected);
        // The range line repeats the texts as they were typed, not the numbers read from them.
        EXPECT_EQ(rowWith(page(), std::string("Gäller Faktura nr:  ") + c.from + "  till  " + c.to),
                  std::string("14:Gäller Faktura nr:  ") + c.from + "  till  " + c.to);
        // 23 characters reach up to and including the bar, so the caption is checked with a single
        // blank at its end, where the period printout has two. The amount behind it is not
        // compared here.
        EXPECT_EQ(foot().back().substr(0, 23), "11:Moms denna period: |");
    }
}

// 1000 + 200,50 - 400 + 0 + 99,99 = 900,49 and 1250 + 250,63 - 500 + 0 +
// 124,99 = 1125,62; VAT 225,13.
TEST_F(JournalPrintouts, TheWholeListPrintsEveryDocumentWithoutARangeLine)
{
    setDocuments(kMarch);
    printRange(&Form46::Check1, "", "");
    ASSERT_EQ(printed->documents.size(), 1u);
    EXPECT_EQ(documentRows().size(), 5u);
    EXPECT_EQ(documentRows()[1], row(10002, "Beta AB", "200,50", "250,63", "2026-02-28"));
    // The thousands of the total are separated by a no-break space. The escape takes exactly four
    // hexadecimal digits, so the 125 after it is ordinary text.
    EXPECT_EQ(foot(), (std::vector<std::string>{"11:Totalt försäljning denna period", "11:Exkl. moms:  |40:900,49",
                                                "11:Inkl. moms: |40:1\u00A0125,62", "11:Moms denna period: |40:225,13"}));
    for (const std::string& r : rows(page()))
        EXPECT_EQ(r.find("Gäller"), std::string::npos) << r;
}

TEST_F(JournalPrintouts, TheTitleStandsTwoBlanksFurtherInTheRangePrintouts)
{
    setDocuments(kMarch);
    printRange(&Form46::Check1, "", "");
    // The range 1 to 2 matches no document of kMarch, which does not matter here since the title
    // is printed anyway.
    printRange(&Form46::Check5, "1", "2");
    ASSERT_EQ(printed->documents.size(), 2u);
    const double whole = test::run(page(0), "Faktura Journal / Översikt").x;
    const double range = test::run(page(1), "Faktura Journal / Översikt").x;
    // The width of a blank is measured in the title's own font, since the shift comes from two
    // blanks set in that font. The comparison allows a difference of 1 for rounding.
    const double blank = printing::FontMetrics(test::run(page(0), "Faktura Journal / Översikt").font).width(" ");
    EXPECT_NEAR(range - whole, 2 * blank, 1);
}

TEST_F(JournalPrintouts, EachCopyIsADocumentWithItsOwnTotals)
{
    setDocuments(kMarch);
    // The answer prepared for the printer dialog asks for 3 copies and does not cancel.
    dialogs->printerAnswers.push_back({"PDF", "", 3, false});
    printRange(&Form46::Check6, "2026-03-01", "2026-03-31");
    ASSERT_EQ(printed->documents.size(), 3u);
    // Each copy must show 750,00. Totals carried on from one copy to the next would give 1500,00
    // in the second and 2250,00 in the third.
    for (std::size_t d = 0; d < 3; ++d)
        EXPECT_EQ(foot(d)[2], "11:Inkl. moms: |40:750,00");
}

TEST_F(JournalPrintouts, ACancelledPrinterDialogPrintsNothing)
{
    setDocuments(kMarch);
    // The last value of the answer cancels the dialog. The selection window closes nevertheless,
    // and the user gets no message.
    dialogs->printerAnswers.push_back({"PDF", "", 1, true});
    printRange(&Form46::Check1, "", "");
    EXPECT_EQ(dialogs->printerDialogs, 1);
    EXPECT_TRUE(printed->documents.empty());
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_FALSE(app.isLoaded<Form46>());
}

TEST_F(JournalPrintouts, AnEmptyJournalAsksForThePrinterAndPrintsNothing)
{
    setDocuments({});
    printRange(&Form46::Check1, "", "");
    // The printer is asked for before it turns out that there is nothing to print. Unlike a period
    // without matches, an empty journal does not even give a page with head and foot.
    EXPECT_EQ(dialogs->printerDialogs, 1);
    EXPECT_TRUE(printed->documents.empty());
}

TEST_F(JournalPrintouts, ARangeDateThatIsNoDatePrintsNothingAndIsTold)
{
    setDocuments(kMarch);
    printRange(&Form46::Check6, "2026-03-01", "31 mars");
    // The range is checked before the printer dialog, so the user is not asked for a printer in
    // vain.
    EXPECT_EQ(dialogs->printerDialogs, 0);
    EXPECT_TRUE(printed->documents.empty());
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_NE(dialogs->messages[0].prompt.find("\"31 mars\" inte är ett datum"), std::string::npos);
}

// A chosen document whose amount cannot be read, or whose invoice date
// cannot be read in the period printout, is left out of the rows and the
// totals; the foot follows and the user is told which were left out. An
// amount of a document that is not chosen is never read.
TEST_F(JournalPrintouts, UnreadableDocumentsAreLeftOutTheTotalsFollowAndTheUserIsTold)
{
    std::vector<test::JournalDocument> docs = kMarch;
    // Three documents with one purpose each: 10006 lies in the period but has an unreadable
    // amount, 10007 has readable amounts but no date, and 10008 has unreadable amounts but a date
    // outside the period, so it must not be reported.
    docs.push_back({10006, "Trasig AB", "tio", "12,50", "2026-03-05"});
    docs.push_back({10007, "Utan Datum AB", "10,00", "12,50", ""});
    docs.push_back({10008, "Gammal AB", "fel", "fel", "2025-01-01"});
    setDocuments(docs);
    printRange(&Form46::Check6, "2026-03-01", "2026-03-31");
    ASSERT_EQ(printed->documents.size(), 1u);
    EXPECT_EQ(documentRows().size(), 3u);
    // The total is the same 600,00 as without the added documents.
    EXPECT_EQ(foot()[1], "11:Exkl. moms:  |40:600,00");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt,
              "Fakturajournalen är utskriven, men dessa dokument kunde inte läsas och finns inte med i summorna: "
              "nr 10006 (belopp), nr 10007 (fakturadatum).");

    // Both records are emptied so that the second printout is judged alone. Its range leaves out
    // all three added documents, so no message may follow.
    dialogs->messages.clear();
    printed->documents.clear();
    printRange(&Form46::Check5, "10001", "10005");
    EXPECT_EQ(documentRows().size(), 5u);
    EXPECT_TRUE(dialogs->messages.empty()) << "documents outside the range are not read";
}

TEST_F(JournalPrintouts, ALongNamePushesTheRestOfItsRowOntoTheNextLine)
{
    setDocuments({{10001, "Mycket Långa Namnet Handelsbolag Med Filialer I Hela Norden AB", "80,00", "100,00",
                   "2026-03-10"}});
    printRange(&Form46::Check1, "", "");
    const std::vector<std::string> r = documentRows();
    // There is one document, so the second row can just be the rest of the first. The name runs
    // past column 64, and the remaining texts keep their own columns on the line below.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], "4:10001|15:Mycket Långa Namnet Handelsbolag Med Filialer I Hela Norden AB");
    EXPECT_EQ(r[1], "64:80,00|82:100,00|97:2026-04-01|111:Nej|120:2026-03-10|135:F");
}

// The printouts walk every document of the journal, however many: the
// range printouts once stopped after 30,002 of them, the whole list after
// 100,002.
TEST_F(JournalPrintouts, EveryPrintoutReachesTheLastDocument)
{
    struct Case {
        forms::CheckBox Form46::*box;
        int documents;
    };
    // Each count is one more than the number named above, so a walk that stopped there would miss
    // exactly the last document and fail on the totals.
    for (const Case& c : {Case{&Form46::Check5, 30003}, Case{&Form46::Check1, 100003}}) {
        SCOPED_TRACE(c.documents);
        invoices()->execute("DELETE FROM fakt");
        // The database generates the rows itself in one statement, numbered from 10001, because
        // setDocuments() would run one insert for each of up to 100,003 documents.
        invoices()->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                            "INSERT INTO fakt (Fakturanr, Navn, \"Pris eks\", \"Pris inkl\", Fakturadato) "
                            "SELECT 10000 + i, 'Kund', '1,00', '1,25', '2026-03-01' FROM n",
                            {std::int64_t{c.documents}});
        // An open journal would be used again by selection(), so it is unloaded to have the next
        // one opened over the new rows.
        app.dispatch([&] { app.unload<Form29>(); });
        dialogs->messages.clear();
        printed->documents.clear();
        // The range reaches beyond the highest number, 10000 + 100003 = 110003, so the number
        // printout leaves out no document.
        printRange(c.box, "1", "999999");
        ASSERT_EQ(printed->documents.size(), 1u);
        const auto& pages = printed->documents[0].pages;
        // Each document adds 1,00 and 1,25, so the first total equals the count and the second is
        // the count times 1,25: 30003 documents give 37503,75.
        const std::string n = rt::format(static_cast<double>(c.documents), "###,###");
        // The foot stands on the last page of a printout this long, which is why foot() and its
        // first page are of no use here.
        EXPECT_EQ(test::rowWith(pages.back(), "Exkl. moms:  "), "11:Exkl. moms:  |40:" + n + ",00");
        EXPECT_EQ(test::rowWith(pages.back(), "Inkl. moms: "),
                  "11:Inkl. moms: |40:" + rt::format(c.documents * 1.25, "###,###.00"));
        EXPECT_EQ(app.form<Form29>().Text1.text(), std::to_string(10000 + c.documents)) << "the walk ends on the last";
        EXPECT_TRUE(dialogs->messages.empty());
    }
}

} // namespace
