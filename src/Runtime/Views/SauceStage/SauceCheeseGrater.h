#pragma once
// The cheese grater, rubbed over the pizza (over the bowl in the ice cream's
// stage). It takes the engine's drag callbacks itself, pulls its pivot to the
// finger in its own Update and counts grating only while its grating surface
// touches the target collider: then each frame adds
// |sqrt(dx² + dy²) × ClampDelta| × _mixMultiplier, (dx, dy) the finger's last
// screen movement, to the cheese value (kept within 0 and 1, never reset), raises
// CheeseValueChanged, and the grater counts as moving while the finger's x is more
// than 0.001 from its own; the animator's "AnimationSpeed" and the cheese
// particles follow that state. Beside the target nothing is counted or raised and
// the grater is still.
//
// Drags are accepted only between EnableGrater and DisableGrater. The hint facade
// hears one drag end for each drag start it heard: a hide under a held finger
// ends the drag there (the grater may be gone before the finger lifts), and the
// end of a drag the grater was disabled in does nothing else.
//
// Several fingers: the drag begins with the first finger and ends when the last
// lifts; the grater follows the earliest finger still on it.
#include <memory>
#include <vector>

#include "Runtime/Configs/VisualPizzaConfig.h"
#include "Runtime/HInt/ProxyPizzaHintService.h"
#include "Runtime/Utils/DragFingers.h"
#include "Runtime/Utils/DragStateDeterminant.h"
#include "Runtime/Views/MainCameraHolder.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/IInjectable.h"
#include "engine/input/EventInterfaces.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace PizzaGame::Views::SauceStage {

class SauceCheeseGrater : public engine::MonoBehaviour,
                          public engine::IInjectable,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    static constexpr float ClampDelta = 0.01f;
    static constexpr int AnimationSpeed = engine::Animator::StringToHash("AnimationSpeed");

    engine::Event<float> CheeseDragComplete;
    engine::Event<float> CheeseValueChanged;

    void Inject(engine::IObjectResolver& resolver) override;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void Update() override;

    // Shows the visible grater and moves it (not the root) to `startPosition`;
    // then enables both colliders. Does not enable the grater.
    engine::Task<> AppearAsync(engine::CancellationToken token, engine::Vector3 startPosition, float duration);
    // Lets go of the finger (ending its drag for the hints, the state and the
    // animation), disables both colliders and moves the root to world y _hudeYPosition.
    engine::Task<> HideAsync(engine::CancellationToken token, float duration);
    // The hint path: each offset added to the target collider's position.
    std::vector<engine::Vector3> GetHintDragPoints() const;
    void SetPizzaCollider(engine::Collider2D* collider) { _pizzaCollider = collider; }
    void EnableGrater() { _isEnabled = true; }
    void DisableGrater() { _isEnabled = false; }
    void SetGraterAnimationParams(bool isMoved);
    // Replaces the hints by the grater's own: along the hint path while the
    // grating surface touches the target, else a drag to the target.
    void SelectHintAction();

    Utils::DragStateDeterminant& DragStateDeterminator() { return _dragStateDeterminator; }

    // Queries.
    float CheeseValue() const { return _mixValue; }
    bool IsEnabled() const { return _isEnabled; }
    bool IsFollowing() const { return _eventData != nullptr; }
    engine::Collider2D* Grip() const { return _collider.get(); }

    // Template data.
    float _hudeYPosition = 10.0f;
    std::vector<engine::Vector3> _hintPositions;
    engine::Ref<engine::Animator> _graterAnimator;
    engine::Ref<engine::ParticleSystem> _graterSFX;
    engine::Ref<engine::GameObject> _visualization;
    engine::Ref<engine::BoxCollider2D> _collider;
    engine::Ref<engine::BoxCollider2D> _graterPartCollider;
    float _mixMultiplier = 0.0f;

private:
    void SetCollidersEnabled(bool state);
    // Tells the hint facade that the drag it heard of has ended (once).
    void ReportDragEnd();

    engine::Ref<MainCameraHolder> _mainCamera;
    engine::Ref<Configs::VisualPizzaConfig> _visualConfig;
    std::shared_ptr<HInt::ProxyPizzaHintService> _hintServiceProxy;
    engine::Tween _currentTween;
    Utils::DragFingers _fingers;
    std::shared_ptr<engine::PointerEventData> _eventData;
    engine::Ref<engine::Collider2D> _pizzaCollider;
    float _mixValue = 0.0f;
    bool _isEnabled = false;
    bool _dragReported = false;
    Utils::DragStateDeterminant _dragStateDeterminator;
};

}  // namespace PizzaGame::Views::SauceStage

ENGINE_TYPE(PizzaGame::Views::SauceStage::SauceCheeseGrater, "PizzaGame.Views.SauceStage", "SauceCheeseGrater");
