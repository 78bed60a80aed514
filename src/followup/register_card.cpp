/*
 * Runs the window that shows and edits one record of the table "kund" through Data1, with the list
 * work table "Folgupp" behind Data2 and a post code book behind Data6. The constructor sets up the
 * data controls, lays out the window and wires the events; the tables kSearchOptions and
 * kCardFields drive the search, the length checks and the printout's field lookup. The card shown
 * is kept in editing: a step that leaves it writes it first, then moves or reads, then calls
 * editCurrent() again. An empty register stands on a blank record in AddNew instead. Failures of
 * writing go through reportSaveFailure(), which also settles with the user what happens to a card
 * changed elsewhere.
 */
#include "followup/register_card.h"

#include "followup/card_lists.h"

#include "common/browse_buttons.h"
#include "common/control_lists.h"
#include "common/field_column.h"
#include "common/key_filters.h"
#include "common/length_check.h"
#include "common/look.h"
#include "common/printouts.h"
#include "common/register_minimum.h"
#include "common/text_selection.h"
#include "common/type_ahead.h"
#include "common/work_tables.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "messages/notice_look.h"
#include "messages/storage_failure.h"
#include "platform/data/statements.h"
#include "platform/printing/printer.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"

#include <initializer_list>

namespace zk::followup {

namespace {

constexpr int kClientWidth = 16800;
constexpr int kClientHeight = 7860;

// The calendar and its "Avbryt".
constexpr int kCalendarLeft = 7530;
// The calendar is 2820 high, so it ends at 3960 + 2820 = 6780, and "Avbryt" at 6800 comes just
// below it.
constexpr int kCalendarTop = 3960;
constexpr int kCancelLeft = 8800;
constexpr int kCancelTop = 6800;
// "Spara" stands at left 10560, to the right of the calendar, which ends at 7530 + 2625 = 10155,
// so the two can be shown together.
constexpr int kSaveTop = 6000;

// The fields column and the panels to the right of it.
constexpr int kFieldTop = 960;
constexpr int kBoxLeft = 8400;
constexpr int kPanelLeft = 12300;
// The panels end at 12300 + 4410 = 16710, which leaves 90 of the window's width of 16800 as
// margin.
constexpr int kPanelWidth = 4410;
constexpr int kPanelTop = 1920;

} // namespace

// Each row holds the option button, its caption, the field of kund it searches and the heading of
// its list. A null caption stands for texts_.typeName, and a null heading means that
// searchAndList() refuses the option. The order matters: the first row is searched in its own way
// by soke(), the others take texts_.searchNotices by position, and the last one asks
// texts_.lastQuestion.
const std::array<SearchOption, 17> kSearchOptions = {{
    {&RegisterCard::Option1, "Namn", "Navn", nullptr},
    {&RegisterCard::Option2, "Adress", "Adresse", nullptr},
    {&RegisterCard::Option3, "Adress 2", "Adresse2", nullptr},
    {&RegisterCard::Option6, "Postnr", "Postnr", "Postnr:"},
    {&RegisterCard::Option4, "Ort", "Sted", "Ort:"},
    {&RegisterCard::Option7, "Kontakt", "Kontakt", nullptr},
    {&RegisterCard::Option11, "Email", "Over", nullptr},
    {&RegisterCard::Option8, "Telefon", "Telefon", nullptr},
    {&RegisterCard::Option10, "Mobil", "Mobil", nullptr},
    {&RegisterCard::Option9, "Telefax", "Fax", nullptr},
    {&RegisterCard::Option12, "Nästa Kontakt", "Kontaktdato", "Nästa Kontakt datum:"},
    {&RegisterCard::Option13, "Nästa Faktura", "Fakturedato", "Nästa Faktura datum:"},
    {&RegisterCard::Option14, nullptr, "Kundetype", ""},
    {&RegisterCard::Option15, "Val 1", "Felt1", "Val 1:"},
    {&RegisterCard::Option16, "Val 2", "Felt2", "Val 2:"},
    {&RegisterCard::Option17, "Val 3", "Felt3", "Val 3:"},
    {&RegisterCard::Option18, "Val 4", "Felt4", "Val 4:"},
}};

// Each row holds the box, its field in kund, the number that ends its notice code, the name used
// in the notice and the longest text allowed. A limit of 0 marks a date, which is tested as a date
// and not by length. A null name beside a real limit stands for texts_.typeName, as for Text24.
const std::array<CardField, 37> kCardFields = {{
    {&RegisterCard::Text1, "Navn", 1, "Namn", 50},
    {&RegisterCard::Text2, "Adresse", 2, "Adress", 30},
    {&RegisterCard::Text3, "Adresse2", 3, "Adress 2", 30},
    {&RegisterCard::Text4, "Postnr", 4, "Postnr", 10},
    {&RegisterCard::Text5, "Sted", 5, "Ort", 30},
    {&RegisterCard::Text15, "Kontakt", 15, "Kontakt", 30},
    {&RegisterCard::Text9, "Over", 9, "Email", 40},
    {&RegisterCard::Text6, "Telefon", 6, "Telefon", 20},
    {&RegisterCard::Text8, "Mobil", 8, "Mobil", 15},
    {&RegisterCard::Text7, "Fax", 7, "Telefax", 20},
    {&RegisterCard::Text12, "Kontaktdato", 12, nullptr, 0},
    {&RegisterCard::Text17, "Fakturedato", 17, nullptr, 0},
    {&RegisterCard::Text24, "Kundetype", 24, nullptr, 20},
    {&RegisterCard::Text25, "Felt1", 25, "Val 1", 20},
    {&RegisterCard::Text26, "Felt2", 26, "Val 2", 20},
    {&RegisterCard::Text39, "Felt3", 39, "Val 3", 20},
    {&RegisterCard::Text43, "Felt4", 43, "Val 4", 20},
    {&RegisterCard::Text10, "Huske1", 10, "Anteckningar 1", 250},
    {&RegisterCard::Text11, "Huske2", 11, "Anteckningar 2", 250},
    {&RegisterCard::Text13, "Huske3", 13, "Anteckningar 3", 250},
    {&RegisterCard::Text14, "Huske4", 14, "Anteckningar 4", 250},
    {&RegisterCard::Text28, "d1", 28, "Datum", 13},
    {&RegisterCard::Text27, "e1", 27, "Dokument", 25},
    {&RegisterCard::Text30, "d2", 30, "Datum", 13},
    {&RegisterCard::Text29, "e2", 29, "Dokument", 25},
    {&RegisterCard::Text32, "d3", 32, "Datum", 13},
    {&RegisterCard::Text31, "e3", 31, "Dokument", 25},
    {&RegisterCard::Text34, "d4", 34, "Datum", 13},
    {&RegisterCard::Text33, "e4", 33, "Dokument", 25},
    {&RegisterCard::Text36, "d5", 36, "Datum", 13},
    {&RegisterCard::Text35, "e5", 35, "Dokument", 25},
    {&RegisterCard::Text38, "d6", 38, "Datum", 13},
    {&RegisterCard::Text37, "e6", 37, "Dokument", 25},
    {&RegisterCard::Text20, "d7", 20, "Datum", 13},
    {&RegisterCard::Text19, "e7", 19, "Dokument", 25},
    {&RegisterCard::Text23, "d8", 23, "Datum", 13},
    {&RegisterCard::Text21, "e8", 21, "Dokument", 25},
}};

RegisterCard::RegisterCard(forms::Application& app, std::string name, const CardTexts& texts)
    : Form(app, std::move(name)), texts_(texts)
{
    lookAsModuleWindow(*this, texts_.caption, kClientWidth, kClientHeight);

    Data1.setDatabaseName(texts_.database);
    // The order by name is relied on by save(), which finds the stored card as the first one whose
    // name is not before the typed one.
    Data1.setRecordSource("kund");
    Data1.setOrderBy("Navn");
    // A card another program changed or deleted since it was read is told,
    // what was typed kept unless the user reads it anew, by the card's own
    // steps and code of other windows that writes the card alike; only a
    // card that is gone may be stored as a new card.
    Data1.setChangedElsewhereWords({.storeAsNew = [this] { storeAsNewCard(); },
                                    .readAnew =
                                        [this](bool removed) {
                                            // A card that still exists is read again in its place.
                                            // For a removed card there is nothing to read, so the
                                            // whole set is read again and editCurrent() opens the
                                            // card it then stands on, or a blank one when no card
                                            // is left.
                                            if (!removed) {
                                                Data1.readAnew();
                                                return;
                                            }
                                            Data1.reread();
                                            editCurrent();
                                        },
                                    .tellRefused = [this](const RuntimeError&) { showSaveError(); },
                                    .newOnlyWhenRemoved = true});
    Data1.setVisible(false);
    // The constructor's parameter is also called app and hides the method, so the handler has to
    // say this->app().
    Data1.Error.set([this](int, int&) { this->app().msgBox(texts_.dataErrorText); });
    // A step that moves the card while a new card is entered (a list beside
    // the card going to a card, a run into the register) stores it first,
    // as "Spara" does, so that the card never stays new over another card;
    // a new card "Spara" refuses stays entered, and the step stops. The
    // blank card of an empty register is no new card of the window's.
    Data1.setFinishNewRecord([this] { return !isNewCard() || save(); });
    Data2.setDatabaseName(texts_.database);
    Data2.setRecordSource("Folgupp");
    Data2.setCaption("Bla for å spare");
    Data2.setVisible(false);
    customers::openPostCodeBook(Data6, texts_.postCodes);
    // Hidden labels carry the fields of the current work table row, and below those of the current
    // post code row.
    common::bindHiddenFields(Data2, {{&Label34, "Variabel"}, {&Label39, "Navn"}, {&Label41, "Kontakt"},
                                     {&Label43, "Telefon"}});
    common::bindHiddenFields(Data6, {{&Label38, "Postnr"}, {&Label17, "Sted"}});

    // The layout comes before the wiring, and designRecord() itself places the fields before the
    // buttons that take their height from them.
    designRecord();
    designButtons();
    designPanels();
    designSearchPanel();
    wireFieldRules();
    wireButtons();
}

// ---------------------------------------------------------------- design

void RegisterCard::designRecord()
{
    // The row for the type keeps only a pointer into this string, so it must stay alive until
    // placeFieldColumn() has run.
    const std::string typeCaption = std::string(texts_.typeName) + ":";
    const common::FieldColumn column{.labelLeft = 6480, .labelWidth = 1845, .labelDrop = 30, .boxLeft = kBoxLeft,
                                     .boxHeight = 285, .step = 330, .data = &Data1};
    const common::CaptionedField rows[] = {
        {&Label44, "Namn:", &Text1, "Navn", 3735},
        {&Label45, "Adress:", &Text2, "Adresse", 3015},
        {&Label46, "Adress 2:", &Text3, "Adresse2", 3015},
        {&Label47, "Postnr:", &Text4, "Postnr", 1335},
        {&Label48, "Ort:", &Text5, "Sted", 3015},
        {&Label49, "Kontakt:", &Text15, "Kontakt", 3015},
        {&Label50, "Email:", &Text9, "Over", 3735},
        {&Label51, "Telefon:", &Text6, "Telefon", 2055},
        {&Label52, "Mobil:", &Text8, "Mobil", 2055},
        {&Label53, "Telefax:", &Text7, "Fax", 2055},
        {&Label54, "Nästa Kontakt datum:", &Text12, "Kontaktdato", 1335},
        {&Label55, "Nästa Faktura datum:", &Text17, "Fakturedato", 1335},
        {&Label56, typeCaption.c_str(), &Text24, "Kundetype", 2055},
        {&Label57, "Val 1:", &Text25, "Felt1", 2055},
        {&Label58, "Val 2:", &Text26, "Felt2", 2055},
        {&Label59, "Val 3:", &Text39, "Felt3", 2055},
        {&Label60, "Val 4:", &Text43, "Felt4", 2055},
    };
    common::placeFieldColumn(column, rows, kFieldTop);
    // The two date boxes are 1335 wide, so an offset of 1395 leaves a gap of 60 before "Ny". The
    // top is read from the box, which must therefore have been placed already.
    common::placeButton(Command19, "Ny", kBoxLeft + 1395, Text12.top(), 555, 285);
    common::placeButton(Command24, "Ny", kBoxLeft + 1395, Text17.top(), 555, 285);
}

void RegisterCard::designButtons()
{
    common::placeButton(Command1, texts_.newButton, 90, 15, 1455, 420);
    common::placeButton(Command2, texts_.deleteButton, 1575, 15, 1455, 420);
    common::placeButton(Command4, texts_.searchButton, 3110, 15, 1245, 420);
    common::placeButton(Command5, "Skriv Ut", 4440, 15, 1245, 420);
    common::placeButton(Command27, texts_.overviewButton, 5760, 15, 1455, 420);
    common::placeButton(Command9, "Tillbaka", kClientWidth - 1500, 15, 1410, 420);
    common::placeButton(Command32, "Spara", 10560, kSaveTop, 1620, 420);
    Command32.setFontBold(true);
    // Shown by newCard() and hidden again by save(), so it is seen while a new card is being
    // entered.
    Command32.setVisible(false);

    messages::placeLabel(Label42, 6480, 585, 1875, 255, texts_.browseCaption);
    common::placeBrowseButtons({Command31, Command26, Command10, Command29}, {kBoxLeft, 540, 555, 345, 600},
                               [this](data::DataControl::Arrow arrow) { browse(arrow); });

    messages::placeLabel(Label24, 4380, 5310, 1155, 255, texts_.countCaption);
    Text40.move(5580, 5280, 765, 285);
    // The box only displays the result of countCards(), which also makes it and its label visible.
    Text40.setLocked(true);
    Label24.setVisible(false);
    Text40.setVisible(false);

    MonthView1.move(kCalendarLeft, kCalendarTop, 2625, 2820);
    MonthView1.setVisible(false);
    common::placeButton(Command28, "Avbryt", kCancelLeft, kCancelTop, 1215, 375);
    Command28.setVisible(false);
    // This label is not for the user: its caption remembers which date the calendar was opened
    // for, from openCalendar() until datePicked().
    Label18.move(10200, 6840, 600, 255);
    Label18.setVisible(false);
}

void RegisterCard::designPanels()
{
    // Three places above the panels, each holding one button of a pair.
    Frame2.move(kPanelLeft - 90, 420, 2235, 1410);
    // The two buttons of a pair share a place, so exactly one of them should be visible at a time;
    // the show and hide methods of the panels see to that.
    const int places[] = {510, 960, 1410};
    common::placeButton(Command6, "Anteckningar", kPanelLeft, places[0], 2055, 375);
    common::placeButton(Command7, "Dölj Anteckningar", kPanelLeft, places[0], 2055, 375);
    common::placeButton(Command12, "Dokumentlista", kPanelLeft, places[1], 2055, 375);
    common::placeButton(Command11, "Dölj Dokumentlista", kPanelLeft, places[1], 2055, 375);
    common::placeButton(Command14, "Överföring", kPanelLeft, places[2], 2055, 375);
    common::placeButton(Command13, "Dölj Överföring", kPanelLeft, places[2], 2055, 375);

    // The notes.
    messages::placeLabel(Label1, kPanelLeft, kPanelTop, 2400, 255, "Anteckningar");
    Label1.setFontBold(true);
    // Four notes of 1230 at a step of 1290 begin at 2190; the last begins at 6060 and ends at
    // 7290, inside the window's height of 7860.
    int top = kPanelTop + 270;
    for (forms::TextBox* note : {&Text10, &Text11, &Text13, &Text14}) {
        note->move(kPanelLeft, top, kPanelWidth, 1230);
        note->setMultiLine(true);
        note->setScrollBars(2);
        top += 1290;
    }
    common::bindFields(Data1, {{&Text10, "Huske1"}, {&Text11, "Huske2"}, {&Text13, "Huske3"}, {&Text14, "Huske4"}});

    // The document list: eight rows of a date and a document.
    messages::placeLabel(Label19, kPanelLeft, kPanelTop, 2400, 255, "Dokumentlista");
    Label19.setFontBold(true);
    messages::placeLabel(Label20, kPanelLeft, kPanelTop + 300, 1410, 255, "Datum:");
    messages::placeLabel(Label21, kPanelLeft + 1500, kPanelTop + 300, 2400, 255, "Dokument:");
    struct Row {
        forms::TextBox* date;
        forms::TextBox* document;
        const char* dateField;
        const char* documentField;
    };
    const Row rows[] = {{&Text28, &Text27, "d1", "e1"}, {&Text30, &Text29, "d2", "e2"},
                        {&Text32, &Text31, "d3", "e3"}, {&Text34, &Text33, "d4", "e4"},
                        {&Text36, &Text35, "d5", "e5"}, {&Text38, &Text37, "d6", "e6"},
                        {&Text20, &Text19, "d7", "e7"}, {&Text23, &Text21, "d8", "e8"}};
    // The first row lies at 1920 + 570 = 2490, below the two headings, and the eighth at 2490 + 7
    // * 330 = 4800.
    top = kPanelTop + 570;
    for (const Row& r : rows) {
        r.date->move(kPanelLeft, top, 1410, 285);
        r.document->move(kPanelLeft + 1500, top, kPanelWidth - 1500, 285);
        // Both boxes are bound to the card's own record, so the list is stored with the card and
        // needs no writing of its own.
        r.date->bind(Data1, r.dateField);
        r.document->bind(Data1, r.documentField);
        top += 330;
    }

    // The address block for other programs.
    messages::placeLabel(Label22, kPanelLeft, kPanelTop, 2400, 255, "För Överföring");
    Label22.setFontBold(true);
    Text18.move(kPanelLeft, kPanelTop + 270, kPanelWidth, 1800);
    Text18.setMultiLine(true);
    common::placeButton(Command16, "Kopiera", kPanelLeft, kPanelTop + 2160, 1215, 375);

    // The window opens with the notes shown. All three panels lie in the same place, so the other
    // two are hidden, and of each button pair the one that does not fit this state is hidden
    // below.
    setNotes(true);
    setDocuments(false);
    setTransfer(false);
    Command6.setVisible(false);
    Command11.setVisible(false);
    Command13.setVisible(false);
}

void RegisterCard::designSearchPanel()
{
    messages::placeLabel(Label37, 90, 690, 975, 255, "Söktext:");
    Text16.move(1080, 660, 3375, 285);
    Frame4.move(990, 930, 3525, 555);
    common::placeButton(Command18, "Sök och Lista", 1080, 1080, 1815, 345);
    common::placeButton(Command8, "Sök", 2910, 1080, 735, 345);
    common::placeButton(Command17, "Stäng", 3660, 1080, 795, 345);
    messages::placeLabel(Label23, 4800, 600, 825, 255, "Sök på:");
    Frame5.move(4590, 840, 1755, 3825);
    // Seventeen options at a step of 210 run from 960 to 960 + 16 * 210 = 4320 and end at 4575,
    // inside the frame, which ends at 840 + 3825 = 4665. A further option would still fit only if
    // the frame were made higher.
    int top = 960;
    for (const SearchOption& o : kSearchOptions) {
        forms::OptionButton& button = this->*o.button;
        button.move(4680, top, 1575, 255);
        button.setFont(common::arial());
        button.setCaption(o.caption ? o.caption : texts_.typeName);
        top += 210;
    }
    // One option must be chosen from the start: the loops in soke() and searchAndList() fall
    // through to the last option when none is.
    Option1.setValueSilently(true);
    for (forms::Control* c : searchPanel())
        c->setVisible(false);
}

// The controls that are hidden together by the constructor, newCard() and hideSearchPanel().
// showSearchPanel() names the same controls one by one, so a control added here has to be added
// there too.
std::vector<forms::Control*> RegisterCard::searchPanel()
{
    std::vector<forms::Control*> panel = {&Label37, &Text16, &Command8, &Command18, &Command17, &Label23,
                                          &Frame4,  &Frame5};
    for (const SearchOption& o : kSearchOptions)
        panel.push_back(&(this->*o.button));
    return panel;
}

// The label and arrows for moving between cards. newCard() hides them so that the user cannot
// browse away from a card not yet stored, and save() brings them back.
std::vector<forms::Control*> RegisterCard::browseRow()
{
    return {&Label42, &Command10, &Command26, &Command29, &Command31};
}

// ---------------------------------------------------------------- field rules

void RegisterCard::wireFieldRules()
{
    // Enter moves along the contact fields, from "Val 4" back to the name;
    // none of them takes "|" or "'".
    common::entryChain({&Text1, &Text2, &Text3, &Text4, &Text5, &Text15, &Text9, &Text6, &Text8, &Text7, &Text12,
                        &Text17, &Text24, &Text25, &Text26, &Text39, &Text43},
                       &Text1);
    // The returned index is handed to the second call, so the notes, the document list and the
    // transfer block follow the contact fields in the tab order.
    int index = common::setTabOrder({&Text1, &Text2, &Text3, &Text4, &Text5, &Text15, &Text9, &Text6, &Text8, &Text7,
                                     &Text12, &Text17, &Text24, &Text25, &Text26, &Text39, &Text43});
    common::setTabOrder({&Text10, &Text11, &Text13, &Text14, &Text28, &Text27, &Text30, &Text29, &Text32, &Text31,
                         &Text34, &Text33, &Text36, &Text35, &Text38, &Text37, &Text20, &Text19, &Text23, &Text21,
                         &Text18},
                        index);

    // Leaving a field checks its length; the two dates are tested as dates.
    for (const CardField& f : kCardFields) {
        forms::TextBox& box = this->*f.box;
        // The code is the prefix followed by the box's number, so Text24 gives the prefix and
        // "24". It goes into the notices about length and dates.
        const std::string code = texts_.codePrefix + std::to_string(f.number);
        // The two rows with limit 0 are told apart by the box itself: Text12 opens the calendar
        // for the next contact, and any other date row would open it for the next invoice.
        if (f.limit == 0) {
            const char* mode = &box == &Text12 ? kNextContact : kNextInvoice;
            box.LostFocus.set([this, &box, mode, code] { checkDate(box, mode, code.c_str()); });
            continue;
        }
        // For Text9 this gives the name "Email" and the limit 40; for Text24, whose name is null,
        // the text uses texts_.typeName and the limit 20.
        common::FieldLimit limit{f.limit, messages::tooLongText(f.noticeName ? f.noticeName : texts_.typeName, f.limit),
                                 code};
        common::checkPastedLength(box, limit);
        // The limit is copied into the handler because it lives for one turn of the loop, while
        // the box is a member and may be held by reference. After the length check, leaving the
        // post code completes the town from Data6, and leaving the town completes the post code.
        box.LostFocus.set([this, &box, limit] {
            common::checkLength(box, limit);
            if (&box == &Text4)
                customers::completeTown(app(), Data6, Text4, Text5);
            else if (&box == &Text5)
                customers::completePostCode(app(), Data6, Text4, Text5);
        });
    }

    // The search box takes every key; Enter searches with any option, and
    // with "Namn" every change of the text searches as well, but over
    // typing the user kept at another program's change, which Enter and
    // the steps that leave the card ask about again.
    Text16.Change.set([this] {
        if (Option1.value() && !Data1.keptTypingStands())
            soke();
    });
    Text16.KeyPress.set([this](int& key) {
        if (key == common::kEnterKey)
            soke();
    });
}

// Tests a date box when it is left. An empty box is accepted, and nothing is done while the notice
// window FormMsgF53 is already up. Any other text that is no date is told, and the calendar opens
// in the mode of that box, so the date picked replaces the text.
void RegisterCard::checkDate(forms::TextBox& box, const char* mode, const char* code)
{
    if (messages::isShown<messages::FormMsgF53>(app()) || box.text().empty() || rt::isDate(box.text()))
        return;
    messages::reportNoDate(app(), code);
    openCalendar(mode);
}

// ---------------------------------------------------------------- buttons

void RegisterCard::wireButtons()
{
    Command1.Click.set([this] { newCard(); });
    Command32.Click.set([this] { save(); });
    Command9.Click.set([this] { goBack(); });
    // The question is asked only for a stored card; the deletion itself is done in deleteShown().
    Command2.Click.set([this] {
        if (!refuseWhileNew(texts_.saveFirstDelete))
            showDeleteQuestion();
    });
    Command4.Click.set([this] { searchCard(); });
    Command8.Click.set([this] { soke(); });
    Command17.Click.set([this] { hideSearchPanel(); });
    Command18.Click.set([this] { searchAndList(); });
    Command5.Click.set([this] { printCard(); });
    Command27.Click.set([this] {
        if (refuseWhileNew(texts_.saveFirstOverview))
            return;
        try {
            openOverview();
        } catch (const std::exception&) {
            // The opening stops where it is, without a word.
        }
    });

    Command6.Click.set([this] { showNotes(); });
    Command7.Click.set([this] { hideNotes(); });
    Command12.Click.set([this] { showDocuments(); });
    Command11.Click.set([this] { hideDocuments(); });
    Command14.Click.set([this] { showTransfer(); });
    Command13.Click.set([this] { hideTransfer(); });
    Command16.Click.set([this] { copyTransfer(); });

    Command19.Click.set([this] { openCalendar(kNextContact); });
    Command24.Click.set([this] { openCalendar(kNextInvoice); });
    // Closes the calendar without touching the date box, which keeps the text it had.
    Command28.Click.set([this] {
        Command28.setVisible(false);
        MonthView1.setVisible(false);
    });
    // The date passed with the event is not used, since datePicked() reads the calendar's value
    // itself.
    MonthView1.DateClick.set([this](double) { datePicked(); });

    help.add(Command1, texts_.helpPlace, texts_.newHelp);
    help.add({&Command14, &Command16}, texts_.helpPlace, texts_.transferHelp);
    help.add(Text18, texts_.helpPlace, texts_.transferBoxHelp);
    help.add(Command4, texts_.helpPlace, texts_.searchHelp);
    help.hideOver(*this);
}

void RegisterCard::Form_Load() { centre(250); }

// The calendar is set to today each time the window becomes active, so it does not reopen on a
// date picked earlier.
void RegisterCard::Form_Activate() { MonthView1.setValue(rt::today()); }

// Takes two optional buttons that are shown and hidden along with the panels. They are held as
// plain pointers and not owned, and either may be null, so each use tests them first.
void RegisterCard::setPanelCompanions(forms::CommandButton* refreshTransfer, forms::CommandButton* upgrade)
{
    refreshTransfer_ = refreshTransfer;
    upgrade_ = upgrade;
    if (refreshTransfer_)
        refreshTransfer_->setVisible(false);
}

// Guards the steps that need a stored card. True means that the notice has been shown and the
// caller must stop; false means that no new card is being entered.
bool RegisterCard::refuseWhileNew(const Notice& notice)
{
    if (!isNewCard())
        return false;
    messages::showMsgF55(app(), notice.caption, notice.text);
    return true;
}

// Tells the user about a failed write and returns how the step may go on. A change made elsewhere
// is settled first by Data1 with the user, and that answer is returned. Anything else counts as
// OtherFailure and is told as a storage failure or, when it is not one, by showSaveError().
data::WayOn RegisterCard::reportSaveFailure(const std::exception& e)
{
    // The card's own steps (given its data control).
    const data::WayOn way = Data1.tellChangedElsewhere(e);
    if (way != data::WayOn::OtherFailure)
        return way;
    show();     // over the card, also when another window's step stored it
    if (!messages::reportStorageFailure(app(), e, "Ändringar kan inte sparas",
                                        "Det du skrev finns kvar i fönstret."))
        showSaveError();
    return way;
}

// Runs a write and returns whether the step that needed it may go on. A failure is told by
// reportSaveFailure(), and afterReadAnew says whether a card that was read anew instead of written
// still lets the step continue, as closing the window does.
bool RegisterCard::writtenForStep(const std::function<void()>& write, data::AfterReadAnew afterReadAnew)
{
    return data::writtenForStep(write, [this](const std::exception& e) { return reportSaveFailure(e); },
                                afterReadAnew);
}

// Writes the card as Data1 does ahead of the given action. Callers must stop on false, since the
// card then stays where it is.
bool RegisterCard::writtenBefore(int action)
{
    return writtenForStep([this, action] { Data1.writeBefore(action); });
}

// Writes the card when the window is closed by any way. Only a record in Edit is written here, so
// a record in AddNew is not stored by closing, and nothing is tried before Data1 has been opened.
void RegisterCard::Form_QueryUnload(bool& cancel, bool)
{
    if (!Data1.isOpen() || Data1.recordset().editMode() != data::EditMode::Edit)
        return;
    try {
        Data1.updateRecord();
    } catch (const RuntimeError& e) {
        if (e.number() != err::ChangedElsewhere)
            return;
        // The user's answer about a change made elsewhere decides: the window stays open unless
        // the step may go on, and a card read anew counts as going on.
        cancel = !data::stepGoesOn(reportSaveFailure(e), data::AfterReadAnew::GoOn);
    }
}

// Called after a move, a search or a refresh so that the bound boxes have a record in editing to
// write to. With no cards at all it stands on a blank one instead of calling edit() without a
// record.
void RegisterCard::editCurrent()
{
    if (!standOnBlankCard())
        Data1.recordset().edit();
}

// Returns true when the register is empty, after making sure that a blank record is begun. One
// already begun is left as it is, so repeated calls do not start it over.
bool RegisterCard::standOnBlankCard()
{
    data::Recordset& rs = Data1.recordset();
    if (rs.recordCount() > 0)
        return false;
    if (rs.editMode() != data::EditMode::AddNew)
        rs.addNew();
    return true;
}

// Tells the blank card of an empty register, which is in AddNew without being a new card of the
// window's, from one the user has begun. A single non-empty box among those in kCardFields makes
// it false.
bool RegisterCard::isBlankFirstCard()
{
    if (isNewCard() || Data1.recordset().editMode() != data::EditMode::AddNew)
        return false;
    for (const CardField& f : kCardFields)
        if (!(this->*f.box).text().empty())
            return false;
    return true;
}

// Unlike editCurrent(), this leaves an empty table alone, so no blank record is begun in the work
// table or the post code book.
void editIfAny(data::DataControl& data)
{
    data::Recordset& rs = data.recordset();
    if (rs.hasCurrent())
        rs.edit();
}

namespace {

// Writes the record shown: the one in editing, or the new one.
void writeShown(data::Recordset& rs)
{
    // A record not yet in editing is put there first, so that update() has something to write;
    // without a current record there is nothing to do. In AddNew the same update() stores the new
    // record.
    if (rs.editMode() == data::EditMode::None) {
        if (!rs.hasCurrent())
            return;
        rs.edit();
    }
    rs.update();
}

} // namespace

// Writes the card shown, then begins a new record and turns the window to entering it. Browsing
// and searching are hidden until save() has stored the card. When the write does not go through,
// no new card is begun.
void RegisterCard::newCard()
{
    if (refuseWhileNew(texts_.saveFirstNew))
        return;
    auto& rs = Data1.recordset();
    // The blank card of an empty register is written by the refresh when
    // something was typed into it, and dropped when not.
    if (rs.editMode() != data::EditMode::AddNew && !writtenForStep([&rs] { writeShown(rs); }))
        return;
    try {
        // The refresh comes before addNew(), which would otherwise be undone by it. moveLast() is
        // called only when there is a card to move to.
        Data1.refresh();
        if (rs.recordCount() > 0)
            Data1.moveLast();
        rs.addNew();
        Text1.setFocus();
        Command32.setTop(kSaveTop);
        Command32.setVisible(true);
        for (forms::Control* c : browseRow())
            c->setVisible(false);
        // Shown again by hideNotes(), and then only when no new card is being entered.
        if (upgrade_)
            upgrade_->setVisible(false);
        for (forms::Control* c : searchPanel())
            c->setVisible(false);
    } catch (const std::exception& e) {
        reportSaveFailure(e);
    }
}

// Stores the card and goes back to ordinary browsing. It serves both "Spara" and the steps that
// must finish a new card first, which stop when it returns false.
bool RegisterCard::save()
{
    try {
        // The name is taken before the refresh, because Text1 is bound to Data1 and shows another
        // card afterwards. With cards Alm, Berg and Dahl and the name "Berg" just stored, ">="
        // passes over Alm and stops at Berg.
        const data::Criteria stored("Navn", ">=", Text1.text());
        writeShown(Data1.recordset());
        Data1.refresh();
        Data1.findFirst(stored);
        editCurrent();
        for (forms::Control* c : browseRow())
            c->setVisible(true);
        Command32.setVisible(false);
        // This also empties the search text, so a search that stores a new card on its way must
        // have read the text before.
        showSearchPanel();
        return true;
    } catch (const std::exception& e) {
        // The new card stays entered, "Spara" visible, for another try.
        reportSaveFailure(e);
        return false;
    }
}

void RegisterCard::storeAsNewCard()
{
    // Stored, then found again in the order of names, as "Spara" does.
    Data1.storeShownAsNew();
    // Here the name must match exactly. As in save(), it is read before the refresh puts another
    // card in the boxes.
    const data::Criteria stored("Navn", "=", Text1.text());
    Data1.refresh();
    Data1.findFirst(stored);
    editCurrent();
}

// Closes the window by one of three ways. A blank first card is tested first, since the rule that
// a card must have a name would otherwise keep an empty register's window open. A card without a
// name is then refused, and any other is written before closing.
void RegisterCard::goBack()
{
    if (isBlankFirstCard()) {
        // Nothing to store: the register stays empty.
        if (app().unloadForm(*this))
            closeCompanions();
        return;
    }
    if (Text1.text().empty()) {
        messages::showMsgF55(app(), texts_.blankName.caption, texts_.blankName.text);
        return;
    }
    try {
        // A card another program changed: once stored as a new card or read
        // anew, as the user answered, the card closes.
        if (!writtenForStep([this] { writeShown(Data1.recordset()); }, data::AfterReadAnew::GoOn))
            return;
        // The unloading can be called off, for example by Form_QueryUnload(), and the companions
        // are closed only when the window really is gone.
        if (!app().unloadForm(*this))
            return;
        closeCompanions();
    } catch (const std::exception& e) {
        reportSaveFailure(e);
    }
}

// Moves to another card by way of write, move and edit. If the write does not go through, the card
// stays shown, and what was typed is not left behind by the move.
void RegisterCard::browse(data::DataControl::Arrow arrow)
{
    try {
        if (Data1.recordset().recordCount() == 0) {
            // No card to move to: the blank card is stored when something
            // was typed into it, and shown.
            Data1.refresh();
            editCurrent();
            return;
        }
        // The arrow is turned into the matching action, so the write is done on behalf of the same
        // move that follows.
        if (!writtenBefore(common::moveAction(arrow)))
            return;
        common::moveAndEdit(Data1, arrow);
    } catch (const std::exception& e) {
        reportSaveFailure(e);
    }
}

// Carries out the deletion once the question is answered. When removeCurrent() refuses, it has
// been given the notice for a register with too few cards, and the card stays as it was.
void RegisterCard::deleteShown(forms::Form& question)
{
    const common::RegisterMinimum minimum{texts_.tooFewToDelete.caption, texts_.tooFewToDelete.line1,
                                          texts_.tooFewToDelete.line2};
    try {
        if (!minimum.removeCurrent(app(), Data1.recordset())) {
            question.unload();
            return;
        }
        // The question is closed before the next card is opened, so a failure in editCurrent()
        // does not leave it standing over a card already deleted.
        question.unload();
        editCurrent();
    } catch (const std::exception&) {
        // Nothing is said; the question stays open when it came before its closing.
    }
}

// Shows how many cards the register holds. The card is written first, and afterwards read again
// and put into editing, because the count moves away from it.
void RegisterCard::countCards()
{
    if (refuseWhileNew(texts_.saveFirstCount))
        return;
    forms::Application& program = app();
    program.setMousePointer(forms::kPointerHourglass);
    try {
        // The card left is written first, as every move writes it (the
        // blank card of an empty register when something was typed into
        // it); then the cards are counted in the file, all of them.
        data::Recordset& rs = Data1.recordset();
        if (rs.recordCount() == 0) {
            Data1.refresh();
        } else {
            // This way out leaves before the end of the method, so it has to restore the mouse
            // pointer itself.
            if (!writtenBefore(data::action::MoveFirst)) {
                program.setMousePointer(forms::kPointerDefault);
                return;
            }
            Data1.moveFirst();
        }
        // The count is asked of the database, not of the record set; an empty answer is taken as
        // 0.
        const std::vector<std::int64_t> count =
            rs.database().wholeNumbers("SELECT COUNT(*) FROM " + data::sqlIdentifier(rs.table()));
        // Digits only, and 0 for a register without cards.
        Text40.setText(rt::format(static_cast<double>(count.empty() ? 0 : count.front()), "#####0"));
        Text40.setVisible(true);
        Label24.setVisible(true);
        Data1.refresh();
        editCurrent();
    } catch (const std::exception&) {
        // The count says nothing of a failure.
    }
    // Reached after a failure too, since the catch above falls through, so the hourglass does not
    // stay.
    program.setMousePointer(forms::kPointerDefault);
}

void RegisterCard::countButton()
{
    // countCards() can end before its own editCurrent(), so an empty register is afterwards given
    // its blank card in a separate step.
    countCards();
    tryEach([this] { standOnBlankCard(); });
}

// ---------------------------------------------------------------- calendar

void RegisterCard::openCalendar(const char* mode)
{
    // The mode is kept in the hidden label, where datePicked() reads it to know which box gets the
    // date.
    Label18.setCaption(mode);
    // The calendar and "Avbryt" are put back in their own places at each opening, with the size
    // they have.
    MonthView1.move(kCalendarLeft, kCalendarTop, MonthView1.width(), MonthView1.height());
    MonthView1.setVisible(true);
    Command28.move(kCancelLeft, kCancelTop, Command28.width(), Command28.height());
    Command28.setVisible(true);
}

// Puts the picked date, as short date text, into the box the calendar was opened for. A mode that
// is neither of the two known here is passed on to dateInMode(). The date is stored with the card
// at its next write, not here.
void RegisterCard::datePicked()
{
    const std::string date = rt::shortDate(MonthView1.value());
    const std::string mode = Label18.caption();
    if (mode == kNextContact)
        Text12.setText(date);
    else if (mode == kNextInvoice)
        Text17.setText(date);
    else
        dateInMode(mode, date);
    MonthView1.setVisible(false);
    Command28.setVisible(false);
    // Focus goes to the search box only when it is visible, as it is not while a new card is
    // entered.
    if (Text16.visible())
        common::moveFocus(&Text16);
}

// ---------------------------------------------------------------- panels

void RegisterCard::setNotes(bool shown)
{
    // This and the next two methods switch only a panel's contents; the buttons that open and
    // close it are left to the callers.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label1, &Text10, &Text11, &Text13, &Text14})
        c->setVisible(shown);
}

void RegisterCard::setDocuments(bool shown)
{
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &Label19, &Label20, &Label21, &Text28, &Text27, &Text30, &Text29, &Text32, &Text31, &Text34, &Text33,
             &Text36, &Text35, &Text38, &Text37, &Text20, &Text19, &Text23, &Text21})
        c->setVisible(shown);
}

