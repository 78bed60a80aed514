// A customer's document numbers opened from the register's list into the
// invoice editor.
#include "customers/customers_fixture.h"

#include "invoicing/editor/invoice_editor.h"
#include "messages/message_windows.h"

using namespace zk;

namespace {

class DocumentNumbers : public test::CustomersTest {
protected:
    // The delivered documents 1 to 4 name these customers; Andersson's list
    // also holds a number of Berg's and one no document has.
    DocumentNumbers()
    {
        setCustomers({{{"Navn", "andersson bygg ab"}, {"a0", "1"}, {"a1", "2"}, {"a2", "99999"}},
                      {{"Navn", "Berg & Söner HB"}, {"a0", "2"}},
                      {{"Navn", "Café Solrosen"}}});
    }
};

} // namespace

TEST_F(DocumentNumbers, ADoubleClickOpensTheCustomersDocumentAndClosesTheRegister)
{
    auto& w = openRegister();
    user.type(w.Text15, "Erik");
    user.dblClick(w.a[0]);
    EXPECT_FALSE(app.isLoaded<customers::Form8>());
    ASSERT_TRUE(app.isLoaded<invoicing::Form5>());
    auto& editor = app.form<invoicing::Form5>();
    EXPECT_TRUE(editor.visible());
    EXPECT_EQ(editor.Text8.text(), "1");
    EXPECT_EQ(editor.Text1.text(), "Andersson Bygg AB");
    EXPECT_EQ(editor.Label26.caption(), "7062,50") << "recalculated";
    EXPECT_EQ(storedOf("andersson bygg ab", "Kontakt"), "Erik") << "the register wrote its customer as it closed";
}

// A number of another customer's document and one that no document carries
// are told as what they are, and nothing opens.
TEST_F(DocumentNumbers, ANumberThatIsNotTheCustomersIsReportedAndNothingOpens)
{
    struct Case {
        int place;
        const char* caption;
        const char* text;
    };
    const Case cases[] = {
        {1, "Fakturan tillhör en annan kund",
         "Faktura eller order nummer 2 tillhör en annan kund. Numret i listan kan vara en offerts nummer."},
        {2, "Fakturanumret finns inte", "Det finns ingen faktura eller order med nummer 99999."},
    };
    auto& w = openRegister();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        user.dblClick(w.a[c.place]);
        EXPECT_TRUE(w.visible());
        EXPECT_FALSE(app.isLoaded<invoicing::Form5>());
        ASSERT_TRUE(shown<messages::FormMsgF55>());
        EXPECT_EQ(app.form<messages::FormMsgF55>().caption(), c.caption);
        EXPECT_EQ(app.form<messages::FormMsgF55>().Label7.caption(), c.text);
        user.click(app.form<messages::FormMsgF55>().Command2);
    }
    // A place without a number does nothing.
    user.dblClick(w.a[3]);
    EXPECT_TRUE(w.visible());
    EXPECT_FALSE(shown<messages::FormMsgF55>());
}

// Whose a document is: by the customer number it carries, else by its name;
// a customer renamed in the register keeps the documents saved under its
// old name, while a name another customer carries stays that customer's.
TEST_F(DocumentNumbers, ARenamedCustomerKeepsItsDocuments)
{
    struct Case {
        const char* what;
        const char* documentNumber;   // Kundnr of document 1, named "Andersson Bygg AB"
        const char* holder;           // the customer whose list holds 1, first in name order
        const char* holderNumber;     // its Felt1
        const char* other;            // a second customer
        const char* typed;            // typed over the holder's name, not yet saved
        bool opens;
    };
    const Case cases[] = {
        {"renamed", "", "Ahlberg Bygg AB", "", "Café Solrosen", "", true},
        {"renamed, not yet saved", "", "Andersson Bygg AB", "", "Café Solrosen", "Ahlberg Bygg AB", true},
        {"the document carries its number", "7", "Ahlberg Bygg AB", "7", "Andersson Bygg AB", "", true},
        {"the document carries another number", "8", "Ahlberg Bygg AB", "7", "Café Solrosen", "", false},
        {"its name is another customer's", "", "Ahlberg Bygg AB", "", "Andersson Bygg AB", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data::openWindowsPath("C:\\Tavrino\\fakt.mdb")
            ->execute("UPDATE fakt SET Kundnr = ? WHERE Fakturanr = 1", {std::string(c.documentNumber)});
        setCustomers({{{"Navn", c.holder}, {"Felt1", c.holderNumber}, {"a0", "1"}},
                      {{"Navn", c.other}},
                      {{"Navn", "Berg & Söner HB"}, {"a0", "2"}}});
        auto& w = openRegister();
        ASSERT_EQ(w.Text1.text(), c.holder);
        if (*c.typed) {
            user.select(w.Text1, 0, 100);
            user.type(w.Text1, c.typed);
        }
        user.dblClick(w.a[0]);
        EXPECT_EQ(app.isLoaded<invoicing::Form5>(), c.opens);
        if (c.opens)
            EXPECT_EQ(app.form<invoicing::Form5>().Text8.text(), "1");
        else
            EXPECT_EQ(app.form<messages::FormMsgF55>().caption(), "Fakturan tillhör en annan kund");
        app.dispatch([&] {
            for (forms::Form* f : app.loadedForms())
                app.unloadForm(*f);
        });
    }
}
