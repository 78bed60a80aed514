// Overdue invoices in fakt, the editor on one of them, and the reminder
// windows opened over it as the output choice opens them. The clock stands
// at 2026-03-10 (EditorTest); the printer dialog is scripted, the printer
// records, a recording mail interface stands in for the mail program and
// the documents folder is the test's own.
#pragma once

#include "invoicing/editor/editor_fixture.h"
#include "invoicing/reminders/reminder_dialog.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "platform/system/paths.h"
#include "platform/system/runtime.h"
#include "platform/system/shell.h"

#include <filesystem>
#include <memory>

#include <string>
#include <vector>

namespace zk::test {

// A document as it is written into fakt.
struct Document {
    int number = 0;
    std::string dueDate;
    std::string status = "F";
    std::string paid = "Nej";
    std::vector<Line> lines = {{"Konsulttimmar", "10", "800", "0", "25"}};
    std::string invoiceDate = "2026-01-10";
    std::string days = "30";
    std::string email = "kund@example.se";
    std::string pricesIncludeVat = "0";
    std::string name = "Kund AB";
};

class RemindersTest : public EditorTest {
protected:
    RemindersTest()
    {
        // The delivered demonstration documents are not part of these tests.
        invoices()->execute("DELETE FROM fakt");
        settings().Text18.setText("1");
        sys::setShell(mailProgram);
        std::filesystem::create_directories(documents);
        sys::setDocumentsFolder(documents);
    }
    ~RemindersTest() override
    {
        sys::setDocumentsFolder({});
        sys::setShell(nullptr);
    }

    // Writes the document into fakt; its numeric cells empty where the
    // line gives none.
    void addDocument(const Document& doc)
    {
        std::string columns = "Fakturanr, Navn, Forfallsdato, Betalt, Fakturadato, Status, Betbet, Email, "
                              "\"Rabatt inkl\", \"Rabatt eks\"";
        std::string marks = "?, ?, ?, ?, ?, ?, ?, ?, ?, '0'";
        std::vector<data::Value> values = {std::int64_t{doc.number}, doc.name, doc.dueDate, doc.paid,
                                           doc.invoiceDate, doc.status, doc.days, doc.email, doc.pricesIncludeVat};
        for (std::size_t j = 0; j < doc.lines.size(); ++j) {
            const Line& line = doc.lines[j];
            const std::string n = std::to_string(j);
            columns += ", i" + n + ", d" + n + ", c" + n + ", b" + n + ", d" + std::to_string(20 + j);
            marks += ", ?, ?, ?, ?, ?";
            values.insert(values.end(), {line.text, number(line.quantity), number(line.price), number(line.percent),
                                         number(line.vat)});
        }
        invoices()->execute("INSERT INTO fakt (" + columns + ") VALUES (" + marks + ")", values);
    }

    // The editor opened on the document, recalculated, as a user leaves it
    // after browsing to it.
    invoicing::Form5& openOn(int number)
    {
        invoicing::Form5& e = openEditor();
        EXPECT_TRUE(e.hentDokument(number));
        return e;
    }

    // The window shown over the editor, as the output choice shows it.
    template <typename Dialog>
    Dialog& showDialog()
    {
        Dialog* shown = nullptr;
        app.dispatch([&] { shown = &app.show<Dialog>(); });
        return *shown;
    }

    void answerPrinter(int copies = 1, bool cancel = false)
    {
        forms::PrinterChoice choice;
        choice.printer = "PDF";
        choice.copies = copies;
        choice.cancelled = cancel;
        dialogs->printerAnswers.push_back(choice);
    }

    // A notice window's caption and first line, or "" when it is not shown.
    template <typename Notice>
    std::string notice()
    {
        if (!messages::isShown<Notice>(app))
            return "";
        Notice& n = app.form<Notice>();
        return n.caption() + " | " + n.Label7.caption();
    }

    // The lines of a stored document as "text;quantity;price;vat" for the
    // lines that have a text.
    std::vector<std::string> storedLines(int number)
    {
        std::vector<std::string> out;
        for (int j = 0; j < invoicing::kLines; ++j) {
            const std::string n = std::to_string(j);
            const std::string text = stored(number, "i" + n);
            if (text.empty())
                continue;
            out.push_back(text + ";" + stored(number, "d" + n) + ";" + stored(number, "c" + n) + ";" +
                          stored(number, "d" + std::to_string(20 + j)));
        }
        return out;
    }

    // A stored field of the record of mail (Mailut.mdb).
    std::string storedMail(const std::string& field)
    {
        auto rows = data::openWindowsPath("C:\\Tavrino\\mailut.mdb")->query("SELECT \"" + field + "\" FROM mail");
        return rows.empty() ? "<none>" : data::displayText(rows.front().front());
    }

    std::shared_ptr<sys::RecordingShell> mailProgram = std::make_shared<sys::RecordingShell>();
    std::filesystem::path documents = drive.root() / "Dokument";

    static data::Value number(const std::string& text)
    {
        if (text.empty())
            return data::Value{};
        return rt::cdbl(text);
    }
};

} // namespace zk::test