void RegisterCard::setTransfer(bool shown)
{
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label22, &Text18, &Command16})
        c->setVisible(shown);
}

// Opening a panel follows one pattern: show its contents and its "Dölj" button, hide the other two
// panels, which lie in the same place, and offer the buttons that open them. refreshTransfer_
// belongs to the transfer panel and goes away with it.
void RegisterCard::showNotes()
{
    Command7.setVisible(true);
    setNotes(true);
    Command12.setVisible(true);
    Command14.setVisible(true);
    Command6.setVisible(false);
    if (refreshTransfer_)
        refreshTransfer_->setVisible(false);
    Command11.setVisible(false);
    setDocuments(false);
    setTransfer(false);
    Command13.setVisible(false);
    if (upgrade_)
        upgrade_->setVisible(false);
    common::moveFocus(&Text10);
}

void RegisterCard::hideNotes()
{
    Command6.setVisible(true);
    // The button stays hidden while a new card is entered, just as newCard() left it.
    if (upgrade_ && !isNewCard())
        upgrade_->setVisible(true);
    Command7.setVisible(false);
    if (refreshTransfer_)
        refreshTransfer_->setVisible(false);
    setNotes(false);
}

void RegisterCard::showDocuments()
{
    Command11.setVisible(true);
    setDocuments(true);
    Command6.setVisible(true);
    Command14.setVisible(true);
    Command12.setVisible(false);
    if (refreshTransfer_)
        refreshTransfer_->setVisible(false);
    Command7.setVisible(false);
    setNotes(false);
    setTransfer(false);
    Command13.setVisible(false);
    common::moveFocus(&Text28);
}

