// The walk's choices by its random numbers, shared by the walk and the
// other program of the walk of two programs.
#pragma once

#include <random>
#include <vector>

namespace zk::monkey {

inline int between(std::mt19937_64& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

template <typename T>
const T& pick(std::mt19937_64& rng, const std::vector<T>& from)
{
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
}

} // namespace zk::monkey
