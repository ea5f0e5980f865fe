#include "HintFollower.h"

#include <algorithm>
#include <cstdio>

#include "Eyes.h"
#include "Touches.h"
#include "engine/core/Time.h"
#include "engine/input/SimulatedInput.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "hints/Runtime/Views/HintView.h"

namespace runner {

using namespace engine;

using Touches::Frames;

namespace {

constexpr int kFinger = 0;
// Closer than this (pixels) two places of the hand are one place.
constexpr float kSamePlace = 20.0f;
// No showing of the hand lasts longer; past it the child stops watching.
constexpr float kLongestShowing = 10.0f;
constexpr int kSameShowingsBeforeOwnWay = 3;
constexpr int kFruitlessBeforeOwnWay = 3;

}  // namespace

bool HintFollower::IsTap(const Gesture& gesture) {
    for (const Vector2& point : gesture)
        if ((point - gesture.front()).magnitude() >= kSamePlace) return false;
    return true;
}

// From the same place (the same thing to take) or to the same place (more of
// the same to put there).
bool HintFollower::SamePlace(const Gesture& a, const Gesture& b) {
    return IsTap(a) == IsTap(b) &&
           ((a.front() - b.front()).magnitude() < kSamePlace || (a.back() - b.back()).magnitude() < kSamePlace);
}

Task<bool> HintFollower::FollowAsync(float patience, CancellationToken token) {
    auto gesture = co_await WatchAsync(patience, token);
    if (!gesture) {
        char text[80];
        std::snprintf(text, sizeof text, "child sees no hint hand for %g s and plays on its own",
                      static_cast<double>(patience));
        transcript_.Say(text);
        co_return false;
    }
    sameInARow_ = last_ && SamePlace(*last_, *gesture) ? sameInARow_ + 1 : 1;
    last_ = *gesture;
    if (sameInARow_ >= kSameShowingsBeforeOwnWay) {
        transcript_.Say("the hint hand shows the same place a third time; child plays on its own");
        Forget();
        co_return false;
    }
    // What the last gesture did shows by now: a poured ingredient is gone from
    // the table, its sound has played.
    if (acted_) {
        const bool changed = See() != acted_->sight || Eyes::HeardSince(acted_->frame);
        fruitlessInARow_ = changed ? 0 : fruitlessInARow_ + 1;
        if (fruitlessInARow_ >= kFruitlessBeforeOwnWay) {
            transcript_.Say("doing what the hint hand showed changed nothing three times; child plays on its own");
            Forget();
            co_return false;
        }
    }
    acted_ = Act{See(), Time::frameCount};
    co_await DoAsync(*gesture, token);
    co_return true;
}

HintFollower::Sight HintFollower::See() {
    Sight sight{Eyes::ShownStage(), 1469598103934665603ull};
    const auto& hands = Eyes::Shown<Hints::Views::HintView>();
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        for (GameObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects()) {
            const bool holdsHand = std::any_of(hands.begin(), hands.end(), [root](const auto* hand) {
                return hand->transform()->root() == root->transform();
            });
            if (!holdsHand) sight.look = (sight.look ^ Eyes::LookOf(*root->transform())) * 1099511628211ull;
        }
    }
    return sight;
}

Task<std::optional<HintFollower::Gesture>> HintFollower::WatchAsync(float patience, CancellationToken token) {
    const float until = Time::unscaledTime + patience;
    while (!Eyes::ShownHintHand()) {
        if (Time::unscaledTime > until) co_return std::nullopt;
        co_await Frames(1, token);
    }
    Gesture gesture;
    const float longest = Time::unscaledTime + kLongestShowing;
    for (auto* hand = Eyes::ShownHintHand(); hand && Time::unscaledTime < longest; hand = Eyes::ShownHintHand()) {
        if (auto point = Eyes::ScreenPoint(*hand)) {
            // Standing still adds nothing to the path.
            if (gesture.empty() || (*point - gesture.back()).magnitude() > 0.5f) gesture.push_back(*point);
        }
        co_await Frames(1, token);
    }
    if (gesture.empty()) co_return std::nullopt;
    co_return gesture;
}

// The hand's path at the hand's own pace (one point a frame), then a rest for
// what is carried to catch up with the finger before it lifts.
Task<> HintFollower::DoAsync(const Gesture& gesture, CancellationToken token) {
    if (IsTap(gesture)) {
        transcript_.Say("child taps where the hint hand tapped");
        SimulatedInput::PressTouch(kFinger, gesture.front());
        co_await Frames(3, token);
        SimulatedInput::ReleaseTouch(kFinger);
        co_await Frames(30, token);
        co_return;
    }
    transcript_.Say("child drags along the hint hand's path");
    SimulatedInput::PressTouch(kFinger, gesture.front());
    co_await Frames(2, token);
    for (std::size_t i = 1; i < gesture.size(); ++i) {
        SimulatedInput::MoveTouch(kFinger, gesture[i]);
        co_await Frames(1, token);
    }
    co_await Frames(10, token);
    SimulatedInput::ReleaseTouch(kFinger);
    co_await Frames(30, token);
}

}  // namespace runner