// Leaves the place empty instead of opening another panel; the other pairs of buttons already
// offer theirs.
void RegisterCard::hideDocuments()
{
    Command12.setVisible(true);
    Command11.setVisible(false);
    if (refreshTransfer_)
        refreshTransfer_->setVisible(false);
    setDocuments(false);
}

void RegisterCard::showTransfer()
{
    setTransfer(true);
    Command13.setVisible(true);
    if (refreshTransfer_)
        refreshTransfer_->setVisible(true);
    Command6.setVisible(true);
    Command12.setVisible(true);
    Command14.setVisible(false);
    Command7.setVisible(false);
    setNotes(false);
    Command11.setVisible(false);
    setDocuments(false);
    // The block is built anew from the card at each opening, so changes made in it earlier are
    // replaced.
    fillTransferBlock();
    common::moveFocus(&Text18);
}

void RegisterCard::hideTransfer()
{
    Command14.setVisible(true);
    Command13.setVisible(false);
    setTransfer(false);
    if (refreshTransfer_)
        refreshTransfer_->setVisible(false);
}

void RegisterCard::fillTransferBlock()
{
    // With name "N", address "Street 1", no second address, post code "11122", town "Town" and
    // contact "C" the lines are "N", "Street 1", "11122 Town" and "C". Only an empty second
    // address is left out; other empty fields keep their line.
    std::string block = Text1.text() + "\r\n" + Text2.text();
    if (!Text3.text().empty())
        block += "\r\n" + Text3.text();
    block += "\r\n" + Text4.text() + " " + Text5.text() + "\r\n" + Text15.text();
    Text18.setText(block);
}

