// "Lägg till, Spara och Skriv Ut" and "Skriv ut Kopia" of the reminder
// windows, on overdue invoices in fakt: the lines added, what is stored
// after a completed, cancelled or failed print, and the copy.
#include "reminders_fixture.h"

#include "invoicing/editor/invoice_editor.h"
#include "platform/forms/driver.h"
#include "platform/printing/display_list.h"

namespace zk::test {
namespace {

using invoicing::Form83;
using invoicing::Form85;
using messages::FormMsgF52;
using messages::FormMsgF55;

// Drives the reminder windows Form83 and Form85 with clicks and typed text, then compares the row
// stored in fakt, the recorded print documents and the editor beneath. A test writes or adjusts a
// document, opens the editor on it, shows the window over the editor and clicks Command2 to add,
// save and print or Command1 for a copy. The order matters: the row must be ready before the
// editor reads it, and a scripted printer answer is queued before the click that uses it. Loops
// that change the stored status or the document unload the editor before the next case.
class ReminderPrintingTest : public RemindersTest {
protected:
    ReminderPrintingTest()
    {
        // The shared document keeps the fixture's defaults: status F and a single line of 10 at
        // 800 with 25 % VAT. It fell due 29 days before the clock's 2026-03-10.
        addDocument({.number = 10001, .dueDate = "2026-02-09"});
    }

    // The reminder window over the document, with the fee, interest and part
    // payment chosen as given; "" leaves an answer "Nej".
    template <typename Dialog = Form83>
    Dialog& prepare(const std::string& feeQuantity, const std::string& feeAmount, const std::string& interest,
                    const std::string& paid = "", const std::string& vat = "25")
    {
        Dialog& w = showDialog<Dialog>();
        // Both dates are typed rather than left to the window's defaults, so the tests can look
        // for them afterwards: Text14 ends up in Purredato and Text1 in Ladr2.
        w.Text14.setText("2026-03-10");
        w.Text1.setText("2026-03-24");
        // The fee quantity alone decides here. When it is empty, Option10 answers "Nej" and
        // feeAmount is ignored; otherwise the fee boxes are filled without choosing an answer
        // first.
        if (feeQuantity.empty()) {
            user.click(w.Option10);
        } else {
            w.Text7.setText(feeQuantity);
            w.Text8.setText(feeAmount);
        }
        // Interest and part payment work the other way round from the fee: they stand at "Nej", so
        // a click on Option1 or Option3 has to switch them on before their boxes are filled.
        if (!interest.empty()) {
            user.click(w.Option1);
            w.Text5.setText(interest);
        }
        // The VAT rate is written only together with a part payment, so the default of 25 has no
        // effect in calls without one.
        if (!paid.empty()) {
            user.click(w.Option3);
            w.paid.setText(paid);
            w.vat.setText(vat);
        }
        return w;
    }

