// The windows that the editor's commands open and that other modules build:
// the output choices, the credit-note menu, member invoicing, the customer
// and product pickers, the customer register, and the three windows of the
// editor's menu bar. Each is opened through one
// function here, which the module that builds the window fills in; until
// then the function opens nothing (and returns null where it returns the
// window), and the editor's command does what is left of it.
//
// The editor hands these windows nothing: they read and write the open
// document through Form5's controls and procedures.
#pragma once

#include "platform/forms/application.h"

#include <string>

namespace zk::invoicing {

// "Skriv Ut - Faktura": the output choice Form3 (printer or e-mail).
forms::Form* visUtskriftsval(forms::Application& app);
// "Skriv Ut - Mer": Form81 (work order, delivery note, order confirmation,
// reminder, collection notice). The editor places it after showing it.
forms::Form* visSkrivUtMer(forms::Application& app);
// "Kreditfaktura": the credit-note menu Form69.
forms::Form* visKreditfakturameny(forms::Application& app);
// "Skriv Ut - Faktura" in member invoicing: the member-invoicing dialog Form2000.
forms::Form* visMedlemsfaktureringsdialog(forms::Application& app);
// "Hämta in Kund": the customer picker Form7. The editor fills its help box
// Text20 after showing it.
forms::Form* visKundvelger(forms::Application& app);
// "Lägg till Produkt": the product picker Form10. The editor fills its help
// box Text20 after showing it.
forms::Form* visProduktvelger(forms::Application& app);
// "Gå till Kund" of a printed document and "Gå till Kund utan att Spara":
// the customer register Form8 shown, its table re-read, the first customer
// whose name sorts at or after `name` made current and put into editing.
// A customer being entered there as a new one is stored by the register's
// own "Spara" first, and what was typed into the register is written,
// another program's change there told by the register's own question over
// it: false, and the register left where it is, when the typing stays
// (kept, a value its file refuses, told at its box, or a new customer
// "Spara" refused, told by the register). Raises when the register cannot
// do it.
bool visKundFraNavn(forms::Application& app, const std::string& name);
// "Spara och Gå till Kund": the customer register Form8 shown as the save's
// customer registration left it.
void visKundregisteret(forms::Application& app);
// The editor's menu "Verktyg": the document chooser Form23 ("Fakturere"),
// the cash-on-delivery letter Form24 ("Brevoppkrav") and the interest
// calculation Form52 ("Renteberegning"), each over the open document, and
// the sales statistics' chooser Form48 ("Salgsstatistikk").
forms::Form* visDokumentvelger(forms::Application& app);
forms::Form* visBrevoppkrav(forms::Application& app);
forms::Form* visRenteberegning(forms::Application& app);
forms::Form* visSalgsstatistikk(forms::Application& app);

} // namespace zk::invoicing
