// The editor's hover help: only while help texts are exactly "Ja", always at
// one place, texts chosen by the print button's and the percent column's
// captions, hidden by the background, the quantity and price cells and the
// line sums, left alone by the other controls.
#include "editor_fixture.h"

namespace zk::test {
namespace {

using invoicing::Form5;

constexpr const char* kNew =
    "Klicka här (Ny) för att skapa en ny faktura. Lägg därefter in kundens namn och adress, (eller hämta in kunden "
    "med Hämta in Kund.) Skriv så in önskad produkt eller tjänst, (eller hämta in med Hämta in Produkt.) Skriv in "
    "Antal och Enhetspris. Momssatsen som du har valt som standard på Mitt Företag, hämtas automatiskt in men kan "
    "överstyras.";

TEST_F(EditorTest, HelpShowsOnlyWhileHelpTextsAreExactlyJa)
{
    Form5& e = openEditor();
    for (const char* off : {"ja", "JA", "Nei", ""}) {
        SCOPED_TRACE(off);
        app.dispatch([&] { settings().Text34.setText(off); });
        user.mouseMove(e.Command1);
        EXPECT_FALSE(e.Text20.visible());
    }
    app.dispatch([&] { settings().Text34.setText("Ja"); });
    user.mouseMove(e.Command1);
    EXPECT_TRUE(e.Text20.visible());
    EXPECT_EQ(e.Text20.text(), kNew);
    EXPECT_EQ(e.Text20.left(), 3193);
    EXPECT_EQ(e.Text20.top(), 4500);
    EXPECT_EQ(e.Text20.width(), 5500);
    EXPECT_EQ(e.Text20.height(), 1600);
    EXPECT_EQ(e.Text20.backColor(), forms::rgb(168, 190, 255));
    EXPECT_EQ(e.Text20.foreColor(), forms::rgb(192, 0, 0));

    // The name field has no help: the "Ny" text goes as the mouse leaves the
    // button; so it does for a quantity cell, which hides the box besides.
    user.mouseMove(e.Text1);
    EXPECT_FALSE(e.Text20.visible());
    user.mouseMove(e.Command1);
    user.mouseMove(e.d[4]);
    EXPECT_FALSE(e.Text20.visible());
    for (forms::Control* hides : {static_cast<forms::Control*>(&e.c[0]), static_cast<forms::Control*>(&e.e[17])}) {
        user.mouseMove(e.Command1);
        user.mouseMove(*hides);
        EXPECT_FALSE(e.Text20.visible()) << hides->fullName();
    }
    user.mouseMove(e.Command1);
    user.mouseMove(e);
    EXPECT_FALSE(e.Text20.visible());
    // Switched off, a box already shown goes with its button and no other
    // text comes.
    user.mouseMove(e.Command1);
    app.dispatch([&] { settings().Text34.setText("Nei"); });
    EXPECT_TRUE(e.Text20.visible());
    user.mouseMove(e.Command8);
    EXPECT_FALSE(e.Text20.visible());
    EXPECT_EQ(e.Text20.text(), kNew);
}

TEST_F(EditorTest, ThePrintButtonAndThePercentColumnChooseTheirTextByCaption)
{
    Form5& e = openEditor();
    user.mouseMove(e.Command7);
    EXPECT_EQ(e.Text20.text().rfind("Klicka här (Skriv Ut - Faktura)", 0), 0u);
    app.dispatch([&] { e.Command7.setCaption(Form5::kMemberMode); });
    user.mouseMove(e.Command7);
    EXPECT_EQ(e.Text20.text().rfind("Klicka här (Medlems Fakturering)", 0), 0u);

    ASSERT_EQ(e.Label37.caption(), "Rabatt %");
    for (forms::Control* percent : {static_cast<forms::Control*>(&e.Label37), static_cast<forms::Control*>(&e.b[9])}) {
        user.mouseMove(*percent);
        EXPECT_EQ(e.Text20.text().rfind("Du kan lägga in rabatt på 2 sätt.", 0), 0u) << percent->fullName();
    }
    app.dispatch([&] { e.Label37.setCaption("Påslag %"); });
    for (forms::Control* percent : {static_cast<forms::Control*>(&e.Label37), static_cast<forms::Control*>(&e.b[9])}) {
        user.mouseMove(*percent);
        EXPECT_EQ(e.Text20.text().rfind("Om du använder påslag", 0), 0u) << percent->fullName();
    }
}

TEST_F(EditorTest, ControlsOfABlockShareTheirTextAndEveryTextButNyEndsWithTheHintToSwitchOff)
{
    Form5& e = openEditor();
    struct Block {
        std::vector<forms::Control*> controls;
        const char* starts;
    };
    const Block blocks[] = {
        {{&e.Command10, &e.Command11, &e.Command12, &e.Command13}, "Klicka här (Bläddra mellan fakturor)"},
        {{&e.Check1, &e.Text9}, "Klicka här för att markera fakturan som betalad."},
        {{&e.Check2, &e.Label49, &e.Label48, &e.Label46, &e.Label47, &e.Label55, &e.Text19, &e.Text21, &e.Text18},
         "Här kan du skriva in leveransadress"},
        {{&e.Check3, &e.Label58, &e.Label56, &e.Text22}, "Här kan du skriva in leveransdatum"},
        {{&e.Label35, &e.Label60, &e.Text14, &e.Text23}, "Här kan du se vilket datum"},
        {{&e.Label15, &e.Text5}, "Här kan du ge en samlad rabatt"},
        {{&e.Label27[0], &e.Label27[1]}, "Om du dubbelklickar på en produkt / tjänst"},
        {{&e.Command14}, "Klicka här (Kopiera)"},
        {{&e.Command15}, "Klicka här (Kreditfaktura)"},
        {{&e.Command2}, "Klicka här (Skriv Ut - Mer)"},
        {{&e.Command4}, "Klicka här (Hämta in Kund)"},
        {{&e.Command5}, "Klicka här (Lägg till Produkt)"},
        {{&e.Command6}, "Klicka här (Gå till Kund)"},
        {{&e.Command8}, "Klicka här (Sök)"},
        {{&e.Text25}, "Här kan du lägga in email adressen"},
    };
    const std::string hint = "Om du inte vill ha hjälptexter - Stäng av dem på Mitt Företag.";
    for (const Block& block : blocks) {
        for (forms::Control* control : block.controls) {
            SCOPED_TRACE(control->fullName());
            user.mouseMove(e);
            user.mouseMove(*control);
            const std::string& text = e.Text20.text();
            EXPECT_EQ(text.rfind(block.starts, 0), 0u);
            ASSERT_GE(text.size(), hint.size());
            EXPECT_EQ(text.substr(text.size() - hint.size()), hint);
        }
    }
    // Over controls without a text the box goes with the button left and
    // none comes; the box itself never takes the mouse.
    for (forms::Control* none : {static_cast<forms::Control*>(&e.g[0]), static_cast<forms::Control*>(&e.a[0]),
                                 static_cast<forms::Control*>(&e.f[0]), static_cast<forms::Control*>(&e.Text8),
                                 static_cast<forms::Control*>(&e.Text17), static_cast<forms::Control*>(&e.Text6),
                                 static_cast<forms::Control*>(&e.Text20)}) {
        user.mouseMove(e.Command1);
        ASSERT_TRUE(e.Text20.visible());
        user.mouseMove(*none);
        EXPECT_EQ(e.Text20.text(), kNew) << none->fullName();
        EXPECT_FALSE(e.Text20.visible()) << none->fullName();
    }
}

} // namespace
} // namespace zk::test
