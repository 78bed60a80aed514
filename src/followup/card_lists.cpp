#include "followup/card_lists.h"

#include "app/menu_actions.h"
#include "common/control_lists.h"
#include "common/look.h"
#include "common/printouts.h"
#include "common/type_ahead.h"
#include "common/work_tables.h"
#include "messages/notice_look.h"
#include "platform/system/runtime.h"

#include <exception>

namespace zk::followup {

// ---------------------------------------------------------------- look

void lookAsModuleWindow(forms::Form& window, const std::string& caption, int clientWidth, int clientHeight)
{
    window.setCaption(caption);
    window.setClientSize(clientWidth, clientHeight);
    window.setFont(common::arial());
    window.setPicture(common::backgroundPicture());
    window.borderStyle = 3;
    window.maxButton = false;
}

void placeListGrid(forms::DataGrid& grid, data::DataControl& data, int left, int top, int width, int height,
                   int columnWidth, bool editable, const forms::Font& font)
{
    grid.move(left, top, width, height);
    grid.setSource(&data);
    grid.columnHeaders = false;
    grid.allowUpdate = editable;
    grid.allowDelete = editable;
    grid.defaultColumnWidth = columnWidth;
    grid.setFont(font);
    grid.setBackColor(common::kLightBlue);
}

// ---------------------------------------------------------------- printout

void printList(forms::Application& app, data::DataControl& records, const ListPrintout& layout)
{
    using printing::Tab;
    using printing::Zone;
    auto greenRule = [&layout](printing::Printer& p) {
        p.setForeColor(forms::qbColor(10));
        p.setDrawWidth(1);
        if (layout.boxRules)
            common::ruleBox(p, layout.ruleLength);
        else
            common::rule(p, layout.ruleLength);
        common::emptyLine(p, 1);
    };
    common::printCopies(app, [&](printing::Printer& p) {
        p.setOrientation(printing::Orientation::Landscape);
        common::printTitle(p, layout.title);
        if (layout.boxRules)
            common::ruleBox(p, layout.ruleLength);
        else
            common::rule(p, layout.ruleLength);
        common::emptyLine(p, 1);

        p.setFontSize(10);
        p.setFontBold(false);
        p.setForeColor(forms::qbColor(0));
        p.print(Tab(layout.dateColumn), "Datum:", Zone, rt::shortDate(rt::today()));
        common::printHeadings(p, 10, layout.headings);
        greenRule(p);
        p.setFontSize(10);
        p.setForeColor(forms::qbColor(0));

        common::walkRecords(records, [&] {
            if (layout.editEach)
                records.recordset().edit();
            const std::vector<printing::Item> line = layout.row();
            p.printRow(line);
        });
        if (layout.editEach)
            records.recordset().edit();

        greenRule(p);
        common::emptyLine(p, 10);
    });
}


// ---------------------------------------------------------------- search list

SearchListWindow::SearchListWindow(forms::Application& app, std::string name, const SearchListTexts& texts)
    : Form(app, std::move(name)), texts_(texts)
{
    lookAsModuleWindow(*this, "Sök och Lista", 10080, 7395);

    Data1.setDatabaseName(texts_.database);
    Data1.setRecordSource("Folgupp");
    Data1.setVisible(false);
    messages::placeLabel(Label1, 680, 30, 1800, 225, "Namn:");
    messages::placeLabel(Label2, 3000, 30, 1245, 225, texts_.heading2);
    messages::placeLabel(Label4, 5350, 30, 1245, 225, texts_.heading4);
    messages::placeLabel(Label5, 7720, 30, 1245, 225, texts_.heading5);

    placeListGrid(DBGrid1, Data1, 60, 240, 9960, kDesignedGridHeight, 2350, true, common::arial(9));
    // Rows as high as the steps of kSearchListHeights, so a fitted grid shows them all.
    DBGrid1.rowHeight = 210;
    DBGrid1.DblClick.set([this] { goToCard(); });
    DBGrid1.Error.set([this](int, int&) { this->app().msgBox(texts_.gridErrorText); });

    common::placeButton(Command3, texts_.goToButton, 4800, 6840, 1635, 420);
    common::placeButton(Command2, "Skriv Ut", 6600, 6840, 1635, 420);
    common::placeButton(Command1, "Tillbaka", 8400, 6840, 1635, 420);
    Command1.setCancel(true);
    common::setTabOrder({&DBGrid1, &Command3, &Command2, &Command1});
    Command3.Click.set([this] { goToCard(); });
    Command2.Click.set([this] { Command2_Click(); });
    Command1.Click.set([this] { unload(); });

    common::bindHiddenFields(Data1, {{&Text1, "Variabel"}, {&Text2, "Kontakt"}, {&Text3, "Telefon"},
                                     {&Label3, "Navn"}});
}

void SearchListWindow::Form_Load() { centre(); }

void SearchListWindow::showList(const std::string& heading)
{
    // A list left open by an earlier search reads the work table again.
    app().showForm(*this);
    Data1.refresh();
    Label1.setCaption(heading);
    // Beyond the table the grid keeps its designed height, also after an
    // earlier, shorter list.
    DBGrid1.setHeight(kDesignedGridHeight);
    app::fitGrid(DBGrid1, Data1.recordset().recordCount(), kSearchListHeights);
}

void SearchListWindow::goToCard()
{
    try {
        RegisterCard& c = card();
        // A new card "Spara" refuses stays entered, and the list stays open.
        if (!c.Data1.newRecordFinished())
            return;
        common::findFrom(c.Data1, "Navn", Label3.caption());
        c.editCurrent();
        unload();
    } catch (const std::exception&) {
        // What was done stays; the list stays open.
    }
}

// Every way of closing the list ends here: the list disappears first, then
// the work table goes back to its one kept row.
void SearchListWindow::Form_Unload()
{
    hide();
    try {
        common::keepFirstRow(Data1.recordset());
    } catch (const std::exception&) {
        // The rows left go with the next search's fill.
    }
}

void SearchListWindow::Command2_Click()
{
    try {
        printList(app(), Data1, texts_.printout(*this));
    } catch (const std::exception&) {
        // Cancelled or failed: nothing more is printed, nothing is said.
    }
}

// ---------------------------------------------------------------- overview

CardOverview::CardOverview(forms::Application& app, std::string name, const OverviewTexts& texts)
    : Form(app, std::move(name)), texts_(texts)
{
    lookAsModuleWindow(*this, texts_.caption, 11850, 8160);

    Data1.setDatabaseName(texts_.database);
    Data1.setRecordSource("kund");
    Data1.setVisible(false);
    placeListGrid(DBGrid1, Data1, 60, 240, 11720, kDesignedGridHeight, 1860, true, {"Segoe UI", 9});
    DBGrid1.allowDelete = texts_.gridDeletes;
    DBGrid1.DblClick.set([this] { goToCard(); });
    DBGrid1.Error.set([this](int, int&) { this->app().msgBox(texts_.gridErrorText); });
    const int lefts[] = {660, 2490, 4400, 6260, 8120, 9980};
    Label2.each([&](forms::Label& l, int i) { messages::placeLabel(l, lefts[i], 30, 1800, 225, texts_.headings[i]); });

    common::bindHiddenFields(Data1, {{&Label1, "Navn"}, {&Text1, "Navn"}, {&Text5, "Kontakt"}, {&Text6, "Telefon"},
                                     {&Text7, "Mobil"}, {&Text8, "Over"}});
    common::placeButton(Command3, texts_.goToButton, 6480, 7600, 1635, 420);
    common::placeButton(Command2, "Skriv Ut", 8300, 7600, 1635, 420);
    common::placeButton(Command1, "Tillbaka", 10120, 7600, 1635, 420);
    Command1.setCancel(true);
    common::setTabOrder({&DBGrid1, &Command3, &Command2, &Command1});
    Command3.Click.set([this] { goToCard(); });
    Command2.Click.set([this] { Command2_Click(); });
    Command1.Click.set([this] { back(); });
}

void CardOverview::Form_Load() { centre(250); }

void CardOverview::fitGrid() { app::fitGrid(DBGrid1, Data1.recordset().recordCount(), kCardListHeights); }

void CardOverview::back()
{
    try {
        RegisterCard& card = showCard();
        card.openForUse();
        unload();
    } catch (const std::exception&) {
        // Stops where it is; both windows may be open.
    }
}

void CardOverview::goToCard()
{
    try {
        const std::string chosen = Label1.caption();
        RegisterCard& card = showCard();
        // A new card "Spara" refuses stays entered, and the overview stays open.
        if (!card.Data1.newRecordFinished())
            return;
        common::findFrom(card.Data1, "Navn", chosen);
        app().showForm(card);
        card.openForUse();
        unload();
    } catch (const std::exception&) {
        // Stops where it is; both windows may be open.
    }
}

void CardOverview::Command2_Click()
{
    try {
        printList(app(), Data1, texts_.printout(*this));
    } catch (const std::exception&) {
        // Cancelled, or an empty table: nothing more is printed, nothing is said.
    }
}

} // namespace zk::followup
