/*
 * Builds three notice windows that share one pattern: the constructor lays out labels and buttons
 * and wires the clicks, and loading centres the window. What a click leads to is left to pure
 * virtual methods of the derived window. The handlers call these only when clicked, since a
 * constructor here cannot yet reach the derived overrides.
 */
#include "upgrade/upgrade_windows.h"

#include "upgrade/upgrade_flow.h"
#include "upgrade/upgrade_look.h"

namespace zk::upgrade {

UpgradeChooser::UpgradeChooser(forms::Application& app, std::string name, const std::string& caption,
                               const std::string& newer, const std::string& older)
    : Form(app, std::move(name))
{
    messages::lookAsNotice(*this, caption, 9180, 2580);
    placeText(Label3, 240, 240, 8700, 675,
              "Detta ska endast göras om du har använt en tidigare version som du önskar att ta över data från. Om "
              "du inte har använt en tidigare version - Välj Tillbaka.");
    placeText(Label1, 240, 960, 8700, 315, "PS! Ta gärna Backup innan du uppgraderar.");
    placeText(Label4, 240, 1380, 8700, 315, "Välj den version som du vill uppgradera från.");
    placeButton(Command2, newer, 240, 1920, 2820);
    // Each button starts 120 after the previous one ends: 240 + 2820 + 120 = 3180, then 6120. The
    // last ends at 8940, leaving the 240 margin within 9180.
    placeButton(Command3, older, 3180, 1920, 2820);
    placeButton(Command1, "Tillbaka", 6120, 1920, 2820);
    Command2.Click.set([this] {
        showNewer();
        unload();
    });
    Command3.Click.set([this] {
        showOlder();
        unload();
    });
    Command1.Click.set([this] { unload(); });
}

void UpgradeChooser::Form_Load() { centre(); }

UpgradeConfirmation::UpgradeConfirmation(forms::Application& app, std::string name, const std::string& caption,
                                         const std::string& text, const std::vector<std::string>& closed)
    : Form(app, std::move(name))
{
    messages::lookAsNotice(*this, caption, 5655, 1500);
    placeText(Label1, 240, 240, 5175, 495, text);
    placeButton(Command1, "Fortsätt", 960, 900, 1575);
    placeButton(Command3, "Tillbaka", 3120, 900, 1575);
    // `closed` is captured by copy because the constructor's reference may be gone by the time of
    // the click.
    Command1.Click.set([this, closed] { continueUpgrade(*this, closed, [this] { showStart(); }); });
    Command3.Click.set([this] { unload(); });
}

void UpgradeConfirmation::Form_Load() { centre(); }

UpgradeStart::UpgradeStart(forms::Application& app, std::string name, const std::string& caption,
                           const std::string& what, const std::string& backCaption)
    : Form(app, std::move(name))
{
    messages::lookAsNotice(*this, caption, 6735, 2100);
    placeText(Label3, 240, 240, 6255, 315, what);
    placeText(Label2, 240, 600, 6255, 315, "Detta gör du endast en gång.");
    placeText(Label4, 240, 960, 6255, 315, "Välj Starta Överföring för att starta överföringen.");
    placeButton(Command3, "Starta Överföring", 1200, 1500, 2055);
    placeButton(Command2, backCaption, 3480, 1500, 2055);
    // Neither handler unloads the window, unlike the chooser's; start() and back() must do so
    // themselves if it is to close.
    Command3.Click.set([this] { start(); });
    Command2.Click.set([this] { back(); });
}

void UpgradeStart::Form_Load() { centre(); }

} // namespace zk::upgrade
