/*
 * Makes tweens and controls existing ones in bulk. The factory functions choose a plugin for the
 * value type and leave the rest to MakeTweener, while a sequence's core is added to TweenManager
 * here. The control functions hold no list of their own: they walk the manager's root tweens, pick
 * those that match a target or an id, and mostly return how many they acted on.
 */
#include "engine/tween/DOTween.h"

#include "SequenceCore.h"
#include "TweenManager.h"
#include "TweenPlugins.h"
#include "TweenerCore.h"

namespace engine {
namespace detail {
namespace {
// Lets callers pass a null object, which yields a null life instead of a crash.
std::shared_ptr<ObjectLife> LifeOf(const Object* object) { return object ? object->Life() : nullptr; }
}  // namespace

Tweener MakeValueTweener(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                         const Object* writesTo) {
    // Only the life of writesTo is passed on; the reading and writing go through the two functions
    // alone.
    return MakeTweener(std::move(getter), std::move(setter), LinearPlugin<float>{end}, duration, LifeOf(writesTo));
}

Tweener MakeValueTweener(std::function<int()> getter, std::function<void(int)> setter, int end, float duration,
                         const Object* writesTo) {
    // Ints use a plugin of their own, where the other overloads share LinearPlugin.
    return MakeTweener(std::move(getter), std::move(setter), IntPlugin{end}, duration, LifeOf(writesTo));
}

Tweener MakeValueTweener(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                         float duration, const Object* writesTo) {
    return MakeTweener(std::move(getter), std::move(setter), LinearPlugin<Vector2>{end}, duration, LifeOf(writesTo));
}

Tweener MakeValueTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                         float duration, const Object* writesTo) {
    return MakeTweener(std::move(getter), std::move(setter), LinearPlugin<Vector3>{end}, duration, LifeOf(writesTo));
}

Tweener MakeValueTweener(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 end,
                         float duration, const Object* writesTo) {
    return MakeTweener(std::move(getter), std::move(setter), LinearPlugin<Vector4>{end}, duration, LifeOf(writesTo));
}

Tweener MakeValueTweener(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration,
                         const Object* writesTo) {
    return MakeTweener(std::move(getter), std::move(setter), LinearPlugin<Color>{end}, duration, LifeOf(writesTo));
}

}  // namespace detail

using detail::TweenCore;
using detail::TweenManager;

Tweener DOTween::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                         float duration) {
    // No life is passed here, so whatever the getter and setter refer to must outlast the tween.
    // The overload with a target hands over that object's life.
    return detail::MakeTweener(std::move(getter), std::move(setter), detail::AlphaPlugin{endAlpha}, duration);
}

Tweener DOTween::ToAlpha(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                         float endAlpha, float duration) {
    return detail::MakeTweener(std::move(getter), std::move(setter), detail::AlphaPlugin{endAlpha}, duration,
                               target ? target->Life() : nullptr);
}

engine::Sequence DOTween::Sequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    TweenManager::Get().Add(core);
    // The type needs its namespace: inside this member function the plain name Sequence finds the
    // function itself.
    return detail::TweenAccess::Make<engine::Sequence>(core);
}

namespace {

// Shared body of the Kill functions. It counts each match, whether playing, paused or complete.
template <class Match>
int KillMatching(Match match, bool complete) {
    int count = 0;
    TweenManager::Get().ForEachRoot([&](TweenCore& tween) {
        if (!match(tween)) return;
        ++count;
        // Has to come before Kill, while the tween is still live. The argument is the
        // withCallbacks flag, so completing on this path asks for no callbacks.
        if (complete) tween.Complete(false);
        tween.Kill();
    });
    return count;
}

}  // namespace

int DOTween::Kill(const Object* target, bool complete) {
    // A null target kills nothing; KillAll is the call that matches everything.
    if (!target) return 0;
    return KillMatching([target](TweenCore& t) { return t.IsTarget(target); }, complete);
}

int DOTween::Kill(std::string_view id, bool complete) {
    // Without this check an empty id would equal the id of each tween whose own id is empty.
    if (id.empty()) return 0;
    return KillMatching([id](TweenCore& t) { return t.id == id; }, complete);
}

int DOTween::KillAll(bool complete) {
    return KillMatching([](TweenCore&) { return true; }, complete);
}

int DOTween::Complete(const Object* target, bool withCallbacks) {
    int count = 0;
    if (!target) return 0;
    TweenManager::Get().ForEachRoot([&](TweenCore& tween) {
        // An endless tween has no end to jump to, and one already complete must not be completed
        // or counted twice.
        if (!tween.IsTarget(target) || tween.complete || tween.Endless()) return;
        ++count;
        tween.Complete(withCallbacks);
    });
    return count;
}

int DOTween::Pause(const Object* target) {
    int count = 0;
    TweenManager::Get().ForEachRoot([&](TweenCore& tween) {
        // Skipping paused tweens makes the result the number that really stopped, so a second call
        // in a row returns 0 for them.
        if (!tween.IsTarget(target) || !tween.playing) return;
        ++count;
        tween.playing = false;
    });
    return count;
}

int DOTween::Play(const Object* target) {
    int count = 0;
    TweenManager::Get().ForEachRoot([&](TweenCore& tween) {
        // A complete tween is not started again by this call.
        if (!tween.IsTarget(target) || tween.playing || tween.complete) return;
        ++count;
        tween.playing = true;
        // Raised only for a tween that was paused until now, not for one that was already playing.
        tween.playPending = true;
    });
    return count;
}

bool DOTween::IsTweening(const Object* target, bool alsoCheckIfIsPlaying) {
    bool found = false;
    TweenManager::Get().ForEachRoot([&](TweenCore& tween) {
        // Without the flag a paused or complete tween still counts, as long as the manager visits
        // it.
        if (tween.IsTarget(target) && (!alsoCheckIfIsPlaying || (tween.playing && !tween.complete))) found = true;
    });
    return found;
}

bool DOTween::IsTweening(std::string_view id, bool alsoCheckIfIsPlaying) {
    bool found = false;
    TweenManager::Get().ForEachRoot([&](TweenCore& tween) {
        // Same rule as for a target, except that an empty id matches nothing.
        if (!id.empty() && tween.id == id && (!alsoCheckIfIsPlaying || (tween.playing && !tween.complete)))
            found = true;
    });
    return found;
}

int DOTween::TotalActiveTweens() { return TweenManager::Get().ActiveCount(); }

}  // namespace engine
