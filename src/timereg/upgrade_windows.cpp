/*
 * Builds the windows that bring an older time registration's files into the present program, and
 * two more that copy files between old folders. Form242 hands on to a confirmation for the chosen
 * version, that one to a transfer window, and the transfer window runs upgradeTimeData and then
 * shows Form109. The version's number and folder come in as an OlderTimeVersion, so the shared
 * bases hold the code while the derived forms supply a name and a version. OldFolderCopy is shared
 * likewise: Form239 and Form241 give it their texts and file lists.
 */
#include "timereg/upgrade_windows.h"

#include "app/main_menu.h"
#include "app/menu_actions.h"
#include "common/look.h"
#include "messages/notice_look.h"
#include "platform/data/data_control.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "timereg/time_main_window.h"
#include "timereg/time_upgrade.h"
#include "upgrade/upgrade_flow.h"
#include "upgrade/upgrade_look.h"

#include <exception>

namespace zk::timereg {

// ---------------------------------------------------------------- Form242

Form242::Form242(forms::Application& app) : Form(app, "Form242")
{
    // The width follows from the texts: they start at 240 and are 7575 wide, and 240 more as the
    // right margin makes 8055. A wider text needs a wider window.
    messages::lookAsNotice(*this, "Uppgradering", 8055, 2580);
    upgrade::placeText(Label3, 240, 240, 7575, 675,
         "Detta ska endast göras om du har använt en tidigare version som du önskar att ta över tidlistor m.m. "
         "från. Om du inte har använt en tidigare version - Välj Tillbaka.");
    upgrade::placeText(Label1, 240, 960, 7575, 315, "PS! Ta gärna Backup innan du uppgraderar.");
    upgrade::placeText(Label4, 240, 1380, 7575, 315, "Välj den version som du vill uppgradera från.");
    // The four buttons stand in one row with 60 between them: 240 + 1860 = 2100, and the next
    // starts at 2160. The last is narrower, so that 6000 + 1815 = 7815 ends where the texts end.
    upgrade::placeButton(Command4, "Uppgradera från Version 14", 240, 1920, 1860);
    upgrade::placeButton(Command2, "Uppgradera från Version 12", 2160, 1920, 1860);
    upgrade::placeButton(Command3, "Uppgradera från Version 10", 4080, 1920, 1860);
    upgrade::placeButton(Command1, "Tillbaka", 6000, 1920, 1815);
    // Esc then does the same as a click on "Tillbaka".
    Command1.setCancel(true);
    // The button numbers do not follow the versions: Command4 leads to 14, Command2 to 12 and
    // Command3 to 10. Each handler opens the next window first and unloads this one last, so
    // nothing reads the chooser after it has gone.
    Command4.Click.set([this] {
        this->app().show<Form242a>();
        unload();
    });
    Command2.Click.set([this] {
        this->app().show<Form242b>();
        unload();
    });
    Command3.Click.set([this] {
        this->app().show<Form242c>();
        unload();
    });
    Command1.Click.set([this] { unload(); });
}

void Form242::Form_Load() { centre(); }

// ---------------------------------------------------------------- confirmations

TimeUpgradeConfirmation::TimeUpgradeConfirmation(forms::Application& app, std::string name,
                                                 const OlderTimeVersion& version)
    : Form(app, std::move(name))
{
    // The version holds a plain character pointer; as a std::string it can be joined to the
    // literals with +.
    const std::string number = version.number;
    messages::lookAsNotice(*this, "Uppgradera från Version " + number, 5655, 1500);
    upgrade::placeText(Label1, 240, 240, 5175, 495,
         "Alla data ersätts nu med dina tidlistor, kunder m.m. från Version " + number + ".");
    upgrade::placeButton(Command1, "Fortsätt", 960, 900, 1575);
    upgrade::placeButton(Command2, "Tillbaka", 3120, 900, 1575);
    Command2.setCancel(true);
    // "Fortsätt": the transfer window, with the windows over the time
    // registration's files closed; they are all asked first, so that a value
    // one cannot write stops it before anything closes.
    Command1.Click.set([this] { upgrade::continueUpgrade(*this, closedWindows(), [this] { showTransfer(); }); });
    Command2.Click.set([this] { unload(); });
}

// The windows are named by text, so a renamed window must be changed here by hand; the compiler
// does not notice. Form109 is among them, which is why the transfer window has to show it again
// however it ends. The list is built at the first call and kept, so the reference stays valid.
const std::vector<std::string>& TimeUpgradeConfirmation::closedWindows()
{
    static const std::vector<std::string> names = {"Form109", "Form106", "Form105", "Form100",   "Form108",
                                                   "Form210", "Form107", "Form72",  "FormMsgF53"};
    return names;
}

void TimeUpgradeConfirmation::Form_Load() { centre(); }

// ---------------------------------------------------------------- transfer windows

TimeUpgradeStart::TimeUpgradeStart(forms::Application& app, std::string name, const OlderTimeVersion& version)
    : Form(app, std::move(name)), version_(version)
{
    const std::string number = version.number;
    messages::lookAsNotice(*this, "Överföring av Tidlistor m.m. från Version " + number, 6735, 2100);
    upgrade::placeText(Label1, 240, 240, 6255, 315,
         "Tavrino kommer nu att överföra dina Tidlistor m.m. från Pellum Version " + number + ".");
    upgrade::placeText(Label2, 240, 600, 6255, 315, "Detta gör du endast en gång.");
    upgrade::placeText(Label3, 240, 960, 6255, 315, "Välj Starta Överföring för att starta överföringen.");
    upgrade::placeButton(Command1, "Starta Överföring", 1200, 1500, 2055);
    upgrade::placeButton(Command2, "Tillbaka", 3480, 1500, 2055);
    Command2.setCancel(true);
    Command1.Click.set([this] { Command1_Click(); });
    // "Tillbaka" brings Form109 back, since the confirmation closed it on the way here. The
    // application is fetched before unload(), so that the window itself is not needed afterwards.
    Command2.Click.set([this] {
        forms::Application& program = this->app();
        unload();
        program.show<Form109>();
    });
}

void TimeUpgradeStart::Form_Load() { centre(); }

// "Starta Överföring": the older files taken over, the main window shown on
// them, and the user told what was done.
void TimeUpgradeStart::Command1_Click()
{
    forms::Application& program = app();
    // A copy, because the report below still needs the number and folder after unload(), when the
    // window's own members must no longer be read.
    const OlderTimeVersion version = version_;
    program.setMousePointer(forms::kPointerHourglass);
    // A failure comes back in the result and not as an exception, so the run goes on to the steps
    // below, which restore the pointer and tell the user.
    const TimeUpgrade upgrade = upgradeTimeData(version.folder);
    // Windows still open over the replaced files read them anew.
    if (upgrade.result == TimeUpgrade::Result::Done)
        tryEach([&] { data::rereadAll(program); });
    // Done whatever the result: also after a refused upgrade the user needs the main window back.
    tryEach([this] { unload(); }, [&] { program.show<Form109>(); });
    program.setMousePointer(forms::kPointerDefault);
    // Told last, when the main window is up and the pointer is normal again, so the message does
    // not wait under an hourglass.
    tryEach([&] {
        upgrade::reportOlderFiles(program, upgrade, "Tidlistor m.m.", "Version " + std::string(version.number),
                                  version.folder, "tidlistor, kunder eller inställningar");
    });
}

// ---------------------------------------------------------------- old-folder copies

OldFolderCopy::OldFolderCopy(forms::Application& app, std::string name, Words words)
    : Form(app, std::move(name)), words_(std::move(words))
{
    messages::lookAsNotice(*this, "Oppgradering", 6375, 2700);
    upgrade::placeText(Label37, 240, 240, 5895, 315, "Overføring av data fra tidligere versjon.");
    Label37.setFont(common::arial(12, true));
    // Read from words_ and not from the parameter, which was moved from in the initialiser list
    // and is no longer usable.
    upgrade::placeText(Label13, 240, 720, 5895, 675,
         std::string(words_.product) + " vil nå overføre de data du har lagt inn i din tidligere versjon. Dette er "
                                       "noe du gjør kun en gang. For å starte overføringen, trykk Start.");
    upgrade::placeText(Label1, 240, 1440, 5895, 495, words_.note);
    upgrade::placeButton(Command4, "Start", 1200, 2100, 1575);
    upgrade::placeButton(Command1, "Tilbake", 3360, 2100, 1575);
    Command1.setCancel(true);
    Command4.Click.set([this] { start(); });
    Command1.Click.set([this] { back(); });
}

void OldFolderCopy::Form_Load() { centre(); }

void OldFolderCopy::back()
{
    // Kept in a local because the main menu is shown after the window has unloaded.
    forms::Application& program = app();
    unload();
    program.show<app::Form9>();
}

// "Start": each file copied whole, in order; the first copy that fails ends
// the run with the failure text, the copies before it staying made.
void OldFolderCopy::start()
{
    forms::Application& program = app();
    program.setMousePointer(forms::kPointerHourglass);
    bool done = true;
    for (const Copy& c : words_.copies) {
        // The lists give paths as the old programs wrote them on drive C; both ends go through the
        // drive mapping before a file is touched.
        const auto from = sys::DriveC::map(c.from);
        // Only a lock file may be missing without harm. For a database the test is left out on
        // purpose of the result: copyFile is tried and its exception ends the run as failed.
        if (c.lockFile && !sys::fileExists(from))
            continue;
        try {
            sys::copyFile(from, sys::DriveC::map(c.to));
        } catch (const std::exception&) {
            // A lock file that exists but cannot be copied counts as a failure too. In Form241's
            // list, a failure at time.mdb leaves kunde2.mdb already copied and time.ldb untried.
            done = false;
            break;
        }
    }
    program.setMousePointer(forms::kPointerDefault);
    // words_ belongs to the window, so the message comes before unload().
    program.msgBox(done ? words_.done : words_.failed);
    program.show<app::Form9>();
    unload();
}

Form239::Form239(forms::Application& app)
    : OldFolderCopy(app, "Form239",
                    {"Olvenor",
                     "NB Vent tils du får melding om at overføringen er ferdig.",
                     {{"c:\\dovozezo\\olvenor\\kunder.mdb", "c:\\varevivu14\\olvenor\\kunder.mdb", false},
                      {"c:\\dovozezo\\olvenor\\fakt.mdb", "c:\\varevivu14\\olvenor\\fakt.mdb", false},
                      {"c:\\dovozezo\\olvenor\\Varedata.mdb", "c:\\varevivu14\\olvenor\\Varedata.mdb", false}},
                     "Overføringen av data er ferdig. Lykke til med din nye versjon av Olvenor",
                     "Overføringen av data blev ikke helt vellykket. Restart PCen og prøv på ny. Hvis dette ikke "
                     "hjelper kan det være en sikkerhetssperre på PCen som ikke tillater at filer kopieres fra den "
                     "gamle versjonen. Da er det bare at manuelt kopiere filene Kunder.mdb, Fakt.mdb og Varedata.mdb "
                     "(kan på enkelte PCer vises som kun Kunder, Fakt og Varedata), fra mappen c:\\dovozezo\\Olvenor "
                     "til C:\\Varevivu14\\Olvenor. Svar da ja på at erstatte eksisterende filer. (Skriv gjerne ned "
                     "disse instruksjoner da de kun vises her.)"})
{
}

Form241::Form241(forms::Application& app)
    : OldFolderCopy(app, "Form241",
                    {"Pellum",
                     "OBS!!! Dette kan ta noen minutter.         Vent tils du får melding om at overføringen er "
                     "ferdig !!!",
                     {{"c:\\morvik\\olvenor\\kunde2.mdb", "c:\\morvikno1\\olvenor\\kunde2.mdb", false},
                      {"c:\\morvik\\olvenor\\kunde2.ldb", "c:\\morvikno1\\olvenor\\kunde2.ldb", true},
                      {"c:\\morvik\\olvenor\\time.mdb", "c:\\morvikno1\\olvenor\\time.mdb", false},
                      {"c:\\morvik\\olvenor\\time.ldb", "c:\\morvikno1\\olvenor\\time.ldb", true}},
                     "Overføringen av data er ferdig. Lykke til med din nye versjon av Pellum",
                     "Overføringen av data blev ikke helt lykket. Restart PCen og prøv på ny."})
{
}

ZK_WINDOW(Form242);
ZK_WINDOW(Form242a);
ZK_WINDOW(Form242b);
ZK_WINDOW(Form242c);
ZK_WINDOW(Form238a);
ZK_WINDOW(Form238b);
ZK_WINDOW(Form238c);
// No button among these windows shows Form239 or Form241, so they are marked as reached through
// the registry, unlike the version windows above.
ZK_WINDOW(Form239, forms::Reach::Registry);
ZK_WINDOW(Form241, forms::Reach::Registry);

} // namespace zk::timereg
