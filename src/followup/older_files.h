// The registers of the older products that some copying windows read or
// write in the older products' own folders (c:\morvik\Ferrolin\KUNDE.MDB,
// c:\morvik\olvenor\KUNDER.MDB, ...). Such a window uses a file only when
// it can: the file is there, is a database of this program's format (or,
// when it is only read, a Jet file of the older versions, read through the
// data layer's Jet reader) and holds the table with the fields the window
// binds; a file that is written must be writable. Anything else is told by
// the file's name, and nothing changes.
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"

#include <span>
#include <string>

namespace zk::followup {

// The words of a window's language; {file} stands for the file as the user
// finds it, {what} for a table or a field.
struct FileWords {
    const char* caption;
    const char* missing;
    const char* notDatabase;
    const char* lacksTable;
    const char* lacksField;     // {what} the field, {table} its table
    const char* readOnly;
    const char* nothingChanged;
};
extern const FileWords kNorwegianFileWords;
extern const FileWords kSwedishFileWords;

// What keeps the register at windowsPath from being used, in the words
// given, or "" when it can be used.
std::string registerProblem(const std::string& windowsPath, const std::string& table,
                            std::span<const char* const> fields, bool written, const FileWords& words);

// The record source that reads a register through the fields a window
// binds, in its stored order: the windows that copy, merge and fetch walk,
// find and write whole registers, and a record of the customer register
// holds over a hundred fields that no such window shows. A record added
// gives the other fields their defaults, as a record of the whole table
// does when they are not set.
std::string fieldsSource(const char* table, std::span<const char* const> fields);

// A data control of a window over an older product's register.
struct OlderRegister {
    data::DataControl& control;
    const char* file;                         // its Windows path
    const char* table;
    std::span<const char* const> fields;      // the fields the window binds
    bool written;
};

// At the window's loading: a control whose file cannot be used is left
// closed (its data control would fail on it), so the window opens all the
// same and tells the problem when it is used.
void openOnlyUsable(std::span<const OlderRegister> registers, const FileWords& words);
// When the window is used: every file checked again; the first problem is
// told (FormMsgF54) and false answered; otherwise a control left closed is
// opened, and true answered.
bool usable(forms::Application& app, std::span<const OlderRegister> registers, const FileWords& words);

} // namespace zk::followup
