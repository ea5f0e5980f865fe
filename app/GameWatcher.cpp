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

std::string Named(const std::string& picture) { return picture.empty() ? "nothing drawn" : picture; }

}  // namespace

GameWatcher::~GameWatcher() { StopListening(); }

void GameWatcher::StopListening() {
    if (auto model = model_.lock()) model->StageCompleted.Remove(completed_);
    model_.reset();
}

// Each gameplay scene has its own game model: listen to the one of the scene loaded.
void GameWatcher::ListenToGameModel() {
    auto* scope = engine::Object::FindObjectOfType<PizzaGame::Controllers::StartupLifetimeScope>();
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
    std::string stage = Eyes::ShownStage();
    if (stage != stage_) {
        if (!stage_.empty() && !stageReported_) transcript_.Say(stage_ + " left");
        if (!stage.empty()) transcript_.Say(stage + " started");
        stage_ = stage;
        stageReported_ = false;
    }
    WatchHintHand();
}

// One showing of the hand, from fading in to fading out, is one line said when it
// is over with the time it appeared: what it tapped, or what it took where.
void GameWatcher::WatchHintHand() {
    Hints::Views::HintView* hand = Eyes::ShownHintHand();
    auto point = hand ? Eyes::ScreenPoint(*hand) : std::nullopt;
    if (point && !hint_) {
        hint_ = HintShowing{engine::Time::unscaledTime, *point, *point, 0.0f, Eyes::PictureAt(*point, hand)};
    }
    if (point && hint_) {
        hint_->end = *point;
        hint_->reach = std::max(hint_->reach, (*point - hint_->start).magnitude());
        return;
    }
    if (!hint_) return;
    const HintShowing shown = *hint_;
    hint_.reset();
    std::string line;
    if (shown.reach < kSamePlace)
        line = "the hint hand taps " + Named(shown.startPicture);
    else if ((shown.end - shown.start).magnitude() < kSamePlace)
        line = "the hint hand moves " + Named(shown.startPicture) + " round and back";
    else
        line = "the hint hand drags " + Named(shown.startPicture) + " to " + Named(Eyes::PictureAt(shown.end, nullptr));
    transcript_.SayAt(shown.appeared, line);
}

}  // namespace runner
