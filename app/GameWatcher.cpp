#include "GameWatcher.h"

#include "Eyes.h"
#include "Runtime/Controllers/StartupLifetimeScope.h"
#include "Runtime/Models/GameModel.h"
#include "Runtime/Views/BackButton.h"
#include "Runtime/Views/CutStage/ViewCutStage.h"
#include "Runtime/Views/HomeButton.h"
#include "Runtime/Views/SkipButton.h"
#include "Runtime/Views/DoughStage/PizzaViewWaffleStage.h"
#include "Runtime/Views/DoughStage/PreparationStageBaseView.h"
#include "Runtime/Views/FinalStage/ViewFinalStage.h"
#include "Runtime/Views/MuzzleStage/MuzzleStageView.h"
#include "Runtime/Views/PreparingStage/PreparationStageView.h"
#include "Runtime/Views/SauceStage/SauceStageView.h"
#include "engine/render/Material.h"
#include "hints/Runtime/Views/HintView.h"

namespace runner {

namespace {

std::string ShownStage() {
    if (!Eyes::Shown<PizzaGame::Views::FinalStage::ViewFinalStage>().empty()) return "final stage";
    if (!Eyes::Shown<PizzaGame::Views::MuzzleStage::MuzzleStageView>().empty()) return "face stage";
    if (!Eyes::Shown<PizzaGame::Views::SauceStage::SauceStageView>().empty()) return "sauce stage";
    if (!Eyes::Shown<PizzaGame::Views::PreparingStage::PreparationStageView>().empty()) return "preparation stage";
    if (!Eyes::Shown<PizzaGame::Views::DoughStage::PreparationStageBaseView>().empty()) return "dough stage";
    if (!Eyes::Shown<PizzaGame::Views::CutStage::ViewCutStage>().empty()) return "cutting stage";
    if (!Eyes::Shown<PizzaGame::Views::DoughStage::PizzaViewWaffleStage>().empty()) return "dough stage";
    return {};
}

bool HintHandShown() {
    for (auto* hand : Eyes::Shown<Hints::Views::HintView>()) {
        const auto& material = hand->HintMaterial();
        if (material && material->color().a > 0.5f) return true;
    }
    return false;
}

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
    std::string stage = ShownStage();
    if (stage != stage_) {
        if (!stage_.empty() && !stageReported_) transcript_.Say(stage_ + " left");
        if (!stage.empty()) transcript_.Say(stage + " started");
        stage_ = stage;
        stageReported_ = false;
    }
    bool hint = HintHandShown();
    if (hint && !hintShown_) transcript_.Say("the hint hand shows what to do");
    hintShown_ = hint;
}

}  // namespace runner
