/*
 * Runs the window in which time customers are browsed, edited, searched and numbered. Data1 reads
 * the customers in name order and feeds the bound text boxes and list-number labels; the hidden
 * Data6 serves the post code lookups. The constructor lays out and wires the controls, with
 * kFields as the table both steps walk, and Form_Load then adapts the window to the
 * customer-number setting. Starting a new customer, searching, giving a free number and closing
 * all go through leaveShown first, and stop where they are when it returns false.
 */
#include "timereg/time_customers.h"

#include "app/menu_actions.h"
#include "common/control_lists.h"
#include "common/key_filters.h"
#include "common/length_check.h"
#include "common/look.h"
#include "common/type_ahead.h"
#include "customers/changed_customer.h"
#include "customers/number_list.h"
#include "customers/post_code_book.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "messages/notice_look.h"
#include "messages/storage_failure.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "timereg/register_transfers.h"
#include "timereg/time_customer_dialogs.h"
#include "timereg/time_list_windows.h"
#include "timereg/time_settings.h"

#include <exception>

namespace zk::timereg {

namespace {

constexpr const char* kTimeCustomers = "C:\\Tavrino\\KUNDE2.MDB";
// Shared by layOut, which first places the labels, and showNumbers, which rearranges them on
// scrolling; the two must start from the same corner.
constexpr customers::SlotsAt kSlots{6390, 2280};
constexpr common::HelpPlace kHelpPlace{4640, 5305, 4800, 1100};

// The customer's fields: box, caption and its label, column, limit, the
// field's name in the too-long notice, and the box's code.
struct Field {
    // Box and label are pointers to members, so one constant table serves any Form108; layOut and
    // wireFields resolve them with this->*.
    forms::TextBox Form108::*box;
    forms::Label Form108::*label;
    const char* caption;
    const char* column;
    // The longest text the box may hold; wireFields checks it both on pasting and when the box
    // loses focus, and puts the same figure in the notice.
    int limit;
    const char* noticeName;
    // Follows the number of the text box, not the row: Text11 stands second in the table but has
    // 108-11.
    const char* code;
};
// A row gives a box its column, caption and length check, but not its position, tab stop or place
// in the Enter chain. A field added here also needs an entry in the places table and the tab order
// of layOut, and in the chain of wireFields.
const Field kFields[] = {
    {&Form108::Text1, &Form108::Label2, "Namn:", "Navn", 50, "Namn", "108-1"},
    {&Form108::Text11, &Form108::Label12, "Kundnummer:", "Felt1", 10, "Kundnummer", "108-11"},
    {&Form108::Text2, &Form108::Label3, "Adress:", "Adr1", 30, "Adress", "108-2"},
    {&Form108::Text3, &Form108::Label4, "Adress 2:", "Adr2", 30, "Adress 2", "108-3"},
    {&Form108::Text4, &Form108::Label5, "Postnr:", "Postnr", 10, "Postnr", "108-4"},
    {&Form108::Text5, &Form108::Label14, "Ort:", "Sted", 30, "Ort", "108-5"},
    {&Form108::Text15, &Form108::Label6, "Kontakt:", "Kontakt", 30, "Kontakt", "108-15"},
    {&Form108::Text9, &Form108::Label7, "Email:", "Annet", 30, "Email", "108-9"},
    {&Form108::Text6, &Form108::Label8, "Telefon:", "Tlf", 20, "Telefon", "108-6"},
    {&Form108::Text8, &Form108::Label9, "Mobil:", "Mob", 15, "Mobil", "108-8"},
    {&Form108::Text7, &Form108::Label10, "Telefax:", "Fax", 20, "Telefax", "108-7"},
};

} // namespace

Form108::Form108(forms::Application& app) : Form(app, "Form108")
{
    setCaption("Tids Registrering - Kundregister");
    setClientSize(9480, 6450);
    setFont(common::arial(9));
    setPicture(common::backgroundPicture());

    Data1.setDatabaseName(kTimeCustomers);
    Data1.setRecordSource("Kunde");
    Data1.setOrderBy("Navn");
    Data1.setCaption(" Bläddra med Knapparna / Spara");
    Data1.move(240, 5580, 3705, 435);
    // FormMsgF108 is the fallback for error numbers that toldAsItIs does not take; when it returns
    // true nothing more is shown, so one error does not give two messages.
    Data1.Error.set([this](int number, int&) {
        if (!customers::toldAsItIs(this->app(), number))
            this->app().show<messages::FormMsgF108>();
    });
    Data1.setChangedElsewhereWords(customers::changedCustomerWays(Data1, Text1));
    Data1.MouseMove.set([this](int, int, double, double) { Data1_MouseMove(); });
    // The user never browses this control. Its two bound labels hold the post code and town of its
    // current record, and completeTown and completePostCode are handed the control when Text4 or
    // Text5 loses focus.
    customers::openPostCodeBook(Data6, customers::PostCodeBook::TimeCustomers);
    Data6.setVisible(false);
    common::bindHiddenFields(Data6, {{&Label38, "Postnr"}, {&Label18, "Sted"}});
    // Never shown: Command10_Click uses it to carry the customer's name.
    Label13.setVisible(false);

    layOut();
    wireFields();

    help.add(Command1, kHelpPlace, "Klicka här för att skapa en ny kund.");
    help.add(Command4, kHelpPlace,
             "Klicka här och skriv därefter in de första bokstäverna i namnet för att finna fram en kund.");
    help.add(Command3, kHelpPlace,
             "Klicka här för att gå till en tidlista för denna kund. Tänk på att du också kan dubbelklicka på "
             "tidlistan direkt i Tidlist nummer listan.");
    help.add(Command6, kHelpPlace,
             "Klicka här för att överföra kunderna från kundregister - fakturering, och för att uppdatera "
             "adresserna.");
    help.hideOver(*this);
}

void Form108::layOut()
{
    // Each button starts 15 twips after the one before it ends, and the row fills the client width
    // exactly: "Ny" ends at 945 and "Sök" starts at 960, while "Tillbaka" runs from 8580 to 9480.
    // Widening one means moving all those to its right.
    const struct {
        forms::CommandButton* button;
        const char* caption;
        int left, width;
    } buttons[] = {{&Command1, "Ny", 0, 945},           {&Command4, "Sök", 960, 895},
                   {&Command3, "Gå till tidlista", 1870, 1595}, {&Command2, "Ta Bort", 3480, 915},
                   {&Command5, "Skriv ut", 4410, 975},    {&Command7, "Skriv ut Kundlista", 5400, 1815},
                   {&Command6, "Tavrino", 7230, 1335},    {&Command9, "Tillbaka", 8580, 900}};
    for (const auto& b : buttons) {
        common::placeButton(*b.button, b.caption, b.left, 0, b.width, 420);
        b.button->setFont(common::arial(9));
    }

    // The search panel, hidden until "Sök".
    messages::placeLabel(Label16, 0, 600, 1065, 450, "Sök på Namn:");
    Text16.move(1080, 690, 3375, 285);
    common::placeButton(Command8, "Stäng", 4500, 690, 735, 315);
    messages::placeLabel(Label15, 6270, 600, 1455, 450, "Sök på Kundnummer:");
    Text12.move(7740, 720, 1455, 285);
    // Only the face name is replaced; the size 8.25 and the bold weight from common::arial stay.
    forms::Font search = common::arial(8.25, true);
    search.name = "MS Sans Serif";
    Text16.setFont(search);
    Text12.setFont(search);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label16, &Text16, &Command8, &Label15, &Text12})
        c->setVisible(false);

    // The customer.
    const struct {
        forms::TextBox* box;
        int left, top, width;
    } places[] = {{&Text1, 1080, 1140, 3375}, {&Text2, 1080, 1590, 3375}, {&Text3, 1080, 2040, 3375},
                  {&Text4, 1080, 2490, 855},  {&Text5, 2520, 2490, 1935}, {&Text15, 1080, 2940, 3375},
                  {&Text9, 1080, 3660, 3375}, {&Text6, 1080, 4110, 1815}, {&Text8, 1080, 4560, 1815},
                  {&Text7, 1080, 5010, 1815}, {&Text11, 4680, 1440, 1815}};
    for (const auto& p : places)
        p.box->move(p.left, p.top, p.width, 285);
    // Runs after the boxes are placed, because a caption takes its height from its box: Text5 at
    // 2490 puts its label at 2520. That label fits in the gap between Text4, which ends at 1935,
    // and Text5, which starts at 2520. The customer number's caption stands above its box instead.
    for (const Field& f : kFields) {
        forms::TextBox& box = this->*f.box;
        forms::Label& label = this->*f.label;
        box.bind(Data1, f.column);
        box.setFont(common::arial(9));
        if (&box == &Text11)
            messages::placeLabel(label, 4710, 1140, 1815, 255, f.caption);
        else
            messages::placeLabel(label, &box == &Text5 ? 2040 : 120, box.top() + 30, &box == &Text5 ? 450 : 945,
                                 255, f.caption);
    }
    Label12.setFontBold(true);
    Label12.setForeColor(forms::rgb(255, 0, 0));
    for (forms::TextBox* red : {&Text6, &Text7, &Text8, &Text11})
        red->setForeColor(forms::rgb(255, 0, 0));
    common::placeButton(Command10, "Finn 1:a lediga nr", 4680, 1770, 1725, 315);
    Command10.setFont(common::arial(9));
    // Hidden from the start; Form_Load shows the three again when customer numbers are in use.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label12, &Text11, &Command10})
        c->setVisible(false);

    // The time-list numbers in their frame.
    messages::placeLabel(Fakt[0], 6420, 2040, 1545, 255, "Tidlistor:");
    // There are more labels than visible places, so they are stacked: label i sits at place i %
    // kNumberSlots. Label kNumberSlots therefore has the same top, 2280, as label 0, and only the
    // first kNumberSlots start visible. Each is bound to its own column (a0, a1 and so on), so
    // hidden ones follow the customer too.
    a.each([this](forms::Label& label, int i) {
        label.move(kSlots.left, kSlots.top + customers::kNumberSlotStep * (i % customers::kNumberSlots), 1545, 195);
        label.setFont(common::arial(9));
        label.setTransparent(false);
        label.setBackColor(forms::kWhite);
        label.bind(Data1, "a" + std::to_string(i));
        label.setVisible(i < customers::kNumberSlots);
        label.DblClick.set([this, i] { a_DblClick(i); });
    });
    VScroll1.move(7950, 2280, 225, 2505);
    // Change and Scroll run the same step, so the numbers follow the bar while it is dragged as
    // well as when its value has settled.
    VScroll1.Change.set([this] { showNumbers(VScroll1.value()); });
    VScroll1.Scroll.set([this] { showNumbers(VScroll1.value()); });
    Line9[0].setPoints(6360, 2250, 8190, 2250);
    Line9[1].setPoints(6360, 4800, 8190, 4800);
    Line9[2].setPoints(6360, 2250, 6360, 4800);
    Line14[0].setPoints(8190, 2250, 8190, 4800);
    for (forms::Line* l : {&Line9[0], &Line9[1], &Line9[2], &Line14[0]})
        l->setForeColor(common::kDarkRed);

    // The fields along their Enter chain, then the buttons.
    common::setTabOrder({&Text1, &Text11, &Text2, &Text3, &Text4, &Text5, &Text15, &Text9, &Text6, &Text8, &Text7,
                         &Command1, &Command4, &Command3, &Command2, &Command5, &Command7, &Command6, &Command9,
                         &Command10, &VScroll1, &Command8, &Text16});
}

