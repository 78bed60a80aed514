/*
 * Builds and wires the two windows that edit the time registration's settings record, and answers
 * questions about its switches. One shared constructor binds the boxes, lays the window out, then
 * wires fields and option groups; the tables and typedFields() are joined by index, so one field
 * order runs through them all. A click on an option button writes a word into a hidden bound box,
 * and activation goes the other way, from box to button. "Tillbaka" writes the record, puts it
 * back into editing and then hides the window. The readers at the end look at Form106's boxes, not
 * at the file, so a choice counts for them before it is saved.
 */
#include "timereg/time_settings.h"

#include "common/control_lists.h"
#include "common/key_filters.h"
#include "common/look.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "messages/storage_failure.h"
#include "platform/forms/window_registry.h"
#include "platform/system/runtime.h"
#include "platform/system/text.h"
#include "settings/logo_window.h"
#include "timereg/upgrade_windows.h"

namespace zk::timereg {

namespace {

constexpr const char* kSettingsFile = "c:\\Tavrino\\Varedata2.mdb";
constexpr int kBoxHeight = 285;
// An index into the tables below: 0 to 18 are the fields both windows use, 19 to 22 the
// head-office name and its three address lines. It divides the binding between the shared
// constructor and Form106a, and index 18 ends the first Enter chain. A field inserted before the
// block must raise this number together with kTypedFields.
constexpr int kHeadOffice = 19;   // the first of the four head-office lines

// Where the typed fields stand, in the order of SettingsWords::captions:
// the caption's left and top, the box's left, top and width.
struct Place {
    // Two measures are not kept here: layOut gives every box the height kBoxHeight and works out
    // the caption's width from the gap to its box.
    int captionLeft, captionTop, boxLeft, boxTop, width;
};
// Row i belongs to box i of typedFields() and to entry i of kColumns, kLimits and the words'
// captions and fieldNames. A table with too few rows still compiles, its tail filled with zeros:
// here a box without width, in kLimits a text field checked as an hourly price. Change them all
// together.
constexpr Place kPlaces[kTypedFields] = {
    {90, 240, 1230, 210, 3375},     {90, 540, 1230, 510, 3375},     {90, 840, 1230, 810, 3375},
    {90, 1140, 1230, 1110, 855},    {2190, 1140, 2670, 1110, 1935}, {90, 1620, 2550, 1590, 2055},
    {90, 1920, 2550, 1890, 2055},   {90, 2295, 2550, 2265, 2055},   {90, 2595, 2550, 2565, 2055},
    {90, 3075, 1230, 3045, 3375},   {90, 3435, 1230, 3405, 3375},   {150, 4725, 1230, 4695, 3375},
    {150, 5070, 1230, 5040, 3375},  {5055, 495, 5760, 465, 3645},   {5055, 840, 5760, 825, 3645},
    {5055, 1215, 5760, 1185, 3645}, {5505, 1695, 8850, 1650, 555},  {5505, 1995, 8850, 1980, 555},
    {5505, 2295, 8850, 2310, 555},
    // The head-office block, which only the Norwegian window shows.
    {150, 5925, 1230, 5895, 3375},  {150, 6255, 1230, 6225, 3375},  {150, 6585, 1230, 6555, 3375},
    {150, 6915, 1230, 6885, 3375},
};

// The columns of the typed fields, in the same order (the head-office
// lines are bound only in the Norwegian window).
constexpr const char* kColumns[kTypedFields] = {
    "Navn",  "Adr1",  "Adr2",  "Postnr", "Sted",  "Tlf",   "Fax",   "Konto", "Org",   "Email", "itext", "ptext",
    "ftext", "ktext", "ttext", "otext",  "mva",   "farge", "skriver", "hnavn", "hadr1", "hadr2", "hadr3"};

// The limits of the text fields, in the same order; 0 marks an hourly
// price, which must be a number instead.
constexpr int kLimits[kTypedFields] = {50, 30, 30, 12, 35, 18, 18, 35, 25, 40, 50, 30,
                                  50, 50, 50, 50, 0,  0,  0,  50, 30, 30, 30};

constexpr common::HelpPlace kSwedishHelp{4700, 5160, 4800, 800};
constexpr common::HelpPlace kNorwegianHelp{4700, 7160, 4800, 800};

// These three fit the function pointers of SettingsWords, so wireFields can word a notice without
// knowing which language the window speaks.
std::string swedishTooLong(const std::string& name, int limit) { return messages::tooLongText(name, limit); }
std::string swedishNotNumber(const std::string& name) { return "Fältet " + name + " måste vara ett tal."; }
std::string swedishUsed(int length) { return messages::usedText(length); }

// For the name "Navn" and the limit 50 this gives "Feltet Navn kan ha 50 tegn inkl mellomslag."
std::string norwegianTooLong(const std::string& name, int limit)
{
    return "Feltet " + name + " kan ha " + std::to_string(limit) + " tegn inkl mellomslag.";
}
std::string norwegianNotNumber(const std::string& name) { return "Feltet " + name + " må være et tall."; }
std::string norwegianUsed(int length) { return "Det er nå brukt: " + std::to_string(length) + " tegn."; }

// The values are matched to the members of SettingsWords by position alone. The empty fifth group
// caption is the place of Label25, the head-office switch that Form106 hides; removing it would
// shift the captions of the three groups after it. The LostFocus handlers keep a reference to this
// object, so it has to outlive the windows, which a constant at namespace scope does.
const SettingsWords kSwedish{
    "Mitt Företag - Tids Registrering",
    {"Namn:", "Adress:", "Adress 2:", "Postnr:", "Ort:", "Telefon:", "Telefax:", "Bankgiro:", "Organisationsnr:",
     "Email:", "Hemsida:", "Utförare:", "Uppdrag:", "Typ 1:", "Typ 2:", "Typ 3:", "Timpris Typ 1:", "Timpris Typ 2:",
     "Timpris Typ 3:", "Namn:", "Adress:", "Adress 2:", "Adress 3:"},
    "Här lägger du in standardtexten som du vill ha på alla eller majoriteten av listorna. Om du inte vill använda "
    "en standardtext, skriver du inte in något i fältet.",
    "Beskrivelse av de olika typerna arbete:",
    {"Standard Typ Arbete:", "Visa Fast pris / Avtalat pris:", "Visa Kundnummer ?:", "Godkänd för F-Skatt?:", "",
     "Hjelpetekster:", "Bruk logo på listene?:", "Logo lengst til venstre?:"},
    "Nej",
    "Tillbaka",
    "Uppgradering",
    {"Namn", "Adress", "Adress 2", "Postnr", "Ort", "Telefon", "Telefax", "Bankgiro", "Organisationsnr", "Email",
     "Hemsida", "Utförare", "Uppdrag", "Typ 1", "Typ 2", "Typ 3", "Timpris Typ 1", "Timpris Typ 2", "Timpris Typ 3",
     "Namn", "Adress", "Adress 2", "Adress 3"},
    swedishTooLong,
    swedishNotNumber,
    swedishUsed,
    "Du har nu använt andra tecken.",
};

// The same positions as in kSwedish, with the fifth group caption filled, because Form106a shows
// the head-office switch. The quotation marks around Foretaksregisteret are part of the caption.
const SettingsWords kNorwegian{
    "Min Bedrift - Time registrering",
    {"Navn:", "Adresse:", "Adresse 2:", "Postnr:", "Sted:", "Telefon:", "Telefaks:", "Konto:", "Organisasjonsnr:",
     "Email:", "Hjemmeside:", "Utfører:", "Oppdrag:", "Type 1:", "Type 2:", "Type 3:", "Timepris Type 1:",
     "Timepris Type 2:", "Timepris Type 3:", "Navn:", "Adresse:", "Adresse 2:", "Adresse 3:"},
    "Her legger dere inn standardtekst som dere vil ha på alle eller majoriteten av listene. Hvis dere ikke vil "
    "bruke standardtekst, skriver dere ikke noe i feltet. ",
    "Beskrivelse av de forskjellige typene arbeid:",
    {"Standard Type Arbeid:", "Vis Fast pris / Avtalt pris:", "Vis Kundenummer ?:", "\"Foretaksregisteret\"?:",
     "Skriv ut adresse til hovedkontor ?:", "Hjelpetekster:", "Bruk logo på listene?:",
     "Logo lengst til venstre?:"},
    "Nei",
    "Tilbake",
    "Oppgradering",
    {"Navn", "Adresse", "Adresse 2", "Postnr", "Sted", "Telefon", "Telefaks", "Konto", "Organisasjonsnr", "Email",
     "Hjemmeside", "Utfører", "Oppdrag", "Type 1", "Type 2", "Type 3", "Timepris Type 1", "Timepris Type 2",
     "Timepris Type 3", "Navn", "Adresse", "Adresse 2", "Adresse 3"},
    norwegianTooLong,
    norwegianNotNumber,
    norwegianUsed,
    "Det er nå brukt andre tegn.",
};

} // namespace

// ---------------------------------------------------------------- shared

TimeSettingsWindow::TimeSettingsWindow(forms::Application& app, std::string name, const SettingsWords& words,
                                       int clientHeight, std::function<bool()> helpOn)
    : Form(app, std::move(name)), help(Text41, std::move(helpOn))
{
    setCaption(words.caption);
    setClientSize(9555, clientHeight);
    borderStyle = 3;
    maxButton = false;
    setFont(common::arial(9));
    setPicture(common::backgroundPicture());

    Data1.setDatabaseName(kSettingsFile);
    Data1.setRecordSource("vardat");
    Data1.setVisible(false);
    // These boxes hold the switches' values as words; the option buttons only show and change
    // them. Being bound, they travel with the record like the typed fields, so a switch needs no
    // saving code of its own. All eight are bound in both windows, including those whose buttons
    // only Form106a wires.
    const common::BoundField switches[] = {{&Text5, "mvainst"}, {&Text17, "knr"},  {&Text19, "Dager"},
                                           {&Text38, "Freg"},   {&Text39, "skriadrhk"}, {&Text34, "res1"},
                                           {&Text46, "res7"},   {&Text47, "res8"}};
    for (const common::BoundField& b : switches) {
        b.control->bind(Data1, b.field);
        b.control->setVisible(false);
        b.control->setTabStop(false);
    }

    const std::array<forms::TextBox*, kTypedFields> boxes = typedFields();
    // Stopping at index 19 leaves the four head-office boxes unbound in Form106, so saving from
    // there does not carry their empty texts into hnavn and hadr1 to hadr3. Form106a binds the
    // rest itself.
    for (int i = 0; i < kHeadOffice; ++i)
        boxes[i]->bind(Data1, kColumns[i]);

    // The layout comes before the option groups are wired: while it picks the design's buttons no
    // Click handler exists yet, so none of those picks can overwrite a switch box.
    layOut(words);
    wireFields(words);
    wireOptionGroups();
    // The result can be dropped here: after a failure saveAndHide has already told the user and
    // left the window open.
    Command1.Click.set([this] { saveAndHide(); });
    Command2.Click.set([this] { this->app().show<Form242>(); });
}

// Places everything both windows may show, the head-office block included; Form106 hides that part
// afterwards in its own constructor, and Form106a adds its heading and note.
void TimeSettingsWindow::layOut(const SettingsWords& words)
{
    const std::array<forms::TextBox*, kTypedFields> boxes = typedFields();
    for (int i = 0; i < kTypedFields; ++i) {
        const Place& p = kPlaces[i];
        boxes[i]->move(p.boxLeft, p.boxTop, p.width, kBoxHeight);
        boxes[i]->setFont(common::arial(9));
        boxes[i]->setTabIndex(i);
        // The caption ends 60 units before its box. For the first row the width is 1230 - 90 - 60
        // = 1080, for the narrow fifth one 2670 - 2190 - 60 = 420.
        Caption[i].move(p.captionLeft, p.captionTop, p.boxLeft - p.captionLeft - 60, 255);
        Caption[i].setCaption(words.captions[i]);
        Caption[i].setFont(common::arial(9));
    }

    Label17.move(1245, 3810, 3510, 885);
    Label17.setFont(common::arial(8.25));
    Label17.setCaption(words.defaultsNote);
    Label18.move(5775, 180, 3645, 255);
    Label18.setCaption(words.typesHeading);

    // The option groups, right column: caption, then the box with its buttons.
    struct Group {
        forms::Label* label;
        forms::PictureBox* box;
        std::initializer_list<forms::OptionButton*> buttons;
        int top;
        int step;
    };
    // The rows stand in the order of words.groupCaptions, which the counter below walks in step
    // with them; moving a row without its caption mislabels the group. The last number is the
    // distance from one button to the next and must let the buttons fit into a box 1470 wide:
    // three at 485 end at 2 * 485 + 465 = 1435, two at 740 end at 740 + 720 = 1460.
    const Group groups[] = {
        {&Label21, &Picture3, {&Option5, &Option6, &Option24}, 2685, 485},
        {&Label22, &Picture1, {&Option1, &Option2}, 3090, 740},
        {&Label23, &Picture2, {&Option3, &Option4}, 3495, 740},
        {&Label24, &Picture4, {&Option7, &Option8}, 3885, 740},
        {&Label25, &Picture5, {&Option9, &Option10}, 7230, 740},
        {&Label26, &Picture6, {&Option12, &Option11}, 4260, 740},
        {&Label27, &Picture12, {&Option25, &Option15}, 4635, 720},
        {&Label28, &Picture13, {&Option26, &Option27}, 5010, 720},
    };
    int caption = 0;
    for (const Group& g : groups) {
        // Only this group leaves the right column. Its caption becomes 3135 - 150 - 60 = 2925
        // wide, the others 7965 - 5505 - 60 = 2400.
        const bool leftColumn = g.box == &Picture5;   // the head-office switch stands under its block
        const int captionLeft = leftColumn ? 150 : 5505;
        const int boxLeft = leftColumn ? 3135 : 7965;
        g.label->move(captionLeft, g.top + 30, boxLeft - captionLeft - 60, 255);
        g.label->setCaption(words.groupCaptions[caption++]);
        g.box->move(boxLeft, g.top, 1470, 345);
        int x = 0;
        // Positions count from the group's own picture box, so x starts at 0 for each group. Each
        // button is 20 narrower than the step, which keeps neighbours apart.
        for (forms::OptionButton* b : g.buttons) {
            b->setContainer(g.box);
            b->move(x, 30, g.step - 20, 285);
            b->setFont(common::arial(9));
            x += g.step;
        }
    }
    Option5.setCaption("1");
    Option6.setCaption("2");
    Option24.setCaption("3");
    for (forms::OptionButton* yes : {&Option1, &Option3, &Option7, &Option9, &Option25, &Option26})
        yes->setCaption("Ja");
    // Only the caption follows the language. What a click stores comes from the tables of values
    // further down, so both windows write the same words into the record.
    for (forms::OptionButton* no : {&Option2, &Option4, &Option8})
        no->setCaption(words.no);
    for (forms::OptionButton* no : {&Option10, &Option15, &Option27})
        no->setCaption("Nei");
    Option12.setCaption("På");
    Option11.setCaption("Av");
    // The design's choices; the stored values show at every activation.
    for (forms::OptionButton* chosen : {&Option5, &Option2, &Option4, &Option8, &Option10, &Option12, &Option25,
                                        &Option27})
        chosen->setValueSilently(true);

    common::placeButton(Command5, "Velg logo", 5505, 5520, 1980, 420);
    Command5.setFont(common::arial(9.75));
    common::placeButton(Command1, words.back, 7965, 5520, 1465, 420);
    Command1.setFont(common::arial(9));
    common::placeButton(Command2, words.upgrade, 6210, 5940, 1465, 420);
    Command2.setFont(common::arial(9));
}

// Gives every typed box its Enter key target and one check on leaving it, a length limit or a
// number test depending on kLimits. The checks only inform: they neither hold the focus nor block
// a later save.
void TimeSettingsWindow::wireFields(const SettingsWords& words)
{
    const std::array<forms::TextBox*, kTypedFields> boxes = typedFields();
    for (int i = 0; i < kTypedFields; ++i) {
        forms::TextBox& box = *boxes[i];
        // Enter moves down the chain; the last box of each part hands on to
        // a hidden switch, so the focus stays there.
        forms::Control* next = i == kHeadOffice - 1 ? static_cast<forms::Control*>(&Text5)
                               : i == kTypedFields - 1   ? static_cast<forms::Control*>(&Text39)
                                                    : boxes[i + 1];
        common::applyKeys(box, {.next = next});
        // Dropping the four letters of "Text" leaves the box's number, so Text14 gets the code
        // "106-14". This relies on every typed box being named "Text" plus a number. Form106a uses
        // the same prefix.
        const std::string code = "106-" + box.name().substr(4);
        const std::string name = words.fieldNames[i];
        const int limit = kLimits[i];
        if (limit > 0) {
            // Code, name and limit are copied, since they end with this pass of the loop; the box
            // and the words are referred to, as both outlive the handler. A text exactly at the
            // limit passes: for Navn 50 is accepted and 51 opens the notice.
            box.LostFocus.set([this, &box, code, name, limit, &words] {
                const int length = text::length(box.text());
                if (length <= limit)
                    return;
                auto& notice = app().show<messages::FormMsgF53>();
                notice.Label7.setCaption(words.tooLong(name, limit));
                notice.Label1.setCaption(words.used(length));
                notice.Label3.setCaption(code);
            });
        } else {
            // An hourly price: empty becomes "0"; anything else must read as a number.
            box.LostFocus.set([this, &box, code, name, &words] {
                // Empty is handled before the number test, so clearing a price gives "0" without a
                // notice. The box is bound, so that "0" is what the next save writes.
                if (box.text().empty()) {
                    box.setText("0");
                    return;
                }
                if (rt::isNumeric(box.text()))
                    return;
                auto& notice = app().show<messages::FormMsgF53>();
                notice.Label7.setCaption(words.notNumber(name));
                notice.Label1.setCaption(words.usedOther);
                notice.Label3.setCaption(code);
            });
        }
    }
}

// The buttons of the four working groups and the hidden head-office group
// write their values; the Swedish "Nej" stores "Nei".
void TimeSettingsWindow::wireOptionGroups()
{
    struct Writes {
        forms::OptionButton* button;
        forms::TextBox* field;
        const char* value;
    };
    // Text34, Text46 and Text47 are left out: their buttons are given handlers only in Form106a.
    // The no-value has to be a word that isTimeNoWord knows. "Nej" is not one, and stored for
    // Text5 it would make timeFixedPriceUsed answer yes.
    const Writes writes[] = {{&Option1, &Text5, "Ja"},   {&Option2, &Text5, "Nei"},  {&Option3, &Text17, "Ja"},
                             {&Option4, &Text17, "Nei"}, {&Option5, &Text19, "1"},   {&Option6, &Text19, "2"},
                             {&Option24, &Text19, "3"},  {&Option7, &Text38, "Ja"},  {&Option8, &Text38, "Nei"},
                             {&Option9, &Text39, "Ja"},  {&Option10, &Text39, "Nei"}};
    // Field and value are copied into each handler because the table ends with this call. The
    // copied value still points at a string literal, which lasts as long as the program.
    for (const Writes& w : writes)
        w.button->Click.set([field = w.field, value = w.value] { field->setText(value); });
}

// The stored values select their buttons; a value that selects nothing
// leaves its group as it is. A button selected here writes its value again,
// as a click does.
void TimeSettingsWindow::Form_Activate()
{
    // "1" has no branch of its own: Option5 is the button layOut has already picked for this
    // group.
    if (Text19.text() == "2")
        Option6.setValue(true);
    else if (Text19.text() == "3")
        Option24.setValue(true);
    if (Text5.text() == "Ja")
        Option1.setValue(true);
    if (Text17.text() == "Ja")
        Option3.setValue(true);
    if (Text38.text() == "Ja")
        Option7.setValue(true);
    if (Text39.text() == "Ja")
        Option9.setValue(true);
    // Does nothing in Form106; Form106a selects its help text and logo buttons here.
    selectMoreOptions();
}

// The one place that fixes the field order. The tab order, the Enter chain, the columns, the
// limits and the captions all follow from it. With fewer than kTypedFields entries the array would
// end in null pointers, which the loops dereference unchecked.
std::array<forms::TextBox*, kTypedFields> TimeSettingsWindow::typedFields()
{
    return {&Text14, &Text13, &Text12, &Text11, &Text10, &Text3,  &Text2,  &Text9,  &Text1,  &Text8,  &Text16, &Text7,
            &Text15, &Text21, &Text20, &Text22, &Text4,  &Text6,  &Text18, &Text37, &Text36, &Text35, &Text33};
}

// Hiding comes last, so an exception from either step before it leaves the window open with the
// typed texts. Only exceptions derived from std::exception are caught and reported.
bool TimeSettingsWindow::saveAndHide()
{
    try {
        Data1.updateRecord();
        // The window is hidden, not closed, and Form_Activate does not start editing. Without this
        // step the next showing would find the record out of editing while its buttons and boxes
        // write new values.
        Data1.recordset().edit();
        hide();
        return true;
    } catch (const std::exception& e) {
        // Each window opens its own notice here, so the shared code needs no knowledge of the
        // language.
        reportSaveFailure(e);
        return false;
    }
}

// ---------------------------------------------------------------- Form106

Form106::Form106(forms::Application& app)
    : TimeSettingsWindow(app, "Form106", kSwedish, 6480, {})
{
    // Neither the head-office block nor its switch belongs to this window.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Text37, &Text36, &Text35, &Text33, &Caption[19],
                                                                     &Caption[20], &Caption[21], &Caption[22],
                                                                     &Label19, &Label20, &Label25, &Picture5})
        c->setVisible(false);
    // Hidden boxes are also taken out of the tab order, as the constructor does with the switch
    // boxes.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Text37, &Text36, &Text35, &Text33})
        c->setTabStop(false);

    help.add(kSwedishHelp,
             {{{&Option1, &Option2}, "Här väljer du om du vill använda Fast / Avtalat pris på tidlistorna."},
              {{&Option5, &Option6, &Option24},
               "Här väljer du vilken Typ Arbete som du vill skall komma som standard på tidlistorna."},
              {{&Option3, &Option4}, "Här väljer du om du vill använda kundnummer."},
              {{&Option7, &Option8}, "Här väljer du om du vill skriva ut Godkänd för F-Skatt på tidlistorna."},
              {{&Text4, &Text6, &Text18}, "Här väljer du pris på de olika typerna arbete."},
              {{&Text21, &Text20, &Text22}, "Här väljer du text på de olika typerna arbete."}});
    help.hideOver(*this);
    // "Velg logo" and the groups of the help texts and the logo choose
    // nothing that the time registration reads.
}

