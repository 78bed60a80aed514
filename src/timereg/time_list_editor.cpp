// The time-list editor's design, its load, the events of its data control,
// the computation regne5, NollAut4 and nullstillTimer, its hover help and
// its save-error notice. The commands, the line cells and the header boxes
// each have a file of their own beside this one.
#include "timereg/time_list_editor.h"

#include "common/control_lists.h"
#include "common/document_editor.h"
#include "common/document_numbers.h"
#include "common/look.h"
#include "customers/post_code_book.h"
#include "messages/field_too_long_notice.h"
#include "messages/notice_look.h"
#include "messages/message_windows.h"
#include "messages/storage_failure.h"
#include "platform/data/recordset.h"
#include "platform/forms/types.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "timereg/time_settings.h"

#include <cmath>
#include <exception>
#include <string>

namespace zk::timereg {

namespace {

using messages::placeLabel;

constexpr const char* kTimeFile = "c:\\Tavrino\\time.mdb";

// The line table: headings, then line j at 2535 + 210·j.
constexpr int kHeadingTop = 2295;
constexpr int kFirstLineTop = 2535;
constexpr int kLineStep = 210;
constexpr int kLineHeight = 195;

// The summary block's rows: types 1 to 3, then "Totalt".
constexpr int kSummaryTop[4] = {6435, 6810, 7185, 7560};

const common::HelpPlace kHelpPlace{1890, 4700, 5500, 1600};

void button(forms::CommandButton& b, const std::string& caption, int left, int width)
{
    common::placeButton(b, caption, left, 0, width, 420);
    b.setFont(common::arial(8.25, true));
}

void captionAt(forms::Label& label, int left, int top, int width, const std::string& text)
{
    placeLabel(label, left, top, width, 255, text);
    label.setFont(common::arial(8.25, true));
}

void box(forms::TextBox& t, int left, int top, int width, int height = 285)
{
    t.move(left, top, width, height);
}

// The zero test of the computation: a box counts by its value when its text
// is a number under the regional settings ("0,75" is priced); otherwise,
// when its leading number is not zero, its text is converted (and a text
// such as "12abc" stops the computation); otherwise it counts as zero.
double priced(const std::string& text)
{
    if (rt::isNumeric(text))
        return rt::cdbl(text);
    if (rt::val(text) != 0)
        return rt::cdbl(text);
    return 0;
}

double timeOfDay(const std::string& text)
{
    const double serial = rt::cdate(text);
    return serial - std::floor(serial);
}

} // namespace

std::string todayText() { return rt::shortDate(rt::today()); }

std::string timeOfDayText() { return rt::shortTime(rt::now()); }

Form105* timeEditorOrClose(forms::Form& window) { return common::editorOrClose<Form105>(window); }

Form105::Form105(forms::Application& app) : Form(app, "Form105")
{
    setCaption("Tidlistor");
    setClientSize(11880, 8100);
    setFont(common::arial(8.25));
    borderStyle = 1;
    maxButton = false;

    layOut();
    bindFields();
    Data1.setChangedElsewhereWords(changedListWays());
    wireHeader();
    wireLines();
    wireCommands();
    wireHelp();
}

void Form105::layOut()
{
    button(Command113, "Ny Tidlista", 0, 1275);
    button(Command112, "Kopiera Tidlista", 1290, 1635);
    button(Command16, "Sök", 2940, 915);
    button(Command15, "Spara", 3870, 1005);
    button(Command1, "Lägg till Aktivitet", 4890, 1860);
    button(Command2, "Hämta in Kund", 6770, 1500);
    button(Command17, "Skriv ut", 8280, 1210);
    button(Command5, "Gå till Kund", 9505, 1305);
    button(Command18, "Tillbaka", 10830, 970);

    // The left header column.
    captionAt(Label1, 120, 705, 1150, "Tidlista nr:");
    box(Text8, 1305, 675, 1065);
    captionAt(Label2, 2520, 705, 1080, "Fakturerad:");
    box(Text9, 3630, 675, 525);
    Text9.setLocked(true);
    Check1.move(4200, 675, 255, 285);
    captionAt(Label3, 120, 1020, 1150, "Utförare:");
    box(Text12, 1305, 990, 3495);
    captionAt(Label4, 120, 1350, 1150, "Intern tid:");
    box(Text31, 1305, 1320, 525);
    Text31.setLocked(true);
    Check3.move(1860, 1320, 255, 285);
    placeLabel(Label57, 2160, 1350, 3540, 255, "Klicka här för att skapa en lista för Intern tid");
    Label57.setFont(common::arial(6.75));
    captionAt(Label5, 120, 1680, 1150, "Uppdrag:");
    box(Text13, 1305, 1650, 3480);
    captionAt(Label13, 120, 1995, 1150, "Sök nummer:");
    box(Text10, 1305, 1965, 1005);
    captionAt(Label55, 2400, 1995, 1200, "Tryck Enter");
    for (forms::Control* hidden : std::initializer_list<forms::Control*>{&Label13, &Text10, &Label55})
        hidden->setVisible(false);

    // The right header column.
    captionAt(Label6, 5760, 450, 1150, "Kund:");
    captionAt(Label8, 5760, 720, 1150, "Namn:");
    box(Text1, 6960, 690, 3375);
    captionAt(Label9, 5760, 975, 1150, "Adress:");
    box(Text2, 6960, 945, 3375);
    captionAt(Label10, 5760, 1245, 1150, "Adress 2:");
    box(Text3, 6960, 1215, 3375);
    captionAt(Label12, 5760, 1515, 1150, "Postnr:");
    box(Text4, 6960, 1485, 855);
    captionAt(Label14, 7890, 1515, 450, "Ort:");
    box(Text11, 8370, 1485, 1965);
    captionAt(Label15, 5760, 1785, 1150, "Referens:");
    box(Text15, 6960, 1755, 3375);
    captionAt(Label36, 7920, 2175, 1080, "Kundnr:");
    box(Text16, 9030, 2145, 1305);
    Label36.setVisible(false);
    Text16.setVisible(false);

    // The activity lines.
    struct Column {
        forms::ControlArray<forms::TextBox>* cells;
        int left, width;
        const char* heading;
    };
    const Column columns[] = {{&c, 840, 900, "Datum"},   {&g, 1770, 3270, "Aktivitet"},
                              {&d, 5100, 600, "Från kl"}, {&b, 5760, 600, "Till kl"},
                              {&e, 6405, 315, "Typ"},     {&a, 6795, 600, "Timmar"}};
    int heading = 0;
    for (const Column& column : columns) {
        captionAt(Label16[heading++], column.left, kHeadingTop, column.width + 60, column.heading);
        for (int j = 0; j < kTimeLines; ++j) {
            forms::TextBox& cell = (*column.cells)[j];
            cell.move(column.left, kFirstLineTop + kLineStep * j, column.width, kLineHeight);
            cell.setSelectedOnKeyEntry(true);
        }
    }
    // Beside the lines' first rows: above the type column it would run into
    // the customer's captions.
    placeLabel(Label58, 7560, 2535, 3800, 450,
               "Typ beskriver vilken sorts arbete som har blivit utfört. Se Mitt Företag");
    Label58.setFont(common::arial(8.25));

    // The fixed-price block.
    Check2.move(8235, 3345, 255, 285);
    captionAt(Label25, 8520, 3375, 2600, "Fast pris / Avtalat pris");
    placeLabel(Label7, 7500, 4005, 1950, 255, "Fast pris / Avtalat pris:");
    box(Text6, 9480, 3975, 1725);
    placeLabel(Label11, 7500, 4560, 1950, 255, "Utestående innan denna:");
    box(Text7, 9480, 4530, 1725);
    placeLabel(Label17, 7500, 5115, 1950, 255, "Utestående efter denna:");
    box(Text18, 9480, 5085, 1725);

    // The browse bar.
    // A little wider than its design, so that its caption shows whole.
    Data1.move(840, 6500, 3300, 390);
    Data1.setCaption("Bläddra Mellan Listorna");
    Data1.setBackColor(common::kLightBlue);

    // The summary block.
    const char* rows[] = {"Summa timmar Typ 1", "Summa timmar Typ 2", "Summa timmar Typ 3", "Totalt"};
    forms::TextBox* hours[] = {&Text5, &Text19, &Text20, &Text21};
    forms::TextBox* minutes[] = {&Text17, &Text28, &Text29, &Text30};
    forms::TextBox* prices[] = {&Text14, &Text22, &Text23};
    forms::TextBox* amounts[] = {&Text24, &Text25, &Text26, &Text27};
    captionAt(Label30, 8415, 6165, 900, "Timpris:");
    captionAt(Label31, 9360, 6165, 1125, "Summa:");
    for (int row = 0; row < 4; ++row) {
        const int top = kSummaryTop[row];
        captionAt(Label26[row], 4200, top + 30, 1900, rows[row]);
        box(*hours[row], 6150, top, 510);
        captionAt(Label33[2 * row], 6690, top + 30, 180, "h");
        box(*minutes[row], 6900, top, 510);
        captionAt(Label33[2 * row + 1], 7440, top + 30, 400, "min");
        if (row < 3)
            box(*prices[row], 8415, top, 660);
        box(*amounts[row], 9360, top, 1125);
        amounts[row]->setLocked(true);
        captionAt(Label35[row], 10530, top + 30, 300, "kr");
    }
    captionAt(Label32, 8160, kSummaryTop[3] + 30, 1150, "Totalsumma");

    for (forms::TextBox* red : {&Text7, &Text8, &Text9, &Text10, &Text12, &Text14, &Text16, &Text18, &Text22,
                                &Text23, &Text24, &Text25, &Text26, &Text27})
        red->setForeColor(forms::qbColor(12));

    for (forms::Label* hidden : {&Label24, &Label63, &Label54, &Label61})
        hidden->setVisible(false);

    // The tab order: the header, then the lines, each across (date,
    // activity, from, to, type, hours) and on to the next, then the
    // list's other boxes and the buttons.
    int index = common::setTabOrder({&Text8, &Text12, &Text13, &Text10, &Text1, &Text2, &Text3, &Text4, &Text11,
                                     &Text15, &Text16});
    index = common::setRowsTabOrder({&c, &g, &d, &b, &e, &a}, index);
    common::setTabOrder({&Check1, &Check3, &Check2, &Text6, &Text7, &Text18, &Text14, &Text22, &Text23, &Text5,
                         &Text17, &Text19, &Text28, &Text20, &Text29, &Text21, &Text30, &Text24, &Text25, &Text26,
                         &Text27, &Text9, &Text31, &Command113, &Command112, &Command16, &Command15, &Command1,
                         &Command2, &Command17, &Command5, &Command18, &Text32},
                        index);
}

void Form105::bindFields()
{
    Data1.setDatabaseName(kTimeFile);
    Data1.setRecordSource("timer");
    common::bindFields(Data1, {{&Text8, "Listenr"},      {&Text1, "Navn"},          {&Text2, "Adr"},
                               {&Text3, "Adr2"},         {&Text4, "Postnr"},        {&Text11, "Sted"},
                               {&Text16, "knr"},         {&Text12, "Utforer"},      {&Text13, "Oppdrag"},
                               {&Text15, "ref"},         {&Text9, "Fakturert"},     {&Check1, "Check1"},
                               {&Text31, "Interntid"},   {&Check3, "Internch"},     {&Check2, "Check2"},
                               {&Text6, "Fastpris"},     {&Text7, "Gjest"},         {&Text18, "Gjenstetter"},
                               {&Text14, "Timeprko"},    {&Text22, "Timeprku"},     {&Text23, "Timeprre"},
                               {&Text21, "Timer"},       {&Text30, "Minutter"},
                               {&Text24, "Sumkontor"},   {&Text25, "Sumkunde"},     {&Text26, "Sumreise"},
                               {&Text27, "Totsum"}});
    // The decimal hours per work type and in total are kept, never shown.
    common::bindHiddenFields(Data1, {{&Label38, "timerdecko"}, {&Label41, "timedecku"}, {&Label43, "timedecre"},
                                     {&Label45, "Tottimer"}});
    for (int j = 0; j < kTimeLines; ++j) {
        const std::string n = std::to_string(j);
        c[j].bind(Data1, "c" + n);
        g[j].bind(Data1, "i" + n);
        d[j].bind(Data1, "d" + n);
        b[j].bind(Data1, "b" + n);
        e[j].bind(Data1, "a" + n);
    }

    // Every write fills the lines' dates and types first, and refuses a
    // typed number that another list carries.
    Data1.setValidatedWithWrite(true);
    Data1.Validate.set([this](int action, int& save) {
        // An untouched first list is dropped as the editor closes or reads
        // its table again, never written.
        if ((action == data::action::Unload || action == data::action::Close) && untouchedFirstList()) {
            save = 0;
            return;
        }
        // A list with nothing changed, only looked at or passed over, is not
        // written: what the display blanked keeps what it stores.
        fillEmptyLines(save == 0);
        if (save != 0)
            common::refuseTakenNumber(Data1, Text8, "Listenr");
    });
    Data1.Reposition.set([this] {
        givenDefaults_.clear();
        givenDates_.clear();
        nullstillTimer();
        regne5();
        noteShown();
    });
    Data1.Error.set([this](int dataErr, int&) {
        if (!messages::reportSaveFailure(app(), dataErr))
            app().show<FormMsgF105>();
    });
    Data1.MouseMove.set([this](int, int, double, double) {
        // Leaving the box being edited runs its checks before the user can
        // browse.
        if (messages::isShown<messages::FormMsgF53>(app()))
            tryEach([this] { app().form<messages::FormMsgF53>().Command2.setFocus(); });
        else
            tryEach([this] { Check2.setFocus(); });
    });

    customers::openPostCodeBook(Data6, customers::PostCodeBook::TimeList);
    common::bindHiddenFields(Data6, {{&Label54, "Postnr"}, {&Label61, "Sted"}});
}

void Form105::Form_Load()
{
    if (timeCustomerNumbersUsed(app())) {
        Text16.setVisible(true);
        Label36.setVisible(true);
    }
    centre(250);
}

bool Form105::hasList()
{
    data::Recordset& rs = Data1.recordset();
    return rs.editMode() == data::EditMode::AddNew || !(rs.bof() || rs.eof());
}

void Form105::NollAut4() { fillEmptyLines(false); }

void Form105::fillEmptyLines(bool keepStored)
{
    Label63.setCaption(todayText());
    // A cell given back the text its field stores stays unchanged: one
    // whose field holds the date or type it would be given, and, for a list
    // only looked at (keepStored), a date or type the display blanked on a
    // line without an activity (regne5), so that the list is not written
    // again. A field stored empty gets it all the same.
    data::Recordset& rs = Data1.recordset();
    const bool stored = rs.editMode() != data::EditMode::AddNew && rs.hasCurrent();
    auto fill = [&](forms::TextBox& cell, const std::string& text, bool lineWithoutActivity) {
        if (!cell.text().empty())
            return;
        std::string storedText;
        if (stored && cell.binding()) {
            try {
                storedText = data::displayText(rs.value(cell.binding()->field));
            } catch (const std::exception&) {
            }
        }
        const bool blankedOnly = keepStored && lineWithoutActivity && cell.binding() &&
                                 !cell.binding()->dataChanged && !storedText.empty();
        if (storedText == text || blankedOnly)
            cell.setBoundValue(storedText);
        else
            cell.setText(text);
    };
    for (int j = 0; j < kTimeLines; ++j) {
        const bool withoutActivity = g[j].text().empty();
        fill(c[j], Label63.caption(), withoutActivity);
        fill(e[j], "1", withoutActivity);
    }
}

void Form105::nullstillTimer()
{
    for (int j = 0; j < kTimeLines; ++j)
        a[j].setText("");
    for (forms::TextBox* t : {&Text17, &Text19, &Text5, &Text28, &Text20, &Text29})
        t->setText("");
}

void Form105::regne5()
{
    try {
        // 1. Lines without an activity show no date and no type. What they
        // store stays: a cell blanked only for the display is no change.
        auto blank = [](forms::TextBox& cell) {
            if (cell.binding() && !cell.binding()->dataChanged)
                cell.setBoundValue("");
            else
                cell.setText("");
        };
        for (int j = 0; j < kTimeLines; ++j) {
            if (g[j].text().empty()) {
                blank(c[j]);
                blank(e[j]);
            }
        }
        // 2. The hours of each line with both times; past midnight the
        // line runs on into the next day.
        for (int j = 0; j < kTimeLines; ++j) {
            if (d[j].text().empty() || b[j].text().empty())
                continue;
            const double from = timeOfDay(d[j].text());
            const double to = timeOfDay(b[j].text());
            const double hours = from > to ? to - from + 1.0 : to - from;
            a[j].setText(rt::shortTime(hours));
        }
        // 3. The sums per work type.
        double sums[3] = {0, 0, 0};
        for (int j = 0; j < kTimeLines; ++j) {
            if (d[j].text().empty() || b[j].text().empty())
                continue;
            const std::string& type = e[j].text();
            const int t = type == "1" ? 0 : type == "2" ? 1 : type == "3" ? 2 : -1;
            if (t >= 0)
                sums[t] += timeOfDay(a[j].text());
        }
        // 4. Decimal hours, whole hours and minutes, per type and in total.
        forms::Label* decimals[] = {&Label38, &Label41, &Label43, &Label45};
        forms::TextBox* hourBoxes[] = {&Text5, &Text19, &Text20, &Text21};
        forms::TextBox* minuteBoxes[] = {&Text17, &Text28, &Text29, &Text30};
        double hours[4] = {24 * sums[0], 24 * sums[1], 24 * sums[2], 0};
        hours[3] = hours[2] + (hours[1] + hours[0]);
        const std::string& decimalSign = rt::locale().decimal;
        for (int t = 0; t < 4; ++t) {
            const std::string decimalText = rt::format(hours[t], "######.00");
            decimals[t]->setCaption(decimalText);
            const std::string wholeText = decimalText.substr(0, decimalText.find(decimalSign));
            const double whole = wholeText.empty() || wholeText == "-" ? 0 : rt::cdbl(wholeText);
            const double minutes = rt::roundTo(60 * rt::roundTo(hours[t] - whole, 4), 4);
            hourBoxes[t]->setText(rt::format(whole, "######0"));
            minuteBoxes[t]->setText(rt::format(minutes, "######0"));
        }
        // 5. Amounts at the list's hourly prices.
        const double prices[3] = {priced(Text14.text()), priced(Text22.text()), priced(Text23.text())};
        const double amounts[3] = {hours[0] * prices[0], hours[1] * prices[1], hours[2] * prices[2]};
        const double total = rt::roundTo(amounts[2] + (amounts[1] + amounts[0]), 4);
        Text24.setText(rt::format(amounts[0], "######0"));
        Text25.setText(rt::format(amounts[1], "######0"));
        Text26.setText(rt::format(amounts[2], "######0"));
        Text27.setText(rt::format(total, "######0"));
        // 6. Outstanding after the list: before it, less the total in whole
        // units (below one half, the total itself).
        const double before = priced(Text7.text());
        double charged = total;
        if (rt::val(Text27.text()) != 0)
            charged = rt::cdbl(Text27.text());
        Text18.setText(rt::format(before - charged, "######0"));
    } catch (const std::exception&) {
        // What was written stays; every later box keeps its text.
    }
}

data::WayOn Form105::lagringFeilet()
{
    // Lines without an activity show no date and no type; what the user
    // typed into them stays, as the rest of the typing does, for the answer
    // to keep, store or drop.
    auto blank = [](forms::TextBox& cell) {
        if (cell.binding() && !cell.binding()->dataChanged)
            cell.setBoundValue("");
    };
    for (int j = 0; j < kTimeLines; ++j) {
        if (g[j].text().empty()) {
            blank(c[j]);
            blank(e[j]);
        }
    }
    // A list another program changed or removed since the editor read it.
    using WayOn = data::WayOn;
    WayOn way = WayOn::OtherFailure;
    if (const std::exception_ptr handled = std::current_exception()) {
        try {
            std::rethrow_exception(handled);
        } catch (const std::exception& failure) {
            way = answerChangedElsewhere(failure);
        } catch (...) {
        }
    }
    if (way != WayOn::OtherFailure)
        return way;
    // A failure of the disk or the file is told as what it is.
    if (!messages::reportSaveFailure(app()))
        app().show<FormMsgF105>();
    return way;
}

void Form105::wireHelp()
{
    help.add(kHelpPlace,
             {{{&Command113},
               "Klicka här (Ny Tidlista) för att skapa en ny tidlista. Lägg därefter in kundens namn och adress, "
               "(eller hämta in kunden med Hämta in Kund). Skriv därefter in önskat text i fälten Datum, Aktivitet, "
               "Från kl, Till kl och Typ, eller hämta in det med knappen Hämta in Aktivitet."},
              {{&Command112},
               "Klicka här (Kopiera Tidlista) för att skapa en ny tidlista som är en kopia av denna tidlista. Tänk på "
               "att det endast är fälten Kund, Utförare och Uppdrag som kopieras. Aktiviteterna kopieras inte."},
              {{&Command15},
               "Klicka här (Spara) för att spara eller uppdatera Tidlistan. Den sparas också automatiskt vid "
               "avslutning."},
              {{&Command16},
               "Klicka här (Sök) för att söka fram en tidlista på tidlista nummer. Om du inte vet numret - Gå först "
               "till kunden i Kundregistret och se tidlistorna som har blivit skickade till kunden. I Kundregistret "
               "kan du dubbelklicka på en tidlista, så kommer du direkt till den."},
              {{&Command2},
               "Klicka här (Hämta in Kund) för att hämta in en kund från Kundregistret. Varje gång du lägger in en "
               "ny kund i tidlistan så sparas kunden automatiskt i Kundregistret, så att du lätt kan hämta in den "
               "nästa gång."},
              {{&Command1}, "Klicka här (Lägg till Aktivitet) för att lägga till en aktivitet."}});
    for (int j = 0; j < kTimeLines; ++j)
        help.add(g[j], kHelpPlace,
                 "Dubbelklicka på en aktivitet för att ta bort den. Dubbelklicka på Från kl, Till kl eller Typ för "
                 "att kopiera aktiviteten till en annan tidlista. Typ beskriver vilken typ arbete som är utfört. Se "
                 "Mitt Företag.");
    help.hideOver(*this);
}

// ---------------------------------------------------------------- FormMsgF105

FormMsgF105::FormMsgF105(forms::Application& app) : Form(app, "FormMsgF105")
{
    messages::lookAsNotice(*this, "Ändringar kan inte sparas", 9600, 3600);
    const char* lines[] = {
        "Ändringar kan inte sparas. Detta normalt pga. ett av följande:",
        "Kundens namn måste vara uppgivet. Om det är en intern lista, använd t.ex. Intern Tid Lista som namn.",
        "Checka också att inte något konstigt är använt T.ex. bokstäver där det ska vara tal. ",
        "Checka att datum och tid är i riktigt format och i samma format som ni använder i Inställningar på "
        "Kontrollpanelen.",
        "Detta kommer normalt lösa det. Om inte, checka också följande:",
        "Fältena Aktivitet, Uppdrag och Namn kan ha 50 tecken, Adress 30 tecken, Adress 2 30 tecken, Postnr 10 "
        "tecken, ",
        "Ort 30 tecken, Utförare 30 tecken och Referans 30 tecken. (Mellanslag räknas också som ett tecken.)",
        "Vänligen korrigera detta så kommer det att fungera."};
    const int tops[] = {120, 480, 840, 1080, 1560, 1920, 2160, 2520};
    for (int i = 0; i < 8; ++i) {
        placeLabel(Label1[i], 240, tops[i], 9120, 375, lines[i]);
        Label1[i].setFont(common::arial(9, i == 0 || i == 7));
    }
    common::placeButton(Command2, "Tillbaka", 7920, 3000, 1335, 420);
    Command2.setCancel(true);
    Command2.Click.set([this] { unload(); });
}

void FormMsgF105::Form_Load() { centre(250); }

ZK_WINDOW(Form105);
ZK_WINDOW(FormMsgF105);

} // namespace zk::timereg
