/*
 * Checks how an animation curve is evaluated between, at and beyond its keys, and how its keys may
 * be edited. Most tests build a curve from keys or a preset and compare sampled values with ones
 * worked out by hand from the cubic Hermite formula. The rest follow the indices and tangents that
 * edits leave behind, since keys stay sorted by time and an edit can change a key's index.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Exceptions.h"
#include "engine/render/AnimationCurve.h"

namespace engine {
namespace {

struct Sample {
    float time;
    float value;
};

void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples) {
    for (const Sample& s : samples) EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f) << "at " << s.time;
}

TEST(AnimationCurve, HermiteRunsThroughTheKeysWithTheirTangents) {
    // From 0 rising with slope 2 to 1 arriving flat: h10 × 2 + h01 at s = t.
    AnimationCurve curve{Keyframe(0.0f, 0.0f, 0.0f, 2.0f), Keyframe(1.0f, 1.0f, 0.0f, 0.0f)};
    // At s = 0.25, h10 = 0.140625 and h01 = 0.15625, so the value is 2 × 0.140625 + 0.15625 =
    // 0.4375.
    ExpectSamples(curve, {{0.0f, 0.0f}, {0.25f, 0.4375f}, {0.5f, 0.75f}, {1.0f, 1.0f}});

    // Tangents are per second: the same shape over 2 s scales them by the span.
    AnimationCurve slow{Keyframe(0.0f, 0.0f, 0.0f, 1.0f), Keyframe(2.0f, 1.0f, 0.0f, 0.0f)};
    // Halfway, h10 = 0.125 is multiplied by the slope 1 and the span 2 to give 0.25, and h01 adds
    // 0.5.
    EXPECT_NEAR(slow.Evaluate(1.0f), 0.75f, 1e-5f);

    // With a middle key, each segment uses its own two keys.
    AnimationCurve hill{Keyframe(0, 0), Keyframe(0.5f, 1), Keyframe(1, 0)};
    // Keys made without tangents are flat, so the middle of either segment is the mean of its two
    // values.
    ExpectSamples(hill, {{0.25f, 0.5f}, {0.5f, 1.0f}, {0.75f, 0.5f}});
}

TEST(AnimationCurve, PresetsAndDegenerateCurves) {
    ExpectSamples(AnimationCurve::Linear(0, 0, 2, 4), {{0.5f, 1.0f}, {1.5f, 3.0f}});
    // Both ends are flat, which leaves h01 alone: 3 × 0.0625 - 2 × 0.015625 = 0.15625 at 0.25.
    ExpectSamples(AnimationCurve::EaseInOut(0, 0, 1, 1), {{0.25f, 0.15625f}, {0.5f, 0.5f}});
    ExpectSamples(AnimationCurve::Constant(0, 1, 3), {{-1.0f, 3.0f}, {0.5f, 3.0f}});
    // A curve without keys yields 0, and one with a single key yields that key's value at any
    // time.
    ExpectSamples(AnimationCurve(), {{0.5f, 0.0f}});
    ExpectSamples(AnimationCurve{Keyframe(1, 7)}, {{-5.0f, 7.0f}, {5.0f, 7.0f}});

    float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent turns the segment into a step: the left value holds until the next key's
    // time, where it jumps.
    AnimationCurve stepped{Keyframe(0, 1, 0, inf), Keyframe(1, 5)};
    ExpectSamples(stepped, {{0.99f, 1.0f}, {1.0f, 5.0f}});
}

TEST(AnimationCurve, WrapModesContinueOutsideTheKeys) {
    struct Case {
        WrapMode mode;
        Sample before;
        Sample after;
    };
    // Over keys from 0 to 1, Loop shifts -0.25 to 0.75 and 2.25 to 0.25. PingPong mirrors instead:
    // -0.25 becomes 0.25 and 1.25 becomes 0.75.
    for (const Case& c : {Case{WrapMode::ClampForever, {-1.0f, 0.0f}, {2.5f, 1.0f}},
                          Case{WrapMode::Clamp, {-1.0f, 0.0f}, {2.5f, 1.0f}},
                          Case{WrapMode::Loop, {-0.25f, 0.75f}, {2.25f, 0.25f}},
                          Case{WrapMode::PingPong, {-0.25f, 0.25f}, {1.25f, 0.75f}}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
        curve.preWrapMode = c.mode;
        curve.postWrapMode = c.mode;
        ExpectSamples(curve, {c.before, c.after});
    }
}

TEST(AnimationCurve, KeyEditsKeepTimeOrderAndRejectDuplicateTimes) {
    AnimationCurve curve;
    // AddKey returns the index where the key landed. The key at 0 goes before the one at 1, and a
    // taken time gives -1 and leaves the old key as it was.
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(1.0f, 99.0f), -1);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_EQ(curve[1].value, 10.0f);

    // Moved from time 0 to 2, the key passes the one at 1, so its index becomes 1 and the other
    // key slides down to 0.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2.0f, 20.0f)), 1);
    EXPECT_EQ(curve[0].time, 1.0f);
    // A refused move returns the old index and changes neither time nor value.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2.0f, 5.0f)), 0) << "another key has that time";
    EXPECT_EQ(curve[0].value, 10.0f);

    EXPECT_THROW(curve.RemoveKey(2), IndexOutOfRangeException);
    EXPECT_THROW(curve[-1], IndexOutOfRangeException);
}

TEST(AnimationCurve, SmoothTangentsAveragesTheNeighbouringSlopes) {
    AnimationCurve curve{Keyframe(0, 0), Keyframe(1, 2), Keyframe(2, 2)};
    // The slopes between the keys are 2 and 0. Weight 0 gives the middle key their plain average,
    // 1.
    for (int i = 0; i < curve.length(); ++i) curve.SmoothTangents(i, 0.0f);
    EXPECT_EQ(curve[0].outTangent, 2.0f) << "an end key takes the slope to its neighbour";
    EXPECT_EQ(curve[1].inTangent, 1.0f);
    EXPECT_EQ(curve[1].outTangent, 1.0f);
    EXPECT_EQ(curve[2].inTangent, 0.0f);

    curve.SmoothTangents(1, 1.0f);
    EXPECT_EQ(curve[1].outTangent, 2.0f) << "weight 1 takes the slope from the previous key";

    AnimationCurve line{Keyframe(0, 0), Keyframe(1, 3)};
    line.SmoothTangents(0, 0.0f);
    line.SmoothTangents(1, 0.0f);
    EXPECT_NEAR(line.Evaluate(0.5f), 1.5f, 1e-5f) << "two smoothed keys make a straight line";
}

}  // namespace
}  // namespace engine
