// The simulation sheet's arithmetic and questions, on the free simulation
// (rows 0 to 18) and where the product calculation's sheet differs.
#include "costing/simulation/simulation_fixture.h"

using namespace zk;
using costing::Form530;

namespace {

class Sheet : public test::SimulationTest {
protected:
    // Base cost 60, price 100, quantity 1000: total contribution 40000.
    Form530& worked()
    {
        setSimulations({{"Stol", 600000, 1000000, 10000000}});
        return openSimulation();
    }
};

} // namespace

TEST_F(Sheet, TheWorkedCase)
{
    auto& w = worked();
    EXPECT_EQ(row(w, 0), "60,00|100,00|1000,0||40000,00|40,00|60000,00|100000,00");
    EXPECT_EQ(row(w, 18), "60,00|||||||") << "a scenario starts from the base's cost";

    user.type(w.drute[1], "90\r");
    EXPECT_EQ(row(w, 1), "60,00|90,00|1333,3|+33,3|40000,00|30,00|80000,00|120000,00");
    EXPECT_EQ(w.antall[1], rt::ccur("1333,3333"));
    EXPECT_EQ(app.focused(), &w.erute[1]);

    user.type(w.erute[2], "800\r");
    EXPECT_EQ(row(w, 2), "60,00|110,00|800,0|-20,0|40000,00|50,00|48000,00|88000,00");
    EXPECT_EQ(app.focused(), &w.brute[3]);

    user.type(w.drute[3], "55\r");
    EXPECT_TRUE(w.Text1.visible());
    EXPECT_EQ(w.Text1.text(), "Priset är samma eller mindre än kostnaden. Kan inte simulera.");
    EXPECT_EQ(row(w, 3), "60,00|,00||||||");
    EXPECT_EQ(w.pris[3], rt::Currency{});
    EXPECT_TRUE(question(w).empty()) << "a refusal asks nothing";

    // A key going down in an entry box hides the refusal.
    user.type(w.erute[4], "1");
    EXPECT_FALSE(w.Text1.visible());
}

