/*
 * Builds a Norwegian menu window and the three windows it opens: one fetches a single customer,
 * one updates all customers of a register, one shows information. In both copying windows Data2 is
 * the register read and Data1 the one written. Each passes the same list from olderRegisters when
 * it loads, where an unusable file only leaves its control closed, and again when it is used,
 * where the problem is told and the work refused. The fetch copies through bound labels and stores
 * one record, while the update leaves the walking to its base class.
 */
#include "followup/older_register.h"

#include "common/look.h"
#include "common/type_ahead.h"
#include "customers/customer_register.h"
#include "followup/older_files.h"
#include "followup/sync_notices.h"
#include "messages/message_windows.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"

namespace zk::followup {

namespace {

// Shared by the fetch and the update. The fetch also ends with it when the customer's name was
// already in the register and nothing had to be added.
const char* const kDone = "Overføringen av data er ferdig.";

// The two registers of Form22 and Form19: Ferrolin's, read, and the older
// invoicing product's, written.
std::array<OlderRegister, 2> olderRegisters(PairWindow& w)
{
    // These files, tables and field lists repeat what the constructors of Form22 and Form19 pass
    // to their bases; change both together, or the check looks at something other than what the
    // controls open. Only Data1's file has to be writable.
    return {OlderRegister{w.Data2, kFerrolinFile, "kund", kOlderCardPairs, false},
            OlderRegister{w.Data1, kOlvenorFile, "Kunde", kOlderCustomerPairs, true}};
}

} // namespace

// ---------------------------------------------------------------- Form15

Form15::Form15(forms::Application& app) : Form(app, "Form15")
{
    messages::lookAsNotice(*this, "Ferrolin", 6795, 2100);
    messages::placeNoticeText(Label2, 120, 90, 6555, 1215,
         "Olvenor er fullt kompatibelt med Ferrolin. Hvis du bruker Ferrolin og vil hente inn en kunde derifra, "
         "velg da hent inn.  Hvis du vil oppdatere alle kundene med adresse mm fra Ferrolin velg da oppdater. "
         "Bruker du ikke Ferrolin velg da Tilbake.");
    // The four buttons stand 1680 apart: 150, 1830, 3510 and 5190. A fifth would not fit at that
    // step in the width of 6795.
    messages::placeNoticeButton(Command1, "Hent inn", 150, 1500);
    messages::placeNoticeButton(Command3, "Oppdater", 1830, 1500);
    messages::placeNoticeButton(Command4, "Informasjon", 3510, 1500);
    messages::placeNoticeButton(Command2, "Tilbake", 5190, 1500);
    Command2.setCancel(true);
    messages::opens(Command1, *this, [this] { this->app().show<Form22>(); });
    messages::opens(Command3, *this, [this] { this->app().show<Form19>(); });
    messages::opens(Command4, *this, [this] { this->app().show<Form20>(); });
    Command2.Click.set([this] { unload(); });
}

void Form15::Form_Load() { centre(); }

// ---------------------------------------------------------------- Form22

Form22::Form22(forms::Application& app)
    : PairWindow(app, "Form22", {kFerrolinFile, "kund", kOlderCardPairs}, {kOlvenorFile, "Kunde", kOlderCustomerPairs})
{
    messages::lookAsNotice(*this, "Hent inn en kunde", 6000, 3690);
    messages::placeNoticeText(Label11, 120, 90, 5760, 435, "Skriv inn navnet på den du vil hente inn. Hent inn med Hent inn-knappen.");
    common::placeField(Text1, 1320, 600, 3960);
    // The customer found, beside its captions.
    struct Row {
        forms::Label& caption;
        const char* text;
        forms::Label& value;
    };
    // Pairs 6 to 9 have no row here, but over() copies them with the rest. The rows start at 1020
    // and step by 300, so the sixth is at 2520 and ends at 2775, above the buttons at 2940.
    const Row rows[] = {{Label22, "Navn:", Label1},   {Label23, "Adresse:", Label2}, {Label24, "Adresse 2:", Label3},
                        {Label25, "Postnr:", Label4}, {Label28, "Sted:", Label5},    {Label26, "Kontakt:", Label10}};
    int top = 1020;
    for (const Row& r : rows) {
        messages::placeNoticeText(r.caption, 120, top, 1125, 255, r.text);
        messages::placeNoticeText(r.value, 1320, top, 4560, 255, "");
        top += 300;
    }
    messages::placeNoticeButton(Command1, "Hent inn", 1320, 2940);
    messages::placeNoticeButton(Command2, "Tilbake", 3420, 2940);
    Command2.setCancel(true);
    // Found as the user types, in name order.
    Data2.setOrderBy("Navn");
    common::searchField(Text1, Data2, "Navn");
    Command1.Click.set([this] { fetch(); });
    Command2.Click.set([this] { unload(); });
}

void Form22::Form_Load()
{
    // The base only centres the window; opening the controls is left to the call after it, which
    // passes over a file that cannot be used.
    PairWindow::Form_Load();
    openOnlyUsable(olderRegisters(*this), kNorwegianFileWords);
}

// Starts at pair 1, so the new record gets its name as well; an update that matches customers by
// name starts at pair 2.
void Form22::over() { copyPairs(data2Labels(), data1Labels(), 1); }

void Form22::fetch()
{
    forms::Application& program = app();
    // Checked again because a file may have changed since loading. The problem has already been
    // told when this answers false, and when it answers true both controls are open for the steps
    // below.
    if (!usable(program, olderRegisters(*this), kNorwegianFileWords))
        return;
    // A customer being entered in the customer register is stored by the
    // register's own save first; one it refuses stays entered there, and
    // nothing is fetched.
    if (program.isLoaded<customers::Form8>() && !program.form<customers::Form8>().Data1.newRecordFinished())
        return;
    program.setMousePointer(forms::kPointerHourglass);
    // Taken once from Data2's current customer, so that the search and the failure notice speak of
    // the same name.
    const std::string name = Label1.caption();
    try {
        // A name already in the register is left as it stands: no second customer is added and no
        // field is updated.
        if (!common::findEqual(Data1, "Navn", name)) {
            // The order matters: addNew starts the record, over() fills the labels bound to it,
            // and update stores what they hold.
            Data1.recordset().addNew();
            over();
            Data1.recordset().update();
            Data1.refresh();
        }
    } catch (const std::exception& e) {
        dropUnwritten(Data1);
        // This path returns early, so the pointer is set back here, before the notice is shown.
        program.setMousePointer(forms::kPointerDefault);
        messages::showMsgF54(program, "Overføringen ble avbrutt",
                             "Kunden " + name + " kunne ikke hentes inn: " + userMessage(e),
                             "Kunderegisteret er uendret.");
        return;
    }
    // The fetch is over by now, so this stands outside the try above: trouble in showing the
    // customer register again must not be told as an interrupted fetch.
    if (program.isLoaded<customers::Form8>())
        tryEach([&] { showWritten(program.form<customers::Form8>().Data1); });
    program.msgBox(kDone);
    // The application was taken by reference at the start, so the line after this one does not go
    // through the closed window.
    unload();
    program.setMousePointer(forms::kPointerDefault);
}

// ---------------------------------------------------------------- Form19

Form19::Form19(forms::Application& app)
    : RegisterRun(app, "Form19", {kFerrolinFile, "kund", kOlderCardPairs}, {kOlvenorFile, "Kunde", kOlderCustomerPairs},
                  {.caption = "Oppdater adresser fra Ferrolin",
                   .text = "Alle bedrifter oppdateres med riktige opplysninger fra Ferrolin. Hvis det er mange "
                           "kunder som ligger inne kan dette ta litt tid.",
                   .button = "Oppdater",
                   .back = "Tilbake",
                   .width = 5070, .height = 1755,
                   .textLeft = 165, .textTop = 75, .textWidth = 4695, .textHeight = 885,
                   .buttonTop = 1080, .runLeft = 690, .backLeft = 3150},
                  {Kind::Update, true, kNorwegianUpdate})
{
}

void Form19::Form_Load()
{
    RegisterRun::Form_Load();
    openOnlyUsable(olderRegisters(*this), kNorwegianFileWords);
}

// The same check as in Form22, telling the problem itself; a false answer therefore needs no
// further message.
bool Form19::mayRun() { return usable(app(), olderRegisters(*this), kNorwegianFileWords); }

void Form19::tellFinished() { app().msgBox(kDone); }

// ---------------------------------------------------------------- Form20

Form20::Form20(forms::Application& app) : Form(app, "Form20")
{
    messages::lookAsNotice(*this, "Informasjon om Ferrolin", 6795, 2820);
    messages::placeNoticeText(Label11, 120, 90, 6555, 2010,
         "Ferrolin er et meget brukervennligt program for å holde orden på deres kunder og kontakter. Ferrolin "
         "brukes til å holde kontroll på hva dere har snakket med kunden om. Hvilke brev dere har sendt til kunden "
         "osv. Navn og adresse kan lett overføres fra Ferrolin til et brev. Olvenor er fullt kompatibelt med "
         "ferrolin og virker svært bra i sammen. Dere kan kjøpe Ferrolin for å bruke det sammen med Olvenor for en "
         "god pris. Ring oss eller send en faks hvis dette er av interesse.");
    messages::placeNoticeButton(Command2, "Tilbake", 2775, 2220);
    Command2.setCancel(true);
    Command2.Click.set([this] { unload(); });
}

void Form20::Form_Load() { centre(); }

ZK_WINDOW(Form15, forms::Reach::Registry);
ZK_WINDOW(Form22, forms::Reach::Registry);
ZK_WINDOW(Form19);
ZK_WINDOW(Form20);

} // namespace zk::followup
