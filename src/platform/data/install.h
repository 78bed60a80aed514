// The delivered installation on drive C, brought up to date at every start.
//
// Every start lays out what the delivered schema scripts (data/schema) hold
// and the drive lacks: the program's folders, each database file that is
// missing (with its delivered records), each table a file lacks (with its
// delivered records), each column a newer script adds to an existing table
// (with its default) and each index. A user's existing tables and records
// are never changed or removed, and no delivered record is put into a table
// that already exists.
//
// Each database file is updated in one transaction: an update that fails
// leaves the file as it was. A file carries the fingerprint of the script it
// was brought up to date with (SQLite's user_version), so a start whose
// scripts did not change only reads one header per file; a file restored
// from an older backup carries the older fingerprint and is updated again.
#pragma once

#include "platform/data/backup_copy.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zk::data {

// Where the delivered schema scripts are: data/schema of the source tree
// (ZK_SCHEMA_DIR) unless setSchemaDir chose another folder, as an installed
// program does.
std::filesystem::path schemaDir();
void setSchemaDir(const std::filesystem::path& dir);

// Where the build put the database files it made ahead from the delivered
// scripts of the source tree, each as a start would make it ("" when the
// build made none). A start copies such a file in place of building it from
// its script, as long as the file carries the script's fingerprint.
std::filesystem::path deliveredDir();
// Makes the files of the scripts in folder, at their places below it (the
// build's step that fills deliveredDir). Raises on any failure.
void buildDelivered(const std::filesystem::path& scripts, const std::filesystem::path& folder);
// The delivered script of a database file named by its Windows path
// ("c:\Tavrino\Kunde.mdb" -> <schemaDir>/Tavrino/Kunde.mdb.sql, letter case
// aside, through the drive mapping's one-file pairs); raises
// RuntimeError(FileNotFound) when the program delivers no such file.
std::filesystem::path deliveredScript(const std::string& windowsPath);
// Builds a new database file as a first start builds the file of that
// script: its tables, their delivered records and the script's fingerprint.
// The file must not exist; a failure leaves none. Flush::Later: its commit
// does not wait for the disk, nor writes a journal beside it (its undo
// stays in memory), and the caller flushes the file (flushFiles) before it
// relies on it.
void buildDeliveredFile(const std::filesystem::path& file, const std::filesystem::path& script,
                        Flush flush = Flush::Now);

// Brings one database file up to the schema of a delivered script as a
// start brings the drive's files (install): the tables, columns and indexes
// the file lacks are added, in one transaction, and nothing else changes; a
// file that lacks nothing is left as it is. For a file of older data before
// it takes a live file's place. Raises RuntimeError when the file cannot
// take the schema (a unique index its rows break, a read-only file), and
// then leaves it as it was.
void upgradeFile(const std::filesystem::path& file, const std::filesystem::path& script);

// What a start did to the drive.
struct InstallReport {
    bool created = false;             // the drive's folder did not exist before
    // One short Swedish text for each folder or file that could not be made
    // or brought up to date.
    std::vector<std::string> problems;
    // False when a folder or a delivered file is missing and could not be
    // made: the program cannot run on this drive.
    bool complete = true;
    bool ok() const { return problems.empty(); }
};

// Brings the drive at root up to date from the scripts:
// <scripts>/<folder>/<file>.sql stands for <root>/<folder>/<file>
// (ZK_Lager/LAGER.MDB.sql -> c:\ZK_Lager\LAGER.MDB). Never throws for a
// folder or file it cannot write: the report says what failed. Details of
// each failure go to standard error.
InstallReport install(const std::filesystem::path& root);
InstallReport install(const std::filesystem::path& root, const std::filesystem::path& scripts);

// The same for callers that want an exception: raises RuntimeError with the
// first problem's text. Returns whether the drive's folder was new.
bool installIfMissing(const std::filesystem::path& root);
bool installIfMissing(const std::filesystem::path& root, const std::filesystem::path& scripts);

} // namespace zk::data
