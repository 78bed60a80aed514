// The order and invoice editor "Order och Faktura": one document of table
// fakt (c:\Tavrino\fakt.mdb) at a time, its header, its 18 lines and its
// totals, kept open for editing as the current record of Data1.
//
// The window is also the shared holder of the open document. The pickers,
// the print and e-mail dialogs, the stock questions, copies and credit
// notes, reminders, the journal and the quote turned into an invoice read
// and write its controls and hidden labels directly and call its public
// procedures; docs/architecture.md ("The editor's face") shows how.
//
// The open document is always in editing after a move, find, save or new
// document: what the user or another window writes into the bound controls
// reaches the record by the next save, move, or the window's close.
//
//   not loaded --touch--> loaded (Data1 on the first record) --opener moves
//   Data1, edits, empties e/f, regne--> open document --browse / search /
//   Ny (saves first or asks)--> another open document ... --Tillbaka-->
//   not loaded (Data1 writes the open document as the window closes)
//
// Errors: regne, regne2 and the field handlers stop silently at their first
// failure and keep what they wrote. lagreFaktura raises on any failure; the
// save sites then run lagringFeilet (the line repair and FormMsgF5). Any
// write of the open document refuses a number typed into Text8 that another
// document carries.
#pragma once

#include "common/document_editor.h"
#include "common/document_lines.h"
#include "common/document_numbers.h"
#include "common/help_box.h"
#include "common/key_filters.h"
#include "customers/document_target.h"
#include "invoicing/print/print_outcome.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zk::invoicing {

// The number of document lines.
inline constexpr int kLines = 18;

// Document states (statuskode) that the editor names.
namespace status {
inline constexpr const char* Order = "O";
inline constexpr const char* Invoice = "F";
inline constexpr const char* Reminder = "P";
inline constexpr const char* CollectionNotice = "I";
inline constexpr const char* CreditNoteNew = "KO";
inline constexpr const char* CreditNotePrinted = "KF";
} // namespace status

// A document counts as printed when its status is exactly "F", "P", "I" or
// "KF": the editor then acts at once where it would otherwise ask whether
// to save first.
bool isPrinted(const std::string& statusText);

// The caption of the blank-name notice of a save site. "->" and the
// save-before dialogs end it without the full stop, the other arrows with it.
enum class NameCaption { WithFullStop, WithoutFullStop };

// Whether a save registers the document's customer in the customer
// register (the printed document of "Sök" is saved without).
enum class Registration { WithCustomer, WithoutCustomer };

class Form5 : public forms::Form {
public:
    explicit Form5(forms::Application& app);

    // ---------------------------------------------------------------- data
    data::DataControl Data1{*this, "Data1"};   // fakt of c:\Tavrino\FAKT.MDB: the open document
    data::DataControl Data6{*this, "Data6"};   // the post-code book POSTNR1.MDB, read only

    // ------------------------------------------------------ header (bound)
    forms::TextBox Text8{*this, "Text8"};     // Fakturanr, the document number ("#####")
    forms::TextBox Text17{*this, "Text17"};   // Status, read only in the window
    forms::TextBox Text9{*this, "Text9"};     // Betalt, "Ja" or "Nej"
    forms::TextBox Text24{*this, "Text24"};   // Betdato, shown while Check1 is ticked
    forms::TextBox Text1{*this, "Text1"};     // Navn, the customer's name
    forms::TextBox Text16{*this, "Text16"};   // Kundnr, shown when customer numbers are used
    forms::TextBox Text2{*this, "Text2"};     // Adresse
    forms::TextBox Text3{*this, "Text3"};     // Adresse2
    forms::TextBox Text4{*this, "Text4"};     // Postnr
    forms::TextBox Text11{*this, "Text11"};   // Sted
    forms::TextBox Text15{*this, "Text15"};   // Kontakt, the customer's reference
    forms::TextBox Text25{*this, "Text25"};   // Email
    forms::TextBox Text13{*this, "Text13"};   // vref, our reference
    forms::TextBox Text19{*this, "Text19"};   // Ladr, delivery address
    forms::TextBox Text21{*this, "Text21"};   // Lpostnr, delivery post code
    forms::TextBox Text18{*this, "Text18"};   // Lsted, delivery town
    forms::TextBox Text22{*this, "Text22"};   // Levdato, one blank when there is none
    forms::TextBox Text6{*this, "Text6"};     // Fakturadato
    forms::TextBox Text7{*this, "Text7"};     // Forfallsdato
    forms::TextBox Text12{*this, "Text12"};   // Betbet, payment days
    forms::TextBox Text14{*this, "Text14"};   // Purredato, read only: the reminder windows write it
    forms::TextBox Text23{*this, "Text23"};   // Ladr2, read only: due date of the last reminder
    forms::TextBox Text5{*this, "Text5"};     // Rabatt, the document rebate in percent

