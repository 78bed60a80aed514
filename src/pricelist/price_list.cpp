#include "pricelist/price_list.h"

#include "app/main_menu.h"
#include "app/menu_actions.h"
#include "common/control_lists.h"
#include "common/field_column.h"
#include "common/length_check.h"
#include "common/look.h"
#include "common/printouts.h"
#include "common/record_walk.h"
#include "common/step_off_record.h"
#include "common/type_ahead.h"
#include "common/text_selection.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "messages/notice_look.h"
#include "messages/storage_failure.h"
#include "platform/data/changed_elsewhere.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "pricelist/product_deletion.h"
#include "pricelist/product_fields.h"

#include <exception>

namespace zk::pricelist {

namespace {

constexpr int kGridLeft = 120;
constexpr int kGridTop = 970;
constexpr int kColumnWidth = 1790;
constexpr int kSelectorWidth = 300;

} // namespace

void bindProducts(data::DataControl& data)
{
    data.setDatabaseName(kProductsDatabase);
    data.setRecordSource(kProductsTable);
    data.setOrderBy("Produkt");
}

Form13::Form13(forms::Application& app) : Form(app, "Form13")
{
    setCaption("Prislista och Lager Översikt");
    setClientSize(9600, 6540);
    setFont(common::arial());

    messages::placeLabel(Label5, kGridLeft, 120, 3000, 375, "Prislista");
    Label5.setFont(common::arial(14, true));
    int left = kGridLeft + kSelectorWidth;
    for (auto [label, caption] : {std::pair{&Label12, "Produkt"}, std::pair{&Label4, "Inpris"},
                                  std::pair{&Label8, "Pris"}, std::pair{&Label10, "Antal i lager"},
                                  std::pair{&Label11, "Information"}}) {
        messages::placeLabel(*label, left + 60, kGridTop - 255, kColumnWidth - 60, 225, caption);
        label->setFontBold(true);
        left += kColumnWidth;
    }

    DBGrid1.move(kGridLeft, kGridTop, 9345, 3640);
    DBGrid1.setSource(&Data1);
    DBGrid1.columnHeaders = false;
    DBGrid1.defaultColumnWidth = kColumnWidth;
    DBGrid1.rowHeight = 240;

    const common::CaptionedField rows[] = {{&Label2, "Produkt", &Text1, "Produkt", 3015},
                                           {&Label1, "Inpris", &Text3, "Innpris", 1455},
                                           {&Label6, "Pris", &Text4, "Pris", 1455},
                                           {&Label3, "Antal", &Text5, "Antall", 1455},
                                           {&Label7, "Information", &Text14, "Informasjon", 3015}};
    common::placeFieldColumn({.labelLeft = 1620, .labelWidth = 1035, .labelDrop = 15, .boxLeft = 2700,
                              .boxHeight = 255, .step = 255, .labelHeight = 225, .alignment = 0, .data = &Data1},
                             rows, 4680);
    setPanelVisible(false);

    common::placeButton(Command4, "Ny Produkt", kGridLeft, 4740, 1335, 375);
    common::placeButton(Command2, "Ta Bort Produkt", kGridLeft, 5160, 1335, 375);
    common::placeButton(Command5, "Ändra Pris", kGridLeft, 5580, 1335, 375);
    common::placeButton(Command1, "OK", 3600, 6000, 1005, 375);
    common::placeButton(Command6, "Avbryt", 4680, 6000, 1005, 375);
    common::placeButton(Command3, "Uppdatera", 5760, 5160, 1215, 375);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Command1, &Command6, &Command3})
        c->setVisible(false);
    common::placeButton(Command7, "Tillbaka", 7800, 4740, 1575, 375);
    Command7.setCancel(true);
    common::placeButton(Command8, "Skriv Ut", 7800, 5160, 1575, 375);
    messages::placeLabel(Label9, 7800, 5700, 1575, 225, "Sök produkt");
    Text9.move(7800, 5940, 1575, 285);

    bindProducts(Data1);
    Data1.setVisible(false);
    // The list makes products: a product another program changed meanwhile
    // may keep the typing as a new one, at a move or the close box too.
    Data1.setChangedElsewhereWords({.storeAsNew = [this] { Data1.storeShownAsNew(); }});

    // The search field first in the tab order: it has the focus when the
    // window opens.
    common::setTabOrder({&Text9, &DBGrid1, &Text1, &Text3, &Text4, &Text5, &Text14, &Command1, &Command6,
                         &Command3, &Command4, &Command2, &Command5, &Command8, &Command7});

    wireFields();
}

