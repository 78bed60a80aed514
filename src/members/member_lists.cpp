/*
 * Supplies what sets the members' two list windows apart from the shared list classes they derive
 * from: captions, database path, error text and print layout. Each constructor hands its constant
 * table to the base class, and the table carries a function that builds the printout from the open
 * window. Both printouts pass through memberList, so a change there alters both lists. The two
 * card overrides give the base class the member card to work on.
 */
#include "members/member_lists.h"

#include "members/member_card.h"
#include "platform/forms/window_registry.h"

#include <utility>

namespace zk::members {

namespace {

using printing::Item;
using printing::Spc;
using printing::Tab;
using printing::Zone;

constexpr const char* kDatabase = "c:\\Tavrino\\Medlem.mdb";
constexpr const char* kGridError = "Inga ändringar kan sparas. Kontrollera att Fältet Namn är fyllt ut. Tänk också på "
                                   "att samma namn kan inte användas på 2 medlemmar.";

// The layout both lists print in: the title a print zone and `blanks` in,
// the rules flat boxes, each record visited put into editing.
followup::ListPrintout memberList(int blanks, const char* title, double ruleLength, int dateColumn,
                                  std::vector<Item> headings, std::function<std::vector<Item>()> row)
{
    return {.title = {Zone, Spc(blanks), title},
            .ruleLength = ruleLength,
            .boxRules = true,
            .dateColumn = dateColumn,
            .headings = std::move(headings),
            .row = std::move(row),
            .editEach = true};
}

// Label1's caption is read once, when the printout is built, while the row function reads the
// boxes again at each call.
followup::ListPrintout searchPrintout(followup::SearchListWindow& w)
{
    return memberList(22, "Utskrift av sök", 16100, 150,
                      {Tab(6), w.Label1.caption(), Tab(35), "Namn", Tab(95), "Mobil", Tab(135), "Telefon"}, [&w] {
                          // The row function holds the window by reference, so the window must
                          // outlive the printout. Its tab stops 6, 35, 95 and 135 repeat those of
                          // the headings and must be changed together with them.
                          return std::vector<Item>{Tab(1),  " ",                Tab(6),  w.Text1.text(),
                                                   Tab(35), w.Label3.caption(), Tab(95), w.Text2.text(),
                                                   Tab(135), w.Text3.text()};
                      });
}

followup::ListPrintout overviewPrintout(followup::CardOverview& w)
{
    return memberList(25, "Medlems Översikt", 16102, 160,
                      {Tab(2), "Namn", Tab(55), "Kontakt", Tab(92), "Telefon", Tab(116), "Mobil", Tab(136), "Email"},
                      [&w] {
                          // The stops 2, 55, 92, 116 and 136 match the headings above, which keeps
                          // each value under its own title.
                          return std::vector<Item>{Tab(2),  w.Text1.text(), Tab(55),  w.Text5.text(),
                                                   Tab(92), w.Text6.text(), Tab(116), w.Text7.text(),
                                                   Tab(136), w.Text8.text()};
                      });
}

const followup::SearchListTexts kSearchList{
    .database = kDatabase,
    .goToButton = "Gå till Medlem",
    .gridErrorText = kGridError,
    .heading2 = "Namn:",
    .heading4 = "Mobil:",
    .heading5 = "Telefon:",
    .printout = searchPrintout,
};

const followup::OverviewTexts kOverview{
    .database = kDatabase,
    .caption = "Medlems Översikt",
    .goToButton = "Gå till Medlem",
    .gridErrorText = kGridError,
    .headings = {"Namn", "Adress", "Postnr.", "Ort", "Kontakt", "Telefon"},
    .printout = overviewPrintout,
};

} // namespace

Form2006::Form2006(forms::Application& app) : SearchListWindow(app, "Form2006", kSearchList) {}

// Takes the card already in use and shows no window, unlike Form2004::showCard.
followup::RegisterCard& Form2006::card() { return cardInUse(app()); }

Form2004::Form2004(forms::Application& app) : CardOverview(app, "Form2004", kOverview) {}

followup::RegisterCard& Form2004::showCard() { return app().show<Form2003>(); }

ZK_WINDOW(Form2006);
ZK_WINDOW(Form2004);

} // namespace zk::members
