/*
 * Shows stored time lists in grids, prints them, and passes a chosen one to the editor. Each
 * window is laid out and wired in its constructor; after that the events drive it. The two grid
 * windows share the layout and the row printing, and both bind hidden controls to their data
 * control, so the row selected in the grid, the list opened and the rows printed all come from the
 * same current record. Opening a list goes through visTidlista, and a window gives way only when
 * that returns true. The search window turns its choices into one criterion for visUrval. The work
 * table behind Form141 has to be filled before visListor runs, because visListor counts what is
 * there.
 */
#include "timereg/time_list_overview.h"

#include "app/menu_actions.h"
#include "common/control_lists.h"
#include "common/look.h"
#include "common/printouts.h"
#include "common/record_walk.h"
#include "common/work_tables.h"
#include "messages/notice_look.h"
#include "platform/data/recordset.h"
#include "platform/forms/window_registry.h"
#include "platform/printing/printer.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "timereg/grid_rows.h"
#include "timereg/list_fill.h"
#include "timereg/time_list_editor.h"
#include "timereg/time_list_windows.h"
#include "timereg/time_settings.h"

#include <exception>

namespace zk::timereg {

namespace {

using messages::placeLabel;
using printing::Spc;
using printing::Tab;
using printing::Zone;

constexpr const char* kTimeFile = "c:\\Tavrino\\time.mdb";
// Captions by column position: heading i stands over column i, so this order has to follow the
// first six fields of the grid's source. Index 4, "Totalsumma", stands over Totsum in the
// overview's SELECT.
const char* const kHeadings[] = {"Listnr", "Utförare", "Uppdrag", "Totalt timmar", "Totalsumma", "Namn"};

// The grid of lists under its six headings, one list a row, read only.
void layOutListGrid(forms::DataGrid& grid, data::DataControl& data, forms::ControlArray<forms::Label>& headings,
                    int columnWidth, int top, int height)
{
    // The record selectors take 270 from the grid's left edge at 120, so column i begins at 390 +
    // columnWidth * i and its heading 90 further in. With a width of 1830, column 2 begins at 4050
    // and its heading at 4140.
    for (int i = 0; i < 6; ++i) {
        placeLabel(headings[i], 480 + columnWidth * i, top - 270, columnWidth, 255, kHeadings[i]);
        headings[i].setFont(common::arial(9, true));
    }
    // Wide enough for the record selectors and the six columns, no more:
    // the lists' other fields stay out of sight.
    grid.move(120, top, 270 + columnWidth * 6, height);
    grid.setSource(&data);
    // The labels placed above serve as the headings, so the grid's own are turned off.
    grid.columnHeaders = false;
    grid.allowUpdate = false;
    grid.allowAddNew = false;
    // Deleting is the one change the grid lets through. It acts on the records of the given data
    // control: timer in the overview, the work table Forfallet in Form141.
    grid.allowDelete = true;
    grid.defaultColumnWidth = columnWidth;
    grid.rowHeight = 240;
    grid.setBackColor(common::kLightBlue);
}

// The six boxes come in the order of the printed columns and must be bound to this same data
// control, since their texts are read as it moves.
void printListRows(printing::Printer& p, data::DataControl& data, const forms::TextBox* fields[6])
{
    // The stops 4, 15, 42, 81, 91 and 101 are repeated in the row print below; a column moved in
    // one place has to be moved in the other.
    common::printHeadings(p, 9, {Tab(4), "Listnr", Tab(15), "Utförare", Tab(42), "Uppdrag", Tab(81), "Timmar",
                                 Tab(91), "Summa", Tab(101), "Namn"});
    common::ruleBox(p, 12100);
    common::emptyLine(p, 1);
    p.setFontSize(9);
    p.setForeColor(forms::qbColor(0));
    // A register without lists prints its headings without rows.
    data::Recordset& rs = data.recordset();
    // Both flags are true together only for an empty recordset; one alone just means a position
    // before the first or after the last record.
    if (!(rs.bof() && rs.eof())) {
        // Nothing is read from the recordset directly: each step makes another record current, the
        // bound boxes take its values, and the lambda prints their texts.
        common::walkRecords(data, [&] {
            p.print(Tab(1), " ", Tab(4), fields[0]->text(), Tab(15), fields[1]->text(), Tab(42), fields[2]->text(),
                    Tab(81), fields[3]->text(), Tab(91), fields[4]->text(), Tab(101), fields[5]->text());
        });
    }
    common::setPen(p, 10, 1);
    common::ruleBox(p, 12100);
    common::emptyLine(p, 1);
    common::emptyLine(p, 9);
}

} // namespace

// ---------------------------------------------------------------- Form129

Form129::Form129(forms::Application& app) : Form(app, "Form129")
{
    setCaption("Tidlista Översikt");
    setClientSize(11700, 8400);
    setFont(common::arial(9));
    minButton = false;
    maxButton = false;

    Data1.setDatabaseName(kTimeFile);
    // The six fields the grid and the printout show, in the table's order.
    Data1.setRecordSource("SELECT Listenr, Utforer, Oppdrag, Tottimer, Totsum, Navn FROM timer");
    Data1.setVisible(false);
    // Six columns of 1830 and the selectors make the grid 11250 wide. From 120 it ends at 11370,
    // inside the client width of 11700.
    layOutListGrid(DBGrid1, Data1, Label12, 1830, 600, 6750);
    // Listenr is bound twice: Text1 serves the printout, Label3 is what goToList reads. The box
    // numbers do not follow the column order, so Command2_Click has to list the boxes by hand.
    common::bindHiddenFields(Data1, {{&Text1, "Listenr"},
                                     {&Text4, "Utforer"},
                                     {&Text3, "Oppdrag"},
                                     {&Text7, "Tottimer"},
                                     {&Text5, "Totsum"},
                                     {&Text2, "Navn"},
                                     {&Label3, "Listenr"}});
    const std::string savedNot = "Ändringar kan inte sparas. Tänk på att namn måste vara uppgivet och att inte "
                                 "bokstäver är använda där endast tal kan användas.";
    // Inside the constructor the parameter app hides the member function, hence this->app(). The
    // text is captured by value because the local string ends with the constructor while the
    // handlers live on.
    Data1.Error.set([this, savedNot](int, int&) { this->app().msgBox(savedNot); });
    DBGrid1.Error.set([this, savedNot](int, int&) { this->app().msgBox(savedNot); });
    DBGrid1.DblClick.set([this] { goToList(); });
    // A list deleted here that the editor shows: the editor leaves it, and
    // what was typed into it, as the user comes back to it.
    Data1.Validate.set([this](int action, int&) {
        // Validate is raised for other actions than deleting too, so those are let past. It comes
        // before the deletion is carried out, while Data1 still stands on the list, which is why
        // its Listenr can still be read here.
        if (action != data::action::Delete || !this->app().isLoaded<Form105>())
            return;
        tryEach([this] {
            this->app().form<Form105>().deletingList(rt::clng(Data1.recordset().text("Listenr")));
        });
    });

    placeLabel(Label9, 360, 7620, 1200, 255, "Sökfönster:");
    Label9.setForeColor(common::kDarkRed);
    Text9.move(1560, 7560, 1500, 315);
    common::placeButton(Command2, "Skriv Ut", 5400, 7500, 1500, 495);
    common::placeButton(Command3, "Gå till Lista", 7080, 7500, 1500, 495);
    common::placeButton(Command1, "Tillbaka", 8760, 7500, 1500, 495);
    common::setTabOrder({&Text9, &DBGrid1, &Command3, &Command2, &Command1});

    Text9.GotFocus.set([] { app::faa_fokus(); });
    // The search runs at each keystroke and goes to the first record, in the recordset's order,
    // whose number is at least the typed one. With lists 3, 40 and 130, typing 125 passes list 3
    // (for 1) and list 40 (for 12) and ends on 130. An emptied box or letters make clng throw, and
    // the grid stays where it was.
    Text9.Change.set([this] {
        try {
            const std::int32_t number = rt::clng(Text9.text());
            Data1.recordset().findFirst(data::Criteria("Listenr", ">=", data::Value(std::int64_t(number))));
        } catch (const std::exception&) {
        }
    });
    Command3.Click.set([this] { goToList(); });
    Command2.Click.set([this] { Command2_Click(); });
    Command1.Click.set([this] { unload(); });
}

void Form129::Form_Load() { centre(250); }

void Form129::Form_Activate()
{
    tryEach([this] {
        // Moving to the last record of an empty recordset is an error, so an empty register is
        // left alone.
        data::Recordset& rs = Data1.recordset();
        if (!(rs.bof() && rs.eof()))
            rs.moveLast();
    });
}

// The editor on the chosen list; the overview closes once it stands there.
void Form129::goToList()
{
    // Label3 follows the current record, so the row selected in the grid decides which list opens.
    // It is blank when there is no record, and then nothing happens. A false result or an
    // exception leaves the overview open for another choice.
    try {
        if (Label3.caption().empty())
            return;
        if (visTidlista(app(), WhichList::number(rt::clng(Label3.caption()))))
            unload();
    } catch (const std::exception&) {
    }
}

// "Skriv Ut": every list in the table's order, one document per copy.
void Form129::Command2_Click()
{
    // In the order of the printed columns, not of the box numbers: number, performer, assignment,
    // hours, sum, name.
    const forms::TextBox* fields[6] = {&Text1, &Text4, &Text3, &Text7, &Text5, &Text2};
    try {
        common::printCopies(app(), [&](printing::Printer& p) {
            p.setFontName("Arial");
            p.setFontItalic(false);
            common::printTitle(p, {Zone, Spc(9), "Tidlista Översikt"});
            common::ruleBox(p, 12100);
            common::emptyLine(p, 1);
            common::emptyLine(p, 10);
            printListRows(p, Data1, fields);
        });
    } catch (const std::exception& e) {
        common::reportPrintFailure(app(), e, "Översikten kunde inte skrivas ut");
    }
}

// ---------------------------------------------------------------- Form141

Form141::Form141(forms::Application& app) : Form(app, "Form141")
{
    // Only the starting caption: visListor replaces it when the fill brings one of its own, and
    // the printout takes its title from whatever stands there.
    setCaption(kCaption);
    setClientSize(11700, 8400);
    setFont(common::arial(9));
    // Without a control box the title bar has no close button, so the user leaves through the
    // buttons, which run emptyAndClose.
    controlBox = false;

    Data1.setDatabaseName(kTimeFile);
    // The table itself is the source here, without a field list as in the overview, so the table's
    // own field order decides which columns stand under the six headings.
    Data1.setRecordSource("Forfallet");
    Data1.setVisible(false);
    layOutListGrid(DBGrid1, Data1, Label12, 1850, 600, 6510);
    common::bindHiddenFields(Data1, {{&Text1, "Listenr"},
                                     {&Text2, "Utforer"},
                                     {&Text3, "Oppdrag"},
                                     {&Text4, "Tottimer"},
                                     {&Text5, "Totsum"},
                                     {&Text6, "Navn"},
                                     {&Label3, "Listenr"}});
    DBGrid1.DblClick.set([this] { goToList(); });

    placeLabel(Label20, 360, 7200, 5000, 450,
               "För att gå till en lista; Markera den lista som du vill gå till och klicka Gå till Tidlista.");
    placeLabel(Label5, 5520, 7200, 1400, 255, "Totalt timmar:");
    // This total and Label4 below stay blank until visListor writes the sums it is given.
    placeLabel(Label2, 6960, 7200, 1800, 255, "");
    placeLabel(Label1, 5520, 7500, 1400, 255, "Totalt kr:");
    placeLabel(Label4, 6960, 7500, 1800, 255, "");
    for (forms::Label* total : {&Label2, &Label4})
        total->setFont(common::arial(9, true));
    common::placeButton(Command3, "Gå till Tidlista", 360, 7800, 1800, 495);
    common::placeButton(Command2, "Skriv Ut", 5520, 7800, 1500, 495);
    common::placeButton(Command4, "Tillbaka", 8760, 7800, 1500, 495);
    common::setTabOrder({&DBGrid1, &Command3, &Command2, &Command4});

    Command3.Click.set([this] { goToList(); });
    Command2.Click.set([this] { Command2_Click(); });
    // Hidden first, so that the rows do not vanish before the user's eyes. If the emptying fails,
    // the window is still loaded, and the next visListor finds it so and refreshes its data.
    Command4.Click.set([this] {
        hide();
        emptyAndClose();
    });
}

void Form141::Form_Load() { centre(); }

// The work table down to its first row, then the window closes. An error
// while emptying leaves the window loaded (hidden after "Tillbaka").
void Form141::emptyAndClose()
{
    // The recordset belongs to Data1, a member of this window, so the rows have to go before the
    // window is unloaded.
    try {
        common::keepFirstRow(Data1.recordset());
    } catch (const std::exception&) {
        return;
    }
    unload();
}

void Form141::goToList()
{
    // The number is read and the list opened before the work table is emptied, because deleting
    // rows changes the current record and with it Label3. On every early return the rows stay, so
    // another list can be chosen.
    try {
        if (Label3.caption().empty())
            return;
        if (!visTidlista(app(), WhichList::number(rt::clng(Label3.caption()))))
            return;
    } catch (const std::exception&) {
        return;
    }
    emptyAndClose();
}

// "Skriv Ut": the selection under the window's caption, with its totals.
void Form141::Command2_Click()
{
    // Here the box numbers do follow the columns, unlike in Form129, so the two arrays are not
    // interchangeable.
    const forms::TextBox* fields[6] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6};
    try {
        common::printCopies(app(), [&](printing::Printer& p) {
            p.setFontName("Arial");
            p.setFontItalic(false);
            common::printTitle(p, {Zone, Spc(7), caption()});
            common::ruleBox(p, 12100);
            common::emptyLine(p, 1);
            common::emptyLine(p, 10);
            printListRows(p, Data1, fields);
            // The totals are the captions visListor wrote, not a sum over the printed rows. Size
            // and colour are set back afterwards, since a printer keeps them until they are
            // changed.
            p.setFontSize(14);
            p.setForeColor(forms::qbColor(1));
            p.print(Tab(4), "Totalt timmar: ", Label2.caption());
            p.print(Tab(4), "Totalt kr: ", Label4.caption());
            p.setFontSize(10);
            p.setForeColor(forms::qbColor(0));
        });
    } catch (const std::exception& e) {
        common::reportPrintFailure(app(), e, "Listorna kunde inte skrivas ut");
    }
}

