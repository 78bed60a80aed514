// The main menu: how the user reaches it, its buttons and their order, the
// hover help, the windows its buttons and its closing close, and the
// buttons that already open their module.
#include "menu_fixture.h"

#include "app/menu_actions.h"
#include "backup/backup_messages.h"
#include "backup/backup_window.h"
#include "backup/support_window.h"
#include "customers/customer_register.h"
#include "followup/followup_card.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/journal/invoice_journal.h"
#include "invoicing/reminders/batch_printing_window.h"
#include "pricelist/price_list.h"
#include "pricelist/stock_receipt.h"
#include "stock/stock_window.h"
#include "timereg/grid_rows.h"

#include <functional>

using namespace zk;
using zk::app::Form9;
using zk::settings::Form6;
using zk::stock::Form4009;

namespace {

template <test::WindowName N>
using W = test::StandInWindow<N>;

// The windows the menu closes as it closes.
using Settings = Form6;
using Editor = W<"Form5">;
using Customers = W<"Form8">;
using ProductPicker = W<"Form10">;
using CreditNote = W<"Form72">;
using FieldNotice = W<"FormMsgF53">;
using GenericNotice = W<"FormMsgF52">;
using ToDo = W<"Form1012">;
using FollowUpList = W<"Form1007">;
using TodaysNotice = W<"Form1009">;
using FollowUpCard = W<"Form1001">;
using Overview = W<"Form1005">;
using AddressUpdate1 = W<"Form1019">;
using AddressUpdate2 = W<"Form1020">;
using FetchAll = W<"Form1022">;
using MemberInvoicing = W<"Form2000">;
using LogoWindow = W<"Form61">;
using LogoPreview = W<"Form62">;
// Windows that stay open.
using QuoteEditor = W<"Form3005">;
using PriceList = W<"Form13">;
using MemberModule = W<"Form2005">;
using MemberRegister = W<"Form2003">;

// GoogleTest builds a new fixture for each test, so the installation, the application and the
// dialogs start afresh and a test may change settings or records freely. Tests that need a
// separate application for each case build one inside their loop and hand it the fixture's
// dialogs.
class MainMenu : public test::MenuTest {
protected:
    // Loads the stand-ins of every window the menu's own closing names
    // (except the settings window, which is real).
    void loadUnloadListWindows()
    {
        app.dispatch([&] {
            app.load<Editor>();
            app.load<Customers>();
            app.load<ProductPicker>();
            app.load<CreditNote>();
            app.load<FieldNotice>();
            app.load<GenericNotice>();
            app.load<ToDo>();
            app.load<FollowUpList>();
            app.show<TodaysNotice>();
            app.show<FollowUpCard>();
            app.load<Overview>();
            app.load<AddressUpdate1>();
            app.load<AddressUpdate2>();
            app.load<FetchAll>();
            app.load<MemberInvoicing>();
            app.load<LogoWindow>();
            app.load<LogoPreview>();
            app.load<Settings>();
        });
    }
    // Writes to the settings window itself and not to its file. app.form<Form6>() loads the window
    // if it is not loaded yet, so after this call the settings are loaded, which matters to tests
    // that count windows or check when the settings get loaded.
    void setHelpTexts(const std::string& res1)
    {
        app.dispatch([&] { app.form<Form6>().Text34.setText(res1); });
    }
    // Keeps the order of shownForms(), which the tests read from front to back: {"FormMsgF10",
    // "Form9"} means the support window lies above the menu. loadedNames() sorts its result and
    // includes hidden windows, so the two lists are not interchangeable.
    std::vector<std::string> shownNames() const
    {
        std::vector<std::string> names;
        for (forms::Form* f : app.shownForms())
            names.push_back(f->name());
        return names;
    }
};

// A field notice that puts the cursor back into its editor as it closes:
// touching the editor loads it again when it was closed just before.
class ReturningNotice : public forms::Form {
public:
    explicit ReturningNotice(forms::Application& app) : Form(app, "FormMsgF53a") {}

protected:
    // Runs while the notice is being unloaded, that is, in the middle of the menu's own closing.
    // If the editor was closed earlier in that run, it is now loaded again without being shown,
    // and the menu has to get rid of it a second time.
    void Form_Unload() override { app().load<Editor>(); }
};
// The same trick with the quote editor, which the menu's closing otherwise leaves open. Here the
// menu must tell two cases apart: a quote editor the user had open stays, and one that exists just
// because this notice loaded it goes.
class ReturningQuoteNotice : public forms::Form {
public:
    explicit ReturningQuoteNotice(forms::Application& app) : Form(app, "FormMsgF53b") {}

protected:
    void Form_Unload() override { app().load<QuoteEditor>(); }
};

} // namespace

