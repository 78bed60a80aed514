// The real editor on a delivered installation with an order of two lines
// for "Kund AB" (as the print tests set it up), a recording printer, a
// scripted printer dialog, a recording mail interface in place of the mail
// program, and a documents folder of the test's own: for sending the open
// document out through the output windows as a user does.
#pragma once

#include "invoicing/print/editor_print_fixture.h"

#include "platform/data/database.h"
#include "platform/system/paths.h"
#include "platform/system/shell.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zk::test {

class OutputTest : public EditorPrintTest {
protected:
    OutputTest()
    {
        sys::setShell(mailProgram);
        std::filesystem::create_directories(documents);
        sys::setDocumentsFolder(documents);
        invoicing::Form5& e = editor();
        e.Text25.setText("kund@example.se");
        e.regne();
    }
    ~OutputTest() override
    {
        sys::setDocumentsFolder({});
        sys::setShell(nullptr);
    }

    // A stored field of the record of mail (Mailut.mdb).
    std::string storedMail(const std::string& field)
    {
        auto rows = data::openWindowsPath("C:\\Tavrino\\mailut.mdb")->query("SELECT \"" + field + "\" FROM mail");
        return rows.empty() ? "<none>" : data::displayText(rows.front().front());
    }
    // The customers of the register with this name: their a0 (first number).
    std::vector<std::string> customerNumbers(const std::string& name)
    {
        std::vector<std::string> out;
        for (const auto& row : data::openWindowsPath("C:\\Tavrino\\kunder.mdb")
                                   ->query("SELECT a0 FROM Kunde WHERE Navn = ?", {name}))
            out.push_back(data::displayText(row.front()));
        return out;
    }
    void setProduct(const std::string& name, const std::string& stock)
    {
        auto db = invoices();
        db->execute("DELETE FROM Produkter WHERE Produkt = ?", {name});
        db->execute("INSERT INTO Produkter (Produkt, Innpris, Pris, Antall) VALUES (?, '1', '1', ?)", {name, stock});
    }
    std::string stock(const std::string& name)
    {
        auto rows = invoices()->query("SELECT Antall FROM Produkter WHERE Produkt = ?", {name});
        return rows.empty() ? "<none>" : data::displayText(rows.front().front());
    }
    int number() { return std::stoi(editor().Text8.text()); }
    // What the last printer dialog offered.
    const forms::PrinterChoice& offered() { return dialogs->printerOffers.back(); }
    std::filesystem::path suggested(const std::string& name) { return documents / (name + ".pdf"); }
    // Whether the window is loaded and on the screen.
    template <typename T>
    bool shown()
    {
        return app.isLoaded<T>() && app.form<T>().visible();
    }
    bool shown(const std::string& name)
    {
        forms::Form* f = app.findLoaded(name);
        return f && f->visible();
    }

    std::shared_ptr<sys::RecordingShell> mailProgram = std::make_shared<sys::RecordingShell>();
    std::filesystem::path documents = drive.root() / "Dokument";
};

} // namespace zk::test
