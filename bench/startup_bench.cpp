// Start-up to an idle stock window against a minimal Qt window, each a
// fresh process of the same probe (bench/startup/startup_probe.cpp), so both
// pay the same loading of the program and its libraries. The drive is
// installed and the terms accepted beforehand, as on every start but the
// first. The figure is the "ratio" counter.
#include "platform/data/install.h"
#include "support/file_helpers.h"
#include "support/temp_drive.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <vector>

#ifdef ZK_STARTUP_PROBE      // built with the front end

extern char** environ;

namespace {

// Runs the probe with its arguments and returns its time in seconds; the
// benchmark fails when the window was not shown.
double runProbe(benchmark::State& state, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), ZK_STARTUP_PROBE);
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0 || waitpid(pid, &status, 0) != pid ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        state.SkipWithError("the probe did not show its window");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration starts the minimal window and then the program, so both
// meet the same load of the machine; the time is the program's, and the
// counters give the window's mean time and the ratio of the two.
void BM_StartupStockWindow(benchmark::State& state)
{
    zk::test::TempDrive drive;
    zk::data::installIfMissing(drive.root());
    zk::test::putFile(drive.root() / "ZK_Lager" / "control.cfg", "1" + std::string(100, ' ') + "\r\n");
    double program = 0, window = 0;
    for (auto _ : state) {
        window += runProbe(state, {"window"});
        double once = runProbe(state, {"program", drive.root().string()});
        program += once;
        state.SetIterationTime(once);
    }
    state.counters["baseline_ms"] = benchmark::Counter(window * 1000 / static_cast<double>(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(window > 0 ? program / window : 0);
}
BENCHMARK(BM_StartupStockWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(4);

} // namespace

#endif
