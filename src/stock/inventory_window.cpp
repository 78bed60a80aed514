#include "stock/inventory_window.h"

#include "common/key_filters.h"
#include "common/look.h"
#include "common/step_off_record.h"
#include "common/type_ahead.h"
#include "messages/notice_look.h"
#include "messages/storage_failure.h"
#include "platform/data/changed_elsewhere.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/text.h"
#include "stock/inventory_dialogs.h"
#include "stock/location.h"
#include "stock/stock_look.h"
#include "stock/stock_value.h"
#include "stock/stock_window.h"
#include "stock/transfer_windows.h"

#include <iterator>
#include <optional>
#include <utility>

namespace zk::stock {

namespace {

int errorNumber(const std::exception& e)
{
    auto* r = dynamic_cast<const RuntimeError*>(&e);
    return r ? r->number() : err::Database;
}

// The data control's words for the failure (naming a file that cannot be
// opened).
std::string messageOf(const std::exception& e)
{
    auto* r = dynamic_cast<const RuntimeError*>(&e);
    return r ? data::DataControl::messageFor(*r) : data::DataControl::messageFor(err::Database);
}

int g_openings = 0;

// The item's fields with their captions, in the detail panel's order, and
// the location's name: how a refusal names the field to the user.
struct FieldCaption {
    const char* field;
    const char* caption;
};
constexpr FieldCaption kFieldCaptions[] = {
    {"Vare", "Vara"}, {"Info", "Information"}, {"Beholdning", "Behållning"}, {"Pris", "Pris"},
    {"Antall", "Antal"}, {"Enhet", "Enhet"}, {"Navn", "Namn"},
};

std::string captionOf(const std::string& field)
{
    for (const FieldCaption& f : kFieldCaptions) {
        if (field == f.field)
            return f.caption;
    }
    return field;
}

// Runs a handler step that ends silently at its first failure.
template <typename Fn>
void quietly(Fn fn)
{
    try {
        fn();
    } catch (const std::exception&) {
    }
}

} // namespace

Form4013::Form4013(forms::Application& app) : Form(app, "Form4013")
{
    setCaption("Zazid Erudiziduze");
    setClientSize(9480, 6450);
    setFont(common::arial());
    setPicture(common::backgroundPicture());

    messages::placeLabel(Label18, 30, 30, 615, 255, "Namn:");
    Text2.move(690, 0, 2985, 285);
    Text2.bind(Data2, "Navn");
    messages::placeLabel(Label1, 8160, 30, 1425, 290, "Lager 1");
    Label1.setAlignment(2);

    messages::placeLabel(Label13, 600, 330, 1215, 255, "Vara");
    messages::placeLabel(Label14, 2080, 330, 1215, 255, "Information");
    messages::placeLabel(Label10, 3510, 330, 1215, 255, "Behållning");
    messages::placeLabel(Label15, 4980, 330, 1215, 255, "Pris");
    messages::placeLabel(Label16, 6440, 330, 1215, 255, "Antal");
    messages::placeLabel(Label11, 7900, 330, 1215, 255, "Enhet");

    DBGrid1.move(0, 570, 9465, 3600);
    DBGrid1.setSource(&Data1);
    DBGrid1.allowUpdate = true;
    DBGrid1.columnHeaders = false;
    DBGrid1.defaultColumnWidth = 1460;
    DBGrid1.rowHeight = 210;     // the list's height rule counts 210 twips a row
    DBGrid1.setScrollBars(2);

    messages::placeLabel(Label9, 60, 4290, 1035, 255, "Sökfönster:");
    Text9.move(1110, 4260, 2205, 285);

    placeButton(Command2, "Skriv Ut för Inventering", 90, 4710, 1395, 495);
    placeButton(Command10, "Skriv Ut Behållning", 90, 5250, 1395, 495);
    placeButton(Command11, "Summera på skärm", 90, 5790, 1395, 495);
    messages::placeLabel(Label19, 1560, 5820, 1665, 225, "Lagerbehållning i kr:");
    Label19.setVisible(false);
    Text11.move(1530, 6090, 1605, 285);
    Text11.setVisible(false);

    placeButton(Delete, "Ta Bort", 2160, 4620, 1185, 345);
    placeButton(Command4, "Ny", 2160, 5010, 1185, 345);
    placeButton(Command8, "Visa detaljer", 2160, 5400, 1185, 345);

    struct DetailRow { forms::Label* label; forms::TextBox* box; int width; };
    const DetailRow rows[] = {
        {&Label2, &Text1, 2415}, {&Label4, &Text3, 3255}, {&Label8, &Text17, 1245},
        {&Label6, &Text4, 1245}, {&Label3, &Text5, 1245}, {&Label7, &Text14, 1245},
    };
    int top = 4410;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const DetailRow& r = rows[i];
        messages::placeLabel(*r.label, 3450, top, 1035, 225, kFieldCaptions[i].caption);
        r.box->move(4560, top, r.width, 225);
        r.box->bind(Data1, kFieldCaptions[i].field);
        top += 270;
    }
    setDetailVisible(false);

