// The quote editor "Offert": one quote of table fakt in c:\Tavrino\Tilbud.mdb
// at a time, its header, its 18 lines and its totals, kept open for editing
// as the current record of Data1.
//
// A quote has the record of an invoice, with other meanings in places:
// Betalt is whether the customer accepted it, Forfallsdato the last day it
// is valid (typed, never computed), and Rabatt eks / Rabatt inkl hold the
// amounts of its document rebate. Its line percent is always a rebate, and
// whether prices include VAT is read from the settings at every
// recalculation, never kept in the quote.
//
// The window is also the holder of the open quote for the windows around
// it: the customer and product pickers write into its fields, the print
// choice and the e-mail window print it through its page layouts, and the
// dialog that turns it into an invoice reads it and saves it.
//
//   not loaded --"Offert" of the main menu--> last quote, in editing,
//   recalculated --browse / search--> another quote --"Ny Offert" or
//   "Kopiera"--> a new quote, not yet written (written by the next save,
//   move or the window's close) --"Tillbaka" / "Gå till Kund"--> saved,
//   customer registered, not loaded
//
// Errors: regne2 and the field handlers stop silently at their first
// failure and keep what they wrote. The saves raise on any failure; the
// buttons then repair the lines and show FormMsgF5.
#pragma once

#include "common/document_editor.h"
#include "common/document_lines.h"
#include "common/help_box.h"
#include "common/key_filters.h"
#include "common/line_delete_question.h"
#include "customers/document_registration.h"
#include "customers/document_target.h"
#include "invoicing/print/print_page.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zk::quotes {

inline constexpr int kLines = common::kDocumentLines;

class Form3005 : public forms::Form {
public:
    explicit Form3005(forms::Application& app);

    // ---------------------------------------------------------------- data
    data::DataControl Data1{*this, "Data1"};   // fakt of C:\Tavrino\Tilbud.MDB: the open quote
    data::DataControl Data6{*this, "Data6"};   // Postnrba of C:\Tavrino\POSTNR5.MDB, read only

    // ------------------------------------------------------ header (bound)
    forms::TextBox Text8{*this, "Text8"};     // Fakturanr, the quote number
    forms::TextBox Text9{*this, "Text9"};     // Betalt: accepted, "Ja" or "Nej"; locked
    forms::TextBox Text13{*this, "Text13"};   // vref, our reference
    forms::TextBox Text1{*this, "Text1"};     // Navn
    forms::TextBox Text2{*this, "Text2"};     // Adresse
    forms::TextBox Text3{*this, "Text3"};     // Adresse2
    forms::TextBox Text4{*this, "Text4"};     // Postnr
    forms::TextBox Text11{*this, "Text11"};   // Sted
    forms::TextBox Text15{*this, "Text15"};   // Kontakt, the customer's reference
    forms::TextBox Text25{*this, "Text25"};   // Email
    forms::TextBox Text19{*this, "Text19"};   // Ladr, delivery address
    forms::TextBox Text21{*this, "Text21"};   // Lpostnr
    forms::TextBox Text18{*this, "Text18"};   // Lsted
    forms::TextBox Text16{*this, "Text16"};   // Kundnr, shown when customer numbers are used
    forms::TextBox Text6{*this, "Text6"};     // Fakturadato: the quote date
    forms::TextBox Text7{*this, "Text7"};     // Forfallsdato: valid until
    forms::TextBox Text22{*this, "Text22"};   // Levdato, one blank when there is none
    forms::TextBox Text5{*this, "Text5"};     // Rabatt, the rebate in percent on the whole quote

    // Totals, bound and written by regne2.
    forms::Label Label19{*this, "Label19"};   // Rabatt eks: rebate amount excluding VAT
    forms::Label Label22{*this, "Label22"};   // Rabatt inkl: rebate amount including VAT
    forms::Label Label17{*this, "Label17"};   // Pris eks: total excluding VAT after the rebate
    forms::Label Label11{*this, "Label11"};   // Moms
    forms::Label Label26{*this, "Label26"};   // Pris inkl: total including VAT after the rebate

    // ---------------------------------------------------- the 18 lines
    forms::ControlArray<forms::TextBox> g{*this, "g", kLines};   // text, i0..i17
    forms::ControlArray<forms::TextBox> d{*this, "d", kLines};   // quantity, d0..d17
    forms::ControlArray<forms::TextBox> c{*this, "c", kLines};   // unit price, c0..c17
    forms::ControlArray<forms::TextBox> b{*this, "b", kLines};   // rebate percent, b0..b17
    forms::ControlArray<forms::Label> e{*this, "e", kLines};     // line sum excluding VAT
    forms::ControlArray<forms::TextBox> a{*this, "a", kLines};   // VAT percent, d20..d37
    forms::ControlArray<forms::Label> f{*this, "f", kLines};     // line sum including VAT

