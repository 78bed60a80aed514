#include "customers/customer_register.h"

#include "app/menu_actions.h"
#include "common/browse_buttons.h"
#include "common/field_column.h"
#include "common/length_check.h"
#include "common/look.h"
#include "common/record_walk.h"
#include "common/type_ahead.h"
#include "customers/changed_customer.h"
#include "customers/customer_deletion.h"
#include "customers/number_list.h"
#include "customers/post_code_book.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "messages/storage_failure.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/journal/document_dialogs.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "platform/system/text.h"
#include "settings/company_settings.h"
#include "timereg/register_transfers.h"

#include <exception>

namespace zk::customers {

namespace {

constexpr const char* kCustomers = "C:\\Tavrino\\KUNDER.MDB";

// The register's own message for a data error outside its handlers (two
// blanks after "namn.", after "Postnr" and after "Ort", as it has always read).
constexpr const char* kDataErrorText =
    "Ändringar kan inte sparas. Kontrollera att Fältet namn är fyllt ut. Det måste alltid fyllas ut. Samma "
    "namn kan inte användas på två platser. Om namnet redan är använt så kommer det inte gå att spara. Prova "
    "i så fall med att spara under annat namn.  Alternativt: För många tecken är använda. Fältet Namn kan ha "
    "upptil 50 tecken, Adress 30 tecken, Adress 2 30 tecken, Postnr  10 tecken, Ort  30 tecken, Kontakt 30 "
    "tecken, Telefon 20 tecken, Telefax 20 tecken, Mobil 15 tecken, Email 40 tecken. Mellanslag är också ett "
    "tecken. Vänligen korrigera detta.";

constexpr const char* kSaveFirst = "Kunden behöver först sparas";

// The places of the help box and of the number list, in twips.
constexpr common::HelpPlace kHelpPlace{5640, 6000, 4800, 1100};
constexpr int kNumberLeft = 5640;
constexpr int kNumberTop = 3360;

constexpr const char* kBrowseHelp =
    "Klicka här för att bläddra mellan kunder. <<- tar er till första kunden. ->> tar er till sista kunden. "
    "<- bläddrar en kund bakåt. -> bläddrar en kund framåt. Ändringar blir automatiskt sparade.";

// The address and contact fields: their Kunde field, limit, code, the field
// name of the too-long notice and the field Enter moves to.
struct EntryField {
    forms::TextBox Form8::*box;
    const char* field;
    int limit;
    const char* code;
    const char* noticeName;
};

const EntryField kEntryFields[] = {
    {&Form8::Text1, "Navn", 50, "8-1", "Namn"},         {&Form8::Text11, "Felt1", 10, "8-11", "Kundnummer"},
    {&Form8::Text2, "Adr1", 30, "8-2", "Adress"},       {&Form8::Text3, "Adr2", 30, "8-3", "Adress 2"},
    {&Form8::Text4, "Postnr", 10, "8-4", "Postnr"},     {&Form8::Text5, "Sted", 30, "8-5", "Ort"},
    {&Form8::Text15, "Kontakt", 30, "8-15", "Kontakt"}, {&Form8::Text9, "Email", 40, "8-9", "Email"},
    {&Form8::Text6, "Tlf", 20, "8-6", "Telefon"},       {&Form8::Text8, "Mob", 15, "8-8", "Mobil"},
    {&Form8::Text7, "Fax", 20, "8-7", "Telefax"},       {&Form8::Text13, "Ladr", 30, "8-13", "Adress"},
    {&Form8::Text17, "Lpostnr", 10, "8-17", "Postnr"},  {&Form8::Text18, "Lsted", 30, "8-18", "Ort"},
};

common::FieldLimit limitOf(const EntryField& f)
{
    return {f.limit, messages::tooLongText(f.noticeName, f.limit), f.code};
}

} // namespace

Form8::Form8(forms::Application& app) : Form(app, "Form8")
{
    setCaption("Kundregister");
    setClientSize(10560, 7200);
    setFont(common::arial());

    designFields();
    designButtons();
    designNumbers();
    wireFields();

    Data1.setDatabaseName(kCustomers);
    Data1.setRecordSource("Kunde");
    Data1.setOrderBy("Navn");
    Data1.setVisible(false);
    Data1.Error.set([this](int number, int&) {
        if (!toldAsItIs(this->app(), number))
            this->app().msgBox(kDataErrorText);
    });
    Data1.setChangedElsewhereWords(changedCustomerWays(Data1, Text1));
    // A step that moves the register while a new customer is entered (a
    // transfer, an editor's save or its way to the customer, a list run)
    // stores it first, as "Spara" does, so that the window never stays in
    // its new-customer mode over another customer; a new customer "Spara"
    // refuses stays entered, and the step stops.
    Data1.setFinishNewRecord([this] { return !isNewCustomer() || newCustomerStored(); });
    openPostCodeBook(Data6, PostCodeBook::CustomerRegister);

    // The help box over the buttons the user may wonder about; the window's
    // background hides it, labels and fields leave it as it is.
    help.add(Command1, kHelpPlace,
             std::string("Klicka här för att upprätta en ny kund. Välj Spara när du är färdig. ") +
                 common::kHelpOffHint);
    for (forms::CommandButton* b : {&Command12, &Command13, &Command14, &Command15})
        help.add(*b, kHelpPlace, kBrowseHelp);
    help.add(Command16, kHelpPlace,
             "Klicka här för att överföra kunderna från Tids Registrering och Kund Uppföljning, och för att "
             "uppdatera adresserna.");
    help.add(Command3, kHelpPlace,
             "Klicka här för att se på en faktura till denna kund. Tänk på att du också kan dubbelklicka på "
             "fakturan direkt i Fakturanummer listan.");
    help.add(Command4, kHelpPlace,
             std::string("Klicka här och skriv därefter in de första bokstäverna i namnet för att söka efter en "
                         "kund. ") +
                 common::kHelpOffHint);
    help.hideOver(*this);
}

void Form8::designFields()
{
    const common::FieldColumn column{.labelLeft = 240, .labelWidth = 1275, .labelDrop = 45, .boxLeft = 1620,
                                     .boxHeight = 315, .step = 375, .boxFontSize = 9.75, .data = &Data1};
    const common::CaptionedField rows[] = {
        {&Label1, "Namn:", &Text1, "Navn", 3735},     {&Label12, "Kundnummer:", &Text11, "Felt1", 1335},
        {&Label2, "Adress:", &Text2, "Adr1", 3015},   {&Label3, "Adress 2:", &Text3, "Adr2", 3015},
        {&Label4, "Postnr:", &Text4, "Postnr", 1335},   {&Label5, "Ort:", &Text5, "Sted", 3015},
        {&Label6, "Kontakt:", &Text15, "Kontakt", 3015}, {&Label7, "Email:", &Text9, "Email", 3735},
        {&Label8, "Telefon:", &Text6, "Tlf", 2055},  {&Label9, "Mobil:", &Text8, "Mob", 2055},
        {&Label10, "Telefax:", &Text7, "Fax", 2055}, {&Label11, "Betalningstid:", &Text10, "Betbet", 615},
    };
    int top = common::placeFieldColumn(column, rows, 240);
    messages::placeLabel(Label13, 2340, 240 + 11 * 375 + 45, 615, 255, "dagar");
    Command10.setVisible(false);

    top += 60;
    messages::placeLabel(Label14, 240, top, 1755, 255, "Leveransadress:");
    Label14.setFontBold(true);
    top += 300;
    Check1.move(1620, top, 255, 255);
    messages::placeLabel(Label17, 1920, top, 3615, 255, "Klicka här för samma adress som postadressen.");
    top += 315;
    const common::CaptionedField delivery[] = {
        {&Label18, "Adress:", &Text13, "Ladr", 3015},
        {&Label19, "Postnr:", &Text17, "Lpostnr", 1335},
        {&Label20, "Ort:", &Text18, "Lsted", 3015},
    };
    common::placeFieldColumn(column, delivery, top);

    // The customer-number field and its button show only with customer
    // numbers in use (the load decides).
    Text11.setVisible(false);
    Label12.setVisible(false);
}

void Form8::designButtons()
{
    messages::placeLabel(Label28, 5640, 240, 3255, 255, "Spara och bläddra mellan kunder");
    common::placeBrowseButtons({Command13, Command14, Command15, Command12}, {5640, 510, 555, 375, 600},
                               [this](data::DataControl::Arrow arrow) { browse(arrow); });

    messages::placeLabel(Label16, 5640, 1050, 1335, 255, "Skriv namn:");
    Text16.move(7020, 1020, 2415, 315);
    common::placeButton(Command8, "Stäng", 9525, 1020, 795, 315);
    messages::placeLabel(Label15, 5640, 1440, 1815, 255, "Sök på Kundnummer:");
    Text12.move(7500, 1410, 1935, 315);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label16, &Text16, &Command8, &Label15, &Text12})
        c->setVisible(false);

    common::placeButton(Command10, "Finn 1:a lediga nr", 3060, 240 + 375, 1695, 315);

    const std::pair<forms::CommandButton*, const char*> column[] = {
        {&Command1, "Skapa Ny Kund"}, {&Command4, "Sök Kund"},       {&Command2, "Ta Bort"},
        {&Command3, "Gå till Faktura"}, {&Command16, "Hämta in"},     {&Command5, "Skriv ut"},
        {&Command7, "Skriv ut Kundlista"}, {&Command9, "Tillbaka"},
    };
    int top = 1920;
    for (const auto& [button, caption] : column) {
        common::placeButton(*button, caption, 7800, top, 2520, 375);
        top += 420;
    }
    common::placeButton(Command11, "Pellum", 7800, 5700, 2520, 375);
    Command11.setVisible(false);
    common::placeButton(Command6, "Spara", 7800, 2160, 2520, 375);
    Command6.setFontBold(true);
    Command6.setVisible(false);
}