// Copies the block as it stands in the box, including what the user changed there. The clipboard
// is filled from the selection, so all the text must be selected first.
void RegisterCard::copyTransfer()
{
    Text18.setFocus();
    common::selectAll(Text18);
    app().screen().clipboard.clear();
    app().screen().clipboard = Text18.selText();
    Command13.setFocus();
}

// ---------------------------------------------------------------- search

void RegisterCard::showSearchPanel()
{
    Command8.setVisible(true);
    // The text starts empty at each showing, while the option chosen earlier stays chosen. The box
    // is made visible before it is given the focus.
    Text16.setText("");
    Text16.setVisible(true);
    Text16.setFocus();
    Command17.setVisible(true);
    Command18.setVisible(true);
    for (const SearchOption& o : kSearchOptions)
        (this->*o.button).setVisible(true);
    Frame4.setVisible(true);
    Frame5.setVisible(true);
    Label37.setVisible(true);
    Label23.setVisible(true);
}

// Makes the window ready after it is opened: the search panel is shown and each data control gets
// a record in editing. The card comes with a blank record when the register is empty; Data2 and
// Data6 are left alone when they hold none.
void RegisterCard::openForUse()
{
    showSearchPanel();
    editCurrent();
    editIfAny(Data2);
    editOwnRecords();
    editIfAny(Data6);
}

