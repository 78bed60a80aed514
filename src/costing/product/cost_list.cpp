/*
 * Shows and edits the cost list, prints it, adds its costs to the open product calculation and
 * changes prices for a whole factor at once. In Form513 the grid, the search and the bound panel
 * boxes all share the current record of Data1, so whatever moves that record changes what the
 * boxes hold. The panel serves both a new cost and the details of an old one, and the visible
 * buttons tell which; Command1 being visible is also the test for a new cost not yet stored.
 * Form540 first has the list store its typing, then updates the table directly in one statement
 * and makes the list read it again.
 */
#include "costing/product/cost_list.h"

#include "app/menu_actions.h"
#include "common/document_amounts.h"
#include "common/help_box.h"
#include "common/key_filters.h"
#include "common/look.h"
#include "common/printouts.h"
#include "common/record_walk.h"
#include "common/step_off_record.h"
#include "common/type_ahead.h"
#include "costing/launcher.h"
#include "costing/list_windows.h"
#include "costing/product/cost_dialogs.h"
#include "costing/product/currency_table.h"
#include "costing/product/product_calculation.h"
#include "costing/store.h"
#include "messages/notice_look.h"
#include "messages/storage_failure.h"
#include "platform/data/recordset.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/text.h"

#include <algorithm>
#include <exception>
#include <span>

