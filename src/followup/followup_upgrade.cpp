/*
 * Leads the user through a chain of windows from choosing an older version, over a confirmation,
 * to the takeover of that version's files. One FollowUpVersion constant supplies the number in the
 * texts and the folder read from, and two abstract windows hold the shared steps while their
 * subclasses name the next window or the merge window. FollowUpTakeover::start does the work: the
 * e-mail merge runs as a callback inside backup::takeOverFiles, on the copy that is about to go
 * live. The takeover window then gives way to the card before any outcome is told.
 */
#include "followup/followup_upgrade.h"

#include "backup/older_data.h"
#include "followup/followup_card.h"
#include "followup/module_entry.h"
#include "followup/older_merge.h"
#include "followup/pair_window.h"
#include "followup/sync_notices.h"
#include "messages/message_windows.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/paths.h"

namespace zk::followup {

namespace {

// The default width serves backToCard alone; the constructors that call backToCard set the width
// of "Tillbaka" straight afterwards.
void button(forms::CommandButton& b, const char* caption, int left, int top, int width = 2055)
{
    messages::placeNoticeButton(b, caption, left, top, width);
}

// A window of the chain whose "Tillbaka" closes it and opens the card again.
void backToCard(forms::Form& window, forms::CommandButton& b, int left, int top)
{
    button(b, "Tillbaka", left, top);
    b.setCancel(true);
    // The card opens only when unloadForm returns true, so a window that stays open does not get
    // the card beside it. The application is taken from the window before the unload, and the
    // window is not touched after it.
    b.Click.set([&window] {
        forms::Application& program = window.app();
        if (program.unloadForm(window))
            cardInUse(program);
    });
}

// The e-mail merge that did not reach the end of the older register.
const RunWords kSwedishMerge{
    .failedCaption = "Uppgraderingen är inte färdig",
    .failedAt = "E-postadresserna kunde inte föras över vid kunden {name}: {reason}",
    .failedAtStart = "E-postadresserna kunde inte föras över: {reason}",
    .doneBefore = "Kunder m.m. har förts över, och {n} kunder fick sin e-postadress före det. Övriga saknar den i "
                  "kortet.",
    .lost = "Kunder m.m. har förts över, men ingen e-postadress kunde sparas: {reason}",
    .nothingChanged = "Kunder m.m. har förts över, men utan e-postadresser i korten.",
};

} // namespace

// ---------------------------------------------------------------- Form1042

Form1042::Form1042(forms::Application& app) : Form(app, "Form1042")
{
    messages::lookAsNotice(*this, "Uppgradering", 7500, 2400);
    messages::placeNoticeText(Label4, 240, 120, 7020, 255, "Välj den version som du vill uppgradera från.");
    messages::placeNoticeText(Label3, 240, 480, 7020, 615,
         "Detta skall endast göras om du har använt en tidigare version av Ferrolin som du önskar att ta över "
         "kunder m.m. från. Om du inte har använt en tidigare version - Välj Tillbaka.");
    messages::placeNoticeText(Label1, 240, 1170, 7020, 255, "PS! Ta gärna Backup innan du uppgraderar.");
    button(Command2, "Uppgradera från Version 3.89", 240, 1680, 2700);
    button(Command3, "Uppgradera från Version 3.67", 3060, 1680, 2700);
    // The default width of 2055 would take this button to 7935, past the window's 7500. At 1380 it
    // ends at 5880 + 1380 = 7260, level with the labels (240 + 7020).
    backToCard(*this, Command1, 5880, 1680);
    Command1.setWidth(1380);
    messages::opens(Command2, *this, [this] { this->app().show<Form1042b>(); });
    messages::opens(Command3, *this, [this] { this->app().show<Form1042c>(); });
}

void Form1042::Form_Load() { centre(); }

// ---------------------------------------------------------------- confirmation

FollowUpConfirmation::FollowUpConfirmation(forms::Application& app, std::string name, const FollowUpVersion& version,
                                           const char* label)
    : Form(app, std::move(name))
{
    // Only the version's number is used here. The folder first matters in the takeover window,
    // which gets the same constant from its own subclass.
    messages::lookAsNotice(*this, std::string("Uppgradera från Version ") + version.number, 6000, 1365);
    messages::placeNoticeText(Label1, 90, 120, 5820, 495, label);
    button(Command1, "Fortsätt", 600, 720, 1500);
    backToCard(*this, Command3, 3360, 720);
    Command3.setWidth(1500);
    // The next window is shown before this one is unloaded, and unload comes last because nothing
    // of this window may be used after it. The virtual showStart is reached from the click, when
    // the subclass is fully built, and not from this constructor.
    Command1.Click.set([this] {
        showStart();
        unload();
    });
}

void FollowUpConfirmation::Form_Load() { centre(); }

Form1042b::Form1042b(forms::Application& app)
    : FollowUpConfirmation(app, "Form1042b", kFollowUp389,
                           "Alla data i Kund Uppföljning ersätts nu med dina kunder m.m. från Version 3.89.")
{
}
// The confirmation and the takeover it leads to must be built on the same version constant, here
// kFollowUp389. Crossing the two overrides would announce one version and then read the other's
// folder.
void Form1042b::showStart() { app().show<Form1038a>(); }

Form1042c::Form1042c(forms::Application& app)
    : FollowUpConfirmation(app, "Form1042c", kFollowUp367,
                           "Alla data i Kund Uppföljning ersätts nu med dina kunder m.m. från  Version 3.67.")
{
}
void Form1042c::showStart() { app().show<Form1038b>(); }

// ---------------------------------------------------------------- takeover

FollowUpTakeover::FollowUpTakeover(forms::Application& app, std::string name, const FollowUpVersion& version)
    : Form(app, std::move(name)), version_(version)
{
    messages::lookAsNotice(*this, std::string("Överföring av kunder m.m. från Version ") + version.number, 7500,
                           2280);
    messages::placeNoticeText(Label2, 240, 120, 7020, 255, "Detta gör du endast en gång.");
    messages::placeNoticeText(Label3, 240, 480, 7020, 495,
         std::string("Tavrino kommer nu att överföra dina kunder från Ferrolin Version ") + version.number + ".");
    messages::placeNoticeText(Label4, 240, 1020, 7020, 255, "Välj Starta Överföring för att starta överföringen.");
    button(Command3, "Starta Överföring", 240, 1560, 2300);
    backToCard(*this, Command2, 4940, 1560);
    Command2.setWidth(2300);
    Command3.Click.set([this] { start(); });
}

void FollowUpTakeover::Form_Load() { centre(); }

void FollowUpTakeover::start()
{
    forms::Application& program = app();
    // A copy, because this window is unloaded before the outcome is told and the closing texts
    // still need the version's number. For the same reason the application is held in a local
    // reference.
    const FollowUpVersion version = version_;
    program.setMousePointer(forms::kPointerHourglass);
    const std::string folder = version.folder;
    const std::string shownFolder = sys::DriveC::shown(folder);
    // Builds the full Windows path before mapping it, for example c:\dovozezo\Ferrolin\Kunde.mdb
    // for version 3.89.
    const auto older = [&](const char* name) { return sys::DriveC::map(folder + "\\" + name); };
    // The e-mail addresses move in the older register's copy made ready to
    // take the live file's place, so that they take their place with it: a
    // takeover cut off is finished by the next start with every address in
    // its card, or changed nothing.
    StoredWalk merged;
    backup::OlderFile cards{older("Kunde.mdb"), "c:\\Tavrino\\Kunde.mdb", {{"kund", {"Navn", "Email"}}},
                            "Filen Kunde.mdb i " + shownFolder};
    cards.names = {{"kund", "Navn"}};   // a card is found by its customer's name
    // The merge window is closed inside the callback and not after takeOverFiles, so that it is
    // gone before the ready copy is put in place. The result goes out through the captured merged,
    // which is read only once the takeover is Done.
    cards.beforeSwap = [&](const std::string& ready) {
        tryEach([&] { merged = mergeWindow().mergeEmail(ready); }, [&] { closeMergeWindow(); });
    };
    // Kunde.mdb must stay first and Husk.mdb second: the loop over taken.kept below turns
    // positions 0 and 1 back into these names.
    const backup::TakenOver taken = backup::takeOverFiles(
        {cards,
         {older("Husk.mdb"), "c:\\Tavrino\\Husk.mdb", {{"Huske", {"Dato", "text1", "Text2", "Text3"}}},
          "Filen Husk.mdb i " + shownFolder}},
        "Uppgraderingen av Kund Uppföljning");

    // Runs after success and failure alike, so that the messages below come with the card already
    // open. From here on only locals are used, since this window has been unloaded. The pointer is
    // restored last, after the card has been opened.
    tryEach([&] { program.unloadForm(*this); }, [&] { cardInUse(program); },
            [&] { program.setMousePointer(forms::kPointerDefault); });

    // For a takeover that is not Done neither merged nor the kept files are looked at; the reason
    // given by takeOverFiles is the whole explanation.
    if (taken.result != backup::TakenOver::Result::Done) {
        messages::showMsgF54(program, "Uppgraderingen misslyckades", taken.reason, "Inget har ändrats.");
        return;
    }
    // A true result means that the unfinished merge has been told in the words of kSwedishMerge,
    // so the message that all is done must not follow. The files are in place by now, which is why
    // those words say that the customers were moved.
    if (tellUnfinished(program, merged, kSwedishMerge))
        return;
    // The notice's second line keeps to one line where it can: the kept
    // files by the names the user knows, the dated names in the folder.
    std::string kept;
    // An empty entry stands for a file with nothing kept and is passed over. With both kept the
    // text becomes "Kunde.mdb och Husk.mdb"; with only the second it is "Husk.mdb", without a
    // leading "och".
    for (std::size_t i = 0; i < taken.kept.size(); ++i) {
        if (taken.kept[i].empty())
            continue;
        kept += (kept.empty() ? "" : " och ") + std::string(i == 0 ? "Kunde.mdb" : "Husk.mdb");
    }
    const std::string done = std::string("Kunder m.m. har nu förts över från Version ") + version.number + ".";
    const std::string keptText =
        kept.empty() ? std::string()
                     : "Tidigare " + kept + " finns kvar som .bak-filer i " + sys::DriveC::shown("C:\\Tavrino") + ".";
    // The cards this version refused are named in a report of their own
    // length; the notice's two lines cannot hold them.
    if (!taken.leftOut.empty()) {
        // The blank line is added only when there are kept files to tell of; the report follows
        // directly otherwise.
        program.msgBox(done + (keptText.empty() ? "" : "\n\n" + keptText) + backup::leftOutReport(taken),
                       forms::mb::Information, "Uppgraderingen är klar");
        return;
    }
    messages::showMsgF54(program, "Uppgraderingen är klar", done, keptText);
}

// Each takeover must load and unload the same merge window type, since the unload goes by type and
// a mismatch would leave the loaded one behind.
MergeWindow& Form1038a::mergeWindow() { return app().form<Form1023a>(); }
void Form1038a::closeMergeWindow() { app().unload<Form1023a>(); }
MergeWindow& Form1038b::mergeWindow() { return app().form<Form1023b>(); }
void Form1038b::closeMergeWindow() { app().unload<Form1023b>(); }

// ---------------------------------------------------------------- the card's way in

void visOppgradering(forms::Application& program)
{
    // Form1007 and Form1012 may still be loaded from the notice of the day, each standing on an
    // entry and Form1012 with its record in editing. They are closed together with the card so
    // that they do not stay loaded into the upgrade.
    program.show<Form1042>();
    program.unload<Form1001>();
    for (const char* name : {"Form1005", "Form1007", "Form1012", "Form1019", "Form1020", "Form1022"})
        program.unloadByName(name);
}

// Only the concrete windows are listed; the two shared bases have pure virtual methods and cannot
// be created.
ZK_WINDOW(Form1042);
ZK_WINDOW(Form1042b);
ZK_WINDOW(Form1042c);
ZK_WINDOW(Form1038a);
ZK_WINDOW(Form1038b);

} // namespace zk::followup