    messages::placeLabel(Label22, 5970, 4950, 1335, 225, "Behållning i kr:");
    Text6.move(5940, 5160, 1215, 285);

    placeButton(Command1, "OK", 3540, 6060, 1005, 315);
    placeButton(Command6, "Avbryt", 4620, 6060, 945, 315);
    placeButton(Command3, "Tillbaka", 5640, 6060, 945, 315);
    Command1.setVisible(false);
    Command6.setVisible(false);
    Command3.setVisible(false);

    placeButton(Command7, "Huvud Menyn", 7890, 4305, 1515, 405);
    Command7.setCancel(true);
    placeButton(Add, "Hämta in varor / Uppdatera priser", 7890, 4755, 1515, 495);
    placeButton(Command9, "Nollställ behållningen", 7890, 5295, 1515, 495);
    placeButton(Command5, "Töm lagret", 7890, 5850, 1515, 405);

    for (forms::Label* l : {&Label5, &Label12, &Label20, &Label21, &Label17})
        l->setVisible(false);
    Data1.setVisible(false);
    Data2.setVisible(false);
    // Form_Unload writes both records and tells a refusal by its field;
    // the close goes on.
    Data1.setWrittenByUnloadHandler(true);
    Data2.setWrittenByUnloadHandler(true);

    // The search field is first in the tab order: it has the focus when the
    // window opens.
    forms::Control* order[] = {&Text9,    &DBGrid1,  &Text2,    &Text1,    &Text3,   &Text17,
                               &Text4,    &Text5,    &Text14,   &Command1, &Command6, &Command3,
                               &Command8, &Command4, &Delete,   &Command2, &Command10, &Command11,
                               &Text6,    &Text11,   &Command7, &Add,      &Command9, &Command5};
    int index = 0;
    for (forms::Control* c : order)
        c->setTabIndex(index++);

    // Keys: the fields handle Enter alone; every other character, "|" and
    // "'" included, goes into them.
    common::searchField(Text9, Data1, "Vare");
    // A step that leaves the item being added (the search, the list, "Ny",
    // the sum, the printouts, the zeroing and emptying questions, the
    // transfer's "Tillbaka") stores it first, as "OK" does, and closes the
    // panel, so that the panel never goes on over another item; an item
    // "OK" refuses stops the step and stays open. Left with "Avbryt" the
    // panel is closed and the pending item is written as any move writes it.
    Data1.setFinishNewRecord([this] { return !Command1.visible() || newItemStored(); });
    const std::pair<forms::TextBox*, forms::Control*> chain[] = {
        {&Text1, &Text3}, {&Text3, &Text17}, {&Text17, &Text4}, {&Text4, &Text5}, {&Text5, &Text14}};
    for (const auto& [box, next] : chain)
        common::applyKeys(*box, {.dropBarAndQuote = false, .next = next});
    common::applyKeys(Text14, {.dropBarAndQuote = false, .enter = common::Enter::Run, .onEnter = [this] {
                                   if (Command1.visible())
                                       common::moveFocus(&Command1);
                                   else if (Command3.visible())
                                       common::moveFocus(&Command3);
                               }});
    // Leaving an empty number field fills it.
    Text17.LostFocus.set([this] { if (Text17.text().empty()) Text17.setText("0"); });
    Text4.LostFocus.set([this] { if (Text4.text().empty()) Text4.setText("0"); });
    Text5.LostFocus.set([this] { if (Text5.text().empty()) Text5.setText("1"); });

    // The data controls' own failures (opening the file at load) go with the
    // window's, each reported once.
    for (data::DataControl* source : {&Data1, &Data2})
        source->Error.set([this, source](int dataErr, int& response) {
            reportDataFailure(dataErr, source->errorMessage());
            response = 0;
        });

    Text9.GotFocus.set([this] { Text9_GotFocus(); });
    DBGrid1.DblClick.set([this] { DBGrid1_DblClick(); });
    // The value box follows the current item: every move in the list, and
    // every cell edit it writes.
    DBGrid1.RowColChange.set([this] { showValue(); });
    Data1.Reposition.set([this] { showValue(); });
    // A cell edit refills the fields from the record; typing into them does
    // not change the value box.
    for (forms::TextBox* box : {&Text17, &Text4})
        box->Change.set([this, box] {
            if (!box->binding()->dataChanged)
                showValue();
        });