TEST_F(MainMenu, TheStockWindowsMenuOpensIt)
{
    app.dispatch([&] { app.show<Form4009>(); });
    user.click(app.form<Form4009>().mnuHuvudmeny);
    // Asserted before form<Form9>() is called, because that call loads a window that is missing.
    // Without this check a menu item that did nothing would go unnoticed until the visibility
    // check, and the lookup itself would have created the menu.
    ASSERT_TRUE(app.isLoaded<Form9>());
    auto& menu = app.form<Form9>();
    EXPECT_TRUE(menu.visible());
    EXPECT_EQ(app.activeForm(), &menu);
    EXPECT_EQ(menu.caption(), "Tavrino");
    EXPECT_TRUE(app.form<Form4009>().visible()) << "the stock window stays open beneath";
}

TEST_F(MainMenu, ButtonsStandInTheirGridAndTabRowByRowWithAvslutaLast)
{
    // Pointers to members let the table name the buttons before a menu exists; menu.*p.button
    // picks the real control later. The order of the rows is part of the expectation, since row i
    // is compared with the control at position i of the tab order.
    struct Place {
        forms::CommandButton Form9::*button;
        const char* caption;
        int left;
        int top;
    };
    // In tab order.
    const Place places[] = {
        {&Form9::Command1, "Fakturor", 360, 2080},        {&Form9::Command5, "Mitt Företag", 3193, 2080},
        {&Form9::Command7, "Fakturajournal", 6026, 2080}, {&Form9::Command2, "Prislista", 8890, 2080},
        {&Form9::Command4, "Kundregister", 360, 3480},    {&Form9::Command9, "Mängd Fakturering", 3193, 3480},
        {&Form9::Command8, "Obetalda Fakturor", 6026, 3480}, {&Form9::Command11, "Backup", 8890, 3480},
        {&Form9::Command14, "Offert", 360, 4900},         {&Form9::Command13, "Medlems Fakturering", 3193, 4900},
        {&Form9::Command3, "Lagerstyrning", 6026, 4900},  {&Form9::Command17, "Kalkylering", 8890, 4900},
        {&Form9::Command15, "Tids Registrering", 360, 6310}, {&Form9::Command12, "Kund Uppföljning", 3193, 6310},
        {&Form9::Command16, "Zazid Erudiziduze", 6026, 6310}, {&Form9::Command21, "Support", 3193, 7530},
        {&Form9::Command6, "Avsluta", 8890, 6310},
    };
    auto& menu = openMenu();
    std::vector<forms::Control*> tabOrder = menu.tabOrder();
    // Stops the test on a mismatch, because the loop indexes both sequences with the same i. Equal
    // sizes also prove that nothing but these buttons takes part in the tab order, so the help box
    // Text41 is not a tab stop.
    ASSERT_EQ(tabOrder.size(), std::size(places));
    for (std::size_t i = 0; i < std::size(places); ++i) {
        const Place& p = places[i];
        forms::CommandButton& b = menu.*p.button;
        SCOPED_TRACE(p.caption);
        EXPECT_EQ(tabOrder[i], &b);
        EXPECT_EQ(b.caption(), p.caption);
        EXPECT_EQ(b.left(), p.left);
        EXPECT_EQ(b.top(), p.top);
        EXPECT_EQ(b.width(), 2505);
        // Picks out the one lower button by comparing addresses. "Support" stands in a row of its
        // own at 7530, so with a height of 450 it ends at 7980.
        EXPECT_EQ(b.height(), &b == &menu.Command21 ? 450 : 930);
    }
    EXPECT_EQ(menu.Label16.caption(), "Version 28.7");
    // The fixture sets the clock to noon on 10 March 2026 (the date serial plus half a day), which
    // is why a fixed date can be expected here.
    EXPECT_EQ(menu.Label34.caption(), "2026-03-10");
    EXPECT_FALSE(menu.Text41.visible());
    // The inner size has to hold the whole grid. The rightmost column ends at 8890 + 2505 = 11395,
    // inside 11730, and "Support" ends at 7980, inside 8085.
    EXPECT_EQ(menu.scaleWidth(), 11730);
    EXPECT_EQ(menu.scaleHeight(), 8085);
}

TEST_F(MainMenu, SitsAboveTheMiddleOnlyOnScreensWiderThan11000Twips)
{
    struct Case { int screenWidth; bool moved; };
    // 11000 and 11001 stand on either side of the limit and pin it as "greater than", so a screen
    // of exactly 11000 leaves the menu in the corner.
    for (Case c : {Case{11000, false}, Case{11001, true}, Case{28800, true}}) {
        SCOPED_TRACE(c.screenWidth);
        forms::Application fresh;
        fresh.setDialogs(dialogs);
        // The size is set before the menu opens, because the position is checked straight after
        // opening and nothing moves the window later. Each case has its own application, so no
        // menu placed for another screen is found again.
        fresh.screen().width = c.screenWidth;
        fresh.screen().height = 12000;
        fresh.dispatch([&] { app::openMainMenu(fresh); });
        auto& menu = fresh.form<Form9>();
        if (c.moved) {
            // The result may be negative. The inner width alone is 11730, so on a screen of 11001
            // the left edge lies at (11001 - 11730) / 2 = -364 or further out; the menu is centred
            // and not held at zero.
            EXPECT_EQ(menu.left(), (c.screenWidth - menu.width()) / 2);
            EXPECT_EQ(menu.top(), (12000 - menu.height()) / 2 - 250);
        } else {
            EXPECT_EQ(menu.left(), 0);
            EXPECT_EQ(menu.top(), 0);
        }
    }
}