namespace zk::costing {

namespace {

constexpr int kGridLeft = 60;
constexpr int kGridTop = 1380;
constexpr int kColumnWidth = 1230;

// The three help texts are shown together by showHelp, in the boxes Text41, Text2 and Text20.
const char* const kListHelp41 =
    "Faktorsystemet har flera funktioner och du kan använda det på flera sätt.\r\n"
    "Om du endast vill ha en enkel specifikation i Produktkalkylen, så använder du följande: Faktor 1 = Material, "
    "Faktor 2 = Emballage, Faktor 3 = Arbete.";
const char* const kListHelp2 =
    "Om du vill använda Valuta modulen i programmet, så använder du följande:\r\n"
    "Faktor 100 - 199 = Material, hämtar kurs information från Valuta.\r\n"
    "Faktor 200 - 299 = Emballage, hämtar kurs information från Valuta.\r\n"
    "Faktor 300 - 399 = Arbete, hämtar kurs information från Valuta.\r\n"
    "Dessa faktor grupperna används för att definiera Valuta.\r\n"
    "Ex.: En produkt med pris 10:- och faktor 101 (Dollar) kommer i Produkt Kalkylen visas med ett pris på kr 10:- x "
    "kursen. Dvs. om kursen är 9 så blir priset 90:- Den sorteras under Material. En produkt med faktor 201 (Dollar) "
    "och pris kr 10:- kommer också få ett pris på kr 90:- men kommer då att sorteras under Emballage.";
const char* const kListHelp20 =
    "Varugrupper:\r\n"
    "Du har upp till 4000 möjliga varugrupper. Detta är framför allt en bra funktion om du vill ändra priser på "
    "angivna varugrupper.\r\n"
    "Faktor 1000-1999 = Material, Faktor 2000-2999 = Emballage, Faktor 3000-3999 = Arbete.\r\n"
    "Om du på t.ex. varugrupp 1001 skriver in en ändring i % på 5, så kommer alla kostnader med faktor 1001 nu att "
    "få en prisökning på 5 %. \r\n"
    "Om en leverantör ofta ökar priserna på en grupp varor med samma %, kan du ge dessa samma varugruppnummer och "
    "ändra priserna på alla på några få sekunder.";

// What "OK" asks for an empty box: prompt and title.
struct Required {
    // A pointer to member, so this one constant table serves whichever Form513 is asking.
    forms::TextBox Form513::*box;
    const char* prompt;
    const char* title;
};
// The factor must stay last. newCostStored overwrites its flag at each empty box, so only the last
// entry asked for decides it.
const Required kRequired[] = {
    {&Form513::Text1, "Produktnamn måste skrivas in.", "Namn saknas"},
    {&Form513::Text4, "Pris måste skrivas in.", "Pris saknas"},
    {&Form513::Text5, "Antal måste skrivas in.", "Antall saknas"},
    {&Form513::Text14, "Enhet måste skrivas in.", "Enhet saknas"},
    {&Form513::Text13, "Rabatt måste skrivas in. Skriv in 0 om rabatt inte används.", "Rabatt saknas"},
    {&Form513::Text17, "Faktor måste skrivas in.", "Faktor saknas"},
};

} // namespace

Form513::Form513(forms::Application& app) : Form(app, "Form513")
{
    setCaption("Kostnads Lista");
    setClientSize(9585, 6540);
    setFont(common::arial());

    messages::placeLabel(Label5, 120, 240, 4000, 495, "Kostnads Lista");
    Label5.setFont(common::arial(18, true));
    // These labels stand in for the grid's own headers, which are turned off below. Their
    // positions follow the column width of 1230 only roughly and by hand, so a change of
    // kColumnWidth means moving them too.
    const char* headings[] = {"Kostnad", "Information", "Pris", "Antal", "Enhet", "Rabatt"};
    const int headingLeft[] = {600, 1840, 3040, 4320, 5520, 6730};
    for (int k = 0; k < 6; ++k) {
        messages::placeLabel(Label12[k], headingLeft[k], 1110, 1200, 225, headings[k]);
        Label12[k].setFontBold(true);
    }
    messages::placeLabel(Label10, 7980, 1110, 1200, 225, "Faktor");
    Label10.setFontBold(true);

    DBGrid1.move(kGridLeft, kGridTop, 9465, 2710);
    DBGrid1.setSource(&Data1);
    DBGrid1.columnHeaders = false;
    DBGrid1.defaultColumnWidth = kColumnWidth;
    DBGrid1.rowHeight = 220;
    DBGrid1.allowUpdate = true;
    DBGrid1.setBackColor(common::kLightBlue);
    DBGrid1.setScrollBars(2);

    const char* captions[] = {"Kostnad:", "Information:", "Pris:", "Antal:", "Enhet:", "Rabatt:"};
    forms::TextBox* boxes[] = {&Text1, &Text3, &Text4, &Text5, &Text14, &Text13, &Text17};
    const char* fields[] = {"Kostnad", "leverandoer", "Pris", "Antall", "Enhet", "Rabatt", "Faktor"};
    const int widths[] = {2415, 3255, 1245, 1245, 1245, 1245, 1245};
    // Seven rows 270 apart, but Label2 holds six captions, so the seventh, the factor, uses
    // Label8. Its box lands at 4170 + 270 * 6 = 5790 and ends at 6045, just above the buttons at
    // 6060.
    for (int k = 0; k < 7; ++k) {
        forms::Label& caption = k < 6 ? Label2[k] : Label8;
        messages::placeLabel(caption, 3390, 4200 + 270 * k, 1050, 225, k < 6 ? captions[k] : "Faktor:");
        caption.setAlignment(1);
        boxes[k]->move(4500, 4170 + 270 * k, widths[k], 255);
        // The binding does more than show the record: the printout reads these boxes while it
        // walks the list, even when the panel is hidden.
        boxes[k]->bind(Data1, fields[k]);
    }
    // Never shown; its caption remembers the unit of the last cost stored with "OK", which "Ny"
    // then offers again.
    Label17.setVisible(false);

    messages::placeLabel(Label3, 0, 4260, 1000, 225, "Sök:");
    Text9.move(0, 4500, 2025, 285);

    common::placeButton(Delete, "Ta Bort", 2160, 4500, 1185, 405);
    common::placeButton(Command4, "Ny", 2160, 4980, 1185, 405);
    common::placeButton(Command8, "Visa detaljer", 2160, 5460, 1185, 405);
    common::placeButton(Add, "Lägg Till", 2160, 5940, 1185, 405);
    common::placeButton(Command5, "Produkt Kalkyl", 7950, 4200, 1395, 405);
    common::placeButton(Command2, "Skriv Ut", 7950, 4620, 1395, 405);
    common::placeButton(Command9, "Prisändring", 7950, 5040, 1395, 405);
    common::placeButton(Command10, "Valuta", 7950, 5460, 1395, 405);
    common::placeButton(Command7, "Tillbaka", 7950, 5880, 1395, 405);
    common::placeButton(Command1, "OK", 3540, 6060, 1005, 315);
    common::placeButton(Command6, "Avbryt", 4620, 6060, 945, 315);
    common::placeButton(Command3, "Tillbaka", 5640, 6060, 945, 315);
    // These belong to a certain mode or caller. Command5 is turned on by Form519 when the list is
    // opened to pick from; Command1, Command3 and Command6 come and go with the panel.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Command5, &Command7, &Command1, &Command6,
                                                                   &Command3})
        c->setVisible(false);
    setPanelVisible(false);

    for (forms::TextBox* box : {&Text41, &Text2, &Text20}) {
        box->setVisible(false);
        box->setMultiLine(true);
        // Locked and left out of the tab order, since these boxes only display help and must not
        // take typing or stop the Tab key.
        box->setLocked(true);
        box->setTabStop(false);
        box->setBackColor(common::kLightBlue);
        box->setForeColor(common::kDarkRed);
        box->setFont(common::arial(9));
    }
    Data1.setVisible(false);

    // Enter moves along the panel; an emptied number box becomes "0".
    const std::pair<forms::TextBox*, forms::Control*> chain[] = {
        {&Text1, &Text3}, {&Text3, &Text4}, {&Text4, &Text5}, {&Text5, &Text14},
        {&Text14, &Text13}, {&Text13, &Text17}, {&Text17, &Command1}};
    for (const auto& [box, next] : chain)
        common::applyKeys(*box, {.dropBarAndQuote = false, .next = next});
    // The pointer is captured by value, because the loop variable is gone by the time the event
    // comes.
    for (forms::TextBox* box : {&Text4, &Text5, &Text13, &Text17})
        box->LostFocus.set([box] {
            if (box->text().empty())
                box->setText("0");
        });
    for (forms::TextBox* box : {&Text3, &Text4, &Text5, &Text14})
        box->GotFocus.set([] { app::faa_fokus(); });

    common::searchField(Text9, Data1, "Kostnad");
    selectNameLengthOnFocus(Text9, Text1);
    // A step that moves the list (the search, the grid, the printout, the
    // price change) while a new cost is open stores it first, as "OK" does,
    // so that the panel never goes on over another cost; a new cost "OK"
    // does not store stops the step.
    Data1.setFinishNewRecord([this] { return !Command1.visible() || newCostStored(); });

    // Help appears while the mouse is over the factor's heading, caption or box. Moving on to the
    // form itself or the title takes it away again.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label10, &Label8, &Text17})
        c->MouseMove.set([this](int, int, double, double) { showHelp(); });
    MouseMove.set([this](int, int, double, double) { hideHelp(); });
    Label5.MouseMove.set([this](int, int, double, double) { hideHelp(); });

    // A double click opens the details of the row, with "Tillbaka" as the button that writes and
    // closes them.
    DBGrid1.DblClick.set([this] {
        setPanelVisible(true);
        Command3.setVisible(true);
    });
    DBGrid1.Error.set([this](int, int&) { this->app().msgBox(kCostNotChanged); });
    refuseNoNumbers(Data1, {{"Pris", &Text4}, {"Antall", &Text5}, {"Rabatt", &Text13}});
    Command4.Click.set([this] { Command4_Click(); });
    Command1.Click.set([this] { newCostStored(); });
    Command6.Click.set([this] {
        setPanelVisible(false);
        Command3.setVisible(false);
        Command1.setVisible(false);
        Command6.setVisible(false);
        Command8.setVisible(true);
    });
    // Hiding Command1 and Command6 puts the panel in its details mode, where Command3 does the
    // storing.
    Command8.Click.set([this] {
        setPanelVisible(true);
        Command3.setVisible(true);
        Command1.setVisible(false);
        Command6.setVisible(false);
    });
    Command3.Click.set([this] { Command3_Click(); });
    Delete.Click.set([this] { Delete_Click(); });
    Add.Click.set([this] { Add_Click(); });
    Command2.Click.set([this] {
        if (!shownCostWritten())
            return;
        try {
            skriv();
        } catch (const std::exception&) {
            // Cancelled or failed: nothing more is printed.
        }
    });
    Command9.Click.set([this] { this->app().show<Form540>(); });
    Command10.Click.set([this] { this->app().show<Form541>(); });
    Command5.Click.set([this] { Command5_Click(); });
    Command7.Click.set([this] { Command7_Click(); });
}

