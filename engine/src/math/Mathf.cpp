/*
 * Scalar helpers for rounding, clamping, interpolation, angles in degrees, damping and powers of
 * two, many of them thin wrappers over <cmath>. The clamped interpolators bound their factor with
 * Clamp01, the angle functions wrap through Repeat, and the roundings to int end in ToInt, which
 * saturates. SmoothDamp keeps no state of its own: the caller carries currentVelocity from one
 * call to the next.
 */
#include "engine/math/Mathf.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Time.h"

namespace engine {
namespace {

// Saturating float-to-int conversion; NaN gives 0. `f` is already integral.
int ToInt(float f) {
    if (std::isnan(f)) return 0;
    // 2^31 is exact in float; every float below it converts without overflow.
    constexpr float kLimit = 2147483648.0f;
    if (f >= kLimit) return std::numeric_limits<int>::max();
    // Strictly less, because -2^31 itself fits an int.
    if (f < -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

}  // namespace

float Mathf::Abs(float f) { return std::fabs(f); }
int Mathf::Abs(int value) {
    // The one int without a positive counterpart saturates instead of overflowing.
    if (value == std::numeric_limits<int>::min()) return std::numeric_limits<int>::max();
    return value < 0 ? -value : value;
}

float Mathf::Min(std::initializer_list<float> values) {
    // An empty list has no first element to read, so it gives 0, as in the other list overloads.
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values) m = Min(m, v);
    return m;
}

int Mathf::Min(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int m = *values.begin();
    for (int v : values) m = Min(m, v);
    return m;
}

float Mathf::Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values) m = Max(m, v);
    return m;
}

int Mathf::Max(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int m = *values.begin();
    for (int v : values) m = Max(m, v);
    return m;
}

float Mathf::Sqrt(float f) { return std::sqrt(f); }
float Mathf::Sin(float f) { return std::sin(f); }
float Mathf::Cos(float f) { return std::cos(f); }
float Mathf::Tan(float f) { return std::tan(f); }
float Mathf::Asin(float f) { return std::asin(f); }
float Mathf::Acos(float f) { return std::acos(f); }
float Mathf::Atan(float f) { return std::atan(f); }
float Mathf::Atan2(float y, float x) { return std::atan2(y, x); }
float Mathf::Pow(float f, float p) { return std::pow(f, p); }
float Mathf::Exp(float power) { return std::exp(power); }
float Mathf::Log(float f) { return std::log(f); }
float Mathf::Log(float f, float base) { return std::log(f) / std::log(base); }
float Mathf::Log10(float f) { return std::log10(f); }

float Mathf::Floor(float f) { return std::floor(f); }
float Mathf::Ceil(float f) { return std::ceil(f); }

// 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
float Mathf::Round(float f) {
    // std::round sends halves away from zero; an exact half (f - trunc(f) is exact)
    // goes to the even neighbour instead. Rounding to zero keeps the sign (-0.4 -> -0).
    if (std::fabs(f - std::trunc(f)) == 0.5f) return 2.0f * std::round(f * 0.5f);
    return std::round(f);
}

int Mathf::FloorToInt(float f) { return ToInt(std::floor(f)); }
int Mathf::CeilToInt(float f) { return ToInt(std::ceil(f)); }
int Mathf::RoundToInt(float f) { return ToInt(Round(f)); }

float Mathf::Clamp(float value, float min, float max) {
    // NaN fails both comparisons and is returned unchanged.
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float Mathf::InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero. Reversed ends work: a = 10, b = 0, value = 2.5 gives 0.75.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::LerpAngle(float a, float b, float t) {
    // Takes the shorter way round: from 350 to 10 delta is 20, so the midpoint is 360. The result
    // is not wrapped back into a single turn.
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself ends the motion exactly, without stepping past it.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aims at current + delta, not target, to go the short way: 350 towards 10 by at most 5 gives
    // 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic 3t^2 - 2t^3 is flat at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    // A critically damped spring; exp approximates e^-x by a rational polynomial.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    // The true target is kept for the overshoot test, since target may be moved below.
    float goal = target;

    float maxChange = maxSpeed * smoothTime;
    // Capping the distance limits the speed: maxSpeed 10 with smoothTime 0.5 lets the spring see
    // at most 5 units.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;

    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;

    // Never overshoot. Landing on the target stops the motion: the velocity is set
    // to 0 rather than to (output - goal) / deltaTime, which is NaN in a frame of 0
    // seconds (time scale 0) and would then poison every later call.
    if ((goal - current > 0.0f) == (output > goal)) {
        output = goal;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::Repeat(float t, float length) {
    // Floor makes negative input wrap upwards: -30 with length 360 gives 330. The clamp absorbs
    // rounding, so length itself can be returned.
    return Clamp(t - Floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // Folds the second half back: t = 5 with length 3 gives 3 - |5 - 3| = 1.
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    // The result lies in (-180, 180]: from 10 to 350 the wrapped 340 becomes -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance scales with the larger magnitude, about 0.001 at 1000. The Epsilon term keeps
    // it above 0 near zero, where the strict < would otherwise reject two equal zeros.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

// value & (value - 1) clears the lowest set bit: 8 & 7 is 0, but 6 & 5 leaves 4.
bool Mathf::IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

int Mathf::NextPowerOfTwo(int value) {
    // Above 2^30 the next power is 2^31, which an int cannot hold.
    if (value <= 0 || value > (1 << 30)) return 0;
    // Subtracting 1 first keeps exact powers as they are: 8 becomes 7, then 8 again. The shifts
    // fill every bit below the highest one, so 5 goes 4, 7, 8.
    unsigned v = static_cast<unsigned>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

}  // namespace engine