TEST_F(MainMenu, HoverHelpShowsOnlyWhenHelpTextsAreExactlyJa)
{
    struct Case { const char* res1; bool shown; };
    for (Case c : {Case{"Ja", true}, Case{"ja", false}, Case{"JA", false}, Case{"Nei", false}, Case{"", false}}) {
        SCOPED_TRACE(c.res1);
        // Each round needs a new menu because the last line of the loop closes it, and that
        // closing takes the settings window with it. The help text setting is therefore written
        // after the menu has opened, into settings that are loaded again.
        auto& menu = openMenu();
        setHelpTexts(c.res1);
        user.mouseMove(menu.Command1);
        EXPECT_EQ(menu.Text41.visible(), c.shown);
        if (c.shown) {
            // The box keeps clear of the buttons: it ends at 6320 + 5300 = 11620 on the right,
            // within the inner width of 11730, and at 90 + 930 = 1020 at the bottom, above the
            // first row at 2080.
            EXPECT_EQ(menu.Text41.left(), 6320);
            EXPECT_EQ(menu.Text41.top(), 90);
            EXPECT_EQ(menu.Text41.width(), 5300);
            EXPECT_EQ(menu.Text41.height(), 930);
            EXPECT_EQ(menu.Text41.text(),
                      "Klicka här (Fakturor) för att skapa en ny faktura. PS! Lägg först in ert firmanamn "
                      "m.m. på Mitt Företag. Om du inte vill ha hjälptexter - Stäng av dem på Mitt Företag.");
        }
        // The bare form takes the mouse here. In the "Ja" case this proves that the box is hidden
        // again; in the other cases it proves that it does not appear late.
        user.mouseMove(menu);
        EXPECT_FALSE(menu.Text41.visible());
        user.closeByTitleBar(menu);
    }
}

TEST_F(MainMenu, EachButtonWithHelpShowsItsOwnTextInTheBox)
{
    struct Case {
        forms::CommandButton Form9::*button;
        const char* help;
    };
    const Case cases[] = {
        {&Form9::Command1,
         "Klicka här (Fakturor) för att skapa en ny faktura. PS! Lägg först in ert firmanamn m.m. på Mitt Företag. "
         "Om du inte vill ha hjälptexter - Stäng av dem på Mitt Företag."},
        {&Form9::Command2,
         "Här (Prislista) lägger du in de tjänster och varor som du fakturerar ofta. PS! Du behöver inte lägga in "
         "något här, men kan skriva allt direkt i fakturan om du vill."},
        {&Form9::Command3,
         "Med Lagerstyrning ser du vad du har i lager. Lagret minskar automatiskt när du skriver ut en Faktura eller "
         "Orderbekräftelse."},
        {&Form9::Command4,
         "Här (Kundregister) ser du alla dina kunder. PS! Du kan också registrera en ny kund direkt i fakturan, så "
         "sparas den automatiskt i kundregistret."},
        {&Form9::Command5,
         "Här (Mitt Företag) lägger du in firmanamn, kontonummer m.m. Här styr du också inställningarna i "
         "programmet. Om du inte vill ha hjälptexter - Stäng av dem här."},
        {&Form9::Command7,
         "Här (Fakturajournal) ser du alla dina fakturor. Du kan skriva ut fakturajournalen från datum till datum "
         "eller nummer till nummer och ge till din bokförare."},
        {&Form9::Command8,
         "Här (Obetalda Fakturor) ser du hur mycket som är utestående. Om du inte vill ha hjälptexter - Stäng av "
         "dem på Mitt Företag."},
        {&Form9::Command9,
         "Denna funktion (Mängd Fakturering) använder du för att skicka ut många påminnelser på en gång. Om du inte "
         "vill ha hjälptexter - Stäng av dem på Mitt Företag."},
        {&Form9::Command11,
         "Här (Backup) tar du säkerhetskopia av all information i programmet. Om du inte vill ha hjälptexter - "
         "Stäng av dem på Mitt Företag."},
        {&Form9::Command12, "Kund Uppföljning använder du för att ta vara på dina kunder."},
        {&Form9::Command13, "Här skriver du fakturor till många på samma gång."},
        {&Form9::Command14, "Här skapar du Offert."},
        {&Form9::Command15, "Här skapar du tidlistor."},
        {&Form9::Command16, "Här gör du Zazid Erudiziduze."},
        {&Form9::Command17, "Här skapar du kalkyler."},
    };
    auto& menu = openMenu();
    setHelpTexts("Ja");
    for (const Case& c : cases) {
        SCOPED_TRACE((menu.*c.button).caption());
        // Rests the mouse on the form between two buttons, so the box has to be shown anew each
        // time. As the texts all differ, a button that failed to set its own would be caught with
        // the previous one's.
        user.mouseMove(menu);
        user.mouseMove(menu.*c.button);
        EXPECT_TRUE(menu.Text41.visible());
        EXPECT_EQ(menu.Text41.text(), c.help);
    }
}

