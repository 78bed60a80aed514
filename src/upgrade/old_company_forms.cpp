/*
 * Builds the "Våra Data" window, which shows the egne record of an old invoicing database in bound
 * boxes. The constructor points Data1 at the table, binds the boxes to it, has layOut place
 * everything, and then hangs the event handlers on the controls. Edits are kept out of the old
 * file by Data1's Validate handler. One constructor and one layout serve both old versions, with a
 * flag that hides what 4.67 does not show. "Tillbaka" hides the window, while "Uppgradering" goes
 * on to the print window and closes the others.
 */
#include "upgrade/old_company_forms.h"

#include "app/menu_actions.h"
#include "common/key_filters.h"
#include "invoicing/output/invoice_output.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "upgrade/takeover_windows.h"

namespace zk::upgrade {

// The limits stand here as text and nothing in this code checks against them, so a changed field
// size must be changed here too. The literals are joined as they stand: the blank ending a line
// keeps its last word apart from the next.
const char* const OldCompanyForm::kErrorText =
    "Ändringar kan inte sparas. För många tecken används på en eller flera platser. Fältet Namn kan ha max 50 "
    "tecken, Adress 30, Adress2 30, Postnr 12, Ort 35, Vår ref 30, Telefon 18, Telefax 18, Bankgiro 35, Postgiro 20, "
    "Valuta 10, Visa Kundnr 10, Med Giro 10, Standard betbet. 10, Dagar 10, Org nr 25, Moms% 14, Färginställning 4, "
    "Pris inkl moms 10, Skrivartyp 4, Faktura-text, Påminnelsetext osv 100 tecken var. Moms %, Färginställning och "
    "Skrivartyp kan enbart innehålla siffror. Blankslag är också ett tecken.";

namespace {

constexpr int kRow = 360;
constexpr int kBoxHeight = 315;
// Boxes of 315 in rows of 360 leave a gap of 45: rowTop(3) is 240 + 3 * 360 = 1320, and its box
// ends at 1635.
constexpr int rowTop(int row) { return 240 + row * kRow; }

} // namespace

// Data1 has its database, table and handlers before any box is bound to it. version467 affects the
// layout alone; bindings and handlers are the same for both versions.
OldCompanyForm::OldCompanyForm(forms::Application& app, std::string name, const char* database, bool version467)
    : Form(app, std::move(name))
{
    setCaption("Våra Data");
    setClientSize(11400, 8400);
    Data1.setDatabaseName(database);
    Data1.setRecordSource("egne");
    Data1.setCaption(" Bläddra med knapparna / Spara");
    // The old file is only read.
    Data1.Validate.set([](int, int& save) { save = 0; });
    // A value too long or of the wrong kind is told with the fields' limits,
    // and the control's own message follows.
    quietUntilOpened(Data1, [this](int dataErr, int&) {
        // Written this->app() because plain app would name the constructor's parameter, which the
        // lambda does not capture.
        if (isRefusedValue(dataErr))
            this->app().msgBox(kErrorText);
    });

    struct B { forms::Control* box; const char* field; };
    // The strings are looked up as field names in egne, so odd spellings such as "pgriokryss" must
    // not be tidied.
    const B bindings[] = {
        {&Text14, "Navn"},      {&Text13, "Adresse"},   {&Text12, "Adresse2"},  {&Text11, "Postnr"},
        {&Text10, "Sted"},      {&Text7, "Ref"},        {&Text3, "Telefon"},    {&Text2, "Fax"},
        {&Text1, "Org"},        {&Text32, "Oresavr"},   {&Text31, "Engelskt"},  {&Text30, "Res1"},
        {&Text9, "Konto"},      {&Check1, "Bgirokryss"}, {&Text27, "Postgiro"}, {&Check2, "pgriokryss"},
        {&Text28, "Valuta"},    {&Text4, "Moms"},       {&Text6, "Farge"},      {&Text18, "Skrivere"},
        {&Text29, "Justering"}, {&Text8, "momsinst"},   {&Text5, "Kundenr"},    {&Text19, "Giro"},
        {&Text20, "Betstand"},  {&Text21, "Dager"},     {&Check4, "inkkryss"},  {&Check3, "fsedelkryss"},
        {&Text17, "Text1"},     {&Text16, "Text2"},     {&Text15, "Text3"},     {&Text22, "Textkred"},
        {&Text23, "TextTilb"},  {&Text24, "Textordre"}, {&Text25, "Textpakk"}};
    for (const B& b : bindings)
        b.box->bind(Data1, b.field);
    layOut(version467);

    // Enter walks the fields and ends on "Tillbaka"; "|" and "'" are refused.
    common::entryChain({&Text14, &Text13, &Text12, &Text11, &Text10, &Text7,  &Text3,  &Text2,  &Text1,  &Text9,
                        &Text27, &Text28, &Text4,  &Text6,  &Text18, &Text29, &Text8,  &Text5,  &Text19, &Text20,
                        &Text21, &Text17, &Text16, &Text15, &Text22, &Text23, &Text24, &Text25},
                       &Command1);
    for (forms::Control* c : controls())
        if (auto* box = dynamic_cast<forms::TextBox*>(c))
            box->GotFocus.set([] { app::faa_fokus(); });
    // An empty number box gets its default as it is left.
    const std::pair<forms::TextBox*, const char*> defaults[] = {
        {&Text4, "0"}, {&Text6, "2"}, {&Text18, "3"}, {&Text21, "0"}};
    // Pointer and text are captured by value, since the handler runs long after the loop's
    // variables are gone.
    for (const auto& [box, value] : defaults)
        box->LostFocus.set([box = box, value = value] {
            // Just a wholly empty box is filled: an empty Text6 becomes "2", but a typed blank
            // stays.
            if (box->text().empty())
                box->setText(value);
        });

    // Bankgiro and Plusgiro exclude each other when the user ticks one. A record with both ticked
    // is shown as stored, because tickedByUser turns those changes away. Clearing the other box
    // cannot bounce back, as its handler acts on value 1 alone.
    Check1.Click.set([this] {
        if (Check1.value() == 1 && tickedByUser(Check1))
            Check2.setValue(0);
    });
    Check2.Click.set([this] {
        if (Check2.value() == 1 && tickedByUser(Check2))
            Check1.setValue(0);
    });
    Command1.Click.set([this] { hide(); });
    Command2.Click.set([this] { Command2_Click(); });
}

// Rows are counted, not measured: a new entry in a list pushes down what follows in the same run,
// but the boxes placed at fixed rows beside it have to be moved by hand.
void OldCompanyForm::layOut(bool version467)
{
    // The label sits 30 below the row's top to line up with the text inside the box. It is
    // returned so that the caller can hide it.
    auto caption = [this](const std::string& text, int left, int top, int width) {
        forms::Label& label = captions_.emplace_back(*this, "Caption" + std::to_string(captions_.size()));
        label.move(left, top + 30, width, kBoxHeight);
        label.setCaption(text);
        return &label;
    };
    // Tab order is the order of the place calls, Text14 getting 0; the two buttons take the last
    // numbers.
    int tab = 0;
    auto place = [&](forms::Control& box, int left, int top, int width) {
        box.move(left, top, width, kBoxHeight);
        box.setTabIndex(tab++);
    };
    // The company data, left column.
    const std::pair<const char*, forms::TextBox*> left[] = {
        {"Namn:", &Text14},   {"Adress:", &Text13},  {"Adress 2:", &Text12}, {"Postnr:", &Text11},
        {"Vår ref.:", &Text7}, {"Telefon:", &Text3}, {"Telefax:", &Text2},   {"Organisationsnr:", &Text1}};
    int row = 0;
    for (const auto& [text, box] : left) {
        caption(text, 240, rowTop(row), 1500);
        // Postnr is cut to 1000 and ends at 2800, which leaves room for Ort on the same row.
        place(*box, 1800, rowTop(row), box == &Text11 ? 1000 : 3300);
        ++row;
    }
    // Row 3 is Postnr's index in the list above. Ort's box ends at 3300 + 1800 = 5100, level with
    // the wider boxes.
    caption("Ort:", 2900, rowTop(3), 400);
    place(Text10, 3300, rowTop(3), 1800);
    // The yes/no fields of the old version below it.
    struct Flag { const char* text; forms::TextBox* box; };
    const Flag flags[] = {{"Använd öresavrundning", &Text32},
                          {"Använd engelsk fakturatext", &Text31},
                          {"Använd Högerkuvert", &Text30}};
    // The row count runs on from the eight entries above, so these take rows 8 to 10.
    for (const Flag& f : flags) {
        forms::Label* label = caption(f.text, 240, rowTop(row), 2800);
        place(*f.box, 3100, rowTop(row), 800);
        // The boxes are hidden but still placed and bound, so they keep their rows and tab
        // numbers.
        if (version467) {
            label->setVisible(false);
            f.box->setVisible(false);
        }
        ++row;
    }

    // Accounts, numbers and yes/no fields, right column.
    caption("Bankgiro:", 5700, rowTop(0), 1300);
    place(Text9, 7100, rowTop(0), 2700);
    place(Check1, 9900, rowTop(0), 300);
    caption("Plusgiro:", 5700, rowTop(1), 1300);
    place(Text27, 7100, rowTop(1), 2700);
    place(Check2, 9900, rowTop(1), 300);
    Label1.move(7100, rowTop(2) + 30, 3300, kBoxHeight);
    Label1.setCaption("Kryssa för det du vill använda");
    const std::pair<const char*, forms::TextBox*> right[] = {
        {"Valuta :", &Text28},         {"Moms %:", &Text4},    {"Färginställning:", &Text6},
        {"Skrivartyp:", &Text18},      {"Pris inkl. moms ?", &Text8}, {"Visa Kundnr.?", &Text5},
        {"Med Giro ?", &Text19},       {"Använd standard bet. betingelser?", &Text20}};
    // Rows 0 to 2 hold the two accounts and the hint, so the eight entries fill rows 3 to 10.
    row = 3;
    for (const auto& [text, box] : right) {
        caption(text, 5700, rowTop(row), 2900);
        place(*box, 8700, rowTop(row), 800);
        ++row;
    }
    // Row 6 is Skrivartyp's (3 + 3) and row 10 that of the standard terms (3 + 7); these small
    // boxes stand to the right of them and must follow if the list changes.
    place(Text29, 9600, rowTop(6), 500);
    caption("Justering.", 10150, rowTop(6), 1100);
    place(Text21, 9600, rowTop(10), 500);
    caption("dagar.", 10150, rowTop(10), 900);
    caption("Använd Inkassovarsel som överskrift:", 5700, rowTop(11), 2900);
    place(Check4, 8700, rowTop(11), 300);
    caption("Godkänd för F-Skatt:", 5700, rowTop(12), 2900);
    place(Check3, 8700, rowTop(12), 300);

    // The document text lines across the bottom.
    const std::pair<const char*, forms::TextBox*> lines[] = {
        {"Faktura Text:", &Text17}, {"Påminn. Text:", &Text16},   {"Inkasso Text:", &Text15},
        {"Kreditf. Text:", &Text22}, {"Offert Text:", &Text23}, {"Orderbek. Text:", &Text24},
        {"Följesed. Text:", &Text25}};
    // Raised by 120, the seven lines run from 5160 to 7320 and the last box ends at 7635, clear of
    // the buttons at 7860.
    row = 14;
    for (const auto& [text, box] : lines) {
        caption(text, 240, rowTop(row) - 120, 1500);
        place(*box, 1800, rowTop(row) - 120, 9300);
        ++row;
    }

    // Buttons along the bottom, the data control between them.
    Command2.move(240, 7860, 1800, 420);
    Command2.setCaption("Uppgradering");
    Command2.setTabIndex(tab++);
    Command2.setVisible(!version467);
    Data1.move(2400, 7860, 6300, 420);
    Command1.move(9060, 7860, 1800, 420);
    Command1.setCaption("Tillbaka");
    Command1.setCancel(true);
    Command1.setTabIndex(tab++);
}

void OldCompanyForm::Form_Load() { centre(); }

// Tells the Click handlers whether a tick came from the user. A box without a binding has no
// record to fill it, so its ticks count as the user's; testing that first also keeps the null
// pointer from being followed.
bool OldCompanyForm::tickedByUser(forms::CheckBox& box)
{
    // A value the record put there is not a change of the user's.
    const forms::Binding* binding = box.binding();
    return !binding || binding->dataChanged;
}

// "Uppgradering": the print window, then this window and the suite's main
// windows closed.
void OldCompanyForm::Command2_Click()
{
    // The application is fetched first and the print window shown before the closing, so that it
    // is already up when the others go. This window is among those closed, and nothing of it is
    // used after that call.
    forms::Application& program = app();
    program.show<invoicing::Form80>();
    app::closeWindows(program, {name(), "Form5", "Form10", "Form8", "Form9"});
}

// Loaded hidden as holders of the old company data; no window shows them.
ZK_WINDOW(Form38_6_489, forms::Reach::Registry);
ZK_WINDOW(Form38_6_467, forms::Reach::Registry);

} // namespace zk::upgrade
