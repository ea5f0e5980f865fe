#include "GameWatcher.h"

#include <algorithm>

#include "Eyes.h"
#include "Runtime/Controllers/StartupLifetimeScope.h"
#include "Runtime/Models/GameModel.h"
#include "Runtime/Views/BackButton.h"
#include "Runtime/Views/HomeButton.h"
#include "Runtime/Views/SkipButton.h"
#include "engine/core/Time.h"
#include "hints/Runtime/Views/HintView.h"

namespace runner {

namespace {

// Closer than this (pixels) the hand's places are one place.
constexpr float kSamePlace = 20.0f;
// A hand that moves less than this (pixels) in a frame stands still.
constexpr float kStill = 0.5f;
// A hand that went away from its start and stood still this long (seconds) has
// ended its drag; one that stood at its start this long has tapped.
constexpr float kDragRest = 0.25f;
constexpr float kTapSeen = 1.5f;

std::string Named(const std::string& picture) { return picture.empty() ? "nothing drawn" : picture; }

}  // namespace

GameWatcher::~GameWatcher() { StopListening(); }

void GameWatcher::StopListening() {
    if (auto model = model_.lock()) model->StageCompleted.Remove(completed_);
    model_.reset();
}

// Each gameplay scene has its own game model: listen to the one of the scene loaded.
void GameWatcher::ListenToGameModel() {
    auto* scope = Eyes::FirstShown<PizzaGame::Controllers::StartupLifetimeScope>();
    if (scope == scope_.get()) return;
    StopListening();
    scope_ = engine::Ref<engine::Object>(scope);
    auto container = scope ? scope->Container() : nullptr;
    if (!container) {
        scope_ = {};
        return;
    }
    auto model = container->Resolve<PizzaGame::Models::GameModel>();
    completed_ = model->StageCompleted.Add([this](PizzaGame::Configs::PizzaKind) {
        if (stage_.empty() || stageReported_) return;
        transcript_.Say(stage_ + " completed");
        stageReported_ = true;
    });
    model_ = model;
    ListenToButtons();
}

// The navigation buttons live in the menu scene; a stage replaces their runtime
// listeners, so the watcher's is persistent.
void GameWatcher::ListenToButtons() {
    auto hear = [this](engine::Button* button, const std::string& line) {
        if (!button) return;
        for (const auto& heard : heardButtons_)
            if (heard.get() == button) return;
        heardButtons_.emplace_back(button);
        button->onClick.AddPersistentListener([this, line] { transcript_.Say(line); });
    };
    for (auto* home : Eyes::Shown<::Views::HomeButton>()) hear(home->Button.get(), "home pressed");
    for (auto* skip : Eyes::Shown<PizzaGame::Views::SkipButton>()) hear(skip->Value.get(), "skip pressed");
    for (auto* back : engine::Object::FindObjectsOfType<::Views::BackButton>(true)) hear(back->Button.get(), "back pressed");
}

void GameWatcher::Observe() {
    ListenToGameModel();
    const std::string_view stage = Eyes::ShownStage();
    if (stage != stage_) {
        if (!stage_.empty() && !stageReported_) transcript_.Say(stage_ + " left");
        if (!stage.empty()) transcript_.Say(std::string(stage) + " started");
        stage_ = stage;
        stageReported_ = false;
    }
    WatchHintHand();
}

// One showing of the hand, from fading in to fading out, is one line, said once
// its first gesture has been seen: a path back to its start (round and back), a
// move that came to rest away from it (a drag), a hand that stood at one place a
// while (a tap), or whatever it did before it faded. A hand that goes on looping
// says nothing more until it has faded.
void GameWatcher::WatchHintHand() {
    Hints::Views::HintView* hand = Eyes::ShownHintHand();
    auto point = hand ? Eyes::ScreenPoint(*hand) : std::nullopt;
    if (!point) {
        if (hint_ && !hint_->said) SayHint(*hint_);
        hint_.reset();
        return;
    }
    const float now = engine::Time::unscaledTime;
    if (!hint_) hint_ = HintShowing{*point, *point, 0.0f, now, Eyes::PictureAt(*point, hand), false};
    HintShowing& shown = *hint_;
    if ((*point - shown.end).magnitude() > kStill) shown.stillSince = now;
    shown.end = *point;
    shown.reach = std::max(shown.reach, (*point - shown.start).magnitude());
    if (shown.said) return;
    const bool away = shown.reach >= kSamePlace;
    const bool back = away && (shown.end - shown.start).magnitude() < kSamePlace;
    const float still = now - shown.stillSince;
    if (back || (away && still >= kDragRest) || (!away && still >= kTapSeen)) SayHint(shown);
}

// What the hand has shown so far: what it tapped, or what it took where.
void GameWatcher::SayHint(HintShowing& shown) {
    shown.said = true;
    if (shown.reach < kSamePlace)
        transcript_.Say("the hint hand taps " + Named(shown.startPicture));
    else if ((shown.end - shown.start).magnitude() < kSamePlace)
        transcript_.Say("the hint hand moves " + Named(shown.startPicture) + " round and back");
    else
        transcript_.Say("the hint hand drags " + Named(shown.startPicture) + " to " +
                        Named(Eyes::PictureAt(shown.end, nullptr)));
}

}  // namespace runner
