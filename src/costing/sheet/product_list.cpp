/*
 * Shows the table produktliste in a grid and in a panel of four text boxes, both fed by the data
 * control Data1, so that they follow the same current record. A new product starts with addNew and
 * is stored by newProductStored, whether "OK" is pressed or a step moves the list. Changes to a
 * shown product are written by "Tillbaka" in the panel, or by shownProductWritten before the
 * window steps off it. A refused write ends in a message built from one common rule text, and the
 * panel stays open with what was typed.
 */
#include "costing/sheet/product_list.h"

#include "app/menu_actions.h"
#include "common/key_filters.h"
#include "common/look.h"
#include "common/printouts.h"
#include "common/record_walk.h"
#include "common/step_off_record.h"
#include "common/type_ahead.h"
#include "costing/launcher.h"
#include "costing/list_windows.h"
#include "costing/sheet/calculation_sheet.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/text.h"

#include <algorithm>
#include <exception>

namespace zk::costing {

namespace {

// The common tail of the three messages below, each of which puts its own opening in front. The
// limits of 30, 50 and 14 characters are only words here: changing one changes no check.
const char* const kRules =
    "Namnet på produktet måste vara unikt. Dvs. om exakt samma namn redan har använts så kan du inte lägga in en ny "
    "produkt med samma namn. Fältet produkt kan ha max 30 tecken. Fältet Information 50 tecken. Övriga fält max 14 "
    "tecken. Endast fälten produkt och information kan innehålla bokstäver. Alla andra fält endast siffror. Vänligen "
    "korrigera detta. OBS! Mellanslag är också ett tecken.";

std::string notAdded() { return std::string("Produkten kan inte läggas in. Detta pga. något av följande: ") + kRules; }
std::string notChanged() { return std::string("Ändringar kan inte sparas. Detta pga. något av följande: ") + kRules; }
// The wording for a cell edited in the grid itself; notChanged is the one for the panel.
std::string cellNotChanged()
{
    return std::string("Ändringar kan inte sparas. Detta pga. något av det följande: ") + kRules;
}

} // namespace

// The constructor only lays out and wires. Data1 gets its database, table and order in Form_Load,
// so no record can be relied on here.
Form503::Form503(forms::Application& app) : Form(app, "Form503")
{
    setCaption("Produkt Lista");
    setClientSize(9375, 6600);
    setFont(common::arial(9));

    messages::placeLabel(Label5, 120, 0, 9000, 960, "Produkt Lista");
    forms::Font title = common::arial(48, true);
    title.italic = true;
    Label5.setFont(title);
    const std::pair<forms::Label*, std::pair<int, const char*>> headings[] = {
        {&Label7, {720, "Produkt"}}, {&Label3, {2850, "Kostnad"}}, {&Label1, {5020, "Pris"}},
        {&Label8, {7200, "Information"}}};
    for (const auto& [label, at] : headings) {
        messages::placeLabel(*label, at.first, 975, 2000, 225, at.second);
        label->setFontBold(true);
    }
    DBGrid1.move(90, 1200, 9200, 2940);
    DBGrid1.setSource(&Data1);
    // The labels placed above serve as headings instead of the grid's own. The four column widths
    // below add up to 8670 of the grid's 9200, which leaves 530 free.
    DBGrid1.columnHeaders = false;
    DBGrid1.defaultColumnWidth = 2155;
    // The columns under their headings, with room left for the scroll bar.
    DBGrid1.columnWidths = {2460, 2155, 2155, 1900};
    DBGrid1.rowHeight = 220;
    DBGrid1.allowUpdate = true;
    DBGrid1.setBackColor(common::kLightBlue);
    Data1.setVisible(false);

    messages::placeLabel(Label9, 90, 4320, 1000, 225, "Sök:");
    Text9.move(90, 4560, 2025, 285);

    common::placeButton(Command2, "Ta Bort", 2280, 4320, 1305, 405);
    common::placeButton(Command4, "Ny Produkt", 2280, 4800, 1305, 405);
    common::placeButton(Command9, "Visa detaljer", 2280, 5280, 1305, 405);
    common::placeButton(Command8, "Skriv Ut", 7800, 4320, 1395, 405);
    common::placeButton(Command7, "Tillbaka", 7800, 5760, 1395, 405);
    common::placeButton(Command5, "Kalkyl", 7800, 5280, 1395, 405);
    common::placeButton(Command3, "Add", 2280, 5760, 1305, 405);
    for (forms::CommandButton* b : {&Command2, &Command4, &Command9, &Command8, &Command7, &Command5, &Command3})
        b->setBackColor(common::kLightBlue);
    Command7.setVisible(false);
    Command5.setVisible(false);
    Command3.setVisible(false);

    // These four arrays run in parallel: index k joins a caption, its box, the column it is bound
    // to and its width, so a new field needs an entry in each and a higher loop limit. For k = 2
    // the caption "Pris:" lies at 4350 + 660 = 5010 and Text4, bound to utpris, at 4320 + 660 =
    // 4980.
    const std::pair<forms::Label*, const char*> captions[] = {
        {&Label2, "Produkt:"}, {&Label4, "Kostnad:"}, {&Label6, "Pris:"}, {&Label10, "Information:"}};
    forms::TextBox* boxes[] = {&Text1, &Text3, &Text4, &Text2};
    const char* fields[] = {"produkt", "innpris", "utpris", "infor"};
    const int widths[] = {2415, 1245, 1245, 3255};
    for (int k = 0; k < 4; ++k) {
        messages::placeLabel(*captions[k].first, 3720, 4350 + 330 * k, 1050, 225, captions[k].second);
        captions[k].first->setAlignment(1);
        boxes[k]->move(4830, 4320 + 330 * k, widths[k], 285);
        boxes[k]->bind(Data1, fields[k]);
    }
    common::placeButton(Command1, "OK", 3840, 5760, 1005, 375);
    common::placeButton(Command6, "Avbryt", 4920, 5760, 1005, 375);
    common::placeButton(Command10, "Tillbaka", 6000, 5760, 1005, 375);
    setFieldsVisible(false);
    for (forms::CommandButton* b : {&Command1, &Command6, &Command10})
        b->setVisible(false);

    // Enter moves along the panel; an emptied cost or price becomes "0".
    common::applyKeys(Text1, {.dropBarAndQuote = false, .next = &Text3});
    // The chain follows the panel from top to bottom, not the numbers of the boxes: Text1, Text3,
    // Text4, Text2. The last has no next box.
    common::applyKeys(Text3, {.dropBarAndQuote = false, .next = &Text4});
    common::applyKeys(Text4, {.dropBarAndQuote = false, .next = &Text2});
    common::applyKeys(Text2, {.dropBarAndQuote = false, .next = nullptr});
    // The pointer is captured by value, because the loop variable is gone when the handler runs. A
    // cost or price box the user has left is thus never empty, and the questions in
    // newProductStored concern boxes that were not visited.
    for (forms::TextBox* box : {&Text3, &Text4})
        box->LostFocus.set([box] {
            if (box->text().empty())
                box->setText("0");
        });
    for (forms::TextBox* box : {&Text2, &Text3, &Text4})
        box->GotFocus.set([] { app::faa_fokus(); });

    common::searchField(Text9, Data1, "produkt");
    selectNameLengthOnFocus(Text9, Text1);
    // A step that moves the list (the search, the grid, the printout) while
    // a new product is open stores it first, as "OK" does, so that the
    // panel never goes on over another product; a new product "OK" does not
    // store stops the step.
    Data1.setFinishNewRecord([this] { return !Command1.visible() || newProductStored(); });

    // No addNew here: the panel opens over the product already current, so "OK" then writes that
    // one through the same path as a new product.
    DBGrid1.DblClick.set([this] {
        setFieldsVisible(true);
        for (forms::CommandButton* b : {&Command1, &Command6, &Command10})
            b->setVisible(true);
    });
    // Cells are edited in place, so a refused value arrives here and not through the buttons. An
    // overflow is told with the sheet's amount limit, anything else with the naming and length
    // rules.
    DBGrid1.Error.set([this](int dataError, int&) {
        this->app().msgBox(dataError == err::Overflow ? std::string(kSheetCannotStore) : cellNotChanged());
    });
    refuseNoNumbers(Data1, {{"innpris", &Text3, true}, {"utpris", &Text4, true}});
    // Only "Tillbaka" is offered with the details, and it is Command10_Click that writes what was
    // changed in them.
    Command9.Click.set([this] {
        setFieldsVisible(true);
        Command1.setVisible(false);
        Command6.setVisible(false);
        Command10.setVisible(true);
    });
    Command4.Click.set([this] { Command4_Click(); });
    Command1.Click.set([this] { newProductStored(); });
    Command6.Click.set([this] {
        setFieldsVisible(false);
        for (forms::CommandButton* b : {&Command1, &Command6, &Command10})
            b->setVisible(false);
        Command9.setVisible(true);
    });
    Command10.Click.set([this] { Command10_Click(); });
    Command2.Click.set([this] { Command2_Click(); });
    Command8.Click.set([this] {
        if (!shownProductWritten())
            return;
        try {
            skriv();
        } catch (const std::exception&) {
            // Cancelled or failed: nothing more is printed.
        }
    });
    Command7.Click.set([this] {
        // The application is fetched before the window unloads, so that the step after it does not
        // go through this window.
        forms::Application& program = this->app();
        tryEach([this] { unload(); }, [&program] { program.show<Form510>(); });
    });
    Command5.Click.set([this] {
        forms::Application& program = this->app();
        tryEach([this] { unload(); }, [&program] { program.show<Form502>(); });
    });
}

void Form503::Form_Load()
{
    // The launcher Form510 holds the path, so the list opens the file that window points to.
    Data1.setDatabaseName(app().form<Form510>().databasenavn);
    Data1.setRecordSource("produktliste");
    // In name order: the search finds the first name not less than the typed text.
    Data1.setOrderBy("produkt");
    centre();
}

// The height follows the number of records, so this is called again after a product is added or
// removed.
void Form503::tilpassGrid()
{
    tryEach([this] { app::fitGrid(DBGrid1, Data1.recordset().recordCount(), kListGridHeights); });
}

void Form503::setFieldsVisible(bool visible)
{
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label2, &Label4, &Label6, &Label10, &Text1,
                                                                   &Text3, &Text4, &Text2})
        c->setVisible(visible);
}

