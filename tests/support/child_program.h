// A second program on the same drive: this test program started again as a
// child process that runs one test of its own (a disabled one, which only
// runs when asked for), with the environment given. The child acts as the
// program does (a batch run, a restore, a save) and may be killed at a
// chosen moment (ZK_KILL_AT, platform/system/kill_points.h) or after a
// chosen time, the way kill -9 or a power cut stops a program.
//
//     auto end = test::runChild("BatchKill.DISABLED_Child", {{"ZK_CHILD_DRIVE", root}, {"ZK_KILL_AT", "x:3"}});
//     EXPECT_TRUE(end.killed);
//
// In the child, the test reads its settings with test::childSetting.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zk::test {

struct ChildEnd {
    bool killed = false;   // by SIGKILL
    int exitCode = -1;     // when it ended by itself
};

class Child {
public:
    // Starts the child; it runs until it ends or is killed.
    Child(const std::string& testName, const std::map<std::string, std::string>& environment)
    {
        const std::string filter = "--gtest_filter=" + testName;
        // The environment of this program with the settings given.
        std::vector<std::string> entries;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const std::string name = entry.substr(0, entry.find('='));
            if (!environment.count(name) && name != "ZK_CHILD")
                entries.push_back(entry);
        }
        for (const auto& [name, value] : environment)
            entries.push_back(name + "=" + value);
        entries.push_back("ZK_CHILD=1");
        std::vector<char*> envp;
        for (std::string& entry : entries)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string self = "/proc/self/exe", also = "--gtest_also_run_disabled_tests", brief = "--gtest_brief=1";
        std::string filterArg = filter;
        std::vector<char*> argv{self.data(), filterArg.data(), also.data(), brief.data(), nullptr};
        // Its test report would mix with this one's; its failures still
        // show on standard error.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        if (::posix_spawn(&pid_, self.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child()
    {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            wait();
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }
    void kill() { ::kill(pid_, SIGKILL); }
    ChildEnd wait()
    {
        if (pid_ <= 0)
            return {};
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        return ended(status);
    }
    // Whether it ended by itself within the time; kills it otherwise.
    ChildEnd waitOrKillAfter(std::chrono::milliseconds time)
    {
        const auto until = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            const pid_t done = ::waitpid(pid_, &status, WNOHANG);
            if (done == pid_)
                return ended(status);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        kill();
        return wait();
    }

private:
    ChildEnd ended(int status)
    {
        ended_ = true;
        ChildEnd end;
        end.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (WIFEXITED(status))
            end.exitCode = WEXITSTATUS(status);
        return end;
    }

    pid_t pid_ = -1;
    bool ended_ = false;
};

// Runs the child to its end.
inline ChildEnd runChild(const std::string& testName, const std::map<std::string, std::string>& environment)
{
    Child child(testName, environment);
    return child.wait();
}

// A setting the parent gave the child; the child's test skips (it is no
// child) when it is missing.
inline std::optional<std::string> childSetting(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !std::getenv("ZK_CHILD"))
        return std::nullopt;
    return std::string(value);
}

} // namespace zk::test