void Form8::designNumbers()
{
    Fakt[0].move(kNumberLeft, kNumberTop - 270, 1545, 255);
    Fakt[0].setFont(common::arial());
    Fakt[0].setCaption("Fakturanummer:");
    a.each([this](forms::Label& label, int i) {
        label.move(kNumberLeft, kNumberTop + kNumberSlotStep * (i % kNumberSlots), 1545, 195);
        label.setFont(common::arial());
        label.bind(Data1, "a" + std::to_string(i));
        label.setVisible(i < kNumberSlots);
        label.DblClick.set([this, i] { a_DblClick(i); });
    });
    VScroll1.move(7200, kNumberTop, 225, 2505);
    VScroll1.Change.set([this] { showNumbers(VScroll1.value()); });
    VScroll1.Scroll.set([this] { showNumbers(VScroll1.value()); });
}

void Form8::wireFields()
{
    // Enter moves along the fields; every field but the customer number
    // swallows "|" and "'"; leaving a field checks its length.
    forms::TextBox* chain[] = {&Text1, &Text11, &Text2, &Text3, &Text4, &Text5, &Text15,
                               &Text9, &Text6, &Text8, &Text7, &Text13, &Text17, &Text18, &Text10};
    for (std::size_t i = 1; i + 1 < std::size(chain); ++i)
        common::applyKeys(*chain[i], {.dropBarAndQuote = chain[i] != &Text11, .next = chain[i + 1]});
    common::applyKeys(Text1, {.enter = common::Enter::Run, .onEnter = [this] {
                                  common::moveFocus(Text11.visible() ? static_cast<forms::Control*>(&Text11)
                                                                     : &Text2);
                              }});

    for (const EntryField& f : kEntryFields) {
        forms::TextBox& box = this->*f.box;
        common::FieldLimit limit = limitOf(f);
        common::checkPastedLength(box, limit);
        box.LostFocus.set([this, &box, limit] {
            // An emptied delivery post code or town is kept as one blank.
            if ((&box == &Text17 || &box == &Text18) && box.text().empty())
                box.setText(" ");
            common::checkLength(box, limit);
            if (&box == &Text4)
                completeTown(app(), Data6, Text4, Text5);
            else if (&box == &Text5)
                completePostCode(app(), Data6, Text4, Text5);
        });
    }

    // The payment days take digits only; a refused key is reported and
    // entered all the same, and the clipboard and undo shortcuts pass.
    common::applyKeys(Text10, {.accepts = common::Accepts::Digits, .shortcuts = &ctrlKeys_, .next = &Text1,
                               .refused = [this] {
                                   messages::reportNumberKey(app(), messages::kNumberKeyCaption,
                                                             "Fältet Betalningstid kan endast innehålla tal.");
                               }});
    Text10.LostFocus.set([this] {
        if (Text10.text().empty())
            Text10.setText("10");
    });

    Text16.Change.set([this] { Text16_Change(); });
    Text16.KeyPress.set([this](int& k) { Text16_KeyPress(k); });
    Text16.GotFocus.set([] { app::faa_fokus(); });
    Text12.Change.set([this] { Text12_Change(); });

    Command1.Click.set([this] { Command1_Click(); });
    Command6.Click.set([this] { newCustomerStored(); });
    Command9.Click.set([this] { Command9_Click(); });
    Command4.Click.set([this] { Command4_Click(); });
    Command8.Click.set([this] { setSearchPanel(false, false); });
    Command10.Click.set([this] { Command10_Click(); });
    Command2.Click.set([this] { Command2_Click(); });
    Command3.Click.set([this] { Command3_Click(); });
    // The transfer choosers, in any mode; the register stays open beneath.
    Command16.Click.set([this] { app().show<timereg::Form214>(); });
    Command11.Click.set([this] { app().show<timereg::Form215>(); });
    Command5.Click.set([this] { Command5_Click(); });
    Command7.Click.set([this] { Command7_Click(); });
    Check1.Click.set([this] { Check1_Click(); });
}

