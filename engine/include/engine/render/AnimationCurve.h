#pragma once
// A float curve over time: keys with in and out tangents (slopes, value per
// second), cubic Hermite between neighbouring keys. Outside the keys' time range
// the wrap modes apply: Loop repeats the range, PingPong runs it back and forth,
// every other mode holds the end value. An infinite tangent makes its segment a
// step (the left key's value up to the right key). No keys evaluate to 0.
#include <initializer_list>
#include <vector>

#include "engine/render/WrapMode.h"

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value) : time(time), value(value) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}
    explicit AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

    // A straight line between two keys (both tangents the line's slope).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An ease in and out between two keys (flat tangents).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

    const std::vector<Keyframe>& keys() const { return keys_; }
    // Sorts by time (keys of equal time keep their order).
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    // Bad indices throw IndexOutOfRangeException, here and in the key edits below.
    const Keyframe& operator[](int index) const;

    // Inserts in time order and returns the key's index; -1 (and no change) when a
    // key already has that time. AddKey(time, value) adds flat tangents.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces key `index`; returns its new index (or `index` unchanged when another
    // key already has the new time).
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    void ClearKeys() { keys_.clear(); }
    // Gives key `index` equal in and out tangents from the slopes to its neighbours:
    // ((1 + weight) × slope from the previous key + (1 − weight) × slope to the next
    // key) / 2, weight clamped to [−1, 1]; an end key takes the slope to its one
    // neighbour. Weight 0 averages the two slopes.
    void SmoothTangents(int index, float weight);

    float Evaluate(float time) const;

private:
    void CheckIndex(int index) const;

    std::vector<Keyframe> keys_;
};

}  // namespace engine
