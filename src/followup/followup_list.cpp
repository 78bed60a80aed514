#include "followup/followup_list.h"

#include "app/menu_actions.h"
#include "common/control_lists.h"
#include "common/look.h"
#include "common/register_minimum.h"
#include "common/type_ahead.h"
#include "followup/card_lists.h"
#include "followup/module_entry.h"
#include "messages/field_too_long_notice.h"
#include "messages/notice_look.h"
#include "platform/system/runtime.h"
#include "platform/forms/window_registry.h"

#include <exception>

namespace zk::followup {

namespace {

// The heights today's notice gives the list, for 1 to 28 entries.
constexpr std::array<int, 28> kNoticeHeights = {260,  510,  750,  990,  1230, 1460, 1700, 1930, 2180, 2420,
                                  2650, 2880, 3120, 3360, 3600, 3840, 4090, 4320, 4570, 4780,
                                  5050, 5300, 5550, 5790, 6020, 6270, 6500, 6750};

const common::RegisterMinimum kEntries{
    "Vänligen lägg in fler poster",
    "Av tekniska orsaker måste det alltid vara minst 3 poster i registret. Vänligen lägg",
    "därför in fler poster innan du tar bort denna post."};

// Dato, the first field of Folgopp.
constexpr int kDateColumn = 0;

} // namespace

Form1007::Form1007(forms::Application& app) : Form(app, "Form1007")
{
    lookAsModuleWindow(*this, "Uppföljningslista", 11850, 8160);

    Data1.setDatabaseName("c:\\Tavrino\\Folgopp.mdb");
    Data1.setRecordSource("Folgopp");
    Data1.setVisible(false);
    placeListGrid(DBGrid1, Data1, 60, 240, 11720, kDesignedGridHeight, 1853, true, {"Segoe UI", 9});
    DBGrid1.DblClick.set([this] { goToCard(); });
    // An entry is found by its day: its date cell takes a date only, and a
    // text that is none gets the card's date notice.
    DBGrid1.BeforeColUpdate.set([this](int col, const std::string& value, int& cancel) {
        if (col != kDateColumn || rt::isDate(value))
            return;
        cancel = 1;
        messages::reportNoDate(this->app());
    });
    const char* headings[] = {"Datum", "Namn", "Kontakt", "Telefon", "Mobil", "Email"};
    const int lefts[] = {660, 2500, 4370, 6220, 8080, 9940};
    Label2.each([&](forms::Label& l, int i) { messages::placeLabel(l, lefts[i], 30, 1800, 225, headings[i]); });
    common::bindHiddenFields(Data1, {{&Text1, "Dato"}, {&Text2, "Navn"}, {&Text3, "Kontakt"}, {&Text4, "Telefon"},
                                     {&Text5, "Mobil"}, {&Text6, "Email"}, {&Label3, "Navn"}});

    common::placeButton(Command2, "Ta Bort", 4560, 7600, 1635, 420);
    common::placeButton(Command3, "Gå till Kund", 6420, 7600, 1635, 420);
    common::placeButton(Command4, "Skriv Ut", 8280, 7600, 1635, 420);
    common::placeButton(Command1, "Tillbaka", 10140, 7600, 1635, 420);
    Command1.setCancel(true);
    common::setTabOrder({&DBGrid1, &Command2, &Command3, &Command4, &Command1});
    Command2.Click.set([this] { this->app().show<Form1014>(); });
    Command3.Click.set([this] { goToCard(); });
    Command4.Click.set([this] { Command4_Click(); });
    Command1.Click.set([this] { unload(); });
}

void Form1007::Form_Load() { centre(250); }

void Form1007::fitGrid() { app::fitGrid(DBGrid1, Data1.recordset().recordCount(), kCardListHeights); }

void Form1007::fitGridFromNotice() { app::fitGrid(DBGrid1, Data1.recordset().recordCount(), kNoticeHeights); }

// "Gå till Kund" and a double click: the card moves to the entry's name, or
// to the next name when the card has gone or been renamed since.
void Form1007::goToCard()
{
    try {
        const std::string name = Label3.caption();
        RegisterCard& card = cardInUse(app());
        // A new card "Spara" refuses stays entered, and the list stays open.
        if (!card.Data1.newRecordFinished())
            return;
        common::findFrom(card.Data1, "Navn", name);
        card.editCurrent();
        unload();
    } catch (const std::exception&) {
        // Stops where it is.
    }
}

void Form1007::Command4_Click()
{
    using printing::Spc;
    using printing::Tab;
    using printing::Zone;
    // The list's columns are counted from the left margin as 0.
    const ListPrintout layout{
        .title = {Zone, Spc(22), "Uppföljningslista"},
        .ruleLength = 16100,
        .boxRules = true,
        .dateColumn = 151,
        .headings = {Tab(3), "Datum", Tab(17), "Namn", Tab(66), "Kontakt", Tab(101), "Telefon", Tab(120), "Mobil",
                     Tab(138), "Email"},
        .row = [this] {
            return std::vector<printing::Item>{Tab(3),   Text1.text(), Tab(17),  Text2.text(), Tab(66),
                                               Text3.text(), Tab(101), Text4.text(), Tab(120), Text5.text(),
                                               Tab(138), Text6.text()};
        }};
    try {
        printList(app(), Data1, layout);
    } catch (const std::exception&) {
        // Cancelled or failed: what was printed stays printed, nothing is said.
    }
}

// ---------------------------------------------------------------- Form1014

Form1014::Form1014(forms::Application& app) : Form(app, "Form1014")
{
    messages::lookAsNotice(*this, "Ta Bort Uppföljning", 5535, 1620);
    messages::placeLabel(Label1, 240, 240, 5055, 375, "Önskar du att ta bort Uppföljnings posten ?");
    Label1.setFont(common::arial(9.75, true));
    Label1.setAlignment(2);
    common::placeButton(Command1, "Ta Bort", 960, 900, 1455, 420);
    common::placeButton(Command2, "Tillbaka", 3120, 900, 1455, 420);
    Command2.setCancel(true);
    Command1.Click.set([this] { Command1_Click(); });
    Command2.Click.set([this] { unload(); });
}

void Form1014::Form_Load() { centre(); }

void Form1014::Command1_Click()
{
    forms::Application& program = app();
    try {
        if (program.isLoaded<Form1007>()) {
            auto& list = program.form<Form1007>();
            if (kEntries.removeCurrent(program, list.Data1.recordset()))
                list.fitGrid();
        }
    } catch (const std::exception&) {
        // The list stays as far as the step got; nothing is said.
    }
    unload();
}

ZK_WINDOW(Form1007);
ZK_WINDOW(Form1014);

} // namespace zk::followup