void Form13::wireFields()
{
    // The fields swallow no characters: "|" and "'" may stand in a name.
    common::applyKeys(Text1, {.dropBarAndQuote = false, .next = &Text3});
    common::lengthOnLeave(Text1, {50, messages::tooLongText("Produkt", 50), "13-1"});
    common::applyKeys(Text14, {.dropBarAndQuote = false, .enter = common::Enter::Pass});
    common::lengthOnLeave(Text14, {50, messages::tooLongText("Information", 50), "13-14"});
    const ProductNumberField numbers[] = {
        {&Text3, &Text4, "Inpris", "0", "13-3"},
        {&Text4, &Text5, "Pris", "0", "13-4"},
        {&Text5, &Text14, "Antal", "1", "13-5"},
    };
    for (const ProductNumberField& f : numbers)
        wireNumberField(app(), ctrlKeys_, f, messages::kNumberKeyCaption, NumberLeaveCheck::Report);

    common::searchField(Text9, Data1, "Produkt");
    // A step that moves the list (the printout, the search) while a new
    // product is open stores it first, as "OK" does, so that the panel
    // never goes on over another product; a new product not stored stops
    // the step.
    Data1.setFinishNewRecord([this] { return !Command1.visible() || newProductStored(); });
    common::selectAllOnFocus(Text9);

    DBGrid1.DblClick.set([this] { DBGrid1_DblClick(); });
    // The grid tells a value its field refuses by the product notice; the
    // data control's own message follows and tells every other failure.
    DBGrid1.Error.set([this](int dataErr, int&) {
        if (isRefusedValue(dataErr))
            app().show<messages::FormMsgF6>();
    });
    Command4.Click.set([this] { Command4_Click(); });
    Command1.Click.set([this] { newProductStored(); });
    Command6.Click.set([this] { Command6_Click(); });
    Command5.Click.set([this] { Command5_Click(); });
    Command3.Click.set([this] { Command3_Click(); });
    Command2.Click.set([this] { app().show<FormMsgF59>(); });
    Command7.Click.set([this] { Command7_Click(); });
    Command8.Click.set([this] { Command8_Click(); });
}

void Form13::Form_Load() { centre(); }

void Form13::tilpassGrid()
{
    app::fitGrid(DBGrid1, Data1.recordset().recordCount(), app::kPriceListGridHeights);
}

void Form13::setPanelVisible(bool visible)
{
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label2, &Text1, &Label1, &Text3, &Label6, &Text4,
                                                                   &Label3, &Text5, &Label7, &Text14})
        c->setVisible(visible);
}

void Form13::setBrowseButtons(bool visible)
{
    Command4.setVisible(visible);
    Command2.setVisible(visible);
    Command5.setVisible(visible);
}

// ---------------------------------------------------------------- new product

void Form13::Command4_Click()
{
    if (!shownProductWritten())
        return;
    tryEach([this] {
        setPanelVisible(true);
        Command1.setVisible(true);
        Command6.setVisible(true);
        Command3.setVisible(false);
        Data1.recordset().addNew();
        Text1.setFocus();
        setBrowseButtons(false);
        DBGrid1.setEnabled(false);
    });
}

// "OK": the new product stored, the table read again and the window back
// on the list. An empty name is refused, and a store that fails leaves the
// new product open with what was typed: false then.
bool Form13::newProductStored()
{
    if (Text1.text().empty()) {
        messages::showMsgF55(app(), "Produkt namn kan inte vara blankt",
                             "Produkt namn kan inte vara blankt. Vänlien korrigera detta.");
        return false;
    }
    try {
        Data1.recordset().update();
        Data1.refresh();
    } catch (const std::exception& e) {
        if (!panelDoneAfter(e))
            return false;
    }
    tryEach([this] {
        setBrowseButtons(true);
        setPanelVisible(false);
        Command1.setVisible(false);
        Command6.setVisible(false);
        DBGrid1.setEnabled(true);
        tilpassGrid();
    });
    return true;
}

void Form13::Command6_Click()
{
    tryEach([this] {
        Data1.recordset().cancelUpdate();
        DBGrid1.setEnabled(true);
        setBrowseButtons(true);
        setPanelVisible(false);
        Command1.setVisible(false);
        Command6.setVisible(false);
    });
}

// ---------------------------------------------------------------- change

void Form13::DBGrid1_DblClick()
{
    setPanelVisible(true);
    Command3.setVisible(true);
}

void Form13::Command5_Click()
{
    tryEach([this] {
        setPanelVisible(true);
        Command3.setVisible(true);
        Command3.move(3600, 6000, Command3.width(), Command3.height());
    });
}