    // The index is tested first, so a print that never happened gives a failed expectation instead
    // of a read past the end. Only the first page is searched.
    bool printedTitle(std::size_t document, const char* title)
    {
        return document < printed->documents.size() &&
               printed->documents[document].pages.at(0).findText(title) != nullptr;
    }
};

// Follows one complete run from a fresh invoice: status F becomes P, the fee and interest are
// appended after the invoice's own line, and the window closes by itself.
TEST_F(ReminderPrintingTest, APrintedReminderGetsItsLinesDatesAndStatusAndIsSaved)
{
    openOn(10001);
    Form83& w = prepare("2", "60", "12,50");
    answerPrinter();
    user.click(w.Command2);

    ASSERT_EQ(printed->documents.size(), 1u);
    EXPECT_TRUE(printedTitle(0, "PÅMINNELSE"));
    EXPECT_NE(printed->documents[0].pages.at(0).findText("Påminnelseavgift"), nullptr);
    EXPECT_FALSE(app.isLoaded<Form83>());
    EXPECT_EQ(stored(10001, "Status"), "P");
    EXPECT_EQ(stored(10001, "Purredato"), "2026-03-10");
    EXPECT_EQ(stored(10001, "Ladr2"), "2026-03-24");
    EXPECT_EQ(stored(10001, "Forfallsdato"), "2026-02-09") << "the invoice's own due date stays";
    // Amounts are stored as numbers, so the typed "12,50" reads back as 12,5. The added lines
    // carry VAT 0, which is why the total is 10000 + 120 + 12,50.
    EXPECT_EQ(storedLines(10001), (std::vector<std::string>{"Konsulttimmar;10;800;25", "Påminnelseavgift;2;60;0",
                                                            "Ränta;1;12,5;0"}));
    // 8000 + 25 % VAT, the fee and the interest without VAT.
    EXPECT_EQ(stored(10001, "Pris inkl"), "10132,50");
    // The editor stays loaded behind the closed window and must agree with the row. The fee's 2 ×
    // 60 gives the 120,00.
    EXPECT_EQ(editor().Text17.text(), "P");
    EXPECT_EQ(editor().g[2].text(), "Ränta");
    EXPECT_EQ(editor().f[1].caption(), "120,00");
}

TEST_F(ReminderPrintingTest, ACollectionNoticePrintsAsOneAndTakesInvoicesRemindersAndNotices)
{
    for (const char* status : {"F", "P", "I"}) {
        SCOPED_TRACE(status);
        // The status is set in the row before the editor opens, because the window works on the
        // document the editor has read. Nothing else is reset, so lines from an earlier pass stay
        // in the row.
        invoices()->execute("UPDATE fakt SET Status = ? WHERE Fakturanr = 10001", {std::string(status)});
        openOn(10001);
        Form85& w = prepare<Form85>("1", "60", "");
        answerPrinter();
        user.click(w.Command2);
        // With no document printed, size() - 1 wraps to the largest value, which printedTitle
        // rejects by its range test, so a missing print fails here without crashing.
        EXPECT_TRUE(printedTitle(printed->documents.size() - 1, "SISTA PÅMINNELSE"));
        EXPECT_EQ(stored(10001, "Status"), "I");
        app.unload<invoicing::Form5>();
    }
}

// No printer answer is queued, and the count of printer dialogs must stay 0: the refusal has to
// come before the dialog. The lower-case "p" shows that the status is compared with regard to
// case.
TEST_F(ReminderPrintingTest, AStatusThatMayNotBecomeOneDoesNothingAndSaysNothing)
{
    struct Case {
        bool collection;
        const char* status;
    } cases[] = {{false, "I"}, {false, "O"}, {false, "p"}, {true, "O"}, {true, "KF"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        invoices()->execute("UPDATE fakt SET Status = ? WHERE Fakturanr = 10001", {std::string(c.status)});
        openOn(10001);
        // The two branches yield unrelated window types, so one is cast to the common base
        // ReminderDialog; the conditional expression can then convert the other.
        invoicing::ReminderDialog& w = c.collection ? static_cast<invoicing::ReminderDialog&>(prepare<Form85>("1", "60", ""))
                                                    : prepare<Form83>("1", "60", "");
        user.click(w.Command2);
        EXPECT_TRUE(w.visible());
        EXPECT_TRUE(printed->documents.empty());
        EXPECT_EQ(dialogs->printerDialogs, 0);
        EXPECT_EQ(storedLines(10001).size(), 1u);
        EXPECT_EQ(stored(10001, "Status"), c.status);
        // The frontmost form must still be the reminder window itself; a notice would stand before
        // it.
        EXPECT_EQ(app.shownForms().front(), &w) << "no notice";
        // A refused click leaves the window open, so the loop closes it before the editor it was
        // shown over.
        w.unload();
        app.unload<invoicing::Form5>();
    }
}

// Each case bills one document and compares the complete list of stored lines. The VAT cases rest
// on 125 / 1,25 = 100: a part payment typed as 125 is stored as 100 when basis is "0" and as 125
// when it is "1".
TEST_F(ReminderPrintingTest, LinesAreBilledAsTheAmountsWereWritten)
{
    struct Case {
        const char* why;
        std::string quantity, amount, interest, paid, basis, eng;
        std::vector<std::string> added;
    } cases[] = {
        {"a fee of half a unit", "0,5", "60", "", "", "0", "Nei", {"Påminnelseavgift;0,5;60;0"}},
        {"interest below one krona", "", "", ",07", "", "0", "Nei", {"Ränta;1;0,07;0"}},
        {"a negative fee, interest or payment adds nothing", "1", "-60", "-5", "-125", "0", "Nei", {}},
        {"a fee quantity of nothing adds no fee", "0", "60", "", "", "0", "Nei", {}},
        {"a part payment excluding VAT is priced without it", "", "", "", "125", "0", "Nei",
         {"Minus delbetalat;-1;100;25"}},
        {"a part payment including VAT is priced as typed", "", "", "", "125", "1", "Nei",
         {"Minus delbetalat;-1;125;25"}},
        {"a part payment of half a krona", "", "", "", "0,50", "1", "Nei", {"Minus delbetalat;-1;0,5;25"}},
        {"all three in their order, English", "1", "60", "10", "125", "0", "Ja",
         {"Less paid;-1;100;25", "Reminderfee;1;60;0", "Interest;1;10;0"}},
        {"English only for exactly Ja", "1", "60", "", "", "0", "ja", {"Påminnelseavgift;1;60;0"}},
    };
    // Every case gets a document number of its own, so lines added by one case cannot show up in
    // the next.
    int number = 20001;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        addDocument({.number = number, .dueDate = "2026-02-09", .pricesIncludeVat = c.basis});
        // The setting outlives a case, so it is written every time; otherwise the "Ja" of one case
        // would still hold in the next.
        settings().Text28.setText(c.eng);
        openOn(number);
        Form83& w = prepare(c.quantity, c.amount, c.interest, c.paid);
        answerPrinter();
        user.click(w.Command2);
        // The document's own line comes first and the added lines follow in the order part
        // payment, fee, interest.
        std::vector<std::string> expected = {"Konsulttimmar;10;800;25"};
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(storedLines(number), expected);
        EXPECT_EQ(stored(number, "Status"), "P");
        app.unload<invoicing::Form5>();
        ++number;
    }
}

// A document has 18 line slots, numbered 0 to 17 in the column names. The three additions compete
// for the free ones in their billing order, and those that find none are dropped while the
// reminder is still stored and printed.
TEST_F(ReminderPrintingTest, LinesTakeTheFirstFreeSlotsAndAreLeftOutWhenNoneIsFree)
{
    // Builds lines that each have a text, since a slot with a text counts as used. "Rad 17"
    // therefore sits in slot 16, the 17th.
    auto filled = [](int count) {
        std::vector<Line> lines;
        for (int j = 0; j < count; ++j)
            lines.push_back({"Rad " + std::to_string(j + 1), "1", "10", "0", "25"});
        return lines;
    };
    struct Case {
        const char* why;
        std::vector<Line> lines;
        std::vector<std::string> lastStored;   // the stored lines from line 16 on
    } cases[] = {
        {"17 used: the part payment takes the last slot", filled(17),
         {"Rad 17;1;10;25", "Minus delbetalat;-1;100;25"}},
        {"18 used: none is added", filled(18), {"Rad 17;1;10;25", "Rad 18;1;10;25"}},
    };
    int number = 20001;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        addDocument({.number = number, .dueDate = "2026-02-09", .lines = c.lines});
        openOn(number);
        Form83& w = prepare("1", "60", "10", "125");
        answerPrinter();
        user.click(w.Command2);
        std::vector<std::string> lines = storedLines(number);
        // Guards the iterator arithmetic below: begin() + 16 is valid only when at least 16 lines
        // were read back.
        ASSERT_GE(lines.size(), 17u);
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 16, lines.end()), c.lastStored);
        EXPECT_EQ(stored(number, "Status"), "P");
        EXPECT_EQ(stored(number, "Purredato"), "2026-03-10");
        // The recorder collects over the whole loop, so document 20001 expects 1 print and 20002
        // expects 2. The second prints although no line could be added.
        EXPECT_EQ(printed->documents.size(), static_cast<std::size_t>(number - 20000));
        app.unload<invoicing::Form5>();
        ++number;
    }

    // 17 used, fee and interest without a part payment: the fee takes the
    // last slot, the interest is left out.
    addDocument({.number = 30001, .dueDate = "2026-02-09", .lines = filled(17)});
    openOn(30001);
    user.click(prepare("1", "60", "10").Command2);
    EXPECT_EQ(storedLines(30001).back(), "Påminnelseavgift;1;60;0");
    EXPECT_EQ(storedLines(30001).size(), 18u);
}