void Form108::wireFields()
{
    // Enter goes down the fields and from the last back to the name; every
    // field but the customer number swallows "|" and "'".
    common::applyKeys(Text1, {.enter = common::Enter::Run, .onEnter = [this] {
                                  // Visibility is asked at each Enter, not once at wiring: the
                                  // constructor wires the keys before Form_Load decides whether
                                  // the customer number is shown.
                                  common::moveFocus(Text11.visible() ? static_cast<forms::Control*>(&Text11)
                                                                     : &Text2);
                              }});
    common::applyKeys(Text11, {.dropBarAndQuote = false, .next = &Text2});
    common::entryChain({&Text2, &Text3, &Text4, &Text5, &Text15, &Text9, &Text6, &Text8, &Text7}, &Text1);

    for (const Field& f : kFields) {
        forms::TextBox& box = this->*f.box;
        // The handler below keeps its own copy of this limit, since the variable ends with the
        // loop pass; the box can be captured by reference because it is a member of the window.
        const common::FieldLimit limit{f.limit, messages::tooLongText(f.noticeName, f.limit), f.code};
        common::checkPastedLength(box, limit);
        box.LostFocus.set([this, &box, limit] {
            common::checkLength(box, limit);
            // The two fields complete each other: leaving the post code looks for the town, and
            // leaving the town looks for the post code. Both run after the length check of the
            // field being left.
            if (&box == &Text4)
                customers::completeTown(app(), Data6, Text4, Text5);
            else if (&box == &Text5)
                customers::completePostCode(app(), Data6, Text4, Text5);
        });
    }

    // A search moves Data1 to another customer, so it is given leaveShown to ask before it does.
    common::searchField(Text16, Data1, "Navn", {}, [this] { return leaveShown(); });
    Text16.GotFocus.set([] { app::faa_fokus(); });
    Text12.Change.set([this] {
        // The order matters: while kept typing still stands, leaveShown is not called at all and
        // the search does nothing. Otherwise each change of the text writes the shown customer
        // before findEqual moves away from it.
        if (!Data1.keptTypingStands() && leaveShown())
            tryEach([this] { common::findEqual(Data1, "Felt1", Text12.text()); });
    });

    Command1.Click.set([this] { Command1_Click(); });
    Command4.Click.set([this] { Command4_Click(); });
    Command8.Click.set([this] {
        for (forms::Control* c : std::initializer_list<forms::Control*>{&Text16, &Command8, &Label15, &Label16,
                                                                       &Text12})
            c->setVisible(false);
    });
    Command10.Click.set([this] { Command10_Click(); });
    Command9.Click.set([this] { Command9_Click(); });
    // Unlike "Ny" and "Sök", this and the next two do not call leaveShown: the register stays open
    // on its customer beneath the dialog.
    Command2.Click.set([this] { app().show<Form103>(); });
    Command3.Click.set([this] { app().show<Form116>(); });
    Command6.Click.set([this] { app().show<Form115>(); });
    Command5.Click.set([this] { Command5_Click(); });
    Command7.Click.set([this] { Command7_Click(); });
}

