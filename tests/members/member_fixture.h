// The delivered installation on a temporary drive C, today fixed at 10 March
// 2026, and the member card opened as a user opens it: the main menu's
// "Medlems Fakturering", then "Medlems Register" of the module's menu.
#pragma once

#include "app/menu_actions.h"
#include "members/member_card.h"
#include "members/member_lists.h"
#include "members/member_menu.h"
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

class MembersTest : public ProgramTest {
protected:
    MembersTest() { rt::setClock(rt::dateSerial(2026, 3, 10) + 0.5); }
    ~MembersTest() override { rt::resetClock(); }

    static std::shared_ptr<data::Database> members() { return data::openWindowsPath("C:\\Tavrino\\Medlem.mdb"); }

    // Replaces the members by those given, in this order.
    void setMembers(const std::vector<Fields>& rows)
    {
        data::Database& db = *members();
        db.execute("DELETE FROM kund");
        for (const Fields& row : rows) {
            std::string names, marks;
            std::vector<data::Value> values;
            for (const auto& [field, text] : row) {
                names += (names.empty() ? "" : ", ") + field;
                marks += marks.empty() ? "?" : ", ?";
                values.push_back(text);
            }
            db.execute("INSERT INTO kund (" + names + ") VALUES (" + marks + ")", values);
        }
    }
    void setMemberNames(const std::vector<std::string>& names)
    {
        std::vector<Fields> rows;
        for (const std::string& n : names)
            rows.push_back({{"Navn", n}});
        setMembers(rows);
    }

    // One field of every row of a table of Medlem.mdb, in stored order.
    static std::vector<std::string> column(const std::string& table, const std::string& field)
    {
        std::vector<std::string> out;
        for (const auto& row : members()->query("SELECT " + field + " FROM " + table + " ORDER BY rowid"))
            out.push_back(data::displayText(row.at(0)));
        return out;
    }
    std::vector<std::string> memberNames() { return column("kund", "Navn"); }
    std::vector<std::string> listed() { return column("Folgupp", "Navn"); }
    std::string memberField(const std::string& name, const std::string& field)
    {
        auto rows = members()->query("SELECT " + field + " FROM kund WHERE Navn = ?", {name});
        return rows.empty() ? "<none>" : data::displayText(rows.at(0).at(0));
    }

    // The module's menu, as the main menu's "Medlems Fakturering" shows it.
    members::Form2005& openMenu()
    {
        app.dispatch([&] { app::visMedlemsFakturering(app); });
        return app.form<members::Form2005>();
    }
    // "Medlems Register" of the module's menu.
    members::Form2003& openCard()
    {
        user.click(openMenu().Command1);
        return card();
    }
    members::Form2003& card() { return app.form<members::Form2003>(); }

    void helpTexts(const std::string& res1) { app.form<settings::Form6>().Text34.setText(res1); }

    // The notices as shown ("caption | line ..."), "" when not shown.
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
            app.unload<messages::FormMsgF60>();
            app.unload<members::FormMsgF2008>();
        });
    }
};

} // namespace zk::test