void Form513::Form_Load()
{
    Data1.setDatabaseName(app().form<Form510>().databasenavn);
    Data1.setRecordSource("Kostndb");
    // In name order: the search finds the first name not less than the typed text.
    Data1.setOrderBy("Kostnad");
    centre();
}

void Form513::tilpassGrid()
{
    tryEach([this] {
        // Fits the grid to the number of costs. It has to be called again whenever that number may
        // have changed, and kListGridHeights must hold at least the 12 entries taken here.
        app::fitGrid(DBGrid1, Data1.recordset().recordCount(), std::span(kListGridHeights).first(12));
    });
}

void Form513::setPanelVisible(bool visible)
{
    // Switches only the captions and boxes. Buttons are left to each caller, because a new cost
    // and the details of an old one need different ones.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label2[0], &Label2[1], &Label2[2], &Label2[3],
                                                                   &Label2[4], &Label2[5], &Label8, &Text1, &Text3,
                                                                   &Text4, &Text5, &Text14, &Text13, &Text17})
        c->setVisible(visible);
}

void Form513::showHelp()
{
    if (!common::helpTextsOn(app()))
        return;
    // The places and texts are matched by index. The boxes stack over the title area and the grid:
    // Text2 starts at 1600 and is 1930 high, so it ends at 3530, where Text20 begins.
    const std::pair<forms::TextBox*, common::HelpPlace> places[] = {
        {&Text41, {30, 830, 9400, 800}}, {&Text2, {30, 1600, 9400, 1930}}, {&Text20, {30, 3530, 9400, 1930}}};
    const char* texts[] = {kListHelp41, kListHelp2, kListHelp20};
    for (int k = 0; k < 3; ++k) {
        auto& [box, at] = places[k];
        box->setVisible(true);
        box->move(at.left, at.top, at.width, at.height);
        box->setText(texts[k]);
    }
}

