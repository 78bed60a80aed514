/*
 * Windows that report a finished backup or restore, and one that asks before existing data is
 * replaced and then runs the restore itself. The constructors lay out the controls and wire the
 * clicks, and each Form_Load centres its window. On "Ja" the folder chosen in Form53 goes through
 * copyRun to restore, and the outcome decides what is shown next: FormMsgF57 with new texts, or an
 * error notice.
 */
#include "backup/backup_messages.h"

#include "backup/backup_files.h"
#include "backup/backup_look.h"
#include "backup/backup_window.h"
#include "common/look.h"
#include "messages/message_windows.h"
#include "messages/notice_look.h"
#include "platform/data/data_control.h"
#include "platform/forms/window_registry.h"

#include <exception>

namespace zk::backup {

namespace {

constexpr int kAboveMiddle = 250;
constexpr forms::Color kRed = forms::rgb(255, 0, 0);

void lookAsBackupNotice(forms::Form& window, const std::string& caption, int clientWidth, int clientHeight)
{
    messages::lookAsNotice(window, caption, clientWidth, clientHeight);
    window.setFont(common::arial(9));
    window.setPicture(common::backgroundPicture());
}

// Each label is 375 high whatever its text; only position and width vary.
void place(forms::Label& label, int left, int top, int width, const std::string& text)
{
    messages::placeLabel(label, left, top, width, 375, text);
    label.setFont(common::arial(9));
}

} // namespace

// ------------------------------------------------------------ FormMsgF57

FormMsgF57::FormMsgF57(forms::Application& app) : Form(app, "FormMsgF57")
{
    lookAsBackupNotice(*this, "Backupen är färdig", 4305, 1350);
    place(Label7, 240, 240, 6855, "Backupen är färdig. Programmet avslutas.");
    placeButton(Command2, "Tillbaka", {1440, 720, 1485, 420}, 9.75, 0);
    // Enter and Esc both close the window, as its one button is default and cancel.
    Command2.setDefault(true);
    Command2.setCancel(true);
    Command2.Click.set([this] { unload(); });
}

void FormMsgF57::Form_Load() { centre(kAboveMiddle); }

// ------------------------------------------------------------ FormMsgF58

FormMsgF58::FormMsgF58(forms::Application& app) : Form(app, "FormMsgF58")
{
    lookAsBackupNotice(*this, "Backupen är färdig", 3405, 1350);
    place(Label7, 480, 240, 2055, "Backupen är nu färdig");
    placeButton(Command2, "Tillbaka", {840, 600, 1485, 420}, 9.75, 0);
    Command2.setCancel(true);
    Command2.Click.set([this] { unload(); });
}

void FormMsgF58::Form_Load() { centre(kAboveMiddle); }

// ------------------------------------------------------------ FormMsgF61

FormMsgF61::FormMsgF61(forms::Application& app) : Form(app, "FormMsgF61")
{
    lookAsBackupNotice(*this, "Existerande data ersätts", 5415, 1740);
    // Starts without text; nothing in this class fills it in.
    place(Label7, 240, 240, 5055, "");
    Label7.setForeColor(kRed);
    place(Label1, 240, 600, 4095, "Vill du fortsätta ?");
    Label1.setForeColor(kRed);
    // "Nej" comes first in the tab order and also answers Esc, so replacing data takes a
    // deliberate choice of "Ja".
    placeButton(Command1, "Nej", {3000, 1080, 1485, 420}, 9.75, 0);
    Command1.setCancel(true);
    placeButton(Command2, "Ja", {720, 1080, 1485, 420}, 9.75, 1);
    Command1.Click.set([this] { unload(); });
    Command2.Click.set([this] { Command2_Click(); });
}

void FormMsgF61::Form_Load() { centre(kAboveMiddle); }

void FormMsgF61::Command2_Click()
{
    forms::Application& application = app();
    // Only an open backup window names a folder; touching a closed one
    // would load it again, hidden.
    const int folder = application.isLoaded<Form53>() ? application.form<Form53>().chosenFolder() : 0;
    // 0 stands for a closed Form53; the question then just closes and nothing is restored.
    if (folder == 0) {
        unload();
        return;
    }

    std::vector<DamagedFile> damaged;
    // copyRun hands back only the failure, so the list comes out through the captured reference.
    // It runs the lambda before it returns, and a restore that throws leaves the list empty.
    const auto failure = copyRun(application, [folder, &damaged] { damaged = restore(folder); });
    // From here on only locals are used, nothing of this window, which is now closed.
    unload();

    if (!failure) {
        // Open windows show the restored data, not rows of the files replaced.
        data::rereadAll(application);
        auto& done = application.show<FormMsgF57>();
        // The constructor's texts speak of a backup and of the program closing, so both are
        // replaced.
        done.setCaption("Återupprättningen är klar");
        done.Label7.setCaption("Återupprättningen av dina data är klar.");
        std::string told;
        // Two damaged files give two texts with a blank line between; none gives no message box.
        for (const DamagedFile& d : damaged)
            told += (told.empty() ? "" : "\n\n") + damagedFileText(d.name, d.keptAs, folder);
        if (!told.empty())
            application.msgBox(told, forms::mb::Exclamation, "Återupprättningen är klar");
    } else if (failure->number() == err::PathNotFound) {
        messages::showMsgF55(application, "Mapp för Backup saknas.",
                             "Hittar inte mappen med backupen. Kontrollera att mappen inte är borttagen.");
    } else {
        // The message names the file at fault: without time.mdb in folder 1 it reads "Filen
        // time.mdb saknas i Backup 1."
        messages::showMsgF54(application, "Backupen kan inte läggas tillbaka", failure->message(),
                             "Inga data har ändrats.");
    }
}


ZK_WINDOW(FormMsgF57);
ZK_WINDOW(FormMsgF58, forms::Reach::Registry);
ZK_WINDOW(FormMsgF61);

} // namespace zk::backup