    // Totals and per-document flags: labels bound to their fields, written by
    // regne and stored with the document.
    forms::Label Label17{*this, "Label17"};   // Pris eks, total excluding VAT after the rebate
    forms::Label Label26{*this, "Label26"};   // Pris inkl, total including VAT after the rebate
    forms::Label Label11{*this, "Label11"};   // Moms
    forms::Label Label64{*this, "Label64"};   // Rabatt inkl: "1" prices include VAT, "0" not; hidden
    forms::Label Label67{*this, "Label67"};   // Rabatt eks: "1" the line percent is a mark-up; hidden

    // ---------------------------------------------------- the 18 lines
    forms::ControlArray<forms::TextBox> g{*this, "g", kLines};   // text, i0..i17, at most 50 characters
    forms::ControlArray<forms::TextBox> d{*this, "d", kLines};   // quantity, d0..d17
    forms::ControlArray<forms::TextBox> c{*this, "c", kLines};   // unit price, c0..c17
    forms::ControlArray<forms::TextBox> b{*this, "b", kLines};   // rebate or mark-up percent, b0..b17
    forms::ControlArray<forms::Label> e{*this, "e", kLines};     // line sum excluding VAT, not stored
    forms::ControlArray<forms::TextBox> a{*this, "a", kLines};   // VAT percent, d20..d37
    forms::ControlArray<forms::Label> f{*this, "f", kLines};     // line sum including VAT, not stored

    // ------------------------------------------------ computed, unbound
    forms::Label Label19{*this, "Label19"};   // rebate amount excluding VAT; empty without a rebate
    forms::Label Label22{*this, "Label22"};   // rebate amount including VAT
    forms::Label Label31{*this, "Label31"};   // whole kronor of the amount to pay ("#####0"); hidden
    forms::Label Label33{*this, "Label33"};   // öre of the amount to pay, two digits; hidden
    forms::Label Label44{*this, "Label44"};   // rounding difference when öre rounding is on; hidden
    forms::Label Label66{*this, "Label66"};   // the rounding difference, on or off; hidden
    forms::Label Label37{*this, "Label37"};   // caption of the percent column: "Rabatt %" / "Påslag %"

    // ------------------------------------------------ hidden flags
    forms::Label Label24{*this, "Label24"};   // finnFakturanr: the number of the document being saved
    forms::Label Label30{*this, "Label30"};   // dokumenttype: "1" to "10", set before printing
    forms::Label Label59{*this, "Label59"};   // utenGiro: "Nei" the captioned giro variant; "" the fill-in
    forms::Label Label62{*this, "Label62"};   // nyttNummer: "1" or "3", the series rule of a new document
    forms::Label Label63{*this, "Label63"};   // kopiStatus: "P" or "I" while a reminder copy prints
    // Working labels of the page layouts; the editor neither sets nor reads them.
    forms::Label Label38{*this, "Label38"};
    forms::Label Label39{*this, "Label39"};
    forms::Label Label40{*this, "Label40"};
    forms::Label Label41{*this, "Label41"};
    forms::Label Label42{*this, "Label42"};
    forms::Label Label43{*this, "Label43"};
    forms::Label Label45{*this, "Label45"};
    forms::Label Label50{*this, "Label50"};
    forms::Label Label51{*this, "Label51"};
    forms::Label Label52{*this, "Label52"};
    forms::Label Label53{*this, "Label53"};
    // The post-code book's found record (Data6): Postnr and Sted.
    forms::Label Label54{*this, "Label54"};
    forms::Label Label57{*this, "Label57"};

