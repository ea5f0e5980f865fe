/*
 * Drives the root tweens from the frame's tween phase. Update advances each playing root through
 * MoveTo, which may run callbacks that add or kill tweens. Dead and nested entries are therefore
 * skipped while they remain in the list, and Compact erases them once no update is running.
 */
#include "TweenManager.h"

#include <algorithm>

#include "engine/core/RuntimeReset.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameHooks.h"
#include "engine/tween/DOTween.h"

namespace engine::detail {

TweenManager& TweenManager::Get() {
    static TweenManager* manager = new TweenManager();  // never destroyed: tweens may outlive static teardown
    return *manager;
}

TweenManager::TweenManager() {
    // The hooks capture this, so the manager has to outlive them.
    FrameHooks::Add(FramePhase::Tween, [this] { Update(); });
    RuntimeReset::Register([this] { Reset(); });
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) { tweens_.push_back(std::move(tween)); }

void TweenManager::Update() {
    // Only the outermost update compacts; erasing in a nested one would shift entries the outer
    // loop has yet to visit.
    const bool outer = !updating_;
    updating_ = true;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenCore> tween = tweens_[i];  // a callback may grow the list
        if (!tween->active || tween->parent) continue;
        if (!tween->playing) {
            if (tween->TargetGone()) tween->Kill();  // paused or held at its end: still dies with its target
            continue;
        }
        const double dt = tween->ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime;
        tween->MoveTo(tween->clock + dt, MoveMode{});
    }
    if (outer) {
        updating_ = false;
        Compact();
    }
}

void TweenManager::Compact() {
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return !t->active || t->parent; });
}

void TweenManager::Reset() {
    // The list is emptied first, so the loop runs over a local copy that Add cannot change.
    std::vector<std::shared_ptr<TweenCore>> tweens = std::move(tweens_);
    tweens_.clear();
    for (auto& tween : tweens) tween->Kill(true);
    tweens.clear();  // frees the tweens (and abandons their awaiters) after all are dead
    DOTween::defaultEaseType = Ease::OutQuad;
}

void TweenManager::ForEachRoot(const std::function<void(TweenCore&)>& visit) {
    std::vector<std::shared_ptr<TweenCore>> snapshot = tweens_;
    for (auto& tween : snapshot)
        if (tween->active && !tween->parent) visit(*tween);
    if (!updating_) Compact();
}

// Counts instead of taking the size, because dead and nested entries linger until Compact; paused
// tweens are included.
int TweenManager::ActiveCount() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->active && !t->parent; }));
}

}  // namespace engine::detail
