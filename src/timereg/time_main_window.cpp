/*
 * Builds the start window of the time registration once and gives it two languages. The
 * TimeMainWindow constructor places the controls, takes the texts from a Words table and connects
 * each function button to visFunction by its index; Form109 passes the Swedish table and Form109a
 * the Norwegian one. The two differ in how they end: Form109 closes the windows of its list from
 * the button itself, while Form109a unloads only itself and lets its Form_Unload close the others.
 * Both buttons first ask mayUnloadAll about the whole list.
 */
#include "timereg/time_main_window.h"

#include "app/menu_actions.h"
#include "backup/support_window.h"
#include "common/look.h"
#include "platform/forms/window_registry.h"
#include "settings/settings_window.h"
#include "timereg/activity_register.h"
#include "timereg/grid_rows.h"
#include "timereg/list_fill.h"
#include "timereg/time_customers.h"
#include "timereg/time_list_windows.h"
#include "timereg/time_settings.h"

#include <exception>

namespace zk::timereg {

namespace {

// In twips, 15 to the pixel at 96 dpi: 2505 by 765 is 167 by 51 pixels.
constexpr int kButtonWidth = 2505;
constexpr int kButtonHeight = 765;

// The eight function buttons, in the order of Words::buttons: left, top.
constexpr struct {
    // A pointer to member lets one constant table serve both windows; the constructor applies it
    // to its own object with this->*.
    forms::CommandButton TimeMainWindow::*button;
    int left, top;
} kButtons[] = {
    {&TimeMainWindow::Command12, 360, 2500},  {&TimeMainWindow::Command16, 3160, 2500},
    {&TimeMainWindow::Command18, 6020, 2510}, {&TimeMainWindow::Command19, 8880, 2540},
    {&TimeMainWindow::Command13, 390, 4020},  {&TimeMainWindow::Command17, 3160, 3980},
    {&TimeMainWindow::Command20, 6030, 4000}, {&TimeMainWindow::Command23, 8880, 4000},
};

// What the function buttons do, the same in both windows. Each loads the
// time settings first where the window it opens reads them.

void tidlistor(forms::Application& app)
{
    app.load<Form106>();
    visTidlista(app, WhichList::last());
}

void mittForetag(forms::Application& app)
{
    // The window is shown first because show hands back the form whose Data1 is then put into
    // editing.
    auto& settings = app.show<Form106>();
    try {
        settings.Data1.recordset().edit();
    } catch (const std::exception&) {
        // An empty or unreadable file: the data control has told it.
    }
}

void oversikt(forms::Application& app)
{
    app.load<Form106>();
    visTidlistaOversikt(app);
}

void aktivitetsRegister(forms::Application& app)
{
    app.load<Form106>();
    auto& activities = app.show<Form113>();
    try {
        // The window is already on screen here, so a record count that cannot be read costs only
        // the fitted height.
        app::fitGrid(activities.DBGrid1, activities.Data1.recordset().recordCount(), kActivityGridHeights);
    } catch (const std::exception&) {
        // The grid stays as it was.
    }
}

void kundregister(forms::Application& app)
{
    app.load<Form106>();
    app.show<Form108>();
}

// The index is the position in kButtons, and Words::buttons and Words::help use the same one, so a
// button that is moved or added must change in all four places. Index 5, for example, is Command17
// at 3160, 3980, captioned "Aktiva Listor / Ofakturerade Listor", and opens the selection of
// uninvoicedLists().
void visFunction(forms::Application& app, int button)
{
    switch (button) {
    case 0: tidlistor(app); break;
    case 1: mittForetag(app); break;
    case 2: oversikt(app); break;
    case 3: aktivitetsRegister(app); break;
    case 4: kundregister(app); break;
    case 5: visUrval(app, uninvoicedLists()); break;
    case 6: visUrval(app, internalLists()); break;
    case 7: visOlikaListor(app); break;
    default: break;
    }
}

// The values are matched by position: caption, version, the eight button texts, the exit button,
// the eight help texts and the top of the help box. With top 7000 and height 930 the box ends at
// 7930, inside the window height of 8100.
const TimeMainWindow::Words kSwedish{
    "ZK Time",
    "Version 15",
    {"Tidlistor", "Mitt Företag", "Tidlista Översikt", "Aktivitets Register", "Kundregister",
     "Aktiva Listor / Ofakturerade Listor", "Visa Intern Tid listor", "Visa Olika Listor"},
    "Avsluta",
    {"Klicka här (Tidlistor) för att skapa en ny tidlista. PS! Lägg först in ert firmanamn m.m. på Mitt Företag.",
     "Här (Mitt Företag) lägger du in firmanamn, adress m.m. Här styr du också inställningarna i Tids "
     "Registrering.",
     "Här (Tidlista Översikt) ser du alla dina tidlistor.",
     "Här lägger du in de aktiviteter som du använder ofta. Du behöver inte lägga in något här, men kan skriva in "
     "allt direkt i tidlistan om du vill.",
     "Här (Kundregister) ser du alla dina kunder. PS! Du kan också registrera en ny kund direkt i tidlistan, så "
     "sparas den automatiskt också i Kundregistret.",
     "Här (Aktiva Listor / Ofakturerade Listor) ser du de tidlistor som ännu inte är fakturerade.",
     "Här (Visa Intern Tid listor) ser du tidlistorna för intern tid.",
     "Här (Visa Olika Listor) kan du sortera tidlistor efter utförare, ort osv."},
    7000,
};

// The help box starts higher than in the Swedish window: 6500 plus its height of 930 gives 7430,
// just above the Support button at 7490.
const TimeMainWindow::Words kNorwegian{
    "Time Registrering",
    "Versjon 15",
    {"Timelister", "Min Bedrift", "Timeliste Oversikt", "Aktivitets Register", "Kunderegister",
     "Aktive Lister / Ufakturerte Lister", "Vis Intern Tid Lister", "Vis Forskjellige Lister"},
    "Avslutt",
    {"Klikk her (Timelister) for å lage en ny timeliste. NB! Legg først in deres firmanavn mm på Min Bedrift. "
     "Hvis du ikke ønsker hjelpetekster - Slå de av på Min Bedrift.",
     "Her (Min Bedrift) legger du inn firmanavn, adresse mm. Her styrer du også innstillingene i programmet.",
     "Her (Timeliste Oversikt) ser du alle timelister. Hvis du ikke ønsker hjelpetekster - Slå de av her.",
     "Her legger du inn de aktiviter som du bruker ofte. Du er ikke nødt til å legge inn noe her, men kan skrive "
     "alt direkte i timelisten hvis du foretrekker.",
     "Her (Kunderegister) ser du alle kunder. NB! Du kan også registrere en ny kunde direkte i timelisten, så "
     "lagres den i kunderegisteret.",
     "Her (Aktive Lister / Ufakturerte Lister) ser du de timelister som enda ikke er fakturert. Hvis du ikke "
     "ønsker hjelpetekster - Slå de av på Min Bedrift.",
     "Her (Vis Intern Tid Lister) ser du timelister for intern tid. Hvis du ikke ønsker hjelpetekster - Slå de "
     "av på Min Bedrift.",
     "Her (Vis Forskjellige Lister) kan du sortere på timelister etter utfører, sted osv. Hvis du ikke ønsker "
     "hjelpetekster - Slå de av på Min Bedrift."},
    6500,
};

} // namespace

// ---------------------------------------------------------------- shared

TimeMainWindow::TimeMainWindow(forms::Application& app, std::string name, const Words& words)
    : Form(app, std::move(name)), help(Text41, [&app] { return timeHelpTextsOn(app); })
{
    setCaption(words.caption);
    setClientSize(11730, 8100);
    // Style 3 is the fixed dialog frame. The positions below are absolute and nothing lays them
    // out again, so the window must keep its size.
    borderStyle = 3;
    maxButton = false;
    setFont(common::arial());

    // The picture covers the whole client area, so the other controls are put inside it as their
    // container; left on the form itself they could lie hidden behind it.
    Picture1.move(0, 0, 11730, 8100);
    Picture1.setBackColor(common::kLightBlue);
    Picture1.setPicture(common::backgroundPicture());
    Picture1.setTabStop(false);

    Label17.move(0, 480, 11730, 1500);
    Label17.setCaption("ZK Time");
    forms::Font title = common::arial(60, true);
    title.italic = true;
    Label17.setFont(title);
    Label17.setForeColor(common::kDarkRed);
    // Alignment 2 centres the text, and since the label is as wide as the window, the title stands
    // in the middle of the window.
    Label17.setAlignment(2);
    Label17.setContainer(&Picture1);
    Label16.move(9500, 7600, 1395, 270);
    Label16.setCaption(words.version);
    Label16.setContainer(&Picture1);

    // The counter runs on past the loop: the function buttons get 0 to 7, the exit button 8 and
    // Support 9.
    int tab = 0;
    for (int i = 0; i < 8; ++i) {
        forms::CommandButton& b = this->*kButtons[i].button;
        common::placeButton(b, words.buttons[i], kButtons[i].left, kButtons[i].top, kButtonWidth, kButtonHeight);
        b.setFont(common::arial(11.25));
        b.setContainer(&Picture1);
        b.setTabIndex(tab++);
        // The index is captured by copy, since the loop variable is gone when the click comes.
        b.Click.set([&app, i] { visFunction(app, i); });
        help.add(b, {30, words.helpTop, 5300, 930}, words.help[i]);
    }
    common::placeButton(Command11, words.exitButton, 8870, 5500, kButtonWidth, kButtonHeight);
    common::placeButton(Command21, "Support", 3240, 7490, kButtonWidth, 450);
    for (forms::CommandButton* b : {&Command11, &Command21}) {
        b->setFont(common::arial(11.25));
        b->setContainer(&Picture1);
        b->setTabIndex(tab++);
    }
    Command21.Click.set([this] {
        try {
            this->app().show<backup::FormMsgF10>();
        } catch (const std::exception&) {
        }
    });

    Text41.setContainer(&Picture1);
    Text41.setTabStop(false);
    Text41.setLocked(true);
    // Both are needed: the picture covers the form, so the pointer normally leaves a button onto
    // the picture and not onto the form.
    help.hideOver(*this);
    help.hideOver(Picture1);
}

void TimeMainWindow::Form_Load() { centre(250); }

// ---------------------------------------------------------------- Form109

Form109::Form109(forms::Application& app) : TimeMainWindow(app, "Form109", kSwedish)
{
    // "Avsluta": the time windows close, this one first; a window that
    // cannot keep what was typed stops it before anything closes.
    Command11.Click.set([this] {
        // Fetched before anything closes because this window is the first to go. From then on the
        // handler uses only this reference, the closer and the static list of names, and nothing
        // of the window's own.
        forms::Application& program = this->app();
        if (!program.mayUnloadAll(exitList()))
            return;
        app::WindowCloser closing(program);
        for (const std::string& name : exitList())
            closing.close(name);
        // Told after the loop, so the whole list has been gone through before a message appears.
        closing.reportFirstFailure();
    });
}

// The order is the closing order, and mayUnloadAll is asked about the same names. The vector is
// static, so the reference stays valid after the window has closed.
const std::vector<std::string>& Form109::exitList()
{
    static const std::vector<std::string> names = {"Form109", "Form106", "Form105", "Form108", "Form100"};
    return names;
}

// Form6 is not in exitList; it goes with this window, whichever way the window is closed.
void Form109::Form_Unload() { app().unload<settings::Form6>(); }

// ---------------------------------------------------------------- Form109a

Form109a::Form109a(forms::Application& app) : TimeMainWindow(app, "Form109a", kNorwegian)
{
    Command11.Click.set([this] { exit(); });
}

// This window must stay first, because Form_Unload skips index 0 and closes the rest. Some names,
// such as Form1007, occur twice, so closing a window that is already closed is a normal case here.
const std::vector<std::string>& Form109a::exitList()
{
    static const std::vector<std::string> names = {
        "Form109a",    "Form106",     "Form105",    "Form108",    "Form100",    "Form6",      "Form5",
        "Form8",       "Form10",      "Form72",     "FormMsgF53", "FormMsgF53a", "FormMsgF53b", "FormMsgF52",
        "Form1012",    "Form1007",    "Form1009",   "FormMsgF53", "Form1001",   "Form1005",   "Form1007",
        "Form1012",    "Form1019",    "Form1020",   "Form1022",   "Form2000",   "Form61",     "Form62"};
    return names;
}

// "Avslutt": the windows of the list close, each on its own, after all
// were asked; this window's own closing closes the rest.
void Form109a::exit()
{
    forms::Application& program = app();
    if (!program.mayUnloadAll(exitList()))
        return;
    // Unloading runs Form_Unload, which closes the other windows, so they are not closed here as
    // well.
    program.unloadForm(*this);
}

void Form109a::Form_Unload()
{
    // Closing the other windows can lead back into this method. The flag is set before the first
    // of them closes, so the list is gone through only once.
    if (exiting_)
        return;
    exiting_ = true;
    app::WindowCloser closing(app());
    // Starts at 1 because index 0 is this window, which is already being unloaded.
    for (std::size_t i = 1; i < exitList().size(); ++i)
        closing.close(exitList()[i]);
    closing.reportFirstFailure();
}

ZK_WINDOW(Form109);
ZK_WINDOW(Form109a, forms::Reach::Registry);

} // namespace zk::timereg
