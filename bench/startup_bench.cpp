// Start-up against plain Qt, each a fresh process: the program is started
// by its probe (bench/startup/startup_probe.cpp), each baseline is a
// program of its own linked to Qt alone. The figure is the "ratio" counter.
//
//   StartupStockWindow  a later start: the drive installed and the terms
//                       accepted beforehand, until the stock window is idle;
//                       against the same window made with plain Qt
//                       (bench/startup/plain_stock_window.cpp), and, as
//                       "ratio_blank", against a minimal Qt window
//                       (bench/startup/minimal_window.cpp)
//   StartupFirstStart   the first start on an empty drive: the installation
//                       laid out, until the terms window is idle; against
//                       the delivered files copied into place and the same
//                       window made with plain Qt
//                       (bench/startup/plain_terms_window.cpp), and, as
//                       "ratio_blank", against the minimal Qt window
#include "app/terms_window.h"
#include "common/look.h"
#include "platform/data/install.h"
#include "support/file_helpers.h"
#include "support/temp_drive.h"
#include "versus.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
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

// The program and its baseline started in pairs, the one that starts first
// alternating as in zk::bench::versus; the time is the program's, the
// counters give the baseline's mean time and the median of the pairs'
// ratios. A second baseline, when given, runs in the same pairs, between
// the two, and gives "ratio_blank". Each side's result is that it showed
// its window. before() runs untimed before each start of the program and of
// the baseline.
template <typename Before>
void versusPlainQt(benchmark::State& state, const std::vector<std::string>& program,
                   const std::vector<std::string>& baseline, const std::vector<std::string>& second,
                   Before&& before)
{
    zk::bench::Pairs pairs;
    std::vector<double> ours, blank;
    auto pair = [&] {
        double once = 0, window = 0;
        const bool oursFirst = pairs.oursFirst();
        before();
        if (oursFirst)
            once = run(state, program);
        else
            window = run(state, baseline);
        if (!second.empty())
            blank.push_back(run(state, second));
        before();
        if (oursFirst)
            window = run(state, baseline);
        else
            once = run(state, program);
        pairs.add(once, window);
        ours.push_back(once);
        return once;
    };
    for (auto _ : state)
        state.SetIterationTime(pair());
    while (!state.error_occurred() && pairs.size() < zk::bench::kLeastPairs)
        pair();
    pairs.report(state, "baseline_ms", 1e3);
    if (!second.empty())
        state.counters["ratio_blank"] = benchmark::Counter(zk::bench::Pairs::ratio(ours, blank));
}

// The offscreen platform's screen is 800 by 600 unless it is told
// otherwise: smaller than the stock window, which the program then shows
// scrolled. The starts are measured on a screen of the usual size (Xvfb's
// own, 1280 by 1024), on which the windows fit as on the user's desktop;
// another platform is left as it is.
class UsualScreen {
public:
    UsualScreen()
    {
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        if (!platform || std::string(platform) != "offscreen")
            return;
        file_ = std::filesystem::temp_directory_path() / ("zk-screen-" + std::to_string(::getpid()) + ".json");
        zk::test::putFile(file_, R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
                                 R"( "logicalDpi": 96}]})");
        ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file_.string()).c_str(), 1);
    }
    ~UsualScreen()
    {
        if (file_.empty())
            return;
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::error_code ec;
        std::filesystem::remove(file_, ec);
    }
    UsualScreen(const UsualScreen&) = delete;
    UsualScreen& operator=(const UsualScreen&) = delete;

private:
    std::filesystem::path file_;
};

void BM_StartupStockWindow(benchmark::State& state)
{
    UsualScreen screen;
    zk::test::TempDrive drive;
    zk::data::installIfMissing(drive.root());
    zk::test::putFile(drive.root() / "ZK_Lager" / "control.cfg", "1" + std::string(100, ' ') + "\r\n");
    versusPlainQt(state, {ZK_STARTUP_PROBE, "program", drive.root().string()},
                  {ZK_PLAIN_STOCK_WINDOW, zk::common::backgroundPictureFile().string()}, {ZK_MINIMAL_WINDOW}, [] {});
}
BENCHMARK(BM_StartupStockWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(4);

void BM_StartupFirstStart(benchmark::State& state)
{
    UsualScreen screen;
    zk::test::TempDrive drive, plain;
    std::string licence = zk::app::sikkerhet_form::licenceText();
    for (std::size_t at = 0; (at = licence.find("\r\n", at)) != std::string::npos;)
        licence.erase(at, 1);
    versusPlainQt(state, {ZK_STARTUP_PROBE, "first", drive.root().string()},
                  {ZK_PLAIN_TERMS_WINDOW, zk::data::deliveredDir().string(), plain.root().string(),
                   zk::common::backgroundPictureFile().string(), licence},
                  {ZK_MINIMAL_WINDOW}, [&] {
                      std::filesystem::remove_all(drive.root());
                      std::filesystem::remove_all(plain.root());
                  });
}
BENCHMARK(BM_StartupFirstStart)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(4);

} // namespace

#endif
