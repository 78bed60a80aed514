// The ways a data file can fail a save, each made the way it happens and
// mended again, with the words the user must be told: a full disk, a disk
// that cannot be written, a file that cannot be read, and a file another
// program on the same drive holds (its write under way) while the user
// gives up waiting.
//
//     auto disk = test::SmallDisk::over(drive.root() / "Tavrino");
//     if (!disk) GTEST_SKIP() << test::SmallDisk::whyNot();
//     for (const test::StorageFault& f : test::storageFaults(*disk, file)) { f.fail(); ...; f.mend(); }
#pragma once

#include "messages/message_windows.h"
#include "messages/storage_failure.h"
#include "platform/data/changed_elsewhere.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "support/file_helpers.h"
#include "support/small_disk.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zk::test {

// Another program on the drive: a process of its own (other_program/main.cpp)
// with one connection to a file of the drive, kept open while this lives,
// so that its locks, its transactions and its commits are another
// process's, as a second copy of the program's would be.
class OtherProgram {
public:
    explicit OtherProgram(const std::filesystem::path& file)
    {
        // A process that ended early is told by its answers, not by a
        // signal that would end the test.
        std::signal(SIGPIPE, SIG_IGN);
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0)
            return;
        if (pipe(fromChild) != 0) {
            close(toChild[0]);
            close(toChild[1]);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
        posix_spawn_file_actions_addclose(&actions, toChild[1]);
        posix_spawn_file_actions_addclose(&actions, fromChild[0]);
        const std::string exe = ZK_OTHER_PROGRAM_EXE, path = file.string();
        char* args[] = {const_cast<char*>(exe.c_str()), const_cast<char*>(path.c_str()), nullptr};
        if (posix_spawn(&pid_, exe.c_str(), &actions, nullptr, args, environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        to_ = fdopen(toChild[1], "w");
        from_ = fdopen(fromChild[0], "r");
    }
    ~OtherProgram()
    {
        if (to_)
            std::fclose(to_);   // the end of its requests: it closes its file and ends
        if (from_)
            std::fclose(from_);
        if (pid_ > 0) {
            int status = 0;
            while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
        }
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    int run(const std::string& sql) { return resultOf('R', sql); }
    // `sql` run as a program runs it that waits for the readers of the
    // file: a commit the engine keeps waiting while this program reads is
    // finished once the read is over, not refused at once.
    int runWaiting(const std::string& sql) { return resultOf('W', sql); }
    // The first column of the first row, "" when none.
    std::string text(const std::string& sql)
    {
        std::size_t length = 0;
        if (!send('T', sql) || std::fscanf(from_, "%zu", &length) != 1 || std::fgetc(from_) != '\n')
            return {};
        std::string out(length, '\0');
        if (std::fread(out.data(), 1, length, from_) != length)
            return {};
        return out;
    }

private:
    bool send(char op, const std::string& sql)
    {
        if (!to_ || !from_)
            return false;
        std::fprintf(to_, "%c%zu\n", op, sql.size());
        std::fwrite(sql.data(), 1, sql.size(), to_);
        return std::fflush(to_) == 0;
    }
    int resultOf(char op, const std::string& sql)
    {
        int rc = SQLITE_ERROR;
        if (!send(op, sql) || std::fscanf(from_, "%d", &rc) != 1)
            return SQLITE_ERROR;
        return rc;
    }

    pid_t pid_ = -1;
    std::FILE* to_ = nullptr;
    std::FILE* from_ = nullptr;
};

struct StorageFault {
    std::string what;
    std::function<void()> fail;
    std::function<void()> mend;
    std::string told;      // the failure's words in the notice
};

// The program waits a short while for a file another program holds, and
// asks soon: the tests answer as a user would, without waiting seconds.
class ShortBusyWait {
public:
    ShortBusyWait() { data::setBusyTimes({std::chrono::milliseconds(10), std::chrono::milliseconds(50)}); }
    ~ShortBusyWait() { data::setBusyTimes({}); }
};

// The four faults of `file` on `disk`. The locked file's question is left
// unanswered by the script, which gives up (its default button).
inline std::vector<StorageFault> storageFaults(SmallDisk& disk, const std::filesystem::path& file)
{
    auto kept = std::make_shared<std::string>();
    auto other = std::make_shared<std::unique_ptr<OtherProgram>>();
    return {
        {"full disk", [&disk] { disk.fill(); }, [&disk] { disk.empty(); }, "Disken är full."},
        {"read-only disk",
         [&disk] {
             data::closeAll();   // a disk with files open for writing cannot become read-only
             disk.makeReadOnly();
         },
         [&disk] { disk.makeWritable(); }, "Det går inte att skriva i mappen."},
        {"unreadable file",
         [file, kept] {
             data::closeAll();
             *kept = fileText(file);
             putFile(file, std::string(8192, 'Z'));
         },
         [file, kept] {
             data::closeAll();
             putFile(file, *kept);
         },
         "Filen " + file.string() +
             " är varken en databasfil av programmets format eller en äldre versions Jet-databas och kan inte öppnas."},
        {"file held by another program",
         [file, other] {
             *other = std::make_unique<OtherProgram>(file);
             (*other)->run("BEGIN IMMEDIATE");
         },
         [other] { other->reset(); }, "Filen används av ett annat program."},
    };
}

// A way on from the question of another program's change that fails in its
// turn, made to fail while the user thinks the question over
// (ThinkingDialogs::whileAsked): the record read anew while another program
// holds its file, and, where the window offers it, the typing stored as a
// new record on a full disk.
struct FailingWayOn {
    std::string what;
    data::WayOn way;
    std::function<void()> fail;
    std::function<void()> mend;
    std::string told;      // the failure's words in the notice
};
inline std::vector<FailingWayOn> failingWaysOn(const std::filesystem::path& file, SmallDisk* disk)
{
    auto holder = std::make_shared<std::unique_ptr<OtherProgram>>();
    std::vector<FailingWayOn> ways = {
        {"read anew while another program holds the file", data::WayOn::ReadAnew,
         [file, holder] {
             *holder = std::make_unique<OtherProgram>(file);
             (*holder)->run("BEGIN EXCLUSIVE");
         },
         [holder] { holder->reset(); }, "Filen används av ett annat program."},
    };
    if (disk)
        ways.push_back({"stored as new on a full disk", data::WayOn::StoredAsNew, [disk] { disk->fill(); },
                        [disk] { disk->empty(); }, "Disken är full."});
    return ways;
}

// After a leave that met `question` and a way on that failed with the words
// `told`: the question came first, and the failure is told once, by the
// storage notice alone, with the words that the typing stays (and whether
// the next try stores it); the notice is closed then.
inline void expectToldOnceByTheStorageNotice(forms::Application& app, const forms::ScriptedDialogs& dialogs,
                                             const std::string& question, const std::string& told,
                                             data::WayOn tried)
{
    ASSERT_GE(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, question);
    for (std::size_t i = 1; i < dialogs.messages.size(); ++i)
        EXPECT_EQ(dialogs.messages[i].prompt.find(told), std::string::npos)
            << "told by the notice alone: " << dialogs.messages[i].prompt;
    ASSERT_TRUE(messages::isShown<messages::FormMsgF54>(app));
    EXPECT_EQ(app.form<messages::FormMsgF54>().Label7.caption(), told);
    EXPECT_EQ(app.form<messages::FormMsgF54>().Label1.caption(),
              tried == data::WayOn::StoredAsNew ? messages::kChangesKept : messages::kChangedElsewhereKept);
    app.dispatch([&] { app.form<messages::FormMsgF54>().unload(); });
}

} // namespace zk::test
