/*
 * Keeps rows for member mails under way in a table of the invoice database, and turns rows left
 * behind by an ended program into Swedish texts for the user. Marking inserts a row through the
 * caller's connection and clearing removes it there, while the start's pass opens the file itself.
 * Program id and invoice number together identify a row, which lets several programs share the
 * table without clearing each other's marks.
 */
#include "members/mail_run_marks.h"

#include "common/run_marks.h"
#include "platform/system/paths.h"
#include "platform/system/work_files.h"

#include <cstdint>
#include <variant>

namespace zk::members {

namespace {

constexpr const char* kTable = "zk_medlemsmail";
constexpr const char* kInvoiceFile = "C:\\Tavrino\\fakt.mdb";

} // namespace

void markMailUnderWay(data::Database& documents, const std::string& number, const std::string& member,
                      const std::string& address)
{
    documents.execute(std::string("CREATE TABLE IF NOT EXISTS ") + kTable +
                      " (Program TEXT, Fakturanr INTEGER, Medlem TEXT, Adress TEXT)");
    // A text that holds no number makes std::stoll throw before the row is written. "10003" is
    // stored as the integer 10003, the form that both the clearing and the start's pass work with.
    documents.execute(std::string("INSERT INTO ") + kTable + " (Program, Fakturanr, Medlem, Adress) VALUES (?, ?, ?, ?)",
                      {sys::programId(), static_cast<std::int64_t>(std::stoll(number)), member, address});
}

void clearMailUnderWay(data::Database& documents, const std::string& number)
{
    common::removeRunMarks(documents, kTable, {{sys::programId(), static_cast<std::int64_t>(std::stoll(number))}});
}

std::vector<std::string> finishInterruptedMailRuns()
{
    std::vector<std::string> told;
    const auto file = sys::DriveC::map(kInvoiceFile);
    if (data::fileKind(file) != data::FileKind::Sqlite)
        return told;
    try {
        auto documents = data::open(file);
        if (!documents->hasTable(kTable))
            return told;
        std::vector<std::pair<std::string, std::int64_t>> ended;
        for (const auto& row : documents->query(std::string("SELECT Program, Fakturanr, Medlem, Adress FROM ") +
                                                kTable + " ORDER BY rowid")) {
            const std::string program = data::displayText(row.at(0));
            if (sys::programRuns(program))
                continue;   // its run is still on its way
            // A row whose invoice number is not stored as an integer is neither told nor removed.
            const auto* number = std::get_if<std::int64_t>(&row.at(1));
            if (!number)
                continue;
            ended.emplace_back(program, *number);
            const std::string member = data::displayText(row.at(2));
            const std::string address = data::displayText(row.at(3));
            told.push_back("Medlemsfaktureringen per e-post avbröts vid fakturan " + std::to_string(*number) +
                           " till " + member + ". Fakturan är sparad och utskriven, men mailet till medlemmen" +
                           (address.empty() ? "" : " (" + address + ")") +
                           " kan ha öppnats i mailprogrammet eller inte. Se efter där, och skicka annars "
                           "fakturan till medlemmen.");
        }
        // The marks go only after the texts are built. If the removal throws, the texts are still
        // returned, since told lives outside the try, and a mark left in place is told again by a
        // later start.
        common::removeRunMarks(*documents, kTable, ended);
    } catch (const std::exception&) {
        // A file the start cannot read is met, and told, where it is used.
    }
    return told;
}

} // namespace zk::members
