// The price list as the user works it: the grid's height, new and changed
// products, the field rules, the search, closing, the printout and the
// deletion of a product.
#include "pricelist/pricelist_fixture.h"

#include "app/main_menu.h"
#include "invoicing/editor/invoice_editor.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "platform/printing/display_list.h"
#include "pricelist/product_deletion.h"
#include "pricelist/product_picker.h"
#include "pricelist/stock_receipt.h"

#include <cmath>
#include <functional>
#include <utility>

using namespace zk;
using pricelist::Form13;
using test::Product;

namespace {

// These tests drive the price list window as a user would: they fill the product table, open the
// window, click and type through the simulated user, and then compare the window's controls with
// what the store holds. A test begins by setting its products, because the window shows the table
// as it was read on opening. Text put in with `app.dispatch` goes into a box without key presses,
// while `user.type` also runs the key handling. Notices and the deletion question are ordinary
// forms looked up through `app`; message boxes and the printer choice go through the scripted
// `dialogs`, and printed pages land in `sink`.
class PriceList : public test::PriceListTest {};

// Numbering from 101 keeps the names equally long, so name order and table order agree:
// `manyNames(7)` gives "Vara 101" to "Vara 107".
std::vector<std::string> manyNames(int n)
{
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i)
        names.push_back("Vara " + std::to_string(100 + i));
    return names;
}

} // namespace

// The height does not grow by one fixed step per product: seven give 1720 and eight give 1950, 230
// more, while the deletion test expects 760 for three, which is 240 per product up to seven.
// Change the height rule against these values, not against a single row height.
TEST_F(PriceList, TheGridFollowsTheNumberOfProducts)
{
    setProductNames(manyNames(7));
    auto& w = openPriceList();
    EXPECT_EQ(w.caption(), "Prislista och Lager Översikt");
    EXPECT_EQ(w.DBGrid1.height(), 1720);
    EXPECT_EQ(w.DBGrid1.scrollBars(), 0);
    EXPECT_FALSE(w.Text1.visible());
    user.click(w.Command4);
    // This is the eighth product, so storing it must make the grid grow without the window being
    // opened again.
    user.type(w.Text1, "Vara 108");
    user.click(w.Command1);
    EXPECT_EQ(w.DBGrid1.height(), 1950);
    // The first window is unloaded before the table is refilled, so the second one opens on the
    // fifteen products.
    app.dispatch([&] { w.unload(); });

    setProductNames(manyNames(15));
    auto& full = openPriceList();
    EXPECT_EQ(full.DBGrid1.height(), 3640) << "the designed height stays";
    // With fifteen products the grid no longer grows to fit, so the scroll bar that was off at
    // seven has to be on.
    EXPECT_EQ(full.DBGrid1.scrollBars(), 2);
}

// Entering a new product swaps the window's buttons: "OK" and "Avbryt" appear, the list's own
// buttons go, and the grid is locked so that no row move can interrupt the entry. Storing must
// undo all of this.
TEST_F(PriceList, ANewProductIsStoredWithOk)
{
    setProductNames({"Alfa", "Beta", "Gamma"});
    auto& w = openPriceList();
    user.click(w.Command4);
    EXPECT_TRUE(w.Text1.visible());
    EXPECT_TRUE(w.Command1.visible());
    EXPECT_TRUE(w.Command6.visible());
    EXPECT_FALSE(w.Command3.visible());
    EXPECT_FALSE(w.Command4.visible());
    EXPECT_FALSE(w.Command2.visible());
    EXPECT_FALSE(w.Command5.visible());
    EXPECT_FALSE(w.DBGrid1.enabled());
    EXPECT_EQ(app.focused(), &w.Text1);
    // The apostrophes, the bar and the Swedish letter must come back from the store exactly as
    // typed; an apostrophe placed raw in an SQL literal would end it early.
    user.type(w.Text1, "Färg 'Vit' | matt\r");
    EXPECT_EQ(app.focused(), &w.Text3) << "Enter moves on; nothing is swallowed";
    // The price keeps its decimal comma and its trailing zero: it is compared below as the text
    // "12,50", not as a number.
    user.type(w.Text3, "12,50\r");
    user.type(w.Text4, "25\r");
    user.focus(w.Text14);     // the stock left empty becomes 1
    user.type(w.Text14, "Burk");
    user.click(w.Command1);
    EXPECT_FALSE(w.Text1.visible());
    EXPECT_TRUE(w.Command4.visible());
    EXPECT_TRUE(w.DBGrid1.enabled());
    EXPECT_EQ(storedProducts().back(), (Product{"Färg 'Vit' | matt", "12,50", "25", "1", "Burk"}));
    EXPECT_EQ(w.Text1.text(), "Alfa") << "the table is read again from its first product";
}

