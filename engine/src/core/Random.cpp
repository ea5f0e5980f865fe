/*
 * Keeps one global xorshift generator of four 32-bit words and derives floats, ranges and points
 * from it. Every draw goes through NextUInt, so the sequence depends on the seed and on the order
 * of all calls. A runtime reset returns it to DefaultSeed.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/RuntimeReset.h"

namespace engine {
namespace {

Random::State Seeded(int seed) {
    Random::State s{};
    s.s0 = static_cast<std::uint32_t>(seed);
    // The added 1 keeps the state from being all zero: seed 0 gives s0 = 0 but s1 = 1.
    s.s1 = 1812433253u * s.s0 + 1u;
    s.s2 = 1812433253u * s.s1 + 1u;
    s.s3 = 1812433253u * s.s2 + 1u;
    return s;
}

Random::State& Current() {
    static Random::State* state = [] {
        auto* s = new Random::State(Seeded(Random::DefaultSeed));
        RuntimeReset::Register([s] { *s = Seeded(Random::DefaultSeed); });
        return s;
    }();
    return *state;
}

}  // namespace

void Random::InitState(int seed) { Current() = Seeded(seed); }

Random::State Random::state() { return Current(); }

void Random::state(const State& value) {
    // An all-zero state would stick at zero for ever; such a state cannot come
    // from InitState, so it is only a caller's mistake, mapped to seed 0.
    Current() = (value == State{0, 0, 0, 0}) ? Seeded(0) : value;
}

std::uint32_t Random::NextUInt() {
    State& s = Current();
    std::uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

// Keeps 23 bits, which a float holds exactly, and divides by their maximum, so both 0 and 1 can
// come out.
float Random::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFF); }

float Random::Range(float min, float max) {
    float t = value();
    // Weighted this way, t = 0 and t = 1 give the bounds exactly.
    float result = t * max + (1.0f - t) * min;
    return std::clamp(result, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The width is taken in 64 bits, as max - min may exceed an int. For (-2, 3) the span is 5,
    // the remainder 0 to 4 and the result -2 to 2; max is left out.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextUInt() % span));
}

void Random::InsideUnitCircle(float& x, float& y) {
    // The root spreads points evenly over the area; a plain radius would crowd them at the centre.
    float radius = std::sqrt(value());
    float angle = value() * 2.0f * std::numbers::pi_v<float>;
    x = radius * std::cos(angle);
    y = radius * std::sin(angle);
}

void Random::OnUnitSphere(float& x, float& y, float& z) {
    // Equal slices of z cover equal areas of a sphere, so a uniform z gives an even spread.
    z = Range(-1.0f, 1.0f);
    float angle = value() * 2.0f * std::numbers::pi_v<float>;
    float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    x = ring * std::cos(angle);
    y = ring * std::sin(angle);
}

}  // namespace engine
