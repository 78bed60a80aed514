/*
 * Builds the window for one labour calculation, keeps its figures in step and handles its buttons.
 * The constructor binds the boxes to Data1 by field name, and loading the window attaches the
 * database. Leaving the minutes or hours box converts one into the other; that, like leaving a
 * cost box, leads on to regne_arbeid, which reads the boxes and not the record. Copying and
 * deleting end there too, because the boxes then belong to another record.
 */
#include "costing/simulation/labour_cost.h"

#include "common/look.h"
#include "costing/simulation/kept_records.h"
#include "messages/notice_look.h"
#include "messages/storage_failure.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"

#include <exception>
#include <string>

namespace zk::costing {

namespace {

constexpr const char* kNotSaved =
    "Ändringar kan inte sparas. Kontrollera att Fältet Arbete/Uppgift inte är tomt. Kontrollera också att samma namn "
    "inte redan har använts. Kontrollera också att inte för många tecken har använts. Namn och beskrivelse kan ha 50 "
    "tecken, övriga 14. Bokstäver kan endast användas i Arbete/Uppgift och i beskrivelse.";

constexpr KeptRecords kCalculations{
    .tooFew = "Minst 2 kalkyler måste finnas i systemet. Du kan inte ta bort de 2 sista kalkylerna. Om du vill ta "
              "bort denna kalkyl, lägg då till en ny först, och ta därefter bort denna.",
    .notStored = "Den nya kalkylen är inte sparad och kan inte tas bort. Gå till en sparad kalkyl med pilknapparna "
                 "först."};

// The cost field of each row: rows 2 to 16 are b2 to b16, the last row b1.
std::string costField(int row) { return row == 0 ? "b0" : row == kLabourLines - 1 ? "b1" : "b" + std::to_string(row + 1); }

// Row r starts at 1440 + 270 * r, so the seventeenth (r = 16) is at 5760. The headings sit 300
// above the first row, and the totals are placed from the same two values.
constexpr int kFirstRowTop = 1440;
constexpr int kRowStep = 270;

} // namespace

Form542::Form542(forms::Application& app) : Form(app, "Form542")
{
    setCaption("Arbetskostnadsberäkning");
    setClientSize(9000, 7320);
    setFont(common::arial());
    borderStyle = 3;
    maxButton = false;

    // Counted up as the controls are set up, which makes the Tab order: name, minutes, hours, then
    // description and cost row by row (3 and 4 for the first row), the totals and the buttons.
    // Moving a block of this code changes its place in that order.
    int tab = 0;
    common::placeFieldCaption(Label1, 240, 240, 1500, "Arbete / Uppgift:");
    Label1.setFontBold(true);
    common::placeField(Text6, 1800, 240, 3735);
    Text6.bind(Data1, "Navn");
    Text6.setTabIndex(tab++);
    common::placeFieldCaption(Label2, 240, 660, 1500, "Medgått tid:");
    common::placeField(Text1, 1800, 660, 975);
    Text1.bind(Data1, "tidm");
    common::placeFieldCaption(Label3, 2835, 660, 735, "min   =");
    common::placeField(Text2, 3600, 660, 975);
    Text2.bind(Data1, "tidh");
    common::placeFieldCaption(Label4, 4635, 660, 900, "timmar");
    for (forms::TextBox* box : {&Text1, &Text2}) {
        box->setAlignment(1);
        box->setTabIndex(tab++);
    }

    messages::placeLabel(Label5, 240, kFirstRowTop - 300, 2000, 255, "Beskrivelse");
    messages::placeLabel(Label6, 4200, kFirstRowTop - 300, 1335, 255, "Kostnad");
    for (forms::Label* heading : {&Label5, &Label6})
        heading->setFontBold(true);
    Label6.setAlignment(1);
    const auto costs = costBoxes();
    for (int r = 0; r < kLabourLines; ++r) {
        const int top = kFirstRowTop + kRowStep * r;
        g[r].move(240, top, 3855, 255);
        g[r].bind(Data1, "a" + std::to_string(r));
        g[r].setTabIndex(tab++);
        costs[static_cast<std::size_t>(r)]->move(4200, top, 1335, 255);
        costs[static_cast<std::size_t>(r)]->bind(Data1, costField(r));
        costs[static_cast<std::size_t>(r)]->setAlignment(1);
        costs[static_cast<std::size_t>(r)]->setTabIndex(tab++);
        // The rows are a table: a cell Tab brings the focus into is selected.
        g[r].setSelectedOnKeyEntry(true);
        costs[static_cast<std::size_t>(r)]->setSelectedOnKeyEntry(true);
    }
    // 1440 + 270 * 17 + 120 = 6150, below the last row; the three totals follow at 6150, 6480 and
    // 6810.
    const int totalsTop = kFirstRowTop + kRowStep * kLabourLines + 120;
    const std::pair<forms::Label*, forms::TextBox*> totals[] = {{&Label7, &Text3}, {&Label8, &Text5}, {&Label9, &Text4}};
    const char* captions[] = {"Total kostnad", "Kostnad per tim", "Kostnad per min"};
    // Read with the same k as the two arrays above, so all three must keep one order.
    const char* fields[] = {"totkost", "permin", "perh"};
    for (int k = 0; k < 3; ++k) {
        common::placeFieldCaption(*totals[k].first, 2400, totalsTop + 330 * k, 1700, captions[k]);
        totals[k].first->setAlignment(1);
        totals[k].first->setFontBold(k == 0);
        common::placeField(*totals[k].second, 4200, totalsTop + 330 * k, 1335);
        totals[k].second->bind(Data1, fields[k]);
        totals[k].second->setAlignment(1);
        totals[k].second->setTabIndex(tab++);
    }

    const std::pair<forms::CommandButton*, const char*> buttons[] = {
        {&Command1, "Ny"}, {&Command4, "Kopiera"}, {&Command3, "Ta Bort"}, {&Command2, "Tillbaka"}};
    for (int k = 0; k < 4; ++k) {
        common::placeButton(*buttons[k].first, buttons[k].second, 7320, 240 + 480 * k, 1335, 375);
        buttons[k].first->setTabIndex(tab++);
    }
    Data1.move(5760, totalsTop + 660, 3000, 375);
    Data1.setCaption("Bläddra / Spara");

    // Leaving a box: the time boxes follow each other, an empty number box
    // becomes 0, and a time or cost recomputes the totals.
    Text1.LostFocus.set([this] { minutesLeft(); });
    Text2.LostFocus.set([this] { hoursLeft(); });
    // An emptied cost becomes "0" before the totals are worked out. The handler holds its own copy
    // of the pointer, since the loop variable is gone when the event comes.
    for (forms::TextBox* box : costs)
        box->LostFocus.set([this, box] {
            if (box->text().empty())
                box->setText("0");
            regne_arbeid();
        });
    // These three are results, so leaving them recomputes nothing; a total typed by hand stands
    // until regne_arbeid next overwrites it.
    for (forms::TextBox* box : {&Text3, &Text4, &Text5})
        box->LostFocus.set([box] {
            if (box->text().empty())
                box->setText("0");
        });

    Command1.Click.set([this] { Command1_Click(); });
    Command4.Click.set([this] { Command4_Click(); });
    Command3.Click.set([this] { Command3_Click(); });
    Command2.Click.set([this] { unload(); });
}

// The index is the row. Binding, summing and copying all count on this order, and Text7 must stay
// first to meet b0.
std::array<forms::TextBox*, kLabourLines> Form542::costBoxes()
{
    return {&Text7,  &Text8,  &Text9,  &Text10, &Text11, &Text12, &Text13, &Text14, &Text15,
            &Text16, &Text17, &Text18, &Text19, &Text20, &Text21, &Text22, &Text23};
}

void Form542::Form_Load()
{
    centre();
    tryEach([this] {
        Data1.setDatabaseName(kLabourDatabase);
        Data1.setRecordSource("arbe");
    });
}

// The total of the cost lines and the costs per minute and per hour, from
// the boxes as they stand. A text that is no number stops it where it
// stands; 0 minutes leave the costs per minute and per hour as they were.
void Form542::regne_arbeid()
{
    try {
        rt::Currency total;
        // An empty box adds nothing. A text that cannot be converted goes to the catch before any
        // of the three results is written.
        for (forms::TextBox* box : costBoxes())
            if (!box->text().empty())
                total += rt::ccur(box->text());
        // Written ahead of the division, so the total is up to date even when the minutes are 0 or
        // no number.
        Text3.setText(rt::format(total, "#####0.00"));
        // Used when the minutes box is empty: the cost per minute then equals the total.
        rt::Currency minutes = rt::Currency::fromInt(1);
        if (!Text1.text().empty())
            minutes = rt::ccur(Text1.text());
        // A total of 450 over 90 minutes gives 5.00 per minute and 300.00 per hour. The hour is
        // worked out from the value and not from the rounded text: 100 over 60 minutes shows 1.67,
        // and 60 times that would give 100.20 instead of 100.00.
        const rt::Currency perMinute = total / minutes;
        const rt::Currency perHour = rt::Currency::fromInt(60) * perMinute;
        Text4.setText(rt::format(perMinute, "####0.00"));
        Text5.setText(rt::format(perHour, "####0.00"));
    } catch (const RuntimeError&) {
    }
}

// The minutes lead: 90 gives 1.50 hours. A text that is no number leaves the hours and the totals
// as they were.
void Form542::minutesLeft()
{
    try {
        if (Text1.text().empty())
            Text1.setText("0");
        Text2.setText(rt::format(rt::ccur(Text1.text()) / rt::Currency::fromInt(60), "#####0.00"));
    } catch (const RuntimeError&) {
        return;
    }
    regne_arbeid();
}

// The hours lead, and the minutes are rounded to whole ones: 1.5 gives 90. Two decimals of an hour
// are off by at most 0.005, or 0.3 minutes, so whole minutes survive a pass through both boxes: 20
// shows as 0.33, which gives 19.8 and so 20 again.
void Form542::hoursLeft()
{
    try {
        if (Text2.text().empty()) {
            Text2.setText("0");
            Text1.setText("0");
        }
        Text1.setText(rt::format(rt::Currency::fromInt(60) * rt::ccur(Text2.text()), "######0"));
    } catch (const RuntimeError&) {
        return;
    }
    regne_arbeid();
}

// "Ny": the calculation on screen written, the calculations read again and a
// new one begun.
void Form542::Command1_Click()
{
    beginNewRecord(app(), Data1, Text6, kNotSaved);
}

// "Kopiera": the calculation on screen written, and a new one begun with its
// times, descriptions and costs; it is written once it has a name.
void Form542::Command4_Click()
{
    // Taken before the record is left, because the bound boxes show other contents once the new
    // record is begun. The name and the totals are not taken along.
    std::array<std::string, kLabourLines> descriptions, costs;
    const auto boxes = costBoxes();
    for (int r = 0; r < kLabourLines; ++r) {
        descriptions[static_cast<std::size_t>(r)] = g[r].text();
        costs[static_cast<std::size_t>(r)] = boxes[static_cast<std::size_t>(r)]->text();
    }
    const std::string hours = Text2.text(), minutes = Text1.text();
    try {
        // The record on screen is stored before the records are read again; if that fails, the
        // catch is reached before a new one is begun.
        Data1.updateRecord();
        Data1.refresh();
        Data1.recordset().addNew();
        for (int r = 0; r < kLabourLines; ++r) {
            g[r].setText(descriptions[static_cast<std::size_t>(r)]);
            boxes[static_cast<std::size_t>(r)]->setText(costs[static_cast<std::size_t>(r)]);
        }
        // Both times are put back as they stood, without deriving one from the other.
        Text2.setText(hours);
        Text1.setText(minutes);
    } catch (const std::exception&) {
        if (!messages::reportSaveFailure(app()))
            app().msgBox(kNotSaved);
        return;
    }
    // Fills in the totals, which were not carried over, from the copied lines and minutes.
    regne_arbeid();
}

// "Ta Bort": the calculation on screen deleted, without a question, when
// three or more are stored.
void Form542::Command3_Click()
{
    // The boxes now show the neighbouring record, so the totals are worked out from its lines.
    // After a refusal or a failure nothing is recomputed.
    if (deleteKeepingTwo(app(), Data1, kCalculations))
        regne_arbeid();
}

ZK_WINDOW(Form542);

} // namespace zk::costing
