// A drive C with the delivered stock database for the stock tests, a
// scripted set of dialogs, a recording printer, and helpers to fill a
// location and open it as the user does.
#pragma once

#include "platform/data/database.h"
#include "platform/system/paths.h"
#include "stock/inventory_window.h"
#include "stock/location.h"
#include "stock/stock_window.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zk::test {

// One item as the tests write it; numbers as text, "" for an empty field.
struct StockItem {
    std::string vare;
    std::string info = {};
    std::string beholdning = {};
    std::string pris = {};
    std::string antall = {};
    std::string enhet = {};
};

class StockTest : public ProgramTest {
protected:
    std::shared_ptr<data::Database> stockDb() { return data::openWindowsPath(stock::kStockDatabase); }

    // Replaces the items of a location.
    void setItems(int location, const std::vector<StockItem>& items)
    {
        auto db = stockDb();
        const std::string table = stock::locationTable(location);
        db->execute("DELETE FROM " + table);
        for (const StockItem& i : items)
            db->execute("INSERT INTO " + table + " (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES (?, ?, ?, ?, ?, ?)",
                        {i.vare, i.info, number(i.beholdning), number(i.pris), number(i.antall), i.enhet});
    }
    // n items "Vara 1" ... "Vara n", holding 1, price 10.
    void setManyItems(int location, int n)
    {
        std::vector<StockItem> items;
        for (int i = 1; i <= n; ++i)
            items.push_back({"Vara " + std::to_string(i), "", "1", "10", "1", "st"});
        setItems(location, items);
    }

    // The stored items of a location in table order: "Vare|Info|Beholdning|Pris|Antall|Enhet".
    std::vector<std::string> storedItems(int location)
    {
        std::vector<std::string> out;
        for (const auto& row : stockDb()->query("SELECT Vare, Info, Beholdning, Pris, Antall, Enhet FROM " +
                                                stock::locationTable(location) + " ORDER BY rowid")) {
            std::string line;
            for (std::size_t c = 0; c < row.size(); ++c)
                line += (c ? "|" : "") + data::displayText(row[c]);
            out.push_back(line);
        }
        return out;
    }
    std::vector<std::string> storedNames(int location)
    {
        std::vector<std::string> out;
        for (const std::string& line : storedItems(location))
            out.push_back(line.substr(0, line.find('|')));
        return out;
    }
    std::string storedLocationName(int location)
    {
        auto rows = stockDb()->query("SELECT Navn FROM Navn ORDER BY rowid");
        return data::displayText(rows.at(static_cast<std::size_t>(location - 1)).at(0));
    }

    // The stock window as the terms window leaves it.
    stock::Form4009& showStockWindow()
    {
        app.dispatch([&] { app.show<stock::Form4009>(); });
        return app.form<stock::Form4009>();
    }
    // "Lager N" pressed in the stock window.
    stock::Form4013& openLocation(int location)
    {
        auto& window = app.isLoaded<stock::Form4009>() ? app.form<stock::Form4009>() : showStockWindow();
        user.click(window.locationButton(location));
        return app.form<stock::Form4013>();
    }

private:
    static data::Value number(const std::string& text)
    {
        if (text.empty())
            return std::monostate{};
        std::string plain = text;
        for (char& c : plain)
            if (c == ',')
                c = '.';
        try {
            std::size_t used = 0;
            double v = std::stod(plain, &used);
            if (used == plain.size())
                return v;
        } catch (const std::exception&) {
        }
        return text;   // stored as it stands, as an older file may hold it
    }
};

} // namespace zk::test
