/*
 * Sets up the shared overview window CardOverview for customers. Its texts, database path and
 * print layout sit in kOverview, which the constructor hands to the base. The layout comes from
 * overviewPrintout, whose row function takes its values from the window's text boxes; showCard
 * leads back to the follow-up card.
 */
#include "followup/customer_overview.h"

#include "followup/followup_card.h"
#include "followup/module_entry.h"
#include "platform/forms/window_registry.h"

namespace zk::followup {

namespace {

using printing::Spc;
using printing::Tab;
using printing::Zone;

ListPrintout overviewPrintout(CardOverview& w)
{
    return {.title = {Zone, Spc(25), "Kund Översikt"},
            .ruleLength = 16102,
            .boxRules = false,
            .dateColumn = 160,
            .headings = {Tab(2), "Namn", Tab(55), "Kontakt", Tab(92), "Telefon", Tab(116), "Mobil", Tab(136), "Email"},
            .row = [&w] {
                // Evaluated at each call, not when the layout is built, so it gives the record the
                // boxes show then. w is held by reference and must outlive the layout.
                return std::vector<printing::Item>{Tab(2),   w.Text1.text(), Tab(55),  w.Text5.text(),
                                                   Tab(92),  w.Text6.text(), Tab(116), w.Text7.text(),
                                                   Tab(136), w.Text8.text()};
            },
            .editEach = true};
}

const OverviewTexts kOverview{
    .database = "c:\\Tavrino\\Kunde.mdb",
    .caption = "Kund Översikt",
    .goToButton = "Gå till Kund",
    .gridErrorText = "Ändringar kan inte sparas. Tänk på att namn måste vara uppgett och vara unikt.",
    .headings = {"Namn", "Adress", "Postnr.", "Ort", "Kontakt", "Telefon"},
    .printout = overviewPrintout,
    .gridDeletes = true,
};

} // namespace

Form1005::Form1005(forms::Application& app) : CardOverview(app, "Form1005", kOverview) {}

RegisterCard& Form1005::showCard() { return app().show<Form1001>(); }

ZK_WINDOW(Form1005);

} // namespace zk::followup
