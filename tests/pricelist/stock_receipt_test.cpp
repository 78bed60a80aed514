// The stock receipt: goods received added to a product's stock, the search,
// browsing, the field rules and the help box.
#include "pricelist/pricelist_fixture.h"

#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"

using namespace zk;
using pricelist::Form11;
using test::Product;

namespace {

// Starts with three products for the window to browse. A row reads name, the field shown in Text5,
// the price of Text3, the stock of Text6 and, where given, the information of Text7. Beta has an
// empty stock on purpose, and the one-letter searches "g" and "b" rely on the names having
// different first letters.
class StockReceipt : public test::PriceListTest {
protected:
    StockReceipt() { setProducts({{"Alfa", "10", "20", "10"}, {"Beta", "1", "2", ""}, {"Gamma", "1", "2", "5"}}); }
};

} // namespace

// Each case checks two results that may differ: the text the window shows and the value in the
// file, read back separately.
TEST_F(StockReceipt, AReceiptAddsTheQuantityToTheStockAndStoresIt)
{
    struct Case {
        const char* stock;
        const char* received;
        const char* shown;
        const char* stored;
    };
    // The sum is rounded to a whole number, halves upwards here: 10 + 2,4 = 12,4 gives 12 and 10 +
    // 2,5 = 12,5 gives 13. A sum of zero, 5 + -5, empties the stock instead of writing "0". A
    // quantity that is no number leaves the stock at 7. With both sides empty the field shows "0"
    // while the file keeps the empty value, so this case must stay last for the check after the
    // loop.
    const Case cases[] = {
        {"10", "5", "15", "15"},    {"15", "5", "20", "20"},  {"", "3", "3", "3"},
        {"5", "-5", "", ""},        {"10", "2,4", "12", "12"}, {"10", "2,5", "13", "13"},
        {"7", "x", "7", "7"},       {"", "", "0", ""},
    };
    auto& w = openStockReceipt();
    EXPECT_EQ(w.caption(), "Uppdatera Lagret");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stock) + " + " + c.received);
        // The stock is changed in the file behind the window's back, so Data1 has to be refreshed
        // before the click; otherwise the receipt would be added to the result of the case before.
        productDb()->execute("UPDATE Produkter SET Antall = ? WHERE Produkt = 'Alfa'", {std::string(c.stock)});
        app.dispatch([&] {
            w.Data1.refresh();
            w.Text2.setText(c.received);
        });
        user.click(w.Command1);
        EXPECT_EQ(w.Text6.text(), c.shown);
        EXPECT_EQ(storedStock("Alfa"), c.stored);
        EXPECT_EQ(w.Text2.text(), c.received) << "the quantity stays for the next receipt";
    }
    // The "0" of an empty stock stays in the field and is written when the
    // product is left.
    user.click(w.Command15);
    EXPECT_EQ(storedStock("Alfa"), "0");
}

// The quantity stays selected after Enter, so a new number would replace it and a second Enter
// adds the same one again: 10 + 4 = 14, then 14 + 4 = 18.
TEST_F(StockReceipt, EnterInTheQuantityAddsAndSelectsIt)
{
    auto& w = openStockReceipt();
    user.type(w.Text2, "4\r");
    EXPECT_EQ(w.Text6.text(), "14");
    EXPECT_EQ(w.Text2.selStart(), 0);
    EXPECT_EQ(w.Text2.selLength(), 1);
    EXPECT_EQ(app.focused(), &w.Text2);
    user.type(w.Text2, "\r");
    EXPECT_EQ(storedStock("Alfa"), "18");
}