    // ------------------------------------------------ computed, unbound
    forms::Label Label31{*this, "Label31"};   // whole kronor of the total to pay ("#####0"); hidden
    forms::Label Label33{*this, "Label33"};   // its öre, two digits; hidden
    forms::Label Label44{*this, "Label44"};   // the öre rounding, empty when it is off; hidden
    forms::Label Label24{*this, "Label24"};   // the number of the quote being saved; hidden
    // Work fields of the page layouts.
    forms::Label Label30{*this, "Label30"};
    forms::Label Label38{*this, "Label38"};
    forms::Label Label39{*this, "Label39"};
    forms::Label Label40{*this, "Label40"};
    forms::Label Label41{*this, "Label41"};
    forms::Label Label42{*this, "Label42"};

    // ------------------------------------------------ captions
    forms::Label Label1{*this, "Label1"};     // "Nummer:"
    forms::Label Label12{*this, "Label12"};   // "Accepterad?:"
    forms::Label Label29{*this, "Label29"};   // "Vår ref.:"
    forms::Label Label2{*this, "Label2"};     // "Namn:"
    forms::Label Label3{*this, "Label3"};     // "Adress:"
    forms::Label Label4{*this, "Label4"};     // "Adress 2:"
    forms::Label Label5{*this, "Label5"};     // "Postnr:"
    forms::Label Label6{*this, "Label6"};     // "Ort:"
    forms::Label Label14{*this, "Label14"};   // "Referens:"
    forms::Label Label65{*this, "Label65"};   // "Email:"
    forms::Label Label48{*this, "Label48"};   // "Leverans:"
    forms::Label Label49{*this, "Label49"};   // "Klicka här för samma adress som postadressen."
    forms::Label Label46{*this, "Label46"};   // "Adress:" (delivery)
    forms::Label Label47{*this, "Label47"};   // "Postnr:" (delivery)
    forms::Label Label55{*this, "Label55"};   // "Ort:" (delivery)
    forms::Label Label36{*this, "Label36"};   // "Kundnr:", shown with Text16
    forms::Label Label7{*this, "Label7"};     // "Offert datum:"
    forms::Label Label8{*this, "Label8"};     // "Giltig till:"
    forms::Label Label56{*this, "Label56"};   // "Leveransdatum:"
    forms::Label Label58{*this, "Label58"};   // "Klicka här för lev. datum"
    forms::ControlArray<forms::Label> Label27{*this, "Label27", 2};   // "Antal", "Produkt / Tjänst"
    forms::Label Label34{*this, "Label34"};   // "Enhetspris"
    forms::Label Label37{*this, "Label37"};   // "Rabatt %"
    forms::Label Label20{*this, "Label20"};   // "Totalt exkl. moms"
    forms::Label Label9{*this, "Label9"};     // "Moms"
    forms::Label Label10{*this, "Label10"};   // "Totalt inkl. moms"
    forms::Label Label15{*this, "Label15"};   // "Rabatt i %:"
    forms::Label Label16{*this, "Label16"};   // "Rabatt i kr:" (excluding VAT)
    forms::Label Label21{*this, "Label21"};   // "Rabatt i kr:" (including VAT)
    forms::Label Label25{*this, "Label25"};   // "Moms:"
    forms::ControlArray<forms::Label> Label18{*this, "Label18", 2};   // "Summa exkl.:", "inkl. moms:"
    forms::Label Label28{*this, "Label28"};   // "Bläddra mellan offerter"

    // ------------------------------------------------ check boxes (unbound)
    forms::CheckBox Check1{*this, "Check1"};   // accepted
    forms::CheckBox Check2{*this, "Check2"};   // delivery address = postal address
    forms::CheckBox Check3{*this, "Check3"};   // delivery date = quote date

    // ------------------------------------------------ buttons
    forms::CommandButton Command1{*this, "Command1"};     // "Ny Offert"
    forms::CommandButton Command14{*this, "Command14"};   // "Kopiera"
    forms::CommandButton Command2{*this, "Command2"};     // "Skapa Faktura"
    forms::CommandButton Command7{*this, "Command7"};     // "Skriv Ut"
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
    forms::Label Label13{*this, "Label13"};               // "Sök:"
    forms::TextBox Text10{*this, "Text10"};
    forms::Label Label35{*this, "Label35"};               // "Tryck Enter"

    // The help box, made last so that it lies over every other control.
    forms::TextBox Text20{*this, "Text20"};
    common::HoverHelp help{Text20};

    // -------------------------------------------- public procedures
    // Recomputes the open quote: tidies the lines, gives new lines the
    // default VAT, the line sums, the totals after the document rebate, an
    // empty quote date, the accepted flag and the total to pay in kronor
    // and öre. Stops silently at the first failure.
    void regne2();
    // Empty quantity, price, rebate and VAT cells become "0" before a write.
    void NollAut2();
    // Copies the open quote into a new one ("Kopiera").
    void kopierT();
    // One copy of the open quote on the Swedish or the Norwegian quote page
    // (quote_page.h), on the printer in force, as one document; a copy that
    // fails is discarded and the result says why.
    invoicing::CopyResult TilbudArialSE();
    invoicing::CopyResult TilbudArial();

