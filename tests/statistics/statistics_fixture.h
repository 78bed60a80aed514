// A delivered installation whose price list and documents are replaced by
// a small fixture with totals worked out by hand, the clock on 2026-03-10,
// and the statistics windows opened from their chooser as a user would.
//
// The price list, in name order:
//     Konsultation     Innpris ""      Pris "650"
//     Målarfärg 10 l   Innpris "520"   Pris "890"
//     Pensel 50 mm     Innpris "35"    Pris "69"
//     Täckpapp         Innpris "89,50" Pris "149"
//
// The documents (number, customer, invoice date: text × quantity @ price
// less percent):
//     10001 Alfa AB  2026-03-01  Pensel 3 @ 69; Målarfärg 2 @ 890 less 10 %
//     10002 Beta AB  2026-03-05  Pensel 10 @ 65; "pensel 50 mm" 5 @ 69 and
//                                "Pensel 50 mm " 1 @ 69 (neither counts)
//     10003 Alfa AB  2026-03-10  Täckpapp 1,5 @ 149 less 5 %; Konsultation 2 @ 650
//     10004 Alfa AB  2026-03-15  Pensel -1 @ 69 (a credit note)
//     10005 Beta AB  2026-04-01  Målarfärg 1 @ 890
//     10006 Gamma AB 2026-02-28  Pensel 4 @ 69
//     10007 Delta AB 2026-03-02  Pensel 1 @ 69; Pensel -1 @ 50
//
// 2026-03-01 to 2026-03-15 (10001-10004, 10007), every customer:
//     Pensel        12    sales 207 + 650 - 69 + 69 - 50 = 807   cost 420    profit 387
//     Målarfärg      2    sales 2 × 801 = 1602                   cost 1040   profit 562
//     Täckpapp     1,5    sales 1,5 × 141,55 = 212,325           cost 134,25 profit 78,075
//     Konsultation   2    sales 1300                             cost 0      profit 1300
//     totals of the rows as shown: 17,5  3921,33  1594,25  2327,08
// Numbers 10002 to 10005:
//     Pensel 9 / 581, Målarfärg 1 / 890, Täckpapp 1,5 / 212,325, Konsultation 2 / 1300
#pragma once

#include "customers/customer_picker.h"
#include "platform/data/database.h"
#include "platform/system/runtime.h"
#include "pricelist/product_picker.h"
#include "statistics/document_holder.h"
#include "statistics/result_list.h"
#include "statistics/statistics_windows.h"
#include "support/program_fixture.h"

#include <optional>
#include <string>
#include <vector>

namespace zk::test {

struct StatLine {
    std::string text;
    std::optional<double> quantity, price, percent;   // none: never written (Null)
};

struct StatDocument {
    std::optional<std::int64_t> number;
    std::string customer;
    std::string invoiceDate;
    std::vector<StatLine> lines;
};

struct StatProduct {
    std::string name, purchasePrice, price;
};

inline const std::vector<StatProduct> kProducts = {
    {"Konsultation", "", "650"},
    {"Målarfärg 10 l", "520", "890"},
    {"Pensel 50 mm", "35", "69"},
    {"Täckpapp", "89,50", "149"},
};

inline const std::vector<StatDocument> kDocuments = {
    {10001, "Alfa AB", "2026-03-01", {{"Pensel 50 mm", 3, 69, 0}, {"Målarfärg 10 l", 2, 890, 10}}},
    {10002, "Beta AB", "2026-03-05",
     {{"Pensel 50 mm", 10, 65, 0}, {"pensel 50 mm", 5, 69, 0}, {"Pensel 50 mm ", 1, 69, 0}}},
    {10003, "Alfa AB", "2026-03-10", {{"Täckpapp", 1.5, 149, 5}, {"Konsultation", 2, 650, 0}}},
    {10004, "Alfa AB", "2026-03-15", {{"Pensel 50 mm", -1, 69, 0}}},
    {10005, "Beta AB", "2026-04-01", {{"Målarfärg 10 l", 1, 890, 0}}},
    {10006, "Gamma AB", "2026-02-28", {{"Pensel 50 mm", 4, 69, 0}}},
    {10007, "Delta AB", "2026-03-02", {{"Pensel 50 mm", 1, 69, 0}, {"Pensel 50 mm", -1, 50, 0}}},
};

class StatisticsTest : public ProgramTest {
protected:
    StatisticsTest()
    {
        rt::setClock(rt::dateSerial(2026, 3, 10) + 0.5);
        setProducts(kProducts);
        setDocuments(kDocuments);
    }
    ~StatisticsTest() override { rt::resetClock(); }