TEST_F(PriceList, AnEmptyNameIsRefusedAndAvbrytDropsTheNewProduct)
{
    setProductNames({"Alfa", "Beta", "Gamma"});
    auto& w = openPriceList();
    user.click(w.Command4);
    // A price without a name makes sure it is the missing name that stops "OK", not an untouched
    // panel.
    user.type(w.Text3, "5");
    user.click(w.Command1);
    ASSERT_TRUE(shown<messages::FormMsgF55>());
    EXPECT_EQ(app.form<messages::FormMsgF55>().caption(), "Produkt namn kan inte vara blankt");
    EXPECT_EQ(app.form<messages::FormMsgF55>().Label7.caption(),
              "Produkt namn kan inte vara blankt. Vänlien korrigera detta.");
    EXPECT_TRUE(w.Text1.visible());
    user.click(app.form<messages::FormMsgF55>().Command2);
    // The refusal left the new product open, so "Avbryt" still has something to drop; the stored
    // names then show that the price typed earlier left no row behind.
    user.click(w.Command6);
    EXPECT_FALSE(w.Text1.visible());
    EXPECT_TRUE(w.DBGrid1.enabled());
    EXPECT_EQ(storedNames(), (std::vector<std::string>{"Alfa", "Beta", "Gamma"}));
    // Grid rows count from zero, so row 1 is Beta.
    user.dblClickGridRow(w.DBGrid1, 1);
    EXPECT_TRUE(w.Text1.visible()) << "the grid can be double-clicked again";
    EXPECT_EQ(w.Text1.text(), "Beta");
}

TEST_F(PriceList, ANameTooLongIsToldAndTheStoreRefusesIt)
{
    setProductNames({"Alfa", "Beta", "Gamma"});
    auto& w = openPriceList();
    user.click(w.Command4);
    // One character over the limit of 50. The name is set whole, and the notice is looked for once
    // the focus has moved to the next field.
    std::string name(51, 'n');
    app.dispatch([&] { w.Text1.setText(name); });
    user.focus(w.Text3);
    ASSERT_TRUE(shown<messages::FormMsgF53>());
    auto& notice = app.form<messages::FormMsgF53>();
    EXPECT_EQ(notice.Label7.caption(), "Fältet Produkt kan ha 50 tecken inkl. mellanslag.");
    EXPECT_EQ(notice.Label1.caption(), "Du har nu använt: 51 tecken.");
    EXPECT_EQ(notice.Label3.caption(), "13-1");
    user.click(notice.Command2);
    // The cursor stands after the fiftieth character, just before the one that is too many.
    EXPECT_EQ(w.Text1.selStart(), 50);
    // The length notice only tells; it does not shorten the name. "OK" therefore still sends 51
    // characters, and it is the store that refuses them, leaving the panel open with the name
    // untouched.
    user.click(w.Command1);
    EXPECT_TRUE(shown<messages::FormMsgF6>());
    EXPECT_TRUE(w.Text1.visible());
    EXPECT_EQ(w.Text1.text(), name);
    EXPECT_EQ(storedNames().size(), 3u);
}

