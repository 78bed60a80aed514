// The delivered installation with the calculation module's files filled by
// the test: costs, product calculations and their lines written straight
// into calc.mdb, and the windows opened as the launcher opens them.
#pragma once

#include "costing/launcher.h"
#include "costing/product/cost_dialogs.h"
#include "costing/product/cost_list.h"
#include "costing/product/currency_table.h"
#include "costing/product/product_calculation.h"
#include "costing/store.h"
#include "messages/message_windows.h"
#include "platform/data/database.h"
#include "platform/system/paths.h"
#include "support/program_fixture.h"
#include "support/small_disk.h"
#include "support/storage_faults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zk::test {

// A cost of the cost list, as typed.
struct Cost {
    std::string kostnad;
    std::string pris = "10";
    std::string antall = "1";
    std::string enhet = "st";
    std::string rabatt = "0";
    std::int64_t faktor = 1;
    std::string leverandoer = {};
};

// A line of a product calculation: the cost and its stored quantity.
struct Line {
    std::string kostnad;
    std::int64_t antall;   // times 10000
};

class CostingTest : public ProgramTest {
protected:
    std::shared_ptr<data::Database> calc() { return data::openWindowsPath("c:\\ZK_Kalk\\calc.mdb"); }

    void setCosts(const std::vector<Cost>& costs)
    {
        auto db = calc();
        db->execute("DELETE FROM Kostndb");
        for (const Cost& c : costs)
            db->execute("INSERT INTO Kostndb VALUES (?, ?, ?, ?, ?, ?, ?)",
                        {c.kostnad, c.leverandoer, c.pris, c.antall, c.enhet, c.rabatt, c.faktor});
    }
    // Product calculations with quantity 1, VAT 25 % and the TB percent
    // given (stored times 10^9), each with its lines.
    void setCalculations(const std::vector<std::pair<std::string, std::vector<Line>>>& calculations,
                         std::int64_t tbPercent = 0)
    {
        auto db = calc();
        db->execute("DELETE FROM Produkt");
        db->execute("DELETE FROM Produktsamling");
        for (const auto& [name, lines] : calculations) {
            db->execute("INSERT INTO Produkt VALUES (?, 10000, '0', '0', '0', 0, 0, ?, 0, 0, 250000, 0, '', 0)",
                        {name, tbPercent * 1000000000});
            for (const Line& l : lines)
                db->execute("INSERT INTO Produktsamling VALUES (?, ?, ?)", {name, l.kostnad, l.antall});
        }
    }
    // The stored lines of a calculation, "cost|stored quantity", in stored order.
    std::vector<std::string> storedLines(const std::string& name)
    {
        std::vector<std::string> out;
        for (const auto& r : calc()->query("SELECT Produktlistedel, Antall FROM Produktsamling WHERE Produkt = ? "
                                           "ORDER BY rowid",
                                           {name}))
            out.push_back(data::displayText(r[0]) + "|" + data::displayText(r[1]));
        return out;
    }
    std::vector<std::string> storedNames()
    {
        std::vector<std::string> out;
        for (const auto& r : calc()->query("SELECT Produkt FROM Produkt ORDER BY rowid"))
            out.push_back(data::displayText(r[0]));
        return out;
    }
    // A column of a calculation's Produkt row as stored; "<none>" without a row.
    std::string stored(const std::string& name, const std::string& column)
    {
        auto rows = calc()->query("SELECT " + data::sqlIdentifier(column) + " FROM Produkt WHERE Produkt = ?", {name});
        return rows.empty() ? "<none>" : data::displayText(rows[0][0]);
    }
    std::string storedCost(const std::string& name, const std::string& column)
    {
        auto rows = calc()->query("SELECT " + data::sqlIdentifier(column) + " FROM Kostndb WHERE Kostnad = ?", {name});
        return rows.empty() ? "<none>" : data::displayText(rows[0][0]);
    }

    costing::Form510& openLauncher()
    {
        app.dispatch([&] { app.show<costing::Form510>(); });
        return app.form<costing::Form510>();
    }
    // "Produkt Kalkyl" of the launcher: the first calculation opened.
    costing::Form515& openCalculation()
    {
        user.click(openLauncher().Command8);
        return app.form<costing::Form515>();
    }
    // "Kostnads Lista" of the launcher.
    costing::Form513& openCostList()
    {
        user.click(openLauncher().Command7);
        return app.form<costing::Form513>();
    }
    // The rows of the product calculation as shown: "name|quantity|unit|price|sum".
    static std::vector<std::string> rows(costing::Form515& w)
    {
        std::vector<std::string> out;
        for (int i = 0; i < costing::kRows; ++i) {
            if (w.arute[i].text().empty())
                continue;
            out.push_back(w.arute[i].text() + "|" + w.brute[i].text() + "|" + w.crute[i].text() + "|" +
                          w.drute[i].text() + "|" + w.erute[i].text());
        }
        return out;
    }
    // Types into a box over what it holds, as a user who selected it all.
    void retype(forms::TextBox& box, const std::string& text)
    {
        user.focus(box);
        user.select(box, 0, static_cast<int>(box.text().size()));
        user.type(box, text);
    }
    // The message boxes shown since the last call.
    std::vector<std::string> messages()
    {
        std::vector<std::string> out;
        for (const auto& m : dialogs->messages)
            out.push_back(m.prompt);
        dialogs->messages.clear();
        return out;
    }
    // Runs `each` once for every failure of calc.mdb's disk or file (full,
    // read-only, unreadable, held by another program), answering the wait
    // for a held file soon; false, running none, where no small disk can be
    // made here.
    bool forEveryStorageFault(const std::function<void(const StorageFault&)>& each)
    {
        const std::filesystem::path file = sys::DriveC::map(costing::kCalcDatabase);
        auto disk = SmallDisk::over(file.parent_path());
        if (!disk)
            return false;
        ShortBusyWait shortWait;
        for (const StorageFault& fault : storageFaults(*disk, file)) {
            SCOPED_TRACE(fault.what);
            each(fault);
        }
        return true;
    }
    // A save the disk or file failed is told in the storage notice as what
    // failed (`told`), never in a message box of the rules of names and
    // numbers.
    void expectToldAsWhatFailed(const std::string& told)
    {
        for (const std::string& m : messages())
            EXPECT_EQ(m.find("Detta pga."), std::string::npos) << "no rules text: " << m;
        ASSERT_TRUE(messages::isShown<messages::FormMsgF54>(app));
        EXPECT_EQ(app.form<messages::FormMsgF54>().caption(), "Ändringar kan inte sparas");
        EXPECT_EQ(app.form<messages::FormMsgF54>().Label7.caption(), told);
    }
};

} // namespace zk::test