// ---------------------------------------------------------------- Form231

Form231::Form231(forms::Application& app) : Form(app, "Form231")
{
    setCaption("Tidlistor Översikt");
    setClientSize(6000, 4800);
    setFont(common::arial(9));
    minButton = false;
    maxButton = false;

    placeLabel(Label2, 240, 120, 5520, 675,
               "Välj vad du vill söka på och skriv in exakt söktext. Tänk på att det är skillnad på stora och små "
               "bokstäver.");
    // The frame holds its caption and the seven choices, placed within it.
    Frame5.move(240, 900, 2400, 2700);
    placeLabel(Label23, 120, 120, 1200, 255, "Sök på:");
    Label23.setContainer(&Frame5);
    Label23.setFont(common::arial(9, true));
    forms::OptionButton* options[] = {&Option1, &Option2, &Option3, &Option6, &Option4, &Option7, &Option8};
    const char* captions[] = {"Utförare", "Uppdrag", "Kund", "Postnr", "Ort", "Referens", "Kundnummer"};
    // Buttons and captions are paired by index, and Option6 stands before Option4 so that the
    // postcode comes above the town. The last button begins at 420 + 320 * 6 = 2340 and ends at
    // 2625, within the frame's height of 2700. Sharing the frame makes the seven one group, where
    // choosing one clears the others.
    for (int i = 0; i < 7; ++i) {
        options[i]->move(240, 420 + 320 * i, 1900, 285);
        options[i]->setCaption(captions[i]);
        options[i]->setContainer(&Frame5);
    }
    // A choice is set from the start, so a search can be made at once.
    Option1.setValue(true);
    placeLabel(Label1, 2880, 1260, 900, 255, "Söktext:");
    Text12.move(2880, 1560, 2880, 315);
    common::placeButton(Command20, "Sök", 2880, 2100, 1335, 420);
    common::placeButton(Command11, "Tillbaka", 2880, 3900, 1335, 420);
    common::setTabOrder({&Text12, &Command20, &Command11, &Option1, &Option2, &Option3, &Option6, &Option4, &Option7,
                         &Option8});
    Command20.Click.set([this] { Command20_Click(); });
    Command11.Click.set([this] { unload(); });
}