// A number field is checked twice: at the key press and again when the field is left. The same
// notice form serves both, told apart by its texts and its code label.
TEST_F(PriceList, NumberFieldsReportOtherCharactersAndFillEmptyOnes)
{
    setProductNames({"Alfa", "Beta", "Gamma"});
    auto& w = openPriceList();
    user.click(w.Command5);
    // The pointer to member lets one run of steps serve the three boxes of the window that is
    // open.
    struct Case {
        forms::TextBox Form13::*box;
        const char* keyText;
        const char* leaveText;
        const char* code;
    };
    const Case cases[] = {
        {&Form13::Text3, "Fältet Inpris kan endast innehålla tal och decimal tecken.", "Fältet Inpris måste vara ett tal.",
         "13-3"},
        {&Form13::Text4, "Fältet Pris kan endast innehålla tal och decimal tecken.", "Fältet Pris måste vara ett tal.",
         "13-4"},
        {&Form13::Text5, "Fältet Antal kan endast innehålla tal och decimal tecken.", "Fältet Antal måste vara ett tal.",
         "13-5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        forms::TextBox& box = w.*c.box;
        app.dispatch([&] { box.setText(""); });
        // The "1" passes and the "x" raises the notice, yet both end up in the box, which is what
        // gives the later check on leaving something to find.
        user.type(box, "1x");
        EXPECT_EQ(box.text(), "1x") << "the refused key is entered";
        ASSERT_TRUE(shown<messages::FormMsgF53>());
        auto& keyNotice = app.form<messages::FormMsgF53>();
        EXPECT_EQ(keyNotice.caption(), "Endast tal kan användas här.");
        EXPECT_EQ(keyNotice.Label7.caption(), c.keyText);
        EXPECT_EQ(keyNotice.Label3.caption(), "Other");
        user.click(keyNotice.Command2);

        // The first notice must be closed by now, since the same form is expected again with the
        // field's own code, such as "13-3" for Text3.
        user.focus(w.Text1);
        ASSERT_TRUE(shown<messages::FormMsgF53>());
        auto& leaveNotice = app.form<messages::FormMsgF53>();
        EXPECT_EQ(leaveNotice.Label7.caption(), c.leaveText);
        EXPECT_EQ(leaveNotice.Label1.caption(), "Du har nu använt andra tecken.");
        EXPECT_EQ(leaveNotice.Label3.caption(), c.code);
        user.click(leaveNotice.Command2);
        EXPECT_EQ(app.focused(), &box) << "the notice gives the field the focus again";
        // The focus is back in the box, so emptying it and moving away counts as a new leaving,
        // this time with nothing in it, and the default is filled in.
        app.dispatch([&] { box.setText(""); });
        user.focus(w.Text1);
    }
    EXPECT_EQ(w.Text3.text(), "0");
    EXPECT_EQ(w.Text4.text(), "0");
    EXPECT_EQ(w.Text5.text(), "1") << "an emptied stock becomes 1";

    // The paste shortcut passes without a notice; what it pastes is
    // checked as typed: letters are refused whole, with the notice.
    app.screen().clipboard = "12";
    // Text4 holds the "0" filled in above. Pasting "12" in front of it gives "120", and the
    // refused "abc" below must leave that as it is.
    user.focus(w.Text4);
    user.press(forms::key::V, forms::key::CtrlMask);
    EXPECT_FALSE(shown<messages::FormMsgF53>());
    EXPECT_EQ(w.Text4.text(), "120");
    app.screen().clipboard = "abc";
    user.press(forms::key::V, forms::key::CtrlMask);
    EXPECT_TRUE(shown<messages::FormMsgF53>());
    EXPECT_EQ(w.Text4.text(), "120");
}

TEST_F(PriceList, UppdateraStoresTheChangeAndMovingARowWritesIt)
{
    setProductNames({"Alfa", "Beta", "Gamma"});
    auto& w = openPriceList();
    user.click(w.Command5);
    EXPECT_EQ(w.Command3.left(), 3600);
    EXPECT_EQ(w.Command3.top(), 6000);
    // The grid stays usable while a product is changed, unlike while a new one is entered, because
    // moving to another row is itself a way to store the change.
    EXPECT_TRUE(w.DBGrid1.enabled());
    app.dispatch([&] { w.Text4.setText("99"); });
    user.click(w.Command3);
    EXPECT_FALSE(w.Text1.visible());
    EXPECT_FALSE(w.Command3.visible());
    EXPECT_EQ(app.focused(), &w.Text9);
    EXPECT_EQ(storedProducts()[0].pris, "99");

    // Beta's panel is left without a click on "Uppdatera"; selecting another row alone has to
    // write the new information to Beta.
    user.dblClickGridRow(w.DBGrid1, 1);
    app.dispatch([&] { w.Text14.setText("Ny info"); });
    user.selectGridRow(w.DBGrid1, 2);
    EXPECT_EQ(storedProducts()[1].informasjon, "Ny info");
}

// Products added later stand last in the table; the search takes the first
// product in name order whose name is not less than the text, in the price
// list, the product picker and the stock receipt alike.
TEST_F(PriceList, TheSearchOfEveryProductWindowFindsTheFirstInNameOrderNotBeforeTheText)
{
    // The order is deliberately not alphabetical. A search in table order for "Golv" would stop at
    // "Konsultation", the first row and already not less than the text; in name order "Golvlack
    // Ädel 3 l" is found, although it is stored sixth.
    setProductNames({"Konsultation", "Målarfärg 10 l", "Pensel 50 mm", "Täckpapp", "O'Neill lim",
                     "Golvlack Ädel 3 l", "Takfärg Vit 10 l"});
    // `open` is a function so that a window is opened when its turn comes, and the boxes it
    // returns belong to that window.
    struct Window {
        const char* name;
        std::function<std::pair<forms::TextBox*, forms::TextBox*>()> open;   // search, name
    };
    const Window windows[] = {
        {"price list", [&] { auto& w = openPriceList(); return std::pair{&w.Text9, &w.Text1}; }},
        {"product picker",
         [&] {
             // The product picker is reached the way a user reaches it, through the invoice editor
             // and its button.
             app.dispatch([&] { app::visFakturor(app); });
             user.click(app.form<invoicing::Form5>().Command5);
             auto& w = app.form<pricelist::Form10>();
             return std::pair{&w.Text4, &w.Text1};
         }},
        {"stock receipt", [&] { auto& w = openStockReceipt(); return std::pair{&w.Text4, &w.Text1}; }},
    };
    struct Case {
        const char* typed;
        const char* current;
    };
    // The lower-case "k" and "o'" show that case is ignored: compared by character code, "k" would
    // come after every one of these names. "o'" also carries an apostrophe through the search.
    const Case cases[] = {{"Golv", "Golvlack Ädel 3 l"}, {"Takf", "Takfärg Vit 10 l"}, {"k", "Konsultation"},
                          {"o'", "O'Neill lim"},         {"Tä", "Täckpapp"},         {"M", "Målarfärg 10 l"}};
    for (const Window& window : windows) {
        SCOPED_TRACE(window.name);
        auto [search, name] = window.open();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            // Selecting the old text first makes the next typing replace it; otherwise "Takf"
            // would be added to "Golv".
            user.select(*search, 0, 100);
            user.type(*search, c.typed);
            EXPECT_EQ(name->text(), c.current);
        }
        user.type(*search, "\r");
        EXPECT_EQ(search->text(), "M") << "Enter searches and goes no further";
    }
    // No search, the one with the apostrophe included, may have put up an error message.
    EXPECT_TRUE(dialogs->messages.empty());
}