TEST_F(MainMenu, HelpBoxFollowsTheMouseFromButtonToButton)
{
    auto& menu = openMenu();
    setHelpTexts("Ja");
    user.mouseMove(menu.Command17);
    EXPECT_EQ(menu.Text41.text(), "Här skapar du kalkyler.");
    // "Avsluta" and "Support" have no help text: the text goes as the mouse
    // leaves its button, and none comes.
    user.mouseMove(menu.Command6);
    EXPECT_FALSE(menu.Text41.visible());
    user.mouseMove(menu.Command21);
    EXPECT_FALSE(menu.Text41.visible());
    // Hiding changes the visibility and leaves the text alone, so the words from Command17 are
    // still in the box. Check visible() and not the text to learn whether the user sees any help.
    EXPECT_EQ(menu.Text41.text(), "Här skapar du kalkyler.");
    // The band between the lower buttons, the title and the box itself hide it.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&menu.Label18, &menu.Label1, &menu.Text41,
                                                                    &menu.Picture1}) {
        SCOPED_TRACE(c->name());
        // Goes back to a button with help in every round, so that the box is visible before the
        // next control is tried. Otherwise the checks after the first would pass on a box that was
        // already hidden.
        user.mouseMove(menu.Command16);
        EXPECT_EQ(menu.Text41.text(), "Här gör du Zazid Erudiziduze.");
        EXPECT_TRUE(menu.Text41.visible());
        user.mouseMove(*c);
        EXPECT_FALSE(menu.Text41.visible());
    }
}

TEST_F(MainMenu, HelpTextsOnLoadTheSettingsHiddenAtTheFirstHover)
{
    setHelpTexts("Ja");
    app.dispatch([&] { app.unload<Form6>(); });
    auto& menu = openMenu();
    // Opening the menu must not load the settings by itself. If it did, the hover below would find
    // them already there, and the test would say nothing about loading them on demand.
    ASSERT_FALSE(app.isLoaded<Form6>());
    user.mouseMove(menu.Command2);
    EXPECT_TRUE(menu.Text41.visible());
    ASSERT_TRUE(app.isLoaded<Form6>());
    // The hover needs a value from the settings window, not the window on the screen, so loading
    // it must not show it.
    EXPECT_FALSE(app.form<Form6>().visible());
}

TEST_F(MainMenu, ClosingItClosesItsListAndLeavesTheOtherWindowsOpen)
{
    app.dispatch([&] {
        app.show<Form4009>();
        app.show<QuoteEditor>();
        app.show<PriceList>();
    });
    auto& menu = openMenu();
    loadUnloadListWindows();
    user.closeByTitleBar(menu);
    // The names come from the menu's own list, so the loop follows changes to it. The exact
    // comparison below covers the other direction: nothing outside the list may have been closed.
    for (const std::string& name : Form9::unloadList()) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(loaded(name));
    }
    // The survivors in sorted order, compared as text, which puts "Form13" before "Form3005".
    // Form4001 is not opened by this test directly; it is loaded besides the stock window and has
    // to stay as well.
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"Form13", "Form3005", "Form4001", "Form4009"}));
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(MainMenu, ClosingItLeavesNoEditorThatAFieldNoticeLoadedAgain)
{
    struct Case { bool quoteEditorOpen; };
    for (Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.quoteEditorOpen);
        forms::Application fresh;
        fresh.setDialogs(dialogs);
        forms::Driver freshUser{fresh};
        // The editors are shown before the notices, so both are already loaded when a notice
        // unloads. What is looked at afterwards is whether the notices' Form_Unload brought back
        // something the closing had dealt with.
        fresh.dispatch([&] {
            app::openMainMenu(fresh);
            fresh.show<Editor>();
            if (c.quoteEditorOpen)
                fresh.show<QuoteEditor>();
            fresh.show<ReturningNotice>();
            fresh.show<ReturningQuoteNotice>();
        });
        freshUser.closeByTitleBar(fresh.form<Form9>());
        EXPECT_FALSE(fresh.findLoaded("Form5"));
        EXPECT_FALSE(fresh.findLoaded("FormMsgF53a"));
        EXPECT_FALSE(fresh.findLoaded("FormMsgF53b"));
        // The quote editor is loaded at the end exactly when the user had it open, although
        // ReturningQuoteNotice asks for it in both cases.
        EXPECT_EQ(fresh.findLoaded("Form3005") != nullptr, c.quoteEditorOpen);
        if (c.quoteEditorOpen) {
            EXPECT_TRUE(fresh.findLoaded("Form3005")->visible());
        }
        // A program counts as running while a window is loaded, even a hidden one. Without an open
        // quote editor the menu was the last window that should count, so a leftover editor would
        // show up here as a program that never ends.
        EXPECT_EQ(fresh.running(), c.quoteEditorOpen) << "nothing hidden keeps the program alive";
    }
}

