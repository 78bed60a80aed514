#include "timereg/activity_register.h"

#include "common/control_lists.h"
#include "common/key_filters.h"
#include "common/length_check.h"
#include "common/look.h"
#include "common/printouts.h"
#include "common/record_walk.h"
#include "common/register_minimum.h"
#include "common/step_off_record.h"
#include "common/type_ahead.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "messages/notice_look.h"
#include "messages/storage_failure.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "platform/system/text.h"
#include "app/menu_actions.h"
#include "timereg/grid_rows.h"
#include "timereg/time_main_window.h"

#include <algorithm>
#include <exception>

namespace zk::timereg {

namespace {

constexpr const char* kTimeFile = "c:\\Tavrino\\time.mdb";

const common::RegisterMinimum kActivities{
    "Vänligen lägg in fler Aktiviteter",
    "Av tekniska orsaker måste det alltid vara minst 3 Aktiviteter i registret. Vänligen lägg",
    "därför in fler Aktiviteter innan du tar bort denna Aktivitet."};

} // namespace

Form113::Form113(forms::Application& app) : Form(app, "Form113")
{
    setCaption("Aktivitets Register");
    setClientSize(11730, 8025);
    setFont(common::arial(9));
    setPicture(common::backgroundPicture());

    messages::placeLabel(Label5, 30, 0, 11745, 915, "Aktivitets Register");
    Label5.setFont(common::arial(36, true));
    Label5.setForeColor(common::kDarkRed);
    Label5.setAlignment(2);
    const struct {
        int left, width;
        const char* caption;
    } headings[] = {{720, 930, "Aktivitet"}, {7520, 930, "Typ"}, {8010, 1290, "Information"}};
    for (int i = 0; i < 3; ++i) {
        messages::placeLabel(Label12[i], headings[i].left, 960, headings[i].width, 255, headings[i].caption);
        Label12[i].setFont(common::arial(9));
    }

    Data1.setDatabaseName(kTimeFile);
    Data1.setRecordSource("Produkter");
    Data1.setOrderBy("Aktivitet");
    Data1.setVisible(false);
    Data1.Error.set([this](int, int&) { this->app().show<messages::FormMsgF113>(); });

    DBGrid1.move(120, 1200, 11490, 4590);
    DBGrid1.setSource(&Data1);
    DBGrid1.columnHeaders = false;
    DBGrid1.allowUpdate = true;
    DBGrid1.allowDelete = true;
    DBGrid1.allowAddNew = false;
    // The columns under their headings: the name up to "Typ", the type up to
    // "Information", the information the rest.
    DBGrid1.columnWidths = {7100, 490};
    DBGrid1.defaultColumnWidth = 3480;
    DBGrid1.setBackColor(common::kLightBlue);
    DBGrid1.Error.set([this](int, int&) { this->app().show<messages::FormMsgF113>(); });
    DBGrid1.DblClick.set([this] { showCurrentDetails(); });

    common::placeButton(Command4, "Ny Aktivitet", 1410, 6000, 1185, 525);
    common::placeButton(Command2, "Ta Bort Aktivitet", 1410, 6540, 1185, 525);
    common::placeButton(Command5, "Visa detaljer", 1410, 7080, 1185, 525);
    messages::placeLabel(Label2, 2760, 6240, 1095, 225, "Aktivitet");
    Text1.move(3840, 6240, 3615, 225);
    messages::placeLabel(Label6, 2760, 6480, 1095, 225, "Typ");
    Text4.move(3840, 6480, 465, 225);
    messages::placeLabel(Label7, 2760, 6720, 1095, 225, "Information");
    Text14.move(3840, 6720, 3615, 225);
    common::bindFields(Data1, {{&Text1, "Aktivitet"}, {&Text4, "Type"}, {&Text14, "Informasjon"}});
    common::placeButton(Command1, "OK", 2760, 7320, 1005, 315);
    common::placeButton(Command6, "Avbryt", 3840, 7320, 945, 315);
    common::placeButton(Command3, "Tillbaka", 4860, 7320, 945, 315);
    hideDetails();
    common::placeButton(Command7, "Tillbaka", 9000, 6000, 1395, 495);
    common::placeButton(Command8, "Skriv Ut", 9000, 6600, 1395, 495);
    for (forms::CommandButton* b : {&Command4, &Command2, &Command5, &Command1, &Command6, &Command3, &Command7,
                                    &Command8})
        b->setFont(common::arial(9));
    messages::placeLabel(Label9, 6960, 7440, 1215, 225, "Sökfönster:");
    Label9.setFont(common::arial(9.75));
    Label9.setForeColor(common::kDarkRed);
    Text9.move(8400, 7440, 2025, 285);
    common::setTabOrder({&Text9, &DBGrid1, &Text1, &Text4, &Text14, &Command1, &Command6, &Command3, &Command4,
                         &Command2, &Command5, &Command7, &Command8});

    // The fields take every character; Enter goes down the group to "OK".
    common::applyKeys(Text1, {.dropBarAndQuote = false, .next = &Text4});
    common::applyKeys(Text4, {.dropBarAndQuote = false, .next = &Text14});
    common::applyKeys(Text14, {.dropBarAndQuote = false, .next = &Command1});
    common::lengthOnLeave(Text1, {50, messages::tooLongText("Aktivitet", 50), "113-1"});
    common::lengthOnLeave(Text14, {50, messages::tooLongText("Information", 50), "113-14"});
    Text4.LostFocus.set([this] {
        const std::string& type = Text4.text();
        if (type.empty()) {
            Text4.setText("1");
        } else if (!rt::isNumeric(type)) {
            messages::reportNotNumber(this->app(), "Fältet Typ måste vara ett tal.", "113-4");
        } else if (text::length(type) > 1) {
            messages::reportTooLong(this->app(), "Fältet Typ skall ha 1 tecken. (1, 2 eller 3.)", text::length(type),
                                    "113-4a");
        }
    });

    common::searchField(Text9, Data1, "Aktivitet");
    // A step that leaves the activity being entered (the search, the grid,
    // the printout, "Visa detaljer", "Ny Aktivitet") stores it first, as "OK" does, and
    // closes the entry, so that the entry never goes on over another
    // activity; a new activity "OK" refuses stops the step and stays open.
    // Left with "Avbryt" the entry is closed and the pending activity is
    // written as any move writes it.
    Data1.setFinishNewRecord([this] { return !Command1.visible() || newActivityStored(); });
    // Entering the search selects as much of it as the current name is long.
    Text9.GotFocus.set([this] {
        Text9.setSelStart(0);
        Text9.setSelLength(std::min(text::length(Text1.text()), text::length(Text9.text())));
    });

    Command4.Click.set([this] { Command4_Click(); });
    Command1.Click.set([this] { newActivityStored(); });
    Command6.Click.set([this] { hideDetails(); });
    Command5.Click.set([this] { showCurrentDetails(); });
    Command3.Click.set([this] { Command3_Click(); });
    Command2.Click.set([this] { this->app().show<FormMsgF59a>(); });
    Command7.Click.set([this] { Command7_Click(); });
    Command8.Click.set([this] { Command8_Click(); });
}

void Form113::Form_Load() { centre(250); }

void Form113::showDetails(bool entering)
{
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label2, &Text1, &Label6, &Text4, &Label7,
                                                                   &Text14})
        c->setVisible(true);
    (entering ? Command1 : Command3).setVisible(true);
    if (entering) {
        Command6.setVisible(true);
        Command3.setVisible(false);
    }
}

