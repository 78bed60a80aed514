// Hover help of the settings window: which controls explain themselves, where
// the box goes, and the help switch of the current company.
#include "settings/settings_window.h"
#include "settings_fixture.h"

#include <set>
#include <vector>

using namespace zk;
using settings::Form6;

namespace {

// Drives the settings window with a simulated mouse and checks the one box, Text41, that serves
// the hover help of every row. The constructor shows Form6 before each test body, so a test starts
// with the window open and no hover behind it. A test moves the mouse onto a control and then
// reads the box's visibility, place and text. The box keeps its state between moves, so tests that
// need a fresh answer first move to the form's background, which hides it. Whether a hover shows
// anything depends on the help switch held in Text34.
class SettingsHelp : public test::SettingsTest {
protected:
    SettingsHelp() { app.dispatch([&] { app.show<Form6>(); }); }
    Form6& f() { return app.form<Form6>(); }
    forms::TextBox& box() { return f().Text41; }
    // Left 4000 and width 5300 are the same for all rows, so only top and height are passed in.
    // The checks are EXPECTs: a wrong top does not stop the height from being reported too. Their
    // failures point into this helper, so a caller that loops needs a SCOPED_TRACE to tell which
    // control failed.
    void expectBox(int top, int height)
    {
        EXPECT_TRUE(box().visible());
        EXPECT_EQ(box().left(), 4000);
        EXPECT_EQ(box().top(), top);
        EXPECT_EQ(box().width(), 5300);
        EXPECT_EQ(box().height(), height);
    }
};

} // namespace

TEST_F(SettingsHelp, ExactlyTheSixteenHelpRowsExplainTheirFortySixControls)
{
    // The sets are compared whole, so the test fails both when a listed control stops explaining
    // itself and when an unlisted one starts to. A new help row has to be added here and to the
    // table in EachRowShowsItsTextAtItsPlace.
    const std::set<std::string> expected = {
        "Label14", "Option6",  "Option5",  "Label23", "Option3",  "Option4",  "Label24",  "Text21",
        "Label22", "Option24", "Option10", "Option9", "Label21",  "Option22", "Option23", "Label38",
        "Option17", "Option16", "Label31", "Option11", "Option12", "Label39", "Option18", "Option19",
        "Label4",  "Text4",    "Label33",  "Text30",  "Label58",  "Option13", "Option14", "Label29",
        "Option27", "Option26", "Command5", "Label40", "Option30", "Option31", "Label36",  "Option29",
        "Option28", "Label54", "Option20", "Option21", "Label19",  "Text17"};
    std::set<std::string> explaining;
    std::set<std::string> texts;
    for (forms::Control* c : f().controls()) {
        // The background comes first to hide the box. Without it, a box left from the previous
        // control could still be visible and be credited to this one.
        user.mouseMove(f());
        user.mouseMove(*c);
        if (box().visible()) {
            explaining.insert(c->name());
            texts.insert(box().text());
        }
    }
    EXPECT_EQ(explaining, expected);
    // Controls of one row share a text and fall together in the set, so 46 controls leave 16
    // entries. Two rows given the same text by mistake would leave 15.
    EXPECT_EQ(texts.size(), 16u);
}