void Form231::Form_Load() { centre(); }

// "Sök": the lists whose chosen field is the search text (bound, as typed,
// letter case aside) gathered into the list window; this window closes
// once that shows them, and stays with its text when nothing was found.
void Form231::Command20_Click()
{
    struct Choice {
        forms::OptionButton* option;
        const char* field;
        const char* caption;
    };
    // Each button is tied to the field it searches and to the beginning of the result window's
    // caption. A new choice needs a row here as well as a button in the constructor.
    const Choice choices[] = {{&Option1, "Utforer", "Tidlistor, Utförare: "},
                              {&Option2, "Oppdrag", "Tidlistor, Uppdrag: "},
                              {&Option3, "Navn", "Tidlistor, Kund: "},
                              {&Option6, "Postnr", "Tidlistor, Postnr.: "},
                              {&Option4, "Sted", "Tidlistor, Ort: "},
                              {&Option7, "ref", "Tidlistor, Referens: "},
                              {&Option8, "knr", "Tidlistor, Kundnummer: "}};
    // The first row is the fallback should no button be set.
    const Choice* chosen = &choices[0];
    for (const Choice& choice : choices)
        if (choice.option->value())
            chosen = &choice;
    // The same text is both the value sought and the end of the caption: "Lund" with Option4
    // searches Sted for "Lund" and gives "Tidlistor, Ort: Lund".
    const std::string text = Text12.text();
    if (visUrval(app(), {data::Criteria(chosen->field, "=", text), "Kan inte finna något med denna text",
                         "Det finns inte något registrerat med denna söktext.", chosen->caption + text}))
        unload();
}

