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
// The stock is reduced through the stock receipt window Form11, loaded
// hidden as a work area (or the open one), and closed again at the end.
//
// Errors: any failure ends the answer where it stands, without a message;
// what was done stays (stocks already reduced keep their new values), the
// document is not saved, and the question and Form11 stay loaded.
#pragma once

#include "platform/forms/application.h"

namespace zk::pricelist {

// Reduces the stock of the products on the open document's lines: for each
// line with a text, a quantity and a price, the product whose name equals
// the text (letter case aside) loses the quantity; a line that names no
// product changes nothing. Stocks may become negative; a negative quantity
// raises the stock. Needs Form11 loaded; raises on the first failure.
void minskeLager(forms::Application& app);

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