void Form108::Form_Load()
{
    VScroll1.setRange(0, 99);
    // With numbers unused, the field, its caption and the free-number button all stay hidden, and
    // Enter in the name goes straight to the address.
    if (timeCustomerNumbersUsed(app())) {
        Text11.setVisible(true);
        Label12.setVisible(true);
        Command10.setVisible(true);
    }
    centre();
    standOnNewWhenEmpty();
}

void Form108::standOnNewWhenEmpty()
{
    tryEach([this] {
        data::Recordset& customers = Data1.recordset();
        // Called on loading and again from Form104 after the last customer is deleted. The edit
        // mode is tested because a new customer may already be under entry, and a second addNew
        // would start over on top of it.
        if (customers.recordCount() == 0 && customers.editMode() != data::EditMode::AddNew)
            customers.addNew();
    });
}

void Form108::showNumbers(int v) { customers::showNumberSlots(a, v, kSlots); }

// The gate before any step away from the shown customer: true means that the caller may go on,
// false that it must stay. The callers that close the window pass GoOn, the others take the
// default; the same value goes both to the write and to stepOverChangedCustomer, so the two agree.
bool Form108::leaveShown(data::AfterReadAnew afterReadAnew)
{
    return customers::stepOverChangedCustomer(
        Data1, [this, afterReadAnew] { return Data1.writeBeforeLeaving(afterReadAnew); },
        [this](const std::exception& e) {
            // reportSaveFailure gets the first say; only when it returns false is the exception's
            // own text shown, so a failure is told once.
            if (!messages::reportSaveFailure(app()))
                app().msgBox(userMessage(e));
        },
        afterReadAnew);
}