    std::shared_ptr<data::Database> invoices() { return data::openWindowsPath("C:\\Tavrino\\fakt.mdb"); }

    void setProducts(const std::vector<StatProduct>& products)
    {
        auto db = invoices();
        db->execute("DELETE FROM Produkter");
        for (const StatProduct& p : products)
            db->execute("INSERT INTO Produkter (Produkt, Innpris, Pris) VALUES (?, ?, ?)",
                        {p.name, p.purchasePrice, p.price});
    }
    void setDocuments(const std::vector<StatDocument>& docs)
    {
        auto db = invoices();
        db->execute("BEGIN");
        db->execute("DELETE FROM fakt");
        for (const StatDocument& d : docs)
            addDocument(*db, d);
        db->execute("COMMIT");
    }
    void addDocument(const StatDocument& d) { addDocument(*invoices(), d); }

    // The rows of Statistikk in the table's order, each
    // "Produkt|Antall|Pris|Innpris|Fortjeneste|Totalsalg|Totalkostnad|Totalfortjeneste".
    std::vector<std::string> workTable()
    {
        std::vector<std::string> rows;
        for (const auto& r : invoices()->query("SELECT * FROM Statistikk ORDER BY rowid")) {
            std::string line;
            for (std::size_t c = 0; c < r.size(); ++c)
                line += (c ? "|" : "") + data::displayText(r[c]);
            rows.push_back(line);
        }
        return rows;
    }

    statistics::Form48& chooser()
    {
        app.dispatch([&] { app.show<statistics::Form48>(); });
        return app.form<statistics::Form48>();
    }
    // A criteria window opened from the chooser.
    statistics::Form47& perProduct()
    {
        user.click(chooser().Command1);
        return app.form<statistics::Form47>();
    }
    statistics::Form51& perCustomer(const std::string& name = {})
    {
        user.click(chooser().Command2);
        auto& w = app.form<statistics::Form51>();
        if (!name.empty())
            w.Text22.setText(name);
        return w;
    }
    // Ticks the range of dates (or numbers) and fills its bounds.
    static void dates(statistics::SalesCriteria& w, const std::string& from, const std::string& to)
    {
        w.Check6.setValue(1);
        w.Check5.setValue(0);
        w.Text2.setText(from);
        w.Text4.setText(to);
    }
    static void numbers(statistics::SalesCriteria& w, const std::string& from, const std::string& to)
    {
        w.Check5.setValue(1);
        w.Check6.setValue(0);
        w.Text3.setText(from);
        w.Text1.setText(to);
    }
    // "Finn" for one product, or for all.
    void findOne(statistics::SalesCriteria& w, const std::string& product)
    {
        if (w.Check3.value() != 1)
            user.click(w.Check3);
        w.Text6.setText(product);
        user.click(w.Command1);
    }
    void findAll(statistics::SalesCriteria& w)
    {
        if (w.Check2.value() != 1)
            user.click(w.Check2);
        user.click(w.Command1);
    }
    // The result boxes: "product|quantity|price|purchase price|per unit|sales|cost|profit".
    static std::string result(const statistics::SalesCriteria& w)
    {
        std::string out = w.Text13.text();
        for (const forms::TextBox* b : {&w.Text5, &w.Text7, &w.Text9, &w.Text8, &w.Text12, &w.Text11, &w.Text10})
            out += "|" + b->text();
        return out;
    }
    std::string totals()
    {
        auto& list = app.form<statistics::Form50>();
        return list.Text5.text() + "|" + list.Text12.text() + "|" + list.Text11.text() + "|" + list.Text10.text();
    }
    std::vector<std::string> messages() const
    {
        std::vector<std::string> out;
        for (const auto& m : dialogs->messages)
            out.push_back(m.prompt);
        return out;
    }

private:
    static void addDocument(data::Database& db, const StatDocument& d)
    {
        std::string fields = "Fakturanr, Navn, Fakturadato", marks = "?, ?, ?";
        std::vector<data::Value> values = {d.number ? data::Value(*d.number) : data::Value(), d.customer,
                                           d.invoiceDate};
        auto number = [](std::optional<double> v) { return v ? data::Value(*v) : data::Value(); };
        for (std::size_t j = 0; j < d.lines.size(); ++j) {
            const std::string n = std::to_string(j);
            fields += ", i" + n + ", d" + n + ", c" + n + ", b" + n;
            marks += ", ?, ?, ?, ?";
            values.insert(values.end(), {d.lines[j].text, number(d.lines[j].quantity), number(d.lines[j].price),
                                         number(d.lines[j].percent)});
        }
        db.execute("INSERT INTO fakt (" + fields + ") VALUES (" + marks + ")", values);
    }
};

} // namespace zk::test