// The third line has no text but leftover figures: 3 at 99, 15 percent, VAT 12. The fee takes that
// slot and replaces text, quantity, price and VAT, while b2 keeps its 15.
TEST_F(ReminderPrintingTest, ASlotIsFreeByItsTextAloneAndKeepsItsPercent)
{
    addDocument({.number = 20001,
                 .dueDate = "2026-02-09",
                 .lines = {{"Konsulttimmar", "10", "800", "0", "25"}, {" ", "", "", "", ""}, {"", "3", "99", "15", "12"}}});
    openOn(20001);
    Form83& w = prepare("2", "60", "");
    answerPrinter();
    user.click(w.Command2);
    // The columns are read one by one because storedLines leaves the percent out. Slot 2 keeps its
    // VAT in d22, following the 20 + j numbering.
    EXPECT_EQ(stored(20001, "i1"), " ") << "a text of one blank uses its slot";
    EXPECT_EQ(stored(20001, "i2"), "Påminnelseavgift");
    EXPECT_EQ(stored(20001, "d2"), "2");
    EXPECT_EQ(stored(20001, "c2"), "60");
    EXPECT_EQ(stored(20001, "d22"), "0");
    EXPECT_EQ(stored(20001, "b2"), "15") << "the slot's percent is not written";
}

