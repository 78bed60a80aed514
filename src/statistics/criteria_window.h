// The two criteria windows of the sales statistics, "Salgstatistikk per
// Produkt" (Form47) and "Salgstatistikk per Kunde" (Form51): the same
// controls, rules and computations, Form51 counting only the documents of
// the customer picked in it. Both derive from SalesCriteria.
//
//     Form48 "Produkt"/"Kunde" --> shown: "En produkt" and the dates ticked,
//       both dates today, no result area
//     "Finn Produkt" --> the product picker with its "Hent inn" --> Text6
//     "Velg Kunde" (Form51) --> the customer picker with "Hent Inn" --> Text22
//     "Finn" --> one product: the result area shown and filled
//            --> all products: one row per product in Statistikk, the
//                result list Form50 shown with its totals
//     "Nullstill" --> the result boxes emptied   "Skriv Ut" --> the result printed
//     "Tilbake" / Esc / close box --> closed with the pickers
//
// The check boxes come in two pairs, one product (Check3) or all (Check2),
// dates (Check6) or numbers (Check5): ticking one unticks the other of its
// pair, and "Finn" runs the one computation the ticked boxes name (none when
// a pair has nothing ticked).
//
// The computations read the documents through the holder Form49 and the
// prices through the product picker's price list, and change neither. A
// date range that is no date is told and nothing is computed; a document
// that cannot be read is left out and a product whose figures cannot be
// read or computed shows what could be, and both are told at the end of
// the run. A run that the disk or the file stopped is told as what stopped
// it, and stores nothing. "Fra nr:" and "til nr:" are read as the numbers
// they begin with (an empty box is 0).
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"
#include "statistics/sales_totals.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace zk::statistics {

class SalesCriteria : public forms::Form {
public:
    enum class Kind { PerProduct, PerCustomer };

    forms::Label Label1{*this, "Label1"};        // the heading
    // The product: "En produkt" or "Vis for alle produkter".
    forms::Label Label10{*this, "Label10"};      // "1."
    forms::Label Label9{*this, "Label9"};
    forms::Label Label11{*this, "Label11"};      // "2."
    forms::Label Label7{*this, "Label7"};
    forms::CheckBox Check3{*this, "Check3"};     // one product
    forms::Label Label8{*this, "Label8"};        // "En produkt"
    forms::CommandButton Command5{*this, "Command5"};
    forms::TextBox Text6{*this, "Text6"};        // the chosen product
    forms::CheckBox Check2{*this, "Check2"};     // all products
    // The range: invoice dates or numbers.
    forms::Label Label12{*this, "Label12"};      // "Velg periode. Dato eller fakturanr"
    forms::CheckBox Check6{*this, "Check6"};     // dates
    forms::Label Label3{*this, "Label3"};
    forms::TextBox Text2{*this, "Text2"};        // first date
    forms::Label Label4{*this, "Label4"};
    forms::TextBox Text4{*this, "Text4"};        // last date
    forms::CheckBox Check5{*this, "Check5"};     // numbers
    forms::Label Label6{*this, "Label6"};
    forms::TextBox Text3{*this, "Text3"};        // first number
    forms::Label Label2{*this, "Label2"};
    forms::TextBox Text1{*this, "Text1"};        // last number
    forms::CommandButton Command1{*this, "Command1"};   // "Finn"
    forms::CommandButton Command2{*this, "Command2"};   // "Tilbake"
    // The result of one product, hidden until the first one-product run.
    forms::Label Label5{*this, "Label5"};
    forms::TextBox Text13{*this, "Text13"};      // product
    forms::Label Label13{*this, "Label13"};
    forms::TextBox Text5{*this, "Text5"};        // quantity sold
    forms::Label Label15{*this, "Label15"};
    forms::TextBox Text9{*this, "Text9"};        // purchase price
    forms::Label Label14{*this, "Label14"};
    forms::TextBox Text7{*this, "Text7"};        // price
    forms::Label Label16{*this, "Label16"};
    forms::TextBox Text8{*this, "Text8"};        // profit per unit
    forms::Label Label18{*this, "Label18"};
    forms::TextBox Text11{*this, "Text11"};      // total cost
    forms::Label Label19{*this, "Label19"};
    forms::TextBox Text12{*this, "Text12"};      // total sales
    forms::Label Label17{*this, "Label17"};
    forms::TextBox Text10{*this, "Text10"};      // total profit
    forms::CommandButton Command6{*this, "Command6"};   // "Nullstill"
    forms::CommandButton Command3{*this, "Command3"};   // "Skriv Ut"
    // The work table and its row's fields, never shown.
    data::DataControl Data1{*this, "Data1"};     // Statistikk of fakt.mdb
    forms::TextBox Text14{*this, "Text14"};      // Totalkostnad
    forms::TextBox Text15{*this, "Text15"};      // Totalsalg
    forms::TextBox Text16{*this, "Text16"};      // Totalfortjeneste
    forms::TextBox Text17{*this, "Text17"};      // Antall
    forms::TextBox Text18{*this, "Text18"};      // Produkt
    forms::TextBox Text19{*this, "Text19"};      // Innpris
    forms::TextBox Text20{*this, "Text20"};      // Pris
    forms::TextBox Text21{*this, "Text21"};      // Fortjeneste

    Kind kind() const { return kind_; }

    // The computations "Finn" runs: every product of the price list into
    // the work table and the result list, or the product of Text6 into the
    // result area; by invoice date or by number.
    void alleProdukterDato();
    void alleProdukterNr();
    void enProduktDato();
    void enProduktNr();
    // The price list's current product (the product picker's record) over
    // the chosen documents, into the result boxes ("######.00").
    void summerProduktDato();
    void summerProduktNr();

protected:
    SalesCriteria(forms::Application& app, const char* name, Kind kind);

    // The design shared by both windows: the range block from `rangeTop`
    // down, "Finn" and "Tilbake" below it, and the result area.
    void placeRangeAndResults(int rangeTop);
    // The customer the documents must carry; none for Form47.
    virtual std::optional<std::string> customer() const { return std::nullopt; }
    // Closes the pickers this window opened.
    virtual void closePickers();

    void Form_Load() override;
    void Form_Unload() override;

private:
    struct Run;
    struct ProductRow;
    enum class By { Date, Number };
    static std::vector<ProductRow> priceList(data::Recordset& products);
    // The documents chosen by the boxes of the range; none (and the user
    // told) when a date is no date.
    std::optional<DocumentRange> rangeOf(By by);
    void allProducts(By by);
    void oneProduct(By by);
    void sumCurrentProduct(By by);
    // Fills the result boxes with a product's figures in `pattern`; false
    // when a figure could not be read or computed (left empty).
    bool showFigures(const std::string& name, const std::string& purchasePrice, const std::string& price,
                     const LineTotals& totals, const char* pattern);
    void tellProblems(const Run& run);
    // A run the disk or the file stopped (full, read-only, damaged, held
    // by another program) is told as what stopped it; other failures end
    // the run without a word.
    void tellStorageFailure(const std::exception& e);
    void tick(forms::CheckBox& box, forms::CheckBox& other);
    void Command1_Click();
    void Command3_Click();
    void Command6_Click();

    Kind kind_;
};

} // namespace zk::statistics
