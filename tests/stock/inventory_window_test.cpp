// The inventory window: binding a location, the list's height, the search
// by the first letters, new items with "Ny" and "OK", the detail panel, the
// value box and the location's name.
#include "stock_fixture.h"

#include "stock/inventory_dialogs.h"
#include "stock/transfer_windows.h"

#include <filesystem>
#include <functional>

using namespace zk;
using stock::Form4013;
using stock::FormMsgF4013;

namespace {

// Plays a user at the inventory window: a test seeds a location's items with setItems, opens it
// with openLocation, types and clicks, then compares the controls, the recorded dialog messages
// and the rows read back. The strings from storedItems join one item's fields with '|' in the
// order of Text1, Text3, Text17, Text4, Text5 and Text14, that is name, description, holding,
// price, quantity and unit. Opening a location may reuse or replace the window, so a test that
// closes it takes a new reference from the next openLocation.
class InventoryWindow : public test::StockTest {
protected:
    // Types into a field and leaves it with Enter.
    void enter(forms::TextBox& box, const std::string& text)
    {
        user.type(box, text);
        // The Enter is what hands the focus on: the tests expect Text3 after Text1, and OK after
        // the unit in Text14.
        user.type(box, "\r");
    }
    // Needs all three controls, so a panel that is half open counts as not shown. A false result
    // therefore proves that at least one of them is hidden, not that all are.
    bool panelShown(Form4013& w) { return w.Text1.visible() && w.Label2.visible() && w.Text14.visible(); }
};

} // namespace

TEST_F(InventoryWindow, OpensOnTheChosenLocationWithItsNameAndTheSearchFocused)
{
    setItems(3, {{"Bult", "M10", "40", "6,25", "1", "st"}, {"Mutter", "", "8", "42", "1", "ask"}});
    auto& w = openLocation(3);
    EXPECT_EQ(w.caption(), "Zazid Erudiziduze");
    EXPECT_EQ(w.Label1.caption(), "Lager 3");
    EXPECT_EQ(w.Text2.text(), storedLocationName(3));
    EXPECT_EQ(app.focused(), &w.Text9);
    EXPECT_EQ(w.Text1.text(), "Bult");
    EXPECT_EQ(w.DBGrid1.source()->gridRowCount(), 2);
    // Grid cells are counted from 0, so this is the first item's price. Column 2 holds the holding
    // and column 1 the description.
    EXPECT_EQ(w.DBGrid1.source()->gridCell(0, 3), "6,25");
    EXPECT_FALSE(panelShown(w));
    EXPECT_FALSE(w.Command1.visible());
    EXPECT_TRUE(w.Command8.visible());
    EXPECT_FALSE(w.Text11.visible());
}

TEST_F(InventoryWindow, TheDeliveredLocationsHaveNamesAndMoreItemsThanTheMinimum)
{
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(storedLocationName(n).empty());
        // Greater than 3 asks for at least four items in each location.
        EXPECT_GT(storedItems(n).size(), 3u);
    }
    auto& w = openLocation(10);
    EXPECT_EQ(w.Text2.text(), storedLocationName(10)) << "location 10 uses the last name record";
}

TEST_F(InventoryWindow, TheListIsAsHighAsItsItemsUpToSixteen)
{
    struct Case { int items; int height; };
    // From one to sixteen items the first row takes 240 and each further one 210: two give 240 +
    // 210 = 450, sixteen give 240 + 15 * 210 = 3390. Seventeen reach 3600, where the height stops,
    // so forty give the same. An empty list gets the full height too, not the height of no rows.
    for (Case c : {Case{0, 3600}, Case{1, 240}, Case{2, 450}, Case{16, 3390}, Case{17, 3600}, Case{40, 3600}}) {
        SCOPED_TRACE(c.items);
        setManyItems(6, c.items);
        auto& w = openLocation(6);
        EXPECT_EQ(w.DBGrid1.height(), c.height);
        EXPECT_EQ(w.DBGrid1.scrollBars(), 2);
        // Closes the window so that the next case opens it anew; the height has to be worked out
        // from the new number of items.
        user.click(w.Command7);
    }
}

TEST_F(InventoryWindow, ASeventeenthItemKeepsTheHeightOfSixteen)
{
    setManyItems(6, 16);
    auto& w = openLocation(6);
    user.click(w.Command4);
    enter(w.Text1, "Vara 17");
    user.click(w.Command1);
    EXPECT_EQ(storedItems(6).size(), 17u);
    // Opened on seventeen items the list would be 3600 high. OK adds the row but leaves the height
    // that was set for sixteen at the opening.
    EXPECT_EQ(w.DBGrid1.height(), 3390);
}

