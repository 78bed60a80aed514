/*
 * Runs the to-do window on the recordset of Data1, which the date box, the notes and the grid
 * share. Clicks and buttons find a row by its date, move Data1 there and open the record for
 * editing at once, so that typing needs no further step. state_ decides which controls show and
 * whether a return to the front may move the record. Form1013 asks before a delete and calls back
 * into Form1012, which does the deleting; FormMsgF1012 tells of a failed write.
 */
#include "followup/todo_list.h"

#include "common/browse_buttons.h"
#include "followup/card_lists.h"
#include "common/key_filters.h"
#include "common/length_check.h"
#include "common/look.h"
#include "common/register_minimum.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "messages/notice_look.h"
#include "messages/storage_failure.h"
#include "platform/forms/window_registry.h"
#include "platform/system/runtime.h"

#include <cmath>
#include <optional>
#include <string>
#include <exception>
#include <initializer_list>

namespace zk::followup {

namespace {

constexpr common::HelpPlace kHelpPlace{5340, 4000, 4800, 1100};
// Entry n - 1 is the height for n entries: 3 entries give 2420, and 9 give 7180, the same as
// kDesignedGridHeight.
constexpr int kGridHeights[] = {500, 1000, 2420, 3210, 4000, 4800, 5600, 6390, 7180};

const common::RegisterMinimum kEntries{
    "Vänligen lägg in fler poster",
    "Av tekniska orsaker måste det alltid vara minst 3 poster i registret. Vänligen lägg",
    "därför in fler poster innan du tar bort denna post."};

// Cuts off the time of day, so that two moments of one date compare equal: 45000.75 becomes 45000.
double day(double date) { return std::floor(date); }

} // namespace

Form1012::Form1012(forms::Application& app) : Form(app, "Form1012")
{
    lookAsModuleWindow(*this, "Att Göra", 11850, 8400);

    Data1.setDatabaseName("C:\\Tavrino\\HUSK.MDB");
    Data1.setRecordSource("Huske");
    Data1.setVisible(false);
    Data1.Error.set([this](int, int&) {
        this->app().msgBox("Ändringar kan inte sparas. Tänk på att namn måste vara uppgett och vara unikt.");
    });

    messages::placeLabel(Label7, 70, 150, 600, 255, "Datum:");
    Text6.move(700, 120, 1100, 285);
    Text6.bind(Data1, "Dato");
    struct Note {
        forms::TextBox* box;
        int top;
        const char* field;
        const char* name;
        const char* code;
    };
    const Note notes[] = {{&Text10, 690, "text1", "Att Göra 1", "1012-10"},
                          {&Text11, 2010, "Text2", "Att Göra 2", "1012-11"},
                          {&Text13, 3330, "Text3", "Att Göra 3", "1012-13"}};
    for (const Note& n : notes) {
        n.box->move(570, n.top, 3825, 1215);
        n.box->setMultiLine(true);
        n.box->setScrollBars(2);
        n.box->bind(Data1, n.field);
        // The limit stands here twice, as the number checked and as the number told; the two must
        // be changed together.
        common::lengthOnLeave(*n.box, {250, messages::tooLongText(n.name, 250), n.code});
    }
    Text6.LostFocus.set([this] { checkDate(); });

    common::wireBrowseButtons({Command31, Command26, Command10, Command29},
                              [this](data::DataControl::Arrow arrow) {
                                  // The second argument is `tell`: a failed move is reported for
                                  // three of the arrows, but passes silently for the move to the
                                  // last entry.
                                  browse(arrow, arrow != data::DataControl::Arrow::Last);
                              });
    const int lefts[] = {1420, 1975, 2530, 3100};
    const char* captions[] = {"<<-", "<-", "->", "->>"};
    // `lefts`, `captions` and `arrows` are read by the same index, so their order must agree.
    forms::CommandButton* arrows[] = {&Command31, &Command26, &Command10, &Command29};
    for (int i = 0; i < 4; ++i)
        common::placeButton(*arrows[i], captions[i], lefts[i], 4635, 450, 285);
    common::placeButton(Command32, "Spara", 1420, 4800, 2120, 585);
    Command32.setFontBold(true);
    Command32.setVisible(false);
    MonthView2.move(570, 5040, 2625, 2820);
    common::placeButton(Command1, "Ny - Att Göra", 4680, 120, 1485, 420);
    common::placeButton(Command4, "Ta Bort", 7220, 120, 1485, 420);
    common::placeButton(Command2, "Tillbaka", 9760, 120, 1485, 420);

    placeListGrid(DBGrid1, Data1, 4680, 690, 6585, kDesignedGridHeight, 3000, false, {"Segoe UI", 9});
    MonthView1.move(5760, 885, 2625, 2820);
    MonthView1.setVisible(false);

    MonthView2.DateClick.set([this](double d) { MonthView2_DateClick(d); });
    MonthView2.DateDblClick.set([this](double d) { MonthView2_DateDblClick(d); });
    MonthView2.Click.set([this] {
        try {
            markerDager();
        } catch (const std::exception&) {
            // The marks set so far stay.
        }
    });
    MonthView1.DateClick.set([this](double d) { MonthView1_DateClick(d); });
    Command1.Click.set([this] { Command1_Click(); });
    Command32.Click.set([this] { Command32_Click(); });
    Command4.Click.set([this] { this->app().show<Form1013>(); });
    Command2.Click.set([this] { unload(); });
}

void Form1012::Form_Load() { centre(250); }

// Each return to the front: both calendars on today, the marks, and in
// browsing the first entry dated today or later.
void Form1012::Form_Activate()
{
    MonthView1.setValue(rt::today());
    MonthView2.setValue(rt::today());
    try {
        // markerDager() refreshes Data1 and moves the record, which would disturb an entry being
        // written; markDays() only reads.
        if (state_ == State::Browsing)
            markerDager();
        else
            markDays();
    } catch (const std::exception&) {
        // The marks set so far stay; the entry is where the walk stopped.
    }
}

// ---------------------------------------------------------------- walks

int Form1012::findRow(const std::function<bool(int row, double day)>& wanted)
{
    // Reads each row by its number, without moving the current record. `wanted` is called for
    // readable dates only and gets the whole day. A callback that answers false each time turns
    // the search into a walk over all the rows, which is how markDays() uses it.
    data::Recordset& rs = Data1.recordset();
    const int rows = rs.recordCount();
    std::size_t dateField = 0;
    while (dateField < rs.fields().size() && rs.fields()[dateField].name != "Dato")
        ++dateField;
    for (int row = 0; row < rows; ++row) {
        const std::string text = data::displayText(rs.rowValues(row).at(dateField));
        if (rt::isDate(text) && wanted(row, day(rt::cdate(text))))
            return row;
    }
    return -1;
}

void Form1012::goToFirstFrom(double from)
{
    data::Recordset& rs = Data1.recordset();
    if (rs.recordCount() == 0)
        return;
    // "First" means first in the recordset's order, not the earliest date: with rows on days 3, 9
    // and 5 and `from` = 4, the row of day 9 is taken.
    const int row = findRow([from](int, double d) { return d >= from; });
    if (row < 0)
        Data1.moveLast();
    else
        rs.moveTo(row);
    // Opened for editing at once, so that the bound boxes can be typed in. An empty list has
    // returned above, as it has no record to edit.
    rs.edit();
}

Form1012::Entry Form1012::markDays()
{
    const double today = day(rt::today());
    // 42 cells are six weeks of seven days. The limits are exclusive in `mark`, so the days of the
    // first and the last cell get no mark.
    const double first = MonthView2.visibleDay(1);
    const double last = MonthView2.visibleDay(42);
    auto mark = [&](double d) {
        if (d >= today && d > first && d < last)
            MonthView2.setDayBold(d, true);
    };
    data::Recordset& rs = Data1.recordset();
    if (rt::readsIsoDates()) {
        // SQL picks the dates written as the program writes them that are
        // shown and from today, and every date written in another form,
        // which is read here; then likewise the first entry from today.
        const std::string date = "Dato COLLATE BINARY";
        const std::string other = "NOT iso_date(Dato)";
        // Year, month and day at fixed width sort as text in the order of the days, so the query
        // can compare the strings directly.
        const std::string iso = rt::isoDate(today);
        // Gives no value for a text that is not a date; both visits below then pass over that row.
        auto read = [](const std::string& text) {
            return rt::isDate(text) ? std::optional<double>(day(rt::cdate(text))) : std::nullopt;
        };
        std::optional<data::Recordset::Bookmark> fromToday;
        // The callback's answer says whether to go on: the marks need every row, while the search
        // for the first entry stops at its hit. If the first visit answers false the second is not
        // made, and the row walk below does the whole work. Marks already set are then just set
        // again. The upper limit is rounded up to agree with `mark`: for last = 45000.5 day 45000
        // passes there, but "before day 45000" would leave it out.
        const bool searched =
            rs.visitWhere("Dato", other + " OR (" + date + " >= ? AND " + date + " > ? AND " + date + " < ?)",
                          {iso, rt::isoDate(first), rt::isoDate(std::ceil(last))},
                          [&](data::Recordset::Bookmark, const std::string& text) {
                              if (const auto d = read(text))
                                  mark(*d);
                              return true;
                          }) &&
            rs.visitWhere("Dato", other + " OR " + date + " >= ?", {iso},
                          [&](data::Recordset::Bookmark id, const std::string& text) {
                              // Rows with a date in another form come along whatever their day, so
                              // the day is tested again here.
                              if (const auto d = read(text); d && *d >= today)
                                  fromToday = id;
                              return !fromToday;
                          });
        // An empty key together with row -1 means that no entry is dated today or later;
        // markerDager() then goes to the last one.
        if (searched)
            return {fromToday, -1};
    }
    int firstFromToday = -1;
    findRow([&](int row, double d) {
        mark(d);
        if (d >= today && firstFromToday < 0)
            firstFromToday = row;
        // Answering false keeps findRow() going to the end, so that later rows are marked too; the
        // row found first is kept in firstFromToday.
        return false;
    });
    return {std::nullopt, firstFromToday};
}

void Form1012::markerDager()
{
    const Entry found = markDays();
    Data1.refresh();
    data::Recordset& rs = Data1.recordset();
    if (rs.recordCount() == 0)
        return;
    // The table was read again, unchanged: the entry found is still there.
    if (found.key)
        rs.setBookmark(*found.key);
    else if (found.row >= 0)
        rs.moveTo(found.row);
    else
        Data1.moveLast();
    // Leaves the record open, as goToFirstFrom() does, so that the next writeCurrent() finds an
    // edit to store.
    rs.edit();
}

void Form1012::openFromCard()
{
    // A date being chosen or an entry being edited stays as it is: the
    // window only comes to the front.
    if (state_ == State::Browsing) {
        // Refresh comes before the search, as row numbers count only for the rows as last read.
        Data1.refresh();
        goToFirstFrom(day(rt::today()));
    }
    app().showForm(*this);
    fitGrid();
}

void Form1012::fitGrid()
{
    const int n = Data1.recordset().recordCount();
    // Going from 9 to 10 entries leaves the grid at 7180; an empty list also keeps the height it
    // had.
    if (n >= 1 && n <= static_cast<int>(std::size(kGridHeights)))
        DBGrid1.setHeight(kGridHeights[n - 1]);
}

// ---------------------------------------------------------------- states

void Form1012::setState(State s)
{
    // The text boxes are not in the list below, so they stay visible in every state. In Choosing
    // and Editing "Tillbaka" is hidden along with the arrows and the grid.
    state_ = s;
    const bool browsing = s == State::Browsing;
    for (forms::Control* c : std::initializer_list<forms::Control*>{&MonthView2, &Command31, &Command26, &Command10,
                                                                   &Command29, &Command1, &Command2, &Command4,
                                                                   &DBGrid1})
        c->setVisible(browsing);
    MonthView1.setVisible(s == State::Choosing);
    Command32.setVisible(s == State::Editing);
}

void Form1012::writeCurrent()
{
    data::Recordset& rs = Data1.recordset();
    // An entry begun with addNew() or edit() goes straight to update(). Otherwise the current
    // record is opened first, and with no current record, as in an empty list, there is nothing to
    // write.
    if (rs.editMode() == data::EditMode::None) {
        if (!rs.hasCurrent())
            return;
        rs.edit();
    }
    rs.update();
}

void Form1012::reportFailure(const std::exception& e)
{
    // The general notice is shown only when reportStorageFailure() answers false, so one failure
    // does not bring up both.
    if (!messages::reportStorageFailure(app(), e, "Ändringar kan inte sparas", "Det du skrev finns kvar i fönstret."))
        app().show<FormMsgF1012>();
}

void Form1012::browse(data::DataControl::Arrow arrow, bool tell)
{
    try {
        common::moveAndEdit(Data1, arrow);
    } catch (const std::exception& e) {
        if (tell)
            reportFailure(e);
    }
}

// A day of the browse calendar: the first entry dated on it or later.
void Form1012::MonthView2_DateClick(double clicked)
{
    try {
        Data1.refresh();
        goToFirstFrom(day(clicked));
        common::moveFocus(&Text10);
    } catch (const std::exception&) {
        // Stops in the state reached.
    }
}

// A double click: the entry of the day, or a new entry of it.
void Form1012::MonthView2_DateDblClick(double clicked)
{
    try {
        // An entry that exists is shown without leaving Browsing; only a new one goes on to
        // Editing with its "Spara" button.
        if (goToOrAdd(clicked)) {
            common::moveFocus(&Text10);
            return;
        }
        // The focus leaves the calendar before setState() hides it.
        common::moveFocus(&Text10);
        setState(State::Editing);
    } catch (const std::exception&) {
        // Stops in the state reached.
    }
}

bool Form1012::goToOrAdd(double clicked)
{
    // The order matters. The entry being left is stored first, and if that throws, nothing has
    // moved. The refresh then brings the stored rows in, and only after it is the row number from
    // findRow() valid for moveTo().
    writeCurrent();
    Data1.refresh();
    const double wanted = day(clicked);
    const int row = findRow([wanted](int, double d) { return d == wanted; });
    data::Recordset& rs = Data1.recordset();
    if (row >= 0) {
        rs.moveTo(row);
        rs.edit();
        return true;
    }
    rs.addNew();
    // Text6 is bound to Dato, so this sets the date of the new record. Nothing is stored until a
    // later writeCurrent().
    Text6.setText(rt::shortDate(wanted));
    return false;
}

void Form1012::Command1_Click()
{
    try {
        // Makes the calendar visible before it is given the focus, which a hidden control cannot
        // take.
        setState(State::Choosing);
        MonthView1.setFocus();
        help.show(kHelpPlace, "Välj önskat datum för Att Göra posten. Om det redan är något registrerat på detta "
                              "datum så kommer du att komma till den posten och kan redigera den.");
    } catch (const std::exception& e) {
        reportFailure(e);
    }
}

void Form1012::MonthView1_DateClick(double clicked)
{
    try {
        // The answer is not used: whether found or new, the entry is edited and finished with
        // "Spara". If this throws, state_ is still Choosing and the calendar stays up for another
        // try.
        goToOrAdd(clicked);
        common::moveFocus(&Text10);
        MonthView1.setVisible(false);
        // Set directly instead of through setState(): Choosing has already hidden the browse
        // controls, so only the calendar and "Spara" have to change.
        state_ = State::Editing;
        Command32.setVisible(true);
        help.show(kHelpPlace, "Välj Spara för att spara posten.");
    } catch (const std::exception&) {
        // Stops in the state reached.
    }
}

void Form1012::Command32_Click()
{
    // With the date calendar still up no day has been chosen, so there is no entry to save.
    if (MonthView1.visible())
        return;
    try {
        // If the write throws, the steps below are skipped: the state stays Editing and the typed
        // text can be corrected and saved again.
        writeCurrent();
        Data1.refresh();
        goToFirstFrom(day(rt::today()));
        setState(State::Browsing);
        common::moveFocus(&Text10);
        help.hide();
        fitGrid();
        // Comes after the write, so that the day of a new entry is among those marked.
        markerDager();
    } catch (const std::exception& e) {
        reportFailure(e);
    }
}

void Form1012::checkDate()
{
    // While FormMsgF53 is up no further report is made. An empty date box is reported like any
    // other text that is not a date.
    if (messages::isShown<messages::FormMsgF53>(app()) || rt::isDate(Text6.text()))
        return;
    messages::reportNoDate(app(), "1012-6");
}

void Form1012::deleteCurrent(forms::Form& question)
{
    try {
        // False means that the entry was not removed; the question closes and the list stays as it
        // is.
        if (!kEntries.removeCurrent(app(), Data1.recordset())) {
            question.unload();
            return;
        }
        // The record that is current after the removal is opened for editing, like after any other
        // move. A throw here or in the removal leaves the question open.
        Data1.recordset().edit();
        question.unload();
        fitGrid();
    } catch (const std::exception& e) {
        reportFailure(e);
    }
}

// ---------------------------------------------------------------- Form1013

Form1013::Form1013(forms::Application& app) : Form(app, "Form1013")
{
    messages::lookAsNotice(*this, "Ta Bort Att Göra", 5535, 1620);
    messages::placeLabel(Label1, 240, 240, 5055, 375, "Önskar du att ta bort Att Göra posten ?");
    Label1.setFont(common::arial(9.75, true));
    Label1.setAlignment(2);
    common::placeButton(Command1, "Ta Bort", 960, 900, 1455, 420);
    common::placeButton(Command2, "Tillbaka", 3120, 900, 1455, 420);
    Command2.setCancel(true);
    Command1.Click.set([this] {
        // The list may have been closed while the question stood; then the question just closes.
        // Otherwise it passes itself on, and deleteCurrent() unloads it.
        if (this->app().isLoaded<Form1012>())
            this->app().form<Form1012>().deleteCurrent(*this);
        else
            unload();
    });
    Command2.Click.set([this] { unload(); });
}

void Form1013::Form_Load() { centre(); }

// ---------------------------------------------------------------- FormMsgF1012

FormMsgF1012::FormMsgF1012(forms::Application& app) : Form(app, "FormMsgF1012")
{
    messages::lookAsNotice(*this, "Ändringar kan inte sparas", 9135, 1740);
    setPicture(common::backgroundPicture());
    messages::placeLabel(Label1, 240, 240, 8655, 375,
                         "Ändringar kan inte sparas. Checka att datumet inte är blank och att inte för många tecken "
                         "har använts.");
    Label1.setForeColor(common::kNavy);
    messages::placeLabel(Label2, 240, 740, 6900, 375, "Vänligen korrigera detta så kommer det att fungera.");
    Label2.setForeColor(common::kNavy);
    messages::backButton(Command2, 7440, 1080);
    Command2.Click.set([this] { unload(); });
}

void FormMsgF1012::Form_Load() { centre(250); }

ZK_WINDOW(Form1012);
ZK_WINDOW(Form1013);
ZK_WINDOW(FormMsgF1012);

} // namespace zk::followup