// The notice does not keep the letter out of the field. The receipt that follows changes nothing
// and opens no message box, so the notice at the key press is all the user is told.
TEST_F(StockReceipt, ALetterInTheQuantityIsToldAndTheReceiptThenFails)
{
    auto& w = openStockReceipt();
    user.type(w.Text2, "x");
    EXPECT_EQ(w.Text2.text(), "x");
    ASSERT_TRUE(shown<messages::FormMsgF53>());
    auto& notice = app.form<messages::FormMsgF53>();
    EXPECT_EQ(notice.caption(), "Endast tal kan användas här");
    EXPECT_EQ(notice.Label7.caption(), "Fältet Antal kan endast innehålla tal och decimal tecken.");
    EXPECT_EQ(notice.Label3.caption(), "Other");
    user.click(notice.Command2);
    user.click(w.Command1);
    EXPECT_EQ(storedStock("Alfa"), "10");
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(StockReceipt, TheSearchShowsTheProductsStockAndFieldsKeepTheirRules)
{
    auto& w = openStockReceipt();
    // The search acts on the key press itself, without Enter: "g" is enough to move from Alfa to
    // Gamma.
    user.type(w.Text4, "g");
    EXPECT_EQ(w.Text1.text(), "Gamma");
    EXPECT_EQ(w.Text6.text(), "5");
    EXPECT_EQ(w.Data1.recordset().editMode(), data::EditMode::None) << "a find does not edit";

    // Empty number fields are filled as they are left; letters are not
    // reported when leaving, and "|" and "'" go into texts.
    app.dispatch([&] {
        w.Text6.setText("");
        w.Text3.setText("");
        w.Text5.setText("abc");
    });
    // Moving the focus is what runs the rules, since the texts were set by code. Going to Text3
    // leaves Text6, which becomes "1"; going to Text5 leaves Text3, which becomes "0"; typing in
    // Text7 leaves Text5, whose letters stay without a notice.
    user.focus(w.Text6);
    user.focus(w.Text3);
    user.focus(w.Text5);
    user.type(w.Text7, "a|b'c");
    EXPECT_EQ(w.Text6.text(), "1");
    EXPECT_EQ(w.Text3.text(), "0");
    EXPECT_EQ(w.Text5.text(), "abc");
    EXPECT_FALSE(shown<messages::FormMsgF53>());
    EXPECT_EQ(w.Text7.text(), "a|b'c");
    app.dispatch([&] { w.Text5.setText("3"); });
    // Moving to the first product writes the one being left, so Gamma reaches the file without a
    // save button.
    user.click(w.Command13);
    EXPECT_EQ(storedProducts()[2], (Product{"Gamma", "3", "0", "1", "a|b'c"}));
}

TEST_F(StockReceipt, BrowsingStopsAtTheEndsAndReportsARefusedWrite)
{
    auto& w = openStockReceipt();
    // The steps run from Alfa: back stays on Alfa, forward gives Beta, last gives Gamma, forward
    // again stays on Gamma, and first returns to Alfa. Unlike a find, a move leaves the record in
    // edit mode, even when it had nowhere to go.
    for (auto [button, name] : {std::pair{&w.Command14, "Alfa"}, std::pair{&w.Command15, "Beta"},
                                std::pair{&w.Command12, "Gamma"}, std::pair{&w.Command15, "Gamma"},
                                std::pair{&w.Command13, "Alfa"}}) {
        user.click(*button);
        EXPECT_EQ(w.Text1.text(), name);
        EXPECT_EQ(w.Data1.recordset().editMode(), data::EditMode::Edit);
    }
    // One character more than the 50 a product name may have, so the move has to write a row that
    // the file refuses.
    app.dispatch([&] { w.Text1.setText(std::string(51, 'a')); });
    user.click(w.Command15);
    EXPECT_TRUE(shown<messages::FormMsgF6>());
    EXPECT_EQ(storedNames()[0], "Alfa");
}

TEST_F(StockReceipt, TheHelpBoxShowsOverTheSearchOnlyWithHelpTextsOn)
{
    auto& w = openStockReceipt();
    app.form<settings::Form6>().Text34.setText("Ja");
    user.mouseMove(w.Text4);
    EXPECT_TRUE(w.Text41.visible());
    EXPECT_EQ(w.Text41.text(),
              "Skriv in de första bokstäverna så du kommer till produkten. Skriv därefter in antal att lägga till i "
              "lager, (i fältet nedanför). Välj så Lägg Till.");
    // The help box is still visible from the first hover when the setting changes. That order lets
    // the next move show that the background hides it with help off, and the last one that the
    // search no longer brings it back.
    app.form<settings::Form6>().Text34.setText("Nei");
    user.mouseMove(w);
    EXPECT_FALSE(w.Text41.visible()) << "the background hides it whatever the setting";
    user.mouseMove(w.Text4);
    EXPECT_FALSE(w.Text41.visible());
}

TEST_F(StockReceipt, AWriteRefusedAtTheCloseBoxShowsTheWindowsMessage)
{
    auto& w = openStockReceipt();
    // Sixteen characters are one more than the price field holds. The close box unloads the window
    // all the same and the change is lost, whereas "Tillbaka" and Esc keep the window open.
    app.dispatch([&] { w.Text3.setText(std::string(16, '1')); });
    user.closeByTitleBar(w);
    EXPECT_FALSE(app.isLoaded<Form11>());
    ASSERT_EQ(dialogs->messages.size(), 2u);
    // A search from position 0 that returns 0 is a test of how the prompt starts. The text speaks
    // of the product name although the price was refused: the window has one message for any
    // refused write here.
    EXPECT_EQ(dialogs->messages[0].prompt.rfind("Ändringar kan inte sparas. Namnet på produkten kan ha max 50 tecken.", 0),
              0u);
    EXPECT_EQ(dialogs->messages[0].title, "ZKLagerInventering");
    EXPECT_EQ(storedProducts()[0].pris, "20");
}

// A corrected product and a receipt are kept by the close box and found
// after a restart.
TEST_F(StockReceipt, CorrectionsSurviveTheCloseBoxAndARestart)
{
    auto& w = openStockReceipt();
    user.type(w.Text4, "b");
    app.dispatch([&] { w.Text7.setText("Ny information"); });
    user.closeByTitleBar(w);
    // Closes the data before the second application starts, so that what it shows comes from the
    // file and not from a connection left open.
    data::closeAll();

    forms::Application restarted;
    restarted.setDialogs(dialogs);
    forms::Driver user2{restarted};
    auto& again = restarted.show<Form11>();
    user2.type(again.Text4, "b");
    EXPECT_EQ(again.Text7.text(), "Ny information");
    restarted.dispatch([&] { again.unload(); });
}

TEST_F(StockReceipt, NameAndInformationReportTheirLimitAndTheNoticeSelectsTheExcess)
{
    auto& w = openStockReceipt();
    struct Case {
        forms::TextBox Form11::*box;
        const char* label7;
        const char* code;
    };
    const Case cases[] = {{&Form11::Text1, "Fältet Produkt kan ha 50 tecken inkl. mellanslag.", "11-1"},
                          {&Form11::Text7, "Fältet Information kan ha 50 tecken inkl. mellanslag.", "11-7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        forms::TextBox& box = w.*c.box;
        // Two characters over the limit of 50, so the notice has to select from position 50 with
        // length 2. Text1 still holds its long text when the second case runs, which is why the
        // code in Label3 is checked: it tells which field the notice is about.
        app.dispatch([&] { box.setText(std::string(52, 'z')); });
        user.focus(box);
        user.focus(w.Text2);
        ASSERT_TRUE(shown<messages::FormMsgF53>());
        auto& notice = app.form<messages::FormMsgF53>();
        EXPECT_EQ(notice.Label7.caption(), c.label7);
        EXPECT_EQ(notice.Label1.caption(), "Du har nu använt: 52 tecken.");
        EXPECT_EQ(notice.Label3.caption(), c.code);
        user.click(notice.Command2);
        EXPECT_EQ(app.focused(), &box);
        EXPECT_EQ(box.selStart(), 50);
        EXPECT_EQ(box.selLength(), 2);
    }
}

// "Tillbaka" and Esc close the window by its own code: a value its file
// refuses keeps it open with the field's notice, or with the window's own
// message where the field has none, and nothing is dropped. Once the value
// fits the window closes, writing it, and with it the hidden settings that
// "Lagerstyrning" loaded: no window is left on the screen, and the program
// ends.
TEST_F(StockReceipt, TillbakaAndEscStopAtAValueTheFileRefuses)
{
    struct Case {
        const char* what;
        forms::TextBox Form11::*box;
        std::string refused, fits;
        int selStart;
        bool notice;   // the field's own notice, else the window's message
    };
    // Both refused values are one character over, 51 against 50 and 16 against 15, and selStart is
    // the limit itself, where the excess begins.
    const Case cases[] = {
        {"information over its limit", &Form11::Text7, std::string(51, 'z'), "Levereras i kartong", 50, true},
        {"a price over its field", &Form11::Text3, std::string(16, '1'), "25", 15, false},
    };
    for (const Case& c : cases) {
        for (bool esc : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (esc ? ", Esc" : ", Tillbaka"));
            auto& w = openStockReceipt();
            forms::TextBox& box = w.*c.box;
            app.dispatch([&] { box.setText(c.refused); });
            dialogs->messages.clear();
            // Both ways start with the focus outside the refused field, on Text2 or on the button,
            // so finding that field active afterwards shows that the close attempt moved the focus
            // there.
            auto close = [&] {
                if (esc) {
                    user.focus(w.Text2);
                    user.press(forms::key::Escape);
                } else {
                    user.click(w.Command2);
                }
            };
            close();

            ASSERT_TRUE(app.isLoaded<Form11>());
            EXPECT_TRUE(w.visible());
            EXPECT_EQ(box.text(), c.refused);
            EXPECT_EQ(box.selStart(), c.selStart);
            EXPECT_EQ(w.activeControl(), &box);
            if (c.notice) {
                ASSERT_TRUE(shown<messages::FormMsgF53>());
                EXPECT_EQ(app.form<messages::FormMsgF53>().Label7.caption(),
                          "Fältet Information kan ha 50 tecken inkl. mellanslag.");
                EXPECT_TRUE(dialogs->messages.empty());
            } else {
                ASSERT_FALSE(dialogs->messages.empty());
                EXPECT_EQ(dialogs->messages[0].prompt.rfind("Ändringar kan inte sparas.", 0), 0u);
            }
            EXPECT_EQ(storedProducts()[0], (Product{"Alfa", "10", "20", "10"}));

            // The notice is unloaded as well, because a form left loaded would keep the program
            // running and fail the check below.
            app.dispatch([&] {
                app.unload<messages::FormMsgF53>();
                box.setText(c.fits);
            });
            close();
            EXPECT_FALSE(app.running()) << "nothing is left loaded behind the closed window";
            // The expected row differs from the original in the corrected field alone: the
            // information for Text7, the price for Text3.
            Product changed{"Alfa", "10", "20", "10"};
            (c.box == &Form11::Text7 ? changed.informasjon : changed.pris) = c.fits;
            EXPECT_EQ(storedProducts()[0], changed);
            // Puts the original rows back, since the next run again expects Alfa unchanged after
            // its refused close.
            setProducts({{"Alfa", "10", "20", "10"}, {"Beta", "1", "2", ""}, {"Gamma", "1", "2", "5"}});
        }
    }
}
