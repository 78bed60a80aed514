// Drive C of the original machine, mapped onto a folder of ours.
//
// Every fixed path the windows use ("c:\ZK_Lager\control.cfg") goes through
// DriveC::map: drive C becomes the root folder, "\" becomes "/", and each
// path component is matched case-insensitively against what exists, so
// "FAKT.MDB" and "fakt.mdb" are one file. A few files that the product
// folder and an edition folder both name are one file, kept in the edition
// folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zk::sys {

class DriveC {
public:
    // The root in force: set once at start (--drive-c) or by tests.
    static const std::filesystem::path& root();
    static void setRoot(const std::filesystem::path& root);
    // Default root: $XDG_DATA_HOME/tavrino/c or ~/.local/share/tavrino/c.
    static std::filesystem::path defaultRoot();

    // Maps a Windows path on drive C (or a path relative to the root) to the
    // file system. Components that do not exist keep the spelling given.
    static std::filesystem::path map(std::string_view windowsPath);
    // A path of drive C as a window shows it to the user: the real folder or
    // file it stands for, which the user can find ("C:\Tavrino_Backup\Backup1"
    // is shown as /home/anna/.local/share/tavrino/c/Tavrino_Backup/Backup1).
    static std::string shown(std::string_view windowsPath);

    // The program's own folder: the product folder c:\Tavrino\.
    static std::filesystem::path programFolder();
    static std::string programFolderWindows() { return "C:\\Tavrino"; }
};

// The folder the program itself is installed in: that of its executable.
// Unlike drive C, where anyone who keeps data can write, it holds only what
// was installed with the program, so programs are started from there, never
// from a data folder. Tests may choose another folder; an empty one goes
// back to the executable's.
std::filesystem::path installFolder();
void setInstallFolder(const std::filesystem::path& folder);

// The user's documents folder, as the desktop names it (XDG_DOCUMENTS_DIR,
// normally ~/Documents or ~/Dokument): where a document printed to a PDF
// file for mailing is suggested to go. Tests may choose another folder; an
// empty one goes back to the desktop's. The folder need not exist.
std::filesystem::path documentsFolder();
void setDocumentsFolder(const std::filesystem::path& folder);

} // namespace zk::sys
