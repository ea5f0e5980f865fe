/*
 * Turns progress between 0 and 1 into an eased fraction, in float or double. Both public overloads
 * go through EvaluateClamped, which fixes the two ends, replaces Unset by a real ease and hands
 * the rest to EvaluateCurve. There the elastic curves take their shape from ElasticShape and the
 * bounce curves are all built on OutBounce. The parameter o is the amplitude for elastic curves
 * and the overshoot for back curves; the other curves ignore it.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

#include "engine/tween/DOTween.h"

namespace engine {
namespace {

template <class F>
F OutBounce(F t) {
    // n is d squared, which makes neighbouring arcs meet at exactly 1. At t = 1/d the first arc
    // gives 1, and the second gives 0.25 + 0.75.
    const F n = F(7.5625), d = F(2.75);
    if (t < F(1) / d) return n * t * t;
    if (t < F(2) / d) {
        // Moves the arc's lowest point to zero, so the constant added below is the height it dips
        // to, here 0.75.
        t -= F(1.5) / d;
        return n * t * t + F(0.75);
    }
    if (t < F(2.5) / d) {
        t -= F(2.25) / d;
        return n * t * t + F(0.9375);
    }
    t -= F(2.625) / d;
    return n * t * t + F(0.984375);
}

// Phase shift and period of the elastic curves for an amplitude a (raised to 1 when lower).
template <class F>
void ElasticShape(F& a, F& p, F& s, F defaultPeriod) {
    constexpr F twoPi = F(2) * std::numbers::pi_v<F>;
    // Written as a negation so that a NaN period gets the default, like zero or a negative one.
    if (!(p > F(0))) p = defaultPeriod;
    // asin(1/a) exists only for an amplitude of at least 1. At exactly 1 it is a quarter turn, the
    // same p/4 as set here: 0.075 for a period of 0.3.
    if (a < F(1)) {
        a = F(1);
        s = p / F(4);
    } else {
        s = p / twoPi * std::asin(F(1) / a);
    }
}

template <class F>
F EvaluateCurve(Ease ease, F t, F o, F p) {
    using std::cos, std::sin, std::sqrt, std::pow;
    constexpr F pi = std::numbers::pi_v<F>;
    constexpr F twoPi = F(2) * pi;
    switch (ease) {
        // EvaluateClamped has replaced Unset before this point.
        case Ease::Unset:
        case Ease::Linear: return t;
        case Ease::InSine: return F(1) - cos(t * pi / F(2));
        case Ease::OutSine: return sin(t * pi / F(2));
        case Ease::InOutSine: return F(-0.5) * (cos(pi * t) - F(1));
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - F(2));
        // Both halves give 0.5 at t = 0.5, so there is no jump where they meet.
        case Ease::InOutQuad: return t < F(0.5) ? F(2) * t * t : F(-2) * t * t + F(4) * t - F(1);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            F u = t - F(1);
            return u * u * u + F(1);
        }
        case Ease::InOutCubic: {
            if (t < F(0.5)) return F(4) * t * t * t;
            // Maps the second half onto -1 to 0: t = 0.75 gives u = -0.5 and a result of 0.9375.
            F u = F(2) * t - F(2);
            return F(0.5) * u * u * u + F(1);
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            F u = t - F(1);
            return F(1) - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < F(0.5)) return F(8) * t * t * t * t;
            F u = t - F(1);
            return F(1) - F(8) * u * u * u * u;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: {
            F u = t - F(1);
            return u * u * u * u * u + F(1);
        }
        case Ease::InOutQuint: {
            if (t < F(0.5)) return F(16) * t * t * t * t * t;
            F u = t - F(1);
            return F(1) + F(16) * u * u * u * u * u;
        }
        // Does not reach 0 by itself: at t = 0 it would give 2^-10, about 0.001. The exact ends
        // come from EvaluateClamped.
        case Ease::InExpo: return pow(F(2), F(10) * (t - F(1)));
        case Ease::OutExpo: return F(1) - pow(F(2), F(-10) * t);
        case Ease::InOutExpo:
            return t < F(0.5) ? F(0.5) * pow(F(2), F(20) * t - F(10)) : F(0.5) * (F(2) - pow(F(2), F(-20) * t + F(10)));
        // Relies on t lying within 0 and 1, as a larger t would put a negative number under the
        // root.
        case Ease::InCirc: return -(sqrt(F(1) - t * t) - F(1));
        case Ease::OutCirc: {
            F u = t - F(1);
            return sqrt(F(1) - u * u);
        }
        case Ease::InOutCirc: {
            if (t < F(0.5)) return F(-0.5) * (sqrt(F(1) - F(4) * t * t) - F(1));
            F u = F(2) * t - F(2);
            return F(0.5) * (sqrt(F(1) - u * u) + F(1));
        }
        case Ease::InElastic: {
            F a = o, s = 0;
            // Changes a, p and s in place. p is this function's own copy, so the caller's period
            // is untouched.
            ElasticShape(a, p, s, F(0.3));
            F u = t - F(1);
            return -(a * pow(F(2), F(10) * u) * sin((u - s) * twoPi / p));
        }
        case Ease::OutElastic: {
            F a = o, s = 0;
            ElasticShape(a, p, s, F(0.3));
            return a * pow(F(2), F(-10) * t) * sin((t - s) * twoPi / p) + F(1);
        }
        case Ease::InOutElastic: {
            F a = o, s = 0;
            ElasticShape(a, p, s, F(0.45));
            // Runs from -1 to 1, and its sign picks the growing or the fading half of the wave.
            F u = F(2) * t - F(1);
            if (u < F(0)) return F(-0.5) * (a * pow(F(2), F(10) * u) * sin((u - s) * twoPi / p));
            return a * pow(F(2), F(-10) * u) * sin((u - s) * twoPi / p) * F(0.5) + F(1);
        }
        // Goes below 0 early on: with o = 1.7, t = 0.5 gives 0.25 * (1.35 - 1.7), about -0.09.
        case Ease::InBack: return t * t * ((o + F(1)) * t - o);
        case Ease::OutBack: {
            F u = t - F(1);
            return u * u * ((o + F(1)) * u + o) + F(1);
        }
        case Ease::InOutBack: {
            F s = o * F(1.525);
            F u = F(2) * t;
            if (u < F(1)) return F(0.5) * (u * u * ((s + F(1)) * u - s));
            // At t = 0.5 u becomes -1 and the result is 0.5 whatever s is, just where the first
            // half ends.
            u -= F(2);
            return F(0.5) * (u * u * ((s + F(1)) * u + s) + F(2));
        }
        // The out curve turned around in both time and value.
        case Ease::InBounce: return F(1) - OutBounce(F(1) - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            // Each half is a full bounce at double speed and half height: t = 0.25 gives 0.5 * (1
            // - OutBounce(0.5)), about 0.117.
            return t < F(0.5) ? F(0.5) * (F(1) - OutBounce(F(1) - F(2) * t))
                              : F(0.5) * OutBounce(F(2) * t - F(1)) + F(0.5);
    }
    // Reached only by a value outside the listed eases, which then acts as linear.
    return t;
}

template <class F>
F EvaluateClamped(Ease ease, F t, F o, F p) {
    // The ends are exact for every curve, so a finished tween sits exactly on its value.
    if (!(t > F(0))) return F(0);
    // A NaN never gets this far, since the negated test above already turned it into 0.
    if (t >= F(1)) return F(1);
    // The default is read at each evaluation, so changing it also affects tweens under way that
    // pass Unset. It may be Unset itself, and then OutQuad applies.
    if (ease == Ease::Unset) ease = DOTween::defaultEaseType == Ease::Unset ? Ease::OutQuad : DOTween::defaultEaseType;
    return EvaluateCurve(ease, t, o, p);
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    return EvaluateClamped(ease, t, overshootOrAmplitude, period);
}

double Easing::Evaluate(Ease ease, double t, double overshootOrAmplitude, double period) {
    return EvaluateClamped(ease, t, overshootOrAmplitude, period);
}

}  // namespace engine