void Form513::hideHelp()
{
    for (forms::TextBox* box : {&Text41, &Text2, &Text20})
        box->setVisible(false);
}

// ---------------------------------------------------------------- a new cost

void Form513::Command4_Click()
{
    // addNew moves the panel to an empty record, so typing in the cost shown has to be stored
    // before it. When that does not succeed, no new cost is begun.
    if (!shownCostWritten())
        return;
    tryEach([this] {
        // The panel is made visible first, because a hidden text box cannot take the focus given
        // to Text1 further down.
        setPanelVisible(true);
        // More than a button appearing: the check given to setFinishNewRecord reads this
        // visibility to know that a new cost is open.
        Command1.setVisible(true);
        Command6.setVisible(true);
        Command3.setVisible(false);
        Command8.setVisible(false);
        // Must come before the texts below. The boxes are bound, so filling them earlier would
        // write the starting values over the cost that was shown.
        Data1.recordset().addNew();
        Text1.setFocus();
        // Starting values that leave less to type: no discount, factor 1 (material, according to
        // the help text), quantity 1 and the unit last used.
        Text13.setText("0");
        Text17.setText("1");
        Text5.setText("1");
        Text14.setText(Label17.caption());
    });
}

// What was typed into the shown cost, written before a step off it ("Ny",
// the printout, which walks the list): false when the typing or a new cost
// stays, a failed write told.
bool Form513::shownCostWritten()
{
    return common::shownRecordWritten(Data1, [this](const std::exception&) {
        // A storage failure gets its own message from reportSaveFailure. The message about the
        // field rules is given only when that call answers false.
        if (!messages::reportSaveFailure(app()))
            app().msgBox(kCostNotChanged);
    });
}

