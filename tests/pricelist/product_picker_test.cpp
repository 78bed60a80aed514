// The product picker and the cost-calculation line writing document lines
// into the invoice editor (and, through the quote seam, into a quote).
#include "pricelist/pricelist_fixture.h"

#include "customers/quote_stand_in.h"
#include "invoicing/editor/invoice_editor.h"
#include "platform/data/database.h"
#include "pricelist/cost_calculation_line.h"
#include "pricelist/product_picker.h"

using namespace zk;
using pricelist::Form10;
using pricelist::Form25;

namespace {

// The tests here follow one path: a product is chosen in the picker, Command1 writes it to the
// first free line of the open document, and the document is recalculated. CostCalculationLine
// below builds on the same helpers.
class ProductPicker : public test::PriceListTest {
protected:
    // The three products cover a service without stock, a price with decimal comma and a name with
    // an apostrophe.
    ProductPicker()
    {
        // In name order, as the picker holds them.
        setProducts({{"Konsult", "0", "650", "", "Per timme"},
                     {"Lack", "520", "890", "12", ""},
                     {"O'Neill lim", "10", "25,50", "3", ""}});
    }
    invoicing::Form5& openEditor()
    {
        app.dispatch([&] { app::visFakturor(app); });
        auto& e = app.form<invoicing::Form5>();
        app.dispatch([&] {
            for (int row = 0; row < invoicing::kLines; ++row) {
                for (auto* cells : {&e.g, &e.d, &e.c, &e.b, &e.a})
                    (*cells)[row].setText("");
            }
        });
        return e;
    }
    // Opens the picker through the editor's own button, so it works on the invoice and not in the
    // quote mode that a later test sets by hand.
    Form10& openPicker(invoicing::Form5& editor)
    {
        user.click(editor.Command5);
        return app.form<Form10>();
    }
    // A line as "text|quantity|price|percent|vat".
    static std::string line(invoicing::Form5& e, int row)
    {
        return e.g[row].text() + "|" + e.d[row].text() + "|" + e.c[row].text() + "|" + e.b[row].text() + "|" +
               e.a[row].text();
    }
};

} // namespace

TEST_F(ProductPicker, LaggTillWritesTheFirstLineWhoseTextIsEmptyAndRecalculates)
{
    auto& editor = openEditor();
    app.dispatch([&] {
        editor.g[0].setText(" ");             // a blank text is a used line
        editor.d[1].setText("4");             // an empty text is a free line
        editor.b[1].setText("10");
        editor.a[1].setText("12");
    });
    auto& picker = openPicker(editor);
    EXPECT_EQ(picker.caption(), "Lägg till Produkt / Tjänst");
    EXPECT_EQ(picker.Text5.text(), "1");
    user.click(picker.Command1);
    EXPECT_TRUE(picker.visible()) << "the picker stays open for more";
    EXPECT_EQ(line(editor, 1), "Konsult|1|650|10|12") << "percent and VAT of the line are kept";
    // 1 x 650 less 10 % is 585, and 12 % VAT on that gives 655,20. The old quantity 4 has been
    // replaced by the picker's 1.
    EXPECT_EQ(editor.f[1].caption(), "655,20") << "the document was recalculated";

    struct Case {
        const char* quantity;
        const char* written;
    };
    user.click(picker.Command15);
    // Quantities that are numbers, decimal or negative, are written as typed. "två" and an empty
    // field are not numbers and become 1.
    for (const Case& c : {Case{"2,5", "2,5"}, Case{"-1", "-1"}, Case{"två", "1"}, Case{"", "1"}}) {
        SCOPED_TRACE(c.quantity);
        app.dispatch([&] { picker.Text5.setText(c.quantity); });
        user.click(picker.Command1);
    }
    EXPECT_EQ(line(editor, 2), "Lack|2,5|890|0|25") << "the default VAT comes from the recalculation";
    EXPECT_EQ(line(editor, 3), "Lack|-1|890|0|25");
    EXPECT_EQ(line(editor, 4), "Lack|1|890|0|25");
    EXPECT_EQ(line(editor, 5), "Lack|1|890|0|25");
}

