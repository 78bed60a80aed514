// The time-list editor's commands on whole lists: the save with the
// customer's registration, "Ny Tidlista", "Kopiera Tidlista", the search by
// number, "Hämta in Kund", "Gå till Kund" and "Tillbaka"; and the opening
// of the editor on a list, which every other window goes through.
#include "timereg/time_list_editor.h"

#include "common/document_editor.h"
#include "common/document_numbers.h"
#include "customers/document_registration.h"
#include "customers/owed_customers.h"
#include "messages/message_windows.h"
#include "messages/storage_failure.h"
#include "platform/data/recordset.h"
#include "platform/data/statements.h"
#include "platform/system/errors.h"
#include "platform/system/kill_points.h"
#include "platform/system/runtime.h"
#include "timereg/time_customers.h"
#include "timereg/time_list_pickers.h"
#include "timereg/time_list_printout.h"
#include "timereg/time_list_windows.h"
#include "timereg/time_settings.h"

#include <exception>
#include <optional>
#include <stdexcept>

namespace zk::timereg {

namespace {

// What the start names when it registers a customer the save owed.
constexpr const char* kOwedRun = "Sparandet av en tidlista";
constexpr const char* kTimeCustomers = "C:\\Tavrino\\kunde2.mdb";

// Whether the registration of the list's customer (registerCustomer) would
// write into the time customer register: a new customer, or one whose
// list has a free place and not the number. A register that cannot be
// read owes it, and its registration tells why.
bool customerOwed(const std::string& name, const std::string& number)
{
    try {
        const customers::Registration registration =
            customers::registrationOf(kTimeCustomers, name, number, customers::NumberLookup::EveryPlace);
        return registration == customers::Registration::Added ||
               registration == customers::Registration::NumberAdded;
    } catch (const std::exception&) {
        return true;
    }
}

void showBlankName(forms::Application& app)
{
    auto& notice = app.form<messages::FormMsgF52>();
    notice.Label7.setCaption("Namnet på kunden kan inte vara blankt. Vänligen korrigera detta.");
    notice.setCaption("Namnet på kunden verkar vara blankt");
    notice.makeNarrow();
    app.showForm(notice);
}

void reportDeletedList(forms::Application& app)
{
    messages::showMsgF55(app, "Tidlistan finns inte längre", "Tidlistan finns inte längre.");
}

void reportCustomerNotRegistered(forms::Application& app, const std::exception& e)
{
    std::string cause = messages::storageFailureText(e);
    if (cause.empty())
        cause = "Kundregistret kunde inte skrivas.";
    messages::showMsgF54(app, "Kunden kunde inte registreras",
                         "Tidlistan är sparad, men kunden kunde inte registreras i kundregistret. " + cause,
                         "Tryck Spara på denna tidlista när felet är åtgärdat, så registreras kunden.");
}

void reportNotFound(forms::Application& app)
{
    messages::showMsgF55(app, "Hittar inte", "Det finns ingen tidlista med detta nummer.");
}

// The highest list number: nine digits, as the header's check of Text8
// takes it and every opener reads it back.
constexpr std::int64_t kHighestListNumber = 999999999;

// No number is left for a new list.
struct NoListNumberLeft : std::runtime_error {
    NoListNumberLeft() : std::runtime_error("No list number is left.") {}
};

void reportNoListNumberLeft(forms::Application& app)
{
    messages::showMsgF55(app, "Inga fler tidlistenummer",
                         "Det finns inget tidlistenummer kvar. En tidlista kan ha nummer upp till 999999999. "
                         "Ingen ny tidlista har skapats.");
}

// The number of a new list: the number of the last list of timer + 1 (1
// without lists), or, when that number is taken, the next above the
// highest; when that is past nine digits (a list numbered by hand near the
// top), the lowest number no list carries. Raises NoListNumberLeft when
// every number is taken; the editor does not move.
std::int64_t newListNumber(Form105& editor)
{
    data::Database& db = editor.Data1.recordset().database();
    const auto last = db.query("SELECT Listenr FROM " + data::sqlIdentifier(db.tableName("timer")) +
                               " ORDER BY rowid DESC LIMIT 1");
    const std::int64_t candidate = last.empty() ? 1 : rt::clng(data::displayText(last.front().front())) + 1;
    const std::int64_t number = common::freeDocumentNumber(db, "timer", "Listenr", candidate);
    if (number <= kHighestListNumber)
        return number;
    if (const auto free = common::lowestFreeDocumentNumber(db, "timer", "Listenr", kHighestListNumber))
        return *free;
    throw NoListNumberLeft();
}

// A new list with its number, in editing, its computed boxes emptied.
void addNumberedList(Form105& editor, std::int64_t number)
{
    editor.Data1.recordset().addNew();
    common::giveNumber(editor.Text8, number);
}

// The time lists read together from here on (Database::ReadTogether), the
// file's shared lock taken at once: another program's commit then waits
// until the editor stands on the list it moves to, and a first read that
// another program keeps waiting raises before the editor has moved. What
// other programs wrote before is looked for at once.
class ListsReadTogether {
public:
    explicit ListsReadTogether(data::Database& lists) : together_(lists)
    {
        lists.query("SELECT 1 FROM " + data::sqlIdentifier(lists.tableName("timer")) + " LIMIT 1");
        lists.changeCountNow();
    }

private:
    data::Database::ReadTogether together_;
};

// "The last list": the last list that has a customer, passing over the
// lists without one after it, which another program's "Ny Tidlista" may
// just have written (its customer not yet typed). The editor's own new
// list, when it stands on it, stays. Without a list that has a customer,
// the last list.
void moveToLastList(Form105& editor)
{
    data::Recordset& rs = editor.Data1.recordset();
    const bool onItsNewList =
        rs.hasCurrent() && rs.editMode() != data::EditMode::AddNew && rs.bookmark() == editor.madeList;
    // Mostly the last list has its customer, or is the editor's own new
    // list it stands on: no list needs to be looked for.
    rs.moveLast();
    try {
        if (rs.eof() || !rs.text("Navn").empty() || (onItsNewList && rs.bookmark() == editor.madeList))
            return;
    } catch (const RuntimeError&) {
        // Deleted by another program since the rows were read: looked for.
    }
    data::Database& db = rs.database();
    const std::vector<std::int64_t> named = db.wholeNumbers(
        "SELECT rowid FROM " + data::sqlIdentifier(db.tableName("timer")) +
        " WHERE COALESCE(Navn, '') <> '' ORDER BY rowid DESC LIMIT 1");
    if (named.empty())
        return;     // it stands on the last list
    std::int64_t target = named.front();
    if (onItsNewList && editor.madeList > target)
        target = editor.madeList;
    try {
        rs.setBookmark(target);
    } catch (const RuntimeError& e) {
        if (e.number() != err::Database)
            throw;
        // A list written after the editor's rows were read.
        editor.Data1.refresh();
        rs.setBookmark(target);
    }
}

} // namespace

// ---------------------------------------------------------------- opening

bool visTidlista(forms::Application& app, const WhichList& list)
{
    Form105& editor = app.form<Form105>();
    // A list deleted under the editor is left without a word: the editor
    // goes where it was asked to.
    editor.leaveDeletedList();
    app.showForm(editor);
    try {
        bool written = false;
        try {
            written = editor.Data1.writeBeforeLeaving();
        } catch (const std::exception&) {
            // The list shown could not be written (the file held by another
            // program, the disk): told as what it is, and the editor stays
            // with what was typed. A file that cannot be opened at all its
            // data control tells.
            if (editor.Data1.isOpen() && !messages::reportSaveFailure(app))
                app.show<FormMsgF105>();
            return false;
        }
        if (!written)
            return false;
        // The list sought and the editor moved to it in one read of the
        // file: another program's commit cannot stop it half-way, on
        // another list (its new list, say, its customer not yet typed).
        // Kept from the first read, it stays where it was.
        const ListsReadTogether positioning(editor.Data1.recordset().database());
        // An empty register: the editor starts its first list, so that
        // what is typed into it is saved; it stands on it already.
        if (!editor.hasList()) {
            if (!editor.startFirstList())
                return false;
            if (list.kind == WhichList::Kind::Last)
                return true;
        }
        data::Recordset& rs = editor.Data1.recordset();
        if (list.kind == WhichList::Kind::Last) {
            if (rs.bof() && rs.eof())
                return false;
            moveToLastList(editor);
        } else {
            // Looked up first, so that the editor stays on its list when the
            // number is not there (or, for a customer's list, carries
            // another customer's name).
            std::vector<data::Value> values{data::Value(std::int64_t(list.listNumber))};
            std::string sql = "SELECT 1 FROM timer WHERE Listenr = ?";
            if (list.kind == WhichList::Kind::CustomersNumber) {
                sql += " AND Navn = ?";
                values.emplace_back(list.customerName);
            }
            if (rs.database().query(sql, values).empty()) {
                // The list shown stays, its lines as a recomputation shows
                // them (the write before the move filled the empty ones).
                if (editor.hasList()) {
                    tryEach([&] { rs.edit(); });
                    editor.regne5();
                }
                reportNotFound(app);
                return false;
            }
            editor.Data1.refresh();
            rs.findFirst(data::Criteria("Listenr", "=", data::Value(std::int64_t(list.listNumber))));
            if (rs.noMatch()) {
                reportNotFound(app);
                return false;
            }
        }
        rs.edit();
        editor.nullstillTimer();
        editor.regne5();
        return true;
    } catch (const std::exception& e) {
        // The list shown, changed or removed by another program since it was
        // read: the user is asked. The typing stored as a new list, or
        // dropped for the list as stored now, the editor goes where it was
        // asked to; kept, it stays with what was typed.
        const data::WayOn way = editor.answerChangedElsewhere(e);
        if (way == data::WayOn::StoredAsNew || way == data::WayOn::ReadAnew)
            return visTidlista(app, list);
        return false;
    }
}

// ---------------------------------------------------------------- saving

bool Form105::skrivApenLista(data::AfterReadAnew afterReadAnew)
{
    // An untouched first list has nothing to write: the move drops it.
    if (!hasList() || untouchedFirstList())
        return true;
    try {
        common::writeOpenDocument(Data1);
        Data1.recordset().edit();
        return true;
    } catch (const std::exception&) {
        backInEditing();
        return data::stepGoesOn(lagringFeilet(), afterReadAnew);
    }
}

bool Form105::lagreTidlista(AfterSave after)
{
    forms::Application& program = app();
    if (leaveDeletedList()) {
        reportDeletedList(program);
        return false;
    }
    if (!hasList() || (after != AfterSave::Stay && untouchedFirstList())) {
        // Without lists there is nothing to save; the window still closes.
        // So does a first list nothing was typed into, which the close
        // drops (the register stays empty).
        if (after == AfterSave::ShowCustomer)
            program.show<Form108>();
        if (after != AfterSave::Stay)
            program.unloadForm(*this);
        return true;
    }
    if (Text1.text().empty()) {
        showBlankName(app());
        return false;
    }
    // The list and its customer are stored in two files. A list whose
    // customer is not yet registered with its number is stored with a mark
    // that the time customer register owes it its customer, in the list's
    // own write, so that a program cut off between the two has the customer
    // registered by the next start, which says so. A list written before
    // (a move, "Ny Tidlista", "Kopiera Tidlista") and saved unchanged gets
    // the mark alone; one whose customer lists it already gets none.
    //
    // The list's write, its finding again and its mark are one unit: the
    // list file is held from the write until the mark is stored (nothing
    // another program writes or commits comes between, so that reading the
    // table again cannot fail half-way), and a failure on the way undoes all
    // of it; the editor then shows the list as it did, the typing to be
    // written at the next try.
    data::Database& lists = Data1.recordset().database();
    const ShownList shown = shownList();
    bool written = false;
    bool owes = false;
    try {
        Label24.setCaption(Text8.text());
        NollAut4();
        data::Transaction withMark(lists);
        common::writeOpenDocument(Data1);
        written = true;
        common::writeAndFindAgain(Data1, "Listenr", Text8);
        owes = customerOwed(Text1.text(), Text8.text());
        if (owes)
            customers::markOwedCustomers(lists, {Text8.text()}, kOwedRun);
        withMark.commit();
        sys::killPoint("tidlista-sparad");
        regne5();
    } catch (const std::exception&) {
        tryEach([&] { showAgain(shown, written); });
        // Stored as a new list instead of one another program changed or
        // removed: that list is saved in its turn. The typing dropped for
        // the list as stored now: "Tillbaka" and "Gå till Kund" go on with
        // it; kept: the editor stays, with it.
        const auto afterReadAnew = after == AfterSave::Stay ? data::AfterReadAnew::Stop : data::AfterReadAnew::GoOn;
        if (data::stepGoesOn(lagringFeilet(), afterReadAnew))
            return lagreTidlista(after);
        return false;
    }
    // The list is saved; its customer's file may still fail. The list stays
    // open, and "Spara" on it registers the customer once the file can be
    // written; the mark stays meanwhile, for a start after the program ended.
    try {
        registerCustomer(after);
    } catch (const std::exception& e) {
        reportCustomerNotRegistered(program, e);
        return false;
    }
    // A mark that cannot be removed stays: the next start registers the
    // customer again, which changes nothing.
    if (owes)
        tryEach([&] { customers::clearOwedCustomers(lists, {Text8.text()}); });
    switch (after) {
    case AfterSave::Stay:
        break;
    case AfterSave::Close:
        program.unload<Form106>();
        program.unload<Form108>();
        program.unloadForm(*this);
        break;
    case AfterSave::ShowCustomer:
        NollAut4();
        program.show<Form108>();
        program.unloadForm(*this);
        break;
    }
    return true;
}

// The list's customer in the time customer register, with the list's
// number in its list of numbers; a new customer gets the list's header. A
// start registers a stored list's customer the same way from the list's
// fields (customers/owed_customers.cpp).
void Form105::registerCustomer(AfterSave after)
{
    Form108& customers = app().form<Form108>();
    data::Recordset& rs = customers.Data1.recordset();
    const customers::Registration registration =
        customers::registerNumber(rs, customers.a, Text1.text(), Text8.text(), [&] {
            customers.Text6.setText(" ");
            customers.Text1.setText(Text1.text());
            customers.Text2.setText(Text2.text());
            customers.Text3.setText(Text3.text());
            customers.Text4.setText(Text4.text());
            customers.Text5.setText(Text11.text());
            customers.Text15.setText(Text15.text());
            customers.Text11.setText(Text16.text());
        }, customers::NumberLookup::EveryPlace);
    if (registration == customers::Registration::Added && after == AfterSave::ShowCustomer) {
        rs.findFirst(data::Criteria("Navn", "=", Text1.text()));
        rs.edit();
    }
    if (registration == customers::Registration::ListFull)
        messages::showMsgF55(app(), "Kundens lista över tidlistor är full",
                             "Kunden har redan 100 tidlistor. Tidlistan är sparad, men numret läggs inte till i "
                             "kundens lista.");
}

bool Form105::listGone()
{
    try {
        data::Recordset& rs = Data1.recordset();
        if (rs.editMode() == data::EditMode::AddNew || !rs.hasCurrent())
            return false;
        data::Database& db = rs.database();
        return db.query("SELECT 1 FROM " + data::sqlIdentifier(db.tableName("timer")) + " WHERE rowid = ?",
                        {data::Value(rs.bookmark())})
            .empty();
    } catch (const std::exception&) {
        return false;
    }
}

void Form105::backInEditing()
{
    tryEach([this] {
        data::Recordset& rs = Data1.recordset();
        if (rs.editMode() == data::EditMode::None && rs.hasCurrent())
            rs.edit();
    });
}

void Form105::deletingList(std::int64_t number)
{
    data::Recordset& rs = Data1.recordset();
    if (rs.editMode() != data::EditMode::AddNew && rs.hasCurrent() && rt::clng(rs.text("Listenr")) == number)
        deletedHere_ = rs.bookmark();
}

bool Form105::leaveDeletedList()
{
    if (!listGone())
        return false;
    // Deleted in the overview, the user's own choice, the list goes with
    // what was typed into it; deleted by another program, what was typed
    // stays until the user says what becomes of it.
    const bool ownChoice = deletedHere_ != 0 && deletedHere_ == Data1.recordset().bookmark();
    if (!ownChoice && typedInto())
        return false;
    leaveForStoredLists();
    return true;
}

void Form105::leaveForStoredLists()
{
    deletedHere_ = 0;
    tryEach([this] { Data1.updateControls(); });
    try {
        const ListsReadTogether positioning(Data1.recordset().database());
        Data1.refresh();
        if (!hasList()) {
            startFirstList();
            return;
        }
        moveToLastList(*this);
        data::Recordset& rs = Data1.recordset();
        rs.edit();
    } catch (const std::exception&) {
        // Stays where the refresh left it; the next save tells a failure.
    }
}

void Form105::Form_Activate()
{
    if (leaveDeletedList())
        reportDeletedList(app());
}

// ---------------------------------------------------------------- new lists

void Form105::presetFromSettings()
{
    // A new list is neither invoiced nor internal, so that it stands among
    // the uninvoiced lists until its tick says otherwise.
    common::showYesNo(Text9, false);
    if (Text31.text().empty())
        Text31.setText("Nej");
    Form106& settings = app().form<Form106>();
    Text13.setText(settings.Text15.text());
    Text12.setText(settings.Text7.text());
    Text14.setText(settings.Text4.text());
    Text22.setText(settings.Text6.text());
    Text23.setText(settings.Text18.text());
}

// "Ny Tidlista": the open list written, then a new one (nyTidlista).
void Form105::Command113_Click()
{
    try {
        const bool shown = hasList();
        if (shown && Text1.text().empty()) {
            showBlankName(app());
            return;
        }
        if (shown)
            common::writeOpenDocument(Data1);
    } catch (const std::exception&) {
        // Another program's change: the new list follows once the typing is
        // stored as a list of its own; read anew, the editor shows the list
        // as stored now. Any other failure (the file held, the disk) is
        // told, and the editor stays as it is.
        if (!data::stepGoesOn(lagringFeilet(), data::AfterReadAnew::Stop))
            return;
    }
    nyTidlista();
}

// The new list written, the table read again and the list found again by
// its number, in editing (its reposition recomputed it), as one unit: the
// list file is held from the write until the list is found again, so that
// no other program's write or commit comes between. A failure undoes it,
// and the editor shows the new list as it did, not yet written, so that
// the next save stores it as that new list. Another program's list added
// meanwhile may stand last: the editor never moves to it.
void Form105::writeNewList()
{
    data::Database& lists = Data1.recordset().database();
    const ShownList shown = shownList();
    bool written = false;
    try {
        data::Transaction held(lists);
        common::writeOpenDocument(Data1);
        written = true;
        common::writeAndFindAgain(Data1, "Listenr", Text8);
        held.commit();
    } catch (const std::exception&) {
        tryEach([&] { showAgain(shown, written); });
        throw;
    }
    madeList = Data1.recordset().bookmark();
}

Form105::ShownList Form105::shownList()
{
    ShownList shown;
    data::Recordset& rs = Data1.recordset();
    shown.adding = rs.editMode() == data::EditMode::AddNew;
    shown.row = !shown.adding && rs.hasCurrent() ? rs.bookmark() : 0;
    for (forms::Control* c : controls())
        if (c->binding() && c->binding()->source == &Data1)
            shown.values.push_back({c, c->boundValue(), c->binding()->dataChanged});
    shown.asShown = asShown_;
    shown.givenDates = givenDates_;
    shown.givenDefaults = givenDefaults_;
    return shown;
}

void Form105::showAgain(const ShownList& shown, bool written)
{
    data::Recordset& rs = Data1.recordset();
    const bool inPlace = shown.adding ? rs.editMode() == data::EditMode::AddNew
                                      : rs.editMode() != data::EditMode::AddNew && rs.hasCurrent() &&
                                            rs.bookmark() == shown.row;
    // Stopped before the list was written, the record stays as it was read:
    // reading it again would take in what another program changed
    // meanwhile, which the write that met it asks about. What it showed is
    // put back where the editor still stands on it.
    if (!written && !inPlace)
        return;
    // A write undone leaves a record that gives way, unwritten: the new list
    // is begun again, a stored list read again, which holds again what it
    // held when the editor read it (the write was checked against that,
    // with the file held).
    if (written) {
        // Nothing is written on the way (what the record shows until then
        // counts as unchanged), nor shown until it stands. Where it cannot
        // stand on the list, nothing of it is shown over another.
        for (const ShownList::Value& v : shown.values)
            v.control->binding()->dataChanged = false;
        data::DataControl::QuietMoves quiet(Data1);
        if (shown.adding) {
            rs.addNew();
        } else {
            if (rs.editMode() != data::EditMode::None)
                rs.cancelUpdate();
            if (!rs.hasCurrent() || rs.bookmark() != shown.row) {
                try {
                    rs.setBookmark(shown.row);
                } catch (const RuntimeError&) {
                    Data1.refresh();
                    rs.setBookmark(shown.row);
                }
            }
            rs.edit();
        }
    }
    // What it showed, changed as it was; a box's own handlers (the
    // internal-time tick's) may fill others, which are then given back.
    for (int pass = 0; pass < 3; ++pass) {
        bool again = false;
        for (const ShownList::Value& v : shown.values) {
            if (v.control->boundValue() != v.value) {
                v.control->setBoundValue(v.value);
                again = true;
            }
        }
        if (!again)
            break;
    }
    for (const ShownList::Value& v : shown.values)
        v.control->binding()->dataChanged = v.changed;
    // A new list's number stays the one the program gave it.
    if (shown.adding && rt::isNumeric(Text8.text()))
        common::giveNumber(Text8, rt::clng(Text8.text()));
    asShown_ = shown.asShown;
    givenDates_ = shown.givenDates;
    givenDefaults_ = shown.givenDefaults;
}

bool Form105::nyTidlista()
{
    try {
        std::int64_t number = 0;
        try {
            number = newListNumber(*this);
        } catch (const NoListNumberLeft&) {
            // The editor stays on the list it showed.
            tryEach([this] { Data1.recordset().edit(); });
            reportNoListNumberLeft(app());
            return false;
        }
        addNumberedList(*this, number);
        presetFromSettings();
        Check2.setValue(timeFixedPriceUsed(app()) ? 1 : 0);
        nullstillTimer();
        writeNewList();
        return true;
    } catch (const std::exception&) {
        // Stopped before the new list was begun, the editor stays on the list
        // it showed, in editing; begun, it shows the new list (writeNewList),
        // which the next save stores.
        backInEditing();
        lagringFeilet();
        return false;
    }
}

bool Form105::startFirstList()
{
    firstListStarted_ = false;
    givenDates_.clear();
    try {
        addNumberedList(*this, newListNumber(*this));
        presetFromSettings();
        Check2.setValue(timeFixedPriceUsed(app()) ? 1 : 0);
        nullstillTimer();
        regne5();
        noteShown();
        firstListStarted_ = true;
        return true;
    } catch (const std::exception&) {
        lagringFeilet();
        return false;
    }
}

std::vector<std::string> Form105::listValues()
{
    std::vector<std::string> values;
    for (forms::Control* c : controls())
        if (c->binding() && c->binding()->source == &Data1) {
            const auto given = givenDates_.find(c);
            values.push_back(given != givenDates_.end() && c->boundValue() == given->second ? std::string()
                                                                                             : c->boundValue());
        }
    return values;
}

void Form105::noteShown() { asShown_ = listValues(); }

bool Form105::typedInto() { return !asShown_ || *asShown_ != listValues(); }

bool Form105::untouchedFirstList()
{
    return Data1.isOpen() && Data1.recordset().editMode() == data::EditMode::AddNew && firstListStarted_ &&
           !typedInto();
}

void Form105::storeAsNewList()
{
    struct Shown {
        forms::Control* control;
        std::string value;
    };
    std::vector<Shown> shown;
    for (forms::Control* control : controls()) {
        const bool ownBox = control->kind() == forms::ControlKind::TextBox ||
                            control->kind() == forms::ControlKind::CheckBox;
        if (ownBox && control != &Text8 && control->binding() && control->binding()->source == &Data1)
            shown.push_back({control, control->boundValue()});
    }
    Data1.updateControls();
    std::int64_t number = 0;
    try {
        number = newListNumber(*this);
    } catch (const NoListNumberLeft&) {
        throw RuntimeError(err::Database, "No list number is left.");
    }
    addNumberedList(*this, number);
    for (const Shown& s : shown) {
        if (s.control->kind() == forms::ControlKind::CheckBox)
            static_cast<forms::CheckBox*>(s.control)->setValue(s.value == "1" ? 1 : 0);
        else
            static_cast<forms::TextBox*>(s.control)->setText(s.value);
    }
    regne5();
    writeNewList();
}

data::ChangedElsewhereWays Form105::changedListWays()
{
    return {.storeAsNew = [this] { storeAsNewList(); },
            .readAnew =
                [this](bool) {
                    if (listGone()) {
                        leaveForStoredLists();
                        return;
                    }
                    Data1.readAnew();
                    regne5();
                    noteShown();
                },
            .tellRefused = [this](const RuntimeError&) { app().show<FormMsgF105>(); }};
}

data::WayOn Form105::answerChangedElsewhere(const std::exception& e)
{
    const data::WayOn way = Data1.tellChangedElsewhere(e);
    // The typing kept, the list stays in editing for the next try.
    if (way == data::WayOn::Kept)
        backInEditing();
    return way;
}

void Form105::Command112_Click() { kopier(); }

// "Kopiera Tidlista": a new list with the open list's customer, performer,
// assignment, prices and internal flag; its outstanding amount before is
// the open list's amount after. No lines, no invoiced flag, no sums.
void Form105::kopier()
{
    if (!hasList())
        return;
    try {
        Data1.recordset().edit();
        struct Kept {
            forms::TextBox* box;
            std::string text;
        };
        const std::string after = Text18.text();
        const Kept kept[] = {{&Text1, Text1.text()},   {&Text2, Text2.text()},   {&Text3, Text3.text()},
                             {&Text4, Text4.text()},   {&Text6, Text6.text()},   {&Text11, Text11.text()},
                             {&Text12, Text12.text()}, {&Text13, Text13.text()}, {&Text15, Text15.text()},
                             {&Text16, Text16.text()}, {&Text14, Text14.text()}, {&Text22, Text22.text()},
                             {&Text23, Text23.text()}, {&Text31, Text31.text()}};
        const int internal = Check3.value();
        try {
            common::writeOpenDocument(Data1);
        } catch (const std::exception& e) {
            // A list another program changed or removed is asked about; the
            // copy stops there, as at any failure.
            answerChangedElsewhere(e);
            return;
        }
        std::int64_t number = 0;
        try {
            number = newListNumber(*this);
        } catch (const NoListNumberLeft&) {
            Data1.recordset().edit();
            reportNoListNumberLeft(app());
            return;
        }
        addNumberedList(*this, number);
        nullstillTimer();
        Text7.setText(after);
        for (const Kept& k : kept)
            k.box->setText(k.text);
        common::showYesNo(Text9, false);
        if (Text31.text().empty())
            Text31.setText("Nej");
        Check3.setValue(internal);
        Check2.setValue(timeFixedPriceUsed(app()) ? 1 : 0);
        regne5();
        writeNewList();
    } catch (const std::exception&) {
        // The copy stops where it failed; what was written stays. Begun, it
        // shows the copy, which the next save stores (writeNewList); else
        // the list it came from, in editing.
        backInEditing();
    }
}

// ---------------------------------------------------------------- search

void Form105::Command16_Click()
{
    tryEach([this] {
        for (forms::Control* shown : std::initializer_list<forms::Control*>{&Text10, &Label13, &Label55})
            shown->setVisible(true);
        Text10.setFocus();
    });
}

// Enter in the search box: the list of the typed number, the open list
// written first. A text that is no whole number does nothing.
void Form105::searchByNumber()
{
    std::int32_t number = 0;
    try {
        number = rt::clng(Text10.text());
    } catch (const std::exception&) {
        return;
    }
    for (forms::Control* hidden : std::initializer_list<forms::Control*>{&Text10, &Label13, &Label55})
        hidden->setVisible(false);
    if (!skrivApenLista(data::AfterReadAnew::Stop))
        return;
    visTidlista(app(), WhichList::number(number));
}

void Form105::wireCommands()
{
    Command113.Click.set([this] { Command113_Click(); });
    Command112.Click.set([this] { Command112_Click(); });
    Command16.Click.set([this] { Command16_Click(); });
    Command15.Click.set([this] { lagreTidlista(AfterSave::Stay); });
    Command18.Click.set([this] { lagreTidlista(AfterSave::Close); });
    Command5.Click.set([this] { lagreTidlista(AfterSave::ShowCustomer); });
    Command2.Click.set([this] { tryEach([this] { app().show<Form107>(); }); });
    Command1.Click.set([this] { tryEach([this] { app().show<Form100>(); }); });
    Command17.Click.set([this] { tidlisteUtskrift(app()); });
    Text10.KeyPress.set([this](int& key) {
        if (key == '|' || key == '\'') {
            key = 0;
        } else if (key == 13) {
            key = 0;
            searchByNumber();
        }
    });
}

} // namespace zk::timereg
