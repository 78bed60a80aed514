// "Skapa Faktura": a quote becomes a new document of the invoice editor,
// numbered by the invoice series, with the quote's customer and lines in
// rebate mode; its customer is registered with the quote's number.
#include "quotes_fixture.h"

#include "customers/customer_register.h"
#include "invoicing/editor/invoice_editor.h"
#include "messages/message_windows.h"
#include "quotes/quote_to_invoice.h"

namespace zk::test {
namespace {

using invoicing::Form5;
using quotes::Form3002;
using quotes::Form3005;

// Turns a quote into an invoice the way a user does, by clicks from the quote editor through the
// dialog Form3002 to the invoice editor Form5, then checks the windows and the quote, invoice and
// customer files. Making an invoice closes the quote editor, so a test that converts several times
// opens it again for each round. Settings and typed texts have to be in place before the clicks,
// because the invoice is filled during them. The later tests cover a refusal, a quote without a
// name and a cancelled dialog.
class QuoteToInvoiceTest : public QuoteTest {
protected:
    // "Skapa Faktura" of the editor, then of the dialog.
    void clickSkapaFaktura()
    {
        // Both buttons are called Command2: this one belongs to the quote editor and brings up the
        // dialog, the one below belongs to the dialog and starts the conversion. The quote editor
        // must already be open.
        user.click(editor().Command2);
        auto& dialog = app.form<Form3002>();
        EXPECT_TRUE(dialog.visible());
        user.click(dialog.Command2);
    }
    // Fits only a conversion that is expected to succeed, since it hands back the invoice editor.
    // A test of a refusal calls clickSkapaFaktura and then checks that no Form5 is loaded.
    Form5& makeInvoice()
    {
        clickSkapaFaktura();
        return app.form<Form5>();
    }
};

TEST_F(QuoteToInvoiceTest, TheInvoiceShowsTheQuotesCustomerLinesAndTotals)
{
    Form3005& q = openEditor();
    app.dispatch([&] {
        // This asks for the opposite of the "Rabatt %" expected below, so the test also shows that
        // a converted quote does not take its mode from the setting.
        settings().Text45.setText("Ja");   // mark-ups for new orders
        q.Text19.setText("Bakgården");
        q.Text22.setText("2026-04-01");
        q.Check1.setValue(1);              // accepted
    });
    Form5& invoice = makeInvoice();

    EXPECT_FALSE(app.isLoaded<Form3005>());
    EXPECT_FALSE(app.isLoaded<Form3002>());
    EXPECT_FALSE(app.isLoaded<customers::Form8>());
    EXPECT_TRUE(invoice.visible());
    EXPECT_EQ(storedQuote(10002, "Ladr"), "Bakgården") << "the quote is saved";
    EXPECT_EQ(storedQuote(10002, "Betalt"), "Ja");

    EXPECT_EQ(invoice.Data1.recordset().editMode(), data::EditMode::AddNew);
    // The quote is 10002; a number copied from it would show up here.
    EXPECT_EQ(invoice.Text8.text(), "10001");
    EXPECT_EQ(invoice.Label62.caption(), "1");
    EXPECT_EQ(invoice.Text1.text(), "Café Solrosen");
    EXPECT_EQ(invoice.Text2.text(), "Torget 3");
    EXPECT_EQ(invoice.Text15.text(), "Anna Lind");
    EXPECT_EQ(invoice.Text16.text(), "3");
    EXPECT_EQ(invoice.Text13.text(), "Anna Berg");
    EXPECT_EQ(invoice.Text19.text(), "Bakgården");
    EXPECT_EQ(invoice.Text22.text(), "2026-04-01");
    EXPECT_EQ(invoice.Text17.text(), "O");
    EXPECT_EQ(invoice.Text9.text(), "Nej") << "an accepted quote is not a paid invoice";
    EXPECT_EQ(invoice.Text12.text(), "30");
    EXPECT_EQ(invoice.Text6.text(), "2026-03-10");
    // 10 March, the fixture's fixed day, plus 30 payment days is 9 April.
    EXPECT_EQ(invoice.Text7.text(), "2026-04-09");
    EXPECT_EQ(invoice.Label67.caption(), "0") << "the quote's percent stays a rebate";
    EXPECT_EQ(invoice.Label37.caption(), "Rabatt %");
    EXPECT_EQ(invoice.Label64.caption(), "0");
    EXPECT_EQ(invoice.g[1].text(), "Installation");
    EXPECT_EQ(invoice.b[1].text(), "20");
    EXPECT_EQ(invoice.a[1].text(), "25");
    EXPECT_EQ(invoice.e[0].caption(), "5200,00");
    EXPECT_EQ(invoice.f[1].caption(), "900,00");
    // The 20 percent rebate shows here, not in the line's own 900,00: 900 less 180 is 720, and
    // 5200 + 720 = 5920. Adding 25 percent, 1480, gives the 7400 below.
    EXPECT_EQ(invoice.Label17.caption(), "5920,00");
    EXPECT_EQ(invoice.Label26.caption(), "7400,00");
    EXPECT_EQ(storedCustomer("Café Solrosen", "a1"), "10002") << "registered with the quote's number";
    EXPECT_EQ(count(*invoicesFile(), "fakt"), 4) << "the invoice waits to be saved in its editor";

    // Saved in the invoice editor it keeps the same lines and totals.
    user.click(invoice.Command10);
    EXPECT_EQ(storedInvoice(10001, "Navn"), "Café Solrosen");
    EXPECT_EQ(storedInvoice(10001, "Pris inkl"), "7400,00");
    EXPECT_EQ(storedInvoice(10001, "Rabatt eks"), "0");
    EXPECT_EQ(storedInvoice(10001, "b1"), "20");
}

TEST_F(QuoteToInvoiceTest, TheInvoiceIsNumberedByTheInvoiceSeries)
{
    // The last stored invoice is number 4, so 5 is the next in the series. With res3 "2" the start
    // in res4 is taken only when it lies ahead: 20000 is used as it stands, while 3 is already
    // passed and gives 5. The marker is "3" in both cases.
    const struct {
        const char* res3;
        const char* res4;
        const char* number;
        const char* marker;   // nyttNummer, "" when it is not set
    } cases[] = {
        {"0", "", "10001", "1"},
        {"2", "20000", "20000", "3"},
        {"2", "3", "5", "3"},
        {"1", "", "5", ""},
        {"3", "4", "5", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.res3) + "/" + c.res4);
        Form3005& q = openEditor();
        app.dispatch([&] {
            settings().Text42.setText(c.res3);
            settings().Text43.setText(c.res4);
        });
        (void)q;
        Form5& invoice = makeInvoice();
        EXPECT_EQ(invoice.Text8.text(), c.number);
        EXPECT_EQ(invoice.Label62.caption(), c.marker);
        // The invoice is dropped without a click on its save button, so the next case again finds
        // 4 as the last number. A stored 20000 would spoil every case after it.
        app.dispatch([&] {
            invoice.forkastEndringer();
            app.unload<Form5>();
        });
    }
}

TEST_F(QuoteToInvoiceTest, PaymentDaysAndThePriceBasisComeFromTheSettings)
{
    // "Ja" and a blank mvainst give the basis "1" and "0"; "Jo" is a spelling neither reading
    // knows and leaves the basis empty. For betbet both "Nei" and the short "n" lead to 14 days
    // instead of 30.
    const struct {
        const char* betbet;
        const char* mvainst;
        const char* days;
        const char* basis;
    } cases[] = {
        {"Nei", "Ja", "14", "1"},
        {"Ja", "", "30", "0"},
        {"n", "Jo", "14", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.betbet) + "/" + c.mvainst);
        openEditor();
        app.dispatch([&] {
            settings().Text20.setText(c.betbet);
            settings().Text8.setText(c.mvainst);
        });
        Form5& invoice = makeInvoice();
        EXPECT_EQ(invoice.Text12.text(), c.days);
        EXPECT_EQ(invoice.Label64.caption(), c.basis);
        app.dispatch([&] {
            invoice.forkastEndringer();
            app.unload<Form5>();
        });
    }
}