void RegisterCard::hideSearchPanel()
{
    for (forms::Control* c : searchPanel())
        c->setVisible(false);
}

// Opens the search panel over a freshly read register. The card is written first, because the
// refresh replaces what the boxes show.
void RegisterCard::searchCard()
{
    if (refuseWhileNew(texts_.saveFirstSearch))
        return;
    if (!writtenBefore(data::action::Close))
        return;
    try {
        Data1.refresh();
        editCurrent();
        showSearchPanel();
    } catch (const std::exception& e) {
        reportSaveFailure(e);
    }
}

// Searches for the text in the field of the chosen option. "Namn" simply goes to a place in the
// order of names, without notices, so it can run at each change of the text. The other options
// look for an exact match and ask after each hit whether to look further.
void RegisterCard::soke()
{
    try {
        std::size_t chosen = 0;
        // Stops at the first chosen option. The last one is not tested, so the index stays within
        // the table.
        while (chosen + 1 < kSearchOptions.size() && !(this->*kSearchOptions[chosen].button).value())
            ++chosen;
        const SearchOption& option = kSearchOptions[chosen];
        // Read before a new card is finished, because save() empties the search box on its way.
        const std::string text = Text16.text();
        // A new card is stored by "Spara" first (the search panel may be
        // shown again over one by a window that opens the card for use).
        if (!Data1.newRecordFinished())
            return;
        // What was typed into the card is written as the find writes it;
        // another program's change is asked about, and read anew or kept,
        // the card stays where it is.
        if (!writtenBefore(data::action::Find))
            return;
        if (chosen == 0) {
            common::findFrom(Data1, "Navn", text);
            editCurrent();
            return;
        }
        // "Namn" has no notices, so they begin with the second option: "Postnr" is option 3 and
        // takes notices 2. The notices must keep the order of kSearchOptions.
        const SearchNotices& notices = texts_.searchNotices[chosen - 1];
        const data::Criteria criteria(option.field, "=", text);
        Data1.findFirst(criteria);
        if (Data1.recordset().noMatch()) {
            // The card is put back into editing before the notice, so it is ready for typing once
            // that is closed.
            editCurrent();
            messages::showMsgF55(app(), notices.none.caption, notices.none.text);
            return;
        }
        editCurrent();
        const char* question = chosen + 1 == kSearchOptions.size() ? texts_.lastQuestion : texts_.question;
        // Each further hit is opened for editing before the question comes again. The loop ends
        // when the user does not answer yes or when no further card matches.
        while (app().msgBox(question, forms::mb::YesNo) == forms::mb::Yes) {
            Data1.findNext(criteria);
            editCurrent();
            if (Data1.recordset().noMatch()) {
                messages::showMsgF55(app(), notices.noFurther.caption, notices.noFurther.text);
                return;
            }
        }
    } catch (const std::exception&) {
        // The search ends where it is, without a word.
    }
}

