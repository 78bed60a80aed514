// A delivered installation on a temporary drive C, a running application
// with scripted dialogs and a user, the clock at a fixed day, and the
// editor opened as the main menu's "Fakturor" opens it. Helpers write
// documents into fakt directly and read them back.
#pragma once

#include "app/menu_actions.h"
#include "invoicing/editor/invoice_editor.h"
#include "platform/data/database.h"
#include "platform/system/runtime.h"
#include "settings/settings_window.h"
#include "support/document_lines.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zk::test {

using Line = DocumentLine;

class EditorTest : public ProgramTest {
protected:
    EditorTest() { rt::setClock(rt::dateSerial(2026, 3, 10) + 0.5); }
    ~EditorTest() override { rt::resetClock(); }

    std::shared_ptr<data::Database> invoices() { return data::openWindowsPath("C:\\Tavrino\\fakt.mdb"); }
    settings::Form6& settings() { return app.form<settings::Form6>(); }
    invoicing::Form5& editor() { return app.form<invoicing::Form5>(); }

    // The main menu's "Fakturor": the editor on the last document.
    invoicing::Form5& openEditor()
    {
        app.dispatch([&] { app::visFakturor(app); });
        return editor();
    }

    // Writes the lines into the editor's cells, row 0 on.
    void fillLines(const std::vector<Line>& lines) { test::fillLines(editor().lines(), lines); }

    // A stored field of the document numbered `number`, as text.
    std::string stored(int number, const std::string& field)
    {
        auto rows = invoices()->query("SELECT \"" + field + "\" FROM fakt WHERE Fakturanr = ?", {std::int64_t{number}});
        return rows.empty() ? "<none>" : data::displayText(rows.front().front());
    }
    int documentCount()
    {
        return static_cast<int>(std::get<std::int64_t>(invoices()->query("SELECT COUNT(*) FROM fakt").front().front()));
    }
    // The numbers of fakt in table order.
    std::vector<std::string> numbers()
    {
        std::vector<std::string> out;
        for (const auto& row : invoices()->query("SELECT Fakturanr FROM fakt ORDER BY rowid"))
            out.push_back(data::displayText(row.front()));
        return out;
    }

    // The recording printer's pages.
    std::shared_ptr<printing::RecordingSink>& printed = sink;
};

} // namespace zk::test
