// SQLite files standing in for the original database files. One connection
// per file in the process, shared by every data control and query on it;
// every write is committed at once. Text compares through the SWEDISH
// collation (case-insensitive, å ä ö after z), registered on each connection.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace zk::data {

// A field value: Null, whole number, floating number, text or bytes.
using Blob = std::vector<unsigned char>;
using Value = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;
bool isNull(const Value& v);
// Text of a value as a bound control shows it: Null "", numbers in the
// regional plain form ("2,5", "10001").
std::string displayText(const Value& v);

enum class FieldType { Text, Memo, Long, Integer, Byte, Double, Single, Currency, Date, Boolean, Binary, Counter,
                       BigInt };

// A column as the schema declares it (data/schema/README.md): TEXT(50),
// MEMO TEXT, DATE TEXT, LONG, BIGINT (64 bits), INTEGER, BYTE, DOUBLE, SINGLE, CURRENCY,
// BOOLEAN, BINARY/BLOB, INTEGER PRIMARY KEY (counter). The word REQUIRED
// before the type means the field may not be left empty; a UNIQUE
// constraint (compared with the SWEDISH collation) makes it a unique key.
struct FieldInfo {
    std::string name;
    FieldType type = FieldType::Text;
    int size = 255;              // characters, for text
    bool required = false;
    bool unique = false;
    bool isNumeric() const;
    bool isText() const;         // text, memo or date: kept as text
};

// A value as a bound control shows the field: as displayText, and a
// currency field in its exact four-decimal form.
std::string displayText(const Value& v, const FieldInfo& field);

class Database {
public:
    ~Database();
    const std::filesystem::path& path() const { return path_; }
    sqlite3* handle();

    // Statements with bound ? parameters; values are never pasted into SQL.
    void execute(const std::string& sql, const std::vector<Value>& params = {});
    std::vector<std::vector<Value>> query(const std::string& sql, const std::vector<Value>& params = {},
                                          std::vector<std::string>* columnNames = nullptr);
    std::int64_t lastInsertRowid();
    int changes();               // rows changed by the last statement

    bool hasTable(const std::string& table);
    // Fields in their physical order; names match case-insensitively.
    const std::vector<FieldInfo>& fields(const std::string& table);
    // The table's name as stored, found case-insensitively.
    std::string tableName(const std::string& table);

    // Closes the connection (a file copy is about to replace the file); the
    // next use reopens it.
    void close();
    bool isOpen() const { return db_ != nullptr; }
    // Counts the openings of the file (opening it if closed). A recordset
    // that sees it change knows the file may have been replaced and reads
    // its rows again.
    std::uint64_t generation();

private:
    friend std::shared_ptr<Database> open(const std::filesystem::path&);
    explicit Database(std::filesystem::path path);
    void ensureOpen();
    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    std::uint64_t generation_ = 0;
    struct Cache;
    std::unique_ptr<Cache> cache_;
};

// Opens (or returns the open connection to) a database file. A missing file
// raises RuntimeError(DatabaseOpen); the file is never created here.
std::shared_ptr<Database> open(const std::filesystem::path& file);
// Opens by the original's Windows path through the drive mapping.
std::shared_ptr<Database> openWindowsPath(const std::string& windowsPath);
// Closes every connection to a file (before it is replaced).
void closeFile(const std::filesystem::path& file);
void closeAll();

// Runs a schema script (CREATE TABLE ... with the delivered INSERTs) into a
// new database file.
//
// Records delivered in a file of their own (the post codes, thousands of
// rows) are read with the SQL function delivered_csv(name): the lines of the
// comma-separated file dataDir/name after its header line, as a JSON array
// of arrays of texts, which json_each turns into rows:
//
//     INSERT INTO Postnrba (Postnr, Sted)
//         SELECT value ->> 0, value ->> 1 FROM json_each(delivered_csv('postcodes/se.csv'));
//
// The name is relative to dataDir and stays inside it; a file that cannot
// be read fails the script.
void createFromScript(const std::filesystem::path& file, const std::string& script,
                      const std::filesystem::path& dataDir = {});
// Makes the SWEDISH collation known to a connection opened outside this
// registry (the install's own connections).
void addSwedishCollation(sqlite3* db);

} // namespace zk::data