// "Tillbaka" and Escape both close the window and drop what is typed, for a new product and for a
// changed one. The close box is different: it stores the change.
TEST_F(PriceList, TillbakaStoresNothingFromAnOpenPanelAndShowsTheMenu)
{
    setProductNames({"Alfa", "Beta", "Gamma"});
    auto& w = openPriceList();
    user.click(w.Command4);
    user.type(w.Text1, "Ny");
    user.click(w.Command7);
    EXPECT_FALSE(app.isLoaded<Form13>());
    EXPECT_TRUE(shown<app::Form9>());
    EXPECT_EQ(storedNames().size(), 3u);

    auto& changed = openPriceList();
    user.click(changed.Command5);
    app.dispatch([&] { changed.Text4.setText("1000"); });
    user.press(forms::key::Escape);
    EXPECT_FALSE(app.isLoaded<Form13>());
    // The products set by name start with the price 20, so 20 here means the typed 1000 was
    // dropped.
    EXPECT_EQ(storedProducts()[0].pris, "20");
}

TEST_F(PriceList, APrintoutPrintsEveryProductOncePerCopy)
{
    std::vector<Product> products;
    // The padding with a zero gives "Vara 01" to "Vara 50", so name order and table order agree.
    for (int i = 1; i <= 50; ++i)
        products.push_back({"Vara " + std::string(i < 10 ? "0" : "") + std::to_string(i), "1", "2,5",
                            std::to_string(i), "Info"});
    setProducts(products);
    auto& w = openPriceList();
    // This makes the eleventh product current, so a printout that started from the current row
    // would begin with "Vara 11" and fail below.
    user.dblClickGridRow(w.DBGrid1, 10);
    // The scripted answer to the printer dialog asks for three copies and does not cancel; the
    // copies arrive as three separate documents.
    dialogs->printerAnswers.push_back({"PDF", "", 3, false});
    user.click(w.Command8);
    ASSERT_EQ(sink->documents.size(), 3u);
    for (const printing::Document& doc : sink->documents) {
        // The product names are gathered across the pages of a copy, so the count of 50 catches a
        // row lost or printed twice at a page break.
        std::vector<const printing::TextRun*> names;
        for (const printing::Page& page : doc.pages)
            for (const printing::TextRun* t : page.texts())
                if (t->text.rfind("Vara ", 0) == 0)
                    names.push_back(t);
        ASSERT_EQ(names.size(), 50u);
        EXPECT_EQ(names.front()->text, "Vara 01") << "each copy begins with the first product";
        EXPECT_EQ(std::lround(printing::columnOf(*names.front())), 4);
        EXPECT_EQ(names.front()->font.size, 8);
    }
    const printing::Page& first = sink->documents[0].pages.at(0);
    // The price "2,5" is expected in column 72 like its heading "Pris", which ties the rows to the
    // headings above them.
    for (auto [text, column] : {std::pair{"Produkt", 4}, std::pair{"Inpris", 60}, std::pair{"Pris", 72},
                                std::pair{"Antal", 90}, std::pair{"Information", 105}, std::pair{"2,5", 72}}) {
        const printing::TextRun* t = first.findText(text);
        ASSERT_NE(t, nullptr) << text;
        EXPECT_EQ(std::lround(printing::columnOf(*t)), column) << text;
    }
    const printing::TextRun* title = first.findText("Pris och Lager Översikt");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font.size, 18);
    ASSERT_FALSE(first.lines().empty());
    EXPECT_TRUE(first.lines().front()->box);
    EXPECT_EQ(first.lines().front()->color, forms::qbColor(4));
    EXPECT_EQ(w.Text1.text(), "Vara 50") << "the last product is current after the printout";
}