void Form106::Form_Load() { centre(250); }

// The time settings' own notice names their limits; a full disk, a folder
// that cannot be written or a file that cannot be read is told as it is.
void Form106::reportSaveFailure(const std::exception& e)
{
    // A true result means the failure has been told already. The notice about the limits opens
    // only otherwise, so the user gets one explanation and not two.
    if (!messages::reportStorageFailure(app(), e, "Ändringar kan inte sparas",
                                        "Ändringarna finns kvar i fönstret och sparas när du försöker igen."))
        app().show<messages::FormMsg2a>();
}

// ---------------------------------------------------------------- Form106a

Form106a::Form106a(forms::Application& app)
    : TimeSettingsWindow(app, "Form106a", kNorwegian, 8010, [&app] { return timeHelpTextsOn(app); })
{
    const std::array<forms::TextBox*, kTypedFields> boxes = typedFields();
    // Goes on where the shared constructor stopped, with indexes 19 to 22, so in this window each
    // typed column is bound exactly once.
    for (int i = kHeadOffice; i < kTypedFields; ++i)
        boxes[i]->bind(Data1, kColumns[i]);

    Label19.move(150, 5580, 3000, 255);
    Label19.setCaption("Hovedkontor:");
    Label19.setFontBold(true);
    Label20.move(5505, 7260, 3900, 495);
    Label20.setFont(common::arial(8.25));
    Label20.setCaption(
        "Kun for aksjeselskap, filial av utenlandsk selskap, osv. som har hovedkontor med annen adresse.");
    Label25.move(150, 7260, 2925, 255);
    Picture5.move(3135, 7230, 1470, 345);
    // The hidden "Oppgradering" stays hidden: nothing shows it.
    Command2.setVisible(false);

    // The three groups the shared table leaves out. Option12 and Option11 are captioned "På" and
    // "Av" but store "Ja" and "Nei", the form in which timeHelpTextsOn and selectMoreOptions
    // compare the value.
    const struct {
        forms::OptionButton* button;
        forms::TextBox* field;
        const char* value;
    } writes[] = {{&Option12, &Text34, "Ja"}, {&Option11, &Text34, "Nei"}, {&Option25, &Text46, "Ja"},
                  {&Option15, &Text46, "Nei"}, {&Option26, &Text47, "Ja"}, {&Option27, &Text47, "Nei"}};
    for (const auto& w : writes)
        w.button->Click.set([field = w.field, value = w.value] { field->setText(value); });
    // Only this window gives "Velg logo" a handler.
    Command5.Click.set([this] { this->app().show<settings::Form61>(); });

    help.add(kNorwegianHelp,
             {{{&Option1, &Option2}, "Her velger du om du vil bruke Fast / Avtalt pris på timelistene."},
              {{&Option3, &Option4}, "Her velger du om du vil bruke kundenummer."},
              {{&Option5, &Option6, &Option24},
               "Her velger du hvilken Type Arbeid som du vil skal komme som standard på timelistene."},
              {{&Option7, &Option8}, "Her velger du om du vil skrive ut Foretaksregisteret på timelistene."},
              {{&Text4, &Text6, &Text18}, "Her velger du pris på de forskjellige typene arbeid."},
              {{&Text21, &Text20, &Text22}, "Her velger du tekst å bruke på de forskjellige typene arbeid."}});
    // The help stays until a mouse button goes down on the background.
    MouseDown.set([this](int, int, double, double) { help.hide(); });
}

