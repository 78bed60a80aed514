// Reading a Jet database file of the older versions, table by table, in
// each table's stored order, through libmdb. The data layer's own use: a
// Database opened on such a file (database.h) holds what this reads.
#pragma once

#include "platform/data/database.h"
#include "platform/data/jet_values.h"

#include <filesystem>
#include <string>
#include <vector>

struct sqlite3;

namespace zk::data::jet {

struct Column {
    std::string name;
    int kind = 0;          // kind::Text, ...
    int storedSize = 0;    // as the file gives it (bytes)
};

// Told of each user table of the file, its rows in stored order.
class TableReader {
public:
    virtual ~TableReader() = default;
    virtual void beginFile(Version) {}
    virtual void beginTable(const std::string& name, const std::vector<Column>& columns) = 0;
    // A field of a kind that is not read (isReadable) is Null.
    virtual void row(const std::vector<Value>& values) = 0;
    virtual void endTable() = 0;
};

// Reads every user table. A file that cannot be read raises
// RuntimeError(DatabaseOpen) whose message names the file (and the table,
// field and row where the damage was found); the reader may have been told
// of part of it by then.
Version readFile(const std::filesystem::path& file, TableReader& reader);

// A table as loadInto made it: its fields as the data layer declares them.
struct TableFields {
    std::string name;
    std::vector<FieldInfo> fields;
};

// Fills an empty connection with the file's tables, their rows in the
// stored order: texts compare through the SWEDISH collation, numbers keep
// their kind of number, and `tables` gets each table's fields as this
// program declares its own (data/schema/README.md). Fields of kinds that are
// not read are left out and listed.
Version loadInto(sqlite3* db, const std::filesystem::path& file, std::vector<TableFields>& tables,
                 std::vector<UnreadableField>& unreadable);

} // namespace zk::data::jet