TEST_F(PriceList, DeletingKeepsThreeProductsAndFitsTheGrid)
{
    // Four products allow exactly one deletion, since three must remain; the second attempt below
    // meets that limit.
    setProductNames({"Alfa", "Beta", "Delta", "Gamma"});
    auto& w = openPriceList();
    user.click(w.Command5);
    user.click(w.Command2);
    auto& question = app.form<pricelist::FormMsgF59>();
    EXPECT_EQ(question.caption(), "Vill du Ta Bort ?");
    EXPECT_EQ(question.Label7.caption(), "Vill du ta bort Produkten / Tjänsten ?");
    // The question does not block the list: the product current at the
    // click goes.
    user.selectGridRow(w.DBGrid1, 3);
    user.click(question.Command2);
    EXPECT_FALSE(app.isLoaded<pricelist::FormMsgF59>());
    EXPECT_EQ(storedNames(), (std::vector<std::string>{"Alfa", "Beta", "Delta"}));
    // Gamma stood last, so there is no following product to move to and the list falls back to
    // Delta.
    EXPECT_EQ(w.Text1.text(), "Delta") << "after the last, the new last";
    EXPECT_EQ(w.DBGrid1.height(), 760);
    EXPECT_FALSE(w.Text1.visible());
    EXPECT_FALSE(w.Command3.visible());

    user.click(w.Command5);
    user.click(w.Command2);
    user.click(app.form<pricelist::FormMsgF59>().Command2);
    EXPECT_EQ(storedNames().size(), 3u);
    EXPECT_FALSE(w.Text1.visible()) << "the panel is hidden even when nothing is deleted";
    ASSERT_TRUE(shown<messages::FormMsgF54>());
    auto& notice = app.form<messages::FormMsgF54>();
    EXPECT_EQ(notice.caption(), "Vänligen lägg in fler Produkter / Tjänster");
    EXPECT_EQ(notice.Label1.caption(),
              "därför in fler Produkter / Tjänster innan du tar bort denna Produkt / Tjänst.");
    // The question can be raised with the panel closed too; here it is answered with its other
    // button, which declines.
    user.click(w.Command2);
    user.click(app.form<pricelist::FormMsgF59>().Command1);
    EXPECT_EQ(storedNames().size(), 3u);
}

