#include "upgrade/takeover_windows.h"

#include "app/main_menu.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "settings/settings_window.h"
#include "upgrade/old_company_forms.h"
#include "upgrade/target_settings_window.h"
#include "upgrade/upgrade_flow.h"
#include "upgrade/upgrade_look.h"

namespace zk::upgrade {

// ---------------------------------------------------------------- Form42

Form42::Form42(forms::Application& app) : Form(app, "Form42")
{
    messages::lookAsNotice(*this, "Uppgradering", 9180, 2580);
    placeText(Label3, 240, 240, 8700, 675,
              "Detta ska endast göras om du har använt en tidigare version som du önskar att ta över data från. Om "
              "du inte har använt en tidigare version - Välj Tillbaka.");
    placeText(Label1, 240, 960, 8700, 315, "PS! Ta gärna Backup innan du uppgraderar.");
    placeText(Label4, 240, 1380, 8700, 315, "Välj den version som du vill uppgradera från.");
    placeButton(Command2, "Uppgradera från Version 4.89", 240, 1920, 2820);
    placeButton(Command3, "Uppgradera från Version 4.67", 3180, 1920, 2820);
    placeButton(Command1, "Tillbaka", 6120, 1920, 2820);
    Command2.Click.set([this] {
        this->app().show<Form42b>();
        unload();
    });
    Command3.Click.set([this] {
        this->app().show<Form42c>();
        unload();
    });
    Command1.Click.set([this] { unload(); });
}

void Form42::Form_Load() { centre(); }

// ---------------------------------------------------------------- confirmations

InvoicingTakeoverConfirmation::InvoicingTakeoverConfirmation(forms::Application& app, std::string name,
                                                             const OlderInvoicingVersion& version)
    : Form(app, std::move(name))
{
    const std::string number = version.number;
    messages::lookAsNotice(*this, "Uppgradera från Version " + number, 5655, 1500);
    placeText(Label1, 240, 240, 5175, 495,
              "Alla data i Tavrino ersätts nu med dina fakturor, kunder m.m. från Version " + number + ".");
    placeButton(Command1, "Fortsätt", 960, 900, 1575);
    placeButton(Command3, "Tillbaka", 3120, 900, 1575);
    Command1.Click.set([this] { continueUpgrade(*this, closedWindows(), [this] { showTransfer(); }); });
    Command3.Click.set([this] { unload(); });
}

const std::vector<std::string>& InvoicingTakeoverConfirmation::closedWindows()
{
    static const std::vector<std::string> names = {"Form9",  "Form6",      "Form5",       "Form10",      "Form8",
                                                   "Form72", "FormMsgF53", "FormMsgF53a", "FormMsgF53b", "FormMsgF52"};
    return names;
}

void InvoicingTakeoverConfirmation::Form_Load() { centre(); }

// ---------------------------------------------------------------- transfer windows

InvoicingTakeoverStart::InvoicingTakeoverStart(forms::Application& app, std::string name,
                                               const OlderInvoicingVersion& version, std::vector<Holder> holders)
    : Form(app, std::move(name)), version_(version), holders_(std::move(holders))
{
    const std::string number = version.number;
    messages::lookAsNotice(*this, "Överföring av Fakturor m.m. från Version " + number, 6735, 2100);
    placeText(Label3, 240, 240, 6255, 315,
              "Tavrino kommer nu att överföra dina fakturor m.m. från Olvenor Version " + number + ".");
    placeText(Label2, 240, 600, 6255, 315, "Detta gör du endast en gång.");
    placeText(Label4, 240, 960, 6255, 315, "Välj Starta Överföring för att starta överföringen.");
    placeButton(Command3, "Starta Överföring", 1200, 1500, 2055);
    placeButton(Command2, "Tillbaka", 3480, 1500, 2055);
    Command3.Click.set([this] { Command3_Click(); });
    Command2.Click.set([this] { Command2_Click(); });
}

// The data holders are loaded hidden, each on its file's first record; one
// that cannot open its file has said so, and the window opens all the same.
void InvoicingTakeoverStart::Form_Load()
{
    for (const Holder& h : holders_)
        tryEach([&] { h.load(app()); });
    centre();
}

void InvoicingTakeoverStart::Form_Unload()
{
    for (const Holder& h : holders_)
        tryEach([&] { app().unloadByName(h.name); });
}

// "Starta Överföring": the older version's data taken over, the transfer
// window closed, the main menu opened again and the user told what was done.
void InvoicingTakeoverStart::Command3_Click()
{
    forms::Application& program = app();
    const OlderInvoicingVersion& version = version_;
    program.setMousePointer(forms::kPointerHourglass);
    const InvoicingTakeover takeover = takeOverInvoicing(version);
    program.setMousePointer(forms::kPointerDefault);
    tryEach([this] { unload(); }, [&] { program.unload<settings::Form6>(); }, [&] { program.show<app::Form9>(); });
    tryEach([&] {
        program.msgBox(takeoverReport(takeover, version),
                       takeover.result == InvoicingTakeover::Result::Done ? forms::mb::Information
                                                                          : forms::mb::Exclamation,
                       takeover.result == InvoicingTakeover::Result::Done ? "Överföringen är klar"
                                                                          : "Överföringen misslyckades");
    });
}

void InvoicingTakeoverStart::Command2_Click()
{
    forms::Application& program = app();
    unload();
    program.show<app::Form9>();
}

Form38b::Form38b(forms::Application& app)
    : InvoicingTakeoverStart(app, "Form38b", kInvoicingVersion489,
                             {holder<Form38_5_12>("Form38_5_12"), holder<Form38_5_ZK>("Form38_5_ZK"),
                              holder<Form38_8_12>("Form38_8_12"), holder<Form38_8_ZK>("Form38_8_ZK"),
                              holder<Form38_prod12>("Form38_prod12"), holder<Form38_6_489>("Form38_6_489"),
                              holder<Form38_6_ZK>("Form38_6_ZK")})
{
}

Form38c::Form38c(forms::Application& app)
    : InvoicingTakeoverStart(app, "Form38c", kInvoicingVersion467,
                             {holder<Form38_5_10>("Form38_5_10"), holder<Form38_5_ZK>("Form38_5_ZK"),
                              holder<Form38_8_10>("Form38_8_10"), holder<Form38_8_ZK>("Form38_8_ZK"),
                              holder<Form38_prod10>("Form38_prod10"), holder<Form38_6_467>("Form38_6_467"),
                              holder<Form38_6_ZK>("Form38_6_ZK")})
{
}

// ---------------------------------------------------------------- data holders

TableHolder::TableHolder(forms::Application& app, std::string name, const char* caption, const char* file,
                         const char* table, bool old)
    : Form(app, std::move(name))
{
    setCaption(caption);
    setClientSize(4800, 1200);
    Data1.setDatabaseName(file);
    Data1.setRecordSource(table);
    Data1.move(240, 360, 4320, 375);
    Data1.setCaption(table);
    // An old file is only read.
    if (old)
        Data1.Validate.set([](int, int& save) { save = 0; });
}

ProductHolder::ProductHolder(forms::Application& app, std::string name, const char* oldFile)
    : TableHolder(app, std::move(name), "Oppgradering", oldFile, "Produkter", true)
{
    setClientSize(4800, 1800);
    Data2.setDatabaseName("C:\\Tavrino\\FAKT.MDB");
    Data2.setRecordSource("Produkter");
    Data2.move(240, 960, 4320, 375);
    Data2.setCaption("Produkter");
}

ZK_WINDOW(Form42);
ZK_WINDOW(Form42b);
ZK_WINDOW(Form42c);
ZK_WINDOW(Form38b);
ZK_WINDOW(Form38c);
// The data holders are loaded hidden; no window shows them.
ZK_WINDOW(Form38_5_12, forms::Reach::Registry);
ZK_WINDOW(Form38_5_10, forms::Reach::Registry);
ZK_WINDOW(Form38_5_ZK, forms::Reach::Registry);
ZK_WINDOW(Form38_8_12, forms::Reach::Registry);
ZK_WINDOW(Form38_8_10, forms::Reach::Registry);
ZK_WINDOW(Form38_8_ZK, forms::Reach::Registry);
ZK_WINDOW(Form38_prod12, forms::Reach::Registry);
ZK_WINDOW(Form38_prod10, forms::Reach::Registry);

} // namespace zk::upgrade
