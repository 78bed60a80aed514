// The customer picker opened from the invoice editor (and, through the quote
// seam, from a quote editor): searching, browsing and writing the customer
// into the open document.
#include "customers/customers_fixture.h"

#include "customers/customer_picker.h"
#include "customers/quote_stand_in.h"
#include "invoicing/editor/invoice_editor.h"
#include "messages/message_windows.h"

using namespace zk;
using customers::Form7;

namespace {

// Opens the customer picker over an invoice or a quote, moves it to a customer by its buttons or a
// search, and checks what reaches the fields of the open document. For invoices the way is
// openEditor, openPicker, then Command1 or Enter; for the quote the picker is shown directly and
// told its mode through a label. Customer numbers are copied when the settings form says "Ja", and
// payment days when the customer has them and the document is an invoice.
class CustomerPicker : public test::CustomersTest {
protected:
    CustomerPicker()
    {
        // Stored out of name order; the picker goes Andersson, Berg HB, Cedergren AB. The numbers
        // 1, 10 and 100 each begin the next, so a search by first digits would show itself.
        // Cedergren AB is the one with payment days, and Berg HB has single blanks in two delivery
        // fields, which must be copied as they are.
        setCustomers({{{"Navn", "Cedergren AB"}, {"Felt1", "100"}, {"Adr1", "Gatan 3"}, {"Betbet", "20"}},
                      {{"Navn", "Berg HB"}, {"Felt1", "10"}, {"Adr1", "Vägen 1"}, {"Adr2", "Box 2"},
                       {"Postnr", "411 05"}, {"Sted", "Göteborg"}, {"Kontakt", "Lars"}, {"Email", "lars@berg.se"},
                       {"Ladr", "Hamnen 7"}, {"Lpostnr", " "}, {"Lsted", " "}},
                      {{"Navn", "Andersson"}, {"Felt1", "1"}}});
    }
    invoicing::Form5& openEditor()
    {
        app.dispatch([&] { app::visFakturor(app); });
        return app.form<invoicing::Form5>();
    }
    Form7& openPicker(invoicing::Form5& editor)
    {
        user.click(editor.Command4);
        return app.form<Form7>();
    }
};

} // namespace

TEST_F(CustomerPicker, TheEditorOpensItOnTheFirstCustomerWithItsHelp)
{
    // The size is set before the picker opens, because its place is worked out from it: centred,
    // then moved 3300 to the left and 550 down.
    app.screen().width = 20000;
    app.screen().height = 12000;
    auto& editor = openEditor();
    auto& picker = openPicker(editor);
    EXPECT_TRUE(picker.visible());
    EXPECT_EQ(picker.caption(), "Hämta in Kund");
    EXPECT_EQ(picker.Text1.text(), "Andersson");
    EXPECT_FALSE(picker.quoteMode());
    EXPECT_FALSE(picker.Text9.visible()) << "customer numbers are off";
    EXPECT_FALSE(picker.Text2.visible());
    EXPECT_TRUE(picker.Text1.locked());
    EXPECT_EQ(picker.left(), (20000 - picker.width()) / 2 - 3300);
    EXPECT_EQ(picker.top(), (12000 - picker.height()) / 2 + 550);
    // The delivered company has help texts on.
    EXPECT_TRUE(picker.Text20.visible());
    EXPECT_EQ(picker.Text20.top(), 3680);
    EXPECT_EQ(picker.Text20.text(), "Skriv in de första bokstäverna i kundens namn för att finna kunden. Du kan också "
                                    "bläddra mellan kunderna med knapparna.");
    user.mouseMove(picker.Command1);
    EXPECT_EQ(picker.Text20.text(), "Klicka här (Hämta In) för att hämta in kunden i fakturan. Om du inte vill ha "
                                    "hjälptexter - Stäng av dem på Mitt Företag.");
    user.mouseMove(picker);
    EXPECT_FALSE(picker.Text20.visible());
}

TEST_F(CustomerPicker, HamtaInWritesTheCustomerIntoTheInvoiceAndCloses)
{
    auto& editor = openEditor();
    // Values that Berg HB must leave alone: that customer has no payment days, and customer
    // numbers are still off.
    app.dispatch([&] {
        editor.Text12.setText("30");
        editor.Text16.setText("K-9");
        editor.Text7.setText("2026-04-01");
    });
    auto& picker = openPicker(editor);
    user.click(picker.Command15);
    EXPECT_EQ(picker.Text1.text(), "Berg HB");
    user.click(picker.Command1);
    EXPECT_FALSE(app.isLoaded<Form7>());
    const std::pair<const forms::TextBox*, const char*> expected[] = {
        {&editor.Text1, "Berg HB"},   {&editor.Text2, "Vägen 1"},   {&editor.Text3, "Box 2"},
        {&editor.Text4, "411 05"},    {&editor.Text11, "Göteborg"}, {&editor.Text15, "Lars"},
        {&editor.Text19, "Hamnen 7"}, {&editor.Text21, " "},        {&editor.Text18, " "},
        {&editor.Text25, "lars@berg.se"},
        {&editor.Text12, "30"},       // the customer has no payment days
        {&editor.Text16, "K-9"},      // customer numbers are off
        {&editor.Text7, "2026-04-01"} // no recalculation
    };
    for (const auto& [box, text] : expected)
        EXPECT_EQ(box->text(), text) << box->name();

    // Another customer replaces every copied field, empty ones included.
    app.form<settings::Form6>().Text5.setText("Ja");
    // The picker opens on the first customer again and not on the one taken last, so Command12 is
    // used to go to the last by name.
    auto& again = openPicker(editor);
    EXPECT_TRUE(again.Text9.visible());
    user.click(again.Command12);
    EXPECT_EQ(again.Text1.text(), "Cedergren AB");
    user.click(again.Command1);
    EXPECT_EQ(editor.Text1.text(), "Cedergren AB");
    EXPECT_EQ(editor.Text3.text(), "");
    EXPECT_EQ(editor.Text25.text(), "");
    EXPECT_EQ(editor.Text12.text(), "20") << "the customer's payment days";
    EXPECT_EQ(editor.Text7.text(), rt::shortDate(rt::addDays(rt::cdate(editor.Text6.text()), 20)))
        << "the due date follows them";
    EXPECT_EQ(editor.Text16.text(), "100") << "the customer number, with customer numbers on";
}