    // ------------------------------------------------ captions
    forms::Label Label1{*this, "Label1"};     // "Faktura nr:"
    forms::Label Label2{*this, "Label2"};     // "Status:"
    forms::Label Label3{*this, "Label3"};     // "Betalad:"
    forms::Label Label4{*this, "Label4"};     // "Namn:"
    forms::Label Label36{*this, "Label36"};   // "Kundnr:", shown with Text16
    forms::Label Label5{*this, "Label5"};     // "Adress:"
    forms::Label Label6{*this, "Label6"};     // "Adress 2:"
    forms::Label Label7{*this, "Label7"};     // "Postnr:"
    forms::Label Label8{*this, "Label8"};     // "Ort:"
    forms::Label Label9{*this, "Label9"};     // "Referens:"
    forms::Label Label10{*this, "Label10"};   // "Email:"
    forms::Label Label12{*this, "Label12"};   // "Vår ref.:"
    forms::Label Label48{*this, "Label48"};   // "Leverans:"
    forms::Label Label49{*this, "Label49"};   // "Klicka här för samma adress som postadressen."
    forms::Label Label46{*this, "Label46"};   // "Adress:" (delivery)
    forms::Label Label47{*this, "Label47"};   // "Postnr:" (delivery)
    forms::Label Label55{*this, "Label55"};   // "Ort:" (delivery)
    forms::Label Label56{*this, "Label56"};   // "Leveransdatum:"
    forms::Label Label58{*this, "Label58"};   // "Klicka här för lev. datum"
    forms::Label Label14{*this, "Label14"};   // "Faktura datum:"
    forms::Label Label16{*this, "Label16"};   // "Förfallodatum:"
    forms::Label Label18{*this, "Label18"};   // "Betalningstid:"
    forms::Label Label35{*this, "Label35"};   // "Påmin. datum:"
    forms::Label Label60{*this, "Label60"};   // "Förfall Påmin.:"
    forms::ControlArray<forms::Label> Label27{*this, "Label27", 2};   // "Antal", "Produkt / Tjänst"
    forms::Label Label20{*this, "Label20"};   // "Enhetspris"
    forms::Label Label21{*this, "Label21"};   // "Totalt exkl. moms"
    forms::Label Label23{*this, "Label23"};   // "Moms"
    forms::Label Label25{*this, "Label25"};   // "Totalt inkl. moms"
    forms::Label Label15{*this, "Label15"};   // "Rabatt i %:"
    forms::Label Label28{*this, "Label28"};   // "Rabatt i kr:"
    forms::Label Label29{*this, "Label29"};   // "Summa exkl.:"
    forms::Label Label32{*this, "Label32"};   // "inkl. moms:"
    forms::Label Label34{*this, "Label34"};   // "Moms:"

    // ------------------------------------------------ check boxes (unbound)
    forms::CheckBox Check1{*this, "Check1"};   // paid
    forms::CheckBox Check2{*this, "Check2"};   // delivery address = postal address
    forms::CheckBox Check3{*this, "Check3"};   // delivery date = invoice date

    // ------------------------------------------------ buttons
    forms::CommandButton Command1{*this, "Command1"};     // "Ny"
    forms::CommandButton Command14{*this, "Command14"};   // "Kopiera"
    forms::CommandButton Command15{*this, "Command15"};   // "Kreditfaktura"
    forms::CommandButton Command7{*this, "Command7"};     // "Skriv Ut - Faktura"; medlemsmodus: "Medlems Fakturering"
    forms::CommandButton Command2{*this, "Command2"};     // "Skriv Ut - Mer"
    forms::CommandButton Command4{*this, "Command4"};     // "Hämta in Kund"
    forms::CommandButton Command5{*this, "Command5"};     // "Lägg till Produkt"
    forms::CommandButton Command6{*this, "Command6"};     // "Gå till Kund"
    forms::CommandButton Command8{*this, "Command8"};     // "Sök"
    forms::CommandButton Command9{*this, "Command9"};     // "Tillbaka"
    forms::CommandButton Command13{*this, "Command13"};   // "<<-"
    forms::CommandButton Command11{*this, "Command11"};   // "<-"
    forms::CommandButton Command10{*this, "Command10"};   // "->"
    forms::CommandButton Command12{*this, "Command12"};   // "->>"
    // The number search, hidden until "Sök" shows it.
    forms::Label Label13{*this, "Label13"};               // "Sök Faktura"
    forms::TextBox Text10{*this, "Text10"};
    forms::CommandButton Command3{*this, "Command3"};     // "Sök Faktura"

    // ------------------------------------------------ menu bar
    // The windows over the open document that no button opens: the document
    // chooser, the cash-on-delivery letter and the interest calculation.
    forms::Menu mnuVerktyg{*this, "mnuVerktyg", "&Verktyg"};
    forms::Menu mnuFakturere{*this, "mnuFakturere", "&Fakturere...", &mnuVerktyg};
    forms::Menu mnuBrevoppkrav{*this, "mnuBrevoppkrav", "&Brevoppkrav...", &mnuVerktyg};
    forms::Menu mnuRenteberegning{*this, "mnuRenteberegning", "&Renteberegning...", &mnuVerktyg};
    forms::Menu mnuSalgsstatistikk{*this, "mnuSalgsstatistikk", "&Salgsstatistikk...", &mnuVerktyg};