void Form503::Command4_Click()
{
    // Must come before addNew, which leaves the current record: typing that cannot be written
    // keeps the user on the product it belongs to.
    if (!shownProductWritten())
        return;
    tryEach([this] {
        setFieldsVisible(true);
        // "OK" is made visible before addNew because its visibility is what the hook given to
        // setFinishNewRecord tests. From the moment the new record exists, a step off it therefore
        // goes through newProductStored.
        Command1.setVisible(true);
        Command6.setVisible(true);
        Command10.setVisible(false);
        Command9.setVisible(false);
        Data1.recordset().addNew();
        Text1.setFocus();
    });
}

// What was typed into the shown product, written before a step off it ("Ny
// Produkt", the printout, which walks the list): false when the typing or
// a new product stays, a failed write told.
bool Form503::shownProductWritten()
{
    return common::shownRecordWritten(Data1,
                                      [this](const std::exception& e) { tellRefusedWrite(app(), e, notChanged()); });
}

// "OK": asks for a missing name, cost or price; the product written, the
// list read again and the panel closed. A missing price, asked for, and a
// write the file refuses (told) leave the panel open: false then.
bool Form503::newProductStored()
{
    forms::Application& program = app();
    // Name and cost are asked for once and not tested again; an answer left empty goes on to the
    // write below, whose refusal is told.
    if (Text1.text().empty())
        Text1.setText(program.inputBox("Produktet måste ha ett namn.", "Namn saknas"));
    if (Text3.text().empty())
        Text3.setText(program.inputBox(
            "Produktet måste ha en kostnad. Välj kostnad, 0 om det är noll men inte ett tomt fält.", "Kostnad saknas"));
    // An answered price does not store the product at once. With the price empty and 25 given as
    // the answer, Text4 becomes 25 and false is returned; the next "OK" finds the box filled and
    // writes. A step that called this through Data1 is stopped the same way.
    if (Text4.text().empty()) {
        Text4.setText(program.inputBox(
            "Produktet måste ha ett pris. Välj pris, 0 om det är noll men inte ett tomt fält.", "Pris saknas"));
        tilpassGrid();
        return false;
    }
    try {
        writePanelRecord(Data1);
    } catch (const std::exception& e) {
        tellRefusedWrite(program, e, notAdded());
        return false;
    }
    // Reached only when the write went through, so a refused product keeps its panel and its "OK".
    tryEach([this] {
        setFieldsVisible(false);
        Command1.setVisible(false);
        Command6.setVisible(false);
        Command9.setVisible(true);
    });
    tilpassGrid();
    return true;
}