// "OK": asks for what is missing; the cost written, the list read again
// and the panel closed. A factor asked for (nothing written yet) and a
// write the file refuses (told) leave the panel open: false then.
bool Form513::newCostStored()
{
    forms::Application& program = app();
    bool factorAsked = false;
    // Each empty box is asked for once, in table order, and the answer goes straight into it. With
    // only the price empty the flag ends false and the cost is written at once; with price and
    // factor empty it ends true and the user must press "OK" again.
    for (const Required& r : kRequired) {
        forms::TextBox& box = this->*r.box;
        if (!box.text().empty())
            continue;
        box.setText(program.inputBox(r.prompt, r.title));
        factorAsked = r.box == &Form513::Text17;
    }
    if (factorAsked) {
        tilpassGrid();
        return false;
    }
    // Kept before the write, so the unit is remembered even if the file refuses the cost and the
    // user tries again.
    Label17.setCaption(Text14.text());
    try {
        Data1.recordset().update();
        // Reading the list again puts the new cost in its place in name order.
        Data1.refresh();
    } catch (const std::exception&) {
        // A disk or file that failed is told as such, not as the rules.
        if (!messages::reportSaveFailure(program))
            program.msgBox(kCostNotAdded);
        // The panel and Command1 stay visible, so the typing is kept and the cost still counts as
        // new and unstored.
        return false;
    }
    // Done only after a successful write. Hiding Command1 also ends the new-cost state, so later
    // steps in the list no longer try to store one.
    tryEach([this] {
        setPanelVisible(false);
        Command1.setVisible(false);
        Command6.setVisible(false);
        Command8.setVisible(true);
    });
    tilpassGrid();
    return true;
}

// ---------------------------------------------------------------- the details

void Form513::Command3_Click()
{
    try {
        writePanelRecord(Data1);
    } catch (const std::exception&) {
        if (!messages::reportSaveFailure(app()))
            app().msgBox(kCostNotChanged);
        // Leaves the details open with the typing in them, so that it can be corrected.
        return;
    }
    tryEach([this] {
        setPanelVisible(false);
        Command1.setVisible(false);
        Command6.setVisible(false);
        Command3.setVisible(false);
        Text9.setFocus();
    });
}

void Form513::Delete_Click()
{
    askAndRemove(app(), Data1, "Vill du ta bort kostnaden?");
    // Runs whatever the answer was; with nothing removed the grid is simply fitted to the same
    // count.
    tilpassGrid();
}

// ---------------------------------------------------------------- the product calculation

void Form513::Add_Click()
{
    forms::Application& program = app();
    try {
        // The same conditions as in Form520::legg_til_kost: Form515 must be loaded, have a
        // calculation open, and then agree to one more line through kanLeggeTilLinje.
        if (!program.isLoaded<Form515>() || program.form<Form515>().current_prod.empty()) {
            program.msgBox("You have to make a calculation before adding products to it");
            return;
        }
        auto& calculation = program.form<Form515>();
        if (!calculation.kanLeggeTilLinje())
            return;
        // The cost name comes from the current record and not from the panel box Text1. The
        // calculation stores the name, so the row chosen in the grid decides what is added.
        reportFailure(program, tmp_query("INSERT INTO Produktsamling VALUES (?, ?, 10000)",
                                         {calculation.Produktbox.text(), Data1.recordset().text("Kostnad")}));
        calculation.lesinn(calculation.current_prod);
    } catch (const std::exception&) {
    }
}

void Form513::Command5_Click()
{
    // Fetched before unload, since the second step runs when this window is closed and must not
    // use its members.
    forms::Application& program = app();
    tryEach([this] { unload(); },
            [&program] {
                auto& calculation = program.form<Form515>();
                // Read again before it is shown, so the calculation comes up with the lines added
                // from the list.
                calculation.lesinn(calculation.current_prod);
                program.showForm(calculation);
            });
}

void Form513::Command7_Click()
{
    forms::Application& program = app();
    tryEach([this] { unload(); }, [&program] { program.show<Form510>(); });
}

// ---------------------------------------------------------------- printout

