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

TEST_F(DocumentNumbers, ANumberThatIsNotTheCustomersIsReportedAndNothingOpens)
{
    auto& w = openRegister();
    for (int place : {1, 2}) {
        SCOPED_TRACE(place);
        user.dblClick(w.a[place]);
        EXPECT_TRUE(w.visible());
        EXPECT_FALSE(app.isLoaded<invoicing::Form5>());
        ASSERT_TRUE(shown<messages::FormMsgF55>());
        EXPECT_EQ(app.form<messages::FormMsgF55>().caption(), "Fakturanumret finns inte");
        user.click(app.form<messages::FormMsgF55>().Command2);
    }
    // A place without a number does nothing.
    user.dblClick(w.a[3]);
    EXPECT_TRUE(w.visible());
    EXPECT_FALSE(shown<messages::FormMsgF55>());
}
