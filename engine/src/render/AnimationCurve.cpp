/*
 * Stores keyframes sorted by time and interpolates between them with cubic Hermite segments. The
 * factory functions build curves of one or two keys, and the editing methods keep the time order
 * that Evaluate's binary search depends on. Evaluate first brings the time into the key range by
 * the wrap modes, then finds the surrounding pair of keys and passes it to Hermite.
 */
#include "engine/render/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

bool EarlierTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

AnimationCurve TwoKeys(float timeStart, float valueStart, float timeEnd, float valueEnd, float tangent) {
    // Two keys at one time would leave a segment of zero width, so a single key with the start
    // value is kept.
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, tangent), Keyframe(timeEnd, valueEnd, tangent, 0.0f)};
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    float span = b.time - a.time;
    // Tangents are slopes per unit of time, so they are scaled by the span to fit s, which runs
    // from 0 to 1. From (0, 0) to (2, 4) with slope 2, both become 4 and time 1 gives 2, on the
    // straight line.
    float m0 = a.outTangent * span;
    float m1 = b.inTangent * span;
    // A non-finite tangent makes the segment a step that holds the left value up to the next key.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return a.value;
    float s = (time - a.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * a.value + (s3 - 2.0f * s2 + s) * m0 + (-2.0f * s3 + 3.0f * s2) * b.value +
           (s3 - s2) * m1;
}

}  // namespace

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    float slope = timeStart == timeEnd ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    AnimationCurve curve = TwoKeys(timeStart, valueStart, timeEnd, valueEnd, slope);
    // TwoKeys leaves the outer tangents flat; here they get the slope too, so keys added outside
    // later continue the line. The size check covers the single-key case.
    if (curve.keys_.size() == 2) {
        curve.keys_[0].inTangent = slope;
        curve.keys_[1].outTangent = slope;
    }
    return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Zero tangents at both ends give a slow start and stop: from 0 to 1, a quarter of the way
    // yields about 0.156.
    return TwoKeys(timeStart, valueStart, timeEnd, valueEnd, 0.0f);
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return TwoKeys(timeStart, value, timeEnd, value, 0.0f);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // Keys with equal times are kept in their given order, whereas AddKey refuses them.
    std::stable_sort(keys.begin(), keys.end(), EarlierTime);
    keys_ = std::move(keys);
}

void AnimationCurve::CheckIndex(int index) const {
    if (index < 0 || index >= length())
        throw IndexOutOfRangeException("key index " + std::to_string(index) + " is outside the curve's " +
                                       std::to_string(length()) + " keys");
}

const Keyframe& AnimationCurve::operator[](int index) const {
    CheckIndex(index);
    return keys_[static_cast<size_t>(index)];
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierTime);
    // Returns -1 and leaves the curve unchanged when a key already sits at exactly this time.
    if (at != keys_.end() && at->time == key.time) return -1;
    auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    CheckIndex(index);
    // Looks for a clash before erasing, so a refused move keeps the old key and its index.
    // Otherwise the result is the new index: with times 0, 1, 2, moving key 0 to 1.5 returns 1.
    for (int i = 0; i < length(); ++i)
        if (i != index && keys_[static_cast<size_t>(i)].time == key.time) return index;
    keys_.erase(keys_.begin() + index);
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index);
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    CheckIndex(index);
    if (keys_.size() < 2) return;
    auto slope = [this](int from) {
        const Keyframe& a = keys_[static_cast<size_t>(from)];
        const Keyframe& b = keys_[static_cast<size_t>(from + 1)];
        return b.time == a.time ? 0.0f : (b.value - a.value) / (b.time - a.time);
    };
    // Weight shifts the blend between the neighbouring slopes. With 2 on the left and 4 on the
    // right, weight 0 gives 3, weight 1 gives 2 and weight -1 gives 4; an end key uses its single
    // neighbour's slope.
    float w = Mathf::Clamp(weight, -1.0f, 1.0f);
    float tangent;
    if (index == 0) tangent = slope(0);
    else if (index == length() - 1) tangent = slope(index - 1);
    else tangent = ((1.0f + w) * slope(index - 1) + (1.0f - w) * slope(index)) * 0.5f;
    keys_[static_cast<size_t>(index)].inTangent = tangent;
    keys_[static_cast<size_t>(index)].outTangent = tangent;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    if (keys_.size() == 1 || std::isnan(time)) return first.value;
    float span = last.time - first.time;
    // Loop and PingPong need a positive span and otherwise fall back to clamping. With keys from 0
    // to 2, Loop maps time 5 to 1, and PingPong maps 2.5 to 1.5.
    auto wrap = [&](WrapMode mode, float t) {
        if (span > 0.0f && mode == WrapMode::Loop) return first.time + Mathf::Repeat(t - first.time, span);
        if (span > 0.0f && mode == WrapMode::PingPong) return first.time + Mathf::PingPong(t - first.time, span);
        return Mathf::Clamp(t, first.time, last.time);
    };
    if (time < first.time) time = wrap(preWrapMode, time);
    else if (time > last.time) time = wrap(postWrapMode, time);
    // These two returns leave a time strictly inside the range, so the search below finds a key on
    // both sides and their times differ.
    if (time >= last.time) return last.value;
    if (time <= first.time) return first.value;
    auto right = std::upper_bound(keys_.begin(), keys_.end(), time,
                                  [](float t, const Keyframe& key) { return t < key.time; });
    return Hermite(*(right - 1), *right, time);
}

}  // namespace engine
