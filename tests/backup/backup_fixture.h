// The delivered installation on a temporary drive C, made complete for the
// backup tests: each of the seventeen main data files exists and carries a
// mark of its own (the database header's application id, which nothing of
// the program writes), so that a copy can be told from the file it came from
// without opening it.
#pragma once

#include "backup/backup_files.h"
#include "backup/backup_window.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/driver.h"
#include "platform/system/paths.h"
#include "platform/system/shell.h"
#include "support/file_helpers.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace zk::test {

// The mark in a database file's header, or -1 when there is no such file.
inline int markOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    unsigned char header[72] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header))
        return -1;
    return (header[68] << 24) | (header[69] << 16) | (header[70] << 8) | header[71];
}

// The seventeen files in the order of every copy run, spelled as they stand
// in the product folder and in every backup folder: written out here, not
// taken from the program, so that a name or a place changed there shows.
inline const std::vector<std::string> kSeventeenFiles = {
    "fakt.mdb",   "kunder.mdb", "Varedata.mdb",  "Kunde.mdb", "Husk.mdb", "Folgopp.mdb",
    "Mailut.mdb", "Medlem.mdb", "Mailut2.mdb",   "Tilbud.mdb", "time.mdb", "kunde2.mdb",
    "Varedata2.mdb", "calc.mdb", "val.mdb",      "arbeid.mdb", "lager.mdb"};

// The ways a live data file is found damaged, as a failing disk or a
// program gone wrong leaves it. `keptAside`: no sound database, so that a
// restore keeps it beside the restored files; an empty file is an empty
// database, replaced as any other.
struct Damage {
    const char* what;
    std::function<void(const std::filesystem::path&)> spoil;
    bool keptAside = true;
};
inline std::vector<Damage> damages()
{
    namespace fs = std::filesystem;
    auto overwrite = [](const fs::path& p, std::size_t at, const std::string& bytes) {
        std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(at));
        f << bytes;
    };
    return {
        {"random bytes",
         [](const fs::path& p) {
             std::mt19937 random(42);
             std::string bytes(12288, '\0');
             for (char& c : bytes)
                 c = static_cast<char>(random());
             putFile(p, bytes);
         }},
        {"half a file", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); }},
        {"a zeroed header", [overwrite](const fs::path& p) { overwrite(p, 0, std::string(100, '\0')); }},
        {"a damaged page", [overwrite](const fs::path& p) { overwrite(p, 4096, std::string(3000, '\x5a')); }},
        {"empty", [](const fs::path& p) { fs::resize_file(p, 0); }, false},
    };
}

// Files of the folder whose names end in ".bak": kept content of data files.
inline std::vector<std::filesystem::path> keptFiles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> kept;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().extension() == ".bak")
            kept.push_back(e.path());
    std::sort(kept.begin(), kept.end());
    return kept;
}

// Remembers the mouse pointers set, in order.
class PointerLog : public forms::Observer {
public:
    void mousePointerChanged(int p) override { pointers.push_back(p); }
    std::vector<int> pointers;
};

class BackupTest : public ::testing::Test {
protected:
    BackupTest()
    {
        data::installIfMissing(drive.root());
        app.setDialogs(dialogs);
        app.addObserver(&pointerLog);
        sys::setShell(shell);
    }
    ~BackupTest() override
    {
        app.removeObserver(&pointerLog);
        sys::setShell(nullptr);
        data::closeAll();
    }

    static std::filesystem::path product(std::size_t i)
    {
        return sys::DriveC::map("c:\\Tavrino\\" + kSeventeenFiles.at(i));
    }
    static std::filesystem::path inFolder(int folder, std::size_t i)
    {
        return sys::DriveC::map("C:\\Tavrino_Backup\\Backup" + std::to_string(folder) + "\\" + kSeventeenFiles.at(i));
    }
    static constexpr std::size_t kFileCount = 17;

    // Creates the data files the installation does not deliver yet.
    void completeProductFolder()
    {
        for (std::size_t i = 0; i < kFileCount; ++i)
            if (!std::filesystem::exists(product(i)))
                makeDatabase(product(i));
    }
    static void makeDatabase(const std::filesystem::path& file)
    {
        data::createFromScript(file, "CREATE TABLE Merke (Navn TEXT(20) COLLATE SWEDISH);");
    }
    // Marks a database file through the program's own connection to it.
    static void mark(const std::filesystem::path& file, int value)
    {
        data::open(file)->execute("PRAGMA application_id = " + std::to_string(value));
    }
    // Every product file i gets base + i.
    void markProductFolder(int base)
    {
        for (std::size_t i = 0; i < kFileCount; ++i)
            mark(product(i), base + static_cast<int>(i));
    }
    // Fills a backup folder with copies of the product folder's files, file
    // i marked base + i.
    void fillBackupFolder(int folder, int base)
    {
        for (std::size_t i = 0; i < kFileCount; ++i) {
            data::closeFile(inFolder(folder, i));
            std::filesystem::copy_file(product(i), inFolder(folder, i),
                                       std::filesystem::copy_options::overwrite_existing);
            mark(inFolder(folder, i), base + static_cast<int>(i));
            data::closeFile(inFolder(folder, i));
        }
    }
    std::vector<int> productMarks() const
    {
        std::vector<int> marks;
        for (std::size_t i = 0; i < kFileCount; ++i)
            marks.push_back(markOf(product(i)));
        return marks;
    }
    std::vector<int> folderMarks(int folder) const
    {
        std::vector<int> marks;
        for (std::size_t i = 0; i < kFileCount; ++i)
            marks.push_back(markOf(inFolder(folder, i)));
        return marks;
    }
    static std::vector<int> marksFrom(int base, std::size_t count = kFileCount, int missing = -1)
    {
        std::vector<int> marks;
        for (std::size_t i = 0; i < kFileCount; ++i)
            marks.push_back(i < count ? base + static_cast<int>(i) : missing);
        return marks;
    }

    backup::Form53& openInMenuMode()
    {
        app.dispatch([&] { app.show<backup::Form53>().setMenuMode(); });
        return app.form<backup::Form53>();
    }
    backup::Form53& openInExitMode()
    {
        app.dispatch([&] { app.show<backup::Form53>().setExitMode(); });
        return app.form<backup::Form53>();
    }
    bool loaded(const std::string& name) const { return app.findLoaded(name) != nullptr; }

    TempDrive drive;
    forms::Application app;
    std::shared_ptr<forms::ScriptedDialogs> dialogs = std::make_shared<forms::ScriptedDialogs>();
    std::shared_ptr<sys::RecordingShell> shell = std::make_shared<sys::RecordingShell>();
    PointerLog pointerLog;
    forms::Driver user{app};
};

} // namespace zk::test
