// A campaign of kills at random moments: a child program (child_program.h)
// runs again and again and is killed after a random time within the span a
// whole run takes, the way kill -9 or a power cut stops a program whenever
// it happens; after each kill the test looks at what a user would find at
// the next start and counts what was lost.
//
// ./test runs a short campaign (ZK_KILL_CAMPAIGN unset: 3 runs);
// tools/kill-campaign sets ZK_KILL_CAMPAIGN to the runs wanted and
// ZK_KILL_SEED to repeat one. Each campaign prints one line of figures:
//
//     kill campaign restore: 200 runs, 187 killed, 0 lost (seed 12345)
#pragma once

#include "support/child_program.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace zk::test {

class KillCampaign {
public:
    explicit KillCampaign(std::string what) : what_(std::move(what))
    {
        const char* runs = std::getenv("ZK_KILL_CAMPAIGN");
        runs_ = runs ? std::atoi(runs) : 3;
        const char* seed = std::getenv("ZK_KILL_SEED");
        seed_ = seed ? std::strtoull(seed, nullptr, 10) : std::random_device{}();
        rng_.seed(seed_);
    }
    ~KillCampaign()
    {
        std::printf("kill campaign %s: %d runs, %d killed, %d lost (seed %llu)\n", what_.c_str(), done_, killed_,
                    lost_, static_cast<unsigned long long>(seed_));
        std::fflush(stdout);
    }
    KillCampaign(const KillCampaign&) = delete;
    KillCampaign& operator=(const KillCampaign&) = delete;

    int runs() const { return runs_; }
    // A moment within the span of a whole run, a little past its end now
    // and then, so that some runs end by themselves.
    std::chrono::milliseconds nextDelay(std::chrono::milliseconds span)
    {
        std::uniform_int_distribution<long long> pick(0, span.count() * 11 / 10 + 1);
        return std::chrono::milliseconds(pick(rng_));
    }
    // One run: whether it was killed, and how many things of the user's it
    // lost (each is also a test failure).
    void record(bool killed, int lost)
    {
        ++done_;
        killed_ += killed;
        lost_ += lost;
        EXPECT_EQ(lost, 0) << what_ << ": run " << done_ << " (seed " << seed_ << ")";
    }

    // The child's settings for one run, with the kill point given (none for
    // a run killed at a random moment).
    using Settings = std::function<std::map<std::string, std::string>(std::map<std::string, std::string> kill)>;

    // The child test `child` killed at each counted call: for each variable
    // (ZK_KILL_AT_RENAME, ZK_KILL_AT_UNLINK) and each n up to its count,
    // just before the n-th call ("n") and just after it ("n+"). `lost` looks
    // at what the next start finds, and leaves the drive for the next run.
    void killAtEachCall(const std::string& child, const std::vector<std::pair<std::string, int>>& calls,
                        const Settings& settings, const std::function<int()>& lost)
    {
        for (const auto& [variable, count] : calls) {
            for (int n = 1; n <= count; ++n) {
                for (const std::string& at : {std::to_string(n), std::to_string(n) + "+"}) {
                    const ChildEnd end = runChild(child, settings({{variable, at}}));
                    EXPECT_TRUE(end.killed) << variable << " " << at;
                    record(end.killed, lost());
                }
            }
        }
    }

    // The campaign's runs of `child`, each killed at a random moment within
    // the span of a whole run.
    void killAtRandomMoments(const std::string& child, std::chrono::milliseconds span, const Settings& settings,
                             const std::function<int()>& lost)
    {
        for (int run = 0; run < runs_; ++run) {
            Child program(child, settings({}));
            const ChildEnd end = program.waitOrKillAfter(nextDelay(span));
            record(end.killed, lost());
        }
    }

private:
    std::string what_;
    int runs_ = 3;
    unsigned long long seed_ = 0;
    std::mt19937_64 rng_;
    int done_ = 0, killed_ = 0, lost_ = 0;
};

} // namespace zk::test
