// The data control. It owns the recordset of its window and watches it
// (RecordsetObserver), so that a move made by program code on the
// recordset, by the browse bar or by a grid all write the record left in
// the same way: Validate, then the bound fields whose DataChanged is set,
// and only those. Program code gets refusals as run-time errors; the user's
// own actions (arrows, grid edits, the close box) get the Error event and
// the control's message instead.
#include "platform/data/data_control.h"

#include "platform/data/shown_by_statements.h"
#include "platform/data/statements.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/system/errors.h"
#include "platform/system/paths.h"
#include "platform/system/text.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

namespace zk::data {

namespace {

bool isSql(const std::string& source)
{
    std::size_t i = 0;
    while (i < source.size() && std::isspace(static_cast<unsigned char>(source[i])))
        ++i;
    std::string word;
    while (i < source.size() && std::isalpha(static_cast<unsigned char>(source[i])))
        word += static_cast<char>(std::toupper(static_cast<unsigned char>(source[i++])));
    return word == "SELECT" && i < source.size();
}

// Writes on the recordset made by the control itself must not come back to
// it as observer calls.
class Unobserved {
public:
    Unobserved(Recordset& rs, RecordsetObserver* o) : rs_(rs), o_(o) { rs_.setObserver(nullptr); }
    ~Unobserved() { rs_.setObserver(o_); }
    Unobserved(const Unobserved&) = delete;
    Unobserved& operator=(const Unobserved&) = delete;

private:
    Recordset& rs_;
    RecordsetObserver* o_;
};

// Reads the current record from its file as it stands now, for a record
// about to be shown as stored: raises when the file cannot be read now (held
// by another program's write, damaged). A record removed meanwhile is no
// failure; a record being added has nothing stored to read.
void readFromFile(Recordset& rs)
{
    if (rs.table().empty() || rs.editMode() == EditMode::AddNew || !rs.hasCurrent())
        return;
    rs.database().query("SELECT * FROM " + sqlIdentifier(rs.table()) + " WHERE rowid = ?",
                        {Value(std::int64_t{rs.bookmark()})});
}

// The message of the Error event under way, for messageOfErrorUnderWay.
const std::string* errorUnderWay = nullptr;

// Raises a control's or a grid's Error event with its message known as the
// one under way.
template <typename Raise>
void raiseError(const std::string& message, Raise raise)
{
    const std::string* outer = errorUnderWay;
    errorUnderWay = &message;
    try {
        raise();
    } catch (...) {
        errorUnderWay = outer;
        throw;
    }
    errorUnderWay = outer;
}

} // namespace

const std::string& DataControl::messageOfErrorUnderWay()
{
    static const std::string none;
    return errorUnderWay ? *errorUnderWay : none;
}

DataControl::DataControl(forms::Form& owner, std::string name, int index)
    : Control(owner, forms::ControlKind::Data, std::move(name), index)
{
}

DataControl::~DataControl()
{
    // Bound controls declared after this one outlive it.
    for (forms::Control* c : bound_)
        if (c->binding() && c->binding()->source == this)
            c->binding()->source = nullptr;
    if (rs_)
        rs_->setObserver(nullptr);
}

void DataControl::setRecordSource(const std::string& tableOrSql, std::vector<Value> params)
{
    recordSource_ = tableOrSql;
    params_ = std::move(params);
}

std::string DataControl::messageFor(int errorNumber)
{
    switch (errorNumber) {
    case err::FieldTooSmall:
    case err::DataTypeConversion:
    case err::TypeMismatch:
    case err::RequiredField:
    case err::DuplicateValue:
    case err::DatabaseOpen:
    case err::ReadOnlyDatabase:
    case err::Locked:
    case err::DiskFull:
    case err::PermissionDenied:
    case err::DeviceIO:
    case err::Overflow:
    case err::ChangedElsewhere:
        return errorText(errorNumber);
    default:
        return errorText(err::Database);
    }
}

std::string DataControl::messageFor(const RuntimeError& e)
{
    const std::string general = messageFor(e.number());
    // A table or field its file lacks, where the failure names the file
    // (missingTableText, Database::unreadableText), is told so.
    const bool namedMissing = e.number() == err::ObjectNotFound && e.message() != errorText(e.number());
    return general == errorText(e.number()) || namedMissing ? e.message() : general;
}

void DataControl::tellOnce(forms::Application& app, const RuntimeError& e)
{
    const std::string text = messageFor(e);
    if (!app.told(text))
        app.msgBox(text);
}

// ------------------------------------------------------------ opening

void DataControl::open()
{
    if (databaseName_.empty())
        throw RuntimeError(err::DatabaseOpen, "No database file named for " + fullName());
    // A table opened again as it was opened before: the recordset reads its
    // rows again itself, and keeps the row ids while they are every row of
    // the table (a refresh of a large table then costs no more than a move).
    const std::string openedAs =
        sys::DriveC::root().string() + '\n' + databaseName_ + '\n' + recordSource_ + '\n' + orderBy_;
    if (rs_ && !isSql(recordSource_) && openedAs == openedAs_) {
        Unobserved quiet(*rs_, this);
        rs_->requery();
        return;
    }
    auto db = openWindowsPath(databaseName_);
    // The opening and the record shown first are read together.
    Database::ReadTogether opening(*db);
    std::unique_ptr<Recordset> rs;
    if (isSql(recordSource_))
        rs = Recordset::fromQuery(db, recordSource_, params_);
    else
        rs = std::make_unique<Recordset>(db, recordSource_, orderBy_);
    // One recordset object for the control's life: code may hold on to it
    // across a Refresh.
    if (rs_)
        rs_->takeOver(std::move(*rs));
    else
        rs_ = std::move(rs);
    rs_->setObserver(this);
    rs_->readCurrent();
    openedAs_ = isSql(recordSource_) ? std::string() : openedAs;
    // A box bound to a field of an older version's file that is of a kind
    // not read stays empty; the user is told which field it is. Only such
    // a file has fields that are not read.
    if (!db->unreadableFields().empty())
        for (forms::Control* c : bound_)
            if (!rs_->hasField(c->binding()->field))
                if (const UnreadableField* u = db->unreadableField(rs_->table(), c->binding()->field))
                    app().msgBox(db->unreadableText(*u));
}

Recordset& DataControl::recordset()
{
    if (!rs_) {
        open();
        if (openedOnFirstUse_)
            fillBound();   // as the window's load would have filled them
    }
    return *rs_;
}

void DataControl::refresh()
{
    if (rs_)
        writePending(*rs_, action::Close);
    open();
    recordChanged(*rs_);
}

void DataControl::afterFormLoad()
{
    if (rs_) {
        fillBound();            // the Load handler opened it already
        return;
    }
    if (databaseName_.empty() || recordSource_.empty() || openedOnFirstUse_)
        return;
    try {
        open();
    } catch (const RuntimeError& e) {
        // A file that cannot be opened is the control's to tell, in its
        // own words that name the file, not the window's (its Error event
        // is for the records). It is told once the action that loaded the
        // window is over, unless the user was told by then: code that
        // loads a window to use it meets the same failure at its first use
        // and tells it in its own words, and the windows that read one
        // file tell it once.
        if (!quietAtOpening_)
            tellOnceActionIsOver(messageFor(e));
        return;
    }
    recordChanged(*rs_);
}

void DataControl::beforeFormUnload(bool byUser)
{
    if (!rs_)
        return;
    // A refused write drops the changes; the window closes all the same.
    // (A record deleted since by another window has nothing left to write
    // to: its edits go with it, and nothing is reported; writePending.)
    if (byUser) {
        // The close box's write before the close was committed failed with
        // something else than another program's change: told now, once.
        if (const std::exception_ptr failed = std::exchange(closeFailure_, nullptr)) {
            try {
                std::rethrow_exception(failed);
            } catch (const RuntimeError& e) {
                reportUserFailure(e, nullptr);
            }
            dropChanges();
            return;
        }
        // What the Unload handler changed since is written as the close box
        // writes; another program's change met only now, with the window
        // past keeping open, is asked all the same (kept typing goes with
        // the window).
        const bool written = userAction([&] { writePending(*rs_, action::Unload); });
        if (!written)
            dropChanges();
    } else {
        try {
            writePending(*rs_, action::Unload);
        } catch (...) {
            dropChanges();
            throw;
        }
    }
}

bool DataControl::mayUnloadForm(bool byUser)
{
    closeFailure_ = nullptr;
    if (writtenByUnloadHandler_)
        return true;
    if (!byUser) {
        try {
            return writeBeforeLeaving();
        } catch (const RuntimeError& e) {
            // A file that is held, full or cannot be written: told as what
            // it is, and the window stays open with the typing, as the wait
            // given up gives up the close. Anything else is not the user's:
            // the close writes again and reports it.
            if (zk::storageFailureText(e.number()).empty())
                return true;
            if (!app().told(messageFor(e)))
                app().msgBox(messageFor(e), forms::mb::Exclamation);
            form().show();
            return false;
        }
    }
    // The close box: written now, so that a record another program changed
    // is asked about while the window can still stay open with the typing.
    if (!hasUnwrittenChanges())
        return true;
    try {
        writePending(*rs_, action::Unload);
    } catch (const RuntimeError& e) {
        const WayOn way = tellChangedElsewhere(e);
        if (way == WayOn::OtherFailure) {
            closeFailure_ = std::current_exception();
            return true;
        }
        return way != WayOn::Kept;
    }
    return true;
}

bool DataControl::addingWithOwnSave() const
{
    return finishNewRecord_ && !finishing_ && rs_ && rs_->editMode() == EditMode::AddNew;
}

bool DataControl::newRecordFinished()
{
    if (!addingWithOwnSave())
        return true;
    finishing_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{finishing_};
    return finishNewRecord_();
}

bool DataControl::writeBeforeStep(AfterReadAnew afterReadAnew)
{
    return newRecordFinished() && writeBeforeLeaving(afterReadAnew);
}

int DataControl::gridRowOnceNewRecordFinished(int row)
{
    int now = row;
    if (addingWithOwnSave()) {
        std::optional<Recordset::Bookmark> chosen;
        try {
            chosen = rs_->bookmarkAt(row);
        } catch (const RuntimeError&) {
            // No such row: the step finds none either.
        }
        now = -1;
        if (newRecordFinished())
            now = chosen ? rs_->rowOf(*chosen) : row;
    }
    if (now < 0)
        refreshGrids();     // the grid shows the rows as they stand
    return now;
}

bool DataControl::writeBeforeLeaving(AfterReadAnew afterReadAnew)
{
    if (!rs_)
        return true;
    const bool editing = rs_->editMode() != EditMode::None;
    try {
        writePending(*rs_, action::Unload);
    } catch (const RuntimeError& e) {
        if (isRefusedValue(e.number())) {
            reportRefused(e);
            return false;
        }
        const WayOn way = tellChangedElsewhere(e);
        if (way == WayOn::OtherFailure)
            throw;
        return stepGoesOn(way, afterReadAnew);   // a new record stays in editing
    }
    if (editing && rs_->editMode() == EditMode::None && rs_->hasCurrent()) {
        Unobserved quiet(*rs_, this);
        rs_->edit();
    }
    return true;
}

void DataControl::reportRefused(const RuntimeError& e)
{
    forms::Form& window = form();
    window.show();
    forms::TextBox* box = nullptr;
    for (forms::Control* c : bound_) {
        if (c->kind() == forms::ControlKind::TextBox && text::lower(c->binding()->field) == text::lower(e.field())) {
            box = static_cast<forms::TextBox*>(c);
            break;
        }
    }
    if (box && box->canTakeFocusNow()) {
        int from = 0;
        if (e.number() == err::FieldTooSmall && rs_) {
            for (const FieldInfo& f : rs_->fields())
                if (text::lower(f.name) == text::lower(e.field()))
                    from = f.size;
        }
        box->setSelStart(from);
        box->setSelLength(text::length(box->text()));
        box->setFocus();
        box->LostFocus();
        if (app().activeForm() != &window)
            return;     // the window's check of the box told the user
    }
    int response = 1;
    errorMessage_ = messageFor(e);
    raiseError(errorMessage_, [&] { Error(e.number(), response); });
    if (response != 0 && !app().told(messageFor(e)))
        app().msgBox(messageFor(e));
}

DataControl::WayOn DataControl::tellChangedElsewhere(const std::exception& e)
{
    ChangedElsewhereWays ways = changedWords_;
    if (!ways.readAnew)
        ways.readAnew = [this](bool) { readAnew(); };
    if (!ways.tellRefused)
        ways.tellRefused = [this](const RuntimeError& refused) { reportRefused(refused); };
    // Kept by the user's answer, not by a way on that failed: noted, so
    // that a search as the user types asks no more while it stands.
    bool wayTaken = false;
    ways.readAnew = [&wayTaken, readAnew = std::move(ways.readAnew)](bool removed) {
        wayTaken = true;
        readAnew(removed);
    };
    if (ways.storeAsNew)
        ways.storeAsNew = [&wayTaken, storeAsNew = std::move(ways.storeAsNew)] {
            wayTaken = true;
            storeAsNew();
        };
    const WayOn way = answerChangedElsewhere(form(), e, ways);
    kept_.reset();
    if (way == WayOn::Kept && !wayTaken && rs_ && rs_->hasCurrent() && rs_->editMode() != EditMode::AddNew)
        kept_ = KeptTyping{rs_->bookmark(), shownTexts()};
    return way;
}

bool DataControl::keptTypingStands() const
{
    return kept_ && hasUnwrittenChanges() && rs_->hasCurrent() && rs_->bookmark() == kept_->row &&
           shownTexts() == kept_->shown;
}

std::vector<std::string> DataControl::shownTexts() const
{
    std::vector<std::string> shown;
    shown.reserve(bound_.size());
    for (const forms::Control* c : bound_)
        shown.push_back(c->boundValue());
    return shown;
}

void DataControl::readAnew()
{
    if (!rs_)
        return;
    const bool editing = rs_->editMode() == EditMode::Edit;
    // What another program stored a moment ago is looked for now, and the
    // record read from the file as it stands before anything typed is
    // dropped: what the window shows, and what its next write is checked
    // against. A file that cannot be read now raises here, with the typing
    // still in the window.
    rs_->database().changeCountNow();
    readFromFile(*rs_);
    for (forms::Control* c : bound_)
        c->binding()->dataChanged = false;
    {
        Unobserved quiet(*rs_, this);
        if (rs_->editMode() == EditMode::None && rs_->hasCurrent())
            rs_->edit();
        if (rs_->editMode() == EditMode::Edit)
            rs_->cancelUpdate();
    }
    fillBound();
    refreshGrids();
    if (editing && rs_->hasCurrent()) {
        Unobserved quiet(*rs_, this);
        rs_->edit();
    }
}

void DataControl::storeShownAsNew()
{
    Recordset& rs = recordset();
    // What the window shows: each bound control's text, and a value set on
    // the record and not yet written (a grid's cell) in the place of the
    // text of its field's control, unless that control was typed into too.
    std::vector<std::pair<std::string, Value>> shown;
    for (forms::Control* c : bound_)
        if (c->kind() != forms::ControlKind::Label && rs.hasField(c->binding()->field))
            shown.emplace_back(c->binding()->field, c->boundValue());
    for (auto& [field, value] : rs.pendingValues()) {
        const bool typedOver = std::any_of(bound_.begin(), bound_.end(), [&](const forms::Control* c) {
            return c->binding()->dataChanged && sameName(c->binding()->field, field);
        });
        if (typedOver)
            continue;
        std::erase_if(shown, [&](const auto& s) { return sameName(s.first, field); });
        shown.emplace_back(field, std::move(value));
    }
    {
        Unobserved quiet(rs, this);
        rs.addNew();
        for (const auto& [field, value] : shown) {
            const auto* text = std::get_if<std::string>(&value);
            if (!text || !text->empty())
                rs.setValue(field, value);
        }
    }
    for (forms::Control* c : bound_)
        c->binding()->dataChanged = false;
    rs.update();
    recordChanged(rs);
    Unobserved quiet(rs, this);
    rs.edit();
}

void DataControl::reread()
{
    if (!rs_)
        return;
    unreadableTold_ = false;    // a file put in its place is told anew
    dropChanges();
    open();
    recordChanged(*rs_);
}

void rereadAll(forms::Application& app)
{
    for (forms::Form* f : app.loadedForms()) {
        for (forms::Control* c : f->controls()) {
            if (c->kind() == forms::ControlKind::Data)
                tryEach([c] { static_cast<DataControl*>(c)->reread(); });
        }
    }
    ShownByStatements::readAllAnew(app);
}

// ------------------------------------------------------------ writing

bool DataControl::hasUnwrittenChanges() const
{
    return rs_ && (rs_->editMode() == EditMode::AddNew || boundChanged() || rs_->hasPendingValues());
}

bool DataControl::boundChanged() const
{
    return std::any_of(bound_.begin(), bound_.end(),
                       [](const forms::Control* c) { return c->binding() && c->binding()->dataChanged; });
}

void DataControl::writePending(Recordset& rs, int action)
{
    bool changed = boundChanged() || rs.hasPendingValues();
    int save = changed ? 1 : 0;
    std::optional<Transaction> together;
    if (changed && validatedWithWrite_)
        together.emplace(rs.database());
    Validate(action, save);
    if (!changed)
        return;                 // an unchanged Edit or AddNew is dropped by the move
    if (save == 0) {
        dropChanges();
        return;
    }
    try {
        writeBound(rs);
        if (together)
            together->commit();
    } catch (const RuntimeError& e) {
        if (e.number() != err::NoCurrentRecord)
            throw;
        // Deleted meanwhile by another window or program: as with a record
        // deleted here, there is nothing left to write to.
        dropChanges();
    }
}

void DataControl::writeBound(Recordset& rs)
{
    Unobserved quiet(rs, this);
    if (rs.editMode() == EditMode::None) {
        if (!rs.hasCurrent()) {
            // Nothing to write to (deleted, or past either end).
            for (forms::Control* c : bound_)
                c->binding()->dataChanged = false;
            return;
        }
        rs.edit();
    }
    std::vector<forms::Control*> written;
    for (forms::Control* c : bound_) {
        if (c->binding()->dataChanged) {
            rs.setText(c->binding()->field, c->boundValue());
            written.push_back(c);
        }
    }
    rs.update();
    kept_.reset();
    for (forms::Control* c : written)
        c->binding()->dataChanged = false;
    refreshGrids();
}

void DataControl::dropChanges()
{
    kept_.reset();
    for (forms::Control* c : bound_)
        c->binding()->dataChanged = false;
    if (rs_ && rs_->editMode() != EditMode::None) {
        Unobserved quiet(*rs_, this);
        rs_->cancelUpdate();
    }
}

void DataControl::updateRecord()
{
    Recordset& rs = recordset();
    bool changed = boundChanged() || rs.hasPendingValues();
    int save = changed ? 1 : 0;
    std::optional<Transaction> together;
    if (changed && validatedWithWrite_)
        together.emplace(rs.database());
    Validate(action::Update, save);
    if (changed && save != 0)
        writeBound(rs);
    if (together)
        together->commit();
}

void DataControl::writeBefore(int action) { writePending(recordset(), action); }

// ------------------------------------------------------------ showing

void DataControl::fillBound()
{
    // A Change handler may rebind, or move to another record and fill
    // again: the controls are taken as they stand, into a list of this
    // call's own.
    std::vector<forms::Control*> nested;
    std::vector<forms::Control*>& controls = filling_ ? nested : fillList_;
    controls.assign(bound_.begin(), bound_.end());
    ++filling_;
    struct Done {
        int& depth;
        ~Done() { --depth; }
    } done{filling_};
    // The file is looked at once for the record; a failure there is met
    // again, and shown, by each field's read.
    std::optional<RuntimeError> unreadable;
    if (rs_) {
        try {
            rs_->syncWithFile();
        } catch (const RuntimeError& e) {
            unreadable = e;
        }
    }
    std::string scratch;
    for (std::size_t k = 0; k < controls.size(); ++k) {
        forms::Control* c = controls[k];
        // The control stands where it stood unless a handler rebound.
        std::size_t at = k;
        if (at >= bound_.size() || bound_[at] != c) {
            auto found = std::find(bound_.begin(), bound_.end(), c);
            if (found == bound_.end())
                continue;
            at = static_cast<std::size_t>(found - bound_.begin());
        }
        Recordset::FieldPlace& place = places_[at];
        std::string_view shown;
        if (rs_ && rs_->hasCurrent() && rs_->hasField(c->binding()->field, place)) {
            try {
                shown = rs_->text(c->binding()->field, place, scratch);
            } catch (const RuntimeError& e) {
                shown = {};     // a row deleted elsewhere shows empty
                if (!unreadable)
                    unreadable = e;
            }
        }
        c->setBoundValue(shown);
    }
    if (unreadable)
        tellUnreadable(*unreadable);
}

void DataControl::tellUnreadable(const RuntimeError& e)
{
    // A file damaged under the record, or one that cannot be read from the
    // disk or is held by another program: the boxes stay empty, and the
    // user is told once, in the words that name the file, when the action
    // is over (unless told by then). A record gone meanwhile is no failure.
    const int n = e.number();
    if (unreadableTold_ || (n != err::DatabaseOpen && n != err::DeviceIO && n != err::Locked))
        return;
    unreadableTold_ = true;
    tellOnceActionIsOver(messageFor(e));
}

void DataControl::tellOnceActionIsOver(std::string text)
{
    forms::Application& program = app();
    program.afterAction([&program, text = std::move(text)] {
        if (!program.told(text))
            program.msgBox(text);
    });
}

void DataControl::shownText(std::size_t i, std::string& out)
{
    out.clear();
    forms::Control* c = bound_[i];
    Recordset::FieldPlace& place = places_[i];
    if (rs_ && rs_->hasCurrent() && rs_->hasField(c->binding()->field, place)) {
        try {
            std::string scratch;
            out.assign(rs_->text(c->binding()->field, place, scratch));
        } catch (const RuntimeError&) {
            out.clear();  // a row deleted elsewhere shows empty
        }
    }
}

ShownField DataControl::shownField(std::size_t i, std::string& scratch)
{
    forms::Control* c = bound_[i];
    Recordset::FieldPlace& place = places_[i];
    if (rs_ && rs_->hasCurrent() && rs_->hasField(c->binding()->field, place)) {
        try {
            return rs_->shown(c->binding()->field, place, scratch);
        } catch (const RuntimeError&) {
            // A row deleted elsewhere shows empty.
        }
    }
    return {};
}

DataControl::BoundFields::BoundFields(DataControl& control, std::initializer_list<const forms::Control*> bound)
    : control_(control), bound_(bound), at_(bound.size(), 0), shown_(bound.size()), scratch_(bound.size())
{
}

std::span<const ShownField> DataControl::BoundFields::read()
{
    DataControl& c = control_;
    if (c.rs_) {
        try {
            c.rs_->syncWithFile();
        } catch (const RuntimeError&) {
            // Met again by the fields' reads, as in a fill.
        }
        if (!few_) {
            std::vector<std::string> fields;
            for (const forms::Control* b : bound_)
                if (std::find(c.bound_.begin(), c.bound_.end(), b) != c.bound_.end())
                    fields.push_back(b->binding()->field);
            few_.emplace(*c.rs_, fields);
        }
    }
    for (std::size_t k = 0; k < bound_.size(); ++k) {
        // Each control stands where it stood unless a handler rebound.
        std::size_t& at = at_[k];
        if (at >= c.bound_.size() || c.bound_[at] != bound_[k]) {
            auto found = std::find(c.bound_.begin(), c.bound_.end(), bound_[k]);
            if (found == c.bound_.end()) {
                shown_[k] = {};
                continue;
            }
            at = static_cast<std::size_t>(found - c.bound_.begin());
        }
        shown_[k] = c.shownField(at, scratch_[k]);
    }
    return shown_;
}

std::string DataControl::boundText(const forms::Control& bound)
{
    std::string out;
    auto at = std::find(bound_.begin(), bound_.end(), &bound);
    if (at == bound_.end())
        return out;
    if (rs_) {
        try {
            rs_->syncWithFile();
        } catch (const RuntimeError&) {
            // Met again by the field's read, as in a fill.
        }
    }
    shownText(static_cast<std::size_t>(at - bound_.begin()), out);
    return out;
}

void DataControl::updateControls()
{
    // Shows the record as stored: edits typed or refused so far are dropped
    // (a new record stays new).
    if (rs_ && rs_->editMode() == EditMode::Edit) {
        Unobserved quiet(*rs_, this);
        rs_->cancelUpdate();
    }
    fillBound();
}

forms::DataGrid* DataControl::grid() const
{
    for (forms::Control* c : form().controls()) {
        if (c->kind() == forms::ControlKind::DataGrid) {
            auto* g = static_cast<forms::DataGrid*>(c);
            if (g->source() == static_cast<const forms::GridSource*>(this))
                return g;
        }
    }
    return nullptr;
}

void DataControl::refreshGrids(bool currentMoved)
{
    // The window's grids, found again only when its controls changed; each
    // shows this control's records while its source is this control.
    const forms::Form& f = form();
    if (gridsFound_ != f.controlsVersion()) {
        grids_.clear();
        for (forms::Control* c : f.controls()) {
            if (c->kind() == forms::ControlKind::DataGrid)
                grids_.push_back(static_cast<forms::DataGrid*>(c));
        }
        gridsFound_ = f.controlsVersion();
    }
    for (forms::DataGrid* g : grids_) {
        if (g->source() != static_cast<forms::GridSource*>(this))
            continue;
        if (currentMoved)
            g->refreshCurrent();
        else
            g->refreshView();
    }
}

template <typename Fn>
bool DataControl::userAction(Fn fn, forms::DataGrid* g)
{
    try {
        fn();
        return true;
    } catch (const RuntimeError& e) {
        // Another program's change is asked about, the grid's moves and
        // edits as any other action; the grid shows what is stored then.
        if (tellChangedElsewhere(e) != WayOn::OtherFailure) {
            if (g)
                refreshGrids();
            return false;
        }
        reportUserFailure(e, g);
        return false;
    }
}

void DataControl::reportUserFailure(const RuntimeError& e, forms::DataGrid* g)
{
    int response = 1;
    errorMessage_ = messageFor(e);
    raiseError(errorMessage_, [&] {
        if (g)
            g->Error(e.number(), response);
        else
            Error(e.number(), response);
    });
    // A handler's notice that told the failure already is enough.
    if (response != 0 && !app().told(messageFor(e)))
        app().msgBox(messageFor(e));
}

// ------------------------------------------------------------ observer

void DataControl::leavingRecord(Recordset& rs, int action)
{
    leaving_ = -1;
    writePending(rs, action);
    leaving_ = action;          // the move, find or requery follows
}

void DataControl::updating(Recordset& rs)
{
    bool changed = boundChanged();
    int save = changed ? 1 : 0;
    Validate(action::Update, save);
    collected_.clear();
    if (!changed || save == 0)
        return;
    if (rs.editMode() == EditMode::None)
        return;                 // Update itself raises the missing Edit
    for (forms::Control* c : bound_) {
        if (c->binding()->dataChanged) {
            rs.setText(c->binding()->field, c->boundValue());
            collected_.push_back(c);
        }
    }
}

void DataControl::updated(Recordset&)
{
    kept_.reset();
    for (forms::Control* c : collected_)
        if (std::find(bound_.begin(), bound_.end(), c) != bound_.end())
            c->binding()->dataChanged = false;
    collected_.clear();
    refreshGrids();     // the record written, or the new one added
}

void DataControl::deleting(Recordset& rs)
{
    int save = boundChanged() || rs.hasPendingValues() ? 1 : 0;
    Validate(action::Delete, save);
    for (forms::Control* c : bound_)
        c->binding()->dataChanged = false;   // the changes go with the record
}

void DataControl::recordChanged(Recordset& rs)
{
    // A move or find changes only which row is current; a requery, a
    // cancelled edit, or a file opened again since (perhaps replaced) may
    // have changed every row.
    int left = leaving_;
    leaving_ = -1;
    kept_.reset();
    if (!refilling_)
        return;
    bool moved = (left >= action::MoveFirst && left <= action::AddNew) || left == action::Find ||
                 left == action::Bookmark;
    std::uint64_t generation = rs.database().generation();
    if (generation != gridGeneration_) {
        gridGeneration_ = generation;
        moved = false;
    }
    fillBound();
    refreshGrids(moved);
    Reposition();
}

DataControl::QuietMoves::QuietMoves(DataControl& control) : control_(control), refilling_(control.refilling_)
{
    control_.refilling_ = false;
}

DataControl::QuietMoves::~QuietMoves()
{
    control_.refilling_ = refilling_;
    if (!refilling_ || !control_.rs_)
        return;
    try {
        control_.recordChanged(*control_.rs_);
    } catch (const std::exception&) {
        // A bound control's handler failed: the walk's own outcome stands.
    }
}

// ------------------------------------------------------------ moves

void DataControl::moveFirst() { recordset().moveFirst(); }
void DataControl::moveLast() { recordset().moveLast(); }
void DataControl::moveNext() { recordset().moveNext(); }
void DataControl::movePrevious() { recordset().movePrevious(); }
void DataControl::findFirst(const Criteria& c) { recordset().findFirst(c); }
void DataControl::findNext(const Criteria& c) { recordset().findNext(c); }

void DataControl::browse(Arrow arrow)
{
    if (!newRecordFinished())
        return;
    userAction([&] {
        Recordset& rs = recordset();
        int last = rs.recordCount() - 1;
        if (last < 0 && rs.editMode() != EditMode::AddNew)
            return;
        switch (arrow) {
        case Arrow::First:
            rs.moveFirst();
            break;
        case Arrow::Last:
            rs.moveLast();
            break;
        case Arrow::Next:
            if (rs.eof())
                rs.moveLast();
            else if (rs.position() == last)
                rs.moveTo(last);            // stays, writing the record
            else
                rs.moveNext();
            if (rs.eof() && rs.recordCount() > 0)
                rs.moveLast();
            break;
        case Arrow::Previous:
            if (rs.bof())
                rs.moveFirst();
            else if (rs.position() == 0)
                rs.moveTo(0);
            else
                rs.movePrevious();
            if (rs.bof() && rs.recordCount() > 0)
                rs.moveFirst();
            break;
        }
    });
}

// ------------------------------------------------------------ bound controls

void DataControl::attach(forms::Control& bound)
{
    auto at = std::find(bound_.begin(), bound_.end(), &bound);
    if (at == bound_.end()) {
        bound_.push_back(&bound);
        places_.emplace_back();
    } else {
        places_[static_cast<std::size_t>(at - bound_.begin())] = {};
    }
    if (rs_ && rs_->hasCurrent() && rs_->hasField(bound.binding()->field))
        bound.setBoundValue(rs_->text(bound.binding()->field));
}

void DataControl::detach(forms::Control& bound)
{
    auto at = std::find(bound_.begin(), bound_.end(), &bound);
    if (at != bound_.end()) {
        places_.erase(places_.begin() + (at - bound_.begin()));
        bound_.erase(at);
    }
    collected_.erase(std::remove(collected_.begin(), collected_.end(), &bound), collected_.end());
}

// ------------------------------------------------------------ grid

std::vector<std::string> DataControl::gridFields() const
{
    std::vector<std::string> names;
    if (rs_)
        for (const auto& f : rs_->fields())
            names.push_back(f.name);
    return names;
}

int DataControl::gridRowCount() const { return rs_ ? rs_->recordCount() : 0; }

std::vector<std::string> DataControl::gridRow(int row) const
{
    std::vector<std::string> cells;
    if (!rs_)
        return cells;
    const auto& fields = rs_->fields();
    cells.resize(fields.size());
    try {
        auto values = rs_->rowValues(row);
        for (std::size_t c = 0; c < fields.size() && c < values.size(); ++c)
            cells[c] = displayText(values[c], fields[c]);
    } catch (const RuntimeError&) {
        // A row gone since the grid counted its rows shows empty.
    }
    return cells;
}

int DataControl::gridCurrentRow() const { return rs_ ? rs_->position() : -1; }

void DataControl::gridMoveTo(int row)
{
    row = gridRowOnceNewRecordFinished(row);
    if (row < 0)
        return;
    userAction(
        [&] {
            Recordset& rs = recordset();
            if (row != rs.position())
                rs.moveTo(row);
        },
        grid());
}

bool DataControl::gridSetCell(int row, int col, const std::string& value)
{
    forms::DataGrid* g = grid();
    row = gridRowOnceNewRecordFinished(row);
    if (row < 0)
        return false;
    bool written = userAction(
        [&] {
            Recordset& rs = recordset();
            if (row != rs.position())
                rs.moveTo(row);
            if (col < 0 || col >= static_cast<int>(rs.fields().size()))
                return;
            if (rs.editMode() == EditMode::None)
                rs.edit();
            rs.setText(rs.fields()[static_cast<std::size_t>(col)].name, value);
            try {
                rs.update();
            } catch (const RuntimeError& e) {
                // A record another program changed: the cell's value stays
                // on the record, unwritten, for the question that follows
                // (read anew drops it). Any other refusal drops the cell's
                // value; what the bound controls hold stays there, marked
                // changed.
                if (e.number() == err::ChangedElsewhere)
                    throw;
                refilling_ = false;
                try {
                    rs.cancelUpdate();
                } catch (...) {
                }
                refilling_ = true;
                throw;
            }
            fillBound();
        },
        g);
    // Written or refused, the row shows what is stored.
    refreshGrids();
    return written;
}

void DataControl::gridDeleteRow(int row)
{
    row = gridRowOnceNewRecordFinished(row);
    if (row < 0)
        return;
    userAction(
        [&] {
            Recordset& rs = recordset();
            if (row != rs.position())
                rs.moveTo(row);
            rs.remove();
            if (rs.recordCount() == 0) {
                fillBound();
                refreshGrids();
                return;
            }
            rs.moveNext();
            if (rs.eof())
                rs.moveLast();
        },
        grid());
}

} // namespace zk::data