// The question stays open beside the list; answered once a new product is
// being entered, it used to leave the list in neither of its modes.
TEST_F(PriceList, TheDeletionQuestionAnsweredOverANewProductDeletesNothingAndLeavesItOpen)
{
    setProductNames({"Alfa", "Beta", "Delta", "Gamma"});
    auto& w = openPriceList();
    user.click(w.Command2);
    user.click(w.Command4);
    user.type(w.Text1, "Hylla");
    user.click(app.form<pricelist::FormMsgF59>().Command2);
    EXPECT_FALSE(app.isLoaded<pricelist::FormMsgF59>());
    EXPECT_EQ(storedNames(), (std::vector<std::string>{"Alfa", "Beta", "Delta", "Gamma"}));
    EXPECT_TRUE(w.Command1.visible()) << "the new product stays open";
    EXPECT_EQ(w.Text1.text(), "Hylla");
    // "OK" still works after the answer, which shows that the window stayed in its new-product
    // mode; Hylla is stored only now.
    user.click(w.Command1);
    EXPECT_EQ(storedNames().back(), "Hylla");
    EXPECT_TRUE(w.Command4.visible());
}

TEST_F(PriceList, TheDeletionQuestionOfAClosedListDeletesNothing)
{
    // With four products the rule of three would permit a deletion, so it is the closed list that
    // prevents it here.
    setProductNames({"Alfa", "Beta", "Gamma", "Delta"});
    auto& w = openPriceList();
    user.click(w.Command5);
    user.click(w.Command2);
    auto& question = app.form<pricelist::FormMsgF59>();
    // The question is a form of its own and outlives the list it was asked from.
    w.unload();
    user.click(question.Command2);
    EXPECT_FALSE(app.isLoaded<pricelist::FormMsgF59>());
    EXPECT_FALSE(app.isLoaded<pricelist::Form13>()) << "no list is loaded hidden";
    EXPECT_EQ(storedNames().size(), 4u);
}

TEST_F(PriceList, ARowThatCannotBeWrittenShowsTheProductNotice)
{
    setProductNames({"Alfa", "Beta", "Gamma"});
    auto& w = openPriceList();
    user.click(w.Command5);
    // Sixteen digits make a proper number, so what stands in the way is the length, which shows
    // first when the row is written.
    app.dispatch([&] { w.Text4.setText(std::string(16, '9')); });
    // The move tries to write Alfa. The failure is told twice, by the product notice and by one
    // message box, and the stored price stays 20.
    user.selectGridRow(w.DBGrid1, 2);
    EXPECT_TRUE(shown<messages::FormMsgF6>());
    EXPECT_EQ(dialogs->messages.size(), 1u) << "the data control's own message follows";
    EXPECT_EQ(storedProducts()[0].pris, "20");
}