void Form8::Form_Load()
{
    VScroll1.setRange(0, 99);
    if (settings::customerNumbersUsed(app())) {
        Text11.setVisible(true);
        Label12.setVisible(true);
        Command10.setVisible(true);
    }
    centre();
}

// ---------------------------------------------------------------- state

void Form8::writeShown()
{
    auto& rs = Data1.recordset();
    if (rs.editMode() == data::EditMode::None) {
        if (!rs.hasCurrent())
            return;             // an empty register has nothing to write
        rs.edit();
    }
    rs.update();
}

void Form8::editCurrent() { Data1.recordset().edit(); }

void Form8::setBrowsing(bool on)
{
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label28, &Command13, &Command14, &Command15,
                                                                   &Command12})
        c->setVisible(on);
    Command6.setVisible(!on);
}

void Form8::setSearchPanel(bool on, bool numberSearch)
{
    Text16.setVisible(on);
    Command8.setVisible(on);
    Label16.setVisible(on);
    Label15.setVisible(on && numberSearch);
    Text12.setVisible(on && numberSearch);
}

bool Form8::refuseWhileNew(const std::string& text)
{
    if (!isNewCustomer())
        return false;
    messages::showMsgF55(app(), kSaveFirst, text);
    return true;
}

void Form8::reportWriteFailure()
{
    // A name another customer has is told by the register's own notice,
    // which says a name is unique, alone; over the register, also when
    // another window's step stored its new customer.
    show();
    if (!messages::reportSaveFailure(app()))
        app().show<messages::FormMsgF8>();
}

