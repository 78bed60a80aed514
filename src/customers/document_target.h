// What the pickers write into: the open document of the invoice editor
// Form5 or of the quote editor Form3005. The customer picker fills the
// header (name, addresses, contact, delivery address, e-mail, customer
// number, and in an invoice the payment days, which the due date follows);
// the product picker and the
// cost-calculation line fill one of the 18 lines and run the editor's
// recalculation.
//
// A picker asks for its target at the moment it writes: when that editor
// has been closed meanwhile there is none, and the picker writes nothing and
// closes (it never loads an editor hidden to write into its first document).
//
// The quote editor's side is one seam that the quote module fills when it
// is built: it registers a function that returns the open quote editor's
// fields, and its recalculation regne2.
//
//     customers::setQuoteEditorTarget([](forms::Application& app) -> std::optional<DocumentTarget> {
//         if (!app.isLoaded<Form3005>()) return std::nullopt;
//         auto& q = app.form<Form3005>();
//         return DocumentTarget{..., [&q] { q.regne2(); }};
//     });
#pragma once

#include "platform/forms/application.h"

#include <functional>
#include <optional>

namespace zk::customers {

struct DocumentTarget {
    // The header, as the invoice editor names its fields.
    forms::TextBox* Text1;     // Navn
    forms::TextBox* Text2;     // Adresse
    forms::TextBox* Text3;     // Adresse2
    forms::TextBox* Text4;     // Postnr
    forms::TextBox* Text11;    // Sted
    forms::TextBox* Text15;    // Kontakt
    forms::TextBox* Text19;    // Ladr
    forms::TextBox* Text21;    // Lpostnr
    forms::TextBox* Text18;    // Lsted
    forms::TextBox* Text25;    // Email
    forms::TextBox* Text16;    // Kundnr
    forms::TextBox* Text12;    // Betbet; null: the document has no payment days (a quote)
    // The lines: text, quantity, unit price and VAT percent, 0 to 17.
    forms::ControlArray<forms::TextBox>* g;
    forms::ControlArray<forms::TextBox>* d;
    forms::ControlArray<forms::TextBox>* c;
    forms::ControlArray<forms::TextBox>* a;
    // The editor's recalculation: regne, or regne2 of the quote editor.
    std::function<void()> recalculate;
    // Run after payment days were written into Text12: the due date follows
    // them (the invoice editor's regne2). Empty for a quote.
    std::function<void()> paymentDaysWritten = {};
};

// The invoice editor, while it is loaded.
std::optional<DocumentTarget> invoiceEditorTarget(forms::Application& app);
// The quote editor, while it is loaded and its module has registered it.
std::optional<DocumentTarget> quoteEditorTarget(forms::Application& app);

// The mark of quote mode in a picker's hidden Label15, written by the quote
// editor when it opens the picker.
inline constexpr const char* kQuoteMode = "Tilbud";
// What a picker writes into: the quote editor in quote mode, otherwise the
// invoice editor.
std::optional<DocumentTarget> documentTarget(forms::Application& app, bool quoteMode);

using TargetFinder = std::function<std::optional<DocumentTarget>(forms::Application&)>;
// The quote module's registration of its editor (see the top of this file).
void setQuoteEditorTarget(TargetFinder finder);

// The delivery address of the document takes its postal address: address,
// post code and town.
void copyPostalToDelivery(const DocumentTarget& document);

// The line-writer contract: the first line (0 to 17) whose text is exactly
// empty receives text, quantity and price, and the VAT when one is given;
// the rebate and every other cell keep what they hold. Then the editor
// recalculates, also when no line was free. Returns the line written, or -1.
int writeLine(const DocumentTarget& target, const std::string& text, const std::string& quantity,
              const std::string& price, const std::string* vat = nullptr);

} // namespace zk::customers
