// A delivered installation on a temporary drive C with a register of the
// test's own customers, scripted dialogs, a recording printer and the user;
// the register is opened as the main menu opens it.
#pragma once

#include "app/menu_actions.h"
#include "customers/customer_register.h"
#include "platform/data/database.h"
#include "settings/settings_window.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace zk::test {

// A customer as the tests write it: field name to text; a0... as numbers.
using CustomerFields = std::map<std::string, std::string>;

class CustomersTest : public ProgramTest {
protected:
    std::shared_ptr<data::Database> customerDb() { return data::openWindowsPath("C:\\Tavrino\\kunder.mdb"); }
    std::shared_ptr<data::Database> postCodeBook(int copy)
    {
        return data::openWindowsPath("C:\\Tavrino\\POSTNR" + std::to_string(copy) + ".MDB");
    }

    // Replaces the register by the customers given, in this order.
    void setCustomers(const std::vector<CustomerFields>& customers)
    {
        auto db = customerDb();
        db->execute("DELETE FROM Kunde");
        for (const CustomerFields& c : customers) {
            std::string names, marks;
            std::vector<data::Value> values;
            for (const auto& [field, text] : c) {
                names += (names.empty() ? "" : ", ") + field;
                marks += marks.empty() ? "?" : ", ?";
                bool number = field == "Betbet" || (field[0] == 'a' && field.size() <= 3);
                values.push_back(number ? data::Value(std::int64_t(std::stoll(text))) : data::Value(text));
            }
            db->execute("INSERT INTO Kunde (" + names + ") VALUES (" + marks + ")", values);
        }
    }
    // Customers named as given, nothing else filled.
    void setCustomerNames(const std::vector<std::string>& names)
    {
        std::vector<CustomerFields> customers;
        for (const std::string& n : names)
            customers.push_back({{"Navn", n}});
        setCustomers(customers);
    }
    // One stored field of every customer, in stored order.
    std::vector<std::string> stored(const std::string& field)
    {
        std::vector<std::string> out;
        for (const auto& row : customerDb()->query("SELECT " + field + " FROM Kunde ORDER BY rowid"))
            out.push_back(data::displayText(row.at(0)));
        return out;
    }
    std::string storedOf(const std::string& name, const std::string& field)
    {
        auto rows = customerDb()->query("SELECT " + field + " FROM Kunde WHERE Navn = ?", {name});
        return rows.empty() ? "<none>" : data::displayText(rows.at(0).at(0));
    }

    void setSetting(forms::TextBox settings::Form6::*box, const std::string& value)
    {
        (app.form<settings::Form6>().*box).setText(value);
    }

    // "Kundregister" of the main menu.
    customers::Form8& openRegister()
    {
        app.dispatch([&] { app::visKundregister(app); });
        return app.form<customers::Form8>();
    }
};

} // namespace zk::test