    // The help box, made last so that it lies over every other control.
    forms::TextBox Text20{*this, "Text20"};
    common::HoverHelp help{Text20};

    // The caption of Command7 that marks member invoicing (medlemsmodus).
    static constexpr const char* kMemberMode = "Medlems Fakturering";

    // -------------------------------------------- public procedures
    // Recomputes the open document: zero cells, default VAT, the two
    // per-document flags, line sums, document rebate, totals, dates, paid
    // flag and the amount to pay. Stops silently at the first failure.
    void regne();
    // The invoice date and due date only; always replaces the due date.
    void regne2();
    // The caption of the percent column from Rabatt eks (or the settings
    // while a new order has none).
    void TextPaaslag();
    // Makes the 18 lines fit for writing: every empty quantity, price,
    // percent and VAT cell becomes "0". A cell that holds 0 as stored (the
    // recalculation empties the zeros a save wrote) shows it again as
    // stored, so a document that was only looked at is not written again.
    void NollAut();
    // The line repair of a failed save: "0" cells of lines without text are
    // emptied, and a text line with quantity and price "0" loses its numbers
    // and sums.
    void NollBort();
    // Moves the number series on after the open document was saved.
    void lagreForm6();

    // The save of the open document. The save site runs the name test first
    // (harNavn / visBlanktNavn). Then: finnFakturanr, NollAut, write, re-read
    // Data1, find the document again by its number (raises when no record
    // carries it), edit, regne, lagreForm6 and, with a name and
    // Registration::WithCustomer, lagreKunde. Raises RuntimeError on any
    // failure; the save site then calls lagringFeilet. Before a move to
    // another document (common::Next::Move), a document with nothing to
    // write is not read again (common::writeAndFindAgain).
    void lagreFaktura(Registration registration = Registration::WithCustomer, common::Next next = common::Next::Stay);
    // The same save without the number series and the customer register,
    // for the windows that store a document that is already numbered and
    // registered (reminders, their copies): finnFakturanr, NollAut, write,
    // re-read, find again by the number (raises when not found), edit,
    // regne.
    void lagreDokument(common::Next next = common::Next::Stay);
    // The registration of the open document's customer in the customer
    // register Form8 (loaded hidden): found by exact name or added, the
    // document number put into its nummerliste. Raises on failure.
    void lagreKunde();
    // The name test of the save sites: false when the name is empty.
    bool harNavn() const;
    // The blank-name notice FormMsgF52 of a save site.
    void visBlanktNavn(NameCaption caption);
    // The error path of a save site, called where the save's error is
    // caught: NollBort, then FormMsgF5, or for a number typed into Text8
    // that another document carries the notice naming it, with Text8
    // selected (visUpptagetNummer), or for a document another program
    // changed or removed meanwhile the one question and its answer carried
    // out (common::tellChangedDocument), which it returns. Nothing typed is
    // dropped but by the user's answer.
    data::WayOn lagringFeilet();
    // The same for the commands that are otherwise silent: a taken number,
    // another program's change and a date box that holds no date are told
    // as every save tells them, anything else not at all.
    data::WayOn stegFeilet();
    // The open document written before a step of the editor goes elsewhere
    // (a new document, a copy, a credit note, the customer register):
    // NollAut, then the write; a failure told by lagringFeilet, or, Quietly,
    // by stegFeilet. True when the step goes on: the document written, or,
    // after another program's change, stored as a new document
    // (data::stepGoesOn); read anew or kept, the step stops there.
    enum class Told { ByNotice, Quietly };
    bool skrivForSteg(Told told);
    // The same before a search takes the editor to another document: what
    // was typed written as the search's re-reading of the table writes it,
    // a failure told Quietly.
    bool skrivForSok();
    void visUpptagetNummer();
    // For a save site that is otherwise silent: the notice of a taken
    // number, when that is the error being handled; false for any other.
    bool visUpptagetNummerVedFeil();
    // Drops the user's pending changes to the open document: its bound
    // fields show it as stored again (a new document not yet written is
    // dropped and the editor returns to the one before); past the end of the
    // table the last document becomes current. Raises on failure.
    void forkastEndringer();

    // Adds and numbers a new document: NollAut, write, re-read, the last
    // record's number, add, the number from the series (nyttNummer set).
    // Raises on failure.
    void tildelFakturanr();
    // The same without writing the open document first: the new document
    // after the last one, numbered from the series.
    void leggTilNummerert();
    // Presets the document tildelFakturanr added: our reference, payment
    // days, empty sums, unpaid, the status given, the two boxes cleared,
    // regne. Raises on failure.
    void nyFakturaStandard(const std::string& statusText);