// Three tries on the same open window: cancelled, failed, completed. A single fee and a single
// interest line at the end show that the first two tries left nothing behind, in the row or in the
// editor.
TEST_F(ReminderPrintingTest, ACancelledOrFailedPrintLeavesTheDocumentAsItWasAndATryAgainAddsOnce)
{
    openOn(10001);
    Form83& w = prepare("1", "60", "10");
    answerPrinter(1, true);
    user.click(w.Command2);
    EXPECT_TRUE(printed->documents.empty());
    // Asserted rather than expected, since w refers to a form that no longer exists once the
    // window is unloaded.
    ASSERT_TRUE(app.isLoaded<Form83>());
    EXPECT_TRUE(w.visible()) << "the window comes back as the user left it";
    EXPECT_EQ(w.Text5.text(), "10");
    EXPECT_EQ(stored(10001, "Status"), "F");
    EXPECT_EQ(stored(10001, "Purredato"), "");
    EXPECT_EQ(storedLines(10001), std::vector<std::string>{"Konsulttimmar;10;800;25"});
    EXPECT_EQ(editor().g[1].text(), "") << "the editor shows the document as stored";
    EXPECT_EQ(editor().Text17.text(), "F");
    // The 10000,00 is 10 × 800 plus 25 % VAT.
    EXPECT_EQ(editor().f[0].caption(), "10000,00") << "with its line sums";

    // A layout that cannot print: the user is told, the document stays.
    settings().Text18.setText("9");
    // The queued answer is a confirming one, so a cancelled dialog cannot be the reason why the
    // window stays.
    answerPrinter();
    user.click(w.Command2);
    // One message in total also proves that the cancelled try before this raised none.
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(stored(10001, "Status"), "F");
    EXPECT_EQ(storedLines(10001).size(), 1u);

    // Back to the layout the fixture starts with. The fields are not typed again; the window must
    // still hold them.
    settings().Text18.setText("1");
    answerPrinter();
    user.click(w.Command2);
    EXPECT_FALSE(app.isLoaded<Form83>());
    EXPECT_EQ(storedLines(10001), (std::vector<std::string>{"Konsulttimmar;10;800;25", "Påminnelseavgift;1;60;0",
                                                            "Ränta;1;10;0"}));
    EXPECT_EQ(stored(10001, "Status"), "P");
}