// The details of the current activity. While a new activity is being
// entered they are those of an activity of the register: the new one is
// stored first, as "OK" does, and when "OK" refuses it, it stays open and
// nothing more is shown.
void Form113::showCurrentDetails()
{
    if (!Data1.newRecordFinished())
        return;
    showDetails(false);
}

void Form113::hideDetails()
{
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label2, &Text1, &Label6, &Text4, &Label7,
                                                                   &Text14, &Command1, &Command6, &Command3})
        c->setVisible(false);
}

void Form113::fitGrid()
{
    app::fitGrid(DBGrid1, Data1.recordset().recordCount(), kActivityGridHeights);
}

// "Ny Aktivitet": the entry of a new activity; nothing is filled in.
void Form113::Command4_Click()
{
    if (!shownActivityWritten())
        return;
    tryEach([this] {
        showDetails(true);
        Data1.recordset().addNew();
        Text1.setFocus();
    });
}

// What was typed into the shown activity, written before a step off it
// ("Ny Aktivitet", the printout): false when the typing or a new activity
// stays, a failed write told.
bool Form113::shownActivityWritten()
{
    return common::shownRecordWritten(Data1, [this](const std::exception& e) { reportSaveFailure(e); });
}

// "OK": the new activity written, the table read again and the entry
// closed. An empty name is refused, and a save that fails leaves the entry
// open with what was typed: false then.
bool Form113::newActivityStored()
{
    if (Text1.text().empty()) {
        messages::showMsgF55(app(), "Aktivitets namn kan inte vara blankt",
                             "Aktivitets namn kan inte vara blankt. Vänligen korrigera detta.");
        return false;
    }
    try {
        Data1.recordset().update();
        Data1.refresh();
        hideDetails();
        fitGrid();
    } catch (const std::exception& e) {
        reportSaveFailure(e);
        return false;
    }
    return true;
}

