/*
 * Copies customers between the Kunde tables of two database files, in either direction, by adding
 * those the target lacks or updating those it has. walkAll reads the whole source, fetchShown just
 * the customer on display, and both hand their rows to transfer, which writes them in one
 * transaction and ends in finish, or in fail when an error stops it. A row is a plain vector whose
 * positions are those of kFields, so reading, checking and writing all depend on that order. The
 * remaining windows are menus that lead to the working windows.
 */
#include "timereg/register_transfers.h"

#include "backup/backup_messages.h"
#include "common/control_lists.h"
#include "common/look.h"
#include "common/type_ahead.h"
#include "customers/customer_register.h"
#include "followup/address_updates.h"
#include "messages/notice_look.h"
#include "messages/storage_failure.h"
#include "platform/forms/window_registry.h"
#include "platform/data/database.h"
#include "platform/data/statements.h"
#include "platform/system/errors.h"
#include "platform/system/text.h"
#include "timereg/time_customers.h"

#include <exception>

namespace zk::timereg {

// The two directions mirror each other: the files and the e-mail field names change places. The
// flag at the end decides which open register is saved and refreshed around a run, and the wording
// of the closing notice.
const TransferDirection kIntoTimeRegister{"c:\\Tavrino\\kunder.mdb", "c:\\Tavrino\\kunde2.mdb", "Email", "Annet",
                                          true};
const TransferDirection kIntoInvoicingRegister{"c:\\Tavrino\\kunde2.mdb", "c:\\Tavrino\\kunder.mdb", "Annet",
                                               "Email", false};

namespace {

// The ten fields in the order they are copied; the e-mail address (the
// ninth) has a name of its own in each register.
constexpr const char* kFields[] = {"Navn", "Adr1", "Adr2", "Postnr", "Sted", "Tlf", "Fax", "Mob", nullptr, "Kontakt"};

// The ten fields as SQL, the e-mail address under its register's name.
std::string fieldList(const char* email)
{
    std::string out;
    // The null entry gives way to the name passed in, so "Annet" yields the list Navn to Mob, then
    // Annet, then Kontakt. The separator is added only once something stands in the string, which
    // keeps a comma from leading the list.
    for (const char* f : kFields)
        out += (out.empty() ? "" : ", ") + data::sqlIdentifier(f ? f : email);
    return out;
}

// Two names "A" and "B" become "A, B"; an empty vector gives an empty string.
std::string joinedNames(const std::vector<std::string>& names)
{
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out;
}

} // namespace

// ---------------------------------------------------------------- the working windows

TransferWindow::TransferWindow(forms::Application& app, std::string name, const TransferDirection& direction,
                               Kind kind)
    : Form(app, std::move(name)), direction_(direction), kind_(kind)
{
    borderStyle = 3;
    minButton = false;
    maxButton = false;
    setFont(common::arial(9));
    Command2.setCaption("Tillbaka");
    Command2.setCancel(true);
    Command2.Click.set([this] { unload(); });
    // A FetchOne window gets no handler here, because the FetchOneWindow constructor connects the
    // same button to fetchShown.
    if (kind != Kind::FetchOne)
        Command1.Click.set([this] { walkAll(); });
}

void TransferWindow::Form_Load() { centre(); }

// Reads every source customer into memory before the target is opened, so a source that cannot be
// read ends in fail with nothing begun. The order by rowid matters when the source holds a name
// twice, since transfer treats the rows one after the other.
void TransferWindow::walkAll()
{
    std::vector<std::vector<data::Value>> customers;
    try {
        auto source = data::openWindowsPath(direction_.sourceFile);
        // A register file without any table (an empty file) holds no
        // customers: the run has nothing to bring and is finished.
        if (source->tables().empty()) {
            // The empty list takes the usual way through transfer, so a customer being entered is
            // still settled first and the closing notice still appears.
            transfer(customers);
            return;
        }
        customers = source->query("SELECT " + fieldList(direction_.sourceEmail) + " FROM Kunde ORDER BY rowid");
    } catch (const std::exception& e) {
        fail(e);
        return;
    }
    transfer(customers);
}

// Finds the data control of the register window that shows the target's customers: Form108 for the
// time register, customers::Form8 for the other. The result is null when that window is not
// loaded, and callers must test for it. It is looked up anew for each use rather than kept.
data::DataControl* TransferWindow::registerBeneath()
{
    forms::Application& program = app();
    if (direction_.intoTimeRegister && program.isLoaded<Form108>())
        return &program.form<Form108>().Data1;
    if (!direction_.intoTimeRegister && program.isLoaded<customers::Form8>())
        return &program.form<customers::Form8>().Data1;
    return nullptr;
}

// Writes the given rows, ten values each in the order of kFields, to Kunde in the target file. An
// Update run touches only names the target has, both fetch kinds only names it lacks. A value that
// does not fit its field costs just that customer, while any other error ends the run and undoes
// the rows written before it. An empty list writes nothing and still reaches finish.
void TransferWindow::transfer(const std::vector<std::vector<data::Value>>& customers)
{
    // A customer being entered in the register beneath is stored by the
    // register's own save before anything is written; one it refuses stays
    // entered, and nothing is transferred (the register has said why).
    if (data::DataControl* reg = registerBeneath(); reg && !reg->newRecordFinished())
        return;
    const bool update = kind_ == Kind::Update;
    std::vector<std::string> refused;
    try {
        auto target = data::openWindowsPath(direction_.targetFile);
        std::vector<const data::FieldInfo*> fields;
        // Puts the target's field descriptions in the order of kFields, whatever order the table
        // has, because value i of a customer is later checked against fields[i].
        for (const char* name : kFields) {
            const std::string field = name ? name : direction_.targetEmail;
            for (const data::FieldInfo& f : target->fields("Kunde"))
                if (text::compareSwedish(f.name, field) == 0)
                    fields.push_back(&f);
        }
        // One missing field would move all later ones a place forward and have values checked
        // against the wrong field, so the run stops here, before the transaction begins.
        if (fields.size() != std::size(kFields))
            throw RuntimeError(err::ObjectNotFound, "A field of Kunde is missing in " + std::string(direction_.targetFile));
        // Both statements take ten values. The insert uses positions 0 to 9; the update leaves out
        // Navn, by which the customer was found, and takes positions 1 to 9 followed by the rowid.
        // A change to kFields must be carried into the update's text by hand, as only the insert
        // is built from fieldList.
        const std::string write =
            update ? "UPDATE Kunde SET Adr1 = ?, Adr2 = ?, Postnr = ?, Sted = ?, Tlf = ?, Fax = ?, Mob = ?, " +
                         data::sqlIdentifier(direction_.targetEmail) + " = ?, Kontakt = ? WHERE rowid = ?"
                   : "INSERT INTO Kunde (" + fieldList(direction_.targetEmail) + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

        data::Transaction together(*target);
        // The lookup runs inside the transaction and sees rows this run has already added. If the
        // source has a name twice, a fetch therefore adds the first and passes over the second,
        // whereas an update writes both to the same target row and the later one stands.
        for (const std::vector<data::Value>& customer : customers) {
            const std::string name = data::displayText(customer.at(0));
            // Known by the name alone, compared as the register compares names.
            const std::vector<std::int64_t> same =
                target->wholeNumbers("SELECT rowid FROM Kunde WHERE Navn = ? ORDER BY rowid LIMIT 1", {name});
            // One comparison covers both cases: an update without a match gives true == true and
            // is skipped, a fetch with a match gives false == false and is skipped. The other two
            // combinations go on to the write.
            if (same.empty() == update)
                continue;     // an update of a name the target lacks, or a fetch of one it has
            // All values are checked before the statement runs, so a customer is either written
            // with every field or not at all. An update starts at position 1, and i indexes fields
            // and customer alike, so the two stay in step.
            std::vector<data::Value> values;
            try {
                for (std::size_t i = update ? 1 : 0; i < customer.size(); ++i)
                    values.push_back(data::storedValue(*fields[i], customer[i]));
            } catch (const RuntimeError& e) {
                // Only an error that isRefusedValue recognises is charged to the single customer;
                // anything else goes on to the outer handler and ends the whole run.
                if (!isRefusedValue(e.number()))
                    throw;
                refused.push_back(name);   // left out whole: nothing of it is written, nothing cut
                continue;
            }
            // The rowid goes last because the WHERE placeholder is the last one. It is the lowest
            // rowid with that name, so if the target holds the name twice, only the first of them
            // is updated.
            if (update)
                values.push_back(same.front());
            target->execute(write, values);
        }
        // The commit must come before finish, which has the register beneath read the table again.
        together.commit();
    } catch (const std::exception& e) {
        // By the time this runs, unwinding has destroyed the uncommitted transaction and let go of
        // the target.
        fail(e);
        return;
    }
    // Called outside the try: the rows are committed by now, so an error while the result is shown
    // must not be taken by the handler above for a failed transfer.
    finish(refused);
}

void TransferWindow::finish(const std::vector<std::string>& refused)
{
    forms::Application& program = app();
    // The register beneath shows the customers from its first on.
    if (data::DataControl* reg = registerBeneath()) {
        tryEach([reg] {
            // Edits still open in the register are written before it is read again. If they are
            // refused, the refresh is left out and the register stays as it is.
            if (!reg->writeBeforeStep())
                return;
            reg->refresh();
            // An empty register has no current record to put into edit, hence the test.
            if (reg->recordset().hasCurrent())
                reg->recordset().edit();
        });
    }
    // Both values are copied before unload, and program was fetched earlier for the same reason:
    // nothing after that call reads a member of this window.
    const bool update = kind_ == Kind::Update;
    const bool intoTime = direction_.intoTimeRegister;
    unload();

    auto& done = program.show<backup::FormMsgF57>();
    if (intoTime) {
        done.setCaption(update ? "Uppdateringen är färdig" : "Överföringen är färdig");
        done.Label7.setCaption(update ? "Uppdateringen är nu färdig - Välj Tillbaka."
                                      : "Överföringen är nu färdig - Välj Tillbaka.");
    } else {
        done.setCaption(update ? "Uppdatering färdig" : "Överföring färdig");
        done.Label7.setCaption(update ? "Uppdateringen är färdig - Välj Tillbaka."
                                      : "Överföringen är färdig - Välj Tillbaka.");
    }
    // A run with refused customers still counts as finished. The notice is put up first, then one
    // message names all who were left out; the others are already saved.
    if (!refused.empty())
        program.msgBox("Dessa kunder kunde inte föras över, eftersom en uppgift är längre än registret kan "
                       "spara (Email i Tids Registrering kan ha 30 tecken). Inget av dem har ändrats: " +
                           joinedNames(refused) + ".",
                       forms::mb::Exclamation);
}

// Nothing of the run is written. An update window closes; a fetch window
// stays for another try. A failure of the disk or a file is told.
void TransferWindow::fail(const std::exception& e)
{
    messages::reportStorageFailure(app(), e, "Överföringen kunde inte göras",
                                   "Ingen kund har förts över. Försök igen när felet är åtgärdat.");
    if (kind_ == Kind::Update)
        unload();
}

// Sets up the lookup of a single source customer. Typing in Text1 moves Data2 through the names,
// the labels bound to Data2 follow, and Command1 fetches the record they stand on. The derived
// windows add their size and call layOut for the positions.
FetchOneWindow::FetchOneWindow(forms::Application& app, std::string name, const TransferDirection& direction)
    : TransferWindow(app, std::move(name), direction, Kind::FetchOne)
{
    // The source in name order, so that the search lands on the customer
    // the user means.
    Data2.setDatabaseName(direction.sourceFile);
    Data2.setRecordSource("Kunde");
    Data2.setOrderBy("Navn");
    Data2.setVisible(false);
    // Entry i shows kFields[i], so this array must keep the order of that table.
    forms::Label* source[] = {&Label1, &Label2, &Label3, &Label4, &Label5,
                              &Label6, &Label7, &Label8, &Label9, &Label10};
    // At i = 8 the table holds null, and Label9 is bound to the source's own e-mail field; Label10
    // then gets Kontakt. All ten start hidden, and the loop further down shows six of them.
    for (int i = 0; i < 10; ++i) {
        source[i]->bind(Data2, kFields[i] ? kFields[i] : direction.sourceEmail);
        source[i]->setVisible(false);
    }
    common::searchField(Text1, Data2, "Navn");
    // Label6 to Label9, which hold Tlf, Fax, Mob and the e-mail address, stay hidden. Their values
    // are fetched all the same, since fetchShown reads the recordset and not the labels.
    const struct {
        forms::Label* value;
        const char* caption;
    } shown[] = {{&Label1, "Namn:"}, {&Label2, "Adress:"}, {&Label3, "Adress 2:"},
                 {&Label4, "Postnr:"}, {&Label10, "Kontakt:"}, {&Label5, "Ort:"}};
    // Caption[i] belongs to shown[i]. layOut relies on this order: the first five captions form
    // the left column, and number 5, "Ort:", is placed by itself.
    for (int i = 0; i < 6; ++i) {
        shown[i].value->setVisible(true);
        shown[i].value->setTransparent(false);
        shown[i].value->setBackColor(forms::kWhite);
        Caption[i].setCaption(shown[i].caption);
        Caption[i].setFont(common::arial(9));
    }
    common::setTabOrder({&Text1, &Command1, &Command2});
    Command1.Click.set([this] { fetchShown(); });
}

// "Hämta in": the customer the window shows, whatever the search holds.
void FetchOneWindow::fetchShown()
{
    std::vector<std::vector<data::Value>> customers;
    try {
        data::Recordset& source = Data2.recordset();
        // With no current record, as in an empty source, the list stays empty; transfer then
        // writes nothing and the run ends with the usual notice.
        if (source.hasCurrent()) {
            std::vector<data::Value> customer;
            // Gives the row the same shape as one from the query in walkAll, so transfer needs no
            // case of its own for a single customer.
            for (const char* field : kFields)
                customer.push_back(source.value(field ? field : direction_.sourceEmail));
            customers.push_back(std::move(customer));
        }
    } catch (const std::exception& e) {
        fail(e);
        return;
    }
    transfer(customers);
}

// Places the controls that Form122 and Form222 have in common; Layout carries the measures in
// which the two differ. Captions and bindings are set in the constructor, so this only moves
// things and sets the window's fixed texts.
void FetchOneWindow::layOut(const Layout& l)
{
    setCaption("Hämta in en kund");
    // The text is 465 high and the search field begins at 600, so a textTop above 135 would make
    // them overlap. Form122 uses 120, which ends at 585.
    messages::placeNoticeText(Label11, l.textLeft, l.textTop, l.textWidth, 465, l.text);
    Text1.move(960, 600, l.searchWidth, 285);
    const int captionTops[] = {1020, 1290, 1560, 1830, 2160};
    for (int i = 0; i < 5; ++i)
        Caption[i].move(30, captionTops[i], 900, 255);
    // The town shares the row of the postal code. Label4 ends at 960 + 855 = 1815 and Label5
    // begins at 2580, so this caption of 600 has to fit between them: from 1950 it ends at 2550,
    // from 1920 at 2520.
    Caption[5].move(l.townCaptionLeft, 1860, 600, 255);
    Label1.move(960, 990, l.nameWidth, 255);
    Label2.move(960, 1290, l.nameWidth, 225);
    Label3.move(960, 1560, 3105, 255);
    Label4.move(960, 1860, 855, 255);
    Label5.move(2580, 1860, 1485, 255);
    Label10.move(960, 2160, 3105, 255);
    messages::placeNoticeButton(Command2, "Tillbaka", 810, l.buttonsTop);
    messages::placeNoticeButton(Command1, "Hämta in", 2940, l.buttonsTop);
}

// ---------------------------------------------------------------- into the time register

Form115::Form115(forms::Application& app) : Form(app, "Form115")
{
    messages::lookAsNotice(*this, "Hämta in och Uppdatera", 7725, 1650);
    setFont(common::arial(9));
    messages::placeNoticeText(Label2, 240, 240, 6465, 300, "Välj Hämta in för att hämta in kunder från kundregister - fakturering.");
    messages::placeNoticeText(Label1, 240, 600, 7245, 300,
         "Välj Uppdatera för att uppdatera kunderna med adresserna i kundregister - fakturering.");
    messages::placeNoticeButton(Command1, "Hämta in", 1080, 1000);
    messages::placeNoticeButton(Command3, "Uppdatera", 3120, 1000);
    messages::placeNoticeButton(Command2, "Tillbaka", 5280, 1000);
    Command2.setCancel(true);
    // The handlers capture the application and not the window, so what they do needs no member of
    // this form.
    messages::opens(Command1, *this, [&app] { app.show<Form118>(); });
    messages::opens(Command3, *this, [&app] { app.show<Form119>(); });
    Command2.Click.set([this] { unload(); });
}

void Form115::Form_Load() { centre(); }

Form118::Form118(forms::Application& app) : Form(app, "Form118")
{
    messages::lookAsNotice(*this, "Hämta in", 6195, 960);
    messages::placeNoticeButton(Command1, "Hämta in alla", 510, 300, 1365);
    messages::placeNoticeButton(Command3, "Hämta in en", 2370, 300, 1365);
    messages::placeNoticeButton(Command4, "Tillbaka", 4230, 300, 1365);
    Command4.setCancel(true);
    messages::opens(Command1, *this, [&app] { app.show<Form121>(); });
    messages::opens(Command3, *this, [&app] { app.show<Form122>(); });
    Command4.Click.set([this] { unload(); });
}

void Form118::Form_Load() { centre(); }

// Only texts and positions are added here. The base constructor has already connected Command1 to
// walkAll and Command2 to unload, and Kind::Update both limits the run to names already in the
// target and closes the window after a failure.
Form119::Form119(forms::Application& app) : TransferWindow(app, "Form119", kIntoTimeRegister, Kind::Update)
{
    setCaption("Uppdatera adresser från Tavrino");
    setClientSize(5475, 1785);
    messages::placeNoticeText(Label22, 165, 75, 5055, 885,
         "Alla företag uppdateras med upplysningarna från faktureringens kundregister. Om det är många kunder "
         "som ligger inne så kan detta ta lite tid.");
    messages::placeNoticeButton(Command1, "Uppdatera", 690, 1080);
    messages::placeNoticeButton(Command2, "Tillbaka", 3150, 1080);
}

// Runs the same walk as Form119 with the opposite choice of customers: a name the target already
// has is passed over, and its addresses stay as they are.
Form121::Form121(forms::Application& app) : TransferWindow(app, "Form121", kIntoTimeRegister, Kind::FetchAll)
{
    setCaption("Hämta in alla");
    setClientSize(3735, 1365);
    messages::placeNoticeText(Label11, 480, 120, 2925, 435, "Alla företag som inte finns i kundregistret hämtas in.");
    messages::placeNoticeButton(Command1, "Hämta in", 240, 720);
    messages::placeNoticeButton(Command2, "Tillbaka", 2160, 720);
}

Form122::Form122(forms::Application& app) : FetchOneWindow(app, "Form122", kIntoTimeRegister)
{
    setClientSize(5235, 3585);
    // Designated initialisers must name the members in the order Layout declares them, so a new
    // measure has to be put in at its declared place.
    layOut({.text = "Skriv in namnet på kunden som du vill hämta in. Hämta in med Hämta in knappen.",
            .textLeft = 120, .textTop = 120, .textWidth = 4995, .searchWidth = 3105, .townCaptionLeft = 1950,
            .nameWidth = 3105, .buttonsTop = 3000});
}

// ---------------------------------------------------------------- into the invoicing register

Form215::Form215(forms::Application& app) : Form(app, "Form215")
{
    messages::lookAsNotice(*this, "Hämta in / Uppdatera från Tids Registrering", 6765, 1290);
    messages::placeNoticeText(Label2, 90, 90, 6555, 615,
         "Välj Hämta in för att hämta in alla företag från Tids Registrering. Välj Uppdatera för att uppdatera "
         "alla företag med adresser m.m. från Tids Registrering.");
    messages::placeNoticeButton(Command1, "Hämta in", 720, 720);
    // The buttons are numbered differently from Form115: here Command2 updates and Command3 goes
    // back, while there Command3 updates and Command2 goes back. Code moved between the two menus
    // must follow the numbers.
    messages::placeNoticeButton(Command2, "Uppdatera", 2750, 720);
    messages::placeNoticeButton(Command3, "Tillbaka", 4800, 720);
    Command3.setCancel(true);
    messages::opens(Command1, *this, [&app] { app.show<Form218>(); });
    messages::opens(Command2, *this, [&app] { app.show<Form219>(); });
    Command3.Click.set([this] { unload(); });
}

void Form215::Form_Load() { centre(); }

Form218::Form218(forms::Application& app) : Form(app, "Form218")
{
    messages::lookAsNotice(*this, "Hämta in från Tids Registrering", 4920, 705);
    messages::placeNoticeButton(Command1, "Hämta in alla", 300, 150, 1365);
    messages::placeNoticeButton(Command3, "Hämta in en", 1875, 150);
    messages::placeNoticeButton(Command4, "Tillbaka", 3345, 150);
    Command4.setCancel(true);
    messages::opens(Command1, *this, [&app] { app.show<Form221>(); });
    messages::opens(Command3, *this, [&app] { app.show<Form222>(); });
    Command4.Click.set([this] { unload(); });
}

void Form218::Form_Load() { centre(); }

// The counterpart of Form119. The direction passed on makes registerBeneath look for
// customers::Form8 and gives finish the wording of the invoicing side.
Form219::Form219(forms::Application& app) : TransferWindow(app, "Form219", kIntoInvoicingRegister, Kind::Update)
{
    setCaption("Uppdatera adresser från Tids Registrering");
    setClientSize(5070, 1755);
    messages::placeNoticeText(Label22, 165, 75, 4695, 645,
         "Alla företag uppdateras med riktig information från Tids Registrering. Om det är många kunder som "
         "ligger inne så kan detta ta lite tid.");
    messages::placeNoticeButton(Command1, "Uppdatera", 690, 1080);
    messages::placeNoticeButton(Command2, "Tillbaka", 3150, 1080);
}

// Differs from Form121 in direction and measures alone; which customers are taken is decided in
// the same way by Kind::FetchAll.
Form221::Form221(forms::Application& app)
    : TransferWindow(app, "Form221", kIntoInvoicingRegister, Kind::FetchAll)
{
    setCaption("Hämta in alla");
    setClientSize(3735, 1185);
    messages::placeNoticeText(Label11, 700, 0, 2925, 435, "Alla företag som inte finns i kundregistret hämtas in.");
    messages::placeNoticeButton(Command1, "Hämta in", 270, 600);
    messages::placeNoticeButton(Command2, "Tillbaka", 2250, 600);
}

// Has the same lookup and fetch as Form122 in the other direction, so the labels here are bound to
// the time register's customers.
Form222::Form222(forms::Application& app) : FetchOneWindow(app, "Form222", kIntoInvoicingRegister)
{
    setClientSize(5235, 3495);
    layOut({.text = "Skriv in namnet på den kund som du vill hämta in. Hämta in med Hämta in knappen.",
            .textLeft = 0, .textTop = 0, .textWidth = 5115, .searchWidth = 2025, .townCaptionLeft = 1920,
            .nameWidth = 3075, .buttonsTop = 2800});
}

// ---------------------------------------------------------------- the chooser

Form214::Form214(forms::Application& app) : Form(app, "Form214")
{
    messages::lookAsNotice(*this, "Hämta in från Tids Registrering  &  Kund Uppföljning", 6765, 1290);
    messages::placeNoticeText(Label1, 240, 120, 6285, 300, "Välj varifrån du vill hämta in kunder eller uppdatera adresser");
    messages::placeNoticeButton(Command1, "Tids Registrering", 480, 720, 1815);
    messages::placeNoticeButton(Command2, "Kund Uppföljning", 2475, 720, 1815);
    messages::placeNoticeButton(Command3, "Tillbaka", 4470, 720, 1815);
    Command3.setCancel(true);
    messages::opens(Command1, *this, [&app] { app.show<Form215>(); });
    // The follow-up choice leads to a window from followup/address_updates.h, whereas Form215 goes
    // on to the transfer windows defined above.
    messages::opens(Command2, *this, [&app] { app.show<followup::Form1018>(); });
    Command3.Click.set([this] { unload(); });
}

void Form214::Form_Load() { centre(); }

// Only the windows that are opened by themselves are listed; TransferWindow and FetchOneWindow
// serve as bases and have no entry.
ZK_WINDOW(Form115);
ZK_WINDOW(Form118);
ZK_WINDOW(Form119);
ZK_WINDOW(Form121);
ZK_WINDOW(Form122);
ZK_WINDOW(Form215);
ZK_WINDOW(Form218);
ZK_WINDOW(Form219);
ZK_WINDOW(Form221);
ZK_WINDOW(Form222);
ZK_WINDOW(Form214);

} // namespace zk::timereg
