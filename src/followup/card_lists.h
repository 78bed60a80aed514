// What the card registers' list windows share: the list of a search's
// matches ("Sök och Lista", over the work table Folgupp), the overview of
// every card, and the printed list that each of them, and the follow-up
// list, prints.
//
// The list of a search (Form1006 of the follow-up, Form2006 of the members)
// shows Folgupp as its card's "Sök och Lista" filled it; "Gå till" (or a
// double click) moves the card, which stays open beneath, to the listed
// name; every way out, the close box included, leaves Folgupp at its one
// kept row (the first of the list), which the next search removes:
//
//     card "Sök och Lista" ──▶ list ──"Gå till Kund"──▶ card on the name, list closed
//                                  └──"Tillbaka" / close box──▶ list closed
//
// The overview (Form1005, Form2004) replaces its card: opening it closes the
// card, and each way back opens the card anew with its search panel, on the
// chosen name or on the card's first record.
//
// Each window derives from its base, hands it its texts and names its card.
#pragma once

#include "followup/register_card.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"
#include "platform/printing/printer.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zk::followup {

class SearchListWindow;
class CardOverview;

// The look of the module's windows: Arial, the suite's background picture,
// a fixed frame without a maximise button.
void lookAsModuleWindow(forms::Form& window, const std::string& caption, int clientWidth, int clientHeight);

// A list grid over a data control, with no header row of its own (labels
// stand above it), in the lists' light blue: every field a column of
// `columnWidth`; `editable` lets the user change cells and delete rows.
void placeListGrid(forms::DataGrid& grid, data::DataControl& data, int left, int top, int width, int height,
                   int columnWidth, bool editable, const forms::Font& font);

// A printed list of a data control's records, in landscape: the title, a
// red rule, the date, the blue headings between green rules, one line per
// record from the first (the record left current is the last), a closing
// green rule. Each copy of the printer dialog is a document of its own.
struct ListPrintout {
    std::vector<printing::Item> title;     // printed bold, 18 points, blue
    double ruleLength;
    bool boxRules;                         // rules drawn as flat boxes rather than lines
    int dateColumn;                        // "Datum:" there, the date in the next zone
    std::vector<printing::Item> headings;  // blue, 10 points
    // The line of the current record.
    std::function<std::vector<printing::Item>()> row;
    // Each record visited put into editing first.
    bool editEach = false;
};
// Raises when the printer dialog is cancelled or printing fails.
void printList(forms::Application& app, data::DataControl& records, const ListPrintout& layout);

// The heights of a grid fitted to 1 to N rows (app::fitGrid): `first` for
// one row, `base` + `step` × n for n rows from two on.
template <std::size_t N>
constexpr std::array<int, N> gridHeights(int first, int base, int step)
{
    std::array<int, N> heights{};
    heights[0] = first;
    for (std::size_t n = 2; n <= N; ++n)
        heights[n - 1] = base + step * static_cast<int>(n);
    return heights;
}
// The overview's and the follow-up list's: 260, then 30 + 240 × n up to 30.
inline constexpr auto kCardListHeights = gridHeights<30>(260, 30, 240);
// The list of a search: 30 + 210 × n up to 30.
inline constexpr auto kSearchListHeights = gridHeights<30>(240, 30, 210);

// ---------------------------------------------------------------- search list

struct SearchListTexts {
    const char* database;           // of Folgupp, the card's file
    const char* goToButton;         // "Gå till Kund"
    const char* gridErrorText;      // a row of the grid its file refuses
    const char* heading2;           // Label2, Label4, Label5: the columns Navn, Kontakt, Telefon
    const char* heading4;
    const char* heading5;
    ListPrintout (*printout)(SearchListWindow&);
};

class SearchListWindow : public forms::Form {
public:
    SearchListWindow(forms::Application& app, std::string name, const SearchListTexts& texts);

    forms::Label Label1{*this, "Label1"};      // the heading of the listed field
    forms::Label Label2{*this, "Label2"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label5{*this, "Label5"};
    data::DataControl Data1{*this, "Data1"};   // Folgupp
    forms::DataGrid DBGrid1{*this, "DBGrid1"};
    forms::CommandButton Command3{*this, "Command3"};   // "Gå till ..."
    forms::CommandButton Command2{*this, "Command2"};   // "Skriv Ut"
    forms::CommandButton Command1{*this, "Command1"};   // "Tillbaka"
    forms::TextBox Text1{*this, "Text1"};      // Variabel
    forms::TextBox Text2{*this, "Text2"};      // Kontakt
    forms::TextBox Text3{*this, "Text3"};      // Telefon
    forms::Label Label3{*this, "Label3"};      // Navn

    static constexpr int kDesignedGridHeight = 6535;

    // The list of a new search: its heading, the rows read again, the grid
    // sized by them (30 + 210 for each of up to 30 rows, else the designed
    // height).
    void showList(const std::string& heading);

protected:
    void Form_Load() override;
    void Form_Unload() override;
    // The card the list belongs to, loaded.
    virtual RegisterCard& card() = 0;

private:
    void goToCard();
    void Command2_Click();

    const SearchListTexts& texts_;
};

// ---------------------------------------------------------------- overview

struct OverviewTexts {
    const char* database;           // of kund
    const char* caption;
    const char* goToButton;
    const char* gridErrorText;
    const char* headings[6];        // above the first six columns
    ListPrintout (*printout)(CardOverview&);
    // The grid's delete key deletes the chosen card at once (the register's
    // minimum is the card's own); without it a card is deleted on the card.
    bool gridDeletes = false;
};

class CardOverview : public forms::Form {
public:
    CardOverview(forms::Application& app, std::string name, const OverviewTexts& texts);

    data::DataControl Data1{*this, "Data1"};   // kund, in the order the file keeps it
    forms::DataGrid DBGrid1{*this, "DBGrid1"};
    forms::ControlArray<forms::Label> Label2{*this, "Label2", 6};
    forms::Label Label1{*this, "Label1"};      // Navn
    forms::TextBox Text1{*this, "Text1"};      // Navn
    forms::TextBox Text5{*this, "Text5"};      // Kontakt
    forms::TextBox Text6{*this, "Text6"};      // Telefon
    forms::TextBox Text7{*this, "Text7"};      // Mobil
    forms::TextBox Text8{*this, "Text8"};      // Over
    forms::CommandButton Command3{*this, "Command3"};   // "Gå till ..."
    forms::CommandButton Command2{*this, "Command2"};   // "Skriv Ut"
    forms::CommandButton Command1{*this, "Command1"};   // "Tillbaka"

    static constexpr int kDesignedGridHeight = 7230;

    // The grid sized by the number of cards: 260 for one, 30 + 240 for each
    // of 2 to 30; any other count keeps the height and scrolls.
    void fitGrid();

protected:
    void Form_Load() override;
    // Shows the card (loading it anew when it is closed).
    virtual RegisterCard& showCard() = 0;

private:
    void back();
    void goToCard();
    void Command2_Click();

    const OverviewTexts& texts_;
};

} // namespace zk::followup
