// The main menu of a delivered installation, a recording printer, and the
// documents of fakt written directly by the test; the journal and the
// unpaid list are opened from the menu as the user opens them.
#pragma once

#include "app/menu_fixture.h"
#include "invoicing/print/print_fixture.h"
#include "platform/printing/printer.h"

#include <memory>
#include <string>
#include <vector>

namespace zk::test {

// One document of fakt as the journal lists it; "" leaves a field empty.
struct JournalDocument {
    int number;
    std::string name;
    std::string excluding;       // Pris eks
    std::string including;       // Pris inkl
    std::string invoiceDate;     // Fakturadato
    std::string status = "F";
    std::string paid = "Nej";
    std::string dueDate = "2026-04-01";
};

class JournalTest : public MenuTest {
protected:
    JournalTest() { printing::resetPrinter(printed); }

    void setDocuments(const std::vector<JournalDocument>& docs)
    {
        auto db = invoices();
        db->execute("BEGIN");
        db->execute("DELETE FROM fakt");
        for (const JournalDocument& d : docs)
            db->execute("INSERT INTO fakt (Fakturanr, Navn, \"Pris eks\", \"Pris inkl\", Fakturadato, Status, "
                        "Betalt, Forfallsdato) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                        {std::int64_t{d.number}, d.name, d.excluding, d.including, d.invoiceDate, d.status, d.paid,
                         d.dueDate});
        db->execute("COMMIT");
    }
    // A stored field of the document numbered `number`, as text.
    std::string stored(int number, const std::string& field)
    {
        auto rows = invoices()->query("SELECT \"" + field + "\" FROM fakt WHERE Fakturanr = ?", {std::int64_t{number}});
        return rows.empty() ? "<none>" : data::displayText(rows.front().front());
    }
    std::vector<std::string> storedNumbers()
    {
        std::vector<std::string> out;
        for (const auto& row : invoices()->query("SELECT Fakturanr FROM fakt ORDER BY rowid"))
            out.push_back(data::displayText(row.front()));
        return out;
    }

    // The printed documents' first pages.
    const printing::Page& page(std::size_t document = 0) const
    {
        return printed->documents.at(document).pages.at(0);
    }

    std::shared_ptr<printing::RecordingSink> printed = std::make_shared<printing::RecordingSink>();
};

} // namespace zk::test
