/*
 * Carries the user from the version chooser through a confirmation to the transfer window, and
 * sets up the hidden data holders that window keeps loaded. Form38b and Form38c differ only in the
 * version and the holder list they hand to InvoicingTakeoverStart, which does the work: holders
 * loaded first, the takeover run on request, then the window exchanged for the main menu and the
 * result told. The holders share one constructor that points a data control at a file and table
 * and keeps it quiet while it opens. The ZK_WINDOW lines at the end register the window classes.
 */
#include "upgrade/takeover_windows.h"

#include "app/main_menu.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "settings/settings_window.h"
#include "upgrade/old_company_forms.h"
#include "upgrade/target_settings_window.h"

namespace zk::upgrade {

// ---------------------------------------------------------------- Form42

Form42::Form42(forms::Application& app)
    : UpgradeChooser(app, "Form42", "Uppgradering", "Uppgradera från Version 4.89", "Uppgradera från Version 4.67")
{
}

void Form42::showNewer() { app().show<Form42b>(); }
void Form42::showOlder() { app().show<Form42c>(); }

// ---------------------------------------------------------------- confirmations

InvoicingTakeoverConfirmation::InvoicingTakeoverConfirmation(forms::Application& app, std::string name,
                                                             const OlderInvoicingVersion& version)
    : UpgradeConfirmation(app, std::move(name), "Uppgradera från Version " + std::string(version.number),
                          "Alla data i Tavrino ersätts nu med dina fakturor, kunder m.m. från Version " +
                              std::string(version.number) + ".",
                          closedWindows())
{
}

// Static, because the constructor above passes the list to its base class before this object is
// built. The names are created at the first call and the same list is returned afterwards.
const std::vector<std::string>& InvoicingTakeoverConfirmation::closedWindows()
{
    static const std::vector<std::string> names = {"Form9",  "Form6",      "Form5",       "Form10",      "Form8",
                                                   "Form72", "FormMsgF53", "FormMsgF53a", "FormMsgF53b", "FormMsgF52"};
    return names;
}

// ---------------------------------------------------------------- transfer windows

InvoicingTakeoverStart::InvoicingTakeoverStart(forms::Application& app, std::string name,
                                               const OlderInvoicingVersion& version, std::vector<Holder> holders)
    : UpgradeStart(app, std::move(name), "Överföring av Fakturor m.m. från Version " + std::string(version.number),
                   "Tavrino kommer nu att överföra dina fakturor m.m. från Olvenor Version " +
                       std::string(version.number) + ".",
                   "Tillbaka"),
      version_(version), holders_(std::move(holders))
{
}

// The data holders are loaded hidden, each on its file's first record; one
// that cannot open its file stays without a record and says nothing (the
// run checks the files itself), and the window opens all the same.
void InvoicingTakeoverStart::Form_Load()
{
    for (const Holder& h : holders_)
        tryEach([&] { h.load(app()); });
    // The base class's own load comes after the holders, so they are in place when it runs.
    UpgradeStart::Form_Load();
}

void InvoicingTakeoverStart::Form_Unload()
{
    // A Holder keeps a name and a load function but no pointer to its window, so closing goes by
    // name. The name in the list must therefore equal the one the class gives itself,
    // "Form38_5_12" for example.
    for (const Holder& h : holders_)
        tryEach([&] { app().unloadByName(h.name); });
}

// "Starta Överföring": the older version's data taken over, the transfer
// window closed, the main menu opened again and the user told what was done.
void InvoicingTakeoverStart::start()
{
    // Taken into locals because unload() below closes this window. The references lead straight to
    // the application and the version, so the later steps need no member of the window.
    forms::Application& program = app();
    const OlderInvoicingVersion& version = version_;
    program.setMousePointer(forms::kPointerHourglass);
    const InvoicingTakeover takeover = takeOverInvoicing(version);
    program.setMousePointer(forms::kPointerDefault);
    // The order matters to the user: the transfer window goes first, then the settings window, and
    // the main menu is open again before the message appears. The takeover itself has run while
    // the holders were still loaded.
    tryEach([this] { unload(); }, [&] { program.unload<settings::Form6>(); }, [&] { program.show<app::Form9>(); });
    tryEach([&] {
        // Whatever is not Done gets the exclamation mark and the failure title, so a new Result
        // value would be told as a failure until it is handled here.
        program.msgBox(takeoverReport(takeover, version),
                       takeover.result == InvoicingTakeover::Result::Done ? forms::mb::Information
                                                                          : forms::mb::Exclamation,
                       takeover.result == InvoicingTakeover::Result::Done ? "Överföringen är klar"
                                                                          : "Överföringen misslyckades");
    });
}

void InvoicingTakeoverStart::back()
{
    // Fetched before unload() for the same reason as in start(). Nothing has been taken over on
    // this path.
    forms::Application& program = app();
    unload();
    program.show<app::Form9>();
}

// The old holders in the list must all belong to this version: a _10 class in place of a _12 one
// would open the MORVIK folder. The _ZK holders stand on the present files.
Form38b::Form38b(forms::Application& app)
    : InvoicingTakeoverStart(app, "Form38b", kInvoicingVersion489,
                             {holder<Form38_5_12>("Form38_5_12"), holder<Form38_5_ZK>("Form38_5_ZK"),
                              holder<Form38_8_12>("Form38_8_12"), holder<Form38_8_ZK>("Form38_8_ZK"),
                              holder<Form38_prod12>("Form38_prod12"), holder<Form38_6_489>("Form38_6_489"),
                              holder<Form38_6_ZK>("Form38_6_ZK")})
{
}

// The same sequence as Form38b with the 4.67 holders; the _ZK entries are identical, as the
// present files do not depend on the version.
Form38c::Form38c(forms::Application& app)
    : InvoicingTakeoverStart(app, "Form38c", kInvoicingVersion467,
                             {holder<Form38_5_10>("Form38_5_10"), holder<Form38_5_ZK>("Form38_5_ZK"),
                              holder<Form38_8_10>("Form38_8_10"), holder<Form38_8_ZK>("Form38_8_ZK"),
                              holder<Form38_prod10>("Form38_prod10"), holder<Form38_6_467>("Form38_6_467"),
                              holder<Form38_6_ZK>("Form38_6_ZK")})
{
}

// ---------------------------------------------------------------- data holders

void quietUntilOpened(data::DataControl& data, std::function<void(int, int&)> opened)
{
    data.setQuietAtOpening(true);
    // Three cases: while the control is not open, response 0 keeps it silent; once it is open,
    // `opened` decides if one was given; without one, response stays as the control passed it. The
    // handler refers to the control it is set on, so the reference lasts as long as it is needed.
    data.Error.set([&data, opened = std::move(opened)](int dataErr, int& response) {
        if (!data.isOpen())
            response = 0;
        else if (opened)
            opened(dataErr, response);
    });
}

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
    // No `opened` is passed, so errors after the opening keep the control's own message.
    quietUntilOpened(Data1);
    // An old file is only read.
    if (old)
        Data1.Validate.set([](int, int& save) { save = 0; });
}

// The base class sets up Data1 as an old file whose writes are dropped. Data2 stands on the
// present file and gets no such rule. The window grows from 1200 to 1800 in height because Data2
// reaches down to 960 + 375 = 1335.
ProductHolder::ProductHolder(forms::Application& app, std::string name, const char* oldFile)
    : TableHolder(app, std::move(name), "Oppgradering", oldFile, "Produkter", true)
{
    setClientSize(4800, 1800);
    Data2.setDatabaseName("C:\\Tavrino\\FAKT.MDB");
    Data2.setRecordSource("Produkter");
    Data2.move(240, 960, 4320, 375);
    Data2.setCaption("Produkter");
    quietUntilOpened(Data2);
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
