// A delivered installation on a temporary drive C with a price list of the
// test's own products, scripted dialogs, a recording printer and the user;
// the windows are opened as the main menu opens them.
#pragma once

#include "app/menu_actions.h"
#include "platform/data/database.h"
#include "pricelist/price_list.h"
#include "pricelist/stock_receipt.h"
#include "settings/settings_window.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zk::test {

// One product as the tests write and read it.
struct Product {
    // The fields are display text, not numbers, so a test can store an empty stock or one such as
    // "tio". Fields left out at the end of an initialiser become empty.
    std::string produkt;
    std::string innpris = {};
    std::string pris = {};
    std::string antall = {};
    std::string informasjon = {};
    bool operator==(const Product&) const = default;
};

// GoogleTest uses this to print a product when a comparison fails.
inline std::ostream& operator<<(std::ostream& os, const Product& p)
{
    return os << p.produkt << "|" << p.innpris << "|" << p.pris << "|" << p.antall << "|" << p.informasjon;
}

class PriceListTest : public ProgramTest {
protected:
    std::shared_ptr<data::Database> productDb() { return data::openWindowsPath("C:\\Tavrino\\fakt.mdb"); }

    // Replaces the whole table. The order of the vector becomes the order in which
    // storedProducts() reads the rows back. The values are bound as parameters, so the apostrophe
    // in "O'Neill lim" needs no escaping.
    void setProducts(const std::vector<Product>& products)
    {
        auto db = productDb();
        db->execute("DELETE FROM Produkter");
        for (const Product& p : products)
            db->execute("INSERT INTO Produkter (Produkt, Innpris, Pris, Antall, Informasjon) VALUES (?, ?, ?, ?, ?)",
                        {p.produkt, p.innpris, p.pris, p.antall, p.informasjon});
    }
    // For tests that care about names only: each product gets cost 10, price 20, stock 5 and no
    // information.
    void setProductNames(const std::vector<std::string>& names)
    {
        std::vector<Product> products;
        for (const std::string& n : names)
            products.push_back({n, "10", "20", "5", ""});
        setProducts(products);
    }
    // Reads the table and not the windows, so text typed but not yet written does not show up
    // here.
    std::vector<Product> storedProducts()
    {
        std::vector<Product> out;
        for (const auto& r : productDb()->query(
                 "SELECT Produkt, Innpris, Pris, Antall, Informasjon FROM Produkter ORDER BY rowid"))
            out.push_back({data::displayText(r[0]), data::displayText(r[1]), data::displayText(r[2]),
                           data::displayText(r[3]), data::displayText(r[4])});
        return out;
    }
    std::vector<std::string> storedNames()
    {
        std::vector<std::string> out;
        for (const Product& p : storedProducts())
            out.push_back(p.produkt);
        return out;
    }
    std::string storedStock(const std::string& product)
    {
        for (const Product& p : storedProducts())
            if (p.produkt == product)
                return p.antall;
        return "<none>";
    }

    // "Prislista" and "Lagerstyrning" of the main menu.
    pricelist::Form13& openPriceList()
    {
        app.dispatch([&] { app::visPrislista(app); });
        return app.form<pricelist::Form13>();
    }
    // Form6 is loaded but not shown, and it comes before Form11 in the same dispatch; keep that
    // order when changing this.
    pricelist::Form11& openStockReceipt()
    {
        app.dispatch([&] {
            app.load<settings::Form6>();
            app.show<pricelist::Form11>();
        });
        return app.form<pricelist::Form11>();
    }
};

} // namespace zk::test
