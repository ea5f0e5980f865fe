#pragma once
// Easing curves: how a tween spends its time. Each maps normalised time t in
// [0, 1] to a progress value that is exactly 0 at t = 0 and exactly 1 at t = 1
// (Back and Elastic overshoot in between). The enumerators keep the numeric
// values that authored content stores (Unset = 0, Linear = 1, ... InOutBounce = 31).
namespace engine {

enum class Ease {
    Unset,  // the library default (DOTween::defaultEaseType, OutQuad)
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

class Easing {
public:
    // Overshoot of the Back curves (and amplitude of the Elastic ones) when none is given.
    static constexpr float DefaultOvershoot = 1.70158f;

    // Progress at normalised time t (clamped to [0, 1]). `overshootOrAmplitude` shapes
    // Back (overshoot) and Elastic (amplitude); `period` shapes Elastic (0: 0.3, and
    // 0.45 for InOutElastic). Unset evaluates the library default ease.
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = DefaultOvershoot, float period = 0.0f);
    static double Evaluate(Ease ease, double t, double overshootOrAmplitude, double period);
};

}  // namespace engine