void Form13::Command3_Click()
{
    try {
        auto& rs = Data1.recordset();
        rs.edit();
        rs.update();
        Data1.refresh();
    } catch (const std::exception& e) {
        if (!panelDoneAfter(e))
            return;
    }
    tryEach([this] {
        setPanelVisible(false);
        Command3.setVisible(false);
        Text9.setFocus();
    });
}

// A change typed into the shown product, written before a step off it
// ("Ny Produkt", the printout, which walks the list): typing the user keeps
// at the question of another program's change stays in the change panel,
// and so does the product read anew; false then, and when the write failed,
// which is told as what it is.
bool Form13::shownProductWritten()
{
    return common::shownRecordWritten(Data1, [this](const std::exception& e) { panelDoneAfter(e); });
}

// A store of the panel refused. Another program changed or deleted the
// product since the list read it: the user chooses to read it anew (the
// typing goes), to store the typing as a new product, or to go on with the
// typing in the panel; a way on that fails is told as what it is, a value
// its field refuses by FormMsgF6. Any other failure of the store is told
// the same way. True when the panel is done with all the same: the typing
// stored as a new product, or the product gone; the list is read again.
bool Form13::panelDoneAfter(const std::exception& e)
{
    const data::WayOn way = data::answerChangedElsewhere(
        *this, e,
        {.storeAsNew =
             [this] {
                 Data1.storeShownAsNew();
                 Data1.refresh();
             },
         .readAnew =
             [this](bool removed) {
                 Data1.readAnew();
                 // Nothing of it is left to show: the panel closes on the
                 // list as it stands.
                 if (removed) {
                     Data1.refresh();
                     tilpassGrid();
                 }
             },
         .tellRefused = [this](const RuntimeError&) { app().show<messages::FormMsgF6>(); }});
    switch (way) {
    case data::WayOn::Kept:
        return false;
    case data::WayOn::ReadAnew:
        return removedElsewhere(e);
    case data::WayOn::StoredAsNew:
        return true;
    case data::WayOn::OtherFailure:
        break;
    }
    const auto* failure = dynamic_cast<const RuntimeError*>(&e);
    if (!failure || isRefusedValue(failure->number()))
        app().show<messages::FormMsgF6>();
    else if (!messages::reportStorageFailure(app(), e, messages::kChangesNotSaved, messages::kChangesKept))
        app().msgBox(data::DataControl::messageFor(*failure), forms::mb::Exclamation);
    return false;
}

// ---------------------------------------------------------------- closing

void Form13::Command7_Click()
{
    forms::Application& program = app();
    // Nothing typed into an open panel is stored.
    if (Text1.visible()) {
        tryEach([this] {
            if (Data1.recordset().editMode() == data::EditMode::AddNew)
                Data1.recordset().cancelUpdate();
            else
                Data1.updateControls();
        });
    }
    tryEach([this] { unload(); });
    program.show<app::Form9>();
}

// ---------------------------------------------------------------- printout

void Form13::Command8_Click()
{
    if (!shownProductWritten())
        return;
    try {
        printPriceList();
    } catch (const std::exception&) {
        // Cancelled or failed: the printout ends silently.
    }
}

void Form13::printPriceList()
{
    using printing::Spc;
    using printing::Tab;
    using printing::Zone;
    auto& rs = Data1.recordset();
    auto line = [&rs](printing::Printer& p) {
        p.print(Tab(1), " ", Tab(4), rs.text("Produkt"), Tab(60), rs.text("Innpris"), Tab(72), rs.text("Pris"),
                Tab(90), rs.text("Antall"), Tab(105), rs.text("Informasjon"));
    };
    common::printCopies(app(), [&](printing::Printer& p) {
        rs.moveFirst();
        common::printTitle(p, {Zone, Spc(9), "Pris och Lager Översikt"});
        common::ruleBox(p, 12100);
        p.setFontSize(1);
        p.print();
        p.print();

        common::printHeadings(p, 8,
                              {Tab(4), "Produkt", Tab(60), "Inpris", Tab(72), "Pris", Tab(90), "Antal", Tab(105),
                               "Information"});
        common::ruleBox(p, 12100);
        common::emptyLine(p, 1);
        p.setFontSize(8);
        p.setForeColor(forms::qbColor(0));

        if (rs.hasCurrent())
            common::walkRecords(rs, [&] { line(p); });

        p.setForeColor(forms::qbColor(10));
        p.setDrawWidth(1);
        common::ruleBox(p, 12100);
        common::emptyLine(p, 1);
        common::emptyLine(p, 10);
    });
}

ZK_WINDOW(Form13);

} // namespace zk::pricelist
