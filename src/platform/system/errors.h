// Trappable run-time errors. Every failure the platform reports to business
// code is a RuntimeError with a number, so a procedure can catch at its
// boundary, stop where it failed and keep what it had done.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace zk {

namespace err {
inline constexpr int InvalidCall = 5;        // e.g. SetFocus on a hidden control
inline constexpr int Overflow = 6;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int FileNotFound = 53;
inline constexpr int DeviceIO = 57;          // the disk could not be read or written
inline constexpr int DiskFull = 61;
inline constexpr int PermissionDenied = 70;  // a read-only disk, or a folder or file not ours to write
inline constexpr int InputPastEnd = 62;
inline constexpr int PathNotFound = 76;
inline constexpr int FileAccess = 75;
inline constexpr int NoCurrentRecord = 3021;
inline constexpr int UpdateWithoutEdit = 3020;
inline constexpr int FieldTooSmall = 3163;   // text longer than its field
inline constexpr int DataTypeConversion = 3421; // non-number into a number field
inline constexpr int RequiredField = 3315;   // empty required field
inline constexpr int DuplicateValue = 3022;  // unique index violated
inline constexpr int DatabaseOpen = 3044;    // database file cannot be opened
inline constexpr int ReadOnlyDatabase = 3027; // a write into a file that is only read (an older version's)
inline constexpr int Locked = 3218;          // another program holds the file (its write under way)
inline constexpr int ChangedElsewhere = 3197; // another program changed or deleted the record since it was read
inline constexpr int ObjectNotFound = 3078;  // table or field missing
inline constexpr int Database = 3000;        // any other engine failure
inline constexpr int CancelPressed = 32755;  // common dialog cancelled (CancelError)
inline constexpr int InvalidListText = 383;  // combo text not in its list
} // namespace err

class RuntimeError : public std::runtime_error {
public:
    // The description is for standard error and the tests (it may name
    // paths and the engine's own words); a message given here is what the
    // user is told when no handler catches the error.
    RuntimeError(int number, const std::string& description, std::string message = {})
        : std::runtime_error(description), number_(number), message_(std::move(message)) {}
    int number() const { return number_; }
    // A short Swedish text for the user: the one given when the error was
    // raised, else the text of its class (errorText).
    std::string message() const;
    // The database field a refused value was meant for; empty when the
    // failure concerns no single field.
    const std::string& field() const { return field_; }
    void setField(std::string field) { field_ = std::move(field); }

private:
    int number_;
    std::string message_;
    std::string field_;
};

// The short Swedish text of an error class ("Databasfilen kan inte
// öppnas."), without paths; a general text for numbers without one.
std::string errorText(int number);
// What the user is told of a database file that cannot be opened, of a file
// that cannot be written and of one that cannot be read from the disk, each
// naming the file as the user finds it (the folder standing for drive C
// included).
std::string cannotOpenText(const std::string& file);
// What the user is told of a database file that is damaged (cut short, a
// page or its header spoilt): that it cannot be opened, and that a backup
// can be put back in its place.
std::string damagedText(const std::string& file);
// What the user is told of a file in the place of a database file that is
// neither a database file of this program's format nor an older version's
// Jet file (random bytes, another program's file): it cannot be opened.
std::string notADatabaseText(const std::string& file);
// What the user is told of a database file that lacks a table the program
// reads (an older version's file, or another of the program's files, in its
// place): the file and the table.
std::string missingTableText(const std::string& file, const std::string& table);
std::string cannotWriteText(const std::string& file);
std::string cannotReadText(const std::string& file);
// What the user is told of a record another program changed, or deleted,
// since this program read it (ChangedElsewhere): the write did not happen.
inline constexpr const char* kChangedElsewhereText = "Ett annat program har ändrat posten sedan den lästes in här.";
inline constexpr const char* kRemovedElsewhereText = "Ett annat program har tagit bort posten sedan den lästes in här.";
// Whether the error is ChangedElsewhere: the record changed or gone.
bool isChangedElsewhere(const std::exception& e);
// Whether the error is ChangedElsewhere for a record that is gone.
bool removedElsewhere(const std::exception& e);
// What the user is told of a text that is no date where a date is wanted.
inline constexpr const char* kNoDateText = "Fältet kan bara innehålla ett datum.";
// What the user is told of an error no handler caught: the message of a
// RuntimeError, a general text for anything else.
std::string userMessage(const std::exception& e);
// The same text for the failures of the disk and the data files that a user
// must be told about as they are (a full disk, a folder or file that cannot
// be written, a file that cannot be read, a file another program holds); ""
// for every other error.
std::string storageFailureText(int errorNumber);
// The error number of a failed read or write of a file, from the system's
// reason (errno): DiskFull, PermissionDenied or DeviceIO, else otherwise.
int errorOfErrno(int errnoValue, int otherwise = err::FileAccess);
// Whether the error is a value its file refuses: a text too long, not a
// number, a number too large, an empty required field, a second of a unique
// key.
bool isRefusedValue(int errorNumber);

// Runs each step in turn; a step that fails with a RuntimeError (or any
// std::exception) is skipped and the next one runs.
template <typename... Steps>
void tryEach(Steps&&... steps)
{
    auto one = [](auto&& step) {
        try { step(); } catch (const std::exception&) {}
    };
    (one(std::forward<Steps>(steps)), ...);
}

} // namespace zk
