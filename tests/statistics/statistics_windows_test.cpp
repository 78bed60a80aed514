// The chooser and the two criteria windows: their state as they open, the
// two pairs of check boxes, which computation "Finn" runs, the hand-over
// from the product and customer pickers, "Nullstill", and closing with the
// pickers.
#include "statistics_fixture.h"

#include "platform/forms/window_registry.h"

using namespace zk;
using statistics::Form47;
using statistics::Form48;
using statistics::Form49;
using statistics::Form50;
using statistics::Form51;
using statistics::SalesCriteria;

namespace {

// Works the chooser and the criteria windows through clicks and keys, and checks what is ticked,
// shown, filled in and still loaded afterwards. A picker is one shared form: the criteria window
// that opens it decides which hand-over button it shows, and that button writes the choice back
// and hides the picker without unloading it. Closing the criteria window is what unloads the
// pickers. Tests that go through several windows or cases therefore close each one first, so that
// the next starts from its opening state.
class StatisticsWindows : public test::StatisticsTest {
protected:
    // Both criteria windows, one after the other.
    template <typename Fn>
    void forEachWindow(Fn fn)
    {
        // The cast lets one callback serve both forms through their common base class.
        fn(static_cast<SalesCriteria&>(perProduct()));
        // Form47 may already have been closed by the callback. Form51 is not unloaded after its
        // turn, so a test can go on using it.
        if (app.isLoaded<Form47>())
            app.dispatch([&] { app.unload<Form47>(); });
        fn(static_cast<SalesCriteria&>(perCustomer()));
    }
    // Gives the product pair, a space, then the range pair. Check3 is one product, Check6 dates
    // and Check5 numbers, so "10 01" reads as one product by number.
    static std::string ticks(const SalesCriteria& w)
    {
        return std::to_string(w.Check3.value()) + std::to_string(w.Check2.value()) + " " +
               std::to_string(w.Check6.value()) + std::to_string(w.Check5.value());
    }
};

TEST_F(StatisticsWindows, TheChooserOpensOneWindowAndCloses)
{
    // The button is a pointer to a member, not to a control, because each case works on a newly
    // opened chooser.
    struct Case {
        forms::CommandButton Form48::*button;
        const char* opened;
    };
    for (const Case& c : {Case{&Form48::Command1, "Form47"}, Case{&Form48::Command2, "Form51"},
                          Case{&Form48::Command3, ""}}) {
        Form48& chooser = this->chooser();
        EXPECT_EQ(chooser.caption(), "Salgsstatistikk");
        user.click(chooser.*c.button);
        EXPECT_FALSE(app.isLoaded<Form48>());
        // Looks at the first character, so a case without a window name skips the checks of an
        // opened window.
        if (*c.opened) {
            forms::Form* opened = app.findLoaded(c.opened);
            ASSERT_NE(opened, nullptr) << c.opened;
            EXPECT_TRUE(opened->visible());
            app.dispatch([&] { opened->unload(); });
        }
    }
    this->chooser();
    user.press(forms::key::Escape);
    EXPECT_FALSE(app.isLoaded<Form48>());
    EXPECT_EQ(forms::registeredWindow("Form48")->reach, forms::Reach::Menus) << "the invoice editor's \"Verktyg\" opens it";
}

TEST_F(StatisticsWindows, ACriteriaWindowOpensOnOneProductAndTodaysDates)
{
    forEachWindow([&](SalesCriteria& w) {
        // One product and the date range are ticked from the start, so "Finn" can run without
        // touching the boxes.
        EXPECT_EQ(ticks(w), "10 10") << w.name();
        EXPECT_EQ(w.Text2.text(), "2026-03-10");
        EXPECT_EQ(w.Text4.text(), "2026-03-10");
        // Covers the whole result area with its reset and print buttons, which appear only once a
        // result exists.
        for (const forms::Control* hidden : std::initializer_list<const forms::Control*>{
                 &w.Label5, &w.Text13, &w.Label13, &w.Text5, &w.Label15, &w.Text9, &w.Label14, &w.Text7, &w.Label16,
                 &w.Text8, &w.Label18, &w.Text11, &w.Label19, &w.Text12, &w.Label17, &w.Text10, &w.Command6,
                 &w.Command3, &w.Text14, &w.Text21})
            EXPECT_FALSE(hidden->visible()) << w.name() << " " << hidden->name();
        EXPECT_EQ(w.Command1.caption(), "Finn");
        // As the cancel button, Command2 also answers Esc.
        EXPECT_TRUE(w.Command2.isCancel());
    });
    EXPECT_EQ(app.form<Form51>().Command5.caption(), "Velg Kunde");
    EXPECT_EQ(app.form<Form51>().Command4.caption(), "Finn Produkt");
}

TEST_F(StatisticsWindows, TheWindowsSitInTheMiddleOfAScreenWiderThan11000Twips)
{
    // On a wide screen a form 8000 twips across would start at (28800 - 8000) / 2 = 10400. On a
    // narrow one it keeps its design position at 0, 0.
    auto expectPlace = [&](const forms::Form& f, int width) {
        if (width > 11000) {
            EXPECT_EQ(f.left(), (width - f.width()) / 2) << f.name();
            EXPECT_EQ(f.top(), (16200 - f.height()) / 2) << f.name() << ": not above the middle";
        } else {
            EXPECT_EQ(f.left(), 0) << f.name() << ": the design position";
            EXPECT_EQ(f.top(), 0) << f.name();
        }
    };
    // 11000 is the limit itself and does not count as wider, so the two widths cover both
    // branches.
    for (int width : {28800, 11000}) {
        // Set before the windows open, as they take their place when they load.
        app.screen().width = width;
        app.screen().height = 16200;
        expectPlace(chooser(), width);
        expectPlace(perProduct(), width);
        expectPlace(perCustomer(), width);
        // Closed so that the next width is met by newly opened windows.
        app.dispatch([&] {
            app.unload<Form47>();
            app.unload<Form51>();
        });
    }
}

TEST_F(StatisticsWindows, TickingOneBoxOfAPairUnticksTheOtherAndFinnRunsWhatIsTicked)
{
    Form47& w = perProduct();
    user.click(w.Check2);
    // Only the product pair changes; the two pairs work independently of each other.
    EXPECT_EQ(ticks(w), "01 10");
    user.click(w.Check5);
    EXPECT_EQ(ticks(w), "01 01");
    user.click(w.Check3);
    EXPECT_EQ(ticks(w), "10 01");
    user.click(w.Check6);
    EXPECT_EQ(ticks(w), "10 10");
    user.click(w.Check3);
    EXPECT_EQ(ticks(w), "00 10") << "a click that unticks changes nothing else";

    // No product box ticked: nothing is computed.
    user.click(w.Command1);
    // With no product box ticked the range alone is not enough, and the click ends without a
    // result, a list or a leftover Form49.
    EXPECT_FALSE(w.Text5.visible());
    EXPECT_FALSE(app.isLoaded<Form50>());
    EXPECT_FALSE(app.isLoaded<Form49>());
    EXPECT_EQ(app.screen().mousePointer, forms::kPointerDefault);

    // No range box ticked: nothing either.
    user.click(w.Check3);
    user.click(w.Check6);
    // Now a product box is ticked but no range box, the other half of the same rule.
    EXPECT_EQ(ticks(w), "10 00");
    user.click(w.Command1);
    EXPECT_FALSE(w.Text5.visible());

    // Numbers ticked: the one-product run by number.
    user.click(w.Check5);
    // Text3 is the start and Text1 the end of the number range. With 10001 in both, that one
    // document is counted, which also shows that the ends belong to the range.
    w.Text3.setText("10001");
    w.Text1.setText("10001");
    w.Text6.setText("Pensel 50 mm");
    user.click(w.Command1);
    EXPECT_EQ(w.Text5.text(), "3,00");
    EXPECT_FALSE(app.isLoaded<Form50>());
}

TEST_F(StatisticsWindows, ThePickersHandTheirChoiceToTheWindowThatAsked)
{
    Form47& w = perProduct();
    user.click(w.Command5);
    // The reference stays valid through the test because a hand-over hides the picker and does not
    // unload it.
    auto& picker = app.form<pricelist::Form10>();
    ASSERT_TRUE(picker.visible());
    EXPECT_TRUE(picker.Command4.visible());
    EXPECT_FALSE(picker.Command5.visible());
    EXPECT_EQ(picker.Command4.caption(), "Hent inn");
    user.click(picker.Command15);   // "->": the second product
    user.click(picker.Command4);
    EXPECT_EQ(w.Text6.text(), "Målarfärg 10 l");
    EXPECT_TRUE(app.isLoaded<pricelist::Form10>());
    EXPECT_FALSE(picker.visible());
    EXPECT_EQ(picker.Text1.text(), "Målarfärg 10 l") << "the price list stays on the product";

    // With both windows open, the picker offers the one button of the
    // window that asked last (the two stand in one place).
    Form51& c = perCustomer();
    // The buttons differ between the windows: Command4 opens the price list from Form51, while on
    // Form47 that is Command5. Form51 uses Command5 for the customers.
    user.click(c.Command4);
    EXPECT_TRUE(picker.visible());
    EXPECT_TRUE(picker.Command5.visible());
    EXPECT_FALSE(picker.Command4.visible());
    user.click(picker.Command14);   // "<-": the first product
    user.click(picker.Command5);
    EXPECT_EQ(c.Text6.text(), "Konsultation");
    // The hand-over reaches only the window that asked; the other keeps its earlier choice.
    EXPECT_EQ(w.Text6.text(), "Målarfärg 10 l");
    user.click(w.Command5);
    EXPECT_TRUE(picker.Command4.visible());
    EXPECT_FALSE(picker.Command5.visible());

    user.click(c.Command5);
    auto& customers = app.form<customers::Form7>();
    ASSERT_TRUE(customers.visible());
    EXPECT_FALSE(customers.Command1.visible());
    EXPECT_TRUE(customers.Command3.visible());
    EXPECT_EQ(customers.Command3.caption(), "Hent Inn");
    const std::string name = customers.Text1.text();
    // With an empty name the comparison below would hold even if nothing had been handed over.
    ASSERT_FALSE(name.empty());
    user.click(customers.Command3);
    EXPECT_EQ(c.Text22.text(), name);
    EXPECT_FALSE(customers.visible());
    EXPECT_TRUE(app.isLoaded<customers::Form7>());
}

TEST_F(StatisticsWindows, APickerWhoseWindowClosedHandsNothingOver)
{
    // Shown for a window that is not open (as by the invoice editor, with
    // the button switched on), "Hent inn" writes nothing and hides. The
    // chooser stays on the screen.
    chooser();
    // No criteria window has opened this picker, so the test itself switches on the button that
    // hands over to Form51.
    app.dispatch([&] {
        auto& p = app.show<pricelist::Form10>();
        p.Command5.setVisible(true);
    });
    auto& picker = app.form<pricelist::Form10>();
    user.click(picker.Command5);
    // Pressing the button must not bring up Form51 merely to have somewhere to write.
    EXPECT_FALSE(app.isLoaded<Form51>());
    EXPECT_FALSE(picker.visible());

    app.dispatch([&] {
        auto& c = app.show<customers::Form7>();
        c.Command3.setVisible(true);
    });
    user.click(app.form<customers::Form7>().Command3);
    EXPECT_FALSE(app.isLoaded<Form51>());
    EXPECT_FALSE(app.form<customers::Form7>().visible());
}

TEST_F(StatisticsWindows, NullstillEmptiesTheResultAndKeepsTheChoices)
{
    Form51& w = perCustomer("Alfa AB");
    findOne(w, "Pensel 50 mm");
    ASSERT_EQ(w.Text13.text(), "Pensel 50 mm");
    user.click(w.Command6);
    // Seven bars separate the eight result fields, all of them empty.
    EXPECT_EQ(result(w), "|||||||");
    EXPECT_TRUE(w.Text5.visible()) << "the result area stays shown";
    EXPECT_EQ(w.Text6.text(), "Pensel 50 mm");
    EXPECT_EQ(w.Text22.text(), "Alfa AB");
    EXPECT_EQ(w.Text2.text(), "2026-03-10");
}

TEST_F(StatisticsWindows, ClosingAWindowClosesThePickersItOpened)
{
    // Holds a way of closing as a function, so that the same checks run after each of them.
    struct Case {
        const char* how;
        std::function<void(SalesCriteria&)> close;
    };
    const Case cases[] = {
        {"Tilbake", [&](SalesCriteria& w) { user.click(w.Command2); }},
        {"Esc", [&](SalesCriteria& w) {
             // The pickers were opened after this window, so it is made active first; otherwise
             // Esc could go to one of them.
             user.activate(w);
             user.press(forms::key::Escape);
         }},
        {"the close box", [&](SalesCriteria& w) { user.closeByTitleBar(w); }},
    };
    for (const Case& c : cases) {
        Form51& w = perCustomer();
        user.click(w.Command4);
        user.click(w.Command5);
        // Hidden by their hand-over, the pickers close all the same.
        user.click(app.form<customers::Form7>().Command3);
        // At this point Form10 was opened without a hand-over and Form7 has been hidden by one.
        // Closing the window must unload both.
        c.close(w);
        EXPECT_FALSE(app.isLoaded<Form51>()) << c.how;
        EXPECT_FALSE(app.isLoaded<pricelist::Form10>()) << c.how;
        EXPECT_FALSE(app.isLoaded<customers::Form7>()) << c.how;
    }
    // Form47 has no customer picker, so only the price list is checked.
    Form47& p = perProduct();
    user.click(p.Command5);
    user.click(p.Command2);
    EXPECT_FALSE(app.isLoaded<pricelist::Form10>());
}

} // namespace
