#pragma once
// The spoon of the waffle dough. It takes the engine's drag callbacks itself and,
// while dragged, follows the finger (keeping the grab offset, at z -1) in its own
// Update, where it also tests what its bowl part touches, first match wins:
//  - the iron: a full spoon pours one spoonful there (pour sound, lay-out sound
//    unless it is playing) and is empty again; an empty spoon does nothing, and
//    the plate is then not tested. A full iron takes no more: the spoon keeps
//    its batter and nothing sounds;
//  - else the plate: an empty spoon takes a spoonful when the plate has one (dip
//    sound, lay-out sound unless it is playing).
// Several fingers (DragFingers): the drag starts with the first finger and ends
// when the last has left; the spoon follows the earliest finger still on it. A
// hide lets go of the finger; the last lift still ends the drag.
//
// When the iron is full (its WaffleMakerFilled, within the filling pour) the
// spoon starts the iron's cooking and its own exit: after _pause seconds it lets
// go of the finger, loses its grip and slides down out of view.
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Configs/DoughIngredient.h"
#include "Runtime/Configs/VisualPizzaConfig.h"
#include "Runtime/Utils/DragFingers.h"
#include "Runtime/HInt/ProxyPizzaHintService.h"
#include "Runtime/Sound/PizzaAudioConfig.h"
#include "Runtime/Sound/PizzaAudioService.h"
#include "Runtime/Views/DoughStage/DoughPlate.h"
#include "Runtime/Views/DoughStage/WaffleIron.h"
#include "Runtime/Views/MainCameraHolder.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/IInjectable.h"
#include "engine/input/EventInterfaces.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::DoughStage {

class WaffleIronSpoon : public engine::MonoBehaviour,
                        public engine::IInjectable,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    // False when a drag begins, true when it ends.
    engine::Event<bool> SpoonDraggedStateChanged;

    void Inject(engine::IObjectResolver& resolver) override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void Update() override;

    // Shows the spoon with the flavour's batter pictures, moves its picture to the
    // world origin and then enables the grip.
    engine::Task<> AppearAsync(Configs::DoughIngredient doughType, engine::CancellationToken token);
    engine::Task<> HideAsync(engine::CancellationToken token);
    // Remembers the iron and listens for its WaffleMakerFilled.
    void SetWaffleMaker(WaffleIron* waffleIron);
    void SetDoughPlate(DoughPlate* doughPlate) { _doughPlate = doughPlate; }
    // The iron is full: stops listening, starts the cooking and the spoon's exit.
    void ChangeCompleteState();
    void CheckCollision();

    bool IsSpoonFilled() const { return _isSpoonFilled; }
    // Queries.
    bool IsFollowing() const { return _eventData != nullptr; }
    engine::Collider2D* Grip() const { return _collider.get(); }

    // Template data.
    std::vector<engine::Ref<engine::GameObject>> _typesDoughInFirstStage;   // by DoughIngredient
    std::vector<engine::Ref<engine::GameObject>> _typesDoughInSecondStage;  // by DoughIngredient
    std::string _filledAnimationKey;  // the animator's bool that shows the spoon full
    engine::Ref<engine::GameObject> _visualization;
    engine::Ref<engine::Animator> _animator;
    float _hideYPosition = -10.0f;
    float _animationDuration = 1.0f;
    float _pause = 1.0f;
    engine::Ref<engine::BoxCollider2D> _collider;
    engine::Ref<engine::Collider2D> _filledCollider;

private:
    void SetFilled(bool filled);
    // Follows `finger`, keeping its grab offset.
    void Follow(engine::PointerEventData& finger);

    engine::Vector2 _offset;
    std::shared_ptr<engine::PointerEventData> _eventData;
    Utils::DragFingers _fingers;
    engine::Ref<WaffleIron> _waffleIron;
    engine::Ref<DoughPlate> _doughPlate;
    bool _isSpoonFilled = false;
    engine::CancellationTokenSource _cts;
    engine::Ref<Configs::VisualPizzaConfig> _visualConfig;
    std::shared_ptr<HInt::ProxyPizzaHintService> _hintServiceProxy;
    engine::Ref<Sound::PizzaAudioConfig> _soundConfig;
    engine::Ref<Sound::PizzaAudioService> _soundService;
    engine::Ref<MainCameraHolder> _mainCamera;
};

}  // namespace PizzaGame::Views::DoughStage

ENGINE_TYPE(PizzaGame::Views::DoughStage::WaffleIronSpoon, "PizzaGame.Views.DoughStage", "WaffleIronSpoon");