    Command1.Click.set([this] { newItemStored(); });
    Command3.Click.set([this] { Command3_Click(); });
    Command4.Click.set([this] { Command4_Click(); });
    Command6.Click.set([this] { Command6_Click(); });
    Command7.Click.set([this] { Command7_Click(); });
    Command8.Click.set([this] { Command8_Click(); });
    Command2.Click.set([this] { Command2_Click(); });
    Command10.Click.set([this] { Command10_Click(); });
    Command11.Click.set([this] { Command11_Click(); });
    Delete.Click.set([this] { this->app().show<FormMsgF64>(); });
    Command9.Click.set([this] { this->app().show<FormMsgF65>(); });
    Command5.Click.set([this] { this->app().show<FormMsgF66>(); });
    Add.Click.set([this] { this->app().show<Form4042>(); });
}

void Form4013::Form_Load()
{
    opening_ = ++g_openings;
    centre(250);
    location_ = locationNumber(chosenLocationText(app()));
    if (location_ != 0) {
        Data1.setDatabaseName(kStockDatabase);
        Data1.setRecordSource(locationTable(location_));
        // The window makes items: an item another program changed
        // meanwhile may keep the typing as a new one, at a move too.
        Data1.setChangedElsewhereWords({.storeAsNew = [this] { Data1.storeShownAsNew(); }});
        Label1.setCaption("Lager " + std::to_string(location_));
    }
    Data2.setDatabaseName(kStockDatabase);
    Data2.setRecordSource("Navn");
}

void Form4013::Form_Activate()
{
    // A broken stock database must not end the program: the first failure
    // is reported, and the window stays usable as far as it can.
    std::optional<std::pair<int, std::string>> failure;
    try {
        try {
            // Brought back over a name the user kept at the close, the
            // typing stays unwritten on its record: not asked again.
            if (!std::exchange(nameKept_, false))
                moveToName();
        } catch (const std::exception& e) {
            // The move writes a name typed: over a name another program
            // stored meanwhile the user is asked, and the typing kept stays
            // on its record.
            const data::WayOn way = carryOutChangedName(e);
            if (way == data::WayOn::OtherFailure)
                throw;
            if (way == data::WayOn::ReadAnew)
                moveToName();
        }
    } catch (const std::exception& e) {
        failure = {errorNumber(e), messageOf(e)};
    }
    try {
        tilpassListe();
    } catch (const std::exception& e) {
        if (!failure)
            failure = {errorNumber(e), messageOf(e)};
    }
    if (failure)
        reportDataFailure(failure->first, failure->second);
}

void Form4013::moveToName()
{
    // Record N of Navn names location N; location 10 uses the last record.
    int n = locationNumber(chosenLocationText(app()));
    auto& names = Data2.recordset();
    if (n == 10) {
        names.moveLast();
    } else if (n != 0) {
        names.moveFirst();
        for (int i = 1; i < n; ++i)
            names.moveNext();
    }
    names.edit();
}

data::WayOn Form4013::carryOutChangedName(const std::exception& e)
{
    const data::WayOn way = data::askChangedElsewhere(app(), e, false);
    if (way == data::WayOn::ReadAnew) {
        if (removedElsewhere(e)) {
            Data2.recordset().cancelUpdate();
            Data2.refresh();
        } else {
            Data2.readAnew();
        }
    }
    return way;
}

void Form4013::Form_QueryUnload(bool& cancel, bool)
{
    // The item being edited or added is written before the window goes. Of
    // an item another program changed or deleted meanwhile the user is
    // asked, and the typing kept keeps the window open; any other refusal
    // is told by Form_Unload, by its field.
    closeFailure_ = nullptr;
    try {
        if (Data1.isOpen())
            Data1.updateRecord();
    } catch (const std::exception& e) {
        const data::WayOn way = carryOutChangedItem(e);
        if (way == data::WayOn::Kept) {
            cancel = true;
            show();
        } else if (way == data::WayOn::OtherFailure) {
            closeFailure_ = std::current_exception();
        }
    }
    // So is the location's name, asked of the same way (without a store as
    // new); any other refusal is told by Form_Unload.
    nameFailure_ = nullptr;
    if (cancel)
        return;
    try {
        if (Data2.isOpen())
            Data2.updateRecord();
    } catch (const std::exception& e) {
        try {
            const data::WayOn way = carryOutChangedName(e);
            if (way == data::WayOn::Kept) {
                cancel = true;
                nameKept_ = app().activeForm() != this;
                show();
            } else if (way == data::WayOn::OtherFailure) {
                nameFailure_ = std::current_exception();
            }
        } catch (const std::exception&) {
            nameFailure_ = std::current_exception();
        }
    }
}

