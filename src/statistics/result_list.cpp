#include "statistics/result_list.h"

#include "common/control_lists.h"
#include "common/look.h"
#include "common/work_tables.h"
#include "invoicing/journal/list_look.h"
#include "platform/forms/window_registry.h"

#include <exception>

namespace zk::statistics {

Form50::Form50(forms::Application& app) : Form(app, "Form50")
{
    setCaption("Salgsstatistikk");
    setClientSize(9480, 6495);
    borderStyle = 3;
    maxButton = false;
    setFont(common::arial());

    Data1.setDatabaseName("C:\\Tavrino\\fakt.mdb");
    Data1.setRecordSource("Statistikk");
    Data1.setVisible(false);

    // Every field of Statistikk under its own name; a row can be deleted,
    // which deletes it from the work table.
    DBGrid1.move(30, 30, 9435, 5700);
    DBGrid1.setSource(&Data1);
    DBGrid1.columnHeaders = true;
    DBGrid1.allowDelete = true;
    DBGrid1.defaultColumnWidth = invoicing::fillingColumnWidth(DBGrid1, 8);
    DBGrid1.setFont(common::arial(8.25));
    DBGrid1.setTabIndex(0);

    Label1.setVisible(false);
    common::bindHiddenFields(Data1, {{&Label2, "Produkt"}, {&Label3, "Antall"}, {&Label4, "Totalsalg"},
                                     {&Label5, "Totalkostnad"}, {&Label6, "Totalfortjeneste"}, {&Label7, "Pris"}});

    // The totals in two rows of two, each caption left of its box.
    struct Total {
        forms::Label* caption;
        const char* text;
        forms::TextBox* box;
        int left, captionWidth, top;
    };
    int tab = 1;
    for (const Total& t : {Total{&Label13, "Antall solgt denne periode", &Text5, 90, 2130, 5820},
                           Total{&Label19, "Totalt salg", &Text12, 3810, 1500, 5820},
                           Total{&Label18, "Totale kostnader", &Text11, 90, 2130, 6150},
                           Total{&Label17, "Total fortjeneste", &Text10, 3810, 1500, 6150}}) {
        t.caption->move(t.left, t.top + 30, t.captionWidth, 255);
        t.caption->setCaption(t.text);
        t.caption->setFont(common::arial(8.25, true));
        t.box->move(t.left + t.captionWidth + 30, t.top, 1455, 285);
        t.box->setAlignment(1);
        t.box->setTabIndex(tab++);
    }

    common::placeButton(Command1, "Skriv Ut", 7080, 5850, 1155, 420);
    Command1.setTabIndex(tab++);
    Command1.Click.set([this] { Command1_Click(); });
    common::placeButton(Command4, "Tilbake", 8295, 5850, 1155, 420);
    Command4.setCancel(true);
    Command4.setTabIndex(tab++);
    Command4.Click.set([this] {
        hide();
        unload();
    });
}

void Form50::Form_Load() { centre(0); }

// Every way of closing the list ends here: the work table goes back to
// its one kept row.
void Form50::Form_Unload()
{
    hide();
    try {
        common::keepFirstRow(Data1.recordset());
    } catch (const std::exception&) {
        // The rows deleted so far stay deleted; the next run removes every
        // row it finds before it starts.
    }
}

ZK_WINDOW(Form50);

} // namespace zk::statistics