TEST_F(MainMenu, ButtonsThatCloseWindowsBeforeOpeningTheirModule)
{
    struct Case {
        forms::CommandButton Form9::*button;
        const char* caption;
        std::vector<std::string> closed;
        std::vector<std::string> kept;
        bool loadsSettings;
    };
    const Case cases[] = {
        {&Form9::Command14, "Offert", {"Form5", "Form8", "Form2005", "Form1001"}, {"Form2003", "Form3005"}, true},
        {&Form9::Command13, "Medlems Fakturering", {"Form3005", "Form1001"}, {"Form5", "Form8", "Form2005"}, false},
        // The card that was open closes; the module opens a card of its own.
        {&Form9::Command12, "Kund Uppföljning", {"Form8", "Form2005", "Form3005"}, {"Form5", "Form2003"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        forms::Application fresh;
        fresh.setDialogs(dialogs);
        forms::Driver freshUser{fresh};
        fresh.dispatch([&] {
            app::openMainMenu(fresh);
            fresh.show<Editor>();
            fresh.show<Customers>();
            fresh.show<MemberModule>();
            fresh.show<MemberRegister>();
            fresh.show<FollowUpCard>();
            fresh.show<QuoteEditor>();
        });
        auto& menu = fresh.form<Form9>();
        freshUser.click(menu.*c.button);
        for (const std::string& name : c.closed)
            EXPECT_FALSE(fresh.findLoaded(name)) << name;
        EXPECT_FALSE(fresh.isLoaded<FollowUpCard>());
        EXPECT_EQ(fresh.isLoaded<followup::Form1001>(), c.button == &Form9::Command12);
        for (const std::string& name : c.kept)
            EXPECT_TRUE(fresh.findLoaded(name)) << name;
        // Tells which module reads the settings on its way in. For "Offert" they are loaded but
        // stay hidden; for the other two buttons they must not be loaded at all.
        EXPECT_EQ(fresh.isLoaded<Form6>(), c.loadsSettings);
        if (c.loadsSettings) {
            EXPECT_FALSE(fresh.form<Form6>().visible());
        }
        EXPECT_TRUE(menu.visible());
    }
}

TEST_F(MainMenu, MittForetagShowsTheSettingsOnTheirCompanyAndClosesTheEditors)
{
    auto& menu = openMenu();
    app.dispatch([&] {
        app.show<Editor>();
        app.show<Customers>();
        app.show<FollowUpCard>();
        app.show<QuoteEditor>();
        app.show<MemberRegister>();
        app.show<MemberModule>();
        // A reader left the settings loaded, hidden, on the third company.
        auto& settings = app.form<Form6>();
        // Two steps from the first record lead to position 2, as positions count from zero. The
        // button must show the settings where they stand and not go back to the first company.
        settings.Data1.moveNext();
        settings.Data1.moveNext();
    });
    // Read before the click, so the comparison afterwards does not depend on the delivered company
    // names.
    const std::string thirdCompany = app.form<Form6>().Text14.text();

    user.click(menu.Command5);
    auto& settings = app.form<Form6>();
    EXPECT_TRUE(settings.visible());
    EXPECT_EQ(app.activeForm(), &settings);
    EXPECT_EQ(settings.Text14.text(), thirdCompany);
    EXPECT_EQ(settings.Data1.recordset().position(), 2);
    // The record is already open for editing, so what the user types next goes into this third
    // company without a further step.
    EXPECT_EQ(settings.Data1.recordset().editMode(), data::EditMode::Edit);
    for (const char* name : {"Form5", "Form8", "Form1001", "Form3005", "Form2003"})
        EXPECT_FALSE(loaded(name)) << name;
    // The two member windows are treated differently: Form2003 is in the closed list above, while
    // Form2005 survives this button.
    EXPECT_TRUE(loaded("Form2005"));
    EXPECT_TRUE(menu.visible());
}

TEST_F(MainMenu, ZazidErudiziduzeBringsTheOneStockWindowToTheFront)
{
    auto& menu = openMenu();
    user.click(menu.Command16);
    auto& stockWindow = app.form<Form4009>();
    EXPECT_TRUE(stockWindow.visible());
    EXPECT_EQ(app.activeForm(), &stockWindow);

    // The menu is brought to the front again, since the first click left the stock window active.
    // The second click then has to raise the existing window, and the count below shows that no
    // second one was made.
    user.activate(menu);
    user.click(menu.Command16);
    EXPECT_EQ(app.activeForm(), &stockWindow);
    auto shown = shownNames();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Form4009"), 1);
    EXPECT_TRUE(menu.visible());
}

// "Avsluta" says the program ends: it closes the menu, its list and every
// other window still open, so that only the backup window stays, and after
// it nothing.
TEST_F(MainMenu, AvslutaClosesTheMenuTheSuiteAndEveryOtherWindow)
{
    // These two windows survive an ordinary closing of the menu, as the test of the title bar
    // shows. Having them open is what tells the exit, which must close them too, from that
    // closing.
    app.dispatch([&] {
        app.show<QuoteEditor>();
        app.show<PriceList>();
    });
    auto& menu = openMenu();
    loadUnloadListWindows();
    user.click(menu.Command3);   // "Lagerstyrning"
    ASSERT_TRUE(app.isLoaded<pricelist::Form11>());
    user.click(menu.Command6);
    EXPECT_FALSE(app.isLoaded<Form9>());
    for (const std::string& name : Form9::exitList())
        EXPECT_FALSE(loaded(name)) << name;
    // The exact list catches a window that exitList() does not name but that is still loaded,
    // perhaps hidden, which the loop above would miss.
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"Form53"}));
    user.click(app.form<backup::Form53>().Command4);
    EXPECT_FALSE(app.running());
}

