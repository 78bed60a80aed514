// The open document as a page layout reads it: the texts of the editor's
// controls at the moment a copy starts, unchanged (no trimming, dates as
// stored, amounts as the recalculation wrote them). A layout never reads the
// editor while it prints, so a page is one consistent picture of the
// document, and the blocks of a page can be tried on a document made up in a
// test without an editor.
//
// WorkFields are the editor's hidden labels that the layouts use to hand
// formatted amounts from one block of a page to the next; the engine writes
// them back into the editor when the copy ends, where they keep their last
// texts.
#pragma once

#include <array>
#include <string>

namespace zk::invoicing {

class Form5;

inline constexpr int kDocumentLines = 18;

// One of the 18 lines of a document: the cells as typed and the two line
// sums that the recalculation wrote.
struct DocumentLine {
    std::string text;       // g(j)   i0 .. i17
    std::string quantity;   // d(j)   d0 .. d17
    std::string price;      // c(j)   c0 .. c17
    std::string percent;    // b(j)   b0 .. b17, rebate or mark-up
    std::string vat;        // a(j)   d20 .. d37, VAT percent
    std::string net;        // e(j)   line sum excluding VAT
    std::string gross;      // f(j)   line sum including VAT
};

struct DocumentTexts {
    // What is printed, set by the caller of the print.
    std::string kind;              // Label30  dokumenttype, "1" .. "10"
    std::string giroVariant;       // Label59  utenGiro
    std::string copyStatus;        // Label63  kopiStatus, "I" or "P" on an invoice copy
    std::string percentMode;       // Label67  Rabatt eks, "1" = mark-ups
    std::string priceBasis;        // Label64  Rabatt inkl, "1" = prices include VAT

    std::string number;            // Text8    Fakturanr
    std::string customerName;      // Text1    Navn
    std::string address1;          // Text2    Adresse
    std::string address2;          // Text3    Adresse2
    std::string postCode;          // Text4    Postnr
    std::string town;              // Text11   Sted
    std::string deliveryAddress;   // Text19   Ladr
    std::string deliveryPostCode;  // Text21   Lpostnr
    std::string deliveryTown;      // Text18   Lsted
    std::string customerNumber;    // Text16   Kundnr
    std::string contact;           // Text15   Kontakt, the customer's reference
    std::string ourReference;      // Text13   vref
    std::string date;              // Text6    Fakturadato
    std::string dueDate;           // Text7    Forfallsdato
    std::string reminderDate;      // Text14   Purredato
    std::string deliveryDate;      // Text22   Levdato
    std::string newDueDate;        // Text23   Ladr2, of a reminder or collection notice
    std::string rebate;            // Text5    Rabatt, the document rebate as typed

    std::array<DocumentLine, kDocumentLines> lines;

    // Totals as the recalculation wrote them.
    std::string vat;               // Label11  Moms
    std::string totalExVat;        // Label17  Pris eks
    std::string totalIncVat;       // Label26  Pris inkl
    std::string rebateExVat;       // Label19
    std::string rebateIncVat;      // Label22
    std::string toPayKronor;       // Label31  whole kronor to pay
    std::string toPayOre;          // Label33  öre to pay, two digits ("00" with öre rounding)
    std::string roundingWhenOn;    // Label44  öre rounding, empty when rounding is off
    std::string rounding;          // Label66  öre rounding, always written
};

struct WorkFields {
    std::string Label38, Label39, Label40, Label41, Label42, Label43;
    std::string Label45, Label50, Label51, Label52, Label53;
};

// The open document of the editor, and the work fields it holds.
DocumentTexts readOpenDocument(Form5& editor);
WorkFields readWorkFields(Form5& editor);
void writeWorkFields(Form5& editor, const WorkFields& work);

} // namespace zk::invoicing