void Form4013::Form_Unload()
{
    // The item being edited or added is written, and the location's name is
    // stored in its record of Navn. Each is written here, once: a refusal is
    // reported and dropped, so the data controls find nothing left to write
    // as the window closes, and the close goes on.
    writeOnClose(Data1, [this] {
        if (const std::exception_ptr failure = std::exchange(closeFailure_, nullptr))
            std::rethrow_exception(failure);
        if (Data1.isOpen())
            Data1.updateRecord();
    });
    writeOnClose(Data2, [this] {
        if (const std::exception_ptr failure = std::exchange(nameFailure_, nullptr))
            std::rethrow_exception(failure);
        auto& names = Data2.recordset();
        names.edit();
        names.update();
    });
}

void Form4013::writeOnClose(data::DataControl& source, const std::function<void()>& write)
{
    try {
        write();
    } catch (const std::exception& e) {
        auto* refusal = dynamic_cast<const RuntimeError*>(&e);
        if (refusal && !refusal->field().empty())
            app().msgBox("Fältet " + captionOf(refusal->field()) + " kunde inte sparas. " +
                             data::DataControl::messageFor(*refusal),
                         forms::mb::Exclamation);
        else
            reportDataFailure(errorNumber(e), messageOf(e));
        quietly([&] {
            auto& records = source.recordset();
            if (records.editMode() != data::EditMode::None)
                records.cancelUpdate();
            source.updateControls();
        });
    }
}

void Form4013::reportDataFailure(int errorNumber, const std::string& message)
{
    if (!reportedFailures_.insert(errorNumber).second)
        return;
    app().msgBox(message.empty() ? data::DataControl::messageFor(errorNumber) : message, forms::mb::Exclamation);
}

void Form4013::tilpassListe()
{
    int n = Data1.recordset().recordCount();
    if (n >= 1 && n <= 16)
        DBGrid1.setHeight(30 + 210 * n);
    else
        DBGrid1.setScrollBars(2);
}

void Form4013::setDetailVisible(bool visible)
{
    for (forms::Control* c : {static_cast<forms::Control*>(&Label2), static_cast<forms::Control*>(&Text1),
                              static_cast<forms::Control*>(&Label4), static_cast<forms::Control*>(&Text3),
                              static_cast<forms::Control*>(&Label8), static_cast<forms::Control*>(&Text17),
                              static_cast<forms::Control*>(&Label6), static_cast<forms::Control*>(&Text4),
                              static_cast<forms::Control*>(&Label3), static_cast<forms::Control*>(&Text5),
                              static_cast<forms::Control*>(&Label7), static_cast<forms::Control*>(&Text14)})
        c->setVisible(visible);
}

void Form4013::showValue()
{
    // A field that is not an amount leaves the box as it was. A move to
    // another item comes here for each of the two fields it fills and again
    // once it has filled them all: the same two texts give the same value,
    // which is worked out once.
    quietly([this] {
        const std::string& holding = Text17.text();
        const std::string& price = Text4.text();
        const std::uint64_t locale = rt::localeGeneration();
        if (!value_.made || value_.holding != holding || value_.price != price || value_.locale != locale) {
            value_.made = false;
            try {
                value_.text = holdingValueText(holding, price);
            } catch (const RuntimeError&) {
                value_.text.reset();
            }
            value_.holding = holding;
            value_.price = price;
            value_.locale = locale;
            value_.made = true;
        }
        if (value_.text)
            Text6.setText(*value_.text);
    });
}

void Form4013::Text9_GotFocus()
{
    Text9.setSelStart(0);
    Text9.setSelLength(text::length(Text1.text()));
}

void Form4013::Command8_Click()
{
    quietly([this] {
        setDetailVisible(true);
        Command3.setVisible(true);
        Command1.setVisible(false);
        Command6.setVisible(false);
        showValue();
    });
}

void Form4013::DBGrid1_DblClick()
{
    setDetailVisible(true);
    Command3.setVisible(true);
}

void Form4013::Command4_Click()
{
    if (!shownItemWritten())
        return;
    quietly([this] {
        setDetailVisible(true);
        Command1.setVisible(true);
        Command6.setVisible(true);
        Command3.setVisible(false);
        Command8.setVisible(false);
        Data1.recordset().addNew();
        Text1.setFocus();
        Text14.setText(Label5.caption());
        Text17.setText(Label12.caption());
        Text4.setText(Label20.caption());
        Text5.setText(Label21.caption());
    });
}

