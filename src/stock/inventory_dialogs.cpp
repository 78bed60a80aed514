#include "stock/inventory_dialogs.h"

#include "common/record_walk.h"
#include "common/register_minimum.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "stock/inventory_window.h"
#include "stock/stock_look.h"

namespace zk::stock {

namespace {

constexpr int kAboveMiddle = 250;

const common::RegisterMinimum kItems{
    "Vänligen lägg in fler varor",
    "Av tekniska orsaker måste det alltid vara minst 3 varor i registret. Vänligen lägg",
    "därför in fler varor innan du tar bort denna vara."};

} // namespace

InventoryQuestion::InventoryQuestion(forms::Application& app, std::string name, const char* caption,
                                     const char* question, int clientWidth)
    : Form(app, std::move(name))
{
    messages::lookAsNotice(*this, caption, clientWidth, 1545);
    messages::placeLabel(Label7, 240, 240, 4935, 375, question);
    placeButton(Command2, "Ja", 240, 720, 1485, 420);
    placeButton(Command1, "Nej", 2280, 720, 1485, 420);
    Command1.setCancel(true);
    Command2.Click.set([this] { Command2_Click(); });
    Command1.Click.set([this] { unload(); });
}

void InventoryQuestion::Form_Load()
{
    centre(kAboveMiddle);
    if (app().isLoaded<Form4013>())
        askedIn_ = app().form<Form4013>().opening();
}

void InventoryQuestion::Command2_Click()
{
    // Touching a closed inventory window would load it unseen, and one opened
    // again since may show another location: neither is what was asked about.
    if (!app().isLoaded<Form4013>() || app().form<Form4013>().opening() != askedIn_) {
        unload();
        return;
    }
    answerYes(app().form<Form4013>());
}

void closeQuestions(forms::Application& app)
{
    app.unload<FormMsgF64>();
    app.unload<FormMsgF65>();
    app.unload<FormMsgF66>();
}

FormMsgF64::FormMsgF64(forms::Application& app)
    : InventoryQuestion(app, "FormMsgF64", "Vill du Ta Bort ?", "Vill du ta bort varan ?", 4050)
{
}

void FormMsgF64::answerYes(Form4013& inventory)
{
    try {
        auto& items = inventory.Data1.recordset();
        if (kItems.removeCurrent(app(), items))
            inventory.tilpassListe();
    } catch (const std::exception&) {
        // What was done stays; the question closes.
    }
    unload();
}

FormMsgF65::FormMsgF65(forms::Application& app)
    : InventoryQuestion(app, "FormMsgF65", "Nollställ Behållningen ?", "Vill du nollställa behållningen ?", 4065)
{
}

void FormMsgF65::answerYes(Form4013& inventory)
{
    // The run walks every item: what was typed into the shown one is
    // written first, and typing kept or the item read anew stops it.
    if (!inventory.shownItemWritten()) {
        unload();
        return;
    }
    auto& items = inventory.Data1.recordset();
    try {
        common::walkEditing(items, [&] {
            inventory.Text17.setText("0");
            items.update();
            items.edit();
        });
        unload();
    } catch (const std::exception&) {
        // Silent: the holdings zeroed so far stay, the question stays open.
    }
}

FormMsgF66::FormMsgF66(forms::Application& app)
    : InventoryQuestion(app, "FormMsgF66", "Vill du tömma lagret ?", "Vill du tömma lagret ?", 4065)
{
}

void FormMsgF66::answerYes(Form4013& inventory)
{
    // The run walks every item: an item being added is stored first, as
    // the window's "OK" does; refused, it stays open and nothing is deleted.
    if (!inventory.Data1.newRecordFinished()) {
        unload();
        return;
    }
    try {
        auto& items = inventory.Data1.recordset();
        items.moveFirst();
        const int held = items.recordCount();
        bool reachedEnd = false;
        for (int visited = 1; visited <= held; ++visited) {
            items.moveNext();
            if (items.eof()) {
                reachedEnd = true;
                break;
            }
            items.remove();
        }
        if (!reachedEnd)
            inventory.Data1.refresh();
        inventory.tilpassListe();
    } catch (const std::exception&) {
        // The items deleted so far stay deleted; the question closes.
    }
    unload();
}

FormMsgF4013::FormMsgF4013(forms::Application& app) : Form(app, "FormMsgF4013")
{
    messages::lookAsNotice(*this, "Ändringar kan inte sparas", 8475, 2370);
    messages::placeLabel(Label1, 240, 240, 8175, 375,
                         "Ändringar kan inte sparas. Detta normalt pga. att för många tecken har använts.");
    messages::placeLabel(Label3, 240, 735, 8055, 495,
                         "Tänk på att fälten Vara och Information kan ha upp till 50 tecken, inkluderat mellanslag.");
    messages::placeLabel(Label7, 240, 1240, 9855, 375,
                         "Fältet Enhet kan ha 10 tecken. Övriga fält kan ha 14 tecken.");
    messages::placeLabel(Label8, 240, 1740, 7815, 495,
                         "Fälten Behållning, Pris och Antal kan endast innehålla tal.");
    messages::backButton(Command2, 6240, 1680);
    Command2.Click.set([this] { unload(); });
}

void FormMsgF4013::Form_Load() { centre(kAboveMiddle); }


ZK_WINDOW(FormMsgF64);
ZK_WINDOW(FormMsgF65);
ZK_WINDOW(FormMsgF66);
ZK_WINDOW(FormMsgF4013);

} // namespace zk::stock
