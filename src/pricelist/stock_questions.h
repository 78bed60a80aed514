// The stock questions: before the open document of the invoice editor is
// printed on an ordinary printer, a small window asks whether the stock of
// the price list is to be reduced by the quantities on the document.
// Whatever the answer, it prints the document; "Ja" then reduces the stock
// of every product named on the document's lines (minskeLager).
//
//   Form12  invoice or cash invoice (after the print dialog's save); saves
//   Form43  order confirmation; saves nothing
//   Form26  cash on delivery; sets the status "F" and saves
//   Form27  receipt; sets the paid flag and the status "F" and saves
//
// Only a completed print moves anything on: after a cancelled printer dialog
// or a failed print (which the print dispatcher reports) the stock, the
// status, the paid flag and the document stay as they were.
//
// After a completed print the document is saved (where the question saves)
// and the stock reduced in one transaction of fakt.mdb, which holds both, so
// that what is stored of the document and of the stock say the same, also
// when the program is cut off between them: a save that fails is told as
// what it is (the storage-failure texts), the document's status and paid
// flag go back to what they were before the print, and the stock is left
// alone. The stock of all the document's products is reduced together too.
//
// The stock is reduced through the stock receipt window Form11, loaded
// hidden as a work area (or the open one), and closed again at the end. A
// product whose stock is no number, or cannot be written, is passed over,
// the others are reduced, and the products passed over are named afterwards.
//
// Errors: any other failure ends the answer where it stands; the question
// and the work area close all the same.
#pragma once

#include "platform/forms/application.h"

#include <functional>
#include <string>
#include <vector>

namespace zk::invoicing {
class Form5;
}

namespace zk::pricelist {

// Reduces the stock of the products on the open document's lines: for each
// line with a text, a quantity and a price, the product whose name equals
// the text (letter case aside) loses the quantity; a line that names no
// product changes nothing. Stocks may become negative; a negative quantity
// raises the stock. Needs Form11 loaded. A product whose stock (or the
// line's quantity) is no number, or whose new stock cannot be written, is
// passed over and the others are reduced; returns those passed over, each
// named with the reason ("Trasig (lagret är inget tal)"). Raises when the
// products cannot be looked up.
std::vector<std::string> minskeLager(forms::Application& app);

// The stock of the open document reduced through the work area Form11
// (loaded for it, closed again after), every product in one transaction,
// and the products passed over told in FormMsgF54.
void reduceStockAndTell(forms::Application& app);

// The editor's status and paid flag as they stood before a print.
struct StateBeforePrint {
    std::string status;
    std::string paid;
};
StateBeforePrint stateBeforePrint(const invoicing::Form5& editor);

// After a completed print: stores the printed document with `save`. When
// that fails the user is told that the document was printed but could not
// be stored, why (the storage-failure texts), and `unchanged` (what stays as
// it was); the editor's status and paid flag go back to `before`, so that
// nothing stored follows the print. False then.
bool savePrinted(invoicing::Form5& editor, const StateBeforePrint& before, const std::function<void()>& save,
                 const std::string& unchanged);
// savePrinted with the stock of the document reduced in the same
// transaction: both stored, or (told as savePrinted tells it) neither. The
// products passed over are told once both are stored.
bool savePrintedAndReduceStock(invoicing::Form5& editor, const StateBeforePrint& before,
                               const std::function<void()>& save, const std::string& unchanged);

// What the four questions share: the question, "Ja" and "Nej"/"Nei".
class StockQuestion : public forms::Form {
public:
    forms::Label Label1{*this, "Label1"};             // the question
    forms::CommandButton Command1{*this, "Command1"};   // "Ja"
    forms::CommandButton Command2{*this, "Command2"};   // "Nej" / "Nei"

protected:
    // What an answer does, in this order: hide the question; set the kind
    // of document and print; with "Ja" and a completed print reduce the
    // stock; then the question's own status and paid changes and the save.
    struct Steps {
        bool hides;
        bool setsStatus;          // status "F" after the print
        bool setsPaid;            // paid "Ja" after the print
        bool saves;
    };
    StockQuestion(forms::Application& app, std::string name, const std::string& caption, const std::string& question,
                  const char* no, Steps steps);
    void Form_Load() override;
    // The kind of document to print, in the editor's dokumenttype.
    virtual std::string documentKind() const = 0;

private:
    void answer(bool reduceStock);
    Steps steps_;
};

class Form12 : public StockQuestion {
public:
    explicit Form12(forms::Application& app);
    // The print dialog's answer to "Skriv ut som Kontantfaktura ?", recorded
    // before it shows this question: a cash invoice is printed as kind 4.
    void setCashInvoice(bool cash) { cash_ = cash; }

protected:
    std::string documentKind() const override { return cash_ ? "4" : "1"; }

private:
    bool cash_ = false;
};

class Form43 : public StockQuestion {
public:
    explicit Form43(forms::Application& app);

protected:
    std::string documentKind() const override { return "6"; }
};

class Form26 : public StockQuestion {
public:
    explicit Form26(forms::Application& app);

protected:
    std::string documentKind() const override { return "5"; }
};

class Form27 : public StockQuestion {
public:
    explicit Form27(forms::Application& app);

protected:
    std::string documentKind() const override { return "4"; }
};

} // namespace zk::pricelist
