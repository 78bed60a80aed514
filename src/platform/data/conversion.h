// An older version's database file made into a file of this program's
// format, for the upgrades and takeovers that bring older data in.
//
// The source is a Jet file of the older versions (or a file of this
// program's format from an older version); the delivered schema script of
// the file it is to become decides its tables and fields:
//
// - a table of the schema that the source has gets the source's rows, in
//   their stored order; a table the source lacks keeps its delivered records;
// - a field of the schema that the source table lacks takes its default;
// - a field or table the schema lacks is left behind, and counted;
// - a row with a value its field refuses (a text too long, a number out of
//   range, an empty required field, a second of a unique key, a field the
//   caller names as one that must hold more than blanks holding none, ...)
//   is left out, and named in the report by table, field and row with the
//   refusal; every other row goes over. The source is never written.
//
// A source of this program's format is read by the new file's own
// statements, one per table: each value a field stores as it stands goes
// over as it is, every other through the same check and conversion as a
// Jet file's values; a table where a value or a row is refused is read
// again row by row, which leaves out each refused row as above.
//
// The file is written beside the target under a temporary name, in one
// transaction whose commit does not wait for the disk and whose undo stays
// in memory (nothing names the file yet); the whole file is flushed to the disk once, before it is
// handed back. It is not read again for a check of its pages: the program
// made it from the schema script, and the writes and the flush raise any
// write the disk could not take. The source is what comes from outside: a takeover checks
// a source of this program's format as data::checkDatabase checks a file
// (backup::takeOverFiles), and a Jet file is read whole, which refuses a
// damaged one. Nothing is swapped in here: the caller keeps what it must of
// the old target first and then calls ConvertedFile::swapIn. A
// ConvertedFile that is not swapped in removes its file.
//
//     const auto from = sys::DriveC::map("c:\\dovozezo\\Ferrolin\\time.mdb");
//     const auto to = sys::DriveC::map("c:\\Tavrino\\time.mdb");
//     data::ConvertedFile converted =
//         data::convertFile(from, data::deliveredScript("c:\\Tavrino\\time.mdb"), to);
//     // ... keep the old target, tell the user what was left behind ...
//     converted.swapIn();
#pragma once

#include "platform/system/errors.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zk::data {

struct TableConversion {
    std::string table;                     // as the schema names it
    int rows = 0;                          // rows brought over
    std::vector<std::string> defaulted;    // fields of the schema the source table lacks
    std::vector<std::string> leftBehind;   // fields of the source table the schema lacks
};

// A field of the schema, by its table and name (letter case aside).
struct FieldName {
    std::string table;
    std::string field;
};

// A row of the source this version refuses, left out of the new file.
struct RefusedRow {
    std::string table;     // as the schema names it
    std::string field;     // the field that refused it; "" where SQLite named none
    int row = 0;           // 1 for the first row in stored order
    int number = 0;        // the refusal's error (FieldTooSmall, RequiredField, DuplicateValue, ...)
    std::string why;       // the refusal in Swedish: "Fältet får inte vara tomt."
    // "tabellen Kunde, fältet Navn, rad 6. Fältet får inte vara tomt."
    std::string told() const;
};

struct ConversionReport {
    std::vector<TableConversion> tables;        // the schema's tables the source has, in the schema's order
    std::vector<RefusedRow> refused;            // the rows left out, table by table in the schema's order
    std::vector<std::string> delivered;         // the schema's tables the source lacks: as delivered
    std::vector<std::string> tablesLeftBehind;  // the source's tables the schema lacks
    // Fields left behind in the tables that were converted.
    int fieldsLeftBehind() const;
    const TableConversion* table(const std::string& name) const;   // letter case aside
};

// A field the source holds in a kind that is not read: the conversion
// stopped there. number() is the error (ObjectNotFound); message() says it
// in Swedish with table and field.
class ConversionError : public RuntimeError {
public:
    ConversionError(int number, const std::string& description, const std::string& message, std::string table,
                    std::string fieldName, int row);
    const std::string& table() const { return table_; }
    const std::string& fieldName() const { return fieldName_; }
    int row() const { return row_; }        // 0: the field, not a row

private:
    std::string table_;
    std::string fieldName_;
    int row_;
};

class ConvertedFile {
public:
    ConvertedFile(std::filesystem::path file, std::filesystem::path target, ConversionReport report);
    ConvertedFile(ConvertedFile&& other) noexcept;
    ConvertedFile& operator=(ConvertedFile&&) = delete;
    ConvertedFile(const ConvertedFile&) = delete;
    ~ConvertedFile();

    // The converted file, beside the target, until it is swapped in.
    const std::filesystem::path& file() const { return file_; }
    const std::filesystem::path& target() const { return target_; }
    const ConversionReport& report() const { return report_; }

    // Renames the file over the target in one step (the program's
    // connections to the target close first; its data controls read the
    // new file when next used). Raises RuntimeError as a file copy does
    // (PermissionDenied, DiskFull, ...) and then leaves the target as it was.
    void swapIn();
    bool swappedIn() const { return swapped_; }

private:
    std::filesystem::path file_;
    std::filesystem::path target_;
    ConversionReport report_;
    bool swapped_ = false;
};

// Converts `source` (a Jet file or a file of this program's format) into a
// new file of this program's format with the tables and fields of the
// schema `script` (deliveredScript in install.h finds the script of a
// file), written beside `target`. Raises ConversionError as
// described above; RuntimeError(DatabaseOpen) with a Swedish message for a
// source that is missing, damaged or no database file; RuntimeError as a
// file copy does for a target folder that cannot be written.
//
// `within`, when given, is the caller's own work in the new file (named by
// its path), done once every record is in it and written in the same
// transaction: through the file's connection (data::open), which holds
// that transaction, so that its writes cost no second commit and no
// journal of the pages just written. What it raises stops the conversion,
// and nothing is made.
//
// `nonBlank` are fields of the schema that must hold more than blanks: a
// row whose value there is empty, Null or nothing but blanks is left out
// and named as a row with an empty required field is (RequiredField,
// "Fältet får inte vara tomt."); a text with other characters goes over as
// it stands, its blanks kept. Which fields they are is the caller's.
ConvertedFile convertFile(const std::filesystem::path& source, const std::filesystem::path& script,
                          const std::filesystem::path& target,
                          const std::function<void(const std::filesystem::path& file)>& within = nullptr,
                          const std::vector<FieldName>& nonBlank = {});

} // namespace zk::data