    // Prints the open document as the kind in dokumenttype (Label30): the
    // printer dialog, one page layout per copy, then the status step. Only a
    // completed print moves the status; the outcome says how it ended.
    PrintOutcome Fakt();
    // Prints the open document once, without a dialog and without a status
    // change (batch printing).
    PrintOutcome faktdeskjet();

    // Copies and credit notes of the open document. kopier and kopierMedlem
    // answer whether the copy was made and stands open, numbered and not
    // yet saved; false after their notice (a blank name, a failed copy).
    bool kopier();
    bool kopierMedlem();
    void KreditfakturaKopier();

    // Brings the document numbered `number` into the editor (shown or not):
    // the table re-read (the open document is written first), the document
    // found and edited, the sums emptied, regne, TextPaaslag. When no
    // document carries the number it returns false and the editor stays on
    // the document it showed, recalculated; the caller reports it.
    bool hentDokument(std::int32_t number);
    // Opens the editor on the last document of fakt, in the table's order,
    // edited and recalculated (the main menu's "Fakturor").
    void visSisteDokument();

    // The open document's header and lines as the pickers and the customer
    // registration see them, with regne as its recalculation.
    customers::DocumentTarget target();

    // The 36 line-sum labels e and f emptied.
    void tomLinjesummer();
    // The lines as the line rules both editors share see them.
    common::DocumentLines lines() { return {g, d, c, b, a, e, f}; }
    // Whether the open document counts as printed.
    bool erUtskrevet() const { return isPrinted(Text17.text()); }
    // The Ctrl-key flags of the editor's filtered fields.
    common::CtrlShortcuts& ctrlKeys() { return ctrlKeys_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    // Every close writes the open document first: one another program
    // changed or removed meanwhile is told by the one question, and the
    // editor stays open while the user keeps what was typed; a date box
    // holding no date keeps it open at the box, told once as every save
    // tells it (common::showRefusedDate), the close box too. Another
    // failure is told by the data control's write as the window closes.
    void Form_QueryUnload(bool& cancel, bool byUser) override;

private:
    // How a number search was started: its not-found notice differs.
    enum class SearchStart { Button, Enter };

    void layOut();
    void bindFields();
    void wireFields();       // header_fields.cpp, with the date fields
    void wireLines();        // line_entry.cpp
    void wireCommands();     // editor_commands.cpp
    void wireHelp();         // editor_help.cpp

    void Check1_Click();
    void Check2_Click();
    void Check3_Click();

    // Saving and browsing (document_save.cpp).
    void skrivApenPost();
    // The open document as the answer to another program's change sees it.
    common::OpenDocument apenPost();
    void bla(data::DataControl::Arrow arrow);
    void visSok(bool show);
    void sokFaktura(SearchStart start);

    // Commands (editor_commands.cpp).
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command14_Click();
    void Command15_Click();

    // Line entry (line_entry.cpp).
    void numberCellKeyPress(forms::TextBox& cell, const char* code, int row, int& keyAscii);
    void numberCellLostFocus(forms::TextBox& cell, const char* code, int row);
    void lineTextLostFocus(int row);

    // Header fields (header_fields.cpp).
    void Text1_KeyPress(int& keyAscii);
    void Text5_KeyPress(int& keyAscii);
    void Text5_LostFocus();
    void Text12_KeyPress(int& keyAscii);
    void Text12_LostFocus();
    void dateKeyPress(forms::TextBox& field, forms::Control* next, bool filtered, bool emptyOrBlankPasses,
                      int& keyAscii);
    void Text6_LostFocus();
    void Text7_LostFocus();
    void Text22_LostFocus();
    // Whether a notice of the date boxes' own checks stands on the screen:
    // the date-key notice of a key typed, or the date-format notice of
    // Enter or of a box left.
    bool datoMeldingVises();

    // The document's two flags as its lines are summed (document_recalculation.cpp):
    // the price basis (none while Rabatt inkl is neither "0" nor "1") and
    // the meaning of the line percents.
    std::optional<common::PriceBasis> linePriceBasis() const;
    common::PercentMode linePercentMode() const;

    common::TooLargeFigures tooLarge_{"5-"};
    common::CtrlShortcuts ctrlKeys_;
};

// The editor a window acts on. A window left open after the editor closed
// acts on no document and does not load the editor again: it is closed and
// null returned.
Form5* editorOrClose(forms::Form& window);

} // namespace zk::invoicing
