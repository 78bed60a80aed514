// The time registration's windows on a delivered installation: helpers that
// lay out the time lists, the time customers and the activities a test
// needs, and read back what the windows wrote.
#pragma once

#include "platform/data/database.h"
#include "support/program_fixture.h"
#include "timereg/time_main_window.h"
#include "timereg/time_settings.h"

#include <map>
#include <string>
#include <vector>

namespace zk::test {

// A record as the tests write it: field name to text; number fields are
// written as numbers.
using Fields = std::map<std::string, std::string>;

class TimeRegTest : public ProgramTest {
protected:
    std::shared_ptr<data::Database> timeDb() { return data::openWindowsPath("C:\\Tavrino\\time.mdb"); }
    std::shared_ptr<data::Database> timeCustomerDb() { return data::openWindowsPath("C:\\Tavrino\\kunde2.mdb"); }
    std::shared_ptr<data::Database> invoicingCustomerDb() { return data::openWindowsPath("C:\\Tavrino\\kunder.mdb"); }
    std::shared_ptr<data::Database> settingsDb() { return data::openWindowsPath("C:\\Tavrino\\Varedata2.mdb"); }

    // Replaces the table's records by the ones given, in this order.
    static void setRecords(data::Database& db, const std::string& table, const std::vector<Fields>& records)
    {
        db.execute("DELETE FROM " + table);
        for (const Fields& r : records) {
            std::string names, marks;
            std::vector<data::Value> values;
            for (const auto& [field, text] : r) {
                names += (names.empty() ? "" : ", ") + data::sqlIdentifier(field);
                marks += marks.empty() ? "?" : ", ?";
                bool number = false;
                for (const data::FieldInfo& f : db.fields(table))
                    if (f.name == field)
                        number = f.isNumeric();
                values.push_back(number && !text.empty() ? data::Value(std::int64_t(std::stoll(text)))
                                                         : data::Value(text));
            }
            db.execute("INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")", values);
        }
    }
    void setLists(const std::vector<Fields>& lists) { setRecords(*timeDb(), "timer", lists); }
    void setTimeCustomers(const std::vector<Fields>& customers) { setRecords(*timeCustomerDb(), "Kunde", customers); }
    void setInvoicingCustomers(const std::vector<Fields>& customers)
    {
        setRecords(*invoicingCustomerDb(), "Kunde", customers);
    }
    void setActivities(const std::vector<Fields>& activities) { setRecords(*timeDb(), "Produkter", activities); }

    // One field of every record, in stored order.
    static std::vector<std::string> column(data::Database& db, const std::string& table, const std::string& field)
    {
        std::vector<std::string> out;
        for (const auto& row : db.query("SELECT " + data::sqlIdentifier(field) + " FROM " + table + " ORDER BY rowid"))
            out.push_back(data::displayText(row.at(0)));
        return out;
    }
    // A field of the record whose Navn is `name`; "<none>" when no record has it.
    static std::string fieldOf(data::Database& db, const std::string& table, const std::string& name,
                               const std::string& field)
    {
        auto rows = db.query("SELECT " + data::sqlIdentifier(field) + " FROM " + table + " WHERE Navn = ?", {name});
        return rows.empty() ? "<none>" : data::displayText(rows.at(0).at(0));
    }
    std::string storedSetting(const std::string& field)
    {
        return data::displayText(settingsDb()->query("SELECT " + field + " FROM vardat").at(0).at(0));
    }

    // "Tids Registrering" of the main menu.
    timereg::Form109& openMainWindow()
    {
        app.dispatch([&] { app.show<timereg::Form109>(); });
        return app.form<timereg::Form109>();
    }
    // The user leaves a box for the next one of the window's tab order.
    void leave(forms::TextBox& box)
    {
        user.focus(box);
        user.press(forms::key::Tab);
    }
};

} // namespace zk::test