// Prints one line from the boxes, with the name at column 10, the contact at 60 and the telephone
// at 100. The card must therefore already stand on the record to be printed.
void RegisterCard::skrivlinje()
{
    using printing::Tab;
    printing::printer().print(Tab(1), " ", Tab(10), Text1.text(), Tab(60), Text15.text(), Tab(100), Text6.text());
}

namespace {

// The field of kund a box of the card is bound to.
std::string listedField(forms::TextBox RegisterCard::*box)
{
    // Looks up the field through kCardFields, so &RegisterCard::Text15 gives "Kontakt". A box
    // missing from the table is an error and not an empty name, which would spoil the statement it
    // goes into.
    for (const CardField& f : kCardFields)
        if (f.box == box)
            return f.field;
    throw RuntimeError(err::ObjectNotFound, "Fältet finns inte.");
}

} // namespace

// Fills the work table with all cards that match the chosen option and shows them as a list. The
// card is finished and written first, so the statement, which reads the file, sees what was just
// typed. Each way out restores the mouse pointer.
void RegisterCard::searchAndList()
{
    forms::Application& program = app();
    program.setMousePointer(forms::kPointerHourglass);
    try {
        std::size_t chosen = 0;
        while (chosen + 1 < kSearchOptions.size() && !(this->*kSearchOptions[chosen].button).value())
            ++chosen;
        const SearchOption& option = kSearchOptions[chosen];
        // "Namn" is among the options without a heading, so it cannot be listed; the user is told
        // before anything is written or searched.
        if (!option.listHeading) {
            const TwoLineNotice& n = texts_.listOnlyShared;
            messages::showMsgF54(program, n.caption, n.line1, n.line2);
            editCurrent();
            program.setMousePointer(forms::kPointerDefault);
            return;
        }
        // As in soke(), the text is read first, since storing a new card empties the search box.
        const std::string text = Text16.text();
        if (!Data1.newRecordFinished() || !writtenBefore(data::action::Find)) {
            program.setMousePointer(forms::kPointerDefault);
            return;
        }
        const data::Criteria criteria(option.field, "=", text);
        // The card itself searches first, so a search without matches ends here and the work table
        // keeps its earlier list.
        Data1.findFirst(criteria);
        if (Data1.recordset().noMatch()) {
            program.setMousePointer(forms::kPointerDefault);
            messages::showMsgF55(program, texts_.listNoMatch.caption, texts_.listNoMatch.text);
            editCurrent();
            return;
        }
        editCurrent();
        // The work table holds exactly this search's matches afterwards, in
        // the card's order of names, each as the card shows it, whatever an
        // earlier list left in it: the matches go in with one statement and
        // the rows held before are removed, written to the file as one.
        data::Database& file = Data1.recordset().database();
        // The criteria used for the card's own search also make the condition of the statement, so
        // both pick cards by the same rule.
        const data::SqlCondition where = data::sqlCondition(file, "kund", criteria);
        // The values must follow the order of the question marks: first the search text, which
        // fills Variabel in each row, then those of the condition.
        std::vector<data::Value> args{data::Value(text)};
        args.insert(args.end(), where.args.begin(), where.args.end());
        data::Transaction writing(file);
        // The column Kontakt receives the field behind texts_.listSecondBox, which need not be the
        // contact. Cards with equal names are put in order by rowid.
        common::refillWorkTable(file, "Folgupp",
                                "INSERT INTO Folgupp (Variabel, Navn, Kontakt, Telefon) SELECT ?, Navn, " +
                                    data::sqlIdentifier(listedField(texts_.listSecondBox)) +
                                    ", Telefon FROM kund WHERE " + where.where + " ORDER BY Navn COLLATE SWEDISH, rowid",
                                args);
        writing.commit();
        // Data2 is read again only after the commit, so that it shows the new list.
        Data2.refresh();
        // The card goes back to its first card. The list wrote only the work
        // table, so the cards the card holds in name order are as they were:
        // a move, not a new read of every card's place.
        Data1.moveFirst();
        editCurrent();
        // The type has an empty heading in the table, because its heading is built from
        // texts_.typeName; its null caption marks it.
        showSearchList(option.caption ? option.listHeading : std::string(texts_.typeName) + ":");
    } catch (const std::exception& e) {
        // Nothing of an unfinished list reaches the work table, which keeps
        // the earlier list. A disk or file that failed is told, as the card
        // tells it elsewhere; any other failure ends the list without a word.
        tryEach([&] { Data2.refresh(); }, [&] { editCurrent(); });
        program.setMousePointer(forms::kPointerDefault);
        messages::reportStorageFailure(program, e, "Listan kan inte visas", "Försök igen när felet är åtgärdat.");
        return;
    }
    program.setMousePointer(forms::kPointerDefault);
}

