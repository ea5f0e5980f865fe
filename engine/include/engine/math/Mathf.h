#pragma once
// Scalar maths in single precision, as the game computes.
//
// Every function takes and returns float (or int) and computes in float, with no
// promotion to double, so that results, and comparisons against float thresholds,
// come out as on a float engine. Angles are in degrees unless a name says radians.
//
// Decisions:
// - Round and RoundToInt send an exact half to the even neighbour (0.5 -> 0,
//   1.5 -> 2, -1.5 -> -2) without depending on the floating-point environment.
// - Float-to-int conversions (FloorToInt, CeilToInt, RoundToInt) saturate at the
//   int range and give 0 for NaN, as the ARM devices the game ships on convert;
//   a plain C++ cast would be undefined there.
// - Epsilon is the smallest positive (denormal) float; the build must not flush
//   denormals to zero.
// - Sign(0) is 1; Min and Max of an empty list are 0.
#include <concepts>
#include <initializer_list>
#include <limits>
#include <numbers>

namespace engine {

struct Mathf {
    static constexpr float PI = std::numbers::pi_v<float>;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Abs(float f);
    static int Abs(int value);  // the lowest int gives the highest
    // a + b, held at the highest or lowest int instead of wrapping: for stored counters.
    static constexpr int AddSaturating(int a, int b) {
        int sum = 0;
        if (!__builtin_add_overflow(a, b, &sum)) return sum;
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    // The int overloads take exactly int, so that mixed calls such as Min(x, 0)
    // or Clamp(x, 0, 1) with a float x resolve to float instead of being ambiguous.
    static float Min(float a, float b) { return a < b ? a : b; }
    template <std::same_as<int> T>
    static int Min(T a, T b) { return a < b ? a : b; }
    static float Min(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static float Max(float a, float b) { return a > b ? a : b; }
    template <std::same_as<int> T>
    static int Max(T a, T b) { return a > b ? a : b; }
    static float Max(std::initializer_list<float> values);
    static int Max(std::initializer_list<int> values);

    // Trigonometry takes and gives radians.
    static float Sqrt(float f);
    static float Sin(float f);
    static float Cos(float f);
    static float Tan(float f);
    static float Asin(float f);
    static float Acos(float f);
    static float Atan(float f);
    static float Atan2(float y, float x);
    static float Pow(float f, float p);
    static float Exp(float power);
    static float Log(float f);  // natural logarithm
    static float Log(float f, float base);
    static float Log10(float f);

    static float Floor(float f);
    static float Ceil(float f);
    static float Round(float f);  // half to even
    static int FloorToInt(float f);
    static int CeilToInt(float f);
    static int RoundToInt(float f);  // half to even
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static float Clamp(float value, float min, float max);
    template <std::same_as<int> T>
    static int Clamp(T value, T min, T max) { return value < min ? min : (value > max ? max : value); }
    static float Clamp01(float value);

    static float Lerp(float a, float b, float t);  // t clamped to [0, 1]
    static float LerpUnclamped(float a, float b, float t);
    // Where value lies between a and b, clamped to [0, 1]; 0 when a equals b.
    static float InverseLerp(float a, float b, float value);
    // Lerp that goes the short way round when a and b are angles.
    static float LerpAngle(float a, float b, float t);
    // Steps current toward target by at most maxDelta (a negative maxDelta moves away).
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Hermite ease between from and to, t clamped to [0, 1].
    static float SmoothStep(float from, float to, float t);
    // Critically damped spring toward target, reaching it in about smoothTime
    // seconds; currentVelocity is the caller's state between calls. A step of 0
    // seconds leaves the value and the velocity as they are.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed = Infinity);
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);

    // t wrapped into [0, length]; negative t wraps from the top (Repeat(-1, 3) is 2).
    static float Repeat(float t, float length);
    // t bounced between 0 and length.
    static float PingPong(float t, float length);
    // Shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);

    // |b - a| < max(1e-6 * max(|a|, |b|), Epsilon * 8).
    static bool Approximately(float a, float b);

    // True for 1, 2, 4, ...; false for zero and negative values.
    static bool IsPowerOfTwo(int value);
    // The smallest power of two at least value; 0 for value <= 0 and for values
    // above 2^30, whose answer does not fit in an int.
    static int NextPowerOfTwo(int value);
};

}  // namespace engine
