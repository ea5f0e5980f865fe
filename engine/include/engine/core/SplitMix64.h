#pragma once
// splitmix64: a tiny 64-bit generator that spreads any seed (0 included) over
// well-mixed output. The engine seeds its generators' states with it.
#include <cstdint>

namespace engine {

// The next value of the stream whose state is `state` (advanced in place).
inline std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace engine
