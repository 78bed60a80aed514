// The customer and product pickers opened from the quote editor write into
// the open quote.
#include "quotes_fixture.h"

#include "customers/customer_picker.h"
#include "invoicing/editor/invoice_editor.h"
#include "pricelist/product_picker.h"

namespace zk::test {
namespace {

using quotes::Form3005;

// Drives the two pickers by clicks in the open quote editor and reads the outcome from the
// editor's own cells. Both tests step the picker to a record with Command13, note what it shows
// and take it over with Command1. The customer picker unloads itself after the choice and leaves
// the sums as they were. The product picker stays open and has the quote recalculated, so several
// products can be taken one after another.
TEST_F(QuoteTest, TheCustomerPickerWritesTheCustomerIntoTheQuote)
{
    Form3005& e = openEditor();
    app.dispatch([&] {
        settings().Text5.setText("Ja");
        e.Text5.setText("");
    });
    user.click(e.Command4);
    auto& picker = app.form<customers::Form7>();
    ASSERT_TRUE(picker.visible());
    EXPECT_TRUE(picker.quoteMode());
    user.click(picker.Command13);   // the first customer in name order
    // Copied before Command1, because that click unloads the picker and the reference must not be
    // used afterwards.
    const std::string name = picker.Text1.text();
    const std::string town = picker.Text5.text();
    const std::string number = picker.Text2.text();
    user.click(picker.Command1);

    EXPECT_FALSE(app.isLoaded<customers::Form7>());
    EXPECT_FALSE(app.isLoaded<invoicing::Form5>()) << "the invoice editor is left alone";
    EXPECT_EQ(e.Text1.text(), name);
    EXPECT_EQ(e.Text11.text(), town);
    EXPECT_EQ(e.Text16.text(), number);
    EXPECT_EQ(e.Label26.caption(), "7400,00") << "the picker does not recalculate";
}

TEST_F(QuoteTest, TheProductPickerFillsTheFirstFreeLineAndRecalculates)
{
    Form3005& e = openEditor();
    user.click(e.Command5);
    auto& picker = app.form<pricelist::Form10>();
    ASSERT_TRUE(picker.visible());
    EXPECT_TRUE(picker.quoteMode());
    EXPECT_FALSE(picker.Command2.visible());
    EXPECT_EQ(picker.height(), 4740);
    user.click(picker.Command13);
    const std::string product = picker.Text1.text();
    user.click(picker.Command1);

    EXPECT_TRUE(picker.visible()) << "the picker stays open";
    // Rows count from 0 and the open quote fills the first two, so index 2 is the first free line.
    EXPECT_EQ(e.g[2].text(), product);
    EXPECT_EQ(e.d[2].text(), "1");
    EXPECT_EQ(e.c[2].text(), picker.Text3.text());
    EXPECT_EQ(e.a[2].text(), "25") << "the recalculation gave the line the default VAT";
    EXPECT_FALSE(e.f[2].caption().empty());

    // With every line taken nothing is written, and the quote is recalculated.
    app.dispatch([&] {
        for (int row = 0; row < quotes::kLines; ++row)
            if (e.g[row].text().empty())
                e.g[row].setText("Rad");
        // No recalculation can produce this caption, so a change proves that the click
        // recalculated although it wrote no product.
        e.Label26.setCaption("stale");
    });
    user.click(picker.Command1);
    EXPECT_EQ(e.g[17].text(), "Rad");
    EXPECT_NE(e.Label26.caption(), "stale");
}

} // namespace
} // namespace zk::test