// "Tillbaka" of the details: the current activity written, the table read
// again, back to the search.
void Form113::Command3_Click()
{
    try {
        auto& rs = Data1.recordset();
        rs.edit();
        rs.update();
        Data1.refresh();
        hideDetails();
        Text9.setFocus();
    } catch (const std::exception& e) {
        reportSaveFailure(e);
    }
}

void Form113::reportSaveFailure(const std::exception& e)
{
    if (!messages::reportStorageFailure(app(), e, "Ändringar kan inte sparas",
                                        "Ändringarna finns kvar i fönstret och sparas när du försöker igen."))
        app().show<messages::FormMsgF113>();
}

// "Tillbaka": the main window again, once the register has written what was
// typed; a value its file refuses keeps the register open on it.
void Form113::Command7_Click()
{
    forms::Application& program = app();
    if (!program.mayUnload(*this))
        return;
    program.show<Form109>();
    program.unloadForm(*this);
}

// "Skriv Ut": every activity in the register's order, one document per copy.
void Form113::Command8_Click()
{
    using printing::Spc;
    using printing::Tab;
    using printing::Zone;
    // The list is walked from the first activity on: what was typed into
    // the shown activity is written first, and a new activity being entered
    // stored as "OK" does; typing kept, or a new activity refused, stops it.
    if (!shownActivityWritten())
        return;
    forms::Application& program = app();
    try {
        common::printCopies(program, [&](printing::Printer& p) {
            common::printTitle(p, {Zone, Spc(9), "Aktivitets Register"});
            common::ruleBox(p, 12100);
            common::emptyLine(p, 1);
            common::emptyLine(p, 10);
            common::printHeadings(p, 9, {Tab(4), "Aktivitet", Tab(65), "Typ", Tab(80), "Information"});
            common::ruleBox(p, 12100);
            common::emptyLine(p, 1);
            p.setFontSize(9);
            p.setForeColor(forms::qbColor(0));
            common::walkRecords(Data1, [&] {
                p.print(Tab(1), " ", Tab(4), Text1.text(), Tab(65), Text4.text(), Tab(80), Text14.text());
            });
            p.setForeColor(forms::qbColor(10));
            p.setDrawWidth(1);
            common::ruleBox(p, 12100);
            common::emptyLine(p, 1);
            common::emptyLine(p, 10);
        });
    } catch (const std::exception& e) {
        common::reportPrintFailure(program, e, "Aktivitetslistan kunde inte skrivas ut");
    }
}

// ---------------------------------------------------------------- FormMsgF59a

FormMsgF59a::FormMsgF59a(forms::Application& app) : Form(app, "FormMsgF59a")
{
    messages::lookAsNotice(*this, "Vill du Ta Bort ?", 4110, 1545);
    messages::placeLabel(Label1, 240, 240, 3630, 375, "Vill du ta bort aktiviteten ?");
    Label1.setFont(common::arial(9));
    common::placeButton(Command2, "Ja", 240, 720, 1485, 420);
    common::placeButton(Command1, "Nej", 2280, 720, 1485, 420);
    for (forms::CommandButton* b : {&Command2, &Command1})
        b->setFont(common::arial(9.75));
    common::setTabOrder({&Command1, &Command2});
    Command1.setCancel(true);
    Command2.Click.set([this] { Command2_Click(); });
    Command1.Click.set([this] { unload(); });
}

void FormMsgF59a::Form_Load() { centre(250); }

// "Ja": the activity current in the open register goes, unless three or
// fewer remain. With the register closed meanwhile there is none, and no
// register is loaded hidden to delete its first activity.
void FormMsgF59a::Command2_Click()
{
    forms::Application& program = app();
    // While a new activity is being entered no activity of the register is
    // current: the question deletes nothing and leaves the new one open.
    if (program.isLoaded<Form113>() && !program.form<Form113>().Command1.visible()) {
        auto& activities = program.form<Form113>();
        try {
            activities.hideDetails();
            if (kActivities.removeCurrent(program, activities.Data1.recordset()))
                activities.fitGrid();
        } catch (const std::exception& e) {
            if (!messages::reportStorageFailure(program, e, "Aktiviteten kan inte tas bort",
                                                "Aktiviteten finns kvar i registret."))
                program.show<messages::FormMsgF113>();
        }
    }
    unload();
}

ZK_WINDOW(Form113);
ZK_WINDOW(FormMsgF59a);

} // namespace zk::timereg
