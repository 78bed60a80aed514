#include "app/menu_actions.h"

#include "app/main_menu.h"
#include "backup/backup_window.h"
#include "common/help_box.h"
#include "common/stored_document.h"
#include "common/work_tables.h"
#include "customers/customer_register.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/journal/invoice_journal.h"
#include "invoicing/journal/unpaid_list.h"
#include "invoicing/reminders/batch_printing_window.h"
#include "members/member_menu.h"
#include "messages/message_windows.h"
#include "platform/data/data_control.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "pricelist/price_list.h"
#include "quotes/quote_editor.h"
#include "settings/settings_window.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>
#include <vector>

namespace zk::app {

void fitGrid(forms::DataGrid& grid, int recordCount, std::span<const int> heights)
{
    if (recordCount >= 1 && recordCount <= static_cast<int>(heights.size()))
        grid.setHeight(heights[static_cast<std::size_t>(recordCount - 1)]);
    else
        grid.setScrollBars(2);
}

void visPrislista(forms::Application& app)
{
    app.load<settings::Form6>();
    app.show<pricelist::Form13>().tilpassGrid();
}

void visKundregister(forms::Application& app)
{
    app.load<settings::Form6>();
    auto& customers = app.show<customers::Form8>();
    // An empty register has no customer to edit; the window is open all
    // the same and its "Skapa Ny Kund" adds the first.
    zk::tryEach([&] { customers.Data1.recordset().edit(); });
}

void visFakturajournal(forms::Application& app)
{
    app.load<settings::Form6>();
    auto& journal = app.show<invoicing::Form29>();
    fitGrid(journal.DBGrid1, journal.Data1.recordset().recordCount(), kJournalGridHeights);
}

void visMedlemsFakturering(forms::Application& app)
{
    app.unloadByName("Form3005");
    app.unloadByName("Form1001");
    app.show<members::Form2005>();
}

// The document open in an editor is written before the editor moves to
// the last one; a value its file refuses keeps the editor on it, showing
// the field.
void visFakturor(forms::Application& app)
{
    app.load<settings::Form6>();
    auto& editor = app.form<invoicing::Form5>();
    if (editor.Data1.writeBeforeLeaving())
        editor.visSisteDokument();
}

void visOffert(forms::Application& app)
{
    if (!app.mayUnloadAll({"Form5", "Form8", "Form2005", "Form1001"}))
        return;
    if (app.isLoaded<quotes::Form3005>() && !app.form<quotes::Form3005>().Data1.writeBeforeLeaving())
        return;
    app.load<settings::Form6>();
    closeWindows(app, {"Form5", "Form8", "Form2005", "Form1001"});
    app.form<quotes::Form3005>().visSisteTilbud();
}

void visMangdFakturering(forms::Application& app)
{
    settings::Form6& settings = app.form<settings::Form6>();
    app.load<invoicing::Form5>();
    invoicing::Form40& batch = app.show<invoicing::Form40>();
    app.form<invoicing::Form5>().Label59.setCaption(utenGiroFor(settings.Text19.text()));
    batch.help.show(invoicing::Form40::kHelpPlace, invoicing::Form40::kOpeningHelp);
}

std::string utenGiroFor(const std::string& giro) { return giro == "Ja" ? "" : "Nei"; }

namespace {

// The windows "Backup" closes after the menu, in their order.
constexpr const char* kBackupCloseList[] = {
    "Form6",      "Form5",      "Form10",   "Form8",    "Form72",   "FormMsgF53", "FormMsgF53a",
    "FormMsgF53b", "FormMsgF52", "Form1001", "Form1005", "Form1007", "Form1012",   "Form1019",
    "Form1020",   "Form1022",   "Form2000", "Form61",   "Form62"};

} // namespace

// A window that would lose what the user typed stops the action before
// anything closes. Once the menu is closed the backup window is shown
// whatever failed on the way, so that the program never runs on without a
// window; a window whose record could not be written is told after it.
void visBackup(forms::Application& app)
{
    std::vector<std::string> closing = {"Form9"};
    closing.insert(closing.end(), std::begin(kBackupCloseList), std::end(kBackupCloseList));
    if (!app.mayUnloadAll(closing))
        return;
    tryEach([&] {
        if (common::helpTextsOn(app)) {
            app.form<backup::Form53>().showOpeningHelp(kBackupMenuHelp);
        }
    });
    WindowCloser closer(app);
    for (const std::string& name : closing)
        closer.close(name);
    app.show<backup::Form53>().setMenuMode();
    closer.reportFirstFailure();
}

void closeWindows(forms::Application& app, const std::vector<std::string>& names)
{
    WindowCloser closer(app);
    for (const std::string& name : names)
        closer.close(name);
    closer.reportFirstFailure();
}

std::vector<std::string> otherLoadedWindows(forms::Application& app, const std::vector<std::string>& listed,
                                            const std::vector<std::string>& kept)
{
    auto named = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    std::vector<std::string> others;
    for (const forms::Form* f : app.loadedForms()) {
        if (!named(listed, f->name()) && !named(kept, f->name()))
            others.push_back(f->name());
    }
    return others;
}

void WindowCloser::close(const std::string& name)
{
    if (forms::Form* f = app_.findLoaded(name))
        close(*f);
}

void WindowCloser::close(forms::Form& form)
{
    try {
        app_.unloadForm(form);
    } catch (...) {
        if (!failure_)
            failure_ = std::current_exception();
    }
}

void WindowCloser::reportFirstFailure()
{
    if (!failure_)
        return;
    try {
        std::rethrow_exception(std::exchange(failure_, nullptr));
    } catch (const RuntimeError& e) {
        app_.msgBox(data::DataControl::messageFor(e), forms::mb::Exclamation);
    }
}

void faa_fokus() {}

namespace {

// The unpaid documents' rows, appended to the work table through the menu's
// bound labels. Returns their total.
rt::Currency appendUnpaidRows(Form9& menu, const data::Criteria& unpaid)
{
    rt::Currency total;
    for (;;) {
        menu.Data1.recordset().addNew();
        menu.Label2.setCaption(menu.Label8.caption());
        menu.Label3.setCaption(menu.Label9.caption());
        menu.Label4.setCaption(menu.Label10.caption());
        menu.Label5.setCaption(menu.Label11.caption());
        menu.Label6.setCaption(menu.Label12.caption());
        menu.Label7.setCaption(menu.Label13.caption());
        menu.Data1.recordset().update();
        total += common::storedTotal(menu.Label4.caption());
        menu.Data2.findNext(unpaid);
        if (menu.Data2.recordset().noMatch())
            return total;
    }
}

} // namespace

void byggObetalda(forms::Application& app)
{
    app.load<settings::Form6>();
    Form9& menu = app.form<Form9>();
    try {
        // A list still open from an earlier run is closed first: its closing
        // takes the work table back to its one kept row, and the new list
        // opens on the new rows.
        app.unload<invoicing::Form41>();

        const data::Criteria unpaid("Betalt", "=", std::string("Nej"));
        try {
            menu.Data2.refresh();
            menu.Data1.refresh();
        } catch (const RuntimeError& e) {
            // fakt.mdb cannot be read: told here, in the data control's
            // words naming the file (the menu, which shows nothing of it,
            // said nothing as it opened).
            data::DataControl::tellOnce(app, e);
            return;
        }
        menu.Data2.findFirst(unpaid);
        if (menu.Data2.recordset().noMatch()) {
            auto& notice = app.show<messages::FormMsgF55>();
            notice.Label7.setCaption("Det finns inga obetalda fakturor.");
            notice.setCaption("Det finns inga obetalda fakturor");
            return;
        }

        // The rows kept from the last use come first and go once the new
        // rows stand behind them.
        common::WorkTableFill fill(menu.Data1.recordset());
        rt::Currency total = appendUnpaidRows(menu, unpaid);
        fill.removeKeptRows();
        menu.Data1.refresh();

        auto& list = app.show<invoicing::Form41>();
        list.Label4.setCaption(rt::format(total, "###,###,###.00"));
        fitGrid(list.DBGrid1, list.Data1.recordset().recordCount(), kUnpaidGridHeights);
    } catch (const std::exception&) {
        // Any failure ends the fill silently; the rows written so far stay.
        // A row left half written is dropped, so that the next fill can start.
        try {
            menu.Data1.recordset().cancelUpdate();
        } catch (const std::exception&) {
        }
    }
}

} // namespace zk::app
