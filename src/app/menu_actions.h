// The main menu's actions that live in the program's shared module rather
// than in the menu window: each opens a module window, after loading the
// settings window Form6 hidden where the module reads the current company.
//
// A module whose window has not been built yet is left out of its action:
// the action does what the existing windows allow, and the window is
// connected inside that action's own function when it arrives.
#pragma once

#include "platform/forms/application.h"

#include <array>
#include <exception>
#include <span>
#include <string>
#include <vector>

namespace zk::app {

// "Prislista": the price list and stock overview Form13, its grid fitted.
void visPrislista(forms::Application& app);
// "Kundregister": the customer register Form8, its record in edit mode.
void visKundregister(forms::Application& app);
// "Fakturajournal": the invoice journal Form29, its grid fitted.
void visFakturajournal(forms::Application& app);
// "Medlems Fakturering": closes the quote editor and the follow-up card and
// shows the member module Form2005.
void visMedlemsFakturering(forms::Application& app);
// "Fakturor": the order and invoice editor Form5 on the last document.
void visFakturor(forms::Application& app);
// "Offert": the quote editor Form3005 on its last quote, recalculated, after
// the invoice editor, the customer register, the member module and the
// follow-up card are closed.
void visOffert(forms::Application& app);
// "Mängd Fakturering": the batch printing window Form40 over the hidden
// editor.
void visMangdFakturering(forms::Application& app);
// "Obetalda Fakturor": refills the work table Forfallet with the unpaid
// documents and opens the unpaid-invoice list Form41 (invoicing/journal/unpaid_list.h).
void byggObetalda(forms::Application& app);
// "Backup": closes the main menu and the suite's windows and opens the
// backup window in menu mode.
void visBackup(forms::Application& app);

// Closes windows one after the other, for the menu's close and its exits: a
// window whose close fails (its data control cannot write its record) does
// not keep the others open. The first failure is told once all are closed,
// in Swedish, by what went wrong.
class WindowCloser {
public:
    explicit WindowCloser(forms::Application& app) : app_(app) {}
    void close(const std::string& name);
    void close(forms::Form& form);
    void reportFirstFailure();

private:
    forms::Application& app_;
    std::exception_ptr failure_;
};

// Closes the loaded windows among names with a WindowCloser: a record that
// cannot be written is told in Swedish and the others close all the same.
void closeWindows(forms::Application& app, const std::vector<std::string>& names);

// The names of the loaded windows that neither `listed` nor `kept` names.
// An exit asks and closes them after its own list, so that no window a list
// forgot keeps the program running once the user was told it ends:
//
//     std::vector<std::string> asked = exitList();
//     for (const std::string& name : otherLoadedWindows(app, exitList(), {"Form9"}))
//         asked.push_back(name);
std::vector<std::string> otherLoadedWindows(forms::Application& app, const std::vector<std::string>& listed,
                                            const std::vector<std::string>& kept = {});

// Called by the got-focus handlers of many text fields; does nothing.
void faa_fokus();

// The value of the editor's utenGiro flag for a giro setting: with it ("")
// only for exactly "Ja" (Bankgiro), without it ("Nei") for anything else.
std::string utenGiroFor(const std::string& giro);

// A grid designed without scroll bars is fitted to its records right after
// its window is shown: for a count that its window's table covers (heights
// in twips, index 0 = one record) it takes that height; for no records or
// more than the table covers it keeps its height and gets a vertical scroll
// bar.
void fitGrid(forms::DataGrid& grid, int recordCount, std::span<const int> heights);

// Each list's own table of heights: the steps are uneven, so they are
// tables and not a formula, and the lists differ at a few counts.
inline constexpr std::array<int, 14> kPriceListGridHeights = {
    260, 510, 760, 1000, 1240, 1470, 1720, 1950, 2200, 2440, 2680, 2910, 3150, 3400};
inline constexpr std::array<int, 22> kJournalGridHeights = {
    260,  510,  760,  1000, 1240, 1480, 1720, 1950, 2200, 2430, 2670,
    2920, 3160, 3400, 3640, 3870, 4120, 4350, 4600, 4840, 5080, 5320};
inline constexpr std::array<int, 22> kUnpaidGridHeights = {
    260,  510,  760,  1000, 1240, 1470, 1720, 1950, 2200, 2440, 2680,
    2910, 3150, 3400, 3640, 3880, 4120, 4350, 4600, 4840, 5080, 5320};

// Texts of the help boxes that the actions show in the windows they open.
inline constexpr const char* kStockReceiptHelp =
    "Skriv in de första bokstäverna i produkten. Skriv därefter in antal att lägga till i lager, "
    "i fältet nedanför. Välj så Lägg Till.";
inline constexpr const char* kBackupMenuHelp =
    "Ni kan spara säkerhetskopiorna på 5 olika platser, ( Backup 1-5), och kan på detta sätt ha "
    "5 olika säkerhetskopior.";
inline constexpr const char* kBackupExitHelp =
    "Ni kan spara säkerhetskopian på 5 olika platser, (Backup 1-5), och har på detta sätt "
    "snabbt tillgång till 5 olika säkerhetskopior.";

} // namespace zk::app