// Every control of a help row places the box where its row says and shows
// the row's text.
TEST_F(SettingsHelp, EachRowShowsItsTextAtItsPlace)
{
    struct Row {
        std::vector<const char*> controls;
        int top;
        int height;
        const char* help;
    };
    // Three rows depart from top 4650 and height 1200: Label33 sits at 4350 with 1500, Label36 at
    // 4650 with 1500, and Label54 at 4350 with 1200. The texts are compared in full, so a change
    // of wording in the window must be made here as well.
    const Row rows[] = {
        {{"Label14", "Option6", "Option5"}, 4650, 1200,
         "Om du vill uppge priser inkl. moms, välj Ja så räknar programmet automatiskt ut priset inkl. "
         "moms. Välj Nej för att uppge priserna exkl. moms, så räknar programmet ut priset exkl. moms."},
        {{"Label23", "Option3", "Option4"}, 4650, 1200,
         "Här väljer du om du vill använda standard betalningstid. Välj Nej om du inte vill använda "
         "standard betalningstid."},
        {{"Label24", "Text21"}, 4650, 1200,
         "Här anger du de antal dagar som du vill använda som standard betalningstid. Dessa hämtas "
         "automatiskt in i fakturan. Välj Nej om du inte vill använda standard betalningstid."},
        {{"Label22", "Option24", "Option10", "Option9"}, 4650, 1200,
         "Välj om du vill använda Standard, Bankgiro eller Plusgiro layout som standard. Tänk på att "
         "Standard layouten fungerar lika bra både för Pdf och vanligt papper."},
        {{"Label21", "Option22", "Option23"}, 4650, 1200,
         "Här väljer du om du vill skriva ut med eller utan öresavrundning. Standard layout använder "
         "alltid öresavrundning."},
        {{"Label38", "Option17", "Option16"}, 4650, 1200,
         "Om du är godkänd för F-Skatt - Välj Ja så skrivs det ut på fakturan."},
        {{"Label31", "Option11", "Option12"}, 4650, 1200,
         "Här väljer du om du vill visa email eller telefax på fakturan tillsammans med telefonnumret."},
        {{"Label39", "Option18", "Option19"}, 4650, 1200,
         "Här väljer du Bankgiro eller Plusgiro."},
        {{"Label4", "Text4"}, 4650, 1200,
         "Här anger du den momssats som du använder mest. Den hämtas automatiskt in i fakturan. Du kan "
         "lätt överstyra den i moms kolonnen i fakturan."},
        {{"Label33", "Text30"}, 4350, 1500,
         "Här kan du justera höjden på fakturautskriften så att den kommer perfekt på girot. Du kan välja "
         "-11, -10 osv till -1, 0, 1 osv till 10 och 11. Kommer det lite högt, använd justering mellan 0 "
         "och 11. Kommer det lite lågt, använd mellan -11 och 0."},
        {{"Label58", "Option13", "Option14"}, 4650, 1200,
         "Detta är för dig som vill använda Påslag eller Rabatt på fakturan. För dig som inte ger Rabatt "
         "eller använder Påslag så visas det inte heller på fakturan."},
        {{"Label29", "Option27", "Option26", "Command5"}, 4650, 1200,
         "Här väljer du Logga."},
        {{"Label40", "Option30", "Option31"}, 4650, 1200,
         "Välja Ja om du har en bred logga som täcker hela sidan så att den startar så långt till vänster "
         "som möjligt på faktura utskriften. Välj Nej om du har en mindre logga så att den startar i "
         "linje med faktura texten."},
        {{"Label36", "Option29", "Option28"}, 4650, 1500,
         "Här väljer du om du vill använda Faktura Layout som är anpassad för hålslag eller som är "
         "anpassad för att använda hela bredden på fakturan. Eftersom Bankgiro och Plusgiro layout pga. "
         "utrymmeskrav delvis måste använda hela bredden - Välj Standard layout för full anpassning."},
        {{"Label54", "Option20", "Option21"}, 4350, 1200,
         "Välj Ja för att skriva ut fakturor på Engelska."},
        {{"Label19", "Text17"}, 4650, 1200,
         "Här lägger du in standardtexter som du vill använda på alla fakturor, påminnelser m.m. Det kan "
         "vara räntetext eller vad du vill."},
    };
    for (const Row& r : rows) {
        for (const char* name : r.controls) {
            SCOPED_TRACE(name);
            forms::Control* c = f().control(name);
            // An ASSERT, because the pointer is dereferenced just below; an unknown name ends the
            // test instead of crashing it.
            ASSERT_NE(c, nullptr);
            user.mouseMove(f());
            user.mouseMove(*c);
            expectBox(r.top, r.height);
            EXPECT_EQ(box().text(), r.help);
        }
    }
}

TEST_F(SettingsHelp, ARowPlacesTheBoxThenWritesItsText)
{
    user.mouseMove(f().Label14);
    expectBox(4650, 1200);
    EXPECT_EQ(box().text(),
              "Om du vill uppge priser inkl. moms, välj Ja så räknar programmet automatiskt ut priset inkl. moms. "
              "Välj Nej för att uppge priserna exkl. moms, så räknar programmet ut priset exkl. moms.");
    EXPECT_TRUE(box().multiLine());
    EXPECT_EQ(box().backColor(), forms::rgb(168, 190, 255));
    EXPECT_EQ(box().foreColor(), forms::rgb(192, 0, 0));
    EXPECT_EQ(box().font().name, "Arial");
    EXPECT_EQ(box().font().size, 9.75);
}