bool Form8::userStep(const std::function<bool()>& step, bool tellOtherFailures, data::AfterReadAnew afterReadAnew)
{
    return stepOverChangedCustomer(
        Data1, step,
        [&](const std::exception&) {
            if (tellOtherFailures)
                reportWriteFailure();
        },
        afterReadAnew);
}

void Form8::Form_QueryUnload(bool& cancel, bool byUser)
{
    // The close box writes the shown customer as a move does, and stays
    // open over typing that is not written.
    if (byUser)
        cancel = !userStep([this] { return Data1.writeBeforeLeaving(); }, true, data::AfterReadAnew::GoOn);
}

void Form8::showNumbers(int v) { showNumberSlots(a, v, {kNumberLeft, kNumberTop}); }

// ---------------------------------------------------------------- buttons

void Form8::Command1_Click()
{
    if (refuseWhileNew("Den nya kunden behöver sparas innan du upprättar en ny kund."))
        return;
    userStep([this] {
        writeShown();
        Data1.refresh();
        auto& rs = Data1.recordset();
        if (rs.recordCount() > 0)   // an emptied register takes a first customer too
            rs.moveLast();
        rs.addNew();
        Text1.setFocus();
        setSearchPanel(false, false);
        setBrowsing(false);
        Command6.setTop(5400);
        Check1.setValue(0);
        return true;
    });
}

bool Form8::newCustomerStored()
{
    // A refused new customer stays entered, ready for another try.
    return userStep([this] {
        const data::Criteria saved("Navn", ">=", Text1.text());
        writeShown();
        Data1.refresh();
        Data1.findFirst(saved);
        editCurrent();
        setBrowsing(true);
        return true;
    });
}

void Form8::Command9_Click()
{
    if (Text1.text().empty()) {
        messages::showMsgF55(app(), "Namnet kan inte vara blankt",
                             "Namnet på kunden kan inte vara blankt. Vänligen korrigera detta.");
        return;
    }
    if (userStep(
            [this] {
                writeShown();
                return true;
            },
            true, data::AfterReadAnew::GoOn))
        unload();
}

void Form8::browse(data::DataControl::Arrow arrow)
{
    userStep([&] {
        common::moveByButton(Data1, arrow);
        editCurrent();
        Check1.setValue(0);
        return true;
    });
}

void Form8::Command4_Click()
{
    if (refuseWhileNew("Den nya kunden behöver sparas innan du söker efter en annan kund."))
        return;
    userStep([this] {
        // Reopening the table writes what was typed into the shown customer.
        Data1.refresh();
        editCurrent();
        bool numberSearch = settings::customerNumberSearchOffered(app());
        setSearchPanel(true, numberSearch);
        Text16.setFocus();
        if (numberSearch)
            Label16.setCaption("Sök på Namn:");
        return true;
    });
}