TEST_F(InventoryWindow, TheSearchFindsTheFirstItemNotBeforeTheTypedLetters)
{
    // Seeded in the order the search compares by, with Å, Ä and Ö after Z. The apostrophe in
    // O'Hara makes sure that a quote in a name or in the typed text does not upset the search.
    setItems(1, {{"Bult"}, {"Mutter"}, {"O'Hara"}, {"Skruv"}, {"Zink"}, {"Åbro"}, {"Älgfärs"}, {"Öl"}});
    auto& w = openLocation(1);
    struct Case { const char* typed; const char* found; };
    // A hit need not begin with the typed letters: it is the first name that does not sort before
    // them, upper and lower case being equal. No name begins with "n", and Mutter sorts before it,
    // so O'Hara is found; "zz" passes Zink and lands on Åbro.
    const Case cases[] = {
        {"m", "Mutter"},   {"MUT", "Mutter"},  {"n", "O'Hara"},   {"o'", "O'Hara"},
        {"zz", "Åbro"},    {"å", "Åbro"},      {"ä", "Älgfärs"},  {"Ö", "Öl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Emptied first, so that the letters of this case are the whole search text and do not
        // follow those of the case before.
        w.Text9.setText("");
        user.type(w.Text9, c.typed);
        EXPECT_EQ(w.Text1.text(), c.found);
    }
    // Beyond every name: the current item stays, and nothing is said.
    user.type(w.Text9, "x");
    // The field still held "Ö" from the last case, so the search text is now "Öx", which sorts
    // after Öl, the last name.
    EXPECT_EQ(w.Text1.text(), "Öl");
    EXPECT_TRUE(dialogs->messages.empty());
    // Back in the search field, as much of its text is selected as the
    // current item's name is long.
    w.Text9.setText("Ölkorv");
    // The selection is made when the search field receives the focus, so the focus has to leave it
    // and come back.
    user.focus(w.Text2);
    user.focus(w.Text9);
    EXPECT_EQ(w.Text9.selStart(), 0);
    // The current item is "Öl", so the first two characters of "Ölkorv" are selected; the Ö counts
    // as one.
    EXPECT_EQ(w.Text9.selLength(), 2);
    // Enter searches too and is swallowed.
    w.Text9.setText("");
    user.type(w.Text9, "b\r");
    EXPECT_EQ(w.Text9.text(), "b");
    EXPECT_EQ(w.Text1.text(), "Bult");
}

TEST_F(InventoryWindow, TheSearchFollowsTheTablesOrderNotTheAlphabet)
{
    setItems(1, {{"Skruv"}, {"Mutter"}});
    auto& w = openLocation(1);
    // Skruv stands first in the table and does not sort before "m", so the search stops there and
    // does not reach Mutter, although that name begins with the letter.
    user.type(w.Text9, "m");
    EXPECT_EQ(w.Text1.text(), "Skruv");
}

TEST_F(InventoryWindow, NewItemIsSavedByOkAndLendsItsValuesToTheNext)
{
    setItems(2, {{"Kaffe", "", "1", "50", "1", "påse"}});
    auto& w = openLocation(2);
    user.click(w.Command4);
    EXPECT_TRUE(panelShown(w));
    EXPECT_TRUE(w.Command1.visible());
    EXPECT_TRUE(w.Command6.visible());
    // The panel has two sets of buttons: a new item gets OK and Avbryt (Command1 and Command6), an
    // existing one gets Tillbaka (Command3). Visa detaljer (Command8) is hidden while the panel is
    // open.
    EXPECT_FALSE(w.Command3.visible());
    EXPECT_FALSE(w.Command8.visible());
    EXPECT_EQ(app.focused(), &w.Text1);
    EXPECT_EQ(w.Text14.text(), "") << "nothing to remember before the first OK";

    // A quote and the separator of storedItems inside the name: both must come back from the
    // database as they were typed.
    enter(w.Text1, "Sågblad | 'fint'");
    EXPECT_EQ(app.focused(), &w.Text3);
    enter(w.Text3, "Hårdmetall");
    enter(w.Text17, "12");
    enter(w.Text4, "89,50");
    enter(w.Text5, "2");
    enter(w.Text14, "st");
    EXPECT_EQ(app.focused(), &w.Command1) << "Enter in the unit goes to OK";
    user.click(w.Command1);

    // The price is stored as a number, so "89,50" is read back as "89,5". The default for the next
    // item further down is the typed text instead and keeps its last zero.
    EXPECT_EQ(storedItems(2).back(), "Sågblad | 'fint'|Hårdmetall|12|89,5|2|st");
    EXPECT_EQ(w.Text1.text(), "Kaffe") << "the first item is current after OK";
    EXPECT_FALSE(panelShown(w));
    EXPECT_FALSE(w.Command1.visible());
    EXPECT_TRUE(w.Command8.visible());

    user.click(w.Command4);
    // Name and description start empty for the next item; the three numbers and the unit are taken
    // over from the one just saved.
    EXPECT_EQ(w.Text1.text(), "");
    EXPECT_EQ(w.Text3.text(), "");
    EXPECT_EQ(w.Text17.text(), "12");
    EXPECT_EQ(w.Text4.text(), "89,50") << "as it was typed";
    EXPECT_EQ(w.Text5.text(), "2");
    EXPECT_EQ(w.Text14.text(), "st");
}

// A move in the list while a new item is open stores it as "OK" does, its
// empty numbers 0, and closes the panel: no "OK" is left over the row moved
// to, to save that row in the new item's stead.
TEST_F(InventoryWindow, AMoveOffANewItemStoresItAsOkDoesAndLeavesNoOkOverTheRowMovedTo)
{
    setItems(2, {{"Kaffe", "", "1", "50", "1", "påse"}, {"Te", "", "2", "30", "1", "ask"}});
    auto& w = openLocation(2);
    user.click(w.Command4);
    // Nothing but the name is typed, so the stored row shows what the move fills in: 0 for the
    // three numbers and an empty unit.
    user.type(w.Text1, "Socker");
    user.selectGridRow(w.DBGrid1, 1);
    EXPECT_EQ(w.Text1.text(), "Te");
    EXPECT_FALSE(w.Command1.visible());
    EXPECT_FALSE(panelShown(w));
    EXPECT_TRUE(w.Command8.visible());
    EXPECT_FALSE(app.isLoaded<FormMsgF4013>());
    EXPECT_EQ(storedItems(2),
              (std::vector<std::string>{"Kaffe||1|50|1|påse", "Te||2|30|1|ask", "Socker||0|0|0|"}));
}

TEST_F(InventoryWindow, EnterAfterOkDoesNotPressTheHiddenOkAgain)
{
    setItems(2, {{"Kaffe", "", "1", "50", "1", "påse"}});
    auto& w = openLocation(2);
    user.click(w.Command4);
    // Seven parts in one go, each Enter moving to the next field: name Te, an empty description,
    // holding 4, price 30, quantity 1 and unit ask. The last Enter leaves the focus on OK.
    user.type(w.Text1, "Te\r\r4\r30\r1\rask\r");
    ASSERT_EQ(app.focused(), &w.Command1);
    // Return on the focused OK presses it. The button then hides itself, and the focus must move
    // to a control that can be seen.
    user.press(forms::key::Return);
    EXPECT_FALSE(w.Command1.visible());
    ASSERT_NE(app.focused(), nullptr);
    EXPECT_NE(app.focused(), &w.Command1) << "the hidden OK handed the focus on";
    EXPECT_TRUE(app.focused()->visible());
    // Had the hidden button kept the focus, this Return would save once more, and the list or the
    // remembered defaults would change.
    user.press(forms::key::Return);
    EXPECT_EQ(storedItems(2), (std::vector<std::string>{"Kaffe||1|50|1|påse", "Te||4|30|1|ask"}));
    user.click(w.Command4);
    EXPECT_EQ(w.Text14.text(), "ask") << "the defaults are still those of the item saved";
    EXPECT_EQ(w.Text17.text(), "4");
}

TEST_F(InventoryWindow, EmptyNumbersBecomeZeroOnOkButLeavingTheQuantityGivesOne)
{
    auto& w = openLocation(4);
    user.click(w.Command4);
    user.type(w.Text1, "Orörd");
    user.click(w.Command1);
    // The number fields were not entered, so no rule for leaving a field applied, and OK itself
    // turned the empty texts into 0.
    EXPECT_EQ(storedItems(4).back(), "Orörd||0|0|0|");

    user.click(w.Command4);
    // Clears the defaults taken over from the item before, so that the three fields are really
    // empty when the focus passes through them.
    for (auto* box : {&w.Text17, &w.Text4, &w.Text5})
        box->setText("");
    user.type(w.Text1, "Lämnad");
    user.focus(w.Text17);
    user.focus(w.Text4);
    user.focus(w.Text5);
    // The click takes the focus from Text5, the quantity, which becomes 1 when it is left empty.
    // Holding and price were left empty in the same way and are stored as 0.
    user.click(w.Command1);
    EXPECT_EQ(storedItems(4).back(), "Lämnad||0|0|1|");
}

TEST_F(InventoryWindow, AnItemTheDatabaseRefusesOpensTheNoticeAndCanBeCorrected)
{
    struct Case { const char* field; std::string value; };
    // One bad value for each field: names and descriptions of 51 characters, a unit of eleven
    // where the notice allows ten, and texts that are no numbers for price, holding and quantity.
    const Case cases[] = {{"Text1", std::string(51, 'x')}, {"Text3", std::string(51, 'y')},
                          {"Text14", "elvatecken!"},        {"Text4", "tio kronor"},
                          {"Text17", "12a"},                 {"Text5", "två"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        auto& w = openLocation(5);
        // Read anew in each pass: the first starts from what location 5 already holds, the later
        // ones from the list emptied at the end of the loop.
        auto before = storedItems(5);
        user.click(w.Command4);
        // A valid name keeps the other fields acceptable, so that the refusal comes from the field
        // under test. In the Text1 case it is overwritten by the long name.
        user.type(w.Text1, "Rätt");
        // The cast is unchecked, so a field added to the cases must name a TextBox of this window.
        auto& box = *static_cast<forms::TextBox*>(w.control(c.field));
        box.setText(c.value);
        user.click(w.Command1);
        ASSERT_TRUE(shown<FormMsgF4013>());
        auto& notice = app.form<FormMsgF4013>();
        EXPECT_EQ(notice.caption(), "Ändringar kan inte sparas");
        EXPECT_EQ(notice.Label7.caption(), "Fältet Enhet kan ha 10 tecken. Övriga fält kan ha 14 tecken.");
        EXPECT_EQ(storedItems(5), before);
        EXPECT_TRUE(panelShown(w)) << "the typed item stays for correcting";
        EXPECT_EQ(box.text(), c.value);
        user.press(forms::key::Escape);
        EXPECT_FALSE(app.isLoaded<FormMsgF4013>());

        // A number field is corrected by emptying it, since OK stores an empty number as 0. The
        // name gets a short text again, and so do description and unit just below.
        box.setText(c.field == std::string("Text1") ? "Rätt" : "");
        if (c.field == std::string("Text3") || c.field == std::string("Text14"))
            box.setText("ok");
        user.click(w.Command1);
        EXPECT_FALSE(app.isLoaded<FormMsgF4013>());
        EXPECT_EQ(storedItems(5).size(), before.size() + 1);
        user.click(w.Command7);
        setItems(5, {});
    }
}

// Kept as the window always did: "Avbryt" leaves the half-typed item in
// the record, and the next move stores it.
TEST_F(InventoryWindow, CancelAfterNewKeepsTheHalfTypedItemForTheNextMove)
{
    setItems(7, {{"Olja", "", "1", "1", "1", "l"}, {"Triangel", "", "1", "1", "1", "st"}});
    auto& w = openLocation(7);
    user.click(w.Command4);
    user.type(w.Text1, "Halv");
    user.click(w.Command6);
    EXPECT_FALSE(panelShown(w));
    EXPECT_TRUE(w.Command8.visible());
    // Avbryt has closed the panel but written nothing; the typed name waits in the record.
    EXPECT_EQ(storedItems(7).size(), 2u);
    // The move writes the pending item, which lands behind the two seeded ones.
    user.selectGridRow(w.DBGrid1, 1);
    EXPECT_EQ(storedNames(7), (std::vector<std::string>{"Olja", "Triangel", "Halv"}));
}

// What the window holds unwritten is written when it closes: an item left
// pending by "Avbryt", and the location's name. A value the store refuses is
// reported once, naming its field, and whatever closed the window goes on.
TEST_F(InventoryWindow, AValueRefusedAtTheCloseIsReportedOnceByItsFieldAndTheCloseGoesOn)
{
    // A value the store will refuse: type leaves it unwritten in the open window, and message is
    // the report expected when the window closes.
    struct Refusal {
        const char* what;
        std::function<void(Form4013&)> type;
        const char* message;
    };
    const Refusal refusals[] = {
        {"an item's name",
         [&](Form4013& w) {
             // Avbryt closes the panel and keeps the long name in the new record, so the first
             // attempt to write it comes with the close.
             user.click(w.Command4);
             user.type(w.Text1, std::string(51, 'x'));
             user.click(w.Command6);
         },
         "Fältet Vara kunde inte sparas. Texten är för lång för fältet."},
        {"an item's price",
         [&](Form4013& w) {
             // Here an existing item is changed in the detail panel and Tillbaka is not pressed,
             // so the price is still unwritten at the close.
             user.click(w.Command8);
             w.Text4.setText("tio kronor");
         },
         "Fältet Pris kunde inte sparas. Fältet kan bara innehålla tal."},
        {"the location's name", [&](Form4013& w) { user.type(w.Text2, std::string(51, 'n')); },
         "Fältet Namn kunde inte sparas. Texten är för lång för fältet."},
    };
    // A way out of the window, with a check that it reached its goal in spite of the refused
    // value.
    struct Close {
        const char* how;
        std::function<void(Form4013&)> close;
        std::function<void()> check;
    };
    // The third way does not end with a closed window: opening location 4 leaves the window
    // loaded, now for that location. The last one ends the program from the main menu.
    const Close closes[] = {
        {"Huvud Menyn", [&](Form4013& w) { user.click(w.Command7); },
         [&] {
             EXPECT_FALSE(app.isLoaded<Form4013>());
             EXPECT_TRUE(app.form<stock::Form4009>().visible());
         }},
        {"the close box", [&](Form4013& w) { user.closeByTitleBar(w); },
         [&] { EXPECT_FALSE(app.isLoaded<Form4013>()); }},
        {"another location", [&](Form4013&) { openLocation(4); },
         [&] {
             ASSERT_TRUE(app.isLoaded<Form4013>());
             EXPECT_EQ(app.form<Form4013>().Label1.caption(), "Lager 4");
         }},
        {"Avsluta", [&](Form4013&) { user.click(app.form<stock::Form4009>().Command6); },
         [&] { EXPECT_FALSE(app.running()); }},
    };
    for (const Refusal& r : refusals) {
        // Every refusal is tried with every way out, twelve combinations, each on a freshly seeded
        // item.
        for (const Close& c : closes) {
            SCOPED_TRACE(std::string(r.what) + ", closed by " + c.how);
            setItems(3, {{"Bult", "", "1", "1", "1", "st"}});
            const std::string name = storedLocationName(3);
            auto& w = openLocation(3);
            r.type(w);
            // Drops what typing may have reported, so that the count below belongs to the close
            // alone.
            dialogs->messages.clear();
            c.close(w);
            // An ASSERT, because the next line reads the first message and needs it to exist.
            ASSERT_EQ(dialogs->messages.size(), 1u);
            EXPECT_EQ(dialogs->messages[0].prompt, r.message);
            EXPECT_EQ(storedItems(3), std::vector<std::string>{"Bult||1|1|1|st"});
            EXPECT_EQ(storedLocationName(3), name);
            c.check();
            // After the change of location the window is still open; it is closed here so that the
            // next combination starts without it.
            if (app.isLoaded<Form4013>())
                user.click(app.form<Form4013>().Command7);
        }
    }
}

TEST_F(InventoryWindow, ShowingDetailsAndBackSavesTheShownItem)
{
    setItems(8, {{"Skylt", "Akryl", "2", "180", "1", "st"}, {"Ställ", "", "1", "1450", "1", "st"}});
    auto& w = openLocation(8);
    // Works on the second row, so that a save that went to the first item would show.
    user.selectGridRow(w.DBGrid1, 1);
    user.click(w.Command8);
    EXPECT_TRUE(panelShown(w));
    EXPECT_TRUE(w.Command3.visible());
    EXPECT_FALSE(w.Command1.visible());
    w.Text3.setText("Golvmodell");
    user.click(w.Command3);
    // The stored row differs from the seeded one in the description alone; the numbers and the
    // unit pass through the panel unchanged.
    EXPECT_EQ(storedItems(8)[1], "Ställ|Golvmodell|1|1450|1|st");
    EXPECT_FALSE(panelShown(w));
    EXPECT_FALSE(w.Command3.visible());
    EXPECT_EQ(app.focused(), &w.Text9);
}

// The double click opens the panel with "Tillbaka"; unlike "Visa detaljer"
// it neither hides "OK" and "Avbryt" nor computes the value box.
TEST_F(InventoryWindow, ADoubleClickShowsThePanelAndLeavesOkAndTheValueAsTheyAre)
{
    setItems(8, {{"Skylt", "", "2", "180", "1", "st"}, {"Ballonger", "", "4", "69", "1", "påse"}});
    struct Case {
        const char* when;
        bool newItem;   // "Ny" first: "OK" and "Avbryt" are shown
    };
    for (Case c : {Case{"in the list", false}, Case{"during a new item", true}}) {
        SCOPED_TRACE(c.when);
        auto& w = openLocation(8);
        user.selectGridRow(w.DBGrid1, 1);
        if (c.newItem)
            user.click(w.Command4);
        // A text no calculation could give: if the double click computed the value box, a number
        // would replace it.
        app.dispatch([&] { w.Text6.setText("oförändrad"); });
        user.dblClick(w.DBGrid1);     // the second click, on the current row
        EXPECT_TRUE(panelShown(w));
        EXPECT_TRUE(w.Command3.visible());
        EXPECT_EQ(w.Command1.visible(), c.newItem);
        EXPECT_EQ(w.Command6.visible(), c.newItem);
        EXPECT_EQ(w.Text6.text(), "oförändrad");
        user.click(w.Command7);
    }
}

TEST_F(InventoryWindow, TheValueBoxIsHoldingTimesPriceWhateverTheQuantity)
{
    setItems(9, {{"Kartong", "", "3", "2,5", "10", "st"}, {"Tejp", "", "18", "22", "1", "rulle"},
                 {"Tom", "", "", "", "", ""}});
    auto& w = openLocation(9);
    // 3 in stock at 2,5 each make 7,50; the quantity of 10 plays no part.
    EXPECT_EQ(w.Text6.text(), "7,50");
    user.selectGridRow(w.DBGrid1, 1);
    EXPECT_EQ(w.Text6.text(), "396,00");
    // Column 2 is the holding: 20 * 22 = 440, after 18 * 22 = 396 before the edit.
    user.editGridCell(w.DBGrid1, 1, 2, "20");
    EXPECT_EQ(w.Text6.text(), "440,00") << "an edit in the list shows at once";
    user.selectGridRow(w.DBGrid1, 2);
    EXPECT_EQ(w.Text6.text(), "440,00") << "an item without numbers leaves the box";
    user.selectGridRow(w.DBGrid1, 0);
    user.click(w.Command8);
    EXPECT_EQ(w.Text6.text(), "7,50");
}

// The value box follows both numbers of every item moved to, and the
// regional settings in force when it is shown again on the same texts.
TEST_F(InventoryWindow, TheValueBoxFollowsBothNumbersAndTheRegionalSettings)
{
    // Neighbours share one number: Lim and Spik have the same holding, Spik and Skruv the same
    // price. A box that followed just one of the two numbers would keep the old value on one of
    // these moves.
    setItems(9, {{"Lim", "", "2", "10", "1", "st"}, {"Spik", "", "2", "15", "1", "ask"},
                 {"Skruv", "", "4", "15", "1", "ask"}, {"Kartong", "", "3", "2,5", "1", "st"}});
    auto& w = openLocation(9);
    const char* shown[] = {"20,00", "30,00", "60,00", "7,50"};
    // Goes down the list and then jumps back and forth, so that the value cannot depend on the
    // direction. It ends on Kartong, the item used for the regional settings.
    for (int row : {0, 1, 2, 3, 2, 0, 3}) {
        SCOPED_TRACE(row);
        user.selectGridRow(w.DBGrid1, row);
        EXPECT_EQ(w.Text6.text(), shown[row]);
    }
    rt::Locale english;
    english.decimal = ".";
    english.grouping = ",";
    rt::setLocale(english);
    // The texts in the fields are the same, but showing the details computes anew: the comma now
    // groups digits, so 3 * 25 gives 75.00 with a decimal point.
    user.click(w.Command8);
    EXPECT_EQ(w.Text6.text(), "75.00") << "\"2,5\" is 25 with a grouping comma";
    // The check before this is an EXPECT, so the reset is reached even when it fails and the
    // English settings do not stay in force.
    rt::resetLocale();
}

TEST_F(InventoryWindow, ANameTypedForTheLocationIsStoredWhenTheWindowCloses)
{
    // The name records are matched to locations by their order, so location 6 is the sixth row,
    // found with OFFSET 5.
    stockDb()->execute("UPDATE Navn SET Navn = '' WHERE rowid = (SELECT rowid FROM Navn ORDER BY rowid LIMIT 1 OFFSET 5)");
    auto& w = openLocation(6);
    EXPECT_EQ(w.Text2.text(), "");
    user.type(w.Text2, "Bakre förrådet");
    user.click(w.Command7);
    EXPECT_EQ(storedLocationName(6), "Bakre förrådet");
    EXPECT_FALSE(app.isLoaded<Form4013>());
    EXPECT_TRUE(app.form<stock::Form4009>().visible());
}

// A broken stock database is reported once for the window's opening, not
// again at each activation or at the close, and the program goes on.
TEST_F(InventoryWindow, ADataFailureIsReportedOnceAndTheProgramGoesOn)
{
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        std::string message;
    };
    // The cases run on the same database and the second removes its file, so that one has to come
    // last.
    const Case cases[] = {
        {"a name table shorter than the locations",
         [&] {
             // Removes the sixth to the tenth name record, which leaves location 8 without one
             // while the items can still be read.
             stockDb()->execute(
                 "DELETE FROM Navn WHERE rowid IN (SELECT rowid FROM Navn ORDER BY rowid LIMIT 5 OFFSET 5)");
         },
         "Ändringen kunde inte göras i databasen."},
        {"a missing stock database",
         [&] {
             // The connections are closed before the file is removed: an open one could block the
             // removal or go on serving the deleted file.
             data::closeAll();
             std::filesystem::remove(sys::DriveC::map(stock::kStockDatabase));
         },
         "Databasfilen " + sys::DriveC::map(stock::kStockDatabase).string() + " kan inte öppnas."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.breakIt();
        dialogs->messages.clear();
        auto& w = openLocation(8);
        EXPECT_TRUE(w.visible());
        EXPECT_GT(w.DBGrid1.height(), 0);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt, c.message);
        // Going back and forth between the main menu and the window activates it repeatedly, and
        // none of these activations may add a message.
        for (int i = 0; i < 3; ++i) {
            user.activate(app.form<stock::Form4009>());
            user.activate(w);
        }
        // Starts a new item, asks for the sum and closes the window, all on the broken data; the
        // count of one covers these steps too.
        user.click(w.Command4);
        user.click(w.Command11);
        user.click(w.Command7);
        EXPECT_EQ(dialogs->messages.size(), 1u) << "activations and the close report it no more";
        EXPECT_TRUE(app.running());

        // A new opening of the window reports the failure again.
        openLocation(8);
        EXPECT_EQ(dialogs->messages.size(), 2u);
        user.click(app.form<Form4013>().Command7);
    }
}

// A step that leaves the new item while its panel is open stores it as "OK"
// does (its empty numbers 0, its values the next new item's defaults) and
// closes the panel, so that what is typed next goes into the item the window
// shows; an item "OK" refuses (a price that is no number) stops the step and
// stays open. (Closed with "Avbryt" the panel is no longer open:
// CancelAfterNewKeepsTheHalfTypedItemForTheNextMove.)
TEST_F(InventoryWindow, AStepOffANewItemStoresItAsOkDoesOrStopsOnTheRefusal)
{
    // The ways of leaving a new item that is still open. Each is run twice, once with values the
    // store accepts and once with a price it refuses.
    enum class Step { Search, GridRow, CellEdit, Sum, CountSheet, HoldingList, Zeroing, Emptying, Transfer, New };
    const std::pair<Step, const char*> steps[] = {
        {Step::Search, "search"},           {Step::GridRow, "list row"},
        {Step::CellEdit, "cell edit"},      {Step::Sum, "Summera på skärm"},
        {Step::CountSheet, "count sheet"},  {Step::HoldingList, "holding list"},
        {Step::Zeroing, "Nollställ"},       {Step::Emptying, "Töm lagret"},
        {Step::Transfer, "the transfer's Tillbaka"}, {Step::New, "Ny"}};
    for (const auto& [step, what] : steps) {
        for (bool accepted : {true, false}) {
            SCOPED_TRACE(std::string(what) + (accepted ? ", accepted" : ", refused"));
            setItems(7, {{"Olja", "", "1", "1", "1", "l"}, {"Triangel", "", "1", "1", "1", "st"}});
            sink->documents.clear();
            auto& w = openLocation(7);
            user.click(w.Command4);
            // The item itself is called Ny. Holding and price stay empty, so that the accepted
            // runs show them stored as 0.
            user.type(w.Text1, "Ny");
            user.type(w.Text5, "1");
            user.type(w.Text14, "kg");
            if (!accepted)
                user.type(w.Text4, "tio kronor");
            switch (step) {
            // Olja and Ny both sort before "T", so the search goes to Triangel.
            case Step::Search: user.type(w.Text9, "T"); break;
            case Step::GridRow: user.selectGridRow(w.DBGrid1, 1); break;
            case Step::CellEdit: user.editGridCell(w.DBGrid1, 1, 1, "I cellen"); break;
            case Step::Sum: user.click(w.Command11); break;
            case Step::CountSheet:
            case Step::HoldingList:
                // The answer to the printer dialog is queued before the click that asks for it.
                dialogs->printerAnswers.push_back({"PDF", "", 1, false});
                user.click(step == Step::CountSheet ? w.Command2 : w.Command10);
                break;
            case Step::Zeroing:
                // Zeroing, and emptying below, first open a question; Command2 in that form
                // confirms it.
                user.click(w.Command9);
                user.click(app.form<stock::FormMsgF65>().Command2);
                break;
            case Step::Emptying:
                user.click(w.Command5);
                user.click(app.form<stock::FormMsgF66>().Command2);
                break;
            case Step::Transfer:
                // The way leads through two further forms, and the step under test is Tillbaka in
                // the second, which returns to this window.
                user.click(w.Add);
                user.click(app.form<stock::Form4042>().Command4);
                user.click(app.form<stock::Form4038>().Command2);
                break;
            case Step::New: user.click(w.Command4); break;
            }
            const bool printout = step == Step::CountSheet || step == Step::HoldingList;
            if (accepted) {
                // The list expected after the step, in spite of its name. Zeroing sets all three
                // holdings to 0, the cell edit fills Triangel's description, and the new item
                // follows last with 0 for holding and price.
                const std::vector<std::string> before{"Olja||" + std::string(step == Step::Zeroing ? "0" : "1") + "|1|1|l",
                                                      "Triangel|" + std::string(step == Step::CellEdit ? "I cellen" : "") +
                                                          "|" + (step == Step::Zeroing ? "0" : "1") + "|1|1|st",
                                                      "Ny||0|0|1|kg"};
                // Emptying leaves the first item, Olja, and deletes the others, the newly stored
                // one included.
                EXPECT_EQ(storedItems(7), step == Step::Emptying ? std::vector<std::string>{before[0]} : before);
                EXPECT_EQ(w.Label5.caption(), "kg") << "the next new item's unit, as OK leaves it";
                EXPECT_FALSE(app.isLoaded<FormMsgF4013>());
                // Ny is the one step that ends with an open panel, now for another item. Saving
                // that item with just a name shows that its numbers and unit came from the one
                // stored before.
                if (step == Step::New) {
                    EXPECT_TRUE(w.Command1.visible()) << "the panel of the next new item";
                    EXPECT_EQ(w.Text1.text(), "");
                    EXPECT_EQ(w.Text14.text(), "kg");
                    user.type(w.Text1, "Andra");
                    user.click(w.Command1);
                    EXPECT_EQ(storedItems(7).back(), "Andra||0|0|1|kg");
                } else {
                    EXPECT_FALSE(w.Command1.visible()) << "the panel is closed";
                    EXPECT_FALSE(w.Command6.visible());
                    EXPECT_FALSE(panelShown(w));
                    EXPECT_TRUE(w.Command8.visible());
                    EXPECT_EQ(w.Data1.recordset().editMode() == data::EditMode::AddNew, false);
                }
                if (step == Step::Sum) {
                    EXPECT_TRUE(w.Text11.visible());
                    // Olja and Triangel are worth 1 * 1 each and the new item 0 * 0, which makes
                    // 2,00.
                    EXPECT_EQ(w.Text11.text(), "2,00");
                }
                if (printout) {
                    EXPECT_EQ(sink->documents.size(), 1u);
                    // The check above does not stop the test, so an empty list must not be indexed
                    // here.
                    if (!sink->documents.empty()) {
                        EXPECT_NE(sink->documents[0].pages.at(0).findText("Ny"), nullptr);
                    }
                }
                // The row that was current may be among the deleted ones, so the remaining item is
                // chosen explicitly before the checks.
                if (step == Step::Emptying)
                    user.selectGridRow(w.DBGrid1, 0);
                if (step != Step::New) {
                    // Search, list row and cell edit lead to Triangel; emptying and the transfer
                    // end on Olja. The sum, the printouts and zeroing stay on the new item, which
                    // is now a stored one.
                    const char* current = step == Step::Search || step == Step::GridRow || step == Step::CellEdit
                                              ? "Triangel"
                                          : step == Step::Emptying || step == Step::Transfer ? "Olja"
                                                                                             : "Ny";
                    EXPECT_EQ(w.Text1.text(), current);
                    // What is typed next goes into the item shown, and is stored.
                    user.click(w.Command8);
                    user.type(w.Text3, "skrivet");
                    // Read back from the field, not assumed: after the cell edit the description
                    // already held a text when the typing began.
                    const std::string typed = w.Text3.text();
                    user.click(w.Command3);
                    bool found = false;
                    for (const std::string& item : storedItems(7)) {
                        // Matches the whole name, as the separator is part of the prefix.
                        if (item.rfind(std::string(current) + "|", 0) == 0) {
                            // Cuts the row at its second separator: "Ny|skrivet|0|0|1|kg" becomes
                            // "Ny|skrivet", so name and description are compared and the numbers
                            // are left out.
                            EXPECT_EQ(item.substr(0, item.find('|', item.find('|') + 1)), std::string(current) + "|" + typed);
                            found = true;
                        } else {
                            EXPECT_EQ(item.find("skrivet"), std::string::npos) << item;
                        }
                    }
                    // Without this a list lacking the current item would pass, since the
                    // comparison in the loop would not run.
                    EXPECT_TRUE(found);
                }
            } else {
                EXPECT_TRUE(shown<FormMsgF4013>());
                EXPECT_TRUE(w.Command1.visible()) << "the new item stays open";
                EXPECT_TRUE(panelShown(w));
                // The record is still the unsaved new one, so the refused step has neither moved
                // it nor thrown it away.
                EXPECT_EQ(w.Data1.recordset().editMode(), data::EditMode::AddNew);
                EXPECT_EQ(w.Text1.text(), "Ny");
                EXPECT_EQ(w.Text4.text(), "tio kronor");
                EXPECT_EQ(storedItems(7), (std::vector<std::string>{"Olja||1|1|1|l", "Triangel||1|1|1|st"}))
                    << "nothing written, zeroed or deleted";
                EXPECT_TRUE(sink->documents.empty()) << "nothing is printed";
                EXPECT_FALSE(w.Text11.visible());
                EXPECT_FALSE(app.isLoaded<stock::Form4038>());
                // Closes the notice, after which the price can be corrected in the panel that
                // stayed open.
                user.click(app.form<FormMsgF4013>().Command2);
                // Corrected, "OK" stores it.
                w.Text4.setText("5");
                user.click(w.Command1);
                EXPECT_EQ(storedItems(7).back(), "Ny||0|5|1|kg");
                EXPECT_FALSE(w.Command1.visible());
            }
            // Unloads all forms after either outcome, so that no open panel, notice or transfer
            // form reaches the next run.
            app.dispatch([&] {
                for (forms::Form* f : app.loadedForms())
                    app.unloadForm(*f);
            });
        }
    }
}