// When the program itself closes the window, cancel is left untouched: Command9_Click and
// a_DblClick have already been through leaveShown before they unload.
void Form108::Form_QueryUnload(bool& cancel, bool byUser)
{
    // The close box writes the shown customer as "Tillbaka" does, and stays
    // open over typing that is not written.
    if (byUser)
        cancel = !leaveShown(data::AfterReadAnew::GoOn);
}

// "Ny": a new, empty customer, once the shown one is written.
void Form108::Command1_Click()
{
    if (!leaveShown())
        return;
    tryEach([this] {
        Data1.recordset().addNew();
        Text1.setFocus();
    });
}

// "Sök": the table read again, the search panel shown.
void Form108::Command4_Click()
{
    if (!leaveShown())
        return;
    tryEach([this] {
        // Reading the table again replaces what the window shows, which is why the customer is
        // written first.
        Data1.refresh();
        Text16.setVisible(true);
        Text16.setFocus();
        Command8.setVisible(true);
        Label16.setVisible(true);
        // The number search appears only when numbers are in use, while "Stäng" hides all five
        // controls of the panel either way.
        if (timeCustomerNumbersUsed(app())) {
            Label15.setVisible(true);
            Text12.setVisible(true);
        }
    });
}

void Form108::Command10_Click()
{
    if (!leaveShown())
        return;
    tryEach([this] {
        // The name is taken after leaveShown, so it is that of the customer then shown. If giving
        // the number throws, the label is not emptied, which does no harm as the next press
        // overwrites it.
        Label13.setCaption(Text1.text());
        customers::giveFirstFreeNumber(Data1, Text11, Label13.caption());
        Label13.setCaption("");
    });
}

