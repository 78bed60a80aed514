// The calculation module's installation with simulations written straight
// into calc.mdb, the simulation windows opened as the launcher and the
// product calculation open them, and the sheets read back row by row.
#pragma once

#include "costing/costing_fixture.h"

#include "costing/module_windows.h"
#include "costing/simulation/budget.h"
#include "costing/simulation/labour_cost.h"
#include "costing/simulation/product_simulation.h"
#include "costing/simulation/simulation_dialogs.h"
#include "costing/simulation/simulation_window.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zk::test {

// A stored scenario row of a free simulation, its numbers times 10000.
struct StoredRow {
    std::int64_t utpris;
    std::int64_t antall;
    std::int64_t innpris;
};

// A free simulation: its base (times 10000) and its scenario rows.
struct Simulation {
    std::string navn;
    std::int64_t innpris;
    std::int64_t utpris;
    std::int64_t antall;
    std::vector<StoredRow> rows = {};
};

class SimulationTest : public CostingTest {
protected:
    void setSimulations(const std::vector<Simulation>& simulations)
    {
        auto db = calc();
        db->execute("DELETE FROM Samenligne_produkt");
        db->execute("DELETE FROM Samenligne_linjer");
        for (const Simulation& s : simulations) {
            db->execute("INSERT INTO Samenligne_produkt VALUES (?, ?, ?, ?)", {s.navn, s.innpris, s.utpris, s.antall});
            for (const StoredRow& r : s.rows)
                db->execute("INSERT INTO Samenligne_linjer VALUES (?, ?, ?, ?)", {s.navn, r.utpris, r.antall, r.innpris});
        }
    }
    // "innpris|utpris|antall" of a simulation's base; "<none>" without one.
    std::string storedBase(const std::string& name)
    {
        auto rows = calc()->query("SELECT innpris, utpris, antall FROM Samenligne_produkt WHERE navn = ?", {name});
        if (rows.empty())
            return "<none>";
        return data::displayText(rows[0][0]) + "|" + data::displayText(rows[0][1]) + "|" +
               data::displayText(rows[0][2]);
    }
    // "utpris|antall|innpris" of each stored scenario row, in stored order.
    std::vector<std::string> storedRows(const std::string& name)
    {
        std::vector<std::string> out;
        for (const auto& r : calc()->query("SELECT utpris, antall, innpris FROM Samenligne_linjer WHERE navn = ? "
                                           "ORDER BY rowid",
                                           {name}))
            out.push_back(data::displayText(r[0]) + "|" + data::displayText(r[1]) + "|" + data::displayText(r[2]));
        return out;
    }
    std::vector<std::string> simulationNames()
    {
        std::vector<std::string> out;
        for (const auto& r : calc()->query("SELECT navn FROM Samenligne_produkt ORDER BY rowid"))
            out.push_back(data::displayText(r[0]));
        return out;
    }

    // "Simulering" of the launcher.
    costing::Form530& openSimulation()
    {
        user.click(openLauncher().Command9);
        return app.form<costing::Form530>();
    }

    // A row of a sheet as shown, its eight boxes joined with "|".
    static std::string row(costing::SimulationSheet& w, int r)
    {
        std::string out;
        for (auto* column : {&w.brute, &w.drute, &w.erute, &w.frute, &w.grute, &w.hrute, &w.irute, &w.jrute})
            out += (column == &w.brute ? "" : "|") + (*column)[r].text();
        return out;
    }
    // The visible question buttons of a sheet, by caption.
    static std::vector<std::string> question(costing::SimulationSheet& w)
    {
        std::vector<std::string> out;
        for (forms::CommandButton* b : {&w.Command10, &w.Command9, &w.Command3, &w.Command5, &w.Command6,
                                        &w.Command4, &w.Command7, &w.Command8})
            if (b->visible())
                out.push_back(b->caption());
        return out;
    }
    static bool locked(costing::SimulationSheet& w)
    {
        for (int r = 0; r < w.rader; ++r)
            for (auto* column : {&w.brute, &w.drute, &w.erute})
                if (!(*column)[r].locked())
                    return false;
        return true;
    }
    // Types over what a box holds, as a user who selected it all; an empty
    // text deletes it.
    void retype(forms::TextBox& box, const std::string& text)
    {
        CostingTest::retype(box, text);
        if (text.empty() && !box.text().empty())
            user.press(forms::key::Back);
    }
};

} // namespace zk::test