// ---------------------------------------------------------------- printout

namespace {

// A note printed as one line: its line breaks become blanks.
std::string oneLine(std::string text)
{
    // In a "\r\n" pair the "\r" is dropped and the "\n" gives the blank, so a pair makes one blank
    // and not two: "a\r\nb" becomes "a b". A "\r" or "\n" alone gives one blank as well.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return out;
}

} // namespace

// Prints the card from its boxes, so text typed but not yet written is printed too. Two settings
// of texts_.printStyle vary the page: boxRules picks the kind of rule, and zonedFields the way
// captions and values are spaced.
void RegisterCard::printCard()
{
    if (refuseWhileNew(texts_.saveFirstPrint))
        return;
    using printing::Spc;
    using printing::Tab;
    using printing::Zone;
    // The line for the type below points into this string, so it must live as long as the
    // printing.
    const std::string typeCaption = std::string(texts_.typeName) + ":";
    struct Line {
        const char* caption;
        const forms::TextBox* box;
    };
    const Line contacts[] = {{"Kontakt:", &Text15}, {"Email:", &Text9}, {"Telefon:", &Text6},
                             {"Mobil:", &Text8},    {"Telefax:", &Text7}};
    const Line dates[] = {{"Nästa Kontakt datum:", &Text12}, {"Nästa Faktura datum:", &Text17},
                          {typeCaption.c_str(), &Text24},    {"Val 1:", &Text25},
                          {"Val 2:", &Text26},               {"Val 3:", &Text39},
                          {"Val 4:", &Text43}};
    const Line notes[] = {{"Anteckningar 1:", &Text10}, {"Anteckningar 2:", &Text11}, {"Anteckningar 3:", &Text13},
                          {"Anteckningar 4:", &Text14}};
    const std::pair<const forms::TextBox*, const forms::TextBox*> documents[] = {
        {&Text28, &Text27}, {&Text30, &Text29}, {&Text32, &Text31}, {&Text34, &Text33},
        {&Text36, &Text35}, {&Text38, &Text37}, {&Text20, &Text19}, {&Text23, &Text21}};
    const CardPrintStyle& style = texts_.printStyle;
    auto bar = [&style](printing::Printer& p) {
        if (style.boxRules)
            common::ruleBox(p, 12100);
        else
            common::rule(p, 12100);
    };
    try {
        common::printCopies(app(), [&](printing::Printer& p) {
            common::printTitle(p, {Zone, Spc(10), texts_.printTitle});
            bar(p);
            common::emptyLine(p, 1);

            p.setFontSize(12);
            p.setFontBold(false);
            p.setForeColor(forms::qbColor(0));
            p.print(Tab(80), "Datum:", Tab(90), rt::shortDate(rt::today()));
            // A caption and its value at column 30; `open` leaves the line
            // open for the next line's tab to close.
            auto field = [&p, &style](const char* caption, std::vector<printing::Item> value, bool open) {
                std::vector<printing::Item> line = {Tab(5), caption};
                // With zoned fields a zone step stands between the caption and column 30, and
                // lines marked open end with one as well. Without them, open has no effect.
                if (style.zonedFields)
                    line.push_back(Zone);
                line.push_back(Tab(30));
                line.insert(line.end(), value.begin(), value.end());
                if (open && style.zonedFields)
                    line.push_back(Zone);
                p.printRow(line);
            };
            field("Namn:", {Text1.text()}, false);
            field("Adress:", {Text2.text()}, false);
            field("Adress 2:", {Text3.text()}, false);
            // The town is printed on the post code's line, one zone further on.
            field("Postnr:", {Text4.text(), Zone, "Ort: " + Text5.text()}, true);
            for (const Line& l : contacts)
                field(l.caption, {l.box->text()}, false);
            for (const Line& l : dates)
                field(l.caption, {l.box->text()}, true);
            // The last of the date lines was left open when fields are zoned, so it takes one
            // extra print to close it; the next print then gives the empty line in both styles.
            if (style.zonedFields)
                p.print();
            p.print();
            for (const Line& l : notes) {
                // The size changes twice for each note, since the caption is printed at 12 and the
                // text at 10.
                p.setFontSize(12);
                p.print(Tab(5), l.caption);
                p.setFontSize(10);
                p.print(Tab(6), oneLine(l.box->text()));
                p.print();
            }

            p.setForeColor(forms::qbColor(10));
            p.setDrawWidth(1);
            bar(p);
            common::emptyLine(p, 1);
            common::emptyLine(p, 10);
            // The colour set for the rule is put back here, or the document list would be printed
            // in it.
            p.setForeColor(forms::qbColor(0));
            p.setFontSize(12);
            p.print(Tab(5), "Dokumentlista:");
            p.setFontSize(10);
            // All eight rows are printed, also the empty ones, so the list has the same length for
            // each card.
            for (const auto& [date, document] : documents)
                p.print(Tab(6), date->text(), Tab(30), document->text());
            p.print();
            p.setForeColor(forms::qbColor(10));
            p.setDrawWidth(1);
            bar(p);
            common::emptyLine(p, 1);
        });
    } catch (const std::exception&) {
        // Cancelled or failed: nothing more is printed, nothing is said.
    }
}

} // namespace zk::followup
