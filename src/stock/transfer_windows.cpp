#include "stock/transfer_windows.h"

#include "common/look.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "stock/inventory_window.h"
#include "stock/location.h"
#include "stock/stock_look.h"

namespace zk::stock {

namespace {

constexpr int kAboveMiddle = 250;
constexpr forms::Color kRed = forms::rgb(255, 0, 0);

void hiddenField(forms::Label& label, data::DataControl& data, const char* field)
{
    label.setVisible(false);
    label.bind(data, field);
}

} // namespace

// ------------------------------------------------------------ Form4042

Form4042::Form4042(forms::Application& app) : Form(app, "Form4042")
{
    messages::lookAsNotice(*this, "Överför", 4245, 1005);
    setPicture(common::backgroundPicture());
    messages::placeLabel(Label1, 300, 60, 3855, 375, "Hämta in och uppdatera produkterna från:");
    placeButton(Command4, "Tavrino", 210, 450, 1185, 345);
    placeButton(Command2, "Kalkylering", 1530, 450, 1185, 345);
    placeButton(Command1, "Tillbaka", 2850, 450, 1065, 345);
    Command1.setCancel(true);
    Command4.Click.set([this] {
        this->app().show<Form4038>();
        unload();
    });
    Command2.Click.set([this] {
        this->app().show<Form4037>();
        unload();
    });
    Command1.Click.set([this] { unload(); });
}

void Form4042::Form_Load() { centre(kAboveMiddle); }

// ------------------------------------------------------------ TransferWindow

TransferWindow::TransferWindow(forms::Application& app, std::string name, int clientWidth, int clientHeight)
    : Form(app, std::move(name))
{
    messages::lookAsNotice(*this, "Överföring", clientWidth, clientHeight);
    setPicture(common::backgroundPicture());
    placeButton(Add, "Hämta in nya varor", 5940, 240, 1755, 405);
    placeButton(Command5, "Uppdatera Priserna", 5940, 660, 1755, 405);
    placeButton(Command2, "Tillbaka", 5940, 1080, 1755, 405);
    Command2.setCancel(true);
    Data1.setVisible(false);
    Data2.setVisible(false);
    Add.Click.set([this] { run(Mode::AddItems); });
    Command5.Click.set([this] { run(Mode::UpdatePrices); });
    Command2.Click.set([this] { Command2_Click(); });
}

void TransferWindow::Form_Load()
{
    centre(kAboveMiddle);
    bindTarget();
}

void TransferWindow::bindTarget()
{
    int location = locationNumber(chosenLocationText(app()));
    if (location == 0)
        return;
    Data2.setDatabaseName(kStockDatabase);
    Data2.setRecordSource(locationTable(location));
    if (Data2.isOpen())
        Data2.refresh();
}

void TransferWindow::run(Mode mode)
{
    app().setMousePointer(forms::kPointerHourglass);
    try {
        auto& source = Data1.recordset();
        source.moveFirst();
        const int held = source.recordCount();
        treat(mode);
        for (int visited = 1; visited < held; ++visited) {
            source.moveNext();
            if (source.eof())
                break;
            treat(mode);
        }
        app().setMousePointer(forms::kPointerDefault);
        showDone();
        if (mode == Mode::AddItems && app().isLoaded<Form4013>())
            app().form<Form4013>().tilpassListe();
    } catch (const std::exception&) {
        // The refused item is not left pending, to be written again by the
        // next command or the close.
        try {
            auto& items = Data2.recordset();
            if (items.editMode() != data::EditMode::None)
                items.cancelUpdate();
        } catch (const std::exception&) {
        }
        app().setMousePointer(forms::kPointerDefault);
        showFailed();
    }
}

void TransferWindow::treat(Mode mode)
{
    // The name is a bound value of the criterion: no character in it can
    // change the find.
    auto& items = Data2.recordset();
    items.findFirst(data::Criteria("Vare", "=", sourceName()));
    if (mode == Mode::AddItems) {
        if (!items.noMatch())
            return;
        items.addNew();
        fillNewItem();
    } else {
        if (items.noMatch())
            return;
        items.edit();
        copyPrice();
    }
    items.update();
    // Read again, so that the finds for later source records see this item.
    Data2.refresh();
}

void TransferWindow::Command2_Click()
{
    // The inventory window shows what was transferred. A closed inventory
    // window is not loaded again for it.
    if (app().isLoaded<Form4013>()) {
        auto& inventory = app().form<Form4013>();
        try {
            // An item being added in the inventory window is stored first,
            // as its "OK" does, and a cell typed into the list is written:
            // another program's change of its item is asked about over the
            // inventory window. Refused, or the typing kept, it stays open
            // there, unread.
            if (!inventory.Data1.writeBeforeStep()) {
                unload();
                return;
            }
            inventory.Data1.refresh();
        } catch (const RuntimeError& e) {
            // The item typed into, which another program changed or deleted
            // meanwhile: the one question; read anew or stored as new, the
            // items are read again, kept the typing stays unwritten.
            try {
                const data::WayOn way = inventory.Data1.tellChangedElsewhere(e);
                if (way == data::WayOn::OtherFailure)
                    app().msgBox(data::DataControl::messageFor(e.number()), forms::mb::Exclamation);
                else if (way != data::WayOn::Kept)
                    inventory.Data1.refresh();
            } catch (const RuntimeError& again) {
                app().msgBox(data::DataControl::messageFor(again.number()), forms::mb::Exclamation);
            }
        }
        try {
            inventory.Data1.recordset().edit();
        } catch (const std::exception&) {
            // An empty location has no record to edit.
        }
    }
    unload();
}

// ------------------------------------------------------------ Form4038

Form4038::Form4038(forms::Application& app) : TransferWindow(app, "Form4038", 7845, 1830)
{
    messages::placeLabel(Label37, 120, 270, 4575, 375, "Överföring av data från Tavrino.");
    messages::placeLabel(Label1, 120, 660, 5295, 1065,
                         "Detta kan ta några minuter. Vänta till du får besked om att överföringen är färding.");
    messages::placeLabel(Label2, 120, 1280, 5295, 1065, kDone);
    Label2.setForeColor(kRed);
    Label2.setVisible(false);

    Data1.setDatabaseName("C:\\Tavrino\\FAKT.MDB");
    Data1.setRecordSource("Produkter");
    hiddenField(Label3, Data1, "Produkt");
    hiddenField(Label4, Data1, "Pris");
    hiddenField(Label5, Data1, "Antall");
    hiddenField(Label6, Data1, "Informasjon");
    hiddenField(Label9, Data2, "Vare");
    hiddenField(Label7, Data2, "Pris");
    hiddenField(Label8, Data2, "Beholdning");
    hiddenField(Label10, Data2, "Info");
}

void Form4038::fillNewItem()
{
    Label9.setCaption(Label3.caption());
    Label10.setCaption(Label6.caption());
    Label7.setCaption(Label4.caption());
    Label8.setCaption(Label5.caption());
}

void Form4038::showDone()
{
    Label2.setCaption(kDone);
    Label2.setVisible(true);
}

void Form4038::showFailed()
{
    Label2.setCaption(kFailed);
    Label2.setVisible(true);
}

// ------------------------------------------------------------ Form4037

Form4037::Form4037(forms::Application& app) : TransferWindow(app, "Form4037", 7875, 1845)
{
    messages::placeLabel(Label37, 120, 210, 4755, 375, "Överföring av data från Kalkylering.");
    messages::placeLabel(Label2, 120, 660, 5295, 585,
                         "Detta kan ta några minuter. Vänta till du får besked om att överföringen är färding.");
    messages::placeLabel(Label12, 120, 1280, 5295, 585, kDone);
    Label12.setForeColor(kRed);
    Label12.setVisible(false);

    // The calculation module keeps its cost list in its own folder; the
    // drive mapping makes the product folder's calc.mdb that file.
    Data1.setDatabaseName("C:\\Tavrino\\calc.mdb");
    Data1.setRecordSource("Kostndb");
    hiddenField(Label3, Data1, "Kostnad");
    hiddenField(Label4, Data1, "leverandoer");
    hiddenField(Label5, Data1, "Pris");
    hiddenField(Label6, Data1, "Antall");
    hiddenField(Label11, Data1, "Enhet");
    hiddenField(Label9, Data2, "Vare");
    hiddenField(Label10, Data2, "Info");
    hiddenField(Label7, Data2, "Pris");
    hiddenField(Label8, Data2, "Antall");
    hiddenField(Label1, Data2, "Enhet");
}

void Form4037::fillNewItem()
{
    Label9.setCaption(Label3.caption());
    Label10.setCaption(Label4.caption());
    Label7.setCaption(Label5.caption());
    Label8.setCaption(Label6.caption());
    Label1.setCaption(Label11.caption());
}

void Form4037::showDone() { Label12.setVisible(true); }

void Form4037::showFailed() { Label2.setCaption(kFailed); }


ZK_WINDOW(Form4042);
ZK_WINDOW(Form4038);
ZK_WINDOW(Form4037);

} // namespace zk::stock