void Form513::skriv()
{
    using printing::Spc;
    using printing::Tab;
    using printing::Zone;
    common::printCopies(app(), [this](printing::Printer& p) {
        // An empty list is stopped here, before moveFirst and before a title is printed. The
        // exception leaves this copy's work, and the click handler's catch keeps it from going
        // further.
        if (Data1.recordset().recordCount() == 0)
            throw RuntimeError(err::NoCurrentRecord, "No cost to print");
        // The list may stand on any cost, so each run of this code starts from the top.
        Data1.moveFirst();
        common::printTitle(p, {Zone, Spc(11), "Kostnads Lista"});
        common::ruleBox(p, 12100);
        common::emptyLine(p, 1);
        common::emptyLine(p, 10);
        // The Tab positions here and in the record line below must be the same (4, 40, 71, 88,
        // 100, 112, 122), or the headings no longer stand over their columns.
        common::printHeadings(p, 9,
                              {Tab(4), "Kostnad", Tab(40), "Information", Tab(71), "Pris", Tab(88), "Antal",
                               Tab(100), "Enhet", Tab(112), "Rabatt", Tab(122), "Faktor"});
        common::ruleBox(p, 12100);
        common::emptyLine(p, 1);
        p.setFontSize(9);
        p.setForeColor(forms::qbColor(0));
        // Walking moves the current record of Data1, and the bound boxes follow, so each line
        // prints their text just as the panel would show it. This is why typing has to be stored
        // before the printout starts.
        common::walkRecords(Data1, [&] {
            p.print(Tab(1), " ", Tab(4), Text1.text(), Tab(40), Text3.text(), Tab(71), Text4.text(), Tab(88),
                    Text5.text(), Tab(100), Text14.text(), Tab(112), Text13.text(), Tab(122), Text17.text());
        });
        p.setForeColor(forms::qbColor(10));
        p.setDrawWidth(1);
        common::ruleBox(p, 12100);
        common::emptyLine(p, 1);
        common::emptyLine(p, 10);
    });
}

// ---------------------------------------------------------------- Form540

rt::Currency changedPrice(rt::Currency price, rt::Currency percent)
{
    // The percentage is added to 100 and taken of the price: price 10 and percent 5 give 10 * 105
    // / 100 = 10.50. A negative percent lowers the price, so -10 gives 9, and 0 leaves it as it
    // was.
    const rt::Currency hundred = rt::Currency::fromInt(100);
    return common::mulDiv(price, hundred + percent, hundred);
}

Form540::Form540(forms::Application& app) : Form(app, "Form540")
{
    messages::lookAsNotice(*this, "Prisändring", 4695, 2040);
    messages::placeLabel(Label1, 240, 270, 2175, 255, "För varor med faktor:");
    Text9.move(2520, 240, 1215, 285);
    messages::placeLabel(Label2, 240, 690, 2175, 255, "Ändring i %:");
    Text1.move(2520, 660, 1215, 285);
    common::placeButton(Command9, "Ändra Priset", 480, 1320, 1695, 435);
    common::placeButton(Command1, "Tillbaka", 2400, 1320, 1695, 435);
    // Enter leads from the factor to the percentage and on to the button, so the window can be
    // used without the mouse.
    common::applyKeys(Text9, {.dropBarAndQuote = false, .next = &Text1});
    common::applyKeys(Text1, {.dropBarAndQuote = false, .next = &Command9});
    for (forms::TextBox* box : {&Text9, &Text1})
        box->GotFocus.set([] { app::faa_fokus(); });
    // One click can change many costs, so nothing is read or written until the question is
    // answered with yes.
    Command9.Click.set([this] {
        if (this->app().msgBox("Vill du ändra priset på alla dessa kostnader ?", forms::mb::YesNo) == forms::mb::Yes)
            andraPriset();
    });
    Command1.Click.set([this] { tryEach([this] { unload(); }); });
}

void Form540::Form_Load() { centre(); }

