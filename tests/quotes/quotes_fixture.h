// A delivered installation on a temporary drive C, a running application
// with scripted dialogs and a user, the clock at a fixed day, and the quote
// editor opened as the main menu's "Offert" opens it. Helpers read quotes,
// invoices and customers back from their files.
#pragma once

#include "app/menu_actions.h"
#include "platform/data/database.h"
#include "platform/system/runtime.h"
#include "quotes/quote_editor.h"
#include "settings/settings_window.h"
#include "support/document_lines.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zk::test {

using QuoteLine = DocumentLine;

class QuoteTest : public ProgramTest {
protected:
    QuoteTest() { rt::setClock(rt::dateSerial(2026, 3, 10) + 0.5); }
    ~QuoteTest() override { rt::resetClock(); }

    std::shared_ptr<data::Database> quotesFile() { return data::openWindowsPath("C:\\Tavrino\\Tilbud.mdb"); }
    std::shared_ptr<data::Database> invoicesFile() { return data::openWindowsPath("C:\\Tavrino\\fakt.mdb"); }
    std::shared_ptr<data::Database> customersFile() { return data::openWindowsPath("C:\\Tavrino\\kunder.mdb"); }
    settings::Form6& settings() { return app.form<settings::Form6>(); }
    quotes::Form3005& editor() { return app.form<quotes::Form3005>(); }

    // The main menu's "Offert": the editor on the last quote.
    quotes::Form3005& openEditor()
    {
        app.dispatch([&] { app::visOffert(app); });
        return editor();
    }

    // Writes the lines into the editor's cells, row 0 on, by code.
    void fillLines(const std::vector<QuoteLine>& lines) { test::fillLines(editor().lines(), lines); }

    static std::string field(data::Database& db, const std::string& table, const std::string& key,
                             std::int64_t number, const std::string& name)
    {
        auto rows = db.query("SELECT \"" + name + "\" FROM " + table + " WHERE " + key + " = ?", {number});
        return rows.empty() ? "<none>" : data::displayText(rows.front().front());
    }
    // A stored field of the quote numbered `number`, as text.
    std::string storedQuote(std::int64_t number, const std::string& name)
    {
        return field(*quotesFile(), "fakt", "Fakturanr", number, name);
    }
    std::string storedInvoice(std::int64_t number, const std::string& name)
    {
        return field(*invoicesFile(), "fakt", "Fakturanr", number, name);
    }
    // A stored field of the customer named `name`, as text.
    std::string storedCustomer(const std::string& name, const std::string& fieldName)
    {
        auto rows = customersFile()->query("SELECT \"" + fieldName + "\" FROM Kunde WHERE Navn = ?", {name});
        return rows.empty() ? "<none>" : data::displayText(rows.front().front());
    }
    int count(data::Database& db, const std::string& table)
    {
        return static_cast<int>(std::get<std::int64_t>(db.query("SELECT COUNT(*) FROM " + table).front().front()));
    }
    // The numbers of the quotes in table order.
    std::vector<std::string> quoteNumbers()
    {
        std::vector<std::string> out;
        for (const auto& row : quotesFile()->query("SELECT Fakturanr FROM fakt ORDER BY rowid"))
            out.push_back(data::displayText(row.front()));
        return out;
    }
};

} // namespace zk::test