TEST_F(ReminderPrintingTest, ASecondReminderBillsItsOwnFeeAgain)
{
    openOn(10001);
    for (int run = 0; run < 2; ++run) {
        // A completed print unloads the window, so each run needs a new one. The editor stays open
        // throughout, and the second run starts from status P.
        Form83& w = prepare("1", "60", "");
        answerPrinter();
        user.click(w.Command2);
    }
    EXPECT_EQ(storedLines(10001), (std::vector<std::string>{"Konsulttimmar;10;800;25", "Påminnelseavgift;1;60;0",
                                                            "Påminnelseavgift;1;60;0"}));
}

// The wording differs between Form83 and Form85 for the same box, so both are listed where the
// texts part. "2026-02-30" has the form of a date but is not a calendar day.
TEST_F(ReminderPrintingTest, FieldsAreTestedBeforeAnythingIsChanged)
{
    struct Case {
        bool collection;
        const char* field;
        const char* typed;
        std::string expected;
    } cases[] = {
        {false, "Text7", "x", "Vänligen korrigera Antal | Antal måste vara ett tal. Vänligen korrigera detta."},
        {false, "Text8", "x", "Vänligen korrigera Belopp | Belopp måste vara ett tal. Vänligen korrigera detta."},
        {false, "Text9", "x", "Vänligen korrigera Belopp | Belopp måste vara ett tal. Vänligen korrigera detta."},
        {false, "Text10", "x", "Vänligen korrigera Moms | Momssats måste vara ett tal. Vänligen korrigera detta."},
        {true, "Text10", "x", "Vänligen korrigera moms | Moms måste vara ett tal. Vänligen korrigera detta."},
        {false, "Text5", "x",
         "Vänligen korrigera Räntan | Räntbeloppet måste vara ett tal. Vänligen korrigera detta."},
        {true, "Text5", "x",
         "Vänligen korrigera Räntan | Räntebeloppet måste vara ett tal. Vänligen korrigera detta."},
        {false, "Text12", "fjorton",
         "Vänligen korrigera Fristen | Betalningstid måste vara ett tal. Vänligen korrigera detta."},
        {false, "Text14", "2026-02-30",
         "Vänligen korrigera Datumet | Påminnelsedatumet måste vara ett tal. Vänligen korrigera detta."},
        {true, "Text14", "igår",
         "Vänligen korrigera Datumet | Påminnelsedatum måste vara ett tal. Vänligen korrigera detta."},
        {false, "Text1", "snart",
         "Vänligen korrigera Datumet | Förfallodag måste vara ett tal. Vänligen korrigera detta."},
    };
    openOn(10001);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.collection ? "Form85 " : "Form83 ") + c.field);
        invoicing::ReminderDialog& w = c.collection ? static_cast<invoicing::ReminderDialog&>(prepare<Form85>("1", "60", ""))
                                                    : prepare<Form83>("1", "60", "");
        // Tested whatever the answers: the part payment and interest are "Nej".
        static_cast<forms::TextBox&>(*w.control(c.field)).setText(c.typed);
        user.click(w.Command2);
        // notice() gives "" when the window is not shown, so a missing notice fails this
        // comparison as well.
        EXPECT_EQ(notice<FormMsgF55>(), c.expected);
        EXPECT_TRUE(w.visible());
        // The notice is closed before the next case; left open, it could be taken for the answer
        // to the next wrong field.
        app.unload<FormMsgF55>();
        w.unload();
    }
    // Checked after all cases: not one of them got as far as the printer dialog.
    EXPECT_EQ(dialogs->printerDialogs, 0);
    EXPECT_EQ(stored(10001, "Status"), "F");
}

// Unlike a cancelled print, a failed save does not bring the reminder window back. The 31
// characters exceed the column by one, so the row must keep status F.
TEST_F(ReminderPrintingTest, ASaveThatFailsIsToldAndTheWindowCloses)
{
    invoicing::Form5& e = openOn(10001);
    e.Text15.setText(std::string(31, 'x'));   // Kontakt takes 30 characters
    Form83& w = prepare("1", "60", "");
    user.click(w.Command2);
    EXPECT_TRUE(messages::isShown<messages::FormMsgF5>(app));
    EXPECT_FALSE(app.isLoaded<Form83>());
    EXPECT_TRUE(printed->documents.empty());
    EXPECT_EQ(stored(10001, "Status"), "F");
    EXPECT_EQ(e.c[1].text(), "") << "the zeros of the save are gone again";
}

