#pragma once
// The tween library's entry points: value tweens by getter and setter,
// sequences, and the operations on every tween of a target.
//
// Getter and setter tweens are the way other areas (UI fades, fill amounts,
// anchored positions) build their shortcuts: give the tween the component it
// writes to with SetTarget, and it is killed, with nothing written, once that
// component is destroyed. Without a target, the getter and setter must stay
// valid for as long as the tween lives.
#include <concepts>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;

// The value types a getter and setter tween can animate.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Vector4> || std::same_as<T, Color>;

namespace detail {
Tweener MakeValueTweener(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                         const Object* writesTo = nullptr);
Tweener MakeValueTweener(std::function<int()> getter, std::function<void(int)> setter, int end, float duration,
                         const Object* writesTo = nullptr);
Tweener MakeValueTweener(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                         float duration, const Object* writesTo = nullptr);
Tweener MakeValueTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                         float duration, const Object* writesTo = nullptr);
Tweener MakeValueTweener(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 end,
                         float duration, const Object* writesTo = nullptr);
Tweener MakeValueTweener(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration,
                         const Object* writesTo = nullptr);
}  // namespace detail

class DOTween {
public:
    // The ease of new tweeners and of Ease::Unset. Reset to OutQuad by the runtime reset.
    static inline Ease defaultEaseType = Ease::OutQuad;

    // Tweens the value read by `getter` to `endValue` over `duration` seconds,
    // writing it through `setter`. T is the type of endValue (float, int,
    // Vector2, Vector3, Vector4 or Color); an int tween rounds half to even.
    template <TweenValue T, class Getter, class Setter>
    requires std::invocable<Getter&> && std::invocable<Setter&, T>
    static Tweener To(Getter getter, Setter setter, T endValue, float duration) {
        return detail::MakeValueTweener(std::function<T()>(std::move(getter)),
                                        std::function<void(T)>(std::move(setter)), endValue, duration);
    }
    // The same for a tween that writes to `target` (a shortcut of another area):
    // it is the tween's target, and the tween dies with it even if SetTarget
    // names another object later.
    template <TweenValue T, class Getter, class Setter>
    requires std::invocable<Getter&> && std::invocable<Setter&, T>
    static Tweener To(const Object* target, Getter getter, Setter setter, T endValue, float duration) {
        return detail::MakeValueTweener(std::function<T()>(std::move(getter)),
                                        std::function<void(T)>(std::move(setter)), endValue, duration, target);
    }
    // Tweens only the alpha of a colour; the other channels are read back on every
    // update, so another tween may change them meanwhile.
    static Tweener ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                           float duration);
    static Tweener ToAlpha(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                           float endAlpha, float duration);

    // A new, empty sequence.
    static engine::Sequence Sequence();

    // Operations on the tweens (not those nested in sequences) whose target is
    // `target` or whose id is `id`; each returns how many tweens it affected.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const Object* target, bool withCallbacks = false);
    static int Pause(const Object* target);
    static int Play(const Object* target);
    static bool IsTweening(const Object* target, bool alsoCheckIfIsPlaying = false);
    static bool IsTweening(std::string_view id, bool alsoCheckIfIsPlaying = false);
    // Active tweens the manager updates (sequences count once, with what they hold).
    static int TotalActiveTweens();
};

}  // namespace engine