TEST_F(MainMenu, AvslutaOffersALastBackupAndEndsTheProgramWithTheBackupWindowsAvsluta)
{
    auto& menu = openMenu();
    setHelpTexts("Ja");
    user.click(menu.Command6);
    auto& backupWindow = app.form<backup::Form53>();
    EXPECT_TRUE(backupWindow.visible());
    // The backup window has two modes. Reached through the exit it offers Command4, which ends the
    // program, and hides Command2, which would lead back to a menu that is no longer there. In
    // menu mode the two swap roles.
    EXPECT_FALSE(backupWindow.isMenuMode());
    EXPECT_TRUE(backupWindow.Command4.visible());
    EXPECT_FALSE(backupWindow.Command2.visible());
    // The settings were loaded by setHelpTexts, so this also shows that the exit closes them.
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"Form53"});
    user.click(backupWindow.Command4);
    EXPECT_FALSE(app.running());
    EXPECT_TRUE(dialogs->messages.empty());
}

// In this edition the menu is opened from the stock window, which stays
// open beneath it: the exit closes the stock windows too, so that a backup
// in exit mode, or the backup window's "Avsluta", does end the program.
TEST_F(MainMenu, AvslutaFromTheStockWindowEndsTheProgramAfterTheBackupWindow)
{
    struct Case {
        const char* how;
        std::function<void(backup::Form53&)> leave;
    };
    // Two ways out of the backup window in exit mode. The first makes a backup and ends the
    // program once the message about it is closed; the second leaves without making one.
    const Case cases[] = {
        {"Backup 1, then its message closed",
         [&](backup::Form53& w) {
             user.click(w.backupButton(1));
             auto& message = app.form<backup::FormMsgF57>();
             EXPECT_EQ(message.Label7.caption(), "Backupen är färdig - programmet avslutas.");
             user.click(message.Command2);
         }},
        {"Avsluta of the backup window", [&](backup::Form53& w) { user.click(w.Command4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Both rounds use the same application. The first ends with nothing loaded, and showing
        // the stock window starts the second from there.
        app.dispatch([&] { app.show<Form4009>(); });
        // Whatever this button leaves open has to be closed by the exit as well: the check below
        // allows Form53 and nothing else.
        user.click(app.form<Form4009>().locationButton(2));
        user.click(app.form<Form4009>().mnuHuvudmeny);
        user.click(app.form<Form9>().Command6);
        ASSERT_TRUE(app.isLoaded<backup::Form53>());
        EXPECT_EQ(loadedNames(), std::vector<std::string>{"Form53"});
        c.leave(app.form<backup::Form53>());
        EXPECT_FALSE(app.running());
    }
}

TEST_F(MainMenu, BackupClosesTheMenuAndItsListAndOpensTheBackupWindowInMenuMode)
{
    app.dispatch([&] { app.show<QuoteEditor>(); });
    auto& menu = openMenu();
    loadUnloadListWindows();
    user.click(menu.Command11);
    EXPECT_FALSE(app.isLoaded<Form9>());
    // This is where "Backup" and "Avsluta" part: the quote editor stays open here because the user
    // is expected back in the menu, while the exit closes it.
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"Form3005", "Form53"}));
    auto& backupWindow = app.form<backup::Form53>();
    EXPECT_TRUE(backupWindow.visible());
    EXPECT_TRUE(backupWindow.isMenuMode());
    for (forms::Control* c : std::initializer_list<forms::Control*>{&backupWindow.Label1, &backupWindow.Label2,
                                                                    &backupWindow.Command4})
        EXPECT_FALSE(c->visible()) << c->name();

    // "Tillbaka" brings the menu back, loaded anew.
    user.click(backupWindow.Command2);
    EXPECT_FALSE(app.isLoaded<backup::Form53>());
    ASSERT_TRUE(app.isLoaded<Form9>());
    EXPECT_TRUE(app.form<Form9>().visible());
}