// A changed product is kept by the close box and found after a restart.
TEST_F(PriceList, AChangeSurvivesTheCloseBoxAndARestart)
{
    setProductNames({"Alfa", "Beta", "Gamma"});
    auto& w = openPriceList();
    user.dblClickGridRow(w.DBGrid1, 2);
    app.dispatch([&] { w.Text4.setText("42"); });
    user.closeByTitleBar(w);
    // Closing the data files makes the second application open them afresh, so the 42 it shows has
    // to come from the file.
    data::closeAll();

    forms::Application restarted;
    restarted.setDialogs(dialogs);
    forms::Driver user2{restarted};
    restarted.dispatch([&] { app::visPrislista(restarted); });
    auto& again = restarted.form<Form13>();
    // The field boxes follow the selected row even without opening the panel, so selecting Gamma
    // is enough to read its price.
    user2.selectGridRow(again.DBGrid1, 2);
    EXPECT_EQ(again.Text4.text(), "42");
    restarted.dispatch([&] { again.unload(); });
}

// The printout and the search move the list themselves. Over a new product
// they store it as "OK" does and go on from the list; a new product "OK"
// would refuse stays open, and "Avbryt" then drops only that.
TEST_F(PriceList, ThePrintoutAndTheSearchStoreAnOpenNewProductAsOkDoes)
{
    enum class Step { Printout, Search };
    for (Step step : {Step::Printout, Step::Search}) {
        for (bool named : {true, false}) {
            SCOPED_TRACE(std::string(step == Step::Printout ? "printout" : "search") + (named ? ", named" : ", no name"));
            // The table and the printed documents are reset in each round, because the checks look
            // at the last stored product and at the number of documents.
            setProductNames({"Alfa", "Beta", "Gamma"});
            sink->documents.clear();
            auto& w = openPriceList();
            user.click(w.Command4);
            if (named)
                user.type(w.Text1, "Hylla");
            user.type(w.Text14, "Ek");
            if (step == Step::Printout) {
                dialogs->printerAnswers.push_back({"PDF", "", 1, false});
                user.click(w.Command8);
            } else {
                user.type(w.Text9, "B");
            }
            if (named) {
                // Price, cost and stock stay blank instead of becoming 0, 0 and 1: those defaults
                // are filled in on leaving a field, and these were never entered.
                EXPECT_EQ(storedProducts().back(), (Product{"Hylla", "", "", "", "Ek"}));
                EXPECT_FALSE(w.Command1.visible()) << "the window is back on the list";
                EXPECT_FALSE(w.Text1.visible());
                EXPECT_TRUE(w.Command4.visible());
                EXPECT_TRUE(w.DBGrid1.enabled());
                if (step == Step::Printout) {
                    ASSERT_EQ(sink->documents.size(), 1u);
                    // Hylla appears on the printout itself, so it was stored before the pages were
                    // made, not after.
                    EXPECT_NE(sink->documents[0].pages.at(0).findText("Hylla"), nullptr);
                } else {
                    EXPECT_EQ(w.Text1.text(), "Beta");
                }
                // What is typed next goes into the product it shows, and is stored.
                user.click(w.Command5);
                user.type(w.Text14, "Skrivet");
                // The typing may join text already in the box, such as "Ek" after the printout, so
                // the whole content is read back and compared with the store.
                const std::string typed = w.Text14.text();
                EXPECT_NE(typed.find("Skrivet"), std::string::npos);
                user.click(w.Command3);
                // The row depends on the step: the printout ends on the last product, Hylla at
                // index 3, while the search for "B" ends on Beta at index 1.
                EXPECT_EQ(storedProducts()[step == Step::Printout ? 3 : 1].informasjon, typed);
            } else {
                // Without a name, the step meets the same notice as "OK" and goes no further,
                // leaving the information "Ek" in the panel.
                EXPECT_TRUE(shown<messages::FormMsgF55>());
                EXPECT_TRUE(sink->documents.empty()) << "nothing is printed";
                EXPECT_TRUE(w.Command1.visible()) << "the new product stays open";
                EXPECT_EQ(w.Text14.text(), "Ek");
                user.click(app.form<messages::FormMsgF55>().Command2);
                user.click(w.Command6);
                EXPECT_EQ(storedNames(), (std::vector<std::string>{"Alfa", "Beta", "Gamma"}));
                EXPECT_TRUE(w.Command4.visible());
            }
            app.dispatch([&] { w.unload(); });
        }
    }
}
