/*
 * Leads the user through a chain of small windows that ends in replacing the stock data with those
 * of an older version. The choice of a version opens a confirmation, the confirmation opens a
 * start window, and the button there runs takeOverStockFile and has its outcome told; until that
 * click the chain only shows and unloads windows. Each step forward shows the next window and then
 * unloads its own, while the back button just unloads. The version passes through the constructors
 * as an OlderVersion, which gives the number for the texts and the path of the source file.
 */
#include "stock/stock_upgrade.h"

#include "messages/message_windows.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/paths.h"
#include "stock/stock_look.h"
#include "stock/stock_takeover.h"

namespace zk::stock {

namespace {

// The click handler holds the window by reference, so the button must not outlive it; each caller
// passes a button that is a member of the same window.
void backButton(forms::Form& window, forms::CommandButton& b, int left, int top, int width, int height)
{
    placeButton(b, "Tillbaka", left, top, width, height);
    b.setCancel(true);
    b.Click.set([&window] { window.unload(); });
}

// Adds the closing full stop itself, so the text passed in must end with a space and bring no
// stop: "från Version " with the number 2.89 becomes "från Version 2.89." The window titles join
// their number directly, since they carry no stop.
std::string withVersion(const char* text, const OlderVersion& version)
{
    return std::string(text) + version.number + ".";
}

// Tells the user how the takeover went.
void reportTakeover(forms::Application& app, const Takeover& takeover, const OlderVersion& version)
{
    const std::string source = sys::DriveC::shown(version.stockFile);
    switch (takeover.result) {
    case TakeoverResult::Done: {
        const std::string done = withVersion("Lagerdata har nu förts över från Version ", version);
        // Stays empty when no previous file was kept. The message box then leaves out the blank
        // line and this paragraph, and the notice gets an empty second line. The left-out report
        // is appended without a break of its own.
        const std::string kept = takeover.keptFile.empty() ? std::string()
                                                           : "Den tidigare lagerfilen finns kvar som " +
                                                                 takeover.keptFile + " i " +
                                                                 sys::DriveC::shown("C:\\ZK_Lager") + ".";
        // The records this version refused are named in a report of their
        // own length; the notice's two lines cannot hold them.
        if (!takeover.leftOut.empty())
            app.msgBox(done + (kept.empty() ? "" : "\n\n" + kept) + takeover.leftOut, forms::mb::Information,
                       "Uppgraderingen är klar");
        else
            messages::showMsgF54(app, "Uppgraderingen är klar", done, kept);
        break;
    }
    // This case and the two after it tell the user that nothing has changed, which holds only as
    // long as takeOverStockFile leaves the stock database untouched for every result but Done.
    case TakeoverResult::MissingSource:
        messages::showMsgF54(app, "Uppgraderingen misslyckades",
                             "Hittar inga lagerdata från Version " + std::string(version.number) + " i " + source + ".",
                             "Inget har ändrats.");
        break;
    case TakeoverResult::NotStockData:
        messages::showMsgF54(app, "Uppgraderingen misslyckades",
                             "Filen " + source + " kan inte läsas som lagerdata.", "Inget har ändrats.");
        break;
    case TakeoverResult::CopyFailed:
        messages::showMsgF54(app, "Uppgraderingen misslyckades",
                             "Lagerdata kunde inte kopieras till " + sys::DriveC::shown("C:\\ZK_Lager\\LAGER.MDB") + ".",
                             "Inget har ändrats.");
        break;
    }
}

} // namespace

// ------------------------------------------------------------ Form4043

Form4043::Form4043(forms::Application& app) : Form(app, "Form4043")
{
    messages::lookAsNotice(*this, "Uppgradering", 10200, 2700);
    move(750, 1440);
    messages::placeLabel(Label3, 240, 240, 9800, 795,
                         "Detta ska endast göras om du har använt en tidigare version av Sornel som du önskar att "
                         "ta över data från. Om du inte har använt en tidigare version - Välj Tillbaka.");
    messages::placeLabel(Label1, 240, 960, 6075, 555, "PS! Ta gärna Backup innan du uppgraderar.");
    messages::placeLabel(Label4, 240, 1440, 7395, 435, "Välj den version som du vill uppgradera från.");
    placeButton(Command2, "Uppgradera från Version 2.89", 240, 1960, 3000, 540);
    placeButton(Command3, "Uppgradera från Version 2.67", 3550, 1960, 3000, 540);
    backButton(*this, Command1, 6900, 1960, 3000, 540);
    Command2.Click.set([this] {
        this->app().show<Form4044b>();
        unload();
    });
    Command3.Click.set([this] {
        this->app().show<Form4044c>();
        unload();
    });
}

// The windows of the chain sit exactly in the middle of a wide screen.
void Form4043::Form_Load() { centre(0); }

// ------------------------------------------------------------ confirmation

UpgradeConfirmation::UpgradeConfirmation(forms::Application& app, std::string name, const OlderVersion& version,
                                         int clientWidth, int labelWidth)
    : Form(app, std::move(name))
{
    messages::lookAsNotice(*this, std::string("Uppgradera från Version ") + version.number, clientWidth, 1365);
    move(720, 4020);
    messages::placeLabel(Label1, 90, 120, labelWidth, 615,
                         withVersion("Alla data i Zazid Erudiziduze ersätts nu med era data från Version ", version));
    placeButton(Command1, "Fortsätt", 600, 720, 1500, 420);
    backButton(*this, Command3, 3360, 720, 1500, 420);
    // showStart is virtual and is called at the click, when the derived window is complete, so it
    // reaches the override that names the start window. Called from this constructor it would not.
    Command1.Click.set([this] {
        showStart();
        unload();
    });
}

void UpgradeConfirmation::Form_Load() { centre(0); }

// Supplies only the version, the widths and the start window to open; the rest is shared with
// Form4044c. A further version needs such a class too, with a button in Form4043 and a ZK_WINDOW
// line below.
Form4044b::Form4044b(forms::Application& app) : UpgradeConfirmation(app, "Form4044b", kVersion289, 5985, 5900) {}
void Form4044b::showStart() { app().show<Form4045b>(); }

Form4044c::Form4044c(forms::Application& app) : UpgradeConfirmation(app, "Form4044c", kVersion267, 5955, 5800) {}
void Form4044c::showStart() { app().show<Form4045c>(); }

// ------------------------------------------------------------ start

UpgradeStart::UpgradeStart(forms::Application& app, std::string name, const OlderVersion& version)
    : Form(app, std::move(name)), version_(version)
{
    messages::lookAsNotice(*this, std::string("Överföring av data från Version ") + version.number, 8475, 2460);
    move(120, 1995);
    messages::placeLabel(Label3, 240, 240, 9795, 555,
                         withVersion("Tavrino kommer nu att överföra era data från Zazid Erudiziduze Version ",
                                     version));
    messages::placeLabel(Label2, 240, 720, 6075, 555, "Detta gör du endast en gång.");
    messages::placeLabel(Label4, 240, 1200, 7395, 435, "Välj Starta Överföring för att starta överföringen.");
    placeButton(Command3, "Starta Överföring", 240, 1725, 2300, 540);
    backButton(*this, Command2, 5880, 1725, 2300, 540);
    Command3.Click.set([this] { Command3_Click(); });
}

void UpgradeStart::Form_Load() { centre(0); }

void UpgradeStart::Command3_Click()
{
    forms::Application& a = app();
    // Copied, like the application reference above, because the window is unloaded before the
    // report is made, and the report must not depend on members of the window.
    OlderVersion version = version_;
    // Starts as CopyFailed, the default of the struct. When takeOverStockFile raises, the
    // assignment below never happens and the report tells of a failed copy.
    Takeover takeover;
    a.setMousePointer(forms::kPointerHourglass);
    tryEach([&] { takeover = takeOverStockFile(version.stockFile); }, [this] { unload(); },
            [&] { a.setMousePointer(forms::kPointerDefault); });
    // The user learns whether the stock data were taken over; a failed copy
    // must not look like a successful one.
    tryEach([&] { reportTakeover(a, takeover, version); });
}


ZK_WINDOW(Form4043, forms::Reach::Registry);
ZK_WINDOW(Form4044b);
ZK_WINDOW(Form4044c);
ZK_WINDOW(Form4045b);
ZK_WINDOW(Form4045c);

} // namespace zk::stock