TEST_F(MainMenu, BackupAndAvslutaShowTheBackupHelpOnlyWhenHelpTextsAreExactlyJa)
{
    struct Case {
        forms::CommandButton Form9::*button;
        const char* res1;
        const char* help;   // null: the box stays hidden
    };
    const Case cases[] = {
        {&Form9::Command11, "Ja", app::kBackupMenuHelp},
        {&Form9::Command6, "Ja", app::kBackupExitHelp},
        {&Form9::Command11, "ja", nullptr},
        {&Form9::Command6, "", nullptr},
    };
    for (const Case& c : cases) {
        auto& menu = openMenu();
        SCOPED_TRACE((menu.*c.button).caption() + " with res1 " + c.res1);
        // The click closes the settings window together with the menu, yet the backup window must
        // still follow the value written here. Whoever reorders that code has to keep the choice
        // from being lost with the window.
        setHelpTexts(c.res1);
        user.click(menu.*c.button);
        auto& backupWindow = app.form<backup::Form53>();
        EXPECT_EQ(backupWindow.Text41.visible(), c.help != nullptr);
        // With help off the box is empty as well as hidden, unlike the menu's own help box, which
        // keeps its last text.
        EXPECT_EQ(backupWindow.Text41.text(), c.help ? c.help : "");
        // Clears the backup window away, so that the next round opens a new one in its own mode
        // and with its own help.
        app.dispatch([&] { app.unload<backup::Form53>(); });
    }
    // The loop compares the box with the same constants the program uses, so it would pass with
    // any wording. These two checks pin the words themselves.
    EXPECT_EQ(std::string(app::kBackupMenuHelp),
              "Ni kan spara säkerhetskopiorna på 5 olika platser, ( Backup 1-5), och kan på detta sätt ha 5 olika "
              "säkerhetskopior.");
    EXPECT_EQ(std::string(app::kBackupExitHelp),
              "Ni kan spara säkerhetskopian på 5 olika platser, (Backup 1-5), och har på detta sätt snabbt tillgång "
              "till 5 olika säkerhetskopior.");
}

TEST_F(MainMenu, SupportOpensTheSupportWindowAboveTheMenu)
{
    auto& menu = openMenu();
    user.click(menu.Command21);
    ASSERT_TRUE(app.isLoaded<backup::FormMsgF10>());
    EXPECT_EQ(app.activeForm(), &app.form<backup::FormMsgF10>());
    EXPECT_TRUE(menu.visible());
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"FormMsgF10", "Form9"}));
}

TEST_F(MainMenu, FakturajournalOpensTheJournalAboveTheMenu)
{
    auto& menu = openMenu();
    user.click(menu.Command7);
    ASSERT_TRUE(app.isLoaded<invoicing::Form29>());
    EXPECT_EQ(app.activeForm(), &app.form<invoicing::Form29>());
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Form29", "Form9"}));
    EXPECT_TRUE(app.isLoaded<settings::Form6>());
}