// "OK": the new item stored with its empty numbers filled, the list read
// again and the panel closed. A save refused leaves the panel open with
// what was typed, the refusal told: false then.
bool Form4013::newItemStored()
{
    try {
        // An empty number becomes 0 here; leaving the quantity field empty
        // gives 1 instead (its LostFocus).
        for (forms::TextBox* box : {&Text17, &Text4, &Text5}) {
            if (box->text().empty())
                box->setText("0");
        }
        Label5.setCaption(Text14.text());
        Label12.setCaption(Text17.text());
        Label20.setCaption(Text4.text());
        Label21.setCaption(Text5.text());
        // The new item, or the item being edited; once the user has left it
        // no record is in add or edit mode, and the save fails rather than
        // write the row moved to.
        Data1.recordset().update();
    } catch (const std::exception& e) {
        if (!panelDoneAfter(e))
            return false;
    }
    try {
        Data1.refresh();
        setDetailVisible(false);
        Command1.setVisible(false);
        Command6.setVisible(false);
        Command8.setVisible(true);
        tilpassListe();
    } catch (const std::exception& e) {
        panelDoneAfter(e);
        return false;
    }
    // "OK" has hidden itself, which hands the focus on to the next control
    // in tab order, so a further Enter does not press the hidden "OK" again.
    return true;
}

void Form4013::Command6_Click()
{
    // Neither saves nor discards: what was typed stays in the current record
    // and is written when the record is left or the window closes.
    setDetailVisible(false);
    Command3.setVisible(false);
    Command1.setVisible(false);
    Command6.setVisible(false);
    Command8.setVisible(true);
}

void Form4013::Command3_Click()
{
    try {
        auto& items = Data1.recordset();
        items.edit();
        items.update();
    } catch (const std::exception& e) {
        if (!panelDoneAfter(e))
            return;
    }
    quietly([this] {
        setDetailVisible(false);
        Command1.setVisible(false);
        Command6.setVisible(false);
        Command3.setVisible(false);
        Text9.setFocus();
    });
}

// Another program changed or deleted the item being written since the list
// read it: the one question, and the way the user chose carried out. Read
// anew, the fields show the item as stored (the list as it stands when it
// is gone); stored as new, the typing is a new item. A way on that fails is
// told as what it is, a value its field refuses by the notice of the field
// rules, and the typing kept (Kept). OtherFailure, and nothing asked, for
// any other failure.
data::WayOn Form4013::carryOutChangedItem(const std::exception& e)
{
    return data::answerChangedElsewhere(*this, e,
                                        {.storeAsNew = [this] { Data1.storeShownAsNew(); },
                                         .readAnew =
                                             [this](bool removed) {
                                                 Data1.readAnew();
                                                 if (removed) {
                                                     Data1.refresh();
                                                     tilpassListe();
                                                 }
                                                 showValue();
                                             },
                                         .tellRefused = [this](const RuntimeError&) { app().show<FormMsgF4013>(); }});
}

// A full disk, a held file or a file that cannot be read is told as what it
// is; any other refusal (chiefly a value its field refuses) opens the
// notice of the field rules.
void Form4013::reportSaveFailure(const std::exception& e)
{
    if (!messages::reportStorageFailure(app(), e, messages::kChangesNotSaved, messages::kChangesKept))
        app().show<FormMsgF4013>();
}

bool Form4013::shownItemWritten()
{
    return common::shownRecordWritten(Data1, [this](const std::exception& e) { panelDoneAfter(e); });
}

// A save of the detail panel refused: true when the panel is done with all
// the same (the typing stored as a new item, or the item gone and the list
// read anew); false when it stays open, the failure told.
bool Form4013::panelDoneAfter(const std::exception& e)
{
    switch (carryOutChangedItem(e)) {
    case data::WayOn::Kept:
        return false;
    case data::WayOn::ReadAnew:
        return removedElsewhere(e);
    case data::WayOn::StoredAsNew:
        return true;
    case data::WayOn::OtherFailure:
        break;
    }
    reportSaveFailure(e);
    return false;
}

void Form4013::Command7_Click()
{
    forms::Application& a = app();
    if (closeInventory(a))
        a.show<Form4009>();
}

bool closeInventory(forms::Application& app)
{
    try {
        app.unload<Form4013>();
    } catch (const std::exception& e) {
        app.msgBox(messageOf(e), forms::mb::Exclamation);
    }
    return !app.isLoaded<Form4013>();
}


ZK_WINDOW(Form4013);

} // namespace zk::stock
