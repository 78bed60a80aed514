// The calculation sheet over calculations, product calculations and a
// product list written straight into calc.mdb, opened as the launcher's
// "Kalkyl" opens it.
#pragma once

#include "costing/costing_fixture.h"
#include "costing/sheet/calculation_sheet.h"
#include "costing/sheet/product_list.h"
#include "costing/sheet/sheet_dialogs.h"
#include "platform/data/statements.h"

#include <string>
#include <vector>

namespace zk::test {

// A line of a calculation as stored (values times 10000).
struct SheetLine {
    std::string produkt;
    std::int64_t amount;
    std::string type;
    std::int64_t cost;
    std::int64_t price;
};
struct FixedCost {
    std::string kostnad;
    std::int64_t price;
};
struct Sheet {
    std::string navn;
    std::vector<SheetLine> lines = {};
    std::vector<FixedCost> fixed = {};
    std::int64_t totcost = 0;
    std::int64_t totprice = 0;
};
// A product of the product list, as typed.
struct ListProduct {
    std::string produkt;
    std::string innpris;
    std::string utpris;
    std::string infor = {};
};

class SheetTest : public CostingTest {
protected:
    SheetTest() { setSheets({}); }

    void setSheets(const std::vector<Sheet>& sheets)
    {
        auto db = calc();
        data::Transaction written(*db);
        for (const char* table : {"kalk", "kalk_produkt", "kalk_kostnad"})
            db->execute(std::string("DELETE FROM ") + table);
        for (const Sheet& s : sheets) {
            db->execute("INSERT INTO kalk VALUES (?, ?, ?)", {s.navn, s.totcost, s.totprice});
            for (const SheetLine& l : s.lines)
                db->execute("INSERT INTO kalk_produkt VALUES (?, ?, ?, ?, ?, ?)",
                            {s.navn, l.produkt, l.amount, l.type, l.cost, l.price});
            for (const FixedCost& f : s.fixed)
                db->execute("INSERT INTO kalk_kostnad VALUES (?, ?, ?)", {s.navn, f.kostnad, f.price});
        }
        written.commit();
    }
    void setProductList(const std::vector<ListProduct>& products)
    {
        auto db = calc();
        db->execute("DELETE FROM produktliste");
        for (const ListProduct& p : products)
            db->execute("INSERT INTO produktliste VALUES (?, ?, ?, ?)", {p.produkt, p.innpris, p.utpris, p.infor});
    }
    // A product calculation as the sheet reads it: name, quantity, cost per
    // piece and sales price, stored times 10000.
    void setProductCalculation(const std::string& name, std::int64_t antall, std::int64_t prstk,
                               std::int64_t salgxmva)
    {
        calc()->execute("INSERT INTO Produkt VALUES (?, ?, '0', '0', '0', ?, 0, 0, ?, 0, 250000, 0, '', 0)",
                        {name, antall, prstk, salgxmva});
    }

    // "Kalkyl" of the launcher: the first calculation opened.
    costing::Form502& openSheet()
    {
        user.click(openLauncher().Command1);
        return app.form<costing::Form502>();
    }

    // The stored lines of a calculation, "produkt|amount|Type|cost|price".
    std::vector<std::string> storedSheetLines(const std::string& name)
    {
        std::vector<std::string> out;
        for (const auto& r : calc()->query("SELECT produkt, amount, Type, cost, price FROM kalk_produkt WHERE navn = ? "
                                           "ORDER BY rowid",
                                           {name}))
            out.push_back(data::displayText(r[0]) + "|" + data::displayText(r[1]) + "|" + data::displayText(r[2]) +
                          "|" + data::displayText(r[3]) + "|" + data::displayText(r[4]));
        return out;
    }
    std::vector<std::string> storedFixedCosts(const std::string& name)
    {
        std::vector<std::string> out;
        for (const auto& r :
             calc()->query("SELECT kostnad, price FROM kalk_kostnad WHERE navn = ? ORDER BY rowid", {name}))
            out.push_back(data::displayText(r[0]) + "|" + data::displayText(r[1]));
        return out;
    }
    // "totcost|totprice" of a calculation; "<none>" without its row.
    std::string storedTotals(const std::string& name)
    {
        auto rows = calc()->query("SELECT totcost, totprice FROM kalk WHERE navn = ?", {name});
        return rows.empty() ? "<none>" : data::displayText(rows[0][0]) + "|" + data::displayText(rows[0][1]);
    }

    // The product rows as shown: "name|quantity|cost|total|price|total|tb|tb %|tb total".
    static std::vector<std::string> sheetRows(costing::Form502& w)
    {
        std::vector<std::string> out;
        for (int i = 0; i < costing::kProductRows; ++i) {
            if (w.arute[i].text().empty())
                continue;
            out.push_back(w.arute[i].text() + "|" + w.drute[i].text() + "|" + w.crute[i].text() + "|" +
                          w.erute[i].caption() + "|" + w.grute[i].text() + "|" + w.irute[i].caption() + "|" +
                          w.jrute[i].caption() + "|" + w.mrute[i].caption() + "|" + w.krute[i].caption());
        }
        return out;
    }
    // The fixed-cost rows as shown, "name|amount".
    static std::vector<std::string> fixedRows(costing::Form502& w)
    {
        std::vector<std::string> out;
        for (int i = 0; i < costing::kFixedCostRows; ++i)
            if (!w.nrute[i].text().empty())
                out.push_back(w.nrute[i].text() + "|" + w.lrute[i].text());
        return out;
    }
    // The totals as shown: Label7, Label10, Tb kr, Tb %, fixed, costs, income, profit.
    static std::string totals(costing::Form502& w)
    {
        return w.Label7.caption() + "|" + w.Label10.caption() + "|" + w.Label35[1].caption() + "|" +
               w.Label35[0].caption() + "|" + w.Label4.caption() + "|" + w.Label28.caption() + "|" +
               w.Label32.caption() + "|" + w.Label30.caption();
    }
};

} // namespace zk::test
