#pragma once
// The per-call generator with the interface game code expects. It is Knuth's
// subtractive generator as the seeded random of .NET Framework implements it
// (a 55-entry table seeded from |seed| with 161803398, indices 0 and 21 at
// start), so a given seed gives the familiar sequence. Not thread-safe; make
// one per use.
//
// The constructor without a seed takes one from the process-wide seed source:
// in production a generator seeded once from std::random_device, so that
// generators made in quick succession differ; tests install their own source,
// and RuntimeReset restores the production one.
#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace engine {

class SystemRandom {
public:
    using SeedSource = std::function<int()>;

    SystemRandom();
    explicit SystemRandom(int seed);

    // In [0, INT_MAX).
    int Next();
    // In [0, maxValue); 0 when maxValue is 0. ArgumentOutOfRangeException when maxValue < 0.
    int Next(int maxValue);
    // In [minValue, maxValue); minValue when they are equal. ArgumentOutOfRangeException
    // when minValue > maxValue.
    int Next(int minValue, int maxValue);
    // In [0, 1).
    double NextDouble();
    void NextBytes(std::span<std::uint8_t> buffer);

    // Replaces the seed source of the seedless constructor; null restores the production one.
    static void SetDefaultSeedSource(SeedSource source);

private:
    double Sample();  // in [0, 1)
    int InternalSample();
    double SampleForLargeRange();

    std::array<int, 56> seedArray_{};
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace engine
