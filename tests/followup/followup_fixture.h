// The delivered installation on a temporary drive C, with an empty
// customer register (so that the module's opening adds no cards unless a
// test gives it customers), today fixed at 10 March 2026, and the module
// opened as the main menu opens it.
#pragma once

#include "followup/followup_card.h"
#include "followup/module_entry.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "platform/data/database.h"
#include "platform/system/runtime.h"
#include "settings/settings_window.h"
#include "support/program_fixture.h"

#include <map>
#include <string>
#include <vector>

namespace zk::test {

using Fields = std::map<std::string, std::string>;

class FollowUpTest : public ProgramTest {
protected:
    FollowUpTest()
    {
        rt::setClock(rt::dateSerial(2026, 3, 10) + 0.5);
        customers()->execute("DELETE FROM Kunde");
    }
    ~FollowUpTest() override { rt::resetClock(); }

    static std::shared_ptr<data::Database> cards() { return data::openWindowsPath("C:\\Tavrino\\Kunde.mdb"); }
    static std::shared_ptr<data::Database> customers() { return data::openWindowsPath("C:\\Tavrino\\kunder.mdb"); }
    static std::shared_ptr<data::Database> followUps() { return data::openWindowsPath("C:\\Tavrino\\Folgopp.mdb"); }
    static std::shared_ptr<data::Database> toDos() { return data::openWindowsPath("C:\\Tavrino\\Husk.mdb"); }

    // Replaces the rows of a table by those given, in this order.
    static void setRows(data::Database& db, const std::string& table, const std::vector<Fields>& rows)
    {
        db.execute("DELETE FROM " + table);
        for (const Fields& row : rows) {
            std::string names, marks;
            std::vector<data::Value> values;
            for (const auto& [field, text] : row) {
                names += (names.empty() ? "" : ", ") + field;
                marks += marks.empty() ? "?" : ", ?";
                values.push_back(text);
            }
            db.execute("INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")", values);
        }
    }
    void setCards(const std::vector<Fields>& rows) { setRows(*cards(), "kund", rows); }
    void setCardNames(const std::vector<std::string>& names)
    {
        std::vector<Fields> rows;
        for (const std::string& n : names)
            rows.push_back({{"Navn", n}});
        setCards(rows);
    }
    void setCustomers(const std::vector<Fields>& rows) { setRows(*customers(), "Kunde", rows); }
    void setFollowUps(const std::vector<Fields>& rows) { setRows(*followUps(), "Folgopp", rows); }
    void setToDos(const std::vector<Fields>& rows) { setRows(*toDos(), "Huske", rows); }

    // One field of every row of a table, in stored order.
    static std::vector<std::string> column(data::Database& db, const std::string& table, const std::string& field)
    {
        std::vector<std::string> out;
        for (const auto& row : db.query("SELECT " + field + " FROM " + table + " ORDER BY rowid"))
            out.push_back(data::displayText(row.at(0)));
        return out;
    }
    std::vector<std::string> cardNames() { return column(*cards(), "kund", "Navn"); }
    std::string cardField(const std::string& name, const std::string& field)
    {
        auto rows = cards()->query("SELECT " + field + " FROM kund WHERE Navn = ?", {name});
        return rows.empty() ? "<none>" : data::displayText(rows.at(0).at(0));
    }

    // "Kund Uppföljning" of the main menu, after the menu closed what gives way.
    followup::Form1001& openCard()
    {
        app.dispatch([&] { followup::openFollowUp(app); });
        return app.form<followup::Form1001>();
    }
    followup::Form1001& card() { return app.form<followup::Form1001>(); }

    void helpTexts(const std::string& res1) { app.form<settings::Form6>().Text34.setText(res1); }

    // The notice FormMsgF55 as shown, "" when it is not.
    std::string notice55()
    {
        if (!shown<messages::FormMsgF55>())
            return "";
        auto& n = app.form<messages::FormMsgF55>();
        return n.caption() + " | " + n.Label7.caption();
    }
    std::string notice54()
    {
        if (!shown<messages::FormMsgF54>())
            return "";
        auto& n = app.form<messages::FormMsgF54>();
        return n.caption() + " | " + n.Label7.caption() + " | " + n.Label1.caption();
    }
    void closeNotices()
    {
        app.dispatch([&] {
            app.unload<messages::FormMsgF55>();
            app.unload<messages::FormMsgF54>();
            app.unload<messages::FormMsgF53>();
            app.unload<followup::FormMsgF1008>();
        });
    }
};

} // namespace zk::test
