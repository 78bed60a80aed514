/*
 * Gives SearchListWindow the texts, database path and printout of this search list through
 * kSearchList; the window's other behaviour is inherited. Form1006 adds the card in use, which
 * card() looks up at each call.
 */
#include "followup/search_list.h"

#include "followup/followup_card.h"
#include "followup/module_entry.h"
#include "platform/forms/window_registry.h"

namespace zk::followup {

namespace {

using printing::Tab;

// The headings take Label1's caption when the printout is built, while `row` reads the controls at
// each call and so gives the record shown then. It holds w by reference: the window must outlive
// the printout.
ListPrintout searchPrintout(SearchListWindow& w)
{
    return {.title = {Tab(22), "Utskrift av sök"},
            .ruleLength = 16100,
            .boxRules = false,
            .dateColumn = 150,
            .headings = {Tab(6), w.Label1.caption(), Tab(35), "Namn:", Tab(95), "Kontakt:", Tab(135), "Telefon:"},
            .row = [&w] {
                return std::vector<printing::Item>{Tab(1),   " ",           Tab(6),   w.Text1.text(),
                                                   Tab(35),  w.Label3.caption(), Tab(95), w.Text2.text(),
                                                   Tab(135), w.Text3.text()};
            }};
}

const SearchListTexts kSearchList{
    .database = "c:\\Tavrino\\Kunde.mdb",
    .goToButton = "Gå till Kund",
    .gridErrorText = "Ändringar kan inte sparas. Tänk på att namn måste vara uppgett och vara unikt.",
    .heading2 = "Namn:",
    .heading4 = "Kontakt:",
    .heading5 = "Telefon:",
    .printout = searchPrintout,
};

} // namespace

Form1006::Form1006(forms::Application& app) : SearchListWindow(app, "Form1006", kSearchList) {}

RegisterCard& Form1006::card() { return cardInUse(app()); }

ZK_WINDOW(Form1006);

} // namespace zk::followup
