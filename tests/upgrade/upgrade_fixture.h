// The takeovers of older data on a delivered installation: old versions'
// files built as files of this program's format with the old tables and
// fields (read through the same source as the older versions' Jet files),
// and readers of what the present files hold after a run.
#pragma once

#include "platform/data/database.h"
#include "platform/system/paths.h"
#include "support/program_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace zk::test {

// A record as the tests write it: field name to value.
using OldRecord = std::map<std::string, data::Value>;

class UpgradeTest : public ProgramTest {
protected:
    static std::shared_ptr<data::Database> present(const std::string& file)
    {
        return data::openWindowsPath("C:\\Tavrino\\" + file);
    }

    // An old table with the fields given (every one declared without a
    // type, as a file of the older versions' format holds any value) and
    // its records in this order.
    static void writeOldTable(const std::filesystem::path& file, const std::string& table,
                              const std::vector<std::string>& fields, const std::vector<OldRecord>& records)
    {
        std::filesystem::create_directories(file.parent_path());
        if (!std::filesystem::exists(file))
            std::ofstream(file).close();
        auto db = data::open(file);
        std::string columns;
        for (const std::string& f : fields)
            columns += (columns.empty() ? "" : ", ") + data::sqlIdentifier(f);
        db->execute("CREATE TABLE " + data::sqlIdentifier(table) + " (" + columns + ")");
        for (const OldRecord& r : records) {
            std::string names, marks;
            std::vector<data::Value> values;
            for (const auto& [field, value] : r) {
                names += (names.empty() ? "" : ", ") + data::sqlIdentifier(field);
                marks += marks.empty() ? "?" : ", ?";
                values.push_back(value);
            }
            db->execute("INSERT INTO " + data::sqlIdentifier(table) + " (" + names + ") VALUES (" + marks + ")",
                        values);
        }
        data::closeFile(file);
    }

    static std::vector<std::string> oldInvoiceFields()
    {
        std::vector<std::string> f = {"Fakturanr", "Navn",   "Adresse", "Adresse2",  "Postnr",      "Sted",
                                      "Rabatt",    "Fakturadato", "Forfallsdato", "Betbet", "vref", "Kontakt",
                                      "Pris inkl", "Pris eks", "Moms",  "Status",    "Betalt",      "Kundnr",
                                      "Ladr",      "Lpostnr", "Lsted",  "Levdato",   "Rabatt inkl", "Rabatt eks"};
        for (int j = 0; j < 18; ++j)
            for (const char* p : {"i", "d", "c", "b"})
                f.push_back(p + std::to_string(j));
        for (int j = 20; j < 38; ++j)
            f.push_back("d" + std::to_string(j));
        return f;
    }
    static std::vector<std::string> oldCustomerFields()
    {
        std::vector<std::string> f = {"Navn", "Adr1",   "Adr2",    "Postnr", "Sted", "Tlf",    "Fax",  "Mob",
                                      "Annet", "Betbet", "Kontakt", "Felt1", "Ladr", "Lpostnr", "Lsted"};
        for (int j = 0; j < 100; ++j)
            f.push_back("a" + std::to_string(j));
        return f;
    }
    static std::vector<std::string> oldCompanyFields()
    {
        return {"Navn",     "Adresse",   "Adresse2",    "Postnr",   "Sted",      "Ref",        "Telefon",
                "Fax",      "Org",       "Oresavr",     "Engelskt", "Res1",      "Konto",      "Bgirokryss",
                "Postgiro", "pgriokryss", "Valuta",     "Moms",     "Farge",     "Skrivere",   "Justering",
                "momsinst", "Kundenr",   "Giro",        "Betstand", "Dager",     "inkkryss",   "fsedelkryss",
                "Text1",    "Text2",     "Text3",       "Textkred", "TextTilb",  "Textordre",  "Textpakk"};
    }

    // The old version's two files in its folder.
    void layOutOldInvoicing(const std::string& folder, const std::vector<OldRecord>& invoices,
                            const std::vector<OldRecord>& customers, const std::vector<OldRecord>& products,
                            const std::vector<OldRecord>& company)
    {
        const auto fakt = sys::DriveC::map(folder + "\\FAKT.MDB");
        const auto kunder = sys::DriveC::map(folder + "\\KUNDER.MDB");
        writeOldTable(fakt, "fakt", oldInvoiceFields(), invoices);
        writeOldTable(fakt, "Produkter", {"Produkt", "Pris", "Antall", "Informasjon", "Innpris"}, products);
        writeOldTable(fakt, "egne", oldCompanyFields(), company);
        writeOldTable(kunder, "Kunde", oldCustomerFields(), customers);
    }

    // One field of every record, in stored order.
    static std::vector<std::string> column(const std::string& file, const std::string& table, const std::string& field)
    {
        std::vector<std::string> out;
        for (const auto& row :
             present(file)->query("SELECT " + data::sqlIdentifier(field) + " FROM " + table + " ORDER BY rowid"))
            out.push_back(data::displayText(row.at(0)));
        return out;
    }
    // A field of the record whose key field holds `key`; "<none>" when none does.
    static std::string fieldOf(const std::string& file, const std::string& table, const std::string& keyField,
                               const data::Value& key, const std::string& field)
    {
        auto rows = present(file)->query("SELECT " + data::sqlIdentifier(field) + " FROM " + table + " WHERE " +
                                             data::sqlIdentifier(keyField) + " = ?",
                                         {key});
        return rows.empty() ? "<none>" : data::displayText(rows.at(0).at(0));
    }
    static std::string firstCompany(const std::string& field)
    {
        return data::displayText(
            present("Varedata.mdb")->query("SELECT " + data::sqlIdentifier(field) + " FROM vardat ORDER BY rowid LIMIT 1")
                .at(0)
                .at(0));
    }
    static std::vector<std::string> keptFiles(const std::filesystem::path& folder)
    {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            if (e.path().extension() == ".bak")
                out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
};

} // namespace zk::test