// ---------------------------------------------------------------- openers

void visTidlistaOversikt(forms::Application& app)
{
    // Loaded without being shown: the editor takes the standard work type of a new line from this
    // form's Text19.
    app.load<Form106>();
    Form129& overview = app.show<Form129>();
    tryEach([&] { app::fitGrid(overview.DBGrid1, overview.Data1.recordset().recordCount(), kOverviewGridHeights); });
}

void visOlikaListor(forms::Application& app) { app.show<Form231>(); }

void visListor(forms::Application& app, const std::string& caption, rt::Currency hours, rt::Currency amount)
{
    // Asked before show, which loads the window and would make the answer true every time. A
    // window that was already open still holds the records of the previous fill and has to read
    // the work table again.
    const bool wasOpen = app.isLoaded<Form141>();
    Form141& lists = app.show<Form141>();
    if (wasOpen)
        lists.Data1.refresh();
    // The amount goes to Label4 and the hours to Label2, the reverse of the parameter order. The
    // pattern gives two decimals, and its # places are not padded with zeros.
    lists.Label4.setCaption(rt::format(amount, "###,###,###.00"));
    lists.Label2.setCaption(rt::format(hours, "###,###,###.00"));
    // An empty caption leaves the one the window has, which is kCaption after a fresh load.
    if (!caption.empty())
        lists.setCaption(caption);
    // Comes after the refresh, so that the grid's height is fitted to the count of the new fill
    // and not of the old one.
    app::fitGrid(lists.DBGrid1, lists.Data1.recordset().recordCount(), kListWindowGridHeights);
}

ZK_WINDOW(Form129);
ZK_WINDOW(Form141);
ZK_WINDOW(Form231);

} // namespace zk::timereg