void Form503::Command10_Click()
{
    // Unlike newProductStored this asks for no missing values. The panel closes only after the
    // write, and the focus then goes to the search box.
    try {
        writePanelRecord(Data1);
    } catch (const std::exception& e) {
        tellRefusedWrite(app(), e, notChanged());
        return;
    }
    tryEach([this] {
        setFieldsVisible(false);
        for (forms::CommandButton* b : {&Command1, &Command6, &Command10})
            b->setVisible(false);
        Text9.setFocus();
    });
}

void Form503::Command2_Click()
{
    askAndRemove(app(), Data1, "Vill du ta bort produkten?");
    tilpassGrid();
}

// ---------------------------------------------------------------- printout

void Form503::skriv()
{
    using printing::Spc;
    using printing::Tab;
    using printing::Zone;
    // The page sets its fonts, colours and line widths from the start, so it depends on nothing
    // left from earlier printing. The rows below repeat the tab stops of the headings, 4, 45, 65
    // and 85; change them together.
    common::printCopies(app(), [this](printing::Printer& p) {
        p.setFontName("Arial");
        p.setFontBold(true);
        p.setForeColor(forms::qbColor(1));
        p.setFontSize(24);
        p.print(Zone, Spc(4), "Produkt Lista");
        p.setDrawWidth(10);
        p.setForeColor(forms::qbColor(4));
        common::ruleBox(p, 12100);
        common::emptyLine(p, 1);
        common::emptyLine(p, 9);
        common::printHeadings(p, 9, {Tab(4), "Produkt", Tab(45), "Kostnad", Tab(65), "Pris", Tab(85), "Information"});
        common::ruleBox(p, 12100);
        common::emptyLine(p, 1);
        p.setFontSize(9);
        p.setForeColor(forms::qbColor(0));
        // With an empty list the walk is skipped, and the headings and the closing rule are still
        // printed.
        if (Data1.recordset().recordCount() > 0)
            common::walkRecords(Data1, [&] {
                // The row is read from the panel's boxes, not from the recordset: they are bound
                // to Data1 and show the record the walk stands on, even while the panel is hidden.
                // The order is name, cost, price, information, so Text2 comes last.
                p.print(Tab(1), " ", Tab(4), Text1.text(), Tab(45), Text3.text(), Tab(65), Text4.text(), Tab(85),
                        Text2.text());
            });
        p.setForeColor(forms::qbColor(10));
        p.setDrawWidth(1);
        common::ruleBox(p, 12100);
        common::emptyLine(p, 1);
        common::emptyLine(p, 9);
    });
}

ZK_WINDOW(Form503);

} // namespace zk::costing
