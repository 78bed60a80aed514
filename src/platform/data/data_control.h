// The data control of a window: a database file, a record source (a table,
// or SQL), a recordset, and the text boxes, labels and check boxes bound to
// its fields. Before the current record is left (any move, find, Refresh,
// AddNew) and when the window unloads, Validate runs and the changed bound
// fields, and only those, are written.
#pragma once

#include "platform/data/changed_elsewhere.h"
#include "platform/data/recordset.h"
#include "platform/forms/control.h"
#include "platform/system/errors.h"

#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zk::data {

class DataControl : public forms::Control,
                    public forms::DataSource,
                    public forms::GridSource,
                    private RecordsetObserver {
public:
    DataControl(forms::Form& owner, std::string name, int index = -1);
    ~DataControl() override;

    // Design or run-time binding. The database is the original's Windows path
    // ("c:\ZK_Lager\LAGER.MDB"), mapped through the drive mapping.
    const std::string& databaseName() const { return databaseName_; }
    void setDatabaseName(const std::string& windowsPath) { databaseName_ = windowsPath; }
    const std::string& recordSource() const { return recordSource_; }
    void setRecordSource(const std::string& tableOrSql, std::vector<Value> params = {});
    // Presents the table in ascending collated order of a field.
    void setOrderBy(const std::string& field) { orderBy_ = field; }
    // For a control whose record the window never shows (a hidden book it
    // looks things up in): its file is opened by the first use of the
    // recordset (a find, a move) instead of when the window loads, and its
    // bound controls are filled then.
    void setOpenedOnFirstUse(bool v) { openedOnFirstUse_ = v; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c) { caption_ = c; changed(); }

    // Opens (or reopens) the recordset: pending changes are written first,
    // then the rows are re-read and the first record becomes current.
    void refresh();
    bool isOpen() const { return static_cast<bool>(rs_); }
    // The recordset; opens it on first use.
    Recordset& recordset();
    // Writes the changed bound fields, and what else waits unwritten on the
    // record (a grid cell kept at the question of another program's change,
    // a value the window's code set), without moving.
    void updateRecord();
    // What the move, find or refresh `action` (a data::action code) writes
    // before it leaves the current record, written now and the record kept
    // current: for a step that tells a refused write (another program's
    // change asked about) before it goes elsewhere. Raises as the action
    // would.
    void writeBefore(int action);
    // Whether writing the current record now would write anything: a record
    // being added, bound fields changed, or values set on the record.
    bool hasUnwrittenChanges() const;
    // Refills the bound controls from the current record as stored, dropping
    // the edits not yet written (a new record stays new).
    void updateControls();
    // For after the file was replaced under the control (a restore): drops
    // the edits not yet written, reads the file again and stands on its
    // first record. Does nothing for a control that never opened its file.
    void reread();

    // Moves and finds of program code, the same as on the recordset: the
    // record left is written first, and a refused write raises here.
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void findFirst(const Criteria& c);
    void findNext(const Criteria& c);

    // While one lives, the moves and finds of program code leave the bound
    // controls, the grids and Reposition alone: for a walk over many
    // records that reads each record from the recordset. The walk calls
    // updateControls() where the bound controls must show the record it
    // stands on; when the guard ends, they show the current record again.
    class QuietMoves {
    public:
        explicit QuietMoves(DataControl& control);
        ~QuietMoves();
        QuietMoves(const QuietMoves&) = delete;
        QuietMoves& operator=(const QuietMoves&) = delete;

    private:
        DataControl& control_;
        bool refilling_;
    };
    // The text a bound control shows for the current record, read as a
    // fill reads it (empty for a field the recordset lacks or a row
    // deleted meanwhile), whether the control shows it now or not: for a
    // walk under QuietMoves that takes each record as the window's fields
    // would give it. Empty for a control not bound to this data control.
    std::string boundText(const forms::Control& bound);
    // boundText of some bound controls, for each record of such a walk:
    // the file is looked at once per record, and no text is copied. Each
    // field comes as a ShownField; a control not bound to this data control
    // as an empty text. What read() gives lasts until the next read or move.
    // For a walk that writes nothing: while one lives, the records are read
    // with those fields alone (Recordset::FewFields).
    class BoundFields {
    public:
        BoundFields(DataControl& control, std::initializer_list<const forms::Control*> bound);
        std::span<const ShownField> read();

    private:
        DataControl& control_;
        std::vector<const forms::Control*> bound_;
        std::vector<std::size_t> at_;           // where each stood in the control's list last
        std::vector<ShownField> shown_;
        std::vector<std::string> scratch_;
        std::optional<Recordset::FewFields> few_;   // from the first read on
    };

    // The arrows of the browse bar, a user's action: the record left is
    // written (a refusal raises Error), and at either end the arrows stay on
    // the first or last record.
    enum class Arrow { First, Previous, Next, Last };
    void browse(Arrow arrow);

    // Events: Validate(action, save) before the record is left or written
    // (action: the zk::data::action codes; save 1 when bound fields changed,
    // set it to 0 to drop the changes); Reposition after the current record
    // changed; Error(dataErr, response) for failures of the control's own
    // actions outside program code (response 1 shows the control's message,
    // unless the handler's notice told it already; 0 suppresses it), but
    // not for a file that cannot be opened as the window loads (see
    // setQuietAtOpening), nor for a record another program changed, which
    // is asked about (tellChangedElsewhere). A grid's failures raise the
    // grid's Error instead.
    forms::Event<int /*action*/, int& /*save*/> Validate;
    forms::Event<> Reposition;
    forms::Event<int /*dataErr*/, int& /*response*/> Error;
    // Validate and the write that follows it as one step against other
    // programs on the drive: a transaction holds the file from before
    // Validate until the record is written, so that what Validate found
    // (no other record carries the document's number) still holds when the
    // record is stored.
    void setValidatedWithWrite(bool on) { validatedWithWrite_ = on; }

    // forms::DataSource
    void attach(forms::Control& bound) override;
    void detach(forms::Control& bound) override;
    // forms::GridSource
    std::vector<std::string> gridFields() const override;
    int gridRowCount() const override;
    std::vector<std::string> gridRow(int row) const override;
    int gridCurrentRow() const override;
    void gridMoveTo(int row) override;
    bool gridSetCell(int row, int col, const std::string& value) override;
    void gridDeleteRow(int row) override;

    // Writes the record as it stands before the window is left: code of
    // another window that moves it or closes it, and the window's own
    // buttons that close it or go on ("Tillbaka", "Spara"). True when it is
    // written (or had nothing to write), and a record that was being
    // edited stays in editing; the caller goes on (closes the window).
    //   - A record another program changed or removed since it was read
    //     (ChangedElsewhere) is not written: the user is asked the one
    //     question (tellChangedElsewhere). True after "store as a new
    //     record", and after "read anew" (the typing dropped, the record
    //     shown as stored now) unless the step stays in the window
    //     (AfterReadAnew::Stop: a move, a find); false when the user kept
    //     the typing: the window must stay open with it, unwritten.
    //   - False when its file refuses a value: nothing is dropped, and the
    //     user is told (reportRefused).
    //   - Any other failure raises.
    bool writeBeforeLeaving(AfterReadAnew afterReadAnew = AfterReadAnew::GoOn);
    // A window with a mode of its own for a record being added (its "Ny"
    // up to its "OK") finishes that record itself before a step in the
    // window leaves it: the arrows, the grid's moves and edits, the searches
    // over this control and a step that moves the recordset itself
    // (common::shownRecordWritten) ask finishNewRecord first; closing the
    // window does not, it writes as a move does. It returns true
    // when the step may go on (the record stored by the window's own save,
    // which ends its mode, or the window not in that mode), false when the
    // record stays open (the window's save refused it, and told why): the
    // step then stops. Unset, a step writes the record as a move does.
    void setFinishNewRecord(std::function<bool()> finish) { finishNewRecord_ = std::move(finish); }
    // Whether a step may leave the record being added now (see above); true
    // when no record is being added.
    bool newRecordFinished();
    // writeBeforeLeaving for a step that moves the record and leaves the
    // window open (a find or a reading again from another window, a run, a
    // way to another record): a record being added is finished by the
    // window first (newRecordFinished), false when it stays open.
    bool writeBeforeStep(AfterReadAnew afterReadAnew = AfterReadAnew::GoOn);
    // Tells the user of a value of this control's record that its file
    // refused: the window comes to the front, the focus goes to the box of
    // the field with the refused part selected (what lies beyond the
    // field's size, or the whole text), and the window's own check of that
    // box runs as when the focus leaves it. When that check says nothing,
    // the control's Error event and message follow, as for a user's action.
    void reportRefused(const RuntimeError& e);

    // A write refused because another program changed or removed the record
    // since this window read it (err::ChangedElsewhere) is told by the one
    // question of every window, over the window, and the answer carried out
    // (answerChangedElsewhere): ReadAnew drops what was typed and shows the
    // record as stored now (readAnew, unless the window gives its own);
    // StoredAsNew stores what was typed as a new record (storeAsNew;
    // offered only where it is set); Kept leaves the typing in the window,
    // unwritten, and the save, move or close that met it does not go on. A
    // way on that fails in its turn is told as what it is (a value its file
    // refuses by the window's tellRefused, else by reportRefused), and the
    // typing kept (Kept). OtherFailure, and nothing told, for any other
    // failure. A save, a move, a grid's move or edit, writeBeforeLeaving and
    // the close box all come here.
    using ChangedElsewhereWords = ChangedElsewhereWays;
    void setChangedElsewhereWords(ChangedElsewhereWords words) { changedWords_ = std::move(words); }
    using WayOn = data::WayOn;
    WayOn tellChangedElsewhere(const std::exception& e);
    // Whether the typing the user chose to keep at the last question of
    // another program's change still stands as it was then: the same
    // record, unwritten, and every bound control showing what it showed at
    // the answer. A search as the user types then neither writes nor asks
    // at each key; a step that leaves the record (Enter, a search button, a
    // move, a save, "Tillbaka", the close box) asks again. Once the record
    // is written, read anew, left, or typed into again, it no longer stands.
    bool keptTypingStands() const;
    // The current record read again as stored, what was typed dropped; a
    // record in editing stays in editing. The record is read before
    // anything is dropped: a file that cannot be read now (held by another
    // program, damaged) raises, and the typing stays.
    void readAnew();
    // What the window shows, stored as a new record, which becomes the
    // current one, in editing: the bound controls' texts, and the values
    // set on the record and not yet written (a grid's cell) where no bound
    // control was typed into over them.
    void storeShownAsNew();

    void afterFormLoad() override;
    void beforeFormUnload(bool byUser) override;
    // Before the window is committed to close, the record is written: a
    // close by program code as writeBeforeLeaving, a value its file
    // refuses keeping the window open, and so does a failure of its disk or
    // file (a held file given up, a full disk), told by the control's
    // message. At the close box a record another
    // program changed or removed is asked about first, and kept typing
    // keeps the window open; any other failure there is told as the close
    // goes on (a refused value: the Error event and message, the changes
    // dropped), once.
    bool mayUnloadForm(bool byUser) override;
    // For a window whose Unload handler writes this record itself and
    // tells a refusal there: its close goes on whatever the record holds.
    void setWrittenByUnloadHandler(bool v) { writtenByUnloadHandler_ = v; }
    // For a control whose file the code that loads its window checks and
    // reports itself: a file that cannot be opened as the window loads is
    // not told (by default it is, by the control's message, once the user
    // action is over and unless the user was told of it by then).
    void setQuietAtOpening(bool v) { quietAtOpening_ = v; }

    // The control's own message for a data error (one Swedish text per
    // class of failure), shown in the message box with the app title. For
    // an error at hand, the words it carries where they say more (the file
    // that cannot be opened or written, or the table it lacks, a text that
    // is no date).
    static std::string messageFor(int errorNumber);
    static std::string messageFor(const RuntimeError& e);
    // Tells a failure of a control's file now, in the control's words
    // (messageFor), unless the user was told it by then: for the code that
    // uses a control whose opening told nothing, or instead of the window
    // that does not open over the file.
    static void tellOnce(forms::Application& app, const RuntimeError& e);
    // While the Error event runs: the control's message for the failure it
    // is raised for (messageFor), for a handler that tells it its own way.
    const std::string& errorMessage() const { return errorMessage_; }
    // The same of the Error event of any data control (or its grid) under
    // way, "" while none runs: for the notices a handler shows without
    // the control at hand, so that they name the file as the control does.
    static const std::string& messageOfErrorUnderWay();

private:
    // RecordsetObserver: what program code on the recordset sets off.
    void leavingRecord(Recordset& rs, int action) override;
    void updating(Recordset& rs) override;
    void updated(Recordset& rs) override;
    void deleting(Recordset& rs) override;
    void recordChanged(Recordset& rs) override;
    bool validatesWithWrite() const override { return validatedWithWrite_; }
    bool hasChanges() const override { return boundChanged(); }

    void open();
    // Validate, then the changed bound fields written; raises when refused.
    // A record deleted meanwhile elsewhere is left without writing.
    void writePending(Recordset& rs, int action);
    void writeBound(Recordset& rs);
    void dropChanges();
    bool boundChanged() const;
    void fillBound();
    // A fill that could not read the record's file tells it, once.
    void tellUnreadable(const RuntimeError& e);
    // Shows the text once the user action under way is over, unless the
    // user was told it by then.
    void tellOnceActionIsOver(std::string text);
    // The text bound control i shows for the current record, into `out`
    // (as the fill reads it, one field on its own).
    void shownText(std::size_t i, std::string& out);
    // The same as a ShownField, its text in scratch or in the rows read.
    ShownField shownField(std::size_t i, std::string& scratch);
    // Tells the grids on the control what changed: all rows, or only which
    // record is current.
    void refreshGrids(bool currentMoved = false);
    forms::DataGrid* grid() const;
    // Runs a user's action; a refusal raises the Error event of the grid
    // (when given) or of the control, then shows the message unless the
    // handler set response to 0. False when it failed.
    template <typename Fn>
    bool userAction(Fn fn, forms::DataGrid* grid = nullptr);
    // The Error event of the grid (when given) or of the control for a
    // failure of a user's action, then the message unless the handler set
    // response to 0 or told it.
    void reportUserFailure(const RuntimeError& e, forms::DataGrid* grid);

    std::string databaseName_;
    std::string recordSource_;
    std::vector<Value> params_;
    std::string orderBy_;
    std::string openedAs_;                     // file, table and order the recordset was opened on
    std::string caption_;
    std::unique_ptr<Recordset> rs_;
    std::vector<forms::Control*> bound_;
    std::vector<Recordset::FieldPlace> places_;   // where each bound control's field stands
    std::vector<forms::DataGrid*> grids_;           // the window's grids, as of gridsFound_
    std::vector<forms::Control*> fillList_;         // the controls being filled
    int filling_ = 0;                               // fills under way, one within another
    std::uint64_t gridsFound_ = ~std::uint64_t{0};
    std::vector<forms::Control*> collected_;   // put into the record by updating()
    bool refilling_ = true;                    // recordChanged refills the bound controls
    int leaving_ = -1;                         // the action of the record left, until recordChanged
    std::uint64_t gridGeneration_ = 0;         // the file's opening the grids were last shown from
    bool writtenByUnloadHandler_ = false;
    bool quietAtOpening_ = false;
    std::string errorMessage_;   // of the failure the Error event is raised for
    bool validatedWithWrite_ = false;
    std::function<bool()> finishNewRecord_;
    bool finishing_ = false;                   // inside finishNewRecord_
    // A record being added that the window finishes itself, outside its
    // own finishing.
    bool addingWithOwnSave() const;
    // newRecordFinished before a step of the grid on a row the user chose:
    // the window's save may read the rows again, and the record chosen may
    // then stand at another row. The row it stands at, or -1 when the step
    // stops (the record being added stays open, or the one chosen is gone),
    // the grids then shown again as the rows stand.
    int gridRowOnceNewRecordFinished(int row);
    bool openedOnFirstUse_ = false;
    ChangedElsewhereWords changedWords_;
    bool unreadableTold_ = false;              // a fill told that the file could not be read
    std::exception_ptr closeFailure_;          // the close box's write that failed, told as the close goes on
    // The record and what the bound controls showed when the user kept the
    // typing over another program's change (keptTypingStands).
    struct KeptTyping {
        Recordset::Bookmark row;
        std::vector<std::string> shown;
    };
    std::optional<KeptTyping> kept_;
    std::vector<std::string> shownTexts() const;
};

// Every data control of the loaded windows reads its file again (reread),
// and so does every window that shows rows it read by statements of its
// own (shown_by_statements.h); one that fails does not keep the others
// from it.
void rereadAll(forms::Application& app);

} // namespace zk::data
