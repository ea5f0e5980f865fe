/*
 * Implements a seeded subtractive generator over a 55-entry table, giving the same sequence for
 * the same seed. The constructor fills and mixes the table, and every public draw then goes
 * through InternalSample, directly or by way of Sample. Generators made without a seed ask
 * NextDefaultSeed, which uses an installed source or else a process-wide production stream.
 */
#include "engine/core/SystemRandom.h"

#include <climits>
#include <mutex>
#include <random>

#include "engine/core/Exceptions.h"
#include "engine/core/RuntimeReset.h"
#include "engine/core/SplitMix64.h"

namespace engine {
namespace {

constexpr int MBIG = INT_MAX;
constexpr int MSEED = 161803398;

// The table arithmetic relies on 32-bit wrap-around in a few places (a seed
// near INT_MAX makes the first entry very negative).
int WrapSub(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Production seeds: splitmix64 over a state drawn once from std::random_device.
class ProductionSeeds {
public:
    ProductionSeeds() {
        std::random_device device;
        state_ = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }
    int Next() { return static_cast<int>(static_cast<std::uint32_t>(SplitMix64(state_))); }

private:
    std::uint64_t state_;
};

struct SeedState {
    std::mutex mutex;
    SystemRandom::SeedSource source;  // null: production
    ProductionSeeds* production = nullptr;
};

SeedState& Seeds() {
    static SeedState& state = RuntimeReset::Keep<SeedState>([](SeedState& s) {
        std::lock_guard lock(s.mutex);
        // Only the source is cleared; the production stream carries on across resets.
        s.source = nullptr;
    });
    return state;
}

int NextDefaultSeed() {
    auto& seeds = Seeds();
    SystemRandom::SeedSource source;
    {
        std::lock_guard lock(seeds.mutex);
        if (!seeds.source) {
            // Made under the lock on first need, so random_device is not touched while a source
            // supplies the seeds.
            if (seeds.production == nullptr) seeds.production = new ProductionSeeds();
            return seeds.production->Next();
        }
        source = seeds.source;
    }
    // Called outside the lock, so a source may itself make generators.
    return source();
}

}  // namespace

SystemRandom::SystemRandom() : SystemRandom(NextDefaultSeed()) {}

SystemRandom::SystemRandom(int seed) {
    // The sign is dropped, so 5 and -5 give the same sequence. INT_MIN has no positive counterpart
    // and is mapped to INT_MAX.
    int subtraction = (seed == INT_MIN) ? INT_MAX : (seed < 0 ? -seed : seed);
    int mj = MSEED - subtraction;
    seedArray_[55] = mj;
    int mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i = 1 to 54 reaches each slot from 1 to 54 once: 21, 42, 8
        // and so on. Slot 55 is already set and slot 0 stays out of use.
        int ii = (21 * i) % 55;
        seedArray_[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk += MBIG;
        mj = seedArray_[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            // Each pass works in place, so later entries see values already changed in it; the
            // order of the loop is part of the sequence.
            seedArray_[i] = WrapSub(seedArray_[i], seedArray_[1 + (i + 30) % 55]);
            if (seedArray_[i] < 0) seedArray_[i] += MBIG;
        }
    }
    inext_ = 0;
    // The two cursors stay 21 slots apart; another distance would change every sequence.
    inextp_ = 21;
}

int SystemRandom::InternalSample() {
    // Cursors wrap from 55 to 1, skipping slot 0.
    int next = inext_ + 1 >= 56 ? 1 : inext_ + 1;
    int nextp = inextp_ + 1 >= 56 ? 1 : inextp_ + 1;
    int value = WrapSub(seedArray_[next], seedArray_[nextp]);
    // A difference of exactly MBIG is lowered by one, as Sample would otherwise reach 1.0 and
    // Next(maxValue) could return maxValue.
    if (value == MBIG) --value;
    if (value < 0) value += MBIG;
    seedArray_[next] = value;
    inext_ = next;
    inextp_ = nextp;
    return value;
}

double SystemRandom::Sample() { return InternalSample() * (1.0 / MBIG); }

// One sample has too few steps for a range wider than INT_MAX, so a second one picks the sign. The
// sum runs from 0 to 4294967292 and is divided by 4294967293, which keeps it below 1.
double SystemRandom::SampleForLargeRange() {
    int result = InternalSample();
    if (InternalSample() % 2 == 0) result = -result;
    double d = result;
    d += (INT_MAX - 1);
    d /= 2.0 * static_cast<std::uint32_t>(INT_MAX) - 1;
    return d;
}

int SystemRandom::Next() { return InternalSample(); }

int SystemRandom::Next(int maxValue) {
    if (maxValue < 0) throw ArgumentOutOfRangeException("'maxValue' must be greater than zero.");
    return static_cast<int>(Sample() * maxValue);
}

int SystemRandom::Next(int minValue, int maxValue) {
    if (minValue > maxValue) throw ArgumentOutOfRangeException("'minValue' cannot be greater than maxValue.");
    std::int64_t range = static_cast<std::int64_t>(maxValue) - minValue;
    // For (3, 8) the range is 5; a sample of 0.5 gives 2.5, cut to 2, so 5. Equal bounds return
    // minValue but still use up a draw.
    if (range <= INT_MAX) return static_cast<int>(Sample() * static_cast<double>(range)) + minValue;
    return static_cast<int>(static_cast<std::int64_t>(SampleForLargeRange() * static_cast<double>(range)) + minValue);
}

double SystemRandom::NextDouble() { return Sample(); }

void SystemRandom::NextBytes(std::span<std::uint8_t> buffer) {
    for (auto& byte : buffer) byte = static_cast<std::uint8_t>(InternalSample() % 256);
}

void SystemRandom::SetDefaultSeedSource(SeedSource source) {
    auto& seeds = Seeds();
    std::lock_guard lock(seeds.mutex);
    seeds.source = std::move(source);
}

}  // namespace engine