TEST_F(QuoteToInvoiceTest, ABlankLastInvoiceRefusesBeforeAnythingIsWritten)
{
    invoicesFile()->execute("UPDATE fakt SET Navn = '' WHERE Fakturanr = 4");
    Form3005& q = openEditor();
    // Typed but not saved: the stored contact must still be "Anna Lind" afterwards, which shows
    // that the refusal comes before the quote is written.
    app.dispatch([&] { q.Text15.setText("Inte sparad"); });
    clickSkapaFaktura();
    auto& notice = app.form<messages::FormMsgF52>();
    EXPECT_TRUE(notice.visible());
    EXPECT_EQ(notice.caption(), "En existerande faktura / order verkar vara blank");
    EXPECT_EQ(notice.Label7.caption(),
              "En existerande faktura/order verkar vara blank. Vänligen gå till Fakturor och korrigera detta först.");
    EXPECT_FALSE(app.isLoaded<Form3002>());
    EXPECT_FALSE(app.isLoaded<Form5>());
    EXPECT_TRUE(q.visible());
    EXPECT_EQ(storedQuote(10002, "Kontakt"), "Anna Lind");
    EXPECT_EQ(count(*invoicesFile(), "fakt"), 4);
    EXPECT_EQ(storedCustomer("Café Solrosen", "a1"), "");
}

TEST_F(QuoteToInvoiceTest, AQuoteWithoutANameRegistersNoCustomer)
{
    // Counted before the conversion, so the test does not depend on how many customers the
    // installation is delivered with.
    const int customers = count(*customersFile(), "Kunde");
    Form3005& q = openEditor();
    app.dispatch([&] { q.Text1.setText(""); });
    Form5& invoice = makeInvoice();
    EXPECT_TRUE(invoice.visible());
    EXPECT_EQ(invoice.Text1.text(), "");
    EXPECT_EQ(count(*customersFile(), "Kunde"), customers);
}

TEST_F(QuoteToInvoiceTest, GaTillbakaOnlyClosesTheDialog)
{
    Form3005& q = openEditor();
    // Clicked directly, since clickSkapaFaktura would go on to confirm the dialog.
    user.click(q.Command2);
    user.click(app.form<Form3002>().Command3);
    EXPECT_FALSE(app.isLoaded<Form3002>());
    EXPECT_FALSE(app.isLoaded<Form5>());
    EXPECT_TRUE(q.visible());
}

} // namespace
} // namespace zk::test
