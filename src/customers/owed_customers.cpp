#include "customers/owed_customers.h"

#include "common/run_marks.h"
#include "customers/document_registration.h"
#include "platform/data/recordset.h"
#include "platform/data/statements.h"
#include "platform/system/errors.h"
#include "platform/system/paths.h"
#include "platform/system/work_files.h"

#include <cstdint>
#include <variant>

namespace zk::customers {

namespace {

// The marks: one row per document, with the program and the run that owe
// it. Fakturanr holds the document's number, for a time list its Listenr.
constexpr const char* kTable = "zk_kundregistrering";

// Whether the stored document's customer was registered now: false when
// the document names no customer, and when the register held the customer
// with the number already (the run got so far before it was cut off).
using RegisterStored = bool (*)(data::Database& documents, data::Recordset& customers, std::int64_t number);

// The files of documents whose customers a run may owe a register of
// customers, with the table and number field of their documents, the
// register, how the start names them, and how a stored document's customer
// is registered there.
struct DocumentFile {
    const char* file;
    const char* table;          // "fakt"
    const char* numberField;    // "Fakturanr"
    const char* plural;         // "fakturorna"
    const char* singular;       // "fakturan"
    const char* customerFile;   // the register's file
    const char* registerName;   // "kundregistret"
    RegisterStored registerStored;
};

// Whether a registration wrote the customer or the number: a customer
// whose list holds the number, or is full, was not registered now.
bool registered(Registration r) { return r == Registration::Added || r == Registration::NumberAdded; }

// An invoice's or a quote's customer, as the editors' saves register it;
// only an invoice gives the customer its payment days.
bool registerFaktCustomer(data::Database& documents, data::Recordset& customers, std::int64_t number,
                          bool paymentDays)
{
    RegisteredCustomer customer = storedDocumentCustomer(documents, number);
    if (!paymentDays)
        customer.paymentDays.reset();
    if (customer.name.empty())
        return false;
    return registered(registerDocument(customers, customer, std::to_string(number)));
}

bool registerInvoiceCustomer(data::Database& invoices, data::Recordset& customers, std::int64_t number)
{
    return registerFaktCustomer(invoices, customers, number, true);
}

// A quote's Betbet is not used: the customer's payment days stay.
bool registerQuoteCustomer(data::Database& quotes, data::Recordset& customers, std::int64_t number)
{
    return registerFaktCustomer(quotes, customers, number, false);
}

// As the time-list editor's save registers it (Form105::registerCustomer):
// a new customer gets the list's header, the number goes into the first
// free place of the whole list of 100, unless a place holds it already.
bool registerTimeListCustomer(data::Database& lists, data::Recordset& customers, std::int64_t number)
{
    const auto rows = lists.query("SELECT Navn, Adr, Adr2, Postnr, Sted, ref, knr FROM " +
                                      data::sqlIdentifier(lists.tableName("timer")) + " WHERE Listenr = ?",
                                  {number});
    if (rows.empty())
        return false;
    const auto text = [&](std::size_t i) { return data::displayText(rows.front().at(i)); };
    const std::string name = text(0);
    if (name.empty())
        return false;
    return registered(registerNumber(
        customers, name, std::to_string(number),
        [&] {
            // The fields the time register window's boxes write.
            customers.setText("Tlf", " ");
            customers.setText("Navn", name);
            customers.setText("Adr1", text(1));
            customers.setText("Adr2", text(2));
            customers.setText("Postnr", text(3));
            customers.setText("Sted", text(4));
            customers.setText("Kontakt", text(5));
            customers.setText("Felt1", text(6));
        },
        NumberLookup::EveryPlace));
}

constexpr DocumentFile kDocumentFiles[] = {
    {"C:\\Tavrino\\fakt.mdb", "fakt", "Fakturanr", "fakturorna", "fakturan", "C:\\Tavrino\\kunder.mdb",
     "kundregistret", registerInvoiceCustomer},
    {"C:\\Tavrino\\Tilbud.mdb", "fakt", "Fakturanr", "offerterna", "offerten", "C:\\Tavrino\\kunder.mdb",
     "kundregistret", registerQuoteCustomer},
    {"C:\\Tavrino\\time.mdb", "timer", "Listenr", "tidlistorna", "tidlistan", "C:\\Tavrino\\kunde2.mdb",
     "kundregistret i Tids Registrering", registerTimeListCustomer},
};

// Removes a program's marks of the documents given, and the table with the
// last mark.
void clearMarks(data::Database& documents, const std::string& program, const std::vector<std::int64_t>& numbers)
{
    std::vector<std::pair<std::string, std::int64_t>> marks;
    for (std::int64_t number : numbers)
        marks.emplace_back(program, number);
    common::removeRunMarks(documents, kTable, marks);
}

struct Owed {
    std::string program;
    std::string run;
    std::vector<std::int64_t> numbers;
};

// The customers of one run registered from its stored documents, in one
// transaction; answers how many of them the register took only now.
int registerOwed(const DocumentFile& kind, data::Database& documents, const Owed& owed)
{
    auto file = data::openWindowsPath(kind.customerFile);
    data::Transaction tx(*file);
    int registered = 0;
    {
        data::Recordset customers(file, "Kunde");
        const std::string stored = "SELECT 1 FROM " + data::sqlIdentifier(documents.tableName(kind.table)) +
                                   " WHERE " + kind.numberField + " = ?";
        for (std::int64_t number : owed.numbers) {
            if (documents.query(stored, {number}).empty())
                continue;   // deleted since
            registered += kind.registerStored(documents, customers, number);
        }
    }
    tx.commit();
    return registered;
}

} // namespace

void markOwedCustomers(data::Database& documents, const std::vector<std::string>& numbers, const std::string& run)
{
    if (numbers.empty())
        return;
    documents.execute(std::string("CREATE TABLE IF NOT EXISTS ") + kTable +
                      " (Program TEXT, Korning TEXT, Fakturanr INTEGER)");
    const std::string program = sys::programId();
    for (const std::string& number : numbers)
        documents.execute(std::string("INSERT INTO ") + kTable + " (Program, Korning, Fakturanr) VALUES (?, ?, ?)",
                          {program, run, static_cast<std::int64_t>(std::stoll(number))});
}

void clearOwedCustomers(data::Database& documents, const std::vector<std::string>& numbers)
{
    std::vector<std::int64_t> marked;
    for (const std::string& number : numbers)
        marked.push_back(std::stoll(number));
    clearMarks(documents, sys::programId(), marked);
}

namespace {

void finishOwedCustomersOf(const DocumentFile& kind, std::vector<std::string>& told)
{
    const auto documentsFile = sys::DriveC::map(kind.file);
    if (data::fileKind(documentsFile) != data::FileKind::Sqlite)
        return;
    std::vector<Owed> runs;
    std::shared_ptr<data::Database> documents;
    try {
        documents = data::open(documentsFile);
        if (!documents->hasTable(kTable))
            return;
        for (const auto& row :
             documents->query(std::string("SELECT Program, Korning, Fakturanr FROM ") + kTable + " ORDER BY rowid")) {
            const std::string program = data::displayText(row.at(0));
            if (sys::programRuns(program))
                continue;   // its run is still on its way
            if (runs.empty() || runs.back().program != program)
                runs.push_back({program, data::displayText(row.at(1)), {}});
            if (const auto* number = std::get_if<std::int64_t>(&row.at(2)))
                runs.back().numbers.push_back(*number);
        }
    } catch (const std::exception&) {
        // A file the start cannot read is met, and told, where it is used.
        return;
    }
    for (const Owed& owed : runs) {
        const std::string into = std::string(" har nu lagts in i ") + kind.registerName + ".";
        const std::string cut = owed.run + " avbröts efter att " + kind.plural +
                                " hade sparats, innan deras kunder hade lagts in i " + kind.registerName + ".";
        try {
            const int registered = registerOwed(kind, *documents, owed);
            clearMarks(*documents, owed.program, owed.numbers);
            if (registered == 1)
                told.push_back(cut + " Kunden till " + kind.singular + into);
            else if (registered > 1)
                told.push_back(cut + " Kunderna till de " + std::to_string(registered) + " " + kind.plural + into);
        } catch (const std::exception& e) {
            told.push_back(cut + " De kunde inte heller läggas in nu: " + userMessage(e) +
                           "\n\nDe läggs in nästa gång programmet startas.");
        }
    }
}

} // namespace

std::vector<std::string> finishOwedCustomers()
{
    std::vector<std::string> told;
    for (const DocumentFile& kind : kDocumentFiles)
        finishOwedCustomersOf(kind, told);
    return told;
}

} // namespace zk::customers