TEST_F(Sheet, RefusalsAndWhatEachRowShows)
{
    struct Case {
        const char* box;     // "d" price, "e" quantity of row 1
        const char* typed;
        const char* row1;    // row 1 afterwards
        const char* told;    // Text1, "" when hidden
    };
    const Case cases[] = {
        {"d", "60", "60,00|,00||||||", "Priset är samma eller mindre än kostnaden. Kan inte simulera."},
        {"e", "0", "60,00||,0|||||", "Antal är 0 eller mindre. Kan inte simulera."},
        {"d", "12,5", "60,00|,00||||||", "Priset är samma eller mindre än kostnaden. Kan inte simulera."},
        // The comma is the decimal sign: 100,5 is read as 100.5, not 100.
        {"d", "100,5", "60,00|100,50|987,7|-1,2|40000,00|40,50|59259,26|99259,26", ""},
        // The base's price: no difference, shown without a sign or a digit before the comma.
        {"d", "100", "60,00|100,00|1000,0|,0|40000,00|40,00|60000,00|100000,00", ""},
        // A quantity below 1 keeps its leading zero.
        {"e", "0,8", "60,00|50060,00|0,8|-99,9|40000,00|50000,00|48,00|40048,00", ""},
        {"e", "12", "60,00|3393,33|12,0|-98,8|40000,00|3333,33|720,00|40720,00", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        auto& w = worked();
        forms::TextBox& box = c.box[0] == 'd' ? w.drute[1] : w.erute[1];
        retype(box, c.typed);
        user.type(box, "\r");
        EXPECT_EQ(row(w, 1), c.row1);
        EXPECT_EQ(w.Text1.visible() ? w.Text1.text() : "", c.told);
        EXPECT_EQ(row(w, 0), "60,00|100,00|1000,0||40000,00|40,00|60000,00|100000,00");
        app.dispatch([&] { w.unload(); });
    }
}

TEST_F(Sheet, ARowZeroChangeAsksAndYesEmptiesTheScenarios)
{
    struct Case {
        const char* box;
        const char* typed;
        const char* text;
        std::vector<std::string> buttons;
        int yes;        // 3, 5 or 6
        const char* row0After;
        const char* row0Kept;
    };
    const Case cases[] = {
        {"d", "120",
         "Om du ändrar detta fält så kommer alla linjer nedanför att bli borttagna. Vill du fortsätta?",
         {"Ja", "Nei"}, 3, "60,00|120,00|1000,0||60000,00|60,00|60000,00|120000,00", "100,00"},
        {"e", "500",
         "Om du ändrar detta så fält kommer alla linjer nedanför att bli borttagna. Vill du fortsätta?",
         {"Ja", "Nei"}, 5, "60,00|100,00|500,0||20000,00|40,00|30000,00|50000,00", "1000,0"},
        {"b", "70",
         "Om du ändrar detta fält så kommer alla linjer nedanfor att bli borttagna. Vill du fortsätta?",
         {"Ja ", "Nej"}, 6, "70,00|100,00|1000,0||30000,00|30,00|70000,00|100000,00", "60,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        for (bool yes : {false, true}) {
            auto& w = worked();
            user.type(w.drute[1], "90\r");
            forms::TextBox& box = c.box[0] == 'd' ? w.drute[0] : c.box[0] == 'e' ? w.erute[0] : w.brute[0];
            retype(box, c.typed);
            user.type(box, "\r");
            EXPECT_EQ(w.Text1.text(), c.text);
            EXPECT_EQ(question(w), c.buttons);
            EXPECT_TRUE(locked(w)) << "no further value while the question is open";
            // Row 0 keeps its values until the answer.
            EXPECT_EQ(w.kostnad[0], rt::Currency::fromInt(60));
            EXPECT_EQ(w.pris[0], rt::Currency::fromInt(100));
            EXPECT_EQ(w.antall[0], rt::Currency::fromInt(1000));
            EXPECT_EQ(w.total_tb, rt::Currency::fromInt(40000));

            forms::CommandButton& yesButton = c.yes == 3 ? w.Command3 : c.yes == 5 ? w.Command5 : w.Command6;
            forms::CommandButton& noButton = c.yes == 3 ? w.Command4 : c.yes == 5 ? w.Command7 : w.Command8;
            user.click(yes ? yesButton : noButton);
            EXPECT_TRUE(question(w).empty());
            EXPECT_FALSE(w.Text1.visible());
            EXPECT_FALSE(locked(w));
            if (yes) {
                EXPECT_EQ(row(w, 0), c.row0After);
                EXPECT_EQ(row(w, 1), w.brute[0].text() + "|||||||") << "every scenario is emptied";
                EXPECT_EQ(w.kostnad[18], w.kostnad[0]);
                if (c.yes == 3) {
                    EXPECT_EQ(app.focused(), &w.erute[0]);
                }
            } else {
                EXPECT_EQ(box.text(), c.row0Kept) << "the old value again";
                EXPECT_EQ(row(w, 1), "60,00|90,00|1333,3|+33,3|40000,00|30,00|80000,00|120000,00");
            }
            app.dispatch([&] { w.unload(); });
        }
    }
}

TEST_F(Sheet, ANewScenarioCostFollowsWithThePriceOrTheQuantity)
{
    auto& w = worked();
    user.type(w.drute[1], "90\r");
    user.type(w.drute[2], "90\r");
    user.type(w.drute[3], "90\r");

    // "Pris": the quantity and the contribution per piece stay.
    retype(w.brute[1], "70");
    user.type(w.brute[1], "\r");
    EXPECT_EQ(w.Text1.text(), "Vill du rekalkylera priset och behålla antalet, välj Pris. För att rekalkylera "
                              "antalet och behålla priset, välj Antal.");
    EXPECT_EQ(question(w), (std::vector<std::string>{"Pris", "Antal"}));
    user.click(w.Command10);
    EXPECT_EQ(row(w, 1), "70,00|100,00|1333,3|+33,3|40000,00|30,00|93333,33|133333,33");

    // "Antal": the price stays, the quantity follows.
    retype(w.brute[2], "50");
    user.type(w.brute[2], "\r");
    user.click(w.Command9);
    EXPECT_EQ(row(w, 2), "50,00|90,00|1000,0|,0|40000,00|40,00|50000,00|90000,00");
    EXPECT_TRUE(question(w).empty());

    // A cost equal to the price (row 3), or above it (row 4), leaves no
    // contribution: "Antal" changes nothing and the question stays for "Pris".
    user.type(w.drute[4], "90\r");
    const std::pair<int, const char*> costs[] = {
        {3, "90,00|120,00|1333,3|+33,3|40000,00|30,00|120000,00|160000,00"},
        {4, "95,00|125,00|1333,3|+33,3|40000,00|30,00|126666,66|166666,66"}};
    for (const auto& [r, after] : costs) {
        SCOPED_TRACE(r);
        retype(w.brute[r], r == 3 ? "90" : "95");
        user.type(w.brute[r], "\r");
        user.click(w.Command9);
        EXPECT_EQ(question(w), (std::vector<std::string>{"Pris", "Antal"}));
        EXPECT_EQ(w.kostnad[r], rt::Currency::fromInt(60));
        EXPECT_EQ(w.antall[r], rt::ccur("1333,3333"));
        EXPECT_TRUE(locked(w));
        user.click(w.Command10);
        EXPECT_EQ(row(w, r), after);
    }

    // An emptied cost box asks nothing.
    retype(w.brute[4], "");
    user.type(w.brute[4], "\r");
    EXPECT_TRUE(question(w).empty());
}

TEST_F(Sheet, KeysAndTheWayEnterMoves)
{
    auto& w = worked();
    // A point or a minus shows the notice and is swallowed: nothing takes
    // its place.
    user.type(w.drute[1], "12.5");
    EXPECT_EQ(messages(), (std::vector<std::string>{"Använd endast siffror!"}));
    EXPECT_EQ(w.drute[1].text(), "125");
    retype(w.erute[1], "");
    user.type(w.erute[1], "-3");
    EXPECT_EQ(w.erute[1].text(), "3");
    EXPECT_EQ(messages().size(), 1u);
    // Ctrl+V is no typed key: it pastes, without the notice; a paste the
    // cell refuses is refused whole with the notice once.
    app.screen().clipboard = "4";
    user.press(forms::key::V, forms::key::CtrlMask);
    EXPECT_EQ(w.erute[1].text(), "34");
    EXPECT_TRUE(messages().empty());
    app.screen().clipboard = "1.5";
    user.press(forms::key::V, forms::key::CtrlMask);
    EXPECT_EQ(w.erute[1].text(), "34");
    EXPECT_EQ(messages(), (std::vector<std::string>{"Använd endast siffror!"}));

    const std::pair<forms::TextBox*, forms::TextBox*> moves[] = {
        {&w.brute[5], &w.drute[5]}, {&w.drute[5], &w.erute[5]}, {&w.erute[5], &w.brute[6]}, {&w.erute[18], &w.brute[0]}};
    for (const auto& [from, to] : moves) {
        user.type(*from, "\r");
        EXPECT_EQ(app.focused(), to);
    }
}

TEST_F(Sheet, AChangeEnteredWithEnterIsProcessedAgainOnLeaving)
{
    auto& w = worked();
    user.type(w.drute[1], "90\r");
    ASSERT_EQ(app.focused(), &w.erute[1]);
    // Typed over with Enter and left: what the first processing left is
    // processed again, and the next box's text is selected.
    retype(w.erute[1], "2000");
    user.type(w.erute[1], "\r");
    EXPECT_EQ(row(w, 1), "60,00|80,00|2000,0|+100,0|40000,00|20,00|120000,00|160000,00");
    EXPECT_EQ(app.focused(), &w.brute[2]);
    EXPECT_EQ(w.brute[2].selLength(), 5) << "60,00 selected";
}

TEST_F(Sheet, WithoutABaseQuantityNoRowShowsADifference)
{
    setSimulations({{"Noll", 600000, 1000000, 0}});
    auto& w = openSimulation();
    EXPECT_EQ(row(w, 0), "60,00|100,00|0,0||,00|40,00|,00|,00");
    user.type(w.erute[1], "10\r");
    EXPECT_EQ(row(w, 1), "60,00|60,00|10,0||,00|,00|600,00|600,00") << "the price is the cost";
    user.type(w.drute[2], "70\r");
    EXPECT_EQ(row(w, 2), "60,00|70,00|0,0||,00|10,00|,00|,00");
}

// The product calculation's sheet rounds the quantity needed to four places
// and shows the difference unrounded, where the free sheet does the
// opposite: the same values can show apart.
TEST_F(Sheet, EachSheetRoundsTheDifferenceItsOwnWay)
{
    // Base cost 0, price 3, quantity 0,0003: total_tb 0,0009; a scenario
    // price 7 needs 0,000128571... pieces, 0,0001 rounded.
    auto run = [&](costing::SimulationSheet& w) {
        app.dispatch([&] {
            w.kostnad[0] = {};
            w.pris[0] = rt::Currency::fromInt(3);
            w.antall[0] = rt::ccur("0,0003");
            w.total_tb = rt::ccur("0,0009");
            w.kostnad[1] = {};
            w.pris[1] = rt::Currency::fromInt(7);
            w.antall[1] = rt::Currency::fromInt(1);
            w.regne_hoyreside(1);
        });
        return w.frute[1].text();
    };
    EXPECT_EQ(run(app.form<Form530>()), "-57,1");
    EXPECT_EQ(run(app.form<costing::Form531>()), "-66,7");
}
