// Start-up against a minimal Qt window, each a fresh process: the program
// is started by its probe (bench/startup/startup_probe.cpp), the window is
// a program of its own linked to Qt alone (bench/startup/minimal_window.cpp).
// The figure is the "ratio" counter.
//
//   StartupStockWindow  a later start: the drive installed and the terms
//                       accepted beforehand, until the stock window is idle
//   StartupFirstStart   the first start on an empty drive: the installation
//                       laid out, until the terms window is idle
#include "platform/data/install.h"
#include "support/file_helpers.h"
#include "support/temp_drive.h"
#include "versus.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#ifdef ZK_STARTUP_PROBE      // built with the front end

extern char** environ;

namespace {

// Runs a program with its arguments and returns its time in seconds; the
// benchmark fails when the window was not shown.
double run(benchmark::State& state, std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0 || waitpid(pid, &status, 0) != pid ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (!state.error_occurred())
            state.SkipWithError("the probe did not show its window");
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The minimal window and the program started in pairs, the one that starts
// first alternating as in zk::bench::versus; the time is the program's, the
// counters give the window's mean time and the median of the pairs' ratios.
// Each side's result is that it showed its window. before() runs untimed
// before each start of the program.
template <typename Before>
void versusMinimalWindow(benchmark::State& state, const std::vector<std::string>& program, Before&& before)
{
    zk::bench::Pairs pairs;
    auto pair = [&] {
        double once = 0, window = 0;
        if (pairs.oursFirst()) {
            before();
            once = run(state, program);
            window = run(state, {ZK_MINIMAL_WINDOW});
        } else {
            window = run(state, {ZK_MINIMAL_WINDOW});
            before();
            once = run(state, program);
        }
        pairs.add(once, window);
        return once;
    };
    for (auto _ : state)
        state.SetIterationTime(pair());
    while (!state.error_occurred() && pairs.size() < zk::bench::kLeastPairs)
        pair();
    pairs.report(state, "baseline_ms", 1e3);
}

void BM_StartupStockWindow(benchmark::State& state)
{
    zk::test::TempDrive drive;
    zk::data::installIfMissing(drive.root());
    zk::test::putFile(drive.root() / "ZK_Lager" / "control.cfg", "1" + std::string(100, ' ') + "\r\n");
    versusMinimalWindow(state, {ZK_STARTUP_PROBE, "program", drive.root().string()}, [] {});
}
BENCHMARK(BM_StartupStockWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(4);

void BM_StartupFirstStart(benchmark::State& state)
{
    zk::test::TempDrive drive;
    versusMinimalWindow(state, {ZK_STARTUP_PROBE, "first", drive.root().string()},
                        [&] { std::filesystem::remove_all(drive.root()); });
}
BENCHMARK(BM_StartupFirstStart)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(4);

} // namespace

#endif
