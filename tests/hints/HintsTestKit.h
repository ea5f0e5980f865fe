#pragma once
// What the hint tests share: a hint hand template with four clips of known
// lengths, and a container with the hint system installed under a root object.
// Times below are in frames of the test driver's 1/60 s step.
#include <functional>
#include <memory>

#include "engine/di/ContainerBuilder.h"
#include "engine/di/IObjectResolver.h"
#include "engine/math/Color.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/RuntimeAnimatorController.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "hints/Runtime/Config/HintsConfig.h"
#include "hints/Runtime/HintsExtensions.h"
#include "hints/Runtime/ISingleActionHintsService.h"
#include "hints/Runtime/Models/HintsModel.h"
#include "hints/Runtime/Models/HintsStepModel.h"
#include "hints/Runtime/Views/HintView.h"

namespace HintsTest {

// Clip lengths of the test hand.
constexpr float IdleLength = 0.25f;
constexpr float TapLength = 0.5f;
constexpr float DragStartLength = 0.25f;
constexpr float DragEndLength = 0.25f;

struct HandOptions {
    bool animator = true;
    bool sortingGroup = true;
};

// The hand: a HintView with an animator whose states are named like its clips, a
// material of its own (opaque white) and a sorting group.
inline engine::Prefab MakeHintTemplate(HandOptions options = {}) {
    return engine::Prefab("Hint", [options](engine::GameObject& root) {
        auto* view = root.AddComponent<Hints::Views::HintView>();
        auto idle = engine::AnimationClip::Create("Idle", IdleLength, true);
        auto tap = engine::AnimationClip::Create("Tap", TapLength);
        auto dragStart = engine::AnimationClip::Create("DragStart", DragStartLength);
        auto dragEnd = engine::AnimationClip::Create("DragEnd", DragEndLength);
        view->SetAnimations(idle, tap, dragStart, dragEnd);
        if (options.animator) {
            auto controller = engine::RuntimeAnimatorController::Create("Hand");
            for (const auto& clip : {idle, tap, dragStart, dragEnd}) controller->AddState(clip->name(), clip);
            auto* animator = root.AddComponent<engine::Animator>();
            animator->SetRuntimeAnimatorController(controller);
            view->SetAnimator(animator);
        }
        if (options.sortingGroup) view->SetSortingGroup(root.AddComponent<engine::SortingGroup>());
        view->SetHintMaterial(engine::Material::Create("Hand", engine::Color(1.0f, 1.0f, 1.0f, 1.0f)));
    });
}

// The hint system in a container of its own, as a scope's UseHints installs it.
class HintsScope {
public:
    explicit HintsScope(HandOptions hand = {},
                        const std::function<void(engine::ContainerBuilder&)>& extra = {})
        : root_(engine::GameObject::Create("HintsRoot")),
          config_(std::make_shared<Hints::Config::HintsConfig>(MakeHintTemplate(hand))) {
        engine::ContainerBuilder builder;
        Hints::HintsExtensions::UseHints(builder, config_, root_->transform());
        if (extra) extra(builder);
        container_ = builder.Build();
    }
    ~HintsScope() { container_->Dispose(); }
    HintsScope(const HintsScope&) = delete;
    HintsScope& operator=(const HintsScope&) = delete;

    engine::IObjectResolver& Container() { return *container_; }
    const std::shared_ptr<Hints::Config::HintsConfig>& Config() const { return config_; }
    engine::GameObject* Root() const { return root_; }

    Hints::Views::HintView& View() { return *container_->Resolve<Hints::Views::HintView>(); }
    engine::Ref<Hints::Views::HintView> ViewRef() { return container_->Resolve<Hints::Views::HintView>(); }
    std::shared_ptr<Hints::ISingleActionHintsService> Service() {
        return container_->Resolve<Hints::ISingleActionHintsService>();
    }
    std::shared_ptr<Hints::Models::HintsModel> Model() { return container_->Resolve<Hints::Models::HintsModel>(); }
    std::shared_ptr<Hints::Models::HintsStepModel::Pool> StepPool() {
        return container_->Resolve<Hints::Models::HintsStepModel::Pool>();
    }
    template <class T>
    std::shared_ptr<T> Action() {
        return container_->Resolve<T>();
    }

    // The hand's world position and its material's alpha.
    engine::Vector3 HandPosition() { return View().transform()->position(); }
    float HandAlpha() { return View().HintMaterial()->color().a; }
    std::string HandState() {
        auto* animator = View().GetComponent<engine::Animator>();
        for (const char* name : {"Idle", "Tap", "DragStart", "DragEnd"})
            if (animator && animator->GetCurrentAnimatorStateInfo(0).IsName(name)) return name;
        return "";
    }

private:
    engine::GameObject* root_;
    std::shared_ptr<Hints::Config::HintsConfig> config_;
    std::shared_ptr<engine::IObjectResolver> container_;
};

}  // namespace HintsTest