void Form8::Text16_Change()
{
    // Typing kept at another program's change is asked about again by
    // Enter and the other steps that leave the customer, not by each key.
    if (Data1.keptTypingStands())
        return;
    userStep([this] {
        common::findFrom(Data1, "Navn", Text16.text());
        editCurrent();
        Check1.setValue(0);
        return true;
    });
}

void Form8::Text16_KeyPress(int& keyAscii)
{
    if (keyAscii != common::kEnterKey)
        return;
    // A find that fails lets the Enter go on to the field.
    userStep(
        [&] {
            common::findFrom(Data1, "Navn", Text16.text());
            editCurrent();
            Check1.setValue(0);
            keyAscii = 0;
            return true;
        },
        false);
}

void Form8::Text12_Change()
{
    if (Data1.keptTypingStands())
        return;
    userStep(
        [this] {
            common::findEqual(Data1, "Felt1", Text12.text());
            editCurrent();
            return true;
        },
        false);
}

void Form8::Command10_Click()
{
    userStep(
        [this] {
            giveFirstFreeNumber(*this);
            return true;
        },
        false);
}

void Form8::Command2_Click()
{
    if (refuseWhileNew("Den nya kunden behöver sparas innan du tar bort en kund eller faktura."))
        return;
    app().show<Form4>();
}

void Form8::Command3_Click()
{
    if (refuseWhileNew("Den nya kunden behöver sparas innan du väljer Gå till Faktura."))
        return;
    app().show<invoicing::Form16>();
}

void Form8::Check1_Click()
{
    if (Check1.value() != 1)
        return;
    tryEach([this] {
        Text13.setText(Text2.text());
        Text17.setText(Text4.text());
        Text18.setText(Text5.text());
    });
}

void Form8::a_DblClick(int index)
{
    tryEach([&] {
        const std::string text = a[index].caption();
        if (!rt::isNumeric(text))
            return;
        const std::int32_t number = rt::clng(text);
        // Only a document of this customer opens: the list mixes invoice and
        // quote numbers, and a quote's number may belong to another
        // customer's invoice.
        data::Recordset& rs = Data1.recordset();
        const bool written = rs.editMode() != data::EditMode::AddNew && rs.hasCurrent();
        switch (documentOwner(number, {Text1.text(), Text11.text(), written ? rs.bookmark() : 0})) {
        case DocumentOwner::Customer:
            break;
        case DocumentOwner::None:
            messages::showMsgF55(app(), "Fakturanumret finns inte",
                                 "Det finns ingen faktura eller order med nummer " + std::to_string(number) + ".");
            return;
        case DocumentOwner::Another:
            messages::showMsgF55(app(), "Fakturan tillhör en annan kund",
                                 "Faktura eller order nummer " + std::to_string(number) +
                                     " tillhör en annan kund. Numret i listan kan vara en offerts nummer.");
            return;
        }
        if (!userStep(
                [this] {
                    writeShown();
                    return true;
                },
                true, data::AfterReadAnew::GoOn))
            return;
        forms::Application& program = app();
        auto& editor = program.show<invoicing::Form5>();
        if (!editor.Data1.writeBeforeLeaving() || !editor.hentDokument(number))
            return;     // the editor shows what its document cannot keep, or stays where it was
        unload();
        program.unloadByName("Form16");
    });
}

DocumentOwner documentOwner(std::int32_t number, const ListedCustomer& customer)
{
    auto rows = data::openWindowsPath("C:\\Tavrino\\fakt.mdb")
                    ->query("SELECT Navn, Kundnr FROM fakt WHERE Fakturanr = ? ORDER BY rowid LIMIT 1",
                            {std::int64_t{number}});
    if (rows.empty())
        return DocumentOwner::None;
    const std::string name = data::displayText(rows[0][0]);
    const std::string customerNumber = text::trim(data::displayText(rows[0][1]));
    if (!customerNumber.empty())
        return text::compareSwedish(customerNumber, text::trim(customer.number)) == 0 ? DocumentOwner::Customer
                                                                                    : DocumentOwner::Another;
    if (text::compareSwedish(name, customer.name) == 0)
        return DocumentOwner::Customer;
    const bool namedCustomer = !data::openWindowsPath("C:\\Tavrino\\kunder.mdb")
                                    ->query("SELECT 1 FROM Kunde WHERE Navn = ? AND rowid <> ? LIMIT 1",
                                            {name, customer.row})
                                    .empty();
    return namedCustomer ? DocumentOwner::Another : DocumentOwner::Customer;
}

// ---------------------------------------------------------------- first free number

void giveFirstFreeNumber(Form8& w) { giveFirstFreeNumber(w.Data1, w.Text11, w.Text1.text()); }

ZK_WINDOW(Form8);

} // namespace zk::customers
