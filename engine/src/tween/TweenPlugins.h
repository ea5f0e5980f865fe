#pragma once
// The value plugins of TweenerCore (see there for the interface). At eased
// progress exactly 0 or 1 (and no incremental loops) a plugin returns the start
// or end value itself, so a finished tween sits exactly on its end value.
#include <cmath>
#include <functional>
#include <numbers>

#include "TweenPath.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/TransformTweens.h"

namespace engine::detail {

inline double Magnitude(float v) { return std::fabs(v); }
inline double Magnitude(const Vector2& v) { return v.magnitude(); }
inline double Magnitude(const Vector3& v) { return v.magnitude(); }
inline double Magnitude(const Vector4& v) { return v.magnitude(); }
inline double Magnitude(const Color& c) { return Vector4(c).magnitude(); }

inline float Snap(float v) { return Mathf::Round(v); }
inline Vector2 Snap(const Vector2& v) { return {Mathf::Round(v.x), Mathf::Round(v.y)}; }
inline Vector3 Snap(const Vector3& v) { return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)}; }
inline Vector4 Snap(const Vector4& v) {
    return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z), Mathf::Round(v.w)};
}
inline Color Snap(const Color& c) { return Color(Snap(Vector4(c))); }

// float, Vector2, Vector3, Vector4 and Color: start + change × progress.
template <class T>
struct LinearPlugin {
    using Value = T;
    T endValue{};
    bool snapping = false;
    T start{}, end{}, change{};

    void Start(const T& current, bool relative) {
        start = current;
        end = relative ? current + endValue : endValue;
        change = end - start;
    }
    double Distance() const { return Magnitude(change); }
    T Evaluate(double eased, double loops, const std::function<T()>&) const {
        T value = loops == 0.0 && eased == 1.0   ? end
                  : loops == 0.0 && eased == 0.0 ? start
                                                 : start + change * static_cast<float>(loops + eased);
        return snapping ? Snap(value) : value;
    }
};

// int: rounded half to even.
struct IntPlugin {
    using Value = int;
    int endValue = 0;
    int start = 0, end = 0;

    void Start(int current, bool relative) {
        start = current;
        end = relative ? current + endValue : endValue;
    }
    double Distance() const { return std::fabs(static_cast<double>(end) - start); }
    int Evaluate(double eased, double loops, const std::function<int()>&) const {
        if (loops == 0.0 && eased == 1.0) return end;
        const double change = static_cast<double>(end) - start;
        return Mathf::RoundToInt(static_cast<float>(start + change * (loops + eased)));
    }
};

// One axis of a Vector3; the other axes are read back on every update.
struct AxisPlugin {
    using Value = Vector3;
    int axis = 0;
    float endValue = 0.0f;
    bool snapping = false;
    float start = 0.0f, end = 0.0f;

    void Start(const Vector3& current, bool relative) {
        start = current[axis];
        end = relative ? start + endValue : endValue;
    }
    double Distance() const { return std::fabs(end - start); }
    Vector3 Evaluate(double eased, double loops, const std::function<Vector3()>& getter) const {
        Vector3 value = getter();
        float v = loops == 0.0 && eased == 1.0 ? end : start + (end - start) * static_cast<float>(loops + eased);
        value[axis] = snapping ? Snap(v) : v;
        return value;
    }
};

// The alpha of a colour; the other channels are read back on every update.
struct AlphaPlugin {
    using Value = Color;
    float endValue = 0.0f;
    float start = 0.0f, end = 0.0f;

    void Start(const Color& current, bool relative) {
        start = current.a;
        end = relative ? start + endValue : endValue;
    }
    double Distance() const { return std::fabs(end - start); }
    Color Evaluate(double eased, double loops, const std::function<Color()>& getter) const {
        Color value = getter();
        value.a = loops == 0.0 && eased == 1.0 ? end : start + (end - start) * static_cast<float>(loops + eased);
        return value;
    }
};

// Rotations, driven by Euler angles in degrees.
struct RotationPlugin {
    using Value = Quaternion;
    Vector3 endValue{};
    RotateMode mode = RotateMode::Fast;
    Quaternion startRotation = Quaternion::identity;
    Vector3 startAngles{}, change{};

    void Start(const Quaternion& current, bool relative) {
        startRotation = current;
        startAngles = current.eulerAngles();
        if (mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd || relative) {
            change = endValue;
            return;
        }
        change = endValue - startAngles;
        if (mode == RotateMode::Fast)
            for (int i = 0; i < 3; ++i) change[i] = Shortest(change[i]);
    }
    double Distance() const { return change.magnitude(); }
    Quaternion Evaluate(double eased, double loops, const std::function<Quaternion()>&) const {
        const Vector3 turned = change * static_cast<float>(loops + eased);
        switch (mode) {
            case RotateMode::WorldAxisAdd: return Quaternion::Euler(turned) * startRotation;
            case RotateMode::LocalAxisAdd: return startRotation * Quaternion::Euler(turned);
            default: return Quaternion::Euler(startAngles + turned);
        }
    }
    // The difference of two angles taken the short way round, in [-180, 180].
    static float Shortest(float degrees) {
        float d = std::fmod(degrees, 360.0f);
        if (d > 180.0f)
            d -= 360.0f;
        else if (d < -180.0f)
            d += 360.0f;
        return d;
    }
};

// A punch: swings of decaying size about the start value, ending on it exactly.
struct PunchPlugin {
    using Value = Vector3;
    Vector3 punch{};
    int swings = 1;
    float elasticity = 1.0f;
    bool snapping = false;
    Vector3 start{};

    void Start(const Vector3& current, bool) { start = current; }
    double Distance() const { return punch.magnitude(); }
    Vector3 Evaluate(double eased, double, const std::function<Vector3()>&) const {
        if (!(eased > 0.0) || eased >= 1.0) return start;
        // Swing j covers [j, j + 1) of x; its size falls linearly to 0 at the end,
        // and every other swing goes the other way, scaled by the elasticity.
        const double x = eased * swings;
        const double j = std::floor(x);
        double size = 1.0 - j / swings;
        if (static_cast<long long>(j) % 2 != 0) size *= -elasticity;
        const Vector3 value = start + punch * static_cast<float>(size * std::sin(std::numbers::pi * (x - j)));
        return snapping ? Snap(value) : value;
    }
};

// A path through waypoints, at constant speed along its length.
struct PathPlugin {
    using Value = Vector3;
    std::vector<Vector3> points;
    PathType type = PathType::Linear;
    int resolution = 10;
    TweenPath path;

    void Start(const Vector3& current, bool relative) {
        std::vector<Vector3> waypoints;
        waypoints.reserve(points.size() + 1);
        if (!(points.size() >= 2 && (relative ? points[0] == Vector3::zero : points[0] == current)))
            waypoints.push_back(current);
        for (const Vector3& p : points) waypoints.push_back(relative ? current + p : p);
        path.Build(type, std::move(waypoints), resolution);
    }
    double Distance() const { return path.Length(); }
    Vector3 Evaluate(double eased, double loops, const std::function<Vector3()>&) const {
        Vector3 value = path.PointAt(eased);
        if (loops != 0.0) value += (path.End() - path.Start()) * static_cast<float>(loops);
        return value;
    }
};

}  // namespace engine::detail
