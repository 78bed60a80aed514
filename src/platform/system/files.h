// File operations as the windows use them. Failures raise RuntimeError
// (FileNotFound, PathNotFound, FileAccess, InputPastEnd).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zk::sys {

// Reads exactly n characters from the start of a text file (line ends count);
// a shorter file raises InputPastEnd.
std::string readChars(const std::filesystem::path& file, int n);
// Creates or empties the file and writes the text as it stands.
void writeFile(const std::filesystem::path& file, std::string_view text);
// A print line as a sequential file takes it: items joined, "," steps to the
// next 14-column zone, ends with CR LF.
struct PrintItem { std::string text; bool zoneAfter = false; };
std::string printLine(const std::vector<PrintItem>& items);

bool fileExists(const std::filesystem::path& p);
bool folderExists(const std::filesystem::path& p);
void makeFolder(const std::filesystem::path& p);   // parent must exist
void deleteFile(const std::filesystem::path& p);
// Whole-file copy that replaces an existing target; missing source or target
// folder raises. Writes a temporary file beside the target and renames it.
// The program's connections to a database file it replaces are closed first
// (the data layer's hook below); they reopen the new file on their next use.
void copyFile(const std::filesystem::path& from, const std::filesystem::path& to);
// Called by copyFile with the target before it is replaced. The data layer
// installs zk::data::closeFile here when it opens its first database file.
void setBeforeReplace(std::function<void(const std::filesystem::path&)> hook);

} // namespace zk::sys
