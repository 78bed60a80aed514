// First start: the delivered installation laid out on a drive C that does
// not exist yet. The program never creates folders or database files on a
// drive C that exists, so a user's data are never touched by a start.
#pragma once

#include <filesystem>

namespace zk::data {

// Where the delivered schema scripts are: data/schema of the source tree
// (ZK_SCHEMA_DIR) unless setSchemaDir chose another folder, as an installed
// program does.
std::filesystem::path schemaDir();
void setSchemaDir(const std::filesystem::path& dir);

// When root does not exist: creates it with the program's folders and builds
// each database file from its script: <schemaDir>/<folder>/<file>.sql becomes
// <root>/<folder>/<file> (ZK_Lager/LAGER.MDB.sql -> c:\ZK_Lager\LAGER.MDB).
// Returns true when it installed. When root exists, touches nothing and
// returns false. Everything is built beside the root first and moved into
// place at the end, so a failure (raised as RuntimeError) leaves no root.
bool installIfMissing(const std::filesystem::path& root);
bool installIfMissing(const std::filesystem::path& root, const std::filesystem::path& scripts);

} // namespace zk::data
