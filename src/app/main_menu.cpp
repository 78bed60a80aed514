#include "app/main_menu.h"

#include "app/menu_actions.h"
#include "backup/backup_window.h"
#include "backup/support_window.h"
#include "common/look.h"
#include "costing/launcher.h"
#include "followup/module_entry.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "pricelist/stock_receipt.h"
#include "settings/settings_window.h"
#include "stock/stock_window.h"
#include "timereg/time_main_window.h"

#include <algorithm>
#include <exception>
#include <set>

namespace zk::app {

namespace {

constexpr int kButtonWidth = 2505;
constexpr int kButtonHeight = 930;
constexpr int kColumns[] = {360, 3193, 6026, 8890};
constexpr int kRows[] = {2080, 3480, 4900, 6310};
constexpr common::HelpPlace kHelpPlace{6320, 90, 5300, 930};

struct MenuButton {
    forms::CommandButton Form9::*button;
    const char* caption;
    int row;           // 0-based; the tab order runs row by row
    int column;
    bool onPicture;    // lies on the background picture, not on the window
    const char* help;  // null: no help text
};

// The grid of buttons, in tab order. "Avsluta" is taken out of its place in
// the tab order and comes last, after "Support".
const MenuButton kButtons[] = {
    {&Form9::Command1, "Fakturor", 0, 0, false,
     "Klicka här (Fakturor) för att skapa en ny faktura. PS! Lägg först in ert firmanamn m.m. på "
     "Mitt Företag. Om du inte vill ha hjälptexter - Stäng av dem på Mitt Företag."},
    {&Form9::Command5, "Mitt Företag", 0, 1, false,
     "Här (Mitt Företag) lägger du in firmanamn, kontonummer m.m. Här styr du också "
     "inställningarna i programmet. Om du inte vill ha hjälptexter - Stäng av dem här."},
    {&Form9::Command7, "Fakturajournal", 0, 2, false,
     "Här (Fakturajournal) ser du alla dina fakturor. Du kan skriva ut fakturajournalen från "
     "datum till datum eller nummer till nummer och ge till din bokförare."},
    {&Form9::Command2, "Prislista", 0, 3, false,
     "Här (Prislista) lägger du in de tjänster och varor som du fakturerar ofta. PS! Du behöver "
     "inte lägga in något här, men kan skriva allt direkt i fakturan om du vill."},
    {&Form9::Command4, "Kundregister", 1, 0, false,
     "Här (Kundregister) ser du alla dina kunder. PS! Du kan också registrera en ny kund direkt i "
     "fakturan, så sparas den automatiskt i kundregistret."},
    {&Form9::Command9, "Mängd Fakturering", 1, 1, false,
     "Denna funktion (Mängd Fakturering) använder du för att skicka ut många påminnelser på en "
     "gång. Om du inte vill ha hjälptexter - Stäng av dem på Mitt Företag."},
    {&Form9::Command8, "Obetalda Fakturor", 1, 2, false,
     "Här (Obetalda Fakturor) ser du hur mycket som är utestående. Om du inte vill ha "
     "hjälptexter - Stäng av dem på Mitt Företag."},
    {&Form9::Command11, "Backup", 1, 3, true,
     "Här (Backup) tar du säkerhetskopia av all information i programmet. Om du inte vill ha "
     "hjälptexter - Stäng av dem på Mitt Företag."},
    {&Form9::Command14, "Offert", 2, 0, true, "Här skapar du Offert."},
    {&Form9::Command13, "Medlems Fakturering", 2, 1, true,
     "Här skriver du fakturor till många på samma gång."},
    {&Form9::Command3, "Lagerstyrning", 2, 2, false,
     "Med Lagerstyrning ser du vad du har i lager. Lagret minskar automatiskt när du skriver ut "
     "en Faktura eller Orderbekräftelse."},
    {&Form9::Command17, "Kalkylering", 2, 3, false, "Här skapar du kalkyler."},
    {&Form9::Command15, "Tids Registrering", 3, 0, true, "Här skapar du tidlistor."},
    {&Form9::Command12, "Kund Uppföljning", 3, 1, false,
     "Kund Uppföljning använder du för att ta vara på dina kunder."},
    {&Form9::Command16, "Zazid Erudiziduze", 3, 2, true, "Här gör du Zazid Erudiziduze."},
    {&Form9::Command6, "Avsluta", 3, 3, false, nullptr},
};

struct BoundLabel {
    forms::Label Form9::*label;
    const char* field;
};

const BoundLabel kWorkTableLabels[] = {
    {&Form9::Label2, "Fakturanr"},    {&Form9::Label3, "Navn"},
    {&Form9::Label4, "Sum"},          {&Form9::Label5, "Forfallsdato"},
    {&Form9::Label6, "Fakturadato"},  {&Form9::Label7, "Status"},
};
const BoundLabel kDocumentLabels[] = {
    {&Form9::Label8, "Fakturanr"},    {&Form9::Label9, "Navn"},
    {&Form9::Label10, "Pris inkl"},   {&Form9::Label11, "Forfallsdato"},
    {&Form9::Label12, "Fakturadato"}, {&Form9::Label13, "Status"},
};

forms::Font blueSmall() { return common::arial(9.75); }

} // namespace

Form9::Form9(forms::Application& app) : Form(app, "Form9")
{
    setCaption("Tavrino");
    setClientSize(11730, 8085);
    setBackColor(common::kLightBlue);
    borderStyle = 3;
    maxButton = false;

    Picture1.move(0, 0, 19000, 12000);
    Picture1.setBackColor(common::kLightBlue);
    Picture1.setPicture(common::backgroundPicture());
    Picture1.setTabStop(false);

    Label18.move(45, 4680, 11610, 2700);
    Label18.setContainer(&Picture1);

    Label1.move(45, 45, 11610, 1500);
    Label1.setCaption("Tavrino");
    Label1.setFont(common::arial(72, true));
    Label1.setForeColor(common::kDarkRed);
    Label1.setContainer(&Picture1);

    layOutButtons();

    Label16.move(9000, 7620, 1400, 270);
    Label16.setCaption("Version 28.7");
    Label16.setFont(blueSmall());
    Label16.setForeColor(forms::rgb(0, 0, 255));
    Label16.setContainer(&Picture1);
    Label34.move(10250, 7620, 1250, 270);
    Label34.setFont(blueSmall());
    Label34.setForeColor(forms::rgb(0, 0, 255));
    Label34.setContainer(&Picture1);

    Text41.setContainer(&Picture1);
    Text41.setTabStop(false);
    Text41.setLocked(true);
    wireHelp();

    Data1.setDatabaseName("C:\\Tavrino\\FAKT.MDB");
    Data1.setRecordSource("Forfallet");
    Data2.setDatabaseName("C:\\Tavrino\\FAKT.MDB");
    Data2.setRecordSource("fakt");
    // The menu shows nothing of fakt.mdb: a file that cannot be opened is
    // told by the window or action that uses it (the unpaid-invoice fill
    // here, the editor, the journal, a takeover's refusal), not as the menu
    // opens, so that the user meets it once, where it stops something.
    for (data::DataControl* d : {&Data1, &Data2}) {
        d->setQuietAtOpening(true);
        d->setVisible(false);
        d->setContainer(&Picture1);
    }
    for (const BoundLabel& b : kWorkTableLabels) {
        (this->*b.label).setVisible(false);
        (this->*b.label).bind(Data1, b.field);
    }
    for (const BoundLabel& b : kDocumentLabels) {
        (this->*b.label).setVisible(false);
        (this->*b.label).bind(Data2, b.field);
    }

    Command1.Click.set([&app] { visFakturor(app); });
    Command2.Click.set([&app] { visPrislista(app); });
    Command3.Click.set([this] { Command3_Click(); });
    Command4.Click.set([&app] { visKundregister(app); });
    Command5.Click.set([this] { Command5_Click(); });
    Command6.Click.set([this] { Command6_Click(); });
    Command7.Click.set([&app] { visFakturajournal(app); });
    Command8.Click.set([&app] { byggObetalda(app); });
    Command9.Click.set([&app] { visMangdFakturering(app); });
    Command11.Click.set([&app] { visBackup(app); });
    Command12.Click.set([this] { Command12_Click(); });
    Command13.Click.set([&app] { visMedlemsFakturering(app); });
    Command14.Click.set([this] { Command14_Click(); });
    Command15.Click.set([this] { Command15_Click(); });
    Command16.Click.set([this] { Command16_Click(); });
    Command17.Click.set([this] { Command17_Click(); });
    Command21.Click.set([this] { Command21_Click(); });
}

void Form9::layOutButtons()
{
    int tab = 0;
    for (const MenuButton& b : kButtons) {
        forms::CommandButton& button = this->*b.button;
        button.move(kColumns[b.column], kRows[b.row], kButtonWidth, kButtonHeight);
        button.setCaption(b.caption);
        button.setBackColor(common::kLightBlue);
        button.setFont(common::arial(9.75, true));
        if (b.onPicture)
            button.setContainer(&Picture1);
        if (&button != &Command6)
            button.setTabIndex(tab++);
    }
    Command21.move(kColumns[1], 7530, kButtonWidth, 450);
    Command21.setCaption("Support");
    Command21.setBackColor(common::kLightBlue);
    Command21.setFont(common::arial(9.75, true));
    Command21.setContainer(&Picture1);
    Command21.setTabIndex(tab++);
    Command6.setTabIndex(tab++);
    Text41.setTabIndex(tab++);
}

void Form9::wireHelp()
{
    for (const MenuButton& b : kButtons) {
        if (b.help)
            help.add(this->*b.button, kHelpPlace, b.help);
    }
    help.hideOver(*this);
    help.hideOver(Picture1);
    help.hideOver(Label1);
    help.hideOver(Label18);
    help.hideOver(Text41);
}

const std::vector<std::string>& Form9::unloadList()
{
    static const std::vector<std::string> list = {
        "Form6",      "Form5",      "Form8",      "Form10",     "Form72",
        "FormMsgF53", "FormMsgF53a", "FormMsgF53b", "FormMsgF52", "Form1012",
        "Form1007",   "Form1009",   "Form1001",   "Form1005",   "Form1019",
        "Form1020",   "Form1022",   "Form2000",   "Form61",     "Form62"};
    return list;
}

const std::vector<std::string>& Form9::exitList()
{
    static const std::vector<std::string> list = {
        "Form6",      "Form5",      "Form8",      "Form10",     "Form72",
        "FormMsgF53", "FormMsgF53a", "FormMsgF53b", "FormMsgF52", "Form1001",
        "Form1005",   "Form1007",   "Form1012",   "Form1019",   "Form1020",
        "Form1022",   "Form2000",   "Form61",     "Form62"};
    return list;
}

void Form9::Form_Load()
{
    centre(250);
    Label34.setCaption(rt::shortDate(rt::today()));
}

// A window of the list that would lose what the user typed refuses, and the
// menu stays open with it (it tells the user why).
void Form9::Form_QueryUnload(bool& cancel, bool)
{
    if (!app().mayUnloadAll(unloadList()))
        cancel = true;
}

// Closes the windows of the list; a window that is not loaded is passed
// over. The field notices of the editors put the cursor back into their
// editor as they close, which would load an editor closed just before
// again, hidden; such a window is closed again, so that closing the menu
// leaves no hidden window behind that the user cannot see or close.
void Form9::Form_Unload()
{
    std::set<std::string> loadedBefore;
    for (forms::Form* f : app().loadedForms())
        loadedBefore.insert(f->name());

    WindowCloser closing(app());
    for (const std::string& name : unloadList())
        closing.close(name);
    const auto& list = unloadList();
    for (forms::Form* f : app().loadedForms()) {
        bool listed = std::find(list.begin(), list.end(), f->name()) != list.end();
        bool strayHidden = !loadedBefore.contains(f->name()) && !f->visible();
        if (f != this && (listed || strayHidden))
            closing.close(f->name());
    }
    closing.reportFirstFailure();
}

// ---------------------------------------------------------------- buttons

// "Lagerstyrning": the stock receipt window, with its help text.
void Form9::Command3_Click()
{
    app().load<settings::Form6>();
    auto& receipt = app().show<pricelist::Form11>();
    receipt.help.show(pricelist::Form11::kHelpPlace, kStockReceiptHelp);
}

// "Mitt Företag": the settings window on the company it stands on, after
// the editors and registers that read it have been closed. Over a
// Varedata.mdb that cannot be opened the window, which would show and keep
// nothing, does not open: the user is told once what is wrong with the file
// (a damaged one: that a backup can be put back), and nothing is closed.
void Form9::Command5_Click()
{
    forms::Application& program = app();
    auto& settings = program.form<settings::Form6>();
    try {
        settings.Data1.recordset();
    } catch (const RuntimeError& e) {
        data::DataControl::tellOnce(program, e);
        program.unload<settings::Form6>();
        return;
    }
    if (!program.mayUnloadAll({"Form5", "Form8", "Form1001", "Form3005", "Form2003"}))
        return;
    program.show<settings::Form6>();
    closeWindows(program, {"Form5", "Form8", "Form1001", "Form3005", "Form2003"});
    settings.Data1.recordset().edit();
}

// "Avsluta": closes the menu and the suite's windows and offers a last
// backup: the backup window in its exit mode, which ends the program. In
// this edition the stock window stays open beneath the menu; the exit
// closes it too, and every other window still open (the stock receipt, the
// price list, ...), or the program would go on after the backup window.
// A window that would lose what the user typed stops it before anything
// closes.
void Form9::Command6_Click()
{
    forms::Application& application = app();
    std::vector<std::string> asked = exitList();
    for (const std::string& name : otherLoadedWindows(application, exitList(), {"Form9"}))
        asked.push_back(name);
    if (!application.mayUnload(*this) || !application.mayUnloadAll(asked))
        return;
    if (common::helpTextsOn(application)) {
        application.form<backup::Form53>().showOpeningHelp(kBackupExitHelp);
    }
    WindowCloser closing(application);
    closing.close(*this);
    for (const std::string& name : exitList())
        closing.close(name);
    stock::closeStockWindows(application);
    for (const std::string& name : otherLoadedWindows(application, {}, {"Form53"}))
        closing.close(name);
    application.show<backup::Form53>().setExitMode();
    closing.reportFirstFailure();
}

// "Kund Uppföljning": the follow-up card with its search panel, after the
// cards missing for invoicing customers have been made, and the notice of
// the entries due today.
void Form9::Command12_Click()
{
    if (!app().mayUnloadAll({"Form8", "Form1001", "Form2005", "Form3005"}))
        return;
    closeWindows(app(), {"Form8", "Form1001", "Form2005", "Form3005"});
    try {
        followup::openFollowUp(app());
    } catch (const std::exception&) {
        // Any failure ends the entry silently; what was done stays done.
    }
}

// "Offert": the quote editor on its last quote, recalculated.
void Form9::Command14_Click()
{
    visOffert(app());
}

// "Tids Registrering": the time registration's main window Form109.
void Form9::Command15_Click() { app().show<timereg::Form109>(); }

// "Zazid Erudiziduze": the stock window, brought to the front when open.
void Form9::Command16_Click() { app().show<stock::Form4009>(); }

// "Kalkylering": the calculation module's start window Form510.
void Form9::Command17_Click() { app().show<costing::Form510>(); }

// "Support": the support window FormMsgF10 above the menu.
void Form9::Command21_Click()
{
    try {
        app().show<backup::FormMsgF10>();
    } catch (const std::exception&) {
    }
}


ZK_WINDOW(Form9);

} // namespace zk::app