// The stored dates differ on purpose from the 2026-03-10 and 2026-03-24 that prepare() types, so
// the page and the row show which pair was used.
TEST_F(ReminderPrintingTest, ACopyPrintsTheReminderAsItStandsOncePerCopy)
{
    addDocument({.number = 20001,
                 .dueDate = "2026-02-09",
                 .status = "P",
                 .lines = {{"Konsulttimmar", "10", "800", "0", "25"}, {"Påminnelseavgift", "1", "60", "0", "0"},
                           {"Frakt", "", "100", "", ""}}});
    invoices()->execute("UPDATE fakt SET Purredato = '2026-03-01', Ladr2 = '2026-03-15' WHERE Fakturanr = 20001");
    openOn(20001);
    Form83& w = prepare("1", "60", "10");   // the fee and interest are not read
    answerPrinter(2);
    user.click(w.Command1);
    ASSERT_EQ(printed->documents.size(), 2u);
    EXPECT_TRUE(printedTitle(1, "PÅMINNELSE"));
    EXPECT_NE(printed->documents[0].pages.at(0).findText("2026-03-15"), nullptr);
    EXPECT_FALSE(app.isLoaded<Form83>());
    EXPECT_EQ(stored(20001, "Status"), "P");
    EXPECT_EQ(stored(20001, "Purredato"), "2026-03-01");
    // "Frakt" was written with empty quantity and VAT and reads back with 0 in both, so the row is
    // saved on this path too. No fee or interest line is added.
    EXPECT_EQ(storedLines(20001), (std::vector<std::string>{"Konsulttimmar;10;800;25", "Påminnelseavgift;1;60;0",
                                                            "Frakt;0;100;0"}));
    EXPECT_EQ(editor().Label63.caption(), "");
}

// Each window copies only its own kind: Form83 needs exactly "P", and Form85 turns "P" away. The
// fields are left untouched, as the refusal depends on the status alone.
TEST_F(ReminderPrintingTest, ACopyOfSomethingElseIsRefused)
{
    struct Case {
        bool collection;
        const char* status;
        std::string expected;
    } cases[] = {
        {false, "F",
         "Kopia kan endast skrivas ut av en Påminnelse | Dvs. status måste vara P (Påminnelse). Om status är F "
         "(Faktura), välj Lägg till, Spara och Skriv Ut."},
        {false, "p", "Kopia kan endast skrivas ut av en Påminnelse | Dvs. status måste vara P (Påminnelse). Om "
                     "status är F (Faktura), välj Lägg till, Spara och Skriv Ut."},
        {true, "P", "Kopia kan endast skrivas ut av ett Inkassovarsel. | Om status är F (Faktura) eller P "
                    "(Påminnelse), välj Lägg till, Spara och Skriv Ut. Vänligen korrigera detta."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        invoices()->execute("UPDATE fakt SET Status = ? WHERE Fakturanr = 10001", {std::string(c.status)});
        openOn(10001);
        invoicing::ReminderDialog& w = c.collection ? static_cast<invoicing::ReminderDialog&>(showDialog<Form85>())
                                                    : showDialog<Form83>();
        user.click(w.Command1);
        EXPECT_EQ(notice<FormMsgF52>(), c.expected);
        EXPECT_TRUE(w.visible());
        EXPECT_TRUE(printed->documents.empty());
        app.unload<FormMsgF52>();
        w.unload();
        app.unload<invoicing::Form5>();
    }
}

TEST_F(ReminderPrintingTest, ACancelledCopyPrintsNothingAndShowsTheWindowAgain)
{
    // Form85 copies only a document of status I, so the row is prepared for the click to reach the
    // printer dialog.
    invoices()->execute("UPDATE fakt SET Status = 'I' WHERE Fakturanr = 10001");
    openOn(10001);
    Form85& w = showDialog<Form85>();
    answerPrinter(1, true);
    user.click(w.Command1);
    EXPECT_TRUE(printed->documents.empty());
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(stored(10001, "Status"), "I");
}

} // namespace
} // namespace zk::test
