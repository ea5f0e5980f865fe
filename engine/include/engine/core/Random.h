#pragma once
// The engine's shared generator (main thread only). xorshift128 over four
// 32-bit words; InitState(seed) fills them by the recurrence
//   s0 = seed, s(n+1) = 1812433253 * s(n) + 1   (mod 2^32),
// which never yields an all-zero state. Every run starts from DefaultSeed, and
// RuntimeReset returns to it, so a run is reproducible unless a caller seeds it
// (a front end that wants launch-to-launch variety seeds it from entropy).
#include <cstdint>

namespace engine {

struct Vector2;
struct Vector3;

class Random {
public:
    static constexpr int DefaultSeed = 0x5EED;

    struct State {
        std::uint32_t s0, s1, s2, s3;
        friend bool operator==(const State&, const State&) = default;
    };

    static void InitState(int seed);
    static State state();
    static void state(const State& value);

    // In [0, 1], both ends included (23 bits of resolution).
    static float value();
    // In [min, max], both ends included; the bounds may come in either order.
    static float Range(float min, float max);
    // In [min, max), the maximum excluded; min when max <= min.
    static int Range(int min, int max);

    // A point uniformly inside the unit circle / on the unit sphere, built as
    // V{x, y} / V{x, y, z} (the engine's vector types by default).
    template <class V = Vector2>
    static V insideUnitCircle() {
        float x, y;
        InsideUnitCircle(x, y);
        return V{x, y};
    }
    template <class V = Vector3>
    static V onUnitSphere() {
        float x, y, z;
        OnUnitSphere(x, y, z);
        return V{x, y, z};
    }

    // The raw 32-bit draw the others are built on.
    static std::uint32_t NextUInt();

private:
    static void InsideUnitCircle(float& x, float& y);
    static void OnUnitSphere(float& x, float& y, float& z);
};

}  // namespace engine