void Form106a::Form_Load() { centre(250); }

// Runs at the end of each activation. The two logo groups always get a button, whatever is stored:
// an empty Text46 selects Option25, "Ja", while an empty Text47 selects Option27, "Nei".
void Form106a::selectMoreOptions()
{
    // Unlike the logo groups, this one is moved only by an exact "Nei"; with any other value it
    // stays as it is, at first on Option12 from the layout.
    if (Text34.text() == "Nei")
        Option11.setValue(true);
    (Text46.text() == "Nei" ? Option15 : Option25).setValue(true);
    (Text47.text() == "Ja" ? Option26 : Option27).setValue(true);
}

void Form106a::reportSaveFailure(const std::exception& e)
{
    // The same two steps as in Form106, with FormMsg2 as the notice that is left for other
    // failures.
    if (!messages::reportStorageFailure(app(), e, "Ändringar kan inte sparas",
                                        "Ändringarna finns kvar i fönstret och sparas när du försöker igen."))
        app().show<messages::FormMsg2>();
}

// ---------------------------------------------------------------- readers

bool timeHelpTextsOn(forms::Application& app) { return app.form<Form106>().Text34.text() == "Ja"; }

// Answers yes only for the listed spellings, so an empty or unknown value means that customer
// numbers are not used. The two no-word readers below lean the other way and take an unknown word
// as yes.
bool timeCustomerNumbersUsed(forms::Application& app)
{
    const std::string& knr = app.form<Form106>().Text17.text();
    return knr == "JA" || knr == "ja" || knr == "j" || knr == "Ja" || knr == "J";
}

// An exact comparison against a closed list: other capitals, as in "nEI", or a space around the
// word make it no no-word. Adding a word here changes both timeFixedPriceUsed and timeFTaxPrinted.
bool isTimeNoWord(const std::string& t)
{
    return t == "NO" || t == "no" || t == "No" || t == "NEI" || t == "Nei" || t == "nei" || t == "n" || t == "N";
}

// An empty Text5 counts as yes, because the empty text is no no-word.
bool timeFixedPriceUsed(forms::Application& app) { return !isTimeNoWord(app.form<Form106>().Text5.text()); }

bool timeFTaxPrinted(forms::Application& app)
{
    // The empty text needs its own test here, since isTimeNoWord("") is false and would otherwise
    // let an unset Freg print the line.
    const std::string& freg = app.form<Form106>().Text38.text();
    return !freg.empty() && !isTimeNoWord(freg);
}

ZK_WINDOW(Form106);
ZK_WINDOW(Form106a, forms::Reach::Registry);

} // namespace zk::timereg