    // The opener of the main menu's "Offert": the editor shown on the last
    // quote, in editing, its sums emptied and recalculated.
    void visSisteTilbud();
    // Brings the quote numbered `number` into the editor (shown or not): the
    // table re-read (the open quote is written first), the quote found and
    // edited, the sums emptied, regne2. When no quote carries the number it
    // returns false and the editor stays on the quote it showed,
    // recalculated; the caller reports it (quotes/open_quote.h).
    bool hentTilbud(std::int32_t number);
    // The save of the open quote: Label24 takes the number, NollAut2, the
    // quote is written, found again by its number (raises when no record
    // carries it), edited and recalculated. Raises on any failure.
    void lagreApentTilbud();
    // The customer of the open quote registered in the customer register
    // with the quote's number (the e-mail address included); a full list of
    // numbers is reported. Raises on failure.
    void registrerKunde();
    // The error path of a failed save, where its error is caught: the zeros
    // NollAut2 wrote go again (the line repair), then FormMsgF5, or for a
    // number typed into Text8 that another quote carries the notice naming
    // it, with Text8 selected (visUpptagetNummer). Any write of the open
    // quote refuses such a number. A quote another program changed or
    // removed meanwhile is told by the one question and the answer carried
    // out (common::tellChangedDocument), which it returns.
    data::WayOn lagringFeilet();
    // The write of a step of the editor that goes elsewhere (write: the
    // open quote as the step writes it; a move, a new quote, a copy, the
    // customer register, an invoice), a failure told by lagringFeilet. True
    // when the step goes on: the quote written, or, after another program's
    // change, stored as a new quote or (AfterReadAnew::GoOn, "Tillbaka")
    // read anew (data::stepGoesOn); otherwise the step stops there.
    bool skrivForSteg(const std::function<void()>& write,
                      data::AfterReadAnew afterReadAnew = data::AfterReadAnew::Stop);
    // The open quote, its empty number cells zero-filled, written as "Ny
    // Offert" and "Kopiera" write it.
    void skrivApentTilbud();
    // Before the number search takes the editor to another quote: what was
    // typed written as the search's re-reading of the table writes it. A
    // failure is told only when it is a taken number or another program's
    // change; true when the search goes on (as skrivForSteg).
    bool skrivForSok();
    void visUpptagetNummer();
    // For an error path that shows FormMsgF5 without the line repair: the
    // notice of a taken number when that is the error; false otherwise.
    bool visUpptagetNummerVedFeil();
    // The name test of the saving buttons: false, with the blank-name
    // notice, when the name is empty. A name of blanks passes.
    enum class BlankName { Plain, BeforeSaving };
    bool harNavn(BlankName message);

    // The open quote's header and lines as the pickers and the customer
    // registration see them (no payment days), with regne2 as its
    // recalculation.
    customers::DocumentTarget target();

    // The 36 line-sum labels emptied.
    void tomLinjesummer();
    // The lines as the shared line rules see them.
    common::DocumentLines lines() { return {g, d, c, b, a, e, f}; }
    common::CtrlShortcuts& ctrlKeys() { return ctrlKeys_; }

protected:
    void Form_Load() override;
    // A quote whose changes cannot be written keeps the editor open, shown,
    // with its lines as typed and FormMsgF5, so that nothing typed is lost;
    // one another program changed or removed keeps it open while the user
    // keeps what was typed.
    void Form_QueryUnload(bool& cancel, bool byUser) override;

private:
    // The saved quote carries a mark that its customer is owed (lagreApentTilbud),
    // until registrerKunde has registered it.
    bool owesCustomer_ = false;

    void layOut();
    void layOutHeader();
    void layOutLines();
    void layOutCommands();
    void setTabOrder();
    void bindFields();
    void wireFields();      // quote_header.cpp
    void wireLines();       // quote_lines.cpp
    void wireCommands();    // quote_commands.cpp
    void wireHelp();        // quote_help.cpp

    void Check1_Click();
    void Check2_Click();
    void Check3_Click();

    // The price basis of the lines, read from the settings at every run
    // (quote_recalculation.cpp); none for a setting in neither list.
    std::optional<common::PriceBasis> linePriceBasis();

    // Commands (quote_commands.cpp).
    void nyttTilbud();
    // A new quote after the last one, numbered, the open quote not written.
    void leggTilNummerert();
    // The open quote as the answer to another program's change sees it.
    common::OpenDocument apentTilbud();
    // The settings, the customer register and the editor closed.
    void lukk();
    void visSok(bool show);
    void Command1_Click();
    void bla(data::DataControl::Arrow arrow);
    void Command8_Click();
    void sok();
    void Command6_Click();
    void Command9_Click();
    void Command4_Click();
    void Command5_Click();
    void Command7_Click();
    void Command2_Click();
    void Command14_Click();

    // Header fields (quote_header.cpp).
    void Text5_LostFocus();
    void Text8_LostFocus();
    void Text22_LostFocus();

    common::TooLargeFigures tooLarge_{"3005-"};
    common::CtrlShortcuts ctrlKeys_;
};

// The quote editor's line-delete question (common/line_delete_question.h).
class FormMsgF56a : public common::LineDeleteQuestion {
public:
    explicit FormMsgF56a(forms::Application& app);

protected:
    void deleteLine(int row) override;
};

} // namespace zk::quotes