// "Tillbaka": a customer needs a name; the register closes once the shown
// customer is written.
void Form108::Command9_Click()
{
    // Tested before leaveShown, so a blank name gets its own notice and no write is attempted.
    if (Text1.text().empty()) {
        messages::showMsgF55(app(), "Namnet kan inte vara blankt",
                             "Namnet på kunden kan inte vara blankt. Vänligen korrigera detta.");
        return;
    }
    if (leaveShown(data::AfterReadAnew::GoOn))
        app().unloadForm(*this);
}

// A double click on one of the customer's list numbers opens that list of
// this customer in the time-list editor and closes the register, once the
// shown customer is written.
void Form108::a_DblClick(int index)
{
    // Copied before leaveShown, which may read the record anew and change the bound label; the
    // list opened is still the one that was clicked. An empty slot fails the numeric test and does
    // nothing.
    const std::string text = a[index].caption();
    if (!rt::isNumeric(text))
        return;
    forms::Application& program = app();
    if (!leaveShown(data::AfterReadAnew::GoOn))
        return;
    tryEach([&] {
        const std::int32_t number = rt::clng(text);
        // Asked before the editor opens, so that a register which may not close does not end up
        // open beside it. The unloading comes last, after Text1 has been read and only if the list
        // was opened.
        if (!program.mayUnload(*this))
            return;
        if (visTidlista(program, WhichList::customersNumber(number, Text1.text())))
            program.unloadForm(*this);
    });
}

// The mouse over the browse bar takes the focus from the field being
// edited, so that its check runs before a browse button is pressed.
void Form108::Data1_MouseMove()
{
    tryEach([this] {
        forms::Application& program = app();
        // While FormMsgF53 is shown the focus goes to its button, so that moving the mouse over
        // the bar does not pull the focus back to the register. Otherwise "Sök" takes it, and the
        // field left runs its LostFocus checks.
        if (messages::isShown<messages::FormMsgF53>(program))
            program.form<messages::FormMsgF53>().Command2.setFocus();
        else
            Command4.setFocus();
    });
}

ZK_WINDOW(Form108);

} // namespace zk::timereg