TEST_F(SettingsHelp, MovingFromRowToRowReplacesTheBox)
{
    user.mouseMove(f().Label24);
    expectBox(4650, 1200);
    // No stop on the background here, so the new row must overwrite the place and text of a box
    // that is still showing. The first move changes both top and height, the second only the
    // height, from 1500 to 1200.
    user.mouseMove(f().Label33);
    expectBox(4350, 1500);
    // rfind with position 0 can match only at the start, so a result of 0 means that the text
    // begins with these words.
    EXPECT_EQ(box().text().rfind("Här kan du justera höjden på fakturautskriften", 0), 0u);
    user.mouseMove(f().Option21);
    expectBox(4350, 1200);
    EXPECT_EQ(box().text(), "Välj Ja för att skriva ut fakturor på Engelska.");
}

TEST_F(SettingsHelp, TheLogoButtonSharesItsCaptionsHelp)
{
    user.mouseMove(f().Command5);
    const std::string text = box().text();
    // Hides the box, so that the text read next was put there by the label and not left over from
    // the button.
    user.mouseMove(f());
    user.mouseMove(f().Label29);
    expectBox(4650, 1200);
    EXPECT_EQ(box().text(), text);
    EXPECT_EQ(text, "Här väljer du Logga.");
}

TEST_F(SettingsHelp, OnlyExactlyJaSwitchesTheHelpOn)
{
    // The comparison is exact: case and a leading space both count. The empty value is the subtle
    // one, since the option group shows it as "På" while the help stays off. The value is set in
    // Text34 and never saved, so the hover must go by the field in the window.
    for (const char* value : {"ja", "JA", " Ja", "Nei", ""}) {
        SCOPED_TRACE(std::string("res1 '") + value + "'");
        app.dispatch([&] { f().Text34.setText(value); });
        user.mouseMove(f().Label14);
        EXPECT_FALSE(box().visible());
    }
}

TEST_F(SettingsHelp, AvKeepsAShowingBoxUntilTheMouseLeavesAndPaCountsAtOnce)
{
    user.mouseMove(f().Label14);
    ASSERT_TRUE(box().visible());
    user.click(f().Option2);                 // "Av"
    // Switching off hides nothing by itself; the switch is read when the mouse enters a control
    // with help. The box therefore stays until the next move takes it away.
    EXPECT_TRUE(box().visible());
    user.mouseMove(f().Text14);              // the mouse left the label: its text goes
    EXPECT_FALSE(box().visible());
    user.mouseMove(f());
    EXPECT_FALSE(box().visible());
    // Label23 belongs to a help row, so only the switch can be what keeps the box hidden here.
    user.mouseMove(f().Label23);
    EXPECT_FALSE(box().visible());

    user.click(f().Option1);                 // "På", not saved yet
    user.mouseMove(f().Label23);
    expectBox(4650, 1200);
}

TEST_F(SettingsHelp, ATextGoesWhenTheMouseLeavesItsControlAlsoForOneWithoutHelp)
{
    for (forms::Control* c : std::initializer_list<forms::Control*>{&f().Text14, &f().Option1, &f().Option2,
                                                                     &f().Label1, &f().Command1, &f().Picture3}) {
        // Each round shows the box afresh, so every control in the list has a visible box to hide.
        // The text is kept to prove that leaving only hides the box and does not clear or replace
        // what it says.
        user.mouseMove(f().Label36);
        const std::string text = box().text();
        expectBox(4650, 1500);
        user.mouseMove(*c);
        EXPECT_FALSE(box().visible()) << c->name();
        EXPECT_EQ(box().text(), text) << c->name() << ": no text of its own";
    }
}

TEST_F(SettingsHelp, AShowingBoxOutlivesHidingTheWindow)
{
    user.mouseMove(f().Label14);
    user.click(f().Command1);
    app.dispatch([&] { app.show<Form6>(); });
    // "Tillbaka" hides the window without unloading it, so the box keeps its visible state. No
    // mouse move comes after the window is shown again, which means that nothing has set the box
    // anew.
    EXPECT_TRUE(box().visible());
}
