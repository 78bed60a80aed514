// Member invoicing as a user reaches it: members in Medlem.mdb, one template
// invoice in fakt (the delivered demonstration documents removed), the
// module's menu "Medlems Fakturering" putting the editor into member mode
// and opening Form2000. The printer dialog is answered by the script, the
// printer records, a recording mail interface stands in for the mail
// program.
#pragma once

#include "customers/customer_register.h"
#include "invoicing/editor/invoice_editor.h"
#include "members/member_invoicing.h"
#include "members/member_mail.h"
#include "members/member_fixture.h"
#include "platform/system/shell.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk::test {

// The template as it is written into fakt.
struct Template {
    int number = 10001;
    std::string status = "O";
    std::string name = "Mall";
    std::string delivery = "Lagervägen 1";   // Ladr
    std::string invoiceDate = "2026-03-10";
    std::string days = "30";
    std::string dueDate = "2026-04-09";
    std::string customerNumber = "";         // Kundnr
};

class MemberInvoicingTest : public MembersTest {
protected:
    MemberInvoicingTest()
    {
        invoices()->execute("DELETE FROM fakt");
        app.form<settings::Form6>().Text18.setText("1");
        sys::setShell(mailProgram);
    }
    ~MemberInvoicingTest() override { sys::setShell(nullptr); }

    static std::shared_ptr<data::Database> invoices() { return data::openWindowsPath("C:\\Tavrino\\fakt.mdb"); }
    static std::shared_ptr<data::Database> customers() { return data::openWindowsPath("C:\\Tavrino\\kunder.mdb"); }

    // A document of one line (Medlemsavgift 1 x 300, 25 % VAT).
    void addDocument(const Template& t)
    {
        invoices()->execute("INSERT INTO fakt (Fakturanr, Navn, Status, Betalt, Fakturadato, Betbet, Forfallsdato, "
                            "Ladr, Lpostnr, Lsted, Email, Kundnr, i0, d0, c0, b0, d20, \"Rabatt inkl\", \"Rabatt eks\") "
                            "VALUES (?, ?, ?, 'Nej', ?, ?, ?, ?, '111 11', 'Lagerstad', 'mall@example.se', ?, "
                            "'Medlemsavgift', 1, 300, 0, 25, '0', '0')",
                            {std::int64_t{t.number}, t.name, t.status, t.invoiceDate, t.days, t.dueDate, t.delivery,
                             t.customerNumber});
    }

    // Three members of type "Senior" and one "Junior", in this order.
    void addMembers()
    {
        setMembers({
            {{"Navn", "Anna Berg"}, {"Adresse", "Storgatan 1"}, {"Postnr", "123 45"}, {"Sted", "Visby"},
             {"Kontakt", "070-1"}, {"Over", "anna@example.se"}, {"Kundetype", "Senior"}},
            {{"Navn", "Bo Ek"}, {"Adresse", "Lillgatan 2"}, {"Postnr", "123 46"}, {"Sted", "Slite"},
             {"Over", "bo@example.se"}, {"Kundetype", "Junior"}},
            {{"Navn", "Cilla Dahl"}, {"Adresse", "Torget 3"}, {"Adresse2", "Box 12"}, {"Postnr", "123 47"}, {"Sted", "Klintehamn"},
             {"Over", "cilla@example.se"}, {"Kundetype", "Senior"}},
            {{"Navn", "Dan O'Neil"}, {"Adresse", "Hamnen 4"}, {"Postnr", "123 48"}, {"Sted", "Roma"},
             {"Over", "dan@example.se"}, {"Kundetype", "Senior"}},
        });
    }

    // The module's menu's "Medlems Fakturering": the editor in member mode on
    // the last document, and Form2000.
    members::Form2000& openChoice()
    {
        user.click(openMenu().Command13);
        return app.form<members::Form2000>();
    }
    members::Form2001& openPaper()
    {
        user.click(openChoice().Command1);
        return app.form<members::Form2001>();
    }
    members::Form2002& openMail()
    {
        user.click(openChoice().Command3);
        return app.form<members::Form2002>();
    }
    invoicing::Form5& editor() { return app.form<invoicing::Form5>(); }

    void answerPrinter(int copies = 1, bool cancel = false, const std::string& pdfFile = {})
    {
        forms::PrinterChoice choice;
        choice.printer = "PDF";
        choice.pdfFile = pdfFile;
        choice.copies = copies;
        choice.cancelled = cancel;
        dialogs->printerAnswers.push_back(choice);
    }
    // "Spara och Skriv ut" by a member type.
    void runByType(members::MemberInvoicing& w, const std::string& type, int copies = 1)
    {
        user.click(w.Option4);
        w.Text10.setText(type);
        answerPrinter(copies);
        user.click(w.Command1);
    }

    std::string stored(int number, const std::string& field)
    {
        auto rows = invoices()->query("SELECT \"" + field + "\" FROM fakt WHERE Fakturanr = ?", {std::int64_t{number}});
        return rows.empty() ? "<none>" : data::displayText(rows.front().front());
    }
    // "number:name:status" of every document, in table order.
    std::vector<std::string> documents()
    {
        std::vector<std::string> out;
        for (const auto& row : invoices()->query("SELECT Fakturanr, Navn, Status FROM fakt ORDER BY rowid"))
            out.push_back(data::displayText(row[0]) + ":" + data::displayText(row[1]) + ":" +
                          data::displayText(row[2]));
        return out;
    }
    // The first numbers of a customer's list, "" when none.
    std::string customerNumbers(const std::string& name)
    {
        auto rows = customers()->query("SELECT a0, a1 FROM Kunde WHERE Navn = ?", {name});
        if (rows.empty())
            return "<none>";
        return data::displayText(rows[0][0]) + "," + data::displayText(rows[0][1]);
    }
    std::string lastMessage() { return dialogs->messages.empty() ? "" : dialogs->messages.back().prompt; }

    std::shared_ptr<sys::RecordingShell> mailProgram = std::make_shared<sys::RecordingShell>();
};

} // namespace zk::test
