#include "customers/customer_deletion.h"

#include "common/look.h"
#include "common/register_minimum.h"
#include "customers/customer_register.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"

#include <exception>

namespace zk::customers {

namespace {

const common::RegisterMinimum kCustomers{
    "Vänligen lägg in fler kunder",
    "Av tekniska orsaker måste det alltid vara minst 3 kunder i registret. Vänligen lägg därför in fler",
    "kunder innan du tar bort denna kund."};

} // namespace

Form4::Form4(forms::Application& app) : Form(app, "Form4")
{
    messages::lookAsNotice(*this, "Ta Bort Kund", 4575, 1680);
    messages::placeLabel(Label1, 240, 240, 4095, 375, "Vill du ta bort kunden ?");
    Label1.setFont(common::arial(12, true));
    Label1.setAlignment(2);
    common::placeButton(Command1, "Ta Bort", 600, 960, 1455, 420);
    common::placeButton(Command2, "Tillbaka", 2520, 960, 1455, 420);
    Command2.setCancel(true);
    Command1.Click.set([this] { Command1_Click(); });
    Command2.Click.set([this] { unload(); });
}

void Form4::Form_Load() { centre(); }

void Form4::Command1_Click()
{
    // The question deletes the customer current in the open register; with
    // the register closed meanwhile there is none, and no register is loaded
    // hidden to delete its first customer.
    if (!app().isLoaded<Form8>()) {
        unload();
        return;
    }
    try {
        auto& customers = app().form<Form8>().Data1.recordset();
        if (!kCustomers.removeCurrent(app(), customers)) {
            unload();
            return;
        }
        unload();
        customers.edit();
    } catch (const std::exception&) {
        // What was done stays done; the question may stay open.
    }
}

ZK_WINDOW(Form4);

} // namespace zk::customers