// "Tids Registrering" shows the time registration's window over the menu,
// and nothing is reported.
TEST_F(MainMenu, TidsRegistreringOpensTheTimeRegistrationAboveTheMenu)
{
    auto& menu = openMenu();
    user.click(menu.Command15);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Form109", "Form9"}));
    EXPECT_EQ(app.activeForm(), app.findLoaded("Form109"));
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(MainMenu, MangdFaktureringShowsBatchPrintingOverTheHiddenEditor)
{
    auto& menu = openMenu();
    user.click(menu.Command9);
    ASSERT_TRUE(app.isLoaded<invoicing::Form40>());
    EXPECT_EQ(app.activeForm(), &app.form<invoicing::Form40>());
    EXPECT_TRUE(menu.visible());
    ASSERT_TRUE(app.isLoaded<invoicing::Form5>());
    EXPECT_FALSE(app.form<invoicing::Form5>().visible());
}

TEST_F(MainMenu, FakturorShowsTheEditorOnTheLastDocumentOverTheMenu)
{
    auto& menu = openMenu();
    user.click(menu.Command1);
    auto& editor = app.form<invoicing::Form5>();
    EXPECT_EQ(app.activeForm(), &editor);
    EXPECT_TRUE(menu.visible());
    // The number and the amount come from the delivered data that the fixture installs on its
    // temporary drive, where document 4 is the last one. The amount is text with a decimal comma;
    // new sample documents would change both values.
    EXPECT_EQ(editor.Text8.text(), "4");
    EXPECT_EQ(editor.Label26.caption(), "3337,50");
    EXPECT_TRUE(loaded("Form6"));
    EXPECT_FALSE(app.form<settings::Form6>().visible());
}

TEST_F(MainMenu, KundregisterShowsTheRegisterOverTheMenuInEditing)
{
    auto& menu = openMenu();
    user.click(menu.Command4);
    ASSERT_TRUE(app.isLoaded<customers::Form8>());
    auto& customers = app.form<customers::Form8>();
    EXPECT_EQ(app.activeForm(), &customers);
    EXPECT_TRUE(app.isLoaded<settings::Form6>());
    EXPECT_FALSE(app.form<settings::Form6>().visible());
    // The register opens with its record in editing already, and the click on Command1 below must
    // still lead to a state where Command6 is offered.
    EXPECT_EQ(customers.Data1.recordset().editMode(), data::EditMode::Edit);
    user.click(customers.Command1);
    EXPECT_TRUE(customers.Command6.visible()) << "a new customer can be started at once";
}

TEST_F(MainMenu, PrislistaAndLagerstyrningShowTheirWindowsOverTheMenu)
{
    auto& menu = openMenu();
    user.click(menu.Command2);
    ASSERT_TRUE(app.isLoaded<pricelist::Form13>());
    auto& list = app.form<pricelist::Form13>();
    EXPECT_EQ(app.activeForm(), &list);
    // The height is looked up by the number of products in the list's own table of heights, so it
    // changes with the delivered data. The grid fitting test at the end of these tests covers the
    // table's edges.
    EXPECT_EQ(list.DBGrid1.height(), 1000) << "fitted to the four delivered products";
    EXPECT_FALSE(app.form<settings::Form6>().visible());

    // The delivered company has help texts on: the receipt opens with its help.
    user.click(menu.Command3);
    ASSERT_TRUE(app.isLoaded<pricelist::Form11>());
    auto& receipt = app.form<pricelist::Form11>();
    EXPECT_EQ(app.activeForm(), &receipt);
    EXPECT_TRUE(receipt.Text41.visible());
    EXPECT_EQ(receipt.Text41.top(), 1910);
    EXPECT_EQ(receipt.Text41.left(), 1800);
    EXPECT_EQ(receipt.Text41.width(), 4000);
    EXPECT_EQ(receipt.Text41.height(), 1100);
    EXPECT_EQ(receipt.Text41.text(), app::kStockReceiptHelp);
    // The receipt is left and opened again because its help is decided as the menu opens it. After
    // the setting changes to "Nei" the new receipt must come up without the box.
    user.click(receipt.Command2);
    app.form<settings::Form6>().Text34.setText("Nei");
    user.click(menu.Command3);
    EXPECT_FALSE(app.form<pricelist::Form11>().Text41.visible());
}

TEST(MenuActions, BatchPrintingPrintsWithTheGiroFormOnlyForExactlyJa)
{
    struct Case { const char* giro; const char* utenGiro; };
    // The comparison is exact, capitals included: "ja" and "JA" give the same result as "Nei". The
    // function takes and returns plain text, so no window or installation is needed.
    for (Case c : {Case{"Ja", ""}, Case{"Nei", "Nei"}, Case{"", "Nei"}, Case{"ja", "Nei"}, Case{"JA", "Nei"}}) {
        SCOPED_TRACE(c.giro);
        EXPECT_EQ(app::utenGiroFor(c.giro), c.utenGiro);
    }
}

// The price list's and the journal's grids, fitted when the menu opens them,
// and the time lists' list window, fitted to its fill.
TEST(GridFitting, EachListHasItsOwnHeightsAndScrollsOutsideThem)
{
    struct Case { const char* list; std::span<const int> heights; int records; int height; int scrollBars; };
    // The record count picks the entry, counted from one. In the price list 1 record gives the
    // first height, 260, and 14 give the last, 3400. With 0 or 15 records there is no entry: the
    // grid keeps the 3640 it had and gets scroll bars (2 instead of 0).
    const Case cases[] = {
        {"price list", app::kPriceListGridHeights, 0, 3640, 2},
        {"price list", app::kPriceListGridHeights, 1, 260, 0},
        {"price list", app::kPriceListGridHeights, 6, 1470, 0},
        {"price list", app::kPriceListGridHeights, 10, 2440, 0},
        {"price list", app::kPriceListGridHeights, 14, 3400, 0},
        {"price list", app::kPriceListGridHeights, 15, 3640, 2},
        {"journal", app::kJournalGridHeights, 0, 5560, 2},
        {"journal", app::kJournalGridHeights, 6, 1480, 0},
        {"journal", app::kJournalGridHeights, 10, 2430, 0},
        {"journal", app::kJournalGridHeights, 22, 5320, 0},
        {"journal", app::kJournalGridHeights, 23, 5560, 2},
        {"time lists", timereg::kListWindowGridHeights, 27, 6510, 0},
        {"time lists", timereg::kListWindowGridHeights, 28, 6510, 2},
    };
    forms::Application application;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + std::to_string(c.records));
        auto& window = application.form<test::StandInWindow<"Grid">>();
        forms::DataGrid grid{window, "DBGrid1"};
        // Gives the grid the height it has before fitting, chosen by the length of the table: 14
        // entries mean the price list, 27 the time lists, any other length the journal. Counts
        // outside the table are expected to leave this height as it is, so a table that changes
        // length needs a change here too.
        grid.setHeight(c.heights.size() == 14 ? 3640 : c.heights.size() == 27 ? 6510 : 5560);
        app::fitGrid(grid, c.records, c.heights);
        EXPECT_EQ(grid.height(), c.height);
        // For the time lists this is the check that matters: 27 and 28 records both end at 6510,
        // and the scroll bars alone show whether the count was still inside the table.
        EXPECT_EQ(grid.scrollBars(), c.scrollBars);
    }
}