void Form540::andraPriset()
{
    forms::Application& program = app();
    rt::Currency factor, percent;
    // Both numbers are read before the list or the table is touched, so a mistyped one ends here
    // with nothing changed.
    try {
        factor = rt::ccur(Text9.text());
        percent = rt::ccur(Text1.text());
    } catch (const std::exception&) {
        program.msgBox("Faktorn och ändringen i % måste skrivas med siffror. Inga priser har ändrats.");
        return;
    }
    auto& list = program.form<Form513>();
    // What the list holds typed is stored first, as a step away from the
    // cost would store it; over another program's change of the cost the
    // user is asked, and the typing kept changes no price. A new cost open
    // in the list is stored as its "OK" does; one it does not store changes
    // no price.
    if (!list.Data1.writeBeforeStep(data::AfterReadAnew::GoOn))
        return;
    program.setMousePointer(forms::kPointerHourglass);
    // Declared outside the try so that the catch can name the cost at which the change stopped.
    std::string cost;     // the cost being changed
    try {
        // One statement changes every cost of the factor, each read and
        // written as the list's boxes show and store it.
        CalcScope scope;
        const auto db = calcDatabase();
        const auto& fields = db->fields("Kostndb");
        // Finds a field's description by name. The descriptions are needed to turn stored values
        // into the text the boxes show and back; a missing field ends the change through the catch
        // below.
        const auto fieldNamed = [&](std::string_view name) -> const data::FieldInfo& {
            const auto it = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.name == name; });
            if (it == fields.end())
                throw RuntimeError(err::ObjectNotFound, "Kostndb has no field " + std::string(name));
            return *it;
        };
        const data::FieldInfo& priceField = fieldNamed("Pris");
        const data::FieldInfo& factorField = fieldNamed("Faktor");
        // Decides whether a cost belongs to the chosen factor, comparing as numbers and not as
        // text. The name is noted before the conversion, so a factor that is not a number is
        // reported with its cost, even if that cost is not of the factor asked for.
        auto isChanged = db->defineFunction("price_change_takes", 2, [&](std::span<const data::Value> v) {
            cost = data::displayText(v[1]);
            return data::Value(std::int64_t{rt::ccur(data::displayText(v[0], factorField)) == factor});
        });
        // Gives the new price with two decimals, in the form the field stores. The name is noted
        // again, because the database need not call the two functions in turn for each row.
        auto newPrice = db->defineFunction("price_change_price", 2, [&](std::span<const data::Value> v) {
            cost = data::displayText(v[1]);
            const rt::Currency price = rt::ccur(data::displayText(v[0], priceField));
            return data::storedValue(priceField, rt::format(changedPrice(price, percent), "#####.00"));
        });
        // With factor 1001 and percent 5, a cost of factor 1001 at 10 becomes 10.50, while one of
        // factor 1002 is left out by the WHERE.
        db->execute("UPDATE Kostndb SET Pris = price_change_price(Pris, Kostnad) "
                    "WHERE price_change_takes(Faktor, Kostnad)");
        // Reached only when the whole statement went through; an exception from any cost jumps
        // past it.
        scope.commit();
    } catch (const std::exception& e) {
        // The hourglass is taken away before a message appears, and again at the end of the
        // successful path, so neither way out leaves it on.
        program.setMousePointer(forms::kPointerDefault);
        tryEach([&] { list.Data1.reread(); });
        const auto* r = dynamic_cast<const RuntimeError*>(&e);
        // Only a conversion that failed or overflowed is blamed on the cost last noted. Other
        // errors, such as a missing field or a failed file, go to reportFailure.
        if (r && (r->number() == err::TypeMismatch || r->number() == err::Overflow))
            program.msgBox("Priset på kostnaden " + cost +
                           " kan inte ändras: dess faktor eller pris är inte ett tal. Inga priser har ändrats.");
        else
            reportFailure(program, e);
        return;
    }
    // Placed after the try because the prices are already committed: trouble in showing them again
    // must not bring up the message that no prices were changed.
    tryEach([&] { list.Data1.refresh(); });
    program.setMousePointer(forms::kPointerDefault);
}

ZK_WINDOW(Form513);
ZK_WINDOW(Form540);

} // namespace zk::costing
