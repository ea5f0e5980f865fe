#pragma once
// The tween manager: the root tweens (those not nested in a sequence), updated
// once per frame in the tween phase in the order they were made.
//
// Iteration is safe against callbacks: an update visits only the tweens that
// existed when it began (tweens made during it start at the next update), skips
// those killed meanwhile, and drops dead and newly nested tweens afterwards.
// The runtime reset kills every tween without running callbacks; whoever awaits
// one is abandoned (see TaskState.h).
#include <functional>
#include <memory>
#include <vector>

#include "TweenCore.h"

namespace engine::detail {

class TweenManager {
public:
    static TweenManager& Get();

    void Add(std::shared_ptr<TweenCore> tween);
    void Update();
    void Reset();

    // Calls `visit` for every active root tween, in order, over a snapshot.
    void ForEachRoot(const std::function<void(TweenCore&)>& visit);
    int ActiveCount() const;

private:
    TweenManager();
    void Compact();

    std::vector<std::shared_ptr<TweenCore>> tweens_;
    bool updating_ = false;
};

}  // namespace engine::detail
