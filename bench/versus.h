// The measuring of a figure of ours against its baseline: the two run in
// turn, in pairs, the one that goes first alternating from pair to pair, so
// that both meet the same load of the machine and neither always finds the
// caches the other left. The figure is the median of the pairs' ratios
// ("ratio"), over at least kLeastPairs pairs; "baseline_us" is the
// baseline's mean time. A figure is reported only for the same result on
// both sides: each run returns what the user gets (the count, the total,
// the rows printed, the record shown), and a difference fails the
// benchmark.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace zk::bench {

inline constexpr std::size_t kLeastPairs = 5;

// The times of a figure's pairs and the counters made of them.
class Pairs {
public:
    void add(double mine, double theirs)
    {
        mine_.push_back(mine);
        theirs_.push_back(theirs);
    }
    std::size_t size() const { return mine_.size(); }
    // Whether the next pair runs ours first: every other pair.
    bool oursFirst() const { return size() % 2 == 0; }

    // "ratio", the median of the pairs' ratios, and under baselineName the
    // baseline's mean time in the unit of scale (1e6: microseconds).
    void report(benchmark::State& state, const char* baselineName = "baseline_us", double scale = 1e6) const
    {
        state.counters[baselineName] = benchmark::Counter(mean(theirs_) * scale);
        state.counters["ratio"] = benchmark::Counter(ratio(mine_, theirs_));
    }
    // The median of mine[i] / theirs[i]: also for a second baseline
    // measured in the same pairs.
    static double ratio(const std::vector<double>& mine, const std::vector<double>& theirs)
    {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < mine.size() && i < theirs.size(); ++i)
            if (theirs[i] > 0)
                ratios.push_back(mine[i] / theirs[i]);
        return median(ratios);
    }

private:
    static double mean(const std::vector<double>& v)
    {
        double sum = 0;
        for (double x : v)
            sum += x;
        return v.empty() ? 0 : sum / static_cast<double>(v.size());
    }
    static double median(std::vector<double> v)
    {
        if (v.empty())
            return 0;
        std::sort(v.begin(), v.end());
        const std::size_t mid = v.size() / 2;
        return v.size() % 2 ? v[mid] : (v[mid - 1] + v[mid]) / 2;
    }

    std::vector<double> mine_, theirs_;
};

// A result as the failure tells it, its first 200 characters.
template <typename T>
std::string shown(const T& value)
{
    std::string text;
    if constexpr (std::is_same_v<T, bool>)
        text = value ? "true" : "false";
    else if constexpr (requires(std::ostream& o) { o << value; }) {
        std::ostringstream out;
        out << value;
        text = out.str();
    } else if constexpr (requires { value.size(); })
        text = std::to_string(value.size()) + " items";
    else
        text = "another result";
    return text.size() > 200 ? text.substr(0, 200) + "…" : text;
}

// What a run returns: its result, or a check that gives the result and runs
// untimed after it (for a result the run itself does not hold, such as the
// prices a change left in the file).
template <typename R>
auto settled(R&& r)
{
    if constexpr (std::is_invocable_v<R&>)
        return r();
    else
        return std::forward<R>(r);
}

// What the failure tells of two results that differ: for texts, where
// they part.
template <typename A, typename B>
std::string difference(const A& a, const B& b)
{
    if constexpr (std::is_convertible_v<A, std::string> && std::is_convertible_v<B, std::string>) {
        const std::string x = a, y = b;
        std::size_t at = 0;
        while (at < x.size() && at < y.size() && x[at] == y[at])
            ++at;
        const std::size_t from = at > 60 ? at - 60 : 0;
        if (from > 0)
            return "from character " + std::to_string(from) + ", the program gave " + shown(x.substr(from)) +
                   ", the baseline " + shown(y.substr(from));
    }
    return "the program gave " + shown(a) + ", the baseline " + shown(b);
}

// A run over a sequence, such as the keys a search is typed with: fn of
// each item in turn, the result every result in order. With the whole
// sequence in each run, each pair does the same work on both sides however
// much the items' work differs.
template <typename Items, typename Fn>
std::string inTurn(const Items& items, Fn&& fn)
{
    std::string all;
    for (const auto& item : items)
        all += shown(fn(item)) + "|";
    return all;
}

// The seconds fn takes, and its result, settled after the clock stopped.
template <typename Fn>
auto timed(Fn& fn, double& seconds)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto result = fn();
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return settled(std::move(result));
}

template <typename Fn>
using ResultOf = decltype(settled(std::declval<std::invoke_result_t<Fn&>>()));

// Runs ours and the baseline in pairs, each after setup() (untimed: a
// figure that changes its data puts it back there), the order alternating,
// for every iteration of the benchmark and at least kLeastPairs pairs. Both
// return their result; the benchmark fails at the first pair whose results
// differ. The benchmark's time is ours. Register with UseManualTime().
template <typename Setup, typename Ours, typename Baseline>
void versus(benchmark::State& state, Setup&& setup, Ours&& ours, Baseline&& baseline)
{
    static_assert(!std::is_void_v<std::invoke_result_t<Ours&>> && !std::is_void_v<std::invoke_result_t<Baseline&>>,
                  "a figure's runs return their results, for the two to be compared");
    using Mine = ResultOf<Ours>;
    using Theirs = ResultOf<Baseline>;
    Pairs pairs;
    auto pair = [&]() -> double {
        double mine = 0, theirs = 0;
        Mine a{};
        Theirs b{};
        if (pairs.oursFirst()) {
            setup();
            a = timed(ours, mine);
            setup();
            b = timed(baseline, theirs);
        } else {
            setup();
            b = timed(baseline, theirs);
            setup();
            a = timed(ours, mine);
        }
        pairs.add(mine, theirs);
        if (!(a == b) && !state.error_occurred())
            state.SkipWithError(difference(a, b).c_str());
        return mine;
    };
    for (auto _ : state)
        state.SetIterationTime(pair());
    while (!state.error_occurred() && pairs.size() < kLeastPairs)
        pair();
    pairs.report(state);
}

template <typename Ours, typename Baseline>
void versus(benchmark::State& state, Ours&& ours, Baseline&& baseline)
{
    versus(state, [] {}, std::forward<Ours>(ours), std::forward<Baseline>(baseline));
}

} // namespace zk::bench
