/*
 * Lets the user pick or adjust one thing in a small window and writes it into the editor beneath.
 * In three of the windows a data control fills bound boxes, a search box moves it to a record, and
 * the main button copies the box texts onward. The copy window has no data control: the editor's
 * copyLine fills its cells before it shows, and its button first moves the editor to another list.
 * The windows that fill the time-list editor ask for it at each click and stop if there is none;
 * Form210 asks for an open invoice instead. A window is unloaded last, since its own boxes are
 * what is copied.
 */
#include "timereg/time_list_pickers.h"

#include "app/menu_actions.h"
#include "common/control_lists.h"
#include "common/look.h"
#include "common/type_ahead.h"
#include "customers/document_target.h"
#include "messages/message_windows.h"
#include "messages/notice_look.h"
#include "messages/storage_failure.h"
#include "platform/data/recordset.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "timereg/time_list_editor.h"
#include "timereg/time_list_windows.h"
#include "timereg/time_settings.h"

#include <exception>

namespace zk::timereg {

namespace {

using messages::placeLabel;

constexpr const char* kTimeFile = "c:\\Tavrino\\time.mdb";
// Customers come from a database of their own, apart from the one with the lists and activities.
constexpr const char* kTimeCustomerFile = "c:\\Tavrino\\kunde2.mdb";

// The label sits 30 lower than its box, so that its text lines up with the text inside the box:
// for a top of 810 the label goes to 840.
void field(forms::Label& label, const std::string& caption, forms::TextBox& box, int top, int width = 2565)
{
    placeLabel(label, 240, top + 30, 1150, 225, caption);
    box.move(1440, top, width, 315);
}

} // namespace

// Gives the index of the first empty cell in the one column passed, or -1 when all are filled.
// Callers pass the activity column, so a line with a date but no activity counts as free.
// Activities "A", "", "B" give 1.
int firstFreeLine(const forms::ControlArray<forms::TextBox>& texts)
{
    for (int n = 0; n < texts.count(); ++n)
        if (texts[n].text().empty())
            return n;
    return -1;
}

// ---------------------------------------------------------------- Form107

Form107::Form107(forms::Application& app) : Form(app, "Form107")
{
    setCaption("Hämta in Kund");
    staysAboveOpener = true;     // above the window it fills
    setClientSize(4275, 4380);
    setFont(common::arial(9));
    borderStyle = 3;

    placeLabel(Label7, 210, 120, 1035, 225, "Sök Kund:");
    Text4.move(1440, 60, 2565, 315);
    placeLabel(Label10, 210, 480, 1815, 225, "Sök Kund nummer:");
    Text9.move(2040, 420, 1970, 315);
    for (forms::Label* red : {&Label7, &Label10}) {
        red->setForeColor(common::kDarkRed);
        red->setFont(common::arial(9, true));
    }
    field(Label6, "Kundnamn:", Text1, 810);
    field(Label1, "Adress:", Text3, 1170);
    field(Label2, "Adress 2:", Text6, 1530);
    field(Label3, "Postnr:", Text7, 1890);
    field(Label4, "Ort:", Text5, 2220);
    field(Label9, "Kontaktpers.:", Text8, 2580);
    field(Label8, "Kundnr:", Text2, 2940);
    // The customer number and the search by it stay out of sight unless Form_Load finds that
    // numbers are in use. The list type is spelled out because labels and text boxes have no
    // common pointer type the loop could deduce.
    for (forms::Control* hidden : std::initializer_list<forms::Control*>{&Label10, &Text9, &Label8, &Text2})
        hidden->setVisible(false);

    Data1.setDatabaseName(kTimeCustomerFile);
    Data1.setRecordSource("Kunde");
    // Sorted by name, so that the browse buttons go through the customers alphabetically.
    Data1.setOrderBy("Navn");
    Data1.move(450, 3300, 3390, 390);
    Data1.setCaption(" Bläddra med knapparna");
    Data1.setBackColor(common::kLightBlue);
    common::bindFields(Data1, {{&Text1, "Navn"},
                               {&Text3, "Adr1"},
                               {&Text6, "Adr2"},
                               {&Text7, "Postnr"},
                               {&Text5, "Sted"},
                               {&Text8, "Kontakt"},
                               {&Text2, "Felt1"}});
    // A bound box writes what is typed into it back to its record. Locked, the boxes only show the
    // customer, and browsing cannot alter the register.
    for (forms::TextBox* locked : {&Text1, &Text3, &Text6, &Text7, &Text5, &Text8, &Text2})
        locked->setLocked(true);
    // The general notice is shown only when reportSaveFailure returns false for the error.
    Data1.Error.set([this](int dataErr, int&) {
        if (!messages::reportSaveFailure(this->app(), dataErr))
            this->app().show<messages::FormMsgF108>();
    });

    common::placeButton(Command2, "Tillbaka", 660, 3840, 1035, 405);
    common::placeButton(Command1, "Hämta in", 2650, 3840, 1035, 405);
    common::setTabOrder({&Text4, &Text9, &Command1, &Command2});

    // Enter takes the customer it found, as "Hämta in" does.
    common::searchField(Text4, Data1, "Navn", {}, {}, [this] { Command1_Click(); });
    Text4.GotFocus.set([] { app::faa_fokus(); });
    // Unlike the name search this looks for an exact match, with the number compared as text:
    // typing 105 tries "1", "10" and "105" in turn.
    Text9.Change.set([this] { tryEach([this] { common::findEqual(Data1, "Felt1", data::Value(Text9.text())); }); });
    Command1.Click.set([this] { Command1_Click(); });
    Command2.Click.set([this] { unload(); });
}

void Form107::Form_Load()
{
    // The setting is read as the window loads; Command1_Click asks for it again before it writes
    // the number.
    if (timeCustomerNumbersUsed(app()))
        for (forms::Control* shown : std::initializer_list<forms::Control*>{&Text2, &Label8, &Text9, &Label10})
            shown->setVisible(true);
    centre();
}

// "Hämta in": the shown customer into the open list's header. Without a
// customer to show nothing is written (it would blank the header).
void Form107::Command1_Click()
{
    // The pointer is null when there is no editor to fill, so it is tested before anything is read
    // or written.
    Form105* editor = timeEditorOrClose(*this);
    if (!editor)
        return;
    data::Recordset& rs = Data1.recordset();
    // Either flag alone already means that no record is current, hence "or" here and not "and".
    if (rs.bof() || rs.eof())
        return;
    try {
        // The box numbers of the two windows do not match: the address is Text3 here and Text2 in
        // the editor, while Text2 here is the customer number. Check both sides before changing a
        // pair.
        editor->Text1.setText(Text1.text());
        editor->Text2.setText(Text3.text());
        editor->Text3.setText(Text6.text());
        editor->Text4.setText(Text7.text());
        editor->Text11.setText(Text5.text());
        editor->Text15.setText(Text8.text());
        // With customer numbers out of use, the editor's Text16 keeps what it held.
        if (timeCustomerNumbersUsed(app()))
            editor->Text16.setText(Text2.text());
    } catch (const std::exception&) {
        // After an error the window stays open with its customer, so the fetch can be tried again.
        return;
    }
    unload();
}

// ---------------------------------------------------------------- Form100

Form100::Form100(forms::Application& app) : Form(app, "Form100")
{
    setCaption("Lägg till Aktivitet");
    staysAboveOpener = true;     // above the window it fills
    setClientSize(5160, 3120);
    setFont(common::arial(9));
    borderStyle = 3;

    placeLabel(Label4, 120, 150, 1300, 225, "Sök Aktivitet:");
    Label4.setForeColor(common::kDarkRed);
    Label4.setFont(common::arial(9, true));
    Text4.move(1440, 120, 3480, 315);
    placeLabel(Label1, 120, 630, 1300, 225, "Aktivitet:");
    Text1.move(1440, 600, 3480, 315);
    placeLabel(Label3, 120, 990, 1300, 225, "Typ:");
    Text3.move(1440, 960, 600, 315);
    placeLabel(Label7, 120, 1350, 1300, 225, "Info.:");
    Text7.move(1440, 1320, 3480, 315);

    Data1.setDatabaseName(kTimeFile);
    Data1.setRecordSource("Produkter");
    Data1.setOrderBy("Aktivitet");
    Data1.move(840, 1800, 3480, 390);
    Data1.setCaption(" Bläddra med knapparna");
    Data1.setBackColor(common::kLightBlue);
    // These boxes are not locked as the customer's are: Command1_Click copies the text as it
    // stands in them, typed changes included.
    common::bindFields(Data1, {{&Text1, "Aktivitet"}, {&Text3, "Type"}, {&Text7, "Informasjon"}});
    Data1.Error.set([this](int dataErr, int&) {
        if (!messages::reportSaveFailure(this->app(), dataErr))
            this->app().show<messages::FormMsgF113>();
    });

    common::placeButton(Command1, "Lägg Till", 840, 2460, 1335, 420);
    common::placeButton(Command2, "Tillbaka", 2985, 2460, 1335, 420);
    common::setTabOrder({&Text4, &Text1, &Text3, &Text7, &Command1, &Command2});

    // No action for Enter is passed here, unlike in the customer window, so adding the activity is
    // left to the button.
    common::searchField(Text4, Data1, "Aktivitet");
    Command1.Click.set([this] { Command1_Click(); });
    Command2.Click.set([this] { unload(); });
}

void Form100::Form_Load() { centre(); }

// "Lägg Till": the activity into the first line without one, dated today
// when it has no date, its times now and its type the activity's; then the
// list is recomputed, also when every line was taken.
void Form100::Command1_Click()
{
    Form105* editor = timeEditorOrClose(*this);
    if (!editor)
        return;
    try {
        // An index of -1 skips the writing and goes on to the recompute below.
        const int n = firstFreeLine(editor->g);
        if (n >= 0) {
            // A line is free when its activity is empty, so it may already carry a date, and that
            // date is kept. Type and times are overwritten.
            if (editor->c[n].text().empty())
                editor->c[n].setText(todayText());
            editor->g[n].setText(Text1.text());
            // The editor gives a line its defaults as the activity cell loses the focus, which a
            // text set from here does not bring about. The times are therefore set here, and the
            // type is the activity's own instead of the standard one from the settings.
            editor->e[n].setText(Text3.text());
            editor->d[n].setText(timeOfDayText());
            editor->b[n].setText(timeOfDayText());
        }
    } catch (const std::exception&) {
        return;
    }
    // Runs after the line is written, so that the sums include it.
    editor->regne5();
    unload();
}

// ---------------------------------------------------------------- Form142

Form142::Form142(forms::Application& app) : Form(app, "Form142")
{
    setCaption("Kopiera en Aktivitet");
    staysAboveOpener = true;     // above the window it fills
    setClientSize(5400, 4560);
    setFont(common::arial(9));
    borderStyle = 3;

    placeLabel(Label1, 120, 120, 5160, 450,
               "Du kan här kopiera den linjen som du har dubbelklickat på och överföra den till en annan lista.");
    placeLabel(Label2, 120, 600, 5160, 675,
               "Använd denna funktion om du vill föra också på en intern lista, allt som har gjorts under dagen, "
               "eller om flera har gjort samma saker.");
    struct Row {
        const char* caption;
        forms::TextBox* box;
    };
    // The cells are arrays of one element named like the editor's columns, so copyLine can copy
    // letter to letter. Only the list number is left for the user to fill in.
    const Row rows[] = {{"Listnummer:", &Text6}, {"Datum:", &c[0]},   {"Aktivitet:", &g[0]}, {"Från kl:", &d[0]},
                        {"Till kl:", &b[0]},     {"Typ:", &e[0]},     {"Timmar:", &a[0]}};
    // Rows are 360 apart from 1380: the last, i = 6, begins at 3540 and ends at 3855, above the
    // buttons at 3960. The activity, i = 2, gets the wide box.
    for (int i = 0; i < 7; ++i) {
        const int top = 1380 + 360 * i;
        placeLabel(Label3[i], 240, top + 30, 1150, 225, rows[i].caption);
        rows[i].box->move(1440, top, i == 2 ? 3720 : 1500, 315);
    }
    common::placeButton(Command1, "Kopiera", 1440, 3960, 1335, 420);
    common::placeButton(Command2, "Tillbaka", 3000, 3960, 1335, 420);
    common::setTabOrder({&Text6, &c[0], &g[0], &d[0], &b[0], &e[0], &a[0], &Command1, &Command2});
    Command1.Click.set([this] { Command1_Click(); });
    Command2.Click.set([this] { unload(); });
}

void Form142::Form_Load() { centre(); }

// "Kopiera": the editor on the list of the typed number (the list it showed
// written first), the line into its first free line, recomputed; the copy
// is saved with the list. A number that is no whole number, or that no
// list carries (told), copies nothing and the window stays.
void Form142::Command1_Click()
{
    Form105* editor = timeEditorOrClose(*this);
    if (!editor)
        return;
    // Taken before the editor changes list, so that what is written later is the line as it stood
    // at the click. The order date, activity, from, to, type, hours is what the indices 0 to 5
    // below rely on.
    const std::string line[] = {c[0].text(), g[0].text(), d[0].text(), b[0].text(), e[0].text(), a[0].text()};
    std::int32_t number = 0;
    try {
        // Converted before the open list is written, so a mistyped number stops the copy with
        // nothing saved and the editor still on its list.
        number = rt::clng(Text6.text());
    } catch (const std::exception&) {
        return;
    }
    // Has to come before visTidlista, which puts another list into the same editor: what was typed
    // but not yet written would be lost. If the writing does not succeed, the editor stays where
    // it is.
    if (!editor->skrivApenLista())
        return;
    if (!visTidlista(app(), WhichList::number(number)))
        return;
    try {
        // Looked for only after the switch, so the line found belongs to the receiving list and
        // not to the one copied from.
        const int n = firstFreeLine(editor->g);
        if (n >= 0) {
            editor->c[n].setText(line[0]);
            editor->g[n].setText(line[1]);
            editor->d[n].setText(line[2]);
            editor->b[n].setText(line[3]);
            editor->e[n].setText(line[4]);
            editor->a[n].setText(line[5]);
        }
        editor->regne5();
    } catch (const std::exception&) {
        return;
    }
    unload();
}

// ---------------------------------------------------------------- Form210

Form210::Form210(forms::Application& app) : Form(app, "Form210")
{
    setCaption("Lägg till Tidlista");
    staysAboveOpener = true;     // above the window it fills
    setClientSize(5400, 3600);
    setFont(common::arial(9));
    borderStyle = 3;

    placeLabel(Label4, 120, 150, 1400, 225, "Sök Tidlista:");
    Label4.setForeColor(common::kDarkRed);
    Label4.setFont(common::arial(9, true));
    Text4.move(1560, 120, 1500, 315);
    struct Row {
        forms::Label* label;
        const char* caption;
        forms::TextBox* box;
        const char* field;
    };
    const Row rows[] = {{&Label1, "Tidlista nr:", &Text1, "Listenr"},
                        {&Label2, "Utförare:", &Text2, "Utforer"},
                        {&Label3, "Uppdrag:", &Text3, "Oppdrag"},
                        {&Label6, "Summa timmar:", &Text6, "Tottimer"},
                        {&Label7, "Summa kronor:", &Text7, "Totsum"}};
    Data2.setDatabaseName(kTimeFile);
    Data2.setRecordSource("timer");
    // Each row of the table places a label, binds its box and locks it, so a further field needs
    // only a row and a higher count. The fifth box begins at 600 + 360 * 4 = 2040 and ends at
    // 2355, above the browse control at 2460.
    for (int i = 0; i < 5; ++i) {
        const int top = 600 + 360 * i;
        placeLabel(*rows[i].label, 120, top + 30, 1400, 225, rows[i].caption);
        rows[i].box->move(1560, top, 3600, 315);
        rows[i].box->bind(Data2, rows[i].field);
        rows[i].box->setLocked(true);
    }
    Data2.move(720, 2460, 3960, 390);
    Data2.setCaption("Bläddra med knapparna");
    Data2.setBackColor(common::kLightBlue);
    Data2.Error.set([this](int dataErr, int&) {
        if (!messages::reportSaveFailure(this->app(), dataErr))
            this->app().show<FormMsgF105>();
    });
    common::placeButton(Command1, "Lägg Till", 1080, 3000, 1335, 420);
    common::placeButton(Command3, "Tillbaka", 2985, 3000, 1335, 420);
    // The window opens in the search box: a list number typed at once goes
    // there. The shown fields are locked and come after the buttons.
    common::setTabOrder({&Text4, &Command1, &Command3, &Text1, &Text2, &Text3, &Text6, &Text7});

    Text4.Change.set([this] { search(); });
    // Key 13 is Enter. Setting the key to 0 swallows it once the search has run; with a text that
    // is no number it goes on as an ordinary key press.
    Text4.KeyPress.set([this](int& key) {
        if (key == 13 && search())
            key = 0;
    });
    Command1.Click.set([this] { Command1_Click(); });
    Command3.Click.set([this] { unload(); });
    const common::HelpPlace place{1560, 1800, 3650, 600};
    help.add(Command1, place, "Klicka här (Lägg Till) för att lägga till tidlistan i fakturan.");
    help.add(Text4, place, "Skriv in tidlistans nummer för att finna den.");
    help.hideOver(*this);
}

void Form210::Form_Load() { centre(250); }

// The first list numbered as typed or higher; a text that is no whole
// number does nothing.
bool Form210::search()
{
    // True means that the text was a number and the search ran without an error; whether a list
    // matched is not looked at. With lists 9, 15 and 20, typing 12 first goes to 9 (for 1) and
    // then to 15.
    try {
        const std::int32_t number = rt::clng(Text4.text());
        Data2.recordset().findFirst(data::Criteria("Listenr", ">=", data::Value(std::int64_t(number))));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// "Lägg Till": the list as one line of the open invoice, "Tidlista nr. "
// and its number, quantity 1 and its total as the price; the invoice is
// recomputed, also when no line was free. Without an open invoice nothing
// is written and the window closes.
void Form210::Command1_Click()
{
    // The target is an optional, empty when no invoice editor can take the line, and it is
    // dereferenced only after the test below.
    const std::optional<customers::DocumentTarget> invoice = customers::invoiceEditorTarget(app());
    if (!invoice) {
        unload();
        return;
    }
    data::Recordset& rs = Data2.recordset();
    // With no current list there is nothing to add; the window stays open.
    if (rs.bof() || rs.eof())
        return;
    try {
        // The line is made from the texts as shown: list 57 with a total of 1200 gives "Tidlista
        // nr. 57", "1" and "1200". The hours in Text6 are for the user to see and are not passed
        // on.
        customers::writeLine(*invoice, "Tidlista nr. " + Text1.text(), "1", Text7.text());
    } catch (const std::exception&) {
        // If the line cannot be written, the window stays open on the same list.
        return;
    }
    unload();
}

void visLaggTillTidlista(forms::Application& app) { app.show<Form210>(); }

ZK_WINDOW(Form107);
ZK_WINDOW(Form100);
ZK_WINDOW(Form142);
ZK_WINDOW(Form210);

} // namespace zk::timereg