TEST_F(CustomerPicker, SearchesFindByTheFirstLettersOrTheWholeNumber)
{
    app.form<settings::Form6>().Text5.setText("Ja");
    auto& picker = openPicker(openEditor());
    struct Case {
        forms::TextBox Form7::*box;
        const char* typed;
        const char* shown;
    };
    // Setting the text is enough to search, without Enter. "10" must give Berg HB although 100
    // begins with it. "Ö" and "7" find nobody, and Cedergren AB, already shown by the case before
    // each of them, is still shown; keep that in mind when changing their order.
    const Case cases[] = {{&Form7::Text4, "B", "Berg HB"},  {&Form7::Text4, "c'", "Cedergren AB"},
                          {&Form7::Text4, "Ö", "Cedergren AB"}, {&Form7::Text9, "10", "Berg HB"},
                          {&Form7::Text9, "100", "Cedergren AB"}, {&Form7::Text9, "7", "Cedergren AB"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        app.dispatch([&] { (picker.*c.box).setText(c.typed); });
        EXPECT_EQ(picker.Text1.text(), c.shown);
    }
    // The name box was last given "Ö", which no name reaches, so Enter has no customer to take and
    // the picker stays open.
    user.type(picker.Text4, "\r");
    EXPECT_TRUE(picker.visible()) << "Enter searches, is swallowed, and takes nothing when no name is reached";
    EXPECT_TRUE(dialogs->messages.empty());
}

// Enter in the name search takes the customer it found into the invoice,
// as "Hämta In" does.
TEST_F(CustomerPicker, EnterInTheNameSearchTakesTheCustomerFound)
{
    auto& editor = openEditor();
    auto& picker = openPicker(editor);
    user.type(picker.Text4, "be\r");
    EXPECT_FALSE(app.isLoaded<Form7>());
    EXPECT_EQ(editor.Text1.text(), "Berg HB");
    EXPECT_EQ(editor.Text2.text(), "Vägen 1");
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(CustomerPicker, AClosedEditorGetsNothingAndThePickerCloses)
{
    auto& editor = openEditor();
    auto& picker = openPicker(editor);
    app.dispatch([&] { app.unload<invoicing::Form5>(); });
    // The picker has to look whether the editor is still loaded before it writes; asking for the
    // form outright could load a new one unseen.
    user.click(picker.Command1);
    EXPECT_FALSE(app.isLoaded<Form7>());
    EXPECT_FALSE(app.isLoaded<invoicing::Form5>()) << "no editor is loaded hidden to be written into";
}

TEST_F(CustomerPicker, InQuoteModeTheQuoteGetsTheCustomerWithoutPaymentDays)
{
    // A local of the whole test, so that the quote target is registered when the customer is
    // taken.
    test::QuoteTargetRegistration registration;
    app.form<settings::Form6>().Text5.setText("Ja");
    auto& quote = app.show<test::QuoteEditorStandIn>();
    app.dispatch([&] {
        app.show<Form7>();
        app.form<Form7>().Label15.setCaption(Form7::kQuoteMode);
    });
    auto& picker = app.form<Form7>();
    // Cedergren AB has 20 payment days, so there would be something to copy and recalculate if the
    // quote were treated as an invoice.
    user.click(picker.Command12);
    user.mouseMove(picker.Command1);
    EXPECT_EQ(picker.Text20.text(), "Klicka här (Hämta In) för att hämta in kunden i offerten. Om du inte vill ha "
                                    "hjälptexter - Stäng av dem på Mitt Företag.");
    user.click(picker.Command1);
    EXPECT_FALSE(app.isLoaded<Form7>());
    EXPECT_EQ(quote.Text1.text(), "Cedergren AB");
    EXPECT_EQ(quote.Text2.text(), "Gatan 3");
    EXPECT_EQ(quote.Text16.text(), "100");
    EXPECT_EQ(quote.recalculations, 0);
    EXPECT_FALSE(app.isLoaded<invoicing::Form5>());
}
