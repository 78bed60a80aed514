/*
 * Builds the backup window and answers its buttons. The constructor places the controls from
 * tables and gives each Backup and Restore button a click handler that carries its folder number
 * from 1 to 5. Which controls are visible is also the window's state: the opener hides some, and a
 * finished or failed backup then decides from that whether the window closes. A backup runs at
 * once within its click, while a restore click only records the folder in Label11 and shows a
 * confirmation window that does the rest.
 */
#include "backup/backup_window.h"

#include "app/main_menu_entry.h"
#include "backup/backup_files.h"
#include "backup/backup_look.h"
#include "backup/backup_messages.h"
#include "common/look.h"
#include "messages/message_windows.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/paths.h"
#include "settings/settings_window.h"

#include <exception>
#include <string>

namespace zk::backup {

namespace {

// The help box reaches from just below "Tillbaka" to the foot of the
// window, tall enough for four lines, the longest help text.
constexpr common::HelpPlace kHelpPlace{5450, 5550, 4455, 1125};
// Each top lies 120 twips above its folder label in kLabels (1320 against 1440, 4200 against
// 4320), so moving a row means changing both tables.
constexpr int kButtonTops[kBackupFolderCount] = {1320, 2040, 2760, 3480, 4200};

struct LabelPlace {
    forms::Label Form53::*label;
    int left, top, width, height;
    const char* caption;   // null: the real folder of the backup folder of that row, as wide as
                           // the room before the buttons
    double fontSize = 9;
};

// The order of the rows with a null caption matters: they take folders 1 to 5 as they come, so
// Label4 shows folder 1 and Label9 folder 5. Label11 has an empty caption, not a null one, and so
// takes no folder number.
const LabelPlace kLabels[] = {
    {&Form53::Label1, 360, 240, 8130, 330,
     "För att ta backup av era data innan du avslutar - Tryck Backup 1, 2, 3, 4 eller 5.", 9.75},
    {&Form53::Label2, 360, 645, 5730, 330, "Om du inte vill ta Backup - Välj Avsluta.", 9.75},
    {&Form53::Label3, 360, 1040, 3765, 315, "Backupen sparas i följande mapp:"},
    {&Form53::Label4, 360, 1440, 5760, 315, nullptr},
    {&Form53::Label5, 360, 2160, 5760, 315, nullptr},
    {&Form53::Label6, 360, 2880, 5760, 315, nullptr},
    {&Form53::Label8, 360, 3600, 5760, 315, nullptr},
    {&Form53::Label9, 360, 4320, 5760, 315, nullptr},
    {&Form53::Label11, 9240, 3360, 615, 200, ""},
    {&Form53::Label7, 360, 5040, 4935, 945,
     "Kom ihåg att med jämna mellanrum kopiera filerna från dessa mappar till ett USB minne eller liknande "
     "och förvara den på en säker plats."},
    {&Form53::Label10, 360, 5950, 6375, 945,
     "För att lägga tillbaka en backup - Välj Restore 1, 2, 3, 4 eller 5."},
};

std::string backupHelp(int folder)
{
    return "Den gamla Backup " + std::to_string(folder) +
           " kommer nu överskrivas med ny backup. Om du vill ha en kopia av den gamla backupen, kopiera den "
           "först till ett USB minne.";
}

// Serves both as the hover help of a Restore button and as the question in the confirmation
// window.
std::string restoreQuestion(int folder)
{
    return "Existerande data ersätts nu med era Data i Backup " + std::to_string(folder) + ".";
}


} // namespace

Form53::Form53(forms::Application& app) : Form(app, "Form53")
{
    setCaption("Backup");
    setClientSize(9945, 6675);
    setFont(common::arial(9));
    setPicture(common::backgroundPicture());
    borderStyle = 3;
    minButton = false;
    maxButton = false;
    layOut();

    // The handlers capture the folder by value, since they run long after the loop variable is
    // gone.
    for (int folder = 1; folder <= kBackupFolderCount; ++folder) {
        backupButton(folder).Click.set([this, folder] { backUpClicked(folder); });
        restoreButton(folder).Click.set([this, folder] { restoreClicked(folder); });
        help.add(backupButton(folder), kHelpPlace, backupHelp(folder));
        help.add(restoreButton(folder), kHelpPlace, restoreQuestion(folder));
    }
    help.add(Command2, kHelpPlace, "Klicka här för att gå tillbaka.");
    Command2.Click.set([this] { Command2_Click(); });
    Command4.Click.set([this] { Command4_Click(); });
}

void Form53::showOpeningHelp(const std::string& text)
{
    // The help member reads this flag through the condition it was constructed with.
    openedWithHelp_ = true;
    help.showAlways(kHelpPlace, text);
}

void Form53::layOut()
{
    int row = 0;
    for (const LabelPlace& p : kLabels) {
        forms::Label& label = this->*p.label;
        label.move(p.left, p.top, p.width, p.height);
        // The counter advances only when a caption is null, because the other branch never
        // evaluates it.
        label.setFont(common::arial(p.fontSize));
        // The folder as the user finds it, not as the original's drive C.
        label.setCaption(p.caption ? p.caption : sys::DriveC::shown(backupFolder(++row)));
    }
    Label11.setVisible(false);

    // The last argument runs from 0 to 4 for the Backup buttons and from 5 to 9 for the Restore
    // buttons; the two buttons below continue with 10 and 11, so no number is used twice.
    for (int folder = 1; folder <= kBackupFolderCount; ++folder) {
        const int top = kButtonTops[folder - 1];
        placeButton(backupButton(folder), "Backup " + std::to_string(folder), {6240, top, 1230, 465}, 9,
                    folder - 1);
        placeButton(restoreButton(folder), "Restore " + std::to_string(folder), {7680, top, 1230, 465}, 9,
                    folder + 4);
    }
    placeButton(Command2, "Tillbaka", {6240, 5040, 2655, 465}, 9, 10);
    Command2.setCancel(true);
    placeButton(Command4, "Avsluta", {6240, 600, 1230, 465}, 9, 11);

    Text41.move(kHelpPlace.left, kHelpPlace.top, kHelpPlace.width, kHelpPlace.height);
    Text41.setTabStop(false);
    Text41.setLocked(true);
}

// The folder must be 1 to 5, as it indexes the array directly. The button numbers follow no simple
// step from the folder: folder 1 is Command3, folder 2 is Command7.
forms::CommandButton& Form53::backupButton(int folder)
{
    forms::CommandButton* buttons[] = {&Command3, &Command7, &Command9, &Command11, &Command13};
    return *buttons[folder - 1];
}

forms::CommandButton& Form53::restoreButton(int folder)
{
    forms::CommandButton* buttons[] = {&Command1, &Command6, &Command8, &Command10, &Command12};
    return *buttons[folder - 1];
}

// Leaves Command12 visible, which is what keeps isMenuMode true.
void Form53::setMenuMode()
{
    Label1.setVisible(false);
    Label2.setVisible(false);
    Command4.setVisible(false);
}

// Hiding the button of folder 5, Command12, is what turns isMenuMode false.
void Form53::setExitMode()
{
    for (int folder = 1; folder <= kBackupFolderCount; ++folder)
        restoreButton(folder).setVisible(false);
    Command2.setVisible(false);
}

// Compares the caption with "1" to "5" as text, so the empty caption set by layOut gives 0.
int Form53::chosenFolder() const
{
    for (int folder = 1; folder <= kBackupFolderCount; ++folder) {
        if (Label11.caption() == std::to_string(folder))
            return folder;
    }
    return 0;
}

void Form53::Form_Load() { centre(); }

// A confirmation still open would have no folder to restore once this
// window is gone, so it goes with it.
void Form53::Form_Unload() { app().unload<FormMsgF61>(); }

void Form53::backUpClicked(int folder)
{
    // An empty result means the copy succeeded; otherwise it holds the error, whose number picks
    // the message below.
    const auto failure = copyRun(app(), [folder] { backUp(folder); });
    const bool menuMode = isMenuMode();
    if (!failure) {
        auto& message = app().show<FormMsgF57>();
        message.setCaption(folder == 1 ? "Backupen är färdig." : "Backupen är färdig");
        message.Label7.setCaption(menuMode ? "Backupen av era data är nu färdig."
                                           : "Backupen är färdig - programmet avslutas.");
    } else if (failure->number() == err::PathNotFound) {
        messages::showMsgF55(app(), "Mapp för Backup saknas",
                             "Hittar inte mappen att ta backup till. Kontrollera att mappen inte är borttagen.");
    } else {
        // Failures other than a path not found show the error's own text.
        messages::showMsgF54(app(), "Backupen kunde inte göras", failure->message(),
                             "Den gamla Backup " + std::to_string(folder) + " finns kvar som den var.");
    }
    if (!menuMode)
        unload();
}

void Form53::restoreClicked(int folder)
{
    // The number and the question are written in the same click, so both name the same folder.
    Label11.setCaption(std::to_string(folder));
    auto& question = app().show<FormMsgF61>();
    question.Label7.setCaption(restoreQuestion(folder));
}

// "Tillbaka": back to the main menu, which its openers closed.
void Form53::Command2_Click()
{
    // The menu opens first, while this window and its app() are still there.
    app::openMainMenu(app());
    unload();
}

// "Avsluta": leaves without a backup.
void Form53::Command4_Click()
{
    // The reference is fetched before unload, so the last call does not go through a window that
    // has been closed.
    forms::Application& application = app();
    unload();
    application.unload<settings::Form6>();
}


ZK_WINDOW(Form53);

} // namespace zk::backup