TEST_F(ProductPicker, WithEveryLineUsedNothingIsWrittenButTheDocumentIsRecalculated)
{
    auto& editor = openEditor();
    app.dispatch([&] {
        for (int row = 0; row < invoicing::kLines; ++row) {
            editor.g[row].setText("Rad " + std::to_string(row));
            editor.d[row].setText("1");
            editor.c[row].setText("100");
        }
    });
    auto& picker = openPicker(editor);
    user.click(picker.Command1);
    EXPECT_EQ(editor.g[17].text(), "Rad 17");
    // 1 x 100 plus the default 25 % VAT is 125,00. The test never calls the recalculation itself,
    // so this amount comes from the click, which found no free line to write to and gave no
    // message.
    EXPECT_EQ(editor.f[17].caption(), "125,00");
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(ProductPicker, SearchingAndBrowsingShowTheProduct)
{
    auto& picker = openPicker(openEditor());
    // The search ignores letter case, and the apostrophe must not upset it: "o'" finds "O'Neill
    // lim".
    app.dispatch([&] { picker.Text4.setText("o'"); });
    EXPECT_EQ(picker.Text1.text(), "O'Neill lim");
    EXPECT_EQ(picker.Text3.text(), "25,50");
    // Command13 jumps to the first product; a single step back from "O'Neill lim" would have
    // stopped at Lack.
    user.click(picker.Command13);
    EXPECT_EQ(picker.Text1.text(), "Konsult");
    // Already on the first product, so Command14 has nowhere to go and the display stays.
    user.click(picker.Command14);
    EXPECT_EQ(picker.Text1.text(), "Konsult");
    user.click(picker.Command12);
    user.click(picker.Command15);
    EXPECT_EQ(picker.Text1.text(), "O'Neill lim");
    EXPECT_TRUE(picker.Text1.locked());
}

TEST_F(ProductPicker, AClosedEditorGetsNothingAndThePickerCloses)
{
    auto& picker = openPicker(openEditor());
    // The editor goes away while the picker is still open. The click must notice this and close
    // the picker, and the last check makes sure that it does not load the editor again just to
    // write to it.
    app.dispatch([&] { app.unload<invoicing::Form5>(); });
    user.click(picker.Command1);
    EXPECT_FALSE(app.isLoaded<Form10>());
    EXPECT_FALSE(app.isLoaded<invoicing::Form5>());
}

TEST_F(ProductPicker, InQuoteModeTheQuoteGetsTheLineAndItsRecalculation)
{
    test::QuoteTargetRegistration registration;
    auto& quote = app.show<test::QuoteEditorStandIn>();
    app.dispatch([&] { quote.g[0].setText("Befintlig"); });
    app.dispatch([&] {
        auto& p = app.show<Form10>();
        p.Label15.setCaption(Form10::kQuoteMode);
        p.Command2.setVisible(false);
        p.setHeight(4740);
    });
    auto& picker = app.form<Form10>();
    user.mouseMove(picker.Command1);
    EXPECT_EQ(picker.Text20.text(), "Klicka här (Lägg Till) för att Lägga till produkten / tjänsten i offerten.");
    user.click(picker.Command1);
    EXPECT_EQ(quote.g[1].text(), "Konsult");
    EXPECT_EQ(quote.c[1].text(), "650");
    EXPECT_EQ(quote.a[1].text(), "") << "the picker writes no VAT";
    EXPECT_EQ(quote.recalculations, 1);
    // The button's top is measured inside the window, while 4740 is the outer height. The
    // difference between height and scaleHeight is what the frame takes up, and adding it makes
    // the two comparable. A sum above 4740 means that the button cannot be seen or clicked in
    // quote mode.
    EXPECT_GT(picker.Command6.top() + (picker.height() - picker.scaleHeight()), 4740)
        << "Lägg till Kalkyl lies outside the shortened window";
    EXPECT_FALSE(app.isLoaded<invoicing::Form5>());
}

TEST_F(ProductPicker, LaggTillKalkylOpensTheCostCalculationLineAndClosesThePicker)
{
    auto& picker = openPicker(openEditor());
    user.click(picker.Command6);
    EXPECT_FALSE(app.isLoaded<Form10>());
    ASSERT_TRUE(app.isLoaded<Form25>());
    EXPECT_TRUE(app.form<Form25>().visible());
}

// ---------------------------------------------------------------- the cost-calculation line

namespace {

class CostCalculationLine : public ProductPicker {
protected:
    std::shared_ptr<data::Database> calculations() { return data::openWindowsPath("C:\\Tavrino\\calc.mdb"); }
    // Amounts are stored as whole numbers with four implied decimals: 10000 is 1,00, 1234500 is
    // 123,45 and the VAT rate 250000 is 25 percent.
    void setCalculations(const std::vector<std::tuple<std::string, std::int64_t, std::int64_t, std::int64_t>>& rows)
    {
        auto db = calculations();
        db->execute("DELETE FROM Produkt");
        for (const auto& [name, antall, prstk, salg] : rows)
            db->execute("INSERT INTO Produkt (Produkt, Antall, Prstk, Salgxmva, Moms_prosent) VALUES (?, ?, ?, ?, ?)",
                        {name, antall, prstk, salg, std::int64_t{250000}});
    }
    // Goes through the picker, whose Command6 opens this window and closes the picker, so only the
    // editor and the new window remain.
    Form25& openLine(invoicing::Form5& editor)
    {
        user.click(openPicker(editor).Command6);
        return app.form<Form25>();
    }
};

} // namespace

TEST_F(CostCalculationLine, ShowsTheStoredAmountsAndWritesALineWithItsVat)
{
    setCalculations({{"Bokhylla", 10000, 8500000, 1234500}, {"Dörr", 25000, 0, 5000}, {"Skåp", 10000, 1, 2}});
    auto& editor = openEditor();
    auto& w = openLine(editor);
    EXPECT_EQ(w.caption(), "Lägg till Kostnads Kalkyl");
    EXPECT_EQ(w.Label2[0].caption(), "Bokhylla");
    EXPECT_EQ(w.Label2[1].caption(), "850,00");
    EXPECT_EQ(w.Label2[2].caption(), "123,45");
    EXPECT_EQ(w.Label2[3].caption(), "1,00");
    // The line gets the sales price without VAT, 123,45, and not the unit price 850,00. With 25 %
    // VAT that is 154,3125, shown as 154,31.
    user.click(w.Command1);
    EXPECT_EQ(line(editor, 0), "Bokhylla|1|123,45|0|25");
    EXPECT_EQ(editor.f[0].caption(), "154,31");
    EXPECT_TRUE(w.visible()) << "the window stays open for more";

    // The search moves letter by letter; a price below 1 has no leading zero.
    user.type(w.Text1, "d");
    EXPECT_EQ(w.Label2[0].caption(), "Dörr");
    EXPECT_EQ(w.Label2[2].caption(), ",50");
    EXPECT_EQ(w.Label2[3].caption(), "2,50");
    // The search text is now "dx", which begins no name. The search stops at the first name that
    // does not sort before it, and that is "Dörr".
    user.type(w.Text1, "x");
    EXPECT_EQ(w.Label2[0].caption(), "Dörr") << "x sorts before ö";
    app.dispatch([&] { w.Text1.setText("s"); });
    EXPECT_EQ(w.Label2[0].caption(), "Skåp");
    app.dispatch([&] { w.Text1.setText("Dörr"); });
    // Dörr is stored with quantity 2,5, but the line is written with quantity 1.
    user.click(w.Command1);
    EXPECT_EQ(line(editor, 1), "Dörr|1|,50|0|25");
}

TEST_F(CostCalculationLine, WithEveryLineUsedItOnlyRecalculates)
{
    auto& editor = openEditor();
    app.dispatch([&] {
        for (int row = 0; row < invoicing::kLines; ++row) {
            editor.g[row].setText("Rad");
            editor.d[row].setText("2");
            editor.c[row].setText("10");
        }
    });
    auto& w = openLine(editor);
    user.click(w.Command1);
    EXPECT_EQ(editor.g[0].text(), "Rad");
    // 2 x 10 plus 25 % VAT is 25,00 on the last line, so the click recalculated although it had no
    // free line to write to.
    EXPECT_EQ(editor.f[17].caption(), "25,00");
}
