// Statements that change a file, run as the Jet engine ran them through a
// temporary query without fail-on-error, and transactions that make one
// user action's statements and record writes one change of the file.
//
// runStatement takes the statement as the program writes it, with every
// value a bound ? parameter (never pasted into the text), in the forms the
// older files' statements have:
//
//     DELETE * FROM [Produktsamling] WHERE [Produkt] = ?      (DELETE *, [names])
//     INSERT INTO Produktsamling VALUES (?, ?, ?)            (values in column order)
//     UPDATE Kostndb SET Enhet = ?, Faktor = ? WHERE Kostnad = ?
//
// A value that a VALUES list or a SET puts into a field is first made what
// the field stores: a text longer than a text field is cut to its size, a
// number given as text (digits, or a regional number) is converted. A row
// the file refuses (a second of a unique key, an empty required field, a
// value the field cannot take) is passed over, and the statement goes on
// with the other rows; it is not a failure. A statement that cannot run at
// all (a missing table or field, a wrong number of values, a file that
// cannot be opened or written) fails and changes nothing. Nothing is shown:
// the caller gets the outcome and tells the user what its window says.
//
// Each statement is written to the file when it returns, unless a
// Transaction is open on the file: then everything written through the
// file's connection (statements and recordset writes alike) is written
// together when the outermost transaction commits, and nothing of it when
// it is left without a commit.
//
//     data::Transaction scope(*db);
//     runStatement(*db, "DELETE FROM Produktsamling WHERE Produkt = ?", {name});
//     runStatement(*db, "DELETE FROM Produkt WHERE Produkt = ?", {name});
//     scope.commit();                       // both, or (an exception) neither
#pragma once

#include "platform/data/database.h"

#include <string>
#include <string_view>
#include <vector>

namespace zk::data {

struct StatementOutcome {
    int error = 0;              // 0: the statement ran; else the RuntimeError number
    std::string description;    // what failed, for standard error and tests
    int changed = 0;            // rows added, written or deleted
    int passedOver = 0;         // rows the file refused and the statement left out
    bool ran() const { return error == 0; }
};

// Runs one statement (see above); never raises.
StatementOutcome runStatement(Database& db, std::string_view sql, const std::vector<Value>& params = {});

// The statement as SQLite reads it: "DELETE *" without its "*", [names]
// quoted, INSERT and UPDATE passing over the rows a constraint refuses.
std::string sqliteStatement(std::string_view sql);

// A transaction on one file for as long as it lives. The outermost one
// takes the file's write lock at once (raises when it cannot, as a write
// would); one opened inside another is a part of it that can be undone
// alone. commit() writes it (the outermost to the file); leaving the scope
// without a commit undoes everything written in it.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    // Raises when the file cannot take it (the transaction is then undone).
    void commit();
    bool open() const { return open_; }
    // False once a failure of the file (a full disk) has undone what was
    // written in it already: nothing more can be stored with that.
    bool active() const;
    Database& database() { return db_; }

private:
    void rollback() noexcept;
    Database& db_;
    std::string savepoint_;     // empty for the outermost
    bool open_ = true;
    std::int64_t changesBefore_ = 0;    // rows the connection had changed when it began
    std::size_t undoMark_ = 0;          // the connection's own writes of held records then
};

} // namespace zk::data
